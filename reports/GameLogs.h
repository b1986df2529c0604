#pragma once
// Box searches over the season's played games: single-game player lines read from the stored
// box scores, and team games read from the played-games records, each kept when it reaches the
// user's minimums (and maximums). Rows are grid rows of texts with the played game behind each;
// the fixed-width report prints them. Nothing here writes a league file or changes a record.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"
#include "reports/BoxBrowsing.h"

namespace reports {

// "October 5": the season month's full name, one blank, the day. Calendar months (marker 99)
// and season months past 12 both come out as the season's month.
std::string GameLogDate(const core::SeasonMonthNameList& monthNames, const core::GameRecord& game);

// A minimum box is set when its leading number is above 0 ("-3" and "abc" set nothing).
std::optional<double> MinimumOf(const std::string& boxText);
// A maximum box is set when it holds anything but blanks; text without a leading number reads 0.
std::optional<double> MaximumOf(const std::string& boxText);

inline constexpr const char* kNeedMinimumText = "You must specify a minimum when a team is not selected!";

struct GameLogColumn {
    int width = 0;  // twips
    const char* heading = "";
};

struct GameLogRow {
    int game = 0;  // 1-based index into the played games
    std::vector<std::string> cells;
};

struct GameLogSearch {
    bool needsMinimum = false;  // no team and no condition: nothing was searched
    std::vector<GameLogRow> rows;
};

// --- players ---

// The minimum boxes of the player search, in their window order.
enum PlayerLogBox {
    kLogGoals,
    kLogAssists,
    kLogPoints,
    kLogPowerPlayGoals,
    kLogShotsOnGoal,
    kLogPenaltyMinutes,
    kLogHits,
    kLogBlockedShots,
    kLogTakeaways,
    kLogGiveaways,
    kLogGoalsAgainst,
    kLogSaves,
    kPlayerLogBoxCount
};

struct PlayerLogFilter {
    int team = 0;    // 0 = all teams
    int player = 0;  // 0 = all players (only with a team)
    std::array<std::string, kPlayerLogBoxCount> minimums;
    // "Maximum GA" entry: 0 none ("-----"), k allows at most k - 1 goals against from a goalie
    // with saves.
    int maxGoalsAgainstEntry = 0;
};

const std::vector<GameLogColumn>& PlayerGameLogColumns();

// The lines of every played game's stored box that pass the filter, visitor before home, by slot.
// Games without a "B…" box file or whose box cannot be loaded are skipped.
GameLogSearch SearchPlayerGameLogs(const StoredGames& games, const core::LeaguePlayers& players,
                                   const core::TeamTable& teams, const core::SeasonMonthNameList& monthNames,
                                   const PlayerLogFilter& filter);

// The team's players for the player choice: records of the team or of it as an earlier team
// (code + 1000), by short name.
struct LogPlayerEntry {
    int player = 0;
    std::string text;  // "Last,First"
};
std::vector<LogPlayerEntry> PlayerLogChoices(const core::LeaguePlayers& players, int team);

// --- teams ---

// The condition boxes of the team search: six minimums and a maximum of goals, for one team and
// for both teams' totals.
enum TeamLogBox {
    kTeamGoals,
    kTeamAssists,
    kTeamShots,
    kTeamPowerPlayGoals,
    kTeamShortHanded,
    kTeamPim,
    kTeamMaxGoals,
    kTeamLogBoxCount
};

struct TeamLogFilter {
    int team = 0;  // 0 = all teams
    std::array<std::string, kTeamLogBoxCount> oneTeam;
    std::array<std::string, kTeamLogBoxCount> bothTeams;
};

const std::vector<GameLogColumn>& TeamGameLogColumns();

GameLogSearch SearchTeamGameLogs(const std::vector<core::GameRecord>& playedGames,
                                 const core::TeamTable& teams, const core::SeasonMonthNameList& monthNames,
                                 const TeamLogFilter& filter);

// --- the printed reports ---

// Field width of a grid column: its twips over 100, halves to the even number.
int GameLogFieldWidth(int twips);
std::vector<std::string> PlayerGameLogsReport(const std::vector<GameLogRow>& rows,
                                              const std::vector<int>& columnTwips);
std::vector<std::string> TeamGameLogsReport(const std::vector<GameLogRow>& rows,
                                            const std::vector<int>& columnTwips);

// The box file of a row's game (played game `game`, from 1), trimmed; empty when the game has no
// "….BOX" file name.
std::string GameLogBoxName(const std::vector<core::GameRecord>& played, int game);
// The text box score of a row's game for the viewer; nullopt when its box file is not a "….BOX"
// name or cannot be loaded.
std::optional<StoredBoxGame> GameLogBox(const StoredGames& games, int game);

}  // namespace reports
