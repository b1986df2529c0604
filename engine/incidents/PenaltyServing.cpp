// Serving a penalty: one penalised skater's class and minutes, his box time, who serves for a
// goalie or for a misconduct, a match penalty or suspension, and his statistics.
#include "engine/incidents/PenaltyServing.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/incidents/IncidentRules.h"
#include "engine/incidents/PenaltyFights.h"
#include "engine/incidents/PenaltyNames.h"
#include "engine/incidents/PenaltyTexts.h"
#include "engine/resolution/BranchSupport.h"

namespace engine::incidents {

namespace {

using incidents::AppendNumber;
using incidents::CurrentLine;
using incidents::MajorMinutes;
using incidents::MinorMinutes;
using incidents::NewLine;
using incidents::NewSummaryLine;
using incidents::PlayerAt;
using incidents::Trimmed;
using play::OtherSide;

// Tuning of the penalty decisions.
constexpr double kMajorPerMille = 12;  // a penalty's chance of being a major

// Multiplies the per-mille chance, so 12 becomes 18, or 36 when a scrum has doubled it first.
constexpr double kRoughPlayerMajor = 1.5;  // for a player with many real penalty minutes

// Compared with a hundred-sided die, and it counts once the other conditions of a double minor
// hold: a roll of 1 to 4 gives one.
constexpr int kDoubleMinorPercent = 4;

// Replaces the 4 percent when a random threshold from 1 up to 2.5 lies below the era factor, so a
// factor of 1 or less never reaches it and 1.3 does in about one call of five.
constexpr int kDoubleMinorRoughEraPercent = 7;

// Must agree with the "5 minutes" text and the 5 team minutes in serveMatchPenalty, which are
// written there as literals.
constexpr int kMatchServerSeconds = 300;

// Manual entry's penalty kinds.
enum ManualKind : int {
    // The kinds start at 1 because penalizePlayer passes 0 outside manual entry, and that 0 must
    // match none of them.
    kManualMinor = 1,
    kManualMajor,
    kManualDoubleMinor,
    kManualMinorMisc,
    kManualMajorMisc,
    kManualMajorGame
};

// The misconduct of a lone penalty to the defending side.
bool lonePenaltyMisconduct(GameContext& ctx, int side, int slot, double rate) {
    Game& g = ctx.game;
    const bool manual = g.modes.ManualEntry == 1;
    bool forced = false;
    if (manual) {
        // Manual kinds are stored by ice position while the caller passes a player's slot, so the
        // positions are searched for the slot.
        for (int p = 1; p <= 6; ++p)
            if (g.ice.OnIceSlots[side][p] == slot &&
                (g.incident.ManualPenaltyKind[side][p] == kManualMinorMisc ||
                 g.incident.ManualPenaltyKind[side][p] == kManualMajorMisc))
                forced = true;
    }
    // The random misconduct needs an ordinary call: the defending side at five skaters, no goal or
    // icing, and no special kind of penalty pending. A misconduct entered by hand skips all of
    // these conditions.
    const bool eligible = !(g.flow.PlayResult == Word::Goal) && !(g.flow.PlayResult == Word::Icing) &&
                          g.ice.SkatersOnIce[g.flow.DefendingSide] == 5 && side == g.flow.DefendingSide &&
                          g.incident.PuckOverGlass == 0 && g.incident.TooManyMen == 0 &&
                          g.box.DelayedPenaltyState == 0 && g.box.PenaltyEventKind == 0 &&
                          g.participants.GoaliePenalty == 0;
    if (!eligible && !forced) return false;
    core::Dice& dice = ctx.dice;
    // All six draws are made before any is tested, so the dice sequence does not depend on which
    // test succeeds. Folding them into the condition below would let short-circuiting skip draws
    // and shift every later roll.
    const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
    const int d30 = dice.RollDie(30), d500 = dice.RollDie(500), d5 = dice.RollDie(5);
    // Three independent chances that grow with the player's penalty rate. At a rate of 3 the first
    // needs a 1 on the thirty-sided die and r1 below 0.4, about one in 75; the second needs a 1 in
    // 500 and r2 below 0.3; the third cannot succeed until the rate is above 10.
    const bool given = forced || (d30 == 1 && 5 * r1 + 1 < rate) || (d500 == 1 && 10 * r2 < rate) ||
                       (d5 == 1 && 20 * r3 + 10 < rate);
    if (!given) return false;
    g.penalty.MisconductThisGame[side][slot] = 1;
    g.box.StoppageWait[side][slot] = 99;
    // With false, a "Game Only" misconduct is marked as a game misconduct but the player's
    // availability flag is left as it is.
    giveMisconductTime(ctx, side, slot, false);
    misconductLines(ctx, side, true);
    // Zero announced minutes selects the game misconduct wording; any other number is read out as
    // the length.
    const int m = misconductMinutesAnnounced(ctx);
    if (m == 0) {
        g.penalty.PenaltyAnnouncement.append(" plus a game misconduct , ");
    } else {
        g.penalty.PenaltyAnnouncement.append(" plus ");
        AppendNumber(g.penalty.PenaltyAnnouncement, m, true);
        g.penalty.PenaltyAnnouncement.append(" minute misconduct , ");
    }
    // Uses the seconds giveMisconductTime has just stored, so it must come after that call; 600
    // seconds give 10 minutes.
    const int minutes = g.box.MisconductSeconds[side][slot] / 60;
    // These minutes are charged here because chargeStatistics later adds PenaltyMinutes alone,
    // which does not contain the misconduct.
    addPim(PlayerAt(g, side, slot), minutes);
    g.box.TeamPenaltyMinutes[side] += minutes;
    g.penalty.PenaltySeverity.append(" + misconduct");
    // Overwrites the code and the major mark that drawPenaltyClass set for the underlying penalty,
    // so this has to run after it.
    g.box.PenaltyKindCode[side][slot] = 4;
    g.penalty.MajorPenaltyMark[side][slot] = 0;
    g.box.ShorthandedPenalty[side][slot] = 1;
    return true;
}

}  // namespace

// Adds to the second and third stat lines. Stats[0] stays untouched; drawPenaltyClass reads that
// one to judge how rough the player is.
void addPim(core::PlayerRecord& p, int minutes) {
    p.Stats[1].PenaltyMinutes = static_cast<std::int16_t>(p.Stats[1].PenaltyMinutes + minutes);
    p.Stats[2].PenaltyMinutes = static_cast<std::int16_t>(p.Stats[2].PenaltyMinutes + minutes);
}

// The number of the skater at positions first..last of the side, not marked, with the lowest
// defence rating; `laterWins` picks the later of equals. 0 when no position is occupied.
int weakestDefender(const Game& g, int side, int first, int last, bool laterWins, int skipSlot) {
    // The starting rating lies far above real ones, so the first eligible skater is taken. The
    // result is also 0 when every occupied position is marked or skipped, so callers test for a
    // positive slot before using it.
    int best = 0, bestRating = 1 << 30;
    for (int pos = first; pos <= last; ++pos) {
        const int slot = g.ice.OnIceSlots[side][pos];
        if (slot <= 0 || slot == skipSlot || g.marks.PenalizedOnIce[side][pos] == 1) continue;
        const int r = PlayerAt(g, side, slot).DefenseRating;
        // With ratings 6, 4, 4 at positions 1 to 3 the strict comparison keeps position 2;
        // laterWins moves the choice to position 3.
        if (r < bestRating || (laterWins && r == bestRating)) {
            bestRating = r;
            best = slot;
        }
    }
    return best;
}

// A misconduct's time and marks by the rules' length ("Game Only" throws him out).
void giveMisconductTime(GameContext& ctx, int side, int slot, bool gameOnlyThrowsOut) {
    Game& g = ctx.game;
    // Assigned, not added, so a second misconduct restarts the time. Callers divide this value by
    // 60 for the charged minutes and must do so after this call.
    g.box.MisconductSeconds[side][slot] = incidents::MisconductSecondsOf(ctx);
    if (ctx.rules().MisconductLength == 0) {
        g.penalty.GameMisconduct[side][slot] = 1;
        if (gameOnlyThrowsOut) g.Sides.AvailableFlags[side][slot] = 1;
    }
}

namespace {

// The game's list of suspensions: "CIN Vannor(3)".
void listSuspension(GameContext& ctx, int side, const core::PlayerRecord& p, int games) {
    // Zero games is a valid entry: serveMatchPenalty lists "(0)" for a match penalty in a league
    // without suspensions.
    std::string& list = ctx.game.penalty.SuspensionList;
    list.append(Trimmed(abbreviation(ctx, side))).append(" ").append(Trimmed(p.LastName)).append("(");
    AppendNumber(list, games, false);
    list.append(")");
}

}  // namespace

// Draws the length of a suspension and records it in the game state, in the player's record and in
// the game's list. The same drawn number has to reach all three.
void suspend(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    // The size of the die for each length setting, not a fixed length: setting 0 gives exactly 1
    // game, setting 2 gives 1 to 5. Settings above 4 are capped to the last entry, 1 to 10 games.
    static constexpr int kLongest[] = {1, 3, 5, 7, 10};
    const int games = ctx.dice.RollDie(kLongest[std::min<int>(ctx.rules().SuspensionLength, 4)]);
    g.penalty.SuspensionGames[side][slot] = games;
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    p.SuspensionGames = static_cast<std::uint8_t>(games);
    // The replay total accumulates over suspensions, while the games still to sit out, set just
    // above, are replaced.
    p.ReplaySuspensions = static_cast<std::int16_t>(p.ReplaySuspensions + games);
    listSuspension(ctx, side, p, games);
}

// One penalised skater and the circumstances of his call, as the sections of his penalty see them.
struct PenaltyCall {
    // pos is the ice position and slot the player's number within his side. Per-position tables
    // such as AggressorMarks need pos, per-player tables such as PenaltyBoxSeconds need slot;
    // mixing them up compiles without complaint.
    int side, pos, slot;
    // Fixed when the call is built, so later changes of the game state do not alter them: fight
    // means event kind 2, goal means the play ended in a goal.
    bool fight, manual, goal;
    // 0 outside manual entry.
    int manualKind;
    // A reference into the game's own player data, so writes through it last beyond the call.
    core::PlayerRecord& p;
    // rate weighs misconducts and match penalties; fightRate is an extra way into a match penalty.
    double rate, fightRate;
};

// Major or minor (a match penalty, a double minor), its minutes and whether the side plays
// short.
void drawPenaltyClass(GameContext& ctx, const PenaltyCall& call) {
    // Results go into the shared penalty and box state, which penalizePlayer must have reset for
    // this slot first: several branches here set a mark and leave it alone otherwise.
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const int side = call.side;
    const int slot = call.slot;
    const int manualKind = call.manualKind;
    const bool fight = call.fight;
    const bool manual = call.manual;
    const bool goal = call.goal;
    // When the goal cancels a minor, the minor branch below leaves the kind code and the
    // coincidental handling alone.
    const bool minorEndsOnGoal = call.goal && rules.MinorEndsOnGoal == 1;
    core::PlayerRecord& p = call.p;
    const double rate = call.rate;
    const double fightRate = call.fightRate;

    // Major likelihood, per mille.
    double major = kMajorPerMille;
    // From here down the chance is adjusted in order and a later line overrides an earlier one.
    // With both majors and minors switched off, for instance, the minor rule comes last and the
    // result is 1000, a certain major.
    if (g.incident.ScrumLastPlay == 1) major *= 2;
    const double realPim = p.Stats[0].PenaltyMinutes;
    // The 0.01 keeps the division defined for a player without games; with no minutes either, his
    // ratio is 0 and he is not counted as rough.
    const double realIce = p.Stats[0].GamesPlayed * g.Sides.IceMinutesPerGame[1][side][slot] + 0.01;
    // The limit itself is random, between 0.2 and 0.5 penalty minutes per minute of ice time. A
    // player with 200 minutes in 600 of ice time has 0.33 and passes in about 44 percent of calls.
    if (realPim / realIce > 0.2 + 0.3 * dice.Fraction()) major *= kRoughPlayerMajor;
    // Penalties of these kinds, penalties on these plays, and those of a player already counted
    // three times stay minors unless a line below raises the chance again.
    if (g.box.PenaltyEventKind == 1 || g.incident.ChanceFoulSlashing || g.incident.ChanceFoulTripping ||
        g.incident.ChanceFoulInterference || goal || (g.flow.PlayResult == Word::ClearSave) ||
        (g.flow.PlayResult == Word::ClearGoal) || g.incident.TooManyMen || g.participants.GoaliePenalty ||
        g.incident.PuckOverGlass || g.penalty.GamePenaltyCount[side][slot] >= 3)
        major = 0;
    if (g.incident.PostWhistleFightFlag == 1) major = 1000;
    if (rules.MajorPenalties == 0) major = 0;
    if (rules.MinorPenalties == 0) major = 1000;
    if (fight) major = 1000;  // a fight is always a major, whatever the rules say
    if (manual) {
        // The kind entered by hand replaces everything computed so far, including the league's
        // rules, so the fight has to be applied once more after it.
        major =
            (manualKind == kManualMajor || manualKind == kManualMajorMisc || manualKind == kManualMajorGame)
                ? 1000
                : 0;
        if (fight) major = 1000;
    }

    // The die runs from 1 to 1000, so 0 can never succeed and 1000 always does; 12 means 12 calls
    // in 1000.
    if (dice.RollDie(1000) <= major) {
        // Set first as an ordinary major; a match penalty further down overwrites minutes, class
        // and marks.
        g.penalty.PenaltyMinutes = MajorMinutes(ctx);
        g.penalty.PenaltyClass = PenaltyClassWord::Major;
        g.box.PenaltyKindCode[side][slot] = 2;
        g.penalty.MajorPenaltyMark[side][slot] = 1;
        if (fight) {
            // A fighting major starts as substituted, so the side is not cut for it here;
            // fightingMajors later sets this mark again from the rule on coincidental majors.
            g.box.PenaltySubstituted[side][slot] = 1;
            if (rules.SubOnCoincidentalMajors == 1) {
                g.penalty.MajorPenaltyMark[side][slot] = 1;
                g.box.ShorthandedPenalty[side][slot] = 1;
            }
        }
        // A match penalty can grow only out of a major that stands alone: no delayed call, no
        // special event, so no fight, and a single penalty on this side.
        if (rules.MatchPenalties == 1 && g.box.DelayedPenaltyState == 0 && g.box.PenaltyEventKind == 0 &&
            g.box.PenaltySides[side] == 1) {
            // Half of these majors go on to the real test, after a scrum all of them.
            const int d2 = dice.RollDie(2);
            if (d2 == 1 || g.incident.ScrumLastPlay == 1) {
                // Drawn only when the first test passed, but then all together, before the
                // condition that may stop early.
                const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
                const int d10 = dice.RollDie(10), d5 = dice.RollDie(5);
                // One in five succeeds whatever the player is like. Beyond that a fight rate of 4
                // adds a chance of 0.3, and a penalty rate of 2.5 adds one of 0.5 through the last
                // term.
                if (d5 == 1 || 10 * r3 + 1 < fightRate || (d10 == 1 && 5 * r2 + 1 < rate) ||
                    3 * r1 + 1 < rate) {
                    // Later steps test this flag together with the player's own class, because the
                    // flag alone does not say whose penalty it was.
                    g.penalty.MatchPenaltyCalled = 1;
                    g.box.DelayedPenaltyState = 0;
                    // Ten minutes are charged to the player, while the box time is served by a
                    // teammate and is five minutes; serveMatchPenalty makes that exchange.
                    g.penalty.PenaltyMinutes = 10;
                    g.penalty.PenaltyClass = PenaltyClassWord::Match;
                    g.box.PenaltySubstituted[side][slot] = 1;
                    g.penalty.MajorPenaltyMark[side][slot] = 0;
                    g.box.ShorthandedPenalty[side][slot] = 0;
                }
            }
        }
    } else {
        g.penalty.PenaltyMinutes = MinorMinutes(ctx);
        g.box.ServingOnly[side][slot] = 0;
        g.penalty.PenaltyClass = PenaltyClassWord::Minor;
        if (!minorEndsOnGoal) {
            g.box.PenaltyKindCode[side][slot] = 1;
            // Event kind 1 is the coincidental case: under the substitution rule the side replaces
            // the player, otherwise it plays without him.
            if (g.box.PenaltyEventKind == 1) {
                g.box.PenaltySubstituted[side][slot] = 0;
                if (rules.SubOnCoincidentalMinors == 1) {
                    g.box.PenaltySubstituted[side][slot] = 1;
                    g.box.StoppageWait[side][slot] = 99;
                }
            }
        }
        const int chance = 1.5 * dice.Fraction() + 1 < g.calibration.PenaltyEraFactor
                               ? kDoubleMinorRoughEraPercent
                               : kDoubleMinorPercent;
        // Rolled before the conditions, so the die is used up for every minor, whether or not it
        // could be doubled.
        const int d100 = dice.RollDie(100);
        // The random double minor needs both sides at five skaters and no penalty on the other
        // side. One entered by hand is caught by the else branch and needs none of this.
        if (g.box.PenaltySides[OtherSide(side)] == 0 && rules.DoubleMinors == 1 &&
            g.incident.TooManyMen == 0 && g.participants.GoaliePenalty == 0 && d100 <= chance &&
            g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5 && !goal &&
            !g.incident.ChanceFoulTripping && !g.incident.ChanceFoulInterference &&
            !g.incident.PuckOverGlass) {
            g.box.PenaltyKindCode[side][slot] = 5;
            g.penalty.PenaltyClass = PenaltyClassWord::DoubleMinor;
            // Two minutes become 4, the value chargeStatistics recognises as two minors.
            g.penalty.PenaltyMinutes *= 2;
        } else if (manualKind == kManualDoubleMinor) {
            g.penalty.PenaltyClass = PenaltyClassWord::DoubleMinor;
            g.penalty.PenaltyMinutes *= 2;
        }
    }
    // A side down to three skaters is replaced on the ice rather than cut further, except in
    // three-on-three overtime, where three is full strength.
    if (g.ice.SkatersOnIce[side] <= 3) g.box.PenaltySubstituted[side][slot] = g.ice.BaseSkaters == 3 ? 0 : 1;
}

// The lines of a match penalty: the cheap shot and whom it was meant for.
void cheapShotLines(GameContext& ctx, const PenaltyCall& call) {
    // Adds two lines of text and changes no penalty state, but its die rolls are part of the
    // game's sequence.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int side = call.side;
    core::PlayerRecord& p = call.p;

    // The victim is a skater of the other side; his position is drawn.
    const int opp = OtherSide(side);
    // Position 1 to 5, so the goalie at 6 is never the victim. When the drawn position is empty, a
    // second draw tries position 4 or 5.
    int victim = g.ice.OnIceSlots[opp][dice.RollDie(5)];
    if (victim == 0) victim = g.ice.OnIceSlots[opp][3 + dice.RollDie(2)];
    const core::PlayerRecord& v = PlayerAt(g, opp, victim);
    // Read before the first NewLine, because a new line moves the count; both lines then carry the
    // side of the line that was current on entry.
    const int lineSide = g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)];
    // Five in ten read "cheap shot", three "shot" and two "poke".
    const int d = dice.RollDie(10);
    std::string& l1 = NewLine(g, lineSide);
    l1.append(Trimmed(p.LastName)).append("(");
    AppendNumber(l1, p.SportsmanshipRating, false);
    l1.append(")").append(d <= 5   ? " took a cheap shot at "
                          : d <= 8 ? " took a shot at "
                                   : " took a poke at ");
    l1.append(Trimmed(v.LastName)).append("(");
    AppendNumber(l1, v.SportsmanshipRating, false);
    l1.append(")!");
    // A separate roll: three in ten say "injure", the others "hurt".
    const int q = dice.RollDie(10);
    NewLine(g, lineSide)
        .append(Trimmed(p.LastName))
        .append(q <= 3 ? " tried to injure " : " tried to hurt ")
        .append(Trimmed(v.LastName))
        .append("!");
}

