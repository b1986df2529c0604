#include "reports/ReportFile.h"

#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace reports {

std::filesystem::path ReportFilePath(const std::filesystem::path& leagueFolder) {
    return platform::findInFolder(platform::OutputFolderFor(leagueFolder), kReportFileName);
}

void WriteReportFile(const std::filesystem::path& leagueFolder, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    platform::writeFileAtomic(ReportFilePath(leagueFolder), text);
}

std::vector<std::string> ReadReportFile(const std::filesystem::path& leagueFolder) {
    const platform::Bytes bytes = platform::readWholeFile(ReportFilePath(leagueFolder));
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            lines.push_back(std::move(current));
            current.clear();
            open = false;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) lines.push_back(std::move(current));
    return lines;
}

}  // namespace reports
