/*
 * Shows the league's teams, the chosen team's players and the chosen player's availability dates,
 * and writes edits back to the league. Choosing a team runs DisplayTeam, which saves the team held
 * in side 1, loads the new one and rebuilds the player list; choosing a player sets the slot in
 * screen_ and runs DisplayPlayer. The date boxes and the Active box then change that selected slot
 * through screen_. TeamListOrder and RosterRowSlots translate list rows into team numbers and
 * slots, so they must be rebuilt together with their lists. Signals are held back while lists and
 * boxes are filled, so that displaying a value isn't taken for an edit.
 */
#include "team/ui/TransactionsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/teamload/SaveTeam.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "team/gm/Transactions.h"
#include "team/lines/PlayerAvailability.h"
#include "team/roster/RosterScreen.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;
constexpr const char* kSelectPlayer = "Select A Player To Edit";
// Positions count from 0 while months_ is read from 1, so these show months_[4] and months_[10].
constexpr int kDecember = 3, kJune = 9;  // list positions of the display defaults

// Moves a box without firing its change handler, which would otherwise write the displayed value
// back to the player. A position outside the list blanks the box: a stored month of 0 arrives as
// -1 in the active span and shows nothing.
void setPosition(QComboBox* list, int position) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

}  // namespace

// Members are initialised in the order the class declares them, so gameMonth_ and gameDay_ are
// already 0 when load_ takes them, and load_ exists before screen_ is built on it. Keep that order
// when adding or moving members.
TransactionsWindow::TransactionsWindow(core::League& league, const core::EraTable& era, core::Dice& dice,
                                       core::GameSides& sides, core::ProgramSettings& settings,
                                       const core::SeasonMonthNameList& months, TransactionsHooks hooks,
                                       QWidget* parent)
    : QDialog(parent),
      league_(league),
      load_{league, era, dice, sides, 0, 1, gameMonth_, gameDay_, {}},
      settings_(settings),
      months_(months),
      screen_(std::make_unique<RosterScreen>(load_, settings.SetupData, months, settings.Words)),
      hooks_(std::move(hooks)) {
    setObjectName("HkTransactions");
    setWindowTitle("Transactions And Roster Tools");
    auto* outer = new QVBoxLayout(this);
    playerFrame = new QGroupBox(kSelectPlayer, this);
    outer->addWidget(playerFrame);
    auto* body = new QHBoxLayout(playerFrame);

    auto* teams = new QVBoxLayout;
    teams->addWidget(new QLabel("Team", playerFrame));
    TeamList = new QListWidget(playerFrame);
    teams->addWidget(TeamList, 1);
    body->addLayout(teams, 1);

    auto* players = new QVBoxLayout;
    RosterLabel = new QLabel(playerFrame);
    RosterLabel->setAutoFillBackground(true);
    players->addWidget(RosterLabel);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* heading = new QLabel(" Players                   Pos        G   TOI", playerFrame);
    heading->setFont(fixed);
    players->addWidget(heading);
    PlayerList = new QListWidget(playerFrame);
    PlayerList->setFont(fixed);
    players->addWidget(PlayerList, 1);
    body->addLayout(players, 2);

    auto* right = new QVBoxLayout;
    PlayerLabel = new QLabel(playerFrame);
    PlayerLabel->setAutoFillBackground(true);
    right->addWidget(PlayerLabel);
    availabilityFrame = new QGroupBox("Roster Availability", playerFrame);
    auto* span = new QGridLayout(availabilityFrame);
    ActiveCheck = new QCheckBox("Active", availabilityFrame);
    span->addWidget(ActiveCheck, 0, 0, 1, 3);
    StartMonthList = new QComboBox(availabilityFrame);
    StartDayList = new QComboBox(availabilityFrame);
    EndMonthList = new QComboBox(availabilityFrame);
    EndDayList = new QComboBox(availabilityFrame);
    span->addWidget(new QLabel("Start", availabilityFrame), 1, 0);
    span->addWidget(StartMonthList, 1, 1);
    span->addWidget(StartDayList, 1, 2);
    span->addWidget(new QLabel("End", availabilityFrame), 2, 0);
    span->addWidget(EndMonthList, 2, 1);
    span->addWidget(EndDayList, 2, 2);
    right->addWidget(availabilityFrame);
    inactivePeriodsFrame = new QGroupBox("Additional Inactive Periods", playerFrame);
    auto* periods = new QGridLayout(inactivePeriodsFrame);
    // Periods run from 1 to 5, so row 0 of InactiveLists stays null and loops over it must start
    // at 1.
    for (int p = 1; p <= 5; ++p) {
        for (int part = 0; part < 4; ++part) {
            auto* list = new QComboBox(inactivePeriodsFrame);
            InactiveLists[static_cast<std::size_t>(p)][static_cast<std::size_t>(part)] = list;
            // Column 2 is kept for the "to" label: parts 0 and 1 go to columns 0 and 1, parts 2
            // and 3 to columns 3 and 4.
            periods->addWidget(list, p - 1, part < 2 ? part : part + 1);
            connect(list, &QComboBox::currentIndexChanged, this,
                    [this, p, part](int position) { onInactivePartClicked(p, part, position); });
        }
        periods->addWidget(new QLabel("to", inactivePeriodsFrame), p - 1, 2);
    }
    clearInactiveDatesButton = new QPushButton("Clear Inactive Dates", inactivePeriodsFrame);
    periods->addWidget(clearInactiveDatesButton, 5, 0, 1, 5);
    right->addWidget(inactivePeriodsFrame);

    auto* commands = new QGridLayout;
    CreateCommand = new QPushButton("Create New Player", playerFrame);
    ImportPlayerCommand = new QPushButton("Import Player", playerFrame);
    ModifyRatingsCommand = new QPushButton("Modify", playerFrame);
    DeleteCommand = new QPushButton("Delete", playerFrame);
    ReleaseCommand = new QPushButton("Release", playerFrame);
    TradeCommand = new QPushButton("Trade", playerFrame);
    OKCommand = new QPushButton("Exit", playerFrame);
    const std::array<QPushButton*, 7> buttons = {CreateCommand, ImportPlayerCommand, ModifyRatingsCommand,
                                                 DeleteCommand, ReleaseCommand,      TradeCommand,
                                                 OKCommand};
    // Fills two columns row by row; the seventh button, index 6, lands in row 3, column 0.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        commands->addWidget(buttons[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    right->addLayout(commands);
    right->addStretch(1);
    body->addLayout(right, 2);

    // Load: the month and day lists of the active span.
    for (QComboBox* list : {StartMonthList, EndMonthList})
        for (int m = 1; m <= 12; ++m) list->addItem(fromRecordText(months_[static_cast<std::size_t>(m)]));
    for (QComboBox* list : {StartDayList, EndDayList})
        for (int d = 1; d <= 31; ++d) list->addItem(" " + QString::number(d));

    // The active span's lists are connected only after they are filled, because adding the first
    // item to an empty combo box moves its index from -1 to 0 and would fire the handlers. The
    // inactive period lists are connected earlier and are filled later with their signals blocked.
    connect(TeamList, &QListWidget::currentRowChanged, this, [this](int row) { onTeamListClicked(row); });
    connect(PlayerList, &QListWidget::currentRowChanged, this, [this](int row) { onPlayerListClicked(row); });
    connect(PlayerList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onPlayerListDoubleClicked(PlayerList->row(item)); });
    connect(ActiveCheck, &QCheckBox::toggled, this, [this](bool on) { onActiveCheckClicked(on); });
    connect(StartMonthList, &QComboBox::currentIndexChanged, this,
            [this](int i) { onStartMonthListClicked(i); });
    connect(StartDayList, &QComboBox::currentIndexChanged, this, [this](int i) { onStartDayListClicked(i); });
    connect(EndMonthList, &QComboBox::currentIndexChanged, this, [this](int i) { onEndMonthListClicked(i); });
    connect(EndDayList, &QComboBox::currentIndexChanged, this, [this](int i) { onEndDayListClicked(i); });
    connect(clearInactiveDatesButton, &QPushButton::clicked, this, [this] { onClearInactiveDatesClicked(); });
    connect(OKCommand, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(CreateCommand, &QPushButton::clicked, this, [this] { run(hooks_.Create, "Create New Player"); });
    connect(ImportPlayerCommand, &QPushButton::clicked, this,
            [this] { run(hooks_.Import, "Import Player"); });
    connect(DeleteCommand, &QPushButton::clicked, this, [this] { run(hooks_.Delete, "Delete Player"); });
    connect(ReleaseCommand, &QPushButton::clicked, this, [this] { run(hooks_.Release, "Release Player"); });
    connect(TradeCommand, &QPushButton::clicked, this, [this] { run(hooks_.Trade, "Trade Player"); });
    connect(ModifyRatingsCommand, &QPushButton::clicked, this,
            [this] { run(hooks_.Modify, "Modify Player Ratings"); });
    resize(1200, 680);
}

