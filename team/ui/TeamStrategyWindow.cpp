#include "team/ui/TeamStrategyWindow.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/teamload/TeamLoadPhases.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;

using platform::qt::colourStyle;

QScrollBar* hScroll(QWidget* parent, int min, int max, int value) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setValue(value);
    s->setMinimumWidth(160);
    return s;
}

void setLabel(QLabel* label, const std::optional<std::string>& text) {
    if (text) label->setText(fromRecordText(*text));
}

bool ask(QWidget* parent, const std::string& text, const std::string& title = {}) {
    return platform::qt::dialogs().question(parent, fromRecordText(text), fromRecordText(title)) ==
           platform::qt::Answer::Yes;
}

constexpr const char* kApplicationTitle = "Pelvane Hockey";
constexpr const char* kNoShadowText =
    "Programmable shadow strategies may not be modified during a game. Please use the game screen coach tab.";

}  // namespace

TeamStrategyWindow::TeamStrategyWindow(core::TeamLoad& load, core::ProgramSettings& settings,
                                       const core::SeasonMonthNameList& months, StrategyWindowHooks hooks,
                                       QWidget* parent)
    : QDialog(parent), load_(load), settings_(settings), hooks_(std::move(hooks)) {
    usageScreen_ = std::make_unique<RosterScreen>(load, settings.SetupData, months, settings.Words);
    setObjectName("HKTEAMSTRATEGY");
    setWindowTitle("Strategy");
    buildControls();
    // A stored tab past the last one opens the line strategy.
    if (settings_.SetupData.StrategyTab >= 5) {
        settings_.SetupData.StrategyTab = 1;
        if (hooks_.SaveSetup) hooks_.SaveSetup();
    }
}

TeamStrategyWindow::~TeamStrategyWindow() = default;

// ---------------------------------------------------------------------------------------
// Creation