// The high-stick lines, then the penalty line and the misconduct; true when a misconduct was
// given.
bool penaltyLines(GameContext& ctx, const PenaltyCall& call, PenaltyClassWord klass) {
    // Runs once name, class and minutes are settled, since all three go into the text.
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const int side = call.side;
    const int slot = call.slot;
    const bool fight = call.fight;
    const bool goal = call.goal;
    core::PlayerRecord& p = call.p;
    const double rate = call.rate;

    // The stick lines are about the player who was hit, so they need a foul by the defending side.
    // They are left out when the goal has already wiped out the minor.
    if (side == g.flow.DefendingSide && !fight &&
        !(goal && g.box.DelayedPenaltyState == 0 && rules.MinorEndsOnGoal == 1)) {
        // PenaltySeverity holds the chosen name of the penalty at this point; the misconduct below
        // appends to it, so the comparison has to come before.
        const bool highStick = g.penalty.PenaltySeverity == "high sticking";
        // The die is rolled whatever the penalty's name and class.
        if (const int d2 = dice.RollDie(2); highStick && klass != PenaltyClassWord::DoubleMinor && d2 == 1)
            NewLine(g, side).append(g.ice.ActingPlayerName).append(" caught a high stick");
        if (klass == PenaltyClassWord::Major && highStick) {
            NewLine(g, side).append(g.ice.ActingPlayerName).append(" caught a high stick");
            // Both rolls rewrite the line just added instead of adding another, and the second can
            // replace the first. That leaves "blood on the face" in 20 percent of cases, "is
            // bleeding" in about 27 and the plain line in the rest.
            if (dice.RollDie(3) == 1) CurrentLine(g).assign(g.ice.ActingPlayerName).append(" is bleeding");
            if (dice.RollDie(5) == 1)
                CurrentLine(g).assign("blood on the face of ").append(g.ice.ActingPlayerName);
        }
    }
    bool misconduct = false;
    // A goalie's penalty gets its text from serveForGoalie and a fight is left out here, so
    // neither is announced by this step.
    if (!fight && g.participants.GoaliePenalty == 0) {
        appendPenaltyText(NewLine(g, side), lineName(g, side, slot), g.penalty.PenaltyMinutes,
                          g.penalty.PenaltySeverity);
        // Must come before the misconduct, which continues the same announcement with " plus ...".
        announcePenalty(ctx, side, p);
        misconduct = lonePenaltyMisconduct(ctx, side, slot, rate);
    }
    return misconduct;
}

