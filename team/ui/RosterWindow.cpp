#include "team/ui/RosterWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/SideSetup.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "team/roster/RosterPictures.h"
#include "team/ui/GamePlanExchange.h"
#include "team/ui/GamePlanExportFolderDialog.h"
#include "team/ui/PlayerAvailabilityWindow.h"
#include "team/ui/PlayerEditorWindow.h"
#include "team/ui/PlayerPhotosWindow.h"
#include "team/ui/RosterWindowAdmin.h"
#include "team/ui/StrategyOpener.h"
#include "team/ui/TeamEditorWindow.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;

using platform::qt::colourStyle;

bool askYesNo(QWidget* parent, const std::string& text) {
    return platform::qt::dialogs().question(parent, fromRecordText(text)) == platform::qt::Answer::Yes;
}

}  // namespace

RosterWindow::RosterWindow(core::TeamLoad& load, core::ProgramSettings& settings,
                           const core::SeasonMonthNameList& months, std::function<void()> saveSetup,
                           QWidget* parent)
    : QDialog(parent), load_(load), settings_(settings), saveSetup_(std::move(saveSetup)) {
    setObjectName("HkRoster");
    screen_ = std::make_unique<RosterScreen>(load, settings.SetupData, months, settings.Words);
    setWindowTitle("Roster");
    buildControls();
    // Load: repair preferences that are out of range before the first showing.
    core::SetupRecord& s = settings_.SetupData;
    if (s.RosterDisplayOption < 1 || s.RosterDisplayOption > 4) s.RosterDisplayOption = 1;
    if (s.RosterAllPlayers > 1) s.RosterAllPlayers = 1;
    if (s.RosterTab > 7) s.RosterTab = 0;  // the Games tab is never restored
}

RosterWindow::~RosterWindow() = default;

