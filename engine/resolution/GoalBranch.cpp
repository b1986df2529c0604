// A shot that went in (or a long clear that did): the goal is told, the assists decided, the
// score raised, the goalies of record kept, the goal counted and its summary line written; play
// restarts at centre ice.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/GoalStatistics.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace branch;
using narration::AppendNumber;
using narration::Set;

namespace {

// ResolveGoalBranch stamps this cue on the last line that DescribeGoal left, so nothing may be
// written between the two steps.
constexpr int kGoalTicker = 99;               // the ticker cue of a goal line
constexpr int kReviewOdds = 24;               // one goal in this many is reviewed and stands
// The width is measured with the counts in brackets; a line of exactly 45 characters stays whole.
constexpr std::size_t kAssistLineWidth = 45;  // a longer assist line is split in two

// The name noted for the incident wins; the goalie now in net is the fallback when that name is
// empty.
const std::string& GoalieName(const Game& g, int D) {
    if (!g.incident.DefendingGoalieName.empty()) return g.incident.DefendingGoalieName;
    return SlotName(g, D, g.ice.CurrentGoalies[D]);
}

// Tells how a clear ended in the net before DescribeGoal takes over: rolls 1 to 4 go straight in,
// 5 to 8 catch the goalie behind his net, 9 and 10 bounce in.
void LongClearIntoTheNet(GameContext& ctx, int D) {
    Game& g = ctx.game;
    Set(NewLine(ctx), g.ice.ActingPlayerName, " clears it");
    const int r = ctx.dice.RollDie(10);
    if (r <= 4) {
        std::string& s = NewLine(ctx);
        s = "off the boards";
        if (ctx.dice.RollDie(4) == 1) s = "off the glass";
        NewLine(ctx) = "and into the net!";
    } else if (r <= 8) {
        const int path = ctx.dice.RollDie(10);
        NewLine(ctx) = path <= 3   ? "rolling towards the net"
                       : path <= 5 ? "bouncing towards the net"
                                   : "towards the net";
        Set(NewLine(ctx), GoalieName(g, D), " is behind the net!");
        NewLine(ctx) = "he dives for the puck";
        NewLine(ctx) = "but he can't get it";
    } else {
        NewLine(ctx) = "and it bounced into the net!";
    }
    // The passers belong to the play before the clear, so they are dropped with their flags and
    // DecideAssists starts from an empty pair.
    g.marks.PasserSlots = {0, 0};
    g.resolution.RushPassFlagA = 0;
    g.resolution.RushPassFlagB = 0;
}

// Slot 0 marks an empty place and never matches, even where the line-up itself holds a 0.
// DecideAssists relies on this to wipe the name and flag of an assist it has emptied.
bool OnIceForSide(const Game& g, int side, int slot) {
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (slot != 0 && g.ice.OnIceSlots[side][pos] == slot) return true;
    return false;
}

// Line n names this skater of the scoring side, as its writer recorded him (by slot).
bool LineNames(const Game& g, int n, int side, int slot) {
    const auto i = static_cast<std::size_t>(n);
    // The first record packs side and slot into one number: slot 7 of side 2 is 207. The second
    // holds a bare slot, so it is only believed for the side that has the puck.
    return g.pbp.PbpLineNamedSlots[i] == side * 100 + slot ||
           (side == g.flow.PuckSide && g.pbp.PbpLineShooters[i] == slot);
}

// A teammate the play named (not on a faceoff line) takes the empty second assist.
int NarratedTeammate(const Game& g, int P, int scorer) {
    // Line-up position decides before the order of the lines: a man at position 1 named in the
    // last line is taken ahead of one at position 2 named in the first. Position 6 is not
    // searched.
    for (int pos = 1; pos <= 5; ++pos) {
        const int c = g.ice.OnIceSlots[P][pos];
        if (c == 0 || c == scorer || c == g.marks.PasserSlots[0]) continue;
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
            const std::string_view line = narration::Trim(g.pbp.PbpLines[static_cast<std::size_t>(n)]);
            if (line.ends_with("faceoff")) continue;
            if (LineNames(g, n, P, c)) return c;
        }
    }
    return 0;
}