// A goalie's penalty, served by the skater.
void serveForGoalie(GameContext& ctx, const PenaltyCall& call) {
    // The skater in call.slot sits in the box, while the minutes and statistics go to the player
    // in PenalizedSlot. Both names therefore appear in the texts.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int side = call.side;
    const int slot = call.slot;
    core::PlayerRecord& p = call.p;

    g.penalty.GoalieServerSide = side;
    g.penalty.GoalieServerSlot = slot;
    // penalizePlayer has set this to the player at position 6, or to the serving skater himself
    // when the net is empty.
    const int goalie = g.penalty.PenalizedSlot;
    const core::PlayerRecord& gp = PlayerAt(g, side, goalie);
    g.box.ServingOnly[side][slot] = 0;
    // Delay of game overrides the chosen name and makes the side play short; it has to happen
    // before the line below prints the name.
    if (g.incident.GoaliePenaltyKind == kGoalieDelay) {
        g.penalty.PenaltySeverity.assign("delay of game");
        g.box.PenaltySubstituted[side][slot] = 0;
        g.box.ShorthandedPenalty[side][slot] = 1;
    }
    appendPenaltyText(NewLine(g, side), g.incident.DefendingGoalieName, g.penalty.PenaltyMinutes,
                      g.penalty.PenaltySeverity);
    // Only the goalie's own infractions on a screening forward are told so: a goalie penalised
    // in a fight entered by hand (no kind of his own) has no such line.
    const int kind = g.incident.GoaliePenaltyKind;
    if (kind == kGoalieTripping || kind == kGoalieSlashing || kind == kGoalieRoughing) {
        // Looks for a forward whose spot code is 2. If several match, the highest position wins;
        // if none does, 0 is passed on as the name's slot.
        int screener = 0;
        for (int fpos = 1; fpos <= 3; ++fpos)
            if (g.ice.SpotCodes[static_cast<std::size_t>(fpos)] == 2)
                screener = g.ice.OnIceSlots[g.flow.PuckSide][fpos];
        const std::string_view verb = kind == kGoalieTripping   ? "he tripped "
                                      : kind == kGoalieSlashing ? "he slashed "
                                                                : "he roughed ";
        std::string& l = NewLine(g, g.flow.DefendingSide);
        l.append(verb).append(lineName(g, g.flow.PuckSide, screener));
        // The wording's die is rolled with or without a table to take it from, and a goalie
        // with nobody screening him reads "he tripped" and the wording with one blank between.
        const int variant = dice.RollPhraseVariant();
        // Without a phrase table the text is simply empty, and the line ends after the name.
        const std::string_view phrase = ctx.phrases != nullptr ? Trimmed(ctx.phrases->get(6, variant)) : "";
        while (!l.empty() && l.back() == ' ') l.pop_back();
        if (!phrase.empty()) l.append(" ").append(phrase);
    }
    std::string& serve = NewLine(g, side);
    serve.append(lineName(g, side, slot)).append(" will serve the");
    AppendNumber(serve, g.penalty.PenaltyMinutes, true);
    serve.append(" minutes");
    // Appended, unlike the bench minor's announcement, so anything already announced on this play
    // is kept. gp is the penalised goalie and p the skater who serves.
    std::string& a = g.penalty.PenaltyAnnouncement;
    a.append(" ").append(teamName(ctx, side)).append(" penalty to ");
    appendNumberPart(a, gp);
    appendFullName(a, gp);
    a.append(" , ").append(" , ");
    AppendNumber(a, g.penalty.PenaltyMinutes, true);
    a.append(" minutes for ")
        .append(g.penalty.PenaltySeverity)
        .append(", ")
        .append(" the penalty is served by ");
    appendNumberPart(a, p);
    appendFullName(a, p);
    a.append(" , ");
}

