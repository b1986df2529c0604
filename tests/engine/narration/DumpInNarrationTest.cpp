// The narration of the puck dumped in, cleared, iced or offside: the goalie's outlet, the battle
// after a dump, the blue-line entry and the clears, each line one of its wordings.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PuckMovingFixture.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using namespace narration_test;

// Each seed plays one dump-in to its end, and the whole narration is searched for both events. The
// two counts exist because the exclusion would also hold if one of the events did not come up at
// all.
TEST(DescribeDumpIn, AfterABoardBattleTheGoalieNeverPlaysThePuck) {
    const Wordings battle(kBoardBattle);
    int battles = 0;
    int goalie = 0;
    for (int seed = 1; seed <= 1500; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->flow.PlayResult = Word::To;  // the defence gets it
        // Slot 2 makes V2 the dumper; the other skaters are then the ones who may fight for the
        // puck.
        env.game->narration.ShotPasserSlot = 2;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        bool fought = false;
        bool played = false;
        // Narration lines are numbered from 1, so the loop runs up to and including env.lines().
        for (int n = 1; n <= env.lines(); ++n) {
            fought = fought || battle.matches(env.line(n));
            played =
                played || env.line(n) == "H6 will play it" || env.line(n) == "H6 leaves the net to play it";
        }
        battles += fought ? 1 : 0;
        goalie += played ? 1 : 0;
        // Checked per seed, since over the whole run both flags are expected to turn up many
        // times, in different games.
        EXPECT_FALSE(fought && played) << "seed " << seed;
    }
    // These floors keep the check above from passing emptily: a change that stopped telling
    // battles, or the goalie's play, would fail here.
    EXPECT_GT(battles, 100);
    EXPECT_GT(goalie, 500);
}

TEST(DescribeGoalieOutlet, AForwardIsSentItMoreOftenThanADefenceman) {
    // "sends it out to" a forward on a roll of 1 in 2 (or 1 in 10 after it), a defenceman only on
    // the 1 in 10.
    int forwards = 0;
    int forwardsSent = 0;
    // The else branch below counts places 4 and 5, the two defencemen; 1 to 3 are the forwards.
    int defence = 0;
    int defenceSent = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoalieOutlet(ctx);
        // The rink shows the puck with him: his place on the defending side's ice.
        const engine::Game& g = *env.game;
        // Sides are numbered 1 and 2, so subtracting from 3 gives the other one: with the puck on
        // side 1, the goalie who passes belongs to side 2.
        const int def = 3 - g.flow.PuckSide;
        // OutletPos is an index into OnIceSlots, while ActingSlot is what that entry holds. Tying
        // the two together shows that the receiver named and the place kept for the rink are the
        // same man.
        ASSERT_EQ(
            g.ice.OnIceSlots[static_cast<std::size_t>(def)][static_cast<std::size_t>(g.narration.OutletPos)],
            g.ice.ActingSlot);
        ASSERT_EQ(g.narration.OutletPos, g.ice.ChosenSlot);
        const std::string line = env.line(env.lines());
        // rfind with start position 0 can match at the front alone, so this is a prefix test. The
        // receiver's name follows the prefix and is left out of the comparison.
        const bool sent = line.rfind("sends it out to ", 0) == 0;
        if (env.game->ice.ChosenSlot <= 3) {
            ++forwards;
            forwardsSent += sent ? 1 : 0;
        } else {
            ++defence;
            defenceSent += sent ? 1 : 0;
        }
    }
    // The count of forwards is the divisor of the next check, so the test stops here if too few
    // were drawn to give a meaningful share.
    ASSERT_GT(forwards, 50);
    // A forward gets the wording on the 1 in 2, or on the 1 in 10 when that fails: 0.5 + 0.5 × 0.1
    // = 0.55. The defenceman's share is the bare 0.1.
    EXPECT_NEAR(static_cast<double>(forwardsSent) / forwards, 0.55, 0.1);
    EXPECT_NEAR(static_cast<double>(defenceSent) / defence, 0.1, 0.03);
}

