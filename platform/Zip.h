#pragma once
// ZIP archives through libzip: one file stored in a new archive under its bare name.
#include <filesystem>
#include <string>

namespace platform {

// Writes `archive` afresh holding `file` under its bare name. Any earlier archive of that name is
// removed first, so a failure never leaves an older archive in its place. False with the reason
// in `error` when the archive could not be written.
bool ZipSingleFile(const std::filesystem::path& archive, const std::filesystem::path& file,
                   std::string& error);

}  // namespace platform
