// What the two game windows of a network game show while a play travels between them: the
// client's board waits for the play it follows, as the host's does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/records/SoundsRecord.h"
#include "gamescreen/network/NetFrames.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetPayloads.h"
#include "gamescreen/panels/LineupPanel.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/CrowdAmbience.h"
#include "gamescreen/ui/FatigueAlert.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NetChatPanel.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "platform/qt/Dialogs.h"
#include "season/BoxScoreFile.h"
#include "season/GameInProgress.h"
#include "tests/gamescreen/NetWindows.h"
#include "tests/support/RecordingMedia.h"

namespace {

using pelvane::test::NetWindows;

// The score and shots a window's board shows, as one text.
std::string boardOf(const gamescreen::ui::GameWindow& w) {
    return (w.ScoreLabel[1]->text() + "-" + w.ScoreLabel[2]->text() + " " + w.ShotsLabel[1]->text() + "/" +
            w.ShotsLabel[2]->text())
        .toStdString();
}

// The host's update reaches the client before the play it follows: the client's board keeps the
// score and shots of its decision point through the play's lines, and shows the play's goal or
// save only once the play's result is under its lines.
TEST(NetGameScreens, TheClientsBoardShowsAGoalOnlyOnceItsPlayHasBeenShown) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    t.clientSetup.PbpSpeed = 3;  // every line stands for a pause, where the board is read
    std::string rest = boardOf(cw);
    const auto decision = t.client->playBoxArrived;
    t.client->playBoxArrived = [&] {
        decision();
        rest = boardOf(cw);
    };
    int plays = 0, changed = 0;
    const auto present = t.client->presentPlay;
    t.client->presentPlay = [&] {
        ++plays;
        EXPECT_EQ(boardOf(cw), rest) << "play " << plays << " before its first line";
        present();
        if (boardOf(cw) != rest) ++changed;
    };
    // While the play's lines are shown; shots and goals come with a result word under them.
    t.screen->pauseHook = [&](int) {
        if (!cw.PbpStatLabel->isVisible()) {
            EXPECT_EQ(boardOf(cw), rest) << "play " << plays;
        }
    };
    for (int rounds = 0;
         !t.game->gameOver() && t.cg().score.SideScores[1] + t.cg().score.SideScores[2] < 2;) {
        ASSERT_LT(++rounds, 4000) << "no goals came";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (t.game->gameOver()) break;
        cw.CPUCommand->click();
        t.link.Flush();
    }
    EXPECT_GE(t.cg().score.SideScores[1] + t.cg().score.SideScores[2], 2);
    EXPECT_GT(changed, 5);
    t.client->presentPlay = present;
    t.client->playBoxArrived = decision;
}

// What a window shows its user to answer: the visible play-call panel, "Continue", nothing, or
// the cover over the play box.
std::string answerShown(const gamescreen::ui::GameWindow& w) {
    std::string shown;
    for (const QWidget* p :
         {w.BalancedPlayCallPicture, w.PowerPlayPlayCallPicture, w.ShortHandPlayCallPicture,
          w.PenaltyShotPlayCallPicture, w.ShootOutPlayCallPicture, w.EmptyNetPlayCallPicture,
          w.RushPlayCallPicture, w.ShooterPlayCallPicture, w.OffensePlayCallPicture})
        if (p->isVisible()) shown += p->objectName().toStdString() + " ";
    if (w.ContinueCommand->isVisible() && w.ContinueCommand->isEnabled()) shown += "Continue ";
    // The cover over the play box hides whatever stands under it.
    if (w.HidePicture->isVisible()) shown = "covered";
    return shown;
}

