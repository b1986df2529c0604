/*
 * Shows one team's statistics, roster and games, and turns them into report files for the viewer.
 * Choosing a team loads it into sides_, the window's own working copy, after which DisplayTeam
 * builds and sorts report and DisplayScores builds games. The list rows index straight into
 * TeamNumbers and games, so lists and vectors must be filled together. Because DisplayTeam empties
 * the game list, DisplayScores has to follow it wherever the list is to stay usable. Reports are
 * written first and routed second, and the selected rows are put back afterwards.
 */
#include "reports/ui/TeamReportsWindow.h"

#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "core/teamload/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"
#include "reports/ExchangeSort.h"
#include "reports/ReportFile.h"
#include "reports/ReportWriter.h"
#include "reports/ui/BoxScoreOpener.h"

namespace reports::ui {

namespace {

// The designed size in pixels; the window fits it to the screen and scales the grid's columns
// by its width over this one.
constexpr int kTeamReportsDesignWidth = 1320;
constexpr int kTeamReportsDesignHeight = 720;
// Fixed width of the left column in pixels; showGrids also derives the roster's column widths from
// it.
constexpr int kSideWidth = 260;
// The shares of the screen's free height and width the window may take.
constexpr double kTeamReportsHeightShare = 0.94;
constexpr double kTeamReportsWidthShare = 0.98;

using platform::qt::fromRecordText;

// QColor::name gives the "#rrggbb" form that style sheets accept, so the stored colour numbers are
// converted before they go into the text.
QString colourStyle(std::int32_t fore, std::int32_t back) {
    const QColor f = platform::qt::toQColor(static_cast<platform::Colour>(fore));
    const QColor b = platform::qt::toQColor(static_cast<platform::Colour>(back));
    return QString("color: %1; background-color: %2;").arg(f.name(), b.name());
}

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

TeamReportsWindow::TeamReportsWindow(core::Session& session, TeamReportsHooks hooks, QWidget* parent)
    : QDialog(parent),
      session_(session),
      hooks_(std::move(hooks)),
      sides_(std::make_unique<core::GameSides>()) {
    setObjectName("HKTEAMREPORTS");
    setWindowTitle("Pelvane Hockey Team Reports");
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    TeamList = new QListWidget(this);
    TeamList->setObjectName("TeamList");
    TeamList->setFont(fixed);
    LogoImage = new QLabel(this);
    LogoImage->setObjectName("LogoImage");
    LogoImage->setFixedSize(72, 72);
    // Any picture is stretched to the fixed 72 by 72 label, whatever its own size.
    LogoImage->setScaledContents(true);
    LogoLabel = new QLabel(this);
    LogoLabel->setObjectName("LogoLabel");
    LogoLabel->setAlignment(Qt::AlignCenter);
    LogoLabel->setAutoFillBackground(true);
    QFont big = LogoLabel->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    LogoLabel->setFont(big);
    RecordLabel = new QLabel(this);
    RecordLabel->setObjectName("RecordLabel");
    CoachLabel = new QLabel(this);
    CoachLabel->setObjectName("CoachLabel");
    TeamLabel = new QLabel(this);
    TeamLabel->setObjectName("TeamLabel");
    TeamLabel->setFont(big);
    TeamLabel->setAlignment(Qt::AlignCenter);
    TeamLabel->setAutoFillBackground(true);
    PlayoffModuleLabel = new QLabel("Playoffs", this);
    PlayoffModuleLabel->setObjectName("PlayoffModuleLabel");

    // Radio buttons exclude each other among children of one parent. The two group boxes therefore
    // keep Real/Replay independent of All Teams/One Team.
    statisticsFrame = new QGroupBox("Statistics", this);
    statisticsFrame->setObjectName("Frame2");
    RealOption = new QRadioButton("Real", statisticsFrame);
    RealOption->setObjectName("RealOption");
    ComputerOption = new QRadioButton("Replay", statisticsFrame);
    ComputerOption->setObjectName("ComputerOption");
    auto* kinds = new QHBoxLayout(statisticsFrame);
    kinds->addWidget(RealOption);
    kinds->addWidget(ComputerOption);
    buildReportFrame = new QGroupBox("Build Report", this);
    buildReportFrame->setObjectName("Frame1");
    AllTeamsOption = new QRadioButton("All Teams", buildReportFrame);
    AllTeamsOption->setObjectName("AllTeamsOption");
    OneTeamOption = new QRadioButton("One Team", buildReportFrame);
    OneTeamOption->setObjectName("OneTeamOption");
    OneTeamOption->setChecked(true);
    viewPrintButton = button("Command2", "View/Print", buildReportFrame);
    auto* build = new QGridLayout(buildReportFrame);
    build->addWidget(AllTeamsOption, 0, 0);
    build->addWidget(OneTeamOption, 0, 1);
    build->addWidget(viewPrintButton, 1, 0, 1, 2);

    RosterGrid = new platform::qt::GridView(this);
    RosterGrid->setObjectName("RosterGrid");
    Tabs = new QTabBar(this);
    Tabs->setObjectName("SSTab1");
    // The position of a caption is the tab number later passed to the grid, sort and print
    // functions. Adding the first tab also makes it current, which calls no handler because the
    // signals are connected further down.
    for (const char* caption : kTeamReportTabCaptions) Tabs->addTab(caption);
    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    HeaderLabel = new QLabel("Date", this);
    HeaderLabel->setObjectName("HeaderLabel");
    HeaderLabel->setFont(fixed);
    HeaderLabel->setAutoFillBackground(true);
    BoxList = new QListWidget(this);
    BoxList->setObjectName("BoxList");
    BoxList->setFont(fixed);
    ViewPrintGameScoreCommand = button("ViewPrintGameScoreCommand", "View/Print Scores", this);
    okButton = button("Command1", "&Ok", this);

    auto* side = new QVBoxLayout;
    side->addWidget(TeamList, 2);
    auto* picture = new QGridLayout;
    picture->addWidget(LogoImage, 0, 0, 3, 1);
    picture->addWidget(LogoLabel, 0, 1);
    picture->addWidget(RecordLabel, 1, 1);
    picture->addWidget(CoachLabel, 2, 1);
    side->addLayout(picture);
    side->addWidget(statisticsFrame);
    side->addWidget(buildReportFrame);
    side->addWidget(RosterGrid, 3);
    auto* sideBox = new QWidget(this);
    sideBox->setLayout(side);
    sideBox->setFixedWidth(kSideWidth);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(TeamLabel, 1);
    titleRow->addWidget(PlayoffModuleLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ViewPrintGameScoreCommand);
    buttons->addWidget(okButton);
    auto* main = new QVBoxLayout;
    main->addLayout(titleRow);
    main->addWidget(Tabs);
    main->addWidget(Grid, 3);
    main->addWidget(HeaderLabel);
    main->addWidget(BoxList, 2);
    main->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sideBox);
    layout->addLayout(main, 1);

