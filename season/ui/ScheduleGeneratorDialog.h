#pragma once
// Form name: HKCOMPUTERSCHEDULE (its objectName).
// "Computer Generate  Schedule": games per team, divisional games per rival and the start day
// for the automatic generator. Hidden, never unloaded: its inputs stay for the next opening.
#include <QDialog>

#include "core/Session.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace season::ui {

class ScheduleGeneratorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScheduleGeneratorDialog(core::Session& session, QWidget* parent = nullptr);

    void onGenerateClicked();
    void onCancelClicked();

    QLineEdit* GAMETEXT = nullptr;
    QLineEdit* DIVISIONTEXT = nullptr;
    QComboBox* MonthList = nullptr;
    QComboBox* DayList = nullptr;
    QPushButton* GENERATECommand = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    core::Session& session_;
};

}  // namespace season::ui
