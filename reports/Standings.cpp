#include "reports/Standings.h"

#include <array>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/ExchangeSort.h"
#include "reports/TeamFigures.h"

namespace reports {

namespace {

constexpr int kGroups = 24;  // 12-slot divisions of the 288 team slots
// The name column holds a whole stored team name (20 characters), so no city or nickname the
// league allows is cut; a group name is shown whole as stored (15 characters). The headings
// start so that "G" stands over the last digit of the games column.
constexpr int kTeamNameWidth = 20, kGroupNameWidth = 15;
constexpr int kDivisionHeadingColumn = kTeamNameWidth + 2;
constexpr int kConferenceHeadingColumn = kTeamNameWidth + 5;  // after the rank in 2 and a blank

const core::TeamRecord& teamAt(const core::League& league, int t) {
    return league.Teams[static_cast<std::size_t>(t)];
}

bool active(const core::League& league, int t) {
    return static_cast<std::size_t>(t) < league.Teams.size() && teamAt(league, t).Active == 1;
}

int groupOf(int team) { return (team + 11) / 12; }

// A number with the "##0" pattern (or another), right-aligned in `width`.
std::string in(long long v, int width, const char* pattern = "##0") {
    return RightAligned(platform::FormatNumber(static_cast<double>(v), pattern), width);
}

std::string plain(long long v) { return platform::TrimSpaces(platform::NumText(v)); }

// Games each team won after regulation, from the played games that count.
std::vector<int> extraTimeWins(const core::League& league, const StandingsOptions& o) {
    std::vector<int> wins(core::kTeamTableSize, 0);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!active(league, t) || GamesPlayed(teamAt(league, t)) <= 0) continue;
        for (std::size_t p = 0; p < league.PlayedGames.size(); ++p) {
            const core::GameRecord& g = league.PlayedGames[p];
            if (o.DateGames && (p >= o.DateGames->size() || (*o.DateGames)[p] != 1)) continue;
            if (g.OvertimeKind == 0) continue;
            if (g.VisitorTeam == t) {
                if (g.VisitorScore > g.HomeScore) ++wins[static_cast<std::size_t>(t)];
            } else if (g.HomeTeam == t && g.HomeScore > g.VisitorScore) {
                ++wins[static_cast<std::size_t>(t)];
            }
        }
    }
    return wins;
}

enum class Layout { TiesOnly, OvertimeLossesOnly, TiesAndOvertimeLosses };

Layout layoutOf(const core::RulesRecord& rules) {
    if (rules.OvertimeLossPoint != 1) return Layout::TiesOnly;
    return rules.Shootout != 0 ? Layout::OvertimeLossesOnly : Layout::TiesAndOvertimeLosses;
}

std::string headingText(const core::RulesRecord& rules) {
    std::string record;
    std::string rest = "   GF  GA Diff        Home           Road          Last 10";
    switch (layoutOf(rules)) {
        case Layout::TiesOnly:
            record = " G  W  L  T  Pts ";
            rest = "   GF  GA Diff      Home           Road          Last 10";
            break;
        case Layout::OvertimeLossesOnly:
            record = " G  W  L OL  Pts ";
            break;
        case Layout::TiesAndOvertimeLosses:
            record = " G  W  L  T  OL  Pts ";
            break;
    }
    return record + (rules.RowInStandings == 1 ? " ROW" : "") + rest;
}

