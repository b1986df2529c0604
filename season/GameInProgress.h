#pragma once
// Saving a game in progress as a ".HAL" stored game beside the league's files, and putting a
// stored game back into the engine's state so that it can be resumed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/BoxScoreFile.h"
#include "season/BoxScoreText.h"

namespace engine {
struct Game;
struct GameContext;
}  // namespace engine

namespace season {

// The saved game's file name: the computer's date, the game date ("Oct-12", or "Ex " for an
// exhibition, whose date part is not repeated) and "Visitor at Home". Characters a file name
// cannot hold are left out of the team names, so the name is always one bare name. The team
// names are record text; the name returned is the one on disk (UTF-8).
std::string GameInProgressFileName(const std::string& today, const std::string& gameKind,
                                   const std::string& seasonMonthName, int gameDay,
                                   const std::string& visitorName, const std::string& homeName);

struct InProgressSave {
    bool ScreenVisible = false;  // saved only while the game is on the game screen
    std::string Today;           // "MM-DD-YYYY"
    std::string SeasonMonthName;
    std::string VersionText;
    BoxScoreLayout Layout{};
    // The schedule game being played (1-based), 0 for any other game: stored with the game, so
    // that a resume posts it as that game and refuses it once that game has been posted.
    int ScheduleGame = 0;
};

// Saves the game being played when it is shown, not over, not zooming ahead and not running
// without drawing: its text box score first, then the stored game. Returns the file name
// written, nothing when the game was not saved. Throws platform::FileError naming the file.
std::optional<std::string> SaveGameInProgress(engine::GameContext& ctx, const InProgressSave& save);

// The game window's scratch stored game of its "Box" command, in the league folder.
inline constexpr const char* kGameScreenBoxFile = "TempAPB.box";

// Writes the game as it stands now, shown or not, as the stored game `fileName` (a bare name)
// in the league folder: its text box score first, then the stored game. The game is only read.
// Returns the text box score lines. Throws platform::FileError naming the file.
std::vector<std::string> SaveStoredGameNow(const engine::GameContext& ctx, const std::string& fileName,
                                           const InProgressSave& save);

// The stored game of the game as it stands now, its text box score built in; nothing is written.
StoredGame StoredGameNow(const engine::GameContext& ctx, const InProgressSave& save);

// The text box score of the game as it stands now; nothing is written.
std::vector<std::string> BoxScoreTextNow(const engine::GameContext& ctx, const InProgressSave& save);

// Puts a stored game back into the engine's state over freshly loaded sides: score, clock,
// periods, goals, shots and chances, players' game statistics, counters and times, decisions,
// penalties, the summaries, the play log and the play-by-play, and (a game saved in progress)
// the play as it stood: situation, sides, who is on the ice and in the box, spots, lines,
// energy, tactics, the goalies' form, the units' use and the film so far. With addToSeason (a
// resume) what the engine counts into the season as the game is played is added to the
// players' season blocks and counters, since the freshly loaded players do not yet hold the
// part played before the save; games played, started and the time on the ice reach the season
// when the game is posted.
void RestoreStoredGame(const StoredGame& stored, engine::Game& game, bool addToSeason);

// What the resume takes from a stored game for the play it goes on with, once the stored game
// lies over the freshly loaded sides.
struct KeptPlay {
    PerSide<std::array<int, 7>> OnIceSlots{};  // [side][position 1..6]
    std::array<int, 7> SpotCodes{};            // [1..6]
    std::array<int, 7> SpotValues{};           // [1..6] the chance stars that go with the spots
    // The file kept the game's running values: its tactics, forecheckers and units' use as they
    // stood, and the dice (all 0: none kept).
    bool RunningKept = false;
    std::array<std::uint64_t, 4> DiceState{};
    PerSide<std::vector<StoredRunningValues::MembershipEntry>> Memberships{};
    // The file kept the unit memberships whole (restored with the stored game).
    bool MembershipsWhole = false;
};
KeptPlay KeptPlayOf(const StoredGame& stored);

// The resume's own steps for the play: the line memberships rebuilt from the units, each side's
// unit and tactics for its strength (a game that kept its running values keeps its own), the
// players on the ice and the zone spots as kept; a game stopped at the continue box goes on there
// when the play waiting in it was kept, else in the own zone; last the dice as the game left them,
// so the resumed game draws what the game played on would have drawn.
void ResumeKeptPlay(engine::GameContext& ctx, const KeptPlay& kept);

}  // namespace season
