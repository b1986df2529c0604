#pragma once
// Finding a player's photo file from the name his record gives: the name must be a bare file
// name of a picture type inside the photo folder, and the file long enough to hold a picture.
// Looking never opens (or creates) a file: the size comes from the folder entry.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gamescreen {

struct PhotoFileRule {
    std::uintmax_t minBytes = 11;   // shorter files are no picture
    std::size_t minNameLength = 0;  // after trimming
};

// True for a name whose last four characters, upper-cased, are ".BMP", ".JPG", "JPEG" or ".GIF".
bool IsPhotoFileType(const std::string& name);

// The photo's path when the trimmed name passes the rule and the file is in the folder; a name
// with a path part, a missing file or one too short gives nothing.
std::optional<std::filesystem::path> FindPhotoFile(const std::filesystem::path& folder,
                                                   const std::string& recordName, PhotoFileRule rule = {});

}  // namespace gamescreen
