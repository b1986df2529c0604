/*
 * Turns one team's games into fixed-width text lines and remembers which played game stands behind
 * a line. DisplayScores writes the played games first and the unplayed schedule after them, adding
 * to the lines and to the index list together so that row numbers agree in both. GameScoresReport
 * puts a title and the column heading above those finished lines.
 */
#include "reports/TeamGameList.h"

#include <cstddef>

#include "platform/Text.h"
#include "reports/ReportWriter.h"

namespace reports {
namespace {

std::string num(long long v) { return std::to_string(v); }

// A number right-aligned in `width` (cut from the left), or left-aligned (cut on the right).
std::string rightNum(long long v, int width) { return RightAligned(num(v), width); }
std::string leftNum(long long v, int width) { return Fixed(num(v), width); }
// The numbers lean towards the dash, so 3 and 2 in width 2 give " 3-2 " and the dashes line up
// down the list.
std::string pair(long long own, long long other, int width) {
    return rightNum(own, width) + "-" + leftNum(other, width);
}

bool teamInRange(int t) { return t >= 1 && t <= 288; }

const std::string& cityOf(const core::TeamTable& teams, int team) {
    // The function returns a reference, so the empty answer must be a static string that outlives
    // the call.
    static const std::string none;
    return team >= 0 && static_cast<std::size_t>(team) < teams.size()
               ? teams[static_cast<std::size_t>(team)].City
               : none;
}

}  // namespace

std::string GameDateText(const core::SeasonMonthNameList& names, int m, int day) {
    const std::string name = m >= 0 && m <= 12 ? names[static_cast<std::size_t>(m)] : std::string();
    return Left(name, 3) + " " + Fixed(num(day), 2);
}

int PlayedGameSeasonMonth(const core::GameRecord& g) {
    // With marker 99 the stored month is a calendar month: October gives 10 - 8 = 2, March 3 + 4 =
    // 7. Otherwise it already counts from September, possibly running past 12, so 14 becomes 2.
    if (g.ScoresMarker == 99) return g.Month >= 1 && g.Month <= 8 ? g.Month + 4 : g.Month - 8;
    return g.Month >= 13 ? g.Month - 12 : g.Month;
}

std::string GameListAttackText(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds - minutes * 60;
    const std::string s = (rest <= 9 ? "0" : "") + num(rest);
    return minutes == 0 ? s : num(minutes) + ":" + s;
}

std::string TeamRecordLabel(const core::TeamRecord& t) {
    return "Record: " + num(t.ReplayWins) + "-" + num(t.ReplayLosses) + "-" + num(t.ReplayTies) + "-" +
           num(t.ReplayOvertimeLosses);
}

TeamGameList DisplayScores(int team, const std::vector<core::GameRecord>& played,
                           const std::vector<core::GameRecord>& schedule, const core::TeamTable& teams,
                           const core::SeasonMonthNameList& names) {
    TeamGameList list;
    list.games.BoxListTeam = team;
    for (const int index : BoxListForTeam(played, team).BoxListGames) {
        // The listed indexes count from 1, hence the step back; the unreduced index is what the
        // list keeps.
        const core::GameRecord& g = played[static_cast<std::size_t>(index - 1)];
        if (!teamInRange(g.HomeTeam) || !teamInRange(g.VisitorTeam)) continue;
        // This index picks the team's side in the per-side arrays of the game record, so the
        // team's own figure can stand first in the pairs below.
        const std::size_t own = g.HomeTeam == team ? 1 : 0;  // 0 visitor, 1 home
        const std::size_t other = 1 - own;
        const int ownGoals = own == 1 ? g.HomeScore : g.VisitorScore;
        const int otherGoals = own == 1 ? g.VisitorScore : g.HomeScore;
        const int opponent = own == 1 ? g.VisitorTeam : g.HomeTeam;

        std::string line = GameDateText(names, PlayedGameSeasonMonth(g), g.Day);
        line += own == 1 ? "  " : " @";
        line += Fixed(platform::TrimSpaces(cityOf(teams, opponent)), 15);
        line += " ";
        if (ownGoals > otherGoals)
            line += " W";
        else if (ownGoals < otherGoals)
            line += g.OvertimeKind >= 1 ? "OL" : " L";
        else
            line += " T";
        line += pair(ownGoals, otherGoals, 2);
        line += " ";
        line += g.OvertimeKind == 1 ? "(ot)" : g.OvertimeKind == 2 ? "(so)" : "    ";
        line += RightAligned(platform::TrimSpaces(g.RecordAfterGame[own]), 12);
        line += g.PlayoffFlag == "Y" ? " P*" : "   ";
        line += " " + pair(g.ShotTotal[own], g.ShotTotal[other], 3);
        line += " " + pair(g.PimTotal[own], g.PimTotal[other], 3);
        // Unlike the shots and penalty minutes, this pair is goals against chances of the same
        // team: 1-4 means one goal in four power plays. The next pair does the same for the
        // opponents' power plays.
        line += " " + pair(g.GamePowerPlayGoals[own], g.GamePowerPlays[own], 3);
        line += pair(g.GamePowerPlayGoalsAgainst[own], g.GamePowerPlaysAgainst[own], 3);
        line += RightAligned(GameListAttackText(g.AttackSeconds[own]), 5) + "-" +
                Fixed(GameListAttackText(g.AttackSeconds[other]), 5);
        line += " " + pair(g.FaceoffTotal[own], g.FaceoffTotal[other], 3);
        list.lines.push_back(line);
        list.games.BoxListGames.push_back(index);
    }
    // Must be taken before the schedule lines are added, as it marks where the played games end.
    list.ListedGameCount = static_cast<int>(list.lines.size());

    for (const core::GameRecord& g : schedule) {
        if (g.Status != "U" || (g.HomeTeam != team && g.VisitorTeam != team)) continue;
        // Scheduled games store calendar months: October, 10 + 4 = 14, becomes season month 2.
        int m = g.Month + 4;
        if (m > 12) m -= 12;
        const int opponent = g.HomeTeam == team ? g.VisitorTeam : g.HomeTeam;
        list.lines.push_back(GameDateText(names, m, g.Day) + (g.HomeTeam == team ? "  " : " @") +
                             Fixed(cityOf(teams, opponent), 20));
        // A 0 keeps the index list as long as the lines; played indexes start at 1, so it can't be
        // mistaken for a game.
        list.games.BoxListGames.push_back(0);
    }
    return list;
}

std::vector<std::string> GameScoresReport(const core::TeamRecord& team, const TeamGameList& list) {
    std::vector<std::string> lines{platform::TrimSpaces(team.City) + " Game Scores", kTeamGameListHeading};
    lines.insert(lines.end(), list.lines.begin(), list.lines.end());
    return lines;
}

}  // namespace reports
