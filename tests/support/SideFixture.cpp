/*
 * Builds one team's side for a test by hand and gives short access to the records behind it. The
 * constructors tie the league, era table, dice and sides to the load context, which holds the team
 * and side numbers in use. The accessors read those two numbers at each call, so they follow the
 * context if a test changes them. The two finders search through the accessors for the slot at a
 * given place.
 */
#include "tests/support/SideFixture.h"

#include <utility>

namespace pelvane::test {

namespace {

std::size_t index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The context is initialised after everything it is given, because it is the last member declared.
SideFixture::SideFixture(int team, int side, std::uint64_t seed)
    : dice(seed), gameMonth(1), gameDay(1), load{league, era,       dice,    *sides, team,
                                                 side,   gameMonth, gameDay, {}} {
    // Team numbers index these tables directly, so team() and plan() need them sized first.
    league.Teams.resize(core::kTeamTableSize);
    league.Plans.resize(core::kTeamTableSize);
    sides->SideTeam[index(side)] = static_cast<std::int16_t>(team);
}

// Leaves Teams and Plans unsized; a derived fixture must fill them before team() or plan() is
// called.
SideFixture::SideFixture(core::EraTable eraTable, std::uint64_t seed)
    : era(std::move(eraTable)), dice(seed), load{league, era, dice, *sides, 1, 1, gameMonth, gameDay, {}} {}

core::TeamRecord& SideFixture::team() { return league.Teams[index(load.CurrentTeam)]; }

core::GamePlanRecord& SideFixture::plan() { return league.Plans[index(load.CurrentTeam)]; }

core::PlayerRecord& SideFixture::player(int slot) {
    return sides->SidePlayers[index(load.CurrentSide)][index(slot)];
}

std::int16_t& SideFixture::available(int slot) {
    return sides->AvailableFlags[index(load.CurrentSide)][index(slot)];
}

std::uint8_t& SideFixture::line(int unit, int slot) {
    return sides->LineMembership[index(unit)][index(load.CurrentSide)][index(slot)];
}

std::uint8_t& SideFixture::pair(int unit, int slot) {
    return sides->PairMembership[index(unit)][index(load.CurrentSide)][index(slot)];
}

// The lowest slot wins when two hold the same place; place 0 finds the first slot off the unit.
int SideFixture::atLine(int unit, int place) {
    for (int s = 1; s <= core::kRosterSlots; ++s)
        if (line(unit, s) == place) return s;
    return 0;
}

int SideFixture::atPair(int unit, int place) {
    for (int s = 1; s <= core::kRosterSlots; ++s)
        if (pair(unit, s) == place) return s;
    return 0;
}

void SideFixture::setEraGames(int games) {
    for (auto& year : era.Years) year.ProGames = static_cast<decltype(year.ProGames)>(games);
}

// Flags are added and none is cleared, so "LD" keeps an earlier centre flag; other letters are
// ignored.
void SetPositions(core::PlayerRecord& player, std::string_view positions) {
    for (const char c : positions) {
        if (c == 'L') player.PlaysLeftWing = 1;
        if (c == 'C') player.PlaysCenter = 1;
        if (c == 'R') player.PlaysRightWing = 1;
        if (c == 'D') player.PlaysDefense = 1;
        if (c == 'G') player.PlaysGoal = 1;
    }
}

}  // namespace pelvane::test
