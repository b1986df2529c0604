/*
 * Shows six divisions at a time and creates blank teams in them. DisplaySixDivisions fills the
 * rows for the current page, and onCreateClicked turns the chosen list positions into counts for
 * that same page. The page number is a reference to the caller's variable, so paging and range
 * corrections take effect there too.
 */
#include "tools/ui/CreateTeamsDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "tools/organiser/CreateTeams.h"
#include "tools/organiser/OrganiserBoard.h"
#include "tools/ui/OrganiserText.h"

namespace tools::ui {

CreateTeamsDialog::CreateTeamsDialog(core::Session& session, int& divisionPage, QWidget* parent)
    : QDialog(parent), session_(session), page_(divisionPage) {
    setObjectName("HkCreateNewTeams2021");
    setWindowTitle("Create New Teams");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Rows count from 1, so element 0 of the three arrays stays null and must not be used.
    for (int r = 1; r <= 6; ++r) {
        const auto i = static_cast<std::size_t>(r);
        DivLabel[i] = new QLabel(this);
        CreateTeamList[i] = new QComboBox(this);
        CurrentTeamsListLabel[i] = new QLabel(this);
        grid->addWidget(DivLabel[i], r, 0);
        grid->addWidget(CreateTeamList[i], r, 1);
        grid->addWidget(CurrentTeamsListLabel[i], r, 2);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* pages = new QGroupBox("Divisions", this);
    auto* pageButtons = new QHBoxLayout(pages);
    for (int i = 1; i <= 2; ++i) {
        auto* b = new QPushButton(i == 1 ? "<" : ">", pages);
        // In a dialog, Enter would otherwise press an auto-default button and could turn the page
        // or create teams.
        b->setAutoDefault(false);
        pageButtons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { onDivisionClicked(i); });
    }
    buttons->addWidget(pages);
    CreateCommand = new QPushButton("Create Teams", this);
    ExitCommand = new QPushButton("Exit", this);
    for (QPushButton* b : {CreateCommand, ExitCommand}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(CreateCommand, &QPushButton::clicked, this, &CreateTeamsDialog::onCreateClicked);
    connect(ExitCommand, &QPushButton::clicked, this, &QDialog::reject);
    DisplaySixDivisions();
}

void CreateTeamsDialog::DisplaySixDivisions() {
    // A page number out of range is replaced by 1, in the caller's variable as well.
    if (page_ < 1 || page_ > kBoardPages) page_ = 1;
    // The qualifier is needed because this method has the same name and hides the free function.
    // The rows it returns count from 0, the widgets from 1, hence r + 1 below.
    const auto rows = tools::DisplaySixDivisions(session_.league, page_);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        DivLabel[r + 1]->setText(organiserText(rows[r].divisionLabel));
        CurrentTeamsListLabel[r + 1]->setText(organiserText(rows[r].teams));
        QComboBox* list = CreateTeamList[r + 1];
        list->clear();
        for (const std::string& choice : rows[r].choices) list->addItem(organiserText(choice));
        list->setCurrentIndex(0);
        // A single choice leaves nothing to pick, so the list is greyed out.
        list->setEnabled(rows[r].choices.size() > 1);
    }
}

void CreateTeamsDialog::onDivisionClicked(int index) {
    // Turning the page refills all the lists, so counts chosen but not yet created are lost.
    page_ = ClampDivisionPage(page_ + (index == 1 ? -1 : 1));
    DisplaySixDivisions();
}

void CreateTeamsDialog::onCreateClicked() {
    std::array<int, 6> counts{};
    // The position in the list is the number of teams, so the third entry means 2. An empty list
    // reports -1, which counts as 0.
    for (std::size_t r = 0; r < counts.size(); ++r)
        counts[r] = std::max(0, CreateTeamList[r + 1]->currentIndex());
    int created = 0;
    try {
        created = CreateTeamsByDivision(session_.league, page_, counts, core::EditionYear,
                                        core::EraShotsFrom(session_.program.Era));
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, organiserText(e.what()), "Create New Teams");
    }
    platform::qt::dialogs().message(this, organiserText(TeamsCreatedMessage(created)));
    hide();
}

}  // namespace tools::ui
