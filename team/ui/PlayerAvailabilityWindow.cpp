/*
 * Edits when and how each player of one roster may be used, working through the RosterScreen it is
 * given. Picking a name sets s_.SelectedSlot, and DisplayPlayer then loads the controls from that
 * player's record. From there each control passes its change at once to a setter such as SetActive
 * or SetUsagePreference, which acts on the selected slot and answers false if it refuses. Only the
 * two team switches wait for Ok. onActivated has to run at each opening, as it fills the list and
 * clears the selection.
 */
#include "team/ui/PlayerAvailabilityWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace team::ui {

namespace {
using platform::qt::fromRecordText;
constexpr int kPhotoHeight = 150;
// A photo is two thirds as wide as it is high.
constexpr double kPhotoWidthToHeight = 0.666;
}  // namespace

// Builds the controls and connects them without reading a team or player; just the month names
// come from the screen object. That object is held by reference and must outlive the window.
PlayerAvailabilityWindow::PlayerAvailabilityWindow(RosterScreen& screen, QWidget* parent)
    : QDialog(parent), s_(screen) {
    setObjectName("HKAVAIL");
    setWindowTitle("Player Availability and Usage");
    auto* columns = new QHBoxLayout(this);
    // Takes the member pointer by reference and sets it, then returns the new box's grid layout,
    // so one call gives both. The pointer is null before that, so a frame must be made here before
    // any control can name it as parent.
    const auto frame = [this](QGroupBox*& box, const char* caption, const char* name) {
        box = new QGroupBox(caption, this);
        box->setObjectName(name);
        return new QGridLayout(box);
    };

    // The list of the roster's players, the chosen player's names and his photo.
    auto* left = new QVBoxLayout;
    TeamLabel = new QLabel(this);
    PlayerLabel = new QLabel(this);
    // Names are shown as written: a name holding markup characters is never read as markup.
    for (QLabel* label : {TeamLabel, PlayerLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        left->addWidget(label);
    }
    PLAYERList = new QListWidget(this);
    // Wide enough for a long last name, without a scroll bar across it.
    PLAYERList->setMinimumWidth(PLAYERList->fontMetrics().horizontalAdvance("Wwwwwwwwwwwwww") + 24);
    left->addWidget(PLAYERList, 1);
    PlayerImage = new QLabel(this);
    PlayerImage->setObjectName("PlayerImage");
    PlayerImage->setScaledContents(true);
    PlayerImage->setFixedHeight(kPhotoHeight);
    // The product is 99.9 and the cast cuts it down, so the photo is 99 pixels wide at a height of
    // 150.
    PlayerImage->setFixedWidth(static_cast<int>(kPhotoWidthToHeight * kPhotoHeight));
    PlayerImage->hide();
    left->addWidget(PlayerImage, 0, Qt::AlignHCenter);
    columns->addLayout(left);

    auto* middle = new QVBoxLayout;
    QGridLayout* availability = frame(RosterAvailabilityFrame, "Roster Availability", "Frame2");
    ActiveCheck = new QCheckBox("Active", RosterAvailabilityFrame);
    AlwaysActiveWhenAvailableCheck = new QCheckBox("Always Active When Available", RosterAvailabilityFrame);
    OnlyActiveInEmergenciesCheck = new QCheckBox("Only Active In Emergencies", RosterAvailabilityFrame);
    availability->addWidget(ActiveCheck, 0, 0);
    availability->addWidget(AlwaysActiveWhenAvailableCheck, 0, 1, 1, 2);
    availability->addWidget(OnlyActiveInEmergenciesCheck, 1, 1, 1, 2);
    // Whether "None" comes first decides how an index maps to a month. Without it March is entry
    // 2, one less than its number; with it March is entry 3, and 0 stands for no date.
    // DisplayPlayer depends on the difference. The month names are read from index 1.
    const auto months = [&](QComboBox* box, bool none) {
        if (none) box->addItem("None");
        for (int m = 1; m <= 12; ++m)
            box->addItem(fromRecordText(s_.monthNames[static_cast<std::size_t>(m)]));
    };
    const auto days = [&](QComboBox* box, bool none) {
        if (none) box->addItem("None");
        for (int d = 1; d <= 31; ++d) box->addItem(" " + QString::number(d));
    };
    StartMonthList = new QComboBox(RosterAvailabilityFrame);
    StartDayList = new QComboBox(RosterAvailabilityFrame);
    EndMonthList = new QComboBox(RosterAvailabilityFrame);
    EndDayList = new QComboBox(RosterAvailabilityFrame);
    months(StartMonthList, false);
    months(EndMonthList, false);
    days(StartDayList, false);
    days(EndDayList, false);
    availability->addWidget(new QLabel("Start", RosterAvailabilityFrame), 2, 0);
    availability->addWidget(StartMonthList, 2, 1);
    availability->addWidget(StartDayList, 2, 2);
    availability->addWidget(new QLabel("End", RosterAvailabilityFrame), 3, 0);
    availability->addWidget(EndMonthList, 3, 1);
    availability->addWidget(EndDayList, 3, 2);
    middle->addWidget(RosterAvailabilityFrame);
    const std::pair<QComboBox*, AvailabilityField> spans[] = {
        {StartMonthList, AvailabilityField::ActiveStartMonth},
        {StartDayList, AvailabilityField::ActiveStartDay},
        {EndMonthList, AvailabilityField::ActiveEndMonth},
        {EndDayList, AvailabilityField::ActiveEndDay}};
    for (const auto& [box, field] : spans) {
        // A plain copy for the lambda to capture: a structured binding can't portably be captured
        // by name, and a reference would dangle once the constructor ends.
        const AvailabilityField f = field;
        connect(box, qOverload<int>(&QComboBox::activated), this,
                [this, f](int item) { onSpanListClicked(f, item); });
    }

    QGridLayout* periods = frame(InactivePeriodsFrame, "Additional Inactive Periods", "Frame5");
    for (int k = 1; k <= 5; ++k)
        for (int part = 0; part < 4; ++part) {
            // Parts 0 and 2 are the months, 1 and 3 the days. The lists are filed under periods 1
            // to 5, so index 0 of InactiveLists stays unused here, while the grid rows count from
            // 0.
            auto* box = new QComboBox(InactivePeriodsFrame);
            if (part % 2 == 0)
                months(box, true);
            else
                days(box, true);
            InactiveLists[k][part] = box;
            // start month, start day, "to", stop month, stop day
            periods->addWidget(box, k - 1, part < 2 ? part : part + 1);
            // Period and part are captured by value, so each of the twenty lists reports its own
            // place rather than the final loop values.
            connect(box, qOverload<int>(&QComboBox::activated), this,
                    [this, k, part](int item) { onInactiveListClicked(k, part, item); });
            if (part == 1) periods->addWidget(new QLabel("to", InactivePeriodsFrame), k - 1, 2);
        }
    clearInactiveDatesButton = new QPushButton("Clear Inactive Dates", InactivePeriodsFrame);
    clearInactiveDatesButton->setObjectName("Command2");
    periods->addWidget(clearInactiveDatesButton, 5, 0, 1, 5, Qt::AlignHCenter);
    middle->addWidget(InactivePeriodsFrame);

    PlayerGrid = new platform::qt::GridView(this);
    PlayerGrid->setObjectName("PlayerGrid");
    // One header row over one row of values. The seven columns match the seven strings that
    // showPlayerGrid takes.
    PlayerGrid->grid() = platform::Grid(2, 7, 1, 1);
    PlayerGrid->setFixedHeight(PlayerGrid->fontMetrics().height() * 2 + 12);
    middle->addWidget(PlayerGrid);

    QGridLayout* playing = frame(PlayingTimeFrame, "Playing Time", "Frame3");
    EstimateToiLabel = new QLabel(PlayingTimeFrame);
    LinesLabel = new QLabel(PlayingTimeFrame);
    DepthLabel = new QLabel(PlayingTimeFrame);
    for (QLabel* label : {EstimateToiLabel, LinesLabel, DepthLabel}) label->setAlignment(Qt::AlignTop);
    playing->addWidget(EstimateToiLabel, 0, 0, 1, 2);
    playing->addWidget(new QLabel("Lines", PlayingTimeFrame), 1, 0);
    playing->addWidget(new QLabel("Depth Chart", PlayingTimeFrame), 1, 1);
    playing->addWidget(LinesLabel, 2, 0);
    playing->addWidget(DepthLabel, 2, 1);
    playing->setRowStretch(2, 1);
    middle->addWidget(PlayingTimeFrame, 1);
    columns->addLayout(middle);

    // Usage, subbing and goalie preferences, and the team's roster management.
    auto* right = new QVBoxLayout;
    const UsagePreferenceControls::Captions captions = {
        "Target Starts",
        {"Never On Power Play", "Never Use As Extra Attacker", "Never On Penalty Kill",
         "Never Late  With Lead", "Never Use On Faceoffs", "Never Pull In Games Started"}};
    QGridLayout* usage = frame(UsagePreferencesFrame, "Usage Preferences", "UsagePreferencesFrame");
    QGridLayout* subbing = frame(SubbingPreferencesFrame, "Subbing Preferences", "SubbingPreferencesFrame");
    QGridLayout* goalie = frame(GoalieUsageFrame, "Goalie Usage", "GoalieUsageFrame");
    // Fills three frames with one set of controls and sends every change through a single
    // callback. It must come before the note and the double-shift box below, since both are placed
    // at rowCount(), the row under those already filled.
    Usage.build({usage, subbing, goalie}, captions, this,
                [this](UsageSetting setting, int value) { onUsageControlClicked(setting, value); });
    auto* note = new QLabel(kAggressivenessNote, UsagePreferencesFrame);
    note->setObjectName("UsageNoteLabel");
    note->setWordWrap(true);
    // Two lines of the frame's width: a wrapped label gets no more height than it asks for.
    note->setMinimumHeight(2 * note->fontMetrics().lineSpacing() + 4);
    usage->addWidget(note, usage->rowCount(), 0, 1, 2);
    DoubleShiftWhenBehindLateCheck = new QCheckBox("Double Shift When Behind Late", SubbingPreferencesFrame);
    // Shown for information only: the box follows the record in DisplayPlayer but has no handler,
    // so it can't be clicked.
    DoubleShiftWhenBehindLateCheck->setEnabled(false);
    subbing->addWidget(DoubleShiftWhenBehindLateCheck, subbing->rowCount(), 0, 1, 2);
    right->addWidget(UsagePreferencesFrame);
    auto* subbingAndGoalie = new QHBoxLayout;
    subbingAndGoalie->addWidget(SubbingPreferencesFrame);
    subbingAndGoalie->addWidget(GoalieUsageFrame, 0, Qt::AlignTop);
    right->addLayout(subbingAndGoalie);

    QGridLayout* management =
        frame(RosterManagementFrame, "Roster Management", "TeamRosterManagementPreferencesFrame");
    ActivateAdditionalPlayersCheck =
        new QCheckBox("Allow Computer GM To Make Roster Changes", RosterManagementFrame);
    UseDailyLinesIfAvailableCheck = new QCheckBox("Use Daily Dressed (If Available)", RosterManagementFrame);
    management->addWidget(ActivateAdditionalPlayersCheck, 0, 0, 1, 4);
    management->addWidget(UseDailyLinesIfAvailableCheck, 1, 0, 1, 4);
    const char* const counts[] = {
        "Active Forwards:", "Active Defensemen:", "Active Goalies:",     "Active Skaters:",
        "Total Active:",    "Injured Forwards:",  "Injured Defensemen:", "Injured Goalies:"};
    // The captions, these labels and the values in ActiveCountDisplay share one order and must be
    // changed together. Entries 0 to 4 go to rows 2 to 6 on the left; entry 5 starts again at row
    // 2 on the right, so "Injured Forwards" stands beside "Active Forwards".
    for (std::size_t k = 0; k < CountLabels.size(); ++k) {
        // Active counts in the first pair of columns, injured ones in the second.
        const int row = 2 + static_cast<int>(k < 5 ? k : k - 5);
        const int column = k < 5 ? 0 : 2;
        management->addWidget(new QLabel(counts[k], RosterManagementFrame), row, column);
        CountLabels[k] = new QLabel(RosterManagementFrame);
        CountLabels[k]->setObjectName(QString("CountLabel%1").arg(k));
        management->addWidget(CountLabels[k], row, column + 1);
    }
    right->addWidget(RosterManagementFrame);
    okButton = new QPushButton("&Ok", this);
    okButton->setObjectName("Command1");
    right->addWidget(okButton, 0, Qt::AlignRight);
    right->addStretch(1);
    columns->addLayout(right);

    // Unlike the other signals used here, currentRowChanged also fires when code changes the list.
    // The loading_ flag mutes it while onActivated refills the names, and the row test ignores -1,
    // which means no current row.
    connect(PLAYERList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!loading_ && row >= 0) onPlayerListClicked(row);
    });
    // Connected to clicked and not toggled, because setChecked emits only the latter.
    // DisplayPlayer can thus load the boxes without its values coming back as edits.
    connect(ActiveCheck, &QCheckBox::clicked, this, [this](bool on) { onActiveCheckClicked(on); });
    connect(AlwaysActiveWhenAvailableCheck, &QCheckBox::clicked, this,
            [this](bool on) { onAlwaysActiveWhenAvailableCheckClicked(on); });
    connect(OnlyActiveInEmergenciesCheck, &QCheckBox::clicked, this,
            [this](bool on) { onOnlyActiveInEmergenciesCheckClicked(on); });
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(clearInactiveDatesButton, &QPushButton::clicked, this, [this] { onClearInactiveDatesClicked(); });
}

