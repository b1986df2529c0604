// The end stage run whole on small built states, and the stages whose rules a whole run hides:
// the period end, the new carrier's search, the delayed penalty call, scoring chances and the
// post-whistle fight's gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/narration/FlowNarration.h"
#include "engine/resolution/EndStage.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

// Counts the period-end narration.
struct CountingFlow : engine::FlowNarration {
    int periodEnds = 0;
    // The override only counts and writes no line. One call can therefore be told from none or
    // from two, which the play's text alone would not show clearly.
    void DescribePeriodEnd(engine::GameContext&) override { ++periodEnds; }
};

TEST(EndStage, PeriodEndNarratedOnceAndFaceoffAtCentre) {
    engine::PlayServices services;
    // The flow and the services are declared before the fixture, so they are destroyed after it.
    // The raw pointers handed over here stay valid for as long as the fixture can use them.
    CountingFlow flow;
    services.flowNarration = &flow;
    DriverFixture fx(&services);
    engine::Game& g = *fx.game;
    // The mark is set by hand, so the stage meets a period's end without this test running the
    // clock down. The play itself ends on a save in the offense zone, so the centre faceoff
    // expected below shows that the period end replaced the play's own situation.
    g.clock.PeriodEndMarks = {1, 0};
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayResult = Word::Save;
    engine::RunEndStage(fx.ctx);
    EXPECT_EQ(flow.periodEnds, 1);
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
    EXPECT_EQ(g.driver.PeriodBreak[0], 1);
    EXPECT_EQ(g.flow.DefendingSide, 2);
    EXPECT_TRUE(g.resolution.LastUnits[1].known);
    // The remembered unit holds five skaters and no goalie, counted from 0, while the on-ice table
    // counts positions from 1 and has the goalie at 6. Position 5 of the table is therefore
    // skaters[4], here slot 14.
    EXPECT_EQ(g.resolution.LastUnits[1].skaters, (std::array<int, 5>{1, 2, 3, 13, 14}));
    EXPECT_EQ(g.ice.ActingSlot, 0);  // a faceoff comes next: no carrier, no passers
}

TEST(EndStage, NewCarrierSearchEnds) {
    struct Case {
        // Index 0 is unused, 1 to 5 are the skaters' positions and 6 is the goalie's; a 0 is an
        // empty place. In the first row slot 2 stands alone at the old carrier's position and
        // still gets the puck. In the third, slot 1 is the one skater away from that position, so
        // he gets it whether the draws or the fallback find him.
        std::array<int, 7> onIce;
        int oldPosition;
        int noStickSlot;
        int carrier;
    };
    // Only the old carrier's position, or only a player without a stick: the draws cannot
    // choose, and the first suitable skater takes the puck.
    const Case cases[] = {
        {{0, 0, 2, 0, 0, 0, 19}, 2, 0, 2},
        {{0, 1, 0, 0, 0, 0, 19}, 2, 1, 1},
        {{0, 1, 2, 0, 0, 0, 19}, 2, 0, 1},
    };
    // A search that went on drawing until its conditions were met would not return for the first
    // two rows. A break in the rule that ends it shows up here as a hanging test, not as a failed
    // check.
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.ice.OnIceSlots[1] = c.onIce;
        // ChosenSlot holds a position on the ice (an index into OnIceSlots), while ActingSlot
        // holds the roster slot found at that position. Mixing the two picks another player
        // without any error, since small numbers are valid as both.
        g.ice.ChosenSlot = c.oldPosition;
        if (c.noStickSlot != 0) g.marks.NoStick[1][c.noStickSlot] = 1;
        g.flow.PlaySituation = Word::NeutralZone;
        g.flow.PlayResult = Word::To;
        engine::SetUpNextDecision(fx.ctx);
        EXPECT_EQ(g.ice.ActingSlot, c.carrier);
        // The carrier's name is stored beside his slot and has to change with it, because the
        // possession lines compare and print the name.
        EXPECT_EQ(g.ice.ActingPlayerName, g.Sides.SlotNames[1][c.carrier]);
    }
}

