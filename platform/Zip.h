#pragma once
// ZIP archives through libzip. Archives hold files under their bare names: the league's files
// live in one folder, so entries are written flat and read back flat.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Writes `archive` afresh holding `file` under its bare name. Any earlier archive of that name is
// removed first, so a failure never leaves an older archive in its place. False with the reason
// in `error` when the archive could not be written.
bool ZipSingleFile(const std::filesystem::path& archive, const std::filesystem::path& file,
                   std::string& error);

// What a caller lets an archive unpack: the most bytes an entry of a file name may hold (unset:
// kDefaultReadLimit of RecordFile.h), which file names it takes at all (unset: every one; the
// others are left out and named in `skipped`), the most all the entries taken may hold together
// (0: no cap but the free room of the disk), and a call after each entry unpacked (entries done,
// entries taken) so a window can show how far it is.
using ZipEntryLimit = std::function<std::uintmax_t(const std::string& fileName)>;
struct UnzipRules {
    ZipEntryLimit entryLimit = {};
    std::function<bool(const std::string& fileName)> takes = {};
    std::uintmax_t totalLimit = 0;
    std::function<void(std::size_t done, std::size_t total)> progress = {};
};

// Extracts the entries `select` picks ("" or "*.*": every entry; otherwise a file-name pattern
// with * and ?, letter case ignored) and `rules` takes into `folder` under the file-name part of
// their stored names, replacing files of those names; folder entries are skipped. `written`
// receives the file names written, in archive order, `skipped` (when given) the file names the
// rules did not take. False with the reason in `error` when the archive cannot be read, is
// refused, or a file cannot be written: the archive is unpacked whole or not at all, so after a
// failure the folder holds what it held before.
//
// Refused whole before anything is written: an entry whose name has a ".." component, is
// absolute, names no file, holds a control character or is longer than the disk takes for a file
// name; two file entries of one file name (letter case ignored: the league's files are looked up
// that way, so one would silently win); an entry larger than its limit, or entries larger
// together than the total limit or the free room of the folder's disk, judged by their stated
// sizes. No entry is unpacked past its stated size, so an archive that understates one is
// stopped there.
bool UnzipFlattened(const std::filesystem::path& archive, const std::filesystem::path& folder,
                    const std::string& select, std::vector<std::string>& written, std::string& error,
                    const UnzipRules& rules = {}, std::vector<std::string>* skipped = nullptr);

// The file names an unpacking left out, for a message: the first ten by name, then how many
// more; "" for none.
std::string LeftOutFilesText(const std::vector<std::string>& names);

// The bytes of the archive's file entry named `fileName` (its file-name part, letter case
// ignored), read into memory, never onto the disk. False when the archive cannot be read, holds
// no such file, or the file is longer than `maxBytes` (with the reason in `error`).
bool ZipReadFile(const std::filesystem::path& archive, const std::string& fileName, std::uintmax_t maxBytes,
                 std::vector<std::uint8_t>& bytes, std::string& error);

// The stored names of the archive's entries, in archive order.
bool ZipEntryNames(const std::filesystem::path& archive, std::vector<std::string>& names, std::string& error);

// Adds `files` to `archive` under their bare names, replacing entries of those names. With
// `fresh` the archive is written anew; otherwise it is created or appended to. The work is done
// on a copy renamed over the archive at the end, so a failure leaves the previous archive as it
// was. Every file must exist: a missing one is an error naming it and nothing is written.
bool ZipAddFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files,
                 bool fresh, std::string& error);

// Whether `name` (a bare file name) matches `pattern` of * and ? wildcards, letter case ignored.
bool MatchesFilePattern(const std::string& name, const std::string& pattern);

}  // namespace platform
