/*
 * Runs the strategy dialog of the current team. Edits take two paths. The strategy controls travel
 * together as one StrategyControls value, which showControls displays and controls() reads back,
 * and they are stored when the window saves. The line grids, usage bars, shadows and daily lineups
 * are changed by their own handlers at the click and then drawn again from grids_, usage_,
 * shadows_ and daily_. The constructor only builds the widgets; onActivated fills them from load_,
 * so it has to run before the window is used and again after another window may have changed the
 * data.
 */
#include "team/ui/TeamStrategyWindow.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

#include "core/records/CoachPlan.h"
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

using platform::qt::fromProgramText;
using platform::qt::fromRecordText;

using platform::qt::colourStyle;

// Asks a yes/no question and returns true for Yes alone, so a handler can leave before it has
// changed anything. Text and title go through fromRecordText, since callers build them with team
// and player names taken from the records.
bool ask(QWidget* parent, const std::string& text, const std::string& title = {}) {
    return platform::qt::dialogs().question(parent, fromRecordText(text), fromRecordText(title)) ==
           platform::qt::Answer::Yes;
}

constexpr const char* kApplicationTitle = "Pelvane Hockey";

}  // namespace

// Keeps references to load and settings, so both must outlive the window. The hooks are moved into
// hooks_ before the body runs, which lets buildControls look at them when it decides what to
// enable.
TeamStrategyWindow::TeamStrategyWindow(core::TeamLoad& load, core::ProgramSettings& settings,
                                       const core::SeasonMonthNameList& months, StrategyWindowHooks hooks,
                                       QWidget* parent)
    : QDialog(parent), load_(load), settings_(settings), hooks_(std::move(hooks)) {
    // Serves two parts of the window: the usage box calculates through it, and the daily tab takes
    // its month names from it. It therefore has to exist before the first onActivated.
    usageScreen_ = std::make_unique<RosterScreen>(load, settings.SetupData, months, settings.Words);
    setObjectName("HKTEAMSTRATEGY");
    setWindowTitle("Strategy");
    buildControls();
    // A stored tab past the last one opens the line strategy.
    if (settings_.SetupData.StrategyTab >= 5) {
        // Tabs are numbered from 0, so five of them give 0 to 4. A stored 7, for example, becomes
        // 1 and is saved at once, so the next opening finds a valid number.
        settings_.SetupData.StrategyTab = 1;
        if (hooks_.SaveSetup) hooks_.SaveSetup();
    }
}

// Defined here, where RosterScreen is a complete type, as the deleter of the unique_ptr requires.
TeamStrategyWindow::~TeamStrategyWindow() = default;

// ---------------------------------------------------------------------------------------
// Creation

void TeamStrategyWindow::buildControls() {
    // The preferred size goes through FitToScreen first, and the tabs are wrapped in
    // ScrollWhenSmall below, so the window stays usable on a screen smaller than 1338 by 820.
    resize(platform::qt::FitToScreen(QSize(1338, 820)));
    auto* top = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    top->setMenuBar(menus);
    ToolsMenu = menus->addMenu("Tools");
    ToolsMenu->addAction("Export Game Plan(.coa file)", this, [this] { onExportGamePlanMENUClicked(); });
    // The action is kept because it depends on a hook: without ImportGamePlan it stays greyed.
    // This is decided once, at construction.
    QAction* import =
        ToolsMenu->addAction("Import Game Plan(.coa file)", this, [this] { onImportGamePlanMENUClicked(); });
    import->setEnabled(static_cast<bool>(hooks_.ImportGamePlan));
    ToolsMenu->addAction("Generate Default Game Plan", this,
                         [this] { onGenerateDefaultGamePlanMENUClicked(); });

    auto* head = new QHBoxLayout;
    TeamImage = new QLabel(this);
    TeamImage->setFixedSize(64, 64);
    TeamImage->setScaledContents(true);
    // Hidden until DisplayLogo has loaded a picture, so a team without one leaves no empty square
    // in the heading.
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

    Tabs = new QTabWidget(this);
    // The order of these calls is also the meaning of the stored StrategyTab: 0 is Strategies, 1
    // is Line Strategy, 4 is Shadow Strategy. Moving a tab changes which one a saved setting
    // opens, and the fallback in the constructor with it.
    Tabs->addTab(platform::qt::ScrollWhenSmall(buildStrategiesTab()), "Strategies");
    Tabs->addTab(platform::qt::ScrollWhenSmall(buildLineStrategyTab()), "Line Strategy");
    Tabs->addTab(platform::qt::ScrollWhenSmall(buildDailyTab()), "Daily Dressed");
    Tabs->addTab(platform::qt::ScrollWhenSmall(buildThirdPeriodTab()), "3rd Period Adjustments");
    Tabs->addTab(platform::qt::ScrollWhenSmall(buildShadowTab()), "Shadow Strategy");
    // Connected after the tabs are added, because QTabWidget emits currentChanged when its first
    // tab goes in. An earlier connection would store tab 0 over the saved one before the
    // constructor has looked at it.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!filling_) onTabChanged(tab);
    });
    top->addWidget(Tabs, 1);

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

