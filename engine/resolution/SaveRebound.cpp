// What becomes of the puck after a save, drawn with one roll against bands that follow the
// manpower edge, and the rebound shot that an attacker takes at once.
#include "engine/resolution/SaveRebound.h"

#include <algorithm>
#include <string>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"

namespace engine {

using namespace branch;

namespace {

// Decides the puck's fate after a save and plays out an immediate rebound shot. ResolveSaveRebound
// builds percentage bands, turns one roll into a word, and then passes that word through a chain
// of tests that mostly turn it into a freeze. What survives goes into SaveFollowUp for the save
// branch, which calls TakeReboundShot when the word is ReboundShot. Both methods move the shooter
// into the first passer slot, but for different words, so one save shifts the passers once at
// most.
constexpr int kFreezeAnywayPct = 10;  // the goalie covers up whatever the draw said
constexpr int kBoxEndingSeconds = 4;  // a penalty this close to its end: the goalie holds on
constexpr int kPhraseDroppedPuck = 6;

// Clear, DefenseZone and GoaliePass are not among these words, so the period-end and assist-rate
// tests leave them alone.
bool IsReboundWord(Word w) {
    return w == Word::ReboundShot || w == Word::ReboundOffenseZone || w == Word::ReboundNeutralZone ||
           w == Word::ReboundOutOfPlay;
}
bool IsZoneRebound(Word w) { return w == Word::ReboundOffenseZone || w == Word::ReboundNeutralZone; }

const std::string& ReboundDefendingGoalieName(const Game& g, int D) {
    if (!g.incident.DefendingGoalieName.empty()) return g.incident.DefendingGoalieName;
    return SlotName(g, D, g.ice.CurrentGoalies[D]);
}

}  // namespace

// The goalie's share is 3 per assist plus 2, so 4 assists give 14 and from 11 assists it stays at
// 35. An edge of 0, or one beyond 2 either way, keeps the struct's defaults; the clear and
// out-of-play bands never change here.
SaveReboundBands BaseReboundBands(int goalieRealAssists, int edge) {
    constexpr int kGoaliePassPerAssist = 3;
    constexpr int kGoaliePassBase = 2;
    constexpr int kGoaliePassCap = 35;
    SaveReboundBands b;
    b.goaliePass = std::min(kGoaliePassPerAssist * goalieRealAssists + kGoaliePassBase, kGoaliePassCap);
    // The edge moves the rebound shot, the zone rebound and the defenders' share.
    switch (edge) {
        case -2:
            b.reboundShot = 1, b.zoneRebound = 0, b.defenseZone = 45;
            break;
        case -1:
            b.reboundShot = 2, b.zoneRebound = 0, b.defenseZone = 35;
            break;
        case 1:
            b.reboundShot = 4, b.zoneRebound = 40, b.defenseZone = 10;
            break;
        case 2:
            b.reboundShot = 6, b.zoneRebound = 50, b.defenseZone = 8;
            break;
        default:
            break;
    }
    return b;
}

// The bands are stacked, so an earlier one takes precedence. With 4 assists and no edge the tops
// are 14, 16, 20, 25, 50 and 53: a roll of 18 is an offensive-zone rebound, 40 goes to the
// defenders and 54 or more is a freeze.
Word ReboundBandWord(const SaveReboundBands& b, int roll) {
    double top = b.goaliePass;
    if (roll <= top) return Word::GoaliePass;
    if (roll <= (top += b.reboundShot)) return Word::ReboundShot;
    if (roll <= (top += b.zoneRebound)) return Word::ReboundOffenseZone;
    if (roll <= (top += b.clear)) return Word::Clear;
    if (roll <= (top += b.defenseZone)) return Word::DefenseZone;
    if (roll <= (top += b.outOfPlay)) return Word::ReboundOutOfPlay;
    return Word::Freeze;
}

void ResolveSaveRebound(GameContext& ctx) {
    Game& g = ctx.game;
    EndStageState& es = g.endStage;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    // With manual entry the user's choice stands in for the draw, and the method returns before
    // any dice or passer change. A value other than 0, 1 or 2 leaves the Freeze the save branch
    // has already set.
    if (g.modes.ManualEntry) {
        if (g.resolution.ManualBlockSide == 0) g.marks.SaveFollowUp = Word::Freeze;
        if (g.resolution.ManualBlockSide == 1) g.marks.SaveFollowUp = Word::ReboundOffenseZone;
        if (g.resolution.ManualBlockSide == 2) g.marks.SaveFollowUp = Word::DefenseZone;
        return;
    }

    const core::PlayerRecord& goalie = PlayerAt(g, D, SlotOf(g, D, 6));
    // The defending side's extra attacker adds to the edge, as the loose-puck draw counts it.
    const int edge = g.ice.SkatersOnIce[P] + g.ice.ExtraAttacker[P] * g.ice.ExtraAttackerOnIce[P] -
                     g.ice.SkatersOnIce[D] + g.ice.ExtraAttacker[D] * g.ice.ExtraAttackerOnIce[D];
    SaveReboundBands bands = BaseReboundBands(goalie.Stats[0].Assists, edge);

    g.narration.ReboundDefenderSlot = SlotOf(g, D, 3 + dice.RollDie(2));
    const int rating = PlayerAt(g, D, g.narration.ReboundDefenderSlot).DefenseRating;
    // A rating of 10 or more always widens the band and one of 1 or less always halves it; 6 and 7
    // do neither. The ranges do not overlap, so both factors cannot apply. With an edge of 2 and a
    // capped goalie share, the wide band reaches 35 + 6 + 75 = 116, which leaves no room for the
    // later words.
    if (rating >= 7 + dice.RollDie(3)) bands.zoneRebound *= 1.5;
    if (rating <= dice.RollDie(5)) bands.zoneRebound *= 0.5;

    Word w = ReboundBandWord(bands, dice.RollDie(100));
    switch (w) {
        case Word::GoaliePass:
            if (ctx.rules().NoGoaliePassing == 1) w = Word::Save;
            break;
        case Word::ReboundShot:
            if (g.ice.SkatersOnIce[P] == 3) w = Word::Freeze;
            // Four in ten rebound shots get past this roll, and none do when the shooting side has
            // three skaters.
            if (dice.RollDie(10) <= 6) w = Word::Freeze;
            break;
        case Word::ReboundOffenseZone:
            if (dice.RollDie(50) == 1) w = Word::ReboundNeutralZone;
            // The wraparound mark stays set even if a test further down turns the rebound into a
            // freeze.
            if (dice.RollDie(6) == 1) g.marks.WraparoundChance = true;
            break;
        case Word::Clear:
            // Any nonzero delayed penalty state stops a clear, whereas the out-of-play case below
            // reacts to positive values only.
            if (g.box.DelayedPenaltyState != 0) w = Word::Freeze;
            break;
        case Word::ReboundOutOfPlay:
            if (g.box.DelayedPenaltyState > 0) w = Word::Freeze;
            break;
        default:
            break;
    }

    if (!IsZoneRebound(w)) g.narration.ReboundDefenderSlot = 0;
    if (dice.RollDie(100) <= kFreezeAnywayPct) w = Word::Freeze;
    // A side with fewer effective skaters than the defenders does not keep the puck off a rebound;
    // equal numbers are enough.
    if (IsZoneRebound(w) && play::EffectiveSkaters(g, P) < play::EffectiveSkaters(g, D)) w = Word::Freeze;
    if (IsReboundWord(w) && g.clock.PeriodEndMarks[0] == 1) w = Word::Freeze;
    // This applies to every word, goalie passes and clears included, unlike the test before it.
    if (g.driver.ShortestBoxSecondsCopy <= kBoxEndingSeconds) w = Word::Freeze;
    const float x = dice.Fraction();
    const int shooter = g.ice.ActingSlot;
    const float assists =
        play::ValidSlot(shooter) ? static_cast<float>(g.Sides.AssistsPer60[1][P][shooter]) : 0.0f;
    // A shooter with an assist rate of 0.3 keeps his rebound about three times in ten, and from
    // 1.0 upwards this test takes none away. An invalid slot counts as 0.
    if (x > assists && IsReboundWord(w)) w = Word::Freeze;

    if (IsZoneRebound(w)) {
        // The shooter becomes the first passer of a goal scored off his rebound.
        if (g.marks.PasserSlots[0] > 0) {
            // The old first passer has to be copied down before his slot is overwritten. If there
            // was none, the second slot keeps what it had.
            g.marks.PasserSlots[1] = g.marks.PasserSlots[0];
            g.marks.SecondPasserName = g.marks.FirstPasserName;
            g.participants.PasserPositions[1] = g.participants.PasserPositions[0];
        }
        g.marks.PasserSlots[0] = g.ice.ActingSlot;
        g.marks.FirstPasserName = g.ice.ActingPlayerName;
        g.participants.PasserPositions[0] = g.ice.ChosenSlot;
    }
    es.ReboundResult = w;
    es.SaveOutOfPlay = w == Word::ReboundOutOfPlay;
    ResolutionState& rs = g.resolution;
    // Index 0 means no shot has been logged, so there is no entry to complete.
    if (rs.ShotLogIndex > 0) rs.ShotVideoLog[static_cast<std::size_t>(rs.ShotLogIndex)].Rebound = w;
    g.marks.SaveFollowUp = w;
}

bool TakeReboundShot(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;

    // The passers are shifted while ActingSlot and ChosenSlot still describe the saved shot; the
    // search below replaces both. The old second passer drops out.
    g.marks.PasserSlots[1] = g.marks.PasserSlots[0];
    g.marks.PasserSlots[0] = g.ice.ActingSlot;
    g.marks.FirstPasserName = SlotName(g, P, g.marks.PasserSlots[0]);
    g.marks.SecondPasserName = SlotName(g, P, g.marks.PasserSlots[1]);
    g.participants.PasserPositions[1] = g.participants.PasserPositions[0];
    g.participants.PasserPositions[0] = g.ice.ChosenSlot;

    auto shots = [&](int slot) { return play::ValidSlot(slot) ? g.Sides.ShotsPer60[1][P][slot] : 0.0; };
    // Rules out the shooter, the two passers and anyone without a stick, so nobody sets up his own
    // goal.
    auto excluded = [&](int c) {
        return c == g.marks.PasserSlots[0] || c == g.marks.PasserSlots[1] || c == g.ice.ActingSlot ||
               (play::ValidSlot(c) && g.marks.NoStick[P][c] == 1);
    };
    int chosen = 0;
    int tries = 0;
    bool gaveUp = false;
    // The outer loop repeats when the position chosen turns out to be empty. The try counter is
    // not reset between rounds, so the limit holds for both loops together.
    while (!gaveUp && (chosen == 0 || SlotOf(g, P, chosen) == 0)) {
        chosen = 0;
        while (chosen == 0) {
            if (++tries > kReboundSearchLimit) {
                gaveUp = true;
                break;
            }
            int p = dice.RollDie(3);
            if (dice.RollDie(100) == 1) p = 3 + dice.RollDie(2);
            float x = dice.Fraction();
            // A defenceman needs a shot rate above 6 to step in here: at 9 the fraction must be
            // below 0.5, on top of the one-in-fifty roll.
            if (dice.RollDie(50) == 1 && x * 6 + 6 < shots(SlotOf(g, P, 4))) p = 4;
            if (SlotOf(g, P, 5) != 0) {
                x = dice.Fraction();
                if (dice.RollDie(55) == 1 && x * 6 + 6 < shots(SlotOf(g, P, 5))) p = 5;
            }
            int c = SlotOf(g, P, p);
            if (excluded(c)) c = 0;
            if (c > 0) {
                x = dice.Fraction();
                // Three ways to be chosen: one in fifty for anybody eligible, the shot rate when
                // above 8 (12 works on a fraction below 0.5), or one in five on the next line.
                if (dice.RollDie(50) == 1 || x * 8 + 8 < shots(c)) chosen = p;
                if (dice.RollDie(5) == 1 && SlotOf(g, P, p) != 0) chosen = p;
            }
            // After 250 tries a defence position may be taken without asking whether its player is
            // excluded. An empty one is caught by the outer loop.
            if (dice.RollDie(100) == 1 && tries > 250) chosen = 3 + dice.RollDie(2);
        }
    }
    if (gaveUp) {
        // Nobody came out of the draws: the first eligible skater in position order, else the
        // first skater at all, else the shooter of the saved shot himself.
        chosen = 0;
        for (int p = 1; p <= 5 && chosen == 0; ++p)
            if (SlotOf(g, P, p) != 0 && !excluded(SlotOf(g, P, p))) chosen = p;
        for (int p = 1; p <= 5 && chosen == 0; ++p)
            if (SlotOf(g, P, p) != 0) chosen = p;
    }
    if (chosen != 0) {
        g.ice.ChosenSlot = chosen;
        g.ice.ActingSlot = SlotOf(g, P, chosen);
    }

    g.ice.ActingPlayerName = SlotName(g, P, g.ice.ActingSlot);
    g.narration.Shot = ShotKind::ReboundShot;
    const std::string& name = g.ice.ActingPlayerName;

    // The goalie seems to hold the puck and then drops it. The goal roll comes last and overrides
    // the others, which makes 30 percent goals, 14 percent misses and 56 percent saves.
    if (dice.RollDie(200) == 1) {
        narration::Set(CurrentLine(ctx), ReboundDefendingGoalieName(g, D), " freezes the puck");
        g.flow.PlayResult = Word::Save;
        if (dice.RollDie(5) == 1) g.flow.PlayResult = Word::Miss;
        if (dice.RollDie(100) <= 30) g.flow.PlayResult = Word::Goal;
        narration::Set(NewLine(ctx), "he dropped it ",
                       narration::Trim(narration::PhraseLowVariant(ctx, kPhraseDroppedPuck)), "!");
        ctx.media.LogShotForVideo(ctx);
        narration::Set(NewLine(ctx), name, " shoots!");
        NameOnCurrentLine(ctx, P, g.ice.ActingSlot);
    } else {
        ctx.shotNarration.DescribeRebound(ctx);
        const int r = dice.RollDie(10);
        std::string& s = NewLine(ctx);
        if (r == 1)
            narration::Set(s, "in front of ", name);
        else if (r == 2)
            narration::Set(s, "right back to ", name);
        else if (r == 3)
            narration::Set(s, "bounces right back to ", name);
        else
            narration::Set(s, "back to ", name);
        NameOnCurrentLine(ctx, P, g.ice.ActingSlot);
        g.weights.ShotWeight = ReboundGoalChance(
            play::ValidSlot(g.ice.ActingSlot) ? g.Sides.ShootingPct[P][g.ice.ActingSlot] : 0.0);
        if (dice.RollDie(100) <= g.weights.ShotWeight) {
            g.flow.PlayResult = Word::Goal;
        } else {
            g.flow.PlayResult = Word::Miss;
            // A save needs a goalie in the net, so with an extra attacker on for the defending
            // side a shot that does not score is a miss. Otherwise a goal chance of 30 leaves
            // about 39 percent saves and 31 percent misses.
            if (dice.RollDie(100) <= 56 && g.ice.ExtraAttacker[D] == 0) g.flow.PlayResult = Word::Save;
            if (g.ice.ExtraAttacker[D] == 1) g.flow.PlayResult = Word::Miss;
        }
        ctx.shotNarration.DescribeShot(ctx);
        g.pbp.PbpLineShooters[static_cast<std::size_t>(g.pbp.PbpLineCount)] = g.ice.ActingSlot;
    }
    // The dispatch resolves the new shot as one from in close.
    g.marks.ShotZone = 1;
    g.resolution.ReboundShotStep = 1;
    return true;
}

// A shooting share of 0.10 gives 10 + 20 = 30 percent. Below 0.003 the bonus is withheld and the
// chance is 1, which is also what an invalid shooter slot gets. There is no upper cap, so a share
// of 0.80 scores on any roll.
int ReboundGoalChance(double shootingPct) {
    constexpr double kLowestShootingPct = 0.003;
    constexpr double kReboundBonus = 20;
    if (shootingPct < kLowestShootingPct) return 1;
    return play::RoundWeight(shootingPct * 100 + kReboundBonus);
}

}  // namespace engine
