#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/Zip.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/ShootoutGame.h"
#include "tests/tools/folders/ZipFixture.h"
#include "tests/tools/ui/LeagueFolderSession.h"
#include "tools/ui/ZipLeagueDialog.h"

namespace fs = std::filesystem;
using pelvane::test::ReadTestFile;
using pelvane::test::WriteTestFile;
using platform::qt::Answer;

namespace {

struct LeaguePackageWindow : ::testing::Test, pelvane::test::LeagueFolderSession {
    platform::qt::ScopedScriptedDialogs dialogs;

    std::vector<std::string> entries(const fs::path& archive) {
        std::vector<std::string> names;
        std::string error;
        EXPECT_TRUE(platform::ZipEntryNames(archive, names, error)) << error;
        std::sort(names.begin(), names.end());
        return names;
    }
    void uncheckAll(tools::ui::ZipLeagueDialog& form) {
        for (QCheckBox* c :
             {form.PlayerCheck, form.ScheduleCheck, form.CoachesCheck, form.RulesCheck, form.RecordsCheck,
              form.AddressBookCheck, form.BoxScoreCheck, form.TeamLogosCheck})
            c->setChecked(false);
    }
};

TEST_F(LeaguePackageWindow,
       AScheduleOnlyPackageHoldsEveryLeagueFileButArchivesBoxScoresFilmsAndTheAddressBook) {
    for (const char* name : {"HKADDRESSBOOK", "BOX7.BOX", "old.ZIP", "1 0305 Nov 5 A 3 B 2.flm", "HkLeaders"})
        WriteTestFile(alpha.folder / name, "x");
    session.league.Rules.LeagueRules.ZipIncludeDate = 0;
    tools::ui::ZipLeagueDialog form(session);
    EXPECT_FALSE(form.IncludeDateInName->isChecked());
    EXPECT_EQ(form.zipNameText->text(), "Alpha");
    uncheckAll(form);
    form.ScheduleCheck->setChecked(true);
    ASSERT_TRUE(form.onBeginZipClicked());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(),
              "The file 'Alpha.zip' has been saved in the folder " + folderText(alpha.folder));

    std::vector<std::string> expected;
    for (const std::string& name : tools::LeagueFileNames(alpha.folder))
        if (name != "HKADDRESSBOOK" && name != "BOX7.BOX" && name != "old.ZIP" && name != "Alpha.zip" &&
            name.find(".flm") == std::string::npos)
            expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(alpha.folder / "Alpha.zip"), expected);
    // The packed rules ask the league-file-change question again.
    EXPECT_EQ(session.league.Rules.LeagueRules.EditionStamp, 0);

    // The archive reads back whole; a standard unzip finds it sound too, where one is installed.
    pelvane::test::TempFolder out;
    std::vector<std::string> written;
    std::string error;
    ASSERT_TRUE(platform::UnzipFlattened(alpha.folder / "Alpha.zip", out.path(), "", written, error))
        << error;
    EXPECT_EQ(ReadTestFile(out.path() / "HKTEAMS"), ReadTestFile(alpha.folder / "HKTEAMS"));
    if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
        const std::string test = "unzip -tq '" + (alpha.folder / "Alpha.zip").string() + "' >/dev/null";
        EXPECT_EQ(std::system(test.c_str()), 0);
    }
}