TEST(DescribeGoalieOutlet, KeepsTheReceiversPlaceForTheRink) {
    // The place on the ice, not the roster slot: the home skaters here stand in slots 11 to 16.
    for (int seed = 1; seed <= 60; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        // In a line-up where place and slot carry the same number, storing the wrong one would go
        // unnoticed. Moving places 1 to 6 to slots 11 to 16 makes the two ranges disjoint.
        for (std::size_t pos = 1; pos <= 6; ++pos) {
            const auto slot = pos + 10;
            g.ice.OnIceSlots[2][pos] = static_cast<int>(slot);
            // The names move along with the slots, so the skater at place 3 is still H3 although
            // his slot is now 13.
            g.Sides.SlotNames[2][slot] = "H" + std::to_string(pos);
        }
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoalieOutlet(ctx);
        const int pos = g.narration.OutletPos;
        // A slot stored by mistake would be 11 or more and break the upper bound. The bound is 5
        // and not 6 because place 6 is the goalie's own, and he doesn't pass to himself.
        ASSERT_GE(pos, 1) << seed;
        ASSERT_LE(pos, 5) << seed;
        // Looking the place up again must lead back to the slot of the man who was named, for
        // instance place 3 to slot 13.
        EXPECT_EQ(g.ice.OnIceSlots[2][static_cast<std::size_t>(pos)], g.ice.ActingSlot) << seed;
    }
}

TEST(DescribeDumpIn, TheDumperChasesHisOwnDumpOnlyNowAndThen) {
    // He is drawn with weight 1 against 100 for each other forward: about 1 dump in 200.
    int own = 0;
    // With two other forwards the dumper's chance is 1 in 201, so about 5 of these 1000 dumps at
    // the most; the limit of 20 below leaves room for chance but not for an even draw, which would
    // give a third.
    constexpr int kSeeds = 1000;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->narration.ShotPasserSlot = 2;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        const std::string last = env.line(env.lines());
        // These two wordings mark a man chasing his own dump. The conditional operator binds more
        // loosely than ||, so the 1 is added when either comparison holds.
        own += last == "V2 hustles to get it back" || last == "V2 scrambles to recover it" ? 1 : 0;
    }
    EXPECT_LT(own, 20);
}

TEST(DescribeBlueLineEntry, TheNumbersRemarkComesByTheResult) {
    // From the defensive zone the remark is considered every time: 1 in 7 on a goal, 1 in 20 on a
    // save, 1 in 70 on a turnover, 1 in 200 otherwise. On a goal it becomes "3 on 2" one time in
    // five and then "3 on 1" one in ten.
    const std::regex numbers("[23] on [123]( rush| over the line)?!?");
    // The pattern must fit the whole line, as in "3 on 2", "2 on 1 rush" or "3 on 2 over the
    // line!". A line that merely contains such numbers isn't counted.
    const struct {
        Word result;
        double share;
    } cases[] = {
        {Word::Goal, 1.0 / 7}, {Word::Save, 1.0 / 20}, {Word::To, 1.0 / 70}, {Word::Block, 1.0 / 200}};
    constexpr int kSeeds = 2500;
    // The results differ in nothing but the odds of the remark, so the rest of the setup is shared
    // and the same seeds serve each of them.
    for (const auto& c : cases) {
        int remarks = 0;
        int threeOnOne = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayResult = c.result;
            g.narration.ShotPasserSlot = 2;
            g.narration.ShotPasserName = "V2";
            // Marking center ice as told keeps a skate to center out of the narration; the forced
            // entry on the next line also leaves out the late-seconds test, which could end the
            // entry untold.
            g.narration.CenterIceNarrated = true;
            g.narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBlueLineEntry(ctx);
            bool remark = false;
            for (int n = 1; n <= env.lines(); ++n) {
                if (!std::regex_match(env.line(n), numbers)) continue;
                remark = true;
                ++remarks;
                threeOnOne += env.line(n).rfind("3 on 1", 0) == 0 ? 1 : 0;
            }
            // The rink redraws the attackers in the zone at the next line, unless the numbers
            // were remarked on.
            const auto next = static_cast<std::size_t>(env.lines() + 1);
            // The index is that of the line not written yet, one past the last. A zone side of 1
            // with 'O' asks for the redraw there; two zeros leave the attackers where the remark
            // put them.
            EXPECT_EQ(g.pbp.PbpLineZoneSides[next], remark ? 0 : 1);
            EXPECT_EQ(g.participants.PbpLineZones[next], remark ? 0 : 'O');
        }
        // For a goal the expected 1/7 is about 357 remarks in 2500 entries, give or take 37. For
        // the rarest case, 1/200, the tolerance is wider than the share itself, so that row is in
        // effect an upper limit of 2 in 100.
        EXPECT_NEAR(static_cast<double>(remarks) / kSeeds, c.share, 0.015) << engine::Text(c.result);
        // Worked out, 0.9 × 0.8 / 12 adds 0.06 to the 0.1, so about 16 in 100 of the remarks on a
        // goal should begin with "3 on 1". The other results give too few remarks for such a share
        // to be measured.
        if (c.result == Word::Goal) {
            // 1 in 10, or the drawn "3 on 1" (1 in 12) that the "3 on 2" did not replace.
            EXPECT_NEAR(static_cast<double>(threeOnOne) / remarks, 0.1 + 0.9 * 0.8 / 12, 0.06);
        }
    }
}

