/*
 * Chooses which players of one side dress for a game, moving them in and out until the side's
 * counts suit its limits. SetRosterToLeagueLimit drives a run: it stores season figures and marks
 * regulars in the shared GameSides, rests players, then settles defencemen, forwards and goalies
 * in that order. The single choices share one frame, in which a candidate test filters the slots,
 * a score ranks them and the winner's two dressing marks are flipped. Scores read the marks and
 * season figures left in GameSides, so those must be set before a choice is made. Many scores also
 * roll the dice held in the load, so adding, dropping or moving a roll changes later results.
 */
#include "core/teamload/GeneralManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/teamload/ComputerGM.h"
#include "core/teamload/ComputerGMSupport.h"
#include "platform/Numbers.h"

namespace core {

namespace {

// The team's results this season; their sum is its games played.
int teamGamesPlayed(const League& league, int team) {
    // Team numbers start at 1. A number outside the table counts as a team without games, so
    // callers must cope with 0.
    if (team < 1 || team > kMaxTeams || static_cast<std::size_t>(team) >= league.Teams.size()) return 0;
    const TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

// Packs month and day into one number, so 5 November gives 1105. The entries of MissedGameDates
// are compared in this form.
int dateCode(const TeamLoad& load) { return load.GameMonth * 100 + load.GameDay; }

// A plain range test that lets dayStarter refuse an unset date before it asks the plan for that
// day. It does not check the length of the month.
bool validDate(const TeamLoad& load) {
    return load.GameMonth >= 1 && load.GameMonth <= 12 && load.GameDay >= 1 && load.GameDay <= 31;
}

// What one choice reads of the side besides the player.
struct Side {
    TeamLoad& load;
    int side;
    GameSides& sides;
    const RulesRecord& rules;
    const GamePlanRecord* sidePlan;     // plan of the side's team (daily lineups)
    const GamePlanRecord* currentPlan;  // plan of CurrentTeam (daily starting goalie)
    int played;                         // the team's games played

    // CurrentSide must already be a game side, because it indexes SideTeam here. CurrentTeam must
    // be set as well: the plans and the games played are taken once and do not follow a later
    // change.
    explicit Side(TeamLoad& l)
        : load(l),
          side(l.CurrentSide),
          sides(l.sides),
          rules(l.league.Rules.LeagueRules),
          sidePlan(PlanOf(l.league, l.sides.SideTeam[l.CurrentSide])),
          currentPlan(PlanOf(l.league, l.CurrentTeam)),
          played(teamGamesPlayed(l.league, l.CurrentTeam)) {}

    // Returns a reference into the shared tables, so writes through it change the load itself.
    PlayerRecord& player(int slot) { return sides.SidePlayers[side][slot]; }
    std::int16_t& notDressed(int slot) { return sides.AvailableFlags[side][slot]; }
    std::int16_t active(int slot) const { return sides.ActiveFlags[side][slot]; }
    bool marked(int slot) const { return sides.ProtectMarks[static_cast<std::size_t>(slot)] == 1; }
    bool onTeam(int slot) { return player(slot).TeamNumber == load.CurrentTeam; }

    // The day's scratch list of the side's team names him (only during a game).
    bool dailyScratched(const PlayerRecord& p) const {
        // The list counts only when the plan of the side's team switches daily dressing on;
        // without a plan nobody is on it.
        if (!sides.GameInProgress || !sidePlan || sidePlan->UseDailyDressed != 1) return false;
        const int date = dateCode(load);
        return std::find(p.MissedGameDates.begin(), p.MissedGameDates.end(), date) != p.MissedGameDates.end();
    }
    // The transaction-date rule of a league game: outside the player's active period.
    bool outsideActivePeriod(const PlayerRecord& p) const {
        // Both end days belong to the period: with 5 January to 10 March, 10 March is still inside
        // and 11 March is outside.
        if (!sides.GameInProgress || rules.UseTransactionDates != 1 || sides.GameKind != "L") return false;
        const int m = load.GameMonth, d = load.GameDay;
        return m < p.ActiveStartMonth || (m == p.ActiveStartMonth && d < p.ActiveStartDay) ||
               m > p.ActiveEndMonth || (m == p.ActiveEndMonth && d > p.ActiveEndDay);
    }
    // The day's starting goalie of the current team (only during a game).
    bool dayStarter(int slot) const {
        // The order of the tests matters: the plan pointer and the date are checked before
        // DateFlag is called.
        return sides.GameInProgress && currentPlan && validDate(load) &&
               currentPlan->DateFlag(load.GameMonth, load.GameDay) == slot;
    }
};

// The skater's pace in the replayed season against his real one.
struct Pace {
    // Games played as a fraction of the season, the real one and the replayed one.
    double realShare = 0, replayShare = 0;
    // Absences are games missed. The gap is the real absences, scaled to the replay schedule, less
    // those already taken, so a positive gap means he still has games to sit out.
    int scaledAbsences = 0, teamAbsences = 0, gap = 0, owed = 0;
    bool nineTenthsRegular = false, minutesRegular = false;
};

std::int16_t round16(double x) { return platform::RealToInt16(x); }

// Besides returning the pace it overwrites GamesDue, so after a scan that field holds the figures
// of the last player scored, not of the one chosen.
Pace paceOf(Side& s, const PlayerRecord& p, int paceYear) {
    Pace pace;
    const int gr = p.stats(1).GamesPlayed;
    const int gp = p.stats(2).GamesPlayed;
    // The divisors are kept at 1 or more, so the shares stay finite even if the season figures are
    // 0.
    pace.realShare = static_cast<double>(gr) / std::max<int>(s.sides.GmSeasonInfo[1], 1);
    pace.replayShare = static_cast<double>(gp) / std::max<int>(s.sides.GmSeasonInfo[2], 1);
    const int e = EraGamesOf(s.load, paceYear);
    // Converts real games to the length of the replayed schedule: 41 games of an 82-game season
    // count as 20.5 when the side plays 41.
    const double scale = static_cast<double>(s.sides.SideSeasonGames[s.side]) / e;
    const int expected = round16(gr * scale);
    // For example, 60 real games of 82 at scale 1 give 22 absences. If the team has played 20 and
    // he has played 15, he has missed 5, which leaves a gap of 17.
    pace.scaledAbsences = round16((e - gr) * scale);
    pace.teamAbsences = s.played - gp;
    pace.gap = pace.scaledAbsences - pace.teamAbsences;
    pace.owed = round16((expected - gp) * scale);
    s.sides.GamesDue = {static_cast<std::int16_t>(pace.gap), static_cast<std::int16_t>(pace.owed)};

    // The regular tests use the player's own base year, even when the caller passed another year
    // for the pace.
    const int e0 = EraGamesOf(s.load, p.BaseYear);
    // The added game avoids a division by zero for a player without real games, and lowers the
    // average slightly for the others.
    const double minutes = p.stats(1).IceSeconds / 60.0 / (gr + 1);
    pace.nineTenthsRegular = gr >= 0.9 * e0;
    pace.minutesRegular = minutes > 18 && gr >= 0.8 * e0;
    return pace;
}

// The frame every choice shares: the highest score above 0 wins, ties to the lower slot.
// `score` returns the slot's score, or a negative value to stop the whole scan.
template <class Candidate, class Score>
int bestSlot(Candidate candidate, Score score) {
    // Starting at 0 with a strict comparison means a score of 0 or less can never win, so a score
    // function returns 0 to rule a player out. Slot numbers start at 1, which leaves 0 to mean
    // that nobody was chosen.
    double best = 0;
    int chosen = 0;
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        if (!candidate(slot)) continue;
        const double v = score(slot);
        if (v > best) {
            best = v;
            chosen = slot;
        }
    }
    return chosen;
}

// Clears both marks, since dressCandidate takes a player who carries either one and
// scratchCandidate wants both clear. The side's counts are not touched here; they are left to the
// callers.
void dress(Side& s, int slot) {
    s.notDressed(slot) = 0;
    s.player(slot).InactiveMark = 0;
}
void scratch(Side& s, int slot) {
    // Both marks are set together so that the player drops out of scratchCandidate and becomes
    // open to dressCandidate again.
    s.notDressed(slot) = 1;
    s.player(slot).InactiveMark = 99;
}

// --- skaters ---

bool dressCandidate(Side& s, int slot, bool defence) {
    // Either mark is enough to count as not dressed. Injured and suspended players are refused
    // here, so no score, however high, can bring them in.
    PlayerRecord& p = s.player(slot);
    if (!(p.InactiveMark == 99 || s.notDressed(slot) == 1) || !s.onTeam(slot) || s.active(slot) != 1 ||
        p.InjuryReturnMonth != 0 || p.SuspensionGames != 0 || p.PlaysGoal != 0)
        return false;
    if (defence && s.outsideActivePeriod(p)) return false;
    return DrawsAsDefenceman(s.load, p) == defence;
}

bool scratchCandidate(Side& s, int slot, bool defence) {
    // Injury and suspension are not tested here, so a dressed player who has either can still be
    // scratched.
    PlayerRecord& p = s.player(slot);
    if (p.InactiveMark != 0 || !s.onTeam(slot) || s.notDressed(slot) != 0 || s.active(slot) != 1 ||
        p.PlaysGoal != 0)
        return false;
    return DrawsAsDefenceman(s.load, p) == defence;
}

double dressSkaterScore(Side& s, int slot, bool defence) {
    Dice& dice = s.load.dice;
    PlayerRecord& p = s.player(slot);
    const int gr = p.stats(1).GamesPlayed;
    const int gp = p.stats(2).GamesPlayed;
    const bool marked = s.marked(slot);
    const int n = s.sides.GamesRemaining;
    // The forward routine reads early seasons against a modern schedule.
    const int paceYear = (!defence && p.BaseYear < 1920) ? 2022 : p.BaseYear;
    const Pace pace = paceOf(s, p, paceYear);
    const double ratings =
        defence ? p.OffenseRating + 3.0 * p.DefenseRating : 3.0 * p.OffenseRating + p.DefenseRating;

    // Real games carry most of the base and fewer than 15 count as 15. A forward with 60 games,
    // offence 10 and defence 5 starts at 600 + 35 = 635.
    double score = 10.0 * std::max(gr, 15) + ratings;
    // The pace adjustments need a real share strictly between 0 and 1. A protected forward skips
    // them altogether; a protected defenceman gets the raises but not the cuts further down.
    if ((defence || !marked) && pace.realShare > 0 && pace.realShare < 1) {
        // Both dice are rolled before the test, because a roll inside the condition would be
        // skipped whenever an earlier part failed.
        const int d10 = dice.RollDie(10), d25 = dice.RollDie(25);
        if (pace.teamAbsences >= pace.scaledAbsences && gr >= 50 + d25 && d10 <= 9) score += 10000;
        // He is behind his real pace. The doubling and the three possible factors of 5 can raise
        // the score up to 250 times.
        if (pace.replayShare < pace.realShare) {
            score *= 2;
            double r = dice.Fraction();
            const int d2 = dice.RollDie(2);
            if (d2 == 1 || pace.owed >= (1 - 0.5 * r) * n) score *= 5;
            r = dice.Fraction();
            if (pace.owed >= 0.3 * r * n) score *= 5;
            const int d30 = dice.RollDie(30), d40 = dice.RollDie(40);
            if (n < 10 + d40 && gp < 10 + d30) score *= 5;
        }
        if (!marked) {
            double r = dice.Fraction();
            // The bar lies up to a tenth below his real share, so a player just behind his pace
            // can get both the raise above and these cuts.
            if (pace.replayShare > (1 - 0.1 * r) * pace.realShare) {
                // The cuts multiply, so a player well ahead of his pace falls far behind the
                // others yet stays above 0 and can still fill an empty place.
                if (pace.owed < 1) score *= 0.5;
                r = dice.Fraction();
                if ((0.3 * r + 0.1) * n < pace.gap) score *= 0.5;
                score *= 0.25;
                r = dice.Fraction();
                if (pace.replayShare > pace.realShare + 0.1 * r) score *= 0.3;
                const int d30 = dice.RollDie(30);
                if (s.sides.GmSeasonInfo[2] > 30 + d30) score *= 0.5;
                r = dice.Fraction();
                const int d5 = dice.RollDie(5);
                if (pace.realShare > 0.9 + 0.1 * r && d5 == 1) score *= 0.1;
                const int d10b = dice.RollDie(10);
                if (gp > gr + d10b) score *= 0.1;
            }
        }
    }
    const int limit = s.sides.DressedSkaterLimit[s.side];
    const int centres = s.sides.DressedCentreCount[s.side];
    if (defence) {
        if (s.sides.IceMinutesPerGame[1][s.side][slot] < 5) score *= 0.9;
        if (s.dailyScratched(p)) score = 0;
        if (p.AlwaysActiveWhenAvailable == 1 || marked) score += 10000;
    } else {
        // Keep enough centres dressed, and not too many.
        if (p.PlaysCenter == 1 && 0.35 * limit > centres) score *= 1.5;
        if (!marked && p.PlaysCenter != 1 && 0.45 * limit < centres) score *= 0.5;
        if (p.AlwaysActiveWhenAvailable == 1) score += 10000;
    }
    // Applied before the large additions below, so it shrinks what was earned so far but not the
    // bonuses of a regular.
    if (p.OnlyActiveInEmergencies == 1) score *= 0.01;
    if (pace.nineTenthsRegular) score += 100000;
    if (pace.minutesRegular) score += 100000;
    // Wipes out the bonuses just added. The later additions still lift him above 0, so he can be
    // chosen when nobody outscores him.
    if (s.dailyScratched(p)) score = 0;
    score += 1000 + ratings;
    if (marked) score += defence ? 100000 : 10000;
    if (!defence) {
        const int d40 = dice.RollDie(40);
        // Aimed at a forward with few real games who is already past them: with 10 real and 13
        // replayed games, 12 is below 13, so any roll above 10 clears his score. The last die then
        // leaves him just above 0.
        if (!marked && gr < d40 && 1.2 * gr < gp) score = 0;
    }
    // The small roll mainly separates players whose scores are otherwise close.
    score += dice.RollDie(10);
    return score;
}

double scratchSkaterScore(Side& s, int slot, bool defence) {
    Dice& dice = s.load.dice;
    PlayerRecord& p = s.player(slot);
    const int gr = p.stats(1).GamesPlayed;
    const int gp = p.stats(2).GamesPlayed;
    const bool marked = s.marked(slot);
    const int n = s.sides.GamesRemaining;
    // A forward without statistics cannot be judged: he is passed over.
    if (!defence && p.BaseYear == 0) return 0;
    const Pace pace = paceOf(s, p, p.BaseYear);

    // The mirror of the dressing base: fewer real games and lower ratings give a higher score. 60
    // games, offence 10 and defence 5 give 10000 - 600 - 35 = 9365.
    double score = 10000 - 10.0 * std::max(gr, 15) - (3.0 * p.OffenseRating + p.DefenseRating);
    if (defence) {
        const int d5 = dice.RollDie(5);
        if (gr <= d5) score += 10000;
    }
    // Protected and always-active players skip the pace adjustments, so being ahead of their real
    // pace does not push them towards a scratch.
    if (!marked && p.AlwaysActiveWhenAvailable != 1 && pace.realShare > 0 && pace.replayShare < 1) {
        const int d10 = dice.RollDie(10);
        const int threshold = defence ? 60 + dice.RollDie(20) : 50 + dice.RollDie(25);
        if (pace.teamAbsences >= pace.scaledAbsences && gr >= threshold && d10 <= 9) score *= 0.1;
        if (pace.owed >= n) score *= 0.5;
        if (pace.owed < 1) score *= 5;
        double r = dice.Fraction();
        if ((0.3 * r + 0.1) * n < pace.gap) score *= 5;
        if (pace.replayShare > pace.realShare) score *= 5;
        r = dice.Fraction();
        if (pace.replayShare > (1 + 0.2 * r) * pace.realShare) score *= 5;
        const int d3 = dice.RollDie(3);
        if (gp > 1.05 * gr + d3) score *= 0.1;
    }
    if (p.AlwaysActiveWhenAvailable == 0) score += 10000;
    if (p.OnlyActiveInEmergencies == 1) score += 10000;
    if (pace.nineTenthsRegular) score += 100000;
    if (pace.minutesRegular) score += 100000;
    if (!defence && !marked && p.PlaysCenter == 1) {
        const int limit = s.sides.DressedSkaterLimit[s.side];
        const int centres = s.sides.DressedCentreCount[s.side];
        if (0.35 * limit < centres) score *= 1.5;
        if (0.45 * limit < centres) score *= 1.5;
    }
    // Replaces everything gathered so far, which puts a man on the day's list at the front.
    // Protection is applied afterwards, so a protected defenceman on the list drops to about
    // 10000.
    if (s.dailyScratched(p)) score = defence ? 9999999 : 99999999;
    if (marked)
        score *= 0.001;
    else if (!defence)
        score += 10000;
    if (!defence) {
        const int d40 = dice.RollDie(40);
        if (!marked && gr < d40 && 1.2 * gr < gp) score += 1000;
    }
    score += dice.RollDie(10);
    return score;
}

void dressSkater(TeamLoad& load, bool defence) {
    if (!IsGameSide(load.CurrentSide)) return;
    Side s(load);
    // The lambdas capture the Side by reference, so each score sees the current marks and counts,
    // including those changed by earlier choices.
    const int slot = bestSlot([&](int k) { return dressCandidate(s, k, defence); },
                              [&](int k) { return dressSkaterScore(s, k, defence); });
    // With no candidate above 0 the counts stay as they are, so a caller that loops simply ends
    // short of its target.
    if (slot == 0) return;
    dress(s, slot);
    ++s.sides.DressedSkaterCount[s.side];
    // The conditional picks the array itself, so the increment lands in the side's own count. The
    // position count and the skater count must move together, since the run compares both with the
    // limit.
    ++(defence ? s.sides.DressedDefenceCount : s.sides.DressedForwardCount)[s.side];
}

void scratchSkater(TeamLoad& load, bool defence) {
    if (!IsGameSide(load.CurrentSide)) return;
    Side s(load);
    const int slot = bestSlot([&](int k) { return scratchCandidate(s, k, defence); },
                              [&](int k) { return scratchSkaterScore(s, k, defence); });
    if (slot == 0) return;
    scratch(s, slot);
    --s.sides.DressedSkaterCount[s.side];
    --(defence ? s.sides.DressedDefenceCount : s.sides.DressedForwardCount)[s.side];
}

// --- goalies ---

struct GoalieShares {
    int teamGames = 0;
    double target = 0, start = 0;
};

GoalieShares goalieShares(Side& s, const PlayerRecord& p) {
    GoalieShares g;
    // The 3 extra games keep the divisor above 0 and hold the share down early on: 5 starts after
    // 7 team games read as 5 / 10 = 0.5, the same as a target of 41.
    g.teamGames = s.played + 3;
    g.target = p.GoalieTargetStarts / 82.0;
    g.start = static_cast<double>(p.stats(2).GamesPlayed) / g.teamGames;
    // Overwrites a value that restSkaters reads as games played plus one, so goalies must not be
    // scored before the skaters have been rested.
    s.sides.TeamGameNumber = g.teamGames;
    s.sides.PlayRatios = {g.target, g.start};
    return g;
}

double dressGoalieScore(Side& s, int slot) {
    Dice& dice = s.load.dice;
    PlayerRecord& p = s.player(slot);
    const int gr = p.stats(1).GamesPlayed;
    const int gp = p.stats(2).GamesPlayed;
    const GoalieShares g = goalieShares(s, p);
    double score = 1000 + dice.RollDie(10);
    // Below his target, the die has one side for each start still due, up to 255. With a target of
    // 60 and 20 played the roll is worth 100000 to 4000000, so the goalie with more starts due is
    // favoured but not certain.
    if (p.GoalieTargetStarts > gp)
        score += 100000.0 * dice.RollDie(std::min(p.GoalieTargetStarts - gp, 255));
    else
        score += 100000.0 * gr;
    score += 100.0 * p.GoaliePriority;
    score += 10.0 * p.GoalieRating;
    // A goalie with a short real season tires of a long run of starts sooner.
    int restAfter = 0;
    // Each test rolls afresh. A goalie with 30 real games always fails the first, passes the
    // second on a roll of 11 or more and so rests after 2 starts, and otherwise passes the third
    // and rests after 3. From 80 games on no limit applies.
    if (gr <= 10 + dice.RollDie(15))
        restAfter = 1;
    else if (gr < 20 + dice.RollDie(15))
        restAfter = 2;
    else if (gr < 40 + dice.RollDie(15))
        restAfter = 3;
    else if (gr < 60 + dice.RollDie(15))
        restAfter = 4;
    else if (gr < 70 + dice.RollDie(10))
        restAfter = 5;
    if (restAfter > 0 && p.ConsecutiveGoalieGames >= restAfter) score *= 0.3;
    if (p.AlwaysActiveWhenAvailable == 1) score += 100000;
    if (p.OnlyActiveInEmergencies == 1) score *= 0.01;
    if (g.start > g.target) score *= 0.5;
    // A score of 0 cannot win, so a goalie outside his period stays out unless the next line names
    // him.
    if (s.outsideActivePeriod(p)) score = 0;
    // Comes last so that no earlier cut, not even the active period, lowers the day's starter.
    if (s.dayStarter(slot)) score = 9999999;
    return score;
}

double scratchGoalieScore(Side& s, int slot) {
    Dice& dice = s.load.dice;
    PlayerRecord& p = s.player(slot);
    const int gp = p.stats(2).GamesPlayed;
    const GoalieShares g = goalieShares(s, p);
    // Goalies with few target starts and few games played go first: target 20 with 5 played adds
    // 4750, target 60 with 30 played adds 4100.
    double score = 1000 + dice.RollDie(10) + 10.0 * (500 - p.GoalieTargetStarts - gp);
    if (g.start > g.target) score *= 1.5;
    double r = dice.Fraction();
    int d = dice.RollDie(10);
    if (0.8 + 0.1 * r * g.target > g.start && g.teamGames > 5 + d) score *= 0.5;
    r = dice.Fraction();
    d = dice.RollDie(10);
    if (0.6 + 0.2 * r * g.target > g.start && g.teamGames > 10 + d) score *= 0.5;
    r = dice.Fraction();
    d = dice.RollDie(10);
    if (0.4 + 0.3 * r * g.target > g.start && g.teamGames > 15 + d) score *= 0.5;
    if (p.AlwaysActiveWhenAvailable == 0)
        score += 10000;
    else if (p.AlwaysActiveWhenAvailable == 1)
        score *= 0.01;
    return score;
}

// --- the run ---

// A regular of the team: most of his real season played, or many minutes a game, or a top
// place on a depth chart or the first two units.
bool isRegular(Side& s, const PlayerRecord& p) {
    // A base year outside the range is read as 2020, so a player without one is still measured
    // against a season length.
    int year = p.BaseYear;
    if (year < 1920 || year > 2100) year = 2020;
    const double e = EraGamesOf(s.load, year);
    const int gp = p.stats(1).GamesPlayed;
    const double m = (p.stats(1).IceSeconds / 60.0) / (gp + 1);
    // The more minutes a game, the fewer games are needed. In an 82-game season, 50 games at 17.5
    // minutes qualify because 50 is at least 0.5 * 82 = 41.
    bool regular = gp >= 0.95 * e || (m > 19 && gp >= 0.3 * e) || (m > 18 && gp >= 0.4 * e) ||
                   (m > 17 && gp >= 0.5 * e) || (m > 16 && gp >= 0.6 * e) || (m > 15 && gp >= 0.7 * e);
    // A depth place can make a regular of a man whose games did not, but the last test can still
    // take it back: 30 games at 17 minutes fail, since 30 is below 0.4 * 82 = 32.8.
    for (std::uint8_t depth : {p.GoaliePriority, p.CentreDepth, p.LeftWingDepth, p.RightWingDepth,
                               p.PowerPlayForwardDepth2, p.PowerPlayForwardDepth1, p.PowerPlayForwardDepth3})
        if (depth >= 9) regular = true;
    for (std::uint8_t depth : {p.DefenceDepth, p.PowerPlayDefenceDepth, p.PenaltyKillDepth[2]})
        if (depth >= 8) regular = true;
    if (p.SavedForwardPlaces[0] != 0 || p.SavedForwardPlaces[1] != 0 || p.SavedDefencePlaces[0] != 0 ||
        p.SavedDefencePlaces[1] != 0)
        regular = true;
    // Few games and few minutes undo everything above.
    if ((m < 19 && gp < 0.3 * e) || (m < 18 && gp < 0.4 * e) || (m < 16 && gp < 0.5 * e) ||
        (m < 15 && gp < 0.6 * e))
        regular = false;
    return regular;
}

// Era games of a skater's season for the resting passes, raised to `floor`.
double restingEraGames(Side& s, const PlayerRecord& p, int floor) {
    // Years out of range are read as 2018. With a floor of 70, a 48-game season then counts as 70,
    // which makes his real share smaller.
    int year = p.BaseYear;
    if (year < 1900 || year > 2100) year = 2018;
    return std::max(EraGamesOf(s.load, year), floor);
}

struct RestState {
    // Slots already dealt with, indexed from 1; a picked slot is not considered again in either
    // pass.
    std::array<bool, kSideSlots + 2> picked{};
    // Dressed skaters who may still be rested, by position. SetRosterToLeagueLimit fills them and
    // restSkater counts them down.
    int forwards = 0, defencemen = 0;
    int rested = 0;
};

// Rests one dressed skater unless his position would be left without anyone to rest.
bool restSkater(Side& s, RestState& rest, int slot) {
    const bool defence = DrawsAsDefenceman(s.load, s.player(slot));
    int& count = defence ? rest.defencemen : rest.forwards;
    // Checked before anything is changed, so a refusal leaves counts and marks as they were.
    if (count <= 0) return false;
    ++rest.rested;
    --s.sides.DressedSkaterCount[s.side];
    --(defence ? s.sides.DressedDefenceCount : s.sides.DressedForwardCount)[s.side];
    --count;
    scratch(s, slot);
    return true;
}

double firstPassScore(Side& s, int slot) {
    Dice& dice = s.load.dice;
    PlayerRecord& p = s.player(slot);
    const int real = p.stats(1).GamesPlayed;
    const int replay = p.stats(2).GamesPlayed;
    const double e = restingEraGames(s, p, 70);
    const double r1 = real / e;
    const double r2 = static_cast<double>(replay) / std::max(s.sides.TeamGameNumber, 1);
    // Someone who played the whole real season is never rested by this pass.
    if (r1 >= 1) return 0;
    // The games due are this candidate's own absence gap.
    const int g = paceOf(s, p, p.BaseYear).gap;
    const int n = s.sides.GamesRemaining;
    double score = 0;
    if (g <= 0) {
        // No games are due, so only a man with a handful of real games qualifies. With 2 games he
        // scores 19800, more than the bonuses of the other branch can add up to.
        if (real <= dice.RollDie(5)) score = (200.0 - real) * 100;
    } else {
        // The die needs at least one side, which this branch ensures because the gap is 1 or more.
        // A gap of 8 gives 11 to 26.
        score = 10 + dice.RollDie(2 * g);
        if (r2 > r1) score *= 1 + dice.Fraction();
        // Compares the gap with a random 40 to 100 % of the games left: with 20 left, a gap of 20
        // always earns the bonus and one below 8 never does.
        if (g >= (0.4 + 0.6 * dice.Fraction()) * n) score += 1000;
        const int d3 = dice.RollDie(3), d20 = dice.RollDie(20), d10 = dice.RollDie(10),
                  d80 = dice.RollDie(80);
        if (d3 == 1 && real >= 50 + d20 && g >= d10 && n < d80) score += 1000;
        const double r = dice.Fraction();
        const int d20b = dice.RollDie(20), d100 = dice.RollDie(100);
        if (s.sides.IceMinutesPerGame[1][s.side][slot] >= 15 + 3 * r && real >= 50 + d20b &&
            p.stats(1).ShotsOnGoal > 150 + d100) {
            if (g >= (0.4 + 0.6 * dice.Fraction()) * n) score += 10000;
        }
    }
    // The roll is held back from a score of 0, as it would otherwise make an excluded player a
    // candidate.
    if (score > 0) score += dice.RollDie(10);
    return score;
}

// Resting: players whose real season shows missed games sit out now and then, so the replayed
// season follows the real one. The second pass runs only when the first did not reach its
// rest count.
void restSkaters(Side& s, RestState& rest) {
    const int team = s.sides.SideTeam[s.side];
    bool ended = false;
    for (int round = 1; round <= 15 && !ended; ++round) {
        const int winner = bestSlot(
            [&](int k) { return s.onTeam(k) && !rest.picked[static_cast<std::size_t>(k)] && !s.marked(k); },
            [&](int k) { return firstPassScore(s, k); });
        // Nobody scored above 0 this time. The next round rolls new dice and may still find
        // someone.
        if (winner == 0) continue;
        // Set before the checks below, so a winner who turns out not to be restable uses up one
        // round instead of winning every later one.
        rest.picked[static_cast<std::size_t>(winner)] = true;
        const PlayerRecord& p = s.player(winner);
        if (p.TeamNumber != team || p.PlaysGoal == 1 || s.notDressed(winner) != 0 || s.active(winner) != 1 ||
            p.AlwaysActiveWhenAvailable == 1 || s.marked(winner))
            continue;
        if (!restSkater(s, rest, winner)) continue;
        // The bar is rolled again after each rest, so the pass can stop at 6 rested players and
        // stops at 8 at the latest.
        if (rest.rested >= 5 + s.load.dice.RollDie(3)) ended = true;
    }
    if (ended) return;
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        PlayerRecord& p = s.player(slot);
        if (!s.onTeam(slot) || rest.picked[static_cast<std::size_t>(slot)] || s.marked(slot) ||
            p.PlaysGoal == 1)
            continue;
        const double e = restingEraGames(s, p, 30);
        const double realMissed = e - p.stats(1).GamesPlayed;
        const double replayMissed = s.sides.TeamGameNumber - p.stats(2).GamesPlayed;
        const int d60 = s.load.dice.RollDie(60), d3a = s.load.dice.RollDie(3), d3b = s.load.dice.RollDie(3);
        // With 40 of 82 real games he missed 42. If he has missed 11 in the replay, the bar is
        // 13.2 give or take 2, so he rests when the 60-sided roll is 40 or more.
        if (p.stats(1).GamesPlayed <= d60 && realMissed >= 1.2 * replayMissed - d3a + d3b) {
            if (restSkater(s, rest, slot)) rest.picked[static_cast<std::size_t>(slot)] = true;
        }
    }
}

// Goalies rest against their target starts and their real season's missed games.
void restGoalies(Side& s) {
    const int team = s.sides.SideTeam[s.side];
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        PlayerRecord& p = s.player(slot);
        if (p.TeamNumber != team || p.PlaysGoal != 1 || s.notDressed(slot) != 0 ||
            p.AlwaysActiveWhenAvailable == 1)
            continue;
        // Set again for each goalie because the goalie scores store a different figure here. The
        // added game also keeps the divisor above 0.
        s.sides.TeamGameNumber = s.played + 1;
        const double r1 = p.GoalieTargetStarts / 82.0;
        const double r2 = static_cast<double>(p.stats(2).GamesPlayed) / s.sides.TeamGameNumber;
        // His own missed-games balance, against his own season's games.
        const double e = restingEraGames(s, p, 30);
        const double balance =
            (e - p.stats(1).GamesPlayed) - (s.sides.TeamGameNumber - p.stats(2).GamesPlayed);
        const double r = s.load.dice.Fraction();
        // Any one reason is enough. The random one follows the target: 41 target starts give 0.5,
        // so he rests about half the time even when the other two tests fail.
        bool toRest = r2 > r1 || balance >= 1 || r > r1;
        if (s.dayStarter(slot)) toRest = false;
        if (!toRest) continue;
        // scratch leaves the counts alone, so the goalie count is lowered here; the run reads it
        // afterwards to see how many goalies to dress.
        --s.sides.DressedGoalieCount[s.side];
        scratch(s, slot);
    }
}

}  // namespace

