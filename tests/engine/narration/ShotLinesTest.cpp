#include <gtest/gtest.h>

#include <set>
#include <string>

#include "NarrationFixture.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/ShotNarration.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::ShotKind;
using engine::Word;
using narration_test::Env;
using Lines = std::set<std::string>;

// A shot by V1 from on-ice position 1 at a spot, the visitors attacking in the offensive zone.
void ShotSetUp(Env& env, int spot, Word result = Word::Save) {
    engine::Game& g = *env.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayCall = Word::Balanced;
    g.flow.PlayResult = result;
    g.ice.ChosenSlot = 1;
    g.ice.SpotCodes[1] = spot;
    g.weights.GoalChance = 0.12;
    g.narration.PuckHolderName = "V1";  // already told with the puck: no possession lead-in
    g.Sides.SidePlayers[1][1].ScoringInRating = 5;
    g.Sides.SidePlayers[1][1].OffenseRating = 100;  // never fans on a shot by his own rating
}

// The shot line is the one with a shot ticker.
int ShotLineNumber(const Env& env) {
    for (int n = 1; n <= env.lines(); ++n)
        if (env.game->pbp.PbpLineTickers[static_cast<std::size_t>(n)] >= 101) return n;
    return 0;
}

TEST(DescribeShot, EachSpotGivesOnlyItsWordingsAndAllOfThem) {
    const Lines badAngle = {"V1 shoots from a bad angle"};
    const struct {
        const char* name;
        int spot;
        int passer;  // the carrier's passer; 0: the shooter carried it himself
        int year;
        Lines wordings;
    } cases[] = {
        {"behind the net", 1, 3, 2000, {"V1 shoots"}},
        {"in close, fed",
         3,
         3,
         2000,
         {"V1 with a wrist shot", "V1 with a snap shot", "V1 with a one-timer!", "V1 shoots!"}},
        {"in close, alone", 3, 0, 2000, {"wrist shot!", "snap shot!", "V1 with a one-timer!", "V1 shoots!"}},
        {"the point, fed",
         5,
         3,
         2000,
         {"V1 winds up and fires", "V1 with a slap shot", "one timer!", "V1 with a one-timer!", "V1 shoots",
          "V1 with a wrist shot", "V1 shoots through traffic"}},
        {"the point, before slap shots", 5, 3, 1930, {"V1 shoots", "V1 with a wrist shot"}},
        {"mid-range, fed",
         4,
         3,
         2000,
         {"V1 with a slap shot", "V1 with a wrist shot", "V1 with a snap shot", "V1 winds up and fires",
          "V1 with a one-timer!", "V1 shoots"}},
    };
    for (const auto& c : cases) {
        Lines seen;
        for (int seed = 1; seed <= 1500; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, c.spot);
            env.game->narration.ShotPasserSlot = c.passer;
            env.league.Teams[1].SeasonYear = static_cast<std::int16_t>(c.year);
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            const int n = ShotLineNumber(env);
            ASSERT_GT(n, 0) << c.name;
            const std::string line = env.line(n);
            EXPECT_TRUE(c.wordings.count(line) || badAngle.count(line)) << c.name << ": " << line;
            EXPECT_EQ(env.side(n), 1) << c.name;
            const bool oneTimer = line.find("one-timer") != std::string::npos || line == "one timer!";
            if (oneTimer && env.game->narration.Shot != ShotKind::Weak) {
                EXPECT_EQ(env.game->narration.Shot, ShotKind::OneTimer) << c.name;
                EXPECT_EQ(env.game->narration.ShotKindText, "one timer");
            }
            if (!badAngle.count(line)) seen.insert(line);
        }
        EXPECT_EQ(seen, c.wordings) << c.name;
    }
}

