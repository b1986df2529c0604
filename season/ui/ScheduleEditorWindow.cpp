/*
 * Lets the user edit a league's game schedule: choose the schedule file, see one day's games in a
 * grid and one team's games in a list, and add, toggle, shuffle, erase or generate games. Most
 * handlers change session_.league.ScheduleGames in place and then call DisplaySked, which redraws
 * the day held in ShownMonth and ShownDay. Games are known by numbers that start at 1, and
 * GridRowGames and BoxListGames turn a clicked row into such a number. Activation reloads the
 * rules and the schedule, so SkipActivateSchedule is set when a child dialog must leave the shown
 * day alone.
 */
#include "season/ui/ScheduleEditorWindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/league/LeagueRules.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"
#include "season/ScheduleEditing.h"
#include "season/ScheduleFileCommands.h"
#include "season/ui/LeagueScheduleFile.h"
#include "season/ui/ScheduleGeneratorDialog.h"
#include "season/ui/ScheduleNameDialog.h"
#include "season/ui/ScheduledGameDialog.h"

namespace season::ui {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

// Builds the controls and wires them, but fills no list and draws no day. That happens in
// onActivated, so the lists stay empty until it has run once.
ScheduleEditorWindow::ScheduleEditorWindow(core::Session& session, SeasonWindowHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKSCHEDULE");
    setWindowTitle("Pelvane Hockey Schedule");
    auto* outer = new QVBoxLayout(this);
    MenuBar = new QMenuBar(this);
    outer->setMenuBar(MenuBar);
    QMenu* tools = MenuBar->addMenu("Tools");
    ERASESCHEDULE = tools->addAction("Erase Schedule");
    EditScheduleNameMenu = tools->addAction("Edit Schedule Name");
    CreateNewBlankScheduleMenu = tools->addAction("Create New Blank Schedule");
    ShuffleCurrentScheduleMENU = tools->addAction("Shuffle Curent Schedule To Create New Schedule");
    COMPUTERGENERATESCHEDULE = tools->addAction("Computer Generate Schedule");
    PRINTSCHEDULE = tools->addAction("&View/Print Schedule");
    ImportCsvScheduleMenu = tools->addAction("Import CSV Schedule");
    ExportCSVScheduleMenu = tools->addAction("Export CSV Schedule");
    QMenu* coaches = MenuBar->addMenu("Coaches");
    SETALLCOMPUTER = coaches->addAction("Set All Coaches Computer");
    SETALLHUMAN = coaches->addAction("Set All Coaches Human");

    auto* top = new QHBoxLayout;
    ScheduleFileLabel = new QLabel("Schedule File", this);
    ScheduleFileList = new QComboBox(this);
    top->addWidget(ScheduleFileLabel);
    top->addWidget(ScheduleFileList, 1);
    top->addWidget(new QLabel("Favorite Team - Human Coached", this));
    FavoriteTeamList = new QComboBox(this);
    top->addWidget(FavoriteTeamList, 1);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    MonthView = new QCalendarWidget(this);
    left->addWidget(MonthView);
    auto* build = new QGroupBox("Build Game", this);
    auto* buildLayout = new QGridLayout(build);
    buildLayout->addWidget(new QLabel("Visitor", build), 0, 0);
    buildLayout->addWidget(new QLabel("Home", build), 0, 1);
    // The index is the side of the game, 1 for the visitor and 2 for the home team, so the grid
    // column is side - 1. BuildTeamLists and onAddGameClicked use the same numbering.
    for (std::size_t side = 1; side <= 2; ++side) {
        TEAMList[side] = new QListWidget(build);
        buildLayout->addWidget(TEAMList[side], 1, static_cast<int>(side) - 1);
    }
    addGameButton = new QPushButton("&Add Game", build);
    buildLayout->addWidget(addGameButton, 2, 0, 1, 2);
    left->addWidget(build);
    middle->addLayout(left);

    auto* view = new QGroupBox("View Schedule", this);
    auto* viewLayout = new QVBoxLayout(view);
    SkedTeamList = new QComboBox(view);
    teamScheduleLabel = new QLabel(view);
    BoxList = new QListWidget(view);
    // A fixed-width font keeps text padded with spaces lined up from one game line to the next.
    BoxList->setFont(QFont("Courier New"));
    PrintCommand = new QPushButton("Print", view);
    viewLayout->addWidget(SkedTeamList);
    viewLayout->addWidget(teamScheduleLabel);
    viewLayout->addWidget(BoxList, 1);
    viewLayout->addWidget(PrintCommand);
    middle->addWidget(view, 1);
    outer->addLayout(middle, 1);

    Grid = new platform::qt::GridView(this);
    // The resize events of the grid arrive at its viewport, not at this window. The filter catches
    // them so that eventFilter can fit the columns to the new width.
    Grid->viewport()->installEventFilter(this);
    outer->addWidget(Grid, 1);
    ClickToEditLabel = new QLabel(
        " Double-click to view BOX of played game, C/H to toggle coach, Home, Road, or Status to edit game. ",
        this);
    outer->addWidget(ClickToEditLabel);
    auto* buttons = new QHBoxLayout;
    SAVECommand = new QPushButton("&Save", this);
    CANCELCOMMAND = new QPushButton("&Cancel", this);
    buttons->addStretch();
    buttons->addWidget(SAVECommand);
    buttons->addWidget(CANCELCOMMAND);
    outer->addLayout(buttons);
    resize(platform::qt::FitToScreen(QSize(1100, 800)));
    platform::qt::UseMainWindowTexture(this);  // without the main window it keeps its own look

    // The activated signal of a combo box comes only from a choice by the user. The lists can
    // therefore be cleared, filled and set from code in UpdateScheduleLists and BuildTeamLists
    // without running these handlers again.
    connect(ScheduleFileList, &QComboBox::activated, this,
            [this](int row) { onScheduleFileListClicked(row); });
    connect(SkedTeamList, &QComboBox::activated, this, [this](int row) { onSkedTeamListClicked(row); });
    connect(FavoriteTeamList, &QComboBox::activated, this,
            [this](int row) { onFavoriteTeamListClicked(row); });
    connect(addGameButton, &QPushButton::clicked, this, [this] { onAddGameClicked(); });
    connect(Grid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int r, int c) { onGridDoubleClicked(r, c); });
    connect(BoxList, &QListWidget::itemDoubleClicked, this,
            [this] { onBoxListDoubleClicked(BoxList->currentRow()); });
    connect(MonthView, &QCalendarWidget::clicked, this,
            [this](QDate d) { MonthView_DateClick(d.month(), d.day(), d.year()); });
    // Moving through the calendar with the keyboard changes the selection without a click, so this
    // signal is needed beside clicked. A mouse click on a new day can raise both, which is
    // harmless because MonthView_DateClick sets the same values twice. The guard ignores changes
    // made by moveCalendar and changes while the window is hidden.
    connect(MonthView, &QCalendarWidget::selectionChanged, this, [this] {
        if (settingCalendar_ || !isVisible()) return;
        const QDate d = MonthView->selectedDate();
        MonthView_DateClick(d.month(), d.day(), d.year());
    });
    connect(PrintCommand, &QPushButton::clicked, this, [this] { onPrintClicked(); });
    connect(SAVECommand, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(CANCELCOMMAND, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    connect(ERASESCHEDULE, &QAction::triggered, this, [this] { onEraseScheduleClicked(); });
    connect(EditScheduleNameMenu, &QAction::triggered, this, [this] { onEditScheduleNameChosen(); });
    connect(CreateNewBlankScheduleMenu, &QAction::triggered, this,
            [this] { onCreateNewBlankScheduleChosen(); });
    connect(ShuffleCurrentScheduleMENU, &QAction::triggered, this,
            [this] { onShuffleCurrentScheduleMENUClicked(); });
    connect(COMPUTERGENERATESCHEDULE, &QAction::triggered, this,
            [this] { onComputerGenerateScheduleClicked(); });
    connect(PRINTSCHEDULE, &QAction::triggered, this, [this] { onPrintScheduleClicked(); });
    connect(ImportCsvScheduleMenu, &QAction::triggered, this, [this] { onImportCsvScheduleChosen(); });
    connect(ExportCSVScheduleMenu, &QAction::triggered, this, [this] { onExportCSVScheduleChosen(); });
    connect(SETALLCOMPUTER, &QAction::triggered, this, [this] { onSetAllComputerClicked(); });
    connect(SETALLHUMAN, &QAction::triggered, this, [this] { onSetAllHumanClicked(); });
}

// Redraws the day when the grid changes width, since DisplaySked derives the column widths from
// the viewport. ShownMonth is 0 until a day has been chosen, and until then there is nothing to
// redraw. The event is passed on, not consumed.
bool ScheduleEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid->viewport() && event->type() == QEvent::Resize && ShownMonth != 0) DisplaySked();
    return QDialog::eventFilter(watched, event);
}

