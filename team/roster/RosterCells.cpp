// Cell texts of the roster grid that several views and windows share.
#include <string>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "team/roster/RosterScreen.h"

namespace team {

// The last two digits are tested first because 11, 12 and 13 take "th" in every hundred: 111 gives
// "111th", but 121 falls through to its last digit and gives "121st".
std::string OrdinalText(int n) {
    if (n <= 0) return {};
    const int lastTwo = n % 100;
    const char* ending = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
            case 1:
                ending = "st";
                break;
            case 2:
                ending = "nd";
                break;
            case 3:
                ending = "rd";
                break;
            default:
                break;
        }
    }
    return std::to_string(n) + ending;
}

std::string TenthsText(int v) { return v > 100 ? "10+" : platform::FormatNumber(v / 10.0, "#0.0"); }

// For example, 73800 seconds are 1230 minutes, which over 60 games give "20.5".
std::string MinutesPerGameText(long long seconds, int games) {
    const double minutes = games > 0 ? static_cast<double>(seconds) / 60.0 / games : 0.0;
    return platform::FormatNumber(minutes, "#0.0");
}

// Expects 1 to 12: months 1 to 4 become September to December, and 5 to 12 become January to
// August.
int CalendarMonthOf(int seasonMonth) {
    return seasonMonth >= 1 && seasonMonth <= 4 ? seasonMonth + 8 : seasonMonth - 4;
}

// 125 seconds split into 2 minutes and 5 seconds, "2:05". The text is two characters long only
// when there are no minutes, and then it gets its leading colon.
std::string PenaltyTimeText(int seconds, bool misconduct) {
    const int minutes = static_cast<int>(platform::IntPart(seconds / 60.0));
    const int rest = seconds - 60 * minutes;
    std::string text = minutes == 0 ? "" : std::to_string(minutes) + ":";
    text += rest == 0 ? "00" : rest < 10 ? "0" + std::to_string(rest) : std::to_string(rest);
    if (text.size() == 2) text = ":" + text;
    if (misconduct) text += "+";
    return text;
}

// With a top of 30, an estimate of 28 gives "26-30", 29 gives "27-30+" and 30 gives "30+". The
// lower end stops at 0, and a player who is not dressed shows nothing when it does.
std::string EstimatedToiText(int estimate, int top, bool notDressed) {
    const int low = estimate - 2 < 0 ? 0 : estimate - 2;
    const int high = estimate + 2;
    const std::string plus = std::to_string(top) + "+";
    std::string text;
    if (estimate >= top)
        text = plus;
    else if (high > top)
        text = std::to_string(low) + "-" + plus;
    else
        text = std::to_string(low) + "-" + std::to_string(high);
    if (low == 0 && notDressed) text.clear();
    return text;
}

// The order of the tests is the priority: each later match overwrites the text before it, so
// moving a line changes which status wins. Only the energy figure waits for an empty text.
std::string RowStatusText(const RosterScreen& s, int slot, bool gameInProgress) {
    const core::PlayerRecord& p = s.player(slot);
    const core::GameSides& sides = s.load.sides;
    const int side = s.side();
    const auto date = [](int month, int day) {
        return std::to_string(CalendarMonthOf(month)) + "/" + std::to_string(day);
    };
    std::string text;
    if (sides.AvailableFlags[side][slot] == 1) {
        text = "   NA";
        // During a game, an active player who is neither hurt nor suspended shows IA instead of NA
        // when today is among his missed dates. Dates compare as month * 100 + day.
        if (gameInProgress && sides.ActiveFlags[side][slot] == 1 && p.InjuryReturnMonth == 0 &&
            p.SuspensionGames == 0 && s.game.GameInjuryStatus[side][slot] == 0) {
            const int today = s.load.GameMonth * 100 + s.load.GameDay;
            for (std::int16_t d : p.MissedGameDates)
                if (d == today) text = "    IA";
        }
    }
    if (p.InactiveMark == 99) text = "    IA";
    if (s.game.EjectedFlags[side][slot] == 1) text = " EJ";
    if (p.InjuryReturnMonth != 0) text = date(p.InjuryReturnMonth, p.InjuryReturnDay);
    if (p.SuspensionGames != 0) text = "Su-" + std::to_string(p.SuspensionGames);
    if (gameInProgress && s.game.GameInjuryStatus[side][slot] > 0) text = "Inj";
    if (gameInProgress && s.game.GameInjuryStatus[side][slot] == 99) text = "Out";
    // Energy below 100 shows only when no status above has claimed the cell.
    if (text.empty() && s.game.StartingEnergy[side][slot] < 100)
        text = "  " + std::to_string(s.game.StartingEnergy[side][slot]) + "%";
    if (!gameInProgress && s.load.league.Rules.LeagueRules.UseTransactionDates == 1) {
        // The next unplayed or marked game of the team, unless a game date is already set.
        int key = 0;
        for (const core::GameRecord& g : s.load.league.ScheduleGames) {
            if (g.Status != "U" && g.Status != "N") continue;
            if (g.VisitorTeam != s.team() && g.HomeTeam != s.team()) continue;
            // Calendar months become season months so that the keys rise through the season:
            // October 12 is 212 and March 5 is 705, although March comes first in the calendar.
            const int month = g.Month >= 9 ? g.Month - 8 : g.Month + 4;
            const int k = month * 100 + g.Day;
            if (key == 0 || k < key) key = k;
        }
        if (key != 0) {
            // The loaded date replaces the key found, but a game must still have been found for
            // the start date to be looked at.
            if (s.load.GameMonth > 0 && s.load.GameDay > 0) key = s.load.GameMonth * 100 + s.load.GameDay;
            const int startKey = p.ActiveStartMonth * 100 + p.ActiveStartDay;
            // A start of month 1, day 1 is never shown. Otherwise a start key of 310 against a
            // game key of 215 shows "11/10", replacing even an injury or suspension text.
            if (startKey > key && !(p.ActiveStartMonth == 1 && p.ActiveStartDay == 1))
                text = date(p.ActiveStartMonth, p.ActiveStartDay);
        }
    }
    if (gameInProgress && s.game.PenaltyBoxSeconds[side][slot] > 0)
        text =
            PenaltyTimeText(s.game.PenaltyBoxSeconds[side][slot], s.game.MisconductSeconds[side][slot] > 0);
    // Tested last, so this flag also hides a running penalty clock.
    if (gameInProgress && s.game.MisconductFlags[side][slot] == 1) text = "Misc";
    return text;
}

}  // namespace team
