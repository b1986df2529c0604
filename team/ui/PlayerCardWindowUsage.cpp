/*
 * Builds the card's usage tab, fills it from the shown player's record and carries the user's
 * edits back. The controls have to exist before DisplayUsage can fill them, so buildUsageTab comes
 * first. An edit goes through selectForEdit, which refuses it unless usageEditable() holds and
 * otherwise points the roster window's SelectedSlot at the card's player. The change is then made
 * through a routine that takes the roster, or straight in the record for the injury exemption.
 * While DisplayUsage fills the controls it holds loading_ true, and the check and list handlers do
 * nothing in that time.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/records/ScheduleFiles.h"
#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GenericPhoto.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"
#include "team/card/CardGameLogs.h"
#include "team/card/CardHeader.h"
#include "team/card/CardHistory.h"
#include "team/card/CardPlayingTime.h"
#include "team/card/CardReport.h"
#include "team/ui/PlayerBaseYearDialog.h"
#include "team/ui/PlayerCardDialogs.h"
#include "team/ui/PlayerCardWindow.h"

namespace team::ui {

using platform::qt::fromRecordText;

// ---------------------------------------------------------------------------------------
// The usage tab: playing time, availability and the inactive dates

void PlayerCardWindow::buildUsageTab() {
    // One grid holds three blocks side by side: availability in columns 0 and 1, preferences in 2
    // and 3, playing time in 4. The row numbers are shared, so a tall row in one block stretches
    // the same row in the others.
    UsagePage = new QWidget;
    auto* grid = new QGridLayout(UsagePage);
    ActiveCheck = new QCheckBox("Active", UsagePage);
    AlwaysActiveWhenAvailableCheck = new QCheckBox("Always Active When Available", UsagePage);
    OnlyActiveInEmergenciesCheck = new QCheckBox("Only Active In Emergencies", UsagePage);
    InjuryExemptCheck = new QCheckBox("Injury Exempt", UsagePage);
    InjuryExemptCheck->setObjectName("InjuryExemptCheck");
    TransactionRuleLabel = new QLabel(UsagePage);
    TransactionRuleLabel->setObjectName("TransactionRuleLabel");
    TransactionRuleLabel->setStyleSheet("color: red;");
    TransactionRuleLabel->hide();
    grid->addWidget(captionLabel("Roster Availability", UsagePage), 0, 0, 1, 2);
    grid->addWidget(ActiveCheck, 1, 0, 1, 2);
    grid->addWidget(AlwaysActiveWhenAvailableCheck, 2, 0, 1, 2);
    grid->addWidget(OnlyActiveInEmergenciesCheck, 3, 0, 1, 2);
    grid->addWidget(InjuryExemptCheck, 4, 0, 1, 2);
    // With "None" in front, a list's row equals the month number; without it the row is one less.
    // Month 10 is row 10 in an inactive list but row 9 in a span list, and DisplayUsage relies on
    // that difference.
    const auto months = [this](QComboBox* box, bool none) {
        if (none) box->addItem("None");
        for (int m = 1; m <= 12; ++m)
            box->addItem(fromRecordText(program_.SeasonMonthNames[static_cast<std::size_t>(m)]));
    };
    const auto days = [](QComboBox* box, bool none) {
        if (none) box->addItem("None");
        for (int d = 1; d <= 31; ++d) box->addItem(QStringLiteral(" %1").arg(d));
    };
    // Same order as SpanLists and as the span array in DisplayUsage; the three have to change
    // together.
    const AvailabilityField spans[] = {AvailabilityField::ActiveStartMonth, AvailabilityField::ActiveStartDay,
                                       AvailabilityField::ActiveEndMonth, AvailabilityField::ActiveEndDay};
    grid->addWidget(new QLabel("Start", UsagePage), 5, 0);
    grid->addWidget(new QLabel("End", UsagePage), 6, 0);
    auto* startRow = new QHBoxLayout;
    auto* endRow = new QHBoxLayout;
    // Even k makes a month list and odd k a day list; the first two go in the start row. So k = 2
    // is a month list in the end row, tied to ActiveEndMonth.
    for (std::size_t k = 0; k < 4; ++k) {
        SpanLists[k] = new QComboBox(UsagePage);
        (k % 2 == 0) ? months(SpanLists[k], false) : days(SpanLists[k], false);
        (k < 2 ? startRow : endRow)->addWidget(SpanLists[k]);
        // Copied for each list, because the handler runs long after the loop and needs the field
        // of its own list.
        const AvailabilityField field = spans[k];
        // activated comes only from the user's choice, not from setCurrentIndex, so filling the
        // lists does not count as an edit.
        connect(SpanLists[k], qOverload<int>(&QComboBox::activated), this,
                [this, field](int item) { onSpanListClicked(field, item); });
    }
    grid->addLayout(startRow, 5, 1);
    grid->addLayout(endRow, 6, 1);
    grid->addWidget(captionLabel("Additional Inactive Periods", UsagePage), 7, 0, 1, 2);
    // Periods count from 1, so InactiveLists[0] keeps its null pointers and must not be used.
    // Period k lies in grid row 7 + k, that is rows 8 to 12, which leaves row 13 for the clear
    // button.
    for (int k = 1; k <= 5; ++k) {
        auto* row = new QHBoxLayout;
        for (int part = 0; part < 4; ++part) {
            QComboBox* box = new QComboBox(UsagePage);
            (part % 2 == 0) ? months(box, true) : days(box, true);
            InactiveLists[static_cast<std::size_t>(k)][static_cast<std::size_t>(part)] = box;
            row->addWidget(box);
            connect(box, qOverload<int>(&QComboBox::activated), this,
                    [this, k, part](int item) { onInactiveListClicked(k, part, item); });
        }
        grid->addLayout(row, 7 + k, 0, 1, 2);
    }
    ClearInactiveCommand = new QPushButton("Clear Inactive Dates", UsagePage);
    grid->addWidget(ClearInactiveCommand, 13, 0);

    // Usage preferences, subbing and goalie.
    grid->addWidget(captionLabel("Usage Preferences", UsagePage), 0, 2, 1, 2);
    const UsagePreferenceControls::Captions captions = {
        "Goalie Target Starts",
        {"Never Use On Power Play", "Never Use As Extra Attacker", "Never Use On Penalty Kill",
         "Never Use Late With Lead", "Never Use On Faceoffs", "Never Pull In Games Started"},
        "Double Shift When Behind Late"};
    // The controls start at row 1, column 2. The returned row is where the two notes go on, so the
    // notes move down by themselves when a control is added.
    int row = Usage.build(UsagePage, grid, 1, 2, captions, this,
                          [this](UsageSetting setting, int value) { onUsageControlClicked(setting, value); });
    UsageNoteLabel = new QLabel(kAggressivenessNote, UsagePage);
    UsageNoteLabel->setObjectName("UsageNoteLabel");
    UsageNoteLabel->setWordWrap(true);
    grid->addWidget(UsageNoteLabel, row++, 2, 1, 2);
    grid->addWidget(
        new QLabel("Line and depth settings take precedence over subbing preferences.", UsagePage), row++, 2,
        1, 2);

    // Playing time.
    grid->addWidget(captionLabel("Playing Time", UsagePage), 0, 4);
    EstimateToiLabel = new QLabel(UsagePage);
    RealToiLabel = new QLabel(UsagePage);
    grid->addWidget(EstimateToiLabel, 1, 4);
    grid->addWidget(RealToiLabel, 2, 4);
    grid->addWidget(captionLabel("Lines", UsagePage), 3, 4);
    LinesLabel = new QLabel(UsagePage);
    LinesLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(LinesLabel, 4, 4, 4, 1);
    grid->addWidget(captionLabel("Depth Chart", UsagePage), 8, 4);
    DepthLabel = new QLabel(UsagePage);
    DepthLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(DepthLabel, 9, 4, 6, 1);
    grid->setRowStretch(row, 1);

    connect(ActiveCheck, &QCheckBox::clicked, this, [this](bool on) { onActiveCheckClicked(on); });
    connect(AlwaysActiveWhenAvailableCheck, &QCheckBox::clicked, this,
            [this](bool on) { onAlwaysActiveWhenAvailableCheckClicked(on); });
    connect(OnlyActiveInEmergenciesCheck, &QCheckBox::clicked, this,
            [this](bool on) { onOnlyActiveInEmergenciesCheckClicked(on); });
    connect(InjuryExemptCheck, &QCheckBox::clicked, this,
            [this](bool on) { onInjuryExemptCheckClicked(on); });
    connect(ClearInactiveCommand, &QPushButton::clicked, this, [this] { onClearInactiveClicked(); });
    // The notice stands above the tab's frames, where it is seen before any date is set.
    auto* usage = new QWidget;
    // Adding the label here takes it out of UsagePage, its first parent. It is then not greyed
    // when DisplayUsage disables UsagePage for a card that cannot be edited.
    auto* usageLayout = new QVBoxLayout(usage);
    usageLayout->setContentsMargins(0, 0, 0, 0);
    usageLayout->addWidget(TransactionRuleLabel, 0, Qt::AlignHCenter);
    usageLayout->addWidget(UsagePage, 1);
    Tabs->addTab(platform::qt::ScrollWhenSmall(usage), "Usage");
}

// Four conditions must hold: the card lies over a roster window, the player is in a slot of side 1
// or 2, the slot is 50 or lower, and no game is in progress. The detached copy (side 0) therefore
// can't be edited here.
bool PlayerCardWindow::usageEditable() const {
    return subject_.roster != nullptr && onSide() && subject_.slot <= 50 && !gameInProgress();
}

// The availability and usage routines act on the roster's chosen player: the card's player.
bool PlayerCardWindow::selectForEdit() {
    // The selection is left alone on a refusal. On success it is set at every edit, since the
    // roster window may have chosen another player since the last one.
    if (!usageEditable()) return false;
    subject_.roster->SelectedSlot = subject_.slot;
    return true;
}

// Reads everything again from the record, so it can be called after an edit to show what was
// really stored.
void PlayerCardWindow::DisplayUsage() {
    const core::PlayerRecord& p = player();
    // Disabling the page disables all controls on it, yet they still show the player's settings.
    UsagePage->setEnabled(usageEditable());
    // Stays true until the last control is filled; a handler called in between would otherwise
    // write half-shown values back into the record.
    loading_ = true;
    // Only a mark of 99 unticks the box; any other value, 0 included, shows the player as active.
    ActiveCheck->setChecked(p.InactiveMark != 99);
    AlwaysActiveWhenAvailableCheck->setChecked(p.AlwaysActiveWhenAvailable == 1);
    OnlyActiveInEmergenciesCheck->setChecked(p.OnlyActiveInEmergencies == 1);
    const InjuryExemptLook exempt = InjuryExemptLookOf(league_.Rules.LeagueRules.InjuryExemptions);
    // Without Changes the box keeps the caption, tip and enabled state it already has.
    if (exempt.Changes) {
        InjuryExemptCheck->setText(platform::qt::recordCaption(exempt.Caption));
        InjuryExemptCheck->setToolTip(fromRecordText(exempt.ToolTip));
        InjuryExemptCheck->setEnabled(exempt.Enabled);
    }
    InjuryExemptCheck->setChecked(p.InjuryExempt == 1);
    const std::string notice = TransactionRuleNotice(league_.Rules.LeagueRules.UseTransactionDates);
    TransactionRuleLabel->setText(fromRecordText(notice));
    TransactionRuleLabel->setVisible(!notice.empty());
    const std::array<int, 4> span = {p.ActiveStartMonth, p.ActiveStartDay, p.ActiveEndMonth, p.ActiveEndDay};
    // Months and days are stored from 1 and rows count from 0: day 15 is row 14. A stored 0 gives
    // -1, which leaves the list with nothing chosen.
    for (std::size_t k = 0; k < 4; ++k) SpanLists[k]->setCurrentIndex(span[k] - 1);
    // The order is that of the `part` index in buildUsageTab: start month, start day, stop month,
    // stop day.
    const std::array<const std::array<std::uint8_t, 5>*, 4> parts = {
        &p.InactiveStartMonth, &p.InactiveStartDay, &p.InactiveStopMonth, &p.InactiveStopDay};
    // The lists count periods from 1 and the record's arrays from 0: the start day of period 3 is
    // InactiveStartDay[2]. No 1 is taken from the value itself, as row 0 is "None" and so stands
    // for a stored 0.
    for (std::size_t k = 1; k <= 5; ++k)
        for (std::size_t part = 0; part < 4; ++part)
            InactiveLists[k][part]->setCurrentIndex((*parts[part])[k - 1]);
    // The lists show the player's settings on every card; only the roster window's card edits them.
    if (subject_.roster != nullptr && onSide() && subject_.slot <= 50)
        subject_.roster->SelectedSlot = subject_.slot;
    Usage.showLists(ShowUsagePreferences(player()));
    // The lines and depth charts of a loaded player show with or without the roster window; the
    // estimate only over it.
    CardPlayingTimeInputs in;
    in.sides = subject_.sides;
    in.side = subject_.side;
    in.slot = subject_.slot;
    in.player = &p;
    // The unit names come from the roster window's own words when there is one, else from the
    // program's settings.
    in.unitNames =
        subject_.roster != nullptr ? &subject_.roster->words.UnitNames : &program_.Settings.Words.UnitNames;
    in.rosterOpen = subject_.roster != nullptr;
    // With no roster window there is no net state to ask, so the side counts as the user's own.
    in.ownSide = subject_.roster == nullptr || subject_.roster->net.ownSide(subject_.side);
    // A player outside the loaded sides has no lines or depth chart to look up: he gets the fixed
    // text and two empty labels.
    const CardPlayingTime time =
        onSide() ? CardPlayingTimeOf(in) : CardPlayingTime{"Estimated TOI: Not Available", {}, {}};
    // The text parts its lines with carriage returns, while the label needs line feeds to break
    // them.
    LinesLabel->setText(fromRecordText(time.Lines).replace('\r', '\n'));
    DepthLabel->setText(fromRecordText(time.Depth).replace('\r', '\n'));
    EstimateToiLabel->setText(fromRecordText(time.EstimateToi));
    Usage.showChecks(p);
    loading_ = false;
}

void PlayerCardWindow::onActiveCheckClicked(bool checked) {
    if (loading_ || !selectForEdit()) return;
    SetActive(*subject_.roster, checked);
    // Shows the tab again from the record, so the box ends up on the stored state and not merely
    // on what was clicked.
    DisplayUsage();
}

void PlayerCardWindow::onAlwaysActiveWhenAvailableCheckClicked(bool checked) {
    if (loading_ || !selectForEdit()) return;
    SetAlwaysActiveWhenAvailable(*subject_.roster, checked);
    DisplayUsage();
}

void PlayerCardWindow::onOnlyActiveInEmergenciesCheckClicked(bool checked) {
    if (loading_ || !selectForEdit()) return;
    SetOnlyActiveInEmergencies(*subject_.roster, checked);
}

void PlayerCardWindow::onInjuryExemptCheckClicked(bool checked) {
    if (loading_ || !selectForEdit()) return;
    // Written straight into the record, with no roster routine between. selectForEdit has made
    // sure the player is in a side slot, so the loaded side is what changes.
    player().InjuryExempt = checked ? 1 : 0;
}

void PlayerCardWindow::onUsageControlClicked(UsageSetting setting, int value) {
    if (loading_ || !selectForEdit()) return;
    SetUsagePreference(*subject_.roster, setting, value);
    // Only the goalie's target starts need the whole tab drawn again; after other settings the
    // control already shows the choice.
    if (setting == UsageSetting::GoalieTargetStarts) DisplayUsage();
}

void PlayerCardWindow::onSpanListClicked(AvailabilityField field, int item) {
    if (loading_ || !selectForEdit()) return;
    // The item is the list's row, one less than the month or day it shows, and is handed on
    // unconverted.
    SetActiveSpan(*subject_.roster, field, item);
}

void PlayerCardWindow::onInactiveListClicked(int period, int part, int item) {
    if (loading_ || !selectForEdit()) return;
    // Here the row is the month or day number itself and 0 is "None". The period runs from 1 to 5
    // and the part from 0 to 3.
    SetInactivePart(*subject_.roster, period, part, item);
}

void PlayerCardWindow::onClearInactiveClicked() {
    // No test of loading_ is needed: filling the tab never presses this button.
    if (!selectForEdit()) return;
    ClearInactiveDates(*subject_.roster);
    // Brings the twenty inactive lists back in line with the record.
    DisplayUsage();
}

}  // namespace team::ui
