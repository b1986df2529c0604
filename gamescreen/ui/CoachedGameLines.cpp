// The coached game's answers to the line-change frame: what the frame's rules decide, shown to
// the user and applied to the game, with the loop held while the quick substitution is open.
#include "engine/control/Commands.h"
#include "engine/lines/LineupCheck.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/LineupFault.h"
#include "gamescreen/ui/ManualEntryPanel.h"

namespace gamescreen::ui {

bool CoachedGame::lineupRefused(const engine::Command& command, engine::CommandSource source) {
    const engine::Game& g = ctx_.game;
    const bool cpuPressed = command.id == engine::CommandId::Cpu && source == engine::CommandSource::Click;
    if ((!CommandChecksLineup(command) && !cpuPressed) ||
        engine::CheckCommand(g, engine::CommandCaller{}) != engine::CommandResult::Done)
        return false;
    // A stretch the computer plays on repairs the lineup itself.
    if (g.modes.ZoomTarget != engine::Word::None) return false;
    const int side = g.flow.PuckSide;
    const engine::LineupProblem problem = LineupProblemOf(ctx_, side);
    if (problem == engine::LineupProblem::None) return false;
    // A team option's key goes straight to the start-of-play decision, which puts the unit lists
    // away before it checks the lineup; a click stops at its own check first.
    if (command.id == engine::CommandId::OffenseOption && source == engine::CommandSource::Key &&
        g.modes.FastMode != 1)
        window_.HideUnitLists();
    tellLineupFault(side, problem);
    return true;
}

void CoachedGame::tellLineupFault(int side, engine::LineupProblem problem) {
    TellLineupFault(&window_, ctx_, side, problem);
}

LinesClickInputs CoachedGame::linesInputs() const {
    LinesClickInputs in;
    in.guardOpen = !stepping_ && !over_ && !timer_.isActive() &&
                   engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done;
    const ManualEntryPanel* panel = window_.manualEntryPanel;
    in.manualSide = panel != nullptr && panel->state.visible ? panel->state.ManualEntrySide : 0;
    return in;
}

void CoachedGame::attachLinesFrame() {
    linesClicks_ = std::make_unique<LinesFrameClicks>(window_, ctx_);
    linesClicks_->inputs = [this] { return linesInputs(); };
    linesClicks_->quickSub = [this](int side, int position) {
        if (quickSub) holdWhile([&] { quickSub(side, position); });
    };
    linesClicks_->changed = [this](bool byGrid) {
        window_.LinesRedrawnByChange();
        // The pending entry starts again, its puck column showing who is on now.
        ManualEntryPanel* panel = window_.manualEntryPanel;
        if (byGrid && ctx_.game.modes.ManualEntry && panel != nullptr && panel->state.visible)
            panel->rebuild();
        refresh(true);
    };
}

LinesClick CoachedGame::forwardsGridClick(int row, int column) {
    return linesClicks_->forwardsGridClick(row, column);
}

LinesClick CoachedGame::forwardsGridHeaderClick(int column) {
    return linesClicks_->forwardsGridHeaderClick(column);
}

bool CoachedGame::extraForwardLineChosen(int item) { return linesClicks_->extraForwardLineChosen(item); }

LinesClick CoachedGame::defensemenGridClick(int row, int column) {
    return linesClicks_->defensemenGridClick(row, column);
}

LinesClick CoachedGame::defensemenGridHeaderClick(int column) {
    return linesClicks_->defensemenGridHeaderClick(column);
}

bool CoachedGame::extraDefensePairChosen(int item) { return linesClicks_->extraDefensePairChosen(item); }

LinesClick CoachedGame::cancelLineChanges() { return linesClicks_->cancelLineChanges(); }

LinesClick CoachedGame::rollLines() { return linesClicks_->rollLines(); }

}  // namespace gamescreen::ui
