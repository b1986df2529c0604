#pragma once
// Form name: HkStartingLineups (its objectName).
// "Starting Lineups": the six starters of each team at the opening faceoff, with photos, names
// and a season line, shown once per game before the first faceoff.
#include <QDialog>
#include <QImage>
#include <array>

#include "core/league/League.h"
#include "engine/game/Game.h"
#include "gamescreen/panels/StartingLineups.h"
#include "platform/Colour.h"

class QLabel;
class QPushButton;

namespace gamescreen::ui {

// How the window dresses each side: the game screen's team label colours and logo, the
// league's photo ratio, and the folder of the teams' uniform pictures.
struct StartingLineupsLooks {
    bool teamColours = false;  // false: the window's own colours
    core::PerSide<platform::Colour> back{}, fore{};
    core::PerSide<QImage> logos;  // a null image shows no logo
    double imageScale = 1.5;      // a photo's height to its width
    std::filesystem::path uniformFolder;
    QImage background;  // the main window's picture, over the whole window; null shows none
};

class StartingLineupsDialog : public QDialog {
    Q_OBJECT

public:
    explicit StartingLineupsDialog(QWidget* parent = nullptr);

    // Fills the window when the lineups are due for this game and marks them shown; returns
    // whether it did (the caller then shows it modally). `lineupsShown` is the game's flag,
    // cleared when a game is prepared.
    bool DisplayStartingLineupPicture(engine::Game& game, const core::League& league,
                                      const std::array<std::string, 46>& positionCodes,
                                      const std::filesystem::path& photoFolder, bool& lineupsShown,
                                      const StartingLineupsLooks& looks = {});
    // The "Hide" command.
    void HideStartingLineupCommandClick();

    const StartingLineupsView& view() const { return view_; }
    QLabel* playerLabel(int i) const { return players_[static_cast<std::size_t>(i)]; }
    QLabel* playerText(int i) const { return texts_[static_cast<std::size_t>(i)]; }
    QLabel* photo(int i) const { return photos_[static_cast<std::size_t>(i)]; }
    QLabel* teamLabel(int side) const { return teams_[static_cast<std::size_t>(side - 1)]; }
    QLabel* coachLabel(int side) const { return coaches_[static_cast<std::size_t>(side - 1)]; }
    QLabel* teamImage(int side) const { return logos_[static_cast<std::size_t>(side - 1)]; }
    QLabel* uniformImage(int side) const { return uniforms_[static_cast<std::size_t>(side - 1)]; }
    QLabel* backgroundPicture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* picture_ = nullptr;
    StartingLineupsView view_;
    std::array<QLabel*, 2> teams_{}, coaches_{}, logos_{}, uniforms_{};
    std::array<QLabel*, 12> photos_{}, players_{}, texts_{};
    QPushButton* hide_ = nullptr;
};

}  // namespace gamescreen::ui
