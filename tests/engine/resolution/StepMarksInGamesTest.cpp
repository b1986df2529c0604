// Over whole headless games of the sample league: what the narration reads of the step it tells
// is the step's own. The situation the step began in steers the dump-in's chance, a goal review
// and a whiff each quiet only their own step, and a draw won in the other side's zone leaves nobody to carry
// the puck up into it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/control/HeadlessGame.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace step_marks_in_games_test {

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// Dump-ins and advances told, by the call and the zone the step began in.
struct Shares {
    int advances = 0, dumps = 0;
    double share() const { return advances == 0 ? 0 : static_cast<double>(dumps) / advances; }
};

struct AdvanceWatch : engine::PuckNarration {
    Shares aggressiveOwn, aggressiveNeutral, safeOwn;
    int dumpsTold = 0;
    int advancesAfterAnAttackingDraw = 0;
    int forcedEntries = 0, forcedEntriesTold = 0;
    int breakouts = 0, breakoutsWithAnEarlierBreakoutsCarrier = 0;
    bool breakoutChoseLast = false;  // no dump-in or goalie's outlet has chosen a carrier since

    // A breakout names its own carrier, never one an earlier breakout chose: its step forgets
    // him once the breakout is decided (a dump-in's chaser or a goalie's outlet since may stand).
    void DescribeBreakout(GameContext& ctx) override {
        ++breakouts;
        if (breakoutChoseLast && ctx.game.narration.NewCarrierSlot != 0)
            ++breakoutsWithAnEarlierBreakoutsCarrier;
        engine::PuckNarration::DescribeBreakout(ctx);
        breakoutChoseLast = true;
    }

    void DescribeBlueLineEntry(GameContext& ctx) override {
        const bool forced = ctx.game.narration.ForcedBlueLineEntry;
        engine::PuckNarration::DescribeBlueLineEntry(ctx);
        if (!forced) return;
        ++forcedEntries;
        if (ctx.game.driver.ZoneAdvanceNote[1] == 1) ++forcedEntriesTold;
    }

    void DescribeDumpIn(GameContext& ctx) override {
        ++dumpsTold;
        breakoutChoseLast = false;
        engine::PuckNarration::DescribeDumpIn(ctx);
    }
    void DescribeZoneAdvance(GameContext& ctx) override {
        const Game& g = ctx.game;
        const bool first = !g.narration.ZoneAdvanceNarrated;
        if (first && g.resolution.FaceoffWinPlay && g.marks.OffenseZoneFaceoffWin == 1 &&
            g.marks.LineChangeUnderway[0] != 1)
            ++advancesAfterAnAttackingDraw;
        // Only the plain case: the call and the zone alone set the chance.
        const int off = g.flow.PuckSide, def = 3 - off;
        const Word r = g.flow.PlayResult;
        const bool plain = first && g.ice.SkatersOnIce[off] == g.ice.SkatersOnIce[def] &&
                           g.ice.ExtraAttacker[def] == 0 && r != Word::To && r != Word::ToRush &&
                           r != Word::Clear && r != Word::ClearSave && r != Word::ClearGoal;
        const Word start = g.resolution.StartSituation;
        Shares* shares = nullptr;
        if (plain && (start == Word::DefenseZone || start == Word::NeutralZone)) {
            const bool own = start == Word::DefenseZone;
            if (g.flow.PlayCall == Word::Aggressive) shares = own ? &aggressiveOwn : &aggressiveNeutral;
            if (g.flow.PlayCall == Word::Safe && own) shares = &safeOwn;
        }
        const int before = dumpsTold;
        engine::PuckNarration::DescribeZoneAdvance(ctx);
        if (shares != nullptr) {
            ++shares->advances;
            if (dumpsTold > before) ++shares->dumps;
        }
    }
};

struct GoalWatch : engine::ShotNarration {
    bool* breakoutChoseLast = nullptr;
    void DescribeGoalieOutlet(GameContext& ctx) override {
        engine::ShotNarration::DescribeGoalieOutlet(ctx);
        if (breakoutChoseLast != nullptr) *breakoutChoseLast = false;
    }
    int goals = 0, goalsAfterAReviewInAnotherStep = 0;
    int shots = 0, deflections = 0, shotsAfterAnOutlet = 0, outletAssists = 0;
    int drawPlays = 0, drawPlaysWithASetUp = 0;
    // A set draw play won in the attacking zone is told without the passes that set its shot up.
    void DescribeShotSetup(GameContext& ctx) override {
        const Game& g = ctx.game;
        const bool drawPlay = g.resolution.FaceoffWinPlay && g.marks.OffenseZoneFaceoffWin &&
                              g.participants.QuickPlayOffDraw == 1;
        const int lines = g.pbp.PbpLineCount;
        engine::ShotNarration::DescribeShotSetup(ctx);
        if (!drawPlay) return;
        ++drawPlays;
        if (g.pbp.PbpLineCount != lines) ++drawPlaysWithASetUp;
    }
    // Every shot is taken as if its shooter had whiffed it: the mark stops the deflection of
    // that shot alone, so the games play as they would without it.
    void DescribeShot(GameContext& ctx) override {
        engine::ShotNarration::DescribeShot(ctx);
        ++shots;
        const Game& g = ctx.game;

        if (g.flow.PreviousResult == Word::To && g.narration.GoalieOutletPass) {
            ++shotsAfterAnOutlet;
            if (g.resolution.GoalieAssist) ++outletAssists;
        }
        if (ctx.game.narration.Shot == engine::ShotKind::Deflection) ++deflections;
        ctx.game.narration.DeflectionFlags[1] = 1;
    }
    void DescribeGoal(GameContext& ctx) override {
        ++goals;
        // A goal is told before any review of it: a review mark here is an earlier step's.
        if (ctx.game.narration.GoalReviewed) ++goalsAfterAReviewInAnotherStep;
        engine::ShotNarration::DescribeGoal(ctx);
    }
};