void TeamStrategyWindow::buildControls() {
    resize(platform::qt::FitToScreen(QSize(1200, 820)));
    auto* top = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    top->setMenuBar(menus);
    ToolsMenu = menus->addMenu("Tools");
    ToolsMenu->addAction("Export Game Plan(.coa file)", this, [this] { onExportGamePlanMENUClicked(); });
    QAction* import =
        ToolsMenu->addAction("Import Game Plan(.coa file)", this, [this] { onImportGamePlanMENUClicked(); });
    import->setEnabled(static_cast<bool>(hooks_.ImportGamePlan));
    ToolsMenu->addAction("Generate Default Game Plan", this,
                         [this] { onGenerateDefaultGamePlanMENUClicked(); });

    auto* head = new QHBoxLayout;
    TeamImage = new QLabel(this);
    TeamImage->setFixedSize(64, 64);
    TeamImage->setScaledContents(true);
    TeamImage->hide();
    TeamNameLabel = new QLabel(this);
    QFont big = TeamNameLabel->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    TeamNameLabel->setFont(big);
    head->addWidget(TeamImage);
    head->addWidget(TeamNameLabel);
    head->addStretch();
    top->addLayout(head);

    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(platform::qt::ScrollWhenSmall(buildStrategiesTab()), "Strategies");
    SSTab1->addTab(platform::qt::ScrollWhenSmall(buildLineStrategyTab()), "Line Strategy");
    SSTab1->addTab(platform::qt::ScrollWhenSmall(buildDailyTab()), "Daily Dressed");
    SSTab1->addTab(platform::qt::ScrollWhenSmall(buildThirdPeriodTab()), "3rd Period Adjustments");
    SSTab1->addTab(platform::qt::ScrollWhenSmall(buildShadowTab()), "Shadow Strategy");
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!filling_) onTabChanged(tab);
    });
    top->addWidget(SSTab1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    SaveCommand = new QPushButton("Save", this);
    SaveCommand->setDefault(true);
    cancelButton = new QPushButton("Cancel", this);
    connect(SaveCommand, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    buttons->addWidget(SaveCommand);
    buttons->addWidget(cancelButton);
    top->addLayout(buttons);
}

QWidget* TeamStrategyWindow::buildStrategiesTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);

    auto* offence = new QGroupBox("Default Offensive Zone Emphasis/System", tab);
    auto* ol = new QVBoxLayout(offence);
    const char* options[] = {"Balanced Offense", "Point Emphasis", "Cycle Low", "Defensive"};
    auto* offenceGroup = new QButtonGroup(offence);
    for (int i = 0; i < 4; ++i) {
        OffenseOptions[static_cast<std::size_t>(i)] = new QRadioButton(options[i], offence);
        offenceGroup->addButton(OffenseOptions[static_cast<std::size_t>(i)], i);
        ol->addWidget(OffenseOptions[static_cast<std::size_t>(i)]);
        connect(OffenseOptions[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] {
            OffenseSystemLabel->setText(fromRecordText(OffenseSystemText(controls().OffenseOption)));
        });
    }
    OffenseOptions[0]->setChecked(true);
    OffenseSystemLabel = new QLabel("A balanced offensive system.", offence);
    OffenseSystemLabel->setWordWrap(true);
    ol->addWidget(OffenseSystemLabel);
    ol->addWidget(new QLabel("Zone Entry: Dump/Chase.....................Skate/Pass", offence));
    ZoneEntryScroll = hScroll(offence, 1, 5, 3);
    ZoneEntryText = new QLabel("balanced zone entry", offence);
    connect(ZoneEntryScroll, &QScrollBar::valueChanged, this,
            [this](int v) { ZoneEntryText->setText(fromRecordText(team::ZoneEntryText(v))); });
    ol->addWidget(ZoneEntryScroll);
    ol->addWidget(ZoneEntryText);
    grid->addWidget(offence, 0, 0);

    auto* forecheck = new QGroupBox("Forecheck", tab);
    auto* fl = new QVBoxLayout(forecheck);
    ForecheckLabel = new QLabel("Forecheck: 1 - 2", forecheck);
    ForecheckScroll = hScroll(forecheck, 1, 7, 4);
    ForecheckText = new QLabel("1 to 2 forecheckers used (balanced system)", forecheck);
    PKForecheckLabel = new QLabel("Penalty Kill: 0", forecheck);
    PKForecheckScroll = hScroll(forecheck, 1, 3, 1);
    PKForecheckText = new QLabel("0 forecheckers used on penalty kill (standard)", forecheck);
    connect(ForecheckScroll, &QScrollBar::valueChanged, this, [this](int v) {
        setLabel(ForecheckLabel, ForecheckLabelText(v));
        setLabel(ForecheckText, team::ForecheckText(v));
    });
    connect(PKForecheckScroll, &QScrollBar::valueChanged, this, [this](int v) {
        setLabel(PKForecheckLabel, PKForecheckLabelText(v));
        setLabel(PKForecheckText, team::PKForecheckText(v));
    });
    for (QWidget* w : std::initializer_list<QWidget*>{ForecheckLabel, ForecheckScroll, ForecheckText,
                                                      PKForecheckLabel, PKForecheckScroll, PKForecheckText})
        fl->addWidget(w);
    grid->addWidget(forecheck, 0, 1);

    auto* zone = new QGroupBox("Defensive Zone", tab);
    auto* zl = new QGridLayout(zone);
    zl->addWidget(new QLabel("Collapse To Net..........................Tight Point", zone), 0, 1);
    zl->addWidget(new QLabel("Even Strength:", zone), 1, 0);
    dzDepthScroll = hScroll(zone, 1, 5, 3);
    dzDepthText = new QLabel("Average depth", zone);
    zl->addWidget(dzDepthScroll, 1, 1);
    zl->addWidget(dzDepthText, 2, 1);
    zl->addWidget(new QLabel("Penalty Kill:", zone), 3, 0);
    PKdzDepthScroll = hScroll(zone, 1, 5, 3);
    PKdzDepthText = new QLabel("Average depth", zone);
    zl->addWidget(PKdzDepthScroll, 3, 1);
    zl->addWidget(PKdzDepthText, 4, 1);
    zl->addWidget(new QLabel("Less Aggressive...............More Aggressive", zone), 5, 1);
    zl->addWidget(new QLabel("Even Strength:", zone), 6, 0);
    dzAggressivenessScroll = hScroll(zone, 1, 5, 3);
    dzAggressivenessText = new QLabel("Average aggressiveness", zone);
    zl->addWidget(dzAggressivenessScroll, 6, 1);
    zl->addWidget(dzAggressivenessText, 7, 1);
    zl->addWidget(new QLabel("Penalty Kill:", zone), 8, 0);
    PKdzAggressivenessScroll = hScroll(zone, 1, 5, 3);
    PKdzAggressivenessText = new QLabel("Average aggressiveness", zone);
    zl->addWidget(PKdzAggressivenessScroll, 8, 1);
    zl->addWidget(PKdzAggressivenessText, 9, 1);
    const auto connectText = [this](QScrollBar* s, QLabel* l, std::optional<std::string> (*text)(int)) {
        connect(s, &QScrollBar::valueChanged, this, [l, text](int v) { setLabel(l, text(v)); });
    };
    connectText(dzDepthScroll, dzDepthText, DzDepthText);
    connectText(PKdzDepthScroll, PKdzDepthText, DzDepthText);
    connectText(dzAggressivenessScroll, dzAggressivenessText, DzAggressivenessText);
    connectText(PKdzAggressivenessScroll, PKdzAggressivenessText, DzAggressivenessText);
    grid->addWidget(zone, 1, 0);

    auto* breakout = new QGroupBox("Breakout Strategy", tab);
    auto* bl = new QGridLayout(breakout);
    bl->addWidget(new QLabel("Aggressiveness: ", breakout), 0, 0);
    BreakoutScroll = hScroll(breakout, 1, 7, 4);
    bl->addWidget(BreakoutScroll, 0, 1);
    bl->addWidget(new QLabel("Safe.....................................Aggressive", breakout), 1, 1);
    bl->addWidget(new QLabel("Adjustments", breakout), 2, 0);
    const char* adjustments[] = {"High Potential:", "Low Potential:", "Leading:",      "Trailing:",
                                 "Overmatched:",    "Undermatched:",  "Opp Fore < 2:", "Opp Fore > 2:"};
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(adjustments[i], breakout);
        if (i == 6) label->setToolTip(" Opponent Forecheck < 2 ");
        if (i == 7) label->setToolTip(" Opponent Forecheck > 2 ");
        BreakoutAdjScroll[static_cast<std::size_t>(i)] = hScroll(breakout, 1, 7, 4);
        bl->addWidget(label, 3 + i, 0);
        bl->addWidget(BreakoutAdjScroll[static_cast<std::size_t>(i)], 3 + i, 1);
    }
    grid->addWidget(breakout, 1, 1);

    auto* pull = new QGroupBox("Pull Goalie", tab);
    auto* pl = new QGridLayout(pull);
    pl->addWidget(new QLabel("When Trailing By 2", pull), 0, 0);
    PullTrailingByTwoScroll = hScroll(pull, 20, 120, 60);
    PullTrailingByTwoLabel = new QLabel("Under 1:00", pull);
    WaitForPossessionTrailingByTwo = new QCheckBox("Wait for possession", pull);
    pl->addWidget(PullTrailingByTwoScroll, 1, 0);
    pl->addWidget(PullTrailingByTwoLabel, 1, 1);
    pl->addWidget(WaitForPossessionTrailingByTwo, 2, 0);
    pl->addWidget(new QLabel("When Trailing By 1", pull), 3, 0);
    PullTrailingByOneScroll = hScroll(pull, 20, 120, 40);
    PullTrailingByOneLabel = new QLabel("Under :40", pull);
    WaitForPossessionTrailingByOne = new QCheckBox("Wait for possession", pull);
    pl->addWidget(PullTrailingByOneScroll, 4, 0);
    pl->addWidget(PullTrailingByOneLabel, 4, 1);
    pl->addWidget(WaitForPossessionTrailingByOne, 5, 0);
    DontPullGoalieCheck = new QCheckBox("Don't Automatically Pull Goalie When Human Coached", pull);
    pl->addWidget(DontPullGoalieCheck, 6, 0, 1, 2);
    connect(PullTrailingByTwoScroll, &QScrollBar::valueChanged, this,
            [this](int v) { PullTrailingByTwoLabel->setText(fromRecordText(PullGoalieText(v))); });
    connect(PullTrailingByOneScroll, &QScrollBar::valueChanged, this,
            [this](int v) { PullTrailingByOneLabel->setText(fromRecordText(PullGoalieText(v))); });
    grid->addWidget(pull, 0, 2);

    auto* goalies = new QGroupBox("Switch Goalies", tab);
    auto* gl = new QGridLayout(goalies);
    for (int p = 1; p <= 3; ++p) {
        auto* list = new QComboBox(goalies);
        list->addItems({"No Preference", "Very Slow Hook", "Slow Hook", "Fast Hook", "Very Fast Hook"});
        YankGoalieList[static_cast<std::size_t>(p)] = list;
        gl->addWidget(new QLabel(QStringLiteral("Period %1").arg(p), goalies), p, 0);
        gl->addWidget(list, p, 1);
    }
    grid->addWidget(goalies, 1, 2);

    auto* faceoffs = new QGroupBox("Faceoffs", tab);
    auto* fol = new QVBoxLayout(faceoffs);
    FaceoffOption[0] = new QRadioButton("Always Use Center", faceoffs);
    FaceoffOption[1] = new QRadioButton("Use Top Rated Players More Frequently", faceoffs);
    fol->addWidget(FaceoffOption[0]);
    fol->addWidget(FaceoffOption[1]);
    grid->addWidget(faceoffs, 2, 0);

    auto* roster = new QGroupBox("Roster Management", tab);
    auto* rl = new QGridLayout(roster);
    rl->addWidget(new QLabel("Active Defensemen", roster), 0, 0);
    DefenseRosterCountList = new QComboBox(roster);
    DefenseRosterCountList->addItems({"4 Defensmen", "5 Defensmen", "6 Defensmen", "7 Defensmen"});
    rl->addWidget(DefenseRosterCountList, 0, 1);
    ActivateAdditionalPlayersCheck[1] =
        new QCheckBox("Allow Computer GM To Make Roster Changes (Subject To League Rules)", roster);
    connect(ActivateAdditionalPlayersCheck[1], &QCheckBox::clicked, this,
            [this](bool on) { onActivateAdditionalPlayersCheckClicked(1, on); });
    rl->addWidget(ActivateAdditionalPlayersCheck[1], 1, 0, 1, 2);
    grid->addWidget(roster, 2, 1);

    DefaultAllTeamStrategiesCommand = new QPushButton("Default All Team Strategies", tab);
    connect(DefaultAllTeamStrategiesCommand, &QPushButton::clicked, this,
            [this] { onDefaultAllTeamStrategiesClicked(); });
    grid->addWidget(DefaultAllTeamStrategiesCommand, 2, 2);
    return tab;
}