bool ScheduleEditorWindow::loadSchedule() { return loadLeagueSchedule(this, session_.league); }

bool ScheduleEditorWindow::saveSchedule() { return saveLeagueSchedule(this, session_.league); }

// Reads the league rules again from the league folder. An exception ends in a warning and goes no
// further, so callers carry on with whatever league.Rules then holds.
void ScheduleEditorWindow::reloadRules() {
    core::League& league = session_.league;
    try {
        core::LoadLeagueRules(league.LeagueFolder, league.Rules, league.LeagueYear());
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
    }
}

// Refreshes the whole window from the league's files. UpdateScheduleLists comes first because it
// moves the shown day to the earliest unplayed date, and BuildTeamLists then fills the team lists.
// Calling it directly is allowed, as the game editing and generator paths do.
void ScheduleEditorWindow::onActivated() {
    // The flag works for one activation only: it is cleared as it is used, so the next activation
    // refreshes as usual.
    if (SkipActivateSchedule) {
        SkipActivateSchedule = false;
        return;
    }
    teamScheduleLabel->clear();
    // The day grid's headings wear the main window's season colour (teal, or red in the playoffs).
    if (const auto colours = platform::qt::MainWindowLabelColours())
        Grid->grid().backColorFixed = platform::qt::fromQColor(colours->back);
    UpdateScheduleLists();
    BuildTeamLists();
    DisplaySked();
    // Shuffling is offered only while no game of the schedule has been played.
    ShuffleCurrentScheduleMENU->setEnabled(!AnyGamePlayed(session_.league.ScheduleGames));
}

