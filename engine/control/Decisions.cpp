// The public routines behind the play-call commands: each stores its call and runs one play,
// hands the choice to the start-of-play decision, or, on a network client, keeps the call for
// the host. None of them tests the input guard: the command table (Commands.h) does that once
// for clicks, keys and network calls alike.
#include "engine/control/Decisions.h"

#include <algorithm>

#include "engine/control/PlayCallPanel.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineupCheck.h"
#include "platform/Text.h"

namespace engine {

using namespace play;

namespace {

// The attacker who takes the puck to an empty net instead of clearing it: a drawn skater, a
// defenceman when the drawn position is empty, and no passers.
void emptyNetShot(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    g.ice.ChosenSlot = ctx.dice.RollDie(5);
    if (g.ice.OnIceSlots[P][g.ice.ChosenSlot] == 0) g.ice.ChosenSlot = 3 + ctx.dice.RollDie(2);
    g.marks.PasserSlots = {0, 0};
    g.flow.PlayCall = Word::Shoot;
}

// A call that runs one play, or goes to the host from a network client.
void callAndRun(GameContext& ctx, Word call) {
    Game& g = ctx.game;
    g.flow.PlayCall = call;
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = call;
        return;
    }
    RunPlay(ctx);
}

void clearFaceoffSetPlay(Game& g) {
    g.marks.FaceoffDrawShot = false;
    g.participants.QuickPlayOffDraw = 0;
}

}  // namespace

bool CheckLineup(GameContext& ctx) {
    Game& g = ctx.game;
    // A computer side is repaired by the check; a human side left short or with a player twice
    // is refused, and the screen tells him what is wrong.
    const bool valid = ValidateLineup(ctx);
    g.flow.CurrentSide = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    return valid;
}

DecisionScope::DecisionScope(Game& g) : g_(g) {
    ++g_.control.DecisionsRun;
    ++g_.control.DecisionDepth;
    g_.control.MaxDecisionDepth = std::max(g_.control.MaxDecisionDepth, g_.control.DecisionDepth);
}
DecisionScope::~DecisionScope() { --g_.control.DecisionDepth; }

void ShootCalled(GameContext& ctx) {
    clearFaceoffSetPlay(ctx.game);
    callAndRun(ctx, Word::Shoot);
}
void PenetrateCalled(GameContext& ctx) {
    clearFaceoffSetPlay(ctx.game);
    callAndRun(ctx, Word::Penetrate);
}
void PassCommandCalled(GameContext& ctx) { callAndRun(ctx, Word::Pass); }
void PassSafeCommandCalled(GameContext& ctx) { callAndRun(ctx, Word::Clear); }
void RushCommandClicked(GameContext& ctx) { callAndRun(ctx, Word::Rush); }
void OffenseCalledPass(GameContext& ctx) { callAndRun(ctx, Word::Pass); }
void RushClearCalled(GameContext& ctx) { callAndRun(ctx, Word::Clear); }
void OffensePlayCallClearCommandCalled(GameContext& ctx) { callAndRun(ctx, Word::Clear); }
void OffenseCalledRetreat(GameContext& ctx) { callAndRun(ctx, Word::Retreat); }
void OffensePlayCallShootCommandCalled(GameContext& ctx) {
    Game& g = ctx.game;
    clearFaceoffSetPlay(g);
    // A shot waits while the game is paused.
    if (g.control.Paused) {
        g.flow.PlayCall = Word::Shoot;
        return;
    }
    callAndRun(ctx, Word::Shoot);
}

void PowerPlayCommandCalled(GameContext& ctx) {
    Game& g = ctx.game;
    if (!CheckLineup(ctx)) return;
    // The unit lists go with the choice, also on a network client that only sends it.
    if (g.modes.FastMode != 1) ctx.view.HideUnitLists();
    const Word call = OptionCall(g, PlayCallPanel::PowerPlay, g.control.PlayCallOption);
    if (call != Word::Empty) g.flow.PlayCall = call;
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = g.flow.PlayCall;
        return;
    }
    // The call is made: the start-of-play decision must not read the option again.
    g.control.PlayCallOption = 0;
    OffenseCommandClicked(ctx);
}

