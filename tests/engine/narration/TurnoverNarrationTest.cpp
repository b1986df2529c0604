#include <gtest/gtest.h>

#include <set>
#include <string>

#include "NarrationFixture.h"

namespace {

using engine::TurnoverKind;
using engine::Word;
using narration_test::Env;

TEST(DescribeTurnover, SummaryOnlyForDumpInsAndFailedPenetrations) {
    const struct {
        bool dumpIn;
        Word call;
        const char* summary;
    } cases[] = {{true, Word::Pass, "Visitors dumps the puck in, recovered by Hometown"},
                 {false, Word::Penetrate, "V1 failed to penetrate against H4"}};
    for (const auto& c : cases) {
        Env env;
        env.game->narration.DumpInTurnover = c.dumpIn;
        env.game->narration.Turnover = TurnoverKind::Takeaway;
        env.game->flow.PlayCall = c.call;
        env.game->participants.CoverName = "H4";
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeTurnover(ctx);
        EXPECT_EQ(env.summary(1), c.summary);
        EXPECT_EQ(env.lines(), 0);
    }
}

TEST(DescribeTurnover, KindsGiveTheirSummaryLetterAndColours) {
    const struct {
        TurnoverKind kind;
        Word result;
        const char* summaryStart;
        char letter;
        char zone;  // the zone letter of the play's turnover
    } cases[] = {
        {TurnoverKind::Takeaway, Word::ToNeutral, "takeaway by H3 in the neutral zone", 'T', 'N'},
        {TurnoverKind::Giveaway, Word::ToDefense, "giveaway by V1 in the Visitors zone", 'G', 'D'},
        {TurnoverKind::HitTakeaway, Word::ToRush, "turnover, hit by H5, odd man rush", 0, 'O'},
        {TurnoverKind::Lost, Word::To, "turnover in the Hometown zone", 0, 'O'},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 60; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.Turnover = c.kind;
            g.flow.PlayResult = c.result;
            g.flow.PlayCall = Word::Pass;
            g.participants.TakeawayName = "H3";
            g.participants.TakeawaySlot = 3;
            g.participants.HitterName = "H5";
            g.driver.ZoneLetter = c.zone;
            narration_test::Line(env, "V2 passes");  // the play so far
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeTurnover(ctx);
            EXPECT_EQ(env.summary(1), c.summaryStart);
            const int n = env.lines();
            ASSERT_GE(n, 1);  // an interception rewrites the pass line before it
            EXPECT_EQ(env.side(n), 2);
            EXPECT_EQ(g.pbp.PbpLineSides[static_cast<std::size_t>(n + 1)], 2);  // preset for the next line
            EXPECT_EQ(g.pbp.PbpLineEvents[static_cast<std::size_t>(n)], c.letter) << env.line(n);
            // A letter marks the event of the side that lost the puck, where it lost it.
            EXPECT_EQ(g.pbp.PbpLineEventSides[static_cast<std::size_t>(n)], c.letter != 0 ? 1 : 0);
            EXPECT_EQ(g.pbp.PbpLineEventZones[static_cast<std::size_t>(n)], c.letter != 0 ? c.zone : 0);
            if (c.kind == TurnoverKind::Lost && n <= 2) {
                EXPECT_EQ(env.line(n), "V1 lost the puck");  // early in the play he is named
            }
            if (c.kind == TurnoverKind::Takeaway) {
                EXPECT_EQ(g.narration.PuckHolderName, "H3");
            }
        }
    }
}

