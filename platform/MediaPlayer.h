#pragma once
// One media player of the sound layer: it plays a sound file by path at a volume of 0..100 and
// says whether it is playing. Setting a new file cuts off the one playing. A machine without an
// audio device, or a file that cannot be played, stays silent: no call reports a failure.
#include <filesystem>

namespace platform {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Starts playing the file at once, replacing whatever played.
    virtual void Play(const std::filesystem::path& file) = 0;
    // Stops and forgets the file.
    virtual void Stop() = 0;
    virtual void SetVolume(int volume) = 0;  // 0..100; other values are held to that range
    virtual int Volume() const = 0;
    // True while a file plays or is still being opened.
    virtual bool IsPlaying() const = 0;
    // Seconds of the playing file still to come (its duration less its position); 0 when
    // nothing plays.
    virtual double SecondsLeft() const = 0;
};

}  // namespace platform
