/*
 * Builds the league's text reports: each builder fills a ReportWriter with tabbed, fixed-width
 * lines and returns them with a kind word, and WriteReport puts such lines into the league folder.
 * Many builders first reload teams, players or scores from the league's files into the session, so
 * building a report also changes what the session holds. The builders that take a records book, a
 * top-40 table or team tables as arguments work from those alone. The quick league report gets its
 * standings, rankings and award sections through callbacks that LeagueReportSources ties to the
 * session.
 */
#include "shell/QuickReports.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "core/records/DelimitedText.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "reports/AwardLists.h"
#include "reports/ExchangeSort.h"
#include "reports/LoadedTeams.h"
#include "reports/Standings.h"

namespace shell {

using reports::exchangeSort;
using reports::forEachActiveTeamLoaded;

namespace {

constexpr const char* kInjuryHistoryFileName = "HkInjuryHistory";
constexpr const char* kHighlightsFileName = "HkHighlights.txt";

const std::string& leagueName(const core::Session& s) { return s.league.Rules.LeagueRules.LeagueName; }

// Number 0 and numbers past the table's end count as inactive, so callers may pass any team code.
bool isActive(const core::TeamTable& teams, int team) {
    return team >= 1 && static_cast<std::size_t>(team) < teams.size() &&
           teams[static_cast<std::size_t>(team)].Active == 1;
}

// Unlike isActive this accepts 0. The pointer leads into the table, so do not keep it across a
// reload of the teams.
const core::TeamRecord* teamOf(const core::TeamTable& teams, int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(team)];
}

// A code without a team record gives an empty text, so the column stays blank instead of the
// lookup failing.
std::string abbreviationOf(const core::TeamTable& teams, int team) {
    const core::TeamRecord* t = teamOf(teams, team);
    return t ? t->Abbreviation : std::string();
}

// A season month's name; an out-of-range month prints nothing.
std::string monthName(const core::Session& s, int seasonMonth) {
    if (seasonMonth < 1 || seasonMonth > 12) return {};
    return s.program.SeasonMonthNames[static_cast<std::size_t>(seasonMonth)];
}

// Kind 0 is a valid index here, unlike month 0 in monthName; kinds outside the list print nothing.
std::string injuryName(const core::Session& s, int kind) {
    const auto& names = s.program.Settings.Words.InjuryNames;
    if (kind < 0 || static_cast<std::size_t>(kind) >= names.size()) return {};
    return names[static_cast<std::size_t>(kind)];
}

// Teams, plans and derived tables are filled in one call so that they describe the same state of
// the files.
void reloadTeams(core::Session& s) {
    core::LoadTeamsAndGamePlans(s.league.LeagueFolder, s.league.Teams, s.league.Plans, s.league.TeamTables,
                                core::EraShotsFrom(s.program.Era));
}

// A whole number's text without its sign blank; an empty count (never set) prints as nothing.
std::string countText(const std::optional<int>& v) {
    return v ? platform::TrimSpaces(platform::NumText(*v)) : std::string();
}

// A real number as the general conversion writes it for a single-precision figure.
std::string realText(double v) { return platform::RealNumText(v, 7); }

// Every record of "HKPLAYER" into the league's players, whatever its team.
void reloadAllPlayers(core::Session& s) {
    // Emptied before the read, so if reading throws, the session is left without players and not
    // with the old ones.
    s.league.Players.clear();
    s.league.Players = core::readLeaguePlayers(s.league.LeagueFolder);
}

}  // namespace

// Returns the kind word so that the caller learns which report it has just written.
std::string WriteReport(const std::filesystem::path& leagueFolder, const ReportText& report) {
    WriteReportFile(leagueFolder, report.lines);
    return report.kind;
}

// ---------------------------------------------------------------------------------------------
// Records book

