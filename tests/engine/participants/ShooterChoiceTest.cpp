#include <gtest/gtest.h>

#include <cmath>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/DicePlace.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace shooter_choice_test {

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

constexpr int kDraws = 10000;

// A unit with a hole at left wing and an inactive defenceman, on a power play against a side
// that pulled its goalie, with rates extreme enough to push every multiplying step.
void awkwardUnit(DriverFixture& fx) {
    engine::Game& g = *fx.game;
    g.ice.OnIceSlots[1][1] = 0;
    g.Sides.AvailableFlags[1][13] = 1;
    g.ice.SkatersOnIce[2] = 4;
    g.ice.ExtraAttacker[2] = 1;
    for (int slot : {2, 3, 14}) {
        g.Sides.ShotsPer60[1][1][static_cast<std::size_t>(slot)] = 400;
        g.Sides.AssistsPer60[1][1][static_cast<std::size_t>(slot)] = 90;
        g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].Stats[0].PowerPlayGoals = 60;
    }
}

TEST(ShooterChoice, TenThousandDrawsNeverGiveAnEmptySpotOrAPlayerWhoMayNotShoot) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    awkwardUnit(fx);
    g.flow.PlaySituation = Word::OffenseZone;
    std::array<int, 7> seen{};
    for (int i = 0; i < kDraws; ++i) {
        g.ice.ActingSlot = 0;
        g.driver.ExcludedShooterSlot = 3;
        engine::PickShooter(fx.ctx);
        ASSERT_GE(g.ice.ChosenSlot, 2);
        ASSERT_LE(g.ice.ChosenSlot, 5);
        ASSERT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[1][static_cast<std::size_t>(g.ice.ChosenSlot)]);
        ASSERT_NE(g.ice.ActingSlot, 13);  // inactive
        ASSERT_EQ(g.ice.ActingPlayerName, g.Sides.SlotNames[1][static_cast<std::size_t>(g.ice.ActingSlot)]);
        const int spot = g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)];
        ASSERT_EQ(spot, g.ice.ChosenSlot <= 3 ? 1 : 5);
        ++seen[static_cast<std::size_t>(g.ice.ChosenSlot)];
    }
    // The one who has just passed shoots only through the all-zero default, which never comes.
    EXPECT_EQ(seen[3], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[5], 0);
}

TEST(ShooterChoice, ManualEntryAndAnalysisKeepTheShooterAndAnEmptyUnitEndsWithNobody) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.ActingSlot = 7;
    g.driver.ManualPicksGiven = 1;
    engine::PickShooter(fx.ctx);
    EXPECT_EQ(g.ice.ActingSlot, 7);
    g.driver.ManualPicksGiven = 0;
    g.modes.AnalysisMode = 1;
    engine::PickShooter(fx.ctx);
    EXPECT_EQ(g.ice.ActingSlot, 7);
    g.modes.AnalysisMode = 0;

    for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] = 0;
    engine::PickShooter(fx.ctx);  // returns instead of retrying forever
    EXPECT_EQ(g.ice.ActingSlot, 0);
}

// "DRAW BACK" hands the shot to the point man the die names, 4 or 5, however the weights lean.
TEST(ShooterChoice, DrawBackGivesTheShotToEitherPointManHalfTheTimeWhateverTheWeights) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::DefenseZone;
    g.marks.FaceoffDrawShot = true;
    g.participants.DrawChoice = Word::DrawBack;
    g.Sides.ShotsPer60[1][1][13] = 0;  // the left defenceman would hardly ever be drawn by weight
    g.Sides.ShotsPer60[1][1][14] = 40;
    std::array<int, 7> seen{};
    for (int i = 0; i < kDraws; ++i) {
        g.ice.ActingSlot = 0;
        engine::PickShooter(fx.ctx);
        ASSERT_TRUE(g.ice.ChosenSlot == 4 || g.ice.ChosenSlot == 5);
        ASSERT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[1][static_cast<std::size_t>(g.ice.ChosenSlot)]);
        ASSERT_EQ(g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)], 5);
        ++seen[static_cast<std::size_t>(g.ice.ChosenSlot)];
    }
    // Binomial, 10,000 draws: 0.5 within 0.02 (four standard deviations).
    EXPECT_NEAR(seen[4] / static_cast<double>(kDraws), 0.5, 0.02);
}

