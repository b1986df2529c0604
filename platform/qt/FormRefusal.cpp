#include "platform/qt/FormRefusal.h"

#include <QLineEdit>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace platform::qt {

void showRefusal(QWidget* form, const std::string& message, QLineEdit* box) {
    // A message may carry a label built from record text: it is read as a program text, which
    // takes such a name as written.
    dialogs().message(form, fromProgramText(message), kInvalidDataTitle);
    if (box == nullptr) return;
    box->setFocus();
    box->selectAll();
}

}  // namespace platform::qt
