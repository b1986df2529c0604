// A season of autoplay on the sample league: every schedule game played headless by the engine's
// game player and posted, on a temporary copy of the league. Reports seconds per season (and for
// the first half of the schedule, so the growth with the schedule shows), then the played
// season's league averages per team-game beside the league's real season (its players' and
// teams' real statistics) and the era averages of the league's year, and the season means of
// the league calibration factors the games were prepared with.
//
//     bench_season [--keep-league=DIR] [--short-games] [--games=N] [--seed=N] [--threads=N]
//                  [--one-at-a-time] [benchmark flags]
//
// --keep-league copies the league as the last run left it into DIR (created, emptied first), so
// its files can be inspected. --short-games ends each game after its first plays with a 1-0 home
// win, which times loading, the loop and the posting alone. --games=N plays only the schedule's
// first N games, once, short enough to run under a profiler. --seed=N seeds the season's dice
// with N instead of the fixed seed, so two seeds show how far the league figures move by chance.
// The season plays each day's games side by side on --threads=N worker threads (default: the
// cores the program may run on), as "play the rest of the season" does; --one-at-a-time plays and
// posts one game after another with the one dice, as autoplay with a live panel does. Each run
// reports games per second, the threads used and the bytes the season wrote.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/league/SampleLeagueInstall.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/settings/PhraseTable.h"
#include "engine/game/Game.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "tests/season/ShortGameResolution.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSampleLeague = fs::path(PELVANE_INSTALL_DIR) / "Pelvane Sample League";
fs::path keepFolder;
bool shortGames = false;
std::uint64_t seed = 20251217;  // the dice of the season; --seed=N plays it with others
int threads = 0;                // 0: the cores the program may run on
bool oneAtATime = false;

// Bytes this process has handed to the system's write calls so far.
double bytesWritten() {
    std::FILE* f = std::fopen("/proc/self/io", "r");
    if (!f) return 0;
    char name[64];
    unsigned long long value = 0;
    double written = 0;
    while (std::fscanf(f, "%63s %llu", name, &value) == 2)
        if (std::string(name) == "wchar:") written = static_cast<double>(value);
    std::fclose(f);
    return written;
}

struct SeasonTotals {
    double teamGames = 0;
    long goals = 0, shots = 0, powerPlays = 0, powerPlayGoals = 0, penaltyMinutes = 0;
    long hits = 0, blockedShots = 0, faceoffs = 0, fighters = 0;
    long overtimeGames = 0, shootoutGames = 0;  // games decided past regulation (-1 when unknown)
    long scoringChances = 0;                    // the teams' season chances for (-1 when unknown)
};
SeasonTotals lastSeason, realSeason;
int playedGames = 0;

// The calibration factors of the games that were calibrated.
struct CalibrationMeans {
    int games = 0;
    double shotRate = 0, penaltyRate = 0, fightRate = 0, shooting = 0, powerPlay = 0;
};
CalibrationMeans calibration;

// Games the posting refused during the last season (their messages), each then replayed.
constexpr std::size_t kMostRefusals = 200;
std::vector<std::string> refused;
int lastYear = 0;
core::EraTable lastEra;

// The season as played: the schedule's results and the players' replay statistics, which the
// posting keeps in the league's player file.
SeasonTotals playedTotals(const core::League& league, const core::LeaguePlayers& players) {
    SeasonTotals t;
    for (const core::GameRecord& g : league.PlayedGames) {
        t.teamGames += 2;
        // A decided shootout adds one goal to the winner's stored score; it is no goal of play.
        t.goals += g.VisitorScore + g.HomeScore - (g.OvertimeKind == 2 ? 1 : 0);
        if (g.OvertimeKind == 1) ++t.overtimeGames;
        if (g.OvertimeKind == 2) ++t.shootoutGames;
        for (int s = 0; s < 2; ++s) {
            t.shots += g.ShotTotal[static_cast<std::size_t>(s)];
            t.powerPlays += g.GamePowerPlays[static_cast<std::size_t>(s)];
            t.powerPlayGoals += g.GamePowerPlayGoals[static_cast<std::size_t>(s)];
            t.penaltyMinutes += g.PimTotal[static_cast<std::size_t>(s)];
        }
    }
    for (const core::TeamRecord& team : league.Teams)
        if (team.Active == 1) t.scoringChances += team.SeasonCounters1076[0];
    for (const core::PlayerRecord& p : players) {
        const core::StatBlockRecord& s = p.stats(2);
        t.hits += s.Hits;
        t.blockedShots += s.BlockedShots;
        t.faceoffs += s.FaceoffsWon + s.FaceoffsLost;
        t.fighters += p.ReplayFights;
    }
    return t;
}

