// The narration of the game's flow: line changes, the score and time, the end of a period,
// a side running out the clock, an attack forced back out of the zone.
#include "engine/narration/FlowNarration.h"

#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckNarration.h"

namespace engine {

using namespace narration;

namespace {

// Phrase kinds 21 and 133 are handed to PhraseLowVariant and Phrase, which supply the wording. The
// buzzer value goes into PbpLineKinds and the ticker value into PbpLineTickers, so the four
// numbers belong to three different scales.
constexpr int kFlowAtCenterIce = 21;
constexpr int kChangesOnTheFly = 133;
constexpr int kPeriodEndBuzzer = 10;
constexpr int kLineChangeTicker = 2;
// Bounds the lines tried in DescribeSideChange, where the line number also indexes kNumberWords: a
// higher value needs a number word for each added line, or the lookup runs past the end of that
// table.
constexpr int kForwardLines = 4;
// Counted in characters and tested with a strict greater-than, so a line of exactly 45 keeps its
// wording.
constexpr std::size_t kLongestLineChangeLine = 45;

std::string_view AlternateNickname(const GameContext& ctx, int side) {
    // The side leads to a team number, and that number indexes the league's plans from 0. A
    // negative number, or one past the last plan, gives an empty name instead of a read outside
    // the list.
    const int team = ctx.game.Sides.SideTeam[side];
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Plans.size()) return {};
    return Trim(ctx.league.Plans[static_cast<std::size_t>(team)].AlternateNickname);
}

// Whether the unit on the ice is forward line `line`: each of its forwards at his place in it.
bool LineOnIce(const Game& g, int side, int line) {
    for (int pos = 1; pos <= 3; ++pos) {
        const int slot = g.ice.OnIceSlots[side][pos];
        // The slot is tested first because it is an index in the membership lookup; one unfilled
        // forward position means that no line matches.
        if (!play::ValidSlot(slot) || g.Sides.LineMembership[line][side][slot] != pos) return false;
    }
    return true;
}

// The best scorer (goals plus assists of his real statistics) among the forwards on the ice and
// his points; slot 0 and no points when nobody has a point.
struct BestForward {
    int slot = 0;
    int points = 0;
};
BestForward BestForwardOnIce(const Game& g, int side) {
    int best = 0;
    int bestPoints = 0;
    // Slots are not checked here, so the caller needs a true answer from LineOnIce first, which
    // rejects invalid ones. The strict comparison keeps the earlier position on equal points:
    // totals of 30, 62 and 62 give the forward at position 2.
    for (int pos = 1; pos <= 3; ++pos) {
        const int slot = g.ice.OnIceSlots[side][pos];
        // Stats[0] is the block of real statistics; the goals of the year and of today, which
        // DescribeGoalRemark counts, are in Stats[1] and Stats[2].
        const core::StatBlockRecord& real = play::Player(g, side, slot).Stats[0];
        const int points = real.Goals + real.Assists;
        if (points > bestPoints) {
            bestPoints = points;
            best = slot;
        }
    }
    return {best, bestPoints};
}

// The line change of one side: its plain line, or the line named after its best forward.
void DescribeSideChange(GameContext& ctx, int side) {
    // One play-by-play line is opened and its text is rewritten in place by the tests that follow,
    // so the last one that holds decides the wording. Dice are drawn in the same order, and moving
    // a test shifts the draws after it.
    Game& g = ctx.game;
    // DescribeLineChange sets the same mark when both teams change, so either form of the
    // announcement leaves it one play ahead of the current one.
    g.flow.LineChangeNotePlay = g.flow.PlayNumber + 1;
    // The line is opened for the side with the puck, which need not be the side that changes; the
    // changing side shows only in the text.
    const int n = OpenLine(ctx, g.flow.PuckSide);
    g.pbp.PbpLineTickers[static_cast<std::size_t>(n)] = kLineChangeTicker;
    std::string& s = Line(ctx, n);
    const std::string_view team = TeamName(ctx, side);
    // Six rolls in ten take a phrase from the table and four the fixed wording. Either is only a
    // first draft, since the nickname test below replaces it one time in three.
    if (ctx.dice.RollDie(10) < 7)
        Set(s, team, " ", Phrase(ctx, kChangesOnTheFly));
    else
        Set(s, team, " with a line change");
    if (ctx.dice.RollDie(3) == 1) Set(s, TeamNickname(ctx, side), " line change");
    // The home side's alternate nickname is tried on every one of its changes, nickname or not.
    if (side == 2 && ctx.dice.RollDie(10) == 1) Set(s, AlternateNickname(ctx, side), " line change");
    // Naming the line takes exactly five skaters. With four or six out, the plain wording already
    // written stands and none of the dice below are drawn.
    if (g.ice.SkatersOnIce[side] != 5) return;
    // Lines are tried from the first to the fourth, and one that is not out is passed over without
    // drawing a die.
    for (int line = 1; line <= kForwardLines; ++line) {
        if (!LineOnIce(g, side, line)) continue;
        // A line without a point among its forwards takes the test with none, and fails it.
        const auto [best, points] = BestForwardOnIce(g, side);
        constexpr int kNamedLinePoints = 50;
        constexpr int kAlwaysNamedPoints = 70;
        // The first bar lies between 51 and 70 and must be beaten, on half the rolls; the second
        // lies between 71 and 110 and need only be reached. A forward with 60 points passes when
        // r20 is 9 or less and r2 is 1, about 22 times in 100. Below 52 points nobody is named,
        // and from 110 on the line is named every time.
        const int r20 = ctx.dice.RollDie(20);
        const int r2 = ctx.dice.RollDie(2);
        const int r40 = ctx.dice.RollDie(40);
        if (!((points > kNamedLinePoints + r20 && r2 == 1) || points >= kAlwaysNamedPoints + r40)) continue;
        // WorkText is a buffer shared with other narration, DescribeGoalRemark among it, so the
        // name in it lasts only until the next user writes there. The number branch below reuses
        // it for the number word.
        std::string& work = g.narration.WorkText;
        work = g.Sides.SlotNames[side][best];
        switch (ctx.dice.RollDie(10)) {
            case 1:
                Set(s, work, " line for ", team);
                break;
            case 2:
                Set(s, "the ", work, " line for ", team);
                break;
            case 3:
                Set(s, work, " line is on now for ", team);
                break;
            case 4:
                Set(s, work, " line on now for ", team);
                break;
            default:
                Set(s, work, " line on the ice for ", team);
                break;
        }
        // This die is rolled for both sides although only the home side can use it, unlike the
        // alternate nickname's die above, which is drawn for side 2 alone.
        const int nickname = ctx.dice.RollDie(4);
        if (side == 2 && nickname == 1) Set(s, work, " line for the ", TeamNickname(ctx, side));
        // One time in three the line is told by its number, which discards the wording with the
        // forward's name.
        if (ctx.dice.RollDie(3) == 1) {
            // Every forward line has its number word, the fourth included.
            static constexpr const char* kNumberWords[] = {"", "one", "two", "three", "four"};
            static constexpr const char* kOrdinals[] = {"", "first", "second", "third"};
            work = kNumberWords[line];
            Set(s, "line ", work, ctx.dice.RollDie(10) <= 3 ? " on the ice for " : " on for ", team);
            // Each ordinal has its own die, rolled whichever line is on.
            for (int ordinal = 1; ordinal <= 3; ++ordinal)
                if (ctx.dice.RollDie(3) == 1 && ordinal == line)
                    Set(s, kOrdinals[line], " line on for ", team);
        }
        if (s.size() > kLongestLineChangeLine) Set(s, work, " line on the ice for ", team);
        // Reached only when a line was named; the plain wording leaves the routine or the loop
        // without a separator.
        AddSeparator(ctx);
    }
}

}  // namespace

