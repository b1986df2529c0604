#include "team/ui/GamePlanExportFolderDialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace team::ui {

GamePlanExportFolderDialog::GamePlanExportFolderDialog(platform::qt::LookInPlaces places, QWidget* parent)
    : QDialog(parent), places_(std::move(places)) {
    setObjectName("HkExportCoachLocation");
    setWindowTitle("Export Coach Location");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Export To:", this);
    auto* inner = new QVBoxLayout(frame);
    Picker = new platform::qt::FolderPicker(frame);
    inner->addWidget(Picker);
    layout->addWidget(frame);
    Picker->addButton("Export Vossfield-Data/Hockey Folder", [this] { onDataTreeClicked(); });
    Picker->addButton("Export To Highlighted Folder", [this] { HighlightFolderCommand_Click(); });
    Picker->addButton("Export To Game Folder", [this] { LookInGameCommand_Click(); });
    Picker->addButton("Export To League Folder", [this] { LookInLeagueFolderFolderCommand_Click(); });
    Picker->addButton("Export To Downloads Folder", [this] { LookInDownloadsFolderCommand_Click(); });
    auto* cancel = new QPushButton("Cancel", this);
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
    resize(420, 520);
}

void GamePlanExportFolderDialog::Form_Activate() {
    CoachExportFolder = kCancelExport;
    Picker->setFolder(places_.LeagueFolder);
}

void GamePlanExportFolderDialog::choose(const std::filesystem::path& folder) {
    CoachExportFolder = folder.string();
    hide();
    done(QDialog::Accepted);
}

void GamePlanExportFolderDialog::onDataTreeClicked() { choose(places_.DataTree); }
void GamePlanExportFolderDialog::HighlightFolderCommand_Click() { choose(Picker->highlighted()); }
void GamePlanExportFolderDialog::LookInGameCommand_Click() { choose(places_.ProgramFolder); }
void GamePlanExportFolderDialog::LookInLeagueFolderFolderCommand_Click() { choose(places_.LeagueFolder); }
void GamePlanExportFolderDialog::LookInDownloadsFolderCommand_Click() {
    // Without a Downloads folder the list stays at the fallback, and that is the folder given.
    Picker->lookInDownloads(places_.SeasonsFolder);
    choose(Picker->folder());
}

void GamePlanExportFolderDialog::CancelCommand_Click() {
    CoachExportFolder = kCancelExport;
    hide();
    done(QDialog::Rejected);
}

void GamePlanExportFolderDialog::reject() { CancelCommand_Click(); }

std::string ChooseCoachExportFolder(const platform::qt::LookInPlaces& places, QWidget* parent) {
    GamePlanExportFolderDialog window(places, parent);
    window.Form_Activate();
    window.exec();
    return window.CoachExportFolder;
}

}  // namespace team::ui
