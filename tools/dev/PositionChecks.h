#pragma once
// Checks of the players' positions against their real faceoffs and special-teams ice time, after a
// season's positions and lines are in place: the check-up of every rostered player, the faceoff
// position report and the centre removal. A forward may play centre here only when he takes
// faceoffs, so centre-wings whose faceoff rate is almost nil lose the centre flag.
#include <string>
#include <vector>

#include "tools/dev/TeamTools.h"

namespace tools {

// What the check-up knows of one rostered player besides his record.
struct CheckUpContext {
    double GamesTimesMinutes = 0;  // real games played times estimated minutes per game
    bool FirstPowerPlay = false, SecondPowerPlay = false;
    bool FirstPenaltyKill = false, SecondPenaltyKill = false;
};
// The check-up's findings for one player, each the text that follows his name; clears the centre
// flag of a centre-wing whose faceoff rate is below 0.5 instead of listing him. A player without
// minutes has no faceoff rate and skips the faceoff tests.
std::vector<std::string> CheckUpFindings(core::PlayerRecord& player, const CheckUpContext& context);
// Every rostered player of every active team checked; the teams where the check cleared a centre
// flag saved; the findings returned as the report.
ToolOutcome CheckUpReport(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