QWidget* TeamStrategyWindow::buildLineStrategyTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("   Click Grid To Change Strategy   ", tab));
    const auto addGrid = [&](const char* caption, platform::qt::GridView*& view, LineStrategyGrid kind) {
        left->addWidget(new QLabel(caption, tab));
        view = new platform::qt::GridView(tab);
        connect(view, &platform::qt::GridView::cellClicked, this,
                [this, kind](int row, int col) { onLineGridClicked(kind, row, col); });
        left->addWidget(view);
    };
    addGrid("Even Strength", LinesGrid, LineStrategyGrid::Lines);
    addGrid("Power Play", PPLinesGrid, LineStrategyGrid::PowerPlay);
    addGrid("Penalty Kill", PKLinesGrid, LineStrategyGrid::PenaltyKill);
    auto* note = new QLabel(
        "Note: Line settings in effect only when exact player combinations are on the ice.  Otherwise, "
        "strategies on the 'strategies' tab will be used.",
        tab);
    note->setWordWrap(true);
    left->addWidget(note);
    DontUseLineSpecificSettingsCheck = new QCheckBox("Ignore Line Specific Strategy", tab);
    connect(DontUseLineSpecificSettingsCheck, &QCheckBox::clicked, this, [this] {
        if (!filling_) DisplayCoach();
    });
    left->addWidget(DontUseLineSpecificSettingsCheck);
    defaultLineStrategiesButton = new QPushButton("Default Line Specific Strategies For This Team", tab);
    connect(defaultLineStrategiesButton, &QPushButton::clicked, this,
            [this] { onDefaultLineStrategiesClicked(); });
    left->addWidget(defaultLineStrategiesButton);
    layout->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    auto* box = new QWidget(tab);
    auto* bl = new QGridLayout(box);
    LineUsageTeamLabel = new QLabel(box);
    bl->addWidget(LineUsageTeamLabel, 0, 0, 1, 3);
    const auto usageRow = [&](int col, int row, QLabel*& caption, QScrollBar*& scroll, QLabel*& pct,
                              QLabel** min, UsageGroup group, int index) {
        auto* cell = new QVBoxLayout;
        caption = new QLabel(box);
        scroll = hScroll(box, 0, 25, 0);
        auto* line = new QHBoxLayout;
        pct = new QLabel("100%", box);
        line->addWidget(scroll);
        line->addWidget(pct);
        if (min) {
            *min = new QLabel("60 Min", box);
            line->addWidget(*min);
        }
        cell->addWidget(caption);
        cell->addLayout(line);
        bl->addLayout(cell, row, col);
        connect(scroll, &QScrollBar::valueChanged, this, [this, group, index](int v) {
            if (!filling_) onUsageScrollChanged(group, index, v);
        });
    };
    for (int i = 1; i <= 4; ++i)
        usageRow(0, i, LineUsageLabel[static_cast<std::size_t>(i)],
                 LineUsageScroll[static_cast<std::size_t>(i)], LineUsagePct[static_cast<std::size_t>(i)],
                 &LineUsageMin[static_cast<std::size_t>(i)], UsageGroup::Line, i);
    for (int i = 1; i <= 3; ++i)
        usageRow(1, i, PairUsageLabel[static_cast<std::size_t>(i)],
                 PairUsageScroll[static_cast<std::size_t>(i)], PairUsagePct[static_cast<std::size_t>(i)],
                 &PairUsageMin[static_cast<std::size_t>(i)], UsageGroup::Pair, i);
    bl->addWidget(new QLabel("Line usage is subject to skater fatgue.", box), 4, 1);
    for (int i = 1; i <= 4; ++i)
        usageRow(2, i, SpecialUsageLabel[static_cast<std::size_t>(i)],
                 SpecialUsageScroll[static_cast<std::size_t>(i)],
                 SpecialUsagePct[static_cast<std::size_t>(i)], nullptr, UsageGroup::Special, i);
    right->addWidget(box);

    auto* prefs = new QGroupBox("Line Usage Preferences", tab);
    auto* pl = new QGridLayout(prefs);
    pl->addWidget(new QLabel("Start Period With:", prefs), 0, 0);
    StartingFWDLineList = new QComboBox(prefs);
    StartingFWDLineList->addItems({"FWD 1", "FWD 2", "FWD 3", "FWD 4"});
    StartingDEFPairList = new QComboBox(prefs);
    StartingDEFPairList->addItems({"DEF 1", "DEF 2", "DEF 3"});
    pl->addWidget(StartingFWDLineList, 0, 1);
    pl->addWidget(StartingDEFPairList, 0, 2);
    const auto unitList = [&](const char* caption, int row, QComboBox*& fwd, QComboBox*& def) {
        pl->addWidget(new QLabel(caption, prefs), row, 0);
        fwd = new QComboBox(prefs);
        fwd->addItems({"No Pref", "FWD 1", "FWD 2", "FWD 3", "FWD 4"});
        def = new QComboBox(prefs);
        def->addItems({"No Pref", "DEF 1", "DEF 2", "DEF 3"});
        pl->addWidget(fwd, row, 1);
        pl->addWidget(def, row, 2);
    };
    unitList("Off Zone Faceoff:", 1, OffZoneFWDLineList, OffZoneDEFLineList);
    unitList("Def Zone Faceoff:", 2, DefZoneFWDLineList, DefZoneDEFLineList);
    auto* matching = new QGroupBox("Line Matching", prefs);
    auto* ml = new QVBoxLayout(matching);
    BalancedMatchingOption = new QRadioButton("Balanced", matching);
    DefVsScoringOption = new QRadioButton("Def vs. Scoring", matching);
    ml->addWidget(BalancedMatchingOption);
    ml->addWidget(DefVsScoringOption);
    matchingGroup_ = new QButtonGroup(matching);
    matchingGroup_->addButton(BalancedMatchingOption);
    matchingGroup_->addButton(DefVsScoringOption);
    auto* rotate = new QGroupBox("Rotate for Injuries/Penalties", prefs);
    auto* rol = new QVBoxLayout(rotate);
    RotateLinesOption = new QRadioButton("Rotate", rotate);
    RotateLinesOption->setToolTip(
        " Shift players upwards from lower lines. Fill bottom line from depth chart. ");
    FillFromDepthOption = new QRadioButton("Fill From Depth", rotate);
    FillFromDepthOption->setToolTip(" Sub from the depth chart. ");
    rol->addWidget(RotateLinesOption);
    rol->addWidget(FillFromDepthOption);
    rotateGroup_ = new QButtonGroup(rotate);
    rotateGroup_->addButton(RotateLinesOption);
    rotateGroup_->addButton(FillFromDepthOption);
    pl->addWidget(matching, 3, 0);
    pl->addWidget(rotate, 3, 1, 1, 2);
    right->addWidget(prefs);
    layout->addLayout(right, 2);
    return tab;
}

