// The shootout attempt and the penalty shot: each is resolved here in one step, outside the
// play driver, then presented, and either the next decision or the end of the game follows.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/clock/GameClock.h"
#include "engine/clock/GameEnd.h"
#include "engine/control/Decisions.h"
#include "engine/driver/PlayBookkeeping.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/resolution/GoalStatistics.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace engine {

using namespace play;

namespace {

// Goal chances per 1000 of a penalty shot: a middling shooter against a middling goalie scores
// about three times in ten; the chance never leaves these bounds.
constexpr double kAverageShooter = 6.2;
constexpr double kPerShooterPoint = 45;
constexpr double kAverageChance = 300;
constexpr double kAverageGoalie = 6.5;
constexpr double kPerGoaliePoint = 20;
constexpr double kHighestChance = 600;
constexpr double kLowestChance = 100;

// The play's lines and summary emptied, as the driver leaves them between plays.
void clearPlay(Game& g) { g.pbp.ClearPlayLines(); }

std::string_view trimmedShortName(const core::PlayerRecord& p) {
    return platform::TrimSpacesView(p.ShortName);
}

// Text cut or padded to exactly `width` characters.
void appendFixed(std::string& out, std::string_view text, std::size_t width) {
    const std::size_t n = std::min(text.size(), width);
    out.append(text.substr(0, n));
    out.append(width - n, ' ');
}

// " 2  4:35": the period with its leading blank and the time elapsed in the period,
// right-aligned in five, as the summaries stamp their lines.
std::string periodAndTime(GameContext& ctx) {
    FormatElapsedTime(ctx);
    const std::string padded = "     " + ctx.game.announce.ClockText;
    return platform::NumText(ctx.game.clock.CurrentPeriod) + " " + padded.substr(padded.size() - 5);
}

// The infraction that drew the penalty shot was listed without its time: it gets it now.
void stampPenaltyShotInfraction(GameContext& ctx) {
    SpecialTeamsState& st = ctx.game.specialTeams;
    const int n = std::min(st.PenaltySummaryCount, static_cast<int>(st.PenaltySummaryLines.size()) - 1);
    if (n < 1 || st.PenaltySummaryStamped[static_cast<std::size_t>(n)]) return;
    st.PenaltySummaryLines[static_cast<std::size_t>(n)].insert(0, periodAndTime(ctx) + " ");
    st.PenaltySummaryStamped[static_cast<std::size_t>(n)] = true;
}

// The scorer of a side's goal number `goal`, for the game-winning goal.
void noteGoalScorer(Game& g, int side, int goal, int slot) {
    if (goal >= 1 && goal <= kGoalListCapacity)
        g.endStage.GoalScorers[static_cast<std::size_t>(goal)][side] = slot;
}

// The scoring-summary line of a penalty-shot goal: "PN" stands where a goal in play has its
// strength, and the shooter's season goals follow his name in every kind of game.
void penaltyShotGoalSummary(GameContext& ctx, int side, const core::PlayerRecord& shooter) {
    EndStageState& es = ctx.game.endStage;
    if (es.ScoringSummaryCount >= kScoringSummaryCapacity) {
        ++es.ScoringSummaryOverflows;
        return;
    }
    std::string& line = es.ScoringSummary[static_cast<std::size_t>(++es.ScoringSummaryCount)];
    std::string abbreviation(platform::TrimSpacesView(SideTeamRecord(ctx, side).Abbreviation));
    abbreviation.resize(3, ' ');
    // The goal's call hears its time from the infraction's stamp and the attempt's lines; the
    // summary's stamp adds it no third time.
    const std::string said = ctx.game.announce.GoalSpeechText;
    line = periodAndTime(ctx);
    ctx.game.announce.GoalSpeechText = said;
    line.append("  PN  ").append(abbreviation).append(" ");
    line.append(platform::TrimSpacesView(shooter.FirstName)).append(" ");
    line.append(platform::TrimSpacesView(shooter.LastName));
    line.append(" (").append(std::to_string(shooter.stats(2).Goals)).append(") - Penalty Shot");
}

// The last line of the play as stored.
std::string_view lastLine(const Game& g) {
    return g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)];
}

}  // namespace

double PenaltyShotChance(int shooterRating, int goalieRating) {
    double c = (shooterRating - kAverageShooter) * kPerShooterPoint + kAverageChance;
    c += (kAverageGoalie - goalieRating / 10.0) * kPerGoaliePoint;
    if (c > kHighestChance) c = kHighestChance;
    if (c < kLowestChance) c = kLowestChance;
    return c;
}

