// The client's game window's menus and commands that open windows over the game: the strategy,
// the narrator translations and the set-up of the Options menu and the "Strategy" command, the
// rosters, the two text reports and the help files. Each works on the client's own copy of the
// game, as the coach tab's lines and tactics do: what the strategy changes goes to the host with
// the next call. The window's guard has let each through: this machine decides.
#include <QPushButton>

#include "gamescreen/rink/ZoomChoice.h"
#include "gamescreen/ui/CrowdAmbience.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "platform/Colour.h"
#include "platform/qt/Dialogs.h"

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
    connect(&w, &GameWindow::zoomChosen, this, [this](int index) { zoom(index); });
    connect(&w, &GameWindow::pauseClicked, this, [this] { zoomContinued(); });
}

void NetClientScreen::zoom(int index) {
    // Only this machine's own decision is handed over; a zoom running, or waiting at its point,
    // is not chosen again.
    if (!window_ || zoomItem_ >= 0 || !ourTurn()) return;
    if (!ZoomItemValid(client_.game(), index)) {
        platform::qt::dialogs().message(window_.get(), kInvalidZoomMessage, kInvalidZoomMessage);
        return;
    }
    // The lineup is checked as at the "CPU" press: the user mends it before the computer calls.
    if (lineupRefused(engine::Word::Empty)) return;
    zoomItem_ = index;
    window_->setCursor(Qt::WaitCursor);
    if (!zoomCall()) zoomEnded();
}

bool NetClientScreen::zoomDecides() {
    if (zoomItem_ < 0 || !window_ || !ourTurn()) return false;
    engine::Game& g = client_.game();
    // This machine sees the clock at its own decisions: the first at or past the point stops.
    if (ZoomItemPassed(g, zoomItem_)) {
        zoomEnded();
        g.control.Paused = true;
        window_->ShowPauseCommand("Continue", platform::Rgb(0, 255, 0));
        window_->ShowTurn(g, false);
        return true;
    }
    return zoomCall();
}

NetClientScreen::DecisionKey NetClientScreen::decisionKey() const {
    const engine::Game& g = const_cast<NetClientGame&>(client_).game();
    return {g.flow.PlaySituation, g.flow.PuckSide, g.clock.CurrentPeriod, g.clock.PeriodSecondsLeft};
}

bool NetClientScreen::zoomCall() {
    // The host may send the decision point again while the computer's call is on its way: that
    // copy is not answered twice (the host would refuse the second as out of turn).
    const DecisionKey now = decisionKey();
    if (zoomAnswered_ && *zoomAnswered_ == now) {
        sent_ = true;
        window_->ShowTurn(client_.game(), false);
        return true;
    }
    if (send(engine::Command{engine::CommandId::Cpu}, engine::CommandSource::Click) !=
        engine::CommandResult::Done)
        return false;
    zoomAnswered_ = now;
    return true;
}

void NetClientScreen::zoomContinued() {
    engine::Game& g = client_.game();
    if (!window_ || !g.control.Paused || window_->PauseCommand->text() != "Continue") return;
    // The decision the zoom stopped at is the user's again.
    g.control.Paused = false;
    window_->HidePauseCommand();
    window_->RefreshGameScreen(g);
    window_->ShowTurn(g, ourTurn());
}

void NetClientScreen::zoomEnded() {
    zoomItem_ = -1;
    zoomAnswered_.reset();
    // A game that ends (or is left) at the zoom's point does not keep its button.
    engine::Game& g = client_.game();
    if (g.control.Paused && window_) window_->HidePauseCommand();
    g.control.Paused = false;
    if (window_) window_->unsetCursor();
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