TEST(DescribeBlueLineEntry, TheCarrierTakesItOverOrHisTeamDoes) {
    const Wordings entries = {"V2 takes it over the blue line", "V2 gains the zone", "V2 over the line",
                              "V2 takes it over", "V2 takes it over the line"};
    for (int seed = 1; seed <= 60; ++seed) {
        // The slot stays 2 in both runs and the name alone changes. A name that doesn't belong to
        // the carrier on the ice makes the line fall back on the team's name.
        for (bool onIce : {true, false}) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.ShotPasserSlot = 2;
            g.narration.ShotPasserName = onIce ? "V2" : "Somebody Else";
            g.narration.CenterIceNarrated = true;  // no skate to center first
            g.narration.ForcedBlueLineEntry = true;
            for (const char* s : {"a", "b", "c", "d", "e", "f"})
                narration_test::Line(env, s);  // no onside remark
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBlueLineEntry(ctx);
            ASSERT_GE(env.lines(), 7);
            if (onIce)
                EXPECT_TRUE(OneOf(env.line(7), entries));
            else
                EXPECT_EQ(env.line(7), "Visitors over the line");
            EXPECT_EQ(env.side(7), 1);
            EXPECT_EQ(g.pbp.PbpLineTickers[7], 3);
            EXPECT_EQ(g.narration.PuckMarkerPosition, 2);
            // This note is what stops a second telling: an entry that finds it set for the side
            // ends without a line.
            EXPECT_EQ(g.driver.ZoneAdvanceNote[1], 1);
        }
    }
    // A penetrating or passing call records the entry as told and writes nothing.
    for (Word call : {Word::Penetrate, Word::Pass}) {
        PuckEnv env(3);
        env.game->flow.PlayCall = call;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBlueLineEntry(ctx);
        EXPECT_EQ(env.lines(), 0);
        // The note is set although nothing was written, so a later request for the same side's
        // entry stays silent as well.
        EXPECT_EQ(env.game->driver.ZoneAdvanceNote[1], 1);
    }
}

// The skate to center's dice are rolled whether or not the carrier was told at center already:
// an entry after a skate to center is told on the dice of one without, line for line, whenever
// the second does not skate to center first.
TEST(DescribeBlueLineEntry, TheSkateToCentersDiceAreRolledAfterOneToo) {
    int compared = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        // Twin games on one seed: whatever differs between them at the end comes from the single
        // flag set differently below.
        PuckEnv told(static_cast<std::uint64_t>(seed)), fresh(static_cast<std::uint64_t>(seed));
        for (PuckEnv* env : {&told, &fresh}) {
            engine::Game& g = *env->game;
            g.narration.ShotPasserSlot = 2;
            g.narration.ShotPasserName = "V2";
            // The comparison of addresses picks out the first twin, which alone starts with the
            // skate to center already told.
            g.narration.CenterIceNarrated = env == &told;
            g.narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env->ctx();
            ctx.puckNarration.DescribeBlueLineEntry(ctx);
        }
        // The second twin began with this flag clear, so finding it set means the skate was told
        // and its narration has a line the first one lacks. Such a pair can't be compared.
        if (fresh.game->narration.CenterIceNarrated) continue;  // skated to center first
        ++compared;
        // Equal text alone would miss a die rolled after the last wording was chosen, so the place
        // reached in the dice is compared as well.
        ASSERT_EQ(told.all(), fresh.all()) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(told.dice, fresh.dice)) << "seed " << seed;
    }
    // Fourteen in fifteen of 300 seeds is 280 pairs; the floor of 250 makes sure the loop didn't
    // skip its way to a pass.
    EXPECT_GT(compared, 250);  // one in fifteen skates to center first
}

