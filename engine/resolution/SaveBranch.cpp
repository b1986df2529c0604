// A shot stopped by the goalie (or a long clear he stops): the save is told and counted, the
// rebound is drawn and turned into the next situation, and a rebound shot goes back to the
// dispatch as a new shot of the same play.
#include <algorithm>
#include <string>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "engine/resolution/SaveRebound.h"

namespace engine {

using namespace branch;

namespace {

// Carries a stopped shot from the save to the next situation. ResolveSaveBranch tells a long
// clear, has ResolveSaveRebound choose the follow-up word, counts the shot and save, and then
// switches on that word to set who has the puck and where. The counting has to come before the
// switch, because a rebound shot replaces the acting shooter. The result is true when a new shot
// must be dispatched and false when the play is settled. SaveFollowUp is the shared state that
// links the draw to the switch.
constexpr int kStoppageLineKind = 2;     // a line that stops play
constexpr int kDivingSaveOdds = 30;      // one long clear in this many ends in a diving save
constexpr int kLongClearChangePct = 70;  // the line-change share of a long clear, gating the shutout remark

Word DefenseFaceoff(int side) { return side == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21; }

// The name stored for the incident wins; the side's current goalie is used when it is empty.
const std::string& DefendingGoalieName(const Game& g, int D) {
    if (!g.incident.DefendingGoalieName.empty()) return g.incident.DefendingGoalieName;
    return SlotName(g, D, g.ice.CurrentGoalies[D]);
}

// The three phrases come up in shares of 30, 20 and 50 percent.
void TowardsTheNet(GameContext& ctx) {
    const int r = ctx.dice.RollDie(10);
    NewLine(ctx) = r <= 3   ? "rolling towards the net"
                   : r <= 5 ? "bouncing towards the net"
                            : "towards the net";
}

// Expects valid sides and the shooter of the saved shot still in ActingSlot. With an extra
// attacker on for the defending side the shot still counts for the shooter, but no goalie is
// credited.
void CountShotAndSave(GameContext& ctx, int P, int D) {
    Game& g = ctx.game;
    ++g.endStage.SideShots[P];
    // The clamp puts a period past the last slot into that last slot instead of beyond the array.
    ++g.marks.ShotsByPeriod[static_cast<std::size_t>(P)]
                           [static_cast<std::size_t>(std::clamp(g.clock.CurrentPeriod, 0, kPeriodSlots - 1))];
    const int zone = g.marks.ShotZone;
    const int goalie = GoalieOfRecord(g, D);
    core::PlayerRecord& shooter = PlayerAt(g, P, g.ice.ActingSlot);
    const bool netEmpty = g.ice.ExtraAttacker[D] != 0;
    const bool great = g.narration.GreatSaveFlag;
    for (int k = 2; k <= 3; ++k) {
        // A zone outside 1 to 6 has no place in the shooter's zone table and is skipped, while the
        // shot itself is still counted.
        if (zone >= 1 && zone <= 6) AddTo(shooter.ShotsByZone[core::PlayerRecord::zoneIndex(k, zone)], 1);
        AddTo(StatsOf(shooter, k).ShotsOnGoal, 1);
        if (!netEmpty) {
            core::PlayerRecord& keeper = PlayerAt(g, D, goalie);
            AddTo(StatsOf(keeper, k).Saves, 1);
            if (great) {
                AddTo(keeper.GreatSaves[core::PlayerRecord::pairIndex(k)], 1);
                g.pbp.PbpLineEvents[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 'S';
            }
        }
        // The shooting side must have strictly more skaters, so five against five adds nothing
        // here.
        if (g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D])
            AddTo(shooter.PowerPlayShots[core::PlayerRecord::pairIndex(k)], 1);
    }
    // The run of saves stands outside the loop over k; inside it, one save would lengthen the run
    // by two.
    if (!netEmpty) {
        AddTo(PlayerAt(g, D, goalie).SavesInARow, 1);
        if (play::ValidSlot(goalie)) ++g.endStage.GoalieSaveRun[D][goalie];
    }
}

// Mentions a goalie's last-game shutout at most once, as LastGameNoted is set before the line is
// written. Exhibition games get no remark.
void ShutoutRemark(GameContext& ctx, int D, bool longClear) {
    Game& g = ctx.game;
    const int goalie = g.ice.OnIceSlots[D][6];
    if (!play::ValidSlot(goalie)) return;
    const core::PlayerRecord& keeper = g.Sides.SidePlayers[D][goalie];
    const int roll = ctx.dice.RollDie(3);
    // The roll is 1 to 3, so 70 is never below it and 0 always is: the remark can follow a long
    // clear but not an ordinary shot.
    const int changePct = longClear ? kLongClearChangePct : 0;
    if (keeper.LastGameShutout != 1 || g.announce.LastGameNoted[D][goalie] != 0 || IsExhibition(g.Sides) ||
        changePct < roll)
        return;
    g.announce.LastGameNoted[D][goalie] = 1;
    std::string& s = NewLine(ctx);
    narration::Set(s, DefendingGoalieName(g, D), " shutout ", narration::Trim(keeper.LastShutoutOpponent),
                   " last game on ");
    narration::AppendNumber(s, keeper.LastShutoutShots);
    s += " shots";
}

// The clearing defender of a "CLEAR" rebound.
int ClearingPosition(GameContext& ctx, int D) {
    // Two times in three a defenceman, position 4 or 5, clears the puck; otherwise a forward does
    // if his drawn position is filled. An empty choice falls back to position 4, which is not
    // tested again.
    const Game& g = ctx.game;
    int pos = 3 + ctx.dice.RollDie(2);
    if (ctx.dice.RollDie(3) == 1) {
        const int forward = ctx.dice.RollDie(3);
        if (SlotOf(g, D, forward) != 0) pos = forward;
    }
    if (SlotOf(g, D, pos) == 0) pos = 4;
    return pos;
}

// The side taking the draw in its own end is carried by the situation word, while PuckSide is set
// to 1 whichever side defends. A delayed penalty state of 1 leaves the line's kind untouched.
void Faceoff(GameContext& ctx, int D) {
    Game& g = ctx.game;
    SetCurrentSide(ctx, D);
    g.flow.PlaySituation = DefenseFaceoff(D);
    g.flow.PuckSide = 1;
    if (g.box.DelayedPenaltyState != 1)
        g.pbp.PbpLineKinds[static_cast<std::size_t>(g.pbp.PbpLineCount)] = kStoppageLineKind;
}

}  // namespace

// Both sides are checked first because they index the tables below; an invalid one returns false
// with nothing changed.
bool ResolveSaveBranch(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    if (!play::ValidSide(P) || !play::ValidSide(D)) return false;
    // Must be read now, since PlayResult is overwritten with Save before the shutout remark needs
    // to know.
    const bool longClear = g.flow.PlayResult == Word::ClearSave;

    g.marks.SaveFollowUp = Word::Freeze;
    if (longClear) {
        // Half of the long clears come off something: three eighths off the boards and one eighth
        // off the glass.
        if (ctx.dice.RollDie(2) == 1) {
            std::string& s = NewLine(ctx);
            s = "off the boards";
            if (ctx.dice.RollDie(4) == 1) s = "off the glass";
        }
        TowardsTheNet(ctx);
        if (ctx.dice.RollDie(kDivingSaveOdds) == 1) {
            // Dive serves only as a mark within this method. It skips the rebound draw and the
            // save description, and is turned back into Freeze so that the switch ends in a
            // faceoff.
            g.marks.SaveFollowUp = Word::Dive;
            narration::Set(NewLine(ctx), DefendingGoalieName(g, D), " is behind the net!");
            NewLine(ctx) = "he dives for the puck";
            NewLine(ctx) = "and makes the save!";
        }
    }
    // Cleared before the save is told, so that a great save from an earlier shot is not credited
    // again by CountShotAndSave.
    g.narration.GreatSaveFlag = false;
    if (g.marks.SaveFollowUp != Word::Dive) {
        ResolveSaveRebound(ctx);
        g.narration.SaveOutcome = g.marks.SaveFollowUp;
        ctx.shotNarration.DescribeSave(ctx);
    } else {
        g.marks.SaveFollowUp = Word::Freeze;
    }

    g.flow.PlayResult = Word::Save;
    SetCurrentSide(ctx, D);
    // A shot without a zone is booked in zone 3, which must be set before counting because zone 0
    // is left out of the zone table.
    if (g.marks.ShotZone == 0) g.marks.ShotZone = 3;
    CountShotAndSave(ctx, P, D);

    const Word follow = g.marks.SaveFollowUp;
    switch (follow) {
        case Word::GoaliePass:
            ctx.shotNarration.DescribeGoalieOutlet(ctx);
            g.flow.PlaySituation = Word::DefenseZone;
            g.flow.PuckSide = D;
            SetCurrentSide(ctx, D);
            return false;
        case Word::ReboundShot:
            return TakeReboundShot(ctx);
        case Word::ReboundOffenseZone:
        case Word::ReboundNeutralZone:
            ctx.shotNarration.DescribeRebound(ctx);
            g.driver.PuckBattleSide = P;
            g.resolution.NewCarrierSide = P;
            PickNewPuckCarrier(ctx);
            ctx.shotNarration.DescribePuckRecovered(ctx);
            SetCurrentSide(ctx, P);
            g.flow.PlaySituation = follow == Word::ReboundOffenseZone ? Word::OffenseZone : Word::NeutralZone;
            g.flow.PuckSide = P;
            return false;
        case Word::Clear: {
            g.incident.HitThisPlay = 0;
            const int pos = ClearingPosition(ctx, D);
            const int slot = SlotOf(g, D, pos);
            g.ice.ActingPlayerName = SlotName(g, D, slot);
            NarratePossessionOf(ctx, D, slot);
            SetCurrentSide(ctx, D);
            // The defenders only get it out of the zone; the shooting side keeps the puck. The
            // clear is told by where it ends, so the situation it leads to is set first.
            g.flow.PlaySituation = ctx.dice.RollDie(10) == 1 ? Word::DefenseZone : Word::NeutralZone;
            ctx.puckNarration.DescribeForcedClear(ctx);
            g.flow.PuckSide = P;
            return false;
        }
        case Word::DefenseZone:
            // The rebound is told in half the cases and a battle for the puck in one of seventeen,
            // but the defenders end up with it regardless.
            if (ctx.dice.RollDie(2) == 1) ctx.shotNarration.DescribeRebound(ctx);
            g.driver.PuckBattleSide = D;
            g.endStage.PuckBattleOtherSide = D;
            if (ctx.dice.RollDie(17) == 1) ctx.shotNarration.DescribePuckBattle(ctx);
            g.resolution.NewCarrierSide = D;
            PickNewPuckCarrier(ctx);
            ctx.shotNarration.DescribePuckRecovered(ctx);
            SetCurrentSide(ctx, D);
            g.flow.PuckSide = D;
            g.flow.PlaySituation = Word::DefenseZone;
            return false;
        case Word::ReboundOutOfPlay:
            narration::Set(CurrentLine(ctx), "deflected out of play by ", DefendingGoalieName(g, D));
            Faceoff(ctx, D);
            return false;
        // Save arrives here when the rules forbid goalie passing. It is told like a freeze but
        // brings no shutout remark.
        default:  // "FREEZE" or "SAVE"
            ctx.shotNarration.DescribeGoalieFreeze(ctx);
            SetCurrentSide(ctx, D);
            if (follow == Word::Freeze) ShutoutRemark(ctx, D, longClear);
            Faceoff(ctx, D);
            return false;
    }
}

}  // namespace engine
