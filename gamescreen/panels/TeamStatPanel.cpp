/*
 * Turns one side's game counters and its team's season record into 13 rows of text.
 * TeamStatCountsOf gathers the counters from several parts of the game. BuildTeamStatPanel needs
 * them for both sides, because the faceoff percentage and the shot attempts draw on the opponent's
 * numbers too.
 */
#include "gamescreen/panels/TeamStatPanel.h"

#include "platform/Numbers.h"

namespace gamescreen {

namespace {
std::size_t statPanelAt(int i) { return static_cast<std::size_t>(i); }
}  // namespace

TeamStatCounts TeamStatCountsOf(const engine::Game& g, int side) {
    TeamStatCounts c;
    // Shots are kept by period, so the game total is the sum of entries 0 to 20.
    for (int period = 0; period <= 20; ++period)
        c.ShotsOnGoal += g.marks.ShotsByPeriod[statPanelAt(side)][statPanelAt(period)];
    c.FaceoffWins = g.participants.SideFaceoffsWon[statPanelAt(side)];
    c.Hits = g.resolution.TeamHits[statPanelAt(side)];
    c.BlockedShots = g.resolution.TeamBlockedShots[statPanelAt(side)];
    c.MissedShots = g.resolution.TeamMissedShots[statPanelAt(side)];
    c.ScoringChances = g.endStage.TeamScoringChances[statPanelAt(side)];
    c.PenaltyMinutes = g.box.TeamPenaltyMinutes[statPanelAt(side)];
    c.PowerPlayGoals = g.endStage.TeamPowerPlayGoals[statPanelAt(side)];
    c.PowerPlays = g.specialTeams.PowerPlayOpportunities[statPanelAt(side)];
    return c;
}

TeamStatRows BuildTeamStatPanel(const TeamStatCounts& s, const TeamStatCounts& o,
                                const core::TeamRecord& team, bool overtimeLossPoint) {
    TeamStatRows rows;
    auto num = [](int v) { return std::to_string(v); };
    // The two win counts together make the faceoffs taken: 30 won against 20 gives 60.0, and none
    // taken gives 0.0.
    const int faceoffs = s.FaceoffWins + o.FaceoffWins;
    rows[0] = {"SOG", num(s.ShotsOnGoal)};
    rows[1] = {"FO%", platform::FormatNumber(faceoffs > 0 ? 100.0 * s.FaceoffWins / faceoffs : 0.0, "##0.0")};
    rows[2] = {"Hits", num(s.Hits)};
    rows[3] = {"Blocks", num(s.BlockedShots)};
    // A blocked shot is counted for the side that blocked it, so this side's blocked attempts
    // stand in the other's count: 28 on goal, 12 missed and 15 blocked by the opponent make 55.
    rows[4] = {"Shot Att", num(s.ShotsOnGoal + s.MissedShots + o.BlockedShots)};
    rows[5] = {"Chances", num(s.ScoringChances)};
    rows[6] = {"PIM", num(s.PenaltyMinutes)};
    rows[7] = {"PP", num(s.PowerPlayGoals) + "-" + num(s.PowerPlays)};
    rows[8] = {"", ""};
    rows[9].Heading = "Record";
    rows[10].Heading = "GF";
    rows[11].Heading = "GA";
    rows[12].Heading = "PIM";
    // Ties and overtime losses both count as games, whichever of the two the record row shows.
    const int games = team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses;
    // Returning here also keeps the divisions by games below from a zero divisor.
    if (games < 1) {
        for (int r = 9; r <= 12; ++r) rows[statPanelAt(r)].Value = std::string(12, '-');
        return rows;
    }
    rows[9].Value = num(team.ReplayWins) + "-" + num(team.ReplayLosses) + "-" +
                    num(overtimeLossPoint ? team.ReplayOvertimeLosses : team.ReplayTies);
    // Goals and penalty minutes are shown per game: 150 goals in 60 games read 2.50.
    rows[10].Value = platform::FormatNumber(static_cast<double>(team.ReplayGoalsFor()) / games, "#0.00");
    rows[11].Value = platform::FormatNumber(static_cast<double>(team.ReplayGoalsAgainst()) / games, "#0.00");
    // The replayed season's penalty minutes stand two counters after its goals for.
    rows[12].Value =
        platform::FormatNumber(static_cast<double>(team.TeamStatsA[0].LeadIntegers[4]) / games, "##0.00");
    return rows;
}

}  // namespace gamescreen
