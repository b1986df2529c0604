// A network game on the game windows of both machines over an in-memory link: the host's coached
// game sends its plays and updates on and runs the client's calls; the client's window opens on
// the first decision point and its buttons send the calls; chat; a lost connection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "core/records/SoundsRecord.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/panels/LineupPanel.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GoaliePenaltyServerDialog.h"
#include "gamescreen/ui/NetChatPanel.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/NetFakeLink.h"
#include "tests/gamescreen/NetWindows.h"
#include "tests/gamescreen/RinkMarkerPress.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"
#include "tests/support/SeenMessages.h"

namespace gamescreen::ui {
namespace {

using pelvane::test::clickFirstButton;
using pelvane::test::FakeLink;
using pelvane::test::FakeLinkWaiter;
using pelvane::test::NetWindows;

TEST(NetGameWindow, TheClientsWindowOpensOnTheFirstDecisionPointAndItsClicksArePlayedOnTheHost) {
    NetWindows t(2028);
    // The host's "Game Over" box waits for its user's OK: the client has heard of the end by then.
    pelvane::test::SeenMessages dialogs;
    int gameOverBoxes = 0;
    dialogs.seen = [&](const QString& text) {
        if (text != "Game Over") return;
        ++gameOverBoxes;
        t.link.Flush();
        EXPECT_TRUE(t.client->gameDoneReceived) << "the client waits on the host's OK";
    };
    ASSERT_NE(t.screen->window(), nullptr) << "the first decision point opens the client's window";
    EXPECT_TRUE(t.screen->window()->isVisible());
    // Its title names the game's date, month and day, as the host's does.
    const std::string month = t.s.monthNames[static_cast<std::size_t>(t.hg().start.GameMonth)];
    ASSERT_FALSE(month.empty());
    EXPECT_NE(t.screen->window()->windowTitle().toStdString().find(month + " " +
                                                                   std::to_string(t.hg().start.GameDay)),
              std::string::npos)
        << t.screen->window()->windowTitle().toStdString();
    ASSERT_NE(t.screen->chat(), nullptr);
    int clicks = 0, rounds = 0;
    while (!t.game->gameOver()) {
        ASSERT_LT(++rounds, 8000) << "the game does not end";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (t.game->gameOver()) break;
        // The host's loop rests only for the other machine's decision.
        ASSERT_EQ(t.hg().flow.PuckSide, 1);
        ASSERT_TRUE(t.screen->ourTurn());
        EXPECT_EQ(t.game->click(PlayCallPanelKind::Window, kCpuOption), engine::CommandResult::NotYourTurn)
            << "the host's user cannot call the client's play";
        const int before = t.net.callsRun;
        if (clickFirstButton(*t.screen->window())) ++clicks;
        t.link.Flush();
        // The continue box shows no play-call button: the computer calls it. (A lineup the host
        // would refuse is refused to that press too, until the user mends it.)
        if (t.net.callsRun == before) {
            ASSERT_TRUE(t.screen->ourTurn());
            t.screen->window()->CPUCommand->click();
            t.link.Flush();
        }
        ASSERT_GT(t.net.callsRun, before) << "every call sent ran on the host";
    }
    t.link.Flush();
    EXPECT_GT(clicks, 10);
    EXPECT_EQ(t.screen->callsSent, t.net.callsRun);
    EXPECT_EQ(t.finished, 1);
    EXPECT_TRUE(t.client->gameDoneReceived);
    EXPECT_GE(gameOverBoxes, 1);
    EXPECT_EQ(t.client->gamesEnded, 1);
    EXPECT_EQ(t.cg().score.SideScores, t.hg().score.SideScores);
    // The client's user was told of the game's end once.
    ASSERT_FALSE(t.clientTold.empty());
    EXPECT_NE(t.clientTold.back().find(FinalScoreText(t.hg(), t.s.league)), std::string::npos)
        << t.clientTold.back();
    EXPECT_EQ(std::count_if(t.clientTold.begin(), t.clientTold.end(),
                            [](const std::string& told) { return told.starts_with("Game Finished"); }),
              1);
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
}

TEST(NetGameWindow, ACallThatComesWhileTheHostsLoopIsBusyIsKeptNotRefused) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    ASSERT_EQ(t.screen->click(PlayCallPanelKind::Window, kCpuOption), engine::CommandResult::Done);
    t.game->optionSwitched(8);  // the loop asks again: its timer runs
    ASSERT_NE(t.game->nextTickMs(), -1);
    t.link.Flush();
    EXPECT_EQ(t.net.callsRun, 0) << "the busy loop keeps the call";
    EXPECT_TRUE(t.hostSession.told.empty());
    t.game->runUntilHumanTurn();
    t.link.Flush();
    // At rest the kept call has run, or, when the host has sent a newer decision point since,
    // the client holds the decision again; never both, never neither.
    EXPECT_NE(t.net.callsRun == 1, t.screen->ourTurn());
    if (t.screen->ourTurn()) {
        EXPECT_EQ(t.net.callsRun, 0);
        t.screen->click(PlayCallPanelKind::Window, kCpuOption);
        t.link.Flush();
    }
    EXPECT_EQ(t.net.callsRun, 1);
    EXPECT_EQ(t.net.lastCallRun, "CPUcommandCalled");
}

TEST(NetGameWindow, ACallThatLeavesTheDecisionOpenBringsTheDecisionPointBack) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    const int boxes = t.client->playBoxesTaken;
    // A word the host takes the settings of and runs nothing for: the decision stays open.
    t.client->SendPlayCall(NetCallOf("NOTHING"));
    t.link.Flush();
    t.game->runUntilHumanTurn();
    t.link.Flush();
    EXPECT_EQ(t.net.callsRun, 1);
    EXPECT_EQ(t.client->playBoxesTaken, boxes + 1);
    EXPECT_TRUE(t.screen->ourTurn());
}