void DressForward(TeamLoad& load) { dressSkater(load, false); }
void ScratchForward(TeamLoad& load) { scratchSkater(load, false); }
void DressDefenceman(TeamLoad& load) { dressSkater(load, true); }
void ScratchDefenceman(TeamLoad& load) { scratchSkater(load, true); }

void DressGoalie(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    Side s(load);
    const int slot = bestSlot(
        [&](int k) {
            const PlayerRecord& p = s.player(k);
            return s.notDressed(k) == 1 && s.onTeam(k) && s.active(k) == 1 && p.PlaysGoal == 1 &&
                   p.InjuryReturnMonth == 0 && p.SuspensionGames == 0;
        },
        [&](int k) { return dressGoalieScore(s, k); });
    // Slot 0 means no goalie qualified, and slot 0 must not be marked.
    if (slot != 0) dress(s, slot);
}

void ScratchGoalie(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    Side s(load);
    // The day's starting goalie is never the one scratched.
    const int slot = bestSlot(
        [&](int k) {
            return s.notDressed(k) == 0 && s.onTeam(k) && s.active(k) == 1 && s.player(k).PlaysGoal == 1 &&
                   !s.dayStarter(k);
        },
        [&](int k) { return scratchGoalieScore(s, k); });
    if (slot != 0) scratch(s, slot);
}

