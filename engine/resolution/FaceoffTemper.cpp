// Temper at a stoppage: undisciplined players and enforcers tilt momentum when play ends in a
// faceoff, and an after-whistle scrum now and then gives roughing minors.
#include <cmath>
#include <string>

#include "engine/game/GameContext.h"
#include "engine/game/GoalAnnouncement.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/EndStage.h"
#include "platform/Numbers.h"

namespace engine {

using namespace branch;
using narration::Set;
using narration::Trim;

namespace {

// Compared with the seconds left, not the seconds played: in a 1200-second period the first 100
// seconds are exempt, and exactly 1100 left still refuses.
constexpr int kLatePeriodSeconds = 1100;  // momentum swings only once the period is under way
constexpr double kMomentumStep = 0.1;
constexpr double kMomentumLimit = 0.5;
constexpr int kDisciplineLine = 7;  // a sportsmanship rating below this can tilt momentum
constexpr int kEnforcerPct = 3;
constexpr int kModernYear = 1975;  // teams of earlier seasons rough it up more
constexpr int kPickerTries = 30;   // then the first skater drawn is taken
constexpr int kSecondSideLineKind = 9;

// The roughing player of a side: low sportsmanship ratings are likelier, the bar falling with
// the tries; 0 when the side has no skater at positions 1..5.
int PickRougher(GameContext& ctx, int side, int& position) {
    const Game& g = ctx.game;
    bool any = false;
    // The draw below has no other way out when positions 1 to 5 are all empty, so this test is
    // what keeps it from looping forever.
    for (int pos = 1; pos <= 5; ++pos) any = any || SlotOf(g, side, pos) != 0;
    if (!any) return 0;
    core::Dice& dice = ctx.dice;
    for (int tries = 1;; ++tries) {
        const int pos = dice.RollDie(5);
        const int slot = SlotOf(g, side, pos);
        // An empty position still uses up a try, so gaps in the unit bring the looser bars on
        // sooner.
        if (slot == 0) continue;
        const int rating = g.Sides.SidePlayers[side][slot].SportsmanshipRating;
        const int d3 = dice.RollDie(3), d5 = dice.RollDie(5), d7 = dice.RollDie(7), d9 = dice.RollDie(9);
        // A rating of 5 cannot pass in tries 1 to 5, as d3 stops at 3. From try 6 it passes when
        // d5 is 5, from try 11 also when d7 is 5 or more. Past try 30 the rating no longer
        // matters.
        if (rating <= d3 || (tries > 5 && rating <= d5) || (tries > 10 && rating <= d7) ||
            (tries > 20 && rating <= d9) || tries > kPickerTries) {
            position = pos;
            return slot;
        }
    }
}

// Charges one side's player: draws him, books the minutes and counts, puts him in the box, then
// writes the summary, spoken and play-by-play texts. PenaltyEventKind must be set before the call,
// as it decides whether the penalty is marked coincidental.
void GiveRoughing(GameContext& ctx, int side, int minutes, bool bothSides, int scrumLine) {
    Game& g = ctx.game;
    const auto& rules = ctx.rules();
    const int n = narration::OpenLine(ctx, side);
    int position = 0;
    const int slot = PickRougher(ctx, side, position);
    if (slot == 0) return;
    core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    if (g.box.PenaltyEventKind == 1) {
        g.penalty.CoincidentalPenalty[side][slot] = 1;
        g.resolution.ScrumShown = false;
        g.resolution.ScrumShownLastPlay = true;
        g.resolution.ScrumNarrated = 0;
        const int at = side * 100 + scrumLine;
        if (scrumLine >= 0 && scrumLine < 100)
            g.driver.ScrumLinePositions[static_cast<std::size_t>(at)] = position;
    }
    // Booked before the summary line is built, because the total printed there in brackets is read
    // back from Stats[1] and has to include this penalty.
    AddTo(p.Stats[1].PenaltyMinutes, minutes);
    AddTo(p.Stats[2].PenaltyMinutes, minutes);
    // Four minutes count as two penalties, and below as two minors.
    g.penalty.GamePenaltyCount[side][slot] += minutes == 4 ? 2 : 1;
    g.box.TeamPenaltyMinutes[side] += minutes;
    if (minutes == 2 || minutes == 4) {
        AddTo(p.ReplayMinors, minutes / 2);
        AddTo(p.GameMinors, minutes / 2);
    } else if (minutes == 5) {
        AddTo(p.ReplayMajors, 1);
        AddTo(p.GameMajors, 1);
    }

    const std::string& name = SlotName(g, side, slot);
    std::string& summary = NewPenaltySummaryLine(g);
    Set(summary, narration::TeamAbbreviation(ctx, side), " ", name);
    if (!IsExhibition(g.Sides)) {
        summary += " (";
        narration::AppendNumber(summary, p.Stats[1].PenaltyMinutes);
        summary += "),";
    }
    summary += ' ';
    narration::AppendNumber(summary, minutes);
    summary += ":00 - roughing";

    // Appended rather than set, so when both sides are penalized the second announcement follows
    // the first.
    std::string& spoken = g.announce.PenaltySpeechText;
    spoken += ' ';
    spoken += narration::TeamName(ctx, side);
    spoken += " penalty to ";
    if (NumberIsSaid(p.UniformNumber)) {
        spoken += "  number ";
        spoken += Trim(p.UniformNumber);
        spoken += " , ";
    }
    spoken += Trim(p.FirstName);
    spoken += ' ';
    spoken += Trim(p.ShortName);
    spoken += " ,  , ";
    spoken += platform::NumText(minutes);
    spoken += " minutes for roughing ";

    // The same length as `minutes`, in seconds: a MinorLength of 1 gives 120, matching the 2
    // minutes the caller passes.
    g.box.PenaltyBoxSeconds[side][slot] = rules.MinorLength * 60 + 60;
    // The box stage runs later in this same end stage; the mark stands until ClearJustGivenMarks
    // at its close.
    g.box.PenaltyCalledMark[side][slot] = kPenaltyJustGivenMark;
    g.box.PenaltyKindCode[side][slot] = 1;
    g.box.ShorthandedPenalty[side][slot] = 1;
    g.endStage.BoxTimeHold[side][slot] = 0;
    // Both flags need the league's rule and a penalty on each side; a lone roughing penalty gets 0
    // in both.
    const int subs = rules.SubOnCoincidentalMinors == 1 && bothSides ? 1 : 0;
    g.box.PenaltySubstituted[side][slot] = subs;
    g.endStage.BoxNoManpowerFlag[side][slot] = subs;

    std::string& line = narration::Line(ctx, n);
    Set(line, name, " ");
    narration::AppendNumber(line, minutes);
    line += ":00 - roughing";
    NameOnLine(ctx, n, side, slot);
    Set(narration::SummaryLine(ctx, narration::OpenSummaryLine(ctx)), line);
    if (side == 2) g.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kSecondSideLineKind;
}

}  // namespace

bool SwingFaceoffMomentum(GameContext& ctx) {
    Game& g = ctx.game;
    if (!IsFaceoff(g.flow.PlaySituation) || g.flow.PlayResult == Word::Goal ||
        g.clock.PeriodSecondsLeft >= kLatePeriodSeconds || g.box.DelayedPenaltyState != 0 ||
        g.fightIncident.FightThisPlay != 0)
        return false;
    // Compared after the clamp, so a push beyond a limit already reached reports no move, and
    // neither do +0.1 and -0.1 from zero.
    const double before = g.flow.Momentum;
    for (int side = 1; side <= 2; ++side) {
        const double toward = side == 1 ? kMomentumStep : -kMomentumStep;
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = SlotOf(g, side, pos);
            if (slot == 0) continue;
            const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
            const int r25 = ctx.dice.RollDie(25);
            // A rating of 4 is 3 below the line and tilts on 3 rolls in 25; a rating of 7 or more
            // cannot. An enforcer may add a second step from the roll below.
            if (p.SportsmanshipRating < kDisciplineLine && kDisciplineLine - p.SportsmanshipRating >= r25)
                g.flow.Momentum += toward;
            const int r100 = ctx.dice.RollDie(100);
            if (p.Enforcer == 1 && r100 <= kEnforcerPct) g.flow.Momentum += toward;
        }
    }
    g.flow.Momentum = std::clamp(g.flow.Momentum, -kMomentumLimit, kMomentumLimit);
    return g.flow.Momentum != before;
}