ReportText BuildIndividualRecords(const core::RecordsBook& book) {
    // These two numbers pick the season and single-game halves of the book. Game records print on
    // the left of the page, season records from column 45.
    constexpr int kSeason = 2;
    constexpr int kGame = 3;
    const auto& names = core::RecordCategoryNames();
    ReportWriter out;
    out.line("Pelvane Hockey Records");
    out.line();
    for (int i = 1; i <= 200; ++i) {
        const std::string name =
            static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)] : "";
        // Category numbers without a name are passed over, which also covers a name list shorter
        // than 200.
        if (name.empty()) continue;
        const core::RecordsBookRecord& game = book.Record(i, kGame);
        const core::RecordsBookRecord& season = book.Record(i, kSeason);
        // Looks at the first place alone: a category shows when either half has a positive value
        // there.
        if (game.RecordValues[0] <= 0 && season.RecordValues[0] <= 0) continue;

        out.print("    " + name + " (Game)").tab(45).print(Spaces(5));
        // The blank text printed before this holds the season side even when no season heading
        // follows.
        if (season.RecordValues[0] >= 1) out.print(name + " (Season)");
        out.endLine();
        for (std::size_t r = 0; r < 5; ++r) {
            if (game.RecordValues[r] >= 1) {
                // NumText puts a blank before a positive number, so 7 becomes "    7" and the
                // right three characters give "  7". The season side does the same in four
                // characters.
                out.print(Right("   " + platform::NumText(game.RecordValues[r]), 3))
                    .print(" " + platform::TrimTrailingSpaces(game.RecordHolders[r]) + "(" +
                           platform::TrimSpaces(game.RecordTeams[r]) + " vs " +
                           platform::TrimSpaces(game.RecordOpponents[r]) + ")")
                    .tab(30)
                    .print(Fixed(game.RecordSeasons[r], 12));
            }
            // Done even when the game place is empty, so the season entry of the same rank stays
            // in its column.
            out.tab(45);
            if (season.RecordValues[r] >= 1) {
                out.print(Right("    " + platform::NumText(season.RecordValues[r]), 4))
                    .print(" " + platform::TrimTrailingSpaces(season.RecordHolders[r]) + "(" +
                           platform::TrimSpaces(season.RecordTeams[r]) + ")")
                    .tab(70)
                    .print(Fixed(season.RecordSeasons[r], 12));
            }
            out.endLine();
        }
        out.line();
    }
    return {"RECORDS", out.takeLines()};
}

// The book is reloaded first and kept in the session, so the report shows the files' records and
// not an older copy in memory.
void IndividualRecords(core::Session& session) {
    session.league.Records = core::LoadRecords(session.league.RecordsFolder, session.league.LeagueFolder);
    WriteReport(session.league.LeagueFolder, BuildIndividualRecords(session.league.Records));
}

// ---------------------------------------------------------------------------------------------
// Injuries and suspensions

namespace {

// The players of the loaded team that belong to it and played in the replayed season.
template <class Listed, class Print>
ReportText listLoadedPlayers(core::Session& s, const std::string& title, Listed listed, Print print) {
    // The print callbacks look up abbreviations in the session's team table, so it is refreshed
    // before the teams are walked.
    reloadTeams(s);
    ReportWriter out;
    out.line(platform::TrimTrailingSpaces(leagueName(s)) + title);
    out.line();
    forEachActiveTeamLoaded(s, [&](int team, const reports::SideSlots& slots) {
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            const core::PlayerRecord& p = slots[static_cast<std::size_t>(slot)];
            // The team test lists a player under his own team even if another team's slots hold
            // him too. A player without games in these stats is left out however long he is
            // injured or suspended.
            if (listed(p) && p.TeamNumber == team && p.stats(2).GamesPlayed != 0) print(out, team, p);
        }
    });
    return {"DATABASE", out.takeLines()};
}

}  // namespace

// A return month above 0 is what marks a player as injured; the day alone does not count.
ReportText BuildCurrentInjuries(core::Session& session) {
    return listLoadedPlayers(
        session, " Injuries", [](const core::PlayerRecord& p) { return p.InjuryReturnMonth > 0; },
        [&session](ReportWriter& out, int team, const core::PlayerRecord& p) {
            // The name takes at most 28 characters and a blank follows, which leaves columns 30 to
            // 35 for the position before the team at 36.
            out.print(Left(platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName), 28) +
                      " " + platform::TrimSpaces(PositionText(p)))
                .tab(36)
                .print(abbreviationOf(session.league.Teams, team))
                .tab(40)
                .print(monthName(session, p.InjuryReturnMonth) + platform::NumText(p.InjuryReturnDay))
                .tab(55)
                .print(injuryName(session, p.InjuryKind))
                .endLine();
        });
}

