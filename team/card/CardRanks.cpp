/*
 * Builds a one-line caption of a player's league standings by sorting a private copy of the
 * ranking table once per category and walking down to his row. For most categories the row
 * position is the rank; for the goalie average only goalies with enough games are counted. A
 * category is added only if the player's own record also has a nonzero count for it.
 */
#include "team/card/CardRanks.h"

#include <algorithm>

#include "core/league/LeaderGrids.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

// A goalie's games must reach this share of his team's games to be ranked by his average.
constexpr double kGoalieGamesShare = 0.6;
// Categories other than the average are looked for among the top rows only, so every rank
// has an ordinal word.
constexpr int kRankedRows = 100;

enum class Category { Points, Goals, Assists, Pim, Gaa, Fights };

struct RankedCategory {
    Category category;
    const char* name;
    int column;
};

// The order here is the order in the caption; each column serves both as the sort key and as the
// value read back.
constexpr RankedCategory kCategories[] = {{Category::Points, "Points", core::kPlayerGridPointsKey},
                                          {Category::Goals, "Goals", core::kPlayerGridGoalsKey},
                                          {Category::Assists, "Assists", core::kPlayerGridAssistsKey},
                                          {Category::Pim, "PIM", core::kPlayerGridPimKey},
                                          {Category::Gaa, "GAA", core::kPlayerGridGaa},
                                          {Category::Fights, "Fights", core::kPlayerGridFights}};

// The player's own count of the category in the kind the table ranks.
long long ownCount(const core::PlayerRecord& p, Category c, int kind) {
    const core::StatBlockRecord& b = p.stats(kind == 2 ? 2 : 1);
    switch (c) {
        case Category::Points:
            return b.Goals + b.Assists;
        case Category::Goals:
            return b.Goals;
        case Category::Assists:
            return b.Assists;
        case Category::Pim:
            return b.PenaltyMinutes;
        case Category::Gaa:
            // An average has no count to test, so the goalie flag stands in and keeps skaters out
            // of this category.
            return p.PlaysGoal;
        case Category::Fights:
            return kind == 2 ? p.ReplayFights : p.RealFights;
    }
    return 0;
}

// The second word table takes over where the first ends; entry 0 of either is never used.
std::string ordinal(const core::WordTables& words, int rank) {
    if (rank >= 1 && rank < static_cast<int>(words.OrdinalWords.size()))
        return words.OrdinalWords[static_cast<std::size_t>(rank)];
    if (rank >= 1 && rank < static_cast<int>(words.OrdinalWords200.size()))
        return words.OrdinalWords200[static_cast<std::size_t>(rank)];
    return std::to_string(rank);  // an average ranked past the word tables
}

}  // namespace

std::string CardLeagueRankLine(const core::PlayerRecord& p, const CardRankSource& src,
                               const core::WordTables& words) {
    if (src.PlayerGrid == nullptr || src.Players == nullptr) return {};
    platform::Grid grid = *src.PlayerGrid;
    const int last = grid.rows() - 1;
    const std::string comboName = platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName);
    const auto number = [&](int r, int col) { return platform::LeadingNumber(grid.text(r, col)); };

    std::string line;
    for (const RankedCategory& cat : kCategories) {
        const bool gaa = cat.category == Category::Gaa;
        grid.sortRows(1, last, cat.column, platform::SortMode::GenericDescending);
        const int rows = gaa ? last : std::min(last, kRankedRows);
        int rank = 0;
        for (int r = 1; r <= rows; ++r) {
            const double games = number(r, core::kPlayerGridGames);
            const bool enoughGames = games >= kGoalieGamesShare * number(r, core::kPlayerGridTeamGames);
            const int id = static_cast<int>(number(r, core::kPlayerGridId));
            if (gaa) {
                // The id is checked before it indexes the player table, whose numbers run from 1
                // up to and including Count().
                const bool goalie = id >= 1 && static_cast<std::size_t>(id) <= src.Players->Count() &&
                                    src.Players->Players[static_cast<std::size_t>(id)].PlaysGoal == 1;
                // Goalies at 40, 20 and 50 of 60 team games, in that order, need 36 to count, so
                // the third is ranked 2. The test for one game matters when the team has played
                // none and the share is 0.
                if (goalie && games >= 1 && enoughGames) ++rank;
            } else {
                rank = r;
            }
            const double value = number(r, cat.column);
            // Skips rows that cannot give a rank, without ending the search.
            if (gaa ? !enoughGames : value < 1) continue;
            // A combined-totals row is matched by its "Last,First" name, as an alternative to the
            // player number.
            const bool isPlayer =
                id == p.PlayerNumber ||
                (static_cast<int>(number(r, core::kPlayerGridTeam)) == core::kCombinedTotalsCode &&
                 grid.text(r, core::kPlayerGridName) == comboName);
            if (!isPlayer) continue;
            if ((gaa ? enoughGames : value != 0) && ownCount(p, cat.category, src.NewsStatsKind) != 0)
                line += std::string(cat.name) + " " + ordinal(words, rank) + "     ";
            // The first matching row settles the category, even when nothing was added.
            break;
        }
    }
    // Trimming drops the five blanks left after the last entry, and turns a line with no entries
    // into an empty result without padding.
    const std::string trimmed = platform::TrimSpaces(line);
    return trimmed.empty() ? std::string{} : "   " + trimmed + "   ";
}

}  // namespace team
