#pragma once
// The draft order of a round-by-round draft: which team holds each pick of each round, filled
// by hand (a first-round pick may be copied to every round, reversed in the even rounds of a
// "Loop" draft) or at random, cleared where no pick is made yet, and a made pick cancelled (the
// player goes back to the free agents). The draft order window (DraftOrderDialog) shows and edits it
// through these routines; the draft room's pick loop reads it.
#include <optional>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/teamload/TeamLoad.h"
#include "team/draft/DraftState.h"

namespace team::draft {

// The pick the team holding pick `pick` of round 1 holds in round `round`: the same number, or
// in the even rounds of a Loop draft the mirrored one (teamCount + 1 - pick).
int MirroredPick(int style, int teamCount, int round, int pick);

// Gives `team` pick (round, pick). In round 1 with `everyRound`, also the mirrored pick of
// every later round up to RoundCount that is not made yet. A team the register cannot hold
// (above 255) is refused with the notice.
std::optional<DraftNotice> AssignPick(DraftState& state, int round, int pick, int team, int teamCount,
                                      bool everyRound);

// Whether any pick of rounds 1..RoundCount and picks 1..teamCount is made.
bool DraftHasBegun(const DraftState& state, int teamCount);

// A random first round (every team of `draftTeams` once, uniformly), copied into all 35 rounds
// with the style's mirroring. Refused once the draft has begun, or when a team cannot be held
// by the register.
std::optional<DraftNotice> RandomDraftOrder(DraftState& state, const std::vector<int>& draftTeams,
                                            core::Dice& dice);

// Empties every cell of rounds 1..RoundCount and picks 1..teamCount whose pick is not made.
void ClearDraftGrid(DraftState& state, int teamCount);

// Cancels the made pick (round, pick): takes the player off his team's roster (written through
// SaveTeam of game side 1) and makes him a free agent with no move to his name (active the whole
// season, so the transactions report does not list the pick), then opens the pick again; the
// cell keeps its team. A player who is on no team 1..288 changes no roster and his record is
// left alone.
// Throws platform::FileError when a league file cannot be read or written.
void CancelPick(core::TeamLoad& load, DraftState& state, int round, int pick);

// "Pick 3", "Round 2", and a cell: the team's name, or once the pick is made "ABC - Name(LW C)".
std::string DraftOrderRowHeading(int pick);
std::string DraftOrderColumnHeading(int round);
std::string DraftOrderCellText(const core::League& league, const DraftState& state, int round, int pick);

}  // namespace team::draft
