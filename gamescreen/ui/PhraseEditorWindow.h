#pragma once
// Form name: HKDESCRIPS (its objectName).
// "Pelvane Hockey Play-By-Play": the phrase editor's window (gamescreen/PhraseEditor.h). Every
// message and question goes through the platform dialogs.
#include <QDialog>
#include <array>

#include "gamescreen/PhraseEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace gamescreen::ui {

class PhraseEditorWindow : public QDialog {
    Q_OBJECT

public:
    explicit PhraseEditorWindow(PhraseEditorFiles files, QWidget* parent = nullptr);

    void Form_Activate();
    void DISPLAYpbp();
    void PBPlist_Click(int index);
    void PBPtext_Change(int variant);
    void PbpFileList_Click(int row);
    void SaveAsCommand_Click();
    void onCloseSaveAsClicked();
    void SmallSaveAsCommandCommand_Click();
    void DeleteCommand_Click();
    void onSetDefaultClicked();
    void SearchCommand_Click();
    void SaveCommand_Click();
    void CancelCommand_Click();

    PhraseEditor& editor() { return editor_; }

    QListWidget* PBPlist = nullptr;
    QGroupBox* PBPframe = nullptr;
    std::array<QLineEdit*, 21> PBPtext{};  // [1..20]
    QLabel* fileLabel = nullptr;
    QListWidget* PbpFileList = nullptr;
    QPushButton* SaveAsCommand = nullptr;
    QGroupBox* SaveAsFrame = nullptr;
    QLineEdit* SaveAsText = nullptr;
    QPushButton* SmallSaveAsCommandCommand = nullptr;
    QPushButton* closeSaveAsButton = nullptr;  // "X"
    QPushButton* DeleteCommand = nullptr;
    QPushButton* setDefaultButton = nullptr;  // "Set Default PBP"
    QLineEdit* SEARCHText = nullptr;
    QPushButton* SearchCommand = nullptr;
    QListWidget* SearchList = nullptr;
    QPushButton* SAVECommand = nullptr;
    QPushButton* CANCELCommand = nullptr;

private:
    void fillFiles();
    PhraseEditor editor_;
    bool displaying_ = false;  // the boxes are being filled: no edit is taken from them
};

}  // namespace gamescreen::ui
