/*
 * Does the work that follows a resolved play: strength and power-play counts, penalty line stamps,
 * goalie changes, timeouts, period-end announcements, the clock text and momentum. The functions
 * talk to each other only through the Game in the context. PeriodSecondsLeft still holds the time
 * from before the play here, so the time left afterwards is PeriodSecondsLeft minus PlayTime.
 * AfterResolution ends in StampPenaltySummary, which needs FormatElapsedTime for its ClockText.
 * Many conditions roll dice, so moving a test or an early return shifts the rolls that follow it.
 */
#include "engine/driver/PlayBookkeeping.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/driver/OutcomeWeights.h"
#include "engine/game/GoalAnnouncement.h"
#include "engine/game/OnIce.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;

namespace {

// Strips blanks only, not tabs. The result is a view into the caller's text and must not outlive
// it; an all-blank text gives an empty view.
std::string_view bookkeepingTrimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Writes the elapsed-time text into `out` (at least 16 bytes) and returns its length.
std::size_t elapsedText(int total, char* out) {
    // 65 seconds split into 1 and 5 and give "1:05"; 45 seconds have no minute, so nothing is
    // written before the colon and the text is ":45".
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
        // A non-negative total leaves 10 to 59 here. The cap of two characters bounds what reaches
        // `out`, whatever the value.
        char digits[16];
        const int len = std::snprintf(digits, sizeof digits, "%d", seconds);
        for (int i = 0; i < std::min(len, 2); ++i) out[n++] = digits[i];
    }
    out[n] = '\0';
    return static_cast<std::size_t>(n);
}

// Energy returns to each slot's own RestedEnergy, not to one common full value. Slots count from
// 1, so index 0 is left alone.
void restEveryone(Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            g.energy.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
            g.energy.ShiftFatigue[side][slot] = 0;
        }
}

// The number part of a spoken goalie name: "  number 31 , " or nothing.
void appendNumber(std::string& text, const std::string& uniform) {
    // When the number is not to be said the text stays untouched, and the caller's sentence runs
    // on straight to the name.
    if (!NumberIsSaid(uniform)) return;
    text += "  number ";
    text += bookkeepingTrimmed(uniform);
    text += " , ";
}

}  // namespace

std::string ElapsedText(int totalSeconds) {
    char buffer[32];
    // Both arguments are evaluated before the string is built, so the buffer is already filled
    // when the constructor reads it.
    return std::string(buffer, elapsedText(totalSeconds, buffer));
}

// ---------------------------------------------------------------------------------------------

void AfterResolution(GameContext& ctx) {
    Game& g = ctx.game;
    g.driver.ManualPicksGiven = 0;
    // One play in 35 raises this mark. The other rolls leave it as it was; nothing here lowers it.
    if (ctx.dice.RollDie(35) == 1) g.marks.WraparoundChance = 1;
    // Once: the potential and the marks set after it change nothing the manpower is worked out
    // from, and a second count from the same box and ice gives the same strengths.
    ctx.lines.SetManpower(ctx);
    ctx.clock.ComputePlayPotential(ctx);
    // Line changes at the coming decision adjust from the potential as the play left it, however
    // often that decision is set up again (a timeout, the set-up window).
    g.units.PotentialBase = g.flow.PlayPotential;
    // Copied after ComputePlayPotential has run; taken any earlier it would hold the value from
    // before the play.
    g.driver.PreviousPlayPotential = g.flow.PlayPotential;
    g.driver.ZoneAdvanceNote[0] = 1;
    // From here on PreviousResult names the play just finished. StampPenaltySummary, called at the
    // end of this function, relies on that to notice a new penalty.
    g.flow.PreviousResult = g.flow.PlayResult;

    // The side with more skaters has the advantage: 5 against 4 gives side 1, 4 against 5 gives
    // side 2, and equal numbers give 0.
    g.flow.PowerPlaySide = g.ice.SkatersOnIce[2] < g.ice.SkatersOnIce[1]
                               ? 1
                               : (g.ice.SkatersOnIce[1] < g.ice.SkatersOnIce[2] ? 2 : 0);
    if (g.flow.PowerPlaySide != 0) {
        const int pp = g.flow.PowerPlaySide;
        const int sh = OtherSide(pp);
        const bool changed = g.ice.SkatersOnIce[1] != g.driver.SkatersBeforeResolution[1] ||
                             g.ice.SkatersOnIce[2] != g.driver.SkatersBeforeResolution[2];
        // A changed count is a new advantage only if the stronger side lost nobody and the weaker
        // side gained nobody. Going from 5-5 to 5-4 or from 5-4 to 5-3 counts; going from 5-3 to
        // 5-4 does not, because there a player merely came back.
        const bool newAdvantage = changed && g.ice.SkatersOnIce[pp] >= g.driver.SkatersBeforeResolution[pp] &&
                                  g.ice.SkatersOnIce[sh] <= g.driver.SkatersBeforeResolution[sh];
        // A penalty called in the very second the shortest box time ends swaps one absent player
        // for another. The numbers stay equal to those before the play, so this case needs its own
        // test.
        const bool penaltyAsOneExpires = !changed && g.clock.PlayTime == g.driver.ShortestBoxSecondsCopy &&
                                         g.flow.PlayResult == Word::Penalty;
        if ((newAdvantage || penaltyAsOneExpires) && g.specialTeams.PowerPlayCountGuard <= 0) {
            ++g.specialTeams.PowerPlayOpportunities[pp];
            // One flat table holds 21 entries per side, for periods 0 to 20, so side 2 in period 3
            // is entry 45. The clamp puts later periods into entry 20 and keeps side 1 from
            // running into side 2's entries.
            ++g.specialTeams.PowerPlayOpportunitiesByPeriod[static_cast<std::size_t>(
                pp * 21 + std::clamp(g.clock.CurrentPeriod, 0, 20))];
        }
    }
    StampPenaltySummary(ctx);
}

