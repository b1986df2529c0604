#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "core/records/PlayoffFile.h"
#include "core/records/ScheduleFiles.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "season/BoxScoreFile.h"
#include "season/PlayoffBracket.h"
#include "season/ui/AutoplayWindow.h"
#include "season/ui/GameFinishedDialog.h"
#include "season/ui/PlayoffsWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/GameStartCommands.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/ReportOutput.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tools/ui/ResumeGameDialog.h"

namespace {

namespace fs = std::filesystem;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// The shipped sample league in a temporary folder, loaded into a session.
struct SampleSession {
    pelvane::test::TempFolder tmp;
    core::Session session;
    shell::MainMenuState state;
    shell::GameStartFlags flags;

    explicit SampleSession(std::uint64_t seed) {
        pelvane::test::qtTestApp();
        fs::copy(fs::path(PELVANE_INSTALL_DIR) / "Pelvane Sample League", tmp.path() / "league",
                 fs::copy_options::recursive);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, tmp.path() / "league", session.program.Era);
        session.dice = core::Dice(seed);
    }
};

// Plays the shown game to its end as a user would: the first button of the picture in front of
// him (the shootout's continue panel among them), or Continue; the computer decides for him only where the
// engine turned the click down.
void coachUntil(GameWindow& w, CoachedGame& game, const std::function<bool()>& done) {
    const engine::Game& g = game.context().game;
    // A window the game opens over itself (a goalie penalty's server, a period recap) is left
    // to its defaults, as a user who closes it at once.
    if (!game.modalHook) game.modalHook = [](QDialog&) {};
    for (int decisions = 0; !game.gameOver() && !done(); ++decisions) {
        ASSERT_LT(decisions, 6000) << "the game does not end";
        game.runUntilHumanTurn();
        if (game.gameOver()) break;
        const int plays = g.flow.PlayNumber;
        const engine::Word situation = g.flow.PlaySituation;
        bool clicked = false;
        for (QWidget* picture :
             {w.BalancedPlayCallPicture, w.PowerPlayPlayCallPicture, w.ShortHandPlayCallPicture,
              w.PenaltyShotPlayCallPicture, w.ShootOutPlayCallPicture, w.EmptyNetPlayCallPicture,
              w.RushPlayCallPicture, w.ShooterPlayCallPicture, w.OffensePlayCallPicture,
              w.PenaltyShootoutContinuePicture}) {
            if (clicked || !picture->isVisible()) continue;
            for (QPushButton* b : picture->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled()) {
                    b->click();
                    clicked = true;
                    break;
                }
        }
        if (!clicked && w.ContinueCommand->isVisible()) {
            w.ContinueCommand->click();
            clicked = true;
        }
        if (!clicked || (!g.flow.GameOver && g.flow.PlayNumber == plays && g.flow.PlaySituation == situation))
            w.CPUCommand->click();
    }
}
void coachToTheEnd(GameWindow& w, CoachedGame& game) {
    coachUntil(w, game, [] { return false; });
}

// The messages of a game coached to its end on the screen: its one "Game Over" box, and
// nothing else.
void expectOnlyTheGameOverBox(const std::vector<platform::qt::ScriptedDialogs::Shown>& shown) {
    int boxes = 0;
    for (const auto& message : shown) {
        if (message.text == "Game Over" && message.title == "Game Over!")
            ++boxes;
        else
            ADD_FAILURE() << message.text.toStdString();
    }
    EXPECT_EQ(boxes, 1);
}

struct Played {
    bool shown = false;
    int visitor = -1, home = -1;
    std::string finalText;
    int shownVisitor = -1, shownHome = -1;
    int gameDoneShown = 0;  // "Game Finished" dialogs the end of the game opened
    std::string gameDoneScore;
    std::string gameDoneFirstStar;
};

// Answers the team pick of the next game start: the first two teams, the user coaching the
// home side.
void pickTheTeamsWhenAsked() {
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* pick = qobject_cast<shell::GameTeamsPick*>(top); pick && pick->isVisible()) {
                pick->CoachList->setCurrentIndex(pick->CoachList->findData(shell::kCoachHome));
                pick->PlayCommand->click();
            }
    });
}