// SuspensionGames both selects the player and is printed: a value of 3 gives " 3 Games", a value
// of 0 leaves him out.
ReportText BuildCurrentSuspensions(core::Session& session) {
    return listLoadedPlayers(
        session, " Current Suspensions", [](const core::PlayerRecord& p) { return p.SuspensionGames > 0; },
        [&session](ReportWriter& out, int team, const core::PlayerRecord& p) {
            out.print(platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName) + " " +
                      platform::TrimSpaces(PositionText(p)))
                .tab(30)
                .print(abbreviationOf(session.league.Teams, team))
                .tab(35)
                .print(platform::NumText(p.SuspensionGames) + " Games")
                .endLine();
        });
}

// The history file is a flat run of delimited items, and six in a row make one printed line in the
// order of the headings.
ReportText BuildInjuryHistory(core::Session& session) {
    ReportWriter out;
    out.line(platform::TrimTrailingSpaces(leagueName(session)) + " Injury History");
    out.line();
    out.print("Injury Date").tab(14).print("Team").tab(19).print("Pos").tab(28).print("Player");
    out.tab(55).print("Return Date").tab(68).print("Injury").endLine();
    out.line();

    const auto file = platform::findInFolder(session.league.LeagueFolder, kInjuryHistoryFileName);
    bool existed = true;
    const platform::Bytes bytes = platform::readWholeFile(file, &existed);
    // A missing history file is created empty, so building this report can write to the league
    // folder. The report then has its headings and no rows.
    if (!existed) platform::writeFileAtomic(file, std::string());
    const auto items = core::ReadDelimitedItems(std::string(bytes.begin(), bytes.end()));
    // These repeat the tab stops of the heading line above, so change both together.
    static constexpr int kColumns[6] = {1, 14, 19, 28, 55, 68};
    // Steps by six items. With 14 items there are two full rows and a third with two columns
    // filled; the inner bounds test leaves the rest blank.
    for (std::size_t first = 0; first < items.size(); first += 6) {
        for (std::size_t f = 0; f < 6; ++f) {
            out.tab(kColumns[f]);
            if (first + f < items.size()) out.print(items[first + f]);
        }
        out.endLine();
    }
    return {"INJURIES", out.takeLines()};
}

ReportText BuildHighlights(core::Session& session) {
    const auto file = platform::findInFolder(session.league.LeagueFolder, kHighlightsFileName);
    const platform::Bytes bytes = platform::readWholeFile(file);
    // Newer lines are UTF-8, a league's older ones Windows-1252: each line read as it was written.
    const auto highlights =
        core::ReadDelimitedItems(platform::linesToCp1252(std::string(bytes.begin(), bytes.end())));
    ReportWriter out;
    out.line(platform::TrimSpaces(leagueName(session)) + " Highlights");
    // Printed backwards: the item that stands last in the file comes first in the report.
    for (auto it = highlights.rbegin(); it != highlights.rend(); ++it) out.line(*it);
    return {"Highlights", out.takeLines()};
}

// ---------------------------------------------------------------------------------------------
// Directory, salaries, transactions

ReportText BuildLeagueDirectory(core::Session& session) {
    core::League& league = session.league;
    std::vector<int> listed;
    for (int team = 1; team <= core::kMaxTeams; ++team)
        if (isActive(league.Teams, team)) listed.push_back(team);
    // The callback answers whether a must move behind b, so "greater than 0" sorts the cities
    // upwards. A less-than test, as std::sort takes, would turn the order round here.
    exchangeSort(listed, [&](int a, int b) {
        return platform::CompareAsRead(Fixed(league.Teams[static_cast<std::size_t>(a)].City, 20),
                                       Fixed(league.Teams[static_cast<std::size_t>(b)].City, 20)) > 0;
    });

    ReportWriter out;
    out.line(platform::TrimTrailingSpaces(leagueName(session)) + " League Directory");
    out.line();
    out.line();
    out.line(
        "Team                      Nickname             Abbrev   Arena                         Coach         "
        "       "
        "Email");
    // Which teams are listed and in what order comes from the table in memory; the printed fields
    // come from this file.
    const auto teamFile = platform::RecordFile::open(
        platform::findInFolder(league.LeagueFolder, core::kTeamFileName), core::TeamRecord::kLength);
    for (int team : listed) {
        core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
        // The record number is the team number, and the fresh record replaces the one in the
        // session's table.
        t = platform::unpackRecord<core::TeamRecord>(teamFile.read(static_cast<std::size_t>(team)));
        // A record without the marker value has its Email text emptied before printing. This
        // changes the copy in memory; the team file is not written here.
        if (t.EmailMarker != 222) {
            t.EmailMarker = 222;
            t.Email.clear();
        }
        // The year's four digits, a blank, the 20-character city and another blank put the
        // nickname in column 27, under its heading.
        out.line(platform::TrimSpaces(platform::NumText(t.SeasonYear)) + " " + Fixed(t.City, 20) + " " +
                 Fixed(t.Nickname, 20) + " " + Fixed(t.Abbreviation, 3) + Spaces(6) +
                 Left(Fixed(t.Arena, 30), 25) + Spaces(5) + Fixed(t.CoachName, 41) + " " +
                 Fixed(t.Email, 50));
    }
    return {"DATABASE", out.takeLines()};
}

