#pragma once
// The parts of one game for engine tests: a league of default records, an empty era table,
// seeded dice, the default play services, a view that shows nothing, no waiting, and an empty
// game. The rules play three periods of twenty minutes; nothing else is set, so each test sets
// only what it looks at.
//
//     struct Env : pelvane::test::GameFixture {
//         Env() : GameFixture(11) { game->Sides.SideTeam = {0, 4, 9}; }
//     };
//     Env env;
//     engine::GameContext ctx = env.ctx();
//
// The era table and the game are large, hence on the heap. The league comes from a small pool
// of leagues set back to their built state (GameLeague below).
#include <cstdint>
#include <memory>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "engine/game/Game.h"
#include "engine/game/GameContext.h"
#include "engine/game/GameView.h"
#include "engine/game/WaitService.h"

namespace pelvane::test {

// A default league for one fixture at a time. Statistical tests build a fixture per draw, and
// building a league maps fresh memory for its tables (the team sound table alone holds 12,000
// strings), which under the address sanitizer cost most of such a test's time. A league given
// back is kept and, when taken again, copied over from a league as built: the copy reuses its
// storage, and the fixture sees the same default league as a new one.
class GameLeague {
public:
    GameLeague();
    ~GameLeague();
    GameLeague(const GameLeague&) = delete;
    GameLeague& operator=(const GameLeague&) = delete;
    core::League& get() { return *league_; }

private:
    std::unique_ptr<core::League> league_;
};

// A new era table and a new game, as make_unique builds them, in the memory of ones an earlier
// fixture on this thread gave back. Both are large enough that the address sanitizer maps fresh
// pages for each and unmaps them when it is freed; the page faults of a fixture per draw cost a
// statistical test more than its draws did. An era table given back is destroyed at once and
// built again in place when taken; a game given back is kept and, when taken, copied over from a
// game as built. Either way the fixture sees exactly what a new one holds.
std::unique_ptr<core::EraTable> TakeEraTable();
std::unique_ptr<engine::Game> TakeGame();
void GiveBack(std::unique_ptr<core::EraTable> era);
void GiveBack(std::unique_ptr<engine::Game> game);

// `game = from`, engine::Game's own copy, compiled optimised and without the address sanitizer's
// check of each field (GameFixtureScans.cpp). A statistical test that starts each draw from one prepared
// game spends nearly all its time copying the game (its 156 player records above all), which
// unoptimised under the sanitizers costs several times the draw.
void CopyGame(engine::Game& game, const engine::Game& from);

// Whether a team's sounds, or a records book entry, hold nothing, as in a new league: what a
// pooled league is set back by reads tens of thousands of strings each time, and is compiled
// as CopyGame is.
bool SoundsUnset(const core::TeamSoundsRecord& record);
bool RecordUnset(const core::RecordsBookRecord& record);

struct GameFixture {
private:
    GameLeague pooledLeague_;

public:
    core::League& league = pooledLeague_.get();
    std::unique_ptr<core::EraTable> era = TakeEraTable();
    core::Dice dice;
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;
    std::unique_ptr<engine::Game> game = TakeGame();

    explicit GameFixture(std::uint64_t seed) : dice(seed) { league.Rules.LeagueRules.PeriodFormat = {3, 20}; }
    ~GameFixture() {
        GiveBack(std::move(game));
        GiveBack(std::move(era));
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // A context over the parts; `setup` gives the play-by-play settings where a test needs them.
    engine::GameContext ctx(const core::SetupRecord* setup = nullptr) {
        return engine::GameContext{*game, league, *era, dice, services, view, wait, nullptr, setup};
    }
};

}  // namespace pelvane::test