TEST(EndStage, RetreatBecomesItsZone) {
    struct Case {
        Word before, after;
    };
    // A retreat lasts for one decision: the set-up swaps it for the plain zone and leaves the puck
    // where it is. Slot 3 is put in beforehand, so a carrier who was cleared would be noticed.
    const Case cases[] = {{Word::NeutralZoneRetreat, Word::NeutralZone},
                          {Word::DefenseZoneRetreat, Word::DefenseZone}};
    for (const Case& c : cases) {
        DriverFixture fx;
        fx.game->flow.PlaySituation = c.before;
        fx.game->ice.ActingSlot = 3;
        engine::SetUpNextDecision(fx.ctx);
        EXPECT_EQ(fx.game->flow.PlaySituation, c.after);
        EXPECT_EQ(fx.game->ice.ActingSlot, 3);  // the carrier stays
    }
}

TEST(EndStage, DelayedPenaltyCallPutsTheGoalieBack) {
    struct Case {
        Word result;
        Word next;
        int puckSide;
        bool called;
        Word resultAfter;
    };
    // Side 2 is the offending side. The call is made once a faceoff comes next (rows one and two)
    // or side 2 has the puck (row four). In row three side 1 keeps the puck in open play, so the
    // state stays at 2 and the extra attacker stays on. A goal or a save keeps its result; the
    // pass of row four becomes a penalty.
    const Case cases[] = {
        {Word::Goal, Word::FaceoffCenter1, 1, true, Word::Goal},
        {Word::Save, Word::FaceoffDefense21, 1, true, Word::Save},
        {Word::Pass, Word::OffenseZone, 1, false, Word::Pass},
        {Word::Pass, Word::NeutralZone, 2, true, Word::Penalty},  // the offending side touched it
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        // State 2 is a penalty still pending after the play that signalled it; state 1 is that
        // first play, as AddDelayedPenaltyAttacker expects it. The call returns the state to 0.
        g.box.DelayedPenaltyState = 2;
        g.box.DelayedPenaltySide = 2;
        g.ice.ExtraAttacker[1] = 1;
        g.ice.ExtraAttackerOnIce[1] = 1;
        // The extra attacker takes over position 6, the goalie's place, so the table no longer
        // says who the goalie is. GoalieSlotBeforePull is what lets the call put slot 19 back.
        g.ice.OnIceSlots[1][6] = 4;  // the extra attacker
        g.endStage.GoalieSlotBeforePull[1] = 19;
        g.flow.PlayResult = c.result;
        g.flow.PlaySituation = c.next;
        g.flow.PuckSide = c.puckSide;
        engine::CallDelayedPenalty(fx.ctx);
        EXPECT_EQ(g.box.DelayedPenaltyState, c.called ? 0 : 2);
        EXPECT_EQ(g.ice.OnIceSlots[1][6], c.called ? 19 : 4);
        EXPECT_EQ(g.ice.ExtraAttacker[1], c.called ? 0 : 1);
        EXPECT_EQ(g.flow.PlayResult, c.resultAfter);
    }
}

TEST(EndStage, KeepsTheUnitThatPlayedBeforeThePenalizedLeaveTheIce) {
    // A penalty play: the skater sent off leaves his place empty, yet the unit that played keeps
    // him (the goalie's penalty server is chosen from it); each play overwrites the last.
    DriverFixture fx;
    engine::Game& g = *fx.game;
    // Filled with a slot that differs from the real unit, so a stage that left the old record
    // alone would fail the last check.
    g.participants.PlayedOnIceSlots[2] = {0, 9, 9, 9, 9, 9, 9};  // an earlier play's unit
    // This is a copy, not a reference: the run empties a place in the live table, and the
    // comparison needs the unit as it was before that.
    const auto played = g.ice.OnIceSlots;
    const int sentOff = played[2][3];
    // A slot of 0 is an empty place. Without this guard the check for an emptied position could
    // pass although nobody had been sent off.
    ASSERT_GT(sentOff, 0);
    g.box.ShorthandedPenalty[2][static_cast<std::size_t>(sentOff)] = 1;
    g.flow.PlaySituation = Word::FaceoffDefense11;
    g.flow.PlayResult = Word::Penalty;
    engine::RunEndStage(fx.ctx);
    EXPECT_EQ(g.ice.OnIceSlots[2][3], 0);
    EXPECT_EQ(g.participants.PlayedOnIceSlots[1], played[1]);
    EXPECT_EQ(g.participants.PlayedOnIceSlots[2], played[2]);
}

