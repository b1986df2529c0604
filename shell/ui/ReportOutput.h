#pragma once
// The report router's window side, and the main window's report commands. A report is first
// written into "PVN.txt" of the league folder; StatReportXXX then shows it by the setup's
// output preference: in a read-only viewer, in the default text program, or as an HTML page.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "shell/QuickReports.h"
#include "shell/ReportRouter.h"

class QPlainTextEdit;

namespace shell {

// A plain viewer of a report's lines: read-only, fixed-pitch, titled by the report kind. The router
// shows reports in the report viewer (reports/ui/ReportViewerWindow.h) instead.
class SimpleReportViewer : public QDialog {
    Q_OBJECT
public:
    // `lines` are Windows-1252 report lines.
    SimpleReportViewer(const std::string& reportKind, const std::vector<std::string>& lines,
                       QWidget* parent = nullptr);
    QPlainTextEdit* ReportText = nullptr;
};

// Shows the viewer modally; `status` says why the viewer opened when another output was asked
// for (empty otherwise). Tests replace it (ScopedRecordedReportViewer).
using ReportViewerHook =
    std::function<void(QWidget* parent, const std::string& reportKind, const std::vector<std::string>& lines,
                       const std::string& status, const ReportRouteOptions& options)>;
void setReportViewer(ReportViewerHook viewer);  // nullptr restores the real viewer

// For tests: records each report the viewer would show, for its lifetime.
class ScopedRecordedReportViewer {
public:
    struct Shown {
        std::string kind;
        std::vector<std::string> lines;
        std::string status;
        std::optional<reports::StoredBoxGame> boxGame;  // the game a box score was drawn from
    };
    ScopedRecordedReportViewer();
    ~ScopedRecordedReportViewer();
    ScopedRecordedReportViewer(const ScopedRecordedReportViewer&) = delete;
    ScopedRecordedReportViewer& operator=(const ScopedRecordedReportViewer&) = delete;
    std::vector<Shown> shown;
};

// Runs after every routed report, whatever the output: the main window repaints its opening
// screen here (it installs the hook once; nullptr removes it).
void setAfterReportHook(std::function<void()> hook);

// The report router. The report is in "PVN.txt" of the league folder; `reportKind` names it.
// Choice 0 shows the viewer, 1 opens "PVN.txt" with the default program, 2 writes the HTML page
// ("TEMPPVN.htm", or "<City>.htm" for one team) and opens it; any other choice shows nothing.
// A file that cannot be written is reported through the program's dialogs. When no program can
// be started for the file, the report opens in the viewer, whose status line says why.
void StatReportXXX(core::Session& session, const std::string& reportKind, QWidget* parent = nullptr,
                   const ReportRouteOptions& options = {});

// --- the main window's report commands: each writes its report and routes it ---

// Writes a report (`write` returns its kind), then routes it. A report that cannot be built or
// written is reported and not routed.
void RunReport(core::Session& session, QWidget* parent, const std::function<std::string()>& write);

// The records book of the league's RecordsFolder (the caller chooses the folder).
void RecordsReport(core::Session& session, QWidget* parent = nullptr);
void onInjuryChosen(core::Session& session, QWidget* parent = nullptr);
void onInjuryHistoryChosen(core::Session& session, QWidget* parent = nullptr);
void onSuspensionsChosen(core::Session& session, QWidget* parent = nullptr);
void onHighlightsChosen(core::Session& session, QWidget* parent = nullptr);
// Called by the team editor's "League Directory" menu.
void ViewLeagueDirectory(core::Session& session, QWidget* parent = nullptr);
void onTeamSalariesChosen(core::Session& session, QWidget* parent = nullptr);
void onTopPlayerSalariesChosen(core::Session& session, QWidget* parent = nullptr);
void onPrintTransactionsClicked(core::Session& session, QWidget* parent = nullptr);
// The league reports it gathers come with their own module; until then `sources` is empty and
// the report holds the power-rankings heading and the leaders.
void onQuickLeagueReportChosen(core::Session& session, QWidget* parent = nullptr,
                               const QuickLeagueSources& sources = {});
void onTeamVsTeamChosen(core::Session& session, QWidget* parent = nullptr);
void onTopMerformancesPlayerChosen(core::Session& session, QWidget* parent = nullptr);

}  // namespace shell
