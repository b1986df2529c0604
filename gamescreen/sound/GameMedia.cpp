/*
 * Decides, from the set-up record and the state of the window, which sounds and spoken words
 * accompany what the game screen shows. Effects, crowd and ambience are handed to one GameSounds
 * object, and speech goes through SpeakText to the narrator's voice. Both draw on the same
 * sources, and the crowd's reactions share the dice given to GameSounds. Functions that start or
 * resume the ambience return whether the caller's timer should run.
 */
#include "gamescreen/sound/GameMedia.h"

#include <utility>

#include "gamescreen/sound/NarratorVoice.h"
#include "gamescreen/sound/SpokenAnnouncements.h"
#include "platform/Paths.h"

namespace gamescreen {

namespace {

constexpr int kWhistle = 2;
constexpr int kHomeGoal = 99;
constexpr std::size_t kShortestLineupText = 21;

}  // namespace

// sounds_ is built from sources_ and dice_, so those members must stay declared before it.
// MediaSources holds references to the records, which therefore have to outlive this object. The
// initialisers read sources_, as the parameter has been moved from by then.
GameMedia::GameMedia(SoundPlayers players, platform::SpeechEngine* voice, MediaSources sources)
    : players_(players),
      voice_(voice),
      sources_(std::move(sources)),
      sounds_(players, sources_.setup, sources_.table, sources_.league, sources_.soundsFolder, dice_) {}

void GameMedia::speak(const std::string& text, SpeakFlags flags, bool windowVisible) {
    SpeakText(text, flags, windowVisible, sources_.setup, sources_.translations, voice_);
}

void GameMedia::ShowLine(const engine::Game& g, const PresentedLine& line, const PlayPresentation& play,
                         bool windowVisible, bool videoFlown, int soundCode) {
    const core::SetupRecord& s = sources_.setup;
    // The stuck horn or the booing at a fan on the ice, on its own player.
    if (!line.arenaSound.empty() && s.SoundOn == 1 && windowVisible && !g.modes.FastMode) {
        // Player 0 is the anthem player, 1 the crowd player, and any other number the action
        // player.
        platform::MediaPlayer* p = line.arenaPlayer == 0   ? players_.AnthemPlayer
                                   : line.arenaPlayer == 1 ? players_.CrowdPlayer
                                                           : players_.ActionPlayer;
        const auto file = platform::joinBareName(sources_.soundsFolder, line.arenaSound);
        if (p != nullptr && file) p->Play(*file);
    }
    // A negative soundCode means the line's own code; 0 silences the line.
    int code = soundCode >= 0 ? soundCode : line.soundCode;
    if (code == kWhistle && s.MuteWhistle == 1) code = 0;
    // With the sounds off, the home goal alone can still be heard, if the set-up limits sounds to
    // home goals.
    if (code >= 1 && !videoFlown && (s.SoundOn == 1 || (s.HomeGoalSoundsOnly == 1 && code == kHomeGoal)))
        sounds_.PlaySoundEffect(g, code, play.offenseSide, windowVisible);
    if (s.SoundOn == 1 && windowVisible && !g.modes.FastMode) {
        CrowdReaction reaction{line.crowdCode, 1};
        if (line.crowdResult != engine::Word::Empty) {
            const CrowdReaction shot = ShotCrowdReaction(line.crowdResult, line.crowdShotSide,
                                                         CrowdMomentOf(g, sources_.league), dice_);
            // A shot without a reaction code keeps the line's crowd code, yet its level still
            // replaces the 1 set above.
            if (shot.code != 0) reaction.code = shot.code;
            reaction.level = shot.level;
        }
        if (reaction.code > 0) sounds_.PlayCrowdReaction(g, reaction, play.hitTakeaway);
    }
    // The narrator has his own switch and speaks even with the sounds off. Queueing both texts
    // keeps the second from cutting off the first.
    if (s.NarratorOn == 1) {
        // The narrator's own words for the line, then, with "Full PBP", the line as written.
        if (line.speech.size() > 3) speak(line.speech, SpeakFlags::Queue, windowVisible);
        if (s.NarratorFullPbp == 1) speak(line.text, SpeakFlags::Queue, windowVisible);
    }
}

// The same member object is handed out each time, so a new call redirects a reference kept from an
// earlier one. It stores the address of g, which must stay alive while the video plays.
VideoSounds& GameMedia::ShotVideoSounds(const engine::Game& g, const PlayPresentation& play,
                                        bool windowVisible) {
    videoSounds_.game = &g;
    videoSounds_.offenseSide = play.offenseSide;
    videoSounds_.windowVisible = windowVisible;
    return videoSounds_;
}

void GameMedia::LineVideoSounds::PlayLineSound(int /*line*/, int code) {
    // The muted whistle is dropped here too, since the video calls this without passing through
    // ShowLine.
    if (code == kWhistle && media_.sources_.setup.MuteWhistle == 1) code = 0;
    if (game == nullptr || code < 1) return;
    media_.sounds_.PlaySoundEffect(*game, code, offenseSide, windowVisible);
}

void GameMedia::LineVideoSounds::PlayEffect(ScenePlayer player, int volume, int effect, int slot) {
    // PlayTableEffect has no test for fast mode or a hidden window, so both are made here.
    if (game == nullptr || game->modes.FastMode || !windowVisible) return;
    platform::MediaPlayer* p = player == ScenePlayer::Anthem  ? media_.players_.AnthemPlayer
                               : player == ScenePlayer::Crowd ? media_.players_.CrowdPlayer
                                                              : media_.players_.ActionPlayer;
    media_.sounds_.PlayTableEffect(p, volume, effect, slot);
}

bool GameMedia::PlayAnthem(const engine::Game& g, int code, bool windowVisible) {
    if (sources_.setup.SoundOn != 1 || code < 1 || players_.AnthemPlayer == nullptr) return false;
    sounds_.PlaySoundEffect(g, code, 1, windowVisible);
    // PlaySoundEffect takes code by reference and sets it to 0 when only home goals may sound.
    // Testing it keeps something already playing on the anthem player from being taken for the
    // anthem.
    return code != 0 && players_.AnthemPlayer->IsPlaying();
}

void GameMedia::EndPlay(const engine::Game& g, const PlayPresentation& play, bool windowVisible) {
    const core::SetupRecord& s = sources_.setup;
    if (s.SoundOn == 1 && s.StoppageVolume > 0 && play.stoppageFollows && windowVisible)
        sounds_.PlayStoppageSound(g);
}

bool GameMedia::EffectsPlaying() const {
    // The stoppage and ambience players are left out, so their sounds do not hold up the summary.
    for (const platform::MediaPlayer* p :
         {players_.AnthemPlayer, players_.CrowdPlayer, players_.ActionPlayer})
        if (p != nullptr && p->IsPlaying()) return true;
    return false;
}

void GameMedia::SpeakSummary(const SummarySpeech& speech, bool windowVisible) {
    if (speech.spoken) speak(speech.text, speech.flags, windowVisible);
}

bool GameMedia::ScreenActivated(const engine::Game& g) {
    const core::SetupRecord& s = sources_.setup;
    if (s.SoundOn != 1 || s.CrowdVolume == 0) return false;
    // The ambience starts even in fast mode; the result then merely tells the caller not to run
    // the timer.
    sounds_.StartCrowdAmbience(g);
    return !g.modes.FastMode;
}

bool GameMedia::SoundSwitched(const engine::Game& g, bool on) {
    if (!on) {
        sounds_.StopAllSounds();
        return false;
    }
    // With the crowd turned down the tracks start unheard; the timer still gives the keys back.
    sounds_.StartCrowdAmbience(g);
    return !g.modes.FastMode;
}

bool GameMedia::SetUpTaken(const engine::Game& g) {
    const core::SetupRecord& s = sources_.setup;
    // Unlike ScreenActivated, this also stops the ambience, which may be running from before the
    // settings changed.
    if (s.SoundOn != 1 || s.CrowdVolume == 0) {
        sounds_.StopCrowdAmbience();
        return false;
    }
    sounds_.StartCrowdAmbience(g);
    return !g.modes.FastMode;
}

void GameMedia::SpeakStartingLineups(const engine::Game& g, bool windowVisible) {
    const core::SetupRecord& s = sources_.setup;
    // The effect players fall silent even when the text turns out too short to be spoken.
    sounds_.SilenceEffectPlayers();
    const std::string text = BuildStartingLineupAnnouncement(
        g, sources_.league, s.NarratorLineups >= 2 ? LineupAnnouncement::Long : LineupAnnouncement::Short);
    if (text.size() >= kShortestLineupText) speak(text, SpeakFlags::PurgeFirst, windowVisible);
}

}  // namespace gamescreen