// Tells either one joint line for both teams or the change of a single side. DescribeSideChange
// runs for at most one side per call, because two flags of 1 are caught by the sum and return
// early.
void FlowNarration::DescribeLineChange(GameContext& ctx) {
    Game& g = ctx.game;
    const auto& changed = g.narration.LineChanged;
    if (changed[1] + changed[2] == 2) {
        g.flow.LineChangeNotePlay = g.flow.PlayNumber + 1;
        const int n = OpenLine(ctx, g.flow.PuckSide);
        g.pbp.PbpLineTickers[static_cast<std::size_t>(n)] = kLineChangeTicker;
        std::string& s = Line(ctx, n);
        switch (ctx.dice.RollDie(10)) {
            case 1:
                s = "both teams send out new lines";
                break;
            case 2:
                s = "both teams change on the fly";
                break;
            case 3:
                s = "both teams send out new players";
                break;
            case 4:
                s = "both teams changing";
                break;
            case 5:
                s = "both teams send out new skaters";
                break;
            default:
                s = "both teams change lines";
                break;
        }
        return;
    }
    for (int side = 1; side <= 2; ++side)
        if (changed[side] == 1) DescribeSideChange(ctx, side);
}

// First come the reasons to say nothing, then up to two remarks that do not depend on each other:
// the score, and after it either the manpower or the time left in the period.
void FlowNarration::DescribeGameSituation(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const Word situation = g.flow.PlaySituation;
    const bool offenseSituation =
        situation == Word::Offense || situation == Word::OffenseZone || situation == Word::OffenseShooter;
    // The clock's die is rolled whichever of the reasons to stay quiet holds.
    const bool late = g.clock.PeriodSecondsLeft <= 4 + ctx.dice.RollDie(3);
    // A shot at a net left for an extra attacker gets no talk of score or clock.
    if (g.flow.PlayCall == Word::Shoot && g.ice.ExtraAttacker[def] == 1) return;
    if (g.flow.PlayResult == Word::MoveUp || situation == Word::Rush) return;
    if (late || offenseSituation) return;

    const int seconds = g.clock.PeriodSecondsLeft;
    // The side with the puck leads only when strictly ahead. On a level score the other side lands
    // in lead, which does no harm: the level branches below use the goals and neither name.
    const int lead = g.score.SideScores[off] > g.score.SideScores[def] ? off : def;
    const int trail = play::OtherSide(lead);
    const int leadGoals = g.score.SideScores[lead];
    const int trailGoals = g.score.SideScores[trail];
    constexpr int kScoreLineSeconds = 300;
    const int scoreLine = ctx.dice.RollDie(17);
    // The limit falls between 301 and 800 seconds. With 300 or fewer left, the one-in-17 roll
    // alone decides; with 550 left, half of the limits still allow the remark; from 800 on it is
    // never made.
    const int lateSeconds = kScoreLineSeconds + ctx.dice.RollDie(500);
    if (scoreLine == 1 && seconds < lateSeconds) {
        std::string& s = Line(ctx, OpenLine(ctx));
        const int r = ctx.dice.RollDie(10);
        // The scoreless case must come before the general tie, which would otherwise announce a
        // tie at 0.
        if (leadGoals == trailGoals && leadGoals == 0) {
            s = r <= 4 ? "no score yet in this one" : "still looking for the first goal";
        } else if (leadGoals == trailGoals) {
            if (r <= 5) {
                s = "we're tied at ";
                AppendNumber(s, leadGoals);
            } else if (r <= 7) {
                s = "tie game";
            } else {
                s = "the score is tied at ";
                AppendNumber(s, leadGoals);
            }
        } else {
            // Builds the form "leader 3, trailer 1". Set starts the text afresh and the rest is
            // appended, so calling it again later replaces a finished line completely.
            auto firstForm = [&](std::string_view leader, std::string_view trailer) {
                Set(s, leader, " ");
                AppendNumber(s, leadGoals);
                s.append(", ").append(trailer).append(" ");
                AppendNumber(s, trailGoals);
            };
            if (r <= 2) {
                firstForm(TeamName(ctx, lead), TeamName(ctx, trail));
            } else if (r <= 4) {
                // This form tells the margin, the last one the score itself: at 3 to 1 they read
                // "leads by 2" and "leads 3-1".
                Set(s, TeamName(ctx, lead), " leads by ");
                AppendNumber(s, leadGoals - trailGoals);
            } else if (r <= 6) {
                Set(s, TeamName(ctx, trail), " trails by ");
                AppendNumber(s, leadGoals - trailGoals);
            } else {
                Set(s, TeamName(ctx, lead), " leads ");
                AppendNumber(s, leadGoals);
                s += '-';
                AppendNumber(s, trailGoals);
            }
            // A third of the time the nickname form replaces whichever wording was drawn above.
            if (ctx.dice.RollDie(3) == 1) firstForm(TeamNickname(ctx, lead), TeamNickname(ctx, trail));
        }
    }

    // The manpower is told on one roll in four, and only with no extra attacker on either side,
    // since such a skater makes the counts differ without a penalty. When this condition fails,
    // the clock remark below gets its chance instead.
    if (ctx.dice.RollDie(4) == 1 && g.ice.ExtraAttacker[1] == 0 && g.ice.ExtraAttacker[2] == 0 &&
        !g.narration.ClearedOverGlass) {
        // Positive when the side with the puck has more men: five against four gives 1, four
        // against five gives -1. At equal strength the routine ends here, without falling through
        // to the clock remark.
        const int d = g.ice.SkatersOnIce[off] - g.ice.SkatersOnIce[def];
        if (d == 0) return;
        std::string& s = Line(ctx, OpenLine(ctx));
        const int r = ctx.dice.RollDie(10);
        if (d < 0) {
            Set(s, TeamName(ctx, off),
                r <= 2   ? " is short handed"
                : r <= 4 ? " trying to kill the penalty"
                         : " is on the penalty kill");
        } else {
            if (r <= 2)
                Set(s, TeamName(ctx, off), " on the powerplay");
            else if (r <= 4)
                Set(s, "the powerplay continues for ", TeamName(ctx, off));
            else
                Set(s, TeamName(ctx, off), " is on the powerplay");
            if (ctx.dice.RollDie(3) == 1) Set(s, TeamNickname(ctx, off), " powerplay");
        }
        AddSeparator(ctx);
    } else if (ctx.dice.RollDie(2) == 1 && seconds >= 41 && seconds <= 59) {
        // Only 41 to 59 seconds get here, so the number has two digits and a bare colon in front
        // makes it read like a clock, as in ":45 remaining".
        std::string& s = Line(ctx, OpenLine(ctx, off));
        auto number = [&](std::string_view before, std::string_view after) {
            Set(s, before);
            AppendNumber(s, seconds);
            s += after;
        };
        switch (ctx.dice.RollDie(10)) {
            case 1:
                number(":", " until the horn sounds");
                break;
            case 2:
                s = "nearing the end of the period";
                break;
            case 3:
                s = "under a minute remaining";
                break;
            case 4:
                number("", " seconds remaining");
                break;
            case 5:
                number("", " seconds left");
                break;
            default:
                number(":", " remaining");
                break;
        }
    }
}

