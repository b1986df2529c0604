// Computer games joined from the autoplay window's live panel and played on the game window,
// computer games of the board watched there by choice, and playoff games watched on the screen
// by choice.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <set>

#include "tests/shell/GameScreenFixture.h"

namespace {

using namespace gamescreen_test;

// A computer game of the sample league followed on the autoplay window's live panel, pausing on
// goals, and joined at its first goal; `coach` plays the game window.
struct JoinedGame {
    struct Moment {
        const engine::Game* game = nullptr;
        int visitor = -1, home = -1, period = -1, seconds = -1, play = -1;
    };
    Moment atJoin, onScreen;
    core::PerSide<std::string> control;
    core::GameRecord entry;
    int holds = 0, coached = 0, playedBefore = 0, playedAfter = 0;
    std::size_t scoresBefore = 0, scoresAfter = 0;
    bool gameDone = false, runGoesOn = true;
    QString shownScore;
    std::vector<platform::qt::ScriptedDialogs::Shown> messages;
};

JoinedGame joinAtFirstGoal(SampleSession& s, const std::function<void(GameWindow&, CoachedGame&)>& coach) {
    auto& rules = s.session.league.Rules.LeagueRules;
    rules.PauseGoals = 1;
    rules.KeyPlayPauseTime = 0;
    rules.PauseTeams.fill(255);
    JoinedGame j;
    j.scoresBefore = core::LoadScores(s.session.league.LeagueFolder).size();
    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;  // "End The Game In Progress?": Yes
    auto momentOf = [](const engine::Game& g) {
        return JoinedGame::Moment{&g,
                                  g.score.SideScores[1],
                                  g.score.SideScores[2],
                                  g.clock.CurrentPeriod,
                                  g.clock.PeriodSecondsLeft,
                                  g.flow.PlayNumber};
    };
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        ++j.coached;
        j.onScreen = momentOf(game.context().game);
        j.control = game.context().game.Sides.SideControl;
        coach(w, game);
    };
    auto playedGames = [&] {
        int n = 0;
        for (const auto& game : s.session.league.ScheduleGames) n += game.Status == "P";
        return n;
    };
    onWindow<season::ui::AutoplayWindow>([&](season::ui::AutoplayWindow& board) {
        board.RunModal = [&](QDialog& d) {
            j.gameDone = qobject_cast<season::ui::GameFinishedDialog*>(&d) != nullptr;
        };
        board.SideTabs->setCurrentIndex(1);
        board.HoldStarted = [&] {
            ++j.holds;
            const engine::Game* g = board.HeldGame();
            ASSERT_NE(g, nullptr);
            ASSERT_FALSE(g->flow.GameOver) << "the first goal ended the game";
            ASSERT_TRUE(board.JoinGameCommand->isEnabled());
            j.atJoin = momentOf(*g);
            board.JoinGameCommand->click();
        };
        j.playedBefore = playedGames();
        const int index = board.board().tiles.at(0).scheduleIndex;
        board.onGameAutoClicked(0);
        j.playedAfter = playedGames();
        j.entry = s.session.league.ScheduleGames.at(static_cast<std::size_t>(index - 1));
        j.runGoesOn = board.autoplay().TimerMayStart();
        j.shownScore = board.ScoreLabel[1]->text().trimmed() + "-" + board.ScoreLabel[2]->text().trimmed();
        board.onExitClicked();
    });
    shell::SCHEDULEDGAME(dialogs.context());
    j.scoresAfter = core::LoadScores(s.session.league.LeagueFolder).size();
    j.messages = shown.shown;
    return j;
}

// The game window goes on with the very game (score, clock and play number as they stood),
// both sides the user's; the game is posted once as its schedule game and the run ends.
TEST(GameScreenStart, AComputerGameJoinedFromTheLivePanelGoesOnOnTheScreenAndIsPostedOnce) {
    SampleSession s(31);
    const JoinedGame j = joinAtFirstGoal(s, coachToTheEnd);
    EXPECT_EQ(j.holds, 1);
    ASSERT_EQ(j.coached, 1);
    EXPECT_EQ(j.onScreen.game, j.atJoin.game);
    EXPECT_GE(j.atJoin.visitor + j.atJoin.home, 1);
    EXPECT_EQ(j.onScreen.visitor, j.atJoin.visitor);
    EXPECT_EQ(j.onScreen.home, j.atJoin.home);
    EXPECT_EQ(j.onScreen.period, j.atJoin.period);
    EXPECT_EQ(j.onScreen.seconds, j.atJoin.seconds);
    EXPECT_EQ(j.onScreen.play, j.atJoin.play);
    EXPECT_EQ(j.control[1], "H");
    EXPECT_EQ(j.control[2], "H");
    EXPECT_EQ(j.entry.Status, "P");
    EXPECT_EQ(j.entry.CoachFlags[0], "H");
    EXPECT_EQ(j.entry.CoachFlags[1], "H");
    EXPECT_FALSE(j.runGoesOn);
    EXPECT_TRUE(j.gameDone);
    EXPECT_EQ(j.shownScore.toStdString(),
              std::to_string(j.entry.VisitorScore) + "-" + std::to_string(j.entry.HomeScore));
    expectOnlyTheGameOverBox(j.messages);
    EXPECT_EQ(j.scoresAfter, j.scoresBefore + 1);
    EXPECT_EQ(j.playedAfter, j.playedBefore + 1);
    EXPECT_TRUE(fs::exists(s.session.league.LeagueFolder / platform::TrimSpaces(j.entry.BoxFile)));
}