void ShortHandCommandCalled(GameContext& ctx) {
    Game& g = ctx.game;
    if (!CheckLineup(ctx)) return;
    if (g.modes.FastMode != 1) ctx.view.HideUnitLists();
    const int o = g.control.PlayCallOption;
    if (o == 1) {
        g.flow.PlayCall = Word::Clear;
        g.flow.DefendingSide = OtherSide(g.flow.PuckSide);
        if (g.ice.ExtraAttacker[g.flow.DefendingSide] == 1) emptyNetShot(ctx);
    } else if (o == 2) {
        g.flow.PlayCall = Word::Safe;
    } else if (o == 3) {
        g.flow.PlayCall = Word::Aggressive;
    }
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = g.flow.PlayCall;
        return;
    }
    // The start-of-play decision reads the option again from the short-handed panel.
    OffenseCommandClicked(ctx);
}

void OffenseCommandClicked(GameContext& ctx) {
    Game& g = ctx.game;
    const int o = g.control.PlayCallOption;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    g.flow.CurrentSide = P;
    // A team call puts away the unit lists the user opened over the rink.
    if (g.modes.FastMode != 1) ctx.view.HideUnitLists();
    if (!CheckLineup(ctx)) return;

    // The panel the option was pressed on: a power-play option has already made its call. The
    // option is read on the picture that was shown; against an empty net (its own picture) by
    // the skaters on the ice.
    const PlayCallPanel panel = CurrentPlayCallPanel(g);
    const bool shortHanded = g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D];
    const bool powerPlay = panel == PlayCallPanel::PowerPlay;
    const bool shortHandedPicture =
        panel == PlayCallPanel::ShortHand || (panel == PlayCallPanel::EmptyNet && shortHanded);
    if (o > 0 && !powerPlay) {
        const Word call =
            OptionCall(g, shortHandedPicture ? PlayCallPanel::ShortHand : PlayCallPanel::Balanced, o);
        if (call != Word::Empty) g.flow.PlayCall = call;
    }
    // At a faceoff against an empty net the short-handed panel is not shown: a clear stays a clear.
    if (g.flow.PlayCall == Word::Clear && shortHanded && !IsFaceoff(g.flow.PlaySituation)) {
        g.flow.DefendingSide = D;
        if (g.ice.ExtraAttacker[D] == 1) emptyNetShot(ctx);
    }
    g.flow.LastPlayCall = g.flow.PlayCall;
    // The lines as they stand at the call: a change made where nothing noted it (the roster
    // window over the game) counts as one made on the panel.
    CheckLineChangeMade(ctx);
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = g.flow.PlayCall;
        return;
    }
    ctx.view.HideLineupPopUp();
    // The side's call is the one the next faceoff is taken with (and a won draw played on).
    g.participants.FaceoffCalls[P] = g.flow.PlayCall;

    if (IsFaceoff(g.flow.PlaySituation)) {
        g.flow.LineChangeMade = false;
        ContinueRoutine(ctx);
        return;
    }
    g.control.LastFaceoffSituation = Word::Empty;
    const bool changedAtEvenOrShort = g.flow.LineChangeMade && g.ice.SkatersOnIce[D] >= g.ice.SkatersOnIce[P];
    const bool powerPlayInOwnZone =
        g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P] && g.flow.PlaySituation == Word::DefenseZone;
    if (changedAtEvenOrShort || powerPlayInOwnZone) {
        // The other side may answer before the play goes on.
        g.control.ContinueBoxSituation = g.flow.PlaySituation;
        g.control.ContinueBoxCall = g.flow.PlayCall;
        g.control.ContinueBoxSide = P;
        g.flow.PuckSide = P;
        g.flow.PlaySituation = Word::ContinueBox;
        return;
    }
    RunPlay(ctx);
}

bool PlayCallListChosen(GameContext& ctx) {
    Game& g = ctx.game;
    const int n = g.control.PlayCallListChoice;
    if (n < 1 || n > kOnIcePositions) return false;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int own = g.ice.SkatersOnIce[P];
    const int opp = g.ice.SkatersOnIce[OtherSide(P)];
    // Positions not on the ice at this strength.
    if (own == 3 && opp != 3 && (n == 1 || n == 3)) return false;
    if (own == 3 && opp == 3 && (n == 2 || n == 5)) return false;
    if (own == 4 && n == 2) return false;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(n)];
    if (spot == 1 || spot == 2) return false;  // behind the net or screening: no shot from there
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = Word::PlayTo;
        return true;
    }
    PlayCallListDoubleClickCalled(ctx);
    return true;
}