// Writes three texts for the same moment: a summary line, a play-by-play line and the spoken
// score. Periods before the last of regulation take the first branch; the last one and overtime
// take the second, where the game may be over.
void FlowNarration::DescribePeriodEnd(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    // The units last sent out belong to the period that ends; the next begins with none.
    g.units.LastForwardUnit = {};
    g.units.LastDefenceUnit = {};
    const int summary = OpenSummaryLine(ctx);
    std::string& sum = SummaryLine(ctx, summary);
    const int period = g.clock.CurrentPeriod;
    const int regulation = play::RegulationPeriods(ctx);
    const auto& score = g.score.SideScores;
    const auto& shootout = g.flow.ShootoutGoals;
    // Orders the spoken score with the better side first, shootout goals included; a level total
    // puts side 1 first. At 2-2 with a shootout of 1 to 3, the totals are 3 and 5 and side 2
    // leads.
    const int A = score[1] + shootout[1] < score[2] + shootout[2] ? 2 : 1;
    const int B = play::OtherSide(A);
    std::string& spoken = nar.SpokenScoreSummary;
    // Only appends, so the opening words have to be set in the spoken summary before the first
    // call.
    auto sideScore = [&](int side, int goals) {
        spoken.append(" ").append(TeamName(ctx, side)).append(" ");
        AppendNumber(spoken, goals);
        spoken += " , ";
    };
    if (period < regulation) {
        sum = "end of period ";
        AppendNumber(sum, period);
        const int n = OpenLine(ctx);
        g.pbp.PbpClockNoteFlags[static_cast<std::size_t>(n)] = 1;
        std::string& s = Line(ctx, n);
        switch (ctx.dice.RollDie(15)) {
            case 1:
                s = "the horn sounds";
                break;
            case 2:
                s = "that wraps up the period";
                break;
            case 3:
                s = "period over";
                break;
            case 4:
                s = "intermission time";
                break;
            case 5:
                s = "zamboni time";
                break;
            case 6:
                s = "that wraps up period ";
                AppendNumber(s, period);
                break;
            default:
                s = "end of the period";
                break;
        }
        static constexpr const char* kOrdinals[] = {"",        " first ",  " second ",
                                                    " third ", " fourth ", " fifth "};
        // Both lookups are guarded by range: a period without an ordinal is spoken without one,
        // and a period outside 0 to 20 reads the shots kept under 0.
        const std::string_view ordinal = period >= 1 && period <= 5 ? kOrdinals[period] : "";
        const int p = period >= 0 && period <= 20 ? period : 0;
        Set(spoken, " Score after the ", ordinal, " period , ");
        sideScore(A, score[A]);
        sideScore(B, score[B]);
        spoken.append(" shots on goal in the ").append(ordinal).append(" period , ");
        sideScore(A, g.marks.ShotsByPeriod[A][p]);
        sideScore(B, g.marks.ShotsByPeriod[B][p]);
    } else {
        // Level looks at the goals of play alone, so a game decided by shootout still counts as
        // level here.
        const bool level = score[1] == score[2];
        const bool overtime = period > regulation;
        // The summary tells a level score as the end of regulation (or of overtime), a final tie
        // too; the play-by-play tells the end of the game, or where the game plays on from a tie,
        // the end of regulation.
        const bool tieIsFinal = !g.Sides.PlayoffGame && ctx.rules().OvertimeLength == 0;
        sum = level ? (overtime ? "End Of Overtime" : "End Of Regulation") : "Game Over";
        // This may be a view of the summary text, so that text must stay unchanged until the line
        // has been written from it.
        const std::string_view told = level && !tieIsFinal ? std::string_view(sum) : "Game Over";
        // If the last line already says the same, no second one is opened, and the spoken score
        // and the shootout bonus stay as they were.
        if (LastLine(ctx) != told) {
            const int n = OpenLine(ctx);
            Line(ctx, n) = told;
            g.pbp.PbpClockNoteFlags[static_cast<std::size_t>(n)] = 1;
            // Neither side's line (the end of the game sets it so too); the film must not take
            // the side an earlier play left in this slot.
            g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = 0;
            if (!level)
                spoken = " the final score , ";
            else if (overtime)
                spoken = " at the end of overtime , the score , ";
            else if (tieIsFinal)
                spoken = " the final score , ";
            else
                spoken = " at the end of regulation , the score , ";
            // A shootout adds a single goal to its winner's spoken score, however many were scored
            // in it: 2-2 with a shootout of 3 to 1 is spoken as 3 and 2. Clearing first drops an
            // earlier bonus.
            nar.ShootoutBonus = {};
            if (shootout[1] > 0 || shootout[2] > 0) nar.ShootoutBonus[shootout[1] > shootout[2] ? 1 : 2] = 1;
            sideScore(A, score[A] + nar.ShootoutBonus[A]);
            sideScore(B, score[B] + nar.ShootoutBonus[B]);
        }
    }
    // Lines count from 1, so the line count is the index of the last one. It is marked even when
    // the branch above opened no line.
    const auto last = static_cast<std::size_t>(g.pbp.PbpLineCount);
    g.pbp.PbpClockNoteFlags[last] = 1;
    // During a shootout the line keeps its kind and does not get the buzzer's.
    if (!nar.ShootoutStarted) g.pbp.PbpLineKinds[last] = kPeriodEndBuzzer;
}