// Internet's "Reset Game Screen", on the host only, sends the open decision point again.
TEST(NetGameWindow, ResettingTheGameScreenSendsTheDecisionPointAgain) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    EXPECT_FALSE(t.screen->window()->InternetResetGameScreenMenu->isEnabled());
    ASSERT_TRUE(t.w.InternetResetGameScreenMenu->isEnabled());
    const int boxes = t.client->playBoxesTaken;
    t.w.InternetResetGameScreenMenu->trigger();
    t.link.Flush();
    EXPECT_EQ(t.client->playBoxesTaken, boxes + 1);
    EXPECT_TRUE(t.screen->ourTurn());
    EXPECT_EQ(t.net.callsRun, 0);
}

TEST(NetGameWindow, TheClientsLineChoiceReachesTheHostWithItsNextCall) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    const auto before = t.cg().ice.OnIceSlots[1];
    emit t.screen->window()->unitChosen(2, 2);
    const auto chosen = t.cg().ice.OnIceSlots[1];
    ASSERT_NE(chosen, before) << "the second line and pair go on, on the client's copy";
    EXPECT_EQ(t.hg().ice.OnIceSlots[1], before) << "nothing reaches the host before the call";
    t.client->SendPlayCall(NetCallOf("NOTHING"));  // the settings go with the call, nothing runs
    t.link.Flush();
    for (int pos = 1; pos <= 6; ++pos) EXPECT_EQ(t.hg().ice.OnIceSlots[1][pos], chosen[pos]) << pos;
}

// "Cancel" in the client's line-change frame takes back the client's own change: the skaters on
// the ice at this decision point, as the host sent it, go back on, and its play potential with them.
TEST(NetGameWindow, TheClientsCancelPutsBackTheSkatersOfTheDecisionPoint) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    const auto before = t.cg().ice.OnIceSlots[1];
    // A potential that a faceoff's decision does not have by itself, so that it shows travelling.
    const double potential = 1.25;
    t.hg().units.PotentialBase = potential;
    t.cg().units.PotentialBase = -1;  // what the client's own decision point might have left
    t.link.host.Send(EncodeFrame(NetKind::PlayBox, EncodePlayBox(FillPlayBox(t.hg()))));
    t.link.Flush();
    emit t.screen->window()->unitChosen(2, 2);
    ASSERT_NE(t.cg().ice.OnIceSlots[1], before);
    ASSERT_TRUE(t.screen->window()->CancelLineChangesCommand->isEnabled());
    t.screen->window()->CancelLineChangesCommand->click();
    for (int pos = 1; pos <= 5; ++pos) EXPECT_EQ(t.cg().ice.OnIceSlots[1][pos], before[pos]) << pos;
    EXPECT_DOUBLE_EQ(t.cg().flow.PlayPotential, potential);
}

