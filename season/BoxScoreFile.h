#pragma once
// The stored game file ("BOX<n>.BOX" of a posted game): four 30000-byte records, of which
// record 1 holds the game's teams, score, clock, per-player times, team totals, decisions,
// shootout, coaches and the text box score lines. This module writes and reads the fields the
// posting holds; records 2 to 4 (summaries, play log, play-by-play) are written empty.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/teamload/GameSides.h"

namespace season {

using core::PerSide;
using core::PerSlot;

inline constexpr std::size_t kBoxRecordLength = 30000;
inline constexpr int kBoxRecords = 4;
inline constexpr int kBoxTextLineSlots = 140;  // text box score lines a file keeps
inline constexpr int kBoxGoalListSlots = 29;   // goals per side whose scorer is kept

// The part of record 1 this module keeps. Sides 1 (visitor) and 2 (home), slots 1..50.
struct StoredGame {
    PerSide<int> SideTeam{};  // 1..288; above 255 kept through the extension bytes
    PerSide<int> SideScores{};
    std::array<PerSide<int>, 11> GoalsByPeriod{};  // [period 1..10][side]
    int CurrentPeriod = 0;
    std::int32_t PeriodSecondsLeft = 0;
    std::string GameKind = "E";
    int CurrentGameIndex = 0;  // stored only for a game of the schedule
    bool AutoplayGame = false;
    PerSlot<std::int32_t> TimeOnIce{};
    PerSlot<std::int32_t> PowerPlaySeconds{};
    PerSlot<std::int32_t> ShortHandedSeconds{};
    std::array<int, 2> DecisionSides{};  // winning side, losing side; 0 and 0 after a tie
    int GameDay = 0;
    int GameMonth = 0;
    int GameYear = 0;
    std::string SaveDate;               // "MM-DD-YYYY"
    PerSide<std::string> SeasonRecord;  // each side's record after the game, 8 characters
    PerSlot<int> PlayerNumbers{};
    PerSlot<int> GameEjections{};
    bool PlayoffGame = false;
    std::array<int, 4> PlayoffValues{};  // series, bracket, round, series game
    PerSide<int> TeamPenaltyMinutes{};
    PerSide<int> ShotsOnGoal{};
    PerSide<int> FaceoffsWon{};
    PerSide<int> PowerPlayChances{};
    PerSide<int> PowerPlayGoals{};
    PerSide<int> TimeOfAttack{};
    int ShootoutRound = 0;
    PerSide<int> ShootoutGoals{};
    int WinningGoalieSlot = 0;
    int LosingGoalieSlot = 0;
    std::vector<std::string> TextLines;  // the text box score, right-trimmed when read
    bool OvertimeLossFlag = false;
    int GameWinningGoalSlot = 0;
    PerSide<std::string> SideControl{"", "C", "C"};
    std::array<PerSide<int>, kBoxGoalListSlots + 1> GoalScorers{};  // [goal 1..29][side]
    PerSide<int> ShutoutGoalie{};
    PerSide<int> GoalieOfRecord{};
    // The information block (marker 199): who wrote the file and how the game was played.
    bool HasInfo = false;
    std::string VersionText;  // the program that wrote the file, 25 characters at most
    PerSide<std::string> InfoCoachFlags{"", "C", "C"};
    int NetworkGame = 0;  // 1 for a network game
    int ZoomUsed = 0;
    int QuickPlayed = 0;  // 1 when the game ran without drawing
};

// Writes the stored game as the four records of `fileName` in `leagueFolder`, replacing the
// file atomically. Refuses (platform::FileError) a name that is not a bare file name.
void SaveBoxScoreFile(const std::filesystem::path& leagueFolder, const std::string& fileName,
                      const StoredGame& game);

// Reads record 1 of a stored game. A missing file loads nothing and says so in `message`; it
// is never created. A file too short for record 1's fields also loads nothing.
std::optional<StoredGame> LoadBoxScoreFile(const std::filesystem::path& leagueFolder,
                                           const std::string& fileName, std::string* message = nullptr);

// Record 1 of a stored game as bytes, and back. The reader needs the record up to the text
// box score's line count; fields past the end of a shorter record read as zero, and the
// information block counts only when its marker is there.
std::vector<std::uint8_t> PackBoxGameRecord(const StoredGame& game);
std::optional<StoredGame> UnpackBoxGameRecord(const std::vector<std::uint8_t>& record);

}  // namespace season
