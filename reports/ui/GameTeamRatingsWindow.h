#pragma once
// Form name: HKGAMERATINGS (its objectName).
// "Team Ratings": the two sides of the game in progress rated in ten respects, read afresh at
// every activation.
#include <array>
#include <functional>
#include <string>

#include "reports/GameRatings.h"
#include "reports/ui/OkGridWindow.h"

namespace reports::ui {

class GameTeamRatingsWindow : public OkGridWindow {
    Q_OBJECT
public:
    // `inputs` rates the game's units as they stand when the window is activated.
    GameTeamRatingsWindow(std::function<GameRatingsInputs()> inputs, std::array<std::string, 10> ratingWords,
                          QWidget* parent = nullptr);

private:
    void fill() override;

    std::function<GameRatingsInputs()> inputs_;
    std::array<std::string, 10> words_;
};

}  // namespace reports::ui
