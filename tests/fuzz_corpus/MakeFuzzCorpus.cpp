// Writes the fuzz targets' seed corpus into the folder given (fuzz/corpus): the sample league
// with two of its games played and posted (their box files, films, played games and lists), the
// setup and sounds records a first start writes, the photo file and the imports' files written
// from the league, a plan, mod, exchange file and package exported from it, the states a commit
// of the journal passes through, the small sound league of the league-load target, and the
// frames of a network game. Each seed is small: the targets mutate it, they need not be fed
// whole leagues.
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/records/CoachPlan.h"
#include "core/records/DelimitedText.h"
#include "core/records/NewsTicker.h"
#include "core/settings/Setup.h"
#include "platform/FolderJournal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "season/GameFilm.h"
#include "season/GameHighlights.h"
#include "season/LeadersFile.h"
#include "season/Top40File.h"
#include "settings/DefaultRatings.h"
#include "settings/EraAverages.h"
#include "team/exchange/CoachFiles.h"
#include "tests/fuzz_corpus/FuzzCorpus.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/TempFolder.h"
#include "tools/exchange/GameExchange.h"
#include "tools/mods/PhotoAssignments.h"
#include "tools/mods/TeamMods.h"

namespace fs = std::filesystem;

namespace pelvane::corpus {

void WriteSeed(const fs::path& root, const std::string& target, const std::string& name,
               std::optional<std::uint8_t> choice, const platform::Bytes& bytes) {
    platform::Bytes seed;
    if (choice) seed.push_back(*choice);
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    fs::create_directories(root / target);
    platform::writeFileAtomic(root / target / name, seed);
}

namespace {

platform::Bytes fileBytes(const fs::path& file) { return platform::readWholeFile(file); }

platform::Bytes textBytes(const std::string& text) { return platform::Bytes(text.begin(), text.end()); }

// Record `n` (from 1) of a file of `length`-byte records.
platform::Bytes recordOf(const fs::path& file, std::size_t length, std::size_t n) {
    return platform::RecordFile::open(file, length, false).read(n);
}

fs::path firstWithExtension(const fs::path& folder, const std::string& extension) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (platform::AsciiUpper(entry.path().extension().string()) == platform::AsciiUpper(extension))
            return entry.path();
    throw std::runtime_error("no " + extension + " file in " + folder.string());
}

// The sample league, copied, with its first two scheduled games played and posted.
struct PlayedLeague {
    pelvane::test::TempFolder tmp;
    core::EraTable era = pelvane::test::FixtureEraTable();
    core::League league;