// Defined here and not in the header because the unique_ptr needs the complete RosterScreen type
// to delete it, and the header only declares that class.
TransactionsWindow::~TransactionsWindow() = default;

// The selection is kept in screen_ alone, so the window and the availability routines can't
// disagree about it. 0 means that no player is chosen.
int TransactionsWindow::SelectedSlot() const { return screen_->SelectedSlot; }

// A hook may be left empty; calling an empty std::function would throw, so the user gets a message
// instead.
void TransactionsWindow::run(const TransactionCommand& command, const char* caption) {
    if (!command) {
        platform::qt::dialogs().message(this, QString(caption) + " is not available in this version.");
        return;
    }
    command(*this);
}

// Covers only the commands that act on an existing player. Create and Import are left alone, so
// they stay usable when no player is chosen.
void TransactionsWindow::setPlayerButtons(bool enabled) {
    ModifyRatingsCommand->setText("Modify Player Ratings");
    DeleteCommand->setText("Delete Player");
    ReleaseCommand->setText("Release Player");
    TradeCommand->setText("Trade Player");
    for (QPushButton* b : {ModifyRatingsCommand, DeleteCommand, ReleaseCommand, TradeCommand})
        b->setEnabled(enabled);
}

void TransactionsWindow::onActivated() {
    // The flag is used up by one activation. It keeps the return from the player card from
    // resetting the window to the first team.
    if (SkipNextActivate) {
        SkipNextActivate = false;
        return;
    }
    screen_->SelectedSlot = 0;
    TeamListOrder = TeamsByCity(league_);
    {
        // Clearing or filling the list can change its current row, which would run DisplayTeam,
        // and so a save and a load, in the middle of the rebuild.
        const QSignalBlocker block(TeamList);
        TeamList->clear();
        for (int t : TeamListOrder)
            TeamList->addItem(
                fromRecordText(platform::TrimSpaces(league_.Teams[static_cast<std::size_t>(t)].City)));
    }
    for (int p = 1; p <= 5; ++p)
        for (int part = 0; part < 4; ++part) {
            QComboBox* list = InactiveLists[static_cast<std::size_t>(p)][static_cast<std::size_t>(part)];
            const QSignalBlocker block(list);
            list->clear();
            // "None" takes position 0, so a position here equals the stored number: month 4 is row
            // 4. The active span lists have no such entry, and month 4 is row 3 there.
            list->addItem("None");
            // Even parts are the start and stop months, odd parts the start and stop days.
            if (part % 2 == 0)
                for (int m = 1; m <= 12; ++m)
                    list->addItem(fromRecordText(months_[static_cast<std::size_t>(m)]));
            else
                for (int d = 1; d <= 31; ++d) list->addItem(" " + QString::number(d));
            list->setCurrentIndex(0);
        }
    // Placeholders until a player is chosen. The day positions are also one less than the day, so
    // 0 shows 1 and 30 shows 31.
    setPosition(StartMonthList, kDecember);
    setPosition(EndMonthList, kJune);
    setPosition(StartDayList, 0);
    setPosition(EndDayList, 30);
    load_.CurrentSide = 1;
    // Side 1 has to hold the current team again before onTeamListClicked below, because
    // DisplayTeam starts by saving side 1 to that team. Without this load, whatever else had been
    // put in side 1 would be saved as the team.
    if (load_.CurrentTeam > 0) core::LoadTeam(load_);
    DisplayRoster();
    if (TeamList->count() > 0) {
        const QSignalBlocker block(TeamList);
        // The row is set silently and the handler then called directly, so the first team is
        // displayed exactly once, whether or not the row changed. An empty list passes -1, which
        // the handler ignores.
        TeamList->setCurrentRow(0);
    }
    onTeamListClicked(TeamList->count() > 0 ? 0 : -1);
}

