#include "gamescreen/ui/CoachedGame.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "engine/control/Decisions.h"
#include "engine/control/GameKeys.h"
#include "engine/control/GameLifecycle.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineupCheck.h"
#include "gamescreen/control/GoalieServerChoice.h"
#include "gamescreen/manualentry/ManualEntryPanel.h"
#include "gamescreen/manualentry/ManualEntryPosting.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/panels/CoachPanel.h"
#include "gamescreen/panels/OnIceRatingsNow.h"
#include "gamescreen/panels/PeriodRecap.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "gamescreen/ui/EditGameStatsWindow.h"
#include "gamescreen/ui/FatigueAlert.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GoaliePenaltyServerDialog.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "gamescreen/ui/PeriodRecapDialog.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

CoachedGame::CoachedGame(GameWindow& window, engine::Game& game, core::League& league,
                         const core::EraTable& era, core::Dice& dice, engine::PlayServices& services,
                         const core::PhraseTable* phrases, const core::SetupRecord* setup,
                         NetHostGame* netHost)
    : QObject(&window),
      window_(window),
      services_(services),
      // A hosted game's plays go through the network's wrapper, which shows them with ours.
      previousPresenter_(
          std::exchange(services.presenter, netHost != nullptr ? &netHost->presenter() : &presenter_)),
      videoMedia_(*services.media, shotLog_, videoDice_),
      previousMedia_(std::exchange(services.media, &videoMedia_)),
      previousNetwork_(netHost != nullptr ? std::exchange(services.network, netHost) : services.network),
      ctx_(game, league, era, dice, services, window, wait_, phrases, setup),
      coach_(ctx_) {
    presenter_.AttachShotLog(&shotLog_, &videoDice_);
    // A decision's play is resolved before its lines are shown: the board waits for them.
    window_.scoreboardHeld = [this] { return presenter_.HoldsScoreboard(); };
    if (netHost != nullptr) attachNetHost(*netHost);
    connect(&window_, &GameWindow::sideChosen, this, [this](int side) { ctx_.game.flow.CurrentSide = side; });
    // Rosters > "Home" opens the home side's roster over the game; nothing is worked out again
    // afterwards.
    connect(&window_, &GameWindow::rosterChosen, this, [this](int side) {
        if (showRoster && !over_) holdWhile([&] { showRoster(side); });
    });
    connect(&window_, &GameWindow::teamRosterChosen, this, [this](int side) {
        if (!showRoster || over_) return;
        holdWhile([&] { showRoster(side); });
        ctx_.participants.ComputeOnIceRatings(ctx_);
        window_.DisplayRatingsAndPenaltyBox(ctx_.game);
    });
    // The host sends the decision point again when the other machine's screen needs rebuilding.
    window_.InternetResetGameScreenMenu->setEnabled(netHost_ != nullptr);
    connect(&window_, &GameWindow::resetGameScreenChosen, this, [this] {
        if (netHost_ == nullptr || over_) return;
        netHost_->SendPlayBox(ctx_);
        netHost_->WindowPainted();
    });
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    connect(&window_, &GameWindow::playCallClicked, this,
            [this](PlayCallPanelKind panel, int option) { click(panel, option); });
    connect(&window_, &GameWindow::keyTyped, this, [this](char typed) { key(typed); });
    connect(&window_, &GameWindow::unitChosen, this, [this](int line, int pair) { sendUnit(line, pair); });
    attachLinesFrame();
    connect(&window_, &GameWindow::autoLinesClicked, this,
            [this](bool always, bool atFaceoffs) { setAutoLines(always, atFaceoffs); });
    connect(&window_, &GameWindow::strategyMoved, this,
            [this](int slider, int value) { setStrategy(static_cast<StrategySlider>(slider), value); });
    connect(&window_, &GameWindow::shiftOnlyClicked, this, [this](bool on) { coach_.SetShiftOnly(on); });
    connect(&window_, &GameWindow::shootoutShooterChosen, this,
            [this](int slot) { chooseShootoutShooter(slot); });
    connect(&window_, &GameWindow::shootoutContinueClicked, this, [this] { continueShootout(); });
    connect(&window_, &GameWindow::goalieClicked, this, [this] { goalieCommandClick(); });
    connect(window_.IcePicture, &RinkView::markerClicked, this, [this](int marker) { markerClick(marker); });
    connect(&window_, &GameWindow::zoomChosen, this, [this](int index) { zoom(index); });
    connect(&window_, &GameWindow::pauseClicked, this, [this] { onPauseClicked(); });
    window_.closeRequest = [this] { return confirmClose(); };
    if (ManualEntryPanel* panel = window_.manualEntryPanel) {
        panel->goRequest = [this] { return postManualEntry(); };
        panel->editStats = [this](int side) { editGameStats(side); };
        panel->changed = [this] { refresh(true); };
        panel->showLines = [this](int) {
            QTabWidget* tabs = window_.LineupTab;
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->tabText(t) == "Coach") tabs->setCurrentIndex(t);
            refresh(true);
        };
        presenter_.beforePresent = [panel](engine::GameContext& c) { UseManualEntryLog(panel->state, c); };
    }
    presenter_.panelRows = [this] { return window_.PbpPanelRowsFit(); };
    connect(&window_, &GameWindow::optionChosen, this, [this](int item) {
        if (item != 9) return;
        window_.ReplayLastShot();
        if (ctx_.game.Sides.FirstPlayRun) window_.FocusKeyPressList();
    });
    connect(&window_, &GameWindow::shadowChosen, this, [this](int pair, bool target, int slot) {
        // The pairing of the side the lists stand for (the computer's side may be about to
        // decide meanwhile); nothing while a decision runs.
        engine::Game& g = ctx_.game;
        const int side = window_.ShadowListsSide();
        if (stepping_ || over_ || pair < 1 || pair > 2 || side < 1 || side > 2) return;
        auto& pairs = target ? g.marks.ShadowTargets : g.marks.ShadowPlayers;
        pairs[static_cast<std::size_t>(pair)][static_cast<std::size_t>(side)] = slot;
        ambience_->resume();
    });
    window_.analysisSource = [this](bool tabShown, bool wide) {
        return BuildPlayAnalysis(ctx_, tabShown, wide);
    };
    window_.unitRatingsSource = [this] { return OnIceRatingsNow(ctx_); };
    presenter_.traceBox = [this](const std::string& text) {
        return platform::qt::dialogs().question(&window_,
                                                platform::qt::fromRecordText(text).replace('\r', '\n'),
                                                "Pelvane Hockey") == platform::qt::Answer::Yes;
    };
    ambience_ =
        std::make_unique<CrowdAmbience>(window_, ctx_.game, [this] { return presenter_.Presenting(); });
    fatigueAlert_ = std::make_unique<FatigueAlert>(
        window_, ctx_.game, [this] { return ctx_.setup != nullptr ? ctx_.setup->FatigueAlert : 0; },
        [this] { return presenting(); });
    plateTimer_.setInterval(kPlateTimerMs);
    connect(&plateTimer_, &QTimer::timeout, this, [this] {
        if (media_ != nullptr) media_->PlateTick(window_.GoalSongClockRuns());
    });
    // Closing the window silences every player: the ambience's own connection stops its timer
    // and the media.
    connect(&window_, &GameWindow::closed, this, [this] { plateTimer_.stop(); });
}

