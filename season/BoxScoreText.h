#pragma once
// The text box score of a game (the one producer of it: posting, the end of a game, the box
// views, a saved game in progress), the game summary and the play-by-play report. Each is built
// as lines from plain data; WriteReportLines puts them in the league's report file "PVN.txt".
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"

namespace season {

inline constexpr const char* kReportFileName = "PVN.txt";
inline constexpr int kBoxPeriods = 20;
inline constexpr int kShootoutRounds = 50;

// The preferences of the goalie and skater sections.
struct BoxScoreLayout {
    bool Expanded = false;       // "Box Score Type": Basic or Expanded
    bool SortByIceTime = false;  // "Box Score Sort": "Position + TOI" or "TOI"
    bool ShowGoalieRating = false;
    bool Short = false;  // the mouse-over box: no goalie or skater sections
};

// A playoff series as the title line tells it.
struct BoxSeries {
    std::string TeamA, TeamB;  // names
    int WinsA = 0, WinsB = 0, WinsNeeded = 4;
};

// Everything the text box score shows; sides 1 (visitor) and 2 (home).
struct BoxScoreInput {
    const core::League* league = nullptr;
    const core::GameSides* sides = nullptr;
    std::string MonthName;  // the game's season month name
    int GameDay = 1;
    int GameYear = 0;
    std::string TodayText;            // "MM-DD-YYYY", the computer's date
    std::optional<BoxSeries> Series;  // a playoff game of a series
    bool NeutralIce = false;
    bool GameOver = true;
    int CurrentPeriod = 3;
    int OvertimeLossPoint = 0;
    core::PerSide<int> SideScores{};
    std::array<core::PerSide<int>, kBoxPeriods + 1> GoalsByPeriod{};  // [period][side]
    std::array<core::PerSide<int>, kBoxPeriods + 1> ShotsByPeriod{};
    core::PerSide<int> ShotsOnGoal{}, FaceoffsWon{}, TeamHits{}, TeamBlocks{}, MissedShots{},
        ScoringChances{}, TeamPenaltyMinutes{}, PowerPlayGoals{}, PowerPlayChances{}, TimeOfAttack{};
    int ShootoutRound = 1;
    core::PerSide<int> ShootoutGoals{};
    std::array<core::PerSide<std::string>, kShootoutRounds + 1> ShootoutLines{};  // [round][side]
    std::vector<std::string> ScoringSummaryLines;
    std::vector<std::string> PenaltySummaryLines;
    std::string EjectionsText, InjuriesText, SuspensionText;
    std::array<std::string, 3> StarLines;
    int GameWinningGoalSlot = 0;
    // Goalies and skaters.
    core::PerSlot<std::int32_t> TimeOnIce{}, PowerPlaySeconds{}, ShortHandedSeconds{};
    core::PerSlot<int> PenaltyCounts{}, PlayerScoringChances{}, GoalieGameAdjustment{};
    core::PerSide<std::vector<int>> GoaliesUsed;  // slots in the order they played
    std::array<int, 2> DecisionSides{};           // winning side, losing side; 0 when none
    int WinningGoalieSlot = 0, LosingGoalieSlot = 0;
    bool OvertimeLossFlag = false;
    BoxScoreLayout Layout;
};

// The text box score's lines ("BOXSCORE"); a fresh list every call.
std::vector<std::string> BuildBoxScoreText(const BoxScoreInput& in);

// One entry of the play log, as the game summary prints it.
struct SummaryEntry {
    int Period = 0;
    std::string Clock, Team, Strength, Kind, Text;
};
// The game summary ("SUMMARY"): a heading and one line per play-log entry.
std::vector<std::string> BuildGameSummaryText(const std::vector<SummaryEntry>& log);
// The play-by-play ("PLAYBYPLAY"): a heading over the skaters' column and every stored line.
std::vector<std::string> BuildPlayByPlayText(const std::string& visitorAbbreviation,
                                             const std::string& homeAbbreviation,
                                             std::span<const std::string> pbpLines);

// Writes the lines to "PVN.txt" in the folder as the report file holds them (UTF-8, each ended
// by CR LF), replacing the old report.
// Returns the failure in words, nothing when it was written.
std::optional<std::string> WriteReportLines(const std::filesystem::path& leagueFolder,
                                            const std::vector<std::string>& lines);

}  // namespace season