TEST(ScoringChance, ChancesAndEvenStrengthCounts) {
    struct Case {
        Word result;
        double goalChance;
        bool badAngle;
        int skatersD;
        int chances;  // of 1000 shots
        int lo, hi;
        int shotsForEach;
    };
    // A goal always counts unless at a bad angle (then 1 in 10); a save at a chance of 0.05 or
    // less never does; at 5 on 4 nothing is added to the even-strength counts.
    const Case cases[] = {
        {Word::Goal, 0.0, false, 5, 0, 1000, 1000, 1000},
        {Word::Goal, 0.0, true, 5, 0, 60, 140, 1000},
        {Word::Save, 0.05, false, 5, 0, 0, 0, 1000},
        {Word::Save, 0.5, false, 4, 0, 1000, 1000, 0},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.flow.PlayResult = c.result;
        g.weights.GoalChance = c.goalChance;
        g.driver.BadAngleShot = c.badAngle;
        // Lowering this count is enough to make it 5 on 4; the on-ice slots still show five
        // skaters. The even-strength test thus goes by SkatersOnIce and not by the filled places.
        g.ice.SkatersOnIce[2] = c.skatersD;
        // The same play is marked a thousand times and the totals add up, so the method must run
        // once a play. For the bad-angle goal the mean is 100 and the standard deviation about 9.5
        // (the root of 1000 x 0.1 x 0.9), which puts the limits of 60 and 140 some four deviations
        // away.
        for (int i = 0; i < 1000; ++i) engine::MarkScoringChance(fx.ctx);
        EXPECT_GE(g.endStage.TeamScoringChances[1], c.lo);
        EXPECT_LE(g.endStage.TeamScoringChances[1], c.hi);
        EXPECT_EQ(g.endStage.EvenShotsOnIce[1][1][2], c.shotsForEach);
        // A skater of each side is checked, because a shot counts for the men on the ice at both
        // ends, not just for the shooter's team.
        EXPECT_EQ(g.endStage.EvenShotsOnIce[2][2][13], c.shotsForEach);
        EXPECT_EQ(g.Sides.SidePlayers[1][2].EvenOnIceCounts[2], c.shotsForEach);
        EXPECT_EQ(g.endStage.EvenShotsOnIce[1][1][19], 0);  // the goalie is never counted
    }
}

TEST(ScoringChance, TagGoesAboveTheSeparator) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    // The tag depends on a setup option, so the context is built by hand with this record in it.
    // Its other parts are borrowed from the fixture, and what the stage writes through ctx is seen
    // in g.
    core::SetupRecord setup{};
    setup.ShowScoringChances = 1;
    engine::GameContext ctx{*fx.game, fx.league, *fx.era, fx.dice, fx.services,
                            fx.view,  fx.wait,   nullptr, &setup};
    g.flow.PlayResult = Word::Goal;
    // The last line is a bare separator, so the tag moves up to the last line with words, two
    // spaces after its text. A goal is used because it counts as a chance without depending on a
    // roll.
    g.pbp.PbpLines[1] = "Player1-2 shoots";
    g.pbp.PbpLines[2] = "..";
    g.pbp.PbpLineCount = 2;
    engine::MarkScoringChance(ctx);
    EXPECT_EQ(g.pbp.PbpLines[1], "Player1-2 shoots  *SC*");
    EXPECT_EQ(g.pbp.PbpLines[2], "..");
}

TEST(PostWhistleFight, NeverOnARushNorWithoutAFightBand) {
    struct Case {
        Word situation;
        int fightWeight;
    };
    // Each row closes one gate and leaves the other open: a rush with a wide band, then a stoppage
    // with a band of zero. APresetGoaliePenaltyKeepsThePeace shows that the same weights and
    // tendencies do bring a fight at a centre faceoff.
    const Case cases[] = {{Word::Rush, 900}, {Word::FaceoffCenter1, 0}};
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot)
                g.Sides.FightTendency[1][side][slot] = 50;  // all tough men
        g.flow.PlaySituation = c.situation;
        g.flow.PlayResult = Word::Pass;
        g.weights.FightWeight = c.fightWeight;
        g.weights.PenaltyBothWeight = 0;
        for (int i = 0; i < 200; ++i) engine::CheckPostWhistleFight(fx.ctx);
        EXPECT_EQ(g.incident.PostWhistleFightFlag, 0);
    }
}

}  // namespace

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

