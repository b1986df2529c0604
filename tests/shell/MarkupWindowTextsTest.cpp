// Every window the main window opens, on a league whose names hold markup characters, shows
// them as written: no label draws a name as formatting and no button takes a name's '&' for a
// shortcut.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/MarkupShown.h"
#include "tests/support/QtTestApp.h"

namespace {

// Walks each modal window once it has shown for a few ticks, then closes it; windows a window
// opens of itself are walked and closed the same way.
class ModalWalker {
public:
    std::vector<std::string> found;
    std::set<std::string> walked;

    ModalWalker() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(15);
    }

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal != current_) {
            current_ = modal;
            ticks_ = 0;
        }
        if (++ticks_ < 3) return;
        walked.insert(modal->objectName().toStdString());
        for (const std::string& f : pelvane::test::MarkupShownAsFormatting(*modal)) found.push_back(f);
        current_ = nullptr;
        // The coach window's team chooser is answered with its first club, the markup one.
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && modal->windowTitle() == "Coach/GM")
            dialog->accept();
        else if (dialog)
            dialog->reject();
        else
            modal->close();
    }
    QTimer timer_;
    QWidget* current_ = nullptr;
    int ticks_ = 0;
};

TEST(MarkupWindowTexts, EveryWindowOfTheMainWindowShowsMarkupNamesAsWritten) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    // Every question is answered No, so nothing is changed or started.
    dialogs.answers.assign(500, platform::qt::Answer::No);
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    options.playedGames = 2;
    pelvane::test::ProgramHome home(options);
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    // The windows of one club and one player open on the markup team and its "<b>Al Nordé & <i>".
    program.state.game->Sides.SideTeam[1] = 1;
    program.state.CardPlayerId = home.league.rosterPlayer(1, 2);

    ModalWalker walker;
    for (std::size_t id = 0; id < shell::kMainWindowCount; ++id) {
        program.state.game->Sides.SideTeam[1] = 1;
        window.Commands().OpenWindow(static_cast<shell::MainWindowId>(id), "Window");
    }
    for (const std::string& f : walker.found) ADD_FAILURE() << f;
    // The walk reached the windows that show the club's and the player's names.
    for (const char* name : {"HkRoster", "HKPLAYERCARD", "HKMODIFYTEAM", "HKTEAMSTRATEGY", "HKTEAMREPORTS"})
        EXPECT_TRUE(walker.walked.count(name)) << name;
    window.ExitProgram();
}

}  // namespace
