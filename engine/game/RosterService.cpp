/*
 * Passes each roster request for a side on to the team loader's code, and does nothing for a side
 * that ValidSide refuses. The first three methods build a new loader context on each call; zeroing
 * goes straight to the player's record.
 */
#include "engine/game/RosterService.h"

#include "core/records/ZeroStatistics.h"
#include "core/teamload/ComputerGM.h"
#include "core/teamload/GeneralManager.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine {

namespace {

// The team loader's context for one side of the game.
core::TeamLoad sideLoad(GameContext& ctx, int side) {
    // The side indexes SideTeam here with no check of its own, so callers test ValidSide before
    // they call.
    core::TeamLoad load{ctx.league,
                        ctx.era,
                        ctx.dice,
                        ctx.game.Sides,
                        ctx.game.Sides.SideTeam[side],
                        side,
                        ctx.game.start.GameMonth,
                        ctx.game.start.GameDay,
                        {}};
    return load;
}

}  // namespace

void RosterService::SetSideRosterLimits(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    core::TeamLoad load = sideLoad(ctx, side);
    core::SetSideRosterLimits(load);
}

void RosterService::CountDressedPlayers(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    core::TeamLoad load = sideLoad(ctx, side);
    core::CountDressedPlayers(load);
}

void RosterService::SetRosterToLeagueLimit(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    core::TeamLoad load = sideLoad(ctx, side);
    core::SetRosterToLeagueLimit(load, ctx.game.start.NetClient);
}

void RosterService::ZeroPlayer(GameContext& ctx, int side, int slot, int kind) {
    // Slots 0 and kSideSlots + 1 pass as well, the range play::Player reads; ValidSlot would
    // refuse both.
    if (!play::ValidSide(side) || slot < 0 || slot > core::kSideSlots + 1 || kind < 1 || kind > 3) return;
    core::ZeroPlayer(ctx.game.Sides.SidePlayers[side][slot], kind);
}

}  // namespace engine