// Starts a game by the main window's command, picks the first two teams with the user coaching
// the home side in the team pick, and coaches it to its end.
Played playFromTheStartPath(SampleSession& s, void (*command)(shell::GameStartContext&)) {
    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    Played played;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        played.shown = w.isVisible();
        game.modalHook = [&](QDialog& d) {
            if (auto* done = qobject_cast<season::ui::GameFinishedDialog*>(&d)) {
                ++played.gameDoneShown;
                played.gameDoneFirstStar = done->StarLabel[1]->text().toStdString();
                played.gameDoneScore =
                    (done->PointsLabel[1]->text().trimmed() + "-" + done->PointsLabel[2]->text().trimmed())
                        .toStdString();
            }
        };
        coachToTheEnd(w, game);
        const engine::Game& g = game.context().game;
        played.visitor = g.score.SideScores[1];
        played.home = g.score.SideScores[2];
        played.finalText = w.FinalScoreLabel->text().toStdString();
        played.shownVisitor = w.ScoreLabel[1]->text().toInt();
        played.shownHome = w.ScoreLabel[2]->text().toInt();
    };
    pickTheTeamsWhenAsked();
    command(dialogs.context());
    return played;
}

TEST(GameScreenStart, AnExhibitionCoachedFromTheWindowEndsWithTheEngineScoreAndPostsNothing) {
    SampleSession s(4243);  // a game decided before a shootout, so the engine score is the final
    const std::size_t playedBefore = core::LoadScores(s.session.league.LeagueFolder).size();
    platform::qt::ScopedScriptedDialogs dialogs;
    const Played p = playFromTheStartPath(s, shell::EXHIBITIONGAME);
    ASSERT_TRUE(p.shown);
    EXPECT_NE(p.visitor, p.home);
    EXPECT_EQ(p.shownVisitor, p.visitor);
    EXPECT_EQ(p.shownHome, p.home);
    EXPECT_NE(p.finalText.find(std::to_string(p.visitor)), std::string::npos) << p.finalText;
    EXPECT_EQ(p.finalText.rfind("Final: ", 0), 0u) << p.finalText;
    EXPECT_EQ(core::LoadScores(s.session.league.LeagueFolder).size(), playedBefore);
    expectOnlyTheGameOverBox(dialogs.shown);
    // With the box score not asked for at the end, "Game Finished" shows the final once.
    EXPECT_EQ(p.gameDoneShown, 1);
    EXPECT_EQ(p.gameDoneScore, std::to_string(p.visitor) + "-" + std::to_string(p.home));
    EXPECT_FALSE(p.gameDoneFirstStar.empty()) << "an exhibition names its stars";
    // The start path leaves no game in progress behind.
    EXPECT_FALSE(s.state.game->Sides.GameInProgress);
}

// After a goal the game so far is kept as a stored game beside the league's files, and closing
// the window keeps it once more before asking, so the stored score is the one at the close.
TEST(GameScreenStart, TheGameInProgressIsKeptAfterAGoalAndWhenTheWindowCloses) {
    SampleSession s(4242);
    platform::qt::ScopedScriptedDialogs dialogs;  // "End The Game In Progress?": Yes
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    auto storedGames = [&] {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(s.session.league.LeagueFolder))
            if (e.path().extension() == ".HAL") found.push_back(e.path());
        return found;
    };
    int goalsAtClose = -1, playsAfterGoal = 0;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        auto goals = [&g] { return g.score.SideScores[1] + g.score.SideScores[2]; };
        coachUntil(w, game, [&] { return goals() > 0; });
        ASSERT_FALSE(game.gameOver());
        // A goal the user's side scored is still being shown: it is kept once the screen has
        // shown the play to its end.
        game.runUntilHumanTurn();
        EXPECT_EQ(storedGames().size(), 1u) << "kept after the goal";
        // A few more plays, then the window is closed in the middle of the game.
        const int playAtGoal = g.flow.PlayNumber;
        coachUntil(w, game, [&] { return g.flow.PlayNumber >= playAtGoal + 5; });
        playsAfterGoal = g.flow.PlayNumber - playAtGoal;
        goalsAtClose = goals();
        w.close();
    };
    pickTheTeamsWhenAsked();
    shell::EXHIBITIONGAME(start.context());
    ASSERT_GE(playsAfterGoal, 5);
    const auto stored = storedGames();
    ASSERT_EQ(stored.size(), 1u);
    const std::string name = stored[0].filename().string();
    EXPECT_NE(name.find(" Ex  "), std::string::npos) << name;
    EXPECT_NE(name.find(" at "), std::string::npos) << name;
    const auto game = season::LoadBoxScoreFile(s.session.league.LeagueFolder, name);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->SideScores[1] + game->SideScores[2], goalsAtClose);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().title.toStdString(), "End The Game In Progress?");
}

