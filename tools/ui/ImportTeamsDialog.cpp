/*
 * Lists the teams of a league folder the user picks and imports the selected ones into the active
 * league. The caller runs onActivated before exec to fill the folder box; picking a folder then
 * fills the team list and remembers the folder as the source. The import reads the selection back
 * through ListTeams, which runs parallel to the visible lines. A slot number above 0 limits the
 * window to one team and closes it after the import; with 0 it stays open for more.
 */
#include "tools/ui/ImportTeamsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "team/edit/ImportTeam.h"
#include "tools/organiser/TeamImports.h"
#include "tools/organiser/TeamSlotCommands.h"
#include "tools/ui/OrganiserText.h"

namespace tools::ui {

namespace fs = std::filesystem;

ImportTeamsDialog::ImportTeamsDialog(core::Session& session, int singleTeamSlot, QWidget* parent)
    : QDialog(parent), session_(session), singleTeamSlot_(singleTeamSlot) {
    setObjectName("HkImportTeams2021");
    setWindowTitle("Import Teams");
    auto* layout = new QVBoxLayout(this);
    leagueFolderList = new QComboBox(this);
    layout->addWidget(leagueFolderList);
    SelectTeamsToImportLabel = new QLabel(this);
    layout->addWidget(SelectTeamsToImportLabel);
    ImportTeamList = new QListWidget(this);
    ImportTeamList->setSelectionMode(QAbstractItemView::MultiSelection);
    QFont fixed("Monospace");
    // Where no font is called "Monospace", the hint steers Qt to another fixed-width one.
    fixed.setStyleHint(QFont::TypeWriter);
    ImportTeamList->setFont(fixed);
    layout->addWidget(ImportTeamList, 1);
    auto* buttons = new QHBoxLayout;
    SelectAllCommand = new QPushButton("Select All", this);
    ClearCommand = new QPushButton("Clear", this);
    IMPORTCommand = new QPushButton("Import Teams", this);
    ExitCommand = new QPushButton("Exit", this);
    for (QPushButton* b : {SelectAllCommand, ClearCommand, IMPORTCommand, ExitCommand}) {
        // QDialog would otherwise let Enter press one of these buttons, so a key press in the
        // folder box or the list could start an import.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(SelectAllCommand, &QPushButton::clicked, this, &ImportTeamsDialog::onSelectAllClicked);
    connect(ClearCommand, &QPushButton::clicked, this, &ImportTeamsDialog::onClearClicked);
    connect(IMPORTCommand, &QPushButton::clicked, this, &ImportTeamsDialog::onImportClicked);
    connect(ExitCommand, &QPushButton::clicked, this, &QDialog::reject);
    // activated comes from the user's choice only, so filling the box in onActivated lists no
    // teams.
    connect(leagueFolderList, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index >= 0)
            FillTeamList(fs::path(organiserRecordText(leagueFolderList->itemData(index).toString())));
    });
    resize(460, 520);
}

void ImportTeamsDialog::onActivated() {
    // A data drive set by the user goes before the program's own data root.
    const fs::path root = session_.program.Folders.DataDrive.empty() ? session_.program.Paths.DataRoot
                                                                     : session_.program.Folders.DataDrive;
    const fs::path seasons = core::DefaultLeagueFolder(root);
    const QSignalBlocker block(leagueFolderList);
    leagueFolderList->clear();
    // The blank first entry keeps the box from showing a league as chosen before the user has
    // picked one.
    leagueFolderList->addItem("", QString());
    std::error_code ec;
    // With the error_code forms a missing seasons folder throws nothing and leaves just the blank
    // entry. The box shows the folder's name and carries the full path as item data.
    for (fs::directory_iterator it(seasons, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            leagueFolderList->addItem(organiserText(it->path().filename().string()),
                                      organiserText(it->path().string()));
    // The label counts the room left before any folder is listed; listing one says how many
    // teams this opening may take.
    SelectTeamsToImportLabel->setText(
        organiserText(ImportLabel(CountActiveTeams(session_.league.Teams), false)));
}

// The folder, the team numbers and the visible lines are replaced together, because
// onImportClicked combines all three: a selected line gives a number, and that number has a
// meaning only within source_.
void ImportTeamsDialog::FillTeamList(const fs::path& folder) {
    source_ = folder;
    ListTeams.clear();
    ImportTeamList->clear();
    std::vector<team::ImportableTeam> teams;
    try {
        teams = team::ImportableTeams(folder);
    } catch (const std::exception&) {
        // A folder that holds no league lists no teams.
    }
    for (const team::ImportableTeam& t : teams) {
        ListTeams.push_back(t.number);
        ImportTeamList->addItem(organiserText(ImportTeamListLine(t)));
    }
    SelectTeamsToImportLabel->setText(
        organiserText(ImportLabel(CountActiveTeams(session_.league.Teams), singleTeamSlot_ > 0)));
}

void ImportTeamsDialog::onSelectAllClicked() {
    if (singleTeamSlot_ > 0) {
        platform::qt::dialogs().message(this, kOnlyOneTeamImported, " ");
        return;
    }
    ImportTeamList->selectAll();
}

void ImportTeamsDialog::onClearClicked() { ImportTeamList->clearSelection(); }

void ImportTeamsDialog::onImportClicked() {
    std::vector<int> chosen;
    // The line index leads to the team number: with ListTeams {3, 8, 12}, selecting the second
    // line chooses team 8.
    for (int i = 0; i < ImportTeamList->count(); ++i)
        if (ImportTeamList->item(i)->isSelected()) chosen.push_back(ListTeams[static_cast<std::size_t>(i)]);
    // An empty text means the count is accepted. The active teams are counted anew here, as an
    // earlier import in this window may have filled slots.
    const std::string refusal = ImportCountRefusal(
        static_cast<int>(chosen.size()), CountActiveTeams(session_.league.Teams), singleTeamSlot_ > 0);
    if (!refusal.empty()) {
        platform::qt::dialogs().message(this, organiserText(refusal));
        return;
    }
    const QString question = organiserText(ImportQuestion(static_cast<int>(chosen.size())));
    if (platform::qt::dialogs().question(this, question, question) != platform::qt::Answer::Yes) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ImportOutcome outcome;
    try {
        outcome = ImportTeams(session_.league, source_, chosen, singleTeamSlot_,
                              core::EraShotsFrom(session_.program.Era));
    } catch (const std::exception& e) {
        // Caught here so that the wait cursor is taken back below; an exception passing through
        // would leave it set for the whole program. The outcome then lists no placed team, and no
        // move window follows.
        outcome.message = e.what();
    }
    QApplication::restoreOverrideCursor();
    if (!outcome.message.empty())
        platform::qt::dialogs().message(this, organiserText(outcome.message), "Import Teams");
    SelectTeamsToImportLabel->setText(
        organiserText(ImportLabel(CountActiveTeams(session_.league.Teams), singleTeamSlot_ > 0)));
    if (singleTeamSlot_ > 0) {
        // Hiding a modal dialog ends its exec(), so control returns to the caller. This happens
        // after a failed import too, once its message has been read.
        hide();
        return;
    }
    // The move window opens only if at least one team found a slot.
    if (OpenMoveWindow && !outcome.placed.empty()) OpenMoveWindow();
}

}  // namespace tools::ui
