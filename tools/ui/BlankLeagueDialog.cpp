/*
 * Collects the choices for a new empty league and passes them to folders::CreateBlankLeague. The
 * constructor adds its fields to the column supplied by the base dialog, and onActivated refreshes
 * the folder caption at each showing. The combo boxes are filled so that a position converts
 * directly into a year or a count, which onCreateLeagueClicked depends on.
 */
#include "tools/ui/BlankLeagueDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tools/folders/NewLeagueFolder.h"

namespace tools::ui {

namespace {

QString text(const std::string& s) { return platform::qt::fromProgramText(s); }

}  // namespace

BlankLeagueDialog::BlankLeagueDialog(core::Session& session, QWidget* parent)
    : NewLeagueDialog(session, "HKCREATEBLANKLEAGUE", "Create Blank Data Base", parent) {
    QVBoxLayout* layout = column_;

    newFolderLabel = new QLabel("New Folder", this);
    newFolderLabel->setObjectName("Label1");
    layout->addWidget(newFolderLabel);
    layout->addWidget(new QLabel("Enter a new league folder name.", this));
    BlankFolderText = new QLineEdit(this);
    BlankFolderText->setObjectName("BlankFolderText");
    layout->addWidget(BlankFolderText);

    auto* form = new QFormLayout;
    TeamYearList = new QComboBox(this);
    TeamYearList->setObjectName("TeamYearList");
    for (int year = folders::kBlankFirstYear; year <= folders::kBlankLastYear; ++year)
        TeamYearList->addItem(QString::number(year));
    // Preselects the year before the edition year; positions count from kBlankFirstYear. Were the
    // first year 2000 and the edition year 2010, position 9 would show 2009. The preselected year
    // has to lie within the listed range.
    TeamYearList->setCurrentIndex(core::EditionYear - 1 - folders::kBlankFirstYear);
    form->addRow("Year", TeamYearList);
    layout->addLayout(form);

    NewFolderOptionsFrame = new QGroupBox("Create Blank Teams", this);
    NewFolderOptionsFrame->setObjectName("NewFolderOptionsFrame");
    auto* frame = new QFormLayout(NewFolderOptionsFrame);
    CreateDivisionsList = new QComboBox(NewFolderOptionsFrame);
    CreateDivisionsList->setObjectName("CreateDivisionsList");
    // The position is the number itself: "None" is 0, "1 Division" is 1, and the loop goes on from
    // 2 with the plural. An entry added in front would shift every count.
    CreateDivisionsList->addItems({"None", "1 Division"});
    for (int d = 2; d <= folders::kBlankMaxDivisions; ++d)
        CreateDivisionsList->addItem(QString("%1 Divisions").arg(d));
    CreateTeamsPerDivisionList = new QComboBox(NewFolderOptionsFrame);
    CreateTeamsPerDivisionList->setObjectName("CreateTeamsPerDivisionList");
    CreateTeamsPerDivisionList->addItems({"None", "1 Team"});
    for (int t = 2; t <= folders::kBlankMaxTeamsPerDivision; ++t)
        CreateTeamsPerDivisionList->addItem(QString("%1 Teams").arg(t));
    frame->addRow("Divisions", CreateDivisionsList);
    frame->addRow("Teams/Division", CreateTeamsPerDivisionList);
    layout->addWidget(NewFolderOptionsFrame);

    addButtons(createLeagueButton, "C&reate League", "Command2", cancelButton, "Command1",
               [this] { onCreateLeagueClicked(); });
}

void BlankLeagueDialog::onActivated() {
    newFolderLabel->setText(text(folders::LeagueFolderText(folders::SeasonsFolder(session_))));
}

void BlankLeagueDialog::onCreateLeagueClicked() {
    folders::BlankLeagueHooks hooks;
    hooks.Message = [this](const std::string& t, const std::string& title) { message(t, title); };
    hooks.AskError = [this](const std::string& t, const std::string& title) { return askCritical(t, title); };
    hooks.WaitCursor = waitCursor;
    // Positions become values here: the year is the first year plus the position, while the two
    // counts are the positions as they stand.
    const folders::BlankLeagueChoice choice{
        BlankFolderText->text().toStdString(), folders::kBlankFirstYear + TeamYearList->currentIndex(),
        CreateDivisionsList->currentIndex(), CreateTeamsPerDivisionList->currentIndex()};
    // Stored whether or not a league was made, so the caller can read it through outcome().
    // Without a new league the window stays open with the choices intact.
    outcome_ = folders::CreateBlankLeague(session_, choice, hooks);
    if (outcome_.Created) hide();
}

}  // namespace tools::ui
