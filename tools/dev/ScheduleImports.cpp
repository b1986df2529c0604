/*
 * Turns a comma-separated list of games into the league's schedule, by one path for the projection
 * league and another for a season as it was played. Both importers read a date and two club names
 * per game, turn the names into team numbers and collect unplayed games in a local list. The first
 * date or club that cannot be placed ends the import with a message, before saveSchedule is
 * reached. saveSchedule is the step both share: it writes the file first, then swaps the games and
 * the calendar year in memory.
 */
#include "tools/dev/ScheduleImports.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/records/ScheduleFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "tools/dev/ImportCommon.h"

namespace tools {

namespace {

// The cast drops a fraction instead of rounding it; "07" gives 7.
int scheduleValueOf(const std::string& s) { return static_cast<int>(platform::LeadingNumber(s)); }

core::GameRecord unplayedGame(int month, int day, int visitor, int home) {
    core::GameRecord g;
    g.Status = "U";
    g.CoachFlags = {"C", "C"};
    // Clamping before the cast keeps a value that is too large from wrapping: 300 is stored as
    // 255, where the bare cast would leave 44.
    g.Month = static_cast<std::uint8_t>(std::clamp(month, 0, 255));
    g.Day = static_cast<std::uint8_t>(std::clamp(day, 0, 255));
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    return g;
}

// Replaces the league's schedule (file and memory) with `games` under `fileName`.
void saveSchedule(core::League& league, const std::string& fileName, std::vector<core::GameRecord> games,
                  int year) {
    // The games must be written before the move below empties the list. The schedule's year and
    // the teams' season year are passed separately because a projection schedule may carry another
    // year than the league.
    core::SaveSchedule(league.LeagueFolder, fileName, games, static_cast<std::int16_t>(year),
                       detail::int16Of(LeagueSeasonYear(league.Teams)));
    league.ScheduleGames = std::move(games);
    league.CalendarYear = static_cast<std::int16_t>(year);
}

}  // namespace

// ---------------------------------------------------------------- projection schedule

ScheduleDate ProjectionScheduleDate(const std::string& text) {
    // For "10/07/11" the month comes from "10"; the last five characters are "07/11", whose first
    // two give day 7. Counting the day from the end allows a one-digit month: "9/07/11" ends in
    // the same five characters.
    ScheduleDate d;
    d.Month = scheduleValueOf(text.substr(0, 2));
    const std::string tail = text.size() > 5 ? text.substr(text.size() - 5) : text;
    d.Day = scheduleValueOf(tail.substr(0, 2));
    return d;
}

ToolOutcome ImportProjectionSchedule(const TeamToolTarget& target, DevPrompter& prompter, int year) {
    ToolOutcome out;
    core::League& league = target.League;
    const std::filesystem::path file =
        platform::findInFolder(league.LeagueFolder, StatsFileName(year, "Schedule.csv"));
    bool existed = false;
    CsvFields fields = CsvFields::fromFile(file, &existed);
    if (!existed) {
        prompter.message("File not found: " + file.string());
        return out;
    }
    const core::TeamTable& teams = league.Teams;
    const ClubNameTable clubs = WithClubNames(ProjectionScheduleClubNames(), target.ClubNames);
    // The search runs on after a hit, so the highest-numbered team with that City wins. It starts
    // at 1, which leaves 0 free to mean that no team was found.
    auto teamOf = [&](const std::string& read) {
        const std::string name = MapClubName(clubs, platform::TrimSpaces(read), year);
        int found = 0;
        for (int t = 1; t <= 80 && t < static_cast<int>(teams.size()); ++t)
            if (platform::Cp1252Upper(platform::TrimSpaces(teams[static_cast<std::size_t>(t)].City)) ==
                platform::Cp1252Upper(name))
                found = t;
        if (found == 0) prompter.message("Not Found:" + name);
        return found;
    };
    std::vector<core::GameRecord> games;
    while (!fields.atEnd()) {
        const std::vector<std::string> row = fields.row(3);
        const ScheduleDate date = ProjectionScheduleDate(row[2]);
        // 0 is how an unreadable month arrives, so a header row with a word in the date column
        // would stop the import here.
        if (date.Month == 0) {
            prompter.message("Month Missing:");
            return out;
        }
        if (date.Day == 0) {
            prompter.message("Month Day:");
            return out;
        }
        const int visitor = teamOf(row[0]);
        if (visitor == 0) return out;
        const int home = teamOf(row[1]);
        if (home == 0) return out;
        games.push_back(unplayedGame(date.Month, date.Day, visitor, home));
    }
    prompter.message(platform::NumText(static_cast<long long>(games.size())));
    // An as-played import changes this name in the loaded rules, so a projection import that
    // follows on the same league saves under the as-played name.
    const std::string fileName = league.Rules.ScheduleFileText.empty() ? core::kDefaultScheduleFileName
                                                                       : league.Rules.ScheduleFileText;
    saveSchedule(league, fileName, std::move(games), year);
    out.Written = true;
    return out;
}

// ---------------------------------------------------------------- as-played schedule

std::optional<int> AsPlayedMonth(const std::string& date) {
    static const struct {
        const char* key;
        int month;
    } table[] = {{"9/", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"01", 1}, {"1/", 1}, {"02", 2},
                 {"2/", 2}, {"03", 3},  {"3/", 3},  {"04", 4},  {"4/", 4}, {"5/", 5}};
    // The table is matched on exactly two characters, which keeps "1/" for January apart from
    // "10", "11" and "12".
    const std::string key = platform::AsciiUpper(date.substr(0, 2));
    for (const auto& row : table)
        if (key == row.key) return row.month;
    return std::nullopt;
}

int AsPlayedDay(const std::string& date) {
    // Besides reporting a short date as 0, this guarantees that at least one character is left
    // below, so taking the last one cannot run before the start of the text.
    if (date.size() <= 5) return 0;
    const std::string shortened = date.substr(0, date.size() - 5);
    // "10/18/2024" is cut to "10/18" and gives 18 at once. "10/8/2024" is cut to "10/8", whose
    // last two characters "/8" read as 0, so the last one alone gives 8.
    const int two = scheduleValueOf(shortened.substr(shortened.size() >= 2 ? shortened.size() - 2 : 0));
    return two != 0 ? two : scheduleValueOf(shortened.substr(shortened.size() - 1));
}

ToolOutcome ImportAsPlayedSchedule(const TeamToolTarget& target, DevPrompter& prompter,
                                   const AsPlayedLayouts& layouts) {
    ToolOutcome out;
    core::League& league = target.League;
    const int year = LeagueSeasonYear(league.Teams);
    std::string season = std::to_string(year);
    // The file name and the column layout are chosen independently: with the default layouts 1975
    // gets the "W" and is also read with nine fields.
    if (year >= layouts.SecondLeagueFirst && year <= layouts.SecondLeagueLast) season += "W";
    const bool shortDate = year == layouts.ShortDateSeason;
    const bool nineFields = std::find(layouts.NineFieldSeasons.begin(), layouts.NineFieldSeasons.end(),
                                      year) != layouts.NineFieldSeasons.end();
    const std::filesystem::path file = platform::findInFolder(
        target.Folders.Schedules, "HK" + season + (shortDate ? " Schedule.csv" : "Schedule.csv"));
    bool existed = false;
    CsvFields fields = CsvFields::fromFile(file, &existed);
    if (!existed) {
        prompter.message("File not found: " + file.string());
        return out;
    }

    struct Row {
        std::string date, visitor, home;
    };
    // Rows are first gathered as plain text, so the layouts differ only in this loop and the
    // checks after it are the same for every season.
    std::vector<Row> rows;
    fields.skip(4);
    while (!fields.atEnd()) {
        Row r;
        if (nineFields) {
            r.date = fields.text();
            r.visitor = fields.text();
            fields.skip(1);
            r.home = fields.text();
            fields.skip(1);
            // The trailing fields are dropped one by one with a test for the end, so a last row
            // that lacks some of them is still kept.
            for (int i = 0; i < 4 && !fields.atEnd(); ++i) fields.skip(1);
        } else if (shortDate) {
            const std::string date = fields.text();
            r.date = date.size() > 4 ? date.substr(4, 6) : std::string();
            if (fields.atEnd()) break;
            r.visitor = fields.text();
            if (fields.atEnd()) break;
            fields.skip(1);
            r.home = fields.text();
            fields.skip(3);
        } else {
            r.date = platform::TrimSpaces(fields.text());
            r.visitor = fields.text();
            r.home = fields.text();
            if (!fields.atEnd()) fields.skip(1);
        }
        rows.push_back(std::move(r));
    }

    const core::TeamTable& teams = league.Teams;
    const ClubNameTable clubs = WithClubNames(AsPlayedClubNames(), target.ClubNames);
    // Unlike the projection lookup, this one compares letter case too, so the mapped name must be
    // spelled exactly like the City.
    auto teamOf = [&](const std::string& read) {
        const std::string name = MapClubName(clubs, platform::TrimSpaces(read), year);
        int found = 0;
        for (int t = 1; t <= 100 && t < static_cast<int>(teams.size()); ++t)
            if (platform::TrimSpaces(teams[static_cast<std::size_t>(t)].City) == name) found = t;
        if (found == 0) prompter.message("Missing Team:" + name);
        return found;
    };
    std::vector<core::GameRecord> games;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const std::string number = platform::NumText(static_cast<long long>(i + 1));
        const std::optional<int> month = AsPlayedMonth(r.date);
        if (!month) {
            prompter.message("Missing month:" + r.date.substr(0, 2) + "  " + r.date +
                             "  Game Number:" + number);
            return out;
        }
        const int day = AsPlayedDay(r.date);
        // This also catches the 0 that AsPlayedDay returns for a date it cannot read.
        if (day < 1 || day > 31) {
            const std::string shortened = r.date.size() > 5 ? r.date.substr(0, r.date.size() - 5) : r.date;
            prompter.message("Missing day:" + platform::NumText(day) + "   SkDate$(X):" + shortened +
                             "  X:" + number);
            return out;
        }
        const int visitor = teamOf(r.visitor);
        if (visitor == 0) return out;
        const int home = teamOf(r.home);
        if (home == 0) return out;
        games.push_back(unplayedGame(*month, day, visitor, home));
    }

    const std::string fileName = "HK" + std::to_string(year) + "-As-Played-Schedule.skd";
    // Counted here because the list is moved away in the next call.
    const std::size_t count = games.size();
    saveSchedule(league, fileName, std::move(games), year);
    league.Rules.ScheduleFileText = fileName;
    // The copy needs the file that saveSchedule has just written. An existing "Sked" is replaced,
    // and a failed copy throws, since no error code is passed.
    std::filesystem::copy_file(league.LeagueFolder / fileName, league.LeagueFolder / "Sked",
                               std::filesystem::copy_options::overwrite_existing);
    // Not marked written: the league in memory already holds the new schedule under its new
    // name, which a reload from the rules file would give up.
    prompter.message(std::to_string(count));
    return out;
}

}  // namespace tools