// ---------------------------------------------------------------------------------------
// Activation

std::string TeamStrategyWindow::teamName() const {
    const int team = load_.CurrentTeam;
    // Team numbers run from 1 to size - 1; slot 0 is not taken as a team. Outside that range the
    // name is empty, and callers put the empty text into their messages or file name.
    if (team < 1 || team >= static_cast<int>(load_.league.Teams.size())) return {};
    return platform::TrimSpaces(load_.league.Teams[static_cast<std::size_t>(team)].City);
}

// Brings every tab in line with load_ for the current team. Besides the first showing, it is
// called after an import and after a player card closes, so it must be able to run repeatedly. The
// order matters: the opponent lists are filled before DisplayCoach selects lines in them, and the
// "Not Available" entries are written after it, so that nothing overwrites them.
void TeamStrategyWindow::onActivated() {
    const bool inGame = load_.sides.GameInProgress;
    {
        // setCurrentIndex emits currentChanged just as a click does. With filling_ raised, the
        // connection made in buildControls ignores it, and merely opening the window does not save
        // the setup.
        filling_ = true;
        // The upper limit keeps the index on an existing tab even if the setting was changed after
        // construction.
        Tabs->setCurrentIndex(std::min<int>(settings_.SetupData.StrategyTab, 4));
        filling_ = false;
    }
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    ToolsMenu->setEnabled(!inGame);
    // The additional-players boxes follow the league rule: they can be clicked only when the
    // roster rule flag is exactly 1.
    const bool ruleAllows = load_.league.Rules.LeagueRules.RosterRuleFlag == 1;
    for (QCheckBox* c : ActivateAdditionalPlayersCheck) c->setEnabled(ruleAllows);
    // Starts a new count of changes. onGridClicked raises the flag again, and onSaveClicked uses
    // it to decide whether to ask about daily lineups.
    DailyLineupsChanged = false;
    // During a game the calendar, the daily grid and both lineup frames are locked, so the dressed
    // players cannot be changed while they are playing.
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

    // Must come before DisplayCoach: showShadows selects an opponent only if its index is below
    // the number of items in the list, so with empty lists no opponent would be selected.
    FillShadowOpponents(load_.league, shadows_);
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        QComboBox* list = ShadowOpponentList[static_cast<std::size_t>(row)];
        QSignalBlocker block(list);
        list->clear();
        for (const std::string& item : shadows_.OpponentItems) list->addItem(fromRecordText(item));
        // showShadows sets team colours but does not take them away, so each list begins here in
        // black on white. Otherwise the colours of the team shown before would remain.
        list->setStyleSheet(colourStyle(platform::colours::Black, platform::colours::White));
    }
    // Loads the strategy controls first, then draws grids and shadows, then the usage box. These
    // are separate steps because several handlers need only some of them.
    LoadCoach();
    DisplayCoach();
    DisplayLineUsageBox();
    for (auto& lists : ShadowPlayerLists)
        for (int row = 1; row <= ShadowRows::kRows; ++row) {
            QComboBox* list = lists[static_cast<std::size_t>(row)];
            // A game leaves the shadow lists without choices. DisplayCoach has skipped them in
            // that case, so the old entries are cleared here and replaced by a single text.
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

// Shows the logo of the current team. The label is hidden and emptied first, so every early return
// (no valid team, no logo folder, no file found, a picture that does not load) leaves no logo
// instead of the previous team's.
void TeamStrategyWindow::DisplayLogo() {
    TeamImage->hide();
    TeamImage->clear();
    const int team = load_.CurrentTeam;
    if (team < 1 || team >= static_cast<int>(load_.league.Teams.size()) || hooks_.LogoFolder.empty()) return;
    const auto path = platform::FindPhotoFile(hooks_.LogoFolder,
                                              load_.league.Teams[static_cast<std::size_t>(team)].LogoFile);
    if (!path) return;
    QPixmap picture;
    if (!picture.load(QFile::decodeName(path->c_str()))) return;
    TeamImage->setPixmap(picture);
    TeamImage->show();
}

// Hands the present state of the controls to the free function and shows what it returns. The
// team:: prefix is needed, because the plain name would find this method.
void TeamStrategyWindow::LoadCoach() { showControls(team::LoadCoach(load_, controls())); }

// Writes one StrategyControls value into the widgets. controls() is its counterpart and uses the
// same indexes, so a new control needs a line in both; if it were only shown, a save would store
// the default of the struct instead of the user's choice.
void TeamStrategyWindow::showControls(const StrategyControls& c) {
    // Setting values emits the same signals as a user's change. The flag stays up until the last
    // widget is set, so handlers can tell the two apart.
    filling_ = true;
    // Any value other than 0 selects the second button, so an unexpected number still leaves one
    // of the two checked.
    FaceoffOption[static_cast<std::size_t>(c.FaceoffOption == 0 ? 0 : 1)]->setChecked(true);
    for (int p = 1; p <= 3; ++p)
        YankGoalieList[static_cast<std::size_t>(p)]->setCurrentIndex(c.YankGoalieList[p]);
    // Radio buttons are indexed from 1 to 3, as controls() reads them, and the label beside them
    // is set from the same option so that both agree.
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
    // Two zero bytes leave a pair of options with no selection; of two non-zero bytes the second
    // is set last and so stays selected.
    const auto showPair = [](QButtonGroup* group, QRadioButton* a, bool aOn, QRadioButton* b, bool bOn) {
        // An exclusive button group does not let its checked button be unchecked. Exclusivity is
        // therefore lifted while both buttons are set and restored afterwards, which makes the
        // state with neither selected possible.
        group->setExclusive(false);
        a->setChecked(aOn);
        b->setChecked(bOn);
        group->setExclusive(true);
    };
    // The first button is set only if the second flag is off. With both flags true the call passes
    // false and true, so just the second ends up checked; with both false, neither is.
    showPair(matchingGroup_, BalancedMatchingOption, c.BalancedMatchingOption && !c.DefVsScoringOption,
             DefVsScoringOption, c.DefVsScoringOption);
    showPair(rotateGroup_, RotateLinesOption, c.RotateLinesOption && !c.FillFromDepthOption,
             FillFromDepthOption, c.FillFromDepthOption);
    StartingFWDLineList->setCurrentIndex(c.StartingFWDLineList);
    StartingDEFPairList->setCurrentIndex(c.StartingDEFPairList);
    OffZoneFWDLineList->setCurrentIndex(c.OffZoneFWDLineList);
    OffZoneDEFLineList->setCurrentIndex(c.OffZoneDEFLineList);
    DefZoneFWDLineList->setCurrentIndex(c.DefZoneFWDLineList);
    DefZoneDEFLineList->setCurrentIndex(c.DefZoneDEFLineList);
    BreakoutScroll->setValue(c.BreakoutScroll);
    // The eight breakout adjustments count from 0, unlike the groups of three below, which count
    // from 1 and leave element 0 untouched.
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

// Reads the widgets into a new value and changes nothing itself. Its result goes to LoadCoach as
// the starting state and to StoreStrategyControls on saving.
StrategyControls TeamStrategyWindow::controls() const {
    StrategyControls c;
    c.FaceoffOption = FaceoffOption[0]->isChecked() ? 0 : 1;
    for (int p = 1; p <= 3; ++p)
        c.YankGoalieList[p] = YankGoalieList[static_cast<std::size_t>(p)]->currentIndex();
    // If no button is checked, OffenseOption keeps the default that StrategyControls gives it.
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
    // Both members of a pair are read separately, since both can be false after showControls has
    // shown a pair with no selection.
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

// Returns the forwards of the units on the current side during a game, or null when no game is
// running or the hook is absent. The pointer leads to the member gameUnits_, so it stays valid
// while the window lives, but the next call overwrites what it points to.
const core::GameUnitForwards* TeamStrategyWindow::gameUnits() {
    if (!load_.sides.GameInProgress || !hooks_.GameUnitForwards) return nullptr;
    gameUnits_ = hooks_.GameUnitForwards(load_.CurrentSide);
    return &gameUnits_;
}

// Recalculates and redraws the three line grids and, outside a game, the shadows. It leaves the
// strategy controls alone, so edits there that are not yet saved survive a click in a grid.
void TeamStrategyWindow::DisplayCoach() {
    // The grid width follows the visible width times 15, with a floor of 8000. A viewport of 600
    // pixels gives 9000; one of 500 would give 7500 and is raised to 8000.
    grids_.GridWidth = std::max(8000, LinesGrid->viewport()->width() * 15);
    grids_.GameUnits = gameUnits();
    DisplayLineStrategyGrids(load_, grids_);
    showLineGrids();
    // In a game the shadow lists hold only "Not Available", set by onActivated; refreshing them
    // here would bring the choices back after any click in a line grid.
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
        // Each grid is as tall as its rows; the columns share its width, so it never scrolls.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The height is the sum of the row heights plus the frame above and below and one pixel
        // more. Rows adding up to 240 with a frame of 1 give 243. It is measured after refresh,
        // when the view has taken over the new rows.
        view->setFixedHeight(view->verticalHeader()->length() + 2 * view->frameWidth() + 1);
    }
}

// Copies shadows_ into the widgets: for each row one opponent list and four player lists. Signals
// are blocked throughout, because onShadowOpponentListClicked leads back here through
// DisplayCoach.
void TeamStrategyWindow::showShadows() {
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        QComboBox* opponent = ShadowOpponentList[r];
        {
            QSignalBlocker block(opponent);
            if (shadows_.OpponentSelection[r] >= 0 && shadows_.OpponentSelection[r] < opponent->count())
                opponent->setCurrentIndex(shadows_.OpponentSelection[r]);
        }
        // A selection of -1 becomes the largest size_t in the cast, so the comparison fails and
        // the team is 0, just as for an index past the end. The condition below then leaves the
        // colours unchanged.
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
                // Without an opponent the list has no items to select, so the dashes are shown as
                // edit text. That needs an editable combo box, and the line edit is made read-only
                // to keep the user from typing in it.
                list->setEditable(true);
                list->lineEdit()->setReadOnly(true);
                list->setEditText(QString(31, '-'));
                continue;
            }
            // Undoes the editable state a row may still have from a time without an opponent; the
            // items are then chosen from the list as usual.
            list->setEditable(false);
            // Lists 0 and 1 offer the players of this row's opponent and differ from row to row;
            // lists 2 and 3 offer the same own players in every row.
            const auto& items = l < 2 ? shadows_.TargetItems[r] : shadows_.OwnItems;
            for (const std::string& item : items) list->addItem(fromRecordText(item));
            list->setCurrentIndex(shadows_.Selection[l][r]);
        }
    }
}