CoachedGame::~CoachedGame() {
    if (media_ != nullptr) media_->ScreenClosed();
    if (netHost_ != nullptr) {
        netHost_->runCall = nullptr;
        netHost_->playShots = nullptr;
        netHost_->lostNotice = nullptr;
        netHost_->unbind();
    }
    services_.network = previousNetwork_;
    window_.closeRequest = nullptr;
    window_.analysisSource = nullptr;
    window_.unitRatingsSource = nullptr;
    window_.scoreboardHeld = nullptr;
    services_.presenter = previousPresenter_;
    services_.media = previousMedia_;
}

void CoachedGame::start() {
    // The screen shows every play: the headless loop's fast mode must not carry over.
    ctx_.game.control.FastModeHeld = false;
    // The game is prepared now: its rules and mode decide the manual-entry switch and panel.
    if (window_.manualEntryPanel != nullptr) window_.manualEntryPanel->attach(&ctx_);
    // The starting lineups come up, once, at the first decision (the loop holds while they are
    // open).
    refresh(false);
    if (media_ != nullptr) {
        ambience_->screenActivated();
        plateTimer_.start();
    }
    schedule();
}

bool CoachedGame::shooterMissing(const engine::Command& command) {
    const engine::Game& g = ctx_.game;
    if (command.id != engine::CommandId::Shootout || engine::play::ValidSlot(g.ice.ActingSlot) ||
        engine::CheckCommand(g, engine::CommandCaller{}) != engine::CommandResult::Done)
        return false;
    platform::qt::dialogs().message(&window_, kNoShooterText, kNoShooterText);
    return true;
}

bool CoachedGame::takesCommand() const {
    return engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done;
}

void CoachedGame::takeShootoutEntry() {
    // The attempt is taken with the entered result, if any (the key and "1-Continue" shoot without
    // asking); the next attempt is entered afresh.
    if (window_.manualEntryPanel != nullptr) window_.manualEntryPanel->shootoutTaken();
}

