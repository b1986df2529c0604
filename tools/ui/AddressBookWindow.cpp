/*
 * Shows a league's address book and edits it in memory. onActivated reads the book from the league
 * folder into AddressBook and keeps an untouched copy in loaded_, which Save compares against.
 * CurrentMember holds the slot being edited, counted from 1, with 0 for none; MemberSlots turns a
 * list position into such a slot. The text boxes write to the current slot when they lose the
 * focus, the check boxes as soon as they are toggled. Save runs namesAccepted first and writes the
 * file after it agrees, while Cancel closes without writing.
 */
#include "tools/ui/AddressBookWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/FormFields.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/RecordText.h"

namespace tools::ui {

namespace {

constexpr const char* kApplicationTitle = "Pelvane Hockey";
constexpr std::size_t kNameWidth = 70;
constexpr std::size_t kLeagueNameWidth = 40;

// Strips spaces and NUL characters from the end, in any mixture, so a padded field compares equal
// to the same text without padding.
std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

std::string trim(std::string s) {
    s = trimRight(std::move(s));
    // After trimRight a text of nothing but spaces is already empty. The search then gives npos,
    // which must be caught because substr(npos) would throw. Example: "  Ann " becomes "  Ann" and
    // then "Ann".
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// A line edit that tells when it loses the focus, as the book takes a typed value then.
class FocusLineEdit : public QLineEdit {
public:
    FocusLineEdit(std::function<void()> lost, QWidget* parent) : QLineEdit(parent), lost_(std::move(lost)) {}

protected:
    void focusOutEvent(QFocusEvent* e) override {
        // The base class goes first so the edit finishes its own focus handling before the
        // callback runs. Qt also sends this event when another window takes the focus, so the
        // callback can run without the user having moved to another field.
        QLineEdit::focusOutEvent(e);
        if (lost_) lost_();
    }

private:
    std::function<void()> lost_;
};

}  // namespace

// Builds and connects the widgets but reads no book. onActivated has to run before the window
// shows a league's data, and again whenever the book should be read afresh.
AddressBookWindow::AddressBookWindow(std::filesystem::path leagueFolder, QWidget* parent)
    : QDialog(parent), leagueFolder_(std::move(leagueFolder)) {
    setObjectName("HKADDRESSBOOK");
    setWindowTitle("League Address Book");
    auto* layout = new QVBoxLayout(this);
    auto* members = new QGroupBox("League Members", this);
    auto* membersLayout = new QHBoxLayout(members);
    MemberList = new QListWidget(members);
    membersLayout->addWidget(MemberList, 1);
    auto* fields = new QVBoxLayout;
    fields->addWidget(new QLabel("Name", members));
    MemberText = new FocusLineEdit([this] { onMemberTextFocusLost(); }, members);
    fields->addWidget(MemberText);
    fields->addWidget(new QLabel("Email", members));
    EmailText = new FocusLineEdit([this] { onEmailTextFocusLost(); }, members);
    fields->addWidget(EmailText);
    auto* status = new QGroupBox("Status", members);
    auto* statusLayout = new QVBoxLayout(status);
    AutoReportCheck = new QCheckBox("Send Automatic Game Reports", status);
    LeagueStatisticianCheck = new QCheckBox("League Statistician", status);
    statusLayout->addWidget(AutoReportCheck);
    statusLayout->addWidget(LeagueStatisticianCheck);
    fields->addWidget(status);
    auto* memberButtons = new QHBoxLayout;
    auto* add = new QPushButton("&Add Member", members);
    auto* remove = new QPushButton("&Delete Member", members);
    memberButtons->addWidget(add);
    memberButtons->addWidget(remove);
    fields->addLayout(memberButtons);
    fields->addStretch(1);
    membersLayout->addLayout(fields, 1);
    layout->addWidget(members, 1);
    layout->addWidget(new QLabel("League Name", this));
    LeagueNameText = new QLineEdit(this);
    layout->addWidget(LeagueNameText);
    leagueFolderLabel = new QLabel(this);
    layout->addWidget(leagueFolderLabel);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton("&Save Changes", this);
    auto* cancel = new QPushButton("&Cancel", this);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // currentRowChanged also follows the arrow keys, not just the mouse. It reports -1 when no row
    // is current, which is no member and is dropped here.
    connect(MemberList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) onMemberListClicked(row);
    });
    connect(add, &QPushButton::clicked, this, [this] { onAddClicked(); });
    connect(remove, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    // A tick counts at once: a box keeps its state until the next member is shown.
    connect(AutoReportCheck, &QCheckBox::toggled, this, [this] { onAutoReportCheckFocusLost(); });
    connect(LeagueStatisticianCheck, &QCheckBox::toggled, this,
            [this] { onLeagueStatisticianCheckFocusLost(); });
    connect(save, &QPushButton::clicked, this, [this] { onSaveChangesClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    resize(640, 460);
}

void AddressBookWindow::onActivated() {
    leagueFolderLabel->setText(platform::qt::fromProgramText("League Folder: " + leagueFolder_.string()));
    // With no member chosen, DisplayMember at the end just empties both text boxes, and a focus
    // loss or a tick changes nothing in the book until a member is picked or added.
    CurrentMember = 0;
    AddressBook = core::LoadAddressBook(leagueFolder_);
    // Must be copied before any edit. namesAccepted uses it to tell members that were already
    // there from new ones, and changed addresses from old ones.
    loaded_ = AddressBook;
    BuildMemberList();
    DisplayMember();
}

// Refills the list from the slots in use and rebuilds MemberSlots in step with it. With slots 1
// and 3 in use and 2 free, the list has two entries and MemberSlots is {1, 3}, so row 1 stands for
// slot 3. CurrentMember is left alone, so the text boxes go on editing the same slot after a
// rebuild.
void AddressBookWindow::BuildMemberList() {
    LeagueNameText->setText(platform::qt::fromRecordText(trimRight(AddressBook.AddressBookLeagueName)));
    // Clearing and filling the list can change its current row. Unblocked, that could call
    // onMemberListClicked halfway through, while MemberSlots does not yet match the entries.
    const QSignalBlocker block(MemberList);
    MemberList->clear();
    MemberSlots.clear();
    for (int slot = 1; slot <= core::kAddressBookPlaces; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (AddressBook.MemberInUse[s] != 1) continue;
        MemberList->addItem(platform::qt::fromRecordText(trimRight(AddressBook.MemberNames[s])));
        MemberSlots.push_back(slot);
    }
}

void AddressBookWindow::DisplayMember() {
    MemberText->clear();
    EmailText->clear();
    if (CurrentMember < 1) return;
    const auto s = static_cast<std::size_t>(CurrentMember);
    MemberText->setText(platform::qt::fromRecordText(trim(AddressBook.MemberNames[s])));
    EmailText->setText(platform::qt::fromRecordText(trim(AddressBook.MemberEmails[s])));
    // A stored value above 1 is no valid tick; it is set to 0 in the book itself, so a later Save
    // writes the corrected value.
    if (AddressBook.MemberStatistician[s] > 1) AddressBook.MemberStatistician[s] = 0;
    // setChecked emits toggled when the state changes, and the connected handlers write to the
    // current slot. The blockers keep filling the boxes from counting as an edit by the user.
    const QSignalBlocker a(AutoReportCheck);
    const QSignalBlocker b(LeagueStatisticianCheck);
    LeagueStatisticianCheck->setChecked(AddressBook.MemberStatistician[s] == 1);
    AutoReportCheck->setChecked(AddressBook.MemberAutoReport[s] == 1);
}

void AddressBookWindow::onMemberListClicked(int row) {
    // MemberSlots is indexed with this row, so a position outside it is ignored.
    if (row < 0 || static_cast<std::size_t>(row) >= MemberSlots.size()) return;
    CurrentMember = MemberSlots[static_cast<std::size_t>(row)];
    DisplayMember();
}

void AddressBookWindow::onAddClicked() {
    int slot = 0;
    // Takes the lowest free slot; the loop ends as soon as slot is no longer 0. With 1, 2 and 4 in
    // use the new member gets 3. If slot is still 0 afterwards, the book is full.
    for (int k = 1; k <= core::kAddressBookPlaces && slot == 0; ++k)
        if (AddressBook.MemberInUse[static_cast<std::size_t>(k)] == 0) slot = k;
    if (slot == 0) {
        platform::qt::dialogs().message(this, kAddressBookFullMessage, kApplicationTitle);
        return;
    }
    CurrentMember = slot;
    const auto s = static_cast<std::size_t>(slot);
    AddressBook.MemberInUse[s] = 1;
    // namesAccepted relies on this exact text as the earlier name of a member that was not in the
    // loaded book, so both places must change together.
    AddressBook.MemberNames[s] = "Noname";
    AddressBook.MemberEmails[s].clear();
    AddressBook.MemberAutoReport[s] = 0;
    DisplayMember();
    BuildMemberList();
}

void AddressBookWindow::onDeleteClicked() {
    if (CurrentMember == 0) {
        platform::qt::dialogs().message(this, kNoMemberToDeleteMessage, kApplicationTitle);
        return;
    }
    const auto s = static_cast<std::size_t>(CurrentMember);
    // The slot is freed in place and the other members keep their numbers. Its fields are emptied
    // too, so the boxes show blank and onAddClicked can hand the slot out again.
    AddressBook.MemberInUse[s] = 0;
    AddressBook.MemberAutoReport[s] = 0;
    AddressBook.MemberStatistician[s] = 0;
    AddressBook.MemberNames[s].clear();
    AddressBook.MemberEmails[s].clear();
    BuildMemberList();
    DisplayMember();
}

// A typed name or address is kept whole until Save, which refuses one longer than its field.
void AddressBookWindow::onMemberTextFocusLost() {
    if (CurrentMember > 0)
        AddressBook.MemberNames[static_cast<std::size_t>(CurrentMember)] =
            trim(platform::qt::toRecordText(MemberText->text()));
    // Rebuilt so the list shows the name as it was just stored.
    BuildMemberList();
}

void AddressBookWindow::onEmailTextFocusLost() {
    if (CurrentMember > 0)
        AddressBook.MemberEmails[static_cast<std::size_t>(CurrentMember)] =
            trim(platform::qt::toRecordText(EmailText->text()));
    BuildMemberList();
}

void AddressBookWindow::onAutoReportCheckFocusLost() {
    if (CurrentMember > 0)
        AddressBook.MemberAutoReport[static_cast<std::size_t>(CurrentMember)] =
            AutoReportCheck->isChecked() ? 1 : 0;
}

void AddressBookWindow::onLeagueStatisticianCheckFocusLost() {
    if (CurrentMember > 0)
        AddressBook.MemberStatistician[static_cast<std::size_t>(CurrentMember)] =
            LeagueStatisticianCheck->isChecked() ? 1 : 0;
}

// Checks the members in slot order and then the league name. When something is refused, the window
// moves to the member concerned and the message is shown with the field to correct.
bool AddressBookWindow::namesAccepted() {
    platform::FieldCheck check;
    // A refusal's field: the league name 0, a member's name its slot, his e-mail its slot plus
    // the book's places.
    const int emailField = core::kAddressBookPlaces;
    const std::string shownName = trim(platform::qt::toRecordText(MemberText->text()));
    const std::string shownEmail = trim(platform::qt::toRecordText(EmailText->text()));
    for (int slot = 1; slot <= core::kAddressBookPlaces && !check.refused(); ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (AddressBook.MemberInUse[s] != 1) continue;
        // The member shown may have been edited in its boxes without leaving them yet.
        const std::string& name = slot == CurrentMember ? shownName : AddressBook.MemberNames[s];
        const std::string& email = slot == CurrentMember ? shownEmail : AddressBook.MemberEmails[s];
        // A member added in this opening was named "Noname", so an empty name was typed.
        const std::string named = loaded_.MemberInUse[s] == 1 ? trim(loaded_.MemberNames[s]) : "Noname";
        // The width is tested first, and the name rule is applied just to a text that fits.
        if (check.fits(slot, "Name", name, kNameWidth)) check.name(slot, "Name", trim(name), named);
        // An address the book already held is the user's own; only a changed one is checked.
        const bool emailChanged = loaded_.MemberInUse[s] != 1 || trim(email) != trim(loaded_.MemberEmails[s]);
        if (emailChanged && check.fits(slot + emailField, "Email", email, kNameWidth))
            check.mailAddress(slot + emailField, "Email", email);
    }
    const std::string leagueName = platform::qt::toRecordText(LeagueNameText->text());
    if (check.fits(0, "League Name", leagueName, kLeagueNameWidth))
        check.name(0, "League Name", trim(leagueName), trim(loaded_.AddressBookLeagueName));
    if (!check.refused()) return true;
    const int field = check.refusal()->field;
    // Undoes the numbering above. With N places, the e-mail of slot 3 has field N + 3, which is
    // greater than N, so taking N away gives slot 3 again; a name's field is the slot already, and
    // 0 stays 0 for the league name.
    const int member = field > emailField ? field - emailField : field;
    if (member > 0 && member != CurrentMember) {
        CurrentMember = member;
        // The refused member is in use and therefore listed, so its place in MemberSlots is its
        // row in the list.
        const auto row = std::find(MemberSlots.begin(), MemberSlots.end(), member) - MemberSlots.begin();
        // The row is moved without its signal, since DisplayMember is called directly below.
        const QSignalBlocker block(MemberList);
        MemberList->setCurrentRow(static_cast<int>(row));
        DisplayMember();
    }
    platform::qt::showRefusal(this, check.refusal()->message,
                              field > emailField ? EmailText
                              : field > 0        ? MemberText
                                                 : LeagueNameText);
    return false;
}

void AddressBookWindow::onSaveChangesClicked() {
    if (!namesAccepted()) return;
    AddressBook.AddressBookLeagueName =
        trimRight(platform::qt::toRecordText(LeagueNameText->text())).substr(0, kLeagueNameWidth);
    try {
        core::SaveAddressBook(leagueFolder_, AddressBook);
    } catch (const std::exception& e) {
        // A failed write leaves the window open with the edits still in memory, so the user can
        // try again or cancel.
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), kApplicationTitle,
                                        platform::qt::Icon::Critical);
        return;
    }
    hide();
    done(QDialog::Accepted);
}

void AddressBookWindow::onCancelClicked() {
    hide();
    done(QDialog::Rejected);
}

}  // namespace tools::ui