void RosterWindow::buildControls() {
    resize(platform::qt::FitToScreen(QSize(1280, 860)));
    auto* top = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    top->setMenuBar(menus);
    QMenu* linesMenu = menus->addMenu("&Lines");
    QMenu* autofillLines = linesMenu->addMenu("Autofill Lines");
    QMenu* clearLines = linesMenu->addMenu("Clear Lines");
    const std::pair<const char*, LinePart> lineParts[] = {{"All Lines", LinePart::All},
                                                          {"Forwards", LinePart::Forwards},
                                                          {"Defensemen", LinePart::Defensemen},
                                                          {"Extra Attackers", LinePart::ExtraAttackers},
                                                          {"Shootout", LinePart::Shootout}};
    for (const auto& [caption, part] : lineParts) {
        const LinePart p = part;
        autofillLines->addAction(caption, this, [this, p] { Autofill(p); });
        clearLines->addAction(caption, this, [this, p] {
            ClearLines(*screen_, p);
            DisplayLines();
        });
    }
    QMenu* saveSets = linesMenu->addMenu("Save Line Set");
    QMenu* loadSets = linesMenu->addMenu("Load Line Set");
    for (int n = 1; n <= 5; ++n) {
        saveSets->addAction(QStringLiteral("Save As Line Set %1").arg(n), this,
                            [this, n] { SaveLineSet(*screen_, n); });
        loadSets->addAction(QStringLiteral("Load Line Set %1").arg(n), this, [this, n] {
            LoadLineSet(*screen_, lines_, n);
            showLines();
            DisplayRoster();
        });
    }
    QMenu* dressed = menus->addMenu("Dr&essed");
    dressed->addAction("Daily Dressed Lists", this, [this] { onDailyDressedListsMENUClicked(); });
    dressed->addAction("Load Previous Game Dressed List", this,
                       [this] { onLoadPreviousGameDressedListMENUClicked(); });
    QMenu* loadDressed = dressed->addMenu("Load Saved Dressed List");
    QMenu* saveDressed = dressed->addMenu("Save Current Actives As Dressed List");
    for (int n = 1; n <= 5; ++n) {
        loadDressed->addAction(QStringLiteral("Load Saved Dressed List %1").arg(n), this,
                               [this, n] { onLoadSavedDressedListMENUClicked(n); });
        saveDressed->addAction(QStringLiteral("Save Current Actives As Dressed List %1").arg(n), this,
                               [this, n] { onSaveCurrentActivesAsDressedListSubClicked(n); });
    }
    QMenu* coach = menus->addMenu("&Coach");
    coach->addAction("Game Plan", this, [this] { onGamePlanMENUClicked(); });
    coach->addAction("Roster Management", this, [this] { onRosterManagementChosen(); });
    coach->addAction("Default Player Usage", this, [this] { onDefaultPlayerUsageChosen(); });
    coach->addAction("Export Game Plan (.coa file)", this, [this] { onExportGamePlanMENUClicked(); });
    coach->addAction("Import Game Plan(.coa file)", this, [this] { onImportGamePlanMENUClicked(); });
    coach->addAction("Email Gameplan", this, [this] { onEmailGamePlanClicked(); });
    QMenu* admin = menus->addMenu("&Admin");
    admin->addAction("Modify Player", this, [this] { onModifyPlayerChosen(); });
    admin->addAction("Modify Team", this, [this] { onModifyTeamChosen(); });
    admin->addAction("Player Photos", this, [this] { onPlayerPhotosChosen(); });
    admin->addAction("Generate Default Player Ratings", this, [this] { onDefaultRatingsClicked(); });
    AddRosterAdminMenus(*this, admin, coach);
    AddRatingsAdjustmentFrame(*this);
    addReportsMenu(menus);
    QMenu* depthMenu = menus->addMenu("&Depth");
    QMenu* autofillDepth = depthMenu->addMenu("Autofill Depth");
    QMenu* clearDepth = depthMenu->addMenu("Clear Depth");
    const std::pair<const char*, DepthPart> depthParts[] = {{"All Depth", DepthPart::All},
                                                            {"Even Strength", DepthPart::Even},
                                                            {"Power Play", DepthPart::Power},
                                                            {"Penalty Kill", DepthPart::Penalty},
                                                            {"Goalie", DepthPart::Goalie}};
    for (const auto& [caption, part] : depthParts) {
        const DepthPart p = part;
        autofillDepth->addAction(caption, this, [this, p] { AutofillDepthMenu(p); });
        clearDepth->addAction(caption, this, [this, p] {
            ClearDepth(*screen_, p);
            DisplayDepthCharts();
        });
    }

    // Header: logo, team label with its record, goals, counts.
    auto* head = new QHBoxLayout;
    TeamImage = new QLabel(this);
    TeamImage->setFixedSize(56, 56);
    TeamImage->setScaledContents(true);
    TeamImage->hide();
    TeamLabel = new QLabel(this);
    TeamLabel->setObjectName("TeamLabel");
    QFont big = TeamLabel->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    TeamLabel->setFont(big);
    TeamLabel->setAutoFillBackground(true);
    GfGaLabel = new QLabel(this);
    GfGaLabel->setMinimumWidth(120);
    DateLabel = new QLabel(this);
    TeamList = new QComboBox(this);
    head->addWidget(TeamImage);
    head->addWidget(TeamLabel, 1);
    head->addWidget(GfGaLabel);
    head->addWidget(DateLabel);
    head->addWidget(TeamList);
    top->addLayout(head);
    auto* counts = new QHBoxLayout;
    SkatersAndGoaliesLabel = new QLabel(this);
    TeamSalaryLabel = new QLabel(this);
    TeamRatingsLabel = new QLabel(this);
    counts->addWidget(SkatersAndGoaliesLabel, 1);
    counts->addWidget(TeamSalaryLabel);
    counts->addWidget(TeamRatingsLabel);
    top->addLayout(counts);
    auto* pictures = new QHBoxLayout;
    const auto picture = [this, pictures](int height) {
        auto* l = new QLabel(this);
        l->setFixedHeight(height);
        l->setScaledContents(true);
        l->hide();
        pictures->addWidget(l);
        return l;
    };
    UniformImage[1] = picture(64);
    UniformImage[2] = picture(64);
    CoachImage = picture(64);
    CoachLabel = new QLabel(this);
    pictures->addWidget(CoachLabel);
    pictures->addStretch(1);
    ArenaLabel = new QLabel(this);
    pictures->addWidget(ArenaLabel);
    ArenaImage = picture(64);
    top->addLayout(pictures);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    SSTab1 = new QTabBar(this);
    for (const char* caption : kRosterTabCaptions) SSTab1->addTab(caption);
    left->addWidget(SSTab1);
    RosterGrid = new platform::qt::GridView(this);
    left->addWidget(RosterGrid, 1);
    buildHistoryAndGames(left);

    PlayerPhotoBox = new QWidget(this);
    auto* photos = new QHBoxLayout(PlayerPhotoBox);
    for (int k = 1; k <= 12; ++k) {
        auto* cell = new QVBoxLayout;
        PlayerImage[k] = new QLabel(PlayerPhotoBox);
        PlayerImage[k]->setFixedSize(48, 64);
        PlayerImage[k]->setScaledContents(true);
        PlayerImageLabel[k] = new QLabel(PlayerPhotoBox);
        PlayerImageLabel[k]->setAlignment(Qt::AlignCenter);
        cell->addWidget(PlayerImage[k], 0, Qt::AlignHCenter);
        cell->addWidget(PlayerImageLabel[k]);
        photos->addLayout(cell);
    }
    left->addWidget(PlayerPhotoBox);
    PlayerPhotoBox->hide();
    LineupStrategyBox = new QWidget(this);
    auto* box = new QGridLayout(LineupStrategyBox);
    LineUsageTeamLabel = new QLabel(LineupStrategyBox);
    box->addWidget(LineUsageTeamLabel, 0, 0, 1, 4);
    int row = 1;
    const auto usageRow = [&](QLabel*& label, QScrollBar*& bar, QLabel*& pct, QLabel** minutes,
                              UsageGroup group, int index) {
        label = new QLabel(LineupStrategyBox);
        bar = new QScrollBar(Qt::Horizontal, LineupStrategyBox);
        bar->setRange(0, 25);
        bar->setMinimumWidth(120);
        pct = new QLabel("100%", LineupStrategyBox);
        box->addWidget(label, row, 0);
        box->addWidget(bar, row, 1);
        box->addWidget(pct, row, 2);
        if (minutes) {
            *minutes = new QLabel("60 Min", LineupStrategyBox);
            box->addWidget(*minutes, row, 3);
        }
        connect(bar, &QScrollBar::valueChanged, this,
                [this, group, index](int value) { onUsageScrollChanged(group, index, value); });
        ++row;
    };
    for (int n = 1; n <= 4; ++n)
        usageRow(LineUsageLabel[n], LineUsageScroll[n], LineUsagePct[n], &LineUsageMin[n], UsageGroup::Line,
                 n);
    for (int n = 1; n <= 3; ++n)
        usageRow(PairUsageLabel[n], PairUsageScroll[n], PairUsagePct[n], &PairUsageMin[n], UsageGroup::Pair,
                 n);
    for (int n = 1; n <= 4; ++n)
        usageRow(SpecialUsageLabel[n], SpecialUsageScroll[n], SpecialUsagePct[n], nullptr,
                 UsageGroup::Special, n);
    NotAvailableForThisGameLabel = new QLabel(LineupStrategyBox);
    box->addWidget(NotAvailableForThisGameLabel, row, 0, 1, 4);
    left->addWidget(LineupStrategyBox);
    LineupStrategyBox->hide();

    auto* options = new QHBoxLayout;
    const char* optionCaptions[] = {"", "Stats", "Ratings", "Stats + Ratings", "Lines"};
    for (int n = 1; n <= 4; ++n) {
        DisplayOption[n] = new QRadioButton(optionCaptions[n], this);
        options->addWidget(DisplayOption[n]);
        connect(DisplayOption[n], &QRadioButton::clicked, this, [this, n] { onDisplayOptionClicked(n); });
    }
    ZCheck = new QCheckBox("Replay Stats", this);
    LineUsageCheck = new QCheckBox("Line Usage", this);
    DisplayAllPlayersCheck = new QCheckBox("All Players", this);
    DisplayAllPlayersCheck->setToolTip(" Display active, inactive and injured players. ");
    PhotosCheck = new QCheckBox("Photos", this);
    for (QCheckBox* c : {ZCheck, LineUsageCheck, DisplayAllPlayersCheck, PhotosCheck}) options->addWidget(c);
    OkCommand = new QPushButton("E&xit", this);
    HockeyCardsCommand = new QPushButton("Hockey Cards", this);
    CoachCommand = new QPushButton("Coach", this);
    CoachCommand->setObjectName("CoachCommand");
    options->addStretch(1);
    options->addWidget(CoachCommand);
    options->addWidget(HockeyCardsCommand);
    options->addWidget(OkCommand);
    left->addLayout(options);
    body->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    LinesLabel = new QLabel(this);
    right->addWidget(LinesLabel);
    Linestab = new QTabWidget(this);
    ForwardLinesGrid = new platform::qt::GridView(Linestab);
    DefenseLinesGrid = new platform::qt::GridView(Linestab);
    ExtraAttackerGrid = new platform::qt::GridView(Linestab);
    ShootoutGrid = new platform::qt::GridView(Linestab);
    auto* misc = new QWidget(Linestab);
    auto* miscLayout = new QVBoxLayout(misc);
    miscLayout->addWidget(new QLabel("3-Man Even Line Preferences", misc));
    ThreeManEvenList = new QComboBox(misc);
    ThreeManEvenList->addItems({"2 Forwards, 1 Defenseman", "1 Forward, 2 Defensemen"});
    miscLayout->addWidget(ThreeManEvenList);
    Even3ForwardGrid = new platform::qt::GridView(misc);
    Even3DefenseGrid = new platform::qt::GridView(misc);
    miscLayout->addWidget(Even3ForwardGrid);
    miscLayout->addWidget(Even3DefenseGrid);
    miscLayout->addWidget(new QLabel("*** Not Applicable With Current Preference Setting", misc));
    Linestab->addTab(ForwardLinesGrid, "Fwd");
    Linestab->addTab(DefenseLinesGrid, "Def");
    Linestab->addTab(ExtraAttackerGrid, "X-Att");
    Linestab->addTab(ShootoutGrid, "Sh-Out");
    auto* dailyTab = new QWidget(Linestab);
    auto* dailyLayout = new QVBoxLayout(dailyTab);
    GoalieDailyGrid = new platform::qt::GridView(dailyTab);
    auto* clearDaily = new QPushButton("Clear", dailyTab);
    dailyLayout->addWidget(GoalieDailyGrid);
    dailyLayout->addWidget(clearDaily);
    connect(clearDaily, &QPushButton::clicked, this, [this] { onClearDailyGoalieClicked(); });
    connect(
        GoalieDailyGrid, &platform::qt::GridView::cellPressed, this, [this](int r, int, Qt::MouseButton b) {
            if (r >= 1)
                onGoalieDailyGridPressed(r, b == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
        });
    Linestab->addTab(dailyTab, "Daily");
    Linestab->addTab(misc, "Misc");
    right->addWidget(Linestab, 3);
    DepthChartLabel = new QLabel(this);
    right->addWidget(DepthChartLabel);
    DepthTab = new QTabWidget(this);
    EvenDepthGrid = new platform::qt::GridView(DepthTab);
    PowerDepthGrid = new platform::qt::GridView(DepthTab);
    PenaltyDepthGrid = new platform::qt::GridView(DepthTab);
    GoalieGrid = new platform::qt::GridView(DepthTab);
    DepthTab->addTab(EvenDepthGrid, "Depth-Even");
    DepthTab->addTab(PowerDepthGrid, "Power");
    DepthTab->addTab(PenaltyDepthGrid, "Penalty");
    DepthTab->addTab(GoalieGrid, "Goalie");
    right->addWidget(DepthTab, 2);
    body->addLayout(right, 2);
    top->addLayout(body, 1);

    // Events.
    connect(OkCommand, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(HockeyCardsCommand, &QPushButton::clicked, this, [this] { onHockeyCardsClicked(); });
    connect(CoachCommand, &QPushButton::clicked, this, [this] { onCoachClicked(*this); });
    connect(SSTab1, &QTabBar::currentChanged, this, [this](int tab) {
        if (!loadingControls_) onTabChanged(tab);
    });
    connect(TeamList, qOverload<int>(&QComboBox::activated), this,
            [this](int item) { onTeamListClicked(item); });
    connect(DisplayAllPlayersCheck, &QCheckBox::clicked, this,
            [this](bool on) { onDisplayAllPlayersCheckReleased(on); });
    connect(ZCheck, &QCheckBox::clicked, this, [this](bool on) { onZCheckClicked(on); });
    connect(LineUsageCheck, &QCheckBox::clicked, this, [this](bool on) { onLineUsageCheckClicked(on); });
    connect(PhotosCheck, &QCheckBox::clicked, this, [this](bool on) { onPhotosCheckClicked(on); });
    connect(ThreeManEvenList, qOverload<int>(&QComboBox::activated), this, [this](int item) {
        ChooseThreeManEven(*screen_, lines_, item);
        showLines();
    });
    connect(RosterGrid, &platform::qt::GridView::cellClicked, this, [this](int r, int c) {
        if (r == 0)
            onRosterGridHeaderClicked(c);
        else
            onRosterGridClicked(r);
    });
    connect(RosterGrid, &platform::qt::GridView::cellDoubleClicked, this, [this](int r, int) {
        if (r < 1 || r > screen_->ListedSlotCount) return;
        onRosterGridClicked(r);
        const int slot = screen_->ListedSlots[static_cast<std::size_t>(r)];
        if (slot > 0) emit playerCardRequested(screen_->side(), slot);
    });
    const std::pair<platform::qt::GridView*, LineGrid> lineViews[] = {
        {ForwardLinesGrid, LineGrid::Forward},        {DefenseLinesGrid, LineGrid::Defense},
        {Even3ForwardGrid, LineGrid::Even3Forward},   {Even3DefenseGrid, LineGrid::Even3Defense},
        {ExtraAttackerGrid, LineGrid::ExtraAttacker}, {ShootoutGrid, LineGrid::Shootout}};
    for (const auto& [view, kind] : lineViews) {
        const LineGrid k = kind;
        connect(view, &platform::qt::GridView::cellPressed, this, [this, k](int r, int c, Qt::MouseButton b) {
            if (r < 1 || c < 0) return;
            LineGrid_Press(k, r, c, b == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
        });
    }
    const std::pair<platform::qt::GridView*, DepthChart> depthViews[] = {
        {EvenDepthGrid, DepthChart::Even},
        {PowerDepthGrid, DepthChart::Power},
        {PenaltyDepthGrid, DepthChart::Penalty},
        {GoalieGrid, DepthChart::Goalie}};
    for (const auto& [view, chart] : depthViews) {
        const DepthChart ch = chart;
        connect(view, &platform::qt::GridView::cellClicked, this, [this, ch](int r, int c) {
            if (r >= 1) onDepthGridClicked(ch, r, c);
        });
    }
    connect(Linestab, &QTabWidget::currentChanged, this, [this](int tab) {
        screen_->SelectedSlot = 0;
        screen_->HeldSlot = 0;
        if (tab == 4) DisplayDailyGoalieGrid();
    });
}

void RosterWindow::changed() {
    if (saveSetup_) saveSetup_();
}

void RosterWindow::onActivated() {
    RosterScreen& s = *screen_;
    const bool inGame = load_.sides.GameInProgress;
    const bool computer = load_.sides.SideControl[s.side()] == "C";
    const bool firstPlay = load_.sides.FirstPlayRun;
    if (!s.net.ownSide(s.side())) {
        settings_.SetupData.RosterSetting = 0;
        LineUsageCheck->setEnabled(false);
    } else {
        LineUsageCheck->setEnabled(true);
    }
    ThreeManEvenList->setEnabled(!inGame || s.game.PlaySituation.rfind("FACEOFF", 0) == 0);
    if (settings_.SetupData.RosterStatKind == 0 || settings_.SetupData.RosterStatKind > 2)
        settings_.SetupData.RosterStatKind = 1;
    ZCheck->setEnabled(load_.league.Rules.LeagueRules.marker(1712) != 1);
    TeamList->setEnabled(!inGame);
    DepthTab->setEnabled(!(inGame && (computer || firstPlay)));
    s.HeldSlot = 0;
    s.SelectedSlot = 0;
    s.LastSortColumn = 0;
    fillTeamList();
    DisplayRoster();
    DisplayLines();
    DisplayDepthCharts();
    RosterGrid->viewport()->installEventFilter(this);
}

void RosterWindow::fillTeamList() {
    std::vector<std::pair<std::string, int>> named;
    for (int t = 1; t <= 288 && t < static_cast<int>(load_.league.Teams.size()); ++t) {
        const core::TeamRecord& r = load_.league.Teams[static_cast<std::size_t>(t)];
        const std::string name = platform::TrimSpaces(r.City);
        if (!name.empty() && r.Active == 1) named.emplace_back(name, t);
    }
    // Ascending by the names' character codes.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const QSignalBlocker block(TeamList);
    TeamList->clear();
    TeamListTeams.clear();
    for (const auto& [name, t] : named) {
        TeamList->addItem(fromRecordText(name));
        TeamListTeams.push_back(t);
        if (t == load_.CurrentTeam) TeamList->setCurrentIndex(TeamList->count() - 1);
    }
}

void RosterWindow::onOkClicked() {
    RosterScreen& s = *screen_;
    s.HeldSlot = 0;
    s.SelectedSlot = 0;
    s.LastSortColumn = 0;
    s.LastSortOrder = 0;
    if (!load_.sides.GameInProgress && !s.net.NetClient) core::SaveTeam(load_);
    hide();
    accept();
}

void RosterWindow::onTabChanged(int tab) {
    settings_.SetupData.RosterTab = static_cast<std::uint8_t>(tab);
    changed();
    screen_->LastSortColumn = 0;
    DisplayRoster();
}

void RosterWindow::onTeamListClicked(int item) {
    if (load_.sides.GameInProgress || item < 0 || item >= static_cast<int>(TeamListTeams.size())) return;
    core::SaveTeam(load_);
    load_.CurrentTeam = TeamListTeams[static_cast<std::size_t>(item)];
    load_.sides.SideTeam[load_.CurrentSide] = static_cast<std::int16_t>(load_.CurrentTeam);
    load_.CurrentSide = 1;
    load_.sides.SideTeam[1] = static_cast<std::int16_t>(load_.CurrentTeam);
    core::LoadTeam(load_);
    screen_->HeldSlot = 0;
    DisplayRoster();
    DisplayLines();
    DisplayDepthCharts();
}

void RosterWindow::onDisplayOptionClicked(int option) {
    settings_.SetupData.RosterDisplayOption = static_cast<std::uint8_t>(option);
    changed();
    DisplayRoster();
}

void RosterWindow::onDisplayAllPlayersCheckReleased(bool checked) {
    settings_.SetupData.RosterAllPlayers = checked ? 1 : 0;
    changed();
    DisplayRoster();
}

void RosterWindow::onZCheckClicked(bool checked) {
    settings_.SetupData.RosterStatKind = checked ? 2 : 1;
    changed();
    DisplayRoster();
}

void RosterWindow::onLineUsageCheckClicked(bool checked) {
    settings_.SetupData.RosterSetting = checked ? 1 : 0;
    if (checked) settings_.SetupData.ShowPhotoBar = 0;
    changed();
    DisplayRoster();
}

void RosterWindow::onPhotosCheckClicked(bool checked) {
    settings_.SetupData.ShowPhotoBar = checked ? 1 : 0;
    if (checked) settings_.SetupData.RosterSetting = 0;
    changed();
    DisplayRoster();
}

void RosterWindow::onRosterGridClicked(int row) {
    screen_->SelectRow(row);
    RosterGrid->grid().setRow(row);
}

void RosterWindow::onRosterGridHeaderClicked(int col) {
    screen_->HeaderClick(col);
    changed();
    showRoster();
}

void RosterWindow::LineGrid_Press(LineGrid grid, int row, int col, MouseButton button) {
    const PressResult r = PressLineGrid(*screen_, lines_, grid, row, col, button,
                                        [this](const std::string& text) { return askYesNo(this, text); });
    if (r == PressResult::Beep) platform::qt::dialogs().beep();
    showLines();
    if (r == PressResult::Changed) DisplayLineUsageBox();
}

void RosterWindow::onDepthGridClicked(DepthChart chart, int row, int col) {
    if (ClickDepthGrid(*screen_, depth_, chart, row, col) == PressResult::Beep)
        platform::qt::dialogs().beep();
    showDepth();
}

void RosterWindow::onUsageScrollChanged(UsageGroup group, int index, int value) {
    if (loadingControls_) return;
    SetLineUsage(*screen_, usage_, group, index, value);
    showUsageBox();
    RosterGrid->grid() = screen_->RosterGrid;
    RosterGrid->refresh();
}

void RosterWindow::Autofill(LinePart part) {
    AutofillLines(*screen_, part, [this](const std::string& text) { return askYesNo(this, text); });
    DisplayLines();
}

void RosterWindow::onHockeyCardsClicked() {
    if (screen_->tab() >= kHistoryTab) {
        platform::qt::dialogs().beep();
        return;
    }
    emit hockeyCardsRequested();
}

void RosterWindow::onModifyPlayerChosen() {
    RosterScreen& s = *screen_;
    if (s.SelectedSlot < 1 || s.SelectedSlot > core::kSideSlots) {
        platform::qt::dialogs().beep();
        return;
    }
    if (!modifyPlayer_)
        modifyPlayer_ =
            std::make_unique<PlayerEditorWindow>(load_, load_.league.Rules.LeagueRules.SalaryValue, this);
    modifyPlayer_->SelectedSlot = s.SelectedSlot;
    modifyPlayer_->RosterOrder.assign(s.ListedSlots.begin() + 1,
                                      s.ListedSlots.begin() + 1 + s.ListedSlotCount);
    modifyPlayer_->onActivated();
    modifyPlayer_->exec();
    DisplayRoster();
}

void RosterWindow::onModifyTeamChosen() {
    // The editor stays on this roster's team and side; the roster shows what it changed.
    TeamEditorWindow editor(load_, this);
    editor.Folders = {LogoFolder, PhotoFolder, ArenaFolder, UniformFolder, {}, {}};
    editor.onActivated();
    editor.exec();
    DisplayRoster();
}

void RosterWindow::onPlayerPhotosChosen() {
    // The photo window edits this roster's side in memory; the roster saves it as usual.
    PlayerPhotosWindow photos(load_, PhotoFolder, this);
    photos.exec();
    DisplayRoster();
}

void RosterWindow::onDefaultRatingsClicked() {
    if (!ReportHooks.GenerateDefaultRatings) return;
    // The window rates the side in memory; the roster saves it as usual.
    if (ReportHooks.GenerateDefaultRatings(load_, this)) DisplayRoster();
}

void RosterWindow::AutofillDepthMenu(DepthPart part) {
    AutofillDepth(*screen_, part);
    DisplayDepthCharts();
}

void RosterWindow::DisplayDailyGoalieGrid() {
    team::DisplayDailyGoalieGrid(*screen_, daily_);
    platform::Grid& g = daily_.GoalieDailyGrid;
    const int width = std::max(2000, GoalieDailyGrid->viewport()->width() * 15);
    g.setColWidth(0, width * 30 / 100);
    g.setColWidth(1, width * 17 / 100);
    g.setColWidth(2, width * 53 / 100);
    GoalieDailyGrid->grid() = g;
    GoalieDailyGrid->refresh();
}

void RosterWindow::onGoalieDailyGridPressed(int row, MouseButton button) {
    const PressResult r = PressDailyGoalieGrid(
        *screen_, daily_, row, button, [this](const std::string& text) { return askYesNo(this, text); });
    if (r == PressResult::Beep) platform::qt::dialogs().beep();
    DisplayDailyGoalieGrid();
}

void RosterWindow::onClearDailyGoalieClicked() {
    ClearDailyGoalies(*screen_, daily_, [this](const std::string& text) { return askYesNo(this, text); });
    DisplayDailyGoalieGrid();
}

void RosterWindow::onSaveCurrentActivesAsDressedListSubClicked(int list) {
    const std::string message = SaveDressedList(*screen_, list);
    // During a game the team stays loaded, so the plan goes to the league file at once.
    if (load_.sides.GameInProgress)
        core::SaveGamePlan(load_.league.LeagueFolder, load_.CurrentTeam,
                           load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)]);
    platform::qt::dialogs().message(this, fromRecordText(message));
}

void RosterWindow::onLoadSavedDressedListMENUClicked(int list) {
    const std::string message = LoadDressedList(*screen_, list, [this](const std::string& text) {
        return platform::qt::dialogs().question(this, fromRecordText(text),
                                                "Please Confirm Dressed List Selection!",
                                                platform::qt::Icon::Critical) == platform::qt::Answer::Yes;
    });
    if (message.empty()) return;
    platform::qt::dialogs().message(this, fromRecordText(message));
    DisplayRoster();
}

void RosterWindow::onLoadPreviousGameDressedListMENUClicked() {
    LoadPreviousGameDressedList(*screen_);
    DisplayRoster();
}

void RosterWindow::onDefaultPlayerUsageChosen() {
    if (!askYesNo(this, "Default usage settings for all players?")) return;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) core::SetDefaultPlayerUsage(load_, slot);
}

