#pragma once
// League-wide averages per season year ("HkEra.dat" in the program folder). Ratings, injuries,
// penalties and the play engine scale their figures by the averages of a chosen year.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace core {

// One year's averages, as stored: a 100-byte slot of which the first 92 bytes hold fields.
// A 0 in any field means "not given"; LoadEraTable fills it.
struct EraRecord {
    static constexpr std::size_t kLength = 100;
    static constexpr std::size_t kWritten = 92;

    platform::Bytes raw;
    std::int16_t ProGames = 0;   // games per team in a season
    double ProPowerPlayPct = 0;  // 18.7 means 18.7 %
    double ProGoalsPerGame = 0;  // per team
    double ProPimPerGame = 0;    // both teams together (the era form shows half of it)
    double ProAssistsPerGoal = 0;
    std::int16_t CollegeGames = 0;
    double CollegePowerPlayPct = 0;
    double CollegeGoalsPerGame = 0;
    double CollegePimPerGame = 0;  // both teams together
    double CollegeAssistsPerGoal = 0;
    double ProSavePct = 0;  // 90.6 means 90.6 %
    double CollegeSavePct = 0;
    double FightsPerGame = 0;  // per team, one value for both levels

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.ProGames);
        io.field(2, r.ProPowerPlayPct);
        io.field(10, r.ProGoalsPerGame);
        io.field(18, r.ProPimPerGame);
        io.field(26, r.ProAssistsPerGoal);
        io.field(34, r.CollegeGames);
        io.field(36, r.CollegePowerPlayPct);
        io.field(44, r.CollegeGoalsPerGame);
        io.field(52, r.CollegePimPerGame);
        io.field(60, r.CollegeAssistsPerGoal);
        io.field(68, r.ProSavePct);
        io.field(76, r.CollegeSavePct);
        io.field(84, r.FightsPerGame);
    }
};

// The table in memory: one record per year 1900..2500. Only 1900..2050 come from the file;
// of the later years only FightsPerGame ever receives values.
struct EraTable {
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastFileYear = 2050;
    static constexpr int kLastYear = 2500;
    static constexpr std::size_t kYearCount = kLastYear - kFirstYear + 1;

    std::array<EraRecord, kYearCount> Years{};

    // Any year maps into 1900..2500 (a year before the table reads 1900, after it 2500), so a
    // player or team year from a damaged record never indexes outside the table.
    static int clampYear(int year) {
        return year < kFirstYear ? kFirstYear : (year > kLastYear ? kLastYear : year);
    }
    EraRecord& forYear(int year) { return Years[static_cast<std::size_t>(clampYear(year) - kFirstYear)]; }
    const EraRecord& forYear(int year) const {
        return Years[static_cast<std::size_t>(clampYear(year) - kFirstYear)];
    }
};

inline constexpr const char* kEraFileName = "HkEra.dat";
inline constexpr const char* kEraFactoryFileName = "HkEra";
// A program copy shorter than this is replaced by the factory copy before reading.
inline constexpr std::size_t kEraFileMinimumLength = 15000;

// Fills the years 1900..2050 of `table` from "HkEra.dat" in `programFolder` and repairs the
// table. A missing or too short "HkEra.dat" is first replaced by the factory copy "HkEra" of
// `installFolder` (the factory copy is only read). The years after 2050 keep what they hold,
// except where the fights column is rebuilt. Throws platform::FileError naming the file when
// a file cannot be read, or when the factory copy is needed and missing; "HkEra.dat" is then
// left as it was. A "HkEra.dat" longer than the whole table (years 1900..2500) is set aside
// (SetAsideOverlongProgramFile, its note to `notes`) and made again from the factory copy.
void LoadEraTable(EraTable& table, const std::filesystem::path& programFolder,
                  const std::filesystem::path& installFolder, int editionYear,
                  std::vector<std::string>* notes = nullptr);

// Replaces "HkEra.dat" in `programFolder` with the years 1900..2050 of `table` as records 1 to
// 151 (92 bytes of each 100-byte slot; 15092 bytes in all). Atomic: on failure the old file
// stays and platform::FileError is thrown.
void SaveEraTable(const EraTable& table, const std::filesystem::path& programFolder);

// The factory era table the program ships as "HkEra": the bytes a save of 1900..2050 writes.
// Made-up, smooth figures of our own, every field given for every year, and already in the
// state the load's repairs leave them in (for an edition year of 2025), so a fresh program
// folder loads them unchanged.
platform::Bytes BuildFactoryEraTable();

}  // namespace core