// The line-change frame on the client: a whole pair and one forward sent on from the grids change
// the client's copy, show there at once, and reach the host with the next call; once the call is
// on its way the grids take no clicks.
TEST(NetGameWindow, TheClientsGridClicksReachTheHostWithItsNextCall) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    GameWindow& cw = *t.screen->window();
    ASSERT_NE(t.screen->linesFrame(), nullptr);
    const auto before = t.cg().ice.OnIceSlots[1];
    const std::string strength =
        std::to_string(t.cg().ice.SkatersOnIce[1]) + "-" + std::to_string(t.cg().ice.SkatersOnIce[2]);
    const int pair = LineupUnit(strength, 6), line = LineupUnit(strength, 4);
    ASSERT_GT(pair, 0) << strength;
    const auto& pairs = t.cg().units.PairSlots[static_cast<std::size_t>(pair)][1];
    const auto& lines = t.cg().units.LineSlots[static_cast<std::size_t>(line)][1];
    ASSERT_GT(pairs[1], 0) << "the client knows the side's pairs";
    ASSERT_NE(pairs[1], before[4]) << "a pair not already on";
    cw.onDefensemenGridHeaderClicked(6);
    cw.onForwardsGridClicked(2, 4);
    const auto chosen = t.cg().ice.OnIceSlots[1];
    EXPECT_EQ(chosen[4], pairs[1]);
    EXPECT_EQ(chosen[5], pairs[2]);
    EXPECT_EQ(chosen[2], lines[2]);
    EXPECT_TRUE(dialogs.shown.empty());
    // The client's grid shows the pair now on.
    const std::string ld =
        platform::TrimSpaces(t.cg().Sides.SidePlayers[1][static_cast<std::size_t>(pairs[1])].ShortName);
    const std::string cell = platform::qt::toRecordText(cw.DefensemenGrid->item(0, 1)->text());
    EXPECT_TRUE(cell == ld || cell == "*" + ld) << cell << " for " << ld;
    EXPECT_EQ(t.hg().ice.OnIceSlots[1], before) << "nothing reaches the host before the call";

    t.client->SendPlayCall(NetCallOf("NOTHING"));  // the settings go with the call, nothing runs
    t.link.Flush();
    for (int pos = 1; pos <= 6; ++pos) EXPECT_EQ(t.hg().ice.OnIceSlots[1][pos], chosen[pos]) << pos;

    // A call on its way: the grids refuse.
    ASSERT_EQ(t.screen->click(PlayCallPanelKind::Window, kCpuOption), engine::CommandResult::Done);
    const auto sent = t.cg().ice.OnIceSlots[1];
    cw.onDefensemenGridHeaderClicked(4);
    cw.onForwardsGridHeaderClicked(6);
    EXPECT_EQ(t.cg().ice.OnIceSlots[1], sent);
}

// The client's offensive system, chosen on its turn, is its own copy's, and the keys go back to
// the client's key list, as on the host.
TEST(NetGameWindow, TheClientsSystemChoiceGivesTheKeysBackToItsKeyList) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    GameWindow& cw = *t.screen->window();
    cw.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cw));
    QListWidget* systems = cw.OffenseSystemList;
    const int row = t.cg().tactics.SideOffensiveSystem[1] == 2 ? 3 : 2;
    QTest::mouseClick(systems->viewport(), Qt::LeftButton, {},
                      systems->visualItemRect(systems->item(row)).center());
    EXPECT_EQ(t.cg().tactics.SideOffensiveSystem[1], row);
    EXPECT_EQ(QApplication::focusWidget(), cw.KeyPressList);
}

TEST(NetGameWindow, ALostConnectionEndsTheHostsGameThroughTheAbandonPath) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_FALSE(t.game->gameOver());
    int closed = 0;
    QObject::connect(&t.w, &GameWindow::closed, [&closed] { ++closed; });
    t.link.client.Close();
    t.link.Flush();
    EXPECT_TRUE(t.net.gameLost());
    t.game->tick();  // the loop's next step
    EXPECT_TRUE(t.game->gameOver());
    EXPECT_EQ(t.finished, 1);
    // The window of the game that can no longer be played closes by itself, asking nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(t.w.isVisible());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(t.hg().Sides.GameInProgress);
    EXPECT_FALSE(t.hg().start.NetHost);
    // A call that comes after the game has gone is refused.
    EXPECT_EQ(t.game->click(PlayCallPanelKind::Window, kCpuOption), engine::CommandResult::NotYourTurn);
}