// Turns the recorded passers into the final assists that AssistLines, CountGoal and
// GoalSummaryLine read. With scorer 9, {9, 14} is emptied completely, while {12, 12} becomes {12,
// 0}; in both cases the second place is then open to a teammate the play named.
void DecideAssists(GameContext& ctx, int P, int scorer) {
    Game& g = ctx.game;
    auto& a = g.marks.PasserSlots;
    if (a[0] == scorer) {
        a[0] = 0;
        g.resolution.RushPassFlagA = 0;
    }
    if (a[1] == scorer) {
        a[1] = 0;
        g.resolution.RushPassFlagB = 0;
    }
    if (a[0] == a[1]) {
        a[1] = 0;
        g.resolution.RushPassFlagB = 0;
    }
    // A second passer cannot stand without a first here, yet the search below may still fill the
    // second place alone.
    if (a[0] == 0) a[1] = 0;
    g.marks.FirstPasserName = SlotName(g, P, a[0]);
    g.marks.SecondPasserName = SlotName(g, P, a[1]);
    if (!g.modes.ManualEntry && a[1] == 0) {
        const int found = NarratedTeammate(g, P, scorer);
        if (found != 0) {
            a[1] = found;
            g.marks.SecondPasserName = SlotName(g, P, found);
        }
    }
    // Comes after the search, so it also takes back a teammate just found there.
    if (!g.modes.ManualEntry && g.driver.SecondAssistUnseen[0] == 1) {
        a[1] = 0;
        g.marks.SecondPasserName.clear();
    }
    // An empty first place fails this test as well, which leaves its name blank and its flag at 0
    // whatever was looked up for slot 0.
    if (!OnIceForSide(g, P, a[0])) {
        a[0] = 0;
        g.resolution.RushPassFlagA = 0;
        g.marks.FirstPasserName.clear();
    }
    if (!OnIceForSide(g, P, a[1])) {
        a[1] = 0;
        g.resolution.RushPassFlagB = 0;
        g.marks.SecondPasserName.clear();
    }
}

// The assistant's position in the line-up that began the play (the last match), for the presenter.
void MarkStartPosition(const Game& g, int slot, int& flag) {
    // Without a valid opening side, or when the slot is not in that line-up, the flag keeps the
    // value it came in with.
    const int side = g.driver.OpeningPuckSide;
    if (!play::ValidSide(side)) return;
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.marks.PreviousOnIce[side][pos] == slot) flag = pos;
}

void AssistLines(GameContext& ctx, int P) {
    Game& g = ctx.game;
    const auto& a = g.marks.PasserSlots;
    if (a[0] <= 0) return;
    MarkStartPosition(g, a[0], g.resolution.RushPassFlagA);
    // CountGoal has not run yet, so the assist of this goal is added by hand: a man with 14 in the
    // season block is shown with (15).
    const int n1 = StatsOf(PlayerAt(g, P, a[0]), 2).Assists + 1;
    std::string& line = NewLine(ctx);
    Set(line, "assisted by ", g.marks.FirstPasserName, "(");
    AppendNumber(line, n1);
    line += ')';
    // Written for one assistant first; the text is replaced below once a second one is known.
    std::string& summary = narration::SummaryLine(ctx, narration::OpenSummaryLine(ctx));
    Set(summary, "assisted by ", g.marks.FirstPasserName);
    if (a[1] <= 0) return;
    MarkStartPosition(g, a[1], g.resolution.RushPassFlagB);
    const int n2 = StatsOf(PlayerAt(g, P, a[1]), 2).Assists + 1;
    line += " and ";
    line += g.marks.SecondPasserName;
    line += '(';
    AppendNumber(line, n2);
    line += ')';
    Set(summary, "from ", g.marks.FirstPasserName, " and ", g.marks.SecondPasserName);
    // Two names of twelve letters with counts 12 and 7 make 12 + 12 + 4 + 5 + 12 + 3 = 48
    // characters, so the line is cut to its opening words and the names move to a new one.
    if (line.size() > kAssistLineWidth) {
        line = "assisted by..";
        std::string& rest = NewLine(ctx);
        Set(rest, g.marks.FirstPasserName, "(");
        AppendNumber(rest, n1);
        rest += ") and ";
        rest += g.marks.SecondPasserName;
        rest += '(';
        AppendNumber(rest, n2);
        rest += ')';
    }
}

// Needs the raised score. At 2-2 both goalies are cleared, at 3-2 the pair now in net is recorded,
// and 4-2 or a later 4-3 changes nothing. The record thus stays with the goal that last broke a
// tie.
void GoaliesOfRecord(Game& g, int P) {
    const int O = play::OtherSide(P);
    const int S = g.score.SideScores[P];
    const int other = g.score.SideScores[O];
    EndStageState& es = g.endStage;
    if (S == other) {
        es.WinningGoalie = 0;
        es.LosingGoalie = 0;
        es.TiedGameGoalies = {0, g.ice.CurrentGoalies[1], g.ice.CurrentGoalies[2]};
    } else if (S == other + 1) {
        es.WinningGoalie = g.ice.CurrentGoalies[P];
        es.LosingGoalie = g.ice.CurrentGoalies[O];
    }
}

void AppendSeasonCount(std::string& s, int count) {
    s += " (";
    AppendNumber(s, count);
    s += ')';
}

