// A missed or blocked shot: its statistics and narration, where the loose puck goes, and what
// follows: the attack goes on, a rebound is shot, the defence clears or gains the puck, the puck
// leaves the ice, or icing is called on a miss at an empty net.
#include <algorithm>

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;
using frame::NameOf;
using narration::Set;

namespace {

// These factors scale the stay band, the share of rolls that leave the puck with the attack. They
// matter only at even manpower, since LoosePuckBands replaces the band for an edge of one or two.
constexpr double kStrongDefenderStay = 0.7;
constexpr double kWeakDefenderStay = 1.3;
constexpr int kIcingRuleAllowed = 2;
constexpr int kReboundShotLateSeconds = 300;  // under five minutes left no rebound is shot
// Draws of a rebound shooter before the first able skater is taken in order.
constexpr int kShooterDraws = 300;

void loosePhraseLine(GameContext& ctx) {
    // The roll picks one of the kinds 84 to 86.
    const int kind = 83 + ctx.dice.RollDie(3);
    frame::NewLine(ctx) = narration::PhraseLowVariant(ctx, kind);
}

// The defending side clears the loose puck; the shooting side picks it up again.
void clearLoosePuck(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const int shooting = g.flow.PuckSide;
    const int D = OtherSide(shooting);
    // Position 4 or 5 clears by default. One time in three a position from 1 to 3 is drawn
    // instead, but it counts only if somebody holds it. An empty choice falls back to 4.
    int p = 3 + dice.RollDie(2);
    if (dice.RollDie(3) == 1) {
        const int k = dice.RollDie(3);
        if (g.ice.OnIceSlots[D][k] > 0) p = k;
    }
    if (g.ice.OnIceSlots[D][p] == 0) p = 4;
    const int slot = g.ice.OnIceSlots[D][p];
    g.ice.ActingPlayerName = NameOf(g, D, slot);
    // The defender who gains the loose puck is named, in his team's colours, before he clears it.
    NarratePossessionOf(ctx, D, slot);
    g.flow.PlaySituation = dice.RollDie(10) <= 3 ? Word::DefenseZone : Word::NeutralZone;
    // PuckSide is lent to the defence just for the narration of the clear. It must be back on the
    // shooting side before the new carrier is picked and the recovery told, because the play goes
    // on with that side in possession.
    g.flow.PuckSide = D;
    ctx.puckNarration.DescribeForcedClear(ctx);
    g.flow.PuckSide = shooting;
    rs.NewCarrierSide = shooting;
    PickNewPuckCarrier(ctx);
    ctx.shotNarration.DescribePuckRecovered(ctx);
    frame::SetLastLineSide(ctx, g.flow.PuckSide);
}

}  // namespace

// The slot and side fields are the arguments of DescribePossession, so they are filled before the
// call. Afterwards only RecoverySide is reset, while the named slot and side keep their last
// values.
void NarratePossessionOf(GameContext& ctx, int side, int slot) {
    NarrationState& nar = ctx.game.narration;
    nar.PossessionNamedSlot = slot;
    nar.PossessionNamedSide = side;
    nar.RecoverySide = side;
    ctx.flowNarration.DescribePossession(ctx);
    // The step's later lines take their sides from the puck again.
    nar.RecoverySide = 0;
}

