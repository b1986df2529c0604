#pragma once
// Which of the offensive-zone and shooter buttons a human side gets at this decision: partly by
// the attacker's spot, partly by dice drawn once as the decision is set up (never at a repaint),
// and the shot-on-goal chance the shoot button shows. The result lies in game.control
// (ClearAllowed, PassAllowed, ShootAllowed, RetreatAllowed, ShooterPassAllowed,
// ShotPreviewPercent); the buttons, the keys and the command guard all read it there.
#include <string_view>

#include "engine/game/GameContext.h"

namespace engine {

// For a human decision in the offensive zone or with a shooter; nothing elsewhere.
void SetOffenseZoneChoices(GameContext& ctx);

// The whole percent of a shot reaching the net from the per-mille goal and save shares, rounded
// half up; -1 (none to show) when their sum is not within 1..1000.
int ShotOnGoalPercent(int goalShare, int saveShare);

// The shooter's band (0 "0-10%" .. 4 "40+%") of a blurred shot share in percent, and its text
// (empty for no band).
int ShotBandOf(double value);
std::string_view ShotBandText(int band);

// Retreat's chance in percent at an attacking spot (1 behind the net .. 5 outside).
int RetreatChance(int spot);

}  // namespace engine
