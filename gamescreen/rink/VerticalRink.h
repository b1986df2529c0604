#pragma once
// The vertical rink: side 1 defends the top end, side 2 the bottom. Completes the goalies'
// places, scales the skaters' fractions to the part of the rink the picture shows and puts the
// marker labels on it.
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// The picture-to-image height ratio at which the stored fractions need no scaling.
inline constexpr double kVerticalNeutralRatio = 0.602;

void DisplayVerticalRink(RinkModel& model, const RinkInputs& in);

}  // namespace gamescreen
