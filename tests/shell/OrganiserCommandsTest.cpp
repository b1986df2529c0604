// The bar's "Rosters" opens the league organiser; a left click on a team there opens the team's
// roster window, whose hockey cards still open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <functional>

#include "core/records/TeamFiles.h"
#include "gamescreen/ui/PlayerCardGalleryWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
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

// The roster's cards carry the logo the roster screen shows for its team.
TEST(OrganiserCommands, TheRostersCardsShowTheTeamLogoTheRosterShows) {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program{home};
    const std::filesystem::path logos = program.session.program.Folders.LogoFolder;
    std::filesystem::create_directories(logos);
    QPixmap logo(40, 40);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString((logos / "Harbor.bmp").string()), "BMP"));
    // The roster reads its team from the league's file.
    core::League& league = program.session.league;
    for (int t = 1; t < static_cast<int>(league.Teams.size()) && t <= 4; ++t) {
        league.Teams[static_cast<std::size_t>(t)].LogoFile = "Harbor.bmp";
        core::SaveTeamRecord(league.LeagueFolder, t, league.Teams[static_cast<std::size_t>(t)]);
    }
    shell::MainWindow window{program.session, program.state, nullptr, nullptr};

    bool finished = false, rosterLogo = false, cardShown = false, cardLogo = false;
    int cards = 0;
    std::function<void()> look;
    QObject lookout;
    look = [&] {
        if (finished) return;
        QTimer::singleShot(5, &lookout, look);
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* cardView = qobject_cast<gamescreen::ui::PlayerCardGalleryWindow*>(modal)) {
            ++cards;
            cardShown = cardView->card(0)->isVisibleTo(cardView);
            cardLogo = cardView->card(0)->logoShown();
            cardView->done(0);
        } else if (auto* roster = qobject_cast<team::ui::RosterWindow*>(modal)) {
            if (cards == 0) {
                rosterLogo = roster->TeamImage->isVisible();
                roster->onHockeyCardsClicked();
            } else {
                roster->done(0);
            }
        } else if (auto* board = qobject_cast<tools::ui::LeagueOrganiserWindow*>(modal)) {
            if (cards == 0)
                board->onTeamLabelPressed(1, Qt::LeftButton);
            else
                board->onExitClicked();
        }
    };
    QTimer::singleShot(5, &lookout, look);
    window.Commands().RunCaption("Rosters");
    finished = true;
    ASSERT_EQ(cards, 1);
    ASSERT_TRUE(rosterLogo);
    ASSERT_TRUE(cardShown);
    EXPECT_TRUE(cardLogo);
}

}  // namespace
