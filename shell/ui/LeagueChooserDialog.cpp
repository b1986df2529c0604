/*
 * The dialog makes another league folder the active one, picked either from the folders under the
 * data root or from the recent leagues. PLAYERDIRLABEL holds the pending choice: moving in the
 * folder list writes it and Save reads it back. drive1Value_ and dir1Path_ remember what the two
 * lists were filled for, so they are refilled only when that changes. The widgets are built once,
 * and Open brings them up to date before each showing. Data root and opening screen changes take
 * effect at once, without waiting for Save.
 */
#include "shell/ui/LeagueChooserDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "core/league/DataFolders.h"
#include "core/league/LeagueSwitch.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "shell/ui/Unavailable.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kOpensAfterStartUp = 7;  // OpeningScreenChoice of this window

QString text(const std::string& s) { return platform::qt::fromProgramText(s); }
std::string utf8(const QString& s) { return platform::qt::toProgramText(s); }

// Shows the wait cursor while it lives.
struct WaitCursor {
    // Qt stacks override cursors, so each one set needs exactly one restore; leaving the scope
    // gives it even when the league switch throws.
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

std::vector<fs::path> leagueFoldersIn(const fs::path& seasons) {
    std::vector<fs::path> folders;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing: the list is then
    // empty or ends where reading failed. An entry whose type can't be read is passed over, as a
    // successful increment clears the error again.
    for (fs::directory_iterator it(seasons, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path());
    // Compared in lower case, so "alpha" comes before "Beta", which a plain byte order would
    // reverse.
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return platform::asciiLower(a.filename().string()) < platform::asciiLower(b.filename().string());
    });
    return folders;
}

}  // namespace

LeagueChooserDialog::LeagueChooserDialog(core::Session& session, MainMenuState& state, QWidget* parent,
                                         std::function<void()> openInstallForm)
    : QDialog(parent), session_(session), state_(state), openInstallForm_(std::move(openInstallForm)) {
    setObjectName("HKSETUPFORM");
    onOpened();
}

void LeagueChooserDialog::onOpened() {
    setWindowTitle("Active Season Folder Selection");
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());

    dataDriveLabel = new QLabel(" VOSSFIELD data folder: ", this);
    dataRootList = new QComboBox(this);
    dataRootList->setEditable(true);
    changeFolderLabel = new QLabel(" Change Current League Folder - Select folder and press save. ", this);
    folderList = new QListWidget(this);
    PLAYERDIRLABEL = new QLabel(this);
    currentFolderLabel = new QLabel(" Current Season Folder: ", this);
    PlayerDirLabel2 = new QLabel(this);
    recentFoldersLabel = new QLabel(" Recent League Folders - Double-click to select. ", this);
    RecentList = new QListWidget(this);
    OpeningCheck = new QCheckBox("Opening Screen", this);
    SAVECOMMAND = new QPushButton("&Save", this);
    cancelButton = new QPushButton("&Cancel", this);
    InstallSeasonCommand = new QPushButton("Install New Season", this);

    auto* drive = new QHBoxLayout;
    drive->addWidget(dataDriveLabel);
    drive->addWidget(dataRootList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OpeningCheck);
    buttons->addStretch();
    buttons->addWidget(InstallSeasonCommand);
    buttons->addWidget(SAVECOMMAND);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(drive);
    layout->addWidget(changeFolderLabel);
    layout->addWidget(folderList, 2);
    layout->addWidget(PLAYERDIRLABEL);
    layout->addWidget(currentFolderLabel);
    layout->addWidget(PlayerDirLabel2);
    layout->addWidget(recentFoldersLabel);
    layout->addWidget(RecentList, 1);
    layout->addLayout(buttons);
    resize(640, 560);

    // The drive list starts on the data root in use, so the first activation changes nothing.
    setDataRoot(session_.program.Folders.DataDrive);

    connect(dataRootList, &QComboBox::textActivated, this, [this] { onDataRootChanged(); });
    connect(folderList, &QListWidget::currentRowChanged, this, [this] { onFolderChanged(); });
    // This signal also fires when code ticks the box, as onActivated does; the handler then finds
    // the setting already in agreement and saves nothing.
    connect(OpeningCheck, &QCheckBox::toggled, this, [this] { onOpeningCheckClicked(); });
    connect(RecentList, &QListWidget::itemDoubleClicked, this, [this] { onRecentListDoubleClicked(); });
    connect(SAVECOMMAND, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    connect(InstallSeasonCommand, &QPushButton::clicked, this, [this] { onInstallSeasonClicked(); });
}

