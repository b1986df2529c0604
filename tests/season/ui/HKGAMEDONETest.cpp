// The "Game Finished" dialog offscreen: the score, the stars and the league mailings.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <fstream>

#include "core/records/AddressBook.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "season/GameMail.h"
#include "season/ui/HKGAMEDONE.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs the finished-game dialog without a screen against a small league written to a temporary
// folder. SetUp loads that league into the session and fills one game view; each test builds its
// own dialog on the session, passes the view to ShowGame, then reads the widgets or calls the
// click handlers. Message boxes and opened addresses are read back from the two scoped recorders.
class GameDoneTest : public ::testing::Test {
public:
    void SetUp() override {
        pelvane::test::qtTestApp();
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 20);
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        game.visitor = 1;
        game.home = 2;
        // Level at 3-3 with the shootout 2-1, so the credited goal alone separates the sides.
        game.visitorGoals = 3;
        game.homeGoals = 3;
        game.visitorShootoutGoals = 2;
        game.homeShootoutGoals = 1;
        game.shootoutRound = 4;
        game.stars = {"Pell Kaloma, ALD", "", ""};
        game.boxFileName = "BOX1.BOX";
        std::ofstream(fx.folder / "PVN.txt", std::ios::binary) << "BOX SCORE\r\n";
        std::ofstream(fx.folder / "BOX1.BOX", std::ios::binary) << std::string(1000, 'b');
        // The book is saved to the league folder before a test builds its dialog; the fixture
        // keeps no copy.
        core::AddressBookRecord book = core::LoadAddressBook(fx.folder);
        book.MemberInUse[1] = 1;
        book.MemberNames[1] = "Ann Lee";
        book.MemberEmails[1] = "ann@example.org";
        book.MemberAutoReport[1] = 1;
        book.MemberStatistician[1] = 1;
        core::SaveAddressBook(fx.folder, book);
    }

    // Declared first and so destroyed last, after the session and the recorders.
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    season::ui::FinishedGameView game;
    platform::qt::ScopedScriptedDialogs dialogs;
    platform::qt::ScopedRecordedUrls urls;
};

TEST_F(GameDoneTest, ShowsTheScoreWithTheShootoutGoalAndTheStars) {
    season::ui::HKGAMEDONE w(session, {});
    w.ShowGame(game);
    EXPECT_EQ(w.windowTitle(), "Game Finished");
    // The shootout win adds one goal, not the two scored in it: 3 + 1 = 4.
    EXPECT_EQ(w.PointsLabel[1]->text(), "4");
    EXPECT_EQ(w.PointsLabel[2]->text(), "3");
    EXPECT_TRUE(w.TeamLabel[1]->text().startsWith(" Aldmoor"));
    EXPECT_EQ(w.StarLabel[1]->text(), "Pell Kaloma, ALD");
    EXPECT_TRUE(w.SendBoxScoreCommand->isEnabled());
    // An exhibition is not mailed to the league.
    game.gameKind = "E";
    // The same window had its mailing enabled for the previous game, so this call must turn it off
    // again.
    w.ShowGame(game);
    EXPECT_FALSE(w.EmailFrame->isEnabled());
    EXPECT_FALSE(w.SendBoxScoreCommand->isEnabled());
}

TEST_F(GameDoneTest, EachMailingOpensItsMessageOncePerGame) {
    season::ui::HKGAMEDONE w(session, {});
    w.ShowGame(game);
    w.SendBoxScoreCommand_Click();
    w.StatisticianCommand_Click();
    // Stops the test here on a wrong count, because the next check indexes the list.
    ASSERT_EQ(urls.opened.size(), 2u);
    // The file name counts goals alone, 3 and 3, though the label shows 4.
    EXPECT_TRUE(urls.opened[0].toLocalFile().endsWith("Aldmoor 3 Brackwater 3.eml"));
    EXPECT_TRUE(std::filesystem::exists(fx.folder / "Aldmoor 3 Brackwater 3.zip"));
    EXPECT_TRUE(w.BoxScoreSent && w.GameDataSent);
    EXPECT_FALSE(w.SendBoxScoreCommand->isEnabled());
    EXPECT_FALSE(w.StatisticianCommand->isEnabled());
    // The next game may be mailed again.
    w.ShowGame(game);
    EXPECT_FALSE(w.BoxScoreSent || w.GameDataSent);
    EXPECT_TRUE(w.SendBoxScoreCommand->isEnabled());
    // A stored game that is gone: the failure is said, nothing opened.
    std::filesystem::remove(fx.folder / "BOX1.BOX");
    // ShowGame has cleared the sent flags, so the removed file is what this click runs into.
    w.StatisticianCommand_Click();
    EXPECT_EQ(dialogs.shown.back().text, "Unable to send boxscore!");
    EXPECT_EQ(urls.opened.size(), 2u);
}

}  // namespace
