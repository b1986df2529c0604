#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NarrationFixture.h"
#include "engine/narration/FlowNarration.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using narration_test::Env;
using Lines = std::set<std::string>;

// H4 of the hitting side checks the carrier in slot 1 of the side with the puck.
void HitPlay(Env& env, int hitting) {
    engine::Game& g = *env.game;
    const int carrying = 3 - hitting;
    g.flow.PuckSide = carrying;
    g.flow.DefendingSide = hitting;
    g.flow.PlayResult = Word::Hit;
    g.ice.ActingSlot = 1;
    g.ice.ActingPlayerName = carrying == 1 ? "V1" : "H1";
    g.Sides.SidePlayers[carrying][1].ShortName = carrying == 1 ? "Vic" : "Hub";
    g.Sides.SidePlayers[hitting][4].Nickname = "Hammer";
    g.participants.HitterSlot = 4;
    g.participants.HitterName = hitting == 1 ? "V4" : "H4";
    g.clock.PeriodSecondsLeft = 600;
    g.driver.ZoneLetter = 'N';  // the play's turnover zone
}

int HitLine(const Env& env) {
    for (int n = 1; n <= env.lines(); ++n)
        if (env.game->pbp.PbpLineEvents[static_cast<std::size_t>(n)] == 'H') return n;
    return 0;
}

TEST(DescribeHit, TheHitLineAndTheControlLineAfterItWithNoStraySound) {
    const Lines control = {"Hometown has control", "Hometown has the puck", "Hometown in possession",
                           "Locals in control"};
    bool nicknameUsed = false;
    for (int seed = 1; seed <= 600; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        HitPlay(env, 2);
        narration_test::Line(env, "V3 passes to V1");
        env.game->pbp.PbpLineKinds[1] = 5;  // the step's first line has a sound
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        const engine::Game& g = *env.game;
        EXPECT_EQ(g.ice.ActingPlayerName, "Vic");  // the short name from here on
        EXPECT_TRUE(g.narration.HitNarrated);
        const int hit = HitLine(env);
        ASSERT_GT(hit, 0);
        const std::string line = env.line(hit);
        EXPECT_TRUE(line.find("H4") != std::string::npos || line.find("Hammer") != std::string::npos) << line;
        nicknameUsed = nicknameUsed || line.find("Hammer") != std::string::npos;
        EXPECT_EQ(env.side(hit), 2);
        EXPECT_EQ(g.pbp.PbpSpeechLines[static_cast<std::size_t>(hit)], line);
        // The ticker's letter marks the event of the side that was hit, in the play's zone.
        EXPECT_EQ(g.pbp.PbpLineEventSides[static_cast<std::size_t>(hit)], 1);
        EXPECT_EQ(g.pbp.PbpLineEventZones[static_cast<std::size_t>(hit)], 'N');
        int next = hit + 1;
        if (next <= env.lines() && env.line(next) == "and into the bench!") ++next;
        ASSERT_LE(next, env.lines());
        EXPECT_TRUE(control.count(env.line(next))) << env.line(next);
        EXPECT_EQ(env.side(next), 2);
        for (int n = hit + 1; n <= env.lines() + 1; ++n) EXPECT_EQ(env.kind(n), 0) << "line " << n;
    }
    EXPECT_TRUE(nicknameUsed);  // a home hitter is now and then called by his nickname
}

TEST(DescribeHit, ControlLineNicknameShareAndTheLeadInsNeedMoreThanAMinute) {
    // The hitting side's control line uses its nickname one time in 6.
    constexpr int kSeeds = 1200;
    int nicknames = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        HitPlay(env, 2);
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        for (int n = 1; n <= env.lines(); ++n) nicknames += env.line(n) == "Locals in control" ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(nicknames) / kSeeds, 1.0 / 6, 0.04);  // 4 points
    // A teammate's give-and-go or pass back before the hit needs more than 60 seconds left.
    for (const int seconds : {60, 61}) {
        int passes = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            HitPlay(env, 2);
            env.game->clock.PeriodSecondsLeft = seconds;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeHit(ctx);
            for (int n = 1; n <= env.lines(); ++n) passes += env.line(n) == "passes to Vic" ? 1 : 0;
        }
        if (seconds == 60) {
            EXPECT_EQ(passes, 0);
        } else {
            EXPECT_GT(passes, 20);
        }
    }
    {  // the carrier is named after the play's last line, which is kept trimmed
        Env env;
        HitPlay(env, 2);
        env.game->clock.PeriodSecondsLeft = 60;  // no lead-in passes
        narration_test::Line(env, "faceoff won");
        narration_test::Line(env, " V2 moves it up ");
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        EXPECT_EQ(env.line(2), "V2 moves it up");
        EXPECT_EQ(env.line(3).rfind("Vic ", 0), 0u) << env.line(3);
    }
}