// The client's sounds, heard by recording players, for as long as it lives.
struct ClientMedia {
    explicit ClientMedia(NetWindows& net) : t(net) {
        core::SetDefaultSoundNames(table);
        t.screen->setMedia(&media);
    }
    ~ClientMedia() { t.screen->setMedia(nullptr); }
    NetWindows& t;
    core::ProgramSoundsRecord table;
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    gamescreen::GameMedia media{{&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                nullptr,
                                {t.clientSetup, table, t.clientLeague, translations, t.clientFolder.path()}};
};

// The client's "Continue" at the continue box ends its own goal song's count and stops its
// anthem player, as one machine's does, and sends its call to the host.
void pressClientsContinue(NetWindows& t) {
    t.clientSetup.GoalMusicVolume = 80;
    t.clientSetup.SoundVolume = 55;
    ClientMedia sounds(t);
    int homeGoal = 99;
    sounds.media.sounds().PlaySoundEffect(t.cg(), homeGoal, 2, true);
    ASSERT_TRUE(sounds.media.sounds().PlateTimerOn());
    ASSERT_TRUE(sounds.anthem.playing);
    const int calls = t.screen->callsSent;
    t.screen->window()->ContinueCommand->click();
    EXPECT_EQ(t.screen->callsSent, calls + 1);
    EXPECT_FALSE(sounds.media.sounds().PlateTimerOn());
    EXPECT_FALSE(sounds.anthem.playing);
}

// The client's goal song plays the length the preferences give it and stops there, as one
// machine's does.
TEST(NetGameScreens, TheClientsGoalSongStopsAfterItsLength) {
    NetWindows t(2027);
    t.clientSetup.GoalMusicVolume = 80;
    t.clientSetup.SoundVolume = 55;
    t.clientSetup.GoalMusic = 1;  // one second
    ClientMedia sounds(t);
    int homeGoal = 99;
    sounds.media.sounds().PlaySoundEffect(t.cg(), homeGoal, 2, true);
    ASSERT_TRUE(sounds.media.sounds().PlateTimerOn());
    ASSERT_TRUE(sounds.anthem.playing);
    QTest::qWait(2200);
    EXPECT_FALSE(sounds.media.sounds().PlateTimerOn());
    EXPECT_FALSE(sounds.anthem.playing);
}

// At every decision of a machine's side its window shows what the decision asks, uncovered (the
// rush's calls at a rush, "Continue" at the continue box, the situation's panel otherwise, the
// own zone's too), and the other machine's window, whose user waits, shows the other machine's
// turn: its play box covered and its turn indicator red. The host's side coached by the host's
// computer or by its user.
TEST(NetGameScreens, EachMachineShowsTheCallsOfItsOwnDecisionsOnly) {
    for (const bool hostCoached : {false, true}) {
        SCOPED_TRACE(hostCoached ? "host's user coaches" : "host's computer coaches");
        // With the host's user in the game he coaches the visitors, the client the home side.
        NetWindows t(2033, hostCoached ? 2 : 1, hostCoached);
        platform::qt::ScopedScriptedDialogs dialogs;
        ASSERT_NE(t.screen->window(), nullptr);
        gamescreen::ui::GameWindow& cw = *t.screen->window();
        // What each machine must have answered before the game may stop: the client a rush and
        // the continue box, the host's user the continue box and each his own zone.
        std::map<std::string, int> seen;
        std::vector<std::string> needed = {"client CONTINUE-BOX", "client RUSH"};
        if (hostCoached) needed = {"host CONTINUE-BOX", "host DEFENSE-ZONE", "client DEFENSE-ZONE"};
        const auto allSeen = [&] {
            for (const std::string& n : needed)
                if (seen[n] == 0) return false;
            return true;
        };
        for (int rounds = 0; !t.game->gameOver() && !allSeen(); ++rounds) {
            ASSERT_LT(rounds, 600);
            t.game->runUntilHumanTurn();
            t.link.Flush();
            if (t.game->gameOver()) break;
            const bool client = t.screen->ourTurn();
            gamescreen::ui::GameWindow& decides = client ? cw : t.w;
            gamescreen::ui::GameWindow& waits = client ? t.w : cw;
            const engine::Word s = (client ? t.cg() : t.hg()).flow.PlaySituation;
            SCOPED_TRACE(std::string(client ? "client " : "host ") + std::string(engine::Text(s)));
            const std::string shown = answerShown(decides);
            EXPECT_EQ(answerShown(waits), "covered");
            EXPECT_TRUE(waits.OtherMachineDecides()) << "the waiting machine's turn indicator is red";
            EXPECT_FALSE(decides.OtherMachineDecides()) << "the deciding machine's is green";
            // The waiting machine drops every key, even the one that only shows the last shot.
            EXPECT_EQ(client ? t.game->key('R') : t.screen->key('R'), engine::CommandResult::NotYourTurn);
            if (s == engine::Word::ContinueBox) {
                EXPECT_EQ(shown, "Continue ");
                // The box is the answer of the side whose call does not wait there.
                const int caller = t.hg().control.ContinueBoxSide;
                ASSERT_TRUE(caller == 1 || caller == 2);
                EXPECT_EQ(t.hg().clock.DecidingSide, 3 - caller);
            } else if (s == engine::Word::Rush) {
                EXPECT_EQ(shown, "RushPlayCallPicture ");
            } else {
                EXPECT_NE(shown, "");
                EXPECT_EQ(shown.find("Continue"), std::string::npos);
            }
            const std::string at = std::string(client ? "client " : "host ") + std::string(engine::Text(s));
            if (at == "client CONTINUE-BOX" && seen[at] == 0)
                pressClientsContinue(t);
            else
                decides.CPUCommand->click();
            ++seen[at];
            t.link.Flush();
        }
        for (const std::string& n : needed) EXPECT_GT(seen[n], 0) << n;
    }
}

// The client's user changes a pair at "... has the puck in their own zone." and calls his play:
// the change travels with the call and the play waits in the continue box, on the window of the
// machine whose side decides there, with "Continue", while the other waits covered.
TEST(NetGameScreens, AClientsLineChangeInItsOwnZoneStopsAtTheContinueBox) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    const int pair = gamescreen::LineupUnit("5-5", 6);
    bool changed = false;
    for (int rounds = 0; !changed; ++rounds) {
        ASSERT_LT(rounds, 600) << "no even-strength own-zone decision of the client's";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        const bool client = t.screen->ourTurn();
        const engine::Game& g = t.cg();
        if (client && g.flow.PlaySituation == engine::Word::DefenseZone && g.ice.SkatersOnIce[1] == 5 &&
            g.ice.SkatersOnIce[2] == 5 && !g.flow.LineChangeMade &&
            g.units.PairSlots[static_cast<std::size_t>(pair)][1][1] != g.ice.OnIceSlots[1][4]) {
            cw.onDefensemenGridHeaderClicked(6);
            ASSERT_TRUE(t.cg().flow.LineChangeMade);
            ASSERT_TRUE(pelvane::test::clickFirstButton(cw));
            changed = true;
        } else {
            (client ? cw : t.w).CPUCommand->click();
        }
        t.link.Flush();
    }
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_EQ(t.hg().flow.PlaySituation, engine::Word::ContinueBox);
    const bool clientDecides = t.hg().flow.PuckSide == 1;
    EXPECT_EQ(t.screen->ourTurn(), clientDecides);
    EXPECT_EQ(answerShown(clientDecides ? cw : t.w), "Continue ");
    EXPECT_EQ(answerShown(clientDecides ? t.w : cw), "covered");
    // The next decision starts afresh: no change is reported for it until one is made.
    (clientDecides ? cw : t.w).ContinueCommand->click();
    t.link.Flush();
    t.game->runUntilHumanTurn();
    t.link.Flush();
    if (t.screen->ourTurn()) {
        EXPECT_EQ(t.cg().flow.LineChangeMade, t.hg().flow.LineChangeMade);
    }
}

