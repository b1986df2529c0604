#pragma once
// What the autoplay window shows for one date, as plain data: the day's game list, one tile per
// listed game, the scroll range of the tile board, the standings panel and the highlights list.
// The window paints these; nothing here draws or writes a file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/settings/PhraseTable.h"
#include "season/Autoplay.h"

namespace season {

inline constexpr int kBoardTiles = 151;  // tiles 0..150

// One tile of the board: a listed game.
struct BoardTile {
    int scheduleIndex = 0;  // 1-based
    int visitorTeam = 0, homeTeam = 0;
    std::string visitorText, homeText;      // team name, and the goals of a played game
    std::string visitorRecord, homeRecord;  // W-L-T(-OL) before the game, or as stored after it
    std::string visitorCoach, homeCoach;    // "C" or "H"
    bool played = false;                    // Box offered; else Play and Auto
    std::string gameLabel;                  // first star and " (OT)" / " (SO)"; shown when longer than 2
    std::int32_t visitorFore = 0, visitorBack = 0, visitorBorder = 0;
    std::int32_t homeFore = 0, homeBack = 0, homeBorder = 0;
};

// The day board (one redraw of the board).
struct DayBoard {
    int month = 0, day = 0;  // the date shown
    int unplayedCount = 0;   // DayUnplayedCount
    int playedCount = 0;     // DayPlayedCount
    bool scoresHidden = false;
    std::string dateLabel;                         // set when the season is complete
    std::vector<std::array<std::string, 8>> rows;  // the game list, heading row first
    std::vector<int> rowGame;                      // schedule index of each row (0 for the heading)
    std::vector<BoardTile> tiles;                  // at most kBoardTiles
    int scrollMaximum = 0;
};

// The board of a playoff folder: none of its schedule's games is listed, marked or played there.
inline constexpr const char* kPlayoffFolderBoardText =
    "This is a playoff folder. Its schedule is the regular season's, kept to date the playoffs, and its "
    "games are not played here. The playoff games are played from the playoff bracket: Play > Playoffs > "
    "Playoff Bracket, or \"Playoff Brackets\" on the opening screen.";

// Builds the board of the date (calendar month and day; month 0 gives October 1). A complete
// season shows the date of the last schedule entry. A playoff folder lists no game. A listed game
// whose status letter is none of "U", "N", "P" becomes "U" in memory, as the list shows it.
// `tickerChecked`: the rules' score ticker, which hides records, scores and stars.
DayBoard BuildDayBoard(core::League& league, int month, int day, bool seasonComplete, bool tickerChecked,
                       const core::SeasonMonthNameList& monthNames);

// One tile of schedule game `index` (1-based). A team colour outside the range the tile takes is
// made black in the team's record (in memory), as the tile shows it.
BoardTile BuildTile(core::League& league, int index, bool tickerChecked);

// A Play button that found nothing left to mark (calendar month and day of the board) says so:
// "No games are marked to play: every game of October has been played."
std::string NothingToPlayText(PlayRange range, int month, int day,
                              const core::SeasonMonthNameList& monthNames);

// A game played on the game window ended the run with `left` of the games asked for unplayed:
// why, and how to go on. A computer game watched play by play was left before its end; any other
// had a human coach.
std::string RunStoppedText(const core::GameRecord& game, int left);

// A coach button: the side's flag (0 visitor, 1 home) "C" becomes "H" and "H" becomes "C"; any
// other flag stays. A played game keeps the coaches it was played with. True when it changed.
bool SwitchCoach(core::GameRecord& game, int side);
// The "Deselect" list: the marked games of the board's day, of its month, or all of them go back to
// unplayed. Returns how many.
enum class DeselectRange { Day = 0, Month = 1, All = 2 };
int UnmarkGames(std::vector<core::GameRecord>& games, DeselectRange range, int month, int day);

// The standings panel: six divisions of one tab, each a header and up to 12 rows of team name,
// W, L, T, OL and points, ranked by the league's points rule from the teams in memory.
struct StandingsBlock {
    std::string header;  // empty for a division without active teams
    std::vector<std::array<std::string, 6>> rows;
};
struct StandingsPanel {
    std::array<std::string, 6> headings;  // the number columns' headings
    std::array<StandingsBlock, 6> blocks;
};
StandingsPanel BuildStandings(const core::League& league, int tab, bool resultsHidden, bool nicknames,
                              bool wideHeadings);

// The mouse-over preview of a played game: the two teams with their goals, records and colours
// (the visitor's road pair, the home side's home pair), the team statistics of its stored box
// score and the three stars. Empty (a blank box) when the game is not played, or its box file is
// missing or too short; looking never creates the file.
struct BoxPreviewLine {
    std::string text;
    bool underlined = false;
};
struct BoxPreview {
    std::string visitorLabel, homeLabel, visitorRecord, homeRecord;
    std::int32_t visitorFore = 0, visitorBack = 0, homeFore = 0, homeBack = 0;
    int visitorTeam = 0, homeTeam = 0;
    // The table's lines 2 to 18, line 2 first: the abbreviations, eight statistics, the power
    // play, then five empty lines and the three stars.
    std::vector<BoxPreviewLine> lines;
};
std::optional<BoxPreview> BuildBoxPreview(const core::League& league, int index);

// The highlights of "HkHighlights.txt" as record text, newest first, each line read as it was
// written (UTF-8, or Windows-1252 by an older version); nothing when the file is missing.
// Reading never creates the file.
std::vector<std::string> ReadHighlights(const std::filesystem::path& leagueFolder);

}  // namespace season