TEST(DescribeDumpIn, TheDefendingGoaliePlaysItAndMovesItOut) {
    const Wordings dumps = {"he just gets it deep",
                            "V dumps it to the far corner",
                            "V dumps it to the near corner",
                            "V will dump it in",
                            "shot hard around the boards",
                            "V fires it around the boards",
                            "softly dumped to the corner",
                            "played ahead into space",
                            "V chips it into the zone",
                            "forced to move it ahead",
                            "passed it to open ice",
                            "shot in by V",
                            "V steers it in deep",
                            "shot in behind the Hometown net",
                            "slapped in by V",
                            "steered into the Hometown zone",
                            "V gets it deep",
                            "flipped into the corner by V",
                            "shot into the corner by V"};
    int goalie = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayResult = Word::To;
        // A plain loss leaves the puck for the defence to pick up, which opens the way for the
        // goalie. With a takeaway an attacker has to reach the puck first.
        g.narration.Turnover = engine::TurnoverKind::Lost;
        g.narration.ShotPasserSlot = 2;
        g.incident.DefendingGoalieName = "H6";
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        // Zero stands for not found, which works because line numbers start at 1. The kind is
        // checked together with the wording, so a dump told with another kind counts as missing.
        int dumpLine = 0;
        for (int n = 1; n <= env.lines(); ++n)
            if (env.kind(n) == 3 && OneOf(env.line(n), dumps)) dumpLine = n;
        ASSERT_GE(dumpLine, 1) << "seed " << seed;
        // Seeds where the goalie stays out of it, after a board battle for instance, have no
        // outlet to look at; the floor on the count at the end makes up for skipping them.
        if (!g.narration.GoalieOutletPass) continue;
        ++goalie;
        // The goalie's play and his outlet are the last two lines told, so they are addressed from
        // the end; the number of lines before them varies with the dice.
        const int n = env.lines();
        EXPECT_TRUE(OneOf(env.line(n - 1), {"H6 will play it", "H6 leaves the net to play it"}));
        // The wordings carry the player's letter without his number: "sends it out to H3" has to
        // pass for "sends it out to H".
        EXPECT_TRUE(OneOf(env.line(n), {"leaves it behind the net for H", "sends it out to H"}));
        EXPECT_EQ(env.side(n - 1), 2);
        EXPECT_EQ(env.side(n), 2);
        EXPECT_EQ(env.kind(n), 3);
        EXPECT_EQ(g.narration.OutletReceiverSide, 2);
        // Names here are two characters long, so the end of the line is the receiver: "sends it
        // out to H3" must leave H3 as the puck holder.
        EXPECT_EQ(g.narration.PuckHolderName, env.line(n).substr(env.line(n).size() - 2));
        EXPECT_TRUE(g.narration.DumpInTurnover);
        EXPECT_EQ(g.narration.SetupPassFlags[1], 1);
    }
    // Without battles the expected number is 300 × 0.9 × 0.7 = 189, and the floor of 120 leaves
    // room for the dumps that a battle takes away.
    EXPECT_GT(goalie, 120);  // 9 in 10, then 7 in 10, less the board battles
}

TEST(DescribeDumpIn, AttackersRecoverUnlessTheGoalieMayNotPassOrATurnoverFollows) {
    const Wordings recoveries = {"V gets the puck",
                                 "V recovers the puck",
                                 "V gets it on the end boards",
                                 "V recovers it behind the net",
                                 "V comes away with the puck",
                                 "V wins the battle for the loose puck",
                                 "V wins the race to the puck",
                                 "V picks it up",
                                 "V gets it behind the net",
                                 "V recovers it",
                                 "V hustles to get it back",
                                 "V scrambles to recover it"};
    // The first loop keeps the fixture's own result, under which the attackers hold on to the
    // puck. The second asks for a turnover while the goalie is forbidden to pass.
    for (int seed = 1; seed <= 100; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.ShotPasserSlot = 2;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);  // a save follows: the attackers keep it
        const int n = env.lines();
        EXPECT_TRUE(OneOf(env.line(n), recoveries));
        EXPECT_TRUE(g.marks.DumpInPlay);
        // The dump-in's mark must point at the recovery, the last line told, and not at the dump
        // before it.
        EXPECT_EQ(g.marks.DumpInLine, n);
        EXPECT_LE(g.narration.NewCarrierSlot, 3);  // a forward chases it
        // The recovery wordings open with the player, so the holder's name has to be the front of
        // the line.
        EXPECT_EQ(env.line(n).rfind(g.narration.PuckHolderName, 0), 0u);
    }
    for (int seed = 1; seed <= 100; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayResult = Word::To;
        g.narration.ShotPasserSlot = 2;
        // Even seeds give a takeaway and odd ones a plain loss, so both kinds get fifty games.
        g.narration.Turnover = seed % 2 == 0 ? engine::TurnoverKind::Takeaway : engine::TurnoverKind::Lost;
        env.league.Rules.LeagueRules.NoGoaliePassing = 1;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        EXPECT_FALSE(g.narration.GoalieOutletPass);
        const std::string last = env.line(env.lines());
        if (g.narration.Turnover == engine::TurnoverKind::Takeaway) {
            EXPECT_EQ(last[0], 'V') << last;  // an attacker gets there before the takeaway
            // The puck hasn't changed sides yet at this point: the flag has to stay clear while an
            // attacker is the one who recovered it.
            EXPECT_FALSE(g.narration.DumpInTurnover);
        } else if (g.narration.DumpInTurnover) {
            // A plain loss doesn't have to be told within the dump-in. When the flag says it was,
            // the last line must name a defender and carry side 2.
            EXPECT_EQ(last[0], 'H') << last;
            EXPECT_EQ(env.side(env.lines()), 2);
        }
    }
}