// What the game window shows of a game and the players' game blocks behind it.
struct GameOnScreen {
    std::string period, clock, visitor, home;
    std::vector<std::tuple<int, int, int, int, int, int, int>> blocks;  // per side and slot
    bool operator==(const GameOnScreen&) const = default;
};
GameOnScreen onScreen(const GameWindow& w, const engine::Game& g) {
    GameOnScreen shown{w.PeriodLabel->text().toStdString(),
                       w.ClockLabel->text().toStdString(),
                       w.ScoreLabel[1]->text().toStdString(),
                       w.ScoreLabel[2]->text().toStdString(),
                       {}};
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto& b = g.Sides.SidePlayers[side][slot].stats(3);
            shown.blocks.emplace_back(g.Sides.SidePlayers[side][slot].PlayerNumber, b.Goals, b.Assists,
                                      b.ShotsOnGoal, b.Saves, b.IceSeconds, b.PenaltyMinutes);
        }
    return shown;
}

// A league game left in the middle of its second period is kept; "Resume Saved Game" lists it,
// a double-click takes it up on the game window at the same period, clock, score and players'
// game blocks, and played to its end it is posted once, each player's season holding the game
// once, and the saved game is gone.
TEST(GameScreenStart, ASavedGameResumesThroughTheWindowsWhereItStoppedAndIsPostedOnce) {
    SampleSession s(4243);
    auto& league = s.session.league;
    const std::size_t playedBefore = core::LoadScores(league.LeagueFolder).size();
    std::map<int, core::StatBlockRecord> seasonBefore;
    for (const auto& p : league.Players) seasonBefore[p.PlayerNumber] = p.stats(2);
    platform::qt::ScopedScriptedDialogs dialogs;  // "End The Game In Progress?": Yes
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;

    GameOnScreen atClose;
    int pbpAtClose = 0;
    std::string firstPbpLine;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        coachUntil(w, game, [&] { return g.clock.CurrentPeriod == 2 && g.clock.PeriodSecondsLeft <= 600; });
        ASSERT_FALSE(game.gameOver());
        atClose = onScreen(w, g);
        pbpAtClose = g.control.GamePbpReportCount;
        firstPbpLine = g.control.GamePbpReportLines[1];
        w.close();
    };
    pickTheTeamsWhenAsked();
    shell::LEAGUEGAME(start.context());
    ASSERT_EQ(atClose.period, "2");
    std::vector<std::string> saved;
    for (const auto& e : fs::directory_iterator(league.LeagueFolder))
        if (e.path().extension() == ".HAL") saved.push_back(e.path().filename().string());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(core::LoadScores(league.LeagueFolder).size(), playedBefore);

    GameOnScreen atResume;
    bool listed = false, playsShown = false;
    core::PerSide<std::vector<core::PlayerRecord>> finalSides;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        atResume = onScreen(w, g);
        // The window has taken the game over: its plays are shown and filmed again.
        const std::size_t frames = g.control.FilmFrames.size();
        const int plays = g.flow.PlayNumber;
        coachUntil(w, game, [&] { return g.flow.PlayNumber >= plays + 3; });
        playsShown = g.control.FilmFrames.size() > frames;
        coachToTheEnd(w, game);
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                finalSides[static_cast<std::size_t>(side)].push_back(g.Sides.SidePlayers[side][slot]);
    };
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* choices = qobject_cast<tools::ui::ResumeGameDialog*>(top);
                choices && choices->isVisible()) {
                listed = choices->gameList->count() == 1 &&
                         choices->gameList->item(0)->text().toStdString() == saved[0];
                choices->onGameDoubleClicked(0);
            }
    });
    shell::RESUMEGAMEMENU(start.context());
    EXPECT_TRUE(listed);
    EXPECT_EQ(atResume, atClose);
    EXPECT_TRUE(playsShown);
    EXPECT_TRUE(start.LastPosting().posted) << start.LastPosting().message;
    EXPECT_EQ(core::LoadScores(league.LeagueFolder).size(), playedBefore + 1);
    EXPECT_FALSE(fs::exists(league.LeagueFolder / saved[0]));
    // The posted game's play-by-play begins with the part played before the save.
    ASSERT_GT(pbpAtClose, 0);
    const auto posted = season::LoadBoxScoreFile(league.LeagueFolder, start.LastPosting().BoxFileName);
    ASSERT_TRUE(posted);
    ASSERT_GT(posted->PbpLines.size(),
              static_cast<std::size_t>(std::min(pbpAtClose, season::kBoxPbpLines - 1)));
    EXPECT_EQ(posted->PbpLines[0], platform::TrimTrailingSpaces(firstPbpLine));

    core::League after;
    core::LoadLeague(after, league.LeagueFolder, s.session.program.Era);
    std::map<int, core::StatBlockRecord> seasonAfter;
    for (const auto& p : after.Players) seasonAfter[p.PlayerNumber] = p.stats(2);
    int checked = 0;
    for (const auto& side : finalSides)
        for (const core::PlayerRecord& p : side) {
            if (p.PlayerNumber == 0) continue;
            SCOPED_TRACE(p.PlayerNumber);
            const auto& game = p.stats(3);
            EXPECT_EQ(seasonAfter[p.PlayerNumber].Goals, seasonBefore[p.PlayerNumber].Goals + game.Goals);
            EXPECT_EQ(seasonAfter[p.PlayerNumber].ShotsOnGoal,
                      seasonBefore[p.PlayerNumber].ShotsOnGoal + game.ShotsOnGoal);
            EXPECT_EQ(seasonAfter[p.PlayerNumber].Saves, seasonBefore[p.PlayerNumber].Saves + game.Saves);
            ++checked;
        }
    EXPECT_GT(checked, 30);
    s.state.game->Sides.GameInProgress = false;
}