void CheckAfterWhistleRoughing(GameContext& ctx, bool momentumMoved) {
    Game& g = ctx.game;
    const auto& rules = ctx.rules();
    if (g.driver.ClearDestination == Word::Icing || g.marks.IcingCalled || g.box.PenaltyEventKind >= 1 ||
        g.incident.PuckOverGlass != 0 || g.incident.TooManyMen != 0)
        return;
    if (g.flow.PlaySituation == Word::PenaltyShot || g.flow.PlayResult == Word::Penalty) return;
    if (g.box.DelayedPenaltyState != 0 || rules.MinorPenalties == 0 || rules.MajorPenalties == 0 ||
        g.ice.ExtraAttacker[1] == 1 || g.ice.ExtraAttacker[2] == 1)
        return;
    core::Dice& dice = ctx.dice;
    const int d4 = dice.RollDie(4);
    dice.RollDie(8);
    const int d25 = dice.RollDie(25);
    // Only the last regulation period and overtime need more than ten seconds left; earlier
    // periods qualify at any time.
    const bool timeLeft =
        g.clock.CurrentPeriod < play::RegulationPeriods(ctx) || g.clock.PeriodSecondsLeft > 10;
    const bool trigger = (IsFaceoff(g.flow.PlaySituation) && d25 == 1) || momentumMoved ||
                         (g.flow.PlayResult == Word::PuckFrozen && d4 == 1);
    if (!timeLeft || g.modes.ManualEntry || !trigger) return;

    // Looks through the whole roster, not just the skaters on the ice, and before anything is
    // narrated.
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.box.PenaltyKindCode[side][slot] >= 2) return;
    g.resolution.ScrumNarrated = 1;
    ctx.flowNarration.DescribeAfterWhistle(ctx);
    // Taken before further lines are added, so it still points at the scrum's own text when the
    // penalties are given.
    const int scrumLine = g.pbp.PbpLineCount;

    // An era factor of 1 gives (1.8 + 1) * 2.5 = 7 chances in a hundred, or 10 in a hundred after
    // the early-season factor; a factor of 0 leaves 2.
    double p = (std::pow(g.calibration.PenaltyEraFactor, 1.4) * 1.8 + 1) * 2.5;
    // Each side has its own cutoff, from 1976 to 1995, and both must fall before theirs. A 1985
    // season qualifies on a roll of 11 or more, one of 1995 never.
    const int year1 = dice.RollDie(20);
    const int year2 = dice.RollDie(20);
    if (play::SideTeamRecord(ctx, 1).SeasonYear < kModernYear + year1 &&
        play::SideTeamRecord(ctx, 2).SeasonYear < kModernYear + year2)
        p *= 1.5;
    const int roll = dice.RollDie(100);
    // Failing here leaves the scrum narrated without a penalty.
    if (!(roll <= p && g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5 &&
          g.flow.PlayResult != Word::Goal && g.flow.PreviousResult != Word::Penalty &&
          g.flow.PlayResult != Word::Penalty && g.box.DelayedPenaltyState == 0 &&
          g.participants.GoaliePenalty == 0 && g.flow.PlaySituation != Word::PenaltyShot &&
          g.incident.FightInstigator == 0))
        return;

    // MinorLength holds one less than the minutes: 1 means a two-minute minor.
    const int minutes = rules.MinorLength + 1;
    g.penalty.PenaltyMinutes = minutes;
    g.penalty.PenaltySeverity = "roughing";
    g.marks.BoardsFight = true;
    NewLine(ctx, g.flow.PuckSide) = "penalty called";
    g.penalty.PenaltyLineIndex = g.pbp.PbpLineCount - 1;
    bool penalized[3] = {false, true, true};
    g.box.PenaltyEventKind = 1;
    // Two rolls in seven spare one side. The event kind then drops to 0 before GiveRoughing reads
    // it, so the single penalty is not marked coincidental.
    const int spare = dice.RollDie(7);
    if (spare == 1 || spare == 2) {
        penalized[spare] = false;
        g.box.PenaltyEventKind = 0;
    }
    const bool both = penalized[1] && penalized[2];
    if (both) g.specialTeams.CoincidentalSides = 2;
    for (int side = 1; side <= 2; ++side)
        if (penalized[side]) GiveRoughing(ctx, side, minutes, both, scrumLine);
}

}  // namespace engine
