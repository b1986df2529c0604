#pragma once
// Penalties called on the driver fixture's game, as the play resolution leaves them for the
// penalty resolution.
#include <string>

#include "../driver/PlayDriverFixture.h"

namespace pelvane::test {

// The league's default lengths: minors 2:00 (index 1), majors 5:00 (index 3).
inline void defaultRules(DriverFixture& f) {
    core::RulesRecord& r = f.league.Rules.LeagueRules;
    r.MinorPenalties = 1;
    r.MinorLength = 1;
    r.MajorPenalties = 1;
    r.MajorLength = 3;
}

// A penalty called on one defender of the defending side (side 2, position 4, slot 13).
inline void penaltyOnDefender(DriverFixture& f) {
    engine::Game& g = *f.game;
    g.flow.PlayResult = engine::Word::Penalty;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.marks.PlayStartSides = {1, 2};
    g.box.PenaltySides[2] = 1;
    g.marks.PenalizedOnIce[2][4] = 1;
    g.box.PenaltyEventKind = 0;
    g.ice.ActingPlayerName = std::string("Player1-2");
}

}  // namespace pelvane::test
