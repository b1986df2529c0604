#pragma once
// The program started on a temporary home with a small league, its main window made, and its
// dialogs answered by script.
#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

namespace pelvane::test {

struct MainWindowRun {
    QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    ProgramHome home;
    StartedProgram program{home};
    shell::MainWindow window{program.session, program.state, nullptr, nullptr};
};

}  // namespace pelvane::test
