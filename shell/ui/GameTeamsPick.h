#pragma once
// The game teams form as this version has it: the visitor and the home team picked among the
// league's active teams, each shown in a short preview of its best scorers as it is picked; who
// coaches each side; the game's date; and for a scenario game where it starts. Play loads both
// teams and opens the game.
#include <QDialog>
#include <array>

#include "shell/GameStartCommands.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace shell {

// Which sides the user coaches, as the team pick offers it.
enum CoachChoice { kCoachHome = 0, kCoachVisitor = 1, kCoachBoth = 2, kCoachNeither = 3 };

class GameTeamsPick : public QDialog {
    Q_OBJECT
public:
    GameTeamsPick(GameStartContext& ctx, QWidget* parent = nullptr);

    QLabel* CaptionLabel = nullptr;
    QComboBox* VisitorList = nullptr;  // item data: the team number
    QComboBox* HomeList = nullptr;
    // Per side (1 visitor, 2 home): the picked team's year, name and record in its colours,
    // and its best scorers in fixed-width lines.
    std::array<QLabel*, 3> TeamLabel{};
    std::array<QLabel*, 3> TeamRosterPicture{};
    QComboBox* CoachList = nullptr;        // item data: kCoachVisitor.., which sides the user coaches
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
    // How the pick ended: Closed until a game was played from it.
    WindowOutcome Outcome() const { return outcome_; }

private:
    QComboBox* teamList(int side) const { return side == 1 ? VisitorList : HomeList; }

    GameStartContext& ctx_;
    WindowOutcome outcome_ = WindowOutcome::Closed;
};

}  // namespace shell
