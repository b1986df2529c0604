// The autoplay window's live panel offscreen: a computer game followed play by play, held on
// its key plays, finished, joined and its box score kept.
#include <QScrollBar>

#include "platform/qt/RecordText.h"
#include "tests/season/ui/AutoplayWindowFixture.h"

namespace {

using namespace autoplay_window_test;

// The live panel: all teams paused on goals, ten seconds a pause.
class LivePanelTest : public AutoplayWindowTest {
public:
    void SetUp() override {
        AutoplayWindowTest::SetUp();
        auto& rules = session.league.Rules.LeagueRules;
        rules.PauseGoals = 1;
        rules.KeyPlayPauseTime = 10;
        rules.PauseTeams.fill(255);
    }
};

TEST_F(LivePanelTest, FollowsTheGameAndCountsAGoalsPauseDown) {
    auto w = open();
    w->SideTabs->setCurrentIndex(1);
    // Before a game is followed the panel says so and shows no made-up teams or scores.
    EXPECT_TRUE(w->NotAvailableLabel->isVisible());
    for (std::size_t side = 1; side <= 2; ++side) {
        EXPECT_TRUE(w->TeamLabel[side]->text().isEmpty());
        EXPECT_TRUE(w->ScoreLabel[side]->text().isEmpty());
    }
    EXPECT_TRUE(w->ClockLabel->text().isEmpty());
    std::vector<QString> countdown;
    w->HoldStarted = [&] {
        EXPECT_FALSE(w->calendarFrame->isEnabled());
        EXPECT_TRUE(w->FinishGameCommand->isEnabled());
        EXPECT_EQ(w->ScoreLabel[2]->text(), "1  ");
        countdown.push_back(w->NowPlayingTimerLabel->text());
        for (int tick = 0; tick < 10; ++tick) w->onNowPlayingTimerTimeout();
        countdown.push_back(w->NowPlayingTimerLabel->text());
    };
    w->onGameAutoClicked(0);
    EXPECT_EQ(w->HoldCount, 1);  // the one goal, which ended the game
    EXPECT_EQ(countdown, (std::vector<QString>{":10", ":00"}));
    EXPECT_TRUE(w->calendarFrame->isEnabled());
    EXPECT_FALSE(w->FinishGameCommand->isEnabled());
    EXPECT_EQ(w->QUARTERLABEL->text(), "F");
    EXPECT_EQ(w->ClockLabel->text(), "0:00");
    const core::GameRecord& g =
        session.league.ScheduleGames.at(static_cast<std::size_t>(w->board().tiles.at(0).scheduleIndex - 1));
    EXPECT_EQ(w->TeamLabel[1]->text().trimmed().toStdString(),
              platform::TrimSpaces(session.league.Teams.at(static_cast<std::size_t>(g.VisitorTeam)).City));
    EXPECT_GT(w->PbpList->count(), 0);
    EXPECT_FALSE(w->NotAvailableLabel->isVisible());
    EXPECT_EQ(g.Status, "P");
}

TEST_F(LivePanelTest, FinishStopsTheRunAndAnotherTabNeverHolds) {
    auto w = open();
    w->SideTabs->setCurrentIndex(1);
    w->HoldStarted = [&] { w->FinishGameCommand->click(); };
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(w->HoldCount, 1);
    int played = 0;
    for (const auto& game : session.league.ScheduleGames) played += game.Status == "P";
    EXPECT_EQ(played, 1);  // the next marked game did not start by itself
    // A new request plays on; on the "Leaders" tab nothing holds.
    w->SideTabs->setCurrentIndex(0);
    w->onPlayDayClicked(4);
    runTimer(*w);
    EXPECT_EQ(w->HoldCount, 1);
    EXPECT_EQ(statusesOnFile(), "PPPPPP");
}

// A game with a visitor goal on its third play, after which it goes on, and two home goals
// that end it on the eighth.
class GoalThenEndResolution : public engine::ResolutionService {
public:
    void ResolvePlay(engine::GameContext& ctx) override {
        engine::Game& g = ctx.game;
        ++plays_;
        if (plays_ == 3) {
            g.score.SideScores[1] = 1;
            g.Sides.SidePlayers[1][1].Stats[2].Goals = 1;
            g.endStage.SideShots[1] = 1;
        }
        if (plays_ == 8) {
            g.score.SideScores[2] = 2;
            g.Sides.SidePlayers[2][1].Stats[2].Goals = 2;
            g.endStage.SideShots[2] = 2;
            g.flow.GameOver = true;
        }
    }

private:
    int plays_ = 0;
};

TEST_F(LivePanelTest, BoxKeepsTheHeldGameAsTempBoxAndTheGamePlaysOnUntouched) {
    GoalThenEndResolution resolution;
    player->Services().resolution = &resolution;
    std::vector<std::pair<std::string, std::vector<std::string>>> reports;
    hooks.ShowReport = [&](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
        reports.emplace_back(kind, lines);
    };
    auto w = open();
    w->SideTabs->setCurrentIndex(1);
    EXPECT_FALSE(w->BoxCommand->isEnabled());
    EXPECT_EQ(w->JoinGameCommand->toolTip(), " Join the current game in progress. ");
    EXPECT_EQ(w->BoxCommand->toolTip(), " View Boxscore. ");
    int holds = 0;
    w->HoldStarted = [&] {
        ++holds;
        const engine::Game* g = w->HeldGame();
        ASSERT_NE(g, nullptr);
        if (g->flow.GameOver) {
            // The game is over: nothing is left to join.
            EXPECT_FALSE(w->JoinGameCommand->isEnabled());
            w->ContinueCommand->click();
            return;
        }
        EXPECT_TRUE(w->BoxCommand->isEnabled());
        const core::Dice diceBefore = session.dice;
        const int play = g->flow.PlayNumber, seconds = g->clock.PeriodSecondsLeft,
                  lines = g->pbp.PbpLineCount;
        // No game window here: Join only beeps.
        const int beeps = dialogs.beeps;
        w->JoinGameCommand->click();
        EXPECT_EQ(dialogs.beeps, beeps + 1);
        EXPECT_EQ(g->Sides.SideControl[1], "C");
        w->BoxCommand->click();
        // The box read the game and drew no dice.
        core::Dice before = diceBefore, after = session.dice;
        EXPECT_EQ(before.Fraction(), after.Fraction());
        EXPECT_EQ(g->flow.PlayNumber, play);
        EXPECT_EQ(g->clock.PeriodSecondsLeft, seconds);
        EXPECT_EQ(g->pbp.PbpLineCount, lines);
        EXPECT_TRUE(w->autoplay().AutoplayHold);
        const auto stored = season::LoadBoxScoreFile(fx.folder, "Temp.box");
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->SideScores[1], 1);
        EXPECT_EQ(stored->SideScores[2], 0);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "BOX");
        EXPECT_FALSE(reports[0].second.empty());
        EXPECT_EQ(reports[0].second, stored->TextLines);
        w->ContinueCommand->click();
    };
    w->onGameAutoClicked(0);
    EXPECT_EQ(holds, 2);  // the visitor goal, then the end
    const core::GameRecord& g =
        session.league.ScheduleGames.at(static_cast<std::size_t>(w->board().tiles.at(0).scheduleIndex - 1));
    EXPECT_EQ(g.Status, "P");
    EXPECT_EQ(g.VisitorScore, 1);
    EXPECT_EQ(g.HomeScore, 2);
    EXPECT_EQ(g.CoachFlags[0], "C");
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
    // Outside a hold the box does nothing.
    const int beeps = dialogs.beeps;
    w->onBoxClicked();
    EXPECT_EQ(dialogs.beeps, beeps + 1);
    EXPECT_EQ(reports.size(), 1u);
}