    // itemClicked answers the mouse, not setCurrentRow, so code can restore a selection without
    // loading a team. Where a load is wanted, onTeamListClicked is called directly.
    connect(TeamList, &QListWidget::itemClicked, this, [this] { onTeamListClicked(TeamList->currentRow()); });
    connect(Tabs, &QTabBar::currentChanged, this, [this] {
        if (!filling_) onTabChanged();
    });
    // clicked is used instead of toggled, so the setChecked calls in DisplayTeam and in this
    // constructor do not start another display.
    connect(RealOption, &QRadioButton::clicked, this, [this] { onRealOptionClicked(); });
    connect(ComputerOption, &QRadioButton::clicked, this, [this] { onComputerOptionClicked(); });
    connect(Grid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int col) { onGridClicked(row, col); });
    connect(RosterGrid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int) { onRosterGridClicked(row); });
    connect(viewPrintButton, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(ViewPrintGameScoreCommand, &QPushButton::clicked, this,
            [this] { onViewPrintGameScoreClicked(); });
    connect(BoxList, &QListWidget::itemDoubleClicked, this,
            [this] { onBoxListDoubleClicked(BoxList->currentRow()); });

    // Load: the main window's texture behind, the real season first, no team yet; the window
    // takes most of the screen's height in its designed proportions.
    platform::qt::UseMainWindowTexture(this);
    resize(platform::qt::FitToScreenHeight(QSize(kTeamReportsDesignWidth, kTeamReportsDesignHeight),
                                           kTeamReportsHeightShare, kTeamReportsWidthShare));
    RealOption->setChecked(true);
    // Zero means no team; the display and print methods return at once while it stands.
    CurrentTeam = 0;
}

TeamReportsWindow::~TeamReportsWindow() = default;

void TeamReportsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the chosen team instead of going back to the first.
    if (!event->spontaneous()) onActivated();
}

