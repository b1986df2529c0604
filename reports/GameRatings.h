#pragma once
// The game in progress seen as ratings: the two sides' units on the ice compared in ten respects,
// each as a rating word, and the caption of a player's defence window.
#include <array>
#include <string>

#include "core/records/TeamRecord.h"
#include "platform/Grid.h"

namespace engine {
struct GameContext;
}

namespace reports {

inline constexpr int kGameRatingRows = 10;
inline constexpr int kTeamRatingInputRows = 8;

struct GameRatingsInputs {
    std::array<std::string, 2> Cities;  // side 1, side 2, as stored
    std::array<double, 2> UnitOffense{};
    std::array<double, 2> UnitPassing{};
    // "Offense-Inside", "Offense-Outside", "Offense-Fastbreak", "Defense-Man", "Defense-Force To",
    // "Defense-Inside", "Rebounding-Off", "Rebounding-Def"; nothing stores them yet, so 0.
    std::array<std::array<double, 2>, kTeamRatingInputRows> TeamRatingInputs{};
};

// The rating level 1..9 of a value around a row's centre: one level a step, five at the centre,
// held to the scale, then rounded with halves to the even level.
int GameRatingLevel(double value, double centre, double step);

// The 11 x 3 grid: the cities over the columns, the ten respects down the rows, each side's
// rating word in its column.
platform::Grid GameRatingsGrid(const GameRatingsInputs& inputs,
                               const std::array<std::string, 10>& ratingWords);

// The inputs of the game in progress: its sides' cities and the units on the ice rated afresh.
GameRatingsInputs GameRatingsOf(engine::GameContext& ctx, const core::TeamTable& teams);

// "First Last Defense", the names without their trailing blanks.
std::string PlayerDefenseCaption(const std::string& firstName, const std::string& lastName);

}  // namespace reports
