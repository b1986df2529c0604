// The opening of every play step: manual-entry overrides, the per-play clean slate, fast mode,
// the starting goalies, the agitated skaters; and the after-whistle scrums that use them at the
// end of the step.
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;

namespace {

// A skater this fresh may be agitated.
constexpr double kAgitationEnergy = 95;

void markAgitatedPlayers(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool realisticFights = ctx.rules().FightFrequency == 3;
    for (int side = 1; side <= 2; ++side) {
        for (int pos = 5; pos >= 1; --pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            const double r = dice.Fraction();
            const bool fresh = slot > 0 && g.energy.PlayerEnergy[side][slot] >= kAgitationEnergy;
            const double t1 = g.Sides.FightTendency[1][side][slot];
            const int d2 = dice.RollDie(2);  // rolled for a tired skater too
            const bool candidate = fresh && (d2 == 1 || t1 > r * 10 + 5);
            if (!candidate) continue;
            const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
            const int replayGames = p.stats(2).GamesPlayed;
            const double t2 = g.Sides.FightTendency[2][side][slot];
            double ratio = 1;
            if (replayGames >= dice.RollDie(3) + 3 && t1 > 0 && t2 > 0 && realisticFights) ratio = t2 / t1;
            bool passed = false;
            const double r1 = dice.Fraction();
            const double r2 = dice.Fraction();
            if (r1 * 30 + 10 < replayGames && r2 * 0.4 + 0.9 > ratio) passed = true;
            if (dice.RollDie(2) == 1) passed = true;
            const double r3 = dice.Fraction();
            if (passed && r3 * 20 + 5 <= t1) g.resolution.AgitatedPlayers[side] = slot;
        }
    }
}

}  // namespace

void BeginPlayStep(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const bool manual = g.modes.ManualEntry;

    rs.CarrierDisplaySlot = {};
    rs.CurrentLogEntry = 0;
    // The rink places the carrier's teammates after the play by where the puck was at its start.
    g.ice.PreviousChosenSlot = g.ice.ChosenSlot;
    rs.PlaySummaryText.clear();
    g.driver.TimeoutCalledThisPlay = false;
    g.marks.DumpInPlay = false;
    g.marks.DumpInLine = 0;
    // Where the zone-entry carrier stands is worked out afresh by this step's choice of him.
    g.participants.ZoneEntryPosition = 0;
    g.participants.ZoneEntryMarker = 0;

    if (g.marks.DrawPlayWon) g.flow.PlayResult = Word::OffenseZone;
    g.marks.DrawPlayWon = false;
    if (g.ice.SkatersOnIce[1] == g.ice.SkatersOnIce[2]) g.specialTeams.PowerPlayCountGuard = 0;
    g.participants.GoaliePenalty = 0;
    g.incident.GoaliePenaltyKind = 0;
    for (auto& side : g.penalty.FightMisconductMark) side.fill(0);
    for (auto& side : g.penalty.FightGameMisconductMark) side.fill(0);

    if (g.flow.PlaySituation == Word::Rush && g.flow.RushType == Word::Rush1On0 && !manual &&
        rs.BreakawaySlot > 0)
        g.ice.ActingSlot = rs.BreakawaySlot;

    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    if (g.flow.PlaySituation == Word::OffenseZone && !manual && g.clock.PeriodSecondsLeft > 60 &&
        g.ice.ExtraAttacker[D] == 0) {
        if (dice.RollDie(200) == 1) {
            const int year = SideTeamRecord(ctx, P).SeasonYear;
            const int d30 = dice.RollDie(30);
            const int d3 = dice.RollDie(3);
            if (year <= 1970 + d30 || d3 == 1) g.flow.PlayResult = Word::PuckFrozen;
        }
    }

    g.marks.BoardsFight = false;
    g.fightIncident.FightThisPlay =
        g.box.PenaltySides[1] > 0 && g.box.PenaltySides[2] > 0 && g.box.PenaltyEventKind == 2 ? 1 : 0;

    rs.PreviousGoaliePassTargetName = rs.GoaliePassTargetName;
    rs.GoaliePassTargetName.clear();
    rs.FaceoffWinPlay = g.participants.PlayStartedWithFaceoff == 1;
    g.participants.PlayStartedWithFaceoff = 0;
    rs.SkateToCenterDone = false;
    g.penalty.MatchPenaltyCalled = 0;
    g.narration.TwoLinePassCalled = false;
    g.incident.PostWhistleFightFlag = 0;
    g.participants.BadBlood = 0;  // bad blood raises only the play after the one that showed it
    // The last play's injury and fight marks, the player it hit and its notice of players back
    // belong to that play: the play box, the pauses and the screen read them for it alone.
    g.marks.InjuryPending = false;
    g.fightIncident.PlayEventFlags = {0, 0};
    g.incident.HitPlayerSlot = 0;
    g.pbp.PlayNotice.clear();
    g.penalty.PenaltyLineIndex = 0;
    g.narration.HitNarrated = false;
    g.narration.StickBreakOnPlay = false;
    g.narration.StickBrokeThisPlay = false;
    g.narration.DeflectionFlags[1] = 0;  // a whiff keeps only its own shot from a deflection
    g.narration.ClearedOverGlass = false;
    // The shot's words belong to the step that told its shot: a clear the goalie saves in a later
    // step is not called the earlier step's slap shot.
    g.narration.ShotKindText.assign(kPlainShotWords);
    g.narration.DumpInTurnover = false;
    // A review quiets its own goal's sound and the goalie's freeze after it, not the game's.
    g.narration.GoalReviewed = false;
    // The zone advance, the dump-in, the check on the carrier, the carry and the skate to center
    // are each told at most once a play, and again in every play that has them.
    g.narration.ZoneAdvanceNarrated = false;
    g.narration.DumpInNarrated = false;
    g.narration.CarrierCheckNarrated = false;
    g.narration.CarryNarrated = false;
    g.narration.CenterIceNarrated = false;
    // Who the narration named in the last play (its receiver, its checked carrier, the passer and
    // receiver of its last pass, the goalie's outlet) belongs to that play: a line of this play
    // is never left out or worded for a player it named then. The holder is kept aside first,
    // for the hit that names who had the puck as the play began.
    g.narration.PreviousPuckHolderName = g.narration.PuckHolderName;
    g.narration.PuckHolderName.clear();
    g.narration.PickedReceiverName.clear();
    g.narration.PickedReceiverPosition = 0;
    g.narration.CheckedCarrierName.clear();
    g.narration.PasserName.clear();
    g.narration.PassReceiverName.clear();
    g.narration.SetupPassFlags[0] = 0;
    g.narration.TakeawayNarrated = false;
    g.narration.ForcedBlueLineEntry = false;
    g.narration.OutletReceiverSlot = g.narration.OutletReceiverSide = 0;
    g.narration.CarryPosition = g.narration.DefenderPuckPosition = 0;

    if (g.flow.PlaySituation == Word::Rush) g.marks.LineChangeUnderway[0] = 0;
    if (g.marks.LineChangeUnderway[0] == 1 && !manual && g.flow.PlayResult == Word::ToDefense) {
        // The change is called off: the old unit stays on to defend.
        g.marks.LineChangeUnderway[0] = 0;
        for (int pos = 1; pos <= 5; ++pos) g.ice.OnIceSlots[P][pos] = g.marks.PreviousOnIce[P][pos];
        g.ice.ActingSlot = OnIce(g, P, g.ice.ChosenSlot);
    }

    const Word r = g.flow.PlayResult;
    g.driver.ZoneLetter = r == Word::ToDefense ? 'D' : r == Word::ToNeutral ? 'N' : 'O';
    rs.InjuryOnPlay = false;
    if (!manual) g.participants.TakeawayPosition = 0;
    // Where the rink puts the puck follows this play's events, not an earlier play's.
    g.narration.LastCarrierSlot = g.narration.LastCarrierPos = 0;
    g.narration.OutletPos = g.narration.PassReceiverPos = 0;
    rs.ScrumShownLastPlay = rs.ScrumShown;
    g.incident.ScrumLastPlay = rs.ScrumShown ? 1 : 0;
    rs.ScrumShown = false;
    g.marks.WraparoundChance = false;
    g.narration.PuckOutOfPlay = false;
    g.endStage.SaveOutOfPlay = false;
    rs.ShotLogIndexAtStart = rs.ShotLogIndex;
}