// Writes side 1 to the team that load_.CurrentTeam names, so it must be called before that number
// changes. A number outside 1 to kMaxTeams means there is no team to save, and nothing happens.
void TransactionsWindow::saveTeam() {
    if (load_.CurrentTeam < 1 || load_.CurrentTeam > core::kMaxTeams) return;
    load_.CurrentSide = 1;
    // A failed save is shown to the user and goes no further, so the caller carries on with its
    // next step.
    try {
        core::SaveTeam(load_);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), "Save Team",
                                        platform::qt::Icon::Critical);
    }
}

// The row is used only for the range check; DisplayTeam reads the current row from the list
// itself. The date frames are switched off because the new team has no chosen player yet, and
// DisplayPlayer switches them on again.
void TransactionsWindow::onTeamListClicked(int row) {
    if (row < 0 || row >= static_cast<int>(TeamListOrder.size())) return;
    DisplayTeam();
    availabilityFrame->setEnabled(false);
    inactivePeriodsFrame->setEnabled(false);
}

// Also serves as a save and reload of the same team when the row hasn't changed, which
// onActiveCheckClicked relies on. It drops the player selection, so a caller that wants to keep it
// must note the row first and choose it again afterwards.
void TransactionsWindow::DisplayTeam() {
    // Must come before CurrentTeam is changed below, or the old team's players would be saved
    // under the new team's number.
    saveTeam();
    const int row = TeamList->currentRow();
    if (row < 0 || row >= static_cast<int>(TeamListOrder.size())) return;
    load_.CurrentTeam = TeamListOrder[static_cast<std::size_t>(row)];
    load_.CurrentSide = 1;
    load_.sides.SideTeam[1] = static_cast<std::int16_t>(load_.CurrentTeam);
    core::LoadTeam(load_);
    DisplayRoster();
    playerFrame->setTitle(kSelectPlayer);
    // The slot belonged to the previous list. At 0 it stops DisplayPlayer and onActiveCheckClicked
    // from acting on a player of the new team that nobody chose.
    screen_->SelectedSlot = 0;
    const TransactionRoster roster = TransactionRosterOf(load_.sides, 1, load_.CurrentTeam);
    const core::TeamRecord& team = league_.Teams[static_cast<std::size_t>(load_.CurrentTeam)];
    PlayerLabel->setText(" Available Dates ");
    RosterLabel->setText(fromRecordText(TransactionRosterLabel(team.City, roster.players, roster.active)));
    // The team's colours reversed: its back colour on its fore colour.
    for (QLabel* label : {RosterLabel, PlayerLabel}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, platform::qt::toQColor(team.HomeBackColor));
        palette.setColor(QPalette::Window, platform::qt::toQColor(team.HomeForeColor));
        label->setPalette(palette);
    }
    setPlayerButtons(false);
}