void CoachedGame::schedule() {
    if (over_) return;
    const auto pause = wait_.TakePause().count();
    // Plays nobody watches (two computer sides, fast mode) follow one another at once; a play
    // to show paces itself.
    const int interval =
        ctx_.game.modes.FastMode == 1 || presenter_.Presenting() || zooming() ? 0 : interval_;
    timer_.start(static_cast<int>(std::max<long long>(interval, pause)));
}

bool CoachedGame::zooming() const {
    const engine::Game& g = ctx_.game;
    return g.modes.ZoomTarget != engine::Word::None && !g.flow.GameOver;
}

void CoachedGame::refresh(bool humanTurn) {
    // The coach panel brings the shown side's stray tactics into its controls' ranges for good.
    RepairCoachPanelTactics(ctx_.game);
    window_.RefreshGameScreen(ctx_.game);
    window_.ShowTurn(ctx_.game, humanTurn);
    // A decision shown as its user will see it: the decision point held for it goes to the other
    // machine with the markers where they stand here.
    if (humanTurn && netHost_ != nullptr) netHost_->WindowPainted();
    // Whatever took the focus while the window was redrawn, the keys reach the game's commands.
    window_.FocusKeyPressList();
    // A new entry once the last one's play has been shown.
    if (humanTurn && window_.manualEntryPanel != nullptr) window_.manualEntryPanel->showForTurn();
}

bool CoachedGame::postManualEntry() {
    if (stepping_ || over_ || timer_.isActive() || presenter_.Presenting()) return false;
    stepping_ = true;
    bool posted = false;
    {
        engine::DecisionScope scope(ctx_.game);
        posted = ManualEntryGo(window_.manualEntryPanel->state, ctx_);
    }
    stepping_ = false;
    if (posted) {
        afterCommand();
    } else {
        // The side whose lineup stopped the entry is told what is missing, as at a play call.
        const int side = window_.manualEntryPanel->state.LineupCheckSide;
        if (side == 1 || side == 2) tellLineupFault(side, engine::FindLineupProblem(ctx_, side));
    }
    return posted;
}

void CoachedGame::editGameStats(int side) {
    if (stepping_ || over_) return;
    EditGameStatsWindow editor(&window_);
    if (editor.Open(ctx_, side)) showModal(editor);
    engine::Game& g = ctx_.game;
    ctx_.lines.SetManpower(ctx_);
    refresh(true);
    // An edit that left the last period at 0:00 ends it (or the game) now.
    if (g.clock.CurrentPeriod >= engine::play::RegulationPeriods(ctx_) && g.clock.PeriodSecondsLeft == 0) {
        g.clock.PlayTime = 0;
        ctx_.clock.RunClock(ctx_);
        afterCommand();
    }
}

