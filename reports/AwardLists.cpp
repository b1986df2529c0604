/*
 * Scores players from the replayed season and keeps the best hundred of each list. Both Compute
 * functions walk the records from number 1, pass over those rankedTeamOf turns away, weigh goals
 * and assists, and give a goalie with enough games a score of another kind. The team's winning
 * share then scales the score, and enter sorts it into a ranking that stays in order as it fills.
 * The Print functions only read finished tables, so the computing comes first.
 */
#include "reports/AwardLists.h"

#include <cmath>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/ExchangeSort.h"
#include "reports/PlayerText.h"
#include "reports/TeamFigures.h"

namespace reports {

namespace {

constexpr int kReplayKind = 2;       // the replayed season's statistics block
constexpr double kGoalWeight = 1.7;  // a goal is worth 1.7 assists

// Winning share: wins over decisions, 0.5 without decisions.
double winningShare(const core::TeamRecord& t) {
    const int decided = t.ReplayWins + t.ReplayLosses;
    // The cast keeps the fraction: 3 wins and 1 loss give 0.75, where whole-number division would
    // give 0.
    return decided < 1 ? 0.5 : static_cast<double>(t.ReplayWins) / decided;
}

// The factor of a winning share: {above 0.7, above 0.6, above 0.5, 0.5, from 0.4, from 0.3, below}.
double shareFactor(double s, const std::array<double, 7>& f) {
    // The tests run from the top down, so each one relies on those before it having failed. Equal
    // wins and losses divide to exactly 0.5, which makes the equality test dependable.
    if (s > 0.7) return f[0];
    if (s > 0.6) return f[1];
    if (s > 0.5) return f[2];
    if (s == 0.5) return f[3];
    if (s >= 0.4) return f[4];
    if (s >= 0.3) return f[5];
    return f[6];
}
constexpr std::array<double, 7> kSkaterFactors{1.15, 1.1, 1.05, 1, 0.95, 0.9, 0.85};
constexpr std::array<double, 7> kAllStarGoalieFactors{1.08, 1.05, 1.02, 1, 0.98, 0.95, 0.92};

std::string fullName(const core::PlayerRecord& p) {
    // The callers add the team's abbreviation after this cut, so a long name cannot push it off.
    return Left(platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName), 25);
}

// Both races take the records of team numbers 0 to 288, team 0 with them; free agents, earlier
// teams' records, totals and negative (damaged) numbers take no part.
const core::TeamRecord* rankedTeamOf(const core::TeamTable& teams, const core::PlayerRecord& p) {
    // Negative numbers must go before the cast to an unsigned index, where they would turn into
    // huge ones. The next test covers a table shorter than the highest team number.
    if (p.TeamNumber < 0 || p.TeamNumber > core::kMaxTeams) return nullptr;
    if (static_cast<std::size_t>(p.TeamNumber) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(p.TeamNumber)];
}

int memoryTeam(const core::LeaguePlayers& inMemory, std::size_t r, const core::PlayerRecord& fromFile) {
    // The table in memory may hold fewer records than the file; past its end the file's own team
    // number serves.
    return r < inMemory.size() ? inMemory[r].TeamNumber : fromFile.TeamNumber;
}

// A value beating rank 100 (compared before rounding) takes its place, then the ranks are put
// in order again.
void enter(AwardRanking& ranking, double v, AwardEntry entry) {
    // Unfilled ranks hold 0, so a score must be above 0 to enter at all. The new score is
    // unrounded but the held one is rounded: against a held 80, a score of 80.3 gets in and is
    // stored as 80.
    if (!(v > ranking[kAwardRanks].Value)) return;
    entry.Value = static_cast<std::int32_t>(platform::RoundHalfEven(v));
    ranking[kAwardRanks] = std::move(entry);
    // Slot 0 is not a rank and stays out of the sort.
    std::vector<AwardEntry> ranks(ranking.begin() + 1, ranking.end());
    exchangeSort(ranks, [](const AwardEntry& a, const AwardEntry& b) { return a.Value < b.Value; });
    std::move(ranks.begin(), ranks.end(), ranking.begin() + 1);
}

// Shutout bonus by shutouts per game: {from 0.13, from 0.11, from 0.09}.
double shutoutFactor(double rate, double high, double mid, double low) {
    if (rate >= 0.13) return high;
    if (rate >= 0.11) return mid;
    if (rate >= 0.09) return low;
    return 1;
}

}  // namespace