// The league's real season as its files keep it: the players' real statistics and the teams'
// real records. The files keep no power plays (coincidental minors give none), shootouts or
// scoring chances.
SeasonTotals realTotals(const core::League& league) {
    SeasonTotals t;
    for (const core::TeamRecord& team : league.Teams) {
        if (team.Active != 1) continue;
        t.teamGames += team.RealWins + team.RealLosses + team.RealTies + team.RealOvertimeLosses;
        t.overtimeGames += team.RealOvertimeLosses;
    }
    t.shootoutGames = -1;
    t.scoringChances = -1;
    for (const core::PlayerRecord& p : league.Players) {
        if (p.TeamNumber < 1) continue;
        const core::StatBlockRecord& s = p.stats(1);
        t.goals += s.Goals;
        t.shots += s.ShotsOnGoal;
        t.penaltyMinutes += s.PenaltyMinutes;
        t.hits += s.Hits;
        t.blockedShots += s.BlockedShots;
        t.faceoffs += s.FaceoffsWon + s.FaceoffsLost;
        t.fighters += p.RealFights;
    }
    return t;
}

// The autoplay's game player, noting the calibration factors each posted game was played with.
class NotingPlayer : public season::GamePlayer {
public:
    explicit NotingPlayer(season::EngineGamePlayer& inner) : inner_(inner) {}
    season::PlayedGameOutcome PlayAndPost(const season::GameToPlay& game) override {
        season::PlayedGameOutcome r = inner_.PlayAndPost(game);
        note(r, inner_.LastGame());
        return r;
    }
    bool PlaysDaysSideBySide() const override { return inner_.PlaysDaysSideBySide(); }
    void PlayAndPostDay(const std::vector<season::GameToPlay>& games, const DayPosted& posted) override {
        inner_.PlayAndPostDay(games, [&](std::size_t i, const season::PlayedGameOutcome& r) {
            note(r, inner_.PlaysSideBySide(games.size()) ? inner_.DayGame(i) : inner_.LastGame());
            return posted(i, r);
        });
    }

private:
    static void note(const season::PlayedGameOutcome& r, const engine::Game& game) {
        const engine::CalibrationState& c = game.calibration;
        if (r.posted && c.CalibrationActive) {
            ++calibration.games;
            calibration.shotRate += c.ShotRateFactor;
            calibration.penaltyRate += c.PenaltyRateFactor;
            calibration.fightRate += c.FightRateFactor;
            calibration.shooting += c.ShootingFactor;
            calibration.powerPlay += c.PowerPlayFactor;
        }
    }
    season::EngineGamePlayer& inner_;
};

// The phrase table the program loads at start-up (the factory phrases, a fresh program folder),
// so the games narrate as the program's do.
struct ProgramPhrases {
    core::PhraseTable table;
    core::SeasonMonthNameList months;
    ProgramPhrases() {
        pelvane::test::TempFolder program;
        core::DefaultPhraseList defaults;
        std::string file;
        core::LoadPlayByPlayPhrases(table, defaults, months, file, program.path());
    }
};