TEST(AfterWhistleRoughing, ChanceAfterAScrum) {
    struct Case {
        int seasonYear;
        double share;
    };
    // An era factor of 1 gives 7 in 100; two teams of seasons before 1975 + d20 give 10.5.
    const Case cases[] = {{2010, 0.07}, {1950, 0.105}};
    // The later share is 1.5 times the earlier one: 0.07 x 1.5 = 0.105. The season limit rolls
    // from 1976 to 1995, so 1950 is below it and 2010 above it on any roll, and the die cannot
    // blur either share.
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        for (int side = 1; side <= 2; ++side)
            fx.league.Teams[static_cast<std::size_t>(side)].SeasonYear = c.seasonYear;
        g.flow.PlaySituation = Word::FaceoffNeutral11;
        g.flow.PlayResult = Word::Save;
        constexpr int kDraws = 20000;
        int roughing = 0;
        for (int i = 0; i < kDraws; ++i) {
            // What an earlier roughing left behind is cleared before each draw. Otherwise the
            // summary count would stay above zero and every later draw would be counted as
            // roughing too.
            g.pbp.ClearPlayLines();
            g.box.PenaltyKindCode = {};
            g.box.PenaltyEventKind = 0;
            g.specialTeams.PenaltySummaryCount = 0;
            engine::CheckAfterWhistleRoughing(fx.ctx, true);  // momentum moved: a scrum starts
            // Counts the draws that led to roughing, not the penalties: one scrum can put a man of
            // each side in the box and so write two summary lines.
            if (g.specialTeams.PenaltySummaryCount > 0) ++roughing;
        }
        // One standard deviation is at most 0.0022; the tolerance is about three of them.
        EXPECT_NEAR(static_cast<double>(roughing) / kDraws, c.share, 0.007) << c.seasonYear;
    }
}

TEST(AfterWhistleRoughing, MinorsWithTheirBoxTime) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    // MinorLength is a setting, not a number of minutes: with 1 the box time checked below is 120
    // seconds.
    fx.league.Rules.LeagueRules.MinorLength = 1;
    fx.league.Rules.LeagueRules.SubOnCoincidentalMinors = 1;
    g.flow.PlaySituation = Word::FaceoffNeutral11;
    g.flow.PlayResult = Word::Save;
    // Stops at the first roughing, so the box and the statistics hold one incident alone. At about
    // 7 in 100 a try, 2000 tries without one are practically impossible.
    for (int i = 0; i < 2000 && g.specialTeams.PenaltySummaryCount == 0; ++i) {
        g.pbp.ClearPlayLines();
        g.box.PenaltyEventKind = 0;
        engine::CheckAfterWhistleRoughing(fx.ctx, true);
    }
    // If no roughing came, the loop below would find nobody in the box and check nothing, so the
    // test ends here instead.
    ASSERT_GT(g.specialTeams.PenaltySummaryCount, 0);
    int boxed = 0;
    int substituted = 0;
    // The dice decide which side and which player are penalized, so all the slots of both sides
    // are searched for the mark.
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) {
            if (g.box.ShorthandedPenalty[side][slot] != 1) continue;
            ++boxed;
            substituted += g.box.PenaltySubstituted[side][slot];
            EXPECT_EQ(g.box.PenaltyBoxSeconds[side][slot], 120);
            EXPECT_EQ(g.box.PenaltyCalledMark[side][slot], engine::kPenaltyJustGivenMark);
            // The fixture's replayed season starts at 30 penalty minutes and this game's total at
            // 0. A two-minute minor must be added to both, giving 32 and 2.
            EXPECT_EQ(g.Sides.SidePlayers[side][slot].Stats[1].PenaltyMinutes, 30 + 2);  // replayed season
            EXPECT_EQ(g.Sides.SidePlayers[side][slot].Stats[2].PenaltyMinutes, 2);       // this game
        }
    // Both sides penalized under the substitution rule: nobody is a man short; one side alone is.
    EXPECT_EQ(substituted, boxed == 2 ? 2 : 0);
    // Players in the box and summary lines must agree: one line for one penalized man, whether one
    // side or both were penalized.
    EXPECT_EQ(boxed, g.specialTeams.PenaltySummaryCount);
    EXPECT_FALSE(g.specialTeams.PenaltySummaryStamped[1]);
}