// Picks a shooter for the rebound, tells the pass back to him and overwrites PlayResult with Goal,
// Save or Miss. PuckSide must still be the shooting side on entry.
void ShootLooseRebound(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = OtherSide(P);
    auto& assists = g.marks.PasserSlots;
    // Entry 0 moves to entry 1 and is then emptied. After ResolveLoosePuck has stored the first
    // shooter in entry 0, this makes him entry 1, where the draws below can pass him over.
    assists[1] = assists[0];
    assists[0] = 0;
    rs.RushPassFlagA = 0;

    // An empty position has slot 0 and counts as a rate of 0, so it can't pass the rate tests
    // below.
    auto shots = [&](int slot) { return slot > 0 ? g.Sides.ShotsPer60[1][P][slot] : 0.0; };
    int chosen = 0;
    for (int t = 1; t <= kShooterDraws && chosen == 0; ++t) {
        // The draw starts among positions 1 to 3, with one chance in 100 of moving to 4 or 5. The
        // two blocks that follow give a high-shooting 4 or 5 a further small chance. A rate of 9,
        // for example, passes the first of them when x is below 0.5 and the one-in-50 roll also
        // hits.
        int p = dice.RollDie(3);
        if (dice.RollDie(100) == 1) p = 3 + dice.RollDie(2);
        {
            const double x = dice.Fraction();
            if (dice.RollDie(50) == 1 && x * 6 + 6 < shots(g.ice.OnIceSlots[P][4])) p = 4;
        }
        if (g.ice.OnIceSlots[P][5] > 0) {
            const double x = dice.Fraction();
            if (dice.RollDie(55) == 1 && x * 6 + 6 < shots(g.ice.OnIceSlots[P][5])) p = 5;
        }
        int c = g.ice.OnIceSlots[P][p];
        // For the first 99 draws a remembered passer can't be the shooter, which keeps the man who
        // just shot off his own rebound. From draw 100 he is allowed, so a short bench of
        // candidates can still yield somebody.
        if (t < 100 && (c == assists[0] || c == assists[1])) c = 0;
        if (frame::HasNoStick(g, P, c)) c = 0;
        if (c > 0) {
            const double x = dice.Fraction();
            // A candidate is accepted on a one-in-50 roll or on his shot rate: a rate of 12 passes
            // when x is below 0.5. The separate one-in-five roll accepts anybody left, so even a
            // weak shooter has about a 21.6 percent chance per draw.
            if (dice.RollDie(50) == 1 || x * 10 + 7 < shots(c)) chosen = p;
            if (dice.RollDie(5) == 1) chosen = p;
        }
    }
    if (chosen == 0) {
        // Nobody drawn: the first forward, then anyone, with a stick.
        ++rs.CarrierSearchFallbacks;
        for (int p = 1; p <= 5 && chosen == 0; ++p) {
            const int c = g.ice.OnIceSlots[P][p];
            if (c > 0 && !frame::HasNoStick(g, P, c)) chosen = p;
        }
        // If no skater on positions 1 to 5 has a stick, the previous position is kept, raised to
        // at least 1 so that it is a usable index.
        if (chosen == 0) chosen = std::max(1, g.ice.ChosenSlot);
    }
    // ChosenSlot holds an on-ice position, while ActingSlot holds the roster slot found at that
    // position. Both must be updated together with the name, since the narration and the
    // statistics read them.
    g.ice.ChosenSlot = chosen;
    g.ice.ActingSlot = g.ice.OnIceSlots[P][chosen];
    g.ice.ActingPlayerName = NameOf(g, P, g.ice.ActingSlot);

    const int d = dice.RollDie(10);
    Set(frame::NewLine(ctx),
        d == 1   ? "right back to "
        : d == 2 ? "back towards "
                 : "back to ",
        g.ice.ActingPlayerName);
    g.narration.Shot = ShotKind::ReboundShot;
    const double pct = ValidSlot(g.ice.ActingSlot) ? g.Sides.ShootingPct[P][g.ice.ActingSlot] : 0;
    // The goal chance in 100 is the shooting value times 15, held between 1 and 15. A value of 0.4
    // gives 6, and an invalid shooter counts as 0 and still gets 1.
    const int chance = std::clamp(RoundWeight(pct * 15), 1, 15);
    g.weights.ShotWeight = chance;
    Word& result = g.flow.PlayResult;
    if (dice.RollDie(100) <= chance) {
        result = Word::Goal;
    } else {
        result = Word::Miss;
        // A shot that isn't a goal is saved 56 times in 100, but only with no extra attacker on
        // the defending side. With one on, its net is empty and the shot can only score or miss.
        if (dice.RollDie(100) <= 56 && g.ice.ExtraAttacker[D] == 0) result = Word::Save;
        if (g.ice.ExtraAttacker[D] == 1) result = Word::Miss;
    }
    ctx.shotNarration.DescribeShot(ctx);
}

// An edge of one or two either way replaces the bands whole, so the adjustment for the defender's
// rating is dropped there. Zero and anything beyond two keep the bands passed in.
LooseBands LoosePuckBands(int edge, LooseBands evenBands) {
    switch (edge) {
        case -2:
            return {0, 1, 60, 3};
        case -1:
            return {0, 2, 40, 3};
        case 1:
            return {50, 4, 22, 3};
        case 2:
            return {60, 5, 1, 3};
        default:
            return evenBands;
    }
}

