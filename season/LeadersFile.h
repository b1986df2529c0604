#pragma once
// The season's leaders file "HkLeaders": top-ten lists of eight categories, kept up to date
// game by game from the players' replayed-season statistics, so that the autoplay board and the
// quick league report show leaders without reading every player.
//
// One 30000-byte record: a marker byte (99 once initialised), then for entry n = 31 × rank +
// category (ranks 0..10, categories 0..30; rank 0 and category 0 unused) the name (25
// characters at 1 + 25n), the team abbreviation (3 at 8526 + 3n), the value (Integer at
// 9549 + 2n) and the player number (Integer at 10231 + 2n). Bytes past 10913 are kept as found.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "platform/Bytes.h"

namespace season {

inline constexpr const char* kLeadersFileName = "HkLeaders";
inline constexpr std::uint8_t kLeadersMarker = 99;
inline constexpr std::int16_t kNotQualified = -99;  // plus-minus and save percentage

// Categories: 1 points, 2 goals, 3 assists, 4 plus-minus, 5 save percentage × 10000,
// 6 shutouts, 7 penalty minutes, 8 fights.
struct LeaderEntry {
    std::string Name{};  // first and last name
    std::string Abbreviation{};
    std::int16_t Value = 0;
    std::int16_t PlayerNumber = 0;
};

struct LeadersTable {
    static constexpr int kRanks = 10;
    static constexpr int kCategories = 30;
    static constexpr int kFilled = 8;  // categories the posting fills
    static constexpr std::size_t kLength = 30000;
    static constexpr std::size_t kWritten = 10913;

    platform::Bytes raw;  // the record as read, so unnamed bytes survive a rewrite
    std::uint8_t Marker = 0;
    std::array<std::array<LeaderEntry, kCategories + 1>, kRanks + 1> entries{};  // [rank][category]

    LeaderEntry& at(int rank, int category);
    const LeaderEntry& at(int rank, int category) const;
};

LeadersTable UnpackLeaders(const platform::Bytes& record);
platform::Bytes PackLeaders(const LeadersTable& table);  // the first kWritten bytes

// Record 1 of the file in the league folder (any letter case); a missing file is created
// empty, as a record file always was, and reads as not initialised.
LeadersTable ReadLeadersFile(const std::filesystem::path& leagueFolder);
// Saves the table as record 1, atomically. Throws platform::FileError naming the file.
void WriteLeadersFile(const std::filesystem::path& leagueFolder, const LeadersTable& table);

// Sorts ranks 1..10 of one category, highest value first, by the exchange the lists were
// always sorted with (so equal values keep the order that exchange leaves).
void SortLeaderList(LeadersTable& table, int category);

// Merges the players of both sides' teams into the lists (in memory): an entry is found by
// player number; a season total is written only when it beats the tenth; a player not on a list
// comes in at rank 10 only when his value beats the tenth (or rank 10 is still empty), and a
// player who does not qualify for plus-minus or save percentage never comes in, though one
// already listed is written with -99 and sinks.
void MergeLeaders(LeadersTable& table, const core::League& league, const core::GameSides& sides);

// Reads the file, merges the game's players and saves it; a playoff game leaves it alone.
void UpdateLeadersFile(const core::League& league, const core::GameSides& sides);

}  // namespace season
