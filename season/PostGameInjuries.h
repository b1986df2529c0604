#pragma once
// The post-game injury stage of posting: in-game "out" injuries become real ones, a few more
// players leave the game hurt, each injured player gets a length, a return date and a kind, and
// the game's injury list grows. Injury lengths follow the player's real season and durability.
#include <array>
#include <string>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "core/teamload/GameSides.h"

namespace season {

struct FinishedGame;

struct InjuryWords {
    const std::array<std::string, 102>* InjuryNames = nullptr;  // by kind; none gives no names
    const core::SeasonMonthNameList* SeasonMonthNames = nullptr;
};

// Runs the stage for both sides, slots 1..50, side 1 first. Changes only the sides' players,
// `game.GameInjuryStatus` and `game.InjuriesText`.
void PostGameInjuries(const core::League& league, core::GameSides& sides, FinishedGame& game,
                      const core::EraTable& era, const InjuryWords& words, core::Dice& dice);

// The return date `gamesOut` days after the game date (season months), drawn as the posting
// draws it; a return past the season's last month stays in August, never wrapping to September.
void InjuryReturnDate(int gameMonth, int gameDay, int gamesOut, core::Dice& dice, int& month, int& day);

}  // namespace season
