/*
 * Loads small leagues from temporary folders and checks what a load does to the files and to a
 * league already in memory. Each test writes a team file with two active teams, builds an era
 * table from two empty folders and passes both to LoadLeague. One test loads the same folder twice
 * and compares file bytes; the other loads a folder that fails and expects the earlier league to
 * survive.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/league/League.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

core::EraTable factoryEra() {
    pelvane::test::TempFolder program, install;
    core::EraTable era;
    core::LoadEraTable(era, program.path(), install.path(), 2025);
    return era;
}

void writeTwoTeams(const fs::path& folder) {
    core::TeamTable teams(core::kTeamTableSize);
    // Team numbers index the table, so 1 and 2 are in use, while slot 0 and those from 3 up get
    // blank records, which keeps ActiveTeamCount at 2.
    for (int t = 1; t <= 2; ++t) {
        teams[t] = platform::unpackRecord<core::TeamRecord>({});
        teams[t].Active = 1;
        teams[t].SeasonYear = 2031;
        teams[t].City = t == 1 ? "Harrow Bay" : "Kelsington";
        teams[t].Nickname = t == 1 ? "Gulls" : "Lynx";
        teams[t].Abbreviation = t == 1 ? "HBG" : "KEL";
    }
    for (std::size_t t = 3; t < core::kTeamTableSize; ++t)
        teams[t] = platform::unpackRecord<core::TeamRecord>({});
    teams[0] = platform::unpackRecord<core::TeamRecord>({});
    core::SaveTeams(folder, teams);
}

}  // namespace

TEST(League, LoadsAFixtureLeagueAndLeavesItsFilesAsTheyWere) {
    pelvane::test::TempFolder league;
    writeTwoTeams(league.path());
    const core::EraTable era = factoryEra();
    core::League first;
    core::LoadLeague(first, league.path(), era);
    EXPECT_EQ(first.ActiveTeamCount(), 2);
    EXPECT_EQ(first.LeagueYear(), 2031);
    EXPECT_EQ(first.Teams[2].City, "Kelsington");
    EXPECT_EQ(first.Rules.ScheduleFileText, "Sked.skd");

    // A second load of the same folder reads the same and rewrites nothing.
    const platform::Bytes teamsBefore = platform::readWholeFile(league.path() / "HKTEAMS");
    // Taken after the first load, so whatever that load writes itself belongs to the baseline and
    // a difference can only come from the second.
    const platform::Bytes rulesBefore = platform::readWholeFile(league.path() / "HKRULES");
    core::League second;
    core::LoadLeague(second, league.path(), era);
    EXPECT_EQ(platform::readWholeFile(league.path() / "HKTEAMS"), teamsBefore);
    EXPECT_EQ(platform::readWholeFile(league.path() / "HKRULES"), rulesBefore);
    EXPECT_EQ(second.Teams[1].Nickname, "Gulls");
}

TEST(League, AFileThatCannotBeReadIsNamedAndTheLoadedLeagueStays) {
    pelvane::test::TempFolder good, bad;
    writeTwoTeams(good.path());
    const core::EraTable era = factoryEra();
    core::League league;
    core::LoadLeague(league, good.path(), era);

    writeTwoTeams(bad.path());
    fs::create_directory(bad.path() / "SCORES");  // unreadable: a folder where the file should be
    try {
        core::LoadLeague(league, bad.path(), era);
        FAIL() << "expected an error";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("SCORES"), std::string::npos);
    }
    // Both folders hold the same two teams, so it is the folder path that shows the failed load
    // replaced nothing.
    EXPECT_EQ(league.LeagueFolder, good.path());
    EXPECT_EQ(league.ActiveTeamCount(), 2);
}
