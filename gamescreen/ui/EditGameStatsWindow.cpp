/*
 * Lets the user correct the players' statistics and the clock of a game in progress. Open binds
 * the window to a game and a side, fills the clock and row labels, then lists that side's players
 * and shows the first. The buttons write straight into the game and the figures are read back from
 * it, so there is no pending copy to discard. Save therefore stores nothing more: it runs a chain
 * of checks and closes the window if none of them stops it. The close box takes the same path.
 */
#include "gamescreen/ui/EditGameStatsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "engine/game/OnIce.h"
#include "gamescreen/manualentry/EditGameStats.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

using platform::qt::dialogs;

namespace {

// The gap that follows needs 15 + 80 + 1 + 4 = 100 pixels. The 15 covers 0.6 of a 24 pixel row
// button, which is 14.4.
constexpr int kTenMinuteWidth = 40;
// Room for 0.6 of a row button, "-10", one pixel and "+10".
constexpr int kTenMinuteGap = 15 + 2 * kTenMinuteWidth + 1 + 4;

}  // namespace

// Builds the widgets without any game data. The handlers that reach the game go through ctx_, so
// Open must run before the user can work here.
EditGameStatsWindow::EditGameStatsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HKManualEntryEditGameStats");
    setWindowTitle("Edit Game Stats");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    TeamLabel = new QLabel(this);
    TeamLabel->setObjectName("TeamLabel");
    TeamLabel->setAutoFillBackground(true);
    TeamLabel->setAlignment(Qt::AlignCenter);
    TeamLabel->setTextFormat(Qt::PlainText);  // a club name is shown as written, never as markup
    TeamLabel->setFont(QFont("Arial", 11, QFont::Bold));
    top->addWidget(TeamLabel, 1);
    TeamSwapCommand = new QPushButton("Team Swap", this);
    TeamSwapCommand->setObjectName("TeamSwapCommand");
    connect(TeamSwapCommand, &QPushButton::clicked, this, [this] { onTeamSwapClicked(); });
    top->addWidget(TeamSwapCommand);
    outer->addLayout(top);
    PlayerList = new QComboBox(this);
    PlayerList->setObjectName("PlayerList");
    // This signal comes from the user's choice alone, not from setCurrentIndex, so code that
    // changes the player must call DisplayPlayer itself.
    connect(PlayerList, &QComboBox::activated, this, [this](int i) { onPlayerListClicked(i); });
    outer->addWidget(PlayerList);

    // Three columns of rows (0..13, 14..27, 28..50), each row a label, its value, "-" and "+".
    auto* grid = new QGridLayout;
    for (int row = 0; row < kEditStatsRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const int column = row < 14 ? 0 : (row < 28 ? 1 : 2);
        const int line = row - (column == 0 ? 0 : (column == 1 ? 14 : 28));
        HeaderLabel[r] = new QLabel(this);
        HeaderLabel[r]->setObjectName(QString("HeaderLabel_%1").arg(row));
        StatLabel[r] = new QLabel(this);
        StatLabel[r]->setObjectName(QString("StatLabel_%1").arg(row));
        StatLabel[r]->setMinimumWidth(36);
        StatLabel[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MinusCommand[r] = new QPushButton("-", this);
        PlusCommand[r] = new QPushButton("+", this);
        MinusCommand[r]->setFixedWidth(24);
        PlusCommand[r]->setFixedWidth(24);
        connect(MinusCommand[r], &QPushButton::clicked, this, [this, row] { onMinusClicked(row); });
        connect(PlusCommand[r], &QPushButton::clicked, this, [this, row] { onPlusClicked(row); });
        // Each column of rows takes five grid columns: the fifth, empty, is the gap after it.
        grid->addWidget(HeaderLabel[r], line, column * 5);
        grid->addWidget(StatLabel[r], line, column * 5 + 1);
        grid->addWidget(MinusCommand[r], line, column * 5 + 2);
        grid->addWidget(PlusCommand[r], line, column * 5 + 3);
    }
    // The first gap holds the ten-minute buttons beside row 10.
    grid->setColumnMinimumWidth(4, kTenMinuteGap);
    outer->addLayout(grid);
    // These two buttons are kept out of the layout on purpose: PlaceTenMinuteButtons positions
    // them by hand in the gap.
    Minus10Command = new QPushButton("-10", this);
    Plus10Command = new QPushButton("+10", this);
    Minus10Command->setObjectName("Minus10Command");
    Plus10Command->setObjectName("Plus10Command");
    Minus10Command->setFixedWidth(kTenMinuteWidth);
    Plus10Command->setFixedWidth(kTenMinuteWidth);
    connect(Minus10Command, &QPushButton::clicked, this, [this] { onMinus10Clicked(); });
    connect(Plus10Command, &QPushButton::clicked, this, [this] { onPlus10Clicked(); });
    PenaltyBoxCheck = new QCheckBox("Penalty Box", this);
    PenaltyBoxCheck->setObjectName("PenaltyBoxCheck");
    // Connected to clicked rather than toggled, so showing another player's state in the box does
    // not write it back to the game.
    connect(PenaltyBoxCheck, &QCheckBox::clicked, this, [this](bool on) { onPenaltyBoxCheckClicked(on); });
    auto* boxLine = new QHBoxLayout;
    boxLine->addStretch(1);
    boxLine->addWidget(PenaltyBoxCheck);
    outer->addLayout(boxLine);

    auto* clock = new QGroupBox("Clock", this);
    clock->setObjectName("ClockFrame");
    auto* cl = new QGridLayout(clock);
    const char* heads[3] = {"Period", "Minutes", "Seconds"};
    for (int i = 0; i < 3; ++i) {
        cl->addWidget(new QLabel(heads[i], clock), 0, i);
        auto* list = new QComboBox(clock);
        list->setObjectName(QString("ClockList_%1").arg(i));
        // Periods run from 1 to 9, minutes from 0 to 20 and seconds from 0 to 59. For minutes and
        // seconds the list index is the value itself; for the period it is one less.
        const int first = i == 0 ? 1 : 0, last = i == 0 ? 9 : (i == 1 ? 20 : 59);
        for (int v = first; v <= last; ++v) list->addItem(QString::number(v));
        connect(list, &QComboBox::activated, this, [this] { onClockListClicked(); });
        ClockList[static_cast<std::size_t>(i)] = list;
        cl->addWidget(list, 1, i);
    }
    cl->addWidget(new QLabel("Clock edits do not impact player TOI.", clock), 2, 0, 1, 3);
    outer->addWidget(clock);
    DoneCommand = new QPushButton("Save", this);
    DoneCommand->setObjectName("DoneCommand");
    connect(DoneCommand, &QPushButton::clicked, this, [this] { onDoneClicked(); });
    outer->addWidget(DoneCommand);
}