// The draw names an empty point now and then; an empty slot cannot shoot, so the other
// defenceman takes the shot (a mend: the draw play itself would hand it to nobody).
TEST(ShooterChoice, DrawBackOnAnEmptyPointMendsToTheOtherDefencemanSinceAnEmptySlotCannotShoot) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::DefenseZone;
    g.marks.FaceoffDrawShot = true;
    g.participants.DrawChoice = Word::DrawBack;
    g.ice.OnIceSlots[1][4] = 0;  // only the right defenceman is on the point
    for (int i = 0; i < 200; ++i) {
        g.ice.ActingSlot = 0;
        engine::PickShooter(fx.ctx);
        ASSERT_EQ(g.ice.ChosenSlot, 5);
        ASSERT_EQ(g.ice.ActingSlot, 14);
        ASSERT_EQ(g.ice.SpotCodes[5], 5);
    }
}

TEST(ShooterChoice, DrawForwardPutsAForwardBehindTheNetAndNeverOnAnEmptySpot) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::DefenseZone;
    g.marks.FaceoffDrawShot = true;
    g.participants.DrawChoice = Word::DrawForward;
    g.ice.OnIceSlots[1][2] = 0;
    for (int i = 0; i < 200; ++i) {
        g.ice.ActingSlot = 0;
        engine::PickShooter(fx.ctx);
        ASSERT_TRUE(g.ice.ChosenSlot == 1 || g.ice.ChosenSlot == 3);
        ASSERT_EQ(g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)], 1);
    }
}

// A unit whose weights hold no dice: every skater shoots 6 a game-hour (never above the 6 + 3r
// of the sharpshooter cut), passes 0.9, is at his normal usage, and has no replayed shot rate
// (so the replay steering stays out). A forward weighs whole(whole(60 x 11/15) - 4.5) = 40, a
// defenceman whole(40 x 0.65) = 26.
void plainUnit(DriverFixture& fx) {
    engine::Game& g = *fx.game;
    for (int slot = 1; slot <= 18; ++slot) {
        g.Sides.ShotsPer60[1][1][static_cast<std::size_t>(slot)] = 6;
        g.Sides.ShotsPer60[2][1][static_cast<std::size_t>(slot)] = 0;
        g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].ShotAggressiveness = 3;
    }
    g.flow.PlaySituation = Word::OffenseZone;
}

struct WeightCase {
    const char* what;
    void (*set)(engine::Game&);
    std::array<int, 7> weights;  // positions 1..6
    void (*setLeague)(core::League&) = nullptr;
};

// The left winger's replayed season shoots at his real rate, over enough shots on both sides for
// the shot steering to look at it: level rates raise his weight by half, and nothing else moves.
void levelReplayShooter(engine::Game& g) {
    g.Sides.ShotsPer60[2][1][1] = 6;
    g.Sides.SidePlayers[1][1].Stats[0].ShotsOnGoal = 101;
    g.Sides.SidePlayers[1][1].Stats[1].ShotsOnGoal = 10;
}

