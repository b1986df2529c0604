#include "season/GamePosting.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/records/NewsTicker.h"
#include "core/records/ScheduleEntry.h"
#include "core/records/ScheduleFiles.h"
#include "core/settings/WordLists.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "engine/game/Game.h"
#include "platform/Bytes.h"
#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "season/BoxScoreFile.h"
#include "season/GameHighlights.h"
#include "season/LeadersFile.h"
#include "season/PlayoffBracket.h"
#include "season/RecordsPosting.h"
#include "season/Top40File.h"

namespace season {

namespace {

namespace fs = std::filesystem;

// Kept beside "SCORES" under a store: the number the next box score file takes, so a run of
// postings does not look through the folder and every game for it.
struct NextBoxNumber {
    std::size_t number = 0;
};
// Kept beside the schedule file under a store: its bytes are those a posting's save left.
struct ScheduleAsPosted {};

constexpr int kGoalieSecondsForStreak = 3001;  // a full game in net, for the shutout streak
constexpr int kSavesForStreak = 10;
constexpr int kHatTrickGoals = 3;
constexpr int kLastShutoutMinutes = 50;  // the last-game line's shutout: a full game in net
constexpr int kLastShutoutSaves = 16;
constexpr int kFirstPairCeiling = 251;  // the first season byte of the ten pairs wraps to 0 here
constexpr int kShiftsCeiling = 30000;   // a team block's Shifts counter is held here
constexpr int kDivisionCeiling = 200;
constexpr int kStreakWrap = 100;
constexpr int kTieStreak = 99;
constexpr std::size_t kTeamShiftsIndex = 0;  // Shifts is the first of the trailing Integers

// Counters keep the widths of their fields; a count never wraps past the top.
void addTo(std::uint8_t& field, int amount) {
    field = static_cast<std::uint8_t>(std::clamp(field + amount, 0, 255));
}
void addTo(std::int16_t& field, int amount) {
    field = static_cast<std::int16_t>(std::clamp(field + amount, -32768, 32767));
}
void addTo(std::int32_t& field, std::int64_t amount) {
    field = static_cast<std::int32_t>(std::clamp<std::int64_t>(field + amount, INT32_MIN, INT32_MAX));
}
template <class Field>
void raiseTo(Field& field, int value) {
    if (value > field) field = static_cast<Field>(value);
}

int otherSide(int side) { return side == 1 ? 2 : 1; }

bool belongsToSide(const core::GameSides& sides, int side, int slot) {
    const auto& p = sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    return p.PlayerNumber != 0 && p.TeamNumber == sides.SideTeam[static_cast<std::size_t>(side)];
}

core::PlayerRecord& playerAt(core::GameSides& sides, int side, int slot) {
    return sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}

template <class T>
const T& at(const PerSlot<T>& table, int side, int slot) {
    return table[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
}
template <class T>
const T& at(const PerSide<T>& table, int side) {
    return table[static_cast<std::size_t>(side)];
}

constexpr int kGameKind = 3;    // the current game's statistics block
constexpr int kSeasonKind = 2;  // the replayed season's
std::size_t idx(int kind) { return core::PlayerRecord::kindIndex(kind); }

int totalOf(const FinishedGame& g, int side) { return at(g.SideScores, side) + at(g.ShootoutGoals, side); }
bool shootoutHeld(const FinishedGame& g) { return g.ShootoutRound >= 2; }
bool anyShootoutGoal(const FinishedGame& g) {
    return at(g.ShootoutGoals, 1) >= 1 || at(g.ShootoutGoals, 2) >= 1;
}

// The side with the greater total, 0 when level.
int winningSide(const FinishedGame& g) {
    if (totalOf(g, 2) > totalOf(g, 1)) return 2;
    if (totalOf(g, 1) > totalOf(g, 2)) return 1;
    return 0;
}

std::string plainNumber(int n) { return std::to_string(n); }

std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

core::TeamRecord& teamOf(core::League& league, int team) {
    return league.Teams.at(static_cast<std::size_t>(team));
}
const core::TeamRecord& teamOf(const core::League& league, int team) {
    return league.Teams.at(static_cast<std::size_t>(team));
}

// The Integer at a file offset inside the team's per-game counter bytes (1114..1169).
constexpr std::size_t kGameCountersOffset = 1114;
std::int16_t counterAt(const core::TeamRecord& t, std::size_t fileOffset) {
    return platform::getI16(t.GameCounters.data(), fileOffset - kGameCountersOffset);
}
void addCounter(core::TeamRecord& t, std::size_t fileOffset, int amount) {
    std::int16_t v = counterAt(t, fileOffset);
    addTo(v, amount);
    platform::putI16(t.GameCounters.data(), fileOffset - kGameCountersOffset, v);
}
std::uint8_t& counterByte(core::TeamRecord& t, std::size_t fileOffset) {
    return t.GameCounters.at(fileOffset - kGameCountersOffset);
}
// The team's fights of the season, an Integer outside the named counters.
constexpr std::size_t kTeamFightsOffset = 1172;
void addTeamFights(core::TeamRecord& t, int fights) {
    if (t.raw.size() < core::TeamRecord::kLength) t.raw.resize(core::TeamRecord::kLength, 0);
    std::int16_t v = platform::getI16(t.raw.data(), kTeamFightsOffset);
    addTo(v, fights);
    platform::putI16(t.raw.data(), kTeamFightsOffset, v);
}

// Adds a player's game block into a team block, field by field as the team block keeps them.
void addIntoTeamBlock(core::TeamStatsBlock& team, const core::StatBlockRecord& p) {
    auto& lead = team.LeadIntegers;
    addTo(lead[0], p.GamesPlayed);
    addTo(lead[1], p.GamesStarted);
    addTo(lead[2], p.Goals);
    addTo(lead[3], p.Assists);
    addTo(lead[4], p.PenaltyMinutes);
    addTo(team.Longs[0], p.IceSeconds);
    addTo(team.Longs[1], p.PowerPlaySeconds);
    addTo(team.Longs[2], p.ShortHandedSeconds);
    auto& tr = team.TrailIntegers;
    if (tr[kTeamShiftsIndex] > kShiftsCeiling) tr[kTeamShiftsIndex] = kShiftsCeiling;
    const int trail[17] = {p.Shifts,
                           p.ShotsOnGoal,
                           p.PowerPlayGoals,
                           p.PowerPlayAssists,
                           p.ShortHandedGoals,
                           p.ShortHandedAssists,
                           p.FaceoffsWon,
                           p.FaceoffsLost,
                           p.GameWinningGoals,
                           p.MissedShots,
                           p.PenaltyShotAttempts,
                           p.PenaltyShotGoals,
                           p.Giveaways,
                           p.EmptyNetGoals,
                           p.Hits,
                           p.BlockedShots,
                           p.Takeaways};
    for (std::size_t i = 0; i < tr.size(); ++i) addTo(tr[i], trail[i]);
}

// ----- stages -----------------------------------------------------------------------------

void findScheduleGame(core::League& league, const core::GameSides& sides, FinishedGame& g) {
    if (g.CurrentGameIndex != 0) return;
    // The last unplayed match wins, as a scan to the end leaves it.
    for (std::size_t i = 0; i < league.ScheduleGames.size(); ++i) {
        const auto& s = league.ScheduleGames[i];
        if (s.Status == "P") continue;
        if (s.Day == g.GameDay && s.Month == g.CalendarMonth && s.HomeTeam == at(sides.SideTeam, 2) &&
            s.VisitorTeam == at(sides.SideTeam, 1)) {
            g.AutoplayGame = true;
            g.CurrentGameIndex = static_cast<int>(i) + 1;
        }
    }
}

void setGoalieDecisions(FinishedGame& g) {
    const int winner = winningSide(g);
    if (winner == 0) return;
    if (g.WinningGoalieSlot == 0) g.WinningGoalieSlot = at(g.GoalieOfRecord, winner);
    if (g.LosingGoalieSlot == 0) g.LosingGoalieSlot = at(g.GoalieOfRecord, otherSide(winner));
}

void setGameWinningGoal(FinishedGame& g) {
    g.GameWinningGoalSlot = 0;
    const int winner = winningSide(g);
    if (winner != 0) {
        const int goal = totalOf(g, otherSide(winner)) + 1;
        if (goal >= 1 && goal <= kGoalListCapacity)
            g.GameWinningGoalSlot =
                g.GoalScorers[static_cast<std::size_t>(winner)][static_cast<std::size_t>(goal)];
    }
    if (anyShootoutGoal(g)) g.GameWinningGoalSlot = 0;
}

void postMilestones(core::GameSides& sides, const FinishedGame& g) {
    for (int side = 1; side <= 2; ++side) {
        addTo(playerAt(sides, side, at(g.GoalieOfRecord, side)).GoalieStarts, 1);
    }
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            auto& p = playerAt(sides, side, slot);
            const auto& game = p.Stats[idx(kGameKind)];
            if (game.Goals >= kHatTrickGoals) addTo(p.HatTricks, 1);
            if (p.PlaysGoal == 1 && at(g.TimeOnIce, side, slot) >= kGoalieSecondsForStreak &&
                game.Saves >= kSavesForStreak) {
                if (game.GoalsAgainst == 0)
                    addTo(p.ShutoutStreak, 1);
                else
                    p.ShutoutStreak = 0;
            }
        }
    }
}

void postTeamCounters(core::League& league, const core::GameSides& sides, const FinishedGame& g, int s) {
    const int o = otherSide(s);
    auto& team = teamOf(league, at(sides.SideTeam, s));
    for (int period = 1; period <= kPeriodSlots; ++period) {
        for (int side : {s, o}) {
            addTo(team.LastTenGameValues[static_cast<std::size_t>(side - 1)]
                                        [static_cast<std::size_t>(period - 1)],
                  at(g.GoalsByPeriod[static_cast<std::size_t>(period)], side));
        }
    }
    addTo(team.SeasonCounters1076[0], at(g.ScoringChances, s));
    addTo(team.SeasonCounters1076[1], at(g.ScoringChances, o));
    addCounter(team, 1154, at(g.PowerPlayChances, s));
    addCounter(team, 1158, at(g.PowerPlayGoals, s));
    addCounter(team, 1162, at(g.PowerPlayChances, o));
    addCounter(team, 1166, at(g.PowerPlayGoals, o));
    addCounter(team, 1130, counterAt(team, 1132));
    if (counterByte(team, 1134) >= kFirstPairCeiling) counterByte(team, 1134) = 0;
    for (std::size_t k = 1; k <= 10; ++k) {
        addTo(counterByte(team, 1132 + 2 * k), counterByte(team, 1133 + 2 * k));
    }
    if (at(g.SideScores, o) < at(g.SideScores, s) && at(g.SideScores, o) == 0) addTo(team.TeamShutouts, 1);
    if (at(g.ShootoutGoals, o) < at(g.ShootoutGoals, s) && at(g.SideScores, o) == at(g.SideScores, s) &&
        shootoutHeld(g))
        addTo(team.ShootoutWins, 1);
}

void postPlayers(core::League& league, core::GameSides& sides, FinishedGame& g, int s, int overtimeLossPoint,
                 PerSide<int>& sideAssists) {
    const int o = otherSide(s);
    const int teamNumber = at(sides.SideTeam, s);
    auto& team = teamOf(league, teamNumber);
    auto& opponent = teamOf(league, at(sides.SideTeam, o));
    sideAssists[static_cast<std::size_t>(s)] = 0;
    const int winner = winningSide(g);

    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongsToSide(sides, s, slot)) continue;
        auto& p = playerAt(sides, s, slot);
        auto& game = p.Stats[idx(kGameKind)];
        auto& season = p.Stats[idx(kSeasonKind)];
        const std::int32_t toi = at(g.TimeOnIce, s, slot);