TEST(DescribeClearOrDump, OverTheGlassWithAndWithoutAPenalty) {
    for (Word result : {Word::Penalty, Word::Clear}) {
        // The clear's wording is drawn from the dice and the texts below are compared whole, so
        // they hold for this seed. A change in the order or number of rolls may call for another
        // one.
        PuckEnv env(5);
        engine::Game& g = *env.game;
        g.flow.PlayResult = result;
        g.narration.ClearedOverGlass = true;
        g.marks.PlayStartSides = {2, 1};
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeClearOrDump(ctx);
        EXPECT_EQ(env.summary(1), "Visitors clears the puck over the glass");
        // With a penalty the narration stops at the glass; without one, two more lines explain why
        // no call was made.
        const std::vector<std::string> expected =
            result == Word::Penalty
                ? std::vector<std::string>{"V1 clears it", "and it's over the glass"}
                : std::vector<std::string>{"V1 clears it", "and it's over the glass",
                                           "the puck was deflected out of play", "no penalty"};
        EXPECT_EQ(env.all(), expected);
        if (result == Word::Clear) {
            // Kind 2 is the kind the icing and offside calls carry too: play stops here although
            // nobody is penalized.
            EXPECT_EQ(env.kind(3), 2);
            EXPECT_EQ(env.side(3), 1);
            EXPECT_EQ(env.side(4), 2);  // the side that had the puck
        }
        EXPECT_EQ(g.narration.SetupPassFlags[1], 1);
    }
}

TEST(DescribeClearOrDump, ClearsToTheNeutralZoneAndDownTheIce) {
    const Wordings clears = {"V forced to clear the puck",
                             "V just gets it out",
                             "V just clears it",
                             "V plays it off the glass and out",
                             "sent back out of the zone",
                             "V sends it back out",
                             "V sends it clear",
                             "V clears the zone",
                             "V chips it back out",
                             "V flips it out of the zone",
                             "the puck moves back out of the zone",
                             "the puck is moved back out",
                             "V turns and shoots it back out",
                             "V gets it out along the boards",
                             "sent clear of the Visitors zone",
                             "sent around the boards and back out",
                             "cleared back across the Visitors line",
                             "sent back out of the Visitors zone",
                             "cleared out of trouble by V",
                             "cleared back to safety by V",
                             "V clears it",
                             "V forced to clear it",
                             "clears it to the neutral zone",
                             "cleared back to the neutral zone"};
    const Wordings neutral = {"it's played at center ice", "recovered in the neutral zone",
                              "Hometown gets it near center", "makes it out to the neutral zone",
                              "nice play to stop it near center"};
    const Wordings down = {"it goes all the way down", "and all the way down", "all the way to the other end",
                           "makes it all the way down", "clears it all the way down the ice"};
    // The situation that follows decides how far the clear went: the neutral zone, or a faceoff at
    // the far end for one that went all the way.
    for (Word next : {Word::NeutralZone, Word::FaceoffDefense11}) {
        for (int seed = 1; seed <= 80; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = next;
            env.game->flow.PlayResult = Word::Clear;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeClearOrDump(ctx);
            EXPECT_EQ(env.summary(1), next == Word::NeutralZone
                                          ? "Visitors clears the puck to the neutral zone"
                                          : "Visitors clears the puck all the way down");
            ASSERT_GE(env.lines(), 1);
            // The follow-up line is optional, so one line is as valid as two. A third would mean
            // that something else was told after the clear.
            ASSERT_LE(env.lines(), 2);
            EXPECT_TRUE(OneOf(env.line(1), clears));
            EXPECT_EQ(env.kind(1), 3);
            if (env.lines() == 2) {
                // The second line must agree with the situation: a wording about center ice after
                // a clear down the ice would contradict the summary.
                EXPECT_TRUE(OneOf(env.line(2), next == Word::NeutralZone ? neutral : down));
            }
        }
    }
    // A goal scored on a clear is the exception: this routine leaves both the lines and the
    // summary empty for it.
    PuckEnv env(1);
    env.game->flow.PlayResult = Word::ClearGoal;
    engine::GameContext ctx = env.ctx();
    ctx.puckNarration.DescribeClearOrDump(ctx);
    EXPECT_EQ(env.lines(), 0);
    EXPECT_EQ(env.game->pbp.EventSummaryCount, 0);
}