TEST(ShooterChoice, WeightsOfDefencemenTiredSkatersAndAnEmptyNetAndTheirShareOfTheShots) {
    const WeightCase cases[] = {
        {"even strength: defencemen x0.65", [](engine::Game&) {}, {0, 40, 40, 40, 26, 26, 0}},
        {"energy 70 is not tired",
         [](engine::Game& g) { g.energy.PlayerEnergy[1][1] = 70; },
         {0, 40, 40, 40, 26, 26, 0}},
        {"energy below 70: x0.8",
         [](engine::Game& g) { g.energy.PlayerEnergy[1][1] = 69.9; },
         {0, 32, 40, 40, 26, 26, 0}},
        {"energy 50: still one cut",
         [](engine::Game& g) { g.energy.PlayerEnergy[1][1] = 50; },
         {0, 32, 40, 40, 26, 26, 0}},
        {"energy below 50: two cuts",
         [](engine::Game& g) { g.energy.PlayerEnergy[1][1] = 49; },
         {0, 26, 40, 40, 26, 26, 0}},
        {"energy 30: still two cuts",
         [](engine::Game& g) { g.energy.PlayerEnergy[1][1] = 30; },
         {0, 26, 40, 40, 26, 26, 0}},
        {"energy below 30: three cuts",
         [](engine::Game& g) { g.energy.PlayerEnergy[1][1] = 29; },
         {0, 21, 40, 40, 26, 26, 0}},
        {"the other side pulled its goalie: forwards x1.2 + 10, defencemen x0.3 + 1",
         [](engine::Game& g) { g.ice.ExtraAttacker[2] = 1; },
         {0, 58, 58, 58, 9, 9, 0}},
        {"our own extra attacker is a candidate, the defencemen keep x0.65",
         [](engine::Game& g) {
             g.ice.ExtraAttacker[1] = g.ice.ExtraAttackerOnIce[1] = 1;
             g.ice.OnIceSlots[1][6] = 4;
         },
         {0, 40, 40, 40, 26, 26, 40}},
        {"our extra attacker against an empty net counts as a forward",
         [](engine::Game& g) {
             g.ice.ExtraAttacker[1] = g.ice.ExtraAttackerOnIce[1] = 1;
             g.ice.OnIceSlots[1][6] = 4;
             g.ice.ExtraAttacker[2] = 1;
         },
         {0, 58, 58, 58, 9, 9, 58}},
        {"a replay shooting at the real rate: x1.5", levelReplayShooter, {0, 60, 40, 40, 26, 26, 0}},
        {"no shot steering in alternate reality",
         levelReplayShooter,
         {0, 40, 40, 40, 26, 26, 0},
         [](core::League& l) { l.Rules.LeagueRules.AlternateReality = 1; }},
        {"no shot steering against a team of another season",
         levelReplayShooter,
         {0, 40, 40, 40, 26, 26, 0},
         [](core::League& l) { l.Teams[2].SeasonYear = 1999; }},
        {"no shot steering for a draft team",
         levelReplayShooter,
         {0, 40, 40, 40, 26, 26, 0},
         [](core::League& l) { l.Teams[1].TeamKind = "D"; }},
    };
    constexpr int kShareDraws = 20000;
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        plainUnit(fx);
        c.set(g);
        if (c.setLeague != nullptr) c.setLeague(fx.league);
        int total = 0;
        for (int w : c.weights) total += w;
        std::array<int, 7> seen{};
        for (int i = 0; i < kShareDraws; ++i) {
            g.ice.ActingSlot = 0;
            engine::PickShooter(fx.ctx);
            ++seen[static_cast<std::size_t>(g.ice.ChosenSlot)];
            if (i == 0) {
                // The draw leaves its running totals behind: the weights exactly.
                int running = 0;
                for (int p = 1; p <= 6; ++p) {
                    running += c.weights[static_cast<std::size_t>(p)];
                    EXPECT_EQ(g.participants.PickWeights[static_cast<std::size_t>(p)], running)
                        << "position " << p;
                }
            }
        }
        // Each position's share of 20,000 draws within 0.012 of its weight's share (at most
        // about four standard deviations).
        for (int p = 1; p <= 6; ++p)
            EXPECT_NEAR(seen[static_cast<std::size_t>(p)] / static_cast<double>(kShareDraws),
                        c.weights[static_cast<std::size_t>(p)] / static_cast<double>(total), 0.012)
                << "position " << p;
    }
}

