#include <gtest/gtest.h>

#include <set>
#include <string>

#include "NarrationFixture.h"
#include "engine/narration/FlowNarration.h"
#include "tests/support/DicePlace.h"

namespace {

using narration_test::Env;

TEST(DescribeLineChange, BothSidesGiveOneLineInTheAttackersColours) {
    const std::set<std::string> both = {"both teams send out new lines",   "both teams change on the fly",
                                        "both teams send out new players", "both teams changing",
                                        "both teams send out new skaters", "both teams change lines"};
    for (int seed = 1; seed <= 30; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        env.game->narration.LineChanged = {0, 1, 1};
        env.game->flow.PlayNumber = 7;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeLineChange(ctx);
        ASSERT_EQ(env.lines(), 1);
        EXPECT_TRUE(both.count(env.line(1))) << env.line(1);
        EXPECT_EQ(env.side(1), 1);
        EXPECT_EQ(env.game->pbp.PbpLineTickers[1], 2);
        EXPECT_EQ(env.game->flow.LineChangeNotePlay, 8);
    }
}

// The home side's change is told with its alternate nickname one time in ten, whether the team
// nickname came up or not; the visitors' never is.
TEST(DescribeLineChange, TheHomeSideChangesUnderItsAlternateNicknameOneTimeInTen) {
    constexpr int kSeeds = 3000;
    for (int side : {1, 2}) {
        int alternate = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.league.Plans.resize(3);
            env.league.Plans[1].AlternateNickname = "Other Rovers";
            env.league.Plans[2].AlternateNickname = "Other Locals";
            env.game->narration.LineChanged = {0, side == 1 ? 1 : 0, side == 2 ? 1 : 0};
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeLineChange(ctx);
            alternate += env.line(1).starts_with("Other ") ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(alternate) / kSeeds, side == 2 ? 0.1 : 0.0, 0.017) << side;
    }
}

TEST(DescribeLineChange, EveryForwardLineHasItsNumberWord) {
    const char* words[] = {"", "one", "two", "three", "four"};
    const char* ordinals[] = {"", "first", "second", "third", "fourth"};
    for (int line = 1; line <= 4; ++line) {
        int numbered = 0;
        int named = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.LineChanged = {0, 0, 1};  // the defending home side changes
            for (int pos = 1; pos <= 3; ++pos)
                g.Sides.LineMembership[line][2][pos] = static_cast<std::uint8_t>(pos);
            g.Sides.SidePlayers[2][2].Stats[0].Goals = 60;
            g.Sides.SidePlayers[2][2].Stats[0].Assists = 60;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeLineChange(ctx);
            ASSERT_EQ(env.lines(), 2);  // a named line is followed by ".."
            EXPECT_EQ(env.line(2), "..");
            EXPECT_EQ(env.side(1), 1);
            const std::string s = env.line(1);
            EXPECT_LE(s.size(), 45u) << s;
            if (s.rfind("line ", 0) == 0) {
                ++numbered;
                EXPECT_EQ(s.rfind(std::string("line ") + words[line] + " on", 0), 0u) << s;
            } else if (s.rfind(ordinals[line], 0) == 0) {
                ++numbered;
            } else {
                ++named;
                EXPECT_NE(s.find("H2"), std::string::npos) << s;
            }
        }
        EXPECT_GT(numbered, 20) << line;
        EXPECT_GT(named, 20) << line;
    }
}

// The naming test is made for a line on the ice whose forwards have no points, and fails; the
// three ordinal dice are rolled whichever line is on, the fourth included.
TEST(DescribeLineChange, ItsNamingAndOrdinalDiceAreRolledWhateverTheLine) {
    const auto drawsFor = [](int seed, int line, int points) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.LineChanged = {0, 1, 0};
        if (line > 0)
            for (int pos = 1; pos <= 3; ++pos)
                g.Sides.LineMembership[line][1][pos] = static_cast<std::uint8_t>(pos);
        g.Sides.SidePlayers[1][2].Stats[0].Goals = static_cast<std::uint8_t>(points);
        const core::Dice before = env.dice;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeLineChange(ctx);
        return pelvane::test::DrawsBetween(before, env.dice, 200);
    };
    for (int seed = 1; seed <= 60; ++seed) {
        EXPECT_EQ(drawsFor(seed, 2, 0), drawsFor(seed, 0, 0) + 3) << "seed " << seed;
        EXPECT_EQ(drawsFor(seed, 4, 120), drawsFor(seed, 1, 120)) << "seed " << seed;
    }
}

