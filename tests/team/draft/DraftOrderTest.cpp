/*
 * Checks how the grid of picks by round is filled, shuffled, cleared and shown as text, and how a
 * made pick is taken back. Most tests work on a bare DraftState in memory, where a cell holds a
 * team and, once the pick is made, a player. The cancelling tests need a fixture league on disk,
 * because taking back a pick can also change the roster and player files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "team/draft/DraftOrder.h"
#include "team/draft/PlacePlayer.h"
#include "tests/support/RosterOnDisk.h"
#include "tests/team/draft/DraftLeague.h"

namespace {

using namespace team::draft;

TEST(DraftOrder, AFirstRoundPickFilledToEveryRound) {
    struct Case {
        int style;
        // Index 0 is round 1, hence the r - 1 below. An even Loop round gives teams + 1 - pick, so
        // 10 + 1 - 3 = 8.
        std::array<int, 7> pickOfRound;  // rounds 1..7
    };
    // Ten teams: pick 3 mirrors to pick 8 in the even rounds of a Loop draft.
    const Case cases[] = {{kLoopStyle, {3, 8, 3, 8, 3, 8, 3}}, {kStandardStyle, {3, 3, 3, 3, 3, 3, 3}}};
    for (const Case& c : cases) {
        DraftState state;
        state.settings().DraftStyle = static_cast<std::uint8_t>(c.style);
        state.settings().RoundCount = 7;
        // Team 2 has already spent the round 4 cell that the fill will reach (pick 8 under Loop,
        // pick 3 under Standard), so the fill has to step over it and still go on to rounds 5 to
        // 7.
        state.SetPickTeam(4, c.pickOfRound[3], 2);
        state.SetPickPlayer(4, c.pickOfRound[3], 55);  // a made pick keeps its team
        ASSERT_FALSE(AssignPick(state, 1, 3, 7, 10, true).has_value());
        for (int r = 1; r <= 7; ++r) {
            const int p = c.pickOfRound[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(state.PickTeam(r, p), r == 4 ? 2 : 7) << "style " << c.style << " round " << r;
        }
        // An overrun into round 8 would land on pick 8 under Loop and on pick 3 under Standard, so
        // the sum covers both styles.
        EXPECT_EQ(state.PickTeam(8, 3) + state.PickTeam(8, 8), 0) << "only rounds up to RoundCount";

        // Without the fill only the clicked cell changes; outside round 1 there is no fill.
        DraftState one = state;
        // Round 3 is odd and keeps the pick number in both styles, so a stray fill would show
        // there as team 9 at pick 5.
        ASSERT_FALSE(AssignPick(one, 1, 5, 9, 10, false).has_value());
        ASSERT_FALSE(AssignPick(one, 2, 1, 9, 10, true).has_value());
        EXPECT_EQ(one.PickTeam(1, 5), 9);
        EXPECT_EQ(one.PickTeam(3, 5), 0);
        EXPECT_EQ(one.PickTeam(3, 1), 0);
    }
    DraftState state;
    // 256 cut to eight bits would be 0, the mark of an empty pick, so the notice is what tells a
    // refusal from a stored value.
    EXPECT_TRUE(AssignPick(state, 1, 1, 256, 10, false).has_value()) << "the register holds teams up to 255";
    EXPECT_EQ(state.PickTeam(1, 1), 0);
}

TEST(DraftOrder, ARandomOrderDrawsEveryTeamOnceUniformly) {
    const std::vector<int> teams{4, 9, 2, 7, 1};
    constexpr int kDraws = 5000;
    std::array<int, 10> firstPick{};
    core::Dice dice(1218);
    for (int k = 0; k < kDraws; ++k) {
        DraftState state;
        state.settings().DraftStyle = kLoopStyle;
        state.settings().RoundCount = 2;
        ASSERT_FALSE(RandomDraftOrder(state, teams, dice).has_value());
        std::vector<int> round1;
        for (int p = 1; p <= 5; ++p) round1.push_back(state.PickTeam(1, p));
        ASSERT_TRUE(std::is_permutation(round1.begin(), round1.end(), teams.begin()));
        // With five teams, pick 1 of round 1 must reappear at pick 6 - 1 = 5 of the even round 34,
        // while the odd rounds 3 and 35 repeat round 1 as it stands.
        for (int p = 1; p <= 5; ++p) {
            ASSERT_EQ(state.PickTeam(34, 6 - p), round1[static_cast<std::size_t>(p - 1)])
                << "past RoundCount";
            ASSERT_EQ(state.PickTeam(35, p), round1[static_cast<std::size_t>(p - 1)]) << "all 35 rounds";
            ASSERT_EQ(state.PickTeam(3, p), round1[static_cast<std::size_t>(p - 1)]);
        }
        ++firstPick[static_cast<std::size_t>(round1[0])];
    }
    // Each team opens the draft a fifth of the time: within 0.03 (over 5 standard deviations).
    for (int t : teams) EXPECT_NEAR(firstPick[static_cast<std::size_t>(t)] / double(kDraws), 0.2, 0.03) << t;

    // One made pick in round 2 is enough to refuse the shuffle, and round 1 stays empty after the
    // refusal.
    DraftState begun;
    begun.settings().RoundCount = 2;
    begun.SetPickTeam(2, 5, 4);
    begun.SetPickPlayer(2, 5, 31);
    EXPECT_EQ(RandomDraftOrder(begun, teams, dice)->text, "The draft has already begun!");
    EXPECT_EQ(begun.PickTeam(1, 1), 0);
}

TEST(DraftOrder, ClearingKeepsTheMadePicks) {
    DraftState state;
    state.settings().RoundCount = 2;
    state.SetPickTeam(1, 1, 3);
    state.SetPickTeam(1, 2, 4);
    state.SetPickPlayer(1, 2, 70);
    state.SetPickTeam(3, 1, 5);  // past RoundCount: left
    ClearDraftGrid(state, 4);
    EXPECT_EQ(state.PickTeam(1, 1), 0);
    EXPECT_EQ(state.PickTeam(1, 2), 4);
    EXPECT_EQ(state.PickTeam(3, 1), 5);
}

TEST(DraftOrder, GridTexts) {
    pelvane::test::DraftLeague d(2, 10, 1);
    DraftState& state = d.state;
    state.SetPickTeam(1, 1, 2);
    state.SetPickTeam(1, 2, 1);
    state.SetPickPlayer(1, 2, d.freeAgent(1));
    core::PlayerRecord& p = d.league().Players[static_cast<std::size_t>(d.freeAgent(1))];
    // The padding must not reach the cell text, and the three forward flags together give a single
    // F.
    p.ShortName = "Vask           ";
    p.PlaysLeftWing = p.PlaysCenter = p.PlaysRightWing = p.PlaysDefense = 1;
    p.PlaysGoal = 0;
    EXPECT_EQ(DraftOrderRowHeading(12), "Pick 12");
    EXPECT_EQ(DraftOrderColumnHeading(3), "Round 3");
    EXPECT_EQ(DraftOrderCellText(d.league(), state, 1, 1), "Brackwater");
    const std::string abbreviation = platform::TrimSpaces(d.league().Teams[1].Abbreviation);
    EXPECT_EQ(DraftOrderCellText(d.league(), state, 1, 2), abbreviation + " - Vask(F D)");
    EXPECT_EQ(DraftOrderCellText(d.league(), state, 1, 3), "");
}

TEST(DraftOrder, CancellingAPickFreesThePlayerAndReopensThePick) {
    pelvane::test::DraftLeague d(2, 20, 2);
    // Team 2's own players fill roster slots 1 to 20, so the agent, number 2 * 20 + 1 = 41, is
    // signed into slot 21.
    const int agent = d.freeAgent(1);
    d.state.settings().DraftMode = kRoundByRound;
    d.state.SetPickTeam(2, 4, 2);
    d.state.DraftRound = 2;
    d.state.DraftPickNo = 4;
    d.state.DraftTeamOnClock = 2;
    d.state.SelectedSlot = agent;
    ASSERT_EQ(PutPlayerOnTeam(d.load(), d.state).outcome, PlaceOutcome::Placed);
    ASSERT_EQ(pelvane::test::RosterEntryOnDisk(d.folder(), 2, 21), agent);

    // Cancelling undoes the signing in the roster file, the player file and the loaded table, but
    // leaves the team on the cell so that it can pick again.
    CancelPick(d.load(), d.state, 2, 4);
    EXPECT_EQ(pelvane::test::RosterEntryOnDisk(d.folder(), 2, 21), 0);
    EXPECT_EQ(d.onDisk(agent).TeamNumber, 999);
    EXPECT_EQ(d.league().Players[static_cast<std::size_t>(agent)].TeamNumber, 999);
    EXPECT_EQ(d.state.PickPlayer(2, 4), 0);
    EXPECT_EQ(d.state.PickTeam(2, 4), 2);
    EXPECT_EQ(d.onDisk(d.fx.rosterPlayer(2, 20)).TeamNumber, 2) << "the rest of the roster stays";
}

TEST(DraftOrder, CancellingAPickOfAPlayerOnNoTeamChangesNoRoster) {
    pelvane::test::DraftLeague d(2, 20, 2);
    const int agent = d.freeAgent(2);
    d.state.SetPickTeam(1, 1, 1);
    d.state.SetPickPlayer(1, 1, agent);  // spent on a player who never joined the team
    // Whole files are compared, so a change to any other team or player would show as well.
    const std::string teams = d.fileBytes("HKTEAMS");
    const std::string players = d.fileBytes("HKPLAYER");
    CancelPick(d.load(), d.state, 1, 1);
    EXPECT_EQ(d.state.PickPlayer(1, 1), 0);
    EXPECT_EQ(d.fileBytes("HKTEAMS"), teams);
    EXPECT_EQ(d.fileBytes("HKPLAYER"), players);
}

}  // namespace