TEST(DescribeShot, TickerFollowsTheChanceExceptForBadAnglesAndRebounds) {
    const struct {
        double chance;
        ShotKind kind;
        int ticker;  // 0: none
    } cases[] = {{0.05, ShotKind::Plain, 101}, {0.06, ShotKind::Plain, 102}, {0.10, ShotKind::Plain, 102},
                 {0.15, ShotKind::Plain, 102}, {0.16, ShotKind::Plain, 103}, {0.20, ShotKind::Plain, 103},
                 {0.25, ShotKind::Plain, 103}, {0.26, ShotKind::Plain, 104}, {0.40, ShotKind::Plain, 104},
                 {0.40, ShotKind::Rebound, 0}};
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 200; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 4);
            engine::Game& g = *env.game;
            g.weights.GoalChance = c.chance;
            g.narration.Shot = c.kind;
            g.narration.ShotChancePercent = 77;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            ASSERT_GE(env.lines(), 1);
            const int ticker = g.pbp.PbpLineTickers[1];
            if (c.kind == ShotKind::Rebound) {
                EXPECT_EQ(ticker, 0);
                EXPECT_EQ(g.narration.ShotChancePercent, 77);  // kept from the shot before
            } else if (g.driver.BadAngleShot) {
                EXPECT_EQ(ticker, 101);
            } else {
                EXPECT_EQ(ticker, c.ticker) << c.chance;
            }
        }
    }
}

TEST(DescribeShot, BadAnglesComeMoreOftenAfterALowChanceShot) {
    // Below twice the shooter's scoring rating, the previous shot's chance makes a bad angle 1 in
    // 15, otherwise 1 in 40; never from behind the net. A shot told after a bad-angle shot of the
    // same step (its rebound) keeps the bad angle on the first test, and starts afresh on the
    // other.
    const struct {
        int previousPercent, shotZone;
        bool badAngleBefore;
        double share;
    } cases[] = {{0, 0, false, 1.0 / 15},  {9, 0, false, 1.0 / 15}, {10, 0, false, 1.0 / 40},
                 {50, 0, false, 1.0 / 40}, {0, 1, false, 0},        {9, 0, true, 1},
                 {10, 0, true, 1.0 / 40},  {0, 1, true, 0}};
    constexpr int kSeeds = 3000;
    for (const auto& c : cases) {
        int badAngles = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 4);  // scoring rating 5
            env.game->narration.ShotChancePercent = c.previousPercent;
            env.game->marks.ShotZone = c.shotZone;
            env.game->driver.BadAngleShot = c.badAngleBefore;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            badAngles += env.game->driver.BadAngleShot ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(badAngles) / kSeeds, c.share, 0.015)
            << c.previousPercent << (c.badAngleBefore ? " after a bad angle" : "");
    }
}

TEST(DescribeShot, PowerPlayShotsAreCountedOnlyWhileTheDefenceIsShort) {
    const struct {
        int attackers, defenders;
        Word result;
        int after;  // from 2 before the shot
    } cases[] = {{5, 4, Word::Save, 3},
                 {5, 4, Word::Goal, 3},
                 {5, 4, Word::Miss, 2},
                 {5, 5, Word::Save, 0},
                 {4, 5, Word::Save, 2}};
    for (const auto& c : cases) {
        Env env;
        ShotSetUp(env, 4, c.result);
        env.game->ice.SkatersOnIce[1] = c.attackers;
        env.game->ice.SkatersOnIce[2] = c.defenders;
        env.game->narration.PowerPlayShotCount = 2;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        EXPECT_EQ(env.game->narration.PowerPlayShotCount, c.after) << c.attackers << " on " << c.defenders;
    }
}

TEST(DescribeShot, TheLongShotWordingsComeInTheirShares) {
    constexpr int kSeeds = 2000;
    int fly = 0;
    int redLine = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        ShotSetUp(env, 4);
        env.game->flow.PlaySituation = Word::NeutralZone;
        env.game->driver.ClockRunsOut = true;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        fly += env.line(1) == "V1 lets it fly from center ice" ? 1 : 0;
        redLine += env.line(1) == "V1 shoots from the red line" ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(fly) / kSeeds, 0.2, 0.03);      // rolls 1-2 of 10
    EXPECT_NEAR(static_cast<double>(redLine) / kSeeds, 0.2, 0.03);  // 3-4
}

