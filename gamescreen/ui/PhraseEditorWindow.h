#pragma once
// Form name: HKDESCRIPS (its objectName).
// "Pelvane Hockey Play-By-Play": the phrase editor's window (gamescreen/PhraseEditor.h). Every
// message and question goes through the platform dialogs.
#include <QDialog>
#include <array>

#include "gamescreen/presenter/PhraseEditor.h"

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

    void onActivated();
    void DISPLAYpbp();
    void onPlayByPlayListClicked(int index);
    void onPlayByPlayTextChanged(int variant);
    void onPbpFileListClicked(int row);
    void onSaveAsClicked();
    void onCloseSaveAsClicked();
    void onSmallSaveAsCommandClicked();
    void onDeleteClicked();
    void onSetDefaultClicked();
    void onSearchClicked();
    void onSaveClicked();
    void onCancelClicked();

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