// Both machines' game windows, their chat panels up, open whole on a 1366x768 screen: the chat
// lies over the rink's top left corner, not under the game, so the window's least height stays
// within the screen's free area less its frame, and the chat's input row lies inside the window.
// "Hide" puts the chat away and Internet > "Chat" brings it back.
TEST(NetGameScreens, BothGameWindowsWithTheirChatFitASmallScreen) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::NetChatPanel hostChat(t.hostSession, t.s.league, t.hg(), t.w);
    ASSERT_NE(t.screen->chat(), nullptr);
    constexpr int kFreeHeight = 768 * 95 / 100;  // what a 768-pixel screen leaves a window
    for (gamescreen::ui::GameWindow* w : {&t.w, t.screen->window()}) {
        gamescreen::ui::NetChatPanel* chat = w == &t.w ? &hostChat : t.screen->chat();
        SCOPED_TRACE(w == &t.w ? "host" : "client");
        EXPECT_LE(w->minimumSizeHint().height(), kFreeHeight);
        w->resize(1366, kFreeHeight);
        QApplication::processEvents();
        EXPECT_EQ(w->height(), kFreeHeight);
        EXPECT_EQ(chat->parentWidget(), w->IcePicture);
        EXPECT_EQ(chat->pos(), QPoint(0, 0));
        const QRect input(chat->ChatSendText->mapTo(w, QPoint(0, 0)), chat->ChatSendText->size());
        EXPECT_TRUE(w->rect().contains(input)) << input.y() << "+" << input.height();
        EXPECT_TRUE(chat->isVisible());
        chat->ChatCommand[1]->click();  // "Hide"
        EXPECT_FALSE(chat->isVisible());
        ASSERT_TRUE(w->ChatMenu->isEnabled());
        w->ChatMenu->trigger();
        EXPECT_TRUE(chat->isVisible());
    }
}

