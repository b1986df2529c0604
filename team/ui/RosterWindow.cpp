#include "team/ui/RosterWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ExchangeSort.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/SideSetup.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GenericPhoto.h"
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

void RosterWindow::changed() {
    if (saveSetup_) saveSetup_();
}

void RosterWindow::onActivated() {
    RosterScreen& s = *screen_;
    const bool inGame = load_.sides.GameInProgress;
    const bool computer = load_.sides.SideControl[s.side()] == "C";
    const bool firstPlayBefore = load_.sides.FirstPlayRun;
    if (!s.net.ownSide(s.side())) {
        // The box is cleared as its own click would clear it: the choice is saved at once.
        if (settings_.SetupData.RosterSetting != 0) {
            settings_.SetupData.RosterSetting = 0;
            changed();
        }
        LineUsageCheck->setEnabled(false);
    } else {
        LineUsageCheck->setEnabled(true);
    }
    ThreeManEvenList->setEnabled(!inGame || s.game.PlaySituation.rfind("FACEOFF", 0) == 0);
    // Dressed lists can still change the lineup of a game whose clock has not started.
    const bool beforeClock = inGame && s.game.CurrentPeriod == 1 &&
                             s.game.PeriodSecondsLeft == load_.league.Rules.LeagueRules.PeriodFormat[1] * 60;
    const bool dressedLists = !inGame || beforeClock;
    LoadSavedDressedListMAIN->setEnabled(dressedLists);
    const auto plan = static_cast<std::size_t>(load_.CurrentTeam);
    LoadPreviousGameDressedListMENU->setEnabled(dressedLists && plan < load_.league.Plans.size() &&
                                                load_.league.Plans[plan].NewTeamByte == 1);
    DailyLineupsMenu->setEnabled(!inGame);
    PlayoffModuleLabel->setVisible(load_.league.Rules.LeagueRules.PlayoffLeagueFlag != 0);
    if (settings_.SetupData.RosterStatKind == 0 || settings_.SetupData.RosterStatKind > 2)
        settings_.SetupData.RosterStatKind = 1;
    ZCheck->setEnabled(load_.league.Rules.LeagueRules.HideRealStats != 1);
    // Before the clock the game's preparation runs again, so changes made here reach the lineup.
    if (beforeClock) load_.sides.FirstPlayRun = false;
    const bool firstPlay = load_.sides.FirstPlayRun;
    TeamList->setEnabled(!inGame);
    DepthTab->setEnabled(!(inGame && (computer || firstPlay)));
    applyMenuStates(inGame, firstPlay, computer);
    s.HeldSlot = 0;
    s.SelectedSlot = 0;
    s.LastSortColumn = 0;
    s.StartingGoalieFrameVisible = inGame && !firstPlayBefore;
    fillTeamList();
    DisplayRoster();
    DisplayLines();
    DisplayDepthCharts();
    hideDragTag();
    RosterGrid->viewport()->installEventFilter(this);
    RosterGrid->viewport()->setMouseTracking(true);
    installEventFilter(this);
    setMouseTracking(true);
    for (QWidget* view : lineViews()) {
        view->installEventFilter(this);
        view->setMouseTracking(true);
    }
    for (QWidget* view : depthViews()) view->installEventFilter(this);
}

std::vector<QWidget*> RosterWindow::depthViews() const {
    return {EvenDepthGrid->viewport(), PowerDepthGrid->viewport(), PenaltyDepthGrid->viewport(),
            GoalieGrid->viewport()};
}

std::vector<QWidget*> RosterWindow::lineViews() const {
    return {ForwardLinesGrid->viewport(), DefenseLinesGrid->viewport(), ExtraAttackerGrid->viewport(),
            ShootoutGrid->viewport(),     Even3ForwardGrid->viewport(), Even3DefenseGrid->viewport()};
}

