#include "tools/ui/NewDraftLeagueDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "tools/organiser/DraftLeague.h"
#include "tools/ui/OrganiserText.h"

namespace tools::ui {

namespace fs = std::filesystem;

namespace {
constexpr int kFirstYear = 1920;
constexpr int kLastYear = 2050;
const QString kPlaceholder = QString(99, '-');
}  // namespace

NewDraftLeagueDialog::NewDraftLeagueDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HkCreateNewDraftLeagueForm");
    setWindowTitle("Create New Draft League");
    auto* layout = new QVBoxLayout(this);

    auto* folderFrame = new QGroupBox("League Folder", this);
    auto* folderRow = new QHBoxLayout(folderFrame);
    LeagueFolderLabel = new QLineEdit(folderFrame);
    YearList = new QComboBox(folderFrame);
    for (int y = kFirstYear; y <= kLastYear; ++y) YearList->addItem(QString::number(y));
    YearList->setCurrentText(QString::number(core::EditionYear));
    folderRow->addWidget(LeagueFolderLabel, 1);
    folderRow->addWidget(YearList);
    layout->addWidget(folderFrame);

    auto* playerFrame = new QGroupBox("Players", this);
    auto* playerRows = new QVBoxLayout(playerFrame);
    PlayerOptions[0] = new QRadioButton("None", playerFrame);
    PlayerOptions[1] = new QRadioButton("Import Players From Existing League", playerFrame);
    PlayerFolderList = new QComboBox(playerFrame);
    for (QWidget* w : {static_cast<QWidget*>(PlayerOptions[0]), static_cast<QWidget*>(PlayerOptions[1]),
                       static_cast<QWidget*>(PlayerFolderList)})
        playerRows->addWidget(w);
    PlayerOptions[0]->setChecked(true);
    layout->addWidget(playerFrame);

    auto* teamFrame = new QGroupBox("Teams Names", this);
    auto* teamRows = new QGridLayout(teamFrame);
    TeamOption[0] = new QRadioButton("None", teamFrame);
    TeamOption[1] = new QRadioButton("Import Teams From Existing League", teamFrame);
    TeamOption[2] = new QRadioButton("Create New Teams", teamFrame);
    TeamFolderList = new QComboBox(teamFrame);
    DivisionsList = new QComboBox(teamFrame);
    for (int d = 1; d <= 4; ++d)
        DivisionsList->addItem(QString("%1 Division%2/League").arg(d).arg(d == 1 ? "" : "s"));
    DivisionsList->setCurrentIndex(1);
    TeamsList = new QComboBox(teamFrame);
    for (int t = 1; t <= 10; ++t)
        TeamsList->addItem(QString("%1 Team%2/Division").arg(t).arg(t == 1 ? "" : "s"));
    TeamsList->setCurrentIndex(7);
    teamRows->addWidget(TeamOption[0], 0, 0);
    teamRows->addWidget(TeamOption[1], 1, 0);
    teamRows->addWidget(TeamFolderList, 1, 1);
    teamRows->addWidget(TeamOption[2], 2, 0);
    teamRows->addWidget(DivisionsList, 2, 1);
    teamRows->addWidget(TeamsList, 3, 1);
    TeamOption[0]->setChecked(true);
    for (QRadioButton* option : TeamOption)
        connect(option, &QRadioButton::clicked, this, &NewDraftLeagueDialog::SetImportSeasonList);
    layout->addWidget(teamFrame);

    auto* buttons = new QHBoxLayout;
    CreateCommand = new QPushButton("Create League", this);
    CancelCommand = new QPushButton("Cancel", this);
    for (QPushButton* b : {CreateCommand, CancelCommand}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(CreateCommand, &QPushButton::clicked, this, &NewDraftLeagueDialog::onCreateClicked);
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
}

fs::path NewDraftLeagueDialog::seasonsFolder() const {
    const fs::path root = session_.program.Folders.DataDrive.empty() ? session_.program.Paths.DataRoot
                                                                     : session_.program.Folders.DataDrive;
    return fs::path(core::DefaultLeagueFolder(root));
}

void NewDraftLeagueDialog::onActivated() {
    LeagueFolderLabel->clear();
    for (QComboBox* list : {PlayerFolderList, TeamFolderList}) {
        list->clear();
        list->addItem(kPlaceholder, QString());
    }
}

void NewDraftLeagueDialog::SetImportSeasonList() {
    for (QComboBox* list : {PlayerFolderList, TeamFolderList}) {
        list->clear();
        list->addItem(kPlaceholder, QString());
    }
    std::error_code ec;
    for (fs::directory_iterator it(seasonsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_directory(ec)) continue;
        for (QComboBox* list : {PlayerFolderList, TeamFolderList})
            list->addItem(organiserText(it->path().filename().string()), organiserText(it->path().string()));
    }
}

void NewDraftLeagueDialog::onCreateClicked() {
    DraftLeagueOptions o;
    o.folderName = organiserRecordText(LeagueFolderLabel->text());
    o.year = YearList->currentText().toInt();
    o.teams = TeamOption[1]->isChecked()   ? DraftTeams::Import
              : TeamOption[2]->isChecked() ? DraftTeams::Create
                                           : DraftTeams::None;
    o.teamFolder = fs::path(organiserRecordText(TeamFolderList->currentData().toString()));
    o.divisions = DivisionsList->currentIndex() + 1;
    o.teamsPerDivision = TeamsList->currentIndex() + 1;
    o.importPlayers = PlayerOptions[1]->isChecked();
    o.playerFolder = fs::path(organiserRecordText(PlayerFolderList->currentData().toString()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DraftLeagueOutcome outcome = CreateDraftLeague(session_, seasonsFolder(), o);
    QApplication::restoreOverrideCursor();
    platform::qt::dialogs().message(
        this, organiserText(outcome.message), organiserText(outcome.title),
        outcome.critical ? platform::qt::Icon::Critical : platform::qt::Icon::None);
    if (!outcome.created) return;
    if (LeagueCreated) LeagueCreated();
    hide();
}

}  // namespace tools::ui
