/*
 * Shows each team with its roster counts and its GM and coach switches, and turns clicks into
 * changes on the shared league object. The team work itself is done by functions such as
 * RunCoachingTools and FlipComputerGM; the handlers collect the ticked boxes, call one of them,
 * report an error and then redraw the grid from the league. RowTeams ties a grid row to a team
 * number, so it is rebuilt with the grid. The limit lists mirror the league rules: onActivated
 * loads them and saveLimits writes them back, so onActivated has to run before the user can work
 * with the window.
 */
#include "team/ui/ManagerDashboardWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/league/LeagueRules.h"
#include "core/records/PlayerFile.h"
#include "core/teamload/TeamLoad.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/RecordText.h"
#include "team/gm/GmDashboard.h"

namespace team::ui {

namespace {

constexpr const char* kReduceQuestion =
    "Reduce rosters to the league limit by releasing players to the free agent pool? This can't be "
    "reversed.\n\nPlease confirm!";
// The position in this list is the value that gets cast to ToolTeams when a tool runs, so the
// order must stay in step with that enum and with kComputerTeams.
const char* const kTeamChoices[] = {"All Teams", "Computer Teams", "Human Teams"};
constexpr int kComputerTeams = 1;
constexpr int kFirstTeamRow = 2;  // row 0 the headers, row 1 an empty spacer

// Replaces the entries with signals held back, so listeners don't see the passing states: clear()
// drops the selection to -1 and the first addItem moves it to 0. The caller sets the wanted index
// afterwards.
void fillList(QComboBox* list, const std::vector<std::string>& entries) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& e : entries) list->addItem(platform::qt::fromProgramText(e));
}

}  // namespace