// Starts the window afresh for the screen's current team: names and colours, an empty player area,
// the list of names, the counts and the two team switches. The date lists and usage controls are
// not cleared here; they get their values when a player is picked and DisplayPlayer runs.
void PlayerAvailabilityWindow::onActivated() {
    const core::TeamRecord& tr = s_.load.league.Teams[static_cast<std::size_t>(s_.team())];
    const core::GamePlanRecord& plan = s_.load.league.Plans[static_cast<std::size_t>(s_.team())];
    setWindowTitle(fromRecordText(platform::TrimSpaces(tr.City) + " Roster Management"));
    TeamLabel->setText(fromRecordText(platform::TrimSpaces(tr.City)));
    const QString colours = platform::qt::colourStyle(tr.HomeForeColor, tr.HomeBackColor);
    TeamLabel->setStyleSheet(colours);
    PlayerLabel->setStyleSheet(colours);
    // An empty argument gives seven empty strings, so the headers and the team's colours are drawn
    // over a blank row.
    showPlayerGrid({});
    PlayerImage->hide();
    EstimateToiLabel->clear();
    LinesLabel->clear();
    DepthLabel->clear();
    PlayerLabel->clear();
    // The roster's highlighted player is not the one this window edits: nobody is chosen
    // until the user picks a name in the list.
    s_.SelectedSlot = 0;
    loading_ = true;
    PLAYERList->clear();
    // ListedSlots counts from 1 and the list widget from 0, so list row 0 is ListedSlots[1].
    // onPlayerListClicked adds the 1 back, which holds only as long as each listed slot gets its
    // row here in order.
    for (int r = 1; r <= s_.ListedSlotCount; ++r)
        PLAYERList->addItem(fromRecordText(
            platform::TrimSpaces(s_.player(s_.ListedSlots[static_cast<std::size_t>(r)]).ShortName)));
    // Takes away any current row while loading_ still mutes the signal. A later click on the first
    // name is then a real change of row and selects that player.
    PLAYERList->setCurrentRow(-1);
    loading_ = false;
    ActiveCountDisplay();
    UseDailyLinesIfAvailableCheck->setChecked(plan.UseDailyDressed == 1);
    ActivateAdditionalPlayersCheck->setChecked(plan.ComputerGmRosterChanges == 1);
    RosterManagementFrame->setTitle("Roster Management");
    // Once the game's first play has run, every player setting is fixed for this game; the team
    // switches, the list and Ok stay usable.
    const bool locked = s_.load.sides.GameInProgress && s_.load.sides.FirstPlayRun;
    // Disabling a group box disables everything inside it, so no single control needs a test. Both
    // flags are needed for the lock: a game set up but without its first play run leaves the
    // settings open. The frames are set each time, which also unlocks them after the game.
    for (QGroupBox* f : playerFrames()) f->setEnabled(!locked);
}

