/*
 * Asks for the folder that coach files are exported to and returns it as a string.
 * ChooseCoachExportFolder resets the answer, runs the window modally and reads CoachExportFolder
 * afterwards. The destination buttons end in choose, which stores the folder and closes; every
 * other way out stores kCancelExport, which callers must test for.
 */
#include "team/ui/HkExportCoachLocation.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace team::ui {

HkExportCoachLocation::HkExportCoachLocation(platform::qt::LookInPlaces places, QWidget* parent)
    : QDialog(parent), places_(std::move(places)) {
    setObjectName("HkExportCoachLocation");
    setWindowTitle("Export Coach Location");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Export To:", this);
    auto* inner = new QVBoxLayout(frame);
    Picker = new platform::qt::FolderPicker(frame);
    inner->addWidget(Picker);
    layout->addWidget(frame);
    Picker->addButton("Export Vossfield-Data/Hockey Folder", [this] { Command1_Click(); });
    Picker->addButton("Export To Highlighted Folder", [this] { HighlightFolderCommand_Click(); });
    Picker->addButton("Export To Game Folder", [this] { LookInGameCommand_Click(); });
    Picker->addButton("Export To League Folder", [this] { LookInLeagueFolderFolderCommand_Click(); });
    Picker->addButton("Export To Downloads Folder", [this] { LookInDownloadsFolderCommand_Click(); });
    auto* cancel = new QPushButton("Cancel", this);
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
    resize(420, 520);
}

void HkExportCoachLocation::Form_Activate() {
    // The answer starts as a cancel, so a folder is returned only after choose has run.
    CoachExportFolder = kCancelExport;
    Picker->setFolder(places_.LeagueFolder);
}

void HkExportCoachLocation::choose(const std::filesystem::path& folder) {
    // Stored before done(), which ends exec() and lets the caller read it.
    CoachExportFolder = folder.string();
    hide();
    done(QDialog::Accepted);
}

void HkExportCoachLocation::Command1_Click() { choose(places_.DataTree); }
void HkExportCoachLocation::HighlightFolderCommand_Click() { choose(Picker->highlighted()); }
void HkExportCoachLocation::LookInGameCommand_Click() { choose(places_.ProgramFolder); }
void HkExportCoachLocation::LookInLeagueFolderFolderCommand_Click() { choose(places_.LeagueFolder); }
void HkExportCoachLocation::LookInDownloadsFolderCommand_Click() {
    // Without a Downloads folder the list stays at the fallback, and that is the folder given.
    Picker->lookInDownloads(places_.SeasonsFolder);
    choose(Picker->folder());
}

void HkExportCoachLocation::CancelCommand_Click() {
    CoachExportFolder = kCancelExport;
    hide();
    done(QDialog::Rejected);
}

// Escape and the window's close button arrive here through QDialog, so they give the same answer
// as Cancel.
void HkExportCoachLocation::reject() { CancelCommand_Click(); }

std::string ChooseCoachExportFolder(const platform::qt::LookInPlaces& places, QWidget* parent) {
    HkExportCoachLocation window(places, parent);
    window.Form_Activate();
    window.exec();
    // The string is copied out before the window is destroyed.
    return window.CoachExportFolder;
}

}  // namespace team::ui
