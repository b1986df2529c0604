#include "season/ui/AutoplayWindow.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "core/league/DataFolders.h"
#include "core/league/LeagueRules.h"
#include "core/records/ScheduleFiles.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/PresenterService.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "season/AutoplayLeaders.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/GameInProgress.h"
#include "season/PostingClockService.h"
#include "season/ui/GameFinishedDialog.h"

namespace season::ui {

namespace {

using platform::qt::dialogs;
using platform::qt::Icon;

}  // namespace

// Stands in for the presenter of the engine's player: the play goes to the presenter as before,
// then to the live panel with the lines the presenter may have emptied from the game.
class LivePresenter : public engine::PresenterService {
public:
    LivePresenter(AutoplayWindow& window, engine::PresenterService* previous)
        : previous(previous), window_(window) {}
    void ShowPlayResult(engine::GameContext& ctx) override {
        // The list shows the lines as the game window would: tidied first.
        engine::PlayBuffers& pbp = ctx.game.pbp;
        engine::TidyPlayLines(pbp);
        lines_.clear();
        for (int i = 1; i <= pbp.PbpLineCount; ++i)
            lines_.push_back(pbp.PbpLines[static_cast<std::size_t>(i)]);
        if (previous) previous->ShowPlayResult(ctx);
        window_.HoldForKeyPlay(ctx, lines_);
    }
    engine::PresenterService* previous;

private:
    AutoplayWindow& window_;
    std::vector<std::string> lines_;
};

AutoplayWindow::AutoplayWindow(core::Session& session, SeasonWindowHooks hooks, GamePlayer* player,
                               QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKAUTOPLAY");
    setWindowTitle("Pelvane Hockey Scheduled Games");
    if (!player) {
        core::Program& program = session_.program;
        auto engine =
            std::make_unique<EngineGamePlayer>(session_.league, program.Era, session_.dice, &program.Phrases,
                                               &program.Settings.SetupData, &program.SeasonMonthNames);
        engine->SetAllTimeRecordsFolder(core::HockeyFolder(program.Paths.DataRoot));
        engine->SetRunTally(&program.GameEvents);
        ownPlayer_ = std::move(engine);
        player = ownPlayer_.get();
    }
    autoplay_ = std::make_unique<Autoplay>(session_.league, *player, &session_.program.Era);
    autoplay_->MonthNames = &session_.program.SeasonMonthNames;
    autoplay_->GameStarting = [this](int index) { showGameStarting(index); };
    if (auto* engine = dynamic_cast<EngineGamePlayer*>(player)) {
        livePresenter_ = std::make_unique<LivePresenter>(*this, engine->Services().presenter);
        engine->Services().presenter = livePresenter_.get();
        enginePlayer_ = engine;
        // The live panel only shows plays: a day played side by side plays without it.
        engine->WatchingPresenter = livePresenter_.get();
        // A game the user joined is played on from where it stands on the game window.
        engine->TakeOver = [this](engine::Game& game, engine::PlayServices& services) {
            if (joinedGame_ != 0 && hooks_.PlayJoinedGame) hooks_.PlayJoinedGame(this, game, services);
        };
    }
    if (hooks_.PlayScheduledGame)
        autoplay_->PlayHumanGame = [this](int index) { hooks_.PlayScheduledGame(this, index); };

    // The calendar and the play buttons.
    calendarFrame = new QGroupBox(this);
    QGroupBox* frame1 = calendarFrame;
    LeagueNameLabel = new QLabel(frame1);
    LeagueNameLabel->setAlignment(Qt::AlignCenter);
    QFont big = LeagueNameLabel->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    LeagueNameLabel->setFont(big);
    MonthView = new QCalendarWidget(frame1);
    MonthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    DateLabel = new QLabel("Today", frame1);
    DateLabel->setAlignment(Qt::AlignCenter);
    DateLabel->setFont(big);
    const char* captions[] = {"", "Play Day", "Play Through", "Play Month", "Play All Games"};
    auto* left = new QVBoxLayout(frame1);
    left->addWidget(LeagueNameLabel);
    left->addWidget(MonthView);
    left->addWidget(DateLabel);
    for (int i = 1; i <= 4; ++i) {
        PlayDayCommand[static_cast<std::size_t>(i)] = new QPushButton(captions[i], frame1);
        left->addWidget(PlayDayCommand[static_cast<std::size_t>(i)]);
        connect(PlayDayCommand[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { onPlayDayClicked(i); });
    }
    RunProgress = new QProgressBar(frame1);
    RunProgress->setRange(0, 1);
    RunProgress->setValue(0);
    RunProgress->setTextVisible(true);
    RunProgress->setAlignment(Qt::AlignCenter);
    RunProgress->hide();
    left->addWidget(RunProgress);
    auto* pauseExit = new QHBoxLayout;
    PauseCommand = new QPushButton("Pause", frame1);
    exitButton = new QPushButton("Exit", frame1);
    pauseExit->addWidget(PauseCommand);
    pauseExit->addWidget(exitButton);
    left->addLayout(pauseExit);
    buildTeamListsAndOptions(frame1, left);
    SeasonCompleteLabel = new QLabel("Season Complete", frame1);
    SeasonCompleteLabel->setAlignment(Qt::AlignCenter);
    SeasonCompleteLabel->setStyleSheet("color: #FFFFFF; background-color: #FF0000; font-weight: bold;");
    SeasonCompleteLabel->hide();
    left->addWidget(SeasonCompleteLabel);
    PlayoffFolderLabel = new QLabel(q(kPlayoffFolderBoardText), frame1);
    PlayoffFolderLabel->setWordWrap(true);
    // It wraps within the frame's width and never widens the frame.
    PlayoffFolderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PlayoffFolderLabel->setStyleSheet(
        "color: #FFFFFF; background-color: #FF0000; font-weight: bold; padding: 4px;");
    PlayoffFolderLabel->hide();
    left->addWidget(PlayoffFolderLabel);
    left->addStretch();

    // The board of tiles with its scroll bar, and the day's game list under it.
    Board = new AutoplayTileBoard(this);
    Board->logoOf = [this](int team) { return logoOf(team); };
    Board->clicked = [this](int tile, AutoplayTileBoard::Part part) {
        switch (part) {
            case AutoplayTileBoard::Part::Play:
                onGamePlayClicked(tile);
                break;
            case AutoplayTileBoard::Part::Auto:
                onGameAutoClicked(tile);
                break;
            case AutoplayTileBoard::Part::Box:
                onGameBoxClicked(tile);
                break;
            case AutoplayTileBoard::Part::VisitorCoach:
                onVisitorGameCoachClicked(tile);
                break;
            case AutoplayTileBoard::Part::HomeCoach:
                onHomeGameCoachClicked(tile);
                break;
            case AutoplayTileBoard::Part::None:
                break;
        }
    };
    Board->boxHovered = [this](int tile) { onGameBoxMouseMoved(tile); };
    AutoPlayScroll = new QScrollBar(Qt::Vertical, this);
    AutoPlayScroll->setMaximum(0);
    Grid = new QTableWidget(1, 8, this);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->hide();
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setMaximumHeight(130);
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(Grid->font()).height() + 4);
    Grid->setWordWrap(false);
    auto* boardRow = new QHBoxLayout;
    boardRow->addWidget(Board, 1);
    boardRow->addWidget(AutoPlayScroll);
    auto* centre = new QVBoxLayout;
    centre->addLayout(boardRow, 1);
    centre->addWidget(Grid);

    // Standings, and the lower tabs: leaders, the live panel, highlights.
    Tabs = new QTabBar(this);
    for (const char* tab : {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24"})
        Tabs->addTab(tab);
    StandingsGrid = new QTableWidget(kStandingsRows, kStandingsColumns, this);
    StandingsGrid->verticalHeader()->hide();
    StandingsGrid->horizontalHeader()->hide();
    StandingsGrid->setSelectionMode(QAbstractItemView::NoSelection);
    StandingsGrid->setWordWrap(false);
    QFont small = StandingsGrid->font();
    small.setPointSize(std::max(6, small.pointSize() - 1));
    StandingsGrid->setFont(small);
    // Rows as high as the text, so that a division of twelve teams is seen whole.
    const int smallRow = QFontMetrics(small).height() + 3;
    StandingsGrid->verticalHeader()->setDefaultSectionSize(smallRow);
    StandingsGrid->verticalHeader()->setMinimumSectionSize(1);
    SideTabs = new QTabWidget(this);
    auto* leaders = new QWidget;
    auto* leaderLayout = new QGridLayout(leaders);
    for (int k = 0; k < kLeaderGrids; ++k) {
        QTableWidget* g = new QTableWidget(kLeaderGridRanks + 1, 3, leaders);
        g->verticalHeader()->hide();
        g->horizontalHeader()->hide();
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setWordWrap(false);
        g->setFont(small);
        g->verticalHeader()->setMinimumSectionSize(1);
        g->verticalHeader()->setDefaultSectionSize(smallRow);
        // The title and five ranks are seen whole; the grid never scrolls.
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setMinimumHeight((kLeaderGridRanks + 1) * smallRow + 2 * g->frameWidth());
        // The tab takes the room the board leaves it, whatever the grids' own wishes.
        g->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QPalette cells = g->palette();
        cells.setColor(QPalette::Base, Qt::white);
        g->setPalette(cells);
        LeaderGrid[static_cast<std::size_t>(k)] = g;
        leaderLayout->addWidget(g, k / 2, k % 2);
    }
    buildLeaderPhotos(leaderLayout);
    SideTabs->addTab(leaders, "Leaders");
    NowPlayingFrame = new QGroupBox("Now Playing");
    NowPlayingLabel = new QLabel(NowPlayingFrame);
    NowPlayingLabel->setFont(big);
    auto* scoreboard = new QGridLayout;
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        ScoreboardBK[i] = new QLabel(QString::fromUtf8("\u25BA"), NowPlayingFrame);
        ScoreboardBK[i]->hide();
        TeamImage[i] = new QLabel(NowPlayingFrame);
        TeamImage[i]->setFixedSize(32, 32);
        TeamImage[i]->setScaledContents(true);
        // Empty until the panel is set up for a game.
        TeamLabel[i] = new QLabel(NowPlayingFrame);
        ScoreLabel[i] = new QLabel(NowPlayingFrame);
        for (QLabel* l : {TeamLabel[i], ScoreLabel[i]}) {
            l->setAutoFillBackground(true);
            l->setFont(big);
        }
        scoreboard->addWidget(ScoreboardBK[i], side - 1, 0);
        scoreboard->addWidget(TeamImage[i], side - 1, 1);
        scoreboard->addWidget(TeamLabel[i], side - 1, 2);
        scoreboard->addWidget(ScoreLabel[i], side - 1, 3);
    }
    QUARTERLABEL = new QLabel(NowPlayingFrame);
    ClockLabel = new QLabel(NowPlayingFrame);
    NowPlayingTimerLabel = new QLabel("0", NowPlayingFrame);
    NowPlayingTimerLabel->hide();
    for (QLabel* l : {QUARTERLABEL, ClockLabel, NowPlayingTimerLabel}) l->setFont(big);
    scoreboard->addWidget(QUARTERLABEL, 0, 4);
    scoreboard->addWidget(ClockLabel, 1, 4);
    scoreboard->addWidget(NowPlayingTimerLabel, 0, 5, 2, 1);
    scoreboard->setColumnStretch(2, 1);
    // The score, period and clock keep room for their widest texts: the names take the rest.
    const QFontMetrics bigMetrics(big);
    for (std::size_t side = 1; side <= 2; ++side)
        ScoreLabel[side]->setMinimumWidth(bigMetrics.horizontalAdvance("99  "));
    QUARTERLABEL->setMinimumWidth(bigMetrics.horizontalAdvance(" 5 "));
    ClockLabel->setMinimumWidth(bigMetrics.horizontalAdvance("15:00 "));
    NowPlayingTimerLabel->setMinimumWidth(bigMetrics.horizontalAdvance(":00 "));
    PbpList = new QListWidget(NowPlayingFrame);
    ContinueCommand = new QPushButton("Continue", NowPlayingFrame);
    ContinueCommand->setToolTip(" Continue To Next Pause Situation. ");
    JoinGameCommand = new QPushButton("Join", NowPlayingFrame);
    JoinGameCommand->setToolTip(" Join the current game in progress. ");
    BoxCommand = new QPushButton("Box", NowPlayingFrame);
    BoxCommand->setToolTip(" View Boxscore. ");
    FinishGameCommand = new QPushButton("Finish", NowPlayingFrame);
    FinishGameCommand->setToolTip(" Finish This Game Without Pausing. ");
    NextPlayCommand = new QPushButton("Next", NowPlayingFrame);
    NextPlayCommand->setToolTip(" Move  Forward to next play. ");
    ExitCommand = new QPushButton("Exit", NowPlayingFrame);
    NotAvailableLabel = new QLabel("  No Games Selected  ", NowPlayingFrame);
    NotAvailableLabel->setAlignment(Qt::AlignCenter);
    NotAvailableLabel->setFont(big);
    auto* live = new QVBoxLayout(NowPlayingFrame);
    live->addWidget(NotAvailableLabel);
    live->addLayout(scoreboard);
    live->addWidget(PbpList, 1);
    live->addWidget(NowPlayingLabel);
    auto* liveButtons = new QHBoxLayout;
    for (QPushButton* b :
         {ContinueCommand, JoinGameCommand, BoxCommand, FinishGameCommand, NextPlayCommand, ExitCommand}) {
        liveButtons->addWidget(b);
        b->setEnabled(false);
    }
    live->addLayout(liveButtons);
    SideTabs->addTab(NowPlayingFrame, "Live");
    HighlightGrid = new QListWidget;
    SideTabs->addTab(HighlightGrid, "Highlights");
    buildMouseBox();
    // The calendar on the left; the board with the leaders, live and highlights tabs beside it,
    // and the standings across the width below them.
    auto* side = new QVBoxLayout;
    side->addWidget(SideTabs, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(centre, 3);
    top->addLayout(side, 2);
    auto* standings = new QVBoxLayout;
    standings->setSpacing(0);
    standings->addWidget(Tabs);
    standings->addWidget(StandingsGrid, 1);
    auto* main = new QVBoxLayout;
    main->addLayout(top, 3);
    main->addLayout(standings, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame1);
    layout->addLayout(main, 1);
    buildToolsMenu(layout);
    resize(platform::qt::FitToScreen(QSize(1500, 860)));
    // The main window's texture lies behind the window and its board; without one both keep
    // their own look.
    if (platform::qt::UseMainWindowTexture(this)) platform::qt::UseMainWindowTexture(Board);

    connect(PauseCommand, &QPushButton::clicked, this, [this] { onPauseClicked(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(MonthView, &QCalendarWidget::selectionChanged, this, [this] { MonthView_DateClick(); });
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int c) { onGridClicked(r, c); });
    connect(Tabs, &QTabBar::tabBarClicked, this, [this](int tab) { onTabChanged(tab); });
    connect(AutoPlayScroll, &QScrollBar::valueChanged, this, [this](int v) { Board->setFirstRow(v); });
    connect(ContinueCommand, &QPushButton::clicked, this, [this] { onContinueClicked(); });
    connect(FinishGameCommand, &QPushButton::clicked, this, [this] { onFinishGameClicked(); });
    connect(NextPlayCommand, &QPushButton::clicked, this, [this] { onNextPlayClicked(); });
    connect(JoinGameCommand, &QPushButton::clicked, this, [this] { onJoinGameClicked(); });
    connect(BoxCommand, &QPushButton::clicked, this, [this] { onBoxClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] { onLivePanelExitClicked(); });
    // Leaving the "Live" tab lets a held game go on.
    connect(SideTabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1) return;
        pauseCountdownActive_ = false;
        autoplay_->AutoplayHold = false;
    });
    NowPlayingTimer.setInterval(1000);
    connect(&NowPlayingTimer, &QTimer::timeout, this, [this] { onNowPlayingTimerTimeout(); });
    playTimer.setInterval(1);
    connect(&playTimer, &QTimer::timeout, this, [this] { onPlayTimer(); });
}

AutoplayWindow::~AutoplayWindow() {
    // The player may outlive the window: it gets its own presenter back.
    if (enginePlayer_ && livePresenter_)
        enginePlayer_->Services().presenter = static_cast<LivePresenter&>(*livePresenter_).previous;
    if (enginePlayer_) enginePlayer_->TakeOver = nullptr;
}

void AutoplayWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    onActivated();
    playTimer.start();
}

void AutoplayWindow::hideEvent(QHideEvent* e) {
    playTimer.stop();
    QDialog::hideEvent(e);
}

void AutoplayWindow::closeEvent(QCloseEvent* e) {
    // Closing the window is its Exit: marked games go back to unplayed and are saved.
    const std::string problem = autoplay_->Exit();
    if (!problem.empty()) dialogs().message(this, q(problem), "Schedule", Icon::Warning);
    QDialog::closeEvent(e);
}

void AutoplayWindow::onActivated() {
    core::League& league = session_.league;
    const auto& rules = league.Rules.LeagueRules;
    // The run's last games are saved, and a league a failed save left unread is read again.
    const std::string lastSave = autoplay_->Activated();
    const std::string readAgain = autoplay_->ReadLeagueAgainIfNeeded();
    for (const std::string* problem : {&lastSave, &readAgain})
        if (!problem->empty() && (problem == &lastSave || lastSave.find(readAgain) == std::string::npos))
            dialogs().message(this, q(*problem), "Pelvane Hockey Scheduled Games", Icon::Warning);
    autoplay_->ComputerGameSpeed = session_.program.Settings.SetupData.ViewComputerPlays;
    showSavedOptions();
    DisplayLeagueLogo();
    SeasonCompleteLabel->hide();
    LeagueNameLabel->setText(q(platform::TrimSpaces(rules.LeagueName)));
    // The lists' headings and the league's name take the main window's season colour.
    headingColour_ = hooks_.HeadingColour ? platform::qt::toQColor(hooks_.HeadingColour())
                                          : Grid->palette().color(QPalette::Button);
    LeagueNameLabel->setAutoFillBackground(true);
    QPalette namePalette = LeagueNameLabel->palette();
    namePalette.setColor(QPalette::Window, headingColour_);
    LeagueNameLabel->setPalette(namePalette);
    settingTickerCheck_ = true;
    TickerCheck->setChecked(rules.GameScoreTicker == 1);
    settingTickerCheck_ = false;

    try {
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
    }
    // Marks on file are left over from a run that ended without unmarking (the posting saves the
    // schedule with the run's marks, and a killed run never gets to Pause or Exit). No run goes on
    // past an activation, so they would only make the next Play request play them too.
    UnmarkAll(league.ScheduleGames);
    ListTeams.clear();
    const QSignalBlocker blockSelect(SelectTeamList);
    const QSignalBlocker blockUnselect(UnselectTeamList);
    SelectTeamList->clear();
    UnselectTeamList->clear();
    for (std::size_t t = 1; t < league.Teams.size() && t <= static_cast<std::size_t>(core::kMaxTeams); ++t) {
        if (league.Teams[t].Active != 1) continue;
        ListTeams.push_back(static_cast<int>(t));
        const QString name = q(league.Teams[t].City.substr(0, 20));
        SelectTeamList->addItem(name);
        UnselectTeamList->addItem(name);
    }
    SelectTeamList->setCurrentIndex(-1);
    UnselectTeamList->setCurrentIndex(-1);

    RunProgress->hide();
    // A playoff folder's schedule is the regular season's: nothing of it is offered to play, and
    // the board stands on the season's last day.
    const bool playoffFolder = core::IsPlayoffFolder(rules);
    PlayoffFolderLabel->setVisible(playoffFolder);
    for (QWidget* play : {static_cast<QWidget*>(PlayDayCommand[1]), static_cast<QWidget*>(PlayDayCommand[2]),
                          static_cast<QWidget*>(PlayDayCommand[3]), static_cast<QWidget*>(PlayDayCommand[4]),
                          static_cast<QWidget*>(SelectTeamList), static_cast<QWidget*>(UnselectTeamList)})
        play->setEnabled(!playoffFolder);
    SeasonCompleteFlag = SeasonComplete(league.ScheduleGames);
    // The first date with a game to play; a complete season stays on its last date, so that the
    // calendar, the play buttons and the date label all name the day the board shows.
    const BoardDate first = FirstOpenDate(league.ScheduleGames);
    if ((SeasonCompleteFlag || playoffFolder) && !league.ScheduleGames.empty())
        moveCalendar(league.ScheduleGames.back().Month, league.ScheduleGames.back().Day);
    else
        moveCalendar(first.month, first.day);
    UpdateAutoplayCalendarDates();
    DisplayStandings();
    if (SeasonCompleteFlag) {
        SeasonCompleteLabel->show();
        DisplaySked();
    }
}

void AutoplayWindow::handle(const AutoplayResult& r) {
    core::League& league = session_.league;
    switch (r.step) {
        case AutoplayStep::Played: {
            const core::GameRecord& g = league.ScheduleGames.at(static_cast<std::size_t>(r.gameIndex - 1));
            // A side-by-side step posts the day's games at once.
            countRunProgress(std::max(1, r.gamesPosted) - r.gamesLost);
            auto name = [&](int t) {
                return t >= 1 && static_cast<std::size_t>(t) < league.Teams.size()
                           ? platform::TrimSpaces(league.Teams[static_cast<std::size_t>(t)].City)
                           : std::string();
            };
            NowPlayingLabel->setText(q(name(g.VisitorTeam) + " " + std::to_string(r.outcome.visitorGoals) +
                                       "\n" + name(g.HomeTeam) + " " + std::to_string(r.outcome.homeGoals) +
                                       "\nFinal"));
            // One redraw per game: on the game's date, which may be a new one.
            if (g.Month != BoardMonth || g.Day != BoardDay) setBoardDate(g.Month, g.Day);
            SeasonCompleteFlag = SeasonComplete(league.ScheduleGames);
            DisplaySked(false);
            DisplayStandings();
            if (SeasonCompleteFlag) SeasonCompleteLabel->show();
            // A run that ended with this game: the board takes the next command.
            if (!autoplay_->AutoplayOn) Board->setButtonsEnabled(true);
            // A game the user chose to follow ("Regular - View Plays") or joined on the game
            // window closes with its result.
            const bool joined = r.gameIndex == std::exchange(joinedGame_, 0);
            if (joined) {
                // The live panel stood at the moment of the join: it shows the final now.
                ScoreLabel[1]->setText(QString::number(r.outcome.visitorGoals) + "  ");
                ScoreLabel[2]->setText(QString::number(r.outcome.homeGoals) + "  ");
                QUARTERLABEL->setText("F");
                ClockLabel->setText("0:00");
            }
            if (autoplay_->ComputerGameSpeed == 1 || joined) {
                // The summary, the play-by-play, the stars and the score come from the game as it
                // was stored.
                FinishedGameView view = PostedGameView(
                    league, LoadBoxScoreFile(league.LeagueFolder, platform::TrimSpaces(g.BoxFile)),
                    g.VisitorTeam, g.HomeTeam, r.outcome.visitorGoals, r.outcome.homeGoals);
                view.boxFileName = platform::TrimSpaces(g.BoxFile);
                GameFinishedDialog done(session_, hooks_, this);
                done.ShowGame(view);
                RunModal(done);
            }
            break;
        }
        case AutoplayStep::NothingMarked:
            Board->setButtonsEnabled(true);
            if (!r.message.empty()) dialogs().message(this, q(r.message), q(kNothingMarkedMessage));
            break;
        case AutoplayStep::AllPlayed:
            countRunProgress(-r.gamesLost);
            Board->setButtonsEnabled(true);
            if (!r.message.empty()) {
                dialogs().message(this, q(r.message), q(r.message));
                // The requested days are done: the board goes on to the next day to play.
                showOpenDate();
            }
            break;
        case AutoplayStep::HumanGame: {
            // The game window has closed: the board shows the game's day with its result.
            const core::GameRecord& g = league.ScheduleGames.at(static_cast<std::size_t>(r.gameIndex - 1));
            if (g.Month != BoardMonth || g.Day != BoardDay) setBoardDate(g.Month, g.Day);
            SeasonCompleteFlag = SeasonComplete(league.ScheduleGames);
            DisplaySked();
            DisplayStandings();
            if (SeasonCompleteFlag) SeasonCompleteLabel->show();
            if (!r.message.empty()) {
                Board->setButtonsEnabled(true);
                dialogs().message(this, q(r.message), "Pelvane Hockey Scheduled Games", Icon::Warning);
            } else if (autoplay_->AutoplayOn) {
                // A watched game of the run: counted, and the next game asked for follows.
                countRunProgress(1);
            } else {
                Board->setButtonsEnabled(true);
                tellWhyTheRunStopped(g, r.outcome.posted, false);
            }
            break;
        }
        case AutoplayStep::Failed:
            joinedGame_ = 0;
            // The games a failed save took back are no longer counted: the board shows them
            // unplayed.
            countRunProgress(r.gamesPosted - r.gamesLost);
            DisplaySked();
            DisplayStandings();
            dialogs().message(this, q(r.message), "Pelvane Hockey Scheduled Games", Icon::Warning);
            break;
        case AutoplayStep::Busy:
        case AutoplayStep::Idle:
            break;
    }
}

void AutoplayWindow::beginRunProgress() {
    int requested = 0;
    for (const core::GameRecord& g : session_.league.ScheduleGames) requested += g.Status == "N" ? 1 : 0;
    RunProgress->setRange(0, std::max(1, requested));
    RunProgress->setValue(0);
    RunProgress->setFormat("%v of %m games played");
    RunProgress->setVisible(requested > 0);
    // The first game is played before the event loop runs again: the bar is placed and drawn now.
    calendarFrame->layout()->activate();
    RunProgress->repaint();
}

void AutoplayWindow::tellWhyTheRunStopped(const core::GameRecord& game, bool posted, bool counted) {
    if (!RunProgress->isVisible()) return;
    // A game the game window posted is counted here; one the run posted itself is counted already.
    // The count reads again what the run's last save left unsaved.
    countRunProgress(posted && !counted ? 1 : 0);
    // A game left unfinished on the game window is one of the games not played, not another.
    const int others = RunProgress->maximum() - RunProgress->value() - (posted ? 0 : 1);
    if (others > 0)
        dialogs().message(this, q(RunStoppedText(game, others)), "Pelvane Hockey Scheduled Games");
}

bool AutoplayWindow::refusedInPlayoffFolder() {
    if (!core::IsPlayoffFolder(session_.league.Rules.LeagueRules)) return false;
    dialogs().message(this, q(kPlayoffFolderBoardText), q(kNothingMarkedMessage));
    return true;
}

void AutoplayWindow::countRunProgress(int games) {
    if (!RunProgress->isVisible()) return;
    RunProgress->setValue(std::clamp(RunProgress->value() + games, 0, RunProgress->maximum()));
    // Games held in memory until the run's next save are said to be so: a save that fails
    // takes them back.
    const int unsaved = autoplay_->GamesNotYetSaved();
    RunProgress->setFormat(unsaved > 0 ? QString("%v of %m games played, %1 not yet saved").arg(unsaved)
                                       : QString("%v of %m games played"));
}

void AutoplayWindow::onPlayDayClicked(int index) {
    if (index < 1 || index > 4 || refusedInPlayoffFolder()) return;
    // A month and the rest of the season play each day's games side by side, unless the live
    // panel shows the games play by play.
    autoplay_->SideBySide = (index == 3 || index == 4) && SideTabs->currentIndex() != 1;
    bool nothingMarked = false;
    AutoplayResult r =
        autoplay_->PlayDay(static_cast<PlayRange>(index), BoardMonth, BoardDay, [this, &nothingMarked] {
            nothingMarked = !AnyGameMarked(session_.league.ScheduleGames);
            beginRunProgress();
        });
    AutoPlayScroll->setValue(0);
    // A button that found nothing to play says what it looked for, whether or not an earlier run
    // has been through the timer; an empty schedule keeps its own message.
    if (nothingMarked && !session_.league.ScheduleGames.empty() &&
        (r.step == AutoplayStep::AllPlayed || r.step == AutoplayStep::NothingMarked) &&
        (r.message.empty() || r.message == kAllPlayedMessage || r.message == kNothingMarkedMessage)) {
        r.step = AutoplayStep::NothingMarked;
        r.message = NothingToPlayText(static_cast<PlayRange>(index), BoardMonth, BoardDay,
                                      session_.program.SeasonMonthNames);
    }
    handle(r);
}

void AutoplayWindow::saveSchedule() {
    try {
        SaveLeagueSchedule(session_.league);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
    }
}

void AutoplayWindow::onPauseClicked() {
    const std::string problem = autoplay_->Pause();
    countRunProgress(-autoplay_->TakeGamesLost());
    if (!problem.empty()) dialogs().message(this, q(problem), "Schedule", Icon::Warning);
    DisplaySked();
    Board->setButtonsEnabled(true);
}

void AutoplayWindow::onExitClicked() {
    MouseBox->hide();
    SeasonCompleteLabel->hide();
    const std::string problem = autoplay_->Exit();
    if (!problem.empty()) dialogs().message(this, q(problem), "Schedule", Icon::Warning);
    accept();
}

void AutoplayWindow::onPlayTimer() {
    if (!isVisible() || !autoplay_->TimerMayStart()) return;
    // "View Computer vs Computer Plays" turned off or on meanwhile (in a watched game's set-up)
    // holds for the games after it: straight through, or each on the game window.
    autoplay_->ComputerGameSpeed = session_.program.Settings.SetupData.ViewComputerPlays;
    // The user turned to the live panel: the run goes on a game at a time, shown.
    if (SideTabs->currentIndex() == 1) autoplay_->SideBySide = false;
    handle(autoplay_->TimerTick());
}

}  // namespace season::ui
