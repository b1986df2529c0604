// The program: takes its data root (one program per data root), starts the session (folders,
// settings, the active league), shows the main window and runs until one of its exit paths
// ends the event loop.
#include <QApplication>
#include <QLoggingCategory>
#include <QString>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/InstallFolder.h"
#include "core/Session.h"
#include "platform/qt/DataRootLock.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/WindowPlacement.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelvane Hockey");
    platform::qt::ShowLabelsAsPlainText(app);
    platform::qt::PlaceDialogsOverTheirOwners(app);
    // The program writes no debug output of its own; the media back end's uncategorised debug
    // lines (its codec list at start-up) are not for the user's terminal. QT_LOGGING_RULES still
    // turns them back on.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    const auto refuse = [](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        platform::qt::dialogs().message(nullptr, QString::fromUtf8(text.c_str()), "Pelvane Hockey");
    };

    core::ProgramPaths paths;
    try {
        // --home DIR (or PELVANE_HOME) keeps the program and data folders under DIR.
        paths = core::ResolveProgramPaths(argc, argv);
    } catch (const std::exception& e) {
        refuse(std::string("Pelvane Hockey could not start: ") + e.what());
        return 1;
    }

    // Before anything is read or written: a second program on the same data root ends here.
    platform::qt::DataRootLock dataRootLock(paths.DataRoot);
    std::vector<QString> lockNotes;
    if (!platform::qt::TakeDataRoot(dataRootLock, lockNotes)) {
        std::fprintf(stderr, "%s\n", dataRootLock.message().toStdString().c_str());
        return 1;
    }

    core::Session session;
    shell::MainMenuState state;
    std::vector<std::string> notes;
    for (const QString& note : lockNotes) notes.push_back(note.toStdString());
    try {
        shell::StartProgramSession(session, state, paths, BuiltInstallFolder(), notes);
    } catch (const std::exception& e) {
        refuse(std::string("Pelvane Hockey could not start: ") + e.what());
        if (!session.program.Paths.DataRoot.empty()) core::CloseSession(session);
        return 1;
    }

    shell::MainWindow window(session, state);
    window.FirstShow(notes, true);
    return app.exec();
}
