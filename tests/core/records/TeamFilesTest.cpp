// Loading, repairing, upgrading and saving the team and game plan files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/records/TeamFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace core;

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_files_test {

namespace {

TeamRecord blankTeam() { return platform::unpackRecord<TeamRecord>({}); }
GamePlanRecord blankPlan() { return platform::unpackRecord<GamePlanRecord>({}); }

// Fills the fields a load would otherwise repair: a kind of P, a city with its abbreviation, and a
// home text colour, since both home colours at 0 count as damage. Tests then break one field at a
// time.
TeamRecord activeTeam(const std::string& city, int year) {
    TeamRecord t = blankTeam();
    t.Active = 1;
    t.City = city;
    t.Abbreviation = city.substr(0, 3);
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.TeamKind = "P";
    t.HomeForeColor = 0xFFFFFF;
    return t;
}

// A plan that any reader recognises: basic strategy values and the current-layout markers.
GamePlanRecord savedPlan(std::uint8_t tag) {
    GamePlanRecord p = blankPlan();
    p.PlanVersion = 44;
    p.Forecheck = 4;
    p.PenaltyKillForecheck = 1;
    p.DzDepth = p.PKDzDepth = p.DzAggressiveness = 3;
    p.PKDzAggressiveness = 2;
    p.ShotRateMarker = 133;
    // 28.5 and the flags 0, 1 differ from what an upgrade fills in, so a plan upgraded although it
    // carries the markers can be told from one left alone.
    p.ShotRateTargets = {28.5, 28.5};
    p.PlanFlagsMarker = 199;
    p.PlanFlags = {0, 1};
    p.FontMarker = 123;
    p.PlanText = "plan " + std::to_string(tag);
    return p;
}

platform::Bytes readFile(const fs::path& p) { return platform::readWholeFile(p); }

void writeTeams(const fs::path& folder, const std::vector<std::pair<int, TeamRecord>>& teams) {
    platform::RecordFile f(folder / "HKTEAMS", TeamRecord::kLength);
    for (auto& [n, t] : teams) f.write(static_cast<std::size_t>(n), platform::packRecord(t));
    f.save();
}

// Knows two years, enough to work out the expected shot rates by hand; another year yields an
// empty set of figures.
EraShotFigures eraFor(int year) {
    if (year == 1975) return {3.1, 90.0};
    if (year == 1980) return {2.95, 91.1};
    return {};
}

struct Loaded {
    TeamTable teams;
    GamePlans plans;
    TeamDerivedTables tables;
};

// Loads into fresh tables. Tests of what a load keeps from earlier tables call
// LoadTeamsAndGamePlans themselves.
Loaded load(const fs::path& folder) {
    Loaded l;
    LoadTeamsAndGamePlans(folder, l.teams, l.plans, l.tables, eraFor);
    return l;
}

}  // namespace

TEST(TeamFilesTest, RepairsOnLoad) {
    struct Case {
        const char* what;
        void (*set)(TeamRecord&);
        bool (*ok)(const TeamRecord&);
    };
    // Several rows sit on either side of a limit: 100 losses stay, while 101 clear the wins, ties
    // and both kinds of loss together. The home figures are bounded by the totals instead and are
    // cleared one at a time, so 4 home wins of 3 become 0 while 2 home ties of 2 stay.
    const Case cases[] = {
        {"both home colours 0", [](TeamRecord& t) { t.HomeForeColor = 0, t.HomeBackColor = 0; },
         [](const TeamRecord& t) { return t.HomeForeColor == 0xFFFFFF && t.HomeBackColor == 0; }},
        {"home colours 0 and 255", [](TeamRecord& t) { t.HomeForeColor = 0, t.HomeBackColor = 255; },
         [](const TeamRecord& t) { return t.HomeForeColor == 0 && t.HomeBackColor == 255; }},
        {"losses 101",
         [](TeamRecord& t) {
             t.ReplayWins = 5, t.ReplayLosses = 101, t.ReplayTies = 2, t.ReplayOvertimeLosses = 1;
         },
         [](const TeamRecord& t) {
             return t.ReplayWins == 0 && t.ReplayLosses == 0 && t.ReplayTies == 0 &&
                    t.ReplayOvertimeLosses == 0;
         }},
        {"losses 100",
         [](TeamRecord& t) { t.ReplayWins = 5, t.ReplayLosses = 100, t.ReplayOvertimeLosses = 1; },
         [](const TeamRecord& t) {
             return t.ReplayWins == 5 && t.ReplayLosses == 100 && t.ReplayOvertimeLosses == 1;
         }},
        {"overtime losses 101", [](TeamRecord& t) { t.ReplayWins = 5, t.ReplayOvertimeLosses = 101; },
         [](const TeamRecord& t) { return t.ReplayWins == 0 && t.ReplayOvertimeLosses == 0; }},
        {"home wins above wins",
         [](TeamRecord& t) { t.ReplayWins = 3, t.HomeWins = 4, t.ReplayTies = 2, t.HomeTies = 2; },
         [](const TeamRecord& t) { return t.HomeWins == 0 && t.HomeTies == 2; }},
        {"home losses above losses", [](TeamRecord& t) { t.ReplayLosses = 1, t.HomeLosses = 2; },
         [](const TeamRecord& t) { return t.HomeLosses == 0; }},
        {"kind X", [](TeamRecord& t) { t.TeamKind = "X"; },
         [](const TeamRecord& t) { return t.TeamKind == "P"; }},
        {"kind C", [](TeamRecord& t) { t.TeamKind = "C"; },
         [](const TeamRecord& t) { return t.TeamKind == "C"; }},
        {"year 1800", [](TeamRecord& t) { t.SeasonYear = 1800; },
         [](const TeamRecord& t) { return t.SeasonYear == 1900; }},
        {"blank abbreviation", [](TeamRecord& t) { t.City = "Springfield", t.Abbreviation = ""; },
         [](const TeamRecord& t) { return t.Abbreviation == "Spr"; }},
    };
    for (const Case& c : cases) {
        TeamRecord t = activeTeam("Lakeport", 1990);
        c.set(t);
        RepairTeamRecord(t);
        EXPECT_TRUE(c.ok(t)) << c.what;
    }
}

TEST(TeamFilesTest, EraTeamCountByYear) {
    // Each pair of years is the first and last one checked for a step, so a limit off by one
    // shows.
    const std::pair<int, int> cases[] = {{1900, 6},  {1966, 6},  {1967, 12}, {1969, 12},
                                         {1970, 18}, {1979, 18}, {1980, 20}, {1991, 20},
                                         {1992, 24}, {1999, 24}, {2000, 30}, {2025, 30}};
    for (auto [year, count] : cases) EXPECT_EQ(EraTeamCountForYear(year), count) << year;
}

TEST(TeamFilesTest, LoadFillsTablesAndUpgradesPlansInMemoryOnly) {
    pelvane::test::TempFolder dir;
    TeamRecord damaged = activeTeam("Riverton", 1980);
    // The blank record's home background is already 0, so this makes both colours 0, which the
    // load has to repair.
    damaged.HomeForeColor = 0;
    writeTeams(dir.path(),
               {{1, activeTeam("Lakeport", 1975)}, {5, damaged}, {13, activeTeam("Harbor", 1975)}});
    {
        platform::RecordFile plans(dir.path() / "hkGamePlan", GamePlanRecord::kLength);  // any spelling
        // Team 13 alone has a stored plan; those of teams 1 and 5 read as blank and so need the
        // upgrade.
        plans.write(13, platform::packRecord(savedPlan(13)));
        plans.save();
    }
    const platform::Bytes teamsBefore = readFile(dir.path() / "HKTEAMS");
    const platform::Bytes plansBefore = readFile(dir.path() / "hkGamePlan");

    Loaded l;
    l.tables.DivisionUsed[7] = 1;  // entries of divisions without active teams are kept
    LoadTeamsAndGamePlans(dir.path(), l.teams, l.plans, l.tables, eraFor);

    ASSERT_EQ(l.teams.size(), kTeamTableSize);
    ASSERT_EQ(l.plans.size(), kTeamTableSize);
    EXPECT_EQ(l.tables.ActiveTeamCount, 3);
    EXPECT_EQ(l.tables.MixedSeasonYears, 1);
    // Team 1's year decides: 1975 gives 18, where team 5's 1980 would give 20.
    EXPECT_EQ(l.tables.EraTeamCount, 18);
    // Divisions hold 12 team numbers each, (team - 1) / 12 + 1: 12 is the last of division 1, 13
    // the first of division 2, and 288 ends division 24.
    EXPECT_EQ(l.tables.TeamDivision[12], 1);
    EXPECT_EQ(l.tables.TeamDivision[13], 2);
    EXPECT_EQ(l.tables.TeamDivision[288], 24);
    EXPECT_EQ(l.tables.DivisionUsed[1], 1);
    EXPECT_EQ(l.tables.DivisionUsed[2], 1);
    EXPECT_EQ(l.tables.DivisionUsed[3], 0);
    EXPECT_EQ(l.tables.DivisionUsed[7], 1);
    EXPECT_EQ(l.teams[5].HomeForeColor, 0xFFFFFF);
    EXPECT_EQ(l.teams[2].Active, 0);

    // Plans without the marker get the shot rate from the era of the team's year, one decimal.
    EXPECT_EQ(l.plans[1].ShotRateMarker, 133);
    // The rate is the era's first figure divided by what its second leaves of 100 percent: 3.1 /
    // (1 - 0.900) = 31.0 for 1975, and 2.95 / (1 - 0.911) = 33.146, rounded to 33.1, for 1980.
    EXPECT_DOUBLE_EQ(l.plans[1].ShotRateTargets[0], 31.0);
    EXPECT_DOUBLE_EQ(l.plans[5].ShotRateTargets[1], 33.1);
    EXPECT_EQ(l.plans[5].PlanFlagsMarker, 199);
    EXPECT_EQ(l.plans[5].PlanFlags[0], 1);
    // A plan carrying both markers is left alone.
    EXPECT_DOUBLE_EQ(l.plans[13].ShotRateTargets[0], 28.5);
    EXPECT_EQ(l.plans[13].PlanFlags[0], 0);
    EXPECT_EQ(l.plans[13].PlanText, "plan 13");

    // The repaired colour and the upgraded plans exist in memory alone; the load must not write
    // them back.
    EXPECT_EQ(readFile(dir.path() / "HKTEAMS"), teamsBefore);
    EXPECT_EQ(readFile(dir.path() / "hkGamePlan"), plansBefore);
}

TEST(TeamFilesTest, MissingFilesReadAsAnEmptyLeague) {
    pelvane::test::TempFolder dir;
    Loaded l = load(dir.path());
    EXPECT_EQ(l.tables.ActiveTeamCount, 0);
    EXPECT_EQ(l.tables.MixedSeasonYears, 0);
    EXPECT_EQ(l.tables.EraTeamCount, 6);  // team 1 repaired to 1900
    // A load creates both files where they are missing; a new HKTEAMS holds 0 bytes until teams
    // are saved.
    EXPECT_TRUE(fs::exists(dir.path() / "HKTEAMS"));
    EXPECT_TRUE(fs::exists(dir.path() / "HKgameplan"));
}

TEST(TeamFilesTest, SaveWritesEveryTeamAndKeepsUnnamedBytes) {
    pelvane::test::TempFolder dir;
    // A full file whose records carry sane fields and random unnamed bytes.
    std::mt19937 gen(7);
    platform::RecordFile f(dir.path() / "HKTEAMS", TeamRecord::kLength);
    for (int t = 1; t <= kMaxTeams; ++t) {
        platform::Bytes image(TeamRecord::kLength);
        for (auto& b : image) b = static_cast<std::uint8_t>(gen());
        TeamRecord sane = activeTeam("Team" + std::to_string(t), 1990);
        // raw carries the bytes that have no named field; packing then writes the named fields
        // over them. Without sane values there, the load would repair something and the saved file
        // could not match the one before.
        sane.raw = image;
        sane.Active = static_cast<std::int16_t>(t % 3 == 0 ? 0 : 1);
        f.write(static_cast<std::size_t>(t), platform::packRecord(sane));
    }
    f.save();
    const platform::Bytes before = readFile(dir.path() / "HKTEAMS");
    // A record's last 20 bytes are spare and the last record goes without them: 287 x 1500 + 1480
    // = 431,980 bytes.
    ASSERT_EQ(before.size(), 287u * 1500u + 1480u);

    Loaded l = load(dir.path());
    SaveTeams(dir.path(), l.teams);
    EXPECT_EQ(readFile(dir.path() / "HKTEAMS"), before);

    // A new file gets the same length: 288 slots, the last one 1480 bytes.
    pelvane::test::TempFolder empty;
    Loaded none = load(empty.path());
    SaveTeams(empty.path(), none.teams);
    EXPECT_EQ(fs::file_size(empty.path() / "HKTEAMS"), 287u * 1500u + 1480u);
}

TEST(TeamFilesTest, TableSizesAndTeamNumbersAreChecked) {
    pelvane::test::TempFolder dir;
    TeamTable tooMany(300, blankTeam());
    try {
        SaveTeams(dir.path(), tooMany);
        FAIL() << "a table of 300 teams was saved";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("HKTEAMS"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir.path() / "HKTEAMS"));
    // 289 and 0 are the first numbers past either end of the team range 1 to 288.
    EXPECT_THROW(SaveGamePlan(dir.path(), 289, blankPlan()), platform::FileError);
    EXPECT_THROW(SaveTeamRecord(dir.path(), 0, blankTeam()), platform::FileError);

    Loaded l = load(dir.path());
    EXPECT_THROW(InitializeNewTeam(dir.path(), l.teams, l.plans, 289, "X", 2025), platform::FileError);
}

TEST(TeamFilesTest, SingleRecordSavesKeepTheOtherRecords) {
    pelvane::test::TempFolder dir;
    {
        platform::RecordFile plans(dir.path() / "HKgameplan", GamePlanRecord::kLength);
        plans.write(1, platform::packRecord(savedPlan(1)));
        // Plans 1 and 3 leave team 2's slot between them, so the save has neighbours on both sides
        // that it could damage, and the file length must stay.
        plans.write(3, platform::packRecord(savedPlan(3)));
        plans.save();
    }
    const platform::Bytes before = readFile(dir.path() / "HKgameplan");
    GamePlanRecord p = savedPlan(2);
    p.DepthRebuildFlag = 0;
    SaveGamePlan(dir.path(), 2, p);
    const platform::Bytes after = readFile(dir.path() / "HKgameplan");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Team 2's slot starts at (2 - 1) x 32000. The unwritten end of that slot is compared as
        // well, so the save may change the written part of the record and nothing more.
        if (i < 32000 || i >= 32000 + GamePlanRecord::kWritten) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    }
    EXPECT_EQ(platform::unpackRecord<GamePlanRecord>(platform::RecordFile(dir.path(), 32000, after).read(2))
                  .PlanText,
              "plan 2");
}