// Selects a day in the calendar without treating it as a choice by the user. A league whose
// CalendarYear is not above 0 is shown in the year 2000, which is a leap year and so has a 29
// February.
void ScheduleEditorWindow::moveCalendar(int month, int day) {
    const int year = session_.league.CalendarYear > 0 ? session_.league.CalendarYear : 2000;
    // Without this flag the selectionChanged handler would call MonthView_DateClick, which would
    // redraw the grid and store the year just used here as the league's CalendarYear.
    settingCalendar_ = true;
    MonthView->setSelectedDate(QDate(year, month, day));
    settingCalendar_ = false;
}

// Lists the schedule files, loads the one named by the rules and moves the window to its earliest
// unplayed date. Callers that change the schedule file or its name finish here, so what is shown
// comes from the stored rules and not from their own variables.
void ScheduleEditorWindow::UpdateScheduleLists() {
    core::League& league = session_.league;
    ScheduleFileList->clear();
    for (const std::string& name : ScheduleFileNames(league.LeagueFolder)) ScheduleFileList->addItem(q(name));
    bool played = false;
    for (int t : ActiveTeamNumbers(league.Teams)) {
        const core::TeamRecord& r = league.Teams[static_cast<std::size_t>(t)];
        // One win or loss of any active team is enough to lock the file list, so the schedule
        // cannot be switched once results exist. With ten teams and a single one at 0 wins and 1
        // loss, the list is already disabled.
        played = played || r.ReplayWins > 0 || r.ReplayLosses > 0;
    }
    ScheduleFileList->setEnabled(!played);
    // The rules must be read before the schedule and before the name is taken below, because
    // ScheduleFileText comes from them.
    reloadRules();
    loadSchedule();
    const std::string name = league.Rules.ScheduleFileText;
    // MatchFixedString compares without regard to case, so a name stored in other capitals still
    // finds its file. If no file matches, findText gives -1 and the list shows no selection.
    ScheduleFileList->setCurrentIndex(ScheduleFileList->findText(q(name), Qt::MatchFixedString));
    ScheduleFileList->setEditText(q(name));
    ScheduleFileLabel->setText(q("File: " + platform::AsciiUpper(name)));
    const ScheduleDate first = EarliestUnplayedDate(league.ScheduleGames);
    moveCalendar(first.month, first.day);
    ShownMonth = first.month;
    ShownDay = first.day;
    DisplaySked();
}

