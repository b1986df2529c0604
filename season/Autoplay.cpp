#include "season/Autoplay.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/records/ScheduleFiles.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace season {

namespace {

bool isOpen(const core::GameRecord& g) { return g.Status == "U" || g.Status == "N"; }
bool bothComputer(const core::GameRecord& g) { return g.CoachFlags[0] == "C" && g.CoachFlags[1] == "C"; }

int monthLength(int month) {
    switch (month) {
        case 2:
            return 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

const std::string& autoplayMonthName(int month, const core::SeasonMonthNameList& names) {
    return names[static_cast<std::size_t>(std::clamp(AutoplaySeasonMonth(month), 1, 12))];
}

std::string teamName(const core::League& league, int team) {
    // A team table that could not be read again (its folder gone) names no city: the number does.
    const std::string city = team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()
                                 ? std::string()
                                 : platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].City);
    return city.empty() ? "team " + std::to_string(team) : city;
}

}  // namespace

int AutoplaySeasonMonth(int m) { return (m >= 9 && m <= 12) ? m - 8 : m + 4; }

int DateKey(const core::GameRecord& g) { return AutoplaySeasonMonth(g.Month) * 100 + g.Day; }

int MarkGamesForPlay(std::vector<core::GameRecord>& games, PlayRange range, int M, int D) {
    int marked = 0;
    for (core::GameRecord& g : games) {
        if (g.Status != "U") continue;
        const int m = g.Month, d = g.Day;
        bool mark = false;
        switch (range) {
            case PlayRange::Day:
                mark = d == D && m == M;
                break;
            case PlayRange::Through:
                // This button's season begins with August.
                mark = (d <= D && m == M) || ((M >= 8 && M <= 12) ? (m >= 8 && m < M) : (m < M || m >= 8));
                break;
            case PlayRange::Month:
                mark = m == M;
                break;
            case PlayRange::All:
                mark = true;
                break;
        }
        if (mark) {
            g.Status = "N";
            ++marked;
        }
    }
    return marked;
}

int UnmarkAll(std::vector<core::GameRecord>& games) {
    int n = 0;
    for (core::GameRecord& g : games)
        if (g.Status == "N") {
            g.Status = "U";
            ++n;
        }
    return n;
}

bool AnyGameMarked(const std::vector<core::GameRecord>& games) {
    return std::any_of(games.begin(), games.end(), [](const core::GameRecord& g) { return g.Status == "N"; });
}

bool HasHumanCoach(const core::GameRecord& g) { return g.CoachFlags[0] == "H" || g.CoachFlags[1] == "H"; }

int NextMarkedGame(const std::vector<core::GameRecord>& games) {
    int humanKey = kNoGameKey;
    for (const core::GameRecord& g : games)
        if (g.Status == "N" && HasHumanCoach(g)) humanKey = std::min(humanKey, DateKey(g));
    int best = 0, computerKey = kNoGameKey;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const core::GameRecord& g = games[i];
        if (g.Status != "N" || !bothComputer(g)) continue;
        const int key = DateKey(g);
        if (key < computerKey && key <= humanKey) {
            computerKey = key;
            best = static_cast<int>(i) + 1;
        }
    }
    // A marked game of any coaching dated before the computer game goes first, lowest index
    // among equal dates.
    int earliest = computerKey, earliestIndex = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const core::GameRecord& g = games[i];
        if (g.Status == "N" && DateKey(g) < earliest) {
            earliest = DateKey(g);
            earliestIndex = static_cast<int>(i) + 1;
        }
    }
    return earliestIndex != 0 ? earliestIndex : best;
}

BoardDate FirstOpenDate(const std::vector<core::GameRecord>& games) {
    int seasonMonth = 13, day = 31;
    for (const core::GameRecord& g : games) {
        if (!isOpen(g)) continue;
        const int sm = AutoplaySeasonMonth(g.Month);
        if (sm < seasonMonth || (sm == seasonMonth && g.Day <= day)) {
            seasonMonth = sm;
            day = g.Day;
        }
    }
    int month = seasonMonth + 8;
    if (month > 12) month -= 12;
    return {month, std::min(day, monthLength(month))};
}

