// The "Game Finished" dialog offscreen: the score, the stars and the league mailings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/records/AddressBook.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "season/BoxScoreFile.h"
#include "season/BoxScoreText.h"
#include "season/GameMail.h"
#include "season/ui/GameFinishedDialog.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/TempFolder.h"

namespace {

class GameFinishedDialogTest : public ::testing::Test {
public:
    void SetUp() override {
        pelvane::test::qtTestApp();
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 20);
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        game.visitor = 1;
        game.home = 2;
        game.visitorGoals = 3;
        game.homeGoals = 3;
        game.visitorShootoutGoals = 2;
        game.homeShootoutGoals = 1;
        game.shootoutRound = 4;
        game.stars = {"Kaloma", "", ""};
        game.boxFileName = "BOX1.BOX";
        std::ofstream(fx.folder / "PVN.txt", std::ios::binary) << "BOX SCORE\r\n";
        season::StoredGame stored;
        stored.TextLines = {"BOX SCORE OF THE GAME"};
        season::SaveBoxScoreFile(fx.folder, "BOX1.BOX", stored);
        core::AddressBookRecord book = core::LoadAddressBook(fx.folder);
        book.MemberInUse[1] = 1;
        book.MemberNames[1] = "Ann Lee";
        book.MemberEmails[1] = "ann@example.org";
        book.MemberAutoReport[1] = 1;
        book.MemberStatistician[1] = 1;
        core::SaveAddressBook(fx.folder, book);
    }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    season::ui::FinishedGameView game;
    platform::qt::ScopedScriptedDialogs dialogs;
    platform::qt::ScopedRecordedUrls urls;
};

TEST_F(GameFinishedDialogTest, ShowsTheScoreWithTheShootoutGoalAndTheStars) {
    season::ui::GameFinishedDialog w(session, {});
    w.ShowGame(game);
    EXPECT_EQ(w.windowTitle(), "Game Finished");
    EXPECT_EQ(w.PointsLabel[1]->text(), "  4");  // right-aligned: two blanks, the last four
    EXPECT_EQ(w.PointsLabel[2]->text(), "  3");
    EXPECT_TRUE(w.TeamLabel[1]->text().startsWith(" Aldmoor"));
    EXPECT_EQ(w.StarLabel[1]->text(), "Kaloma");
    EXPECT_TRUE(w.SendBoxScoreCommand->isEnabled());
    // An exhibition is not mailed to the league.
    game.gameKind = "E";
    w.ShowGame(game);
    EXPECT_FALSE(w.EmailFrame->isEnabled());
    EXPECT_FALSE(w.SendBoxScoreCommand->isEnabled());
}

TEST_F(GameFinishedDialogTest, EachMailingOpensItsMessageOncePerGame) {
    season::ui::GameFinishedDialog w(session, {});
    w.ShowGame(game);
    w.onSendBoxScoreClicked();
    w.onStatisticianClicked();
    ASSERT_EQ(urls.opened.size(), 2u);
    EXPECT_TRUE(urls.opened[0].toLocalFile().endsWith("Aldmoor 3 Brackwater 3 box score.eml"));
    EXPECT_TRUE(urls.opened[1].toLocalFile().endsWith("Aldmoor 3 Brackwater 3 game data.eml"));
    // The box mail holds the game's own box score, not the report file.
    std::ifstream boxMail(urls.opened[0].toLocalFile().toStdString(), std::ios::binary);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(boxMail), {}).find("BOX SCORE OF THE GAME"),
              std::string::npos);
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
    w.onStatisticianClicked();
    EXPECT_EQ(dialogs.shown.back().text, "Unable to send boxscore!");
    EXPECT_EQ(urls.opened.size(), 2u);
}