void RosterWindow::onRosterManagementChosen() {
    PlayerAvailabilityWindow avail(*screen_, this);
    avail.onActivated();
    avail.exec();
    DisplayRoster();
    DisplayLines();
}

void RosterWindow::onGamePlanMENUClicked() { openStrategy(-1); }

void RosterWindow::onExportGamePlanMENUClicked() {
    ExportCoachCommand(
        load_, [this] { return ChooseCoachExportFolder(GamePlanPlaces, this); }, TodaysDate(), this);
}
void RosterWindow::onImportGamePlanMENUClicked() {
    if (ShowImportCoaches(load_, load_.CurrentTeam, GamePlanPlaces, this)) DisplayRoster();
}
void RosterWindow::onEmailGamePlanClicked() { EmailGamePlanCommand(load_, TodaysDate(), this); }
void RosterWindow::onDailyDressedListsMENUClicked() { openStrategy(2); }

void RosterWindow::openStrategy(int tab) {
    const int team = load_.CurrentTeam;
    const int side = load_.CurrentSide;
    StrategyWindowHooks hooks;
    hooks.SaveSetup = saveSetup_;
    hooks.LogoFolder = LogoFolder;
    hooks.ImportGamePlan = [this](int t) { ShowImportCoaches(load_, t, GamePlanPlaces, this); };
    ShowStrategyWindow(load_, settings_, screen_->monthNames, std::move(hooks), this, tab);
    // The shadow rows may have loaded opponents into side 2; the roster's team stays where it was.
    load_.CurrentSide = side;
    load_.CurrentTeam = team;
    onActivated();
}