struct Games {
    AdvanceWatch advances;
    GoalWatch goals;

    int reviews = 0;

    explicit Games(int count) {
        pelvane::test::SampleGame game(sampleLeague(), 1, false);
        game.services.puckNarration = &advances;
        game.services.shotNarration = &goals;
        goals.breakoutChoseLast = &advances.breakoutChoseLast;
        GameContext ctx(*game.game, sampleLeague().league, *sampleLeague().era, game.dice, game.services,
                        game.view, game.wait);
        const std::vector<int>& teams = sampleLeague().teams;
        for (int n = 0; n < count; ++n) {
            game.dice.Seed(static_cast<std::uint64_t>(3100 + n));
            const int visitor = teams[static_cast<std::size_t>(n) % teams.size()];
            const int home = teams[static_cast<std::size_t>(n * 7 + 3) % teams.size()];
            game.start(visitor,
                       home == visitor ? teams[(static_cast<std::size_t>(n) + 1) % teams.size()] : home);
            EXPECT_EQ(engine::PlayGameHeadless(ctx), engine::HeadlessResult::GameOver) << "game " << n;
            reviews += game.game->narration.VideoReviews;
        }
    }
};

Games& games() {
    static Games played(60);
    return played;
}

// The carrier dumps it in 35 times in 100, 15 fewer on an aggressive call from his own zone and
// 30 fewer from the neutral zone, 15 more on a safe call from his own zone (30 more from the
// neutral zone, a call the computer does not make there): 20 against 5, and 50. Each share is
// checked within four standard deviations of its own count of advances.
TEST(StepMarksInGames, TheZoneTheStepBeganInSteersTheDumpInsChance) {
    const AdvanceWatch& w = games().advances;
    struct Case {
        const char* what;
        const Shares& shares;
        double chance;
    };
    const Case cases[] = {{"aggressive from his own zone", w.aggressiveOwn, 0.20},
                          {"aggressive from the neutral zone", w.aggressiveNeutral, 0.05},
                          {"safe from his own zone", w.safeOwn, 0.50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.shares.advances, 60);
        const double sd = std::sqrt(c.chance * (1 - c.chance) / c.shares.advances);
        EXPECT_NEAR(c.shares.share(), c.chance, 4 * sd) << c.shares.dumps << " of " << c.shares.advances;
    }
}

TEST(StepMarksInGames, AReviewQuietsOnlyTheGoalItReviews) {
    const Games& g = games();
    ASSERT_GT(g.reviews, 0);
    ASSERT_GT(g.goals.goals, 100);
    EXPECT_EQ(g.goals.goalsAfterAReviewInAnotherStep, 0);
}

// A whiffed shot cannot be deflected; the shots of the steps after it can.
TEST(StepMarksInGames, AWhiffStopsOnlyItsOwnShotsDeflection) {
    const GoalWatch& w = games().goals;
    ASSERT_GT(w.shots, 1000);
    EXPECT_GT(w.deflections, 60) << "of " << w.shots << " shots";
}

// A carry out of the neutral or the defensive zone has its blue-line entry told.
TEST(StepMarksInGames, ACarryOutOfTheNeutralOrDefensiveZoneHasItsEntryTold) {
    const AdvanceWatch& w = games().advances;
    ASSERT_GT(w.forcedEntries, 100);
    EXPECT_EQ(w.forcedEntriesTold, w.forcedEntries);
}

// After a dump-in the defending goalie moved out to a teammate, the next step may make the goal
// his assist, as after a goalie's pass out of a save.
TEST(StepMarksInGames, TheGoaliesOutletAfterADumpInCanEarnHisAssist) {
    const GoalWatch& w = games().goals;
    ASSERT_GT(w.shotsAfterAnOutlet, 20);
    EXPECT_GT(w.outletAssists, 0) << "of " << w.shotsAfterAnOutlet;
}

TEST(StepMarksInGames, ASetDrawPlayWonInTheAttackingZoneHasNoSetUpPasses) {
    const GoalWatch& w = games().goals;
    ASSERT_GT(w.drawPlays, 10);
    EXPECT_EQ(w.drawPlaysWithASetUp, 0);
}

TEST(StepMarksInGames, ABreakoutNamesACarrierOfItsOwnStep) {
    const AdvanceWatch& w = games().advances;
    ASSERT_GT(w.breakouts, 100);
    EXPECT_EQ(w.breakoutsWithAnEarlierBreakoutsCarrier, 0) << "of " << w.breakouts;
}

TEST(StepMarksInGames, NobodyCarriesThePuckUpAfterADrawWonInTheOtherSidesZone) {
    EXPECT_EQ(games().advances.advancesAfterAnAttackingDraw, 0);
}

}  // namespace

}  // namespace step_marks_in_games_test
