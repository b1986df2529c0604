#pragma once
// The logic of the Player Photos window: the photo folder's listing split over three columns,
// the team's players in last-name order, suggested photos by name, and the nickname and uniform
// boxes as they are stored. The window only shows and clicks; everything decided is here.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"

namespace team {

// The listing keeps at most this many names; later ones replace the last entry.
inline constexpr std::size_t kMaxPhotoNames = 150000;

// The ordinary files of `folder` in the order the listing returns them, capped as above, each
// name as record text. A missing folder lists nothing.
std::vector<std::string> ReadPhotoFolder(const std::filesystem::path& folder);

// Splits the names over the three photo columns: all into the first below 10 names, otherwise
// by position i (1-based) of n: i/n at most 0.333 first, at most 0.666 second, else third.
std::array<std::vector<std::string>, 3> SplitPhotoColumns(const std::vector<std::string>& names);

// The slots 1..50 of `side` on team `team`, ordered by the stored last name (15 characters,
// blank-padded, compared by character code).
std::vector<int> PhotoPlayerOrder(std::span<const core::PlayerRecord> side, int team);

// The names that contain the last name (ignoring case): first those that also contain the
// first name, then the rest, each in listing order.
std::vector<std::string> SuggestedPhotos(const std::vector<std::string>& names, const std::string& firstName,
                                         const std::string& lastName);

// The position of `photoFile` (trailing blanks removed, case ignored) in `names`; -1 when absent.
int FindPhotoName(const std::vector<std::string>& names, const std::string& photoFile);

// The nickname box as stored: trimmed, wrapped in single quotes, cut to the field's 25 characters.
std::string StoredNickname(const std::string& boxText);

// The uniform box as stored: blank when empty, otherwise its leading number as plain text,
// cut to the field's 2 characters ("07" becomes "7"; text without a number "0").
std::string StoredUniform(const std::string& boxText);

// A photo name (record text) as the 25-character photo field holds it; nullopt for a longer
// name, which the field would cut short so that it named no file and the photo never showed.
std::optional<std::string> PhotoFieldText(const std::string& name);
// The refusal of a name longer than the photo field.
std::string PhotoNameTooLongMessage(const std::string& name);
inline constexpr const char* kPhotoNameTooLongTitle = "Photo name too long!";

}  // namespace team