// The bench minor for too many men, served by the skater.
void tooManyMen(GameContext& ctx, const PenaltyCall& call) {
    // Runs after penaltyLines, which has already written an ordinary penalty line and announcement
    // for the serving skater; both are replaced here.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int side = call.side;
    const int slot = call.slot;
    core::PlayerRecord& p = call.p;

    // The minutes go to the team here because chargeStatistics skips this penalty entirely, so the
    // serving skater's own record stays unchanged.
    g.box.TeamPenaltyMinutes[side] += g.penalty.PenaltyMinutes;
    g.penalty.PenaltySeverity.assign("too many men on the ice");
    g.box.PenaltySubstituted[side][slot] = 0;
    g.box.ShorthandedPenalty[side][slot] = 1;
    // Overwrites the current line instead of opening a new one, so the skater is not shown as the
    // offender.
    CurrentLine(g).assign("too many men on the ice");
    std::string& serve = NewLine(g, side);
    serve.append(lineName(g, side, slot)).append(" will serve the");
    AppendNumber(serve, g.penalty.PenaltyMinutes, true);
    serve.append(" minutes");
    // Half of the calls get a remark: two in ten of those "confusion", two "bad" and six "sloppy".
    if (dice.RollDie(2) == 1) {
        const int d = dice.RollDie(10);
        std::string& l = NewLine(g, side);
        if (d <= 2)
            l.append("confusion on the ").append(teamName(ctx, side)).append(" line change");
        else
            l.append(d <= 4 ? "bad line change there" : "sloppy line change there");
    }
    std::string& a = g.penalty.PenaltyAnnouncement;
    // assign discards the announcement made in the skater's name.
    a.assign(teamName(ctx, side))
        .append(" penalty , two minutes,  to many men on the ice , ")
        .append(" the penalty is served by ");
    appendNumberPart(a, p);
    appendFullName(a, p);
    a.append(" ");
}

