#pragma once
// What the custom sounds form works with: the effects it lists, the sound files of the sounds
// folder, and storing a chosen file in a slot of the sound-effect table.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/SoundsRecord.h"

namespace settings {

// The effects the form lists, 0..27 in effect order.
inline constexpr int kListedEffects = 28;
extern const std::array<const char*, kListedEffects> kSoundEffectListTexts;

// The line of dashes that stands for an empty slot in the form's lists.
inline const std::string kDashLine(99, '-');

// The files of the folder whose names hold ".mp3" or ".wav" (any case), sorted by name; none
// for a folder that is missing.
std::vector<std::string> SoundFolderFiles(const std::filesystem::path& folder);

// Stores a choice of a slot list: the trimmed text, cut to the table's 40 characters (so the
// dash line becomes the 40 dashes of an empty slot).
void StoreSlotChoice(core::ProgramSoundsRecord& table, int effect, int slot, const std::string& text);

}  // namespace settings
