#include "shell/ui/Unavailable.h"

#include <QString>

#include "platform/qt/Dialogs.h"

namespace shell {

void Unavailable(const std::string& name, QWidget* parent) {
    platform::qt::dialogs().message(parent, QString::fromStdString(UnavailableText(name)));
}

}  // namespace shell
