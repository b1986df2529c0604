#pragma once
// One QApplication for the whole test binary, made on first use (not at start-up, so listing the
// tests needs no display). Without a chosen platform the tests run offscreen.
#include <QApplication>
#include <QFontDatabase>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/qt/Desktop.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/WindowPlacement.h"

namespace pelvane::test {

// No test starts a program of the desktop (an editor, a browser on the machine it runs on): a
// file or page opened answers as a desktop without a program for it does, as a machine with no
// desktop at all answers, so the program falls back to its own viewer. Set as the test program
// starts, before any fixture records opens of its own.
inline const bool kNoDesktopPrograms = [] {
    platform::qt::setUrlOpener([](const QUrl&) { return false; });
    return true;
}();

inline QApplication& qtTestApp() {
    static int argc = 1;
    static char name[] = "pelvane_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        // As the program's own application: labels show their text as written, dialogs open over
        // their owners.
        platform::qt::ShowLabelsAsPlainText(*made);
        platform::qt::PlaceDialogsOverTheirOwners(*made);
        {
            // The font configuration library loses a few blocks reading its configuration, the
            // first time a widget asks for a font. The font database is filled here instead,
            // with the leak checker ignoring what is allocated meanwhile (nothing of ours runs
            // then): a leak check that finds nothing at the end of the run matches no
            // suppression, and reading the symbols to match one cost each window test's process
            // a sixth of a second.
#if defined(__SANITIZE_ADDRESS__)
            __lsan::ScopedDisabler fontsOnly;
#endif
            (void)QFontDatabase::families();
        }
        return made;
    }();
    return *app;
}

// For fixtures: declare one as the first member so the application exists before any widget member.
struct QtTestAppMember {
    QtTestAppMember() { qtTestApp(); }
};

}  // namespace pelvane::test