// The pass back before the hit never goes to the teammate the line before names: he has the
// puck already, and the pass would read as his passing to himself.
TEST(DescribeHit, NoPassBackToTheTeammateTheLineBeforeNames) {
    int passesBack = 0;
    for (int seed = 1; seed <= 1500; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        HitPlay(env, 2);
        engine::Game& g = *env.game;
        for (int slot = 2; slot <= 5; ++slot)
            g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].ShortName = "Mate" + std::to_string(slot);
        g.narration.PuckHolderName = "Vic";  // no carrier line of his own
        narration_test::Line(env, "faceoff won");
        narration_test::Line(env, "Mate3 in trouble");
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        for (int n = 2; n <= env.lines(); ++n) {
            const std::string s = env.line(n);
            if (!s.starts_with("passes to Mate")) continue;
            ++passesBack;
            const std::string mate = s.substr(std::string("passes to ").size());
            const std::string before = env.line(n - 1);
            EXPECT_FALSE(before.starts_with(mate) || before.ends_with(mate))
                << seed << ": " << before << " / " << s;
        }
    }
    EXPECT_GT(passesBack, 20);  // the pass back to the others still comes
}

TEST(DescribeHit, NarratorNamesBothPlayersOnABoardsCheckAndVisitorsKeepTheirNames) {
    for (const bool narrator : {false, true}) {
        Lines seen;
        for (int seed = 1; seed <= 800; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            HitPlay(env, 1);  // the visitors hit: never by nickname
            env.setup.NarratorOn = narrator ? 1 : 0;
            env.setup.NarratorTurnovers = narrator ? 1 : 0;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeHit(ctx);
            for (int n = 1; n <= env.lines(); ++n) {
                EXPECT_EQ(env.line(n).find("Hammer"), std::string::npos);
                seen.insert(env.line(n));
            }
        }
        EXPECT_EQ(seen.count("V4 checks him into the boards"), narrator ? 0u : 1u);
        EXPECT_EQ(seen.count("V4 checks Hub into the boards"), narrator ? 1u : 0u);
        if (narrator) {
            EXPECT_EQ(seen.count("and into the bench!"), 0u);
        }
    }
}

// A big hit rewrites the hit line itself, never the "and into the bench!" a check into the boards
// may have put after it, and keeps the sound the hit line had: rewritten into the boards (the
// home hitter called by his nickname), the boards' only when the hit itself was a check into the
// boards (4 in 20), else the body check's.
TEST(DescribeHit, ABigHitRewritesTheHitLineAndKeepsItsSound) {
    constexpr int kHits = 20000;
    int bigIntoBoards = 0, boardsSound = 0, benchKept = 0;
    for (int seed = 1; seed <= kHits; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        HitPlay(env, 2);
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        const int hit = HitLine(env);
        ASSERT_GT(hit, 0);
        EXPECT_NE(env.line(hit), "and into the bench!") << seed;
        // The hitter is named on the hit line alone.
        int naming = 0;
        for (int n = 1; n <= env.lines(); ++n)
            naming += env.line(n).find("H4") != std::string::npos ||
                      env.line(n).find("Hammer") != std::string::npos;
        EXPECT_EQ(naming, 1) << seed;
        if (hit < env.lines() && env.line(hit + 1) == "and into the bench!" && env.line(hit).ends_with("!"))
            ++benchKept;
        if (env.line(hit) != "Hammer checks him into the boards!") continue;
        ++bigIntoBoards;
        EXPECT_TRUE(env.kind(hit) == 6 || env.kind(hit) == 16) << env.kind(hit);
        boardsSound += env.kind(hit) == 16 ? 1 : 0;
    }
    EXPECT_GT(benchKept, 0);
    // One hit in two hundred; binomial share of about 100: within 0.12 (three standard
    // deviations).
    ASSERT_GT(bigIntoBoards, 60);
    EXPECT_NEAR(static_cast<double>(boardsSound) / bigIntoBoards, 0.2, 0.12);
}