TEST(TeamFilesTest, NewTeamTakesTheLeagueYearAndIsSaved) {
    pelvane::test::TempFolder dir;
    writeTeams(dir.path(), {{1, activeTeam("Lakeport", 1975)}});
    Loaded l = load(dir.path());
    // Leftovers in the slot: the new team must get cleared bytes, which the checks for 0 after the
    // second load confirm.
    l.plans[7].SlotBytes.fill(9);
    l.plans[7].SlotUnitBytes.fill(9);

    InitializeNewTeam(dir.path(), l.teams, l.plans, 7, "Northfield", 2025);
    // The three-character abbreviation is N and the team number, not the city's first letter:
    // Eastvale as team 123 gives N123, cut to N12.
    InitializeNewTeam(dir.path(), l.teams, l.plans, 123, "Eastvale", 2025);

    Loaded again = load(dir.path());
    const TeamRecord& t7 = again.teams[7];
    EXPECT_EQ(t7.Active, 1);
    EXPECT_EQ(t7.City, "Northfield");
    EXPECT_EQ(t7.Nickname, "Northfield");
    EXPECT_EQ(t7.SeasonYear, 1975);
    EXPECT_EQ(t7.Abbreviation, "N7");
    EXPECT_EQ(t7.HomeForeColor, 0xFFFFFF);
    EXPECT_EQ(t7.RoadForeColor, 0xFFFFFF);
    EXPECT_EQ(again.teams[123].Abbreviation, "N12");
    EXPECT_EQ(again.plans[7].NewTeamMarker, 99);
    EXPECT_EQ(again.plans[7].SlotByte(50), 0);
    EXPECT_EQ(again.plans[7].SlotUnitByte(5, 50), 0);

    // Without an active team 1 in a usable year the edition year is used; a given saver is used.
    pelvane::test::TempFolder other;
    // Team 1 has the repaired year 1900, which lies within the usable range, but it is not active,
    // so the 2025 passed in is used.
    Loaded fresh = load(other.path());
    int savedTeam = 0;
    // With a saver given, the call hands it the team number and leaves the team file alone, hence
    // the 0 bytes below.
    InitializeNewTeam(other.path(), fresh.teams, fresh.plans, 2, "Westbrook", 2025,
                      [&](int t) { savedTeam = t; });
    EXPECT_EQ(savedTeam, 2);
    EXPECT_EQ(fresh.teams[2].SeasonYear, 2025);
    EXPECT_EQ(fs::file_size(other.path() / "HKTEAMS"), 0u);

    // Team 1's year counts only strictly between 1880 and 2050.
    for (const auto& [firstYear, newYear] :
         {std::pair{1900, 1900}, std::pair{2049, 2049}, std::pair{2050, 2025}, std::pair{2051, 2025}}) {
        pelvane::test::TempFolder league;
        writeTeams(league.path(), {{1, activeTeam("Lakeport", static_cast<std::int16_t>(firstYear))}});
        Loaded teams = load(league.path());
        // A first year of 2049 is still taken over; from 2050 on, the 2025 passed in is used
        // instead.
        InitializeNewTeam(league.path(), teams.teams, teams.plans, 3, "Northfield", 2025);
        EXPECT_EQ(teams.teams[3].SeasonYear, newYear) << firstYear;
    }
}

