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
#include "shell/ui/Unavailable.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kOpensAfterStartUp = 7;  // OpeningScreenChoice of this window

QString text(const std::string& s) { return QString::fromUtf8(s.c_str()); }
std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Shows the wait cursor while it lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

std::vector<fs::path> leagueFoldersIn(const fs::path& seasons) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::directory_iterator it(seasons, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path());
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
    Form_Load();
}

void LeagueChooserDialog::Form_Load() {
    setWindowTitle("Active Season Folder Selection");
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());

    Label2 = new QLabel(" VOSSFIELD data drive: ", this);
    Drive1 = new QComboBox(this);
    Drive1->setEditable(true);
    Label4 = new QLabel(" Change Current League Folder - Select folder and press save. ", this);
    Dir1 = new QListWidget(this);
    PLAYERDIRLABEL = new QLabel(this);
    Label1 = new QLabel(" Current Season Folder: ", this);
    PlayerDirLabel2 = new QLabel(this);
    Label3 = new QLabel(" Recent League Folders - Double-click to select. ", this);
    RecentList = new QListWidget(this);
    OpeningCheck = new QCheckBox("Opening Screen", this);
    SAVECOMMAND = new QPushButton("&Save", this);
    Command1 = new QPushButton("&Cancel", this);
    InstallSeasonCommand = new QPushButton("Install New Season", this);

    auto* drive = new QHBoxLayout;
    drive->addWidget(Label2);
    drive->addWidget(Drive1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OpeningCheck);
    buttons->addStretch();
    buttons->addWidget(InstallSeasonCommand);
    buttons->addWidget(SAVECOMMAND);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(drive);
    layout->addWidget(Label4);
    layout->addWidget(Dir1, 2);
    layout->addWidget(PLAYERDIRLABEL);
    layout->addWidget(Label1);
    layout->addWidget(PlayerDirLabel2);
    layout->addWidget(Label3);
    layout->addWidget(RecentList, 1);
    layout->addLayout(buttons);
    resize(640, 560);

    // The drive list starts on the data root in use, so the first activation changes nothing.
    setDrive1(session_.program.Folders.DataDrive);

    connect(Drive1, &QComboBox::textActivated, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::currentRowChanged, this, [this] { Dir1_Change(); });
    connect(OpeningCheck, &QCheckBox::toggled, this, [this] { OpeningCheck_Click(); });
    connect(RecentList, &QListWidget::itemDoubleClicked, this, [this] { RecentList_DblClick(); });
    connect(SAVECOMMAND, &QPushButton::clicked, this, [this] { SaveCommand_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(InstallSeasonCommand, &QPushButton::clicked, this, [this] { InstallSeasonCommand_Click(); });
}

void LeagueChooserDialog::Open() {
    Form_Activate();
    exec();
}

void LeagueChooserDialog::Form_Activate() {
    core::Program& program = session_.program;
    program.NewsPainted = 0;
    if (program.Settings.SetupData.OpeningScreenChoice == kOpensAfterStartUp) OpeningCheck->setChecked(true);
    PLAYERDIRLABEL->setText(text(program.Folders.LeagueFolder));
    setDir1Path(core::DefaultLeagueFolder(program.Folders.DataDrive));
    PlayerDirLabel2->setText(text(" " + program.Folders.LeagueFolder + " "));
    RecentList->clear();
    for (const std::string& folder : core::RecentLeagueChoices(program.Folders))
        RecentList->addItem(text(folder));
    if (program.Folders.DataDrive != drive1Value_) {
        setDrive1(program.Folders.DataDrive);
        Drive1_Change();
    }
}

void LeagueChooserDialog::setDrive1(const fs::path& dataRoot) {
    const QSignalBlocker block(Drive1);
    Drive1->clear();
    Drive1->addItem(text(dataRoot.string()));
    const fs::path& fallback = session_.program.Folders.DefaultDataRoot;
    if (!fallback.empty() && fallback != dataRoot) Drive1->addItem(text(fallback.string()));
    Drive1->setCurrentIndex(0);
    drive1Value_ = dataRoot;
}

void LeagueChooserDialog::Drive1_Change() {
    core::Program& program = session_.program;
    core::DataFolders& folders = program.Folders;
    std::vector<std::string> notes;
    fs::path chosen = fs::path(utf8(Drive1->currentText().trimmed())).lexically_normal();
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
    core::LoadDataDrive(folders, &notes);
    core::CreateDataFolders(folders, program.NewsPainted, &notes);
    setDrive1(folders.DataDrive);
    setDir1Path(core::DefaultLeagueFolder(folders.DataDrive));
    showNotes(notes);
}

void LeagueChooserDialog::setDir1Path(const std::string& seasonsFolder) {
    if (seasonsFolder == dir1Path_) return;
    dir1Path_ = seasonsFolder;
    {
        const QSignalBlocker block(Dir1);
        Dir1->clear();
        auto* seasons = new QListWidgetItem(text(seasonsFolder), Dir1);
        seasons->setData(Qt::UserRole, text(seasonsFolder));
        for (const fs::path& folder : leagueFoldersIn(seasonsFolder)) {
            std::string league = folder.string();
            core::NormalizeLeagueFolder(league);
            auto* item = new QListWidgetItem(text("    " + folder.filename().string()), Dir1);
            item->setData(Qt::UserRole, text(league));
        }
    }
    // A new path selects the seasons folder itself, as a folder list does.
    Dir1->setCurrentRow(0);
    Dir1_Change();
}

void LeagueChooserDialog::Dir1_Change() {
    const QListWidgetItem* item = Dir1->currentItem();
    if (item) PLAYERDIRLABEL->setText(item->data(Qt::UserRole).toString());
}

void LeagueChooserDialog::OpeningCheck_Click() {
    std::uint8_t& choice = session_.program.Settings.SetupData.OpeningScreenChoice;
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

void LeagueChooserDialog::RecentList_DblClick() {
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
    if (result.FolderFound) EXITSETUP();
}

void LeagueChooserDialog::SaveCommand_Click() {
    session_.program.NewsPainted = 0;
    state_.NewsHold = 0;
    const std::string selected = utf8(PLAYERDIRLABEL->text());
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

void LeagueChooserDialog::Command1_Click() {
    session_.program.NewsPainted = 0;
    state_.NewsHold = 0;
    EXITSETUP();
}

void LeagueChooserDialog::InstallSeasonCommand_Click() {
    if (openInstallForm_)
        openInstallForm_();
    else
        Unavailable("Install New Season", this);
    EXITSETUP();
}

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
