/*
 * Rates the two sides of a running game in ten respects and lays the result out as a grid of
 * words. GameRatingsOf has the engine rate the units and gathers the inputs; GameRatingsGrid puts
 * each input on its row, has GameRatingLevel turn it into a level, and looks up the word. The
 * captions, centres and steps come from one table whose order is also the order of the grid rows.
 */
#include "reports/GameRatings.h"

#include <algorithm>

#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace reports {

namespace {

// `centre` is the value that earns level 5, and `step` the distance to the next level; it divides,
// so it must not be 0.
struct RatingRow {
    const char* caption;
    double centre;
    double step;
};

// Entry n is grid row n + 1. The input map below and the fixed rows 1 and 5 refer to these places,
// so reordering the table means changing them too.
constexpr std::array<RatingRow, kGameRatingRows> kRows = {{{"Offense", 25, 2},
                                                           {"Offense-Inside", 12, 1},
                                                           {"Offense-Outside", 22, 2},
                                                           {"Offense-Fastbreak", 18, 1.5},
                                                           {"Passing", 18, 2},
                                                           {"Defense-Man", 25, 2},
                                                           {"Defense-Force To", 25, 2},
                                                           {"Defense-Inside", 18, 2},
                                                           {"Rebounding-Off", 11.25, 1.5},
                                                           {"Rebounding-Def", 22.5, 2}}};

// The row of each stored input among the ten: offence and passing come from the units.
constexpr std::array<int, kTeamRatingInputRows> kInputRows = {2, 3, 4, 6, 7, 8, 9, 10};

}  // namespace

// For centre 25 and step 2, 29 gives level 7, 26 gives 5.5 and so 6, and 24 gives 4.5 and so 4.
// The clamp keeps the result within the word list however far off the value is.
int GameRatingLevel(double value, double centre, double step) {
    const double level = std::clamp((value - centre) / step + 5, 1.0, 9.0);
    return static_cast<int>(platform::RoundHalfEven(level));
}

platform::Grid GameRatingsGrid(const GameRatingsInputs& in, const std::array<std::string, 10>& words) {
    platform::Grid g(kGameRatingRows + 1, 3, 1, 1);
    g.setColWidth(0, 1700);
    g.setColWidth(1, 1600);
    g.setColWidth(2, 1600);
    for (int side = 0; side < 2; ++side) {
        g.setText(0, side + 1, platform::TrimTrailingSpaces(in.Cities[static_cast<std::size_t>(side)]));
        std::array<double, kGameRatingRows + 1> values{};
        // Offence is stored at ten times the scale of its row and loses its fraction: 257 becomes
        // 25, which is level 5.
        values[1] =
            static_cast<double>(platform::IntPart(in.UnitOffense[static_cast<std::size_t>(side)] / 10));
        values[5] = in.UnitPassing[static_cast<std::size_t>(side)];
        // Inputs left at 0 lie so far below their centres that these eight rows come out at level
        // 1.
        for (std::size_t i = 0; i < kInputRows.size(); ++i)
            values[static_cast<std::size_t>(kInputRows[i])] =
                in.TeamRatingInputs[i][static_cast<std::size_t>(side)];
        for (int row = 1; row <= kGameRatingRows; ++row) {
            const RatingRow& r = kRows[static_cast<std::size_t>(row - 1)];
            const int level = GameRatingLevel(values[static_cast<std::size_t>(row)], r.centre, r.step);
            // Levels start at 1, so words[0] is not used here.
            g.setText(row, side + 1, words[static_cast<std::size_t>(level)]);
        }
    }
    for (int row = 1; row <= kGameRatingRows; ++row)
        g.setText(row, 0, kRows[static_cast<std::size_t>(row - 1)].caption);
    return g;
}

GameRatingsInputs GameRatingsOf(engine::GameContext& ctx, const core::TeamTable& teams) {
    // Must come before the unit ratings are read below, or they would be those of an earlier
    // moment.
    engine::ComputeOnIceRatings(ctx);
    GameRatingsInputs in;
    for (int side = 1; side <= 2; ++side) {
        const int team = ctx.game.Sides.SideTeam[side];
        const auto i = static_cast<std::size_t>(side - 1);
        // A side without a valid team keeps an empty city, but its unit ratings are still taken.
        if (team >= 1 && static_cast<std::size_t>(team) < teams.size())
            in.Cities[i] = teams[static_cast<std::size_t>(team)].City;
        in.UnitOffense[i] = ctx.game.marks.UnitOffenseRating[side];
        in.UnitPassing[i] = ctx.game.participants.UnitPassingRating[side];
    }
    return in;
}

std::string PlayerDefenseCaption(const std::string& firstName, const std::string& lastName) {
    return platform::TrimTrailingSpaces(firstName) + " " + platform::TrimTrailingSpaces(lastName) +
           " Defense";
}

}  // namespace reports
