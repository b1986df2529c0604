/*
 * Keeps the game's books around a resolved play: power-play counts, penalty-summary stamps, goalie
 * changes, timeouts, period-end announcements, the clock text and momentum. The steps share no
 * state of their own; they talk through `Game`, reached from `GameContext`, and queue their texts
 * as play-by-play lines. AfterResolution stores the play's result as PreviousResult and then
 * stamps the penalty lines, which in turn refreshes the clock text through FormatElapsedTime.
 * TakeTvTimeout has to come before CallComputerTimeout within a play, because the latter
 * recognises a TV timeout by the speech text of the newest line.
 */
#include "engine/PlayBookkeeping.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/OutcomeWeights.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;

namespace {

// Strips blanks only, not tabs or line ends. The result is a view into the argument, so the
// caller's string must outlive it; an all-blank string gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Writes the elapsed-time text into `out` (at least 16 bytes) and returns its length.
std::size_t elapsedText(int total, char* out) {
    // Whole minutes are left out when zero and seconds are padded to two digits: 754 gives
    // "12:34", 65 gives "1:05" and 45 gives ":45".
    const int minutes = static_cast<int>(platform::IntPart(total / 60.0));
    const int seconds = total - minutes * 60;
    int n = 0;
    if (minutes != 0) n = std::snprintf(out, 16, "%d", minutes);
    out[n++] = ':';
    if (seconds == 0) {
        out[n++] = '0';
        out[n++] = '0';
    } else if (seconds >= 1 && seconds <= 9) {
        out[n++] = '0';
        out[n++] = static_cast<char>('0' + seconds);
    } else {
        char digits[16];
        const int len = std::snprintf(digits, sizeof digits, "%d", seconds);
        for (int i = 0; i < std::min(len, 2); ++i) out[n++] = digits[i];
    }
    out[n] = '\0';
    return static_cast<std::size_t>(n);
}

// Puts every slot of both sides back to its own rested energy, not to a common maximum, and clears
// the shift fatigue. Both kinds of timeout use it.
void restEveryone(Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            g.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
            g.ShiftFatigue[side][slot] = 0;
        }
}

// The number part of a spoken goalie name: "  number 31 , " or nothing.
void appendNumber(std::string& text, const std::string& uniform) {
    const std::string_view number = trimmed(uniform);
    if (number.empty()) return;
    // "0" and "00" are real uniform numbers but parse as zero, so they are accepted by text; other
    // text without a positive leading number is not spoken.
    const bool shown = platform::LeadingNumber(std::string(number)) > 0 || number == "00" || number == "0";
    if (!shown) return;
    text += "  number ";
    text += number;
    text += " , ";
}

// A stamp starts with the period, so a line whose first three characters read as number 0 has none
// yet. This relies on periods counting from 1 and on unstamped lines not opening with a number.
bool unstamped(const std::string& line) { return platform::LeadingNumber(line.substr(0, 3)) == 0; }

}  // namespace

std::string ElapsedText(int totalSeconds) {
    char buffer[32];
    return std::string(buffer, elapsedText(totalSeconds, buffer));
}

// ---------------------------------------------------------------------------------------------