TEST(PossessionLines, PlayEndsOnTheCarrier) {
    struct Case {
        const char* last;
        int lines;  // after the stage
    };
    // The carrier is found by his name at the start or the end of the last line. The first row
    // names another player, so a line for the carrier is added; the other two already begin or end
    // with him and stay as they are.
    const Case cases[] = {
        {"Player2-13 clears it", 2}, {"Player1-2 shoots wide", 1}, {"back to Player1-2", 1}};
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.modes.ManualEntry = true;  // no passing build-up in this case
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayCall = Word::Shoot;
        g.ice.ActingSlot = 2;
        g.ice.ActingPlayerName = "Player1-2";
        g.pbp.PbpLines[1] = c.last;
        g.pbp.PbpLineCount = 1;
        engine::AddPossessionLines(fx.ctx);
        EXPECT_EQ(g.pbp.PbpLineCount, c.lines) << c.last;
        EXPECT_TRUE(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)].starts_with("Player1-2") ||
                    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)].ends_with("Player1-2"));
        EXPECT_EQ(g.pbp.PbpLineNamedSlots[static_cast<std::size_t>(c.lines)], c.lines == 2 ? 102 : 0);
    }
}

}  // namespace

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

// The zone set-up ends the play on the carrier: a ".. " pause first unless the line before the
// last already is one or the shot was saved, then his line; nothing when the last line already
// names him (but after a pass) or the call was to penetrate.
TEST(NextDecision, TheZoneSetUpPausesBeforeTheCarrierLine) {
    // Accents, an ampersand and angle brackets are in the name on purpose: it must be matched and
    // printed byte for byte, with nothing escaped or cut.
    const std::string carrier = "<b>Al Nordé & <i>";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        Word call, result;
        std::vector<std::string> added;  // "+" stands for the carrier's possession line
    };
    const Case cases[] = {
        {"one line of another player",
         {"Zoë O'Brien, \"Jr\" clears it"},
         Word::Shoot,
         Word::Block,
         {".. ", "+"}},
        {"a pass to another player",
         {"Åldervoss, Nørd has it", "passes to Zoë"},
         Word::Shoot,
         Word::Pass,
         {".. ", "+"}},
        {"a pause already before the last line",
         {"..", "Zoë O'Brien, \"Jr\" clears it"},
         Word::Shoot,
         Word::Block,
         {"+"}},
        {"after a save", {"Åldervoss, Nørd shoots", "saved by Kell"}, Word::Shoot, Word::Save, {"+"}},
        {"the last line names him", {"Zoë passes", "passes to " + carrier}, Word::Shoot, Word::Block, {}},
        {"a penetration", {"Zoë O'Brien, \"Jr\" clears it"}, Word::Penetrate, Word::Block, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture fx;
        engine::Game& g = *fx.game;
        // All the skaters share the name, so the expected line does not depend on whom the search
        // for a carrier picks.
        for (int slot = 1; slot <= 18; ++slot) g.Sides.SlotNames[1][slot] = carrier;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayCall = c.call;
        g.flow.PlayResult = c.result;
        // The count is raised before it is used, because play lines are numbered from 1.
        for (const std::string& line : c.lines)
            g.pbp.PbpLines[static_cast<std::size_t>(++g.pbp.PbpLineCount)] = line;
        const int before = g.pbp.PbpLineCount;
        engine::SetUpNextDecision(fx.ctx);
        // The count is asserted before the added lines are read, so a wrong number of lines ends
        // the case instead of comparing lines that were not written. With two lines before, the
        // first added one is number 3.
        ASSERT_EQ(g.pbp.PbpLineCount, before + static_cast<int>(c.added.size()));
        for (std::size_t i = 0; i < c.added.size(); ++i) {
            const std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(before) + 1 + i];
            // The wording of a possession line varies, so the test asks for the name, a space and
            // at least one more character. The pause has a fixed text and is compared whole.
            if (c.added[i] == "+")
                EXPECT_TRUE(line.starts_with(carrier + " ") && line.size() > carrier.size() + 1) << line;
            else
                EXPECT_EQ(line, c.added[i]);
        }
    }
}

