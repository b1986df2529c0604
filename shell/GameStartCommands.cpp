#include "shell/GameStartCommands.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/records/PlayoffFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/TeamLoad.h"
#include "core/teamload/TeamLoadRecords.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameView.h"
#include "engine/game/WaitService.h"
#include "engine/lines/UnitChoice.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "reports/ExchangeSort.h"
#include "season/Autoplay.h"
#include "season/GameInProgress.h"
#include "season/PostingClockService.h"
#include "shell/TeamFolderList.h"

namespace shell {

namespace {

// The flags a start path may set, as they stood before it began.
struct StartFlags {
    int ScenarioGame = 0;
    std::string GameKind, ScheduledGame;
    engine::Word ZoomTarget = engine::Word::None;
    bool PlayoffGame = false, GameInProgress = false, ResumePending = false, FirstPlayRun = false,
         NewsRefresh = false;
    int NewsHold = 0;
    core::PerSide<std::string> SideControl;
    int AutoplayFromMenu = 0, KeyPlayHoldActive = 0, AutoplayHold = 0;
    int GameScreenOpened = 0, StartingLineupsShown = 0, RemoteSide = 0;
    core::PerSide<int> SideStartChecked{};
    int DriverGameFlag = 0, ResolveGameFlag = 0;
};

// Puts the flags back when a start path ends without a game being played; a path that saw a
// game through calls keep().
class StartFlagGuard {
public:
    explicit StartFlagGuard(GameStartContext& ctx) : ctx_(ctx) {
        const engine::Game& g = *ctx.state.game;
        const GameStartFlags& f = ctx.flags;
        saved_ = StartFlags{
            g.start.ScenarioGame,  g.Sides.GameKind,       f.ScheduledGame,       g.modes.ZoomTarget,
            g.Sides.PlayoffGame,   g.Sides.GameInProgress, g.Sides.ResumePending, g.Sides.FirstPlayRun,
            ctx.state.NewsRefresh, ctx.state.NewsHold,     g.Sides.SideControl,   f.AutoplayFromMenu,
            f.KeyPlayHoldActive,   f.AutoplayHold,         f.GameScreenOpened,    f.StartingLineupsShown,
            f.RemoteSide,          f.SideStartChecked,     f.DriverGameFlag,      f.ResolveGameFlag};
    }
    ~StartFlagGuard() {
        if (!kept_) restore();
    }
    StartFlagGuard(const StartFlagGuard&) = delete;
    StartFlagGuard& operator=(const StartFlagGuard&) = delete;

