// The client's game window's menus and commands that open windows over the game: the strategy,
// the narrator translations and the set-up of the Options menu and the "Strategy" command, the
// rosters, the two text reports and the help files. Each works on the client's own copy of the
// game, as the coach tab's lines and tactics do: what the strategy changes goes to the host with
// the next call. The window's guard has let each through: this machine decides.
#include "gamescreen/ui/CrowdAmbience.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NetClientScreen.h"

namespace gamescreen::ui {

void NetClientScreen::attachMenus(GameWindow& w) {
    // The command opens the strategy of the side with the puck as the Options item does: on this
    // machine the other machine's side is coached from there.
    connect(&w, &GameWindow::strategyCommandClicked, this, [this] { optionWindow(4); });
    connect(&w, &GameWindow::rosterChosen, this, [this](int side) { roster(side, false); });
    connect(&w, &GameWindow::teamRosterChosen, this, [this](int side) { roster(side, true); });
    connect(&w, &GameWindow::playByPlayReportChosen, this, [this] {
        if (showGameReport) showGameReport(false);
    });
    connect(&w, &GameWindow::summaryReportChosen, this, [this] {
        if (showGameReport) showGameReport(true);
    });
    connect(&w, &GameWindow::helpChosen, this, [this](int item) {
        if (showHelp) showHelp(item);
    });
}

void NetClientScreen::optionWindow(int item) {
    if (!window_ || !openOptionWindow || !openOptionWindow(item)) return;
    // The set-up's OK starts the crowd afresh, or silences it with the crowd or the sounds
    // turned off there; the window shows what the strategy or the preferences changed.
    if (item == 8) ambience_->setUpTaken();
    engine::Game& g = client_.game();
    window_->RefreshGameScreen(g);
    window_->ShowTurn(g, ourTurn());
}

void NetClientScreen::roster(int side, bool rerated) {
    if (!window_ || !showRoster) return;
    showRoster(side);
    engine::Game& g = client_.game();
    // The visitor's roster, like a click on a team's name, brings the ratings on the ice up to
    // date afterwards; the home side's does not.
    if (rerated) {
        rateOnIce();
        window_->DisplayRatingsAndPenaltyBox(g);
    }
}

void NetClientScreen::rateOnIce() {
    engine::Game& g = client_.game();
    const auto offense = g.marks.UnitOffenseRating;
    const auto defense = g.marks.UnitDefenseRating;
    client_.context().participants.ComputeOnIceRatings(client_.context());
    g.marks.UnitOffenseRating = offense;
    g.marks.UnitDefenseRating = defense;
}

}  // namespace gamescreen::ui
