// The readers of the league's and the program's own files that the league load does not reach,
// on arbitrary file contents. The first byte chooses the file (byte % 15, in the order of
// kFiles); the rest is the file. Each reader either reads it or throws platform::FileError: a
// crash, undefined behaviour, a leak or any other exception is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/league/League.h"
#include "core/league/SampleLeagueInstall.h"
#include "core/records/PlayerFile.h"
#include "core/settings/DisplayTemplates.h"
#include "core/settings/EraTable.h"
#include "core/settings/NarratorTranslations.h"
#include "core/settings/PhraseTable.h"
#include "core/settings/Setup.h"
#include "engine/game/Game.h"
#include "fuzz/FuzzFolder.h"
#include "platform/RecordFile.h"
#include "season/BoxScoreFile.h"
#include "season/GameFilm.h"
#include "season/GameInProgress.h"
#include "season/ScheduleEditing.h"
#include "settings/DefaultRatings.h"
#include "settings/EraAverages.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SideFixture.h"
#include "tools/mods/PhotoAssignments.h"

namespace fs = std::filesystem;

namespace {

// The file each choice writes, and what reads it.
struct Target {
    const char* file;
    void (*read)(const fs::path& folder, const std::string& text);
};

const fs::path& folder() {
    static const fs::path dir = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-files");
    return dir;
}

// Two players of the fixture's names (not plain ASCII, markup characters), whom a ratings or
// photo file may name.
void nameTwoPlayers(core::PlayerRecord& a, core::PlayerRecord& b) {
    namespace markup = pelvane::test::markup;
    a.FirstName = markup::kFirst1;
    a.LastName = markup::kLast1;
    b.FirstName = markup::kFirst2;
    b.LastName = markup::kLast2;
}

// The setup's load at a start: the sounds record, then the setup file, both in `f`.
void loadSetup(const fs::path& f) {
    core::ProgramSettings settings;
    core::SetupContext context;
    context.ProgramFolder = f;
    context.SoundsFolder = f;
    context.SettleDataFolders = [](core::SetupContext&) {};
    context.LoadLeagueRules = [] {};
    context.StoreEncyclopediaSlotInRules = [](std::uint8_t) {};
    core::LoadSetup(settings, context);
}

const Target kFiles[] = {
    {"BOX1.BOX", [](const fs::path& f, const std::string&) { season::LoadBoxScoreFile(f, "BOX1.BOX"); }},
    {"Fuzz.flm", [](const fs::path& f, const std::string&) { season::ReadGameFilm(f / "Fuzz.flm"); }},
    // A stored game in progress is restored into a game's state.
    {"Fuzz.HAL",
     [](const fs::path& f, const std::string&) {
         static auto game = std::make_unique<engine::Game>();
         if (const auto stored = season::LoadBoxScoreFile(f, "Fuzz.HAL"))
             season::RestoreStoredGame(*stored, *game, true);
     }},
    {core::kStandardPhraseFileName,
     [](const fs::path& f, const std::string&) {
         static core::PhraseTable phrases;
         static core::DefaultPhraseList defaults;
         static core::SeasonMonthNameList months;
         std::string name;
         core::LoadPlayByPlayPhrases(phrases, defaults, months, name, f);
     }},
    {"HkDisplay.dat",
     [](const fs::path& f, const std::string&) {
         core::DisplayTemplateSet set;
         core::LoadDisplayTemplates(set, f, {});
     }},
    {core::kEraFileName,
     [](const fs::path& f, const std::string&) {
         static core::EraTable era;
         core::LoadEraTable(era, f, {}, 2025);
     }},
    {"HockeySetup2025.dat", [](const fs::path& f, const std::string&) { loadSetup(f); }},
    {"PVN-HK-Translate2025.csv",
     [](const fs::path& f, const std::string&) {
         core::NarratorTranslations table;
         core::LoadNarratorTranslations(table, f, 2025);
     }},
    // The schedule import reads text, not a file.
    {"import.csv",
     [](const fs::path&, const std::string& text) {
         static const core::TeamTable teams = [] {
             core::TeamTable t(4);
             t[1].Active = t[2].Active = t[3].Active = 1;
             t[1].City = "Boston";
             t[2].City = "Ottawa";
             t[3].City = "Montreal";
             return t;
         }();
         season::ReadCsvSchedule(text, teams);
     }},
    {core::kTeamSoundsFileName,
     [](const fs::path& f, const std::string& text) {
         for (int team : {1, 2, 1 + static_cast<int>(text.size() % 288)}) core::readTeamSounds(f, team);
     }},
    {core::kSeasonEraFileName,
     [](const fs::path& f, const std::string&) {
         core::EraTable era;
         core::TakeSeasonEraRows(f, era);
     }},
    // The program's sounds record, read at every start before the setup file (absent here).
    {core::kSoundsFileName, [](const fs::path& f, const std::string&) { loadSetup(f); }},
    // The ratings import lists what the file says of the rated side's players.
    {settings::kRatingsCsvFileName,
     [](const fs::path& f, const std::string&) {
         static pelvane::test::SideFixture side(7, 1);
         static settings::DefaultRatingsGenerator ratings = [] {
             nameTwoPlayers(side.player(1), side.player(2));
             side.player(1).TeamNumber = side.player(2).TeamNumber = 7;
             return settings::DefaultRatingsGenerator(side.load);
         }();
         ratings.BuildRatingsListing(f);
     }},
    {settings::kEraImportFileName,
     [](const fs::path& f, const std::string&) {
         core::EraTable era;
         settings::ImportEraData(era, f);
     }},
    // The photo names are matched to the league's players; a match writes the player file.
    {tools::kPhotoAssignmentsFileName,
     [](const fs::path& f, const std::string&) {
         core::LeaguePlayers players(3);
         nameTwoPlayers(players[1], players[2]);
         tools::RestorePhotoAssignments(f, players);
     }},
};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Target& target = kFiles[data[0] % kFileCount];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Each run starts from a folder holding only its file.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
    {
        std::ofstream out(folder() / target.file, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    try {
        target.read(folder(), text);
    } catch (const platform::FileError&) {
        // A file refused by name is a reader doing its work.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", target.file, e.what());
        std::abort();
    }
    return 0;
}
