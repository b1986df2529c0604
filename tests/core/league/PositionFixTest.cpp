/*
 * Checks the correction of players' forward positions at two levels. A table of cases first runs
 * single records through CorrectPlayerPositions, comparing the three position flags and the depth
 * places tied to them. A separate test then covers the question of whether a league is due for the
 * correction. The last two tests build a small league on disk and run CorrectPositionEligibility
 * on it, once to the end and once against a player file that cannot be read. They compare file
 * bytes with snapshots taken before the call, so a stray write shows up as well as a missing one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "core/league/LeagueRules.h"
#include "core/league/PositionFix.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace {

using core::PlayerRecord;
using core::PositionOutcome;

// A forward with every depth place set, `faceoffs` taken (won and lost about evenly) in
// `iceSeconds` of the real season.
PlayerRecord forward(int lw, int c, int rw, int faceoffs, int iceSeconds, const char* last = "Kalomer") {
    PlayerRecord p;
    p.FirstName = "Alder";
    p.LastName = last;
    p.PlaysLeftWing = static_cast<std::uint8_t>(lw);
    p.PlaysCenter = static_cast<std::uint8_t>(c);
    p.PlaysRightWing = static_cast<std::uint8_t>(rw);
    p.stats(1).FaceoffsWon = static_cast<std::int16_t>(faceoffs / 2);
    p.stats(1).FaceoffsLost = static_cast<std::int16_t>(faceoffs - faceoffs / 2);
    p.stats(1).IceSeconds = iceSeconds;
    // Each place gets its own nonzero number, so a place that was cleared to 0 or mixed up with
    // another fails its comparison.
    p.LeftWingDepth = 1;
    p.RightWingDepth = 2;
    p.CentreDepth = 3;
    p.PowerPlayForwardDepth1 = 4;
    p.PowerPlayForwardDepth3 = 5;
    p.PowerPlayForwardDepth2 = 6;
    p.PowerPlayDefenceDepth = 7;
    p.PenaltyKillDepth = {8, 9, 10};
    p.DefenceDepth = 11;
    return p;
}

// The outcome counts only when excepted is true. The expected flags lw, c and rw also decide which
// depth places the test expects to survive.
struct FixCase {
    const char* what;
    PlayerRecord player;
    bool excepted;
    PositionOutcome outcome;
    int lw, c, rw;  // flags afterwards
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FixCase.
// Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const FixCase& c, std::ostream* os) { *os << c.what; }

class PositionFixTable : public ::testing::TestWithParam<FixCase> {};

TEST_P(PositionFixTable, FlagsAndDepthPlaces) {
    const FixCase& t = GetParam();
    core::PositionExceptionTable exceptions;
    // The key is the first and last name forward() gives by default, joined by a space. A case
    // built with another surname would no longer go with this entry.
    if (t.excepted) exceptions.emplace("Alder Kalomer", t.outcome);
    // Works on a copy, because t.player supplies the depth places from before the correction.
    PlayerRecord p = t.player;
    core::CorrectPlayerPositions(p, exceptions);
    EXPECT_EQ(p.PlaysLeftWing, t.lw) << t.what;
    EXPECT_EQ(p.PlaysCenter, t.c) << t.what;
    EXPECT_EQ(p.PlaysRightWing, t.rw) << t.what;
    // Each position's places are kept while its flag is set and cleared otherwise.
    const PlayerRecord& was = t.player;
    // Takes the expected flag from the case, not the corrected one from p, so a wrong flag cannot
    // hide wrongly kept places.
    auto kept = [](bool flag, int before) { return flag ? before : 0; };
    EXPECT_EQ(p.CentreDepth, kept(t.c, was.CentreDepth)) << t.what;
    EXPECT_EQ(p.PowerPlayForwardDepth2, kept(t.c, was.PowerPlayForwardDepth2)) << t.what;
    EXPECT_EQ(p.PenaltyKillDepth[1], kept(t.c, was.PenaltyKillDepth[1])) << t.what;
    EXPECT_EQ(p.LeftWingDepth, kept(t.lw, was.LeftWingDepth)) << t.what;
    EXPECT_EQ(p.PowerPlayForwardDepth1, kept(t.lw, was.PowerPlayForwardDepth1)) << t.what;
    EXPECT_EQ(p.RightWingDepth, kept(t.rw, was.RightWingDepth)) << t.what;
    EXPECT_EQ(p.PowerPlayForwardDepth3, kept(t.rw, was.PowerPlayForwardDepth3)) << t.what;
    // Places of no forward position are never touched.
    EXPECT_EQ(p.PenaltyKillDepth[0], 8) << t.what;
    EXPECT_EQ(p.PenaltyKillDepth[2], 10) << t.what;
    EXPECT_EQ(p.PowerPlayDefenceDepth, 7) << t.what;
    EXPECT_EQ(p.DefenceDepth, 11) << t.what;
}

// Long enough to put whole faceoff counts close to the limit of 3 per hour: 105 * 60 / 2100 is
// exactly 3, while 103 gives 2.94 and 100 gives 2.86.
constexpr int k2100Minutes = 2100 * 60;
constexpr int kHour = 3600;
constexpr auto kNone = PositionOutcome::CentreRemoved;  // unused where not excepted

// Sets the split directly, since forward() halves its count: six faceoffs there would come out as
// three won, which cannot express a player who won none.
PlayerRecord withFaceoffs(PlayerRecord p, int won, int lost) {
    p.stats(1).FaceoffsWon = static_cast<std::int16_t>(won);
    p.stats(1).FaceoffsLost = static_cast<std::int16_t>(lost);
    return p;
}

// Starts with no forward flag but with the forward depth places still filled, so they must be
// cleared unless the player gains centre. For example, 21 faceoffs in two hours is 10.5 per hour,
// which grants it.
PlayerRecord defenceman(int faceoffs, int seconds) {
    PlayerRecord p = forward(0, 0, 0, faceoffs, seconds);
    p.PlaysDefense = 1;
    return p;
}

// The cases sit on both sides of each limit: under 3 faceoffs per hour a wing-centre loses centre,
// over 10 a player has it, and under 50 seconds of ice time nothing changes. An exception can
// override the lower limit but not the upper one. In the last case, 11 per hour, the exception
// still supplies the right wing while centre stays.
INSTANTIATE_TEST_SUITE_P(
    PositionFix, PositionFixTable,
    ::testing::Values(
        FixCase{"wing-centre at 2.86 loses centre", forward(1, 1, 0, 100, k2100Minutes), false, kNone, 1, 0,
                0},
        FixCase{"wing-centre at 2.94 loses centre", forward(1, 1, 0, 103, k2100Minutes), false, kNone, 1, 0,
                0},
        FixCase{"wing-centre at exactly 3 keeps it", forward(1, 1, 0, 105, k2100Minutes), false, kNone, 1, 1,
                0},
        FixCase{"centre only at rate 0 keeps it", forward(0, 1, 0, 0, kHour), false, kNone, 0, 1, 0},
        FixCase{"defenceman at 10.5 gains centre", defenceman(21, 2 * kHour), false, kNone, 0, 1, 0},
        FixCase{"defenceman at exactly 10 does not", defenceman(10, kHour), false, kNone, 0, 0, 0},
        FixCase{"both wings without centre at 12 gets all three", forward(1, 1, 1, 12, kHour), true,
                PositionOutcome::BothWingsNoCentre, 1, 1, 1},
        FixCase{"49 seconds: untouched even when excepted", forward(1, 1, 1, 0, 49), true,
                PositionOutcome::NoForwardPosition, 1, 1, 1},
        FixCase{"50 seconds: processed", forward(1, 1, 0, 0, 50), false, kNone, 1, 0, 0},
        FixCase{"stale wing places of a centre are cleared", forward(0, 1, 0, 60, kHour), false, kNone, 0, 1,
                0},
        FixCase{"exception gives left wing and centre below 3", forward(0, 0, 1, 0, kHour), true,
                PositionOutcome::LeftWingAndCentre, 1, 1, 0},
        FixCase{"exception: none of the three", forward(1, 1, 1, 6, kHour), true,
                PositionOutcome::NoForwardPosition, 0, 0, 0},
        FixCase{"exception: centre removed when no faceoff won",
                withFaceoffs(forward(1, 1, 1, 0, kHour), 0, 6), true,
                PositionOutcome::CentreRemovedIfNoFaceoffWon, 1, 0, 1},
        FixCase{"exception: centre kept after a faceoff won", forward(0, 1, 1, 8, kHour), true,
                PositionOutcome::CentreRemovedIfNoFaceoffWon, 0, 1, 1},
        FixCase{"exception: right wing only", forward(1, 1, 0, 6, kHour), true,
                PositionOutcome::RightWingOnly, 0, 0, 1},
        FixCase{"no exception removes centre above 10", forward(1, 1, 0, 11, kHour), true,
                PositionOutcome::BothWingsNoCentre, 1, 1, 1}));

TEST(PositionFix, DueForLeaguesOf2024AndProjectionsOf2025Once) {
    struct Case {
        int firstYear;
        const char* folder;
        int marker;
        bool due;
    };
    for (Case c :
         {Case{2024, "/data/Seasons/League", 0, true}, Case{2025, "/data/Seasons/2025Projection", 0, true},
          Case{2025, "/data/Seasons/2025Projection/", 0, true}, Case{2025, "/data/Seasons/League", 0, false},
          Case{2023, "/data/Seasons/2023Projection", 0, false},
          Case{2024, "/data/Seasons/League", 188, false}}) {
        core::League league;
        league.LeagueFolder = c.folder;
        league.Rules.LeagueRules.PositionFixMarker = static_cast<std::uint8_t>(c.marker);
        league.Players.resize(3);
        // Only entry 1 gets a year, so the answer has to come from the first real player; entry 0
        // is not one.
        league.Players[1].BaseYear = static_cast<std::int16_t>(c.firstYear);
        EXPECT_EQ(core::PositionEligibilityCorrectionDue(league), c.due) << c.firstYear << " " << c.folder;
    }
    // With entry 0 alone there is no player to take a year from, and the answer must be no.
    core::League empty;
    empty.Players.resize(1);
    EXPECT_FALSE(core::PositionEligibilityCorrectionDue(empty));
}

// ---- the whole league ----

struct LeagueFixture {
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::League> league = std::make_unique<core::League>();

    LeagueFixture() {
        league->LeagueFolder = tmp.path();
        league->Teams.resize(core::kTeamTableSize);
        league->Plans.resize(core::kTeamTableSize);
        league->Teams[1].Active = 1;
        league->Teams[3].Active = 1;
        // Team 2 is inactive but gets a saved plan too, so the file holds a record that the
        // correction must leave alone.
        for (int t = 1; t <= 3; ++t)
            core::SaveGamePlan(tmp.path(), t, league->Plans[static_cast<std::size_t>(t)]);

        // The first has no faceoffs and loses centre. The second has 600 * 60 / 2100, about 17 per
        // hour, and keeps it. The third would lose it at rate 0, but 10 seconds of ice time is too
        // little to be judged.
        std::vector<PlayerRecord> players = {forward(1, 1, 1, 0, k2100Minutes, "Corrected"),
                                             forward(1, 1, 1, 600, k2100Minutes, "Unchanged"),
                                             forward(1, 1, 0, 0, 10, "Untouched")};
        std::vector<core::PlayerToWrite> writes;
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i].PlayerNumber = static_cast<std::int16_t>(i + 1);
            players[i].TeamNumber = 1;
            // Stores pointers into players, so that vector must not grow or go away before
            // writePlayers has run.
            writes.push_back({i + 1, &players[i]});
        }
        core::writePlayers(tmp.path(), writes);
        // The table in memory as the opening screen keeps it: the file's players and a
        // merged-totals record after them that the file does not hold.
        league->Players = core::readLeaguePlayers(tmp.path());
        // Copied from the player who will lose centre, so a correction wrongly applied to this
        // entry would be visible.
        PlayerRecord merged = players[0];
        merged.TeamNumber = 777;
        league->Players.push_back(merged);
    }

    platform::Bytes file(const char* name) const { return platform::readWholeFile(tmp.path() / name); }
};

TEST(PositionFix, CorrectsTheFileFlagsActivePlansThenMarksTheRulesDone) {
    LeagueFixture fx;
    const platform::Bytes playersBefore = fx.file("HKPLAYER");
    const platform::Bytes plansBefore = fx.file("HKgameplan");

    core::CorrectPositionEligibility(*fx.league, {});

    // Only the changed player's bytes differ in the file: centre flag and centre places.
    const platform::Bytes players = fx.file("HKPLAYER");
    ASSERT_EQ(players.size(), playersBefore.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The stored centre places 3, 6 and 9 become 0, one differing byte each, and the flag
        // makes the fourth.
        bool changedByte = i == 84 || i == 767 || i == 772 || i == 775;
        EXPECT_EQ(players[i] != playersBefore[i], changedByte) << "byte " << i;
    }
    EXPECT_EQ(players[84], 0);

    // Active teams 1 and 3 rebuild at their next load; inactive team 2 does not.
    const platform::Bytes plans = fx.file("HKgameplan");
    ASSERT_EQ(plans.size(), plansBefore.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // Plan records are 32000 bytes long and start with team 1, so team 3 begins at 64000 and
        // its flag lies at 95516.
        bool flagByte = i == 31516 || i == 2 * 32000 + 31516;
        EXPECT_EQ(plans[i], flagByte ? 1 : plansBefore[i]) << "byte " << i;
    }
    EXPECT_EQ(fx.league->Plans[1].DepthRebuildFlag, 1);
    EXPECT_EQ(fx.league->Plans[2].DepthRebuildFlag, 0);
    EXPECT_EQ(fx.league->Plans[3].DepthRebuildFlag, 1);

    const platform::Bytes rules = fx.file("HKRULES");
    // Stops the test on a short file, before the index below could run past its end. The fixture
    // writes no rules file, so this one comes from the correction.
    ASSERT_GT(rules.size(), 1966u);
    EXPECT_EQ(rules[1966], core::kPositionFixDone);
    EXPECT_EQ(fx.league->Rules.LeagueRules.PositionFixMarker, core::kPositionFixDone);
    EXPECT_FALSE(core::PositionEligibilityCorrectionDue(*fx.league));

    // The table in memory keeps its entries, merged record included, with the file's fix.
    ASSERT_EQ(fx.league->Players.size(), 5u);
    // Five entries are entry 0, the three players and the merged record. The last keeps centre
    // although its data matched entry 1.
    EXPECT_EQ(fx.league->Players[1].PlaysCenter, 0);
    EXPECT_EQ(fx.league->Players[1].CentreDepth, 0);
    EXPECT_EQ(fx.league->Players[2].PlaysCenter, 1);
    EXPECT_EQ(fx.league->Players[4].TeamNumber, 777);
    EXPECT_EQ(fx.league->Players[4].PlaysCenter, 1);
}

TEST(PositionFix, UnreadablePlayerFileLeavesTheLeagueNotDone) {
    LeagueFixture fx;
    std::filesystem::remove(fx.tmp.path() / "HKPLAYER");
    // A directory under the file's name makes the path exist while reading it as a file fails.
    std::filesystem::create_directory(fx.tmp.path() / "HKPLAYER");
    const platform::Bytes plansBefore = fx.file("HKgameplan");

    EXPECT_THROW(core::CorrectPositionEligibility(*fx.league), platform::FileError);

    // The done marker must not be saved or set in memory after a failure, otherwise the league
    // would count as corrected and not be tried again.
    EXPECT_FALSE(std::filesystem::exists(fx.tmp.path() / "HKRULES"));
    EXPECT_EQ(fx.league->Rules.LeagueRules.PositionFixMarker, 0);
    EXPECT_EQ(fx.file("HKgameplan"), plansBefore);
    EXPECT_EQ(fx.league->Plans[1].DepthRebuildFlag, 0);
    EXPECT_EQ(fx.league->Players.size(), 5u);
}

}  // namespace
