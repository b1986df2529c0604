#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../driver/PlayDriverFixture.h"
#include "engine/incidents/Fights.h"
#include "engine/incidents/IncidentRules.h"
#include "engine/incidents/PenaltyFights.h"
#include "tests/support/DicePlace.h"

namespace {

using pelvane::test::DriverFixture;

// One fight between side 1's and side 2's left wings (slot 1 each), picked.
void oneFight(DriverFixture& f) {
    engine::Game& g = *f.game;
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = slot == 1 ? 25 : 0;
        g.Sides.SidePlayers[side][1].SportsmanshipRating = 7;
    }
    g.flow.PlaySituation = engine::Word::NeutralZone;
    g.fight.FightCount = 1;
    g.box.PenaltySides = {0, 1, 1};
    g.box.PenaltyEventKind = 2;
    engine::PickFighters(f.ctx);
}

bool anyLine(const engine::Game& g, const std::string& text) {
    for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
        if (g.pbp.PbpLines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return true;
    return false;
}

TEST(Fights, TheFightersAreNamedWithTheirSportsmanshipOnlyWhenTheOptionIsOn) {
    for (int option = 0; option <= 1; ++option) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            DriverFixture f;
            f.dice.Seed(seed);
            core::SetupRecord setup;
            setup.SportsmanshipInFights = static_cast<std::uint8_t>(option);
            engine::GameContext ctx = f.GameFixture::ctx(&setup);
            oneFight(f);
            engine::Game& g = *f.game;
            ASSERT_EQ(g.fightIncident.FighterSlots[1][1], 1);
            ASSERT_EQ(g.fightIncident.FighterSlots[1][2], 1);
            engine::ResolveFight(ctx);
            EXPECT_EQ(anyLine(g, "Player1-1(7)"), option == 1) << seed;
            EXPECT_EQ(g.fightIncident.PlayEventFlags[0], 1);
            EXPECT_TRUE(engine::IsFaceoff(g.flow.PlaySituation));
            const std::string& summary = g.pbp.EventSummaryLines[1];
            EXPECT_TRUE(summary.find(" wins a fight with ") != std::string::npos ||
                        summary == "Player1-1 and Player2-1 fight to a draw")
                << summary;
            // The fight sound plays with the first line after the jam line.
            const int first = g.pbp.PbpLines[1].find("boards") != std::string::npos ||
                                      g.pbp.PbpLines[1].find("corner") != std::string::npos
                                  ? 2
                                  : 1;
            EXPECT_EQ(g.pbp.PbpLineKinds[static_cast<std::size_t>(first)], 31) << g.pbp.PbpLines[1];
        }
    }
}

// The outcomes of many one-on-one fights between the two left wings: how many are decided, how
// often side 1's fighter wins a decided one, and how often its loser is hurt.
struct FightOutcomes {
    int fights = 0, decided = 0, side1Wins = 0, loserHurt = 0, drawHurt = 0, bigSwings = 0,
        wrongSummaries = 0;
};

FightOutcomes fightMany(int fights, int sportsmanship1, int sportsmanship2, double rate1, double rate2,
                        bool injuries) {
    DriverFixture f;
    engine::Game& g = *f.game;
    f.league.Rules.LeagueRules.Injuries = static_cast<std::uint8_t>(injuries);
    oneFight(f);
    g.Sides.SidePlayers[1][1].SportsmanshipRating = static_cast<std::uint8_t>(sportsmanship1);
    g.Sides.SidePlayers[2][1].SportsmanshipRating = static_cast<std::uint8_t>(sportsmanship2);
    FightOutcomes out;
    for (int i = 0; i < fights; ++i) {
        g.pbp.ClearPlayLines();
        g.pbp.EventSummaryCount = 0;
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        g.marks.InjuryPending = false;
        g.injury.InjuredSide = 0;
        g.flow.Momentum = 0;
        g.flow.PlaySituation = engine::Word::NeutralZone;
        // A willing fighter may turn his pick down; the rates of the fight come after the pick.
        g.Sides.FightTendency[1][1][1] = g.Sides.FightTendency[1][2][1] = 25;
        engine::PickFighters(f.ctx);
        g.Sides.FightTendency[1][1][1] = rate1;
        g.Sides.FightTendency[1][2][1] = rate2;
        engine::ResolveFight(f.ctx);
        ++out.fights;
        const bool hurt = g.marks.InjuryPending;
        if (g.flow.Momentum == 0) {
            out.drawHurt += hurt ? 1 : 0;
            if (g.pbp.EventSummaryLines[1] != "Player1-1 and Player2-1 fight to a draw") ++out.wrongSummaries;
            continue;
        }
        ++out.decided;
        const int winner = g.flow.Momentum > 0 ? 1 : 2;
        out.side1Wins += winner == 1 ? 1 : 0;
        // The momentum moves 0.1 toward the winner, 0.2 on a d2 of 1.
        const double swing = std::abs(g.flow.Momentum);
        if (std::abs(swing - 0.2) < 1e-9)
            ++out.bigSwings;
        else if (std::abs(swing - 0.1) > 1e-9)
            ++out.wrongSummaries;
        const std::string summary = "Player" + std::to_string(winner) + "-1 wins a fight with Player" +
                                    std::to_string(3 - winner) + "-1";
        if (g.pbp.EventSummaryLines[1] != summary) ++out.wrongSummaries;
        if (hurt && g.injury.InjuredSide == 3 - winner && g.injury.InjuredSlot == 1) ++out.loserHurt;
    }
    return out;
}