bool CoachedGame::presentNext() {
    // A shot that waited flies before anything more is shown.
    if (flight_) {
        flyShotVideo();
        return true;
    }
    const std::optional<PresentStep> step = presenter_.NextStep();
    if (!step) return false;
    if (step->startsPlay && step->play != nullptr) window_.ShowPlayStart(*step->play);
    int extraPauseMs = 0;
    switch (step->kind) {
        case PresentStepKind::ClearPanel:
            window_.ClearPbpPanel();
            break;
        case PresentStepKind::Line: {
            playLineScenes(*step, LineSceneMoment::BeforeText);
            window_.ShowPresentedLine(*step->line, videoDice_);
            playLineScenes(*step, LineSceneMoment::AfterText);
            const bool first = step->play != nullptr && step->line == &step->play->lines.front();
            if (first) lineSounds_ = step->play->lineSounds;
            const int line = std::clamp(step->line->line, 0, 100);
            // A line whose shot flies has its sounds from the video, the rest after it.
            const bool flies = ctx_.setup != nullptr && ctx_.setup->ShowShotVideo == 1 &&
                               step->play != nullptr && !ctx_.game.modes.FastMode &&
                               ctx_.game.modes.ZoomTarget == engine::Word::None;
            if (media_ != nullptr && !flies)
                media_->ShowLine(ctx_.game, *step->line, *step->play, window_.isVisible(), false,
                                 lineSounds_[static_cast<std::size_t>(line)]);
            // The skaters move with the play; the screen's dice keep the game's draws untouched.
            extraPauseMs = std::max(0, window_.ShowPostPlayLayout(ctx_.game, *step->line, first, videoDice_));
            if (flies && beginShotVideo(*step, step->pauseMs + extraPauseMs)) return true;
            if (!flies) drawUnflownShotScene(*step);
            if (media_ != nullptr && flies)
                media_->ShowLine(ctx_.game, *step->line, *step->play, window_.isVisible(), false,
                                 lineSounds_[static_cast<std::size_t>(line)]);
            playLineScenes(*step, LineSceneMoment::AfterLine);
            break;
        }
        case PresentStepKind::PlayEnd:
            playPlayScenes(*step, PlaySceneMoment::AfterLines);
            window_.ShowPlayEnd(*step->play);
            // The narrator's summary waits for the play's sound effects to end.
            if (media_ != nullptr && ctx_.setup != nullptr &&
                SummaryWaitsForEffects(step->play->summary, *ctx_.setup))
                wait_.WaitUntil([this] { return !media_->EffectsPlaying(); });
            break;
        case PresentStepKind::Summary:
            summarize(*step);
            break;
        case PresentStepKind::LampOut: {
            window_.HideGoalLamp();
            playPlayScenes(*step, PlaySceneMoment::AfterLamp);
            // The play is over on screen: the save at key moments, the recap once a period has
            // ended. The arena's sound before a faceoff is the game media's, played at the
            // play's end from the screen's own dice.
            if (media_ != nullptr) media_->EndPlay(ctx_.game, *step->play, window_.isVisible());
            const PlayWrapUp& wrap = step->play->wrapUp;
            if (wrap.autosave && autosave) autosave();
            break;
        }
        case PresentStepKind::Spotlight:
            window_.ShowSpotlights(ctx_.game, step->play->spotlights);
            break;
        case PresentStepKind::SpotlightsOut:
            window_.HideSpotlights();
            break;
    }
    // The play is over on screen: the board shows what it did, or the game as it stands when
    // no other play waits behind it; with none behind, the next decision's prompt comes up.
    if (step->endsPlay) {
        if (presenter_.HoldsScoreboard())
            window_.ShowBoardFigures(step->play->board);
        else
            window_.DisplayScoreboard(ctx_.game);
        window_.ShowDecisionPrompt();
    }
    standFor(step->pauseMs + extraPauseMs);
    return true;
}

void CoachedGame::standFor(int pauseMs) {
    // The step stands for its pause through the screen's waits, never blocking the event loop;
    // a wait for a condition comes first, the pause after it.
    wait_.Pause(std::chrono::milliseconds(pauseMs));
    timer_.start(wait_.Holding() ? ScreenWaitService::kHoldCheckMs
                                 : static_cast<int>(wait_.TakePause().count()));
}

void CoachedGame::summarize(const PresentStep& step) {
    if (media_ == nullptr || ctx_.setup == nullptr) return;
    // A zoom chosen while the play was shown silences the summary.
    const bool zoomed = ctx_.game.modes.ZoomTarget != engine::Word::None;
    const SummarySpeech speech = PlanSummarySpeech(step.play->summary, step.summary, *ctx_.setup, zoomed);
    if (!speech.spoken) return;
    // The goal's call brings up the score and clock of its own play, not of any play behind it.
    if (speech.scoreboard) {
        window_.DisplayScoreboard(ctx_.game);
        window_.ShowBoardFigures(step.play->board);
    }
    if (speech.clock) window_.ClockLabel->setText(platform::qt::fromRecordText(step.play->board.clock));
    media_->SpeakSummary(speech, window_.isVisible());
    if (speech.flags == SpeakFlags::PurgeFirst) wait_.WaitUntil([this] { return !media_->Speaking(); });
}

void CoachedGame::presentRemaining() {
    while (presentNext()) {
    }
    timer_.stop();
}

