/*
 * Decides whether a side's on-ice unit fits its current strength, and words the complaint when it
 * does not. ValidateLineup picks the side, lets FindLineupProblem empty and then test the
 * positions, and stores the outcome in game.units. On a fault it either changes the lines and
 * accepts what remains, or returns false so that play waits. The message functions change no
 * state: they build their text from the side and the problem handed to them.
 */
#include "engine/lines/LineupCheck.h"

#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/Strength.h"

namespace engine {

namespace {

// Indexed by on-ice position 1 to 5, so the order must follow OnIceSlots; entry 0 only pads the
// table.
constexpr LineupProblem kMissing[] = {LineupProblem::None,           LineupProblem::LeftWing,
                                      LineupProblem::Center,         LineupProblem::RightWing,
                                      LineupProblem::LeftDefenseman, LineupProblem::RightDefenseman};

std::string_view ProblemText(LineupProblem p) {
    switch (p) {
        case LineupProblem::LeftWing:
            return "Left Wing";
        case LineupProblem::Center:
            return "Center";
        case LineupProblem::RightWing:
            return "Right Wing";
        case LineupProblem::LeftDefenseman:
            return "Left Defenseman";
        case LineupProblem::RightDefenseman:
            return "Right Defenseman";
        case LineupProblem::DuplicatePlayer:
            return "Duplicate Player";
        case LineupProblem::MissingGoalie:
            return "You are missing a goalie!";
        case LineupProblem::MissingExtraAttacker:
            return "You are missing an extra attacker!";
        case LineupProblem::None:
            break;
    }
    return {};
}

std::string lineupTeamName(const GameContext& ctx, int side) {
    // Trailing spaces are cut from this copy so that no gap opens before the words appended to it.
    std::string name = play::SideTeamRecord(ctx, side).City;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

}  // namespace

LineupProblem FindLineupProblem(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return LineupProblem::None;
    Game& g = ctx.game;
    // Comes before the skater counts are read, since they depend on it.
    ctx.lines.SetManpower(ctx);
    auto& on = g.ice.OnIceSlots[side];
    const int s = g.ice.SkatersOnIce[side], o = g.ice.SkatersOnIce[play::OtherSide(side)];
    const int formation = ThreeManFormation(ctx, side);
    // The same rule as the strength count: what a strength does not field is emptied.
    if (s == 4) {
        on[2] = 0;
    } else if (s == 3 && o == 3) {
        if (formation == 1) on[2] = on[5] = 0;
        if (formation == 2) on[2] = on[3] = 0;
    } else if (s == 3) {
        on[1] = on[3] = 0;
    }

    LineupProblem problem = LineupProblem::None;
    // Each failing call overwrites the one before, so call order decides which fault survives: at
    // full strength with positions 1 and 4 empty, the result is LeftDefenseman.
    auto need = [&](int pos) {
        if (on[pos] <= 0) problem = kMissing[pos];
    };
    // Only positions left standing by the emptying above may be asked for, so the two chains of
    // cases have to change together.
    if (s == 3 && o != 3) {
        need(2);
    } else if (s == 3) {
        if (formation == 1) need(1), need(3), need(4);
        if (formation == 2) need(1), need(4), need(5);
    } else if (s == 4) {
        need(1), need(3);
    } else {
        need(1), need(2), need(3);
    }
    need(4);
    if (!(s == 3 && o == 3 && formation != 2)) need(5);
    if (!g.modes.FastMode)
        for (int pos = 1; pos <= kOnIcePositions; ++pos)
            for (int q = 1; q < pos; ++q)
                if (on[pos] > 0 && on[pos] == on[q]) problem = LineupProblem::DuplicatePlayer;
    if (on[kOnIcePositions] <= 0)
        problem = g.ice.ExtraAttacker[side] == 1 ? LineupProblem::MissingExtraAttacker
                                                 : LineupProblem::MissingGoalie;
    return problem;
}

bool ValidateLineup(GameContext& ctx) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    // An invalid PuckSide falls back to side 1, so LineupSide always names a real side.
    const int side = play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    units.LineupSide = side;
    units.LineupFault = FindLineupProblem(ctx, side);
    units.LineupValid = units.LineupFault == LineupProblem::None ? 1 : 0;
    if (units.LineupValid == 1) return true;
    if (IsComputerSide(g.Sides, side) || g.modes.ZoomTarget != Word::None) {
        // Repaired in every mode. Whatever the change could not fill is played short: checking
        // again would find the same hole and the game would never go on.
        ctx.lines.ChangeLines(ctx, side);
        // Run again so that LineupFault tells what the change left open; LineupValid becomes 1
        // regardless, so a fault can stand beside a valid lineup.
        units.LineupFault = FindLineupProblem(ctx, side);
        units.LineupValid = 1;
        return true;
    }
    return false;
}

std::string LineupMessage(const GameContext& ctx, int side, LineupProblem problem, int extraAttacker) {
    // For the sixth place the wording follows extraAttacker, not the problem passed in:
    // MissingGoalie with extraAttacker 1 reads as a missing extra attacker.
    if (problem == LineupProblem::MissingGoalie || problem == LineupProblem::MissingExtraAttacker)
        problem = extraAttacker == 1 ? LineupProblem::MissingExtraAttacker : LineupProblem::MissingGoalie;
    std::string text = lineupTeamName(ctx, side);
    text += " lineup is invalid!\r\r";
    text += ProblemText(problem);
    return text;
}

std::string LineupMessageTitle(const GameContext& ctx, int side) {
    return lineupTeamName(ctx, side) + " Lineup Is Invalid!";
}

}  // namespace engine
