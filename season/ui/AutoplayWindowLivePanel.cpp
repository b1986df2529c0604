// The autoplay window's live panel: the key play it holds for, the game it follows, and joining,
// boxing, continuing and finishing that game.
#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>
#include <exception>
#include <vector>

#include "core/league/LeagueRules.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/PresenterService.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/GameInProgress.h"
#include "season/PostingClockService.h"
#include "season/ui/AutoplayWindow.h"
#include "season/ui/GameFinishedDialog.h"

namespace season::ui {

namespace {

using platform::qt::dialogs;
using platform::qt::Icon;

// The rule of hyphens under each play in the live list.
constexpr int kPlayRuleWidth = 99;

// The scratch stored game of the live panel's Box.
constexpr const char* kLiveBoxFile = "Temp.box";

// A game decided as a period from the fourth on ends is over for the user: he may not join it.
bool decidedAtPeriodEnd(const engine::Game& g) {
    return g.score.SideScores[1] != g.score.SideScores[2] && g.clock.PeriodEndMarks[0] == 1 &&
           g.clock.CurrentPeriod >= 4;
}

}  // namespace

void AutoplayWindow::HoldForKeyPlay(engine::GameContext& ctx, const std::vector<std::string>& playLines) {
    if (!isVisible() || SideTabs->currentIndex() != 1) return;
    const engine::Game& g = ctx.game;
    pauseCountdownActive_ = false;
    autoplay_->AutoplayHold = false;
    if (panelGame_ != autoplay_->CurrentGameIndex) {
        // The first play of a game sets the panel up for it.
        panelGame_ = autoplay_->CurrentGameIndex;
        NotAvailableLabel->hide();
        PbpList->clear();
        keyPlays_.StartGame(g);
        const core::League& league = session_.league;
        for (int side = 1; side <= 2; ++side) {
            const auto i = static_cast<std::size_t>(side);
            const int team = g.Sides.SideTeam[i];
            QPalette colours = TeamLabel[i]->palette();
            if (team >= 1 && static_cast<std::size_t>(team) < league.Teams.size()) {
                const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
                // Both sides show their home colours.
                colours.setColor(QPalette::Window, platform::qt::toQColor(t.HomeBackColor));
                colours.setColor(QPalette::WindowText, platform::qt::toQColor(t.HomeForeColor));
                TeamLabel[i]->setText(q(" " + platform::TrimSpaces(t.City)));
            }
            TeamLabel[i]->setPalette(colours);
            ScoreLabel[i]->setPalette(colours);
            const QPixmap* logo = logoOf(team, LogoPlace::LivePanel);
            TeamImage[i]->setVisible(logo != nullptr);
            if (logo) TeamImage[i]->setPixmap(*logo);
        }
        for (QPushButton* b : {ContinueCommand, JoinGameCommand, NextPlayCommand, ExitCommand})
            b->setEnabled(false);
        // The game plays on without the event loop: the panel is laid out for it now.
        NowPlayingFrame->layout()->activate();
    }
    // A play of one line (a whistle, a timeout) adds nothing; a longer one adds its lines and a
    // rule of hyphens under them, and the list shows its newest entry.
    if (playLines.size() >= 2) {
        for (const std::string& line : playLines) PbpList->addItem(q(platform::TrimSpaces(line)));
        PbpList->addItem(QString(kPlayRuleWidth, QLatin1Char('-')));
        PbpList->setCurrentRow(PbpList->count() - 1);
        PbpList->scrollToBottom();
    }
    refreshNowPlayingPanel(ctx);

    const bool hold =
        keyPlays_.HoldAfterPlay(g, session_.league.Rules.LeagueRules, engine::play::RegulationPeriods(ctx),
                                autoplay_->FinishRequested);
    NowPlayingFrame->repaint();
    if (!hold) return;
    // The run's games posted so far are saved before it waits on the user.
    const std::string problem = autoplay_->CommitPending();
    countRunProgress(-autoplay_->TakeGamesLost());
    if (!problem.empty())
        dialogs().message(this, q(problem), "Pelvane Hockey Scheduled Games", Icon::Warning);
    ++HoldCount;
    autoplay_->AutoplayHold = true;
    const int seconds = session_.league.Rules.LeagueRules.KeyPlayPauseTime;
    if (seconds >= 1) {
        NowPlayingTimerLabel->setText(QString(":%1").arg(seconds, 2, 10, QChar('0')));
        pauseCountdownActive_ = true;
        NowPlayingTimerLabel->show();
        NowPlayingTimer.start();
    }
    liveCtx_ = &ctx;
    setHoldControls(true);
    if (HoldStarted) HoldStarted();
    while (autoplay_->AutoplayHold) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    liveCtx_ = nullptr;
    setHoldControls(false);
}

void AutoplayWindow::setHoldControls(bool holding) {
    ScoreboardBK[1]->setVisible(holding && ScoreboardBK[1]->property("puck").toBool());
    ScoreboardBK[2]->setVisible(holding && ScoreboardBK[2]->property("puck").toBool());
    for (QPushButton* b : {ContinueCommand, FinishGameCommand, BoxCommand}) b->setEnabled(holding);
    // A game decided as a late period ends is not offered to join, to step or to leave; a game
    // over is not offered to join either.
    const engine::Game* g = HeldGame();
    const bool decided = g && decidedAtPeriodEnd(*g);
    NextPlayCommand->setEnabled(holding && !decided);
    ExitCommand->setEnabled(holding && !decided);
    JoinGameCommand->setEnabled(holding && g && !g->flow.GameOver && !decided);
    calendarFrame->setEnabled(!holding);
    Grid->setEnabled(!holding);
    if (!holding) NowPlayingTimerLabel->hide();
}

void AutoplayWindow::refreshNowPlayingPanel(const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        ScoreLabel[i]->setText(QString::number(g.score.SideScores[i]) + "  ");
        ScoreboardBK[i]->setProperty("puck", g.flow.PuckSide == side);
    }
    QUARTERLABEL->setText(q(NowPlayingPeriod(g.clock.CurrentPeriod, g.flow.GameOver)));
    ClockLabel->setText(g.flow.GameOver ? QString("0:00")
                                        : q(NowPlayingClock(g.clock.PeriodSecondsLeft, g.clock.ClockTenths)));
}

