#pragma once
// The shot video: the scene of a logged shot on the rink model, the shooter's walk to where the
// shot is taken, the flight of the puck on either rink, the frames that let the user replay the
// last shot, and the small scenes around a play (icing, scrum, faceoff draw, goal celebration,
// the walk to the penalty box). Everything moves the rink model; the pacing and the sounds go
// through small interfaces, so a window paints and plays them and a test records them.
#include <array>

#include "core/Dice.h"
#include "engine/game/Game.h"
#include "gamescreen/rink/RinkModel.h"
#include "gamescreen/video/ShotLog.h"

namespace gamescreen {

// The operating system's sleep and the message loop, and the picture: the window paints the
// model at once on Show, sleeps, and runs its message loop on Yield; a test records the pauses
// and sleeps for none.
class VideoPacer {
public:
    virtual ~VideoPacer() = default;
    virtual void Show(const RinkModel& model) = 0;
    virtual void Sleep(int ms) = 0;
    virtual void Yield() = 0;
};

// The media players of the game screen the scenes play on.
enum class ScenePlayer { Anthem, Crowd, Action };

class VideoSounds {
public:
    virtual ~VideoSounds() = default;
    // The line's own sound code (normally the shot), as the presenter would play it.
    virtual void PlayLineSound(int line, int code) = 0;
    // Effect `effect` (1..31) from slot `slot` (0..9) of the sound table on a player at a volume.
    virtual void PlayEffect(ScenePlayer player, int volume, int effect, int slot) = 0;
};

// The sound codes the flight gives at contact: the glove save and the puck on the post.
inline constexpr int kGloveSaveCode = 8;
inline constexpr int kPostCode = 21;

struct VideoSettings {
    int puckSpeed = 15;    // 15 nominal, larger slower, 0 no pacing sleeps
    int skaterSpeed = 15;  // a glide step pauses 2 x this many ms
    bool soundOn = false;
    bool homeGoalsOnly = false;
};

// The values one shot's scene hands to its flight (one shot at a time).
struct ShotScene {
    int ShooterMarker = 0;
    int MarkerIndex = 0;
    int ChosenSlot = 0;
    int PuckSize = 0;
    double PuckSpotX = 0, PuckSpotY = 0;
    long NetMouthX = 0, GoalLineY = 0;
    long BlockSpotX = 0, HorizontalBlockSpotY = 0, VerticalBlockSpotY = 0;
    long ScreenSpotX = 0, HorizontalScreenSpotY = 0, VerticalScreenSpotY = 0;
    long PathStartX = 0, PathStartY = 0, PathEndX = 0, PathEndY = 0;
    double VideoDelay = 0;
    // The defending goalie's label top before he leans toward the shooter on the flat rink: his
    // photo stays centred on where he stood.
    double DefendingGoalieTop = 0;
    std::string ClockCaption;  // the shot's clock, empty when the clock keeps its caption
};

// The frames of the latest animated shot.
inline constexpr int kReplayFrames = 200;
struct ReplayFrames {
    int Count = 0;
    std::array<long, kReplayFrames + 1> PuckLeft{}, PuckTop{};
    std::array<std::array<long, kReplayFrames + 1>, kMarkers + 1> MarkerLeft{}, MarkerTop{};
    std::array<std::uint32_t, kMarkers + 1> MarkerFore{}, MarkerBack{};
    std::array<bool, kMarkers + 1> MarkerVisible{};
    bool GoalFlag = false;
    int LampSide = 0;  // the shooting side of the recorded shot: where the lamp lights on a goal
};

// Appends a frame of the model; false, storing nothing, once 200 frames are held.
bool RecordReplayFrame(ReplayFrames& frames, const RinkModel& model, bool goal, int shootingSide);

// Plays the frames back on the model and puts it back as it was; false (a beep) when nothing
// was recorded.
bool ReplayShotVideo(RinkModel& model, const ReplayFrames& frames, VideoPacer& pacer);

// The clock caption of a shot: "12:05", "45.3", "07.0"; empty for 0 seconds (the clock keeps
// its caption).
std::string ShotClockCaption(int secondsLeft, int tenths);

// What one shot's video reads besides the model.
struct ShotVideoInputs {
    const engine::Game& game;
    ShotLog& log;  // the scene fills in the defending side and a missing shooting side
    int line = 0;  // the play-by-play line being shown
    VideoSettings settings{};
    // The sound code of each line of the play (the flight silences repeats of its contact cue).
    std::array<int, 101>* lineSounds = nullptr;
    VideoSounds* sounds = nullptr;
    // The rink as drawn for the play's start (its situation and the skaters then on the ice);
    // without it the skaters the scene does not place stay as the rink shows them.
    const RinkModel* playStart = nullptr;
};

// The game as it stood when the play being shown began, written over a copy of the game: the
// play's starting situation (the one the shot was logged in when none is kept), the sides, the
// skaters then on the ice and their sticks. A rink refreshed from it draws the play's start after
// the engine has moved on.
void RestorePlayStart(engine::Game& copy, engine::Word loggedSituation);

// The rink of the play's start redrawn for the shot: the shooter found, the clock caption, the
// defending goalie in his net, the shooter, puck, blocker and screen placed for the orientation.
void DrawShotVideoScene(RinkModel& model, ShotScene& scene, const ShotVideoInputs& in, core::Dice& dice,
                        VideoPacer& pacer);

// Whether a middle-range shot on the vertical rink starts in front of the net, for the draw r.
bool MiddleRangeSpreads(double r);

// The horizontal rink's walk of the shooter with the puck to the shot's start.
void PlaceShooterAndPuck(RinkModel& model, ShotScene& scene, const ShotVideoInputs& in, core::Dice& dice,
                         VideoPacer& pacer);

// The pause before a shown shot flies, by the "Delay Before Viewing Shot" choice of the
// shooting side's coach: 0 none, 1 until the user clicks or presses a key, n >= 2 (n - 1)
// tenths of a second, at most one second.
struct ShotVideoPause {
    bool forUser = false;
    int ms = 0;
};
ShotVideoPause ShotVideoPauseOf(int humanChoice, int computerChoice, bool computerShoots);

// Whether a shot of `side` takes the computer coach's pause on this machine: the computer
// coaches the side, or in a network game the side is the other machine's, whose own user
// shoots there while this one waits for the play to be shown.
bool ShotTakesComputerPause(const engine::Game& g, int side);

// The pause before a shot of `side` flies on this machine. In a network game a shot of the other
// machine's side is released by that machine's user: here it takes the computer coach's timed
// pause, never a wait for this user's click.
ShotVideoPause ShotVideoPauseHere(int humanChoice, int computerChoice, const engine::Game& g, int side);

// The whole part of 50 x D / IH: the steps of a leg of length D on a rink IH high.
int FlightSteps(double distance, double iceHeight);

// The flight of the logged shot, recording the replay frames.
void AnimateShotVertical(RinkModel& model, ShotScene& scene, const ShotVideoInputs& in, core::Dice& dice,
                         VideoPacer& pacer, ReplayFrames& frames);
void AnimateShotHorizontal(RinkModel& model, ShotScene& scene, const ShotVideoInputs& in, core::Dice& dice,
                           VideoPacer& pacer, ReplayFrames& frames);

}  // namespace gamescreen