void AfterResolution(GameContext& ctx) {
    Game& g = ctx.game;
    g.ManualPicksGiven = 0;
    if (ctx.dice.RollDie(35) == 1) g.WraparoundChance = 1;
    ctx.lines.SetManpower(ctx);
    ctx.clock.ComputePlayPotential(ctx);
    g.PreviousPlayPotential = g.PlayPotential;
    g.ZoneAdvanceNote[0] = 1;
    // Must precede StampPenaltySummary below, which reads PreviousResult and so sees the result of
    // the play just resolved.
    g.PreviousResult = g.PlayResult;
    ctx.lines.SetManpower(ctx);

    // The side with more skaters has the power play; 0 means level strength.
    g.PowerPlaySide =
        g.SkatersOnIce[2] < g.SkatersOnIce[1] ? 1 : (g.SkatersOnIce[1] < g.SkatersOnIce[2] ? 2 : 0);
    if (g.PowerPlaySide != 0) {
        const int pp = g.PowerPlaySide;
        const int sh = OtherSide(pp);
        const bool changed = g.SkatersOnIce[1] != g.SkatersBeforeResolution[1] ||
                             g.SkatersOnIce[2] != g.SkatersBeforeResolution[2];
        // An advantage counts as new only if it did not come from the short side regaining a man
        // or the stronger side losing one. Going from 5-on-5 to 5-on-4 or from 4-on-4 to 5-on-4
        // counts; going from 5-on-3 to 5-on-4 does not, since the short side rose from 3 to 4.
        const bool newAdvantage = changed && g.SkatersOnIce[pp] >= g.SkatersBeforeResolution[pp] &&
                                  g.SkatersOnIce[sh] <= g.SkatersBeforeResolution[sh];
        // A penalty called in the very second another runs out leaves the skater counts unchanged,
        // so the comparison above cannot see it; it still earns an opportunity.
        const bool penaltyAsOneExpires =
            !changed && g.PlayTime == g.ShortestBoxSecondsCopy && g.PlayResult == "PENALTY";
        if ((newAdvantage || penaltyAsOneExpires) && g.PowerPlayCountGuard <= 0) {
            ++g.PowerPlayOpportunities[pp];
            // Flat table with 21 period columns per side: side 1 in period 2 is entry 23. The
            // clamp puts later overtimes into column 20 instead of spilling into the next side's
            // row.
            ++g.PowerPlayOpportunitiesByPeriod[static_cast<std::size_t>(pp * 21 +
                                                                        std::clamp(g.CurrentPeriod, 0, 20))];
        }
    }
    StampPenaltySummary(ctx);
}

void StampPenaltySummary(GameContext& ctx) {
    Game& g = ctx.game;
    // Lines count from 1 and the newest is `c`, capped at the last entry the table holds.
    const int c = std::min(g.PenaltySummaryCount, static_cast<int>(g.PenaltySummaryLines.size()) - 1);
    if (c < 1 || g.PlaySituation == "PENALTY-SHOT") return;  // no lines yet: nothing to stamp
    auto line = [&](int n) -> std::string& { return g.PenaltySummaryLines[static_cast<std::size_t>(n)]; };
    // When the newest line has its stamp and the last play was no penalty, there is nothing new to
    // stamp.
    if (!unstamped(line(c)) && g.PreviousResult != "PENALTY") return;

    // Refreshes ClockText, which the stamp is built from; without it the stamp would carry the
    // time of an earlier call.
    FormatElapsedTime(ctx);
    // " 2 12:34 ": the period with its leading blank, the clock right-aligned in five.
    std::string stamp = platform::NumText(g.CurrentPeriod);
    // Four blanks are enough, as the shortest clock text has three characters: ":45" becomes "
    // :45", while "12:34" stays as it is.
    const std::string padded = "    " + g.ClockText;
    stamp += ' ';
    stamp += padded.substr(padded.size() - 5);
    stamp += ' ';
    // A line already stamped keeps its one stamp.
    if (unstamped(line(c))) line(c).insert(0, stamp);
    for (int p = 2; p <= 12 && p <= c + 1 && p <= g.CoincidentalSides; ++p) {
        const int n = c + 1 - p;
        if (n >= 1 && unstamped(line(n))) line(n).insert(0, stamp);
    }
    // Fills older gaps from the next newer line. Walking downward lets one stamp pass through a
    // whole run of unstamped lines; nine characters are the full stamp for a one-digit period.
    for (int t = c - 1; t >= 1; --t)
        if (unstamped(line(t)) && !unstamped(line(t + 1))) line(t).insert(0, line(t + 1).substr(0, 9));
}

// ---------------------------------------------------------------------------------------------

