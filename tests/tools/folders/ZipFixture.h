/*
 * Builds archives from pairs of name and content, and writes and reads whole files in binary mode
 * so that tests can compare them byte for byte. The functions are inline, so several test sources
 * can include the header.
 */
#pragma once
// Small archives for the league-folder tests, written with libzip directly so that a test can
// store names the program itself never writes ("../x").
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pelvane::test {

// Replaces an archive that is already there. libzip reads the contents only in zip_close, so an
// error can surface there after every entry was added.
inline void MakeZip(const std::filesystem::path& archive,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::filesystem::create_directories(archive.parent_path());
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!z) throw std::runtime_error("cannot create " + archive.string());
    for (const auto& [name, bytes] : entries) {
        // The extra byte keeps malloc from being asked for 0 bytes when an entry is empty. The
        // last argument of zip_source_buffer hands the copy to libzip, which frees it.
        void* copy = std::malloc(bytes.size() + 1);
        std::memcpy(copy, bytes.data(), bytes.size());
        zip_source_t* s = zip_source_buffer(z, copy, bytes.size(), 1);
        if (zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("cannot add " + name);
    }
    if (zip_close(z) != 0) throw std::runtime_error("cannot write " + archive.string());
}

// The stream is a temporary, so the file is closed and complete when the function returns.
inline void WriteTestFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadTestFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace pelvane::test