bool RunPlayOpening(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    const bool manual = g.modes.ManualEntry;

    if (manual) {
        g.box.PenaltyEventKind = g.marks.ManualPenaltyEvent;
        if (g.incident.ManualInjurySide > 0 && g.incident.ManualInjurySlot > 0)
            g.flow.PlayResult = Word::None;
    }
    rs.AgitatedPlayers = {};
    BeginPlayStep(ctx);
    if (manual && g.flow.PlayResult == Word::Injury) {
        // The faceoff that follows an entered injury is the period's opening kind of draw.
        g.clock.PlayTime = 0;
        g.flow.PlaySituation = Word::FaceoffCenter1;
    }
    g.modes.FastMode =
        IsComputerSide(g.Sides, 1) && IsComputerSide(g.Sides, 2) && !g.modes.WatchingComputerGame;
    rs.PlayStrengthText = g.flow.StrengthText;
    for (int side = 1; side <= 2; ++side)
        if (rs.StartingGoalies[side] == 0) rs.StartingGoalies[side] = g.ice.OnIceSlots[side][6];
    if (!g.modes.FastMode) ctx.view.HidePlayCallPictures();
    markAgitatedPlayers(ctx);
    if (IsFaceoff(g.flow.PlaySituation) || g.clock.CurrentPeriod < RegulationPeriods(ctx))
        g.ice.OvertimeExtraSkater = {};
    g.driver.PeriodBreak[0] = 0;
    if (manual && OnIce(g, g.flow.PuckSide, g.ice.ChosenSlot) == 0) {
        g.ice.ChosenSlot = ctx.dice.RollDie(2) == 1 ? 5 : 4;
        g.ice.ActingSlot = OnIce(g, g.flow.PuckSide, g.ice.ChosenSlot);
    }
    return g.flow.PlayResult != Word::Delay;
}

void AddPreFaceoffScrum(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    if (g.modes.ManualEntry || !IsFaceoff(g.flow.PlaySituation) || rs.ScrumNarrated) return;
    if (rs.AgitatedPlayers[1] > 0 && rs.AgitatedPlayers[2] > 0) {
        rs.ScrumShown = true;
        ctx.flowNarration.DescribeAfterWhistle(ctx);
    }
}

void AddPenaltyScrum(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    if (g.flow.PlayResult == Word::Penalty && !rs.ScrumShown && ctx.dice.RollDie(2) == 1) {
        const std::string& name = g.penalty.PenaltySeverity;
        if (name == "boarding" || name == "charging") {
            ctx.flowNarration.DescribeAfterWhistle(ctx);
            rs.ScrumShown = true;
            g.marks.BoardsFight = true;
        }
    }
    CheckPostWhistleFight(ctx);
}

}  // namespace engine
