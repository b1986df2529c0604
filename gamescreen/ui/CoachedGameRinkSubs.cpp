// The coached game's answers to the "Goalie" command and to clicks on the rink's player markers:
// the line-change frame's quick substitution for one place of the deciding side, with the loop
// held while it is open.
#include "gamescreen/ui/CoachedGame.h"

namespace gamescreen::ui {

LinesClick CoachedGame::goalieCommandClick() { return linesClicks_->goalieCommandClick(); }

LinesClick CoachedGame::markerClick(int marker) { return linesClicks_->markerClick(marker); }

}  // namespace gamescreen::ui
