#include <gtest/gtest.h>

#include <map>
#include <set>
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
    // A club of 2005 or earlier always has it called as a stick foul.
    f.league.Teams[1].SeasonYear = 2005;
    for (int i = 0; i < 200; ++i) {
        g.incident.GoaliePenaltyKind = engine::kGoalieDelay;
        engine::ChoosePenaltyName(f.ctx, 2, 19);
        ASSERT_NE(g.penalty.PenaltySeverity, "delay of game");
    }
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

        // A misconduct's name is fixed, yet its d100 is drawn.
        g.participants.GoaliePenalty = 0;
        g.penalty.PenaltyClass = PenaltyClassWord::Misconduct;
        before = f.dice;
        engine::ChoosePenaltyName(f.ctx, 2, 13);
        EXPECT_EQ(pelvane::test::DrawsBetween(before, f.dice), 1) << "seed " << seed;
        EXPECT_EQ(g.penalty.PenaltySeverity, "fighting");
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

// The major table gives each name its share of the d100; the names of rough play mark bad blood
// between the teams, the others leave it as it was.
TEST(PenaltyNames, TheMajorTableGivesEachNameItsShareAndRoughNamesMarkBadBlood) {
    const std::map<std::string, double> shares = {
        {"butt-ending", 0.02},   {"charging", 0.16},       {"checking from behind", 0.17},
        {"high sticking", 0.03}, {"cross checking", 0.05}, {"elbowing", 0.05},
        {"head-butting", 0.01},  {"boarding", 0.20},       {"kneeing", 0.01},
        {"slashing", 0.15},      {"spearing", 0.15},
    };
    const std::set<std::string> rough = {"roughing", "slashing", "checking from behind", "charging",
                                         "cross checking"};
    DriverFixture f;
    engine::Game& g = *f.game;
    constexpr int kDraws = 40000;
    std::map<std::string, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        g.participants.BadBlood = 0;
        g.penalty.PenaltyClass = PenaltyClassWord::Major;
        engine::ChoosePenaltyName(f.ctx, 2, 13);
        const std::string& name = g.penalty.PenaltySeverity;
        ++seen[name];
        ASSERT_EQ(g.participants.BadBlood, rough.contains(name) ? 1 : 0) << name;
    }
    ASSERT_EQ(seen.size(), shares.size());
    for (const auto& [name, share] : shares) EXPECT_NEAR(seen[name] / double{kDraws}, share, 0.006) << name;
    g.participants.BadBlood = 1;
    g.penalty.PenaltyClass = PenaltyClassWord::Major;
    for (int i = 0; i < 200 && g.penalty.PenaltySeverity != "spearing"; ++i)
        engine::ChoosePenaltyName(f.ctx, 2, 13);
    ASSERT_EQ(g.penalty.PenaltySeverity, "spearing");
    EXPECT_EQ(g.participants.BadBlood, 1) << "bad blood is never cleared here";
}

// "Goalie interference" takes the d100 of 88..97 in the attacking zone only (less the minors
// that the rough-play d10 renames: 1 in 30 in period 1); elsewhere those are holding.
TEST(PenaltyNames, GoalieInterferenceOnlyInTheAttackingZone) {
    const struct {
        engine::Word situation;
        double share;
    } cases[] = {
        {engine::Word::OffenseZone, 0.10 * 29 / 30},
        {engine::Word::OffenseShooter, 0.10 * 29 / 30},
        {engine::Word::NeutralZone, 0.0},
        {engine::Word::DefenseZone, 0.0},
    };
    for (const auto& c : cases) {
        DriverFixture f;
        engine::Game& g = *f.game;
        g.flow.PlaySituation = c.situation;
        int interference = 0;
        for (int i = 0; i < 10000; ++i) {
            g.penalty.PenaltyClass = PenaltyClassWord::Minor;
            engine::ChoosePenaltyName(f.ctx, 2, 13);
            interference += g.penalty.PenaltySeverity == "goalie interference" ? 1 : 0;
        }
        EXPECT_NEAR(interference / 10000.0, c.share, 0.01) << static_cast<int>(c.situation);
    }
}

// A delayed penalty for a hit is named for the hit by a d10, whatever was drawn before; a delayed
// penalty of another kind keeps the table's names.
TEST(PenaltyNames, ADelayedPenaltyForAHitIsNamedForTheHit) {
    const std::map<std::string, double> shares = {
        {"checking from behind", 0.1}, {"elbowing", 0.1}, {"boarding", 0.1}, {"charging", 0.1},
        {"cross checking", 0.3},       {"roughing", 0.3},
    };
    for (engine::Word category : {engine::Word::Hit, engine::Word::Misc}) {
        DriverFixture f;
        engine::Game& g = *f.game;
        g.box.DelayedPenaltyState = 1;
        g.box.DelayedPenaltyCategory = category;
        std::map<std::string, int> seen;
        for (int i = 0; i < 10000; ++i) {
            g.penalty.PenaltyClass = PenaltyClassWord::Minor;
            engine::ChoosePenaltyName(f.ctx, 2, 13);
            ++seen[g.penalty.PenaltySeverity];
        }
        if (category == engine::Word::Misc) {
            EXPECT_GT(seen["hooking"], 1000);
            continue;
        }
        ASSERT_EQ(seen.size(), shares.size());
        for (const auto& [name, share] : shares) EXPECT_NEAR(seen[name] / 10000.0, share, 0.02) << name;
    }
}

// The third hooking test, sportsmanship above 5 with a d100 of at most 70, is the only one a
// player of 6 can pass: seven in ten of his stick fouls become hooking; a player of 5 keeps them.
TEST(PenaltyNames, TheThirdHookingTestTakesSportsmanshipSix) {
    const auto six = draw(PenaltyClassWord::Minor, 0, 6, 40000);
    const auto five = draw(PenaltyClassWord::Minor, 0, 5, 40000);
    const double kept = six.at("slashing") / static_cast<double>(five.at("slashing"));
    EXPECT_NEAR(kept, 0.3, 0.05);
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
