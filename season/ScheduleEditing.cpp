#include "season/ScheduleEditing.h"

#include <algorithm>
#include <cctype>

#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace season {

using core::GameRecord;

namespace {

constexpr int kTeamLimit = 288;
constexpr int kTeamsPerDivision = 12;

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

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

int DaysInCalendarMonth(int month) {
    if (month == 2) return 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

const std::string& CalendarMonthName(const core::SeasonMonthNameList& names, int calendarMonth) {
    static const std::string none;
    if (calendarMonth < 1 || calendarMonth > 12) return none;
    return names[static_cast<std::size_t>(core::SeasonMonthOf(calendarMonth))];
}

std::vector<int> ActiveTeamNumbers(const core::TeamTable& teams) {
    std::vector<int> out;
    for (int t = 1; t <= kTeamLimit && t < static_cast<int>(teams.size()); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1) out.push_back(t);
    return out;
}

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
            row.cells[0] =
                platform::NumText(g.VisitorScore) + "-" + std::to_string(g.HomeScore) + overtimeSuffix(g);
        } else if (g.Status == "N") {
            row.cells[0] = "Play Now";
        } else {
            row.cells[0] = "Unplayed";
            if (!knownStatus(g.Status)) g.Status = "U";
        }
        row.cells[1] = TeamNameOf(teams, g.VisitorTeam);
        row.cells[3] = TeamNameOf(teams, g.HomeTeam);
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
    int month = bestMonth + 8;
    if (month > 12) month -= 12;
    return {month, std::min(bestDay, DaysInCalendarMonth(month))};
}

bool AnyGamePlayed(const std::vector<GameRecord>& games) {
    return std::any_of(games.begin(), games.end(), [](const GameRecord& g) { return g.Status == "P"; });
}

