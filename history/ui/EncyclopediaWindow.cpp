/*
 * Builds the encyclopedia window and runs its searches, record book and slot upkeep on whichever
 * slot the setup names. Nothing read from the files is kept between searches: RunSearch reads them
 * again, builds a filter from the boxes and hands both to the search functions, and showResult
 * puts the outcome on screen. showResult also stores which seasons the rows came from and on which
 * tab, and Delete Found Records relies on that pair. Handlers that change a slot's files or names
 * therefore drop the pair when it may no longer fit, then rebuild the season list, often by way of
 * onActivated.
 */
#include "history/ui/EncyclopediaWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/records/HistoryFiles.h"
#include "history/EncyclopediaTools.h"
#include "history/GridPrintout.h"
#include "history/RecordBook.h"
#include "history/ui/EncyclopediaDialogs.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace history::ui {

namespace fs = std::filesystem;
using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace {

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

// The width the window was laid out for; search columns scale with the window's width over it.
constexpr int kDesignWidthPixels = 1200;

// The height is the first row's height times the number of items, plus 6 pixels, so four rows of
// 17 pixels give 74 and no scroll bar is needed. The items must not be empty, as the first one is
// measured and then selected.
QListWidget* fixedList(QWidget* parent, const QStringList& items) {
    auto* list = new QListWidget(parent);
    list->addItems(items);
    list->setFixedHeight(list->sizeHintForRow(0) * static_cast<int>(items.size()) + 6);
    list->setCurrentRow(0);
    return list;
}

// Copies the grid into the view's own grid and then redraws, so the caller's copy can be changed
// or dropped afterwards.
void setGrid(platform::qt::GridView* view, const platform::Grid& grid) {
    view->grid() = grid;
    view->refresh();
}

}  // namespace

