#pragma once
// The game screen's grids of each side (the lineup, the ratings, the penalty box and the three
// statistics views), and the small readings of the game the screen's model files share.
#include <array>
#include <cstddef>
#include <string>

#include "gamescreen/GameScreenModel.h"

namespace gamescreen::screen {

inline std::size_t at(int i) { return static_cast<std::size_t>(i); }
inline int otherSide(int side) { return side == 1 ? 2 : 1; }
// A cell that must show nothing of a player.
inline const std::string kDashes(99, '-');

// The team of a game side; null when the side names none.
inline const core::TeamRecord* teamOf(const ScreenInputs& in, int side) {
    const int t = in.game.Sides.SideTeam[at(side)];
    if (t < 1 || t > core::kMaxTeams || at(t) >= in.league.Teams.size()) return nullptr;
    return &in.league.Teams[at(t)];
}

// The code of on-ice position 1..6: the league's word when it has one, else the stock code.
inline std::string positionCode(const core::WordTables* words, int p) {
    static const std::array<const char*, 7> stock = {"", "LW", "C", "RW", "LD", "RD", "G"};
    if (words && !words->PositionCodes[at(p)].empty()) return words->PositionCodes[at(p)];
    return stock[at(p)];
}
inline std::string positionCode(const ScreenInputs& in, int p) { return positionCode(in.words, p); }

// A lineup row's energy: the whole number, marked "!" once the player is down to 79.
inline std::string lineupEnergyText(long long energy) {
    return std::to_string(energy) + (energy <= 79 ? "!" : "") + "  ";
}

// Whether the home side's last line change is kept from the visitor until the puck drops.
bool HomeLinesHidden(const ScreenInputs& in, int off);
GridModel BuildLineup(const ScreenInputs& in, int side, int off, bool hidden);
GridModel BuildRatings(const ScreenInputs& in, int side, bool hidden);
GridModel BuildPenaltyBox(const ScreenInputs& in, int side);
// `kind`: the statistics block shown (3 this game, 1 the real season, 2 the replayed one).
GridModel BuildStats(const ScreenInputs& in, int side, int kind);

}  // namespace gamescreen::screen