bool RosterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != RosterGrid->viewport() || event->type() != QEvent::Resize)
        return QDialog::eventFilter(watched, event);
    const int width = RosterGrid->viewport()->width();
    if (width == fittedWidth_) return false;
    fittedWidth_ = width;
    DisplayRoster();
    showLines();
    showDepth();
    return false;
}

void RosterWindow::DisplayRoster() {
    RosterScreen& s = *screen_;
    s.GridWidth = std::max(6000, RosterGrid->viewport()->width() * 15);
    s.DisplayRoster();
    showRoster();
    showHistoryAndGames();
    if (settings_.SetupData.RosterSetting == 1 && s.tab() <= kUsageTab) {
        DisplayLineUsageBox();
        LineupStrategyBox->show();
    } else if (settings_.SetupData.RosterSetting == 0) {
        LineupStrategyBox->hide();
    }
}

void RosterWindow::showRoster() {
    RosterScreen& s = *screen_;
    const RosterHeaderTexts& h = s.header;
    setWindowTitle(fromRecordText(h.Caption));
    TeamLabel->setText(fromRecordText(h.TeamLabel));
    TeamLabel->setStyleSheet(colourStyle(h.ForeColor, h.BackColor));
    SkatersAndGoaliesLabel->setText(fromRecordText(h.CountsLabel));
    SkatersAndGoaliesLabel->setStyleSheet(h.CountsRed ? "color: red;" : "color: black;");
    GfGaLabel->setText(fromRecordText(h.GfGaLabel).replace('\r', '\n'));
    GfGaLabel->setVisible(!h.GfGaLabel.empty());
    GfGaLabel->setStyleSheet(colourStyle(h.BackColor, h.ForeColor));
    DateLabel->setText(fromRecordText(h.DateLabel));
    DateLabel->setToolTip(fromRecordText(h.DateToolTip));
    TeamSalaryLabel->setText(fromRecordText(h.TeamSalaryLabel));
    TeamRatingsLabel->setText(fromRecordText(h.TeamRatingsLabel));
    DepthChartLabel->setText(fromRecordText(h.DepthChartLabel));
    const bool gridTab = s.tab() <= kMetricsTab;
    RosterGrid->setVisible(gridTab);
    s.RosterGrid.backColorFixed = h.BackColor;
    s.RosterGrid.foreColorFixed = h.ForeColor;
    RosterGrid->grid() = s.RosterGrid;
    RosterGrid->refresh();

    loadingControls_ = true;
    {
        const QSignalBlocker b1(SSTab1);
        SSTab1->setCurrentIndex(s.tab());
        const core::SetupRecord& set = settings_.SetupData;
        for (int n = 1; n <= 4; ++n) DisplayOption[n]->setChecked(set.RosterDisplayOption == n);
        ZCheck->setChecked(set.RosterStatKind == 2 && ZCheck->isEnabled());
        LineUsageCheck->setChecked(set.RosterSetting == 1);
        DisplayAllPlayersCheck->setChecked(set.RosterAllPlayers == 1);
        PhotosCheck->setChecked(set.ShowPhotoBar == 1);
    }
    loadingControls_ = false;

    showPictures();
    DisplayRosterPhotoBar();
}