// The goalie of the client's side takes a penalty in a play: the client's coach is offered the
// skaters of the unit that played, and the one he names serves it on the host.
TEST(NetGameWindow, TheClientsCoachNamesWhoServesHisGoaliesPenaltyAndTheHostMakesTheChange) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    engine::Game& h = t.hg();
    for (int p = 1; p <= 5; ++p) h.participants.PlayedOnIceSlots[1][p] = h.ice.OnIceSlots[1][p];
    const int server = h.participants.PlayedOnIceSlots[1][1];
    const int chosen = h.participants.PlayedOnIceSlots[1][3];
    int offers = 0, row = 2;  // the right wing of the unit
    std::string question;
    t.screen->modalHook = [&](QDialog& d) {
        ++offers;
        auto& chooser = dynamic_cast<GoaliePenaltyServerDialog&>(d);
        question = chooser.questionLabel->text().toStdString();
        chooser.onPlayerListDoubleClicked(row);
    };
    const auto sendPlay = [&](int goaliePenalty, int side) {
        h.participants.GoaliePenalty = goaliePenalty;
        h.penalty.GoalieServerSide = side;
        h.penalty.GoalieServerSlot = server;
        h.box.PenaltyBoxSeconds[1][server] = 120;
        h.box.PenaltyBoxSeconds[1][chosen] = 0;
        std::string error;
        const auto pbp = EncodePlayByPlay(FillPlayByPlay(h), error);
        ASSERT_TRUE(pbp) << error;
        t.hostSession.Send(NetKind::PlayByPlay, *pbp);
        t.link.Flush();
    };
    // The program's own choice, named again, changes nothing and sends the host nothing: the
    // client sends what it sends after a play with no goalie penalty.
    row = 0;
    int before = t.link.client.sends;
    sendPlay(1, 1);
    const int sentForOwnChoice = t.link.client.sends - before;
    ASSERT_EQ(offers, 1);
    EXPECT_EQ(h.box.PenaltyBoxSeconds[1][server], 120);
    EXPECT_EQ(h.box.PenaltyBoxSeconds[1][chosen], 0);
    before = t.link.client.sends;
    sendPlay(0, 1);
    EXPECT_EQ(sentForOwnChoice, t.link.client.sends - before);
    offers = 0;
    row = 2;
    sendPlay(1, 1);
    ASSERT_EQ(offers, 1);
    const std::string last =
        platform::TrimSpaces(h.Sides.SidePlayers[1][static_cast<std::size_t>(server)].LastName);
    EXPECT_NE(question.find("Computer selected " + last + "."), std::string::npos) << question;
    EXPECT_EQ(h.box.PenaltyBoxSeconds[1][chosen], 120);
    EXPECT_EQ(h.box.PenaltyBoxSeconds[1][server], 0);
    EXPECT_TRUE(t.hostSession.told.empty());
    // No goalie penalty, or one of the host's side: nothing is offered and nothing changes.
    sendPlay(0, 1);
    sendPlay(1, 2);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(h.box.PenaltyBoxSeconds[1][server], 120);
}

