/*
 * Offers the deletable teams as a multi-select list and deletes the selected ones after two
 * confirmations. onActivated has to run before the buttons are of use, because it fills ListTeams
 * and the visible list in step, and the delete handler turns list rows back into team indexes
 * through ListTeams. The session's league is changed directly, so there is no separate step to
 * apply the deletions.
 */
#include "tools/ui/DeleteTeamsDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "tools/organiser/TeamSlotCommands.h"
#include "tools/ui/OrganiserText.h"

namespace tools::ui {

DeleteTeamsDialog::DeleteTeamsDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HkDeleteTeams2021");
    setWindowTitle("Delete Teams");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select Teams To Delete And Press Delete", this));
    TeamList = new QListWidget(this);
    TeamList->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(TeamList, 1);
    layout->addWidget(new QLabel(tools::kTeamHasPlayed, this));
    auto* buttons = new QHBoxLayout;
    SelectAllCommand = new QPushButton("Select All", this);
    ClearCommand = new QPushButton("Clear", this);
    DeleteTeamsCommand = new QPushButton("Delete Selected Teams ", this);
    ExitCommand = new QPushButton("Exit", this);
    // Push buttons in a QDialog are auto-default, so Enter could press one of them; with that off,
    // Enter in the list cannot start a delete.
    for (QPushButton* b : {SelectAllCommand, ClearCommand, DeleteTeamsCommand, ExitCommand}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(SelectAllCommand, &QPushButton::clicked, this, &DeleteTeamsDialog::onSelectAllClicked);
    connect(ClearCommand, &QPushButton::clicked, this, &DeleteTeamsDialog::onClearClicked);
    connect(DeleteTeamsCommand, &QPushButton::clicked, this, &DeleteTeamsDialog::onDeleteTeamsClicked);
    connect(ExitCommand, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 480);
}

void DeleteTeamsDialog::onActivated() {
    // Rebuilt from the league on every call. Line i of the list stands for Teams[ListTeams[i]]:
    // with ListTeams {3, 7}, selecting the second line picks team 7.
    ListTeams = DeletableTeams(session_.league.Teams);
    TeamList->clear();
    for (int t : ListTeams)
        TeamList->addItem(
            organiserText(platform::TrimSpaces(session_.league.Teams[static_cast<std::size_t>(t)].City)));
}

void DeleteTeamsDialog::onSelectAllClicked() { TeamList->selectAll(); }
void DeleteTeamsDialog::onClearClicked() { TeamList->clearSelection(); }

void DeleteTeamsDialog::onDeleteTeamsClicked() {
    std::vector<int> chosen;
    for (int i = 0; i < TeamList->count(); ++i)
        if (TeamList->item(i)->isSelected()) chosen.push_back(ListTeams[static_cast<std::size_t>(i)]);
    const int count = static_cast<int>(chosen.size());
    if (count == 0) {
        platform::qt::dialogs().message(this, kNoTeamsSelected);
        return;
    }
    // Both questions must be answered Yes; any other answer returns before the league is touched
    // and leaves the selection as it was.
    for (const std::string& question : {DeleteTeamsQuestion(count), DeleteTeamsConfirmation(count)}) {
        const QString text = organiserText(question);
        if (platform::qt::dialogs().question(this, text, text, platform::qt::Icon::Critical) !=
            platform::qt::Answer::Yes)
            return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int deleted = 0;
    std::string failure;
    // The first exception ends the loop, so the later teams stay. Teams already deleted are not
    // put back and still count in the closing message.
    for (int t : chosen) {
        try {
            if (DeleteTeam(session_.league, t, core::EraShotsFrom(session_.program.Era))) ++deleted;
        } catch (const std::exception& e) {
            failure = e.what();
            break;
        }
    }
    QApplication::restoreOverrideCursor();
    if (!failure.empty()) platform::qt::dialogs().message(this, organiserText(failure), "Delete Teams");
    platform::qt::dialogs().message(this, organiserText(TeamsDeletedMessage(deleted)));
    hide();
}

}  // namespace tools::ui