namespace {
// Shows the picture when the file loads; a picture that cannot be shown stays hidden.
void showPicture(QLabel* label, const std::optional<std::filesystem::path>& file, double heightToWidth) {
    label->hide();
    if (!file) return;
    QPixmap pixmap(QString::fromStdString(file->string()));
    if (pixmap.isNull()) return;
    label->setPixmap(pixmap);
    label->setFixedWidth(static_cast<int>(label->height() / heightToWidth));
    label->show();
}
}  // namespace

void RosterWindow::showPictures() {
    const core::TeamRecord& tr = load_.league.Teams[static_cast<std::size_t>(screen_->team())];
    const double scale = load_.league.Rules.ImageScale > 0 ? load_.league.Rules.ImageScale : 1.5;
    showPicture(TeamImage, LogoFile(LogoFolder, tr.LogoFile), 1.0);
    for (int i = 1; i <= 2; ++i)
        showPicture(UniformImage[i],
                    TeamPictureFile(UniformFolder, tr.UniformFiles[static_cast<std::size_t>(i - 1)]), scale);
    showPicture(CoachImage, TeamPictureFile(PhotoFolder, tr.CoachPhotoFile), scale);
    showPicture(ArenaImage, TeamPictureFile(ArenaFolder, tr.ArenaPhotoFile), 1.0);
    std::string coach = " " + platform::TrimSpaces(tr.CoachName) + " ";
    const std::string email = platform::TrimSpaces(tr.Email);
    CoachLabel->setToolTip({});
    if (email.size() > 5) {
        CoachLabel->setToolTip(fromRecordText(" Email: " + email + "  "));
        coach += "\n  " + email + "  ";
    }
    CoachLabel->setText(fromRecordText(coach));
    ArenaLabel->setText(fromRecordText(screen_->header.ArenaLabel));
}

