/*
 * Builds each league report as a list of lines paired with a kind text, using a ReportWriter local
 * to the call. Standings and power rankings work from the league in memory, while the all-star,
 * MVP and injury reports also read the player file afresh from the league folder. GridPrintout
 * stands apart: it needs no session and lays out cells its caller already has.
 */
#include "reports/LeagueReports.h"

#include <algorithm>

#include "core/records/PlayerFile.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/AwardLists.h"
#include "reports/PlayerText.h"
#include "reports/PowerRankings.h"
#include "reports/Standings.h"

namespace reports {

namespace {

constexpr int kAllStarTeams = 5;
constexpr int kMvpLines = 100;

StandingsOptions standingsOptions(const core::Session& s) {
    StandingsOptions o;
    o.TeamNameChoice = s.program.Settings.SetupData.StandingsTeamName;
    return o;
}

// Shared by the three standings reports, which differ only in the `conference` flag they pass.
ReportText standings(const core::Session& s, bool conference) {
    ReportWriter out;
    PrintStandings(out, s.league, conference, standingsOptions(s));
    return {"STANDINGS", out.takeLines()};
}

}  // namespace

ReportText DivisionStandingsReport(const core::Session& s) { return standings(s, false); }
ReportText ConferenceStandingsReport(const core::Session& s) { return standings(s, true); }
ReportText StandingsReport(const core::Session& s) {
    // Any layout value other than 1 gives the division standings.
    return standings(s, s.league.Rules.LeagueRules.StandingsLayout == 1);
}

ReportText PowerRankingsReport(const core::Session& s) {
    ReportWriter out;
    PrintPowerRankings(out, s.league.Rules.LeagueRules.LeagueName, s.league.Teams,
                       ComputePowerRankings(s.league.Teams));
    return {"DATABASE", out.takeLines()};
}

ReportText AllStarTeamsReport(const core::Session& s) {
    const core::LeaguePlayers players = core::readLeaguePlayers(s.league.LeagueFolder);
    ReportWriter out;
    PrintAllStarTeams(out, ComputeAllStarTeams(players, s.league.Players, s.league.Teams), kAllStarTeams);
    return {"DATABASE", out.takeLines()};
}

ReportText MvpAwardReport(const core::Session& s) {
    const core::LeaguePlayers players = core::readLeaguePlayers(s.league.LeagueFolder);
    ReportWriter out;
    PrintLeagueMvp(out, ComputeLeagueMvp(players, s.league.Players, s.league.Teams), kMvpLines);
    return {"DATABASE", out.takeLines()};
}

// Walks teams and their roster slots instead of the player file, so lines come out in team and
// slot order, and an injured player on no active team's roster is not listed.
ReportText InjuryReport(const core::Session& s) {
    constexpr int kMonths = 12;
    const core::LeaguePlayers players = core::readLeaguePlayers(s.league.LeagueFolder);
    ReportWriter out;
    out.line(platform::TrimTrailingSpaces(s.league.Rules.LeagueRules.LeagueName) + " Injuries");
    out.line();
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < s.league.Teams.size(); ++t) {
        const core::TeamRecord& team = s.league.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            const int number = team.RosterPlayer(slot);
            // Empty slots and numbers beyond the player file are skipped before the number is used
            // as an index.
            if (number < 1 || static_cast<std::size_t>(number) >= players.size()) continue;
            const core::PlayerRecord& p = players[static_cast<std::size_t>(number)];
            // A return month past August is damage that loading a team clears.
            if (p.InjuryReturnMonth == 0 || p.InjuryReturnMonth > kMonths) continue;
            out.print(platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName) + " " +
                      platform::TrimSpaces(PositionText(p)))
                .tab(30)
                .print(Fixed(team.Abbreviation, 3))
                .tab(35)
                .print(s.program.SeasonMonthNames[p.InjuryReturnMonth] + platform::NumText(p.InjuryReturnDay))
                .endLine();
        }
    }
    return {"DATABASE", out.takeLines()};
}

// The heading row sets the number of columns: cells beyond it are ignored, and cells absent from a
// shorter row print as blanks.
ReportText GridPrintout(const std::vector<std::vector<std::string>>& cells,
                        const std::vector<int>& widthsTwips, int currentRow) {
    ReportWriter out;
    // Has to come before cells[0] is read for the column count.
    if (cells.empty()) return {"DATABASE", out.takeLines()};
    const int rows = static_cast<int>(cells.size());
    const int columns = static_cast<int>(cells[0].size());
    auto cell = [&](int r, int c) -> std::string {
        const auto& row = cells[static_cast<std::size_t>(r)];
        return static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : std::string();
    };
    std::vector<int> widths(static_cast<std::size_t>(columns), 0);
    for (int c = 1; c < columns; ++c) {
        // A hundred twips make one character, so 500 gives 5. A column without an entry counts as
        // 0 twips.
        double w =
            (static_cast<std::size_t>(c) < widthsTwips.size() ? widthsTwips[static_cast<std::size_t>(c)]
                                                              : 0) /
            100.0;
        const std::string h = platform::AsciiUpper(platform::TrimSpaces(cell(0, c)));
        static const char* const kSeven[] = {"5 ON 5", "5 ON 4", "5 ON 3", "4 ON 4", "4 ON 3",
                                             "3 ON 3", "3 ON 4", "3 ON 5", "4 ON 5", "MINOR",
                                             "MAJOR",  "G MISC", "FIGHTS", "MISC",   "PIM/G"};
        // Headings are compared trimmed and in upper case. AVG and S% widen their column by one
        // character, while PK, PP and the listed headings replace the screen width altogether.
        if (h == "AVG" || h == "S%") w += 1;
        if (h == "PK" || h == "PP") w = 5;
        if (std::find(std::begin(kSeven), std::end(kSeven), h) != std::end(kSeven)) w = 7;
        // Halves round to the even number: 450 twips give 4.5 and so 4, but under an AVG heading
        // 5.5 and so 6.
        widths[static_cast<std::size_t>(c)] = static_cast<int>(platform::RoundHalfEven(w));
    }
    // Column 0 has a fixed layout of 12 characters with the numbers starting at 14, so widths[0]
    // stays unused.
    out.print(Left(cell(0, 0), 12)).tab(14);
    for (int c = 1; c < columns; ++c)
        out.print(Right(Spaces(12) + cell(0, c), widths[static_cast<std::size_t>(c)]));
    out.endLine();
    // With a heading and nine data rows, current row 4 prints rows 1 to 3, row 1 gives 0 and so
    // all nine, and row 15 is cut back to nine. A grid with only headings gives 0, and the loop
    // does not run.
    int n = currentRow - 1;
    if (n <= 0) n = rows - 1;
    n = std::min(n, rows - 1);
    for (int r = 1; r <= n; ++r) {
        out.print(Left(cell(r, 0), 12)).tab(14);
        // Values are trimmed and then padded on the left, so they line up at the right edge of
        // their column whatever blanks the cell carried.
        for (int c = 1; c < columns; ++c)
            out.print(
                Right(Spaces(14) + platform::TrimSpaces(cell(r, c)), widths[static_cast<std::size_t>(c)]));
        out.endLine();
    }
    return {"DATABASE", out.takeLines()};
}

}  // namespace reports