void CoachedGame::tick() {
    // A tick run by hand stands for the timer's: the timer starts again only when this says so.
    timer_.stop();
    presented_ = false;
    if (stepping_ || over_ || endIfLost()) return;
    // A step waiting for its condition, then for its pause, is still being shown.
    if (wait_.Holding()) {
        presented_ = true;
        timer_.start(ScreenWaitService::kHoldCheckMs);
        return;
    }
    if (const auto rest = wait_.TakePause().count(); rest > 0) {
        presented_ = true;
        timer_.start(static_cast<int>(rest));
        return;
    }
    if (presentNext()) {
        presented_ = true;
        return;
    }
    showPregameRosters();
    afterPlayWindows();
    if (watchedGameHolds()) return;
    if (watchedPassDue()) {
        // The user watching has the time to pause the game before the computer decides.
        passWaited_ = true;
        presented_ = true;
        timer_.start(watchedPassMs_);
        return;
    }
    stepping_ = true;
    if (zooming()) {
        // A zoom shows nothing until its stop: decisions follow one another with no pause and
        // no drawing, a batch per tick so the window still answers between batches.
        window_.HoldDrawing(true);
        QElapsedTimer batch;
        batch.start();
        // Nothing is drawn meanwhile: the play the zoom stops on is shown from the board as the
        // plays before it left it.
        BoardFigures before;
        do {
            before = BoardFiguresOf(ctx_.game, ctx_.league);
            last_ = coach_.Step();
            // A period the zoom plays through has no recap: it would come up long after, in
            // the middle of another period.
            if (zooming()) ctx_.game.clock.PeriodRecapPending = false;
            if (last_ == CoachStep::ComputerDecided && zooming() && !presenter_.Presenting())
                afterPlayWindows();
        } while (last_ == CoachStep::ComputerDecided && zooming() && !presenter_.Presenting() &&
                 batch.elapsed() < kZoomBatchMs);
        window_.HoldDrawing(false);
        if (presenter_.HoldsScoreboard()) window_.ShowBoardFigures(before);
    } else {
        last_ = coach_.Step();
    }
    stepping_ = false;
    passWaited_ = false;
    if (endIfLost()) return;
    switch (last_) {
        case CoachStep::HumanTurn:
            // The loop rests until the user's command; the timer starts again after it.
            refresh(true);
            // The other machine's call that came while the loop was busy runs now.
            if (netHost_ != nullptr) netHost_->DecisionWaiting(ctx_);
            return;
        case CoachStep::ComputerDecided:
            refresh(false);
            schedule();
            return;
        case CoachStep::GameOver:
            // The play that ended the game is shown as any other, at its pace and with its shots
            // waiting for the user; the game ends once it has been shown.
            if (presenting() && !ctx_.game.modes.FastMode) {
                refresh(false);
                schedule();
                return;
            }
            [[fallthrough]];
        case CoachStep::Stopped:
        case CoachStep::Stalled:
            over_ = last_ == CoachStep::GameOver || last_ == CoachStep::Stalled;
            presentRemaining();
            // A game the computer finished without drawing shows how it ended: the last play shown,
            // its cards and its lines in the log, from long before the end, go.
            if (last_ == CoachStep::GameOver && ctx_.game.modes.FastMode) {
                ctx_.game.modes.FastMode = false;
                window_.ClearPbpPanel();
                window_.PbpHeader->clear();
                window_.ClearPlayLog();
            }
            refresh(false);
            if (netHost_ != nullptr) netHost_->WindowPainted();
            // The last period's recap follows the final play as any period's does, and the "Game
            // Over" box the recap.
            if (last_ == CoachStep::GameOver) {
                afterPlayWindows();
                // The client hears of the end before this machine's "Game Over" waits for its OK.
                if (netHost_ != nullptr) netHost_->SendGameDone();
                window_.ShowHeldGameOverMessage();
            }
            // At a zoom's stop point the game waits for "Continue".
            if (last_ == CoachStep::Stopped) {
                window_.unsetCursor();
                window_.ShowContinueCommand();
                syncPauseGuard();
            }
            if (over_ && netHost_ != nullptr && last_ != CoachStep::GameOver) netHost_->SendGameDone();
            if (last_ == CoachStep::Stalled && !ctx_.game.units.StallMessage.empty())
                platform::qt::dialogs().message(&window_,
                                                platform::qt::fromRecordText(ctx_.game.units.StallMessage));
            if (over_) emit finished();
            return;
    }
}

CoachStep CoachedGame::runUntilHumanTurn() {
    while (!over_) {
        tick();
        if (window_.ClickToShootShown()) break;
        if (!presented_ && (last_ == CoachStep::HumanTurn || last_ == CoachStep::Stopped)) break;
    }
    timer_.stop();
    return last_;
}

void CoachedGame::afterCommand() {
    const engine::Game& g = ctx_.game;
    if (g.units.LineupValid == 0) {
        // The lineup check refused the call: the user is told what to mend, and calls again.
        tellLineupFault(g.units.LineupSide, g.units.LineupFault);
        ctx_.game.units.LineupValid = 1;  // told once
    }
    refresh(false);
    if (ctx_.game.flow.GameOver) {
        // The command's play ended the game: the loop's next step says so.
        tick();
        return;
    }
    schedule();
}

