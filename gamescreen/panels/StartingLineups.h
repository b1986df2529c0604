#pragma once
// The starting lineups shown before the opening faceoff: the twelve starters' names, season
// lines and photos, and the rule that shows them once per game.
#include <array>
#include <filesystem>
#include <string>

#include "core/league/League.h"
#include "engine/game/GameContext.h"
#include "platform/PictureFiles.h"

namespace gamescreen {

// Whether the lineups are due now: never on a network client, never twice in one game
// (`lineupsShown` is the game's own flag, cleared when a game is prepared), and only with all
// twelve starters on the ice.
bool StartingLineupsDue(const engine::Game& game, bool lineupsShown);
// The same, after putting lines on the ice for both sides when the home side has no first
// forward yet (in the playoffs: when either side has none), so the lineups have starters to show.
bool PrepareStartingLineups(engine::GameContext& ctx, bool lineupsShown);

// Statistics kind of the season lines: real (1) in an exhibition or before the home team has
// a result, else the replayed season (2).
int StartingLineupKind(const std::string& gameKind, const core::TeamRecord& homeTeam);

// "2 Goals    5 Assists   4 PIM   1 Fight", or the goalie's "GAA 2.50    Save% .912".
std::string StartingLineupStatsText(const core::PlayerRecord& p, int position, int kind);

using platform::UsablePhotoName;
// "<last>_<first>.jpg" cut to the record's 25 characters, with anything a bare file name cannot
// hold left out.
std::string DefaultPhotoName(const core::PlayerRecord& p);

struct StarterView {
    int side = 0, position = 0, slot = 0;
    std::string nameLine;             // "First Last   LW"
    std::string statsText;            // "\r" + the season line
    std::filesystem::path photoFile;  // empty: show the generic picture
    int genericPicture = 1;           // 1 skater, 4 defenceman, 5 goalie
};

struct StartingLineupsView {
    core::PerSide<std::string> teamNames, coachNames;
    core::PerSide<std::string> teamFonts;  // the font of each team's game plan; empty: the window's
    // Each side's uniform picture (the team's road uniform for the visitor, its home uniform for
    // the home side); empty: no uniform is shown.
    core::PerSide<std::filesystem::path> uniformFiles;
    std::array<StarterView, 12> starters{};  // 0..5 visitor, 6..11 home, positions 1..6
};

// Fills the view. A starter whose stored photo name is not of usable form gets the default name
// written into his record for later showings; a usable name whose file is missing is kept as
// it is and shows the generic picture.
StartingLineupsView BuildStartingLineups(engine::Game& game, const core::League& league,
                                         const std::array<std::string, 46>& positionCodes,
                                         const std::filesystem::path& photoFolder,
                                         const std::filesystem::path& uniformFolder = {});

}  // namespace gamescreen