// The refresh must come before exec, which returns only once the dialog is hidden.
void LeagueChooserDialog::Open() {
    onActivated();
    exec();
}

void LeagueChooserDialog::onActivated() {
    core::Program& program = session_.program;
    state_.LeaderBoardsStale = true;
    program.NewsPainted = 0;
    if (program.Settings.SetupData.OpeningScreenChoice == kOpensAfterStartUp) OpeningCheck->setChecked(true);
    // This has to come before setDir1Path, which overwrites the label with the seasons folder when
    // the path is new. On the first opening Save therefore starts from the seasons folder; on a
    // later one with the same path it starts from the current league.
    PLAYERDIRLABEL->setText(text(program.Folders.LeagueFolder));
    setDir1Path(core::DefaultLeagueFolder(program.Folders.DataDrive));
    PlayerDirLabel2->setText(text(" " + program.Folders.LeagueFolder + " "));
    RecentList->clear();
    for (const std::string& folder : core::RecentLeagueChoices(program.Folders))
        RecentList->addItem(text(folder));
    // The data root was changed outside this dialog since the list was filled, so it goes through
    // the same steps as a root the user picks.
    if (program.Folders.DataDrive != drive1Value_) {
        setDataRoot(program.Folders.DataDrive);
        onDataRootChanged();
    }
}

// Row 0 is the root in use; the default root follows only if it is set and differs, so the same
// folder isn't offered twice.
void LeagueChooserDialog::setDataRoot(const fs::path& dataRoot) {
    const QSignalBlocker block(dataRootList);
    dataRootList->clear();
    dataRootList->addItem(text(dataRoot.string()));
    const fs::path& fallback = session_.program.Folders.DefaultDataRoot;
    if (!fallback.empty() && fallback != dataRoot) dataRootList->addItem(text(fallback.string()));
    dataRootList->setCurrentIndex(0);
    drive1Value_ = dataRoot;
}

void LeagueChooserDialog::onDataRootChanged() {
    core::Program& program = session_.program;
    core::DataFolders& folders = program.Folders;
    std::vector<std::string> notes;
    // Trailing separators are stripped, so "/data/hockey/" becomes "/data/hockey". The relative
    // path test stops the loop at a bare root such as "/", whose parent is itself and would keep
    // it turning forever.
    fs::path chosen = fs::path(utf8(dataRootList->currentText().trimmed())).lexically_normal();
    while (!chosen.has_filename() && chosen.has_relative_path()) chosen = chosen.parent_path();
    // Only a folder that is there is remembered: a root that cannot be entered (a disk that is
    // not mounted) leaves the data root as it was.
    if (chosen.is_absolute() && core::TestFolderExists(chosen)) {
        folders.DataDrive = chosen;
        try {
            core::SaveDataDrive(folders);
        } catch (const platform::FileError& e) {
            notes.push_back(e.what());
        }
    }
    // This runs for a refused folder too, and setDataRoot below then replaces what the user typed
    // with the root really in force. Notes from all the steps are gathered and shown last, when
    // the lists are already up to date.
    core::LoadDataDrive(folders, &notes);
    core::CreateDataFolders(folders, program.NewsPainted, &notes);
    setDataRoot(folders.DataDrive);
    setDir1Path(core::DefaultLeagueFolder(folders.DataDrive));
    showNotes(notes);
}

