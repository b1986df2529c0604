#pragma once
// The narrator's voice: the installed voices by position, the rate and volume, and speaking a
// text. A machine without a speech engine has no voices and speaks nothing, without an error.
#include <string>

namespace platform {

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // How many voices are installed; 0 without a speech engine.
    virtual int VoiceCount() = 0;
    // Chooses the voice at `index` (0-based); an index outside the installed voices chooses
    // the engine's default voice.
    virtual void SelectVoice(int index) = 0;
    virtual void SetRate(int rate) = 0;      // -10 slowest .. 0 normal .. 10 quickest
    virtual void SetVolume(int volume) = 0;  // 0..100
    // Speaks `text` (UTF-8). `purgeFirst`: whatever is still queued or speaking is dropped
    // first; otherwise the text is queued behind it.
    virtual void Speak(const std::string& text, bool purgeFirst) = 0;
    // True while a text is being said or waits its turn; false without a speech engine.
    virtual bool IsSpeaking() = 0;
};

}  // namespace platform
