// How the play came about, told before its result: a pulled goalie, a change of lines, a bench
// minor for too many men, the game situation, the breakout, the advance up the ice, the set-up
// passes and the pressure on the carrier; then the play's development (the pass, a regroup, a
// deke, a breakaway's moves, a frozen puck, a battle, a broken stick) and the shot itself.
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;
using frame::NameOf;
using narration::Set;

namespace {

constexpr int kShortChangeLogEntries = 199;  // in fast mode after this many entries a change is one line
constexpr int kSituationLogLimit = 220;      // in fast mode from here on the game situation is not told

// In these situations the puck is already up the ice, so NarrateLeadIn drops both the zone advance
// and the breakout.
bool isOffensive(Word s) { return s == Word::OffenseZone || s == Word::OffenseShooter || s == Word::Rush; }

Word ownDefenseFaceoff(int side) { return side == 2 ? Word::FaceoffDefense22 : Word::FaceoffDefense12; }

// Tells each pull once, by moving the state from 1 to 2.
void narrateGoaliePulls(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    for (int side = 1; side <= 2; ++side) {
        // The goalie's name is remembered while he still holds position 6. Once he is pulled that
        // position holds the extra attacker, and the name could no longer be read from the
        // line-up.
        if (g.ice.ExtraAttacker[side] == 0)
            rs.GoalieNames[side] = narration::Trim(Player(g, side, g.ice.OnIceSlots[side][6]).ShortName);
    }
    for (int side = 1; side <= 2; ++side) {
        if (g.ice.GoaliePullState[side] != 1) continue;
        const std::string_view team = narration::TeamName(ctx, side);
        Set(narration::SummaryLine(ctx, narration::OpenSummaryLine(ctx)), team, " pulls ",
            rs.GoalieNames[side], " for the extra attacker");
        // At a faceoff the goalie's way to the bench is left out; only the man who replaces him is
        // told.
        if (!IsFaceoff(g.flow.CallSituation)) {
            if (ctx.dice.RollDie(10) <= 3)
                Set(frame::NewLine(ctx), team, " pulls its goalie");
            else
                Set(frame::NewLine(ctx), rs.GoalieNames[side], " is headed for the bench");
        }
        Set(frame::NewLine(ctx), narration::Trim(Player(g, side, g.ice.OnIceSlots[side][6]).ShortName),
            " on as an extra attacker");
        g.ice.GoaliePullState[side] = 2;
    }
}

// Whether a side changed its skaters since the last play, and the narration of the change.
void detectLineChanges(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    auto& changed = g.narration.LineChanged;
    changed = {};
    for (int side = 1; side <= 2; ++side) {
        const UnitSlots& last = rs.LastUnits[side];
        // A side without a known earlier unit, or one under hold, counts as unchanged. The test
        // compares position by position, so two skaters who swap places also count as a change.
        changed[side] =
            last.known && rs.LineChangeHold[side] != 1 && CurrentUnitSlots(g, side).skaters != last.skaters
                ? 1
                : 0;
    }
    // Wipes the findings for both sides where a change is not worth telling: after a penalty, at a
    // faceoff, on a rush, or in the play right after a short change line.
    if (g.flow.PreviousResult == Word::Penalty || IsFaceoff(g.flow.CallSituation) ||
        g.flow.LineChangeNotePlay == g.flow.PlayNumber || g.flow.PlaySituation == Word::Rush)
        changed = {};
    // The hold lasts for one comparison, so it is released only after both sides have been tested.
    rs.LineChangeHold = {};

    // Cleared before the early return; otherwise a short line of an earlier play would still steer
    // the breakout and zone advance in NarrateLeadIn.
    rs.ShortChangeLine = false;
    if (changed[1] == 0 && changed[2] == 0) return;
    // Left as a marker for NarrateLeadIn, which takes it as a reason not to tell the zone advance.
    g.driver.ZoneAdvanceNote[0] = kZoneAdvanceNotTold;
    if (g.modes.FastMode && g.log.PlayLogIndex > kShortChangeLogEntries) {
        // A short line in play 200 stores 201, and the test above then keeps play 201 from telling
        // another change.
        g.flow.LineChangeNotePlay = g.flow.PlayNumber + 1;
        const int n = narration::OpenLine(ctx, g.flow.PuckSide);
        if (changed[1] == 1 && changed[2] == 1)
            narration::Line(ctx, n) = "both teams change lines";
        else
            Set(narration::Line(ctx, n), narration::TeamName(ctx, changed[1] == 1 ? 1 : 2),
                " with a line change");
        g.pbp.PbpLineTickers[static_cast<std::size_t>(n)] = 2;
        rs.ShortChangeLine = true;
    } else {
        ctx.flowNarration.DescribeLineChange(ctx);
    }
}

// A bench minor: the forward least able to defend serves it.
void checkTooManyMen(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    // Reads what detectLineChanges has just found, so it must run after it; without a told change
    // there is no such penalty.
    const auto& changed = g.narration.LineChanged;
    if ((changed[1] == 0 && changed[2] == 0) || g.box.DelayedPenaltyState != 0 || g.box.PenaltyEventKind != 0)
        return;
    for (int side = 1; side <= 2; ++side) {
        if (changed[side] != 1 || g.box.PenaltySides[side] != 1) continue;
        if (g.participants.GoaliePenalty != 0 || g.incident.PuckOverGlass != 0) continue;
        // The die is thrown before the result is looked at. Only a play that already ended in a
        // penalty can become this one, on a roll of 20 or less.
        const int roll = ctx.dice.RollDie(100);
        if (g.flow.PlayResult != Word::Penalty || roll > 20) continue;
        ++rs.TooManyMenCount;
        g.incident.TooManyMen = 1;
        g.box.DelayedPenaltyState = 0;
        // Marks set earlier for this side are wiped so that only the man chosen below is left
        // marked.
        for (int pos = 1; pos <= 6; ++pos) g.marks.PenalizedOnIce[side][pos] = 0;
        int serving = 0;
        int lowest = 1000;
        for (int pos = 1; pos <= 3; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            if (slot <= 0) continue;
            const int rating = g.Sides.SidePlayers[side][slot].DefenseRating;
            // The strict comparison gives a tie to the lower position: ratings 60, 55 and 55 at
            // positions 1 to 3 choose position 2.
            if (rating < lowest) {
                lowest = rating;
                serving = pos;
            }
        }
        // With no forward on the ice the penalty goes to position 4 or 5.
        if (serving == 0) serving = 3 + ctx.dice.RollDie(2);
        g.marks.PenalizedOnIce[side][serving] = 1;
    }
}

}  // namespace

