/*
 * Gets the current unit ratings by letting the engine write over its stored ones: the old values
 * are copied first, the fresh ones are read after the call, and then the old ones are written
 * back.
 */
#include "gamescreen/panels/OnIceRatingsNow.h"

namespace gamescreen {

namespace {

UnitRatingRows storedUnitRatings(const engine::Game& g) {
    UnitRatingRows rows{};
    // Sides count from 1, so row 0 keeps its zeros. The order of the six columns must match the
    // indexes storeUnitRatings writes back, or the restore would mix up the ratings.
    for (std::size_t s = 1; s <= 2; ++s)
        rows[s] = {g.marks.UnitOffenseRating[s],        g.participants.UnitPassingRating[s],
                   g.participants.UnitScoreInRating[s], g.participants.UnitScoreOutRating[s],
                   g.marks.UnitDefenseRating[s],        g.marks.UnitDiscipline[s]};
    return rows;
}

void storeUnitRatings(engine::Game& g, const UnitRatingRows& rows) {
    for (std::size_t s = 1; s <= 2; ++s) {
        g.marks.UnitOffenseRating[s] = rows[s][0];
        g.participants.UnitPassingRating[s] = rows[s][1];
        g.participants.UnitScoreInRating[s] = rows[s][2];
        g.participants.UnitScoreOutRating[s] = rows[s][3];
        g.marks.UnitDefenseRating[s] = rows[s][4];
        g.marks.UnitDiscipline[s] = rows[s][5];
    }
}

}  // namespace

UnitRatingRows OnIceRatingsNow(engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    const UnitRatingRows kept = storedUnitRatings(g);
    const auto skaters = g.ice.SkatersOnIce;
    ctx.participants.ComputeOnIceRatings(ctx);
    const UnitRatingRows now = storedUnitRatings(g);
    storeUnitRatings(g, kept);
    g.ice.SkatersOnIce = skaters;
    return now;
}

}  // namespace gamescreen
