#pragma once
// Media players and a speech engine that record what they are told, for tests of the sound and
// speech layer. Nothing is played or said.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/MediaPlayer.h"
#include "platform/SpeechEngine.h"

namespace pelvane::test {

class RecordingPlayer : public platform::MediaPlayer {
public:
    std::vector<std::string> played;  // file names, in order
    int volume = -1;
    int stops = 0;
    bool playing = false;
    double secondsLeft = 0;  // what SecondsLeft answers while it plays

    void Play(const std::filesystem::path& file) override {
        played.push_back(file.filename().string());
        playing = true;
    }
    void Stop() override {
        ++stops;
        playing = false;
    }
    void SetVolume(int v) override { volume = v; }
    int Volume() const override { return volume; }
    bool IsPlaying() const override { return playing; }
    double SecondsLeft() const override { return playing ? secondsLeft : 0; }
};

class RecordingVoice : public platform::SpeechEngine {
public:
    struct Said {
        std::string text;
        bool purged;
    };
    int voices = 2;
    std::vector<int> selected;
    int rate = 99;
    int volume = -1;
    std::vector<Said> said;
    bool speaking = false;  // what IsSpeaking answers

    int VoiceCount() override { return voices; }
    void SelectVoice(int index) override { selected.push_back(index); }
    void SetRate(int r) override { rate = r; }
    void SetVolume(int v) override { volume = v; }
    void Speak(const std::string& text, bool purgeFirst) override { said.push_back({text, purgeFirst}); }
    bool IsSpeaking() override { return speaking; }
};

}  // namespace pelvane::test