// A match penalty: the player is out and suspended, the weakest defender serves the five minutes.
void serveMatchPenalty(GameContext& ctx, const PenaltyCall& call) {
    // Moves the time in the box from the offender to a teammate. It runs after the offender's box
    // time was added, so that the clearing at the end has the last word.
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    const int side = call.side;
    const int slot = call.slot;
    core::PlayerRecord& p = call.p;

    g.penalty.PenaltySeverity.assign("match");
    // The same value giveMisconductTime uses to throw a player out.
    g.Sides.AvailableFlags[side][slot] = 1;
    // A default of one game; suspend overwrites it with the drawn length when the league has
    // suspensions.
    g.penalty.SuspensionGames[side][slot] = 1;
    g.box.ServingOnly[side][slot] = 0;
    g.box.PenaltySubstituted[side][slot] = 0;
    g.box.ServerMark[side][slot] = 0;
    // Without suspensions in the league the match penalty is still listed, for no games, and
    // leaves him none to sit out.
    if (rules.Suspensions == 1) {
        suspend(ctx, side, slot);
    } else {
        p.SuspensionGames = 0;
        listSuspension(ctx, side, p, 0);
    }
    p.ReplayMatchPenalties = static_cast<std::uint8_t>(p.ReplayMatchPenalties + 1);
    p.GameMatchPenalties = static_cast<std::uint8_t>(p.GameMatchPenalties + 1);
    // Comes on top of the 10 minutes chargeStatistics adds for the player, so the team is charged
    // 15 in all.
    g.box.TeamPenaltyMinutes[side] += 5;
    // Any skater at positions 1 to 5 who is not marked can be chosen, and the lower position wins
    // among equals.
    const int server = weakestDefender(g, side, 1, 5, false);
    // With nobody eligible no teammate gets box time, yet the offender's time is still cleared
    // below.
    if (server > 0) {
        NewLine(g, side).append(lineName(g, side, server)).append(" will serve the 5 minutes");
        g.box.PenaltyBoxSeconds[side][server] = kMatchServerSeconds;
        g.box.PenaltySubstituted[side][server] = 0;
        g.box.PenaltyCalledMark[side][server] = -99;
        // The server carries the major mark and makes the side play short in place of the
        // offender, whose own marks are cleared.
        g.penalty.MajorPenaltyMark[side][server] = 1;
        g.box.ShorthandedPenalty[side][server] = 1;
        g.box.ServingOnly[side][server] = 0;
    }
    g.box.ShorthandedPenalty[side][slot] = 0;
    // Removes the 600 seconds penalizePlayer added for the ten-minute penalty.
    g.box.PenaltyBoxSeconds[side][slot] = 0;
}

