#pragma once
// The leader board's lists: a main list per tab of the board and a secondary list per
// category, each one fixed-width line per listed player, best first, and the leaders report
// built from them. Plain data; the board window and the web site's leaders page draw it.
//
// Tie order is part of the result: every list sorts the whole player table with the board's
// exchange procedure (LeaderExchangeSortLiteral), whose order of equal keys no library sort
// gives. LeaderExchangeSort produces exactly that order in near-linear time, so the board
// scales with the league.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/league/PlayerTable.h"

namespace reports {

inline constexpr int kLeaderBoardTabs = 9;
inline constexpr std::array<const char*, kLeaderBoardTabs> kLeaderBoardTabCaptions = {
    "Scoring", "Goals", "Assists", "Misc Off", "Defense", "Penalties", "Time", "Goalies", "Misc"};
inline constexpr int kLeaderTeamCodes = 2000;  // team codes 0..1999 can be selected

// The exchange procedure: for i = 1..N, for j = 1..i, exchange order[i] and order[j] when
// key[order[j]] < key[order[i]]. `order` holds player numbers at 1..N (element 0 unused);
// `key` is indexed by player number. Quadratic: the reference for the fast form.
void LeaderExchangeSortLiteral(std::vector<std::int32_t>& order, const std::vector<double>& key);
// The same order, equal keys included, in O(N·√N) at worst and near-linear when keys repeat.
void LeaderExchangeSort(std::vector<std::int32_t>& order, const std::vector<double>& key);

// The board's working data, as the window keeps it while loaded.
struct LeaderBoardState {
    int LoopControl = 1;                      // statistics kind: 1 real, 2 replayed season
    int division = 0;                         // 0 all teams, k division k
    std::vector<std::uint8_t> SelectedTeams;  // [team code 0..1999]
    std::vector<std::int32_t> LeaderOrder;    // [1..N] player numbers
    std::vector<std::string> List1;           // main lines
    std::vector<std::string> List2;           // lines of the last secondary category
    std::vector<std::string> List3;           // the tab's secondary categories
    std::string Label3;                       // the tab's caption
    std::string Label4;                       // the main list's column heading
};

// Builds the main list of the tab with this caption, with the team selection of
// `state.division`, and fills the tab's secondary categories. An unknown caption leaves List1 as
// it was and the other lists empty.
void SortOptionMain(LeaderBoardState& state, const core::PlayerTable& table, const std::string& tabCaption);
// Fills List2 with the category's lines (case-insensitive name), continuing from the order the
// previous sort left; an unknown category leaves it empty. A kind of 3 becomes 2.
void SortOptionSec(LeaderBoardState& state, const core::PlayerTable& table, const std::string& category);

// Leaders per group and lines per category of the stored list entries ("Top 5" .. "All").
int PrimaryCountOf(int primaryEntry);
int SecondaryCountOf(int secondaryEntry);

// The leaders report: the title line "  League Leaders: <league>" and an empty line, then for
// each checked tab (box i = tab i) its group. Each group rebuilds the board for its tab.
std::vector<std::string> ViewCommandRoutine(LeaderBoardState& state, const core::PlayerTable& table,
                                            const std::string& leagueName,
                                            const std::array<bool, kLeaderBoardTabs>& checked,
                                            int primaryEntry, int secondaryEntry);
// One tab group of the report, on lists SortOptionMain just built.
std::vector<std::string> PrintLeagueLeaders(LeaderBoardState& state, const core::PlayerTable& table,
                                            int primaryCount, int secondaryCount);

}  // namespace reports
