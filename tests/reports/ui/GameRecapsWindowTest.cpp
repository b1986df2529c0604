// The game recaps window offscreen on the sample league with two posted games of its own: the
// refusals, the default name, a text and an HTML recap written and opened, the overwrite question,
// the failure path, and the league files left as they were.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/records/ScheduleFiles.h"
#include "platform/qt/Dialogs.h"
#include "reports/ui/GameRecapsWindow.h"
#include "season/BoxScoreFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPictures.h"

namespace fs = std::filesystem;

namespace {

// Exercises the window that turns stored box scores into a recap file in the league folder, from
// refused input to a finished page. SetUp stores one box and two game records, the second naming a
// box that does not exist. The hooks replace saving the setup, opening the file and today's date,
// so a test sees each call and the default name is predictable. File contents are read as raw
// bytes because line ends are part of what is checked.
std::string readRecapFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct GameRecapsWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    std::vector<fs::path> opened;
    bool openAnswer = true;  // what the desktop answers to opening the recap
    // Counts the calls to SaveSetup, which the change of file type is expected to make once.
    int setupSaves = 0;
    int visitor = 0, home = 0;

    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        core::LoadLeague(session.league, folder, session.program.Era);
        // The recap choices are set after loading, since they live in the league's rules, and
        // before a window is built, so its check boxes start from known values.
        session.league.Rules.LeagueRules.RecapTeam = 0;
        session.league.Rules.LeagueRules.RecapGameStars = 0;
        session.league.Rules.LeagueRules.RecapSections = {1, 0};  // "Box"
        // The first active team becomes the visitor and the second the home team. Home is only
        // filled once visitor is, so testing home covers both.
        for (std::size_t t = 1; t < session.league.Teams.size() && !home; ++t)
            if (session.league.Teams[t].Active == 1) (visitor ? home : visitor) = static_cast<int>(t);
        ASSERT_NE(home, 0);

        season::StoredGame box;
        box.SideTeam[1] = visitor;
        box.SideTeam[2] = home;
        // The "<3>" and "&" are there for the two formats: the text recap keeps "<3>" as it is,
        // while the HTML one must write it as &lt;3&gt;.
        box.TextLines = {"Final", "", "visitor <3>", "home 1", "", "SCORING", "goal & more", "Game MVP: X"};
        season::SaveBoxScoreFile(folder, "BOX1.BOX", box);
        std::vector<core::GameRecord> games(2);
        for (auto& g : games) {
            g.raw.assign(core::GameRecord::kLength, 0);
            g.VisitorTeam = static_cast<std::int16_t>(visitor);
            g.HomeTeam = static_cast<std::int16_t>(home);
            g.ScoresMarker = 99;
            g.Month = 11;
            g.Day = 3;
            g.Status = "P";
        }
        games[0].BoxFile = "BOX1.BOX";
        games[0].VisitorScore = 3;
        games[0].HomeScore = 1;
        games[1].BoxFile = "BOX2.BOX";  // never stored
        core::SaveScores(folder, games);
    }

    reports::ui::GameRecapsHooks hooks() {
        reports::ui::GameRecapsHooks h;
        h.SaveSetup = [this] { ++setupSaves; };
        // Returning openAnswer lets a test play a desktop that has no program for the file.
        h.OpenRecapFile = [this](const fs::path& p) {
            opened.push_back(p);
            return openAnswer;
        };
        // A fixed month, day and year, which gives the ending "-12-18-2026" in the default name.
        h.Today = [] { return std::array<int, 3>{12, 18, 2026}; };
        return h;
    }

    // Files with the stem "my recap" are left out, which covers both the .txt and the .htm the
    // test writes itself.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file() && e.path().stem() != "my recap")
                files[e.path().filename().string()] = readRecapFile(e.path());
        return files;
    }
};

// Each click fails for a different reason, and the messages are checked in that order afterwards,
// so the steps cannot be swapped freely.
TEST_F(GameRecapsWindowTest, RefusalsAndTheFailurePath) {
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::GameRecapsWindow window(session, hooks());
    window.show();
    EXPECT_EQ(window.RecapText->text().toStdString(),
              "Recap-" + session.league.Rules.LeagueFolderName + "-12-18-2026");
    // Both games are listed, also the one whose box is not there; that only shows when the recap
    // is made.
    ASSERT_EQ(window.BoxList->count(), 2);

    // Two characters are too few for a name. No game is selected either, but the message is about
    // the name, so the name is checked first.
    window.RecapText->setText("ab");
    window.onCreateRecapReportClicked();
    window.RecapText->setText("recap");
    window.onCreateRecapReportClicked();         // nothing selected
    // The list runs from newest to oldest: item 0 is games[1] and item 1 is games[0].
    window.BoxList->item(0)->setSelected(true);  // the newest game, whose box was never stored
    window.onCreateRecapReportClicked();
    // Without this the game lacking a box would stay selected and the next click would fail
    // because of it instead of the name.
    window.BoxList->clearSelection();
    window.BoxList->item(1)->setSelected(true);
    // This name leads out of the league folder. It ends in the failure message, and no outside.txt
    // appears in the parent folder.
    window.RecapText->setText("../outside");
    window.onCreateRecapReportClicked();

    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[0].text, reports::kRecapNameText);
    EXPECT_EQ(dialogs.shown[0].title, reports::kRecapNameText);
    EXPECT_EQ(dialogs.shown[1].text, reports::kRecapNoGameText);
    EXPECT_EQ(dialogs.shown[1].title, reports::kRecapNoGameTitle);
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(dialogs.shown[i].text, reports::kRecapFailedText);
        EXPECT_EQ(dialogs.shown[i].title, reports::kRecapFailedTitle);
    }
    const std::string leagueName = session.league.Rules.LeagueRules.LeagueName;
    // After the failure the typed name has given way to a default one, whose last 11 characters
    // are a blank and the ten of the date.
    EXPECT_EQ(window.RecapText->text().toStdString().substr(0, 6), "Recap-");
    EXPECT_EQ(window.RecapText->text().toStdString().substr(window.RecapText->text().size() - 11),
              " 12-18-2026");
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(fs::exists(tmp.path() / "outside.txt"));
    EXPECT_FALSE(fs::exists(folder / "recap.txt"));  // looking for the file never made it

    // A team without games: an empty list, and the list buttons only beep.
    window.onTeamListClicked(window.TeamList->count() - 1);
    // If the last team in the list is one of the two that played, its games are listed and this
    // part is passed over.
    if (window.BoxList->count() == 0) {
        window.onSelectAllClicked();
        window.onClearClicked();
        EXPECT_EQ(dialogs.beeps, 2);
    }
}