        sideAssists[static_cast<std::size_t>(s)] += game.Assists;
        p.LastGameGoals = game.Goals;
        p.LastGameAssists = static_cast<std::uint8_t>(std::clamp<int>(game.Assists, 0, 255));
        p.LastPenaltyMinutes = static_cast<std::uint8_t>(std::clamp<int>(game.PenaltyMinutes, 0, 255));
        p.LastGoalsAgainst = static_cast<std::uint8_t>(std::clamp<int>(game.GoalsAgainst, 0, 255));
        p.LastShutoutShots = static_cast<std::uint8_t>(std::clamp<int>(game.Saves, 0, 255));
        p.LastGameShutout = (at(g.SideScores, o) == 0 && at(g.SideScores, s) >= 1 &&
                             toi / 60 >= kLastShutoutMinutes && game.Saves >= kLastShutoutSaves)
                                ? 1
                                : 0;
        p.LastShutoutOpponent =
            padded(opponent.City.substr(0, std::min<std::size_t>(15, opponent.City.size())), 15);

        if (at(g.SideScores, s) > at(g.SideScores, o) && slot == g.GameWinningGoalSlot && slot != 0) {
            addTo(season.GameWinningGoals, 1);
            game.GameWinningGoals = 1;
        }
        addTo(p.SeasonFightCount, at(g.IncidentsThisGame, s, slot));
        if (game.GamesPlayed != 0) {
            if (game.Goals > 0)
                addTo(p.GoalStreak, 1);
            else
                p.GoalStreak = 0;
            if (game.Assists <= 0)
                p.AssistStreak = 0;
            else
                addTo(p.AssistStreak, 1);
            if (game.Goals + game.Assists < 1)
                p.PointStreak = 0;
            else
                addTo(p.PointStreak, 1);
        }
        if (game.GamesPlayed == 1) {
            if (at(g.MisconductThisGame, s, slot))
                p.GamesWithoutMisconduct = 0;
            else
                addTo(p.GamesWithoutMisconduct, 1);
        }
        if (p.SuspensionGames != 0 && at(g.GameEjections, s, slot) == 0) p.SuspensionGames -= 1;
        if (p.InjuryReturnMonth != 0 &&
            (p.InjuryReturnMonth < g.GameMonth ||
             (p.InjuryReturnMonth == g.GameMonth && p.InjuryReturnDay <= g.GameDay))) {
            p.InjuryReturnMonth = 0;
            p.InjuryReturnDay = 0;
            p.InactiveMark = 0;
        }

        if (p.TeamNumber != teamNumber) continue;
        if (!sides.PlayoffGame) {
            if (p.GoalieInNetMark == 1)
                addTo(p.ConsecutiveGoalieGames, 1);
            else
                p.ConsecutiveGoalieGames = 0;
        }
        if (game.GamesStarted == 1) addTo(season.GamesStarted, 1);
        if (toi >= 1) addTo(season.GamesPlayed, 1);
        addTo(season.IceSeconds, toi);
        addTo(season.PowerPlaySeconds, at(g.PowerPlaySeconds, s, slot));
        addTo(season.ShortHandedSeconds, at(g.ShortHandedSeconds, s, slot));