// With the shot video on at both ends, each shot the host sends with its play flies on the
// client's rink too, from the log that came with it, its clock read off the host's.
TEST(NetGameWindow, EveryShotTheHostSendsFliesOnTheClientsRinkToo) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    for (core::SetupRecord* s : {&t.setup, &t.clientSetup}) {
        s->ShowShotVideo = 1;
        s->VideoDelayHuman = s->VideoDelayComputer = 0;
    }
    t.w.IcePicture->setVideoSleeps(false);
    ASSERT_NE(t.screen->window(), nullptr);
    t.screen->window()->IcePicture->setVideoSleeps(false);
    const auto completed = t.net.playShots;
    ASSERT_TRUE(completed);
    int sent = 0, clocked = 0;
    t.net.playShots = [&] {
        const ShotLog* log = completed();
        for (int n = 1; log != nullptr && n <= std::min(t.hg().pbp.PbpLineCount, kShotLogLines); ++n)
            if (log->Has(n)) ++sent;
        return log;
    };
    const auto present = t.client->presentPlay;
    t.client->presentPlay = [&] {
        const ShotLog& got = t.client->shotLog();
        for (int n = 1; n <= kShotLogLines; ++n)
            if (got.Has(n) && got.ClockSeconds[static_cast<std::size_t>(n)] > 0) ++clocked;
        present();
    };
    int rounds = 0;
    while (!t.game->gameOver() && t.screen->shotsFlown < 3) {
        ASSERT_LT(++rounds, 4000) << "no shot came";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (t.game->gameOver()) break;
        t.screen->window()->CPUCommand->click();
        t.link.Flush();
    }
    EXPECT_GE(t.screen->shotsFlown, 3);
    EXPECT_EQ(t.screen->shotsFlown, sent);
    EXPECT_GT(clocked, 0);
    EXPECT_TRUE(t.screen->window()->ReplayLastShot()) << "the last flight's frames are kept for the replay";
    // At the client's own decision its replay key shows that flight again.
    t.game->runUntilHumanTurn();
    t.link.Flush();
    if (!t.game->gameOver()) {
        ASSERT_TRUE(t.screen->ourTurn());
        int pictures = 0;
        QObject::connect(t.screen->window()->IcePicture, &RinkView::videoPictureShown, [&] { ++pictures; });
        EXPECT_EQ(t.screen->key('R'), engine::CommandResult::Done);
        EXPECT_GT(pictures, 0) << "the replay key showed nothing on the client";
    }
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    t.client->presentPlay = present;
}

TEST(NetGameWindow, ChatLinesCarryTheSpeakersTeamAbbreviationOnBothMachines) {
    NetWindows t(2027, 2);
    platform::qt::ScopedScriptedDialogs dialogs;
    NetChatPanel hostChat(t.hostSession, t.s.league, t.hg(), t.w);
    std::vector<std::string> heardByHost, heardByClient;
    hostChat.speak = [&](const std::string& text) { heardByHost.push_back(text); };
    NetChatPanel* clientChat = t.screen->chat();
    ASSERT_NE(clientChat, nullptr);
    clientChat->speak = [&](const std::string& text) { heardByClient.push_back(text); };
    const auto abbreviation = [&](int side) {
        return std::string(platform::TrimSpacesView(
            t.s.league.Teams[static_cast<std::size_t>(t.hg().Sides.SideTeam[side])].Abbreviation));
    };
    ASSERT_NE(abbreviation(1), abbreviation(2));
    clientChat->ChatSendText->setText("Nice save!   ");
    clientChat->ChatCommand[2]->click();
    t.link.Flush();
    EXPECT_TRUE(clientChat->ChatSendText->text().isEmpty());
    ASSERT_EQ(clientChat->ChatList->count(), 1);
    EXPECT_EQ(clientChat->ChatList->item(0)->text().toStdString(), abbreviation(2) + ">Nice save!");
    ASSERT_EQ(hostChat.ChatList->count(), 1);
    EXPECT_EQ(hostChat.ChatList->item(0)->text().toStdString(), abbreviation(2) + ">Nice save!");
    hostChat.ChatSendText->setText("Thanks");
    hostChat.ChatCommand[2]->click();
    t.link.Flush();
    ASSERT_EQ(clientChat->ChatList->count(), 2);
    EXPECT_EQ(clientChat->ChatList->item(1)->text().toStdString(), abbreviation(1) + ">Thanks");
    // Only what the other machine said is heard, as it was typed.
    EXPECT_EQ(heardByHost, std::vector<std::string>{"Nice save!"});
    EXPECT_EQ(heardByClient, std::vector<std::string>{"Thanks"});
    hostChat.ChatCommand[0]->click();
    EXPECT_EQ(hostChat.ChatList->count(), 0);
}

// The rows of a window's play-by-play panel as its user reads them, hidden rows left out, each
// with the ticker icon beside it.
std::vector<std::string> shownPbpRows(GameWindow& w) {
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < w.PbpLabel.size(); ++r) {
        QLabel* label = w.PbpLabel[r];
        QLabel* icon = w.PbpIconLabel[r];
        if (!label->isVisibleTo(label->parentWidget())) continue;
        const bool iconShown = icon->isVisibleTo(icon->parentWidget());
        rows.push_back(label->text().toStdString() + (iconShown ? " |" + icon->text().toStdString() : ""));
    }
    return rows;
}