void RosterWindow::DisplayRosterPhotoBar() {
    const RosterScreen& s = *screen_;
    if (settings_.SetupData.ShowPhotoBar == 0 || s.tab() >= kUsageTab) {
        PlayerPhotoBox->hide();
        return;
    }
    PlayerPhotoBox->show();
    for (int k = 1; k <= 12; ++k) {
        const int slot = k <= s.ListedSlotCount ? s.ListedSlots[static_cast<std::size_t>(k)] : 0;
        PlayerImage[k]->setVisible(slot != 0);
        PlayerImageLabel[k]->setVisible(slot != 0);
        if (slot == 0) continue;
        const core::PlayerRecord& p = s.player(slot);
        PlayerImageLabel[k]->setText(
            fromRecordText(platform::TrimSpaces(p.LastName) + "\n" + PositionText(p)));
        PlayerImage[k]->clear();
        QPixmap photo;
        if (const auto file = PlayerPhotoFile(PhotoFolder, p.PhotoName))
            photo.load(QString::fromStdString(file->string()));
        if (photo.isNull()) {
            // A neutral silhouette in place of a missing photo.
            photo = QPixmap(48, 64);
            photo.fill(Qt::lightGray);
        }
        PlayerImage[k]->setPixmap(photo);
    }
}

void RosterWindow::DisplayLines() {
    team::DisplayLines(*screen_, lines_);
    showLines();
}