// Closing the game window of a joined game ends it unposted: the entry is unplayed again.
TEST(GameScreenStart, AJoinedGameLeftOnTheScreenIsNotPosted) {
    SampleSession s(31);
    const JoinedGame j = joinAtFirstGoal(s, [](GameWindow& w, CoachedGame& game) {
        game.runUntilHumanTurn();
        w.close();
    });
    ASSERT_EQ(j.coached, 1);
    EXPECT_EQ(j.entry.Status, "U");
    EXPECT_EQ(j.scoresAfter, j.scoresBefore);
    EXPECT_EQ(j.playedAfter, j.playedBefore);
    EXPECT_FALSE(j.gameDone);
    ASSERT_FALSE(j.messages.empty());
    EXPECT_NE(j.messages.back().text.toStdString().find("was not posted: The game was left before its end."),
              std::string::npos)
        << j.messages.back().text.toStdString();
}

TEST(GameScreenStart, APlayoffGameStartedWithPlayIsWatchedOnTheScreenOnlyByChoiceAndCountsInItsSeries) {
    SampleSession s(57);
    core::League& league = s.session.league;
    // Sixteen seeds of eight a bracket, paired, the first series dated April 20.
    core::PlayoffRecord& p = league.Playoffs;
    int seed = 0;
    for (std::size_t t = 1; t < league.Teams.size() && seed < 16; ++t)
        if (league.Teams[t].Active == 1)
            p.Seeds[static_cast<std::size_t>(++seed)] = static_cast<std::int16_t>(t);
    ASSERT_EQ(seed, 16);
    p.TeamsPerBracket = 1;
    ASSERT_FALSE(season::SetPairings(p));
    p.SeriesStartMonth[1] = 4;
    p.SeriesStartDay[1] = 20;
    core::SavePlayoffs(p, league.LeagueFolder);
    const std::size_t playedBefore = core::LoadScores(league.LeagueFolder).size();

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    dialogs.ChoosePlayoffCoaches = [](int, int) {
        return std::optional<core::PerSide<std::string>>({"", "C", "C"});  // "Neither"
    };
    int watched = 0, gameDone = 0;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        ++watched;
        game.modalHook = [&](QDialog& d) {
            gameDone += qobject_cast<season::ui::GameFinishedDialog*>(&d) != nullptr;
        };
        EXPECT_TRUE(game.context().game.Sides.PlayoffGame);
        EXPECT_EQ(game.context().game.start.PlayoffSeries, 1);
        // The watched game waits for "Start" before its first play, and only then.
        int starts = 0;
        for (int step = 0; step < 20000 && !game.gameOver(); ++step) {
            game.runUntilHumanTurn();
            if (!w.PauseCommand->isHidden() && w.PauseCommand->text() == "Start") {
                ++starts;
                w.PauseCommand->click();
            }
        }
        EXPECT_EQ(starts, 1);
    };
    std::vector<int> wins, watchedAfter;
    onWindow<season::ui::PlayoffsWindow>([&](season::ui::PlayoffsWindow& window) {
        // Nobody watches computer games: the first game is played without the screen.
        s.session.program.Settings.SetupData.ViewComputerPlays = 0;
        window.onGameClicked(1);
        wins.push_back(league.Playoffs.SeriesHomeWins[1] + league.Playoffs.SeriesVisitorWins[1]);
        watchedAfter.push_back(watched);
        s.session.program.Settings.SetupData.ViewComputerPlays = 1;
        window.onGameClicked(1);
        wins.push_back(league.Playoffs.SeriesHomeWins[1] + league.Playoffs.SeriesVisitorWins[1]);
        watchedAfter.push_back(watched);
        window.onExitClicked();
    });
    shell::TOURNAMENTGAMEMENU(dialogs.context());
    EXPECT_EQ(wins, (std::vector<int>{1, 2}));
    EXPECT_EQ(watchedAfter, (std::vector<int>{0, 1}));
    EXPECT_EQ(gameDone, 1);  // the watched game ends with "Game Finished"
    expectOnlyTheGameOverBox(shown.shown);
    const auto played = core::LoadScores(league.LeagueFolder);
    ASSERT_EQ(played.size(), playedBefore + 2);
    for (std::size_t i = playedBefore; i < played.size(); ++i) {
        EXPECT_EQ(played[i].GameKindLetter, "P");
        EXPECT_EQ(played[i].PlayoffGameNumber, 1);
        EXPECT_EQ(played[i].HomeTeam, p.SeriesHome[1]);  // games 1 and 2 at the home team's rink
    }
    // The bracket on file counts both games, and nothing of the playoff game stays set.
    core::PlayoffRecord onFile;
    std::vector<std::int16_t> active(league.Teams.size(), 0);
    for (std::size_t t = 1; t < league.Teams.size(); ++t) active[t] = league.Teams[t].Active;
    core::LoadPlayoffs(onFile, league.LeagueFolder, league.LeagueYear(), active);
    EXPECT_EQ(onFile.SeriesHomeWins[1] + onFile.SeriesVisitorWins[1], 2);
    EXPECT_EQ(s.state.game->start.PlayoffSeries, 0);
    EXPECT_EQ(s.flags.GameYear, 0);
}

