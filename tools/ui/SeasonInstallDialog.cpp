#include "tools/ui/SeasonInstallDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <utility>

#include "core/league/LeagueRules.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "tools/folders/LeagueFolderFiles.h"
#include "tools/folders/SeasonInstall.h"
#include "tools/ui/FolderToolText.h"

namespace fs = std::filesystem;
using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace tools::ui {

namespace {
// Where a season goes: the seasons folder itself, with its separator, before the folder's name.
// (A drive-relative picture of the folder would name a place that does not exist here.)
QString seasonsLabel(const core::DataFolders& folders) {
    return QFile::decodeName((SeasonsFolder(folders) / "").c_str());
}
}  // namespace

SeasonInstallDialog::SeasonInstallDialog(core::Session& session, std::function<void()> onActivate,
                                         QWidget* parent)
    : QDialog(parent), session_(session), onActivate_(std::move(onActivate)) {
    setObjectName("HKINSTALLFORM");
    setWindowTitle("Pelvane Hockey Season Installation");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Install From:", this), 0, 0);
    folderPicker = new platform::qt::FolderPicker(this);
    grid->addWidget(folderPicker, 1, 0, 4, 1);
    LookInGameCommand = folderPicker->addButton("Look In Game Folder", [this] {
        if (folderPicker->setFolder(session_.program.Folders.ProgramFolder)) onFolderChanged();
    });
    LookInDownloadsFolderCommand = folderPicker->addButton("Look In Downloads Folder", [this] {
        folderPicker->lookInDownloads(SeasonsFolder(session_.program.Folders));
        onFolderChanged();
    });
    LookInSeasonFolderCommand = folderPicker->addButton("Look In Seasons Folder", [this] {
        if (folderPicker->setFolder(SeasonsFolder(session_.program.Folders))) onFolderChanged();
    });
    connect(folderPicker, &platform::qt::FolderPicker::folderChanged, this, [this] { onFolderChanged(); });

    grid->addWidget(new QLabel("Highlight Season To Install:", this), 0, 1);
    ZipFileList = new QListWidget(this);
    grid->addWidget(ZipFileList, 1, 1);
    ZipDisplayAllZipFilesCheck = new QCheckBox("Display All Zip Files", this);
    grid->addWidget(ZipDisplayAllZipFilesCheck, 2, 1);
    RemoveDateSuffixWhenInstallingCheck = new QCheckBox("Remove Date Suffix (if any) When Installing", this);
    grid->addWidget(RemoveDateSuffixWhenInstallingCheck, 3, 1);
    auto* target = new QGridLayout;
    target->addWidget(new QLabel("Install To:", this), 0, 0);
    NewFolderText = new QLineEdit(this);
    target->addWidget(NewFolderText, 0, 1);
    GameDirLabel = new QLabel(seasonsLabel(session_.program.Folders), this);
    target->addWidget(GameDirLabel, 1, 0, 1, 2);
    grid->addLayout(target, 4, 1);
    beginInstallationButton = new QPushButton("Begin Installation", this);
    cancelButton = new QPushButton("Cancel", this);
    grid->addWidget(beginInstallationButton, 5, 0);
    grid->addWidget(cancelButton, 5, 1, Qt::AlignRight);

    connect(ZipFileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onZipFileListClicked(ZipFileList->row(item)); });
    // The list follows the check box only when it is clicked with the mouse.
    connect(ZipDisplayAllZipFilesCheck, &QCheckBox::clicked, this, [this] { BuildZipFileList(); });
    connect(NewFolderText, &QLineEdit::textChanged, this, [this] { onNewFolderTextChanged(); });
    connect(beginInstallationButton, &QPushButton::clicked, this, [this] { onBeginInstallationClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 460);
    onActivated();
}

void SeasonInstallDialog::onActivated() {
    RemoveDateSuffixWhenInstallingCheck->setChecked(session_.program.Settings.SetupData.ZipSetting == 1);
    GameDirLabel->setText(seasonsLabel(session_.program.Folders));
    if (onActivate_) onActivate_();
    folderPicker->setFolder(session_.program.Folders.ProgramFolder);
    onFolderChanged();
}

void SeasonInstallDialog::onFolderChanged() {
    NewFolderText->clear();
    BuildZipFileList();
}

void SeasonInstallDialog::BuildZipFileList() {
    ZipFileList->clear();
    for (const std::string& name :
         SeasonPackageNames(folderPicker->folder(), ZipDisplayAllZipFilesCheck->isChecked()))
        ZipFileList->addItem(qs(name));
}

bool SeasonInstallDialog::removeDateSuffix() const {
    return RemoveDateSuffixWhenInstallingCheck->isChecked();
}

void SeasonInstallDialog::onNewFolderTextChanged() {
    const std::string text = ss(NewFolderText->text());
    const std::string cleaned = CleanFolderName(text, removeDateSuffix());
    if (cleaned == text) return;
    const QSignalBlocker block(NewFolderText);
    NewFolderText->setText(qs(cleaned));
}

void SeasonInstallDialog::onZipFileListClicked(int row) {
    if (row < 0 || row >= ZipFileList->count()) return;
    ZipFileList->setCurrentRow(row);
    NewFolderText->setText(qs(FolderNameForPackage(ss(ZipFileList->item(row)->text()), removeDateSuffix())));
    GameDirLabel->setText(seasonsLabel(session_.program.Folders) + NewFolderText->text());
}

bool SeasonInstallDialog::onBeginInstallationClicked() {
    const char* kNothingChosen = "You must select a season to install!";
    if (platform::TrimSpaces(ss(NewFolderText->text())).empty() || ZipFileList->currentRow() < 0) {
        dialogs().message(this, kNothingChosen, kNothingChosen);
        return false;
    }
    const std::string name = FinalFolderName(ss(NewFolderText->text()), removeDateSuffix());
    {
        const QSignalBlocker block(NewFolderText);
        NewFolderText->setText(qs(name));
    }
    const fs::path seasons = SeasonsFolder(session_.program.Folders);
    const auto target = SeasonFolderFor(seasons, name);
    if (!target) {
        dialogs().message(this,
                          qs("\"" + name + "\" cannot be a league folder's name: use one plain folder name."),
                          "Season Installation", Icon::Critical);
        return false;
    }
    const fs::path archive = folderPicker->folder() / ss(ZipFileList->currentItem()->text());

    if (FolderHoldsFiles(*target) &&
        dialogs().question(this, "Directory already exists, overwrite?",
                           "Directory already exists, overwrite?", Icon::Critical) != Answer::Yes)
        return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A package of thousands of files takes a while: the window says how far it is and keeps
    // answering meanwhile.
    if (!installProgress) {
        installProgress = new QProgressDialog(this);
        installProgress->setObjectName("installProgress");
        installProgress->setWindowTitle("Season Installation");
        installProgress->setCancelButton(nullptr);
        installProgress->setWindowModality(Qt::WindowModal);
        installProgress->setMinimumDuration(500);
        installProgress->setAutoClose(false);
        installProgress->setAutoReset(false);
    }
    installProgress->setLabelText(qs("Unpacking " + archive.filename().string() + "..."));
    installProgress->setRange(0, 0);
    installProgress->setValue(0);
    const SeasonInstallOutcome installed =
        InstallSeasonPackage(archive, *target, [this](std::size_t done, std::size_t total) {
            installProgress->setMaximum(static_cast<int>(std::min<std::size_t>(total, INT_MAX)));
            installProgress->setValue(static_cast<int>(std::min<std::size_t>(done, INT_MAX)));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // A reset stops the dialog's own timer, which would show it again over the next message.
    installProgress->reset();
    installProgress->hide();
    QApplication::restoreOverrideCursor();
    if (!installed.ok) {
        std::string text =
            "The season " + archive.filename().string() + " was not installed. " + installed.error;
        if (!installed.written.empty())
            text += " " + std::to_string(installed.written.size()) + " of its files were written into " +
                    LeagueFolderText(*target) + ".";
        dialogs().message(this, qs(text + " The active league is unchanged."), "Season Installation",
                          Icon::Critical);
        return false;
    }
    if (!SwitchToLeagueFolder(session_, LeagueFolderText(*target), this)) return false;

    // The installed league asks the league-file-change question again before its first roster change.
    core::RulesRecord& rules = session_.league.Rules.LeagueRules;
    rules.EditionStamp = 0;
    try {
        core::SaveLeagueRules(*target, rules);
    } catch (const std::exception& e) {
        dialogs().message(this, qs(e.what()), "Season Installation", Icon::Warning);
    }
    std::string done = "Installation Complete!";
    if (!installed.skipped.empty())
        done += "\n\nLeft out of the package, as no league files: " +
                platform::LeftOutFilesText(installed.skipped) + ".";
    dialogs().message(this, qs(done), "Season Installed");
    accept();
    return true;
}

}  // namespace tools::ui
