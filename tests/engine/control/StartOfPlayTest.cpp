// The start-of-play decision: when a call waits in the continue box for the other side, when it
// goes on to the play, the empty-net shot that a short-handed clear becomes (never at a faceoff),
// and a network client's choices that only send their call.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/control/Commands.h"
#include "engine/control/Decisions.h"
#include "engine/game/PresenterService.h"
#include "engine/participants/ParticipantService.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

namespace {

using engine::Game;
using engine::Word;

pelvane::test::SampleLeague& startOfPlayLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// The road side decides; the play itself is held at its first step.
struct Deciding : pelvane::test::SampleGame {
    Deciding() : SampleGame(startOfPlayLeague(), 4) {
        start(startOfPlayLeague().teams[2], startOfPlayLeague().teams[5]);
        game->flow.PuckSide = 1;
        game->modes.ZoomReached = 1;
    }
    Game& g() { return *game; }
};

// A game of the sample league at its opening faceoff.
struct Opening : pelvane::test::SampleGame {
    Opening() : SampleGame(startOfPlayLeague(), 3) {
        start(startOfPlayLeague().teams[2], startOfPlayLeague().teams[5]);
    }
    Game& g() { return *game; }
};

// A forward of `side` dressed and on the bench.
int benchForward(const Game& g, int side) {
    const auto& onIce = g.ice.OnIceSlots[static_cast<std::size_t>(side)];
    for (int slot = 1; slot <= 50; ++slot) {
        const core::PlayerRecord& p =
            g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        const bool forward = p.PlaysLeftWing || p.PlaysCenter || p.PlaysRightWing;
        if (forward && g.Sides.AvailableFlags[side][slot] == 0 &&
            std::find(onIce.begin(), onIce.end(), slot) == onIce.end())
            return slot;
    }
    return 0;
}

// The change is the one the lines on the ice show at the call, wherever it was made (the roster
// window over the game notes none).
TEST(StartOfPlayDecision, TheContinueBoxOpensAfterALineChangeOrForAPowerPlayInItsOwnZone) {
    struct Case {
        int own, opp;
        Word situation;
        bool lineChange, box;
    };
    const Case cases[] = {
        {5, 5, Word::NeutralZone, true, true},  // a change at even strength: the other side answers
        {5, 5, Word::NeutralZone, false, false},
        {4, 5, Word::NeutralZone, true, true},  // a short-handed side's change
        {4, 5, Word::DefenseZone, false, false},
        {5, 4, Word::DefenseZone, false, true},  // a power play in its own zone, changed or not
        {5, 4, Word::DefenseZone, true, true},
        {5, 4, Word::NeutralZone, true, false},  // elsewhere a power play's change goes on
    };
    for (const Case& c : cases) {
        Deciding s;
        Game& g = s.g();
        g.flow.PlaySituation = c.situation;
        g.ice.SkatersOnIce = {0, c.own, c.opp};
        // The lines the last play ended with, a short-handed unit's empty place included.
        ASSERT_TRUE(engine::CheckLineup(s.ctx));
        g.marks.PreviousOnIce = g.ice.OnIceSlots;
        g.flow.LineChangeMade = false;
        if (c.lineChange) {
            const int fresh = benchForward(g, 1);
            ASSERT_GT(fresh, 0);
            g.ice.OnIceSlots[1][1] = fresh;
        }
        g.control.PlayCallOption = 0;
        g.flow.PlayCall = Word::Safe;
        engine::OffenseCommandClicked(s.ctx);
        const bool box = g.flow.PlaySituation == Word::ContinueBox;
        EXPECT_EQ(box, c.box) << c.own << " on " << c.opp << " in " << c.situation << ", change "
                              << c.lineChange;
        EXPECT_EQ(g.participants.FaceoffCalls[1], Word::Safe);
        EXPECT_EQ(g.flow.LastPlayCall, Word::Safe);
        if (box) {
            EXPECT_EQ(g.control.ContinueBoxSituation, c.situation);
            EXPECT_EQ(g.control.ContinueBoxSide, 1);
        }
    }
}

// Four skaters leave the centre's place empty: a shooter drawn there is a defenceman instead.
TEST(StartOfPlayDecision, AShortHandedClearAtAnEmptyNetIsAShotByASkaterOnTheIce) {
    bool defenceman = false;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Deciding s;
        Game& g = s.g();
        s.dice.Seed(seed);
        g.flow.PlaySituation = Word::NeutralZone;
        g.ice.SkatersOnIce = {0, 4, 5};
        g.ice.ExtraAttacker[2] = 1;
        g.marks.PasserSlots = {7, 8};
        g.control.PlayCallOption = 1;
        engine::ShortHandCommandCalled(s.ctx);
        EXPECT_EQ(g.flow.PlayCall, Word::Shoot);
        EXPECT_EQ(g.ice.OnIceSlots[1][2], 0);
        EXPECT_GT(g.ice.OnIceSlots[1][g.ice.ChosenSlot], 0) << g.ice.ChosenSlot;
        defenceman = defenceman || g.ice.ChosenSlot == 4 || g.ice.ChosenSlot == 5;
        EXPECT_EQ(g.marks.PasserSlots, (std::array<int, 2>{0, 0}));
    }
    EXPECT_TRUE(defenceman);
}