// These are the frames locked during a game. The roster management frame is left out on purpose,
// since its switches belong to the team and stay usable; a new frame with player settings has to
// be added here.
std::array<QGroupBox*, 6> PlayerAvailabilityWindow::playerFrames() const {
    return {UsagePreferencesFrame,   RosterAvailabilityFrame, PlayingTimeFrame,
            SubbingPreferencesFrame, InactivePeriodsFrame,    GoalieUsageFrame};
}

// The member hides the free function of the same name, so the namespace is needed to reach it;
// without it the call would look up the member, which takes no argument.
void PlayerAvailabilityWindow::ActiveCountDisplay() {
    const ActiveCounts c = team::ActiveCountDisplay(s_);
    // Must keep the order of the captions in the constructor, as the values are matched to the
    // labels by position alone.
    const int values[] = {c.forwards, c.defencemen,      c.goalies,           c.skaters(),
                          c.total(),  c.injuredForwards, c.injuredDefencemen, c.injuredGoalies};
    for (std::size_t k = 0; k < CountLabels.size(); ++k) CountLabels[k]->setNum(values[k]);
}

// The one place where this window chooses a player. The setters get no player of their own but act
// on s_.SelectedSlot, so the slot is set before anything is displayed or edited.
void PlayerAvailabilityWindow::onPlayerListClicked(int item) {
    if (item < 0 || item >= s_.ListedSlotCount) return;
    s_.SelectedSlot = s_.ListedSlots[static_cast<std::size_t>(item + 1)];
    DisplayPlayer();
}

