#pragma once
// Form name: HKVIEWDATAPREFERENCES (its objectName).
// "Report Layout": names a player database report and fills its first 20 columns from the
// column catalogue. Built-in reports are refused; the close box asks before dropping changes.
#include <QDialog>
#include <functional>

#include "core/records/SetupRecord.h"
#include "core/settings/WordLists.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace reports::ui {

class PlayerDatabaseLayoutDialog : public QDialog {
    Q_OBJECT
public:
    PlayerDatabaseLayoutDialog(core::SetupRecord& setup, const core::WordTables& words, int report,
                               std::function<void()> saveSetup, QWidget* parent = nullptr);

    void onReportListClicked(int index);
    void onReportTextFocusLost();
    void onColumnListClicked(int row);
    void onMainListClicked(int index);
    // A column chosen in any of the lists goes into the selected column of the report.
    void onColumnChosen(QComboBox* list, int index);
    void onDeleteClicked();
    void onOkClicked();
    void DisplayKeyReport();
    // The close box and Escape: changes since the window opened are dropped only when the user
    // agrees.
    void reject() override;

    int CurrentReport() const { return current_; }
    int SelectedColumn() const { return selected_; }

    QComboBox* ReportList = nullptr;
    QLineEdit* ReportText = nullptr;
    QListWidget* ColumnList = nullptr;
    QComboBox* MainList = nullptr;
    QComboBox* ShootingList = nullptr;  // "Shooting": the highs of codes 140..159
    QComboBox* SpecialList = nullptr;   // "Special Stats": codes 250..275

private:
    bool refused();
    // Stores the name in its box as the report's name; false, with the stored name shown again,
    // when the box was emptied.
    bool takeReportName();

    core::SetupRecord& setup_;
    const core::WordTables& words_;
    std::function<void()> saveSetup_;
    core::SetupRecord before_;  // what the close box goes back to
    int current_ = 1;
    int selected_ = 0;
};

}  // namespace reports::ui
