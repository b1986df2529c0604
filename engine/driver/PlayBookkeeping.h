#pragma once
// What RunPlay does after the resolution: strength and power-play bookkeeping, the penalty
// summary stamps, the computer's goalie change after a goal, the overtime and shootout
// announcements, TV timeouts, the computer coach's timeout, the elapsed-time text and the
// momentum swing.
#include <string>

#include "engine/game/Game.h"
#include "engine/game/GameContext.h"

namespace engine {

// Right after ResolvePlay: strength, play potential, PreviousResult, a power-play
// opportunity the play created, and the time stamps of the play's penalty summary lines.
void AfterResolution(GameContext& ctx);

// The stamps of the penalty summary lines (" 2 12:34 " in front of each new line).
void StampPenaltySummary(GameContext& ctx);

// A computer-coached side scored upon may send in its relief goalie.
void ComputerGoalieChange(GameContext& ctx);

// The period end mark and the overtime or shootout announcement of a tied period end.
void AnnouncePeriodEnd(GameContext& ctx);

// One of the two TV timeouts of a period, taken at a faceoff; rests every player.
void TakeTvTimeout(GameContext& ctx);

// A computer-coached side late in a close game calls its one timeout at a faceoff.
void CallComputerTimeout(GameContext& ctx);

// ClockText: the time elapsed in the period at the end of the play; after a goal the spoken
// time is added to the goal announcement.
void FormatElapsedTime(GameContext& ctx);

// The elapsed-time text of a number of seconds: ":45", "1:05", "19:59".
std::string ElapsedText(int totalSeconds);

// Momentum back toward zero after a goal against the flow, and its fading with time.
void AdjustMomentum(Game& g);

}  // namespace engine