void StampPenaltySummary(GameContext& ctx) {
    Game& g = ctx.game;
    SpecialTeamsState& st = g.specialTeams;
    // The newest line, held inside the table even if the count has run past it. Lines count from
    // 1.
    const int c = std::min(st.PenaltySummaryCount, static_cast<int>(st.PenaltySummaryLines.size()) - 1);
    if (c < 1 || g.flow.PlaySituation == Word::PenaltyShot) return;  // no lines yet: nothing to stamp
    auto line = [&](int n) -> std::string& { return st.PenaltySummaryLines[static_cast<std::size_t>(n)]; };
    // Whether a line carries its stamp is kept beside it: a line whose text happens to begin with
    // a number (a name, a count) is not taken for a stamped one.
    auto stamped = [&](int n) -> bool { return st.PenaltySummaryStamped[static_cast<std::size_t>(n)]; };
    auto stampLine = [&](int n, std::string_view stamp) {
        line(n).insert(0, stamp);
        st.PenaltySummaryStamped[static_cast<std::size_t>(n)] = true;
    };
    // With the newest line stamped and no penalty on the last play there is nothing new. After a
    // penalty the work goes on, since older lines may still lack a stamp.
    if (stamped(c) && g.flow.PreviousResult != Word::Penalty) return;

    // Called for ClockText, but it does more: it may set OvertimeStarted and, after a goal, add
    // the spoken time to the goal announcement.
    FormatElapsedTime(ctx);
    // " 2 12:34 ": the period with its leading blank, the clock right-aligned in five.
    std::string stamp = platform::NumText(g.clock.CurrentPeriod);
    // Four blanks in front and the last five characters kept: "4:05" becomes " 4:05" and ":45"
    // becomes "  :45". With a one-digit period the whole stamp is nine characters long.
    const std::string padded = "    " + g.announce.ClockText;
    stamp += ' ';
    stamp += padded.substr(padded.size() - 5);
    stamp += ' ';
    // A line already stamped keeps its one stamp.
    if (!stamped(c)) stampLine(c, stamp);
    for (int p = 2; p <= 12 && p <= c + 1 && p <= st.CoincidentalSides; ++p) {
        const int n = c + 1 - p;
        if (n >= 1 && !stamped(n)) stampLine(n, stamp);
    }
    // The walk goes from newest to oldest, so a line stamped here becomes the source for the one
    // before it and a whole run of bare lines fills from the nearest later stamp. Walking the
    // other way would fill only the last of the run.
    for (int t = c - 1; t >= 1; --t)
        if (!stamped(t) && stamped(t + 1)) stampLine(t, line(t + 1).substr(0, 9));
}

// ---------------------------------------------------------------------------------------------

