#pragma once
// The game teams form as this version has it: the visitor and the home team, each picked among
// the active teams of the league folder its side's folder list stands at (an exhibition may match
// two leagues; a league game takes both from the league's own), each shown in a short preview of
// its best scorers as it is picked; the game's date; and for a scenario game where it starts.
// Play loads both teams and opens the game set-up window, where the user says who coaches each
// side: both sides human for an exhibition or a scenario, a league game's as they stood. Whatever the teams
// of another folder wrote over the active league is put back when the form is done with.
#include <QDialog>
#include <array>
#include <filesystem>

#include "shell/GameStartCommands.h"
#include "shell/TeamFolderList.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace shell {

// Which sides the user coaches, as the playoff game's coach choice offers it.
enum CoachChoice { kCoachHome = 0, kCoachVisitor = 1, kCoachBoth = 2, kCoachNeither = 3 };

class GameTeamsPick : public QDialog {
    Q_OBJECT
public:
    GameTeamsPick(GameStartContext& ctx, QWidget* parent = nullptr);

    QLabel* CaptionLabel = nullptr;
    QComboBox* VisitorList = nullptr;  // item data: the team number
    QComboBox* HomeList = nullptr;
    // Per side: the folder list its teams come from ([1] "TeamDir1" in "Frame1", the visitor's).
    std::array<QListWidget*, 3> TeamDir{};
    std::array<QGroupBox*, 3> TeamFrame{};  // "Visiting Team", "Home Team"
    // Over both folder lists for a league game: all its teams come from the league folder. The
    // picture holds the label with the text and its tool tip.
    QFrame* LeagueGamePicture = nullptr;
    QLabel* LeagueGameLabel = nullptr;
    // Per side (1 visitor, 2 home): the picked team's year, name and record in its colours,
    // and its best scorers in fixed-width lines.
    std::array<QLabel*, 3> TeamLabel{};
    std::array<QLabel*, 3> TeamRosterPicture{};
    QCalendarWidget* MonthView = nullptr;  // the game's date
    QPushButton* PlayCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
    // Shown for a scenario game only.
    QGroupBox* ScenarioFrame = nullptr;
    QComboBox* ScenarioPeriodList = nullptr;
    QLineEdit* ScenarioMinutesText = nullptr;
    QLineEdit* ScenarioSecondsText = nullptr;
    std::array<QLineEdit*, 3> ScenarioPointsText{};  // [1] visitor, [2] home
    std::array<QLabel*, 3> ScenarioPointsLabel{};    // "Visitor Goals", "Home Goals", then the teams
    QComboBox* ScenarioSituationList = nullptr;

    void onPlayClicked();
    void onCancelClicked();
    void onMonthViewClicked();  // the picked date becomes the game's
    // A team picked in the side's list (1 visitor, 2 home): loaded into the side and previewed.
    void onTeamListClicked(int side);
    // A folder picked in the side's folder list: the list moves there and the side's team list
    // offers that folder's teams, no team picked.
    void onTeamDirClicked(int side);
    // The folder a side's folder list stands at.
    const std::filesystem::path& SideFolder(int side) const {
        return folders_[static_cast<std::size_t>(side)];
    }
    // How the pick ended: Closed until a game was played from it.
    WindowOutcome Outcome() const { return outcome_; }

private:
    QComboBox* teamList(int side) const { return side == 1 ? VisitorList : HomeList; }
    void showFolderList(int side, const std::filesystem::path& folder);
    // The folder a side's loads read from: empty for the league's own, else that folder, the
    // league's tables being kept first.
    std::filesystem::path loadFolder(int side);

    GameStartContext& ctx_;
    WindowOutcome outcome_ = WindowOutcome::Closed;
    std::array<std::filesystem::path, 3> folders_;
    ActiveLeagueKeep keep_;
};

}  // namespace shell
