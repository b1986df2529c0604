/*
 * Sends a finished report to the output the user's setup selects: lines for the viewer, a path for
 * a text program, or an HTML page written to disk. RouteReport reads the setting that fits the
 * report kind, turns it into a ReportOutput and fills only the route fields that output needs. The
 * report file must already be written, because its text is read back from the league folder rather
 * than passed in.
 */
#include "shell/ReportRouter.h"

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "reports/ReportFiles.h"
#include "shell/ReportWriter.h"

namespace shell {

namespace {

// Characters other systems refuse in file names, and the separators, become '_'.
std::string safeFileStem(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass as control characters; unsigned, they are 0x80 or more and are kept.
        const auto u = static_cast<unsigned char>(c);
        const bool unsafe = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' ||
                            c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        out += unsafe ? '_' : c;
    }
    return out;
}

}  // namespace

int ReportOutputChoice(const core::SetupRecord& setup, const std::string& reportKind) {
    // A prefix test that respects case; a kind shorter than three characters simply does not
    // match.
    return reportKind.compare(0, 3, "BOX") == 0 ? setup.BoxScoreOutput : setup.ReportOutput;
}

ReportOutput OutputForChoice(int choice) {
    switch (choice) {
        case 0:
            return ReportOutput::Viewer;
        case 1:
            return ReportOutput::TextProgram;
        case 2:
            return ReportOutput::HtmlPage;
        // Negative numbers and 3 or more land here, so an unexpected setting produces no output.
        default:
            return ReportOutput::None;
    }
}

std::string HtmlPageName(const ReportRouteOptions& options) {
    if (!options.OneTeamCity) return kHtmlReportFileName;
    const std::string city = platform::TrimSpaces(*options.OneTeamCity);
    if (city.empty()) return kHtmlReportFileName;
    // A city of " A/B " becomes "A_B.htm".
    const std::string name = safeFileStem(platform::cp1252ToUtf8(city)) + ".htm";
    return platform::isBareFileName(name) ? name : kHtmlReportFileName;
}

std::string HtmlStatReport(const std::vector<std::string>& lines) { return reports::HtmlStatReport(lines); }

ReportRoute RouteReport(const core::SetupRecord& setup, const std::filesystem::path& leagueFolder,
                        const std::string& reportKind, const ReportRouteOptions& options) {
    ReportRoute route;
    route.output = OutputForChoice(ReportOutputChoice(setup, reportKind));
    switch (route.output) {
        case ReportOutput::Viewer:
            route.lines = ReadReportFile(leagueFolder);
            break;
        case ReportOutput::TextProgram:
            route.file = ReportFilePath(leagueFolder);  // already UTF-8, as other programs read it
            break;
        case ReportOutput::HtmlPage: {
            route.lines = ReadReportFile(leagueFolder);
            const std::filesystem::path folder = platform::OutputFolderFor(leagueFolder);
            const auto page = platform::joinBareName(folder, HtmlPageName(options));
            // If the name cannot be joined to the folder, the general page name is used instead.
            route.file = page ? *page : folder / kHtmlReportFileName;
            platform::writeFileAtomic(route.file, HtmlStatReport(route.lines));
            break;
        }
        case ReportOutput::None:
            break;
    }
    return route;
}

}  // namespace shell
