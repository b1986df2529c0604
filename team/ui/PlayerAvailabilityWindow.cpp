#include "team/ui/PlayerAvailabilityWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace team::ui {

namespace {
using platform::qt::fromRecordText;
}  // namespace

PlayerAvailabilityWindow::PlayerAvailabilityWindow(RosterScreen& screen, QWidget* parent)
    : QDialog(parent), s_(screen) {
    setObjectName("HKAVAIL");
    setWindowTitle("Player Availability and Usage");
    auto* grid = new QGridLayout(this);
    PLAYERList = new QListWidget(this);
    // Wide enough for a long last name, without a scroll bar across it.
    PLAYERList->setMinimumWidth(PLAYERList->fontMetrics().horizontalAdvance("Wwwwwwwwwwwwww") + 24);
    grid->addWidget(PLAYERList, 0, 0, 8, 1);
    TeamLabel = new QLabel(this);
    PlayerLabel = new QLabel(this);
    // Names are shown as written: a name holding markup characters is never read as markup.
    TeamLabel->setTextFormat(Qt::PlainText);
    PlayerLabel->setTextFormat(Qt::PlainText);
    grid->addWidget(TeamLabel, 0, 1);
    grid->addWidget(PlayerLabel, 0, 2);
    PlayerGrid = new platform::qt::GridView(this);
    PlayerGrid->setObjectName("PlayerGrid");
    PlayerGrid->grid() = platform::Grid(2, 7, 1, 1);
    PlayerGrid->setFixedHeight(PlayerGrid->fontMetrics().height() * 2 + 12);
    grid->addWidget(PlayerGrid, 9, 2, 1, 3);
    ActiveCheck = new QCheckBox("Active", this);
    AlwaysActiveWhenAvailableCheck = new QCheckBox("Always Active When Available", this);
    OnlyActiveInEmergenciesCheck = new QCheckBox("Only Active In Emergencies", this);
    grid->addWidget(ActiveCheck, 1, 1);
    grid->addWidget(AlwaysActiveWhenAvailableCheck, 1, 2);
    grid->addWidget(OnlyActiveInEmergenciesCheck, 1, 3);
    const auto months = [&](QComboBox* box, bool none) {
        if (none) box->addItem("None");
        for (int m = 1; m <= 12; ++m)
            box->addItem(fromRecordText(s_.monthNames[static_cast<std::size_t>(m)]));
    };
    const auto days = [&](QComboBox* box, bool none) {
        if (none) box->addItem("None");
        for (int d = 1; d <= 31; ++d) box->addItem(" " + QString::number(d));
    };
    StartMonthList = new QComboBox(this);
    StartDayList = new QComboBox(this);
    EndMonthList = new QComboBox(this);
    EndDayList = new QComboBox(this);
    months(StartMonthList, false);
    months(EndMonthList, false);
    days(StartDayList, false);
    days(EndDayList, false);
    grid->addWidget(new QLabel("Start", this), 2, 1);
    grid->addWidget(StartMonthList, 2, 2);
    grid->addWidget(StartDayList, 2, 3);
    grid->addWidget(new QLabel("End", this), 3, 1);
    grid->addWidget(EndMonthList, 3, 2);
    grid->addWidget(EndDayList, 3, 3);
    const std::pair<QComboBox*, AvailabilityField> spans[] = {
        {StartMonthList, AvailabilityField::ActiveStartMonth},
        {StartDayList, AvailabilityField::ActiveStartDay},
        {EndMonthList, AvailabilityField::ActiveEndMonth},
        {EndDayList, AvailabilityField::ActiveEndDay}};
    for (const auto& [box, field] : spans) {
        const AvailabilityField f = field;
        connect(box, qOverload<int>(&QComboBox::activated), this,
                [this, f](int item) { onSpanListClicked(f, item); });
    }
    for (int k = 1; k <= 5; ++k)
        for (int part = 0; part < 4; ++part) {
            auto* box = new QComboBox(this);
            if (part % 2 == 0)
                months(box, true);
            else
                days(box, true);
            InactiveLists[k][part] = box;
            grid->addWidget(box, 3 + k, 1 + part);
            connect(box, qOverload<int>(&QComboBox::activated), this,
                    [this, k, part](int item) { onInactiveListClicked(k, part, item); });
        }
    clearInactiveDatesButton = new QPushButton("Clear Inactive Dates", this);
    grid->addWidget(clearInactiveDatesButton, 9, 1);
    EstimateToiLabel = new QLabel(this);
    LinesLabel = new QLabel(this);
    DepthLabel = new QLabel(this);
    grid->addWidget(EstimateToiLabel, 10, 1);
    grid->addWidget(LinesLabel, 11, 1);
    grid->addWidget(DepthLabel, 11, 2);
    ActivateAdditionalPlayersCheck = new QCheckBox("Allow Computer GM To Make Roster Changes", this);
    UseDailyLinesIfAvailableCheck = new QCheckBox("Use Daily Dressed (If Available)", this);
    CountsLabel = new QLabel(this);
    grid->addWidget(ActivateAdditionalPlayersCheck, 12, 1, 1, 2);
    grid->addWidget(UseDailyLinesIfAvailableCheck, 13, 1, 1, 2);
    grid->addWidget(CountsLabel, 14, 1, 1, 3);
    okButton = new QPushButton("&Ok", this);
    grid->addWidget(okButton, 15, 3);

    // Usage, subbing and goalie preferences, right of the four columns of the inactive periods.
    const UsagePreferenceControls::Captions captions = {
        "Target Starts",
        {"Never On Power Play", "Never Use As Extra Attacker", "Never On Penalty Kill",
         "Never Late  With Lead", "Never Use On Faceoffs", "Never Pull In Games Started"}};
    const int row = Usage.build(this, grid, 0, 5, captions, this, [this](UsageSetting setting, int value) {
        onUsageControlClicked(setting, value);
    });
    DoubleShiftWhenBehindLateCheck = new QCheckBox("Double Shift When Behind Late", this);
    DoubleShiftWhenBehindLateCheck->setEnabled(false);
    grid->addWidget(DoubleShiftWhenBehindLateCheck, row, 5, 1, 2);
    auto* note = new QLabel(kAggressivenessNote, this);
    note->setObjectName("UsageNoteLabel");
    note->setWordWrap(true);
    grid->addWidget(note, row + 1, 5, 1, 2);

    connect(PLAYERList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!loading_ && row >= 0) onPlayerListClicked(row);
    });
    connect(ActiveCheck, &QCheckBox::clicked, this, [this](bool on) { onActiveCheckClicked(on); });
    connect(AlwaysActiveWhenAvailableCheck, &QCheckBox::clicked, this,
            [this](bool on) { onAlwaysActiveWhenAvailableCheckClicked(on); });
    connect(OnlyActiveInEmergenciesCheck, &QCheckBox::clicked, this,
            [this](bool on) { onOnlyActiveInEmergenciesCheckClicked(on); });
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(clearInactiveDatesButton, &QPushButton::clicked, this, [this] { onClearInactiveDatesClicked(); });
}

