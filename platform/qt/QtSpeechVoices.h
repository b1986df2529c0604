#pragma once
// The installed voices through Qt's text-to-speech module. The engine is asked once per run, on
// a thread of its own; every QtSpeechVoices gets that one answer through its thread's event
// queue.
#include <QLocale>
#include <QVoice>
#include <memory>
#include <vector>

#include "platform/SpeechVoices.h"

class QTextToSpeech;

namespace platform::qt {

// The installed voices in the order the voice lists show them (and the narrator's voice index
// counts): by locale name, each locale's voices, every description once. Leaves the engine set
// to the last locale it looked at.
struct InstalledVoice {
    QLocale locale;
    QVoice voice;
    std::string description;
};
std::vector<InstalledVoice> InstalledVoices(QTextToSpeech& speech);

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
