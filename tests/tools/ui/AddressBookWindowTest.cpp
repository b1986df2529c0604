/*
 * Works the league's address book window without a user: the tests fill its boxes, call the
 * handlers that clicks and a leaving cursor would call, and check the list, the messages and the
 * stored file. A member is edited by choosing a row, setting a box and calling that box's
 * focus-lost handler; Save then writes the book to the file. Records are prepared with
 * SaveAddressBook before a window opens and read back with LoadAddressBook afterwards. Messages
 * pile up in dialogs over a whole test, also across several windows.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"
#include "tests/support/QtTestApp.h"
#include "tools/ui/AddressBookWindow.h"

namespace {

using tools::ui::AddressBookWindow;

// Takes off the blanks and zero bytes that pad a record field at its end, so it can be compared
// with plain text. Leading blanks stay, and a field of nothing but padding becomes empty.
std::string rtrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

struct AddressBookWindowTest : ::testing::Test {
    // Stands first so that it is built before any window and destroyed after the other members.
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder league;
    // Takes the place of real message boxes, which would wait for a click, and keeps the title and
    // text of each.
    platform::qt::ScopedScriptedDialogs dialogs;

    // Nothing shows the window here, so its activation is called by hand. Assigning a second
    // open() to the same variable drops the old window with whatever it had not saved.
    std::unique_ptr<AddressBookWindow> open() {
        auto window = std::make_unique<AddressBookWindow>(league.path());
        window->onActivated();
        return window;
    }
    // The names in row order, as the list shows them.
    static std::vector<std::string> listed(const AddressBookWindow& w) {
        std::vector<std::string> names;
        for (int i = 0; i < w.MemberList->count(); ++i)
            names.push_back(w.MemberList->item(i)->text().toStdString());
        return names;
    }
};

TEST_F(AddressBookWindowTest, FiftyMembersFillTheBookAndADeletedPlaceIsTakenFirst) {
    auto w = open();
    // Each click takes one more place and none asks anything; the 51st finds no place free and
    // must leave the list as it is.
    for (int n = 1; n <= 50; ++n) w->onAddClicked();
    EXPECT_EQ(w->MemberList->count(), 50);
    EXPECT_TRUE(dialogs.shown.empty());
    w->onAddClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "The league address book is full!");
    EXPECT_EQ(w->MemberList->count(), 50);

    // Members 1 to 5 named, then member 3 deleted: the next new member takes place 3.
    for (int row = 0; row < 5; ++row) {
        // Rows count from 0 and members from 1, so row 0 becomes "Member 1".
        w->onMemberListClicked(row);
        w->MemberText->setText(QString("Member %1").arg(row + 1));
        // Setting the text alone does not tell the window that editing is over; this call stands
        // for the cursor leaving the box.
        w->onMemberTextFocusLost();
    }
    // Row 2 is member 3. After the deletion its place stays current with an empty box, though the
    // list is one row shorter.
    w->onMemberListClicked(2);
    w->onDeleteClicked();
    EXPECT_EQ(w->CurrentMember, 3);
    EXPECT_TRUE(w->MemberText->text().isEmpty());
    EXPECT_EQ(w->MemberList->count(), 49);
    // Place 3 is now the only free one. The rows follow the places, so "Noname" appears between
    // members 2 and 4 and not at the end.
    w->onAddClicked();
    EXPECT_EQ(w->CurrentMember, 3);
    const auto names = listed(*w);
    // Guards begin() + 4 below, which must not run past the end of the list.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Member 1", "Member 2", "Noname", "Member 4"}));
}

TEST_F(AddressBookWindowTest, EditsReachTheFileOnlyWhenSaved) {
    core::AddressBookRecord stored = core::LoadAddressBook(league.path());
    // Only place 4 is in use, so the list has a single row, row 0, that leads to place 4.
    stored.MemberInUse[4] = 1;
    // The leading blanks are there to be trimmed: the box must show the name without them.
    stored.MemberNames[4] = "  Pat Keeper";
    stored.MemberEmails[4] = "pat@example.org";
    stored.MemberStatistician[4] = 2;  // more than 1 counts as not the statistician
    core::SaveAddressBook(league.path(), stored);

    auto w = open();
    // No row is chosen yet, so the click only brings up a message.
    w->onDeleteClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must highlight a member to delete!");
    // MemberSlots gives the place behind each row; still holding 4 shows that nothing was deleted.
    ASSERT_EQ(w->MemberSlots, std::vector<int>{4});
    w->onMemberListClicked(0);
    EXPECT_EQ(w->MemberText->text().toStdString(), "Pat Keeper");
    EXPECT_FALSE(w->LeagueStatisticianCheck->isChecked());
    // The same edits are made twice, here before Cancel and below before Save, so the difference
    // in the file comes from the button alone.
    w->AutoReportCheck->setChecked(true);
    w->EmailText->setText(" new@example.org ");
    w->onEmailTextFocusLost();
    w->LeagueNameText->setText("Friday League   ");
    w->onCancelClicked();  // Cancel writes nothing
    EXPECT_EQ(rtrim(core::LoadAddressBook(league.path()).MemberEmails[4]), "pat@example.org");

    // A new window reads the file again, so none of the cancelled edits are in it and they have to
    // be repeated.
    w = open();
    w->onMemberListClicked(0);
    w->AutoReportCheck->setChecked(true);
    w->EmailText->setText(" new@example.org ");
    w->onEmailTextFocusLost();
    w->LeagueNameText->setText("Friday League   ");
    w->onSaveChangesClicked();
    const core::AddressBookRecord saved = core::LoadAddressBook(league.path());
    // The blanks typed around the address are gone; rtrim would not have removed the leading one.
    EXPECT_EQ(rtrim(saved.MemberEmails[4]), "new@example.org");
    EXPECT_EQ(saved.MemberAutoReport[4], 1);
    EXPECT_EQ(saved.MemberStatistician[4], 0);  // shown as unticked, stored so
    EXPECT_EQ(rtrim(saved.AddressBookLeagueName), "Friday League");
}

// The book's names are record text (Windows-1252): they show as written, and a save that did
// not change them writes the same bytes back; a name typed outside plain ASCII is stored as
// record text too.
TEST_F(AddressBookWindowTest, NamesOutsideAsciiShowAsWrittenAndSaveBackUnchanged) {
    using namespace pelvane::test::markup;
    core::AddressBookRecord stored = core::LoadAddressBook(league.path());
    // The constants without Utf8 in their names hold the bytes of the record; the Utf8 ones hold
    // what toStdString gives for the same text.
    stored.AddressBookLeagueName = kCity;
    stored.MemberInUse[2] = 1;
    stored.MemberNames[2] = kFirst1 + " " + kLast1;
    stored.MemberEmails[2] = "zoe@example.org";
    core::SaveAddressBook(league.path(), stored);
    // Read back from the file and not taken from stored, so the comparison after Save covers whole
    // fields with their padding.
    const core::AddressBookRecord before = core::LoadAddressBook(league.path());

    auto w = open();
    EXPECT_EQ(w->LeagueNameText->text().toStdString(), kCityUtf8);
    EXPECT_EQ(listed(*w), std::vector<std::string>{kFull1Utf8});
    w->onMemberListClicked(0);
    EXPECT_EQ(w->MemberText->text().toStdString(), kFull1Utf8);
    // Nothing was edited, so any change in the bytes would come from the way to the screen and
    // back.
    w->onSaveChangesClicked();
    const core::AddressBookRecord saved = core::LoadAddressBook(league.path());
    EXPECT_EQ(saved.AddressBookLeagueName, before.AddressBookLeagueName);
    EXPECT_EQ(saved.MemberNames[2], before.MemberNames[2]);

    w = open();
    w->onMemberListClicked(0);
    // Typed as UTF-8, expected below in the record's own encoding.
    w->MemberText->setText(QString::fromStdString(kFull2Utf8));
    w->onMemberTextFocusLost();
    w->onSaveChangesClicked();
    EXPECT_EQ(rtrim(core::LoadAddressBook(league.path()).MemberNames[2]), kFirst2 + " " + kLast2);

    // A name and an address fill the 70 characters the book's fields hold.
    const std::string address = std::string(58, 'e') + "@example.org";
    w = open();
    w->onMemberListClicked(0);
    w->MemberText->setText(QString(70, 'n'));
    w->onMemberTextFocusLost();
    w->onMemberListClicked(0);
    w->EmailText->setText(QString::fromStdString(address));
    w->onEmailTextFocusLost();
    w->onSaveChangesClicked();
    const core::AddressBookRecord full = core::LoadAddressBook(league.path());
    // Both fields are full, so there is no padding to strip and a single lost character would
    // show.
    EXPECT_EQ(rtrim(full.MemberNames[2]), std::string(70, 'n'));
    EXPECT_EQ(rtrim(full.MemberEmails[2]), address);
}

// Each kind of value in each box, through Save: stored as typed, or refused by name with the
// book's file left as it was (a name longer than its field was cut to it, an e-mail box took
// anything).
TEST_F(AddressBookWindowTest, EachBoxStoresAsTypedOrRefusesByName) {
    core::AddressBookRecord stored = core::LoadAddressBook(league.path());
    stored.AddressBookLeagueName = "Friday League";
    stored.MemberInUse[4] = 1;
    stored.MemberNames[4] = "Pat Keeper";
    stored.MemberEmails[4] = "pat@example.org";
    core::SaveAddressBook(league.path(), stored);
    // The file's raw bytes, so that a refused Save can be shown to have changed nothing at all,
    // not just the fields looked at.
    const auto file = [this] {
        return platform::readWholeFile(platform::findInFolder(league.path(), core::kAddressBookFileName));
    };
    enum Box { Name, Email, League };
    // With one more letter in front it has 71 characters and is refused for its length.
    const std::string address = std::string(58, 'e') + "@example.org";  // 70 characters
    const char* const notAnAddress = "Email must be an e-mail address such as name@example.org.";
    // Limits are tried in pairs, the longest text that fits and one character more: 70 and 71 for
    // a name, 40 and 41 for the league name. The e-mail box takes one address or none, so a list,
    // an inner blank or a line break is refused, while blanks around an address are merely
    // trimmed. "-5" and "0" are good names but no addresses.
    const struct {
        Box box;
        std::string typed;
        const char* refusal;  // "" when stored as typed (trimmed)
    } cases[] = {
        {Name, "", "Name must not be empty."},
        {Name, "-5", ""},
        {Name, "0", ""},
        {Name, "Zo\xC3\xAB O'Brien, \"Jr\" <b>", ""},
        {Name, std::string(70, 'n'), ""},
        {Name, std::string(71, 'n'), "Name must be at most 70 characters."},
        {Email, "", ""},
        {Email, "-5", notAnAddress},
        {Email, "0", notAnAddress},
        {Email, "pat keeper@example.org", notAnAddress},
        {Email, "pat@example.org, boss@example.org", notAnAddress},
        {Email, "pat@example.org\r\nBcc: all@example.org", notAnAddress},
        {Email, " gm.pat@mail.example.co.uk ", ""},
        {Email, address, ""},
        {Email, "e" + address, "Email must be at most 70 characters."},
        {League, "", "League Name must not be empty."},
        {League, "-5", ""},
        {League, "0", ""},
        {League, std::string(40, 'L'), ""},
        {League, std::string(41, 'L'), "League Name must be at most 40 characters."},
    };
    // The cases share one file, and each accepted value stays in it for the next. That is why the
    // bytes to compare with are read anew in every round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const platform::Bytes before = file();
        auto w = open();
        w->onMemberListClicked(0);
        // The box belongs to this round's window, so the pointer is good only until the end of the
        // round.
        QLineEdit* box = c.box == Name ? w->MemberText : c.box == Email ? w->EmailText : w->LeagueNameText;
        box->setText(QString::fromStdString(c.typed));
        // Pressing Save takes the cursor out of a member's box first.
        if (c.box == Name) w->onMemberTextFocusLost();
        // The league name box gets no such call; Save has to pick up its text by itself.
        if (c.box == Email) w->onEmailTextFocusLost();
        // Counted just before Save, because back() could otherwise give the message of an earlier
        // case.
        const std::size_t shown = dialogs.shown.size();
        w->onSaveChangesClicked();
        // One side is a std::string, so the texts are compared and not the pointers. When no
        // message came, the empty text matches the "" of an accepted case.
        EXPECT_EQ(dialogs.shown.size() > shown ? dialogs.shown.back().text.toStdString() : "", c.refusal);
        // The first character tells the two kinds apart: it is the closing zero when the value is
        // to be stored.
        if (*c.refusal) {
            EXPECT_EQ(file(), before);
            // focusWidget gives the child that last asked for the cursor, which works in a window
            // that is not shown as well.
            EXPECT_EQ(w->focusWidget(), box);
            continue;
        }
        const core::AddressBookRecord saved = core::LoadAddressBook(league.path());
        const std::string field = c.box == Name    ? saved.MemberNames[4]
                                  : c.box == Email ? saved.MemberEmails[4]
                                                   : saved.AddressBookLeagueName;
        // The field goes back from record text to UTF-8 first, since c.typed is UTF-8: the second
        // letter pair of "Zo\xC3\xAB" is two bytes there and one byte in Windows-1252.
        EXPECT_EQ(platform::qt::fromRecordText(platform::TrimSpaces(rtrim(field))).toStdString(),
                  platform::TrimSpaces(c.typed));
    }
}

// A member's name and the league name may not be emptied: Save names the first such field, shows
// its member, and writes nothing. An e-mail address may be empty, and a member the book never
// named may stay unnamed.
TEST_F(AddressBookWindowTest, AnEmptiedNameIsRefusedAndNothingIsWritten) {
    core::AddressBookRecord stored = core::LoadAddressBook(league.path());
    stored.AddressBookLeagueName = "Friday League";
    stored.MemberInUse[4] = 1;
    stored.MemberNames[4] = "Pat Keeper";
    stored.MemberEmails[4] = "pat@example.org";
    // Place 9 must not stop the Save at the end of this test, although its name is as empty as the
    // ones refused.
    stored.MemberInUse[9] = 1;  // in use, never named
    core::SaveAddressBook(league.path(), stored);
    const auto file = [this] {
        return platform::readWholeFile(platform::findInFolder(league.path(), core::kAddressBookFileName));
    };
    // Read once: the three refusals that follow must all leave these same bytes.
    const platform::Bytes before = file();

    auto w = open();
    w->onMemberListClicked(0);
    // The focus-lost handler is left out on purpose, so Save itself has to notice the box. Blanks
    // alone count as empty.
    w->MemberText->setText("  ");  // still in its box
    w->onSaveChangesClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Name must not be empty.");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
    EXPECT_EQ(file(), before);

    // A new member emptied in the book, another member shown: Save shows the emptied one.
    w = open();
    // The new member takes the lowest free place, which comes before Pat Keeper's place 4, so Pat
    // Keeper moves from row 0 to row 1.
    w->onAddClicked();  // slot 1, "Noname"
    w->MemberText->setText("");
    w->onMemberTextFocusLost();
    w->onMemberListClicked(1);  // Pat Keeper
    EXPECT_EQ(w->CurrentMember, 4);
    w->onSaveChangesClicked();
    // The message from the first window is still counted, so this one is the second and has index
    // 1.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text.toStdString(), "Name must not be empty.");
    // Save leaves Pat Keeper and goes back to the member at fault, in the book as well as in the
    // list.
    EXPECT_EQ(w->CurrentMember, 1);
    EXPECT_EQ(w->MemberList->currentRow(), 0);
    EXPECT_EQ(file(), before);

    // The unsaved new member went with the old window, so only the league name can be refused
    // here.
    w = open();
    w->LeagueNameText->setText("");
    w->onSaveChangesClicked();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text.toStdString(), "League Name must not be empty.");
    EXPECT_EQ(file(), before);

    w = open();
    w->onMemberListClicked(0);
    w->EmailText->setText("");
    w->onEmailTextFocusLost();
    w->onSaveChangesClicked();
    // Still three messages: the empty address was accepted without a word, and so was the unnamed
    // member in place 9.
    EXPECT_EQ(dialogs.shown.size(), 3u);
    const core::AddressBookRecord saved = core::LoadAddressBook(league.path());
    EXPECT_EQ(rtrim(saved.MemberEmails[4]), "");
    EXPECT_EQ(rtrim(saved.MemberNames[4]), "Pat Keeper");
    EXPECT_EQ(saved.MemberInUse[9], 1);
}

}  // namespace
