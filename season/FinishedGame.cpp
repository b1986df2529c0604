/*
 * Carries a game's results across three shapes: the engine's live state is copied into a
 * FinishedGame, and that, read together with the league and the game's sides, becomes either the
 * stored game or the input of the box score. TakeEngineState therefore has to run before the other
 * two have anything to read. Per-player figures such as hits, penalties and zone shots are not in
 * the FinishedGame; both conversions take them from the sides, which must still hold this game's
 * figures. Sides, slots, periods and rounds count from 1. League and sides are only read here.
 */
#include "season/FinishedGame.h"

#include <algorithm>

#include "engine/game/Game.h"
#include "season/PlayoffBracket.h"
#include "season/PostingSupport.h"

namespace season {

using namespace posting;

namespace {

constexpr int kOutOfTheGame = 99;  // GameInjuryStatus of a player out

// A side's record as the stored game keeps it: wins, losses, ties and overtime losses joined by
// "-", cut to the field's 8 characters (41-30-8-3 is kept as 41-30-8-).
std::string storedSeasonRecord(const core::TeamRecord& t) {
    const std::string text = plainNumber(t.ReplayWins) + "-" + plainNumber(t.ReplayLosses) + "-" +
                             plainNumber(t.ReplayTies) + "-" + plainNumber(t.ReplayOvertimeLosses);
    // Taking a prefix is harmless for short records: 9-0-0-0 has 7 characters and stays whole,
    // 10-5-2-1 has exactly 8 and still fits, while 12-10-3-1 has 9 and loses its overtime losses,
    // ending as 12-10-3-. A reader of the stored text can't count on the fourth number being
    // there.
    return text.substr(0, 8);
}

// Builds the stored game in two passes over the sides, with the game-wide values between them.
// Team and period figures come from the finished game, per-player figures mostly from the sides'
// player records, and the season records from the league. The team totals for hits, blocks and
// missed shots are summed up on the new object, so they must start at zero.
StoredGame storedGameOf(const core::League& league, const core::GameSides& sides, const FinishedGame& g) {
    StoredGame b;
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        b.SideTeam[s] = sides.SideTeam[s];
        b.SideScores[s] = g.SideScores[s];
        for (std::size_t period = 1; period <= kPeriodSlots; ++period)
            b.GoalsByPeriod[period][s] = g.GoalsByPeriod[period][s];
        b.TeamPenaltyMinutes[s] = g.TeamPenaltyMinutes[s];
        b.ShotsOnGoal[s] = g.ShotsOnGoal[s];
        b.FaceoffsWon[s] = g.FaceoffsWon[s];
        b.PowerPlayChances[s] = g.PowerPlayChances[s];
        b.PowerPlayGoals[s] = g.PowerPlayGoals[s];
        b.TimeOfAttack[s] = g.TimeOfAttack[s];
        b.ShootoutGoals[s] = g.ShootoutGoals[s];
        b.TeamGoalsByManpower[s] = g.TeamGoalsByManpower[s];
        // Shootout lines and marks are two tables with separate round limits, so each is copied up
        // to its own limit. Rounds past a limit are not carried into the stored game.
        for (std::size_t round = 1; round <= static_cast<std::size_t>(kStoredShootoutLineRounds); ++round)
            b.ShootoutLines[round][s] = g.ShootoutLines[round][s];
        for (std::size_t round = 1; round <= static_cast<std::size_t>(kStoredShootoutMarkRounds); ++round)
            b.ShootoutMarks[round][s] = g.ShootoutMarks[round][s];
        // The record is read from the league at the moment of the call. Whether it counts this
        // game depends on whether the caller has already added the result to the standings, so
        // moving the call changes the stored text.
        b.SeasonRecord[s] = storedSeasonRecord(teamOf(league, sides.SideTeam[s]));
        b.GoalieOfRecord[s] = g.GoalieOfRecord[s];
        b.ShutoutGoalie[s] = g.ShutoutGoalie[s];
        b.SideControl[s] = sides.SideControl[s];
        // The two scorer tables are indexed the opposite way round: side then goal in the finished
        // game, goal then side in the stored one.
        for (std::size_t goal = 1; goal <= static_cast<std::size_t>(kBoxGoalListSlots); ++goal)
            b.GoalScorers[goal][s] = g.GoalScorers[s][goal];
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            b.TimeOnIce[s][slot] = g.TimeOnIce[s][slot];
            b.PowerPlaySeconds[s][slot] = g.PowerPlaySeconds[s][slot];
            b.ShortHandedSeconds[s][slot] = g.ShortHandedSeconds[s][slot];
            b.PlayerNumbers[s][slot] = sides.SidePlayers[s][slot].PlayerNumber;
            b.GameEjections[s][slot] = g.GameEjections[s][slot];
        }
    }
    // Zero means that neither side won. The decision sides then keep their initial value;
    // otherwise the winner comes first, so a win by side 2 is stored as {2, 1}.
    const int winner = winningSide(g);
    if (winner != 0) b.DecisionSides = {winner, otherSide(winner)};
    // A tie is credited to the goalie in net when it was tied, who need not be the starter: the
    // stored game names him, so a copy that imports the game credits the same goalie.
    if (winner == 0)
        for (std::size_t s = 1; s <= 2; ++s) b.Play.GoalieInNet[s] = g.TieGoalieSlots[s];
    b.CurrentPeriod = g.CurrentPeriod;
    b.GameKind = sides.GameKind;
    b.AutoplayGame = g.AutoplayGame;
    b.CurrentGameIndex = g.CurrentGameIndex;
    b.GameDay = g.GameDay;
    b.GameMonth = g.GameMonth;
    b.GameYear = g.GameYear;
    b.SaveDate = g.EntryDate;
    b.PlayoffGame = sides.PlayoffGame;
    // Only the first and third values are filled: the series number and the round worked out from
    // it. A game outside the playoffs leaves all of them as they started.
    if (sides.PlayoffGame)
        b.PlayoffValues = {g.PlayoffSeriesIndex, 0, PlayoffRoundOf(g.PlayoffSeriesIndex), 0};
    b.ShootoutRound = g.ShootoutRound;
    b.WinningGoalieSlot = g.WinningGoalieSlot;
    b.LosingGoalieSlot = g.LosingGoalieSlot;
    b.OvertimeLossFlag = g.OvertimeLossFlag;
    b.GameWinningGoalSlot = g.GameWinningGoalSlot;
    b.TextLines = g.TextBoxLines;
    b.VersionText = g.VersionText;
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period)
            b.ShotsByPeriod[period][s] = g.ShotsByPeriod[period][s];
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period) {
            b.PeriodScoringChances[period][s] = g.ScoringChancesByPeriod[period][s];
            b.PeriodBlockedShots[period][s] = g.BlockedShotsByPeriod[period][s];
            b.PeriodPowerPlays[period][s] = g.PowerPlaysByPeriod[period][s];
            b.PeriodPowerPlayGoals[period][s] = g.PowerPlayGoalsByPeriod[period][s];
        }
        b.ScoringChances[s] = g.ScoringChances[s];
        // The stored list has room for three goalies, yet the count below it is the full number
        // used. With four goalies the first three slots are kept and the count says 4, so the
        // count must not be used as the bound for reading the list.
        const std::size_t used = std::min<std::size_t>(g.GoaliesUsed[s].size(), 3);
        for (std::size_t k = 0; k < used; ++k) b.GoaliesUsed[s][k] = g.GoaliesUsed[s][k];
        b.GoaliesUsedCount[s] = static_cast<int>(g.GoaliesUsed[s].size());
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const auto& p = sides.SidePlayers[s][slot];
            // The player's record holds statistics of several kinds side by side; the index picks
            // this game's own line, not his season figures. The zone, power-play and save figures
            // further down are picked out the same way through the record's index helpers.
            b.GameStats[s][slot] = p.Stats[idx(kGameKind)];
            b.GameInjuryStatus[s][slot] = g.GameInjuryStatus[s][slot];
            b.IncidentsThisGame[s][slot] = g.IncidentsThisGame[s][slot];
            b.GameFights[s][slot] = p.CurrentGameFights;
            b.GameMajors[s][slot] = p.GameMajors;
            b.GameMinors[s][slot] = p.GameMinors;
            b.GameMisconducts[s][slot] = p.GameMisconducts;
            b.GameGameMisconducts[s][slot] = p.GameGameMisconducts;
            b.GameMatchPenalties[s][slot] = p.GameMatchPenalties;
            // Suspensions are stored only when the league plays with them. With the rule off each
            // slot gets 0, even if the engine worked out a length, so nothing that reads the
            // stored game can apply one.
            b.GameSuspensions[s][slot] =
                league.Rules.LeagueRules.Suspensions == 1 ? g.SuspensionGames[s][slot] : 0;
            b.PlayerScoringChances[s][slot] = g.PlayerScoringChances[s][slot];
            // The player keeps his zones in one flat table, while the stored game has zone as the
            // outermost index, so each of the six zones is looked up singly.
            for (int zone = 1; zone <= 6; ++zone) {
                const auto z = static_cast<std::size_t>(zone);
                b.GameShotsByZone[z][s][slot] = p.ShotsByZone[core::PlayerRecord::zoneIndex(kGameKind, zone)];
                b.GameGoalsByZone[z][s][slot] = p.GoalsByZone[core::PlayerRecord::zoneIndex(kGameKind, zone)];
            }
            b.GamePowerPlayShots[s][slot] = p.PowerPlayShots[core::PlayerRecord::pairIndex(kGameKind)];
            b.GameGreatSaves[s][slot] = p.GreatSaves[core::PlayerRecord::pairIndex(kGameKind)];
            b.GameEmptyNetGoalsAgainst[s][slot] =
                p.EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(kGameKind)];
            b.GoalieSaveRun[s][slot] = g.GoalieSaveRun[s][slot];
            // The eight tables are copied as they are numbered. TakeEngineState sets that
            // numbering: 1 and 2 are goals, 3 and 4 shots, 5 and 6 misses, 7 and 8 blocks, and
            // both places must keep to it.
            for (std::size_t t = 1; t <= 8; ++t) b.EvenOnIce[t][s][slot] = g.EvenOnIce[t][s][slot];
            b.Marks.InjuryKind[s][slot] = p.InjuryKind;
            b.Marks.InjuryFlag[s][slot] = p.InjuryFlag;
            // Only a player out of the game can have his span moved by the injury stage, and an
            // importing copy reads it for no one else; what an empty slot holds is no mark.
            b.Marks.ActiveStartMonth[s][slot] =
                g.GameInjuryStatus[s][slot] == kOutOfTheGame ? p.ActiveStartMonth : 0;
            // The sense is turned round here: an available flag of 0 is stored as dressed 1, and
            // any other value as 0.
            b.Marks.Dressed[s][slot] = sides.AvailableFlags[s][slot] == 0 ? 1 : 0;
            b.Marks.PenaltyShotSaveRun[s][slot] = p.PenaltyShotSaveStreak;
            b.Marks.InactiveMark[s][slot] = p.InactiveMark;
            b.Play.InjuryReturnMonth[s][slot] = p.InjuryReturnMonth;
            b.Play.InjuryReturnDay[s][slot] = p.InjuryReturnDay;
            b.Play.ConsecutiveFlag[s][slot] = p.GoalieInNetMark;
            b.Play.MisconductThisGame[s][slot] = g.MisconductThisGame[s][slot] ? 1 : 0;
            // Only the team totals are limited to players who belong to the side; the per-slot
            // figures above are stored for every slot. BoxScoreInputOf sums with the same test,
            // which keeps the totals of the stored game and the box score equal.
            if (belongsToSide(sides, side, static_cast<int>(slot))) {
                b.TeamHits[s] += p.Stats[idx(kGameKind)].Hits;
                b.TeamBlocks[s] += p.Stats[idx(kGameKind)].BlockedShots;
                b.MissedShots[s] += p.Stats[idx(kGameKind)].MissedShots;
            }
        }
    }
    // These flags state that the per-player marks, game misconduct counts and inactive marks are
    // filled, which the loop above does for every slot. If one of those fields stops being copied,
    // its flag has to go as well.
    b.HasPlayerMarks = true;
    b.HasGameMisconductCounts = true;
    b.HasInactiveMarks = true;
    b.InjuriesText = g.InjuriesText;
    b.EjectionsText = g.EjectionsText;
    b.SuspensionText = g.SuspensionText;
    b.StarSides = g.StarSides;
    b.StarSlots = g.StarSlots;
    b.ScoringSummaryLines = g.ScoringSummaryLines;
    b.PenaltySummaryCount = static_cast<int>(g.PenaltySummaryLines.size());
    b.PenaltySummaryLines = g.PenaltySummaryLines;
    b.PlayLog = g.PlayLog;
    b.PbpLines = g.PbpLines;
    return b;
}

}  // namespace