// A fight is decided on d100 < 70: 69 in 100. A decided fight moves the momentum 0.1 toward its
// winner, 0.2 on a d2 of 1, and its summary names the winner first; a draw's summary says so. A
// decided fight hurts its loser by the stitches (1 in 10, whatever the injury rule) or, with
// injuries on, by a further 1 in 10: 19 in 100 in all; a draw hurts nobody.
TEST(Fights, SixtyNineInAHundredAreDecidedMoveTheMomentumAndHurtTheLoserByStitchesOrTheInjuryRoll) {
    constexpr int kFights = 60000;
    const FightOutcomes on = fightMany(kFights, 5, 5, 0, 0, true);
    // Binomial, 60,000 fights: within 0.006 (about three standard deviations).
    EXPECT_NEAR(on.decided / static_cast<double>(on.fights), 0.69, 0.006);
    EXPECT_NEAR(on.loserHurt / static_cast<double>(on.decided), 0.19, 0.01);
    EXPECT_EQ(on.drawHurt, 0);
    EXPECT_EQ(on.wrongSummaries, 0);
    EXPECT_NEAR(on.bigSwings / static_cast<double>(on.decided), 0.5, 0.015);
    const FightOutcomes off = fightMany(kFights, 5, 5, 0, 0, false);
    EXPECT_NEAR(off.loserHurt / static_cast<double>(off.decided), 0.10, 0.008);
    EXPECT_EQ(off.drawHurt, 0);
}

// Who wins a decided fight. Half the time a coin decides; otherwise side 1's fighter wins unless
// his opponent's sportsmanship plus a d5 falls below his own plus another, and nine times in ten
// a fighter with a fight rate above 15 + d20 then takes it, side 2's first and side 1's after
// him. Last, a winner whose sportsmanship reaches 6 + d2 loses it after all. The shares below
// follow from those dice.
TEST(Fights, SportsmanshipAndTheFightRatesDecideTheWinnerOfADecidedFight) {
    struct Case {
        int sportsmanship1, sportsmanship2;
        double rate1, rate2;
        double side1Wins;
    };
    const Case cases[] = {
        {5, 5, 0, 0, 0.55},   // 0.25 + 0.5 x P(d5 >= d5') = 0.25 + 0.5 x 0.6
        {6, 5, 0, 0, 0.45},   // 0.25 + 0.5 x 0.4; 6 never reaches 6 + d2
        {7, 5, 0, 0, 0.185},  // 0.25 + 0.5 x 0.24, then lost again on d2 = 1
        {7, 7, 0, 0, 0.5},    // both winners lose it again on half the d2s
        {10, 0, 0, 0, 0.0},   // the clean fighter loses the contest and gives back the coin's wins
        {0, 10, 0, 0, 1.0},   {5, 5, 0, 40, 0.28},  // 0.25 + 0.5 x 0.6 x 0.1
        {5, 5, 40, 0, 0.73},                        // 0.25 + 0.5 x (0.6 + 0.4 x 0.9)
        {5, 5, 40, 40, 0.73},  // side 2 takes it, side 1 takes it back: 0.25 + 0.5 x (0.1 x 0.6 + 0.9)
    };
    constexpr int kFights = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sportsmanship " << c.sportsmanship1 << "/" << c.sportsmanship2
                                          << " rates " << c.rate1 << "/" << c.rate2);
        const FightOutcomes o =
            fightMany(kFights, c.sportsmanship1, c.sportsmanship2, c.rate1, c.rate2, false);
        // About 13,800 decided fights: within 0.02 (at most about five standard deviations).
        EXPECT_NEAR(o.side1Wins / static_cast<double>(o.decided), c.side1Wins, 0.02);
    }
}