// Any side other than 2 is taken as 1. The context is kept by pointer and must outlive the
// window's use of it. The result is false when the side has no players to list; the user has then
// been told already. Showing the window is left to the caller.
bool EditGameStatsWindow::Open(engine::GameContext& ctx, int side) {
    ctx_ = &ctx;
    WorkSide = side == 2 ? 2 : 1;
    ClockListsLoading = false;
    LoadScreenDisplay();
    DisplayTeam();
    return !listed_.empty();
}

// The remaining seconds are split for the lists: 754 becomes 12 minutes and 34 seconds. The flag
// marks the lists as being filled by code, and onClockListClicked does nothing while it is set.
void EditGameStatsWindow::LoadScreenDisplay() {
    const engine::Game& g = ctx_->game;
    ClockListsLoading = true;
    ClockList[0]->setCurrentIndex(g.clock.CurrentPeriod - 1);
    ClockList[1]->setCurrentIndex(g.clock.PeriodSecondsLeft / 60);
    ClockList[2]->setCurrentIndex(g.clock.PeriodSecondsLeft % 60);
    ClockListsLoading = false;
    for (int row = 0; row < kEditStatsRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const QString label = EditStatsRowLabel(row);
        HeaderLabel[r]->setText(label);
        // A row without a label is not in use, so its value and buttons are hidden along with it.
        for (QWidget* w : {static_cast<QWidget*>(HeaderLabel[r]), static_cast<QWidget*>(StatLabel[r]),
                           static_cast<QWidget*>(MinusCommand[r]), static_cast<QWidget*>(PlusCommand[r])})
            w->setVisible(!label.isEmpty());
    }
    Minus10Command->setFont(PlusCommand[10]->font());
    Plus10Command->setFont(Minus10Command->font());
    // The layout is normally worked out later, so it is forced now; otherwise the two buttons
    // would be placed from row 10's old position.
    layout()->activate();
    PlaceTenMinuteButtons();
}

