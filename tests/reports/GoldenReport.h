#pragma once
// A report's lines against its stored copy in tests/reports/golden, written through the report
// file as "PVN.txt" holds them. PELVANE_WRITE_GOLDEN=1 rewrites the copy instead (then review it).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/ReportFile.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/TempFolder.h"

namespace reports::test {

inline void expectGolden(const std::vector<std::string>& lines, const std::string& name) {
    pelvane::test::TempFolder tmp;
    reports::WriteReportFile(tmp.path(), lines);
    std::ifstream written(reports::ReportFilePath(tmp.path()), std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    pelvane::test::ExpectGoldenText(text.str(), "tests/reports/golden/" + name);
}

}  // namespace reports::test
