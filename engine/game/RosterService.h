#pragma once
// The seam of the dressed rosters and statistics before a game. The computer general manager's dressed
// rosters before a game, and zeroing a player's statistics. The routines here are the defaults; a test or a
// front end derives from this class and overrides the routine it replaces, and puts its object in
// PlayServices.

namespace engine {

struct GameContext;

class RosterService {
public:
    virtual ~RosterService() = default;

    // The team loader's routine for the side's team.
    virtual void SetSideRosterLimits(GameContext& ctx, int side);
    // The team loader's routine for the side's team.
    virtual void CountDressedPlayers(GameContext& ctx, int side);
    // The computer general manager dresses and scratches the side's players to the league's limits.
    virtual void SetRosterToLeagueLimit(GameContext& ctx, int side);
    // Zeroes the statistics of `kind` (1 real, 2 replayed season, 3 current game) of the player in
    // roster slot `slot`: its blocks and every count the record keeps for that kind.
    virtual void ZeroPlayer(GameContext& ctx, int side, int slot, int kind);
};

}  // namespace engine
