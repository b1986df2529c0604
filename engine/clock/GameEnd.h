#pragma once
// The end of a game on the play-by-play: the "Game Over" line with the spoken final score, the
// shots and the three stars, and in the playoffs the state of the series. EndGame
// (clock/GameClock.h) tells them and then posts the game; the shootout and the penalty shot
// write their own "Game Over" line through the same routine.

namespace engine {

struct GameContext;

// Adds the line "Game Over" (the clock shown at 0.00) and starts the spoken final score with
// both sides' goals, the winner first, the shootout's bonus goal included.
// `tieStandsAsFinal`: a level score of a regular-season game that has no overtime is spoken
// as the final score rather than as the score at the end of regulation.
void AddGameOverLine(GameContext& ctx, bool tieStandsAsFinal);

// The closing words of a game that was not decided in a shootout: the "Game Over" line (unless
// the last line is one already), its sound cue, the shots, the stars, and the series line of
// a playoff game; then the presenter shows the lines and speaks them.
void AnnounceGameEnd(GameContext& ctx);

// One line on the playoff series after the game: tied, one win away, won, or who leads.
void DescribeSeriesStatus(GameContext& ctx);

}  // namespace engine
