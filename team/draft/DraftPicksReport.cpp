/*
 * Builds one team's report by scanning the whole pick grid and then the manual pick log, without
 * changing either. Lines come out in round and pick order, followed by the manual picks in log
 * order. Nothing is written to a file here; the caller gets the lines.
 */
#include "team/draft/DraftPicksReport.h"

#include <algorithm>

#include "core/records/PositionText.h"
#include "platform/Text.h"
#include "team/gm/Transactions.h"

namespace team::draft {

namespace {

// The player's text starts in column 8, after the longest label " 35-255".
constexpr std::size_t kTextColumn = 8;

// Pads to 7 characters: " 2-7" gains three blanks. A longer label would be left whole, not cut.
std::string atTextColumn(std::string label) {
    if (label.size() < kTextColumn - 1) label.resize(kTextColumn - 1, ' ');
    return label;
}

std::string playerText(const core::League& league, int player) {
    const auto n = static_cast<std::size_t>(player);
    const core::PlayerRecord none;
    // A number beyond the table falls back to a blank record, so the line still appears.
    const core::PlayerRecord& p = n < league.Players.size() ? league.Players[n] : none;
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + " - " +
           PositionText(p);
}

}  // namespace

std::vector<std::string> DraftPicksReportLines(const core::League& league, const DraftState& state,
                                               int team) {
    std::vector<std::string> lines{platform::TrimSpaces(DraftTeamName(league, team)) + " Draft Report"};
    for (int r = 1; r <= std::min(state.RoundCount(), kDraftRounds); ++r)
        for (int p = 1; p <= kDraftPicks; ++p) {
            if (state.PickTeam(r, p) != team) continue;
            const std::string round = std::to_string(r);
            // A one-digit round gets a leading blank, so the dashes of " 2-7" and "12-7" line up.
            std::string line = (round.size() < 2 ? " " + round : round) + "-" + std::to_string(p);
            const int player = state.PickPlayer(r, p);
            if (player > 0) line = atTextColumn(line) + playerText(league, player);
            lines.push_back(line);
        }
    const core::DraftLogPicksRecord& log = state.files.DraftLogPicks;
    for (std::size_t i = 0; i < log.ManualPickTeam.size(); ++i)
        if (log.ManualPickTeam[i] == team && log.ManualPickPlayer[i] > 0)
            lines.push_back(atTextColumn(" FA") + playerText(league, log.ManualPickPlayer[i]));
    return lines;
}

}  // namespace team::draft