TEST(DescribeShot, LongShotEmptyNetAndANameAlreadyTold) {
    for (int seed = 1; seed <= 100; ++seed) {
        {  // from the neutral zone at the buzzer, no zone entry: a long shot and nothing more
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 4);
            engine::Game& g = *env.game;
            g.flow.PlaySituation = Word::NeutralZone;
            g.driver.ClockRunsOut = true;
            g.narration.PuckHolderName = "V1";
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            ASSERT_EQ(env.lines(), 1);
            EXPECT_TRUE(Lines({"V1 lets it fly from center ice", "V1 shoots from the red line",
                               "V1 shoots from center ice"})
                            .count(env.line(1)))
                << env.line(1);
            EXPECT_EQ(g.narration.Shot, ShotKind::Long);
            EXPECT_EQ(g.narration.ShotKindText, "long shot");
            EXPECT_EQ(g.pbp.PbpLineTickers[1], 0);
            EXPECT_EQ(env.kind(1), 0);
        }
        {  // the same shot on a step that narrates a zone entry is no long shot
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 4);
            engine::Game& g = *env.game;
            g.flow.PlaySituation = Word::NeutralZone;
            g.driver.ClockRunsOut = true;
            g.driver.ZoneAdvanceNote[0] = 1;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            EXPECT_NE(g.narration.Shot, ShotKind::Long);
            EXPECT_GT(ShotLineNumber(env), 0);
        }
        {  // at the empty net: one line, no ticker, no sound
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 3);
            env.game->ice.ExtraAttacker[2] = 1;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            EXPECT_EQ(env.line(1), "V1 shoots for the empty net");
            EXPECT_EQ(env.game->pbp.PbpLineTickers[1], 0);
            EXPECT_EQ(env.kind(1), 0);
            EXPECT_TRUE(env.lines() == 1 || env.line(2) == "..");
        }
        {  // the line before ends with the shooter: the shot line names nobody
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 1);
            narration_test::Line(env, "passes to V1  ");
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            EXPECT_EQ(env.line(1), "passes to V1");  // trimmed in place
            const std::string shot = env.line(ShotLineNumber(env));
            EXPECT_TRUE(shot == "shoots" || shot == "shoots from a bad angle") << shot;
        }
        {  // the previous play ended with the shooter: the play's first line still names him
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 1);
            env.game->narration.PreviousPlayLastLine = "passes to V1";
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            const std::string shot = env.line(ShotLineNumber(env));
            EXPECT_TRUE(shot == "V1 shoots" || shot == "V1 shoots from a bad angle") << shot;
        }
    }
}

// V2 screens in front (position 2, spot 2) of a point shot by V1 fed by V3.
void ScreenSetUp(Env& env) {
    engine::Game& g = *env.game;
    ShotSetUp(env, 5);
    g.ice.SpotCodes[2] = 2;
    g.driver.Screener = {2, 2};
    g.marks.PasserSlots = {3, 4};
    g.marks.FirstPasserName = "V3";
    g.marks.SecondPasserName = "V4";
    g.Sides.SidePlayers[1][2].ScoringInRating = 8;
    g.Sides.SidePlayers[1][2].DeflectUsage = 3;
    g.Sides.SidePlayers[1][6].BaseYear = 2000;
    g.Sides.ShootingPct[1][1] = 1.0;  // never damps the chance
    env.league.Teams[1].SeasonYear = 2000;
}

// The deflector's line is DescribeDeflection's, which a front end may replace.
struct DeflectionCount : engine::ShotNarration {
    int calls = 0;
    void DescribeDeflection(engine::GameContext& ctx) override {
        ++calls;
        engine::ShotNarration::DescribeDeflection(ctx);
    }
};

// The shot video hears of a deflection and of a bad angle as each is told.
struct ShotMarks : engine::MediaService {
    int deflected = 0, badAngles = 0;
    void ShotDeflected(engine::GameContext&) override { ++deflected; }
    void ShotFromBadAngle(engine::GameContext&) override { ++badAngles; }
};

