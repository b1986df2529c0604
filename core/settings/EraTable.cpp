#include "core/settings/EraTable.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "core/settings/ProgramFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace fs = std::filesystem;

namespace {

constexpr double kStandardSavePct = 90.6;

// A damaged file can hold bit patterns that are not numbers; they count as "not given", so
// the fills below replace them instead of letting them spread into every rating.
void dropNonFinite(double& v) {
    if (!std::isfinite(v)) v = 0;
}

// Repairs applied to each year as it is read, in this order.
void repairYearOnRead(EraRecord& e) {
    for (double* v : {&e.ProPowerPlayPct, &e.ProGoalsPerGame, &e.ProPimPerGame, &e.ProAssistsPerGoal,
                      &e.CollegePowerPlayPct, &e.CollegeGoalsPerGame, &e.CollegePimPerGame,
                      &e.CollegeAssistsPerGoal, &e.FightsPerGame})
        dropNonFinite(*v);
    // Written as "not inside 50..97" so that a value that is no number is corrected too.
    if (!(e.ProSavePct >= 50 && e.ProSavePct <= 97)) e.ProSavePct = kStandardSavePct;
    if (!(e.CollegeSavePct >= 50 && e.CollegeSavePct <= 97)) e.CollegeSavePct = kStandardSavePct;
    if (e.CollegeGames == 0) e.CollegeGames = 35;
    if (e.CollegeAssistsPerGoal == 0) e.CollegeAssistsPerGoal = e.ProAssistsPerGoal;
    if (e.CollegeGoalsPerGame == 0) e.CollegeGoalsPerGame = e.ProGoalsPerGame * 1.1;
    if (e.CollegePimPerGame == 0) e.CollegePimPerGame = e.ProPimPerGame * 0.75;
    if (e.CollegePowerPlayPct == 0) e.CollegePowerPlayPct = e.ProPowerPlayPct;
    if (e.CollegeSavePct == e.ProSavePct) e.CollegeSavePct = e.ProSavePct * 0.97;
}

// The fights column used when the stored one is on the old scale (1960 above 0.7).
double builtInFights(int year) {
    static const std::pair<int, double> kUntil[] = {
        {1962, 0.3}, {1963, 0.4}, {1968, 0.3}, {1972, 0.4}, {1976, 0.5}, {1979, 0.8},
        {1981, 0.9}, {1982, 0.8}, {1983, 1.0}, {1985, 1.1}, {1986, 1.2}, {1987, 1.3},
        {1988, 1.1}, {1989, 1.0}, {1991, 1.1}, {1992, 0.7}, {1994, 0.9}, {1995, 0.8},
        {1996, 1.0}, {1997, 0.9}, {1998, 0.7}, {2000, 0.6}, {2001, 0.7}, {2002, 0.6},
        {2003, 0.7}, {2006, 0.4}, {2010, 0.6}, {2012, 0.5}, {2016, 0.4}};
    for (const auto& [last, fights] : kUntil)
        if (year <= last) return fights;
    return 0.27;
}

// The table-wide corrections that follow the read, in their fixed order.
void repairTable(EraTable& t, int editionYear) {
    auto y = [&t](int year) -> EraRecord& { return t.forYear(year); };

    EraRecord& y2010 = y(2010);
    y2010.CollegeGames = 35;
    y2010.CollegeAssistsPerGoal = 1.75;
    y2010.CollegeGoalsPerGame = 3.1;
    y2010.CollegePimPerGame = 20.0;
    y2010.CollegePowerPlayPct = 17.8;
    y2010.CollegeSavePct = 90.0;
    y(2014).ProPowerPlayPct = 18.7;

    if (y(1960).FightsPerGame > 0.7)
        for (int year = EraTable::kFirstYear; year <= EraTable::kLastYear; ++year)
            y(year).FightsPerGame = builtInFights(year);

    for (int year = 2018; year <= EraTable::kLastYear; ++year)
        if (y(year).FightsPerGame == 0.4) y(year).FightsPerGame = 0.21;

    if (y(1927).FightsPerGame > 0.2)
        for (int year = 1900; year <= 1949; ++year)
            y(year).FightsPerGame = year <= 1939 ? 0.01 : (year <= 1945 ? 0.05 : 0.07);

    y(2018).ProPimPerGame = 16.2;
    y(2018).FightsPerGame = 0.27;

    if (y(1976).ProGoalsPerGame > 3.8) {
        y(1976).ProGoalsPerGame = 3.3;
        y(1976).CollegeGoalsPerGame = 3.6;
    }
    if (y(1980).ProGoalsPerGame > 4.4) {
        y(1980).ProGoalsPerGame = 3.8;
        y(1980).CollegeGoalsPerGame = y(1981).CollegeGoalsPerGame;
    }

    // Empty years take the earlier year's figures, never the later one's.
    for (int year = EraTable::kFirstYear + 1; year <= EraTable::kLastFileYear; ++year) {
        EraRecord& e = y(year);
        const EraRecord& p = y(year - 1);
        for (auto field : {&EraRecord::ProAssistsPerGoal, &EraRecord::CollegeAssistsPerGoal,
                           &EraRecord::CollegeGoalsPerGame, &EraRecord::CollegePimPerGame,
                           &EraRecord::CollegePowerPlayPct})
            if (e.*field == 0) e.*field = p.*field;
        if (e.ProGames == 0) e.ProGames = p.ProGames;
        for (auto field :
             {&EraRecord::ProGoalsPerGame, &EraRecord::ProPimPerGame, &EraRecord::ProPowerPlayPct})
            if (e.*field == 0) e.*field = p.*field;
    }

    // From the edition on, the professional figures repeat the year before the edition.
    // (An edition year before 1901 would reach before the table; start no earlier than 1901.)
    for (int year = editionYear < EraTable::kFirstYear + 1 ? EraTable::kFirstYear + 1 : editionYear;
         year <= EraTable::kLastFileYear; ++year) {
        EraRecord& e = y(year);
        const EraRecord& p = y(year - 1);
        e.ProGoalsPerGame = p.ProGoalsPerGame;
        e.ProAssistsPerGoal = p.ProAssistsPerGoal;
        e.ProSavePct = p.ProSavePct;
        e.ProPimPerGame = p.ProPimPerGame;
        e.FightsPerGame = p.FightsPerGame;
        e.ProPowerPlayPct = p.ProPowerPlayPct;
    }

    // The earliest years may have no filled year before them: take the games of the next.
    for (int year = 1950; year >= EraTable::kFirstYear; --year)
        if (y(year).ProGames == 0) y(year).ProGames = y(year + 1).ProGames;
}

std::size_t recordNumberOf(int year) { return static_cast<std::size_t>(year - EraTable::kFirstYear + 1); }

}  // namespace

