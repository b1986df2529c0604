/*
 * Turns one finished game into standings changes for both teams. postStandings copies the game
 * into a GameResult, and PostGameResult settles the winner before it updates records, streaks,
 * last results and division marks. It adds to stored totals, so a result must be passed in only
 * once. StandingTextOf reads those totals and shows a game only after it has been posted.
 */
#include "season/StandingsPosting.h"

#include "season/PostingSupport.h"

namespace season {

namespace {

constexpr int kDivisionCeiling = 200;
constexpr int kStreakWrap = 100;
constexpr int kTieStreak = 99;

}  // namespace

using namespace posting;

void PostGameResult(std::vector<core::TeamRecord>& teams, const GameResult& r, int overtimeLossPoint) {
    auto teamAt = [&teams](int team) -> core::TeamRecord& {
        return teams.at(static_cast<std::size_t>(team));
    };
    // Entry 0 is padding, so side 1 (visitor) and side 2 (home) index directly and winner 0 can
    // mean a tie.
    const std::array<int, 3> sideTeam{0, r.VisitorTeam, r.HomeTeam};
    const std::array<int, 3> scores{0, r.Scores[0], r.Scores[1]};
    const std::array<int, 3> shootoutGoals{0, r.ShootoutGoals[0], r.ShootoutGoals[1]};
    int winner = 0;
    int loser = 0;
    if (scores[1] != scores[2]) {
        winner = scores[1] < scores[2] ? 2 : 1;
        loser = otherSide(winner);
    }
    const bool shootout = winner == 0 && shootoutGoals[1] != shootoutGoals[2];
    if (shootout) {
        winner = shootoutGoals[1] < shootoutGoals[2] ? 2 : 1;
        loser = otherSide(winner);
        // The deciding shootout goal counts as one goal for the winner.
        addTo(teamAt(sideTeam[static_cast<std::size_t>(winner)]).ReplayGoalsFor(), 1);
        addTo(teamAt(sideTeam[static_cast<std::size_t>(loser)]).ReplayGoalsAgainst(), 1);
    }
    auto& home = teamAt(r.HomeTeam);

    if (winner == 0) {
        for (int side = 1; side <= 2; ++side) {
            auto& t = teamAt(sideTeam[static_cast<std::size_t>(side)]);
            addTo(t.ReplayTies, 1);
            t.SeasonCounter1179 = kTieStreak;
        }
    } else {
        auto& w = teamAt(sideTeam[static_cast<std::size_t>(winner)]);
        auto& l = teamAt(sideTeam[static_cast<std::size_t>(loser)]);
        addTo(w.ReplayWins, 1);
        // A shootout loss is an overtime loss under any rule; a loss in overtime itself is one
        // only when the rule is 1.
        if (shootout)
            addTo(l.ReplayOvertimeLosses, 1);
        else if (r.Overtime && overtimeLossPoint == 1)
            addTo(l.ReplayOvertimeLosses, 1);
        else
            addTo(l.ReplayLosses, 1);
        // Streaks: a tie (99) counts as neither a win nor a loss run.
        w.SeasonCounter1179 =
            w.SeasonCounter1179 < 0 ? 1 : static_cast<std::int16_t>(w.SeasonCounter1179 + 1);
        // After a tie the counter is 99, so a win makes 100 and wraps to 1.
        if (w.SeasonCounter1179 >= kStreakWrap) w.SeasonCounter1179 = 1;
        // A tie's 99 is at least 1, so a loss after it starts at -1; from -3 the run goes to -4.
        l.SeasonCounter1179 =
            l.SeasonCounter1179 >= 1 ? -1 : static_cast<std::int16_t>(l.SeasonCounter1179 - 1);
    }

    if (!r.NeutralIce) {
        if (winner == 1) {
            if (!(overtimeLossPoint == 1 && r.Overtime)) addTo(home.HomeLosses, 1);
            if (r.Overtime) addTo(home.HomeOvertimeLosses, 1);
        } else if (winner == 2) {
            addTo(home.HomeWins, 1);
        } else {
            addTo(home.HomeTies, 1);
        }
    }

    for (int side = 1; side <= 2; ++side) {
        auto& t = teamAt(sideTeam[static_cast<std::size_t>(side)]);
        // Copying from the oldest end keeps a result from being overwritten before it has moved;
        // entry 1 is the newest.
        for (std::size_t k = 10; k >= 2; --k) t.LastGameResults[k] = t.LastGameResults[k - 1];
        std::string letter = "T";
        if (side == winner) letter = "W";
        if (side == loser) letter = r.Overtime ? "O" : "L";
        t.LastGameResults[1] = letter;
    }

    // Team numbers are grouped by twelve: 12 gives 1 and 13 gives 2. Ties leave the marks alone.
    if (winner != 0 && (r.VisitorTeam + 11) / 12 == (r.HomeTeam + 11) / 12) {
        auto& w = teamAt(sideTeam[static_cast<std::size_t>(winner)]);
        auto& l = teamAt(sideTeam[static_cast<std::size_t>(loser)]);
        // Held at 200 before the addition, so a mark ends at 201 at most.
        if (w.StandingsMarks[0] > kDivisionCeiling) w.StandingsMarks[0] = kDivisionCeiling;
        if (l.StandingsMarks[1] > kDivisionCeiling) l.StandingsMarks[1] = kDivisionCeiling;
        addTo(w.StandingsMarks[0], 1);
        addTo(l.StandingsMarks[1], 1);
    }
}

// A rule value other than 0 or 1 gives an empty text.
std::string StandingTextOf(const core::TeamRecord& team, int overtimeLossPoint) {
    if (overtimeLossPoint == 1)
        return plainNumber(team.ReplayWins) + "-" + plainNumber(team.ReplayLosses) + "-" +
               plainNumber(team.ReplayOvertimeLosses);
    if (overtimeLossPoint == 0)
        return plainNumber(team.ReplayWins) + "-" + plainNumber(team.ReplayLosses) + "-" +
               plainNumber(team.ReplayTies);
    return {};
}

namespace posting {

void postStandings(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                   int overtimeLossPoint) {
    GameResult r;
    r.VisitorTeam = at(sides.SideTeam, 1);
    r.HomeTeam = at(sides.SideTeam, 2);
    r.Scores = {at(g.SideScores, 1), at(g.SideScores, 2)};
    // Without a shootout both counts stay 0, so a level game is posted as a tie.
    if (shootoutHeld(g)) r.ShootoutGoals = {at(g.ShootoutGoals, 1), at(g.ShootoutGoals, 2)};
    r.Overtime = g.OvertimeLossFlag;
    r.NeutralIce = g.NeutralIce;
    PostGameResult(league.Teams, r, overtimeLossPoint);
}

}  // namespace posting

}  // namespace season
