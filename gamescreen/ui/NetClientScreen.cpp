#include "gamescreen/ui/NetClientScreen.h"

#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "engine/control/GameKeys.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineupCheck.h"
#include "engine/lines/UnitChoice.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/control/GoalieServerChoice.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/panels/OnIceRatingsNow.h"
#include "gamescreen/presenter/PlaySummary.h"
#include "gamescreen/ui/CrowdAmbience.h"
#include "gamescreen/ui/FatigueAlert.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GoaliePenaltyServerDialog.h"
#include "gamescreen/ui/LineupFault.h"
#include "gamescreen/ui/NetChatPanel.h"
#include "gamescreen/ui/PregamePress.h"
#include "gamescreen/ui/RinkView.h"
#include "gamescreen/ui/TimeoutPress.h"
#include "gamescreen/video/ShotVideo.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "season/GameInProgress.h"
#include "season/PostingClockService.h"

namespace gamescreen::ui {

NetClientScreen::NetClientScreen(NetClientGame& client, NetSession& session, const core::SetupRecord* setup)
    : client_(client), session_(session), setup_(setup) {
    core::LoadStatCategoryLabels(words_);
    core::FillPlayerWordTables(words_);
    client_.playBoxArrived = [this] { playBoxArrived(); };
    client_.updateArrived = [this] { updateArrived(); };
    client_.presentPlay = [this] { playArrived(); };
    client_.showGameFinished = [this] { gameFinished(); };
    client_.showBoxScore = [this] { boxScoreAtEnd(); };
}

NetClientScreen::~NetClientScreen() {
    linesClicks_.reset();
    fatigueAlert_.reset();
    ambience_.reset();
    client_.playBoxArrived = nullptr;
    client_.updateArrived = nullptr;
    client_.presentPlay = nullptr;
    client_.showGameFinished = nullptr;
    client_.showBoxScore = nullptr;
    if (window_) {
        window_->closeRequest = nullptr;
        window_->unitRatingsSource = nullptr;
    }
}

void NetClientScreen::say(const std::string& text) {
    if (tell)
        tell(text);
    else
        platform::qt::dialogs().message(window_.get(), platform::qt::fromRecordText(text), "Pelvane Hockey");
}

void NetClientScreen::setMedia(GameMedia* media) {
    media_ = media;
    if (ambience_) ambience_->setMedia(media);
}

void NetClientScreen::open() {
    if (!window_) {
        window_ = std::make_unique<GameWindow>(
            ScreenSources{client_.netLeague(), setup_, &words_, &monthNames_, {}, {}, nullptr});
        GameWindow* w = window_.get();
        if (windowMade) windowMade(*w);
        attachMenus(*w);
        // The rink's alert and the crowd follow the game as this machine holds it, as on one
        // machine; neither changes anything while a play of the host's is being shown.
        const auto presenting = [this] { return presenter_.Presenting(); };
        fatigueAlert_ = std::make_unique<FatigueAlert>(
            *w, client_.game(), [this] { return setup_ != nullptr ? setup_->FatigueAlert : 0; }, presenting);
        ambience_ = std::make_unique<CrowdAmbience>(*w, client_.game(), presenting);
        ambience_->setMedia(media_);
        // The client's game is no longer over once its end has run: its own mark says so.
        ambience_->ended = [this] { return client_.NetGameEnded; };
        // A goal song here plays its length and stops, as on one machine.
        plateTimer_.setInterval(kPlateTimerMs);
        connect(&plateTimer_, &QTimer::timeout, this, [this] {
            if (media_ != nullptr && window_) media_->PlateTick(window_->GoalSongClockRuns());
        });
        connect(w, &GameWindow::closed, this, [this] { plateTimer_.stop(); });
        plateTimer_.start();
        connect(w, &GameWindow::playCallClicked, this,
                [this](PlayCallPanelKind panel, int option) { click(panel, option); });
        connect(w, &GameWindow::keyTyped, this, [this](char typed) { key(typed); });
        connect(w, &GameWindow::shootoutContinueClicked, this, [this] { continueShootout(); });
        connect(w, &GameWindow::boxCommandClicked, this, [this] { boxScoreNow(); });
        connect(w, &GameWindow::boxReportChosen, this, [this] { boxScoreNow(); });
        // The menus' box score and shot replay are this machine's own, as its button and key are.
        connect(w, &GameWindow::optionChosen, this, [this](int item) {
            if (item == 7) boxScoreNow();
            if (item == 9 && window_) window_->ReplayLastShot();
            if (item >= 0 && item <= 3) optionSwitched(item);
            if (item == 4 || item == 5 || item == 8) optionWindow(item);
        });
        // The shooter picked from the list goes to the host as the call's acting player.
        connect(w, &GameWindow::shootoutShooterChosen, this, [this](int slot) {
            coachSetting([&](GameCoach& coach) { return coach.ChooseShootoutShooter(slot); });
        });
        // The coach tab's lines and tactics set the client's own copy; they go to the host with
        // the next call.
        connect(w, &GameWindow::unitChosen, this, [this](int line, int pair) {
            coachSetting([&](GameCoach& coach) { return coach.SendUnit(line, pair); });
        });
        connect(w, &GameWindow::autoLinesClicked, this, [this](bool always, bool atFaceoffs) {
            coachSetting([&](GameCoach& coach) { return coach.SetAutoLines(always, atFaceoffs); });
        });
        // A system or shadow chosen from its list starts the crowd again, as on one machine: the
        // list took the focus, which stopped it.
        connect(w, &GameWindow::strategyMoved, this, [this](int slider, int value) {
            const engine::CommandResult r = coachSetting([&](GameCoach& coach) {
                int stored = value;
                return coach.SetStrategy(static_cast<StrategySlider>(slider), value, stored);
            });
            if (r == engine::CommandResult::Done &&
                static_cast<StrategySlider>(slider) == StrategySlider::OffenseSystem)
                ambience_->resume();
        });
        // A shadow pairing is kept for the side the lists stand for (this machine's) whoever
        // decides now, and goes to the host with the next call.
        connect(w, &GameWindow::shadowChosen, this, [this](int pair, bool target, int slot) {
            engine::Game& g = client_.game();
            const int side = window_ ? window_->ShadowListsSide() : 0;
            if (!window_ || pair < 1 || pair > 2 || side < 1 || side > 2) return;
            auto& pairs = target ? g.marks.ShadowTargets : g.marks.ShadowPlayers;
            pairs[static_cast<std::size_t>(pair)][static_cast<std::size_t>(side)] = slot;
            ambience_->resume();
        });
        connect(w, &GameWindow::shiftOnlyClicked, this,
                [this](bool on) { coachSetting([&](GameCoach& coach) { return coach.SetShiftOnly(on); }); });
        linesClicks_ = std::make_unique<LinesFrameClicks>(*w, client_.context());
        linesClicks_->inputs = [this] {
            LinesClickInputs in;
            in.guardOpen = ourTurn();
            return in;
        };
        linesClicks_->quickSub = [this](int side, int position) {
            if (quickSub) quickSub(side, position);
        };
        connect(w, &GameWindow::goalieClicked, linesClicks_.get(),
                [this] { linesClicks_->goalieCommandClick(); });
        connect(w->IcePicture, &RinkView::markerClicked, linesClicks_.get(),
                [this](int marker) { linesClicks_->markerClick(marker); });
        linesClicks_->changed = [this](bool) {
            engine::Game& g = client_.game();
            window_->RefreshGameScreen(g);
            window_->ShowTurn(g, ourTurn());
        };
        w->closeRequest = [this] { return closeRequested(); };
        w->unitRatingsSource = [this] { return OnIceRatingsNow(client_.context()); };
        // The host's update comes before the play it follows: its score, shots and clock wait,
        // as the play being shown does, until that play has been shown here.
        w->scoreboardHeld = [this] { return updateWaits_ || presenter_.HoldsScoreboard(); };
        chat_ = new NetChatPanel(session_, client_.netLeague(), client_.game(), *w);
        chat_->speak = speakChat;
    }
    // The host's side is the host's to change: its places open nothing here. Each game of the
    // session may give this machine the other side.
    linesClicks_->ownSide = session_.NetClientSide;
    if (!window_->isVisible()) {
        window_->show();
        ambience_->screenActivated();
    }
}

bool NetClientScreen::ourTurn() const {
    const engine::Game& g = const_cast<NetClientGame&>(client_).game();
    return !sent_ && engine::CheckCommand(g, engine::CommandCaller{}) == engine::CommandResult::Done;
}

void NetClientScreen::playBoxArrived() {
    // Every decision point: the window opens on the first, and the call may be made again. The
    // host sends one only once its play has been shown here: the board shows the game.
    sent_ = false;
    updateWaits_ = false;
    open();
    engine::Game& g = client_.game();
    // The line-change frame offers this side's units at the strength the host sent; the host
    // builds its own copy of them, which never travels.
    const int cs = session_.NetClientSide;
    if (core::IsGameSide(cs)) engine::PickUnitForManpower(client_.context(), cs);
    // The ratings grids rate the units on the ice now from the players the host sent, as the
    // host's grids do.
    rateOnIce();
    // The rink shows the markers where the host's window shows them, not where this one's dice would.
    window_->ShowRinkPlaces(g, {client_.MarkerX, client_.MarkerY});
    // A game's first decision point shows none of the session's game before it.
    if (std::exchange(gameShown_, client_.gamesStarted) != client_.gamesStarted) window_->ClearPbpPanel();
    window_->RefreshGameScreen(g);
    if (zoomDecides()) return;
    window_->ShowTurn(g, ourTurn());
}

void NetClientScreen::updateArrived() {
    if (!window_ || !window_->isVisible()) return;
    updateWaits_ = true;
    window_->DisplayScoreboard(client_.game());
}

void NetClientScreen::playArrived() {
    // The decision point the play answered is over, whoever answered it: no call goes until the
    // host sends the next one (a key pressed while the play is shown would be refused there).
    sent_ = true;
    zoomAnswered_.reset();
    // The play is drawn before the host hears that it has been shown.
    if (!window_) open();
    engine::Game& g = client_.game();
    window_->RedrawFirstPbpLabel(g);
    showPlayLines();
    window_->RefreshGameScreen(g);
    window_->ShowTurn(g, false);
    // The goalie of this machine's side took a penalty: its coach names who serves it, and the
    // host, still waiting for this play to be shown, makes the change.
    if (GoalieServerChoiceDue(g)) {
        GoaliePenaltyServerDialog chooser(g, window_.get());
        chooser.onActivated();
        if (modalHook)
            modalHook(chooser);
        else
            chooser.exec();
        // The program's own choice named again changes nothing: the host is told nothing.
        if (chooser.chosenSlot() > 0 && chooser.chosenSlot() != g.penalty.GoalieServerSlot)
            client_.SendGoalieSub(chooser.chosenSlot());
        g.participants.GoaliePenalty = 0;
        window_->RefreshGameScreen(g);
    }
}

void NetClientScreen::pause(int ms) {
    if (ms <= 0) return;
    pausedMs += ms;
    if (pauseHook) {
        pauseHook(ms);
        return;
    }
    // The program's events go on meanwhile: the host's next messages wait in the socket.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void NetClientScreen::waitUntil(const std::function<bool()>& done) {
    if (done()) return;
    if (waitHook) {
        waitHook(done);
        return;
    }
    // A closed window or a lost connection ends the wait as the answer would.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || !window_ || !window_->isVisible() || session_.status() != NetSession::Status::Connected)
            loop.quit();
    });
    poll.start(kClickPollMs);
    loop.exec();
}

