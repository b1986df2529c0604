#include "season/AutoplayLeaders.h"

#include "platform/Numbers.h"

namespace season {

namespace {

constexpr int kSaveCategory = 5;  // stored in ten-thousandths
const char* const kTitles[kLeaderGrids] = {"Points", "Goals",    "Assists", " +/-",
                                           "Save%",  "Shutouts", "PIM",     "Fights"};

}  // namespace

std::array<LeaderGridRows, kLeaderGrids> BuildLeaderGrids(const LeadersTable& table, bool scoresHidden) {
    std::array<LeaderGridRows, kLeaderGrids> grids;
    const std::string hidden(19, '*');
    for (int category = 1; category <= kLeaderGrids; ++category) {
        LeaderGridRows& grid = grids[static_cast<std::size_t>(category - 1)];
        grid.title = kTitles[category - 1];
        for (int rank = 1; rank <= kLeaderGridRanks; ++rank) {
            const LeaderEntry& e = table.at(rank, category);
            if (e.Value < 1) continue;
            auto& row = grid.rows[static_cast<std::size_t>(rank - 1)];
            if (scoresHidden) {
                row = {hidden, hidden, hidden};
                continue;
            }
            row[0] = e.Name;
            row[1] = e.Abbreviation;
            row[2] = category == kSaveCategory ? platform::FormatNumber(e.Value / 10000.0, "#.000")
                                               : std::to_string(e.Value);
        }
    }
    return grids;
}

}  // namespace season
