#pragma once
// Repairs of the free agents (team 999) of the league's player file: each free agent's real
// penalty counts summed from his records with teams, and the players a backup player file holds
// beyond the end of the player file taken back as free agents.
#include "tools/dev/TeamTools.h"

namespace tools {

// The backup player file beside "HKPLAYER".
inline constexpr const char* kPlayerBackupFileName = "HKPLAYER - ORIGINAL";

// Every free agent with real games gets, as his real minors, majors, misconducts and game
// misconducts, the sums over the team records (teams 1 to 288) of his exact names and age that
// have real games; one without real games gets 0. A sum past a byte stays at 255. Shows the number
// of free agents.
ToolOutcome AddPartialPenaltiesForFreeAgents(const TeamToolTarget& target, DevPrompter& prompter);

// The backup's records past the end of "HKPLAYER" whose team is not 0 written at their own
// numbers as free agents, in one replacement of the file; "DONE!" (the league is to be reloaded).
ToolOutcome RestoreExtraPlayersAsFreeAgents(const TeamToolTarget& target, DevPrompter& prompter);

}  // namespace tools
