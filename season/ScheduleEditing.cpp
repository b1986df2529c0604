/*
 * Turns the in-memory list of games into rows and text lines, builds games from CSV text, edits
 * and shuffles the list, and hands a sorted copy to SaveSchedule. A game is addressed by its place
 * in the list plus one, so that number holds only while the list keeps its order. Deleted games
 * stay in the list under status "D", and the functions that must leave them out test the status
 * themselves. Nothing is kept between calls; the caller owns the games and the team table.
 * ShuffleTeamsOf prepares the team data that ShuffleScheduleROUTINE needs.
 */
#include "season/ScheduleEditing.h"

#include <algorithm>
#include <cctype>

#include "core/records/DelimitedText.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace season {

using core::GameRecord;

namespace {

// Team slots count from 1, and twelve neighbouring slots make a division, so 288 slots give 24
// divisions.
constexpr int kTeamLimit = 288;
constexpr int kTeamsPerDivision = 12;

// The explicit length 2 puts the NUL into the search set; without it the view would end after the
// blank and NUL padding would stay on the text. Text made only of padding gives an empty string.
std::string trimRight(const std::string& s) {
    std::size_t end = s.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string overtimeSuffix(const GameRecord& g) {
    if (g.OvertimeKind == 1) return " (ot)";
    if (g.OvertimeKind == 2) return " (so)";
    return {};
}

bool knownStatus(const std::string& s) { return s == "U" || s == "N" || s == "P" || s == "D"; }

// Pads on the left only; text that already fills the width is returned whole, never cut.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

int DaysInCalendarMonth(int month) {
    if (month == 2) return 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

// Returns a reference into `names`, so the list must outlive the result. A month outside 1 to 12
// gives a static empty string, which callers can still cut or append without a test of their own.
const std::string& CalendarMonthName(const core::SeasonMonthNameList& names, int calendarMonth) {
    static const std::string none;
    if (calendarMonth < 1 || calendarMonth > 12) return none;
    return names[static_cast<std::size_t>(core::SeasonMonthOf(calendarMonth))];
}

// Starts at 1 because slot 0 is no team, and stops at the end of a table shorter than 288 slots.
std::vector<int> ActiveTeamNumbers(const core::TeamTable& teams) {
    std::vector<int> out;
    for (int t = 1; t <= kTeamLimit && t < static_cast<int>(teams.size()); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) out.push_back(t);
    return out;
}

// Padding of blanks and NULs goes first, then the remaining outer blanks. Schedule fields may hold
// team 0 or a number past the table, so the range test comes before the table is indexed.
std::string TeamNameOf(const core::TeamTable& teams, int team) {
    if (team < 1 || team >= static_cast<int>(teams.size())) return {};
    return platform::TrimSpaces(trimRight(teams[static_cast<std::size_t>(team)].City));
}

const std::array<const char*, 8>& DayGridHeaders() {
    static const std::array<const char*, 8> h = {"Status", "Visitor", "",       "Home",
                                                 "",       "Star 1",  "Star 2", "Star 3"};
    return h;
}

const std::array<int, 8>& DayGridWidths() {
    static const std::array<int, 8> w = {1000, 1900, 300, 1900, 300, 2100, 2100, 2100};
    return w;
}

// Takes the games by non-const reference because an unknown status is replaced while its row is
// built. Only games on the asked date are touched, so odd statuses on other dates stay until their
// day is shown.
std::vector<DayGridRow> DaySkedRows(std::vector<GameRecord>& games, const core::TeamTable& teams,
                                    ScheduleDate date) {
    std::vector<DayGridRow> rows;
    for (std::size_t i = 0; i < games.size(); ++i) {
        GameRecord& g = games[i];
        if (g.Day != date.day || g.Month != date.month) continue;
        DayGridRow row;
        row.game = static_cast<int>(i) + 1;
        const bool played = g.Status == "P";
        if (g.Status == "D") {
            row.cells[0] = "Deleted";
        } else if (played) {
            // A 3 to 2 overtime win of the visitors ends in "3-2 (ot)". The visitor's score comes
            // first, in the order of the grid's team columns.
            row.cells[0] =
                platform::NumText(g.VisitorScore) + "-" + std::to_string(g.HomeScore) + overtimeSuffix(g);
        } else if (g.Status == "N") {
            row.cells[0] = "Play Now";
        } else {
            // "U" reaches this branch as well and needs no change; a letter that is not known
            // becomes "U", so later tests such as EarliestUnplayedDate count the game as unplayed.
            row.cells[0] = "Unplayed";
            if (!knownStatus(g.Status)) g.Status = "U";
        }
        row.cells[1] = TeamNameOf(teams, g.VisitorTeam);
        row.cells[3] = TeamNameOf(teams, g.HomeTeam);
        // Records and stars are filled for played games only; in other rows the star cells stay
        // empty and the team cells hold the bare names.
        if (played) {
            row.cells[1] += " (" + platform::TrimSpaces(trimRight(g.RecordAfterGame[0]));
            row.cells[3] += " (" + platform::TrimSpaces(trimRight(g.RecordAfterGame[1]));
            for (std::size_t s = 0; s < 3; ++s) row.cells[5 + s] = g.GameStars[s];
        }
        row.cells[2] = g.CoachFlags[0];
        row.cells[4] = g.CoachFlags[1];
        rows.push_back(std::move(row));
    }
    return rows;
}

// Compares season months, not calendar months, so October (2) comes before January (5). The
// starting values lie past the last season month: with no "U" game, 13 + 8 = 21 becomes month 9,
// and day 31 is cut to 30.
ScheduleDate EarliestUnplayedDate(const std::vector<GameRecord>& games) {
    int bestMonth = 13, bestDay = 31;
    for (const GameRecord& g : games) {
        if (g.Status != "U") continue;
        const int sm = core::SeasonMonthOf(g.Month);
        if (sm < bestMonth || (sm == bestMonth && g.Day <= bestDay)) {
            bestMonth = sm;
            bestDay = g.Day;
        }
    }
    // Turns the season month back into a calendar month: 2 gives 10, while 5 gives 13 and wraps to
    // 1. The day is cut afterwards because its limit depends on this month; February 29 becomes
    // 28.
    int month = bestMonth + 8;
    if (month > 12) month -= 12;
    return {month, std::min(bestDay, DaysInCalendarMonth(month))};
}

bool AnyGamePlayed(const std::vector<GameRecord>& games) {
    return std::any_of(games.begin(), games.end(), [](const GameRecord& g) { return g.Status == "P"; });
}

// Walks the calendar and scans the whole list for each day, which leaves games of one day in list
// order without sorting. Each line carries the game's place in the unsorted list, so a chosen line
// leads back to the right record.
std::vector<TeamScheduleLine> TeamScheduleLines(const std::vector<GameRecord>& games,
                                                const core::TeamTable& teams,
                                                const core::SeasonMonthNameList& names, int team) {
    std::vector<TeamScheduleLine> lines;
    // An unplayed game gets three blanks in place of a score, which keeps the columns after it
    // aligned. Every other status shows its stored numbers, deleted games included.
    auto score = [](const GameRecord& g, int value) {
        return g.Status == "U" ? std::string(3, ' ') : rightAligned(std::to_string(value), 3);
    };
    for (int step = 0; step < 12; ++step) {
        const int month = (step + 4) % 12 + 1;  // May first, April last
        for (int day = 1; day <= 31; ++day) {
            for (std::size_t i = 0; i < games.size(); ++i) {
                const GameRecord& g = games[i];
                if (g.Month != month || g.Day != day || (g.VisitorTeam != team && g.HomeTeam != team))
                    continue;
                const bool home = g.HomeTeam == team;
                // The chosen team's score always stands before the opponent, at home or away. An
                // away game on October 5, won 4 to 2 at Boston, reads "Oct 5   4 @Boston   2" when
                // the month's name is October.
                std::string text = CalendarMonthName(names, month).substr(0, 3) + " ";
                text += (std::to_string(day) + "  ").substr(0, 2);
                text += score(g, home ? g.HomeScore : g.VisitorScore);
                text += home ? "  " : " @";
                text += TeamNameOf(teams, home ? g.VisitorTeam : g.HomeTeam) + " ";
                text += score(g, home ? g.VisitorScore : g.HomeScore);
                text += overtimeSuffix(g);
                lines.push_back({static_cast<int>(i) + 1, std::move(text)});
            }
        }
    }
    return lines;
}

std::string TeamScheduleCaption(std::size_t count, const core::TeamTable& teams, int team) {
    return platform::NumText(static_cast<long long>(count)) + " Games Scheduled For " +
           TeamNameOf(teams, team);
}

std::vector<std::string> PrintScheduleLines(const std::vector<GameRecord>& games,
                                            const core::TeamTable& teams,
                                            const core::SeasonMonthNameList& names) {
    std::vector<std::string> lines = {"Schedule", ""};
    for (const GameRecord& g : games) {
        // Games marked "N" are left out here, although CsvScheduleRows exports them.
        if (g.Status != "U" && g.Status != "P") continue;
        std::string line = CalendarMonthName(names, g.Month) + " " + platform::NumText(g.Day);
        if (line.size() < 15) line.resize(15, ' ');  // the teams start in print column 16
        if (g.Status == "U") {
            line += TeamNameOf(teams, g.VisitorTeam) + " @ " + TeamNameOf(teams, g.HomeTeam);
        } else {
            // No separator is written before the scores because NumText puts a blank in front of a
            // positive number itself; std::to_string here would run name and score together.
            line += TeamNameOf(teams, g.VisitorTeam) + platform::NumText(g.VisitorScore) + " " +
                    TeamNameOf(teams, g.HomeTeam) + platform::NumText(g.HomeScore) + overtimeSuffix(g);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Neither score nor status is exported, so a played game read back through ReadCsvSchedule comes
// in as unplayed.
std::vector<std::array<std::string, 4>> CsvScheduleRows(const std::vector<GameRecord>& games,
                                                        const core::TeamTable& teams,
                                                        const core::SeasonMonthNameList& names) {
    std::vector<std::array<std::string, 4>> rows;
    for (const GameRecord& g : games) {
        if (g.Status != "N" && g.Status != "P" && g.Status != "U") continue;
        rows.push_back({CalendarMonthName(names, g.Month), std::to_string(g.Day),
                        TeamNameOf(teams, g.VisitorTeam), TeamNameOf(teams, g.HomeTeam)});
    }
    return rows;
}

namespace {

// The months as the calendar names them, January first, for the day message.
constexpr std::array<const char*, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};

std::string foldCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A month field: a number 1 to 12 at its start (rounded), else the first three letters of a
// month's name; 0 when it is neither.
int csvMonth(const std::string& field) {
    const std::string text = platform::TrimSpaces(field);
    const double value = platform::LeadingNumber(text);
    // The range is tested before rounding: 1.5 gives 2, but 12.4 is above 12 and falls through to
    // the name test, where it fails.
    if (value >= 1 && value <= 12) return static_cast<int>(platform::RoundHalfEven(value));
    // Exactly three letters are needed, so "Ju" matches nothing, while "JUNE" and "jun" both give
    // 6. Letters after the third are not looked at.
    const std::string head = foldCase(text.substr(0, std::min<std::size_t>(3, text.size())));
    for (int m = 1; m <= 12; ++m)
        if (head.size() == 3 && foldCase(std::string(kEnglishMonths[m - 1]).substr(0, 3)) == head) return m;
    return 0;
}

}  // namespace

// Works in passes: all dates, then all teams, then the records. A bad date in game 50 is therefore
// reported before an unknown team in game 1, and `games` is still empty whenever `problem` is set.
CsvScheduleImport ReadCsvSchedule(const std::string& content, const core::TeamTable& teams) {
    CsvScheduleImport out;
    const std::vector<std::string> fields = core::ReadDelimitedItems(content);
    // Fields are counted over the whole text, not per line, so one missing field would shift every
    // later game. No fields at all pass the test and give an import with neither games nor a
    // problem.
    if (fields.size() % 4 != 0) {
        out.problem = "This file is not in the proper format!";
        return out;
    }
    const std::size_t n = fields.size() / 4;
    if (n > kMaxCsvScheduleGames) {
        out.problem = "This file holds more than " + std::to_string(kMaxCsvScheduleGames) + " games!";
        return out;
    }
    // Games count from 1 and items from 0: game 2, item 3 is field 4 * 1 + 3 = 7, the home team of
    // the second game.
    auto field = [&](std::size_t game, int item) -> const std::string& {
        return fields[4 * (game - 1) + static_cast<std::size_t>(item)];
    };
    std::vector<int> months(n + 1), days(n + 1);
    for (std::size_t k = 1; k <= n; ++k) {
        const long long number = static_cast<long long>(k);
        const int month = csvMonth(field(k, 0));
        if (month == 0) {
            out.problem = "Invalid MonthCt: " + field(k, 0) + " Game:" + platform::NumText(number);
            return out;
        }
        const double day = platform::LeadingNumber(platform::TrimSpaces(field(k, 1)));
        // The test runs on the unrounded number, so 0.6 is refused, not rounded up to 1. Both
        // limits are whole numbers, so rounding afterwards cannot leave the range.
        if (day < 1 || day > (month == 2 ? 29 : 31)) {
            out.problem = "Game#:" + platform::NumText(number) + " Day: 0" + field(k, 1) +
                          " Invalid Day For " + kEnglishMonths[static_cast<std::size_t>(month - 1)] + " : " +
                          field(k, 1);
            return out;
        }
        months[k] = month;
        days[k] = static_cast<int>(platform::RoundHalfEven(day));
    }
    auto teamOf = [&](const std::string& name) {
        const std::string wanted = foldCase(platform::TrimSpaces(name));
        int found = 0;
        // A blank field never names a team, not even an unnamed slot.
        if (wanted.empty()) return found;
        // Runs on after a match, so of two slots with the same city the higher number wins. Case
        // and outer blanks are removed on both sides of the comparison.
        for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(teams.size()); ++t)
            if (foldCase(platform::TrimSpaces(teams[static_cast<std::size_t>(t)].City)) == wanted) found = t;
        return found;
    };
    std::vector<std::array<int, 2>> sides(n + 1);
    for (std::size_t k = 1; k <= n; ++k)
        for (int side = 0; side < 2; ++side) {
            const int team = teamOf(field(k, 2 + side));
            if (team == 0) {
                out.problem = "Invalid Team: " + field(k, 2 + side);
                return out;
            }
            sides[k][static_cast<std::size_t>(side)] = team;
        }
    // Slot 1 supplies the season year for every imported game; a table without that slot gives 0.
    const std::int16_t year = teams.size() > 1 ? teams[1].SeasonYear : std::int16_t{0};
    for (std::size_t k = 1; k <= n; ++k) {
        core::GameRecord g;
        g.VisitorTeam = static_cast<std::int16_t>(sides[k][0]);
        g.HomeTeam = static_cast<std::int16_t>(sides[k][1]);
        g.CoachFlags = {"C", "C"};
        g.Month = static_cast<std::uint8_t>(months[k]);
        g.Day = static_cast<std::uint8_t>(days[k]);
        g.Year = year;
        g.Status = "U";
        out.games.push_back(std::move(g));
    }
    return out;
}

// The checks run before the list is touched, so a refusal leaves it unchanged. Zero teams are
// tested before equal teams, because two empty choices are equal too and would get the wrong
// message.
std::optional<std::string> AddScheduleGame(std::vector<GameRecord>& games, int visitor, int home,
                                           ScheduleDate date) {
    if (visitor == 0 || home == 0) return std::string("You must select two teams for a game!");
    if (visitor == home) return std::string("You must select two different teams for a game!");
    if (date.month == 0 || date.day == 0)
        return std::string("You must specify a Month and Day for this game!");
    // The schedule file holds at most this many games; one more could never be saved.
    if (games.size() >= core::kMaxScheduleGames)
        return "The schedule already holds " + std::to_string(core::kMaxScheduleGames) + " games!";
    GameRecord g;  // a clean record: no stars, box file, scores or flags of an earlier game
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.CoachFlags = {"C", "C"};
    g.Month = static_cast<std::uint8_t>(date.month);
    g.Day = static_cast<std::uint8_t>(date.day);
    g.Status = "U";
    // The year is taken from the first game so the new one matches the schedule; in an empty
    // schedule it keeps the record's default.
    if (!games.empty()) g.Year = games.front().Year;
    games.push_back(std::move(g));
    return std::nullopt;
}

void ToggleCoach(std::string& flag) {
    if (flag == "C")
        flag = "H";
    else if (flag == "H")
        flag = "C";
}

void SetAllCoaches(std::vector<GameRecord>& games, const std::string& flag) {
    for (GameRecord& g : games) g.CoachFlags = {flag, flag};
}

// Only sets "H" and never takes it back, so flags from an earlier favourite stay. A caller wanting
// just one human team runs SetAllCoaches with "C" first.
void SetFavouriteTeamHuman(std::vector<GameRecord>& games, int team) {
    for (GameRecord& g : games) {
        if (g.VisitorTeam == team) g.CoachFlags[0] = "H";
        if (g.HomeTeam == team) g.CoachFlags[1] = "H";
    }
}

bool TeamPlaysOnDate(const std::vector<GameRecord>& games, int editedGame, int team, ScheduleDate date) {
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameRecord& g = games[i];
        // The edited game would otherwise clash with itself. Passing 0 skips no game, which suits
        // a test for a game not yet in the list.
        if (static_cast<int>(i) + 1 == editedGame) continue;
        if (g.Month == date.month && g.Day == date.day && (g.VisitorTeam == team || g.HomeTeam == team))
            return true;
    }
    return false;
}

// Copies the games, leaving the source order and its numbering alone. Scanning the list once per
// calendar day keeps games of one day in their old order.
std::vector<GameRecord> SortedScheduleGames(const std::vector<GameRecord>& games) {
    std::vector<GameRecord> out;
    out.reserve(games.size());
    for (int step = 1; step <= 12; ++step) {
        // Step 1 gives October, step 3 December, step 4 wraps from 13 to January and step 12 ends
        // with September.
        const int month = step + 9 > 12 ? step + 9 - 12 : step + 9;
        for (int day = 1; day <= 31; ++day)
            for (const GameRecord& g : games)
                if (g.Month == month && g.Day == day && g.HomeTeam != 0 && g.VisitorTeam != 0 &&
                    g.Status != "D")
                    out.push_back(g);
    }
    return out;
}

void UnloadSortedSchedule(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName,
                          const std::vector<GameRecord>& games, std::int16_t calendarYear,
                          std::int16_t firstTeamSeasonYear) {
    std::vector<GameRecord> sorted = SortedScheduleGames(games);
    core::SaveSchedule(leagueFolder, scheduleFileName, sorted, calendarYear, firstTeamSeasonYear);
}

// Both lists have 289 entries so a team number indexes them directly, with entry 0 unused. Slots
// missing from a short table count as inactive but still get a division.
ShuffleTeams ShuffleTeamsOf(const core::TeamTable& teams) {
    ShuffleTeams out;
    out.active.assign(kTeamLimit + 1, false);
    out.division.assign(kTeamLimit + 1, 0);
    for (int t = 1; t <= kTeamLimit; ++t) {
        // Whole-number division groups the slots: 12 gives 11 / 12 + 1 = 1, 13 gives 2 and 288
        // gives 24.
        out.division[static_cast<std::size_t>(t)] = (t - 1) / kTeamsPerDivision + 1;
        if (t < static_cast<int>(teams.size()))
            out.active[static_cast<std::size_t>(t)] = teams[static_cast<std::size_t>(t)].Active == 1;
    }
    return out;
}

// Works in two stages, first exchanging teams and then days. Team exchanges touch games of any
// status, so callers use AnyGamePlayed to keep a started season out. `teams.division` must be as
// long as `teams.active`.
bool ShuffleScheduleROUTINE(std::vector<GameRecord>& games, const ShuffleTeams& teams, core::Dice& dice) {
    auto active = [&teams](int t) {
        return t >= 1 && t < static_cast<int>(teams.active.size()) &&
               teams.active[static_cast<std::size_t>(t)];
    };
    bool anyActive = false;
    for (int t = 1; t <= kTeamLimit; ++t) anyActive = anyActive || active(t);
    if (!anyActive) return false;

    // Draws again until an active team comes up, which ends only because the check above found at
    // least one.
    auto drawActive = [&] {
        int t = 0;
        do t = dice.RollDie(kTeamLimit);
        while (!active(t));
        return t;
    };
    for (int it = 0; it < 30000; ++it) {
        const int a = drawActive();
        const int b = drawActive();
        // Most draws fail this test and still use up one of the 30000 rounds, so the number of
        // real exchanges varies with the teams and the dice.
        if (a == b ||
            teams.division[static_cast<std::size_t>(a)] != teams.division[static_cast<std::size_t>(b)])
            continue;
        for (GameRecord& g : games) {
            for (std::int16_t* side : {&g.VisitorTeam, &g.HomeTeam}) {
                // The "else" matters: with two separate tests, a side just changed from a to b
                // would be changed straight back. A game between the two teams simply swaps its
                // home side.
                if (*side == a)
                    *side = static_cast<std::int16_t>(b);
                else if (*side == b)
                    *side = static_cast<std::int16_t>(a);
            }
        }
    }

    // Marks the days holding an unplayed game; the bounds test keeps odd dates from indexing
    // outside the array. Team exchanges move no dates, and the exchanges below swap two marked
    // days, so the marks stay right without a rebuild.
    bool gameDay[13][32] = {};
    for (const GameRecord& g : games)
        if (g.Status == "U" && g.Month <= 12 && g.Day <= 31) gameDay[g.Month][g.Day] = true;
    for (int it = 0; it < 1000; ++it) {
        const int m = dice.RollDie(12);
        // Days are drawn from 1 to 28, which exist in every month, so games on days 29 to 31 keep
        // their date.
        const int d1 = dice.RollDie(28);
        const int d2 = dice.RollDie(28);
        if (!gameDay[m][d1] || !gameDay[m][d2]) continue;
        // Moves every game of both days together, so a team playing once on a day still plays once
        // on it afterwards. Drawing the same day twice changes nothing.
        for (GameRecord& g : games) {
            if (g.Month != m) continue;
            if (g.Day == d1)
                g.Day = static_cast<std::uint8_t>(d2);
            else if (g.Day == d2)
                g.Day = static_cast<std::uint8_t>(d1);
        }
    }
    return true;
}

}  // namespace season
