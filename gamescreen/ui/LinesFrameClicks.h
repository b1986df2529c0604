#pragma once
// The answers to the game window's line-change frame: its grids' and headers' clicks, the unit
// lists' double-clicks, "Cancel" and "CPU Change", decided by the frame's rules on a game and
// told to the user or carried out on the window. The coached game and a network client's screen
// each keep one on their own copy of the game.
#include <QObject>
#include <functional>

#include "engine/game/GameContext.h"
#include "gamescreen/control/ForwardLines.h"

namespace gamescreen::ui {

class GameWindow;

class LinesFrameClicks : public QObject {
    Q_OBJECT
public:
    // Listens to `window`'s frame; both must outlive this object, which its user owns.
    LinesFrameClicks(GameWindow& window, engine::GameContext& ctx);

    // The window's input guard and the manual-entry panel's side, asked at each click. Unset:
    // every click is refused.
    std::function<LinesClickInputs()> inputs;
    // Opens the quick substitution for on-ice `position` of `side`, modally. Unset: nothing opens.
    std::function<void(int side, int position)> quickSub;
    // The one side whose places this machine may change (a network client's); 0: either.
    int ownSide = 0;
    // The lineup changed, by a grid or header (`byGrid`: a pending manual entry starts again) or
    // by a list or "Cancel": the window shows it. Unset: nothing is redrawn.
    std::function<void(bool byGrid)> changed;

    LinesClick forwardsGridClick(int row, int column);
    LinesClick forwardsGridHeaderClick(int column);
    bool extraForwardLineChosen(int item);
    LinesClick defensemenGridClick(int row, int column);
    LinesClick defensemenGridHeaderClick(int column);
    bool extraDefensePairChosen(int item);
    LinesClick cancelLineChanges();
    LinesClick rollLines();
    // "Goalie" and a press on rink marker 1..12: the quick substitution for one place of the
    // deciding side, the pull state completed after it, or what the rules of the moment say.
    LinesClick goalieCommandClick();
    LinesClick markerClick(int marker);
    // Tells or carries out what a click came to: a beep, a message, a quick substitution, a
    // unit list opened or closed, or the changed lineup shown.
    void answer(const LinesClick& click);

private:
    LinesClickInputs currentInputs() const;
    bool listChosen(bool pairs, int item);
    bool mayOpenQuickSub(int side) const { return quickSub && (ownSide == 0 || side == ownSide); }
    void answerRinkSub(const LinesClick& click, bool goalieCommand = false);

    GameWindow& window_;
    engine::GameContext& ctx_;
    int unitListSide_ = 0;  // the side whose units the open list shows
};

}  // namespace gamescreen::ui
