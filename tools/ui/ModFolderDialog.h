#pragma once
// The media package window the create and install windows are built on: a folder list with its
// look-in buttons and the folder named under it, that folder shared with the mod window as the
// working folder, and "Cancel", which hides the window rather than closing it.
#include <QDialog>

#include "core/Session.h"
#include "tools/ui/ModWindowSupport.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tools::ui {

class ModFolderDialog : public QDialog {
    Q_OBJECT
public:
    // The folder chosen: named under the list and kept as the working folder.
    virtual void UpdateModFolder();

    platform::qt::FolderPicker* Picker = nullptr;
    QLabel* ModFolderLabel = nullptr;
    QPushButton* ExitCommand = nullptr;

protected:
    ModFolderDialog(core::Session& session, ModWindowState& state, const char* objectName, const char* title,
                    QWidget* parent);
    // The frame of the folder list, its look-in buttons and the folder's name.
    QGroupBox* folderFrame(const char* caption, const LookInCaptions& lookIn);
    // "Cancel" on `frame`.
    QPushButton* cancelButton(QWidget* frame);
    // Once the controls are there: the list followed, the working folder (else the league's)
    // chosen, the window sized.
    void startIn(int width, int height);

    core::Session& session_;
    ModWindowState& state_;
};

}  // namespace tools::ui