// Loads every player control from the selected record, and does nothing while no slot is selected.
// It is also called after an edit or a refusal, to bring the controls back in line with what the
// record holds.
void PlayerAvailabilityWindow::DisplayPlayer() {
    if (s_.SelectedSlot == 0) return;
    const core::PlayerRecord& p = s_.player(s_.SelectedSlot);
    loading_ = true;
    // These lists have no "None" entry, so the index is one below the stored number: month 10
    // selects entry 9. A stored 0 gives -1, which leaves the list blank.
    StartMonthList->setCurrentIndex(p.ActiveStartMonth - 1);
    StartDayList->setCurrentIndex(p.ActiveStartDay - 1);
    EndMonthList->setCurrentIndex(p.ActiveEndMonth - 1);
    EndDayList->setCurrentIndex(p.ActiveEndDay - 1);
    // A mark of 99 is the one value that means not active; any other mark shows the player as
    // active.
    ActiveCheck->setChecked(p.InactiveMark != 99);
    AlwaysActiveWhenAvailableCheck->setChecked(p.AlwaysActiveWhenAvailable == 1);
    OnlyActiveInEmergenciesCheck->setChecked(p.OnlyActiveInEmergencies == 1);
    // The order start month, start day, stop month, stop day must match the second index of
    // InactiveLists, because the loop below pairs them by number.
    const std::array<const std::array<std::uint8_t, 5>*, 4> parts = {
        &p.InactiveStartMonth, &p.InactiveStartDay, &p.InactiveStopMonth, &p.InactiveStopDay};
    // Periods count from 1 in the controls and from 0 in the record, hence k - 1. The stored value
    // is the index itself, as "None" holds entry 0: a stored 2 in a month list selects February.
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
    UsagePreferencesFrame->setTitle("Usage Preferences");
    RosterAvailabilityFrame->setTitle("Roster Availability");
    PlayingTimeFrame->setTitle("Playing Time");
    SubbingPreferencesFrame->setTitle("Subbing");
    InactivePeriodsFrame->setTitle("Additional Inactive Periods");
    PlayerLabel->setText(
        fromRecordText(platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName)));
    // The free function works out the texts for the grid row, ice time, lines and depth chart;
    // this method only puts them on screen. The qualified name picks it over the member of the
    // same name.
    const AvailabilityView v = team::DisplayPlayer(s_, s_.SelectedSlot);
    showPlayerGrid(v.PlayerGridRow);
    EstimateToiLabel->setText(fromRecordText(v.EstimateToi));
    // The text comes with carriage returns between its lines, which a plain label doesn't break
    // at, so they are turned into newlines. The depth chart text gets the same treatment.
    LinesLabel->setText(fromRecordText(v.Lines).replace('\r', '\n'));
    DepthLabel->setText(fromRecordText(v.Depth).replace('\r', '\n'));
    showPhoto(p);
}