void ShootoutCommandClicked(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (!ValidSlot(g.ice.ActingSlot)) return;  // no shooter chosen: the decision stays open
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = Word::Shootout;
        return;
    }
    clearPlay(g);
    g.narration.ShootoutStarted = true;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    g.flow.DefendingSide = D;
    const int shooterSlot = g.ice.ActingSlot;
    const int goalieSlot = OnIce(g, D, 6);
    core::PlayerRecord& shooter = g.Sides.SidePlayers[P][shooterSlot];
    core::PlayerRecord& goalie = g.Sides.SidePlayers[D][goalieSlot];
    const int k = g.flow.ShootoutRound;

    double c = PenaltyShotChance(shooter.PenaltyShotRating, goalie.GoalieRating);
    // The dice of the round rules are rolled at every attempt, whatever the conditions give.
    const int late = dice.RollDie(3);
    if (k >= 2 + late) c *= P == 1 ? 0.5 : 1.5;
    const int lateHome = dice.RollDie(3);
    if (P == 2 && k >= 4 + lateHome) c = g.flow.ShootoutGoals[1] == g.flow.ShootoutGoals[2] ? 1000 : 0;
    const int logDie = dice.RollDie(20);
    const int roundDie = dice.RollDie(3);
    // A game whose log is nearly full is ended in favour of the side drawn at its start.
    if (g.log.PlayLogIndex > 230 + logDie && k >= roundDie) c = P == g.flow.LongShootoutWinner ? 1000 : 0;
    g.weights.GoalChance = c;

    g.flow.PlayResult = dice.RollDie(1000) <= c ? Word::ShootoutGoal : Word::ShootoutMiss;
    // With manual entry the entered result overrules the roll (which is still made, so the dice
    // run on alike): a goal only when "Goal" was entered.
    if (g.modes.ManualEntry)
        g.flow.PlayResult = g.marks.ManualShootoutResult == 1 ? Word::ShootoutGoal : Word::ShootoutMiss;
    g.marks.ManualShootoutResult = 0;
    g.participants.ShootoutShotTaken[P][shooterSlot] = 1;
    for (int kind = 2; kind <= 3; ++kind) {
        ++shooter.stats(kind).PenaltyShotAttempts;
        ++goalie.stats(kind).PenaltyShotsFaced;
    }
    const bool goal = g.flow.PlayResult == Word::ShootoutGoal;
    if (k >= 1 && k <= kShootoutRounds) {
        std::string& grid = g.control.ShootoutLines[static_cast<std::size_t>(k)][static_cast<std::size_t>(P)];
        grid.clear();
        // The abbreviation's three places, blanks included, so the attempts line up.
        appendFixed(grid, SideTeamRecord(ctx, P).Abbreviation, 3);
        grid += ' ';
        appendFixed(grid, trimmedShortName(shooter), 15);
        grid += ' ';
        appendFixed(grid, trimmedShortName(goalie), 15);
        grid += goal ? " G" : " X";
        g.control.ShootoutResults[static_cast<std::size_t>(k)][static_cast<std::size_t>(P)] =
            goal ? 'G' : 'X';
    }
    if (goal) {
        ++g.flow.ShootoutGoals[P];
        noteGoalScorer(g, P, g.score.SideScores[P] + g.flow.ShootoutGoals[P], shooterSlot);
        for (int kind = 2; kind <= 3; ++kind) {
            ++shooter.stats(kind).PenaltyShotGoals;
            ++goalie.stats(kind).PenaltyShotGoalsAgainst;
        }
    }
    const int lead = g.flow.ShootoutGoals[1] - g.flow.ShootoutGoals[2];
    g.control.WinningGoalieSlot = lead == 0 ? 0 : g.ice.CurrentGoalies[lead > 0 ? 1 : 2];
    g.control.LosingGoalieSlot = lead == 0 ? 0 : g.ice.CurrentGoalies[lead > 0 ? 2 : 1];

    const int rulesIndex = g.Sides.PlayoffGame ? ctx.rules().PlayoffShootout : ctx.rules().Shootout;
    const int rounds = rulesIndex + 2;
    const int extra = k > rounds ? k - rounds : 0;
    const int left1 = rounds - k + extra;
    const int left2 = rounds - k + extra + (P == 1 ? 1 : 0);
    g.flow.GameOver = g.flow.ShootoutGoals[1] + left1 < g.flow.ShootoutGoals[2] ||
                      g.flow.ShootoutGoals[2] + left2 < g.flow.ShootoutGoals[1];

    DesShootOut(ctx);
    if (g.flow.GameOver && lastLine(g) != "Game Over") {
        AddGameOverLine(ctx, false);
        g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 0;
    }
    ctx.presenter.ShowPlayResult(ctx);
    clearPlay(g);
    if (!g.flow.GameOver) {
        if (P == 1) {
            g.flow.PuckSide = 2;
        } else {
            g.flow.PuckSide = 1;
            ++g.flow.ShootoutRound;
        }
        g.flow.DefendingSide = OtherSide(g.flow.PuckSide);
        g.flow.ShootoutShooterSide = g.flow.PuckSide;
        // A coach is offered the next shooter of his own side as his panel is set up, never the
        // one who just shot for the other; the computer picks its own when it decides.
        ctx.clock.SetPlayBox(ctx);
    } else {
        ctx.clock.EndGame(ctx);
    }
}

