/*
 * Groups players by how often they shoot, score, save, take penalties and fight, then prints how
 * those groups fared in the real season and in the replay. The gathering method picks a band for a
 * player and adds the figures of the current pass to it; the printing method turns the sums into
 * rates. Most bands come from the real season in both passes, so a row compares the same players,
 * while playing time is banded separately in each pass. Shot kinds and fights are gathered for the
 * replay alone. The printing method also reads position totals that gatherPositions fills.
 */
#include <functional>
#include <string>
#include <vector>

#include "tools/dev/CalibrationReport.h"
#include "tools/dev/CalibrationReportText.h"

namespace tools {

using namespace calibration;

namespace {

// Rate tables: skaters with more real minutes than this; shooting also needs more shots; goalies
// need this many saves; sportsmanship rows need this many seconds.
constexpr double kRateMinutes = 100;
// Compared with "greater than", so ten real shots are the fewest that count.
constexpr int kRateShots = 9;
// Compared with "at least", so exactly 100 saves are enough.
constexpr int kRateSaves = 100;
constexpr double kSportsmanshipSeconds = 100;
// Kinds are numbered from 1, so the tables they index have six entries, with entry 0 left alone.
constexpr std::size_t kShotKinds = 5;

}  // namespace

// The pass must be 1 or 2, since it also selects the stat block after one is subtracted.
// Everything is added to running sums, so repeating a call for the same player and pass would
// count him twice.
void CalibrationReport::gatherRates(int pass, const core::PlayerRecord& p, const SlotUsage& usage,
                                    std::size_t slot) {
    const auto k = static_cast<std::size_t>(pass);
    const core::StatBlockRecord& b = p.Stats[k - 1];
    const core::StatBlockRecord& real = p.Stats[0];
    const bool skater = p.PlaysGoal == 0;
    // These tables have no pass index, so running this block in pass 1 as well would mix the two
    // sets of figures.
    if (pass == 2) {
        for (std::size_t jj = 1; jj <= kShotKinds; ++jj) {
            const int j = static_cast<int>(jj);
            const double attempts = p.ShotsByZone[core::PlayerRecord::zoneIndex(2, j)];
            const double goals = p.GoalsByZone[core::PlayerRecord::zoneIndex(2, j)];
            ShotKindAttempts[jj] += attempts;
            ShotKindGoals[jj] += goals;
            // The overall shot kind totals above take in everyone, while the split between
            // forwards and defensemen leaves goalies out.
            if (skater) {
                (p.PlaysDefense == 1 ? DefenceShotKindAttempts : ForwardShotKindAttempts)[jj] += attempts;
                (p.PlaysDefense == 1 ? DefenceShotKindGoals : ForwardShotKindGoals)[jj] += goals;
            }
        }
        // Ratings above 10 share the last of the eleven rows, so a 14 is counted with the 10s.
        const auto rating = static_cast<std::size_t>(std::min<int>(p.SportsmanshipRating, 10));
        SportsmanshipFights[rating] += p.ReplayFights;
        SportsmanshipTime[rating] += p.Stats[1].IceSeconds;
    }
    // The estimate belongs to the current pass, so a player can change bands between passes: 16
    // minutes in the real season go to band 1, and 14.5 in the replay to band 2.
    const double m = usage.Estimated[k][slot];
    const std::size_t timeBand = m >= 20 ? 0 : m >= 15 ? 1 : m >= 10 ? 2 : m >= 5 ? 3 : 4;
    PlayingTimeShots[timeBand][k] += b.ShotsOnGoal;
    PlayingTimeGoals[timeBand][k] += b.Goals;

    // A rate to the nearest whole number, lowered to a multiple of 3, kept within 1..25.
    auto rateBand = [](double rate) {
        // Rounding comes first, so 17.5 becomes 18 and lands in band 18, while 14.3 becomes 14 and
        // drops to 12. Rates that round to less than 3 end up in band 1, and those of 27 or more
        // in band 25.
        const long long b3 = 3 * platform::IntPart(double(platform::IntPart(rate + 0.5)) / 3);
        return static_cast<std::size_t>(std::clamp<long long>(b3, 1, 25));
    };
    // Short real seasons are skipped because a rate from little ice time says little about the
    // player. The real season decides in both passes, so a player is in both columns or in
    // neither.
    if (skater && real.IceSeconds / 60.0 > kRateMinutes) {
        const double m1 = (real.IceSeconds + 1) / 60.0;
        // Besides dropping small samples, this keeps the divisor of the next line above zero.
        if (real.ShotsOnGoal > kRateShots) {
            const std::size_t band = rateBand(100.0 * real.Goals / real.ShotsOnGoal);
            ShootingRateGoals[band][k] += b.Goals;
            ShootingRateShots[band][k] += b.ShotsOnGoal;
        }
        // Shots per 100 minutes: 200 shots in 1000 minutes make 20, which goes to band 18.
        const std::size_t shotBand = rateBand(100.0 * real.ShotsOnGoal / m1);
        ShotRateShots[shotBand][k] += b.ShotsOnGoal;
        ShotRateMinutes[shotBand][k] += b.IceSeconds / 60.0;
        const std::size_t pimBand = rateBand(100.0 * real.PenaltyMinutes / m1);
        PenaltyRatePenaltyMinutes[pimBand][k] += b.PenaltyMinutes;
        PenaltyRateMinutes[pimBand][k] += b.IceSeconds / 60.0;
    }
    if (p.PlaysGoal == 1 && real.Saves >= kRateSaves) {
        // Rounded to a whole percent: 2000 saves and 180 goals against give 91.7 and band 92. The
        // minimum number of saves above rules out an empty divisor.
        const long long pct = platform::IntPart(100.0 * real.Saves / (real.GoalsAgainst + real.Saves) + 0.5);
        const auto band = static_cast<std::size_t>(std::clamp<long long>(pct, 80, 95));
        SaveRateSaves[band][k] += b.Saves;
        SaveRateGoalsAgainst[band][k] += b.GoalsAgainst;
    }
}

void CalibrationReport::rateSection(std::vector<std::string>& out) {
    const std::string rule(60, '_');
    // Rows run from the highest band down, both ends included. Each row shows the band's own
    // number first, then the rate reached in each pass.
    auto rateTable = [&out, &rule](const std::string& label, int from, int to, int step,
                                   const std::string& sep1, const std::string& sep2,
                                   const std::function<double(std::size_t, std::size_t)>& f) {
        out.push_back(rule);
        for (int i = from; i >= to; i -= step) {
            const auto b = static_cast<std::size_t>(i);
            out.push_back(Line()
                              .lit(label)
                              .fig(i, "##.0")
                              .lit(sep1)
                              .fig(f(b, 1), "##.0")
                              .lit(sep2)
                              .fig(f(b, 2), "##.0")
                              .str());
        }
    };
    // Bands 1 and 25 take the rates outside the printed range of 3 to 24, so those players are
    // gathered but have no row. The 0.1 makes an empty band print as zero.
    rateTable("Sog/Toi ", 24, 3, 3, "+   ", "  ", [this](std::size_t b, std::size_t k) {
        return 100 * ShotRateShots[b][k] / (ShotRateMinutes[b][k] + 0.1);
    });
    rateTable("Pim/Toi ", 24, 3, 3, "   ", "  ", [this](std::size_t b, std::size_t k) {
        return 100 * PenaltyRatePenaltyMinutes[b][k] / (PenaltyRateMinutes[b][k] + 0.1);
    });
    // Rows run from 94 to 85, so the bands at 80 to 84 and at 95 have no row either.
    rateTable("Goalie Save% ", 94, 85, 1, "   ", "    ", [this](std::size_t b, std::size_t k) {
        return 100 * SaveRateSaves[b][k] / (SaveRateSaves[b][k] + SaveRateGoalsAgainst[b][k] + 0.1);
    });
    rateTable("Shooting% ", 24, 3, 3, "   ", "    ", [this](std::size_t b, std::size_t k) {
        return 100 * ShootingRateGoals[b][k] / (ShootingRateShots[b][k] + 1);
    });
    out.push_back(rule);
    for (int i = 0; i < 5; ++i) out.push_back("");

    static const char* const kKinds[] = {"", " Inside", "    Mid", "Outside", "   Rush", "Deflect"};
    for (std::size_t j = 1; j <= kShotKinds; ++j)
        out.push_back(
            Line()
                .lit(kKinds[j])
                .lit(" ")
                .lit(rightAligned(countText(ShotKindAttempts[j]), 5))
                .lit(" ")
                .fig(ShotKindAttempts[j] > 0 ? 100 * ShotKindGoals[j] / ShotKindAttempts[j] : 0, "##0.0")
                .str());
    out.push_back("");

    out.push_back(" Shoot% by Pos");
    for (std::size_t pos = 1; pos <= 4; ++pos)
        out.push_back(Line()
                          .lit(positionCode(pos))
                          .tab(5)
                          .fig(PositionGoals[pos][1] / PositionShots[pos][1], "#.000")
                          .lit(" ")
                          .fig(PositionGoals[pos][2] / PositionShots[pos][2], "#.000")
                          .str());
    // Both are divisors in the next row and must be guarded first.
    atLeastOne(ForwardShots[1]);
    atLeastOne(ForwardShots[2]);
    out.push_back(Line()
                      .lit("  Forwards")
                      .tab(15)
                      .fig(ForwardGoals[1] / ForwardShots[1], "#.000")
                      .lit(" ")
                      .fig(ForwardGoals[2] / ForwardShots[2], "#.000")
                      .str());
    // Position 4 is defense, so this row repeats the last one of the table above under another
    // label. It counts whoever plays defense, even if he plays another position too.
    out.push_back(Line()
                      .lit("Defensemen")
                      .tab(15)
                      .fig(PositionGoals[4][1] / PositionShots[4][1], "#.000")
                      .lit(" ")
                      .fig(PositionGoals[4][2] / PositionShots[4][2], "#.000")
                      .str());
    out.push_back(Line()
                      .lit("Shooting% ")
                      .fig(TotalGoals[1] / TotalShots[1], "#.0000")
                      .lit(" ")
                      .fig(TotalGoals[2] / TotalShots[2], "#.0000")
                      .str());
    out.push_back("");

    auto kindRows = [&out](const std::string& header, const std::array<double, 6>& attempts,
                           const std::array<double, 6>& goals) {
        out.push_back(header);
        // Starting at 1 avoids dividing by zero and leaves the shares slightly short of 100 in
        // total: 250 of 999 attempts are shown as 25.0.
        double total = 1;
        for (std::size_t j = 1; j <= kShotKinds; ++j) total += attempts[j];
        for (std::size_t j = 1; j <= kShotKinds; ++j) {
            // The attempts are tested first so the division is never made with zero. Without goals
            // a fixed text of seven characters is used, the same width as the aligned figure,
            // which keeps the columns straight.
            const bool scored = attempts[j] > 0 && goals[j] / attempts[j] != 0;
            out.push_back(
                Line()
                    .lit(kKinds[j])
                    .lit(" ")
                    .lit(rightAligned(platform::FormatNumber(100 * attempts[j] / total, "##0.0"), 5))
                    .lit("% ")
                    .lit(scored ? rightAligned(platform::FormatNumber(goals[j] / attempts[j], "#.000"), 7)
                                : "    0.0")
                    .lit("    Goals ")
                    .item(goals[j])
                    .lit("    Att ")
                    .item(attempts[j])
                    .str());
        }
        out.push_back("");
    };
    kindRows("     Forwards Shooting ", ForwardShotKindAttempts, ForwardShotKindGoals);
    kindRows("  Defensemen Shooting ", DefenceShotKindAttempts, DefenceShotKindGoals);

    auto forwardSum = [this](const std::array<ByPass, 5>& t, std::size_t k) {
        return t[1][k] + t[2][k] + t[3][k];
    };
    auto pair = [&out](const std::string& label, double a, double b, const char* picture,
                       const std::string& sep) {
        out.push_back(Line().lit(label).fig(a, picture).lit(sep).fig(b, picture).str());
    };
    // The replay side divides directly by the position games that positionSection guards, so that
    // section has to come first if a replay may hold no games.
    pair("SOG/G Forwards: ", ratio(forwardSum(PositionShots, 1), forwardSum(PositionGames, 1)),
         forwardSum(PositionShots, 2) / forwardSum(PositionGames, 2), "0.00", "  ");
    pair(" SOG/G Defense: ", ratio(PositionShots[4][1], PositionGames[4][1]),
         PositionShots[4][2] / PositionGames[4][2], "0.00", "  ");
    // Divided by team games, while the two rows above use games of individual players, so this is
    // a team's shots per game and much larger.
    pair("   Total SOG/G: ", TotalShots[1] / TeamGames[1], TotalShots[2] / TeamGames[2], "#0.00", "  ");
    out.push_back("");
    out.push_back("");

    // The doubled backslash prints as one; a single one would be read together with the digits as
    // a character code.
    out.push_back("Fights By Sportsmanship Rating - Fights\\1000 minutes");
    for (std::size_t r = 0; r <= 10; ++r) {
        Line row;
        row.lit(rightAligned(std::to_string(r), 2));
        // The limit is in seconds, as is the sum. Rows with too little ice time show dashes
        // instead of a rate.
        if (SportsmanshipTime[r] < kSportsmanshipSeconds)
            row.lit("---");
        else
            row.lit(" ").lit(
                rightAligned(platform::FormatNumber(
                                 1000 * SportsmanshipFights[r] / (SportsmanshipTime[r] / 60 + 1), "##0.0"),
                             5));
        out.push_back(row.str());
    }
    out.push_back(std::string(99, '-'));
    out.push_back("Shooting Percentage By Playing Time");
    static const char* const kTimeLabels[] = {"20+ Minutes ", "15+ Minutes ", "10+ Minutes ", " 5+ Minutes ",
                                              " 0+ Minutes "};
    // The figures are goals per shot, not percentages, and the 0.1 gives zero for a band without
    // shots.
    for (std::size_t band = 0; band < 5; ++band)
        pair(kTimeLabels[band], PlayingTimeGoals[band][1] / (PlayingTimeShots[band][1] + 0.1),
             PlayingTimeGoals[band][2] / (PlayingTimeShots[band][2] + 0.1), "#.000", " ");
}

}  // namespace tools