void NetClientScreen::showPlayLines() {
    // The received lines go through the same presenter as the host's, step by step with the
    // host's pauses, so both screens show the play alike and at the same pace.
    presenter_.panelRows = [this] { return window_->PbpPanelRowsFit(); };
    engine::GameContext& ctx = client_.context();
    presenter_.ShowPlayResult(ctx);
    const engine::Game& g = client_.game();
    const bool visible = window_->isVisible();
    std::array<int, 101> lineSounds{};
    while (const std::optional<PresentStep> step = presenter_.NextStep()) {
        if (step->startsPlay && step->play != nullptr) window_->ShowPlayStart(*step->play);
        int extraPauseMs = 0;
        switch (step->kind) {
            case PresentStepKind::ClearPanel:
                window_->ClearPbpPanel();
                break;
            case PresentStepKind::Line: {
                playLineScenes(*step, LineSceneMoment::BeforeText);
                window_->ShowPresentedLine(*step->line, videoDice_);
                playLineScenes(*step, LineSceneMoment::AfterText);
                const bool first = step->play != nullptr && step->line == &step->play->lines.front();
                if (first) lineSounds = step->play->lineSounds;
                const auto sound = static_cast<std::size_t>(std::clamp(step->line->line, 0, 100));
                extraPauseMs = std::max(0, window_->ShowPostPlayLayout(g, *step->line, first, videoDice_));
                const bool flown = flyShot(*step, lineSounds);
                if (media_ != nullptr && step->play != nullptr)
                    media_->ShowLine(g, *step->line, *step->play, visible, flown, lineSounds[sound]);
                // With the shot video off the shot's scene is drawn all the same.
                if (!flown && setup_ != nullptr && setup_->ShowShotVideo != 1 && !g.modes.FastMode &&
                    g.modes.ZoomTarget == engine::Word::None &&
                    step->line->line <= std::min(g.pbp.PbpLineCount, kShotLogLines))
                    window_->DrawUnflownShotScene(g, client_.shotLog(), step->line->line, videoDice_);
                playLineScenes(*step, LineSceneMoment::AfterLine);
                break;
            }
            case PresentStepKind::PlayEnd:
                playPlayScenes(*step, PlaySceneMoment::AfterLines);
                window_->ShowPlayEnd(*step->play);
                // The narrator's summary waits for the play's sound effects to end.
                if (media_ != nullptr && setup_ != nullptr &&
                    SummaryWaitsForEffects(step->play->summary, *setup_))
                    waitUntil([this] { return !media_->EffectsPlaying(); });
                break;
            case PresentStepKind::Summary:
                summarize(*step);
                break;
            case PresentStepKind::LampOut:
                window_->HideGoalLamp();
                playPlayScenes(*step, PlaySceneMoment::AfterLamp);
                if (media_ != nullptr) media_->EndPlay(g, *step->play, visible);
                break;
            case PresentStepKind::Spotlight:
                window_->ShowSpotlights(g, step->play->spotlights);
                break;
            case PresentStepKind::SpotlightsOut:
                window_->HideSpotlights();
                break;
        }
        // The play is over on screen: the board shows what it did, and the next decision's
        // prompt comes up.
        if (step->endsPlay) {
            updateWaits_ = false;
            window_->DisplayScoreboard(g);
            window_->ShowDecisionPrompt();
        }
        pause(step->pauseMs + extraPauseMs);
    }
    window_->HideTurnoverIcon();
}