void LoadEraTable(EraTable& table, const fs::path& programFolder, const fs::path& installFolder,
                  int editionYear, std::vector<std::string>* notes) {
    const fs::path file = platform::findInFolder(programFolder, kEraFileName);
    SetAsideOverlongProgramFile(file, (EraTable::kLastYear - EraTable::kFirstYear + 1) * EraRecord::kLength,
                                notes);
    platform::Bytes image = platform::readWholeFile(file);
    if (image.size() < kEraFileMinimumLength) {
        // The factory copy is only ever read; the program folder gets a copy of it.
        const fs::path factory = platform::findInFolder(installFolder, kEraFactoryFileName);
        bool factoryExists = false;
        platform::Bytes factoryImage = platform::readWholeFile(factory, &factoryExists);
        // The program carries its own factory table; a file in the install folder overrides it.
        if (!factoryExists) factoryImage = BuildFactoryEraTable();
        platform::writeFileAtomic(file, factoryImage);
        image = std::move(factoryImage);
    }

    const platform::RecordFile records(file, EraRecord::kLength, std::move(image));
    for (int year = EraTable::kFirstYear; year <= EraTable::kLastFileYear; ++year) {
        EraRecord& e = table.forYear(year);
        e = platform::unpackRecord<EraRecord>(records.read(recordNumberOf(year)));
        repairYearOnRead(e);
    }
    repairTable(table, editionYear);
}

void SaveEraTable(const EraTable& table, const fs::path& programFolder) {
    // Starts from an empty image: the file holds exactly the years 1900..2050 afterwards.
    platform::RecordFile records(platform::findInFolder(programFolder, kEraFileName), EraRecord::kLength);
    for (int year = EraTable::kFirstYear; year <= EraTable::kLastFileYear; ++year)
        records.write(recordNumberOf(year), platform::packRecord(table.forYear(year)));
    records.save();
}