void PlayerAvailabilityWindow::onActivated() {
    const core::TeamRecord& tr = s_.load.league.Teams[static_cast<std::size_t>(s_.team())];
    const core::GamePlanRecord& plan = s_.load.league.Plans[static_cast<std::size_t>(s_.team())];
    setWindowTitle(fromRecordText(platform::TrimSpaces(tr.City) + " Roster Management"));
    TeamLabel->setText(fromRecordText(platform::TrimSpaces(tr.City)));
    const QString colours = platform::qt::colourStyle(tr.HomeForeColor, tr.HomeBackColor);
    TeamLabel->setStyleSheet(colours);
    PlayerLabel->setStyleSheet(colours);
    showPlayerGrid({});
    EstimateToiLabel->clear();
    LinesLabel->clear();
    DepthLabel->clear();
    PlayerLabel->clear();
    // The roster's highlighted player is not the one this window edits: nobody is chosen
    // until the user picks a name in the list.
    s_.SelectedSlot = 0;
    loading_ = true;
    PLAYERList->clear();
    for (int r = 1; r <= s_.ListedSlotCount; ++r)
        PLAYERList->addItem(fromRecordText(
            platform::TrimSpaces(s_.player(s_.ListedSlots[static_cast<std::size_t>(r)]).ShortName)));
    PLAYERList->setCurrentRow(-1);
    loading_ = false;
    ActiveCountDisplay();
    UseDailyLinesIfAvailableCheck->setChecked(plan.UseDailyDressed == 1);
    ActivateAdditionalPlayersCheck->setChecked(plan.ComputerGmRosterChanges == 1);
    const bool locked = s_.load.sides.GameInProgress && s_.load.sides.FirstPlayRun;
    // Once the game's first play has run, every player setting is fixed for this game; the team
    // switches, the list and Ok stay usable.
    std::vector<QWidget*> playerControls = {ActiveCheck,
                                            AlwaysActiveWhenAvailableCheck,
                                            OnlyActiveInEmergenciesCheck,
                                            StartMonthList,
                                            StartDayList,
                                            EndMonthList,
                                            EndDayList,
                                            clearInactiveDatesButton};
    for (int k = 1; k <= 5; ++k)
        for (QComboBox* box : InactiveLists[static_cast<std::size_t>(k)]) playerControls.push_back(box);
    for (QComboBox* box : Usage.UsageList) playerControls.push_back(box);
    for (QComboBox* box : {Usage.PreferredSideList, Usage.PullWhenFatigueBelowList,
                           Usage.GoalieTargetStartsList, Usage.GoaliePullAfterGoalsAllowedList})
        playerControls.push_back(box);
    for (const auto& [check, setting] : Usage.UsageChecks) playerControls.push_back(check);
    for (QWidget* w : playerControls)
        if (w) w->setEnabled(!locked);
}

