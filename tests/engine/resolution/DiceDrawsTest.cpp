// Every die a rule names is rolled whenever the rule is reached, in the order given, even where
// its value decides nothing: a seeded game replays the same, and the next rule always draws
// from the same place in the sequence. Each row builds a state in which a term before a die
// already settles its rule and counts the draws the stage makes (the narration and pickers it
// calls are quiet, so only the stage's own dice count).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/resolution/EndStage.h"
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DrawsTaken;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

// The first seed whose dice make `first` hold at their very first draws.
std::uint64_t SeedWhere(const std::function<bool(core::Dice&)>& first) {
    for (std::uint64_t seed = 1;; ++seed) {
        core::Dice d(seed);
        if (first(d)) return seed;
    }
}

struct DrawCase {
    const char* what;
    std::function<std::uint64_t()> seed;  // null: the fixture's own seed
    std::function<void(Game&)> setUp;
    std::function<void(engine::GameContext&)> stage;
    std::function<int(const Game&)> draws;  // the draws the state asks for
};

int Fixed(int n) { return n; }

TEST(DiceDraws, EveryRollOfARuleIsDrawn) {
    const DrawCase cases[] = {
        {"agitation rolls its d2 for a tired skater too: a fraction and a d2 a position", nullptr,
         [](Game& g) {
             for (int side = 1; side <= 2; ++side)
                 for (int slot = 1; slot <= 20; ++slot) g.energy.PlayerEnergy[side][slot] = 50;
             g.flow.PlayResult = Word::Pass;
         },
         [](engine::GameContext& ctx) { engine::RunPlayOpening(ctx); },
         [](const Game&) { return Fixed(20); }},
        {"a frozen puck rolls the year's d30 and the d3 together",
         [] { return SeedWhere([](core::Dice& d) { return d.RollDie(200) == 1; }); },
         [](Game& g) { g.flow.PlaySituation = Word::OffenseZone; },
         [](engine::GameContext& ctx) {
             ctx.league.Teams[1].SeasonYear = 1960;  // the year alone freezes the puck
             engine::BeginPlayStep(ctx);
         },
         [](const Game&) { return Fixed(3); }},
        {"result adjustments of an ordinary pass: goalie check d10, goalie pass d100 d15 d3, "
         "instigator d100, delayed penalty d100",
         nullptr,
         [](Game& g) {
             g.flow.PlayResult = Word::Pass;
             g.Sides.SidePlayers[2][19].BaseYear = 1950;  // no goalie penalty past the first die
             g.Sides.SidePlayers[2][19].Stats[0].PenaltyMinutes = 0;
         },
         [](engine::GameContext& ctx) { engine::ApplyResultAdjustments(ctx); },
         [](const Game&) { return Fixed(6); }},
        {"a goalie penalty before 2005 still rolls the d3 of the screen rule",
         [] { return SeedWhere([](core::Dice& d) { return d.RollDie(10) == 1; }); },
         [](Game& g) {
             g.flow.PlayResult = Word::Penalty;
             g.flow.PlaySituation = Word::DefenseZone;
             g.box.PenaltySides = {0, 0, 1};
             g.driver.ShortestBoxSecondsCopy = 10;  // no delayed penalty after its die
             g.ice.SpotCodes = {0, 3, 3, 3, 3, 3, 3};
         },
         [](engine::GameContext& ctx) {
             ctx.league.Teams[1].SeasonYear = 1990;
             engine::ApplyResultAdjustments(ctx);
         },
         // goalie check d10 d20 r r, screen d3, goalie pass 3, instigator 1, delayed penalty 1
         [](const Game&) { return Fixed(10); }},
        {"penalties to both sides: every misconduct draw a player, a game-misconduct d100 a misconduct",
         nullptr,
         [](Game& g) {
             g.flow.PlayResult = Word::Penalty;
             g.box.PenaltySides = {0, 1, 1};
             g.box.PenaltyEventKind = 1;
             g.Sides.SidePlayers[2][19].BaseYear = 1950;
             g.Sides.SidePlayers[2][19].Stats[0].PenaltyMinutes = 0;
         },
         [](engine::GameContext& ctx) { engine::ApplyResultAdjustments(ctx); },
         [](const Game& g) {
             int marked = 0;
             for (int side = 1; side <= 2; ++side)
                 for (int pos = 1; pos <= 6; ++pos) marked += g.penalty.FightMisconductMark[side][pos];
             // goalie check 1, twelve players d100 d3 r, the marked d100, goalie pass 3,
             // instigator 1, delayed penalty 1
             return 1 + 36 + marked + 3 + 1 + 1;
         }},
        {"per-play marks of a pass: side of the ice d2 d2, infraction d50 d3 d3 r, hit d5 d100", nullptr,
         [](Game& g) { g.flow.PlayResult = Word::Pass; },
         [](engine::GameContext& ctx) { engine::SetPerPlayMarks(ctx); },
         [](const Game&) { return Fixed(8); }},
        {"a pass early in a period: assists d2 r, passer d10 r, play length d2 d4, period end d3 d10, "
         "late line d3 d10",
         nullptr,
         [](Game& g) {
             g.flow.PlayResult = Word::Pass;
             g.resolution.StartSituation = Word::NeutralZone;
         },
         [](engine::GameContext& ctx) { engine::SetNamesAndPeriodEnd(ctx); },
         [](const Game&) { return Fixed(10); }},
        {"a shot from the own end with time left rolls both dice of its no-play test", nullptr,
         [](Game& g) {
             g.flow.PlayResult = Word::Save;
             g.flow.PlaySituation = Word::DefenseZone;
             g.resolution.StartSituation = Word::DefenseZone;
             g.clock.PeriodSecondsLeft = 100;
         },
         [](engine::GameContext& ctx) { engine::SetNamesAndPeriodEnd(ctx); },
         // 4 of names, runs-out d6, no-play d3 d2, extra d2, length d6, period end d3 d10, late 2
         [](const Game&) { return Fixed(13); }},
        {"a miss as the clock runs out rolls both d10 of the goal-to-save-to-miss steps", nullptr,
         [](Game& g) {
             g.flow.PlayResult = Word::Miss;
             g.flow.PlaySituation = Word::OffenseZone;
             g.resolution.StartSituation = Word::OffenseZone;
             g.clock.PeriodSecondsLeft = 3;
         },
         [](engine::GameContext& ctx) { engine::SetNamesAndPeriodEnd(ctx); },
         // 4 of names, runs-out d4, d10 d10, length d4, period end d3 d10, late 2
         [](const Game&) { return Fixed(12); }},
        {"a changed line with a penalty side rolls the too-many-men d100 on any result", nullptr,
         [](Game& g) {
             g.resolution.LastUnits[2] = {true, {1, 2, 3, 13, 14}};
             g.ice.OnIceSlots[2][5] = 15;
             g.flow.PlayResult = Word::Pass;
             g.box.PenaltySides = {0, 0, 1};
         },
         [](engine::GameContext& ctx) { engine::NarrateLeadIn(ctx); },
         // too many men d100, breakout d100, broken stick d1000
         [](const Game&) { return Fixed(3); }},
        {"a forward meets every rush rule's dice", nullptr, [](Game&) {},
         [](engine::GameContext& ctx) { engine::JoinsRush(ctx, 2, 2); },
         [](const Game&) { return Fixed(14); }},
        {"a defenceman meets every rush rule's dice", nullptr,
         [](Game& g) {
             g.Sides.ShotsPer60[1][1][13] = 0;
             g.Sides.AssistsPer60[1][1][13] = 0;
         },
         [](engine::GameContext& ctx) { engine::JoinsRush(ctx, 4, 13); },
         [](const Game&) { return Fixed(14); }},
        {"five joiners fail the first two redraw tests with all their dice", nullptr, [](Game&) {},
         [](engine::GameContext& ctx) { engine::DrawRushAgain(ctx, 5); },
         [](const Game&) { return Fixed(4); }},
        {"a first rush passer's four tests, each with its own draws", nullptr, [](Game&) {},
         [](engine::GameContext& ctx) { engine::RushPasserChosen(ctx.dice, 0, 0, true); },
         [](const Game&) { return Fixed(6); }},
        {"a second rush passer's three tests", nullptr, [](Game&) {},
         [](engine::GameContext& ctx) { engine::RushPasserChosen(ctx.dice, 0, 0, false); },
         [](const Game&) { return Fixed(4); }},
        {"a loose puck kept in the zone rolls the defender line's d20 and d5", nullptr,
         [](Game& g) {
             g.modes.ManualEntry = true;  // the entry keeps the puck in the zone
             g.resolution.ManualBlockSide = 0;
             g.narration.ReboundDefenderSlot = 0;
             g.flow.PlayResult = Word::Miss;
             g.flow.PlaySituation = Word::OffenseZone;
         },
         [](engine::GameContext& ctx) { engine::ResolveMissOrBlockBranch(ctx); },
         // phrase line d30, defender line d20 d5, new carrier d5
         [](const Game&) { return Fixed(4); }},
        {"the post-whistle check rolls both bad-blood d8 at any score and time", nullptr,
         [](Game& g) {
             g.flow.PlaySituation = Word::FaceoffCenter1;
             g.flow.PlayResult = Word::Pass;
             g.weights.FightWeight = 900;
             g.weights.PenaltyBothWeight = 0;
         },
         [](engine::GameContext& ctx) { engine::CheckPostWhistleFight(ctx); },
         // band r, d8 d8, tough men r r
         [](const Game&) { return Fixed(5); }},
        {"a build-up on a call other than a pass still rolls the pass call's d3",
         [] { return SeedWhere([](core::Dice& d) { return d.RollDie(4) == 1; }); },
         [](Game& g) {
             g.flow.PlaySituation = Word::OffenseZone;
             g.flow.PlayResult = Word::Save;
             g.pbp.PbpLineCount = 0;
         },
         [](engine::GameContext& ctx) { engine::AddPossessionLines(ctx); },
         // d4 d60, the pass call's d3, the closing possession line's kind d3 and variant d20
         [](const Game&) { return Fixed(5); }},
    };
    for (const DrawCase& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        if (c.seed) fx.dice.Seed(c.seed());
        c.setUp(*fx.game);
        const core::Dice before = fx.dice;
        c.stage(fx.ctx);
        EXPECT_EQ(DrawsTaken(before, fx.dice), c.draws(*fx.game)) << c.what;
    }
}