TEST(DescribeLineChange, ALineLongerThan45CharactersIsShortened) {
    // "Abcd line is on now for Northern Territories" has 44 characters and stands; the longer
    // forms are cut to "Abcd line on the ice for Northern Territories".
    std::set<std::string> seen;
    for (int seed = 1; seed <= 400; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        env.league.Teams[2].City = "Northern Territories";
        g.narration.LineChanged = {0, 0, 1};
        for (int pos = 1; pos <= 3; ++pos) g.Sides.LineMembership[1][2][pos] = static_cast<std::uint8_t>(pos);
        g.Sides.SlotNames[2][2] = "Abcd";
        g.Sides.SidePlayers[2][2].Stats[0].Goals = 60;
        g.Sides.SidePlayers[2][2].Stats[0].Assists = 60;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeLineChange(ctx);
        EXPECT_LE(env.line(1).size(), 45u) << env.line(1);
        seen.insert(env.line(1));
    }
    EXPECT_TRUE(seen.count("Abcd line is on now for Northern Territories"));
    EXPECT_TRUE(seen.count("Abcd line on the ice for Northern Territories"));
}

TEST(DescribeLineChange, ALineIsNamedAfterItsBestForwardByHisPoints) {
    // Named when his real points are above 50 + RollDie(20) and RollDie(2) is 1, or at least
    // 70 + RollDie(40): 60 points 9 times in 40, 90 points about 3 in 4, 120 points always.
    const struct {
        int points;
        double share;
    } cases[] = {{50, 0}, {60, 9.0 / 40}, {90, 0.5 + 0.5 * 21.0 / 40}, {120, 1}};
    constexpr int kSeeds = 1200;
    for (const auto& c : cases) {
        int named = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.LineChanged = {0, 0, 1};
            for (int pos = 1; pos <= 3; ++pos)
                g.Sides.LineMembership[1][2][pos] = static_cast<std::uint8_t>(pos);
            g.Sides.SidePlayers[2][2].Stats[0].Goals = static_cast<std::uint8_t>(c.points);
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeLineChange(ctx);
            named += env.lines() == 2 ? 1 : 0;  // a named line is followed by ".."
        }
        EXPECT_NEAR(static_cast<double>(named) / kSeeds, c.share, 0.04) << c.points;
    }
}

// Each reason to stay quiet leaves the clock's die rolled: one draw and no line, whether it is a
// shot at an empty net, a move up the ice, a rush or an attack in the zone.
TEST(DescribeGameSituation, StayingQuietStillRollsTheClocksDie) {
    using engine::Word;
    const struct {
        const char* what;
        Word call, result, situation;
        bool emptyNet;
    } cases[] = {
        {"a shot at an empty net", Word::Shoot, Word::Save, Word::NeutralZone, true},
        {"a move up the ice", Word::Balanced, Word::MoveUp, Word::NeutralZone, false},
        {"a rush", Word::Balanced, Word::Save, Word::Rush, false},
        {"an attack in the zone", Word::Balanced, Word::Save, Word::OffenseZone, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int seed = 1; seed <= 20; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.flow.PlaySituation = c.situation;
            g.ice.ExtraAttacker[g.flow.DefendingSide == 1 ? 1 : 2] = c.emptyNet ? 1 : 0;
            g.clock.PeriodSecondsLeft = 600;
            const core::Dice before = env.dice;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeGameSituation(ctx);
            EXPECT_EQ(env.lines(), 0) << "seed " << seed;
            EXPECT_EQ(pelvane::test::DrawsBetween(before, env.dice, 10), 1) << "seed " << seed;
        }
    }
}

