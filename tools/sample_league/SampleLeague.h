#pragma once
// The fictional league the program ships: 32 made-up clubs in two conferences of two
// divisions, 26 players each with ratings and a real-statistics block of a previous season
// whose league totals are those of a modern professional season, game plans with lines and
// special units set, an 82-game schedule, the rules of a modern season and an era row for
// its year. Generated at build time; the same seed always gives the same bytes.
#include <cstdint>
#include <filesystem>

namespace tools {

inline constexpr std::uint64_t kSampleLeagueSeed = 0x50454C56414E45ULL;
inline constexpr int kSampleLeagueYear = 2024;

// Writes the league files into `folder` (created when missing): "HKTEAMS", "HKgameplan",
// "HKPLAYER", "HKRULES", the schedule "Sked.skd" and the era row file. League files left
// there from an earlier run are replaced whole. Throws platform::FileError or
// std::logic_error on failure.
void WriteSampleLeague(const std::filesystem::path& folder, std::uint64_t seed = kSampleLeagueSeed);

}  // namespace tools
