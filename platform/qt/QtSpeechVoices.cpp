#include "platform/qt/QtSpeechVoices.h"

#include <QLocale>
#include <QObject>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace platform::qt {

// Where an answer goes: a receiver object on the asking thread. The answer is posted to it, so
// it runs there; once the receiver is gone nothing more is posted.
struct QtSpeechVoices::Channel {
    std::mutex mutex;
    QObject* receiver = nullptr;
    std::vector<std::function<void(VoiceDescriptions)>> waiting;

    void deliver(const VoiceDescriptions& voices) {
        const std::lock_guard lock(mutex);
        if (!receiver) return;
        for (auto& done : waiting)
            QMetaObject::invokeMethod(
                receiver, [done = std::move(done), voices] { done(voices); }, Qt::QueuedConnection);
        waiting.clear();
    }
};

namespace {

// "<name> - <language> (<territory>)", as a voice describes itself.
std::string describe(const QVoice& voice, const QLocale& locale) {
    QString text = voice.name();
    const QString language = QLocale::languageToString(locale.language());
    if (locale.language() != QLocale::AnyLanguage) {
        text += " - " + language;
        if (locale.territory() != QLocale::AnyTerritory)
            text += " (" + QLocale::territoryToString(locale.territory()) + ")";
    }
    return text.toStdString();
}

VoiceDescriptions askEngine() {
    VoiceDescriptions voices;
    try {
        QTextToSpeech speech;
        if (speech.state() == QTextToSpeech::Error) return {};
        for (InstalledVoice& v : InstalledVoices(speech)) voices.push_back(std::move(v.description));
    } catch (...) {
        return {};
    }
    return voices;
}

}  // namespace

std::vector<InstalledVoice> InstalledVoices(QTextToSpeech& speech) {
    std::vector<InstalledVoice> voices;
    QList<QLocale> locales = speech.availableLocales();
    std::sort(locales.begin(), locales.end(),
              [](const QLocale& a, const QLocale& b) { return a.name() < b.name(); });
    for (const QLocale& locale : locales) {
        speech.setLocale(locale);
        for (const QVoice& voice : speech.availableVoices()) {
            std::string d = describe(voice, locale);
            const bool known = std::any_of(voices.begin(), voices.end(),
                                           [&d](const InstalledVoice& v) { return v.description == d; });
            if (!known) voices.push_back({locale, voice, std::move(d)});
        }
    }
    return voices;
}

namespace {

// How long a listing that is going away waits for the engine's answer.
constexpr std::chrono::milliseconds kLongestWait{3000};

// The one question to the engine per run and its answer.
class Catalogue {
public:
    ~Catalogue() {
        settle(kLongestWait);
        const std::lock_guard lock(mutex_);
        if (worker_.joinable()) worker_.detach();
    }

    // Waits a little for an engine still answering, never forever, and ends its thread when it
    // has answered: the engine's thread must not outlive the Qt objects it uses.
    void settle(std::chrono::milliseconds most) {
        std::unique_lock lock(mutex_);
        if (!worker_.joinable()) return;
        if (!done_.wait_for(lock, most, [this] { return finished_; })) return;
        std::thread finished = std::move(worker_);
        lock.unlock();
        finished.join();
    }

    void ask(const std::shared_ptr<QtSpeechVoices::Channel>& channel) {
        std::unique_lock lock(mutex_);
        if (finished_) {
            const VoiceDescriptions voices = voices_;
            lock.unlock();
            channel->deliver(voices);
            return;
        }
        waiting_.push_back(channel);
        if (worker_.joinable()) return;
        worker_ = std::thread([this] {
            VoiceDescriptions voices = askEngine();
            std::vector<std::weak_ptr<QtSpeechVoices::Channel>> waiting;
            {
                const std::lock_guard guard(mutex_);
                voices_ = voices;
                finished_ = true;
                waiting.swap(waiting_);
            }
            done_.notify_all();
            for (const auto& weak : waiting)
                if (const auto channel = weak.lock()) channel->deliver(voices);
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    std::thread worker_;
    bool finished_ = false;
    VoiceDescriptions voices_;
    std::vector<std::weak_ptr<QtSpeechVoices::Channel>> waiting_;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

}  // namespace

QtSpeechVoices::QtSpeechVoices() : channel_(std::make_shared<Channel>()) { channel_->receiver = new QObject; }

QtSpeechVoices::~QtSpeechVoices() {
    QObject* receiver = nullptr;
    {
        const std::lock_guard lock(channel_->mutex);
        std::swap(receiver, channel_->receiver);
        channel_->waiting.clear();
    }
    delete receiver;  // answers already posted to it are dropped with it
    // The window that asked is closing: the program may end next.
    catalogue().settle(kLongestWait);
}

void QtSpeechVoices::ListVoices(std::function<void(VoiceDescriptions)> done) {
    {
        const std::lock_guard lock(channel_->mutex);
        channel_->waiting.push_back(std::move(done));
    }
    catalogue().ask(channel_);
}

}  // namespace platform::qt
