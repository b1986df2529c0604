#include "tools/exchange/GameImport.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "season/GamePosting.h"
#include "season/PostingClockService.h"
#include "season/ThreeStars.h"
#include "tools/exchange/GameExchange.h"

namespace tools::exchange {

namespace {

namespace fs = std::filesystem;

constexpr int kKindReal = 1;
constexpr int kKindSeason = 2;
constexpr int kKindGame = 3;
constexpr int kMaxRound = 4;
constexpr int kOutOfTheGame = 99;  // GameInjuryStatus of a player out

std::size_t idx(int kind) { return core::PlayerRecord::kindIndex(kind); }

std::string importTrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

bool teamInUse(const core::League& league, int team) {
    return team >= 1 && team <= core::kMaxTeams && static_cast<std::size_t>(team) < league.Teams.size() &&
           league.Teams[static_cast<std::size_t>(team)].Active == 1;
}

std::string teamNameOf(const core::League& league, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return importTrim(league.Teams[static_cast<std::size_t>(team)].City);
}

// The scores as posting stores them: after a shootout the winner has one goal more.
std::array<int, 2> storedScoresOf(const season::StoredGame& g) {
    std::array<int, 2> scores{g.SideScores[1], g.SideScores[2]};
    if (g.ShootoutRound >= 2 && g.ShootoutGoals[1] != g.ShootoutGoals[2])
        scores[g.ShootoutGoals[1] > g.ShootoutGoals[2] ? 0 : 1] += 1;
    return scores;
}

bool sameGame(const core::GameRecord& e, const season::StoredGame& g, int calendarMonth) {
    return e.VisitorTeam == g.SideTeam[1] && e.HomeTeam == g.SideTeam[2] && e.Month == calendarMonth &&
           e.Day == g.GameDay;
}

// One game's records read from the file: record 4k-3 .. 4k, each filled out to its length.
std::array<platform::Bytes, 4> readGameRecords(const fs::path& file, int k) {
    std::array<platform::Bytes, 4> records;
    for (int r = 0; r < kRecordsPerGame; ++r) {
        auto& bytes = records[static_cast<std::size_t>(r)];
        bytes.assign(kExchangeRecordLength, 0);
        const auto offset =
            static_cast<std::uintmax_t>((k - 1) * kRecordsPerGame + r) * kExchangeRecordLength;
        platform::readFileAt(file, offset, bytes.data(), bytes.size());
    }
    return records;
}

// Why the game's values cannot be used here, or nothing when they can.
std::optional<std::string> invalidValues(const core::League& league, const season::StoredGame& g) {
    for (int side = 1; side <= 2; ++side)
        if (!teamInUse(league, g.SideTeam[static_cast<std::size_t>(side)]))
            return "team " + std::to_string(g.SideTeam[static_cast<std::size_t>(side)]) +
                   " is not a team of this league";
    if (g.SideTeam[1] == g.SideTeam[2]) return "both sides are the same team";
    if (g.GameMonth < 1 || g.GameMonth > 12 || g.GameDay < 1 || g.GameDay > 31)
        return "the game has no valid date";
    if (g.PlayoffGame) {
        const int series = g.PlayoffValues[0];
        const int round = g.PlayoffValues[2];
        if (series < 1 || series > core::kPlayoffSeriesCount)
            return "playoff series " + std::to_string(series) + " is not 1 to 15";
        if (round < 1 || round > kMaxRound)
            return "playoff round " + std::to_string(round) + " is not 1 to 4";
    }
    return std::nullopt;
}

// Where each slot of the stored game stands on this league's rosters: the slot of the same
// player, or a slot filled here (a free agent signed, a placeholder added). 0: the slot's game
// is not posted.
using SlotMap = core::PerSide<std::array<int, core::kSideSlots + 2>>;

core::PlayerRecord placeholderPlayer(const core::TeamRecord& team, int teamNumber, int number, int slot,
                                     const core::StatBlockRecord& line) {
    core::PlayerRecord p;
    p.raw.assign(core::PlayerRecord::kLength, 0);
    p.PlayerNumber = static_cast<std::int16_t>(number);
    p.TeamNumber = static_cast<std::int16_t>(teamNumber);
    std::string abbreviation;
    for (char c : team.Abbreviation)
        if (c != ' ' && c != '\0') abbreviation += c;
    const std::string name = abbreviation + "-" + std::to_string(slot);
    p.FirstName = p.LastName = p.ShortName = name;
    p.Stats[idx(kKindReal)] = core::StatBlockRecord{};
    p.Stats[idx(kKindReal)].GamesPlayed = 1;
    const bool goalie = line.Saves != 0 || line.GoalsAgainst != 0;
    p.PlaysLeftWing = p.PlaysCenter = p.PlaysRightWing = p.PlaysDefense = goalie ? 0 : 1;
    p.PlaysGoal = goalie ? 1 : 0;
    return p;
}

// A file's name in a message, which is record text like the team names beside it.
std::string fileLabel(const fs::path& file) { return platform::utf8ToCp1252(file.filename().string()); }

void noteUntold(FileImportOutcome& out, std::string text) {
    out.notes.push_back(text);
    out.untold.push_back(std::move(text));
}

SlotMap placePlayers(core::League& league, const season::StoredGame& g, FileImportOutcome& out) {
    SlotMap map{};
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const int teamNumber = g.SideTeam[s];
        auto& team = league.Teams[static_cast<std::size_t>(teamNumber)];
        std::vector<int> unplaced;
        bool rosterChanged = false;
        for (int k = 1; k <= core::kSideSlots; ++k) {
            const int number = g.PlayerNumbers[s][static_cast<std::size_t>(k)];
            if (number < 1) continue;
            for (int j = 1; j <= core::kRosterSlots; ++j)
                if (team.RosterPlayer(j) == number) map[s][static_cast<std::size_t>(k)] = j;
            if (map[s][static_cast<std::size_t>(k)] == 0) unplaced.push_back(k);
        }
        for (int k : unplaced) {
            const int number = g.PlayerNumbers[s][static_cast<std::size_t>(k)];
            int slot = team.RosterPlayer(k) == 0 ? k : 0;
            for (int j = 1; slot == 0 && j <= core::kRosterSlots; ++j)
                if (team.RosterPlayer(j) == 0) slot = j;
            if (slot == 0) {
                noteUntold(out, teamNameOf(league, teamNumber) + ": no free roster slot for player " +
                                    std::to_string(number) + "; his game is not posted.");
                continue;
            }
            auto& players = league.Players;
            const bool known = static_cast<std::size_t>(number) < players.size() &&
                               players[static_cast<std::size_t>(number)].PlayerNumber == number;
            if (known && players[static_cast<std::size_t>(number)].TeamNumber == 999) {
                core::PlayerRecord signed_ =
                    core::readPlayer(league.LeagueFolder, static_cast<std::size_t>(number));
                signed_.TeamNumber = static_cast<std::int16_t>(teamNumber);
                core::writePlayer(league.LeagueFolder, static_cast<std::size_t>(number), signed_);
                players[static_cast<std::size_t>(number)].TeamNumber = static_cast<std::int16_t>(teamNumber);
                team.RosterPlayer(slot) = static_cast<std::int16_t>(number);
            } else if (known) {
                // Another team's player here: his record is his own and is never overwritten.
                noteUntold(out, teamNameOf(league, teamNumber) + ": player " + std::to_string(number) +
                                    " belongs to another team here; his game is not posted.");
                continue;
            } else {
                // The placeholder takes the game's number, so the next game that names him finds
                // him; only where that place holds someone else's record does he go after the last.
                const auto at = static_cast<std::size_t>(number);
                const bool free =
                    at <= core::kMaxLeaguePlayers &&
                    (at >= players.size() || (players[at].PlayerNumber == 0 && players[at].TeamNumber == 0));
                const std::size_t added = free ? at : players.size();
                if (added >= players.size())
                    players.resize(added + 1, core::readPlayer(league.LeagueFolder, 0));
                players[added] = placeholderPlayer(team, teamNumber, static_cast<int>(added), k,
                                                   g.GameStats[s][static_cast<std::size_t>(k)]);
                core::writePlayer(league.LeagueFolder, added, players[added]);
                team.RosterPlayer(slot) = static_cast<std::int16_t>(added);
                noteUntold(out, teamNameOf(league, teamNumber) + ": player " + std::to_string(number) +
                                    " added as " + players[added].LastName + " (player " +
                                    std::to_string(added) + ").");
            }
            map[s][static_cast<std::size_t>(k)] = slot;
            rosterChanged = true;
        }
        // The team loads its roster from the files: the signed and added players are on it there.
        if (rosterChanged) core::WriteTeamFiles(league, teamNumber);
    }
    return map;
}

// The game's line added to the replayed season as the engine adds each play during a game; the
// games, times, decisions and game-winning goals are the posting's own.
void addLineToSeason(core::StatBlockRecord& season, const core::StatBlockRecord& line) {
    auto add8 = [](std::uint8_t& f, int v) { f = static_cast<std::uint8_t>(std::clamp(f + v, 0, 255)); };
    auto add16 = [](std::int16_t& f, int v) {
        f = static_cast<std::int16_t>(std::clamp(f + v, -32768, 32767));
    };
    add8(season.Goals, line.Goals);
    add16(season.Assists, line.Assists);
    add16(season.PlusMinus, line.PlusMinus);
    add16(season.PenaltyMinutes, line.PenaltyMinutes);
    add16(season.Shifts, line.Shifts);
    add16(season.ShotsOnGoal, line.ShotsOnGoal);
    add8(season.PowerPlayGoals, line.PowerPlayGoals);
    add8(season.PowerPlayAssists, line.PowerPlayAssists);
    add8(season.ShortHandedGoals, line.ShortHandedGoals);
    add8(season.ShortHandedAssists, line.ShortHandedAssists);
    add16(season.FaceoffsWon, line.FaceoffsWon);
    add16(season.FaceoffsLost, line.FaceoffsLost);
    add16(season.MissedShots, line.MissedShots);
    add8(season.PenaltyShotAttempts, line.PenaltyShotAttempts);
    add8(season.PenaltyShotGoals, line.PenaltyShotGoals);
    add16(season.Giveaways, line.Giveaways);
    add8(season.EmptyNetGoals, line.EmptyNetGoals);
    add16(season.Hits, line.Hits);
    add16(season.BlockedShots, line.BlockedShots);
    add16(season.Takeaways, line.Takeaways);
    add16(season.GoalsAgainst, line.GoalsAgainst);
    add8(season.PenaltyShotsFaced, line.PenaltyShotsFaced);
    add8(season.PenaltyShotGoalsAgainst, line.PenaltyShotGoalsAgainst);
    add16(season.Saves, line.Saves);
}

// The shootout's goals against side `s` that the goalie in slot `k` allowed. A goalie faces every
// attempt of a shootout (the one in net as it ended), and each goal counts among his penalty-shot
// goals against; of the goalies who allowed as many, the last the side used.
int shootoutGoalsAgainst(const season::StoredGame& g, std::size_t s, std::size_t k) {
    const int goals = g.ShootoutGoals[3 - s];
    if (goals <= 0) return 0;
    auto allowedThem = [&](int slot) {
        return slot >= 1 && slot <= core::kSideSlots &&
               g.GameStats[s][static_cast<std::size_t>(slot)].PenaltyShotGoalsAgainst >= goals;
    };
    const int used = std::clamp(g.GoaliesUsedCount[s], 0, static_cast<int>(g.GoaliesUsed[s].size()));
    for (int n = used - 1; n >= 0; --n) {
        const int slot = g.GoaliesUsed[s][static_cast<std::size_t>(n)];
        if (allowedThem(slot)) return slot == static_cast<int>(k) ? goals : 0;
    }
    return allowedThem(static_cast<int>(k)) ? goals : 0;
}

// The goals the goalie allowed in play: those that start his save run again. A penalty shot
// awarded in play and a shootout's attempt count their goals among his goals against (the
// shootout's among his penalty-shot goals against only) and leave the run as it was.
int goalsAgainstInPlay(const season::StoredGame& g, std::size_t s, std::size_t k) {
    const auto& line = g.GameStats[s][k];
    const int penaltyShotGoals = line.PenaltyShotGoalsAgainst - shootoutGoalsAgainst(g, s, k);
    return line.GoalsAgainst - std::max(0, penaltyShotGoals);
}

template <class T>
void addCount(T& field, int v) {
    field = static_cast<T>(
        std::clamp<int>(field + v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// What the copy that played the game added to each player play by play, and the posting does
// not: shots and goals by zone, power-play shots, great saves, empty-net goals against, the
// even-strength on-ice counts, scoring chances and penalties. The game's own counters become
// this game's; the season's grow by them.
void postPlayCounters(core::PlayerRecord& p, const season::StoredGame& g, std::size_t s, std::size_t k) {
    using core::PlayerRecord;
    for (int zone = 1; zone <= 6; ++zone) {
        const auto z = static_cast<std::size_t>(zone);
        p.ShotsByZone[PlayerRecord::zoneIndex(kKindGame, zone)] =
            static_cast<std::int16_t>(g.GameShotsByZone[z][s][k]);
        p.GoalsByZone[PlayerRecord::zoneIndex(kKindGame, zone)] =
            static_cast<std::uint8_t>(g.GameGoalsByZone[z][s][k]);
        addCount(p.ShotsByZone[PlayerRecord::zoneIndex(kKindSeason, zone)], g.GameShotsByZone[z][s][k]);
        addCount(p.GoalsByZone[PlayerRecord::zoneIndex(kKindSeason, zone)], g.GameGoalsByZone[z][s][k]);
    }
    auto pair = [](auto& field, int v) {
        field[PlayerRecord::pairIndex(kKindGame)] =
            static_cast<std::remove_reference_t<decltype(field[0])>>(v);
        addCount(field[PlayerRecord::pairIndex(kKindSeason)], v);
    };
    pair(p.PowerPlayShots, g.GamePowerPlayShots[s][k]);
    // More great saves or empty-net goals than a game can hold are no count the game made.
    if (g.GameGreatSaves[s][k] <= 30) pair(p.GreatSaves, g.GameGreatSaves[s][k]);
    if (g.GameEmptyNetGoalsAgainst[s][k] <= 3) pair(p.EmptyNetGoalsAgainst, g.GameEmptyNetGoalsAgainst[s][k]);
    for (std::size_t t = 1; t <= 8; ++t) addCount(p.EvenOnIceCounts[t - 1], g.EvenOnIce[t][s][k]);
    addCount(p.ScoringChances, g.PlayerScoringChances[s][k]);
    addCount(p.ReplayMajors, g.GameMajors[s][k]);
    addCount(p.ReplayMinors, g.GameMinors[s][k]);
    addCount(p.ReplayMisconducts, g.GameMisconducts[s][k]);
    // The save run: a goal allowed in play started it again at the saves made since (even one
    // allowed before his first save); none allowed adds them all.
    if (p.PlaysGoal == 1 && g.TimeOnIce[s][k] > 0) {
        const int run = g.GoalieSaveRun[s][k];
        if (goalsAgainstInPlay(g, s, k) > 0)
            p.SavesInARow = static_cast<std::uint8_t>(std::clamp(run, 0, 255));
        else
            addCount(p.SavesInARow, run);
    }
    p.GoalieInNetMark = static_cast<std::int16_t>(g.Play.ConsecutiveFlag[s][k]);
    p.InjuryReturnMonth = static_cast<std::uint8_t>(g.Play.InjuryReturnMonth[s][k]);
    p.InjuryReturnDay = static_cast<std::uint8_t>(g.Play.InjuryReturnDay[s][k]);
}

// What the posting of the copy that played the game left in the player's record and this copy
// cannot draw for itself: an injury's kind and flag (drawn for any knock in the game, even one he
// came back from), the active span's first month the injury stage moves for a player out,
// whether he dressed, his run of penalty shots saved when he faced one.
void takePostedMarks(core::PlayerRecord& p, std::int16_t& available, const season::StoredGame& g,
                     std::size_t s, std::size_t k) {
    const season::StoredPlayerMarks& m = g.Marks;
    p.InjuryKind = static_cast<std::uint8_t>(m.InjuryKind[s][k]);
    p.InjuryFlag = static_cast<std::uint8_t>(m.InjuryFlag[s][k]);
    if (g.GameInjuryStatus[s][k] == kOutOfTheGame)
        p.ActiveStartMonth = static_cast<std::uint8_t>(m.ActiveStartMonth[s][k]);
    available = m.Dressed[s][k] != 0 ? 0 : 1;
    if (g.GameStats[s][k].PenaltyShotsFaced > 0)
        p.PenaltyShotSaveStreak = static_cast<std::uint8_t>(m.PenaltyShotSaveRun[s][k]);
}

// The finished game the posting takes, from the stored game, its slots moved to this league's.
season::FinishedGame finishedGameOf(const season::StoredGame& g, const SlotMap& map, int calendarMonth,
                                    int scheduleIndex) {
    season::FinishedGame f;
    auto slotOf = [&map](int side, int slot) {
        if (side < 1 || side > 2 || slot < 1 || slot > core::kSideSlots) return 0;
        return map[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    };
    f.SideScores = g.SideScores;
    f.ShootoutGoals = g.ShootoutGoals;
    f.ShootoutRound = std::max(1, g.ShootoutRound);
    f.OvertimeLossFlag = g.OvertimeLossFlag;
    f.CurrentPeriod = g.CurrentPeriod;
    f.ShotsOnGoal = g.ShotsOnGoal;
    f.ScoringChances = g.ScoringChances;
    f.PowerPlayChances = g.PowerPlayChances;
    f.PowerPlayGoals = g.PowerPlayGoals;
    f.FaceoffsWon = g.FaceoffsWon;
    f.TimeOfAttack = g.TimeOfAttack;
    f.TeamPenaltyMinutes = g.TeamPenaltyMinutes;
    for (std::size_t period = 1; period <= static_cast<std::size_t>(season::kPeriodSlots); ++period)
        for (std::size_t side = 1; side <= 2; ++side) {
            f.GoalsByPeriod[period][side] = g.GoalsByPeriod[period][side];
            f.ShotsByPeriod[period][side] = g.ShotsByPeriod[period][side];
        }
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        for (std::size_t goal = 1; goal <= static_cast<std::size_t>(season::kBoxGoalListSlots); ++goal)
            f.GoalScorers[s][goal] = slotOf(side, g.GoalScorers[goal][s]);
        f.GoalieOfRecord[s] = slotOf(side, g.GoalieOfRecord[s]);
        f.TeamGoalsByManpower[s] = season::KeptTeamGoalsByManpower(g, side);
        for (int k = 1; k <= core::kSideSlots; ++k) {
            const int j = slotOf(side, k);
            if (j == 0) continue;
            const auto from = static_cast<std::size_t>(k);
            const auto to = static_cast<std::size_t>(j);
            f.TimeOnIce[s][to] = g.TimeOnIce[s][from];
            f.PowerPlaySeconds[s][to] = g.PowerPlaySeconds[s][from];
            f.ShortHandedSeconds[s][to] = g.ShortHandedSeconds[s][from];
            f.GameEjections[s][to] = g.GameEjections[s][from];
            f.SuspensionGames[s][to] = g.GameSuspensions[s][from];
            f.GameInjuryStatus[s][to] = g.GameInjuryStatus[s][from];
            f.IncidentsThisGame[s][to] = g.IncidentsThisGame[s][from];
            f.PlayerScoringChances[s][to] = g.PlayerScoringChances[s][from];
            f.MisconductThisGame[s][to] = g.Play.MisconductThisGame[s][from] != 0;
        }
    }
    const int winner = g.DecisionSides[0];
    f.WinningGoalieSlot = slotOf(winner, g.WinningGoalieSlot);
    f.LosingGoalieSlot = slotOf(g.DecisionSides[1], g.LosingGoalieSlot);
    f.GameWinningGoalSlot = slotOf(winner, g.GameWinningGoalSlot);
    // The tie goes to the goalie the stored game names; a file that names none credits the
    // starter.
    if (g.SideScores[1] + g.ShootoutGoals[1] == g.SideScores[2] + g.ShootoutGoals[2])
        for (int side = 1; side <= 2; ++side) {
            const auto s = static_cast<std::size_t>(side);
            const int named = slotOf(side, g.Play.GoalieInNet[s]);
            f.TieGoalieSlots[s] = named != 0 ? named : f.GoalieOfRecord[s];
        }
    for (std::size_t k = 0; k < 3; ++k) {
        f.StarSides[k] = g.StarSides[k];
        f.StarSlots[k] = slotOf(g.StarSides[k], g.StarSlots[k]);
    }
    f.GameMonth = g.GameMonth;
    f.GameDay = g.GameDay;
    f.CalendarMonth = calendarMonth;
    f.GameYear = g.GameYear;
    f.EntryDate = g.SaveDate;
    f.PlayoffSeriesIndex = g.PlayoffGame ? g.PlayoffValues[0] : 0;
    f.CurrentGameIndex = scheduleIndex;
    f.AutoplayGame = scheduleIndex > 0;
    return f;
}

enum class GameResult { Imported, AlreadyPlayed, Refused };

class FileImport {
public:
    FileImport(ImportContext& ctx, const fs::path& file, const ImportHooks& hooks, FileImportOutcome& out)
        : ctx_(ctx), league_(ctx.league), file_(file), hooks_(hooks), out_(out) {}

    GameResult importGame(int k, std::uintmax_t length) {
        if (length < kMinimumImportLength) {
            critical("Invalid Import File: " + fileLabel(file_) + ", game " + std::to_string(k) + ": " +
                         lastLabel_ + "\rRetry exporting before attempting to import again.",
                     kInvalidFileTitle);
            return GameResult::Refused;
        }
        records_ = readGameRecords(file_, k);
        const auto& records = records_;
        auto unpacked = season::UnpackBoxGameRecord(records[0]);
        if (!unpacked) {
            critical("Invalid Import File: " + fileLabel(file_) + ", game " + std::to_string(k) +
                         "\rRetry exporting before attempting to import again.",
                     kInvalidFileTitle);
            return GameResult::Refused;
        }
        stored_ = std::move(*unpacked);
        season::UnpackBoxEventRecord(records[1], stored_);
        season::UnpackBoxTextRecord(records[2], 1, stored_);
        season::UnpackBoxTextRecord(records[3], 2, stored_);
        const season::StoredGame& g = stored_;
        lastLabel_ =
            GameLabel(league_, ctx_.monthNames, g.GameMonth, g.GameDay, g.SideTeam[1], g.SideTeam[2]);
        if (auto why = invalidValues(league_, g)) {
            critical("Invalid Import File: " + fileLabel(file_) + ", game " + std::to_string(k) + ": " +
                         lastLabel_ + " (" + *why + ")\rRetry exporting before attempting to import again.",
                     kInvalidFileTitle);
            return GameResult::Refused;
        }
        const int calendarMonth = season::CalendarMonthOf(g.GameMonth);
        auto& schedule = league_.ScheduleGames;
        const int count = static_cast<int>(schedule.size());
        auto entry = [&schedule](int i) -> core::GameRecord& {
            return schedule[static_cast<std::size_t>(i - 1)];
        };

        int index = g.CurrentGameIndex;
        if (index >= 1 && index <= count && entry(index).Status == "P" &&
            sameGame(entry(index), g, calendarMonth)) {
            critical("Game Already Played:  " + lastLabel_, kAlreadyPlayedTitle);
            return GameResult::AlreadyPlayed;
        }
        if (index >= 1) {
            for (int i = 1; i <= count; ++i)
                if (entry(i).Status != "P" && sameGame(entry(i), g, calendarMonth)) index = i;
        }
        // The same game played here already (by schedule or among the played games), imported
        // before from another file: it is never posted twice.
        const auto scores = storedScoresOf(g);
        for (int i = 1; i <= count; ++i)
            if (entry(i).Status == "P" && sameGame(entry(i), g, calendarMonth) &&
                entry(i).VisitorScore == scores[0] && entry(i).HomeScore == scores[1])
                return GameResult::AlreadyPlayed;
        const std::string playedDate = importTrim(g.SaveDate).substr(0, 12);
        for (const auto& played : league_.PlayedGames)
            if (sameGame(played, g, calendarMonth) && played.VisitorScore == scores[0] &&
                played.HomeScore == scores[1] &&
                importTrim(played.PlayedDateText).substr(0, 12) == playedDate)
                return GameResult::AlreadyPlayed;
        if (index >= 1) {
            const bool exists = index <= count;
            if (!exists || !sameGame(entry(index), g, calendarMonth)) {
                std::string scheduled = "(none)";
                if (exists)
                    scheduled = GameLabel(league_, ctx_.monthNames, core::SeasonMonthOf(entry(index).Month),
                                          entry(index).Day, entry(index).VisitorTeam, entry(index).HomeTeam);
                const std::string text =
                    "Teams for the game to be imported do not match the schedule!\rSchedule: " + scheduled +
                    "\r\rImport: " + lastLabel_ + "\r\rImport as unscheduled game?";
                if (!hooks_.AskUnscheduled || !hooks_.AskUnscheduled(text, kUnscheduledTitle))
                    return GameResult::Refused;
                index = 0;
            }
        }
        return post(index, calendarMonth);
    }

    std::string lastLabel_;

private:
    void critical(const std::string& text, const std::string& title) {
        out_.notes.push_back(text);
        if (hooks_.Critical) hooks_.Critical(text, title);
    }

    GameResult post(int scheduleIndex, int calendarMonth) {
        const season::StoredGame& g = stored_;
        const SlotMap map = placePlayers(league_, g, out_);
        core::GameSides sides;
        // The teams are loaded for the game, as the copy that played it loaded them.
        sides.GameInProgress = true;
        sides.GameKind = "L";
        sides.PlayoffGame = g.PlayoffGame;
        sides.SideControl = {"", "C", "C"};
        int month = g.GameMonth;
        int day = g.GameDay;
        for (int side = 1; side <= 2; ++side) {
            const auto s = static_cast<std::size_t>(side);
            sides.SideTeam[s] = static_cast<std::int16_t>(g.SideTeam[s]);
            core::TeamLoad load{league_, ctx_.era, ctx_.dice, sides, g.SideTeam[s], side, month, day, {}};
            core::LoadTeam(load);
            month = g.GameMonth;
            day = g.GameDay;
            // This game alone fills the current-game statistics.
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                auto& p = sides.SidePlayers[s][static_cast<std::size_t>(slot)];
                p.Stats[idx(kKindGame)] = core::StatBlockRecord{};
                p.HomeStats[idx(kKindGame)] = core::StatBlockRecord{};
                p.GameMajors = 0;
                p.GameMinors = 0;
                p.GameMisconducts = 0;
                p.GameGameMisconducts = 0;
                p.GameMatchPenalties = 0;
                p.CurrentGameFights = 0;
                for (int zone = 1; zone <= 6; ++zone) {
                    p.ShotsByZone[core::PlayerRecord::zoneIndex(kKindGame, zone)] = 0;
                    p.GoalsByZone[core::PlayerRecord::zoneIndex(kKindGame, zone)] = 0;
                }
                for (auto* pair : {&p.PowerPlayShots, &p.GreatSaves})
                    (*pair)[core::PlayerRecord::pairIndex(kKindGame)] = 0;
                p.EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(kKindGame)] = 0;
            }
            for (int k = 1; k <= core::kSideSlots; ++k) {
                const int j = map[s][static_cast<std::size_t>(k)];
                if (j == 0) continue;
                auto& p = sides.SidePlayers[s][static_cast<std::size_t>(j)];
                const auto from = static_cast<std::size_t>(k);
                const core::StatBlockRecord& line = g.GameStats[s][from];
                p.Stats[idx(kKindGame)] = line;
                addLineToSeason(p.Stats[idx(kKindSeason)], line);
                p.GameMajors = static_cast<std::int16_t>(g.GameMajors[s][from]);
                p.GameMinors = static_cast<std::int16_t>(g.GameMinors[s][from]);
                p.GameMisconducts = static_cast<std::uint8_t>(g.GameMisconducts[s][from]);
                // His game misconduct as the copy that played the game counted it: a brawler
                // thrown out counted a misconduct, not a game misconduct. A file written before
                // kept no count, only the ejection mark. The team's total follows in the posting.
                const int gameMisconduct =
                    g.HasGameMisconductCounts ? g.GameGameMisconducts[s][from] : g.GameEjections[s][from];
                p.GameGameMisconducts = gameMisconduct >= 1 ? 1 : 0;
                addCount(p.ReplayGameMisconducts, p.GameGameMisconducts);
                // A match penalty and the games of suspension drawn in the game count as they did
                // for the copy that played it; the suspension then runs as one given here.
                p.GameMatchPenalties =
                    static_cast<std::uint8_t>(std::clamp(g.GameMatchPenalties[s][from], 0, 255));
                addCount(p.ReplayMatchPenalties, p.GameMatchPenalties);
                if (g.GameSuspensions[s][from] > 0) {
                    p.SuspensionGames =
                        static_cast<std::uint8_t>(std::clamp(g.GameSuspensions[s][from], 0, 255));
                    addCount(p.ReplaySuspensions, p.SuspensionGames);
                }
                // The stored game's reader already dropped a count no game can make.
                p.CurrentGameFights = static_cast<std::uint8_t>(g.GameFights[s][from]);
                p.ReplayFights =
                    static_cast<std::uint8_t>(std::min(255, p.ReplayFights + p.CurrentGameFights));
                postPlayCounters(p, g, s, from);
                if (g.HasPlayerMarks)
                    takePostedMarks(p, sides.AvailableFlags[s][static_cast<std::size_t>(j)], g, s, from);
            }
            // The game's stars, as the copy that played it picked them.
            for (std::size_t h = 0; h < 3; ++h) {
                if (g.StarSides[h] != side) continue;
                const int j = g.StarSlots[h] >= 1 && g.StarSlots[h] <= core::kSideSlots
                                  ? map[s][static_cast<std::size_t>(g.StarSlots[h])]
                                  : 0;
                auto& stars = sides.SidePlayers[s][static_cast<std::size_t>(j)].StarCounts;
                if (j != 0 && stars[h] < 255) ++stars[h];
            }
        }
        season::FinishedGame finished = finishedGameOf(g, map, calendarMonth, scheduleIndex);
        // The stars' lines of the schedule entry, from the game's figures as they were posted.
        for (std::size_t k = 0; k < 3; ++k)
            finished.StarLines[k] =
                season::StarLineOf(sides, finished.StarSides[k], finished.StarSlots[k], league_.Teams);
        finished.ImportedGame = &stored_;
        finished.ImportedRecords = &records_;
        season::PostingContext posting{league_,   sides, finished, ctx_.era,
                                       ctx_.dice, {},    {},       ctx_.allTimeRecordsFolder};
        posting.words.SeasonMonthNames = ctx_.monthNames;
        season::PostingOutcome outcome;
        try {
            outcome = season::PostFinishedGame(posting);
        } catch (const std::exception& e) {
            outcome.message = e.what();
        }
        if (!outcome.posted) {
            noteUntold(out_, lastLabel_ + ": not imported: " + outcome.message);
            return GameResult::Refused;
        }
        return GameResult::Imported;
    }

    ImportContext& ctx_;
    core::League& league_;
    fs::path file_;
    const ImportHooks& hooks_;
    FileImportOutcome& out_;
    season::StoredGame stored_;
    std::array<platform::Bytes, kRecordsPerGame> records_;
};

}  // namespace

std::string GameLabel(const core::League& league, const core::SeasonMonthNameList* monthNames,
                      int seasonMonth, int day, int visitor, int home) {
    std::string month;
    if (monthNames && seasonMonth >= 1 && seasonMonth <= 12)
        month = importTrim((*monthNames)[static_cast<std::size_t>(seasonMonth)]);
    const std::string dayText = day >= 0 ? " " + std::to_string(day) : std::to_string(day);
    return month + dayText + ", " + teamNameOf(league, visitor) + " @ " + teamNameOf(league, home);
}

std::string ImportSummary(const ImportRunOutcome& run, const std::vector<fs::path>& marked) {
    std::string text = kImportCompleteMessage;
    for (std::size_t i = 0; i < run.files.size(); ++i) {
        const FileImportOutcome& f = run.files[i];
        if (!f.settled() && i < marked.size())
            text += "\r" + fileLabel(marked[i]) + " is kept: " + std::to_string(f.imported) + " of " +
                    std::to_string(f.games) + (f.games == 1 ? " game" : " games") + " imported.";
        for (const std::string& note : f.untold) text += "\r" + note;
    }
    return text;
}

FileImportOutcome ImportExchangeFile(ImportContext& ctx, const fs::path& file, const ImportHooks& hooks) {
    FileImportOutcome out;
    const std::uintmax_t length = platform::diskFileLength(file).value_or(0);
    out.games = GamesImportedForLength(length);
    if (out.games < 1) {
        out.noCompleteGames = true;
        out.notes.push_back(kNoCompleteGamesMessage);
        if (hooks.Critical) hooks.Critical(kNoCompleteGamesMessage, kNoCompleteGamesTitle);
        return out;
    }
    FileImport import(ctx, file, hooks, out);
    // Last game first: the file holds the newest game first.
    for (int k = out.games; k >= 1; --k) {
        switch (import.importGame(k, length)) {
            case GameResult::Imported:
                ++out.imported;
                break;
            case GameResult::AlreadyPlayed:
                ++out.alreadyPlayed;
                break;
            case GameResult::Refused:
                ++out.refused;
                break;
        }
    }
    return out;
}

ImportRunOutcome ImportExchangeFiles(ImportContext& ctx, const std::vector<fs::path>& marked,
                                     const ImportHooks& hooks) {
    ImportRunOutcome run;
    if (marked.empty()) {
        run.nothingMarked = true;
        return run;
    }
    for (const auto& file : marked) {
        run.files.push_back(ImportExchangeFile(ctx, file, hooks));
        if (run.files.back().noCompleteGames) {
            run.stopped = true;
            return run;
        }
    }
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (!run.files[i].settled()) continue;
        platform::removeFile(marked[i]);
        run.deleted.push_back(marked[i]);
    }
    return run;
}

}  // namespace tools::exchange
