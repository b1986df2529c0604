#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../driver/PlayDriverFixture.h"
#include "engine/incidents/PenaltyNames.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::PenaltyClassWord;
using pelvane::test::DriverFixture;

// Names drawn for one class and event over many seeded draws.
std::map<std::string, int> draw(PenaltyClassWord klass, int eventKind, int sportsmanship, int draws = 4000) {
    DriverFixture f;
    engine::Game& g = *f.game;
    g.Sides.SidePlayers[2][13].SportsmanshipRating = static_cast<std::uint8_t>(sportsmanship);
    std::map<std::string, int> seen;
    for (int i = 0; i < draws; ++i) {
        g.box.PenaltyEventKind = eventKind;
        g.penalty.PenaltyClass = klass;
        g.penalty.PenaltySeverity.assign(engine::ClassText(klass));
        engine::ChoosePenaltyName(f.ctx, 2, 13);
        ++seen[g.penalty.PenaltySeverity];
    }
    return seen;
}

TEST(PenaltyNames, AFightIsAlwaysFighting) {
    for (PenaltyClassWord k :
         {PenaltyClassWord::Minor, PenaltyClassWord::Major, PenaltyClassWord::Misconduct}) {
        const auto seen = draw(k, 2, 5, 300);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.begin()->first, "fighting");
    }
}

TEST(PenaltyNames, CoincidentalMinorsAreMostlyRoughing) {
    // Roughing unless a d10 (unsportsmanlike, 1 in 10) or a d30 (high sticking) renames it.
    const auto seen = draw(PenaltyClassWord::Minor, 1, 5);
    const double roughing = seen.at("roughing") / 4000.0;
    EXPECT_NEAR(roughing, 0.9 * 29.0 / 30.0, 0.025);
}

TEST(PenaltyNames, CleanPlayersStickFoulsBecomeHooking) {
    // Of the minors drawn as roughing, slashing or cross checking (about 26 %), a player of
    // sportsmanship 10 keeps one only when all three tests fail: about 0.3 % of them.
    const auto clean = draw(PenaltyClassWord::Minor, 0, 10);
    const auto rough = draw(PenaltyClassWord::Minor, 0, 0);
    const auto count = [](const std::map<std::string, int>& m, const char* k) {
        const auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    };
    EXPECT_LT(count(clean, "slashing") + count(clean, "cross checking"), 20);
    EXPECT_GT(count(rough, "slashing") + count(rough, "cross checking"), 500);
    EXPECT_GT(count(clean, "hooking"), count(rough, "hooking") + 500);
}

TEST(PenaltyNames, AGoaliesDelayIsNamedForItsKindAndClassedMinor) {
    DriverFixture f;
    engine::Game& g = *f.game;
    f.league.Teams[1].SeasonYear = 2020;
    g.participants.GoaliePenalty = 1;
    int delay = 0;
    for (int i = 0; i < 2000; ++i) {
        g.incident.GoaliePenaltyKind = engine::kGoalieDelay;
        g.penalty.PenaltyClass = PenaltyClassWord::Major;
        engine::ChoosePenaltyName(f.ctx, 2, 19);
        EXPECT_EQ(g.penalty.PenaltyClass, PenaltyClassWord::Minor);
        delay += g.penalty.PenaltySeverity == "delay of game" ? 1 : 0;
    }
    EXPECT_NEAR(delay / 2000.0, 0.8, 0.03);  // a d5 of 1 renames it to a stick foul
    g.incident.GoaliePenaltyKind = engine::kGoalieTripping;
    engine::ChoosePenaltyName(f.ctx, 2, 19);
    EXPECT_EQ(g.penalty.PenaltySeverity, "tripping");
}

// Every die of a combined test is rolled whatever its other terms give. A minor rolls the
// rough-play d10 and its period d3 together: with the name forced by a tripping chance-foul it
// takes the name's d100, the d10 and the d3, and more dice only for the rare names (98..100).
// A goalie's delay of a club of 2005 or earlier (always renamed as a stick foul) still rolls
// the d5 that renames a later club's delay: a major's d100, the d5 and the d10.
TEST(PenaltyNames, EveryDieOfACombinedTestIsRolled) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        engine::Game& g = *f.game;
        g.incident.ChanceFoulTripping = 1;
        g.penalty.PenaltyClass = PenaltyClassWord::Minor;
        core::Dice before = f.dice;
        engine::ChoosePenaltyName(f.ctx, 2, 13);
        const int minorDraws = pelvane::test::DrawsBetween(before, f.dice);
        EXPECT_TRUE(minorDraws == 3 || minorDraws >= 5) << "seed " << seed << ": " << minorDraws;
        EXPECT_EQ(g.penalty.PenaltySeverity, "tripping");

        g.incident.ChanceFoulTripping = 0;
        f.league.Teams[1].SeasonYear = 2000;
        g.participants.GoaliePenalty = 1;
        g.incident.GoaliePenaltyKind = engine::kGoalieDelay;
        g.penalty.PenaltyClass = PenaltyClassWord::Major;
        before = f.dice;
        engine::ChoosePenaltyName(f.ctx, 2, 19);
        EXPECT_EQ(pelvane::test::DrawsBetween(before, f.dice), 3) << "seed " << seed;
        EXPECT_NE(g.penalty.PenaltySeverity, "delay of game");
    }
}

// The rare minor names (d100 of 98..100, then a d10 of the list) stand one time in ten, else the
// foul is called tripping; a later d10 of 1 with the period reaching a d3 (1 in 3 in period 1)
// makes any minor roughing: 0.03 x 0.9 x 0.1 x (1 - 0.1 / 3) of the minors keep a rare name.
TEST(PenaltyNames, TheRareMinorNamesStandOneTimeInTen) {
    const auto seen = draw(PenaltyClassWord::Minor, 0, 5, 40000);
    int rare = 0;
    for (const char* name :
         {"charging", "boarding", "closing hand on puck", "illegal equipment", "illegal stick",
          "throwing stick", "kneeing", "unsportsmanlike conduct", "elbowing"}) {
        const auto it = seen.find(name);
        rare += it == seen.end() ? 0 : it->second;
    }
    // About 104 of 40,000: within 40.
    EXPECT_NEAR(rare, 40000 * 0.03 * 0.9 * 0.1 * (1 - 0.1 / 3), 40);
}

// A boarding call on a play with a hit is called slashing.
TEST(PenaltyNames, BoardingOnAPlayWithAHitIsSlashing) {
    DriverFixture f;
    engine::Game& g = *f.game;
    g.incident.HitThisPlay = 1;
    int slashing = 0;
    for (int i = 0; i < 2000; ++i) {
        g.penalty.PenaltyClass = PenaltyClassWord::Major;
        engine::ChoosePenaltyName(f.ctx, 2, 13);
        ASSERT_NE(g.penalty.PenaltySeverity, "boarding");
        slashing += g.penalty.PenaltySeverity == "slashing" ? 1 : 0;
    }
    // Slashing 15 in 100 of majors, boarding 20 more: 35 in 100.
    EXPECT_NEAR(slashing / 2000.0, 0.35, 0.04);
}

}  // namespace
