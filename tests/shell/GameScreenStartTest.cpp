// Games started from the main window's commands and coached on the game window: exhibitions,
// saved games resumed, league, scheduled and scenario games, games kept in progress and games
// chosen on the autoplay board, each posted as it should be.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "gamescreen/ui/NetPlay.h"
#include "gamescreen/ui/NetTcpTransport.h"
#include "reports/BoxScreen.h"
#include "season/GameInProgress.h"
#include "shell/ui/GameEndViews.h"
#include "tests/shell/GameScreenFixture.h"
#include "tests/support/LeagueTablesImage.h"
#include "tests/support/MarkupNames.h"
#include "tools/ui/ResumeGameDialog.h"

namespace {

using namespace gamescreen_test;
using namespace std::chrono_literals;

TEST(GameScreenStart, AnExhibitionCoachedFromTheWindowEndsWithTheEngineScoreAndPostsNothing) {
    SampleSession s(4247);  // a game decided before a shootout, so the engine score is the final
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
    // Its end shown, the game window goes.
    EXPECT_FALSE(p.openAfterTheEnd);
    // The user's home side had its roster once, before the opening faceoff.
    EXPECT_EQ(p.rosterSides, std::vector<int>{2});
    EXPECT_TRUE(p.rostersBeforeAnyPlay);
    // The start path leaves no game in progress behind.
    EXPECT_FALSE(s.state.game->Sides.GameInProgress);
}

// A network host's exhibition asks for the opponent's side in the set-up window's "&Ok": the
// choice turned down, the host hears a beep and stays there; chosen, the game screen opens on a
// hosted game whose chosen side the other machine coaches.
TEST(GameScreenStart, ANetworkHostsExhibitionChoosesTheOpponentsSideInTheSetUpWindow) {
    SampleSession s(4243);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::NetPlay host{*s.state.game, s.session.league, s.session.program.Era};
    auto clientGame = std::make_unique<engine::Game>();
    gamescreen::ui::NetPlay client{*clientGame, s.session.league, s.session.program.Era};
    gamescreen::ui::NetEventWaiter waiter;
    host.port = 0;
    host.HostGameSession();
    host.hostWindow()->PassphraseText->setText("puck");
    client.port = host.hostTransport()->port();
    client.JoinGameSession();
    client.clientWindow()->IPText->setText("localhost");
    client.clientWindow()->PassphraseText->setText("puck");
    client.clientWindow()->CONNECTCommand->click();
    ASSERT_TRUE(waiter.WaitFor([&] { return host.hostWindow()->ACCEPTCommand->isEnabled(); }, 10s));
    host.hostWindow()->ACCEPTCommand->click();
    ASSERT_TRUE(waiter.WaitFor([&] { return clientGame->start.NetClient; }, 10s));
    ASSERT_TRUE(host.hosting());
    host.session()->OpponentReady = true;

    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;
    start.Net = &host;
    std::vector<std::string> offered;
    int asked = 0;
    host.chooseHook = [&](gamescreen::ui::NetTeamChoiceDialog& choose) {
        offered = {choose.TeamCommand[1]->text().toStdString(), choose.TeamCommand[2]->text().toStdString()};
        if (++asked == 1)
            choose.cancelButton->click();
        else
            choose.TeamCommand[1]->click();
    };
    std::string visitorCity;
    start.AnswerGameSetup = [&](settings::ui::PreferencesWindow& form) {
        EXPECT_FALSE(form.CoachFrame[1]->isEnabled()) << "the host's coaches are not chosen here";
        visitorCity = form.TeamLabel[1]->text().toStdString();
        form.show();
        form.onSaveGameSetupClicked();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(dialogs.beeps, 1);
        EXPECT_TRUE(form.isVisible()) << "no opponent's side: the host stays in the set-up window";
        form.onSaveGameSetupClicked();
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(form.isVisible());
    };
    int screens = 0;
    core::PerSide<std::string> control;
    start.DriveGameScreen = [&](GameWindow&, CoachedGame& game) {
        ++screens;
        control = game.context().game.Sides.SideControl;
    };
    pickTheTeamsWhenAsked();
    shell::EXHIBITIONGAME(start.context());
    EXPECT_EQ(screens, 1);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "Opponent coach " + visitorCity);
    EXPECT_EQ(control[1], "H") << "the other machine's side";
    EXPECT_EQ(control[2], "H");
    client.Disconnect();
}

