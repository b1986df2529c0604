// The files one member of a league or a download hands another: zip packages (a season package
// unpacked into a league folder, and any archive unpacked flat), game exchange files (".HKX",
// imported into a small sound league and posted there), team mods (".HKM") and coach plans
// (".coa"). The first byte chooses (byte % 5, in the order of kFiles); the rest is the file. Each
// reader either takes it, refuses it with its reason or throws platform::FileError: a crash,
// undefined behaviour, a leak or any other exception is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzFolder.h"
#include "platform/RecordFile.h"
#include "platform/Zip.h"
#include "team/exchange/CoachFiles.h"
#include "tests/support/FixtureLeague.h"
#include "tools/exchange/GameImport.h"
#include "tools/folders/SeasonInstall.h"
#include "tools/mods/TeamMods.h"

namespace fs = std::filesystem;

namespace {

struct Target {
    const char* file;
    void (*read)(const fs::path& folder, const fs::path& file);
};

const fs::path& folder() {
    static const fs::path dir = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-exchange");
    return dir;
}

// A small sound league written once; each import works on a fresh copy of it.
const fs::path& soundLeague() {
    static const fs::path league = [] {
        const fs::path made = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-exchange-league");
        pelvane::test::WriteFixtureLeague(made / "league", 4, 20);
        return made / "league";
    }();
    return league;
}

const Target kFiles[] = {
    {"season.zip",
     [](const fs::path& f, const fs::path& file) { tools::InstallSeasonPackage(file, f / "target"); }},
    {"any.zip",
     [](const fs::path& f, const fs::path& file) {
         std::vector<std::string> names, written;
         std::string error;
         platform::ZipEntryNames(file, names, error);
         fs::create_directories(f / "flat");
         platform::UnzipFlattened(file, f / "flat", "*.BMP", written, error,
                                  {.entryLimit = [](const std::string&) { return std::uintmax_t{1} << 20; },
                                   .totalLimit = std::uintmax_t{4} << 20});
     }},
    {"games.HKX",
     [](const fs::path& f, const fs::path& file) {
         const fs::path copy = f / "league";
         fs::copy(soundLeague(), copy, fs::copy_options::recursive);
         pelvane::test::FixtureLeague fx;
         fx.folder = copy;
         auto ctx = pelvane::test::MakeLoadContext(&fx);
         tools::exchange::ImportContext import{ctx->league, ctx->era, ctx->dice};
         tools::exchange::ImportHooks hooks;
         hooks.Critical = [](const std::string&, const std::string&) {};
         hooks.AskUnscheduled = [](const std::string&, const std::string&) { return true; };
         tools::exchange::ImportExchangeFile(import, file, hooks);
     }},
    {"Boston 1990-1999.HKM", [](const fs::path&, const fs::path& file) { tools::ReadTeamModFile(file); }},
    {"plan.coa", [](const fs::path&, const fs::path& file) { team::ReadCoachFile(file); }},
};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Target& target = kFiles[data[0] % kFileCount];
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
    const fs::path file = folder() / target.file;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        target.read(folder(), file);
    } catch (const platform::FileError&) {
        // A file refused by name is a reader doing its work.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", target.file, e.what());
        std::abort();
    }
    return 0;
}
