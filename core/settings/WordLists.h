#pragma once
// Fixed word tables that reports, screens and the game use everywhere: statistic category
// names and column abbreviations, ordinal words, injury names, and the position, unit, spot,
// rating and crowd-track names. They are filled in code (no file is read) each time the
// setup is loaded.
#include <array>
#include <cstdint>
#include <string>

namespace core {

struct WordTables {
    static constexpr int kStatCategoryCount = 358;  // codes 1..358

    std::array<std::string, 101> OrdinalWords;                                  // [1..100]
    std::array<std::string, 201> OrdinalWords200;                               // [1..200]
    std::array<std::string, kStatCategoryCount + 1> StatCategoryNames;          // [code]
    std::array<std::string, kStatCategoryCount + 1> StatCategoryAbbreviations;  // [code]
    std::array<std::string, 102> InjuryNames;                                   // [injury kind 0..101]

    std::array<std::string, 6> SpotNames;       // [1..5], zone spot codes
    std::array<std::string, 10> RatingWords;    // [1..9]
    std::array<std::string, 46> PositionCodes;  // [1..6, 12, 13, 21, 33, 45]
    std::array<std::string, 6> PositionNames;   // [1..5]
    std::array<std::string, 24> UnitNames;      // [unit 1..23]
    // [unit 1..30][position 1..5]: 1 when the unit uses that position (1 LW, 2 C, 3 RW, 4 LD, 5 RD).
    std::array<std::array<std::int16_t, 6>, 31> UnitPositionSlots{};
    std::array<std::string, 4> CrowdTrackNames;  // [0..3]
};

// OrdinalWords, StatCategoryNames, StatCategoryAbbreviations and OrdinalWords200.
void LoadStatCategoryLabels(WordTables& words);
// InjuryNames.
void LoadInjuryNames(WordTables& words);
// UnitPositionSlots.
void FillUnitPositionSlots(WordTables& words);
// SpotNames, RatingWords, PositionCodes and PositionNames.
void FillPlayerWordTables(WordTables& words);
// UnitNames and CrowdTrackNames.
void FillUnitAndCrowdNames(WordTables& words);

}  // namespace core