TEST(DescribeHit, SilentForAnAnnouncedDelayedPenaltyAndNoHitOnADumpInTurnover) {
    {
        Env env;
        HitPlay(env, 2);
        env.game->box.DelayedPenaltyState = 1;
        env.game->incident.DelayedPenaltyAnnounced = 1;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        EXPECT_EQ(env.lines(), 0);
        EXPECT_FALSE(env.game->narration.HitNarrated);
    }
    for (int seed = 1; seed <= 100; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        HitPlay(env, 2);
        env.game->narration.DumpInTurnover = true;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        EXPECT_EQ(HitLine(env), 0);
        for (int n = 1; n <= env.lines(); ++n) {
            EXPECT_NE(env.kind(n), 6);
            EXPECT_EQ(env.line(n).find("Hometown"), std::string::npos);
        }
    }
}

TEST(DescribeHit, APendingDelayedPenaltyShowsTheHitInTheCarriersColoursWithNoControlLine) {
    for (int seed = 1; seed <= 200; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        HitPlay(env, 2);
        env.game->box.DelayedPenaltyState = 1;  // called on the hitter, not yet announced
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        const int hit = HitLine(env);
        ASSERT_GT(hit, 0) << "seed " << seed;
        EXPECT_EQ(env.side(hit), 1) << env.line(hit);
        for (int n = hit + 1; n <= env.lines(); ++n) {
            EXPECT_EQ(env.line(n).rfind("Hometown", 0), std::string::npos) << env.line(n);
            EXPECT_EQ(env.line(n).rfind("Locals", 0), std::string::npos) << env.line(n);
        }
    }
}

TEST(DescribeHit, TheCarrierLineBeforeTheHit) {
    // No lead-in passes with a minute left: only the carrier's own line comes before the hit.
    const struct {
        std::vector<const char*> before;
        const char* previousHolder;
        const char* holder;
        int hitLine;      // where the hit line lands
        int carrierLine;  // the line that names the carrier with the puck, 0 none
    } cases[] = {
        // The play's only line is rewritten to the carrier with the puck.
        {{"V2 moves it up"}, "", "", 2, 1},
        // So is a line right after a separator.
        {{"faceoff won", "..", "V2 moves it up"}, "", "", 4, 3},
        // Without a separator the carrier gets a line of his own after it.
        {{"faceoff won", "V2 moves it up"}, "", "", 4, 3},
        // The rewritten only line names the player who had the puck when the play began: it is
        // withdrawn, and the carrier already holding the puck gets no line again.
        {{"V2 moves it up"}, "Vic", "Vic", 1, 0},
    };
    for (const auto& c : cases)
        for (int seed = 1; seed <= 30; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            HitPlay(env, 2);
            env.game->clock.PeriodSecondsLeft = 60;
            for (const char* text : c.before) narration_test::Line(env, text);
            env.game->narration.PreviousPuckHolderName = c.previousHolder;
            env.game->narration.PuckHolderName = c.holder;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeHit(ctx);
            SCOPED_TRACE(c.before.back());
            // The hit line carries the check's sound (an "and into the bench!" after it has none).
            int hit = 0;
            for (int n = env.lines(); n >= 1; --n)
                if (env.kind(n) == 6 || env.kind(n) == 16) hit = n;
            EXPECT_EQ(hit, c.hitLine);
            if (c.carrierLine > 0) {
                EXPECT_EQ(env.line(c.carrierLine).rfind("Vic ", 0), 0u) << env.line(c.carrierLine);
                EXPECT_EQ(env.side(c.carrierLine), 1);
            }
            if (c.before.size() > 1) {
                EXPECT_EQ(env.line(1), c.before.front());
            }
        }
}