// Plays the first `games` schedule games of a fresh copy of the sample league.
void BM_AutoplaySeason(benchmark::State& state) {
    static const ProgramPhrases phrases;
    // The played leagues are removed once timing is over: removing a season's files is no part
    // of playing it, and takes the disk a while.
    std::vector<std::unique_ptr<pelvane::test::TempFolder>> played;
    for (auto _ : state) {
        state.PauseTiming();
        const auto& tmp = *played.emplace_back(std::make_unique<pelvane::test::TempFolder>());
        const fs::path folder = tmp.path() / kSampleLeague.filename();
        fs::copy(kSampleLeague, folder, fs::copy_options::recursive);
        // As the program installs the sample league: the era table learns its season's averages.
        core::EraTable era = pelvane::test::FixtureEraTable();
        core::TakeSeasonEraRows(folder, era);
        core::League league;
        core::LoadLeague(league, folder, era);
        league.PlayedGames = core::LoadScores(folder);
        core::Dice dice(seed);
        season::EngineGamePlayer player(league, era, dice, &phrases.table, nullptr, &phrases.months);
        player.EntryDate = "12-17-2026";
        player.SetThreads(threads);
        player.RunSeed = seed;
        pelvane::test::ShortGameResolution shortGame;
        if (shortGames) player.Services().resolution = &shortGame;
        // As the autoplay window runs it: a second's games committed together.
        calibration = CalibrationMeans{};
        NotingPlayer noting(player);
        season::Autoplay autoplay(league, noting, &era);
        autoplay.SideBySide = !oneAtATime;
        const auto limit = static_cast<std::size_t>(state.range(0));
        if (limit < league.ScheduleGames.size()) league.ScheduleGames.resize(limit);
        const double writtenBefore = bytesWritten();
        const auto started = std::chrono::steady_clock::now();
        state.ResumeTiming();

        season::AutoplayResult r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
        refused.clear();
        for (;;) {
            if (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) {
                r = autoplay.TimerTick();
            } else if (r.step == season::AutoplayStep::Failed && refused.size() < kMostRefusals) {
                // A game the posting refused is put back unplayed; it is played again with the
                // dice where they now stand, so the season still ends and the refusal is told.
                refused.push_back(r.message);
                r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
            } else {
                break;
            }
        }

        state.PauseTiming();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double written = bytesWritten() - writtenBefore;
        if (r.step != season::AutoplayStep::AllPlayed) {
            state.SkipWithError(("the season stopped: " + r.message).c_str());
            break;
        }
        lastSeason = playedTotals(league, core::readLeaguePlayers(folder));
        realSeason = realTotals(league);
        playedGames = static_cast<int>(league.PlayedGames.size());
        lastYear = league.LeagueYear();
        lastEra = era;
        state.counters["games"] = playedGames;
        state.counters["games_per_s"] = seconds > 0 ? playedGames / seconds : 0;
        state.counters["threads"] = oneAtATime ? 1 : player.Threads();
        state.counters["MB_written"] = written / 1e6;
        if (!keepFolder.empty()) {
            fs::remove_all(keepFolder);
            fs::create_directories(keepFolder.parent_path().empty() ? fs::path(".")
                                                                    : keepFolder.parent_path());
            fs::copy(folder, keepFolder, fs::copy_options::recursive);
        }
        state.ResumeTiming();
    }
}
int fixedGames = 0;

void row(const char* name, double played, double real, double era = -1) {
    std::printf("  %-30s %8.2f", name, played);
    if (real >= 0)
        std::printf("  %8.2f", real);
    else
        std::printf("  %8s", "-");
    if (era >= 0) std::printf("  %8.2f", era);
    std::printf("\n");
}

double perGame(long v, const SeasonTotals& t) { return t.teamGames > 0 ? v / t.teamGames : 0; }
double percent(long part, long whole) { return whole > 0 ? 100.0 * part / whole : 0; }
double savePercent(const SeasonTotals& t) {
    return t.shots > 0 ? 100.0 * (1.0 - double(t.goals) / t.shots) : 0;
}

