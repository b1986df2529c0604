#include "core/league/LeaderGrids.h"

#include <string>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace core {

namespace {

// Real-life records are valid only under this tag.
constexpr int kRealRecordValid = 199;
constexpr int kRealCountLimit = 120;
// Share of the team's games a goalie needs for his save share, a skater for the per-game
// figures.
constexpr double kGoalieShare = 0.3125;
constexpr double kRegularShare = 0.7;
// The averages a goalie with too little work shows: 999 sorts last once taken from 1000.
constexpr double kNoAverage = 999;
constexpr int kMostGames = 249;  // a byte count at its limit is no season
constexpr int kFirstListedYear = 1921;

std::string num(long long v) { return std::to_string(v); }

// A pattern's decimal point stays in the cell even when no decimal digit is shown (0 under
// "##.###" reads ".", 1 reads "1."), as the grids always held them.
std::string cellNumber(double value, const std::string& pattern) {
    std::string text = platform::FormatNumber(value, pattern);
    if (pattern.find('.') != std::string::npos && text.find('.') == std::string::npos) text += '.';
    return text;
}

const TeamRecord* leaderTeamAt(const TeamTable& teams, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(team)];
}

int totalPenalties(const PlayerRecord& p, int kind) {
    if (kind == 1)
        return p.RealMinors + p.RealMajors + p.RealMisconducts + p.RealGameMisconducts + p.RealMatchPenalties;
    return p.ReplayMinors + p.ReplayMajors + p.ReplayMisconducts + p.ReplayGameMisconducts +
           p.ReplayMatchPenalties;
}

void header(platform::Grid& grid, const std::vector<std::pair<int, const char*>>& texts) {
    grid.clear();
    grid.setCols(kLeaderGridColumns);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (const auto& [col, text] : texts) grid.setText(0, col, text);
}

}  // namespace

long long LeaderKey(long long count, int playerNumber) { return count * kLeaderKeyScale + playerNumber; }

long long LeaderKeyCount(long long key) { return key / kLeaderKeyScale; }

void ComputeDivisionGroups(StandingsGroups& groups, const TeamTable& teams) {
    groups.DivisionActive.fill(0);
    groups.DivisionTeamCounts.fill(0);
    groups.ActiveDivisionCount = 0;
    for (int t = 1; t <= kMaxTeams; ++t) {
        const auto division = static_cast<std::int16_t>((t + 11) / 12);
        groups.TeamDivisions[static_cast<std::size_t>(t)] = division;
        const TeamRecord* team = leaderTeamAt(teams, t);
        if (!team || team->Active != 1) continue;
        groups.DivisionActive[static_cast<std::size_t>(division)] = 1;
        ++groups.DivisionTeamCounts[static_cast<std::size_t>(division)];
    }
    for (std::size_t g = 1; g < groups.DivisionActive.size(); ++g)
        if (groups.DivisionActive[g] == 1) ++groups.ActiveDivisionCount;
}

int ConferenceSplit(const StandingsGroups& groups) {
    int running = 0;
    for (int g = 1; g <= 36; ++g) {
        if (groups.DivisionActive[static_cast<std::size_t>(g)] != 1) continue;
        ++running;
        if (running * 2 > groups.ActiveDivisionCount) return g;
    }
    return 0;
}

TeamResults RealRecordOf(const TeamRecord& team) {
    const int counts[] = {team.RealWins, team.RealLosses, team.RealTies, team.RealOvertimeLosses};
    if (team.StandingsMark != kRealRecordValid) return {};
    for (int c : counts)
        if (c > kRealCountLimit) return {};
    return {counts[0], counts[1], counts[2], counts[3]};
}

TeamResults ReplayRecordOf(const TeamRecord& team) {
    return {team.ReplayWins, team.ReplayLosses, team.ReplayTies, team.ReplayOvertimeLosses};
}

int OvertimeWins(const std::vector<GameRecord>& played, int team) {
    int wins = 0;
    for (const GameRecord& g : played) {
        if (g.OvertimeKind == 0) continue;
        if ((g.VisitorTeam == team && g.VisitorScore > g.HomeScore) ||
            (g.HomeTeam == team && g.HomeScore > g.VisitorScore))
            ++wins;
    }
    return wins;
}