TEST(GameScreenStart, ALeagueGameCoachedFromTheWindowIsPostedOnce) {
    SampleSession s(777);
    const std::size_t playedBefore = core::LoadScores(s.session.league.LeagueFolder).size();
    platform::qt::ScopedScriptedDialogs dialogs;
    const Played p = playFromTheStartPath(s, shell::LEAGUEGAME);
    ASSERT_TRUE(p.shown);
    EXPECT_EQ(p.shownVisitor, p.visitor);
    EXPECT_EQ(p.shownHome, p.home);
    expectOnlyTheGameOverBox(dialogs.shown);
    EXPECT_EQ(p.gameDoneShown, 1);
    const auto played = core::LoadScores(s.session.league.LeagueFolder);
    ASSERT_EQ(played.size(), playedBefore + 1);
}

TEST(GameScreenStart, AScheduledGameWithAHumanCoachIsCoachedOnTheScreenAndPostedAsThatGame) {
    SampleSession s(99);
    auto& schedule = s.session.league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].Status == "P") ++index;
    ASSERT_LT(index, schedule.size());
    schedule[index].CoachFlags = {"H", "C"};
    const std::size_t playedBefore = core::LoadScores(s.session.league.LeagueFolder).size();

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    core::PerSide<std::string> control;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        control = game.context().game.Sides.SideControl;
        coachToTheEnd(w, game);
    };
    EXPECT_EQ(shell::PlayScheduledGame(dialogs.context(), static_cast<int>(index) + 1),
              shell::WindowOutcome::GamePlayed);
    EXPECT_EQ(control[1], "H");
    EXPECT_EQ(control[2], "C");
    expectOnlyTheGameOverBox(shown.shown);
    EXPECT_EQ(schedule[index].Status, "P");
    EXPECT_EQ(core::LoadScores(s.session.league.LeagueFolder).size(), playedBefore + 1);
    EXPECT_EQ(s.flags.ScheduledGame, "N");
    // A game already played is not played again.
    EXPECT_EQ(shell::PlayScheduledGame(dialogs.context(), static_cast<int>(index) + 1),
              shell::WindowOutcome::Closed);
    EXPECT_EQ(core::LoadScores(s.session.league.LeagueFolder).size(), playedBefore + 1);
}

