#pragma once
// The program's own files (the setup and sounds records, the era table, the phrase and display
// files) are read at every start. One far longer than any such file can be (damaged, or not such
// a file at all) would end the start; it is set aside instead, as a damaged journal is, and the
// program goes on as for a missing file: the factory file is made again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace core {

// Sets `file` aside when it is longer than `longest` bytes: it is renamed beside itself to a name
// saying so (" (too long, set aside)", numbered when that is taken) and a note naming both goes to
// `notes` (when given). True when it was set aside; false for a file within its length, a missing
// one, or one that could not be renamed (its reader then refuses it by name).
bool SetAsideOverlongProgramFile(const std::filesystem::path& file, std::uintmax_t longest,
                                 std::vector<std::string>* notes);

}  // namespace core
