/*
 * Gathers the search choices into a PlayerDbSearch, has BuildPlayerDbGrid turn it into rows, and
 * shows those rows in a sortable, printable and exportable grid. A changed control leads to
 * DisplayData, which rebuilds grid_ and passes it to showGrid; sorts reorder grid_ itself and then
 * call showGrid again, so grid_ stays the source for the display, printing and the player card.
 * The minimum boxes write straight into the shared setup record, which reaches storage only when
 * the SaveSetup hook runs. Three flags steer rebuilding: loading_ holds it off while the window is
 * built, skipRefresh_ while boxes are cleared in bulk, and forceDisplay_ lets RefreshReport
 * through in combo mode.
 */
#include "reports/ui/PlayerDatabaseWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "core/league/LeagueLogo.h"
#include "platform/Numbers.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"
#include "reports/PlayerDatabase.h"
#include "reports/ui/CsvExportDialog.h"
#include "reports/ui/PlayerDatabaseLayoutDialog.h"

namespace reports::ui {

namespace {
// The opening choice that starts the program on this window.
constexpr std::uint8_t kOpeningScreenDatabase = 3;
}  // namespace

namespace {

using M = PlayerDbMinimum;

// Ties a minimum to its caption and the number of characters its box takes. The constructor walks
// the table three times: to create the boxes, to fill in the stored values and to connect the
// change handler.
struct MinimumBox {
    M box;
    const char* label;
    int maxLength;
};
// The order here is the order on screen, and the skater entries must come before the goalie ones
// because the layout restarts its column at GoalieGames. The 15 skater boxes take grid columns 1
// to 15 and the 6 goalie boxes columns 1 to 6, which leaves columns 16 and 7 for the clear
// buttons; another entry would run into one of them.
constexpr MinimumBox kBoxes[] = {
    {M::Games, "GP", 3},
    {M::Toi, "TOI", 4},
    {M::ToiPerGame, "TOI/G", 4},
    {M::Points, "Pts", 3},
    {M::Assists, "Ast", 3},
    {M::Goals, "Goals", 3},
    {M::Pim, "PIM", 4},
    {M::Fights, "Fights", 3},
    {M::Offense, "Off", 4},
    {M::Defense, "Def", 4},
    {M::PowerPlayGoals, "PPG", 3},
    {M::ShortHandedGoals, "SHG", 3},
    {M::ShootingPct, "S%", 4},
    {M::Shots, "SOG", 3},
    {M::PlusMinus, "+/-", 4},
    {M::GoalieGames, "GP", 3},
    {M::GoalieSaves, "Saves", 4},
    {M::GoalieSavePct, "Save%", 4},
    {M::GoalieMaxGaa, "GAA(Max)", 4},
    {M::GoalieRating, "Rating", 4},
    {M::GoalieWins, "Wins", 4},
};

// The stored value of a box, as the box shows it when the window loads (0 shows empty).
double storedMinimum(const core::SetupRecord& s, M box) {
    // A box without a case falls through to 0 and so opens empty.
    switch (box) {
        case M::Games:
            return s.DbMinGames;
        case M::Toi:
            return s.DbMinToi;
        case M::ToiPerGame:
            return s.DbMinToiPerGame;
        case M::Points:
            // The slots of DbMinSkater run Points, Assists, Goals, PIM, Fights, Offense, Defense,
            // power-play and short-handed goals. storeMinimum has to use the same slot for the
            // same box, or a value comes back in another box at the next visit.
            return s.DbMinSkater[0];
        case M::Assists:
            return s.DbMinSkater[1];
        case M::Goals:
            return s.DbMinSkater[2];
        case M::Pim:
            return s.DbMinSkater[3];
        case M::Fights:
            return s.DbMinSkater[4];
        case M::Offense:
            return s.DbMinSkater[5];
        case M::Defense:
            return s.DbMinSkater[6];
        case M::PowerPlayGoals:
            return s.DbMinSkater[7];
        case M::ShortHandedGoals:
            return s.DbMinSkater[8];
        case M::ShootingPct:
            return s.DbMinShootingPct;
        case M::Shots:
            return s.DbMinShots;
        case M::PlusMinus:
            return s.DbMinPlusMinus;
        case M::GoalieGames:
            return s.DbMinGoalieGames;
        case M::GoalieSaves:
            return s.DbMinSaves;
        case M::GoalieSavePct:
            return s.DbMinSavePct;
        case M::GoalieMaxGaa:
            return s.DbMaxGaa;
        case M::GoalieRating:
            return s.DbMinGoalieRating;
        case M::GoalieWins:
            return s.DbMinGoalieWins;
        default:
            return 0;
    }
}

// Writes one box's text into the setup record, the counterpart of storedMinimum. Per-game,
// percentage, GAA and rating boxes keep the decimal value v; the count boxes and the offense and
// defense minimums take the integer from PlayerDbStoredMinimum. Nothing is saved to storage here.
void storeMinimum(core::SetupRecord& s, M box, const std::string& text) {
    const double v = PlayerDbBoxValue(text);
    const auto whole = static_cast<std::int16_t>(PlayerDbStoredMinimum(box, text));
    switch (box) {
        case M::Games:
            s.DbMinGames = static_cast<std::uint8_t>(PlayerDbStoredMinimum(box, text));
            break;
        case M::Toi:
            s.DbMinToi = whole;
            break;
        case M::ToiPerGame:
            s.DbMinToiPerGame = v;
            break;
        case M::Points:
            s.DbMinSkater[0] = whole;
            break;
        case M::Assists:
            s.DbMinSkater[1] = whole;
            break;
        case M::Goals:
            s.DbMinSkater[2] = whole;
            break;
        case M::Pim:
            s.DbMinSkater[3] = whole;
            break;
        case M::Fights:
            s.DbMinSkater[4] = whole;
            break;
        case M::Offense:
            s.DbMinSkater[5] = whole;
            break;
        case M::Defense:
            s.DbMinSkater[6] = whole;
            break;
        case M::PowerPlayGoals:
            s.DbMinSkater[7] = whole;
            break;
        case M::ShortHandedGoals:
            s.DbMinSkater[8] = whole;
            break;
        case M::ShootingPct:
            s.DbMinShootingPct = v;
            break;
        case M::Shots:
            s.DbMinShots = whole;
            break;
        case M::PlusMinus:
            // For plus/minus a 0 is a real limit, so the number alone can't tell "0" from an empty
            // box. The flag is 1 when the box holds text: "0" stores flag 1 and shows again as 0
            // on loading, while an empty box stores flag 0 and stays empty.
            s.DbMinPlusMinusSign = text.empty() ? 0 : 1;
            s.DbMinPlusMinus = whole;
            break;
        case M::GoalieGames:
            s.DbMinGoalieGames = whole;
            break;
        case M::GoalieSaves:
            s.DbMinSaves = whole;
            break;
        case M::GoalieSavePct:
            s.DbMinSavePct = v;
            break;
        case M::GoalieMaxGaa:
            s.DbMaxGaa = v;
            break;
        case M::GoalieRating:
            s.DbMinGoalieRating = v;
            break;
        case M::GoalieWins:
            s.DbMinGoalieWins = whole;
            break;
        default:
            break;
    }
}

// Strips spaces at both ends, not tabs or other white space. Text that is empty or all spaces
// gives an empty string, and that early return also guarantees that the search from the end finds
// a character. For "  AB " the first is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are
// kept.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

// Builds the widgets, puts the stored choices into them, connects the signals and only then shows
// data. Connecting after the stored values are in place keeps those setText calls from running
// MinimumChanged and writing back to the setup record.
PlayerDatabaseWindow::PlayerDatabaseWindow(PlayerDatabaseSources sources, PlayerDatabaseHooks hooks,
                                           QWidget* parent)
    : QDialog(parent), src_(std::move(sources)), hooks_(std::move(hooks)) {
    setObjectName("HKVIEWDATAPLAYER");
    setWindowTitle("Pelvane Hockey Database ");
    auto* top = new QVBoxLayout(this);

    auto* choices = new QHBoxLayout;
    ReportList = new QComboBox(this);
    // The list is still empty here, so CurrentReport gives 0 and the first named report is
    // selected; the stored report is chosen further down.
    fillReportList();
    Zlist = new QComboBox(this);
    // The positions matter: search() turns index 0 into kind 1 and index 1 into kind 2, and other
    // methods test or set these indexes directly.
    Zlist->addItems({"Real Stats", "Replay Stats"});
    TEAMlist = new QComboBox(this);
    fillTeamList();
    PositionList = new QComboBox(this);
    PositionList->addItems(
        {"All Positions", "Skater", "Goalie", "Forward", "Defenseman", "Center", "Right Wing", "Left Wing"});
    PositionCheck = new QCheckBox("Position", this);
    PositionCheck->setChecked(true);
    AgeCheck = new QCheckBox("Age", this);
    SalaryCheck = new QCheckBox("Salary", this);
    FreeAgentsCheck = new QCheckBox("Free Agents", this);
    FreeAgentsCheck->setChecked(true);
    ComboSearchCheck = new QCheckBox("Combo Search", this);
    ComboSearchCheck->setToolTip(
        " Add players to the existing display. When this box is checked you must click refresh to update "
        "the display.");
    OpeningCheck = new QCheckBox("Opening Screen", this);
    OpeningCheck->setToolTip(" Display this screen when starting the program. ");
    // Set from code, this doesn't reach onOpeningCheckClicked, which listens to clicked and not to
    // toggled.
    OpeningCheck->setChecked(src_.setup->OpeningScreenChoice == kOpeningScreenDatabase);
    const auto labelled = [&](const char* caption, QWidget* w) {
        choices->addWidget(new QLabel(caption, this));
        choices->addWidget(w);
    };
    labelled("Report", ReportList);
    labelled("Stats", Zlist);
    labelled("Teams", TEAMlist);
    labelled("Positions", PositionList);
    for (QWidget* w : std::initializer_list<QWidget*>{PositionCheck, AgeCheck, SalaryCheck, FreeAgentsCheck,
                                                      ComboSearchCheck, OpeningCheck})
        choices->addWidget(w);
    PlayoffModuleLabel = new QLabel("Playoffs", this);
    PlayoffModuleLabel->setObjectName("PlayoffModuleLabel");
    PlayoffModuleLabel->setVisible(src_.rules->PlayoffLeagueFlag != 0);
    choices->addWidget(PlayoffModuleLabel);
    choices->addStretch(1);
    top->addLayout(choices);

    auto* boxes = new QGridLayout;
    // Puts the caption in the given row and the edit box in the row below, so a line of boxes uses
    // two grid rows: skaters 2 and 3, goalies 4 and 5. The edit pointer is taken by reference
    // because the new box is stored in the caller's member.
    auto addBox = [&](const char* label, QLineEdit*& edit, int maxLength, int row, int col) {
        boxes->addWidget(new QLabel(label, this), row, col);
        edit = new QLineEdit(this);
        edit->setMaxLength(maxLength);
        edit->setFixedWidth(48);
        boxes->addWidget(edit, row + 1, col);
    };
    addBox("First Name", FirstNameText, 15, 0, 0);
    FirstNameText->setFixedWidth(110);
    addBox("Last Name", LastNameText, 15, 0, 1);
    LastNameText->setFixedWidth(110);
    addBox("Years", FirstYearText, 4, 0, 2);
    addBox("to", LastYearText, 4, 0, 3);
    // The recent leagues beside the name boxes, where the row has room: the window stays within
    // a small screen's width.
    boxes->addWidget(new QLabel(" Recent Leagues ", this), 0, 5, 1, 4);
    RecentList = new QComboBox(this);
    // The width follows the 30 characters set below rather than the longest entry, so a long
    // league name can't widen the window.
    RecentList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    RecentList->setMinimumContentsLength(30);
    fillRecentList();
    boxes->addWidget(RecentList, 1, 5, 1, 8);
    boxes->addWidget(new QLabel("Skater Minimums", this), 2, 0);
    boxes->addWidget(new QLabel("Goalie Minimums", this), 4, 0);
    int col = 1;
    for (const MinimumBox& b : kBoxes) {
        // Relies on the enum placing GoalieGames and the other goalie boxes after the last skater
        // box.
        const bool goalie = b.box >= M::GoalieGames;
        if (goalie && col > 0 && b.box == M::GoalieGames) col = 1;
        addBox(b.label, Minimums[static_cast<std::size_t>(b.box)], b.maxLength, goalie ? 4 : 2, col++);
    }
    ClearSkaterFilterCommand = new QPushButton("Clear Skater Minimums", this);
    ClearGoalieFilterCommand = new QPushButton("Clear Goalie Minimums", this);
    boxes->addWidget(ClearSkaterFilterCommand, 3, 16, 1, 3);
    boxes->addWidget(ClearGoalieFilterCommand, 5, 7, 1, 3);
    // col is 7 after the goalie boxes, so column 17 takes the spare width and the boxes stay
    // packed to the left.
    boxes->setColumnStretch(col + 10, 1);
    top->addLayout(boxes);

    DATAgrid = new platform::qt::GridView(this);
    top->addWidget(DATAgrid, 1);

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton("View/Print", this);
    buttons->addWidget(print);
    buttons->addWidget(new QLabel("Print Max", this));
    PrintMaxList = new QComboBox(this);
    PrintMaxList->setObjectName("PrintMaxList");
    // A count of its own may be typed as well as chosen.
    PrintMaxList->setEditable(true);
    // A typed count is used for printing but not added to the list.
    PrintMaxList->setInsertPolicy(QComboBox::NoInsert);
    PrintMaxList->addItem("All");
    for (int n = 10; n <= 100; n += 10) PrintMaxList->addItem(QString::number(n));
    buttons->addWidget(PrintMaxList);
    LeagueLogoImage = new QLabel(this);
    LeagueLogoImage->setObjectName("LeagueLogoImage");
    LeagueLogoImage->setFixedSize(40, 40);
    LeagueLogoImage->setScaledContents(true);
    buttons->addWidget(LeagueLogoImage);
    DisplayLeagueLogo();
    auto* csv = new QPushButton("CSV", this);
    csv->setToolTip(" Export Data To Csv File. ");
    auto* refresh = new QPushButton("&Refresh", this);
    auto* layout = new QPushButton("&Layout", this);
    ExitCommand = new QPushButton("E&xit", this);
    buttons->addWidget(csv);
    buttons->addWidget(refresh);
    buttons->addWidget(layout);
    buttons->addStretch(1);
    buttons->addWidget(ExitCommand);
    top->addLayout(buttons);

    // The stored choices come back: a report outside 1..100 opens the first, a team choice
    // beyond the list "All Teams".
    core::SetupRecord& setup = *src_.setup;
    // The list skips unnamed reports, so a report's position can differ from its number and it
    // must be looked up by the number kept as item data. When that number isn't in the list,
    // findData gives -1 and max turns it into the first entry.
    const int report = PlayerDbReportFor(setup.PlayerDbReport);
    ReportList->setCurrentIndex(std::max(0, ReportList->findData(report)));
    // The stored team choice is a position in the list, not a team number, so the list must be
    // filled first for its count to be right.
    TEAMlist->setCurrentIndex(PlayerDbTeamChoiceFor(setup.PlayerDbSetting, TEAMlist->count()));
    for (const MinimumBox& b : kBoxes) {
        const double v = storedMinimum(setup, b.box);
        // Plus/minus is shown by its flag, since a stored 0 may be a limit the user typed; for the
        // other boxes 0 means no entry.
        const bool shown = b.box == M::PlusMinus ? setup.DbMinPlusMinusSign != 0 : v != 0;
        if (shown) Minimums[static_cast<std::size_t>(b.box)]->setText(QString::number(v));
    }
    // A league that hides real statistics shows the replayed season only.
    if (src_.rules->HideRealStats == 1) {
        Zlist->setCurrentIndex(1);
        Zlist->setEnabled(false);
    }

    // activated fires only when the user picks an entry. Code that calls setCurrentIndex on these
    // lists therefore starts no handler and has to call DisplayData or RefreshReport itself.
    connect(ReportList, &QComboBox::activated, this, &PlayerDatabaseWindow::onReportListClicked);
    connect(TEAMlist, &QComboBox::activated, this, &PlayerDatabaseWindow::onTeamListClicked);
    connect(RecentList, &QComboBox::activated, this, &PlayerDatabaseWindow::onRecentListClicked);
    connect(OpeningCheck, &QCheckBox::clicked, this, &PlayerDatabaseWindow::onOpeningCheckClicked);
    for (QComboBox* c : {Zlist, PositionList})
        connect(c, &QComboBox::activated, this, [this] { DisplayData(); });
    // "Combo Search" is left out on purpose of the loop's effect: ticking it rebuilds nothing by
    // itself and is read at the next display.
    for (QCheckBox* c : {PositionCheck, AgeCheck, SalaryCheck, FreeAgentsCheck})
        connect(c, &QCheckBox::toggled, this, [this] { DisplayData(); });
    // textChanged also fires when code changes the text, unlike the lists' activated; this is why
    // the clear buttons raise skipRefresh_ first.
    for (QLineEdit* e : {FirstNameText, LastNameText, FirstYearText, LastYearText})
        connect(e, &QLineEdit::textChanged, this, [this] { DisplayData(); });
    for (const MinimumBox& b : kBoxes)
        connect(Minimums[static_cast<std::size_t>(b.box)], &QLineEdit::textChanged, this,
                [this, box = b.box] { MinimumChanged(box); });
    // Row 0 is the header. A left press passes false to the sort, the same direction RefreshReport
    // uses for highest first; a right press passes true.
    connect(DATAgrid, &platform::qt::GridView::cellPressed, this,
            [this](int row, int column, Qt::MouseButton button) {
                if (row == 0 && (button == Qt::LeftButton || button == Qt::RightButton))
                    HeaderClick(column, button == Qt::RightButton);
            });
    connect(DATAgrid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int row, int) { onDataGridDoubleClicked(row); });
    connect(ClearSkaterFilterCommand, &QPushButton::clicked, this,
            &PlayerDatabaseWindow::onClearSkaterFilterClicked);
    connect(ClearGoalieFilterCommand, &QPushButton::clicked, this,
            &PlayerDatabaseWindow::onClearGoalieFilterClicked);
    connect(print, &QPushButton::clicked, this, &PlayerDatabaseWindow::onPrintClicked);
    connect(csv, &QPushButton::clicked, this, &PlayerDatabaseWindow::onCsvClicked);
    connect(refresh, &QPushButton::clicked, this, &PlayerDatabaseWindow::RefreshReport);
    connect(layout, &QPushButton::clicked, this, &PlayerDatabaseWindow::onPreferencesClicked);
    connect(ExitCommand, &QPushButton::clicked, this, &PlayerDatabaseWindow::onExitClicked);

