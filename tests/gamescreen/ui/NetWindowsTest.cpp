// The network windows of two programs in one test, over TCP on a free port: hosting, joining,
// Accept, the labels and role flags that follow the connection, Disconnect, a failed connect and
// the choose-team window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gamescreen/ui/NetPlay.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"

namespace gamescreen::ui {
namespace {

using namespace std::chrono_literals;

struct TwoPrograms {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::League league;
    std::unique_ptr<core::EraTable> era = std::make_unique<core::EraTable>();
    std::unique_ptr<engine::Game> hostGame = std::make_unique<engine::Game>();
    std::unique_ptr<engine::Game> clientGame = std::make_unique<engine::Game>();
    NetPlay host{*hostGame, league, *era};
    NetPlay client{*clientGame, league, *era};
    NetEventWaiter waiter;
    pelvane::test::RecordingPlayer ring;

    TwoPrograms() {
        host.port = 0;
        host.ringPlayer = &ring;
        client.ringPlayer = &ring;
    }
    bool until(const std::function<bool()>& done) { return waiter.WaitFor(done, 10s); }

    void hostAndJoin(const QString& hostPass, const QString& clientPass) {
        host.HostGameSession();
        host.hostWindow()->PassphraseText->setText(hostPass);
        client.port = host.hostTransport()->port();
        client.JoinGameSession();
        NetJoinDialog& w = *client.clientWindow();
        w.IPText->setText("  localhost ");
        w.PassphraseText->setText(clientPass);
        w.CONNECTCommand->click();
    }
};

TEST(NetWindows, HostJoinAndAcceptSetTheRolesAndLabels) {
    TwoPrograms t;
    t.host.HostGameSession();
    NetHostDialog& hw = *t.host.hostWindow();
    EXPECT_TRUE(hw.isVisible());
    EXPECT_EQ(hw.windowTitle(), "Waiting For Incoming Call...");
    EXPECT_FALSE(hw.ACCEPTCommand->isEnabled());
    t.hostAndJoin("puck", "puck");
    NetJoinDialog& cw = *t.client.clientWindow();
    EXPECT_FALSE(cw.CONNECTCommand->isEnabled());
    EXPECT_EQ(cw.MESSAGELabel->text(), "Locating host computer...");

    ASSERT_TRUE(t.until([&] { return hw.ACCEPTCommand->isEnabled(); }));
    EXPECT_EQ(hw.windowTitle(), "Incoming Call!");
    // The call rang once on the host as it arrived, not again as the caller said who it is.
    EXPECT_EQ(t.ring.played, std::vector<std::string>{"RING.WAV"});
    EXPECT_TRUE(hw.MESSAGELABEL->text().contains("127.0.0.1")) << hw.MESSAGELABEL->text().toStdString();
    EXPECT_FALSE(t.hostGame->start.NetHost) << "nothing is taken before Accept";
    hw.ACCEPTCommand->click();
    EXPECT_FALSE(hw.isVisible());
    ASSERT_TRUE(t.until([&] { return t.clientGame->start.NetClient; }));
    EXPECT_FALSE(cw.isVisible());
    EXPECT_TRUE(t.hostGame->start.NetHost);
    EXPECT_EQ(t.host.LabelText(), "Hosting Internet Game Session");
    EXPECT_EQ(t.client.LabelText(), "Connected To Internet Opponent");
    // A game's end frees the client's menus and label; the connection stays, to be ended.
    t.client.session()->NetClient = false;
    t.client.session()->RolesChanged();
    EXPECT_FALSE(t.clientGame->start.NetClient);
    EXPECT_EQ(t.client.LabelText(), "");
    EXPECT_TRUE(t.client.connected());

    t.client.Disconnect();
    EXPECT_FALSE(t.client.connected());
    ASSERT_TRUE(t.until([&] { return !t.hostGame->start.NetHost; }));
    EXPECT_FALSE(t.clientGame->start.NetClient);
    EXPECT_EQ(t.host.LabelText(), "");
    ASSERT_FALSE(t.dialogs.shown.empty());
    EXPECT_EQ(t.dialogs.shown.back().text.toStdString(), kNetConnectionClosedText);
}

TEST(NetWindows, DifferentPassphrasesNeverEnableAccept) {
    TwoPrograms t;
    t.hostAndJoin("puck", "stick");
    ASSERT_TRUE(t.until([&] { return t.dialogs.shown.size() >= 2; }));
    EXPECT_FALSE(t.host.hostWindow()->ACCEPTCommand->isEnabled());
    EXPECT_TRUE(t.dialogs.shown.front().text.contains("passphrases"));
    EXPECT_TRUE(t.client.clientWindow()->CONNECTCommand->isEnabled()) << "Connect may be tried again";
}

// The passphrase travels as Windows-1252: one as long as the box allows, of letters outside
// plain ASCII and markup signs, reaches the host whole and matches; a character that has no
// Windows-1252 byte is refused with a message on either machine, and nothing is sent.
TEST(NetWindows, PassphrasesTravelAsWindows1252AndOthersAreRefused) {
    {
        TwoPrograms t;
        const QString pass =
            QString::fromUtf8("Zo\xC3\xAB <b>Nord\xC3\xA9 & \xC3\x85ldervoss, N\xC3\xB8rd \"Jr\"!");
        ASSERT_EQ(pass.size(), static_cast<int>(kNetPassphraseWidth));
        t.hostAndJoin(pass, pass);
        ASSERT_TRUE(t.until([&] { return t.host.hostWindow()->ACCEPTCommand->isEnabled(); }))
            << (t.dialogs.shown.empty() ? std::string() : t.dialogs.shown.front().text.toStdString());
        EXPECT_TRUE(t.dialogs.shown.empty());
        EXPECT_EQ(t.host.passphrase(), platform::qt::toRecordText(pass));
        EXPECT_EQ(t.host.passphrase().size(), kNetPassphraseWidth);
    }
    TwoPrograms t;
    const QString snow = QString::fromUtf8("puck \xE2\x98\x83");  // a snowman: no Windows-1252 byte
    t.host.HostGameSession();
    NetHostDialog& hw = *t.host.hostWindow();
    hw.PassphraseText->setText("puck");
    hw.PassphraseText->setText(snow);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_TRUE(t.dialogs.shown.back().text.contains(QString::fromUtf8("\xE2\x98\x83")));
    EXPECT_TRUE(t.dialogs.shown.back().text.contains("Windows-1252"));
    EXPECT_EQ(hw.PassphraseText->text(), "puck");
    EXPECT_EQ(t.host.passphrase(), "puck");

    t.client.port = t.host.hostTransport()->port();
    t.client.JoinGameSession();
    NetJoinDialog& cw = *t.client.clientWindow();
    cw.IPText->setText("localhost");
    cw.PassphraseText->setText(snow);
    cw.CONNECTCommand->click();
    ASSERT_EQ(t.dialogs.shown.size(), 2u);
    EXPECT_TRUE(t.dialogs.shown.back().text.contains("Windows-1252"));
    EXPECT_TRUE(cw.CONNECTCommand->isEnabled());
    EXPECT_EQ(cw.MESSAGELabel->text(), kNetEnterAddressText);
    EXPECT_EQ(t.client.session()->status(), NetSession::Status::Idle);
}

TEST(NetWindows, AFailedConnectSaysWhyAndEnablesConnectAgain) {
    TwoPrograms t;
    t.host.HostGameSession();
    t.client.port = t.host.hostTransport()->port();
    t.host.Disconnect();  // nobody listens any more
    t.client.JoinGameSession();
    NetJoinDialog& cw = *t.client.clientWindow();
    cw.IPText->setText("127.0.0.1");
    cw.CONNECTCommand->click();
    ASSERT_TRUE(t.until([&] { return cw.CONNECTCommand->isEnabled(); }));
    EXPECT_TRUE(cw.MESSAGELabel->text().contains("127.0.0.1")) << cw.MESSAGELabel->text().toStdString();
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
}

// The host window closed (Escape or its close box) or its call declined ends the hosting: the
// port no longer listens, a caller waiting is turned away, and the next Host Game Session listens
// again. Once a call is accepted the window only goes.
TEST(NetWindows, ClosingTheHostWindowOrDecliningStopsListeningUntilTheNextHosting) {
    TwoPrograms t;
    t.host.HostGameSession();
    NetHostDialog& hw = *t.host.hostWindow();
    ASSERT_TRUE(t.host.hostTransport()->listening());
    hw.reject();
    EXPECT_FALSE(hw.isVisible());
    EXPECT_FALSE(t.host.hostTransport()->listening());

    t.hostAndJoin("puck", "puck");
    ASSERT_TRUE(t.host.hostTransport()->listening());
    ASSERT_TRUE(t.until([&] { return hw.DECLINECommand->isEnabled(); }));
    hw.DECLINECommand->click();
    EXPECT_FALSE(hw.isVisible());
    EXPECT_FALSE(t.host.hostTransport()->listening());
    ASSERT_TRUE(t.until([&] { return !t.client.connected(); }));

    t.dialogs.shown.clear();
    t.hostAndJoin("puck", "puck");
    ASSERT_TRUE(t.until([&] { return hw.ACCEPTCommand->isEnabled(); }));
    hw.ACCEPTCommand->click();
    ASSERT_TRUE(t.until([&] { return t.clientGame->start.NetClient; }));
    hw.reject();
    EXPECT_TRUE(t.host.connected()) << "an accepted call stays when the window goes";
    t.client.Disconnect();
}

TEST(NetWindows, ChooseTeamWaitsForAReadyOpponentAndGivesTheClientTheSide) {
    TwoPrograms t;
    t.host.HostGameSession();
    NetTeamChoiceDialog w(t.host, "Riverton", "Lakeside");
    EXPECT_EQ(w.TeamCommand[1]->text(), "Opponent coach Riverton");
    // A team's name is record text, shown as written; its '&' makes no shortcut key.
    NetTeamChoiceDialog named(t.host, pelvane::test::markup::kCity, pelvane::test::markup::kNickname);
    EXPECT_EQ(named.TeamCommand[1]->text().toStdString(),
              "Opponent coach " + pelvane::test::markup::kCityUtf8);
    EXPECT_EQ(named.TeamCommand[2]->text(), "Opponent coach <Lamp> && \"Co\"");
    w.TeamCommand[2]->click();
    EXPECT_EQ(w.chosenSide(), 0);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Your opponent is not ready!");
    t.host.session()->OpponentReady = true;
    w.TeamCommand[2]->click();
    EXPECT_EQ(w.chosenSide(), 2);
}

}  // namespace
}  // namespace gamescreen::ui