// Has the usage values worked out into usage_ and then shows them. The flag is raised because
// setValue emits valueChanged when the number differs, and onUsageScrollChanged itself calls this
// method.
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
    // Usage rows count from 1: four lines and four special units here, three pairs below. The
    // special units have a percentage but no minutes.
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

// Puts the daily tab back on its opening date, so a day picked earlier in the calendar is lost.
// Handlers that should keep the chosen day call DisplayDailyGrid instead.
void TeamStrategyWindow::DisplayDailyTab() {
    ChooseOpeningDate(load_, daily_);
    const int m = daily_.Month;
    // Season months start with September as 1. Month 4 gives 12, December; month 5 would give 13,
    // so 4 is subtracted instead and it becomes 1, January; month 12 gives 8, August.
    const int calendarMonth = m + 8 > 12 ? m - 4 : m + 8;
    {
        QSignalBlocker block(MonthView);
        // The year 2000 stands in when no year is set, so that the date handed to the calendar has
        // a usable year. The blocker keeps this selection from counting as the user's.
        MonthView->setSelectedDate(QDate(daily_.Year > 0 ? daily_.Year : 2000, calendarMonth, daily_.Day));
    }
    DisplayDailyGrid();
    const core::GamePlanRecord* plan = core::PlanOf(load_.league, load_.CurrentTeam);
    QSignalBlocker block(UseDailyLinesIfAvailableCheck);
    UseDailyLinesIfAvailableCheck->setChecked(plan && plan->UseDailyDressed == 1);
}