TEST(EndStage, PenaltyShotAwardWritesItsSummaryLine) {
    struct Case {
        int countBefore, countAfter;
    };
    // A full summary rewrites its last line, which then waits for its own stamp.
    const Case cases[] = {{3, 4}, {100, 100}};
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.specialTeams.PenaltySummaryCount = c.countBefore;
        // The flag of the line about to be written is switched on first, so the check below proves
        // that the stage clears it. A flag left on would make the new line look already stamped.
        g.specialTeams.PenaltySummaryStamped[static_cast<std::size_t>(c.countAfter)] = true;
        g.flow.PlaySituation = Word::PenaltyShot;
        g.ice.ActingPlayerName = "Player1-2";
        engine::SetUpNextDecision(fx.ctx);
        const auto n = static_cast<std::size_t>(c.countAfter);
        EXPECT_EQ(g.specialTeams.PenaltySummaryCount, c.countAfter);
        EXPECT_TRUE(g.specialTeams.PenaltySummaryLines[n].starts_with("PIN Player2-1"));
        EXPECT_TRUE(g.specialTeams.PenaltySummaryLines[n].ends_with(" (penalty shot)"));
        EXPECT_FALSE(g.specialTeams.PenaltySummaryStamped[n]);
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)],
                  "Player1-2 will get a penalty shot!");
        // The stage chooses the fouler itself, so his slot is read back from the state. The shot
        // takes the place of his time in the box.
        EXPECT_EQ(g.box.PenaltyBoxSeconds[2][g.endStage.PenaltyShotFoulerSlot], 0);  // no box time
    }
}

TEST(EndStage, DelayedPenaltySendsOnAnExtraAttacker) {
    struct PullingLines : engine::LineService {
        // Puts a fixed skater, slot 4, in the goalie's place, so a pull can be recognised without
        // any choice of line or player behind it.
        void PickExtraAttacker(engine::GameContext& ctx, int side) override {
            ctx.game.ice.OnIceSlots[side][6] = 4;
        }
    };
    PullingLines lines;
    engine::PlayServices services;
    services.lines = &lines;
    struct Case {
        int state;
        Word next;
        int alreadyPulled;
        bool pulled;
    };
    const Case cases[] = {
        {1, Word::OffenseZone, 0, true},
        {1, Word::FaceoffDefense21, 0, false},  // play stopped: the penalty is called instead
        {2, Word::OffenseZone, 0, false},       // only in the play that signals it
        {1, Word::OffenseZone, 1, false},       // already playing with an extra skater
    };
    for (const Case& c : cases) {
        DriverFixture fx(&services);
        engine::Game& g = *fx.game;
        g.box.DelayedPenaltyState = c.state;
        g.flow.PlaySituation = c.next;
        g.flow.PlayResult = Word::Pass;
        // Only the flag says that the goalie is already out; position 6 still holds 19. In the
        // last row the slot therefore stays 19 because the stage did not pull again.
        g.ice.ExtraAttacker[1] = c.alreadyPulled;
        engine::AddDelayedPenaltyAttacker(fx.ctx);
        EXPECT_EQ(g.ice.OnIceSlots[1][6], c.pulled ? 4 : 19);
        EXPECT_EQ(g.pbp.PbpLineCount, c.pulled ? 1 : 0);
        if (c.pulled) {
            // The goalie's slot has to be saved before the line service replaces position 6. Saved
            // afterwards it would be 4, and CallDelayedPenalty would put the skater back in place
            // of the goalie.
            EXPECT_EQ(g.endStage.GoalieSlotBeforePull[1], 19);
            EXPECT_EQ(g.pbp.PbpLines[1], "Player1-4 on as an extra attacker");
        }
    }
}