VideoSounds* NetClientScreen::sceneSounds(const PlayPresentation& play) {
    return media_ != nullptr ? &media_->ShotVideoSounds(client_.game(), play, window_->isVisible()) : nullptr;
}

void NetClientScreen::playLineScenes(const PresentStep& step, LineSceneMoment at) {
    if (step.line != nullptr && step.play != nullptr)
        window_->PlayLineScenes(client_.game(), *step.play, *step.line, at, videoDice_,
                                sceneSounds(*step.play));
}

void NetClientScreen::playPlayScenes(const PresentStep& step, PlaySceneMoment at) {
    if (step.play != nullptr)
        window_->PlayPlayScenes(client_.game(), *step.play, at, videoDice_, sceneSounds(*step.play));
}

bool NetClientScreen::flyShot(const PresentStep& step, std::array<int, 101>& lineSounds) {
    // The host's shot flies here when its line is shown, from the log that came with the play.
    const engine::Game& g = client_.game();
    if (setup_ == nullptr || setup_->ShowShotVideo != 1 || g.modes.FastMode ||
        g.modes.ZoomTarget != engine::Word::None || step.play == nullptr)
        return false;
    const int line = step.line->line;
    const ShotLog& shots = client_.shotLog();
    if (line > std::min(g.pbp.PbpLineCount, kShotLogLines) || !shots.Has(line)) return false;
    const int side = window_->DrawShotVideoScene(g, shots, line, videoDice_);
    if (side == 0) return false;
    // "Delay Before Viewing Shot" of the shooting side's coach: a pause, or this user's answer
    // when the shot is his own side's.
    const ShotVideoPause wait =
        ShotVideoPauseHere(setup_->VideoDelayHuman, setup_->VideoDelayComputer, g, side);
    if (wait.forUser) {
        window_->ShowClickToShoot();
        ++shotPrompts;
        waitUntil([this] { return !window_->ClickToShootShown(); });
        if (window_->ClickToShootShown()) window_->HideClickToShoot();
    }
    pause(wait.ms);
    VideoSounds* sounds =
        media_ != nullptr ? &media_->ShotVideoSounds(g, *step.play, window_->isVisible()) : nullptr;
    window_->FlyShotVideo(g, videoDice_, &lineSounds, sounds);
    ++shotsFlown;
    return true;
}