// "Resume Game" on a hosting machine asks for the opponent's side as the saved game is loaded:
// turned down, a beep and no game; chosen, the resumed game opens with that side coached by the
// other machine, which is sent the game set-up.
TEST(GameScreenStart, ANetworkHostResumesASavedGameWithTheOpponentOnTheChosenSide) {
    SampleSession s(4243);
    platform::qt::ScopedScriptedDialogs dialogs;
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    confirmTheGameSetup(start);
    start.GameScreenMedia = false;
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        coachUntil(w, game, [&] { return game.context().game.flow.PlayNumber >= 3; });
        w.close();  // "End The Game In Progress?": the game is kept
    };
    pickTheTeamsWhenAsked();
    shell::LEAGUEGAME(start.context());
    ASSERT_FALSE(s.state.game->Sides.GameInProgress);

    gamescreen::ui::NetPlay host{*s.state.game, s.session.league, s.session.program.Era};
    auto clientGame = std::make_unique<engine::Game>();
    gamescreen::ui::NetPlay client{*clientGame, s.session.league, s.session.program.Era};
    gamescreen::ui::NetEventWaiter waiter;
    host.port = 0;
    host.HostGameSession();
    host.hostWindow()->PassphraseText->setText("puck");
    client.port = host.hostTransport()->port();
    client.JoinGameSession();
    client.clientWindow()->IPText->setText("localhost");
    client.clientWindow()->PassphraseText->setText("puck");
    client.clientWindow()->CONNECTCommand->click();
    ASSERT_TRUE(waiter.WaitFor([&] { return host.hostWindow()->ACCEPTCommand->isEnabled(); }, 10s));
    host.hostWindow()->ACCEPTCommand->click();
    ASSERT_TRUE(waiter.WaitFor([&] { return clientGame->start.NetClient; }, 10s));
    start.Net = &host;

    int asked = 0;
    host.chooseHook = [&](gamescreen::ui::NetTeamChoiceDialog& choose) {
        if (++asked == 1)
            choose.cancelButton->click();
        else
            choose.TeamCommand[2]->click();
    };
    int screens = 0;
    core::PerSide<std::string> control;
    start.DriveGameScreen = [&](GameWindow&, CoachedGame& game) {
        ++screens;
        control = game.context().game.Sides.SideControl;
    };
    const auto resume = [&] {
        onWindow<tools::ui::ResumeGameDialog>(
            [](tools::ui::ResumeGameDialog& choices) { choices.onGameDoubleClicked(0); });
        shell::RESUMEGAMEMENU(start.context());
    };
    const int beepsBefore = dialogs.beeps;
    resume();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialogs.beeps, beepsBefore + 1);
    EXPECT_EQ(screens, 0) << "no opponent's side: no game";
    resume();
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(screens, 1);
    EXPECT_EQ(control[2], "H") << "the other machine's side";
    EXPECT_TRUE(waiter.WaitFor([&] { return client.session()->NetClientSide == 2; }, 10s))
        << "the other machine was sent the game and coaches side 2";
    client.Disconnect();
}

using pelvane::test::FolderFileBytes;
using pelvane::test::LeagueTablesImage;

// An exhibition of a team against itself is played to its end: each side keeps its own copy of
// the roster, so each side's goals are its own score, and the league's files are left as they
// were, byte for byte.
TEST(GameScreenStart, AnExhibitionOfATeamAgainstItselfIsPlayedToItsEndAndLeavesTheLeagueAsItWas) {
    SampleSession s(4243);
    const auto before = FolderFileBytes(s.session.league.LeagueFolder);
    platform::qt::ScopedScriptedDialogs dialogs;
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    confirmTheGameSetup(start);
    start.GameScreenMedia = false;
    int team = 0;
    onWindow<shell::GameTeamsPick>([&](shell::GameTeamsPick& pick) {
        pickTheFirstTwoTeams(pick);
        pick.HomeList->setCurrentIndex(0);
        team = pick.VisitorList->currentData().toInt();
        pick.PlayCommand->click();
    });
    bool over = false;
    core::PerSide<int> scores{}, goals{}, teams{};
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        coachToTheEnd(w, game);
        const engine::Game& g = game.context().game;
        over = game.gameOver();
        for (std::size_t side = 1; side <= 2; ++side) {
            scores[side] = g.score.SideScores[side];
            teams[side] = g.Sides.SideTeam[side];
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                goals[side] += g.Sides.SidePlayers[side][slot].stats(3).Goals;
        }
    };
    shell::EXHIBITIONGAME(start.context());
    ASSERT_TRUE(over);
    ASSERT_GE(team, 1);
    EXPECT_EQ(teams[1], team);
    EXPECT_EQ(teams[2], team);
    EXPECT_GT(scores[1] + scores[2], 0);
    EXPECT_EQ(goals[1], scores[1]);
    EXPECT_EQ(goals[2], scores[2]);
    expectOnlyTheGameOverBox(dialogs.shown);
    EXPECT_FALSE(s.state.game->Sides.GameInProgress);
    EXPECT_TRUE(FolderFileBytes(s.session.league.LeagueFolder) == before);
}

