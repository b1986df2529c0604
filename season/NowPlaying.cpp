/*
 * Turns the state of a running game into the panel's clock and period texts, and decides after a
 * play whether the game stops on it. KeyPlayWatch compares the game with the snapshot left by the
 * play before, so a goal, a fight or an injury is a number that has risen since then. StartGame
 * has to come before a game's first HoldAfterPlay, or the counts would be measured against the
 * game before. Inside HoldAfterPlay the order of the rules matters, because later ones overrule
 * what earlier ones set.
 */
#include "season/NowPlaying.h"

#include <cstdlib>

namespace season {

namespace {

constexpr int kThisGame = 2;  // the statistics block of the current game
constexpr std::uint8_t kTeamSelected = 255;

}  // namespace

std::string NowPlayingClock(int secondsLeft, int tenths) {
    const int total = secondsLeft < 0 ? 0 : secondsLeft;
    const int minutes = total / 60;
    const int seconds = total % 60;
    const std::string secondsPart = (seconds < 10 ? "0" : "") + std::to_string(seconds);
    std::string text = minutes > 0 ? std::to_string(minutes) + ":" + secondsPart
                                   : secondsPart + "." + std::to_string(tenths < 0 ? 0 : tenths % 10);
    // Only the form without minutes can begin with 0: 5 seconds and 3 tenths give "05.3" and then
    // "5.3". One character is removed, so an expired clock still reads "0.0".
    if (text.size() > 1 && text[0] == '0') text.erase(0, 1);
    return text;
}

std::string NowPlayingPeriod(int period, bool gameOver) {
    if (gameOver || period == 5) return "F";
    return " " + std::to_string(period) + " ";
}

void KeyPlayWatch::StartGame(const engine::Game& g) {
    StepToNextPlay = false;
    LateGamePauseGiven = false;
    takeSnapshot(g);
}

void KeyPlayWatch::takeSnapshot(const engine::Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto s = static_cast<std::size_t>(side);
            const auto p = static_cast<std::size_t>(slot);
            const core::PlayerRecord& player = g.Sides.SidePlayers[s][p];
            goals_[s][p] = player.Stats[kThisGame].Goals;
            assists_[s][p] = player.Stats[kThisGame].Assists;
            fights_[s][p] = player.CurrentGameFights;
            injured_[s][p] = g.injury.GameInjuryStatus[s][p];
        }
    scoreTotal_ = g.score.SideScores[1] + g.score.SideScores[2];
}

bool KeyPlayWatch::HoldAfterPlay(const engine::Game& g, const core::RulesRecord& rules, int regulationPeriods,
                                 bool finishRequested) {
    const bool gameOver = g.flow.GameOver;
    if (!gameOver && finishRequested) {
        // The snapshot follows the game even while holds are skipped, so these plays are not taken
        // for new ones if holding resumes later.
        takeSnapshot(g);
        return false;
    }
    const int period = g.clock.CurrentPeriod;
    const int secondsLeft = g.clock.PeriodSecondsLeft;
    const int difference = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    bool hold = false;

    // Who scored and who assisted on this play, who fought, who got hurt.
    bool goal = g.score.SideScores[1] + g.score.SideScores[2] > scoreTotal_;
    bool fight = false, injury = false;
    bool milestone = false;
    const auto& reaches = rules.PauseMilestones;  // [0] points, [1] goals, [2] assists
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto s = static_cast<std::size_t>(side);
            const auto p = static_cast<std::size_t>(slot);
            const core::PlayerRecord& player = g.Sides.SidePlayers[s][p];
            const int goals = player.Stats[kThisGame].Goals;
            const int assists = player.Stats[kThisGame].Assists;
            const bool scored = goals > goals_[s][p];
            const bool assisted = assists > assists_[s][p];
            if (scored || assisted) {
                // A reach of 3 points is met by 2 goals and 1 assist. The test is "at least", so
                // each further point of that player counts as a milestone again; a reach of 0
                // switches the test off.
                if (reaches[0] > 0 && goals + assists >= reaches[0]) milestone = true;
                if (scored && reaches[1] > 0 && goals >= reaches[1]) milestone = true;
                if (assisted && reaches[2] > 0 && assists >= reaches[2]) milestone = true;
            }
            fight = fight || player.CurrentGameFights > fights_[s][p];
            // Only the step from unhurt to hurt counts; a player who was already injured does not
            // stop the game again.
            injury = injury || (g.injury.GameInjuryStatus[s][p] > 0 && injured_[s][p] == 0);
        }
    // This must follow the comparisons above, which need the old counts, and precede the next
    // play, or the same goal would be seen twice.
    takeSnapshot(g);

    if (goal && (rules.PauseGoals == 1 || milestone)) hold = true;
    // Late in a close game, once per game.
    const int lateMinutes = rules.PauseLatePeriod[1];
    const int within = rules.PauseLatePeriod[0];
    // Whole minutes are compared, so a setting of 2 admits the clock from 2:59 down. Overtime
    // periods qualify too, and the one pause is used up even if a rule further down cancels the
    // hold.
    if (lateMinutes > 0 && period >= regulationPeriods && !LateGamePauseGiven && secondsLeft > 0 &&
        secondsLeft / 60 <= lateMinutes && difference <= within) {
        hold = true;
        LateGamePauseGiven = true;
    }
    // Penalties that leave both sides with equal skaters give no power play and do not hold.
    if (rules.PausePowerPlay == 1 && g.flow.PlayResult == engine::Word::Penalty &&
        g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2])
        hold = true;
    if (rules.PauseFight == 1 && fight) hold = true;
    if (rules.PauseInjury == 1 && injury) hold = true;
    // A blowout skips the pauses of the play, not those of a period's or the game's end.
    if (rules.SkipPausesInBlowouts == 1 && difference >= 4) hold = false;
    if (rules.PauseEndOfGame == 1 && gameOver && difference != 0) hold = true;
    const bool periodEnded = g.clock.PeriodEndMarks[0] == 1;
    if (rules.PauseEndOfPeriod == 1 && periodEnded && period <= regulationPeriods) hold = true;
    // A requested step outranks the blowout rule but not the team choice or Finish below. It
    // serves one play and is then cleared.
    if (StepToNextPlay) hold = true;
    StepToNextPlay = false;
    const auto team = [&](int side) {
        const int t = g.Sides.SideTeam[static_cast<std::size_t>(side)];
        return t >= 0 && t < static_cast<int>(rules.PauseTeams.size())
                   ? rules.PauseTeams[static_cast<std::size_t>(t)]
                   : std::uint8_t{0};
    };
    // One selected team is enough. With neither selected, every hold is dropped, the requested
    // step included.
    if (team(1) != kTeamSelected && team(2) != kTeamSelected) hold = false;
    if (finishRequested) hold = false;
    return hold;
}

}  // namespace season