// Sums the salaries team by team and lists the highest total first. The teams are loaded one after
// another by the helper, so the totals are collected before anything is printed.
ReportText BuildTeamSalaries(core::Session& session) {
    struct Entry {
        int team;
        long long total;
    };
    std::vector<Entry> list;
    forEachActiveTeamLoaded(session, [&](int team, const reports::SideSlots& slots) {
        long long total = 0;
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            const core::PlayerRecord& p = slots[static_cast<std::size_t>(slot)];
            // Slots holding a player whose team number is another team's do not count towards this
            // total.
            if (p.TeamNumber == team) total += p.Salary;
        }
        list.push_back({team, total});
    });
    // True when a must move behind b, which puts the larger total first.
    exchangeSort(list, [](const Entry& a, const Entry& b) { return a.total < b.total; });

    ReportWriter out;
    out.line("League Salary Report");
    // Salaries are held in thousands: a total of 45250 prints as 45,250,000, with blanks in front
    // to fill 15 characters.
    for (const Entry& e : list)
        out.line(
            Fixed(session.league.Teams[static_cast<std::size_t>(e.team)].City, 20) + " " +
            Right(Spaces(24) + platform::FormatNumber(static_cast<double>(e.total) * 1000, "###,###,###,##0"),
                  15));
    return {"DATABASE", out.takeLines()};
}

ReportText BuildTopPlayerSalaries(core::Session& session) {
    constexpr int kRanks = 50;
    reloadAllPlayers(session);
    const core::LeaguePlayers& players = session.league.Players;
    // Players on a team and those with code 1000 count with their salary. Others count as 0, such
    // as the record a moved player leaves with his earlier team (1005 for team 5), so that record
    // cannot take a place in the ranking.
    auto sortSalary = [&](std::size_t number) -> long long {
        const core::PlayerRecord& p = players[number];
        const bool counted = (p.TeamNumber >= 1 && p.TeamNumber <= core::kMaxTeams) || p.TeamNumber == 1000;
        return counted ? p.Salary : 0;
    };
    std::vector<std::size_t> order;
    // Player numbers start at 1, so record 0 is never ranked.
    for (std::size_t n = 1; n < players.size(); ++n) order.push_back(n);
    // Only the first fifty places are printed, so only they are sorted.
    exchangeSort(
        order, [&](std::size_t a, std::size_t b) { return sortSalary(b) > sortSalary(a); }, kRanks);

    ReportWriter out;
    out.tab(41).print(" Player Salaries").endLine();
    out.line();
    // The second test ends the list early in a league with fewer than fifty players.
    for (int rank = 1; rank <= kRanks && static_cast<std::size_t>(rank) <= order.size(); ++rank) {
        const std::size_t number = order[static_cast<std::size_t>(rank - 1)];
        // Places without a counted salary are not printed. The order is descending, so they come
        // after the paid players and leave no gap in the ranks.
        if (sortSalary(number) < 1) continue;
        const core::PlayerRecord& p = players[number];
        // Players of other codes were dropped just above, so whoever is not on a team here has
        // code 1000 and shows as FA.
        const bool onTeam = p.TeamNumber >= 1 && p.TeamNumber <= core::kMaxTeams;
        const std::string team =
            onTeam ? RightAligned(platform::TrimSpaces(abbreviationOf(session.league.Teams, p.TeamNumber)), 3)
                   : std::string(" FA");
        // Rank 7 becomes "  7". The added blanks let a short name fill its 27 characters, and a
        // salary of 3500 prints as 3,500,000 in a field of 12.
        out.line(
            Right("  " + platform::NumText(rank), 3) + " " +
            Left(platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + " - " +
                     PositionText(p) + Spaces(27),
                 27) +
            " " + team + "  " +
            Right(Spaces(15) + platform::FormatNumber(static_cast<double>(p.Salary) * 1000, "###,###,###"),
                  12));
    }
    return {"LEAGUE", out.takeLines()};
}

