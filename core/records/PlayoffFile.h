#pragma once
// The league's playoff bracket ("HKPLAYOFF" in the league folder): the seeded teams, the
// fifteen series of a sixteen-team bracket, their wins, games and options.
//
// Series 1..8 are round 1 (1-4 the first bracket, 5-8 the second), 9..12 round 2 (9-10 first
// bracket, 11-12 second), 13..14 round 3 and 15 the final. Arrays indexed by series use the
// series number as index; entry 0 is unused unless a field says otherwise.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/Bytes.h"

namespace core {

// Record 1 of "HKPLAYOFF": a 30000-byte slot whose first 9506 bytes hold the fields. Bytes
// no field names (the flag at 162 that the playoff screen clears, 201..203, 9486, 9503 and
// everything after 9505) are kept in `raw`.
struct PlayoffRecord {
    static constexpr std::size_t kLength = 30000;
    static constexpr std::size_t kWritten = 9506;

    platform::Bytes raw;
    std::array<std::int16_t, 17> Seeds{};       // team per seed place 1..16 (9..16 = second bracket)
    std::array<std::int16_t, 16> SeriesHome{};  // entry 0 receives the champion
    std::array<std::int16_t, 16>
        SeriesVisitor{};  // entry 0: the champion when SeriesHome[0] holds another team
    std::array<std::int16_t, 16> SeriesSpare{};
    std::array<std::uint8_t, 16> SeriesVisitorWins{};
    std::array<std::uint8_t, 16> SeriesHomeWins{};
    std::array<std::uint8_t, 6> WinsNeeded{};  // per round 1..5
    std::array<std::uint8_t, 16> SeriesLastVisitorGoals{};
    std::array<std::uint8_t, 16> SeriesLastHomeGoals{};
    std::array<std::uint8_t, 16> SeriesStartMonth{};
    std::array<std::uint8_t, 16> SeriesStartDay{};
    std::array<std::string, 128> GameBoxFiles{};  // game g (0..7) of series s: entry g * 16 + s
    std::array<std::string, 128> GameResults{};   // same numbering
    std::array<std::uint8_t, 16> SeriesDateMonth{};
    std::array<std::uint8_t, 16> SeriesDateDay{};
    std::array<std::uint8_t, 128> GameMonths{};  // same numbering as GameBoxFiles
    std::array<std::uint8_t, 128> GameDays{};
    std::uint8_t ReSeed = 0;  // 1 = re-seed between rounds
    std::uint8_t PlayoffMarker111 = 0;
    std::uint8_t PlayoffMarker22 = 0;
    std::array<std::uint8_t, 15> SwapHomeIce{};  // series s at SwapHomeIce[s - 1]; 1 = swapped by the user
    std::uint8_t PlayoffMarker199 = 0;
    std::uint8_t TeamsPerBracket = 0;  // 0 = four teams, 1 = eight teams per bracket

    // The round (1..4) of a series 1..15.
    static constexpr int RoundOf(int series) {
        return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4;
    }
    static std::size_t gameEntry(int game, int series) {
        return static_cast<std::size_t>(game * 16 + series);
    }
    std::uint8_t& swapHomeIce(int series) { return SwapHomeIce[static_cast<std::size_t>(series - 1)]; }
    std::uint8_t swapHomeIce(int series) const { return SwapHomeIce[static_cast<std::size_t>(series - 1)]; }

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.array(0, r.Seeds);
        io.array(34, r.SeriesHome);
        io.array(66, r.SeriesVisitor);
        io.array(98, r.SeriesSpare);
        io.array(130, r.SeriesVisitorWins);
        io.array(146, r.SeriesHomeWins);
        io.array(163, r.WinsNeeded);
        io.array(169, r.SeriesLastVisitorGoals);
        io.array(185, r.SeriesLastHomeGoals);
        io.array(204, r.SeriesStartMonth);
        io.array(220, r.SeriesStartDay);
        io.texts(236, 20, r.GameBoxFiles);
        io.texts(2796, 50, r.GameResults);
        io.array(9196, r.SeriesDateMonth);
        io.array(9212, r.SeriesDateDay);
        io.array(9228, r.GameMonths);
        io.array(9356, r.GameDays);
        io.field(9484, r.ReSeed);
        io.field(9485, r.PlayoffMarker111);
        io.field(9487, r.PlayoffMarker22);
        io.array(9488, r.SwapHomeIce);
        io.field(9504, r.PlayoffMarker199);
        io.field(9505, r.TeamsPerBracket);
    }
};

inline constexpr const char* kPlayoffFileName = "HKPLAYOFF";
inline constexpr int kPlayoffSeriesCount = 15;
inline constexpr int kPlayoffTeamSlots = 288;

// Team `Active` values by team number (index 0 unused); numbers past the end count as inactive.
using PlayoffTeamActivity = std::span<const std::int16_t>;

// Defaults and one-time upgrades of an older or new record: rounds without a length take best
// of seven; re-seeding, home-ice swaps and the bracket size get their starting values, the
// bracket size and re-seeding by the league year (before 2013: eight teams and re-seeding).
void ApplyPlayoffDefaults(PlayoffRecord& playoffs, int leagueYear);

// Clears the round-2 and round-3 pairings that have not begun, that the bracket rebuilds from
// the earlier round's winners (AdvancePlayoffWinners), and that hold a team no series feeding
// them has sent on; a pairing made of the feeders' winners (as posting placed them) stays.
void ClearStalePlayoffPairings(PlayoffRecord& playoffs);

// Only with eight teams per bracket and re-seeding: gives the better seed home ice in round 3
// before it begins and re-pairs each bracket's round 2 by seed rank (1 against 4, 2 against 3)
// before round 2 begins.
void ReSeedPlayoffRounds(PlayoffRecord& playoffs, PlayoffTeamActivity teamActive);

// Moves every decided series' winner into its next series (the final's winner into entry 0),
// in series order; with re-seeding the better seed of each round-2 series gets home ice.
void AdvancePlayoffWinners(PlayoffRecord& playoffs);

// The whole normalisation a load applies, in order: defaults, stale pairings, re-seeding,
// advancing winners, and the user's home-ice swaps of series 13..15. A swap is applied only to
// a series whose pairing this call set anew, so normalising twice changes nothing further.
void NormalisePlayoffs(PlayoffRecord& playoffs, int leagueYear, PlayoffTeamActivity teamActive);

// Reads record 1 of "HKPLAYOFF" in leagueFolder into playoffState (an empty or missing file
// is an empty bracket; a missing file is created), normalises it and writes it back when that
// changed its bytes (a stored bracket is kept as it is while no team is active). leagueYear is the league's
// `SeasonYear` (team record 1); teamActive the teams' `Active` values. Throws platform::FileError naming the
// file; playoffState is then unchanged.
void LoadPlayoffs(PlayoffRecord& playoffState, const std::filesystem::path& leagueFolder, int leagueYear,
                  PlayoffTeamActivity teamActive);

// Writes the record as record 1 of "HKPLAYOFF" in leagueFolder (9506 bytes; the rest of the
// slot and any later bytes of the file are kept). Atomic; throws platform::FileError.
void SavePlayoffs(const PlayoffRecord& playoffs, const std::filesystem::path& leagueFolder);

}  // namespace core