void ComputerGoalieChange(GameContext& ctx) {
    // Works through a row of early returns: is a change possible, has the goalie let in enough,
    // does the clock forbid it, who comes in. Nothing but the dice is touched until a relief
    // goalie is found; then the ice slot changes and two lines are written.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int S = g.marks.PlayStartSides[1];
    if (!ValidSide(S)) return;
    if (!IsComputerSide(g.Sides, S) || g.flow.PlayResult != Word::Goal || g.ice.ExtraAttacker[S] != 0 ||
        g.clock.PeriodSecondsLeft < 1 || g.clock.PeriodSecondsLeft - g.clock.PlayTime <= 0)
        return;

    const int team = g.Sides.SideTeam[S];
    // Position 6 on the ice is the goal.
    const int inNet = OnIce(g, S, 6);
    // Looks for a second goalie of the same team before the first die is rolled, so a side without
    // one returns without using up any dice.
    bool reliefExists = false;
    for (int slot = 1; slot <= core::kSideSlots && !reliefExists; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[S][slot];
        reliefExists = slot != inNet && p.TeamNumber == team && p.PlaysGoal == 1;
    }
    if (!reliefExists) return;

    const core::PlayerRecord& goalie = Player(g, S, inNet);
    // The third period and everything after it share the third column.
    const int periodColumn =
        (g.clock.CurrentPeriod == 1 || g.clock.CurrentPeriod == 2) ? g.clock.CurrentPeriod : 3;
    int v = 0;
    if (team >= 0 && static_cast<std::size_t>(team) < ctx.league.Plans.size())
        v = ctx.league.Plans[static_cast<std::size_t>(team)]
                .YankGoalieSettings[static_cast<std::size_t>(periodColumn - 1)];
    // A setting on the goalie himself beats the team's plan for the period; 0 means he has none.
    if (goalie.GoaliePullAfterGoals != 0) v = goalie.GoaliePullAfterGoals;
    // Rows are the setting, columns the period. The goals needed are the entry plus the die:
    // setting 1 in period 2 gives 6 plus 1 or 2, so he goes at 7 or 8, while setting 4 in period 1
    // pulls him at 3 or 4.
    static constexpr int kThreshold[5][3] = {{3, 4, 5}, {5, 6, 7}, {4, 5, 6}, {3, 4, 5}, {2, 3, 4}};
    if (v < 0 || v > 4) return;
    const int die = v == 0 ? 3 : 2;
    if (goalie.Stats[2].GoalsAgainst < kThreshold[v][periodColumn - 1] + dice.RollDie(die)) return;

    const int regulation = RegulationPeriods(ctx);
    // A goalie marked this way stays in if he is the side's first entry in GoaliesUsed, which
    // keeps side 1 from index 101 and side 2 from index 201.
    if (goalie.GoalieNeverPullInStarts == 1 &&
        inNet == g.marks.GoaliesUsed[static_cast<std::size_t>(S * 100 + 1)])
        return;
    const int margin = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    // A game decided by three or more sees no change once the time left falls under a limit rolled
    // between 301 and 600 seconds.
    if (margin >= 3 && g.clock.CurrentPeriod == regulation &&
        g.clock.PeriodSecondsLeft < 300 + dice.RollDie(300))
        return;
    if (g.clock.CurrentPeriod == regulation && g.clock.PeriodSecondsLeft < 180) return;

    int best = 0;
    double bestScore = 0;
    // Each step of GoaliePriority is worth 1000 and being a goalie a further 1001 to 1010, so
    // rating and games played mostly separate goalies of equal priority. Rated 8 with 40 games and
    // no priority, one scores 80 + 40, plus 1 to 3, plus that bonus.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[S][slot];
        if (p.TeamNumber != team || g.Sides.AvailableFlags[S][slot] == 1 ||
            g.box.PenaltyBoxSeconds[S][slot] >= 1)
            continue;
        const bool isGoalie = p.PlaysGoal == 1;
        double w = isGoalie ? p.GoalieRating * 10.0 : 0.0;
        w += p.GoaliePriority * 1000.0;
        if (isGoalie) w += p.Stats[0].GamesPlayed;
        // Outside the playoffs, too many games in a row halve the score so far. The goalie bonus
        // is added afterwards and is not halved.
        if (!g.Sides.PlayoffGame && p.ConsecutiveGoalieLimit < p.ConsecutiveGoalieGames &&
            ctx.rules().NoGoalieConsecutivePenalty != 1)
            w *= 0.5;
        w += dice.RollDie(3);
        if (isGoalie) w += 1000 + dice.RollDie(10);
        // The goalie in net drops to 0 and the best score must be above 0, so he cannot replace
        // himself. His dice are rolled all the same.
        if (slot == inNet) w = 0;
        if (w > bestScore) {
            bestScore = w;
            best = slot;
        }
    }
    // Once overtime has started nobody is changed, though the candidates' dice have been rolled by
    // then.
    if (best == 0 || g.clock.OvertimeStarted == 1) return;

    // `goalie` was bound to the player's record before this swap, so the texts below still name
    // the one who leaves.
    g.ice.OnIceSlots[S][6] = best;
    const core::PlayerRecord& relief = g.Sides.SidePlayers[S][best];
    const std::string teamName(bookkeepingTrimmed(SideTeamRecord(ctx, S).City));
    const std::string out(bookkeepingTrimmed(goalie.ShortName));
    const std::string in(bookkeepingTrimmed(relief.ShortName));

    const int first = g.pbp.NewPbpLine();
    int r = dice.RollDie(10);
    std::string& line1 = g.pbp.PbpLines[static_cast<std::size_t>(first)];
    if (r <= 2)
        line1 = teamName + " is yanking " + out;
    else if (r <= 4)
        line1 = out + " is being called to the bench";
    else
        line1 = teamName + " is replacing " + out;

    const int second = g.pbp.NewPbpLine();
    r = dice.RollDie(10);
    std::string& line2 = g.pbp.PbpLines[static_cast<std::size_t>(second)];
    if (r <= 3)
        line2 = in + " now in goal for " + teamName;
    else if (r <= 5)
        line2 = in + " replaces him";
    else
        line2 = "replaced by " + in;

    // The spoken form tells the whole change in one sentence and hangs on the second line.
    std::string& spoken = g.pbp.PbpSpeechLines[static_cast<std::size_t>(second)];
    spoken = teamName + " goalie change , out of goal ";
    appendNumber(spoken, goalie.UniformNumber);
    spoken += " ";
    spoken += bookkeepingTrimmed(goalie.FirstName);
    spoken += " ";
    spoken += out;
    spoken += " , and into the goal , ";
    appendNumber(spoken, relief.UniformNumber);
    spoken += " ";
    spoken += bookkeepingTrimmed(relief.FirstName);
    spoken += " ";
    spoken += in;
    spoken += " , ";
}