// Kind 1 is the real statistics and 2 the replayed ones.
int TeamReportsWindow::statsKind() const { return RealOption->isChecked() ? 1 : 2; }

// Qt reports -1 when no tab is current; that is read as the first tab.
int TeamReportsWindow::currentTab() const { return std::max(0, Tabs->currentIndex()); }

void TeamReportsWindow::onActivated() {
    // While a box score is open, a new showing must not rebuild the lists, since the viewer may
    // hold a pointer into games. The flag is used up by the first such showing.
    if (ReturningFromBox) {
        ReturningFromBox = false;
        return;
    }
    const core::RulesRecord& rules = session_.league.Rules.LeagueRules;
    PlayoffModuleLabel->setVisible(rules.PlayoffLeagueFlag != 0);

    // Active teams by the 20 characters of City, byte order; two clubs of one city end in the
    // order the exchange sort leaves them, as the other team lists of the league have them.
    TeamNumbers.clear();
    const core::TeamTable& teams = session_.league.Teams;
    // Entry 0 of the table is not a team, and the scan stops at 288 or at the table's end,
    // whichever comes first.
    for (int t = 1; t <= 288 && static_cast<std::size_t>(t) < teams.size(); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) TeamNumbers.push_back(t);
    const auto city = [&](int t) { return Fixed(teams[static_cast<std::size_t>(t)].City, 20); };
    // The test answers whether the earlier entry belongs after the later one, so equal cities do
    // not ask for an exchange.
    exchangeSort(TeamNumbers, [&](int earlier, int later) {
        return platform::CompareAsRead(city(earlier), city(later)) > 0;
    });
    TeamList->clear();
    // Row n of the list is TeamNumbers[n]; sorting the widget itself would break that link.
    for (const int t : TeamNumbers) TeamList->addItem(fromRecordText(city(t)));
    if (TeamNumbers.empty()) return;
    TeamList->setCurrentRow(0);
    onTeamListClicked(0);
    // The saved index counts from 1, with 0 for none, so 5 selects row 4. It can be applied only
    // now, because choosing the team has just refilled the list.
    if (SavedBoxIndex > 0 && SavedBoxIndex <= BoxList->count()) BoxList->setCurrentRow(SavedBoxIndex - 1);
}

// Loads CurrentTeam into side 1 of sides_, replacing the team that was there. Pointers into that
// side therefore describe whichever team was loaded last.
void TeamReportsWindow::loadCurrentTeam() {
    int month = 0, day = 0;
    // month and day are local zeros, and nothing reads them after the load.
    core::TeamLoad load{
        session_.league, session_.program.Era, session_.dice, *sides_, CurrentTeam, 1, month, day, {}};
    load.WritePlanBack = false;
    sides_->SideTeam[1] = static_cast<std::int16_t>(CurrentTeam);
    core::LoadTeam(load);
}

void TeamReportsWindow::onTeamListClicked(int entry) {
    if (entry < 0 || entry >= static_cast<int>(TeamNumbers.size())) return;
    CurrentTeam = TeamNumbers[static_cast<std::size_t>(entry)];
    // The load comes before the display, which takes its players from side 1.
    loadCurrentTeam();
    // The game list is read from the league's file, so that games posted since the league was
    // loaded are listed.
    session_.league.PlayedGames = core::LoadScores(session_.league.LeagueFolder);
    DisplayTeam();
    DisplayScores();
}

void TeamReportsWindow::onTabChanged() {
    // No reload is needed, since sides_ still holds the team; only the grid's content depends on
    // the tab and the kind of statistics.
    if (CurrentTeam == 0) return;
    DisplayTeam();
    DisplayScores();
}

void TeamReportsWindow::onRealOptionClicked() { onTabChanged(); }

void TeamReportsWindow::onComputerOptionClicked() {
    if (TeamList->currentRow() >= 0) onTabChanged();
}