    void keep() { kept_ = true; }
    void keepIf(WindowOutcome outcome) {
        if (outcome == WindowOutcome::GamePlayed) keep();
    }
    void restore() {
        kept_ = true;
        engine::Game& g = *ctx_.state.game;
        GameStartFlags& f = ctx_.flags;
        g.start.ScenarioGame = saved_.ScenarioGame;
        g.Sides.GameKind = saved_.GameKind;
        g.Sides.PlayoffGame = saved_.PlayoffGame;
        f.ScheduledGame = saved_.ScheduledGame;
        g.modes.ZoomTarget = saved_.ZoomTarget;
        g.Sides.GameInProgress = saved_.GameInProgress;
        g.Sides.ResumePending = saved_.ResumePending;
        g.Sides.FirstPlayRun = saved_.FirstPlayRun;
        ctx_.state.NewsRefresh = saved_.NewsRefresh;
        ctx_.state.NewsHold = saved_.NewsHold;
        g.Sides.SideControl = saved_.SideControl;
        f.AutoplayFromMenu = saved_.AutoplayFromMenu;
        f.KeyPlayHoldActive = saved_.KeyPlayHoldActive;
        f.AutoplayHold = saved_.AutoplayHold;
        f.GameScreenOpened = saved_.GameScreenOpened;
        f.StartingLineupsShown = saved_.StartingLineupsShown;
        f.RemoteSide = saved_.RemoteSide;
        f.SideStartChecked = saved_.SideStartChecked;
        f.DriverGameFlag = saved_.DriverGameFlag;
        f.ResolveGameFlag = saved_.ResolveGameFlag;
    }

private:
    GameStartContext& ctx_;
    StartFlags saved_;
    bool kept_ = false;
};

// Runs `fn` with a game context over the current game (no screen, no waits).
template <class Fn>
void withGameContext(GameStartContext& ctx, Fn fn) {
    engine::NullGameView view;
    engine::NoWaitService wait;
    core::Program& program = ctx.session.program;
    engine::GameContext game{*ctx.state.game,
                             ctx.session.league,
                             program.Era,
                             ctx.session.dice,
                             ctx.windows.Services(),
                             view,
                             wait,
                             &program.Phrases,
                             &program.Settings.SetupData};
    fn(game);
}

void emptySides(engine::Game& g) {
    for (auto& side : g.Sides.SidePlayers)
        for (core::PlayerRecord& slot : side) slot = core::PlayerRecord{};
}

void setFirstPlayRun(engine::Game& g, bool run) { g.Sides.FirstPlayRun = run; }

// What the side ratings read besides the players; set before a side is loaded.
void setRatingInputs(GameStartContext& ctx) {
    engine::Game& g = *ctx.state.game;
    g.Sides.RealFightDataFlag = core::RealFightDataFlagOf(ctx.session.league);
    g.Sides.FullSeason2020Flag = core::FullSeason2020FlagOf(ctx.session.league.Players);
}

void loadSide(GameStartContext& ctx, int side, int team, std::vector<std::string>& notes,
              const std::filesystem::path& folder = {}) {
    engine::Game& g = *ctx.state.game;
    const LeagueFolderSwap from(ctx.session.league, folder);
    g.flow.CurrentSide = side;
    ctx.flags.CurrentTeam = team;
    g.Sides.SideTeam[side] = static_cast<std::int16_t>(team);
    core::TeamLoad load{ctx.session.league,
                        ctx.session.program.Era,
                        ctx.session.dice,
                        g.Sides,
                        team,
                        side,
                        g.start.GameMonth,
                        g.start.GameDay,
                        {}};
    load.ArenaSoundTable = &ctx.session.program.Settings.ProgramSoundSettings;
    core::LoadTeam(load);
    notes.insert(notes.end(), load.messages.begin(), load.messages.end());
}

// Reads the playoff file of the active league into the league's bracket.
bool loadPlayoffs(GameStartContext& ctx, std::vector<std::string>& notes) {
    core::League& league = ctx.session.league;
    std::vector<std::int16_t> active(league.Teams.size(), 0);
    for (std::size_t t = 1; t < league.Teams.size(); ++t) active[t] = league.Teams[t].Active;
    try {
        core::LoadPlayoffs(league.Playoffs, league.LeagueFolder, league.LeagueYear(), active);
        return true;
    } catch (const std::exception& e) {
        notes.push_back(e.what());
        return false;
    }
}

void report(GameStartContext& ctx, const std::vector<std::string>& notes) {
    if (!notes.empty()) ctx.windows.Notes(notes);
}

// Exhibition and scenario games: the user picks the teams in the team chooser.
void startExhibition(GameStartContext& ctx, int scenario) {
    StartFlagGuard guard(ctx);
    engine::Game& g = *ctx.state.game;
    g.start.ScenarioGame = scenario;
    PrepareGame(ctx);
    g.Sides.PlayoffGame = false;
    ctx.state.NewsRefresh = false;
    ctx.state.SetGameInProgress(true);
    g.Sides.GameKind = "E";
    ctx.flags.ScheduledGame = "N";
    g.Sides.SideControl[1] = "H";
    g.Sides.SideControl[2] = "H";
    if (ctx.windows.ShowTeamChooser() == WindowOutcome::GamePlayed)
        guard.keep();
    else
        guard.restore();
    ctx.state.SetGameInProgress(false);
    // The game screen clears it once the scenario is drawn; a scenario abandoned before that
    // must not carry over into the next game.
    g.start.ScenarioGame = 0;
}

// Unscheduled league and playoff games; the chooser's game (if any) sees them through. The
// game starts afresh, as an exhibition does: the set-up window after the chooser must not read
// the clock or the first play of the game played before.
void startUnscheduled(GameStartContext& ctx, bool playoff) {
    StartFlagGuard guard(ctx);
    engine::Game& g = *ctx.state.game;
    PrepareGame(ctx);
    ctx.state.SetGameInProgress(true);
    g.Sides.GameKind = "L";
    g.Sides.PlayoffGame = playoff;
    guard.keepIf(ctx.windows.ShowTeamChooser());
}

}  // namespace

void PrepareGame(GameStartContext& ctx) {
    withGameContext(ctx, [](engine::GameContext& game) { engine::PrepareGame(game); });
    ctx.flags.DriverGameFlag = 0;
    ctx.flags.ResolveGameFlag = 0;
}

std::string TeamChooserCaption(const engine::Game& game) {
    // The playoff start is a league game too; the chooser still says which of the two it is.
    if (game.Sides.GameKind != "E")
        return game.Sides.PlayoffGame ? "Choose teams for an unscheduled playoff game."
                                      : "Choose teams for an unscheduled league game.";
    return game.start.ScenarioGame == 1 ? "Choose teams for a scenario game."
                                        : "Choose teams for an exhibition game.";
}

std::vector<std::string> LoadGameTeams(GameStartContext& ctx, int visitor, int home,
                                       const SideFolders& folders) {
    std::vector<std::string> notes;
    setRatingInputs(ctx);
    loadSide(ctx, 1, visitor, notes, folders[1]);
    loadSide(ctx, 2, home, notes, folders[2]);
    return notes;
}

std::vector<std::string> LoadChosenTeam(GameStartContext& ctx, int side, int team,
                                        const std::filesystem::path& folder) {
    std::vector<std::string> notes;
    engine::Game& g = *ctx.state.game;
    const LeagueFolderSwap from(ctx.session.league, folder);
    setRatingInputs(ctx);
    g.flow.CurrentSide = side;
    ctx.flags.CurrentTeam = team;
    g.Sides.SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(team);
    int month = g.start.GameMonth;
    int day = g.start.GameDay;
    core::TeamLoad load{
        ctx.session.league, ctx.session.program.Era, ctx.session.dice, g.Sides, team, side, month, day, {}};
    // A team whose arena sounds were never set up takes those of the custom sounds form.
    load.ArenaSoundTable = &ctx.session.program.Settings.ProgramSoundSettings;
    core::LoadTeam(load);
    notes.insert(notes.end(), load.messages.begin(), load.messages.end());
    return notes;
}

std::vector<int> ChooserTeamNumbers(const core::TeamTable& teams) {
    std::vector<std::pair<int, std::string>> rows;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        std::string name = team.City.substr(0, 20);
        name.resize(20, ' ');
        rows.emplace_back(t, std::move(name));
    }
    reports::exchangeSort(
        rows, [](const auto& a, const auto& b) { return platform::CompareAsRead(a.second, b.second) > 0; });
    std::vector<int> numbers;
    for (const auto& row : rows) numbers.push_back(row.first);
    return numbers;
}