// Takes positions 1 to 5 into places 0 to 4. Position 6 is left out, so swapping the goalie for an
// extra attacker does not look like a line change to detectLineChanges.
UnitSlots CurrentUnitSlots(const Game& g, int side) {
    UnitSlots u;
    u.known = true;
    for (int pos = 1; pos <= 5; ++pos)
        u.skaters[static_cast<std::size_t>(pos - 1)] = g.ice.OnIceSlots[side][pos];
    return u;
}

// Settles step by step which parts of the lead-in are told. The first entry of the zone-advance
// note is passed through a chain of rules where a later one overrides an earlier one, so their
// order decides the outcome. Several flags hold for one play and are cleared once read.
void NarrateLeadIn(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const Word r = g.flow.PlayResult;
    const Word situation = g.flow.PlaySituation;
    const Word call = g.flow.PlayCall;
    auto& note = g.driver.ZoneAdvanceNote;

    // The pass the narration tells is this play's: the first passer to the acting player.
    rs.PassSourceSlot = g.marks.PasserSlots[0];
    g.narration.PasserName = g.marks.FirstPasserName;
    rs.PassTargetSlot = g.ice.ActingSlot;
    g.narration.PassReceiverName = g.ice.ActingPlayerName;
    rs.PassSpots = {g.participants.PasserPositions[0], g.ice.ChosenSlot};
    // Pulls are told first, then changes are detected, and only then can the bench minor be
    // checked, since it depends on the detected change.
    narrateGoaliePulls(ctx);
    detectLineChanges(ctx);
    checkTooManyMen(ctx);
    if (!(g.modes.FastMode && g.log.PlayLogIndex >= kSituationLogLimit))
        ctx.flowNarration.DescribeGameSituation(ctx);
    // The player who carries the puck into the zone; the zone-advance, dump-in, blue-line and
    // shot narration tell the play with him (the second passer when there is one, so the story
    // runs carrier, passer, shooter).
    g.participants.ZoneEntrySlot = 0;
    ctx.participants.PickZoneEntryCarrier(ctx);
    // The shot narration gets the carrier as its passer, so the carrier has to be picked before
    // this copy.
    g.narration.ShotPasserSlot = g.participants.ZoneEntrySlot;
    g.narration.ShotPasserName = g.participants.ZoneEntryName;
    // Remembered before the note is overwritten: the marker left by detectLineChanges must end as
    // 0, not as 1.
    const bool wasNotWritten = note[0] == kZoneAdvanceNotTold;
    if (!wasNotWritten) note[0] = 1;
    // The zone advance is told by default and withdrawn here when the play does not go up the ice
    // into a shot, when the puck is already there, or when a change was just noted. After this the
    // note is either 0 or 1.
    if (call == Word::Pass || rs.EmptyNetPlay || r == Word::ToNeutral || r == Word::ToDefense ||
        r == Word::Offsides || r == Word::Clear || r == Word::ClearSave || r == Word::ClearGoal ||
        r == Word::NoPlay || r == Word::MoveUp || wasNotWritten || g.incident.PuckOverGlass == 1 ||
        (g.marks.PasserSlots[1] > 0 && g.marks.PasserSlots[1] == g.ice.OnIceSlots[P][6]) ||
        isOffensive(situation) || situation == ownDefenseFaceoff(P))
        note[0] = 0;
    rs.BreakoutNote = false;
    // The chance of a breakout line in percent; it stays 0 outside the defensive and neutral zones
    // unless the start situation raises it below.
    int b = 0;
    if (situation == Word::DefenseZone || situation == Word::NeutralZone) {
        rs.ShotSetupNote = !(r == Word::ToNeutral || r == Word::ToDefense || r == Word::Offsides);
        b = (r == Word::Clear || r == Word::ClearSave) ? 70
            : (r == Word::To || r == Word::ToDefense)  ? 100
                                                       : 50;
    } else {
        rs.ShotSetupNote = false;
    }
    // The goalie's pass out of the last save starts this play's advance.
    if (situation == Word::DefenseZone && g.flow.PreviousResult == Word::Save &&
        g.endStage.ReboundResult == Word::GoaliePass)
        note[0] = 1;
    if (rs.ShortChangeLine) note[0] = 1;
    // Replaces the chance chosen above, even a 100, when the play began in the neutral zone; the
    // next test can still bring it to 0.
    if (rs.StartSituation == Word::NeutralZone) b = 40;
    if ((call == Word::Shoot && rs.EmptyNetPlay) || call == Word::Retreat || r == Word::MoveUp ||
        rs.EmptyNetPlay || r == Word::NoPlay || rs.GoalieAssist || rs.ShortChangeLine ||
        g.marks.LineChangeUnderway[0] == 1 || rs.BreakoutBlock)
        b = 0;
    // Blocks one breakout only, so it is cleared as soon as it has been read.
    rs.BreakoutBlock = false;
    const bool changeUnderway = g.marks.LineChangeUnderway[0] == 1;
    // The die starts at 1, so a chance of 0 never passes and 100 does every time. The roll is made
    // in either case.
    if (dice.RollDie(100) <= b) {
        rs.BreakoutNote = true;
        // A successful roll can still be turned down: the puck is already up the ice, the unit is
        // changing, or the play came from a faceoff in the other side's end.
        if (isOffensive(situation) || changeUnderway) rs.BreakoutNote = false;
        if (g.participants.FaceoffSituation == ownDefenseFaceoff(D)) rs.BreakoutNote = false;
    }
    // Read just above for the last time; emptied so that the faceoff does not hold back the
    // breakout of a later play.
    g.participants.FaceoffSituation = Word::Empty;
    if (rs.BreakoutNote) ctx.puckNarration.DescribeBreakout(ctx);
    // The carrier belongs to this step's breakout, told or not: the next names its own.
    g.narration.NewCarrierSlot = 0;
    rs.GoaliePassTarget = 0;
    if (r == Word::Clear) note[0] = 0;
    // Comes after the rule for a clear and so overrides it: a clear during a change ends with the
    // note at 1, unless the next rule finds a rush.
    if (changeUnderway && r != Word::ToDefense) note[0] = 1;
    if (situation == Word::Rush) note[0] = 0;
    const bool faceoffWin = rs.FaceoffWinPlay;
    // A play straight from a faceoff win has no advance to tell, so the skate to centre or the
    // empty net takes its place.
    if (note[0] == 0 && faceoffWin && !g.marks.OffenseZoneFaceoffWin && r != Word::Clear &&
        r != Word::ToDefense && r != Word::NoPlay && r != Word::Offsides && r != Word::MoveUp) {
        if (r == Word::ToNeutral) {
            ctx.puckNarration.DescribeSkateToCenter(ctx);
            // Keeps the later test for the same result from telling the skate a second time.
            rs.SkateToCenterDone = true;
        } else if (rs.EmptyNetPlay) {
            Set(frame::NewLine(ctx), "empty ", narration::TeamName(ctx, D), " net!");
        }
    }
    // An advance already told, or a waived offside, has the last word over the rules above.
    if (rs.ZoneAdvanceDone) note[0] = 0;
    if (g.marks.OffsideWaived) {
        note[0] = 0;
        g.marks.OffsideWaived = false;
    }
    if (note[0] == 1) {
        ctx.puckNarration.DescribeZoneAdvance(ctx);
        // The advance has used up the pass named at the top; NarrateBeforeResult sets its own pair
        // for the pass that follows.
        g.narration.PasserName.clear();
        g.narration.PassReceiverName.clear();
        // The carrier dumped the puck in: nobody is left to hit him with it.
        if (g.narration.DumpInNarrated) {
            g.incident.HitThisPlay = 0;
            if (g.box.DelayedPenaltyCategory == Word::Hit) g.box.DelayedPenaltyCategory = Word::Misc;
        }
        // Follows the dump-in test on purpose: a hit cancelled there is not told here. It also
        // needs the checked carrier to be the acting player, and the hit not yet told.
        if (rs.CheckedCarrierSlot == g.ice.ActingSlot && g.incident.HitThisPlay == 1 &&
            !g.narration.HitNarrated)
            ctx.flowNarration.DescribeHit(ctx);
    }
    if (changeUnderway) {
        const int line = g.pbp.PbpLineCount;
        // The marks are stored under the number of the last line written, so a number outside the
        // table is skipped.
        if (line >= 0 && line <= kResolutionLines) {
            rs.ChangeLineSides[static_cast<std::size_t>(line)] = P;
            // The die comes first in the test and is therefore thrown even when the result alone
            // would set the letter.
            if (dice.RollDie(3) == 1 || r == Word::ToNeutral)
                rs.ChangeLineLetters[static_cast<std::size_t>(line)] = 'N';
        }
        for (int pos = 1; pos <= 5; ++pos)
            rs.ChangingUnit[static_cast<std::size_t>(pos)] = g.ice.OnIceSlots[P][pos];
    }
    // Catches plays whose way up the ice has not been told by any step above.
    if (!rs.SkateToCenterDone && note[0] == 0) {
        if (r == Word::ToNeutral) {
            ctx.puckNarration.DescribeSkateToCenter(ctx);
            rs.SkateToCenterDone = true;
        } else if ((situation == Word::NeutralZone || situation == Word::DefenseZone) && !rs.BreakoutNote &&
                   !StartsWith(r, WordHead::To) && !faceoffWin && !rs.EmptyNetPlay && r != Word::Clear &&
                   r != Word::Icing && r != Word::Offsides && r != Word::MoveUp && r != Word::NoShot &&
                   r != Word::NoPlay) {
            // A carry out of the neutral or defensive zone: its entry is told whatever the checks.
            g.narration.ForcedBlueLineEntry = true;
            ctx.puckNarration.DescribeZoneAdvance(ctx);
        }
    }
    // Last word on the set-up line: it is dropped where the play ends without a shot or where
    // another step brings the puck forward.
    if (r == Word::ClearSave || r == Word::ToNeutral || r == Word::ToDefense || r == Word::Clear ||
        r == Word::MoveUp || r == Word::NoPlay || call == Word::PlayTo ||
        (call == Word::Shoot && g.ice.ExtraAttacker[D] == 1) || rs.GoalieAssist || g.marks.DumpInPlay ||
        (situation == Word::Rush && g.flow.RushType == Word::Rush1On0))
        rs.ShotSetupNote = false;
    if (rs.ShotSetupNote) ctx.shotNarration.DescribeShotSetup(ctx);
    // From the defensive zone the move gets a summary line and a carry or a pass ahead at even
    // odds; from the neutral zone only the zone advance.
    if (r == Word::MoveUp && situation != Word::Rush && note[1] != 1) {
        if (situation == Word::DefenseZone) {
            Set(narration::SummaryLine(ctx, narration::OpenSummaryLine(ctx)), narration::TeamName(ctx, P),
                " advances to the neutral zone");
            if (dice.RollDie(10) <= 5)
                ctx.puckNarration.DescribeCarryUpIce(ctx);
            else
                ctx.puckNarration.DescribePassAhead(ctx);
        } else if (situation == Word::NeutralZone) {
            ctx.puckNarration.DescribeZoneAdvance(ctx);
        }
    }
    // One chance in a thousand, with more than three skaters on both sides. The same draw is made
    // again in NarrateBeforeResult, and the flag keeps a play with a broken stick from getting
    // another.
    if (dice.RollDie(1000) == 1 && !g.narration.StickBreakOnPlay && g.ice.SkatersOnIce[1] > 3 &&
        g.ice.SkatersOnIce[2] > 3)
        ctx.flowNarration.BreakDefenderStick(ctx);
    if (r == Word::Goal || r == Word::Save || r == Word::Miss || r == Word::Block || r == Word::Penalty ||
        r == Word::To) {
        // Marks the line that will be written next, not the last one, so the limit is checked
        // against the raised number.
        const int next = g.pbp.PbpLineCount + 1;
        if ((situation == Word::DefenseZone || situation == Word::NeutralZone) && call != Word::Clear &&
            next <= kResolutionLines)
            rs.ChangeLineSides[static_cast<std::size_t>(next)] = P;
        if (IsFaceoff(situation) || situation == Word::NeutralZone) rs.StoppageSideMark = P;
    }
    // A call to play the puck to a teammate brings pressure for certain, a pass for a shot one
    // time in three. Other shots and passes get it one time in ten, and not in the last 60 seconds
    // or on a goalie's assist.
    bool pressure = false;
    if (call == Word::PlayTo) {
        pressure = true;
    } else if (call == Word::PlayShoot) {
        pressure = dice.RollDie(3) == 1;
    } else if (r == Word::To || r == Word::Save || r == Word::Goal || r == Word::Miss || r == Word::Block) {
        pressure = dice.RollDie(10) == 1 && g.clock.PeriodSecondsLeft > 60 && !rs.GoalieAssist;
    }
    if (pressure) {
        rs.CarrierName = g.ice.ActingPlayerName;
        ctx.flowNarration.DescribeCarrierPressure(ctx);
    }
}

