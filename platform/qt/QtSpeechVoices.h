#pragma once
// The installed voices through Qt's text-to-speech module. The engine is asked once per run, on
// a thread of its own; every QtSpeechVoices gets that one answer through its thread's event
// queue.
#include <memory>

#include "platform/SpeechVoices.h"

namespace platform::qt {

class QtSpeechVoices final : public platform::SpeechVoices {
public:
    QtSpeechVoices();
    ~QtSpeechVoices() override;
    QtSpeechVoices(const QtSpeechVoices&) = delete;
    QtSpeechVoices& operator=(const QtSpeechVoices&) = delete;

    void ListVoices(std::function<void(VoiceDescriptions)> done) override;

    struct Channel;

private:
    std::shared_ptr<Channel> channel_;
};

}  // namespace platform::qt