TEST(DescribeClearOrDump, TheClearWordingsFollowTheStrengths) {
    // At even strength RollDie(23): "forced to clear it" on 22 and 23; otherwise RollDie(25):
    // "clears it" on 21 to 25, and on 3 with the stock wording of "clears it".
    constexpr int kSeeds = 2000;
    for (const bool even : {true, false}) {
        int forced = 0;
        int clears = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = Word::NeutralZone;
            env.game->flow.PlayResult = Word::Clear;
            // Side 1 is the clearing side; taking one skater away is what switches the routine
            // from the die of 23 to the die of 25.
            env.game->ice.SkatersOnIce[1] = even ? 5 : 4;
            // A fixed name lets the two wordings be compared whole. Since "V4 forced to clear it"
            // and "V4 clears it" are different strings, neither is counted for the other.
            env.game->ice.ActingPlayerName = "V4";
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeClearOrDump(ctx);
            for (int n = 1; n <= env.lines(); ++n) {
                forced += env.line(n) == "V4 forced to clear it" ? 1 : 0;
                clears += env.line(n) == "V4 clears it" ? 1 : 0;
            }
        }
        // Shares of the clear line, which later lines may replace (rolls 5 to 10 of 20 in the
        // neutral zone): within 2.5 points.
        const double kept = 0.7;
        // Six of the twenty rolls replace the line, which keeps 14/20 = 0.7. At even strength that
        // gives 2/23 × 0.7 = 0.061, about 122 in 2000; otherwise the wording isn't on the die, and
        // the tolerance is what remains of the check.
        EXPECT_NEAR(static_cast<double>(forced) / kSeeds, even ? 2.0 / 23 * kept : 0, 0.025) << even;
        // The even case expects 1/23 × 0.7 = 0.030 and the uneven one 6/25 × 0.7 = 0.168, the six
        // being rolls 3 and 21 to 25.
        EXPECT_NEAR(static_cast<double>(clears) / kSeeds, (even ? 1.0 / 23 : 6.0 / 25) * kept, 0.025) << even;
    }
}

TEST(DescribeClearOrDump, TheIcingWavedOffOnlyForAShortSideNotIcedAlready) {
    // Short-handed against a side whose extra attacker evens the skaters: the linesman waves the
    // icing off 29 times in 100, unless icing was called or the league allows icing.
    const struct {
        bool iced;
        int icingRule;
        bool waved;
    } cases[] = {{false, 0, true}, {true, 0, false}, {false, 2, false}};
    // The first row meets the conditions for a wave-off. The second changes the call alone and the
    // third the rule alone, so a failure points at the condition that was lost.
    for (const auto& c : cases) {
        int waved = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlaySituation = Word::FaceoffDefense11;  // all the way down
            g.flow.PlayResult = Word::Clear;
            // Four skaters against five, one of whom is there for the pulled goalie: the clearing
            // side is short in numbers, yet without the extra attacker the sides would be even.
            g.ice.SkatersOnIce[1] = 4;
            g.ice.SkatersOnIce[2] = 5;
            g.ice.ExtraAttacker[2] = 1;
            g.marks.IcingCalled = c.iced;
            env.league.Rules.LeagueRules.Icing = static_cast<std::uint8_t>(c.icingRule);
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeClearOrDump(ctx);
            waved += env.line(env.lines()) == "the icing is waved off" ? 1 : 0;
        }
        if (c.waved) {
            // 400 × 0.29 = 116, with a standard deviation of about 9, so the margin of 30 is a
            // little over three of them.
            EXPECT_NEAR(waved, 116, 30);
        } else {
            EXPECT_EQ(waved, 0);
        }
    }
}

