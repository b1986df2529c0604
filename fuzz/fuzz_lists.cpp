// The readers of the league's lists and the program's folder files, on arbitrary contents. The
// first byte chooses the file (byte % 14, in the order of kFiles): the leaders, the top 40, the
// highlights, the injury history (read as its report reads it), the ticker, the draft log and
// register, the address book, the encyclopedia's player and team slot files (and the season
// list built from them), the recent-leagues list, the data-root file, one player season and the
// status file (found and written over at every start); the rest is the file.
// Each reader either reads it or throws platform::FileError: a crash, undefined behaviour, a leak
// or any other exception is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/league/DataFolders.h"
#include "core/records/AddressBook.h"
#include "core/records/DelimitedText.h"
#include "core/records/DraftFiles.h"
#include "core/records/HistoryFiles.h"
#include "core/records/NewsTicker.h"
#include "fuzz/FuzzFolder.h"
#include "gamescreen/presenter/Ticker.h"
#include "history/EncyclopediaTools.h"
#include "platform/RecordFile.h"
#include "season/AutoplayBoard.h"
#include "season/GameHighlights.h"
#include "season/LeadersFile.h"
#include "season/Top40File.h"
#include "team/reports/RosterReports.h"

namespace fs = std::filesystem;

namespace {

struct Target {
    std::string file;
    void (*read)(const fs::path& folder, const std::string& text);
};

const fs::path& folder() {
    static const fs::path dir = pelvane::fuzz::MakeScratchFolder("pelvane-fuzz-lists");
    return dir;
}

core::DataFolders foldersIn(const fs::path& f) {
    core::DataFolders folders;
    folders.ProgramFolder = f;
    folders.DefaultDataRoot = f / "root";
    folders.DataDrive = f / "root";
    return folders;
}

const Target kFiles[] = {
    {season::kLeadersFileName, [](const fs::path& f, const std::string&) { season::ReadLeadersFile(f); }},
    {season::kTop40FileName, [](const fs::path& f, const std::string&) { season::ReadTop40File(f); }},
    {season::kHighlightsFileName, [](const fs::path& f, const std::string&) { season::ReadHighlights(f); }},
    {season::kInjuryHistoryFileName,
     [](const fs::path&, const std::string& text) {
         std::vector<std::string> lines;
         std::istringstream in(text);
         for (std::string line; std::getline(in, line);) lines.push_back(line);
         team::InjuryHistoryReportLines("<b>Al Nord\xe9 & <i>", "BOS", lines);
         team::InjuryHistoryReportLines("League", text.substr(0, 3), lines);
     }},
    {core::kTickerFileName, [](const fs::path& f, const std::string&) { gamescreen::ReadTickerRecords(f); }},
    {core::kDraftLogFileName, [](const fs::path& f, const std::string&) { core::LoadDraftFiles(f); }},
    {core::kDraftRegisterFileName, [](const fs::path& f, const std::string&) { core::LoadDraftFiles(f); }},
    {core::kAddressBookFileName, [](const fs::path& f, const std::string&) { core::LoadAddressBook(f); }},
    {"Players1.dat",
     [](const fs::path& f, const std::string&) {
         core::readPlayerHistory(f / "Players1.dat");
         history::buildSeasonList({f / "Players1.dat", f / "Teams1.dat"});
     }},
    {"Teams1.dat",
     [](const fs::path& f, const std::string&) {
         core::readTeamHistory(f / "Teams1.dat");
         history::buildSeasonList({f / "Players1.dat", f / "Teams1.dat"});
     }},
    // The recent list is read beside a data-root file that names the run's own folder, so the
    // folders it settles stay inside it.
    {"root/Hockey-Recent",
     [](const fs::path& f, const std::string&) {
         core::DataFolders folders = foldersIn(f);
         core::SaveDataDrive(folders);
         int painted = 0;
         core::FolderMessages messages;
         core::LoadRecentLeagues(folders, painted, &messages);
     }},
    // The data-root file alone: where it points is only read, the default root stands in.
    {"Vossfield-Hockey-Drive",
     [](const fs::path& f, const std::string&) {
         core::DataFolders folders = foldersIn(f);
         core::FolderMessages messages;
         core::LoadDataDrive(folders, &messages);
     }},
    {"Players2.dat",
     [](const fs::path& f, const std::string& text) {
         if (!text.empty()) core::readPlayerSeason(f / "Players2.dat", static_cast<unsigned char>(text[0]));
     }},
    // The status file is only ever written: whatever was there, it then holds the one state.
    {"Hockey-Status",
     [](const fs::path& f, const std::string&) {
         core::WriteStatusFile(f, "Open");
         core::DelimitedReader reader = core::DelimitedReader::fromFile(f / "Hockey-Status");
         const auto item = reader.next();
         if (!item || *item != "Open" || !reader.atEnd()) std::abort();
     }},
};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Target& target = kFiles[data[0] % kFileCount];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
    const fs::path file = folder() / target.file;
    fs::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    try {
        target.read(folder(), text);
    } catch (const platform::FileError&) {
        // A file refused by name is a reader doing its work.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", target.file.c_str(), e.what());
        std::abort();
    }
    return 0;
}
