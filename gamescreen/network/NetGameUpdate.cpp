// The game's state as the network host's UPDATE after every play carries it, and as a client
// takes it in: the clock, the score, the players' energy and the summaries.
#include <algorithm>
#include <cmath>
#include <string>

#include "gamescreen/network/NetGameState.h"

namespace gamescreen {

using engine::Game;

namespace {

int updateRounded(double v) { return static_cast<int>(std::lround(v)); }

// A received text without the blanks and zero bytes its field was padded with.
std::string updateTrimmedRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == 0)) s.pop_back();
    // A text that is nothing but padding comes back empty; blanks in front or between words stay.
    return s;
}

}  // namespace

// Takes a snapshot and leaves the game unchanged. SendGameUpdate encodes it at once, so an update
// held back behind a waiting decision point still shows the game as it stood when it was filled.
// ApplyUpdate mirrors the fields set here, so a field added to one function needs its counterpart
// in the other.
UpdatePayload FillUpdate(const Game& g) {
    UpdatePayload p;
    p.GameOver = g.flow.GameOver;
    p.CurrentPeriod = g.clock.CurrentPeriod;
    p.PeriodSecondsLeft = g.clock.PeriodSecondsLeft;
    p.OffenseSide = g.flow.PuckSide;
    p.DefenseSide = g.flow.DefendingSide;
    // The view is copied into a string of its own, so the payload does not depend on the game's
    // text buffer.
    p.ScoreboardScore = std::string(g.announce.ScoreboardScore.view());
    p.ShootoutRound = g.flow.ShootoutRound;
    // Sides, periods, slots, summary lines and stars all count from 1; element 0 of these arrays
    // is not filled here.
    for (int s = 1; s <= 2; ++s) {
        p.SideScores[s] = g.score.SideScores[s];
        p.TimeoutAvailable[s] = g.tactics.TimeoutAvailable[s];
        p.SidePenaltyMinutes[s] = g.box.TeamPenaltyMinutes[s];
        p.SideShotsOnGoal[s] = g.endStage.SideShots[s];
        p.SideFaceoffsWon[s] = g.participants.SideFaceoffsWon[s];
        p.SideHits[s] = g.resolution.TeamHits[s];
        p.PowerPlayChances[s] = g.specialTeams.PowerPlayOpportunities[s];
        p.PowerPlayGoals[s] = g.endStage.TeamPowerPlayGoals[s];
        p.SideBlocks[s] = g.resolution.TeamBlockedShots[s];
        p.SideMissedNet[s] = g.resolution.TeamMissedShots[s];
        p.TimeOfAttack[s] = g.clock.TimeOfAttack[s];
        p.ShootoutGoals[s] = g.flow.ShootoutGoals[s];
        // The two tables are indexed the other way round: side 2's shots in period 3 are [2][3] in
        // the game but [3][2] in the payload. Shots of a period past 20 are not carried.
        for (int period = 1; period <= 20; ++period)
            p.ShotsByPeriod[period][s] = g.marks.ShotsByPeriod[s][period];
        for (int k = 1; k <= core::kSideSlots; ++k) {
            const core::PlayerRecord& player = g.Sides.SidePlayers[s][k];
            p.TimeOnIce[s][k] = g.energy.GameIceSeconds[s][k];
            // Fatigue and energy are rounded for the message only: at 37.6 the host plays on with
            // 37.6 while the client gets 38. The difference does not build up, because each update
            // is filled from the host's own figure.
            p.ShiftSeconds[s][k] = updateRounded(g.energy.ShiftFatigue[s][k]);
            p.PlayerEnergy[s][k] = updateRounded(g.energy.PlayerEnergy[s][k]);
            // The flag travels as it is, not inverted, although the two names read as opposites: 1
            // marks a player who is not dressed, which is how runPlayCall tests it.
            p.OutOfLineupFlags[s][k] = g.Sides.AvailableFlags[s][k];
            p.PenaltyBoxSeconds[s][k] = g.box.PenaltyBoxSeconds[s][k];
            p.MisconductSeconds[s][k] = g.box.MisconductSeconds[s][k];
            p.PenaltyKind[s][k] = g.box.PenaltyKindCode[s][k];
            p.GameInjuries[s][k] = g.injury.GameInjuryStatus[s][k];
            p.Stats[s][k] = StatEntryOf(player.stats(3));  // the current game's block
            p.Minors[s][k] = player.GameMinors;
            p.Majors[s][k] = player.GameMajors;
            p.Misconducts[s][k] = player.GameMisconducts;
        }
    }
    const auto& es = g.endStage;
    // When the game holds more lines than the message has room for, the first ones travel and the
    // count sent is the capped one, so it never exceeds the lines filled.
    p.ScoringSummaryCount = std::min(es.ScoringSummaryCount, kNetSummaryLines);
    for (int i = 1; i <= p.ScoringSummaryCount; ++i)
        p.ScoringSummaryLines[i] = es.ScoringSummary[static_cast<std::size_t>(i)];
    const auto& st = g.specialTeams;
    p.PenaltySummaryCount = std::min(st.PenaltySummaryCount, kNetSummaryLines);
    for (int i = 1; i <= p.PenaltySummaryCount; ++i)
        p.PenaltySummaryLines[i] = st.PenaltySummaryLines[static_cast<std::size_t>(i)];
    for (int star = 1; star <= 3; ++star) {
        p.StarSide[star] = g.control.StarSides[star];
        p.StarSlot[star] = g.control.StarSlots[star];
    }
    return p;
}

