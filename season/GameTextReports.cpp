/*
 * Turns the game's play log and play-by-play store into lines of text, leaving the layout to
 * BuildGameSummaryText and BuildPlayByPlayText. Both stores are read from element 1, and each
 * count is first clamped to its capacity, so a negative count reads as empty and one too high
 * stops at the limit.
 */
#include "season/GameTextReports.h"

#include <algorithm>
#include <span>

#include "platform/Text.h"
#include "season/BoxScoreText.h"

namespace season {

namespace {

// Gives an empty text when the team number is below 1 or past the league's list, so the report is
// still built.
std::string sideAbbreviation(const core::League& league, const engine::Game& game, int side) {
    const int team = game.Sides.SideTeam[static_cast<std::size_t>(side)];
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].Abbreviation);
}

}  // namespace

std::vector<std::string> GameSummaryTextOf(const engine::Game& game) {
    std::vector<SummaryEntry> log;
    const int count = std::clamp(game.log.PlayLogIndex, 0, engine::kPlayLogCapacity);
    log.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        const engine::PlayLogEntry& e = game.log.PlayLog[static_cast<std::size_t>(n)];
        log.push_back({e.Period, std::string(e.Clock.view()), std::string(e.Team.view()),
                       std::string(e.Strength.view()), std::string(e.Kind.view()),
                       std::string(e.Text.view())});
    }
    return BuildGameSummaryText(log);
}

// Returns copies, which stay as they are while the game goes on adding lines.
std::vector<std::string> GamePbpLinesOf(const engine::Game& game) {
    const int count = std::clamp(game.control.GamePbpReportCount, 0, engine::kPbpReportCapacity);
    // Element 0 is passed over: a count of 3 copies elements 1 to 3.
    const auto first = game.control.GamePbpReportLines.begin() + 1;
    return std::vector<std::string>(first, first + count);
}

std::vector<std::string> GamePlayByPlayTextOf(const core::League& league, const engine::Game& game) {
    // The report's own store holds the whole game; it is read where it lies, line 1 on.
    const int count = std::clamp(game.control.GamePbpReportCount, 0, engine::kPbpReportCapacity);
    const std::span<const std::string> lines(game.control.GamePbpReportLines.data() + 1,
                                             static_cast<std::size_t>(count));
    return BuildPlayByPlayText(sideAbbreviation(league, game, 1), sideAbbreviation(league, game, 2), lines);
}

}  // namespace season