// Recalculates the daily tab for the day held in daily_ and shows it. The inputs AvailableOnly and
// GridWidth are set before RefreshDailyTab, which works from them.
void TeamStrategyWindow::DisplayDailyGrid() {
    const core::GamePlanRecord* plan = core::PlanOf(load_.league, load_.CurrentTeam);
    // All these boxes stand for one flag of the plan, so each refresh gives them the same state.
    // With no plan they are unchecked.
    for (QCheckBox* c : ActivateAdditionalPlayersCheck) {
        QSignalBlocker block(c);
        c->setChecked(plan && plan->ComputerGmRosterChanges == 1);
    }
    // Only the second line of the list limits the display; any other index, including -1 for no
    // selection, does not.
    daily_.AvailableOnly = RosterDisplayList->currentIndex() == 1;
    daily_.GridWidth = std::max(9000, Grid->viewport()->width() * 15);
    RefreshDailyTab(load_, usageScreen_->monthNames, daily_);
    showDaily();
}

// Only displays what daily_ already holds and calculates nothing. onGridClicked relies on this to
// show the result of a click directly.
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
        // A combo box selects its first item when items are added to an empty one. Here the lists
        // serve as commands, so the selection is removed and no player looks already chosen.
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
    // The tab number is 0 to 4 and fits the byte. It is saved at every change, so it is remembered
    // however the window is closed.
    settings_.SetupData.StrategyTab = static_cast<std::uint8_t>(tab);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void TeamStrategyWindow::onSaveClicked() {
    core::GamePlanRecord* plan = core::PlanOf(load_.league, load_.CurrentTeam);
    // The question comes up only if a click in the grid changed a lineup since the last activation
    // while the plan does not use daily lineups. A No keeps the setting and the save goes on.
    if (!UseDailyLinesIfAvailableCheck->isChecked() && DailyLineupsChanged && plan) {
        const int sideTeam = load_.sides.SideTeam[load_.CurrentSide];
        std::string name;
        // If the side has no valid team, the name stays empty and the question is still asked.
        if (sideTeam >= 1 && sideTeam < static_cast<int>(load_.league.Teams.size()))
            name = platform::TrimSpaces(load_.league.Teams[static_cast<std::size_t>(sideTeam)].City);
        if (ask(this,
                "'Use Daily Lineups' is not selected for " + name + "! Would you like to use daily lineups?",
                "Daily Lineups Not Selected!"))
            plan->UseDailyDressed = 1;
    }
    // Stored first, because the steps below take their values from the plan: the game must receive
    // the new strategy, not the one from before the edit.
    StoreStrategyControls(load_, controls());
    // The game goes on with the plan as a load of the team leaves it: the line building compacts
    // the units by a rotation of 1, where the option is kept as 255.
    if (load_.sides.GameInProgress && plan) core::HoldLineRotation(*plan);
    if (load_.sides.GameInProgress && plan && hooks_.ApplySideStrategy)
        hooks_.ApplySideStrategy(load_.CurrentSide, SideStrategyValuesOf(*plan));
    // Sent after everything has been written, so that the coach data goes out in its final state.
    if (hooks_.NetClient && hooks_.SendClientCoach) hooks_.SendClientCoach();
    hideWindow();
}

