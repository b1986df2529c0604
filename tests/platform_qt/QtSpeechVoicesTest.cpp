// The voice listing through Qt's text-to-speech module. The machine may or may not have a speech
// engine, so these check how the answer comes, not which voices it holds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <set>

#include "platform/qt/QtSpeechVoices.h"
#include "tests/support/QtTestApp.h"

namespace {

using platform::VoiceDescriptions;

// Runs the event loop until `answered` holds a value; a guard ends it should the engine never
// answer, so a broken engine fails the test instead of hanging it.
void waitFor(const std::optional<VoiceDescriptions>& answered) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (answered) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(QtSpeechVoices, AnswersLaterOnTheAskingThreadAndOnlyWhileItExists) {
    pelvane::test::qtTestApp();

    // Asked and gone at once: its answer is never handed over.
    bool lateAnswer = false;
    {
        platform::qt::QtSpeechVoices gone;
        gone.ListVoices([&](VoiceDescriptions) { lateAnswer = true; });
    }

    platform::qt::QtSpeechVoices voices;
    std::optional<VoiceDescriptions> first;
    int answers = 0;
    voices.ListVoices([&](VoiceDescriptions v) {
        ++answers;
        first = std::move(v);
    });
    EXPECT_FALSE(first);  // never during the call
    waitFor(first);
    ASSERT_TRUE(first);
    const std::set<std::string> distinct(first->begin(), first->end());
    EXPECT_EQ(distinct.size(), first->size());
    for (const std::string& d : *first) EXPECT_FALSE(d.empty());

    // The engine is asked once a run: a second listing gets the same answer, also later.
    platform::qt::QtSpeechVoices again;
    std::optional<VoiceDescriptions> second;
    again.ListVoices([&](VoiceDescriptions v) { second = std::move(v); });
    EXPECT_FALSE(second);
    waitFor(second);
    EXPECT_EQ(second, first);

    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(lateAnswer);
}

}  // namespace
