// The active span, the daily lineup's scratch dates, the rating nudges and the computer GM's
// permission, on a fixture team loaded into side 1.
#include <gtest/gtest.h>

#include "core/teamload/TeamLoad.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "team/admin/RosterStatus.h"

namespace {

// The span runs from 3/10 to 7/20. Month decides before day: 5/1 is inside although its day is
// lower than the starting 10, and 2/28 is outside although its day is higher.
TEST(RosterStatus, ActiveSpanBoundsAreInclusiveAndAnUnsetSpanIsTheWholeSeason) {
    core::PlayerRecord p;
    p.ActiveStartMonth = 3;
    p.ActiveStartDay = 10;
    p.ActiveEndMonth = 7;
    p.ActiveEndDay = 20;
    struct Case {
        int month, day;
        bool outside;
    };
    for (const Case c : {Case{3, 9, true},
                         {3, 10, false},
                         {2, 28, true},
                         {5, 1, false},
                         {7, 20, false},
                         {7, 21, true},
                         {8, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(team::OutsideActiveSpan(p, c.month, c.day), c.outside);
    }
    // No dates are set here, and such a record must count as active on any day, not as outside an
    // empty span.
    const core::PlayerRecord unset;
    EXPECT_FALSE(team::OutsideActiveSpan(unset, 6, 15));
}

// A date is kept as month times 100 plus day, so 3/5 is 305. A scratch takes the first entry
// holding 0.
TEST(RosterStatus, DailyLineupRecordsAScratchOnceAndAnActivationClearsEveryEntryOfTheDate) {
    core::PlayerRecord p;
    p.MissedGameDates[0] = 412;
    p.MissedGameDates[2] = 305;  // entry 1 is the first empty one
    team::RecordDailyLineupStatus(p, false, 3, 5);
    EXPECT_EQ(p.MissedGameDates[1], 305);
    // The entry already at 2 does not stop the new one at 1, so the date now counts twice; the
    // activation below must clear both and leave 412 alone.
    EXPECT_EQ(team::DailyLineupMarks(p, 3, 5), 2);
    team::RecordDailyLineupStatus(p, true, 3, 5);
    EXPECT_EQ(team::DailyLineupMarks(p, 3, 5), 0);
    EXPECT_EQ(p.MissedGameDates[0], 412);
    team::RecordDailyLineupStatus(p, false, 0, 5);  // no game date: nothing recorded
    EXPECT_EQ(team::DailyLineupMarks(p, 0, 5), 0);
    // With no entry at 0 the scratch is dropped and no older date is overwritten.
    p.MissedGameDates.fill(101);
    team::RecordDailyLineupStatus(p, false, 3, 5);  // all entries in use
    EXPECT_EQ(team::DailyLineupMarks(p, 3, 5), 0);
}

// The order of the members matters: ctx is built from the address of fx, which is written inside
// tmp. They are destroyed in reverse, so the folder goes last.
struct LoadedTeam {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 2, 6);
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx = pelvane::test::MakeLoadContext(&fx);
    LoadedTeam() { core::LoadTeam(ctx->load); }
};

// Ratings below 25 are not moved in either direction, so 24 and 10 stay as they are. A 25 may
// still drop to 24, after which further nudges pass it by. At 255 an upward step must stop, as the
// byte would wrap to 0.
TEST(RosterStatus, NudgesMoveRatingsOfTwentyFiveAndUpAndStopAtTheByteTop) {
    LoadedTeam t;
    struct Case {
        team::RatingNudge nudge;
        int before, after;
        bool offence;
    };
    const Case cases[] = {
        {team::RatingNudge::DefenseUp, 24, 24, false},   {team::RatingNudge::DefenseUp, 25, 26, false},
        {team::RatingNudge::DefenseDown, 25, 24, false}, {team::RatingNudge::OffenseUp, 255, 255, true},
        {team::RatingNudge::OffenseDown, 30, 29, true},  {team::RatingNudge::OffenseDown, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.nudge)) + " from " + std::to_string(c.before));
        // The conditional yields the field itself, so the assignment writes to whichever rating
        // the case names.
        core::PlayerRecord& p = t.ctx->player(2);
        (c.offence ? p.OffenseRating : p.DefenseRating) = static_cast<std::uint8_t>(c.before);
        // The rating not named by the nudge must come through unchanged.
        const std::uint8_t other = c.offence ? p.DefenseRating : p.OffenseRating;
        team::NudgeTeamRatings(t.ctx->load, c.nudge);
        EXPECT_EQ(c.offence ? p.OffenseRating : p.DefenseRating, c.after);
        EXPECT_EQ(c.offence ? p.DefenseRating : p.OffenseRating, other);
    }
    // A slot of another team is left alone.
    core::PlayerRecord& stranger = t.ctx->player(9);
    stranger.TeamNumber = 999;
    stranger.OffenseRating = 40;
    team::NudgeTeamRatings(t.ctx->load, team::RatingNudge::OffenseUp);
    EXPECT_EQ(stranger.OffenseRating, 40);
}

// The call returns the new state, so the result and the stored flag have to agree each time.
TEST(RosterStatus, ComputerGmPermissionFlipsOnAndOff) {
    LoadedTeam t;
    auto& flag = t.ctx->load.league.Plans[1].ComputerGmRosterChanges;
    flag = 0;
    EXPECT_TRUE(team::ToggleComputerGmRosterChanges(t.ctx->load));
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(team::ToggleComputerGmRosterChanges(t.ctx->load));
    EXPECT_EQ(flag, 0);
}

}  // namespace

namespace {

// A full roster has no room. A slot frees up when it belongs to no team, or to another team number
// with at most 80 replay games.
TEST(RosterStatus, DraftRoomIsAnySlotButTheTeamsOwnOrAnEarlierRecordWithOverEightyReplayGames) {
    LoadedTeam t;
    core::TeamLoad& load = t.ctx->load;
    const auto fill = [&](int team, int replayGames) {
        for (int s = 1; s <= core::kSideSlots; ++s) {
            core::PlayerRecord& p = t.ctx->player(s);
            p.TeamNumber = static_cast<std::int16_t>(team);
            p.stats(2).GamesPlayed = static_cast<std::uint8_t>(replayGames);
        }
    };
    // All slots are the team's own: the one arrangement here without an exception, and the base
    // for the cases below.
    fill(load.CurrentTeam, 0);
    EXPECT_FALSE(team::RosterHasDraftRoom(load));
    t.ctx->player(50).TeamNumber = 0;  // an empty place
    EXPECT_TRUE(team::RosterHasDraftRoom(load));
    struct Case {
        int replayGames;
        bool room;
    };
    for (const Case c : {Case{80, true}, Case{81, false}}) {
        // Fills again so that a slot changed earlier cannot decide this case.
        fill(load.CurrentTeam, 0);
        // The team's number plus 1000 marks an earlier record of the team. 80 games still leave
        // the slot free, 81 keep it taken.
        t.ctx->player(17).TeamNumber = static_cast<std::int16_t>(load.CurrentTeam + 1000);
        t.ctx->player(17).stats(2).GamesPlayed = static_cast<std::uint8_t>(c.replayGames);
        EXPECT_EQ(team::RosterHasDraftRoom(load), c.room) << c.replayGames;
    }
}

}  // namespace
