#pragma once
// The decisions of a game: the computer coach's step, the faceoff sequence, and the public
// routines behind every play-call command. Each routine carries out one decision and returns;
// none opens the next decision itself, so the loop that calls them (the headless game, the game
// screen) runs a game of any length in constant stack.
#include "engine/game/GameContext.h"

namespace engine {

// The computer's decision for the side to act (PuckSide), carried out through the same
// routines a human's commands use.
void ComputerCoachStep(GameContext& ctx);

// Moves the game on after a side's decision at a faceoff (both sides confirm their lines, then
// the faceoff and the first play step run), or resumes the play kept aside by the continue box.
void ContinueRoutine(GameContext& ctx);

// The start-of-play decision: the call from the pressed option (or the coach's PlayCall), the
// faceoff hand-over, the continue box or the play.
void OffenseCommandClicked(GameContext& ctx);

// The calls that store PlayCall and run one play.
void ShootCalled(GameContext& ctx);
void PenetrateCalled(GameContext& ctx);
void PassCommandCalled(GameContext& ctx);
void PassSafeCommandCalled(GameContext& ctx);
void RushCommandClicked(GameContext& ctx);
void OffenseCalledPass(GameContext& ctx);
void RushClearCalled(GameContext& ctx);
void OffensePlayCallClearCommandCalled(GameContext& ctx);
void OffensePlayCallShootCommandCalled(GameContext& ctx);
void OffenseCalledRetreat(GameContext& ctx);
void PowerPlayCommandCalled(GameContext& ctx);
void ShortHandCommandCalled(GameContext& ctx);

// The offensive-zone pick of a teammate (PlayCallListChoice): checked, then carried out. False
// for a pick refused (a place not on the ice at this strength, an attacker behind the net or
// screening): the decision stays as it was, nothing drawn.
bool PlayCallListChosen(GameContext& ctx);
void PlayCallListDoubleClickCalled(GameContext& ctx);

// The computer decides for the human side to act.
void CPUcommandCalled(GameContext& ctx);
// The three calls against an empty net.
void EmptyNetShootCommandCalled(GameContext& ctx);
void EmptyNetAdvanceCommandCalled(GameContext& ctx);
void EmptyNetClearCommandCalled(GameContext& ctx);
// Whether "ADVANCE" may be called in the current situation by the side to act.
bool AdvanceAllowed(const Game& g);

// One shootout attempt and one penalty shot, resolved outside the play driver.
void ShootoutCommandClicked(GameContext& ctx);
void PenaltyShotCommandClicked(GameContext& ctx);
// "1-Continue" on the continue panel: the computer's waiting shooter takes his attempt or his
// penalty shot; in any other situation the panel only goes.
void PenaltyShootoutContinueClicked(GameContext& ctx);
// A human side's timeout at a faceoff, and whether the side to act may call one now.
enum class TimeoutAvailability { Available, RulesForbid, NotAvailable };
TimeoutAvailability TimeoutAvailable(const GameContext& ctx);
void TimeoutCalled(GameContext& ctx);

// Narrates the attempt or the penalty shot whose result is already drawn.
void DesShootOut(GameContext& ctx);
// The goal chance per 1000 of a penalty shot or a shootout attempt before the round rules.
double PenaltyShotChance(int shooterRating, int goalieRating);

// The lineup check before a call (its result in game.units, LineupValid 1 when the side to act
// may play); the side to act becomes the current side.
bool CheckLineup(GameContext& ctx);

// Marks one decision running for the depth count of the loop's test.
class DecisionScope {
public:
    explicit DecisionScope(Game& g);
    ~DecisionScope();
    DecisionScope(const DecisionScope&) = delete;
    DecisionScope& operator=(const DecisionScope&) = delete;

private:
    Game& g_;
};

}  // namespace engine