// A dangerous major may bring a game misconduct; a forward then serves the major. True when it
// did.
bool dangerousMajorMisconduct(GameContext& ctx, const PenaltyCall& call, PenaltyClassWord klass) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const int side = call.side;
    const int slot = call.slot;
    const bool manual = call.manual;
    core::PlayerRecord& p = call.p;

    // Drawn on every call, even for minors and fights, so the dice sequence stays the same
    // whatever the class.
    const int d3 = dice.RollDie(3), d3b = dice.RollDie(3), d50 = dice.RollDie(50);
    // One major in three gets this far. A sportsmanship rating of 5 or less then always qualifies,
    // 6 needs a d3b of 2 or 3, 7 needs a 3, and a higher rating has just the one chance in 50.
    if (d3 == 1 && !(g.flow.PlayResult == Word::Icing) && g.participants.GoaliePenalty == 0 &&
        (p.SportsmanshipRating <= 4 + d3b || d50 == 1) && klass == PenaltyClassWord::Major &&
        g.box.PenaltyEventKind == 0 && rules.Misconducts == 1 && !manual) {
        const int d = dice.RollDie(10);
        g.penalty.PenaltySeverity.assign(d <= 4 ? "checking from behind" : d <= 7 ? "boarding" : "charging");
        // Rewrites the current line with the new name of the foul, so the old wording does not
        // stay beside it.
        appendPenaltyText(CurrentLine(g).erase(), lineName(g, side, slot), g.penalty.PenaltyMinutes,
                          g.penalty.PenaltySeverity);
        g.penalty.MisconductThisGame[side][slot] = 1;
        g.box.StoppageWait[side][slot] = 99;
        g.penalty.MisconductCalled = 1;
        // With true, a "Game Only" misconduct also takes the player out of the game, not just into
        // the list of misconducts.
        giveMisconductTime(ctx, side, slot, true);
        misconductLines(ctx, side, false);
        // Only positions 1 to 3 are searched, and the offender is skipped by slot. The result is
        // stored even when it is 0, for nobody found.
        const int server = weakestDefender(g, side, 1, 3, false, slot);
        g.penalty.ServerSlot = server;
        if (server > 0) {
            g.box.ServingOnly[side][server] = 1;
            g.box.ServerMark[side][server] = 1;
            // The server copies the offender's substitution mark and box time, a five-minute major
            // giving 300 seconds, so both must be final by now.
            g.box.PenaltySubstituted[side][server] = g.box.PenaltySubstituted[side][slot];
            g.box.PenaltyBoxSeconds[side][server] = g.box.PenaltyBoxSeconds[side][slot];
            g.box.PenaltyKindCode[side][server] = 1;
            g.box.PenaltyCalledMark[side][server] = -99;
            g.box.ShorthandedPenalty[side][server] = 1;
            std::string& serve = NewLine(g, side);
            serve.append(lineName(g, side, server)).append(" will serve the");
            AppendNumber(serve, g.penalty.PenaltyMinutes, true);
            serve.append(" minutes");
        }
        // Only the misconduct's minutes are charged here; the major's own follow in
        // chargeStatistics.
        const int minutes = g.box.MisconductSeconds[side][slot] / 60;
        g.box.TeamPenaltyMinutes[side] += minutes;
        addPim(PlayerAt(g, side, g.penalty.PenalizedSlot), minutes);
        g.penalty.PenaltySeverity.append("/misconduct");
        // Replaces the code 2 of the plain major, now that a teammate serves it.
        g.box.PenaltyKindCode[side][slot] = 3;
        g.box.StoppageWait[side][slot] = 99;
        return true;
    }
    return false;
}

