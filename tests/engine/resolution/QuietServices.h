/*
 * Replaces the engine's narration, penalty and participant services with recorders that share one
 * logging base. A test builds the bundle first, hands its table of pointers to a fixture, runs a
 * rule or a whole play, and then asks the single recorders how often a routine was reached.
 * Because the overridden routines leave the context alone, whatever state the test finds
 * afterwards was set by the test itself or by code outside them. A separate helper measures dice
 * use by replaying copies of an earlier dice state until it matches a later one.
 */
#pragma once
// Play services that write nothing and roll no dice, for tests of the resolution's own rules:
// each routine only notes that it was called, so a test sees which narration a rule asked for
// and counts exactly the dice the rule itself rolls.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "engine/game/GameContext.h"

namespace pelvane::test {

struct CallLog {
    // Names in call order, with repeats kept. Nothing here empties the list, so counts add up over
    // all plays run with the same object; build a new one for each case to count a single play.
    std::vector<std::string> calls;
    void note(const char* name) { calls.emplace_back(name); }
    // Compares whole names, case included. A name that was never noted, even a misspelled one,
    // gives 0 and no error, so an expectation of zero deserves a careful look at the spelling.
    int count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

// Each override notes its own method name as a literal, and tests look it up by that text. When a
// method is renamed, change the string too: override lets the compiler check the signature but not
// the literal.
struct QuietPuckNarration : engine::PuckNarration, CallLog {
    using Ctx = engine::GameContext;
    void DescribePass(Ctx&) override { note("DescribePass"); }
    void DescribeCenteringPass(Ctx&) override { note("DescribeCenteringPass"); }
    void DescribePassToPoint(Ctx&) override { note("DescribePassToPoint"); }
    void DescribeFeedPass(Ctx&) override { note("DescribeFeedPass"); }
    void DescribePassAhead(Ctx&) override { note("DescribePassAhead"); }
    void DescribeClearOrDump(Ctx&) override { note("DescribeClearOrDump"); }
    void DescribeDumpIn(Ctx&) override { note("DescribeDumpIn"); }
    void DescribeForcedClear(Ctx&) override { note("DescribeForcedClear"); }
    void DescribeTurnover(Ctx&) override { note("DescribeTurnover"); }
    void DescribeRush(Ctx&) override { note("DescribeRush"); }
    void DescribeBreakout(Ctx&) override { note("DescribeBreakout"); }
    void DescribeZoneAdvance(Ctx&) override { note("DescribeZoneAdvance"); }
    void DescribeSkateToCenter(Ctx&) override { note("DescribeSkateToCenter"); }
    void DescribeCarryUpIce(Ctx&) override { note("DescribeCarryUpIce"); }
    void DescribeRegroup(Ctx&) override { note("DescribeRegroup"); }
    void DescribeBlueLineEntry(Ctx&) override { note("DescribeBlueLineEntry"); }
    void DescribePassBack(Ctx&) override { note("DescribePassBack"); }
    void DescribeDeke(Ctx&) override { note("DescribeDeke"); }
};

struct QuietShotNarration : engine::ShotNarration, CallLog {
    using Ctx = engine::GameContext;
    void DescribeShotSetup(Ctx&) override { note("DescribeShotSetup"); }
    void DescribeShot(Ctx&) override { note("DescribeShot"); }
    void DescribeBlockedShot(Ctx&) override { note("DescribeBlockedShot"); }
    void DescribeGoal(Ctx&) override { note("DescribeGoal"); }
    void DescribeGoalRemark(Ctx&) override { note("DescribeGoalRemark"); }
    void DescribeGoalConfirmed(Ctx&) override { note("DescribeGoalConfirmed"); }
    void DescribeGoalOverturned(Ctx&) override { note("DescribeGoalOverturned"); }
    void DescribeSave(Ctx&) override { note("DescribeSave"); }
    void DescribeGoalieFreeze(Ctx&) override { note("DescribeGoalieFreeze"); }
    void DescribeGoalieOutlet(Ctx&) override { note("DescribeGoalieOutlet"); }
    void DescribeMissedShot(Ctx&) override { note("DescribeMissedShot"); }
    void DescribeRebound(Ctx&) override { note("DescribeRebound"); }
    void DescribePuckBattle(Ctx&) override { note("DescribePuckBattle"); }
    void DescribePuckRecovered(Ctx&) override { note("DescribePuckRecovered"); }
};

struct QuietFlowNarration : engine::FlowNarration, CallLog {
    using Ctx = engine::GameContext;
    void DescribeCarrierPressure(Ctx&) override { note("DescribeCarrierPressure"); }
    void DescribeGameSituation(Ctx&) override { note("DescribeGameSituation"); }
    void DescribeDefendersBack(Ctx&) override { note("DescribeDefendersBack"); }
    void DescribeLineChange(Ctx&) override { note("DescribeLineChange"); }
    void DescribeRunningOutClock(Ctx&) override { note("DescribeRunningOutClock"); }
    void DescribeForecheckWin(Ctx&) override { note("DescribeForecheckWin"); }
    void DescribePeriodEnd(Ctx&) override { note("DescribePeriodEnd"); }
    void DescribePossession(Ctx&) override { note("DescribePossession"); }
    void DescribeIcing(Ctx&) override { note("DescribeIcing"); }
    void DescribeOffside(Ctx&) override { note("DescribeOffside"); }
    void DescribeHit(Ctx&) override { note("DescribeHit"); }
    void DescribeAfterWhistle(Ctx&) override { note("DescribeAfterWhistle"); }
    // Notes the call and changes nothing in the context, so a test that needs the state after a
    // broken stick has to set it.
    void BreakDefenderStick(Ctx&) override { note("BreakDefenderStick"); }
};

struct QuietPenalties : engine::PenaltyService, CallLog {
    using Ctx = engine::GameContext;
    void ComputeFightLikelihood(Ctx&) override { note("ComputeFightLikelihood"); }
    // Leaves the penalty marks as the rule set them, which lets a test read the penalized side and
    // position after the play has resolved.
    void ResolvePenalty(Ctx&) override { note("ResolvePenalty"); }
    void PickFighters(Ctx&) override { note("PickFighters"); }
    void AnnounceDelayedPenalty(Ctx&) override { note("AnnounceDelayedPenalty"); }
    void ResolveInjury(Ctx&) override { note("ResolveInjury"); }
};

// The pickers the resolution's own rules call; the rest keep their real routines.
struct QuietParticipants : engine::ParticipantService, CallLog {
    using Ctx = engine::GameContext;
    // The passers already in the context stay as they are, so a test that depends on them fills
    // them in beforehand.
    void PickPassers(Ctx&) override { note("PickPassers"); }
    void PickZoneEntryCarrier(Ctx&) override { note("PickZoneEntryCarrier"); }
    void PickShotBlocker(Ctx&) override { note("PickShotBlocker"); }
    void PickTakeawayPlayer(Ctx&) override { note("PickTakeawayPlayer"); }
    void PickHitter(Ctx&) override { note("PickHitter"); }
    void PickPenalizedPlayer(Ctx&) override { note("PickPenalizedPlayer"); }
    void SetSpotPhrases(Ctx&) override { note("SetSpotPhrases"); }
};

// Every quiet service in one place, to hand to a DriverFixture.
struct QuietServices {
    QuietPuckNarration puck;
    QuietShotNarration shot;
    QuietFlowNarration flow;
    QuietPenalties penalties;
    QuietParticipants participants;
    // Holds plain pointers to the recorders above, inside this same object. Keep the object alive
    // longer than the fixture, by declaring it first, and use it in place: a copy's pointers would
    // still lead to the original's recorders.
    engine::PlayServices services;
    QuietServices() {
        services.puckNarration = &puck;
        services.shotNarration = &shot;
        services.flowNarration = &flow;
        services.penalties = &penalties;
        services.participants = &participants;
    }
};

// How many draws (die rolls and fractions alike) lie between two states of the dice: `after`
// is `before` advanced that many times; -1 when it is not within `limit`.
inline int DrawsTaken(const core::Dice& before, const core::Dice& after, int limit = 20000) {
    core::Dice probe = before;
    // At the top of each round the probe is k draws past the start. If the later state is three
    // draws on, rounds 0, 1 and 2 differ and round 3 returns 3; equal states return 0.
    for (int k = 0; k <= limit; ++k) {
        // Comparing uses up draws, so it works on fresh copies; drawing from the probe itself
        // would spoil the count.
        core::Dice a = after;
        core::Dice b = probe;
        bool same = true;
        // Four equal fractions in a row count as the same state, since a single one could agree by
        // chance. The loop stops at the first difference.
        for (int i = 0; i < 4 && same; ++i) same = a.Fraction() == b.Fraction();
        if (same) return k;
        probe.Fraction();
    }
    // Also the answer when the two states are swapped or come from unrelated seeds, unless the
    // sequences happen to meet within the limit.
    return -1;
}

}  // namespace pelvane::test
