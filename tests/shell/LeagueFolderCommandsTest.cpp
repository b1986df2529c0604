// The main window's league folder commands: "Create All-Star Folder", "Model League" and
// "Create New Blank League", run from the menus on the sample league.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <string>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tools/ui/BlankLeagueDialog.h"
#include "tools/ui/ModelLeagueDialog.h"

namespace fs = std::filesystem;

namespace {

// Finds the open window of one type among Qt's top-level widgets, skipping hidden ones; null when
// none is showing. The caller does not own it.
template <class Window>
Window* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) return window;
    return nullptr;
}

TEST(LeagueFolderCommands, AllStarModelAndBlankLeagueCommandsRunFromTheMenus) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No, platform::qt::Answer::No};
    core::Session session;
    shell::MainMenuState state;
    std::vector<std::string> notes;
    shell::StartProgramSession(session, state,
                               core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                               PELVANE_INSTALL_DIR, notes);
    // The sample league has more than 15 teams, so the 6 counted at the end can only come from the
    // blank league.
    ASSERT_GT(session.league.ActiveTeamCount(), 15);
    shell::MarkSeasonInstallShown(session);  // the first start's installation offer is a modal window
    const fs::path sample = session.league.LeagueFolder;
    shell::MainWindow window(session, state);

    // The sample league's replayed season has not started: the command refuses without a question.
    dialogs.shown.clear();
    window.Commands().Run(shell::MainCommandId::CreateAllStarFolder);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "No games have been played in this league!");
    EXPECT_FALSE(dialogs.shown[0].question);
    EXPECT_EQ(fs::path(session.league.LeagueFolder), sample);

    bool modelShown = false;
    // The model window is modal, and Run does not come back until it closes. The zero timer is set
    // beforehand and fires inside the window's own event loop, where it finds the window and
    // cancels it; set after Run it would come too late and the test would hang.
    QTimer::singleShot(0, [&] {
        if (auto* model = shownWindow<tools::ui::ModelLeagueDialog>()) {
            modelShown = true;
            model->onCancelClicked();
        }
    });
    window.Commands().Run(shell::MainCommandId::ModelLeague);
    EXPECT_TRUE(modelShown);

    dialogs.shown.clear();
    QTimer::singleShot(0, [&] {
        if (auto* blank = shownWindow<tools::ui::BlankLeagueDialog>()) {
            // The form is filled from inside its own event loop, again by a timer set before Run.
            // The two list choices together give the 6 teams checked below.
            blank->BlankFolderText->setText("Blank Test");
            blank->CreateDivisionsList->setCurrentIndex(2);
            blank->CreateTeamsPerDivisionList->setCurrentIndex(3);
            blank->onCreateLeagueClicked();
        }
    });
    window.Commands().Run(shell::MainCommandId::CreateBlankLeague);
    ASSERT_FALSE(dialogs.shown.empty());
    // The folder name comes back in capitals, and back() takes the last message, whatever was
    // shown before it.
    EXPECT_EQ(dialogs.shown.back().text, "BLANK TEST Created!");
    EXPECT_EQ(session.league.ActiveTeamCount(), 6);
    // The new league is active and stands first among the recent ones.
    EXPECT_EQ(session.program.Folders.RecentLeagues[0], session.league.LeagueFolder.string());
}

}  // namespace
