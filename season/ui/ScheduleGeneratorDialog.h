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
    // What the window shows when it opens: what it held when it was last closed in this run.
    struct Inputs {
        QString games = QStringLiteral("82");
        QString divisional = QStringLiteral("4");
        int monthRow = 1;  // 30 October
        int dayRow = 29;
    };
    static Inputs& shownInputs();

    explicit ScheduleGeneratorDialog(core::Session& session, QWidget* parent = nullptr);

    void onGenerateClicked();
    void onCancelClicked();
    // However the window closes, it keeps its boxes and lists for its next opening.
    void done(int result) override;

    QLineEdit* GAMETEXT = nullptr;
    QLineEdit* DIVISIONTEXT = nullptr;
    QComboBox* MonthList = nullptr;
    QComboBox* DayList = nullptr;
    QPushButton* GENERATECommand = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void keepInputs() const;

    core::Session& session_;
};

}  // namespace season::ui
