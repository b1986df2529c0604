#pragma once
// The era averages form's logic: what its boxes show for a year, which typed values it keeps,
// and the import of the professional columns from "NHL ERA DATA.CSV".
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/EraTable.h"

namespace settings {

// The boxes of one year; column 0 is professional, 1 college (fights have one box).
enum class EraBox { Games, Goals, Assists, Pim, PowerPlay, SavePct, Fights };

struct EraYearTexts {
    std::string YearLabel;     // " 2024-2025 Season "
    std::string FrameCaption;  // the label followed by " Average"
    std::array<std::string, 2> Games, Goals, Assists, Pim, PowerPlay, SavePct;
    std::string Fights;
};

// What the boxes show for `year`.
EraYearTexts DisplayYearTexts(const core::EraTable& table, int year);

// Stores a box's typed text for `year` when its leading number lies in the box's range
// (penalty minutes are stored doubled, games rounded to a whole number); returns whether
// it was stored. Out-of-range text leaves the table as it is.
bool StoreEraBox(core::EraTable& table, int year, EraBox box, int column, const std::string& text);

// Showing a year counts as typing the shown texts into the boxes that store on each change
// (every box but assists): the table takes the shown, rounded values.
void ApplyShownYear(core::EraTable& table, int year, const EraYearTexts& shown);

inline constexpr const char* kEraImportFileName = "NHL ERA DATA.CSV";

struct EraImportReport {
    bool fileFound = false;
    int rowsStored = 0;
    std::vector<std::string> messages;  // one per row left out, and the missing file
};

// Reads "NHL ERA DATA.CSV" from `folder` into a scratch copy of the table (the professional
// games, goals, assists, penalty minutes and power-play columns of 1900..2050 start at 0),
// then puts the copy in place. A missing file changes nothing; a row whose year lies outside
// 1900..2050, or that gives games with a team count of 0, is left out and reported.
EraImportReport ImportEraData(core::EraTable& table, const std::filesystem::path& folder);

}  // namespace settings