void ComputerGoalieChange(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int S = g.PlayStartSides[1];
    if (!ValidSide(S)) return;
    // Only a computer-run side changes its goalie here, after a goal, with no extra attacker in
    // use and with time left once this play's seconds are taken off.
    if (g.Sides.SideControl[S] != "C" || g.PlayResult != "GOAL" || g.ExtraAttacker[S] != 0 ||
        g.PeriodSecondsLeft < 1 || g.PeriodSecondsLeft - g.PlayTime <= 0)
        return;

    const int team = g.Sides.SideTeam[S];
    const int inNet = OnIce(g, S, 6);
    // Looks for any other goalie of the team before dice are rolled. Availability and the penalty
    // box are checked only in the selection further down.
    bool reliefExists = false;
    for (int slot = 1; slot <= core::kSideSlots && !reliefExists; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[S][slot];
        reliefExists = slot != inNet && p.TeamNumber == team && p.PlaysGoal == 1;
    }
    if (!reliefExists) return;

    const core::PlayerRecord& goalie = Player(g, S, inNet);
    // Column 3 serves the third period and every overtime.
    const int periodColumn = (g.CurrentPeriod == 1 || g.CurrentPeriod == 2) ? g.CurrentPeriod : 3;
    int v = 0;
    if (team >= 0 && static_cast<std::size_t>(team) < ctx.league.Plans.size())
        v = ctx.league.Plans[static_cast<std::size_t>(team)]
                .YankGoalieSettings[static_cast<std::size_t>(periodColumn - 1)];
    // The team's plan gives the setting, 0 if the team has no plan; a goalie's own nonzero value
    // overrides it.
    if (goalie.GoaliePullAfterGoals != 0) v = goalie.GoaliePullAfterGoals;
    // Rows are the pull setting 0 to 4, columns the period. The goalie stays until his goals
    // against reach the entry plus a die: setting 4 in period 1 needs 2 plus 1 or 2, so 3 or 4
    // goals. Setting 0 has the entries of setting 3 but a three-sided die.
    static constexpr int kThreshold[5][3] = {{3, 4, 5}, {5, 6, 7}, {4, 5, 6}, {3, 4, 5}, {2, 3, 4}};
    if (v < 0 || v > 4) return;
    const int die = v == 0 ? 3 : 2;
    if (goalie.Stats[2].GoalsAgainst < kThreshold[v][periodColumn - 1] + dice.RollDie(die)) return;

    const int regulation = RegulationPeriods(ctx);
    // Compares with the side's first entry in GoaliesUsed (201 for side 2), so the exemption
    // covers him only while he is that first goalie.
    if (goalie.GoalieNeverPullInStarts == 1 && inNet == g.GoaliesUsed[static_cast<std::size_t>(S * 100 + 1)])
        return;
    const int margin = std::abs(g.SideScores[1] - g.SideScores[2]);
    // In the last regulation period a margin of three or more stops changes from a random point
    // between 301 and 600 seconds left; the next test stops them below 180 seconds at any margin.
    if (margin >= 3 && g.CurrentPeriod == regulation && g.PeriodSecondsLeft < 300 + dice.RollDie(300)) return;
    if (g.CurrentPeriod == regulation && g.PeriodSecondsLeft < 180) return;

    int best = 0;
    double bestScore = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[S][slot];
        if (p.TeamNumber != team || g.Sides.AvailableFlags[S][slot] == 1 || g.PenaltyBoxSeconds[S][slot] >= 1)
            continue;
        const bool isGoalie = p.PlaysGoal == 1;
        double w = isGoalie ? p.GoalieRating * 10.0 : 0.0;
        w += p.GoaliePriority * 1000.0;
        if (isGoalie) w += p.Stats[0].GamesPlayed;
        // Outside the playoffs, a goalie past his limit of consecutive games has his score so far
        // halved, unless the rules switch this off. The die and the goalie bonus come later and
        // are not halved.
        if (!g.Sides.PlayoffGame && p.ConsecutiveGoalieLimit < p.ConsecutiveGoalieGames &&
            ctx.rules().NoGoalieConsecutivePenalty != 1)
            w *= 0.5;
        w += dice.RollDie(3);
        if (isGoalie) w += 1000 + dice.RollDie(10);
        // A score of 0 can never beat the starting best of 0, so the goalie being replaced is not
        // picked again.
        if (slot == inNet) w = 0;
        if (w > bestScore) {
            bestScore = w;
            best = slot;
        }
    }
    if (best == 0 || g.OvertimeStarted == 1) return;

    // `goalie` refers to the old goalie's record, not to the net position, so the texts below can
    // still name him after this store.
    g.OnIceSlots[S][6] = best;
    const core::PlayerRecord& relief = g.Sides.SidePlayers[S][best];
    const std::string teamName(trimmed(SideTeamRecord(ctx, S).City));
    const std::string out(trimmed(goalie.ShortName));
    const std::string in(trimmed(relief.ShortName));

    const int first = g.NewPbpLine();
    int r = dice.RollDie(10);
    std::string& line1 = g.PbpLines[static_cast<std::size_t>(first)];
    if (r <= 2)
        line1 = teamName + " is yanking " + out;
    else if (r <= 4)
        line1 = out + " is being called to the bench";
    else
        line1 = teamName + " is replacing " + out;

    const int second = g.NewPbpLine();
    r = dice.RollDie(10);
    std::string& line2 = g.PbpLines[static_cast<std::size_t>(second)];
    if (r <= 3)
        line2 = in + " now in goal for " + teamName;
    else if (r <= 5)
        line2 = in + " replaces him";
    else
        line2 = "replaced by " + in;

    std::string& spoken = g.PbpSpeechLines[static_cast<std::size_t>(second)];
    spoken = teamName + " goalie change , out of goal ";
    appendNumber(spoken, goalie.UniformNumber);
    spoken += " ";
    spoken += trimmed(goalie.FirstName);
    spoken += " ";
    spoken += out;
    spoken += " , and into the goal , ";
    appendNumber(spoken, relief.UniformNumber);
    spoken += " ";
    spoken += trimmed(relief.FirstName);
    spoken += " ";
    spoken += in;
    spoken += " , ";
}

