/*
 * Copies a team from another league's folder into a blank slot of the open league. OpenImportTeam
 * checks the slot, saves the rules, counts the players and runs the dialog. Inside it, a change of
 * folder refills the team list, a click sets SelectedTeam, and the import button hands folder,
 * team and slot to ImportTeam. The league in memory is read again from its files after an import
 * and once more when the window has closed.
 */
#include "team/ui/ImportTeamDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/DataFolders.h"
#include "core/league/LeagueRules.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "platform/qt/RecordText.h"
#include "team/edit/ImportTeam.h"
#include "team/edit/MoveTeam.h"

namespace team::ui {

namespace fs = std::filesystem;

namespace {

using platform::qt::fromRecordText;

// Decodes the path as a file name in the system's encoding, unlike the record texts, which go
// through fromRecordText.
QString pathText(const fs::path& p) { return QFile::decodeName(p.c_str()); }

void importTell(QWidget* parent, const std::string& text, const std::string& title) {
    platform::qt::dialogs().message(parent, fromRecordText(text), fromRecordText(title));
}

// Replaces the teams and game plans in memory by what the league folder holds. It can throw, so
// both callers wrap it in a try block.
void reloadTeams(core::Session& session) {
    core::League& league = session.league;
    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                core::EraShotsFrom(session.program.Era));
}

}  // namespace

ImportTeamDialog::ImportTeamDialog(core::Session& session, int importTarget, int leaguePlayerCount,
                                   QWidget* parent)
    : QDialog(parent), ImportTarget(importTarget), LeaguePlayerCount(leaguePlayerCount), session_(session) {
    setObjectName("HKIMPORTTEAM");
    setWindowTitle("Import Team");
    auto* layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox("Import Team", this);
    Frame1->setObjectName("Frame1");
    auto* inside = new QVBoxLayout(Frame1);
    Drive1 = new QComboBox(Frame1);
    Drive1->setObjectName("Drive1");
    inside->addWidget(Drive1);
    Dir1 = new platform::qt::FolderPicker(Frame1);
    Dir1->setObjectName("Dir1");
    inside->addWidget(Dir1, 1);
    inside->addWidget(new QLabel("Available Teams:", Frame1));
    TEAMLIST = new QListWidget(Frame1);
    TEAMLIST->setObjectName("TEAMLIST");
    // The names as stored, blanks kept: a fixed-width font keeps them in one column.
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    TEAMLIST->setFont(fixed);
    inside->addWidget(TEAMLIST, 1);
    layout->addWidget(Frame1, 1);
    auto* buttons = new QHBoxLayout;
    IMPORTCommand = new QPushButton("&Import Team", this);
    IMPORTCommand->setObjectName("IMPORTCommand");
    CANCEL = new QPushButton("&Cancel", this);
    CANCEL->setObjectName("CANCEL");
    for (QPushButton* b : {IMPORTCommand, CANCEL}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // The activated signal also comes when the same entry is picked again, so choosing the one
    // drive listed takes the browse back to the data root.
    connect(Drive1, qOverload<int>(&QComboBox::activated), this, &ImportTeamDialog::onDriveChanged);
    connect(Dir1, &platform::qt::FolderPicker::folderChanged, this, &ImportTeamDialog::onFolderChanged);
    connect(TEAMLIST, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onTeamListClicked(TEAMLIST->row(item)); });
    connect(IMPORTCommand, &QPushButton::clicked, this, &ImportTeamDialog::onImportClicked);
    connect(CANCEL, &QPushButton::clicked, this, &ImportTeamDialog::onCancelClicked);
    resize(420, 560);
}

// DataDrive takes precedence; an empty one falls back to the program's data root.
fs::path ImportTeamDialog::dataRoot() const {
    const core::DataFolders& f = session_.program.Folders;
    return f.DataDrive.empty() ? session_.program.Paths.DataRoot : f.DataDrive;
}

void ImportTeamDialog::onActivated() {
    SelectedTeam = 0;
    // The data root stands where the program's drive did; the browse starts in its league folder.
    const QSignalBlocker block(Drive1);
    Drive1->clear();
    Drive1->addItem(pathText(dataRoot()));
    Drive1->setCurrentIndex(0);
    // A missing league folder leaves the browse at the data root.
    if (!Dir1->setFolder(core::DefaultLeagueFolder(dataRoot()))) Dir1->setFolder(dataRoot());
    // Called directly, so the list is filled and the choice reset whether or not setting the
    // folder raised folderChanged.
    FillTeamList();
}

void ImportTeamDialog::onDriveChanged(int index) {
    if (index >= 0) Dir1->setFolder(fs::path(Drive1->itemText(index).toStdString()));
}

