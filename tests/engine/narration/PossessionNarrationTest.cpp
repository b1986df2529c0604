#include <gtest/gtest.h>

#include <set>
#include <string>

#include "NarrationFixture.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/ShotNarration.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using narration_test::Env;
using Lines = std::set<std::string>;

void BattlePlay(Env& env, int attacking, int winner) {
    engine::Game& g = *env.game;
    g.flow.PuckSide = attacking;
    g.flow.DefendingSide = 3 - attacking;
    g.flow.PlayResult = Word::Miss;
    g.driver.PuckBattleSide = winner;
    g.clock.PeriodSecondsLeft = 300;
}

const Lines kWinnerEndings = {" comes away with it",      " gets it",          " has it now",
                              " gets the puck",           " gains possession", " wins the battle",
                              " comes out with the puck", " wins that one"};

TEST(DescribePuckBattle, VisitorNamedFirstAttackersColoursWinnersLastLine) {
    for (const int attacking : {1, 2}) {
        for (const int winner : {1, 2}) {
            for (int seed = 1; seed <= 150; ++seed) {
                Env env(static_cast<std::uint64_t>(seed));
                BattlePlay(env, attacking, winner);
                engine::GameContext ctx = env.ctx();
                ctx.shotNarration.DescribePuckBattle(ctx);
                const int last = env.lines();
                ASSERT_GE(last, 4);
                const std::string pair = env.line(last - 2);
                ASSERT_EQ(pair.size(), 11u) << pair;  // "Vn and Hm.."
                EXPECT_EQ(pair[0], 'V');
                EXPECT_EQ(pair.substr(2, 6), " and H");
                EXPECT_EQ(pair.substr(9), "..");
                const int attackerPos = (attacking == 1 ? pair[1] : pair[8]) - '0';
                EXPECT_LE(attackerPos, 3) << "the attacker is a forward";
                for (int n = 1; n < last; ++n) EXPECT_EQ(env.side(n), attacking) << n;
                EXPECT_EQ(env.side(last), winner);
                const std::string w = winner == 1 ? pair.substr(0, 2) : pair.substr(7, 2);
                const std::string line = env.line(last);
                EXPECT_TRUE(line == "won by " + w ||
                            (line.rfind(w, 0) == 0 && kWinnerEndings.count(line.substr(2))))
                    << line;
            }
        }
    }
}

TEST(DescribePuckBattle, TheLastSecondsAndTheBoardsAsShares) {
    // A battle needs more than 4 + RollDie(3) seconds: none at 5, 1 in 3 at 6, 2 in 3 at 7.
    const struct {
        int seconds;
        double share;
    } late[] = {{5, 0}, {6, 1.0 / 3}, {7, 2.0 / 3}, {8, 1}};
    constexpr int kSeeds = 900;
    for (const auto& c : late) {
        int told = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            BattlePlay(env, 1, 1);
            env.game->clock.PeriodSecondsLeft = c.seconds;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribePuckBattle(ctx);
            told += env.lines() > 0 ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(told) / kSeeds, c.share, 0.05) << c.seconds;  // 5 points
    }
    // A puck behind the net after a miss is fought for along the boards one time in two.
    int behind = 0;
    int boards = 0;
    for (int seed = 1; seed <= 8000; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        BattlePlay(env, 1, 1);
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribePuckBattle(ctx);
        if (env.line(1) != "loose puck behind the net") continue;
        ++behind;
        boards += env.line(2).find(" and ") == std::string::npos ? 1 : 0;  // a board line before the pair
    }
    ASSERT_GT(behind, 400);
    EXPECT_NEAR(static_cast<double>(boards) / behind, 0.5, 0.07);
}

TEST(DescribePuckBattle, TheWinningSideSendsARatedPlayerAtOnce) {
    // A drawn forward is taken on a roll of 1 in 3, or at once by the winning side when he has an
    // offence rating: with V1 unrated and V2, V3 rated, V1 battles 1 time in 7 for the winners
    // and 1 time in 3 for the losers.
    constexpr int kSeeds = 3000;
    for (const int winner : {1, 2}) {
        int v1 = 0;
        int battles = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            BattlePlay(env, 1, winner);
            engine::Game& g = *env.game;
            g.Sides.SidePlayers[1][2].OffenseRating = 50;
            g.Sides.SidePlayers[1][3].OffenseRating = 50;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribePuckBattle(ctx);
            const int last = env.lines();
            if (last < 3) continue;
            ++battles;
            v1 += env.line(last - 2).rfind("V1 and ", 0) == 0 ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(v1) / battles, winner == 1 ? 1.0 / 7 : 1.0 / 3, 0.04) << winner;
    }
}