// The chat line with the focus keeps what is typed in it, digits too, and no call goes out; the
// line said (Enter), the next number key calls the play. A redraw of the decision takes the keys
// back from an empty chat line, never from one the user is still typing.
TEST(NetGameScreens, TheChatLineKeepsItsTypedDigitsAndTheKeysGoBackToTheCalls) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    gamescreen::ui::NetChatPanel& chat = *t.screen->chat();
    cw.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cw));
    ASSERT_TRUE(t.screen->ourTurn());
    chat.ChatSendText->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(chat.ChatSendText->text().toStdString(), "12");
    EXPECT_EQ(t.screen->callsSent, 0);
    // A redraw while the line holds text leaves the focus there.
    cw.RefreshGameScreen(t.cg());
    EXPECT_EQ(QApplication::focusWidget(), chat.ChatSendText);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    t.link.Flush();
    ASSERT_EQ(chat.ChatList->count(), 1);
    EXPECT_TRUE(chat.ChatList->item(0)->text().endsWith(">12"));
    EXPECT_NE(QApplication::focusWidget(), chat.ChatSendText);
    // A key goes where the focus is; with none in a child, to the window.
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &cw, Qt::Key_1);
    EXPECT_EQ(t.screen->callsSent, 1);
    EXPECT_EQ(chat.ChatSendText->text().toStdString(), "");
    t.link.Flush();
    t.game->runUntilHumanTurn();
    t.link.Flush();
    // Clicked into again and left empty: the next decision's redraw gives the keys back.
    ASSERT_TRUE(t.screen->ourTurn());
    chat.ChatSendText->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), chat.ChatSendText);
    cw.RefreshGameScreen(t.cg());
    EXPECT_NE(QApplication::focusWidget(), chat.ChatSendText);
}

}  // namespace

// With the box score asked for at the game's end, the client's game over opens the box score it
// wrote to "PVN.txt" as a box score report, once; the game's end is not told as well.
TEST(NetGameScreens, TheClientsGameOverOpensItsBoxScoreWhenThePreferencesAskForIt) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.clientSetup.AutoDisplayBoxAfterGame = 1;
    std::vector<std::vector<std::string>> reports;
    t.screen->showBoxReport = [&](QWidget* parent, const std::vector<std::string>& lines) {
        EXPECT_EQ(parent, t.screen->window());
        reports.push_back(lines);
    };
    t.game->runUntilHumanTurn();
    t.link.Flush();
    t.hg().flow.GameOver = true;
    for (int i = 0; i < 2; ++i) t.net.SendGameUpdate(t.game->context());
    t.link.Flush();
    ASSERT_EQ(reports.size(), 1u);
    std::ifstream file(t.clientFolder.path() / "PVN.txt", std::ios::binary);
    std::vector<std::string> written;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        written.push_back(line);
    }
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(reports[0], written);
    EXPECT_TRUE(t.clientTold.empty()) << t.clientTold.front();
}

