/*
 * Turns season records into a grid of finished texts. BuildTeamHistoryGrid keeps the records that
 * carry one of the current team's abbreviations and have decisions, seasonRow makes each into a
 * year and its cell texts, and the rows are sorted by year before they go under the header row.
 * Headers, cells and widths are matched by position alone, so a column that is added or moved must
 * change in the header list, in seasonRow's cell list and in the column count together.
 */
#include "team/reports/TeamHistory.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/Numbers.h"
#include "platform/ReportWriter.h"
#include "platform/Text.h"

namespace team {

namespace {

// The padding blanks are part of the shown text. The width rules compare these titles through
// reduced(), so "  GP" counts there as "GP" and "So" as "SO".
constexpr std::array<const char*, kHistoryColumns> kHeaders = {
    "Year",    "Team", "  GP",    "   W",  "   L",  "    T", "  OL", "SoW",
    "      G", "  GA", "      A", " SOG",  "   SA", "FO%",   " S%",  "  PIM",
    " Sv%",    "So",   "  Hits",  "  BkS", "  TkA", " PP%",  " PK%", "Fights"};

// Offsets of the season figures the team record keeps as plain bytes.
constexpr std::size_t kPowerPlayChancesAt = 1154;
constexpr std::size_t kPowerPlayGoalsAt = 1158;
constexpr std::size_t kShorthandedAt = 1162;
constexpr std::size_t kPowerPlayGoalsAllowedAt = 1166;
constexpr std::size_t kFightsAt = 1172;

// Reads two bytes, low byte first, as a signed 16-bit number: 44 then 1 gives 44 + 256 = 300. A
// record whose raw bytes end before the field gives 0.
int int16At(const core::TeamRecord& t, std::size_t at) {
    if (t.raw.size() < at + 2) return 0;
    return static_cast<std::int16_t>(t.raw[at] | (t.raw[at + 1] << 8));
}

// Drops blanks and raises the case, so " Tor" and "TOR" compare as equal. It serves both team
// abbreviations and column titles.
std::string reduced(const std::string& abbreviation) {
    std::string s;
    for (char c : abbreviation)
        if (c != ' ') s += c;
    return platform::AsciiUpper(s);
}

// The year is kept as a number beside the texts because the sort compares it.
struct Season {
    int year = 0;
    std::array<std::string, kHistoryColumns> cells;
};

// Expects the games played from the caller, which has already skipped seasons with none. Index 0
// of the A block gives the team's own figures and index 0 of the B block its opponents'.
Season seasonRow(const core::TeamRecord& t, int gp, bool gameAverages) {
    const core::TeamStatsBlock& own = t.TeamStatsA[0];
    const core::TeamStatsBlock& opp = t.TeamStatsB[0];
    const int goals = own.LeadIntegers[2], assists = own.LeadIntegers[3], pim = own.LeadIntegers[4];
    const int shots = own.TrailIntegers[1], faceoffsWon = own.TrailIntegers[6],
              faceoffsLost = own.TrailIntegers[7];
    const int hits = own.TrailIntegers[14], blocked = own.TrailIntegers[15],
              takeaways = own.TrailIntegers[16];
    const int against = opp.LeadIntegers[2], shotsAgainst = opp.TrailIntegers[1];
    const int ppGoals = int16At(t, kPowerPlayGoalsAt), ppAllowed = int16At(t, kPowerPlayGoalsAllowedAt);
    // More goals than chances or times shorthanded is a damaged count: shown as every chance taken.
    const int ppChances = std::max(int16At(t, kPowerPlayChancesAt), ppGoals);
    // With 12 goals allowed and 10 times shorthanded stored, this becomes 12, so the kill rate
    // shows 0.0 and not a negative figure.
    const int shorthanded = std::max(int16At(t, kShorthandedAt), ppAllowed);
    const int shutouts = t.TeamShutouts;

    // A total of 250 in 82 games shows as "250", or as 3.05 when per-game figures are asked for.
    const auto mode = [&](int total, const char* perGame) {
        if (!gameAverages) return std::to_string(total);
        return platform::FormatNumber(gp > 0 ? static_cast<double>(total) / gp : 0.0, perGame);
    };
    // Takes a value already multiplied by 100; it only formats.
    const auto pct = [](double v) { return platform::FormatNumber(v, "##0.0"); };
    Season s;
    s.year = t.SeasonYear;
    // The order must follow kHeaders. Decisions, shootout wins, shutouts and fights stay totals
    // even in per-game mode. The save figure is a fraction, not a percentage: 180 goals on 2000
    // shots give 1820 / 2000 = 0.910. Each ratio shows 0 when its divisor is 0.
    s.cells = {
        std::to_string(t.SeasonYear),
        platform::Fixed(t.City, 20),
        std::to_string(gp),
        std::to_string(t.ReplayWins),
        std::to_string(t.ReplayLosses),
        std::to_string(t.ReplayTies),
        std::to_string(t.ReplayOvertimeLosses),
        std::to_string(t.ShootoutWins),
        mode(goals, "##0.00"),
        mode(against, "##0.00"),
        mode(assists, "##0.0"),
        mode(shots, "##0.0"),
        mode(shotsAgainst, "##0.0"),
        pct(faceoffsWon + faceoffsLost != 0
                ? static_cast<double>(faceoffsWon) / (faceoffsWon + faceoffsLost) * 100
                : 0.0),
        pct(shots >= 1 ? static_cast<double>(goals) / shots * 100 : 0.0),
        mode(pim, "##0.0"),
        platform::FormatNumber(
            shotsAgainst >= 1 ? static_cast<double>(shotsAgainst - against) / shotsAgainst : 0.0, "###.000"),
        std::to_string(shutouts),
        mode(hits, "##0.0"),
        mode(blocked, "##0.0"),
        mode(takeaways, "##0.0"),
        pct(ppChances >= 1 ? static_cast<double>(ppGoals) / ppChances * 100 : 0.0),
        pct(shorthanded >= 1 ? (1 - static_cast<double>(ppAllowed) / shorthanded) * 100 : 0.0),
        std::to_string(ShownFights(int16At(t, kFightsAt), gp))};
    return s;
}

}  // namespace

// Dividing by games plus one avoids a zero divisor and moves the limit slightly: over 82 games,
// 249 fights give exactly 3 and stay, while 250 show as 0. Counts up to 200 are kept whatever the
// games.
int ShownFights(int fights, int gamesPlayed) {
    return fights > 200 && static_cast<double>(fights) / (gamesPlayed + 1) > 3 ? 0 : fights;
}

platform::Grid BuildTeamHistoryGrid(const std::vector<core::TeamRecord>& seasons,
                                    const core::TeamRecord& current, bool gameAverages, double gridWidth) {
    std::array<std::string, 4> names = {reduced(current.Abbreviation), reduced(current.AlsoKnownAs[0]),
                                        reduced(current.AlsoKnownAs[1]), reduced(current.AlsoKnownAs[2])};
    std::vector<Season> rows;
    for (const core::TeamRecord& t : seasons) {
        // Shootout wins are not added to the decisions counted here.
        const int gp = t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
        if (gp == 0) continue;
        if (std::find(names.begin(), names.end(), reduced(t.Abbreviation)) == names.end()) continue;
        rows.push_back(seasonRow(t, gp, gameAverages));
    }
    // A stable sort keeps seasons of the same year in their file order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Season& a, const Season& b) { return a.year < b.year; });

    platform::Grid grid(1 + static_cast<int>(rows.size()), kHistoryColumns, 1, 0);
    // At the design width the scale is 1 and the columns add up to 12350 twips, just inside the
    // 12495 available.
    const double scale = gridWidth / kHistoryDesignWidth;
    for (int c = 0; c < kHistoryColumns; ++c) {
        grid.setText(0, c, kHeaders[static_cast<std::size_t>(c)]);
        int width = c == 0 ? 475 : c == 1 ? 1375 : 500;
        const std::string key = reduced(kHeaders[static_cast<std::size_t>(c)]);
        if (c >= 2 && (key == "W" || key == "L" || key == "OL" || key == "T" || key == "GP" || key == "SO"))
            width = 400;
        if (c >= 2 && key == "FIGHTS") width = 600;
        grid.setColWidth(c, static_cast<int>(platform::RoundHalfEven(width * scale)));
    }
    // Grid row 0 holds the headers, so season r goes to row r + 1.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kHistoryColumns; ++c)
            grid.setText(static_cast<int>(r) + 1, c, rows[r].cells[static_cast<std::size_t>(c)]);
    return grid;
}

}  // namespace team
