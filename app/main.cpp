// The program: starts the session (folders, settings, the active league), shows the main
// window and runs until one of its exit paths ends the event loop.
#include <QApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/Session.h"
#include "platform/qt/Dialogs.h"
#include "shell/StartUp.h"
#include "shell/ui/HKMAINMENU.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelvane Hockey");

    core::Session session;
    shell::MainMenuState state;
    std::vector<std::string> notes;
    try {
        // --home DIR (or PELVANE_HOME) keeps the program and data folders under DIR.
        shell::StartProgramSession(session, state, core::ResolveProgramPaths(argc, argv), PELVANE_INSTALL_DIR,
                                   notes);
    } catch (const std::exception& e) {
        const std::string text = std::string("Pelvane Hockey could not start: ") + e.what();
        std::fprintf(stderr, "%s\n", text.c_str());
        platform::qt::dialogs().message(nullptr, QString::fromUtf8(text.c_str()), "Pelvane Hockey");
        if (!session.program.Paths.DataRoot.empty()) core::CloseSession(session);
        return 1;
    }

    shell::HKMAINMENU window(session, state);
    window.FirstShow(notes, true);
    return app.exec();
}