std::vector<TeamScheduleLine> TeamScheduleLines(const std::vector<GameRecord>& games,
                                                const core::TeamTable& teams,
                                                const core::SeasonMonthNameList& names, int team) {
    std::vector<TeamScheduleLine> lines;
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
        if (g.Status != "U" && g.Status != "P") continue;
        std::string line = CalendarMonthName(names, g.Month) + " " + platform::NumText(g.Day);
        if (line.size() < 15) line.resize(15, ' ');  // the teams start in print column 16
        if (g.Status == "U") {
            line += TeamNameOf(teams, g.VisitorTeam) + " @ " + TeamNameOf(teams, g.HomeTeam);
        } else {
            line += TeamNameOf(teams, g.VisitorTeam) + platform::NumText(g.VisitorScore) + " " +
                    TeamNameOf(teams, g.HomeTeam) + platform::NumText(g.HomeScore) + overtimeSuffix(g);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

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

CsvScheduleImport ReadCsvSchedule(const std::string& content, const core::TeamTable& teams,
                                  const core::SeasonMonthNameList& names, std::int16_t year) {
    CsvScheduleImport out;
    auto fold = [](std::string text) {
        text = platform::TrimSpaces(text);
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    auto teamOf = [&](const std::string& name) {
        const std::string wanted = fold(name);
        for (const int t : ActiveTeamNumbers(teams))
            if (!wanted.empty() && fold(TeamNameOf(teams, t)) == wanted) return t;
        return 0;
    };
    std::size_t start = 0;
    for (int lineNumber = 1; start < content.size(); ++lineNumber) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (platform::TrimSpaces(line).empty()) continue;
        const std::string where = "Line " + std::to_string(lineNumber) + ": ";
        const std::size_t problemsBefore = out.problems.size();
        std::vector<std::string> fields;
        for (std::size_t from = 0;;) {
            const std::size_t comma = line.find(',', from);
            fields.push_back(
                line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        if (fields.size() != 4) {
            out.problems.push_back(where + "a game needs a month, a day, a visitor and a home team.");
            continue;
        }
        int month = 0;
        for (int m = 1; m <= 12; ++m)
            if (!fold(fields[0]).empty() && fold(CalendarMonthName(names, m)) == fold(fields[0])) month = m;
        const std::string dayText = platform::TrimSpaces(fields[1]);
        const int day =
            dayText.empty() || dayText.size() > 2 ||
                    !std::all_of(dayText.begin(), dayText.end(), [](char c) { return c >= '0' && c <= '9'; })
                ? 0
                : std::stoi(dayText);
        const int visitor = teamOf(fields[2]);
        const int home = teamOf(fields[3]);
        if (month == 0)
            out.problems.push_back(where + "\"" + platform::TrimSpaces(fields[0]) + "\" is not a month.");
        else if (day < 1 || day > DaysInCalendarMonth(month))
            out.problems.push_back(where + "\"" + dayText + "\" is not a day of " +
                                   CalendarMonthName(names, month) + ".");
        if (visitor == 0)
            out.problems.push_back(where + "\"" + platform::TrimSpaces(fields[2]) +
                                   "\" is not a team of the league.");
        if (home == 0)
            out.problems.push_back(where + "\"" + platform::TrimSpaces(fields[3]) +
                                   "\" is not a team of the league.");
        if (visitor != 0 && visitor == home) out.problems.push_back(where + "a team cannot play itself.");
        if (out.problems.size() != problemsBefore) continue;
        if (out.games.size() >= core::kMaxScheduleGames) {
            out.problems.push_back(where + "a schedule holds at most " +
                                   std::to_string(core::kMaxScheduleGames) + " games.");
            break;
        }
        core::GameRecord g;
        g.VisitorTeam = static_cast<std::int16_t>(visitor);
        g.HomeTeam = static_cast<std::int16_t>(home);
        g.CoachFlags = {"C", "C"};
        g.Month = static_cast<std::uint8_t>(month);
        g.Day = static_cast<std::uint8_t>(day);
        g.Year = year;
        g.Status = "U";
        out.games.push_back(std::move(g));
    }
    if (!out.problems.empty()) out.games.clear();
    return out;
}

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

void SetFavouriteTeamHuman(std::vector<GameRecord>& games, int team) {
    for (GameRecord& g : games) {
        if (g.VisitorTeam == team) g.CoachFlags[0] = "H";
        if (g.HomeTeam == team) g.CoachFlags[1] = "H";
    }
}

bool TeamPlaysOnDate(const std::vector<GameRecord>& games, int editedGame, int team, ScheduleDate date) {
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameRecord& g = games[i];
        if (static_cast<int>(i) + 1 == editedGame) continue;
        if (g.Month == date.month && g.Day == date.day && (g.VisitorTeam == team || g.HomeTeam == team))
            return true;
    }
    return false;
}

std::vector<GameRecord> SortedScheduleGames(const std::vector<GameRecord>& games) {
    std::vector<GameRecord> out;
    out.reserve(games.size());
    for (int step = 1; step <= 12; ++step) {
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

ShuffleTeams ShuffleTeamsOf(const core::TeamTable& teams) {
    ShuffleTeams out;
    out.active.assign(kTeamLimit + 1, false);
    out.division.assign(kTeamLimit + 1, 0);
    for (int t = 1; t <= kTeamLimit; ++t) {
        out.division[static_cast<std::size_t>(t)] = (t - 1) / kTeamsPerDivision + 1;
        if (t < static_cast<int>(teams.size()))
            out.active[static_cast<std::size_t>(t)] = teams[static_cast<std::size_t>(t)].Active == 1;
    }
    return out;
}

bool ShuffleScheduleROUTINE(std::vector<GameRecord>& games, const ShuffleTeams& teams, core::Dice& dice) {
    auto active = [&teams](int t) {
        return t >= 1 && t < static_cast<int>(teams.active.size()) &&
               teams.active[static_cast<std::size_t>(t)];
    };
    bool anyActive = false;
    for (int t = 1; t <= kTeamLimit; ++t) anyActive = anyActive || active(t);
    if (!anyActive) return false;

    auto drawActive = [&] {
        int t = 0;
        do t = dice.RollDie(kTeamLimit);
        while (!active(t));
        return t;
    };
    for (int it = 0; it < 30000; ++it) {
        const int a = drawActive();
        const int b = drawActive();
        if (a == b ||
            teams.division[static_cast<std::size_t>(a)] != teams.division[static_cast<std::size_t>(b)])
            continue;
        for (GameRecord& g : games) {
            for (std::int16_t* side : {&g.VisitorTeam, &g.HomeTeam}) {
                if (*side == a)
                    *side = static_cast<std::int16_t>(b);
                else if (*side == b)
                    *side = static_cast<std::int16_t>(a);
            }
        }
    }

    bool gameDay[13][32] = {};
    for (const GameRecord& g : games)
        if (g.Status == "U" && g.Month <= 12 && g.Day <= 31) gameDay[g.Month][g.Day] = true;
    for (int it = 0; it < 1000; ++it) {
        const int m = dice.RollDie(12);
        const int d1 = dice.RollDie(28);
        const int d2 = dice.RollDie(28);
        if (!gameDay[m][d1] || !gameDay[m][d2]) continue;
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