// Fills four lists from the active teams in one order, so row i of each stands for
// ListTeamNumbers[i]. The click handlers rely on this: a row is turned into a team number, never
// into an index of the team table by itself.
void ScheduleEditorWindow::BuildTeamLists() {
    const core::TeamTable& teams = session_.league.Teams;
    ListTeamNumbers = ActiveTeamNumbers(teams);
    ScheduleListTeams = ListTeamNumbers;
    SkedTeamList->clear();
    FavoriteTeamList->clear();
    for (std::size_t side = 1; side <= 2; ++side) TEAMList[side]->clear();
    for (int t : ListTeamNumbers) {
        const QString name = q(teams[static_cast<std::size_t>(t)].City);
        for (std::size_t side = 1; side <= 2; ++side) TEAMList[side]->addItem(name);
        SkedTeamList->addItem(name);
        FavoriteTeamList->addItem(name);
    }
    // A combo box selects its first item by itself as items are added. Setting -1 leaves both
    // empty, so no team looks chosen before the user picks one.
    SkedTeamList->setCurrentIndex(-1);
    FavoriteTeamList->setCurrentIndex(-1);
}

// Draws the games of the shown day and rebuilds GridRowGames with them. Call it after each change
// to the games or to the day, as the row numbers used by onGridDoubleClicked are valid only for
// the last drawing. With no day chosen yet it falls back to 1 October.
void ScheduleEditorWindow::DisplaySked() {
    if (ShownMonth == 0) {
        ShownMonth = 10;
        ShownDay = 1;
    }
    platform::Grid& g = Grid->grid();
    g.clear();
    g.setCols(8);
    g.setRows(1);
    // The grid is cut down to its heading row first, and the game rows are appended below it one
    // at a time.
    g.setFixedRows(1);
    g.setFixedCols(0);
    const auto& headers = DayGridHeaders();
    const auto& widths = DayGridWidths();
    int total = 0;
    for (int w : widths) total += w;
    // Four pixels are kept free, and a very narrow or not yet laid out viewport counts as 300
    // pixels. A viewport of 600 pixels gives 596, and one of 200 gives 300.
    const int gridWidth = platform::qt::pixelsToTwips(std::max(Grid->viewport()->width() - 4, 300));
    for (int c = 0; c < 8; ++c) {
        g.setText(0, c, headers[static_cast<std::size_t>(c)]);
        // Each column gets its share of the grid width. Dividing by total + 1 keeps the sum a
        // little below the full width and also rules out a division by zero. If the widths added
        // up to 89, a column of 10 in a grid of 9000 twips would get 9000 * 10 / 90 = 1000.
        g.setColWidth(c, static_cast<int>(std::lround(static_cast<double>(gridWidth) *
                                                      widths[static_cast<std::size_t>(c)] / (total + 1))));
    }
    GridRowGames.clear();
    for (const DayGridRow& row :
         DaySkedRows(session_.league.ScheduleGames, session_.league.Teams, {ShownMonth, ShownDay})) {
        const int r = g.rows();
        g.setRows(r + 1);
        for (int c = 0; c < 8; ++c) g.setText(r, c, row.cells[static_cast<std::size_t>(c)]);
        // Pushed once per row, so grid row r belongs to GridRowGames[r - 1], row 0 being the
        // heading.
        GridRowGames.push_back(row.game);
    }
    Grid->refresh();
}