// Finds moves from the players' active dates, not from a log: whoever was not active for the whole
// season is taken as having moved.
ReportText BuildTransactions(core::Session& session) {
    reloadAllPlayers(session);
    const core::LeaguePlayers& players = session.league.Players;
    struct Entry {
        std::size_t number;
        std::string key;
    };
    std::vector<Entry> list;
    for (std::size_t n = 1; n < players.size(); ++n) {
        const core::PlayerRecord& p = players[n];
        // Months here are season months, 1 to 12. Active from 1/1 to 12/30 is a whole season and
        // is not listed; an end on 5/14 makes an entry.
        const bool wholeSeason =
            p.ActiveStartMonth == 1 && p.ActiveStartDay < 2 && p.ActiveEndMonth == 12 && p.ActiveEndDay > 29;
        // Both names are padded to 15 characters, so the last name decides the order before the
        // first name is looked at.
        if (!wholeSeason) list.push_back({n, Fixed(p.LastName, 15) + Fixed(p.FirstName, 15)});
    }
    // By name; players of the same name keep their record order.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

    // A release puts the player in the free-agent pool and a move with games played leaves the
    // team a record of him (team + 1000): both are moves, listed with the pool or that team.
    auto teamColumn = [&](int team) -> std::optional<std::string> {
        if (team == core::kFreeAgentCode) return std::string(" FA");
        // An earlier-team record such as 1005 is turned back into team 5 before the range check.
        if (team > core::kEarlierTeamBase) team -= core::kEarlierTeamBase;
        // No value means the code names neither the pool nor a team; the print loop drops such
        // players.
        if (team < 1 || team > core::kMaxTeams) return std::nullopt;
        return Right("   " + abbreviationOf(session.league.Teams, team), 3);
    };
    ReportWriter out;
    out.line("Transactions");
    for (const Entry& e : list) {
        const core::PlayerRecord& p = players[e.number];
        const std::optional<std::string> team = teamColumn(p.TeamNumber);
        // A month of 0 gives no date to print. Such a player gets past the whole-season test
        // above, so he has to be dropped here.
        if (p.ActiveStartMonth == 0 || p.ActiveEndMonth == 0 || !team) continue;
        out.print(*team + " " +
                  Left(platform::TrimSpaces(p.LastName) + ", " + platform::TrimSpaces(p.FirstName), 30) +
                  " " + platform::TrimSpaces(PositionText(p)))
            .tab(34)
            .print(monthName(session, p.ActiveStartMonth) + platform::NumText(p.ActiveStartDay) + " to " +
                   monthName(session, p.ActiveEndMonth) + platform::NumText(p.ActiveEndDay))
            .endLine();
    }
    return {"DATABASE", out.takeLines()};
}

// ---------------------------------------------------------------------------------------------
// Quick league report

LeadersTable ReadLeadersTable(const std::filesystem::path& leagueFolder) {
    return season::ReadLeadersFile(leagueFolder);
}

// Padding to the field width before cutting gives short names the same length as long ones, so the
// abbreviations after them line up.
std::string QuickLeaderName(const std::string& name) {
    return Left(Fixed(name, kLeaderNameFieldWidth), kQuickLeaderNameWidth);
}