// Moves the side's folder list up to the folder both leagues stand in, then into `folder`.
void pickTheSideFolder(shell::GameTeamsPick& pick, int side, const fs::path& folder) {
    QListWidget& dir = *pick.TeamDir[static_cast<std::size_t>(side)];
    dir.setCurrentRow(dir.currentRow() - 1);
    pick.onTeamDirClicked(side);
    for (int row = 0; row < dir.count(); ++row)
        if (fs::path(dir.item(row)->data(Qt::UserRole).toString().toStdString()) == folder)
            dir.setCurrentRow(row);
    pick.onTeamDirClicked(side);
    ASSERT_TRUE(pick.SideFolder(side) == folder);
}

// An exhibition whose visitor comes from a second league's folder, its team 1 under markup names,
// loaded over the active league's team 1 for the game. Whether the pick is cancelled, the game is
// played to its end or the visitor cannot be read at Play, the active league's tables come back
// as they were and no file of either league changes: nothing of the exhibition is posted.
TEST(GameScreenStart, AnExhibitionWithATeamOfAnotherLeagueLeavesTheActiveLeagueAsItWas) {
    namespace mk = pelvane::test::markup;
    SampleSession s(4243);
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    options.seasonYear = 1990;
    const auto other = pelvane::test::WriteFixtureLeague(s.tmp.path() / "Other League", 3, 22, options);
    const auto tables = LeagueTablesImage(s.session.league);
    const auto files = FolderFileBytes(s.session.league.LeagueFolder);
    const auto otherFiles = FolderFileBytes(other.folder);
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;
    confirmTheGameSetup(start);
    enum class Then { Cancel, Play, Unreadable };
    for (const Then then : {Then::Cancel, Then::Play, Then::Unreadable}) {
        SCOPED_TRACE(static_cast<int>(then));
        platform::qt::ScopedScriptedDialogs dialogs;
        int home = 0;
        onWindow<shell::GameTeamsPick>([&](shell::GameTeamsPick& pick) {
            pickTheSideFolder(pick, 1, other.folder);
            pick.VisitorList->setCurrentIndex(pick.VisitorList->findData(1));
            pick.HomeList->setCurrentIndex(pick.HomeList->itemData(0).toInt() == 1 ? 1 : 0);
            home = pick.HomeList->currentData().toInt();
            EXPECT_EQ(pick.TeamLabel[1]->text().toStdString(), "1990 " + mk::kCityUtf8);
            if (then == Then::Cancel) {
                pick.CancelCommand->click();
                return;
            }
            if (then == Then::Unreadable) {
                fs::remove(other.folder / "HKPLAYER");
                fs::create_directory(other.folder / "HKPLAYER");
            }
            pick.PlayCommand->click();
        });
        bool over = false;
        int screens = 0;
        std::string visitorCity, homeCity, visitorFirst;
        start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
            ++screens;
            const engine::Game& g = game.context().game;
            visitorCity = s.session.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[1])].City;
            homeCity = s.session.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[2])].City;
            visitorFirst = g.Sides.SidePlayers[1][1].FirstName;
            coachToTheEnd(w, game);
            over = game.gameOver();
        };
        shell::EXHIBITIONGAME(start.context());
        ASSERT_GE(home, 2);
        if (then == Then::Play) {
            ASSERT_TRUE(over);
            EXPECT_EQ(visitorCity, mk::kCity);
            EXPECT_EQ(homeCity, s.session.league.Teams[static_cast<std::size_t>(home)].City);
            EXPECT_EQ(visitorFirst.substr(0, mk::kFirst1.size()), mk::kFirst1);
            expectOnlyTheGameOverBox(dialogs.shown);
        } else {
            EXPECT_EQ(screens, 0);
        }
        if (then == Then::Unreadable) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_NE(dialogs.shown[0].text.toStdString().find("HKPLAYER"), std::string::npos);
        }
        EXPECT_FALSE(s.state.game->Sides.GameInProgress);
        EXPECT_TRUE(LeagueTablesImage(s.session.league) == tables);
        EXPECT_TRUE(FolderFileBytes(s.session.league.LeagueFolder) == files);
        if (then != Then::Unreadable) {
            EXPECT_TRUE(FolderFileBytes(other.folder) == otherFiles);
        }
    }
}