// --- the older 15000-byte plan layout ---------------------------------------------------------

namespace {

// An old plan file: the first 5001 bytes of each active team's plan in 15000-byte slots.
platform::Bytes legacyFile(int teams) {
    platform::RecordFile f("old", kLegacyGamePlanLength);
    for (int t = 1; t <= teams; ++t) {
        GamePlanRecord p = savedPlan(static_cast<std::uint8_t>(t));
        // A different value per team shows whether the conversion took each plan from its own slot
        // and not from one at the wrong distance.
        p.Forecheck = static_cast<std::int16_t>(t);
        p.PullTrailingMarker() = 22;
        platform::Bytes image = platform::packRecord(p);
        // Slots are 15000 bytes apart but the last plan ends after its 5001: three teams give 2 x
        // 15000 + 5001 = 35,001 bytes.
        image.resize(kLegacyGamePlanBytes);
        f.write(static_cast<std::size_t>(t), image);
    }
    return f.image();
}

void writeBytes(const fs::path& p, const platform::Bytes& b) { platform::writeFileAtomic(p, b); }

}  // namespace

TEST(TeamFilesTest, OldPlanLayoutIsConvertedOnceWithABackup) {
    pelvane::test::TempFolder dir;
    writeTeams(dir.path(),
               {{1, activeTeam("A", 1990)}, {2, activeTeam("B", 1990)}, {3, activeTeam("C", 1990)}});
    const platform::Bytes old = legacyFile(3);
    writeBytes(dir.path() / "HkGamePlan", old);

    Loaded l = load(dir.path());
    // This load already sees each team's own plan.
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(l.plans[static_cast<std::size_t>(t)].Forecheck, t) << t;

    // The backup is named after the plan file in the spelling found and holds its old bytes in
    // full.
    EXPECT_EQ(readFile(dir.path() / "HkGamePlan.15000.bak"), old);
    const platform::Bytes converted = readFile(dir.path() / "HkGamePlan");
    ASSERT_EQ(converted.size(), 2u * 32000u + kLegacyGamePlanBytes);
    // The bytes are moved, not changed: team 3's plan goes from offset 30000 to 64000.
    for (std::size_t t = 1; t <= 3; ++t)
        for (std::size_t i = 0; i < kLegacyGamePlanBytes; ++i)
            ASSERT_EQ(converted[(t - 1) * 32000 + i], old[(t - 1) * 15000 + i]) << t << ":" << i;

    // The converted file is short enough for the length rule, but is never converted again.
    load(dir.path());
    // The length is 64000 + 5001 = 69,001, under 24000 x 3 = 72,000 for three teams, so length
    // alone cannot tell this file from an old one.
    EXPECT_EQ(readFile(dir.path() / "HkGamePlan"), converted);
    EXPECT_FALSE(fs::exists(dir.path() / "HkGamePlan.15000.bak.1"));
}