    PlayedLeague() {
        pelvane::test::CopySampleLeague(tmp.path() / "league");
        core::LoadLeague(league, tmp.path() / "league", era);
        core::Dice dice(11);
        season::EngineGamePlayer player(league, era, dice);
        player.EntryDate = "12-17-2026";
        league.ScheduleGames.resize(2);
        season::Autoplay autoplay(league, player);
        auto r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
        while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
        if (r.step != season::AutoplayStep::AllPlayed)
            throw std::runtime_error("the games were not played: " + r.message);
    }
    fs::path folder() const { return league.LeagueFolder; }
};

void recordSeeds(const fs::path& root, const PlayedLeague& played) {
    const fs::path f = played.folder();
    const std::string t = "fuzz_records";
    WriteSeed(root, t, "team", 0, recordOf(f / "HKTEAMS", core::TeamRecord::kLength, 1));
    WriteSeed(root, t, "plan", 1, recordOf(f / "HKgameplan", core::GamePlanRecord::kLength, 1));
    const platform::Bytes player = recordOf(f / "HKPLAYER", core::PlayerRecord::kLength, 1);
    WriteSeed(root, t, "player", 2, player);
    WriteSeed(root, t, "player-codec", 3, player);
    WriteSeed(root, t, "rules", 5, recordOf(f / "HKRULES", core::RulesRecord::kLength, 1));
    WriteSeed(root, t, "game", 6, recordOf(f / "SCORES", core::GameRecord::kLength, 1));
    WriteSeed(root, t, "era", 7, recordOf(f / core::kSeasonEraFileName, core::EraRecord::kLength, 1));
}

void fileSeeds(const fs::path& root, const PlayedLeague& played) {
    const fs::path f = played.folder();
    const std::string t = "fuzz_files";
    WriteSeed(root, t, "box", 0, fileBytes(firstWithExtension(f, ".BOX")));
    // The film's first plays: a film is a frame a record, and any whole number of them reads.
    platform::Bytes film = fileBytes(firstWithExtension(f, ".flm"));
    film.resize(std::min<std::size_t>(film.size(), 8 * season::kFilmRecordLength));
    WriteSeed(root, t, "film", 1, film);
    WriteSeed(root, t, "season-era", 10, fileBytes(f / core::kSeasonEraFileName));

    // What a first start writes: the setup and sounds records.
    pelvane::test::TempFolder program;
    core::ProgramSettings settings;
    core::SetupContext context;
    context.ProgramFolder = program.path();
    context.SoundsFolder = program.path();
    context.SettleDataFolders = [](core::SetupContext&) {};
    context.LoadLeagueRules = [] {};
    context.StoreEncyclopediaSlotInRules = [](std::uint8_t) {};
    core::Dice dice(7);  // the first start's sound choices
    context.dice = &dice;
    core::LoadSetup(settings, context);
    core::SaveSetup(settings, context);
    WriteSeed(root, t, "setup", 6, fileBytes(program.path() / core::SetupFileName(context.EditionYear)));
    WriteSeed(root, t, "sounds", 11, fileBytes(program.path() / core::kSoundsFileName));

    // The two imports' files, with rows for the league's first players and the era's years.
    // The fuzz targets' players bear the fixture names: the first two rows and photo records
    // are theirs, so a seed reaches the code that takes a match.
    core::LeaguePlayers few(
        played.league.Players.begin(),
        played.league.Players.begin() + std::min<std::size_t>(5, played.league.Players.size()));
    namespace markup = pelvane::test::markup;
    few[1].FirstName = markup::kFirst1;
    few[1].LastName = markup::kLast1;
    few[2].FirstName = markup::kFirst2;
    few[2].LastName = markup::kLast2;
    core::DelimitedWriter ratings;
    for (std::size_t p = 1; p < few.size(); ++p) {
        const core::PlayerRecord& r = few[p];
        ratings.text(platform::TrimSpaces(r.LastName)).text(platform::TrimSpaces(r.FirstName));
        for (int v : {int{r.OffenseRating}, int{r.DefenseRating}, int{r.FaceoffRating}, int{r.PassingRating},
                      int{r.ScoringInRating}, 5, int{r.SkatingRating}, 8, 12, 0, -1, 0, 0})
            ratings.number(v);
        ratings.text("x").number(3).endStatement();
    }
    WriteSeed(root, t, "ratings-csv", 12, textBytes(ratings.str()));
    WriteSeed(root, "fuzz_delimited", "ratings-csv", std::nullopt, textBytes(ratings.str()));
    core::DelimitedWriter eraRows;
    eraRows.text("Year")
        .text("Teams")
        .text("Games")
        .text("a")
        .text("b")
        .text("c")
        .text("Goals")
        .text("Assists")
        .text("PIM")
        .text("PP")
        .endStatement();
    for (int year : {1972, 1990, 2005}) {
        const core::EraRecord& e = played.era.forYear(year);
        eraRows.number(year).number(21).number(e.ProGames).number(0).number(0).number(0);
        eraRows.text(platform::FormatNumber(e.ProGoalsPerGame, "0.0"))
            .text(platform::FormatNumber(e.ProAssistsPerGoal, "0.0"))
            .text(platform::FormatNumber(e.ProPimPerGame, "0.0"))
            .text(platform::FormatNumber(e.ProPowerPlayPct, "0.0"))
            .endStatement();
    }
    WriteSeed(root, t, "era-csv", 13, textBytes(eraRows.str()));
    WriteSeed(root, "fuzz_delimited", "era-csv", std::nullopt, textBytes(eraRows.str()));

    // The photo file of the first players (the whole league's would be hundreds of kilobytes);
    // the fixture-named two as the target holds them, with no games played.
    pelvane::test::TempFolder photos;
    for (std::size_t p : {1, 2}) {
        const core::PlayerRecord named = few[p];
        few[p] = core::PlayerRecord{};
        few[p].FirstName = named.FirstName;
        few[p].LastName = named.LastName;
        few[p].PhotoName = "photo" + std::to_string(p) + ".jpg";
    }
    tools::SavePhotoAssignments(photos.path(), few, played.league.Teams);
    WriteSeed(root, t, "photo-assignments", 14, fileBytes(photos.path() / tools::kPhotoAssignmentsFileName));
}

void listSeeds(const fs::path& root, const PlayedLeague& played) {
    const fs::path f = played.folder();
    const std::string t = "fuzz_lists";
    const std::pair<const char*, std::uint8_t> lists[] = {{season::kLeadersFileName, 0},
                                                          {season::kTop40FileName, 1},
                                                          {season::kHighlightsFileName, 2},
                                                          {season::kInjuryHistoryFileName, 3},
                                                          {core::kTickerFileName, 4}};
    for (const auto& [name, choice] : lists) {
        const fs::path file = platform::findInFolder(f, name);
        if (fs::exists(file) && fs::file_size(file) <= 64 * 1024)
            WriteSeed(root, t, name, choice, fileBytes(file));
    }
    pelvane::test::TempFolder rootFolder;
    core::WriteStatusFile(rootFolder.path(), "Open");
    WriteSeed(root, t, "status", 13, fileBytes(rootFolder.path() / "Hockey-Status"));
    WriteSeed(root, "fuzz_delimited", "status", std::nullopt, fileBytes(rootFolder.path() / "Hockey-Status"));
}

void exchangeSeeds(const fs::path& root, PlayedLeague& played) {
    const fs::path f = played.folder();
    const std::string t = "fuzz_exchange";
    pelvane::test::TempFolder out;
    const fs::path coa = team::WriteCoachFile(
        out.path(), "plan.coa", core::ReadCoachPlan(core::CoachPlanImage(played.league.Plans[1], 1))->plan);
    WriteSeed(root, t, "plan", 4, fileBytes(coa));
    std::string error;
    const fs::path mod = out.path() / "mod.HKM";
    if (tools::WriteTeamModFile(
            mod, tools::ModFromTeam(played.league.Teams[1], played.league.Plans[1], 1990, 1999), error))
        WriteSeed(root, t, "mod", 3, fileBytes(mod));
    const auto exported =
        tools::exchange::ExportGames(f, played.league.ScheduleGames, {1}, out.path() / "games.HKX");
    if (exported.written > 0) WriteSeed(root, t, "games", 2, fileBytes(exported.file));
    const fs::path zip = out.path() / "rules.zip";
    // The archive keeps its files' times: fixed ones make the same seed on every run.
    const ::utimbuf fixed{1735689600, 1735689600};  // 2025-01-01
    for (const char* name : {"HKRULES", core::kSeasonEraFileName}) ::utime((f / name).c_str(), &fixed);
    if (platform::ZipAddFiles(zip, {f / "HKRULES", f / core::kSeasonEraFileName}, true, error)) {
        WriteSeed(root, t, "package", 0, fileBytes(zip));
        WriteSeed(root, t, "archive", 1, fileBytes(zip));
    }
}

// The small sound league the league-load target loads: each of its files behind the choice
// that sets it in that league (bit 3).
void leagueLoadSeeds(const fs::path& root) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20);
    const char* files[] = {"HKTEAMS", "HKgameplan", "HKRULES",  "Sked.skd",
                           "SCORES",  "HKPLAYOFF",  "HKPLAYER", "HkRecords"};
    for (std::uint8_t k = 0; k < 8; ++k) {
        const fs::path file = platform::findInFolder(fx.folder, files[k]);
        if (fs::exists(file) && fs::file_size(file) <= 64 * 1024)
            WriteSeed(root, "fuzz_league_load", files[k], static_cast<std::uint8_t>(k | 8), fileBytes(file));
    }
}

