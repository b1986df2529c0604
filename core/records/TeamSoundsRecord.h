#pragma once
// One team's arena sounds: record n of "HKTeamSounds" belongs to team n. Each record has a
// 30000-byte slot of which only the first 15501 bytes are used and saved; the rest of the
// slot is kept as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Bytes.h"

namespace core {

struct TeamSoundsRecord {
    static constexpr std::size_t kLength = 30000;
    static constexpr std::size_t kWritten = 15501;

    static constexpr std::uint8_t kSetUpMark = 155;
    static constexpr int kEffects = 31;  // 0..7 arena effects; 8..30 carried unchanged
    static constexpr int kSlots = 10;
    static constexpr std::size_t kNameWidth = 50;

    platform::Bytes raw;

    std::uint8_t SoundsMark = 0;  // kSetUpMark once the record was set up
    // Sound file names relative to the sound folder; effect e, slot s at soundIndex(e, s).
    std::array<std::string, kEffects * kSlots> Sounds;

    // All 31 effects of slot 0 come first, then those of slot 1, and so on.
    static constexpr std::size_t soundIndex(int effect, int slot) {
        return static_cast<std::size_t>(slot * kEffects + effect);
    }
    // Throws std::out_of_range for an effect outside 0..30 or a slot outside 0..9.
    std::string& sound(int effect, int slot);
    const std::string& sound(int effect, int slot) const;

    bool isSetUp() const { return SoundsMark == kSetUpMark; }

    bool operator==(const TeamSoundsRecord&) const = default;

    // True when an entry names a sound file: its trimmed name ends in ".MP3" or ".WAV" in
    // any letter case. Blank entries and the editor's line of dashes name none.
    static bool namesSoundFile(const std::string& entry);

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.SoundsMark);
        io.texts(1, kNameWidth, r.Sounds);
    }
};

}  // namespace core
