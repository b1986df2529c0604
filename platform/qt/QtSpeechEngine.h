#pragma once
// The narrator's voice through Qt's text-to-speech module. The engine is made at the first use
// and kept; a machine without one speaks nothing. Texts said while the voice still speaks wait
// their turn, unless the caller purges them.
#include <QObject>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/SpeechEngine.h"
#include "platform/qt/QtSpeechVoices.h"

class QTextToSpeech;

namespace platform::qt {

class QtSpeechEngine final : public QObject, public platform::SpeechEngine {
    Q_OBJECT

public:
    QtSpeechEngine();
    ~QtSpeechEngine() override;

    int VoiceCount() override;
    void SelectVoice(int index) override;
    void SetRate(int rate) override;
    void SetVolume(int volume) override;
    void Speak(const std::string& text, bool purgeFirst) override;
    bool IsSpeaking() override;

    // The engine, or null without one (made at the first call).
    QTextToSpeech* engine();
    // Texts waiting behind the one being spoken.
    std::size_t Waiting() const { return waiting_.size(); }

private:
    void speakNext();

    std::unique_ptr<QTextToSpeech> speech_;
    bool tried_ = false;
    std::vector<InstalledVoice> voices_;
    QLocale defaultLocale_;
    QVoice defaultVoice_;
    int selected_ = -2;  // the voice chosen last; -1 the default
    std::deque<QString> waiting_;
};

}  // namespace platform::qt