// Stores the chosen file in the league rules and then reloads. The order matters:
// UpdateScheduleLists reads the rules back from disk, so a name not yet saved would be lost. After
// a failed save the same reload brings back the stored choice.
void ScheduleEditorWindow::onScheduleFileListClicked(int row) {
    if (row < 0) return;
    core::League& league = session_.league;
    league.Rules.LeagueRules.ScheduleFileName = RulesScheduleName(fromQ(ScheduleFileList->itemText(row)));
    try {
        core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
    }
    UpdateScheduleLists();
}

// Shows the games of one team and records the game number of each line in BoxListGames. Both are
// cleared together, because onBoxListDoubleClicked uses the list row as an index into
// BoxListGames.
void ScheduleEditorWindow::onSkedTeamListClicked(int row) {
    if (row < 0 || row >= static_cast<int>(ListTeamNumbers.size())) return;
    CurrentTeam = ListTeamNumbers[static_cast<std::size_t>(row)];
    BoxList->clear();
    BoxListGames.clear();
    const auto lines = TeamScheduleLines(session_.league.ScheduleGames, session_.league.Teams,
                                         session_.program.SeasonMonthNames, CurrentTeam);
    for (const TeamScheduleLine& line : lines) {
        BoxList->addItem(q(line.text));
        BoxListGames.push_back(line.game);
    }
    teamScheduleLabel->setText(q(TeamScheduleCaption(lines.size(), session_.league.Teams, CurrentTeam)));
}

void ScheduleEditorWindow::onFavoriteTeamListClicked(int row) {
    if (row < 0 || row >= static_cast<int>(ListTeamNumbers.size())) return;
    CurrentTeam = ListTeamNumbers[static_cast<std::size_t>(row)];
    SetFavouriteTeamHuman(session_.league.ScheduleGames, CurrentTeam);
    DisplaySked();
}

void ScheduleEditorWindow::onAddGameClicked() {
    // Gives the team number of the selected row, or 0 when nothing is selected. The 0 is passed on
    // to AddScheduleGame along with the shown day, and a text returned from there is the reason
    // why no game was added.
    auto teamOf = [this](std::size_t side) {
        const int row = TEAMList[side]->currentRow();
        return row < 0 || row >= static_cast<int>(ListTeamNumbers.size())
                   ? 0
                   : ListTeamNumbers[static_cast<std::size_t>(row)];
    };
    const int visitor = teamOf(1), home = teamOf(2);
    // The same row in both lists is the same team.
    if (auto refusal =
            AddScheduleGame(session_.league.ScheduleGames, visitor, home, {ShownMonth, ShownDay})) {
        dialogs().message(this, q(*refusal));
        return;
    }
    DisplaySked();
}

void ScheduleEditorWindow::showBox(int game) {
    const core::GameRecord& g = session_.league.ScheduleGames[static_cast<std::size_t>(game - 1)];
    // The stored name may be padded with spaces, which must go before it is used as a file name.
    const std::string box = platform::TrimSpaces(g.BoxFile);
    if (hooks_.ShowBoxScore)
        hooks_.ShowBoxScore(this, box);
    else
        dialogs().message(this, "Box file is not available!");
}

