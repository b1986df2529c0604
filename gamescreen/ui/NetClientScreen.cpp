#include "gamescreen/ui/NetClientScreen.h"

#include <algorithm>

#include "engine/control/GameKeys.h"
#include "engine/lines/LineupCheck.h"
#include "engine/lines/UnitChoice.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/control/GoalieServerChoice.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GoaliePenaltyServerDialog.h"
#include "gamescreen/ui/NetChatPanel.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

NetClientScreen::NetClientScreen(NetClientGame& client, NetSession& session, const core::SetupRecord* setup)
    : client_(client), session_(session), setup_(setup) {
    core::LoadStatCategoryLabels(words_);
    core::FillPlayerWordTables(words_);
    client_.playBoxArrived = [this] { playBoxArrived(); };
    client_.updateArrived = [this] { updateArrived(); };
    client_.presentPlay = [this] { playArrived(); };
    client_.showGameFinished = [this] { gameFinished(); };
    client_.showBoxScore = [this] { gameFinished(); };
}

NetClientScreen::~NetClientScreen() {
    linesClicks_.reset();
    client_.playBoxArrived = nullptr;
    client_.updateArrived = nullptr;
    client_.presentPlay = nullptr;
    client_.showGameFinished = nullptr;
    client_.showBoxScore = nullptr;
    if (window_) window_->closeRequest = nullptr;
}

void NetClientScreen::say(const std::string& text) {
    if (tell)
        tell(text);
    else
        platform::qt::dialogs().message(window_.get(), platform::qt::fromRecordText(text), "Pelvane Hockey");
}

void NetClientScreen::open() {
    if (!window_) {
        window_ = std::make_unique<GameWindow>(
            ScreenSources{client_.netLeague(), setup_, &words_, &monthNames_, {}, {}, nullptr});
        window_->setWindowTitle("Pelvane Hockey - Network Game");
        GameWindow* w = window_.get();
        connect(w, &GameWindow::playCallClicked, this,
                [this](PlayCallPanelKind panel, int option) { click(panel, option); });
        connect(w, &GameWindow::keyTyped, this, [this](char typed) { key(typed); });
        // The coach tab's lines and tactics set the client's own copy; they go to the host with
        // the next call.
        connect(w, &GameWindow::unitChosen, this, [this](int line, int pair) {
            coachSetting([&](GameCoach& coach) { return coach.SendUnit(line, pair); });
        });
        connect(w, &GameWindow::autoLinesClicked, this, [this](bool always, bool atFaceoffs) {
            coachSetting([&](GameCoach& coach) { return coach.SetAutoLines(always, atFaceoffs); });
        });
        connect(w, &GameWindow::strategyMoved, this, [this](int slider, int value) {
            coachSetting([&](GameCoach& coach) {
                int stored = value;
                return coach.SetStrategy(static_cast<StrategySlider>(slider), value, stored);
            });
        });
        connect(w, &GameWindow::shiftOnlyClicked, this,
                [this](bool on) { coachSetting([&](GameCoach& coach) { return coach.SetShiftOnly(on); }); });
        linesClicks_ = std::make_unique<LinesFrameClicks>(*w, client_.context());
        linesClicks_->inputs = [this] {
            LinesClickInputs in;
            in.guardOpen = ourTurn();
            return in;
        };
        linesClicks_->changed = [this](bool) {
            engine::Game& g = client_.game();
            window_->RefreshGameScreen(g);
            window_->ShowTurn(g, ourTurn());
        };
        w->closeRequest = [this] { return closeRequested(); };
        chat_ = new NetChatPanel(session_, client_.netLeague(), client_.game(), *w);
        chat_->speak = speakChat;
    }
    if (!window_->isVisible()) window_->show();
}

bool NetClientScreen::ourTurn() const {
    const engine::Game& g = const_cast<NetClientGame&>(client_).game();
    return !sent_ && engine::CheckCommand(g, engine::CommandCaller{}) == engine::CommandResult::Done;
}

void NetClientScreen::playBoxArrived() {
    // Every decision point: the window opens on the first, and the call may be made again.
    sent_ = false;
    open();
    engine::Game& g = client_.game();
    // The line-change frame offers this side's units at the strength the host sent; the host
    // builds its own copy of them, which never travels.
    const int cs = session_.NetClientSide;
    if (core::IsGameSide(cs)) engine::PickUnitForManpower(client_.context(), cs);
    // The ratings grids rate the units on the ice from the players the host sent.
    client_.context().participants.ComputeOnIceRatings(client_.context());
    window_->RefreshGameScreen(g);
    window_->ShowTurn(g, ourTurn());
}

void NetClientScreen::updateArrived() {
    if (!window_ || !window_->isVisible()) return;
    window_->DisplayScoreboard(client_.game());
}

void NetClientScreen::playArrived() {
    // The play is drawn before the host hears that it has been shown.
    if (!window_) open();
    engine::Game& g = client_.game();
    window_->RedrawFirstPbpLabel(g);
    showPlayLines();
    window_->RefreshGameScreen(g);
    window_->ShowTurn(g, false);
    flyShots();
    // The goalie of this machine's side took a penalty: its coach names who serves it, and the
    // host, still waiting for this play to be shown, makes the change.
    if (GoalieServerChoiceDue(g)) {
        GoaliePenaltyServerDialog chooser(g, window_.get());
        chooser.onActivated();
        if (modalHook)
            modalHook(chooser);
        else
            chooser.exec();
        if (chooser.chosenSlot() > 0) client_.SendGoalieSub(chooser.chosenSlot());
        g.participants.GoaliePenalty = 0;
        window_->RefreshGameScreen(g);
    }
}