TEST(TeamFilesTest, CurrentPlanFilesAreNeverConverted) {
    struct Case {
        const char* what;
        std::vector<int> written;  // teams whose plans the file holds
        bool currentMarkers;       // plans saved by this edition carry them
    };
    // Teams 1..30 active; only some plans ever written, so the file is shorter than the length
    // rule's limit for the highest team (24000 x 30 bytes).
    const Case cases[] = {{"plans of the first teams only", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
                          {"first plans, no newer markers", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
                          {"one plan", {1}, true}};
    for (const Case& c : cases) {
        pelvane::test::TempFolder dir;
        std::vector<std::pair<int, TeamRecord>> teams;
        for (int t = 1; t <= 30; ++t) teams.emplace_back(t, activeTeam("T" + std::to_string(t), 1990));
        writeTeams(dir.path(), teams);
        platform::RecordFile f(dir.path() / "HKgameplan", GamePlanRecord::kLength);
        for (int t : c.written) {
            GamePlanRecord p = savedPlan(static_cast<std::uint8_t>(t));
            // The plans keep their basic strategy values, so this case shows that recognising a
            // current file does not rest on the markers alone.
            if (!c.currentMarkers) p.ShotRateMarker = p.PlanFlagsMarker = p.FontMarker = 0;
            f.write(static_cast<std::size_t>(t), platform::packRecord(p));
        }
        f.save();
        const platform::Bytes before = f.image();
        // Checks the test's own setup: at 720,000 bytes or more the file would not fall under the
        // length rule, and the case would prove nothing.
        ASSERT_LT(before.size(), 24000u * 30u) << c.what;

        Loaded l = load(dir.path());
        EXPECT_EQ(readFile(dir.path() / "HKgameplan"), before) << c.what;
        EXPECT_EQ(l.plans[1].PlanText, "plan 1") << c.what;
        EXPECT_FALSE(fs::exists(dir.path() / "HKgameplan.15000.bak")) << c.what;
    }

    // At most 10000 bytes: never converted.
    pelvane::test::TempFolder small;
    writeTeams(small.path(), {{1, activeTeam("A", 1990)}, {2, activeTeam("B", 1990)}});
    // One old plan is 5001 bytes. With two active teams that is also far below the length rule's
    // 48,000, so the minimum size is what counts here.
    platform::Bytes tiny = legacyFile(1);
    writeBytes(small.path() / "HKgameplan", tiny);
    load(small.path());
    EXPECT_EQ(readFile(small.path() / "HKgameplan"), tiny);
}

TEST(TeamFilesTest, UnreadableFilesAreNamedAndLeftAsTheyAre) {
    for (const char* name : {"HKTEAMS", "HKgameplan"}) {
        pelvane::test::TempFolder dir;
        writeTeams(dir.path(), {{1, activeTeam("A", 1990)}, {2, activeTeam("B", 1990)}});
        // writeTeams has just made a file of this name, and a directory cannot be created while it
        // is there.
        if (std::string(name) == "HKTEAMS") fs::remove(dir.path() / "HKTEAMS");
        fs::create_directory(dir.path() / name);  // exists, but cannot be read as a file

        Loaded l;
        l.teams.assign(kTeamTableSize, blankTeam());
        // A mark in the caller's table. In the HKgameplan run the team file itself is readable, so
        // the mark survives only if the load fills the table after both files have been read.
        l.teams[4].City = "kept";
        try {
            LoadTeamsAndGamePlans(dir.path(), l.teams, l.plans, l.tables, eraFor);
            FAIL() << name << " was read";
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_EQ(l.teams[4].City, "kept") << name;
        EXPECT_TRUE(fs::is_directory(dir.path() / name));
    }
}

// Results above 100 games are damage unless the league's schedule gives a team more games.
TEST(TeamFilesTest, ResultsAreBoundedByTheScheduledGames) {
    struct Case {
        int scheduledGames;  // between teams 1 and 2, written to the default schedule file
        int losses;
        bool kept;
    };
    // The limit is the larger of 100 and the games scheduled: 82 games leave it at 100, so 101
    // losses are cleared, while 164 games allow 110 losses and refuse 165. It holds for each
    // figure and not their sum, as 40 wins and 100 losses are kept without a schedule.
    const Case cases[] = {
        {0, 100, true}, {0, 101, false}, {82, 101, false}, {164, 110, true}, {164, 165, false}};
    for (const Case& c : cases) {
        pelvane::test::TempFolder dir;
        TeamRecord team = activeTeam("Lakeport", 1975);
        team.ReplayWins = 40;
        team.ReplayLosses = static_cast<std::int16_t>(c.losses);
        writeTeams(dir.path(), {{1, team}, {2, activeTeam("Harbor", 1975)}});
        if (c.scheduledGames > 0) {
            // Full 200-byte slots, zero but for the two teams at offsets 114 and 116. A multiple
            // of 200 is a whole number of records, the last one's spare bytes included.
            platform::Bytes games(static_cast<std::size_t>(c.scheduledGames) * 200, 0);
            for (std::size_t g = 0; g < static_cast<std::size_t>(c.scheduledGames); ++g) {
                platform::putI16(games.data(), g * 200 + 114, 1);
                platform::putI16(games.data(), g * 200 + 116, 2);
            }
            // The stream is a temporary and is closed at the end of this statement, so the file is
            // complete before the load reads it.
            std::ofstream(dir.path() / "Sked.skd", std::ios::binary)
                .write(reinterpret_cast<const char*>(games.data()),
                       static_cast<std::streamsize>(games.size()));
        }
        Loaded l;
        LoadTeamsAndGamePlans(dir.path(), l.teams, l.plans, l.tables, eraFor);
        EXPECT_EQ(l.teams[1].ReplayLosses, c.kept ? c.losses : 0) << c.scheduledGames << " " << c.losses;
        EXPECT_EQ(l.teams[1].ReplayWins, c.kept ? 40 : 0) << c.scheduledGames << " " << c.losses;
    }
}

}  // namespace team_files_test