bool SeasonComplete(const std::vector<core::GameRecord>& games) {
    return std::none_of(games.begin(), games.end(), isOpen);
}

std::array<std::string, 3> PlayCaptions(int month, int day, const core::SeasonMonthNameList& names) {
    const std::string& name = autoplayMonthName(month, names);
    const std::string shortDate = name.substr(0, 3) + " " + std::to_string(day);
    return {"Play " + shortDate, "Play Through " + shortDate, "Play " + name};
}

std::string DateLabelText(int month, int day, const core::SeasonMonthNameList& names) {
    const std::string text = autoplayMonthName(month, names) + " " + std::to_string(day);
    return text.size() < 5 ? std::string("Today") : text;
}

void SaveLeagueSchedule(core::League& league) {
    // Tables not read again after a failed save may hold games the files do not.
    if (!league.NotReadAgain.empty())
        throw platform::FileError(league.LeagueFolder, "was not given the schedule: " + league.NotReadAgain);
    const std::int16_t firstYear = league.Teams.size() > 1 ? league.Teams[1].SeasonYear : std::int16_t{0};
    core::SaveSchedule(league.LeagueFolder, league.Rules.ScheduleFileText, league.ScheduleGames,
                       league.CalendarYear, firstYear);
}

std::string NoScheduleText(const std::string& scheduleFileName) {
    return std::string(kNothingMarkedMessage) + ": the schedule \"" + scheduleFileName +
           "\" of this league holds no games (the file is missing or empty). Make or import a schedule, "
           "then mark the games to play.";
}

Autoplay::Autoplay(core::League& league, GamePlayer& player, const core::EraTable* era)
    : league_(league), player_(player), era_(era) {}

Autoplay::~Autoplay() { endRun(); }

std::string Autoplay::endRun() {
    if (!run_) return {};
    std::string problem = run_->End();
    countLost();
    run_.reset();
    lostCounted_ = 0;
    return problem;
}

std::string Autoplay::CommitPending() {
    if (!run_) return {};
    std::string problem = run_->Commit();
    countLost();
    // The games played on would build on a league that has just been read again.
    if (!problem.empty()) AutoplayOn = false;
    return problem;
}

RunLoss Autoplay::takeLoss() {
    if (!run_) return {};
    RunLoss loss = run_->TakeLoss();
    countLost();
    return loss;
}

void Autoplay::countLost() {
    if (!run_) return;
    gamesLost_ += run_->GamesLost() - lostCounted_;
    lostCounted_ = run_->GamesLost();
}

core::GameRecord* Autoplay::scheduleGame(int index) {
    if (index < 1 || static_cast<std::size_t>(index) > league_.ScheduleGames.size()) return nullptr;
    return &league_.ScheduleGames[static_cast<std::size_t>(index - 1)];
}

RunGame Autoplay::runGame(const GameToPlay& game, const PlayedGameOutcome& outcome) const {
    RunGame g;
    g.scheduleIndex = game.scheduleIndex;
    g.name = teamName(league_, game.visitor) + " at " + teamName(league_, game.home);
    g.date = MonthNames ? DateLabelText(game.calendarMonth, game.day, *MonthNames)
                        : std::to_string(game.calendarMonth) + "/" + std::to_string(game.day);
    g.boxFile = outcome.boxFileName;
    g.filmFile = outcome.filmFileName;
    return g;
}

void Autoplay::notePosted(const GameToPlay& game, const PlayedGameOutcome& outcome) {
    if (run_) run_->NotePosted(runGame(game, outcome));
}

std::string Autoplay::ReadLeagueAgainIfNeeded() {
    if (league_.NotReadAgain.empty() || !era_) return league_.NotReadAgain;
    return ReadLeagueAgain(league_, *era_);
}

void Autoplay::PlayRequested(bool singleGame) {
    // An earlier Exit of the now-playing panel stopped the timer for good; a new request of the
    // user starts a new run.
    NowPlayingExitRequested = false;
    AutoplayHalted = false;
    SingleGameAuto = singleGame;
    gamesLost_ = 0;
}

AutoplayResult Autoplay::PlayDay(PlayRange range, int month, int day, const std::function<void()>& marked) {
    PlayRequested(false);
    MarkGamesForPlay(league_.ScheduleGames, range, month, day);
    if (marked) marked();
    return PlayCommandChosen();
}

