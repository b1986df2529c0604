#pragma once
// What the game start and the per-play driver call in the subsystems around them: the play
// resolution, the participant pickers and the computer coach, penalties, lines, the play box
// and clock, the narration, the presenter, and the few league services a game start needs.
//
// `PlayServices` is one interface with a minimal default for every routine, so the driver
// runs before every subsystem is written and a test can script any routine by overriding it
// (a scripted resolution, a counting picker). Each owning subsystem overrides its routines in
// its own class. The defaults do nothing unless their comment says otherwise.
//
// Every routine works on the game state through `GameContext`; a routine that works on one
// side (`CurrentSide` in the game's own terms) takes the side as its argument.
#include "core/Dice.h"
#include "core/settings/EraTable.h"
#include "core/league/League.h"
#include "core/settings/PhraseTable.h"
#include "core/records/SetupRecord.h"
#include "engine/Game.h"
#include "engine/GameView.h"
#include "engine/WaitService.h"

namespace engine {

class PlayServices;

// Everything a game routine reaches: the game, the league it is played in, the era table,
// the one random source, the services, the screen and the wait service.
struct GameContext {
    Game& game;
    core::League& league;
    const core::EraTable& era;
    core::Dice& dice;
    PlayServices& services;
    GameView& view;
    WaitService& wait;
    const core::PhraseTable* phrases = nullptr;  // the play-by-play phrases; null: none loaded
    const core::SetupRecord* setup = nullptr;    // program settings; null: defaults (all off)

    core::RulesRecord& rules() { return league.Rules.LeagueRules; }
    const core::RulesRecord& rules() const { return league.Rules.LeagueRules; }
};

class PlayServices {
public:
    virtual ~PlayServices() = default;

    // --- play resolution ---
    virtual void ResolvePlay(GameContext& ctx);

    // --- participants, faceoffs and the computer coach ---
    virtual void PickShooter(GameContext& ctx);
    // The passers ahead of the next decision (written elsewhere as the puck-handler and the
    // shot-passer picks; one routine).
    virtual void PickPassers(GameContext& ctx);
    virtual void PickCoveringDefender(GameContext& ctx);
    virtual void PickShotBlocker(GameContext& ctx);
    virtual void PickTakeawayPlayer(GameContext& ctx);
    virtual void PickHitter(GameContext& ctx);
    virtual void PickPenalizedPlayer(GameContext& ctx);
    virtual void PickShootoutShooter(GameContext& ctx);
    virtual void AssignZoneSpots(GameContext& ctx);
    virtual void SetSpotPhrases(GameContext& ctx);
    virtual void FillPlayCallList(GameContext& ctx);
    virtual void ComputeOnIceRatings(GameContext& ctx);
    virtual void ResolveFaceoff(GameContext& ctx);
    virtual void SetComputerTactics(GameContext& ctx, int side);
    virtual void ComputerCoachStep(GameContext& ctx);

    // --- penalties, fights and injuries ---
    virtual void ComputeFightLikelihood(GameContext& ctx);
    virtual void ResolvePenalty(GameContext& ctx);
    virtual void PickFighters(GameContext& ctx);
    virtual void AnnounceDelayedPenalty(GameContext& ctx);
    virtual void ResolveInjury(GameContext& ctx);

    // --- lines on the ice ---
    // Default: each side's skaters are 5 less those whose box time takes a skater off (never
    // below 3); rebuilds StrengthText and PowerPlaySide.
    virtual void SetManpower(GameContext& ctx);
    virtual void ChangeLines(GameContext& ctx, int side);
    virtual void ApplyGamePlanLines(GameContext& ctx, int side);
    virtual void PickExtraAttacker(GameContext& ctx, int side);

    // --- play box and game clock ---
    virtual void SetPlayBox(GameContext& ctx);
    virtual void ComputePlayPotential(GameContext& ctx);
    // Default: a play takes at least 3 seconds.
    virtual void ComputePlayTime(GameContext& ctx);
    // Default: runs PlayTime off the clock; at 0 the next regulation period begins with a
    // centre faceoff, after the last one the game is over.
    virtual void RunClock(GameContext& ctx);
    virtual void StopAtSimPoint(GameContext& ctx);
    virtual void FillShootoutList(GameContext& ctx);

