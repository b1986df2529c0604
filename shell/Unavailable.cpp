/*
 * Builds the sentence by adding a fixed ending to the name, then shows it as a message over the
 * parent.
 */
#include "shell/Unavailable.h"

#include <QString>

#include "platform/qt/Dialogs.h"

namespace shell {

std::string UnavailableText(const std::string& name) { return name + " is not available in this version."; }

void Unavailable(const std::string& name, QWidget* parent) {
    platform::qt::dialogs().message(parent, QString::fromStdString(UnavailableText(name)));
}

}  // namespace shell