TEST(DescribeForcedClear, APlayOffTheGlassHasNoPassSound) {
    int glass = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->flow.PlaySituation = Word::NeutralZone;
        // The routine may rewrite the line before it instead of adding one, so it needs an earlier
        // line to work on.
        narration_test::Line(env, "H4 has control");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeForcedClear(ctx);
        if (env.lines() == 1) continue;  // it rewrote the line before
        const bool offTheGlass = env.line(2) == "Hometown plays it off the glass and out";
        glass += offTheGlass ? 1 : 0;
        // Kind 3 goes with the pass sound and kind 0 with none. Banking the puck off the glass is
        // no pass, while the other added lines must keep the sound.
        EXPECT_EQ(env.kind(2), offTheGlass ? 0 : 3) << env.line(2);
    }
    EXPECT_GT(glass, 10);
}

TEST(DescribeForcedClear, ShortPlayByPlayGivesOnlyTheTaggedSummary) {
    PuckEnv env(2);
    env.setup.PbpLength = 1;
    env.game->flow.PlaySituation = Word::NeutralZone;
    engine::GameContext ctx = env.ctx();
    ctx.puckNarration.DescribeForcedClear(ctx);
    EXPECT_EQ(env.summary(1), "Hometown clears the puck to the neutral zone");
    EXPECT_EQ(env.side(1), 1);
    // No line was written, so the side checked above was set for the summary by itself.
    EXPECT_EQ(env.lines(), 0);
}

TEST(DescribeForcedClear, ALoosePucksClearNamesTheDefendingTeamInItsColours) {
    // The loose puck's clear gives the puck side to the defending side for its lines.
    for (int seed = 1; seed <= 40; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        // The puck side and the defending side are the same here, which is the loose puck's case;
        // the team named and the colour of the line must then both come from side 2.
        env.game->flow.PuckSide = 2;
        env.game->flow.DefendingSide = 2;
        env.game->flow.PlaySituation = Word::DefenseZone;
        narration_test::Line(env, "H4 has control");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeForcedClear(ctx);
        EXPECT_EQ(env.summary(1), "Hometown clears the puck all the way down");
        // The last line is either the rewritten earlier one or a new one, so it is looked up by
        // the count. Naming the other team in it would pair the wrong name with side 2's colour.
        EXPECT_EQ(env.line(env.lines()).find("Visitors"), std::string::npos) << env.line(env.lines());
        EXPECT_EQ(env.side(env.lines()), 2);
    }
}

TEST(DescribeIcing, ReplacesTheClearSummaryWithTheCallAndBlowsTheWhistle) {
    const struct {
        // The number is the league's icing rule, and it selects the set of wordings: touch-up for
        // 0, crossing the line for 1, a plain call for 3. Rule 2 has no row because under it icing
        // is allowed.
        int rule;
        std::vector<std::string> wordings;
    } cases[] = {
        {0, {"icing", "they touch it for icing", "icing called on the touch up", "touched up for icing"}},
        {1, {"icing", "icing called as it crosses the line", "crosses the line for icing"}},
        {3, {"icing", "and icing is called", "icing is called"}},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 40; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.league.Rules.LeagueRules.Icing = static_cast<std::uint8_t>(c.rule);
            // This is the state a clear leaves behind. The call has to overwrite the summary in
            // place, which is why the count must still be 1 afterwards.
            env.game->pbp.EventSummaryLines[1] = "Visitors clears the puck all the way down";
            env.game->pbp.EventSummaryCount = 1;
            narration_test::Line(env, "V4 clears it");
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeIcing(ctx);
            EXPECT_EQ(env.game->pbp.EventSummaryCount, 1);
            EXPECT_EQ(env.summary(1), "icing called against Visitors");
            ASSERT_EQ(env.lines(), 2);
            EXPECT_TRUE(OneOf(env.line(2), c.wordings));
            EXPECT_EQ(env.kind(2), 2);
            EXPECT_EQ(env.game->narration.IcingVideoLine, 1);
        }
    }
}