int ChooserCalendarYear(const core::TeamTable& teams, int month) {
    const int year = teams.size() > 1 ? teams[1].SeasonYear : 0;
    return (year >= 1920 && year <= 2050 ? year : 2011) + (month >= 1 && month <= 8 ? 1 : 0);
}

std::optional<ChooserDay> PlayoffChooserDate(const core::League& league) {
    int seasonMonth = 0, day = 0;
    auto consider = [&](const core::GameRecord& g) {
        if (g.Month < 1 || g.Month > 12 || g.Day < 1) return;
        const int m = core::SeasonMonthOf(g.Month);
        if (m * 100 + g.Day > seasonMonth * 100 + day) {
            seasonMonth = m;
            day = g.Day;
        }
    };
    for (const core::GameRecord& g : league.ScheduleGames) consider(g);
    std::vector<core::GameRecord> played;
    try {
        played = core::LoadScores(league.LeagueFolder);
    } catch (const std::exception&) {
        // Without the played games the schedule alone dates the playoffs.
    }
    for (const core::GameRecord& g : played) consider(g);
    if (seasonMonth == 0) return std::nullopt;
    core::AdvanceSeasonDay(seasonMonth, day);
    core::AdvanceSeasonDay(seasonMonth, day);
    ChooserDay out;
    out.month = seasonMonth + 8 > 12 ? seasonMonth - 4 : seasonMonth + 8;
    out.day = day;
    out.year = ChooserCalendarYear(league.Teams, out.month);
    return out;
}

