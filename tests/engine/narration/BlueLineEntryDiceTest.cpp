// The blue-line entry's tests on the dice: the checks, the skate to center, the tension and the
// onside remark each roll every die they name, whatever their other terms give, so what the entry
// tells can be foretold from the dice in the order the routine weighs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "PuckMovingFixture.h"
#include "engine/narration/PuckNarration.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace blue_line_entry_dice_test {

namespace {

using engine::Word;
using namespace narration_test;

// A check that holds ends the entry untold, after the die of the late seconds was rolled.
TEST(DescribeBlueLineEntry, EveryCheckRollsTheLateSecondsDie) {
    const struct {
        const char* what;
        void (*set)(engine::Game&);
    } cases[] = {
        {"a shot called", [](engine::Game& g) { g.flow.PlayCall = Word::Shoot; }},
        {"a play-shoot called", [](engine::Game& g) { g.flow.PlayCall = Word::PlayShoot; }},
        {"a delayed penalty", [](engine::Game& g) { g.box.DelayedPenaltyState = 1; }},
        {"the defence's goalie pulled", [](engine::Game& g) { g.ice.ExtraAttacker[2] = 1; }},
        {"the entry told already", [](engine::Game& g) { g.driver.ZoneAdvanceNote[1] = 1; }},
        {"the offside waved off", [](engine::Game& g) { g.marks.OffsideWaived = true; }},
        {"three seconds left", [](engine::Game& g) { g.clock.PeriodSecondsLeft = 3; }},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            PuckEnv env(seed);
            c.set(*env.game);
            core::Dice expected = env.dice;
            expected.RollDie(3);
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBlueLineEntry(ctx);
            EXPECT_EQ(env.lines(), 0) << c.what;
            EXPECT_EQ(env.dice.GetState(), expected.GetState()) << c.what << ", seed " << seed;
        }
    }
}

const Wordings kTension = {"tempers flaring on the ice",
                           "tension on the ice",
                           "some pushing and shoving going on",
                           "a little jawing going on",
                           "getting chippy out there",
                           "getting tense out there",
                           "tense on the ice"};
const Wordings kOnside = {"the play is onside", "the play is offside", "might have been offside, no call",
                          "just avoids an offside call", "just barely onside"};

struct Case {
    const char* what;
    bool forced;
    int lines;
    bool centerTold;
    int minutes1, minutes2;
    bool grudge;
    Word result;
    int penaltyKind;
    int penalties;  // each side's penalties of the play
};

// What the dice say the entry tells, weighed in the order the routine gives its tests.
struct Foretold {
    int roll = 0;  // the entry line's die
    bool tension = false, onside = false, numbers = false;
};

Foretold Foretell(core::Dice d, const Case& c) {
    Foretold f;
    if (!c.forced) d.RollDie(3);  // the late seconds: ten minutes are left
    const int early = d.RollDie(3), center = d.RollDie(15);
    EXPECT_FALSE(c.lines <= early && !c.centerTold && center == 1);  // no skate to center here
    f.roll = d.RollDie(100);
    if (f.roll <= 79) d.RollDie(20);  // the wording's variant
    bool heated = true;
    for (const int minutes : {c.minutes1, c.minutes2}) {
        const int perPeriod = 2 + d.RollDie(3);
        if (minutes <= perPeriod + d.RollDie(5)) heated = false;
    }
    const int rare = d.RollDie(10), periods = d.RollDie(3);
    bool minutes = rare == 1 && 1 >= periods;
    for (const int m : {c.minutes1, c.minutes2}) {
        const int perPeriod = 4 + d.RollDie(4);
        if (m < perPeriod + d.RollDie(5)) minutes = false;
    }
    const int flareRoll = d.RollDie(5);
    const bool grudge = c.grudge && (heated || flareRoll == 1);
    const int penaltyRoll = d.RollDie(5), kindRoll = d.RollDie(2), flare = d.RollDie(10);
    const bool penalty =
        penaltyRoll == 1 && c.result == Word::Penalty && c.penaltyKind >= kindRoll && (heated || flare == 1);
    f.tension = minutes || grudge || penalty || c.penalties >= 2;
    int count = c.lines + 1;
    if (f.tension) {
        d.RollDie(10);
        ++count;
    }
    const int onside = d.RollDie(110), onsideLines = 2 + d.RollDie(3);
    f.onside = onside == 1 && count <= onsideLines;
    if (f.onside) d.RollDie(7);
    d.RollDie(4);  // the numbers remark is always weighed after a start in the defensive zone
    const int oneIn = c.result == Word::Goal                             ? 7
                      : c.result == Word::Save || c.result == Word::Miss ? 20
                                                                         : 200;
    f.numbers = d.RollDie(oneIn) == 1;
    return f;
}