QWidget* TeamStrategyWindow::buildDailyTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    MonthView = new QCalendarWidget(tab);
    connect(MonthView, &QCalendarWidget::clicked, this, [this](QDate date) {
        const int m = date.month();
        MonthView_DateClick(m <= 8 ? m + 4 : m - 8, date.day());
    });
    left->addWidget(MonthView);
    auto* counts = new QGroupBox("Roster Counts", tab);
    auto* cl = new QVBoxLayout(counts);
    for (QLabel** l : {&DressedLabel, &GoalieLabel, &SkaterLabel, &ForwardLabel, &DefensemenLabel}) {
        *l = new QLabel(counts);
        cl->addWidget(*l);
    }
    left->addWidget(counts);
    lineupPreferencesFrame = new QGroupBox("Daily Lineup Preferences", tab);
    auto* f18 = new QVBoxLayout(lineupPreferencesFrame);
    f18->addWidget(new QLabel("Line Set Preference For Date", lineupPreferencesFrame));
    DailyLinePreferenceList = new QComboBox(lineupPreferencesFrame);
    DailyLinePreferenceList->addItem(QString(54, '-'));
    for (int s = 1; s <= 5; ++s) DailyLinePreferenceList->addItem(QStringLiteral("Line Set %1").arg(s));
    connect(DailyLinePreferenceList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onDailyLinePreferenceListClicked(i); });
    f18->addWidget(DailyLinePreferenceList);
    UseDailyLinesIfAvailableCheck = new QCheckBox("Use Daily Dressed List", lineupPreferencesFrame);
    connect(UseDailyLinesIfAvailableCheck, &QCheckBox::clicked, this,
            [this](bool on) { onUseDailyLinesIfAvailableCheckClicked(on); });
    f18->addWidget(UseDailyLinesIfAvailableCheck);
    ActivateAdditionalPlayersCheck[0] = new QCheckBox(
        "Allow Computer GM To Make Roster Changes (Subject To League Rules)", lineupPreferencesFrame);
    connect(ActivateAdditionalPlayersCheck[0], &QCheckBox::clicked, this,
            [this](bool on) { onActivateAdditionalPlayersCheckClicked(0, on); });
    f18->addWidget(ActivateAdditionalPlayersCheck[0]);
    f18->addWidget(new QLabel("SCRATCH  listed in line set:", lineupPreferencesFrame));
    ScratchListedInLineSetList = new QListWidget(lineupPreferencesFrame);
    f18->addWidget(ScratchListedInLineSetList);
    f18->addWidget(new QLabel("DRESS not listed in line set:", lineupPreferencesFrame));
    DressNotListedInLineSetList = new QListWidget(lineupPreferencesFrame);
    f18->addWidget(DressNotListedInLineSetList);
    left->addWidget(lineupPreferencesFrame);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    DailyOpponentLabel = new QLabel(tab);
    right->addWidget(DailyOpponentLabel);
    right->addWidget(new QLabel(" Click DRESS/SCRATCH to change status for the game. ", tab));
    auto* display = new QHBoxLayout;
    display->addWidget(new QLabel("Roster Display", tab));
    RosterDisplayList = new QComboBox(tab);
    RosterDisplayList->addItems({"All Players", "Players Available This Date"});
    RosterDisplayList->setCurrentIndex(-1);
    display->addWidget(RosterDisplayList);
    right->addLayout(display);
    Grid = new platform::qt::GridView(tab);
    connect(Grid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int col) { onGridClicked(row, col); });
    right->addWidget(Grid, 1);
    lineupToolsFrame = new QGroupBox("Daily Lineup Tools - Set Available Players", tab);
    auto* f17 = new QGridLayout(lineupToolsFrame);
    AllActiveDateCommand = new QPushButton("All Active - Date", lineupToolsFrame);
    AllInactiveDateCommand = new QPushButton("All Dressed - Date", lineupToolsFrame);
    AllActiveSeasonCommand = new QPushButton("All DRESS - Season", lineupToolsFrame);
    AllInactiveSeasonCommand = new QPushButton("All SCRATCH - Season", lineupToolsFrame);
    const std::pair<QPushButton*, DailyCommand> commands[] = {
        {AllActiveDateCommand, DailyCommand::AllActiveDate},
        {AllInactiveDateCommand, DailyCommand::AllInactiveDate},
        {AllActiveSeasonCommand, DailyCommand::AllActiveSeason},
        {AllInactiveSeasonCommand, DailyCommand::AllInactiveSeason}};
    int at = 0;
    for (const auto& [button, command] : commands) {
        connect(button, &QPushButton::clicked, this, [this, c = command] { onDailyClicked(c); });
        f17->addWidget(button, at / 2, at % 2);
        ++at;
    }
    f17->addWidget(new QLabel("Activate Player - Season(When Healthy)", lineupToolsFrame), 2, 0);
    ActivatePlayerList = new QComboBox(lineupToolsFrame);
    connect(ActivatePlayerList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onActivatePlayerListClicked(i); });
    f17->addWidget(ActivatePlayerList, 2, 1);
    f17->addWidget(new QLabel("Inactivate Player - Season", lineupToolsFrame), 3, 0);
    InactivatePlayerList = new QComboBox(lineupToolsFrame);
    connect(InactivatePlayerList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onInactivatePlayerListClicked(i); });
    f17->addWidget(InactivatePlayerList, 3, 1);
    right->addWidget(lineupToolsFrame);
    layout->addLayout(right, 2);
    return tab;
}

QWidget* TeamStrategyWindow::buildThirdPeriodTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    const char* frames[] = {"", "Under 5 Minutes", "Under 10 Minutes", "Under 15 Minutes"};
    for (std::size_t i = 1; i <= 3; ++i) {
        auto* frame = new QGroupBox(frames[i], tab);
        auto* fl = new QVBoxLayout(frame);
        IncreaseForecheckTrailingOneCheck[i] =
            new QCheckBox("Increase Forecheck/Aggressiveness Trailing by 1", frame);
        IncreaseForecheckTrailingTwoCheck[i] =
            new QCheckBox("Increase Forecheck/Aggressiveness Trailing by 2", frame);
        DecreaseForecheckLeadingOneCheck[i] =
            new QCheckBox("Decrease Forecheck/Aggressiveness Leading by 1", frame);
        DecreaseForecheckLeadingTwoCheck[i] =
            new QCheckBox("Decrease Forecheck/Aggressiveness Leading by 2", frame);
        for (QCheckBox* c : {IncreaseForecheckTrailingOneCheck[i], IncreaseForecheckTrailingTwoCheck[i],
                             DecreaseForecheckLeadingOneCheck[i], DecreaseForecheckLeadingTwoCheck[i]})
            fl->addWidget(c);
        layout->addWidget(frame);
    }
    auto* rules = new QGroupBox(tab);
    auto* rl = new QVBoxLayout(rules);
    NeverMoreThanTwoCheck = new QCheckBox("Never use more than 2 forecheckers", rules);
    NeverLessThanOneCheck = new QCheckBox("Never use less than 1 forechecker", rules);
    NeverChangeByTwoCheck = new QCheckBox("Never change preset values by more than 1", rules);
    DontUseWhenHumanCoachedCheck = new QCheckBox("Don't make strategy adjustments when human coached", rules);
    for (QCheckBox* c :
         {NeverMoreThanTwoCheck, NeverLessThanOneCheck, NeverChangeByTwoCheck, DontUseWhenHumanCoachedCheck})
        rl->addWidget(c);
    layout->addWidget(rules);
    layout->addStretch();
    return tab;
}

