#pragma once
// The stages of the end of a play step that RunEndStage calls in its fixed order; each is its
// own routine so that a test can run one on a state it built.
#include <string>
#include <string_view>

namespace engine {

struct Game;
struct GameContext;

// The box mark of a player penalized in the current play: his time does not run in it.
inline constexpr int kPenaltyJustGivenMark = -99;

// Next decision by situation, then the passer clean-up.
void SetUpNextDecision(GameContext& ctx);

// The delayed penalty is called when the offending side touches the puck, a goal is scored or
// play stops; in the play that signals it the advantaged side pulls its goalie.
void CallDelayedPenalty(GameContext& ctx);
void AddDelayedPenaltyAttacker(GameContext& ctx);

// Undisciplined players and enforcers tilt momentum at a faceoff; returns true when it moved.
bool SwingFaceoffMomentum(GameContext& ctx);
// An after-whistle scrum, now and then with roughing minors.
void CheckAfterWhistleRoughing(GameContext& ctx, bool momentumMoved);

// A rare broken stick, the line for a stick broken in the play, and a random hit.
void AddSticksAndHits(GameContext& ctx);

// The time-left text of a play's end ("19:59", "1:05", ":42").
std::string ClockTimeText(double secondsLeft, double playTime);
// The clock texts of the play's end: one-minute notice, penalty and goal times, the log clock.
void WriteClockTexts(GameContext& ctx);

// The penalty box: holds that ended with the last step, penalized players leaving the ice,
// the countdown and releases (stages in order), the end of the stoppage wait, and the marks of
// penalties given in this step once the step is over.
void ClearBoxHolds(Game& g);
void PenalizedLeaveIce(GameContext& ctx);
void RunPenaltyBox(GameContext& ctx);
// Lets out every player whose box time is up, as at any stoppage (also the end of a period).
void ReleaseAtStoppage(GameContext& ctx);
void EndStoppageWait(Game& g);
void ClearJustGivenMarks(Game& g);

// The play-by-play ends on the puck carrier before an attacking-zone decision.
void AddPossessionLines(GameContext& ctx);

// Writes a player's possession line into `out`: his name, then " has control", " has the puck"
// or " in possession" (or the league's wording). `name` must not be `out` itself.
void SetPossessionLine(GameContext& ctx, std::string& out, std::string_view name);

}  // namespace engine
