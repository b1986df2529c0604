#pragma once
// The random draws of the rink's scenes and shot videos. A formula of two draws takes them in
// a fixed order: the operands of a subtraction are evaluated in no set order, and a scene must
// draw the same way on every build.
#include "core/Dice.h"

namespace gamescreen {

inline double SceneUniform(core::Dice& d) { return static_cast<double>(d.Fraction()); }

// r1 - r2 of two fresh draws, the first drawn first.
inline double SceneSpread(core::Dice& d) {
    const double r1 = SceneUniform(d);
    const double r2 = SceneUniform(d);
    return r1 - r2;
}

// Two fresh draws, the first drawn first, for a formula that uses them apart.
struct SceneDrawPair {
    double r1, r2;
};
inline SceneDrawPair SceneTwoDraws(core::Dice& d) {
    const double r1 = SceneUniform(d);
    const double r2 = SceneUniform(d);
    return {r1, r2};
}

// RollDie(n) - RollDie(n), the first rolled first.
inline int SceneDieSpread(core::Dice& d, int n) {
    const int first = d.RollDie(n);
    const int second = d.RollDie(n);
    return first - second;
}

}  // namespace gamescreen