QWidget* TeamStrategyWindow::buildShadowTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox("Shadow Strategy", tab);
    auto* fl = new QGridLayout(frame);
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        const int base = (row - 1) * 3;
        fl->addWidget(new QLabel(QStringLiteral("Opponent %1").arg(row), frame), base, 0);
        auto* opponent = new QComboBox(frame);
        ShadowOpponentList[static_cast<std::size_t>(row)] = opponent;
        connect(opponent, qOverload<int>(&QComboBox::activated), this,
                [this, row](int item) { onShadowOpponentListClicked(row, item); });
        fl->addWidget(opponent, base + 1, 0);
        const char* captions[] = {"Shadow #1", "Shadow #2"};
        for (int pair = 0; pair < 2; ++pair) {
            fl->addWidget(new QLabel(captions[pair], frame), base, 1 + pair * 3);
            for (int side = 0; side < 2; ++side) {
                const auto list = static_cast<ShadowList>(side == 0 ? pair : 2 + pair);
                auto* combo = new QComboBox(frame);
                combo->setMinimumWidth(150);
                ShadowPlayerLists[static_cast<std::size_t>(list)][static_cast<std::size_t>(row)] = combo;
                connect(combo, qOverload<int>(&QComboBox::activated), this,
                        [this, list, row](int item) { onShadowPlayerListClicked(list, row, item); });
                fl->addWidget(combo, base + 1, 1 + pair * 3 + side * 2);
                if (side == 0) fl->addWidget(new QLabel("with>", frame), base + 1, 2 + pair * 3);
            }
        }
    }
    layout->addWidget(frame);
    ClearShadowsCommand = new QPushButton("Clear All Shadows", tab);
    connect(ClearShadowsCommand, &QPushButton::clicked, this, [this] { onClearShadowsClicked(); });
    layout->addWidget(ClearShadowsCommand);
    NoShadowLabel = new QLabel(kNoShadowText, tab);
    NoShadowLabel->setWordWrap(true);
    NoShadowLabel->hide();
    layout->addWidget(NoShadowLabel);
    layout->addStretch();
    return tab;
}

// ---------------------------------------------------------------------------------------
// Activation

std::string TeamStrategyWindow::teamName() const {
    const int team = load_.CurrentTeam;
    if (team < 1 || team >= static_cast<int>(load_.league.Teams.size())) return {};
    return platform::TrimSpaces(load_.league.Teams[static_cast<std::size_t>(team)].City);
}

void TeamStrategyWindow::onActivated() {
    const bool inGame = load_.sides.GameInProgress;
    {
        filling_ = true;
        SSTab1->setCurrentIndex(std::min<int>(settings_.SetupData.StrategyTab, 4));
        filling_ = false;
    }
    ToolsMenu->setEnabled(!inGame);
    const bool ruleAllows = load_.league.Rules.LeagueRules.RosterRuleFlag == 1;
    for (QCheckBox* c : ActivateAdditionalPlayersCheck) c->setEnabled(ruleAllows);
    DailyLineupsChanged = false;
    for (QWidget* w : {static_cast<QWidget*>(MonthView), static_cast<QWidget*>(Grid), lineupToolsFrame,
                       lineupPreferencesFrame})
        w->setEnabled(!inGame);
    NoShadowLabel->setVisible(inGame);

    const int team = load_.CurrentTeam;
    if (team >= 1 && team < static_cast<int>(load_.league.Teams.size())) {
        const core::TeamRecord& t = load_.league.Teams[static_cast<std::size_t>(team)];
        const std::string caption = "  " + teamName() + " - Strategy  ";
        TeamNameLabel->setText(fromRecordText(caption));
        TeamNameLabel->setStyleSheet(colourStyle(static_cast<platform::Colour>(t.HomeForeColor),
                                                 static_cast<platform::Colour>(t.HomeBackColor)));
        setWindowTitle(fromRecordText(platform::TrimSpaces(caption)));
    }
    DisplayLogo();

    FillShadowOpponents(load_.league, shadows_);
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        QComboBox* list = ShadowOpponentList[static_cast<std::size_t>(row)];
        QSignalBlocker block(list);
        list->clear();
        for (const std::string& item : shadows_.OpponentItems) list->addItem(fromRecordText(item));
        list->setStyleSheet(colourStyle(platform::colours::Black, platform::colours::White));
    }
    LoadCoach();
    DisplayCoach();
    DisplayLineUsageBox();
    for (auto& lists : ShadowPlayerLists)
        for (int row = 1; row <= ShadowRows::kRows; ++row) {
            QComboBox* list = lists[static_cast<std::size_t>(row)];
            if (inGame) {
                QSignalBlocker block(list);
                list->clear();
                list->addItem("Not Available");
            }
            list->setEnabled(!inGame);
        }
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        QComboBox* list = ShadowOpponentList[static_cast<std::size_t>(row)];
        if (inGame) {
            QSignalBlocker block(list);
            list->clear();
            list->addItem("Not Available");
        }
        list->setEnabled(!inGame);
    }
    DisplayDailyTab();
}

void TeamStrategyWindow::DisplayLogo() {
    TeamImage->hide();
    TeamImage->clear();
    const int team = load_.CurrentTeam;
    if (team < 1 || team >= static_cast<int>(load_.league.Teams.size()) || hooks_.LogoFolder.empty()) return;
    const auto path = platform::FindPhotoFile(hooks_.LogoFolder,
                                              load_.league.Teams[static_cast<std::size_t>(team)].LogoFile);
    if (!path) return;
    QPixmap picture;
    if (!picture.load(QString::fromStdString(path->string()))) return;
    TeamImage->setPixmap(picture);
    TeamImage->show();
}

void TeamStrategyWindow::LoadCoach() { showControls(team::LoadCoach(load_, controls())); }