// ---------------------------------------------------------------------------------------------

void AnnouncePeriodEnd(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const bool periodOver = g.clock.PeriodSecondsLeft - g.clock.PlayTime <= 0;
    // The mark is set for every period that runs out, tied or not, so it has to come before the
    // return below.
    if (periodOver) g.clock.PeriodEndMarks[0] = 1;
    const int regulation = RegulationPeriods(ctx);
    if (!periodOver || g.score.SideScores[1] != g.score.SideScores[2] || g.clock.CurrentPeriod < regulation)
        return;

    const bool playoffs = g.Sides.PlayoffGame;
    const bool overtimePeriod = g.clock.CurrentPeriod > regulation;
    const char* text = nullptr;
    // Overtime wording is chosen at the end of regulation, and after an overtime period only if
    // the rules know a shootout. Otherwise `text` stays null and the period-end line is left as it
    // is.
    if ((g.clock.CurrentPeriod == regulation || rules.Shootout != 0) &&
        (playoffs || rules.OvertimeLength != 0)) {
        text = dice.RollDie(10) == 2 ? "free hockey coming up!" : "overtime!";
        if (overtimePeriod) text = dice.RollDie(10) == 1 ? "more free hockey" : "we'll play another period!";
    }
    bool shootout = false;
    // In the regular season a shootout comes straight after regulation when there is no overtime,
    // or after an overtime period if OvertimeType is not 1 and Shootout is 1 to 4. The playoffs
    // look only at their own overtime length and type.
    if (!playoffs) {
        shootout = (rules.OvertimeLength == 0 && rules.Shootout != 0) ||
                   (rules.OvertimeLength != 0 && overtimePeriod && rules.OvertimeType != 1 &&
                    rules.Shootout >= 1 && rules.Shootout <= 4);
    } else {
        shootout = rules.PlayoffOvertimeLength == 0 || (overtimePeriod && rules.PlayoffOvertimeType != 1);
    }
    if (shootout) {
        // Side 1 is given the puck before the shooter is picked and the list filled. The shootout
        // text then replaces the overtime text chosen above.
        g.flow.PuckSide = 1;
        ctx.participants.PickShootoutShooter(ctx);
        ctx.clock.FillShootoutList(ctx);
        text = dice.RollDie(10) <= 2 ? "time for a shootout!" : "we're headed for a shootout!";
    }
    if (text == nullptr) return;
    // The announcement replaces the period-end line; a play without lines gets one.
    const int n = g.pbp.PbpLineCount >= 1 ? g.pbp.PbpLineCount : g.pbp.NewPbpLine();
    g.pbp.PbpLines[static_cast<std::size_t>(n)] = text;
    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = 0;
}