TEST(DescribeHit, HitsInjureTheCarrierOrNowAndThenTheHitterButNeverOnAnIcedClear) {
    // Durability 1 always passes its test, so a hit injures one time in five; a hit on a play
    // whose clear was iced, as the clear or the user's entry marks the play, never does.
    constexpr int kHits = 4000;
    for (const Word clearEnd : {Word::DefenseZone, Word::Icing}) {
        int injured = 0, hitterHurt = 0;
        for (int seed = 1; seed <= kHits; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            HitPlay(env, 2);
            env.league.Rules.LeagueRules.Injuries = 1;
            env.league.Rules.LeagueRules.UniversalDurability = 1;
            env.game->narration.PuckHolderName = "Vic";
            env.game->driver.ClearDestination = clearEnd;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeHit(ctx);
            const engine::Game& g = *env.game;
            EXPECT_EQ(g.resolution.InjuryOnPlay, g.marks.InjuryPending);
            if (!g.marks.InjuryPending) continue;
            ++injured;
            EXPECT_EQ(g.injury.HitInjurySide, g.injury.InjuredSide);
            EXPECT_EQ(g.injury.HitInjurySlot, g.injury.InjuredSlot);
            if (g.injury.InjuredSide == 2) {
                ++hitterHurt;
                EXPECT_EQ(g.injury.InjuredSlot, 4);
            } else {
                EXPECT_EQ(g.injury.InjuredSlot, 1);
            }
        }
        if (clearEnd == Word::Icing) {
            EXPECT_EQ(injured, 0);
            continue;
        }
        EXPECT_NEAR(static_cast<double>(injured) / kHits, 0.2, 0.02);
        EXPECT_NEAR(static_cast<double>(hitterHurt) / injured, 0.1, 0.03);
    }
}

TEST(DescribeHit, ABigHitOrTheBenchReactingLeavesBadBloodForTheFightChance) {
    // A big hit (1 in 10, its line always ends with "!") or the hit team's bench reacting (1 in
    // 40) is the rough play the fight chance of the next play reads; the plain hit is not.
    constexpr int kHits = 4000;
    int rough = 0;
    for (int seed = 1; seed <= kHits; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        HitPlay(env, 2);
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeHit(ctx);
        const engine::Game& g = *env.game;
        const int hit = HitLine(env);
        ASSERT_GT(hit, 0);
        if (env.line(hit).ends_with("!") && env.line(hit) != "and into the bench!") {
            EXPECT_EQ(g.participants.BadBlood, 1) << env.line(hit);
        }
        rough += g.participants.BadBlood;
    }
    EXPECT_NEAR(static_cast<double>(rough) / kHits, 0.1 + 0.025 - 0.1 * 0.025, 0.02);
}

// Every die of the hit's combined tests is rolled whatever the other terms give: two hits that
// differ only in a term leave the dice at the same place (for the call and the result, every
// time the term's wording does not come up: seven times in ten and two in three).
TEST(DescribeHit, EveryDieOfACombinedTestIsRolledWhateverTheOtherTermsGive) {
    using Setter = void (*)(Env&, bool);
    const struct {
        const char* what;
        Setter set;
        bool afterWhistle;
        double sameShare;  // seeds ending at the same place, at least
    } cases[] = {
        {"worn or not",
         [](Env& env, bool b) { env.league.Rules.LeagueRules.UniversalDurability = b ? 1 : 10; }, false, 1.0},
        {"an injury pending, injuries off",
         [](Env& env, bool b) {
             env.league.Rules.LeagueRules.Injuries = 0;
             env.game->marks.InjuryPending = b;
         },
         false, 1.0},
        {"the play-to call",
         [](Env& env, bool b) { env.game->flow.PlayCall = b ? Word::PlayTo : Word::Balanced; }, false, 0.6},
        {"a save before the whistle",
         [](Env& env, bool b) { env.game->flow.PlayResult = b ? Word::Save : Word::Miss; }, true, 0.55},
    };
    constexpr int kSeeds = 200;
    for (const auto& c : cases) {
        int same = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env a(static_cast<std::uint64_t>(seed)), b(static_cast<std::uint64_t>(seed));
            for (Env* env : {&a, &b}) {
                HitPlay(*env, 2);
                env->league.Rules.LeagueRules.Injuries = 1;
                env->game->narration.PuckHolderName = "nobody";  // nobody to injure
                env->game->flow.PlaySituation = Word::FaceoffNeutral11;
                env->game->resolution.AgitatedPlayers = {0, 2, 3};
                c.set(*env, env == &a);
                engine::GameContext ctx = env->ctx();
                if (c.afterWhistle)
                    ctx.flowNarration.DescribeAfterWhistle(ctx);
                else
                    ctx.flowNarration.DescribeHit(ctx);
            }
            same += pelvane::test::SameDicePlace(a.dice, b.dice) ? 1 : 0;
        }
        EXPECT_GE(static_cast<double>(same) / kSeeds, c.sameShare) << c.what;
    }
    // With a penalty pending nothing is drawn after the injury: the injury test's three dice are
    // all that injuries add, and the wording's die is rolled with injuries on or off.
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env on(static_cast<std::uint64_t>(seed)), off(static_cast<std::uint64_t>(seed));
        for (Env* env : {&on, &off}) {
            HitPlay(*env, 2);
            env->league.Rules.LeagueRules.Injuries = env == &on ? 1 : 0;
            env->league.Rules.LeagueRules.UniversalDurability = 10;
            env->game->box.DelayedPenaltyState = 1;
            engine::GameContext ctx = env->ctx();
            ctx.flowNarration.DescribeHit(ctx);
        }
        ASSERT_EQ(pelvane::test::DrawsBetween(off.dice, on.dice), 3) << "seed " << seed;
    }
}