// With "View Computer vs Computer Plays" on, "Play Oct 8" shows the day's computer games on the
// game window one after another, both sides the computer's, each waiting for "Start" and posted
// as that day's schedule game, until the day is done; a game the user leaves before "Start" ends
// the run there, saying why, the games after it left unplayed. One-minute periods keep the games
// short.
TEST(GameScreenStart, TheComputerGamesOfADayWatchedPlayByPlayFollowEachOtherOnTheGameWindow) {
    for (const bool leaveSecond : {false, true}) {
        SCOPED_TRACE(leaveSecond ? "the second game left" : "the whole day");
        SampleSession s(41);
        s.session.program.Settings.SetupData.ViewComputerPlays = 1;
        s.session.league.Rules.LeagueRules.PeriodFormat[1] = 1;
        const std::size_t scoresBefore = core::LoadScores(s.session.league.LeagueFolder).size();
        shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
        platform::qt::ScopedScriptedDialogs shown;
        int watched = 0, starts = 0, gameDone = 0;
        std::vector<int> gamesShown;
        core::PerSide<std::string> control;
        dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
            ++watched;
            gamesShown.push_back(s.flags.CurrentGameIndex);
            control = game.context().game.Sides.SideControl;
            game.modalHook = [&](QDialog& d) {
                gameDone += qobject_cast<season::ui::GameFinishedDialog*>(&d) != nullptr;
            };
            if (leaveSecond && watched == 2) return;  // the window closed before "Start"
            for (int step = 0; step < 20000 && !game.gameOver(); ++step) {
                game.runUntilHumanTurn();
                if (!w.PauseCommand->isHidden() && w.PauseCommand->text() == "Start") {
                    ++starts;
                    w.PauseCommand->click();
                }
            }
        };
        std::vector<int> tiles;
        QString progress;
        bool buttonsBack = false;
        onWindow<season::ui::AutoplayWindow>([&](season::ui::AutoplayWindow& board) {
            for (const auto& tile : board.board().tiles) tiles.push_back(tile.scheduleIndex);
            board.onPlayDayClicked(1);
            for (int tick = 0; tick < 50 && board.autoplay().TimerMayStart(); ++tick) board.onPlayTimer();
            progress = board.RunProgress->text();
            buttonsBack = board.Board->buttonsEnabled();
            board.onExitClicked();
        });
        shell::SCHEDULEDGAME(dialogs.context());
        const int day = static_cast<int>(tiles.size());
        ASSERT_GE(day, 3);
        const int played = leaveSecond ? 1 : day;
        EXPECT_EQ(watched, leaveSecond ? 2 : day);
        EXPECT_EQ(starts, played);
        EXPECT_EQ(gameDone, played);
        EXPECT_EQ(control[1], "C");
        EXPECT_EQ(control[2], "C");
        // The games in the day's order, each once.
        EXPECT_EQ(std::set<int>(gamesShown.begin(), gamesShown.end()).size(), gamesShown.size());
        const auto& schedule = s.session.league.ScheduleGames;
        int playedNow = 0;
        for (const auto& g : schedule) playedNow += g.Status == "P";
        EXPECT_EQ(playedNow, played);
        for (std::size_t i = 0; i < gamesShown.size(); ++i)
            EXPECT_EQ(schedule.at(static_cast<std::size_t>(gamesShown[i] - 1)).Status,
                      static_cast<int>(i) < played ? "P" : "U");
        for (const auto& g : schedule) EXPECT_NE(g.Status, "N") << "a game left marked";
        EXPECT_EQ(core::LoadScores(s.session.league.LeagueFolder).size(),
                  scoresBefore + static_cast<std::size_t>(played));
        EXPECT_EQ(progress.toStdString(),
                  std::to_string(played) + " of " + std::to_string(day) + " games played");
        EXPECT_TRUE(buttonsBack);
        ASSERT_FALSE(shown.shown.empty());
        EXPECT_EQ(shown.shown.back().text.toStdString(),
                  leaveSecond ? "A game watched play by play was left before its end: the other " +
                                    std::to_string(day - 2) +
                                    " games asked for were left unplayed. Press a Play button to play on."
                              : std::string(season::kAllPlayedMessage));
    }
}

}  // namespace