// Runs `inWindow` on the shown top-level window of type W once the event loop runs.
template <class W, class Fn>
void onWindow(Fn inWindow) {
    QTimer::singleShot(0, [inWindow] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<W*>(top); w && w->isVisible()) inWindow(*w);
    });
}

// A scenario game starts on the game window where the team pick's scenario says: the period,
// the time left, the score and the side with the puck in its attacking zone.
TEST(GameScreenStart, AScenarioGameStartsFromTheChosenPeriodClockScoreAndPossession) {
    SampleSession s(55);
    platform::qt::ScopedScriptedDialogs dialogs;
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;
    std::string caption;
    bool frameShown = false;
    onWindow<shell::GameTeamsPick>([&](shell::GameTeamsPick& pick) {
        caption = pick.windowTitle().toStdString();
        frameShown = pick.ScenarioFrame->isVisible();
        ASSERT_EQ(pick.ScenarioPeriodList->count(), 4);  // three periods and the overtime
        pick.ScenarioPeriodList->setCurrentIndex(2);
        pick.ScenarioMinutesText->setText("4");
        pick.ScenarioSecondsText->setText("30");
        pick.ScenarioPointsText[1]->setText("2");
        pick.ScenarioPointsText[2]->setText("1");
        pick.ScenarioSituationList->setCurrentIndex(2);
        pick.CoachList->setCurrentIndex(pick.CoachList->findData(shell::kCoachHome));
        pick.PlayCommand->click();
    });
    GameOnScreen shown;
    int period = 0, secondsLeft = 0, puckSide = 0;
    engine::Word situation = engine::Word::None;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        shown = onScreen(w, g);
        period = g.clock.CurrentPeriod;
        secondsLeft = g.clock.PeriodSecondsLeft;
        puckSide = g.flow.PuckSide;
        situation = g.flow.PlaySituation;
    };
    shell::ScenarioGameMenu(start.context());
    EXPECT_EQ(caption, "Choose teams for a scenario game.");
    EXPECT_TRUE(frameShown);
    EXPECT_EQ(period, 3);
    EXPECT_EQ(secondsLeft, 270);
    EXPECT_EQ(puckSide, 2);
    EXPECT_EQ(situation, engine::Word::OffenseZone);
    EXPECT_EQ(shown.period, "3");
    EXPECT_EQ(shown.clock, "4:30");
    EXPECT_EQ(shown.visitor, "2");
    EXPECT_EQ(shown.home, "1");
    s.state.game->Sides.GameInProgress = false;

    // An exhibition shows no scenario and starts at the opening faceoff.
    onWindow<shell::GameTeamsPick>([&](shell::GameTeamsPick& pick) {
        frameShown = pick.ScenarioFrame->isVisible();
        pick.PlayCommand->click();
    });
    shell::EXHIBITIONGAME(start.context());
    EXPECT_FALSE(frameShown);
    EXPECT_EQ(period, 1);
    EXPECT_EQ(shown.visitor + "-" + shown.home, "0-0");
    s.state.game->Sides.GameInProgress = false;
}

