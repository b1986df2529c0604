#pragma once
// The draft room's two league files: "DraftLog" (record 1 the draft settings, record 2 the
// manual draft log) and "DraftRegister" (the draft register). Both have 32000-byte records.
// Entries the draft room gives no meaning stay in `raw` and are written back unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Bytes.h"

namespace core {

inline constexpr const char* kDraftLogFileName = "DraftLog";
inline constexpr const char* kDraftRegisterFileName = "DraftRegister";
inline constexpr std::size_t kDraftRecordLength = 32000;

// Record 1 of "DraftLog": the draft settings, every field a byte.
struct DraftLogHeaderRecord {
    static constexpr std::size_t kLength = kDraftRecordLength;
    static constexpr std::size_t kWritten = 1451;

    platform::Bytes raw;
    std::uint8_t DraftMode = 0;   // the chosen draft option
    std::uint8_t RoundCount = 0;  // a draft counter: rounds of the draft
    std::uint8_t DraftStyle = 0;
    std::uint8_t PauseChoice = 0;         // the pause option; the draft room turns a stray value into 3
    std::uint8_t AgentDisplayChoice = 0;  // the display list choice
    // [team 1..288] at byte 10 + team; element 0 (byte 10) carries nothing.
    std::array<std::uint8_t, 289> DraftGMType{};
    // Team t of table k (1..4) at byte 298 + 288 * (k - 1) + t; see Preference().
    std::array<std::uint8_t, 4 * 288> DraftPreference{};

    std::uint8_t& Preference(int kind, int team) { return DraftPreference.at(preferenceIndex(kind, team)); }
    std::uint8_t Preference(int kind, int team) const {
        return DraftPreference.at(preferenceIndex(kind, team));
    }

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(5, r.DraftMode);
        io.field(6, r.RoundCount);
        io.field(7, r.DraftStyle);
        io.field(8, r.PauseChoice);
        io.field(9, r.AgentDisplayChoice);
        io.array(10, r.DraftGMType);
        io.array(299, r.DraftPreference);
    }

private:
    static std::size_t preferenceIndex(int kind, int team) {
        if (kind < 1 || kind > 4 || team < 1 || team > 288)
            throw std::out_of_range("draft settings: no preference " + std::to_string(kind) + " of team " +
                                    std::to_string(team));
        return static_cast<std::size_t>(288 * (kind - 1) + (team - 1));
    }
};

// Record 2 of "DraftLog": entry i (1..8000) of each list is element i - 1.
struct DraftLogPicksRecord {
    static constexpr std::size_t kLength = kDraftRecordLength;
    static constexpr std::size_t kWritten = kDraftRecordLength;

    platform::Bytes raw;
    std::array<std::int16_t, 8000> ManualPickTeam{};    // list 1, from byte 0; 0 = free entry
    std::array<std::int16_t, 8000> ManualPickPlayer{};  // list 2, from byte 16000

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.array(0, r.ManualPickTeam);
        io.array(16000, r.ManualPickPlayer);
    }
};

// Record 1 of "DraftRegister".
struct DraftRegisterRecord {
    static constexpr std::size_t kLength = kDraftRecordLength;
    static constexpr std::size_t kWritten = 29085;

    platform::Bytes raw;
    // Byte (column 1..35, row 1..255) at 35 * (row - 1) + (column - 1); see RegisterByte().
    std::array<std::uint8_t, 35 * 255> RegisterBytes{};
    // Integer (column 1..35, team 1..288) at 8925 + 2 * (column - 1) + 70 * (team - 1).
    std::array<std::int16_t, 35 * 288> RegisterTeamTable{};

    std::uint8_t& RegisterByte(int column, int row) { return RegisterBytes[cellIndex(column, row, 255)]; }
    std::uint8_t RegisterByte(int column, int row) const {
        return RegisterBytes[cellIndex(column, row, 255)];
    }
    std::int16_t& RegisterTeamEntry(int column, int team) {
        return RegisterTeamTable[cellIndex(column, team, 288)];
    }
    std::int16_t RegisterTeamEntry(int column, int team) const {
        return RegisterTeamTable[cellIndex(column, team, 288)];
    }

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.array(0, r.RegisterBytes);
        io.array(8925, r.RegisterTeamTable);
    }

private:
    static std::size_t cellIndex(int column, int row, int rows) {
        if (column < 1 || column > 35 || row < 1 || row > rows)
            throw std::out_of_range("draft register: no cell " + std::to_string(column) + "," +
                                    std::to_string(row));
        return static_cast<std::size_t>(35 * (row - 1) + (column - 1));
    }
};

// The draft state of the league files (the globals of the same names).
struct DraftFiles {
    DraftLogHeaderRecord DraftLogHeader;
    DraftLogPicksRecord DraftLogPicks;
    DraftRegisterRecord DraftRegister;
};

// Reads both files of the league folder; missing files are created empty and read as zeros.
// Throws platform::FileError naming a file that cannot be read.
DraftFiles LoadDraftFiles(const std::filesystem::path& leagueFolder);

// Writes both files; bytes of each record slot beyond what is written are kept. Both files
// are read before either is written, so an unreadable file stops the save before any change.
void SaveDraftFiles(const std::filesystem::path& leagueFolder, const DraftFiles& draft);

}  // namespace core
