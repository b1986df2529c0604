/*
 * Checks the signing of a free agent by the team on the clock, from choosing a roster entry to
 * writing the team and player files. Each test builds a small league on disk, sets
 * DraftTeamOnClock and SelectedSlot in the draft state, and calls PutPlayerOnTeam, which takes its
 * input from there. Results are then compared in the returned outcome, the files, the league in
 * memory and the draft state. A pick that cannot be made must set DraftStopFlag and leave the
 * files as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/teamload/TeamLoadFinish.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Grid.h"
#include "platform/RecordCodec.h"
#include "team/draft/FreeAgentList.h"
#include "team/draft/PlacePlayer.h"
#include "team/draft/PlayerPanel.h"
#include "tests/support/RosterOnDisk.h"
#include "tests/team/draft/DraftLeague.h"

namespace {

using pelvane::test::DraftLeague;
using team::draft::PlaceOutcome;
using team::draft::PutPlayerOnTeam;

// The league has two teams of 20, so entry 21 is the first empty one in team 1's record on disk.
TEST(PlacePlayer, AFreeAgentTakesTheLowestEmptyEntryAndLeavesHisOldSettings) {
    DraftLeague d(2, 20, 3);
    const int agent = d.freeAgent(2);
    d.editPlayer(agent, [](core::PlayerRecord& p) {
        p.AlwaysActiveWhenAvailable = 1;
        p.SavedForwardPlaces[4] = 2;
        p.SavedDefencePlaces[29] = 1;
        p.LeftWingDepth = 3;
        p.PenaltyKillDepth[2] = 1;
        p.PlanForwardPlaces[0] = 2;
        p.PlanDefencePlaces[149] = 4;
        p.Salary = 640;
    });
    // If the placing trusted memory, it would choose entry 5 here; result 21 and player 5 still in
    // entry 5 on disk show that the record was read again first.
    d.league().Teams[1].RosterPlayer(5) = 0;  // changes in memory are replaced by the file's record
    d.state.DraftTeamOnClock = 1;
    d.state.SelectedSlot = agent;

    const auto result = PutPlayerOnTeam(d.load(), d.state);

    EXPECT_EQ(result.outcome, PlaceOutcome::Placed);
    EXPECT_EQ(result.rosterSlot, 21);
    EXPECT_FALSE(d.state.DraftStopFlag);
    EXPECT_EQ(d.state.PlayersLeftCt, 3) << "counted before the placing";
    EXPECT_EQ(pelvane::test::RosterEntryOnDisk(d.folder(), 1, 21), agent);
    EXPECT_EQ(pelvane::test::RosterEntryOnDisk(d.folder(), 1, 5), 5);
    // The file and the league in memory must agree after a signing, so the same checks run on both
    // copies. Line-up places and depths are cleared because they belonged to his old team, while
    // the salary stays.
    for (const core::PlayerRecord& p :
         {d.onDisk(agent), d.league().Players[static_cast<std::size_t>(agent)]}) {
        EXPECT_EQ(p.TeamNumber, 1);
        EXPECT_EQ(p.AlwaysActiveWhenAvailable, 0);
        EXPECT_EQ(p.SavedForwardPlaces[4], 0);
        EXPECT_EQ(p.SavedDefencePlaces[29], 0);
        EXPECT_EQ(p.LeftWingDepth, 0);
        EXPECT_EQ(p.PenaltyKillDepth[2], 0);
        EXPECT_EQ(p.PlanForwardPlaces[0], 0);
        EXPECT_EQ(p.PlanDefencePlaces[149], 0);
        EXPECT_EQ(p.Salary, 640);
        EXPECT_EQ(p.HittingFixMarker, 99);
    }
}

// The draft room's conversion differs from the team load's in one place: in a season it
// re-centres, a player without a defence rating has his hitting capped at 10. Signing him, showing
// him in the panel and choosing him in the list all convert him so, once.
TEST(PlacePlayer, ADraftedPlayerWithoutDefenceHasHisHittingCappedInARecentredSeason) {
    struct Case {
        int year, hitting, marker, expected;
    };
    // The season and the marker each decide whether the cap applies: 1977 turns 12 into 10 and
    // leaves 9, 1979 is not re-centred and keeps 12, and a marker of 99 keeps 12 even in 1977.
    const Case cases[] = {{1977, 12, 0, 10}, {1977, 9, 0, 9}, {1979, 12, 0, 12}, {1977, 12, 99, 12}};
    for (const Case& c : cases) {
        DraftLeague d(1, 10, 1);
        const int agent = d.freeAgent(1);
        d.editPlayer(agent, [&](core::PlayerRecord& p) {
            p.BaseYear = static_cast<std::int16_t>(c.year);
            p.HittingRating = static_cast<std::uint8_t>(c.hitting);
            p.DefenseRating = 0;
            p.HittingFixMarker = static_cast<std::uint8_t>(c.marker);
        });
        // This copy is taken before any conversion, so that the panel, the list and the signing
        // each start from the same unconverted record.
        const core::PlayerRecord before = d.league().Players[static_cast<std::size_t>(agent)];
        core::LeaguePlayers shown(static_cast<std::size_t>(agent) + 1);
        shown[static_cast<std::size_t>(agent)] = before;
        platform::Grid panel;
        team::draft::DisplayPlayer(panel, shown, agent, 2000, 1800);
        EXPECT_EQ(shown[static_cast<std::size_t>(agent)].HittingRating, c.expected) << c.year << " panel";
        // The panel has its own limit on top of the conversion: a hitting of 12 that was not
        // capped shows as "10+", while 10 and 9 show as numbers.
        EXPECT_EQ(panel.text(11, 1), c.expected > 10 ? "10+" : std::to_string(c.expected)) << c.year;
        platform::Grid list;
        list.setRows(2);
        list.setCols(2);
        // SelectAgent finds the player through the number in column 0 of the chosen row, so that
        // one cell is all the list needs.
        list.setText(1, 0, std::to_string(agent));
        // DisplayPlayer converted the record in place and marked it, so it is put back; otherwise
        // the list would be handed a player already done and prove nothing.
        shown[static_cast<std::size_t>(agent)] = before;
        EXPECT_EQ(team::draft::SelectAgent(list, 1, shown), agent);
        EXPECT_EQ(shown[static_cast<std::size_t>(agent)].HittingRating, c.expected) << c.year << " list";
        d.state.DraftTeamOnClock = 1;
        d.state.SelectedSlot = agent;
        ASSERT_EQ(PutPlayerOnTeam(d.load(), d.state).outcome, PlaceOutcome::Placed);
        EXPECT_EQ(d.onDisk(agent).HittingRating, c.expected) << c.year << " signed";
        EXPECT_EQ(d.onDisk(agent).HittingFixMarker, 99);
    }
}

TEST(PlacePlayer, TheHittingConversionIsTheOneTeamLoadingUses) {
    struct Case {
        int year, hitting, defense, defenceFlag, marker, expected;
    };
    // A defence of 40 enters the sums as 4. The constant added last is 4.5 for a forward and 5 for
    // a defenceman, which is why the second and third rows differ by one.
    const Case cases[] = {
        {1977, 9, 40, 0, 0, 8},    // forward: 9 - 4 = 5 is capped at 4 over: 8 - 4 + 4.5 = 8.5 -> 8
        {1977, 10, 40, 0, 0, 9},   // 10 goes to 8, 8.5 -> 8, plus 1 for the old 10
        {1977, 10, 40, 1, 0, 10},  // a defenceman: 8 - 4 + 5 = 9, plus 1
        {1977, 9, 40, 0, 99, 9},   // converted before: kept
        {1979, 9, 40, 0, 0, 9},    // an unlisted season: only marked
    };
    for (const Case& c : cases) {
        DraftLeague d(1, 10, 1);
        const int agent = d.freeAgent(1);
        d.editPlayer(agent, [&](core::PlayerRecord& p) {
            p.BaseYear = static_cast<std::int16_t>(c.year);
            p.HittingRating = static_cast<std::uint8_t>(c.hitting);
            p.DefenseRating = static_cast<std::uint8_t>(c.defense);
            p.PlaysDefense = static_cast<std::uint8_t>(c.defenceFlag);
            p.HittingFixMarker = static_cast<std::uint8_t>(c.marker);
        });
        core::PlayerRecord copy = d.league().Players[static_cast<std::size_t>(agent)];
        // The team load's conversion runs on a separate copy, so the signed player is compared
        // both with the worked figure and with what RescaleHitting gives for the same input.
        core::RescaleHitting(copy);
        d.state.DraftTeamOnClock = 1;
        d.state.SelectedSlot = agent;
        ASSERT_EQ(PutPlayerOnTeam(d.load(), d.state).outcome, PlaceOutcome::Placed);
        const core::PlayerRecord placed = d.onDisk(agent);
        EXPECT_EQ(placed.HittingRating, c.expected) << c.year << " hitting " << c.hitting;
        EXPECT_EQ(placed.HittingRating, copy.HittingRating);
        EXPECT_EQ(placed.HittingFixMarker, 99);
    }
}

// Team 1 with all 50 entries used: a player traded away (slot 12) and one released (slot 30),
// both with 3 games of the replayed season; everyone else has 81 games for the team.
struct FullRoster : ::testing::Test {
    DraftLeague d{2, 50, 2};
    void SetUp() override {
        // The games must be set for all 50 players, since only those who left and have at most 80
        // games can give up an entry. Players 12 and 30 tie at 3 games, which lets the tests see
        // how a tie is settled.
        for (int n = 1; n <= 50; ++n)
            d.editPlayer(n, [&](core::PlayerRecord& p) {
                p.stats(2).GamesPlayed = 81;
                if (n == 12) {
                    p.TeamNumber = 2;
                    p.stats(2).GamesPlayed = 3;
                }
                if (n == 30) {
                    p.TeamNumber = 999;
                    p.stats(2).GamesPlayed = 3;
                }
            });
        d.state.DraftTeamOnClock = 1;
        d.state.SelectedSlot = d.freeAgent(1);
    }
};

TEST_F(FullRoster, ThePlayerWhoLeftWithFewestGamesGivesUpTheHighestEntry) {
    // Team 2 was the side's last team: its entries are never the ones replaced.
    d.load().CurrentTeam = 2;
    // Loading team 2 first leaves the wrong team's record in the load context, so the signing has
    // to bring in team 1's before it picks an entry.
    core::LoadTeam(d.load());
    const auto result = PutPlayerOnTeam(d.load(), d.state);
    EXPECT_EQ(result.outcome, PlaceOutcome::Placed);
    // Players 12 and 30 both left with 3 games, and the tie goes to the higher entry.
    EXPECT_EQ(result.rosterSlot, 30);
    EXPECT_EQ(pelvane::test::RosterEntryOnDisk(d.folder(), 1, 30), d.freeAgent(1));
    // Team 2's players are numbered after team 1's 50, so its entry 30 holds 50 + 30 = 80.
    EXPECT_EQ(pelvane::test::RosterEntryOnDisk(d.folder(), 2, 30), 80) << "team 2's record is untouched";
}

// The limit is inclusive: 80 games still frees entry 12, while 81 protects entry 30, although that
// player was released.
TEST_F(FullRoster, APlayerWhoLeftAfterEightyGamesStillGivesUpHisEntry) {
    d.editPlayer(12, [](core::PlayerRecord& p) { p.stats(2).GamesPlayed = 80; });
    d.editPlayer(30, [](core::PlayerRecord& p) { p.stats(2).GamesPlayed = 81; });  // more than 80: kept
    const auto result = PutPlayerOnTeam(d.load(), d.state);
    EXPECT_EQ(result.outcome, PlaceOutcome::Placed);
    EXPECT_EQ(result.rosterSlot, 12);
}

TEST_F(FullRoster, WithNobodyWhoLeftThePickStopsAndChangesNothing) {
    // Player 12 is back on team 1 and player 30 is over the limit, so no entry can be given up.
    d.editPlayer(12, [](core::PlayerRecord& p) { p.TeamNumber = 1; });
    d.editPlayer(30, [](core::PlayerRecord& p) { p.stats(2).GamesPlayed = 81; });  // more than 80: kept
    // Round-by-round mode is needed here because it is the mode that records picks; an empty
    // register would mean little in a manual draft.
    d.state.settings().DraftMode = team::draft::kRoundByRound;
    d.state.DraftRound = 1;
    d.state.DraftPickNo = 1;
    const std::string teams = d.fileBytes("HKTEAMS");
    const std::string players = d.fileBytes("HKPLAYER");

    const auto result = PutPlayerOnTeam(d.load(), d.state);

    EXPECT_EQ(result.outcome, PlaceOutcome::FullRoster);
    EXPECT_EQ(result.notice.text, "Aldmoor has a full roster!");
    EXPECT_TRUE(d.state.DraftStopFlag);
    EXPECT_EQ(d.state.PickPlayer(1, 1), 0) << "the pick is not spent";
    EXPECT_EQ(d.fileBytes("HKTEAMS"), teams);
    EXPECT_EQ(d.fileBytes("HKPLAYER"), players);
    // Memory must match the untouched files: he is still a free agent, team 999, and can be chosen
    // again.
    EXPECT_EQ(d.league().Players[static_cast<std::size_t>(d.freeAgent(1))].TeamNumber, 999);
}

TEST(PlacePlayer, ARoundByRoundPickIsRecordedWithThePlacing) {
    DraftLeague d(2, 20, 2);
    d.state.settings().DraftMode = team::draft::kRoundByRound;
    d.state.DraftRound = 3;
    d.state.DraftPickNo = 2;
    d.state.DraftTeamOnClock = 2;
    d.state.SelectedSlot = d.freeAgent(2);
    ASSERT_EQ(PutPlayerOnTeam(d.load(), d.state).outcome, PlaceOutcome::Placed);
    // The register is addressed by round, then pick, and holds the player's number.
    EXPECT_EQ(d.state.PickPlayer(3, 2), d.freeAgent(2));

    // A manual draft records nothing in the register.
    d.state.settings().DraftMode = team::draft::kManualDraft;
    // A fresh pick number is used because pick 2 of this round already holds a player; entry 3 can
    // only be filled by the second signing.
    d.state.DraftPickNo = 3;
    d.state.SelectedSlot = d.freeAgent(1);
    ASSERT_EQ(PutPlayerOnTeam(d.load(), d.state).outcome, PlaceOutcome::Placed);
    EXPECT_EQ(d.state.PickPlayer(3, 3), 0);
}

TEST(PlacePlayer, StopsBeforeAnyChange) {
    struct Case {
        int freeAgents;
        int selected;
        PlaceOutcome outcome;
        std::string text;
        bool programTitle;
    };
    // The first row selects player 3, who exists, yet the lack of free agents is what gets
    // reported. In the others 0 means nobody and 40000 lies past the league's players, and both
    // count as no selection.
    const Case cases[] = {
        {0, 3, PlaceOutcome::NoFreeAgents, "No remaining free agents!", false},
        {2, 0, PlaceOutcome::NoPlayerSelected, "No Player Selected: Brackwater!", true},
        {2, 40000, PlaceOutcome::NoPlayerSelected, "No Player Selected: Brackwater!", true},
    };
    for (const Case& c : cases) {
        DraftLeague d(2, 20, c.freeAgents);
        d.state.DraftTeamOnClock = 2;
        d.state.SelectedSlot = c.selected;
        // The bytes are taken just before the call, so any write at all, even to another team or
        // player, would show in the comparison.
        const std::string teams = d.fileBytes("HKTEAMS");
        const std::string players = d.fileBytes("HKPLAYER");
        const auto result = PutPlayerOnTeam(d.load(), d.state);
        EXPECT_EQ(result.outcome, c.outcome) << c.text;
        EXPECT_EQ(result.notice.text, c.text);
        EXPECT_TRUE(result.notice.critical);
        EXPECT_EQ(result.notice.programTitle, c.programTitle);
        EXPECT_TRUE(d.state.DraftStopFlag);
        EXPECT_EQ(d.fileBytes("HKTEAMS"), teams);
        EXPECT_EQ(d.fileBytes("HKPLAYER"), players);
    }
}

}  // namespace

namespace {

TEST(PlacePlayer, APlayerTheDraftFilesCannotNameIsRefused) {
    DraftLeague d(2, 20, 1);
    // A large league in memory: player 33000 is a free agent the 16-bit register cannot hold.
    d.league().Players.resize(33001);
    d.league().Players[33000].TeamNumber = 999;
    d.state.DraftTeamOnClock = 1;
    d.state.SelectedSlot = 33000;
    const std::string teams = d.fileBytes("HKTEAMS");
    const auto result = PutPlayerOnTeam(d.load(), d.state);
    EXPECT_EQ(result.outcome, PlaceOutcome::Refused);
    // The notice has to tell the user the highest number the draft files can hold, so the test
    // looks for the figure and leaves the wording free.
    EXPECT_NE(result.notice.text.find("32767"), std::string::npos) << result.notice.text;
    EXPECT_TRUE(d.state.DraftStopFlag);
    EXPECT_EQ(d.fileBytes("HKTEAMS"), teams);
    EXPECT_EQ(d.league().Players[33000].TeamNumber, 999);
}

}  // namespace
