/*
 * Speaks queued texts one at a time. Speak() appends to the queue, and speakNext() hands the front
 * text to Qt, called either by Speak() or by the engine's change to Ready. The engine, its voice
 * list and its defaults are all set up together in engine(), which the setters call first.
 */
#include "platform/qt/QtSpeechEngine.h"

#include <QTextToSpeech>
#include <algorithm>

namespace platform::qt {

QtSpeechEngine::QtSpeechEngine() = default;

QtSpeechEngine::~QtSpeechEngine() {
    // Queue and signal go before stop(), so that a change to Ready cannot start another text
    // during destruction.
    waiting_.clear();
    if (speech_) {
        speech_->disconnect(this);
        speech_->stop();
    }
}

QTextToSpeech* QtSpeechEngine::engine() {
    if (!tried_) {
        // Set before the attempt, so a failed one is remembered and later calls return null at
        // once.
        tried_ = true;
        auto speech = std::make_unique<QTextToSpeech>();
        if (speech->state() != QTextToSpeech::Error && !speech->availableLocales().isEmpty()) {
            defaultLocale_ = speech->locale();
            defaultVoice_ = speech->voice();
            voices_ = InstalledVoices(*speech);
            // Listing the voices moved the engine through the locales. The locale goes back first,
            // because setting it can change the voice.
            speech->setLocale(defaultLocale_);
            speech->setVoice(defaultVoice_);
            connect(speech.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
                if (state == QTextToSpeech::Ready) speakNext();
            });
            speech_ = std::move(speech);
        }
    }
    return speech_.get();
}

int QtSpeechEngine::VoiceCount() { return engine() != nullptr ? static_cast<int>(voices_.size()) : 0; }

void QtSpeechEngine::SelectVoice(int index) {
    QTextToSpeech* speech = engine();
    if (speech == nullptr) return;
    // Any index outside the list means the default voice. As selected_ starts at -2, even a first
    // request for -1 gets past the next check.
    if (index < 0 || index >= static_cast<int>(voices_.size())) index = -1;
    if (index == selected_) return;
    selected_ = index;
    const QLocale locale = index < 0 ? defaultLocale_ : voices_[static_cast<std::size_t>(index)].locale;
    const QVoice voice = index < 0 ? defaultVoice_ : voices_[static_cast<std::size_t>(index)].voice;
    speech->setLocale(locale);
    speech->setVoice(voice);
}

void QtSpeechEngine::SetRate(int rate) {
    // Maps -10..10 to Qt's -1.0..1.0: 5 gives 0.5, and 25 is clamped to give 1.0.
    if (QTextToSpeech* speech = engine()) speech->setRate(std::clamp(rate, -10, 10) / 10.0);
}

void QtSpeechEngine::SetVolume(int volume) {
    if (QTextToSpeech* speech = engine()) speech->setVolume(std::clamp(volume, 0, 100) / 100.0);
}

void QtSpeechEngine::Speak(const std::string& text, bool purgeFirst) {
    QTextToSpeech* speech = engine();
    if (speech == nullptr) return;
    if (purgeFirst) {
        waiting_.clear();
        speech->stop();
    }
    waiting_.push_back(QString::fromStdString(text));
    if (speech->state() != QTextToSpeech::Speaking) speakNext();
}

bool QtSpeechEngine::IsSpeaking() {
    // Asking never makes the engine: one not yet made has said nothing.
    return speech_ && (speech_->state() == QTextToSpeech::Speaking || !waiting_.empty());
}

void QtSpeechEngine::speakNext() {
    if (!speech_ || waiting_.empty()) return;
    const QString text = waiting_.front();
    // Removed before say(), so a state change during that call cannot speak the same text twice.
    waiting_.pop_front();
    speech_->say(text);
}

}  // namespace platform::qt