// The bands are stacked in order and the remainder goes to the defence. With stay 50, rebound 4,
// clear 22 and out 3, rolls 1 to 50 stay, 51 to 54 rebound, 55 to 76 clear, 77 to 79 leave the ice
// and 80 to 100 are DefenseZone.
Word LooseBandOf(const LooseBands& b, int roll) {
    if (roll <= b.stay) return Word::OffenseZone;
    if (roll <= b.stay + b.rebound) return Word::ReboundShot;
    if (roll <= b.stay + b.rebound + b.clear) return Word::Clear;
    if (roll <= b.stay + b.rebound + b.clear + b.out) return Word::ReboundOutOfPlay;
    return Word::DefenseZone;
}

// Only decides LoosePuckOutcome and updates the marks around it; moving the puck is left to
// ResolveMissOrBlockBranch. The rules run in sequence and a later one overrides an earlier one, so
// their order is part of the result.
void ResolveLoosePuck(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    Word& outcome = g.narration.LoosePuckOutcome;
    if (g.modes.ManualEntry) {
        // Any side other than 0 or 1 leaves the outcome as it was.
        if (rs.ManualBlockSide == 0) outcome = Word::OffenseZone;
        if (rs.ManualBlockSide == 1) outcome = Word::DefenseZone;
        return;
    }
    const int P = g.flow.PuckSide;
    const int D = OtherSide(P);
    LooseBands b;
    int& defender = g.narration.ReboundDefenderSlot;
    defender = g.ice.OnIceSlots[D][3 + dice.RollDie(2)];
    const int rating = Player(g, D, defender).DefenseRating;
    // The threshold is 8 to 10 for a strong defender and 1 to 5 for a weak one, so both factors
    // can't apply at once. A rating of 9 shrinks the band two times in three, and a 3 widens it
    // three times in five.
    if (rating >= 7 + dice.RollDie(3)) b.stay *= kStrongDefenderStay;
    if (rating <= dice.RollDie(5)) b.stay *= kWeakDefenderStay;
    b = LoosePuckBands(ManpowerEdge(g), b);

    outcome = LooseBandOf(b, dice.RollDie(100));
    const bool emptyOwnNet = g.ice.ExtraAttacker[D] == 1;
    switch (outcome) {
        case Word::OffenseZone:
            if (dice.RollDie(50) == 1) outcome = Word::NeutralZone;
            if (dice.RollDie(6) == 1) g.marks.WraparoundChance = true;
            break;
        case Word::ReboundShot: {
            const int d10 = dice.RollDie(10);
            // Even when nothing else forbids it, a rebound survives only on a 7 to 10, so four in
            // ten of those rolled are shot.
            if (emptyOwnNet || g.clock.PeriodSecondsLeft < kReboundShotLateSeconds ||
                g.ice.SkatersOnIce[P] == 3 || d10 <= 6)
                outcome = Word::DefenseZone;
            break;
        }
        case Word::Clear:
            if (emptyOwnNet || g.box.DelayedPenaltyState != 0) outcome = Word::DefenseZone;
            break;
        case Word::ReboundOutOfPlay:
            if (g.narration.StickBrokeThisPlay || emptyOwnNet || g.box.DelayedPenaltyState > 0)
                outcome = Word::DefenseZone;
            break;
        default:
            break;
    }

    // This is a reference to ReboundDefenderSlot, which later names the man who knocks the puck
    // away. That line is told only when the attack keeps the puck, so the slot is cleared for
    // other outcomes.
    if (outcome != Word::OffenseZone && outcome != Word::NeutralZone) defender = 0;
    if (outcome == Word::OffenseZone && EffectiveSkaters(g, P) < EffectiveSkaters(g, D))
        outcome = Word::DefenseZone;
    if (g.driver.ShortestBoxSecondsCopy <= 4) outcome = Word::DefenseZone;
    const double shooterAssists =
        ValidSlot(g.ice.ActingSlot) ? g.Sides.AssistsPer60[1][P][g.ice.ActingSlot] : 0;
    const bool afterRebound =
        g.marks.SaveFollowUp == Word::Rebound || g.marks.SaveFollowUp == Word::ReboundShot ||
        g.marks.SaveFollowUp == Word::ReboundOffenseZone ||
        g.marks.SaveFollowUp == Word::ReboundNeutralZone || g.marks.SaveFollowUp == Word::ReboundOutOfPlay;
    // After a rebound the attack goes on only if the fraction doesn't exceed the shooter's assist
    // rate: with a rate of 0.3, a draw of 0.5 gives the puck away. The fraction is drawn first on
    // purpose of the expression's order, rebound or not, so swapping the operands would shift
    // later dice.
    if (dice.Fraction() > shooterAssists && afterRebound) outcome = Word::DefenseZone;
    if (outcome == Word::ReboundShot || outcome == Word::OffenseZone) {
        bool stickless = false;
        for (int pos = 1; pos <= 6; ++pos)
            stickless = stickless || frame::HasNoStick(g, P, g.ice.OnIceSlots[P][pos]);
        if (stickless) outcome = Word::DefenseZone;
    }
    if (outcome == Word::ReboundShot || outcome == Word::OffenseZone) {
        // The shooter becomes the first remembered passer of what follows.
        auto& assists = g.marks.PasserSlots;
        auto& spots = g.participants.PasserPositions;
        // Slot, name and position move together so that the three records keep describing the same
        // player. With entry 0 empty nothing moves and entry 1 stays.
        if (assists[0] > 0) {
            assists[1] = assists[0];
            g.marks.SecondPasserName = g.marks.FirstPasserName;
            spots[1] = spots[0];
        }
        assists[0] = g.ice.ActingSlot;
        g.marks.FirstPasserName = g.ice.ActingPlayerName;
        spots[0] = g.ice.ChosenSlot;
        // The shooter's and both passers' positions get a spot code of at least 3. The range test
        // skips unset positions before they are used as an index.
        for (int spot : {g.ice.ChosenSlot, spots[0], spots[1]})
            if (spot >= 1 && spot <= kOnIcePositions && g.ice.SpotCodes[static_cast<std::size_t>(spot)] < 3)
                g.ice.SpotCodes[static_cast<std::size_t>(spot)] = 3;
    }
    // A puck already marked out of play beats every rule above. The next line keeps the flag in
    // step when the outcome came from the bands instead.
    if (g.narration.PuckOutOfPlay) outcome = Word::ReboundOutOfPlay;
    if (outcome == Word::ReboundOutOfPlay) g.narration.PuckOutOfPlay = true;
}