// A team's row from G on: the record, points, ROW, goals, home, road and last ten.
void printRecord(ReportWriter& out, const core::RulesRecord& rules, const core::TeamRecord& t, int points) {
    const Layout layout = layoutOf(rules);
    const bool overtimeLosses = layout != Layout::TiesOnly;
    const int games = GamesPlayed(t);
    std::string s = in(games, 3) + in(t.ReplayWins, 3) + in(t.ReplayLosses, 3);
    if (layout == Layout::TiesOnly) s += in(t.ReplayTies, 3);
    if (layout == Layout::OvertimeLossesOnly) s += in(t.ReplayOvertimeLosses, 3);
    if (layout == Layout::TiesAndOvertimeLosses)
        s += in(t.ReplayTies, 3) + " " + in(t.ReplayOvertimeLosses, 3);
    s += in(points, 5) + " ";
    if (rules.RowInStandings == 1) s += RightAligned(plain(t.ReplayWins - t.ShootoutWins), 4);
    s += " ";
    // A team without games shows no goals, whatever its goal fields hold.
    const bool none =
        t.ReplayWins == 0 && t.ReplayLosses == 0 && t.ReplayTies == 0 && t.ReplayOvertimeLosses == 0;
    const int gf = none ? 0 : t.ReplayGoalsFor();
    const int ga = none ? 0 : t.ReplayGoalsAgainst();
    s += in(gf, 4) + in(ga, 4) + in(gf - ga, 5, "###0") + "   ";
    // Home, road and last ten always show the ties; the overtime losses only where counted.
    auto four = [&](int w, int l, int tie, int ol) {
        return in(w, 3) + in(l, 3) + in(tie, 3) + (overtimeLosses ? in(ol, 3) : std::string("   "));
    };
    s += four(t.HomeWins, t.HomeLosses, t.HomeTies, t.HomeOvertimeLosses) + "   ";
    s += four(t.ReplayWins - t.HomeWins, t.ReplayLosses - t.HomeLosses, t.ReplayTies - t.HomeTies,
              t.ReplayOvertimeLosses - t.HomeOvertimeLosses) +
         "   ";
    int w = 0, l = 0, tie = 0, ol = 0;
    for (int k = 1; k <= 10; ++k) {
        const std::string& r = t.LastGameResults[static_cast<std::size_t>(k)];
        if (r == "W") ++w;
        if (r == "L") ++l;
        if (r == "T") ++tie;
        if (r == "O") ++ol;
    }
    s += four(w, l, tie, ol);
    out.print(s);
}

std::string rowName(const core::TeamRecord& t, const StandingsOptions& o) {
    return Fixed(o.TeamNameChoice == 1 ? t.Nickname : t.City, kTeamNameWidth);
}

struct Ranked {
    int team = 0;
    double key = 0;
    bool leader = false;
};

}  // namespace

std::vector<int> StandingsPoints(const core::League& league, const StandingsOptions& options) {
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    const std::vector<int> extra = extraTimeWins(league, options);
    std::vector<int> points(core::kTeamTableSize, 0);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!active(league, t)) continue;
        const core::TeamRecord& team = teamAt(league, t);
        int p = rules.StandingsScoring == 1 ? 3 * team.ReplayWins - extra[static_cast<std::size_t>(t)]
                                            : 2 * team.ReplayWins + team.ReplayTies;
        if (rules.OvertimeLossPoint == 1 || rules.StandingsScoring == 1) p += team.ReplayOvertimeLosses;
        points[static_cast<std::size_t>(t)] = p;
    }
    return points;
}

namespace {

// Points, or with ROW shown ten times the points plus a tenth of the ROW (ROW breaks ties).
double sortKey(const core::League& league, int t, int points) {
    const core::TeamRecord& team = teamAt(league, t);
    if (league.Rules.LeagueRules.RowInStandings != 1) return points;
    return points * 10.0 + (team.ReplayWins - team.ShootoutWins) / 10.0;
}

}  // namespace

void PrintDivisionStandings(ReportWriter& out, const core::League& league, const StandingsOptions& options) {
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    const std::vector<int> points = StandingsPoints(league, options);
    std::vector<Ranked> ranked;
    std::array<bool, kGroups + 1> used{};
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!active(league, t)) continue;
        ranked.push_back({t, sortKey(league, t, points[static_cast<std::size_t>(t)]), false});
        used[static_cast<std::size_t>(groupOf(t))] = true;
    }
    exchangeSort(ranked, [](const Ranked& a, const Ranked& b) { return a.key < b.key; });

    out.line(platform::TrimTrailingSpaces(rules.LeagueName) + " Standings");
    out.line();
    if (options.DateTitle.size() > 3) out.line(options.DateTitle + " Standings");
    for (int d = 1; d <= kGroups; ++d) {
        if (!used[static_cast<std::size_t>(d)]) continue;
        // In the conference layout a 12-slot group is headed by a conference name; past the ten
        // conference names it keeps its division's.
        const bool conferenceName =
            rules.StandingsLayout == 1 && d <= static_cast<int>(rules.ConferenceNames.size());
        const std::string& name = conferenceName ? rules.ConferenceNames[static_cast<std::size_t>(d - 1)]
                                                 : rules.DivisionNames[static_cast<std::size_t>(d - 1)];
        out.line();
        out.print(Left(platform::TrimLeadingSpaces(name), kGroupNameWidth))
            .tab(kDivisionHeadingColumn)
            .print(headingText(rules))
            .endLine();
        for (const Ranked& r : ranked) {
            if (groupOf(r.team) != d) continue;
            out.print(rowName(teamAt(league, r.team), options));
            printRecord(out, rules, teamAt(league, r.team), points[static_cast<std::size_t>(r.team)]);
            out.endLine();
        }
    }
}