// ---------------------------------------------------------------------------------------------

void AnnouncePeriodEnd(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const bool periodOver = g.PeriodSecondsLeft - g.PlayTime <= 0;
    // The mark is set for every finished period, before the test that lets only ties from the end
    // of regulation onward continue.
    if (periodOver) g.PeriodEndMarks[0] = 1;
    const int regulation = RegulationPeriods(ctx);
    if (!periodOver || g.SideScores[1] != g.SideScores[2] || g.CurrentPeriod < regulation) return;

    const bool playoffs = g.Sides.PlayoffGame;
    const bool overtimePeriod = g.CurrentPeriod > regulation;
    const char* text = nullptr;
    if ((g.CurrentPeriod == regulation || rules.Shootout != 0) && (playoffs || rules.OvertimeLength != 0)) {
        text = dice.RollDie(10) == 2 ? "free hockey coming up!" : "overtime!";
        if (overtimePeriod) text = dice.RollDie(10) == 1 ? "more free hockey" : "we'll play another period!";
    }
    bool shootout = false;
    if (!playoffs) {
        // In the regular season a shootout follows regulation directly when overtime has no
        // length, otherwise only after an overtime period whose type is not 1.
        shootout = (rules.OvertimeLength == 0 && rules.Shootout != 0) ||
                   (rules.OvertimeLength != 0 && overtimePeriod && rules.OvertimeType != 1 &&
                    rules.Shootout >= 1 && rules.Shootout <= 4);
    } else {
        // Playoff games use their own overtime length and type, and the Shootout rule is not
        // consulted.
        shootout = rules.PlayoffOvertimeLength == 0 || (overtimePeriod && rules.PlayoffOvertimeType != 1);
    }
    if (shootout) {
        g.PuckSide = 1;
        ctx.participants.PickShootoutShooter(ctx);
        ctx.clock.FillShootoutList(ctx);
        text = dice.RollDie(10) <= 2 ? "time for a shootout!" : "we're headed for a shootout!";
    }
    // With neither overtime nor a shootout to announce, the existing period-end line stays.
    if (text == nullptr) return;
    // The announcement replaces the period-end line; a play without lines gets one.
    const int n = g.PbpLineCount >= 1 ? g.PbpLineCount : g.NewPbpLine();
    g.PbpLines[static_cast<std::size_t>(n)] = text;
    g.PbpLineSides[static_cast<std::size_t>(n)] = 0;
}

