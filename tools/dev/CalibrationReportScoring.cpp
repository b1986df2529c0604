/*
 * Appends the scoring part of the calibration report to a list of text lines: first the replay
 * beside the era's averages, then the real season beside the replay. In the arrays of totals,
 * index 1 is the real season and index 2 the replay, and a total becomes a per-game figure when
 * divided by TeamGames at the same index. The zero guards write to the report's own totals, so a
 * row after a guard works with the raised value and the order of the rows matters.
 */
#include <string>
#include <vector>

#include "tools/dev/CalibrationReport.h"
#include "tools/dev/CalibrationReportText.h"

namespace tools {

using namespace calibration;

namespace {

// The rules' era setting n (from 2) stands for the year n + 1918.
constexpr int kGameEraYearBase = 1918;

}  // namespace

void CalibrationReport::scoringSection(std::vector<std::string>& out) {
    // A setting of 0 means no era was chosen, and the first team's year is used; a setting of 2
    // gives 1920.
    const int eraYear = gameEra_ != 0 ? gameEra_ + kGameEraYearBase : team1Year_;
    // ProSavePct runs from 0 to 100. Shots per game are derived from it as goals over the share
    // not saved: 3 goals at 90 give 3 / 0.10 = 30 shots.
    const core::EraRecord& e = era_.forYear(eraYear);
    const double tg1 = TeamGames[1];
    const double tg2 = TeamGames[2];
    // Builds a row of two figures, each with its own picture; `end` is optional text after the
    // second.
    auto pair = [&out](const std::string& label, double a, const char* pa, const std::string& then, double b,
                       const char* pb, const std::string& end = {}) {
        out.push_back(Line().lit(label).fig(a, pa).lit(then).fig(b, pb).lit(end).str());
    };

    // The replay against the era.
    pair("        SOG/G ", e.ProGoalsPerGame / (1 - e.ProSavePct / 100), "##.00", "  ", TotalShots[2] / tg2,
         "#0.00", "   Real SOG is from HKERA");
    pair("      Goals/G ", e.ProGoalsPerGame, "0.00", " ", TotalGoals[2] / tg2, "0.00");
    // The era's minutes are halved before they stand beside the replay's, so 24 prints as 12.00.
    pair("      PIM/G ", e.ProPimPerGame / 2, "0.00", " ", TotalPenaltyMinutes[2] / tg2, "0.00");
    pair(" Shooting% ", 1 - e.ProSavePct / 100, "#.00", " ", TotalGoals[2] / TotalShots[2], "#.00");
    pair("Power Play/G ", e.ProPowerPlayPct, "0.000", " ", TotalPowerPlayGoals[2] / tg2, "0.000");
    out.push_back(Line().lit("Power Play SOG/G ").fig(ReplayPowerPlayShots / tg2, "0.000").str());
    // The guard changes the stored count from 0 to 1, so a replay without power plays prints 0
    // percent instead of dividing by zero.
    atLeastOne(TeamPowerPlayOpportunities);
    out.push_back(Line()
                      .lit(" Power Play% ")
                      .fig(TeamPowerPlayGoals / TeamPowerPlayOpportunities * 100, "##0.00")
                      .str());
    out.push_back("");

    // The real season against the replay.
    pair("  Power Play Goals-Forwards ", ForwardPowerPlayGoals[1] / tg1, "0.00", " ",
         ForwardPowerPlayGoals[2] / tg2, "0.00");
    pair("Power Play Goals-Defensemen ", DefencePowerPlayGoals[1] / tg1, "0.00", " ",
         DefencePowerPlayGoals[2] / tg2, "0.00");
    out.push_back("");
    // Adds positions 1 to 3, the forwards, for season k; position 4, defence, has rows of its own.
    auto forwardSum = [this](const std::array<ByPass, 5>& t, std::size_t k) {
        return t[1][k] + t[2][k] + t[3][k];
    };
    Line sog;
    sog.lit("SOG/G Forwards: ")
        .fig(ratio(forwardSum(PositionShots, 1), forwardSum(PositionGames, 1)), "0.00")
        .lit("  ");
    // Raising one of the three counts is enough to keep their sum above zero. The real half of the
    // row relies on ratio() instead, which gives 0 when there are no games.
    atLeastOne(PositionGames[1][2]);
    sog.fig(forwardSum(PositionShots, 2) / forwardSum(PositionGames, 2), "0.00");
    out.push_back(sog.str());
    // The added 0.1 keeps the replay's divisor from being zero and hardly moves the figure: 200
    // shots in 100 games give 200 / 100.1, still 2.00.
    pair(" SOG/G Defense: ", ratio(PositionShots[4][1], PositionGames[4][1]), "0.00", "  ",
         PositionShots[4][2] / (PositionGames[4][2] + 0.1), "0.00");
    pair("        SOG/G ", TotalShots[1] / tg1, "##.00", "  ", TotalShots[2] / tg2, "#0.00");
    pair("      Goals/G ", TotalGoals[1] / tg1, "0.00", " ", TotalGoals[2] / tg2, "0.00");
    // Lifts the real forwards' shots to 1 when they are below it, before they become the divisor;
    // the replay side adds 0.1 instead.
    belowOneToOne(ForwardShots[1]);
    pair("  Forwards ", ForwardGoals[1] / ForwardShots[1], "#.00", " ",
         ForwardGoals[2] / (ForwardShots[2] + 0.1), "#.00");
    pair("Defensemen ", PositionGoals[4][1] / PositionShots[4][1], "#.00", " ",
         PositionGoals[4][2] / PositionShots[4][2], "#.00");
    pair(" Shooting% ", TotalGoals[1] / TotalShots[1], "#.00", " ", TotalGoals[2] / TotalShots[2], "#.00");

    out.push_back(" Ast by Pos/G");
    // Assists are divided by team games, not by the position's own games. The tab pads the label
    // to four characters so that the figures line up from column 5.
    for (std::size_t pos = 1; pos <= 4; ++pos)
        out.push_back(Line()
                          .lit(positionCode(pos))
                          .tab(5)
                          .fig(PositionAssists[pos][1] / tg1, "0.00")
                          .lit("  ")
                          .fig(PositionAssists[pos][2] / tg2, "0.00")
                          .str());
    out.push_back("");
    out.push_back(Line()
                      .lit("TeamPPG:")
                      .count(TeamPowerPlayGoals)
                      .lit("  PlayerPPG:")
                      .count(ReplayPlayerPowerPlayGoals)
                      .str());
    out.push_back("");
    // Without fights the row is left out, which also protects the division; 3 of 12 print as 25.0.
    if (counters_.Fights > 0)
        out.push_back(Line()
                          .lit("TotalFightsAltL:")
                          .count(double(counters_.Fights))
                          .lit(" PostPlayFightsAltL:")
                          .count(double(counters_.PostWhistleFights))
                          .lit("  %Post Play Fights:")
                          .fig(double(counters_.PostWhistleFights) / double(counters_.Fights) * 100, "##0.0")
                          .str());

    pair(" Total Plays/G ", TotalPlays[1] / tg1, "##0.0", " ", TotalPlays[2] / tg2, "##0.0");
    pair("     Goals/G ", TotalGoals[1] / tg1, "0.000", " ", TotalGoals[2] / tg2, "0.000");
    pair("Power Play/G ", TotalPowerPlayGoals[1] / tg1, "0.000", " ", TotalPowerPlayGoals[2] / tg2, "0.000");
    out.push_back(Line()
                      .lit("Short Hand/G ")
                      .fig(TotalShortHandedGoals[1] / tg1, "0.000")
                      .lit(" ")
                      .fig(TotalShortHandedGoals[2] / tg2, "0.000")
                      .lit(" Tot SH Goals:")
                      .count(TotalShortHandedGoals[2])
                      .str());
    // This raises the replay's stored goals from 0 to 1. The rows above have already used the
    // untouched count, while the goal and shooting rows below use the raised one.
    atLeastOne(TotalGoals[2]);
    pair(" Ast/Goal ", ratio(TotalAssists[1], TotalGoals[1]), "0.00", " ", TotalAssists[2] / TotalGoals[2],
         "0.00");
    atLeastOne(TeamPowerPlayOpportunities);
    out.push_back(Line()
                      .lit(" Power Play% ")
                      .fig(TeamPowerPlayGoals / TeamPowerPlayOpportunities * 100, "##0.00")
                      .str());
    pair("        SOG/G ", TotalShots[1] / tg1, "##.00", "  ", TotalShots[2] / tg2, "#0.00");
    pair("      Goals/G ", TotalGoals[1] / tg1, "0.00", " ", TotalGoals[2] / tg2, "0.00");
    pair("      PIM/G ", TotalPenaltyMinutes[1] / tg1, "0.00", " ", TotalPenaltyMinutes[2] / tg2, "0.00");
    // The real side is the era table's rate for the first team's year, even when the era setting
    // chose another year for the rows at the top.
    pair("Fights/game/team ", era_.forYear(team1Year_).FightsPerGame, "#.00", " ", TotalFights[2] / tg2,
         "#.00", " ---------------");
    pair("    Shooting% ", TotalGoals[1] / TotalShots[1], "#.0000", " ", TotalGoals[2] / TotalShots[2],
         "#.0000");
    pair("  Blocks  ", TotalBlockedShots[1] / tg1, "##.0", " ", TotalBlockedShots[2] / tg2, "##.0");
    pair(" Miss Net ", TotalMissedShots[1] / tg1, "##.0", " ", TotalMissedShots[2] / tg2, "##.0");
    // The figure is a fraction, not a percentage: 30 shots on goal, 14 blocked and 12 missed give
    // 30 / 56, printed as 0.54.
    out.push_back(
        Line()
            .lit("SogAsPctOfTotalShots# - (SOG/(SOG+BLOCK+MISS): ")
            .fig(TotalShots[2] / (TotalShots[2] + TotalBlockedShots[2] + TotalMissedShots[2]), "##0.00")
            .str());
    out.push_back("");
}

}  // namespace tools