// On a power play the left winger's share of the unit's power-play goals moves his weight by
// steps of three and of a fifth, each over a band of a tenth; the rest of the unit scores none
// of them (share 0.25: no step), so forwards weigh 40 and defencemen whole(26 x 0.55) = 14.
// He has no replayed games, so only the real-rate steering applies, and its die and bands are
// chosen to give a sure outcome except where a case says. His expected share of the shots is
// the mixture of weight / (weight + 108) over the steps that hang on a fraction or die.
struct PowerPlayShareCase {
    const char* what;
    int powerPlayGoals, goals, games;
    double expectedShare;
};

TEST(ShooterChoice, APowerPlayScorersShareOfTheShotsFollowsHisShareOfTheGoals) {
    const PowerPlayShareCase cases[] = {
        // whole(whole(30) - 4.5) = 26, tripled above 0.25 + 0.1r and 0.35 + 0.1r, and above
        // 0.45 + 0.1r half the time; the real rate 10 / 10 tops the reference: tripled again.
        {"half his goals: 702 or 2106", 10, 20, 9, 0.5 * 702 / 810 + 0.5 * 2106 / 2214},
        // whole(37.5) = 38, tripled above 0.25 + 0.1r half the time, then tripled by the rate
        // 6 / 20 against the reference 0.217.
        {"three tenths: 114 or 342", 6, 20, 19, 0.5 * 114 / 222 + 0.5 * 342 / 450},
        // whole(49.5) = 50, a fifth below 0.25 - 0.1r, a fifth again below 0.15 - 0.1r half the
        // time; with 4 goals the steering stops on a d5 of 5, else triples (4 / 15 a game).
        {"a tenth: 10 or 2, tripled four times in five", 4, 40, 14,
         0.1 * 10 / 118 + 0.4 * 30 / 138 + 0.1 * 2 / 110 + 0.4 * 6 / 114},
    };
    constexpr int kShareDraws = 40000;
    for (const PowerPlayShareCase& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        plainUnit(fx);
        g.ice.SkatersOnIce[2] = 4;
        for (int slot : {2, 3, 13, 14})
            g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].Stats[0].PowerPlayGoals = 0;
        core::PlayerRecord& star = g.Sides.SidePlayers[1][1];
        star.Stats[0].PowerPlayGoals = static_cast<std::int16_t>(c.powerPlayGoals);
        star.Stats[0].Goals = static_cast<std::int16_t>(c.goals);
        star.Stats[0].GamesPlayed = static_cast<std::int16_t>(c.games);
        star.Stats[1].GamesPlayed = 0;
        int seen = 0;
        for (int i = 0; i < kShareDraws; ++i) {
            g.ice.ActingSlot = 0;
            engine::PickShooter(fx.ctx);
            seen += g.ice.ChosenSlot == 1 ? 1 : 0;
        }
        // Binomial: within five standard deviations of the expected share.
        const double p = c.expectedShare;
        EXPECT_NEAR(seen / static_cast<double>(kShareDraws), p, 5 * std::sqrt(p * (1 - p) / kShareDraws));
    }
}

// On a power play of two same-season teams, every unit player with shots, assists and
// power-play goals enough to pass the first test of each combined condition.
void drawnTermsUnit(DriverFixture& fx) {
    engine::Game& g = *fx.game;
    plainUnit(fx);
    g.ice.SkatersOnIce[2] = 4;
    for (int slot = 1; slot <= 18; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        g.Sides.ShotsPer60[1][1][i] = 12;
        g.Sides.ShotsPer60[2][1][i] = 12;
        g.Sides.AssistsPer60[1][1][i] = 5;
        g.Sides.GoalsPer60[1][1][i] = 1;
        core::PlayerRecord& pl = g.Sides.SidePlayers[1][i];
        pl.PlaysDefense = 0;
        pl.Stats[0].PowerPlayGoals = 3;
        pl.Stats[0].Goals = 6;
        pl.Stats[0].ShotsOnGoal = 200;
        pl.Stats[1].ShotsOnGoal = 20;
    }
}