// A unit left short by hand stops the call of a human side, which is told what is missing; a
// computer side's unit is mended and the call goes on.
TEST(StartOfPlayDecision, ACallWithAPlaceLeftEmptyIsRefusedForAHumanSide) {
    for (const char* control : {"H", "C"}) {
        SCOPED_TRACE(control);
        Deciding s;
        Game& g = s.g();
        g.Sides.SideControl[1] = control;
        g.flow.PlaySituation = Word::NeutralZone;
        g.ice.SkatersOnIce = {0, 5, 5};
        g.ice.OnIceSlots[1][4] = 0;
        g.control.PlayCallOption = 0;
        g.flow.PlayCall = Word::Safe;
        engine::OffenseCommandClicked(s.ctx);
        const bool human = control[0] == 'H';
        EXPECT_EQ(g.units.LineupValid, human ? 0 : 1);
        EXPECT_EQ(g.units.LineupFault,
                  human ? engine::LineupProblem::LeftDefenseman : engine::LineupProblem::None);
        EXPECT_EQ(g.participants.FaceoffCalls[1] == Word::Safe, !human) << "the call went on";
        EXPECT_EQ(g.ice.OnIceSlots[1][4] > 0, !human);
    }
}

// The side answering in the continue box presses "Continue": a unit it left short by hand stops
// the press, and the play kept aside goes on only once the lineup is whole.
TEST(StartOfPlayDecision, ContinueFromTheContinueBoxChecksTheAnsweringSidesLineupFirst) {
    for (const bool shortUnit : {true, false}) {
        SCOPED_TRACE(shortUnit ? "a defenceman's place left empty" : "a whole lineup");
        Deciding s;
        Game& g = s.g();
        g.Sides.SideControl[2] = "H";
        g.ice.SkatersOnIce = {0, 5, 5};
        g.control.ContinueBoxSituation = Word::NeutralZone;
        g.control.ContinueBoxCall = Word::Safe;
        g.control.ContinueBoxSide = 1;
        g.flow.PlaySituation = Word::ContinueBox;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        if (shortUnit) g.ice.OnIceSlots[2][4] = 0;
        const engine::CommandResult result =
            engine::IssueCommand(s.ctx, {engine::CommandId::Continue, 0}, {engine::CommandSource::Click, 0});
        EXPECT_EQ(result, engine::CommandResult::Done);
        EXPECT_EQ(g.units.LineupValid, shortUnit ? 0 : 1);
        if (shortUnit) {
            EXPECT_EQ(g.units.LineupFault, engine::LineupProblem::LeftDefenseman);
            EXPECT_EQ(g.units.LineupSide, 2);
            EXPECT_EQ(g.flow.PlaySituation, Word::ContinueBox) << "the kept play went on";
            EXPECT_EQ(g.flow.PuckSide, 2);
        } else {
            EXPECT_NE(g.flow.PlaySituation, Word::ContinueBox);
        }
    }
}

}  // namespace

