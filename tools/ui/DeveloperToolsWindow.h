#pragma once
// Form name: HkZorinsToolForm (its objectName).
// "Zorin's Tool Form": the developer's workbench for building a season's league data. Four tabs
// of command buttons, each running one tool on the active league; the form holds no data. It is
// reached only through the main window's hidden Alt+T command, and only where the developer
// folder exists.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "tools/dev/DevPrompter.h"
#include "tools/dev/StatsCsv.h"

class QPushButton;
class QTabWidget;

namespace tools::ui {

// What the form needs from the windows above it.
struct ToolFormHooks {
    // Shows "PVN.txt" by the report-output preference (the main window's report router).
    std::function<void()> RouteReport;
    // Reloads the league's tables after a tool replaced its files.
    std::function<void()> ReloadLeague;
    // The display test area window, shown modally.
    std::function<void()> ShowDisplayTestArea;
};

// Questions and messages through the program's dialogs; the wait cursor on the whole program.
class DialogPrompter : public DevPrompter {
public:
    explicit DialogPrompter(QWidget* parent) : parent_(parent) {}
    void message(const std::string& text) override;
    void message(const std::string& text, const std::string& title) override;
    bool question(const std::string& text, bool critical) override;
    void waitCursor(bool on) override;
    // Shown as the caption of the button whose tool runs.
    void progress(const std::string& text) override;
    QPushButton* progressButton = nullptr;

private:
    QWidget* parent_;
};

class DeveloperToolsWindow : public QDialog {
    Q_OBJECT
public:
    DeveloperToolsWindow(core::Session& session, ToolFormHooks hooks, QWidget* parent = nullptr);

    QTabWidget* Tabs = nullptr;
    // Tab 0, "New Season Build".
    QPushButton* RemoveCenterPositionIfGuyBelowFOCommand = nullptr;
    QPushButton* LookForCentersOnlyWithFewFaceoffsCommand = nullptr;
    QPushButton* ImportTransactionsCommand = nullptr;
    QPushButton* TarrowPostionsCommand = nullptr;
    QPushButton* importMissedShotsButton = nullptr;
    QPushButton* ImprtTeamSOGStatsCommand = nullptr;
    QPushButton* GenerateDefaultRatingsUsingHKRatingsCommand = nullptr;
    QPushButton* CorrectSkaterAndGoalieTOICommand = nullptr;
    QPushButton* ImportTOIcommand = nullptr;
    QPushButton* CreateCombinedPlayerFreeAgentsCommand = nullptr;
    QPushButton* AddPartialPlayerPenaltiesForFreeAgentTotalsCommand = nullptr;
    QPushButton* ImportPenaltyStatsCommand = nullptr;
    QPushButton* ImportFightStatsCommand = nullptr;
    QPushButton* ImportSpecialStatsCommand = nullptr;
    QPushButton* importSweaterNumbersButton = nullptr;
    QPushButton* HockeyReferenceCommand = nullptr;
    // Tab 1, "Misc CSV Tools".
    QPushButton* ImportLinesCommand = nullptr;
    QPushButton* IMportUniformNumberCorrectionsCommand = nullptr;
    QPushButton* ImportPositionChangesCommand = nullptr;
    QPushButton* ImportPPandSHAssistsCommand = nullptr;
    QPushButton* ImportSchedulesCommand = nullptr;
    QPushButton* ImportHeightWeightCommand = nullptr;
    // Tab 2, "MISC".
    QPushButton* ClearAnalysisCommand = nullptr;
    QPushButton* TeamAnalysisAddDataCommand = nullptr;
    QPushButton* TeamAnalysisReportCommand = nullptr;
    QPushButton* SetTeamNicknameToCityCommand = nullptr;
    QPushButton* ClearRealRecordsCommand = nullptr;
    QPushButton* DisplayTestAreaCommand = nullptr;
    QPushButton* Base82GamesCommand = nullptr;
    QPushButton* ResetSpecialTeamsDepthAndLinesCommand = nullptr;
    QPushButton* PKRatingsIfNeededCommand = nullptr;
    QPushButton* PossibleBadLineupPlayersCommand = nullptr;
    QPushButton* BaseNewSeasonRatingsPartiallyOnLastSeasonCommand = nullptr;
    // Tab 3, "Projection".
    QPushButton* CreateProjectionStarterCommand = nullptr;
    QPushButton* GoalieProjectionsCommand = nullptr;
    QPushButton* ImportProjectionScheduleCommand = nullptr;
    QPushButton* ExitCommand = nullptr;

    // The prompter the tools ask through (tests put a scripted one in).
    void setPrompter(DevPrompter* prompter) { prompter_ = prompter; }
    // Every tool button, in tab order, for tests that press them all.
    const std::vector<QPushButton*>& toolButtons() const { return buttons_; }

private:
    using Tool = std::function<ToolOutcome(DevPrompter&)>;
    QPushButton* addButton(QWidget* tab, const char* name, const char* caption, Tool tool);
    // Runs one tool: never twice at once, its report routed, the league reloaded after a write,
    // and an error reported rather than left to end the program.
    void run(const Tool& tool, QPushButton* button);

    core::Session& session_;
    ToolFormHooks hooks_;
    DialogPrompter dialogPrompter_;
    DevPrompter* prompter_;
    bool running_ = false;
    std::vector<QPushButton*> buttons_;
};

}  // namespace tools::ui