// Every term of a combined test draws its number whatever the terms before it give: a unit that
// fails a first term leaves the dice where a unit that fails a later one (or none) does.
using TermSetter = void (*)(core::PlayerRecord&, engine::Game&, std::size_t);

void noReplayedShots(core::PlayerRecord& pl, engine::Game&, std::size_t) { pl.Stats[1].ShotsOnGoal = 0; }

TEST(ShooterChoice, EveryTermOfACombinedTestDrawsWhateverTheOthersGive) {
    const struct {
        const char* what;
        TermSetter later;  // nullptr: every term holds
        TermSetter first;
    } cases[] = {
        {"few shots", nullptr,
         [](core::PlayerRecord&, engine::Game& g, std::size_t i) {
             g.Sides.ShotsPer60[1][1][i] = 1;
             g.Sides.ShotsPer60[2][1][i] = 1;  // the replayed rate kept level with the real one
         }},
        {"few assists", nullptr,
         [](core::PlayerRecord&, engine::Game& g, std::size_t i) { g.Sides.AssistsPer60[1][1][i] = 1; }},
        {"defencemen", nullptr,
         [](core::PlayerRecord& pl, engine::Game&, std::size_t) { pl.PlaysDefense = 1; }},
        {"a small power-play share", nullptr,
         [](core::PlayerRecord& pl, engine::Game&, std::size_t) { pl.Stats[0].Goals = 60; }},
        {"few real shots", noReplayedShots,
         [](core::PlayerRecord& pl, engine::Game&, std::size_t) { pl.Stats[0].ShotsOnGoal = 0; }},
        {"no replayed shot rate", noReplayedShots,
         [](core::PlayerRecord&, engine::Game& g, std::size_t i) { g.Sides.ShotsPer60[2][1][i] = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture later, first;
        drawnTermsUnit(later);
        drawnTermsUnit(first);
        for (int slot = 1; slot <= 18; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            if (c.later != nullptr) c.later(later.game->Sides.SidePlayers[1][i], *later.game, i);
            c.first(first.game->Sides.SidePlayers[1][i], *first.game, i);
        }
        for (int i = 0; i < 200; ++i) {
            later.game->ice.ActingSlot = 0;
            first.game->ice.ActingSlot = 0;
            engine::PickShooter(later.ctx);
            engine::PickShooter(first.ctx);
            ASSERT_TRUE(pelvane::test::SameDicePlace(later.dice, first.dice)) << "pick " << i;
        }
    }
}

// Set to shoot ("OFFENSE-SHOOTER"), the shooter stands at the point on a d10 of 1 to 3 and at mid
// range otherwise, forward or defenceman alike.
TEST(ShooterChoice, ASetShooterStandsAtThePointThreeTimesInTenAndAtMidRangeOtherwise) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseShooter;
    int point = 0;
    for (int i = 0; i < kDraws; ++i) {
        g.ice.ActingSlot = 0;
        g.ice.SpotCodes.fill(0);
        engine::PickShooter(fx.ctx);
        const int spot = g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)];
        ASSERT_TRUE(spot == 4 || spot == 5) << spot;
        point += spot == 5 ? 1 : 0;
    }
    // Binomial, 10,000 draws: 0.3 within 0.02 (more than four standard deviations).
    EXPECT_NEAR(point / static_cast<double>(kDraws), 0.3, 0.02);
}