ChooserDay LeagueChooserDate(const core::League& league) {
    const season::BoardDate open = season::FirstOpenDate(league.ScheduleGames);
    return {ChooserCalendarYear(league.Teams, open.month), open.month, open.day};
}

std::string ChooserGameKindLabel(const engine::Game& game) {
    return game.Sides.PlayoffGame ? "Playoff Game" : "League Game";
}

void ReadGameDate(GameStartContext& ctx, int year, int calendarMonth, int day) {
    engine::Game& g = *ctx.state.game;
    g.start.GameDay = day;
    ctx.flags.GameYear = year;
    ctx.flags.CalendarDate[0] = calendarMonth;
    g.start.GameMonth = calendarMonth >= 9 ? calendarMonth - 8 : calendarMonth + 4;
}

std::optional<std::string> ChosenTeamsRefusal(const GameStartContext& ctx, int visitor, int home,
                                              const SideFolders& folders) {
    const engine::Game& g = *ctx.state.game;
    if (g.start.GameDay == 0 || g.start.GameMonth == 0 || ctx.flags.GameYear == 0)
        return std::string("You must select a month, day, and year for this game!");
    if (visitor == 0 || home == 0) return std::string("You must select two teams!");
    if (g.Sides.GameKind == "L" && visitor == home)
        return std::string("You must select two different teams for a league game!");
    // The game holds one team record per team number: one number from two folders would show
    // the visitor with the home team's name, colours and plan.
    const auto folderOf = [&](int side) {
        const std::filesystem::path& f = folders[static_cast<std::size_t>(side)];
        return f.empty() ? ctx.session.league.LeagueFolder : f;
    };
    if (visitor == home && !SameFolder(folderOf(1), folderOf(2)))
        return std::string(kSameNumberTwoLeaguesRefusal);
    return std::nullopt;
}

bool AnySideFromAnotherFolder(const SideFolders& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [](const std::filesystem::path& f) { return !f.empty(); });
}

namespace {

WindowOutcome loadTeamsAndShowGameScreen(GameStartContext& ctx, int visitor, int home, bool setUp,
                                         const SideFolders& folders = {}) {
    report(ctx, LoadGameTeams(ctx, visitor, home, folders));
    if (setUp) {
        engine::Game& g = *ctx.state.game;
        g.modes.FastMode = 0;
        // A scenario is set where it starts before the set-up window opens, so the window sees
        // its period, clock and a game under way (its zoom choices, its "Continue"); the first
        // decision follows the coaches chosen there, on the game screen.
        if (g.start.ScenarioGame == 1) {
            PrepareGame(ctx);
            withGameContext(ctx, [&](engine::GameContext& game) { ApplyScenario(game, ctx.flags.Scenario); });
        }
        ctx.windows.ShowGameSetup();
        ctx.flags.PreferencesForGameStart = 0;
    }
    return ctx.windows.ShowGameScreen() == WindowOutcome::GamePlayed ? WindowOutcome::GamePlayed
                                                                     : WindowOutcome::Closed;
}

}  // namespace

