// Every league file damaged in each of the ways a disk, a crash or a stranger damages files, then
// the league opened: the open either reads it or refuses it naming the file, never throws
// anything else, and neither the open nor saving back what it read leaves any file of the league
// shorter than it was. The table of outcomes is printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "platform/FolderLock.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The league's files beside those the fixture writes: lists, logs and books the program keeps in
// the folder, each given a small body of its own so that every damage has something to damage.
const char* const kOtherFiles[] = {"HkLeaders",
                                   "HkTop40",
                                   "HkTicker",
                                   "HkHighlights.txt",
                                   "HkInjuryHistory",
                                   "DraftLog",
                                   "DraftRegister",
                                   "HKADDRESSBOOK",
                                   "HkRecords",
                                   "BOX1.BOX",
                                   "Tuesday.HAL",
                                   "Photo-Assignments",
                                   "SKED",
                                   "SeasonEra.dat",
                                   "HkSounds",
                                   "PVN.txt",
                                   "HKPLAYER - ORIGINAL",
                                   "HkDisplay.dat",
                                   "BOX2.BOX",
                                   "Boston 3 Ottawa 2.flm"};

enum class Damage { Truncated, ZeroLength, Garbage, Sparse, AllFF, All7F, Missing };
const char* const kDamageNames[] = {"truncated",    "zero-length",  "garbage", "over-limit sparse",
                                    "0xFF records", "0x7F records", "missing"};

std::map<std::string, std::uintmax_t> lengths(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename() != platform::kFolderLockFileName)
            out[e.path().filename().string()] = e.file_size();
    return out;
}

void damage(const fs::path& file, Damage d) {
    const std::uintmax_t length = fs::exists(file) ? fs::file_size(file) : 0;
    const std::uintmax_t size = length > 0 ? length : 400;
    auto fill = [&](auto byteAt) {
        platform::Bytes b(static_cast<std::size_t>(size));
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = byteAt(i);
        platform::writeFileAtomic(file, b);
    };
    switch (d) {
        case Damage::Truncated:
            fs::resize_file(file, length * 2 / 3);  // cut inside a record
            break;
        case Damage::ZeroLength:
            fs::resize_file(file, 0);
            break;
        case Damage::Garbage:
            fill([](std::size_t i) {
                return static_cast<std::uint8_t>((i * 2654435761u >> 13) ^ (i * 31 + 7));
            });
            break;
        case Damage::Sparse:
            // Past every reader's limit, without the disk space: a length guard must refuse it unread.
            fs::resize_file(file, std::uintmax_t{2} << 30);
            break;
        case Damage::AllFF:
            fill([](std::size_t) { return std::uint8_t{0xFF}; });
            break;
        case Damage::All7F:
            fill([](std::size_t) { return std::uint8_t{0x7F}; });
            break;
        case Damage::Missing:
            fs::remove(file);
            break;
    }
}

}  // namespace

TEST(HostileFiles, EveryDamagedFileOpensOrIsRefusedByNameAndNothingGetsShorter) {
    pelvane::test::TempFolder base;
    const fs::path clean = base.path() / "clean";
    pelvane::test::FixtureOptions options;
    options.playedGames = 2;  // so that "SCORES", the standings and box files have games to account for
    pelvane::test::WriteFixtureLeague(clean, 4, 8, options);
    const core::EraTable era = pelvane::test::FixtureEraTable();
    {
        core::League first;  // the first open settles the files it makes
        core::LoadLeague(first, clean, era);
    }
    for (const char* name : kOtherFiles)
        if (!fs::exists(clean / name)) platform::writeFileAtomic(clean / name, std::string(600, 'a'));
    const auto kinds = lengths(clean);
    ASSERT_GE(kinds.size(), 28u);

    std::string table = "file kind";
    table.resize(20, ' ');
    for (const char* d : kDamageNames) table += std::string(" | ") + d;
    table += "\n";
    for (const auto& [name, cleanLength] : kinds) {
        std::string row = name;
        row.resize(20, ' ');
        for (int d = 0; d <= static_cast<int>(Damage::Missing); ++d) {
            SCOPED_TRACE(name + ": " + kDamageNames[d]);
            pelvane::test::TempFolder run;
            const fs::path folder = run.path() / "league";
            fs::copy(clean, folder);
            damage(folder / name, static_cast<Damage>(d));
            const auto before = lengths(folder);
            std::string outcome;
            core::League league;
            try {
                const core::LeagueLoadReport report = core::LoadLeague(league, folder, era);
                outcome = report.messages.empty() ? "opens" : "opens, says so";
                // What the open read is saved back, as the commands that follow an open do.
                core::SaveSchedule(folder, league.Rules.ScheduleFileText, league.ScheduleGames,
                                   league.CalendarYear, league.LeagueYear());
                core::saveLeaguePlayers(folder, league.Players);
            } catch (const platform::FileError& e) {
                outcome = "refused";
                const std::string what = e.what();
                EXPECT_NE(what.find(name), std::string::npos) << "the refusal names the file: " << what;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "not a file error: " << e.what();
                outcome = "FAULT";
            }
            for (const auto& [other, length] : lengths(folder)) {
                const auto was = before.find(other);
                if (was != before.end()) {
                    EXPECT_GE(length, was->second) << other << " got shorter";
                }
            }
            row += " | " + outcome;
        }
        table += row + "\n";
        (void)cleanLength;
    }
    std::printf("%s", table.c_str());
}