// Acts on the column and on whether the game was played. The coach columns toggle a flag, other
// columns open the box score of a played game or the editor of an unplayed one.
void ScheduleEditorWindow::onGridDoubleClicked(int row, int col) {
    if (row < 1 || row > static_cast<int>(GridRowGames.size())) return;  // the header, or no game row
    // Two shifts by one meet here. Grid row 1 is entry 0 of GridRowGames, and if that entry holds
    // game 25, the record is ScheduleGames[24].
    CurrentGameIndex = GridRowGames[static_cast<std::size_t>(row - 1)];
    core::GameRecord& g = session_.league.ScheduleGames[static_cast<std::size_t>(CurrentGameIndex - 1)];
    const bool played = g.Status == "P";
    if (col == 2 || col == 4) {
        if (played) {
            dialogs().message(this, "This game has been played");
            return;
        }
        // Column 2 is the visitor's coach, flag 0, and column 4 the home team's, flag 1. The
        // change is made in memory only.
        ToggleCoach(g.CoachFlags[col == 2 ? 0 : 1]);
        DisplaySked();
        return;
    }
    if (played) {
        showBox(CurrentGameIndex);
        DisplaySked();
        return;
    }
    // The game dialog is followed by a reload, so edits still in memory are written first. If that
    // save fails the editor does not open, and the flag is taken back so that the next activation
    // is not skipped by mistake.
    SkipActivateSchedule = true;
    if (!saveSchedule()) {
        SkipActivateSchedule = false;
        return;
    }
    ScheduledGameDialog editor(session_, CurrentGameIndex, ScheduleListTeams, this);
    runModal(editor);
    onActivated();  // skipped once: the window stays on its day
    // Picks up what the dialog stored. The reload may replace the game records, so the reference g
    // must not be used from here on.
    loadSchedule();
    DisplaySked();
}

void ScheduleEditorWindow::onBoxListDoubleClicked(int row) {
    if (row < 0 || row >= static_cast<int>(BoxListGames.size())) return;
    CurrentGameIndex = BoxListGames[static_cast<std::size_t>(row)];
    if (session_.league.ScheduleGames[static_cast<std::size_t>(CurrentGameIndex - 1)].Status != "P") {
        dialogs().message(this, "This game has not been played");
        return;
    }
    showBox(CurrentGameIndex);
}

// Takes over the chosen day and year. The grid goes by month and day alone, so the year can be
// stored after the drawing. It is kept for moveCalendar and for saving.
void ScheduleEditorWindow::MonthView_DateClick(int month, int day, int year) {
    ShownMonth = month;
    ShownDay = day;
    DisplaySked();
    session_.league.CalendarYear = static_cast<std::int16_t>(year);
}

void ScheduleEditorWindow::onSetAllComputerClicked() {
    SetAllCoaches(session_.league.ScheduleGames, "C");
    DisplaySked();
}

void ScheduleEditorWindow::onSetAllHumanClicked() {
    SetAllCoaches(session_.league.ScheduleGames, "H");
    DisplaySked();
}

// Prints the team list exactly as it is on screen, under a title and a blank line, so three games
// give five lines. An empty list only beeps.
void ScheduleEditorWindow::onPrintClicked() {
    if (BoxList->count() == 0) {
        dialogs().beep();
        return;
    }
    std::vector<std::string> lines = {"Schedule", ""};
    for (int i = 0; i < BoxList->count(); ++i) lines.push_back(fromQ(BoxList->item(i)->text()));
    if (hooks_.ShowReport) hooks_.ShowReport(this, "DATA", lines);
}

void ScheduleEditorWindow::onPrintScheduleClicked() {
    if (hooks_.ShowReport)
        hooks_.ShowReport(this, "DATA",
                          PrintScheduleLines(session_.league.ScheduleGames, session_.league.Teams,
                                             session_.program.SeasonMonthNames));
}

// Writes the games and closes the window. The dialog is accepted only after the write has
// succeeded.
void ScheduleEditorWindow::onSaveClicked() {
    core::League& league = session_.league;
    try {
        UnloadSortedSchedule(league.LeagueFolder, league.Rules.ScheduleFileText, league.ScheduleGames,
                             league.CalendarYear, static_cast<std::int16_t>(league.LeagueYear()));
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
        return;  // the window stays open with the games in memory
    }
    accept();
}

void ScheduleEditorWindow::onCancelClicked() { reject(); }