int StandingsPoints(const TeamResults& r, int overtimeWins, int standingsScoring, bool overtimeLossPoint) {
    int points = standingsScoring == 1 ? 3 * r.Wins - overtimeWins : 2 * r.Wins + r.Ties;
    if (standingsScoring == 1 || overtimeLossPoint) points += r.OvertimeLosses;
    return points;
}

platform::Grid BuildPlayerGrid(int kind, const PlayerTable& table, const TeamTable& teams,
                               const EraTable& era) {
    platform::Grid grid;
    header(grid, {{0, "PLAYER-ID"}, {1, "PLAYER-NAME"}, {2, "TEAM"},    {3, "TEAM-GAMES"}, {4, "GAMES"},
                  {5, "Goals"},     {6, "Ast"},         {7, "PIM"},     {8, "Pts"},        {9, "Save%"},
                  {10, "GAA"},      {11, "Points"},     {12, "Fights"}, {13, "PIM/G"},     {14, "TOT PEN"},
                  {15, "+/-"},      {16, "Blocks"},     {17, "Hits"},   {18, "Takeaways"}, {19, "Giveaways"},
                  {21, "Shutouts"}, {22, "Wins"},       {23, "Losses"}});
    const TeamRecord* firstTeam = leaderTeamAt(teams, 1);
    for (std::size_t i = 1; i <= table.Count(); ++i) {
        const PlayerRecord& p = table.Players[i];
        const int code = p.TeamNumber;
        if (i < table.HasMergedRecord.size() && table.HasMergedRecord[i]) continue;
        if (code < 1 || code > kCombinedTotalsCode) continue;
        if (p.BaseYear < kFirstListedYear) continue;
        const StatBlockRecord& b = p.stats(kind);
        if (b.GamesPlayed < 1 || b.GamesPlayed > kMostGames) continue;

        // A season year past the era table reads as 2014's (the table is not changed).
        const int year = p.BaseYear > EraTable::kLastFileYear ? 2014 : p.BaseYear;
        double teamGames = 0;
        if (code <= kMaxTeams) {
            const TeamRecord* t = leaderTeamAt(teams, code);
            teamGames = kind == 1 ? era.forYear(year).ProGames : (t ? ReplayGamesPlayed(*t) : 0);
        } else if (code == kCombinedTotalsCode) {
            teamGames =
                kind == 1 ? era.forYear(year).ProGames : (firstTeam ? ReplayGamesPlayed(*firstTeam) : 0);
        }
        const int games = b.GamesPlayed;
        const int number = static_cast<int>(i);
        const int r = grid.rows();
        grid.setRows(r + 1);
        auto set = [&](int col, std::string text) { grid.setText(r, col, std::move(text)); };
        set(kPlayerGridId, num(number));
        set(kPlayerGridName, platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName));
        set(kPlayerGridTeam, num(code));
        set(kPlayerGridTeamGames, platform::FormatNumber(teamGames, "0"));
        set(kPlayerGridGames, num(games));
        set(kPlayerGridGoalsKey, num(LeaderKey(b.Goals, number)));
        set(kPlayerGridAssistsKey, num(LeaderKey(b.Assists, number)));
        set(kPlayerGridPimKey, num(LeaderKey(b.PenaltyMinutes, number)));
        set(kPlayerGridPointsKey, num(LeaderKey(b.Goals + b.Assists, number)));

        const bool goalie = p.PlaysGoal == 1;
        const int faced = b.Saves + b.GoalsAgainst;
        double saveShare = faced > 0 ? static_cast<double>(b.Saves) / faced : 0;
        if (games < kGoalieShare * teamGames || !goalie) saveShare = 0;
        set(kPlayerGridSavePct, cellNumber(saveShare, "##.###"));

        double average = kNoAverage;
        if (games >= kGoalieShare * teamGames) average = static_cast<double>(b.GoalsAgainst) / games;
        if (b.IceSeconds > 0) average = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60;
        // Too little work for an average: fewer than 15 saves a game and under 10 goals against.
        if (b.Saves / (games + 0.1) < 15 && b.GoalsAgainst < 10) average = kNoAverage;
        set(kPlayerGridGaa, cellNumber(1000 - average, "######.###"));

        set(kPlayerGridPoints, num(b.Goals + b.Assists));
        set(kPlayerGridFights, num(kind == 1 ? p.RealFights : p.ReplayFights));
        const bool regular = games >= kRegularShare * teamGames;
        set(kPlayerGridPimPerGame,
            cellNumber(regular ? static_cast<double>(b.PenaltyMinutes) / games : 0, "#.000"));
        set(kPlayerGridTotalPenalties, num(totalPenalties(p, kind)));
        set(kPlayerGridPlusMinus, regular ? num(b.PlusMinus) : "-9999");
        set(kPlayerGridBlocks, num(b.BlockedShots));
        set(kPlayerGridHits, num(b.Hits));
        set(kPlayerGridTakeaways, num(b.Takeaways));
        set(kPlayerGridGiveaways, num(b.Giveaways));
        set(kPlayerGridShutouts, num(b.Shutouts));
        set(kPlayerGridWins, num(b.Wins));
        set(kPlayerGridLosses, num(b.Losses));
    }
    if (grid.rows() > 1)
        grid.sortRows(1, grid.rows() - 1, kPlayerGridPointsKey, platform::SortMode::GenericAscending);
    return grid;
}

