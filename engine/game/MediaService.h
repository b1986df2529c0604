#pragma once
// The seam of the shot video, sound and speech. The shot video log, the goal announcement and the sounds of a
// play. The routines here are the defaults; a test or a front end derives from this class and overrides the
// routine it replaces, and puts its object in PlayServices.

namespace engine {

struct GameContext;

class MediaService {
public:
    virtual ~MediaService() = default;

    virtual void LogShotForVideo(GameContext&) {}        // stand-in: not written yet: does nothing
    virtual void BuildGoalAnnouncement(GameContext&) {}  // stand-in: not written yet: does nothing
    virtual void PlayStoppageSound(GameContext&) {}      // stand-in: not written yet: does nothing
    virtual void PlayCrowdReaction(GameContext&) {}      // stand-in: not written yet: does nothing
};

}  // namespace engine