engine::CommandResult CoachedGame::click(PlayCallPanelKind panel, int option) {
    const std::optional<engine::Command> command = CommandOfClick(panel, option);
    if (!command) return engine::CommandResult::NotAvailable;
    // A timeout press is told why not at any moment, also while the other machine decides: a
    // league without timeouts, then a moment that is no faceoff.
    const bool timeout = command->id == engine::CommandId::Timeout;
    if (timeout) {
        const engine::CommandResult refused = engine::TimeoutRefusedAtAnyMoment(ctx_);
        if (refused != engine::CommandResult::Done) {
            TellTimeoutRefused(&window_, refused);
            return refused;
        }
    }
    // A decision already running, or the loop about to run one, owns the game.
    if (stepping_ || over_ || timer_.isActive()) return engine::CommandResult::NotYourTurn;
    // With manual entry the attempt's result is entered on the shootout's own list first.
    if (command->id == engine::CommandId::Shootout && window_.manualEntryPanel != nullptr &&
        !window_.manualEntryPanel->shootoutEntered())
        return engine::CommandResult::NotAvailable;
    // "Continue" of the continue box, once it is this machine's to press, ends the goal song's
    // count at once and, when the lines pass their check, the anthem player.
    const bool continuing =
        command->id == engine::CommandId::Continue && media_ != nullptr &&
        engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done;
    if (continuing) media_->ContinuePressed();
    if (shooterMissing(*command) || lineupRefused(*command, engine::CommandSource::Click))
        return engine::CommandResult::NotAvailable;
    if (!engine::CallEnabled(ctx_.game, command->id) &&
        engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done) {
        // A button the decision left off (no shot from behind the net, say): the click only beeps.
        platform::qt::dialogs().beep();
        return engine::CommandResult::NotAvailable;
    }
    if (pregamePress(*command)) return engine::CommandResult::Done;
    if (rosterKept(*command)) return engine::CommandResult::NotAvailable;
    // Under the watched game's or the zoom's button a timeout is told why not.
    if (timeout && ctx_.game.control.Paused && !ctx_.game.flow.GameOver) {
        TellTimeoutRefused(&window_, engine::CommandResult::NotAvailable);
        return engine::CommandResult::NotAvailable;
    }
    if (command->id == engine::CommandId::Shootout && takesCommand()) takeShootoutEntry();
    stepping_ = true;
    const int beeps = ctx_.game.control.BeepCount;
    const engine::CommandResult result = coach_.Issue(*command, engine::CommandSource::Click);
    stepping_ = false;
    // A call the situation refuses (an advance from the wrong dot) only beeps.
    if (ctx_.game.control.BeepCount != beeps) platform::qt::dialogs().beep();
    // The play the press resumed has only been resolved: its sounds come as it is shown.
    if (continuing && result == engine::CommandResult::Done && ctx_.game.units.LineupValid != 0)
        media_->ContinueLinesPassed();
    if (result == engine::CommandResult::Done) afterCommand();
    // Out of turn is silent; a timeout that cannot be taken now says why.
    const bool told =
        timeout && result != engine::CommandResult::Paused && TellTimeoutRefused(&window_, result);
    if (!told &&
        (result == engine::CommandResult::RulesForbid || result == engine::CommandResult::NotAvailable) &&
        command->id != engine::CommandId::PlayCallList)
        platform::qt::dialogs().beep();  // a refused pick of a teammate is silent
    return result;
}

void CoachedGame::optionSwitched(int item) {
    // Sounds switched off fall silent at once and the ambience timer runs on, silencing them at
    // each tick; switched on, the crowd starts and the timer runs.
    if (item == 2 && ctx_.setup != nullptr) ambience_->soundSwitched(ctx_.setup->SoundOn == 1);
    // The set-up window's OK starts the crowd afresh, or silences it with the crowd or the
    // sounds turned off there.
    if (item == 8) ambience_->setUpTaken();
    // The rules window may have allowed or barred manual entry: its switch follows.
    if (item == 6 && window_.manualEntryPanel != nullptr) window_.manualEntryPanel->followRules();
    window_.RefreshGameScreen(ctx_.game);
    // The set-up window may have handed the side the loop rests for to the computer, or a held
    // computer game to a user: the loop asks again, and the computer coach decides from here. A
    // side still the user's answers "your turn" once more.
    const bool released = item == 8 && !over_ && releaseWatchedPause();
    if (item == 8 && !over_ && !stepping_ && !timer_.isActive() && !presenting() &&
        (last_ == CoachStep::HumanTurn || released)) {
        // Asked again only to follow the window's changes: a user's decision stays his.
        ctx_.game.control.ReturningFromSetup =
            !(engine::IsComputerSide(ctx_.game.Sides, 1) && engine::IsComputerSide(ctx_.game.Sides, 2));
        schedule();
    }
}

void CoachedGame::holdWhile(const std::function<void()>& open) {
    const bool running = timer_.isActive();
    timer_.stop();
    open();
    if (running && !over_) schedule();
}