void NetClientScreen::summarize(const PresentStep& step) {
    if (media_ == nullptr || setup_ == nullptr) return;
    engine::Game& g = client_.game();
    const SummarySpeech speech = PlanSummarySpeech(step.play->summary, step.summary, *setup_,
                                                   g.modes.ZoomTarget != engine::Word::None);
    if (!speech.spoken) return;
    // The goal's call brings up the score and clock of its own play.
    if (speech.scoreboard) {
        window_->DisplayScoreboard(g);
        window_->ShowBoardFigures(step.play->board);
    }
    if (speech.clock) window_->ClockLabel->setText(platform::qt::fromRecordText(step.play->board.clock));
    media_->SpeakSummary(speech, window_->isVisible());
    if (speech.flags == SpeakFlags::PurgeFirst) waitUntil([this] { return !media_->Speaking(); });
}

void NetClientScreen::silenceCrowdAtTheEnd() {
    // The game is over here, its window still up: the crowd falls silent and its timer stops, as
    // one machine's first tick after the end does.
    if (ambience_) ambience_->stop();
    if (media_ != nullptr) media_->ScreenClosed();
}

void NetClientScreen::gameFinished() {
    engine::Game& g = client_.game();
    updateWaits_ = false;
    silenceCrowdAtTheEnd();
    zoomEnded();
    if (window_) {
        window_->RefreshGameScreen(g);
        window_->ShowTurn(g, false);
    }
    say("Game Finished. " + FinalScoreText(g, client_.netLeague()));
}