void PrintConferenceStandings(ReportWriter& out, const core::League& league,
                              const StandingsOptions& options) {
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    const std::vector<int> points = StandingsPoints(league, options);
    std::vector<Ranked> ranked;
    std::array<bool, kGroups + 1> used{};
    std::vector<double> keys(core::kTeamTableSize, 0);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!active(league, t)) continue;
        keys[static_cast<std::size_t>(t)] = sortKey(league, t, points[static_cast<std::size_t>(t)]);
        ranked.push_back({t, keys[static_cast<std::size_t>(t)], false});
        used[static_cast<std::size_t>(groupOf(t))] = true;
    }
    // Each division's leader: the highest key above 0, the lowest team number on a tie.
    std::vector<bool> leader(core::kTeamTableSize, false);
    for (int d = 1; d <= kGroups; ++d) {
        if (!used[static_cast<std::size_t>(d)]) continue;
        int best = 0;
        for (int t = 12 * d - 11; t <= 12 * d; ++t)
            if (keys[static_cast<std::size_t>(t)] > 0 &&
                (best == 0 || keys[static_cast<std::size_t>(t)] > keys[static_cast<std::size_t>(best)]))
                best = t;
        if (best != 0) leader[static_cast<std::size_t>(best)] = true;
    }
    for (Ranked& r : ranked) r.leader = leader[static_cast<std::size_t>(r.team)];
    // Leaders first, then by key: with ROW shown the keys are ten times the points, so a bonus
    // added to the key would no longer keep the leaders on top.
    exchangeSort(ranked, [](const Ranked& a, const Ranked& b) {
        if (a.leader != b.leader) return b.leader;
        return a.key < b.key;
    });

    int usedCount = 0;
    for (int d = 1; d <= kGroups; ++d) usedCount += used[static_cast<std::size_t>(d)] ? 1 : 0;
    const int conferences = usedCount >= 2 ? 2 : 1;
    const int half = static_cast<int>(platform::IntPart(usedCount / 2.0 + 0.5));
    int boundary = 0;
    for (int d = 1, seen = 0; d <= kGroups; ++d) {
        if (!used[static_cast<std::size_t>(d)]) continue;
        if (++seen == half) {
            boundary = d * 12;
            break;
        }
    }

    out.line(platform::TrimTrailingSpaces(rules.LeagueName) + " Conference Standings");
    out.line();
    for (int c = 1; c <= conferences; ++c) {
        out.line();
        out.print(Left(platform::TrimLeadingSpaces(rules.ConferenceNames[static_cast<std::size_t>(c - 1)]),
                       kGroupNameWidth))
            .tab(kConferenceHeadingColumn)
            .print(headingText(rules))
            .endLine();
        int rank = 0;
        for (const Ranked& r : ranked) {
            if ((r.team <= boundary ? 1 : 2) != c) continue;
            out.print(in(++rank, 2) + " " + rowName(teamAt(league, r.team), options));
            printRecord(out, rules, teamAt(league, r.team), points[static_cast<std::size_t>(r.team)]);
            out.endLine();
        }
    }
}

void PrintStandings(ReportWriter& out, const core::League& league, bool conference,
                    const StandingsOptions& options) {
    if (conference)
        PrintConferenceStandings(out, league, options);
    else
        PrintDivisionStandings(out, league, options);
}

}  // namespace reports
