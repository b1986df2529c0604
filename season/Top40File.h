#pragma once
// The season's forty best single-game performances in ten categories, "HkTop40", with the game
// each came from and its stored-game file, for the top performances report and the opening
// screen's best-of panel.
//
// One 30000-byte record: a marker byte (22 once initialised), then for entry n = 12 × (rank - 1)
// + (category - 1) (ranks 1..40, categories 1..12) the value (Single at 1 + 4n), the player's
// short name (15 characters at 1921 + 15n), the game text (20 at 9121 + 20n, "AAA vs BBB 10/15")
// and the stored-game file name (20 at 18721 + 20n). Bytes past 28321 are kept as found.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "platform/Bytes.h"

namespace season {

// The file's one name: any spelling on disk ("hktop40") is the same file.
inline constexpr const char* kTop40FileName = "HkTop40";
inline constexpr std::uint8_t kTop40Marker = 22;

// Categories: 1 points, 2 goals, 3 assists, 4 penalty minutes, 5 saves, 6 great saves, 7 hits,
// 8 blocks, 9 takeaways, 10 giveaways; 11 and 12 are kept empty.
struct Top40Entry {
    float Value = 0;
    std::string Name{};
    std::string Game{};
    std::string BoxFile{};
};

struct Top40Table {
    static constexpr int kRanks = 40;
    static constexpr int kCategories = 12;
    static constexpr int kFilled = 10;
    static constexpr std::size_t kLength = 30000;
    static constexpr std::size_t kWritten = 28321;

    platform::Bytes raw;
    std::uint8_t Marker = 0;
    std::array<std::array<Top40Entry, kCategories + 1>, kRanks + 1> entries{};  // [rank][category]

    Top40Entry& at(int rank, int category);
    const Top40Entry& at(int rank, int category) const;
};

Top40Table UnpackTop40(const platform::Bytes& record);
platform::Bytes PackTop40(const Top40Table& table);  // the first kWritten bytes

// Record 1 of the file in the league folder (any letter case); a missing file is created empty
// and reads as not initialised.
Top40Table ReadTop40File(const std::filesystem::path& leagueFolder);
// Reads record 1 for showing only: a missing file gives an empty table and is not created.
Top40Table ReadTop40FileIfPresent(const std::filesystem::path& leagueFolder);
// Saves the table as record 1, atomically, under the spelling found on disk (or "HkTop40").
void WriteTop40File(const std::filesystem::path& leagueFolder, const Top40Table& table);

// The game text of a performance: "AAA vs BBB", the month right-aligned in two and "/day".
std::string Top40GameText(const std::string& teamAbbreviation, const std::string& opponentAbbreviation,
                          int calendarMonth, int day);

// Offers every player of both sides' teams in each category (in memory); a value equal to or
// above the fortieth enters above every equal older one.
void MergeTop40(Top40Table& table, const core::League& league, const core::GameSides& sides,
                int calendarMonth, int day, const std::string& boxFileName);

// Reads the file, merges the game and saves it.
void UpdateTop40File(const core::League& league, const core::GameSides& sides, int calendarMonth, int day,
                     const std::string& boxFileName);

}  // namespace season
