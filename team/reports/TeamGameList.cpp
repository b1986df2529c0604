/*
 * Builds the text lines of one team's season: played games with their results first, then schedule
 * games with status "U", showing only date and opponent. BoxListPlayedCount marks where the first
 * group ends, and BoxListGames gives the played game behind each line of that group, so both
 * depend on this order. Dates pass through season months, which run from September as 1 to August
 * as 12 and index the month names.
 */
#include "team/reports/TeamGameList.h"

#include "platform/ReportWriter.h"
#include "platform/Text.h"

namespace team {

namespace {

using platform::Fixed;
using platform::RightAligned;

constexpr int kScoresCalendarMarker = 99;  // the played game's month is a calendar month

bool isTeam(int t) { return t >= 1 && t <= 288; }

std::string monthText(int seasonMonth, const core::SeasonMonthNameList& names) {
    if (seasonMonth < 1 || seasonMonth > 12) return "?";
    return platform::Left(names[static_cast<std::size_t>(seasonMonth)], 3);
}

std::string cityOf(const core::TeamTable& teams, int t) {
    // The table size is tested as well as the team range, so a shorter team table gives an empty
    // city instead of a read past its end.
    return isTeam(t) && static_cast<std::size_t>(t) < teams.size() ? teams[static_cast<std::size_t>(t)].City
                                                                   : std::string();
}

// "own-other" with own right-aligned and other left-aligned in `width` each.
std::string pair(const std::string& own, const std::string& other, int width) {
    return RightAligned(own, width) + "-" + Fixed(other, width);
}
std::string pair(int own, int other, int width) {
    return pair(std::to_string(own), std::to_string(other), width);
}

std::string dateAndVenue(int seasonMonth, int day, bool visitor, const core::SeasonMonthNameList& names) {
    // The two blanks for a home game are as wide as " @", so the opponent starts in the same
    // column either way.
    return monthText(seasonMonth, names) + " " + Fixed(std::to_string(day), 2) + (visitor ? " @" : "  ");
}

}  // namespace

std::string AttackTimeText(int seconds) {
    const int minutes = seconds / 60;
    // 605 seconds gives 10 minutes and 5, printed "10:05". Below a minute there is no colon: 45
    // prints as "45" and 0 as "00".
    const int rest = seconds - 60 * minutes;
    const std::string secondsPart = rest == 0   ? "00"
                                    : rest <= 9 ? "0" + std::to_string(rest)
                                                : std::to_string(rest);
    return (minutes == 0 ? std::string() : std::to_string(minutes) + ":") + secondsPart;
}

int PlayedGameSeasonMonth(const core::GameRecord& g) {
    const int month = g.Month;
    // Calendar October is 10 - 8 = 2 and January is 1 + 4 = 5. Without the marker the month is
    // already a season month, possibly 12 too high: 14 becomes 2.
    if (g.ScoresMarker == kScoresCalendarMarker) return month <= 8 ? month + 4 : month - 8;
    return month > 12 ? month - 12 : month;
}

TeamGameList BuildTeamGameList(int team, const std::vector<core::GameRecord>& playedGames,
                               const std::vector<core::GameRecord>& scheduleGames,
                               const core::TeamTable& teams, const core::SeasonMonthNameList& monthNames) {
    TeamGameList list;
    for (std::size_t i = 0; i < playedGames.size(); ++i) {
        const core::GameRecord& g = playedGames[i];
        // Both teams must be in range, so a game of this team against an invalid opponent is left
        // out too.
        if ((g.VisitorTeam != team && g.HomeTeam != team) || !isTeam(g.VisitorTeam) || !isTeam(g.HomeTeam))
            continue;
        // The number counts from 1 over all played games, not just this team's: the third record
        // is stored as 3.
        list.BoxListGames.push_back(static_cast<int>(i) + 1);
        const bool visitor = g.HomeTeam != team;
        // The per-side arrays hold the visitor at 0 and the home team at 1, so these indexes turn
        // each figure to the team's point of view.
        const std::size_t own = visitor ? 0 : 1, other = 1 - own;
        const std::array<int, 2> scores = {g.VisitorScore, g.HomeScore};
        std::string result = " T";
        if (scores[own] > scores[other]) result = " W";
        // A loss in overtime or a shootout becomes "OL", while a tie stays " T". Each result is
        // two characters wide to keep the columns in place.
        if (scores[own] < scores[other]) result = g.OvertimeKind >= 1 ? "OL" : " L";
        const std::string extra = g.OvertimeKind == 1 ? "(ot)" : g.OvertimeKind == 2 ? "(so)" : "    ";
        const int opponent = visitor ? g.HomeTeam : g.VisitorTeam;
        // Most pairs are own against opponent, but the two power-play pairs are goals and chances:
        // 1 goal in 4 chances prints as "  1-4  ".
        list.lines.push_back(
            dateAndVenue(PlayedGameSeasonMonth(g), g.Day, visitor, monthNames) +
            Fixed(platform::TrimSpaces(cityOf(teams, opponent)), 15) + " " + result +
            pair(scores[own], scores[other], 2) + " " + extra +
            RightAligned(platform::TrimSpaces(g.RecordAfterGame[own]), 12) +
            (platform::TrimSpaces(g.PlayoffFlag) == "Y" ? " P*" : "   ") + " " +
            pair(g.ShotTotal[own], g.ShotTotal[other], 3) + " " +
            pair(g.PimTotal[own], g.PimTotal[other], 3) + " " +
            pair(g.GamePowerPlayGoals[own], g.GamePowerPlays[own], 3) +
            pair(g.GamePowerPlayGoalsAgainst[own], g.GamePowerPlaysAgainst[own], 3) +
            pair(AttackTimeText(g.AttackSeconds[own]), AttackTimeText(g.AttackSeconds[other]), 5) + " " +
            pair(g.FaceoffTotal[own], g.FaceoffTotal[other], 3));
    }
    // Taken before the schedule loop, which appends to the same lines.
    list.BoxListPlayedCount = static_cast<int>(list.lines.size());
    for (const core::GameRecord& g : scheduleGames) {
        if (platform::TrimSpaces(g.Status) != "U" || (g.VisitorTeam != team && g.HomeTeam != team)) continue;
        // Schedule months are calendar months: October is 10 + 4 - 12 = 2 and March is 7, matching
        // PlayedGameSeasonMonth.
        const int seasonMonth = g.Month + 4 > 12 ? g.Month + 4 - 12 : g.Month + 4;
        const bool visitor = g.HomeTeam != team;
        // These lines add nothing to BoxListGames, as no played game stands behind them.
        list.lines.push_back(dateAndVenue(seasonMonth, g.Day, visitor, monthNames) +
                             Fixed(cityOf(teams, visitor ? g.HomeTeam : g.VisitorTeam), 20));
    }
    return list;
}

}  // namespace team