// Hides the label first, so the previous player's photo can't remain beside a new name, and shows
// it again only after a picture has loaded.
void PlayerAvailabilityWindow::showPhoto(const core::PlayerRecord& p) {
    PlayerImage->hide();
    // A bitmap, JPEG or GIF of more than 10 bytes by its bare name in the photo folder; anything
    // else (no folder, no file, no picture in it) leaves the place empty.
    const auto file = platform::FindPhotoFile(PhotoFolder, p.PhotoName);
    QPixmap photo;
    // Finding a file isn't enough: load() also fails for a file that holds no readable picture,
    // and that case ends in the same empty place as no file at all.
    if (file && photo.load(QFile::decodeName(file->c_str()))) {
        PlayerImage->setPixmap(photo);
        PlayerImage->show();
    } else {
        PlayerImage->clear();
    }
    PlayerImage->setFixedWidth(static_cast<int>(kPhotoWidthToHeight * PlayerImage->height()));
}

// Colours, column widths and headers are set again on each call, because clear() comes first and
// because the team and the window's width may have changed since the last one.
void PlayerAvailabilityWindow::showPlayerGrid(const std::array<std::string, 7>& values) {
    const core::TeamRecord& tr = s_.load.league.Teams[static_cast<std::size_t>(s_.team())];
    platform::Grid& g = PlayerGrid->grid();
    g.clear();
    g.foreColorFixed = tr.HomeForeColor;
    g.backColorFixed = tr.HomeBackColor;
    // Column 0 takes 27 percent and six columns take 12 each, 99 percent together, so the row fits
    // the view. A view of 400 pixels gives 6000 units, split into 1620 and six times 720. The
    // floor of 2000 keeps the columns from collapsing before the window has been laid out.
    const int width = std::max(2000, PlayerGrid->viewport()->width() * 15);
    g.setColWidth(0, static_cast<int>(0.27 * width));
    for (int c = 1; c <= 6; ++c) g.setColWidth(c, static_cast<int>(0.12 * width));
    const char* const headers[] = {"", "   Off", "     In", "   Out", "Pass", " Skt", "  Def"};
    for (int c = 1; c <= 6; ++c) g.setText(0, c, headers[c]);
    for (int c = 0; c <= 6; ++c) g.setText(1, c, values[static_cast<std::size_t>(c)]);
    PlayerGrid->refresh();
}

