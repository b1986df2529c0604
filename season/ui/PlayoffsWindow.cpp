/*
 * Runs the playoffs from one window: seeding, pairing, playing the fifteen series and looking into
 * a single one. The state lives in the league's playoff record; handlers change it, save it and
 * call DisplayGames, which redraws the board from it. SelectedSeries tells the detail panel and
 * the game methods which series is meant, so it is set before they are called. Games go through
 * playOneGame, either on screen through a hook or through the player object, and the quick-play
 * loops steer by the buttons DisplayGames enables and by GameFailed.
 */
#include "season/ui/PlayoffsWindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/ExchangeSort.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Colour.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "season/PlayoffBracket.h"
#include "season/PostingRun.h"
#include "season/ScheduleEditing.h"
#include "season/ui/GameFinishedDialog.h"

namespace season::ui {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace {

// A run of quick-played games holds the league's files in memory and commits its games a
// second's worth at a time; the last ones reach the disk when the run ends, however it ends.
class QuickPlayRun {
public:
    QuickPlayRun(core::Session& session, QWidget* window)
        : run_(session.league, &session.program.Era), window_(window) {}
    // A copy would end the same run a second time in its own destructor, so copying is ruled out.
    QuickPlayRun(const QuickPlayRun&) = delete;
    QuickPlayRun& operator=(const QuickPlayRun&) = delete;
    // Ending the run here covers each return path of the handler that holds it. End gives its
    // problem back as text, empty when there is none, and that text is shown over the window.
    ~QuickPlayRun() {
        if (const std::string problem = run_.End(); !problem.empty())
            dialogs().message(window_, platform::qt::fromProgramText(problem), "Playoffs", Icon::Warning);
    }

private:
    PostingRun run_;
    QWidget* window_;
};

// Team, seed, series and round numbers are ints counted from 1; this turns them into array
// indexes, so a negative number must be ruled out by the caller.
std::size_t ix(int n) { return static_cast<std::size_t>(n); }

constexpr const char* kWatchRefusal =
    "This Option Is Not Available When Viewing Computer Play-By-Play Is Selected.";
constexpr const char* kNotAvailable = "Playing playoff games is not available in this version.";

}  // namespace

// Builds the widgets and reads the playoff record, but leaves the team lists, round lists and
// board empty. They are filled by onActivated, which therefore has to run before the window is of
// use.
PlayoffsWindow::PlayoffsWindow(core::Session& session, SeasonWindowHooks hooks, PlayoffGamePlayer* player,
                               QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)), player_(player) {
    setObjectName("HkPlayoffs2011");
    setWindowTitle("Playoffs");
    auto* outer = new QHBoxLayout(this);

    auto* seeds = new QVBoxLayout;
    SeedHintLabel = new QLabel(q(kSeedHintText), this);
    SeedHintLabel->setWordWrap(true);
    SeedHintLabel->setMaximumWidth(200);
    SeedHintLabel->setStyleSheet("QLabel { background: #ffffc0; padding: 4px; }");
    // As high as its lines: the seed lists below keep the room.
    SeedHintLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    seeds->addWidget(SeedHintLabel);
    for (int frame = 0; frame < 2; ++frame) {
        auto* box = new QGroupBox("Seedings", this);
        auto* grid = new QGridLayout(box);
        // Frame 0 holds seeds 1 to 8 and frame 1 seeds 9 to 16, so k indexes the seed arrays
        // directly while the label starts again at 1 in the second frame.
        for (int k = frame * 8 + 1; k <= frame * 8 + 8; ++k) {
            seedLabels[ix(k)] = new QLabel(QString::number((k - 1) % 8 + 1), box);
            TeamList[ix(k)] = new QComboBox(box);
            TeamList[ix(k)]->setMinimumWidth(150);
            // The second group of four sits below the separator line.
            const int row = (k - 1) % 8 + ((k - 1) % 8 >= 4 ? 1 : 0);
            // Row 4 is left free for the line: seed 12 is fourth in its frame and sits in row 3,
            // seed 13 is fifth and sits in row 5.
            grid->addWidget(seedLabels[ix(k)], row, 0);
            grid->addWidget(TeamList[ix(k)], row, 1);
            // The activated signal comes from the user's choice and not from setCurrentIndex, so
            // DisplayGames can refill these lists without writing seeds back.
            connect(TeamList[ix(k)], &QComboBox::activated, this, [this, k] { onTeamListClicked(k); });
        }
        // A reference to the member pointer, so one loop body creates both Line2 and Line3.
        QFrame*& line = frame == 0 ? Line2 : Line3;
        line = new QFrame(box);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        grid->addWidget(line, 4, 0, 1, 2);
        seeds->addWidget(box);
    }
    outer->addLayout(seeds);

    // Fifteen series make a board taller than a small screen: it scrolls.
    auto* bracketPanel = new QWidget(this);
    auto* bracket = new QGridLayout(bracketPanel);
    for (int s = 1; s <= 15; ++s) {
        VisitorLabel[ix(s)] = new QLabel(this);
        HomeLabel[ix(s)] = new QLabel(this);
        for (QLabel* l : {VisitorLabel[ix(s)], HomeLabel[ix(s)]}) {
            l->setMinimumWidth(140);
            l->setAutoFillBackground(true);
        }
        GameCommand[ix(s)] = new QPushButton("Play", this);
        AutoPlayCommand[ix(s)] = new QPushButton("Auto", this);
        BoxCommand[ix(s)] = new QPushButton("Detail", this);
        // Each series takes two rows, road team above home team: series 3 uses rows 4 and 5.
        const int row = (s - 1) * 2;
        bracket->addWidget(new QLabel(QString("Round %1").arg(PlayoffRoundOf(s)), this), row, 0);
        bracket->addWidget(VisitorLabel[ix(s)], row, 1);
        bracket->addWidget(HomeLabel[ix(s)], row + 1, 1);
        bracket->addWidget(GameCommand[ix(s)], row, 2);
        bracket->addWidget(AutoPlayCommand[ix(s)], row, 3);
        bracket->addWidget(BoxCommand[ix(s)], row + 1, 2);
        connect(GameCommand[ix(s)], &QPushButton::clicked, this, [this, s] { onGameClicked(s); });
        connect(AutoPlayCommand[ix(s)], &QPushButton::clicked, this, [this, s] { onAutoPlayClicked(s); });
        connect(BoxCommand[ix(s)], &QPushButton::clicked, this, [this, s] { onBoxClicked(s); });
        // Series 13 to 15 alone get this button. DisplayGames decides its visibility over the same
        // range, so the two bounds have to change together.
        if (s >= 13) {
            SwapHomeIceAdvantageCommand[ix(s)] = new QPushButton("Swap Home Ice Advantage", this);
            bracket->addWidget(SwapHomeIceAdvantageCommand[ix(s)], row + 1, 3);
            connect(SwapHomeIceAdvantageCommand[ix(s)], &QPushButton::clicked, this,
                    [this, s] { onSwapHomeIceAdvantageClicked(s); });
        }
    }
    BracketScroll = new QScrollArea(this);
    BracketScroll->setObjectName("BracketScroll");
    BracketScroll->setWidget(bracketPanel);
    BracketScroll->setWidgetResizable(true);
    BracketScroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(BracketScroll, 1);

    auto* right = new QVBoxLayout;
    auto* rounds = new QGridLayout;
    for (int r = 1; r <= 4; ++r) {
        RoundList[ix(r)] = new QComboBox(this);
        rounds->addWidget(new QLabel(QString("Round %1").arg(r), this), r - 1, 0);
        rounds->addWidget(RoundList[ix(r)], r - 1, 1);
        connect(RoundList[ix(r)], &QComboBox::activated, this, [this, r] { onRoundListClicked(r); });
    }
    right->addLayout(rounds);
    auto* tools = new QGroupBox("Tools", this);
    auto* toolLayout = new QVBoxLayout(tools);
    QuickPlayRoundCommand = new QPushButton("Quick Play Round", tools);
    QuickPlayBracketCommand = new QPushButton("Quick Play Bracket", tools);
    TeamsPerBracketList = new QComboBox(tools);
    ReSeedCheck = new QCheckBox("Re-Seed Between Rounds", tools);
    ViewBracketsCommand = new QPushButton("View/Print Brackets", tools);
    clearPlayoffsButton = new QPushButton("Clear Playoffs", tools);
    PairingsCommand = new QPushButton("Set Pairings", tools);
    ClearSeedingCommand = new QPushButton("Clear Seedings", tools);
    auto* perBracket = new QHBoxLayout;
    perBracket->addWidget(new QLabel("Teams/Bracket", tools));
    perBracket->addWidget(TeamsPerBracketList);
    toolLayout->addWidget(QuickPlayRoundCommand);
    toolLayout->addWidget(QuickPlayBracketCommand);
    toolLayout->addLayout(perBracket);
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{ReSeedCheck, ViewBracketsCommand, clearPlayoffsButton,
                                                      PairingsCommand, ClearSeedingCommand})
        toolLayout->addWidget(w);
    right->addWidget(tools);
    right->addStretch();
    exitButton = new QPushButton("E&xit", this);
    right->addWidget(exitButton);
    outer->addLayout(right);

    // The series detail panel floats over the board beside the series it shows.
    PlayoffFrame = new QGroupBox("Road vs Home", this);
    auto* frameLayout = new QVBoxLayout(PlayoffFrame);
    XplayoffLabel = new QPushButton("X", PlayoffFrame);
    XplayoffLabel->setFlat(true);
    PlayoffBoxList = new QListWidget(PlayoffFrame);
    PlayoffBoxList->setFont(QFont("Courier New"));
    MonthView = new QCalendarWidget(PlayoffFrame);
    frameLayout->addWidget(XplayoffLabel, 0, Qt::AlignRight);
    frameLayout->addWidget(PlayoffBoxList);
    frameLayout->addWidget(MonthView);
    PlayoffFrame->setAutoFillBackground(true);
    // No layout manages this panel, so its size is set by hand; ShowPlayoffDetail reads that size
    // when it looks for a place where the panel fits.
    PlayoffFrame->resize(420, 420);
    PlayoffFrame->hide();

    connect(QuickPlayRoundCommand, &QPushButton::clicked, this, [this] { onQuickPlayRoundClicked(); });
    connect(QuickPlayBracketCommand, &QPushButton::clicked, this, [this] { onQuickPlayBracketClicked(); });
    connect(TeamsPerBracketList, &QComboBox::activated, this, [this] { onTeamsPerBracketListClicked(); });
    connect(ReSeedCheck, &QCheckBox::clicked, this, [this] { onReSeedCheckClicked(); });
    connect(ViewBracketsCommand, &QPushButton::clicked, this, [this] { onViewBracketsClicked(); });
    connect(clearPlayoffsButton, &QPushButton::clicked, this, [this] { onClearPlayoffsClicked(); });
    connect(PairingsCommand, &QPushButton::clicked, this, [this] { onPairingsClicked(); });
    connect(ClearSeedingCommand, &QPushButton::clicked, this, [this] { onClearSeedingClicked(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(XplayoffLabel, &QPushButton::clicked, this, [this] { onXplayoffLabelClicked(); });
    connect(MonthView, &QCalendarWidget::clicked, this,
            [this](QDate d) { MonthView_DateClick(d.month(), d.day()); });
    connect(PlayoffBoxList, &QListWidget::itemDoubleClicked, this,
            [this] { onPlayoffBoxListDoubleClicked(PlayoffBoxList->currentRow()); });

    // Load.
    load();
    // The order matters: the list position is what the record stores in TeamsPerBracket, 1 for
    // eight teams and 0 for four.
    TeamsPerBracketList->addItems({"4", "8"});
    // While this flag is up MonthView_DateClick returns at once, so a date set by the program is
    // not taken as a start date picked by the user.
    calendarBeingSet_ = true;
    MonthView->setSelectedDate(QDate(MonthView->selectedDate().year(), 10, 1));
    calendarBeingSet_ = false;
    resize(platform::qt::FitToScreen(QSize(1200, 900)));
    // The main window's picture shows behind the window and its board; without it both keep
    // their own look.
    if (platform::qt::UseMainWindowTexture(this)) {
        BracketScroll->viewport()->setAutoFillBackground(false);
        BracketScroll->widget()->setAutoFillBackground(false);
    }
}

void PlayoffsWindow::mousePressEvent(QMouseEvent* event) {
    // A click on the window's own background closes the detail panel; one on a control, a team's
    // label or the panel itself leaves it.
    QWidget* hit = childAt(event->position().toPoint());
    const bool onBackground =
        hit == nullptr || hit == BracketScroll->viewport() || hit == BracketScroll->widget();
    if (onBackground) PlayoffFrame->hide();
    QDialog::mousePressEvent(event);
}

core::PlayoffRecord& PlayoffsWindow::playoffs() { return session_.league.Playoffs; }

// A failed save is reported and the caller carries on; the record in memory keeps its changes, and
// a later save tries again.
void PlayoffsWindow::save() {
    try {
        core::SavePlayoffs(playoffs(), session_.league.LeagueFolder);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Playoffs", Icon::Warning);
    }
}

// Reads the file into the same record the handlers edit, which is why they save before calling it.
void PlayoffsWindow::load() {
    core::League& league = session_.league;
    // Indexed by team number like the team table, so entry 0 stands for no team and stays 0.
    std::vector<std::int16_t> active(league.Teams.size(), 0);
    for (std::size_t t = 1; t < league.Teams.size(); ++t) active[t] = league.Teams[t].Active;
    try {
        core::LoadPlayoffs(league.Playoffs, league.LeagueFolder, league.LeagueYear(), active);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Playoffs", Icon::Warning);
    }
}

bool PlayoffsWindow::watchingComputerGames() const {
    return session_.program.Settings.SetupData.ViewComputerPlays == 1;
}

// Rereads the record and refills the lists from it. IgnoreListClicks stays up for the whole
// refill, so onRoundListClicked does not take it for a change of round length.
void PlayoffsWindow::onActivated() {
    IgnoreListClicks = true;
    load();
    ReSeedCheck->setChecked(playoffs().ReSeed == 1);
    const core::TeamTable& teams = session_.league.Teams;
    SortedTeamNumbers.clear();
    // Takes the numbers of active teams from 1 up to 288 or the end of the table, whichever comes
    // first; entry 0 is not a team.
    for (int t = 1; t <= 288 && t < static_cast<int>(teams.size()); ++t)
        if (teams[ix(t)].Active != 0) SortedTeamNumbers.push_back(t);
    // Stored names as read, in the list's exchange sort (its tie order is the list's).
    core::exchangeSort(SortedTeamNumbers, [&teams](int a, int b) {
        return platform::CompareAsRead(teams[ix(a)].City, teams[ix(b)].City) > 0;
    });
    for (int r = 1; r <= 4; ++r) {
        RoundList[ix(r)]->clear();
        for (const char* name : kRoundLengthNames) RoundList[ix(r)]->addItem(name);
        // The record holds a code from 1 to 4 and the list counts from 0: code 3 selects the third
        // name, at index 2. A code outside that range leaves nothing selected.
        const int code = playoffs().WinsNeeded[ix(r)];
        RoundList[ix(r)]->setCurrentIndex(code >= 1 && code <= 4 ? code - 1 : -1);
    }
    DisplayGames();
    // The calendar moves to the year after team 1's season year, keeping month and day: 2010 shows
    // 2011. A table without team 1 gives 0, which fails the range test and leaves the calendar as
    // it is.
    const int year = teams.size() > 1 ? teams[1].SeasonYear : 0;
    if (year >= 1876 && year <= 2099) {
        calendarBeingSet_ = true;
        const QDate d = MonthView->selectedDate();
        MonthView->setSelectedDate(QDate(year + 1, d.month(), d.day()));
        calendarBeingSet_ = false;
    }
    IgnoreListClicks = false;
}

// Redraws the window from the playoff record and also writes that record to disk, so a handler
// that changes a setting may rely on it for the save. The order is fixed: seed lists first, then
// reseeding, save and load, and the board last, so that it shows the record as reread.
void PlayoffsWindow::DisplayGames() {
    core::PlayoffRecord& p = playoffs();
    const core::TeamTable& teams = session_.league.Teams;
    const bool started = PlayoffsStarted(p);
    TeamsPerBracketList->setCurrentIndex(p.TeamsPerBracket == 1 ? 1 : 0);
    ReSeedCheck->setEnabled(!started);

    // Seed numbering: the head of each group in light yellow and bold, its number bold and two
    // points larger than the others; four teams a bracket split each frame in two groups.
    const bool fourPerBracket = p.TeamsPerBracket != 1;
    Line2->setVisible(fourPerBracket);
    Line3->setVisible(fourPerBracket);
    const QFont numberFont = font();
    for (int k = 1; k <= 16; ++k) {
        const int rank = (k - 1) % 8 + 1;
        // With four teams a bracket seeds 1, 5, 9 and 13 lead a group; with eight only 1 and 9 do.
        const bool head = k == 1 || k == 9 || (fourPerBracket && (k == 5 || k == 13));
        TeamList[ix(k)]->setStyleSheet(head ? "QComboBox { background: #ffffc0; font-weight: bold; }" : "");
        // Seed 14 is sixth in its frame: it reads 6 with eight teams a bracket and 2 with four.
        seedLabels[ix(k)]->setText(QString::number(fourPerBracket && rank > 4 ? rank - 4 : rank));
        QFont f = numberFont;
        // The text just set is tested, so the bold number falls on the same seeds as the
        // highlighted lists.
        if (seedLabels[ix(k)]->text() == "1") {
            f.setBold(true);
            f.setPointSizeF(numberFont.pointSizeF() + 2);
        }
        seedLabels[ix(k)]->setFont(f);
    }
    for (int s = 13; s <= 15; ++s) SwapHomeIceAdvantageCommand[ix(s)]->setVisible(SwapOffered(p, s));

    // Entry 0 is team 0 and pairs with the blank first item, so a position in a combo box is also
    // a position in this vector. onTeamListClicked depends on that match.
    TeamListTeams.assign(1, 0);
    for (int t : SortedTeamNumbers)
        if (teams[ix(t)].Active != 0) TeamListTeams.push_back(t);
    for (int k = 1; k <= 16; ++k) {
        QComboBox* list = TeamList[ix(k)];
        list->clear();
        list->addItem("");
        for (std::size_t i = 1; i < TeamListTeams.size(); ++i)
            list->addItem(q(TeamNameOf(teams, TeamListTeams[i])));
        // The search starts after the blank entry. A seeded team that is no longer active is not
        // found: its list shows no selection, while the number in the record is left alone here.
        const auto it = std::find(TeamListTeams.begin() + 1, TeamListTeams.end(), p.Seeds[ix(k)]);
        list->setCurrentIndex(p.Seeds[ix(k)] != 0 && it != TeamListTeams.end()
                                  ? static_cast<int>(it - TeamListTeams.begin())
                                  : -1);
    }

    ReSeedRoundTwo(p);
    // p refers to the league's own record, so after the load the rows below are drawn from what
    // was read back.
    save();
    load();

    for (int s = 1; s <= 15; ++s) {
        const SeriesRowView row = SeriesRowOf(p, teams, s);
        // Colours a label like its team's home uniform record. Without text, or with a number
        // outside the team table, it falls back to white, which also removes the colours of a team
        // shown there before.
        auto paint = [&](QLabel* label, const std::string& text, int team) {
            label->setText(q(text));
            if (text.empty() || team < 1 || team >= static_cast<int>(teams.size())) {
                label->setStyleSheet("QLabel { background: white; }");
                return;
            }
            const core::TeamRecord& r = teams[ix(team)];
            label->setStyleSheet(QString("QLabel { color: %1; background: %2; }")
                                     .arg(platform::qt::toQColor(r.HomeForeColor).name(),
                                          platform::qt::toQColor(r.HomeBackColor).name()));
        };
        paint(VisitorLabel[ix(s)], row.road, p.SeriesVisitor[ix(s)]);
        paint(HomeLabel[ix(s)], row.home, p.SeriesHome[ix(s)]);
        BoxCommand[ix(s)]->setEnabled(row.detail);
        // These states are more than display: AutoPlayPlayoffGame and the quick-play loops read
        // them to learn whether a series can still be played.
        GameCommand[ix(s)]->setEnabled(row.play);
        AutoPlayCommand[ix(s)]->setEnabled(row.play);
    }
    // Once the playoffs have started the seeds, the pairing button and the bracket size are
    // locked, since they are what the running bracket was built from.
    for (int k = 1; k <= 16; ++k) TeamList[ix(k)]->setEnabled(!started);
    SeedHintLabel->setVisible(BracketUnpaired(p));
    PairingsCommand->setEnabled(!started);
    TeamsPerBracketList->setEnabled(!started);
}

// Brings the schedule and the scores in memory up to date, as the search for a start date uses
// both. The schedule is read first; if that throws, the old scores stay in memory.
void PlayoffsWindow::reloadGames() {
    core::League& league = session_.league;
    try {
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
        league.PlayedGames = core::LoadScores(league.LeagueFolder);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Playoffs", Icon::Warning);
    }
}

void PlayoffsWindow::tellDefaultStart(int series, bool detailShown) {
    const int month = playoffs().SeriesStartMonth[ix(series)];
    // A stored calendar month is converted to a season month; one outside 1 to 12 cannot be
    // converted and season month 8 is used in its place.
    const SeasonDate date{month >= 1 && month <= 12 ? core::SeasonMonthOf(month) : 8,
                          playoffs().SeriesStartDay[ix(series)]};
    dialogs().message(this, q(StartDateMessage(date, detailShown)), q(StartDateTitle(date)));
}

// Gives the selected series a start date. The caller must have checked SelectedSeries, which
// indexes the record without a test here.
void PlayoffsWindow::findStartDate() {
    core::League& league = session_.league;
    reloadGames();
    // The search leaves the date in the playoff record, from where the calendar code below reads
    // it; the returned value is used for telling whether the date was a default.
    const StartDate found =
        FindStartDate(playoffs(), SelectedSeries, league.ScheduleGames, league.PlayedGames);
    StartDateDefaulted = found.defaulted;
    if (found.defaulted) {
        tellDefaultStart(SelectedSeries, true);
        save();
    }
    calendarBeingSet_ = true;
    const int month = playoffs().SeriesStartMonth[ix(SelectedSeries)];
    const QDate d = MonthView->selectedDate();
    MonthView->setSelectedDate(QDate(d.year(), month, playoffs().SeriesStartDay[ix(SelectedSeries)]));
    calendarBeingSet_ = false;
}

// Opens or refreshes the detail panel for SelectedSeries. Besides the click on "Detail" it serves
// as the refresh after a game or a new date, so it has to cope with a panel that is already open.
void PlayoffsWindow::ShowPlayoffDetail() {
    core::PlayoffRecord& p = playoffs();
    const int s = SelectedSeries;
    if (s < 1 || s > 15) return;
    // A series lacking a team has nothing to show. Its start date is wiped as well, so a date is
    // looked up anew once both teams are known.
    if (p.SeriesHome[ix(s)] == 0 || p.SeriesVisitor[ix(s)] == 0) {
        p.SeriesStartMonth[ix(s)] = 0;
        p.SeriesStartDay[ix(s)] = 0;
        dialogs().beep();
        return;
    }
    // A series without a date gets one now, and its panel opens with it, default or not: the
    // date is changed on the panel's calendar.
    if (p.SeriesStartMonth[ix(s)] == 0) findStartDate();
    calendarBeingSet_ = true;
    const QDate shown = MonthView->selectedDate();
    MonthView->setSelectedDate(QDate(shown.year(), p.SeriesStartMonth[ix(s)], p.SeriesStartDay[ix(s)]));
    calendarBeingSet_ = false;

    // Beside the road team's label; moved up at the bottom, under the home label at the right edge.
    const QPoint at = VisitorLabel[ix(s)]->mapTo(this, QPoint(VisitorLabel[ix(s)]->width(), 0));
    int top = at.y();
    int left = at.x();
    // In a window 900 high, a label at 600 would put the end of the 420-high panel at 1020; the
    // top becomes 900 - 420 - 1 = 479.
    if (top + PlayoffFrame->height() > height()) top = height() - PlayoffFrame->height() - 1;
    PlayoffFrame->setTitle(q(SeriesDetailCaption(p, session_.league.Teams, s)));
    // In a window 1200 wide, a left edge of 800 would need 1220, so the panel goes below the home
    // label, and the position worked out above is replaced.
    if (left + PlayoffFrame->width() > width()) {
        const QPoint below = HomeLabel[ix(s)]->mapTo(this, QPoint(0, HomeLabel[ix(s)]->height() + 1));
        top = below.y();
        left = below.x();
    }
    // In a window lower than the panel the top comes out negative, for instance 400 - 420 - 1 =
    // -21; zero keeps the title and the close button in view.
    PlayoffFrame->move(left, std::max(0, top));
    PlayoffFrame->raise();
    PlayoffFrame->show();
    PlayoffBoxList->clear();
    for (const std::string& line : SeriesDetailLines(p, s, session_.program.SeasonMonthNames))
        PlayoffBoxList->addItem(q(line));
}

void PlayoffsWindow::onTeamListClicked(int k) {
    const int item = TeamList[ix(k)]->currentIndex();
    // The blank first item maps to team 0 and so clears the seed; no selection, or a position past
    // the vector, does the same.
    playoffs().Seeds[ix(k)] = static_cast<std::int16_t>(
        item < 0 || item >= static_cast<int>(TeamListTeams.size()) ? 0 : TeamListTeams[ix(item)]);
    save();
}

// Changes the length of a round if the rules allow it. On a refusal the combo box already shows
// the user's choice, so it is set back to the stored code.
void PlayoffsWindow::onRoundListClicked(int round) {
    if (IgnoreListClicks) return;
    if (auto refusal = ChangeRoundLength(playoffs(), round, RoundList[ix(round)]->currentIndex())) {
        dialogs().message(this, q(*refusal));
        IgnoreListClicks = true;
        const int code = playoffs().WinsNeeded[ix(round)];
        RoundList[ix(round)]->setCurrentIndex(code >= 1 && code <= 4 ? code - 1 : -1);
        IgnoreListClicks = false;
        return;
    }
    save();
    DisplayGames();
}

void PlayoffsWindow::onSwapHomeIceAdvantageClicked(int series) {
    SwapHomeIceAdvantage(playoffs(), series);
    save();
    DisplayGames();
}

// Changes the record in memory; the value reaches the file with the next save, such as the one in
// DisplayGames or onExitClicked.
void PlayoffsWindow::onReSeedCheckClicked() { playoffs().ReSeed = ReSeedCheck->isChecked() ? 1 : 0; }

void PlayoffsWindow::onTeamsPerBracketListClicked() {
    // The list position is the stored code. No selection is -1, which would wrap round in an
    // unsigned byte, so it is raised to 0 first. DisplayGames does the saving.
    playoffs().TeamsPerBracket = static_cast<std::uint8_t>(std::max(0, TeamsPerBracketList->currentIndex()));
    DisplayGames();
}

void PlayoffsWindow::onPairingsClicked() {
    if (auto refusal = SetPairings(playoffs())) {
        dialogs().message(this, q(*refusal));
        return;
    }
    DisplayGames();
    // A few seeds fill only later rounds (the first seeds alone meet in the final), whose rows
    // lie below the board's view: the first series paired comes into view.
    const core::PlayoffRecord& p = playoffs();
    // Series are numbered from the first round upwards, so the first one holding a team is the
    // highest filled row on the board.
    for (int s = 1; s <= 15; ++s)
        if (p.SeriesHome[ix(s)] != 0 || p.SeriesVisitor[ix(s)] != 0) {
            // DisplayGames may have changed the labels; activating the layout brings their
            // positions up to date before the scroll area uses them.
            BracketScroll->widget()->layout()->activate();
            // The home label is the row's lower half: scrolled up to it, the road team shows above.
            BracketScroll->ensureWidgetVisible(HomeLabel[ix(s)]);
            break;
        }
}

// The refusal is checked before the question, so the user is not asked to confirm something that
// cannot be done.
void PlayoffsWindow::onClearSeedingClicked() {
    if (auto refusal = ClearSeedingsRefusal(playoffs())) {
        dialogs().message(this, q(*refusal));
        return;
    }
    if (dialogs().question(this, "Clear all seedings?", "Clear all seedings?") != Answer::Yes) return;
    ClearSeedings(playoffs());
    for (int k = 1; k <= 16; ++k) TeamList[ix(k)]->setCurrentIndex(-1);
    save();
    load();
    DisplayGames();
}

// Clears the bracket first, then takes the playoff games out of the scores file. The panel is
// hidden at the start because it would go on showing results that are about to disappear.
void PlayoffsWindow::onClearPlayoffsClicked() {
    const char* question = "Clear all pairings and results (stats will not be reset)?";
    if (dialogs().question(this, question, question) != Answer::Yes) return;
    PlayoffFrame->hide();
    ClearPlayoffResults(playoffs());
    save();
    load();
    DisplayGames();
    core::League& league = session_.league;
    try {
        RemovePlayoffGamesFromScores(league.LeagueFolder);
        // The scores are reread because the start date search and the preparation of a game work
        // from PlayedGames, which would still list the removed games.
        league.PlayedGames = core::LoadScores(league.LeagueFolder);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Playoffs", Icon::Warning);
    }
}

void PlayoffsWindow::onViewBracketsClicked() {
    auto lines = BracketReportLines(playoffs(), session_.league.Teams);
    if (!lines) {
        dialogs().message(this, kNoSeriesMessage);
        return;
    }
    // The report hook is optional; without one the button ends here quietly.
    if (hooks_.ShowReport) hooks_.ShowReport(this, "DATA", *lines);
}

void PlayoffsWindow::onBoxClicked(int series) {
    SelectedSeries = series;
    PlayoffFrame->raise();
    ShowPlayoffDetail();
}

// Plays one game of the series in the game window. The checks go from the bracket to the series to
// the hook, and playOneGame relies on the last of them, as it calls the hook without testing it.
void PlayoffsWindow::onGameClicked(int series) {
    StartDateDefaulted = false;
    if (FeederOpen(playoffs(), series)) {
        dialogs().message(this, "The Previous Round Has Not Been Completed!");
        return;
    }
    save();
    SelectedSeries = series;
    if (auto refusal = SeriesGameRefusal(playoffs(), series)) {
        dialogs().message(this, q(*refusal));
        return;
    }
    if (!hooks_.PlayPlayoffGame) {
        dialogs().message(this, kNotAvailable);
        return;
    }
    GameFailed = false;
    // Lives until the handler returns, so the run is closed after the board and the panel have
    // been redrawn.
    const QuickPlayRun run(session_, this);
    playOneGame(true);
    DisplayGames();
    if (PlayoffFrame->isVisible()) ShowPlayoffDetail();
}

// Plays one game of SelectedSeries and returns true when it was posted. A false return has two
// meanings that GameFailed keeps apart in quick play: with the flag set the loop must stop,
// without it the next pass may go on.
bool PlayoffsWindow::playOneGame(bool onScreen) {
    core::League& league = session_.league;
    StartDateDefaulted = false;
    const int s = SelectedSeries;
    if (!SeriesOpen(playoffs(), s)) return false;
    save();
    // The files are reread just when a start date still has to be found; a series that has its
    // date skips this, which spares a quick play the reading before most games.
    if (!SeriesGameRefusal(playoffs(), s) && playoffs().SeriesStartMonth[ix(s)] == 0) reloadGames();
    const PreparedPlayoffGame game =
        PrepareSeriesGame(playoffs(), s, league.Teams, league.ScheduleGames, league.PlayedGames);
    // A refusal would come back on every pass of a quick play: it stops it. A defaulted date
    // is stored, so the next pass plays the game.
    if (game.refusal) {
        GameFailed = true;
        dialogs().message(this, q(*game.refusal));
        return false;
    }
    // The user is told of the default date and no game is played in this call. GameFailed stays
    // down, so a quick play comes round again and finds the date stored.
    if (game.defaulted) {
        StartDateDefaulted = true;
        tellDefaultStart(s);
        save();
        return false;
    }
    save();
    if (onScreen) {
        // The game window's posting counts the game in the bracket in memory.
        const PlayedGameOutcome played = hooks_.PlayPlayoffGame(this, game.setup);
        save();
        if (!played.posted && !played.message.empty())
            dialogs().message(this, q(played.message), "Playoffs", Icon::Warning);
        return played.posted;
    }
    // Without a player object nothing can be played off screen; the flag ends the calling loop.
    // The quick-play handlers show their own message for this case before they start.
    if (!player_) {
        GameFailed = true;
        return false;
    }
    // Override cursors stack in Qt, so this call and the restore below must stay paired, with the
    // restore ahead of the dialogs that follow.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PlayedGameOutcome played = player_->PlayAndPost(game.setup);
    QApplication::restoreOverrideCursor();
    save();
    if (played.posted) showGameEnd(game.setup, played);
    if (!played.posted) {
        // A game that was not played or not posted stops every quick play that asked for it.
        GameFailed = true;
        const std::string what = "Game " + std::to_string(game.setup.gameNumber) + " of series " +
                                 std::to_string(s) + " was not played: " + played.message;
        dialogs().message(this, q(what), "Playoffs", Icon::Warning);
    }
    return played.posted;
}

// Shows the end of a posted game. The exchange returns the old batch flag and then raises it if a
// quick play is on: in an entire series the first game yields false and the second true. Round and
// bracket runs raise the flag beforehand, so even their first game counts as part of a batch.
void PlayoffsWindow::showGameEnd(const GameToPlay& game, const PlayedGameOutcome& played) {
    const core::League& league = session_.league;
    // A series played on from game to game is a batch once its first game is over.
    const bool batch = std::exchange(PlayoffBatchPlaying, PlayoffBatchPlaying || PlayoffQuickPlay);
    // With this setting on, the box score takes the place of the finished-game dialog. With it
    // off, the dialog opens after each posted game, in a batch too.
    if (session_.program.Settings.SetupData.AutoDisplayBoxAfterGame == 1) {
        // Within a batch the box scores are on file; none opens.
        if (!batch && hooks_.ShowBoxScore) hooks_.ShowBoxScore(this, played.boxFileName);
        return;
    }
    FinishedGameView view = PostedGameView(league, LoadBoxScoreFile(league.LeagueFolder, played.boxFileName),
                                           game.visitor, game.home, played.visitorGoals, played.homeGoals);
    view.boxFileName = played.boxFileName;
    GameFinishedDialog done(session_, hooks_, this);
    done.ShowGame(view);
    RunModal(done);
}

// One quick-play step for SelectedSeries. It decides by the enabled state of the "Play" button, so
// DisplayGames must have run since the last result. For a decided series the step does nothing,
// which lets the loops make more passes than there are games.
void PlayoffsWindow::AutoPlayPlayoffGame() {
    if (!GameCommand[ix(SelectedSeries)]->isEnabled()) return;
    playOneGame(false);
    DisplayGames();
    if (PlayoffFrame->isVisible()) ShowPlayoffDetail();
}

void PlayoffsWindow::onAutoPlayClicked(int series) {
    if (watchingComputerGames()) {
        dialogs().message(this, kWatchRefusal, "Invalid Choice!");
        return;
    }
    SelectedSeries = series;
    if (FeederOpen(playoffs(), series)) {
        dialogs().message(this, "The Previous Round Has Not Been Completed!");
        return;
    }
    if (!player_) {
        dialogs().message(this, kNotAvailable);
        return;
    }
    // Ten passes leave room to spare: a pass that merely stores a default start date plays no
    // game, and those after the deciding game find the button disabled.
    const int games =
        dialogs().question(this, "Quick Play Entire Series?", "Quick Play Entire Series?") == Answer::Yes ? 10
                                                                                                          : 1;
    GameFailed = false;
    const QuickPlayRun run(session_, this);
    for (int n = 1; n <= games && !GameFailed; ++n) {
        // Raised for an entire series but not for a single game, so that showGameEnd does not
        // treat the single game as the start of a batch.
        PlayoffQuickPlay = games >= 2;
        AutoPlayPlayoffGame();
        DisplayGames();
    }
    // Both flags go down together; a batch flag left up would keep the box score of the next
    // single game from opening.
    PlayoffQuickPlay = PlayoffBatchPlaying = false;
    if (games >= 2 && !GameFailed) dialogs().message(this, "Series Complete!");
}

// Plays the current round in turns: each pass gives every series in the range one step, so all
// first games come before the second ones.
void PlayoffsWindow::onQuickPlayRoundClicked() {
    // Watched games are not played here: the loop would report rounds complete that never ran.
    if (watchingComputerGames()) {
        dialogs().message(this, kWatchRefusal, "Invalid Choice!");
        return;
    }
    if (!player_) {
        dialogs().message(this, kNotAvailable);
        return;
    }
    if (dialogs().question(this, "Quick Play Current Round?", "Quick Play Current Round?") != Answer::Yes)
        return;
    int round = 1;
    // The range is taken once, before the first game, so series of the next round that fill up
    // during the run are not played here.
    const auto [first, last] = QuickPlayRange(playoffs(), round);
    PlayoffQuickPlay = PlayoffBatchPlaying = true;
    GameFailed = false;
    const QuickPlayRun run(session_, this);
    bool anyOpen = true;
    for (int pass = 0; pass < 10 && anyOpen && !GameFailed; ++pass) {
        for (int s = first; s <= last && !GameFailed; ++s) {
            SelectedSeries = s;
            AutoPlayPlayoffGame();
            DisplayGames();
        }
        anyOpen = false;
        // Read from the buttons after the last redraw. The outer loop goes on while one series of
        // the range can still be played, for ten passes at most.
        for (int s = first; s <= last; ++s) anyOpen = anyOpen || AutoPlayCommand[ix(s)]->isEnabled();
    }
    PlayoffQuickPlay = PlayoffBatchPlaying = false;
    // A round is complete only when every one of its series was decided.
    if (GameFailed || anyOpen) return;
    const QString done = q("Round" + platform::NumText(round) + " Complete!");
    dialogs().message(this, done, done);
}

// Repeats the round's loop up to four times, once for each round, and stops as soon as the final
// is decided or a game fails.
void PlayoffsWindow::onQuickPlayBracketClicked() {
    if (watchingComputerGames()) {
        dialogs().message(this, kWatchRefusal, "Invalid Choice!");
        return;
    }
    if (!player_) {
        dialogs().message(this, kNotAvailable);
        return;
    }
    if (dialogs().question(this, "Quick Play Entire Bracket?", "Quick Play Entire Bracket?") != Answer::Yes)
        return;
    // The final's button is also disabled while its teams are unknown, so that alone proves
    // nothing; both labels must hold a name as well.
    auto finalDecided = [this] {
        return !AutoPlayCommand[15]->isEnabled() && !VisitorLabel[15]->text().trimmed().isEmpty() &&
               !HomeLabel[15]->text().trimmed().isEmpty();
    };
    bool done = false;
    GameFailed = false;
    const QuickPlayRun run(session_, this);
    for (int roundPass = 0; roundPass < 4 && !done && !GameFailed; ++roundPass) {
        int round = 1;
        // Taken anew for each round pass, because the results of the pass before have filled the
        // series that come next.
        const auto [first, last] = QuickPlayRange(playoffs(), round);
        PlayoffQuickPlay = PlayoffBatchPlaying = true;
        for (int pass = 0; pass < 10 && !done && !GameFailed; ++pass) {
            for (int s = first; s <= last && !done && !GameFailed; ++s) {
                SelectedSeries = s;
                AutoPlayPlayoffGame();
                DisplayGames();
                // Checked after each step, so the three loops end with the deciding game and do
                // not use up their remaining passes.
                done = finalDecided();
            }
        }
    }
    PlayoffQuickPlay = PlayoffBatchPlaying = false;
    // Only a decided final completes the bracket; a failed game was reported where it failed.
    if (done) dialogs().message(this, "Bracket Complete!");
}

// Takes a click on the panel's calendar as the start date of the selected series. Dates set by the
// program and clicks before a series was chosen are ignored.
void PlayoffsWindow::MonthView_DateClick(int month, int day) {
    if (calendarBeingSet_ || SelectedSeries < 1) return;
    core::League& league = session_.league;
    std::optional<StartDate> found;
    if (playoffs().SeriesStartMonth[ix(SelectedSeries)] == 0) reloadGames();
    auto refusal = PickSeriesDate(playoffs(), SelectedSeries, month, day, league.ScheduleGames,
                                  league.PlayedGames, session_.program.SeasonMonthNames, found);
    // A default date found on the way is reported and saved, and the handler ends there without
    // redrawing the panel.
    if (found && found->defaulted) {
        tellDefaultStart(SelectedSeries);
        save();
        return;
    }
    if (refusal) {
        // An empty refusal still means no, but one without an explanation: it gives a beep where a
        // text would give a message.
        if (refusal->empty())
            dialogs().beep();
        else
            dialogs().message(this, q(*refusal));
        return;
    }
    // Redrawn first so the panel shows the new date at once, then saved.
    ShowPlayoffDetail();
    save();
}

// Opens the box score of the game on the double-clicked line. The lines stand in game order, so
// row 0 is game 1; a line beginning with "Next" is no played game, and the record is not asked for
// a game beyond the seventh.
void PlayoffsWindow::onPlayoffBoxListDoubleClicked(int row) {
    if (row < 0 || SelectedSeries < 1) return;
    if (PlayoffBoxList->item(row)->text().startsWith("Next")) return;
    const int game = row + 1;
    if (game > 7) return;
    const std::string box =
        platform::TrimSpaces(playoffs().GameBoxFiles[core::PlayoffRecord::gameEntry(game, SelectedSeries)]);
    // A stored name of three characters or fewer, once trimmed, counts as no box file.
    if (box.size() <= 3) {
        dialogs().message(this, "Box file is not available!");
        return;
    }
    if (hooks_.ShowBoxScore) hooks_.ShowBoxScore(this, box);
}

void PlayoffsWindow::onXplayoffLabelClicked() { PlayoffFrame->hide(); }

void PlayoffsWindow::onExitClicked() {
    PlayoffFrame->hide();
    // Writes what was changed in memory alone, such as the re-seed box, before the dialog closes.
    save();
    accept();
}

}  // namespace season::ui
