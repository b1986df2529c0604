#include "team/card/CardEdits.h"

#include <cmath>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "team/edit/PlayerPhotos.h"

namespace team {

namespace {
// A file this small holds no picture worth showing.
constexpr std::uintmax_t kBlankPictureBytes = 100;
}  // namespace

PhotoChoice ChoosePhotoFile(const std::filesystem::path& photoFolder, const std::string& name) {
    PhotoChoice choice;
    choice.name = name;
    const std::string ending = platform::AsciiUpper(name.size() >= 4 ? name.substr(name.size() - 4) : name);
    if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return choice;
    // Only a bare name of the folder: nothing outside it is read.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "..")
        return choice;
    std::error_code error;
    const std::optional<std::filesystem::path> path = platform::joinRecordName(photoFolder, name);
    if (!path) return choice;
    const std::uintmax_t bytes = std::filesystem::file_size(*path, error);
    if (!error && bytes > kBlankPictureBytes) choice.size = bytes;
    return choice;
}

PhotoAssignment AssignPhoto(core::PlayerRecord& p, const PhotoChoice& choice) {
    if (choice.size <= kBlankPictureBytes) return PhotoAssignment::NoPicture;
    const std::optional<std::string> name = PhotoFieldText(choice.name);
    if (!name) return PhotoAssignment::NameTooLong;
    p.PhotoName = *name;
    return PhotoAssignment::Assigned;
}

void SaveInjuryReset(core::PlayerRecord& p, int monthLine, int dayLine, const std::string& suspensionText) {
    // A suspension the league set (100 and more) stays whatever the box holds.
    const double typed = platform::LeadingNumber(suspensionText);
    if (p.SuspensionGames <= 99 && typed >= 0 && typed <= 99)
        p.SuspensionGames = static_cast<std::uint8_t>(platform::RoundHalfEven(typed));
    if (monthLine >= 1 && monthLine <= 12) {
        p.InjuryReturnMonth = static_cast<std::uint8_t>(monthLine);
        p.InjuryReturnDay = static_cast<std::uint8_t>(dayLine >= 0 && dayLine <= 30 ? dayLine + 1 : 0);
    } else {
        p.InjuryReturnMonth = 0;
        p.InjuryReturnDay = 0;
    }
}

std::optional<platform::FieldRefusal> CheckInjuryReset(const core::PlayerRecord& p,
                                                       const std::string& suspensionText) {
    platform::FieldCheck check;
    // A mistyped box must not wipe the suspension as 0; a number outside 0..99 is simply not
    // taken, and a month without a day returns on day 0. A suspension of 100 or more was set by
    // the league: the box leaves it alone.
    if (p.SuspensionGames <= 99)
        check.numberIn(kInjuryResetSuspensionField, "Current Suspension", suspensionText, -1e9, 1e9);
    return check.refusal();
}

}  // namespace team
