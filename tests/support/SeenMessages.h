#pragma once
// Scripted dialogs that also tell a test each message box as it is shown, for a check to run at
// that moment (what the rest of the game has done by the time the box waits for its OK).
#include <QString>
#include <functional>

#include "platform/qt/Dialogs.h"

namespace pelvane::test {

struct SeenMessages : platform::qt::ScopedScriptedDialogs {
    std::function<void(const QString&)> seen;
    void message(QWidget* parent, const QString& text, const QString& title,
                 platform::qt::Icon icon) override {
        ScriptedDialogs::message(parent, text, title, icon);
        if (seen) seen(text);
    }
};

}  // namespace pelvane::test