void TakeTvTimeout(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    if (!(g.PeriodSecondsLeft >= 121 && g.DelayedPenaltyState == 0 && g.CurrentPeriod <= 3 &&
          g.CurrentPeriod >= 0 && StartsWith(g.PlaySituation, "FACEOFF") && g.PlayResult != "GOAL" &&
          g.PreviousResult != "PENALTY" && g.PlayResult != "PENALTY" && g.InjuryPending != "Y" &&
          g.SkatersOnIce[1] == g.SkatersOnIce[2] && g.IcingCalled == 0 && rules.TimeoutsAllowed == 1 &&
          rules.TvTimeouts == 1))
        return;
    // One flat table holds both marks: period 2 uses entries 102 and 202. The period range tested
    // above keeps the index inside each block.
    int& firstTaken = g.TvTimeoutTaken[static_cast<std::size_t>(100 + g.CurrentPeriod)];
    int& secondTaken = g.TvTimeoutTaken[static_cast<std::size_t>(200 + g.CurrentPeriod)];
    const bool firstDue = firstTaken == 0 && g.PeriodSecondsLeft <= 840;
    const bool secondDue = secondTaken == 0 && g.PeriodSecondsLeft <= 360;
    if (!firstDue && !secondDue) return;
    // Passing 360 seconds uses up both timeouts. If the first stoppage that qualifies comes at 300
    // seconds left, one timeout is taken and the missed first one is not made up later.
    if (g.PeriodSecondsLeft <= 360) secondTaken = 1;
    firstTaken = 1;
    restEveryone(g);
    const int n = g.NewPbpLine();
    g.PbpLines[static_cast<std::size_t>(n)] = "TV Timeout";
    // CallComputerTimeout compares with this exact text, so both places must change together.
    g.PbpSpeechLines[static_cast<std::size_t>(n)] = "TV Timeout";
}

// ---------------------------------------------------------------------------------------------

void CallComputerTimeout(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.PbpLineCount > 50) return;
    g.TimeoutCalledThisPlay = 0;
    const core::RulesRecord& rules = ctx.rules();
    // The die is rolled last, only when all else holds, and sets the limit between 121 and 180
    // seconds left. The clamp keeps the line index inside the table.
    if (!(g.PeriodSecondsLeft - g.PlayTime > 10 && StartsWith(g.PlaySituation, "FACEOFF") &&
          std::abs(g.SideScores[1] - g.SideScores[2]) <= 2 &&
          g.PbpSpeechLines[static_cast<std::size_t>(std::clamp(g.PbpLineCount, 0, kPbpLineCapacity))] !=
              "TV Timeout" &&
          g.CurrentPeriod >= RegulationPeriods(ctx) && rules.TimeoutsAllowed == 1 &&
          g.PeriodSecondsLeft < 120 + ctx.dice.RollDie(60)))
        return;

    for (int side = 1; side <= 2; ++side) {
        const int other = OtherSide(side);
        // Picks the membership row for the current strength: 7 with more skaters than the
        // opponent, 11 with fewer, 1 when level.
        const int unit = g.SkatersOnIce[side] > g.SkatersOnIce[other]
                             ? 7
                             : (g.SkatersOnIce[side] < g.SkatersOnIce[other] ? 11 : 1);
        bool tired = false;
        for (int slot = 1; slot <= core::kSideSlots && !tired; ++slot) {
            const bool inUnit = g.Sides.LineMembership[static_cast<std::size_t>(unit)][side][slot] != 0 ||
                                g.Sides.PairMembership[static_cast<std::size_t>(unit)][side][slot] != 0;
            // One member of the unit below 95 energy is enough.
            tired = inUnit && g.PlayerEnergy[side][slot] < 95;
        }
        // A side that leads calls only when tired; a tied or trailing side needs no such reason.
        // Side 1 is tried first, and once it has called, side 2 keeps its timeout for this play.
        if (g.Sides.SideControl[side] == "C" && g.TimeoutAvailable[side] != 0 &&
            g.TimeoutCalledThisPlay == 0 && (tired || g.SideScores[side] <= g.SideScores[other])) {
            const int n = g.NewPbpLine();
            std::string& line = g.PbpLines[static_cast<std::size_t>(n)];
            line = "Timeout ";
            line += trimmed(SideTeamRecord(ctx, side).City);
            g.PbpLineSides[static_cast<std::size_t>(n)] = side;
            g.StoppageSpeechText += " , ";
            g.StoppageSpeechText += line;
            g.StoppageSpeechText += " , ";
            g.TimeoutAvailable[side] = 0;
            g.TimeoutCalledThisPlay = 1;
        }
    }
    // The stoppage rests both sides, whichever one called it.
    if (g.TimeoutCalledThisPlay == 1) restEveryone(g);
}

