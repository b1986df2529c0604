/*
 * Reads and writes the league's single report file; both directions take their path from
 * ReportFilePath, so they resolve the output folder and the name's letter case alike.
 */
#include "reports/ReportFile.h"

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/ReportWriter.h"

namespace reports {

std::filesystem::path ReportFilePath(const std::filesystem::path& leagueFolder) {
    return platform::findInFolder(platform::OutputFolderFor(leagueFolder), kReportFileName);
}

void WriteReportFile(const std::filesystem::path& leagueFolder, const std::vector<std::string>& lines) {
    platform::writeFileAtomic(ReportFilePath(leagueFolder), platform::ReportFileText(lines));
}

std::vector<std::string> ReadReportFile(const std::filesystem::path& leagueFolder) {
    // A missing file yields no bytes here, which becomes an empty report.
    const platform::Bytes bytes = platform::readWholeFile(ReportFilePath(leagueFolder));
    return platform::ReportFileLines(std::string(bytes.begin(), bytes.end()));
}

}  // namespace reports
