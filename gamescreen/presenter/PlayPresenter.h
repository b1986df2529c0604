#pragma once
// The game window's presenter: the engine hands it each finished play; it keeps the engine's
// bookkeeping (film, trace, report) and queues what the window is to show, which the window then
// takes one step at a time from its timer. Nothing here waits: each step says how long the
// window lets it stand before asking for the next.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/game/PresenterService.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/presenter/PlayTrace.h"

namespace gamescreen {

enum class PresentStepKind {
    ClearPanel,     // a fresh panel: the previous plays' rows go
    Line,           // one line written (after the panel scrolled, if it must)
    PlayEnd,        // the result word under the text, the cover at the game's end, the log's separator
    Summary,        // one of the narrator's summary texts (`summary`) is spoken
    LampOut,        // the goal lamp goes out; the play is over
    Spotlight,      // the play's player cards pop up over the rink
    SpotlightsOut,  // their close delay has passed: they go
};

struct PresentStep {
    PresentStepKind kind = PresentStepKind::Line;
    const PresentedLine* line = nullptr;      // for Line
    const PlayPresentation* play = nullptr;   // the play the step belongs to
    int pauseMs = 0;                          // how long the step stands before the next
    SummaryKind summary = SummaryKind::Goal;  // for Summary
    bool startsPlay = false;  // the first step of its play: the panel's header and banner are set first
    bool endsPlay = false;    // the last of its play: the scoreboard shows what the play did
};

class PlayPresenter : public engine::PresenterService {
public:
    // The last row the window's panel shows.
    explicit PlayPresenter(int panelRows = 24) : panelRows_(panelRows) {}

    void ShowPlayResult(engine::GameContext& ctx) override;

    // The shot log the game's shots are logged in: each presented play takes the play's entries
    // along, completed from the finished play, and the log starts afresh for the next one.
    void AttachShotLog(ShotLog* log, core::Dice* dice) {
        shotLog_ = log;
        shotDice_ = dice;
    }

    // The attached log with the finished play's completions in (drawn once per play), for the
    // network host to send before the play is shown; null when none is attached.
    const ShotLog* CompletedShotLog(const engine::Game& g);

    // True while a play waits to be shown or is being shown.
    bool Presenting() const { return current_.has_value() || !queue_.empty(); }
    // A play waits to be shown or is still being shown: the scoreboard keeps the figures it had
    // before that play, so no goal, shot or second is seen before its line. The hold ends with
    // the last thing the play shows.
    bool HoldsScoreboard() const { return !queue_.empty() || (current_.has_value() && stage_ >= 0); }
    // The next step to show; nothing when every queued play has been shown. The step's pointers
    // stay valid until the next call.
    std::optional<PresentStep> NextStep();
    // The row the next play starts at.
    int NextRow() const { return nextRow_; }

    // The play trace: when the switch is on, the play's trace text is put to `traceBox` before
    // the play is recorded; its false ("No") stops tracing. The play goes on either way.
    PlayTraceSwitch trace;
    std::function<bool(const std::string&)> traceBox;
    // Called once the play's lines are tidied and before they are filmed, traced or laid out: a
    // play entered by hand may put its own short log in place of the narration. Unset: nothing.
    std::function<void(engine::GameContext&)> beforePresent;
    // The last row the window's panel shows, read afresh for each play (the window may have
    // been resized or the font changed); unset: the row given at construction.
    std::function<int()> panelRows;

protected:
    void ReplacePlayLines(engine::GameContext& ctx) override;

private:
    std::optional<PresentStep> nextStep();

    int panelRows_;
    int nextRow_ = 0;
    std::deque<PlayPresentation> queue_;
    std::optional<PlayPresentation> current_;
    ShotLog* shotLog_ = nullptr;
    core::Dice* shotDice_ = nullptr;
    int stage_ = 0;  // within current_: 0 start, 1..lines, then end, summary, lamp, cards
};

}  // namespace gamescreen
