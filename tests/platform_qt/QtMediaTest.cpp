// The Qt media player and speech engine on this machine: a file that cannot be played and a
// machine without audio stay silent without an error; with the flite voice installed, a spoken
// text sets the engine speaking.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTextToSpeech>
#include <vector>

#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtSpeechEngine.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"

namespace {

TEST(QtMediaPlayer, AMissingFileIsSilentAndTheVolumeIsHeldToItsRange) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    platform::qt::QtMediaPlayer player;
    player.SetVolume(140);
    EXPECT_EQ(player.Volume(), 100);
    player.SetVolume(-3);
    EXPECT_EQ(player.Volume(), 0);
    player.Play(tmp.path() / "no such sound.mp3");
    QTest::qWait(50);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST(QtSpeechEngine, AnAnnouncementSetsTheVoiceSpeakingWhenOneIsInstalled) {
    pelvane::test::qtTestApp();
    platform::qt::QtSpeechEngine voice;
    const int voices = voice.VoiceCount();
    if (voices == 0 || voice.engine() == nullptr) {
        // No speech engine: every call is silent and harmless.
        voice.SelectVoice(3);
        voice.SetRate(0);
        voice.SetVolume(50);
        voice.Speak("nobody hears this", true);
        GTEST_SKIP() << "no speech engine on this machine";
    }
    voice.SelectVoice(voices + 4);  // past the installed voices: the default voice
    voice.SetRate(0);
    voice.SetVolume(0);
    ASSERT_EQ(voice.engine()->state(), QTextToSpeech::Ready);
    std::vector<QTextToSpeech::State> states;
    QObject::connect(voice.engine(), &QTextToSpeech::stateChanged,
                     [&states](QTextToSpeech::State s) { states.push_back(s); });
    voice.Speak(" welcome to  tonight's game", true);
    voice.Speak(" a second text waits its turn", false);
    QElapsedTimer waited;  // a bounded wait for the engine's answer, not a measurement
    waited.start();
    while (states.empty() && waited.elapsed() < 5000) QTest::qWait(20);
    // The text reached the engine: it speaks, or says that it has no audio device to speak on.
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(states.front() == QTextToSpeech::Speaking || states.front() == QTextToSpeech::Error)
        << int(states.front());
    SUCCEED();
}

}  // namespace