// Ends the play with a stoppage: the log entry is marked frozen, and the situation becomes a
// faceoff in the defending side's end, which the later steps of NarrateBeforeResult then see.
void FreezePuckAlongBoards(GameContext& ctx) {
    Game& g = ctx.game;
    const int n = OpenPlayLogEntry(ctx);
    g.log.PlayLog[static_cast<std::size_t>(n)].SetKind(PlayLogKind::Frozen);
    const int d = ctx.dice.RollDie(10);
    const std::string_view words = d <= 3   ? "the puck is jammed along the boards"
                                   : d <= 5 ? "tied up along the boards"
                                   : d <= 7 ? "tied up in the corner"
                                            : "the puck is frozen along the boards";
    frame::NewLine(ctx, 0, 2) = words;
    frame::NewLine(ctx) = "we'll have a faceoff";
    g.flow.PlaySituation = frame::DefenseFaceoff(g.flow.DefendingSide);
}

// Borrows the words of a frozen puck, but play goes on: the situation is untouched and the side
// with the puck keeps it. It comes up one time in fifty and not before a shot.
void AddPuckBattleLine(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.flow.PlayCall == Word::Shoot || g.flow.PlayCall == Word::PlayShoot) return;
    if (ctx.dice.RollDie(50) != 1) return;
    const int d = ctx.dice.RollDie(10);
    const std::string_view words = d <= 3   ? "the puck is jammed along the boards"
                                   : d <= 5 ? "tied up along the boards"
                                   : d <= 7 ? "tied up in the corner"
                                            : "the puck is frozen along the boards";
    frame::NewLine(ctx) = words;
    Set(frame::NewLine(ctx), narration::TeamName(ctx, g.flow.PuckSide), " controls");
}