std::string markerCaptions(GameWindow& w) {
    std::string captions;
    for (int k = 1; k <= 12; ++k) {
        const MarkerLabel& label = w.IcePicture->model().label(k);
        captions += "[" + (label.Visible ? label.Caption : std::string("hidden")) + "]";
    }
    return captions;
}

TEST(NetGameWindow, TheClientsPanelShowsTheHostsLinesAndItsMarkersTheHostsCaptions) {
    namespace mk = pelvane::test::markup;
    for (const int clientSide : {1, 2}) {
        SCOPED_TRACE("client side " + std::to_string(clientSide));
        NetWindows t(2027, clientSide);
        platform::qt::ScopedScriptedDialogs dialogs;
        ASSERT_NE(t.screen->window(), nullptr);
        GameWindow& cw = *t.screen->window();
        // The same panel height on both machines: the rows scroll alike.
        cw.resize(t.w.size());
        // At the first faceoff the client's rink reads as the host's. With the visitors to decide
        // the home side's skaters go unnamed (the home side's last change), its goalie does not:
        // in a network game whichever machine coaches the home side.
        ASSERT_TRUE(engine::IsFaceoff(t.cg().flow.PlaySituation));
        const std::string captions = markerCaptions(cw);
        EXPECT_EQ(captions, markerCaptions(t.w));
        for (int k = 1; k <= 12; ++k) {
            const MarkerLabel& label = cw.IcePicture->model().label(k);
            const bool homeSkater = k > 6 && k < 12;
            EXPECT_TRUE(label.Visible) << k;
            EXPECT_EQ(label.Caption.empty(), homeSkater) << k << " " << captions;
        }
        // The host's narration names its players with markup characters and letters outside
        // ASCII; the client shows them as written.
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                t.hg().Sides.SlotNames[side][slot] = side == 1 ? mk::kFirst2 + " " + mk::kLast2 : mk::kLast1;
        int plays = 0, named = 0, rounds = 0;
        while (!t.game->gameOver() && plays < 6) {
            ASSERT_LT(++rounds, 200);
            cw.CPUCommand->click();
            t.link.Flush();
            t.game->runUntilHumanTurn();
            t.link.Flush();
            const std::vector<std::string> hostRows = shownPbpRows(t.w);
            if (hostRows.empty()) continue;
            ++plays;
            EXPECT_EQ(shownPbpRows(cw), hostRows) << "play " << plays;
            for (const std::string& row : hostRows)
                if (row.find(mk::kFull2Utf8) != std::string::npos ||
                    row.find("O'Brien, \"Jr\"") != std::string::npos)
                    ++named;
        }
        EXPECT_GE(plays, 6);
        EXPECT_GT(named, 0) << "no play named a player";
        for (QLabel* label : cw.PbpLabel) EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    }
}

// The headline over the play and its clock read on the client as on the host: how the play
// began (its start, who acted, the sides, the potential shown and the strength) travels with it.
TEST(NetGameWindow, TheClientsHeadlineOverEachPlayIsTheHosts) {
    for (const int clientSide : {1, 2}) {
        SCOPED_TRACE("client side " + std::to_string(clientSide));
        NetWindows t(2031, clientSide);
        platform::qt::ScopedScriptedDialogs dialogs;
        ASSERT_NE(t.screen->window(), nullptr);
        GameWindow& cw = *t.screen->window();
        std::set<std::string> kinds;
        int plays = 0, rounds = 0;
        while (!t.game->gameOver() && plays < 60) {
            ASSERT_LT(++rounds, 400);
            cw.CPUCommand->click();
            t.link.Flush();
            t.game->runUntilHumanTurn();
            t.link.Flush();
            const std::string host = t.w.PbpHeader->text().toStdString();
            if (host.empty()) continue;
            ++plays;
            EXPECT_EQ(cw.PbpHeader->text().toStdString(), host) << "play " << plays;
            EXPECT_EQ(cw.ExtraPbpHeader->text().toStdString(), t.w.ExtraPbpHeader->text().toStdString())
                << "play " << plays << " " << host;
            const std::size_t dash = host.find(" - ");
            kinds.insert(host.find("(") != std::string::npos ? "potential"
                         : dash != std::string::npos         ? host.substr(dash)
                                                             : host);
        }
        EXPECT_GE(plays, 60);
        // Headlines that read the values only the message brings: a side's call with the play
        // potential, and a rush or a shooter by name.
        EXPECT_TRUE(kinds.count("potential")) << plays;
        EXPECT_GT(kinds.size(), 3u);
        EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    }
}

