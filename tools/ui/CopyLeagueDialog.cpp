/*
 * Copies the active league's files to a folder directly inside the seasons folder and then
 * switches to the copy. onActivated proposes a target, and onCopyClicked tests what the user left
 * in the box, step by step, before anything is written. The switch comes last, so an earlier
 * refusal or a stopped copy leaves the active league as it was.
 */
#include "tools/ui/CopyLeagueDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "tools/folders/LeagueCopy.h"
#include "tools/folders/LeagueFolderFiles.h"
#include "tools/ui/FolderToolText.h"

namespace fs = std::filesystem;
using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace tools::ui {

// Calls onActivated itself, so the folders are filled in before the first showing.
CopyLeagueDialog::CopyLeagueDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HKCOPYDATABASE");
    setWindowTitle("Copy Data Base");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Copy current data base.", this), 0, 0, 1, 2);
    grid->addWidget(new QLabel("Current Folder:", this), 1, 0);
    leagueFolderLabel = new QLabel(this);
    leagueFolderLabel->setAutoFillBackground(true);
    leagueFolderLabel->setStyleSheet("color: white; background-color: rgb(0, 0, 128); padding: 2px;");
    grid->addWidget(leagueFolderLabel, 1, 1);
    grid->addWidget(new QLabel("Copy To:", this), 2, 0);
    targetFolderText = new QLineEdit(this);
    targetFolderText->setMinimumWidth(420);
    grid->addWidget(targetFolderText, 2, 1);
    copyButton = new QPushButton("Copy &Data Base", this);
    cancelButton = new QPushButton("&Cancel", this);
    grid->addWidget(copyButton, 3, 0);
    grid->addWidget(cancelButton, 3, 1, Qt::AlignRight);
    connect(copyButton, &QPushButton::clicked, this, [this] { onCopyClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    onActivated();
}

void CopyLeagueDialog::onActivated() {
    const std::string league = session_.program.Folders.LeagueFolder;
    leagueFolderLabel->setText(qs(platform::TrimTrailingSpaces(league)));
    // The copy goes into the seasons folder under the league's name with "Backup" added; for a
    // league in the seasons folder that is the folder beside it.
    const fs::path seasons = SeasonsFolder(session_.program.Folders);
    // The folder text ends in a slash, so parent_path() takes off just that slash and filename()
    // gives the league's name. A league "Alpha" leads to the proposal "AlphaBackup/" in the
    // seasons folder.
    const std::string name = fs::path(LeagueFolderText(league)).parent_path().filename().string();
    targetFolderText->setText(qs(ProposedCopyTarget(LeagueFolderText(seasons / name))));
}

bool CopyLeagueDialog::onCopyClicked() {
    std::string target = platform::TrimTrailingSpaces(ss(targetFolderText->text()));
    const fs::path seasons = SeasonsFolder(session_.program.Folders);

    // Typed as a folder ("…/"), or naming a file: a folder that is there is not copied into.
    std::error_code ec;
    // With the error code given, is_regular_file does not throw; a path that cannot be examined
    // counts as no file.
    const bool namesFile = !target.empty() && target.back() != '/' && fs::is_regular_file(target, ec);
    // The closing slash decides the case. "AlphaBackup/" is refused here if it holds files,
    // whereas "AlphaBackup" passes and is met by the overwrite question further down.
    if (namesFile || (!target.empty() && target.back() == '/' && FolderHoldsFiles(target))) {
        dialogs().beep();
        dialogs().message(this, qs(target + " already exists!"), "Folder already exists!", Icon::Critical);
        return false;
    }
    // From here on the target ends in a slash, and the box shows it that way. An empty box becomes
    // "/" and goes through the same checks.
    if (target.empty() || target.back() != '/') target += '/';
    targetFolderText->setText(qs(target));

    // Without the slash, filename() below gives the last folder's name; with it the name would be
    // empty.
    const fs::path targetFolder = fs::path(target).parent_path();
    const std::string source = LeagueFolderText(session_.program.Folders.LeagueFolder);
    // The name must be accepted as a season folder and its parent must be the seasons folder
    // itself, so a folder elsewhere or one level deeper is refused.
    if (!SeasonFolderFor(seasons, targetFolder.filename().string()) ||
        !SameFolder(targetFolder.parent_path(), seasons)) {
        dialogs().message(
            this, qs(target + " is not a folder of its own inside " + LeagueFolderText(seasons) + "!"),
            "Copy Data Base", Icon::Critical);
        return false;
    }
    // Source and target must differ, or the league's files would be copied onto themselves.
    if (SameFolder(targetFolder, source)) {
        dialogs().message(this, qs(target + " is the active league's own folder!"), "Copy Data Base",
                          Icon::Critical);
        return false;
    }

    const std::vector<std::string> files = LeagueFileNames(source);
    if (files.empty()) {
        dialogs().message(this, "There are no files to install!", "There are no files to install!");
        dialogs().beep();
    }
    // The last question before files are written; any answer but Yes leaves the target untouched.
    if (FolderHoldsFiles(targetFolder) &&
        dialogs().question(this, "Directory already exists, overwrite?",
                           "Directory already exists, overwrite?", Icon::Critical) != Answer::Yes)
        return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileCopyOutcome copied = CopyLeagueFiles(source, targetFolder);
    QApplication::restoreOverrideCursor();
    if (!copied.ok) {
        dialogs().message(this,
                          qs(StoppedCopyText(copied, files.size()) + " The active league is unchanged."),
                          "Copy Data Base", Icon::Critical);
        return false;
    }
    // The copy stays on disk if the switch fails, and the dialog stays open.
    if (!SwitchToLeagueFolder(session_, target, this)) return false;
    accept();
    return true;
}

}  // namespace tools::ui
