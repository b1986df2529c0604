#pragma once
// The short look at a team the game teams form draws when a team is picked for a side: a label
// with the team's year, name and (league games) record in its colours, and the five best-scoring
// forwards, three best-scoring defencemen and the most-used goalie with their statistics, as
// fixed-width lines. Record text in and out; the form converts at its edge.
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/TeamRecord.h"
#include "core/teamload/GameSides.h"

namespace shell {

struct TeamRosterPreview {
    std::string Label;               // "2000 Aldmoor" and, in a league game, "  (w-l-t-otl)"
    std::int32_t LabelFore = 0;      // the label's text colour: the team's first colour
    std::int32_t LabelBack = 0;      // the label's background: the team's second colour
    std::vector<std::string> Lines;  // the picture's lines, two empty ones first
};

// The preview of `team` (its record `record`) from the players loaded into `side` of `sides`.
// `leagueGame`: the label carries the team's record once it has a win or a loss.
TeamRosterPreview TeamRosterPreviewOf(const core::TeamRecord& record, int team, const core::GameSides& sides,
                                      int side, bool leagueGame);

// The scenario's situation rows once teams are picked: "Faceoff", then each side's label (or
// "Visiting Team" / "Home Team" when none is picked) followed by " Possession".
std::vector<std::string> ScenarioSituationRows(const std::string& visitorLabel, const std::string& homeLabel);

}  // namespace shell
