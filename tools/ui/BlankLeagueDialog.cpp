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
#include "tools/folders/NewLeagueFolder.h"

namespace tools::ui {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

BlankLeagueDialog::BlankLeagueDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HKCREATEBLANKLEAGUE");
    setWindowTitle("Create Blank Data Base");
    auto* layout = new QVBoxLayout(this);

    Label1 = new QLabel("New Folder", this);
    Label1->setObjectName("Label1");
    layout->addWidget(Label1);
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
    Command2 = new QPushButton("C&reate League", this);
    Command2->setObjectName("Command2");
    Command1 = new QPushButton("&Cancel", this);
    Command1->setObjectName("Command1");
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void BlankLeagueDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void BlankLeagueDialog::Form_Activate() {
    Label1->setText(text(folders::LeagueFolderText(folders::SeasonsFolder(session_))));
}

void BlankLeagueDialog::Command2_Click() {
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

void BlankLeagueDialog::Command1_Click() { hide(); }

}  // namespace tools::ui