// Summary and Play-By-Play route their reports to the viewer under their kinds; with no viewer
// above the window the report file is written and opened on the desktop.
TEST_F(GameFinishedDialogTest, SummaryAndPlayByPlayShowTheGamesReports) {
    game.summary = {{1, "4:12", "ALD", "EV", "GOAL", "Kaloma scores"},
                    {2, "10:01", "BRK", "PP", "PEN", "Hooking"}};
    game.pbpLines = {"Kaloma carries the puck in.", "Shot on goal!"};
    struct Case {
        const char* kind;
        void (season::ui::GameFinishedDialog::*click)();
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"FINEPRINTz", &season::ui::GameFinishedDialog::onSummaryClicked,
         season::BuildGameSummaryText(game.summary)},
        {"PLAYBYPLAY", &season::ui::GameFinishedDialog::onPlayByPlayClicked,
         season::BuildPlayByPlayText(platform::TrimSpaces(session.league.Teams[1].Abbreviation),
                                     platform::TrimSpaces(session.league.Teams[2].Abbreviation),
                                     game.pbpLines)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string routedKind;
        std::vector<std::string> routed;
        season::ui::SeasonWindowHooks hooks;
        hooks.ShowReport = [&](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
            routedKind = kind;
            routed = lines;
        };
        season::ui::GameFinishedDialog viewer(session, hooks);
        viewer.ShowGame(game);
        (viewer.*c.click)();
        EXPECT_EQ(routedKind, c.kind);
        EXPECT_EQ(routed, c.lines);
        ASSERT_GT(routed.size(), 1u);  // a heading and the game's own lines, not an empty report

        season::ui::GameFinishedDialog alone(session, {});
        alone.ShowGame(game);
        const auto opened = urls.opened.size();
        (alone.*c.click)();
        ASSERT_EQ(urls.opened.size(), opened + 1);
        EXPECT_TRUE(urls.opened.back().toLocalFile().endsWith("PVN.txt"));
        std::ifstream in(fx.folder / "PVN.txt", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(c.lines.back()), std::string::npos);
    }
}

}  // namespace

namespace {

// What a label shows of its text: as written, or read as markup when the label takes rich text.
bool showsAsWritten(const QLabel* label) {
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// No mail program opens the message: the user is told where it was saved.
TEST_F(GameFinishedDialogTest, AMessageNoMailProgramOpensIsNamedToTheUser) {
    urls.answer = false;
    season::ui::GameFinishedDialog w(session, {});
    w.ShowGame(game);
    w.onSendBoxScoreClicked();
    ASSERT_EQ(urls.opened.size(), 1u);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.back().text.contains(urls.opened[0].toLocalFile()))
        << dialogs.shown.back().text.toStdString();
    EXPECT_TRUE(std::filesystem::exists(urls.opened[0].toLocalFile().toStdString()));
}

TEST_F(GameFinishedDialogTest, LongNamesAndTwoDigitScoresShowWhole) {
    using namespace pelvane::test::markup;
    session.league.Teams[1].City = "Wwwwwwwwwwwwwwwwwwww";  // 20 of the widest letter
    session.league.Teams[2].City = kCity;
    game.visitorGoals = 18;
    game.homeGoals = 17;
    game.stars = {kFirst2 + " " + kLast2, kFirst1 + " " + kLast1, "Wwwwwwwwwwwwwww Wwwwwwwwwwwwwwwwwww"};
    season::ui::GameFinishedDialog w(session, {});
    w.ShowGame(game);
    w.show();
    QCoreApplication::processEvents();
    pelvane::test::ExpectNoCutLabels(w);
    pelvane::test::ExpectFitsSmallScreen(w);
}

TEST_F(GameFinishedDialogTest, StarsAndCitiesWithMarkupCharactersShowAsWritten) {
    using namespace pelvane::test::markup;
    session.league.Teams[1].City = kCity;
    game.stars = {kFirst2 + " " + kLast2, kLast1, ""};
    season::ui::GameFinishedDialog w(session, {});
    w.ShowGame(game);
    EXPECT_EQ(w.StarLabel[1]->text().toStdString(), kFull2Utf8);
    EXPECT_EQ(w.StarLabel[2]->text().toStdString(), "O'Brien, \"Jr\"");
    EXPECT_TRUE(showsAsWritten(w.StarLabel[1]));
    EXPECT_EQ(w.TeamLabel[1]->text().toStdString(), " " + kCityUtf8);
    EXPECT_TRUE(showsAsWritten(w.TeamLabel[1]));
}

}  // namespace
