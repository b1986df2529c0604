// The bar's "Rosters" opens the league organiser; a left click on a team there opens the team's
// roster window, whose hockey cards still open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "gamescreen/ui/PlayerCardGalleryWindow.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "team/ui/RosterWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"
#include "tools/ui/LeagueOrganiserWindow.h"

namespace {

TEST(OrganiserCommands, RostersOpensTheBoardWhoseTeamsOpenTheirRosterAndCards) {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program{home};
    shell::MainWindow window{program.session, program.state, nullptr, nullptr};

    int boards = 0, rosters = 0, cards = 0;
    // Each modal window in turn: the board clicks its first team, the roster asks for its cards,
    // then each closes on the way back. A new single-shot timer per look, scheduled before the
    // look, so a window opened from inside it is still driven (a timer never fires inside its
    // own handler).
    bool finished = false;
    std::function<void()> look;
    QObject lookout;  // owns the pending looks: they go with it when the test ends
    look = [&] {
        if (finished) return;
        QTimer::singleShot(5, &lookout, look);
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* cardView = qobject_cast<gamescreen::ui::PlayerCardGalleryWindow*>(modal)) {
            ++cards;
            cardView->done(0);
        } else if (auto* roster = qobject_cast<team::ui::RosterWindow*>(modal)) {
            if (cards == 0) {
                ++rosters;
                roster->onHockeyCardsClicked();
            } else {
                roster->done(0);
            }
        } else if (auto* board = qobject_cast<tools::ui::LeagueOrganiserWindow*>(modal)) {
            if (rosters == 0) {
                ++boards;
                ASSERT_FALSE(board->Board().teamSlots.empty());
                board->onTeamLabelPressed(1, Qt::LeftButton);
            } else {
                board->onExitClicked();
            }
        }
    };
    QTimer::singleShot(5, &lookout, look);
    window.Commands().RunCaption("Rosters");
    finished = true;
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(rosters, 1);
    EXPECT_EQ(cards, 1);
}

}  // namespace
