#pragma once
// Form name: HkStartingLineups (its objectName).
// "Starting Lineups": the six starters of each team at the opening faceoff, with photos, names
// and a season line, shown once per game before the first faceoff.
#include <QDialog>
#include <array>

#include "core/league/League.h"
#include "engine/game/Game.h"
#include "gamescreen/panels/StartingLineups.h"

class QLabel;
class QPushButton;

namespace gamescreen::ui {

class StartingLineupsDialog : public QDialog {
    Q_OBJECT

public:
    explicit StartingLineupsDialog(QWidget* parent = nullptr);

    // Fills the window when the lineups are due for this game and marks them shown; returns
    // whether it did (the caller then shows it modally). `lineupsShown` is the game's flag,
    // cleared when a game is prepared.
    bool DisplayStartingLineupPicture(engine::Game& game, const core::League& league,
                                      const std::array<std::string, 46>& positionCodes,
                                      const std::filesystem::path& photoFolder, bool& lineupsShown);
    // The "Hide" command.
    void HideStartingLineupCommandClick();

    const StartingLineupsView& view() const { return view_; }
    QLabel* playerLabel(int i) const { return players_[static_cast<std::size_t>(i)]; }
    QLabel* playerText(int i) const { return texts_[static_cast<std::size_t>(i)]; }

private:
    StartingLineupsView view_;
    std::array<QLabel*, 2> teams_{}, coaches_{};
    std::array<QLabel*, 12> photos_{}, players_{}, texts_{};
    QPushButton* hide_ = nullptr;
};

}  // namespace gamescreen::ui