AllStarTables ComputeAllStarTeams(const core::LeaguePlayers& players, const core::LeaguePlayers& inMemory,
                                  const core::TeamTable& teams) {
    AllStarTables tables;
    for (std::size_t r = 1; r < players.size(); ++r) {
        const core::PlayerRecord& p = players[r];
        const core::TeamRecord* team = rankedTeamOf(teams, p);
        if (!team) continue;
        const core::StatBlockRecord& st = p.stats(kReplayKind);
        const double s = winningShare(*team);
        // Thirty goals and 40 assists give 91; a winning share of 0.65 makes that 100.1, and a
        // defence rating of 50 adds 5 percent, about 105.
        double v = kGoalWeight * st.Goals + st.Assists;
        v *= shareFactor(s, kSkaterFactors);
        v *= 1 + p.DefenseRating / 50.0 * 0.05;
        // Later tests override earlier ones: a player marked for both wings is ranked on the
        // right, defence beats either wing, and a player with no mark counts as a centre.
        int group = 2;
        if (p.PlaysLeftWing == 1) group = 1;
        if (p.PlaysRightWing == 1) group = 3;
        if (p.PlaysDefense == 1) group = 4;
        const int games = GamesPlayed(*team);
        const int listedTeam = memoryTeam(inMemory, r, p);
        // A goalie short of 60 percent of the team's games keeps the skater's score and group. The
        // two games tests also keep the divisions below from dividing by zero.
        if (games > 0 && listedTeam <= core::kMaxTeams && p.PlaysGoal == 1 && st.GamesPlayed >= 0.6 * games) {
            const double played = static_cast<double>(st.GamesPlayed) / games;
            // The extra 1 keeps the divisor above zero for a goalie who faced no shots.
            double q = static_cast<double>(st.Saves) / (st.GoalsAgainst + st.Saves + 1);
            if (played > 0.7) q *= 1.01;
            // The bonuses add up: a goalie in more than 80 percent of the games gets both, a
            // factor of 1.0201.
            if (played > 0.8) q *= 1.01;
            q *= shutoutFactor(static_cast<double>(st.Shutouts) / st.GamesPlayed, 1.09, 1.05, 1.01);
            // This replaces the skater's score, defence rating included. Scaling by 10000 keeps
            // differences that rounding to whole numbers would wipe out: 1800 saves and 200 goals
            // against give about 8996 before any bonus.
            v = q * 10000 * shareFactor(s, kAllStarGoalieFactors);
            group = 6;
        }
        enter(tables.Groups[static_cast<std::size_t>(group)], v,
              {0, fullName(p) + " - " + Fixed(team->Abbreviation, 3), static_cast<std::int32_t>(r),
               p.TeamNumber});
    }
    return tables;
}

AwardRanking ComputeLeagueMvp(const core::LeaguePlayers& players, const core::LeaguePlayers& inMemory,
                              const core::TeamTable& teams) {
    AwardRanking ranking{};
    for (std::size_t r = 1; r < players.size(); ++r) {
        const core::PlayerRecord& p = players[r];
        const core::TeamRecord* team = rankedTeamOf(teams, p);
        if (!team) continue;
        const core::StatBlockRecord& st = p.stats(kReplayKind);
        // At least one game is assumed, so a team that has not played cannot cause a division by
        // zero.
        const int games = std::max(GamesPlayed(*team), 1);
        double v = kGoalWeight * st.Goals + st.Assists;
        if (p.PlaysGoal == 1 && st.GamesPlayed > 0.5 * games) {
            const int faced = st.Saves + st.GoalsAgainst;
            const double q = faced > 0 ? static_cast<double>(st.Saves) / faced : 0.0;
            const double played = static_cast<double>(st.GamesPlayed) / games;
            // The tenth power spreads close save shares apart: over 60 games, 0.92 scores about 65
            // and 0.90 about 52, which puts goalies on a scale comparable with skaters' points.
            v = std::pow(q, 10) * st.GamesPlayed * 2.5;
            if (played > 0.85) v *= 1.1;
            if (played > 0.75) v *= 1.1;
            v *= shutoutFactor(static_cast<double>(st.Shutouts) / st.GamesPlayed, 1.15, 1.1, 1.05);
        }
        // Goalies take the skaters' factors here, unlike in the all-star lists.
        v *= shareFactor(winningShare(*team), kSkaterFactors);
        enter(
            ranking, v,
            {0,
             fullName(p) + " " + platform::TrimSpaces(PositionText(p)) + " - " + Fixed(team->Abbreviation, 3),
             static_cast<std::int32_t>(r), memoryTeam(inMemory, r, p)});
    }
    return ranking;
}

void PrintAllStarTeams(ReportWriter& out, const AllStarTables& tables, int teamCount) {
    static constexpr const char* kTitles[] = {"    First Team", "    Second Team", "    Third Team",
                                              "    Fourth Team", "    Fifth Team"};
    out.line("    All-Star Teams");
    for (int t = 1; t <= teamCount && t <= 5; ++t) {
        out.line(kTitles[t - 1]);
        out.line("LW  " + tables.at(1, t).Name);
        out.line(" C  " + tables.at(2, t).Name);
        out.line("RW  " + tables.at(3, t).Name);
        // Each team takes two defencemen, so team 3 gets ranks 5 and 6 of the group.
        out.line(" D  " + tables.at(4, 2 * t - 1).Name);
        out.line(" D  " + tables.at(4, 2 * t).Name);
        out.line(" G  " + tables.at(6, t).Name);
        out.line();
    }
}

void PrintLeagueMvp(ReportWriter& out, const AwardRanking& ranking, int lineCount) {
    out.line("    MVP Award Standings");
    // An unfilled rank still prints its number, with no name after it.
    for (int i = 1; i <= lineCount && i <= kAwardRanks; ++i)
        out.line(RightAligned(platform::TrimSpaces(platform::NumText(i)), 3) + " " +
                 ranking[static_cast<std::size_t>(i)].Name);
}

}  // namespace reports