TEST(DescribePuckBattle, LateInThePeriodOrWithNobodyToBattleTheLinesStop) {
    for (int seed = 1; seed <= 200; ++seed) {
        {
            Env env(static_cast<std::uint64_t>(seed));
            BattlePlay(env, 1, 1);
            env.game->clock.PeriodSecondsLeft = 5;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribePuckBattle(ctx);
            EXPECT_EQ(env.lines(), 0);
        }
        for (const bool emptyIce : {true, false}) {  // no defender on the ice, or none with a stick
            Env env(static_cast<std::uint64_t>(seed));
            BattlePlay(env, 1, 2);
            for (int pos = 1; pos <= 5; ++pos) {
                if (emptyIce)
                    env.game->ice.OnIceSlots[2][pos] = 0;
                else
                    env.game->marks.NoStick[2][pos] = 1;
            }
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribePuckBattle(ctx);
            ASSERT_GE(env.lines(), 1);
            ASSERT_LE(env.lines(), 2);  // the loose puck and perhaps the boards, no battlers
            for (int n = 1; n <= env.lines(); ++n) EXPECT_EQ(env.line(n).find(" and "), std::string::npos);
        }
    }
}

// The die of a combined test is rolled whatever its other term gives: a battle whose placing or
// boards test fails on its result or its spot is told on the same dice as its twin whose test
// fails on the die, line for line, and leaves the dice at the same place. The twins are compared
// where the line the test would change reads alike in both (the puck not placed after the miss,
// the battle not tied up behind the net), which is known before the dice could part; behind the
// net only where that line is one of the plain words, which the tied-up phrase never is.
TEST(DescribePuckBattle, EveryDieOfACombinedTestIsRolledWhateverItsOtherTermGives) {
    const struct {
        const char* what;
        Word dieDecides, resultDecides;
        int spot, shownAt;  // the spot of the chosen attacker; the line the test would change
        Lines plain;        // what that line must read to be compared; empty: anything
        double share;       // of the seeds compared, at least
    } cases[] = {
        {"a miss and a block: where the puck lies", Word::Miss, Word::Block, 3, 1, {}, 0.55},
        {"behind the net and in the slot: tied up",
         Word::Block,
         Word::Block,
         1,
         3,
         {"scrambling for the puck", "battling for the puck", "tied up along the boards"},
         0.28},  // half the lines plain, seven in ten not tied up
    };
    constexpr int kSeeds = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int compared = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env byDie(static_cast<std::uint64_t>(seed)), byTerm(static_cast<std::uint64_t>(seed));
            for (Env* env : {&byDie, &byTerm}) {
                BattlePlay(*env, 1, 1);
                engine::Game& g = *env->game;
                g.flow.PlayResult = env == &byDie ? c.dieDecides : c.resultDecides;
                g.ice.ChosenSlot = 2;
                g.ice.SpotCodes[2] = env == &byDie ? c.spot : 3;
                engine::GameContext ctx = env->ctx();
                ctx.shotNarration.DescribePuckBattle(ctx);
            }
            ASSERT_GE(byDie.lines(), c.shownAt);
            const std::string shown = byTerm.line(c.shownAt);
            if (byDie.line(c.shownAt) != shown || (!c.plain.empty() && c.plain.count(shown) == 0)) continue;
            ++compared;
            ASSERT_EQ(byDie.lines(), byTerm.lines()) << "seed " << seed;
            for (int n = 1; n <= byDie.lines(); ++n) ASSERT_EQ(byDie.line(n), byTerm.line(n)) << seed;
            ASSERT_TRUE(pelvane::test::SameDicePlace(byDie.dice, byTerm.dice)) << "seed " << seed;
        }
        EXPECT_GT(compared, c.share * kSeeds);
    }
}

