#pragma once
// Form name: HKCREATEBLANKLEAGUE (its objectName).
// "Create Blank Data Base": the window that starts a league from nothing. The user names the new
// folder, the year of the blank teams and how many divisions of how many teams to lay out; the
// creation itself is tools::folders::CreateBlankLeague. Both buttons only hide the window, so the
// choices of one use are there the next time it is shown.
#include "core/Session.h"
#include "tools/folders/BlankLeague.h"
#include "tools/ui/NewLeagueDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tools::ui {

class BlankLeagueDialog : public NewLeagueDialog {
    Q_OBJECT
public:
    explicit BlankLeagueDialog(core::Session& session, QWidget* parent = nullptr);

    // Every showing: the seasons folder the new league goes into.
    void onActivated() override;
    void onCreateLeagueClicked();  // "C&reate League"

    // What the last "C&reate League" did (nothing created until then).
    const tools::folders::BlankLeagueOutcome& outcome() const { return outcome_; }

    QLineEdit* BlankFolderText = nullptr;
    QLabel* newFolderLabel = nullptr;
    QComboBox* TeamYearList = nullptr;
    QGroupBox* NewFolderOptionsFrame = nullptr;
    QComboBox* CreateDivisionsList = nullptr;
    QComboBox* CreateTeamsPerDivisionList = nullptr;
    QPushButton* createLeagueButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    tools::folders::BlankLeagueOutcome outcome_;
};

}  // namespace tools::ui