// Closes without storing the strategy controls. Changes that handlers wrote at the click, such as
// the daily lineups setting in the plan, are not taken back.
void TeamStrategyWindow::onCancelClicked() { hideWindow(); }

// Ends the dialog with Accepted for Save and Cancel alike, so a caller cannot tell from the result
// which of them was used.
void TeamStrategyWindow::hideWindow() {
    hide();
    done(QDialog::Accepted);
}

void TeamStrategyWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc both act as Save.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Handled before QDialog sees the key, since its own handling would press the default
        // button on Enter and reject on Esc.
        onSaveClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog also calls reject when the window is closed from its title bar, so that saves too. The
// Cancel button therefore goes to hideWindow and not through here.
void TeamStrategyWindow::reject() { onSaveClicked(); }

// Exports the plan as it stands in load_. Edits in the strategy controls that have not been saved
// are not stored first and so are not included.
void TeamStrategyWindow::onExportGamePlanMENUClicked() {
    const QDate now = QDate::currentDate();
    // The date is month, day, year in that order, both from the hook and from the system clock
    // that replaces it.
    const std::array<int, 3> today =
        hooks_.Today ? hooks_.Today() : std::array<int, 3>{now.month(), now.day(), now.year()};
    const std::string name = ExportFileName(teamName(), today[0], today[1], today[2]);
    try {
        ExportGamePlan(load_, name, hooks_.ExportFolder);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(
            this, fromProgramText("The game plan could not be exported: " + std::string(e.what())),
            "Export Game Plan", platform::qt::Icon::Critical);
        // Leaves here so that a failed export is not followed by the message that the file was
        // saved.
        return;
    }
    // For the message only: with no export folder set, the league folder is named. A folder
    // without a final slash gets one, so "plans" is shown as "plans/".
    std::string folder =
        (hooks_.ExportFolder.empty() ? load_.league.LeagueFolder : hooks_.ExportFolder).string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    platform::qt::dialogs().message(
        this, fromProgramText("The file " + name + " has been saved in the folder " + folder));
}

