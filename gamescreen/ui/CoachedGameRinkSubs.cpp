// The coached game's answers to the "Goalie" command and to clicks on the rink's player markers:
// the quick substitution for one place of the deciding side, and the pull state completed after it.
#include <QLabel>
#include <QPushButton>

#include "engine/game/OnIce.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/RinkSubstitution.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"

namespace gamescreen::ui {

LinesClick CoachedGame::goalieCommandClick() {
    const LinesClick c = GoalieCommandClick(ctx_, linesInputs());
    answerRinkSubClick(c);
    return c;
}

LinesClick CoachedGame::markerClick(int marker) {
    const LinesClick c = RinkMarkerClick(ctx_, linesInputs(), marker);
    answerRinkSubClick(c);
    return c;
}

void CoachedGame::answerRinkSubClick(const LinesClick& click) {
    if (click.outcome != LinesClick::Outcome::QuickSub) {
        linesClicks_->answer(click);
        return;
    }
    if (!quickSub) return;
    engine::Game& g = ctx_.game;
    const auto side = static_cast<std::size_t>(click.side);
    const int extraBefore = g.ice.ExtraAttacker[side];
    const int goalieBefore = g.ice.OnIceSlots[side][engine::kOnIcePositions];
    holdWhile([&] { quickSub(click.side, click.position); });
    if (click.position == engine::kOnIcePositions)
        AfterGoalieQuickSub(ctx_, click.side, extraBefore, goalieBefore);
    AfterLinesQuickSub(ctx_, click.side);
    LinesClick changed = click;
    changed.outcome = LinesClick::Outcome::Changed;
    linesClicks_->answer(changed);
    // A goalie just pulled: the extra-attacker panel says whose net is empty before the extra
    // attacker has come on (the refresh names it only once he has).
    const int offense = DrawnOffenseSide(g);
    if (click.position == engine::kOnIcePositions &&
        g.ice.ExtraAttacker[static_cast<std::size_t>(offense)] == 1 &&
        window_.PowerPlayPlayCallPicture->isVisibleTo(&window_))
        if (auto* title = window_.findChild<QLabel*>("PowerPlayPlayCallPictureLabel"))
            title->setText("* Own Empty Net *");
}

}  // namespace gamescreen::ui
