#pragma once
// Loading a team into a game side. `LoadTeam` is the one way a team's records come into a
// side; `SaveTeam` (core/teamload/SaveTeam.h) the one way they go out. The load is a fixed sequence
// of phases; each phase is a routine over the same context.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/teamload/GameSides.h"

namespace core {

struct ProgramSoundsRecord;

// Everything a team load reads and changes. The caller sets CurrentTeam and CurrentSide (and
// usually the side's SideTeam and SideControl) before LoadTeam.
struct TeamLoad {
    League& league;
    const EraTable& era;
    Dice& dice;
    GameSides& sides;
    int CurrentTeam = 0;
    int CurrentSide = 1;
    // The global game date in season months (1 = September .. 12 = August); outside a game a
    // load moves it to the team's next date.
    int& GameMonth;
    int& GameDay;
    // Notes for the user (a roster entry over the player limit, a plan written back ...).
    std::vector<std::string> messages;
    // Windows that only look at a team (reports) leave the league's files as they are: a plan
    // that asks for a rebuild is rebuilt in the side but not written back.
    bool WritePlanBack = true;
    // A game's load takes the team files' records from the league's stored copy (League::Stored),
    // which always holds what the files hold, instead of reading and decoding them again.
    bool FromStoredCopy = false;
    // The program's sound-effect table: a team whose arena sounds were never set up takes its
    // arena effects. Without one (a load that does not reach the program's settings) the stock
    // arena names stand in (core/settings/ArenaSounds.h).
    const ProgramSoundsRecord* ArenaSoundTable = nullptr;
    // Set by the load: the note on the first roster entry whose record in the player file holds
    // another player's number (a damaged file), also in `messages`; each such entry was read as an
    // empty slot.
    std::string DamagedPlayerNote{};
};

// Loads team CurrentTeam into side CurrentSide. A team number outside 1..288 does nothing.
// Writes no file except the game plan when its rebuild flag is set (and WritePlanBack holds).
void LoadTeam(TeamLoad& load);

}  // namespace core