namespace {

// A power-play side's call in its own zone waits in the continue box; the decision there
// resumes the kept call, not a new one.
TEST(StartOfPlay, PowerPlayCallInOwnZoneWaitsInTheContinueBox) {
    Opening s;
    Game& g = s.g();
    g.flow.PlaySituation = Word::DefenseZone;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.ice.SkatersOnIce = {0, 5, 4};
    g.control.PlayCallOption = 0;
    g.flow.PlayCall = Word::Safe;
    engine::OffenseCommandClicked(s.ctx);
    EXPECT_EQ(g.flow.PlaySituation, Word::ContinueBox);
    EXPECT_EQ(g.control.ContinueBoxSituation, Word::DefenseZone);
    EXPECT_EQ(g.control.ContinueBoxCall, Word::Safe);
    EXPECT_TRUE(g.control.FilmFrames.empty());
    engine::ComputerCoachStep(s.ctx);
    EXPECT_EQ(g.control.FilmFrames.size(), 1u);
    EXPECT_EQ(g.flow.LastPlayCall, Word::Safe);
}

// "1-Clear" short-handed against a pulled goalie is a shot at the empty net without passers.
TEST(StartOfPlay, ShortHandedClearAtAnEmptyNetBecomesAShot) {
    struct Recorder : engine::ResolutionService {
        Word call = Word::Empty;
        void ResolvePlay(engine::GameContext& ctx) override { call = ctx.game.flow.PlayCall; }
    };
    Opening s;
    Recorder recorder;
    s.services.resolution = &recorder;
    engine::GameContext ctx(*s.game, startOfPlayLeague().league, *startOfPlayLeague().era, s.dice, s.services,
                            s.view, s.wait);
    Game& g = s.g();
    g.flow.PlaySituation = Word::NeutralZone;
    g.flow.PuckSide = 1;
    g.ice.SkatersOnIce = {0, 4, 5};
    g.ice.ExtraAttacker[2] = 1;
    g.marks.PasserSlots = {7, 8};
    ASSERT_TRUE(engine::CheckLineup(ctx));
    g.marks.PreviousOnIce = g.ice.OnIceSlots;  // no change of lines: the call is played
    g.control.PlayCallOption = 1;
    engine::ShortHandCommandCalled(ctx);
    EXPECT_EQ(recorder.call, Word::Shoot);
    EXPECT_GE(g.ice.ChosenSlot, 1);
    EXPECT_LE(g.ice.ChosenSlot, 5);
}

// At a faceoff the short-handed panel is not shown against an empty net: a clear called there is
// the side's faceoff call as it stands, and no shooter is drawn for it.
TEST(StartOfPlay, AClearAtAFaceoffAgainstAnEmptyNetStaysTheFaceoffCall) {
    Opening s;
    Game& g = s.g();
    g.Sides.SideControl = {"", "H", "H"};
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.flow.PuckSide = 1;
    g.ice.SkatersOnIce = {0, 4, 5};
    g.ice.ExtraAttacker[2] = 1;
    g.flow.PlayCall = Word::Clear;
    g.control.PlayCallOption = 0;
    const auto drawn = s.ctx.dice.Draws();
    engine::OffenseCommandClicked(s.ctx);
    EXPECT_EQ(g.participants.FaceoffCalls[1], Word::Clear);
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter2);
    EXPECT_EQ(s.ctx.dice.Draws(), drawn);
}

// On a network client the power-play and short-handed choices only send their call; the unit
// lists the user opened go away with the choice there too. The lineup pop-up goes with a call
// made on the machine that plays it.
TEST(StartOfPlay, AChoicePutsTheListsAwayAndAClientsChoiceOnlySendsItsCall) {
    struct Lists : engine::NullGameView {
        int hidden = 0, popUps = 0;
        void HideUnitLists() override { ++hidden; }
        void HideLineupPopUp() override { ++popUps; }
    };
    {
        Opening s;
        Lists view;
        engine::GameContext ctx(*s.game, startOfPlayLeague().league, *startOfPlayLeague().era, s.dice,
                                s.services, view, s.wait);
        s.g().flow.PlayCall = Word::Safe;
        s.g().control.PlayCallOption = 0;
        engine::OffenseCommandClicked(ctx);
        EXPECT_EQ(view.popUps, 1);
    }
    for (const bool powerPlay : {true, false}) {
        SCOPED_TRACE(powerPlay);
        Opening s;
        Lists view;
        engine::GameContext ctx(*s.game, startOfPlayLeague().league, *startOfPlayLeague().era, s.dice,
                                s.services, view, s.wait);
        Game& g = s.g();
        g.start.NetClient = true;
        g.modes.FastMode = false;  // the game is shown
        g.flow.PlaySituation = Word::NeutralZone;
        g.flow.PuckSide = 1;
        if (powerPlay)
            g.ice.SkatersOnIce = {0, 5, 4};
        else
            g.ice.SkatersOnIce = {0, 4, 5};
        g.control.PlayCallOption = 2;
        if (powerPlay)
            engine::PowerPlayCommandCalled(ctx);
        else
            engine::ShortHandCommandCalled(ctx);
        EXPECT_EQ(g.control.NetPlayCallWord, Word::Safe);
        EXPECT_EQ(view.hidden, 1);
        EXPECT_EQ(view.popUps, 0);
        EXPECT_TRUE(g.control.FilmFrames.empty()) << "nothing is played on the client";
    }
}

}  // namespace