// Opens a single line and may rewrite it twice; the last rewrite stands.
void FlowNarration::DescribeRunningOutClock(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const std::string& p = g.ice.ActingPlayerName;
    const std::string_view team = TeamName(ctx, off);
    std::string& s = Line(ctx, OpenLine(ctx));
    const int r = ctx.dice.RollDie(10);
    if (r <= 2)
        Set(s, p, " will let time expire");
    else if (r <= 6)
        Set(s, team, " will let time expire");
    else
        Set(s, p, " will just hold the puck");
    // Replaces the text in the line opened above and draws its own die, so each call is a new
    // draw.
    auto noShot = [&] {
        const int w = ctx.dice.RollDie(10);
        if (w <= 2)
            Set(s, p, " can't get a shot off");
        else if (w <= 4)
            Set(s, team, " can't get a shot off");
        else
            Set(s, team, " won't get a shot off");
    };
    const bool ahead = g.score.SideScores[off] > g.score.SideScores[def];
    const int regulation = play::RegulationPeriods(ctx);
    const Word sit = g.flow.PlaySituation;
    const bool ownHalf = sit == Word::NeutralZone || sit == Word::NeutralZoneRetreat ||
                         sit == Word::DefenseZone || sit == Word::DefenseZoneRetreat;
    // Behind or level in the last regulation period, with the puck beyond the neutral zone, both
    // tests hold and the second draw decides. In the neutral or defensive zone only the second can
    // hold. A side that is ahead in the last period keeps the first wording.
    if ((!ahead || g.clock.CurrentPeriod < regulation) && !ownHalf) noShot();
    if (!ahead && g.clock.CurrentPeriod >= regulation) noShot();
}

