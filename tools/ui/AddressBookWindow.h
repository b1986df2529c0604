#pragma once
// Form name: HKADDRESSBOOK (its objectName).
// "League Address Book": the league members who receive finished games by mail, with their
// e-mail addresses and which mailings each gets. Edits are made on the book in memory; only
// "Save Changes" writes it.
#include <QDialog>
#include <array>
#include <filesystem>
#include <vector>

#include "core/records/AddressBook.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tools::ui {

inline constexpr const char* kAddressBookFullMessage = "The league address book is full!";
inline constexpr const char* kNoMemberToDeleteMessage = "You must highlight a member to delete!";

class AddressBookWindow : public QDialog {
    Q_OBJECT
public:
    explicit AddressBookWindow(std::filesystem::path leagueFolder, QWidget* parent = nullptr);

    void onActivated();
    void BuildMemberList();
    void DisplayMember();
    void onMemberListClicked(int row);  // list position from 0
    void onAddClicked();
    void onDeleteClicked();
    void onMemberTextFocusLost();
    void onEmailTextFocusLost();
    void onAutoReportCheckFocusLost();
    void onLeagueStatisticianCheckFocusLost();
    void onSaveChangesClicked();  // Save Changes
    void onCancelClicked();       // Cancel

    const core::AddressBookRecord& book() const { return AddressBook; }
    int CurrentMember = 0;
    // The slot each list entry shows, by list position from 0.
    std::vector<int> MemberSlots;

    QListWidget* MemberList = nullptr;
    QLineEdit* MemberText = nullptr;
    QLineEdit* EmailText = nullptr;
    QCheckBox* AutoReportCheck = nullptr;
    QCheckBox* LeagueStatisticianCheck = nullptr;
    QLineEdit* LeagueNameText = nullptr;
    QLabel* leagueFolderLabel = nullptr;

private:
    // A member's name or the league name emptied is shown and refused; true when none is.
    bool namesAccepted();

    std::filesystem::path leagueFolder_;
    core::AddressBookRecord AddressBook;
    core::AddressBookRecord loaded_;  // the book as the opening read it
};

}  // namespace tools::ui