// Rebuilds the rows and their slots from side 1 in one step, so row n of the list always matches
// entry n of RosterRowSlots. The blocked signals keep the clearing from being taken for a player
// choice; the selected slot isn't touched here.
void TransactionsWindow::DisplayRoster() {
    const TransactionRoster roster = TransactionRosterOf(load_.sides, 1, load_.CurrentTeam);
    RosterRowSlots = roster.RosterRowSlots;
    const QSignalBlocker block(PlayerList);
    PlayerList->clear();
    for (const std::string& line : roster.lines) PlayerList->addItem(fromRecordText(line));
}

// A row of -1, which Qt reports when no row is current, is ignored and the earlier slot is kept.
void TransactionsWindow::onPlayerListClicked(int row) {
    if (row < 0 || row >= static_cast<int>(RosterRowSlots.size())) return;
    screen_->SelectedSlot = RosterRowSlots[static_cast<std::size_t>(row)];
    DisplayPlayer();
}

// Copies the selected player's record into the boxes without changing it. With no selection it
// only resets the frame title, and the boxes keep what they showed.
void TransactionsWindow::DisplayPlayer() {
    playerFrame->setTitle(kSelectPlayer);
    const int slot = screen_->SelectedSlot;
    if (slot == 0) return;
    const core::PlayerRecord& p = screen_->player(slot);
    playerFrame->setTitle(platform::qt::recordCaption(
        platform::TrimSpaces(league_.Teams[static_cast<std::size_t>(load_.CurrentTeam)].City)));
    PlayerLabel->setText(fromRecordText(" " + platform::TrimSpaces(p.FirstName) + " " +
                                        platform::TrimSpaces(p.LastName) + " Available Dates "));
    availabilityFrame->setEnabled(true);
    inactivePeriodsFrame->setEnabled(true);
    setPlayerButtons(true);
    // Stored months and days count from 1 and list positions from 0: month 4, day 15 becomes
    // positions 3 and 14.
    setPosition(StartMonthList, p.ActiveStartMonth - 1);
    setPosition(EndMonthList, p.ActiveEndMonth - 1);
    setPosition(StartDayList, p.ActiveStartDay - 1);
    setPosition(EndDayList, p.ActiveEndDay - 1);
    // Ticking the box from code fires toggled just as a click does. The flag makes
    // onActiveCheckClicked ignore it; otherwise showing a player would change the mark, save the
    // team and reload it.
    settingActiveBox_ = true;
    ActiveCheck->setChecked(p.InactiveMark == 0);
    settingActiveBox_ = false;
    for (int k = 1; k <= 5; ++k) {
        // The record's inactive arrays count from 0 while InactiveLists counts from 1, so period 1
        // is read from entry 0. The values need no -1, because position 0 is "None".
        const auto i = static_cast<std::size_t>(k - 1);
        const std::array<int, 4> values = {p.InactiveStartMonth[i], p.InactiveStartDay[i],
                                           p.InactiveStopMonth[i], p.InactiveStopDay[i]};
        for (std::size_t part = 0; part < 4; ++part)
            setPosition(InactiveLists[static_cast<std::size_t>(k)][part], values[part]);
    }
}