AutoplayResult Autoplay::PlayCommandChosen() {
    AutoplayResult r = playCommandChosen();
    r.gamesLost += std::exchange(gamesLost_, 0);
    return r;
}

AutoplayResult Autoplay::playCommandChosen() {
    AutoplayResult r;
    // A game is never started inside another: a request while one is being played waits for
    // the timer after its end.
    if (gameRunning_) {
        r.step = AutoplayStep::Busy;
        r.gameIndex = CurrentGameIndex;
        return r;
    }
    AutoplayPaused = false;
    if (!league_.NotReadAgain.empty()) {
        // Nothing plays on from tables that may hold games the files do not.
        UnmarkAll(league_.ScheduleGames);
        AutoplayOn = false;
        r.step = AutoplayStep::Failed;
        r.message = endRun();
        r.message += (r.message.empty() ? "" : "\n") +
                     std::string("No game is played until the league has been read again from its files. ") +
                     league_.NotReadAgain;
        return r;
    }
    if (!TimerStarted && !AnyGameMarked(league_.ScheduleGames)) {
        r.step = AutoplayStep::NothingMarked;
        r.message = league_.ScheduleGames.empty() ? NoScheduleText(league_.Rules.ScheduleFileText)
                                                  : kNothingMarkedMessage;
        return r;
    }
    AutoplayOn = true;
    CurrentGameIndex = NextMarkedGame(league_.ScheduleGames);
    if (CurrentGameIndex == 0) {
        AutoplayOn = false;
        // The run's last games reach the disk now.
        r.message = endRun();
        r.step = r.message.empty() ? AutoplayStep::AllPlayed : AutoplayStep::Failed;
        if (!SingleGameAuto && r.message.empty()) r.message = kAllPlayedMessage;
        return r;
    }
    if (GameStarting) GameStarting(CurrentGameIndex);
    core::GameRecord& g = league_.ScheduleGames[static_cast<std::size_t>(CurrentGameIndex - 1)];
    // A computer game watched play by play is shown on the game window, where there is one.
    const bool watched = ComputerGameSpeed == 1 && PlayHumanGame;
    if (bothComputer(g) && !watched) {
        if (!run_) run_ = std::make_unique<PostingRun>(league_, era_);
        // A tile's single game and a game shown play by play go alone.
        AutoplayResult played =
            SideBySide && ComputerGameSpeed == 0 && !SingleGameAuto && player_.PlaysDaysSideBySide()
                ? playComputerDay(CurrentGameIndex)
                : playComputerGame(CurrentGameIndex);
        if (!AutoplayOn) {
            const std::string problem = endRun();
            if (!problem.empty()) {
                // The run's last save failed: the game just played may be among those not kept.
                played.message += (played.message.empty() ? "" : "\n") + problem;
                played.step = AutoplayStep::Failed;
            }
        }
        return played;
    }
    // The game window posts the game alone: the run's games so far reach the disk first. A game
    // with a human coach ends the run, played or not; the games asked for are watched in turn,
    // until one is left before its end.
    AutoplayOn = false;
    if (const std::string problem = endRun(); !problem.empty()) {
        r.step = AutoplayStep::Failed;
        r.message = problem;
        return r;
    }
    if (PlayHumanGame) return playHumanGame(CurrentGameIndex, watched && bothComputer(g));
    g.Status = "U";
    r.step = AutoplayStep::HumanGame;
    r.gameIndex = CurrentGameIndex;
    r.message =
        "Games with a human coach are played on the game screen, which is not available in this version.";
    return r;
}

GameToPlay Autoplay::gameToPlay(int index) const {
    GameToPlay game;
    const core::GameRecord& g = league_.ScheduleGames[static_cast<std::size_t>(index - 1)];
    game.visitor = g.VisitorTeam;
    game.home = g.HomeTeam;
    game.calendarMonth = g.Month;
    game.seasonMonth = AutoplaySeasonMonth(g.Month);
    game.day = g.Day;
    // The season's second calendar year begins in January.
    game.gameYear = league_.CalendarYear + (game.seasonMonth >= 5 ? 1 : 0);
    game.scheduleIndex = index;
    return game;
}

