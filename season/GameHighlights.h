#pragma once
// The game's highlight lines (a player injured or ejected, a notable game) appended to the
// league's "HkHighlights.txt", and the injury history lines of "HkInjuryHistory".
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/PostGameInjuries.h"

namespace season {

struct FinishedGame;

inline constexpr const char* kHighlightsFileName = "HkHighlights.txt";
inline constexpr const char* kInjuryHistoryFileName = "HkInjuryHistory";

// Appends one highlight (record text) to "HkHighlights.txt" as a quoted line in UTF-8; a double
// quote inside the text would end the field early, so it is left out. Older files hold their
// earlier lines in Windows-1252: readers take each line as it was written. Throws
// platform::FileError naming the file.
void AddGameHighlight(const std::filesystem::path& leagueFolder, const std::string& line);

// What the autoplay window's highlights grid shows for a line: while scores are hidden, 99
// asterisks, so no result shows; the file always gets the real line.
std::string HighlightShownText(const std::string& line, bool scoresHidden);

// The position text of the injury history: " LW", " C", " RW" (or " F" for all three), " D", " G".
std::string InjuryPositionText(const core::PlayerRecord& player);

// Writes the game's highlights and injury history lines for every player of a side's team who
// was on the ice, side 1 first. Returns the highlight lines in the order written.
std::vector<std::string> PostGameHighlights(const core::League& league, const core::GameSides& sides,
                                            const FinishedGame& game, const InjuryWords& words);

}  // namespace season
