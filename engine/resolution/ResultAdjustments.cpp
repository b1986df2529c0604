// The rules that may replace the drawn result before the play is resolved, or prepare what the
// later stages need: the league's and era's conversions, rare events, the penalty's taker, the
// goalie's pass and the start of a delayed penalty.
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;
using frame::NameOf;

namespace {

// More play-by-play lines than this in fast mode: a penalty is played on as a turnover.
constexpr int kFastModePenaltyLines = 12;
constexpr int kGlassLogLimit = 250;  // log entries before the puck over the glass stops being called

// True when the record in this slot carries the side's own team number; callers use it to pass
// over slots that hold anyone else.
bool ownPlayer(const Game& g, int side, int slot) {
    return g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side];
}

// A power-play goal that would end the wrong penalty is taken back as a save.
bool goalEndsWrongPenalty(const Game& g, int D) {
    // Both conditions must hold in D's box: a coincidental penalty with 1 to 29 seconds left, and
    // an ordinary one still running. Coincidental at 20 and ordinary at 75 gives true;
    // coincidental at 30 gives false.
    bool coincidentalEnding = false;
    bool ordinaryServing = false;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!ownPlayer(g, D, slot)) continue;
        const int box = g.box.PenaltyBoxSeconds[D][slot];
        if (g.penalty.CoincidentalPenalty[D][slot] == 1 && box < 30 && box > 0) coincidentalEnding = true;
        if (g.penalty.CoincidentalPenalty[D][slot] == 0 && box > 0) ordinaryServing = true;
    }
    return coincidentalEnding && ordinaryServing;
}

// Adds the man now at position 6 of each side to that side's list of goalies used. The lists share
// one flat array: side 1 fills 101 to 199 and side 2 fills 201 to 299, so the cap of 99 entries
// keeps side 1 out of side 2's range.
void noteGoaliesUsed(Game& g) {
    for (int side = 1; side <= 2; ++side) {
        const int slot = g.ice.OnIceSlots[side][6];
        if (slot <= 0) continue;
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        // A man at position 6 who neither plays goal nor has a save or goal against in this stat
        // group is not listed.
        if (!(p.PlaysGoal == 1 || p.stats(3).Saves > 0 || p.stats(3).GoalsAgainst > 0)) continue;
        int& count = g.resolution.GoaliesUsedCount[side];
        bool listed = false;
        for (int n = 1; n <= count && n < 100; ++n)
            listed = listed || g.marks.GoaliesUsed[side * 100 + n] == slot;
        if (listed || count >= 99) continue;
        ++count;
        g.marks.GoaliesUsed[static_cast<std::size_t>(side * 100 + count)] = slot;
    }
}

bool anyExtraAttacker(const Game& g) { return g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1; }

// The goalie of the defending side is the one who takes a preset penalty.
bool goalieIsPenaltyCandidate(GameContext& ctx, int D) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::PlayerRecord& goalie = Player(g, D, g.ice.OnIceSlots[D][6]);
    // The die is rolled before the extra-attacker test, so every call uses at least one roll; nine
    // calls in ten end here.
    if (dice.RollDie(10) != 1 || g.ice.ExtraAttacker[D] != 0) return false;
    const auto& real = goalie.stats(1);
    const auto& replay = goalie.stats(2);
    if (!(goalie.BaseYear > 1966 || real.PenaltyMinutes > 0)) return false;
    // With a die that starts at 1, a goalie without real penalty minutes always leaves here, which
    // also keeps the division below from having a zero divisor.
    if (real.PenaltyMinutes < dice.RollDie(20)) return false;
    const double q = static_cast<double>(replay.PenaltyMinutes) / (replay.GamesPlayed + 1) /
                     real.PenaltyMinutes / (real.GamesPlayed + 1);
    const double r1 = dice.Fraction();
    const double r2 = dice.Fraction();
    return r1 + 1 - r2 * 0.5 >= q;
}

