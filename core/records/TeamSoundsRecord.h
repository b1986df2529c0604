#pragma once
// One team's arena sounds: record n of "HKTeamSounds" belongs to team n. Each record has a
// 30000-byte slot of which only the first 15501 bytes are used and saved; the rest of the
// slot is kept as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bytes.h"

namespace core {

// A team's table of sound file names: N strings, built only once one of them is written to
// (through a non-const access). A league holds a record for each of its 289 team slots and
// most are never set up; as plain arrays they were 2.9 MB built and freed with every league.
// An unbuilt table reads as N empty strings and compares equal to a built one that holds only
// empty strings.
template <std::size_t N>
class SoundNames {
public:
    using Texts = std::array<std::string, N>;
    using value_type = std::string;
    using iterator = typename Texts::iterator;
    using const_iterator = typename Texts::const_iterator;

    SoundNames() = default;
    SoundNames(const SoundNames& other)
        : texts_(other.texts_ ? std::make_unique<Texts>(*other.texts_) : nullptr) {}
    SoundNames(SoundNames&&) noexcept = default;
    SoundNames& operator=(const SoundNames& other) {
        if (this == &other) return *this;
        if (!other.texts_)
            texts_.reset();
        else if (texts_)
            *texts_ = *other.texts_;
        else
            texts_ = std::make_unique<Texts>(*other.texts_);
        return *this;
    }
    SoundNames& operator=(SoundNames&&) noexcept = default;
    ~SoundNames() = default;

    static constexpr std::size_t size() { return N; }
    std::string& operator[](std::size_t i) { return built()[i]; }
    const std::string& operator[](std::size_t i) const { return shown()[i]; }
    std::string& at(std::size_t i) { return built().at(i); }
    const std::string& at(std::size_t i) const { return shown().at(i); }
    std::string& back() { return built().back(); }
    const std::string& back() const { return shown().back(); }
    void fill(const std::string& text) { built().fill(text); }
    iterator begin() { return built().begin(); }
    iterator end() { return built().end(); }
    const_iterator begin() const { return shown().begin(); }
    const_iterator end() const { return shown().end(); }

    bool operator==(const SoundNames& other) const { return shown() == other.shown(); }

private:
    Texts& built() {
        if (!texts_) texts_ = std::make_unique<Texts>();
        return *texts_;
    }
    const Texts& shown() const { return texts_ ? *texts_ : blank(); }
    static const Texts& blank() {
        static const Texts none{};
        return none;
    }

    std::unique_ptr<Texts> texts_;
};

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
    SoundNames<kEffects * kSlots> Sounds;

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