// Returns true only when a rebound was shot, in which case PlayResult holds the result of that new
// shot. On false the play result is unchanged and the situation, side and carrier have been set as
// the outcome requires.
bool ResolveMissOrBlockBranch(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const bool manual = g.modes.ManualEntry;
    const int P = g.flow.PuckSide;
    const int D = OtherSide(P);
    Word& outcome = g.narration.LoosePuckOutcome;

    // The outcome must be known before the narration, because a blocked shot's lines depend on
    // whether the puck left the ice.
    ResolveLoosePuck(ctx);
    // 2: the statistics and narration of the shot.
    if (g.flow.PlayResult == Word::Block) {
        const int blocker = g.participants.BlockerSlot;
        g.participants.BlockerName = NameOf(g, D, blocker);
        ctx.shotNarration.DescribeBlockedShot(ctx);
        // A block without a blocker counts for nobody, so the team's blocks stay its players' sum.
        if (ValidSlot(blocker)) {
            frame::CountPlayerStat(g, D, blocker, &core::StatBlockRecord::BlockedShots);
            ++rs.TeamBlockedShots[D];
            // Periods past 20 are added to entry 20, so a very long overtime can't index further.
            const int period = std::clamp(g.clock.CurrentPeriod, 0, 20);
            ++rs.PeriodBlockedShots[static_cast<std::size_t>(D)][static_cast<std::size_t>(period)];
        }
        const int n = rs.CurrentLogEntry;
        if (n >= 1 && n <= kPlayLogCapacity) {
            PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(n)];
            // The text is put together in WorkText first because it begins with a view of the
            // entry's own text, which would be overwritten while being read.
            Set(g.narration.WorkText, narration::Trim(e.Text.view()), "(block-", g.participants.BlockerName,
                ")");
            e.Text = g.narration.WorkText;
        }
        if (outcome == Word::ReboundOutOfPlay) {
            if (dice.RollDie(10) <= 2) {
                frame::NewLine(ctx) = "over the glass";
                frame::NewLine(ctx) = "and out of play";
            } else {
                frame::NewLine(ctx) = "out of play";
            }
        }
    } else {
        ctx.shotNarration.DescribeMissedShot(ctx);
        // A miss without a shooter counts for nobody, so the team's misses stay its players' sum.
        if (ValidSlot(g.ice.ActingSlot)) {
            frame::CountPlayerStat(g, P, g.ice.ActingSlot, &core::StatBlockRecord::MissedShots);
            ++rs.TeamMissedShots[P];
        }
    }
    // 3: a miss at an empty net from the own end is iced.
    if (!manual) {
        const Word situation = g.flow.PlaySituation;
        if ((situation == Word::NeutralZone || situation == Word::DefenseZone) &&
            g.flow.PlayResult == Word::Miss && rs.EmptyNetPlay && ctx.rules().Icing != kIcingRuleAllowed) {
            // A side with fewer skaters than its opponent isn't iced, nor is a shot that hit the
            // post. Icing from the neutral zone is turned into DefenseZone further down, so only a
            // miss from the defensive zone stays iced.
            if (g.ice.SkatersOnIce[P] >= g.ice.SkatersOnIce[D]) outcome = Word::Icing;
            if (outcome == Word::Icing && g.narration.ShotHitPost) outcome = Word::DefenseZone;
        }
        if (outcome == Word::Icing && situation == Word::NeutralZone) outcome = Word::DefenseZone;
        // A delayed penalty overrides whatever was decided before, icing and rebound shots
        // included.
        if (g.box.DelayedPenaltyState >= 1) outcome = Word::DefenseZone;
    }
    switch (outcome) {
        case Word::Icing:
            ctx.flowNarration.DescribeIcing(ctx);
            g.flow.PlaySituation = frame::DefenseFaceoff(P);
            g.flow.PuckSide = 1;
            g.marks.IcingCalled = true;
            // P was read on entry, so the lock falls on the side that iced the puck although
            // PuckSide has just been overwritten.
            g.incident.IcingLineLock[P] = 1;
            return false;
        case Word::OffenseZone:
        case Word::NeutralZone: {
            if (dice.RollDie(30) == 1) loosePhraseLine(ctx);
            const int defender = g.narration.ReboundDefenderSlot;
            const int d20 = dice.RollDie(20);
            const int d5 = dice.RollDie(5);
            // Both dice are rolled before the test. In the offensive zone the defender is named
            // once in 100 times, in the neutral zone once in 20; the attack recovers the puck
            // either way.
            if (d20 == 1 && defender > 0 && (d5 == 1 || outcome == Word::NeutralZone) &&
                g.box.DelayedPenaltyState == 0) {
                const std::string_view name = narration::Trim(Player(g, D, defender).ShortName);
                std::string& line = frame::NewLine(ctx, D);
                if (dice.RollDie(10) <= 3)
                    Set(line, name, " gets it out");
                else
                    Set(line, "knocked away by ", name);
            }
            rs.NewCarrierSide = P;
            PickNewPuckCarrier(ctx);
            ctx.shotNarration.DescribePuckRecovered(ctx);
            g.flow.PlaySituation = outcome == Word::NeutralZone ? Word::NeutralZone : Word::OffenseZone;
            return false;
        }
        case Word::ReboundShot:
            ShootLooseRebound(ctx);
            return true;
        case Word::Clear:
            g.incident.HitThisPlay = 0;
            clearLoosePuck(ctx);
            return false;
        case Word::ReboundOutOfPlay:
            g.flow.PlaySituation = frame::DefenseFaceoff(D);
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            return false;
        case Word::DefenseZone:
            if (dice.RollDie(20) == 1) loosePhraseLine(ctx);
            // The side changes before the carrier is picked and the recovery told, so both concern
            // the defence. The last line's side is set at the end, once that line exists.
            g.flow.PuckSide = D;
            rs.NewCarrierSide = D;
            PickNewPuckCarrier(ctx);
            ctx.shotNarration.DescribePuckRecovered(ctx);
            g.flow.PlaySituation = Word::DefenseZone;
            frame::SetLastLineSide(ctx, g.flow.PuckSide);
            return false;
        default:
            return false;  // manual entry gave no usable choice: nothing changes
    }
}

}  // namespace engine
