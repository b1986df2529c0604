#include "platform/qt/QtMediaPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>

namespace platform::qt {

namespace {

// The GStreamer backend fails hard on a machine without an audio device; the FFmpeg one stays
// silent there. A backend the user chose is kept. Runs before the first player is made.
QAudioOutput* makeOutput() {
    static const bool chosen = [] {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        return true;
    }();
    (void)chosen;
    return new QAudioOutput;
}

}  // namespace

QtMediaPlayer::QtMediaPlayer() : output_(makeOutput()), player_(std::make_unique<QMediaPlayer>()) {
    player_->setAudioOutput(output_.get());
    output_->setVolume(1.0f);
}

QtMediaPlayer::~QtMediaPlayer() {
    player_->stop();
    player_->setAudioOutput(nullptr);
}

void QtMediaPlayer::Play(const std::filesystem::path& file) {
    player_->stop();
    // Without an audio device nothing plays, and nothing is reported as playing: no one waits
    // for a sound nobody can hear.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    player_->play();
}

void QtMediaPlayer::Stop() {
    player_->stop();
    player_->setSource(QUrl());
}

void QtMediaPlayer::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    output_->setVolume(static_cast<float>(volume_) / 100.0f);
}

bool QtMediaPlayer::IsPlaying() const {
    if (player_->playbackState() == QMediaPlayer::PlayingState) {
        const QMediaPlayer::MediaStatus status = player_->mediaStatus();
        return status != QMediaPlayer::EndOfMedia && status != QMediaPlayer::InvalidMedia;
    }
    return false;
}

double QtMediaPlayer::SecondsLeft() const {
    if (!IsPlaying()) return 0;
    const qint64 left = player_->duration() - player_->position();
    return left > 0 ? static_cast<double>(left) / 1000.0 : 0;
}

}  // namespace platform::qt
