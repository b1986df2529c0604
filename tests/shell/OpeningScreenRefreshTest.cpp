// The opening screen once a window or command started from the main window has changed the league:
// what it shows is what the league now holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <string>

#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "team/ui/TeamEditorWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/GridText.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace opening_screen_refresh_test {

namespace {

namespace fs = std::filesystem;
namespace markup = pelvane::test::markup;

// Whether a row below the heading holds the text.
bool gridShows(const platform::qt::GridView* view, const std::string& text) {
    return pelvane::test::GridShows(view->grid(), text, 1);
}

TEST(OpeningScreenRefresh, TheUpcomingGamesNameATeamAsTheTeamEditorSavedIt) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    const platform::qt::GridView* upcoming = window.OpeningScreen()->UpcomingGamesGrid;

    // The editor opens on the first team of its list; its city becomes the markup name.
    std::string oldCity;
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<team::ui::TeamEditorWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        oldCity = editor->CITYText->text().toStdString();
        editor->CITYText->setText(QString::fromUtf8(markup::kCityUtf8.c_str()));
        editor->onOkClicked();
    });
    ASSERT_TRUE(window.Commands().Run(shell::MainCommandId::TeamInformation));
    ASSERT_FALSE(oldCity.empty());
    EXPECT_TRUE(gridShows(upcoming, markup::kCity));
    EXPECT_FALSE(gridShows(upcoming, oldCity + " @")) << oldCity;
    EXPECT_FALSE(gridShows(upcoming, "@ " + oldCity)) << oldCity;
}

TEST(OpeningScreenRefresh, TheLeagueBoxNamesTheAllStarFolderOnceItIsActive) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;  // every question answered Yes
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    // A league of two divisions (slot 13 opens the second) with played games, in a folder of
    // the seasons folder whose name is not plain ASCII.
    const fs::path seasons = core::DefaultLeagueFolder(program.session.program.Paths.DataRoot);
    pelvane::test::FixtureOptions options;
    options.playedGames = 4;
    const auto fx = pelvane::test::WriteFixtureLeague(seasons / "Ligue Mod\xC3\xA9le", 13, 8, options);
    ASSERT_TRUE(core::SwitchActiveLeague(program.session, fx.folder.string() + "/").FolderFound);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    const QComboBox* box = window.OpeningScreen()->OpeningSeasonList;
    EXPECT_EQ(box->currentText().toStdString(), "Ligue Mod\xC3\xA9le/");

    ASSERT_TRUE(window.Commands().Run(shell::MainCommandId::CreateAllStarFolder));
    ASSERT_EQ(fs::path(program.session.league.LeagueFolder), fx.folder / "-All-Star" / "");
    // The all-star league lies inside its league's folder, not in the seasons folder's list: the
    // box names it by its path from the seasons folder.
    EXPECT_EQ(box->currentText().toStdString(), "Ligue Mod\xC3\xA9le/-All-Star/");
}

}  // namespace

}  // namespace opening_screen_refresh_test
