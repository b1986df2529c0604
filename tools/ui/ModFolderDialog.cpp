/*
 * Gives the create and install windows a folder picker, a Cancel button and a link to the shared
 * working folder. A derived constructor first calls folderFrame, which sets Picker and
 * ModFolderLabel, and only then startIn, which uses both. After that each folder change runs the
 * virtual UpdateModFolder, which writes the choice back into the shared state.
 */
#include "tools/ui/ModFolderDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/FolderPicker.h"
#include "tools/ui/ModWindowSupport.h"

namespace tools::ui {

// Session and state are kept as references, so both must outlive the dialog.
ModFolderDialog::ModFolderDialog(core::Session& session, ModWindowState& state, const char* objectName,
                                 const char* title, QWidget* parent)
    : QDialog(parent), session_(session), state_(state) {
    setObjectName(objectName);
    setWindowTitle(title);
}

QGroupBox* ModFolderDialog::folderFrame(const char* caption, const LookInCaptions& lookIn) {
    auto* frame = new QGroupBox(caption, this);
    auto* layout = new QVBoxLayout(frame);
    Picker = new platform::qt::FolderPicker(frame);
    Picker->setObjectName("Dir1");
    layout->addWidget(Picker, 1);
    AddLookInButtons(Picker, session_, lookIn);
    ModFolderLabel = new QLabel(frame);
    ModFolderLabel->setObjectName("ModFolderLabel");
    ModFolderLabel->setWordWrap(true);
    layout->addWidget(ModFolderLabel);
    return frame;
}

QPushButton* ModFolderDialog::cancelButton(QWidget* frame) {
    ExitCommand = new QPushButton("Cancel", frame);
    ExitCommand->setObjectName("ExitCommand");
    connect(ExitCommand, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Rejected);
    });
    return ExitCommand;
}

void ModFolderDialog::startIn(int width, int height) {
    connect(Picker, &platform::qt::FolderPicker::folderChanged, this, [this] { UpdateModFolder(); });
    // This is a copy, taken before UpdateModFolder overwrites the shared value. If the picker does
    // not accept it, the league folder is tried instead.
    const std::filesystem::path start =
        state_.ModFolder.empty() ? std::filesystem::path(session_.league.LeagueFolder) : state_.ModFolder;
    if (!Picker->setFolder(start)) Picker->setFolder(session_.league.LeagueFolder);
    // Called directly so that the label and shared state are filled even if setting the folder
    // emitted no signal.
    UpdateModFolder();
    resize(ModWindowSize(QSize(width, height)));
}

void ModFolderDialog::UpdateModFolder() {
    ModFolderLabel->setText(qs(Picker->folder().string()));
    state_.ModFolder = Picker->folder();
}

}  // namespace tools::ui
