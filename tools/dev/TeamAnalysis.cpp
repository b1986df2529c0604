/*
 * Accumulates replayed seasons in one text file per season year and reports their averages beside
 * the real records. Adding data reads the whole file into a map, adds one replay for the active
 * teams and writes the file anew; the report only reads it, and clearing leaves it empty. An empty
 * file is treated like a missing one by both adding and reporting. The league itself is not
 * changed, so the returned outcome never has Written set.
 */
#include "tools/dev/TeamAnalysis.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace tools {

namespace {

// The leading 1 counts this replay, so adding the array to the totals also raises the number the
// report divides by. The order must stay that of AnalysisTotals and of the cells in the file.
AnalysisTotals currentFigures(const core::TeamRecord& t) {
    return {1,
            t.ReplayWins,
            t.ReplayLosses,
            t.ReplayTies + t.ReplayOvertimeLosses,
            t.ReplayGoalsFor(),
            t.ReplayGoalsAgainst()};
}

void writeAnalysis(const std::filesystem::path& file, const std::map<int, AnalysisTotals>& totals) {
    std::string text;
    for (const auto& [team, v] : totals) {
        text += std::to_string(team);
        // Team 5 after one replay might read "5,1,40,30,12,250,240". The map keeps the lines in
        // team order.
        for (long long x : v) text += "," + std::to_string(x);
        text += "\r\n";
    }
    // A bare file name has an empty parent path and so no folder to create.
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path());
    platform::writeFileAtomic(file, text);
}

bool hasData(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec) && std::filesystem::file_size(file, ec) > 0;
}

// Pads `line` with blanks so the next text starts at `column` (counted from 1); one blank when
// the line already reaches it.
void toColumn(std::string& line, std::size_t column) {
    // For column 21 a line of up to 20 characters is padded to 20, so the next text lands on the
    // 21st.
    if (line.size() <= column - 1)
        line.resize(column - 1, ' ');
    else
        line += ' ';
}

}  // namespace

std::filesystem::path TeamAnalysisFile(const std::filesystem::path& programFolder, int year) {
    return programFolder / ("HK" + std::to_string(year) + " Team Analysis.txt");
}

std::map<int, AnalysisTotals> ReadTeamAnalysis(const std::filesystem::path& file) {
    std::map<int, AnalysisTotals> totals;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // Lines are split at "\n", so the "\r" stays in the last cell, behind the number that is read
    // from it.
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string cell;
        std::array<long long, 7> v{};
        std::size_t n = 0;
        while (n < v.size() && std::getline(row, cell, ','))
            v[n++] = platform::IntPart(platform::LeadingNumber(cell));
        // Lines with fewer than seven cells or a team number out of range are dropped. Cells after
        // the seventh are ignored, and a later line for the same team replaces the earlier one.
        if (n < v.size() || v[0] < 1 || v[0] > core::kMaxTeams) continue;
        totals[static_cast<int>(v[0])] = {v[1], v[2], v[3], v[4], v[5], v[6]};
    }
    return totals;
}

ToolOutcome TeamAnalysisAddData(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    const core::TeamTable& teams = target.League.Teams;
    const std::filesystem::path file = TeamAnalysisFile(target.ProgramFolder, LeagueSeasonYear(teams));
    // Must be taken before writeAnalysis, which creates the file; the closing message depends on
    // it.
    const bool existed = hasData(file);
    std::map<int, AnalysisTotals> totals = existed ? ReadTeamAnalysis(file) : std::map<int, AnalysisTotals>{};
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(teams.size()); ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        // An inactive team's totals stay in the map untouched and are written back with the
        // others.
        if (team.Active != 1) continue;
        const AnalysisTotals now = currentFigures(team);
        AnalysisTotals& sum = totals[t];  // a team new to the file starts from zero
        // Nothing marks a season as already added, so running this twice on the same results
        // counts them as two replays.
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += now[i];
    }
    writeAnalysis(file, totals);
    prompter.message(existed ? "UPDATED!" : "CREATED!");
    return out;
}

ToolOutcome TeamAnalysisReport(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    const core::TeamTable& teams = target.League.Teams;
    const std::filesystem::path file = TeamAnalysisFile(target.ProgramFolder, LeagueSeasonYear(teams));
    if (!hasData(file)) {
        prompter.message("Doesn't exists ZORIN!");
        return out;
    }
    const std::map<int, AnalysisTotals> totals = ReadTeamAnalysis(file);
    std::string heading = "Team";
    const std::pair<std::size_t, const char*> columns[] = {{21, "PTS"},  {30, "Win"}, {42, "Loss"},
                                                           {54, "T/OL"}, {67, "GF"},  {79, "GA"}};
    for (const auto& [column, caption] : columns) {
        toColumn(heading, column);
        heading += caption;
    }
    out.ReportLines.push_back(heading);
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(teams.size()); ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        const auto it = totals.find(t);
        // The replay count is the divisor below, so a line with a count under 1 must not get
        // through.
        if (team.Active != 1 || it == totals.end() || it->second[0] < 1) continue;
        const AnalysisTotals& v = it->second;
        const double n = static_cast<double>(v[0]);
        // One decimal: 81 wins over 2 replays show as "40.5".
        auto avg = [&](long long x) { return platform::FormatNumber(static_cast<double>(x) / n, "#0.0"); };
        // Cutting and padding the city to 20 characters puts the points at column 21, under "PTS".
        std::string line = team.City.substr(0, 20);
        line.resize(20, ' ');
        // Average points, two per win and one per tie or overtime loss, with the fraction dropped:
        // 81 wins and 21 ties in 2 replays give (162 + 21) / 2 = 91.5, shown as 91. The real
        // season's points follow.
        line += std::to_string(platform::IntPart(static_cast<double>(2 * v[1] + v[3]) / n)) + " " +
                std::to_string(2 * team.RealWins + team.RealTies + team.RealOvertimeLosses);
        toColumn(line, 30);
        line += avg(v[1]) + " " + std::to_string(team.RealWins);
        toColumn(line, 42);
        line += avg(v[2]) + " " + std::to_string(team.RealLosses);
        toColumn(line, 54);
        line += avg(v[3]) + " " + std::to_string(team.RealTies + team.RealOvertimeLosses);
        toColumn(line, 66);
        line += platform::NumText(platform::IntPart(static_cast<double>(v[4]) / n)) + " ";
        toColumn(line, 78);
        line += platform::NumText(platform::IntPart(static_cast<double>(v[5]) / n)) + " ";
        out.ReportLines.push_back(line);
    }
    return out;
}

ToolOutcome ClearTeamAnalysis(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Clear team analysis file?")) return out;
    const std::filesystem::path file =
        TeamAnalysisFile(target.ProgramFolder, LeagueSeasonYear(target.League.Teams));
    // Writes a file of zero length instead of deleting it. The next Add Data therefore starts from
    // nothing and reports "CREATED!".
    writeAnalysis(file, {});
    return out;
}

}  // namespace tools