// Side totals and clocks are assigned, not added, so the client's own earlier figures for them do
// not matter.
void ApplyUpdate(Game& g, const UpdatePayload& p) {
    g.flow.GameOver = p.GameOver;
    g.clock.CurrentPeriod = p.CurrentPeriod;
    g.clock.PeriodSecondsLeft = p.PeriodSecondsLeft;
    g.flow.PuckSide = p.OffenseSide;
    g.flow.DefendingSide = p.DefenseSide;
    g.announce.ScoreboardScore = p.ScoreboardScore;
    g.flow.ShootoutRound = p.ShootoutRound;
    for (int s = 1; s <= 2; ++s) {
        g.score.SideScores[s] = p.SideScores[s];
        g.tactics.TimeoutAvailable[s] = p.TimeoutAvailable[s];
        g.box.TeamPenaltyMinutes[s] = p.SidePenaltyMinutes[s];
        g.endStage.SideShots[s] = p.SideShotsOnGoal[s];
        g.participants.SideFaceoffsWon[s] = p.SideFaceoffsWon[s];
        g.resolution.TeamHits[s] = p.SideHits[s];
        g.specialTeams.PowerPlayOpportunities[s] = p.PowerPlayChances[s];
        g.endStage.TeamPowerPlayGoals[s] = p.PowerPlayGoals[s];
        g.resolution.TeamBlockedShots[s] = p.SideBlocks[s];
        g.resolution.TeamMissedShots[s] = p.SideMissedNet[s];
        g.clock.TimeOfAttack[s] = p.TimeOfAttack[s];
        g.flow.ShootoutGoals[s] = p.ShootoutGoals[s];
        // Turns the indices back to side first, period second, as the game keeps them.
        for (int period = 1; period <= 20; ++period)
            g.marks.ShotsByPeriod[s][period] = p.ShotsByPeriod[period][s];
        for (int k = 1; k <= core::kSideSlots; ++k) {
            core::PlayerRecord& player = g.Sides.SidePlayers[s][k];
            g.energy.GameIceSeconds[s][k] = p.TimeOnIce[s][k];
            g.energy.ShiftFatigue[s][k] = p.ShiftSeconds[s][k];
            g.energy.PlayerEnergy[s][k] = p.PlayerEnergy[s][k];
            g.Sides.AvailableFlags[s][k] = static_cast<std::int16_t>(p.OutOfLineupFlags[s][k]);
            g.box.PenaltyBoxSeconds[s][k] = p.PenaltyBoxSeconds[s][k];
            g.box.MisconductSeconds[s][k] = p.MisconductSeconds[s][k];
            g.box.PenaltyKindCode[s][k] = p.PenaltyKind[s][k];
            g.injury.GameInjuryStatus[s][k] = p.GameInjuries[s][k];
            // Must be the same block, 3, that FillUpdate read; another index would put this game's
            // figures into a different set of statistics.
            ApplyStatEntry(player.stats(3), p.Stats[s][k]);
            player.GameMinors = ToInteger(p.Minors[s][k]);
            player.GameMajors = ToInteger(p.Majors[s][k]);
            player.GameMisconducts = ToByte(p.Misconducts[s][k]);
        }
    }
    // Only lines 1..count are overwritten: a count of 0 leaves the summaries as they were.
    auto& es = g.endStage;
    for (int i = 1; i <= p.ScoringSummaryCount; ++i)
        es.ScoringSummary[static_cast<std::size_t>(i)] = updateTrimmedRight(p.ScoringSummaryLines[i]);
    if (p.ScoringSummaryCount > 0) es.ScoringSummaryCount = p.ScoringSummaryCount;
    auto& st = g.specialTeams;
    for (int i = 1; i <= p.PenaltySummaryCount; ++i)
        st.PenaltySummaryLines[static_cast<std::size_t>(i)] = updateTrimmedRight(p.PenaltySummaryLines[i]);
    if (p.PenaltySummaryCount > 0) st.PenaltySummaryCount = p.PenaltySummaryCount;
    // The stars have no such guard: zeros in the message replace stars the game already held.
    for (int star = 1; star <= 3; ++star) {
        g.control.StarSides[star] = p.StarSide[star];
        g.control.StarSlots[star] = p.StarSlot[star];
    }
}

}  // namespace gamescreen
