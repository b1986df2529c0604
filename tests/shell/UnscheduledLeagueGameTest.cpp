// Play > "Unscheduled League Game" after the games a user plays before it (one left at its zoom
// stop, a saved schedule game resumed to its end): each unscheduled game is played to its end and
// posted once, as a game outside the schedule, whoever coaches it and whether or not anyone
// watches. The games go through the start command, the team pick, the set-up window and the game
// window as the user plays them.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <initializer_list>

#include "tests/shell/GameScreenFixture.h"

namespace unscheduled_league_game {

using namespace gamescreen_test;

// The pick's row of the team whose city begins so.
int rowOf(const QComboBox& list, const QString& city) {
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i).trimmed().startsWith(city)) return i;
    ADD_FAILURE() << "no team " << city.toStdString();
    return 0;
}

struct Matchup {
    QString visitor, home;
    QDate day;
    bool humanVisitor;
};

// Answers the team pick and the set-up window of the next game start as the user picks the game.
void pickWhenAsked(shell::GameStartDialogs& start, const Matchup& m) {
    start.AnswerGameSetup = [m](settings::ui::PreferencesWindow& form) {
        form.HumanOption[1]->setChecked(m.humanVisitor);
        form.ComputerOption[1]->setChecked(!m.humanVisitor);
        form.ComputerOption[2]->setChecked(true);
        form.get<QCheckBox>("ComputerCheck")->setChecked(false);  // nobody watches the computer's games
        form.get<QCheckBox>("AutomaticallyDisplayBoxAfterGameDoneCheck")->setChecked(false);
        form.onSaveGameSetupClicked();
    };
    onWindow<shell::GameTeamsPick>([m](shell::GameTeamsPick& pick) {
        pick.MonthView->setSelectedDate(m.day);
        pick.onMonthViewClicked();
        pick.VisitorList->setCurrentIndex(rowOf(*pick.VisitorList, m.visitor));
        pick.HomeList->setCurrentIndex(rowOf(*pick.HomeList, m.home));
        pick.PlayCommand->click();
    });
}

int gamesOf(const core::League& league, int team) {
    const core::TeamRecord& t = league.Teams.at(static_cast<std::size_t>(team));
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

// Plays the game through Play > "Unscheduled League Game" and checks that it was posted once as
// a game outside the schedule: in "SCORES" and the standings, no schedule entry changed.
void expectPlayedAndPosted(SampleSession& s, shell::GameStartDialogs& start, const Matchup& m) {
    SCOPED_TRACE(m.visitor.toStdString() + " at " + m.home.toStdString());
    core::League& league = s.session.league;
    const std::size_t playedBefore = core::LoadScores(league.LeagueFolder).size();
    const std::vector<core::GameRecord> scheduleBefore = league.ScheduleGames;
    platform::qt::ScopedScriptedDialogs dialogs;
    int screens = 0;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        ++screens;
        coachToTheEnd(w, game);
    };
    // "Game Finished" closes at once, as a user reads and dismisses it.
    const auto closeGameDone = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* done = qobject_cast<season::ui::GameFinishedDialog*>(top); done && done->isVisible())
                done->okButton->click();
    };
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, closeGameDone);
    closer.start(5);
    pickWhenAsked(start, m);
    shell::LEAGUEGAME(start.context());

    EXPECT_EQ(screens, m.humanVisitor ? 1 : 0);
    EXPECT_TRUE(start.LastPosting().posted) << start.LastPosting().message;
    for (const auto& shown : dialogs.shown)
        if (shown.text != "Game Over") ADD_FAILURE() << "shown: " << shown.text.toStdString();
    const std::vector<core::GameRecord> played = core::LoadScores(league.LeagueFolder);
    ASSERT_EQ(played.size(), playedBefore + 1);
    core::League read;
    core::LoadLeague(read, league.LeagueFolder, s.session.program.Era);
    const int visitor = played.back().VisitorTeam;
    const int home = played.back().HomeTeam;
    EXPECT_EQ(platform::TrimSpaces(league.Teams[static_cast<std::size_t>(visitor)].City),
              m.visitor.toStdString());
    EXPECT_EQ(platform::TrimSpaces(league.Teams[static_cast<std::size_t>(home)].City), m.home.toStdString());
    EXPECT_EQ(played.back().Month, m.day.month());
    EXPECT_EQ(played.back().Day, m.day.day());
    // The standings and the opening screen's recent games (the league's played games) have it.
    EXPECT_EQ(read.PlayedGames.size(), playedBefore + 1);
    EXPECT_EQ(league.PlayedGames.size(), playedBefore + 1);
    EXPECT_EQ(gamesOf(read, visitor), gamesOf(league, visitor));
    EXPECT_EQ(read.ScheduleGames.size(), scheduleBefore.size());
    for (std::size_t i = 0; i < scheduleBefore.size() && i < read.ScheduleGames.size(); ++i)
        EXPECT_EQ(read.ScheduleGames[i].Status, scheduleBefore[i].Status) << "schedule game " << i + 1;
}