TEST(DescribeShot, ScreenerDeflectionMakesHimTheShooterAndIsCounted) {
    // Chance: (0 x 0.2 + 1) x 8 / 2 x 5.4 = 21.6, x 1.3 x 1.25 = 35.1 in 100: rolls 1 to 35.
    constexpr int kShots = 4000;
    int deflected = 0;
    int goals = 0;
    int saves = 0;
    for (int seed = 1; seed <= kShots; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        DeflectionCount narration;
        env.services.shotNarration = &narration;
        ShotMarks marks;
        env.services.media = &marks;
        ScreenSetUp(env);
        engine::Game& g = *env.game;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        EXPECT_EQ(narration.calls, g.narration.Deflections);
        EXPECT_EQ(marks.deflected, g.narration.Deflections);
        EXPECT_EQ(marks.badAngles, g.driver.BadAngleShot ? 1 : 0);
        EXPECT_EQ(g.narration.DeflectionNarrated, g.narration.Deflections == 1);
        if (g.narration.Deflections == 0) {
            EXPECT_EQ(g.ice.ActingSlot, 1);
            continue;
        }
        ++deflected;
        EXPECT_EQ(g.narration.Deflections, 1);
        EXPECT_EQ(g.ice.ActingSlot, 2);
        EXPECT_EQ(g.ice.ActingPlayerName, "V2");
        EXPECT_EQ(g.marks.PasserSlots[0], 1);  // the player who shot
        EXPECT_EQ(g.marks.PasserSlots[1], 3);  // and his passer
        EXPECT_EQ(g.marks.FirstPasserName, "V1");
        EXPECT_EQ(g.marks.SecondPasserName, "V3");
        EXPECT_EQ(g.narration.Shot, ShotKind::Deflection);
        EXPECT_EQ(g.narration.ShotKindText, "deflection");
        EXPECT_EQ(g.narration.OriginalShooterName, "V1");
        EXPECT_TRUE(g.flow.PlayResult == Word::Goal || g.flow.PlayResult == Word::Save ||
                    g.flow.PlayResult == Word::Miss);
        EXPECT_EQ(g.narration.DeflectionGoals, g.flow.PlayResult == Word::Goal ? 1 : 0);
        goals += g.flow.PlayResult == Word::Goal ? 1 : 0;
        saves += g.flow.PlayResult == Word::Save ? 1 : 0;
        bool told = false;
        for (int n = 1; n <= env.lines(); ++n)
            told = told || env.line(n) == "V2 with the deflection" || env.line(n) == "redirected by V2";
        EXPECT_TRUE(told);
        const engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(g.log.PlayLogIndex)];
        EXPECT_EQ(e.Team.view(), "VIS");
    }
    EXPECT_NEAR(static_cast<double>(deflected) / kShots, 0.351, 0.025);
    // The result drawn again: a goal when RollDie(100) is at most twice the deflector's scoring
    // rating + 7 (23 in 100), else a save 1 time in 10, else a miss.
    EXPECT_NEAR(static_cast<double>(goals) / deflected, 0.23, 0.035);
    EXPECT_NEAR(static_cast<double>(saves) / deflected, 0.077, 0.025);

    // A screener who is the shooter's passer never redirects the shot.
    for (int seed = 1; seed <= 300; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        ScreenSetUp(env);
        env.game->marks.PasserSlots = {2, 4};
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        EXPECT_EQ(env.game->narration.Deflections, 0);
    }
}

TEST(DescribeShot, WeakShotsFollowTheShootersOwnOffence) {
    // 1 in 60, or 1 in 30 when his offence byte is below a d10: a shooter rated 0 fans at
    // 1/60 + 59/60 x 1/30 = 4.94 %, one rated 5 at 1/60 + 59/60 x 1/30 x 1/2 = 3.31 %, one rated
    // 50 or 100 at 1/60 = 1.67 %, whoever else is on the ice.
    const struct {
        int shooter, teammate;
        double rate;
    } cases[] = {{0, 100, 0.0494}, {5, 0, 0.0331}, {50, 0, 0.0167}, {100, 0, 0.0167}};
    constexpr int kShots = 8000;
    for (const auto& c : cases) {
        int weak = 0;
        for (int seed = 1; seed <= kShots; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 4);
            env.game->Sides.SidePlayers[1][1].OffenseRating = static_cast<std::uint8_t>(c.shooter);
            for (int slot = 2; slot <= 6; ++slot)
                env.game->Sides.SidePlayers[1][slot].OffenseRating = static_cast<std::uint8_t>(c.teammate);
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            if (env.game->narration.Shot == ShotKind::Weak) ++weak;
        }
        EXPECT_NEAR(static_cast<double>(weak) / kShots, c.rate, 0.008) << c.shooter;
    }
}

