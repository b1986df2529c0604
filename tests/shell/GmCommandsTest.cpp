// The main window opens the coach and general-manager windows: the bar's "Coach/GM" the
// dashboard, Organize the transactions window, Draft the eligibility dialog and Import the
// coach file import.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "team/ui/DraftEligibilityDialog.h"
#include "team/ui/GamePlanImportDialog.h"
#include "team/ui/ManagerDashboardWindow.h"
#include "team/ui/PlayerCardWindow.h"
#include "team/ui/TransactionsWindow.h"
#include "tests/shell/MainWindowRun.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace gm_commands_test {

namespace {

using pelvane::test::MainWindowRun;

// Runs `open` and closes the modal window of type W it shows; the number of such windows seen.
template <class W>
int opensModal(const std::function<void()>& open, const std::function<void(W&)>& close) {
    int seen = 0;
    // A timer owned here, so nothing is left queued when the window does not open.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            ++seen;
            close(*w);
        }
    });
    closer.start();
    open();
    closer.stop();
    return seen;
}

TEST(GmCommands, CoachGmButtonOpensTheDashboard) {
    MainWindowRun run;
    EXPECT_EQ(opensModal<team::ui::ManagerDashboardWindow>(
                  [&] { run.window.Commands().RunCaption("Coach/GM"); }, [](auto& w) { w.onExitClicked(); }),
              1);
}

TEST(GmCommands, OrganizeOpensTheTransactionsWindow) {
    MainWindowRun run;
    EXPECT_EQ(opensModal<team::ui::TransactionsWindow>(
                  [&] { run.window.Commands().Run(shell::MainCommandId::TransactionsAndRosterTools); },
                  [](auto& w) { w.onOkClicked(); }),
              1);
}

TEST(GmCommands, ACardOpenedFromTheTransactionsWindowPagesItsPlayerList) {
    MainWindowRun run;
    std::vector<int> listed, paged;
    int cards = 0;
    QTimer cardCloser;
    cardCloser.setInterval(0);
    QObject::connect(&cardCloser, &QTimer::timeout, [&] {
        if (auto* card = qobject_cast<team::ui::PlayerCardWindow*>(QApplication::activeModalWidget())) {
            ++cards;
            paged = card->subject().rowSlots;
            card->done(0);
        }
    });
    EXPECT_EQ(opensModal<team::ui::TransactionsWindow>(
                  [&] { run.window.Commands().Run(shell::MainCommandId::TransactionsAndRosterTools); },
                  [&](team::ui::TransactionsWindow& w) {
                      listed = w.RosterRowSlots;
                      cardCloser.start();
                      w.onPlayerListDoubleClicked(1);
                      cardCloser.stop();
                      w.onOkClicked();
                  }),
              1);
    EXPECT_EQ(cards, 1);
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(paged, listed);
}

TEST(GmCommands, DraftOpensTheEligibilityDialog) {
    MainWindowRun run;
    EXPECT_EQ(opensModal<team::ui::DraftEligibilityDialog>(
                  [&] { run.window.Commands().Run(shell::MainCommandId::DraftEligibilityRules); },
                  [](auto& w) { w.onOkClicked(); }),
              1);
}

TEST(GmCommands, ImportOpensTheCoachFileImport) {
    MainWindowRun run;
    EXPECT_EQ(opensModal<team::ui::GamePlanImportDialog>(
                  [&] { run.window.Commands().Run(shell::MainCommandId::ImportCoaches); },
                  [](auto& w) { w.done(0); }),
              1);
}

}  // namespace

}  // namespace gm_commands_test