// The client shows the host's shots as the host would its own: the line's shot flies when its
// line is shown, after the shooting coach's "Delay Before Viewing Shot" (this user's click for a
// shot of his own side, the computer's pause for the other machine's), with the shot's sounds.
TEST(NetGameWindow, TheClientsShotsWaitForItsOwnClickAndTheOthersPauseAndAreHeard) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.setup.ShowShotVideo = 1;
    t.setup.VideoDelayHuman = t.setup.VideoDelayComputer = 0;
    t.clientSetup.ShowShotVideo = 1;
    t.clientSetup.VideoDelayHuman = 1;      // "Click To Shoot"
    t.clientSetup.VideoDelayComputer = 10;  // 900 ms
    t.clientSetup.SoundOn = 1;
    t.clientSetup.SoundVolume = 80;
    core::ProgramSoundsRecord table;
    core::SetDefaultSoundNames(table);
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium}, nullptr,
                    {t.clientSetup, table, t.clientLeague, translations, t.clientFolder.path()});
    t.screen->setMedia(&media);
    t.w.IcePicture->setVideoSleeps(false);
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    cw.IcePicture->setVideoSleeps(false);
    // Each line stands for a pause after it, so the sounds of a flight are told from the next
    // line's.
    t.clientSetup.PbpSpeed = 3;
    int farPauses = 0, clicks = 0, inFlights = 0;
    std::size_t atClick = 0;
    bool clicked = false;
    auto sounds = [&] { return action.played.size() + anthem.played.size(); };
    t.screen->pauseHook = [&](int ms) {
        if (ms == 900) ++farPauses;
        // The first pause after this user's click is the line's own, once its shot has flown.
        if (clicked && sounds() > atClick) ++inFlights;
        clicked = false;
    };
    t.screen->waitHook = [&](const std::function<bool()>& done) {
        // The shot stands until this user answers; the panel's button answers.
        EXPECT_TRUE(cw.ClickToShootShown());
        EXPECT_FALSE(done());
        ++clicks;
        atClick = sounds();
        cw.ClickToShootCommand->click();
        clicked = true;
    };
    int own = 0, others = 0, plays = 0;
    const auto present = t.client->presentPlay;
    t.client->presentPlay = [&] {
        // Play by play: a click for each shot of this machine's side, the computer's delay for
        // each of the other's.
        const ShotLog& got = t.client->shotLog();
        int ownNow = 0, othersNow = 0;
        for (int n = 1; n <= std::min(t.cg().pbp.PbpLineCount, kShotLogLines); ++n)
            if (got.Has(n)) ++(got.Sides[static_cast<std::size_t>(n)] == 1 ? ownNow : othersNow);
        const int clicksBefore = clicks, farBefore = farPauses, flownBefore = t.screen->shotsFlown;
        present();
        ++plays;
        EXPECT_EQ(t.screen->shotsFlown - flownBefore, ownNow + othersNow) << "play " << plays;
        EXPECT_EQ(clicks - clicksBefore, ownNow) << "play " << plays;
        EXPECT_EQ(farPauses - farBefore, othersNow) << "play " << plays;
        own += ownNow;
        others += othersNow;
    };
    int rounds = 0;
    while (!t.game->gameOver() && (own < 3 || others < 3)) {
        ASSERT_LT(++rounds, 4000) << "no shot came";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (t.game->gameOver()) break;
        cw.CPUCommand->click();
        t.link.Flush();
    }
    EXPECT_GE(own, 3);
    EXPECT_GE(others, 3);
    EXPECT_EQ(t.screen->shotPrompts, own);
    EXPECT_FALSE(cw.ClickToShootShown());
    EXPECT_GT(inFlights, 0) << "no flight of this user's shots was heard";
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    t.client->presentPlay = present;
}

