/*
 * Asks for the folder of a game-plan export and hands it back as text. The folder buttons go
 * through choose(), which stores the folder and closes the window, while Cancel stores the cancel
 * text instead. ChooseCoachExportFolder sets the window up, runs it and returns that string, so
 * its callers never see the dialog result.
 */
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
    Picker->setObjectName("Dir1");
    inner->addWidget(Picker);
    layout->addWidget(frame);
    Picker->addButton("Export Vossfield-Data/Hockey Folder", [this] { onDataTreeClicked(); })
        ->setObjectName("Command1");
    Picker->addButton("Export To Highlighted Folder", [this] { onHighlightFolderClicked(); })
        ->setObjectName("HighlightFolderCommand");
    Picker->addButton("Export To Game Folder", [this] { onLookInGameClicked(); })
        ->setObjectName("LookInGameCommand");
    Picker->addButton("Export To League Folder", [this] { onLookInLeagueFolderFolderClicked(); })
        ->setObjectName("LookInLeagueFolderFolderCommand");
    Picker->addButton("Export To Downloads Folder", [this] { onLookInDownloadsFolderClicked(); })
        ->setObjectName("LookInDownloadsFolderCommand");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelCommand");
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    resize(420, 520);
}

void GamePlanExportFolderDialog::onActivated() {
    // The cancel text is put back on each activation, so an earlier choice cannot be returned if
    // the window ends without a new one.
    CoachExportFolder = kCancelExport;
    Picker->setFolder(places_.LeagueFolder);
}

void GamePlanExportFolderDialog::choose(const std::filesystem::path& folder) {
    CoachExportFolder = folder.string();
    hide();
    done(QDialog::Accepted);
}

void GamePlanExportFolderDialog::onDataTreeClicked() { choose(places_.DataTree); }
void GamePlanExportFolderDialog::onHighlightFolderClicked() { choose(Picker->highlighted()); }
void GamePlanExportFolderDialog::onLookInGameClicked() { choose(places_.ProgramFolder); }
void GamePlanExportFolderDialog::onLookInLeagueFolderFolderClicked() { choose(places_.LeagueFolder); }
void GamePlanExportFolderDialog::onLookInDownloadsFolderClicked() {
    // Without a Downloads folder the list stays at the fallback, and that is the folder given.
    Picker->lookInDownloads(places_.SeasonsFolder);
    // Read after the move, since lookInDownloads decides where the picker stands; the fallback
    // passed to it is the Seasons folder.
    choose(Picker->folder());
}

void GamePlanExportFolderDialog::onCancelClicked() {
    CoachExportFolder = kCancelExport;
    hide();
    done(QDialog::Rejected);
}

// QDialog sends Esc and the close box here. onCancelClicked ends with done() and not with
// reject(), which would call back into this override without end.
void GamePlanExportFolderDialog::reject() { onCancelClicked(); }

std::string ChooseCoachExportFolder(const platform::qt::LookInPlaces& places, QWidget* parent) {
    GamePlanExportFolderDialog window(places, parent);
    // exec does not call this by itself; without it the picker would not start at the league
    // folder.
    window.onActivated();
    window.exec();
    return window.CoachExportFolder;
}

}  // namespace team::ui
