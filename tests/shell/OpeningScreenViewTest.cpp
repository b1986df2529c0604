// The opening screen in the main window, offscreen: the window chosen for the start of a run, the
// standings' team links, a team's snapshot from the chooser, the standings toggle and an
// upcoming game left at its preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "gamescreen/ui/HkUpcomingGamePreview.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/HKMAINMENU.h"
#include "shell/ui/OpeningScreenView.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

namespace {

int countShown(const platform::qt::ScriptedDialogs& d, const QString& text) {
    return static_cast<int>(
        std::count_if(d.shown.begin(), d.shown.end(), [&](const auto& s) { return s.text == text; }));
}

}  // namespace

TEST(OpeningScreenWindow, ChosenWindowOncePerRunLinksSnapshotAndToggle) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    program.session.program.Settings.SetupData.OpeningScreenChoice = 5;  // the draft room
    shell::SaveSessionSetup(program.session);
    shell::HKMAINMENU window(program.session, program.state);
    window.FirstShow(program.notes);
    const QString draft = "Draft is not available in this version.";
    EXPECT_EQ(countShown(dialogs, draft), 1);
    window.Form_Activate();
    EXPECT_EQ(countShown(dialogs, draft), 1);  // once a run
    EXPECT_TRUE(program.state.OpeningWindowDone);

    shell::OpeningScreenView& view = *window.OpeningScreen();
    // Every team of the league has a standings row whose cells link to it.
    std::set<int> linked(view.standings().SlabTeams.begin(), view.standings().SlabTeams.end());
    linked.erase(0);
    EXPECT_EQ(linked.size(), 4u);
    EXPECT_EQ(view.standings().SlabTeams[0], 0);  // a heading opens nothing

    // A team's entry in the chooser paints its snapshot with player links.
    ASSERT_EQ(view.LeaderPictureList->count(), 14);
    view.LeaderPictureList_Click(11);
    EXPECT_TRUE(view.snapshot().painted);
    EXPECT_GT(view.snapshot().Skaters, 0);
    EXPECT_EQ(program.state.LeaderPanelChoice, 11);

    // Before any replayed game the toggle has only the real standings to show.
    EXPECT_EQ(view.RealLifeStandingsLabel->text(), " Real Standings ");
    view.RealLifeStandingsLabel_Click();
    EXPECT_FALSE(program.state.ShowRealStandings);

    // An upcoming game whose preview is closed without "Play Now!" starts nothing.
    ASSERT_GT(program.state.News.UpcomingGames.size(), 0u);
    bool previewed = false;
    QTimer::singleShot(0, [&] {
        if (auto* p =
                qobject_cast<gamescreen::ui::HkUpcomingGamePreview*>(QApplication::activeModalWidget())) {
            previewed = true;
            p->OkCommand_Click();
        }
    });
    view.UpcomingGamesGrid_Click(1);
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(program.state.GameInProgress());
    view.UpcomingGamesGrid_Click(0);  // the heading row starts nothing
    window.ExitProgram();
}