void TeamStrategyWindow::onImportGamePlanMENUClicked() {
    if (!hooks_.ImportGamePlan) return;
    hooks_.ImportGamePlan(load_.CurrentTeam);
    LoadCoach();
    DisplayCoach();
    // Back from the import window the window is active again: every tab shows the new plan,
    // its usage values and daily choices too.
    onActivated();
}

// Replaces the plan in load_ immediately and without asking, so Cancel does not bring the old one
// back. Reloading the controls afterwards matters, because a later Save would otherwise store the
// old values over the new plan.
void TeamStrategyWindow::onGenerateDefaultGamePlanMENUClicked() {
    core::FillDefaultGamePlan(load_);
    LoadCoach();
    DisplayCoach();
    platform::qt::dialogs().message(this, "Game plan created!", kApplicationTitle);
}

// Goes further than the Tools menu entry: it also resets the line strategy, and it asks first.
void TeamStrategyWindow::onDefaultAllTeamStrategiesClicked() {
    if (!ask(this, "Default All Team Strategies?")) return;
    core::FillDefaultGamePlan(load_);
    core::DefaultLineStrategy(load_, gameUnits());
    LoadCoach();
    DisplayCoach();
}

// Does not call LoadCoach, so the strategy controls keep edits that are not yet saved. The usage
// box is refreshed separately because DisplayCoach does not cover it.
void TeamStrategyWindow::onDefaultLineStrategiesClicked() {
    if (!ask(this, "Default Line Specific Strategies?")) return;
    core::DefaultLineStrategy(load_, gameUnits());
    DisplayLineUsageBox();
    DisplayCoach();
}

void TeamStrategyWindow::onLineGridClicked(LineStrategyGrid grid, int row, int col) {
    // Row 0 is the heading of the grid; clicks on it change nothing.
    if (row < 1) return;
    ClickLineStrategyGrid(load_, grid, row, col);
    DisplayCoach();
}

