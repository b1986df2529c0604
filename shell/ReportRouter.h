#pragma once
// Where a finished report goes. Every text report is written into "PVN.txt" of the league
// folder with a report kind; the setup's output preference then sends it to the report viewer,
// to the default text program, or to an HTML page opened in the browser. Box scores (kinds
// beginning "BOX") follow a preference of their own. This file decides and writes the files;
// showing and opening them is the window side's work (shell/ui/ReportOutput.h).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/SetupRecord.h"
#include "reports/BoxBrowsing.h"

namespace shell {

// The router's HTML page in the league folder.
inline constexpr const char* kHtmlReportFileName = "TEMPPVN.htm";

enum class ReportOutput {
    Viewer,       // 0 "Traditional": the report viewer
    TextProgram,  // 1 "Document": "PVN.txt", in UTF-8, opened with the default program
    HtmlPage,     // 2 "Html": a page built from the report, opened with the default program
    None,         // any other value: nothing is shown
};

struct ReportRouteOptions {
    // Set while the team reports window shows one team: the page is named after the team's
    // City ("<City>.htm") instead of "TEMPPVN.htm".
    std::optional<std::string> OneTeamCity;
    // The stored game a box score report was made from, for the viewer's graphical box score.
    std::optional<reports::StoredBoxGame> BoxGame;
    bool GameInProgress = false;  // the report is of the game being played
    // A box score opened from the team reports window's game list: the viewer's arrows step
    // through that list (nullptr: no list to step through). NoBoxArrows hides the arrows.
    reports::BoxList* TeamReportsBoxList = nullptr;
    bool NoBoxArrows = false;
    // A box score opened from the roster window's list of a club's games: the arrows step
    // through that list instead.
    reports::BoxList* RosterBoxList = nullptr;
};

// What the window side has to do with a routed report.
struct ReportRoute {
    ReportOutput output = ReportOutput::None;
    std::filesystem::path file;      // the file to open (TextProgram, HtmlPage)
    std::vector<std::string> lines;  // the report's lines (Viewer, HtmlPage)
};

// The output preference for a report kind: the box-score byte when the kind's first three
// characters are "BOX" (upper case only), otherwise the report-output byte.
int ReportOutputChoice(const core::SetupRecord& setup, const std::string& reportKind);
ReportOutput OutputForChoice(int choice);

// The HTML page's file name: "TEMPPVN.htm", or for one team its trimmed City followed by ".htm",
// with characters that cannot stand in a file name replaced; a City that still gives no plain
// file name falls back to "TEMPPVN.htm". The result is UTF-8.
std::string HtmlPageName(const ReportRouteOptions& options);

// The page for report lines (Windows-1252): the viewer's HTML page (reports/ReportFiles.h),
// plain ASCII with the text escaped, the first line bold, lines beginning with "." left out.
std::string HtmlStatReport(const std::vector<std::string>& lines);

// Decides the output of the report now in "PVN.txt" and writes the HTML page when that is
// the choice. Throws platform::FileError when the report or the page cannot be read or written.
ReportRoute RouteReport(const core::SetupRecord& setup, const std::filesystem::path& leagueFolder,
                        const std::string& reportKind, const ReportRouteOptions& options = {});

}  // namespace shell