TEST(DescribeGameSituation, TheTimeLineOnlyWith41To59SecondsLeft) {
    for (const int seconds : {40, 41, 59, 60}) {
        int timeLines = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = engine::Word::NeutralZone;
            env.game->flow.PlayResult = engine::Word::Save;
            env.game->clock.PeriodSecondsLeft = seconds;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeGameSituation(ctx);
            for (int n = 1; n <= env.lines(); ++n) {
                const std::string& l = env.line(n);
                timeLines += l.find("remaining") != std::string::npos ||
                                     l.find("horn") != std::string::npos ||
                                     l.find("seconds left") != std::string::npos ||
                                     l == "nearing the end of the period"
                                 ? 1
                                 : 0;
            }
        }
        if (seconds == 41 || seconds == 59) {
            EXPECT_GT(timeLines, 50) << seconds;
        } else {
            EXPECT_EQ(timeLines, 0) << seconds;
        }
    }
}

TEST(DescribePeriodEnd, PeriodsRegulationOvertimeAndTheFinal) {
    const struct {
        int period, visitorGoals, homeGoals, overtimeUnits;
        bool playoff;
        const char* summary;
        const char* spokenStart;
        const char* told;  // the play-by-play line at the end of regulation or overtime
    } cases[] = {
        {1, 2, 1, 1, false, "end of period 1",
         " Score after the  first  period ,  Visitors 2 ,  Hometown 1 , ", ""},
        {2, 0, 1, 1, false, "end of period 2",
         " Score after the  second  period ,  Hometown 1 ,  Visitors 0 , ", ""},
        {3, 2, 1, 1, false, "Game Over", " the final score ,  Visitors 2 ,  Hometown 1 , ", "Game Over"},
        {3, 2, 2, 1, false, "End Of Regulation", " at the end of regulation , the score ,  Visitors 2 ",
         "End Of Regulation"},
        {3, 2, 2, 0, true, "End Of Regulation", " at the end of regulation , the score , ",
         "End Of Regulation"},
        // A tie that is final: the summary says the regulation ended, the play-by-play the game.
        {3, 2, 2, 0, false, "End Of Regulation", " the final score , ", "Game Over"},
        {4, 3, 3, 1, false, "End Of Overtime", " at the end of overtime , the score , ", "End Of Overtime"},
    };
    for (const auto& c : cases) {
        Env env;
        engine::Game& g = *env.game;
        g.clock.CurrentPeriod = c.period;
        g.score.SideScores = {0, c.visitorGoals, c.homeGoals};
        g.Sides.PlayoffGame = c.playoff;
        env.league.Rules.LeagueRules.OvertimeLength = static_cast<std::uint8_t>(c.overtimeUnits);
        g.units.LastForwardUnit = {0, 2, 3};
        g.units.LastDefenceUnit = {0, 1, 2};
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribePeriodEnd(ctx);
        // The units last sent out are forgotten when the period's end is told.
        EXPECT_EQ(g.units.LastForwardUnit, (core::PerSide<int>{}));
        EXPECT_EQ(g.units.LastDefenceUnit, (core::PerSide<int>{}));
        EXPECT_EQ(env.summary(1), c.summary);
        ASSERT_EQ(env.lines(), 1);
        if (c.period >= 3) {
            EXPECT_EQ(env.line(1), std::string(c.told));
        }
        EXPECT_EQ(env.kind(1), 10);
        EXPECT_EQ(g.pbp.PbpClockNoteFlags[1], 1);
        EXPECT_EQ(g.narration.SpokenScoreSummary.rfind(c.spokenStart, 0), 0u)
            << g.narration.SpokenScoreSummary;
        // Once the shootout has begun the line plays no buzzer.
        {
            Env shootout;
            shootout.game->clock.CurrentPeriod = c.period;
            shootout.game->score.SideScores = {0, c.visitorGoals, c.homeGoals};
            shootout.game->narration.ShootoutStarted = true;
            engine::GameContext sctx = shootout.ctx();
            sctx.flowNarration.DescribePeriodEnd(sctx);
            EXPECT_EQ(shootout.kind(shootout.lines()), 0);
        }
        // Called again (the clock after the resolution), the game's end is not told twice.
        ctx.flowNarration.DescribePeriodEnd(ctx);
        if (c.period >= 3) {
            EXPECT_EQ(env.lines(), 1);
        }
    }
}