        if (p.PlaysGoal == 1 && toi >= 1 && at(g.SideScores, o) == 0) {
            bool alone = true;
            for (int other = 1; other <= core::kSideSlots; ++other) {
                if (other == slot) continue;
                const auto& q = playerAt(sides, s, other);
                if (q.PlayerNumber != 0 && q.PlaysGoal == 1 && at(g.TimeOnIce, s, other) >= 1) alone = false;
            }
            if (alone) addTo(season.Shutouts, 1);
        }
        if (winner == s) {
            if (slot == g.WinningGoalieSlot) addTo(season.Wins, 1);
        } else if (winner == 0) {
            if (slot == at(g.TieGoalieSlots, s)) addTo(season.Ties, 1);
        } else if (slot == g.LosingGoalieSlot) {
            if (overtimeLossPoint == 1 && g.OvertimeLossFlag)
                addTo(season.OvertimeLosses, 1);
            else
                addTo(season.Losses, 1);
        }

        raiseTo(p.HighPoints, game.Goals + game.Assists);
        auto& highs = p.GameHighs[idx(kSeasonKind)];
        raiseTo(highs.ShotsOnGoal, game.ShotsOnGoal);
        raiseTo(highs.Goals, game.Goals);
        raiseTo(highs.Assists, game.Assists);
        raiseTo(highs.Hits, game.Hits);
        raiseTo(highs.MissedShots, game.MissedShots);
        raiseTo(highs.BlockedShots, game.BlockedShots);
        raiseTo(highs.PenaltyMinutes, game.PenaltyMinutes);
        raiseTo(highs.PowerPlayGoals, game.PowerPlayGoals);
        raiseTo(highs.Giveaways, game.Giveaways);
        raiseTo(highs.Takeaways, game.Takeaways);
        raiseTo(highs.FaceoffsWon, game.FaceoffsWon);
        raiseTo(highs.FaceoffsLost, game.FaceoffsLost);
        raiseTo(highs.GoalsAgainst, game.GoalsAgainst);
        raiseTo(highs.Saves, game.Saves);
        raiseTo(highs.IceSeconds, static_cast<int>(std::floor(toi / 60.0 + 0.5)));

        if (s == 2) {
            auto& home = p.HomeStats[idx(kSeasonKind)];
            if (toi >= 1) addTo(home.GamesPlayed, 1);
            addTo(home.IceSeconds, toi);
            addTo(home.ShotsOnGoal, game.ShotsOnGoal);
            addTo(home.Goals, game.Goals);
            addTo(home.Assists, game.Assists);
            addTo(home.MissedShots, game.MissedShots);
            addTo(home.Giveaways, game.Giveaways);
            addTo(home.Takeaways, game.Takeaways);
            addTo(home.BlockedShots, game.BlockedShots);
            addTo(home.FaceoffsWon, game.FaceoffsWon);
            addTo(home.FaceoffsLost, game.FaceoffsLost);
            addTo(home.PowerPlayGoals, game.PowerPlayGoals);
            addTo(home.ShortHandedGoals, game.ShortHandedGoals);
            addTo(home.Hits, game.Hits);
            addTo(home.PenaltyMinutes, game.PenaltyMinutes);
            addTo(home.PlusMinus, game.PlusMinus);
            addTo(home.GoalsAgainst, game.GoalsAgainst);
            addTo(home.Saves, game.Saves);
        }
        addCounter(team, 1122, p.GameGameMisconducts);
        addCounter(team, 1116, p.GameMinors);
        addCounter(team, 1114, p.GameMajors);
        addCounter(team, 1120, p.GameMisconducts);
        addTeamFights(team, p.CurrentGameFights);
        addIntoTeamBlock(team.TeamStatsA[0], game);
        if (s == 2) addIntoTeamBlock(team.TeamStatsC[0], p.HomeStats[idx(kGameKind)]);
        addIntoTeamBlock(opponent.TeamStatsB[0], game);
    }
}

void postStandings(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                   int overtimeLossPoint) {
    GameResult r;
    r.VisitorTeam = at(sides.SideTeam, 1);
    r.HomeTeam = at(sides.SideTeam, 2);
    r.Scores = {at(g.SideScores, 1), at(g.SideScores, 2)};
    if (shootoutHeld(g)) r.ShootoutGoals = {at(g.ShootoutGoals, 1), at(g.ShootoutGoals, 2)};
    r.Overtime = g.OvertimeLossFlag;
    r.NeutralIce = g.NeutralIce;
    PostGameResult(league.Teams, r, overtimeLossPoint);
}

// Scores as stored: after a shootout the winner's score counts the shootout goal.
std::array<std::int16_t, 2> storedScores(const FinishedGame& g) {
    std::array<std::int16_t, 2> scores{static_cast<std::int16_t>(at(g.SideScores, 1)),
                                       static_cast<std::int16_t>(at(g.SideScores, 2))};
    if (at(g.ShootoutGoals, 1) != at(g.ShootoutGoals, 2)) {
        scores[at(g.ShootoutGoals, 1) > at(g.ShootoutGoals, 2) ? 0 : 1] += 1;
    }
    return scores;
}

std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

std::size_t playedGamesOnFile(const std::filesystem::path& leagueFolder) {
    const auto length =
        platform::existingFileLength(platform::findInFolder(leagueFolder, core::kScoresFileName));
    return length ? core::PlayedGameCountForLength(static_cast<std::size_t>(*length)) : 0;
}

// Adds game n as record n of "SCORES" without rewriting the n - 1 before it. The bytes are those
// a whole rewrite leaves (the gap after a short last record reads as zeros).
void appendPlayedGame(const std::filesystem::path& leagueFolder, std::size_t n,
                      const core::GameRecord& game) {
    platform::writeFileAt(platform::findInFolder(leagueFolder, core::kScoresFileName),
                          (n - 1) * core::GameRecord::kLength, platform::packRecord(game));
}

std::string boxFileNameFor(std::size_t n) { return "BOX" + std::to_string(n) + ".BOX"; }

// Returns whether other entries changed too (the marked games after a watched one).
bool writeScheduleEntry(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                        int overtimeLossPoint, const std::string& boxFileName) {
    auto& e = league.ScheduleGames.at(static_cast<std::size_t>(g.CurrentGameIndex - 1));
    e.OvertimeKind = 0;
    for (int side = 1; side <= 2; ++side) {
        e.ShotTotal[static_cast<std::size_t>(side - 1)] = byteOf(at(g.ShotsOnGoal, side));
        e.PimTotal[static_cast<std::size_t>(side - 1)] = byteOf(at(g.TeamPenaltyMinutes, side));
    }
    e.GameStars = g.StarLines;
    e.Status = "P";
    if (g.OvertimeLossFlag) e.OvertimeKind = 1;
    if (shootoutHeld(g)) e.OvertimeKind = 2;
    const auto scores = storedScores(g);
    e.VisitorScore = scores[0];
    e.HomeScore = scores[1];
    for (int side = 1; side <= 2; ++side) {
        const std::string text = StandingTextOf(teamOf(league, at(sides.SideTeam, side)), overtimeLossPoint);
        if (!text.empty()) e.RecordAfterGame[static_cast<std::size_t>(side - 1)] = text;
    }
    e.PlayoffFlag = sides.PlayoffGame ? "Y" : "N";
    e.BoxFile = boxFileName;
    e.GameKindLetter = sides.PlayoffGame ? "P" : "L";
    // A game a person coached or watched ends the run of marked games after it.
    if (at(sides.SideControl, 1) == "H" || at(sides.SideControl, 2) == "H" || g.HumanWatching) {
        for (auto& other : league.ScheduleGames)
            if (other.Status == "N") other.Status = "U";
        return true;
    }
    return false;
}