// Prints eight categories in two blocks of four, five ranks deep. The category number follows from
// the place on the page: 1 to 4 in the upper block, 5 to 8 in the lower, so the headings must keep
// that order.
void PrintQuickLeagueLeaders(ReportWriter& out, const LeadersTable& leaders) {
    // Where the four entries of a row start; all but the first heading stand two columns further
    // right, at 32, 62 and 92.
    static constexpr int kBlockColumns[4] = {1, 30, 60, 90};
    auto rankAndName = [&](int rank, int category) {
        out.print(platform::TrimSpaces(platform::NumText(rank)) + " " +
                  QuickLeaderName(leaders.at(rank, category).Name));
    };

    out.line();
    out.line("  League Leaders");
    out.print("  Points").tab(32).print("Goals").tab(62).print("Assists").tab(92).print("+/-").endLine();
    for (int rank = 1; rank <= 5; ++rank) {
        for (int b = 0; b < 4; ++b) {
            const LeaderEntry& e = leaders.at(rank, b + 1);
            out.tab(kBlockColumns[b]);
            rankAndName(rank, b + 1);
            out.print(" " + Fixed(e.Abbreviation, 3) + " " + platform::FormatNumber(e.Value, "###0"));
        }
        out.endLine();
    }

    out.line();
    out.print("  Save%").tab(32).print("Shutouts").tab(62).print("PIM").tab(92).print("Fights").endLine();
    for (int rank = 1; rank <= 5; ++rank) {
        for (int b = 0; b < 4; ++b) {
            const int category = b + 5;
            const LeaderEntry& e = leaders.at(rank, category);
            out.tab(kBlockColumns[b]);
            rankAndName(rank, category);
            // In this block a value of 0 prints the rank and name field alone, while the upper
            // block prints its zeros.
            if (e.Value != 0) {
                // Category 5 is the save percentage, stored times 10000: 9150 prints as .915. The
                // other three are whole counts.
                const std::string value = category == 5 ? platform::FormatNumber(e.Value / 10000.0, "#.000")
                                                        : platform::FormatNumber(e.Value, "###0");
                out.print(" " + Fixed(e.Abbreviation, 3) + " " + value);
            }
        }
        out.endLine();
    }
}

// Puts the sections together in a fixed order. A source that is not set leaves its section out,
// except that the power rankings keep their heading with no lines under it.
ReportText BuildQuickLeagueReport(core::Session& session, const QuickLeagueSources& sources) {
    const LeadersTable leaders = ReadLeadersTable(session.league.LeagueFolder);
    ReportWriter out;

    // Comes before the sources are called, since those from LeagueReportSources read the session's
    // teams.
    reloadTeams(session);
    if (sources.WriteStandings)
        sources.WriteStandings(out, session.league.Rules.LeagueRules.StandingsLayout == 1);

    const std::vector<PowerRank> ranks =
        sources.ComputePowerRankings ? sources.ComputePowerRankings() : std::vector<PowerRank>{};
    out.line();
    out.line("  Power Rankings");
    // Stops after ten teams; the printed rank is the place in the list, so the source must deliver
    // it best first.
    for (std::size_t i = 0; i < ranks.size() && i < 10; ++i) {
        const PowerRank& r = ranks[i];
        // A team number outside the table gives no record, and its line then prints with an empty
        // name.
        const core::TeamRecord* team = teamOf(session.league.Teams, r.Team);
        out.print(RightAligned(platform::FormatNumber(static_cast<double>(i + 1), "#0"), 2) + " " +
                  platform::TrimTrailingSpaces(Fixed(team ? team->City : std::string(), 20)) + " ")
            .tab(30)
            .print(r.RecordText)
            .tab(37)
            .print(RightAligned(platform::FormatNumber(r.Rating, "##0.0"), 6) + " ")
            .endLine();
    }

    PrintQuickLeagueLeaders(out, leaders);

    out.line();
    if (sources.PrintAllStarTeams) sources.PrintAllStarTeams(out);
    if (sources.PrintLeagueMvp) sources.PrintLeagueMvp(out);
    return {"QUICKLEAGUEREPORT", out.takeLines()};
}