TEST_F(LeaguePackageWindow, ChosenGamesBringTheirBoxScoresAndAnExistingArchiveIsAskedAbout) {
    // Three played games; the newest is row 1.
    std::vector<core::GameRecord> played(3);
    for (int i = 0; i < 3; ++i) {
        core::GameRecord& g = played[static_cast<std::size_t>(i)];
        g.Month = 11;
        g.Day = static_cast<std::uint8_t>(i + 1);
        g.Year = 2000;
        g.VisitorTeam = 1;
        g.HomeTeam = 2;
        g.Status = "P";
        g.BoxFile = "BOX" + std::to_string(i + 1) + ".BOX";
        WriteTestFile(alpha.folder / g.BoxFile, "box");
    }
    core::SaveScores(alpha.folder, played);
    tools::ui::ZipLeagueDialog form(session);
    ASSERT_EQ(form.GameGrid->rowCount(), 3);
    EXPECT_EQ(form.GameGrid->item(0, 0)->text(), "3");
    EXPECT_EQ(form.GameGrid->item(0, 1)->text(), "Yes");
    EXPECT_EQ(form.GameGrid->item(2, 3)->text(), "11/1/2000");
    EXPECT_EQ(form.chosenGames(), (std::vector<int>{3, 2, 1}));
    form.selectNoneButton->click();
    EXPECT_TRUE(form.chosenGames().empty());
    form.onGameGridClicked(2, 1);
    form.onGameGridClicked(3, 2);  // not the Y/N column
    EXPECT_EQ(form.chosenGames(), std::vector<int>{2});
    EXPECT_EQ(form.GameGrid->item(1, 1)->text(), "Yes");

    uncheckAll(form);
    form.BoxScoreCheck->setChecked(true);
    form.zipNameText->setText("Games");
    WriteTestFile(alpha.folder / "Games.zip", "an older archive");
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(form.onBeginZipClicked());
    EXPECT_EQ(dialogs.shown[0].text.toStdString(),
              folderText(alpha.folder) + "Games.zip already exists!\r\rOverwrite?");
    EXPECT_EQ(ReadTestFile(alpha.folder / "Games.zip"), "an older archive");
    ASSERT_TRUE(form.onBeginZipClicked());
    EXPECT_EQ(entries(alpha.folder / "Games.zip"), (std::vector<std::string>{"BOX2.BOX", "HKgameplan"}));

    form.zipNameText->setText("  ");
    EXPECT_FALSE(form.onBeginZipClicked());
    EXPECT_EQ(dialogs.shown.back().text, "You must specify a zip file!");
    form.zipNameText->setText("../Escape");
    EXPECT_FALSE(form.onBeginZipClicked());
    EXPECT_FALSE(fs::exists(seasons() / "Escape.zip"));
}

// A game decided in a shootout is kept with the shootout's winner one goal up, and its film named
// with the level score, as posting names it: a package of every file and every box score still
// brings that film with the game's box score.
TEST_F(LeaguePackageWindow, APackageOfEveryBoxBringsTheFilmOfAGameDecidedInAShootout) {
    session.league.Rules.LeagueRules.SaveGameFilms = 1;
    const core::GameRecord first = session.league.ScheduleGames.at(0);
    const season::PostingOutcome posted = pelvane::test::PostShootoutGame(
        session.league, session.program.Era, session.dice, session.program.SeasonMonthNames,
        first.VisitorTeam, first.HomeTeam, first.Month, first.Day);
    ASSERT_TRUE(posted.posted) << posted.message;
    ASSERT_FALSE(posted.FilmFileName.empty());
    ASSERT_TRUE(fs::exists(alpha.folder / platform::recordTextFileName(posted.FilmFileName)));
    ASSERT_EQ(session.league.PlayedGames.back().OvertimeKind, 2);
    ASSERT_EQ(session.league.PlayedGames.back().HomeScore, 3);

    tools::ui::ZipLeagueDialog form(session);
    ASSERT_EQ(form.chosenGames(), std::vector<int>{1});
    for (QCheckBox* c : {form.PlayerCheck, form.ScheduleCheck, form.CoachesCheck, form.RulesCheck,
                         form.RecordsCheck, form.AddressBookCheck, form.BoxScoreCheck, form.TeamLogosCheck})
        c->setChecked(true);
    form.zipNameText->setText("Every box");
    ASSERT_TRUE(form.onBeginZipClicked());
    const std::vector<std::string> packed = entries(alpha.folder / "Every box.zip");
    EXPECT_NE(std::find(packed.begin(), packed.end(), posted.BoxFileName), packed.end());
    EXPECT_NE(std::find(packed.begin(), packed.end(), platform::recordTextFileName(posted.FilmFileName)),
              packed.end())
        << posted.FilmFileName;
}

