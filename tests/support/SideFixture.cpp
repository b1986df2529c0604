#include "tests/support/SideFixture.h"

namespace pelvane::test {

SideFixture::SideFixture(int team, int side, std::uint64_t seed)
    : dice(seed), load{*league, *era, dice, *sides, team, side, month, day, {}} {
    league->Teams.resize(core::kTeamTableSize);
    league->Plans.resize(core::kTeamTableSize);
    sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(team);
}

namespace {

std::size_t index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

core::TeamRecord& SideFixture::team() { return league->Teams[index(load.CurrentTeam)]; }

core::GamePlanRecord& SideFixture::plan() { return league->Plans[index(load.CurrentTeam)]; }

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
    for (auto& year : era->Years) year.ProGames = static_cast<decltype(year.ProGames)>(games);
}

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