// Running out the clock: the line says who lets the time go; outside its own half a side that is
// not ahead, or any side before the last period, has it rewritten as the shot it cannot get off,
// and a side not ahead in the last period has it rewritten once more in any zone, each rewrite on
// a roll of ten of its own.
TEST(DescribeRunningOutClock, TheLineIsRewrittenByScorePeriodAndZone) {
    using engine::Word;
    const std::set<std::string> holds = {"V1 will let time expire", "Visitors will let time expire",
                                         "V1 will just hold the puck"};
    const std::set<std::string> noShot = {"V1 can't get a shot off", "Visitors can't get a shot off",
                                          "Visitors won't get a shot off"};
    const struct {
        const char* name;
        int visitors, home, period;
        Word situation;
        bool rewritten;
        unsigned rolls;
    } cases[] = {
        {"ahead late in the attacking zone", 3, 1, 3, Word::OffenseZone, false, 1},
        {"ahead early in the attacking zone", 3, 1, 1, Word::OffenseZone, true, 2},
        {"ahead early in the neutral zone", 3, 1, 1, Word::NeutralZone, false, 1},
        {"level late in the attacking zone", 2, 2, 3, Word::OffenseZone, true, 3},
        {"behind late in the defensive zone", 1, 2, 3, Word::DefenseZone, true, 2},
        {"behind early in the neutral zone", 1, 2, 1, Word::NeutralZoneRetreat, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed = 1; seed <= 40; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.score.SideScores[1] = c.visitors;
            g.score.SideScores[2] = c.home;
            g.clock.CurrentPeriod = c.period;
            g.flow.PlaySituation = c.situation;
            engine::GameContext ctx = env.ctx();
            const auto before = env.dice.Draws();
            ctx.flowNarration.DescribeRunningOutClock(ctx);
            EXPECT_EQ(env.dice.Draws() - before, c.rolls);
            ASSERT_EQ(env.lines(), 1);
            EXPECT_TRUE((c.rewritten ? noShot : holds).count(env.line(1))) << env.line(1);
        }
    }
}

