#pragma once
// "Game Preview": one scheduled game before it is played, with both teams' cities and season
// records, the home arena, the date and the logos; "Play Now!" starts it.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/league/League.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

struct GamePreviewView {
    std::array<ColouredText, 3> teams{};                        // [1] visitor, [2] home
    std::array<std::optional<std::filesystem::path>, 3> logos;  // a logo file to show, or none
    std::string arena;
    std::string date;
};

// The preview of schedule game `gameIndex` (nothing for an index the schedule lacks or a game
// without both teams); `date` is the date as the opening screen's grid shows it and `gameKind`
// the game's kind ("E" an exhibition, which shows no records).
std::optional<GamePreviewView> GamePreviewOf(const core::League& league, int gameIndex,
                                             const std::string& date, const std::string& gameKind,
                                             const std::filesystem::path& logoFolder);

}  // namespace gamescreen
