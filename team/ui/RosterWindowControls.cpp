/*
 * Builds the roster window's widgets and keeps them in step with the game and the mouse.
 * buildControls creates the menus, header, roster grid, line and depth grids and the drag tag,
 * then connects their signals to the handlers, which change the state behind screen_ and call a
 * redraw. applyMenuStates greys commands during a game, finding most of them by object name.
 * eventFilter takes mouse moves, right presses and resizes before the grids do, to move the drag
 * tag, pop up the Player menu and refit columns. Slot 0 in SelectedSlot or HeldSlot means no
 * player.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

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
#include "team/ui/RosterWindow.h"
#include "team/ui/RosterWindowAdmin.h"
#include "team/ui/StrategyOpener.h"
#include "team/ui/TeamEditorWindow.h"

namespace team::ui {

// ---------------------------------------------------------------------------------------
// Creation: the window's tabs, grids, labels and menus

void RosterWindow::buildControls() {
    // The window is one column: menu bar, header, counts, pictures, then a body split 3 to 2
    // between the roster side and the lines side. The member pointers are filled as the column is
    // built, so a handler that touches a widget must not run before its widget exists.
    resize(platform::qt::FitToScreen(QSize(1280, 860)));
    auto* top = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    top->setMenuBar(menus);
    QMenu* linesMenu = menus->addMenu("&Lines");
    QMenu* autofillLines = linesMenu->addMenu("Autofill Lines");
    QMenu* clearLines = linesMenu->addMenu("Clear Lines");
    // One table feeds both submenus, so a part added here gets its Autofill and its Clear command
    // together.
    const std::pair<const char*, LinePart> lineParts[] = {{"All Lines", LinePart::All},
                                                          {"Forwards", LinePart::Forwards},
                                                          {"Defensemen", LinePart::Defensemen},
                                                          {"Extra Attackers", LinePart::ExtraAttackers},
                                                          {"Shootout", LinePart::Shootout}};
    for (const auto& [caption, part] : lineParts) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        // The other tables below do the same.
        const LinePart p = part;
        autofillLines->addAction(caption, this, [this, p] { Autofill(p); });
        // ClearLines is handed the screen state and no widget, so the grids are redrawn here
        // afterwards.
        clearLines->addAction(caption, this, [this, p] {
            ClearLines(*screen_, p);
            DisplayLines();
        });
    }
    QMenu* saveSets = linesMenu->addMenu("Save Line Set");
    QMenu* loadSets = linesMenu->addMenu("Load Line Set");
    // The set number is captured by value: the action fires long after the loop variable is gone.
    for (int n = 1; n <= 5; ++n) {
        saveSets->addAction(QStringLiteral("Save As Line Set %1").arg(n), this,
                            [this, n] { SaveLineSet(*screen_, n); });
        // Loading replaces what is on show, so the line grids and the roster are both redrawn,
        // after the set is in place.
        loadSets->addAction(QStringLiteral("Load Line Set %1").arg(n), this, [this, n] {
            LoadLineSet(*screen_, lines_, n);
            showLines();
            DisplayRoster();
        });
    }
    QMenu* dressed = menus->addMenu("Dr&essed");
    DailyLineupsMenu =
        dressed->addAction("Daily Dressed Lists", this, [this] { onDailyDressedListsMENUClicked(); });
    LoadPreviousGameDressedListMENU = dressed->addAction(
        "Load Previous Game Dressed List", this, [this] { onLoadPreviousGameDressedListMENUClicked(); });
    QMenu* loadDressed = dressed->addMenu("Load Saved Dressed List");
    LoadSavedDressedListMAIN = loadDressed;
    QMenu* saveDressed = dressed->addMenu("Save Current Actives As Dressed List");
    for (int n = 1; n <= 5; ++n) {
        loadDressed->addAction(QStringLiteral("Load Saved Dressed List %1").arg(n), this,
                               [this, n] { onLoadSavedDressedListMENUClicked(n); });
        saveDressed->addAction(QStringLiteral("Save Current Actives As Dressed List %1").arg(n), this,
                               [this, n] { onSaveCurrentActivesAsDressedListSubClicked(n); });
    }
    QMenu* coach = menus->addMenu("&Coach");
    CoachMenu = coach;
    // The object names are what applyMenuStates searches for. Captions can change freely, but an
    // action whose name no longer matches is skipped there without a message and stays enabled
    // during a game.
    coach->addAction("Game Plan", this, [this] { onGamePlanMENUClicked(); })->setObjectName("GamePlanMenu");
    coach->addAction("Roster Management", this, [this] { onRosterManagementChosen(); })
        ->setObjectName("RosterManagementMenu");
    coach->addAction("Default Player Usage", this, [this] { onDefaultPlayerUsageChosen(); })
        ->setObjectName("DefaultPlayerUsageMenu");
    coach->addAction("Export Game Plan (.coa file)", this, [this] { onExportGamePlanMENUClicked(); });
    coach->addAction("Import Game Plan(.coa file)", this, [this] { onImportGamePlanMENUClicked(); });
    QMenu* teamMenu = menus->addMenu("&Team");
    TeamMenu = teamMenu;
    teamMenu->setObjectName("TEAMMENU");
    QMenu* playerMenu = menus->addMenu("&Player");
    PlayerMenu = playerMenu;
    playerMenu->setObjectName("PLAYERMENU");
    // Called once the three menus exist. The separator and the Email entry are added afterwards,
    // so they stand below the commands this call puts in the Team menu.
    AddRosterAdminMenus(*this, teamMenu, playerMenu, coach);
    teamMenu->addSeparator();
    teamMenu->addAction("Email Gameplan", this, [this] { onEmailGamePlanClicked(); });
    AddRatingsAdjustmentFrame(*this);
    addReportsMenu(menus);
    QMenu* depthMenu = menus->addMenu("&Depth");
    DepthToolsMenu = depthMenu;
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
    // With a fixed size and scaled contents, a picture of any size is stretched to the 56 by 56
    // square and cannot push the header taller.
    TeamImage->setFixedSize(56, 56);
    TeamImage->setScaledContents(true);
    TeamImage->hide();
    TeamLabel = new QLabel(this);
    TeamLabel->setObjectName("TeamLabel");
    QFont big = TeamLabel->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    TeamLabel->setFont(big);
    // A label paints no background of its own unless told to, so a palette colour set on it would
    // not show without this.
    TeamLabel->setAutoFillBackground(true);
    GfGaLabel = new QLabel(this);
    GfGaLabel->setMinimumWidth(120);
    DateLabel = new QLabel(this);
    PlayoffModuleLabel = new QLabel("Playoffs", this);
    PlayoffModuleLabel->setObjectName("PlayoffModuleLabel");
    PlayoffModuleLabel->hide();
    TeamList = new QComboBox(this);
    head->addWidget(TeamImage);
    head->addWidget(TeamLabel, 1);
    head->addWidget(GfGaLabel);
    head->addWidget(PlayoffModuleLabel);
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
    // Makes a hidden picture label and appends it to the row at once, so the order of the calls
    // below is the order on screen: two uniforms, coach, coach's name, then the arena's name and
    // picture at the far right.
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
    // The stretch takes the spare width and pushes the arena pair to the right edge.
    pictures->addStretch(1);
    ArenaLabel = new QLabel(this);
    pictures->addWidget(ArenaLabel);
    ArenaImage = picture(64);
    top->addLayout(pictures);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    Tabs = new QTabBar(this);
    // Adding the first tab makes it current and emits currentChanged. The signal is connected only
    // near the end of this method, so onTabChanged does not run while the grids are still missing.
    for (const char* caption : kRosterTabCaptions) Tabs->addTab(caption);
    left->addWidget(Tabs);
    RosterGrid = new platform::qt::GridView(this);
    left->addWidget(RosterGrid, 1);
    buildHistoryAndGames(left);

    PlayerPhotoBox = new QWidget(this);
    auto* photos = new QHBoxLayout(PlayerPhotoBox);
    // Places of one width, each the same gap from the one before as the first from the edge.
    photos->setContentsMargins(kPhotoPlaceGap, photos->contentsMargins().top(), kPhotoPlaceGap,
                               photos->contentsMargins().bottom());
    photos->setSpacing(kPhotoPlaceGap);
    // Places are numbered from 1 to kPhotoBarPlaces inclusive, so element 0 of both arrays is not
    // filled here and the arrays need one element more than there are places.
    for (int k = 1; k <= kPhotoBarPlaces; ++k) {
        auto* cell = new QVBoxLayout;
        PlayerImage[k] = new QLabel(PlayerPhotoBox);
        PlayerImage[k]->setFixedSize(48, 64);
        PlayerImage[k]->setScaledContents(true);
        PlayerImageLabel[k] = new QLabel(PlayerPhotoBox);
        PlayerImageLabel[k]->setAlignment(Qt::AlignCenter);
        // The caption's fixed width sets the width of the place; the picture is centred over it. A
        // long name is therefore cut rather than allowed to shift its neighbours.
        PlayerImageLabel[k]->setFixedWidth(kPhotoPlaceWidth);
        cell->addWidget(PlayerImage[k], 0, Qt::AlignHCenter);
        cell->addWidget(PlayerImageLabel[k]);
        photos->addLayout(cell);
        PlayerImage[k]->hide();
        PlayerImageLabel[k]->hide();
    }
    // Spare width goes to the right of the last place, so the gaps between photos stay the same in
    // a wide window.
    photos->addStretch(1);
    left->addWidget(PlayerPhotoBox);
    PlayerPhotoBox->hide();
    LineupStrategyBox = new QWidget(this);
    auto* box = new QGridLayout(LineupStrategyBox);
    LineUsageTeamLabel = new QLabel(LineupStrategyBox);
    box->addWidget(LineUsageTeamLabel, 0, 0, 1, 4);
    // The next free grid row, advanced by usageRow. Row 0 holds the team label, lines take rows 1
    // to 4, pairs 5 to 7 and special units 8 to 11, which leaves row 12 for the message below.
    int row = 1;
    // Takes the member pointers by reference and fills them, so one call makes a complete row:
    // label, bar, percentage and, if wanted, minutes. It reads and advances row, so calls must
    // stay in display order.
    const auto usageRow = [&](QLabel*& label, QScrollBar*& bar, QLabel*& pct, QLabel** minutes,
                              UsageGroup group, int index) {
        label = new QLabel(LineupStrategyBox);
        bar = new QScrollBar(Qt::Horizontal, LineupStrategyBox);
        // The bar moves in 26 steps, 0 to 25; the handler receives this raw step, not a
        // percentage.
        bar->setRange(0, 25);
        bar->setMinimumWidth(120);
        pct = new QLabel("100%", LineupStrategyBox);
        box->addWidget(label, row, 0);
        box->addWidget(bar, row, 1);
        box->addWidget(pct, row, 2);
        // The special units pass null here and get no minutes label; their fourth column stays
        // empty.
        if (minutes) {
            *minutes = new QLabel("60 Min", LineupStrategyBox);
            box->addWidget(*minutes, row, 3);
        }
        // valueChanged also fires when code moves the bar, not just the user, so setting a bar
        // while loading reaches the handler unless its signals are blocked. Group and index are
        // captured by value because they are locals of this call.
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

    // The view options on their own panel, which the tabs without a player grid hide.
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setAttribute(Qt::WA_StyledBackground);
    // Hidden, it keeps its room, so the grids beside it do not change width from tab to tab.
    QSizePolicy keepRoom = Picture1->sizePolicy();
    // sizePolicy() returned a copy, so the change takes effect only when it is set back on the
    // panel.
    keepRoom.setRetainSizeWhenHidden(true);
    Picture1->setSizePolicy(keepRoom);
    auto* options = new QHBoxLayout(Picture1);
    options->setContentsMargins(4, 2, 4, 2);
    // The empty first caption lines the texts up with DisplayOption, which is used from 1 to 4.
    const char* optionCaptions[] = {"", "Stats", "Ratings", "Stats + Ratings", "Lines"};
    for (int n = 1; n <= 4; ++n) {
        // Radio buttons with the same parent exclude one another, so exactly these four form the
        // group. Another radio button placed on Picture1 would join it.
        DisplayOption[n] = new QRadioButton(optionCaptions[n], Picture1);
        options->addWidget(DisplayOption[n]);
        // clicked comes from the user alone. Checking a button from code, or its being switched
        // off by a neighbour, does not call the handler.
        connect(DisplayOption[n], &QRadioButton::clicked, this, [this, n] { onDisplayOptionClicked(n); });
    }
    ZCheck = new QCheckBox("Replay Stats", Picture1);
    LineUsageCheck = new QCheckBox("Line Usage", Picture1);
    DisplayAllPlayersCheck = new QCheckBox("All Players", Picture1);
    DisplayAllPlayersCheck->setToolTip(" Display active, inactive and injured players. ");
    PhotosCheck = new QCheckBox("Photos", Picture1);
    for (QCheckBox* c : {ZCheck, LineUsageCheck, DisplayAllPlayersCheck, PhotosCheck}) options->addWidget(c);
    // These three buttons belong to the window and not to Picture1, so they remain usable on the
    // tabs that hide the options panel.
    OkCommand = new QPushButton("E&xit", this);
    HockeyCardsCommand = new QPushButton("Hockey Cards", this);
    CoachCommand = new QPushButton("Coach", this);
    CoachCommand->setObjectName("CoachCommand");
    auto* commands = new QHBoxLayout;
    commands->addWidget(Picture1);
    commands->addStretch(1);
    commands->addWidget(CoachCommand);
    commands->addWidget(HockeyCardsCommand);
    commands->addWidget(OkCommand);
    left->addLayout(commands);
    body->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    LinesLabel = new QLabel(this);
    DisplayAllLinesCheck = new QCheckBox("Display All Lines", this);
    DisplayAllLinesCheck->setObjectName("DisplayAllLinesCheck");
    auto* linesHeader = new QHBoxLayout;
    linesHeader->addWidget(LinesLabel, 1);
    linesHeader->addWidget(DisplayAllLinesCheck);
    right->addLayout(linesHeader);
    Linestab = new QTabWidget(this);
    ForwardLinesGrid = new platform::qt::GridView(Linestab);
    DefenseLinesGrid = new platform::qt::GridView(Linestab);
    ExtraAttackerGrid = new platform::qt::GridView(Linestab);
    ShootoutGrid = new platform::qt::GridView(Linestab);
    auto* misc = new QWidget(Linestab);
    auto* miscLayout = new QVBoxLayout(misc);
    miscLayout->addWidget(new QLabel("3-Man Even Line Preferences", misc));
    ThreeManEvenList = new QComboBox(misc);
    // The order matters: the item's index is what ChooseThreeManEven receives, 0 for two forwards
    // and 1 for two defensemen.
    ThreeManEvenList->addItems({"2 Forwards, 1 Defenseman", "1 Forward, 2 Defensemen"});
    miscLayout->addWidget(ThreeManEvenList);
    Even3ForwardGrid = new platform::qt::GridView(misc);
    Even3DefenseGrid = new platform::qt::GridView(misc);
    // They take the defence grid's columns, a few pixels wider than this tab's inset.
    for (platform::qt::GridView* view : {Even3ForwardGrid, Even3DefenseGrid}) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        miscLayout->addWidget(view);
    }
    miscLayout->addWidget(new QLabel("*** Not Applicable With Current Preference Setting", misc));
    // The tabs are numbered in the order they are added: Fwd 0, Def 1, X-Att 2, Sh-Out 3, Daily 4,
    // Misc 5. The tab-change handler below tests for 4, so a tab inserted before Daily must change
    // that number too.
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
            // Row 0 is the heading, and negative rows are not cells, so neither reaches the
            // handler. A button other than the right one, the middle included, counts as left.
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
    // It has the same stretch as DepthTab, so whichever of the two is shown alone takes two fifths
    // of the column against the three of the lines above.
    StartingGoalieFrame = new QGroupBox("Starting Goalie", this);
    auto* goalieLayout = new QVBoxLayout(StartingGoalieFrame);
    StartingGoalieList = new QComboBox(StartingGoalieFrame);
    // Editable only so the box can show the game's goalie as its text; typing changes nothing.
    StartingGoalieList->setEditable(true);
    StartingGoalieList->setInsertPolicy(QComboBox::NoInsert);
    // The line edit exists only once the box is editable; asked for earlier, lineEdit() would
    // return null.
    StartingGoalieList->lineEdit()->setReadOnly(true);
    goalieLayout->addWidget(StartingGoalieList);
    GoalieImage = new QLabel(StartingGoalieFrame);
    GoalieImage->setFixedHeight(120);
    GoalieImage->setScaledContents(true);
    goalieLayout->addWidget(GoalieImage, 0, Qt::AlignHCenter);
    OkHideStartingGoalieCommand = new QPushButton("Ok", StartingGoalieFrame);
    goalieLayout->addWidget(OkHideStartingGoalieCommand, 0, Qt::AlignHCenter);
    goalieLayout->addStretch(1);
    right->addWidget(StartingGoalieFrame, 2);
    StartingGoalieFrame->hide();
    // activated fires when the user picks an item, also when it is the current one, and not when
    // code fills the list or sets its index.
    connect(StartingGoalieList, qOverload<int>(&QComboBox::activated), this,
            [this](int item) { onStartingGoalieListClicked(item); });
    connect(OkHideStartingGoalieCommand, &QPushButton::clicked, this,
            [this] { onOkHideStartingGoalieClicked(); });
    body->addLayout(right, 2);
    top->addLayout(body, 1);

    // The drag tag: the held player's name and position in the team's colours, over everything.
    DragPicture = new QFrame(this);
    DragPicture->setObjectName("DragPicture");
    DragPicture->setFrameShape(QFrame::Box);
    // The tag may lie under the pointer. If it took mouse events, the grid beneath would stop
    // receiving moves and the tag would no longer follow.
    DragPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame itself is in no layout, so it can be moved anywhere over the window; this inner
    // layout serves only to size it round its text.
    auto* dragLayout = new QHBoxLayout(DragPicture);
    dragLayout->setContentsMargins(6, 2, 6, 2);
    DragLabel = new QLabel(DragPicture);
    dragLayout->addWidget(DragLabel);
    DragPicture->hide();

    // Events.
    connect(OkCommand, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(HockeyCardsCommand, &QPushButton::clicked, this, [this] { onHockeyCardsClicked(); });
    connect(CoachCommand, &QPushButton::clicked, this, [this] { onCoachClicked(*this); });
    // currentChanged also fires when code switches the tab. loadingControls_ silences it while the
    // window is being filled.
    connect(Tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!loadingControls_) onTabChanged(tab);
    });
    connect(TeamList, qOverload<int>(&QComboBox::activated), this,
            [this](int item) { onTeamListClicked(item); });
    connect(DisplayAllPlayersCheck, &QCheckBox::clicked, this,
            [this](bool on) { onDisplayAllPlayersCheckReleased(on); });
    connect(ZCheck, &QCheckBox::clicked, this, [this](bool on) { onZCheckClicked(on); });
    connect(LineUsageCheck, &QCheckBox::clicked, this, [this](bool on) { onLineUsageCheckClicked(on); });
    connect(PhotosCheck, &QCheckBox::clicked, this, [this](bool on) { onPhotosCheckClicked(on); });
    // Every line redraw ticks the box again: a click only redraws the lines, all of them shown.
    connect(DisplayAllLinesCheck, &QCheckBox::clicked, this, [this] { DisplayLines(); });
    connect(ThreeManEvenList, qOverload<int>(&QComboBox::activated), this, [this](int item) {
        ChooseThreeManEven(*screen_, lines_, item);
        showLines();
    });
    // A click in row 0 is passed on by column, for sorting; other rows are passed on by row number
    // alone.
    connect(RosterGrid, &platform::qt::GridView::cellClicked, this, [this](int r, int c) {
        if (r == 0)
            onRosterGridHeaderClicked(c);
        else
            onRosterGridClicked(r);
    });
    connect(RosterGrid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int r, int) { onRosterGridDoubleClicked(r); });
    // The six line grids share LineGrid_Press and are told apart by their LineGrid value. They
    // react to the press, which carries the mouse button, so left and right can act differently.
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
    // The depth grids react to a click and get no button, unlike the line grids. The heading row
    // is ignored here as well.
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
    // Changing tab drops both the highlighted and the held player, so a slot picked on one tab
    // cannot be placed by a press on the next. The daily goalie grid is redrawn each time its tab,
    // number 4, is opened.
    connect(Linestab, &QTabWidget::currentChanged, this, [this](int tab) {
        screen_->SelectedSlot = 0;
        screen_->HeldSlot = 0;
        if (tab == 4) DisplayDailyGoalieGrid();
    });
}

// ---------------------------------------------------------------------------------------
// States: what may be done during a game

void RosterWindow::applyMenuStates(bool inGame, bool firstPlayRun, bool computerSide) {
    // Looks actions up by object name anywhere below the window. A name that is not found is
    // passed over, so a misspelt one leaves its command in whatever state it had.
    const auto enable = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* name : names)
            if (auto* action = findChild<QAction*>(name)) action->setEnabled(on);
    };
    // A computer-coached side is the computer's to manage during its game, and once the first play
    // has run the roster stays as the game was prepared with it; the lines can still be edited.
    const bool locked = inGame && (computerSide || firstPlayRun);
    // These two depend on the first play alone. For a computer-coached side in a game that has not
    // had its first play, locked is true, yet they stay enabled.
    enable({"ActiveInactiveMenu", "SetAllPlayersActiveMenu"}, !(inGame && firstPlayRun));
    enable(
        {"CREATEPLAYER", "ModifyPlayerMenu", "DELETEPLAYER", "TRADEPLAYER", "RELEASEPLAYER", "COPYPLAYER",
         "ImportPlayerMenu", "DRAFTMENU", "RosterManagementMenu", "DefaultPlayerUsageMenu", "GamePlanMenu"},
        !locked);
    // Closed for the whole game, even for a human-coached side before the first play, when locked
    // is still false.
    enable({"DEFAULTRATINGS", "ReleaseAllPlayersMenu"}, !inGame);
    // Disabling a menu's own action greys its title in the menu bar. The entries inside keep the
    // states set above.
    for (QMenu* menu : {TeamMenu, CoachMenu, DepthToolsMenu}) menu->menuAction()->setEnabled(!locked);
    // The menu bar's Player menu rests during any game; the grid's right click still pops it up
    // with its own commands' states.
    PlayerMenu->menuAction()->setEnabled(!inGame);
    StartingGoalieList->setEnabled(!locked);
}

// Highlights the row's player, asks for his card, then redraws with whatever the card changed and
// lets go of him. The steps after the emit count on the receiver being finished when it returns;
// through a queued connection they would run before the card had opened.
void RosterWindow::onRosterGridDoubleClicked(int row) {
    if (row < 1) return;  // the header row sorts
    // A row below the last listed player does not change the selection. With 25 listed, a double
    // click on row 30 opens the card of the player already highlighted, or asks for one if there
    // is none.
    if (row <= screen_->ListedSlotCount) onRosterGridClicked(row);
    RosterScreen& s = *screen_;
    if (s.SelectedSlot == 0) {
        platform::qt::dialogs().message(this, "You must highlight a player!");
        return;
    }
    emit playerCardRequested(s.side(), s.SelectedSlot);
    // The card may have changed who can play and how: the game's lines follow at once.
    if (load_.sides.GameInProgress && ChangeGameLines) ChangeGameLines(load_.CurrentSide);
    // Redrawn after ChangeGameLines, so the grids show the lines as that call left them. The
    // callback is optional and is tested before use.
    DisplayLines();
    DisplayRoster();
    // With both slots back to 0, a following double click on an empty row asks for a player again
    // instead of reopening this card.
    s.HeldSlot = 0;
    s.SelectedSlot = 0;
}

// Called from eventFilter for a right press. popup returns at once, so the filter finishes while
// the menu is still open; the menu takes screen coordinates, hence the cursor's global position.
void RosterWindow::onRosterGridPressed(int row, MouseButton button) {
    (void)row;  // anywhere on the grid
    if (button != MouseButton::Right) return;
    PlayerMenu->popup(QCursor::pos());
}

// Fills the tag from the screen's drag text and the header's colours and shows it where it last
// stood; the move methods place it.
void RosterWindow::showDragTag() {
    const RosterScreen& s = *screen_;
    const QString text = platform::qt::fromRecordText(s.DragText());
    DragLabel->setText(text);
    DragPicture->setStyleSheet(platform::qt::colourStyle(s.header.ForeColor, s.header.BackColor));
    // No layout sizes the frame, so it must be fitted by hand, after the text and the style that
    // decide its size.
    DragPicture->adjustSize();
    // A text of one or two characters counts as empty: the tag appears from three characters on.
    // The two move methods apply the same test.
    DragPicture->setVisible(text.size() > 2);
    DragPicture->raise();
}

// Expects a point in the roster grid viewport's coordinates and maps it to the window, the tag's
// parent. The tag stands 33 pixels to the right and is centred on the pointer: 24 pixels high with
// the pointer at 300, its top is at 288.
void RosterWindow::moveDragTag(QPoint inGrid) {
    const RosterScreen& s = *screen_;
    // Beside the pointer, so the row under it stays readable.
    DragPicture->move(RosterGrid->viewport()->mapTo(this, inGrid) + QPoint(33, -DragPicture->height() / 2));
    // Hides as well as shows: once no valid slot is held, the next move over the roster grid
    // removes the tag.
    DragPicture->setVisible(DragLabel->text().size() > 2 && s.HeldSlot >= 1 &&
                            s.HeldSlot <= core::kSideSlots);
    DragPicture->raise();
}

// The counterpart of moveDragTag for the line grids. The view is passed in because the point is in
// that view's own coordinates.
void RosterWindow::moveDragTagOverLines(QWidget* view, QPoint inView) {
    const RosterScreen& s = *screen_;
    // Right of the pointer and a little above it; the top is spread by the window's own measure
    // of its height, so low in the window the tag stands below the pointer, clear of the row.
    constexpr int kTwipsPerPixel = 15;
    // Integer division drops the fraction: 200 / 15 gives 13 pixels to the right, and 100 / 15
    // below gives 6 pixels up.
    constexpr int kRightOfPointer = 200 / kTwipsPerPixel;
    constexpr int kAbovePointer = 100 / kTwipsPerPixel;
    constexpr double kTopSpread = 1.06;
    const QPoint at = view->mapTo(this, inView);
    // The spread outgrows the 6 pixels as the pointer goes down. At y 56 the top is 50 * 1.06 =
    // 53, just above the pointer; at 106 it is level; at 606 it is 600 * 1.06 = 636, 30 pixels
    // below.
    DragPicture->move(at.x() + kRightOfPointer,
                      static_cast<int>(std::lround((at.y() - kAbovePointer) * kTopSpread)));
    // Unlike moveDragTag, this only ever shows the tag. Without a valid held slot its visibility
    // is left as it was.
    if (DragLabel->text().size() > 2 && s.HeldSlot >= 1 && s.HeldSlot <= core::kSideSlots)
        DragPicture->show();
    // Over the defence grid and the two three-man grids the tag is also brought to the front; over
    // the others the stacking order is not touched.
    if (view == DefenseLinesGrid->viewport() || view == Even3ForwardGrid->viewport() ||
        view == Even3DefenseGrid->viewport())
        DragPicture->raise();
}

// Only the picture goes. HeldSlot is untouched, so the tag returns with the next move over a grid
// while a player is still held.
void RosterWindow::hideDragTag() { DragPicture->hide(); }

// Returning false lets the event carry on to its widget; returning true ends it here. The tests
// run from the most specific to the roster grid's resize, which is handled last. Moves with no
// button down arrive only from widgets that have mouse tracking on.
bool RosterWindow::eventFilter(QObject* watched, QEvent* event) {
    // A line or depth grid has its size only once its tab is first shown and after the roster
    // grid has settled: its columns are fitted again.
    const auto among = [watched](const std::vector<QWidget*>& views) {
        return std::find(views.begin(), views.end(), watched) != views.end();
    };
    // The event type is tested first, so the list of views is not built for the many events that
    // are no resize.
    if (event->type() == QEvent::Resize && among(lineViews())) {
        showLines();
        return false;
    }
    if (event->type() == QEvent::Resize && among(depthViews())) {
        showDepth();
        return false;
    }
    // The drag tag follows the pointer over the grid and goes when it crosses the window itself.
    if (event->type() == QEvent::MouseMove && watched == RosterGrid->viewport()) {
        // position() is relative to the watched viewport, which is what moveDragTag expects.
        moveDragTag(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    if (event->type() == QEvent::MouseMove && among(lineViews())) {
        // The cast holds because among has just found the object in a list of widgets.
        moveDragTagOverLines(static_cast<QWidget*>(watched),
                             static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    if (event->type() == QEvent::MouseMove && watched == this) {
        hideDragTag();
        return false;
    }
    // A right press pops up the Player menu and leaves the grid's selection where it was.
    if (watched == RosterGrid->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // rowAt takes a height within the viewport and gives -1 below the last row. The handler
        // ignores the row, so the menu also opens over empty space.
        onRosterGridPressed(RosterGrid->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()),
                            MouseButton::Right);
        return true;
    }
    // Whatever is not a resize of the roster grid goes to the dialog's own filter; from here on
    // the event is that resize.
    if (watched != RosterGrid->viewport() || event->type() != QEvent::Resize)
        return QDialog::eventFilter(watched, event);
    const int width = RosterGrid->viewport()->width();
    // A change of height alone needs no refit, so it stops here and spares three redraws.
    if (width == fittedWidth_) return false;
    // Stored before redrawing, because a redraw can itself resize the viewport. If a scroll bar
    // narrows it from 800 to 783, the nested event refits once for 783, and a further one at the
    // same width ends at the test above.
    fittedWidth_ = width;
    // The roster comes first, then the lines and depth charts, whose columns are fitted after the
    // roster grid has settled.
    DisplayRoster();
    showLines();
    showDepth();
    return false;
}

}  // namespace team::ui