void NarrateBeforeResult(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const bool manual = g.modes.ManualEntry;
    const Word call = g.flow.PlayCall;
    // A reference, so the change near the end is made in the game itself: with an empty net a save
    // becomes a miss, and a later reader such as NarrateResultShot sees the miss. A save entered
    // by hand is kept.
    Word& result = g.flow.PlayResult;
    const bool breakaway = g.flow.PlaySituation == Word::Rush && g.flow.RushType == Word::Rush1On0;

    // 1: the pass that set up the play.
    if (!breakaway && call != Word::PlayShoot && call != Word::Penetrate && result != Word::MoveUp &&
        result != Word::Hold && result != Word::Offsides && !rs.EmptyNetPlay &&
        g.incident.PuckOverGlass != 1) {
        // The passer is named only when a goalie's pass led here; otherwise the name is left empty
        // and only the receiver is given.
        g.narration.PasserName = rs.PlayToSlot == 0 ? std::string() : rs.GoaliePassTargetName;
        g.narration.PassReceiverName = g.ice.ActingPlayerName;
        // A negative choice becomes 0 before it is used as an index; one beyond the last position
        // reads no entry and counts as spot 0.
        if (g.ice.ChosenSlot < 0) g.ice.ChosenSlot = 0;
        const int spot = g.ice.ChosenSlot <= kOnIcePositions
                             ? g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)]
                             : 0;
        if (spot == 3)
            ctx.puckNarration.DescribeCenteringPass(ctx);
        else if (spot == 4)
            ctx.puckNarration.DescribePass(ctx);
        else if (spot != 1) {
            // Remaining spots, 0 included, get a plain pass on 1 to 7 and a pass to the point on 8
            // to 10. Spot 1 gets no pass at all.
            if (dice.RollDie(10) < 8)
                ctx.puckNarration.DescribePass(ctx);
            else
                ctx.puckNarration.DescribePassToPoint(ctx);
        }
    }
    if (!manual && call == Word::Retreat && result == Word::Retreat) {
        // The new situation is set before the regroup is told: neutral zone on 1 to 70, defensive
        // zone on the rest.
        g.flow.PlaySituation = dice.RollDie(100) <= 70 ? Word::NeutralZoneRetreat : Word::DefenseZoneRetreat;
        ctx.puckNarration.DescribeRegroup(ctx);
    }
    if (!manual && call == Word::Penetrate) ctx.puckNarration.DescribeDeke(ctx);
    if (result == Word::NoPlay) ctx.flowNarration.DescribeRunningOutClock(ctx);
    // 5: the rush.
    if (call == Word::Rush) {
        if (g.flow.RushType != Word::Rush1On0) {
            // A two-on-one needs a recorded passer before a pass is told; other rushes do not. The
            // roll passes on 1 to 59.
            if (dice.RollDie(100) < 60 && (g.flow.RushType != Word::Rush2On1 || g.marks.PasserSlots[0] > 0)) {
                g.narration.PassReceiverName = g.ice.ActingPlayerName;
                if (dice.RollDie(10) < 7)
                    ctx.puckNarration.DescribeCenteringPass(ctx);
                else
                    ctx.puckNarration.DescribePass(ctx);
            }
        } else if (dice.RollDie(10) < 6 && !rs.EmptyNetPlay) {
            // The ranges are weighted: 1 to 4 is a plain move, 25 and 26 give a double deke over
            // two lines, and 27 to 35, the widest, a single deke.
            const int m = dice.RollDie(35);
            if (m <= 4) {
                frame::NewLine(ctx) = "makes a move";
            } else if (m <= 9) {
                frame::NewLine(ctx) = narration::Phrase(ctx, 110);
            } else if (m <= 14) {
                frame::NewLine(ctx) = "moves it to his backhand";
            } else if (m <= 19) {
                frame::NewLine(ctx) = "to his forehand";
            } else if (m <= 24) {
                frame::NewLine(ctx) = "fakes a shot";
            } else if (m <= 26) {
                frame::NewLine(ctx) = narration::Phrase(ctx, 105);
                frame::NewLine(ctx) = "dekes again!";
            } else {
                frame::NewLine(ctx) = narration::Phrase(ctx, 105);
            }
        }
    }
    // A frozen puck rules out the battle line, so the same words are not told twice. The battle
    // also needs the offensive zone and more than 30 seconds left.
    if (result == Word::PuckFrozen)
        FreezePuckAlongBoards(ctx);
    else if (g.flow.PlaySituation == Word::OffenseZone && g.clock.PeriodSecondsLeft > 30)
        AddPuckBattleLine(ctx);
    // Stricter than the draw in NarrateLeadIn: a rush, or a play about to become one, is left out.
    if (dice.RollDie(1000) == 1 && !g.narration.StickBreakOnPlay && g.ice.SkatersOnIce[1] > 3 &&
        g.ice.SkatersOnIce[2] > 3 && result != Word::ToRush && g.flow.PlaySituation != Word::Rush)
        ctx.flowNarration.BreakDefenderStick(ctx);
    if (g.box.DelayedPenaltyState == 1) ctx.penalties.AnnounceDelayedPenalty(ctx);
    // 10: nobody in net to save it.
    if (rs.EmptyNetPlay && (result == Word::ClearSave || (result == Word::Save && !manual)))
        result = Word::Miss;
    // Written on each call, so the value of an earlier play does not linger.
    g.narration.EmptyNetShot = rs.EmptyNetPlay;
}

// Depends on the result as NarrateBeforeResult left it. A clear that reached the goalie or the net
// is told as a clear rather than a shot, and any other result writes nothing.
void NarrateResultShot(GameContext& ctx) {
    Game& g = ctx.game;
    const Word r = g.flow.PlayResult;
    if (frame::IsShotResult(r)) {
        ctx.shotNarration.DescribeShot(ctx);
    } else if (r == Word::ClearGoal || r == Word::ClearSave) {
        ctx.puckNarration.DescribeClearOrDump(ctx);
        // Set after the clear is told, so the kind ends as a long shot whatever that narration
        // left in it.
        g.narration.Shot = ShotKind::Long;
    }
}

}  // namespace engine
