#pragma once
// The main window's reports write with the report writer of reports/; its names are used here
// as the shell's own, beside the report file's.
#include <filesystem>
#include <string>
#include <vector>

#include "reports/ReportFile.h"
#include "reports/ReportWriter.h"

namespace shell {

// The league's report file; it holds the last report written.
inline constexpr const char* kReportFileName = reports::kReportFileName;

using reports::Fixed;
using reports::Left;
using reports::ReportWriter;
using reports::Right;
using reports::RightAligned;
using reports::Spaces;

using reports::ReadReportFile;
using reports::ReportFilePath;
using reports::WriteReportFile;

}  // namespace shell