void NetClientScreen::boxScoreAtEnd() {
    if (!showBoxReport) {
        gameFinished();
        return;
    }
    engine::Game& g = client_.game();
    updateWaits_ = false;
    silenceCrowdAtTheEnd();
    zoomEnded();
    if (window_) {
        window_->RefreshGameScreen(g);
        window_->ShowTurn(g, false);
    }
    showBoxReport(window_.get(), client_.boxLines);
}

// "Box": the game as this machine holds it is kept as the window's scratch stored game, and its
// box score goes to the report output as a box score.
void NetClientScreen::optionSwitched(int item) {
    // The switches are this machine's own preferences: its window and its sounds follow them.
    if (!toggleOption || !window_ || !toggleOption(item)) return;
    const engine::Game& g = client_.game();
    if (item == 2 && setup_ != nullptr) ambience_->soundSwitched(setup_->SoundOn == 1);
    window_->RefreshGameScreen(g);
    window_->ShowTurn(g, ourTurn());
}

void NetClientScreen::boxScoreNow() {
    if (!showBoxReport) return;
    const engine::Game& g = client_.game();
    season::InProgressSave save;
    save.ScreenVisible = true;
    save.Today = season::TodayText();
    if (g.start.GameMonth >= 1 && g.start.GameMonth <= 12)
        save.SeasonMonthName = monthNames_[static_cast<std::size_t>(g.start.GameMonth)];
    if (setup_ != nullptr) save.Layout = season::BoxLayoutOf(*setup_);
    std::optional<season::StoredGame> stored;
    try {
        season::SaveStoredGameNow(client_.context(), season::kGameScreenBoxFile, save);
        // The box score shown is the one read back from the stored copy.
        stored = season::LoadBoxScoreFile(client_.context().league.LeagueFolder, season::kGameScreenBoxFile);
    } catch (const std::exception& e) {
        say(e.what());
        return;
    }
    if (stored) showBoxReport(window_.get(), stored->TextLines);
}

