/*
 * Lists the coach files of a chosen folder and applies the one that is double-clicked. The
 * picker's change signal refills the list, and names_ keeps the file names in the same order as
 * the rows, so a row number leads back to a file. ImportCoachFile does the import, and its status
 * decides the message, the refresh and whether the window closes.
 */
#include "team/ui/GamePlanImportDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "platform/Paths.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/exchange/CoachFiles.h"

namespace team::ui {

namespace {
constexpr const char* kApplicationTitle = "Pelvane Hockey";
}

GamePlanImportDialog::GamePlanImportDialog(core::TeamLoad& load, int importCoachTeam,
                                           platform::qt::LookInPlaces places, QWidget* parent)
    : QDialog(parent), load_(load), importCoachTeam_(importCoachTeam), places_(std::move(places)) {
    setObjectName("HKIMPORTCOACHES");
    setWindowTitle("Import Coaches");
    auto* layout = new QHBoxLayout(this);
    auto* files = new QGroupBox("Available Coach Files", this);
    auto* filesLayout = new QVBoxLayout(files);
    coachFileList = new QListWidget(files);
    filesLayout->addWidget(coachFileList, 1);
    filesLayout->addWidget(new QLabel("Double-click the file to assign it to it's proper team.", files));
    auto* from = new QGroupBox("Import From:", this);
    auto* fromLayout = new QVBoxLayout(from);
    Picker = new platform::qt::FolderPicker(from);
    fromLayout->addWidget(Picker);
    Picker->addButton("Look In Vossfield-Data/Hockey Folder", [this] { onDataTreeClicked(); });
    Picker->addButton("Look In Game Folder", [this] { onLookInGameClicked(); });
    Picker->addButton("Look In League Folder", [this] { onLookInLeagueFolderFolderClicked(); });
    Picker->addButton("Look In Downloads Folder", [this] { onLookInDownloadsFolderClicked(); });
    auto* exit = new QPushButton("Exit", from);
    fromLayout->addWidget(exit);
    layout->addWidget(files, 1);
    layout->addWidget(from, 1);
    // Leaves Imported as it is, so files applied before Exit still count for the caller.
    connect(exit, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Rejected);
    });
    connect(Picker, &platform::qt::FolderPicker::folderChanged, this, [this] { listFiles(); });
    connect(coachFileList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onCoachFileDoubleClicked(coachFileList->row(item)); });
    resize(720, 480);
}

void GamePlanImportDialog::onActivated() {
    // A one-shot flag set after an applied import: the next activation keeps the current folder
    // and list instead of going back to the league folder, and the one after that behaves
    // normally.
    if (SkipActiveateImportCoaches) {
        SkipActiveateImportCoaches = false;
        return;
    }
    // A true result leaves the filling to the folderChanged connection; on false the list is
    // filled here.
    if (!Picker->setFolder(places_.LeagueFolder)) listFiles();
}

void GamePlanImportDialog::listFiles() {
    coachFileList->clear();
    names_.clear();
    for (const std::string& name : platform::folderEntryNames(Picker->folder())) {
        std::error_code ec;
        // The lower-case copy serves the test alone, so EAST.COA is accepted and listed in its own
        // spelling. The length test drops a file named just .coa, and the error code makes a
        // failed lookup count as no file instead of throwing.
        const std::string lower = platform::asciiLower(name);
        if (lower.size() > 4 && lower.ends_with(".coa") &&
            std::filesystem::is_regular_file(Picker->folder() / name, ec))
            names_.push_back(name);
    }
    // Sorting comes before the rows are added, which keeps both in step. The order is by character
    // code, so Zeta.coa comes before alpha.coa.
    std::sort(names_.begin(), names_.end());
    for (const std::string& name : names_) coachFileList->addItem(platform::qt::fromProgramText(name));
}

std::vector<std::string> GamePlanImportDialog::fileNames() const { return names_; }

void GamePlanImportDialog::onCoachFileDoubleClicked(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= names_.size()) return;
    const auto file = Picker->folder() / names_[static_cast<std::size_t>(row)];
    const CoachImportResult r = ImportCoachFile(load_, file, importCoachTeam_);
    auto& d = platform::qt::dialogs();
    switch (r.status) {
        case CoachImportStatus::Applied:
            Imported = true;
            SkipActiveateImportCoaches = true;
            d.message(this, platform::qt::fromProgramText(r.message));
            listFiles();
            // With a team number, such as 7, one applied file finishes the job and the window
            // closes; with 0 it stays open for further files.
            if (importCoachTeam_ > 0) {
                hide();
                done(QDialog::Accepted);
            }
            return;
        // The window stays open after a refusal, so another file can be picked.
        case CoachImportStatus::WrongTeam:
            d.message(this, platform::qt::fromProgramText(r.message), kApplicationTitle);
            return;
        case CoachImportStatus::NotACoachFile:
        case CoachImportStatus::WriteFailed:
            d.message(this, platform::qt::fromProgramText(r.message), kApplicationTitle,
                      platform::qt::Icon::Critical);
            return;
    }
}

void GamePlanImportDialog::onDataTreeClicked() { Picker->setFolder(places_.DataTree); }
void GamePlanImportDialog::onLookInDownloadsFolderClicked() { Picker->lookInDownloads(places_.DataTree); }
void GamePlanImportDialog::onLookInGameClicked() { Picker->setFolder(places_.ProgramFolder); }
void GamePlanImportDialog::onLookInLeagueFolderFolderClicked() { Picker->setFolder(places_.LeagueFolder); }

}  // namespace team::ui