// The score line by the score (a scoreless game is never "tied at 0"; the visitors, with the puck,
// lead 3-1 or trail 1-3), and the strength line: the power play of the side with the puck, which
// is never told while a goalie is pulled (400 seeds each, two minutes left).
TEST(DescribeGameSituation, TheScoreAndPowerPlayLinesByScoreAndStrength) {
    using engine::Word;
    const struct {
        const char* name;
        int visitors, home, skaters, pulled;
        std::set<std::string> lines;  // every line but ".." is one of these
    } cases[] = {
        {"no score", 0, 0, 5, 0, {"no score yet in this one", "still looking for the first goal"}},
        {"tied", 2, 2, 5, 0, {"we're tied at 2", "tie game", "the score is tied at 2"}},
        {"visitors ahead",
         3,
         1,
         5,
         0,
         {"Visitors 3, Hometown 1", "Visitors leads by 2", "Hometown trails by 2", "Visitors leads 3-1",
          "Vees 3, Homers 1"}},
        {"home ahead",
         1,
         3,
         5,
         0,
         {"Hometown 3, Visitors 1", "Hometown leads by 2", "Visitors trails by 2", "Hometown leads 3-1",
          "Homers 3, Vees 1"}},
        {"visitors on the power play",
         1,
         1,
         4,
         0,
         {"we're tied at 1", "tie game", "the score is tied at 1", "Visitors on the powerplay",
          "the powerplay continues for Visitors", "Visitors is on the powerplay", "Vees powerplay"}},
        {"a pulled goalie", 1, 1, 4, 1, {"we're tied at 1", "tie game", "the score is tied at 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        for (int seed = 1; seed <= 400; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            env.league.Teams[1].Nickname = "Vees";
            env.league.Teams[2].Nickname = "Homers";
            g.flow.PlaySituation = Word::NeutralZone;
            g.flow.PlayResult = Word::Save;
            g.clock.PeriodSecondsLeft = 120;
            g.score.SideScores[1] = c.visitors;
            g.score.SideScores[2] = c.home;
            g.ice.SkatersOnIce = {0, 5, c.skaters};
            g.ice.ExtraAttacker[2] = c.pulled;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeGameSituation(ctx);
            for (int n = 1; n <= env.lines(); ++n) {
                if (env.line(n) == "..") continue;
                EXPECT_TRUE(c.lines.count(env.line(n))) << env.line(n);
                seen.insert(env.line(n));
            }
        }
        EXPECT_GE(seen.size(), c.lines.size() - 1);
    }
}

// The score line's test rolls both its dice, the die of seventeen and the seconds' die of five
// hundred, whatever the first gives; the manpower line after it is foretold seed by seed from the
// die that follows (the seeds that tell a score line are left out).
TEST(DescribeGameSituation, TheScoreLinesTestRollsBothItsDice) {
    for (const int seconds : {1000, 500, 100}) {
        SCOPED_TRACE(::testing::Message() << seconds << " seconds left");
        int told = 0, compared = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlaySituation = Word::NeutralZone;
            g.clock.PeriodSecondsLeft = seconds;
            g.ice.SkatersOnIce = {0, 5, 4};
            core::Dice d = env.dice;
            d.RollDie(3);  // the period's last seconds
            const int scoreLine = d.RollDie(17);
            d.RollDie(500);
            if (scoreLine == 1) continue;
            const bool manpower = d.RollDie(4) == 1;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeGameSituation(ctx);
            EXPECT_EQ(env.lines() > 0, manpower) << "seed " << seed;
            told += manpower;
            ++compared;
        }
        EXPECT_GT(told, 40);
        EXPECT_GT(compared, 300);
    }
}

// A named line's nickname test, "the home side and RollDie(4) = 1", rolls its die for the
// visitors' line too: whether the line is then worded by its number is foretold seed by seed
// from the die that follows it.
TEST(DescribeLineChange, TheNicknameDieIsRolledForEitherSidesNamedLine) {
    for (const int side : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "side " << side);
        int numbered = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.LineChanged = {0, side == 1 ? 1 : 0, side == 2 ? 1 : 0};
            g.ice.SkatersOnIce = {0, 5, 5};
            for (int pos = 1; pos <= 3; ++pos)
                g.Sides.LineMembership[2][side][pos] = static_cast<std::uint8_t>(pos);
            g.Sides.SidePlayers[side][2].Stats[0].Goals = 60;
            g.Sides.SidePlayers[side][2].Stats[0].Assists = 60;  // 120 points: always named
            core::Dice d = env.dice;
            if (d.RollDie(10) < 7) d.RollDie(20);  // the change's wording and its variant
            d.RollDie(3);                          // the nickname's change line
            if (side == 2) d.RollDie(10);          // the home side's alternate nickname
            d.RollDie(20);
            d.RollDie(2);
            d.RollDie(40);  // the named line's points test
            d.RollDie(10);  // its wording
            d.RollDie(4);   // the nickname
            const bool byNumber = d.RollDie(3) == 1;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeLineChange(ctx);
            const std::string s = env.line(1);
            const bool told = s.starts_with("line two ") || s.starts_with("second line on for ") ||
                              s.starts_with("two line on the ice for ");
            EXPECT_EQ(told, byNumber) << s << ", seed " << seed;
            numbered += told;
        }
        EXPECT_GT(numbered, 60);
    }
}

}  // namespace
