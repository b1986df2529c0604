/*
 * Gives the play driver a working default for each routine, so a game can run with most subsystems
 * absent. Most bodies are empty; the few that act keep the manpower, the clock and the play
 * counter moving, clear a statistics block, or hand a side over to the team loader. They share no
 * state of their own: what they read and write lives in the GameContext passed in. The roster
 * routines build a temporary core::TeamLoad from that context, after the side number has been
 * checked.
 */
#include "engine/EngineServices.h"

#include <algorithm>
#include <string>

#include "core/teamload/TeamLoadPhases.h"

namespace engine {

namespace {

// The team loader's context for one side of the game.
core::TeamLoad sideLoad(GameContext& ctx, int side) {
    // The values go in by position, so their order must match what core::TeamLoad expects.
    // SideTeam is indexed here without a check, which is why callers test validSide first.
    core::TeamLoad load{
        ctx.league,         ctx.era,          ctx.dice, ctx.game.Sides, ctx.game.Sides.SideTeam[side], side,
        ctx.game.GameMonth, ctx.game.GameDay, {}};
    return load;
}

// Sides are numbered 1 and 2; 0 is rejected although the per-side tables are indexed directly by
// side.
bool validSide(int side) { return side == 1 || side == 2; }

}  // namespace

void PlayServices::ResolvePlay(GameContext&) {}

void PlayServices::PickShooter(GameContext&) {}
void PlayServices::PickPassers(GameContext&) {}
void PlayServices::PickCoveringDefender(GameContext&) {}
void PlayServices::PickShotBlocker(GameContext&) {}
void PlayServices::PickTakeawayPlayer(GameContext&) {}
void PlayServices::PickHitter(GameContext&) {}
void PlayServices::PickPenalizedPlayer(GameContext&) {}
void PlayServices::PickShootoutShooter(GameContext&) {}
void PlayServices::AssignZoneSpots(GameContext&) {}
void PlayServices::SetSpotPhrases(GameContext&) {}
void PlayServices::FillPlayCallList(GameContext&) {}
void PlayServices::ComputeOnIceRatings(GameContext&) {}
void PlayServices::ResolveFaceoff(GameContext&) {}
void PlayServices::SetComputerTactics(GameContext&, int) {}
void PlayServices::ComputerCoachStep(GameContext&) {}

void PlayServices::ComputeFightLikelihood(GameContext&) {}
void PlayServices::ResolvePenalty(GameContext&) {}
void PlayServices::PickFighters(GameContext&) {}
void PlayServices::AnnounceDelayedPenalty(GameContext&) {}
void PlayServices::ResolveInjury(GameContext&) {}

// Recounts from the penalty marks on each call, so running it twice gives the same result. With
// two qualifying penalties on side 1 and none on side 2 the skaters are 3 and 5, PowerPlaySide is
// 2 and StrengthText is "3-5".
void PlayServices::SetManpower(GameContext& ctx) {
    Game& g = ctx.game;
    for (int side = 1; side <= core::kSideCount; ++side) {
        int off = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.ShorthandedPenalty[side][slot] == 1 && g.ServingOnly[side][slot] != 1 &&
                g.ServerMark[side][slot] == 0 && g.PenaltySubstituted[side][slot] == 0)
                ++off;
        // A third or fourth qualifying penalty changes nothing here: 5 - 4 would be 1, and the
        // floor keeps 3.
        g.SkatersOnIce[side] = std::max(3, 5 - off);
    }
    g.PowerPlaySide =
        g.SkatersOnIce[1] > g.SkatersOnIce[2] ? 1 : (g.SkatersOnIce[2] > g.SkatersOnIce[1] ? 2 : 0);
    // Both counts are clamped to 0..9 because each is written as a single character offset from
    // '0'.
    g.StrengthText.clear();
    g.StrengthText += static_cast<char>('0' + std::clamp(g.SkatersOnIce[1], 0, 9));
    g.StrengthText += '-';
    g.StrengthText += static_cast<char>('0' + std::clamp(g.SkatersOnIce[2], 0, 9));
}
void PlayServices::ChangeLines(GameContext&, int) {}
void PlayServices::ApplyGamePlanLines(GameContext&, int) {}
void PlayServices::PickExtraAttacker(GameContext&, int) {}

void PlayServices::SetPlayBox(GameContext&) {}
void PlayServices::ComputePlayPotential(GameContext&) {}
void PlayServices::ComputePlayTime(GameContext& ctx) { ctx.game.PlayTime = std::max(ctx.game.PlayTime, 3.0); }
// Ends a period or the game once the clock runs out. The score is not looked at, so a tied game
// also ends after the last regulation period.
void PlayServices::RunClock(GameContext& ctx) {
    Game& g = ctx.game;
    // The cast drops the fraction, so a play of 7.9 seconds takes 7 off the clock.
    g.PeriodSecondsLeft -= static_cast<std::int32_t>(g.PlayTime);
    if (g.PeriodSecondsLeft > 0) return;
    // Time beyond zero is discarded: a play of 10 seconds with 4 left does not shorten the next
    // period.
    g.PeriodSecondsLeft = 0;
    const auto& format = ctx.rules().PeriodFormat;
    if (g.CurrentPeriod < format[0]) {
        ++g.CurrentPeriod;
        // The second format entry is in minutes: 20 gives a clock of 1200 seconds.
        g.PeriodSecondsLeft = static_cast<std::int32_t>(format[1]) * 60;
        g.PlaySituation = "FACEOFF-CENTER-1";
        g.PuckSide = 1;
        g.DefendingSide = 2;
    } else {
        g.GameOver = "Y";
    }
}
void PlayServices::StopAtSimPoint(GameContext&) {}
void PlayServices::FillShootoutList(GameContext&) {}