void SetRosterToLeagueLimit(TeamLoad& load, bool netClient) {
    const int side = load.CurrentSide;
    if (netClient || !IsGameSide(side)) return;
    GameSides& sides = load.sides;
    const bool inGame = sides.GameInProgress;
    if (inGame && ((sides.SideControl[side] == "H" && sides.GmUserRequest != 1) || sides.ResumePending))
        return;

    // Must come before the Side is built, which takes its plan and games played from CurrentTeam.
    load.CurrentTeam = sides.SideTeam[side];
    const int played = teamGamesPlayed(load.league, load.CurrentTeam);
    // The floors of 10 and 1 keep the shares in paceOf meaningful before the first game. A team
    // yet to play counts as having played one, so an 82-game season leaves 81.
    sides.GmSeasonInfo[1] = static_cast<std::int16_t>(std::max<int>(sides.SideSeasonGames[side], 10));
    sides.GmSeasonInfo[2] = static_cast<std::int16_t>(played == 0 ? 1 : played);
    sides.GamesRemaining = static_cast<std::int16_t>(sides.GmSeasonInfo[1] - sides.GmSeasonInfo[2]);
    sides.TeamGameNumber = played + 1;
    // Marks from an earlier run, perhaps for the other side, would otherwise protect the wrong
    // slots.
    sides.ProtectMarks.fill(0);

    Side s(load);
    const RulesRecord& rules = load.league.Rules.LeagueRules;
    const GamePlanRecord* plan = s.sidePlan;
    const bool allowTeam = plan && plan->ComputerGmRosterChanges == 1;
    const bool allowLeague = rules.RosterRuleFlag == 1;
    const bool useDaily = plan && plan->UseDailyDressed == 1;
    const bool computer = sides.SideControl[side] == "C";
    // Regulars are protected in either case, but their inactive marks are lifted only on a user
    // request for a human side, or for a computer side when both plan and league allow it.
    const bool permitted = (sides.SideControl[side] == "H" && sides.GmUserRequest == 1) ||
                           (computer && allowTeam && allowLeague);

    for (int slot = 1; slot <= kSideSlots; ++slot) {
        if (!s.onTeam(slot)) continue;
        if (!isRegular(s, s.player(slot))) continue;
        sides.ProtectMarks[static_cast<std::size_t>(slot)] = 1;
        if (permitted) s.player(slot).InactiveMark = 0;
    }

    // Runs after the regulars' marks were cleared, so that the counts can take the change into
    // account.
    CountDressedPlayers(load);
    RestState rest;
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        const PlayerRecord& p = s.player(slot);
        if (!s.onTeam(slot) || p.PlaysGoal == 1 || s.notDressed(slot) != 0 || p.InactiveMark != 0 ||
            s.active(slot) != 1 || p.InjuryReturnMonth != 0 || p.AlwaysActiveWhenAvailable == 1)
            continue;
        // Counts only skaters who are dressed, healthy and not always active, which is the stock
        // restSkater may draw on.
        ++(DrawsAsDefenceman(load, p) ? rest.defencemen : rest.forwards);
    }

    const int limit = sides.DressedSkaterLimit[side];
    bool skatersDone = false;
    if (sides.GmUserRequest != 1) {
        const int dressed = sides.DressedSkaterCount[side];
        // A daily lineup at the limit is kept as it is. During a game a shorter one also stands if
        // the plan forbids changes: with a limit of 18, 13 skaters are enough, since 13 is above
        // 12.6.
        if (useDaily && (dressed == limit ||
                         (inGame && dressed < limit && !allowTeam && dressed > 0.7 * limit && dressed >= 10)))
            skatersDone = true;
        else if (rest.forwards + rest.defencemen >= 3 && (computer || !inGame) && !useDaily && allowLeague)
            restSkaters(s, rest);
    }

    if (!skatersDone) {
        // Counted again because resting has just taken skaters out.
        CountDressedPlayers(load);
        // About a third of the skaters are defencemen: a limit of 18 gives 5.94 + 0.5, cut to 6. A
        // plan code up to 3 replaces this with 4 to 7.
        int target = platform::IntPart(limit * 0.33 + 0.5);
        if (plan && plan->DefenceDressCode <= 3) target = 4 + plan->DefenceDressCode;
        int surplus = sides.DressedDefenceCount[side] - target;
        const int dressed = sides.DressedSkaterCount[side];
        const bool bothAllow = plan && plan->ComputerGmRosterChanges != 0 && rules.RosterRuleFlag != 0;
        // Without both permissions, a side that is nearly full keeps its own balance of
        // defencemen. Setting the surplus to 0 makes both loops below do nothing.
        if (dressed <= limit && dressed >= 0.7 * limit && dressed >= 10 && !bothAllow) surplus = 0;
        // At most one of the two loops runs, as the surplus cannot be above and below 0 at once.
        // The number of tries is fixed beforehand, so a try that finds nobody cannot loop forever.
        for (int i = 0; i < surplus; ++i) ScratchDefenceman(load);
        for (int i = 0; i < -surplus; ++i) DressDefenceman(load);

        if (sides.DressedSkaterCount[side] != limit) {
            // Read after the defence is settled, so forwards take up the difference: 6 defencemen
            // and 14 forwards against a limit of 18 mean two forwards are scratched.
            const int over = sides.DressedDefenceCount[side] + sides.DressedForwardCount[side] - limit;
            for (int i = 0; i < over; ++i) ScratchForward(load);
            for (int i = 0; i < -over; ++i) DressForward(load);
        }
    }

    // Must precede the surplus below, so that places freed by resting goalies are filled again up
    // to the limit.
    if ((computer || !inGame) && allowLeague) restGoalies(s);

    const int goalieSurplus = sides.DressedGoalieCount[side] - sides.DressedGoalieLimit[side];
    for (int i = 0; i < goalieSurplus; ++i) ScratchGoalie(load);
    for (int i = 0; i < -goalieSurplus; ++i) DressGoalie(load);
}

}  // namespace core