namespace {

// The client's "Box" on its own turn keeps the game as the client holds it in the window's
// scratch stored game and shows that game's box score; while the host decides it waits.
TEST(NetGameScreens, TheClientsBoxShowsItsGameSoFarOnItsTurnOnly) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    std::vector<std::vector<std::string>> reports;
    t.screen->showBoxReport = [&](QWidget* parent, const std::vector<std::string>& lines) {
        EXPECT_EQ(parent, t.screen->window());
        reports.push_back(lines);
    };
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    cw.ShowTurn(t.cg(), false);  // the host decides
    cw.BoxCommand->click();
    EXPECT_TRUE(reports.empty());
    cw.ShowTurn(t.cg(), true);
    t.cg().score.SideScores = {0, 3, 4};
    cw.BoxCommand->click();
    ASSERT_EQ(reports.size(), 1u);
    const auto stored = season::LoadBoxScoreFile(t.clientFolder.path(), season::kGameScreenBoxFile);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->SideScores[1], 3);
    EXPECT_EQ(stored->SideScores[2], 4);
    EXPECT_EQ(reports[0], stored->TextLines);
    // Reports > "Box" and Options > "Box" show it as the button does.
    cw.BoxMenu->trigger();
    cw.OptionMenu[7]->trigger();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], stored->TextLines);
    EXPECT_TRUE(t.clientTold.empty()) << t.clientTold.front();
}

// The client's Options switches are its own preferences: the rink turns on its window and the
// sound switched off silences its players; unset, they do nothing.
TEST(NetGameScreens, TheClientsOptionSwitchesTurnItsRinkAndSilenceItsSounds) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    t.clientSetup.SoundOn = 1;
    ClientMedia sounds(t);
    cw.RefreshGameScreen(t.cg());
    const int orientation = cw.IcePicture->orientation();
    cw.OptionMenu[0]->trigger();
    EXPECT_EQ(cw.IcePicture->orientation(), orientation) << "no switch without the preferences";
    std::vector<int> switched;
    t.screen->toggleOption = [&](int item) {
        switched.push_back(item);
        std::uint8_t& field = item == 0 ? t.clientSetup.ScreenLayout : t.clientSetup.SoundOn;
        field = field == 1 ? 0 : 1;
        return true;
    };
    cw.OptionMenu[0]->trigger();
    EXPECT_NE(cw.IcePicture->orientation(), orientation);
    sounds.crowd.playing = true;
    cw.OptionMenu[2]->trigger();
    EXPECT_EQ(switched, (std::vector<int>{0, 2}));
    EXPECT_FALSE(sounds.crowd.playing);
}