// Builds the controls and wires them, but reads nothing from the league. The roster and goalie
// limit lists and the team grid stay empty until onActivated. League, era table, dice and sides
// are kept as references and must outlive the window; the hooks are owned here, and each is tested
// before it is called, so one may be left unset.
ManagerDashboardWindow::ManagerDashboardWindow(core::League& league, const core::EraTable& era,
                                               core::Dice& dice, core::GameSides& sides, DashboardHooks hooks,
                                               QWidget* parent)
    : QDialog(parent), league_(league), era_(era), dice_(dice), sides_(sides), hooks_(std::move(hooks)) {
    setObjectName("HkGeneralManagerDashboard");
    setWindowTitle("Coach and General Manager Dashboard");
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* gms = menus->addMenu("General Managers");
    gms->addAction("Set All To Computer", this, [this] { onSetAllGMClicked(true); });
    gms->addAction("Set All To Human", this, [this] { onSetAllGMClicked(false); });
    QMenu* coaches = menus->addMenu("Coaches");
    coaches->addAction("Set All To Computer", this, [this] { onSetAllCoachClicked(true); });
    coaches->addAction("Set All To Human", this, [this] { onSetAllCoachClicked(false); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* status = new QGroupBox("Roster Status", this);
    auto* statusLayout = new QVBoxLayout(status);
    TeamGrid = new platform::qt::GridView(status);
    statusLayout->addWidget(TeamGrid, 1);
    statusLayout->addWidget(new QLabel("Double click team name to view roster.", status));
    statusLayout->addWidget(
        new QLabel("Click computer/human to toggle between computer or human GM or coach.", status));
    body->addWidget(status, 3);
    connect(TeamGrid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int row, int col) { onTeamGridDoubleClicked(row, col); });

    auto* tools = new QVBoxLayout;
    body->addLayout(tools, 2);
    auto* coaching = new QGroupBox("Coaching Tools", this);
    auto* coachingLayout = new QVBoxLayout(coaching);
    // Makes a box, puts it at the end of the given layout and returns it for the member pointer,
    // so the order of the calls below is the order on screen.
    auto check = [](QWidget* parent, QVBoxLayout* into, const char* caption) {
        auto* box = new QCheckBox(caption, parent);
        into->addWidget(box);
        return box;
    };
    SetStartStopCheck = check(coaching, coachingLayout, "Set All Players Available Sept 1 Through Aug 31");
    DefaultPlayerUsageSettingsCheck = check(coaching, coachingLayout, "Default Player Usage Settings");
    DefaultStrategyCheck = check(coaching, coachingLayout, "Default Strategy Settings");
    LoadLineSetCheck = check(coaching, coachingLayout, "Load Team Line Set #1");
    ClearAlwaysActiveCheck =
        check(coaching, coachingLayout, "Clear 'Always Active If Available' Settings For All Players");
    ComputerDepthCheck = check(coaching, coachingLayout, "Computer Depth Charts");
    ClearDepthCheck = check(coaching, coachingLayout, "Clear Depth Charts");
    ComputerLinesCheck = check(coaching, coachingLayout, "Computer Lines");
    ClearLinesCheck = check(coaching, coachingLayout, "Clear Lines");
    coachingLayout->addWidget(new QLabel("Apply Coaching Tools To:", coaching));
    ApplyCoachingToolsList = new QComboBox(coaching);
    coachingLayout->addWidget(ApplyCoachingToolsList);
    ExecuteCoachingToolsCommand = new QPushButton("Execute Coaching Tools", coaching);
    coachingLayout->addWidget(ExecuteCoachingToolsCommand);
    tools->addWidget(coaching);

    auto* roster = new QGroupBox("Roster Tools", this);
    auto* rosterLayout = new QVBoxLayout(roster);
    SetAllRostersToLeagueLimitCheck =
        check(roster, rosterLayout, "Set Dressed Skaters and Goalies To League Limits");
    ReduceRostersToFULLimitCheck = check(roster, rosterLayout, "Reduce Rosters To League Limit");
    auto* limits = new QGridLayout;
    rosterLayout->addLayout(limits);
    SkaterLimitList = new QComboBox(roster);
    GoalieLimitList = new QComboBox(roster);
    RosterLimitFULLlist = new QComboBox(roster);
    limits->addWidget(new QLabel("Dressed Skater Limit", roster), 0, 0);
    limits->addWidget(SkaterLimitList, 0, 1);
    limits->addWidget(new QLabel("Dressed Goalie Limit", roster), 1, 0);
    limits->addWidget(GoalieLimitList, 1, 1);
    limits->addWidget(new QLabel("Roster Limit Rule", roster), 2, 0);
    limits->addWidget(RosterLimitFULLlist, 2, 1);
    rosterLayout->addWidget(new QLabel("Apply Roster Tools To:", roster));
    ApplyRosterToolsList = new QComboBox(roster);
    rosterLayout->addWidget(ApplyRosterToolsList);
    ExecuteRosterToolsCommand = new QPushButton("Execute Roster Tools", roster);
    rosterLayout->addWidget(ExecuteRosterToolsCommand);
    tools->addWidget(roster);
    // Both target lists get the same choices in the same order, because both indexes are cast to
    // the same enum.
    for (QComboBox* list : {ApplyCoachingToolsList, ApplyRosterToolsList})
        for (const char* choice : kTeamChoices) list->addItem(choice);
    fillList(SkaterLimitList, SkaterLimitEntries());

    auto* buttons = new QHBoxLayout;
    RostersCommand = new QPushButton("Rosters", this);
    DraftCommand = new QPushButton("Draft", this);
    ExitCommand = new QPushButton("Exit", this);
    for (QPushButton* b : {RostersCommand, DraftCommand, ExitCommand}) buttons->addWidget(b);
    tools->addLayout(buttons);
    tools->addStretch(1);

    connect(ExecuteCoachingToolsCommand, &QPushButton::clicked, this,
            [this] { onExecuteCoachingToolsClicked(); });
    connect(ExecuteRosterToolsCommand, &QPushButton::clicked, this,
            [this] { onExecuteRosterToolsClicked(); });
    // The activated signal comes from a user's pick and not from setCurrentIndex, so loading the
    // stored limit in onActivated doesn't save the rules again.
    connect(RosterLimitFULLlist, &QComboBox::activated, this,
            [this](int entry) { onRosterLimitFULLlistClicked(entry); });
    connect(RostersCommand, &QPushButton::clicked, this, [this] { onRostersClicked(); });
    connect(DraftCommand, &QPushButton::clicked, this, [this] { onDraftClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] { onExitClicked(); });
    resize(1180, 700);
    // The main window's texture as the background (its icon comes with it as the parent);
    // without a texture the window keeps its plain look.
    platform::qt::UseMainWindowTexture(this);
}

// Gathers the boxes of both tool groups so that onExitClicked can clear them in one loop. A new
// tool box has to be added here too, or its tick survives closing and is still set when this same
// window is shown again.
std::vector<QCheckBox*> ManagerDashboardWindow::toolChecks() const {
    return {SetStartStopCheck,
            DefaultPlayerUsageSettingsCheck,
            DefaultStrategyCheck,
            LoadLineSetCheck,
            ClearAlwaysActiveCheck,
            ComputerDepthCheck,
            ClearDepthCheck,
            ComputerLinesCheck,
            ClearLinesCheck,
            SetAllRostersToLeagueLimitCheck,
            ReduceRostersToFULLimitCheck};
}

void ManagerDashboardWindow::waitCursor(bool wait) {
    if (hooks_.WaitCursor) hooks_.WaitCursor(wait);
}

void ManagerDashboardWindow::report(const std::string& error) {
    platform::qt::dialogs().message(this, platform::qt::fromProgramText(error),
                                    "Coach and General Manager Dashboard", platform::qt::Icon::Critical);
}

// Brings the window in line with the league: limit lists from the stored rules, both target lists
// back to computer teams, and the grid. It also runs after the rosters window and the draft room,
// which work outside this class, so picks in the skater and goalie lists that were not yet saved
// give way to the stored values.
void ManagerDashboardWindow::onActivated() {
    const core::RulesRecord& rules = league_.Rules.LeagueRules;
    fillList(RosterLimitFULLlist, RosterLimitEntries());
    fillList(GoalieLimitList, GoalieLimitEntries());
    {
        // The blockers last until the end of this block, so the three lists take their stored
        // values without telling any listener that something changed.
        const QSignalBlocker a(RosterLimitFULLlist), b(SkaterLimitList), c(GoalieLimitList);
        RosterLimitFULLlist->setCurrentIndex(RosterLimitEntry(rules.RosterLimitFull));
        SkaterLimitList->setCurrentIndex(SkaterLimitEntry(rules.SkaterLimit));
        GoalieLimitList->setCurrentIndex(GoalieLimitEntry(rules.GoalieLimit));
    }
    ApplyCoachingToolsList->setCurrentIndex(kComputerTeams);
    ApplyRosterToolsList->setCurrentIndex(kComputerTeams);
    // Dressing to the league limit needs a limit to dress to: with a stored skater limit of 0 the
    // box can't be ticked. The test uses the stored rule, not the entry now shown in the skater
    // list.
    SetAllRostersToLeagueLimitCheck->setEnabled(rules.SkaterLimit != 0);
    DisplayGeneralManagerDashboardTeams();
}

// Rebuilds the whole grid from DashboardTeams instead of patching cells, so after a tool, a flip
// or an error it shows what the league holds. Each call sets the row count anew: 30 teams give 32
// rows, with the first team on row 2 and the last on row 31.
void ManagerDashboardWindow::DisplayGeneralManagerDashboardTeams() {
    const std::vector<DashboardRow> rows = DashboardTeams(league_);
    platform::Grid& g = TeamGrid->grid();
    g.clear();
    g.setRows(static_cast<int>(rows.size()) + kFirstTeamRow);
    g.setCols(7);
    g.setFixedRows(1);
    g.setFixedCols(0);
    // Column 2 is a narrow strip without header or text that parts the names from the figures. The
    // counts therefore sit in columns 3 and 4 and the switches in 5 and 6, numbers that
    // onTeamGridDoubleClicked relies on.
    const int widths[] = {1500, 1800, 10, 800, 800, 1050, 1050};
    const char* headers[] = {" Team", " Coach", "", "  Roster", "  Active", " GM", " Coach"};
    for (int c = 0; c < 7; ++c) {
        g.setColWidth(c, widths[c]);
        g.setText(0, c, headers[c]);
    }
    // The spacer row is a hairline: it keeps the headers apart from the first team without
    // showing as an empty row.
    g.setRowHeight(1, 10);
    // Sized like the grid and filled with 0 first, so the header and spacer rows name no team.
    // With teams 4 and 9 listed it ends as 0, 0, 4, 9. Row and team number are not the same thing
    // and must be translated through it.
    RowTeams.assign(static_cast<std::size_t>(g.rows()), 0);
    int r = kFirstTeamRow;
    for (const DashboardRow& row : rows) {
        g.setText(r, 0, " " + row.City);
        g.setText(r, 1, " " + row.CoachName);
        g.setText(r, 3, std::to_string(row.roster));
        g.setText(r, 4, std::to_string(row.active));
        g.setText(r, 5, row.computerGM ? "Computer" : "Human");
        g.setText(r, 6, row.computerCoach ? "Computer" : "Human");
        RowTeams[static_cast<std::size_t>(r)] = row.team;
        ++r;
    }
    TeamGrid->refresh();
}

// The column decides the action: 0 opens the roster, 5 flips the GM and 6 flips the coach. Header,
// spacer and out-of-range rows are dropped first, and other columns return without a redraw. After
// an error the grid is still redrawn, so it shows the state the league was left in.
void ManagerDashboardWindow::onTeamGridDoubleClicked(int row, int col) {
    if (row < kFirstTeamRow || row >= static_cast<int>(RowTeams.size())) return;
    const int team = RowTeams[static_cast<std::size_t>(row)];
    try {
        switch (col) {
            case 0:
                if (hooks_.OpenRoster) hooks_.OpenRoster(team);
                // The roster window works outside this class, so the players are read again from
                // the league folder when the hook returns. Without this the counts drawn below
                // would come from the older copy in memory. A failed read is reported by the
                // catch.
                league_.Players = core::readLeaguePlayers(league_.LeagueFolder);
                break;
            case 5:
                FlipComputerGM(league_, team);
                break;
            case 6:
                FlipComputerCoach(league_, team);
                break;
            default:
                return;
        }
    } catch (const std::exception& e) {
        report(e.what());
    }
    DisplayGeneralManagerDashboardTeams();
}

// Redraws after failure as well as success, since the call may have changed some teams before it
// threw.
void ManagerDashboardWindow::onSetAllGMClicked(bool computer) {
    try {
        SetAllComputerGM(league_, computer);
    } catch (const std::exception& e) {
        report(e.what());
    }
    DisplayGeneralManagerDashboardTeams();
}

void ManagerDashboardWindow::onSetAllCoachClicked(bool computer) {
    try {
        SetAllComputerCoach(league_, computer);
    } catch (const std::exception& e) {
        report(e.what());
    }
    DisplayGeneralManagerDashboardTeams();
}

// Copies the ticks into a CoachingTools value and runs them over the chosen group of teams. The
// ticks are kept afterwards, so the same set can be run again on another group; they are cleared
// on Exit. The grid is redrawn before the outcome is looked at, which keeps it right even when the
// run stopped with an error.
void ManagerDashboardWindow::onExecuteCoachingToolsClicked() {
    CoachingTools tools;
    tools.DefaultPlayerUsage = DefaultPlayerUsageSettingsCheck->isChecked();
    tools.ComputerDepth = ComputerDepthCheck->isChecked();
    tools.ComputerLines = ComputerLinesCheck->isChecked();
    tools.ClearDepth = ClearDepthCheck->isChecked();
    tools.ClearLines = ClearLinesCheck->isChecked();
    tools.DefaultStrategy = DefaultStrategyCheck->isChecked();
    tools.LoadLineSet1 = LoadLineSetCheck->isChecked();
    tools.ClearAlwaysActive = ClearAlwaysActiveCheck->isChecked();
    tools.SetAllAvailable = SetStartStopCheck->isChecked();
    // Filled by position, so the order here must follow the members of TeamLoad. It is built
    // afresh for each run around references to the shared league, dice and sides, so the tool
    // works on the live data.
    core::TeamLoad load{league_, era_, dice_, sides_, 0, 1, gameMonth_, gameDay_, {}};
    waitCursor(true);
    const ToolsOutcome out =
        RunCoachingTools(load, tools, static_cast<ToolTeams>(ApplyCoachingToolsList->currentIndex()));
    waitCursor(false);
    DisplayGeneralManagerDashboardTeams();
    if (!out.ok) {
        report(out.error);
        return;
    }
    platform::qt::dialogs().message(this, "Complete!");
}

// Asks before anything is touched: no tick gives a message, and reducing rosters goes ahead only
// on an explicit Yes, because released players can't be put back by this window. Dressing to the
// limits alone needs no question.
void ManagerDashboardWindow::onExecuteRosterToolsClicked() {
    RosterTools tools;
    tools.DressToLeagueLimits = SetAllRostersToLeagueLimitCheck->isChecked();
    tools.ReduceToLeagueLimit = ReduceRostersToFULLimitCheck->isChecked();
    if (!tools.DressToLeagueLimits && !tools.ReduceToLeagueLimit) {
        platform::qt::dialogs().message(this, "No Roster Tools Selected!");
        return;
    }
    if (tools.ReduceToLeagueLimit &&
        platform::qt::dialogs().question(this, kReduceQuestion, "Please Confirm!",
                                         platform::qt::Icon::Critical) != platform::qt::Answer::Yes)
        return;
    core::TeamLoad load{league_, era_, dice_, sides_, 0, 1, gameMonth_, gameDay_, {}};
    waitCursor(true);
    const ToolsOutcome out =
        RunRosterTools(load, tools, static_cast<ToolTeams>(ApplyRosterToolsList->currentIndex()));
    DisplayGeneralManagerDashboardTeams();
    waitCursor(false);
    // Both ticks are taken off after a run, failed or not, so a second press can't repeat a
    // release of players by accident. The coaching boxes are treated differently and keep theirs.
    SetAllRostersToLeagueLimitCheck->setChecked(false);
    ReduceRostersToFULLimitCheck->setChecked(false);
    if (!out.ok) {
        report(out.error);
        return;
    }
    platform::qt::dialogs().message(this, "Rosters Updated!");
}

// Writes the limits shown in the lists to the league rules. With `all` false only the roster limit
// is taken, so a pick in that list doesn't also commit half-made choices in the skater and goalie
// lists; Exit passes true and takes all three.
void ManagerDashboardWindow::saveLimits(bool all) {
    core::RulesRecord rules = league_.Rules.LeagueRules;
    rules.RosterLimitFull = static_cast<std::uint8_t>(RosterLimitStored(RosterLimitFULLlist->currentIndex()));
    if (all) {
        // An index of -1 means nothing is selected, and the stored limit is then kept. Without the
        // tests, -1 would store 8 skaters, or 255 goalies once cast to a byte. Otherwise the
        // skater list starts at 9, so entry 3 stores 12, while a goalie entry is stored as it is.
        if (SkaterLimitList->currentIndex() >= 0)
            rules.SkaterLimit = static_cast<std::uint8_t>(SkaterLimitList->currentIndex() + 9);
        if (GoalieLimitList->currentIndex() >= 0)
            rules.GoalieLimit = static_cast<std::uint8_t>(GoalieLimitList->currentIndex());
    }
    try {
        // The file comes first and the copy in memory second: if the write throws, the league
        // keeps the rules it had and doesn't run on limits that were not saved.
        core::SaveLeagueRules(league_.LeagueFolder, rules);
        league_.Rules.LeagueRules = rules;
    } catch (const std::exception& e) {
        report(e.what());
    }
}

// A user's pick has already moved the list, but a direct call of this handler has not. Since
// saveLimits reads the list and not `entry`, the two are brought together first.
void ManagerDashboardWindow::onRosterLimitFULLlistClicked(int entry) {
    if (entry != RosterLimitFULLlist->currentIndex()) RosterLimitFULLlist->setCurrentIndex(entry);
    saveLimits(false);
}

// Saves all three limits, then clears the tool ticks so that the next showing of this window
// starts without any. A failed save is reported by saveLimits and doesn't keep the window open.
void ManagerDashboardWindow::onExitClicked() {
    saveLimits(true);
    for (QCheckBox* box : toolChecks()) box->setChecked(false);
    hide();
    done(QDialog::Accepted);
}

void ManagerDashboardWindow::onRostersClicked() {
    // The team rosters window may move, add or empty teams: the opening screen's news is
    // gathered again, before it opens and after it closes.
    if (hooks_.NewsRefresh) hooks_.NewsRefresh();
    // The sides object is shared with the rest of the program, so the game state is reset before
    // the rosters window opens: no game in progress and no team on either side.
    sides_.GameInProgress = false;
    sides_.SideTeam[1] = sides_.SideTeam[2] = 0;
    if (hooks_.OpenTeamRosters) hooks_.OpenTeamRosters();
    if (hooks_.NewsRefresh) hooks_.NewsRefresh();
    onActivated();
}

void ManagerDashboardWindow::onDraftClicked() {
    if (hooks_.OpenDraft) hooks_.OpenDraft();
    onActivated();
}

}  // namespace team::ui
