/*
 * Enters a finished playoff game into its series in two places. countGameInBoxSeries adds the win
 * to the box score's own figures; postPlayoffSeries changes the league's bracket (wins, dates,
 * game list, the winner's place in the next round) and saves it. Both take the winner from
 * seriesWinnerSide and match it by team number, so box and bracket credit the same team. Each
 * posting adds to the wins held, so a game must be posted only once.
 */
#include "season/PlayoffSeriesPosting.h"

#include "season/PlayoffBracket.h"
#include "season/PostingSupport.h"

namespace season::posting {

namespace {

// The day after (month, day) of the calendar, February always of 28 days.
void nextCalendarDay(int& month, int& day) {
    // Entry 0 pads the table so that months index it from 1; a month outside 1..12 is caught
    // before the lookup. 28 February gives 1 March, 31 December 1 January.
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    ++day;
    if (month < 1 || month > 12 || day > kDays[month]) {
        day = 1;
        month = month >= 12 ? 1 : month + 1;
    }
}

std::string trimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

namespace {

// The side that wins the game for its series: more goals with the shootout's counted, side 1 on
// equal totals.
int seriesWinnerSide(const FinishedGame& g) { return totalOf(g, 1) < totalOf(g, 2) ? 2 : 1; }

}  // namespace

void countGameInBoxSeries(BoxScoreInput& box, const core::League& league, const core::GameSides& sides,
                          const FinishedGame& g) {
    const int s = g.PlayoffSeriesIndex;
    if (!box.Series || s < 1 || s > core::kPlayoffSeriesCount) return;
    const auto& p = league.Playoffs;
    const auto si = static_cast<std::size_t>(s);
    const int winnerTeam = at(sides.SideTeam, seriesWinnerSide(g));
    if (winnerTeam == p.SeriesHome[si])
        ++box.Series->WinsA;
    else if (winnerTeam == p.SeriesVisitor[si])
        ++box.Series->WinsB;
}

void postPlayoffSeries(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                       const std::string& boxFileName) {
    const int s = g.PlayoffSeriesIndex;
    if (s < 1 || s > core::kPlayoffSeriesCount) return;
    auto& p = league.Playoffs;
    const auto si = static_cast<std::size_t>(s);
    const int winner = seriesWinnerSide(g);
    const auto scores = storedScores(g);
    p.SeriesLastVisitorGoals[si] = byteOf(scores[0]);
    p.SeriesLastHomeGoals[si] = byteOf(scores[1]);
    p.SeriesDateMonth[si] = byteOf(g.CalendarMonth);
    p.SeriesDateDay[si] = byteOf(g.GameDay);
    int month = g.CalendarMonth;
    int day = g.GameDay;
    nextCalendarDay(month, day);
    const int winnerTeam = at(sides.SideTeam, winner);
    bool decided = false;
    const int needed = p.WinsNeeded[static_cast<std::size_t>(PlayoffRoundOf(s))];
    if (winnerTeam == p.SeriesVisitor[si]) {
        addTo(p.SeriesVisitorWins[si], 1);
        // Equality marks just the win that reaches the number: with 4 needed, a third win leaves
        // the series open.
        decided = p.SeriesVisitorWins[si] == needed;
    } else if (winnerTeam == p.SeriesHome[si]) {
        addTo(p.SeriesHomeWins[si], 1);
        decided = p.SeriesHomeWins[si] == needed;
    }
    // A series goes on every other day.
    if (!decided) nextCalendarDay(month, day);
    // After a game on 30 April an open series goes on 2 May, while a decided one stores 1 May.
    p.SeriesStartMonth[si] = byteOf(month);
    p.SeriesStartDay[si] = byteOf(day);

    // The wins already include this game, so their sum is its number in the series: 2-1 before it
    // makes slot 4.
    const int gameSlot = p.SeriesHomeWins[si] + p.SeriesVisitorWins[si];
    if (gameSlot >= 0 && gameSlot <= 7) {
        const std::size_t e = core::PlayoffRecord::gameEntry(gameSlot, s);
        p.GameResults[e] = trimmedRight(teamOf(league, at(sides.SideTeam, 1)).City) + " " +
                           plainNumber(at(g.SideScores, 1)) + " " +
                           trimmedRight(teamOf(league, at(sides.SideTeam, 2)).City) + " " +
                           plainNumber(at(g.SideScores, 2));
        p.GameBoxFiles[e] = boxFileName;
        // The list keeps the season month, unlike SeriesDateMonth above: April is 8 here and 4
        // there.
        p.GameMonths[e] = byteOf(g.GameMonth);
        p.GameDays[e] = byteOf(g.GameDay);
    }
    if (decided && s < 15) {
        // Series 1 to 8 feed 9 to 12, those feed 13 and 14, and these feed 15. Only the first
        // eight have a second choice: the winner of series 3 goes to 10, or to 9 when 10 has both
        // teams.
        static constexpr int kFirst[16] = {0, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 0};
        static constexpr int kSecond[16] = {0, 10, 10, 9, 9, 12, 12, 11, 11, 0, 0, 0, 0, 0, 0, 0};
        auto hasRoom = [&](int t) {
            return t != 0 && (p.SeriesHome[static_cast<std::size_t>(t)] == 0 ||
                              p.SeriesVisitor[static_cast<std::size_t>(t)] == 0);
        };
        int target = kFirst[s];
        if (!hasRoom(target)) target = hasRoom(kSecond[s]) ? kSecond[s] : 0;
        if (target != 0) {
            const auto ti = static_cast<std::size_t>(target);
            // The first winner to arrive takes the home place, the next one the visitor's.
            if (p.SeriesHome[ti] == 0)
                p.SeriesHome[ti] = static_cast<std::int16_t>(winnerTeam);
            else
                p.SeriesVisitor[ti] = static_cast<std::int16_t>(winnerTeam);
            p.SeriesStartMonth[ti] = 0;
            p.SeriesStartDay[ti] = 0;
        }
    }
    core::SavePlayoffs(p, league.LeagueFolder);
}

}  // namespace season::posting