// Plays of scripted lines after the opening faceoff's: a play of one line, one of three lines of
// which the second repeats the first, then two lines that end the game.
class ScriptedLines : public engine::ResolutionService {
public:
    void ResolvePlay(engine::GameContext& ctx) override {
        engine::Game& g = ctx.game;
        const std::vector<std::vector<std::string>> plays = {
            {"Opening play"},
            {"Whistle"},
            {"  Ko\xEBn <b>Nord\xE9 & <i> skates in", "Ko\xEBn <b>Nord\xE9 & <i> skates in", "Zo\xEB shoots"},
            {"Saved by \xC5ldervoss, N\xF8rd", "Game over soon"}};
        const auto& lines = plays[static_cast<std::size_t>(std::min(plays_, 3))];
        for (const std::string& text : lines)
            g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = text;
        if (++plays_ == 4) g.flow.GameOver = true;
    }

private:
    int plays_ = 0;
};

// The live list takes the plays of two lines or more, tidied as the game window shows them, each
// under a rule of 99 hyphens, and shows its newest entry.
TEST_F(LivePanelTest, TheListTakesPlaysOfTwoLinesOrMoreEachUnderARule) {
    ScriptedLines resolution;
    player->Services().resolution = &resolution;
    auto w = open();
    w->SideTabs->setCurrentIndex(1);
    w->onGameAutoClicked(0);
    std::vector<std::string> shown;
    for (int i = 0; i < w->PbpList->count(); ++i)
        shown.push_back(platform::qt::toRecordText(w->PbpList->item(i)->text()));
    const std::string rule(99, '-');
    const auto opening = std::find(shown.begin(), shown.end(), "Opening play");
    ASSERT_NE(opening, shown.end());
    ASSERT_GE(shown.end() - opening, 8);
    // The one-line play between the opening and the rush left nothing.
    EXPECT_EQ(std::vector<std::string>(opening, opening + 8),
              (std::vector<std::string>{"Opening play", rule, "Ko\xEBn <b>Nord\xE9 & <i> skates in", "..",
                                        "Zo\xEB shoots", rule, "Saved by \xC5ldervoss, N\xF8rd",
                                        "Game over soon"}));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Whistle"), 0);
    EXPECT_EQ(shown.back(), rule);
    EXPECT_EQ(w->PbpList->currentRow(), w->PbpList->count() - 1);
}

