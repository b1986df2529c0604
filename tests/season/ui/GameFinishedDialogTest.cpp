// The "Game Finished" dialog offscreen: the score, the stars and the league mailings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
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
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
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

// A followed autoplay game won in a shootout: the stored game's goals, with the winner credited
// once by the dialog, and the mail's title counting goals alone. Without a stored game the
// posted score stands as it is.
TEST_F(GameFinishedDialogTest, AFollowedShootoutGameShowsItsStoredScore) {
    season::StoredGame stored;
    stored.SideTeam = {0, 1, 2};
    stored.SideScores = {0, 3, 3};
    stored.ShootoutGoals = {0, 2, 1};
    stored.ShootoutRound = 4;
    stored.GameKind = "L";
    season::ui::FinishedGameView view = season::ui::PostedGameView(session.league, stored, 1, 2, 4, 3);
    view.boxFileName = "BOX1.BOX";  // the caller's, as the autoplay window gives it
    season::ui::GameFinishedDialog w(session, {});
    w.ShowGame(view);
    EXPECT_EQ(w.PointsLabel[1]->text(), "  4");
    EXPECT_EQ(w.PointsLabel[2]->text(), "  3");
    w.onSendBoxScoreClicked();
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_TRUE(urls.opened[0].toLocalFile().endsWith("Aldmoor 3 Brackwater 3 box score.eml"))
        << urls.opened[0].toLocalFile().toStdString();

    const season::ui::FinishedGameView posted =
        season::ui::PostedGameView(session.league, std::nullopt, 1, 2, 4, 3);
    w.ShowGame(posted);
    EXPECT_EQ(w.PointsLabel[1]->text(), "  4");
    EXPECT_EQ(w.PointsLabel[2]->text(), "  3");
    EXPECT_EQ(posted.gameKind, "L");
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
    // The ink of the last letter or digit, which a bold font sets past its advance, stays inside
    // the label's text room, off its edge.
    for (const QLabel* l : {w.TeamLabel[1], w.PointsLabel[1], w.TeamLabel[2], w.PointsLabel[2],
                            w.StarLabel[1], w.StarLabel[2], w.StarLabel[3]}) {
        const QFontMetrics fm(l->font());
        const QRect ink = fm.tightBoundingRect(l->text());
        EXPECT_GT(l->margin(), 0) << l->text().toStdString();
        EXPECT_GE(l->contentsRect().width() - 2 * l->margin(),
                  std::max(ink.right() + 1, fm.horizontalAdvance(l->text())))
            << l->text().toStdString();
    }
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

namespace {

// The shown score: the shootout's winner is credited one goal, right-aligned in the label's last
// four characters; the names and scores take the team's own colours.
TEST_F(GameFinishedDialogTest, ScoresCreditTheShootoutWinnerInTheTeamsColours) {
    struct Case {
        int visitorGoals, homeGoals, visitorShootout, homeShootout, round;
        const char *visitorShown, *homeShown;
    };
    const Case cases[] = {
        {3, 3, 2, 1, 4, "  4", "  3"},       // won in the shootout
        {3, 3, 1, 2, 2, "  3", "  4"},       // the home side wins it
        {3, 3, 2, 1, 1, "  3", "  3"},       // goals of a round not held are not counted
        {2, 2, 1, 1, 5, "  2", "  2"},       // level in the shootout: nobody credited
        {12, 123, 0, 0, 1, "  12", " 123"},  // the last four characters
    };
    session.league.Teams[1].HomeForeColor = 0x0000FF;
    session.league.Teams[1].HomeBackColor = 0xFFFF00;
    session.league.Teams[2].HomeForeColor = 0x00FF00;
    session.league.Teams[2].HomeBackColor = 0x000080;
    season::ui::GameFinishedDialog w(session, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitorShown + std::string("|") + c.homeShown);
        game.visitorGoals = c.visitorGoals;
        game.homeGoals = c.homeGoals;
        game.visitorShootoutGoals = c.visitorShootout;
        game.homeShootoutGoals = c.homeShootout;
        game.shootoutRound = c.round;
        w.ShowGame(game);
        EXPECT_EQ(w.PointsLabel[1]->text(), c.visitorShown);
        EXPECT_EQ(w.PointsLabel[2]->text(), c.homeShown);
    }
    EXPECT_EQ(w.TeamLabel[1]->text(),
              " " + platform::qt::fromRecordText(platform::TrimTrailingSpaces(session.league.Teams[1].City)));
    for (int side = 1; side <= 2; ++side) {
        const core::TeamRecord& t = session.league.Teams[static_cast<std::size_t>(side)];
        const QString style = platform::qt::colourStyle(t.HomeForeColor, t.HomeBackColor);
        EXPECT_EQ(w.TeamLabel[static_cast<std::size_t>(side)]->styleSheet(), style);
        EXPECT_EQ(w.PointsLabel[static_cast<std::size_t>(side)]->styleSheet(), style);
    }
}

// A star's own photo shows when its name is usable and its file is 20 bytes or more; otherwise
// the generic picture of his position stands in: goalie 5, defenceman 4, anyone else 1.
TEST_F(GameFinishedDialogTest, StarPhotosOrTheGenericPictureOfTheirPosition) {
    const auto photos = tmp.path() / "PlayerPhotos";
    std::filesystem::create_directories(photos);
    session.program.Folders.PhotoFolder = photos;
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((photos / "Varga.bmp").string()), "BMP"));
    std::filesystem::copy_file(photos / "Varga.bmp", photos / "sub.bmp");
    std::filesystem::copy_file(photos / "Varga.bmp", photos / "0varga.bmp");
    std::filesystem::copy_file(photos / "Varga.bmp", photos / "Varga.png");
    std::filesystem::copy_file(photos / "Varga.bmp", photos / "a.bmp");
    std::ofstream(photos / "Tiny1.bmp", std::ios::binary) << std::string(19, 'x');
    std::ofstream(photos / "Tiny2.bmp", std::ios::binary) << std::string(20, 'x');
    struct Case {
        const char* photo;
        int goal, defence;
        const char* shownFile;  // empty: the generic picture
        int generic;
    };
    const Case cases[] = {
        {" Varga.bmp ", 0, 0, "Varga.bmp", 0},  // surrounding blanks are no part of the name
        {"0varga.bmp", 1, 0, "", 5},            // a 0 first
        {"x/sub.bmp", 0, 1, "", 4},             // a folder in the name
        {"Varga.png", 0, 0, "", 1},             // not one of the five endings
        {"a.bmp", 1, 0, "", 5},                 // shorter than 6
        {"Tiny1.bmp", 0, 1, "", 4},             // 19 bytes: no picture
        {"Missing.jpg", 0, 0, "", 1},
        {"Tiny2.bmp", 1, 0, "", 5},  // 20 bytes that are no picture
    };
    const int starNumber = session.league.Teams[1].RosterPlayers[0];
    ASSERT_GE(starNumber, 1);
    season::ui::GameFinishedDialog w(session, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo);
        core::PlayerRecord& p = session.league.Players[static_cast<std::size_t>(starNumber)];
        p.PhotoName = c.photo;
        p.PlaysGoal = static_cast<std::uint8_t>(c.goal);
        p.PlaysDefense = static_cast<std::uint8_t>(c.defence);
        game.stars = {"Kaloma", "", ""};
        game.starPlayers = {starNumber, 0, 0};
        w.ShowGame(game);
        const QLabel* picture = w.StarPicture[1];
        EXPECT_FALSE(picture->isHidden());
        const QString file = picture->property("photoFile").toString();
        if (*c.shownFile) {
            EXPECT_TRUE(file.endsWith(QString("/") + c.shownFile)) << file.toStdString();
        } else {
            EXPECT_TRUE(file.isEmpty()) << file.toStdString();
        }
        EXPECT_EQ(picture->property("genericPhoto").toInt(), c.generic);
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_NEAR(static_cast<double>(picture->width()) / picture->height(), 0.666, 0.006);
        // No second or third star: their pictures stay hidden.
        EXPECT_TRUE(w.StarPicture[2]->isHidden());
        EXPECT_TRUE(w.StarPicture[3]->isHidden());
    }
    // The name check reads the name as stored.
    EXPECT_EQ(session.league.Players[static_cast<std::size_t>(starNumber)].PhotoName, "Tiny2.bmp");
}