// Gathers what the box score prints. The result holds plain pointers to the league and the sides,
// not copies, so both must outlive it and stay unchanged until the box score has been written. The
// remaining values are copied. The game is always marked as over, so this is not meant for a score
// shown during play.
BoxScoreInput BoxScoreInputOf(const core::League& league, const core::GameSides& sides, const FinishedGame& g,
                              const BoxScoreLayout& layout, const std::string& monthName) {
    BoxScoreInput in;
    in.league = &league;
    in.sides = &sides;
    in.MonthName = monthName;
    in.GameDay = g.GameDay;
    in.GameYear = g.GameYear;
    in.TodayText = g.EntryDate;
    // A schedule game set on neutral ice (its byte 118 is 1) is played there, as the posting
    // counts it, while it is played too.
    const auto entry = static_cast<std::size_t>(g.CurrentGameIndex);
    // The game index counts from 1 and the schedule list from 0: game 1 reads entry 0, and in a
    // schedule of 82 games number 82 reads entry 81. Index 0 or one beyond the list is stopped by
    // the range tests, which must stay ahead of the lookup. Either source is enough to make the
    // ice neutral.
    in.NeutralIce = g.NeutralIce || (g.CurrentGameIndex >= 1 && entry <= league.ScheduleGames.size() &&
                                     league.ScheduleGames[entry - 1].ScheduleMark == 1);
    in.GameOver = true;
    in.CurrentPeriod = g.CurrentPeriod;
    in.OvertimeLossPoint = league.Rules.LeagueRules.OvertimeLossPoint;
    in.SideScores = g.SideScores;
    in.ShootoutRound = g.ShootoutRound;
    in.ShootoutGoals = g.ShootoutGoals;
    in.ScoringSummaryLines = g.ScoringSummaryLines;
    in.ShootoutLines = g.ShootoutLines;
    in.PenaltySummaryLines = g.PenaltySummaryLines;
    in.EjectionsText = g.EjectionsText;
    in.InjuriesText = g.InjuriesText;
    in.SuspensionText = g.SuspensionText;
    in.StarLines = g.StarLines;
    in.GameWinningGoalSlot = g.GameWinningGoalSlot;
    in.TimeOnIce = g.TimeOnIce;
    in.PowerPlaySeconds = g.PowerPlaySeconds;
    in.ShortHandedSeconds = g.ShortHandedSeconds;
    in.PenaltyCounts = g.PenaltyCounts;
    in.GoalieGameAdjustment = g.GoalieGameAdjustment;
    in.WinningGoalieSlot = g.WinningGoalieSlot;
    in.LosingGoalieSlot = g.LosingGoalieSlot;
    in.OvertimeLossFlag = g.OvertimeLossFlag;
    const int winner = winningSide(g);
    if (winner != 0) in.DecisionSides = {winner, otherSide(winner)};
    in.Layout = layout;
    // A playoff game's title tells its series as the bracket stands.
    const int series = g.PlayoffSeriesIndex;
    // The series number indexes the bracket's tables, so it is checked against their range first.
    // Outside it, or in a game that is not a playoff game, no series is set. The win counts are
    // those of the moment, so they include this game only if the bracket has already been updated.
    if (sides.PlayoffGame && series >= 1 && series <= core::kPlayoffSeriesCount) {
        const auto& p = league.Playoffs;
        const auto s = static_cast<std::size_t>(series);
        // Team numbers index the team list directly, with entry 0 not taken as a team. A number
        // out of range, such as 0 for a place not yet filled, gives an empty name instead of a
        // read outside the list.
        auto nameOf = [&league](int team) {
            return team >= 1 && static_cast<std::size_t>(team) < league.Teams.size()
                       ? league.Teams[static_cast<std::size_t>(team)].City
                       : std::string();
        };
        BoxSeries box;
        box.TeamA = nameOf(p.SeriesHome[s]);
        box.WinsA = p.SeriesHomeWins[s];
        box.TeamB = nameOf(p.SeriesVisitor[s]);
        box.WinsB = p.SeriesVisitorWins[s];
        // The wins needed are kept per round, not per series, so the series number is first turned
        // into its round.
        box.WinsNeeded = p.WinsNeeded[static_cast<std::size_t>(PlayoffRoundOf(series))];
        in.Series = box;
    }
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period) {
            in.GoalsByPeriod[period][s] = g.GoalsByPeriod[period][s];
            in.ShotsByPeriod[period][s] = g.ShotsByPeriod[period][s];
        }
        in.ShotsOnGoal[s] = g.ShotsOnGoal[s];
        in.FaceoffsWon[s] = g.FaceoffsWon[s];
        in.ScoringChances[s] = g.ScoringChances[s];
        in.TeamPenaltyMinutes[s] = g.TeamPenaltyMinutes[s];
        in.PowerPlayGoals[s] = g.PowerPlayGoals[s];
        in.PowerPlayChances[s] = g.PowerPlayChances[s];
        in.TimeOfAttack[s] = g.TimeOfAttack[s];
        // The side's hits, blocks and missed shots are its players' own.
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            if (!belongsToSide(sides, side, slot)) continue;
            const auto& b = sides.SidePlayers[s][static_cast<std::size_t>(slot)].Stats[idx(kGameKind)];
            in.TeamHits[s] += b.Hits;
            in.TeamBlocks[s] += b.BlockedShots;
            in.MissedShots[s] += b.MissedShots;
        }
        in.GoaliesUsed[s] = g.GoaliesUsed[s];
        // With no list of goalies used, the goalie of record stands in as the only one, so that
        // the side still has a goalie to show. If he is 0 too, the list stays empty.
        if (in.GoaliesUsed[s].empty() && at(g.GoalieOfRecord, side) != 0)
            in.GoaliesUsed[s].push_back(at(g.GoalieOfRecord, side));
    }
    return in;
}