WindowOutcome PlayChosenTeams(GameStartContext& ctx, int visitor, int home, const SideFolders& folders) {
    // The game screen keeps nothing of another league's team in the active league's folder;
    // the folders go with the game and no further.
    ctx.flags.TeamFolders = folders;
    ctx.flags.PreferencesForGameStart = 1;
    struct Clear {
        GameStartFlags& flags;
        ~Clear() {
            flags.TeamFolders = {};
            flags.PreferencesForGameStart = 0;
        }
    } clear{ctx.flags};
    return loadTeamsAndShowGameScreen(ctx, visitor, home, true, folders);
}

namespace {

// A schedule game still to play, its teams loaded for the game screen. `upcoming`: started from
// the opening screen's upcoming games, where both sides start with a human coach and the set-up
// window decides who coaches; otherwise the coaches are those its schedule entry names.
WindowOutcome playScheduleEntry(GameStartContext& ctx, int scheduleIndex, bool upcoming) {
    core::League& league = ctx.session.league;
    if (scheduleIndex < 1 || static_cast<std::size_t>(scheduleIndex) > league.ScheduleGames.size())
        return WindowOutcome::Closed;
    const core::GameRecord entry = league.ScheduleGames[static_cast<std::size_t>(scheduleIndex - 1)];
    if (entry.Status == "P") return WindowOutcome::Closed;
    WindowOutcome outcome = WindowOutcome::Closed;
    {
        StartFlagGuard guard(ctx);
        engine::Game& g = *ctx.state.game;
        g.start.ScenarioGame = 0;
        g.Sides.GameKind = "L";
        g.Sides.PlayoffGame = false;
        ctx.flags.ScheduledGame = "Y";
        ctx.flags.CurrentGameIndex = scheduleIndex;
        ctx.flags.CalendarDate[0] = entry.Month;
        g.start.GameMonth = season::AutoplaySeasonMonth(entry.Month);
        g.start.GameDay = entry.Day;
        for (int side = 1; side <= 2; ++side)
            g.Sides.SideControl[static_cast<std::size_t>(side)] =
                upcoming || entry.CoachFlags[static_cast<std::size_t>(side - 1)] == "H" ? "H" : "C";
        ctx.state.SetGameInProgress(true);
        outcome = loadTeamsAndShowGameScreen(ctx, entry.VisitorTeam, entry.HomeTeam, upcoming);
        guard.keepIf(outcome);
    }
    ctx.state.SetGameInProgress(false);
    ctx.flags.ScheduledGame = "N";
    return outcome;
}

}  // namespace

WindowOutcome PlayScheduledGame(GameStartContext& ctx, int scheduleIndex) {
    return playScheduleEntry(ctx, scheduleIndex, false);
}

WindowOutcome PlayUpcomingGame(GameStartContext& ctx, int scheduleIndex) {
    return playScheduleEntry(ctx, scheduleIndex, true);
}

WindowOutcome PlayPlayoffGame(GameStartContext& ctx, const season::GameToPlay& game,
                              const core::PerSide<std::string>& coaches) {
    WindowOutcome outcome = WindowOutcome::Closed;
    engine::Game& g = *ctx.state.game;
    {
        StartFlagGuard guard(ctx);
        g.start.ScenarioGame = 0;
        g.Sides.GameKind = "L";
        g.Sides.PlayoffGame = true;
        g.start.PlayoffSeries = game.series;
        ctx.flags.ScheduledGame = "N";
        ctx.flags.GameYear = game.gameYear;
        ctx.flags.CalendarDate[0] = game.calendarMonth;
        g.start.GameMonth = game.seasonMonth;
        g.start.GameDay = game.day;
        for (int side = 1; side <= 2; ++side) {
            const auto s = static_cast<std::size_t>(side);
            g.Sides.SideControl[s] = coaches[s] == "H" ? "H" : "C";
        }
        ctx.state.SetGameInProgress(true);
        outcome = loadTeamsAndShowGameScreen(ctx, game.visitor, game.home, false);
        guard.keepIf(outcome);
    }
    ctx.state.SetGameInProgress(false);
    ctx.flags.GameYear = 0;
    g.start.PlayoffSeries = 0;
    return outcome;
}