// The callbacks hold a reference to the session, not a copy, so the session must outlive the
// returned sources. They do their work when called and so see the teams as they are at that
// moment.
QuickLeagueSources LeagueReportSources(core::Session& session) {
    constexpr int kQuickAllStarTeams = 3;
    constexpr int kQuickMvpLines = 10;
    QuickLeagueSources sources;
    sources.WriteStandings = [&session](ReportWriter& out, bool conference) {
        reports::StandingsOptions options;
        // Read at the time of the call, so a later change of the setup's name choice takes effect.
        options.TeamNameChoice = session.program.Settings.SetupData.StandingsTeamName;
        reports::PrintStandings(out, session.league, conference, options);
    };
    sources.ComputePowerRankings = [&session] { return reports::ComputePowerRankings(session.league.Teams); };
    sources.PrintAllStarTeams = [&session](ReportWriter& out) {
        // Read from the file for this call and passed beside the session's own players, which are
        // not replaced. The MVP callback reads again, so the two work independently.
        const core::LeaguePlayers players = core::readLeaguePlayers(session.league.LeagueFolder);
        reports::PrintAllStarTeams(
            out, reports::ComputeAllStarTeams(players, session.league.Players, session.league.Teams),
            kQuickAllStarTeams);
    };
    sources.PrintLeagueMvp = [&session](ReportWriter& out) {
        const core::LeaguePlayers players = core::readLeaguePlayers(session.league.LeagueFolder);
        reports::PrintLeagueMvp(
            out, reports::ComputeLeagueMvp(players, session.league.Players, session.league.Teams),
            kQuickMvpLines);
    };
    return sources;
}

// ---------------------------------------------------------------------------------------------
// Team versus team

ReportText BuildTeamVersusTeam(core::Session& session) {
    // The reload also fills TeamTables, from which the other overload takes the divisions, so it
    // must come first.
    reloadTeams(session);
    session.league.PlayedGames = core::LoadScores(session.league.LeagueFolder);
    return BuildTeamVersusTeam(leagueName(session), session.league.Teams, session.league.TeamTables,
                               session.league.PlayedGames);
}

// Counts the games into pair tables, then prints for each division with active teams one grid
// against itself and one against every other such division. It changes nothing it is given.
ReportText BuildTeamVersusTeam(const std::string& name, const core::TeamTable& teams,
                               const core::TeamDerivedTables& tables,
                               const std::vector<core::GameRecord>& played) {
    constexpr int kDivisions = 24;
    constexpr std::size_t kSize = core::kMaxTeams + 1;
    // [a][b]: wins of a over b, ties between them, goals of a against b. Empty until counted.
    using PairTable = std::vector<std::array<std::optional<int>, kSize>>;
    // One more than the highest team number in both directions, so team numbers serve directly as
    // indexes.
    PairTable wins(kSize), ties(kSize), goals(kSize);
    // An empty cell becomes 0 before adding, so a counted zero differs from a pair that never met.
    // A shutout shows 0 goals for the loser, while an unplayed pair shows nothing.
    auto add = [](std::optional<int>& cell, int n) { cell = cell.value_or(0) + n; };
    for (const core::GameRecord& g : played) {
        const int v = g.VisitorTeam;
        const int h = g.HomeTeam;
        // Games with a team number outside the valid range are skipped, as the numbers index the
        // tables below.
        if (v < 1 || v > core::kMaxTeams || h < 1 || h > core::kMaxTeams) continue;
        const auto vi = static_cast<std::size_t>(v);
        const auto hi = static_cast<std::size_t>(h);
        add(goals[vi][hi], g.VisitorScore);
        add(goals[hi][vi], g.HomeScore);
        if (g.VisitorScore == g.HomeScore) {
            // A tie is entered from both sides, so the row and column of a pair show the same
            // count.
            add(ties[vi][hi], 1);
            add(ties[hi][vi], 1);
            continue;
        }
        const std::size_t winner = g.VisitorScore > g.HomeScore ? vi : hi;
        const std::size_t loser = winner == vi ? hi : vi;
        // The shootout winner's extra goal is not a goal against the loser.
        if (g.OvertimeKind == 2) add(goals[winner][loser], -1);
        // A 4-3 shootout thus enters the goals as 3 against 3 and still counts as a win.
        add(wins[winner][loser], 1);
    }

    auto divisionOf = [&](int team) {
        return static_cast<int>(tables.TeamDivision[static_cast<std::size_t>(team)]);
    };
    std::array<std::vector<int>, kDivisions + 1> members;  // active teams by division, in team order
    for (int team = 1; team <= core::kMaxTeams; ++team) {
        // An active team whose division is not 1 to 24 appears in no grid.
        const int d = divisionOf(team);
        if (isActive(teams, team) && d >= 1 && d <= kDivisions)
            members[static_cast<std::size_t>(d)].push_back(team);
    }

    ReportWriter out;
    out.line(platform::TrimSpaces(name) + " Team Versus Team Report");
    for (int d = 1; d <= kDivisions; ++d) {
        if (members[static_cast<std::size_t>(d)].empty()) continue;
        // The division's own grid comes first, then the others by number: with divisions 1, 2 and
        // 3 filled, division 2 prints 2, 1, 3.
        std::vector<int> opponents{d};
        for (int o = 1; o <= kDivisions; ++o)
            if (o != d && !members[static_cast<std::size_t>(o)].empty()) opponents.push_back(o);
        for (int o : opponents) {
            // The 17 blanks stand over the city names, and each abbreviation takes 17, the width
            // of a cell below. These widths must change together.
            std::string heading = Spaces(17);
            for (int c : members[static_cast<std::size_t>(o)]) heading += Fixed(abbreviationOf(teams, c), 17);
            out.line(heading);
            for (int r : members[static_cast<std::size_t>(d)]) {
                std::string row = Left(Fixed(teams[static_cast<std::size_t>(r)].City, 20), 17);
                for (int c : members[static_cast<std::size_t>(o)]) {
                    if (r == c) {
                        // A team against itself: one dash and 16 blanks keep the cell at 17.
                        row += "-" + Spaces(16);
                        continue;
                    }
                    const auto ri = static_cast<std::size_t>(r);
                    const auto ci = static_cast<std::size_t>(c);
                    // Only the winner's cell is filled, so three wins without a loss print as "3-"
                    // and a pair that never met as "-".
                    std::string record = countText(wins[ri][ci]) + "-" + countText(wins[ci][ri]);
                    if (ties[ri][ci].value_or(0) != 0) record += "-" + countText(ties[ri][ci]);
                    // Filled up to 7 characters so that the goals start in the same column: "3-1"
                    // gets four blanks, then comes "12/9" after one more.
                    if (record.size() < 7) record += Spaces(7 - static_cast<int>(record.size()));
                    row +=
                        Fixed(record + " " + countText(goals[ri][ci]) + "/" + countText(goals[ci][ri]), 15) +
                        "  ";
                }
                out.line(row);
            }
            out.line();
        }
        out.line(std::string(117, '-'));
    }
    return {"POWER", out.takeLines()};
}

