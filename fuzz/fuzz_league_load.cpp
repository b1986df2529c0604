// The league load on one damaged league file. The first input byte chooses the file (its low
// three bits) and whether it lies alone in the league folder or replaces that file of a small,
// sound league (bit 3); the rest of the input is the file's content. With bit 4 set, the next
// three bytes give a length (little-endian, in units of 4 KiB, so up to 64 MiB) that the file is
// extended to as a sparse file when it is shorter: the files over their limits are reached
// without inputs of that size. A load may refuse the
// league with platform::FileError; anything else (a crash, undefined behaviour, a leak, any
// other exception) is a fault.
//
// Set PELVANE_FUZZ_SEEDS=<folder> to have the target write one seed per file of the sound
// league into that folder before fuzzing (see fuzz/README.md).
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "core/league/League.h"
#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFiles[8] = {"HKTEAMS", "HKgameplan", "HKRULES",  "Sked.skd",
                                   "SCORES",  "HKPLAYOFF",  "HKPLAYER", "HkRecords"};
constexpr std::uint8_t kInLeague = 0x08;
constexpr std::uint8_t kSparseLength = 0x10;
constexpr std::uintmax_t kSparseUnit = 4096;
constexpr std::uintmax_t kLongestSparseFile = std::uintmax_t{64} << 20;

// This process's own folder under the temporary folder, removed when the process exits. Never
// destroyed itself, so the exit handler can still use it.
const fs::path& workFolder() {
    static const fs::path* folder = [] {
        auto* f = new fs::path(fs::temp_directory_path() / ("pelvane-fuzz-" + std::to_string(::getpid())));
        fs::remove_all(*f);
        fs::create_directories(*f);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(workFolder(), ec);
        });
        return f;
    }();
    return *folder;
}

// The factory era table, loaded once the way start-up loads it into a fresh program folder.
const core::EraTable& factoryEra() {
    static const core::EraTable* era = [] {
        const fs::path install = workFolder() / "install";
        const fs::path program = workFolder() / "program";
        fs::create_directories(install);
        fs::create_directories(program);
        platform::writeFileAtomic(install / core::kEraFactoryFileName, core::BuildFactoryEraTable());
        auto* table = new core::EraTable();
        core::LoadEraTable(*table, program, install, 2025);
        fs::remove_all(install);
        fs::remove_all(program);
        return table;
    }();
    return *era;
}

// Every file of a small sound league (two teams of six players, a schedule with one game
// played), by name.
const std::map<std::string, platform::Bytes>& soundLeague() {
    static const std::map<std::string, platform::Bytes> files = [] {
        const fs::path folder = workFolder() / "sound";
        pelvane::test::FixtureOptions options;
        options.playedGames = 1;
        options.freeAgents = 2;
        pelvane::test::WriteFixtureLeague(folder, 2, 6, options);
        // A load writes the files it creates or upgrades; keep what a loaded league holds.
        core::League league;
        core::LoadLeague(league, folder, factoryEra());
        std::map<std::string, platform::Bytes> out;
        for (const auto& entry : fs::directory_iterator(folder))
            out[entry.path().filename().string()] = platform::readWholeFile(entry.path());
        fs::remove_all(folder);
        return out;
    }();
    return files;
}

void writeSeed(const fs::path& seeds, const std::string& name, std::uint8_t choice,
               const platform::Bytes& file) {
    platform::Bytes seed{choice};
    seed.insert(seed.end(), file.begin(), file.end());
    platform::writeFileAtomic(seeds / name, seed);
}

// One seed per file of the sound league, plus two the mutations hardly reach on their own: the
// game plans in the older 15000-byte layout (converted on load) and teams of the 1990 season
// (whose schedule is searched for games listed twice).
void writeSeeds(const fs::path& seeds) {
    fs::create_directories(seeds);
    const auto& files = soundLeague();
    auto fileOf = [&](const char* name) {
        const auto it = files.find(name);
        return it == files.end() ? platform::Bytes{} : it->second;
    };
    for (std::uint8_t k = 0; k < 8; ++k)
        writeSeed(seeds, "league-" + std::string(kFiles[k]), k | kInLeague, fileOf(kFiles[k]));

    const platform::RecordFile plans({}, core::GamePlanRecord::kLength, fileOf("HKgameplan"));
    platform::RecordFile legacy({}, core::kLegacyGamePlanLength);
    for (std::size_t t = 1; t <= 2; ++t) {
        platform::Bytes plan = plans.read(t);
        plan.resize(core::kLegacyGamePlanBytes);
        legacy.write(t, plan);
    }
    writeSeed(seeds, "league-HKgameplan-legacy", 1 | kInLeague, legacy.image());

    platform::RecordFile teams({}, core::TeamRecord::kLength, fileOf("HKTEAMS"));
    for (std::size_t t = 1; t <= 2; ++t) {
        auto team = platform::unpackRecord<core::TeamRecord>(teams.read(t));
        team.SeasonYear = 1990;
        teams.write(t, platform::packRecord(team));
    }
    writeSeed(seeds, "league-HKTEAMS-1990", 0 | kInLeague, teams.image());

    // Played games just over their limit of 10000, as a sparse file (2 MiB + 4 KiB).
    platform::Bytes longScores{0x01, 0x02, 0x00};
    const platform::Bytes scores = fileOf("SCORES");
    longScores.insert(longScores.end(), scores.begin(), scores.end());
    writeSeed(seeds, "league-SCORES-long", 4 | kInLeague | kSparseLength, longScores);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    factoryEra();
    soundLeague();
    if (const char* seeds = std::getenv("PELVANE_FUZZ_SEEDS")) writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const std::string name = kFiles[choice & 7];

    const fs::path league = workFolder() / "league";
    fs::remove_all(league);
    fs::create_directories(league);
    if (choice & kInLeague)
        for (const auto& [file, bytes] : soundLeague())
            if (file != name) platform::writeFileAtomic(league / file, bytes);
    std::size_t start = 1;
    std::uintmax_t sparseLength = 0;
    if ((choice & kSparseLength) && size >= 4) {
        sparseLength = (data[1] | (data[2] << 8) | (std::uintmax_t{data[3]} << 16)) * kSparseUnit;
        sparseLength = std::min(sparseLength, kLongestSparseFile);
        start = 4;
    }
    platform::writeFileAtomic(league / name, platform::Bytes(data + start, data + size));
    if (sparseLength > size - start) fs::resize_file(league / name, sparseLength);

    try {
        core::League loaded;
        core::LoadLeague(loaded, league, factoryEra());
    } catch (const platform::FileError&) {
        // A refused league is a sound answer to a damaged file.
    }
    return 0;
}
