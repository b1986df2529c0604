#pragma once
// The game screen's side of the decision loop, as plain C++: one decision per step (the window
// calls Step from a timer, so the event loop runs between plays and no decision nests inside
// another), the user's commands through the engine's one input guard, and the mapping of the
// window's buttons and keys to the engine's commands.
#include <chrono>
#include <functional>
#include <optional>

#include "engine/control/Commands.h"
#include "engine/control/GameKeys.h"
#include "engine/game/GameContext.h"
#include "engine/game/WaitService.h"
#include "engine/lines/UnitState.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GoaliePull.h"
#include "gamescreen/panels/StrategySliders.h"

namespace gamescreen {

// What a shootout attempt with no shooter chosen says, on one machine or a network client.
inline constexpr const char* kNoShooterText = "You must select a shooter!";

// The window's own commands, reported on the Window panel.
enum ScreenCommandOption {
    kCpuOption = 1,       // "CPU": the computer decides for the human side
    kContinueOption = 2,  // "Continue": the continue box, a faceoff confirmation
    kTimeoutOption = 3,   // "Timeout"
};

// What one step of the loop came to.
enum class CoachStep {
    HumanTurn,        // a human side decides: the loop waits for a click or a key
    ComputerDecided,  // the computer decided for its side and the play ran
    GameOver,
    Stopped,  // the game stands at its zoom target
    Stalled,  // the game makes no progress
};

// The screen's waits: a pause never blocks the caller; it is kept and the window's timer waits
// it out before the next step. Nothing else waits on the screen's behalf.
class ScreenWaitService final : public engine::WaitService {
public:
    void Pause(std::chrono::milliseconds duration) override { pending_ += duration; }
    // A condition not yet met is kept: the screen's loop asks Holding() between its timer
    // ticks and goes on once it holds, so the event loop runs all the while.
    void WaitUntil(const std::function<bool()>& done) override { keep(done, false); }
    // The same for the user's answer (the shot prompt): it is waited for however long it takes.
    void WaitForUser(const std::function<bool()>& done) { keep(done, true); }
    // True while a kept condition is not met. A condition still unmet after kMaxHoldChecks
    // checks (a player that never reports its end) is given up, so nothing holds the game.
    static constexpr int kHoldCheckMs = 100;
    static constexpr int kMaxHoldChecks = 1200;
    bool Holding() {
        if (!until_) return false;
        if (!until_() && (unlimited_ || ++checks_ < kMaxHoldChecks)) return true;
        until_ = nullptr;
        unlimited_ = false;
        return false;
    }
    // The pause asked for since the last call, cleared.
    std::chrono::milliseconds TakePause() {
        const auto p = pending_;
        pending_ = {};
        return p;
    }

private:
    void keep(const std::function<bool()>& done, bool unlimited) {
        if (!done || done()) return;
        until_ = done;
        checks_ = 0;
        unlimited_ = unlimited;
    }

    std::chrono::milliseconds pending_{};
    std::function<bool()> until_;
    int checks_ = 0;
    bool unlimited_ = false;
};

class GameCoach {
public:
    explicit GameCoach(engine::GameContext& ctx) : ctx_(ctx) {}

    // One decision: who decides at the decision point the last play left, and, for a computer
    // side, the computer's decision carried out. Never runs a second decision.
    CoachStep Step();

    // A user's command (a click or a key) through the input guard.
    engine::CommandResult Issue(const engine::Command& command,
                                engine::CommandSource source = engine::CommandSource::Click);

    // "1-Continue" on the continue panel: the computer's shooter, waiting for the other side's
    // human, takes his shootout attempt or penalty shot. Not through the input guard, as the
    // decision is the computer's; NotYourTurn when no shooter waits.
    engine::CommandResult ContinueShootout();

    // The user's line control for the side to decide, through the same guard as a play call:
    // forward line 1..4 and defence pair 1..3 of the even-strength units sent on (0 keeps that
    // half); NotAvailable when the side is not at full strength or the unit lacks a player who
    // may go on, and then nothing changes.
    // `side` 0: the side deciding now; with manual entry the lines of either side may be changed.
    engine::CommandResult SendUnit(int forwardLine, int defencePair, int side = 0);
    // Hands the side's line changes to the computer, always and at faceoffs.
    engine::CommandResult SetAutoLines(bool always, bool atFaceoffs);