namespace {

using Anchor = std::pair<int, double>;

// Straight lines between (year, value) points, flat before the first and after the last.
template <std::size_t N>
double along(const Anchor (&points)[N], int year) {
    if (year <= points[0].first) return points[0].second;
    for (std::size_t i = 1; i < N; ++i) {
        if (year == points[i].first) return points[i].second;
        if (year < points[i].first) {
            const Anchor& a = points[i - 1];
            const double t = double(year - a.first) / double(points[i].first - a.first);
            return a.second + t * (points[i].second - a.second);
        }
    }
    return points[N - 1].second;
}

double roundTo(double v, double scale) { return std::round(v * scale) / scale; }

// Our own smooth, made-up curves: rough eras of high and low scoring, rising penalty minutes
// that fall back later, a save percentage settling near 90.5.
constexpr Anchor kGoals[] = {{1900, 4.2}, {1925, 2.6}, {1945, 3.6}, {1960, 2.9}, {1976, 3.5},
                             {1982, 3.9}, {1995, 3.1}, {2005, 2.8}, {2024, 3.0}};
constexpr Anchor kAssists[] = {{1900, 0.6}, {1930, 1.2}, {1950, 1.55}, {1975, 1.65}, {2024, 1.7}};
constexpr Anchor kPim[] = {{1900, 6},  {1950, 16},   {1975, 26}, {1988, 32},
                           {2005, 24}, {2018, 16.2}, {2024, 16}};
constexpr Anchor kPowerPlay[] = {{1900, 14}, {1950, 17}, {1982, 21}, {2000, 17}, {2014, 18.7}, {2024, 20}};
constexpr Anchor kSavePct[] = {{1900, 86}, {1960, 90}, {1985, 87.5}, {2000, 90.6}, {2024, 90.5}};
constexpr Anchor kFights[] = {{1950, 0.15}, {1975, 0.55}, {1988, 0.65},
                              {2005, 0.45}, {2017, 0.3},  {2018, 0.27}};

std::int16_t factoryGames(int year) {
    if (year < 1918) return 24;
    if (year < 1926) return 30;
    if (year < 1942) return 44;
    if (year < 1950) return 50;
    if (year < 1967) return 70;
    if (year < 1992) return 80;
    return 82;
}

double factoryFights(int year) {
    if (year < 1940) return 0.01;
    if (year < 1946) return 0.05;
    if (year < 1950) return 0.07;
    return roundTo(along(kFights, year), 100);
}

}  // namespace

platform::Bytes BuildFactoryEraTable() {
    platform::RecordFile records({}, EraRecord::kLength);
    for (int year = EraTable::kFirstYear; year <= EraTable::kLastFileYear; ++year) {
        EraRecord e;
        e.ProGames = factoryGames(year);
        e.ProGoalsPerGame = roundTo(along(kGoals, year), 100);
        e.ProAssistsPerGoal = roundTo(along(kAssists, year), 100);
        e.ProPimPerGame = roundTo(along(kPim, year), 10);
        e.ProPowerPlayPct = roundTo(along(kPowerPlay, year), 10);
        e.ProSavePct = roundTo(along(kSavePct, year), 10);
        e.FightsPerGame = factoryFights(year);
        e.CollegeGames = year < 1950 ? 25 : 35;
        e.CollegePowerPlayPct = e.ProPowerPlayPct;
        e.CollegeGoalsPerGame = roundTo(e.ProGoalsPerGame * 1.1, 100);
        e.CollegePimPerGame = roundTo(e.ProPimPerGame * 0.75, 10);
        e.CollegeAssistsPerGoal = e.ProAssistsPerGoal;
        e.CollegeSavePct = roundTo(e.ProSavePct - 1.5, 10);
        if (year == 2010) {
            // The loader holds this year's college figures fixed; ship them as it sets them.
            e.CollegeGames = 35;
            e.CollegeAssistsPerGoal = 1.75;
            e.CollegeGoalsPerGame = 3.1;
            e.CollegePimPerGame = 20.0;
            e.CollegePowerPlayPct = 17.8;
            e.CollegeSavePct = 90.0;
        }
        records.write(recordNumberOf(year), platform::packRecord(e));
    }
    return records.image();
}

}  // namespace core