void EXHIBITIONGAME(GameStartContext& ctx) { startExhibition(ctx, 0); }

void ScenarioGameMenu(GameStartContext& ctx) { startExhibition(ctx, 1); }

void LEAGUEGAME(GameStartContext& ctx) { startUnscheduled(ctx, false); }

void UnscheduledPlayoffGamesMenu(GameStartContext& ctx) { startUnscheduled(ctx, true); }

void SCHEDULEDGAME(GameStartContext& ctx) {
    {
        StartFlagGuard guard(ctx);
        engine::Game& g = *ctx.state.game;
        g.start.ScenarioGame = 0;
        g.Sides.PlayoffGame = false;
        ctx.state.SetGameInProgress(true);
        ctx.flags.AutoplayFromMenu = 1;
        ctx.flags.KeyPlayHoldActive = 0;
        ctx.flags.AutoplayHold = 0;
        guard.keepIf(ctx.windows.ShowAutoplay());
    }
    ctx.flags.AutoplayFromMenu = 0;
    ctx.state.SetGameInProgress(false);
    ctx.state.NewsRefresh = true;
    ctx.windows.SetNews();
    ctx.windows.PaintNews();
}

void ScheduledPlayoffGamesMenu(GameStartContext& ctx) {
    {
        StartFlagGuard guard(ctx);
        ctx.state.game->Sides.PlayoffGame = true;
        ctx.flags.AutoplayFromMenu = 1;
        ctx.flags.KeyPlayHoldActive = 0;
        ctx.flags.AutoplayHold = 0;
        guard.keepIf(ctx.windows.ShowAutoplay());
    }
    ctx.flags.AutoplayFromMenu = 0;
}

namespace {

void showPlayoffBrackets(GameStartContext& ctx) {
    StartFlagGuard guard(ctx);
    engine::Game& g = *ctx.state.game;
    std::vector<std::string> notes;
    ctx.windows.WaitCursor(true);
    emptySides(g);
    ctx.state.SetGameInProgress(true);
    ctx.flags.ScheduledGame = "N";
    g.Sides.GameKind = "E";
    g.Sides.PlayoffGame = true;
    if (loadPlayoffs(ctx, notes)) {
        guard.keepIf(ctx.windows.ShowPlayoffBrackets());
        try {
            core::SavePlayoffs(ctx.session.league.Playoffs, ctx.session.league.LeagueFolder);
        } catch (const std::exception& e) {
            notes.push_back(e.what());
        }
    }
    ctx.windows.WaitCursor(false);
    report(ctx, notes);
}

}  // namespace

void TOURNAMENTGAMEMENU(GameStartContext& ctx) {
    showPlayoffBrackets(ctx);
    // The bracket's games change the standings, the bracket and the recent games: the opening
    // screen is built again once the window has closed and no game is in progress, as the main
    // window does when it comes back to the front, not only at the next change of folder.
    ctx.state.NewsRefresh = true;
    ctx.windows.SetNews();
    ctx.windows.PaintNews();
}

void PlayoffBracketsCommand(GameStartContext& ctx) {
    showPlayoffBrackets(ctx);
    ctx.state.NewsHold = 0;
    ctx.windows.SetNews();
    ctx.windows.PaintNews();
}