void LeagueChooserDialog::setDir1Path(const std::string& seasonsFolder) {
    // The same path keeps the rows and the user's selection and doesn't read the disk again.
    if (seasonsFolder == dir1Path_) return;
    dir1Path_ = seasonsFolder;
    {
        // Clearing and filling can move the current row, and each move would otherwise rewrite
        // PLAYERDIRLABEL halfway through.
        const QSignalBlocker block(folderList);
        folderList->clear();
        // Giving the list as parent both adds the item and hands over its ownership. The full path
        // sits in UserRole because the league rows below show only an indented folder name.
        auto* seasons = new QListWidgetItem(text(seasonsFolder), folderList);
        seasons->setData(Qt::UserRole, text(seasonsFolder));
        for (const fs::path& folder : leagueFoldersIn(seasonsFolder)) {
            std::string league = folder.string();
            core::NormalizeLeagueFolder(league);
            auto* item = new QListWidgetItem(text("    " + folder.filename().string()), folderList);
            item->setData(Qt::UserRole, text(league));
        }
    }
    // A new path selects the seasons folder itself, as a folder list does.
    folderList->setCurrentRow(0);
    // Called directly because the row signal stays silent if row 0 was already current; a second
    // run only sets the same text.
    onFolderChanged();
}

void LeagueChooserDialog::onFolderChanged() {
    const QListWidgetItem* item = folderList->currentItem();
    if (item) PLAYERDIRLABEL->setText(item->data(Qt::UserRole).toString());
}

void LeagueChooserDialog::onOpeningCheckClicked() {
    std::uint8_t& choice = session_.program.Settings.SetupData.OpeningScreenChoice;
    // Only the value 7 belongs to this box. With 3 stored, an unticked box leaves 3 alone; ticking
    // makes it 7, and unticking then gives 0, not 3 again.
    std::uint8_t next = choice;
    if (OpeningCheck->isChecked() && choice != kOpensAfterStartUp) next = kOpensAfterStartUp;
    if (!OpeningCheck->isChecked() && choice == kOpensAfterStartUp) next = 0;
    if (next == choice) return;
    choice = next;
    try {
        SaveSessionSetup(session_);
    } catch (const platform::FileError& e) {
        showNotes({e.what()});
    }
}

void LeagueChooserDialog::onRecentListDoubleClicked() {
    const QListWidgetItem* item = RecentList->currentItem();
    if (!item) return;
    state_.NewsHold = 0;
    core::LeagueSwitchResult result;
    {
        WaitCursor wait;
        result = core::SwitchActiveLeague(session_, utf8(item->text()));
    }
    if (!result.NotAvailable.empty())
        platform::qt::dialogs().message(this, text(result.NotAvailable), text(result.NotAvailable),
                                        platform::qt::Icon::Critical);
    showNotes(result.messages);
    // A folder that was not found leaves the dialog open for another pick.
    if (result.FolderFound) EXITSETUP();
}

void LeagueChooserDialog::onSaveClicked() {
    session_.program.NewsPainted = 0;
    state_.NewsHold = 0;
    const std::string selected = utf8(PLAYERDIRLABEL->text());
    // The seasons folder is the list's first row and not a league, so it is refused and the dialog
    // stays open.
    if (core::IsSeasonsFolderItself(selected)) {
        platform::qt::dialogs().message(this, "Please select a season or hit cancel.", {},
                                        platform::qt::Icon::Critical);
        return;
    }
    core::LeagueSwitchResult result;
    {
        WaitCursor wait;
        result = core::MakeActiveLeague(session_, selected);
    }
    showNotes(result.messages);
    if (result.FolderFound) EXITSETUP();
}

// The active league stays as it is, but a data root or opening screen choice already made is not
// undone.
void LeagueChooserDialog::onCancelClicked() {
    session_.program.NewsPainted = 0;
    state_.NewsHold = 0;
    EXITSETUP();
}

void LeagueChooserDialog::onInstallSeasonClicked() {
    // The callback is optional; with or without it the chooser closes afterwards.
    if (openInstallForm_)
        openInstallForm_();
    else
        Unavailable("Install New Season", this);
    EXITSETUP();
}

// Hiding ends the exec loop in Open and keeps the widgets and remembered paths for the next
// opening.
void LeagueChooserDialog::EXITSETUP() { hide(); }

void LeagueChooserDialog::closeEvent(QCloseEvent* event) {
    session_.program.NewsPainted = 0;
    EXITSETUP();
    event->accept();
}

void LeagueChooserDialog::showNotes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) platform::qt::dialogs().message(this, text(note));
}

}  // namespace shell
