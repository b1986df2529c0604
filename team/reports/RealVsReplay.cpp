/*
 * Lays out each requested player's statistics as a small fixed-width table, one row for the real
 * figures and one for the replayed ones. RealVsReplayLines follows the order of the given slots
 * and picks the goalie or skater layout for each player. The figure helpers then build the rows,
 * using the three public text functions for the derived values. The records are only read, and the
 * result is the list of lines returned.
 */
#include "team/reports/RealVsReplay.h"

#include "platform/Numbers.h"
#include "platform/ReportWriter.h"
#include "platform/Text.h"

namespace team {

namespace {

using platform::RightAligned;

// The columns under each heading come from the widths in the matching figures function: here GP
// takes 3, GA 4, GAA 6 and so on. Change a width in both places or the table shifts.
constexpr const char* kGoalieHeading = " GP  GA   GAA   Svs   Sv%   W  L  OL  T  SO";
constexpr const char* kSkaterHeading = " GP   G Ast Pts PIM  +/-  SOG    S%  TOI  Avg    PROD";
constexpr const char* kSkaterHeading2 = "FO-W  FO-L    FO%  MsS  GvA  TkA  Hits  BkS";
constexpr int kFiguresColumn = 17;

std::string num(long long v, int width) { return RightAligned(platform::NumText(v), width); }

// A zero total gives 0.0 instead of a division by zero, so a player without shots or faceoffs
// still prints a percentage.
double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

std::string goalieFigures(const core::StatBlockRecord& b) {
    return num(b.GamesPlayed, 3) + num(b.GoalsAgainst, 4) + RightAligned(GoalsAgainstAverageText(b), 6) +
           num(b.Saves, 6) + RightAligned(SavePercentageText(b), 6) + num(b.Wins, 4) + num(b.Losses, 3) +
           num(b.OvertimeLosses, 4) + num(b.Ties, 3) + num(b.Shutouts, 4);
}

std::string skaterFigures(const core::StatBlockRecord& b) {
    const long long points = b.Goals + b.Assists;
    const double shooting = ratio(b.Goals, b.ShotsOnGoal) * 100;
    // Total time prints as whole minutes and the average with one decimal: 3630 seconds in 4 games
    // is 60.5 minutes, shown as 60, and 15.125 per game, shown as 15.1.
    const double perGame = b.GamesPlayed != 0 ? b.IceSeconds / 60.0 / b.GamesPlayed : 0.0;
    return num(b.GamesPlayed, 3) + num(b.Goals, 4) + num(b.Assists, 4) + num(points, 4) +
           num(b.PenaltyMinutes, 4) + num(b.PlusMinus, 5) + num(b.ShotsOnGoal, 5) +
           RightAligned(platform::FormatNumber(shooting, "##0.0"), 6) +
           num(platform::IntPart(b.IceSeconds / 60.0), 5) +
           RightAligned(platform::FormatNumber(perGame, "##0.0"), 5) + " " +
           RightAligned(IcePerPointText(b), 7);
}

std::string skaterFigures2(const core::StatBlockRecord& b) {
    const double faceoffs = ratio(b.FaceoffsWon, b.FaceoffsWon + b.FaceoffsLost) * 100;
    return num(b.FaceoffsWon, 5) + num(b.FaceoffsLost, 5) +
           RightAligned(platform::FormatNumber(faceoffs, "##0.0"), 7) + num(b.MissedShots, 5) +
           num(b.Giveaways, 5) + num(b.Takeaways, 5) + num(b.Hits, 6) + num(b.BlockedShots, 5);
}

}  // namespace

std::string GoalsAgainstAverageText(const core::StatBlockRecord& b) {
    // Ice time takes precedence: 3 goals in 3000 seconds is 3 / 50 * 60 = 3.60. With games but no
    // ice time, 5 goals in 2 games give 2.50.
    double gaa = 0;
    if (b.IceSeconds > 0)
        gaa = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60;
    else if (b.GamesPlayed != 0)
        gaa = static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
    return platform::FormatNumber(gaa, "#0.00");
}

std::string SavePercentageText(const core::StatBlockRecord& b) {
    // Shots faced are derived as goals plus saves: 27 saves and 3 goals give 27 / 30, or .900.
    return platform::FormatNumber(ratio(b.Saves, b.GoalsAgainst + b.Saves), "#.000");
}

std::string IcePerPointText(const core::StatBlockRecord& b) {
    const int points = b.Goals + b.Assists;
    if (b.IceSeconds <= 0 || points < 1) return "-------";
    // For 2000 seconds and 3 points this is 666.67, which becomes 11 minutes and 6 seconds,
    // "11:06". Fractions are cut rather than rounded, so the seconds part cannot reach 60.
    const double s = static_cast<double>(b.IceSeconds) / points;
    const long long m = platform::IntPart(s / 60);
    const long long r = platform::IntPart(s - 60.0 * static_cast<double>(m));
    return std::to_string(m) + ":" + (r <= 9 ? "0" : "") + std::to_string(r);
}

std::vector<std::string> RealVsReplayLines(const std::string& city, const std::vector<int>& rowSlots,
                                           const SideSlots& players) {
    platform::ReportWriter w;
    w.line(platform::TrimTrailingSpaces(city) + " Real Versus Replay").line();
    for (const int slot : rowSlots) {
        // Rows without a usable slot are passed over before the array is indexed.
        if (slot < 1 || slot > core::kSideSlots) continue;
        const core::PlayerRecord& p = players[static_cast<std::size_t>(slot)];
        const bool goalie = p.PlaysGoal == 1;
        w.print(platform::Fixed(p.LastName, 15))
            .tab(kFiguresColumn)
            .print(goalie ? kGoalieHeading : kSkaterHeading)
            .endLine();
        // The kind is the index of the stat block: 1 holds the real season and 2 the replay.
        for (const int kind : {1, 2})
            w.print(kind == 1 ? "Real" : "Replay")
                .tab(kFiguresColumn)
                .print(goalie ? goalieFigures(p.stats(kind)) : skaterFigures(p.stats(kind)))
                .endLine();
        // Skaters have more figures than one row holds, so they get a second heading with its own
        // pair of rows.
        if (!goalie) {
            w.tab(kFiguresColumn).print(kSkaterHeading2).endLine();
            for (const int kind : {1, 2})
                w.print(kind == 1 ? "Real" : "Replay")
                    .tab(kFiguresColumn)
                    .print(skaterFigures2(p.stats(kind)))
                    .endLine();
        }
        w.line();
    }
    return w.takeLines();
}

}  // namespace team
