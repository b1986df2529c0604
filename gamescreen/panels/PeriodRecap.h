#pragma once
// "Period Recap": after a period (or the game) ends, both teams with the period's shots,
// scoring chances, blocked shots and power plays.
#include <array>
#include <string>

#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "engine/game/Game.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

struct PeriodRecapView {
    int period = 1;                       // the period recapped
    std::string title;                    // "2nd Period Stats", "Overtime Stats"
    std::array<std::string, 5> heads{};   // "SHOTS", "SCORING CHANCES", "BLOCKED SHOTS", "POWER PLAYS", ""
    std::array<std::string, 10> stats{};  // even index side 1, odd side 2
    std::array<ColouredText, 3> teams{};  // [1..2] " Nickname " in its scoreboard label's colours
    std::array<int, 3> scores{};          // [1..2]
};

// Whether the recap is due after the play just shown: the preference is on and a period or
// the game has just ended.
bool PeriodRecapDue(const engine::Game& g, const core::SetupRecord* setup);

// The team names take the colours of the scoreboard's name labels, so that the recap reads as
// the board does (team colours, or white on black for the plain boards).
PeriodRecapView PeriodRecapOf(const engine::Game& g, const core::League& league,
                              const core::SetupRecord* setup);

}  // namespace gamescreen