// Applies the change, then lets DisplayTeam save and reload the team, which refreshes the roster
// lines and the active count in the label.
void TransactionsWindow::onActiveCheckClicked(bool checked) {
    if (settingActiveBox_ || screen_->SelectedSlot == 0) return;
    SetActive(*screen_, checked);
    // Noted before the redisplay, which empties the list and resets the slot to 0.
    const int saved = PlayerList->currentRow();
    DisplayRoster();
    DisplayTeam();
    PlayerList->setCurrentRow(saved);
    // Called directly as well, so the slot, the boxes and the buttons come back even if setting
    // the row sent no signal.
    onPlayerListClicked(saved);
}

// This handler and the next three pass on the position counted from 0, not the month or day
// number. They don't save; the change stays in the loaded team until saveTeam runs. A blank box,
// -1, is not an edit.
void TransactionsWindow::onStartMonthListClicked(int position) {
    if (position >= 0) SetActiveSpan(*screen_, AvailabilityField::ActiveStartMonth, position);
}
void TransactionsWindow::onStartDayListClicked(int position) {
    if (position >= 0) SetActiveSpan(*screen_, AvailabilityField::ActiveStartDay, position);
}
void TransactionsWindow::onEndMonthListClicked(int position) {
    if (position >= 0) SetActiveSpan(*screen_, AvailabilityField::ActiveEndMonth, position);
}
void TransactionsWindow::onEndDayListClicked(int position) {
    if (position >= 0) SetActiveSpan(*screen_, AvailabilityField::ActiveEndDay, position);
}
// Here position 0 is a real choice, "None", and is passed on; only the blank state is skipped.
void TransactionsWindow::onInactivePartClicked(int period, int part, int position) {
    if (position >= 0) SetInactivePart(*screen_, period, part, position);
}

// The boxes are redrawn only when the routine reports that it cleared the dates; otherwise they
// stay as they are.
void TransactionsWindow::onClearInactiveDatesClicked() {
    if (ClearInactiveDates(*screen_)) DisplayPlayer();
}

// Opens the player card, then saves and reloads the team, so that changes made to side 1 through
// the card are kept and shown. Without an OpenPlayerCard hook a double click does nothing.
void TransactionsWindow::onPlayerListDoubleClicked(int row) {
    if (row < 0 || row >= static_cast<int>(RosterRowSlots.size()) || !hooks_.OpenPlayerCard) return;
    const int savedTeam = TeamList->currentRow();
    // Raised before the card opens, because the window may be activated again while the hook is
    // still running. It is cleared afterwards too, so that an unused flag can't swallow a later
    // activation.
    SkipNextActivate = true;
    const int slot = RosterRowSlots[static_cast<std::size_t>(row)];
    screen_->SelectedSlot = slot;
    hooks_.OpenPlayerCard(load_, RosterRowSlots, slot);
    SkipNextActivate = false;
    screen_->SelectedSlot = 0;
    {
        // The team row is restored silently because onTeamListClicked is called right after;
        // letting the signal through could save and reload twice.
        const QSignalBlocker block(TeamList);
        TeamList->setCurrentRow(savedTeam);
    }
    onTeamListClicked(savedTeam);
    PlayerList->setCurrentRow(row);
    onPlayerListClicked(row);
}

// The save comes before NewsRefresh, so what the hook rebuilds can already draw on the saved team.
// Exit, Escape and the close box all end here.
void TransactionsWindow::onOkClicked() {
    saveTeam();
    if (hooks_.NewsRefresh) hooks_.NewsRefresh();
    hide();
    done(QDialog::Accepted);
}

// The close box and Escape leave the window as Exit does, so the player shown is saved and the
// opening screen rebuilt; a close box that only beeps left the user no way out but the button.
void TransactionsWindow::closeEvent(QCloseEvent* event) {
    // onOkClicked hides the window before calling done(), so a close event that arrives during or
    // after it finds the window hidden and doesn't save and refresh again.
    if (isVisible()) onOkClicked();
    event->accept();
}

// Replaces QDialog's own handling, so Escape also saves and ends with Accepted; the dialog's
// result therefore never tells how the user left.
void TransactionsWindow::reject() { onOkClicked(); }

}  // namespace team::ui
