/*
 * Takes a report from its building to the screen. The command functions pass a writing callable to
 * RunReport, which runs it and, if it succeeds, gives the returned report kind to StatReportXXX.
 * That asks RouteReport for the output and opens either a viewer or the written file, falling back
 * to the viewer when the file cannot be opened. Two process-wide hooks, one replacing the viewer
 * and one run after routing, are shared by all callers. Exceptions derived from std::exception end
 * in a message box instead of reaching the menu code.
 */
#include "shell/ui/ReportOutput.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ui/ReportViewerWindow.h"
#include "shell/ReportWriter.h"
#include "shell/StartUp.h"

namespace shell {

namespace {

using platform::qt::fromRecordText;

// The report viewer reads "PVN.txt" itself; it stores preference changes through the session.
void showRealViewer(core::Session& session, QWidget* parent, const std::string& reportKind,
                    const std::string& status, const ReportRouteOptions& options) {
    reports::StatReportContext context;
    context.BoxGame = options.BoxGame;
    context.GameInProgress = options.GameInProgress;
    context.TeamReportsVisible = options.TeamReportsBoxList != nullptr;
    context.RosterWindowVisible = options.RosterBoxList != nullptr;
    // When both lists are given, the team reports' list wins over the roster's. CurrentTeam
    // follows the chosen list and keeps its default when there is none.
    context.boxList = options.TeamReportsBoxList ? options.TeamReportsBoxList : options.RosterBoxList;
    if (context.boxList) context.CurrentTeam = context.boxList->BoxListTeam;
    context.ScoresListingShown = options.NoBoxArrows;
    context.session = &session;
    context.SaveSetup = [&session] { SaveSessionSetup(session); };
    reports::ShowStatReport(parent, std::move(context), reportKind, platform::qt::fromProgramText(status));
}

// The static lives inside the function, so it is constructed on first use whatever the order of
// static initialisation. Returning a reference lets setReportViewer and the router work on the
// same object.
ReportViewerHook& installedViewer() {
    static ReportViewerHook viewer;
    return viewer;
}

std::function<void()>& afterReportHook() {
    static std::function<void()> hook;
    return hook;
}

void showError(QWidget* parent, const std::exception& e) {
    platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), {},
                                    platform::qt::Icon::Critical);
}

// Builds one of the session's reports, writes and routes it.
void runBuilt(core::Session& session, QWidget* parent, ReportText (*build)(core::Session&)) {
    // The build call sits inside the callable, so an exception from it is caught by RunReport. The
    // text is complete before WriteReport starts, so a failed build does not get as far as
    // writing.
    RunReport(session, parent,
              [&session, build] { return WriteReport(session.league.LeagueFolder, build(session)); });
}

}  // namespace

SimpleReportViewer::SimpleReportViewer(const std::string& reportKind, const std::vector<std::string>& lines,
                                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(fromRecordText(reportKind));
    ReportText = new QPlainTextEdit(this);
    ReportText->setReadOnly(true);
    // Without wrapping, and with the fixed-pitch font below, the columns of a wide report stay
    // aligned; long lines scroll sideways.
    ReportText->setLineWrapMode(QPlainTextEdit::NoWrap);
    ReportText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QStringList text;
    for (const auto& l : lines) text << fromRecordText(l);
    ReportText->setPlainText(text.join(QLatin1Char('\n')));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box emits rejected, not accepted, when it is
    // pressed.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ReportText);
    layout->addWidget(buttons);
    resize(960, 640);
}

// Passing nullptr leaves an empty std::function, which StatReportXXX tests for before it falls
// back to the real viewer.
void setReportViewer(ReportViewerHook viewer) { installedViewer() = std::move(viewer); }

ScopedRecordedReportViewer::ScopedRecordedReportViewer() {
    // The hook keeps a pointer to this recorder, so it must be removed before the recorder dies;
    // the destructor does that.
    setReportViewer([this](QWidget*, const std::string& kind, const std::vector<std::string>& lines,
                           const std::string& status, const ReportRouteOptions& options) {
        shown.push_back({kind, lines, status, options.BoxGame});
    });
}

// Goes back to the real viewer, not to a hook that was installed earlier, so the lifetimes of two
// recorders should not overlap.
ScopedRecordedReportViewer::~ScopedRecordedReportViewer() { setReportViewer(nullptr); }

void setAfterReportHook(std::function<void()> hook) { afterReportHook() = std::move(hook); }