// The client's window keeps its crowd as one machine's does: it starts as the window comes up
// at a decision, its loop is picked up again at the 20-second tick, "Sound Effects" turned off
// silences it with the timer left running and turned on starts it and its timer, and the
// set-up's OK starts it afresh or, with the sounds off, stops the timer; the game's end silences it.
TEST(NetGameScreens, TheClientsCrowdStartsWithItsWindowAndFollowsItsSwitches) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    t.clientSetup.SoundOn = 1;
    t.clientSetup.CrowdVolume = 60;
    ClientMedia sounds(t);
    gamescreen::ui::CrowdAmbience* crowd = t.screen->ambience();
    ASSERT_NE(crowd, nullptr);
    ASSERT_TRUE(t.screen->ourTurn());
    cw.hide();
    cw.CPUCommand->click();
    ASSERT_EQ(t.screen->callsSent, 1);
    t.link.Flush();
    const int boxes = t.client->playBoxesTaken;
    for (int rounds = 0; t.client->playBoxesTaken == boxes; ++rounds) {
        ASSERT_LT(rounds, 50) << "no next decision";
        t.game->runUntilHumanTurn();
        t.link.Flush();
    }
    ASSERT_TRUE(cw.isVisible()) << "the next decision brings the window up again";
    EXPECT_TRUE(sounds.ambient0.playing);
    EXPECT_TRUE(sounds.stadium.playing);
    EXPECT_TRUE(crowd->running());
    sounds.stadium.playing = false;
    const std::size_t loops = sounds.stadium.played.size();
    crowd->tick();
    EXPECT_EQ(sounds.stadium.played.size(), loops + 1) << "the ended stadium loop starts again";
    t.screen->toggleOption = [&](int) {
        t.clientSetup.SoundOn = t.clientSetup.SoundOn == 1 ? 0 : 1;
        return true;
    };
    cw.OptionMenu[2]->trigger();
    EXPECT_FALSE(sounds.stadium.playing);
    EXPECT_TRUE(crowd->running()) << "its ticks keep the players silent";
    int setUps = 0;
    t.screen->openOptionWindow = [&](int item) {
        setUps += item == 8 ? 1 : 0;
        return item == 8;
    };
    cw.OptionMenu[8]->trigger();
    EXPECT_TRUE(crowd->running()) << "the set-up taken with the sounds off: its ticks keep silence";
    EXPECT_FALSE(sounds.stadium.playing);
    cw.OptionMenu[2]->trigger();
    EXPECT_TRUE(crowd->running()) << "the sounds turned on again";
    EXPECT_TRUE(sounds.stadium.playing);
    sounds.stadium.playing = false;
    cw.OptionMenu[8]->trigger();
    EXPECT_EQ(setUps, 2);
    EXPECT_TRUE(crowd->running());
    EXPECT_TRUE(sounds.stadium.playing) << "the set-up's OK starts the crowd afresh";
    // A shadow or an offensive system chosen from its list starts the ended crowd loop again.
    ASSERT_TRUE(t.screen->ourTurn());
    const int side = t.cg().flow.PuckSide;
    for (const bool shadow : {true, false}) {
        SCOPED_TRACE(shadow ? "a shadow" : "the offensive system");
        sounds.stadium.playing = false;
        const std::size_t before = sounds.stadium.played.size();
        if (shadow) {
            ASSERT_GE(cw.ShadowDefenseList[2]->count(), 2);
            emit cw.ShadowDefenseList[2]->activated(1);
        } else {
            cw.OffenseSystemList->setCurrentRow(t.cg().tactics.SideOffensiveSystem[side] == 3 ? 2 : 3);
        }
        EXPECT_EQ(sounds.stadium.played.size(), before + 1);
    }
    // The game's end silences the crowd and stops its timer, the window still up.
    t.hg().flow.GameOver = true;
    t.link.host.Send(gamescreen::EncodeFrame(gamescreen::NetKind::Update,
                                             gamescreen::EncodeUpdate(gamescreen::FillUpdate(t.hg()))));
    t.link.Flush();
    ASSERT_EQ(t.client->gamesEnded, 1);
    EXPECT_TRUE(cw.isVisible());
    EXPECT_FALSE(crowd->running());
    EXPECT_FALSE(sounds.stadium.playing);
    EXPECT_FALSE(sounds.ambient0.playing);
    // A list chosen from afterwards, or a tick, brings no crowd back.
    emit cw.ShadowDefenseList[2]->activated(1);
    EXPECT_FALSE(crowd->running());
    EXPECT_FALSE(sounds.stadium.playing);
    crowd->tick();
    EXPECT_FALSE(crowd->running());
    EXPECT_FALSE(sounds.stadium.playing);
}

