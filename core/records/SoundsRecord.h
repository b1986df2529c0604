#pragma once
// The program sounds record: record 1 of "HkSounds" in the data tree's sounds folder. One
// 30000-byte slot of which a save stores the first 12403 bytes: the sound file names of the
// game's sound effects, ten slots per effect, and two markers that say whether the default
// names were given.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Bytes.h"

namespace core {

class Dice;

struct ProgramSoundsRecord {
    static constexpr std::size_t kLength = 30000;
    static constexpr std::size_t kWritten = 12403;

    static constexpr int kEffects = 31;  // effects 0..30
    static constexpr int kSlots = 10;    // slots 0..9
    static constexpr std::size_t kNameWidth = 40;
    static constexpr std::uint8_t kSoundNamesDone = 44;
    static constexpr std::uint8_t kArenaSoundsDone = 191;

    platform::Bytes raw;

    std::uint8_t SoundNamesMarker = 0;
    // Element (effect, slot) at [effect + 31 * slot]: use soundFileName().
    std::array<std::string, kEffects * kSlots> SoundFileNames;
    std::uint8_t ArenaSoundsMarker = 0;

    std::string& soundFileName(int effect, int slot) {
        return SoundFileNames[static_cast<std::size_t>(effect + kEffects * slot)];
    }
    const std::string& soundFileName(int effect, int slot) const {
        return SoundFileNames[static_cast<std::size_t>(effect + kEffects * slot)];
    }

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.SoundNamesMarker);
        io.texts(1, kNameWidth, r.SoundFileNames);
        io.field(12402, r.ArenaSoundsMarker);
    }
};

// An empty slot: the fill routines store a long run of dashes, which the field cuts to 40.
inline const std::string kEmptySoundSlot(ProgramSoundsRecord::kNameWidth, '-');

// Every slot of all 31 effects becomes dashes, then effects 0..19 get their default file names
// in all ten slots (numbered files cycle over the slots). Nothing else changes.
void SetDefaultSoundNames(ProgramSoundsRecord& sounds);

// The arena effects 20..27 get their default names in all ten slots; the crowd reactions
// 25..27 draw their file numbers from `dice`, slot by slot. No other effect changes.
void SetDefaultArenaSoundNames(ProgramSoundsRecord& sounds, Dice& dice);

}  // namespace core
