/*
 * Exercises the windows that export played games into an exchange file and import them again, by
 * calling their click handlers on a temporary league. The fixture writes three box files that
 * differ in their first byte, so the order of games inside an export can be read back from the
 * bytes. A game takes four blocks of 30000 bytes, and both windows' expected figures follow from
 * that. Dialogs are scripted for the whole life of the fixture, and the hooks supply counters and
 * a fixed date.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "core/records/ScheduleFiles.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tests/support/NoDownloads.h"
#include "tests/support/QtTestApp.h"
#include "tools/ui/ExportGamesWindow.h"
#include "tools/ui/ImportGamesWindow.h"

namespace {

namespace fs = std::filesystem;

// A league with three played games whose box-score files are in its folder.
struct ExchangeGamesWindowsTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::FixtureLeague fx;
    // Built from a pointer to fx, so it is declared after it and destroyed before it.
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    core::SetupRecord setup;
    platform::qt::LookInPlaces places;
    int setupSaves = 0;
    int preferencesOpened = 0;

    ExchangeGamesWindowsTest() {
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 1;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "league", 4, 22, options);
        ctx = pelvane::test::MakeLoadContext(&fx);
        std::vector<core::GameRecord> played;
        for (int n = 1; n <= 3; ++n) {
            // The schedule counts from 0 while n counts from 1: n = 1 takes entry 0 and gets the
            // file BOX1.BOX.
            core::GameRecord g = ctx->league.ScheduleGames.at(static_cast<std::size_t>(n - 1));
            g.Status = "P";
            g.BoxFile = "BOX" + std::to_string(n) + ".BOX";
            g.PlayedDateText = "12-17-2026";
            played.push_back(g);
            // Four blocks of 30000 zero bytes make one game of 120000 bytes. The first byte holds
            // n as a tag for the export test.
            platform::Bytes box(4 * 30000, 0);
            box[0] = static_cast<std::uint8_t>(n);
            platform::writeFileAtomic(fx.folder / g.BoxFile, box);
        }
        core::SaveScores(fx.folder, played);
        places.LeagueFolder = fx.folder;
        // The league folder as the program keeps it, with a closing separator.
        ctx->league.LeagueFolder = fx.folder / "";
        places.ProgramFolder = tmp.path() / "program";
        fs::create_directories(places.ProgramFolder);
        setup.ScreenName = "MyName";
    }
    tools::ui::ExportGamesHooks exportHooks() {
        tools::ui::ExportGamesHooks hooks;
        hooks.SaveSetup = [this] { ++setupSaves; };
        hooks.OpenScreenNamePreferences = [this] { ++preferencesOpened; };
        // A fixed day, because the proposed export name contains the date.
        hooks.Today = [] { return std::string("12-18-2026"); };
        return hooks;
    }
};

// Follows one export from the screen-name question through marking, a refused name and the written
// file, then opens a second window on the same setup.
TEST_F(ExchangeGamesWindowsTest, ExportWritesTheMarkedGamesNewestFirstUnderANameOfSixOrMore) {
    dialogs.answers.push_back(platform::qt::Answer::No);
    tools::ui::ExportGamesWindow w(ctx->league, setup, exportHooks(), places);
    ASSERT_TRUE(w.onActivated());
    // The screen-name question, once per setup.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Change Your Screen Name?");
    EXPECT_EQ(dialogs.shown[0].text.toStdString(),
              "To change your screen name (MyName) go to the setup sceen.");
    // The mark that the question was asked lives in the setup record, which is why the second
    // window below, given the same record, stays quiet.
    EXPECT_EQ(setup.byteAt(22983), 77);  // asked once per setup file
    EXPECT_EQ(setupSaves, 1);
    // The name starts with the last part of the league folder. That folder ends in a separator
    // here, so its plain filename() would be empty; the window must still arrive at "league".
    EXPECT_EQ(w.ExportText->text().toStdString(), "league MyName 12-18-2026");
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text().toStdString(), "Mark games for export:");
    ASSERT_EQ(w.GameGrid->rowCount(), 3);
    EXPECT_EQ(w.GameGrid->item(0, 0)->text().toStdString(), "3");

    // The handler counts rows from 1 and the grid's items from 0. Row 1 is item row 0, game 3; row
    // 3 is game 1. Only column 1 sets a mark.
    w.onGameGridClicked(1, 1);
    w.onGameGridClicked(3, 1);
    w.onGameGridClicked(2, 2);  // not the mark column
    EXPECT_EQ(w.GameGrid->item(0, 1)->text().toStdString(), "Yes");
    EXPECT_TRUE(w.GameGrid->item(1, 1)->text().isEmpty());
    // Seven characters as typed but five once trimmed, so the limit applies to the trimmed name.
    // The next attempt with six passes.
    w.ExportText->setText("abcde  ");
    w.onBeginExportClicked();
    EXPECT_EQ(dialogs.shown.back().text.toStdString(),
              "You must specify an export file larger than 5 characters!");
    EXPECT_TRUE(w.LastExport.file.empty());

    w.ExportText->setText("abcdef");
    w.onBeginExportClicked();
    const fs::path file = fx.folder / "abcdef.HKX";
    ASSERT_TRUE(fs::exists(file));
    const platform::Bytes image = platform::readDiskFile(file);
    // Two marked games of four blocks each: 8 * 30000 = 240000 bytes. The second game therefore
    // begins at 4 * 30000 = 120000, where its tag is read below.
    ASSERT_EQ(image.size(), 8u * 30000u);
    EXPECT_EQ(image[0], 3);  // the newest game first
    EXPECT_EQ(image[4 * 30000], 1);
    EXPECT_EQ(setup.ExportName, "abcdef");
    EXPECT_TRUE(fs::exists(places.ProgramFolder / "HKGAMEPSECS"));
    EXPECT_EQ(dialogs.shown.back().title.toStdString(), "Export Games Complete!");

    // Opened again: marks cleared, no second question.
    const auto shownBefore = dialogs.shown.size();
    setup.ScreenName = "  MyName ";  // the name in the file name stands trimmed
    tools::ui::ExportGamesWindow again(ctx->league, setup, exportHooks(), places);
    ASSERT_TRUE(again.onActivated());
    EXPECT_EQ(dialogs.shown.size(), shownBefore);
    EXPECT_EQ(again.ExportText->text().toStdString(), "league MyName 12-18-2026");
    EXPECT_FALSE(again.marked(1));
}

// Lists two exchange files, then tries to import first with no mark and then with a file too short
// for a game.
TEST_F(ExchangeGamesWindowsTest, ImportListsExchangeFilesAndAsksForAMark) {
    core::SaveScores(fx.folder, {});
    platform::writeFileAtomic(fx.folder / "two.HKX", platform::Bytes(8 * 30000, 0));
    platform::writeFileAtomic(fx.folder / "short.hkx", platform::Bytes(3 * 30000, 0));
    tools::exchange::ImportContext import{ctx->league, ctx->era, ctx->dice};
    int refreshed = 0;
    tools::ui::ImportGamesWindow w(import, places, [&] { ++refreshed; });
    w.onActivated();
    // The extension matches in either case, and the list is in name order, which fixes the rows
    // used below.
    ASSERT_EQ(w.files(), (std::vector<std::string>{"short.hkx", "two.HKX"}));
    const char* headings[] = {"Import?", "HKx File Name", "Games"};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(w.ImportGrid->horizontalHeaderItem(c)->text().toStdString(), headings[c]);
    // Only complete games count: 3 blocks / 4 gives 0, and 8 / 4 gives 2.
    EXPECT_EQ(w.ImportGrid->item(0, 2)->text().toStdString(), "0");
    EXPECT_EQ(w.ImportGrid->item(1, 2)->text().toStdString(), "2");
    w.onBeginImportClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "There are no games marked for import!");

    // A file of three records holds no complete game: the import stops there and keeps it.
    w.onImportGridClicked(1, 0);
    EXPECT_EQ(w.ImportGrid->item(0, 0)->text().toStdString(), "Yes");
    w.onBeginImportClicked();
    EXPECT_TRUE(w.LastRun.stopped);
    EXPECT_EQ(dialogs.shown.back().title.toStdString(), "Invalid import file!");
    EXPECT_EQ(dialogs.shown.back().icon, platform::qt::Icon::Critical);
    EXPECT_TRUE(fs::exists(fx.folder / "short.hkx"));
    // The refresh callback must not run for an import that stopped.
    EXPECT_EQ(refreshed, 0);
}

// Without a Downloads folder, the Downloads buttons of both windows stop at the seasons folder.
TEST_F(ExchangeGamesWindowsTest, DownloadsButtonsFallBackToTheSeasonsFolder) {
    // Declared before the windows, so that the missing Downloads folder is already in effect when
    // they are built and clicked.
    const pelvane::test::ScopedNoDownloads noDownloads(tmp.path() / "home");
    places.DataTree = tmp.path() / "data";
    places.SeasonsFolder = places.DataTree / "Seasons";
    // The folder must exist both as a target for the pickers and for fs::equivalent, which fails
    // on missing paths.
    fs::create_directories(places.SeasonsFolder);
    tools::ui::ExportGamesWindow out(ctx->league, setup, exportHooks(), places);
    tools::exchange::ImportContext import{ctx->league, ctx->era, ctx->dice};
    tools::ui::ImportGamesWindow in(import, places, [] {});
    for (platform::qt::FolderPicker* picker : {out.folderPicker, in.folderPicker}) {
        int clicked = 0;
        for (QPushButton* button : picker->findChildren<QPushButton*>())
            if (button->text().endsWith("Downloads Folder")) {
                button->click();
                ++clicked;
            }
        // Guards the search by caption: with no matching button nothing would have been clicked,
        // and the folder check would prove nothing.
        ASSERT_EQ(clicked, 1);
        // Compares the folders themselves and not their spelling, so a closing separator makes no
        // difference.
        EXPECT_TRUE(fs::equivalent(picker->folder(), places.SeasonsFolder)) << picker->folder();
    }
}

}  // namespace
