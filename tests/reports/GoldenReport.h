#pragma once
// A report's lines against its stored copy in tests/reports/golden, written through the report
// file as "PVN.txt" holds them. PELVANE_WRITE_GOLDEN=1 rewrites the copy instead (then review it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/ReportFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempFolder.h"

namespace reports::test {

inline void expectGolden(const std::vector<std::string>& lines, const std::string& name) {
    pelvane::test::TempFolder tmp;
    reports::WriteReportFile(tmp.path(), lines);
    std::ifstream written(reports::ReportFilePath(tmp.path()), std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    const std::string path = std::string(PELVANE_SOURCE_DIR) + "/tests/reports/golden/" + name;
    if (std::getenv("PELVANE_WRITE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << text.str();
        GTEST_SKIP() << "golden report written";
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden report: run once with PELVANE_WRITE_GOLDEN=1";
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(text.str(), stored.str()) << name;
}

}  // namespace reports::test
