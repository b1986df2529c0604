/*
 * Runs drafts against a fixture league on disk and checks where they stop and what they leave
 * behind. ContinueDraft makes the computer's picks in order until it reaches a person's turn, the
 * end of the draft or a pick it cannot make. DraftPlayer places a person's choice and, in a
 * round-by-round draft, goes on with that loop. Both change a DraftState and a loaded league as
 * well as the files, so the tests check memory and disk side by side.
 */
#include <gtest/gtest.h>

#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"
#include "team/draft/DraftOrder.h"
#include "team/draft/DraftPickLoop.h"
#include "team/draft/FreeAgentSalaries.h"
#include "tests/team/draft/DraftLeague.h"

namespace {

using namespace team::draft;
using pelvane::test::DraftLeague;

// A round-by-round Loop draft of `rounds` rounds over every team, pick p of round 1 for team p,
// every general manager the computer, every free agent eligible.
struct LoopDraft {
    DraftLeague d;
    LoopDraft(int teams, int freeAgents, int rounds) : d(teams, 20, freeAgents) {
        d.league().Rules.LeagueRules.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
        d.state.AgentValue = AgentValues(d.league().Players);
        core::DraftLogHeaderRecord& s = d.state.settings();
        // Style and RoundCount must be set before AssignPick runs below, since its fill uses them
        // to place each team in the later rounds.
        s.DraftMode = kRoundByRound;
        s.DraftStyle = kLoopStyle;
        s.RoundCount = static_cast<std::uint8_t>(rounds);
        // DraftGMType is indexed by team number, from 1. With four teams, team 3 gets pick 3 in
        // round 1 and pick 4 + 1 - 3 = 2 in round 2.
        for (int t = 1; t <= teams; ++t) {
            s.DraftGMType[static_cast<std::size_t>(t)] = 1;
            AssignPick(d.state, 1, t, t, teams, true);
        }
    }
    // Reads the record afresh from its file, so a change made only in memory does not count.
    core::TeamRecord teamOnDisk(int team) const {
        core::RecordSlotReader teams(d.folder() / "HKTEAMS", core::TeamRecord::kLength);
        return platform::unpackRecord<core::TeamRecord>(teams.read(static_cast<std::size_t>(team)));
    }
    core::GamePlanRecord planOnDisk(int team) const {
        core::RecordSlotReader plans(d.folder() / "HKgameplan", core::GamePlanRecord::kLength);
        return platform::unpackRecord<core::GamePlanRecord>(plans.read(static_cast<std::size_t>(team)));
    }
    bool onRoster(int team, int player) const {
        const core::TeamRecord t = teamOnDisk(team);
        // Slots run from 1 to kRosterSlots inclusive, and the full list is searched because a
        // signing may go to any free place.
        for (int slot = 1; slot <= core::kRosterSlots; ++slot)
            if (t.RosterPlayer(slot) == player) return true;
        return false;
    }
};

TEST(DraftPickLoop, AComputerOnlyDraftRunsToItsEndInOneContinue) {
    // Ten teams of 20 use the numbers 1 to 200, so the 40 free agents are 201 to 240. Three rounds
    // of ten picks take 30 of them and leave 10.
    LoopDraft x(10, 40, 3);
    ASSERT_EQ(x.d.state.PickTeam(2, 8), 3);  // pick 3 of round 1 mirrors to pick 8
    const LoopResult result = ContinueDraft(x.d.load(), x.d.state);
    EXPECT_EQ(result.stop, DraftStop::DraftComplete);
    ASSERT_TRUE(result.notice.has_value());
    EXPECT_EQ(result.notice->text, "Round-By-Round Draft Is Complete!");
    EXPECT_EQ(result.picksMade, 30);
    EXPECT_EQ(result.pickLabel, "Round:3");

    const core::DraftFiles saved = core::LoadDraftFiles(x.d.folder());
    std::vector<int> taken;
    for (int r = 1; r <= 3; ++r)
        for (int p = 1; p <= 10; ++p) {
            const int team = x.d.state.PickTeam(r, p);
            // The player comes from the saved register and the team from the state in memory, so
            // the two must agree cell by cell. RegisterTeamEntry yields a player number here.
            const int player = saved.DraftRegister.RegisterTeamEntry(r, p);
            ASSERT_GT(player, 200) << "a free agent, round " << r << " pick " << p;
            EXPECT_EQ(x.d.onDisk(player).TeamNumber, team);
            EXPECT_TRUE(x.onRoster(team, player));
            taken.push_back(player);
        }
    // Sorting puts equal numbers next to each other, which adjacent_find needs to notice a player
    // taken by two picks.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end()) << "nobody drafted twice";
    for (int t = 1; t <= 10; ++t) EXPECT_EQ(x.planOnDisk(t).DepthRebuildFlag, 1) << "team " << t;
    EXPECT_EQ(x.d.state.PlayersLeftCt, 10);
}

TEST(DraftPickLoop, AHumanPickStopsTheLoopAndContinuesIt) {
    LoopDraft x(4, 12, 2);
    // Type 0 is a person and 1 the computer, so picks 1 and 2 are made at once and the loop waits
    // at team 3.
    x.d.state.settings().DraftGMType[3] = 0;
    LoopResult result = ContinueDraft(x.d.load(), x.d.state);
    EXPECT_EQ(result.stop, DraftStop::HumanTurn);
    EXPECT_FALSE(result.notice.has_value());
    EXPECT_EQ(result.picksMade, 2);
    EXPECT_EQ(x.d.state.DraftTeamOnClock, 3);
    EXPECT_EQ(x.d.state.DraftRound, 1);
    EXPECT_EQ(x.d.state.DraftPickNo, 3);

    const int chosen = x.d.freeAgent(12);
    // SelectedSlot carries the choice as a player number, here 4 * 20 + 12 = 92.
    x.d.state.SelectedSlot = chosen;
    const HumanPickResult human = DraftPlayer(x.d.load(), x.d.state);
    ASSERT_TRUE(human.placed);
    EXPECT_EQ(x.d.state.PickPlayer(1, 3), chosen);
    EXPECT_EQ(x.planOnDisk(3).DepthRebuildFlag, 0) << "a human's pick asks for no rebuild";
    // With the choice back at 0, another DraftPlayer call needs a new selection first.
    EXPECT_EQ(x.d.state.SelectedSlot, 0);
    // Placing the player restarts the loop: team 4 takes pick 4 and, by the mirror, pick 1 of
    // round 2 before team 3 is up again.
    ASSERT_TRUE(human.loop.has_value());
    // Round 2 runs back: team 3 holds pick 2 there.
    EXPECT_EQ(human.loop->stop, DraftStop::HumanTurn);
    EXPECT_EQ(x.d.state.DraftRound, 2);
    EXPECT_EQ(x.d.state.DraftPickNo, 2);
}

TEST(DraftPickLoop, StopsWithoutPicking) {
    struct Case {
        int rounds;
        int freeAgents;
        bool closedEligibility;
        DraftStop stop;
        std::string text;
    };
    // No rounds means the draft is complete at once, even with agents left. In the last case free
    // agents exist, but with every bound at 0 none may be drafted, so the choice itself fails and
    // names the team.
    const Case cases[] = {
        {0, 4, false, DraftStop::DraftComplete, "Round-By-Round Draft Is Complete!"},
        {2, 0, false, DraftStop::NoFreeAgents, "No remaining free agents!"},
        {2, 4, true, DraftStop::PickFailed, "No Player Selected: Aldmoor!"},
    };
    for (const Case& c : cases) {
        LoopDraft x(2, c.freeAgents, c.rounds);
        if (c.closedEligibility) x.d.league().Rules.LeagueRules.DraftEligibility = {};
        const std::string players = x.d.fileBytes("HKPLAYER");
        // The second press shows that a stop does not skip the pick: the same position gives the
        // same stop and text again.
        for (int press = 1; press <= 2; ++press) {
            const LoopResult result = ContinueDraft(x.d.load(), x.d.state);
            EXPECT_EQ(result.stop, c.stop) << c.text;
            ASSERT_TRUE(result.notice.has_value());
            EXPECT_EQ(result.notice->text, c.text);
            EXPECT_EQ(result.picksMade, 0);
        }
        EXPECT_EQ(x.d.state.PickPlayer(1, 1), 0);
        EXPECT_EQ(x.d.fileBytes("HKPLAYER"), players);
    }
}

// A computer team with no place on its roster stops the draft at its pick, which stays open: a
// pick spent on a player who stays a free agent would name him in the order while another team
// could still take him.
TEST(DraftPickLoop, AFullRosterStopsTheDraftWithThePickOpen) {
    LoopDraft x(3, 4, 2);
    // Aldmoor's list is full: its own 20, then 30 players of the other teams who have played more
    // of the replayed season for it than a signing may displace.
    core::TeamRecord aldmoor = x.teamOnDisk(1);
    // The slot number doubles as the player number: 21 to 40 belong to team 2 and 41 to 60 to team
    // 3.
    for (int slot = 21; slot <= core::kRosterSlots; ++slot) {
        aldmoor.RosterPlayer(slot) = static_cast<std::int16_t>(slot);
        x.d.editPlayer(slot, [](core::PlayerRecord& p) { p.stats(2).GamesPlayed = 90; });
    }
    // The file and the loaded table get the same roster, as editPlayer does for players, so the
    // list is full whichever copy is read.
    core::SaveTeamRecord(x.d.folder(), 1, aldmoor);
    x.d.league().Teams[1] = aldmoor;
    // Taken after the edits above, so any later difference would come from ContinueDraft.
    const std::string players = x.d.fileBytes("HKPLAYER");
    for (int press = 1; press <= 2; ++press) {
        const LoopResult result = ContinueDraft(x.d.load(), x.d.state);
        EXPECT_EQ(result.stop, DraftStop::PickFailed);
        ASSERT_TRUE(result.notice.has_value());
        EXPECT_EQ(result.notice->text, "Aldmoor has a full roster!");
        EXPECT_EQ(result.picksMade, 0);
    }
    EXPECT_EQ(x.d.state.PickPlayer(1, 1), 0);
    EXPECT_EQ(x.d.state.DraftTeamOnClock, 1);
    EXPECT_EQ(x.d.fileBytes("HKPLAYER"), players);
}

TEST(DraftPickLoop, TheLastPickOfARoundIsScannedAndAnUnknownManagerStops) {
    // Team 2 picks last of round 1 (pick 255), after team 1 at pick 1.
    LoopDraft x(2, 6, 1);
    x.d.state.SetPickTeam(1, 2, 0);
    // The loop has to pass over the empty cells 2 to 254 instead of ending the round at the number
    // of teams or at the first gap.
    x.d.state.SetPickTeam(1, 255, 2);
    x.d.state.settings().DraftGMType[2] = 2;  // neither a person nor the computer
    const LoopResult result = ContinueDraft(x.d.load(), x.d.state);
    EXPECT_EQ(result.stop, DraftStop::UnknownManager);
    EXPECT_EQ(result.picksMade, 1);
    EXPECT_EQ(x.d.state.DraftTeamOnClock, 2);
    EXPECT_EQ(x.d.state.PickPlayer(1, 255), 0);
    // The pick stayed open at the stop, so once the manager is the computer the same call resumes
    // there, fills pick 255 and ends the one-round draft.
    x.d.state.settings().DraftGMType[2] = 1;
    EXPECT_EQ(ContinueDraft(x.d.load(), x.d.state).stop, DraftStop::DraftComplete);
    EXPECT_GT(x.d.state.PickPlayer(1, 255), 0);
}

TEST(DraftPickLoop, AHumanPickIsCheckedBeforeAnyoneIsPlaced) {
    struct Case {
        int team, player, round, pick;
        std::string text;
    };
    // Each case spoils one part of the input and leaves the rest usable; 41 is the first free
    // agent after two teams of 20. Round and pick 0 stand for a draft whose order was never set
    // up.
    const Case cases[] = {
        {0, 41, 1, 1, "You must specify a team!"},
        {1, 0, 1, 1, "You must specify a player!"},
        {1, 41, 0, 0, "You must specify the number of rounds and drafting order for a round by round draft."},
    };
    for (const Case& c : cases) {
        LoopDraft x(2, 2, 1);
        x.d.state.DraftTeamOnClock = c.team;
        x.d.state.SelectedSlot = c.player;
        x.d.state.DraftRound = c.round;
        x.d.state.DraftPickNo = c.pick;
        const std::string players = x.d.fileBytes("HKPLAYER");
        const HumanPickResult result = DraftPlayer(x.d.load(), x.d.state);
        EXPECT_FALSE(result.placed);
        ASSERT_TRUE(result.notice.has_value());
        EXPECT_EQ(result.notice->text, c.text);
        EXPECT_EQ(x.d.fileBytes("HKPLAYER"), players);
    }
}

TEST(DraftPickLoop, AManualPickTakesTheFirstFreeLogEntry) {
    DraftLeague d(2, 20, 3);
    d.state.settings().DraftMode = kManualDraft;
    core::DraftLogPicksRecord& log = d.state.files.DraftLogPicks;
    // This is a reference into the state, so the writes below change the draft itself. Entries
    // count from 0, and with entry 0 taken the next pick belongs in entry 1.
    log.ManualPickTeam[0] = 2;
    log.ManualPickPlayer[0] = 7;
    d.state.DraftTeamOnClock = 1;
    d.state.SelectedSlot = d.freeAgent(1);
    ASSERT_TRUE(DraftPlayer(d.load(), d.state).placed);
    const core::DraftFiles saved = core::LoadDraftFiles(d.folder());
    EXPECT_EQ(saved.DraftLogPicks.ManualPickTeam[1], 1);
    EXPECT_EQ(saved.DraftLogPicks.ManualPickPlayer[1], d.freeAgent(1));
    EXPECT_EQ(saved.DraftLogPicks.ManualPickTeam[0], 2);

    // With all 8000 entries used the player is still placed, but not logged.
    log.ManualPickTeam.fill(2);
    // A copy, unlike log, so it keeps the player column as it was before the pick.
    const auto before = log;
    d.state.SelectedSlot = d.freeAgent(2);
    ASSERT_TRUE(DraftPlayer(d.load(), d.state).placed);
    EXPECT_EQ(d.onDisk(d.freeAgent(2)).TeamNumber, 1);
    EXPECT_EQ(d.state.files.DraftLogPicks.ManualPickPlayer, before.ManualPickPlayer);
}

}  // namespace
