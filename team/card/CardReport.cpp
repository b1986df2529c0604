#include "team/card/CardReport.h"

#include <algorithm>
#include <sstream>

#include "platform/ReportWriter.h"
#include "platform/Text.h"

namespace team {

namespace {

// Right-aligned: the fill run before the trimmed text, then its last `width` characters.
std::string cell(const std::string& text, std::size_t width, std::size_t fill) {
    const std::string s = std::string(fill, ' ') + platform::TrimSpaces(text);
    return s.size() > width ? s.substr(s.size() - width) : s;
}

// Moves the line to column `col` (from 1); a line already past it goes on to a new line.
void tabTo(std::vector<std::string>& lines, std::size_t col) {
    std::string& line = lines.back();
    if (line.size() + 1 > col) {
        lines.push_back(std::string(col - 1, ' '));
        return;
    }
    line.append(col - 1 - line.size(), ' ');
}

bool matches(const std::string* entry, const std::string& name, const std::string& team) {
    return platform::AsciiUpper(platform::TrimSpaces(entry[3])) == name &&
           platform::AsciiUpper(platform::TrimSpaces(entry[1])) == team;
}

// The game writes the history without quotes, so it leaves every comma out of a field: a name
// such as O'Brien, "Jr" stands there as O'Brien "Jr".
std::string withoutCommas(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

std::string upperName(const std::string& first, const std::string& last) {
    return platform::AsciiUpper(
        withoutCommas(platform::TrimSpaces(first) + " " + platform::TrimSpaces(last)));
}

std::string upperTeam(const std::string& abbreviation) {
    return platform::AsciiUpper(withoutCommas(platform::TrimSpaces(abbreviation)));
}

// Each field at its column; a field reaching past the next column pushes the rest on to that
// column of a new line, as the report file's columns always do.
void columns(platform::ReportWriter& out, const std::vector<std::pair<int, std::string>>& fields) {
    for (const auto& [col, text] : fields) out.tab(col).print(text);
    out.endLine();
}

}  // namespace

std::vector<std::string> InjuryHistoryFields(const std::vector<std::string>& fileLines) {
    std::vector<std::string> fields;
    for (const std::string& line : fileLines) {
        std::stringstream in(line);
        std::string field;
        while (std::getline(in, field, ',')) fields.push_back(field);
    }
    return fields;
}

std::vector<std::string> PlayerReportLines(const std::string& yearLabel, const std::string& playerLabel,
                                           const std::string& positionLabel, const CardGrids& g) {
    std::vector<std::string> lines = {yearLabel + "     " + playerLabel + "     " + positionLabel, ""};
    struct Printed {
        const platform::Grid* grid;
        std::size_t first, other, fill;
        bool seasonHeading;
        bool lastRow;
    };
    const Printed grids[] = {
        {&g.Statsgrid, 9, 6, 11, true, false},   {&g.StatsGrid2, 9, 5, 11, true, false},
        {&g.STeamsGrid, 9, 12, 11, true, false}, {&g.PenaltiesGrid, 9, 10, 16, true, false},
        {&g.GoalieGrid, 9, 10, 16, true, false}, {&g.ShotGrid, 9, 19, 16, false, false},
        {&g.OtherGrid, 11, 11, 16, false, true}};
    for (const Printed& p : grids) {
        const int rows = p.lastRow ? p.grid->rows() : p.grid->rows() - 1;
        const auto textAt = [&p](int r, int c) {
            return r == 0 && c == 0 && p.seasonHeading ? std::string("Season") : p.grid->text(r, c);
        };
        // A column takes its widest cell whole: a heading such as "Pen/SO" or "S-Chances" was
        // cut to its last five characters ("en/SO").
        std::vector<std::size_t> widths(static_cast<std::size_t>(std::max(p.grid->cols(), 0)));
        for (int c = 0; c < p.grid->cols(); ++c) {
            std::size_t& w = widths[static_cast<std::size_t>(c)];
            w = c == 0 ? p.first : p.other;
            for (int r = 0; r < rows; ++r) w = std::max(w, platform::TrimSpaces(textAt(r, c)).size());
        }
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < p.grid->cols(); ++c) {
                const std::size_t w = widths[static_cast<std::size_t>(c)];
                // A widened column's fill run reaches its width; the others keep their own.
                const std::size_t designed = c == 0 ? p.first : p.other;
                line += cell(textAt(r, c), w, w > designed ? std::max(p.fill, w) : p.fill) + " ";
            }
            lines.push_back(line);
        }
        lines.emplace_back();
    }
    lines.emplace_back();
    lines.emplace_back("Ratings");
    const platform::Grid& r = g.RatingsGrid;
    for (int row = 0; row < 10; ++row) {
        lines.push_back(platform::TrimSpaces(r.text(row, 0)));
        tabTo(lines, 17);
        lines.back() += " " + platform::TrimSpaces(r.text(row, 1));
        tabTo(lines, 32);
        lines.back() += platform::TrimSpaces(r.text(row + 10, 0));
        tabTo(lines, 47);
        lines.back() += " " + platform::TrimSpaces(r.text(row + 10, 1));
    }
    return lines;
}

std::vector<std::string> InjuryHistoryLines(const std::string& leagueName,
                                            const std::vector<std::string>& fileLines,
                                            const std::string& firstName, const std::string& lastName,
                                            const std::string& teamAbbreviation) {
    platform::ReportWriter out;
    out.line(platform::TrimTrailingSpaces(leagueName) + " Injury History").line();
    columns(
        out,
        {{1, "Injury Date"}, {14, "Team"}, {19, "Pos"}, {28, "Player"}, {55, "Return Date"}, {68, "Injury"}});
    const std::vector<std::string> fields = InjuryHistoryFields(fileLines);
    const std::string name = upperName(firstName, lastName);
    const std::string team = upperTeam(teamAbbreviation);
    for (std::size_t i = 0; i + 6 <= fields.size(); i += 6)
        if (matches(&fields[i], name, team))
            columns(out, {{1, fields[i]},
                          {14, fields[i + 1]},
                          {19, fields[i + 2]},
                          {28, fields[i + 3]},
                          {55, fields[i + 4]},
                          {68, fields[i + 5]}});
    return out.takeLines();
}

bool HasInjuryHistory(const std::vector<std::string>& fileLines, const std::string& firstName,
                      const std::string& lastName, const std::string& teamAbbreviation) {
    const std::vector<std::string> fields = InjuryHistoryFields(fileLines);
    const std::string name = upperName(firstName, lastName);
    const std::string team = upperTeam(teamAbbreviation);
    for (std::size_t i = 0; i + 6 <= fields.size(); i += 6)
        if (matches(&fields[i], name, team)) return true;
    return false;
}

}  // namespace team