// After a goal the game so far is kept as a stored game beside the league's files, the box score
// keeps it before it is shown, and closing the window keeps it once more before asking, so the
// stored score is the one at the close.
TEST(GameScreenStart, TheGameInProgressIsKeptAfterAGoalAndWhenTheWindowCloses) {
    SampleSession s(4242);
    platform::qt::ScopedScriptedDialogs dialogs;  // "End The Game In Progress?": Yes
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    confirmTheGameSetup(start);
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
        // The box score from the Options menu keeps the game first.
        for (const fs::path& kept : storedGames()) fs::remove(kept);
        {
            shell::ScopedRecordedReportViewer viewer;
            w.OptionMenu[7]->trigger();
            EXPECT_FALSE(viewer.shown.empty());
        }
        EXPECT_EQ(storedGames().size(), 1u) << "kept before the box score";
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

// One game is closed in the middle of play, the other as it waits at the continue box, whose board
// the window that takes it up must draw without a play of its own.
TEST(GameScreenStart, ASavedGameResumesThroughTheWindowsWhereItStoppedAndIsPostedOnce) {
    for (const auto& [seed, atTheContinueBox] : {std::pair{4302, false}, std::pair{4444, true}}) {
        SCOPED_TRACE(seed);
        SampleSession s(seed);
        auto& league = s.session.league;
        const std::size_t playedBefore = core::LoadScores(league.LeagueFolder).size();
        std::map<int, core::StatBlockRecord> seasonBefore;
        for (const auto& p : league.Players) seasonBefore[p.PlayerNumber] = p.stats(2);
        platform::qt::ScopedScriptedDialogs dialogs;  // "End The Game In Progress?": Yes
        shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
        confirmTheGameSetup(start);
        start.GameScreenMedia = false;

        GameOnScreen atClose;
        bool closedAtTheBox = false;
        int pbpAtClose = 0;
        std::string firstPbpLine;
        start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
            const engine::Game& g = game.context().game;
            coachUntil(w, game,
                       [&] { return g.clock.CurrentPeriod == 2 && g.clock.PeriodSecondsLeft <= 600; });
            ASSERT_FALSE(game.gameOver());
            atClose = onScreen(w, g);
            closedAtTheBox = g.flow.PlaySituation == engine::Word::ContinueBox;
            pbpAtClose = g.control.GamePbpReportCount;
            firstPbpLine = g.control.GamePbpReportLines[1];
            w.close();
        };
        pickTheTeamsWhenAsked();
        shell::LEAGUEGAME(start.context());
        ASSERT_EQ(atClose.period, "2");
        ASSERT_EQ(closedAtTheBox, atTheContinueBox);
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
            // The decision the game was closed at is offered again.
            game.runUntilHumanTurn();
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
                // One game played, whether or not he had played before the save.
                EXPECT_EQ(seasonAfter[p.PlayerNumber].GamesPlayed,
                          seasonBefore[p.PlayerNumber].GamesPlayed + game.GamesPlayed);
                ++checked;
            }
        EXPECT_GT(checked, 30);
        s.state.game->Sides.GameInProgress = false;
    }
}

