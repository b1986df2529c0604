/*
 * Builds the windows that change an encyclopedia: adding seasons to a slot, renaming slots, and
 * replacing a team abbreviation or a player's name in the slot's player file. The constructors lay
 * out the widgets and connect the buttons. The click handlers check the input, ask for
 * confirmation where records are changed, call the functions that do the file work and report an
 * exception in a message. Text passes through fromRecordText on its way to the screen and
 * toRecordText on its way back, while folder names use the file system's encoding instead.
 */
#include "history/ui/EncyclopediaDialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "history/EncyclopediaTools.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace history::ui {

namespace fs = std::filesystem;
using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace {
using platform::qt::fromRecordText;
using platform::qt::toRecordText;
// Shows an exception's message to the user. The text is converted like record text, as it may
// carry slot or player names.
void showError(QWidget* parent, const std::exception& e) {
    dialogs().message(parent, fromRecordText(e.what()), "Encyclopedia");
}
}  // namespace

// Builds the window around one slot. The parameters are moved into the members first, so the body
// has to use slotName_; slotName may be empty by then. The widgets get this window as parent, and
// Qt deletes them with it.
EncyclopediaAddSeasonsDialog::EncyclopediaAddSeasonsDialog(core::HistorySlotFiles slot, std::string slotName,
                                                           fs::path parentFolder, QWidget* parent)
    : QDialog(parent), slot_(std::move(slot)), slotName_(std::move(slotName)) {
    setObjectName("HKENCADD");
    setWindowTitle(fromRecordText("Add Data To '" + slotName_ + "'"));
    auto* layout = new QGridLayout(this);
    auto* label2 = new QLabel(fromRecordText("Select the seasons and data types you would like to add to '" +
                                             slotName_ + "' and press Add Data."),
                              this);
    label2->setWordWrap(true);
    layout->addWidget(label2, 0, 0, 1, 3);
    layout->addWidget(new QLabel(fromRecordText("Current Encyclopedia: " + slotName_), this), 1, 0, 1, 3);
    folderText = new QLineEdit(QFile::decodeName(parentFolder.c_str()), this);
    layout->addWidget(folderText, 2, 0, 1, 2);
    FolderList = new QListWidget(this);
    // Lets several season folders be picked with plain clicks, each click switching one row on or
    // off.
    FolderList->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(FolderList, 3, 0, 1, 2);
    auto* years = new QVBoxLayout;
    years->addWidget(new QLabel("Years Already Present In Encyclopedia", this));
    // Stays empty here; setIncluded fills it.
    IncludedList = new QListWidget(this);
    years->addWidget(IncludedList);
    layout->addLayout(years, 2, 2, 2, 1);
    auto* select = new QPushButton("Select All Seasons", this);
    auto* deselect = new QPushButton("Deselect All Seasons", this);
    layout->addWidget(select, 4, 0);
    layout->addWidget(deselect, 4, 1);
    PlayerDataCheck = new QCheckBox("Add Player Data", this);
    TeamDataCheck = new QCheckBox("Add Team Data", this);
    DeleteCurrentEncyCheck = new QCheckBox("Delete Current Encyclopedia Before Adding Data", this);
    // Both kinds of data start ticked, while emptying the slot first has to be chosen.
    PlayerDataCheck->setChecked(true);
    TeamDataCheck->setChecked(true);
    auto* frame = new QGroupBox("Data Options", this);
    frame->setObjectName("Frame1");
    auto* options = new QVBoxLayout(frame);
    options->addWidget(PlayerDataCheck);
    options->addWidget(TeamDataCheck);
    options->addWidget(DeleteCurrentEncyCheck);
    layout->addWidget(frame, 5, 0, 1, 3);
    AddDataCommand = new QPushButton("&Add Data", this);
    CancelCommand = new QPushButton("&Cancel", this);
    layout->addWidget(AddDataCommand, 6, 1);
    layout->addWidget(CancelCommand, 6, 2);
    // Fires when Enter is pressed or the box loses focus, so the disk is not read again for each
    // typed letter.
    connect(folderText, &QLineEdit::editingFinished, this, [this] { onFolderChanged(); });
    connect(select, &QPushButton::clicked, this, [this] { FolderList->selectAll(); });
    connect(deselect, &QPushButton::clicked, this, [this] { FolderList->clearSelection(); });
    connect(AddDataCommand, &QPushButton::clicked, this, [this] { onAddDataClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { reject(); });
    // Fills the list for the starting folder. It must come after folderText and FolderList exist,
    // as it uses both.
    onFolderChanged();
}

// Shows the years the slot already holds, replacing what was listed before. The placeholder for an
// empty slot and lines that begin with "Seasons" are left out, since they are not years; rfind
// with position 0 tests just the beginning.
void EncyclopediaAddSeasonsDialog::setIncluded(const std::vector<std::string>& entries) {
    IncludedList->clear();
    for (const std::string& e : entries)
        if (e != messages::kNone && e.rfind("Seasons", 0) != 0) IncludedList->addItem(fromRecordText(e));
}

// Lists the direct subfolders of the typed folder as the seasons to choose from. Clearing the list
// also drops the selection made in the folder before.
void EncyclopediaAddSeasonsDialog::onFolderChanged() {
    FolderList->clear();
    std::error_code ec;
    // Folder names are the file system's (UTF-8), never record text.
    const fs::path dir(QFile::encodeName(folderText->text()).toStdString());
    std::vector<std::string> names;
    // With the error code given, a folder that is missing or cannot be opened yields no entries
    // instead of an exception, and the list simply stays empty.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_directory(ec)) names.push_back(e.path().filename().string());
    // Directory order is not defined, so the names are sorted to give a steady list.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) FolderList->addItem(QFile::decodeName(n.c_str()));
}

// Adds the chosen seasons to the slot. The cheap checks come first: a folder must be selected,
// then a kind of data ticked, then the question answered with Yes. Up to that point nothing on
// disk has been touched, and each early return leaves the window open with its choices.
void EncyclopediaAddSeasonsDialog::onAddDataClicked() {
    std::vector<fs::path> folders;
    const fs::path dir(QFile::encodeName(folderText->text()).toStdString());
    // Turns each selected row back into a full path, with the same encoding onFolderChanged used
    // to show it.
    for (int i = 0; i < FolderList->count(); ++i)
        if (FolderList->item(i)->isSelected())
            folders.push_back(dir / QFile::encodeName(FolderList->item(i)->text()).toStdString());
    if (folders.empty()) {
        dialogs().message(this, messages::kSelectFolder, "Pelvane Hockey");
        return;
    }
    const bool players = PlayerDataCheck->isChecked(), teams = TeamDataCheck->isChecked();
    if (!players && !teams) {
        dialogs().message(this, messages::kSelectKinds, messages::kInvalidChoiceBang);
        return;
    }
    if (dialogs().question(this, fromRecordText(messages::addQuestion(players, teams, slotName_)),
                           messages::kConfirmAddTitle) != Answer::Yes)
        return;
    try {
        // Reading every chosen league takes a while; the pointer says so until the work is done.
        platform::qt::WaitCursor wait;
        if (DeleteCurrentEncyCheck->isChecked()) {
            // Emptying the slot has its own question. Any answer but Yes ends the whole run, so
            // the seasons are not added to the old data either.
            if (dialogs().question(this, messages::kDeleteCurrentQuestion, messages::kPleaseConfirm,
                                   Icon::Critical) != Answer::Yes)
                return;
            history::emptySlot(slot_);
            // Set before addSeasons runs, because that call may throw. The slot has already been
            // changed by then, and the flags must say so even if the user cancels afterwards.
            added_ = emptied_ = true;
        }
        history::addSeasons(folders, slot_, players, teams);
        added_ = true;
    } catch (const std::exception& e) {
        showError(this, e);
        // The window stays open after an error, so the choices can be changed and tried again.
        return;
    }
    // A box without a title of its own carries the program's name.
    dialogs().message(this, messages::kUpdateDone, "Pelvane Hockey");
    accept();
}

// Shows one text box per slot, numbered from 1, filled with the trimmed current name. saveSetup
// may be empty; onSaveClicked tests it before the call.
EncyclopediaNamesDialog::EncyclopediaNamesDialog(fs::path folder,
                                                 std::array<std::string, core::kHistorySlotCount>& names,
                                                 std::function<void()> saveSetup, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), names_(names), saveSetup_(std::move(saveSetup)) {
    setObjectName("HkEncEditNames");
    setWindowTitle("Edit Encyclopedia Names");
    auto* layout = new QGridLayout(this);
    for (int k = 0; k < core::kHistorySlotCount; ++k) {
        layout->addWidget(new QLabel(QString::number(k + 1), this), k, 0);
        EncText[static_cast<std::size_t>(k)] =
            new QLineEdit(fromRecordText(platform::TrimSpaces(names_[static_cast<std::size_t>(k)])), this);
        EncText[static_cast<std::size_t>(k)]->setMaxLength(20);
        layout->addWidget(EncText[static_cast<std::size_t>(k)], k, 1);
    }
    auto* save = new QPushButton("Save", this);
    auto* cancel = new QPushButton("Cancel", this);
    layout->addWidget(save, core::kHistorySlotCount, 0);
    layout->addWidget(cancel, core::kHistorySlotCount, 1);
    connect(save, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Renames the slots whose box was changed, one after another. A refusal or an exception is noted
// with the slot's number and the loop goes on, so one bad name does not hold back the others.
void EncyclopediaNamesDialog::onSaveClicked() {
    std::vector<std::string> refusals;
    for (int k = 1; k <= core::kHistorySlotCount; ++k) {
        const std::string typed =
            platform::TrimSpaces(toRecordText(EncText[static_cast<std::size_t>(k - 1)]->text()));
        // Both sides are trimmed, so adding a space at the end does not count as a change.
        if (typed == platform::TrimSpaces(names_[static_cast<std::size_t>(k - 1)])) continue;
        try {
            // renameSlot takes the slot number from 1, while the arrays are indexed from 0.
            const RenameOutcome out = renameSlot(folder_, names_, k, typed);
            if (!out.Renamed) refusals.push_back(std::to_string(k) + ": " + out.Refusal);
        } catch (const std::exception& e) {
            refusals.push_back(std::to_string(k) + ": " + e.what());
        }
    }
    // Runs even when some names were refused, so that the renames that did succeed are saved
    // before the window reports the rest.
    if (saveSetup_) saveSetup_();
    if (!refusals.empty()) {
        std::string text = "These names were not taken:";
        for (const std::string& r : refusals) text += "\n" + r;
        dialogs().message(this, fromRecordText(text), "Edit Encyclopedia Names");
        return;  // the window stays for another try
    }
    accept();
}

// Asks for an old and a new abbreviation, three characters at most in each box, to be changed in
// the given player file.
EncyclopediaTeamAbbreviationsDialog::EncyclopediaTeamAbbreviationsDialog(fs::path playerFile, QWidget* parent)
    : QDialog(parent), playerFile_(std::move(playerFile)) {
    setObjectName("HkEditEncyclopediaTeamAbbreviations");
    setWindowTitle("Edit Encyclopedia Team Abbreviations");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Edit Current Encyclopedia Team Abbreviations", this), 0, 0, 1, 2);
    layout->addWidget(new QLabel("Current Abbreviation", this), 1, 0);
    layout->addWidget(new QLabel("Change To", this), 1, 1);
    OldText = new QLineEdit(this);
    NewText = new QLineEdit(this);
    OldText->setMaxLength(3);
    NewText->setMaxLength(3);
    layout->addWidget(OldText, 2, 0);
    layout->addWidget(NewText, 2, 1);
    auto* edit = new QPushButton("Make Changes", this);
    auto* exit = new QPushButton("Exit", this);
    layout->addWidget(edit, 3, 0);
    layout->addWidget(exit, 3, 1);
    connect(edit, &QPushButton::clicked, this, [this] { onEditClicked(); });
    connect(exit, &QPushButton::clicked, this, [this] { reject(); });
}

// Replaces one abbreviation throughout the player file after a confirmation. Success does not
// close the window, so another abbreviation can follow at once.
void EncyclopediaTeamAbbreviationsDialog::onEditClicked() {
    const std::string old = platform::TrimSpaces(toRecordText(OldText->text()));
    // Writes the trimmed text back, so the box shows what is searched for.
    OldText->setText(fromRecordText(old));
    if (old.empty()) {
        dialogs().message(this, messages::kNeedAbbreviation);
        return;
    }
    // The new abbreviation is taken untrimmed, unlike the old one. The question and
    // renameAbbreviation get the same text.
    const std::string replacement = toRecordText(NewText->text());
    const std::string question = messages::abbreviationQuestion(old, replacement);
    if (dialogs().question(this, fromRecordText(question), {}, Icon::Critical) != Answer::Yes) return;
    try {
        renameAbbreviation(playerFile_, old, replacement);
    } catch (const std::exception& e) {
        showError(this, e);
        return;
    }
    dialogs().message(this, messages::kModified);
}

// Asks for a player's current and new name, 15 characters at most in each box. Index 0 of the box
// arrays is the current name and index 1 the new one.
EncyclopediaPlayerNamesDialog::EncyclopediaPlayerNamesDialog(fs::path playerFile, QWidget* parent)
    : QDialog(parent), playerFile_(std::move(playerFile)) {
    setObjectName("HkEditEncyclopediaPlayerNames");
    setWindowTitle("Edit Encyclopedia Player Names");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Edit Current Encyclopedia Player Names", this), 0, 0, 1, 3);
    layout->addWidget(new QLabel("First Name", this), 1, 1);
    layout->addWidget(new QLabel("Last Name", this), 1, 2);
    const char* rows[] = {"Current", "New"};
    for (int i = 0; i < 2; ++i) {
        layout->addWidget(new QLabel(rows[i], this), 2 + i, 0);
        FirstNameText[static_cast<std::size_t>(i)] = new QLineEdit(this);
        LastNameText[static_cast<std::size_t>(i)] = new QLineEdit(this);
        FirstNameText[static_cast<std::size_t>(i)]->setMaxLength(15);
        LastNameText[static_cast<std::size_t>(i)]->setMaxLength(15);
        layout->addWidget(FirstNameText[static_cast<std::size_t>(i)], 2 + i, 1);
        layout->addWidget(LastNameText[static_cast<std::size_t>(i)], 2 + i, 2);
    }
    auto* edit = new QPushButton("Make Changes", this);
    auto* exit = new QPushButton("Exit", this);
    layout->addWidget(edit, 4, 1);
    layout->addWidget(exit, 4, 2);
    // Typing in a current box copies its text to the new one, so just the difference needs
    // editing: enter "Jon" and the new box already reads "Jon". Changing the current name later
    // overwrites what was typed as the new one, so the current name has to be filled in first.
    connect(FirstNameText[0], &QLineEdit::textChanged, this,
            [this](const QString& t) { FirstNameText[1]->setText(t.trimmed()); });
    connect(LastNameText[0], &QLineEdit::textChanged, this,
            [this](const QString& t) { LastNameText[1]->setText(t.trimmed()); });
    connect(edit, &QPushButton::clicked, this, [this] { onEditClicked(); });
    connect(exit, &QPushButton::clicked, this, [this] { reject(); });
}

// Renames a player once all four boxes hold text and the question is answered with Yes.
void EncyclopediaPlayerNamesDialog::onEditClicked() {
    // Converts to record text and trims. The checks, the question and the rename all read the
    // boxes through this, so they work on the same names.
    auto text = [](QLineEdit* e) { return platform::TrimSpaces(toRecordText(e->text())); };
    const std::pair<QLineEdit*, const char*> checks[] = {{FirstNameText[0], messages::kNeedFirst},
                                                         {LastNameText[0], messages::kNeedLast},
                                                         {FirstNameText[1], messages::kNeedNewFirst},
                                                         {LastNameText[1], messages::kNeedNewLast}};
    // The boxes are checked in reading order and the first blank one ends the attempt, so one
    // message is shown at a time.
    for (const auto& [box, message] : checks)
        if (text(box).empty()) {
            dialogs().message(this, message);
            return;
        }
    const std::string question = messages::playerNameQuestion(text(FirstNameText[0]), text(LastNameText[0]),
                                                              text(FirstNameText[1]), text(LastNameText[1]));
    if (dialogs().question(this, fromRecordText(question), {}, Icon::Critical) != Answer::Yes) return;
    try {
        renamePlayer(playerFile_, text(FirstNameText[0]), text(LastNameText[0]), text(FirstNameText[1]),
                     text(LastNameText[1]));
    } catch (const std::exception& e) {
        showError(this, e);
        return;
    }
    // The window stays open for the next name.
    dialogs().message(this, messages::kModified);
}

}  // namespace history::ui