platform::Grid BuildTeamGrid(const TeamGridInputs& in, StandingsGroups& groups) {
    platform::Grid grid;
    header(grid, {{0, "TEAM-ID"}, {1, "TEAM-NAME"}, {2, "POINTS"}, {3, "GOALS/G"}, {4, "OPP GOALS/G"}});
    const TeamTable& teams = *in.teams;
    const RulesRecord& rules = *in.rules;
    const int split = ConferenceSplit(groups);
    const int kind = in.showRealStandings ? 1 : in.kind;
    const bool collapse = rules.PeriodFormat[0] == 3 && rules.StandingsLayout == 1;
    groups.DivisionActive.fill(0);
    for (int t = 1; t <= kMaxTeams; ++t) {
        const TeamRecord* team = leaderTeamAt(teams, t);
        if (!team || team->Active != 1) continue;
        const int r = grid.rows();
        grid.setRows(r + 1);
        grid.setText(r, kTeamGridId, num(t));
        grid.setText(r, kTeamGridName, platform::TrimSpaces(team->City));

        double points = 0;
        int games = 0;
        if (kind == 1) {
            const TeamResults real = RealRecordOf(*team);
            games = real.Games();
            points = 2 * real.Wins + real.Ties + (rules.OvertimeLossPoint == 1 ? real.OvertimeLosses : 0);
        } else {
            const TeamResults replay = ReplayRecordOf(*team);
            games = replay.Games();
            const int overtimeWins = games > 0 && in.played ? OvertimeWins(*in.played, t) : 0;
            points =
                StandingsPoints(replay, overtimeWins, rules.StandingsScoring, rules.OvertimeLossPoint == 1);
            // Regulation and overtime wins break ties of points.
            if (rules.RowInStandings == 1) points = points * 10 + (replay.Wins - team->ShootoutWins) / 10.0;
        }
        if (games == 0) games = 1;
        grid.setText(r, kTeamGridPointsKey,
                     platform::FormatNumber(points * kTeamKeyScale + (kTeamKeyScale - t), "0"));

        auto& group = groups.TeamDivisions[static_cast<std::size_t>(t)];
        if (collapse) group = static_cast<std::int16_t>(group < split ? 1 : 2);
        if (group >= 0 && static_cast<std::size_t>(group) < groups.DivisionActive.size())
            groups.DivisionActive[static_cast<std::size_t>(group)] = 1;

        grid.setText(r, kTeamGridGoalsPerGame,
                     platform::FormatNumber(static_cast<double>(team->ReplayGoalsFor()) / games, "##0.00"));
        const std::string against =
            platform::FormatNumber(static_cast<double>(team->ReplayGoalsAgainst()) / games, "##0.00");
        grid.setText(r, kTeamGridAgainstPerGame,
                     num(platform::RoundHalfEven(platform::LeadingNumber(against) * 100)));
        for (const PowerRating& rating : in.powerRatings)
            if (rating.Team == t)
                grid.setText(r, kTeamGridPowerRating, platform::FormatNumber(rating.Rating, "##0.0"));
    }
    if (grid.rows() > 1)
        grid.sortRows(1, grid.rows() - 1, kTeamGridPointsKey, platform::SortMode::GenericDescending);
    return grid;
}

}  // namespace core
