#pragma once
// A file's bytes as a string (empty when the file cannot be read), for tests that compare what was
// written. One helper for all: test sources are compiled in batches, where two file-local copies of
// the same name would meet in one translation unit.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pelvane::test {

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace pelvane::test
