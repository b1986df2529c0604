#pragma once
// The league's report file "PVN.txt": every report builder rewrites it, and the router, the
// viewer and the viewer's box-score arrows read it back. Lines are record text in memory and
// UTF-8 in the file.
#include <filesystem>
#include <string>
#include <vector>

namespace reports {

inline constexpr const char* kReportFileName = "PVN.txt";

// "PVN.txt" in the league folder, found without regard to letter case; for a league folder that
// takes no changes, in the folder platform::OutputFolderFor keeps for it.
std::filesystem::path ReportFilePath(const std::filesystem::path& leagueFolder);
// Replaces the report file with `lines`, each ended by CR LF. Throws platform::FileError.
void WriteReportFile(const std::filesystem::path& leagueFolder, const std::vector<std::string>& lines);
// The report file's lines (CR LF or LF endings), an older Windows-1252 file's as well; a missing
// file is an empty report. Throws
// platform::FileError when it exists but cannot be read. There is no line limit.
std::vector<std::string> ReadReportFile(const std::filesystem::path& leagueFolder);

}  // namespace reports
