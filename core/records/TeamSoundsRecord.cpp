/*
 * Range-checks access to a team's sound names and judges from an entry's last four characters
 * whether it names a sound file.
 */
#include "core/records/TeamSoundsRecord.h"

#include <stdexcept>

namespace core {

namespace {

void checkEntry(int effect, int slot) {
    // Effect 31 of slot 0 would give index 31, which is effect 0 of slot 1, so both numbers are
    // checked separately.
    if (effect < 0 || effect >= TeamSoundsRecord::kEffects || slot < 0 || slot >= TeamSoundsRecord::kSlots)
        throw std::out_of_range("team sound entry (effect " + std::to_string(effect) + ", slot " +
                                std::to_string(slot) + ") does not exist");
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string& TeamSoundsRecord::sound(int effect, int slot) {
    checkEntry(effect, slot);
    // Builds the whole name table if need be, even for a mere read.
    return Sounds[soundIndex(effect, slot)];
}

const std::string& TeamSoundsRecord::sound(int effect, int slot) const {
    checkEntry(effect, slot);
    return Sounds[soundIndex(effect, slot)];
}

bool TeamSoundsRecord::namesSoundFile(const std::string& entry) {
    std::size_t end = entry.size();
    while (end > 0 && (entry[end - 1] == ' ' || entry[end - 1] == '\0')) --end;
    // For a blank entry end is 0, and the unsigned end - 4 would wrap.
    if (end < 4) return false;
    std::string ext;
    for (std::size_t i = end - 4; i < end; ++i) ext += upper(entry[i]);
    return ext == ".MP3" || ext == ".WAV";
}

}  // namespace core