void TakeTvTimeout(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    // Besides the two rules, it takes a faceoff at even strength with more than two minutes left,
    // and no goal, penalty, injury or icing. The period limits of 0 to 3 also bound the index used
    // below.
    if (!(g.clock.PeriodSecondsLeft >= 121 && g.box.DelayedPenaltyState == 0 && g.clock.CurrentPeriod <= 3 &&
          g.clock.CurrentPeriod >= 0 && IsFaceoff(g.flow.PlaySituation) && g.flow.PlayResult != Word::Goal &&
          g.flow.PreviousResult != Word::Penalty && g.flow.PlayResult != Word::Penalty &&
          !g.marks.InjuryPending && g.ice.SkatersOnIce[1] == g.ice.SkatersOnIce[2] &&
          g.marks.IcingCalled == 0 && rules.TimeoutsAllowed == 1 && rules.TvTimeouts == 1))
        return;
    // One table holds both marks, the first timeout from 100 and the second from 200: period 2
    // uses 102 and 202.
    int& firstTaken = g.announce.TvTimeoutTaken[static_cast<std::size_t>(100 + g.clock.CurrentPeriod)];
    int& secondTaken = g.announce.TvTimeoutTaken[static_cast<std::size_t>(200 + g.clock.CurrentPeriod)];
    const bool firstDue = firstTaken == 0 && g.clock.PeriodSecondsLeft <= 840;
    const bool secondDue = secondTaken == 0 && g.clock.PeriodSecondsLeft <= 360;
    if (!firstDue && !secondDue) return;
    // If the first chance comes only at 350 seconds, both marks are set at once, so the period has
    // one timeout and not two in a row.
    if (g.clock.PeriodSecondsLeft <= 360) secondTaken = 1;
    firstTaken = 1;
    restEveryone(g);
    const int n = g.pbp.NewPbpLine();
    g.pbp.PbpLines[static_cast<std::size_t>(n)] = "TV Timeout";
    // CallComputerTimeout compares the last spoken line with this exact text, so the two must
    // change together.
    g.pbp.PbpSpeechLines[static_cast<std::size_t>(n)] = "TV Timeout";
}

// ---------------------------------------------------------------------------------------------

void CallComputerTimeout(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.pbp.PbpLineCount > 50) return;
    g.driver.TimeoutCalledThisPlay = 0;
    const core::RulesRecord& rules = ctx.rules();
    // The TV timeout test keeps two timeouts from falling into one stoppage. The die stands last
    // and is rolled only if the rest holds; it sets the limit between 121 and 180 seconds.
    if (!(g.clock.PeriodSecondsLeft - g.clock.PlayTime > 10 && IsFaceoff(g.flow.PlaySituation) &&
          std::abs(g.score.SideScores[1] - g.score.SideScores[2]) <= 2 &&
          g.pbp.PbpSpeechLines[static_cast<std::size_t>(
              std::clamp(g.pbp.PbpLineCount, 0, kPbpLineCapacity))] != "TV Timeout" &&
          g.clock.CurrentPeriod >= RegulationPeriods(ctx) && rules.TimeoutsAllowed == 1 &&
          g.clock.PeriodSecondsLeft < 120 + ctx.dice.RollDie(60)))
        return;

    for (int side = 1; side <= 2; ++side) {
        const int other = OtherSide(side);
        // The unit that would skate decides who is checked: 7 with more skaters than the opponent,
        // 11 with fewer, 1 at equal strength.
        const int unit = g.ice.SkatersOnIce[side] > g.ice.SkatersOnIce[other]
                             ? 7
                             : (g.ice.SkatersOnIce[side] < g.ice.SkatersOnIce[other] ? 11 : 1);
        bool tired = false;
        for (int slot = 1; slot <= core::kSideSlots && !tired; ++slot) {
            const bool inUnit = g.Sides.LineMembership[static_cast<std::size_t>(unit)][side][slot] != 0 ||
                                g.Sides.PairMembership[static_cast<std::size_t>(unit)][side][slot] != 0;
            tired = inUnit && g.energy.PlayerEnergy[side][slot] < 95;
        }
        // A side that is not ahead may call at once, a leading side only with a tired player in
        // the unit. Side 1 is asked first, and its call blocks side 2 for this play.
        if (IsComputerSide(g.Sides, side) && g.tactics.TimeoutAvailable[side] != 0 &&
            g.driver.TimeoutCalledThisPlay == 0 &&
            (tired || g.score.SideScores[side] <= g.score.SideScores[other])) {
            const int n = g.pbp.NewPbpLine();
            std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
            line = "Timeout ";
            line += bookkeepingTrimmed(SideTeamRecord(ctx, side).City);
            g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
            g.announce.StoppageSpeechText += " , ";
            g.announce.StoppageSpeechText += line;
            g.announce.StoppageSpeechText += " , ";
            g.tactics.TimeoutAvailable[side] = 0;
            g.driver.TimeoutCalledThisPlay = 1;
        }
    }
    // One side's timeout rests both teams.
    if (g.driver.TimeoutCalledThisPlay == 1) restEveryone(g);
}