engine::CommandResult CoachedGame::continueShootout() {
    if (stepping_ || over_ || timer_.isActive()) return engine::CommandResult::NotYourTurn;
    if (ctx_.game.control.ShootoutContinueShown && ctx_.game.flow.PlaySituation == engine::Word::Shootout)
        takeShootoutEntry();
    stepping_ = true;
    const engine::CommandResult result = coach_.ContinueShootout();
    stepping_ = false;
    if (result == engine::CommandResult::Done) afterCommand();
    return result;
}

engine::CommandResult CoachedGame::key(char typed) {
    // A stretch the computer plays on without stopping, the hourglass up while the game goes on
    // by itself, or the other machine of a network game deciding drops what is typed.
    const engine::Game& g = ctx_.game;
    if (g.modes.FastMode == 1 || g.modes.ZoomTarget != engine::Word::None || window_.ShowsHourglass())
        return engine::CommandResult::NotYourTurn;
    // A shot waiting for the user goes on at any key, while the play is still being shown (in a
    // network game once his call has gone and the indicator is red).
    if (window_.ClickToShootShown()) {
        window_.HideClickToShoot();
        return engine::CommandResult::Done;
    }
    // "1-Continue" answers its key while the computer's shooter waits for this machine's user (in
    // a network game the turn indicator stands red meanwhile).
    if (typed == '1' && ctx_.game.control.ShootoutContinueShown &&
        !window_.PenaltyShootoutContinuePicture->isHidden())
        return continueShootout();
    if (window_.OtherMachineDecides()) return engine::CommandResult::NotYourTurn;
    engine::KeyContext context = KeyContextOf(ctx_.game);
    context.clickToShootShown = window_.ClickToShootShown();
    const engine::KeyOutcome outcome = engine::KeyToCommand(typed, context);
    if (stepping_ || over_ || timer_.isActive()) return engine::CommandResult::NotYourTurn;
    if (outcome.action == engine::KeyAction::ReplayShotVideo) {
        window_.ReplayLastShot();
        return engine::CommandResult::Done;
    }
    if (outcome.action != engine::KeyAction::Command) return engine::CommandResult::NotAvailable;
    if (PutsSpotlightsAway(outcome.command)) window_.HideSpotlights();
    // A key goes straight to the start of play, whose roster questions come before its lineup
    // check (a click checks the lineup first, before its opening steps); the power-play and
    // short-handed calls check the lineup before they start the play, by key as by click.
    const engine::CommandId id = outcome.command.id;
    const bool lineupFirst =
        id == engine::CommandId::PowerPlayOption || id == engine::CommandId::ShortHandOption;
    auto refused = [&] { return lineupRefused(outcome.command, engine::CommandSource::Key); };
    if (shooterMissing(outcome.command) || (lineupFirst && refused()) || rosterKept(outcome.command) ||
        (!lineupFirst && refused()))
        return engine::CommandResult::NotAvailable;
    if (outcome.command.id == engine::CommandId::Shootout && takesCommand()) takeShootoutEntry();
    // The list shows the teammate the key picks, also when his pick is refused.
    if (outcome.command.id == engine::CommandId::PlayCallList)
        window_.PlayCallList->setCurrentRow(outcome.command.option - 1);
    stepping_ = true;
    const int beeps = ctx_.game.control.BeepCount;
    const engine::CommandResult result = coach_.Issue(outcome.command, engine::CommandSource::Key);
    stepping_ = false;
    if (ctx_.game.control.BeepCount != beeps) platform::qt::dialogs().beep();
    if (result == engine::CommandResult::Done) afterCommand();
    return result;
}

engine::CommandResult CoachedGame::sendUnit(int forwardLine, int defencePair) {
    if (stepping_ || over_ || timer_.isActive()) return engine::CommandResult::NotYourTurn;
    ManualEntryPanel* panel = window_.manualEntryPanel;
    const int side = panel != nullptr ? ManualEntryLinesSide(panel->state, ctx_.game) : 0;
    const engine::CommandResult result = coach_.SendUnit(forwardLine, defencePair, side);
    if (result == engine::CommandResult::Done) {
        window_.LinesRedrawnByChange();
        // A changed line starts the pending entry again, its puck column showing who is on now.
        if (panel != nullptr && panel->state.visible) panel->rebuild();
        refresh(true);
    }
    if (result == engine::CommandResult::NotAvailable) platform::qt::dialogs().beep();
    return result;
}

engine::CommandResult CoachedGame::setAutoLines(bool always, bool atFaceoffs) {
    if (stepping_ || over_ || timer_.isActive()) return engine::CommandResult::NotYourTurn;
    const engine::CommandResult result = coach_.SetAutoLines(always, atFaceoffs);
    // A refused change puts the boxes back as the game has them.
    refresh(result == engine::CommandResult::Done ||
            engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done);
    return result;
}

