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

// Extracts the entries `select` picks ("" or "*.*": every entry; otherwise a file-name pattern
// with * and ?, letter case ignored) into `folder` under the file-name part of their stored
// names, replacing files of those names; folder entries are skipped. An archive holding an entry
// whose name has a ".." component, is absolute, or names no file is refused whole before anything
// is written. `written` receives the file names written, in archive order. False with the reason
// in `error` when the archive cannot be read, is refused, or a file cannot be written (files
// written before that one stay).
//
// Also refused whole: an entry name holding a control character, two file entries of one file
// name (letter case ignored: the league's files are looked up that way, so one would silently
// win), and an entry larger than `sizeLimit` allows for its file name (unset: kDefaultReadLimit
// of RecordFile.h), judged by its stated size before anything is written and again while it is
// unpacked, so an archive that understates a size is stopped at the limit.
using ZipEntryLimit = std::function<std::uintmax_t(const std::string& fileName)>;
bool UnzipFlattened(const std::filesystem::path& archive, const std::filesystem::path& folder,
                    const std::string& select, std::vector<std::string>& written, std::string& error,
                    const ZipEntryLimit& sizeLimit = {});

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
