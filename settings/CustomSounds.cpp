/*
 * Supplies the effect captions and the sorted sound file names that the custom sounds form shows,
 * and writes a chosen name into one slot of the sound-effect table. The listing reads the folder
 * afresh on each call, and storing changes nothing but the table it is given. No state is kept
 * between calls.
 */
#include "settings/CustomSounds.h"

#include <algorithm>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace settings {

const std::array<const char*, kListedEffects> kSoundEffectListTexts = {
    "Crowd - Cheer",
    "Crowd - Short Cheer",
    "Crowd - Loud Cheer",
    "Crowd - Ohh",
    "Crowd - Applause",
    "Crowd - Boo",
    "Referee Whistle",
    "Pass",
    "Puck Hits Boards",
    "Slap Shot",
    "Hit",
    "Hit Into Boards",
    "Puck Hits Post",
    "Wrist Shot",
    "Glove Save",
    "Buzzer",
    "Fight",
    "Punch",
    "Anthem - USA",
    "Anthem - Canada",
    "Timeout/Stoppage 1 of 5",
    "Timeout/Stoppage 2 of 5",
    "Timeout/Stoppage 3 of 5",
    "Timeout/Stoppage 4 of 5",
    "Timeout/Stoppage 5 of 5",
    "Hit - Cheer",
    "Hit - Ohh/Boo",
    "Crowd Fight Reaction",
};

std::vector<std::string> SoundFolderFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // A failed type check skips just this entry, because the increment sets the error code
        // anew before the loop tests it. A failed increment ends the listing with the names found
        // so far.
        if (!it->is_regular_file(error)) continue;
        const std::string name = it->path().filename().string();
        const std::string lower = platform::asciiLower(name);
        if (lower.find(".mp3") != std::string::npos || lower.find(".wav") != std::string::npos)
            files.push_back(name);
    }
    // Names that differ only in case compare equal, so their order among themselves is not fixed.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return platform::asciiLower(a) < platform::asciiLower(b);
    });
    return files;
}

void StoreSlotChoice(core::ProgramSoundsRecord& table, int effect, int slot, const std::string& text) {
    // Slot names are the sound files' own (UTF-8) names, so the cut falls between characters.
    std::string value = platform::TrimSpaces(text);
    value.resize(platform::Utf8CutPoint(value, core::ProgramSoundsRecord::kNameWidth));
    table.soundFileName(effect, slot) = value;
}

}  // namespace settings