SavedGameBlock SavedGameBlockOf(const season::StoredGame& stored) {
    SavedGameBlock block;
    block.VisitorTeam = stored.SideTeam[1];
    block.HomeTeam = stored.SideTeam[2];
    block.PlayoffFlag = stored.PlayoffGame ? "Y" : "N";
    block.PlayoffSeriesValues = stored.PlayoffValues;
    block.Play = season::KeptPlayOf(stored);
    block.PlayerNumbers = stored.PlayerNumbers;
    block.ScheduleGame = stored.AutoplayGame ? stored.CurrentGameIndex : 0;
    block.GameKind = stored.GameKind;
    block.GameMonth = stored.GameMonth;
    block.GameDay = stored.GameDay;
    return block;
}

bool LoadSavedGame(GameStartContext& ctx, SavedGameBlock& block) {
    engine::Game& g = *ctx.state.game;
    std::string message;
    const auto stored =
        season::LoadBoxScoreFile(ctx.session.league.LeagueFolder, ctx.flags.BoxFileName, &message);
    if (!stored) {
        ctx.windows.Notes({message});
        return false;
    }
    season::RestoreStoredGame(*stored, g, g.Sides.GameInProgress);
    block = SavedGameBlockOf(*stored);
    return true;
}

namespace {

bool activeTeam(const core::League& league, int team) {
    return team >= 1 && team <= core::kMaxTeams && static_cast<std::size_t>(team) < league.Teams.size() &&
           league.Teams[static_cast<std::size_t>(team)].Active == 1;
}

// The side whose loaded roster is not the one the saved game was played with; 0 when both are.
int changedRosterSide(const engine::Game& g, const SavedGameBlock& block) {
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
            if (g.Sides.SidePlayers[side][slot].PlayerNumber != block.PlayerNumbers[side][slot])
                return static_cast<int>(side);
    return 0;
}

std::string cityOf(const core::League& league, int team) {
    return std::string(platform::TrimSpacesView(league.Teams[static_cast<std::size_t>(team)].City));
}

// The schedule game a saved league game is, when it names one or its date and teams match one;
// 0 for any other game. A game kept before its schedule game was stored with it is found by
// date and teams: an unplayed match first, else a played one.
int scheduleGameOf(const core::League& league, const SavedGameBlock& block) {
    const auto& schedule = league.ScheduleGames;
    if (block.ScheduleGame >= 1 && static_cast<std::size_t>(block.ScheduleGame) <= schedule.size())
        return block.ScheduleGame;
    if (platform::TrimSpaces(block.GameKind) != "L" || platform::TrimSpaces(block.PlayoffFlag) == "Y")
        return 0;
    const int month = season::CalendarMonthOf(block.GameMonth);
    int played = 0;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const auto& s = schedule[i];
        if (s.Day != block.GameDay || s.Month != month || s.VisitorTeam != block.VisitorTeam ||
            s.HomeTeam != block.HomeTeam)
            continue;
        if (s.Status != "P") return static_cast<int>(i) + 1;
        played = static_cast<int>(i) + 1;
    }
    return played;
}

}  // namespace