core::GameRecord playedGameRecord(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                                  int overtimeLossPoint, int regulationPeriods,
                                  const PerSide<int>& sideAssists, const std::string& boxFileName) {
    core::GameRecord r;
    r.raw.assign(core::GameRecord::kLength, 0);
    r.CoachFlags = {at(sides.SideControl, 1), at(sides.SideControl, 2)};
    // An exchanged game keeps who coached its sides on the machine that played it, as that
    // machine's own played-games record has it: the two copies of the league agree.
    if (g.ImportedGame)
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string& flag = g.ImportedGame->SideControl[i + 1];
            if (flag == "H" || flag == "C") r.CoachFlags[i] = flag;
        }
    r.Month = byteOf(g.CalendarMonth);
    r.Day = byteOf(g.GameDay);
    r.Year = static_cast<std::int16_t>(g.GameYear);
    r.ScoresMarker = 99;
    r.PlayedDateText = g.EntryDate;
    r.TeamMarker = 99;
    for (int side = 1; side <= 2; ++side) {
        const int o = otherSide(side);
        const std::size_t i = static_cast<std::size_t>(side - 1);
        auto& t = teamOf(league, at(sides.SideTeam, side));
        r.SideStatA[i] = byteOf(counterByte(t, 1145) + counterByte(t, 1147) + counterByte(t, 1149));
        r.AssistTotal[i] = byteOf(at(sideAssists, side));
        r.ShotTotal[i] = byteOf(at(g.ShotsOnGoal, side));
        r.PimTotal[i] = byteOf(at(g.TeamPenaltyMinutes, side));
        r.GamePowerPlays[i] = byteOf(at(g.PowerPlayChances, side));
        r.GamePowerPlayGoals[i] = byteOf(at(g.PowerPlayGoals, side));
        r.GamePowerPlaysAgainst[i] = byteOf(at(g.PowerPlayChances, o));
        r.GamePowerPlayGoalsAgainst[i] = byteOf(at(g.PowerPlayGoals, o));
        r.AttackSeconds[i] = static_cast<std::int16_t>(std::clamp(at(g.TimeOfAttack, side), 0, 32767));
        r.FaceoffTotal[i] = byteOf(at(g.FaceoffsWon, side));
        r.RecordAfterGame[i] = StandingTextOf(t, overtimeLossPoint);
    }
    r.OvertimeKind = 0;
    if (g.CurrentPeriod > regulationPeriods) r.OvertimeKind = 1;
    if (shootoutHeld(g)) r.OvertimeKind = 2;
    r.GameKindLetter = sides.PlayoffGame ? "P" : "L";
    r.PlayoffFlag = sides.PlayoffGame ? "Y" : "N";
    r.PlayoffGameNumber = sides.PlayoffGame ? byteOf(g.PlayoffSeriesIndex) : 0;
    r.VisitorTeam = at(sides.SideTeam, 1);
    r.HomeTeam = at(sides.SideTeam, 2);
    const auto scores = storedScores(g);
    r.VisitorScore = scores[0];
    r.HomeScore = scores[1];
    r.Status = "P";
    r.BoxFile = boxFileName;
    return r;
}

// The day after (month, day) of the calendar, February always of 28 days.
void nextCalendarDay(int& month, int& day) {
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    ++day;
    if (month < 1 || month > 12 || day > kDays[month]) {
        day = 1;
        month = month >= 12 ? 1 : month + 1;
    }
}

std::string trimmedRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void postPlayoffSeries(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                       const std::string& boxFileName) {
    const int s = g.PlayoffSeriesIndex;
    if (s < 1 || s > core::kPlayoffSeriesCount) return;
    auto& p = league.Playoffs;
    const auto si = static_cast<std::size_t>(s);
    const int winner = totalOf(g, 1) < totalOf(g, 2) ? 2 : 1;
    const auto scores = storedScores(g);
    p.SeriesLastVisitorGoals[si] = byteOf(scores[0]);
    p.SeriesLastHomeGoals[si] = byteOf(scores[1]);
    p.SeriesDateMonth[si] = byteOf(g.CalendarMonth);
    p.SeriesDateDay[si] = byteOf(g.GameDay);
    int month = g.CalendarMonth;
    int day = g.GameDay;
    nextCalendarDay(month, day);
    const int winnerTeam = at(sides.SideTeam, winner);
    bool decided = false;
    const int needed = p.WinsNeeded[static_cast<std::size_t>(PlayoffRoundOf(s))];
    if (winnerTeam == p.SeriesVisitor[si]) {
        addTo(p.SeriesVisitorWins[si], 1);
        decided = p.SeriesVisitorWins[si] == needed;
    } else if (winnerTeam == p.SeriesHome[si]) {
        addTo(p.SeriesHomeWins[si], 1);
        decided = p.SeriesHomeWins[si] == needed;
    }
    // A series goes on every other day.
    if (!decided) nextCalendarDay(month, day);
    p.SeriesStartMonth[si] = byteOf(month);
    p.SeriesStartDay[si] = byteOf(day);

    const int gameSlot = p.SeriesHomeWins[si] + p.SeriesVisitorWins[si];
    if (gameSlot >= 0 && gameSlot <= 7) {
        const std::size_t e = core::PlayoffRecord::gameEntry(gameSlot, s);
        p.GameResults[e] = trimmedRight(teamOf(league, at(sides.SideTeam, 1)).City) + " " +
                           plainNumber(at(g.SideScores, 1)) + " " +
                           trimmedRight(teamOf(league, at(sides.SideTeam, 2)).City) + " " +
                           plainNumber(at(g.SideScores, 2));
        p.GameBoxFiles[e] = boxFileName;
        p.GameMonths[e] = byteOf(g.GameMonth);
        p.GameDays[e] = byteOf(g.GameDay);
    }
    if (decided && s < 15) {
        static constexpr int kFirst[16] = {0, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 0};
        static constexpr int kSecond[16] = {0, 10, 10, 9, 9, 12, 12, 11, 11, 0, 0, 0, 0, 0, 0, 0};
        auto hasRoom = [&](int t) {
            return t != 0 && (p.SeriesHome[static_cast<std::size_t>(t)] == 0 ||
                              p.SeriesVisitor[static_cast<std::size_t>(t)] == 0);
        };
        int target = kFirst[s];
        if (!hasRoom(target)) target = hasRoom(kSecond[s]) ? kSecond[s] : 0;
        if (target != 0) {
            const auto ti = static_cast<std::size_t>(target);
            if (p.SeriesHome[ti] == 0)
                p.SeriesHome[ti] = static_cast<std::int16_t>(winnerTeam);
            else
                p.SeriesVisitor[ti] = static_cast<std::int16_t>(winnerTeam);
            p.SeriesStartMonth[ti] = 0;
            p.SeriesStartDay[ti] = 0;
        }
    }
    core::SavePlayoffs(p, league.LeagueFolder);
}

