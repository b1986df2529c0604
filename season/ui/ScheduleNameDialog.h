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

    void Command1_Click();
    void Command2_Click();

    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    core::Session& session_;
    std::string ScheduleNameMode;
    std::string& EditedScheduleName;
};

}  // namespace season::ui
