/*
 * Checks how an era table of yearly hockey averages is packed, looked up, loaded, repaired and
 * saved. The repair tests alter chosen years of the factory table through EraFolders::writeEraFile
 * and then load the result. LoadEraTable reads the program folder's file, after installing a
 * factory copy when that file is missing or too short, and repairs the table in memory. In the
 * file, year y sits in record y - 1899 and 2050 is the last; the table itself runs on to 2500.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "core/settings/EraTable.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::EraRecord;
using core::EraTable;
using platform::Bytes;

namespace {

// First year the loader treats as belonging to the edition: with 2025, the years 2025 to 2050 take
// six of their figures from 2024.
constexpr int kEdition = 2025;

// A program folder and an install folder holding the factory copy.
struct EraFolders {
    // Members are initialised in declaration order, so temp must stay ahead of program and
    // install, which are built from its path.
    pelvane::test::TempFolder temp;
    fs::path program = temp.path() / "program";
    fs::path install = temp.path() / "install";
    Bytes factory = core::BuildFactoryEraTable();

    EraFolders() {
        fs::create_directories(program);
        fs::create_directories(install);
        platform::writeFileAtomic(install / "HkEra", factory);
    }
    fs::path eraFile() const { return program / "HkEra.dat"; }

    // Writes "HkEra.dat" as the factory years with `edit` applied to the decoded records
    // (no repairs), so each test starts from a complete, already consistent table.
    void writeEraFile(const std::function<void(std::function<EraRecord&(int)>)>& edit) const {
        platform::RecordFile in(eraFile(), EraRecord::kLength, factory);
        std::vector<EraRecord> years;
        for (int y = 1900; y <= 2050; ++y)
            years.push_back(platform::unpackRecord<EraRecord>(in.read(y - 1899)));
        // Hands out references into the vector, so edits land directly in the records saved below.
        // A year outside 1900 to 2050 throws, because at() checks the index: 2051 gives 151, one
        // past the last.
        edit([&years](int y) -> EraRecord& { return years.at(static_cast<std::size_t>(y - 1900)); });
        platform::RecordFile out(eraFile(), EraRecord::kLength);
        for (int y = 1900; y <= 2050; ++y) out.write(y - 1899, platform::packRecord(years[y - 1900]));
        out.save();
    }
    // Each call fills a fresh table, so years past 2050, which have no record in the file, start
    // from the default and not from an earlier load.
    EraTable load(int edition = kEdition) const {
        EraTable t;
        core::LoadEraTable(t, program, install, edition);
        return t;
    }
};

}  // namespace

// The record is packed without alignment gaps. Two groups of a 16-bit game count and four doubles
// take 2 + 4 * 8 = 34 bytes each, so the college group starts at 34 and the last three doubles at
// 68, 76 and 84, ending at 92.
TEST(EraTableRecord, FieldsSitAtTheirOffsets) {
    EraRecord r;
    r.ProGames = 0x1234;
    r.ProPowerPlayPct = 18.5;
    r.ProGoalsPerGame = 3.25;
    r.ProPimPerGame = 16.5;
    r.ProAssistsPerGoal = 1.75;
    r.CollegeGames = -2;
    r.CollegePowerPlayPct = 19.5;
    r.CollegeGoalsPerGame = 3.5;
    r.CollegePimPerGame = 12.25;
    r.CollegeAssistsPerGoal = 1.5;
    r.ProSavePct = 90.5;
    r.CollegeSavePct = 89.5;
    r.FightsPerGame = 0.25;
    const Bytes b = platform::packRecord(r);
    ASSERT_EQ(b.size(), 92u);
    EXPECT_EQ(platform::getI16(b.data(), 0), 0x1234);
    EXPECT_EQ(platform::getI16(b.data(), 34), -2);
    const std::pair<std::size_t, double> reals[] = {{2, 18.5},  {10, 3.25}, {18, 16.5},  {26, 1.75},
                                                    {36, 19.5}, {44, 3.5},  {52, 12.25}, {60, 1.5},
                                                    {68, 90.5}, {76, 89.5}, {84, 0.25}};
    for (const auto& [off, v] : reals) EXPECT_EQ(platform::getF64(b.data(), off), v) << "offset " << off;

    // Slots in the file are 100 bytes apart, so unpacking must accept the eight spare bytes behind
    // the 92 of a record.
    Bytes image(100, 0);
    platform::putF64(image.data(), 84, 0.33);
    platform::putI16(image.data(), 0, 78);
    const auto back = platform::unpackRecord<EraRecord>(image);
    EXPECT_EQ(back.FightsPerGame, 0.33);
    EXPECT_EQ(back.ProGames, 78);
}

TEST(EraTableLookup, YearsClampIntoTheTable) {
    EraTable t;
    for (int y = 1900; y <= 2500; ++y) t.forYear(y).ProGames = static_cast<std::int16_t>(y - 1900);
    // INT_MIN and INT_MAX show that the limits must be applied before 1900 is subtracted, since
    // INT_MIN - 1900 would overflow.
    const std::pair<int, int> cases[] = {{INT_MIN, 1900}, {0, 1900},    {1899, 1900},
                                         {1900, 1900},    {2050, 2050}, {2051, 2051},
                                         {2500, 2500},    {2501, 2500}, {INT_MAX, 2500}};
    for (const auto& [year, expected] : cases) {
        EXPECT_EQ(EraTable::clampYear(year), expected) << year;
        EXPECT_EQ(t.forYear(year).ProGames, expected - 1900) << year;
    }
}

TEST(EraTableFactory, EveryYearIsGivenAndStable) {
    const Bytes f = core::BuildFactoryEraTable();
    EXPECT_EQ(f, core::BuildFactoryEraTable());
    // 151 years give 150 full slots of 100 bytes, and the last record ends at its 92 bytes without
    // spare ones: 15092 in total.
    ASSERT_EQ(f.size(), 150u * 100u + 92u);
    ASSERT_GE(f.size(), core::kEraFileMinimumLength);
    platform::RecordFile rf({}, 100, f);
    for (int y = 1900; y <= 2050; ++y) {
        const auto e = platform::unpackRecord<EraRecord>(rf.read(y - 1899));
        for (double v : {e.ProPowerPlayPct, e.ProGoalsPerGame, e.ProPimPerGame, e.ProAssistsPerGoal,
                         e.CollegePowerPlayPct, e.CollegeGoalsPerGame, e.CollegePimPerGame,
                         e.CollegeAssistsPerGoal, e.FightsPerGame})
            EXPECT_GT(v, 0) << y;
        EXPECT_GT(e.ProGames, 0) << y;
        EXPECT_GT(e.CollegeGames, 0) << y;
        // Outside 50 to 97 the loader would put in 90.6, and with both percentages equal it would
        // lower the college one; the factory values have to avoid both.
        EXPECT_TRUE(e.ProSavePct >= 50 && e.ProSavePct <= 97) << y;
        EXPECT_NE(e.CollegeSavePct, e.ProSavePct) << y;
    }
    const auto modern = platform::unpackRecord<EraRecord>(rf.read(2024 - 1899));
    EXPECT_EQ(modern.ProGames, 82);
    EXPECT_NEAR(modern.ProGoalsPerGame, 3.0, 0.2);
    EXPECT_NEAR(modern.ProSavePct, 90.5, 0.5);
}

// The factory table needs no repair, so loading and saving it gives back the same bytes; so
// does a table holding values the repairs leave alone.
TEST(EraTableFile, LoadThenSaveIsByteIdentical) {
    EraFolders f;
    platform::writeFileAtomic(f.eraFile(), f.factory);
    EraTable t = f.load();
    core::SaveEraTable(t, f.program);
    EXPECT_EQ(platform::readWholeFile(f.eraFile()), f.factory);

    // These sit at the edges of the repairs: a negative game count is not a missing one, 50 is
    // still inside the accepted save range, and 1e-300 is tiny but above zero.
    f.writeEraFile([](auto year) {
        year(1975).ProGoalsPerGame = 3.14159265358979;
        year(1990).ProGames = -5;
        year(2000).CollegeSavePct = 50;
        year(2001).FightsPerGame = 1e-300;
    });
    const Bytes before = platform::readWholeFile(f.eraFile());
    t = f.load();
    core::SaveEraTable(t, f.program);
    EXPECT_EQ(platform::readWholeFile(f.eraFile()), before);
}

TEST(EraTableFile, SaveWritesTheFileYearsOnly) {
    EraFolders f;
    // An old file with data in the spare bytes and records beyond 2050.
    Bytes old(160 * 100, 0xAB);
    platform::writeFileAtomic(f.eraFile(), old);
    EraTable t;
    t.forYear(1900).ProGames = 11;
    t.forYear(2050).FightsPerGame = 0.5;
    t.forYear(2051).FightsPerGame = 0.9;
    core::SaveEraTable(t, f.program);
    const Bytes b = platform::readWholeFile(f.eraFile());
    // The old 16000 bytes shrink to 15092, so a save replaces the file's content and does not
    // patch records into it; otherwise 0xAB would survive in bytes 92 to 99 of a slot.
    ASSERT_EQ(b.size(), 15092u);
    EXPECT_EQ(platform::getI16(b.data(), 0), 11);
    EXPECT_EQ(platform::getF64(b.data(), 150 * 100 + 84), 0.5);
    for (std::size_t r = 0; r < 150; ++r)
        for (std::size_t i = 92; i < 100; ++i) ASSERT_EQ(b[r * 100 + i], 0) << r;
    EXPECT_EQ(platform::readWholeFile(f.install / "HkEra"), f.factory);
}

// The limit is 15000 bytes, less than a complete 15092, so a file lacking the whole record of 2050
// is still kept.
TEST(EraTableFile, MissingOrShortFileIsReplacedByTheFactoryCopy) {
    struct Case {
        const char* what;
        std::size_t length;  // SIZE_MAX: no file
        bool replaced;
    };
    const Case cases[] = {{"missing", SIZE_MAX, true},
                          {"empty", 0, true},
                          {"one byte short", 14999, true},
                          {"at the minimum", 15000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EraFolders f;
        Bytes own;
        if (c.length != SIZE_MAX) {
            // Keep the factory's values but mark 1930 so a kept file is told apart.
            own = f.factory;
            own.resize(c.length);
            // The game count of 1930 takes bytes 3000 and 3001, so the image must hold at least
            // 3002 bytes before it is marked.
            if (c.length >= 3002) platform::putI16(own.data(), 30 * 100, 66);
            platform::writeFileAtomic(f.eraFile(), own);
        }
        const EraTable t = f.load();
        const Bytes now = platform::readWholeFile(f.eraFile());
        if (c.replaced) {
            EXPECT_EQ(now, f.factory);
            EXPECT_EQ(t.forYear(1930).ProGames, 44);
        } else {
            // Repairs change the table in memory; loading leaves a kept file as it was.
            EXPECT_EQ(now, own);
            EXPECT_EQ(t.forYear(1930).ProGames, 66);
            // Years whose slots lie past the end read as zeros and are filled from before.
            EXPECT_EQ(t.forYear(2050).ProGames, t.forYear(2049).ProGames);
        }
        EXPECT_EQ(platform::readWholeFile(f.install / "HkEra"), f.factory);
    }
}

TEST(EraTableFile, WithoutAFactoryFileTheBuiltInTableIsInstalled) {
    EraFolders f;
    fs::remove(f.install / "HkEra");
    EraTable t;
    core::LoadEraTable(t, f.program, f.install, kEdition);
    EXPECT_EQ(platform::readWholeFile(f.eraFile()), core::BuildFactoryEraTable());
    EXPECT_FALSE(fs::exists(f.install / "HkEra")) << "the install folder is never written";
    EXPECT_EQ(t.forYear(2025).ProGames, 82);
}

TEST(EraTableRepair, SavePercentagesOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double pro, college, wantPro, wantCollege;
    };
    // Each percentage is first brought into range, limits included, then the two are compared: if
    // equal, the college one becomes 0.97 of it. So 30 and 99 both turn into 90.6, and college
    // ends at 87.882. Equal values already in range, such as 91 and 91, are lowered too. NaN is
    // neither below 50 nor above 97, so the range check has to catch it in another way.
    const Case cases[] = {
        {50, 88, 50, 88},        {97, 88, 97, 88},     {49.9, 88, 90.6, 88},      {97.1, 88, 90.6, 88},
        {90, 49.9, 90, 90.6},    {90, 97.1, 90, 90.6}, {0, 0, 90.6, 90.6 * 0.97}, {30, 99, 90.6, 90.6 * 0.97},
        {91, 91, 91, 91 * 0.97}, {nan, 88, 90.6, 88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pro << " / " << c.college);
        EraFolders f;
        f.writeEraFile([&c](auto year) {
            year(1970).ProSavePct = c.pro;
            year(1970).CollegeSavePct = c.college;
        });
        const EraTable t = f.load();
        EXPECT_DOUBLE_EQ(t.forYear(1970).ProSavePct, c.wantPro);
        EXPECT_DOUBLE_EQ(t.forYear(1970).CollegeSavePct, c.wantCollege);
    }
}

// Missing college figures are derived from the same year's professional ones: goals 4.0 * 1.1 =
// 4.4, Pim 30 * 0.75 = 22.5, assists and power play copied. Games become a fixed 35. The save
// percentage is the exception: it goes to 90.6, not to the professional 88.0.
TEST(EraTableRepair, YearWithOnlyProfessionalFigures) {
    EraFolders f;
    f.writeEraFile([](auto year) {
        EraRecord& e = year(1985);
        e.ProGoalsPerGame = 4.0;
        e.ProPimPerGame = 30.0;
        e.ProAssistsPerGoal = 1.6;
        e.ProPowerPlayPct = 21.0;
        e.ProSavePct = 88.0;
        e.CollegeGames = 0;
        e.CollegeGoalsPerGame = e.CollegePimPerGame = e.CollegeAssistsPerGoal = 0;
        e.CollegePowerPlayPct = e.CollegeSavePct = 0;
        year(1986) = year(1985);
        year(1986).ProSavePct = 0;  // both end at 90.6, so the college one is lowered
    });
    const EraTable t = f.load();
    const EraRecord& e = t.forYear(1985);
    EXPECT_EQ(e.CollegeGames, 35);
    EXPECT_DOUBLE_EQ(e.CollegeGoalsPerGame, 4.4);
    EXPECT_DOUBLE_EQ(e.CollegePimPerGame, 22.5);
    EXPECT_EQ(e.CollegeAssistsPerGoal, 1.6);
    EXPECT_EQ(e.CollegePowerPlayPct, 21.0);
    EXPECT_EQ(e.CollegeSavePct, 90.6);
    EXPECT_EQ(t.forYear(1986).ProSavePct, 90.6);
    EXPECT_DOUBLE_EQ(t.forYear(1986).CollegeSavePct, 87.882);
}

// NaN compares unequal to zero and infinity is greater than it, so a plain zero test would let
// both through. They are replaced from 1969, as a zero would be.
TEST(EraTableRepair, NonNumbersCountAsNotGiven) {
    EraFolders f;
    f.writeEraFile([](auto year) {
        year(1970).ProGoalsPerGame = std::numeric_limits<double>::quiet_NaN();
        year(1970).ProPimPerGame = std::numeric_limits<double>::infinity();
    });
    const EraTable t = f.load();
    EXPECT_EQ(t.forYear(1970).ProGoalsPerGame, t.forYear(1969).ProGoalsPerGame);
    EXPECT_EQ(t.forYear(1970).ProPimPerGame, t.forYear(1969).ProPimPerGame);
}

// The loader puts set figures into certain years: 2010 ends with fixed college values although the
// file held 40 games and 91.5. The goals of 1976 and 1980 are replaced on a condition, when they
// are above 3.8 and 4.4.
TEST(EraTableRepair, FixedYearValues) {
    EraFolders f;
    f.writeEraFile([](auto year) {
        year(2010).CollegeGames = 40;
        year(2010).CollegeSavePct = 91.5;
        year(2014).ProPowerPlayPct = 25;
        year(2018).ProPimPerGame = 40;
        year(2018).FightsPerGame = 0.9;
        year(1976).ProGoalsPerGame = 3.81;
        year(1980).ProGoalsPerGame = 4.41;
        year(1981).CollegeGoalsPerGame = 4.77;
    });
    const EraTable t = f.load();
    const EraRecord& c = t.forYear(2010);
    EXPECT_EQ(c.CollegeGames, 35);
    EXPECT_EQ(c.CollegeAssistsPerGoal, 1.75);
    EXPECT_EQ(c.CollegeGoalsPerGame, 3.1);
    EXPECT_EQ(c.CollegePimPerGame, 20.0);
    EXPECT_EQ(c.CollegePowerPlayPct, 17.8);
    EXPECT_EQ(c.CollegeSavePct, 90.0);
    EXPECT_EQ(t.forYear(2014).ProPowerPlayPct, 18.7);
    EXPECT_EQ(t.forYear(2018).ProPimPerGame, 16.2);
    EXPECT_EQ(t.forYear(2018).FightsPerGame, 0.27);
    EXPECT_EQ(t.forYear(1976).ProGoalsPerGame, 3.3);
    // This is a figure of its own: the usual derivation would give 3.3 * 1.1 = 3.63.
    EXPECT_EQ(t.forYear(1976).CollegeGoalsPerGame, 3.6);
    EXPECT_EQ(t.forYear(1980).ProGoalsPerGame, 3.8);
    EXPECT_EQ(t.forYear(1980).CollegeGoalsPerGame, 4.77);

    // At the limits the goals stay.
    EraFolders g;
    g.writeEraFile([](auto year) {
        year(1976).ProGoalsPerGame = 3.8;
        year(1980).ProGoalsPerGame = 4.4;
    });
    const EraTable u = g.load();
    EXPECT_EQ(u.forYear(1976).ProGoalsPerGame, 3.8);
    EXPECT_EQ(u.forYear(1980).ProGoalsPerGame, 4.4);
}

// The value of 1960 decides what happens to the column. Up to 0.7 the stored figures stay, apart
// from a 0.4 in later years, which becomes 0.21; above 0.7 the column is rebuilt through 2500. A
// 1927 value above 0.2 resets the years before 1950.
TEST(EraTableRepair, FightsColumn) {
    {
        SCOPED_TRACE("1960 at 0.7 keeps the stored column");
        EraFolders f;
        f.writeEraFile([](auto year) {
            year(1960).FightsPerGame = 0.7;
            year(1985).FightsPerGame = 0.123;
            year(2017).FightsPerGame = 0.4;
            year(2019).FightsPerGame = 0.4;
        });
        // Filled by hand before the load to show what survives: loading leaves other figures past
        // 2050 as the caller had them. That is why LoadEraTable is called directly here; load()
        // would start from a fresh table.
        EraTable t;
        t.forYear(2300).FightsPerGame = 0.4;  // later years: only the 0.4 rule reaches them
        t.forYear(2301).FightsPerGame = 0.5;
        t.forYear(2301).ProGames = 9;
        core::LoadEraTable(t, f.program, f.install, kEdition);
        EXPECT_EQ(t.forYear(1960).FightsPerGame, 0.7);
        EXPECT_EQ(t.forYear(1985).FightsPerGame, 0.123);
        EXPECT_EQ(t.forYear(2017).FightsPerGame, 0.4);
        EXPECT_EQ(t.forYear(2019).FightsPerGame, 0.21);
        EXPECT_EQ(t.forYear(2300).FightsPerGame, 0.21);
        EXPECT_EQ(t.forYear(2301).FightsPerGame, 0.5);
        EXPECT_EQ(t.forYear(2301).ProGames, 9);
        EXPECT_EQ(t.forYear(2051).FightsPerGame, 0);
    }
    {
        SCOPED_TRACE("1960 above 0.7 rebuilds it for 1900..2500");
        EraFolders f;
        f.writeEraFile([](auto year) {
            for (int y = 1900; y <= 2050; ++y) year(y).FightsPerGame = 2.0;
            year(1960).FightsPerGame = 0.71;
        });
        const EraTable t = f.load();
        // The pairs sit on the edges of the steps, such as 1939 at 0.01 and 1940 at 0.05, and on
        // single odd years, such as 1963 at 0.4 between two years at 0.3.
        const std::pair<int, double> cases[] = {
            {1927, 0.01}, {1939, 0.01}, {1940, 0.05}, {1945, 0.05}, {1946, 0.07}, {1949, 0.07},
            {1950, 0.3},  {1962, 0.3},  {1963, 0.4},  {1964, 0.3},  {1969, 0.4},  {1977, 0.8},
            {1987, 1.3},  {1992, 0.7},  {2006, 0.4},  {2007, 0.6},  {2016, 0.4},  {2017, 0.27},
            {2018, 0.27}, {2024, 0.27}, {2050, 0.27}, {2051, 0.27}, {2500, 0.27}};
        for (const auto& [y, v] : cases) EXPECT_EQ(t.forYear(y).FightsPerGame, v) << y;
        EXPECT_EQ(t.forYear(2051).ProGames, 0);
        EXPECT_EQ(t.forYear(2500).ProGoalsPerGame, 0);
    }
    {
        SCOPED_TRACE("1927 above 0.2 resets the early years only");
        EraFolders f;
        f.writeEraFile([](auto year) {
            for (int y = 1900; y <= 1950; ++y) year(y).FightsPerGame = 0.3;
        });
        const EraTable t = f.load();
        EXPECT_EQ(t.forYear(1900).FightsPerGame, 0.01);
        EXPECT_EQ(t.forYear(1944).FightsPerGame, 0.05);
        EXPECT_EQ(t.forYear(1949).FightsPerGame, 0.07);
        EXPECT_EQ(t.forYear(1950).FightsPerGame, 0.3);
    }
}

// Goals, assists, save percentage, Pim, fights and power play are carried from 2024 into 2025 and
// on to 2050, while the game count and the college goals keep their stored values. 80.0 lies
// within the accepted save range, so its change to 90.1 comes from this copying and not from the
// range check.
TEST(EraTableRepair, EditionYearsRepeatTheYearBefore) {
    EraFolders f;
    f.writeEraFile([](auto year) {
        EraRecord& last = year(2024);
        last.ProGoalsPerGame = 3.2;
        last.ProAssistsPerGoal = 1.66;
        last.ProSavePct = 90.1;
        last.ProPimPerGame = 14.0;
        last.FightsPerGame = 0.2;
        last.ProPowerPlayPct = 21.5;
        for (int y = 2025; y <= 2050; ++y) {
            year(y).ProGoalsPerGame = 5.0;
            year(y).ProSavePct = 80.0;
            year(y).FightsPerGame = 0.9;
            year(y).ProGames = 70;
            year(y).CollegeGoalsPerGame = 2.5;
        }
    });
    const EraTable t = f.load();
    for (int y : {2025, 2040, 2050}) {
        SCOPED_TRACE(y);
        const EraRecord& e = t.forYear(y);
        EXPECT_EQ(e.ProGoalsPerGame, 3.2);
        EXPECT_EQ(e.ProAssistsPerGoal, 1.66);
        EXPECT_EQ(e.ProSavePct, 90.1);
        EXPECT_EQ(e.ProPimPerGame, 14.0);
        EXPECT_EQ(e.FightsPerGame, 0.2);
        EXPECT_EQ(e.ProPowerPlayPct, 21.5);
        EXPECT_EQ(e.ProGames, 70);
        EXPECT_EQ(e.CollegeGoalsPerGame, 2.5);
    }
    EXPECT_EQ(t.forYear(2051).ProGoalsPerGame, 0);

    // An edition year before the table copies from 1900 on, without reaching outside it.
    const EraTable early = f.load(1000);
    // 1900 has no earlier year to copy, so its goals run on through 2050.
    EXPECT_EQ(early.forYear(2050).ProGoalsPerGame, early.forYear(1900).ProGoalsPerGame);
}

// Filling goes forward through the years, so a run of gaps works: 1951 takes 60 from 1950, and
// 1952 then finds it in 1951. 1900 to 1905 have no earlier figure and take 33 back from 1906.
// College games do not follow the previous year; they become 35.
TEST(EraTableRepair, EmptyYearsTakeTheEarlierYear) {
    EraFolders f;
    f.writeEraFile([](auto year) {
        for (int y = 1900; y <= 1905; ++y) year(y).ProGames = 0;
        year(1906).ProGames = 33;
        year(1950).ProGames = 60;
        for (int y = 1951; y <= 1953; ++y) {
            year(y).ProGames = 0;
            year(y).ProGoalsPerGame = 0;
            year(y).CollegePimPerGame = 0;
            year(y).CollegeGames = 0;
        }
        year(1954).ProGames = 72;
        year(1954).ProGoalsPerGame = 2.5;
        year(1960).ProPowerPlayPct = 0;
        year(1960).ProAssistsPerGoal = 0;
        year(1960).CollegePowerPlayPct = 0;
    });
    const EraTable t = f.load();
    for (int y = 1900; y <= 1906; ++y) EXPECT_EQ(t.forYear(y).ProGames, 33) << y;
    for (int y = 1951; y <= 1953; ++y) {
        EXPECT_EQ(t.forYear(y).ProGames, 60) << y;
        EXPECT_EQ(t.forYear(y).ProGoalsPerGame, t.forYear(1950).ProGoalsPerGame) << y;
        EXPECT_EQ(t.forYear(y).CollegeGames, 35) << y;
    }
    EXPECT_EQ(t.forYear(1953).CollegePimPerGame, t.forYear(1953).ProPimPerGame * 0.75);
    EXPECT_EQ(t.forYear(1954).ProGames, 72);
    // A year missing only its power play takes the previous year's; college follows its pro figure.
    EXPECT_EQ(t.forYear(1960).ProPowerPlayPct, t.forYear(1959).ProPowerPlayPct);
    EXPECT_EQ(t.forYear(1960).CollegePowerPlayPct, t.forYear(1959).CollegePowerPlayPct);
    EXPECT_EQ(t.forYear(1960).ProAssistsPerGoal, t.forYear(1959).ProAssistsPerGoal);
}

TEST(EraTableRepair, GamesOfTheEarliestYearsComeFromTheFirstYearThatHasThem) {
    // No year up to 1950 gives its games: the back fill reaches down from 1951 to 1900.
    EraFolders f;
    f.writeEraFile([](auto year) {
        for (int y = 1900; y <= 1950; ++y) year(y).ProGames = 0;
        year(1951).ProGames = 70;
    });
    const EraTable t = f.load();
    for (int y : {1900, 1949, 1950}) EXPECT_EQ(t.forYear(y).ProGames, 70) << y;
}
