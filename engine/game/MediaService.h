#pragma once
// The seam of the shot video, sound and speech. The shot video log, the goal announcement and the sounds of a
// play. The routines here are the defaults; a test or a front end derives from this class and overrides the
// routine it replaces, and puts its object in PlayServices.
//
// The engine plays nothing: the defaults record what the game screen will show and play (the shot
// video's entries, the sound cues of the play's lines) in the game's resolution state.

namespace engine {

struct GameContext;

class MediaService {
public:
    virtual ~MediaService() = default;

    // Marks the next play-by-play line as carrying a shot video and stores the shot under
    // ShotLogIndex (the shooter, side, call, result, situation, shot kind, passers and goalie).
    virtual void LogShotForVideo(GameContext& ctx);
    // The shot just logged is told as taken from a bad angle.
    virtual void ShotFromBadAngle(GameContext&) {}
    // The shot just logged was deflected; the deflection's result is the play's result now.
    virtual void ShotDeflected(GameContext&) {}
    // The narrator's goal call for the goal just counted, in GoalSpeechText.
    virtual void BuildGoalAnnouncement(GameContext& ctx);
    // A stoppage sound of the home team's table, recorded as a cue for the current line.
    virtual void PlayStoppageSound(GameContext& ctx);
    // The crowd's reaction to the current line, recorded as a cue.
    virtual void PlayCrowdReaction(GameContext& ctx);
};

}  // namespace engine