TEST(EndStage, TheSkaterWhoTookThePuckCarriesItNext) {
    // The takeaway's position holds whatever the carrier draws gave, in either zone.
    for (const Word next : {Word::NeutralZone, Word::DefenseZone}) {
        // Different seeds lead the carrier draws to different positions. A takeaway position that
        // was set too early and then overwritten by the draws could pass with one lucky seed, but
        // hardly with twenty.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            DriverFixture fx;
            engine::Game& g = *fx.game;
            fx.dice.Seed(seed);
            g.flow.PlaySituation = next;
            g.flow.PlayResult = Word::To;
            g.ice.ChosenSlot = 4;
            g.participants.TakeawayPosition = 2;
            engine::SetUpNextDecision(fx.ctx);
            EXPECT_EQ(g.ice.ChosenSlot, 2) << seed;
            EXPECT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[1][2]) << seed;
            EXPECT_EQ(g.ice.ActingPlayerName, g.Sides.SlotNames[1][g.ice.OnIceSlots[1][2]]) << seed;
        }
    }
}

TEST(PostWhistleFight, APresetGoaliePenaltyKeepsThePeace) {
    // A play whose penalty was chosen for the goalie and then ran out of time (no play) starts no
    // fight after the whistle, however wide the band and tough the men.
    for (const bool preset : {false, true}) {
        pelvane::test::QuietServices quiet;
        DriverFixture fx(&quiet.services);
        engine::Game& g = *fx.game;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = 50;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        g.flow.PlayResult = Word::NoPlay;
        g.weights.FightWeight = 900;
        g.weights.PenaltyBothWeight = 0;
        g.participants.GoaliePenalty = preset ? 1 : 0;
        // Without the preset the loop ends at the first fight; with it all 200 tries must pass
        // quietly. The first pass is the control: it shows that this state can start a fight, so
        // the 0 of the second means something.
        for (int i = 0; i < 200 && g.incident.PostWhistleFightFlag == 0; ++i) {
            // A penalty event left from an earlier try could stop the next one, so it is cleared
            // to give each try the same start.
            g.box.PenaltyEventKind = 0;
            engine::CheckPostWhistleFight(fx.ctx);
        }
        EXPECT_EQ(g.incident.PostWhistleFightFlag, preset ? 0 : 1) << preset;
    }
}

TEST(AfterWhistleRoughing, NoRoughingAfterAPresetGoaliePenalty) {
    for (const bool preset : {false, true}) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.flow.PlaySituation = Word::FaceoffNeutral11;
        g.flow.PlayResult = Word::NoPlay;
        g.participants.GoaliePenalty = preset ? 1 : 0;
        // Roughing is rare, about 7 in 100 scrums, hence many more tries than for the fight. The
        // pass without the preset must find one, which shows that the empty summary of the other
        // pass comes from the goalie's penalty.
        for (int i = 0; i < 2000 && g.specialTeams.PenaltySummaryCount == 0; ++i) {
            g.pbp.ClearPlayLines();
            g.box.PenaltyEventKind = 0;
            engine::CheckAfterWhistleRoughing(fx.ctx, true);
        }
        EXPECT_EQ(g.specialTeams.PenaltySummaryCount > 0, !preset) << preset;
    }
}

TEST(EndStage, ABrokenStickIsToldOnce) {
    struct Case {
        const char* what;
        bool broken, shooterToldIt;
        int lines;
    };
    const Case cases[] = {
        {"a defender's stick broke in the play", true, false, 1},
        {"the shooter's stick broke on his shot and the shot narration told it", true, true, 0},
        {"no stick broke", false, false, 0},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.flow.PlaySituation = Word::FaceoffNeutral11;  // no defender's stick breaks at a faceoff
        // Two flags work together: the first says that a stick broke, the second that the shot
        // narration has already told it. The stage writes its line when the first is set and the
        // second is not, so the shooter's broken stick is not announced twice.
        g.narration.StickBreakOnPlay = c.broken;
        g.narration.StickBrokeThisPlay = c.shooterToldIt;
        g.narration.BrokenStickName = "Player2-13";
        g.narration.BrokenStickSide = 2;
        engine::AddSticksAndHits(fx.ctx);
        int told = 0;
        // The matching lines are counted, not the lines written, because the same stage also
        // handles hits and may add other text.
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
            told += g.pbp.PbpLines[n] == "Player2-13 broke his stick";
        EXPECT_EQ(told, c.lines) << c.what;
    }
}

}  // namespace
