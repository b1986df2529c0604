#pragma once
// Form name: HKCOPYDATABASE (its objectName).
// "Copy Data Base": copies every file of the active league folder into another folder inside the
// seasons folder and makes the copy the active league.
#include <QDialog>

#include "core/Session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tools::ui {

class CopyLeagueDialog : public QDialog {
    Q_OBJECT
public:
    explicit CopyLeagueDialog(core::Session& session, QWidget* parent = nullptr);

    // Fills the current folder and proposes "<league>Backup/" as the target (every showing).
    void onActivated();
    // "Copy &Data Base": true when the copy was made and became the active league.
    bool onCopyClicked();

    QLabel* leagueFolderLabel = nullptr;  // the active league folder
    QLineEdit* targetFolderText = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    core::Session& session_;
};

}  // namespace tools::ui
