#pragma once
// Lines from the season's " Lines.csv": each rostered player's even-strength, power-play and
// penalty-kill slot texts; team by team every depth chart is ranked anew with the texts' bonuses
// and every line and unit rebuilt from the new charts. Rows find their players by team and exact
// name; every row is placed and every text checked before any team is saved.
#include "tools/dev/TeamTools.h"

namespace tools {

// The roster-matched rows of a file: team ("Mtl" written so becomes "Mon", others go through the
// club-name table), name as written, and the fields after them.
struct RosterRow {
    std::string Team;
    std::string Name;
    std::vector<std::string> Fields;  // the row's fields from the third on
};
// Reads `headerFields` fields, then rows of `rowFields` fields until the end of the file.
std::vector<RosterRow> ReadRosterRows(CsvFields& file, int headerFields, int rowFields,
                                      const ClubNameTable& clubNames);

// Whether a power-play or penalty-kill slot text is one the depth ranking knows: "<unit>1",
// "<unit>2", "<unit>", "(<unit>)", "---" or empty, any letter case.
bool KnownSpecialSlotText(const std::string& text, const std::string& unit);

ToolOutcome ImportLines(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
