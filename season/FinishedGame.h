#pragma once
// What a finished game leaves behind for its posting, and the views the stored files take of it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameEventTally.h"
#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/BoxScoreFile.h"
#include "season/BoxScoreText.h"
#include "season/GameFilm.h"

namespace engine {
struct Game;
}

namespace season {

using core::PerSide;
using core::PerSlot;

inline constexpr int kGoalListCapacity = 99;  // goals of one side that the goal list keeps
inline constexpr int kPeriodSlots = 10;       // periods whose goals the team records keep

// What the finished game leaves for the posting. Sides 1 (visitor) and 2 (home), slots 1..50;
// the players' current-game statistics are the kind-3 blocks of `GameSides::SidePlayers`.
struct FinishedGame {
    // The game's kind comes from `GameSides::GameKind` ("E", "L", "P") and `PlayoffGame`.
    bool NetClient = false;  // a network client posts nothing: the host does
    bool NeutralIce = false;
    PerSide<int> SideScores{};
    PerSide<int> ShootoutGoals{};
    int ShootoutRound = 1;          // 2 or more once a shootout was held
    bool OvertimeLossFlag = false;  // an overtime period was played
    int CurrentPeriod = 3;
    PerSide<int> ShotsOnGoal{};
    PerSide<int> ScoringChances{};
    PerSide<int> PowerPlayChances{};
    PerSide<int> PowerPlayGoals{};
    PerSide<int> FaceoffsWon{};
    PerSide<int> TimeOfAttack{};                                 // seconds
    PerSide<int> TeamPenaltyMinutes{};                           // held at 255 where a byte stores it
    std::array<PerSide<int>, kPeriodSlots + 1> GoalsByPeriod{};  // [period 1..10][side]
    // For the n-th goal (1..99) of a side, the roster slot of its scorer.
    PerSide<std::array<int, kGoalListCapacity + 1>> GoalScorers{};
    // Each side's goals by manpower, as its team's per-game counters take them.
    PerSide<TeamManpowerGoals> TeamGoalsByManpower{};
    PerSide<int> GoalieOfRecord{};  // the goalie who started, per side
    PerSide<int> TieGoalieSlots{};
    PerSide<int> ShutoutGoalie{};    // the slot credited with the shutout, set by the posting
    PerSide<int> GoalieOnIceSlot{};  // who stood in net at the end (0: pulled), for the ticker
    int WinningGoalieSlot = 0;       // 0 until set
    int LosingGoalieSlot = 0;
    int GameWinningGoalSlot = 0;
    PerSlot<std::int32_t> TimeOnIce{};
    PerSlot<std::int32_t> PowerPlaySeconds{};
    PerSlot<std::int32_t> ShortHandedSeconds{};
    PerSlot<int> GameEjections{};
    // Games of suspension the engine drew for each player in this game; where the league gives
    // no suspensions it holds only a match penalty's mark, which the stored game drops.
    PerSlot<int> SuspensionGames{};
    PerSlot<int> GameInjuryStatus{};     // 0 healthy, 1..3 hurt for now, 99 out
    std::string InjuriesText;            // the game's injury list
    PerSlot<int> OneGameInjuryListed{};  // 1 once the player stands on it as out for the game
    PerSlot<int> IncidentsThisGame{};
    PerSlot<bool> MisconductThisGame{};
    // What only the text box score shows.
    std::array<PerSide<int>, kPeriodSlots + 1> ShotsByPeriod{};           // [period 1..10][side]
    std::array<PerSide<int>, kPeriodSlots + 1> ScoringChancesByPeriod{};  // [period 1..10][side]
    std::array<PerSide<int>, kPeriodSlots + 1> BlockedShotsByPeriod{};    // [period 1..10][side]
    std::array<PerSide<int>, kPeriodSlots + 1> PowerPlaysByPeriod{};      // [period 1..10][side]
    std::array<PerSide<int>, kPeriodSlots + 1> PowerPlayGoalsByPeriod{};  // [period 1..10][side]
    std::vector<std::string> ScoringSummaryLines;
    std::array<PerSide<std::string>, kShootoutRounds + 1> ShootoutLines{};  // [round][side]
    std::array<PerSide<char>, kShootoutRounds + 1> ShootoutMarks{};         // 'G', 'X' or 0 per attempt
    std::vector<std::string> PenaltySummaryLines;
    std::string EjectionsText;
    std::string SuspensionText;
    PerSide<std::vector<int>> GoaliesUsed;  // slots in the order they played
    PerSlot<int> PenaltyCounts{};
    PerSlot<int> GoalieGameAdjustment{};  // tenths
    PerSlot<int> PlayerScoringChances{};
    PerSlot<int> GoalieSaveRun{};  // each goalie's saves since the last goal he allowed
    // Each player's even-strength on-ice counts of the game: goals, shots, missed and blocked
    // shots, each for then against ([count 1..8], the player record's order).
    std::array<PerSlot<int>, 9> EvenOnIce{};
    std::vector<StoredLogEntry> PlayLog;  // the game's play log, entry 1 first
    std::vector<std::string> PbpLines;    // the play-by-play the presenter kept
    std::array<int, 3> StarSides{};       // the three stars' sides and slots, 0 when none
    std::array<int, 3> StarSlots{};
    std::array<std::string, 3> StarLines;   // first to third star, as the schedule stores them
    std::vector<std::string> TextBoxLines;  // the text box score stored with the game
    std::string VersionText;                // the program that wrote the stored game
    std::vector<FilmFrame> FilmFrames;      // the frames the presenter recorded, 500 at most
    // The film file's bytes when they were packed where the game was played (PackGameFilm);
    // empty: packed from FilmFrames at the posting.
    std::vector<std::uint8_t> FilmBytes;
    std::string FilmFileName;  // set when a film was written
    // The game date: season month (1 September .. 12 August) and day, the calendar month and
    // the year the played-games record stores.
    int GameMonth = 1;
    int GameDay = 1;
    int CalendarMonth = 9;
    int GameYear = 0;
    std::string EntryDate;  // the posting date, "MM-DD-YYYY"
    int PlayoffSeriesIndex = 0;
    // The schedule game this is, 0 when none; AutoplayGame is true for a game of the schedule.
    int CurrentGameIndex = 0;
    bool AutoplayGame = false;
    // The saved game in progress (".HAL") this game was resumed from, empty when none: posting
    // deletes it, so a posted game cannot be resumed into a second posting.
    std::string ResumedFile;
    // The stored games (".HAL") the game was kept as while it was played: posting deletes them
    // too, so a game kept in progress and then played to its end cannot be resumed either.
    std::vector<std::string> InProgressFiles;
    bool AnalysisMode = false;    // the engine ran plays for the analysis grid only
    core::GameEventTally Events;  // the game's rare events, for the run's tally
    int TickerSequence = 0;       // the ticker's running number of the next snapshot
    std::string TickerText;       // the ticker note of the game
    // Set by the posting: a game is posted once.
    bool Posted = false;
    // A game another member's copy of the league played and exported: it is posted from its
    // stored game, which becomes its box-score file as exchanged. What only the machine that
    // played it does (ticker, injury draw, highlights, film) was done there.
    const StoredGame* ImportedGame = nullptr;
    // The exchanged game's four records as read: its box-score file holds them unchanged, so
    // what this program does not read of them is kept too.
    const std::array<std::vector<std::uint8_t>, kBoxRecords>* ImportedRecords = nullptr;
};

// Fills the values the engine's game state holds (scores, shootout, period, date, flags).
void TakeEngineState(const engine::Game& game, FinishedGame& finished);
// The seconds each player of the game stood on the ice, per side and slot, as TakeEngineState
// fills them: all that picking the stars needs of the game beyond its sides and scores.
PerSlot<std::int32_t> TimeOnIceOf(const engine::Game& game);

// The text box score's view of a finished game (its stars, decisions, totals and players).
BoxScoreInput BoxScoreInputOf(const core::League& league, const core::GameSides& sides,
                              const FinishedGame& game, const BoxScoreLayout& layout,
                              const std::string& monthName);

// The stored game (every record of "BOX<n>.BOX" or a ".HAL") of the game as it stands.
StoredGame StoredGameOf(const core::League& league, const core::GameSides& sides, const FinishedGame& game);

}  // namespace season
