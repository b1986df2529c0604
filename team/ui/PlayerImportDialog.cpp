/*
 * Copies players from a neighbouring league's team into the side loaded in memory. The opener has
 * to call onActivated, which finds the folder holding the leagues and passes it to
 * onFolderChanged. From there each choice narrows the next: a folder fills Teams, a team row fills
 * Players, and the selected rows go to ImportPlayers. Teams and Players run parallel to the rows
 * of TEAMLIST and BatterList, so a list and its vector must be refilled together and never sorted
 * apart.
 */
#include "team/ui/PlayerImportDialog.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace team::ui {

namespace fs = std::filesystem;

namespace {

using platform::qt::fromProgramText;
using platform::qt::fromRecordText;

}  // namespace

PlayerImportDialog::PlayerImportDialog(core::TeamLoad& load, QWidget* parent) : QDialog(parent), load_(load) {
    setObjectName("HKImportPlayer");
    setModal(true);
    auto* top = new QVBoxLayout(this);
    folderText = new QLineEdit(this);
    FolderList = new QListWidget(this);
    TEAMLIST = new QListWidget(this);
    HeadingLabel = new QLabel(kImportPlayerHeading, this);
    BatterList = new QListWidget(this);
    BatterList->setSelectionMode(QAbstractItemView::MultiSelection);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    HeadingLabel->setFont(fixed);
    BatterList->setFont(fixed);
    TEAMLIST->setFont(fixed);
    SelectAllCommand = new QPushButton("Select All", this);
    DeselectAllCommand = new QPushButton("Deselect All", this);
    ImportCommand = new QPushButton("Import", this);
    ExitCommand = new QPushButton("Exit", this);
    auto* lists = new QHBoxLayout;
    auto* folders = new QVBoxLayout;
    folders->addWidget(folderText);
    folders->addWidget(FolderList);
    lists->addLayout(folders, 1);
    lists->addWidget(TEAMLIST, 1);
    top->addLayout(lists);
    top->addWidget(HeadingLabel);
    top->addWidget(BatterList, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {SelectAllCommand, DeselectAllCommand, ImportCommand, ExitCommand})
        buttons->addWidget(b);
    top->addLayout(buttons);
    // Finished editing is told again when the focus leaves the box (a message shown for the folder
    // takes it): a folder already browsed is not listed, nor refused, twice.
    connect(folderText, &QLineEdit::editingFinished, this, [this] {
        const fs::path typed(folderText->text().toStdString());
        // Paths compare by their elements, not by what they lead to: the same folder typed with a
        // trailing slash counts as a new one and is listed again.
        if (typed != browsed_) onFolderChanged(typed);
    });
    // The list shows bare folder names, so they are joined to seasons_, not to browsed_, which may
    // by now be a folder typed elsewhere.
    connect(FolderList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onFolderChanged(seasons_ / item->text().toStdString()); });
    connect(TEAMLIST, &QListWidget::currentRowChanged, this, [this](int row) { onTeamListClicked(row); });
    connect(SelectAllCommand, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(DeselectAllCommand, &QPushButton::clicked, this, [this] { onDeselectAllClicked(); });
    connect(ImportCommand, &QPushButton::clicked, this, [this] { onImportClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] { onExitClicked(); });
    resize(760, 620);
}

void PlayerImportDialog::onActivated() {
    const auto& team = load_.league.Teams[static_cast<std::size_t>(load_.CurrentTeam)];
    std::string name = team.City;
    // Pads short names only: a city of 6 characters gets 14 spaces, one of 23 is left whole.
    name.resize(std::max<std::size_t>(20, name.size()), ' ');
    setWindowTitle(fromRecordText("Import A Player To " + name));
    // The other leagues lie beside this one (the league's folder is kept with a trailing slash);
    // the open league itself is not offered.
    FolderList->clear();
    // With "/leagues/1990/" the loop drops the trailing slash and parent_path then gives
    // "/leagues"; without it parent_path would give the league itself. The has_relative_path test
    // ends the loop at the root, which is its own parent.
    fs::path league = load_.league.LeagueFolder;
    while (!league.has_filename() && league.has_relative_path()) league = league.parent_path();
    seasons_ = league.parent_path();
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(seasons_, ec))
        if (entry.is_directory(ec) && !IsOpenLeagueFolder(load_, entry.path()))
            names.push_back(entry.path().filename().string());
    // Directory entries come in no fixed order.
    std::sort(names.begin(), names.end());
    for (const auto& n : names) FolderList->addItem(platform::qt::fromProgramText(n));
    Imported = 0;
    // The window opens on the folder of the leagues, with no team chosen yet.
    onFolderChanged(seasons_);
}

void PlayerImportDialog::onFolderChanged(const fs::path& folder) {
    // The path and the box are set before a message can appear, because the message takes the
    // focus and editingFinished then compares the two in the middle of this call.
    browsed_ = folder;
    folderText->setText(QFile::decodeName(folder.c_str()));
    Teams.clear();
    if (const auto refusal = ImportFolderRefusal(load_, folder)) {
        platform::qt::dialogs().message(this, fromProgramText(*refusal), "Import Players");
    } else {
        try {
            Teams = ImportTeamList(folder);
        } catch (const std::exception& e) {
            Teams.clear();
            platform::qt::dialogs().message(this, fromProgramText(e.what()));
        }
    }
    // A refusal or an exception arrives here with Teams empty, so the former folder's teams
    // disappear too. Signals are blocked because refilling would otherwise call onTeamListClicked
    // for rows nobody picked.
    TEAMLIST->blockSignals(true);
    TEAMLIST->clear();
    for (const auto& line : Teams) TEAMLIST->addItem(fromRecordText(line.text));
    TEAMLIST->setCurrentRow(-1);
    TEAMLIST->blockSignals(false);
    Players.clear();
    BatterList->clear();
}

void PlayerImportDialog::onTeamListClicked(int row) {
    // Emptied before the row is checked, so row -1 clears the players as well. If reading throws,
    // Players is still empty and no row is added.
    Players.clear();
    BatterList->clear();
    if (row < 0 || row >= static_cast<int>(Teams.size())) return;
    try {
        Players = ImportPlayerList(browsed_, Teams[static_cast<std::size_t>(row)].team);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, fromProgramText(e.what()));
    }
    for (const auto& line : Players) BatterList->addItem(fromRecordText(line.text));
}

void PlayerImportDialog::onSelectAllClicked() { BatterList->selectAll(); }

void PlayerImportDialog::onDeselectAllClicked() { BatterList->clearSelection(); }

void PlayerImportDialog::onImportClicked() {
    std::vector<core::PlayerRecord> chosen;
    // Walks the rows from the top, so players are handed over in list order, whatever order they
    // were clicked in.
    for (int row = 0; row < BatterList->count() && row < static_cast<int>(Players.size()); ++row)
        if (BatterList->item(row)->isSelected())
            chosen.push_back(Players[static_cast<std::size_t>(row)].player);
    const AdminOutcome out = ImportPlayers(load_, chosen);
    // Adds up over several imports until onActivated sets it back to 0.
    Imported += out.count;
    if (!out.message.empty())
        platform::qt::dialogs().message(this, fromRecordText(out.message), fromRecordText(out.title));
}

void PlayerImportDialog::onExitClicked() {
    hide();
    accept();
}

}  // namespace team::ui
