#pragma once
// One QApplication for the whole test binary, made on first use (not at start-up, so listing the
// tests needs no display). Without a chosen platform the tests run offscreen.
#include <QApplication>

namespace pelvane::test {

inline QApplication& qtTestApp() {
    static int argc = 1;
    static char name[] = "pelvane_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// For fixtures: declare one as the first member so the application exists before any widget member.
struct QtTestAppMember {
    QtTestAppMember() { qtTestApp(); }
};

}  // namespace pelvane::test