void PlayerAvailabilityWindow::ActiveCountDisplay() {
    const ActiveCounts c = team::ActiveCountDisplay(s_);
    CountsLabel->setText(
        QStringLiteral("Active Forwards: %1  Active Defensemen: %2  Active Goalies: %3  Active "
                       "Skaters: %4  Total Active: %5\nInjured Forwards: %6  Injured Defensemen: %7  "
                       "Injured Goalies: %8")
            .arg(c.forwards)
            .arg(c.defencemen)
            .arg(c.goalies)
            .arg(c.skaters())
            .arg(c.total())
            .arg(c.injuredForwards)
            .arg(c.injuredDefencemen)
            .arg(c.injuredGoalies));
}

void PlayerAvailabilityWindow::onPlayerListClicked(int item) {
    if (item < 0 || item >= s_.ListedSlotCount) return;
    s_.SelectedSlot = s_.ListedSlots[static_cast<std::size_t>(item + 1)];
    DisplayPlayer();
}

void PlayerAvailabilityWindow::DisplayPlayer() {
    if (s_.SelectedSlot == 0) return;
    const core::PlayerRecord& p = s_.player(s_.SelectedSlot);
    loading_ = true;
    StartMonthList->setCurrentIndex(p.ActiveStartMonth - 1);
    StartDayList->setCurrentIndex(p.ActiveStartDay - 1);
    EndMonthList->setCurrentIndex(p.ActiveEndMonth - 1);
    EndDayList->setCurrentIndex(p.ActiveEndDay - 1);
    ActiveCheck->setChecked(p.InactiveMark != 99);
    AlwaysActiveWhenAvailableCheck->setChecked(p.AlwaysActiveWhenAvailable == 1);
    OnlyActiveInEmergenciesCheck->setChecked(p.OnlyActiveInEmergencies == 1);
    const std::array<const std::array<std::uint8_t, 5>*, 4> parts = {
        &p.InactiveStartMonth, &p.InactiveStartDay, &p.InactiveStopMonth, &p.InactiveStopDay};
    for (int k = 1; k <= 5; ++k)
        for (int part = 0; part < 4; ++part)
            InactiveLists[k][part]->setCurrentIndex((*parts[part])[static_cast<std::size_t>(k - 1)]);
    loading_ = false;
    const UsagePreferencesView u = ShowUsagePreferences(s_, s_.SelectedSlot);
    loading_ = true;
    Usage.showLists(u);
    Usage.showChecks(p);
    DoubleShiftWhenBehindLateCheck->setChecked(p.DoubleShiftWhenBehindLate == 1);
    loading_ = false;
    PlayerLabel->setText(
        fromRecordText(platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName)));
    const AvailabilityView v = team::DisplayPlayer(s_, s_.SelectedSlot);
    showPlayerGrid(v.PlayerGridRow);
    EstimateToiLabel->setText(fromRecordText(v.EstimateToi));
    LinesLabel->setText(fromRecordText(v.Lines).replace('\r', '\n'));
    DepthLabel->setText(fromRecordText(v.Depth).replace('\r', '\n'));
}

