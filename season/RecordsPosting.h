#pragma once
// Single-game and season records after a league game: each player who played is compared with
// the records book, section by section, and a better value takes its place in the list of five.
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/league/League.h"
#include "core/records/RecordsBook.h"
#include "core/teamload/GameSides.h"

namespace season {

// The game's date as the entries store it.
struct RecordsDate {
    int CalendarMonth = 1;
    int Day = 1;
    int Year = 0;
};

// The player figure a records category keeps, found once from the category's name (any case);
// None for a category the check does not fill.
enum class RecordFigure : std::uint8_t {
    None,
    Goals,
    Assists,
    Shots,
    Points,
    PenaltyMinutes,
    PlusMinus,
    FaceoffsWon,
    FaceoffsLost,
    Hits,
    Blocks,
    Takeaways,
    MissedNet,
    Shifts,
    Giveaways,
    PowerPlayGoals,
    PowerPlayAssists,
    ShorthandGoals,
    ShorthandAssists,
    Fights,
    TotalPenalties,
    MinorPenalties,
    MajorPenalties,
    Saves,
    GoalsAllowed,
};
RecordFigure RecordFigureOf(std::string_view categoryName);

// The value a player's block of one statistics kind (2 season, 3 game) gives a figure; 0 for None.
int RecordFigureValue(RecordFigure figure, const core::PlayerRecord& player, int kind);

// Enters a season value (kind 2): a player already listed (name and team) has his value raised
// in place, anyone else takes entry 5; the list is then sorted.
void InsertSeasonRecordEntry(core::RecordsBookRecord& list, int value, const std::string& shortName,
                             const std::string& team, const std::string& opponent, int year);
// Enters a single-game value (kind 3) at entry 5 and lets it rise past smaller values only.
void InsertGameRecordEntry(core::RecordsBookRecord& list, int value, const std::string& shortName,
                           const std::string& team, const std::string& opponent, const RecordsDate& date);

// The lists a check entered a value in, by their record number in the book's file.
using EnteredLists = std::bitset<2 * core::RecordsBook::kCategories + 2>;

// Compares every player of both sides who played for his side's team with the book (in memory).
EnteredLists CheckPlayerGameRecords(core::RecordsBook& book, const core::League& league,
                                    const core::GameSides& sides,
                                    const core::PerSlot<std::int32_t>& timeOnIce, const RecordsDate& date);

// Loads the book of `recordsFolder`, checks the game's players and saves it.
void PostGameRecords(const std::filesystem::path& recordsFolder, const core::League& league,
                     const core::GameSides& sides, const core::PerSlot<std::int32_t>& timeOnIce,
                     const RecordsDate& date);

}  // namespace season
