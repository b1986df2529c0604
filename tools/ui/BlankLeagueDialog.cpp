#include "tools/ui/BlankLeagueDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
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
    : QDialog(parent), session_(session) {
    setObjectName("HKCREATEBLANKLEAGUE");
    setWindowTitle("Create Blank Data Base");
    auto* layout = new QVBoxLayout(this);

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
    TeamYearList->setCurrentIndex(core::EditionYear - 1 - folders::kBlankFirstYear);
    form->addRow("Year", TeamYearList);
    layout->addLayout(form);

    NewFolderOptionsFrame = new QGroupBox("Create Blank Teams", this);
    NewFolderOptionsFrame->setObjectName("NewFolderOptionsFrame");
    auto* frame = new QFormLayout(NewFolderOptionsFrame);
    CreateDivisionsList = new QComboBox(NewFolderOptionsFrame);
    CreateDivisionsList->setObjectName("CreateDivisionsList");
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

    auto* buttons = new QHBoxLayout;
    createLeagueButton = new QPushButton("C&reate League", this);
    createLeagueButton->setObjectName("Command2");
    cancelButton = new QPushButton("&Cancel", this);
    cancelButton->setObjectName("Command1");
    buttons->addWidget(createLeagueButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(createLeagueButton, &QPushButton::clicked, this, [this] { onCreateLeagueClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void BlankLeagueDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

void BlankLeagueDialog::onActivated() {
    newFolderLabel->setText(text(folders::LeagueFolderText(folders::SeasonsFolder(session_))));
}

void BlankLeagueDialog::onCreateLeagueClicked() {
    folders::BlankLeagueHooks hooks;
    hooks.Message = [this](const std::string& t, const std::string& title) {
        platform::qt::dialogs().message(this, text(t), text(title));
    };
    hooks.AskError = [this](const std::string& t, const std::string& title) {
        return platform::qt::dialogs().question(this, text(t), text(title), platform::qt::Icon::Critical) ==
               platform::qt::Answer::Yes;
    };
    hooks.WaitCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
    };
    const folders::BlankLeagueChoice choice{
        BlankFolderText->text().toStdString(), folders::kBlankFirstYear + TeamYearList->currentIndex(),
        CreateDivisionsList->currentIndex(), CreateTeamsPerDivisionList->currentIndex()};
    outcome_ = folders::CreateBlankLeague(session_, choice, hooks);
    if (outcome_.Created) hide();
}

void BlankLeagueDialog::onCancelClicked() { hide(); }

}  // namespace tools::ui
