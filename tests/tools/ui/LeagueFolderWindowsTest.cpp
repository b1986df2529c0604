#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/records/PlayerFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/support/QtTestApp.h"
#include "tests/tools/folders/FolderSessionFixture.h"
#include "tools/ui/BlankLeagueDialog.h"
#include "tools/ui/ModelLeagueDialog.h"

namespace fs = std::filesystem;

namespace {

class LeagueFolderWindowsTest : public folders_test::FolderSessionTest {
protected:
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
};

TEST_F(LeagueFolderWindowsTest, BlankLeagueWindowListsItsChoicesAndCreatesTheLeagueChosen) {
    tools::ui::BlankLeagueDialog window(session);
    EXPECT_EQ(window.windowTitle(), "Create Blank Data Base");
    ASSERT_EQ(window.TeamYearList->count(), 2050 - 1920 + 1);
    EXPECT_EQ(window.TeamYearList->currentText(), QString::number(core::EditionYear - 1));
    ASSERT_EQ(window.CreateDivisionsList->count(), 9);
    EXPECT_EQ(window.CreateDivisionsList->itemText(0), "None");
    EXPECT_EQ(window.CreateDivisionsList->itemText(1), "1 Division");
    EXPECT_EQ(window.CreateDivisionsList->itemText(8), "8 Divisions");
    ASSERT_EQ(window.CreateTeamsPerDivisionList->count(), 11);
    EXPECT_EQ(window.CreateTeamsPerDivisionList->itemText(1), "1 Team");
    EXPECT_EQ(window.CreateTeamsPerDivisionList->itemText(10), "10 Teams");
    window.onActivated();
    EXPECT_EQ(window.newFolderLabel->text().toStdString(), tools::folders::LeagueFolderText(seasons()));

    // A blank name keeps the window open with nothing made.
    window.show();
    window.BlankFolderText->setText("  ");
    window.onCreateLeagueClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You Must Specify A Folder Name!");
    EXPECT_TRUE(window.isVisible());

    window.BlankFolderText->setText("My League");
    window.TeamYearList->setCurrentText("1987");
    window.CreateDivisionsList->setCurrentIndex(8);
    window.CreateTeamsPerDivisionList->setCurrentIndex(10);
    window.onCreateLeagueClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "MY LEAGUE Created!");
    EXPECT_EQ(dialogs.shown[1].title, "New League Folder Created!");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.outcome().Created);
    EXPECT_EQ(session.league.ActiveTeamCount(), 80);
    EXPECT_EQ(session.league.Teams[94].SeasonYear, 1987);
    // Hidden, not closed: the choices are there for the next use.
    EXPECT_EQ(window.BlankFolderText->text(), "My League");
    EXPECT_EQ(window.CreateDivisionsList->currentIndex(), 8);
}

TEST_F(LeagueFolderWindowsTest, ModelWindowStartsFromTheActiveLeagueAndAsksForTheOriginalFirst) {
    const auto draft = activeFixture("Draft", 2, 5);
    tools::ui::ModelLeagueDialog window(session);
    window.onActivated();
    EXPECT_EQ(fs::path(window.OldText->text().toStdString()), draft.folder / "");
    EXPECT_EQ(fs::path(window.NewText->text().toStdString()), seasons() / "New Folder");
    EXPECT_EQ(fs::path(window.SourceText->text().toStdString()), seasons());

    window.OldText->clear();
    window.SourceText->clear();
    window.NewText->clear();
    window.onBeginModelClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must specify an 'Original' folder for the new league file!");
    EXPECT_EQ(dialogs.shown[0].title, "Missing folder");
    EXPECT_FALSE(window.outcome().Built);
}

TEST_F(LeagueFolderWindowsTest, ModelWindowSwitchesToTheNewLeagueWithoutABoxOfItsOwn) {
    const auto draft = activeFixture("Draft", 2, 5);
    const fs::path newData = seasons() / "NewData";
    fs::create_directories(newData);
    core::LeaguePlayers players = core::readLeaguePlayers(draft.folder);
    players[3].FirstName = "Somebody";  // no namesake on any roster: a free agent
    core::saveLeaguePlayers(newData, players);
    tools::ui::ModelLeagueDialog window(session);
    EXPECT_EQ(window.explanationLabel->text().toStdString(),
              "The Model League form may be used to quickly update a draft league with player data from a "
              "new season file. The Original League folder must be the league you would like to model with "
              "new data. TIP: Before modeling open the New Data folder, use Tools to release all players and "
              "then Draft > Draft Players and select Tools > Delete Partial Players.");
    // Most of the screen's height, or most of its width where the proportions would pass it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(std::abs(window.height() - 0.85 * area.height()) <= 1 ||
                std::abs(window.width() - 0.98 * area.width()) <= 1)
        << window.width() << "x" << window.height() << " on " << area.width() << "x" << area.height();
    EXPECT_NEAR(double(window.height()) / window.width(), 560.0 / 900.0, 0.01);
    window.show();
    window.SourceText->setText(platform::qt::fromProgramText(newData.string()));
    window.NewText->setText(platform::qt::fromProgramText((seasons() / "Next").string()));
    window.onBeginModelClicked();
    ASSERT_TRUE(window.outcome().Switched);
    EXPECT_EQ(window.outcome().Matched, 9);
    EXPECT_EQ(session.league.LeagueFolder, seasons() / "Next" / "");
    // The folder messages and the overwrite question are the window's only boxes.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