// A scheduled game kept in progress after a goal and then played to its end is posted once and
// its stored game goes with the posting; put back and chosen from "Resume Saved Game", it is
// refused as posted already, so the league never holds the game twice.
TEST(GameScreenStart, AGameKeptInProgressAndPlayedToItsEndIsPostedOnceAndNeverResumed) {
    SampleSession s(4242);
    auto& league = s.session.league;
    auto& schedule = league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].Status == "P") ++index;
    ASSERT_LT(index, schedule.size());
    schedule[index].CoachFlags = {"C", "H"};
    const std::size_t playedBefore = core::LoadScores(league.LeagueFolder).size();
    auto storedGames = [&] {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(league.LeagueFolder))
            if (e.path().extension() == ".HAL") found.push_back(e.path().filename().string());
        return found;
    };
    pelvane::test::TempFolder aside;
    std::string kept;
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;
    platform::qt::ScopedScriptedDialogs dialogs;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        coachUntil(w, game, [&] { return g.score.SideScores[1] + g.score.SideScores[2] > 0; });
        ASSERT_FALSE(game.gameOver());
        game.runUntilHumanTurn();
        const auto found = storedGames();
        ASSERT_EQ(found.size(), 1u) << "kept after the goal";
        kept = found[0];
        fs::copy_file(league.LeagueFolder / kept, aside.path() / kept);
        coachToTheEnd(w, game);
    };
    ASSERT_EQ(shell::PlayScheduledGame(start.context(), static_cast<int>(index) + 1),
              shell::WindowOutcome::GamePlayed);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(schedule[index].Status, "P");
    EXPECT_EQ(core::LoadScores(league.LeagueFolder).size(), playedBefore + 1);
    EXPECT_TRUE(storedGames().empty()) << "the posting deletes the game kept in progress";

    // The kept copy names its schedule game; put back, it is listed but not taken up.
    const auto copy = season::LoadBoxScoreFile(aside.path(), kept);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->CurrentGameIndex, static_cast<int>(index) + 1);
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "schedule game named" : "found by date and teams");
        season::StoredGame put = *copy;
        if (!named) put.AutoplayGame = false;  // as a game kept before it named its schedule game
        season::SaveBoxScoreFile(league.LeagueFolder, kept, put);
        dialogs.shown.clear();
        int screens = 0;
        start.DriveGameScreen = [&](GameWindow&, CoachedGame&) { ++screens; };
        onWindow<tools::ui::ResumeGameDialog>(
            [](tools::ui::ResumeGameDialog& choices) { choices.onGameDoubleClicked(0); });
        shell::RESUMEGAMEMENU(start.context());
        EXPECT_EQ(screens, 0);
        EXPECT_EQ(core::LoadScores(league.LeagueFolder).size(), playedBefore + 1);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_NE(dialogs.shown.back().text.toStdString().find("has been posted already"), std::string::npos)
            << dialogs.shown.back().text.toStdString();
    }
    s.state.game->Sides.GameInProgress = false;
}

TEST(GameScreenStart, AGameChosenWithPlayOnTheAutoplayBoardIsCoachedOnTheScreenAndPosted) {
    SampleSession s(31);
    const std::size_t playedBefore = core::LoadScores(s.session.league.LeagueFolder).size();
    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    int coached = 0;
    core::PerSide<std::string> control;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        ++coached;
        control = game.context().game.Sides.SideControl;
        coachToTheEnd(w, game);
    };
    int index = 0;
    std::string status;
    onWindow<season::ui::AutoplayWindow>([&](season::ui::AutoplayWindow& board) {
        index = board.board().tiles.at(0).scheduleIndex;
        board.onGamePlayClicked(0);
        status = s.session.league.ScheduleGames.at(static_cast<std::size_t>(index - 1)).Status;
        board.onExitClicked();
    });
    shell::SCHEDULEDGAME(dialogs.context());
    ASSERT_GT(index, 0);
    EXPECT_EQ(coached, 1);
    EXPECT_EQ(control[1], "H");
    EXPECT_EQ(control[2], "H");
    EXPECT_EQ(status, "P");
    expectOnlyTheGameOverBox(shown.shown);
    const auto played = core::LoadScores(s.session.league.LeagueFolder);
    ASSERT_EQ(played.size(), playedBefore + 1);
    EXPECT_EQ(played.back().VisitorTeam,
              s.session.league.ScheduleGames[static_cast<std::size_t>(index - 1)].VisitorTeam);
}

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
        board.SSTab2->setCurrentIndex(1);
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
    dialogs.DriveGameScreen = [&](GameWindow&, CoachedGame& game) {
        ++watched;
        game.modalHook = [&](QDialog& d) {
            gameDone += qobject_cast<season::ui::GameFinishedDialog*>(&d) != nullptr;
        };
        EXPECT_TRUE(game.context().game.Sides.PlayoffGame);
        EXPECT_EQ(game.context().game.start.PlayoffSeries, 1);
        for (int step = 0; step < 20000 && !game.gameOver(); ++step) game.runUntilHumanTurn();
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

}  // namespace

