#pragma once
// The era averages form's logic: what its boxes show for a year, which typed values it keeps,
// and the import of the professional columns from "NHL ERA DATA.CSV".
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/EraTable.h"
#include "platform/FormFields.h"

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

// How a refusal names a box: "Pro Goals/Game/Team", "College Save%", "Fights/Game/Team".
std::string EraBoxLabel(EraBox box, int column);
// A box's number in the form's refusals.
constexpr int EraBoxField(EraBox box, int column) { return static_cast<int>(box) * 2 + column; }
// The numbers a box takes: games 0 to the 16-bit field's 32767, goals 1 to 10, assists 0.3 to
// 1.9, penalty minutes 1 to 50, power play 1 to 75, save percentage 1 to 99, fights 0 to 20.
struct EraBoxRange {
    double lo = 0;
    double hi = 0;
};
EraBoxRange EraBoxLimits(EraBox box);

// The first box of a year's typed texts that the table did not take: one that holds no number,
// or a number outside its range (an empty box reads 0), named with the range. A box still
// showing what `shown` showed for the year is the table's own value and is never refused.
// Nothing when the table may be saved: what a refused box holds was never stored, so it is
// named rather than dropped without a word.
std::optional<platform::FieldRefusal> CheckEraYear(const EraYearTexts& typed, const EraYearTexts& shown);

// Stores a box's typed text for `year` when it is a number (an empty box reads 0) in the box's
// range (penalty minutes are stored doubled, games rounded to a whole number); returns whether
// it was stored. A text out of range, or that is no number, leaves the table as it is.
bool StoreEraBox(core::EraTable& table, int year, EraBox box, int column, const std::string& text);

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
// The same from a file the user chose, of any name.
EraImportReport ImportEraFile(core::EraTable& table, const std::filesystem::path& file);

}  // namespace settings