void PlayServices::DescribePass(GameContext&) {}
void PlayServices::DescribeCenteringPass(GameContext&) {}
void PlayServices::DescribePassToPoint(GameContext&) {}
void PlayServices::DescribeClearOrDump(GameContext&) {}
void PlayServices::DescribeBlockedShot(GameContext&) {}
void PlayServices::DescribeTurnover(GameContext&) {}
void PlayServices::DescribeRush(GameContext&) {}
void PlayServices::DescribeBreakout(GameContext&) {}
void PlayServices::DescribeZoneAdvance(GameContext&) {}
void PlayServices::DescribeSkateToCenter(GameContext&) {}
void PlayServices::DescribeCarryUpIce(GameContext&) {}
void PlayServices::DescribeShotSetup(GameContext&) {}
void PlayServices::DescribeCarrierPressure(GameContext&) {}
void PlayServices::DescribeGameSituation(GameContext&) {}
void PlayServices::DescribeDefendersBack(GameContext&) {}
void PlayServices::DescribeLineChange(GameContext&) {}
void PlayServices::DescribeRegroup(GameContext&) {}
void PlayServices::DescribeDeke(GameContext&) {}
void PlayServices::DescribeRunningOutClock(GameContext&) {}
void PlayServices::DescribeForecheckWin(GameContext&) {}
void PlayServices::DescribeGoalRemark(GameContext&) {}
void PlayServices::DescribeGoalieOutlet(GameContext&) {}
void PlayServices::DescribeGoalConfirmed(GameContext&) {}
void PlayServices::DescribeForcedClear(GameContext&) {}
void PlayServices::DescribePeriodEnd(GameContext&) {}
void PlayServices::DescribeShot(GameContext&) {}
void PlayServices::DescribeGoal(GameContext&) {}
void PlayServices::DescribeSave(GameContext&) {}
void PlayServices::DescribeGoalieFreeze(GameContext&) {}
void PlayServices::DescribeMissedShot(GameContext&) {}
void PlayServices::DescribeRebound(GameContext&) {}
void PlayServices::DescribePuckBattle(GameContext&) {}
void PlayServices::DescribePuckRecovered(GameContext&) {}
void PlayServices::DescribePossession(GameContext&) {}
void PlayServices::DescribeFeedPass(GameContext&) {}
void PlayServices::DescribeIcing(GameContext&) {}
void PlayServices::DescribeOffside(GameContext&) {}
void PlayServices::DescribeBlueLineEntry(GameContext&) {}
void PlayServices::DescribeHit(GameContext&) {}
void PlayServices::DescribeDumpIn(GameContext&) {}
void PlayServices::DescribePassAhead(GameContext&) {}
void PlayServices::DescribeAfterWhistle(GameContext&) {}
void PlayServices::BreakDefenderStick(GameContext&) {}

void PlayServices::ShowPlayResult(GameContext& ctx) {
    ++ctx.game.PlayNumber;
    ctx.game.PlayLogHeader.clear();
}

void PlayServices::LogShotForVideo(GameContext&) {}
void PlayServices::BuildGoalAnnouncement(GameContext&) {}
void PlayServices::PlayStoppageSound(GameContext&) {}
void PlayServices::PlayCrowdReaction(GameContext&) {}

void PlayServices::SendGameUpdate(GameContext&) {}
void PlayServices::AppendTickerRecord(GameContext&) {}

// A side other than 1 or 2 returns quietly, before sideLoad would index the side tables with it.
void PlayServices::SetSideRosterLimits(GameContext& ctx, int side) {
    if (!validSide(side)) return;
    core::TeamLoad load = sideLoad(ctx, side);
    core::SetSideRosterLimits(load);
}
void PlayServices::CountDressedPlayers(GameContext& ctx, int side) {
    if (!validSide(side)) return;
    core::TeamLoad load = sideLoad(ctx, side);
    core::CountDressedPlayers(load);
}
void PlayServices::SetRosterToLeagueLimit(GameContext&, int) {}

// Slots 0 through kSideSlots + 1 are accepted, and anything outside is ignored. Kinds count from 1
// but the blocks from 0, so kind 2 replaces Stats[1] with a fresh record and leaves the other two
// blocks alone.
void PlayServices::ZeroPlayer(GameContext& ctx, int side, int slot, int kind) {
    if (!validSide(side) || slot < 0 || slot > core::kSideSlots + 1 || kind < 1 || kind > 3) return;
    ctx.game.Sides.SidePlayers[side][slot].Stats[static_cast<std::size_t>(kind - 1)] =
        core::StatBlockRecord{};
}

}  // namespace engine