// A side's record as the stored game keeps it: wins, losses, ties and overtime losses joined by
// "-", cut to the field's 8 characters (41-30-8-3 is kept as 41-30-8-).
std::string storedSeasonRecord(const core::TeamRecord& t) {
    const std::string text = plainNumber(t.ReplayWins) + "-" + plainNumber(t.ReplayLosses) + "-" +
                             plainNumber(t.ReplayTies) + "-" + plainNumber(t.ReplayOvertimeLosses);
    return text.substr(0, 8);
}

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
        b.SeasonRecord[s] = storedSeasonRecord(teamOf(league, sides.SideTeam[s]));
        b.GoalieOfRecord[s] = g.GoalieOfRecord[s];
        b.SideControl[s] = sides.SideControl[s];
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
    const int winner = winningSide(g);
    if (winner != 0) b.DecisionSides = {winner, otherSide(winner)};
    b.CurrentPeriod = g.CurrentPeriod;
    b.GameKind = sides.GameKind;
    b.AutoplayGame = g.AutoplayGame;
    b.CurrentGameIndex = g.CurrentGameIndex;
    b.GameDay = g.GameDay;
    b.GameMonth = g.GameMonth;
    b.GameYear = g.GameYear;
    b.SaveDate = g.EntryDate;
    b.PlayoffGame = sides.PlayoffGame;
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
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period)
            b.PeriodScoringChances[period][s] = g.ScoringChancesByPeriod[period][s];
        b.ScoringChances[s] = g.ScoringChances[s];
        const std::size_t used = std::min<std::size_t>(g.GoaliesUsed[s].size(), 3);
        for (std::size_t k = 0; k < used; ++k) b.GoaliesUsed[s][k] = g.GoaliesUsed[s][k];
        b.GoaliesUsedCount[s] = static_cast<int>(g.GoaliesUsed[s].size());
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            const auto& p = sides.SidePlayers[s][slot];
            b.GameStats[s][slot] = p.Stats[idx(kGameKind)];
            b.GameInjuryStatus[s][slot] = g.GameInjuryStatus[s][slot];
            b.IncidentsThisGame[s][slot] = g.IncidentsThisGame[s][slot];
            b.GameFights[s][slot] = p.CurrentGameFights;
            b.GameMajors[s][slot] = p.GameMajors;
            b.GameMinors[s][slot] = p.GameMinors;
            b.GameMisconducts[s][slot] = p.GameMisconducts;
            b.PlayerScoringChances[s][slot] = g.PlayerScoringChances[s][slot];
            if (belongsToSide(sides, side, static_cast<int>(slot))) {
                b.TeamHits[s] += p.Stats[idx(kGameKind)].Hits;
                b.TeamBlocks[s] += p.Stats[idx(kGameKind)].BlockedShots;
                b.MissedShots[s] += p.Stats[idx(kGameKind)].MissedShots;
            }
        }
    }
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

// Both sides in one save, so each team file is written once per game.
void saveSides(PostingContext& ctx) {
    int month = ctx.game.GameMonth;
    int day = ctx.game.GameDay;
    core::TeamLoad visitor{ctx.league, ctx.era, ctx.dice, ctx.sides, at(ctx.sides.SideTeam, 1),
                           1,          month,   day,      {}};
    core::TeamLoad home{ctx.league, ctx.era, ctx.dice, ctx.sides, at(ctx.sides.SideTeam, 2),
                        2,          month,   day,      {}};
    core::TeamLoad* loads[] = {&visitor, &home};
    core::SaveTeams(loads, &ctx.game.TimeOnIce);
}

int sumOverSide(const core::GameSides& sides, int side, int (*field)(const core::StatBlockRecord&)) {
    int total = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (belongsToSide(sides, side, slot))
            total += field(sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]
                               .Stats[idx(kGameKind)]);
    return total;
}

core::TickerSide tickerSide(const core::League& league, const core::GameSides& sides, const FinishedGame& g,
                            int side) {
    core::TickerSide t;
    t.Team = at(sides.SideTeam, side);
    t.Goals = static_cast<std::int16_t>(at(g.SideScores, side));
    const auto& team = teamOf(league, t.Team);
    t.Abbreviation = team.Abbreviation;
    t.Streak = team.SeasonCounter1179;
    const int goalie = at(g.GoalieOnIceSlot, side);
    t.GoalieOnIce = goalie != 0;
    if (goalie >= 1 && goalie <= core::kSideSlots) {
        const auto& p = sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(goalie)];
        t.GoalieLastName = p.LastName;
        t.GoalieSaves = p.Stats[idx(kGameKind)].Saves;
    }
    return t;
}

// The final score's snapshot on the ticker.
void appendFinalTicker(const core::League& league, const core::GameSides& sides, FinishedGame& g) {
    core::TickerGame t;
    t.GameMonth = g.GameMonth;
    t.GameDay = g.GameDay;
    t.CurrentPeriod = g.CurrentPeriod;
    t.PeriodSecondsLeft = 0;
    t.GameOver = true;
    t.Visitor = tickerSide(league, sides, g, 1);
    t.Home = tickerSide(league, sides, g, 2);
    std::int16_t sequence = static_cast<std::int16_t>(g.TickerSequence);
    core::AppendTickerRecord(t, g.TickerText, sequence, league.LeagueFolder);
    g.TickerSequence = sequence;
}

// The injury names are the program's fixed list: a caller that hands none over gets it, so an
// injury is never posted without its name.
InjuryWords injuryWords(const PostingContext& ctx) {
    static const core::WordTables program = [] {
        core::WordTables words;
        core::LoadInjuryNames(words);
        return words;
    }();
    InjuryWords words = ctx.words;
    if (!words.InjuryNames) words.InjuryNames = &program.InjuryNames;
    return words;
}

// The all-leagues records book is kept in a folder of its own that exists; a league kept in
// that very folder has only the one book, which takes the game once.
bool keepsAllTimeRecords(const PostingContext& ctx) {
    std::error_code ec;
    if (ctx.allTimeRecordsFolder.empty() || !std::filesystem::is_directory(ctx.allTimeRecordsFolder, ec))
        return false;
    return !std::filesystem::equivalent(ctx.allTimeRecordsFolder, ctx.league.LeagueFolder, ec);
}

// One posting's changes to the league's files (and the all-leagues records book), made together
// or not at all. Left without commit() (a stage or a file failed) or failing at its commit, the
// posting's changes are undone, the run's games still pending are committed, and the league in
// memory is read again from its files: nothing of the game stays, and a retry posts it once.
class PostingTransaction {
public:
    explicit PostingTransaction(PostingContext& ctx) : ctx_(ctx), transaction_(ctx.league.LeagueFolder) {
        if (keepsAllTimeRecords(ctx)) transaction_.store().cover(ctx.allTimeRecordsFolder);
    }
    PostingTransaction(const PostingTransaction&) = delete;
    PostingTransaction& operator=(const PostingTransaction&) = delete;
    ~PostingTransaction() {
        if (committed_) return;
        transaction_.rollback();
        try {
            transaction_.store().commit();
        } catch (const std::exception&) {
            // Those games are lost with this one; the league read below no longer holds them.
        }
        reloadLeague();
    }
    void commit() {
        committed_ = true;  // a failure from here on is handled here
        try {
            transaction_.commit();
        } catch (...) {
            reloadLeague();
            throw;
        }
    }

private:
    void reloadLeague() noexcept {
        try {
            const std::filesystem::path folder = ctx_.league.LeagueFolder;
            core::LoadLeague(ctx_.league, folder, ctx_.era);
        } catch (const std::exception&) {
            // The failure that brought us here is the one the user hears of.
        }
    }
    PostingContext& ctx_;
    platform::FolderTransaction transaction_;
    bool committed_ = false;
};

}  // namespace