// Runs after CountGoal, so the goal and assist counts already include this goal and nothing is
// added to them, unlike in AssistLines.
void GoalSummaryLine(GameContext& ctx, int P, int D) {
    Game& g = ctx.game;
    EndStageState& es = g.endStage;
    const int scorer = g.ice.ActingSlot;
    core::PlayerRecord& p = PlayerAt(g, P, scorer);
    const std::string_view abbreviation = narration::TeamAbbreviation(ctx, P);
    const int gameGoals = StatsOf(p, 3).Goals;
    es.TickerText.assign(abbreviation);
    es.TickerText += ' ';
    es.TickerText += g.ice.ActingPlayerName;
    if (gameGoals == 2) es.TickerText += " (2nd)";
    if (gameGoals == 3) es.TickerText += " (Hat Trick)";
    if (gameGoals == 4) es.TickerText += " (4th)";

    // Stays 0 when the summary is full, which marks a goal without a line; kept lines are numbered
    // from 1.
    es.GoalSummaryLine = 0;
    if (es.ScoringSummaryCount >= kScoringSummaryCapacity) {
        ++es.ScoringSummaryOverflows;  // the summary keeps the game's first goals only
        return;
    }
    es.GoalSummaryLine = ++es.ScoringSummaryCount;
    std::string& s = es.ScoringSummary[static_cast<std::size_t>(es.GoalSummaryLine)];
    std::string_view strength = "EV";
    if (g.ice.SkatersOnIce[D] < g.ice.SkatersOnIce[P]) strength = "PP";
    if (g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D]) strength = "SH";
    // Tested last, so an empty net replaces whatever the skater counts gave.
    if (play::DefendingNetEmpty(g)) strength = "EN";
    // The abbreviation keeps its three columns.
    std::string padded(abbreviation);
    padded.resize(3, ' ');
    Set(s, " ", strength, "  ", padded, " ", g.ice.ActingPlayerName);
    const bool exhibition = IsExhibition(g.Sides);
    if (!exhibition) AppendSeasonCount(s, StatsOf(p, 2).Goals);
    const auto& a = g.marks.PasserSlots;
    auto assistant = [&](int slot, const std::string& name) {
        s += name;
        if (!exhibition) AppendSeasonCount(s, StatsOf(PlayerAt(g, P, slot), 2).Assists);
    };
    if (a[0] > 0) {
        s += ", assisted by ";
        assistant(a[0], g.marks.FirstPasserName);
        if (a[1] > 0) {
            s += " and ";
            assistant(a[1], g.marks.SecondPasserName);
        }
    } else if (a[1] > 0) {
        // Reached when only the second place is filled, as when NarratedTeammate found a man for a
        // goal without a first passer.
        s += ", assisted by ";
        assistant(a[1], g.marks.SecondPasserName);
    } else {
        s += ", unassisted";
    }
}

}  // namespace

void ResolveGoalBranch(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    // Sides that are not valid end the branch before anything is told, counted or set for the
    // restart.
    if (!play::ValidSide(P) || !play::ValidSide(D)) return;
    const int scorer = g.ice.ActingSlot;
    g.resolution.OpeningActingSlot = scorer;
    g.ice.ActingPlayerName.assign(narration::Trim(SlotName(g, P, scorer)));

    // Must be read before the result is overwritten with Goal further down.
    if (g.flow.PlayResult == Word::ClearGoal) LongClearIntoTheNet(ctx, D);
    ctx.shotNarration.DescribeGoal(ctx);
    g.pbp.PbpLineTickers[static_cast<std::size_t>(g.pbp.PbpLineCount)] = kGoalTicker;
    // The die is thrown before the conditions are looked at, so the sequence of rolls is the same
    // with video review on or off.
    const int review = ctx.dice.RollDie(kReviewOdds);
    if (g.ice.ExtraAttacker[D] == 0 && ctx.rules().VideoReview == 1 && review == 1)
        ctx.shotNarration.DescribeGoalConfirmed(ctx);
    ctx.shotNarration.DescribeGoalRemark(ctx);

    // Taken before CountGoal adds this goal: one earlier goal makes this his second.
    const int before = StatsOf(PlayerAt(g, P, scorer), 3).Goals;
    if (before == 1) NewLine(ctx) = "his 2nd goal of the game";
    if (before == 2) NewLine(ctx) = "his 3rd goal of the game!";
    if (before == 3) NewLine(ctx) = "his 4th goal of the game!";

    g.flow.PlayResult = Word::Goal;
    DecideAssists(ctx, P, scorer);
    AssistLines(ctx, P);

    // Raised first because GoaliesOfRecord compares the new score and CountGoal files the scorer
    // under it as the goal's number.
    ++g.score.SideScores[P];
    GoaliesOfRecord(g, P);
    const auto period = static_cast<std::size_t>(std::clamp(g.clock.CurrentPeriod, 0, kPeriodSlots - 1));
    ++g.endStage.GoalsByPeriod[period][P];
    ++g.endStage.SideShots[P];
    ++g.marks.ShotsByPeriod[static_cast<std::size_t>(P)][period];

    CountGoal(ctx);
    GoalSummaryLine(ctx, P, D);

    // Set last: CountGoal still needs the goal's own situation, to know a penalty shot, and its
    // puck side. The restart is the same whichever side scored.
    g.flow.PlaySituation = Word::FaceoffCenter1;
    g.flow.PuckSide = 1;
}

}  // namespace engine
