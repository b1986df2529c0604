/*
 * Shows the notice for a command whose window is not available, through the shared dialogs.
 */
#include "shell/ui/Unavailable.h"

#include <QString>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace shell {

void Unavailable(const std::string& name, QWidget* parent) {
    platform::qt::dialogs().message(parent, platform::qt::fromRecordText(UnavailableText(name)));
}

}  // namespace shell