void ImportTeamDialog::onFolderChanged() { FillTeamList(); }

// Keeps TEAMLIST and ListedTeams in step, one number for each row. Both are emptied before the
// read, so a folder that cannot be read shows an empty list and not the teams of the last one.
void ImportTeamDialog::FillTeamList() {
    TEAMLIST->clear();
    ListedTeams.clear();
    std::vector<ImportableTeam> teams;
    try {
        teams = ImportableTeams(Dir1->folder());
    } catch (const std::exception&) {
        // A folder whose files are no league's lists no team.
    }
    for (const ImportableTeam& t : teams) {
        TEAMLIST->addItem(fromRecordText(t.city));
        ListedTeams.push_back(t.number);
    }
    // A number chosen in the former folder would name a different team in this one, so a new
    // choice is required.
    SelectedTeam = 0;
}

void ImportTeamDialog::onTeamListClicked(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= ListedTeams.size()) return;
    // The row is a position, not a team number: with teams 3, 7 and 12 listed, a click on row 1
    // selects 7.
    SelectedTeam = ListedTeams[static_cast<std::size_t>(row)];
}

void ImportTeamDialog::onImportClicked() {
    // Team numbers start at 1, so 0 stands for no choice.
    if (SelectedTeam == 0) {
        platform::qt::dialogs().beep();
        importTell(this, kTeamNotSelected, kTeamNotSelectedTitle);
        return;
    }
    // Override cursors stack, so this one must be taken off once on every path, and before a
    // message box opens. That is why the catch block and the normal path both restore it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ImportTeamResult result = ImportTeamResult::NoTeamSelected;
    try {
        result = ImportTeam(session_.league, Dir1->folder(), SelectedTeam, ImportTarget, LeaguePlayerCount);
        // Nothing is read again when the import was turned down. A failure while reading ends in
        // the same catch block as a failed import.
        if (result == ImportTeamResult::Imported) reloadTeams(session_);
    } catch (const std::exception& e) {
        // The import is one change of the league's files: a failed write leaves them as they were.
        QApplication::restoreOverrideCursor();
        importTell(this, e.what(), "Import Team");
        return;
    }
    QApplication::restoreOverrideCursor();
    switch (result) {
        case ImportTeamResult::Imported:
            if (NewsRefresh) NewsRefresh();
            hide();
            accept();
            return;
        // This result and the two below leave the window open, so the user can pick another team
        // or folder.
        case ImportTeamResult::NoTeamSelected:
            importTell(this, kTeamNotSelected, kTeamNotSelectedTitle);
            return;
        case ImportTeamResult::SpotNotAvailable:
            importTell(this, kSpotNotAvailable, kSpotNotAvailable);
            return;
        case ImportTeamResult::DatabaseFull:
            importTell(this, kDatabaseFull, kDatabaseFull);
            return;
    }
}

void ImportTeamDialog::onCancelClicked() {
    hide();
    reject();
}

void ImportTeamDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    // Ends exec() with a rejected result, as Cancel does.
    reject();
}

bool OpenImportTeam(core::Session& session, int slot, QWidget* parent,
                    const std::function<void()>& newsRefresh) {
    core::League& league = session.league;
    // A slot past the end of Teams counts as blank, as does one whose team is not active. The size
    // test must come before the lookup, which would otherwise read outside the vector.
    if (slot < 1 || slot > core::kMaxTeams ||
        (static_cast<std::size_t>(slot) < league.Teams.size() &&
         league.Teams[static_cast<std::size_t>(slot)].Active == 1)) {
        importTell(parent, kSelectBlankLocation, kSelectBlankLocation);
        return false;
    }
    try {
        // The rules in memory are written to the league folder before the dialog opens; if that
        // fails, no import is offered.
        core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
    } catch (const std::exception& e) {
        importTell(parent, e.what(), "Import Team");
        return false;
    }
    std::error_code ec;
    // The player count comes from the size of the file, without reading it. The error code form
    // does not throw, and a missing file counts as 0 players.
    const auto length = fs::file_size(platform::findInFolder(league.LeagueFolder, core::kPlayerFileName), ec);
    const int count = ec ? 0 : static_cast<int>(core::playerRecordCount(length));
    ImportTeamDialog form(session, slot, count, parent);
    form.NewsRefresh = newsRefresh;
    form.onActivated();
    form.exec();
    try {
        // Runs after Cancel too, so memory matches the files however the window was left.
        reloadTeams(session);
    } catch (const std::exception& e) {
        importTell(parent, e.what(), "Import Team");
    }
    // True means the dialog was shown, not that a team was imported.
    return true;
}

}  // namespace team::ui