void PostGameResult(std::vector<core::TeamRecord>& teams, const GameResult& r, int overtimeLossPoint) {
    auto teamAt = [&teams](int team) -> core::TeamRecord& {
        return teams.at(static_cast<std::size_t>(team));
    };
    const std::array<int, 3> sideTeam{0, r.VisitorTeam, r.HomeTeam};
    const std::array<int, 3> scores{0, r.Scores[0], r.Scores[1]};
    const std::array<int, 3> shootoutGoals{0, r.ShootoutGoals[0], r.ShootoutGoals[1]};
    int winner = 0;
    int loser = 0;
    if (scores[1] != scores[2]) {
        winner = scores[1] < scores[2] ? 2 : 1;
        loser = otherSide(winner);
    }
    const bool shootout = winner == 0 && shootoutGoals[1] != shootoutGoals[2];
    if (shootout) {
        winner = shootoutGoals[1] < shootoutGoals[2] ? 2 : 1;
        loser = otherSide(winner);
        // The deciding shootout goal counts as one goal for the winner.
        addTo(teamAt(sideTeam[static_cast<std::size_t>(winner)]).ReplayGoalsFor(), 1);
        addTo(teamAt(sideTeam[static_cast<std::size_t>(loser)]).ReplayGoalsAgainst(), 1);
    }
    auto& home = teamAt(r.HomeTeam);

    if (winner == 0) {
        for (int side = 1; side <= 2; ++side) {
            auto& t = teamAt(sideTeam[static_cast<std::size_t>(side)]);
            addTo(t.ReplayTies, 1);
            t.SeasonCounter1179 = kTieStreak;
        }
    } else {
        auto& w = teamAt(sideTeam[static_cast<std::size_t>(winner)]);
        auto& l = teamAt(sideTeam[static_cast<std::size_t>(loser)]);
        addTo(w.ReplayWins, 1);
        if (shootout)
            addTo(l.ReplayOvertimeLosses, 1);
        else if (r.Overtime && overtimeLossPoint == 1)
            addTo(l.ReplayOvertimeLosses, 1);
        else
            addTo(l.ReplayLosses, 1);
        // Streaks: a tie (99) counts as neither a win nor a loss run.
        w.SeasonCounter1179 =
            w.SeasonCounter1179 < 0 ? 1 : static_cast<std::int16_t>(w.SeasonCounter1179 + 1);
        if (w.SeasonCounter1179 >= kStreakWrap) w.SeasonCounter1179 = 1;
        l.SeasonCounter1179 =
            l.SeasonCounter1179 >= 1 ? -1 : static_cast<std::int16_t>(l.SeasonCounter1179 - 1);
    }

    if (!r.NeutralIce) {
        if (winner == 1) {
            if (!(overtimeLossPoint == 1 && r.Overtime)) addTo(home.HomeLosses, 1);
            if (r.Overtime) addTo(home.HomeOvertimeLosses, 1);
        } else if (winner == 2) {
            addTo(home.HomeWins, 1);
        } else {
            addTo(home.HomeTies, 1);
        }
    }

    for (int side = 1; side <= 2; ++side) {
        auto& t = teamAt(sideTeam[static_cast<std::size_t>(side)]);
        for (std::size_t k = 10; k >= 2; --k) t.LastGameResults[k] = t.LastGameResults[k - 1];
        std::string letter = "T";
        if (side == winner) letter = "W";
        if (side == loser) letter = r.Overtime ? "O" : "L";
        t.LastGameResults[1] = letter;
    }

    if (winner != 0 && (r.VisitorTeam + 11) / 12 == (r.HomeTeam + 11) / 12) {
        auto& w = teamAt(sideTeam[static_cast<std::size_t>(winner)]);
        auto& l = teamAt(sideTeam[static_cast<std::size_t>(loser)]);
        if (w.StandingsMarks[0] > kDivisionCeiling) w.StandingsMarks[0] = kDivisionCeiling;
        if (l.StandingsMarks[1] > kDivisionCeiling) l.StandingsMarks[1] = kDivisionCeiling;
        addTo(w.StandingsMarks[0], 1);
        addTo(l.StandingsMarks[1], 1);
    }
}

BoxScoreInput BoxScoreInputOf(const core::League& league, const core::GameSides& sides, const FinishedGame& g,
                              const BoxScoreLayout& layout, const std::string& monthName) {
    BoxScoreInput in;
    in.league = &league;
    in.sides = &sides;
    in.MonthName = monthName;
    in.GameDay = g.GameDay;
    in.GameYear = g.GameYear;
    in.TodayText = g.EntryDate;
    in.NeutralIce = g.NeutralIce;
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
    if (sides.PlayoffGame && series >= 1 && series <= core::kPlayoffSeriesCount) {
        const auto& p = league.Playoffs;
        const auto s = static_cast<std::size_t>(series);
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
        if (in.GoaliesUsed[s].empty() && at(g.GoalieOfRecord, side) != 0)
            in.GoaliesUsed[s].push_back(at(g.GoalieOfRecord, side));
    }
    return in;
}

StoredGame StoredGameOf(const core::League& league, const core::GameSides& sides, const FinishedGame& game) {
    return storedGameOf(league, sides, game);
}

std::string StandingTextOf(const core::TeamRecord& team, int overtimeLossPoint) {
    if (overtimeLossPoint == 1)
        return plainNumber(team.ReplayWins) + "-" + plainNumber(team.ReplayLosses) + "-" +
               plainNumber(team.ReplayOvertimeLosses);
    if (overtimeLossPoint == 0)
        return plainNumber(team.ReplayWins) + "-" + plainNumber(team.ReplayLosses) + "-" +
               plainNumber(team.ReplayTies);
    return {};
}

