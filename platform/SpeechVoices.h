#pragma once
// The speech service's installed voices, listed by description. Asking a speech engine can take
// long or fail on some machines, so the list is handed over later: whoever asks never waits.
#include <functional>
#include <string>
#include <vector>

namespace platform {

using VoiceDescriptions = std::vector<std::string>;  // UTF-8

class SpeechVoices {
public:
    virtual ~SpeechVoices() = default;
    // Hands the voices to `done` once, later, on the asking thread: an empty list when the
    // machine has no speech engine or it fails. Nothing is handed over once this object is gone.
    virtual void ListVoices(std::function<void(VoiceDescriptions)> done) = 0;
};

}  // namespace platform