TEST(DescribePuckRecovered, ALineNamingHimAlreadyIsWithdrawnExceptAfterBlocksAndEarly) {
    const Lines possession = {"V2 has control", "V2 has the puck", "V2 in possession"};
    const struct {
        Word result;
        int linesBefore;
        const char* lastBefore;
        int linesAfter;  // -1: nothing written
    } cases[] = {
        {Word::Miss, 3, "passes to V2", 3},  {Word::Save, 3, "V2 picks it up", 3},
        {Word::Block, 3, "passes to V2", 4}, {Word::Miss, 1, "passes to V2", 2},
        {Word::Hit, 3, "loose puck", 4},     {Word::Goal, 3, "passes to V2", -1},
    };
    for (const auto& c : cases) {
        Env env;
        engine::Game& g = *env.game;
        g.flow.PlayResult = c.result;
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        g.ice.ActingPlayerName = "V2";
        g.narration.RecoverySide = 1;
        for (int i = 1; i < c.linesBefore; ++i) narration_test::Line(env, "..");
        narration_test::Line(env, c.lastBefore);
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribePuckRecovered(ctx);
        if (c.linesAfter < 0) {
            EXPECT_EQ(env.lines(), c.linesBefore);
            continue;
        }
        EXPECT_EQ(env.lines(), c.linesAfter) << c.lastBefore;
        EXPECT_TRUE(possession.count(env.line(c.linesBefore + 1)));
        EXPECT_EQ(env.side(c.linesBefore + 1), 1);
        EXPECT_EQ(g.narration.PuckHolderName, "V2");
        EXPECT_EQ(g.narration.PuckMarkerPosition, 2);
    }
}

TEST(DescribePuckRecovered, KeepsWhoCameUpWithThePuckForTheRink) {
    // His roster slot and on-ice position after a miss, block, save or hit, over an earlier
    // carrier's; a player off the ice has no position, and other results leave them as they were.
    const struct {
        Word result;
        int position;  // of the recovering player on the visitors' ice, 0 off the ice
        int slot, pos;
    } cases[] = {
        {Word::Save, 4, -1, 4}, {Word::Hit, 3, -1, 3},  {Word::Block, 5, -1, 5},
        {Word::Miss, 0, 17, 0}, {Word::Goal, 4, 33, 5},
    };
    for (const auto& c : cases) {
        Env env;
        engine::Game& g = *env.game;
        g.flow.PlayResult = c.result;
        g.flow.PuckSide = 1;
        // Roster slots that are not their positions, so a slot kept for a position shows.
        for (std::size_t pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[1][pos] = static_cast<int>(pos) + 10;
        const int slot = c.position > 0 ? c.position + 10 : 17;
        g.ice.ActingSlot = slot;
        g.ice.ChosenSlot = 2;
        g.ice.ActingPlayerName = "V";
        g.narration.RecoverySide = 1;
        g.narration.LastCarrierSlot = 33;
        g.narration.LastCarrierPos = 5;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribePuckRecovered(ctx);
        SCOPED_TRACE(engine::Text(c.result));
        EXPECT_EQ(g.narration.LastCarrierSlot, c.slot < 0 ? slot : c.slot);
        EXPECT_EQ(g.narration.LastCarrierPos, c.pos);
    }
}

TEST(DescribePossession, PlayerOnTheIceOrHisTeam) {
    const struct {
        int slot;
        const char* head;
        int position;
    } cases[] = {{2, "V2 ", 2}, {9, "Visitors ", 0}};
    for (const auto& c : cases) {
        Env env;
        engine::Game& g = *env.game;
        g.ice.ActingPlayerName = c.slot == 2 ? "V2" : "V9";
        g.narration.RecoverySide = 1;
        g.narration.PossessionNamedSide = 1;
        g.narration.PossessionNamedSlot = c.slot;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribePossession(ctx);
        ASSERT_EQ(env.lines(), 1);
        const std::string line = env.line(1);
        ASSERT_EQ(line.rfind(c.head, 0), 0u) << line;
        EXPECT_TRUE(Lines({"has control", "has the puck", "in possession"})
                        .count(line.substr(std::string(c.head).size())));
        EXPECT_EQ(env.side(1), 1);
        EXPECT_EQ(g.narration.PickedReceiverPosition, c.position);
    }
}

TEST(DescribeGoalieFreeze, OneWhistleLineUnlessTheSaveHeldItOrTheGoalWasReviewed) {
    for (const int state : {0, 1, 2}) {
        Env env;
        env.game->narration.SaveHeld = state == 1;
        env.game->narration.GoalReviewed = state == 2;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoalieFreeze(ctx);
        if (state != 0) {
            EXPECT_EQ(env.lines(), 0);
            continue;
        }
        ASSERT_EQ(env.lines(), 1);
        EXPECT_EQ(env.line(1), "and he'll freeze it");
        EXPECT_EQ(env.kind(1), 2);
        EXPECT_EQ(env.side(1), 0);
    }
}

}  // namespace