// With no kind of file ticked, or box scores alone with no game chosen, nothing is zipped and the
// window says so: no archive holding the game plan file alone is called saved.
TEST_F(LeaguePackageWindow, NothingChosenIsRefusedAndNoArchiveIsWritten) {
    core::GameRecord g;
    g.Month = 11;
    g.Day = 1;
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    g.Status = "P";
    g.BoxFile = "BOX1.BOX";
    WriteTestFile(alpha.folder / g.BoxFile, "box");
    core::SaveScores(alpha.folder, {g});
    session.league.Rules.LeagueRules.EditionStamp = 7;
    tools::ui::ZipLeagueDialog form(session);
    form.zipNameText->setText("Nothing");
    for (const bool boxScoresAlone : {false, true}) {
        SCOPED_TRACE(boxScoresAlone ? "box scores, no game chosen" : "nothing ticked");
        uncheckAll(form);
        if (boxScoresAlone) {
            form.BoxScoreCheck->setChecked(true);
            form.selectNoneButton->click();
        }
        dialogs.shown.clear();
        EXPECT_FALSE(form.onBeginZipClicked());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_TRUE(dialogs.shown[0].text.startsWith("Nothing was zipped"))
            << dialogs.shown[0].text.toStdString();
        EXPECT_FALSE(fs::exists(alpha.folder / "Nothing.zip"));
        EXPECT_EQ(session.league.Rules.LeagueRules.EditionStamp, 7);
    }
    // The game plan file on its own, ticked, is what the user asked for.
    uncheckAll(form);
    form.CoachesCheck->setChecked(true);
    ASSERT_TRUE(form.onBeginZipClicked());
    EXPECT_EQ(entries(alpha.folder / "Nothing.zip"), std::vector<std::string>{"HKgameplan"});
}

// The most-recent list offers the played games in steps of 25; an item chooses that many of the
// newest rows and leaves the others as they were.
TEST_F(LeaguePackageWindow, MostRecentGamesComeInStepsOfTwentyFive) {
    std::vector<core::GameRecord> played(60);
    for (std::size_t i = 0; i < played.size(); ++i) {
        core::GameRecord& g = played[i];
        g.Month = 11;
        g.Day = static_cast<std::uint8_t>(1 + i % 28);
        g.Year = 2000;
        g.VisitorTeam = 1;
        g.HomeTeam = 2;
        g.Status = "P";
    }
    core::SaveScores(alpha.folder, played);
    tools::ui::ZipLeagueDialog form(session);
    ASSERT_EQ(form.SelectMostRecentGames->count(), 3);
    EXPECT_EQ(form.SelectMostRecentGames->itemText(0), QString(99, '-'));
    EXPECT_EQ(form.SelectMostRecentGames->itemText(1), "25 Games");
    EXPECT_EQ(form.SelectMostRecentGames->itemText(2), "50 Games");
    form.selectNoneButton->click();
    form.onGameGridClicked(60, 1);  // the oldest game, chosen by hand
    form.onSelectMostRecentGamesClicked(1);
    const std::vector<int> chosen = form.chosenGames();
    ASSERT_EQ(chosen.size(), 26u);
    EXPECT_EQ(chosen.front(), 60);
    EXPECT_EQ(chosen[24], 36);
    EXPECT_EQ(chosen.back(), 1);
}

// The save folder is named once, by the "Save To:" label, not again by the folder list.
TEST_F(LeaguePackageWindow, TheSaveFolderIsNamedOnce) {
    tools::ui::ZipLeagueDialog form(session);
    form.show();
    const QString folder = QString::fromStdString(form.folderPicker->folder().string());
    int naming = 0;
    for (QLabel* label : form.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == folder) ++naming;
    EXPECT_EQ(naming, 1) << folder.toStdString();
}

TEST_F(LeaguePackageWindow, IncludeDateIsStoredInTheRulesAndRenamesThePackage) {
    session.league.Rules.LeagueRules.ZipIncludeDate = 0;
    tools::ui::ZipLeagueDialog form(session);
    form.zipNameText->setText("typed");
    form.IncludeDateInName->click();
    const std::string text = form.zipNameText->text().toStdString();
    ASSERT_EQ(text.size(), std::string("Alpha 12-15-2026").size());
    EXPECT_EQ(text.substr(0, 6), "Alpha ");
    EXPECT_EQ(text[8], '-');
    EXPECT_EQ(text[11], '-');
    core::LeagueRulesState onDisk;
    core::LoadLeagueRules(alpha.folder, onDisk, 2000);
    EXPECT_EQ(onDisk.LeagueRules.ZipIncludeDate, 1);
}

}  // namespace