// A screening forward drew the goalie's stick: slashing, roughing or tripping.
void presetScreenPenalty(GameContext& ctx, int P, bool setSide) {
    Game& g = ctx.game;
    const int D = OtherSide(P);
    // The loop does not stop at the first match: each forward with spot code 2 draws again, and
    // the last one decides the kind. With no match nothing is written, so a kind the caller set
    // earlier stands.
    for (int pos = 1; pos <= 3; ++pos) {
        if (g.ice.SpotCodes[static_cast<std::size_t>(pos)] != 2 || g.ice.OnIceSlots[P][pos] <= 0) continue;
        g.participants.GoaliePenalty = 1;
        if (setSide) g.resolution.PresetPenaltySide = D;
        g.box.PenaltyEventKind = 0;
        g.box.PenaltySides[D] = 1;
        g.box.PenaltySides[P] = 0;
        // 1 to 3 is slashing, 4 to 6 roughing and 7 to 10 tripping, a split of 30, 30 and 40
        // percent.
        const int d = ctx.dice.RollDie(10);
        g.incident.GoaliePenaltyKind = d <= 3 ? kGoalieSlashing : d <= 6 ? kGoalieRoughing : kGoalieTripping;
    }
}

// The goalie's pass set up this shot: a goal sometimes, and the goalie's assist.
void applyGoaliePass(GameContext& ctx, int P) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    ResolutionState& rs = g.resolution;
    const int goalie = g.ice.OnIceSlots[P][6];
    // The skater who took the goalie's pass becomes the first passer and the goalie the second.
    // This replaces whatever passers the play had.
    auto credit = [&] {
        rs.GoalieAssist = true;
        g.marks.PasserSlots[1] = goalie;
        g.marks.PasserSlots[0] = rs.GoaliePassTarget;
        rs.GoaliePassTargetName = NameOf(g, P, rs.GoaliePassTarget);
    };
    // Two separate chances for a goal, then the credit whether or not either succeeds. A passing
    // rating of 6 gives 6/10 times 1/3, or 20 percent, and the 1 in 30 roll lifts that to about
    // 23. The two callers below test different previous results, so this runs at most once per
    // play.
    auto draws = [&] {
        const int d10 = dice.RollDie(10);
        const int d3 = dice.RollDie(3);
        if (Player(g, P, goalie).PassingRating >= d10 && d3 == 1) g.flow.PlayResult = Word::Goal;
        if (dice.RollDie(30) == 1) g.flow.PlayResult = Word::Goal;
        credit();
    };
    // What became of the last save's rebound, kept from the play that made it.
    if (g.flow.PreviousResult == Word::Save && g.endStage.ReboundResult == Word::GoaliePass) draws();
    // The goalie moved a dumped puck out to a teammate in the step before.
    if (g.flow.PreviousResult == Word::To && g.narration.GoalieOutletPass) draws();
}

}  // namespace