void TeamStrategyWindow::onUsageScrollChanged(UsageGroup group, int index, int value) {
    SetLineUsage(*usageScreen_, usage_, group, index, value);
    // The whole box is shown again, so the other bars, percentages and minutes match the usage
    // that was just set.
    DisplayLineUsageBox();
}

void TeamStrategyWindow::onShadowOpponentListClicked(int row, int item) {
    ChooseShadowOpponent(load_, shadows_, row, item);
    // Another opponent means other target players, so the lists of the row have to be rebuilt.
    DisplayCoach();
}

// Needs no redraw: the list already shows the line the user picked, and no other list depends on
// it.
void TeamStrategyWindow::onShadowPlayerListClicked(ShadowList list, int row, int item) {
    ChooseShadowPlayer(load_, shadows_, list, row, item);
}

void TeamStrategyWindow::onClearShadowsClicked() {
    const std::string text = "Clear all shadows for " + teamName() + "?";
    if (!ask(this, text)) return;
    ClearAllShadows(load_);
    // The redraw below only adds team colours, so the lists of the cleared rows are returned to
    // black on white here.
    for (int row = 1; row <= ShadowRows::kRows; ++row)
        ShadowOpponentList[static_cast<std::size_t>(row)]->setStyleSheet(
            colourStyle(platform::colours::Black, platform::colours::White));
    DisplayCoach();
}

void TeamStrategyWindow::onGridClicked(int row, int col) {
    if (row < 1) return;
    // The third column, counted from 0, opens the player card instead of changing the lineup.
    if (col == 2) {
        if (row > daily_.RowCount || !hooks_.OpenPlayerCard) return;
        // Element 0 of GridRowSlots belongs to the heading and is skipped. With RowCount 20 the
        // range covers elements 1 to 20, so the card receives the players in the order shown.
        const std::vector<int> rows(daily_.GridRowSlots.begin() + 1,
                                    daily_.GridRowSlots.begin() + 1 + daily_.RowCount);
        hooks_.OpenPlayerCard(this, load_.CurrentSide, daily_.GridRowSlots[static_cast<std::size_t>(row)],
                              rows);
        // The card closed: the window is active again and shows every tab anew, the daily tab
        // on its opening date.
        onActivated();
        return;
    }
    // The click is worked out outside the window; the callback lets that code ask before it
    // removes an always-active setting. The result then decides: a message for an unavailable
    // player, nothing if nothing changed, or a redraw.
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
    // Remembered for onSaveClicked, which asks about daily lineups if the plan does not use them.
    DailyLineupsChanged = true;
    showDaily();
}

void TeamStrategyWindow::onDailyClicked(DailyCommand command) {
    // Only the two commands that affect the whole season ask first. A No returns before
    // RunDailyCommand, so nothing is changed.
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

// Written to the plan at the click, without waiting for Save. Without a plan for the team, the
// click has no effect.
void TeamStrategyWindow::onUseDailyLinesIfAvailableCheckClicked(bool on) {
    if (core::GamePlanRecord* plan = core::PlanOf(load_.league, load_.CurrentTeam))
        plan->UseDailyDressed = on ? 1 : 0;
}

// The number of the box is ignored, since all of them set the same flag; the next DisplayDailyGrid
// brings the others into step.
void TeamStrategyWindow::onActivateAdditionalPlayersCheckClicked(int, bool on) {
    if (core::GamePlanRecord* plan = core::PlanOf(load_.league, load_.CurrentTeam))
        plan->ComputerGmRosterChanges = on ? 1 : 0;
}

// Takes the month in season counting, where 1 is September, the reverse of the conversion in
// DisplayDailyTab. The focus moves to the grid so that the keyboard works on the lineup of the
// chosen day.
void TeamStrategyWindow::MonthView_DateClick(int seasonMonth, int day) {
    daily_.Month = seasonMonth;
    daily_.Day = day;
    DisplayDailyGrid();
    Grid->setFocus();
}

}  // namespace team::ui
