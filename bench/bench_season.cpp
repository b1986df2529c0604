// A season of autoplay on the sample league: every schedule game played headless by the engine's
// game player and posted, on a temporary copy of the league. Reports seconds per season (and for
// the first half of the schedule, so the growth with the schedule shows), then the played
// season's league averages per team-game beside the era averages of the league's year.
//
//     bench_season [--keep-league=DIR] [--short-games] [--games=N] [benchmark flags]
//
// --keep-league copies the league as the last run left it into DIR (created, emptied first), so
// its files can be inspected. --short-games ends each game after its first plays with a 1-0 home
// win, which times loading, the loop and the posting alone. --games=N plays only the schedule's
// first N games, once, short enough to run under a profiler.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "core/settings/PhraseTable.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "tests/season/ShortGameResolution.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSampleLeague = fs::path(PELVANE_INSTALL_DIR) / "Pelvane Sample League";
fs::path keepFolder;
bool shortGames = false;

struct SeasonTotals {
    int games = 0;
    long goals = 0, shots = 0, powerPlays = 0, powerPlayGoals = 0, penaltyMinutes = 0;
};
SeasonTotals lastSeason;
// Games the posting refused during the last season (their messages), each then replayed.
constexpr std::size_t kMostRefusals = 200;
std::vector<std::string> refused;
int lastYear = 0;

SeasonTotals totalsOf(const std::vector<core::GameRecord>& played) {
    SeasonTotals t;
    for (const core::GameRecord& g : played) {
        ++t.games;
        t.goals += g.VisitorScore + g.HomeScore;
        for (int s = 0; s < 2; ++s) {
            t.shots += g.ShotTotal[static_cast<std::size_t>(s)];
            t.powerPlays += g.GamePowerPlays[static_cast<std::size_t>(s)];
            t.powerPlayGoals += g.GamePowerPlayGoals[static_cast<std::size_t>(s)];
            t.penaltyMinutes += g.PimTotal[static_cast<std::size_t>(s)];
        }
    }
    return t;
}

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
    const core::EraTable era = pelvane::test::FixtureEraTable();
    static const ProgramPhrases phrases;
    for (auto _ : state) {
        state.PauseTiming();
        pelvane::test::TempFolder tmp;
        const fs::path folder = tmp.path() / kSampleLeague.filename();
        fs::copy(kSampleLeague, folder, fs::copy_options::recursive);
        core::League league;
        core::LoadLeague(league, folder, era);
        league.PlayedGames = core::LoadScores(folder);
        core::Dice dice(20251217);
        season::EngineGamePlayer player(league, era, dice, &phrases.table, nullptr, &phrases.months);
        player.EntryDate = "12-17-2026";
        pelvane::test::ShortGameResolution shortGame;
        if (shortGames) player.Services().resolution = &shortGame;
        // As the autoplay window runs it: a second's games committed together.
        season::Autoplay autoplay(league, player, &era);
        const auto limit = static_cast<std::size_t>(state.range(0));
        if (limit < league.ScheduleGames.size()) league.ScheduleGames.resize(limit);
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
        if (r.step != season::AutoplayStep::AllPlayed) {
            state.SkipWithError(("the season stopped: " + r.message).c_str());
            break;
        }
        lastSeason = totalsOf(league.PlayedGames);
        lastYear = league.LeagueYear();
        state.counters["games"] = lastSeason.games;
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

void reportAverages() {
    const SeasonTotals& t = lastSeason;
    if (t.games == 0) return;
    const double teamGames = 2.0 * t.games;
    const core::EraTable era = pelvane::test::FixtureEraTable();
    const core::EraRecord& e = era.forYear(lastYear);
    const double eraShots = e.ProSavePct < 100 ? e.ProGoalsPerGame / (1.0 - e.ProSavePct / 100.0) : 0;
    std::printf("\nSeason of %d games, per team-game        played    era %d\n", t.games, lastYear);
    std::printf("  goals                                 %7.2f  %7.2f\n", t.goals / teamGames,
                e.ProGoalsPerGame);
    std::printf("  shots on goal                         %7.2f  %7.2f\n", t.shots / teamGames, eraShots);
    std::printf("  save percentage                       %7.1f  %7.1f\n",
                t.shots > 0 ? 100.0 * (1.0 - static_cast<double>(t.goals) / t.shots) : 0.0, e.ProSavePct);
    std::printf("  power-play percentage                 %7.1f  %7.1f\n",
                t.powerPlays > 0 ? 100.0 * t.powerPlayGoals / t.powerPlays : 0.0, e.ProPowerPlayPct);
    std::printf("  power plays                           %7.2f\n", t.powerPlays / teamGames);
    std::printf("  penalty minutes                       %7.2f  %7.2f\n", t.penaltyMinutes / teamGames,
                e.ProPimPerGame / 2.0);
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