// Starts 0.6 of a button's width past the right edge of row 10's "+". With that button at 200 and
// 24 wide, "-10" goes to 200 + 38 = 238 and "+10" to 238 + 41 = 279.
void EditGameStatsWindow::PlaceTenMinuteButtons() {
    const QPushButton* plus = PlusCommand[10];
    const int x = plus->x() + static_cast<int>(std::lround(1.6 * plus->width()));
    Minus10Command->setGeometry(x, plus->y(), kTenMinuteWidth, plus->height());
    Plus10Command->setGeometry(x + kTenMinuteWidth + 1, plus->y(), kTenMinuteWidth, plus->height());
}

void EditGameStatsWindow::resizeEvent(QResizeEvent* event) {
    // The layout has placed the rows by now; the two buttons follow row 10.
    QDialog::resizeEvent(event);
    PlaceTenMinuteButtons();
}

// Refreshes whatever depends on the side: caption, colours, player list and figures. It ends on
// the side's first player, whoever was shown before.
void EditGameStatsWindow::DisplayTeam() {
    const engine::Game& g = ctx_->game;
    auto abbr = [&](int side) {
        return platform::TrimSpaces(engine::play::SideTeamRecord(*ctx_, side).Abbreviation);
    };
    TeamSwapCommand->setText(platform::qt::recordCaption(abbr(1) + "/" + abbr(2)));
    const core::TeamRecord& team = engine::play::SideTeamRecord(*ctx_, WorkSide);
    TeamLabel->setText(platform::qt::fromRecordText(platform::TrimSpaces(team.City)));
    TeamLabel->setStyleSheet(platform::qt::colourStyle(team.HomeForeColor, team.HomeBackColor));
    // Entries of listed_ and rows of PlayerList run in step, which is how a chosen row is turned
    // back into a player slot. Change one and the other must follow.
    listed_ = EditStatsPlayerSlots(*ctx_, WorkSide);
    {
        const QSignalBlocker block(PlayerList);
        PlayerList->clear();
        for (int slot : listed_)
            PlayerList->addItem(platform::qt::fromRecordText(EditStatsPlayerText(g, WorkSide, slot)));
    }
    // With nobody to edit, the window says so and closes itself. Open reports the same case to its
    // caller by the empty list.
    if (listed_.empty()) {
        dialogs().message(this, "Game Has Not Started!", "Game Has Not Started!");
        hide();
        return;
    }
    PlayerList->setCurrentIndex(0);
    shown_ = listed_.front();
    DisplayPlayer();
}

// Rereads all the rows instead of the changed one, so the display follows the game even where an
// edit touches more than its own row. A slot of 0 or less means no player is shown.
void EditGameStatsWindow::DisplayPlayer() {
    if (shown_ <= 0) return;
    for (int row = 0; row < kEditStatsRows; ++row)
        StatLabel[static_cast<std::size_t>(row)]->setText(
            QString::number(EditStatsValue(ctx_->game, WorkSide, shown_, row)));
    PenaltyBoxCheck->setChecked(EditStatsInBox(ctx_->game, WorkSide, shown_));
}

void EditGameStatsWindow::onPlayerListClicked(int index) {
    // An index outside the list is ignored and the present player stays.
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size()) return;
    shown_ = listed_[static_cast<std::size_t>(index)];
    DisplayPlayer();
}

void EditGameStatsWindow::onPlusClicked(int row) {
    if (shown_ <= 0) return;
    EditStatsPlus(ctx_->game, WorkSide, shown_, row);
    DisplayPlayer();
}

void EditGameStatsWindow::onMinusClicked(int row) {
    if (shown_ <= 0) return;
    // A refused subtraction is answered with a beep. The figures are reread either way.
    if (!EditStatsMinus(ctx_->game, WorkSide, shown_, row)) dialogs().beep();
    DisplayPlayer();
}

