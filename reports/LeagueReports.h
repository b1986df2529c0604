#pragma once
// The league reports as whole texts, each from the league in memory and the records it reads,
// changing nothing: the standings, power rankings, all-star teams, MVP standings, the injury list
// and a printout of a comparison grid. The caller writes them into "PVN.txt" and routes them.
#include <string>
#include <vector>

#include "core/Session.h"
#include "reports/ReportWriter.h"

namespace reports {

// Kind "STANDINGS"; StandingsReport follows the league's layout (conference when it is 1).
ReportText DivisionStandingsReport(const core::Session& session);
ReportText ConferenceStandingsReport(const core::Session& session);
ReportText StandingsReport(const core::Session& session);
// Kind "DATABASE".
ReportText PowerRankingsReport(const core::Session& session);
// Kind "DATABASE": the five all-star teams and the hundred MVP candidates, from the player file.
ReportText AllStarTeamsReport(const core::Session& session);
ReportText MvpAwardReport(const core::Session& session);

// The injured players of every active team, read from the team's roster list and the player file
// (kind "DATABASE"): name and positions, the team at column 30, the return date at column 35.
ReportText InjuryReport(const core::Session& session);

// A comparison grid as text (kind "DATABASE"): `cells` row 0 the headings, column 0 the teams;
// `widthsTwips` each column's width on screen. With data row r > 1 current, rows 1..r-1 are
// printed; with row 0 or 1 current, every row.
ReportText GridPrintout(const std::vector<std::vector<std::string>>& cells,
                        const std::vector<int>& widthsTwips, int currentRow);

}  // namespace reports
