#pragma once
// Small helpers every stage of a posting shares: counters that keep their fields' widths, the
// sides and slots of a finished game, and the team counters kept by file offset.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "platform/Bytes.h"
#include "season/FinishedGame.h"

namespace season::posting {

// Counters keep the widths of their fields; a count never wraps past the top.
inline void addTo(std::uint8_t& field, int amount) {
    field = static_cast<std::uint8_t>(std::clamp(field + amount, 0, 255));
}
inline void addTo(std::int16_t& field, int amount) {
    field = static_cast<std::int16_t>(std::clamp(field + amount, -32768, 32767));
}
inline void addTo(std::int32_t& field, std::int64_t amount) {
    field = static_cast<std::int32_t>(std::clamp<std::int64_t>(field + amount, INT32_MIN, INT32_MAX));
}
template <class Field>
inline void raiseTo(Field& field, int value) {
    if (value > field) field = static_cast<Field>(value);
}

inline int otherSide(int side) { return side == 1 ? 2 : 1; }

inline bool belongsToSide(const core::GameSides& sides, int side, int slot) {
    const auto& p = sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    return p.PlayerNumber != 0 && p.TeamNumber == sides.SideTeam[static_cast<std::size_t>(side)];
}

inline core::PlayerRecord& playerAt(core::GameSides& sides, int side, int slot) {
    return sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}

template <class T>
const T& at(const PerSlot<T>& table, int side, int slot) {
    return table[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}
template <class T>
const T& at(const PerSide<T>& table, int side) {
    return table[static_cast<std::size_t>(side)];
}

inline constexpr int kGameKind = 3;    // the current game's statistics block
inline constexpr int kSeasonKind = 2;  // the replayed season's
inline std::size_t idx(int kind) { return core::PlayerRecord::kindIndex(kind); }

inline int totalOf(const FinishedGame& g, int side) {
    return at(g.SideScores, side) + at(g.ShootoutGoals, side);
}
inline bool shootoutHeld(const FinishedGame& g) { return g.ShootoutRound >= 2; }
inline bool anyShootoutGoal(const FinishedGame& g) {
    return at(g.ShootoutGoals, 1) >= 1 || at(g.ShootoutGoals, 2) >= 1;
}

// The side with the greater total, 0 when level.
inline int winningSide(const FinishedGame& g) {
    if (totalOf(g, 2) > totalOf(g, 1)) return 2;
    if (totalOf(g, 1) > totalOf(g, 2)) return 1;
    return 0;
}

inline std::string plainNumber(int n) { return std::to_string(n); }

inline std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

inline core::TeamRecord& teamOf(core::League& league, int team) {
    return league.Teams.at(static_cast<std::size_t>(team));
}
inline const core::TeamRecord& teamOf(const core::League& league, int team) {
    return league.Teams.at(static_cast<std::size_t>(team));
}

// The Integer at a file offset inside the team's per-game counter bytes (1114..1169).
inline constexpr std::size_t kGameCountersOffset = 1114;
inline std::int16_t counterAt(const core::TeamRecord& t, std::size_t fileOffset) {
    return platform::getI16(t.GameCounters.data(), fileOffset - kGameCountersOffset);
}
inline void addCounter(core::TeamRecord& t, std::size_t fileOffset, int amount) {
    std::int16_t v = counterAt(t, fileOffset);
    addTo(v, amount);
    platform::putI16(t.GameCounters.data(), fileOffset - kGameCountersOffset, v);
}
inline std::uint8_t& counterByte(core::TeamRecord& t, std::size_t fileOffset) {
    return t.GameCounters.at(fileOffset - kGameCountersOffset);
}
// The team's fights of the season, an Integer outside the named counters.
inline constexpr std::size_t kTeamFightsOffset = 1172;
inline void addTeamFights(core::TeamRecord& t, int fights) {
    if (t.raw.size() < core::TeamRecord::kLength) t.raw.resize(core::TeamRecord::kLength, 0);
    std::int16_t v = platform::getI16(t.raw.data(), kTeamFightsOffset);
    addTo(v, fights);
    platform::putI16(t.raw.data(), kTeamFightsOffset, v);
}

// Scores as stored: after a shootout the winner's score counts the shootout goal.
inline std::array<std::int16_t, 2> storedScores(const FinishedGame& g) {
    std::array<std::int16_t, 2> scores{static_cast<std::int16_t>(at(g.SideScores, 1)),
                                       static_cast<std::int16_t>(at(g.SideScores, 2))};
    if (at(g.ShootoutGoals, 1) != at(g.ShootoutGoals, 2)) {
        scores[at(g.ShootoutGoals, 1) > at(g.ShootoutGoals, 2) ? 0 : 1] += 1;
    }
    return scores;
}

inline std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace season::posting