TEST(DescribeTurnover, ATakeawayCanBeginWithTheTakerCheckingTheCarrier) {
    // The check comes one time in two, never on a plain "TO" or with a hit on the play, and
    // also late in a play; it names the carrier unless the line before does, then the taker.
    const struct {
        Word result;
        bool hit;
        int linesBefore;
        bool checks;
    } cases[] = {
        {Word::ToNeutral, false, 1, true},
        {Word::ToDefense, false, 4, true},
        {Word::To, false, 1, false},
        {Word::ToNeutral, true, 1, false},
    };
    const std::set<std::string> carrierLines = {"V1 has control", "V1 has the puck"};
    constexpr int kSeeds = 1000;
    for (const auto& c : cases) {
        int checks = 0;
        int pressured = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.Turnover = TurnoverKind::Takeaway;
            g.narration.HitOnPlay = c.hit;
            g.narration.HitNarrated = c.hit;
            g.flow.PlayResult = c.result;
            g.flow.PlayCall = Word::Pass;
            g.participants.TakeawayName = "H3";
            g.participants.TakeawaySlot = 3;
            for (int k = 1; k <= c.linesBefore; ++k) narration_test::Line(env, "V2 passes");
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeTurnover(ctx);
            if (!g.narration.CarrierCheckNarrated) continue;
            ++checks;
            const int n = c.linesBefore + 2;  // the carrier's line, then the check
            ASSERT_LE(n, env.lines());
            EXPECT_EQ(carrierLines.count(env.line(n - 1)), 1u) << env.line(n - 1);
            EXPECT_EQ(env.side(n - 1), 1);
            const std::string check = env.line(n);
            if (check == "pressured by H3")
                ++pressured;
            else
                EXPECT_EQ(check, "tightly checked by H3");
            EXPECT_EQ(env.side(n), 1);
            EXPECT_EQ(g.narration.CheckedCarrierName, "V1");
            EXPECT_EQ(g.narration.CheckingDefenderName, "H3");
        }
        if (!c.checks) {
            EXPECT_EQ(checks, 0);
            continue;
        }
        // 1 in 2, within 7 points over 1,000 plays; "pressured by" 3 in 10 of the checks.
        EXPECT_NEAR(checks, kSeeds / 2, 70);
        EXPECT_NEAR(static_cast<double>(pressured) / checks, 0.3, 0.07);
    }
}

TEST(DescribeTurnover, AGiveawayAfterASeparatorNamesTheGiverWithThePuck) {
    // The giver already named before a ".." early in the play: the line after the separator
    // becomes his possession line, with him as the player named with the puck.
    const std::set<std::string> possession = {"V1 has control", "V1 has the puck", "V1 in possession"};
    for (int seed = 1; seed <= 100; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.Turnover = TurnoverKind::Giveaway;
        g.flow.PlayResult = Word::ToDefense;
        g.flow.PlayCall = Word::Pass;
        narration_test::Line(env, "V1 skates in");
        narration_test::Line(env, "..");
        narration_test::Line(env, "loose puck");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeTurnover(ctx);
        EXPECT_EQ(possession.count(env.line(3)), 1u) << env.line(3);
        EXPECT_EQ(g.narration.PossessionNamedSlot, 1);
        EXPECT_EQ(g.narration.PossessionNamedSide, 1);
    }
}

TEST(DescribeTurnover, APokedAwayTakeawayGoesToABattleTheTakersSideWins) {
    int battles = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.Turnover = TurnoverKind::Takeaway;
        g.flow.PlayResult = Word::To;
        g.flow.PlayCall = Word::Pass;
        g.participants.TakeawayName = "H3";
        g.participants.TakeawaySlot = 3;
        g.driver.PuckBattleSide = 1;  // left over from earlier in the play
        narration_test::Line(env, "V2 passes");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeTurnover(ctx);
        const int last = env.lines();
        if (env.line(2) != "poked away by H3" || last < 5) continue;  // no battle told
        ++battles;
        // The battle's winner line is the turnover line.
        const std::string winner = env.line(last);
        EXPECT_TRUE(winner.rfind("H", 0) == 0 || winner.rfind("won by H", 0) == 0) << winner;
        EXPECT_EQ(g.pbp.PbpLineEvents[static_cast<std::size_t>(last)], 'T');
        EXPECT_EQ(env.side(last), 2);
    }
    EXPECT_GT(battles, 5);
}