void PlayerAvailabilityWindow::showPlayerGrid(const std::array<std::string, 7>& values) {
    const core::TeamRecord& tr = s_.load.league.Teams[static_cast<std::size_t>(s_.team())];
    platform::Grid& g = PlayerGrid->grid();
    g.clear();
    g.foreColorFixed = tr.HomeForeColor;
    g.backColorFixed = tr.HomeBackColor;
    const int width = std::max(2000, PlayerGrid->viewport()->width() * 15);
    g.setColWidth(0, static_cast<int>(0.27 * width));
    for (int c = 1; c <= 6; ++c) g.setColWidth(c, static_cast<int>(0.12 * width));
    const char* const headers[] = {"", "   Off", "     In", "   Out", "Pass", " Skt", "  Def"};
    for (int c = 1; c <= 6; ++c) g.setText(0, c, headers[c]);
    for (int c = 0; c <= 6; ++c) g.setText(1, c, values[static_cast<std::size_t>(c)]);
    PlayerGrid->refresh();
}

bool PlayerAvailabilityWindow::refuse(bool done) {
    if (!done) platform::qt::dialogs().message(this, kHighlightPlayer);
    return !done;
}

void PlayerAvailabilityWindow::onActiveCheckClicked(bool checked) {
    if (refuse(SetActive(s_, checked))) return DisplayPlayer();
    ActiveCountDisplay();
}

void PlayerAvailabilityWindow::onAlwaysActiveWhenAvailableCheckClicked(bool checked) {
    if (refuse(SetAlwaysActiveWhenAvailable(s_, checked))) return;
    DisplayPlayer();
    ActiveCountDisplay();
}

void PlayerAvailabilityWindow::onOnlyActiveInEmergenciesCheckClicked(bool checked) {
    refuse(SetOnlyActiveInEmergencies(s_, checked));
}

void PlayerAvailabilityWindow::onSpanListClicked(AvailabilityField field, int item) {
    refuse(SetActiveSpan(s_, field, item));
}

void PlayerAvailabilityWindow::onInactiveListClicked(int period, int part, int item) {
    SetInactivePart(s_, period, part, item);
}

void PlayerAvailabilityWindow::onUsageControlClicked(UsageSetting setting, int value) {
    if (!SetUsagePreference(s_, setting, value) && setting != UsageSetting::GoalieTargetStarts)
        platform::qt::dialogs().message(this, kHighlightPlayer);
}

void PlayerAvailabilityWindow::onClearInactiveDatesClicked() {
    if (!ClearInactiveDates(s_)) return platform::qt::dialogs().beep();
    DisplayPlayer();
}

void PlayerAvailabilityWindow::onOkClicked() {
    core::GamePlanRecord& plan = s_.load.league.Plans[static_cast<std::size_t>(s_.team())];
    plan.UseDailyDressed = UseDailyLinesIfAvailableCheck->isChecked() ? 1 : 0;
    plan.ComputerGmRosterChanges = ActivateAdditionalPlayersCheck->isChecked() ? 1 : 0;
    hide();
    accept();
}

}  // namespace team::ui
