/*
 * Turns player slots, the roster grid and draft or injury records into lines of fixed-column text.
 * The public report functions are independent of each other: apart from the constant game plan
 * text, each fills its own ReportWriter and returns its lines. Players are found by slot, from 1
 * to kSideSlots, and the salary and current injury reports use TeamNumber to pick out the team's
 * own. Names, positions and padding go through shared helpers, so a change there shows in several
 * reports.
 */
#include "team/reports/RosterReports.h"

#include <utility>

#include "platform/Numbers.h"
#include "platform/ReportWriter.h"
#include "platform/Text.h"
#include "team/card/CardReport.h"
#include "team/roster/RosterScreen.h"

namespace team {

namespace {

using platform::ReportWriter;
using platform::RightAligned;

// A formatted figure padded on the left to `width`; a longer one is written whole.
std::string padLeft(const std::string& text, int width) {
    // The size is compared before subtracting because the types are unsigned: a longer text would
    // otherwise wrap to a huge pad count.
    const auto w = static_cast<std::size_t>(width);
    return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

std::string nameLastFirst(const core::PlayerRecord& p, std::size_t cut) {
    // The cut applies to the joined name, so a long last name uses up room for the first:
    // "Smithson,Alexander" cut to 17 becomes "Smithson,Alexande".
    return (platform::TrimSpaces(p.LastName) + "," + platform::TrimSpaces(p.FirstName)).substr(0, cut);
}

std::string nameFirstLast(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
}

// The slot holding player number `number`, 0 when none does.
int slotOfPlayer(const SideSlots& players, int number) {
    // The first match wins, and the slot's TeamNumber plays no part in the search.
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (players[static_cast<std::size_t>(slot)].PlayerNumber == number) return slot;
    return 0;
}

}  // namespace

// "Fenwick" gives 12 on either kind of tab. A heading missing from the table gives 5, or 9 on the
// usage tab, where "Consec" keeps its 10.
int RosterReportColumnWidth(const std::string& heading, bool usageTab) {
    static const std::vector<std::pair<std::vector<const char*>, int>> table = {
        {{"CURRENT LINES"}, 14},
        {{"T-SHOOT%", "T-SAVE%", "PDO", "CORSI", "CORSI REL", "FENWICK", "FENWICK REL"}, 12},
        {{"REPLAY TOI", "REAL TOI", "VALUE"}, 11},
        {{"CONSEC"}, 10},
        {{"PROD", "EST TOI", "UNIFORM"}, 8},
        {{"TOI/G", "P-SHOT", "LINES"}, 7},
        {{"SPORT"}, 6},
        {{"START", "END", "INJ RETURN", "INJURY", "SALARY VALUE", "SALARY"}, 14},
    };
    // The heading is trimmed and upper-cased before the comparison, so entries in the table must
    // be written in upper case to match.
    const std::string key = platform::AsciiUpper(platform::TrimSpaces(heading));
    int width = 5;
    for (const auto& [keys, w] : table)
        for (const char* k : keys)
            if (key == k) width = w;
    // The usage view's figures are wide ratios and percentages.
    return usageTab && width < 9 ? 9 : width;
}

std::vector<std::string> RosterReportLines(const platform::Grid& grid, int tab, const std::string& city,
                                           const SideSlots& players, int team) {
    const bool statusTab = tab == kStatusTab;
    long long teamSalary = 0;
    if (statusTab)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (players[static_cast<std::size_t>(slot)].TeamNumber == team)
                teamSalary += players[static_cast<std::size_t>(slot)].Salary;

    ReportWriter w;
    w.line(platform::TrimSpaces(city)).line();
    // Column indexes start at 0: a grid of 12 columns ends at 11, or at 10 on the status tab.
    const int lastCol = grid.cols() - 1 - (statusTab ? 1 : 0);
    for (int row = 0; row < grid.rows(); ++row) {
        // Column 0 carries the slot number as text. A row without a number in range still prints
        // its figures, but no name or position.
        const auto slot = static_cast<int>(platform::LeadingNumber(grid.text(row, 0)));
        const bool hasSlot = slot >= 1 && slot <= core::kSideSlots;
        for (int col = 2; col <= lastCol; ++col) {
            // Columns 0, 1 and 3 are not printed. Column 2 is replaced by the name and position
            // from the player record, not the grid's own text.
            if (col == 3) continue;
            if (col == 2) {
                if (!hasSlot) continue;
                const core::PlayerRecord& p = players[static_cast<std::size_t>(slot)];
                w.print(nameLastFirst(p, 17)).tab(21).print(PositionText(p)).tab(27);
                continue;
            }
            // Such a row skipped column 2 and its tabs, so it moves to 27 here to line up with the
            // player rows.
            if (col == 4 && !hasSlot) w.tab(27);
            // The width comes from the heading in row 0 for every row, which keeps a column's
            // figures under each other.
            const int width = RosterReportColumnWidth(grid.text(0, col), tab == kUsageTab);
            w.print(RightAligned(platform::TrimSpaces(grid.text(row, col)), width));
        }
        w.endLine();
    }
    if (statusTab) {
        w.line();
        // Salaries are held in thousands, so a sum of 45250 is multiplied out and printed as
        // 45,250,000.
        w.tab(40).print("Team Salary: " +
                        platform::FormatNumber(static_cast<double>(teamSalary) * 1000, "###,###,000"));
    }
    return w.takeLines();
}

std::vector<std::string> SalaryReportLines(const std::string& city, const SideSlots& players, int team) {
    std::vector<std::pair<int, long long>> list;  // slot, salary
    // Slots are collected in ascending order and sorted as pairs, so each salary stays with its
    // slot.
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (players[static_cast<std::size_t>(slot)].TeamNumber == team)
            list.emplace_back(slot, players[static_cast<std::size_t>(slot)].Salary);
    // The exchange sort the list always had: equal salaries may change order through a third.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i; j < list.size(); ++j)
            if (list[i].second < list[j].second) std::swap(list[i], list[j]);

    ReportWriter w;
    w.line(platform::TrimTrailingSpaces(city) + " Salary Report").line();
    long long total = 0;
    for (const auto& [slot, salary] : list) {
        // The total is summed from the same list that is printed, so it agrees with the lines
        // above it.
        total += salary;
        // The thousands are appended as text instead of multiplied: 4500 becomes " 4,500" and then
        // " 4,500,000".
        w.print(" " + nameFirstLast(players[static_cast<std::size_t>(slot)]))
            .tab(25)
            .print(padLeft(platform::FormatNumber(static_cast<double>(salary), "##,##0"), 6) + ",000")
            .endLine();
    }
    w.line();
    // A payroll of 112500 formats to seven characters, more than the pad width of 6, and is
    // written whole, ending one column further right.
    w.print(" Total Payroll:")
        .tab(25)
        .print(padLeft(platform::FormatNumber(static_cast<double>(total), "#,###,##0"), 6) + ",000");
    return w.takeLines();
}

std::vector<std::string> DraftReportLines(const std::string& city, const std::vector<DraftPick>& picks,
                                          const std::vector<DraftSigning>& signings, const SideSlots& players,
                                          int team) {
    ReportWriter w;
    w.line(platform::TrimSpaces(city) + " Draft Report");
    // The slot is used as an index unchecked, so both loops below drop a result of 0 from
    // slotOfPlayer before calling this.
    const auto nameAndPosition = [&](int slot) {
        const core::PlayerRecord& p = players[static_cast<std::size_t>(slot)];
        return nameFirstLast(p) + " - " + PositionText(p);
    };
    for (const DraftPick& pick : picks) {
        // Empty entries must go before the search, because slotOfPlayer would compare a number of
        // 0 with the slots like any other.
        if (pick.team != team || pick.player <= 0) continue;
        const int slot = slotOfPlayer(players, pick.player);
        if (slot == 0) continue;
        // The round is right-aligned in two columns: round 3, pick 17 prints as " 3-17".
        w.print(RightAligned(std::to_string(pick.round), 2) + "-" + std::to_string(pick.pick))
            .tab(8)
            .print(nameAndPosition(slot))
            .endLine();
    }
    for (const DraftSigning& signing : signings) {
        if (signing.team != team || signing.player <= 0) continue;
        const int slot = slotOfPlayer(players, signing.player);
        if (slot == 0) continue;
        // Signings have no round or pick, so "FA" takes that place and the name starts at the same
        // column.
        w.print(" FA").tab(8).print(nameAndPosition(slot)).endLine();
    }
    return w.takeLines();
}

// The empty second string is the blank line between title and heading.
std::vector<std::string> GamePlanReportLines(const std::string& city) {
    return {platform::TrimSpaces(city) + " Coach", "", "Depth Chart"};
}

std::vector<std::string> CurrentInjuryReportLines(const std::string& leagueName,
                                                  const std::string& abbreviation, const SideSlots& players,
                                                  int team, const std::array<std::string, 13>& monthNames,
                                                  const std::array<std::string, 102>& injuryNames) {
    ReportWriter w;
    w.line(platform::TrimTrailingSpaces(leagueName) + " Injuries").line();
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = players[static_cast<std::size_t>(slot)];
        // A return month of 0 means no current injury, and stat block 2 is the replay season.
        if (p.InjuryReturnMonth == 0 || p.TeamNumber != team || p.stats(2).GamesPlayed == 0) continue;
        // The month and injury tables end at index 12 and 101. Values past the end print "?" for
        // the month and nothing for the injury instead of reading outside the arrays.
        const std::string month =
            p.InjuryReturnMonth <= 12 ? monthNames[p.InjuryReturnMonth] : std::string("?");
        const std::string injury =
            p.InjuryKind < injuryNames.size() ? injuryNames[p.InjuryKind] : std::string();
        w.print(nameLastFirst(p, 28) + " " + PositionText(p))
            .tab(36)
            .print(platform::Fixed(abbreviation, 3))
            .tab(40)
            .print(month + platform::NumText(p.InjuryReturnDay))
            .tab(55)
            .print(injury)
            .endLine();
    }
    return w.takeLines();
}

std::vector<std::string> InjuryHistoryReportLines(const std::string& leagueName,
                                                  const std::string& abbreviation,
                                                  const std::vector<std::string>& fileLines) {
    // Headings and entries share these tab stops, so moving one column moves both.
    static constexpr std::array<int, 6> kColumns = {1, 14, 19, 28, 55, 68};
    ReportWriter w;
    w.line(platform::TrimTrailingSpaces(leagueName) + " Injury History").line();
    const std::array<const char*, 6> headings = {"Injury Date", "Team",        "Pos",
                                                 "Player",      "Return Date", "Injury"};
    for (std::size_t k = 0; k < 6; ++k) w.tab(kColumns[k]).print(headings[k]);
    w.endLine();
    const std::string team = platform::AsciiUpper(platform::TrimSpaces(abbreviation));
    const std::vector<std::string> fields = InjuryHistoryFields(fileLines);
    // The fields form one flat list, six to an entry. The bound drops an incomplete tail: with 14
    // fields, entries start at 0 and 6 and the last two fields are left out.
    for (std::size_t e = 0; e + 6 <= fields.size(); e += 6) {
        // Field 1 is the team abbreviation, compared without regard to case or surrounding blanks.
        if (platform::AsciiUpper(platform::TrimSpaces(fields[e + 1])) != team) continue;
        for (std::size_t k = 0; k < 6; ++k) w.tab(kColumns[k]).print(fields[e + k]);
        w.endLine();
    }
    return w.takeLines();
}

}  // namespace team