// ---------------------------------------------------------------------------------------------

void FormatElapsedTime(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    const int regulation = RegulationPeriods(ctx);
    // In a 20-minute period with 900 seconds left before a play of 15, the total is 1200 - 900 +
    // 15 = 315, or "5:15".
    int total = RoundWeight(MinutesPerPeriod(ctx) * 60.0 - g.clock.PeriodSecondsLeft + g.clock.PlayTime);
    if (g.clock.CurrentPeriod > regulation) g.clock.OvertimeStarted = 1;
    if (g.clock.OvertimeStarted == 1) {
        // Overtime length is a rule value worth 300 seconds a step. At length 1, with 240 seconds
        // left and a play of 10, the total is 10 + 300 - 240 = 70, or "1:10".
        const int length = (g.Sides.PlayoffGame ? rules.PlayoffOvertimeLength : rules.OvertimeLength) * 300;
        total = RoundWeight(g.clock.PlayTime + length - g.clock.PeriodSecondsLeft);
    }
    const int minutes = static_cast<int>(platform::IntPart(total / 60.0));
    const int seconds = total - minutes * 60;
    g.announce.ElapsedMinutes = minutes;
    // Entry 0 is the seconds within the minute, entry 1 the whole elapsed time in seconds.
    g.announce.ElapsedSeconds[0] = seconds;
    g.announce.ElapsedSeconds[1] = total;

    char text[32];
    g.announce.ClockText.assign(text, elapsedText(total, text));
    if (g.clock.PlayTime > 0 && g.announce.ClockText == "20:00") g.announce.ClockText = "19:59";

    if (g.flow.PlayResult == Word::Goal) {
        const std::string_view said = bookkeepingTrimmed(g.announce.GoalSpeechText);
        const auto endsWith = [&](std::string_view tail) {
            return said.size() >= tail.size() && said.substr(said.size() - tail.size()) == tail;
        };
        if (!endsWith("seconds") && !endsWith("minutes")) {
            // A part that is zero is not spoken: 120 seconds add only the minutes, 45 only the
            // seconds.
            if (minutes != 0) {
                g.announce.GoalSpeechText += platform::NumText(minutes);
                g.announce.GoalSpeechText += minutes == 1 ? " minute " : " minutes ";
            }
            if (seconds != 0) {
                g.announce.GoalSpeechText += platform::NumText(seconds);
                g.announce.GoalSpeechText += seconds == 1 ? " second " : " seconds ";
            }
        }
    }
}

// A goal with side 1 opening in possession raises a negative value by 0.2, and one with side 2
// lowers a positive value. The min and max stop at 0, so -0.15 becomes 0 and not 0.05.
void AdjustMomentum(Game& g) {
    if (g.flow.PlayResult == Word::Goal) {
        if (g.driver.OpeningPuckSide == 1 && g.flow.Momentum < 0)
            g.flow.Momentum = std::min(g.flow.Momentum + 0.2, 0.0);
        else if (g.driver.OpeningPuckSide == 2 && g.flow.Momentum > 0)
            g.flow.Momentum = std::max(g.flow.Momentum - 0.2, 0.0);
    }
    // The fading is separate from the goal step, and both can act in one call: -0.5 goes to -0.3
    // and then to -0.2. The clock restarts even when there was nothing to fade.
    if (g.flow.MomentumClock > 300) {
        if (g.flow.Momentum > 0)
            g.flow.Momentum = std::max(g.flow.Momentum - 0.1, 0.0);
        else if (g.flow.Momentum < 0)
            g.flow.Momentum = std::min(g.flow.Momentum + 0.1, 0.0);
        g.flow.MomentumClock = 0;
    }
}

}  // namespace engine