// Runs the rules in a fixed order, each one seeing the result the rules before it left. Manual
// entry skips the random conversions, so an entered result is not replaced by them.
void ApplyResultAdjustments(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const bool manual = g.modes.ManualEntry;
    // An invalid puck side is treated as side 1, so the side indexes below stay in range.
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    // A reference, not a copy: assigning to it changes the game's result at once, and the change
    // applyGoaliePass makes through g.flow is seen here too.
    Word& result = g.flow.PlayResult;
    const int secondsLeft = g.clock.PeriodSecondsLeft;
    const int year = SideTeamRecord(ctx, P).SeasonYear;

    if (result == Word::Penalty && g.modes.FastMode && g.pbp.PbpLineCount > kFastModePenaltyLines)
        result = Word::To;
    g.flow.PlayTimeSituation = g.flow.PlaySituation;
    g.incident.TooManyMen = 0;
    g.incident.ChanceFoulInterference = g.incident.ChanceFoulSlashing = g.incident.ChanceFoulTripping = 0;
    if (!manual && result == Word::Goal && g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P] &&
        goalEndsWrongPenalty(g, D))
        result = Word::Save;
    noteGoaliesUsed(g);
    // Forces the result to a clear whatever was drawn, including a goal just turned into a save.
    // It does not apply while D has an extra attacker on.
    if (!manual && g.flow.PlayCall == Word::Clear && g.ice.ExtraAttacker[D] == 0 &&
        g.flow.PlaySituation != Word::DefenseZone && g.flow.PlaySituation != Word::NeutralZone)
        result = Word::Clear;
    if (g.pbp.PlayLogHeader.empty()) BuildPlayLogHeader(ctx);
    const Word callSituation = g.flow.CallSituation;
    if (!manual && (callSituation == Word::NeutralZone || callSituation == Word::DefenseZone) &&
        result == Word::Clear && secondsLeft > 60 && g.ice.ExtraAttacker[D] == 0) {
        // Both dice are rolled in turn, so if both hit, the save replaces the goal.
        if (dice.RollDie(25000) == 1) result = Word::ClearGoal;
        if (dice.RollDie(100) == 1) result = Word::ClearSave;
    }
    g.incident.DefendingGoalieName = NameOf(g, D, g.ice.OnIceSlots[D][6]);
    g.incident.PuckOverGlass = 0;
    if (!manual && callSituation == Word::DefenseZone && rules.MinorPenalties == 1 && result == Word::Clear &&
        g.ice.SkatersOnIce[P] >= g.ice.SkatersOnIce[D] && secondsLeft > 60 &&
        g.log.PlayLogIndex < kGlassLogLimit) {
        // The flag is set in 1 of 25 qualifying clears, but only a third of those become a
        // penalty, 1 in 75 overall. In the others the flag stays set while the result remains a
        // clear.
        if (dice.RollDie(25) == 1 && g.box.DelayedPenaltyState == 0 && year > 2004) {
            g.incident.PuckOverGlass = 1;
            if (dice.RollDie(3) == 1) {
                result = Word::Penalty;
                g.incident.PuckOverGlassSide = P;
            }
        }
    }
    if (!manual) {
        // Asked on every play without manual entry, before the result is looked at, so its dice
        // are used even when no penalty was drawn.
        const bool candidate = goalieIsPenaltyCandidate(ctx, D);
        if (candidate && result == Word::Penalty && g.incident.PuckOverGlass == 0 && !anyExtraAttacker(g) &&
            g.box.DelayedPenaltyState == 0 && g.incident.FightInstigator == 0) {
            if (year > 2004 && g.flow.PlaySituation == Word::DefenseZone) {
                g.participants.GoaliePenalty = 1;
                g.incident.GoaliePenaltyKind = kGoalieDelay;
                g.box.PenaltyEventKind = 0;
                g.box.PenaltySides[D] = 1;
                g.box.PenaltySides[P] = 0;
            }
            // Before 2005 the screen check always runs; from 2005 it runs one time in three. It
            // comes after the delay penalty so that a screening forward can replace that kind with
            // his own.
            const int d3 = dice.RollDie(3);
            if ((year < 2005 || d3 == 1) &&
                (g.flow.PlaySituation == Word::DefenseZone || g.flow.PlaySituation == Word::NeutralZone))
                presetScreenPenalty(ctx, P, true);
        }
    }
    // Manual entry has already marked the goalie as penalized. Delay is the starting kind, and a
    // screening forward in the two zones below replaces it; PresetPenaltySide is left alone.
    if (manual && g.marks.PenalizedOnIce[D][6] == 1) {
        g.participants.GoaliePenalty = 1;
        g.incident.GoaliePenaltyKind = kGoalieDelay;
        if (g.flow.PlaySituation == Word::DefenseZone || g.flow.PlaySituation == Word::NeutralZone)
            presetScreenPenalty(ctx, P, false);
    }
    if (IsFaceoff(g.flow.PlaySituation)) g.ice.GoaliePullState = {};
    if (!manual && g.flow.PlaySituation == Word::Rush && result != Word::Penalty &&
        g.box.DelayedPenaltyState == 0 && !anyExtraAttacker(g)) {
        // Any rush has a 1 in 1000 chance, followed by a second roll weighted by the rush type. A
        // one-on-none has 20 in 1000 there, about 2.1 percent in all.
        if (dice.RollDie(1000) == 1) result = Word::PenaltyShot;
        int n = 0;
        switch (g.flow.RushType) {
            case Word::Rush1On0:
                n = 20;
                break;
            case Word::Rush2On1:
            case Word::Rush3On1:
                n = 7;
                break;
            case Word::Rush3On2:
                n = 3;
                break;
            default:
                break;
        }
        if (n > 0 && dice.RollDie(1000) <= n) result = Word::PenaltyShot;
        if (result == Word::PenaltyShot) ++rs.PenaltyShotCount;
    }
    // A delayed penalty called in an earlier step moves from state 1 to 2. This has to stay ahead
    // of the block at the end that sets state 1, or a new call would skip that state in its own
    // step.
    if (g.box.DelayedPenaltyState == 1) {
        g.box.DelayedPenaltyState = 2;
        g.incident.HitThisPlay = 0;
    }
    // A turnover into a rush becomes a plain turnover while a delayed penalty is pending or when
    // one of D's five skaters has no stick.
    if (result == Word::ToRush) {
        bool defenderWithoutStick = false;
        for (int pos = 1; pos <= 5; ++pos)
            defenderWithoutStick = defenderWithoutStick || frame::HasNoStick(g, D, g.ice.OnIceSlots[D][pos]);
        if (g.box.DelayedPenaltyState > 0 || defenderWithoutStick) result = Word::To;
    }
    // With penalties on both sides, each man on the ice may draw a misconduct: a flat 7 percent,
    // then one time in three a test against his fight tendency. A tendency of 7 beats r * 35 when
    // r is under 0.2, which adds about 1 in 15.
    if (!manual && g.box.PenaltySides[1] > 0 && g.box.PenaltySides[2] > 0) {
        for (int side = 1; side <= 2; ++side)
            for (int pos = 1; pos <= 6; ++pos) {
                const int slot = g.ice.OnIceSlots[side][pos];
                if (slot <= 0) continue;
                if (dice.RollDie(100) <= 7) g.penalty.FightMisconductMark[side][pos] = 1;
                const int d3 = dice.RollDie(3);
                const double r = dice.Fraction();
                if (d3 == 1 && g.Sides.FightTendency[1][side][slot] > r * 35)
                    g.penalty.FightMisconductMark[side][pos] = 1;
            }
        // A second pass, after all marks are set, raises a misconduct to a game misconduct 20
        // percent of the time if the rules have them. The die is rolled for each marked man even
        // when they do not.
        for (int side = 1; side <= 2; ++side)
            for (int pos = 1; pos <= 6; ++pos) {
                if (g.penalty.FightMisconductMark[side][pos] != 1) continue;
                const int d100 = dice.RollDie(100);
                if (rules.GameMisconducts == 1 && d100 <= 20)
                    g.penalty.FightGameMisconductMark[side][pos] = 1;
            }
    }
    rs.GoalieAssist = false;
    if (!manual) {
        bool targetOnIce = false;
        for (int pos = 1; pos <= 5; ++pos)
            targetOnIce =
                targetOnIce || (rs.GoaliePassTarget > 0 && g.ice.OnIceSlots[P][pos] == rs.GoaliePassTarget);
        const core::PlayerRecord& goalie = Player(g, P, g.ice.OnIceSlots[P][6]);
        // All three dice are rolled before the test. Half the eligible plays pass the first; then
        // a goalie with three or more real assists always qualifies, while one with none needs the
        // 1 in 15.
        const int d100 = dice.RollDie(100);
        const int d15 = dice.RollDie(15);
        const int d3 = dice.RollDie(3);
        if (targetOnIce && d100 <= 50 && !IsFaceoff(callSituation) &&
            (d15 == 1 || goalie.stats(1).Assists >= d3) && frame::IsShotResult(result))
            applyGoaliePass(ctx, P);
    }
    g.driver.OpeningPuckSide = P;
    g.driver.OpeningOtherSide = D;
    // Taken before the delayed-penalty block below, so OpeningResult still says Penalty when that
    // block turns the play into something else.
    rs.OpeningResult = result;
    rs.OpeningActingSlot = g.ice.ActingSlot;
    rs.OpeningAssistSlots = g.marks.PasserSlots;
    rs.OpeningChosenSlot = g.ice.ChosenSlot;
    if (g.modes.ZoomTarget == Word::None && !g.modes.FastMode) g.driver.PenaltyPanelRedraw = true;
    ctx.lines.SetManpower(ctx);
    // Seen from the side with the puck: more skaters than D is a power play, fewer is shorthanded.
    if (g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D])
        rs.StrengthSuffix = " - Power Play";
    else if (g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D])
        rs.StrengthSuffix = " - Shorthanded";
    else
        rs.StrengthSuffix.clear();
    if (result == Word::Penalty) {
        if (!manual)
            for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        // Event kind 2 is a fight, with side 1's penalty count as the number of fights. Other
        // kinds pick a single offender. The marks are cleared first except in manual entry, where
        // they hold the user's choice.
        if (g.box.PenaltyEventKind == 2) {
            g.fight.FightCount = g.box.PenaltySides[1];
            ctx.penalties.PickFighters(ctx);
        } else {
            ctx.participants.PickPenalizedPlayer(ctx);
        }
    }
    // Cleared only now because the goalie penalty test above still reads the value left from
    // before. The search below depends on the PenalizedOnIce marks, so it must follow the picking
    // of the fighters.
    g.incident.FightInstigator = 0;
    const int instigatorRoll = dice.RollDie(100);
    if (rules.FightInstigator == 1 && instigatorRoll <= 3 && g.box.PenaltyEventKind == 2 &&
        result == Word::Penalty && !rs.InstigatorCalled && g.box.PenaltySides[1] == 1 &&
        g.box.PenaltySides[2] == 1 && g.box.DelayedPenaltyState == 0) {
        for (int pos = 1; pos <= 6; ++pos) {
            const int slot = g.ice.OnIceSlots[D][pos];
            if (g.marks.PenalizedOnIce[D][pos] != 1 || slot <= 0) continue;
            const core::PlayerRecord& p = g.Sides.SidePlayers[D][slot];
            const int d2 = dice.RollDie(2);
            // He must not have fought yet in this game. A season count of 0 or 1 always passes the
            // roll, 2 passes half the time and 3 or more never does.
            if (p.CurrentGameFights != 0 || p.SeasonFightCount > d2) continue;
            const int d9 = dice.RollDie(9);
            // An enforcer always qualifies; otherwise a low sportsmanship rating helps, a rating
            // of 4 passing on 6 of the 9 faces.
            if (p.Enforcer == 1 || p.SportsmanshipRating <= d9) {
                g.incident.FightInstigator = 1;
                rs.InstigatorCalled = true;
                g.penalty.FightMisconductMark[D][pos] = 1;
            }
        }
    }
    if (g.box.DelayedPenaltyState > 0) rs.DelayedPenaltyZoneSide = D;
    const bool equal = g.ice.SkatersOnIce[P] == g.ice.SkatersOnIce[D];
    // Manual entry gets 100, which can never pass the 90 percent test below.
    const int delayRoll = manual ? 100 : dice.RollDie(100);
    // A lone penalty on D at equal strength is usually held back: the play goes on with a
    // substitute result while P keeps the puck's advantage. Goalie penalties, too many men and an
    // extra attacker on either side rule this out.
    if (!manual && secondsLeft > 90 && g.driver.ShortestBoxSecondsCopy > 20 && result == Word::Penalty &&
        equal && g.box.PenaltySides[D] == 1 && g.box.PenaltySides[P] == 0 &&
        g.participants.GoaliePenalty == 0 && g.incident.TooManyMen == 0 && g.box.DelayedPenaltyState == 0 &&
        g.flow.PlayCall != Word::Clear && result != Word::Clear && result != Word::ClearSave &&
        !anyExtraAttacker(g) && delayRoll <= 90) {
        g.box.DelayedPenaltyState = 1;
        g.incident.DelayedPenaltyAnnounced = 0;
        rs.DelayedPenaltyZoneSide = g.flow.PlaySituation == Word::DefenseZone ? P : D;
        rs.DelayedPenaltyAdvantageSide = P;
        g.box.DelayedPenaltySide = D;
        g.box.DelayedPenaltyCategory = Word::Hit;
        // The play goes on as a pass in 20 percent of cases, a turnover in 64 and a shot in 16.
        result = Word::Pass;
        if (dice.RollDie(100) <= 80) {
            result = Word::To;
            if (dice.RollDie(100) <= 20) {
                g.box.DelayedPenaltyCategory = Word::Misc;
                const int d = dice.RollDie(100);
                // 30 percent saves, 11 percent blocks (40 to 50 inclusive) and 59 percent misses.
                result = d <= 30 ? Word::Save : (d >= 40 && d <= 50) ? Word::Block : Word::Miss;
                // One shot in five gets a try at a goal, at GoalChance rounded to a whole percent:
                // 0.10 gives 10, so 2 percent of these shots.
                const int d5 = dice.RollDie(5);
                const int goalRoll = dice.RollDie(100);
                if (d5 == 1 &&
                    goalRoll <= static_cast<int>(platform::IntPart(g.weights.GoalChance * 100 + 0.5)))
                    result = Word::Goal;
            }
        }
        // The play came in as a penalty, so a block drawn just above still needs its blocker
        // picked.
        if (result == Word::Block) ctx.participants.PickShotBlocker(ctx);
        // A shot puts the zone side at D, overriding the choice made from the play situation
        // above.
        if (frame::IsShotResult(result)) rs.DelayedPenaltyZoneSide = D;
        // A goal cancels the held penalty: its spoken text and D's penalty count are cleared.
        if (result == Word::Goal) {
            g.announce.PenaltySpeechText.clear();
            g.box.PenaltySides[D] = 0;
        }
    }
}

}  // namespace engine