TEST(DescribeShot, StickBreaksOnMissesOnlyWhileEveryTeammateHasOne) {
    constexpr int kShots = 5000;
    for (const bool teammateWithout : {false, true}) {
        int broken = 0;
        for (int seed = 1; seed <= kShots; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            ShotSetUp(env, 4, Word::Miss);
            if (teammateWithout) env.game->marks.NoStick[1][3] = 1;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            if (!env.game->narration.StickBrokeThisPlay) continue;
            ++broken;
            EXPECT_EQ(env.game->marks.NoStick[1][1], 1);
            EXPECT_EQ(env.side(env.lines()), 1);
        }
        if (teammateWithout) {
            EXPECT_EQ(broken, 0);
        } else {
            EXPECT_NEAR(static_cast<double>(broken) / kShots, 0.02, 0.006);
        }
    }
}

// A missed shot the screener redirected: the stick that breaks is the one of the shooter the
// line names, not the deflector's.
TEST(DescribeShot, AStickBrokenOnADeflectedMissIsTheShootersItNames) {
    int broken = 0;
    for (int seed = 1; seed <= 6000; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        ScreenSetUp(env);
        env.game->flow.PlayResult = Word::Miss;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        if (env.game->narration.Shot != ShotKind::Deflection || !env.game->narration.StickBrokeThisPlay)
            continue;
        ++broken;
        EXPECT_EQ(env.game->marks.NoStick[1][1], 1) << "seed " << seed;
        EXPECT_EQ(env.game->marks.NoStick[1][2], 0) << "seed " << seed;
        const std::string line = env.line(env.lines());
        EXPECT_EQ(line.find("V2"), std::string::npos) << line;
    }
    EXPECT_GE(broken, 5);
}

TEST(DescribeCarrierPressure, NamesTheCarrierOnTheIceOrTheTeam) {
    const Lines endings = {" with the puck",      " trying to create",      " trying to make a play",
                           " is being pressured", " getting pressured",     " looks for help",
                           " in control",         " looking to make a play"};
    for (int seed = 1; seed <= 100; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.ice.ActingSlot = 2;
        g.narration.PressuredCarrierName = "Somebody Gone";  // left the ice
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeCarrierPressure(ctx);
        ASSERT_EQ(env.lines(), 1);
        const std::string line = env.line(1);
        ASSERT_EQ(line.rfind("V2", 0), 0u) << line;
        EXPECT_TRUE(endings.count(line.substr(2))) << line;
        EXPECT_EQ(env.side(1), 1);
        EXPECT_EQ(g.narration.PuckHolderName, "V2");
    }
    {  // the attack began with the goalie's pass: nobody is told pressured
        Env env;
        env.game->ice.ActingSlot = 2;
        env.game->resolution.GoalieAssist = true;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeCarrierPressure(ctx);
        EXPECT_EQ(env.lines(), 0);
    }
    {  // nobody to name: the team
        Env env;
        env.game->ice.ActingSlot = 9;  // an empty roster slot
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeCarrierPressure(ctx);
        EXPECT_EQ(env.line(1), "Visitors in control");
    }
    {  // late in a play the pressure is not told
        Env env;
        for (const char* l : {"a", "b", "c"}) narration_test::Line(env, l);
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeCarrierPressure(ctx);
        EXPECT_EQ(env.lines(), 3);
    }
}

}  // namespace

namespace {

// A rebound goal's second passer nobody heard of loses his assist; with no second passer the
// goal's own rules are left to find one.
TEST(DescribeShot, ReboundGoalDropsASecondPasserNobodyHeardOf) {
    const struct {
        const char* lineBefore;
        const char* second;
        bool kept;
    } cases[] = {
        {"V4 passes to V3", "V4", true}, {"V3 has the puck", "V4", false}, {"V3 has the puck", "", true}};
    for (const auto& c : cases) {
        Env env;
        ShotSetUp(env, 3, engine::Word::Goal);
        engine::Game& g = *env.game;
        g.narration.Shot = engine::ShotKind::Rebound;
        g.marks.PasserSlots = {3, std::string(c.second).empty() ? 0 : 4};
        g.marks.FirstPasserName = "V3";
        g.marks.SecondPasserName = c.second;
        narration_test::Line(env, c.lineBefore);
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        EXPECT_EQ(g.marks.PasserSlots[1], c.kept && *c.second != 0 ? 4 : 0) << c.lineBefore;
        EXPECT_EQ(g.marks.SecondPasserName, c.kept ? c.second : "") << c.lineBefore;
        EXPECT_EQ(g.driver.SecondAssistUnseen[0], c.kept ? 0 : 1) << c.lineBefore;
    }
}

TEST(DescribeShot, GoalNamesItsPassersBeforeTheShot) {
    const Lines toFirst = {"to V3", "passes to V3"};
    const Lines toSecond = {"to V4", "passes to V4"};
    const Lines toShooter = {"to V1", "passes to V1", "return pass to V1", "passed back to V1"};
    for (int seed = 1; seed <= 200; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        ShotSetUp(env, 4, engine::Word::Goal);
        engine::Game& g = *env.game;
        g.narration.PuckHolderName.clear();
        g.marks.PasserSlots = {3, 4};
        g.marks.FirstPasserName = "V3";
        g.marks.SecondPasserName = "V4";
        for (const char* l :
             {"Visitors with a line change", "Hometown is on its heels", "loose puck", "won by V2"})
            narration_test::Line(env, l);
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        ASSERT_GE(env.lines(), 8);
        EXPECT_TRUE(toFirst.count(env.line(5))) << env.line(5);
        EXPECT_TRUE(toSecond.count(env.line(6))) << env.line(6);
        EXPECT_TRUE(toShooter.count(env.line(7))) << env.line(7);
        EXPECT_GT(g.pbp.PbpLineTickers[8], 100);  // then the shot
    }
}

}  // namespace

