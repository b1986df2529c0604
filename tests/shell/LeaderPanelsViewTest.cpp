// The league panels in the main window, offscreen: every chooser entry paints, a played-games
// or top-40 file is never created by looking, and a click on a line opens that player's card
// while headings and clicks during a game open nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "core/records/PlayerFile.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

TEST(LeaderPanelsWindow, EveryPanelPaintsAndLinesOpenTheirPlayer) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    const std::filesystem::path folder = program.session.league.LeagueFolder;
    const bool hadTop40 = std::filesystem::exists(platform::findInFolder(folder, "HkTop40"));
    const bool hadScores = std::filesystem::exists(platform::findInFolder(folder, "SCORES"));

    for (int choice = 0; choice < 10; ++choice) {
        view.onLeaderPictureListClicked(choice);
        EXPECT_GT(view.panel().count(), 0) << choice;
    }
    EXPECT_EQ(std::filesystem::exists(platform::findInFolder(folder, "HkTop40")), hadTop40);
    EXPECT_EQ(std::filesystem::exists(platform::findInFolder(folder, "SCORES")), hadScores);

    view.onLeaderPictureListClicked(1);  // "Scoring"
    const shell::PanelPaint& panel = view.panel();
    ASSERT_GT(panel.count(), 12);
    // The leader has no photo file: the painted generic picture stands in.
    EXPECT_FALSE(view.LeaderImages[0]->isHidden());
    EXPECT_TRUE(view.LeaderImages[0]->property("genericPhoto").toBool());
    EXPECT_FALSE(view.LeaderImages[0]->pixmap().isNull());
    // Whatever the card does once it opens, it is closed again at once.
    const auto closeAnyModal = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
    };
    // The card shows the linked player from the main window's state; no game side is touched.
    int& shown = program.state.CardPlayerId;
    shown = 0;
    view.onLlabClicked(0);  // the title
    EXPECT_EQ(shown, 0);
    const int nameCell = 6;  // the first line's name, after the five heading cells
    ASSERT_EQ(panel.link(nameCell + 1).kind, shell::LinkKind::Player);
    const int player = panel.link(nameCell + 1).id;
    program.state.SetGameInProgress(true);
    view.onLlabClicked(nameCell);
    EXPECT_EQ(shown, 0);
    program.state.SetGameInProgress(false);
    closeAnyModal();
    view.onLlabClicked(nameCell);
    QApplication::processEvents();  // the closing timer never outlives this test
    EXPECT_EQ(shown, player);
    window.ExitProgram();
}

// A leader whose stored photo name is unusable gets the default name in memory for the one
// painting; the next painting starts again from the names the player file holds, so a picture
// under the default name is never taken for his photo.
TEST(LeaderPanelsWindow, ADefaultPhotoNameLastsOnlyForThePaintingThatWroteIt) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();

    view.onLeaderPictureListClicked(1);  // "Scoring"
    const int rankCell = 6;              // the first line, after the five heading cells
    ASSERT_EQ(view.panel().link(rankCell).kind, shell::LinkKind::Player);
    const auto leader = static_cast<std::size_t>(view.panel().link(rankCell).id);
    // His stored photo name is made unusable (blank) in the player file, as an editor saves it.
    core::PlayerRecord record = core::readPlayer(program.session.league.LeagueFolder, leader);
    record.PhotoName = std::string(25, ' ');
    core::writePlayer(program.session.league.LeagueFolder, leader, record);
    window.SetNews();
    view.onLeaderPictureListClicked(1);
    ASSERT_EQ(static_cast<std::size_t>(view.panel().link(rankCell).id), leader);
    const std::string defaultName = shell::DefaultPhotoName(program.state.Players.Players[leader]);
    EXPECT_EQ(program.state.Players.Players[leader].PhotoName, defaultName);
    EXPECT_FALSE(view.panel().Photos[0].file.has_value());

    const std::filesystem::path folder = program.session.program.Folders.PhotoFolder;
    std::filesystem::create_directories(folder);
    platform::writeFileAtomic(folder / defaultName, std::string(64, ' '));
    view.onLeaderPictureListClicked(2);  // another panel, then "Scoring" again
    view.onLeaderPictureListClicked(1);
    ASSERT_EQ(static_cast<std::size_t>(view.panel().link(rankCell).id), leader);
    EXPECT_FALSE(view.panel().Photos[0].file.has_value());
    EXPECT_TRUE(view.LeaderImages[0]->property("genericPhoto").toBool());
    EXPECT_EQ(program.state.Players.Players[leader].PhotoName, defaultName);
    window.ExitProgram();
}