// The folder a commit leaves at each of its steps (as a program killed there would), in the
// journal target's form: each file as its name's length, the name, its length and its bytes.
void journalSeeds(const fs::path& root) {
    pelvane::test::TempFolder tmp;
    const fs::path f = tmp.path();
    platform::writeFileAtomic(f / "SCORES", platform::Bytes(240, 0x20));
    platform::writeFileAtomic(f / "HKTEAMS", platform::Bytes(300, 0x41));
    const platform::Bytes oldScores = fileBytes(f / "SCORES");
    platform::Bytes newScores = oldScores;
    newScores.resize(360, 0x50);
    const platform::Bytes oldTeams = fileBytes(f / "HKTEAMS");
    platform::Bytes newTeams = oldTeams;
    for (std::size_t i = 20; i < 40; ++i) newTeams[i] = 0x42;
    const platform::Bytes box(500, 0x33);
    std::vector<platform::JournalFile> files(3);
    files[0] = {f / "SCORES", platform::JournalFile::Change::Ranges, &newScores, &oldScores, {{240, 360}}};
    files[1] = {f / "HKTEAMS", platform::JournalFile::Change::Ranges, &newTeams, &oldTeams, {{20, 40}}};
    files[2] = {f / "BOX7.BOX", platform::JournalFile::Change::Create, &box, nullptr, {}};
    std::vector<platform::Bytes> states;
    platform::SetJournalChangeHook([&](const fs::path&) {
        if (!fs::exists(f / platform::kJournalFileName)) return 0;
        platform::Bytes state;
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(f)) names.push_back(entry.path());
        std::sort(names.begin(), names.end());
        for (const fs::path& file : names) {
            const std::string name = file.filename().string();
            const platform::Bytes bytes = fileBytes(file);
            state.push_back(static_cast<std::uint8_t>(name.size()));
            state.insert(state.end(), name.begin(), name.end());
            for (int k = 0; k < 4; ++k) state.push_back(static_cast<std::uint8_t>(bytes.size() >> (8 * k)));
            state.insert(state.end(), bytes.begin(), bytes.end());
        }
        states.push_back(std::move(state));
        return 0;
    });
    platform::CommitJournal(f, files);
    platform::SetJournalChangeHook({});
    // The first state a journal is whole in, one in the middle of its changes, and the last.
    if (states.empty()) throw std::runtime_error("the commit left no journal to record");
    WriteSeed(root, "fuzz_journal", "journal-whole", std::nullopt, states.front());
    WriteSeed(root, "fuzz_journal", "journal-midway", std::nullopt, states[states.size() / 2]);
    WriteSeed(root, "fuzz_journal", "journal-last", std::nullopt, states.back());
}

}  // namespace
}  // namespace pelvane::corpus

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    try {
        using namespace pelvane::corpus;
        PlayedLeague played;
        recordSeeds(root, played);
        fileSeeds(root, played);
        listSeeds(root, played);
        exchangeSeeds(root, played);
        leagueLoadSeeds(root);
        journalSeeds(root);
        WriteOutsideSeeds(root);
        WriteNetworkSeeds(root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_fuzz_corpus: %s\n", e.what());
        return 1;
    }
    return 0;
}
