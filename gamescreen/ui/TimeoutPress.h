#pragma once
// A press of "Timeout" that the game does not take is told why, the same way on a single
// machine, on a network game's host and on its client.
#include <QWidget>

#include "engine/control/Commands.h"

namespace gamescreen::ui {

// What a "Timeout" press that cannot be taken says (text and title alike).
inline constexpr const char* kTimeoutsForbiddenText = "Your league rules do not allow timeouts!";
inline constexpr const char* kTimeoutNotAvailableText = "Not Available!";

// Tells the user why the press went nowhere: rules that forbid timeouts, or "Not Available!"
// outside a faceoff, under the pause button or with the side's timeout spent. True when it told
// something; a press taken, or one made while the other side decides, stays silent.
bool TellTimeoutRefused(QWidget* parent, engine::CommandResult result);

}  // namespace gamescreen::ui