engine::CommandResult NetClientScreen::click(PlayCallPanelKind panel, int option) {
    const std::optional<engine::Command> command = CommandOfClick(panel, option);
    if (!command) return engine::CommandResult::NotAvailable;
    // The CPU press checks this side's lineup before anything else, as on one machine: the user
    // mends it by hand before the computer may call the play.
    if (command->id == engine::CommandId::Cpu && !sent_ &&
        engine::CheckCommand(client_.game(), engine::CommandCaller{}) == engine::CommandResult::Done &&
        client_.game().modes.ZoomTarget == engine::Word::None && lineupRefused(engine::Word::Empty))
        return engine::CommandResult::NotAvailable;
    // The opening presses play this machine's anthems and speak its starting lineups before the
    // call goes, as on one machine; a press that played an anthem sends nothing. (The starting
    // lineups' window is the host's alone.)
    if (!sent_ && window_ && PregamePress(client_.context(), *window_, media_, *command, anthemsPlayed))
        return engine::CommandResult::Done;
    return send(*command, engine::CommandSource::Click);
}

engine::CommandResult NetClientScreen::continueShootout() {
    if (sent_ || !client_.ContinueShootout()) return engine::CommandResult::NotYourTurn;
    sent_ = true;
    ++callsSent;
    if (window_) window_->ShowTurn(client_.game(), false);
    return engine::CommandResult::Done;
}

engine::CommandResult NetClientScreen::key(char typed) {
    // While the host's side decides the turn indicator is red and what is typed is dropped, as it
    // is under the hourglass and while the game runs on by itself, as on one machine.
    const engine::Game& g = client_.game();
    if (g.modes.FastMode == 1 || g.modes.ZoomTarget != engine::Word::None ||
        (window_ && window_->ShowsHourglass()))
        return engine::CommandResult::NotYourTurn;
    // A shot of this side's waiting for its user goes on at any key, also once the call has gone
    // and the indicator is red.
    if (window_ && window_->ClickToShootShown()) {
        window_->HideClickToShoot();
        return engine::CommandResult::Done;
    }
    // "1-Continue" answers its key while the host's shooter waits for this user, the indicator red.
    if (typed == '1' && g.control.ShootoutContinueShown && window_ &&
        !window_->PenaltyShootoutContinuePicture->isHidden())
        return continueShootout();
    if (window_ && window_->OtherMachineDecides()) return engine::CommandResult::NotYourTurn;
    engine::KeyContext context = KeyContextOf(client_.game());
    context.clickToShootShown = window_ && window_->ClickToShootShown();
    const engine::KeyOutcome outcome = engine::KeyToCommand(typed, context);
    // The client flies its own shot videos and keeps the last one's frames, as one machine does.
    if (outcome.action == engine::KeyAction::ReplayShotVideo) {
        if (window_) window_->ReplayLastShot();
        return engine::CommandResult::Done;
    }
    if (outcome.action != engine::KeyAction::Command) return engine::CommandResult::NotAvailable;
    if (window_ && PutsSpotlightsAway(outcome.command)) window_->HideSpotlights();
    // The list shows the teammate the key picks, also when his pick is refused.
    if (window_ && outcome.command.id == engine::CommandId::PlayCallList)
        window_->PlayCallList->setCurrentRow(outcome.command.option - 1);
    return send(outcome.command, engine::CommandSource::Key);
}