void EditGameStatsWindow::onPlus10Clicked() {
    if (shown_ <= 0) return;
    EditStatsPlus10(ctx_->game, WorkSide, shown_);
    DisplayPlayer();
}

void EditGameStatsWindow::onMinus10Clicked() {
    if (shown_ <= 0) return;
    if (!EditStatsMinus10(ctx_->game, WorkSide, shown_)) dialogs().beep();
    DisplayPlayer();
}

void EditGameStatsWindow::onPenaltyBoxCheckClicked(bool checked) {
    if (shown_ <= 0) return;
    // Nothing is reread here, since the box already shows what the user clicked.
    EditStatsSetInBox(ctx_->game, WorkSide, shown_, checked);
}

void EditGameStatsWindow::onClockListClicked() {
    if (ClockListsLoading) return;
    // A list can stand without a choice, for instance in period 10, which the period list does not
    // hold. The clock is then left alone.
    for (QComboBox* l : ClockList)
        if (l->currentIndex() < 0) return;
    const int period = ClockList[0]->currentIndex() + 1;
    const int minutes = ClockList[1]->currentIndex(), seconds = ClockList[2]->currentIndex();
    if (!EditStatsSetClock(*ctx_, period, minutes, seconds)) {
        // A refused setting is undone on screen before the message opens, so the lists behind it
        // already show the game's real clock again.
        ClockListsLoading = true;
        ClockList[0]->setCurrentIndex(ctx_->game.clock.CurrentPeriod - 1);
        ClockList[1]->setCurrentIndex(ctx_->game.clock.PeriodSecondsLeft / 60);
        ClockList[2]->setCurrentIndex(ctx_->game.clock.PeriodSecondsLeft % 60);
        ClockListsLoading = false;
        dialogs().message(this, "Invalid Clock Setting!", "Invalid Clock Setting!",
                          platform::qt::Icon::Critical);
    }
}

void EditGameStatsWindow::onTeamSwapClicked() {
    // The edits to the first side are already in the game, so switching needs no saving or
    // question.
    WorkSide = WorkSide == 1 ? 2 : 1;
    DisplayTeam();
}

// The checks run in a fixed order and the first that fails returns false, leaving the window open
// with the edits intact. Players in the penalty box without time come first, and the user may
// accept those; a mismatch in the statistics cannot be waved through.
bool EditGameStatsWindow::onDoneClicked() {
    const std::vector<std::string> box = EditStatsBoxWithoutTime(*ctx_);
    if (!box.empty()) {
        QString text = QString(kEditStatsBoxQuestion) + "\r\r";
        for (const std::string& entry : box) text += platform::qt::fromRecordText(entry) + "\r";
        if (dialogs().question(this, text, "Contine?", platform::qt::Icon::Critical) ==
            platform::qt::Answer::No)
            return false;
    }
    // A corrected game must still post: the same check posting makes, named.
    if (const auto mismatch = EditStatsMismatch(*ctx_)) {
        dialogs().message(this, platform::qt::fromRecordText(*mismatch), "Edit Game Stats",
                          platform::qt::Icon::Critical);
        return false;
    }
    // This step changes the game, so it waits until the mismatch check has passed. What it filled
    // in stays even if the next question is answered with No.
    if (EditStatsFixMissingIceTime(*ctx_) > 0)
        dialogs().message(this, QString(kEditStatsIceAlertText) + "\r\r", kEditStatsIceAlertTitle);
    if (EditStatsAsksEndGame(*ctx_) &&
        dialogs().question(this, "End Game?", "End Game?", platform::qt::Icon::Critical) ==
            platform::qt::Answer::No)
        return false;
    // While the flag is set, a close event caused by the closing itself is accepted; without it
    // closeEvent would start the checks and their questions again.
    saving_ = true;
    hide();
    done(QDialog::Accepted);
    saving_ = false;
    return true;
}

void EditGameStatsWindow::closeEvent(QCloseEvent* event) {
    if (saving_) {
        event->accept();
        return;
    }
    // The close box and the system's close command save as "Save" does, through its checks: the
    // corrections are already in the game, and a game its checks refuse stays open with the reason.
    event->ignore();
    // When the checks pass, this call hides the window itself, so the event can stay ignored in
    // both cases.
    onDoneClicked();
}

}  // namespace gamescreen::ui