void NetClientScreen::showPlayLines() {
    // The received lines go through the same presenter as the host's, so the panel shows them
    // as the host's does. The host waits for this play to be shown before it goes on, so the
    // steps are shown at once rather than paced by a timer.
    presenter_.panelRows = [this] { return window_->PbpPanelRowsFit(); };
    presenter_.ShowPlayResult(client_.context());
    while (const std::optional<PresentStep> step = presenter_.NextStep()) {
        if (step->startsPlay && step->play != nullptr) window_->ShowPlayStart(*step->play);
        switch (step->kind) {
            case PresentStepKind::ClearPanel:
                window_->ClearPbpPanel();
                break;
            case PresentStepKind::Line:
                window_->ShowPresentedLine(*step->line);
                break;
            case PresentStepKind::PlayEnd:
                window_->ShowPlayEnd(*step->play);
                break;
            case PresentStepKind::LampOut:
                window_->HideGoalLamp();
                break;
            default:
                break;
        }
    }
}

void NetClientScreen::flyShots() {
    // The host's shots fly here too, one by one, from the log that came with the play.
    const engine::Game& g = client_.game();
    if (setup_ == nullptr || setup_->ShowShotVideo != 1 || g.modes.FastMode ||
        g.modes.ZoomTarget != engine::Word::None)
        return;
    const ShotLog& shots = client_.shotLog();
    for (int line = 1; line <= std::min(g.pbp.PbpLineCount, kShotLogLines); ++line) {
        if (!shots.Has(line) || window_->DrawShotVideoScene(g, shots, line, videoDice_) == 0) continue;
        window_->FlyShotVideo(g, videoDice_, nullptr, nullptr);
        ++shotsFlown;
    }
}

void NetClientScreen::gameFinished() {
    engine::Game& g = client_.game();
    if (window_) {
        window_->RefreshGameScreen(g);
        window_->ShowTurn(g, false);
    }
    say("Game Finished. " + FinalScoreText(g, client_.netLeague()));
}

engine::CommandResult NetClientScreen::click(PlayCallPanelKind panel, int option) {
    const std::optional<engine::Command> command = CommandOfClick(panel, option);
    if (!command) return engine::CommandResult::NotAvailable;
    return send(*command, engine::CommandSource::Click);
}

engine::CommandResult NetClientScreen::key(char typed) {
    const engine::KeyOutcome outcome = engine::KeyToCommand(typed, KeyContextOf(client_.game()));
    if (outcome.action != engine::KeyAction::Command) return engine::CommandResult::NotAvailable;
    return send(outcome.command, engine::CommandSource::Key);
}

engine::CommandResult NetClientScreen::send(const engine::Command& command, engine::CommandSource source) {
    engine::Game& g = client_.game();
    if (sent_) return engine::CommandResult::NotYourTurn;
    const engine::CommandResult allowed = engine::CheckCommand(g, engine::CommandCaller{});
    if (allowed != engine::CommandResult::Done) return allowed;
    if (command.id == engine::CommandId::Cpu || command.id == engine::CommandId::ContinueOffenseZone) {
        // The host's computer coach decides this one for the client's side.
        client_.SendPlayCall("CPU");
    } else {
        // On a network client the engine's command only names the call.
        g.control.NetPlayCallWord = engine::Word::Empty;
        GameCoach coach(client_.context());
        const engine::CommandResult result = coach.Issue(command, source);
        if (result != engine::CommandResult::Done) {
            platform::qt::dialogs().beep();
            return result;
        }
        if (g.control.NetPlayCallWord == engine::Word::Empty) return engine::CommandResult::NotAvailable;
        // The host would refuse the call: the user hears why, as on one machine, and may mend
        // the lineup or hand the call to the computer.
        const int cs = session_.NetClientSide;
        const PlayCallPayload call = FillPlayCall(g, cs, g.control.NetPlayCallWord);
        const engine::LineupProblem problem = CallLineupProblem(client_.context(), cs, call);
        if (problem != engine::LineupProblem::None) {
            g.control.NetPlayCallWord = engine::Word::Empty;
            say(engine::LineupMessage(client_.context(), cs, problem, g.ice.ExtraAttacker[cs]));
            return engine::CommandResult::NotAvailable;
        }
        client_.SendPlayCall(g.control.NetPlayCallWord);
        g.control.NetPlayCallWord = engine::Word::Empty;
    }
    sent_ = true;
    ++callsSent;
    if (window_) window_->ShowTurn(g, false);
    return engine::CommandResult::Done;
}

engine::CommandResult NetClientScreen::coachSetting(
    const std::function<engine::CommandResult(GameCoach&)>& change) {
    if (sent_ || !window_) return engine::CommandResult::NotYourTurn;
    GameCoach coach(client_.context());
    const engine::CommandResult result = change(coach);
    if (result == engine::CommandResult::NotAvailable) platform::qt::dialogs().beep();
    engine::Game& g = client_.game();
    window_->RefreshGameScreen(g);
    window_->ShowTurn(g, ourTurn());
    return result;
}

bool NetClientScreen::closeRequested() {
    const engine::Game& g = client_.game();
    if (!g.Sides.GameInProgress || client_.NetGameEnded) return true;
    if (platform::qt::dialogs().question(window_.get(), "Are you sure?", "End The Network Game?") !=
        platform::qt::Answer::Yes)
        return false;
    // The host learns of it from the closed connection and ends its game too.
    session_.Disconnect();
    return true;
}

}  // namespace gamescreen::ui