namespace {

// The game window's Options switches are preferences: "Narrator" and "Shot Video" toggle and are
// saved to the program folder's setup; the replay entry with nothing recorded only beeps.
TEST(GameScreenStart, TheOptionsSwitchesToggleAndSaveTheirPreferences) {
    SampleSession s(7);
    pelvane::test::TempFolder program;
    s.session.program.Folders.ProgramFolder = program.path();
    s.session.program.Folders.SoundsFolder = program.path();
    auto& setup = s.session.program.Settings.SetupData;
    setup.NarratorOn = 0;
    setup.ShowShotVideo = 1;
    auto& schedule = s.session.league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].Status == "P") ++index;
    ASSERT_LT(index, schedule.size());
    schedule[index].CoachFlags = {"H", "C"};

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    std::uint8_t narrator = 9, video = 9;
    bool saved = false;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        game.runUntilHumanTurn();
        w.OptionMenu[3]->trigger();
        w.OptionMenu[1]->trigger();
        w.OptionMenu[9]->trigger();
        narrator = setup.NarratorOn;
        video = setup.ShowShotVideo;
        saved = !fs::is_empty(program.path());
        EXPECT_TRUE(w.OptionMenu[3]->isChecked());
        EXPECT_FALSE(w.OptionMenu[1]->isChecked());
        // The rink turns upright and back, the preference saved each time.
        const int orientation = w.IcePicture->model().settings.RinkOrientation;
        w.OptionMenu[0]->trigger();
        EXPECT_EQ(setup.ScreenLayout, 1);
        EXPECT_EQ(w.IcePicture->model().settings.RinkOrientation, 1 - orientation);
        EXPECT_EQ(w.OptionMenu[0]->text(), "Switch To Horizontal Rink");
        w.OptionMenu[0]->trigger();
        EXPECT_EQ(setup.ScreenLayout, 0);
        EXPECT_EQ(w.IcePicture->model().settings.RinkOrientation, orientation);
        EXPECT_EQ(w.OptionMenu[0]->text(), "Switch To Vertical Rink");
    };
    shell::PlayScheduledGame(dialogs.context(), static_cast<int>(index) + 1);
    EXPECT_EQ(narrator, 1);
    EXPECT_EQ(video, 0);
    EXPECT_TRUE(saved);
    EXPECT_EQ(shown.beeps, 1);
}

// Options items 4 to 8 open their windows over the game window; "Strategy" on a side the
// computer coaches only beeps, and the box score of the game so far goes to the report viewer.
// Answers the game set-up window the game window's Options ▸ Setup opens next: `side` coached
// by the computer or by the user, then "&Ok".
void answerSetUpWith(int side, bool computer) {
    QTimer::singleShot(0, [side, computer] {
        auto* form = qobject_cast<settings::ui::PreferencesWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        const auto s = static_cast<std::size_t>(side);
        (computer ? form->ComputerOption[s] : form->HumanOption[s])->click();
        form->get<QPushButton>("SaveGameSetupCommand")->click();
    });
}

