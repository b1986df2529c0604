#pragma once
// A media player through Qt Multimedia. Without an audio device it plays nothing and reports
// nothing playing; a file that cannot be played stays silent, and nothing is reported.
#include <memory>

#include "platform/MediaPlayer.h"

class QMediaPlayer;
class QAudioOutput;

namespace platform::qt {

class QtMediaPlayer final : public platform::MediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;
    QtMediaPlayer(const QtMediaPlayer&) = delete;
    QtMediaPlayer& operator=(const QtMediaPlayer&) = delete;

    void Play(const std::filesystem::path& file) override;
    void Stop() override;
    void SetVolume(int volume) override;
    int Volume() const override { return volume_; }
    bool IsPlaying() const override;
    double SecondsLeft() const override;

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    int volume_ = 100;
};

}  // namespace platform::qt