void reportAverages() {
    const SeasonTotals& t = lastSeason;
    const SeasonTotals& r = realSeason;
    if (playedGames == 0) return;
    const core::EraRecord& e = lastEra.forYear(lastYear);
    const double eraShots = e.ProSavePct < 100 ? e.ProGoalsPerGame / (1.0 - e.ProSavePct / 100.0) : 0;
    std::printf("\nSeason of %d games, per team-game      played      real  era %d\n", playedGames, lastYear);
    row("goals (no shootout goals)", perGame(t.goals, t), perGame(r.goals, r), e.ProGoalsPerGame);
    row("shots on goal", perGame(t.shots, t), perGame(r.shots, r), eraShots);
    row("save percentage (goals/shots)", savePercent(t), savePercent(r), e.ProSavePct);
    row("power plays", perGame(t.powerPlays, t), perGame(r.powerPlays, r));
    row("power-play percentage", percent(t.powerPlayGoals, t.powerPlays),
        percent(r.powerPlayGoals, r.powerPlays), e.ProPowerPlayPct);
    row("penalty minutes", perGame(t.penaltyMinutes, t), perGame(r.penaltyMinutes, r), e.ProPimPerGame / 2.0);
    row("hits", perGame(t.hits, t), perGame(r.hits, r));
    row("blocked shots", perGame(t.blockedShots, t), perGame(r.blockedShots, r));
    row("faceoffs taken", perGame(t.faceoffs, t), perGame(r.faceoffs, r));
    row("scoring chances", perGame(t.scoringChances, t), -1);
    // Two fighters to a fight: fighters per team-game are fights per game, as the era keeps them.
    row("fights per game", perGame(t.fighters, t), perGame(r.fighters, r), e.FightsPerGame);
    std::printf("Share of games, %%\n");
    row("past regulation", percent(2 * (t.overtimeGames + t.shootoutGames), static_cast<long>(t.teamGames)),
        percent(2 * r.overtimeGames, static_cast<long>(r.teamGames)));
    row("decided in overtime", percent(2 * t.overtimeGames, static_cast<long>(t.teamGames)), -1);
    row("decided in a shootout", percent(2 * t.shootoutGames, static_cast<long>(t.teamGames)), -1);
    if (calibration.games > 0) {
        const double n = calibration.games;
        std::printf("Calibration factors, mean of the %d calibrated games (limits)\n", calibration.games);
        std::printf("  shot rate      %6.3f  (0.95..1.05)\n", calibration.shotRate / n);
        std::printf("  shooting       %6.3f  (0.90..1.10)\n", calibration.shooting / n);
        std::printf("  penalty rate   %6.3f  (0.90..1.10)\n", calibration.penaltyRate / n);
        std::printf("  fight rate     %6.3f  (0.50..1.50)\n", calibration.fightRate / n);
        std::printf("  power play     %6.3f  (0.63..1.41)\n", calibration.powerPlay / n);
    }
    if (!refused.empty()) {
        std::printf("%zu games were refused by the posting and played again:\n", refused.size());
        for (const std::string& m : refused) std::printf("  %s\n", m.c_str());
    }
    if (!keepFolder.empty()) std::printf("The played league is in %s\n", keepFolder.string().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string keep = "--keep-league=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(keep, 0) == 0)
            keepFolder = fs::absolute(arg.substr(keep.size()));
        else if (arg.rfind("--games=", 0) == 0)
            fixedGames = std::atoi(arg.c_str() + 8);
        else if (arg.rfind("--seed=", 0) == 0)
            seed = std::strtoull(arg.c_str() + 7, nullptr, 10);
        else if (arg.rfind("--threads=", 0) == 0)
            threads = std::atoi(arg.c_str() + 10);
        else if (arg == "--one-at-a-time")
            oneAtATime = true;
        else if (arg == "--short-games")
            shortGames = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    auto* season = benchmark::RegisterBenchmark("BM_AutoplaySeason", BM_AutoplaySeason);
    if (fixedGames > 0)
        season->Arg(fixedGames);
    else
        season->Arg(656)->Arg(1312);
    season->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportAverages();
    return 0;
}
