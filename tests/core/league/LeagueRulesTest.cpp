/*
 * Runs the loading and saving of a league's rules against real files in a temporary folder and
 * compares the record, the surrounding state and the bytes on disk. Most tests save a full set of
 * defaults, change one thing, save again and load, so that whatever the load repairs shows up as a
 * difference. Loading fills in and repairs the record in memory only, and the rules file changes
 * when the record is saved. Marker bytes inside the record tell the load which defaults are
 * already in, which is why several tests clear one to make a default run again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "core/league/LeagueRules.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using core::LeagueRulesHooks;
using core::LeagueRulesState;
using core::LoadLeagueRules;
using core::RulesRecord;
using core::SaveLeagueRules;

// Every test gets its own instance and so its own empty folder. Within one test the files stay
// from one load to the next, and loops rely on this or clean up by hand.
class LeagueRulesTest : public ::testing::Test {
protected:
    pelvane::test::TempFolder temp;
    // Initialised from temp, so it has to be declared after it.
    const fs::path folder = temp.path();

    platform::Bytes readFile(const std::string& name) const { return platform::readWholeFile(folder / name); }
    // Puts raw bytes on disk, past the record code, for contents that are noise, have a chosen
    // length or are edited in place. An existing file is replaced whole.
    void writeFile(const std::string& name, const platform::Bytes& b) const {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    // A rules file as a current league has it: every default in place and every marker set.
    RulesRecord savedDefaults(int year = 2020) {
        // Goes through the disk on purpose: the record returned is unpacked from what was saved,
        // markers included. If the folder already has a filled rules file, that one is loaded and
        // repaired instead of starting from nothing.
        LeagueRulesState s;
        LoadLeagueRules(folder, s, year);
        SaveLeagueRules(folder, s.LeagueRules);
        return platform::unpackRecord<RulesRecord>(readFile("HKRULES"));
    }

    // Uses a new state each time, so nothing from an earlier load can hide a value this one failed
    // to set. Without hooks no teams are loaded and the given year decides.
    LeagueRulesState load(int year = 2020, const LeagueRulesHooks& hooks = {}) {
        LeagueRulesState s;
        LoadLeagueRules(folder, s, year, hooks);
        return s;
    }
};

// The getter returns int so that fields of different widths fit one table and byte fields print as
// numbers instead of characters.
struct Expect {
    const char* field;
    std::function<int(const RulesRecord&)> get;
    int value;
};

TEST_F(LeagueRulesTest, EmptyFolderGetsEveryDefault) {
    LeagueRulesState s;
    // The year 2020 lies past every year limit, so the rules that depend on the year are all
    // switched on here. LeagueYearDefaults covers the earlier years.
    auto report = LoadLeagueRules(folder, s, 2020);
    const RulesRecord& r = s.LeagueRules;

    // Array fields are sampled at chosen indexes where neighbours can differ: PauseTeams[0] is 0
    // while 1 and 288 are 255. A new default belongs here, and the label is what a failure prints.
    const Expect table[] = {
        {"Injuries", [](auto& r) { return r.Injuries; }, 1},
        {"UseTransactionDates", [](auto& r) { return r.UseTransactionDates; }, 1},
        {"NoGoalieInjuries", [](auto& r) { return r.NoGoalieInjuries; }, 0},
        {"SkaterLimit", [](auto& r) { return r.SkaterLimit; }, 18},
        {"Dec1Limit", [](auto& r) { return r.Dec1Limit; }, 18},
        {"GoalieLimit", [](auto& r) { return r.GoalieLimit; }, 2},
        {"PeriodFormat[0]", [](auto& r) { return r.PeriodFormat[0]; }, 3},
        {"PeriodFormat[1]", [](auto& r) { return r.PeriodFormat[1]; }, 20},
        {"OvertimeLength", [](auto& r) { return r.OvertimeLength; }, 4},
        {"OvertimeType", [](auto& r) { return r.OvertimeType; }, 0},
        {"OvertimeFiveOnFive", [](auto& r) { return r.OvertimeFiveOnFive; }, 0},
        {"OvertimeFourOnFour", [](auto& r) { return r.OvertimeFourOnFour; }, 1},
        {"OvertimeThreeOnThree", [](auto& r) { return r.OvertimeThreeOnThree; }, 1},
        {"Shootout", [](auto& r) { return r.Shootout; }, 1},
        {"PlayoffOvertimeLength", [](auto& r) { return r.PlayoffOvertimeLength; }, 4},
        {"PlayoffOvertimeType", [](auto& r) { return r.PlayoffOvertimeType; }, 1},
        {"PlayoffOvertimeFiveOnFive", [](auto& r) { return r.PlayoffOvertimeFiveOnFive; }, 1},
        {"PlayoffOvertimeFourOnFour", [](auto& r) { return r.PlayoffOvertimeFourOnFour; }, 0},
        {"PlayoffOvertimeThreeOnThree", [](auto& r) { return r.PlayoffOvertimeThreeOnThree; }, 1},
        {"PlayoffShootout", [](auto& r) { return r.PlayoffShootout; }, 0},
        {"OvertimeLossPoint", [](auto& r) { return r.OvertimeLossPoint; }, 1},
        {"MinorPenalties", [](auto& r) { return r.MinorPenalties; }, 1},
        {"MinorLength", [](auto& r) { return r.MinorLength; }, 1},
        {"MinorEndsOnGoal", [](auto& r) { return r.MinorEndsOnGoal; }, 1},
        {"DoubleMinors", [](auto& r) { return r.DoubleMinors; }, 1},
        {"SubOnCoincidentalMinors", [](auto& r) { return r.SubOnCoincidentalMinors; }, 1},
        {"MajorPenalties", [](auto& r) { return r.MajorPenalties; }, 1},
        {"MajorLength", [](auto& r) { return r.MajorLength; }, 3},
        {"MajorEndsOnGoal", [](auto& r) { return r.MajorEndsOnGoal; }, 0},
        {"SubOnCoincidentalMajors", [](auto& r) { return r.SubOnCoincidentalMajors; }, 1},
        {"MatchPenalties", [](auto& r) { return r.MatchPenalties; }, 1},
        {"Suspensions", [](auto& r) { return r.Suspensions; }, 1},
        {"SuspensionLength", [](auto& r) { return r.SuspensionLength; }, 2},
        {"MaxSportsmanship", [](auto& r) { return r.MaxSportsmanship; }, 2},
        {"PenaltyShotTaker[0]", [](auto& r) { return r.PenaltyShotTaker[0]; }, 1},
        {"PenaltyShotTaker[1]", [](auto& r) { return r.PenaltyShotTaker[1]; }, 0},
        {"VideoReview", [](auto& r) { return r.VideoReview; }, 1},
        {"TvTimeouts", [](auto& r) { return r.TvTimeouts; }, 1},
        {"AutoLines", [](auto& r) { return r.AutoLines; }, 1},
        {"TimeoutsAllowed", [](auto& r) { return r.TimeoutsAllowed; }, 1},
        {"SaveGameFilms", [](auto& r) { return r.SaveGameFilms; }, 1},
        {"HighlightAllTeams", [](auto& r) { return r.HighlightAllTeams; }, 0},
        {"PlayoffLeagueFlag", [](auto& r) { return r.PlayoffLeagueFlag; }, 0},
        {"AlternateReality", [](auto& r) { return r.AlternateReality; }, 0},
        {"ThreeFightMajorsMisconduct", [](auto& r) { return r.ThreeFightMajorsMisconduct; }, 1},
        {"AllGamesNeutralIce", [](auto& r) { return r.AllGamesNeutralIce; }, 0},
        {"FightInstigator", [](auto& r) { return r.FightInstigator; }, 1},
        {"AllTimeRecords", [](auto& r) { return r.AllTimeRecords; }, 1},
        {"OffensiveZonePlayCalls", [](auto& r) { return r.OffensiveZonePlayCalls; }, 1},
        {"SkaterUsageThresholds[0]", [](auto& r) { return r.SkaterUsageThresholds[0]; }, 104},
        {"SkaterUsageThresholds[2]", [](auto& r) { return r.SkaterUsageThresholds[2]; }, 124},
        {"GoalieUsageThresholds[1]", [](auto& r) { return r.GoalieUsageThresholds[1]; }, 114},
        {"UsagePenalties[0]", [](auto& r) { return r.UsagePenalties[0]; }, 0},
        {"PlayoffSkaterUsageThresholds[0]", [](auto& r) { return r.PlayoffSkaterUsageThresholds[0]; }, 0},
        {"OneGameInjuryLimit", [](auto& r) { return r.OneGameInjuryLimit; }, 0},
        {"StandingsScrolling", [](auto& r) { return r.StandingsScrolling; }, 1},
        {"GameScoreTicker", [](auto& r) { return r.GameScoreTicker; }, 0},
        {"FightFrequency", [](auto& r) { return r.FightFrequency; }, 3},
        {"PauseTeams[0]", [](auto& r) { return r.PauseTeams[0]; }, 0},
        {"PauseTeams[1]", [](auto& r) { return r.PauseTeams[1]; }, 255},
        {"PauseTeams[288]", [](auto& r) { return r.PauseTeams[288]; }, 255},
        {"SkipPausesInBlowouts", [](auto& r) { return r.SkipPausesInBlowouts; }, 1},
        {"PauseEndOfGame", [](auto& r) { return r.PauseEndOfGame; }, 1},
        {"PauseEndOfPeriod", [](auto& r) { return r.PauseEndOfPeriod; }, 0},
        {"PauseGoals", [](auto& r) { return r.PauseGoals; }, 0},
        {"StandingsScoring", [](auto& r) { return r.StandingsScoring; }, 0},
        {"DraftEligibility[1]", [](auto& r) { return r.DraftEligibility[1]; }, 9999},
        {"DraftEligibility[3]", [](auto& r) { return r.DraftEligibility[3]; }, 999},
        {"DraftEligibility[5]", [](auto& r) { return r.DraftEligibility[5]; }, 99},
        {"DraftEligibility[7]", [](auto& r) { return r.DraftEligibility[7]; }, 9999},
        {"RowInStandings", [](auto& r) { return r.RowInStandings; }, 1},
        {"RosterRuleFlag", [](auto& r) { return r.RosterRuleFlag; }, 1},
        {"SalaryValue", [](auto& r) { return r.SalaryValue; }, 0},
        {"AutoLineFaceoffs", [](auto& r) { return r.AutoLineFaceoffs; }, 1},
        {"RecapTeam", [](auto& r) { return r.RecapTeam; }, 0},
        {"RecapGameStars", [](auto& r) { return r.RecapGameStars; }, 1},
        {"UniversalDurability", [](auto& r) { return r.UniversalDurability; }, 0},
        {"HideRealStats", [](auto& r) { return r.HideRealStats; }, 0},
        {"PlayerDisplayOption", [](auto& r) { return r.PlayerDisplayOption; }, 0},
        {"ZipIncludeDate", [](auto& r) { return r.ZipIncludeDate; }, 1},
        {"PlayerHeightToWidth", [](auto& r) { return r.PlayerHeightToWidth; }, 5},
        {"EncyclopediaSlot", [](auto& r) { return r.EncyclopediaSlot; }, 1},
        {"DisplayCareerStats", [](auto& r) { return r.DisplayCareerStats; }, 1},
        {"RosterLimitFull", [](auto& r) { return r.RosterLimitFull; }, 30},
        {"RequireRostersBelowMax", [](auto& r) { return r.RequireRostersBelowMax; }, 1},
        {"AllowManualEntry", [](auto& r) { return r.AllowManualEntry; }, 0},
        {"ManualEntryOnAtStart", [](auto& r) { return r.ManualEntryOnAtStart; }, 1},
        {"HumanSubsOnlyInManualEntry", [](auto& r) { return r.HumanSubsOnlyInManualEntry; }, 1},
        {"ManualEntryPbp", [](auto& r) { return r.ManualEntryPbp; }, 0},
        {"ManualEntryFlag", [](auto& r) { return r.ManualEntryFlag; }, 1},
        {"InjuryExemptions", [](auto& r) { return r.InjuryExemptions; }, 0},
        {"DefaultClockChange[0]", [](auto& r) { return r.DefaultClockChange[0]; }, 1},
        {"DefaultClockChange[1]", [](auto& r) { return r.DefaultClockChange[1]; }, 1},
    };
    for (const auto& e : table) EXPECT_EQ(e.get(r), e.value) << e.field;

    EXPECT_EQ(r.DivisionNames[0], "Division1");
    // Names count from 1 and the array from 0, so index 35 holds number 36.
    EXPECT_EQ(r.DivisionNames[35], "Division36");
    // Divisions are named without a blank, conferences with one, as the rules form shows them.
    EXPECT_EQ(r.ConferenceNames[0], "Conference 1");
    EXPECT_EQ(r.ConferenceNames[9], "Conference 10");
    EXPECT_EQ(r.ScheduleFileName, "Sked.skd");
    EXPECT_EQ(r.UserName, "MyName");
    EXPECT_EQ(r.LeagueLogoFile, "LeagueLogo.jpg");
    EXPECT_EQ(r.LeagueWebsite, "");  // no address is assumed until the user sets one
    EXPECT_EQ(r.ManualEntryTime, "");
    // The state keeps its own copy of the schedule name beside the one in the record, and the load
    // must set both.
    EXPECT_EQ(s.ScheduleFileText, "Sked.skd");
    // Follows from PlayerHeightToWidth being 5, which stands for a scale of 1.5.
    EXPECT_DOUBLE_EQ(s.ImageScale, 1.5);
    EXPECT_EQ(s.LeagueFolderName, folder.filename().string());
    EXPECT_TRUE(report.messages.empty());

    // The load creates the files it probes, all empty, and writes no rules.
    for (const char* name : {"HKRULES", "Sked.skd", "SKED"}) {
        // Stops the test if the file is missing, because file_size would throw on it. The size of
        // zero shows that the defaults exist only in memory so far.
        ASSERT_TRUE(fs::exists(folder / name)) << name;
        EXPECT_EQ(fs::file_size(folder / name), 0u) << name;
    }

    // Saved, the defaults and their markers fill exactly the written part of the slot.
    SaveLeagueRules(folder, r);
    auto b = readFile("HKRULES");
    // The file ends where the written part of the record ends. A load accepts this short file, as
    // the tests that save and load again show.
    ASSERT_EQ(b.size(), RulesRecord::kWritten);
    // The number of a marker is its byte offset in the file: byte 571 here is what marker(571)
    // reads elsewhere. Moving a field in the record would shift these and make old files look as
    // if they lacked their defaults.
    EXPECT_EQ(b[571], 98);
    EXPECT_EQ(b[619], 98);
    EXPECT_EQ(b[1269], 55);
    EXPECT_EQ(b[1951], 222);
    EXPECT_EQ(b[1954], ' ');  // blank manual entry time is stored as spaces
    EXPECT_EQ(b[1967], 111);
}

// Checks the years on both sides of each limit: 1979 and 1980, 1991 and 1992, 2010 and 2011, 2014
// and 2015. Year 0, a league without a year, behaves like the oldest.
TEST_F(LeagueRulesTest, LeagueYearDefaults) {
    struct Row {
        int year;
        int tv, instigator, row, threeOnThree, fourOnFour;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, 1},    {1979, 0, 0, 0, 0, 1}, {1980, 1, 0, 0, 0, 1}, {1991, 1, 0, 0, 0, 1},
        {1992, 1, 1, 0, 0, 1}, {2010, 1, 1, 0, 0, 1}, {2011, 1, 1, 1, 0, 1}, {2014, 1, 1, 1, 0, 1},
        {2015, 1, 1, 1, 1, 1},  // 4-on-4 comes back with the general defaults, which run last
    };
    for (const auto& row : rows) {
        // A load leaves the rules file empty, so each row starts as a new league again with no
        // defaults carried over from the row before.
        auto s = load(row.year);
        const auto& r = s.LeagueRules;
        EXPECT_EQ(r.TvTimeouts, row.tv) << row.year;
        EXPECT_EQ(r.FightInstigator, row.instigator) << row.year;
        EXPECT_EQ(r.RowInStandings, row.row) << row.year;
        EXPECT_EQ(r.OvertimeThreeOnThree, row.threeOnThree) << row.year;
        EXPECT_EQ(r.PlayoffOvertimeThreeOnThree, row.threeOnThree) << row.year;
        EXPECT_EQ(r.OvertimeFourOnFour, row.fourOnFour) << row.year;
    }

    // Coincidental majors depend on the year when the general defaults are already in.
    for (int year : {1965, 1966}) {
        // In the second round the file still holds the altered record of the first. Loading it for
        // 2020 puts the field and the marker back before they are changed again.
        auto rec = savedDefaults();
        // With this marker cleared, the load decides on coincidental majors once more. With it
        // set, the saved value would stand.
        rec.setMarker(1269, 0);
        // The value 7 is neither of the two possible results, so a load that left the field alone
        // would fail in both years.
        rec.SubOnCoincidentalMajors = 7;
        SaveLeagueRules(folder, rec);
        // 1965 gives 0 and 1966 gives 1, so the limit lies between them.
        EXPECT_EQ(load(year).LeagueRules.SubOnCoincidentalMajors, year < 1966 ? 0 : 1) << year;
    }
}

TEST_F(LeagueRulesTest, TeamsAreLoadedBeforeTheYearDefaultsOfANewLeague) {
    // The team table still holds another league (year 1975); this league is from 2016.
    int loads = 0, photoCalls = 0;
    LeagueRulesHooks hooks;
    // The hook returns the year of the league it has just loaded, and that year replaces the one
    // passed to the load.
    hooks.loadTeamsAndGamePlans = [&] {
        ++loads;
        return 2016;
    };
    hooks.setPlayerPhotosFolder = [&] { ++photoCalls; };
    LeagueRulesState s;
    auto report = LoadLeagueRules(folder, s, 1975, hooks);
    EXPECT_TRUE(report.teamsLoaded);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(photoCalls, 1);
    // For 1975 these three would all be 0, since they begin in 2011, 1980 and 2015. Getting 1
    // proves that the hook ran before the defaults were chosen and that its year was used.
    EXPECT_EQ(s.LeagueRules.RowInStandings, 1);
    EXPECT_EQ(s.LeagueRules.TvTimeouts, 1);
    EXPECT_EQ(s.LeagueRules.OvertimeThreeOnThree, 1);

    // Once the record has had its teams loaded, a load leaves the teams alone.
    SaveLeagueRules(folder, s.LeagueRules);
    // A fresh state shows that the knowledge of the teams having been loaded comes from the saved
    // record and not from memory.
    LeagueRulesState again;
    report = LoadLeagueRules(folder, again, 2016, hooks);
    EXPECT_FALSE(report.teamsLoaded);
    EXPECT_EQ(loads, 1);

    // A failing team load is reported and the rules still load with the year at hand.
    fs::remove(folder / "HKRULES");
    // The return type must be written out: a lambda that only throws is deduced to return void and
    // would not fit a hook that returns a year.
    hooks.loadTeamsAndGamePlans = []() -> int { throw platform::FileError("HKTEAMS", "cannot be read"); };
    LeagueRulesState failed;
    report = LoadLeagueRules(folder, failed, 1975, hooks);
    EXPECT_FALSE(report.teamsLoaded);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_NE(report.messages[0].find("HKTEAMS"), std::string::npos);
    // Television timeouts begin in 1980, so 0 shows that the passed year 1975 was used after the
    // hook failed.
    EXPECT_EQ(failed.LeagueRules.TvTimeouts, 0);
}

TEST_F(LeagueRulesTest, LoadingAnExistingFileWritesNothing) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 gen(7);
    // Random bytes leave many fields out of range, so the load has much to repair, and the
    // comparison below shows that no repair reaches the disk.
    platform::Bytes noise(2100);  // longer than a slot: the tail must survive as well
    for (auto& x : noise) x = static_cast<std::uint8_t>(gen());
    writeFile("HKRULES", noise);
    platform::Bytes sked(400, 'x');
    writeFile("Sked.skd", sked);

    LeagueRulesState first = load();
    EXPECT_EQ(readFile("HKRULES"), noise);
    EXPECT_EQ(readFile("Sked.skd"), sked);

    // Loading twice without a save gives the same record.
    LeagueRulesState second = load();
    // Also guards against repairs that depend on anything but the file and the year, since both
    // loads start from the same bytes.
    EXPECT_EQ(platform::packRecord(first.LeagueRules), platform::packRecord(second.LeagueRules));
    EXPECT_EQ(first.LeagueRules.raw, second.LeagueRules.raw);

    // A record written back unchanged is byte-identical, slot tail and file tail kept.
    SaveLeagueRules(
        folder, platform::unpackRecord<RulesRecord>(platform::Bytes(noise.begin(), noise.begin() + 2000)));
    // The record covers 2000 of the 2100 bytes, so the last 100 can only survive if saving writes
    // into the existing file instead of replacing it.
    EXPECT_EQ(readFile("HKRULES"), noise);
}

// The second load must find nothing left to fill in or repair. A default that is not stable would
// otherwise alter the file a little at each save.
TEST_F(LeagueRulesTest, DefaultsAreStableAcrossSaveAndLoad) {
    savedDefaults();
    auto saved = readFile("HKRULES");
    auto s = load();
    SaveLeagueRules(folder, s.LeagueRules);
    EXPECT_EQ(readFile("HKRULES"), saved);
}

// Each row saves one odd value in an otherwise sound record and names what the load must make of
// it.
TEST_F(LeagueRulesTest, RangeRepairs) {
    struct Row {
        const char* field;
        std::function<void(RulesRecord&)> set;
        std::function<int(const RulesRecord&)> get;
        int expected;
    };
    // Some rows hold values just inside the range, such as StandingsLayout 1 and OvertimeType 2,
    // to show that the repair does not take too much. PlayoffShootout is derived from the playoff
    // overtime type whatever was saved: type 2 gives 4, types 0 and 1 give 0. GameEra is kept
    // while its marker stands and reset to 0 when the marker is gone.
    const Row rows[] = {
        {"StandingsLayout 2", [](auto& r) { r.StandingsLayout = 2; },
         [](auto& r) { return r.StandingsLayout; }, 0},
        {"StandingsLayout 1", [](auto& r) { r.StandingsLayout = 1; },
         [](auto& r) { return r.StandingsLayout; }, 1},
        {"NoFighting 5", [](auto& r) { r.NoFighting = 5; }, [](auto& r) { return r.NoFighting; }, 0},
        {"NoComputerPlayCalls 2", [](auto& r) { r.NoComputerPlayCalls = 2; },
         [](auto& r) { return r.NoComputerPlayCalls; }, 0},
        {"ExhibitionRosterLimits 9", [](auto& r) { r.ExhibitionRosterLimits = 9; },
         [](auto& r) { return r.ExhibitionRosterLimits; }, 0},
        {"ReuseShooters 3", [](auto& r) { r.ReuseShooters = 3; }, [](auto& r) { return r.ReuseShooters; }, 0},
        {"NoGoalieConsecutivePenalty 4", [](auto& r) { r.NoGoalieConsecutivePenalty = 4; },
         [](auto& r) { return r.NoGoalieConsecutivePenalty; }, 0},
        {"OvertimeType 3", [](auto& r) { r.OvertimeType = 3; }, [](auto& r) { return r.OvertimeType; }, 0},
        {"OvertimeType 2", [](auto& r) { r.OvertimeType = 2; }, [](auto& r) { return r.OvertimeType; }, 2},
        {"PlayoffOvertimeType 9", [](auto& r) { r.PlayoffOvertimeType = 9; },
         [](auto& r) { return r.PlayoffOvertimeType; }, 0},
        {"PlayoffShootout 5, type 0", [](auto& r) { r.PlayoffShootout = 5, r.PlayoffOvertimeType = 0; },
         [](auto& r) { return r.PlayoffShootout; }, 0},
        {"PlayoffShootout 0, type 2", [](auto& r) { r.PlayoffShootout = 0, r.PlayoffOvertimeType = 2; },
         [](auto& r) { return r.PlayoffShootout; }, 4},
        {"PlayoffShootout 3, type 1", [](auto& r) { r.PlayoffShootout = 3, r.PlayoffOvertimeType = 1; },
         [](auto& r) { return r.PlayoffShootout; }, 0},
        {"GameEra, marker kept", [](auto& r) { r.GameEra = 7; }, [](auto& r) { return r.GameEra; }, 7},
        {"GameEra, marker missing", [](auto& r) { r.GameEra = 7, r.setMarker(571, 0); },
         [](auto& r) { return r.GameEra; }, 0},
    };
    auto defaults = savedDefaults();
    for (const auto& row : rows) {
        // A copy for each row, so that a change made by one row does not reach the next.
        RulesRecord rec = defaults;
        row.set(rec);
        SaveLeagueRules(folder, rec);
        auto s = load();
        EXPECT_EQ(row.get(s.LeagueRules), row.expected) << row.field;
        // Must hold for every row, including the one that cleared the marker: the load sets it
        // again after applying the default, or the next load would reset the value anew.
        EXPECT_EQ(s.LeagueRules.marker(571), 98) << row.field;
    }
}

TEST_F(LeagueRulesTest, DivisionNamesBlankOrWithALeadingSpaceAreRenamed) {
    // Only the file it leaves behind matters here, as the names are edited in its bytes.
    savedDefaults();
    auto image = readFile("HKRULES");
    // Names are 15 bytes each, padded with spaces and stored one after another from the start of
    // the file, so division 3 begins at byte 30. The text may have at most 15 characters, or the
    // padding length would wrap round.
    auto putName = [&](int division, const std::string& text) {
        std::string padded = text + std::string(15 - text.size(), ' ');
        std::copy(padded.begin(), padded.end(), image.begin() + (division - 1) * 15);
    };
    // The three cases are a leading space, a plain name and all blanks. A name with a leading
    // space is replaced and not trimmed.
    putName(1, " East");
    putName(2, "East");
    putName(3, "");
    writeFile("HKRULES", image);
    auto s = load();
    // The replacement carries the division's own number, so the third becomes Division3 although
    // it is only the second one renamed.
    EXPECT_EQ(s.LeagueRules.DivisionNames[0], "Division1");
    EXPECT_EQ(s.LeagueRules.DivisionNames[1], "East");
    EXPECT_EQ(s.LeagueRules.DivisionNames[2], "Division3");
}

TEST_F(LeagueRulesTest, ImageScaleFollowsThePictureProportion) {
    const std::pair<int, double> rows[] = {{0, 1.1},       {1, 3.5 / 2.5}, {2, 1.0},      {3, 1.25},
                                           {4, 7.0 / 5.0}, {5, 1.5},       {6, 2.5 / 3.5}};
    // The second argument is what comes back for an index outside the table. No row has 9.0, so a
    // known index falling through to it would be noticed.
    for (auto [index, scale] : rows) EXPECT_DOUBLE_EQ(core::ImageScaleFor(index, 9.0), scale) << index;

    auto rec = savedDefaults();
    // One past the last known proportion, so the load must leave the scale as it finds it.
    rec.PlayerHeightToWidth = 7;
    SaveLeagueRules(folder, rec);
    LeagueRulesState s;
    // Set before the load and different from the usual 1.5, so that a scale merely reset to the
    // default would fail the check.
    s.ImageScale = 1.25;
    LoadLeagueRules(folder, s, 2020);
    EXPECT_DOUBLE_EQ(s.ImageScale, 1.25);
}

// The defaults leave the playoff thresholds at 0. With the playoff flag set, the load fills both
// playoff sets with 34, 44 and 54 and leaves the regular ones as saved.
TEST_F(LeagueRulesTest, PlayoffModuleGetsItsOwnUsageThresholds) {
    auto rec = savedDefaults();
    rec.PlayoffLeagueFlag = 1;
    // Values unlike any default, so that copying them to the playoff fields or overwriting them
    // would both be seen.
    rec.SkaterUsageThresholds = {1, 2, 3};
    SaveLeagueRules(folder, rec);
    auto s = load();
    const auto& r = s.LeagueRules;
    EXPECT_EQ(r.PlayoffSkaterUsageThresholds, (std::array<std::uint8_t, 3>{34, 44, 54}));
    EXPECT_EQ(r.PlayoffGoalieUsageThresholds, (std::array<std::uint8_t, 3>{34, 44, 54}));
    EXPECT_EQ(r.SkaterUsageThresholds, (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(r.PlayoffLeagueFlag, 1);
}

// The old file is taken over only when the current one has fewer than 100 bytes and the old one
// more than 100. The rows 99/101, 0/100 and 100/150 sit right at these limits.
TEST_F(LeagueRulesTest, OldScheduleFileIsTakenOverWhenTheCurrentOneIsEmpty) {
    struct Row {
        std::size_t current, old;
        bool copied;
    };
    const Row rows[] = {{0, 150, true}, {99, 101, true}, {0, 100, false}, {100, 150, false}, {0, 0, false}};
    for (const auto& row : rows) {
        // Removes the result of the previous row, so a current size of 0 means that no file is
        // there when the load begins. The load then creates an empty one, which equals the empty
        // current.
        fs::remove(folder / "Sked.skd");
        // Different fill letters tell the two files apart in the comparison.
        platform::Bytes current(row.current, 'c'), old(row.old, 'o');
        if (row.current) writeFile("Sked.skd", current);
        writeFile("SKED", old);
        load();
        EXPECT_EQ(readFile("Sked.skd"), row.copied ? old : current) << row.current << "/" << row.old;
        // The old file is copied and not moved, so it must still be there unchanged.
        EXPECT_EQ(readFile("SKED"), old);
    }
}

TEST_F(LeagueRulesTest, UnreadableRulesFileIsReportedAndLeftAlone) {
    fs::create_directory(folder / "HKRULES");  // exists, but cannot be read as a file
    LeagueRulesState s;
    // Marks the state before the load, so the checks after the error can tell whether any part of
    // it was touched.
    s.LeagueRules.LeagueName = "Before";
    s.ScheduleFileText = "Before.skd";
    try {
        LoadLeagueRules(folder, s, 2020);
        // Reached only if the load returns normally, and ends the test there.
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("HKRULES"), std::string::npos);
    }
    // A load that fails must leave the caller's state whole: the error comes before the record or
    // the schedule name is replaced.
    EXPECT_EQ(s.LeagueRules.LeagueName, "Before");
    EXPECT_EQ(s.ScheduleFileText, "Before.skd");
    EXPECT_TRUE(fs::is_directory(folder / "HKRULES"));
    // Saving must fail as well and not clear the obstacle out of the way to make room for its
    // file.
    EXPECT_THROW(SaveLeagueRules(folder, s.LeagueRules), platform::FileError);
    EXPECT_TRUE(fs::is_directory(folder / "HKRULES"));
}

TEST_F(LeagueRulesTest, ScheduleFileNameMustBeAPlainFileName) {
    auto defaults = savedDefaults();
    // Covers a step upwards, both kinds of separator, an absolute path and no name at all. The
    // backslash is refused on every platform, even where it could be part of a file name.
    for (std::string bad : {"../Sked.skd", "sub/Games.skd", "sub\\Games.skd", "/etc/passwd", ""}) {
        RulesRecord rec = defaults;
        rec.ScheduleFileName = bad;
        // Saving stores the name as given. The check belongs to the load, because a rules file can
        // also arrive with such a name in it.
        SaveLeagueRules(folder, rec);
        LeagueRulesState s;
        auto report = LoadLeagueRules(folder, s, 2020);
        EXPECT_EQ(s.LeagueRules.ScheduleFileName, "Sked.skd") << bad;
        EXPECT_EQ(s.ScheduleFileText, "Sked.skd") << bad;
        // Exactly one message, so the repair is reported once although it changes both the record
        // and the state.
        ASSERT_EQ(report.messages.size(), 1u) << bad;
        EXPECT_NE(report.messages[0].find("HKRULES"), std::string::npos);
    }
    RulesRecord rec = defaults;
    // A space inside the name is fine, and a valid name must come through without a message.
    rec.ScheduleFileName = "Season 2.skd";
    SaveLeagueRules(folder, rec);
    LeagueRulesState s;
    EXPECT_TRUE(LoadLeagueRules(folder, s, 2020).messages.empty());
    EXPECT_EQ(s.ScheduleFileText, "Season 2.skd");
}

TEST_F(LeagueRulesTest, EditionWarningIsAskedOncePerEdition) {
    auto rec = savedDefaults();
    // The premise of the test: a new record has no edition stamped, so any edition counts as not
    // yet asked about.
    ASSERT_EQ(rec.EditionStamp, 0);
    auto w = core::ConfirmLeagueFileChange(folder, rec, 2025);
    EXPECT_TRUE(w.ask);
    EXPECT_EQ(w.title, "Warning: League File Change Impact!");
    EXPECT_EQ(
        w.text,
        "Warning! Making league roster changes may impact exporting and importing league files to and from "
        "a league commissioner!\r\rContinue?");
    EXPECT_TRUE(w.saveError.empty());
    // The stamp is on disk before the question is answered.
    auto b = readFile("HKRULES");
    // The stamp is stored low byte first: 2025 is 233 in byte 1738 and 7 in byte 1739, and 233 + 7
    // * 256 = 2025.
    EXPECT_EQ(b[1738] | (b[1739] << 8), 2025);

    // Loaded from disk again, so the silence that follows comes from the saved stamp and not from
    // the record used above.
    auto s = load();
    auto again = core::ConfirmLeagueFileChange(folder, s.LeagueRules, 2025);
    EXPECT_FALSE(again.ask);
    // When there is nothing to ask, the rules file is not changed either.
    EXPECT_EQ(readFile("HKRULES"), b);

    // A stamp that cannot be saved is reported; the question is still asked.
    RulesRecord other = s.LeagueRules;
    // The folder does not exist, so the save fails, and 2026 differs from the stamped 2025, so the
    // question is due. The failure comes back in saveError and is not thrown.
    auto missing = core::ConfirmLeagueFileChange(folder / "gone", other, 2026);
    EXPECT_TRUE(missing.ask);
    EXPECT_FALSE(missing.saveError.empty());
}

TEST_F(LeagueRulesTest, LeagueFolderNameIsTheLastComponent) {
    auto sub = folder / "My League";
    fs::create_directory(sub);
    LeagueRulesState s;
    // The closing slash is the point of the test: the last component of such a path is empty for
    // the standard library, so the load has to look past it to find the name.
    LoadLeagueRules(sub.string() + "/", s, 2020);
    EXPECT_EQ(s.LeagueFolderName, "My League");
}

}  // namespace