TEST(DescribeAfterWhistle, ScrumLinesOnlyAtAStoppageAndNeverAfterAFight) {
    const Lines opening = {
        "some pushing after the whistle",     "some post whistle shoving",
        "a little shoving after the whistle", "a little jawing after the whistle",
        "some action after the whistle",      "some shoving after the whistle",
        "tempers flaring on the ice",         "some pushing and shoving after the whistle"};
    // A phrase file whose record cut the stock wording after "whist".
    auto phrases = std::make_unique<core::PhraseTable>();
    for (int v = 1; v <= 20; ++v) phrases->set(210, v, "some pushing and shoving after the whist");
    const Lines words = {"V2 and H3 jawing", "V2 and H3 getting heated", "V2 and H3 are upset",
                         "V2 and H3 exchanging words"};
    for (int seed = 1; seed <= 200; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlaySituation = Word::FaceoffNeutral11;
        g.resolution.AgitatedPlayers = {0, 2, 3};
        engine::GameContext ctx{*env.game, env.league, *env.era,      env.dice,  env.services,
                                env.view,  env.wait,   phrases.get(), &env.setup};
        ctx.flowNarration.DescribeAfterWhistle(ctx);
        EXPECT_TRUE(g.narration.PostWhistleScrum);
        ASSERT_GE(env.lines(), 2);
        EXPECT_TRUE(opening.count(env.line(1))) << env.line(1);
        EXPECT_EQ(env.side(1), 1);
        EXPECT_TRUE(words.count(env.line(env.lines()))) << env.line(env.lines());
        EXPECT_EQ(env.side(env.lines()), 1);
    }
    // The puck changed hands in the step: the goalie run over and the first of the pair are told
    // by the side that had the puck when the step began.
    bool ranOver = false;
    for (int seed = 1; seed <= 200; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlaySituation = Word::FaceoffNeutral11;
        g.marks.PlayStartSides = {2, 1};
        g.resolution.AgitatedPlayers = {0, 2, 3};
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeAfterWhistle(ctx);
        EXPECT_EQ(env.line(env.lines()).rfind("H3 and V2 ", 0), 0u) << env.line(env.lines());
        EXPECT_EQ(env.side(env.lines()), 1);
        for (int n = 2; n < env.lines(); ++n) {
            EXPECT_EQ(env.line(n).find("H6"), std::string::npos) << env.line(n);
            ranOver = ranOver || env.line(n).find("V6") != std::string::npos;
        }
    }
    EXPECT_TRUE(ranOver);
    {  // the play goes on: no line, but the scrum is marked
        Env env;
        env.game->flow.PlaySituation = Word::OffenseZone;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeAfterWhistle(ctx);
        EXPECT_EQ(env.lines(), 0);
        EXPECT_TRUE(env.game->narration.PostWhistleScrum);
    }
    {  // both sides drew fighting penalties
        Env env;
        env.game->flow.PlaySituation = Word::FaceoffNeutral11;
        env.game->box.PenaltyEventKind = 2;
        env.game->fightIncident.FightThisPlay = 1;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeAfterWhistle(ctx);
        EXPECT_EQ(env.lines(), 0);
        EXPECT_FALSE(env.game->narration.PostWhistleScrum);
    }
    {  // a fight's kind left over from the incident, in a step without a fight: the scrum is told
        Env env;
        env.game->flow.PlaySituation = Word::FaceoffNeutral11;
        env.game->box.PenaltyEventKind = 2;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeAfterWhistle(ctx);
        EXPECT_GE(env.lines(), 1);
        EXPECT_TRUE(env.game->narration.PostWhistleScrum);
    }
}

}  // namespace