// The games of the season's first days, as the user picked them after the earlier game.
const Matchup kOct8Computer{"Elsinvar", "Emberlyn", QDate(2024, 10, 8), false};
const Matchup kOct8ComputerAgain{"Aldervoss", "Amberquay", QDate(2024, 10, 8), false};
const Matchup kOct8HumanVisitor{"Aldervoss", "Amberquay", QDate(2024, 10, 8), true};
const Matchup kOct15Computer{"Belltorr", "Corvalee", QDate(2024, 10, 15), false};

void playTheGames(SampleSession& s, shell::GameStartDialogs& start, std::initializer_list<Matchup> games) {
    for (const Matchup& m : games) expectPlayedAndPosted(s, start, m);
    s.state.game->Sides.GameInProgress = false;
}

// An exhibition zoomed to "1st Period - 10 Minutes" on the game window and closed at that stop.
TEST(UnscheduledLeagueGame, GamesAfterOneLeftAtItsZoomStopArePlayedToTheirEndAndPosted) {
    SampleSession s(4303);
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;
    {
        platform::qt::ScopedScriptedDialogs dialogs;  // "End The Game In Progress?": Yes
        confirmTheGameSetup(start);
        bool stopped = false;
        start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
            game.modalHook = [](QDialog&) {};  // the user's roster before the first play: closed
            ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
            w.ZoomMenu[0]->trigger();  // "1st Period - 10 Minutes"
            stopped = game.runUntilHumanTurn() == gamescreen::CoachStep::Stopped;
            w.close();
        };
        pickTheTeamsWhenAsked();
        shell::EXHIBITIONGAME(start.context());
        ASSERT_TRUE(stopped);
    }
    playTheGames(s, start, {kOct8Computer, kOct8ComputerAgain, kOct8HumanVisitor, kOct15Computer});
}

// A schedule game coached on the game window, left in its second period and resumed to its end
// through "Resume Saved Game": posted as that schedule game, and the games after it are not.
TEST(UnscheduledLeagueGameAfterResume, GamesAfterAResumedScheduleGameArePostedOutsideTheSchedule) {
    SampleSession s(4242);
    auto& schedule = s.session.league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].Status == "P") ++index;
    ASSERT_LT(index, schedule.size());
    schedule[index].CoachFlags = {"C", "H"};
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;
    {
        platform::qt::ScopedScriptedDialogs dialogs;  // "End The Game In Progress?": Yes
        start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
            const engine::Game& g = game.context().game;
            coachUntil(w, game, [&] { return g.clock.CurrentPeriod == 2; });
            w.close();
        };
        ASSERT_EQ(shell::PlayScheduledGame(start.context(), static_cast<int>(index) + 1),
                  shell::WindowOutcome::Closed);
        start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) { coachToTheEnd(w, game); };
        onWindow<tools::ui::ResumeGameDialog>(
            [](tools::ui::ResumeGameDialog& choices) { choices.onGameDoubleClicked(0); });
        shell::RESUMEGAMEMENU(start.context());
        ASSERT_TRUE(start.LastPosting().posted) << start.LastPosting().message;
        ASSERT_EQ(schedule[index].Status, "P");
        EXPECT_EQ(s.flags.ScheduledGame, "N");
    }
    playTheGames(s, start, {kOct8Computer});
}

}  // namespace unscheduled_league_game
