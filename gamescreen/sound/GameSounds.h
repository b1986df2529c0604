#pragma once
// The game's sounds on seven media players: the effect of each play-by-play line's sound code,
// the home crowd's reaction to shots and hits, the home goal song, the anthems, the home
// arena's stoppage music, and the crowd ambience whose loudness follows the score and the
// clock. Every choice comes from the line's codes, the settings and the game; the slots are
// drawn from the dice given here (the screen's own, so that listening never changes a game).
// A player left out (null) is silent.
#include <filesystem>
#include <string>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "core/records/SoundsRecord.h"
#include "engine/game/Game.h"
#include "platform/MediaPlayer.h"

namespace gamescreen {

struct SoundPlayers {
    platform::MediaPlayer* ActionPlayer = nullptr;           // sound effects
    platform::MediaPlayer* CrowdPlayer = nullptr;            // crowd reactions
    platform::MediaPlayer* AnthemPlayer = nullptr;           // anthems and goal songs
    platform::MediaPlayer* StoppageTimeoutPlayer = nullptr;  // the home arena's stoppage sounds
    platform::MediaPlayer* AmbientPlayer0 = nullptr;         // a quiet crowd track
    platform::MediaPlayer* AmbientPlayer1 = nullptr;
    platform::MediaPlayer* StadiumCrowdBackgroundPlayer = nullptr;  // the stadium crowd loop
};

// The quiet crowd tracks, without their extension.
inline constexpr const char* kAmbientTrackNames[4] = {"PVN Crowd Quiet 1", "PVN Crowd Quiet 2",
                                                      "PVN Crowd Quiet 3", "PVN Crowd Quiet 4"};
inline constexpr const char* kStadiumCrowdLoop = "PVN Large Stadium Crowd.mp3";

// The trimmed name when it names a sound file (".mp3" or ".wav" in any case), else "".
std::string PlayableSoundName(const std::string& stored);

// An effect at 30 % of the effects volume `e`; the draw `u` in [0, 1) only moves the rounding
// (55 gives 16 for u = 0 and 17 for any u above it).
int ReducedEffectVolume(int e, double u);

// The home crowd's reaction to a line: the crowd code (60 cheer, 61 loud cheer, 66 and 90 boo,
// 70 ohh, 80 applause; 0 none) and its loudness as a fraction.
struct CrowdReaction {
    int code = 0;
    double level = 1;
};

// What the game says about the moment, for the crowd's loudness.
struct CrowdMoment {
    int currentPeriod = 1;
    int regulationPeriods = 3;
    int periodSecondsLeft = 0;
    int roadScore = 0;
    int homeScore = 0;
    bool gameDecided = false;
};
CrowdMoment CrowdMomentOf(const engine::Game& g, const core::League& league);

// The reaction to a shot's result by `shotSide` (1 road, 2 home). A result that is no shot
// result gives code 0 with level 1.
CrowdReaction ShotCrowdReaction(engine::Word result, int shotSide, const CrowdMoment& m, core::Dice& dice);

// The stadium crowd loop's volume 0..100 for the background crowd setting and the moment.
double ComputeCrowdVolume(int backgroundCrowdVolume, const CrowdMoment& m);

class GameSounds {
public:
    GameSounds(SoundPlayers players, const core::SetupRecord& setup, const core::ProgramSoundsRecord& table,
               const core::League& league, std::filesystem::path soundsFolder, core::Dice& dice);

    // Plays the sound code of the line (`code`, which becomes 0 when only home goals sound and
    // it is not 99). `offenseSide` scores a code-99 goal. Nothing in fast mode or while no
    // window that plays sounds is visible.
    void PlaySoundEffect(const engine::Game& g, int& code, int offenseSide, bool windowVisible);
    // Plays a crowd reaction; after a hit that wins the puck the cheer and the groan are the
    // home arena's own.
    void PlayCrowdReaction(const engine::Game& g, CrowdReaction reaction, bool hitTakeaway);
    // Effect `effect` from slot `slot` (0..9) of the sound table on `player` at `volume`: the
    // sounds of the scenes on the rink, which decide themselves whether they sound.
    void PlayTableEffect(platform::MediaPlayer* player, int volume, int effect, int slot);
    // One of the home arena's five stoppage sounds, unless a goal song or anthem plays.
    void PlayStoppageSound(const engine::Game& g);

    void StartCrowdAmbience(const engine::Game& g);
    // Starts the ambience again when the stadium loop has ended; nothing when it is off. True
    // when the ambience timer is to run (sounds and the crowd are on).
    bool ResumeCrowdAmbience(const engine::Game& g);
    // The ambience timer: the stadium loop follows the score and the clock.
    void UpdateCrowdAmbience(const engine::Game& g);
    // The ambience timer's tick: the quiet crowd fades from one track into the next as the
    // current one ends, the stadium loop starts again when it has run out, and both follow the
    // score and the clock. Nothing while a play is presented; silence while the window is hidden
    // or sounds are off. False once the game is over: everything is silenced and the timer stops.
    bool AmbienceTick(const engine::Game& g, bool windowVisible, bool presenting);
    void StopAllSounds();
    // The four effect players (stoppage, action, crowd, anthem) stop and fall to volume 0.
    void SilenceEffectPlayers();
    // A decision pressed: a goal song still counted out loses its action cue and its count;
    // with `silence` the effect players fall silent, otherwise the anthem player stops.
    void DecisionPressed(bool silence);
    // The two halves of a press, for a press that checks the lines between them: the goal song
    // still counted out loses its action cue and its count; the anthem player stops.
    void EndGoalSongCount();
    void StopAnthemPlayer();
    // The quiet crowd and the stadium loop fall silent; the other players go on.
    void StopCrowdAmbience();

    // The plate timer's second: the goal music stops once it has played its length. A second
    // not `counted` (the game window hidden, or the roster or the starting lineups open over it)
    // is not part of that length.
    void PlateTimerTick(bool counted = true);
    bool PlateTimerOn() const { return plateTimerOn_; }

    const std::string& SoundFileName() const { return soundFileName_; }
    double CrowdVolumeNow() const { return crowdVolumeNow_; }

private:
    // The file's path in the sounds folder; nothing for a name that is not a bare file name.
    bool play(platform::MediaPlayer* player, const std::string& name);
    std::string slotOf(int effect, int slot) const;
    std::string arenaSlotOf(int homeTeam, int effect, int slot) const;
    std::string goalSongOf(int team) const;  // "" without a goal song to play

    SoundPlayers players_;
    const core::SetupRecord& setup_;
    const core::ProgramSoundsRecord& table_;
    const core::League& league_;
    std::filesystem::path soundsFolder_;
    core::Dice& dice_;
    std::string soundFileName_;
    double crowdVolumeNow_ = 0;
    int plateTimerTicks_ = 0;
    int ambientPlayerIndex_ = 0;  // 0: AmbientPlayer0 carries the quiet crowd, 1: AmbientPlayer1
    bool plateTimerOn_ = false;
};

}  // namespace gamescreen