// A goal that comes as the fourth period ends and leaves the sides apart: the game is decided, so
// the hold offers neither Join nor Next nor Exit; Continue goes on.
class DecidedAtAPeriodEnd : public engine::ResolutionService {
public:
    void ResolvePlay(engine::GameContext& ctx) override {
        engine::Game& g = ctx.game;
        if (++plays_ == 3) {
            g.clock.CurrentPeriod = 4;
            g.clock.PeriodEndMarks[0] = 1;
            g.score.SideScores[1] = 1;
            g.Sides.SidePlayers[1][1].Stats[2].Goals = 1;
            g.endStage.SideShots[1] = 1;
        }
        if (plays_ == 5) g.flow.GameOver = true;
    }

private:
    int plays_ = 0;
};

TEST_F(LivePanelTest, AGameDecidedAsALatePeriodEndsOffersNoJoinNextOrExit) {
    DecidedAtAPeriodEnd resolution;
    player->Services().resolution = &resolution;
    auto w = open();
    w->SideTabs->setCurrentIndex(1);
    int holds = 0;
    w->HoldStarted = [&] {
        if (++holds == 1) {
            ASSERT_EQ(w->HeldGame()->clock.CurrentPeriod, 4);
            EXPECT_FALSE(w->JoinGameCommand->isEnabled());
            EXPECT_FALSE(w->NextPlayCommand->isEnabled());
            EXPECT_FALSE(w->ExitCommand->isEnabled());
            EXPECT_TRUE(w->ContinueCommand->isEnabled());
            EXPECT_TRUE(w->FinishGameCommand->isEnabled());
        }
        w->ContinueCommand->click();
    };
    w->onGameAutoClicked(0);
    EXPECT_GE(holds, 1);
}

// The game about to start: the board goes to its day and scrolls its row into sight, and its tile
// says it is being played, its buttons waiting for the run.
TEST_F(LivePanelTest, TheGameBeingPlayedIsMarkedOnItsDaysBoard) {
    // Fourteen games on October 5 (the fixture's first two, then copies), the rest later.
    auto& games = session.league.ScheduleGames;
    const core::GameRecord first = games[0];
    for (int k = 0; k < 12; ++k) games.insert(games.begin() + 2, first);
    season::SaveLeagueSchedule(session.league);
    auto w = open();
    w->SideTabs->setCurrentIndex(1);
    // The board stands on another day.
    w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 7));
    ASSERT_EQ(w->BoardDay, 7);
    std::vector<std::pair<int, int>> marked;  // board day and tile at each hold
    w->HoldStarted = [&] {
        marked.emplace_back(w->BoardDay, w->Board->nowPlaying());
        EXPECT_FALSE(w->Board->buttonsEnabled());
        // Row 5 is the fourth shown.
        if (w->Board->nowPlaying() == 13) {
            EXPECT_EQ(w->AutoPlayScroll->value(), 1);
        }
        w->ContinueCommand->click();
    };
    w->onPlayDayClicked(4);
    ASSERT_FALSE(marked.empty());
    EXPECT_EQ(marked.front(), std::make_pair(5, 0));
    runTimer(*w);
    bool thirteen = false;
    for (const auto& [day, tile] : marked) thirteen |= day == 5 && tile == 13;
    EXPECT_TRUE(thirteen);
    // Once played the board shows results, no game marked.
    EXPECT_EQ(w->Board->nowPlaying(), -1);
}

}  // namespace
