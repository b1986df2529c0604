// Every table kept per play-by-play line has room for the whole buffer, so a play that fills
// the buffer never writes past one of them.
#include <gtest/gtest.h>

#include <array>

#include "engine/game/Game.h"

namespace {

using engine::Game;
using engine::kPbpLineCapacity;

template <class Array>
constexpr bool PerLine() {
    return std::tuple_size_v<Array> >= static_cast<std::size_t>(kPbpLineCapacity) + 1;
}
// Tables indexed side * 100 + line.
template <class Array>
constexpr bool PerSideLine() {
    return std::tuple_size_v<Array> >= static_cast<std::size_t>(2 * 100 + kPbpLineCapacity) + 1 &&
           kPbpLineCapacity <= 100;
}

static_assert(PerLine<decltype(Game::pbp.PbpLines)>());
static_assert(PerLine<decltype(Game::pbp.PbpLineKinds)>());
static_assert(PerLine<decltype(Game::pbp.PbpLineSides)>());
static_assert(PerLine<decltype(Game::pbp.PbpLineTickers)>());
static_assert(PerLine<decltype(Game::pbp.PbpLineEvents)>());
static_assert(PerLine<decltype(Game::pbp.PbpLineEventSides)>());
static_assert(PerLine<decltype(Game::pbp.PbpLineEventZones)>());
static_assert(PerLine<decltype(Game::pbp.PbpSpeechLines)>());
static_assert(PerLine<decltype(Game::pbp.PbpClockNoteFlags)>());
static_assert(PerLine<decltype(Game::pbp.PbpMinuteWarnings)>());
static_assert(PerLine<decltype(Game::participants.PbpLineDrawMark)>());
static_assert(PerLine<decltype(Game::participants.PbpLineDrawWinner)>());
static_assert(PerLine<decltype(Game::participants.PbpLineZones)>());
static_assert(PerLine<decltype(Game::fightIncident.PbpCrowdCodes)>());

TEST(PlayLineArrays, SideAndLineTablesHoldEveryLineOfBothSides) {
    // Lines 1..100 keep the sides apart: side 1's line 100 is side 2's unused line 0.
    EXPECT_TRUE((PerSideLine<decltype(Game::fightIncident.PbpFighterPositions)>()));
    EXPECT_TRUE((PerSideLine<decltype(Game::driver.ScrumLinePositions)>()));
}

}  // namespace