// The session's next game opens on the client's window with an empty play-by-play: the last
// game's lines do not stand under its opening faceoff.
TEST(NetGameScreens, TheSessionsNextGameOpensWithAnEmptyPlayByPlay) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    const auto linesShown = [&] {
        int shown = 0;
        for (const QLabel* label : cw.PbpLabel) shown += label->isVisible() ? 1 : 0;
        return shown;
    };
    for (int rounds = 0; linesShown() == 0; ++rounds) {
        ASSERT_LT(rounds, 100) << "no play shown on the client";
        if (t.screen->ourTurn()) cw.CPUCommand->click();
        t.link.Flush();
        t.game->runUntilHumanTurn();
        t.link.Flush();
    }
    // The host opens its next game of the session at its opening faceoff.
    engine::Game& g = t.hg();
    g.Sides.FirstPlayRun = false;
    g.clock.CurrentPeriod = 1;
    g.clock.PeriodSecondsLeft = t.s.league.Rules.LeagueRules.PeriodFormat[1] * 60;
    const int boxes = t.client->playBoxesTaken;
    ASSERT_TRUE(t.net.SendGameStart(1));
    t.net.WindowPainted();  // its decision point goes once the host's window shows it
    t.link.Flush();
    ASSERT_GT(t.client->playBoxesTaken, boxes);
    EXPECT_EQ(linesShown(), 0);
}

// The client's rink blinks "Fatigue Alert!" while a player on the ice of the side whose lines are
// up is below this machine's alert level, as one machine's does; with "Never" it stays hidden.
TEST(NetGameScreens, TheClientsRinkBlinksItsFatigueAlert) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::FatigueAlert* alert = t.screen->fatigueAlert();
    ASSERT_NE(alert, nullptr);
    engine::Game& g = t.cg();
    g.control.LinesPanelSide = 1;
    const int slot = g.ice.OnIceSlots[1][2];
    ASSERT_GT(slot, 0);
    g.energy.PlayerEnergy[1][static_cast<std::size_t>(slot)] = 50;
    for (const int level : {80, 0}) {
        SCOPED_TRACE(level);
        t.clientSetup.FatigueAlert = static_cast<std::uint8_t>(level);
        alert->onTimer();
        EXPECT_EQ(alert->label()->isVisible(), level > 0);
        alert->onTimer();
        EXPECT_FALSE(alert->label()->isVisible());
    }
}

// On the client, too, "2-Advance" against an empty net from the dot of the zone its side
// attacks only beeps, and nothing goes to the host.
TEST(NetGameScreens, TheClientsAdvanceFromTheWrongDotOnlyBeepsAndSendsNothing) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_TRUE(t.screen->ourTurn());
    engine::Game& cg = t.cg();
    ASSERT_EQ(cg.flow.PuckSide, 1);
    cg.flow.PlaySituation = engine::Word::FaceoffDefense21;
    cg.ice.ExtraAttacker[2] = 1;
    EXPECT_EQ(t.screen->key('2'), engine::CommandResult::NotAvailable);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(t.screen->callsSent, 0);
}

// Under the hourglass, while the game goes on by itself, what the client's user types is dropped,
// as on one machine: no replay, no call.
TEST(NetGameScreens, TheClientsKeysWaitUnderTheHourglass) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_TRUE(t.screen->ourTurn());
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    cw.setCursor(Qt::WaitCursor);
    for (const char typed : {'R', '1'}) EXPECT_EQ(t.screen->key(typed), engine::CommandResult::NotYourTurn);
    EXPECT_EQ(t.screen->callsSent, 0);
    cw.unsetCursor();
    EXPECT_EQ(t.screen->key('R'), engine::CommandResult::Done);
}

// The client's "9" on the offence panel puts the play's spotlight cards away as it sends the dump,
// not only once the host's play comes back.
TEST(NetGameScreens, TheClientsDumpKeyPutsTheCardsAwayAsItSends) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_TRUE(t.screen->ourTurn());
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    engine::Game& cg = t.cg();
    cg.flow.PlaySituation = engine::Word::OffenseZone;
    cg.control.ZoneCallsOffered = true;
    cg.control.ClearAllowed = true;
    cw.CardPicture[1] = new gamescreen::ui::PlayerCardView(cw.IcePicture);
    cw.CardPicture[1]->show();
    EXPECT_EQ(t.screen->key('9'), engine::CommandResult::Done);
    EXPECT_EQ(t.screen->callsSent, 1);
    EXPECT_FALSE(cw.CardPicture[1]->isVisible());
}

}  // namespace