AutoplayResult Autoplay::playComputerGame(int index) {
    AutoplayResult r;
    r.gameIndex = index;
    const GameToPlay game = gameToPlay(index);
    FinishRequested = false;
    gameRunning_ = true;
    try {
        r.outcome = player_.PlayAndPost(game);
    } catch (const std::exception& e) {
        r.outcome = PlayedGameOutcome{};
        r.outcome.message = e.what();
    }
    gameRunning_ = false;

    const core::GameRecord* g = scheduleGame(index);
    if (r.outcome.posted && g && g->Status == "P") {
        notePosted(game, r.outcome);
        r.step = AutoplayStep::Played;
        r.gamesPosted = 1;
        return r;
    }
    return abandon(std::move(r), game);
}

AutoplayResult Autoplay::playComputerDay(int index) {
    std::vector<GameToPlay> games;
    {
        // The games of the date in the order one-at-a-time play takes them: each is the next
        // marked game once those before it are played; a team's second game waits for the next
        // round.
        std::vector<std::size_t> taken;
        std::vector<bool> busy(league_.Teams.size() + 1, false);
        const int date = DateKey(league_.ScheduleGames[static_cast<std::size_t>(index - 1)]);
        for (int next = index; next != 0; next = NextMarkedGame(league_.ScheduleGames)) {
            core::GameRecord& g = league_.ScheduleGames[static_cast<std::size_t>(next - 1)];
            if (!bothComputer(g) || DateKey(g) != date) break;
            const auto team = [&](int t) {
                return static_cast<std::size_t>(std::clamp<int>(t, 0, static_cast<int>(busy.size()) - 1));
            };
            if (busy[team(g.VisitorTeam)] || busy[team(g.HomeTeam)]) break;
            busy[team(g.VisitorTeam)] = busy[team(g.HomeTeam)] = true;
            games.push_back(gameToPlay(next));
            taken.push_back(static_cast<std::size_t>(next - 1));
            g.Status = "Q";  // looked past while the rest of the day is gathered
        }
        for (std::size_t i : taken) league_.ScheduleGames[i].Status = "N";
    }
    AutoplayResult r;
    r.gameIndex = index;
    FinishRequested = false;
    gameRunning_ = true;
    std::optional<std::size_t> failed;
    try {
        player_.PlayAndPostDay(games, [&](std::size_t i, const PlayedGameOutcome& outcome) {
            r.outcome = outcome;
            r.gameIndex = games[i].scheduleIndex;
            const core::GameRecord* g = scheduleGame(r.gameIndex);
            if (outcome.posted && g && g->Status == "P") {
                notePosted(games[i], outcome);
                ++r.gamesPosted;
                return true;
            }
            failed = i;
            return false;
        });
    } catch (const std::exception& e) {
        r.outcome = PlayedGameOutcome{};
        r.outcome.message = e.what();
        failed = 0;
        for (std::size_t i = 0; i < games.size(); ++i)
            if (const core::GameRecord* g = scheduleGame(games[i].scheduleIndex); !g || g->Status != "P") {
                failed = i;
                break;
            }
    }
    gameRunning_ = false;
    if (!failed) {
        r.step = AutoplayStep::Played;
        return r;
    }
    r.gameIndex = games[*failed].scheduleIndex;
    return abandon(std::move(r), games[*failed]);
}