void RESUMEGAMEMENU(GameStartContext& ctx) {
    StartFlagGuard guard(ctx);
    engine::Game& g = *ctx.state.game;
    GameStartFlags& f = ctx.flags;
    core::League& league = ctx.session.league;
    std::vector<std::string> notes;

    emptySides(g);
    ctx.state.NewsHold = 1;
    f.BoxFileName.clear();
    ctx.windows.ShowResumeChoices();

    g.flow.GameOver = false;
    f.PresenterLineOffset = 0;
    f.GameNoteLines = {};
    f.RinkPictureLoaded = 0;
    g.modes.FastMode = 0;
    try {
        league.PlayedGames = core::LoadScores(league.LeagueFolder);
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
    } catch (const std::exception& e) {
        notes.push_back(e.what());
        report(ctx, notes);
        return;
    }
    if (f.BoxFileName.empty()) return;

    ctx.state.SetGameInProgress(true);
    g.Sides.ResumePending = true;
    g.modes.ZoomTarget = engine::Word::None;

    PrepareGame(ctx);
    SavedGameBlock block;
    if (!ctx.windows.LoadBoxScoreFile(block)) return;
    f.DriverGameFlag = 1;
    f.ResolveGameFlag = 1;
    // A damaged file, or one of another league, names teams this league does not have.
    if (!activeTeam(league, block.VisitorTeam) || !activeTeam(league, block.HomeTeam) ||
        block.VisitorTeam == block.HomeTeam) {
        report(ctx,
               {"\"" + f.BoxFileName + "\" is not a game of this league's teams; it cannot be resumed."});
        return;
    }
    // A game that has been posted is over for the league: resumed, it would be posted twice.
    if (const int scheduled = scheduleGameOf(league, block); scheduled != 0) {
        if (league.ScheduleGames[static_cast<std::size_t>(scheduled - 1)].Status == "P") {
            report(ctx, {"\"" + f.BoxFileName + "\" has been posted already; it cannot be resumed."});
            return;
        }
        // Posted at its end as that schedule game, which marks it played.
        f.ScheduledGame = "Y";
        f.CurrentGameIndex = scheduled;
    }
    setRatingInputs(ctx);
    loadSide(ctx, 1, block.VisitorTeam, notes);
    loadSide(ctx, 2, block.HomeTeam, notes);
    report(ctx, notes);
    if (const int side = changedRosterSide(g, block); side != 0) {
        report(ctx, {"The roster of " + cityOf(league, side == 1 ? block.VisitorTeam : block.HomeTeam) +
                     " has changed since this game was saved; it cannot be resumed."});
        return;
    }
    PrepareGame(ctx);
    if (!ctx.windows.LoadBoxScoreFile(block)) return;
    // Whether the kept game had run its first play, as the stored game tells it.
    const bool firstPlayHadRun = g.Sides.FirstPlayRun;

    // Season month 1 is September.
    int month = g.start.GameMonth + 8;
    if (month > 12) month -= 12;
    f.CalendarDate[0] = month;
    f.SideStartChecked = {0, 1, 1};

    g.Sides.PlayoffGame = platform::TrimSpaces(block.PlayoffFlag) == "Y";
    if (g.Sides.PlayoffGame) {
        notes.clear();
        const bool loaded = loadPlayoffs(ctx, notes);
        report(ctx, notes);
        if (!loaded) return;
        f.PlayoffSeriesValues = block.PlayoffSeriesValues;
    }

    withGameContext(ctx, [&](engine::GameContext& game) { season::ResumeKeptPlay(game, block.Play); });

    if (g.start.NetHost) {
        f.RemoteSide = 0;
        ctx.windows.ShowNetChooseTeam();
        if (f.RemoteSide == 0) {
            ctx.windows.Beep();
            return;
        }
        ctx.windows.SendNetGameData();
    } else {
        setFirstPlayRun(g, true);
    }
    // A game that had ended is loaded but not shown.
    if (g.flow.GameOver) return;

    // A game kept after its first play goes on as one: its lines keep the skaters on the ice and
    // the day's starting goalie is not put in again, so it plays on as it would have unclosed.
    setFirstPlayRun(g, firstPlayHadRun);
    f.GameScreenOpened = 1;
    // Its starting lineups were shown when it began: a game kept at its opening faceoff does
    // not show them again.
    f.StartingLineupsShown = 1;
    g.control.StartingLineupsShown = true;
    guard.keepIf(ctx.windows.ShowGameScreen());
    // The resumed game was posted as its schedule game, or left unfinished: the next game
    // started is no schedule game unless its own start makes it one.
    f.ScheduledGame = "N";
}

}  // namespace shell
