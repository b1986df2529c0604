/*
 * Rates the active teams from their replay results and prints them as a numbered list.
 * ComputePowerRankings builds and sorts the entries; PrintPowerRankings numbers them in the order
 * it receives.
 */
#include "reports/PowerRankings.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/ExchangeSort.h"
#include "reports/TeamFigures.h"

namespace reports {

namespace {

constexpr double kNeutralShare = 1.5;  // the share of a team with too few decided games
constexpr int kShareGames = 5;         // games before the won-lost share counts
constexpr double kCollegeStrengthWeight = 1.5;
constexpr double kCollegeOffset = 16;

}  // namespace

std::vector<PowerRank> ComputePowerRankings(const core::TeamTable& teams) {
    std::vector<PowerRank> ranks;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        PowerRank r;
        r.Team = t;
        const int games = GamesPlayed(team);
        const int decided = team.ReplayWins + team.ReplayLosses;
        double share = kNeutralShare;
        // The share runs from 0 to 3: 30 wins in 40 decided games give 2.25. The neutral 1.5
        // equals an even record.
        if (decided >= 1 && games >= kShareGames) share = static_cast<double>(team.ReplayWins) / decided * 3;
        // A goal difference of 20 plus 2.25 rounds to 22; over 40 games the rating is 50 + 0.55 /
        // 2 = 50.275.
        const int v = platform::WrapInt16(
            platform::RoundHalfEven(team.ReplayGoalsFor() - team.ReplayGoalsAgainst() + share));
        // Guards the division by games. A team without games is still ranked, with rating 0 and no
        // record text.
        if (games != 0) {
            r.Rating = 50 + (static_cast<double>(v) / games) / 2;
            // For kind "C", a schedule strength of 40 turns 50.275 into 60 + 50.275 - 16 = 94.275.
            if (team.TeamKind == "C")
                r.Rating = team.ScheduleStrength * kCollegeStrengthWeight + r.Rating - kCollegeOffset;
            r.RecordText = platform::TrimSpaces(platform::NumText(team.ReplayWins)) + "-" +
                           platform::TrimSpaces(platform::NumText(team.ReplayLosses));
            if (team.ReplayWins < 10) r.RecordText = " " + r.RecordText;
        }
        ranks.push_back(r);
    }
    exchangeSort(ranks, [](const PowerRank& a, const PowerRank& b) { return a.Rating < b.Rating; });
    return ranks;
}

void PrintPowerRankings(ReportWriter& out, const std::string& leagueName, const core::TeamTable& teams,
                        const std::vector<PowerRank>& ranks) {
    out.line(platform::TrimTrailingSpaces(leagueName) + " Power Rankings");
    out.line();
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const PowerRank& r = ranks[i];
        // `ranks` must come from this same team table, since the team number indexes it directly.
        out.print(RightAligned(platform::FormatNumber(static_cast<double>(i + 1), "#0"), 3) + " " +
                  platform::TrimTrailingSpaces(teams[static_cast<std::size_t>(r.Team)].City) + " ")
            .tab(25)
            .print(r.RecordText)
            .tab(32)
            .print(RightAligned(platform::FormatNumber(r.Rating, "##0.0"), 6) + " ")
            .endLine();
    }
}

}  // namespace reports
