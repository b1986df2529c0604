#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <vector>

#include "core/teamload/LineUsage.h"
#include "tests/support/SideFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace line_usage_test {

namespace {

using core::PlayerRecord;

constexpr int kTeam = 5;
constexpr int kSide = 2;
constexpr int kYear = 2000;

// A hand-made side of team 5 on side 2: a league of default records (all teams and plans
// present, team 5 of season 2000), an era table and seeded dice.
struct SideFixture : pelvane::test::SideFixture {
    SideFixture() : pelvane::test::SideFixture(kTeam, kSide, 11) {
        team().Active = 1;
        team().SeasonYear = kYear;
    }

    // Usage values: forward lines 1..4, pairs 1..3, power play 1..2, penalty kill 1..2.
    void usage(std::array<int, 11> values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            league.Plans[kTeam].LineUsageShares[i] = static_cast<std::uint8_t>(values[i]);
        core::ComputeLineUsageShares(load);
    }

    PlayerRecord& add(int slot, bool defence = false, bool goalie = false) {
        PlayerRecord& p = sides->SidePlayers[kSide][static_cast<std::size_t>(slot)];
        p.TeamNumber = kTeam;
        p.BaseYear = kYear;
        p.PlaysDefense = defence ? 1 : 0;
        p.PlaysGoal = goalie ? 1 : 0;
        return p;
    }
    void onLine(int unit, int slot, int place) { line(unit, slot) = static_cast<std::uint8_t>(place); }
    void onPair(int unit, int slot) { pair(unit, slot) = 1; }
    int toi(int slot) const { return sides->EstimatedToi[kSide][static_cast<std::size_t>(slot)]; }
};

TEST(LineUsage, SharesAreWholePercentagesOfEachGroup) {
    SideFixture fx;
    fx.usage({15, 10, 6, 3, /*pairs*/ 1, 1, 1, /*pp*/ 1, 7, /*pk*/ 0, 0});
    const auto& s = *fx.sides;
    EXPECT_EQ(s.LineUsageShare[kSide], (std::array<std::int16_t, 5>{0, 44, 29, 18, 9}));
    EXPECT_EQ(s.PairUsageShare[kSide], (std::array<std::int16_t, 4>{0, 33, 33, 33}));
    EXPECT_EQ(s.PowerPlayUsageShare[kSide], (std::array<std::int16_t, 3>{0, 13, 88}));  // 12.5, 87.5 round up
    EXPECT_EQ(s.PenaltyKillUsageShare[kSide], (std::array<std::int16_t, 3>{0, 0, 0}));  // empty group
    EXPECT_EQ(s.LineUsageShare[1], (std::array<std::int16_t, 5>{}));  // other side untouched
}

TEST(LineUsage, SharesOutOfRangeTeamOrSideWriteNothing) {
    SideFixture fx;
    fx.league.Plans[kTeam].LineUsageShares[0] = 10;
    for (auto [team, side] :
         {std::pair{0, kSide}, std::pair{289, kSide}, std::pair{kTeam, 0}, std::pair{kTeam, 3}}) {
        fx.load.CurrentTeam = team;
        fx.load.CurrentSide = side;
        core::ComputeLineUsageShares(fx.load);
    }
    EXPECT_EQ(fx.sides->LineUsageShare[kSide][1], 0);
    EXPECT_EQ(fx.sides->LineUsageShare[1][1], 0);
}

// With an era penalty figure of 16 a game, f = 0.9 and m = 6: a left wing alone on line 1
// with 44 % plays 23.76 even-strength minutes against 54 expected, a ratio of 0.44. Players
// with a depth place share the shortfall of 30.24 minutes, k = v / 55 * (20 - EV) / 20.
struct FillCase {
    const char* what;
    int depthOnLine;   // LeftWingDepth of the player on line 1
    int depthOfBench;  // LeftWingDepth of a left wing on no line
    int expectedOnLine;
    int expectedBench;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

class TimeOnIceFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(TimeOnIceFill, WorkedValues) {
    const FillCase& c = GetParam();
    SideFixture fx;
    fx.era.forYear(kYear).ProPimPerGame = 16;
    fx.usage({15, 10, 6, 3, 0, 0, 0, 0, 0, 0, 0});
    fx.add(1).LeftWingDepth = static_cast<std::uint8_t>(c.depthOnLine);
    fx.onLine(1, 1, 1);
    fx.add(2).LeftWingDepth = static_cast<std::uint8_t>(c.depthOfBench);
    core::EstimateTimeOnIce(fx.load);
    EXPECT_EQ(fx.toi(1), c.expectedOnLine) << c.what;
    EXPECT_EQ(fx.toi(2), c.expectedBench) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    LineUsage, TimeOnIceFill,
    ::testing::Values(FillCase{"no depth places: 0.44 x 23.76", 0, 0, 10, 0},
                      // k below 0.1 is raised: 23.76 + 0.1 x 30.24 = 26.784, x 0.44
                      FillCase{"line player with a depth place", 55, 0, 12, 0},
                      // bench player: k = 1 gives 30.24, x 0.44 = 13.3; k = 0.2 gives 6.048
                      FillCase{"bench player at the top place", 0, 55, 10, 13},
                      FillCase{"bench player at place 11", 0, 11, 10, 3}));

// The special teams' shortfall, with an era penalty figure of 80 (m = 30) and both units' shares
// at 50 %: one player on unit 7 (power play) or 11 (penalty kill) at position p has 15 minutes
// there against 1800 expected at a forward spot (3600 on defence); the ratio is taken before
// the filling. Everyone with a depth place for p receives k x d, k = v / 55 x (6 - own) / 6
// within 0.1..1: the unit player (15 minutes, so k = 0.1) as well as a player on no unit.
// The centre has no penalty-kill place and no penalty-kill minutes are expected of him.
TEST(LineUsage, SpecialTeamsShortfallGoesToTheirDepthPlaces) {
    enum Kind { PowerPlay, PenaltyKill };
    struct Case {
        Kind kind;
        int p;  // 1 LW, 2 C, 3 RW, 4 D
        int unitDepth, benchDepth;
        int unitExpected, benchExpected;
    } cases[] = {
        // Power play, forward spot: unit 15 + 0.1 x 1785 = 193.5 -> 1.61; bench 1785 -> 14.9,
        // at place 11 (k = 0.2) 357 -> 2.98.
        {PowerPlay, 1, 55, 55, 2, 15},
        {PowerPlay, 1, 0, 11, 0, 3},
        {PowerPlay, 2, 55, 55, 2, 15},
        {PowerPlay, 3, 55, 55, 2, 15},
        // Defence: unit 15 + 0.1 x 3585 = 373.5 -> 1.56; bench 3585 -> 14.9, place 11 -> 2.99.
        {PowerPlay, 4, 55, 55, 2, 15},
        {PowerPlay, 4, 0, 11, 0, 3},
        {PenaltyKill, 1, 55, 55, 2, 15},
        {PenaltyKill, 2, 55, 55, 0, 0},  // unit player with no minutes counted, no place
        {PenaltyKill, 3, 55, 55, 2, 15},
        {PenaltyKill, 4, 55, 55, 2, 15},
    };
    // The depth place the filling reads for position p; the centre has none on the penalty kill.
    auto depth = [](PlayerRecord& r, Kind kind, int p) -> std::uint8_t* {
        if (kind == PowerPlay) {
            switch (p) {
                case 1:
                    return &r.PowerPlayForwardDepth1;
                case 2:
                    return &r.PowerPlayForwardDepth2;  // the centre's list
                case 3:
                    return &r.PowerPlayForwardDepth3;  // the right wing's list
                default:
                    return &r.PowerPlayDefenceDepth;
            }
        }
        switch (p) {
            case 1:
                return &r.PenaltyKillDepth[0];
            case 3:
                return &r.PenaltyKillDepth[1];
            case 4:
                return &r.PenaltyKillDepth[2];
            default:
                return nullptr;
        }
    };
    for (const Case& c : cases) {
        SideFixture fx;
        fx.era.forYear(kYear).ProPimPerGame = 80;
        if (c.kind == PowerPlay)
            fx.usage({0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0});
        else
            fx.usage({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
        const int unit = c.kind == PowerPlay ? 7 : 11;
        const bool defence = c.p == 4;
        PlayerRecord& onUnit = fx.add(1, defence);
        if (defence)
            fx.onPair(unit, 1);
        else
            fx.onLine(unit, 1, c.p);
        PlayerRecord& bench = fx.add(2, defence);
        if (std::uint8_t* place = depth(onUnit, c.kind, c.p)) *place = static_cast<std::uint8_t>(c.unitDepth);
        if (std::uint8_t* place = depth(bench, c.kind, c.p)) *place = static_cast<std::uint8_t>(c.benchDepth);
        core::EstimateTimeOnIce(fx.load);
        EXPECT_EQ(fx.toi(1), c.unitExpected) << c.kind << " p" << c.p << " " << c.unitDepth;
        EXPECT_EQ(fx.toi(2), c.benchExpected) << c.kind << " p" << c.p << " " << c.benchDepth;
    }
}

TEST(LineUsage, RoundingHalvesGoToTheEvenNeighbour) {
    // No era penalties: the whole game is even strength (f = 1) and special teams count 0.
    SideFixture fx;
    fx.usage({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0});  // 25 % each
    fx.add(1);
    fx.onLine(1, 1, 1);  // 15 minutes
    fx.add(2);
    fx.onLine(2, 2, 1);
    fx.onLine(3, 2, 1);  // 30 minutes; ratio 45 / 60 = 0.75
    core::EstimateTimeOnIce(fx.load);
    EXPECT_EQ(fx.toi(1), 11);  // 11.25
    EXPECT_EQ(fx.toi(2), 22);  // 22.5
}

TEST(LineUsage, PlayersOutOfTheLineupOnAnotherTeamOrInactiveGetZero) {
    SideFixture fx;
    fx.usage({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int slot = 1; slot <= 4; ++slot) {
        fx.add(slot);
        fx.onLine(1, slot, 1);
        fx.sides->EstimatedToi[kSide][static_cast<std::size_t>(slot)] = 33;
    }
    fx.sides->AvailableFlags[kSide][2] = 1;
    fx.sides->SidePlayers[kSide][3].TeamNumber = kTeam + 1000;
    fx.sides->SidePlayers[kSide][4].InactiveMark = 99;
    fx.sides->EstimatedToi[kSide][40] = 33;  // an empty slot
    core::EstimateTimeOnIce(fx.load);
    // Only slot 1 counts: alone on line 1 at 100 % he plays the expected 60 minutes.
    EXPECT_EQ(fx.toi(1), 60);
    EXPECT_EQ(fx.toi(2), 0);
    EXPECT_EQ(fx.toi(3), 0);
    EXPECT_EQ(fx.toi(4), 0);
    EXPECT_EQ(fx.toi(40), 0);
}

// Power play with an era penalty figure of 80: m = 30 minutes a game, expected 60 x 30 at a
// forward spot and 120 x 30 on defence.
TEST(LineUsage, PowerPlayShareIsAssignedOnceForwardsFirstDefenceSecond) {
    {
        // Six left wings on both units at 100 %: 30 each (not 60), ratio 180 / 1800.
        SideFixture fx;
        fx.era.forYear(kYear).ProPimPerGame = 80;
        fx.usage({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
        for (int slot = 1; slot <= 6; ++slot) {
            fx.add(slot);
            fx.onLine(7, slot, 1);
            fx.onLine(8, slot, 1);
        }
        core::EstimateTimeOnIce(fx.load);
        for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(fx.toi(slot), 3) << slot;
    }
    {
        // Twenty defencemen on the first unit take the second share (75 %): 22.5 each,
        // ratio 450 / 3600.
        SideFixture fx;
        fx.era.forYear(kYear).ProPimPerGame = 80;
        fx.usage({0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0});
        for (int slot = 1; slot <= 20; ++slot) {
            fx.add(slot, true);
            fx.onPair(7, slot);
        }
        core::EstimateTimeOnIce(fx.load);
        for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(fx.toi(slot), 3) << slot;
    }
}

TEST(LineUsage, TeamBalanceScalesForwardsAndDefenceByNoMoreThanThirtyPercent) {
    {
        // Forwards at 180 in all: unchanged.
        SideFixture fx;
        fx.usage({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int slot = 1; slot <= 3; ++slot) {
            fx.add(slot);
            fx.onLine(1, slot, slot);
        }
        core::EstimateTimeOnIce(fx.load);
        EXPECT_EQ(fx.toi(1), 60);
        EXPECT_EQ(fx.toi(2), 60);
        EXPECT_EQ(fx.toi(3), 60);
    }
    {
        // Two left wings on line 1 (ratio 2: 120 each) and a centre (60): 300 in all, scaled
        // by 0.7 rather than 0.6. A goalie on the line keeps his estimate.
        SideFixture fx;
        fx.usage({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
        fx.add(1);
        fx.onLine(1, 1, 1);
        fx.add(2);
        fx.onLine(1, 2, 1);
        fx.add(3);
        fx.onLine(1, 3, 2);
        fx.add(4, false, true);
        fx.onLine(1, 4, 3);
        // Three defencemen on pair 1: ratio 1.5, 90 each, 270 in all, scaled by 0.7.
        for (int slot = 5; slot <= 7; ++slot) {
            fx.add(slot, true);
            fx.onPair(1, slot);
        }
        core::EstimateTimeOnIce(fx.load);
        EXPECT_EQ(fx.toi(1), 84);
        EXPECT_EQ(fx.toi(2), 84);
        EXPECT_EQ(fx.toi(3), 42);
        EXPECT_EQ(fx.toi(4), 60);
        for (int slot = 5; slot <= 7; ++slot) EXPECT_EQ(fx.toi(slot), 63) << slot;
    }
}

TEST(LineUsage, TeamYearsOutsideTheRangeReadAs2020) {
    // The player's own year has no penalties (f = 1, 60 minutes); a team year whose era
    // has f = 0.5 would double the ratio.
    struct Case {
        int teamYear;
        int expected;
    };
    for (Case c : {Case{1915, 60}, Case{2150, 60}, Case{1920, 120}, Case{2100, 120}}) {
        SideFixture fx;
        fx.league.Teams[kTeam].SeasonYear = static_cast<std::int16_t>(c.teamYear);
        for (int y : {1915, 1920, 2100, 2150}) fx.era.forYear(y).ProPimPerGame = 80;
        fx.usage({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        fx.add(1);
        fx.onLine(1, 1, 1);
        core::EstimateTimeOnIce(fx.load);
        EXPECT_EQ(fx.toi(1), c.expected) << c.teamYear;
    }
}

TEST(LineUsage, EstimateTeamOutOfRangeWritesNothingSideOutOfRangeBecomesOne) {
    SideFixture fx;
    fx.sides->EstimatedToi[kSide][1] = 33;
    fx.load.CurrentTeam = 0;
    core::EstimateTimeOnIce(fx.load);
    fx.load.CurrentTeam = 289;
    core::EstimateTimeOnIce(fx.load);
    EXPECT_EQ(fx.toi(1), 33);

    fx.load.CurrentTeam = kTeam;
    fx.load.CurrentSide = 0;
    fx.sides->EstimatedToi[1][1] = 33;
    core::EstimateTimeOnIce(fx.load);
    EXPECT_EQ(fx.load.CurrentSide, 1);
    EXPECT_EQ(fx.sides->EstimatedToi[1][1], 0);
}

}  // namespace

}  // namespace line_usage_test
