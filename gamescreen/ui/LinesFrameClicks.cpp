/*
 * Passes each click to a rule function that decides on the game and returns a LinesClick, then
 * acts on that outcome. Grid, header and roll-lines clicks go through answer; the goalie command
 * and rink markers go through answerRinkSub, which completes a substitution before handing over to
 * answer. Picks from the two unit lists go through listChosen, which relies on the side answer
 * stored when it opened the list. Changes to the lineup are reported through the changed callback.
 */
#include "gamescreen/ui/LinesFrameClicks.h"

#include <QLabel>

#include "engine/game/OnIce.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/RinkSubstitution.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

LinesFrameClicks::LinesFrameClicks(GameWindow& window, engine::GameContext& ctx)
    : window_(window), ctx_(ctx) {
    // With this object as the connections' context, Qt drops them when it is destroyed.
    // goalieCommandClick and markerClick are not connected here, so they run only when called
    // directly.
    connect(&window_, &GameWindow::forwardsGridClicked, this,
            [this](int row, int column) { forwardsGridClick(row, column); });
    connect(&window_, &GameWindow::forwardsGridHeaderClicked, this,
            [this](int column) { forwardsGridHeaderClick(column); });
    connect(&window_, &GameWindow::extraForwardLineChosen, this,
            [this](int item) { extraForwardLineChosen(item); });
    connect(&window_, &GameWindow::defensemenGridClicked, this,
            [this](int row, int column) { defensemenGridClick(row, column); });
    connect(&window_, &GameWindow::defensemenGridHeaderClicked, this,
            [this](int column) { defensemenGridHeaderClick(column); });
    connect(&window_, &GameWindow::extraDefensePairChosen, this,
            [this](int item) { extraDefensePairChosen(item); });
    connect(&window_, &GameWindow::cancelLineChangesClicked, this, [this] { cancelLineChanges(); });
    connect(&window_, &GameWindow::rollLinesClicked, this, [this] { rollLines(); });
}

// Asked afresh for each click, because the guard can close between two of them. Without a callback
// the closed guard also makes listChosen refuse.
LinesClickInputs LinesFrameClicks::currentInputs() const {
    if (inputs) return inputs();
    LinesClickInputs refused;
    refused.guardOpen = false;
    return refused;
}

// Cases that return leave the lineup as it was; those that break fall through to the changed(true)
// at the end.
void LinesFrameClicks::answer(const LinesClick& click) {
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
            // A refusal is silent: with ownSide 1, a click for side 2 opens nothing and reports no
            // change.
            if (!mayOpenQuickSub(click.side)) return;
            quickSub(click.side, click.position);
            // Runs once the modal substitution has returned. quickSub gives no result, so this
            // step and the redraw follow even if the user changed nothing there.
            AfterLinesQuickSub(ctx_, click.side);
            break;
        case Outcome::ToggleList:
            // An open list is closed whichever side was clicked: with side 1's list showing, a
            // click for side 2 hides it, and a further click opens side 2's.
            if (!window_.ExtraForwardLineFrame->isHidden()) {
                window_.HideExtraForwardLines();
                return;
            }
            // Kept for listChosen, since a chosen item brings only its number and not its side.
            unitListSide_ = click.side;
            {
                const ExtraUnitList list =
                    ExtraForwardLineLines(ctx_.game, ctx_.league, window_.sources().words, click.side);
                window_.ShowExtraForwardLines(list.lines, list.fore, list.back);
            }
            return;
        case Outcome::TogglePairList:
            if (!window_.ExtraDefensePairFrame->isHidden()) {
                window_.HideExtraDefensePairs();
                return;
            }
            unitListSide_ = click.side;
            {
                const ExtraUnitList list = ExtraDefensePairLines(ctx_.game, ctx_.league, click.side);
                window_.ShowExtraDefensePairs(list.lines, list.fore, list.back);
            }
            return;
        case Outcome::Changed:
            break;
    }
    if (changed) changed(true);
}

LinesClick LinesFrameClicks::forwardsGridClick(int row, int column) {
    const LinesClick c = ForwardsGridClick(ctx_, currentInputs(), row, column);
    answer(c);
    return c;
}