void RosterWindow::showLines() {
    LinesLabel->setText(fromRecordText(lines_.LinesLabel));
    const std::pair<platform::qt::GridView*, platform::Grid*> views[] = {
        {ForwardLinesGrid, &lines_.ForwardLinesGrid},   {DefenseLinesGrid, &lines_.DefenseLinesGrid},
        {ExtraAttackerGrid, &lines_.ExtraAttackerGrid}, {ShootoutGrid, &lines_.ShootoutGrid},
        {Even3ForwardGrid, &lines_.Even3ForwardGrid},   {Even3DefenseGrid, &lines_.Even3DefenseGrid}};
    const platform::Colour fore = screen_->header.ForeColor, back = screen_->header.BackColor;
    for (const auto& [view, grid] : views) {
        grid->foreColorFixed = fore;
        grid->backColorFixed = back;
        const int width = std::max(2000, view->viewport()->width() * 15);
        const int label = static_cast<int>(width * 0.21);
        if (grid != &lines_.ExtraAttackerGrid && grid != &lines_.ShootoutGrid) {
            grid->setColWidth(0, label);
            for (int c = 1; c < grid->cols(); ++c) grid->setColWidth(c, (width - label) / (grid->cols() - 1));
            if (grid == &lines_.Even3ForwardGrid) grid->setColWidth(2, 0);
        } else {
            grid->setColWidth(1, width - 300);
        }
        view->grid() = *grid;
        view->refresh();
    }
    const QSignalBlocker block(ThreeManEvenList);
    ThreeManEvenList->setCurrentIndex(lines_.ThreeManEvenSelection);
}