// The client's "Goalie", its rink markers and its on-ice defenceman open the quick substitution
// for its own side on its own copy of the game; the host's side opens nothing, as the side not
// coached on one machine. What the window changed reaches the host with the next call: the
// substitutes at their places and the goalie pulled.
TEST(NetGameWindow, TheClientsRinkAndGoalieSubstitutionsReachTheHostWithItsNextCall) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.game->runUntilHumanTurn();
    t.link.Flush();
    ASSERT_TRUE(t.screen->ourTurn());
    GameWindow& cw = *t.screen->window();
    engine::Game& cg = t.cg();
    ASSERT_EQ(cg.flow.PlaySituation, engine::Word::FaceoffCenter1) << "the client's faceoff";
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    // The visitors' forwards off the ice: the substitutes the window puts on, one a click.
    std::vector<int> bench;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const auto& on = cg.ice.OnIceSlots[1];
        const core::PlayerRecord& p = cg.Sides.SidePlayers[1][at(slot)];
        if (p.PlaysGoal == 0 && p.TeamNumber == cg.Sides.SideTeam[1] &&
            std::find(on.begin(), on.end(), slot) == on.end())
            bench.push_back(slot);
    }
    ASSERT_GE(bench.size(), 3u);
    std::vector<std::pair<int, int>> opened;
    t.screen->quickSub = [&](int side, int position) {
        opened.emplace_back(side, position);
        if (position == 6) cg.ice.ExtraAttacker[at(side)] = 1;
        cg.ice.OnIceSlots[at(side)][at(position)] = bench[opened.size() - 1];
    };
    const auto hostBefore = t.hg().ice.OnIceSlots;
    const auto clientHostSide = cg.ice.OnIceSlots[2];
    struct Click {
        const char* what;
        std::function<void()> give;
        std::vector<std::pair<int, int>> opened;  // all opened so far
        int beeps;
    };
    const std::vector<Click> clicks{
        {"the host's centre", [&] { pelvane::test::PressMarker(*cw.IcePicture, 8); }, {}, 1},
        {"the client's centre", [&] { pelvane::test::PressMarker(*cw.IcePicture, 2); }, {{1, 2}}, 1},
        {"Goalie", [&] { cw.PullGoalieCommand->click(); }, {{1, 2}, {1, 6}}, 1},
        {"the client's left defenceman",
         [&] { cw.onDefensemenGridClicked(1, 0); },
         {{1, 2}, {1, 6}, {1, 4}},
         1},
    };
    for (const Click& c : clicks) {
        c.give();
        EXPECT_EQ(opened, c.opened) << c.what;
        EXPECT_EQ(dialogs.beeps, c.beeps) << c.what;
    }
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
    EXPECT_EQ(cg.ice.OnIceSlots[2], clientHostSide);
    EXPECT_EQ(t.hg().ice.OnIceSlots, hostBefore) << "nothing reaches the host before the call";
    // The client's lines grid shows the defenceman just put on.
    const std::string ld = platform::TrimSpaces(cg.Sides.SidePlayers[1][at(bench[2])].ShortName);
    const std::string cell = platform::qt::toRecordText(cw.DefensemenGrid->item(0, 1)->text());
    EXPECT_TRUE(cell == ld || cell == "*" + ld) << cell << " for " << ld;

    t.client->SendPlayCall(NetCallOf("NOTHING"));  // the settings go with the call, nothing runs
    t.link.Flush();
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    const auto& host = t.hg().ice;
    EXPECT_EQ((std::array{host.OnIceSlots[1][2], host.OnIceSlots[1][6], host.OnIceSlots[1][4]}),
              (std::array{bench[0], bench[1], bench[2]}));
    EXPECT_EQ(host.ExtraAttacker[1], 1);
    EXPECT_EQ(host.OnIceSlots[2], hostBefore[2]);

    // When the host's side has the faceoff, "Goalie" would change the host's goalie: nothing opens.
    cg.flow.PlaySituation = engine::Word::FaceoffCenter2;
    ASSERT_TRUE(t.screen->ourTurn());
    cw.PullGoalieCommand->click();
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(cg.ice.ExtraAttacker[2], 0);
}

}  // namespace
}  // namespace gamescreen::ui