StoredGame StoredGameOf(const core::League& league, const core::GameSides& sides, const FinishedGame& game) {
    return storedGameOf(league, sides, game);
}

// Copies the engine's ice time for both sides, slot by slot. The table starts zeroed, so the cells
// with side 0 or slot 0, which the loops skip, read as 0.
PerSlot<std::int32_t> TimeOnIceOf(const engine::Game& game) {
    PerSlot<std::int32_t> seconds{};
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot)
            seconds[side][slot] = game.energy.GameIceSeconds[side][slot];
    return seconds;
}

// Overwrites the finished game with the engine's current state. Lists are emptied before they are
// filled, so a second call on the same object doesn't double them. What isn't taken from the
// engine here, such as the year, the schedule index, the entry date and the text box lines, keeps
// its value and is the caller's to set.
void TakeEngineState(const engine::Game& game, FinishedGame& finished) {
    finished.NetClient = game.start.NetClient;
    finished.NeutralIce = game.flow.NeutralIce;
    finished.SideScores = game.score.SideScores;
    finished.ShootoutGoals = game.flow.ShootoutGoals;
    finished.ShootoutRound = game.flow.ShootoutRound;
    finished.CurrentPeriod = game.clock.CurrentPeriod;
    finished.Events.Fights = game.incidentTotals.GameFightCount;
    finished.Events.PostWhistleFights = game.incidentTotals.GamePostWhistleFightCount;
    finished.Events.TooManyMen = game.resolution.TooManyMenCount;
    finished.Events.PenaltyShots = game.resolution.PenaltyShotCount;
    finished.Events.Deflections = game.narration.Deflections;
    finished.Events.DeflectionGoals = game.narration.DeflectionGoals;
    // The stars, once the end of the game has picked them (kept 1-based in the game).
    for (std::size_t k = 1; k <= 3; ++k) {
        finished.StarSides[k - 1] = game.control.StarSides[k];
        finished.StarSlots[k - 1] = game.control.StarSlots[k];
    }
    // This tells only that the game reached overtime, whoever won it, and it is set for a game
    // still tied after overtime too. The losing side has to be found from the score.
    finished.OvertimeLossFlag = game.clock.OvertimeStarted || game.clock.OvertimePlayed;
    finished.GameMonth = game.start.GameMonth;
    finished.GameDay = game.start.GameDay;
    finished.PlayoffSeriesIndex = game.start.PlayoffSeries;
    finished.WinningGoalieSlot = game.endStage.WinningGoalie;
    finished.LosingGoalieSlot = game.endStage.LosingGoalie;
    // A shootout decides the game after the end stage set its goalies: the shootout's own
    // goalies of record stand. Its rounds are shown as the shootout grid kept them, the attempts
    // of a first round still under way too (a game kept then goes on with them).
    for (auto& round : finished.ShootoutLines) round = {};
    for (auto& round : finished.ShootoutMarks) round = {};
    // The two slots are replaced together, and only once the shootout has named a winning goalie.
    // While that slot is 0 the end stage's pair, set above, stays, so this step has to come after
    // those assignments.
    if (game.flow.ShootoutRound >= 2 && game.control.WinningGoalieSlot != 0) {
        finished.WinningGoalieSlot = game.control.WinningGoalieSlot;
        finished.LosingGoalieSlot = game.control.LosingGoalieSlot;
    }
    // This test is wider than the one for the goalies: a shootout that has started but whose round
    // number is still below 2 has its attempts copied, while the goalies are left alone.
    const bool shootout = game.flow.ShootoutRound >= 2 || game.narration.ShootoutStarted;
    for (std::size_t round = 1; shootout && round <= static_cast<std::size_t>(kShootoutRounds) &&
                                round < game.control.ShootoutLines.size();
         ++round)
        for (std::size_t side = 1; side <= 2; ++side) {
            finished.ShootoutLines[round][side] = game.control.ShootoutLines[round][side];
            if (round < game.control.ShootoutResults.size())
                finished.ShootoutMarks[round][side] = game.control.ShootoutResults[round][side];
        }
    finished.ScoringSummaryLines.clear();
    // The engine's list is filled from entry 1, so the loop ends at the count or at the last
    // entry, whichever comes first. With a count of 5 and a long enough list, entries 1 to 5
    // become elements 0 to 4. The penalty summary below is copied the same way.
    for (int n = 1; n <= game.endStage.ScoringSummaryCount &&
                    static_cast<std::size_t>(n) < game.endStage.ScoringSummary.size();
         ++n)
        finished.ScoringSummaryLines.push_back(game.endStage.ScoringSummary[static_cast<std::size_t>(n)]);
    finished.TieGoalieSlots = game.endStage.TiedGameGoalies;
    // The loop below uses this side's count on the engine's table. Should the engine gain or lose
    // a manpower text, the build stops here instead of goals being dropped or read past the end.
    static_assert(kTeamManpowerCounts == engine::kManpowerTexts, "every manpower count the engine keeps");
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t k = 0; k < kTeamManpowerCounts; ++k)
            finished.TeamGoalsByManpower[side][k] = game.endStage.TeamGoalsByManpower[side][k];
    finished.InjuriesText = game.injury.OneGameInjuryList;
    finished.AnalysisMode = game.modes.AnalysisMode;
    finished.EjectionsText = game.penalty.EjectionList;
    finished.SuspensionText = game.penalty.SuspensionList;
    finished.PlayLog.clear();
    for (int n = 1; n <= game.log.PlayLogIndex && n <= engine::kPlayLogCapacity; ++n) {
        const auto& e = game.log.PlayLog[static_cast<std::size_t>(n)];
        // The fields are given by position, so their order must match the finished log entry. Each
        // text is copied into a string of its own, since a view would point into the engine's log
        // and go stale when that game is cleared or played again.
        finished.PlayLog.push_back({e.Period, std::string(e.Clock.view()), std::string(e.Team.view()),
                                    std::string(e.Strength.view()), std::string(e.Kind.view()),
                                    std::string(e.Text.view())});
    }
    finished.PenaltySummaryLines.clear();
    for (int n = 1; n <= game.specialTeams.PenaltySummaryCount &&
                    static_cast<std::size_t>(n) < game.specialTeams.PenaltySummaryLines.size();
         ++n)
        finished.PenaltySummaryLines.push_back(
            game.specialTeams.PenaltySummaryLines[static_cast<std::size_t>(n)]);
    finished.TickerSequence = game.flow.TickerSequence;
    finished.TimeOnIce = TimeOnIceOf(game);
    for (std::size_t side = 1; side <= 2; ++side) {
        // The per-period marks also count shootout attempts; the game's shots on goal do not.
        finished.ShotsOnGoal[side] = game.endStage.SideShots[side];
        finished.PowerPlayChances[side] = game.specialTeams.PowerPlayOpportunities[side];
        finished.ScoringChances[side] = game.endStage.TeamScoringChances[side];
        finished.FaceoffsWon[side] = game.participants.SideFaceoffsWon[side];
        finished.TimeOfAttack[side] = game.clock.TimeOfAttack[side];
        finished.TeamPenaltyMinutes[side] = game.box.TeamPenaltyMinutes[side];
        // The first goalie the side used is the one who started.
        finished.GoalieOfRecord[side] = game.marks.GoaliesUsed[side * 100 + 1];
        finished.GoalieOnIceSlot[side] = game.ice.OnIceSlots[side][6];
        finished.GoaliesUsed[side].clear();
        // Both sides share one flat table: goalie n of a side is at side * 100 + n, and the first
        // 0 ends the list. If side 2 used slots 3 and then 5, cells 201 and 202 hold them and 203
        // is 0, which gives {3, 5} in the order they were used.
        for (std::size_t n = 1; n < 100 && game.marks.GoaliesUsed[side * 100 + n] != 0; ++n)
            finished.GoaliesUsed[side].push_back(game.marks.GoaliesUsed[side * 100 + n]);
        if (finished.GoaliesUsed[side].empty()) {
            // Without the engine's list: the side's goalies who played, the busiest one the
            // goalie of record.
            int busiest = 0;
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                const auto& p = game.Sides.SidePlayers[side][slot];
                // A goalie counts as having played only with ice time above zero, which keeps an
                // unused backup off the list. The list comes out in slot order here, not in order
                // of use.
                if (p.PlaysGoal != 1 || game.energy.GameIceSeconds[side][slot] <= 0) continue;
                finished.GoaliesUsed[side].push_back(static_cast<int>(slot));
                // The comparison is strict, so with equal ice time the lower slot stays: 1800
                // seconds each keeps the first goalie, 1200 against 2400 takes the second.
                if (busiest == 0 || game.energy.GameIceSeconds[side][slot] >
                                        game.energy.GameIceSeconds[side][static_cast<std::size_t>(busiest)])
                    busiest = static_cast<int>(slot);
            }
            // An empty list means the cell read for the goalie of record was 0 as well, so the
            // busiest goalie takes his place. If no goalie had ice time it remains 0.
            if (finished.GoalieOfRecord[side] == 0) finished.GoalieOfRecord[side] = busiest;
        }
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period)
            finished.ShotsByPeriod[period][side] = game.marks.ShotsByPeriod[side][period];
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period) {
            // In the flat tables a side's periods begin just after side * stride: with stride P,
            // side 1 has cells P+1 to 2P and side 2 has 2P+1 to 3P. The stride is the engine's
            // period count and the loop bound is this namespace's, so a bound larger than the
            // stride would run into the next side's cells.
            finished.ScoringChancesByPeriod[period][side] =
                game.endStage.ScoringChancesByPeriod[side * engine::kPeriodSlots + period];
            finished.BlockedShotsByPeriod[period][side] = game.resolution.PeriodBlockedShots[side][period];
            finished.PowerPlaysByPeriod[period][side] =
                game.specialTeams.PowerPlayOpportunitiesByPeriod[side * engine::kPeriodSlots + period];
            finished.PowerPlayGoalsByPeriod[period][side] =
                game.endStage.TeamPowerPlayGoalsByPeriod[side][period];
        }
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period)
            finished.GoalsByPeriod[period][side] = game.endStage.GoalsByPeriod[period][side];
        // The engine keeps fewer scorers per side than the goal list holds.
        for (std::size_t goal = 1; goal < game.endStage.GoalScorers.size(); ++goal)
            finished.GoalScorers[side][goal] = game.endStage.GoalScorers[goal][side];
        int powerPlayGoals = 0;
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            finished.PowerPlaySeconds[side][slot] = game.energy.GamePowerPlaySeconds[side][slot];
            finished.ShortHandedSeconds[side][slot] = game.energy.GameShortHandSeconds[side][slot];
            finished.GameEjections[side][slot] = game.penalty.GameMisconduct[side][slot];
            finished.SuspensionGames[side][slot] = game.penalty.SuspensionGames[side][slot];
            finished.GameInjuryStatus[side][slot] = game.injury.GameInjuryStatus[side][slot];
            finished.OneGameInjuryListed[side][slot] = game.injury.OneGameInjuryListed[side][slot];
            // The incidents kept for a player are the engine's count of his instigator penalties,
            // not all of his penalties; those go into the penalty counts below.
            finished.IncidentsThisGame[side][slot] = game.penalty.GameInstigatorCount[side][slot];
            finished.MisconductThisGame[side][slot] = game.penalty.MisconductThisGame[side][slot] != 0;
            finished.PenaltyCounts[side][slot] = game.penalty.GamePenaltyCount[side][slot];
            finished.PlayerScoringChances[side][slot] = game.endStage.PlayerScoringChances[side][slot];
            finished.GoalieSaveRun[side][slot] = game.endStage.GoalieSaveRun[side][slot];
            // Packs four pairs of tables into one numbered 1 to 8. For f = 2 the goals go to 2,
            // the shots to 4, the misses to 6 and the blocks to 8.
            for (std::size_t f = 1; f <= 2; ++f) {
                finished.EvenOnIce[f][side][slot] = game.endStage.EvenGoalsOnIce[f][side][slot];
                finished.EvenOnIce[2 + f][side][slot] = game.endStage.EvenShotsOnIce[f][side][slot];
                finished.EvenOnIce[4 + f][side][slot] = game.endStage.EvenMissesOnIce[f][side][slot];
                finished.EvenOnIce[6 + f][side][slot] = game.endStage.EvenBlocksOnIce[f][side][slot];
            }
            finished.GoalieGameAdjustment[side][slot] = game.calibration.GoalieForm[side][slot];
            const auto& p = game.Sides.SidePlayers[side][slot];
            // The side's power-play goals are summed from its players' lines for this game. Empty
            // slots and players whose team is not the side's are passed over, so leftover figures
            // in such a slot don't swell the total.
            if (p.PlayerNumber != 0 && p.TeamNumber == game.Sides.SideTeam[side])
                powerPlayGoals += p.Stats[idx(kGameKind)].PowerPlayGoals;
        }
        finished.PowerPlayGoals[side] = powerPlayGoals;
    }
}

}  // namespace season
