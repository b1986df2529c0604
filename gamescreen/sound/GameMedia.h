#pragma once
// The sound and speech of a game on the game screen: what each shown line plays and says, what
// the end of a play plays and says, the crowd ambience from the window's activation to its
// closing, and the spoken starting lineups. The screen's dice draws the sound slots and crowd
// levels, so a game goes the same whether or not it is heard.
#include <filesystem>

#include "core/Dice.h"
#include "core/settings/NarratorTranslations.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/presenter/PlaySummary.h"
#include "gamescreen/sound/GameSounds.h"
#include "gamescreen/sound/NarratorVoice.h"
#include "gamescreen/video/ShotVideo.h"
#include "platform/SpeechEngine.h"

namespace gamescreen {

// The game screen's ambience timer ticks every 20 seconds; its plate timer every second.
inline constexpr int kAmbienceTimerMs = 20000;
inline constexpr int kPlateTimerMs = 1000;

struct MediaSources {
    const core::SetupRecord& setup;
    const core::ProgramSoundsRecord& table;
    const core::League& league;
    const core::NarratorTranslations& translations;
    std::filesystem::path soundsFolder;
};

class GameMedia {
public:
    // `voice` may be null: the narrator is silent.
    GameMedia(SoundPlayers players, platform::SpeechEngine* voice, MediaSources sources);

    // A line the presenter shows: its sound, the crowd's reaction, the narrator's words. A line
    // whose shot video has flown had its sounds from the video; `soundCode`, when not negative,
    // stands for the line's own code (the video silences repeats of its contact sound).
    void ShowLine(const engine::Game& g, const PresentedLine& line, const PlayPresentation& play,
                  bool windowVisible, bool videoFlown = false, int soundCode = -1);
    // The sounds of the shot video flown for a line of `play` shown now: the line's sound as
    // the presenter would play it, the scenes' effects on the screen's players.
    VideoSounds& ShotVideoSounds(const engine::Game& g, const PlayPresentation& play, bool windowVisible);
    // The end of a shown play, once the narrator's summary is said: the stoppage sound before
    // a faceoff.
    void EndPlay(const engine::Game& g, const PlayPresentation& play, bool windowVisible);
    // The narrator's summary of a play waits while a sound effect, the crowd's reaction or a
    // goal song still plays.
    bool EffectsPlaying() const;
    // Says one summary text as planned (gamescreen/PlaySummary.h); nothing for a text not to
    // be spoken.
    void SpeakSummary(const SummarySpeech& speech, bool windowVisible);
    // The narrator is still saying something (false without a voice).
    bool Speaking() const { return voice_ != nullptr && voice_->IsSpeaking(); }
    // A side's anthem before the opening faceoff (the sound code the pre-game steps chose);
    // true when it plays, false when nothing can be heard (the sounds off or limited to home
    // goals, the window hidden, no anthem file, no audio device).
    bool PlayAnthem(const engine::Game& g, int code, bool windowVisible);

    // The window comes up: the ambience starts when sounds and the crowd are on. True when the
    // ambience timer is to run.
    bool ScreenActivated(const engine::Game& g);
    // The ambience timer's tick (false: the timer stops) and the plate timer's.
    bool AmbienceTick(const engine::Game& g, bool windowVisible, bool presenting) {
        return sounds_.AmbienceTick(g, windowVisible, presenting);
    }
    void PlateTick(bool counted = true) { sounds_.PlateTimerTick(counted); }
    // The options menu's sound switch. Turned on, the crowd ambience starts and true says the
    // ambience timer is to run. Turned off, every player stops; the timer is left as it is (its
    // ticks keep the players silent), and the answer is false.
    bool SoundSwitched(const engine::Game& g, bool on);
    // The game set-up window was left with "&Ok": the crowd ambience starts afresh when sounds
    // and the crowd are on, and falls silent when either is off. True when the ambience timer
    // is to run.
    bool SetUpTaken(const engine::Game& g);
    // A list of the window was used: the ambience comes back if it ended. True when the ambience
    // timer is to run.
    bool ResumeAmbience(const engine::Game& g) { return sounds_.ResumeCrowdAmbience(g); }
    void ScreenClosed() { sounds_.StopAllSounds(); }

    // The starting lineups, short or long by the preferences: the screen's players fall silent
    // and the text is spoken when it has more than 20 characters. The game decides when
    // (once, at the opening faceoff).
    void SpeakStartingLineups(const engine::Game& g, bool windowVisible);
    // A decision pressed on the window: a goal song still counted out stops with its action cue;
    // "CPU" (`computerDecides`) silences the four effect players, a play-call option the anthem
    // player.
    void DecisionPressed(bool computerDecides) { sounds_.DecisionPressed(computerDecides); }
    // The continue box's "Continue": the goal song's count ends at the press, the anthem player
    // stops once the lines it plays with have passed their check.
    void ContinuePressed() { sounds_.EndGoalSongCount(); }
    void ContinueLinesPassed() { sounds_.StopAnthemPlayer(); }

    GameSounds& sounds() { return sounds_; }
    core::Dice& dice() { return dice_; }

private:
    class LineVideoSounds final : public VideoSounds {
    public:
        explicit LineVideoSounds(GameMedia& media) : media_(media) {}
        void PlayLineSound(int line, int code) override;
        void PlayEffect(ScenePlayer player, int volume, int effect, int slot) override;

        const engine::Game* game = nullptr;
        int offenseSide = 1;
        bool windowVisible = false;

    private:
        GameMedia& media_;
    };

    void speak(const std::string& text, SpeakFlags flags, bool windowVisible);

    SoundPlayers players_;
    platform::SpeechEngine* voice_;
    MediaSources sources_;
    core::Dice dice_;
    GameSounds sounds_;
    LineVideoSounds videoSounds_{*this};
};

}  // namespace gamescreen
