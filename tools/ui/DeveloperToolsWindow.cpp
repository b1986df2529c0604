/*
 * Builds a tabbed form of tool buttons and runs the chosen tool against the session's league. The
 * constructor wraps tool functions in closures that gather their inputs at the moment of the
 * press, and addButton ties each closure to a button. A click goes through run, which hands the
 * tool a prompter for questions and progress and then acts on the returned ToolOutcome: a message,
 * a report file, a league reload. Tools run synchronously on the interface thread, so nothing
 * repaints during a tool unless events are processed.
 */
#include "tools/ui/DeveloperToolsWindow.h"

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <string>
#include <utility>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ReportFile.h"
#include "tools/dev/CombinedFreeAgents.h"
#include "tools/dev/FreeAgentRecords.h"
#include "tools/dev/LinesImport.h"
#include "tools/dev/PlayerImports.h"
#include "tools/dev/PositionChecks.h"
#include "tools/dev/PositionsImport.h"
#include "tools/dev/Projection.h"
#include "tools/dev/ProjectionStarter.h"
#include "tools/dev/RatingBlend.h"
#include "tools/dev/RosterCorrections.h"
#include "tools/dev/ScheduleImports.h"
#include "tools/dev/SeasonImport.h"
#include "tools/dev/TeamAnalysis.h"
#include "tools/dev/TeamPasses.h"
#include "tools/dev/TeamTools.h"