void ScheduleEditorWindow::onShuffleCurrentScheduleMENUClicked() {
    if (dialogs().question(this, "Create a new schedule by shuffling the current schedule?",
                           "Create New Schedule?", Icon::Critical) != Answer::Yes)
        return;
    // The busy cursor is restored before any message is shown, since an override cursor would
    // otherwise also cover the message box. Each set needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = ShuffleScheduleROUTINE(session_.league.ScheduleGames,
                                             ShuffleTeamsOf(session_.league.Teams), session_.dice);
    QApplication::restoreOverrideCursor();
    if (!done) {
        dialogs().message(this, "The league has no active team to shuffle!");
        return;
    }
    DisplaySked();
    dialogs().message(this, "New Schedule Complete!");
}

void ScheduleEditorWindow::onEraseScheduleClicked() {
    if (dialogs().question(this, "Delete All Games From The Schedule?", "Delete All Games From The Schedule?",
                           Icon::Critical) != Answer::Yes)
        return;
    core::League& league = session_.league;
    try {
        // The files go first. If erasing them throws, the line that clears the games is not
        // reached and the schedule in memory stays as it was.
        EraseScheduleFiles(league.LeagueFolder, league.Rules.ScheduleFileText);
        league.ScheduleGames.clear();
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
    }
    DisplaySked();
}

void ScheduleEditorWindow::onEditScheduleNameChosen() {
    core::League& league = session_.league;
    std::string edited = league.Rules.ScheduleFileText;
    ScheduleNameDialog dialog(session_, "MODIFY", edited, this);
    // Offers the name without its last four characters, the dot and a three-letter extension: a
    // name of 12 characters is shown as its first 8. A name of four characters or fewer is shown
    // whole.
    dialog.nameText->setText(q(edited.size() > 4 ? edited.substr(0, edited.size() - 4) : edited));
    runModal(dialog);
    UpdateScheduleLists();
}

void ScheduleEditorWindow::onCreateNewBlankScheduleChosen() {
    std::string edited = session_.league.Rules.ScheduleFileText;
    ScheduleNameDialog dialog(session_, "NEW", edited, this);
    dialog.nameText->setText("NewSchedule");
    runModal(dialog);
    UpdateScheduleLists();
}

// Saves before the generator runs, because the schedule is loaded again afterwards.
// SkipActivateSchedule is not set here, so onActivated does a full refresh and moves to the
// earliest unplayed date of the new schedule.
void ScheduleEditorWindow::onComputerGenerateScheduleClicked() {
    saveSchedule();
    ScheduleGeneratorDialog generator(session_, this);
    runModal(generator);
    loadSchedule();
    onActivated();
}

// The import itself is done by a hook supplied from outside. Afterwards only the shown day is
// redrawn, so the calendar and the lists stay where they were.
void ScheduleEditorWindow::onImportCsvScheduleChosen() {
    if (!hooks_.ImportCsvSchedule) {
        dialogs().message(this, "Import CSV Schedule is not available in this version.");
        return;
    }
    hooks_.ImportCsvSchedule(this);
    DisplaySked();
}

// Builds a grid that is never displayed and serves only to hand the rows to the export hook. It
// starts with no rows and no fixed heading, and grows by one row of four cells for each line.
void ScheduleEditorWindow::onExportCSVScheduleChosen() {
    platform::Grid grid(0, 4, 0, 0);
    for (int c = 0; c < 4; ++c) grid.setColWidth(c, 1000);
    for (const auto& row : CsvScheduleRows(session_.league.ScheduleGames, session_.league.Teams,
                                           session_.program.SeasonMonthNames)) {
        const int r = grid.rows();
        grid.setRows(r + 1);
        for (int c = 0; c < 4; ++c) grid.setText(r, c, row[static_cast<std::size_t>(c)]);
    }
    if (hooks_.ExportCsv)
        hooks_.ExportCsv(this, grid);
    else
        dialogs().message(this, "Export CSV Schedule is not available in this version.");
}

}  // namespace season::ui