// Creates the widgets first, then connects them, then sets the starting values. No search runs
// here; the slot and season lists stay empty until showEvent calls onActivated.
EncyclopediaWindow::EncyclopediaWindow(core::Session& session, fs::path folder, EncyclopediaHooks hooks,
                                       QWidget* parent)
    : QDialog(parent), session_(session), folder_(std::move(folder)), hooks_(std::move(hooks)) {
    setObjectName("HKENCYCLOPEDIA");
    setWindowTitle("Pelvane Encyclopedia");
    auto* outer = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);
    QMenu* tools = bar->addMenu("Tools");
    connect(tools->addAction("Add Data To Encyclopedia"), &QAction::triggered, this,
            [this] { onAddDataClicked(); });
    DeleteFoundAction = tools->addAction("Delete Found Records");
    connect(DeleteFoundAction, &QAction::triggered, this, [this] { onDeleteFoundRecordsClicked(); });
    connect(tools->addAction("Delete Encyclopedia"), &QAction::triggered, this,
            [this] { onEraseEncyclopediaClicked(); });
    connect(tools->addAction("Clean Encyclopedia"), &QAction::triggered, this,
            [this] { onCleanEncyclopediaClicked(); });
    QMenu* edit = bar->addMenu("Edit");
    connect(edit->addAction("Encyclopedia Team Abbreviations"), &QAction::triggered, this,
            [this] { onEditAbbreviationsClicked(); });
    connect(edit->addAction("Encyclopedia Player Names"), &QAction::triggered, this,
            [this] { onEditPlayerNamesClicked(); });
    connect(edit->addAction("Encyclopedia Names"), &QAction::triggered, this,
            [this] { onEditNamesClicked(); });

    // Top row: the slot, its seasons, the record book's size and the count of what was found.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Encyclopedia", this));
    EncyclopediaList = new QComboBox(this);
    top->addWidget(EncyclopediaList, 2);
    top->addWidget(new QLabel("Seasons In Encyclopedia", this));
    SeasonsIncludedList = new QComboBox(this);
    SeasonsIncludedList->setToolTip(" Click Season To View. ");
    top->addWidget(SeasonsIncludedList, 2);
    top->addWidget(new QLabel("Records Max", this));
    MaxRecordList = new QComboBox(this);
    // The entries run from 1 without gaps, so a row's index plus one is its value. The load below,
    // onMaxRecordListClicked and RunSearch all depend on this.
    for (int n = 1; n <= kMaxRecordsPerCategory; ++n) MaxRecordList->addItem(QString::number(n));
    top->addWidget(MaxRecordList);
    RecordsFoundLabel = new QLabel(this);
    RecordsFoundLabel->setMinimumWidth(260);
    top->addWidget(RecordsFoundLabel, 2);
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // Left: the report, the filter and the minimums.
    // The filter panel keeps to its boxes' width so the grids get the rest.
    auto* sidePanel = new QWidget(this);
    sidePanel->setMaximumWidth(440);
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    // On a small screen the panel scrolls rather than making the window taller than the screen.
    QScrollArea* sideScroll = platform::qt::ScrollWhenSmall(sidePanel);
    // With no horizontal bar, anything wider than the scroll area would be cut off, which is why
    // its fixed width below adds room for the vertical bar.
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->addWidget(sideScroll);
    auto* report = new QGroupBox("Report", this);
    auto* reportLayout = new QVBoxLayout(report);
    reportLayout->addWidget(new QLabel("Player", report));
    PlayerZList = fixedList(report, {"Real Stats", "Replay Stats", "Playoff Stats", "Ratings"});
    reportLayout->addWidget(PlayerZList);
    PlayerSingleCareerList = fixedList(report, {"Single Season Stats", "Career Stats"});
    reportLayout->addWidget(PlayerSingleCareerList);
    reportLayout->addWidget(new QLabel("Team Stats", report));
    TeamStatsTypeList = fixedList(report, {"Game Averages", "Totals"});
    reportLayout->addWidget(TeamStatsTypeList);
    side->addWidget(report);

    auto* filterBox = new QGroupBox("Filter", this);
    auto* filterLayout = new QGridLayout(filterBox);
    firstFilterLabel = new QLabel("First Name", filterBox);
    secondFilterLabel = new QLabel("Last Name", filterBox);
    FirstText = new QLineEdit(filterBox);
    LastText = new QLineEdit(filterBox);
    filterLayout->addWidget(firstFilterLabel, 0, 0);
    filterLayout->addWidget(FirstText, 0, 1, 1, 4);
    filterLayout->addWidget(secondFilterLabel, 1, 0);
    filterLayout->addWidget(LastText, 1, 1, 1, 4);
    filterLayout->addWidget(new QLabel("Team Abbrev", filterBox), 2, 0);
    // The label takes column 0, so box i goes to column 1 + i. The name boxes above span these
    // same four columns.
    for (int i = 0; i < 4; ++i) {
        AbbrevText[static_cast<std::size_t>(i)] = new QLineEdit(filterBox);
        AbbrevText[static_cast<std::size_t>(i)]->setMaxLength(3);
        filterLayout->addWidget(AbbrevText[static_cast<std::size_t>(i)], 2, 1 + i);
    }
    filterLayout->addWidget(new QLabel("Year", filterBox), 3, 0);
    StartYearText = new QLineEdit(filterBox);
    LastYearText = new QLineEdit(filterBox);
    filterLayout->addWidget(StartYearText, 3, 1, 1, 2);
    filterLayout->addWidget(new QLabel("to", filterBox), 3, 3);
    filterLayout->addWidget(LastYearText, 3, 4);
    auto* types = new QGroupBox("Player Type", filterBox);
    auto* typesLayout = new QHBoxLayout(types);
    const char* typeNames[] = {"Pro", "College", "Draft"};
    for (int i = 0; i < 3; ++i) {
        PlayerTypeCheck[static_cast<std::size_t>(i)] = new QCheckBox(typeNames[i], types);
        typesLayout->addWidget(PlayerTypeCheck[static_cast<std::size_t>(i)]);
    }
    // Pro and College start checked and Draft does not. Clear Filter leaves these three as they
    // are.
    PlayerTypeCheck[0]->setChecked(true);
    PlayerTypeCheck[1]->setChecked(true);
    filterLayout->addWidget(types, 4, 0, 1, 5);
    auto* display = new QGroupBox("Display", filterBox);
    auto* displayLayout = new QHBoxLayout(display);
    SkaterOption = new QRadioButton("Skaters", display);
    GoalieOption = new QRadioButton("Goalies", display);
    SkaterOption->setChecked(true);
    displayLayout->addWidget(SkaterOption);
    displayLayout->addWidget(GoalieOption);
    filterLayout->addWidget(display, 5, 0, 1, 5);
    clearFilterButton = new QPushButton("Clear Filter", filterBox);
    clearFilterButton->setToolTip(" Clear The Search Filter ");
    filterLayout->addWidget(clearFilterButton, 6, 0, 1, 5);
    side->addWidget(filterBox);

    auto* minimums = new QGroupBox("Minimums", this);
    auto* minLayout = new QGridLayout(minimums);
    // The order of these headings must match the order of the boxes array in filter(), since a
    // minimum is tied to its field by index alone.
    const char* minNames[] = {"GP",  "G",   "Ast", "Pts", "PIM", "Toi", "Fight",
                              "SOG", "PPG", "W",   "L",   "SO",  "Sv",  "Sv%"};
    for (int i = 0; i < 14; ++i) {
        MinimumText[static_cast<std::size_t>(i)] = new QLineEdit(minimums);
        MinimumText[static_cast<std::size_t>(i)]->setMaximumWidth(60);
        // Seven minimums share a row, and each row of headings has its row of boxes beneath it.
        // Index 9, "W", gives 9 / 7 = 1 and 9 % 7 = 2, so its heading is at row 2, column 2 and
        // its box at row 3, column 2.
        minLayout->addWidget(new QLabel(minNames[i], minimums), (i / 7) * 2, i % 7);
        minLayout->addWidget(MinimumText[static_cast<std::size_t>(i)], (i / 7) * 2 + 1, i % 7);
    }
    side->addWidget(minimums);
    side->addStretch(1);
    // The panel gets its preferred width up to 440 pixels, plus the width of a vertical scroll
    // bar, so the bar never covers the boxes when it appears.
    sideScroll->setFixedWidth(std::min(440, sidePanel->sizeHint().width()) +
                              sideScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    // Right: the tabs, the result grid with its totals strip, and the record book.
    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    EncTab = new QTabBar(this);
    EncTab->addTab("Player-Stats");
    EncTab->addTab("Team-Stats");
    EncTab->addTab("Records");
    right->addWidget(EncTab);
    // Page 0 serves both the player and the team tab and page 1 holds the record book, so tab
    // numbers and page numbers differ; onEncTabClicked translates between them.
    Pages = new QStackedWidget(this);
    auto* searchPage = new QWidget(Pages);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->setSpacing(0);
    Grid = new platform::qt::GridView(searchPage);
    Grid->setObjectName("Grid");
    Grid->setTextElideMode(Qt::ElideLeft);
    HeaderGrid = new platform::qt::GridView(searchPage);
    HeaderGrid->setObjectName("HeaderGrid");
    HeaderGrid->setFixedHeight(28);
    // Stays hidden until showResult gets a result with totals to show.
    HeaderGrid->hide();
    searchLayout->addWidget(Grid, 1);
    searchLayout->addWidget(HeaderGrid);
    Pages->addWidget(searchPage);
    auto* recordPage = new QWidget(Pages);
    auto* recordLayout = new QHBoxLayout(recordPage);
    recordLayout->setContentsMargins(0, 0, 0, 0);
    for (int g = 0; g < 3; ++g) {
        RecordGrid[static_cast<std::size_t>(g)] = new platform::qt::GridView(recordPage);
        RecordGrid[static_cast<std::size_t>(g)]->setObjectName(QString("RecordGrid%1").arg(g));
        recordLayout->addWidget(RecordGrid[static_cast<std::size_t>(g)]);
    }
    Pages->addWidget(recordPage);
    right->addWidget(Pages, 1);

    auto* buttons = new QHBoxLayout;
    refreshButton = new QPushButton("&Refresh", this);
    viewPrintButton = new QPushButton("View/Print", this);
    CsvCommand = new QPushButton("CSV", this);
    CsvCommand->setToolTip(" Export Current List To A CSV File ");
    exitButton = new QPushButton("E&xit", this);
    for (QPushButton* b : {refreshButton, viewPrintButton, CsvCommand, exitButton}) buttons->addWidget(b);
    right->addLayout(buttons);

    // QComboBox sends activated only when the user picks an entry, not when code sets the index.
    // onActivated and BuildSeasonsIncludedList can therefore set the current entry without setting
    // off these handlers.
    connect(EncyclopediaList, &QComboBox::activated, this, [this](int i) { onEncyclopediaListClicked(i); });
    connect(SeasonsIncludedList, &QComboBox::activated, this,
            [this](int i) { onSeasonsIncludedListClicked(i); });
    connect(MaxRecordList, &QComboBox::activated, this, [this](int i) { onMaxRecordListClicked(i); });
    // Unlike activated above, this signal also fires when code changes the row, so the
    // setCurrentRow call further down reaches onPlayerZListClicked. That does no harm, as the
    // handler acts on row 3 alone.
    connect(PlayerZList, &QListWidget::currentRowChanged, this, [this](int i) { onPlayerZListClicked(i); });
    // Connected after the tabs are added, because QTabBar reports a change of current tab when its
    // first tab goes in.
    connect(EncTab, &QTabBar::currentChanged, this, [this](int t) { onEncTabClicked(t); });
    connect(Grid, &platform::qt::GridView::cellClicked, this, [this](int r, int c) { onGridClicked(r, c); });
    // Exit only hides the window, so the filter boxes and the last result are still there when it
    // is shown again.
    connect(exitButton, &QPushButton::clicked, this, [this] { hide(); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(viewPrintButton, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(CsvCommand, &QPushButton::clicked, this, [this] { onCsvClicked(); });
    connect(clearFilterButton, &QPushButton::clicked, this, [this] { onClearFilterClicked(); });

    // The load: records max from the setup, the report lists' first choices, an empty grid.
    const int max = session_.program.Settings.SetupData.EncyclopediaValue;
    // The stored value counts from 1 and the list index from 0. A stored 0 is raised to 1 and
    // selects the first entry; a value above the limit selects the last.
    MaxRecordList->setCurrentIndex(std::clamp(max, 1, kMaxRecordsPerCategory) - 1);
    PlayerZList->setCurrentRow(1);
    Grid->grid() = platform::Grid(1, 1, 1, 0);
    Grid->refresh();
    resize(platform::qt::FitToScreen(QSize(kDesignWidthPixels, 720)));
    // From here on onEncTabClicked does its work; until now it returned at once.
    loading_ = false;
}

// Reloads the lists each time the program shows the window. Spontaneous events come from the
// window system, for example when a minimised window is restored, and they cause no reload.
void EncyclopediaWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

// The stored slot counts from 1 and is clamped before it is used as an index, so a stored 0 reads
// the first name instead of running off the front of the array.
std::string EncyclopediaWindow::slotName() const {
    const auto& setup = session_.program.Settings.SetupData;
    const int slot = std::clamp<int>(setup.EncyclopediaSlot, 1, core::kHistorySlotCount);
    return platform::TrimSpaces(setup.EncyclopediaNames[static_cast<std::size_t>(slot - 1)]);
}

// Works the files out from the current setup on each call, so a change of slot or name takes
// effect at once. Callers must handle the empty result: searches treat it as a slot without
// records, and the editing commands do nothing.
std::optional<core::HistorySlotFiles> EncyclopediaWindow::slotFiles() const {
    // Without its folder the encyclopedia has no files (never ones beside the program).
    if (folder_.empty()) return std::nullopt;
    const auto& setup = session_.program.Settings.SetupData;
    return core::historySlotFiles(folder_,
                                  std::clamp<int>(setup.EncyclopediaSlot, 1, core::kHistorySlotCount),
                                  setup.EncyclopediaNames);
}

// The cast relies on StatsView numbering its values in the order of the rows in PlayerZList. No
// selection, row -1, counts as row 0.
StatsView EncyclopediaWindow::view() const {
    return static_cast<StatsView>(std::clamp(PlayerZList->currentRow(), 0, 3));
}

// A hook, when set, takes the place of exec. It must return only once the dialog is finished,
// because callers such as onAddDataClicked read the dialog's flags straight afterwards.
void EncyclopediaWindow::runModal(QDialog& child) {
    if (hooks_.RunModal)
        hooks_.RunModal(child);
    else
        child.exec();
}

// Refills the slot list from the setup and selects the current slot again. It calls the list's
// handler itself because setting the index from code does not, so the setup is saved and
// SlotChosen is told each time, even when the slot is unchanged.
void EncyclopediaWindow::onActivated() {
    const auto& setup = session_.program.Settings.SetupData;
    EncyclopediaList->clear();
    for (const std::string& name : setup.EncyclopediaNames) EncyclopediaList->addItem(fromRecordText(name));
    const int slot = std::clamp<int>(setup.EncyclopediaSlot, 1, core::kHistorySlotCount);
    EncyclopediaList->setCurrentIndex(slot - 1);
    onEncyclopediaListClicked(slot - 1);
}

// The rows stay on screen but can no longer be deleted: the list of seasons is empty, and -1
// matches no tab.
void EncyclopediaWindow::forgetFound() {
    found_.clear();
    foundTab_ = -1;
}

// Cuts the grid down to its heading row as well as forgetting the seasons behind it, and brings
// last_ into line with what is shown. Used when the rows on show may stand for seasons that are
// gone.
void EncyclopediaWindow::clearResults() {
    forgetFound();
    Grid->grid().setRows(1);
    Grid->refresh();
    last_.Grid = Grid->grid();
    last_.TotalsShown = false;
    RecordsFoundLabel->clear();
    HeaderGrid->hide();
}

// Stores the slot as index + 1, saves the setup, then announces the choice, so SlotChosen runs
// with the setup already changed. Choosing the slot already in use keeps the found seasons; a
// different slot drops them, since deleting would otherwise be carried out on another slot's
// files.
void EncyclopediaWindow::onEncyclopediaListClicked(int index) {
    if (index < 0) return;
    auto& setup = session_.program.Settings.SetupData;
    const int before = setup.EncyclopediaSlot;
    setup.EncyclopediaSlot = static_cast<std::uint8_t>(index + 1);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    if (hooks_.SlotChosen) hooks_.SlotChosen(index + 1);
    if (before != index + 1) forgetFound();
    BuildSeasonsIncludedList();
}

// Fills the season list from the slot's files and selects the last entry without searching. A slot
// with no seasons, with no folder or with files that can't be read shows the single entry kNone.
void EncyclopediaWindow::BuildSeasonsIncludedList() {
    SeasonsIncludedList->clear();
    SeasonList list;
    try {
        if (const auto files = slotFiles()) list = buildSeasonList(*files);
    } catch (const std::exception&) {
        list = {};  // an unusable slot shows no seasons
    }
    if (list.Entries.empty()) list = SeasonList{{messages::kNone}, messages::kNone};
    for (const std::string& e : list.Entries) SeasonsIncludedList->addItem(fromRecordText(e));
    SeasonsIncludedList->setEnabled(true);
    SeasonsIncludedList->setCurrentIndex(SeasonsIncludedList->count() - 1);
}

// Turns the chosen entry into a start and end year. The boxes must be filled before RunSearch,
// which reads the years back from them through filter(). An entry that yields no years leaves the
// boxes and the results as they were.
void EncyclopediaWindow::onSeasonsIncludedListClicked(int index) {
    if (index < 0) return;
    const auto years = pickedYears(toRecordText(SeasonsIncludedList->itemText(index)));
    if (!years) return;
    StartYearText->setText(fromRecordText(years->first));
    LastYearText->setText(fromRecordText(years->second));
    RunSearch();
    EncyclopediaList->setFocus();
}

// Stores and saves the new limit but does not rebuild the record book; RunSearch reads the limit
// from the list the next time it builds one.
void EncyclopediaWindow::onMaxRecordListClicked(int index) {
    session_.program.Settings.SetupData.EncyclopediaValue = static_cast<std::uint8_t>(index + 1);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void EncyclopediaWindow::onPlayerZListClicked(int index) {
    // Ratings are shown season by season.
    if (index == 3) PlayerSingleCareerList->setCurrentRow(0);
}

// Fits the panel to the tab, then searches. On the team tab the first box takes the team name and
// the last-name box is hidden. The record book has no found rows behind it, so deleting is
// switched off there.
void EncyclopediaWindow::onEncTabClicked(int tab) {
    if (loading_) return;
    DeleteFoundAction->setEnabled(tab != 2);
    firstFilterLabel->setText(tab == 1 ? "Team Name" : "First Name");
    secondFilterLabel->setVisible(tab != 1);
    LastText->setVisible(tab != 1);
    Pages->setCurrentIndex(tab == 2 ? 1 : 0);
    DisplayData();
}

// RunSearch deals with standard exceptions itself, so a failed read still comes back here and the
// cursor is restored. Each override needs its own restore, as Qt stacks them.
void EncyclopediaWindow::DisplayData() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunSearch();
    QApplication::restoreOverrideCursor();
}

// Passes the text on as typed, without checking that years or minimums are numbers. On the team
// tab the team name travels in FirstName.
SearchFilter EncyclopediaWindow::filter() const {
    SearchFilter f;
    f.FirstName = toRecordText(FirstText->text());
    f.LastName = toRecordText(LastText->text());
    for (std::size_t i = 0; i < 4; ++i) f.Abbreviations[i] = toRecordText(AbbrevText[i]->text());
    f.StartYear = toRecordText(StartYearText->text());
    f.LastYear = toRecordText(LastYearText->text());
    f.Pro = PlayerTypeCheck[0]->isChecked();
    f.College = PlayerTypeCheck[1]->isChecked();
    f.Draft = PlayerTypeCheck[2]->isChecked();
    // Same order as the headings in the constructor: entry 0 is GP and fills Games, entry 9 is W
    // and fills Wins, entry 13 is Sv% and fills SavePercent. A new minimum has to be added at the
    // same place in both, and the count of 14 raised.
    std::string* boxes[] = {&f.Games,      &f.Goals,    &f.Assists, &f.Points,         &f.PenaltyMinutes,
                            &f.IceMinutes, &f.Fights,   &f.Shots,   &f.PowerPlayGoals, &f.Wins,
                            &f.Losses,     &f.Shutouts, &f.Saves,   &f.SavePercent};
    for (std::size_t i = 0; i < 14; ++i) *boxes[i] = toRecordText(MinimumText[i]->text());
    return f;
}

// Shows a search's rows, totals and caption, and ties the found seasons to the current tab for a
// later delete. Alignment is changed on copies, leaving last_ as the search returned it. An empty
// caption leaves the label's earlier text standing.
void EncyclopediaWindow::showResult(SearchResult result) {
    last_ = std::move(result);
    // Figures and their headings stand at the right of their columns, so a narrow column cuts a
    // heading's leading spaces rather than its letters.
    platform::Grid shown = last_.Grid;
    platform::Grid totals = last_.Totals;
    // Column 0 and columns headed "Team" keep the alignment the search gave them. The heading is
    // trimmed before the comparison because headings may carry leading spaces.
    for (int c = 1; c < shown.cols(); ++c) {
        if (platform::TrimSpaces(shown.text(0, c)) == "Team") continue;
        shown.setColAlignment(c, platform::Alignment::RightCenter);
        totals.setColAlignment(c, platform::Alignment::RightCenter);
    }
    setGrid(Grid, shown);
    setGrid(HeaderGrid, totals);
    HeaderGrid->setVisible(last_.TotalsShown);
    if (!last_.Caption.empty()) {
        RecordsFoundLabel->setText(fromRecordText(last_.Caption));
        RecordsFoundLabel->setStyleSheet(last_.CaptionRed ? "color: #ff0000;" : "color: #000000;");
    }
    found_ = last_.FoundRecords;
    foundTab_ = EncTab->currentIndex();
    // No column counts as sorted in a fresh result, so the first click on a column sorts it
    // ascending.
    sortColumn_ = -1;
}

// Reads just what the tab needs: the team file for team stats, the player file for player stats,
// both for the record book. Without slot files it searches empty lists, which replaces the old
// result. If a read throws, the message is shown and the earlier result and its found seasons stay
// in place.
void EncyclopediaWindow::RunSearch() {
    const auto files = slotFiles();
    const int tab = EncTab->currentIndex();
    // A window 1500 pixels wide gives 1.25, so the search columns come out a quarter wider than in
    // the design.
    const double scale = static_cast<double>(width()) / kDesignWidthPixels;
    try {
        if (tab == 1) {
            const auto teams =
                files ? core::readTeamHistory(files->TeamFile).Seasons : std::vector<core::TeamRecord>{};
            showResult(searchTeams(teams, filter(), view(), TeamStatsTypeList->currentRow() != 0, scale));
            return;
        }
        // Read once here for both the player tab and the record book.
        const auto players =
            files ? core::readPlayerHistory(files->PlayerFile).Seasons : std::vector<core::PlayerRecord>{};
        if (tab == 0) {
            const bool careers = PlayerSingleCareerList->currentRow() == 1;
            showResult(SkaterOption->isChecked() ? searchSkaters(players, filter(), view(), careers, scale)
                                                 : searchGoalies(players, filter(), view(), careers, scale));
            return;
        }
        // Reading a large slot takes a while: say so before the files are read.
        RecordsFoundLabel->setText(" Building Record Book.. ");
        RecordsFoundLabel->setStyleSheet("color: #000000;");
        // Paints at once. The work below holds up the event loop, so an ordinary update would
        // appear only after the book was finished.
        RecordsFoundLabel->repaint();
        const auto teams =
            files ? core::readTeamHistory(files->TeamFile).Seasons : std::vector<core::TeamRecord>{};
        const auto books =
            buildRecordBook(players, teams, filter(), view(), MaxRecordList->currentIndex() + 1);
        for (std::size_t g = 0; g < 3; ++g) {
            platform::Grid grid = books[g];
            // Value, name, abbreviation, year, and a sliver.
            const int w = (std::max(RecordGrid[g]->width(), 300) - 24) * 15;  // less the scroll bar
            const double shares[] = {0.13, 0.565, 0.12, 0.12, 0.005};
            for (int c = 0; c < 5; ++c) grid.setColWidth(c, static_cast<int>(w * shares[c]));
            grid.backColorFixed = platform::colours::Black;
            grid.foreColorFixed = platform::colours::White;
            setGrid(RecordGrid[g], grid);
        }
        RecordsFoundLabel->clear();
    } catch (const std::exception& e) {
        dialogs().message(this, fromRecordText(e.what()), "Encyclopedia");
    }
}

void EncyclopediaWindow::onRefreshClicked() { RunSearch(); }

// Clicks in rows 0 and 1 sort; lower rows are ignored. With fewer than three rows there is at most
// one record under the heading and nothing to sort. Clicking column 4 twice sorts it ascending,
// then descending, and a click on column 2 after that starts ascending again.
void EncyclopediaWindow::onGridClicked(int row, int col) {
    platform::Grid& g = Grid->grid();
    if (row > 1 || g.rows() < 3 || col < 0) return;
    sortAscending_ = sortColumn_ == col ? !sortAscending_ : true;
    sortColumn_ = col;
    g.sortRows(1, g.rows() - 1, col,
               sortAscending_ ? platform::SortMode::GenericAscending : platform::SortMode::GenericDescending);
    // Keeps the stored result in the same order as the rows on show.
    last_.Grid = g;
    Grid->refresh();
}

// Prints what the grids hold now, including any sorting, rather than searching again. The record
// book sends its three grids together; the other tabs send one grid with the kind that matches it.
// Without a ShowReport hook nothing happens.
void EncyclopediaWindow::onViewPrintClicked() {
    if (!hooks_.ShowReport) return;
    const int tab = EncTab->currentIndex();
    if (tab == 2) {
        std::array<platform::Grid, 3> books;
        for (std::size_t g = 0; g < 3; ++g) books[g] = RecordGrid[g]->grid();
        hooks_.ShowReport(this, "DATA", recordBookPrintout(books));
    } else {
        const PrintedGrid kind = tab == 1                    ? PrintedGrid::Teams
                                 : SkaterOption->isChecked() ? PrintedGrid::Skaters
                                                             : PrintedGrid::Goalies;
        hooks_.ShowReport(this, "DATA", gridPrintout(Grid->grid(), kind));
    }
    onActivated();
}

// Exports the grid as shown, in its present order. The record book is left out, as it is spread
// over three grids and the hook takes one.
void EncyclopediaWindow::onCsvClicked() {
    if (EncTab->currentIndex() == 2 || !hooks_.ExportCsv) return;
    hooks_.ExportCsv(this, Grid->grid());
    onActivated();
}

// Empties the text boxes only. The player types, the skater or goalie choice and the rows on show
// stay until the next search.
void EncyclopediaWindow::onClearFilterClicked() {
    for (QLineEdit* e : {FirstText, LastText, StartYearText, LastYearText}) e->clear();
    for (QLineEdit* e : AbbrevText) e->clear();
    for (QLineEdit* e : MinimumText) e->clear();
}

// Deletes from the player or the team file, depending on the tab, after two questions that both
// need a Yes. The tab check matters because found_ means player seasons after one search and team
// seasons after another, and a failed search on a new tab leaves the earlier tab's seasons in it.
void EncyclopediaWindow::onDeleteFoundRecordsClicked() {
    const int tab = EncTab->currentIndex();
    if (tab == 2) {
        dialogs().message(this, messages::kNotForRecords, messages::kInvalidChoice);
        return;
    }
    // Only the seasons behind the rows of this tab's last search, in the slot they came from.
    if (found_.empty() || foundTab_ != tab) {
        dialogs().message(this, messages::kNothingToDelete);
        return;
    }
    if (dialogs().question(this, messages::kDeleteFound) != Answer::Yes) return;
    if (dialogs().question(this, messages::kConfirmDeleteFound) != Answer::Yes) return;
    const auto files = slotFiles();
    try {
        if (files) {
            if (tab == 0)
                deletePlayerSeasons(files->PlayerFile, found_);
            else
                deleteTeamSeasons(files->TeamFile, found_);
        }
    } catch (const std::exception& e) {
        dialogs().message(this, fromRecordText(e.what()), "Encyclopedia");
    }
    // Done after a failure too, so that rows whose seasons may already be gone are not offered for
    // deletion again.
    clearResults();
    BuildSeasonsIncludedList();
}

// Cleans the player file of the current slot after one question. A file that is missing or shorter
// than 1000 bytes is left alone and no message follows.
void EncyclopediaWindow::onCleanEncyclopediaClicked() {
    if (dialogs().question(this, messages::kCleanQuestion) != Answer::Yes) return;
    const auto files = slotFiles();
    if (!files) return;
    try {
        const auto length = platform::existingFileLength(files->PlayerFile);
        if (!length || *length < 1000) return;
        RecordsFoundLabel->setText(messages::kCleaning);
        RecordsFoundLabel->setStyleSheet("color: #ff0000;");
        // The cleaning runs on this same thread, so the notice has to be painted before it starts.
        RecordsFoundLabel->repaint();
        cleanPlayerHistory(files->PlayerFile);
    } catch (const std::exception& e) {
        RecordsFoundLabel->clear();
        dialogs().message(this, fromRecordText(e.what()), "Encyclopedia");
        return;
    }
    forgetFound();  // the seasons were renumbered
    RecordsFoundLabel->clear();
    dialogs().message(this, messages::kCleanDone);
    BuildSeasonsIncludedList();
}

// Empties the current slot after two questions that both need a Yes. The name is read once, so
// both questions show the same one. The results are cleared even if erasing fails, because some of
// the files may have been emptied by then.
void EncyclopediaWindow::onEraseEncyclopediaClicked() {
    const std::string name = slotName();
    if (dialogs().question(this, fromRecordText(messages::eraseQuestion(name)), {}, Icon::Critical) !=
        Answer::Yes)
        return;
    if (dialogs().question(this, fromRecordText(messages::eraseConfirmation(name)), {}, Icon::Critical) !=
        Answer::Yes)
        return;
    try {
        if (const auto files = slotFiles()) eraseSlot(*files);
    } catch (const std::exception& e) {
        dialogs().message(this, fromRecordText(e.what()), "Encyclopedia");
    }
    clearResults();
    BuildSeasonsIncludedList();
}

// Opens the add dialog on the current slot and brings the window up to date from the two flags the
// dialog leaves behind. Emptying is tested first because a slot can be emptied and then added to
// in one visit, and the rows on show must then go as well.
void EncyclopediaWindow::onAddDataClicked() {
    const auto files = slotFiles();
    if (!files) return;
    // Season folders are offered from the data root's "seasons" folder, else beside the league.
    fs::path parent = platform::findInFolder(folder_, "seasons");
    std::error_code ec;
    // The error_code form reports a folder that is missing or can't be read as false instead of
    // throwing, and the league folder's parent is used in its place.
    if (!fs::is_directory(parent, ec)) parent = session_.league.LeagueFolder.parent_path();
    EncyclopediaAddSeasonsDialog add(*files, slotName(), parent, this);
    std::vector<std::string> entries;
    // Hands over the entries as displayed, so for a slot without seasons the dialog receives the
    // kNone entry.
    for (int i = 0; i < SeasonsIncludedList->count(); ++i)
        entries.push_back(toRecordText(SeasonsIncludedList->itemText(i)));
    add.setIncluded(entries);
    runModal(add);
    // Rows of an emptied slot would still offer seasons that are gone.
    if (add.emptied())
        clearResults();
    else if (add.added())
        forgetFound();
    // Rebuilds the season list so that added years appear, whether or not the dialog changed
    // anything.
    onActivated();
    // The record book on show was built from the files before the add; build it again.
    if (add.added() && EncTab->currentIndex() == 2) RunSearch();
}

// The editor works directly on the setup's names through a reference and is given the save hook
// for them. The names also go into slotFiles(), so the found seasons are dropped afterwards in
// case the slot's files are now different ones. onActivated then shows the new names in the slot
// list.
void EncyclopediaWindow::onEditNamesClicked() {
    auto& names = session_.program.Settings.SetupData.EncyclopediaNames;
    EncyclopediaNamesDialog editor(folder_, names, hooks_.SaveSetup, this);
    runModal(editor);
    forgetFound();
    onActivated();
}

// The editor is given the slot's player file and not its team file. Rows already on show keep
// their old abbreviations until the next search, as onActivated refreshes only the slot and season
// lists.
void EncyclopediaWindow::onEditAbbreviationsClicked() {
    const auto files = slotFiles();
    if (!files) return;
    EncyclopediaTeamAbbreviationsDialog editor(files->PlayerFile, this);
    runModal(editor);
    onActivated();
}

// Works like the abbreviation editor, on the same player file. The found seasons are kept, so rows
// from the last search can still be deleted after a name is edited.
void EncyclopediaWindow::onEditPlayerNamesClicked() {
    const auto files = slotFiles();
    if (!files) return;
    EncyclopediaPlayerNamesDialog editor(files->PlayerFile, this);
    runModal(editor);
    onActivated();
}

}  // namespace history::ui
