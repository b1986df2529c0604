#pragma once
// A small game for the narration tests: two teams with names and abbreviations, a goalie and
// three skaters on each side, the visitors with the puck, and a seeded dice.
#include <cstdint>
#include <string>

#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

namespace narration_test {

struct Env : pelvane::test::GameFixture {
    core::SetupRecord setup{};

    explicit Env(std::uint64_t seed = 1) : GameFixture(seed) {
        league.Teams.resize(3);
        league.Teams[1].City = "Visitors            ";
        league.Teams[1].Abbreviation = "VIS";
        league.Teams[1].Nickname = "Rovers";
        league.Teams[2].City = "Hometown";
        league.Teams[2].Abbreviation = "HOM";
        league.Teams[2].Nickname = "Locals";
        setup.PbpLength = 2;
        engine::Game& g = *game;
        g.Sides.SideTeam[1] = 1;
        g.Sides.SideTeam[2] = 2;
        for (int side = 1; side <= 2; ++side) {
            for (int pos = 1; pos <= 6; ++pos) {
                const int slot = pos;
                g.ice.OnIceSlots[side][pos] = slot;
                g.Sides.SlotNames[side][slot] = (side == 1 ? "V" : "H") + std::to_string(pos);
            }
            g.ice.CurrentGoalies[side] = 6;
        }
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.ice.ActingSlot = 1;
        g.ice.ActingPlayerName = "V1";
        g.clock.CurrentPeriod = 1;
        g.clock.PeriodSecondsLeft = 600;
    }
    engine::GameContext ctx() { return GameFixture::ctx(&setup); }
    std::string line(int n) const { return game->pbp.PbpLines[static_cast<std::size_t>(n)]; }
    std::string summary(int n) const { return game->pbp.EventSummaryLines[static_cast<std::size_t>(n)]; }
    int lines() const { return game->pbp.PbpLineCount; }
    int kind(int n) const { return game->pbp.PbpLineKinds[static_cast<std::size_t>(n)]; }
    int side(int n) const { return game->pbp.PbpLineSides[static_cast<std::size_t>(n)]; }
};

// Writes a line of the play so far, as an earlier routine of the play would.
inline void Line(Env& env, const char* text) {
    engine::PlayBuffers& pbp = env.game->pbp;
    pbp.PbpLines[static_cast<std::size_t>(++pbp.PbpLineCount)] = text;
}

}  // namespace narration_test
