/*
 * Builds a small in-memory league and draft state, asks for one team's picks as text lines and
 * compares the whole list. Picks held by the asked team come out sorted by round, whatever order
 * they were set in, and its manual picks follow under FA. The title line is there even when the
 * team holds nothing.
 */
#include <gtest/gtest.h>

#include "team/draft/DraftPicksReport.h"
#include "tests/team/draft/DraftLeague.h"

namespace {

using namespace team::draft;

core::PlayerRecord named(const char* first, const char* last, int lw, int c, int rw, int d, int g) {
    core::PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.PlaysLeftWing = static_cast<std::uint8_t>(lw);
    p.PlaysCenter = static_cast<std::uint8_t>(c);
    p.PlaysRightWing = static_cast<std::uint8_t>(rw);
    p.PlaysDefense = static_cast<std::uint8_t>(d);
    p.PlaysGoal = static_cast<std::uint8_t>(g);
    return p;
}

TEST(DraftPicksReport, PicksInOrderThenManualPicks) {
    core::League league;
    league.Teams.resize(core::kTeamTableSize);
    league.Teams[6].City = "Fallowick           ";
    league.Teams[7].City = "Glenharrow          ";
    league.Players.resize(10);
    league.Players[3] = named("Alder          ", "Kamerdun       ", 1, 1, 0, 0, 0);
    // All three forward flags together print as a single F, so this player reads F D, while 1, 1,
    // 0 above reads LW C.
    league.Players[4] = named("Bram", "Losel", 1, 1, 1, 1, 0);
    league.Players[5] = named("Cole", "Tamvor", 0, 0, 0, 0, 1);
    league.Players[6] = named("Dane", "Ostrik", 0, 0, 0, 0, 0);

    DraftState state;
    state.settings().RoundCount = 12;
    state.SetPickTeam(10, 1, 6);
    state.SetPickPlayer(10, 1, 4);
    state.SetPickTeam(3, 12, 6);
    state.SetPickPlayer(3, 12, 3);
    state.SetPickTeam(2, 7, 6);  // held, not made yet
    state.SetPickTeam(2, 6, 7);  // another team's
    state.SetPickPlayer(2, 6, 5);
    state.SetPickTeam(13, 1, 6);  // past RoundCount
    state.files.DraftLogPicks.ManualPickTeam[40] = 6;
    state.files.DraftLogPicks.ManualPickPlayer[40] = 6;
    state.files.DraftLogPicks.ManualPickTeam[41] = 6;  // no player: left out

    // A label fills seven characters before the name, as in " 3-12  " and "10-1   "; a pick not
    // made yet ends right after its number.
    const std::vector<std::string> expected{
        "Fallowick Draft Report", " 2-7", " 3-12  Alder Kamerdun - LW C", "10-1   Bram Losel - F D",
        " FA    Dane Ostrik - ",
    };
    EXPECT_EQ(DraftPicksReportLines(league, state, 6), expected);
    EXPECT_EQ(DraftPicksReportLines(league, state, 7),
              (std::vector<std::string>{"Glenharrow Draft Report", " 2-6   Cole Tamvor - G"}));
    EXPECT_EQ(DraftPicksReportLines(league, state, 8), (std::vector<std::string>{" Draft Report"}));
}

}  // namespace
