#include "core/teamload/LineUsage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Numbers.h"

namespace core {

namespace {

constexpr int kMaxTeamNumber = 288;
constexpr int kPositions = 4;  // 1 left wing, 2 centre, 3 right wing, 4 defence

// Units of the side's membership tables.
constexpr int kForwardLines = 4;
constexpr int kDefencePairs = 3;
constexpr int kPowerPlayUnits[] = {7, 8};
constexpr int kPenaltyKillUnits[] = {11, 12};

// Where each usage group starts among the plan's usage values.
constexpr std::size_t kLineValues = 0;
constexpr std::size_t kPairValues = 4;
constexpr std::size_t kPowerPlayValues = 7;
constexpr std::size_t kPenaltyKillValues = 9;

using PerPosition = std::array<double, kPositions + 1>;  // [position 1..4]

// A player's minutes by position at even strength, on the power play and on the penalty kill.
struct PlayerMinutes {
    PerPosition ev{};
    PerPosition pp{};
    PerPosition pk{};
};

template <std::size_t N>
void sharesOf(const std::array<std::uint8_t, 11>& values, std::size_t first,
              std::array<std::int16_t, N>& shares) {
    int sum = 0;
    for (std::size_t i = 1; i < N; ++i) sum += values[first + i - 1];
    if (sum < 1) sum = 1;
    for (std::size_t i = 1; i < N; ++i)
        shares[i] = static_cast<std::int16_t>(platform::IntPart(values[first + i - 1] * 100.0 / sum + 0.5));
}

// The power-play minutes of a team per game (both teams' penalty minutes, halved, three
// quarters of them served shorthanded) and the even-strength fraction of a game left.
struct GameSplit {
    double powerPlayMinutes;
    double evenFraction;
};
GameSplit splitOf(double proPimPerGame) {
    double m = proPimPerGame / 2 * 0.75;
    return {m, (60 - m) / 60};
}

// The player's depth place for position p at even strength, on the power play and on the
// penalty kill (the centre has no penalty-kill place here).
int evenDepth(const PlayerRecord& r, int p) {
    switch (p) {
        case 1:
            return r.LeftWingDepth;
        case 2:
            return r.CentreDepth;
        case 3:
            return r.RightWingDepth;
        default:
            return r.DefenceDepth;
    }
}
int powerPlayDepth(const PlayerRecord& r, int p) {
    switch (p) {
        case 1:
            return r.PowerPlayForwardDepth1;
        case 2:
            return r.PowerPlayForwardDepth2;
        case 3:
            return r.PowerPlayForwardDepth3;
        default:
            return r.PowerPlayDefenceDepth;
    }
}
int penaltyKillDepth(const PlayerRecord& r, int p) {
    switch (p) {
        case 1:
            return r.PenaltyKillDepth[0];
        case 3:
            return r.PenaltyKillDepth[1];
        case 4:
            return r.PenaltyKillDepth[2];
        default:
            return 0;
    }
}

// Each player with a depth place receives a part of the whole shortfall (not a share of it):
// more for a higher place value, less the more minutes he has already.
template <class Depth>
void fillShortfall(double total, double expected, int p, double fullLoad,
                   const std::array<bool, kSideSlots + 1>& counted,
                   const std::array<const PlayerRecord*, kSideSlots + 1>& players,
                   std::array<PlayerMinutes, kSideSlots + 1>& minutes, PerPosition PlayerMinutes::*kind,
                   Depth depthOf) {
    if (!(total < expected)) return;
    double d = expected - total;
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        if (!counted[slot]) continue;
        int v = depthOf(*players[slot], p);
        if (v <= 0) continue;
        double& own = (minutes[slot].*kind)[p];
        double k = std::clamp(v / 55.0 * (fullLoad - own) / fullLoad, 0.1, 1.0);
        own += k * d;
    }
}

double ratioOf(double total, double expected) { return expected > 0 ? total / expected : 0.0; }

}  // namespace

void ComputeLineUsageShares(TeamLoad& load) {
    const int side = load.CurrentSide;
    const int team = load.CurrentTeam;
    if (!IsGameSide(side) || team < 1 || team > kMaxTeamNumber) return;
    if (static_cast<std::size_t>(team) >= load.league.Plans.size()) return;
    const auto& values = load.league.Plans[static_cast<std::size_t>(team)].LineUsageShares;
    const auto s = static_cast<std::size_t>(side);
    sharesOf(values, kLineValues, load.sides.LineUsageShare[s]);
    sharesOf(values, kPairValues, load.sides.PairUsageShare[s]);
    sharesOf(values, kPowerPlayValues, load.sides.PowerPlayUsageShare[s]);
    sharesOf(values, kPenaltyKillValues, load.sides.PenaltyKillUsageShare[s]);
}