// "&Box" opens the stored game's box score; a game nothing stored (an exhibition) routes its
// own text box score as the box report, or without a viewer opens the report file.
TEST_F(GameFinishedDialogTest, BoxShowsTheStoredGameOrTheGamesOwnTextBoxScore) {
    season::StoredGame stored;
    stored.SideTeam = {0, 1, 2};
    stored.TextLines = {" October 15 2000", "Aldmoor 3 Brackwater 2"};
    season::ui::FinishedGameView view = season::ui::FinishedGameViewOf(session.league, stored);
    EXPECT_EQ(view.boxLines, stored.TextLines);
    view.gameKind = "E";
    std::string shownFile, routedKind;
    std::vector<std::string> routed;
    season::ui::SeasonWindowHooks hooks;
    hooks.ShowBoxScore = [&](QWidget*, const std::string& file) { shownFile = file; };
    hooks.ShowReport = [&](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
        routedKind = kind;
        routed = lines;
    };
    season::ui::GameFinishedDialog w(session, hooks);
    w.ShowGame(view);
    w.onBoxClicked();
    EXPECT_EQ(shownFile, "");
    EXPECT_EQ(routedKind, "BOX");
    EXPECT_EQ(routed, stored.TextLines);
    view.boxFileName = "BOX1.BOX";
    routedKind.clear();
    w.ShowGame(view);
    w.onBoxClicked();
    EXPECT_EQ(shownFile, "BOX1.BOX");
    EXPECT_EQ(routedKind, "");

    season::ui::GameFinishedDialog alone(session, {});
    view.boxFileName.clear();
    alone.ShowGame(view);
    alone.onBoxClicked();
    ASSERT_EQ(urls.opened.size(), 1u);
    std::ifstream in(fx.folder / "PVN.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              " October 15 2000\r\nAldmoor 3 Brackwater 2\r\n");
}

}  // namespace