// ---------------------------------------------------------------------------------------------
// Top performances

Top40Table ReadTop40Table(const std::filesystem::path& leagueFolder) {
    return season::ReadTop40File(leagueFolder);
}

// Prints nine categories as three groups of three side by side, each Top40Table::kRanks lines
// deep.
ReportText BuildTopPerformances(const Top40Table& table) {
    // Entry 0 is blank so that category numbers, which start at 1, index the headings directly.
    static constexpr const char* kHeadings[10] = {
        "",          "    Points",       "    Goals", "    Assists", "    PIM",
        "    Saves", "     Great Saves", "    Hits",  "    Blocks",  "     Takeaways"};
    static constexpr int kColumns[3] = {1, 45, 90};
    ReportWriter out;
    out.line("Top 40 Performances");
    for (int group = 0; group < 3; ++group) {
        // The first categories of the three groups are 1, 4 and 7.
        const int first = group * 3 + 1;
        if (group > 0) out.line();
        out.print(kHeadings[first])
            .tab(45)
            .print(kHeadings[first + 1])
            .tab(90)
            .print(kHeadings[first + 2])
            .endLine();
        for (int rank = 1; rank <= Top40Table::kRanks; ++rank) {
            for (int b = 0; b < 3; ++b) {
                const Top40Entry& e = table.at(rank, first + b);
                // A value of 0 marks an empty place. Its column is left blank and the line is
                // still ended, so the other two columns keep their ranks level.
                if (e.Value == 0) continue;
                out.tab(kColumns[b])
                    .print(Right("   " + realText(e.Value), 3) + " " + Fixed(e.Name, 15) + "  " +
                           Fixed(e.Game, 20));
            }
            out.endLine();
        }
    }
    return {"TOPPERFORMANCES", out.takeLines()};
}

ReportText BuildTopPerformances(core::Session& session) {
    return BuildTopPerformances(ReadTop40Table(session.league.LeagueFolder));
}

}  // namespace shell
