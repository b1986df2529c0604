/*
 * Turns a typed command into a call of its play routine, after checking that the caller may act
 * now. IssueCommand runs the checks in order: CheckCommand for the game state and the turn, then
 * the timeout rules, then CallEnabled for the button. A refusal at these checks returns before
 * this code changes the game. Routines that need the chosen option read it from g.control, so it
 * is stored before they are called.
 */
#include "engine/control/Commands.h"

#include "engine/control/Decisions.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"

namespace engine {

using namespace play;

// The first reason that applies is the one reported, so a finished game answers GameOver even
// while it is paused. The turn belongs to the side with the puck.
CommandResult CheckCommand(const Game& g, const CommandCaller& caller) {
    if (g.flow.GameOver) return CommandResult::GameOver;
    if (g.control.Paused) return CommandResult::Paused;
    if (g.control.PresenterBusy) return CommandResult::Presenting;
    const int side = g.flow.PuckSide;
    if (!ValidSide(side)) return CommandResult::NotYourTurn;
    // The computer decides for its own sides; a caller acts only for the side whose turn it is.
    if (!IsHumanSide(g.Sides, side)) return CommandResult::NotYourTurn;
    // A caller with side 0 passes here and is held to the local side by the next test. With
    // NetLocalSide 2 and the puck at side 1, the local user is refused, while a caller with side 1
    // goes through.
    if (caller.side != 0 && caller.side != side) return CommandResult::NotYourTurn;
    // In a network game the local user plays only this machine's side.
    if (caller.side == 0 && g.start.NetLocalSide > 0 && g.start.NetLocalSide != side)
        return CommandResult::NotYourTurn;
    return CommandResult::Done;
}

CommandResult TimeoutRefusedAtAnyMoment(const GameContext& ctx) {
    const Game& g = ctx.game;
    if (g.flow.GameOver) return CommandResult::Done;
    // The league rule is tested before the moment, so a league without timeouts answers
    // RulesForbid during open play too.
    if (ctx.rules().TimeoutsAllowed == 0) return CommandResult::RulesForbid;
    if (!IsFaceoff(g.flow.PlaySituation)) return CommandResult::NotAvailable;
    return CommandResult::Done;
}

// Only five commands have a flag of their own; the others count as enabled here and depend on the
// other checks. RushSetup runs the same routine as OffensePass but is not held back by
// PassAllowed.
bool CallEnabled(const Game& g, CommandId id) {
    const ControlState& c = g.control;
    switch (id) {
        case CommandId::OffenseShoot:
            return c.ShootAllowed;
        case CommandId::OffensePass:
            return c.PassAllowed;
        case CommandId::OffenseClear:
            return c.ClearAllowed;
        case CommandId::Retreat:
            return c.RetreatAllowed;
        case CommandId::Pass:
            return c.ShooterPassAllowed;
        default:
            return true;
    }
}

CommandResult IssueCommand(GameContext& ctx, const Command& command, const CommandCaller& caller) {
    Game& g = ctx.game;
    const CommandResult allowed = CheckCommand(g, caller);
    if (allowed != CommandResult::Done) return allowed;
    if (command.id == CommandId::Timeout) {
        // Asked only after the turn check, so a caller out of turn gets that answer rather than
        // one about timeouts.
        const TimeoutAvailability a = TimeoutAvailable(ctx);
        if (a == TimeoutAvailability::RulesForbid) return CommandResult::RulesForbid;
        if (a == TimeoutAvailability::NotAvailable) return CommandResult::NotAvailable;
    }
    // A button the decision left off is refused, whichever way it is pressed.
    if (!CallEnabled(g, command.id)) return CommandResult::NotAvailable;
    DecisionScope scope(g);
    // Marks the call as coming from a command; the computer coach's step sets the same field to 0.
    g.control.PlayCallButton = 1;
    switch (command.id) {
        case CommandId::Continue:
            // The side that answered in the continue box plays the kept play with the lines it
            // set there: a unit it left short or doubled stops the press until it is mended.
            g.units.LineupValid = 1;
            // A lineup that fails the check leaves the kept play waiting, yet the function still
            // returns Done: Done means the press was accepted, not that a play ran.
            if (!CheckLineup(ctx)) break;
            ContinueRoutine(ctx);
            break;
        case CommandId::Cpu:
        case CommandId::ContinueOffenseZone:
            CPUcommandCalled(ctx);
            break;
        case CommandId::OffenseOption:
            // The option is stored as given, with no range check here.
            g.control.PlayCallOption = command.option;
            OffenseCommandClicked(ctx);
            break;
        case CommandId::PowerPlayOption:
            g.control.PlayCallOption = command.option;
            PowerPlayCommandCalled(ctx);
            break;
        case CommandId::ShortHandOption:
            g.control.PlayCallOption = command.option;
            ShortHandCommandCalled(ctx);
            break;
        case CommandId::Rush:
            RushCommandClicked(ctx);
            break;
        case CommandId::RushSetup:
        case CommandId::OffensePass:
            OffenseCalledPass(ctx);
            break;
        case CommandId::RushClear:
            RushClearCalled(ctx);
            break;
        case CommandId::Shoot:
            ShootCalled(ctx);
            break;
        case CommandId::Penetrate:
            PenetrateCalled(ctx);
            break;
        case CommandId::Pass:
            PassCommandCalled(ctx);
            break;
        case CommandId::PassSafe:
            PassSafeCommandCalled(ctx);
            break;
        case CommandId::OffenseShoot:
            OffensePlayCallShootCommandCalled(ctx);
            break;
        case CommandId::OffenseClear:
            OffensePlayCallClearCommandCalled(ctx);
            break;
        case CommandId::Retreat:
            OffenseCalledRetreat(ctx);
            break;
        case CommandId::PlayCallList:
            g.control.PlayCallListChoice = command.option;
            // Both faceoff marks are cleared before the choice runs, so a quick play left over
            // from an earlier draw does not carry into this call.
            g.marks.FaceoffDrawShot = false;
            g.participants.QuickPlayOffDraw = 0;
            // The one case that can refuse after the state has changed: the list choice and the
            // cleared marks stay as set.
            if (!PlayCallListChosen(ctx)) return CommandResult::NotAvailable;
            break;
        case CommandId::Shootout:
            ShootoutCommandClicked(ctx);
            break;
        case CommandId::PenaltyShot:
            PenaltyShotCommandClicked(ctx);
            break;
        case CommandId::EmptyNetShoot:
            EmptyNetShootCommandCalled(ctx);
            break;
        case CommandId::EmptyNetAdvance:
            EmptyNetAdvanceCommandCalled(ctx);
            break;
        case CommandId::EmptyNetClear:
            EmptyNetClearCommandCalled(ctx);
            break;
        case CommandId::Timeout:
            // A network client only records the timeout word and does not run the timeout itself.
            if (g.start.NetClient)
                g.control.NetPlayCallWord = Word::TimeoutCall;
            else
                TimeoutCalled(ctx);
            break;
    }
    return CommandResult::Done;
}

}  // namespace engine
