/*
 * Sorts players by position and ice time in one method and prints the resulting tables in the
 * other. The gathering method adds one player's figures for one pass to the member tables, and the
 * printing method divides those sums into averages, real season beside replay. Bands are chosen
 * from the real season in both passes, so the two columns of a row follow the same players.
 * Gathering has to be complete before printing, because the printing method also guards some
 * divisors in place.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tools/dev/CalibrationReport.h"
#include "tools/dev/CalibrationReportText.h"

namespace tools {

using namespace calibration;

namespace {

// Usage bands by real seconds per (games + 1).
constexpr double kUsageBand20 = 1200;
constexpr double kUsageBand15 = 900;
constexpr double kUsageBand10 = 600;

}  // namespace

// The pass must be 1 or 2: it indexes the tables directly and, less one, the player's stat blocks.
// The slot picks the player's entry in the usage tables. Figures are added up, so a player should
// be passed in once per pass.
void CalibrationReport::gatherPositions(int pass, const core::PlayerRecord& p, const SlotUsage& usage,
                                        std::size_t slot) {
    const auto k = static_cast<std::size_t>(pass);
    const core::StatBlockRecord& b = p.Stats[k - 1];
    const core::StatBlockRecord& real = p.Stats[0];
    // The real average counts games plus one, so a player without games still has one.
    const double average = real.IceSeconds / (real.GamesPlayed + 1.0);
    if (p.PlaysGoal == 0) {
        // A skater counts once for every position he plays.
        const std::uint8_t flags[5] = {0, p.PlaysLeftWing, p.PlaysCenter, p.PlaysRightWing, p.PlaysDefense};
        // The limits are tested from the highest down, so the first match wins. 82 games of
        // exactly 1200 seconds average 98400 / 83, about 1186, and land in band 1; an average
        // under 600 gives -1 and stays out of the usage bands.
        const int band = average >= kUsageBand20   ? 0
                         : average >= kUsageBand15 ? 1
                         : average >= kUsageBand10 ? 2
                                                   : -1;
        for (std::size_t pos = 1; pos <= 4; ++pos) {
            if (flags[pos] != 1) continue;
            PositionShots[pos][k] += b.ShotsOnGoal;
            PositionGames[pos][k] += b.GamesPlayed;
            PositionGoals[pos][k] += b.Goals;
            PositionAssists[pos][k] += b.Assists;
            PositionPenaltyMinutes[pos][k] += b.PenaltyMinutes;
            // Usage is minutes per game, so it is weighted by games here and divided by games when
            // printed. 80 games at 15 minutes and 20 games at 10 make 1400 minutes over 100 games,
            // or 14.0.
            PositionEvenStrengthMinutes[pos][k] += b.GamesPlayed * double(usage.EvenStrength[k][slot]);
            PositionPowerPlayMinutes[pos][k] += b.GamesPlayed * double(usage.PowerPlay[k][slot]);
            PositionPenaltyKillMinutes[pos][k] += b.GamesPlayed * double(usage.PenaltyKill[k][slot]);
            if (band >= 0) {
                UsageBandMinutes[static_cast<std::size_t>(band)][pos][k] += b.IceSeconds / 60.0;
                UsageBandGames[static_cast<std::size_t>(band)][pos][k] += b.GamesPlayed;
            }
        }
    }
    const double minutes = average / 60;
    // Unlike the position tables, a player lands on one side only here: defense is tested first,
    // so someone who plays both defense and wing counts as a defenseman.
    if (p.PlaysDefense == 1) {
        // Rounded to the nearest minute, and longer averages share band 30, which is the last
        // index of the table.
        const auto band = static_cast<std::size_t>(std::min<long long>(platform::IntPart(minutes + 0.5), 30));
        DefenceIceTimeMinutes[band][k] += b.IceSeconds / 60.0;
        DefenceIceTimeGames[band][k] += b.GamesPlayed;
    } else if (p.PlaysGoal == 0) {
        // Rounded to the nearest multiple of 3: 17 minutes give 6 and band 18, while 16.4 give 5
        // and band 15.
        const long long band = 3 * platform::IntPart(minutes / 3 + 0.5);
        // Forwards who round to 33 or more are left out rather than capped, which also keeps the
        // index within the table.
        if (band <= 30) {
            ForwardIceTimeMinutes[static_cast<std::size_t>(band)][k] += b.IceSeconds / 60.0;
            ForwardIceTimeGames[static_cast<std::size_t>(band)][k] += b.GamesPlayed;
        }
    }
}

void CalibrationReport::positionSection(std::vector<std::string>& out) {
    // The optional guard runs before the figures of its row are computed, so it can prepare the
    // divisors they use. Left out, it is an empty function and is skipped.
    auto posTable = [&out](const std::string& header,
                           const std::function<double(std::size_t, std::size_t)>& figure,
                           const std::string& separator, bool emptyAfter,
                           const std::function<void(std::size_t)>& guard = {}) {
        out.push_back(header);
        for (std::size_t pos = 1; pos <= 4; ++pos) {
            if (guard) guard(pos);
            out.push_back(Line()
                              .lit(positionCode(pos))
                              .tab(5)
                              .fig(figure(pos, 1), "0.00")
                              .lit(separator)
                              .fig(figure(pos, 2), "0.00")
                              .str());
        }
        if (emptyAfter) out.push_back("");
    };
    auto pair = [&out](const std::string& label, double a, double b, const char* picture,
                       const std::string& sep) {
        out.push_back(Line().lit(label).fig(a, picture).lit(sep).fig(b, picture).str());
    };
    posTable(
        " Goals by Pos/G",
        [this](std::size_t p, std::size_t k) { return PositionGoals[p][k] / TeamGames[k]; }, "  ", true);
    posTable(
        " Ast by Pos/G",
        [this](std::size_t p, std::size_t k) { return PositionAssists[p][k] / TeamGames[k]; }, "  ", false);
    pair(" Ast/Goal ", TotalAssists[1] / TotalGoals[1], TotalAssists[2] / TotalGoals[2], "0.00", " ");
    out.push_back("");
    posTable(
        " Pim by Pos",
        [this](std::size_t p, std::size_t k) { return PositionPenaltyMinutes[p][k] / TeamGames[k]; }, "  ",
        true);
    // Forwards are the three forward positions together, defencemen the fourth; a replay without
    // games divides by one.
    auto perGame = [this](const std::array<ByPass, 5>& minutes, bool defence, std::size_t k) {
        const double m = defence ? minutes[4][k] : minutes[1][k] + minutes[2][k] + minutes[3][k];
        double g =
            defence ? PositionGames[4][k] : PositionGames[1][k] + PositionGames[2][k] + PositionGames[3][k];
        if (k == 2 && g == 0) g = 1;
        return ratio(m, g);
    };
    const std::pair<const char*, const std::array<ByPass, 5>*> toi[] = {
        {"Even Toi - Forward ", &PositionEvenStrengthMinutes},
        {"  PP Toi - Forward ", &PositionPowerPlayMinutes},
        {"  PK Toi - Forward ", &PositionPenaltyKillMinutes}};
    // The forward label names the kind of ice time, and the defense row under it belongs to the
    // same table.
    for (const auto& [label, table] : toi) {
        pair(label, perGame(*table, false, 1), perGame(*table, false, 2), "#0.0", " ");
        pair("           Defense ", perGame(*table, true, 1), perGame(*table, true, 2), "#0.0", " ");
        out.push_back("");
    }
    // Here the divisor is games played by players at the position, not team games, so the figures
    // are shots per player per game. The guard covers the replay's games.
    posTable(
        " SOG by Pos/G",
        [this](std::size_t p, std::size_t k) { return ratio(PositionShots[p][k], PositionGames[p][k]); },
        "  ", true, [this](std::size_t p) { atLeastOne(PositionGames[p][2]); });
    auto forwardSum = [this](const std::array<ByPass, 5>& t, std::size_t k) {
        return t[1][k] + t[2][k] + t[3][k];
    };
    // The replay side divides directly and relies on the guard in the table above having run for
    // the positions it uses.
    pair("SOG/G Forwards: ", ratio(forwardSum(PositionShots, 1), forwardSum(PositionGames, 1)),
         forwardSum(PositionShots, 2) / forwardSum(PositionGames, 2), "0.00", "  ");
    pair(" SOG/G Defense: ", ratio(PositionShots[4][1], PositionGames[4][1]),
         PositionShots[4][2] / PositionGames[4][2], "0.00", "  ");
    out.push_back("");

    out.push_back("TOI             Forwards                    Defense");
    // The first cell is the band's total of real minutes, cut to a whole number, to show how much
    // ice time backs the row. The other two are minutes per game, real and replayed.
    auto iceCells = [](const std::array<ByPass, 31>& minutes, const std::array<ByPass, 31>& games,
                       std::size_t b) {
        return rightAligned(countText(double(platform::IntPart(minutes[b][1]))), 7) + " " +
               rightAligned(platform::FormatNumber(minutes[b][1] / games[b][1], "#0.0"), 5) + "  " +
               rightAligned(platform::FormatNumber(minutes[b][2] / games[b][2], "#0.0"), 5);
    };
    // The index is unsigned, but stepping from 30 by 3 reaches exactly 0 and ends the loop without
    // wrapping.
    for (std::size_t b = 30; b >= 3; b -= 3)
        out.push_back(Line()
                          .lit(rightAligned(std::to_string(b), 2) + " ")
                          .tab(7)
                          .lit(iceCells(ForwardIceTimeMinutes, ForwardIceTimeGames, b))
                          .tab(35)
                          .lit(iceCells(DefenceIceTimeMinutes, DefenceIceTimeGames, b))
                          .str());
    static const char* const kUsageHeaders[] = {" 20+ Min", " 15+ Min", " 10+ Min"};
    // Both passes are divisors here, so both are guarded; a position with nobody in the band then
    // prints zeros.
    for (std::size_t band = 0; band < 3; ++band)
        posTable(
            kUsageHeaders[band],
            [this, band](std::size_t p, std::size_t k) {
                return UsageBandMinutes[band][p][k] / UsageBandGames[band][p][k];
            },
            " ", true,
            [this, band](std::size_t p) {
                atLeastOne(UsageBandGames[band][p][2]);
                atLeastOne(UsageBandGames[band][p][1]);
            });
}

}  // namespace tools
