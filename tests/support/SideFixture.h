#pragma once
// One game side with its team-load context, for tests of the team-load phases and of what runs
// on a loaded side. Made by hand: a league of default records (all team records and plans
// present, no folder), an empty era table, seeded dice, team `team` on side `side` of the game
// sides, the game date 1/1. Nothing is read or written; each test sets only what it looks at.
// The league comes from the game fixtures' pool (GameLeague): statistical tests build a side
// per draw, and a new league's tables (289 game plans of 22 KB) were fresh pages each time.
//
//     pelvane::test::SideFixture f(5, 1);  // team 5 on side 1
//     f.gameMonth = 2;                     // the load's game date
//     f.player(3).TeamNumber = 5;
//     core::BuildAllLines(f.load);
//
// A test file that needs more (a roster of its own kind, an era of its own) derives from it.
// The fixture leagues' load context (FixtureLoadContext, tests/support/FixtureLeague.h) is the
// same fixture over a league read from files.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/GamePlanRecord.h"
#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/EraTable.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/TeamLoad.h"
#include "tests/support/GameFixture.h"

namespace pelvane::test {

struct SideFixture {
private:
    GameLeague pooledLeague_;

public:
    core::League& league = pooledLeague_.get();
    core::EraTable era;
    core::Dice dice;
    // The sides' tables are large, hence on the heap.
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    int gameMonth = 0;  // the load's game date (season months)
    int gameDay = 0;
    core::TeamLoad load;

    // Team `team` (1..288) on side `side` (1 or 2): SideTeam[side] is the team.
    explicit SideFixture(int team = 1, int side = 1, std::uint64_t seed = 20250101);
    SideFixture(const SideFixture&) = delete;
    SideFixture& operator=(const SideFixture&) = delete;

    // The loaded team's records and the side's tables (team load.CurrentTeam, side
    // load.CurrentSide).
    core::TeamRecord& team();
    core::GamePlanRecord& plan();
    core::PlayerRecord& player(int slot);
    std::int16_t& available(int slot);
    // Place (1 LW, 2 C, 3 RW; 1 left, 2 right for pairs) of the slot on a unit, 0 when off it.
    std::uint8_t& line(int unit, int slot);
    std::uint8_t& pair(int unit, int slot);
    // The slot at `place` of a unit, 0 when the place is empty.
    int atLine(int unit, int place);
    int atPair(int unit, int place);

    // Every era year plays `games` professional games.
    void setEraGames(int games);

protected:
    // An empty league (no tables), `eraTable`, team 1 on side 1, no game date: the start of a
    // context whose league is read from files.
    SideFixture(core::EraTable eraTable, std::uint64_t seed);
};

// Sets the position flags of `player` from letters: L, C, R (wings and centre), D, G.
void SetPositions(core::PlayerRecord& player, std::string_view positions);

}  // namespace pelvane::test
