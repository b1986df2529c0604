#pragma once
// Form name: HKDISKCHOICE (its objectName).
// The question before a save over an existing report file: overwrite it, add to it, or cancel.
#include <QDialog>

#include "reports/ReportFiles.h"

class QPushButton;

namespace reports {

class OverwriteOrAppendDialog : public QDialog {
    Q_OBJECT
public:
    explicit OverwriteOrAppendDialog(QWidget* parent = nullptr);
    SaveAnswer DiskChoiceAnswer = SaveAnswer::Cancel;  // closing the window any other way cancels
    QPushButton* overwriteButton = nullptr;            // "&Overwrite file"
    QPushButton* appendButton = nullptr;               // "&Add to existing file"
    QPushButton* cancelButton = nullptr;               // "&Cancel"
};

}  // namespace reports