void StatReportXXX(core::Session& session, const std::string& reportKind, QWidget* parent,
                   const ReportRouteOptions& options) {
    // Stays empty when RouteReport throws, which skips the whole output step below.
    std::optional<ReportRoute> route;
    try {
        // The wait cursor ends with the try block, so it is gone before an error box or a viewer
        // appears.
        platform::qt::WaitCursor wait;
        route =
            RouteReport(session.program.Settings.SetupData, session.league.LeagueFolder, reportKind, options);
    } catch (const std::exception& e) {
        showError(parent, e);
    }
    // Dereferences route, so it may be called only inside the check below. An installed hook
    // receives the lines, while the real viewer is given only the kind, status and options.
    auto showViewer = [&](const std::string& status) {
        if (installedViewer())
            installedViewer()(parent, reportKind, route->lines, status, options);
        else
            showRealViewer(session, parent, reportKind, status, options);
    };
    if (route) {
        switch (route->output) {
            case ReportOutput::Viewer:
                showViewer({});
                break;
            case ReportOutput::TextProgram:
            case ReportOutput::HtmlPage:
                // A report is never lost to a desktop without a program for the file.
                if (!platform::qt::openFile(parent, route->file)) {
                    try {
                        // A route to a file may carry no lines. They are read back for an
                        // installed hook, which has no other source for them here.
                        if (route->lines.empty()) route->lines = ReadReportFile(session.league.LeagueFolder);
                    } catch (const std::exception&) {
                        // The viewer reads the file itself and says what went wrong.
                    }
                    showViewer("No program could be started to open " + route->file.string() +
                               "; the report is shown here instead.");
                }
                break;
            case ReportOutput::None:
                break;
        }
    }
    // Runs for every output, None included, and also after a routing error. It comes last, once
    // the viewer call has returned.
    if (afterReportHook()) afterReportHook()();
}

// Writes a report (the routine returns its kind), then routes it. A report that cannot be built
// or written is reported and not routed, so an older "PVN.txt" is never shown in its place.
void RunReport(core::Session& session, QWidget* parent, const std::function<std::string()>& write) {
    std::string kind;
    try {
        platform::qt::WaitCursor wait;
        kind = write();
    } catch (const std::exception& e) {
        showError(parent, e);
        // Leaving here skips the after-report hook as well as the routing.
        return;
    }
    // Routed with default options, so reports started this way carry no box game and no team list.
    StatReportXXX(session, kind, parent);
}

void RecordsReport(core::Session& session, QWidget* parent) {
    // Does not go through runBuilt: IndividualRecords is called for its effect, and the callable
    // names the kind itself.
    RunReport(session, parent, [&session] {
        IndividualRecords(session);
        return std::string("RECORDS");
    });
}

void onInjuryChosen(core::Session& session, QWidget* parent) {
    // The builder is passed, not called. Calling it here would put its exceptions outside the
    // catch in RunReport.
    runBuilt(session, parent, BuildCurrentInjuries);
}

void onInjuryHistoryChosen(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildInjuryHistory);
}

void onSuspensionsChosen(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildCurrentSuspensions);
}

void onHighlightsChosen(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildHighlights);
}

void ViewLeagueDirectory(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildLeagueDirectory);
}

void onTeamSalariesChosen(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildTeamSalaries);
}

void onTopPlayerSalariesChosen(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildTopPlayerSalaries);
}

void onPrintTransactionsClicked(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildTransactions);
}

void onQuickLeagueReportChosen(core::Session& session, QWidget* parent, const QuickLeagueSources& sources) {
    // Needs its own callable because runBuilt accepts only builders that take the session alone.
    // Capturing sources by reference works, even for the default argument, since RunReport calls
    // the callable before it returns and does not keep it.
    RunReport(session, parent, [&session, &sources] {
        return WriteReport(session.league.LeagueFolder, BuildQuickLeagueReport(session, sources));
    });
}

void onTeamVsTeamChosen(core::Session& session, QWidget* parent) {
    runBuilt(session, parent, BuildTeamVersusTeam);
}

void onTopMerformancesPlayerChosen(core::Session& session, QWidget* parent) {
    // A further command whose builder takes only the session can follow this one-line form; one
    // with more inputs needs a callable like the quick league report's.
    runBuilt(session, parent, BuildTopPerformances);
}

}  // namespace shell
