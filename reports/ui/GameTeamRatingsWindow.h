#pragma once
// Form name: HKGAMERATINGS (its objectName).
// "Team Ratings": the two sides of the game in progress rated in ten respects, read afresh at
// every activation.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "reports/GameRatings.h"

class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

class GameTeamRatingsWindow : public QDialog {
    Q_OBJECT
public:
    // `inputs` rates the game's units as they stand when the window is activated.
    GameTeamRatingsWindow(std::function<GameRatingsInputs()> inputs, std::array<std::string, 10> ratingWords,
                          QWidget* parent = nullptr);

    void onActivated();
    void onOkClicked();

    platform::qt::GridView* Grid = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<GameRatingsInputs()> inputs_;
    std::array<std::string, 10> words_;
};

}  // namespace reports::ui
