#pragma once
// A golden file: text a test produces, compared byte for byte with a file kept beside the
// tests. With PELVANE_WRITE_GOLDEN=1 the test writes the file instead (and skips), so a change
// is made on purpose and reviewed in its own commit. The sources' folder comes from the build's paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"

namespace pelvane::test {

// `relativePath` is from the repository's top, e.g. "tests/team/golden/player_report.txt".
inline void ExpectGoldenText(const std::string& text, const std::string& relativePath) {
    const std::string path = std::string(PELVANE_SOURCE_DIR) + "/" + relativePath;
    if (std::getenv("PELVANE_WRITE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << text;
        GTEST_SKIP() << "golden file written: " << relativePath;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << relativePath << ": run once with PELVANE_WRITE_GOLDEN=1";
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(text, stored.str()) << relativePath;
}

// Lines as a report file holds them: each ended by a carriage return and a line feed.
inline std::string ReportText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace pelvane::test