void TakeEngineState(const engine::Game& game, FinishedGame& finished) {
    finished.NetClient = game.start.NetClient;
    finished.NeutralIce = game.flow.NeutralIce;
    finished.SideScores = game.score.SideScores;
    finished.ShootoutGoals = game.flow.ShootoutGoals;
    finished.ShootoutRound = game.flow.ShootoutRound;
    finished.CurrentPeriod = game.clock.CurrentPeriod;
    // The stars, once the end of the game has picked them (kept 1-based in the game).
    for (std::size_t k = 1; k <= 3; ++k) {
        finished.StarSides[k - 1] = game.control.StarSides[k];
        finished.StarSlots[k - 1] = game.control.StarSlots[k];
    }
    finished.OvertimeLossFlag = game.clock.OvertimeStarted || game.clock.OvertimePlayed;
    finished.GameMonth = game.start.GameMonth;
    finished.GameDay = game.start.GameDay;
    finished.PlayoffSeriesIndex = game.start.PlayoffSeries;
    finished.WinningGoalieSlot = game.endStage.WinningGoalie;
    finished.LosingGoalieSlot = game.endStage.LosingGoalie;
    // A shootout decides the game after the end stage set its goalies: the shootout's own
    // goalies of record stand, and its rounds are shown as the shootout grid kept them.
    for (auto& round : finished.ShootoutLines) round = {};
    if (game.flow.ShootoutRound >= 2) {
        if (game.control.WinningGoalieSlot != 0) {
            finished.WinningGoalieSlot = game.control.WinningGoalieSlot;
            finished.LosingGoalieSlot = game.control.LosingGoalieSlot;
        }
        for (std::size_t round = 1;
             round <= static_cast<std::size_t>(kShootoutRounds) && round < game.control.ShootoutLines.size();
             ++round)
            for (std::size_t side = 1; side <= 2; ++side)
                finished.ShootoutLines[round][side] = game.control.ShootoutLines[round][side];
    }
    finished.ScoringSummaryLines.clear();
    for (int n = 1; n <= game.endStage.ScoringSummaryCount &&
                    static_cast<std::size_t>(n) < game.endStage.ScoringSummary.size();
         ++n)
        finished.ScoringSummaryLines.push_back(game.endStage.ScoringSummary[static_cast<std::size_t>(n)]);
    finished.TieGoalieSlots = game.endStage.TiedGameGoalies;
    finished.InjuriesText = game.injury.OneGameInjuryList;
    finished.AnalysisMode = game.modes.AnalysisMode;
    finished.EjectionsText = game.penalty.EjectionList;
    finished.SuspensionText = game.penalty.SuspensionList;
    finished.PlayLog.clear();
    for (int n = 1; n <= game.log.PlayLogIndex && n <= engine::kPlayLogCapacity; ++n) {
        const auto& e = game.log.PlayLog[static_cast<std::size_t>(n)];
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
        for (std::size_t n = 1; n < 100 && game.marks.GoaliesUsed[side * 100 + n] != 0; ++n)
            finished.GoaliesUsed[side].push_back(game.marks.GoaliesUsed[side * 100 + n]);
        if (finished.GoaliesUsed[side].empty()) {
            // Without the engine's list: the side's goalies who played, the busiest one the
            // goalie of record.
            int busiest = 0;
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                const auto& p = game.Sides.SidePlayers[side][slot];
                if (p.PlaysGoal != 1 || game.energy.GameIceSeconds[side][slot] <= 0) continue;
                finished.GoaliesUsed[side].push_back(static_cast<int>(slot));
                if (busiest == 0 || game.energy.GameIceSeconds[side][slot] >
                                        game.energy.GameIceSeconds[side][static_cast<std::size_t>(busiest)])
                    busiest = static_cast<int>(slot);
            }
            if (finished.GoalieOfRecord[side] == 0) finished.GoalieOfRecord[side] = busiest;
        }
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period)
            finished.ShotsByPeriod[period][side] = game.marks.ShotsByPeriod[side][period];
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period)
            finished.ScoringChancesByPeriod[period][side] =
                game.endStage.ScoringChancesByPeriod[side * engine::kPeriodSlots + period];
        for (std::size_t period = 1; period <= static_cast<std::size_t>(kPeriodSlots); ++period)
            finished.GoalsByPeriod[period][side] = game.endStage.GoalsByPeriod[period][side];
        // The engine keeps fewer scorers per side than the goal list holds.
        for (std::size_t goal = 1; goal < game.endStage.GoalScorers.size(); ++goal)
            finished.GoalScorers[side][goal] = game.endStage.GoalScorers[goal][side];
        int powerPlayGoals = 0;
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            finished.TimeOnIce[side][slot] = game.energy.GameIceSeconds[side][slot];
            finished.PowerPlaySeconds[side][slot] = game.energy.GamePowerPlaySeconds[side][slot];
            finished.ShortHandedSeconds[side][slot] = game.energy.GameShortHandSeconds[side][slot];
            finished.GameEjections[side][slot] = game.penalty.GameMisconduct[side][slot];
            finished.GameInjuryStatus[side][slot] = game.injury.GameInjuryStatus[side][slot];
            finished.OneGameInjuryListed[side][slot] = game.injury.OneGameInjuryListed[side][slot];
            finished.IncidentsThisGame[side][slot] = game.penalty.GameInstigatorCount[side][slot];
            finished.MisconductThisGame[side][slot] = game.penalty.MisconductThisGame[side][slot] != 0;
            finished.PenaltyCounts[side][slot] = game.penalty.GamePenaltyCount[side][slot];
            finished.PlayerScoringChances[side][slot] = game.endStage.PlayerScoringChances[side][slot];
            finished.GoalieGameAdjustment[side][slot] = game.calibration.GoalieForm[side][slot];
            const auto& p = game.Sides.SidePlayers[side][slot];
            if (p.PlayerNumber != 0 && p.TeamNumber == game.Sides.SideTeam[side])
                powerPlayGoals += p.Stats[idx(kGameKind)].PowerPlayGoals;
        }
        finished.PowerPlayGoals[side] = powerPlayGoals;
    }
}

std::optional<std::string> FindReconcileMismatch(const core::GameSides& sides, const FinishedGame& g) {
    auto goals = [](const core::StatBlockRecord& b) { return static_cast<int>(b.Goals); };
    auto assists = [](const core::StatBlockRecord& b) { return static_cast<int>(b.Assists); };
    auto saves = [](const core::StatBlockRecord& b) { return static_cast<int>(b.Saves); };
    auto won = [](const core::StatBlockRecord& b) { return static_cast<int>(b.FaceoffsWon); };
    auto lost = [](const core::StatBlockRecord& b) { return static_cast<int>(b.FaceoffsLost); };
    const char* names[] = {"", "visitors", "home team"};
    for (int side = 1; side <= 2; ++side) {
        const int playerGoals = sumOverSide(sides, side, goals);
        if (playerGoals != at(g.SideScores, side))
            return std::string("The ") + names[side] + "' goals (" + plainNumber(at(g.SideScores, side)) +
                   ") do not match their players' goals (" + plainNumber(playerGoals) + ").";
    }
    for (int side = 1; side <= 2; ++side) {
        // Every shot on goal was saved or went in, into a goalie's net or an empty one.
        const int accounted = sumOverSide(sides, otherSide(side), saves) + at(g.SideScores, side);
        if (accounted != at(g.ShotsOnGoal, side))
            return std::string("The ") + names[side] + "' shots on goal (" +
                   plainNumber(at(g.ShotsOnGoal, side)) + ") do not match saves plus goals against (" +
                   plainNumber(accounted) + ").";
    }
    const int wins = sumOverSide(sides, 1, won) + sumOverSide(sides, 2, won);
    const int losses = sumOverSide(sides, 1, lost) + sumOverSide(sides, 2, lost);
    if (wins != losses)
        return "Faceoffs won (" + plainNumber(wins) + ") do not match faceoffs lost (" + plainNumber(losses) +
               ").";
    for (int side = 1; side <= 2; ++side) {
        const int a = sumOverSide(sides, side, assists);
        if (a > 2 * at(g.SideScores, side))
            return std::string("The ") + names[side] + "' assists (" + plainNumber(a) +
                   ") exceed two per goal (" + plainNumber(at(g.SideScores, side)) + " goals).";
    }
    return std::nullopt;
}

