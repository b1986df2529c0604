#pragma once
// Browsing stored box scores from the report viewer: what the viewer reads of a stored game file
// ("BOX<n>.BOX", written when a game is posted), the list of a team's played games the arrows
// step through, the headline and the "Box Info" message.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "season/BoxScoreFile.h"

namespace reports {

// The part of record 1 of a stored game the viewer uses. Texts are Windows-1252 as stored.
struct StoredBoxGame {
    std::array<int, 2> SideTeam{};    // visitor, home (team numbers as stored bytes)
    std::array<int, 2> SideScores{};  // goals
    int CurrentPeriod = 0;
    int WinningSide = 0;                 // 1 or 2, 0 when none was stored
    int ShootoutRound = 0;               // 2 or more when the game went to a shootout
    std::vector<std::string> TextLines;  // the text box score, lines right-trimmed

    // The game information block, present when its marker byte is 199.
    bool HasInfo = false;
    std::string PlayedWith;                 // 25 characters as stored
    std::array<std::string, 2> CoachFlags;  // "H" human, "C" computer
    int InternetFlag = 0;
    int ZoomFlag = 0;
    int QuickPlayedFlag = 0;
    std::string GameDate;  // 15 characters as stored

    // The whole stored game (records 1 and 2), for the graphical box score; shared, as the
    // viewer copies the game it shows.
    std::shared_ptr<const season::StoredGame> Game;
};

// Reads what the viewer needs of record 1 of a stored game file. Throws platform::FileError when
// the file is missing, cannot be read or is too short to hold its text box score.
StoredBoxGame ReadStoredBoxGame(const std::filesystem::path& file);

// What the viewer needs of a stored game already in memory, such as the game being played.
StoredBoxGame StoredBoxGameOf(std::shared_ptr<const season::StoredGame> stored);

// Where the viewer finds played games: the played-games table and the stored game of a box file
// name. The league's own files are the default; tests feed games of their own.
class StoredGames {
public:
    virtual ~StoredGames() = default;
    virtual const std::vector<core::GameRecord>& PlayedGames() const = 0;
    // The stored game of a box file name (as the played game gives it, trimmed); nullopt when it
    // cannot be loaded.
    virtual std::optional<StoredBoxGame> LoadBoxScoreFile(const std::string& boxFileName) const = 0;
};

// Played games of a loaded league; box files found in its folder without regard to case. Only
// names of the form "BOX…" that are bare file names are loaded.
class LeagueStoredGames : public StoredGames {
public:
    LeagueStoredGames(std::filesystem::path leagueFolder, const std::vector<core::GameRecord>& playedGames)
        : folder_(std::move(leagueFolder)), games_(playedGames) {}
    const std::vector<core::GameRecord>& PlayedGames() const override { return games_; }
    std::optional<StoredBoxGame> LoadBoxScoreFile(const std::string& boxFileName) const override;

private:
    std::filesystem::path folder_;
    const std::vector<core::GameRecord>& games_;
};

// A list of a club's played games, as the roster and team report windows hold it: row r shows
// the played game with index BoxListGames[r] (1-based into PlayedGames; 0 for a row without a
// game). No row selected is -1. The list grows with the season; it has no fixed limit.
struct BoxList {
    std::vector<int> BoxListGames;
    int selectedRow = -1;
    int BoxListTeam = 0;
};

// The list of `team`'s played games in posting order.
BoxList BoxListForTeam(const std::vector<core::GameRecord>& playedGames, int team);

// One step of the viewer's arrows. Past either end: beep, nothing changes. Otherwise the
// selection moves; a row without a game stops there silently (gameIndex 0).
struct BoxStep {
    bool beep = false;
    int gameIndex = 0;  // played-game index of the new row
};
BoxStep StepBoxList(BoxList& list, bool next);

// The viewer's headline of a box score: "<visitor> <g> <home> <g>", the shootout winner with one
// goal more.
std::string BoxHeadline(const StoredBoxGame& game, const core::TeamTable& teams);

// Settles the sides' team numbers. The stored numbers (1 to 288, read with the file) stand; only
// a side stored without a number is looked up from its text line (line 3 the visitor, line 4 the
// home team): its first 15 characters after leading blanks against the first 15 of each team's
// 20-character name, over the whole team table; the last match wins, none leaves 0.
void SettleBoxSideTeams(StoredBoxGame& game, const core::TeamTable& teams);

// Whether a team's logo picture is shown: a name of at least 6 characters ending ".JPG", ".BMP",
// ".GIF", ".WMF" or ".JPEG" (any case), a file of at least 50 bytes in the logo folder.
std::optional<std::filesystem::path> AcceptedLogo(const std::filesystem::path& logoFolder,
                                                  const std::string& logoName);

// The "Box Info" message, lines separated by a carriage return alone.
std::string BoxInfoText(const StoredBoxGame& game, const core::TeamTable& teams);

}  // namespace reports