// The steps build on each other: the text file of the first recap is what the overwrite question
// is about, and the HTML page is later written over in the same way.
TEST_F(GameRecapsWindowTest, TextAndHtmlRecapsWrittenAndOpenedLeagueFilesUntouched) {
    const auto before = snapshot();
    platform::qt::ScopedScriptedDialogs dialogs;
    reports::ui::GameRecapsWindow window(session, hooks());
    window.show();
    EXPECT_TRUE(window.BoxScoreCheck->isChecked());
    window.BoxList->item(1)->setSelected(true);
    // Blanks at both ends are dropped, those inside are kept, so the file is "my recap.txt".
    window.RecapText->setText("  my recap ");
    window.onCreateRecapReportClicked();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], folder / "my recap.txt");
    EXPECT_EQ(window.RecapStatusLabel->text(),
              "The recap is written to " + QString::fromStdString((folder / "my recap.txt").string()) + ".");
    EXPECT_TRUE(dialogs.shown.empty());  // the opened file is the answer
    pelvane::test::SaveWindowPicture(window, "game-recaps");
    const std::string text = readRecapFile(folder / "my recap.txt");
    // A line end, a rule of 132 underscores and another line end: 2 + 132 + 2 = 136 bytes.
    EXPECT_EQ(text.substr(0, 2 + 132 + 2), "\r\n" + std::string(132, '_') + "\r\n");
    EXPECT_NE(text.find("visitor <3>"), std::string::npos);
    EXPECT_NE(text.find("Game MVP: X"), std::string::npos);

    // Again: the overwrite question; "No" leaves the file as it was.
    dialogs.answers.push_back(platform::qt::Answer::No);
    // The sections are switched so that a rewritten file would differ; unchanged bytes then prove
    // that "No" was obeyed.
    window.LeadersCheck->setChecked(true);
    window.BoxScoreCheck->setChecked(false);
    window.onCreateRecapReportClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, reports::kRecapOverwriteText);
    EXPECT_EQ(readRecapFile(folder / "my recap.txt"), text);
    // No second path was added, so a declined recap is not opened either.
    EXPECT_EQ(opened.size(), 1u);

    window.onRecapFileTypeListClicked(1);
    EXPECT_EQ(window.FileExtLabel->text(), ".htm");
    EXPECT_EQ(session.program.Settings.SetupData.RecapFileType, 1);
    EXPECT_EQ(setupSaves, 1);
    window.BoxScoreCheck->setChecked(true);
    // The .htm file does not exist yet, so this click asks nothing and the count of messages stays
    // at one.
    window.onCreateRecapReportClicked();
    ASSERT_EQ(opened.size(), 2u);
    const std::string page = readRecapFile(folder / "my recap.htm");
    const std::string head =
        "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n";
    EXPECT_EQ(page.substr(0, head.size()), head);
    EXPECT_NE(page.find("visitor &lt;3&gt;"), std::string::npos);
    EXPECT_NE(page.find("</BODY>\r\n</HTML>\r\n"), std::string::npos);

    // No program to open it: the user is told where the recap lies.
    openAnswer = false;
    dialogs.answers.push_back(platform::qt::Answer::Yes);  // overwrite
    window.onCreateRecapReportClicked();
    // The question answered "No", the question answered "Yes" and the notice that the file could
    // not be opened.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "No program could open the recap. It is saved as " +
                                         QString::fromStdString((folder / "my recap.htm").string()) + ".");
    EXPECT_EQ(dialogs.shown[2].title, "Game Recaps");

    // Leaving with the choices unchanged writes nothing.
    session.league.Rules.LeagueRules.RecapGameStars = 1;
    window.onExitClicked();
    const auto after = snapshot();
    ASSERT_EQ(after.size(), before.size());
    // Equal counts and every old name found again mean that no file was added or removed. Only the
    // name is printed when bytes differ.
    for (const auto& [name, bytes] : before) EXPECT_TRUE(after.at(name) == bytes) << name;
}

}  // namespace
