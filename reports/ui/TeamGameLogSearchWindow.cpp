/*
 * Searches the season's team games by minimums typed for one team or for both together. The base
 * window supplies the team list, the grid and the played games, while this class adds the two rows
 * of boxes and the team-specific search and report. A refresh copies the boxes into a filter and
 * hands the found rows to the base for display; printing then works from those stored rows, not
 * from the boxes.
 */
#include "reports/ui/TeamGameLogSearchWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace reports::ui {

namespace {

constexpr int kDesignWidth = 900;
constexpr int kDesignHeight = 600;
// The three tables share one index with the text boxes and the filter's arrays, so their order
// must stay the same. A table left one entry short would still compile and end in a null pointer.
constexpr std::array<const char*, kTeamLogBoxCount> kBoxLabels = {"Goals", "Ast", "Sog",      "PP",
                                                                  "SH",    "Pim", "Max Goals"};
constexpr std::array<const char*, kTeamLogBoxCount> kOneNames = {
    "GoalsText", "AstText", "SogText", "PPText", "PKtext", "PimText", "MaxGoalsOneTeamText"};
constexpr std::array<const char*, kTeamLogBoxCount> kBothNames = {
    "BothGoalsText", "BothAstText", "BothSogText",          "BothPPText",
    "BothPKText",    "BothPimText", "MaxGoalsBothTeamsText"};

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

}  // namespace

TeamGameLogSearchWindow::TeamGameLogSearchWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent)
    : GameLogSearchWindow(session, std::move(hooks), "HKTeamGameLogs", "Box Search: Teams",
                          TeamGameLogColumns(), parent) {
    // TeamList already exists here because the base constructor has run; this constructor only
    // places it.
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("Teams", this));
    choices->addWidget(TeamList, 1);
    choices->addStretch(1);

    auto* frame = new QGroupBox("Search Filter and Minimums", this);
    auto* boxes = new QGridLayout(frame);
    boxes->addWidget(new QLabel("One Team", frame), 1, 0);
    boxes->addWidget(new QLabel("Both Teams", frame), 2, 0);
    for (std::size_t b = 0; b < OneTeamText.size(); ++b) {
        // Column 0 holds the row captions and row 0 the headings, so box 0 sits in column 1 and
        // the last, box 6, in column 7.
        const int col = static_cast<int>(b) + 1;
        boxes->addWidget(new QLabel(kBoxLabels[b], frame), 0, col, Qt::AlignHCenter);
        OneTeamText[b] = new QLineEdit(frame);
        OneTeamText[b]->setObjectName(kOneNames[b]);
        BothTeamsText[b] = new QLineEdit(frame);
        BothTeamsText[b]->setObjectName(kBothNames[b]);
        OneTeamText[b]->setMaximumWidth(60);
        BothTeamsText[b]->setMaximumWidth(60);
        boxes->addWidget(OneTeamText[b], 1, col);
        boxes->addWidget(BothTeamsText[b], 2, col);
    }

    // Called last, once the frame holds all its boxes.
    finishLayout(choices, frame, "View/Print/Disk", QSize(kDesignWidth, kDesignHeight), false);
}

TeamGameLogSearchWindow::~TeamGameLogSearchWindow() = default;

void TeamGameLogSearchWindow::onRefreshClicked() {
    TeamLogFilter filter;
    filter.team = teamFilter_;
    for (std::size_t b = 0; b < OneTeamText.size(); ++b) {
        // The boxes' text is passed on as typed; no number is checked or converted here.
        filter.oneTeam[b] = toRecordText(OneTeamText[b]->text());
        filter.bothTeams[b] = toRecordText(BothTeamsText[b]->text());
    }
    GameLogSearch found;
    {
        // The inner block limits the wait cursor to the search, so it is gone before a message can
        // appear.
        platform::qt::WaitCursor wait;
        found = SearchTeamGameLogs(played_, session_.league.Teams, session_.program.SeasonMonthNames, filter);
    }
    if (found.needsMinimum) {
        // The grid keeps its rows with every cell but the headings emptied.
        std::vector<GameLogRow> blank(rows_.size());
        LayOutGameLogGrid(*Grid, TeamGameLogColumns(), blank);
        // Cleared only after the blank rows were sized from rows_. The game list goes with it, so
        // no game stays tied to an emptied row, and printing now would find no rows.
        rows_.clear();
        rowGames_.clear();
        platform::qt::dialogs().message(this, kNeedMinimumText, kNeedMinimumText);
        return;
    }
    showRows(std::move(found.rows));
}

void TeamGameLogSearchWindow::onClearFilterClicked() {
    // Only the boxes are emptied here; the team filter and the rows already found are left alone.
    for (QLineEdit* box : OneTeamText) box->clear();
    for (QLineEdit* box : BothTeamsText) box->clear();
}

void TeamGameLogSearchWindow::onViewPrintClicked() {
    // Prints the rows of the last search, so values typed since then have no effect until the next
    // refresh. The widths come from the same column table as the grid.
    RouteGameLogsReport(this, session_.league,
                        TeamGameLogsReport(rows_, GameLogColumnTwips(TeamGameLogColumns())), hooks_);
    reactivateAfterReport();
}

}  // namespace reports::ui