void EstimateTimeOnIce(TeamLoad& load) {
    const int team = load.CurrentTeam;
    if (team < 1 || team > kMaxTeamNumber) return;
    if (!IsGameSide(load.CurrentSide)) load.CurrentSide = 1;
    if (static_cast<std::size_t>(team) >= load.league.Teams.size()) return;
    const auto s = static_cast<std::size_t>(load.CurrentSide);
    GameSides& sides = load.sides;

    std::array<bool, kSideSlots + 1> counted{};
    std::array<const PlayerRecord*, kSideSlots + 1> players{};
    std::array<PlayerMinutes, kSideSlots + 1> minutes{};
    PerPosition totEv{}, totPp{}, totPk{};

    const auto& lineShare = sides.LineUsageShare[s];
    const auto& pairShare = sides.PairUsageShare[s];
    const auto& ppShare = sides.PowerPlayUsageShare[s];
    const auto& pkShare = sides.PenaltyKillUsageShare[s];

    // Minutes from the units each player is on.
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        const PlayerRecord& player = sides.SidePlayers[s][k];
        players[k] = &player;
        counted[k] =
            sides.AvailableFlags[s][k] == 0 && player.TeamNumber == team && player.InactiveMark != 99;
        if (!counted[k]) continue;
        const GameSplit split = splitOf(load.era.forYear(player.BaseYear).ProPimPerGame);
        PlayerMinutes& own = minutes[k];

        for (int line = 1; line <= kForwardLines; ++line) {
            int p = sides.LineMembership[static_cast<std::size_t>(line)][s][k];
            if (p >= 1 && p <= 3) own.ev[p] += lineShare[line] / 100.0 * 60 * split.evenFraction;
        }
        for (int pair = 1; pair <= kDefencePairs; ++pair)
            if (sides.PairMembership[static_cast<std::size_t>(pair)][s][k] != 0)
                own.ev[4] += pairShare[pair] / 100.0 * 60 * split.evenFraction;

        // Forwards take the first special-teams share and defencemen the second, on either
        // unit; assigned, so a player on both units counts once.
        auto specialTeams = [&](const int(&units)[2], const std::array<std::int16_t, 3>& share,
                                PerPosition& out) {
            for (int unit : units) {
                const auto u = static_cast<std::size_t>(unit);
                int p = sides.LineMembership[u][s][k];
                if (p >= 1 && p <= 3) out[p] = share[1] / 100.0 * split.powerPlayMinutes;
                if (sides.PairMembership[u][s][k] != 0) out[4] = share[2] / 100.0 * split.powerPlayMinutes;
            }
        };
        specialTeams(kPowerPlayUnits, ppShare, own.pp);
        specialTeams(kPenaltyKillUnits, pkShare, own.pk);

        for (int p = 1; p <= kPositions; ++p) {
            totEv[p] += own.ev[p];
            totPp[p] += own.pp[p];
            totPk[p] += own.pk[p];
        }
    }

    // What a full team plays at each position in a game of the team's season.
    int year = load.league.Teams[static_cast<std::size_t>(team)].SeasonYear;
    if (year < 1920 || year > 2100) year = 2020;
    const GameSplit teamSplit = splitOf(load.era.forYear(year).ProPimPerGame);
    PerPosition expEv{}, expPp{}, expPk{};
    for (int p = 1; p <= kPositions; ++p) {
        double onIce = p == 4 ? 120 : 60;  // two defencemen, one player at each forward spot
        expEv[p] = onIce * teamSplit.evenFraction;
        expPp[p] = onIce * teamSplit.powerPlayMinutes;
        expPk[p] = p == 2 ? 0 : onIce * teamSplit.powerPlayMinutes;
    }

    for (int p = 1; p <= kPositions; ++p) {
        fillShortfall(totEv[p], expEv[p], p, 20, counted, players, minutes, &PlayerMinutes::ev, evenDepth);
        fillShortfall(totPp[p], expPp[p], p, 6, counted, players, minutes, &PlayerMinutes::pp,
                      powerPlayDepth);
        if (p != 2)
            fillShortfall(totPk[p], expPk[p], p, 6, counted, players, minutes, &PlayerMinutes::pk,
                          penaltyKillDepth);
    }

    // The ratios use the totals before the shortfall was filled.
    PerPosition rEv{}, rPp{}, rPk{};
    for (int p = 1; p <= kPositions; ++p) {
        rEv[p] = ratioOf(totEv[p], expEv[p]);
        rPp[p] = ratioOf(totPp[p], expPp[p]);
        rPk[p] = p == 2 ? 0.0 : ratioOf(totPk[p], expPk[p]);
    }

    auto& estimate = sides.EstimatedToi[s];
    std::array<long long, kSideSlots + 1> toi{};
    double forwardSum = 0, defenceSum = 0;
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        if (!counted[k]) continue;
        for (int p = 1; p <= kPositions; ++p)
            toi[k] = platform::RoundHalfEven(static_cast<double>(toi[k]) + rEv[p] * minutes[k].ev[p] +
                                             rPp[p] * minutes[k].pp[p] + rPk[p] * minutes[k].pk[p]);
        const PlayerRecord& player = *players[k];
        if (player.PlaysGoal != 0) continue;
        (player.PlaysDefense == 1 ? defenceSum : forwardSum) += static_cast<double>(toi[k]);
    }

    // A team cannot play more than 180 forward and 120 defence minutes; scale down, but by
    // no more than 30 %.
    double rF = forwardSum > 180 ? std::max(180 / forwardSum, 0.7) : 1.0;
    double rD = defenceSum > 120 ? std::max(120 / defenceSum, 0.7) : 1.0;
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        const PlayerRecord& player = *players[k];
        if (counted[k] && player.PlaysGoal == 0)
            toi[k] =
                platform::RoundHalfEven(static_cast<double>(toi[k]) * (player.PlaysDefense == 1 ? rD : rF));
        estimate[k] = platform::ClampInt16(toi[k]);
    }
}

}  // namespace core