engine::CommandResult NetClientScreen::send(const engine::Command& command, engine::CommandSource source) {
    engine::Game& g = client_.game();
    // "Timeout" is told why not as on one machine: the league's rules and a moment that is no
    // faceoff at any moment, then "Not Available!" under the pause button; at a faceoff the host's
    // side decides, it stays silent.
    const bool timeout = command.id == engine::CommandId::Timeout;
    if (timeout) {
        const engine::CommandResult refused = engine::TimeoutRefusedAtAnyMoment(client_.context());
        if (refused != engine::CommandResult::Done) {
            TellTimeoutRefused(window_.get(), refused);
            return refused;
        }
    }
    if (sent_) return engine::CommandResult::NotYourTurn;
    const engine::CommandResult allowed = engine::CheckCommand(g, engine::CommandCaller{});
    if (timeout && allowed == engine::CommandResult::Paused) TellTimeoutRefused(window_.get(), allowed);
    if (allowed != engine::CommandResult::Done) return allowed;
    // An attempt with nobody to shoot is told so here, before anything goes to the host.
    if (command.id == engine::CommandId::Shootout && !engine::play::ValidSlot(g.ice.ActingSlot)) {
        platform::qt::dialogs().message(window_.get(), kNoShooterText, kNoShooterText);
        return engine::CommandResult::NotAvailable;
    }
    if (command.id == engine::CommandId::Cpu || command.id == engine::CommandId::ContinueOffenseZone) {
        // The host's computer coach decides this one for the client's side.
        client_.SendPlayCall(kNetCpuCall);
    } else {
        // "Continue" of the continue box ends the goal song's count at the press, as on one
        // machine, and the anthem player once the lines pass their check.
        const bool continuing = command.id == engine::CommandId::Continue && media_ != nullptr;
        if (continuing) media_->ContinuePressed();
        // On a network client the engine's command only names the call.
        g.control.NetPlayCallWord = engine::Word::Empty;
        GameCoach coach(client_.context());
        const int beeps = g.control.BeepCount;
        const engine::CommandResult result = coach.Issue(command, source);
        if (result != engine::CommandResult::Done) {
            // A teammate the user may not pick is refused without a sound, as on one machine.
            if (timeout && TellTimeoutRefused(window_.get(), result)) return result;
            if (command.id != engine::CommandId::PlayCallList) platform::qt::dialogs().beep();
            return result;
        }
        // A call the situation refuses (an advance from the wrong dot) only beeps.
        if (g.control.BeepCount != beeps) {
            platform::qt::dialogs().beep();
            return engine::CommandResult::NotAvailable;
        }
        // The command's own lineup check refused it (a power-play or short-handed option with a
        // place left empty): the user hears why, as on one machine.
        if (g.units.LineupValid == 0) {
            g.units.LineupValid = 1;  // told once
            tellLineup(g.units.LineupSide, g.units.LineupFault);
            g.control.NetPlayCallWord = engine::Word::Empty;
            return engine::CommandResult::NotAvailable;
        }
        if (g.control.NetPlayCallWord == engine::Word::Empty) return engine::CommandResult::NotAvailable;
        // The host would refuse the call: the user hears why, as on one machine, and may mend
        // the lineup.
        if (lineupRefused(g.control.NetPlayCallWord)) {
            g.control.NetPlayCallWord = engine::Word::Empty;
            return engine::CommandResult::NotAvailable;
        }
        if (continuing) media_->ContinueLinesPassed();
        // The option pressed goes only with the option's own call: the host reads it again for
        // those, and an earlier one would turn any other call into that option's.
        const engine::CommandId id = command.id;
        if (id != engine::CommandId::OffenseOption && id != engine::CommandId::PowerPlayOption &&
            id != engine::CommandId::ShortHandOption)
            g.control.PlayCallOption = 0;
        client_.SendPlayCall(g.control.NetPlayCallWord);
        g.control.NetPlayCallWord = engine::Word::Empty;
    }
    sent_ = true;
    ++callsSent;
    if (window_) window_->ShowTurn(g, false);
    return engine::CommandResult::Done;
}

bool NetClientScreen::lineupRefused(engine::Word word) {
    const engine::Game& g = client_.game();
    const int cs = session_.NetClientSide;
    const engine::LineupProblem problem = CallLineupProblem(client_.context(), cs, FillPlayCall(g, cs, word));
    if (problem == engine::LineupProblem::None) return false;
    tellLineup(cs, problem);
    return true;
}

void NetClientScreen::tellLineup(int side, engine::LineupProblem problem) {
    if (tell)
        tell(engine::LineupMessage(client_.context(), side, problem, client_.game().ice.ExtraAttacker[side]));
    else
        TellLineupFault(window_.get(), client_.context(), side, problem);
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
    if (platform::qt::dialogs().question(window_.get(), "Are you sure?", "End The Game In Progress?",
                                         platform::qt::Icon::Warning) != platform::qt::Answer::Yes)
        return false;
    // The host learns of it from the closed connection and ends its game too.
    session_.Disconnect();
    return true;
}

}  // namespace gamescreen::ui
