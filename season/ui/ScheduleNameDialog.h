#pragma once
// Form name: HKNEWSCHEDULE (its objectName).
// "Edit Schedule Name": the name of a new blank schedule file, or the new name of the current one.
#include <QDialog>
#include <string>

#include "core/Session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace season::ui {

class ScheduleNameDialog : public QDialog {
    Q_OBJECT
public:
    // `mode` is "NEW" (create) or "MODIFY" (rename); `editedScheduleName` holds the current name
    // and receives the new one when "&Ok" succeeds.
    ScheduleNameDialog(core::Session& session, std::string mode, std::string& editedScheduleName,
                       QWidget* parent = nullptr);

    void onOkClicked();
    void onCancelClicked();

    QLineEdit* nameText = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* extensionLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    core::Session& session_;
    std::string ScheduleNameMode;
    std::string& EditedScheduleName;
};

}  // namespace season::ui
