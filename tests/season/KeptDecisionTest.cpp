// A game kept at a decision and taken up again over freshly loaded sides goes on with what that
// decision was: the dice as they stood before the decision's side was drawn, the decision as it was set up
// (not set up again), the continue box's waiting call and its side, the rush's kind, the players' form, the
// forecheckers, the ratings of the players on the ice, what the narration remembers of the last play and the
// unit memberships the game had.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/game/GameContext.h"
#include "season/GameInProgress.h"
#include "support/SampleGame.h"
#include "tests/support/BuildPaths.h"

namespace kept_decision_test {
namespace {

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// Computer decisions until `stop` holds at a set-up decision; false when the game ends first.
template <class Stop>
bool playUntil(engine::GameContext& ctx, Stop stop) {
    ctx.game.control.FastModeHeld = true;
    ctx.game.modes.FastMode = 1;
    for (int n = 0; n < 20000; ++n) {
        if (engine::PreparePlayBox(ctx) != engine::PlayBoxOutcome::Computer) return false;
        if (stop(ctx.game)) return true;
        engine::ComputerCoachStep(ctx);
    }
    return false;
}

// What the kept decision must give back, side by side.
auto decisionOf(const engine::Game& g) {
    return std::tuple(g.units.DecisionSetUp, g.marks.ShotCalibration, g.units.PotentialBase,
                      g.units.DecisionOffenseSide, g.units.ShadowsLoaded, g.units.OnIceAtDecision,
                      g.participants.FaceoffTakerSlot, g.tactics.SideForecheckers, g.marks.UnitOffenseRating,
                      g.marks.UnitDefenseRating, g.marks.UnitDiscipline);
}
auto waitingOf(const engine::Game& g) {
    return std::tuple(g.control.ContinueBoxSituation, g.control.ContinueBoxCall, g.control.ContinueBoxSide,
                      g.flow.RushType, g.flow.PlaySituation, g.flow.PuckSide);
}
auto narrationOf(const engine::Game& g) {
    const auto& n = g.narration;
    return std::tuple(n.ZoneAdvanceNarrated, n.CarryNarrated, n.CenterIceNarrated, n.GoalReviewed,
                      n.SetupPassFlags, n.ShotPasserSlot, n.ShotPasserName);
}

// What the record behind the film keeps: the calls made at the decision, the units the latest
// change sent on and a change on the fly still under way, the side that iced the puck, the box's
// count, the ratings of the units on the ice, the last play shown and a dump-in it ended with, and
// an early fight already told.
auto detailsOf(const engine::Game& g) {
    std::vector<std::pair<int, std::string>> lastPlay;
    for (std::size_t n = 1; n <= static_cast<std::size_t>(g.pbp.PbpLineCount); ++n)
        lastPlay.emplace_back(g.pbp.PbpLineSides[n], g.pbp.PbpLines[n]);
    return std::tuple(g.participants.FaceoffCalls, g.flow.PlayCall, g.units.LastForwardUnit,
                      g.units.LastDefenceUnit, g.ice.BoxCount, g.flow.PowerPlaySide,
                      g.participants.UnitPassingRating, g.participants.UnitScoreInRating,
                      g.participants.PlayedOnIceSlots, g.units.UnitPositions, g.flow.PlayTimeSituation,
                      g.narration.Shot, lastPlay, g.marks.LineChangeUnderway, g.incident.IcingLineLock,
                      g.marks.OffsideWaived, g.marks.DumpInPlay, g.fightIncident.EarlyFightNoted);
}

TEST(KeptDecision, AKeptGameGoesOnWithTheDecisionItStoppedAt) {
    const struct {
        const char* name;
        std::uint64_t seed;
        bool (*stop)(const engine::Game&);
    } cases[] = {
        {"a faceoff", 21, [](const engine::Game& g) { return engine::IsFaceoff(g.flow.PlaySituation); }},
        {"the own zone", 22,
         [](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::DefenseZone; }},
        {"the continue box", 23,
         [](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::ContinueBox; }},
        {"a rush", 25, [](const engine::Game& g) { return g.flow.PlaySituation == engine::Word::Rush; }},
        {"the second period", 12, [](const engine::Game& g) { return g.clock.CurrentPeriod == 2; }},
        {"a change on the fly", 25, [](const engine::Game& g) { return g.marks.LineChangeUnderway[0] == 1; }},
    };
    auto& sample = sampleLeague();
    const int visitor = sample.teams[0], home = sample.teams[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::SampleGame first(sample, c.seed);
        first.start(visitor, home);
        ASSERT_TRUE(playUntil(first.ctx, c.stop));
        engine::Game& was = *first.game;
        // Marks the play kept aside by the narration and the memberships the game changed stand
        // out from what a fresh game has.
        was.narration.ShotPasserName = "Zo\xEB O'Brien, \"Jr\"";
        was.narration.CarryNarrated = true;
        was.Sides.LineMembership[23][2][8] = 2;
        // The home side iced the puck: it may not change for the faceoff.
        was.incident.IcingLineLock = {0, 0, 1};
        // The last play dumped the puck in: the next goes on in the zone without an entry told.
        was.marks.OffsideWaived = true;
        was.marks.DumpInPlay = true;
        // A fight at the game's start was told as an early one.
        was.fightIncident.EarlyFightNoted = 1;
        if (was.pbp.PbpLineCount == 0)
            was.pbp.PbpLines[static_cast<std::size_t>(was.pbp.NewPbpLine())] = "<b>Al Nord\xE9 & <i>";
        was.pbp.PbpLines[1] += " \xC5ldervoss, N\xF8rd";
        season::SaveStoredGameNow(first.ctx, "Kept.HAL", {true, "12-16-2026", "October", "test", {}});
        const auto stored = season::LoadBoxScoreFile(sample.league.LeagueFolder, "Kept.HAL");
        ASSERT_TRUE(stored);

        // Another game's dice, another load of the teams (other form), the kept game over it.
        pelvane::test::SampleGame second(sample, c.seed + 100);
        second.start(visitor, home);
        engine::Game& now = *second.game;
        now.units.DecisionReady = false;  // as the resume's fresh game preparation leaves it
        season::RestoreStoredGame(*stored, now, false);
        season::ResumeKeptPlay(second.ctx, season::KeptPlayOf(*stored));

        EXPECT_TRUE(now.units.DecisionReady) << "the decision is not set up again";
        EXPECT_EQ(decisionOf(now), decisionOf(was));
        EXPECT_EQ(waitingOf(now), waitingOf(was));
        EXPECT_EQ(narrationOf(now), narrationOf(was));
        EXPECT_TRUE(detailsOf(now) == detailsOf(was)) << "the details behind the film";
        EXPECT_EQ(now.Sides.LineMembership, was.Sides.LineMembership);
        EXPECT_EQ(now.Sides.PairMembership, was.Sides.PairMembership);
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                EXPECT_EQ(now.Sides.SidePlayers[side][slot].RealityAdjustment,
                          was.Sides.SidePlayers[side][slot].RealityAdjustment)
                    << side << "/" << slot;
        // The decision is offered again from the dice as they stood before its side was drawn:
        // drawn again, it goes to the same side and leaves the dice where the kept game had them.
        EXPECT_EQ(engine::PreparePlayBox(second.ctx), engine::PlayBoxOutcome::Computer);
        EXPECT_EQ(second.dice.GetState(), first.dice.GetState());
        // Kept after the decision's play (as after a goal is shown) and before the next decision
        // was set up, it is set up on resuming.
        engine::ComputerCoachStep(first.ctx);
        // A call after a line change waits at the continue box first.
        if (first.game->flow.PlaySituation == engine::Word::ContinueBox &&
            engine::PreparePlayBox(first.ctx) == engine::PlayBoxOutcome::Computer)
            engine::ComputerCoachStep(first.ctx);
        const auto afterPlay = season::StoredGameNow(first.ctx, {true, "12-16-2026", "October", "test", {}});
        pelvane::test::SampleGame third(sample, c.seed + 200);
        third.start(visitor, home);
        third.game->units.DecisionReady = false;
        season::RestoreStoredGame(afterPlay, *third.game, false);
        EXPECT_FALSE(third.game->units.DecisionReady);
    }
}

}  // namespace
}  // namespace kept_decision_test