void TeamReportsWindow::dressTeam() {
    const core::TeamRecord& t = session_.league.Teams[static_cast<std::size_t>(CurrentTeam)];
    // Cleared first, so that a team without an accepted or readable logo does not keep the
    // previous team's picture.
    LogoImage->clear();
    const auto logo = AcceptedLogo(session_.program.Folders.LogoFolder, platform::TrimSpaces(t.LogoFile));
    if (logo) {
        QPixmap picture;
        if (picture.load(QFile::decodeName(logo->c_str()))) LogoImage->setPixmap(picture);
    }
    const std::string city = platform::TrimTrailingSpaces(t.City);
    const std::string nickname = platform::TrimSpaces(t.Nickname);
    // A nickname equal to the city is not repeated: "Boston" with "Bears" gives "Boston Bears",
    // while "Boston" with "Boston" gives just "Boston".
    TeamLabel->setText(
        fromRecordText(nickname != platform::TrimSpaces(t.City) ? city + " " + nickname : city));
    const QString style = colourStyle(t.HomeForeColor, t.HomeBackColor);
    TeamLabel->setStyleSheet(style);
    HeaderLabel->setStyleSheet(style);
    LogoLabel->setStyleSheet(style);
    LogoLabel->setText(fromRecordText(platform::TrimSpaces(t.Abbreviation)));
}

void TeamReportsWindow::DisplayTeam() {
    if (CurrentTeam == 0) return;
    const core::RulesRecord& rules = session_.league.Rules.LeagueRules;
    // This must come before statsKind is read below, or the hidden real statistics would be shown
    // once. When the rule is off, the button is enabled again but the choice stays where it was.
    if (rules.HideRealStats == 1) {
        ComputerOption->setChecked(true);
        RealOption->setEnabled(false);
    } else {
        RealOption->setEnabled(true);
    }
    dressTeam();
    BoxList->clear();

    TeamReportSource source;
    source.team = CurrentTeam;
    source.record = &session_.league.Teams[static_cast<std::size_t>(CurrentTeam)];
    // The source only borrows pointers to the team, the loaded players and the month names; it is
    // a local that lasts for this one display.
    source.sideSlots = &sides_->SidePlayers[1];
    source.kind = statsKind();
    source.monthNames = &session_.program.SeasonMonthNames;
    source.gameInProgress = hooks_.GameInProgress && hooks_.GameInProgress();
    if (source.gameInProgress) {
        // The stamina is the one the team's load worked out for the shown players; the game's
        // own sides may hold other teams in those slots.
        source.stamina = &sides_->Stamina[1];
        // Without the hook there are no energy figures, and the pointer is null.
        source.energy = hooks_.Energy ? hooks_.Energy() : nullptr;
    }
    const int tab = currentTab();
    DisplayTeamGrid(report, source, tab);
    // A team with nothing to list is neither scaled nor sorted, and the setup is not saved for it.
    if (report.hasCandidates) {
        scaleColumns();
        // The direction is passed in and the returned one kept, so the next sort or heading click
        // carries on from it. The setup record goes through the sort as well, which is why it is
        // saved straight after.
        LastSortDirection =
            SortTeamReport(report.grid, session_.program.Settings.SetupData, tab, LastSortDirection);
        if (hooks_.SaveSetup) hooks_.SaveSetup();
    }
    // Runs even without candidates, so the previous team's rows do not stay on the screen.
    showGrids();
}

void TeamReportsWindow::scaleColumns() {
    // The design widths keep their proportions and fill the grid's width (less a margin for the
    // scroll bar), so no column is cut whatever the screen and font.
    platform::Grid& g = report.grid;
    // At least 200 pixels are assumed, which keeps the width positive before the window has been
    // laid out.
    const double room = std::max(200, Grid->viewport()->width() - 20) * platform::qt::kTwipsPerPixel;
    // The lower limit of 1 prevents a division by zero when the columns have no width.
    const double total = std::max(1, g.totalWidth());
    // One percent is held back so that rounding does not push the last column past the edge. With
    // 15000 twips of room and a total of 12000 the factor is 1.2375, and a column of 800 becomes
    // 990.
    const double factor = room / total * 0.99;
    for (int c = 0; c < g.cols(); ++c)
        g.setColWidth(c, static_cast<int>(platform::RoundHalfEven(g.colWidth(c) * factor)));
}