TEST(GameScreenStart, ALeagueGameCoachedFromTheWindowIsPostedOnce) {
    SampleSession s(779);  // a game decided before a shootout, so the engine score is the final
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

// The scenario of the tests: the first two teams, 4:30 left in the third period, the visitor
// 2-1 up and the home side with the puck.
void chooseTheLateScenario(shell::GameTeamsPick& pick) {
    pickTheFirstTwoTeams(pick);
    pick.ScenarioPeriodList->setCurrentIndex(2);
    pick.ScenarioMinutesText->setText("4");
    pick.ScenarioSecondsText->setText("30");
    pick.ScenarioPointsText[1]->setText("2");
    pick.ScenarioPointsText[2]->setText("1");
    pick.ScenarioSituationList->setCurrentIndex(2);
}

// A scenario game starts on the game window where the team pick's scenario says: the period,
// the time left, the score and the side with the puck in its attacking zone.
TEST(GameScreenStart, AScenarioGameStartsFromTheChosenPeriodClockScoreAndPossession) {
    SampleSession s(55);
    platform::qt::ScopedScriptedDialogs dialogs;
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    confirmTheGameSetup(start);
    start.GameScreenMedia = false;
    std::string caption;
    bool frameShown = false;
    onWindow<shell::GameTeamsPick>([&](shell::GameTeamsPick& pick) {
        caption = pick.windowTitle().toStdString();
        frameShown = pick.ScenarioFrame->isVisible();
        ASSERT_EQ(pick.ScenarioPeriodList->count(), 4);  // three periods and the overtime
        chooseTheLateScenario(pick);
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
        pickTheFirstTwoTeams(pick);
        pick.PlayCommand->click();
    });
    shell::EXHIBITIONGAME(start.context());
    EXPECT_FALSE(frameShown);
    EXPECT_EQ(period, 1);
    EXPECT_EQ(shown.visitor + "-" + shown.home, "0-0");
    s.state.game->Sides.GameInProgress = false;
}

// A scenario stands where it starts when the game set-up window opens: the window checks a zoom
// against its period and clock (a point the scenario has passed is refused) and takes it for a
// game under way (neutral ice settled). The first decision is for the coaches chosen there: the
// home side the user coaches has the puck and waits for his call. Played to its end, the box
// score's periods add up to its final score, the goals of before counted in the third period,
// where it started.
TEST(GameScreenStart, AScenarioIsSetBeforeTheSetUpWindowAndItsBoxScorePeriodsAddUp) {
    SampleSession s(55);
    platform::qt::ScopedScriptedDialogs dialogs;
    shell::GameStartDialogs start(s.session, s.state, s.flags, {}, nullptr);
    start.GameScreenMedia = false;
    bool neutralOffered = true;
    start.AnswerGameSetup = [&](settings::ui::PreferencesWindow& form) {
        form.onZoomOptionClicked(2);
        form.onZoomListClicked(0);  // "1st Period - 10 Minutes", two periods ago
        form.onZoomOptionClicked(1);
        neutralOffered = form.NeutralCheck->isEnabled();
        form.ComputerOption[1]->setChecked(true);
        form.HumanOption[2]->setChecked(true);
        form.onSaveGameSetupClicked();
    };
    onWindow<shell::GameTeamsPick>([&](shell::GameTeamsPick& pick) {
        chooseTheLateScenario(pick);
        pick.PlayCommand->click();
    });
    int firstPlays = -1, firstPuckSide = 0;
    bool firstPlayRun = false, humanPanel = false;
    reports::BoxScoreGrid box;
    core::PerSide<int> final{};
    start.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        game.runUntilHumanTurn();
        firstPlays = g.flow.PlayNumber;
        firstPuckSide = g.flow.PuckSide;
        firstPlayRun = g.Sides.FirstPlayRun;
        for (QWidget* picture :
             {w.BalancedPlayCallPicture, w.OffensePlayCallPicture, w.ShooterPlayCallPicture})
            humanPanel = humanPanel || picture->isVisible();
        coachToTheEnd(w, game);
        final = g.score.SideScores;
        const season::StoredGame stored =
            season::StoredGameNow(game.context(), shell::InProgressSaveOf(g, s.session.program));
        box = reports::MakeBoxScoreGrid(stored, {reports::BoxTeam{}, reports::BoxTeam{}}, 0, 0);
    };
    shell::ScenarioGameMenu(start.context());
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown[0].text, "Invalid Zoom Choice!");
    EXPECT_FALSE(neutralOffered);
    EXPECT_EQ(firstPlays, 0);
    EXPECT_EQ(firstPuckSide, 2);
    EXPECT_TRUE(firstPlayRun);
    EXPECT_TRUE(humanPanel);
    // Periods 1 to 3 (and an overtime, if one was played), the final, the spacer.
    ASSERT_GE(box.visitors.size(), 6u);
    EXPECT_EQ(box.visitors[1] + box.visitors[2] + box.home[1] + box.home[2], "0000");
    for (int side = 1; side <= 2; ++side) {
        const auto& row = side == 1 ? box.visitors : box.home;
        int sum = 0;
        for (std::size_t c = 1; c < row.size() && box.header[c] == std::to_string(c); ++c)
            sum += std::stoi(row[c]);
        EXPECT_EQ(sum, final[static_cast<std::size_t>(side)]) << side;
        EXPECT_GE(std::stoi(row[3]), side == 1 ? 2 : 1) << side;
    }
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

}  // namespace