LinesClick LinesFrameClicks::forwardsGridHeaderClick(int column) {
    const LinesClick c = ForwardsGridHeaderClick(ctx_, currentInputs(), column);
    answer(c);
    return c;
}

LinesClick LinesFrameClicks::defensemenGridClick(int row, int column) {
    const LinesClick c = DefensemenGridClick(ctx_, currentInputs(), row, column);
    answer(c);
    return c;
}

LinesClick LinesFrameClicks::defensemenGridHeaderClick(int column) {
    const LinesClick c = DefensemenGridHeaderClick(ctx_, currentInputs(), column);
    answer(c);
    return c;
}

LinesClick LinesFrameClicks::cancelLineChanges() {
    const LinesClick c = CancelLineChanges(ctx_, currentInputs());
    // Handled here because answer would report changed(true), which makes a pending manual entry
    // start again; a cancel reports false.
    if (c.outcome == LinesClick::Outcome::Changed) {
        if (changed) changed(false);
    } else {
        answer(c);
    }
    return c;
}

LinesClick LinesFrameClicks::rollLines() {
    const LinesClick c = RollLines(ctx_, currentInputs());
    answer(c);
    return c;
}

LinesClick LinesFrameClicks::goalieCommandClick() {
    const LinesClick c = GoalieCommandClick(ctx_, currentInputs());
    answerRinkSub(c, true);
    return c;
}

LinesClick LinesFrameClicks::markerClick(int marker) {
    const LinesClick c = RinkMarkerClick(ctx_, currentInputs(), marker);
    answerRinkSub(c);
    return c;
}

// Anything but a substitution is left to answer. A substitution is carried out here because the
// goalie's place needs values from before it, and the goalie command skips the line-change step.
void LinesFrameClicks::answerRinkSub(const LinesClick& click, bool goalieCommand) {
    if (click.outcome != LinesClick::Outcome::QuickSub) {
        answer(click);
        return;
    }
    if (!mayOpenQuickSub(click.side)) return;
    engine::Game& g = ctx_.game;
    const auto side = static_cast<std::size_t>(click.side);
    // Both are read before quickSub, which may overwrite them; AfterGoalieQuickSub needs the
    // earlier values. The goalie's slot is the one at index kOnIcePositions, the same number that
    // marks his position in the click.
    const int extraBefore = g.ice.ExtraAttacker[side];
    const int goalieBefore = g.ice.OnIceSlots[side][engine::kOnIcePositions];
    quickSub(click.side, click.position);
    if (click.position == engine::kOnIcePositions)
        AfterGoalieQuickSub(ctx_, click.side, extraBefore, goalieBefore);
    // "Goalie" only pulls the goalie or puts him back: the side's tactics and its change of lines
    // stay as they were. A skater's marker is a change of lines.
    if (!goalieCommand) AfterLinesQuickSub(ctx_, click.side);
    // Passing the click on unchanged would open the substitution a second time, so a copy goes to
    // answer as Changed. The local hides the callback of the same name, which answer then calls
    // with true. The callers still return the original QuickSub click.
    LinesClick changed = click;
    changed.outcome = LinesClick::Outcome::Changed;
    answer(changed);
}

// Serves both lists, with pairs selecting the defense one. Returns true only when the pick was
// applied to the side stored at opening.
bool LinesFrameClicks::listChosen(bool pairs, int item) {
    // The lists open only through the headers, whose checks have passed; the game may have gone
    // on since.
    if (!currentInputs().guardOpen) return false;
    const bool chosen = pairs ? ExtraDefensePairChosen(ctx_, unitListSide_, item)
                              : ExtraForwardLineChosen(ctx_, unitListSide_, item);
    // A refused pick only beeps: the list stays open for another try and no change is reported.
    if (!chosen) {
        platform::qt::dialogs().beep();
        return false;
    }
    if (pairs)
        window_.HideExtraDefensePairs();
    else
        window_.HideExtraForwardLines();
    if (changed) changed(false);
    return true;
}

bool LinesFrameClicks::extraForwardLineChosen(int item) { return listChosen(false, item); }

bool LinesFrameClicks::extraDefensePairChosen(int item) { return listChosen(true, item); }

}  // namespace gamescreen::ui
