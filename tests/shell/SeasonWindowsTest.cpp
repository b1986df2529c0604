// The main window's "Schedule" and "Playoff Bracket" commands open the schedule and playoff
// windows on the sample league.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "season/ui/PlayoffsWindow.h"
#include "season/ui/ScheduleEditorWindow.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPictures.h"

namespace {

// Looks through the application's top-level widgets for a visible one of the asked type. Gives
// null when there is none; the callbacks below then do nothing, and the starting values they leave
// behind fail the expectations.
template <class Window>
Window* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) return window;
    return nullptr;
}

TEST(SeasonWindows, ScheduleAndPlayoffWindowsOpenFromTheMainWindowOnTheSampleLeague) {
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
    shell::MarkSeasonInstallShown(session);  // the first start's installation offer is a modal window
    // The playoff part picks rows 1 to 16 of the team lists, so at least sixteen active teams are
    // needed.
    ASSERT_GT(session.league.ActiveTeamCount(), 15);
    shell::MainWindow window(session, state);

    int gridRows = 0;
    QString fileLabel;
    // Queued before the command because Run comes back only after the window has closed; the
    // callback fires inside the window's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto* schedule = shownWindow<season::ui::ScheduleEditorWindow>()) {
            pelvane::test::SaveWindowPicture(*schedule, "schedule-editor");
            gridRows = schedule->Grid->grid().rows();
            fileLabel = schedule->ScheduleFileLabel->text();
            // Closes the window from within, which lets Run return; without it the test would
            // hang.
            schedule->onCancelClicked();
        }
    });
    window.Commands().Run(shell::MainCommandId::Schedule);
    EXPECT_GT(gridRows, 1);  // the first game day's games under the header
    EXPECT_TRUE(fileLabel.startsWith("File: "));

    int listed = 0;
    std::int16_t firstHome = -1;
    QTimer::singleShot(0, [&] {
        if (auto* playoffs = shownWindow<season::ui::PlayoffsWindow>()) {
            listed = playoffs->TeamList[1]->count();
            playoffs->TeamsPerBracketList->setCurrentIndex(1);
            playoffs->onTeamsPerBracketListClicked();
            // List k takes row k, so no team is chosen twice: list 3 gets row 3, list 16 gets row
            // 16.
            for (int k = 1; k <= 16; ++k) {
                playoffs->TeamList[static_cast<std::size_t>(k)]->setCurrentIndex(k);
                playoffs->onTeamListClicked(k);
            }
            playoffs->onPairingsClicked();
            // Read between pairing and closing, to be compared with what the league holds once the
            // window is gone.
            firstHome = session.league.Playoffs.SeriesHome[1];
            pelvane::test::SaveWindowPicture(*playoffs, "playoff-window");
            playoffs->onExitClicked();
        }
    });
    window.Commands().Run(shell::MainCommandId::PlayoffBracket);
    // Each list has one row more than there are teams, which is why row 16 exists even with just
    // sixteen.
    EXPECT_EQ(listed, session.league.ActiveTeamCount() + 1);
    EXPECT_GT(firstHome, 0);
    EXPECT_EQ(session.league.Playoffs.SeriesHome[1], firstHome);  // saved on the way out
}

}  // namespace