PostingOutcome PostFinishedGame(PostingContext& ctx) {
    auto& g = ctx.game;
    auto& sides = ctx.sides;
    auto& league = ctx.league;
    PostingOutcome out;

    if (anyShootoutGoal(g)) g.GameWinningGoalSlot = 0;
    if (g.NetClient) {
        out.message = "A network client does not post the game; the host does.";
        return out;
    }
    if (g.Posted) {
        out.message = "This game has been posted already.";
        return out;
    }
    if (auto mismatch = FindReconcileMismatch(sides, g)) {
        out.message = "The game was not posted: " + *mismatch;
        return out;
    }
    const std::string kind = sides.GameKind;
    const bool exhibition = kind == "E";
    if ((kind == "L" || sides.PlayoffGame) &&
        playedGamesOnFile(league.LeagueFolder) >= core::kMaxScheduleGames) {
        out.message = "The game was not posted: the played-games list \"" +
                      std::string(core::kScoresFileName) + "\" holds " +
                      std::to_string(core::kMaxScheduleGames) + " games already.";
        return out;
    }
    if (!exhibition) findScheduleGame(league, sides, g);
    if (g.AutoplayGame && !exhibition && g.CurrentGameIndex >= 1 &&
        static_cast<std::size_t>(g.CurrentGameIndex) <= league.ScheduleGames.size() &&
        league.ScheduleGames[static_cast<std::size_t>(g.CurrentGameIndex - 1)].Status == "P") {
        out.message = "This game has been posted already.";
        return out;
    }
    g.Posted = true;
    PostingTransaction transaction(ctx);

    const auto& rules = league.Rules.LeagueRules;
    const bool imported = g.ImportedGame != nullptr;
    if (!exhibition && !imported && rules.GameScoreTicker == 1 && !g.AnalysisMode)
        appendFinalTicker(league, sides, g);
    setGoalieDecisions(g);
    setGameWinningGoal(g);
    postMilestones(sides, g);
    // One posted game in three gets the injury stage.
    if (!imported && ctx.dice.RollDie(3) == 1 && !exhibition)
        PostGameInjuries(league, sides, g, ctx.era, injuryWords(ctx), ctx.dice);
    // Exhibitions keep the league files as they were, highlights included.
    if (!exhibition && !imported) out.Highlights = PostGameHighlights(league, sides, g, injuryWords(ctx));

    const int otlPoint = rules.OvertimeLossPoint;
    const std::string monthName = ctx.words.SeasonMonthNames && g.GameMonth >= 1 && g.GameMonth <= 12
                                      ? (*ctx.words.SeasonMonthNames)[static_cast<std::size_t>(g.GameMonth)]
                                      : std::string();
    // A schedule game of autoplay gets its entry in the schedule below, and its text box score is
    // built then, with the standings after it; any other game's is built here.
    const bool scheduleEntry = g.AutoplayGame && !exhibition && g.CurrentGameIndex >= 1 &&
                               static_cast<std::size_t>(g.CurrentGameIndex) <= league.ScheduleGames.size();
    // Built afresh from the game in memory, so a stored copy never holds an older game's text.
    if (!scheduleEntry)
        g.TextBoxLines = BuildBoxScoreText(BoxScoreInputOf(league, sides, g, ctx.boxLayout, monthName));
    if (!exhibition && !imported && rules.SaveGameFilms == 1) {
        static const core::SeasonMonthNameList kNoMonthNames{};
        g.FilmFileName =
            FilmFileNameFor(g.CurrentGameIndex, g.GameMonth, g.GameDay,
                            ctx.words.SeasonMonthNames ? *ctx.words.SeasonMonthNames : kNoMonthNames,
                            teamOf(league, sides.SideTeam[1]).City, g.SideScores[1],
                            teamOf(league, sides.SideTeam[2]).City, g.SideScores[2]);
        WriteGameFilm(league.LeagueFolder, g.FilmFileName, g.FilmFrames);
    }
    PerSide<int> sideAssists{};
    if (!exhibition) {
        for (int side = 1; side <= 2; ++side) postTeamCounters(league, sides, g, side);
        for (int side = 1; side <= 2; ++side) postPlayers(league, sides, g, side, otlPoint, sideAssists);
        postStandings(league, sides, g, otlPoint);
    }
    const auto& folder = league.LeagueFolder;
    if (kind == "L") {
        const RecordsDate date{g.CalendarMonth, g.GameDay, g.GameYear};
        PostGameRecords(folder, league, sides, g.TimeOnIce, date);
        if (!sides.PlayoffGame && rules.AllTimeRecords == 1 && keepsAllTimeRecords(ctx))
            PostGameRecords(ctx.allTimeRecordsFolder, league, sides, g.TimeOnIce, date);
    }
    const std::size_t onFile = playedGamesOnFile(folder);
    out.PlayedGameCount = static_cast<int>(onFile);
    // The number after the played games, or past any box number already used (a box file or a
    // game naming one) when that is higher: a number is never given twice.
    // Under a store the last posting left the next number beside "SCORES"; it stands while the
    // file is as that posting left it.
    const fs::path scoresFile = platform::findInFolder(folder, core::kScoresFileName);
    platform::FolderStore* store = platform::FolderStore::covering(scoresFile);
    const std::shared_ptr<NextBoxNumber> keptNumber =
        store ? store->kept<NextBoxNumber>(scoresFile) : nullptr;
    const std::size_t boxNumber =
        std::max(onFile + 1, keptNumber ? keptNumber->number
                                        : static_cast<std::size_t>(NextBoxFileNumber(
                                              folder, league.PlayedGames, league.ScheduleGames)));
    out.BoxFileName = boxFileNameFor(boxNumber);
    if (kind == "L") {
        saveSides(ctx);
        UpdateLeadersFile(league, sides);
        UpdateTop40File(league, sides, g.CalendarMonth, g.GameDay, out.BoxFileName);
    }
    if (scheduleEntry) {
        const bool othersChanged = writeScheduleEntry(league, sides, g, otlPoint, out.BoxFileName);
        g.TextBoxLines = BuildBoxScoreText(BoxScoreInputOf(league, sides, g, ctx.boxLayout, monthName));
        // Under a store, a schedule file still as the last posting saved it needs this game's
        // entry alone: a run's postings change nothing else of the schedule.
        const auto scheduleFile =
            platform::joinBareName(folder, platform::TrimSpaces(league.Rules.ScheduleFileText));
        platform::FolderStore* scheduleStore =
            scheduleFile ? platform::FolderStore::covering(*scheduleFile) : nullptr;
        const bool asPosted = scheduleStore && scheduleStore->kept<ScheduleAsPosted>(*scheduleFile);
        if (othersChanged || !asPosted ||
            !core::SaveScheduleEntry(folder, league.Rules.ScheduleFileText, league.ScheduleGames,
                                     static_cast<std::size_t>(g.CurrentGameIndex - 1), league.CalendarYear,
                                     teamOf(league, 1).SeasonYear))
            core::SaveSchedule(folder, league.Rules.ScheduleFileText, league.ScheduleGames,
                               league.CalendarYear, teamOf(league, 1).SeasonYear);
        if (scheduleStore) scheduleStore->keep(*scheduleFile, std::make_shared<ScheduleAsPosted>());
    }
    if (kind == "L" || sides.PlayoffGame) {
        const std::size_t n = onFile + 1;
        // The file decides the record number; memory follows it so no record is written blank.
        if (league.PlayedGames.size() != onFile) league.PlayedGames = core::LoadScores(folder);
        league.PlayedGames.push_back(playedGameRecord(league, sides, g, otlPoint, rules.PeriodFormat[0],
                                                      sideAssists, out.BoxFileName));
        appendPlayedGame(folder, n, league.PlayedGames.back());
        if (store) store->keep(scoresFile, std::make_shared<NextBoxNumber>(NextBoxNumber{boxNumber + 1}));
        if (g.ImportedRecords)
            SaveBoxScoreRecords(folder, out.BoxFileName, *g.ImportedRecords);
        else
            SaveBoxScoreFile(folder, out.BoxFileName,
                             imported ? *g.ImportedGame : storedGameOf(league, sides, g));
        out.PlayedGameCount = static_cast<int>(n);
    }
    if (sides.PlayoffGame) postPlayoffSeries(league, sides, g, out.BoxFileName);
    std::vector<std::string> storedGames = g.InProgressFiles;
    if (!g.ResumedFile.empty()) storedGames.push_back(g.ResumedFile);
    for (const std::string& name : storedGames)
        if (const auto saved = platform::joinBareName(folder, name)) platform::removeFile(*saved);
    transaction.commit();
    out.posted = true;
    return out;
}

}  // namespace season