    resize(platform::qt::FitToScreen(QSize(1300, 700)));
    // Until this point DisplayData returns at once. It must be cleared before the call below, or
    // the window would open with an empty grid.
    loading_ = false;
    DisplayData();
}

// Gives the report number stored as item data, not the list position. An empty list or no
// selection gives 0.
int PlayerDatabaseWindow::CurrentReport() const { return ReportList->currentData().toInt(); }

// Takes a snapshot of the controls for one build. It reads widgets only and leaves the carried
// rows of a combo search to DisplayData.
PlayerDbSearch PlayerDatabaseWindow::search() const {
    PlayerDbSearch s;
    s.report = CurrentReport();
    // A league that hides real statistics gets kind 2 whatever the list says.
    s.kind = src_.rules->HideRealStats == 1 ? 2 : Zlist->currentIndex() + 1;
    s.teamChoice = TEAMlist->currentIndex();
    // Team entries in the list are sorted by name, so their positions say nothing about team
    // numbers; teamOrder_ holds the numbers in list order.
    s.teamOrder = teamOrder_;
    s.freeAgents = FreeAgentsCheck->isChecked();
    s.position = PositionCheck->isChecked();
    s.age = AgeCheck->isChecked();
    s.salary = SalaryCheck->isChecked();
    s.positionChoice = PositionList->currentText().toStdString();
    // The boxes are compared with the records' names, so they are read in the records' code page.
    s.firstName = platform::qt::toRecordText(FirstNameText->text());
    s.lastName = platform::qt::toRecordText(LastNameText->text());
    s.firstYear = FirstYearText->text().toStdString();
    s.lastYear = LastYearText->text().toStdString();
    // The texts go along unparsed, which keeps an empty box distinct from one holding "0". Both
    // arrays are indexed by the PlayerDbMinimum value.
    for (std::size_t i = 0; i < Minimums.size(); ++i) s.minimums[i] = Minimums[i]->text().toStdString();
    return s;
}

// Rebuilds grid_ from the current choices and shows it, in the order the builder returns. In combo
// mode it does nothing unless forceDisplay_ is set, which RefreshReport does for the length of its
// call.
void PlayerDatabaseWindow::DisplayData() {
    if (loading_ || skipRefresh_) return;
    const bool combo = ComboSearchCheck->isChecked();
    if (combo && !forceDisplay_) return;
    PlayerDbSearch s = search();
    // The rows now on display are handed to the new search so that its matches are added to them.
    // They must be collected before grid_ is overwritten below.
    if (combo)
        for (const PlayerDbGrid::Row& row : grid_.rows) s.carried.push_back(row.index);
    grid_ =
        BuildPlayerDbGrid({*src_.players, *src_.teams, *src_.setup, *src_.rules, *src_.era, *src_.words}, s);
    showGrid();
}

// Copies grid_ into the grid control and sizes the columns. It is run after a build and again
// after a sort, as the control holds its own texts and doesn't follow changes to grid_.
void PlayerDatabaseWindow::showGrid() {
    platform::Grid& g = DATAgrid->grid();
    const int cols = static_cast<int>(grid_.headers.size());
    // One more column, never shown, holds each row's player number: a row opens its own
    // player's card even when two rows read alike.
    g.setCols(cols + 1);
    g.setRows(static_cast<int>(grid_.rows.size()) + 1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    if (src_.headerBack) {
        g.backColorFixed = *src_.headerBack;
        g.foreColorFixed = platform::colours::White;
    }
    // Widths are laid out for a grid 15675 twips wide and stretched to the grid's own width.
    const int shownPixels = DATAgrid->viewport()->width() > 200 ? DATAgrid->viewport()->width() : 1260;
    const double scale = 1.1 * (shownPixels * 15.0 / 15675.0);
    for (int c = 0; c < cols; ++c) {
        g.setColWidth(
            c, static_cast<int>(platform::RoundHalfEven(grid_.widths[static_cast<std::size_t>(c)] * scale)));
        const std::string& header = grid_.headers[static_cast<std::size_t>(c)];
        // The report's name heads the rank column whole: its last letters alone name nothing.
        g.setText(0, c, c == 0 ? trimmed(header) : PlayerDbHeaderGridText(header));
    }
    // The extra column sits at index cols, after the report's last one. onCsvClicked relies on it
    // being last to keep it out of the export.
    g.setColWidth(cols, 0);
    // The longest text of each column, header included, by its number of characters.
    std::vector<std::string> longest(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) longest[static_cast<std::size_t>(c)] = g.text(0, c);
    for (std::size_t r = 0; r < grid_.rows.size(); ++r) {
        const auto& row = grid_.rows[r];
        // A row may hold fewer cells than there are headers, so both counts bound the loop.
        for (int c = 0; c < cols && c < static_cast<int>(row.cells.size()); ++c) {
            const std::string& text = row.cells[static_cast<std::size_t>(c)];
            g.setText(static_cast<int>(r) + 1, c, text);
            std::string& most = longest[static_cast<std::size_t>(c)];
            if (text.size() > most.size()) most = text;
        }
        g.setText(static_cast<int>(r) + 1, cols, std::to_string(row.player));
    }
    // A column never narrower than its widest text: names, decimals and long headers stay whole
    // whatever the window's size. A hidden column (width 0) stays hidden.
    const QFontMetrics metrics(DATAgrid->font());
    for (int c = 0; c < cols; ++c) {
        if (g.colWidth(c) == 0) continue;
        // The 12 pixels leave room around the text. The sum is converted because column widths are
        // kept in twips.
        const int needed = platform::qt::pixelsToTwips(
            metrics.horizontalAdvance(platform::qt::fromRecordText(longest[static_cast<std::size_t>(c)])) +
            12);
        if (needed > g.colWidth(c)) g.setColWidth(c, needed);
    }
    DATAgrid->refresh();
}

// Shows a message and returns true when a replay-only report is asked for with real statistics
// selected. Callers stop on true, which leaves the rows already on display in place. With real
// statistics hidden it never refuses, since search() then uses the replayed season anyway.
bool PlayerDatabaseWindow::RefusedForRealStats() {
    if (Zlist->currentIndex() != 0 || src_.rules->HideRealStats == 1 || !PlayerDbReplayOnly(CurrentReport()))
        return false;
    platform::qt::dialogs().message(this, "This report is not available for real statistics",
                                    "This report is not available for real statistics");
    return true;
}

// The full rebuild behind the button, a league switch and box changes in combo mode. It sorts
// after building, unlike a plain DisplayData.
void PlayerDatabaseWindow::RefreshReport() {
    if (skipRefresh_) return;
    if (RefusedForRealStats()) return;
    forceDisplay_ = true;
    DisplayData();
    // A refresh orders the rows by the report's last column, highest first.
    if (!grid_.headers.empty()) {
        // The check for empty headers protects this index: size() - 1 on an empty list would wrap
        // round to a huge number. DisplayData has already shown the unsorted rows, so showGrid has
        // to run once more.
        SortPlayerDbGrid(grid_, grid_.headers.size() - 1, false);
        showGrid();
    }
    forceDisplay_ = false;
}

void PlayerDatabaseWindow::onExitClicked() {
    // The report and team last chosen and the boxes' values open the next visit.
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    reject();
}

void PlayerDatabaseWindow::onOpeningCheckClicked(bool checked) {
    std::uint8_t& choice = src_.setup->OpeningScreenChoice;
    // Returns when the record already agrees. An unticked box with another opening choice stored
    // also lands here, so that other choice isn't overwritten by 0.
    if (checked == (choice == kOpeningScreenDatabase)) return;
    choice = checked ? kOpeningScreenDatabase : 0;
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void PlayerDatabaseWindow::DisplayLeagueLogo() {
    // Hiding and clearing come first so that the early return below can't leave the previous
    // league's logo on view after a switch.
    LeagueLogoImage->hide();
    LeagueLogoImage->clear();
    const auto file = core::LeagueLogoFile(src_.logoFolder, src_.rules->LeagueLogoFile);
    QPixmap picture;
    // A file that is no picture leaves the logo hidden, without a message.
    if (!file || !picture.load(QFile::decodeName(file->c_str()))) return;
    LeagueLogoImage->setPixmap(picture);
    LeagueLogoImage->show();
}

void PlayerDatabaseWindow::onReportListClicked(int) {
    // The choice is stored before the refusal test, so a refused report is still the one that
    // opens next time. Report numbers run from 1 to 100 and fit the byte.
    src_.setup->PlayerDbReport = static_cast<std::uint8_t>(CurrentReport());
    // Home and road games exist only in the replayed season.
    const QString name = ReportList->currentText();
    // Must come before RefusedForRealStats, which reads this list. A report named "Road ..."
    // picked while "Real Stats" is selected is thus moved to the replayed season instead of being
    // tested against real statistics.
    if (name.startsWith("Home") || name.startsWith("Road")) Zlist->setCurrentIndex(1);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    // A report chosen shows in its own order; only "&Refresh" orders by the last column.
    if (skipRefresh_ || RefusedForRealStats()) return;
    DisplayData();
}

void PlayerDatabaseWindow::onTeamListClicked(int index) {
    // Only the record in memory changes here; the choice is stored with the next SaveSetup, such
    // as the one on exit.
    src_.setup->PlayerDbSetting = static_cast<std::int16_t>(index);
    DisplayData();
}

// Runs on each text change of a minimum box, including changes made by code. It stores the value
// even while skipRefresh_ is set; only the rebuild is held back.
void PlayerDatabaseWindow::MinimumChanged(PlayerDbMinimum box) {
    QLineEdit* edit = Minimums[static_cast<std::size_t>(box)];
    const std::string text = edit->text().toStdString();
    // Negative limits are kept for plus/minus alone. Elsewhere setText fires textChanged, so a
    // nested call stores 0 and rebuilds; returning afterwards keeps this call from storing the
    // negative text it read earlier.
    if (box != M::PlusMinus && PlayerDbBoxValue(text) < 0) {
        edit->setText("0");  // runs this again with "0"
        return;
    }
    storeMinimum(*src_.setup, box, text);
    // A box's change rebuilds in "Combo Search" mode too, as "&Refresh" does; otherwise the rows
    // end in the report's own order, as after any other choice.
    if (ComboSearchCheck->isChecked()) {
        RefreshReport();
        return;
    }
    if (skipRefresh_ || RefusedForRealStats()) return;
    DisplayData();
}

void PlayerDatabaseWindow::onClearSkaterFilterClicked() {
    // Without the flag, each box that held text would trigger its own rebuild while being cleared.
    // The rows on display stay as they are until the next display.
    skipRefresh_ = true;
    for (QLineEdit* e : {FirstNameText, LastNameText, FirstYearText, LastYearText}) e->clear();
    // Depends on the skater boxes having consecutive enum values from Games to PlusMinus; a new
    // skater box belongs between them to be cleared too.
    for (int b = static_cast<int>(M::Games); b <= static_cast<int>(M::PlusMinus); ++b)
        Minimums[static_cast<std::size_t>(b)]->clear();
    core::SetupRecord& s = *src_.setup;
    // The record is reset directly as well, because clearing a box that is already empty sends no
    // textChanged and so stores nothing.
    s.DbMinGames = 0;
    s.DbMinToi = 0;
    s.DbMinToiPerGame = 0;
    s.DbMinSkater.fill(0);
    s.DbMinShootingPct = 0;
    s.DbMinShots = 0;
    s.DbMinPlusMinusSign = 0;
    s.DbMinPlusMinus = 0;
    skipRefresh_ = false;
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void PlayerDatabaseWindow::onClearGoalieFilterClicked() {
    skipRefresh_ = true;
    for (M b : {M::GoalieGames, M::GoalieSaves, M::GoalieSavePct, M::GoalieRating, M::GoalieWins})
        Minimums[static_cast<std::size_t>(b)]->clear();
    // This box is a maximum, so clearing it means a limit too high to matter rather than 0. The
    // record gets the same 999 below, and the box shows it again at the next visit.
    Minimums[static_cast<std::size_t>(M::GoalieMaxGaa)]->setText("999");
    core::SetupRecord& s = *src_.setup;
    s.DbMinGoalieGames = 0;
    s.DbMinSaves = 0;
    s.DbMinSavePct = 0;
    s.DbMinGoalieRating = 0;
    s.DbMinGoalieWins = 0;
    s.DbMaxGaa = 999;
    skipRefresh_ = false;
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

// Accepts columns 1 up to the last header. The hidden player-number column lies at index
// headers.size() and is turned away by the same test: with 12 headers, only 1 to 11 sort.
void PlayerDatabaseWindow::HeaderClick(int column, bool rightButton) {
    // The rank column is only renumbered by the other sorts.
    if (column < 1 || column >= static_cast<int>(grid_.headers.size())) return;
    SortPlayerDbGrid(grid_, static_cast<std::size_t>(column), rightButton);
    showGrid();
}

void PlayerDatabaseWindow::onDataGridDoubleClicked(int row) {
    // Grid row 0 is the header, so grid row 1 is grid_.rows[0]. The two stay in step after a sort
    // because grid_ itself is reordered before it is shown.
    if (row < 1 || row > static_cast<int>(grid_.rows.size())) return;
    if (hooks_.OpenPlayerCard) hooks_.OpenPlayerCard(grid_.rows[static_cast<std::size_t>(row - 1)].player);
}

// Prints the rows in their present order as fixed-width text: 4 characters of rank, 21 of name,
// then the visible columns. The finished lines go to the Route hook.
void PlayerDatabaseWindow::onPrintClicked() {
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    ReportText report;
    report.kind = "DATABASE";
    const int current = CurrentReport();
    // A printed column takes its width in characters from the layout at the window's design size,
    // so a report prints alike whatever the window's size; the goalie and per-game reports get
    // room for their longer decimals.
    const int extra = current == 5 || current == 6 ? 1 : current == 7 || current == 8 ? 2 : 0;
    // Gives a column's width in characters, with about 100 twips to one. A layout width of 600
    // becomes 660 twips, then 6.6, and rounds to 7; in reports 5 and 6 it is 7.6, so 8. A hidden
    // column returns 0 before the extra is added, or it would appear in print.
    const auto widthOf = [&](std::size_t c) {
        const int twips =
            grid_.widths[c] == 0 ? 0 : static_cast<int>(platform::RoundHalfEven(grid_.widths[c] * 1.1));
        return twips == 0 ? 0 : static_cast<int>(platform::RoundHalfEven(twips / 100.0 + extra));
    };
    // Keeps the right-hand end of a text. With spaces put in front, this aligns a cell to the
    // right: 11 spaces and "12" cut to 7 characters leave five spaces and "12". A text longer than
    // its column loses its first characters.
    const auto lastOf = [](const std::string& text, std::size_t w) {
        return text.size() > w ? text.substr(text.size() - w) : text;
    };
    const auto lineOf = [&](const std::string& rank, const std::string& name, const auto& cellText,
                            std::size_t pad) {
        std::string line = rank.substr(0, std::min<std::size_t>(4, rank.size()));
        // Padding to fixed positions, here 4 and below 25, keeps the following columns aligned
        // when rank or name is short or empty, as in the heading line.
        line.resize(4, ' ');
        line += name.substr(0, std::min<std::size_t>(21, name.size()));
        line.resize(25, ' ');
        for (std::size_t c = 2; c < grid_.headers.size(); ++c) {
            const auto w = static_cast<std::size_t>(widthOf(c));
            if (w > 0) line += lastOf(std::string(pad, ' ') + cellText(c), w);
        }
        return line;
    };
    report.lines.push_back(lineOf(
        "", "", [&](std::size_t c) { return PlayerDbHeaderGridText(grid_.headers[c]); }, 99));
    // "Print Max" limits the printed rows; empty, "All" or 0 prints them all.
    const auto most =
        static_cast<std::size_t>(std::max(0.0, PlayerDbBoxValue(PrintMaxList->currentText().toStdString())));
    for (std::size_t r = 0; r < grid_.rows.size() && (most == 0 || r < most); ++r) {
        const auto& cells = grid_.rows[r].cells;
        // Cells a short row lacks print as blanks. The rank and name below are read without this
        // check, so a row must have at least two cells.
        const auto cell = [&](std::size_t c) { return c < cells.size() ? trimmed(cells[c]) : std::string(); };
        report.lines.push_back(lineOf(cells[0], cells[1], cell, 11));
    }
    if (hooks_.Route) hooks_.Route(report);
}

void PlayerDatabaseWindow::onPreferencesClicked() {
    // The editor starts on the report last chosen here.
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    // The editor works on this window's setup record by reference, so names and columns changed
    // there are already in place when exec returns. Hence the list is refilled and the data
    // rebuilt whichever way the editor was closed.
    PlayerDatabaseLayoutDialog editor(*src_.setup, *src_.words, CurrentReport(), hooks_.SaveSetup, this);
    editor.exec();
    fillReportList();
    DisplayData();
}

void PlayerDatabaseWindow::fillReportList() {
    // Read before the list is cleared, since the number comes from the selected entry. It lets the
    // selection survive renamed reports and changed positions; a report whose name is now blank
    // gives way to the first entry.
    const int report = CurrentReport();
    const QSignalBlocker quiet(ReportList);
    ReportList->clear();
    for (int r = 1; r <= 100; ++r) {
        const std::string name = trimmed(src_.setup->PlayerDbReportNames[static_cast<std::size_t>(r)]);
        if (!name.empty()) ReportList->addItem(platform::qt::fromRecordText(name), r);
    }
    ReportList->setCurrentIndex(std::max(0, ReportList->findData(report)));
}

// Fills the list in fixed blocks: "All Teams" at 0, the divisions from 1, then the active teams,
// and "Free Agents Only" last. Stored choices are positions in this list, so changing the blocks
// changes what they select.
void PlayerDatabaseWindow::fillTeamList() {
    const QSignalBlocker quiet(TEAMlist);
    TEAMlist->clear();
    teamOrder_.clear();
    TEAMlist->addItem("All Teams");
    // A division without a name still gets its entry, so the first team always stands at
    // kPlayerDbDivisionEntries + 1. Division d takes its name from index d - 1.
    for (int d = 1; d <= kPlayerDbDivisionEntries; ++d) {
        const auto& names = src_.rules->DivisionNames;
        const std::string name = static_cast<std::size_t>(d) <= names.size()
                                     ? trimmed(names[static_cast<std::size_t>(d - 1)])
                                     : std::string();
        TEAMlist->addItem(QString("Div: %1 ").arg(d) + platform::qt::fromRecordText(name));
    }
    // Active teams by their 20-character names in character-code order, equal names in team order.
    std::vector<int> teams;
    // Teams are counted from 1, so element 0 is skipped, and numbers above 288 are not listed.
    for (std::size_t t = 1; t < src_.teams->size() && t <= 288; ++t)
        if ((*src_.teams)[t].Active == 1) teams.push_back(static_cast<int>(t));
    const auto name20 = [this](int t) {
        std::string city = (*src_.teams)[static_cast<std::size_t>(t)].City;
        city.resize(20, ' ');
        return city;
    };
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return name20(a) < name20(b); });
    for (const int t : teams) {
        TEAMlist->addItem(platform::qt::fromRecordText(trimmed(name20(t))));
        // Filled in step with the list: teamOrder_[0] is the team of the first team entry. Adding
        // to one without the other would make a choice select the wrong team.
        teamOrder_.push_back(t);
    }
    TEAMlist->addItem("Free Agents Only");
}

void PlayerDatabaseWindow::fillRecentList() {
    const QSignalBlocker quiet(RecentList);
    RecentList->clear();
    if (!hooks_.RecentLeagues) return;
    // The entry shows the text and carries the folder as item data, which onRecentListClicked
    // passes to SwitchLeague.
    for (const auto& [text, folder] : hooks_.RecentLeagues())
        RecentList->addItem(platform::qt::fromProgramText(text), platform::qt::fromProgramText(folder));
    RecentList->setCurrentIndex(0);
}

// Asks the hook to switch to the chosen league and, when it returns a folder, brings the window
// into line with it. Without a folder the data stays as it was, and only the recent list is
// refilled, which puts its selection back on the first entry.
void PlayerDatabaseWindow::onRecentListClicked(int index) {
    if (index < 0 || index >= RecentList->count() || !hooks_.SwitchLeague) return;
    const std::optional<std::filesystem::path> folder =
        hooks_.SwitchLeague(RecentList->itemData(index).toString().toStdString());
    if (folder) {
        // Only the folder is replaced here; the pointers in src_ stay the same, so the lists below
        // are refilled from the objects they already point to. The CSV export starts from this
        // folder.
        src_.leagueFolder = *folder;
        // The new league's teams; its stored choices of report and team apply again.
        fillReportList();
        fillTeamList();
        // Set after fillTeamList, because the number of entries depends on the league's active
        // teams.
        TEAMlist->setCurrentIndex(PlayerDbTeamChoiceFor(src_.setup->PlayerDbSetting, TEAMlist->count()));
        DisplayLeagueLogo();
        PlayoffModuleLabel->setVisible(src_.rules->PlayoffLeagueFlag != 0);
        if (src_.rules->HideRealStats == 1) {
            Zlist->setCurrentIndex(1);
            Zlist->setEnabled(false);
        } else {
            // The previous league may have locked the list, so it has to be unlocked here.
            Zlist->setEnabled(true);
        }
        RefreshReport();
    }
    fillRecentList();
}

void PlayerDatabaseWindow::onCsvClicked() {
    CsvExportDialog csv(src_.leagueFolder, this);
    csv.Grid = DATAgrid->grid();
    // The export leaves out columns of no width: the hidden salary goes into the file all the
    // same, the player numbers stay out of it.
    for (int c = 0; c + 1 < csv.Grid.cols(); ++c)
        if (csv.Grid.colWidth(c) == 0) csv.Grid.setColWidth(c, 1);
    // The loop above stops before the last column, and this keeps that column at width 0, so the
    // player numbers are skipped by the export.
    csv.Grid.setColWidth(csv.Grid.cols() - 1, 0);
    // The file is titled by the columns' own headers, not by the shortened texts shown over them.
    for (std::size_t c = 1; c < grid_.headers.size() && static_cast<int>(c) < csv.Grid.cols(); ++c)
        csv.Grid.setText(0, static_cast<int>(c), grid_.headers[c]);
    csv.exec();
}

}  // namespace reports::ui