// The coach chosen in the set-up window during a game is taken up at once: the user's side
// handed to the computer is played on from the decision the user was offered, taken back it
// waits for the user again, and handed over once more the game runs to its end with no turn
// of the user's.
TEST(GameScreenStart, TheSetUpWindowsCoachChoiceIsTakenUpByTheRunningGame) {
    SampleSession s(7);
    pelvane::test::TempFolder program;
    s.session.program.Folders.ProgramFolder = program.path();
    s.session.program.Folders.SoundsFolder = program.path();
    s.session.program.Settings.SetupData.BoxScoreOutput = 0;
    auto& schedule = s.session.league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].Status == "P") ++index;
    ASSERT_LT(index, schedule.size());
    schedule[index].CoachFlags = {"H", "C"};

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    bool drove = false;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        game.modalHook = [](QDialog&) {};
        // Resting for the user, or over: the loop asks for no further tick.
        const auto rested = [&] { return game.gameOver() || game.nextTickMs() < 0; };
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        ASSERT_EQ(g.flow.PuckSide, 1);
        answerSetUpWith(1, true);
        w.OptionMenu[8]->trigger();
        EXPECT_EQ(g.Sides.SideControl[1], "C");
        EXPECT_GE(game.nextTickMs(), 0) << "the handed-over decision is left waiting";

        // Played on by the computer into the 2nd period, then taken back: the user is asked again.
        for (int ticks = 0; g.clock.CurrentPeriod < 2 && !game.gameOver(); ++ticks) {
            ASSERT_LT(ticks, 20000);
            ASSERT_EQ(game.nextTickMs() < 0, false) << "the loop rested for nobody";
            game.tick();
        }
        ASSERT_FALSE(game.gameOver());
        answerSetUpWith(1, false);
        w.OptionMenu[8]->trigger();
        ASSERT_TRUE(QTest::qWaitFor(rested, 60000));
        ASSERT_FALSE(game.gameOver());
        EXPECT_EQ(game.lastStep(), gamescreen::CoachStep::HumanTurn);
        EXPECT_EQ(g.Sides.SideControl[1], "H");
        EXPECT_EQ(g.flow.PuckSide, 1);

        answerSetUpWith(1, true);
        w.OptionMenu[8]->trigger();
        ASSERT_TRUE(QTest::qWaitFor(rested, 120000));
        EXPECT_TRUE(game.gameOver());
        EXPECT_EQ(game.lastStep(), gamescreen::CoachStep::GameOver);
        // Decided, by the end of regulation, overtime or a shootout.
        EXPECT_NE(g.score.SideScores[1] + g.flow.ShootoutGoals[1],
                  g.score.SideScores[2] + g.flow.ShootoutGoals[2]);
        // The computer finished it without drawing; the window shows how it ended.
        EXPECT_EQ(w.ScoreLabel[1]->text().toInt(), g.score.SideScores[1]);
        EXPECT_EQ(w.ScoreLabel[2]->text().toInt(), g.score.SideScores[2]);
        drove = true;
    };
    shell::PlayScheduledGame(dialogs.context(), static_cast<int>(index) + 1);
    EXPECT_TRUE(drove);
    EXPECT_EQ(shown.beeps, 0);
}

TEST(GameScreenStart, TheOptionsWindowsOpenOverTheGame) {
    SampleSession s(7);
    pelvane::test::TempFolder program;
    s.session.program.Folders.ProgramFolder = program.path();
    s.session.program.Folders.SoundsFolder = program.path();
    s.session.program.Settings.SetupData.BoxScoreOutput = 0;
    auto& schedule = s.session.league.ScheduleGames;
    std::size_t index = 0;
    while (index < schedule.size() && schedule[index].Status == "P") ++index;
    ASSERT_LT(index, schedule.size());
    schedule[index].CoachFlags = {"H", "C"};

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;
    shell::ScopedRecordedReportViewer reports;
    // Every modal window that opens is noted and closed at once.
    std::vector<QString> opened;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(d->objectName());
            d->accept();
        }
    });
    closer.start();
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        for (int item = 4; item <= 8; ++item) w.OptionMenu[static_cast<std::size_t>(item)]->trigger();
        EXPECT_EQ(shown.beeps, 0);
        auto& control = game.context().game.Sides.SideControl;
        const auto side = static_cast<std::size_t>(game.context().game.flow.PuckSide);
        control[side] = "C";
        w.OptionMenu[4]->trigger();
        control[side] = "H";
        EXPECT_EQ(shown.beeps, 1);
    };
    shell::PlayScheduledGame(dialogs.context(), static_cast<int>(index) + 1);
    EXPECT_EQ(opened,
              (std::vector<QString>{"HKTEAMSTRATEGY", "HkTranslationEditor", "HKRULESFORM", "HKGAMEsetup"}));
    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].kind, "BOXSCORE");
    EXPECT_FALSE(reports.shown[0].lines.empty());
    // The drawn box score has the game itself: its teams, score and stored state.
    const auto& box = reports.shown[0].boxGame;
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->SideTeam[0], schedule[index].VisitorTeam);
    EXPECT_EQ(box->SideTeam[1], schedule[index].HomeTeam);
    ASSERT_NE(box->Game, nullptr);
    EXPECT_FALSE(box->TextLines.empty());
}

}  // namespace