void RosterWindow::DisplayDepthCharts() {
    team::DisplayDepthCharts(*screen_, depth_);
    showDepth();
}

void RosterWindow::showDepth() {
    const std::pair<platform::qt::GridView*, platform::Grid*> views[] = {
        {EvenDepthGrid, &depth_.EvenDepthGrid},
        {PowerDepthGrid, &depth_.PowerDepthGrid},
        {PenaltyDepthGrid, &depth_.PenaltyDepthGrid},
        {GoalieGrid, &depth_.GoalieGrid}};
    for (const auto& [view, grid] : views) {
        grid->foreColorFixed = screen_->header.ForeColor;
        grid->backColorFixed = screen_->header.BackColor;
        const int width = std::max(2000, view->viewport()->width() * 15);
        const int columns = grid == &depth_.GoalieGrid ? 1 : grid == &depth_.PenaltyDepthGrid ? 3 : 4;
        for (int c = 1; c <= columns; ++c) grid->setColWidth(c, (width - 350) / columns);
        view->grid() = *grid;
        view->refresh();
    }
}

void RosterWindow::DisplayLineUsageBox() {
    team::DisplayLineUsageBox(*screen_, usage_);
    showUsageBox();
}

void RosterWindow::showUsageBox() {
    loadingControls_ = true;
    LineUsageTeamLabel->setText(fromRecordText(usage_.TeamLabel));
    for (int n = 1; n <= 4; ++n) {
        LineUsageLabel[n]->setText(fromRecordText(usage_.LineLabel[n]));
        LineUsageScroll[n]->setValue(std::min(usage_.LineValue[n], 25));
        LineUsagePct[n]->setText(fromRecordText(usage_.LinePct[n]));
        LineUsageMin[n]->setText(fromRecordText(usage_.LineMin[n]));
        SpecialUsageLabel[n]->setText(fromRecordText(usage_.SpecialLabel[n]));
        SpecialUsageScroll[n]->setValue(std::min(usage_.SpecialValue[n], 25));
        SpecialUsagePct[n]->setText(fromRecordText(usage_.SpecialPct[n]));
    }
    for (int n = 1; n <= 3; ++n) {
        PairUsageLabel[n]->setText(fromRecordText(usage_.PairLabel[n]));
        PairUsageScroll[n]->setValue(std::min(usage_.PairValue[n], 25));
        PairUsagePct[n]->setText(fromRecordText(usage_.PairPct[n]));
        PairUsageMin[n]->setText(fromRecordText(usage_.PairMin[n]));
    }
    NotAvailableForThisGameLabel->setText(fromRecordText(usage_.NotAvailableNote).replace('\r', '\n'));
    NotAvailableForThisGameLabel->setVisible(usage_.NotAvailableVisible);
    loadingControls_ = false;
}

}  // namespace team::ui