// Fighting majors.
void fightingMajors(GameContext& ctx, const PenaltyCall& call, bool instigator) {
    // Settles a fighter's final minutes, so it has to run before chargeStatistics, which charges
    // whatever PenaltyMinutes holds.
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    const int side = call.side;
    const int pos = call.pos;
    const int slot = call.slot;
    const bool fight = call.fight;
    const bool goal = call.goal;
    core::PlayerRecord& p = call.p;

    // A goal during a signalled penalty leaves the fighter out of this step altogether.
    if (fight && !(goal && g.box.DelayedPenaltyState >= 1)) {
        const int line = g.penalty.PenaltyLineIndex;
        if (line >= 0 && line <= 100)
            g.fightIncident.PbpFighterPositions[static_cast<std::size_t>(side * 100 + line)] = pos;
        // Aggressor marks are looked up for positions 1 to 5; a goalie at 6 is never treated as
        // one.
        const bool aggressor = pos <= 5 && g.fightIncident.AggressorMarks[side][pos] == 1;
        // Two passes over the same penalty: kind 2 updates the replay counters and kind 3 the game
        // counters. Minutes and box time are assigned, not added, so the second pass does not
        // double them.
        for (int kind = 2; kind <= 3; ++kind) {
            g.box.PenaltySubstituted[side][slot] = rules.SubOnCoincidentalMajors;
            g.penalty.PenaltySeverity.assign("fighting");
            if (aggressor) {
                // An aggressor gets two majors, 10 minutes with five-minute majors, and his 600
                // seconds replace the 300 set earlier.
                g.penalty.PenaltyMinutes = MajorMinutes(ctx) * 2;
                g.box.PenaltyBoxSeconds[side][slot] = g.penalty.PenaltyMinutes * 60;
                if (kind == 2) {
                    p.ReplayMajors = static_cast<std::int16_t>(p.ReplayMajors + 2);
                    // Sits in the first pass alone so that the extra penalty is counted once;
                    // chargeStatistics adds the ordinary one.
                    g.penalty.GamePenaltyCount[side][slot] += 1;
                } else {
                    p.GameMajors = static_cast<std::int16_t>(p.GameMajors + 2);
                }
                // Added after the box seconds were computed, so an aggressor who is also
                // instigator ends with 12 charged minutes and 600 seconds.
                if (instigator) g.penalty.PenaltyMinutes += 2;
                addFightMajors(g, side, slot, kind, 2);
            } else {
                g.penalty.PenaltyMinutes = MajorMinutes(ctx) + (instigator ? 2 : 0);
                addFightMajors(g, side, slot, kind, 1);
            }
            g.penalty.CoincidentalPenalty[side][slot] = 1;
            // The side's count of fighting majors must go up once per fighter, hence in one pass
            // only.
            if (kind == 2) {
                g.penalty.SideFightMajors[side] += 1;
                g.penalty.MajorPenaltyMark[side][slot] = 1;
            }
        }
    }
}

// Statistics of the charged player.
void chargeStatistics(GameContext& ctx, const PenaltyCall& call, bool instigator) {
    // Works from the final PenaltyMinutes, so everything that changes them has to run first.
    Game& g = ctx.game;
    const int side = call.side;

    // The goalie himself for a goalie's penalty, not the skater who serves it.
    const int charged = g.penalty.PenalizedSlot;
    core::PlayerRecord& c = PlayerAt(g, side, charged);
    if (g.incident.TooManyMen == 0) {
        // This count feeds back into drawPenaltyClass, where 3 or more rules out a random major
        // for the player.
        int& count = g.penalty.GamePenaltyCount[side][charged];
        count += 1;
        if (g.penalty.PenaltyMinutes == 4) count += 1;
        if (instigator) count += 1;
        g.box.TeamPenaltyMinutes[side] += g.penalty.PenaltyMinutes;
        addPim(c, g.penalty.PenaltyMinutes);
        // The minutes decide what is counted: 2 is one minor, 4 is two minors, 5 is one major. The
        // 10 of a match penalty or an aggressor count as neither; those have their own counters
        // elsewhere.
        int minors = instigator ? 1 : 0, majors = 0;
        if (g.penalty.PenaltyMinutes == 2) minors += 1;
        if (g.penalty.PenaltyMinutes == 4) minors += 2;
        if (g.penalty.PenaltyMinutes == 5) majors += 1;
        c.ReplayMinors = static_cast<std::int16_t>(c.ReplayMinors + minors);
        c.GameMinors = static_cast<std::int16_t>(c.GameMinors + minors);
        c.ReplayMajors = static_cast<std::int16_t>(c.ReplayMajors + majors);
        c.GameMajors = static_cast<std::int16_t>(c.GameMajors + majors);
        if (g.penalty.GameMisconduct[side][charged] == 1 || g.box.MisconductSeconds[side][charged] > 0) {
            c.ReplayMisconducts = static_cast<std::uint8_t>(c.ReplayMisconducts + 1);
            c.GameMisconducts = static_cast<std::uint8_t>(c.GameMisconducts + 1);
            count += 1;
            if (g.penalty.GameMisconduct[side][charged] == 1) {
                c.ReplayGameMisconducts = static_cast<std::uint8_t>(c.ReplayGameMisconducts + 1);
                c.GameGameMisconducts = static_cast<std::uint8_t>(c.GameGameMisconducts + 1);
                // Takes back the increment above, so a game misconduct is counted as that alone
                // and not as an ordinary misconduct too.
                c.ReplayMisconducts = static_cast<std::uint8_t>(c.ReplayMisconducts - 1);
                c.GameMisconducts = static_cast<std::uint8_t>(c.GameMisconducts - 1);
            }
        }
    }
}

