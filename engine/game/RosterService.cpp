#include "engine/game/RosterService.h"

#include "core/teamload/ComputerGM.h"
#include "core/teamload/GeneralManager.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine {

namespace {

// The team loader's context for one side of the game.
core::TeamLoad sideLoad(GameContext& ctx, int side) {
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

// A byte of the record that no named field holds.
void clearUnnamedByte(core::PlayerRecord& p, std::size_t offset) {
    if (offset < p.raw.size()) p.raw[offset] = 0;
}

// A statistics block but its last byte, the goalie's overtime losses, which the block's
// kind keeps across a clearing in the home and game-high groups.
void clearBlockButLast(core::StatBlockRecord& b) {
    const std::uint8_t overtimeLosses = b.OvertimeLosses;
    b = core::StatBlockRecord{};
    b.OvertimeLosses = overtimeLosses;
}

// The real season's statistics and penalty counts.
void clearReal(core::PlayerRecord& p) {
    p.stats(1) = core::StatBlockRecord{};
    clearBlockButLast(p.HomeStats[core::PlayerRecord::kindIndex(1)]);
    clearUnnamedByte(p, 668);
    clearUnnamedByte(p, 691);
    p.RealFights = 0;
    p.RealMinors = p.RealMajors = p.RealMisconducts = p.RealMatchPenalties = 0;
}

// Every replayed-season field of the record.
void clearReplay(core::PlayerRecord& p) {
    constexpr int k = 2;
    p.SeasonFightCount = 0;
    clearUnnamedByte(p, 134);
    p.stats(k) = core::StatBlockRecord{};
    clearBlockButLast(p.HomeStats[core::PlayerRecord::kindIndex(k)]);
    clearBlockButLast(p.GameHighs[core::PlayerRecord::kindIndex(k)]);
    clearUnnamedByte(p, 668);
    p.StarCounts = {};
    p.PointStreak = p.GoalStreak = p.AssistStreak = 0;
    clearUnnamedByte(p, 675);
    p.GamesWithoutMisconduct = p.ShutoutStreak = p.SavesInARow = 0;
    p.ReplayMajors = 0;
    p.ReplayMisconducts = p.ReplayGameMisconducts = p.ReplayMatchPenalties = 0;
    p.ReplaySuspensions = 0;
    p.HighPoints = 0;
    p.AbsenceGameCount = 0;
    clearUnnamedByte(p, 697);
    p.ReplayFights = 0;
    p.EvenOnIceCounts = {};
    p.ConsecutiveGoalieGames = 0;
    p.ReplayMinors = 0;
    p.SuspensionGames = 0;
    for (int zone = 1; zone <= 6; ++zone) {
        p.ShotsByZone[core::PlayerRecord::zoneIndex(k, zone)] = 0;
        p.GoalsByZone[core::PlayerRecord::zoneIndex(k, zone)] = 0;
    }
    p.PowerPlayShots[core::PlayerRecord::pairIndex(k)] = 0;
    p.LastGameGoals = p.LastGameAssists = p.LastPenaltyMinutes = p.LastGoalsAgainst = 0;
    p.LastShutoutShots = p.LastGameShutout = 0;
    p.LastShutoutOpponent = std::string(15, ' ');
    p.GreatSaves[core::PlayerRecord::pairIndex(k)] = 0;
    p.EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(k)] = 0;
    p.ScoringChances = 0;
    p.GoalieStarts = 0;
    p.HatTricks = 0;
}

// The current game's statistics and counts, which every game starts again from zero.
void clearGame(core::PlayerRecord& p) {
    constexpr int k = 3;
    p.stats(k) = core::StatBlockRecord{};
    clearBlockButLast(p.GameHighs[core::PlayerRecord::kindIndex(k)]);
    clearUnnamedByte(p, 668);
    p.GameMajors = 0;
    p.GameMisconducts = p.GameGameMisconducts = p.GameMatchPenalties = 0;
    p.CurrentGameFights = 0;
    p.GoalieInNetMark = 0;
    p.GameMinors = 0;
    for (int zone = 1; zone <= 6; ++zone) {
        p.ShotsByZone[core::PlayerRecord::zoneIndex(k, zone)] = 0;
        p.GoalsByZone[core::PlayerRecord::zoneIndex(k, zone)] = 0;
    }
    p.PowerPlayShots[core::PlayerRecord::pairIndex(k)] = 0;
    p.GreatSaves[core::PlayerRecord::pairIndex(k)] = 0;
    p.EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(k)] = 0;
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
    if (!play::ValidSide(side) || slot < 0 || slot > core::kSideSlots + 1 || kind < 1 || kind > 3) return;
    core::PlayerRecord& p = ctx.game.Sides.SidePlayers[side][slot];
    if (kind == 1)
        clearReal(p);
    else if (kind == 2)
        clearReplay(p);
    else
        clearGame(p);
}

}  // namespace engine