TEST(DiceDraws, LooseReboundShooterSearchDrawsEveryTry) {
    // Nobody on the ice has a stick: every try of the search draws its position d3 and d100, the
    // point man's fraction and d50, the fifth man's fraction and d55 (and a d2 after a d100 of
    // 1) until the search gives up; then the line's d10, the chance's d100 and the save's d100.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    for (int pos = 1; pos <= 5; ++pos) g.marks.NoStick[1][g.ice.OnIceSlots[1][pos]] = 1;
    const core::Dice before = fx.dice;
    engine::ShootLooseRebound(fx.ctx);
    const int draws = DrawsTaken(before, fx.dice);
    EXPECT_GE(draws, 300 * 6 + 2);
    EXPECT_LE(draws, 300 * 6 + 3 + 20);  // a d100 of 1 comes about three times in 300
}

TEST(DiceDraws, RushLeadersDieIsRolledWhenHeShootsToo) {
    // The leader's d2 is rolled whether or not he is the shooter: a rush whose leader shoots
    // draws the same passers from the same dice as one with no leader at all.
    auto passers = [](int leader) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PlaySituation = Word::Rush;
        g.flow.RushType = Word::Rush3On2;
        g.ice.ActingSlot = 2;
        g.resolution.RushLeaderSlot = leader;
        g.marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
        engine::PickRushPassers(fx.ctx);
        return std::pair{g.marks.PasserSlots, fx.dice.Fraction()};
    };
    EXPECT_EQ(passers(2), passers(0));
}

}  // namespace
