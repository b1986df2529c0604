/*
 * Fills the fixed word tables that turn stored numbers into text, such as statistic codes, injury
 * codes, ordinals and unit numbers. The statistic and injury names come from constant lists whose
 * codes serve directly as indexes into arrays of WordTables; the rest is built by loops or
 * assigned in place. Each function overwrites its own tables and reads none that another one
 * fills, so they can be called in any order, and again with the same result. Where a table is
 * cleared first, a code without an entry is left as empty text.
 */
#include "core/settings/WordLists.h"

#include <cstddef>

namespace core {

namespace {

// The code alone identifies a row. Names and abbreviations repeat, as GP-Real does under 310 and
// 330 and Rep under every replay column, so a lookup by text would be ambiguous. A new code must
// fit the arrays in WordTables, since the index is not checked when they are filled.
struct StatCategory {
    int code;
    const char* name;
    const char* abbreviation;  // nullptr: the column shows the name itself
};

// Codes 1..49 season totals (skaters 1..36, goalies 37..49), 50..60 per game, 70..78 per 60
// minutes, 79..94 home games, 101..115 ratings, 116..131 road games, 132..148 single-game
// highs, 265 and 300 salary, 310..337 real against replay, 350..358 team-based metrics.
constexpr StatCategory kStatCategories[] = {
    {1, "Games Played", "GP"},
    {2, "Goals", "G"},
    {3, "Assists", "Ast"},
    {4, "Points", "P"},
    {5, "Plus Minus", "+/-"},
    {6, "Penalty Minutes", "PIM"},
    {7, "Time On Ice", "TOI"},
    {8, "Time On Ice/GP", "T/GP"},
    {9, "Shots On Goal", "SOG"},
    {10, "Shooting Pct", "S%"},
    {11, "Power Play Goals", "PPG"},
    {12, "Short Hand Goals", "SHG"},
    {13, "Production", "PROD"},
    {14, "Shifts", "Shft"},
    {15, "Missed Shots", "MsS"},
    {16, "Giveaways", "GvA"},
    {17, "Hits", nullptr},
    {18, "Blocked Shots", "BkS"},
    {19, "Takeaways", "TkA"},
    {20, "Faceoffs Won", "FOW"},
    {21, "Faceoffs Lost", "FOL"},
    {22, "Faceoff %", "FO%"},
    {23, "Penalty Shot Attempts", "PenA"},
    {24, "Penalty Shot Goals", "PenG"},
    {25, "Time on Ice: Powerplay", "T/PP"},
    {26, "Powerplay Assists", "PPA"},
    {27, "Time on Ice: Penalty Kill", "T/PK"},
    {28, "Shorthanded Assists", "SHA"},
    {29, "Penalty Minutes/60", "P/60"},
    {30, "Minor Penalties", "Min"},
    {31, "Major Penalties", "Maj"},
    {32, "Misconducts", "Misc"},
    {33, "Game Misconducts", "GMsc"},
    {34, "Match Penalties", "Mtch"},
    {35, "Games Suspended", "Susp"},
    {36, "Fights", "Fight"},
    {37, "Wins", "W"},
    {38, "Losses", "L"},
    {39, "Ties", "T"},
    {40, "Overtime", "OT"},
    {41, "Shutouts", "SO"},
    {42, "Shots Against", "SA"},
    {43, "Saves", "Svs"},
    {44, "Save %", "Sv%"},
    {45, "Goals Allowed", "GA"},
    {46, "Goals Allowed Average", "GAA"},
    {47, "Penalty Shots Faced", "PenA"},
    {48, "Penalty Shot Saves", "PenS"},
    {49, "Penalty Shot Save %", "Pen%"},
    {50, "Goals per Game", "G"},
    {51, "Assists per Game", "A"},
    {52, "Points per Game", "P"},
    {53, "Penalty Minutes per Game", "PIM"},
    {54, "Time on Ice per Game", "TOI"},
    {55, "Shifts per Game", "Shft"},
    {56, "Shots on Goal per Game", "SOG"},
    {57, "Giveaways per Game", "GvA"},
    {58, "Blocked Shots per Game", "BkS"},
    {59, "Hits per Game", "Hits"},
    {60, "Takeaways per Game", "TkA"},
    {70, "Goals per 60", "G"},
    {71, "Assists per 60", "A"},
    {72, "Points per 60", "P"},
    {73, "Penalty Minutes per 60", "PIM"},
    {74, "Shots on Goal per 60", "SOG"},
    {75, "Giveaways per 60", "GvA"},
    {76, "Blocked Shots per 60", "BkS"},
    {77, "Hits per 60", "Hits"},
    {78, "Takeaways per 60", "TkA"},
    {79, "Games Played-Home", "GP"},
    {80, "Goals-Home", "G"},
    {81, "Assists-Home", "A"},
    {82, "Points-Home", "P"},
    {83, "Plus/Minus-Home", "+/-"},
    {84, "Penalty Minutes-Home", "PIM"},
    {85, "Time On Ice-Home", "TOI"},
    {86, "Shots on Goal-Home", "SOG"},
    {87, "Shooting %-Home", "S%"},
    {88, "Powerplay Goals-Home", "PPG"},
    {89, "Shorthanded Goals-Home", "SHG"},
    {90, "Giveaways-Home", "GvA"},
    {91, "Blocked Shots-Home", "BkS"},
    {92, "Hits-Home", "Hits"},
    {93, "Takeaways-Home", "TkA"},
    {94, "Production-Home", "PROD"},
    {101, "Offense", "Off"},
    {102, "Passing", "Pass"},
    {103, "Scoring Inside", "In"},
    {104, "Scoring Outside", "Out"},
    {105, "Penalty Shooting", "Pen"},
    {106, "Skating", "Skt"},
    {107, "Faceoff", "FO"},
    {108, "Defense", "Def"},
    {109, "Takeaway", "Tkw"},
    {110, "Block", "Bk"},
    {111, "Hitting", "Hit"},
    {112, "Penalty Kill", "PK"},
    {113, "Sportsmanship", "Spo"},
    {114, "Durability", "Dur"},
    {115, "Goalie", "Rate"},
    {116, "Games Played-Road", "GP"},
    {117, "Goals-Road", "G"},
    {118, "Assists-Road", "A"},
    {119, "Points-Road", "P"},
    {120, "Plus/Minus-Road", "+/-"},
    {121, "Penalty Minutes-Road", "PIM"},
    {122, "Time On Ice-Road", "TOI"},
    {123, "Shots on Goal-Road", "SOG"},
    {124, "Shooting %-Road", "S%"},
    {125, "Powerplay Goals-Road", "PPG"},
    {126, "Shorthanded Goals-Road", "SHG"},
    {127, "Giveaways-Road", "GvA"},
    {128, "Blocked Shots-Road", "BkS"},
    {129, "Hits-Road", "Hits"},
    {130, "Takeaways-Road", "TkA"},
    {131, "Production-Road", "PROD"},
    {132, "Time on Ice-High", "TOI"},
    {133, "Goals-High", "G"},
    {134, "Assists-High", "A"},
    {135, "Points-High", "P"},
    {136, "Penalty Minutes-High", "PIM"},
    {137, "Powerplay Goals-High", "PPG"},
    {138, "Shots on Goal-High", "SOG"},
    {139, "Hits-High", "Hits"},
    {140, "Blocked Shots-High", "BkS"},
    {141, "Takeaways-High", "TkA"},
    {142, "Giveaways-High", "GvA"},
    {143, "Missed Shots-High", "MsS"},
    {144, "Faceoffs Won-High", "FOW"},
    {145, "Faceoffs Lost-High", "FOL"},
    {147, "Saves-High", "Svs"},
    {148, "Goals Allowed-High", "GA"},
    {265, "Salary", nullptr},
    {300, "Hidden Salary", nullptr},
    {310, "GP-Real", "GP(Real)"},
    {311, "GP-Replay", "Rep"},
    {312, "Goals-Real", "Goals(Real)"},
    {313, "Goals-Replay", "Rep"},
    {314, "Ast-Real", "Ast(Real)"},
    {315, "Ast-Replay", "Rep"},
    {316, "Pts-Real", "Pts(Real)"},
    {317, "Pts-Replay", "Rep"},
    {318, "PIM-Real", "PIM(Real)"},
    {319, "PIM-Replay", "Rep"},
    {320, "TOI-Real", "TOI(Real)"},
    {321, "TOI-Replay", "Rep"},
    {330, "GP-Real", "GP(Real)"},
    {331, "GP-Replay", "Rep"},
    {332, "GA-Real", "GA(Real)"},
    {333, "GA-Replay", "Rep"},
    {334, "GAA-Real", "GAA(Real)"},
    {335, "GAA-Replay", "Rep"},
    {336, "Save%-Real", "Save%(Real)"},
    {337, "Save%-Replay", "Rep"},
    {350, "Goals For", "GF"},
    {351, "Goals Against", "GA"},
    {352, "Team Shooting%", "T-Shoot%"},
    {353, "Team Save%", "T-Save%"},
    {354, "PDO", nullptr},
    {355, "Corsi", nullptr},
    {356, "Corsi Rel", nullptr},
    {357, "Fenwick", nullptr},
    {358, "Fenwick Rel", nullptr},
};

// Several codes share a word, for instance knee under 2, 4, 80 and 82, so the code must be kept
// wherever the exact kind matters; the word cannot be turned back into it.
struct InjuryName {
    int code;
    const char* name;
};

// Codes 0..21, 51..59 and 80..101: the injury kinds the injury engine chooses.
constexpr InjuryName kInjuryNames[] = {
    {0, "shaken"},
    {1, "ankle"},
    {2, "knee"},
    {3, "hamstring"},
    {4, "knee"},
    {5, "wrist"},
    {6, "elbow"},
    {7, "stinger"},
    {8, "finger"},
    {9, "neck"},
    {10, "hand"},
    {11, "shoulder"},
    {12, "arm"},
    {13, "groin"},
    {14, "triceps"},
    {15, "thumb"},
    {16, "toe"},
    {17, "back"},
    {18, "foot"},
    {19, "leg"},
    {20, "undisclosed"},
    {21, "ribs"},
    {51, "intestinal"},
    {52, "eye"},
    {53, "stomach"},
    {54, "elbow"},
    {55, "jaw"},
    {56, "foot"},
    {57, "toe"},
    {58, "hip pointer"},
    {59, "calf"},
    {80, "knee"},
    {81, "ankle"},
    {82, "knee"},
    {83, "wrist"},
    {84, "elbow"},
    {85, "neck"},
    {86, "hand"},
    {87, "shoulder"},
    {88, "hip"},
    {89, "back"},
    {90, "achilles"},
    {91, "ACL"},
    {92, "concussion"},
    {93, "dislocated elbow"},
    {94, "fractured fibula"},
    {95, "torn pectoral"},
    {96, "broken foot"},
    {97, "broken ankle"},
    {98, "back"},
    {99, "collarbone"},
    {100, "torn patellar tendon"},
    {101, "bruised lung"},
};

// Goes by the last digit alone, so 11, 12 and 13 would come out as 11st, 12nd and 13rd. Callers
// have to deal with these, and with counterparts such as 111, before calling.
std::string suffixByLastDigit(int n) {
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

// Builds two separate ordinal tables: OrdinalWords reaches 100 and relies on a short list for the
// irregular endings, while OrdinalWords200 reaches 200 and tests for them. In both the number is
// the index, and index 0 is not written.
void LoadStatCategoryLabels(WordTables& words) {
    // 1..13 have their own entries; from 14 on the last digit decides (so 11th..13th only
    // come out right because they are listed).
    static constexpr const char* kFirstOrdinals[14] = {"",    "1st", "2nd", "3rd",  "4th",  "5th",  "6th",
                                                       "7th", "8th", "9th", "10th", "11th", "12th", "13th"};
    for (int n = 1; n <= 13; ++n) words.OrdinalWords[static_cast<std::size_t>(n)] = kFirstOrdinals[n];
    for (int n = 14; n <= 100; ++n)
        words.OrdinalWords[static_cast<std::size_t>(n)] = std::to_string(n) + suffixByLastDigit(n);

    // The codes have gaps, 61 to 69 and 146 among them. Clearing first keeps such entries empty
    // even when the tables held text before.
    for (auto& s : words.StatCategoryNames) s.clear();
    for (auto& s : words.StatCategoryAbbreviations) s.clear();
    for (const StatCategory& c : kStatCategories) {
        const auto code = static_cast<std::size_t>(c.code);
        words.StatCategoryNames[code] = c.name;
        // The test is needed because a string cannot be built from a null pointer. Hits, code 17,
        // has no short form, so its full name goes into both tables.
        words.StatCategoryAbbreviations[code] = c.abbreviation != nullptr ? c.abbreviation : c.name;
    }

    for (int n = 1; n <= 200; ++n) {
        const int lastTwo = n % 100;
        // The last two digits matter above 100: 111 leaves 11 and so gives 111th, while 121 leaves
        // 21 and gives 121st. Including 14 to 19 in the range changes nothing, as their last digit
        // gives th anyway.
        const std::string suffix = (lastTwo >= 11 && lastTwo <= 19) ? "th" : suffixByLastDigit(n);
        words.OrdinalWords200[static_cast<std::size_t>(n)] = std::to_string(n) + suffix;
    }
}

void LoadInjuryNames(WordTables& words) {
    for (auto& s : words.InjuryNames) s.clear();
    for (const InjuryName& i : kInjuryNames) words.InjuryNames[static_cast<std::size_t>(i.code)] = i.name;
}

// Marks with 1 the positions a unit fills and with 0 those it leaves out. Position numbers follow
// PositionCodes: 1 and 3 are the wings, 2 is the centre, 4 and 5 the defence. All five are set
// first, so the exceptions only need to clear. Slot 0 is not written.
void FillUnitPositionSlots(WordTables& words) {
    for (int unit = 1; unit <= 30; ++unit) {
        auto& slots = words.UnitPositionSlots[static_cast<std::size_t>(unit)];
        for (int position = 1; position <= 5; ++position) slots[static_cast<std::size_t>(position)] = 1;
        // Four-man penalty kills and power plays and the four-man even units play without a
        // centre; the three-man penalty kills without wings.
        if ((unit >= 11 && unit <= 14) || (unit >= 17 && unit <= 21)) slots[2] = 0;
        if (unit == 15 || unit == 16) slots[1] = slots[3] = 0;
    }
}

void FillPlayerWordTables(WordTables& words) {
    // Both scales count from 1, and the empty entry at 0 keeps the index equal to the value. In
    // RatingWords 1 is Very Poor, 5 is Average and 9 is Excellent.
    words.SpotNames = {"", "Behind", "Screen", "In", "Mid", "Out"};
    words.RatingWords = {"",        "Very Poor",     "Poor", "Fair",      "Below Average",
                         "Average", "Above Average", "Good", "Very Good", "Excellent"};
    for (auto& s : words.PositionCodes) s.clear();
    words.PositionCodes[1] = "LW";
    words.PositionCodes[2] = "C";
    words.PositionCodes[3] = "RW";
    words.PositionCodes[4] = "LD";
    words.PositionCodes[5] = "RD";
    words.PositionCodes[6] = "G";
    // Two-digit codes cover a combination of positions: 12 joins 1 and 2, and 45 joins 4 and 5.
    // Not all follow that pattern, as 33 is F, so a code has to be looked up here and not split
    // into digits.
    words.PositionCodes[12] = "LW-C";
    words.PositionCodes[13] = "LW-RW";
    words.PositionCodes[21] = "RW-C";
    words.PositionCodes[33] = "F";
    words.PositionCodes[45] = "D";
    // This table numbers positions differently from PositionCodes. Here 4 is Defense and 5 is
    // Goalie, while there 4 and 5 are the two defence sides and 6 is the goalie, so an index for
    // one must not be used for the other.
    words.PositionNames = {"", "Left Wing", "Center", "Right Wing", "Defense", "Goalie"};
}

// The order of the names fixes what a unit number means, and it has to agree with the ranges
// tested in FillUnitPositionSlots, where units 11 to 21 lose slots. The names end at 23, though
// that function fills slots up to unit 30.
void FillUnitAndCrowdNames(WordTables& words) {
    words.UnitNames[0].clear();
    for (int n = 1; n <= 6; ++n) words.UnitNames[static_cast<std::size_t>(n)] = "Line " + std::to_string(n);
    // One loop serves two blocks of four: n = 1 names units 7 and 11, and n = 4 names units 10 and
    // 14.
    for (int n = 1; n <= 4; ++n) {
        words.UnitNames[static_cast<std::size_t>(6 + n)] = "Power Play " + std::to_string(n);
        words.UnitNames[static_cast<std::size_t>(10 + n)] = "Penalty Kill " + std::to_string(n);
    }
    // The trailing blanks are part of the names: screens line the names up with them.
    words.UnitNames[15] = "3-Man PK 1    ";
    words.UnitNames[16] = "3-Man PK 2    ";
    words.UnitNames[17] = "4-Man PP 1    ";
    words.UnitNames[18] = "4-Man PP 2    ";
    words.UnitNames[19] = "4-Man PP 3    ";
    words.UnitNames[20] = "4-Man Even 1 ";
    words.UnitNames[21] = "4-Man Even 2 ";
    words.UnitNames[22] = "3-Man Even 1 ";
    words.UnitNames[23] = "3-Man Even 2 ";
    // The index counts from 0 but the name from 1, so index 3 holds PVN Crowd Quiet 4.
    for (int n = 0; n <= 3; ++n)
        words.CrowdTrackNames[static_cast<std::size_t>(n)] = "PVN Crowd Quiet " + std::to_string(n + 1);
}

}  // namespace core
