/*
 * Deletes a league folder picked below the seasons folder. onDeleteClicked first has the choice
 * checked, then asks twice, and removes the folder after the second Yes. Once the folder is gone,
 * the recent leagues are updated and the picker returns to the seasons folder.
 */
#include "tools/ui/DeleteLeagueDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "core/league/DataFolders.h"
#include "core/league/LeagueSwitch.h"
#include "platform/FolderLock.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "tools/folders/LeagueFolderDelete.h"
#include "tools/folders/LeagueFolderFiles.h"
#include "tools/ui/FolderToolText.h"

namespace fs = std::filesystem;
using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace tools::ui {

DeleteLeagueDialog::DeleteLeagueDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HkDeleteLeagueFolders");
    setWindowTitle("Delete League Folder");
    auto* layout = new QVBoxLayout(this);
    folderPicker = new platform::qt::FolderPicker(this);
    layout->addWidget(folderPicker);
    auto* row = new QHBoxLayout;
    DeleteCommand = new QPushButton("Delete Highlighted Folder", this);
    ExitCommand = new QPushButton("Exit", this);
    row->addWidget(DeleteCommand);
    row->addWidget(ExitCommand);
    layout->addLayout(row);
    connect(DeleteCommand, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 420);
    onActivated();
}

void DeleteLeagueDialog::onActivated() { folderPicker->setFolder(SeasonsFolder(session_.program.Folders)); }

bool DeleteLeagueDialog::onDeleteClicked() {
    const fs::path folder = folderPicker->folder();
    const fs::path seasons = SeasonsFolder(session_.program.Folders);
    // Checked before any question is asked, so the user is not made to confirm a deletion that
    // would be refused. None alone leads on to the questions.
    switch (CheckLeagueFolderDelete(folder, seasons, session_.program.Folders.LeagueFolder)) {
        case DeleteRefusal::NotASeasonFolder:
            dialogs().message(this, "Double-Click A Valid Season Folder!", "Invalid Selection!");
            return false;
        case DeleteRefusal::ActiveLeague:
            dialogs().message(this, "You Can't Delete The Active League Folder!", "Invalid Selection!");
            return false;
        case DeleteRefusal::InUse:
            dialogs().message(this, qs(platform::FolderInUseText("league folder", folder)),
                              "Invalid Selection!");
            return false;
        case DeleteRefusal::None:
            break;
    }
    const std::string ask = "Delete?\r" + folder.string();
    if (dialogs().question(this, qs(ask), "Delete Season Folder?", Icon::Critical) != Answer::Yes)
        return false;
    // Repeats the first question with a line in front, so the folder's path is shown both times.
    if (dialogs().question(this, qs("Please Confirm!\r" + ask), "Delete Season Folder?", Icon::Critical) !=
        Answer::Yes)
        return false;

    const FolderDeleteOutcome outcome = DeleteLeagueFolder(folder);
    // Some files may already be gone at this point, so the message is built from the outcome. The
    // recent leagues are left as they are, because the folder still exists.
    if (!outcome.folderRemoved) {
        dialogs().message(this, qs(LeftBehindText(folder, outcome)), "Delete Season Folder?", Icon::Warning);
        return false;
    }
    // A league that is gone is no longer offered among the recent ones.
    core::DataFolders& folders = session_.program.Folders;
    // The list is written out only if the folder was on it.
    if (core::ForgetRecentLeague(folders, folder.string())) {
        try {
            core::SaveRecentLeagues(folders, session_.league.Rules.LeagueRules.PrivateLeaguePhotoFolder);
        } catch (const std::exception& e) {
            // A failed save is a warning and no more: the folder is already deleted, so the method
            // still returns true.
            dialogs().message(this, qs(e.what()), "Delete Season Folder?", Icon::Warning);
        }
    }
    // The folder the picker was showing no longer exists, so it is sent back to the seasons
    // folder.
    folderPicker->setFolder(seasons);
    return true;
}

}  // namespace tools::ui