namespace tools::ui {

namespace {

// Makes a page with one captioned frame and adds it as the next tab, so the order of the calls
// fixes the tab indexes. The frame is returned and its layout comes back through inner. The
// stretch holds the frame at the top; widgets added to the page's layout later land below that
// stretch.
QWidget* framedTab(QTabWidget* tabs, const char* tabCaption, const char* frameCaption, QVBoxLayout*& inner) {
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(frameCaption, page);
    inner = new QVBoxLayout(frame);
    pageLayout->addWidget(frame);
    pageLayout->addStretch(1);
    tabs->addTab(page, tabCaption);
    return frame;
}

}  // namespace

void DialogPrompter::message(const std::string& s) {
    platform::qt::dialogs().message(parent_, platform::qt::fromProgramText(s));
}

void DialogPrompter::message(const std::string& s, const std::string& title) {
    platform::qt::dialogs().message(parent_, platform::qt::fromProgramText(s),
                                    platform::qt::fromProgramText(title));
}

// True only for Yes; any other answer counts as a refusal.
bool DialogPrompter::question(const std::string& s, bool critical) {
    // The tools' plain questions are bare Yes/No boxes; only the warnings carry the stop icon.
    return platform::qt::dialogs().question(parent_, platform::qt::fromProgramText(s), {},
                                            critical ? platform::qt::Icon::Critical
                                                     : platform::qt::Icon::None) == platform::qt::Answer::Yes;
}

void DialogPrompter::progress(const std::string& s) {
    if (!progressButton) return;
    progressButton->setText(platform::qt::fromProgramText(s));
    // The tool occupies the interface thread, so the new caption is painted only when events are
    // processed here. User input is held back so that no click or key reaches the form in the
    // middle of a tool.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Qt keeps override cursors on a stack: each call with true needs one with false, or the wait
// cursor stays on the whole program.
void DialogPrompter::waitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

// The prompter keeps this window only as the parent for its boxes. prompter_ starts at the
// built-in dialogPrompter_, so the tools have somewhere to ask even if setPrompter is never
// called.
DeveloperToolsWindow::DeveloperToolsWindow(core::Session& session, ToolFormHooks hooks, QWidget* parent)
    : QDialog(parent),
      session_(session),
      hooks_(std::move(hooks)),
      dialogPrompter_(this),
      prompter_(&dialogPrompter_) {
    setObjectName("HkZorinsToolForm");
    setWindowTitle("Zorin's Tool Form");
    auto* layout = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    Tabs->setObjectName("SSTab1");
    layout->addWidget(Tabs);

    // Every tool works on the active league with the teams as loaded.
    auto target = [this] {
        // Evaluated at each press, not when the form is built, so a tool gets the league folder
        // and tables as they are at that moment.
        return ImportTarget{session_.league.LeagueFolder, DevFolders::under(session_.program.Paths.DataRoot),
                            session_.league.Teams, &session_.league.Players,
                            session_.program.SeasonMonthNames};
    };
    // Takes a plain function of the common shape and returns a closure that run can call with just
    // a prompter. target is captured by value because it is a local of the constructor, while the
    // closure lives on with its button.
    auto playerTool = [target](ToolOutcome (*tool)(const ImportTarget&, DevPrompter&)) {
        return [target, tool](DevPrompter& p) { return tool(target(), p); };
    };
    // The second shape of input: it passes the league as a whole and adds the era, the dice and
    // the program folder.
    auto teamTarget = [this] {
        return TeamToolTarget{session_.league, session_.program.Era, session_.dice,
                              DevFolders::under(session_.program.Paths.DataRoot),
                              session_.program.Folders.ProgramFolder};
    };
    auto teamTool = [teamTarget](ToolOutcome (*tool)(const TeamToolTarget&, DevPrompter&)) {
        return [teamTarget, tool](DevPrompter& p) { return tool(teamTarget(), p); };
    };

    // Each framedTab call points box at the new frame's layout. c is reused from caption to
    // caption, which works because addButton copies the text into a QString at once.
    QVBoxLayout* box = nullptr;
    QWidget* frame = framedTab(Tabs, "New Season Build", "New Season Build", box);
    box->addWidget(new QGroupBox("Ratings and Position Checkers!", frame));
    const char* c;
    c = "Remove CENTER position from guys averaging below X Faceoff\\60 TOI";
    RemoveCenterPositionIfGuyBelowFOCommand =
        addButton(frame, "RemoveCenterPositionIfGuyBelowFOCommand", c, teamTool(RemoveCentreForFewFaceoffs));
    c = "POSITION REPORT:Look for guys listed as CENTER only but with few faceoffs OR guys with lots of "
        "faceoffs not "
        "listed as centers!";
    LookForCentersOnlyWithFewFaceoffsCommand =
        addButton(frame, "LookForCentersOnlyWithFewFaceoffsCommand", c, teamTool(FaceoffPositionReport));
    ImportTransactionsCommand =
        addButton(frame, "ImportTransactionsCommand", "Import Transactions", playerTool(ImportTransactions));
    c = "Tarrow Import Positions and Depth";
    TarrowPostionsCommand = addButton(frame, "TarrowPostionsCommand", c, teamTool(ImportPositionsAndDepth));
    importMissedShotsButton =
        addButton(frame, "Command1", "Import Missed Shots", playerTool(ImportMissedShots));
    c = "*** Import TEAM  OPP SOG Stats ***   UPDATE League ERA Data";
    ImprtTeamSOGStatsCommand =
        addButton(frame, "ImprtTeamSOGStatsCommand", c, teamTool(ImportTeamRecordsAndShots));
    c = "** Generate Default Ratings Using **HKRATINGS **";
    GenerateDefaultRatingsUsingHKRatingsCommand =
        addButton(frame, "GenerateDefaultRatingsUsingHKRatingsCommand", c,
                  teamTool(GenerateDefaultRatingsForEveryTeam));
    CorrectSkaterAndGoalieTOICommand =
        addButton(frame, "CorrectSkaterAndGoalieTOICommand", "Correct SKATER and GOALIE TOI",
                  playerTool(CorrectSkaterAndGoalieTimeOnIce));
    ImportTOIcommand = addButton(frame, "ImportTOIcommand", "Import Special TOI - HK____PPSHTOITotals.csv",
                                 playerTool(ImportSpecialTimeOnIce));
    c = "DO LAST AFTER RATINGS CREATED: Create Combined Player FREE AGENTS";
    CreateCombinedPlayerFreeAgentsCommand =
        addButton(frame, "CreateCombinedPlayerFreeAgentsCommand", c, teamTool(CreateCombinedFreeAgents));
    c = "Add Partial Player Penalty Stats For Free Agents";
    AddPartialPlayerPenaltiesForFreeAgentTotalsCommand =
        addButton(frame, "AddPartialPlayerPenaltiesForFreeAgentTotalsCommand", c,
                  teamTool(AddPartialPenaltiesForFreeAgents));
    ImportPenaltyStatsCommand =
        addButton(frame, "ImportPenaltyStatsCommand", "Import PENALTY Stats HK____Penalties",
                  playerTool(ImportPenaltyStats));
    ImportFightStatsCommand =
        addButton(frame, "ImportFightStatsCommand", "Import FIGHT Stats  Stats HK____Fights",
                  playerTool(ImportFightStats));
    ImportSpecialStatsCommand =
        addButton(frame, "ImportSpecialStatsCommand",
                  "Import Special Stats (Hits, BkS, MsS, etc)      'HK----HockeySkatersAdvanced.csv'",
                  playerTool(ImportAdvancedStats));
    importSweaterNumbersButton =
        addButton(frame, "Command3", "Import Sweater Numbers  Stats HK____SweaterNumbers",
                  playerTool(ImportSweaterNumbers));
    HockeyReferenceCommand = addButton(
        frame, "HockeyReferenceCommand",
        "Import Seasons 'HK____Skaters' and  'HK____Goalies' IMPORTANT NOTES! Edit European Characters",
        [this](DevPrompter& p) {
            // This import also needs a year, so its input is built here and not through
            // playerTool. The year is the constant kSeasonImportYear, not a session setting.
            return RunSeasonImport({session_.league.LeagueFolder,
                                    DevFolders::under(session_.program.Paths.DataRoot), kSeasonImportYear},
                                   session_.league.Teams, session_.league.Players, p);
        });

    frame = framedTab(Tabs, "Misc CSV Tools", "Misc CSV", box);
    c = "Import  HK### Lines.csv RESET DEPTH and LINES!!";
    ImportLinesCommand = addButton(frame, "ImportLinesCommand", c, teamTool(ImportLines));
    c = "Import  HK### Uniform Numbers.csv";
    IMportUniformNumberCorrectionsCommand = addButton(frame, "IMportUniformNumberCorrectionsCommand", c,
                                                      teamTool(ImportUniformNumberCorrections));
    c = "Import  HK### Position Changes.csv";
    ImportPositionChangesCommand =
        addButton(frame, "ImportPositionChangesCommand", c, teamTool(ImportPositionChanges));
    c = "Import  HK### PP and SH Assists.csv";
    ImportPPandSHAssistsCommand =
        addButton(frame, "ImportPPandSHAssistsCommand", c, teamTool(ImportPowerPlayAndShortHandedAssists));
    c = "Import Schedule";
    ImportSchedulesCommand = addButton(frame, "ImportSchedulesCommand", c, [teamTarget](DevPrompter& p) {
        return ImportAsPlayedSchedule(teamTarget(), p);
    });
    ImportHeightWeightCommand = addButton(frame, "ImportHeightWeightCommand",
                                          "Import Team-Player-Height-Weight", playerTool(ImportHeightWeight));

    frame = framedTab(Tabs, "MISC", "Team W/L GF/GA Analysis - GREAT TOOL!", box);
    c = "Clear";
    ClearAnalysisCommand = addButton(frame, "ClearAnalysisCommand", c, teamTool(ClearTeamAnalysis));
    TeamAnalysisAddDataCommand =
        addButton(frame, "TeamAnalysisAddDataCommand", "Add Data", teamTool(TeamAnalysisAddData));
    TeamAnalysisReportCommand =
        addButton(frame, "TeamAnalysisReportCommand", "Report", teamTool(TeamAnalysisReport));
    auto* note = new QLabel(
        "Use results to adjust top players, goalies. Use ratings tool HIDDEN on the roster form to adjust "
        "entire team.",
        frame);
    note->setWordWrap(true);
    box->addWidget(note);
    // Index 2 is the tab just added by the third framedTab call; a tab inserted before it would
    // make this index name another page. The buttons below are given the page, not the frame, so
    // addButton puts them in the page's own layout, under the analysis frame and the stretch.
    QWidget* misc = Tabs->widget(2);
    c = "Set Team Nickname to CITY";
    SetTeamNicknameToCityCommand =
        addButton(misc, "SetTeamNicknameToCityCommand", c, teamTool(SetNicknameToCity));
    c = "Clear REAL Records";
    ClearRealRecordsCommand = addButton(misc, "ClearRealRecordsCommand", c, teamTool(ClearRealRecords));
    DisplayTestAreaCommand =
        addButton(misc, "DisplayTestAreaCommand", "Ice Display Test Area", [this](DevPrompter&) {
            // The hook may be unset, and then the button does nothing. An outcome is returned
            // because every Tool must return one.
            if (hooks_.ShowDisplayTestArea) hooks_.ShowDisplayTestArea();
            return ToolOutcome{};
        });
    c = "Base 82 Games";
    Base82GamesCommand = addButton(misc, "Base82GamesCommand", c, teamTool(Base82Games));
    c = "Reset Special Teams Depth And Lines";
    ResetSpecialTeamsDepthAndLinesCommand =
        addButton(misc, "ResetSpecialTeamsDepthAndLinesCommand", c, teamTool(ResetSpecialTeams));
    c = "PK Ratings If Needed";
    PKRatingsIfNeededCommand = addButton(misc, "PKRatingsIfNeededCommand", c, teamTool(SetPenaltyKillGrades));
    c = "Check-Up: Looks at positions, lines, etc. Generates report.";
    PossibleBadLineupPlayersCommand =
        addButton(misc, "PossibleBadLineupPlayersCommand", c, teamTool(CheckUpReport));
    c = "Adjust Current Season Ratings By A Percentage of Last Season OR other season. ";
    BaseNewSeasonRatingsPartiallyOnLastSeasonCommand =
        addButton(misc, "BaseNewSeasonRatingsPartiallyOnLastSeasonCommand", c,
                  [teamTarget](DevPrompter& p) { return BlendNewSeasonRatings(teamTarget(), p); });

    frame = framedTab(Tabs, "Projection", "Projection Tools", box);
    c = "Create Projection Starter - Halvik";
    CreateProjectionStarterCommand =
        addButton(frame, "CreateProjectionStarterCommand", c, [this, teamTarget](DevPrompter& p) {
            return CreateProjectionStarter(teamTarget(), p, session_.program.Settings.EditionYear);
        });
    c = "Goalie Projections - Txt File";
    GoalieProjectionsCommand = addButton(frame, "GoalieProjectionsCommand", c, teamTool(GoalieProjections));
    c = "Import Projection Schedule";
    ImportProjectionScheduleCommand =
        addButton(frame, "ImportProjectionScheduleCommand", c,
                  [teamTarget](DevPrompter& p) { return ImportProjectionSchedule(teamTarget(), p); });

    // Made directly and not through addButton, so it stays out of toolButtons and its click does
    // not pass through run. Exit hides the form without destroying it.
    ExitCommand = new QPushButton("Exit", this);
    ExitCommand->setObjectName("ExitCommand");
    connect(ExitCommand, &QPushButton::clicked, this, &QDialog::hide);
    layout->addWidget(ExitCommand, 0, Qt::AlignRight);
}

// Creates the button under parent and appends it to parent's layout. parent must already have a
// QVBoxLayout; otherwise the button is a child with no place in a layout. The tool is moved into
// the click handler, which keeps it as long as the connection lasts, and b goes along so that run
// knows whose caption shows progress. buttons_ holds plain pointers, since the widgets belong to
// their Qt parent.
QPushButton* DeveloperToolsWindow::addButton(QWidget* parent, const char* name, const char* caption,
                                             Tool tool) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    if (auto* l = qobject_cast<QVBoxLayout*>(parent->layout())) l->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, b, tool = std::move(tool)] { run(tool, b); });
    buttons_.push_back(b);
    return b;
}