void TeamStrategyWindow::showControls(const StrategyControls& c) {
    filling_ = true;
    FaceoffOption[static_cast<std::size_t>(c.FaceoffOption == 0 ? 0 : 1)]->setChecked(true);
    for (int p = 1; p <= 3; ++p)
        YankGoalieList[static_cast<std::size_t>(p)]->setCurrentIndex(c.YankGoalieList[p]);
    OffenseOptions[static_cast<std::size_t>(c.OffenseOption)]->setChecked(true);
    OffenseSystemLabel->setText(fromRecordText(OffenseSystemText(c.OffenseOption)));
    ZoneEntryScroll->setValue(c.ZoneEntryScroll);
    DontUseLineSpecificSettingsCheck->setChecked(c.DontUseLineSpecificSettingsCheck);
    ForecheckScroll->setValue(c.ForecheckScroll);
    PKForecheckScroll->setValue(c.PKForecheckScroll);
    dzDepthScroll->setValue(c.dzDepthScroll);
    PKdzDepthScroll->setValue(c.PKdzDepthScroll);
    dzAggressivenessScroll->setValue(c.dzAggressivenessScroll);
    PKdzAggressivenessScroll->setValue(c.PKdzAggressivenessScroll);
    DontPullGoalieCheck->setChecked(c.DontPullGoalieCheck);
    PullTrailingByTwoScroll->setValue(c.PullTrailingByTwoScroll);
    WaitForPossessionTrailingByTwo->setChecked(c.WaitForPossessionTrailingByTwo);
    PullTrailingByOneScroll->setValue(c.PullTrailingByOneScroll);
    WaitForPossessionTrailingByOne->setChecked(c.WaitForPossessionTrailingByOne);
    DefenseRosterCountList->setCurrentIndex(c.DefenseRosterCountList);
    // Two zero bytes leave a pair of options with no selection.
    const auto showPair = [](QButtonGroup* group, QRadioButton* a, bool aOn, QRadioButton* b, bool bOn) {
        group->setExclusive(false);
        a->setChecked(aOn);
        b->setChecked(bOn);
        group->setExclusive(true);
    };
    showPair(matchingGroup_, BalancedMatchingOption, c.BalancedMatchingOption, DefVsScoringOption,
             c.DefVsScoringOption && !c.BalancedMatchingOption);
    showPair(rotateGroup_, RotateLinesOption, c.RotateLinesOption, FillFromDepthOption,
             c.FillFromDepthOption && !c.RotateLinesOption);
    StartingFWDLineList->setCurrentIndex(c.StartingFWDLineList);
    StartingDEFPairList->setCurrentIndex(c.StartingDEFPairList);
    OffZoneFWDLineList->setCurrentIndex(c.OffZoneFWDLineList);
    OffZoneDEFLineList->setCurrentIndex(c.OffZoneDEFLineList);
    DefZoneFWDLineList->setCurrentIndex(c.DefZoneFWDLineList);
    DefZoneDEFLineList->setCurrentIndex(c.DefZoneDEFLineList);
    BreakoutScroll->setValue(c.BreakoutScroll);
    for (std::size_t i = 0; i < 8; ++i) BreakoutAdjScroll[i]->setValue(c.BreakoutAdjScroll[i]);
    for (std::size_t i = 1; i <= 3; ++i) {
        IncreaseForecheckTrailingOneCheck[i]->setChecked(c.IncreaseForecheckTrailingOneCheck[i]);
        IncreaseForecheckTrailingTwoCheck[i]->setChecked(c.IncreaseForecheckTrailingTwoCheck[i]);
        DecreaseForecheckLeadingOneCheck[i]->setChecked(c.DecreaseForecheckLeadingOneCheck[i]);
        DecreaseForecheckLeadingTwoCheck[i]->setChecked(c.DecreaseForecheckLeadingTwoCheck[i]);
    }
    NeverMoreThanTwoCheck->setChecked(c.NeverMoreThanTwoCheck);
    NeverLessThanOneCheck->setChecked(c.NeverLessThanOneCheck);
    NeverChangeByTwoCheck->setChecked(c.NeverChangeByTwoCheck);
    DontUseWhenHumanCoachedCheck->setChecked(c.DontUseWhenHumanCoachedCheck);
    filling_ = false;
}

StrategyControls TeamStrategyWindow::controls() const {
    StrategyControls c;
    c.FaceoffOption = FaceoffOption[0]->isChecked() ? 0 : 1;
    for (int p = 1; p <= 3; ++p)
        c.YankGoalieList[p] = YankGoalieList[static_cast<std::size_t>(p)]->currentIndex();
    for (int i = 1; i <= 3; ++i)
        if (OffenseOptions[static_cast<std::size_t>(i)]->isChecked()) c.OffenseOption = i;
    c.ZoneEntryScroll = ZoneEntryScroll->value();
    c.ForecheckScroll = ForecheckScroll->value();
    c.PKForecheckScroll = PKForecheckScroll->value();
    c.dzDepthScroll = dzDepthScroll->value();
    c.PKdzDepthScroll = PKdzDepthScroll->value();
    c.dzAggressivenessScroll = dzAggressivenessScroll->value();
    c.PKdzAggressivenessScroll = PKdzAggressivenessScroll->value();
    c.DontUseLineSpecificSettingsCheck = DontUseLineSpecificSettingsCheck->isChecked();
    c.DontPullGoalieCheck = DontPullGoalieCheck->isChecked();
    c.PullTrailingByTwoScroll = PullTrailingByTwoScroll->value();
    c.WaitForPossessionTrailingByTwo = WaitForPossessionTrailingByTwo->isChecked();
    c.PullTrailingByOneScroll = PullTrailingByOneScroll->value();
    c.WaitForPossessionTrailingByOne = WaitForPossessionTrailingByOne->isChecked();
    c.DefenseRosterCountList = DefenseRosterCountList->currentIndex();
    c.BalancedMatchingOption = BalancedMatchingOption->isChecked();
    c.DefVsScoringOption = DefVsScoringOption->isChecked();
    c.RotateLinesOption = RotateLinesOption->isChecked();
    c.FillFromDepthOption = FillFromDepthOption->isChecked();
    c.StartingFWDLineList = StartingFWDLineList->currentIndex();
    c.StartingDEFPairList = StartingDEFPairList->currentIndex();
    c.OffZoneFWDLineList = OffZoneFWDLineList->currentIndex();
    c.OffZoneDEFLineList = OffZoneDEFLineList->currentIndex();
    c.DefZoneFWDLineList = DefZoneFWDLineList->currentIndex();
    c.DefZoneDEFLineList = DefZoneDEFLineList->currentIndex();
    c.BreakoutScroll = BreakoutScroll->value();
    for (std::size_t i = 0; i < 8; ++i) c.BreakoutAdjScroll[i] = BreakoutAdjScroll[i]->value();
    for (std::size_t i = 1; i <= 3; ++i) {
        c.IncreaseForecheckTrailingOneCheck[i] = IncreaseForecheckTrailingOneCheck[i]->isChecked();
        c.IncreaseForecheckTrailingTwoCheck[i] = IncreaseForecheckTrailingTwoCheck[i]->isChecked();
        c.DecreaseForecheckLeadingOneCheck[i] = DecreaseForecheckLeadingOneCheck[i]->isChecked();
        c.DecreaseForecheckLeadingTwoCheck[i] = DecreaseForecheckLeadingTwoCheck[i]->isChecked();
    }
    c.NeverMoreThanTwoCheck = NeverMoreThanTwoCheck->isChecked();
    c.NeverLessThanOneCheck = NeverLessThanOneCheck->isChecked();
    c.NeverChangeByTwoCheck = NeverChangeByTwoCheck->isChecked();
    c.DontUseWhenHumanCoachedCheck = DontUseWhenHumanCoachedCheck->isChecked();
    return c;
}

void TeamStrategyWindow::DisplayCoach() {
    grids_.GridWidth = std::max(8000, LinesGrid->viewport()->width() * 15);
    DisplayLineStrategyGrids(load_, grids_);
    showLineGrids();
    if (!load_.sides.GameInProgress) {
        RefreshShadows(load_, shadows_);
        showShadows();
    }
}

