/*
 * Checks the default game plan and the line strategies derived from the ratings of the forwards on
 * a unit. Each case starts from a fresh Side, presets plan fields or places forwards, calls the
 * core function on the fixture's load state and reads the result back from plan(). Units count
 * from 1 in the line memberships, but the per-unit plan arrays count from 0, so unit 11 is read at
 * index 10.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/teamload/DefaultStrategy.h"
#include "platform/RecordCodec.h"
#include "tests/support/SideFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace default_strategy_test {

namespace {

constexpr int kTeam = 7;

struct Side : pelvane::test::SideFixture {
    Side() : SideFixture(kTeam, 1, 7) { gameMonth = 2; }
    // Puts forwards on unit `unit`, places 1, 2, 3 in order, from slot `firstSlot` on.
    void placeForwards(int unit, int firstSlot, const std::vector<std::array<int, 4>>& ratings) {
        // The membership value is the place number, not a mere flag: three forwards from slot 1 on
        // get 1, 2 and 3 in slots 1 to 3. A shorter list leaves the later places unfilled, which
        // is how the incomplete units are made.
        int place = 1;
        for (const auto& r : ratings) {
            core::PlayerRecord& p = sides->SidePlayers[1][firstSlot];
            p.TeamNumber = kTeam;
            p.OffenseRating = static_cast<std::uint8_t>(r[0]);
            p.DefenseRating = static_cast<std::uint8_t>(r[1]);
            p.ScoringInRating = static_cast<std::uint8_t>(r[2]);
            p.ScoringOutRating = static_cast<std::uint8_t>(r[3]);
            sides->LineMembership[unit][1][firstSlot] = static_cast<std::uint8_t>(place++);
            ++firstSlot;
        }
    }
};

TEST(DefaultStrategy, DefaultGamePlanValues) {
    Side t;
    t.plan().YankGoalieSettings = {2, 3, 4};
    t.plan().FaceoffOption = 1;
    // Starts away from the expected 1, so the check below proves that the filler writes this
    // field.
    t.plan().StartingLine = 3;
    core::FillDefaultGamePlan(t.load);
    const core::GamePlanRecord& p = t.plan();
    // These four checks enclose the block of units 11 to 14 from both sides: its end units get 0,
    // their outer neighbours 4.
    EXPECT_EQ(p.LineForecheck[9], 4);   // unit 10
    EXPECT_EQ(p.LineForecheck[10], 0);  // unit 11
    EXPECT_EQ(p.LineForecheck[13], 0);  // unit 14
    EXPECT_EQ(p.LineForecheck[14], 4);  // unit 15
    EXPECT_EQ(p.Forecheck, 4);
    EXPECT_EQ(p.PKDzAggressiveness, 2);
    EXPECT_EQ(p.ZoneEntry, 3);
    EXPECT_EQ(p.PullTrailingByTwo, 100);
    EXPECT_EQ(p.PullTrailingByOne, 80);
    EXPECT_EQ(p.LineUsageShares, (std::array<std::uint8_t, 11>{6, 5, 4, 3, 5, 4, 3, 5, 3, 5, 3}));
    EXPECT_EQ(p.StartingLine, 1);
    EXPECT_EQ(p.IncreaseTrailingByTwo, (std::array<std::uint8_t, 3>{1, 1, 0}));
    // Left alone: the goalie hooks and the faceoff option belong to the loader's first values.
    EXPECT_EQ(p.YankGoalieSettings, (std::array<std::uint8_t, 3>{2, 3, 4}));
    EXPECT_EQ(p.FaceoffOption, 1);

    // The values without a field of their own reach the stored bytes.
    const platform::Bytes bytes = platform::packRecord(p);
    // Pairs of a zero-based byte offset in the packed record and the value expected there.
    const std::vector<std::pair<std::size_t, int>> stored{
        {16, 0}, {17, 3}, {18, 1}, {21, 1}, {24, 1}, {36, 1}, {37, 0}, {40, 1},
        {41, 0}, {43, 4}, {49, 5}, {50, 4}, {51, 4}, {52, 1}, {56, 1}, {68, 0}};
    for (const auto& [offset, value] : stored) EXPECT_EQ(bytes[offset], value) << "offset " << offset;
}

struct LineCase {
    std::vector<std::array<int, 4>> forwards;  // offence, defence, scoring in, scoring out
    // Expected results; system is compared with LineOffenceStyle.
    int system, forecheck, aggressiveness;
};

TEST(DefaultStrategy, LineStrategiesFromTheForwardsRatings) {
    const std::vector<LineCase> cases{
        {{{70, 50, 10, 10}, {60, 50, 10, 10}, {50, 50, 10, 10}}, 0, 4, 0},
        {{{80, 60, 10, 9}, {75, 60, 10, 8}, {70, 60, 10, 8}}, 2, 5, 1},  // scoring out/in 25/30
        {{{50, 40, 5, 5}, {50, 40, 5, 5}, {50, 40, 5, 5}}, 0, 2, 0},
        {{{65, 45, 20, 5}, {62, 45, 10, 3}, {59, 45, 10, 2}}, 0, 3, 0},
        {{{80, 40, 10, 3}, {78, 40, 10, 3}, {76, 40, 10, 3}}, 1, 5, 0},  // z = 0.5, to even
        {{{70, 50, 10, 10}, {60, 50, 10, 10}}, 0, 0, 0},                 // two forwards: incomplete
    };
    for (const LineCase& c : cases) {
        Side t;
        t.placeForwards(2, 1, c.forwards);
        core::DefaultLineStrategy(t.load);
        SCOPED_TRACE("offence " + std::to_string(c.forwards[0][0]));
        EXPECT_EQ(t.plan().LineOffenceStyle[1], c.system);
        EXPECT_EQ(t.plan().LineForecheck[1], c.forecheck);
        EXPECT_EQ(t.plan().LineDzAggressiveness[1], c.aggressiveness);
    }
}

TEST(DefaultStrategy, PenaltyKillUnitsAndUsage) {
    struct Case {
        std::vector<std::array<int, 4>> forwards;
        int forecheck, aggressiveness;
    };
    // Halves round to the even neighbour: -0.5 becomes 0 and -0.625 becomes -1, which are the
    // aggressiveness values expected in the first two cases.
    const std::vector<Case> cases{
        {{{50, 40, 0, 0}, {46, 30, 0, 0}}, 1, 0},   // z = -0.5, to even
        {{{50, 40, 0, 0}, {40, 30, 0, 0}}, 0, -1},  // z = -0.625
        {{{50, 40, 0, 0}}, 0, 0},                   // one forward: incomplete
    };
    for (const Case& c : cases) {
        Side t;
        // A nonzero start shows that the value is really replaced: even the incomplete unit must
        // end at 0, not keep the 2.
        t.plan().LineDzAggressiveness[10] = 2;
        t.plan().LineForecheck[4] = 6;  // unit 5 is not touched
        // These are the shares FillDefaultGamePlan sets. The line strategy must replace them with
        // its own scale, which starts again from 15 at indexes 0, 4, 7 and 9, and it must do so
        // even when unit 11 is incomplete.
        t.plan().LineUsageShares = {6, 5, 4, 3, 5, 4, 3, 5, 3, 5, 3};
        t.placeForwards(11, 10, c.forwards);
        core::DefaultLineStrategy(t.load);
        EXPECT_EQ(t.plan().LineForecheck[10], c.forecheck);
        EXPECT_EQ(t.plan().LineDzAggressiveness[10], c.aggressiveness);
        EXPECT_EQ(t.plan().LineForecheck[4], 6);
        EXPECT_EQ(t.plan().LineUsageShares,
                  (std::array<std::uint8_t, 11>{15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10}));
        EXPECT_EQ(t.plan().RotateLines, 1);
    }
}

}  // namespace

}  // namespace default_strategy_test