// The summary line gets its text only in the two retreat situations; the play line always gets a
// general wording first, which the defensive retreat then replaces.
void PuckNarration::DescribeRegroup(GameContext& ctx) {
    Game& g = ctx.game;
    const std::string_view team = TeamName(ctx, g.flow.PuckSide);
    std::string& summary = SummaryLine(ctx, OpenSummaryLine(ctx));
    std::string& s = Line(ctx, OpenLine(ctx));
    switch (ctx.dice.RollDie(12)) {
        case 1:
            s = "forced to turn back with it";
            break;
        case 2:
            s = "forced back out of the zone";
            break;
        case 3:
            Set(s, team, " is forced out of the zone");
            break;
        case 4:
            Set(s, team, " turns it back towards center");
            break;
        case 5:
            Set(s, team, " couldn't hold the zone");
            break;
        case 6:
            Set(s, team, " is forced out but keeps possession");
            break;
        case 7:
            s = "forced to regroup";
            break;
        case 8:
            s = "forced out and they'll need to tag up";
            break;
        case 9:
            Set(s, team, " retreats with the puck");
            break;
        case 10:
            Set(s, team, " retreating");
            break;
        default:
            Set(s, team, " retreats back to center");
            break;
    }
    if (g.flow.PlaySituation == Word::NeutralZoneRetreat) {
        Set(summary, team, " regroups to the neutral zone");
        // Half the time the neutral-zone retreat ends with the general line, otherwise a second
        // line follows it.
        if (ctx.dice.RollDie(10) > 5) return;
        std::string& t = Line(ctx, OpenLine(ctx));
        switch (ctx.dice.RollDie(11)) {
            case 1:
                Set(t, "regroups ", PhraseLowVariant(ctx, kFlowAtCenterIce));
                break;
            case 2:
                t = "regroups in the neutral zone";
                break;
            case 3:
                t = "played back to center";
                break;
            case 4:
                Set(t, "skates with it ", PhraseLowVariant(ctx, kFlowAtCenterIce));
                break;
            case 5:
                t = "moved back to center ice";
                break;
            case 6:
                t = "controlled at center";
                break;
            case 7:
                t = "looks back up ice from center";
                break;
            case 8:
                t = "looking to regain the zone from center";
                break;
            default:
                t = "played back to the neutral zone";
                break;
        }
    } else if (g.flow.PlaySituation == Word::DefenseZoneRetreat) {
        // Here the text goes into s, the line already written, so the wording drawn above is lost
        // and the play-by-play has one line, not two.
        Set(summary, team, " regroups to the defensive zone");
        switch (ctx.dice.RollDie(8)) {
            case 1:
                s = "they'll regroup to their own end";
                break;
            case 2:
                s = "passed back to the defensive zone";
                break;
            case 3:
                s = "moved all the way back to their own end";
                break;
            case 4:
                Set(s, "forced back to the ", team, " end");
                break;
            case 5:
                Set(s, "skates it back into the ", team, " end");
                break;
            default:
                s = "played back to the defensive zone";
                break;
        }
    }
}

}  // namespace engine
