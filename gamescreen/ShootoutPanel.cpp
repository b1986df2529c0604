/*
 * Turns the shootout state of a game into a text grid: city names in column 0, nine round columns
 * whose window slides forward with the current round, and each side's goals in the last column.
 */
#include "gamescreen/ShootoutPanel.h"

#include "platform/Text.h"

namespace gamescreen {

GridModel ShootoutGrid(const engine::Game& g, const core::League& league) {
    GridModel m;
    m.cells.assign(3, std::vector<std::string>(11));
    m.fixedRows = 1;
    m.columnShares = {0.26, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.11};
    for (int side = 1; side <= 2; ++side) {
        const int team = g.Sides.SideTeam[static_cast<std::size_t>(side)];
        // A team number below 1 or past the league's table leaves the name cell an empty string
        // instead of indexing outside the table.
        if (team >= 1 && static_cast<std::size_t>(team) < league.Teams.size())
            m.cells[static_cast<std::size_t>(side)][0] =
                platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].City);
    }
    const int round = g.flow.ShootoutRound;
    // In round 12 the offset is 3, so columns 1 to 9 show rounds 4 to 12; through round 9 it stays
    // 0.
    const int offset = round <= kShootoutGridRounds ? 0 : round - kShootoutGridRounds;
    for (int c = 1; c <= kShootoutGridRounds; ++c) {
        const int r = offset + c;
        m.cells[0][static_cast<std::size_t>(c)] = " " + std::to_string(r);
        for (int side = 1; side <= 2; ++side) {
            char mark = 0;
            // This bound keeps the read inside the rounds that have marks, since the window can
            // slide beyond them.
            if (r <= engine::kShootoutRounds)
                mark = g.control.ShootoutResults[static_cast<std::size_t>(r)][static_cast<std::size_t>(side)];
            m.cells[static_cast<std::size_t>(side)][static_cast<std::size_t>(c)] =
                mark != 0 ? std::string(" ") + mark : " ";
        }
    }
    m.cells[0][10] = "Tot";
    for (int side = 1; side <= 2; ++side)
        m.cells[static_cast<std::size_t>(side)][10] =
            "  " + std::to_string(g.flow.ShootoutGoals[static_cast<std::size_t>(side)]);
    return m;
}

}  // namespace gamescreen