namespace {

// A play whose buffer is already full: every routine's lines are refused and counted, nothing is
// written past the last line, and the earlier lines stay as they were.
TEST(ShotAndPossessionNarration, AFullBufferRefusesTheirLines) {
    for (int seed = 1; seed <= 100; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        ShotSetUp(env, 5, engine::Word::Goal);
        engine::Game& g = *env.game;
        g.marks.PasserSlots = {3, 4};
        g.marks.FirstPasserName = "V3";
        g.marks.SecondPasserName = "V4";
        g.participants.PasserPositions = {3, 4};
        g.narration.ShotPasserSlot = 3;
        g.narration.PuckHolderName.clear();
        g.participants.HitterName = "H4";
        g.participants.HitterSlot = 4;
        g.flow.PlaySituation = engine::Word::FaceoffNeutral11;
        g.resolution.AgitatedPlayers = {0, 2, 3};
        for (int n = 1; n <= engine::kPbpLineCapacity; ++n) narration_test::Line(env, "earlier line");
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShotSetup(ctx);
        ctx.shotNarration.DescribeShot(ctx);
        ctx.shotNarration.DescribeGoalRemark(ctx);
        ctx.shotNarration.DescribePuckBattle(ctx);
        ctx.shotNarration.DescribePuckRecovered(ctx);
        ctx.flowNarration.DescribePossession(ctx);
        ctx.flowNarration.DescribeHit(ctx);
        ctx.flowNarration.DescribeAfterWhistle(ctx);
        EXPECT_LE(env.lines(), engine::kPbpLineCapacity);
        EXPECT_GT(g.narration.RefusedLines, 0);
        for (int n = 1; n < engine::kPbpLineCapacity - 1; ++n) ASSERT_EQ(env.line(n), "earlier line") << n;
    }
}

}  // namespace

namespace {

// A shot from the defensive zone whose shooter was the breakout pass's receiver after the
// passers were drawn: V1 shoots and is also the first passer, V3 the second, V2 has the puck.
TEST(DescribeShot, AShooterWhoIsHisOwnFirstPasserIsNeverToldPassingToHimself) {
    int told = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        ShotSetUp(env, 4);
        engine::Game& g = *env.game;
        g.flow.PlaySituation = Word::DefenseZone;
        g.narration.PuckHolderName = "V2";
        g.marks.PasserSlots = {1, 3};
        g.marks.FirstPasserName = "V1";
        g.marks.SecondPasserName = "V3";
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShot(ctx);
        bool his = false;  // V1 has been told with the puck
        for (int n = 1; n <= env.lines(); ++n) {
            const std::string s = env.line(n);
            EXPECT_FALSE(s.starts_with("V1 ") && s.ends_with(" V1")) << seed << ": " << s;
            EXPECT_FALSE(his && s.find("pass") != std::string::npos && s.ends_with(" V1"))
                << seed << ": " << s;
            // The same line twice in a row tells the puck reaching him twice.
            EXPECT_FALSE(n > 1 && s == env.line(n - 1)) << seed << ": " << s;
            told += his && s == "to V1" ? 1 : 0;
            his = his || s.ends_with("V1");
        }
    }
    EXPECT_GT(told, 100);  // V1's own puck after the pass to him
}

