#pragma once
// The card's text reports: the player report of the statistics tab and the injury history.
#include <string>
#include <vector>

#include "team/card/CardGrids.h"

namespace team {

// The heading line (year, banner and positions as shown, joined by five blanks), the seven
// statistics grids cell by cell (right-aligned, a column as wide as its widest cell) and the
// twenty ratings in two columns.
std::vector<std::string> PlayerReportLines(const std::string& yearLabel, const std::string& playerLabel,
                                           const std::string& positionLabel, const CardGrids& g);

// The injury history of one player of one team from the lines of "HkInjuryHistory" (six
// comma-separated fields: date, team, positions, name, return date, injury).
std::vector<std::string> InjuryHistoryLines(const std::string& leagueName,
                                            const std::vector<std::string>& fileLines,
                                            const std::string& firstName, const std::string& lastName,
                                            const std::string& teamAbbreviation);
// The comma-separated fields of "HkInjuryHistory", all lines in one run (a field ends at a comma
// or at the end of its line); every six fields make one entry.
std::vector<std::string> InjuryHistoryFields(const std::vector<std::string>& fileLines);
// Whether the file holds an entry of the player with the team (the card shows its button then).
bool HasInjuryHistory(const std::vector<std::string>& fileLines, const std::string& firstName,
                      const std::string& lastName, const std::string& teamAbbreviation);

}  // namespace team
