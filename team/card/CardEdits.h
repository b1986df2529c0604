#pragma once
// The two edits the card opens windows for: the player's photo file and his injury return date
// and suspension. They change the side copy of the record; the roster's save writes it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/records/PlayerRecord.h"
#include "platform/FormFields.h"

namespace team {

// A picture file chosen in the photo folder: its bare name as record text and its size when it
// can be a photo (a picture ending and more than 100 bytes), else 0.
struct PhotoChoice {
    std::string name = "Blank.jpg";
    std::uintmax_t size = 0;
};
PhotoChoice ChoosePhotoFile(const std::filesystem::path& photoFolder, const std::string& name);
enum class PhotoAssignment { Assigned, NoPicture, NameTooLong };
// Stores the chosen name; without a usable picture, or with a name longer than the photo field
// (which would no longer name the file), nothing changes.
PhotoAssignment AssignPhoto(core::PlayerRecord& p, const PhotoChoice& choice);
inline constexpr const char* kBlankPhoto = "Blank.jpg";
inline constexpr const char* kBlankImage = "Can't assign a blank image!";

// "Save" of the injury reset: month line 0 ends the injury, 1..12 the return month with the day
// line (-1 none); the typed suspension counts only from 0 to 99, and only while the stored one
// is 0 to 99.
void SaveInjuryReset(core::PlayerRecord& p, int monthLine, int dayLine, const std::string& suspensionText);
// What "Save" refuses before it stores anything: while the stored suspension is one the box may
// change (0 to 99), a suspension text that is no number at all (an empty box is 0).
inline constexpr int kInjuryResetSuspensionField = 1;
std::optional<platform::FieldRefusal> CheckInjuryReset(const core::PlayerRecord& p,
                                                       const std::string& suspensionText);

}  // namespace team