// A combined test of the shot rolls its die whatever its other terms give: two shots that differ
// only in such a term leave the dice at the same place. A manual entry rolls the deflection's die
// without a deflection; a goalie of 1930 or earlier rolls the penalty box's die of the deflection
// chance; a shot from outside the zone after a zone entry rolls the long shot's die (the seeds
// where the other shot turned into a long shot are left out).
TEST(DescribeShot, ItsCombinedTestsRollTheirDiceWhateverTheOtherTermsGive) {
    const struct {
        const char* what;
        void (*both)(engine::Game&);
        void (*other)(engine::Game&);
    } cases[] = {
        {"a manual entry", [](engine::Game&) {}, [](engine::Game& g) { g.modes.ManualEntry = true; }},
        {"a goalie of 1920", [](engine::Game& g) { g.Sides.SidePlayers[1][6].BaseYear = 2000; },
         [](engine::Game& g) { g.Sides.SidePlayers[1][6].BaseYear = 1920; }},
        {"a goal from the neutral zone after an entry",
         [](engine::Game& g) {
             g.flow.PlaySituation = Word::NeutralZone;
             g.flow.PlayResult = Word::Goal;
             g.driver.ClockRunsOut = true;
         },
         [](engine::Game& g) { g.driver.ZoneAdvanceNote[0] = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int compared = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            Env plain(static_cast<std::uint64_t>(seed)), other(static_cast<std::uint64_t>(seed));
            for (Env* env : {&plain, &other}) {
                ShotSetUp(*env, 5);
                c.both(*env->game);
            }
            c.other(*other.game);
            engine::GameContext plainCtx = plain.ctx();
            plainCtx.shotNarration.DescribeShot(plainCtx);
            if (plain.game->narration.Shot == ShotKind::Long) continue;
            engine::GameContext otherCtx = other.ctx();
            otherCtx.shotNarration.DescribeShot(otherCtx);
            EXPECT_TRUE(pelvane::test::SameDicePlace(plain.dice, other.dice)) << "seed " << seed;
            ++compared;
        }
        EXPECT_GT(compared, 60);
    }
}

// Takes the dice as they stand when the shot is logged for the video, just before its line.
struct DiceAtTheVideo : engine::MediaService {
    core::Dice at;
    void LogShotForVideo(engine::GameContext& ctx) override { at = ctx.dice; }
};

// From the shot's line on, every combined test rolls each die it names: the first name's dice
// for any shooter, the weak shot's dice of thirty and ten whatever the first and his offence
// give, the deflection chance's spot die away from spot 4. A missed shot from behind the net's
// broken stick is foretold seed by seed from the dice in that order (weak shots are left out).
TEST(DescribeShot, TheStickBreaksOnTheDieAfterEveryTestOfTheShot) {
    for (const int offense : {0, 100}) {
        SCOPED_TRACE(::testing::Message() << "offense " << offense);
        int broken = 0, compared = 0;
        for (int seed = 1; seed <= 2500; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            DiceAtTheVideo video;
            env.services.media = &video;
            ShotSetUp(env, 1, Word::Miss);
            engine::Game& g = *env.game;
            g.Sides.SidePlayers[1][1].OffenseRating = offense;
            g.Sides.ShootingPct[1][1] = 1.0;  // the chance's damping takes one fraction
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShot(ctx);
            core::Dice d = video.at;
            d.RollDie(15);  // the bad angle
            d.RollDie(10);
            d.RollDie(4);   // the first name
            d.RollDie(20);  // the wording's variant
            const int rare = d.RollDie(60), tested = d.RollDie(30), bar = d.RollDie(10);
            if (rare == 1 || (tested == 1 && offense / 10 < bar)) continue;
            d.RollDie(10);  // the spot
            d.RollDie(5);   // the penalty box's seconds
            d.Fraction();
            d.RollDie(100);  // the deflection
            const bool breaks = d.RollDie(50) == 1;
            EXPECT_EQ(g.narration.StickBrokeThisPlay, breaks) << "seed " << seed;
            broken += breaks;
            ++compared;
        }
        EXPECT_GT(compared, 2000);
        EXPECT_GT(broken, 20);
    }
}

}  // namespace