void TeamReportsWindow::showGrids() {
    const core::TeamRecord& t = session_.league.Teams[static_cast<std::size_t>(CurrentTeam)];
    const auto fore = static_cast<platform::Colour>(t.HomeForeColor);
    const auto back = static_cast<platform::Colour>(t.HomeBackColor);
    platform::Grid& g = Grid->grid();
    // The view gets a copy, and the team's colours go into that copy alone; report.grid, from
    // which the pages are printed, stays uncoloured.
    g = report.grid;
    for (int c = 0; c < g.cols() && g.rows() > 0; ++c) {
        g.setCellForeColor(0, c, fore);
        g.setCellBackColor(0, c, back);
    }
    Grid->refresh();
    platform::Grid& r = RosterGrid->grid();
    r = report.roster;
    r.backColorBkg = back;
    // Thirty pixels are set aside and the rest turned into twips: 230 times 15 is 3450. A share of
    // 0.11 then gives 379, as the fraction is dropped.
    const int rosterWidth = (kSideWidth - 30) * 15;  // twips
    // The fourth column has no width but is not spare: it holds the player's slot number, which
    // onRosterGridClicked reads back.
    const double shares[] = {0.2, 0.6, 0.11, 0};
    for (int c = 0; c < 4 && c < r.cols(); ++c) {
        r.setColWidth(c, static_cast<int>(rosterWidth * shares[c]));
        if (r.rows() > 0) {
            r.setCellForeColor(0, c, fore);
            r.setCellBackColor(0, c, back);
        }
    }
    RosterGrid->refresh();
}

void TeamReportsWindow::DisplayScores() {
    if (CurrentTeam == 0) return;
    HeaderLabel->setText(kTeamGameListHeading);
    // The reports:: prefix is required, because the member of the same name would otherwise hide
    // the free function.
    games = reports::DisplayScores(CurrentTeam, session_.league.PlayedGames, session_.league.ScheduleGames,
                                   session_.league.Teams, session_.program.SeasonMonthNames);
    BoxList->clear();
    // Lines are added in the order of games.lines, and a double-clicked row is later used directly
    // as an index into the games.
    for (const std::string& line : games.lines) BoxList->addItem(fromRecordText(line));
    const core::TeamRecord& t = session_.league.Teams[static_cast<std::size_t>(CurrentTeam)];
    RecordLabel->setText(fromRecordText(TeamRecordLabel(t)));
    CoachLabel->setText(fromRecordText(platform::TrimTrailingSpaces(t.CoachName)));
}

void TeamReportsWindow::onGridClicked(int row, int col) {
    // Clicks on rows 0 and 1 sort by the clicked column; rows below them do nothing. The columns
    // keep the widths already scaled.
    if (row > 1 || !report.hasCandidates) return;
    LastSortDirection = TeamReportHeaderSort(report.grid, session_.program.Settings.SetupData, currentTab(),
                                             col, LastSortDirection);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    showGrids();
}

void TeamReportsWindow::onRosterGridClicked(int row) {
    // Both selections are noted before the card opens and set again afterwards, so the user
    // returns to the same team and game.
    const int boxRow = BoxList->currentRow();
    const int teamRow = TeamList->currentRow();
    if (row <= 0 || row >= report.roster.rows()) return;
    // The slot is taken from the row's own text and not from its position. The text "17" opens the
    // player in slot 17 of side 1; anything outside 1 to 50 is ignored.
    const int slot = static_cast<int>(platform::LeadingNumber(report.roster.text(row, 3)));
    if (slot < 1 || slot > 50 || !hooks_.OpenPlayerCard) return;
    hooks_.OpenPlayerCard(sides_->SidePlayers[1][static_cast<std::size_t>(slot)]);
    BoxList->setCurrentRow(boxRow);
    TeamList->setCurrentRow(teamRow);
}

void TeamReportsWindow::writeAndRoute(const std::vector<std::string>& lines, const std::string& kind,
                                      const TeamReportRoute& route) {
    try {
        // The viewer reads the report from this file, so a failed write shows the error and
        // returns without routing; the old contents are not shown as the new report.
        WriteReportFile(session_.league.LeagueFolder, lines);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), {},
                                        platform::qt::Icon::Critical);
        return;
    }
    if (hooks_.Route) hooks_.Route(kind, withPageName(route));
}

// Works on its own copy of the route. With "All Teams" chosen, or no valid team, the route comes
// back unchanged.
TeamReportRoute TeamReportsWindow::withPageName(TeamReportRoute route) const {
    // While "One Team" is chosen, any page made from this window is named after the team.
    if (OneTeamOption->isChecked() && CurrentTeam >= 1 &&
        static_cast<std::size_t>(CurrentTeam) < session_.league.Teams.size())
        route.OneTeamCity =
            platform::TrimSpaces(session_.league.Teams[static_cast<std::size_t>(CurrentTeam)].City);
    return route;
}