TEST(DescribeTurnover, TakeawayWordingsComeInTheirShares) {
    // The turnover line of a takeaway by RollDie(10): 1 "takes it away" (a diving poke check 1 time
    // in 30 of those), 3-4 "with the steal", 7 the pass picked off, 8-10 "stolen by".
    constexpr int kSeeds = 3000;
    int steal = 0;
    int stolen = 0;
    int pickedOff = 0;
    int diving = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.Turnover = TurnoverKind::Takeaway;
        g.flow.PlayResult = Word::To;  // no check first, and a picked-off pass is told as one
        g.flow.PlayCall = Word::Pass;
        g.participants.TakeawayName = "H3";
        g.participants.TakeawaySlot = 3;
        narration_test::Line(env, "V2 skates in");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeTurnover(ctx);
        const std::string last = env.line(env.lines());
        steal += last == "H3 with the steal" ? 1 : 0;
        stolen += last == "stolen by H3" ? 1 : 0;
        pickedOff += last == "H3 picks it off" ? 1 : 0;
        diving += last == "H3 with a diving poke check!" ? 1 : 0;
    }
    // Within 3 points over 3,000 takeaways.
    EXPECT_NEAR(steal / double(kSeeds), 0.2, 0.03);
    EXPECT_NEAR(stolen / double(kSeeds), 0.3, 0.03);
    EXPECT_NEAR(pickedOff / double(kSeeds), 0.1, 0.03);
    EXPECT_LT(diving, 25);  // 1 in 300: about 10
}

TEST(DescribeTurnover, AGiveawayWithAHitIsNeverInTrouble) {
    // Without a hit the giver is "in trouble" first 3 times in 10; with a hit never.
    for (const bool hit : {false, true}) {
        int trouble = 0;
        for (int seed = 1; seed <= 1000; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.Turnover = TurnoverKind::Giveaway;
            g.narration.HitOnPlay = hit;
            g.flow.PlayResult = Word::ToDefense;
            g.flow.PlayCall = Word::Pass;
            narration_test::Line(env, "the puck is loose");
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeTurnover(ctx);
            for (int n = 1; n <= env.lines(); ++n)
                trouble += env.line(n).find("in trouble") != std::string::npos ? 1 : 0;
        }
        if (hit) {
            EXPECT_EQ(trouble, 0);
        } else {
            EXPECT_NEAR(trouble, 300, 45);
        }
    }
}

TEST(BreakDefenderStick, OnlyAnOnIcePlayerWithAStickAndNeverShortOrOnARush) {
    for (int seed = 1; seed <= 100; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.ice.OnIceSlots[2][2] = 0;  // an empty position
        g.ice.OnIceSlots[2][4] = 0;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.BreakDefenderStick(ctx);
        const int slot = g.narration.BrokenStickSlot;
        if (slot == 99) {
            EXPECT_FALSE(g.narration.StickBreakOnPlay);
        } else {
            EXPECT_TRUE(slot == 1 || slot == 3 || slot == 5) << slot;
            EXPECT_EQ(g.marks.NoStick[2][slot], 1);
            EXPECT_EQ(g.narration.BrokenStickName, "H" + std::to_string(slot));
        }
    }
    const struct {
        int skaters;
        Word situation;
        int noStickAlready;
    } blocked[] = {{3, Word::OffenseZone, 0}, {5, Word::Rush, 0}, {5, Word::OffenseZone, 2}};
    for (const auto& c : blocked) {
        Env env;
        env.game->ice.SkatersOnIce[2] = c.skaters;
        env.game->flow.PlaySituation = c.situation;
        if (c.noStickAlready) env.game->marks.NoStick[2][c.noStickAlready] = 1;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.BreakDefenderStick(ctx);
        EXPECT_FALSE(env.game->narration.StickBreakOnPlay);
        EXPECT_EQ(env.game->narration.BrokenSticks, 0);
    }
}

}  // namespace