TEST(DescribeOffside, OffsideOrUnderTheRuleNowAndThenATwoLinePass) {
    int twoLine = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        // Odd seeds play under the rule and even ones without it, a hundred of each.
        env.league.Rules.LeagueRules.NoTwoLinePass = static_cast<std::uint8_t>(seed % 2);
        env.game->flow.PlayResult = Word::Offsides;
        env.game->narration.ShotPasserSlot = 2;
        env.game->narration.ShotPasserName = "V2";
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeOffside(ctx);
        const int n = env.lines();
        EXPECT_EQ(env.kind(n), 2);
        if (env.game->narration.TwoLinePassCalled) {
            ++twoLine;
            // The call needs the rule, so it may come up on odd seeds alone.
            EXPECT_EQ(seed % 2, 1);
            EXPECT_EQ(env.summary(1), "Visitors called for a 2 line pass");
            EXPECT_EQ(env.line(n), "that's a 2 line pass");
            // The pass itself is told just before the call, because a two-line call without a pass
            // would have nothing to refer to.
            EXPECT_TRUE(OneOf(env.line(n - 1), {"passes to V", "headman pass to V", "long pass to V"}));
        } else {
            EXPECT_EQ(env.summary(1), "offside called against Visitors");
            EXPECT_EQ(env.line(n), "offside is called");  // both built-in wordings end in "offsides"
            EXPECT_FALSE(env.game->marks.OffsideWaived);
        }
    }
    // About 5 are expected, 100 × 1/20. The seeds are fixed, so the count repeats from run to run
    // until the rolls before this die change.
    EXPECT_GE(twoLine, 1);
    EXPECT_LE(twoLine, 15);  // 1 in 20 of the hundred offsides under the rule
}

// The two-line pass's die is rolled whether or not the league forbids the pass: an offside in a
// league without the rule is told on the dice of one under it that is no two-line pass, line for
// line, and leaves them at the same place.
TEST(DescribeOffside, TheTwoLinePassDieIsRolledUnderEitherRule) {
    int compared = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        PuckEnv allowed(static_cast<std::uint64_t>(seed)), forbidden(static_cast<std::uint64_t>(seed));
        for (PuckEnv* env : {&allowed, &forbidden}) {
            // The rule is the one difference between the twins, so equal dice at the end show that
            // the die was rolled in the league without it too.
            env->league.Rules.LeagueRules.NoTwoLinePass = env == &forbidden ? 1 : 0;
            env->game->flow.PlayResult = Word::Offsides;
            engine::GameContext ctx = env->ctx();
            ctx.flowNarration.DescribeOffside(ctx);
        }
        // A two-line pass is told in other words than an offside, so the pair can't match; this
        // happens in about 10 of the 200 seeds.
        if (forbidden.game->narration.TwoLinePassCalled) continue;
        ++compared;
        ASSERT_EQ(allowed.all(), forbidden.all()) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(allowed.dice, forbidden.dice)) << "seed " << seed;
    }
    EXPECT_GT(compared, 170);  // nineteen in twenty
}

// The carrier's check on a turnover rolls its die of thirty-five on every result and after its
// die of a hundred came up 1 too, so the dump-in's die that follows is foretold seed by seed as
// the third draw (the seeds that tell a check are left out): a dump-in below 35 in 100 from the
// defensive zone, below 65 on a turnover.
TEST(DescribeZoneAdvance, TheChecksTurnoverDieIsRolledOnEveryResult) {
    const struct {
        Word result;
        int chance;
    } cases[] = {
        {Word::Save, 35}, {Word::Miss, 35}, {Word::Block, 35}, {Word::To, 65}, {Word::ToDefense, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::Text(c.result));
        int compared = 0, dumped = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayResult = c.result;
            g.narration.ShotPasserSlot = 2;
            // A copy of the dice: drawing from it foretells the rolls while the game's own dice
            // stay at their start for the routine.
            core::Dice d = env.dice;
            // The initializers of one declaration run from left to right, so the die of 100 is
            // drawn before the die of 35, the order in which the routine rolls them.
            const int check = d.RollDie(100), onTurnover = d.RollDie(35);
            if (check == 1 || (engine::StartsWith(c.result, engine::WordHead::To) && onTurnover == 1))
                continue;
            // The comparison is strict: a chance of 35 means rolls 1 to 34, and 65 means 1 to 64.
            // If the routine left out the die of 35, this draw would be the wrong one and the
            // forecasts would soon fail.
            const bool dump = d.RollDie(100) < c.chance;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeZoneAdvance(ctx);
            // An empty name confirms that the seeds left out above were the ones with a check.
            EXPECT_TRUE(g.narration.CheckedCarrierName.empty()) << "seed " << seed;
            EXPECT_EQ(g.narration.DumpInNarrated, dump) << "seed " << seed;
            dumped += dump;
            ++compared;
        }
        EXPECT_GT(compared, 300);
        // At 34 in 100 of nearly 400 seeds about 135 dump-ins are expected, so 80 shows that both
        // answers of the forecast were put to the test.
        EXPECT_GT(dumped, 80);
    }
}

}  // namespace