// running_ is cleared after the try block, so it is reset after a normal end and after a
// std::exception alike; otherwise later clicks would be ignored. An exception skips the steps not
// yet reached and its text is shown instead.
void DeveloperToolsWindow::run(const Tool& tool, QPushButton* button) {
    if (running_) return;  // a second click while a tool runs is ignored
    running_ = true;
    // Set on the built-in prompter even when setPrompter has put another one in its place.
    dialogPrompter_.progressButton = button;
    try {
        // With RefusedRows 2 and MissingPlayers 0 the extra message reads "Rows not placed:2
        // Players not found:0"; with both at 0 it is not shown.
        const ToolOutcome out = tool(*prompter_);
        // What the finishing message leaves out: the rows no player took and the players no row reached.
        if (out.RefusedRows > 0 || out.MissingPlayers > 0)
            prompter_->message("Rows not placed:" + std::to_string(out.RefusedRows) +
                               "   Players not found:" + std::to_string(out.MissingPlayers));
        // An empty report writes no file here. The file has to be written before RouteReport,
        // which shows it.
        if (!out.ReportLines.empty()) {
            reports::WriteReportFile(session_.league.LeagueFolder, out.ReportLines);
            if (hooks_.RouteReport) hooks_.RouteReport();
        }
        // Done last, after the report is on disk. An outcome without Written leaves the loaded
        // tables alone.
        if (out.Written && hooks_.ReloadLeague) hooks_.ReloadLeague();
    } catch (const std::exception& e) {
        prompter_->message(e.what());
    }
    running_ = false;
}

}  // namespace tools::ui