void PenaltyShootoutContinueClicked(GameContext& ctx) {
    Game& g = ctx.game;
    g.control.ShootoutContinueShown = false;
    if (g.flow.PlaySituation == Word::Shootout)
        ShootoutCommandClicked(ctx);
    else if (g.flow.PlaySituation == Word::PenaltyShot)
        PenaltyShotCommandClicked(ctx);
}

void PenaltyShotCommandClicked(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = Word::PenaltyShot;
        return;
    }
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    g.flow.DefendingSide = D;
    const int shooterSlot = ValidSlot(g.ice.ActingSlot) ? g.ice.ActingSlot : 0;
    const int goalieSlot = OnIce(g, D, 6);
    core::PlayerRecord& shooter = g.Sides.SidePlayers[P][shooterSlot];
    core::PlayerRecord& goalie = g.Sides.SidePlayers[D][goalieSlot];

    const double c = PenaltyShotChance(shooter.PenaltyShotRating, goalie.GoalieRating);
    g.weights.GoalChance = c;
    g.flow.PlayResult = dice.RollDie(1000) <= c ? Word::Goal : Word::Save;
    if (dice.RollDie(100) == 1) g.flow.PlayResult = Word::NoShot;  // always rolled
    clearPlay(g);
    g.clock.PlayTime = 0;
    stampPenaltyShotInfraction(ctx);

    const int period = std::clamp(g.clock.CurrentPeriod, 0, 20);
    if (g.flow.PlayResult != Word::NoShot && shooterSlot != 0) {
        // A shot on goal of the team as of the shooter: the box score's shots must still add up
        // to the other side's saves and goals against.
        ++g.endStage.SideShots[P];
        ++g.marks.ShotsByPeriod[P][static_cast<std::size_t>(period)];
        for (int kind = 2; kind <= 3; ++kind) {
            ++shooter.stats(kind).PenaltyShotAttempts;
            ++shooter.stats(kind).ShotsOnGoal;
            ++goalie.stats(kind).PenaltyShotsFaced;
        }
        if (g.flow.PlayResult == Word::Goal) {
            ++g.score.SideScores[P];
            ++g.endStage.GoalsByPeriod[static_cast<std::size_t>(period)][P];
            for (int kind = 2; kind <= 3; ++kind) {
                ++shooter.stats(kind).PenaltyShotGoals;
                ++shooter.stats(kind).Goals;
                ++goalie.stats(kind).GoalsAgainst;
                ++goalie.stats(kind).PenaltyShotGoalsAgainst;
            }
            // A goal ends the goalie's runs of penalty shots saved, the season's and the game's.
            goalie.PenaltyShotSaveStreak = 0;
            g.endStage.PenaltyShotSaveRun[D][goalieSlot] = 0;
            // The team's goals of this game by manpower count it as a penalty-shot goal.
            ++g.endStage.TeamGoalsByManpower[P][static_cast<std::size_t>(kPenaltyGoalIndex)];
            noteGoalScorer(g, P, g.score.SideScores[P], shooterSlot);
            penaltyShotGoalSummary(ctx, P, shooter);
            // Taken in overtime it is the deciding goal, as one scored in play is: the clock,
            // which ends the game after a play, does not run for a penalty shot.
            if (OvertimeLeadEndsGame(ctx)) g.flow.GameOver = true;
        } else {
            for (int kind = 2; kind <= 3; ++kind) ++goalie.stats(kind).Saves;
            goalie.PenaltyShotSaveStreak = platform::ClampByte(goalie.PenaltyShotSaveStreak + 1);
            ++g.endStage.PenaltyShotSaveRun[D][goalieSlot];
        }
    }
    DesShootOut(ctx);
    if (g.flow.GameOver) {
        // The end of the game tells itself after the attempt's lines, as after any play: its one
        // "Game Over" line, the final score spoken, all shown together.
        ctx.clock.EndGame(ctx);
        clearPlay(g);
        return;
    }
    ctx.presenter.ShowPlayResult(ctx);
    clearPlay(g);
    if (g.flow.PlayResult == Word::Goal)
        g.flow.PlaySituation = Word::FaceoffCenter1;
    else
        g.flow.PlaySituation = D == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21;
    ctx.clock.SetPlayBox(ctx);
}

}  // namespace engine