void TeamReportsWindow::onViewPrintClicked() {
    if (CurrentTeam == 0) return;
    // Both rows are kept because the loop for all teams runs through CurrentTeam, sides_ and the
    // lists.
    const int teamRow = TeamList->currentRow();
    const int boxRow = BoxList->currentRow();
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    const int tab = currentTab();
    std::vector<std::string> lines;
    TeamReportRoute route;
    if (OneTeamOption->isChecked()) {
        // The grid is printed as it stands, so the page follows the tab and sort order on the
        // screen.
        lines = TeamDiskStats(report.grid, tab);
    } else {
        setCursor(Qt::WaitCursor);
        // The grids and game list take no input while their contents change from team to team.
        for (QWidget* w : std::initializer_list<QWidget*>{Grid, RosterGrid, BoxList}) w->setEnabled(false);
        for (const int team : TeamNumbers) {
            // Each team goes through the same load and display as on the screen, because the text
            // is made from report.grid. The tab was read once before the loop, so all pages use
            // the same one.
            CurrentTeam = team;
            loadCurrentTeam();
            DisplayTeam();
            const auto teamLines = TeamDiskStats(report.grid, tab);
            lines.insert(lines.end(), teamLines.begin(), teamLines.end());
            // An empty line follows each team's block, including the last.
            lines.emplace_back();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{Grid, RosterGrid, BoxList}) w->setEnabled(true);
        unsetCursor();
    }
    writeAndRoute(lines, "TEAMREPORT", route);
    if (teamRow >= 0) {
        TeamList->setCurrentRow(teamRow);
        // setCurrentRow alone would leave the last printed team loaded, so the choice is repeated
        // in full to bring back the team's players, grid and games.
        onTeamListClicked(teamRow);
    }
    // Done after the reload, which empties and refills the game list; the count is checked because
    // the refilled list may be shorter.
    if (boxRow >= 0 && boxRow < BoxList->count()) BoxList->setCurrentRow(boxRow);
}

// The window is only hidden; its next showing runs onActivated, which starts again at the first
// team.
void TeamReportsWindow::onOkClicked() { hide(); }

void TeamReportsWindow::onViewPrintGameScoreClicked() {
    if (CurrentTeam == 0) return;
    const int boxRow = BoxList->currentRow();
    TeamReportRoute route;
    route.NoBoxArrows = true;
    writeAndRoute(GameScoresReport(session_.league.Teams[static_cast<std::size_t>(CurrentTeam)], games),
                  "DATA", route);
    // The former row is selected again, or the first if none was; -1 leaves an empty list without
    // a selection.
    BoxList->setCurrentRow(boxRow >= 0 ? boxRow : (BoxList->count() > 0 ? 0 : -1));
}

void TeamReportsWindow::onBoxListDoubleClicked(int entry) {
    // Only the first ListedGameCount rows can be opened; a double-click on a later row does
    // nothing.
    if (entry < 0 || entry + 1 > games.ListedGameCount) return;
    const int teamRow = TeamList->currentRow();
    SavedBoxIndex = entry + 1;
    // The list stores game numbers counted from 1, so the value 12 means PlayedGames[11].
    const int index = games.games.BoxListGames[static_cast<std::size_t>(entry)];
    const core::GameRecord& g = session_.league.PlayedGames[static_cast<std::size_t>(index - 1)];
    const LeagueStoredGames stored(session_.league.LeagueFolder, session_.league.PlayedGames);
    // Raised before the viewer can open and lowered after the call returns, so that a normal
    // showing later rebuilds the lists again.
    ReturningFromBox = true;
    games.games.selectedRow = entry;
    OpenStoredBoxScore(this, stored, session_.league.LeagueFolder, g.BoxFile, [this](StoredBoxGame box) {
        TeamReportRoute route;
        route.BoxGame = std::move(box);
        // The viewer's arrows move selectedRow through this pointer into the window's own list, so
        // games must not be rebuilt while the box score is open.
        route.boxList = &games.games;
        if (hooks_.Route) hooks_.Route("BOX", withPageName(route));
    });
    ReturningFromBox = false;
    TeamList->setCurrentRow(teamRow);
    // Reads where the arrows ended and selects that game; a row outside the list falls back to the
    // one first double-clicked.
    const int row = games.games.selectedRow;
    BoxList->setCurrentRow(row >= 0 && row < BoxList->count() ? row : entry);
}

}  // namespace reports::ui