TEST(Fights, MomentumStaysWithinItsLimitsHoweverManyFightsOneSideWins) {
    DriverFixture f;
    engine::Game& g = *f.game;
    for (int i = 0; i < 300; ++i) {
        oneFight(f);
        g.pbp.ClearPlayLines();
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        engine::PickFighters(f.ctx);
        engine::ResolveFight(f.ctx);
        ASSERT_GE(g.flow.Momentum, -0.5);
        ASSERT_LE(g.flow.Momentum, 0.5);
    }
}

// A bench player's later chances of joining a brawl are one test of two dice: both are rolled
// whichever comes up, and he joins on his sportsmanship against the d9 or on a d1000 of 1.
TEST(Fights, ABrawlJoinersLaterChancesRollBothTheirDice) {
    constexpr int kTries = 20000;
    for (const int sportsmanship : {0, 5, 10}) {
        core::Dice dice(static_cast<std::uint64_t>(77 + sportsmanship));
        int joined = 0;
        for (int i = 0; i < kTries; ++i) {
            const core::Dice before = dice;
            joined += engine::incidents::JoinsOnLaterChances(dice, sportsmanship) ? 1 : 0;
            ASSERT_EQ(pelvane::test::DrawsBetween(before, dice, 4), 2) << sportsmanship;
        }
        const double p9 = std::max(0, 10 - std::max(sportsmanship, 1)) / 9.0;
        const double expected = p9 + (1 - p9) / 1000;
        // Binomial, 20,000 tries: within 0.012 (at least three standard deviations).
        EXPECT_NEAR(joined / static_cast<double>(kTries), expected, 0.012) << sportsmanship;
    }
}

// The brawl's passes go on while each side has one joiner, the lines leave room and the coin
// says so, whether or not the pass found anyone; or while side 2 is behind and the pass found
// someone.
TEST(Fights, ABrawlsPassesGoOnByTheirTwoRules) {
    const struct {
        int side1, side2, lines, d2, added;
        bool again;
    } cases[] = {
        {1, 1, 10, 1, 2, true},  {1, 1, 10, 1, 0, true},  {1, 1, 10, 2, 2, false}, {1, 1, 20, 1, 2, false},
        {3, 2, 30, 2, 1, true},  {3, 2, 30, 2, 0, false}, {2, 2, 10, 1, 3, false}, {2, 3, 10, 1, 1, false},
        {1, 0, 10, 1, 1, false}, {0, 0, 10, 1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::incidents::BrawlPassAgain({0, c.side1, c.side2}, c.lines, c.d2, c.added), c.again)
            << c.side1 << "-" << c.side2 << " lines " << c.lines << " d2 " << c.d2 << " added " << c.added;
}

TEST(Fights, AMarkedSkaterIsNeverPickedTwiceInOneIncident) {
    DriverFixture f;
    engine::Game& g = *f.game;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = slot;
    g.fight.FightCount = 5;
    g.box.PenaltySides = {0, 5, 5};
    engine::PickFighters(f.ctx);
    for (int side = 1; side <= 2; ++side)
        for (int a = 1; a <= 5; ++a) {
            EXPECT_GT(g.fightIncident.FighterSlots[a][side], 0);
            EXPECT_NE(g.fightIncident.FighterPositions[a][side], 6);  // the goalie never fights here
            for (int b = a + 1; b <= 5; ++b)
                EXPECT_NE(g.fightIncident.FighterSlots[a][side], g.fightIncident.FighterSlots[b][side]);
        }
}

// The record a penalty, fight or injury routine writes: a stray side writes side 1's, a slot
// outside 0..51 slot 0's, never a record outside the game's table.
TEST(Fights, AStraySideOrSlotWritesSideOnesOrSlotZerosRecord) {
    DriverFixture f;
    engine::Game& g = *f.game;
    const struct {
        int side, slot, heldSide, heldSlot;
    } cases[] = {{1, 3, 1, 3},
                 {2, core::kSideSlots + 1, 2, core::kSideSlots + 1},
                 {2, 0, 2, 0},
                 {0, 4, 1, 4},
                 {3, 4, 1, 4},
                 {2, -1, 2, 0},
                 {2, core::kSideSlots + 2, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(&engine::incidents::PlayerAt(g, c.side, c.slot),
                  &g.Sides.SidePlayers[c.heldSide][c.heldSlot])
            << c.side << " " << c.slot;
}

}  // namespace