engine::CommandResult CoachedGame::setStrategy(StrategySlider slider, int value) {
    if (stepping_ || over_ || timer_.isActive()) return engine::CommandResult::NotYourTurn;
    int stored = value;
    const engine::CommandResult result = coach_.SetStrategy(slider, value, stored);
    (void)stored;
    if (result == engine::CommandResult::Done && slider == StrategySlider::OffenseSystem) ambience_->resume();
    // The slider shows what is stored: a snapped forecheck, or the old value of a refused move.
    refresh(engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done);
    return result;
}

void CoachedGame::showModal(QDialog& dialog) {
    if (modalHook)
        modalHook(dialog);
    else
        dialog.exec();
}

void CoachedGame::afterPlayWindows() {
    engine::Game& g = ctx_.game;
    // The window is handed back: a flash the play left on the rink has had its moment.
    window_.HideTurnoverIcon();
    const std::pair<int, std::size_t> play{g.flow.PlayNumber, g.control.FilmFrames.size()};
    if (GoalieServerChoiceDue(g) && serverOfferedAt_ != play) {
        serverOfferedAt_ = play;
        GoaliePenaltyServerDialog chooser(g, &window_);
        chooser.onActivated();
        showModal(chooser);
        refresh(false);
    }
    if (PeriodRecapDue(g, ctx_.setup)) {
        g.clock.PeriodRecapPending = false;
        PeriodRecapDialog recap(&window_);
        recap.onActivated(PeriodRecapOf(g, ctx_.league, ctx_.setup), window_.TeamImage);
        showModal(recap);
    }
    // A shown play's end offers the period's recap once: with the recaps off the period's end
    // is forgotten, not kept for a later play. Plays run unseen keep it for the next one shown.
    if (!g.modes.FastMode && g.modes.ZoomTarget == engine::Word::None) g.clock.PeriodRecapPending = false;
    showStartingLineups();
}

engine::CommandResult CoachedGame::chooseShootoutShooter(int slot) {
    if (stepping_ || over_ || timer_.isActive()) return engine::CommandResult::NotYourTurn;
    const engine::CommandResult result = coach_.ChooseShootoutShooter(slot);
    if (result == engine::CommandResult::NotAvailable) platform::qt::dialogs().beep();
    refresh(engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done);
    if (result == engine::CommandResult::Done) ambience_->resume();
    return result;
}

bool CoachedGame::offerRoster(RosterOfferPoint point) {
    RosterOfferUi ui;
    ui.ask = [this](const std::string& text) {
        const QString t = platform::qt::fromRecordText(text);
        return platform::qt::dialogs().question(&window_, t, t) == platform::qt::Answer::Yes;
    };
    ui.tell = [this](const std::string& text) {
        const QString t = platform::qt::fromRecordText(text);
        platform::qt::dialogs().message(&window_, t, t);
    };
    ui.showRoster = showRoster;
    return rosterOffer_.Offer(ctx_, point, window_.isVisible(), ui);
}

bool CoachedGame::rosterKept(const engine::Command& command) {
    // An option that calls the play, by click or key, first settles a roster off the league's
    // limits; so does "CPU" where the computer's choice goes through the same start of play.
    const engine::Word s = ctx_.game.flow.PlaySituation;
    const bool cpuStartsPlay =
        command.id == engine::CommandId::Cpu &&
        (engine::IsFaceoff(s) || s == engine::Word::DefenseZone || s == engine::Word::NeutralZone);
    const bool playCall = command.id == engine::CommandId::OffenseOption ||
                          command.id == engine::CommandId::PowerPlayOption ||
                          command.id == engine::CommandId::ShortHandOption || cpuStartsPlay;
    if (!playCall ||
        engine::CheckCommand(ctx_.game, engine::CommandCaller{}) != engine::CommandResult::Done ||
        offerRoster(RosterOfferPoint::PlayCall))
        return false;
    refresh(true);
    return true;
}

bool CoachedGame::confirmClose() {
    if (over_ || !engine::CloseNeedsConfirmation(ctx_.game)) return true;
    // Kept first, whatever the answer: a game ended here can still be taken up again.
    if (autosave) autosave();
    // The game waits while it is asked: it must not play on (or end) behind the question.
    bool yes = false;
    holdWhile([&] {
        yes = platform::qt::dialogs().question(&window_, "Are you sure?", "End The Game In Progress?",
                                               platform::qt::Icon::Warning) == platform::qt::Answer::Yes;
    });
    if (!yes) return false;
    timer_.stop();
    engine::AbandonGame(ctx_);
    over_ = true;
    emit finished();
    return true;
}

}  // namespace gamescreen::ui