    // --- play-by-play narration ---
    virtual void DescribePass(GameContext& ctx);
    virtual void DescribeCenteringPass(GameContext& ctx);
    virtual void DescribePassToPoint(GameContext& ctx);
    virtual void DescribeClearOrDump(GameContext& ctx);
    virtual void DescribeBlockedShot(GameContext& ctx);
    virtual void DescribeTurnover(GameContext& ctx);
    virtual void DescribeRush(GameContext& ctx);
    virtual void DescribeBreakout(GameContext& ctx);
    virtual void DescribeZoneAdvance(GameContext& ctx);
    virtual void DescribeSkateToCenter(GameContext& ctx);
    virtual void DescribeCarryUpIce(GameContext& ctx);
    virtual void DescribeShotSetup(GameContext& ctx);
    virtual void DescribeCarrierPressure(GameContext& ctx);
    virtual void DescribeGameSituation(GameContext& ctx);
    virtual void DescribeDefendersBack(GameContext& ctx);
    virtual void DescribeLineChange(GameContext& ctx);
    virtual void DescribeRegroup(GameContext& ctx);
    virtual void DescribeDeke(GameContext& ctx);
    virtual void DescribeRunningOutClock(GameContext& ctx);
    virtual void DescribeForecheckWin(GameContext& ctx);
    virtual void DescribeGoalRemark(GameContext& ctx);
    virtual void DescribeGoalieOutlet(GameContext& ctx);
    virtual void DescribeGoalConfirmed(GameContext& ctx);
    virtual void DescribeForcedClear(GameContext& ctx);
    virtual void DescribePeriodEnd(GameContext& ctx);
    virtual void DescribeShot(GameContext& ctx);
    virtual void DescribeGoal(GameContext& ctx);
    virtual void DescribeSave(GameContext& ctx);
    virtual void DescribeGoalieFreeze(GameContext& ctx);
    virtual void DescribeMissedShot(GameContext& ctx);
    virtual void DescribeRebound(GameContext& ctx);
    virtual void DescribePuckBattle(GameContext& ctx);
    virtual void DescribePuckRecovered(GameContext& ctx);
    virtual void DescribePossession(GameContext& ctx);
    virtual void DescribeFeedPass(GameContext& ctx);
    virtual void DescribeIcing(GameContext& ctx);
    virtual void DescribeOffside(GameContext& ctx);
    virtual void DescribeBlueLineEntry(GameContext& ctx);
    virtual void DescribeHit(GameContext& ctx);
    virtual void DescribeDumpIn(GameContext& ctx);
    virtual void DescribePassAhead(GameContext& ctx);
    virtual void DescribeAfterWhistle(GameContext& ctx);
    virtual void BreakDefenderStick(GameContext& ctx);

    // --- play presenter ---
    // Default: counts the play (PlayNumber) and empties PlayLogHeader, as the presenter does
    // after showing a play.
    virtual void ShowPlayResult(GameContext& ctx);

    // --- shot video, sound and speech ---
    virtual void LogShotForVideo(GameContext& ctx);
    virtual void BuildGoalAnnouncement(GameContext& ctx);
    virtual void PlayStoppageSound(GameContext& ctx);
    virtual void PlayCrowdReaction(GameContext& ctx);

    // --- network play and the league's ticker ---
    virtual void SendGameUpdate(GameContext& ctx);
    virtual void AppendTickerRecord(GameContext& ctx);

    // --- computer general manager (dressed rosters before a game) ---
    // Defaults: the team loader's routines for the side's team.
    virtual void SetSideRosterLimits(GameContext& ctx, int side);
    virtual void CountDressedPlayers(GameContext& ctx, int side);
    virtual void SetRosterToLeagueLimit(GameContext& ctx, int side);

    // --- league tools ---
    // Default: zeroes statistics block `kind` (1..3) of the player in roster slot `slot`.
    virtual void ZeroPlayer(GameContext& ctx, int side, int slot, int kind);
};

}  // namespace engine