TEST(ZoneEntryCarrier, NeverAnEmptySpotAndTheCarrierSitsWhereHeStands) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    awkwardUnit(fx);
    for (int i = 0; i < kDraws; ++i) {
        g.marks.PasserSlots = {0, 0};
        engine::PickZoneEntryCarrier(fx.ctx);
        ASSERT_NE(g.participants.ZoneEntrySlot, 0);
        bool found = false;
        for (int pos = 1; pos <= 5; ++pos)
            found =
                found || g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] == g.participants.ZoneEntrySlot;
        ASSERT_TRUE(found);
        ASSERT_EQ(g.ice.OnIceSlots[1][static_cast<std::size_t>(g.participants.ZoneEntryPosition)],
                  g.participants.ZoneEntrySlot);
        ASSERT_EQ(g.participants.ZoneEntryMarker, g.participants.ZoneEntryPosition);
    }
    // Nobody but the goalie on the ice: the bounded tries end without a carrier.
    for (int pos = 1; pos <= 5; ++pos) g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] = 0;
    engine::PickZoneEntryCarrier(fx.ctx);
    EXPECT_EQ(g.participants.ZoneEntrySlot, 0);
}

// With every skater a sure passer (assist rate 7 or more is always accepted) the carrier is the
// first one drawn: a forward nine times in ten, any of the five one time in ten, so a defenceman
// 0.1 x 2/5 of the time. A second passer of the play already chosen carries it whatever the draw.
TEST(ZoneEntryCarrier, AForwardNineTimesInTenAndTheSecondPasserWhenThereIsOne) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (int slot = 1; slot <= 18; ++slot) g.Sides.AssistsPer60[1][1][static_cast<std::size_t>(slot)] = 7;
    constexpr int kCarries = 20000;
    int defencemen = 0;
    for (int i = 0; i < kCarries; ++i) {
        g.marks.PasserSlots = {0, 0};
        engine::PickZoneEntryCarrier(fx.ctx);
        defencemen += g.participants.ZoneEntryPosition >= 4 ? 1 : 0;
    }
    // Binomial, 20,000 carries: 0.04 within 0.006 (more than four standard deviations).
    EXPECT_NEAR(defencemen / static_cast<double>(kCarries), 0.04, 0.006);
    for (int i = 0; i < 200; ++i) {
        g.marks.PasserSlots = {3, 13};
        engine::PickZoneEntryCarrier(fx.ctx);
        ASSERT_EQ(g.participants.ZoneEntrySlot, 13);
        ASSERT_EQ(g.participants.ZoneEntryPosition, 4);
        ASSERT_EQ(g.participants.ZoneEntryName, g.Sides.SlotNames[1][13]);
    }
}

TEST(ShootoutShooter, ListPlaceThenPenaltyShotRatingThenOutsideShotAndNobodyTwice) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    auto& players = g.Sides.SidePlayers[1];
    for (int slot = 1; slot <= 20; ++slot) {
        players[static_cast<std::size_t>(slot)].PenaltyShotRating = 10;
        players[static_cast<std::size_t>(slot)].ScoringOutRating = 1;
    }
    players[9].ShootoutOrder = 15;
    players[4].ShootoutOrder = 14;
    players[6].PenaltyShotRating = 87;  // unlisted: 8700 + ... below list place 9's 9000
    players[11].ShootoutOrder = 9;
    players[12].PenaltyShotRating = 20;
    players[12].ScoringOutRating = 9;  // beats every other unlisted player by more than the die
    g.Sides.AvailableFlags[1][4] = 1;  // may not play
    players[5].ShootoutOrder = 13;
    g.injury.GameInjuryStatus[1][5] = 99;  // out for the game
    const int expected[] = {9, 11, 6, 12};
    for (int round = 0; round < 4; ++round) {
        engine::PickShootoutShooter(fx.ctx);
        ASSERT_EQ(g.ice.ActingSlot, expected[round]) << "round " << round;
        g.participants.ShootoutShotTaken[1][static_cast<std::size_t>(g.ice.ActingSlot)] = 1;
    }
    for (int slot = 1; slot <= 50; ++slot)
        g.participants.ShootoutShotTaken[1][static_cast<std::size_t>(slot)] = 1;
    engine::PickShootoutShooter(fx.ctx);
    EXPECT_EQ(g.ice.ActingSlot, 0);
}

}  // namespace

}  // namespace shooter_choice_test