// Cases where the old shortcuts would each have left dice unrolled: a side not heated before the
// other side's dice, a first reason lost on its first die, no grudge or no penalty before their
// dice, the skate to center told already or too late in the play, the onside remark's rare die.
TEST(DescribeBlueLineEntry, WhatTheEntryTellsFollowsEveryDieOfItsTests) {
    const Case cases[] = {
        {"visitors calm, a faceoff grudge, a goal", true, 0, true, 0, 40, true, Word::Goal, 0, 0},
        {"home side calm, a penalty of kind 1", true, 6, false, 40, 0, false, Word::Penalty, 1, 0},
        {"both heated, a penalty of kind 2, not forced", false, 0, true, 40, 40, false, Word::Penalty, 2, 0},
        {"both heated, a grudge, a save", true, 1, true, 40, 40, true, Word::Save, 0, 0},
        {"nobody heated, two penalties each, a miss", false, 4, false, 0, 0, false, Word::Miss, 0, 2},
        {"nobody heated, a grudge, a block", true, 0, true, 0, 0, true, Word::Block, 0, 0},
    };
    const std::regex numbers("[23] on [123]( rush| over the line)?!?");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int tension = 0, onside = 0;
        for (int seed = 1; seed <= 2500; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.ShotPasserSlot = 2;
            g.narration.ShotPasserName = "V2";
            g.narration.CenterIceNarrated = c.centerTold;
            g.narration.ForcedBlueLineEntry = c.forced;
            g.marks.PasserSlots = {0, 0};
            g.box.TeamPenaltyMinutes[1] = c.minutes1;
            g.box.TeamPenaltyMinutes[2] = c.minutes2;
            g.participants.FaceoffTension = c.grudge ? 1 : 0;
            g.flow.PlayResult = c.result;
            g.box.PenaltyEventKind = c.penaltyKind;
            g.box.PenaltySides[1] = c.penalties;
            g.box.PenaltySides[2] = c.penalties;
            for (int n = 0; n < c.lines; ++n) narration_test::Line(env, "earlier");
            const Foretold f = Foretell(env.dice, c);
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBlueLineEntry(ctx);
            ASSERT_GE(env.lines(), c.lines + 1);
            const std::string entry = env.line(c.lines + 1);
            if (f.roll <= 79)
                EXPECT_TRUE(entry.starts_with("V2 ") && entry != "V2 over the line" &&
                            entry != "V2 takes it over")
                    << entry << ", seed " << seed;
            else
                EXPECT_EQ(entry, f.roll <= 89   ? "V2 over the line"
                                 : f.roll <= 94 ? "V2 takes it over"
                                                : "V2 takes it over the line")
                    << "seed " << seed;
            bool toldTension = false, toldOnside = false, toldNumbers = false;
            for (int n = c.lines + 2; n <= env.lines(); ++n) {
                toldTension = toldTension || OneOf(env.line(n), kTension);
                toldOnside = toldOnside || OneOf(env.line(n), kOnside);
                toldNumbers = toldNumbers || std::regex_match(env.line(n), numbers);
            }
            EXPECT_EQ(toldTension, f.tension) << "seed " << seed;
            EXPECT_EQ(toldOnside, f.onside) << "seed " << seed;
            EXPECT_EQ(toldNumbers, f.numbers) << "seed " << seed;
            tension += toldTension;
            onside += toldOnside;
        }
        EXPECT_GT(tension, 5);
        if (c.lines <= 1) {
            EXPECT_GT(onside, 5);
        }
    }
}

}  // namespace

}  // namespace blue_line_entry_dice_test
