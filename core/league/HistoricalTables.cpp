#include "core/league/HistoricalTables.h"

#include <cstddef>
#include <string_view>

namespace core {

namespace {

constexpr std::size_t kUniformNumberWidth = 2;
constexpr std::size_t kNicknameWidth = 25;

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The player at slot `slot` of the load's current side, or null when either is out of range.
PlayerRecord* slotPlayer(TeamLoad& load, int slot) {
    if (!IsGameSide(load.CurrentSide) || slot < 1 || slot > kSideSlots) return nullptr;
    return &load.sides
                .SidePlayers[static_cast<std::size_t>(load.CurrentSide)][static_cast<std::size_t>(slot)];
}

// First row whose threshold the value reaches (or passes, with `strict`); the rating after
// the last row otherwise. Rows run from the worst rating (0) upward.
template <std::size_t N>
int ratingByRows(double value, const double (&thresholds)[N], bool strict) {
    for (std::size_t i = 0; i < N; ++i)
        if (strict ? value > thresholds[i] : value >= thresholds[i]) return static_cast<int>(i);
    return static_cast<int>(N);
}

constexpr double kRatioRows[] = {6.5, 4.2, 3.3, 2.5, 2.0, 1.5, 1.1, 0.8, 0.5, 0.3};
constexpr double kMajorRows[] = {20, 12, 6, 4.5, 4, 3.5, 3, 2, 1, 0};
constexpr double kGoalieRows[] = {0.5, 0.35, 0.24, 0.21, 0.18, 0.15, 0.11, 0.08, 0.04};

}  // namespace

std::string PlayerNameKey(const PlayerRecord& player) {
    std::string key(trimSpaces(player.FirstName));
    key += ' ';
    key += trimSpaces(player.LastName);
    return key;
}

const PlayerNameTable& HistoricalUniformNumbers() {
    static const PlayerNameTable table;
    return table;
}

const PlayerNameTable& HistoricalNicknames() {
    static const PlayerNameTable table;
    return table;
}

const PlayerNameSet& SportsmanshipExceptions() {
    static const PlayerNameSet table;
    return table;
}

bool ApplyHistoricalUniformNumber(PlayerRecord& player, const PlayerNameTable& table) {
    if (table.empty()) return false;
    auto hit = table.find(PlayerNameKey(player));
    if (hit == table.end()) return false;
    player.UniformNumber = hit->second.substr(0, kUniformNumberWidth);
    return true;
}

bool ApplyHistoricalNickname(PlayerRecord& player, const PlayerNameTable& table) {
    if (table.empty()) return false;
    auto hit = table.find(PlayerNameKey(player));
    if (hit == table.end()) return false;
    player.Nickname = hit->second.substr(0, kNicknameWidth);
    return true;
}

int SportsmanshipRatingOf(const PlayerRecord& player, double penaltyMinutesPer60, const EraTable& era,
                          const PlayerNameSet& exceptions) {
    const StatBlockRecord& real = player.stats(1);

    // A goalie is rated by penalty minutes per game alone.
    if (player.PlaysGoal == 1) {
        double g = real.PenaltyMinutes / (real.GamesPlayed + 1.0);
        return g > 0 ? ratingByRows(g, kGoalieRows, false) : 10;
    }

    int year = player.BaseYear;
    if (year < 1920 || year > 2050) year = 2013;
    // The team's penalty minutes per game shared among five skaters.
    double eraAverage = era.forYear(year).ProPimPerGame / 2.0 / 5.0;
    if (eraAverage == 0) eraAverage = 9;
    int rating = ratingByRows(penaltyMinutesPer60 / eraAverage, kRatioRows, false);

    // Where the real penalties are broken down, majors per 1000 minutes on ice decide.
    if (player.RealMinors != 0 || player.RealMajors != 0) {
        // Negative seconds only come from a damaged record; they count as none.
        double minutes = real.IceSeconds > 0 ? real.IceSeconds / 60.0 : 0.0;
        double h = player.RealMajors / (minutes + 0.1) * 1000.0;
        rating = ratingByRows(h, kMajorRows, true);
    }

    if (real.PenaltyMinutes > 100 && exceptions.count(PlayerNameKey(player)) != 0) {
        rating -= 1;
        if (rating > 2) rating = 2;
        if (rating < 0) rating = 0;
    }
    return rating;
}

void ComputeSportsmanshipRating(TeamLoad& load, int slot, const PlayerNameSet& exceptions) {
    PlayerRecord* player = slotPlayer(load, slot);
    if (!player) return;
    double rate = load.sides.PenaltyMinutesPer60[1][static_cast<std::size_t>(load.CurrentSide)]
                                                [static_cast<std::size_t>(slot)];
    player->SportsmanshipRating =
        static_cast<std::uint8_t>(SportsmanshipRatingOf(*player, rate, load.era, exceptions));
}

void ApplyHistoricalUniformNumber(TeamLoad& load, int slot, const PlayerNameTable& table) {
    if (PlayerRecord* player = slotPlayer(load, slot)) ApplyHistoricalUniformNumber(*player, table);
}

void ApplyHistoricalNickname(TeamLoad& load, int slot, const PlayerNameTable& table) {
    if (PlayerRecord* player = slotPlayer(load, slot)) ApplyHistoricalNickname(*player, table);
}

void ComputeSportsmanshipRating(TeamLoad& load, int slot) {
    ComputeSportsmanshipRating(load, slot, SportsmanshipExceptions());
}

void ApplyHistoricalUniformNumber(TeamLoad& load, int slot) {
    ApplyHistoricalUniformNumber(load, slot, HistoricalUniformNumbers());
}

void ApplyHistoricalNickname(TeamLoad& load, int slot) {
    ApplyHistoricalNickname(load, slot, HistoricalNicknames());
}

}  // namespace core