    // The coach tab's sliders for the side to decide, through the guard; the stored value
    // comes back in `stored`.
    engine::CommandResult SetStrategy(StrategySlider slider, int value, int& stored);
    // "Changes Apply To This Shift Only" of the human side to decide; no guard, as the box
    // has none, but never for a computer side.
    engine::CommandResult SetShiftOnly(bool shiftOnly);

    // The shootout shooter list's pick for the side to shoot: a slot the list offers becomes
    // the shooter of the attempt; NotAvailable for any other slot or outside a shootout.
    engine::CommandResult ChooseShootoutShooter(int slot);

    // The "Zoom" menu's item 0..12: the computer plays both sides on to that point. Refused
    // in a network game when the decision is the other machine's; Invalid for a point that has
    // passed. Started: the caller keeps the loop running. RosterKept: the window's roster-limit
    // offer was turned down and nothing zooms.
    enum class ZoomStart { Started, Invalid, NotYourTurn, RosterKept };
    ZoomStart Zoom(int index);
    // "Continue" at a zoom's stop point: the game goes on from the decision point; false when
    // no zoom stopped.
    bool ResumeAfterZoom();

    engine::GameContext& context() { return ctx_; }

private:
    engine::GameContext& ctx_;
    int idle_ = 0;
};

// The command of a click on option `option` of the window's panel `panel`; nothing for a
// button the panel does not have.
std::optional<engine::Command> CommandOfClick(PlayCallPanelKind panel, int option);

// The panel a human side answers at the current decision point: the engine's rush, shooter or
// offensive-zone panel in those situations, the model's picture otherwise; None when no human
// decides here.
PlayCallPanelKind HumanPanelOf(const engine::Game& g, PlayCallPanelKind modelPanel);

// What is wrong with `side`'s lineup now (None when nothing), judged on a copy of the game with
// `before` applied to it: the check sets the strength and empties the places the strength leaves
// vacant, which the game itself must not see before its call runs.
engine::LineupProblem LineupProblemOf(const engine::GameContext& ctx, int side,
                                      const std::function<void(engine::GameContext&)>& before = {});

// Whether `command` checks the deciding side's lineup before it calls the play: the options of
// the balanced, power-play and short-handed panels and the empty-net calls.
bool CommandChecksLineup(const engine::Command& command);

// The offensive zone's shoot button: "7-Shoot", with the shot-on-goal chance of the decision's
// shooter when one was worked out ("7-Shoot 35%"), and its tool tip (" name SOG: 35% ", empty
// without a chance), in record text.
std::string OffenseShootCaption(const engine::Game& g);
std::string OffenseShootToolTip(const engine::Game& g);

// Whether a rush's "2-Setup" may be called: not by a side with fewer skaters on the ice.
bool RushSetupAllowed(const engine::Game& g);

// Whether "Goalie" takes a click at the decision point shown: always at a human decision; at the
// computer's only at a faceoff, in the offensive zone, with the period's clock still full, before
// the first play or in a game just resumed. `periodMinutes` is the regulation period's length.
bool GoalieCommandOpen(const engine::Game& g, bool humanDecision, int periodMinutes);

// What the keys read of the screen at the current decision point.
engine::KeyContext KeyContextOf(const engine::Game& g);

// Forward lines and defence pairs the window offers for `side`: "Line 1: Left-Centre-Right",
// "Pair 2: Left-Right"; entries [1..4] and [1..3].
std::array<std::string, 5> ForwardLineCaptions(const engine::Game& g, int side);
std::array<std::string, 4> DefencePairCaptions(const engine::Game& g, int side);

// The button of a computer game the user watches, at a decision point: None when no such game
// is watched (a human side, a zoom, nobody watching, the game over); Start until "Start" has been
// pressed at the opening of the game; Pause afterwards.
enum class WatchedGameButton { None, Start, Pause };
WatchedGameButton WatchedGameButtonAt(const engine::GameContext& ctx);

// The final score line the window shows once the game is over: "Final: Riverton 3, Lakeside 2".
std::string FinalScoreText(const engine::Game& g, const core::League& league);

}  // namespace gamescreen