// Turns a setter's answer round: it gets true for done and returns true for refused, after asking
// the user to highlight a player. Callers can then write "if refused, stop".
bool PlayerAvailabilityWindow::refuse(bool done) {
    if (!done) platform::qt::dialogs().message(this, kHighlightPlayer);
    return !done;
}

// When the change is refused, the box already shows the user's click, so DisplayPlayer sets it
// back from the record if a player is selected. When it is accepted only the counts can differ, so
// they alone are refreshed.
void PlayerAvailabilityWindow::onActiveCheckClicked(bool checked) {
    if (refuse(SetActive(s_, checked))) return DisplayPlayer();
    ActiveCountDisplay();
}

// Shows the whole player again after success, not just this box, so the Active box and the other
// settings follow the record, and then renews the counts.
void PlayerAvailabilityWindow::onAlwaysActiveWhenAvailableCheckClicked(bool checked) {
    if (refuse(SetAlwaysActiveWhenAvailable(s_, checked))) return;
    DisplayPlayer();
    ActiveCountDisplay();
}

void PlayerAvailabilityWindow::onOnlyActiveInEmergenciesCheckClicked(bool checked) {
    refuse(SetOnlyActiveInEmergencies(s_, checked));
}

// Passes the bare list index, so January arrives as 0 here, and any conversion to the stored month
// or day is left to SetActiveSpan. The period lists below also pass their index, but there 0 is
// "None".
void PlayerAvailabilityWindow::onSpanListClicked(AvailabilityField field, int item) {
    refuse(SetActiveSpan(s_, field, item));
}

void PlayerAvailabilityWindow::onInactiveListClicked(int period, int part, int item) {
    SetInactivePart(s_, period, part, item);
}

// Any refused setting asks for a player, apart from the goalie's target starts, where a refusal
// passes without a message.
void PlayerAvailabilityWindow::onUsageControlClicked(UsageSetting setting, int value) {
    if (!SetUsagePreference(s_, setting, value) && setting != UsageSetting::GoalieTargetStarts)
        platform::qt::dialogs().message(this, kHighlightPlayer);
}

// A refusal gives just a beep. After success DisplayPlayer reads the record again, which is what
// moves the twenty lists; the setter doesn't touch the controls.
void PlayerAvailabilityWindow::onClearInactiveDatesClicked() {
    if (!ClearInactiveDates(s_)) return platform::qt::dialogs().beep();
    DisplayPlayer();
}

// Stores the two team switches in the team's game plan in memory; nothing is written to disk here.
// The player settings need no step, having gone to their setters as they were clicked. Closing the
// window by another way leaves the plan's switches as they were, but doesn't take those player
// changes back.
void PlayerAvailabilityWindow::onOkClicked() {
    core::GamePlanRecord& plan = s_.load.league.Plans[static_cast<std::size_t>(s_.team())];
    plan.UseDailyDressed = UseDailyLinesIfAvailableCheck->isChecked() ? 1 : 0;
    plan.ComputerGmRosterChanges = ActivateAdditionalPlayersCheck->isChecked() ? 1 : 0;
    hide();
    accept();
}

}  // namespace team::ui