AutoplayResult Autoplay::abandon(AutoplayResult r, const GameToPlay& game) {
    // A game that did not finish or was not posted is abandoned, never replayed in a loop: it
    // goes back to unplayed, the schedule is saved and the run ends with the reason.
    AutoplayOn = false;
    if (core::GameRecord* g = scheduleGame(game.scheduleIndex)) {
        // Tables that could not be read again still hold what the failed posting did to them:
        // the board shows the game as the files hold it.
        const bool notKept = g->Status == "P" && !r.outcome.posted && !league_.NotReadAgain.empty();
        if (g->Status == "N" || notKept) g->Status = "U";
    }
    r.step = AutoplayStep::Failed;
    if (const RunLoss loss = takeLoss(); loss.failed) {
        // A save of the run failed under this posting: the games it held went with it, and the
        // league was read again from its files (or could not be).
        const RunGame current = runGame(game, PlayedGameOutcome{});
        r.message = RunLossText(loss, &current, league_.NotReadAgain);
        if (const std::string more = endRun(); !more.empty()) r.message += "\n" + more;
        return r;
    }
    std::string problem;
    saveSchedule(problem);
    std::string why = r.outcome.message;
    if (r.outcome.posted) why = "its schedule entry was not marked played.";
    if (why.empty()) why = "the game could not be played.";
    r.message =
        teamName(league_, game.visitor) + " at " + teamName(league_, game.home) + " was not posted: " + why;
    std::error_code ec;
    if (!league_.NotReadAgain.empty())
        r.message += "\n" + league_.NotReadAgain;
    else if (!std::filesystem::is_directory(league_.LeagueFolder, ec))
        r.message += "\n" + LeagueFolderGoneText(league_.LeagueFolder);
    if (!problem.empty()) r.message += "\n" + problem;
    return r;
}

AutoplayResult Autoplay::playHumanGame(int index, bool watchedInTurn) {
    AutoplayResult r;
    r.step = AutoplayStep::HumanGame;
    r.gameIndex = index;
    FinishRequested = false;
    gameRunning_ = true;
    try {
        PlayHumanGame(index);
    } catch (const std::exception& e) {
        r.message = e.what();
    }
    gameRunning_ = false;
    core::GameRecord* g = scheduleGame(index);
    r.outcome.posted = g && g->Status == "P";
    if (r.outcome.posted) {
        r.outcome.visitorGoals = g->VisitorScore;
        r.outcome.homeGoals = g->HomeScore;
        r.outcome.boxFileName = platform::TrimSpaces(g->BoxFile);
    }
    // A watched computer game played to its end leaves the run going: the next game asked for
    // follows it.
    if (watchedInTurn && r.outcome.posted && r.message.empty()) {
        AutoplayOn = true;
        return r;
    }
    // A game left unfinished goes back to unplayed, and with the run over nothing else stays
    // marked (the posting of a finished one with a human coach unmarked the rest already).
    if (g && g->Status == "N") g->Status = "U";
    if (UnmarkAll(league_.ScheduleGames) > 0 || !r.outcome.posted) {
        std::string problem;
        saveSchedule(problem);
        if (!problem.empty()) r.message += (r.message.empty() ? "" : "\n") + problem;
    }
    return r;
}

bool Autoplay::TimerMayStart() const {
    return AutoplayOn && !AutoplayPaused && !AutoplayHold && !NowPlayingExitRequested && !AutoplayHalted &&
           !FinishRequested && !gameRunning_;
}

AutoplayResult Autoplay::TimerTick() {
    if (!TimerMayStart()) return {};
    TimerStarted = true;
    return PlayCommandChosen();
}

void Autoplay::saveSchedule(std::string& problem) {
    try {
        // Marks in tables that could not be read again are not worth a schedule written over
        // the files with the games they may hold.
        if (league_.NotReadAgain.empty()) SaveLeagueSchedule(league_);
        // The run stops here: the saves of its last games reach the disk now, not later.
        platform::DeferredSync::flushPending();
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (const std::string lost = endRun(); !lost.empty()) problem += (problem.empty() ? "" : "\n") + lost;
}

std::string Autoplay::Pause() {
    UnmarkAll(league_.ScheduleGames);
    std::string problem;
    saveSchedule(problem);
    AutoplayPaused = true;
    AutoplayOn = false;
    return problem;
}

std::string Autoplay::Exit() {
    AutoplayHold = false;
    FinishRequested = false;
    AutoplayOn = false;
    UnmarkAll(league_.ScheduleGames);
    std::string problem;
    saveSchedule(problem);
    return problem;
}

std::string Autoplay::ExitNowPlaying() {
    std::string problem = Exit();
    NowPlayingExitRequested = true;
    AutoplayHalted = true;
    TimerStarted = false;
    AutoplayPaused = true;
    return problem;
}

std::string Autoplay::Activated() {
    TimerStarted = false;
    AutoplayOn = false;
    // A failed commit has read the league again from its files; the next run starts from there.
    return endRun();
}

}  // namespace season