void TeamStrategyWindow::showLineGrids() {
    const std::pair<platform::qt::GridView*, platform::Grid*> views[] = {{LinesGrid, &grids_.LinesGrid},
                                                                         {PPLinesGrid, &grids_.PPLinesGrid},
                                                                         {PKLinesGrid, &grids_.PKLinesGrid}};
    for (const auto& [view, grid] : views) {
        view->grid() = *grid;
        view->refresh();
    }
}

void TeamStrategyWindow::showShadows() {
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        QComboBox* opponent = ShadowOpponentList[r];
        {
            QSignalBlocker block(opponent);
            if (shadows_.OpponentSelection[r] >= 0 && shadows_.OpponentSelection[r] < opponent->count())
                opponent->setCurrentIndex(shadows_.OpponentSelection[r]);
        }
        const int team =
            shadows_.ShadowTeamNumbers.size() > static_cast<std::size_t>(shadows_.OpponentSelection[r])
                ? shadows_.ShadowTeamNumbers[static_cast<std::size_t>(shadows_.OpponentSelection[r])]
                : 0;
        if (shadows_.OpponentColoured[r] && team > 0) {
            const core::TeamRecord& t = load_.league.Teams[static_cast<std::size_t>(team)];
            opponent->setStyleSheet(colourStyle(static_cast<platform::Colour>(t.HomeForeColor),
                                                static_cast<platform::Colour>(t.HomeBackColor)));
        }
        for (std::size_t l = 0; l < 4; ++l) {
            QComboBox* list = ShadowPlayerLists[l][r];
            QSignalBlocker block(list);
            list->clear();
            if (shadows_.NoOpponent[r]) {
                list->setEditable(true);
                list->lineEdit()->setReadOnly(true);
                list->setEditText(QString(31, '-'));
                continue;
            }
            list->setEditable(false);
            const auto& items = l < 2 ? shadows_.TargetItems[r] : shadows_.OwnItems;
            for (const std::string& item : items) list->addItem(fromRecordText(item));
            list->setCurrentIndex(shadows_.Selection[l][r]);
        }
    }
}

void TeamStrategyWindow::DisplayLineUsageBox() {
    team::DisplayLineUsageBox(*usageScreen_, usage_);
    filling_ = true;
    LineUsageTeamLabel->setText(fromRecordText(usage_.TeamLabel));
    const int team = load_.CurrentTeam;
    if (team >= 1 && team < static_cast<int>(load_.league.Teams.size())) {
        const core::TeamRecord& t = load_.league.Teams[static_cast<std::size_t>(team)];
        LineUsageTeamLabel->setStyleSheet(colourStyle(static_cast<platform::Colour>(t.HomeForeColor),
                                                      static_cast<platform::Colour>(t.HomeBackColor)));
    }
    for (std::size_t n = 1; n <= 4; ++n) {
        LineUsageLabel[n]->setText(fromRecordText(usage_.LineLabel[n]));
        LineUsageScroll[n]->setValue(usage_.LineValue[n]);
        LineUsagePct[n]->setText(fromRecordText(usage_.LinePct[n]));
        LineUsageMin[n]->setText(fromRecordText(usage_.LineMin[n]));
        SpecialUsageLabel[n]->setText(fromRecordText(usage_.SpecialLabel[n]));
        SpecialUsageScroll[n]->setValue(usage_.SpecialValue[n]);
        SpecialUsagePct[n]->setText(fromRecordText(usage_.SpecialPct[n]));
    }
    for (std::size_t n = 1; n <= 3; ++n) {
        PairUsageLabel[n]->setText(fromRecordText(usage_.PairLabel[n]));
        PairUsageScroll[n]->setValue(usage_.PairValue[n]);
        PairUsagePct[n]->setText(fromRecordText(usage_.PairPct[n]));
        PairUsageMin[n]->setText(fromRecordText(usage_.PairMin[n]));
    }
    filling_ = false;
}

void TeamStrategyWindow::DisplayDailyTab() {
    ChooseOpeningDate(load_, daily_);
    const int m = daily_.Month;
    const int calendarMonth = m + 8 > 12 ? m - 4 : m + 8;
    {
        QSignalBlocker block(MonthView);
        MonthView->setSelectedDate(QDate(daily_.Year > 0 ? daily_.Year : 2000, calendarMonth, daily_.Day));
    }
    DisplayDailyGrid();
    const core::GamePlanRecord* plan = PlanOf(load_.league, load_.CurrentTeam);
    QSignalBlocker block(UseDailyLinesIfAvailableCheck);
    UseDailyLinesIfAvailableCheck->setChecked(plan && plan->UseDailyDressed == 1);
}

void TeamStrategyWindow::DisplayDailyGrid() {
    const core::GamePlanRecord* plan = PlanOf(load_.league, load_.CurrentTeam);
    for (QCheckBox* c : ActivateAdditionalPlayersCheck) {
        QSignalBlocker block(c);
        c->setChecked(plan && plan->ComputerGmRosterChanges == 1);
    }
    daily_.AvailableOnly = RosterDisplayList->currentIndex() == 1;
    daily_.GridWidth = std::max(9000, Grid->viewport()->width() * 15);
    RefreshDailyTab(load_, usageScreen_->monthNames, daily_);
    showDaily();
}

void TeamStrategyWindow::showDaily() {
    DailyOpponentLabel->setText(fromRecordText(daily_.OpponentText));
    DailyOpponentLabel->setStyleSheet(colourStyle(daily_.OpponentFore, daily_.OpponentBack));
    Grid->grid() = daily_.Grid;
    Grid->refresh();
    DressedLabel->setText(fromRecordText(daily_.DressedText));
    GoalieLabel->setText(fromRecordText(daily_.GoalieText));
    GoalieLabel->setStyleSheet(daily_.GoalieRed ? "color: red;" : "color: black;");
    SkaterLabel->setText(fromRecordText(daily_.SkaterText));
    SkaterLabel->setStyleSheet(daily_.SkaterRed ? "color: red;" : "color: black;");
    ForwardLabel->setText(fromRecordText(daily_.ForwardText));
    DefensemenLabel->setText(fromRecordText(daily_.DefenceText));
    AllActiveDateCommand->setText(fromRecordText(daily_.AllActiveDateCaption));
    AllInactiveDateCommand->setText(fromRecordText(daily_.AllInactiveDateCaption));
    for (QComboBox* list : {ActivatePlayerList, InactivatePlayerList}) {
        QSignalBlocker block(list);
        list->clear();
        for (const std::string& item : daily_.SeasonPlayerItems) list->addItem(fromRecordText(item));
        list->setCurrentIndex(-1);
    }
    {
        QSignalBlocker block(DailyLinePreferenceList);
        DailyLinePreferenceList->setCurrentIndex(daily_.LineSetChoice);
    }
    ScratchListedInLineSetList->clear();
    for (const std::string& item : daily_.ScratchListedInLineSet)
        ScratchListedInLineSetList->addItem(fromRecordText(item));
    DressNotListedInLineSetList->clear();
    for (const std::string& item : daily_.DressNotListedInLineSet)
        DressNotListedInLineSetList->addItem(fromRecordText(item));
}

// ---------------------------------------------------------------------------------------
// Events

