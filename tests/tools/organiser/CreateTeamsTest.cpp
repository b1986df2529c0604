// Creating blank teams by division: the rows of a page and where the new teams go.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/Text.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tools/organiser/CreateTeams.h"

namespace {

// A league with known gaps: division 1 has slots 1 to 12 taken, division 2 (slots 13 to 24) has
// slot 14 alone. The teams are saved to disk, while the name of the second division, at index 1,
// is set in memory after that.
struct CreateFixture {
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague fx;
    core::League league;
    core::EraTable era = pelvane::test::FixtureEraTable();
    CreateFixture() {
        fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 12, 1);  // division 1 full
        core::LoadLeague(league, fx.folder, era);
        league.Teams[14].Active = 1;
        league.Teams[14].Abbreviation = "FOU";
        core::SaveTeams(fx.folder, league.Teams);
        league.Rules.LeagueRules.DivisionNames[1] = "Second         ";
    }
    std::string teamsFile() const {
        std::ifstream in(fx.folder / "HKTEAMS", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST(CreateTeams, RowsShowTheTeamsAndTheOpenSlotsOfEachDivision) {
    CreateFixture f;
    const auto rows = tools::DisplaySixDivisions(f.league, 1);
    EXPECT_EQ(rows[0].choices, (std::vector<std::string>{"None"}));
    std::string full;  // slot order, joined by " - ", one blank after the last
    for (std::size_t t = 1; t <= 12; ++t)
        full += platform::TrimSpaces(f.league.Teams[t].Abbreviation) + (t < 12 ? " - " : " ");
    EXPECT_EQ(rows[0].teams, full);
    EXPECT_EQ(rows[1].divisionLabel, "Division: Second");
    EXPECT_EQ(rows[1].teams, "FOU ");
    // None and the numbers 1 to 11, as one of the twelve slots is taken.
    EXPECT_EQ(rows[1].choices.size(), 12u);
    EXPECT_EQ(rows[2].teams, "None");
    ASSERT_EQ(rows[2].choices.size(), 13u);
    EXPECT_EQ(rows[2].choices[1], "1 Team");
    EXPECT_EQ(rows[2].choices[12], "12 Teams");
    // The sixth row of page 4 is division 3 x 6 + 6 = 24; page 0 is held at page 1.
    EXPECT_EQ(tools::DisplaySixDivisions(f.league, 4)[5].division, 24);
    EXPECT_EQ(tools::DisplaySixDivisions(f.league, 0)[0].division, 1);
}

TEST(CreateTeams, NewTeamsTakeTheLowestOpenSlotsNumberedAcrossRows) {
    CreateFixture f;
    // The numbers are teams per row: two for division 2 and one for division 3. Slot 14 is taken,
    // so they go to 13, 15 and 25. The city counts the new teams across the rows, while the
    // abbreviation takes the slot number, N15 for the second.
    const int made =
        tools::CreateTeamsByDivision(f.league, 1, {0, 2, 1, 0, 0, 0}, 2025, core::EraShotsFrom(f.era));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(tools::TeamsCreatedMessage(made), "Teams Created: 3");
    core::League again;
    core::LoadLeague(again, f.fx.folder, f.era);
    EXPECT_EQ(platform::TrimSpaces(again.Teams[13].City), "New Team 1");
    EXPECT_EQ(platform::TrimSpaces(again.Teams[15].City), "New Team 2");
    EXPECT_EQ(platform::TrimSpaces(again.Teams[25].City), "New Team 3");
    EXPECT_EQ(platform::TrimSpaces(again.Teams[15].Abbreviation), "N15");
    EXPECT_EQ(again.Teams[16].Active, 0);
}

TEST(CreateTeams, NothingChosenChangesNoFile) {
    CreateFixture f;
    // Raw bytes are compared, so a rewrite with other padding would show as well.
    const std::string before = f.teamsFile();
    EXPECT_EQ(tools::CreateTeamsByDivision(f.league, 1, {}, 2025, core::EraShotsFrom(f.era)), 0);
    EXPECT_EQ(f.teamsFile(), before);
}

}  // namespace