void AutoplayWindow::onNowPlayingTimerTimeout() {
    const QString text = NowPlayingTimerLabel->text();
    const int n = text.right(2).toInt();
    if (n <= 0 || !pauseCountdownActive_) {
        NowPlayingTimerLabel->hide();
        return;
    }
    NowPlayingTimerLabel->setText(QString(":%1").arg(n - 1, 2, 10, QChar('0')));
    if (n - 1 == 0) {
        pauseCountdownActive_ = false;
        autoplay_->AutoplayHold = false;
        NowPlayingTimer.stop();
    }
}

void AutoplayWindow::onNextPlayClicked() {
    keyPlays_.StepToNextPlay = true;
    pauseCountdownActive_ = false;
    autoplay_->AutoplayHold = false;
}

const engine::Game* AutoplayWindow::HeldGame() const { return liveCtx_ ? &liveCtx_->game : nullptr; }

void AutoplayWindow::onJoinGameClicked() {
    engine::GameContext* ctx = liveCtx_;
    const int index = autoplay_->CurrentGameIndex;
    const bool scheduled =
        index >= 1 && static_cast<std::size_t>(index) <= session_.league.ScheduleGames.size();
    if (!ctx || !scheduled || !autoplay_->AutoplayHold || ctx->game.flow.GameOver ||
        decidedAtPeriodEnd(ctx->game) || !hooks_.PlayJoinedGame || !enginePlayer_) {
        dialogs().beep();
        return;
    }
    engine::Game& g = ctx->game;
    // The run ends with this game; both sides are the user's, here and on the schedule entry
    // (in memory: the posting writes it).
    autoplay_->AutoplayOn = false;
    g.Sides.SideControl[1] = "H";
    g.Sides.SideControl[2] = "H";
    session_.league.ScheduleGames[static_cast<std::size_t>(index - 1)].CoachFlags = {"H", "H"};
    // The game window shows every play from here.
    g.modes.FastMode = 0;
    joinedGame_ = index;
    // The hold ends at once: the next decision is the user's, and the game player hands the
    // game to the game window there.
    pauseCountdownActive_ = false;
    NowPlayingTimer.stop();
    autoplay_->AutoplayHold = false;
}

void AutoplayWindow::onBoxClicked() {
    if (!liveCtx_ || !autoplay_->AutoplayHold) {
        dialogs().beep();
        return;
    }
    const core::Program& program = session_.program;
    InProgressSave save;
    save.Today = TodayText();
    const int month = liveCtx_->game.start.GameMonth;
    if (month >= 1 && month <= 12)
        save.SeasonMonthName = program.SeasonMonthNames[static_cast<std::size_t>(month)];
    save.Layout = BoxLayoutOf(program.Settings.SetupData);
    std::vector<std::string> lines;
    try {
        SaveStoredGameNow(*liveCtx_, kLiveBoxFile, save);
        // The box score shown is the one read back from the stored copy.
        const auto stored = LoadBoxScoreFile(session_.league.LeagueFolder, kLiveBoxFile);
        if (!stored) {
            dialogs().beep();
            return;
        }
        lines = stored->TextLines;
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Scheduled Games",
                          Icon::Warning);
        return;
    }
    if (hooks_.ShowReport) hooks_.ShowReport(this, "BOX", lines);
}

void AutoplayWindow::onContinueClicked() {
    if (!autoplay_->GameRunning()) {
        dialogs().beep();
        return;
    }
    autoplay_->AutoplayHold = false;
}

void AutoplayWindow::onFinishGameClicked() {
    pauseCountdownActive_ = false;
    autoplay_->AutoplayHold = false;
    autoplay_->FinishRequested = true;
}

void AutoplayWindow::onLivePanelExitClicked() {
    pauseCountdownActive_ = false;
    const std::string problem = autoplay_->ExitNowPlaying();
    if (!problem.empty()) dialogs().message(this, q(problem), "Schedule", Icon::Warning);
    DisplaySked();
    hide();
}

}  // namespace season::ui