void TeamStrategyWindow::onTabChanged(int tab) {
    settings_.SetupData.StrategyTab = static_cast<std::uint8_t>(tab);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void TeamStrategyWindow::onSaveClicked() {
    core::GamePlanRecord* plan = PlanOf(load_.league, load_.CurrentTeam);
    if (!UseDailyLinesIfAvailableCheck->isChecked() && DailyLineupsChanged && plan) {
        const int sideTeam = load_.sides.SideTeam[load_.CurrentSide];
        std::string name;
        if (sideTeam >= 1 && sideTeam < static_cast<int>(load_.league.Teams.size()))
            name = platform::TrimSpaces(load_.league.Teams[static_cast<std::size_t>(sideTeam)].City);
        if (ask(this,
                "'Use Daily Lineups' is not selected for " + name + "! Would you like to use daily lineups?",
                "Daily Lineups Not Selected!"))
            plan->UseDailyDressed = 1;
    }
    StoreStrategyControls(load_, controls());
    if (load_.sides.GameInProgress && plan && hooks_.ApplySideStrategy)
        hooks_.ApplySideStrategy(load_.CurrentSide, SideStrategyValuesOf(*plan));
    if (hooks_.NetClient && hooks_.SendClientCoach) hooks_.SendClientCoach();
    hideWindow();
}

void TeamStrategyWindow::onCancelClicked() { hideWindow(); }

void TeamStrategyWindow::hideWindow() {
    hide();
    done(QDialog::Accepted);
}

void TeamStrategyWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc both act as Save.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onSaveClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TeamStrategyWindow::reject() { onSaveClicked(); }

void TeamStrategyWindow::onExportGamePlanMENUClicked() {
    const QDate now = QDate::currentDate();
    const std::array<int, 3> today =
        hooks_.Today ? hooks_.Today() : std::array<int, 3>{now.month(), now.day(), now.year()};
    const std::string name = ExportFileName(teamName(), today[0], today[1], today[2]);
    try {
        ExportGamePlan(load_, name);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(
            this, fromRecordText("The game plan could not be exported: " + std::string(e.what())),
            "Export Game Plan", platform::qt::Icon::Critical);
        return;
    }
    std::string folder = load_.league.LeagueFolder.string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    platform::qt::dialogs().message(
        this, fromRecordText("The file " + name + " has been saved in the folder " + folder));
}

void TeamStrategyWindow::onImportGamePlanMENUClicked() {
    if (!hooks_.ImportGamePlan) return;
    hooks_.ImportGamePlan(load_.CurrentTeam);
    LoadCoach();
    DisplayCoach();
}

void TeamStrategyWindow::onGenerateDefaultGamePlanMENUClicked() {
    core::FillDefaultGamePlan(load_);
    LoadCoach();
    DisplayCoach();
    platform::qt::dialogs().message(this, "Game plan created!", kApplicationTitle);
}

void TeamStrategyWindow::onDefaultAllTeamStrategiesClicked() {
    if (!ask(this, "Default All Team Strategies?")) return;
    core::FillDefaultGamePlan(load_);
    core::DefaultLineStrategy(load_);
    LoadCoach();
    DisplayCoach();
}

void TeamStrategyWindow::onDefaultLineStrategiesClicked() {
    if (!ask(this, "Default Line Specific Strategies?")) return;
    core::DefaultLineStrategy(load_);
    DisplayLineUsageBox();
    DisplayCoach();
}

void TeamStrategyWindow::onLineGridClicked(LineStrategyGrid grid, int row, int col) {
    if (row < 1) return;
    ClickLineStrategyGrid(load_, grid, row, col);
    DisplayCoach();
}

void TeamStrategyWindow::onUsageScrollChanged(UsageGroup group, int index, int value) {
    SetLineUsage(*usageScreen_, usage_, group, index, value);
    DisplayLineUsageBox();
}

void TeamStrategyWindow::onShadowOpponentListClicked(int row, int item) {
    ChooseShadowOpponent(load_, shadows_, row, item);
    DisplayCoach();
}

void TeamStrategyWindow::onShadowPlayerListClicked(ShadowList list, int row, int item) {
    ChooseShadowPlayer(load_, shadows_, list, row, item);
}

void TeamStrategyWindow::onClearShadowsClicked() {
    const std::string text = "Clear all shadows for " + teamName() + "?";
    if (!ask(this, text)) return;
    ClearAllShadows(load_);
    for (int row = 1; row <= ShadowRows::kRows; ++row)
        ShadowOpponentList[static_cast<std::size_t>(row)]->setStyleSheet(
            colourStyle(platform::colours::Black, platform::colours::White));
    DisplayCoach();
}

void TeamStrategyWindow::onGridClicked(int row, int col) {
    if (row < 1) return;
    if (col == 2) return;  // the player card opens from here once it exists
    const DailyClick result = ClickDailyGrid(
        load_, usageScreen_->monthNames, daily_, row, col, [this](const std::string& lastName) {
            return ask(this, lastName + " is set to always be active. Remove this setting?",
                       "Remove " + lastName + " Always Active Setting?");
        });
    if (result == DailyClick::NotAvailable) {
        const int slot = daily_.GridRowSlots[static_cast<std::size_t>(row)];
        const std::string text =
            platform::TrimSpaces(load_.sides.SidePlayers[load_.CurrentSide][slot].LastName) +
            " is not available for this day!";
        platform::qt::dialogs().message(this, fromRecordText(text));
        return;
    }
    if (result != DailyClick::Changed) return;
    DailyLineupsChanged = true;
    showDaily();
}

void TeamStrategyWindow::onDailyClicked(DailyCommand command) {
    if (command == DailyCommand::AllActiveSeason && !ask(this, "Activate all players for every game?"))
        return;
    if (command == DailyCommand::AllInactiveSeason && !ask(this, "Inactivate all players for every game?"))
        return;
    RunDailyCommand(load_, daily_, command);
    DisplayDailyGrid();
}

void TeamStrategyWindow::onActivatePlayerListClicked(int item) {
    ActivatePlayerSeason(load_, daily_, item);
    DisplayDailyGrid();
}

void TeamStrategyWindow::onInactivatePlayerListClicked(int item) {
    InactivatePlayerSeason(load_, daily_, item);
    DisplayDailyGrid();
}

void TeamStrategyWindow::onDailyLinePreferenceListClicked(int item) {
    SetDailyLineSet(load_, daily_, item);
    DisplayDailyGrid();
}

void TeamStrategyWindow::onUseDailyLinesIfAvailableCheckClicked(bool on) {
    if (core::GamePlanRecord* plan = PlanOf(load_.league, load_.CurrentTeam))
        plan->UseDailyDressed = on ? 1 : 0;
}

void TeamStrategyWindow::onActivateAdditionalPlayersCheckClicked(int, bool on) {
    if (core::GamePlanRecord* plan = PlanOf(load_.league, load_.CurrentTeam))
        plan->ComputerGmRosterChanges = on ? 1 : 0;
}

void TeamStrategyWindow::MonthView_DateClick(int seasonMonth, int day) {
    daily_.Month = seasonMonth;
    daily_.Day = day;
    DisplayDailyGrid();
    Grid->setFocus();
}

}  // namespace team::ui