void RosterWindow::fillTeamList() {
    // Every named team takes part in the sort, so that equal names of active teams end in the
    // order the exchanges with the inactive ones leave them; only active teams are listed.
    std::vector<std::pair<std::string, int>> named;
    for (int t = 1; t <= 288 && t < static_cast<int>(load_.league.Teams.size()); ++t) {
        const std::string name = platform::TrimSpaces(load_.league.Teams[static_cast<std::size_t>(t)].City);
        if (!name.empty()) named.emplace_back(name, t);
    }
    core::exchangeSort(
        named, [](const auto& a, const auto& b) { return platform::CompareAsRead(a.first, b.first) > 0; });
    const QSignalBlocker block(TeamList);
    TeamList->clear();
    TeamListTeams.clear();
    for (const auto& [name, t] : named) {
        if (load_.league.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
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
    hideDragTag();
    if (s.net.NetClient && SendClientCoach) SendClientCoach();
    if (!load_.sides.GameInProgress && !s.net.NetClient) core::SaveTeam(load_);
    hide();
    accept();
}

void RosterWindow::reject() {
    if (!load_.sides.GameInProgress) core::SaveTeam(load_);
    QDialog::reject();
}

void RosterWindow::onTabChanged(int tab) {
    settings_.SetupData.RosterTab = static_cast<std::uint8_t>(tab);
    changed();
    screen_->LastSortColumn = 0;
    hideDragTag();
    DisplayRoster();
}

void RosterWindow::onTeamListClicked(int item) {
    if (load_.sides.GameInProgress || item < 0 || item >= static_cast<int>(TeamListTeams.size())) return;
    const platform::qt::WaitCursor wait;
    core::SaveTeam(load_);
    load_.CurrentTeam = TeamListTeams[static_cast<std::size_t>(item)];
    load_.sides.SideTeam[load_.CurrentSide] = static_cast<std::int16_t>(load_.CurrentTeam);
    load_.CurrentSide = 1;
    load_.sides.SideTeam[1] = static_cast<std::int16_t>(load_.CurrentTeam);
    core::LoadTeam(load_);
    screen_->HeldSlot = 0;
    hideDragTag();
    DisplayRoster();
    DisplayLines();
    DisplayDepthCharts();
    DisplayDailyGoalieGrid();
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
    showDragTag();
}

void RosterWindow::onRosterGridHeaderClicked(int col) {
    screen_->HeaderClick(col);
    hideDragTag();
    changed();
    showRoster();
}

void RosterWindow::LineGrid_Press(LineGrid grid, int row, int col, MouseButton button) {
    const PressResult r = PressLineGrid(*screen_, lines_, grid, row, col, button,
                                        [this](const std::string& text) { return askYesNo(this, text); });
    if (r == PressResult::Beep) platform::qt::dialogs().beep();
    // A drop keeps the player in hand, so he can go into the next place too; a removal from the
    // forward or defence lines puts him down. The extra-attacker and shootout lists leave the
    // tag as it stands.
    const bool held = screen_->HeldSlot >= 1 && screen_->HeldSlot <= core::kSideSlots;
    const bool orders = grid == LineGrid::ExtraAttacker || grid == LineGrid::Shootout;
    if (r == PressResult::Changed && !orders) {
        if (held)
            showDragTag();
        else if (grid == LineGrid::Forward || grid == LineGrid::Defense)
            hideDragTag();
    }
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

void RosterWindow::onModifyPlayerChosen(int newPlayerSlot) {
    RosterScreen& s = *screen_;
    if (s.SelectedSlot < 1 || s.SelectedSlot > core::kSideSlots) {
        platform::qt::dialogs().beep();
        return;
    }
    if (!modifyPlayer_)
        modifyPlayer_ =
            std::make_unique<PlayerEditorWindow>(load_, load_.league.Rules.LeagueRules.SalaryValue, this);
    modifyPlayer_->SelectedSlot = s.SelectedSlot;
    modifyPlayer_->NewPlayerSlot = newPlayerSlot;
    modifyPlayer_->RosterOrder.assign(s.ListedSlots.begin() + 1,
                                      s.ListedSlots.begin() + 1 + s.ListedSlotCount);
    modifyPlayer_->onActivated();
    modifyPlayer_->exec();
    // The line and depth grids show the saved names too, as after any window this one opens.
    onActivated();
}

void RosterWindow::onModifyTeamChosen() {
    // The editor's Ok writes the team's files by its number into the league folder, and after
    // the game the active league's tables come back over what it changed: a team of another
    // league is edited in its own league, outside a game.
    // A network client's teams are its copy of the host's, kept in memory only: the files of
    // the team by that number in this machine's league are another team's.
    if (load_.sides.GameInProgress && (!GameTeamFolder.empty() || screen_->net.NetClient)) {
        platform::qt::dialogs().message(this, kOtherLeagueTeamEditRefusal, kOtherLeagueTeamEditRefusal);
        return;
    }
    // The editor stays on this roster's team and side; the roster shows what it changed.
    TeamEditorWindow editor(load_, this);
    editor.Folders = {LogoFolder, PhotoFolder, ArenaFolder, UniformFolder, {}, {}};
    editor.onActivated();
    editor.exec();
    onActivated();  // the team list shows a renamed team
}

void RosterWindow::onPlayerPhotosChosen() {
    // The photo window edits this roster's side in memory; the roster saves it as usual.
    if (!photos_)
        photos_ = std::make_unique<PlayerPhotosWindow>(load_, PhotoFolder, this);
    else
        photos_->SetPhotoFolder(PhotoFolder);
    photos_->exec();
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
    // During a game the team stays loaded, so the plan goes to the league file at once; a
    // network client's plan goes to the host at the window's Exit instead, and its league's file
    // of that number is another team's.
    if (load_.sides.GameInProgress && !screen_->net.NetClient)
        core::SaveGamePlan(teamFolder(), load_.CurrentTeam,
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
    avail.PhotoFolder = PhotoFolder;
    avail.onActivated();
    avail.exec();
    // Before the first play the opening unit is chosen again from the availability just set;
    // the clock of a game not yet begun reads 20:00 whatever the league's period length.
    constexpr int kOpeningClock = 1200;
    const RosterGameTables& g = screen_->game;
    if (load_.sides.GameInProgress && PickOpeningUnit && g.CurrentPeriod == 1 &&
        g.PeriodSecondsLeft == kOpeningClock)
        PickOpeningUnit(load_.CurrentSide);
    DisplayLines();
    DisplayRoster();
    screen_->SelectedSlot = 0;
}

void RosterWindow::onGamePlanMENUClicked() {
    const RosterGameTables& g = screen_->game;
    const int periodSeconds = load_.league.Rules.LeagueRules.PeriodFormat[1] * 60;
    if (load_.sides.GameInProgress && ApplyGamePlanLines && g.CurrentPeriod == 1 &&
        g.PeriodSecondsLeft == periodSeconds)
        ApplyGamePlanLines(load_.CurrentSide);
    openStrategy(-1);
}

std::filesystem::path RosterWindow::teamFolder() const {
    return load_.sides.GameInProgress && !GameTeamFolder.empty() ? GameTeamFolder : load_.league.LeagueFolder;
}

platform::qt::LookInPlaces RosterWindow::gamePlanPlaces() const {
    platform::qt::LookInPlaces places = GamePlanPlaces;
    places.LeagueFolder = teamFolder();
    return places;
}

void RosterWindow::onExportGamePlanMENUClicked() {
    const platform::qt::LookInPlaces places = gamePlanPlaces();
    ExportCoachCommand(
        load_, [this, &places] { return ChooseCoachExportFolder(places, this); }, TodaysDate(), this,
        GameTeamFolder.empty() ? std::filesystem::path() : teamFolder());
}
void RosterWindow::onImportGamePlanMENUClicked() {
    if (!ShowImportCoaches(load_, load_.CurrentTeam, gamePlanPlaces(), this)) return;
    keepImportedPlan();
    DisplayRoster();
}
void RosterWindow::onEmailGamePlanClicked() { EmailGamePlanCommand(load_, TodaysDate(), this, teamFolder()); }

void RosterWindow::keepImportedPlan() {
    // The import used up its coach file; a team of another league goes back to its own league's
    // tables after the game, so its plan is written there at once, as a dressed list is.
    if (!load_.sides.GameInProgress || GameTeamFolder.empty()) return;
    core::SaveGamePlan(teamFolder(), load_.CurrentTeam,
                       load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)]);
}
void RosterWindow::onDailyDressedListsMENUClicked() { openStrategy(2); }

void RosterWindow::openStrategy(int tab) {
    const int team = load_.CurrentTeam;
    const int side = load_.CurrentSide;
    StrategyWindowHooks hooks;
    hooks.SaveSetup = saveSetup_;
    hooks.LogoFolder = LogoFolder;
    hooks.ImportGamePlan = [this](int t) {
        if (ShowImportCoaches(load_, t, gamePlanPlaces(), this)) keepImportedPlan();
    };
    if (load_.sides.GameInProgress && !GameTeamFolder.empty()) hooks.ExportFolder = teamFolder();
    hooks.GameUnitForwards = GameUnitForwards;
    hooks.ApplySideStrategy = ApplySideStrategy;
    hooks.OpenPlayerCard = OpenStrategyPlayerCard;
    ShowStrategyWindow(load_, settings_, screen_->monthNames, std::move(hooks), this, tab);
    // The shadow rows may have loaded opponents into side 2; the roster's team stays where it was.
    load_.CurrentSide = side;
    load_.CurrentTeam = team;
    onActivated();
}

void RosterWindow::DisplayRoster() {
    RosterScreen& s = *screen_;
    s.GridWidth = std::max(6000, RosterGrid->viewport()->width() * 15);
    s.DisplayRoster();
    // No player stays highlighted after a redraw, nor does his tag stay up until the pointer moves.
    hideDragTag();
    showRoster();
    showStartingGoalieBox();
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
    // The options are the player tabs' and the usage tab's; the panel wears the team's colours.
    Picture1->setVisible(s.tab() <= kUsageTab);
    Picture1->setStyleSheet(QStringLiteral("#Picture1, QRadioButton, QCheckBox { %1 }")
                                .arg(colourStyle(h.ForeColor, h.BackColor)));
    s.RosterGrid.backColorFixed = h.BackColor;
    s.RosterGrid.foreColorFixed = h.ForeColor;
    RosterGrid->grid() = s.RosterGrid;
    RosterGrid->refresh();

    loadingControls_ = true;
    {
        const QSignalBlocker b1(Tabs);
        Tabs->setCurrentIndex(s.tab());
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
    QPixmap pixmap(QFile::decodeName(file->c_str()));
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
    // A label of blanks alone (a team without a coach's name) is no label.
    constexpr int kNarrowestCoachLabel = 200;  // twips
    CoachLabel->setVisible(CoachLabel->sizeHint().width() * 15 >= kNarrowestCoachLabel);
    ArenaLabel->setText(fromRecordText(screen_->header.ArenaLabel));
}

namespace {

// A photo place's name and positions in the place's width: a long name takes smaller letters
// rather than losing its first and last ones to the place's edges (the lines are centred), and
// its tip holds it whole.
void showPhotoName(QLabel* label, const QString& text) {
    const QFont base = label->parentWidget() ? label->parentWidget()->font() : label->font();
    QFont font = base;
    const QStringList lines = text.split('\n');
    const auto widest = [&lines](const QFont& f) {
        const QFontMetrics fm(f);
        int w = 0;
        for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    constexpr double kSmallestPoints = 6;
    const int room = label->width() - 2;
    while (font.pointSizeF() > kSmallestPoints && widest(font) > room)
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.5));
    label->setFont(font);
    label->setToolTip(font.pointSizeF() < base.pointSizeF() ? text : QString());
    label->setText(text);
}

}  // namespace

void RosterWindow::DisplayRosterPhotoBar() {
    const RosterScreen& s = *screen_;
    if (settings_.SetupData.ShowPhotoBar == 0 || s.tab() >= kUsageTab) {
        PlayerPhotoBox->hide();
        return;
    }
    PlayerPhotoBox->show();
    // The photos keep the league's proportions, within the width of their place.
    const double scale = load_.league.Rules.ImageScale > 0 ? load_.league.Rules.ImageScale : 1.5;
    for (int k = 1; k <= kPhotoBarPlaces; ++k)
        PlayerImage[k]->setFixedWidth(
            std::min(kPhotoPlaceWidth, static_cast<int>(PlayerImage[k]->height() / scale)));
    // As many places as the grid's width holds; until the window is shown its width is not
    // known, and the first layout fills the bar again.
    const int places = isVisible() ? PhotoBarCapacity(RosterGrid->width(), kPhotoPlaceWidth, kPhotoPlaceGap)
                                   : kPhotoBarPlaces;
    for (int k = 1; k <= kPhotoBarPlaces; ++k) {
        const int slot =
            k <= places && k <= s.ListedSlotCount ? s.ListedSlots[static_cast<std::size_t>(k)] : 0;
        PlayerImage[k]->setVisible(slot != 0);
        PlayerImageLabel[k]->setVisible(slot != 0);
        if (slot == 0) continue;
        const core::PlayerRecord& p = s.player(slot);
        // The places are captioned like the grid's headers, in the team's colours.
        PlayerImageLabel[k]->setStyleSheet(colourStyle(s.header.ForeColor, s.header.BackColor));
        showPhotoName(PlayerImageLabel[k],
                      fromRecordText(platform::TrimSpaces(p.LastName) + "\n" + PositionText(p)));
        PlayerImage[k]->clear();
        QPixmap photo;
        const auto file = PlayerPhotoFile(PhotoFolder, p.PhotoName);
        if (file) photo.load(QFile::decodeName(file->c_str()));
        // Only a player without a photo file gets the generic picture; a file that is there but
        // does not load leaves its place blank.
        const int generic = file ? 0 : GenericPhotoOf(p);
        if (generic != 0) {
            photo = QPixmap(48, 64);
            QPainter painter(&photo);
            platform::qt::PaintGenericPhoto(painter, QRectF(photo.rect()),
                                            static_cast<platform::qt::GenericPhotoKind>(generic));
        }
        PlayerImage[k]->setPixmap(photo);
        PlayerImage[k]->setProperty("genericPhoto", generic);
    }
}

void RosterWindow::showStartingGoalieBox() {
    const RosterScreen& s = *screen_;
    StartingGoalieFrame->setVisible(s.StartingGoalieFrameVisible);
    DepthTab->setVisible(!s.StartingGoalieFrameVisible);
    if (!s.StartingGoalieFrameVisible) return;
    const QSignalBlocker block(StartingGoalieList);
    StartingGoalieList->clear();
    for (const std::string& item : s.StartingGoalieItems) StartingGoalieList->addItem(fromRecordText(item));
    StartingGoalieList->setCurrentIndex(-1);
    StartingGoalieList->setEditText(fromRecordText(s.StartingGoalieText));
    DisplayRosterGoalieImage();
}

void RosterWindow::onStartingGoalieListClicked(int item) {
    RosterScreen& s = *screen_;
    s.ChooseStartingGoalie(item);
    const QSignalBlocker block(StartingGoalieList);
    StartingGoalieList->setEditText(fromRecordText(s.StartingGoalieText));
    DisplayRosterGoalieImage();
}

void RosterWindow::onOkHideStartingGoalieClicked() {
    screen_->StartingGoalieFrameVisible = false;
    screen_->HeldSlot = 0;
    showStartingGoalieBox();
}

void RosterWindow::DisplayRosterGoalieImage() {
    const RosterScreen& s = *screen_;
    const int slot = s.StartingGoalieImageSlot;
    GoalieImage->clear();
    QPixmap photo;
    if (slot >= 1 && slot <= core::kSideSlots)
        if (const auto file = PlayerPhotoFile(PhotoFolder, s.player(slot).PhotoName))
            photo.load(QFile::decodeName(file->c_str()));
    // Without a photo of his own the goalie gets the goalie's generic picture, whatever else he plays.
    GoalieImage->setProperty("genericPhoto", photo.isNull() ? 5 : 0);
    if (photo.isNull()) {
        photo = QPixmap(90, 120);
        QPainter painter(&photo);
        platform::qt::PaintGenericPhoto(painter, QRectF(photo.rect()),
                                        platform::qt::GenericPhotoKind::Goalie);
    }
    GoalieImage->setPixmap(photo);
    const double scale = load_.league.Rules.ImageScale > 0 ? load_.league.Rules.ImageScale : 1.5;
    GoalieImage->setFixedWidth(static_cast<int>(GoalieImage->height() / scale));
    GoalieImage->show();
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
    // The unit names ("Power Play 1", "Penalty Kill 2") are read whole: the label column is
    // widened to the widest of them where this font needs more than its share.
    int widest = 0;
    for (const platform::Grid* grid : {&lines_.ForwardLinesGrid, &lines_.DefenseLinesGrid})
        for (int r = 0; r < grid->rows(); ++r)
            widest = std::max(
                widest, ForwardLinesGrid->fontMetrics().horizontalAdvance(fromRecordText(grid->text(r, 0))));
    SizeLineGrids(lines_, std::max(2000, ForwardLinesGrid->viewport()->width() * 15), (widest + 12) * 15);
    for (const auto& [view, grid] : views) {
        grid->foreColorFixed = fore;
        grid->backColorFixed = back;
        view->grid() = *grid;
        view->refresh();
    }
    const QSignalBlocker block(ThreeManEvenList);
    ThreeManEvenList->setCurrentIndex(lines_.ThreeManEvenSelection);
    DisplayAllLinesCheck->setChecked(lines_.DisplayAllLinesChecked);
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
    LineUsageTeamLabel->setStyleSheet(colourStyle(usage_.TeamForeColor, usage_.TeamBackColor));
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