// One skater marked as penalised, at (side, pos). Each is charged in turn once the call is on
// the log, so the fight's resolution after them finds every fighter's major and line in place.
void penalizePlayer(GameContext& ctx, int side, int pos) {
    // The steps share the penalty state and depend on their order: class, then name, box time,
    // texts, who serves, fight, and statistics and log last.
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    const int slot = g.ice.OnIceSlots[side][pos];
    if (slot <= 0) return;  // an empty position takes no penalty
    const bool fight = g.box.PenaltyEventKind == 2;
    const bool manual = g.modes.ManualEntry == 1;
    const bool goal = (g.flow.PlayResult == Word::Goal);
    const int manualKind = manual ? g.incident.ManualPenaltyKind[side][pos] : 0;
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    const double rate = g.Sides.PenaltyMinutesPer60[1][side][slot];
    const double fightRate = incidents::FightRate(g, side, slot);

    // For a goalie's penalty the player at position 6 is charged while slot keeps naming the
    // skater who serves.
    g.penalty.PenalizedSlot = g.participants.GoaliePenalty == 1 ? g.ice.OnIceSlots[side][6] : slot;
    if (g.penalty.PenalizedSlot <= 0)
        g.penalty.PenalizedSlot = slot;  // no goalie in net: the skater is charged
    // Clears what an earlier penalty of this player left behind, because drawPenaltyClass sets
    // these marks only in some of its branches.
    g.penalty.MajorPenaltyMark[side][slot] = 0;
    g.box.PenaltyCalledMark[side][slot] = -99;
    g.box.PenaltySubstituted[side][slot] = 0;

    // Filled by position, so the order here must match the fields of PenaltyCall; several
    // neighbours share a type and a swap would go unnoticed.
    const PenaltyCall call{side, pos, slot, fight, manual, goal, manualKind, p, rate, fightRate};
    drawPenaltyClass(ctx, call);

    // The text of the class is in place before the name is chosen, so drawPenaltyClass must have
    // run.
    g.penalty.PenaltySeverity.assign(ClassText(g.penalty.PenaltyClass));
    ChoosePenaltyName(ctx, side, slot);
    const PenaltyClassWord klass = g.penalty.PenaltyClass;

    // The class is tested besides the flag, so a match penalty called on one player does not draw
    // these lines for another.
    if (g.penalty.MatchPenaltyCalled == 1 && klass == PenaltyClassWord::Match) cheapShotLines(ctx, call);

    // Box time.
    g.box.PenaltyBoxSeconds[side][slot] += g.penalty.PenaltyMinutes * 60;
    if (g.box.PenaltyEventKind == 1 || fight) g.penalty.CoincidentalPenalty[side][slot] = 1;
    // Anything that is not a major, a match penalty included, follows the rule for minors.
    const bool endsOnGoal =
        klass == PenaltyClassWord::Major ? rules.MajorEndsOnGoal == 1 : rules.MinorEndsOnGoal == 1;
    if (!(goal && endsOnGoal)) g.box.ShorthandedPenalty[side][slot] = 1;

    bool misconduct = penaltyLines(ctx, call, klass);
    if (g.participants.GoaliePenalty == 1) serveForGoalie(ctx, call);
    if (g.incident.TooManyMen == 1) tooManyMen(ctx, call);

    // The event summary and the line's kind and side.
    appendPenaltyText(NewSummaryLine(g),
                      g.incident.TooManyMen == 1 ? teamName(ctx, side) : lineName(g, side, slot),
                      g.penalty.PenaltyMinutes, g.penalty.PenaltySeverity);
    if (side == 2 && !fight) g.pbp.PbpLineKinds[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 9;
    g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = side;
    // Set anew for each player, so a mark from the previous fighter does not carry over; it needs
    // a fight count of exactly 2.
    g.penalty.ThirdFightMajor =
        (rules.ThreeFightMajorsMisconduct == 1 && fight && p.CurrentGameFights == 2) ? 1 : 0;

    if (side == g.flow.DefendingSide && g.incident.FightInstigator == 1) {
        g.penalty.InstigatorMark[side][slot] = 1;
        g.box.PenaltySubstituted[side][slot] = 0;
        // For a fight this sum is replaced: fightingMajors computes the minutes afresh and adds
        // the two itself, giving 5 + 2 = 7 and not 9.
        g.penalty.PenaltyMinutes += 2;
        g.penalty.GameInstigatorCount[side][slot] += 1;
    }

    // Comes after the summary line, which therefore shows the name of the foul and not the "match"
    // assigned in this step.
    if (g.penalty.MatchPenaltyCalled == 1 && klass == PenaltyClassWord::Match) serveMatchPenalty(ctx, call);

    if (fight) fightMisconducts(ctx, side, pos, slot);
    if (dangerousMajorMisconduct(ctx, call, klass)) misconduct = true;

    const bool instigator = side == g.flow.DefendingSide && g.incident.FightInstigator == 1;
    fightingMajors(ctx, call, instigator);
    // Must follow fightingMajors, whose minutes it reads.
    chargeStatistics(ctx, call, instigator);

    // The stored seconds are tested as well, so a misconduct counts here even if neither function
    // above reported one.
    writeSummaryAndLog(ctx, side, slot, misconduct || g.box.MisconductSeconds[side][slot] > 0);
    // Clearing comes last, because the statistics, summary and log above still need the penalty as
    // it was called.
    if (goal && g.box.DelayedPenaltyState > 0) {
        // A goal ends the signalled penalty: it is recorded, never served.
        g.box.PenaltyKindCode[side][slot] = 0;
        g.box.PenaltyBoxSeconds[side][slot] = 0;
        g.box.ShorthandedPenalty[side][slot] = 0;
        g.penalty.MajorPenaltyMark[side][slot] = 0;
    }
}

}  // namespace engine::incidents
