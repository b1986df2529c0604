// The coached game's answers to the forward lines grid, its header and the unit list over the
// rink: what the grid's rules decide, shown to the user and applied to the game.
#include <QFrame>

#include "engine/control/Commands.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

LinesClickInputs CoachedGame::linesInputs() const {
    LinesClickInputs in;
    in.guardOpen = !stepping_ && !over_ && !timer_.isActive() &&
                   engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done;
    const ManualEntryPanel* panel = window_.manualEntryPanel;
    in.manualSide = panel != nullptr && panel->state.visible ? panel->state.ManualEntrySide : 0;
    return in;
}

void CoachedGame::answerLinesClick(const LinesClick& click) {
    using Outcome = LinesClick::Outcome;
    switch (click.outcome) {
        case Outcome::Nothing:
            return;
        case Outcome::Beep:
            platform::qt::dialogs().beep();
            return;
        case Outcome::Message:
            platform::qt::dialogs().message(&window_, platform::qt::fromRecordText(click.message),
                                            platform::qt::fromRecordText(click.title));
            return;
        case Outcome::QuickSub:
            if (!quickSub) return;
            holdWhile([&] { quickSub(click.side, click.position); });
            AfterForwardQuickSub(ctx_, click.side);
            break;
        case Outcome::ToggleList:
            if (!window_.ExtraForwardLineFrame->isHidden()) {
                window_.HideExtraForwardLines();
                return;
            }
            unitListSide_ = click.side;
            {
                const ForwardUnitList list =
                    ExtraForwardLineLines(ctx_.game, ctx_.league, window_.sources().words, click.side);
                window_.ShowExtraForwardLines(list.lines, list.fore, list.back);
            }
            return;
        case Outcome::Changed:
            break;
    }
    // The pending entry starts again, its puck column showing who is on now.
    ManualEntryPanel* panel = window_.manualEntryPanel;
    if (ctx_.game.modes.ManualEntry && panel != nullptr && panel->state.visible) panel->rebuild();
    refresh(true);
}

LinesClick CoachedGame::forwardsGridClick(int row, int column) {
    const LinesClick c = ForwardsGridClick(ctx_, linesInputs(), row, column);
    answerLinesClick(c);
    return c;
}

LinesClick CoachedGame::forwardsGridHeaderClick(int column) {
    const LinesClick c = ForwardsGridHeaderClick(ctx_, linesInputs(), column);
    answerLinesClick(c);
    return c;
}

bool CoachedGame::extraForwardLineChosen(int item) {
    if (stepping_ || over_) return false;
    if (!ExtraForwardLineChosen(ctx_, unitListSide_, item)) {
        platform::qt::dialogs().beep();
        return false;
    }
    window_.HideExtraForwardLines();
    refresh(true);
    return true;
}

}  // namespace gamescreen::ui