void PlayCallListDoubleClickCalled(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int n = g.control.PlayCallListChoice;
    const int c = g.ice.ChosenSlot;
    const int previousActing = g.ice.ActingSlot;
    g.ice.PreviousChosenSlot = c;
    const bool validPick = n >= 1 && n <= kOnIcePositions;
    g.flow.PlayCall = Word::PlayTo;
    int t = 0;
    if (validPick && n == c) t = n;
    if (t == 0 && validPick && g.ice.SpotCodes[static_cast<std::size_t>(n)] > 2) {
        ctx.participants.SettleChanceStars(ctx);
        const int r = ctx.dice.RollDie(100);
        const int stars = g.participants.ChanceStars[static_cast<std::size_t>(n)];
        const int limit = stars == 1 ? 30 : stars == 2 ? 60 : stars == 3 ? 90 : 1;
        if (r <= limit) {
            t = n;
            g.flow.PlayCall = Word::PlayShoot;
        }
    }
    if (t != 0 && g.ice.OnIceSlots[P][t] == 0) t = 0;
    if (t == 0) {
        g.flow.PlayCall = Word::PlayTo;
    } else {
        if (n == c) g.flow.PlayCall = Word::PlayShoot;
        g.ice.ChosenSlot = t;
        g.ice.ActingSlot = g.ice.OnIceSlots[P][t];
        g.ice.ActingPlayerName = platform::TrimSpacesView(Player(g, P, g.ice.ActingSlot).LastName);
        if (g.ice.ActingSlot != previousActing) {
            g.marks.PasserSlots[1] = g.marks.PasserSlots[0];
            g.marks.PasserSlots[0] = previousActing;
        }
    }
    if (g.marks.PasserSlots[1] == g.ice.ActingSlot) {
        g.marks.PasserSlots[1] = 0;
        g.marks.SecondPasserName.clear();
    }
    if (g.marks.PasserSlots[0] == g.ice.ActingSlot) {
        g.marks.PasserSlots[0] = 0;
        g.marks.FirstPasserName.clear();
    }
    if (g.marks.PasserSlots[1] == g.marks.PasserSlots[0]) {
        g.marks.PasserSlots[1] = 0;
        g.marks.SecondPasserName.clear();
    }
    RunPlay(ctx);
}

bool AdvanceAllowed(const Game& g) {
    const Word s = g.flow.PlaySituation;
    const int P = g.flow.PuckSide;
    if (s == Word::FaceoffCenter1 || s == Word::FaceoffCenter2) return false;
    if ((s == Word::FaceoffDefense11 || s == Word::FaceoffDefense12) && P != 1) return false;
    if ((s == Word::FaceoffDefense21 || s == Word::FaceoffDefense22) && P != 2) return false;
    return true;
}

void CPUcommandCalled(GameContext& ctx) {
    Game& g = ctx.game;
    g.participants.AutoDecision[0] = 1;
    ComputerCoachStep(ctx);
    g.participants.AutoDecision[0] = 0;
    g.flow.LastPlayCall = g.flow.PlayCall;
    if (IsFaceoff(g.flow.PlaySituation) && ValidSide(g.flow.PuckSide))
        g.participants.FaceoffCalls[g.flow.PuckSide] = g.flow.PlayCall;
    // The replay list goes with the decision, also when no play ran (a faceoff handed over).
    if (g.modes.FastMode == 0) ctx.view.HideReplayFrame();
}

namespace {

void emptyNetCall(GameContext& ctx, Word call) {
    Game& g = ctx.game;
    if (!CheckLineup(ctx)) return;
    if (call == Word::Advance && !AdvanceAllowed(g)) {
        ++g.control.BeepCount;
        return;
    }
    g.flow.PlayCall = call;
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = call;
        return;
    }
    g.narration.PuckHolderName = g.ice.ActingPlayerName;
    if (IsFaceoff(g.flow.PlaySituation))
        ContinueRoutine(ctx);
    else
        RunPlay(ctx);
}

}  // namespace

void EmptyNetShootCommandCalled(GameContext& ctx) { emptyNetCall(ctx, Word::Shoot); }
void EmptyNetAdvanceCommandCalled(GameContext& ctx) { emptyNetCall(ctx, Word::Advance); }
void EmptyNetClearCommandCalled(GameContext& ctx) { emptyNetCall(ctx, Word::Clear); }

}  // namespace engine