// ---------------------------------------------------------------------------------------------

void FormatElapsedTime(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    const int regulation = RegulationPeriods(ctx);
    // Time elapsed at the end of the play, not at its start: 20-minute periods with 460 seconds
    // left and a 14-second play give 1200 - 460 + 14 = 754, or "12:34".
    int total = RoundWeight(MinutesPerPeriod(ctx) * 60.0 - g.PeriodSecondsLeft + g.PlayTime);
    if (g.CurrentPeriod > regulation) g.OvertimeStarted = 1;
    if (g.OvertimeStarted == 1) {
        // Overtime lengths are stored in units of five minutes, so 1 means 300 seconds. With 200
        // left and a 10-second play the total is 110, shown as "1:50".
        const int length = (g.Sides.PlayoffGame ? rules.PlayoffOvertimeLength : rules.OvertimeLength) * 300;
        total = RoundWeight(g.PlayTime + length - g.PeriodSecondsLeft);
    }
    const int minutes = static_cast<int>(platform::IntPart(total / 60.0));
    const int seconds = total - minutes * 60;
    g.ElapsedMinutes = minutes;
    g.ElapsedSeconds[0] = seconds;
    g.ElapsedSeconds[1] = total;

    char text[32];
    g.ClockText.assign(text, elapsedText(total, text));
    // Changes the text only; the elapsed minutes and seconds stored above still say 20 and 0.
    if (g.PlayTime > 0 && g.ClockText == "20:00") g.ClockText = "19:59";

    if (g.PlayResult == "GOAL") {
        const std::string_view said = trimmed(g.GoalSpeechText);
        const auto endsWith = [&](std::string_view tail) {
            return said.size() >= tail.size() && said.substr(said.size() - tail.size()) == tail;
        };
        if (!endsWith("seconds") && !endsWith("minutes")) {
            if (minutes != 0) {
                g.GoalSpeechText += platform::NumText(minutes);
                g.GoalSpeechText += minutes == 1 ? " minute " : " minutes ";
            }
            if (seconds != 0) {
                g.GoalSpeechText += platform::NumText(seconds);
                g.GoalSpeechText += seconds == 1 ? " second " : " seconds ";
            }
        }
    }
}

// Moves momentum toward zero and never across it. A goal helps only when momentum stands against
// the opening puck side: for side 1, -0.5 becomes -0.3 and -0.15 stops at 0.
void AdjustMomentum(Game& g) {
    if (g.PlayResult == "GOAL") {
        if (g.OpeningPuckSide == 1 && g.Momentum < 0)
            g.Momentum = std::min(g.Momentum + 0.2, 0.0);
        else if (g.OpeningPuckSide == 2 && g.Momentum > 0)
            g.Momentum = std::max(g.Momentum - 0.2, 0.0);
    }
    // Once the clock passes 300, momentum fades by 0.1 and the clock restarts. This can follow the
    // goal step in the same call, taking -0.5 to -0.3 and then to -0.2.
    if (g.MomentumClock > 300) {
        if (g.Momentum > 0)
            g.Momentum = std::max(g.Momentum - 0.1, 0.0);
        else if (g.Momentum < 0)
            g.Momentum = std::min(g.Momentum + 0.1, 0.0);
        g.MomentumClock = 0;
    }
}

}  // namespace engine
