// Which of a play's summary texts the narrator says, how, and when the presentation waits.
#include <gtest/gtest.h>

#include "gamescreen/presenter/PlaySummary.h"
#include "platform/Text.h"

namespace {

using gamescreen::SpeakFlags;
using gamescreen::SummaryKind;

// Checks how a play's summary texts become speech. A table drives PlanSummarySpeech through kinds
// of text, sound settings and zoom, and compares the text, speak flags and scoreboard and clock
// marks it returns. The second test covers SummaryDue, the gate for a single text, and
// SummaryWaitsForEffects, which here follows whether the goal text is due. The texts share one
// array indexed by the numeric value of SummaryKind.
struct SummaryCase {
    const char* name;
    SummaryKind kind;
    // With no key event beside it, a goal gets PurgeFirst only when both count: 1 with volume 30
    // purges, 0 with 30 or 1 with 0 queues.
    int soundOn, stoppageVolume;
    const char* keyEvent;  // the key-event text beside a goal call
    bool zoomed;
    bool spoken;
    SpeakFlags flags;
    bool scoreboard, clock;
};

TEST(PlaySummary, EachTextIsSpokenAsItsKindAndTheSoundSettingsSay) {
    // The key-event rows put the length limit between 10 and 17 characters: "0123456789" beside a
    // goal still queues, "Bay goalie change" purges. The same long text spoken as the key event
    // itself queues.
    const SummaryCase cases[] = {
        {"goal, sound off", SummaryKind::Goal, 0, 30, "", false, true, SpeakFlags::Queue, true, true},
        {"goal, stoppage sound follows", SummaryKind::Goal, 1, 30, "", false, true, SpeakFlags::PurgeFirst,
         true, true},
        {"goal, stoppage volume 0", SummaryKind::Goal, 1, 0, "", false, true, SpeakFlags::Queue, true, true},
        {"goal, long key event", SummaryKind::Goal, 0, 0, "Bay goalie change", false, true,
         SpeakFlags::PurgeFirst, true, true},
        {"goal, short key event", SummaryKind::Goal, 0, 0, "0123456789", false, true, SpeakFlags::Queue, true,
         true},
        {"penalty with the clock", SummaryKind::Penalty, 1, 30, "", false, true, SpeakFlags::PurgeFirst,
         false, true},
        {"key event, long text no matter", SummaryKind::KeyEvent, 0, 0, "Bay goalie change", false, true,
         SpeakFlags::Queue, false, false},
        {"period score", SummaryKind::PeriodScore, 1, 30, "", false, true, SpeakFlags::PurgeFirst, false,
         false},
        {"zoomed: nothing", SummaryKind::Goal, 1, 30, "", true, false, SpeakFlags::Queue, false, false},
    };
    for (const SummaryCase& c : cases) {
        core::SetupRecord setup;
        setup.NarratorOn = 1;
        setup.NarratorScoring = setup.NarratorPenalties = setup.NarratorKeyEvents =
            setup.NarratorPeriodScores = 1;
        setup.SoundOn = static_cast<std::uint8_t>(c.soundOn);
        setup.StoppageVolume = static_cast<std::uint8_t>(c.stoppageVolume);
        gamescreen::SummaryTexts texts{"  Port goal  ", " Holm two minutes ", "", " Score , Bay 1 "};
        if (*c.keyEvent != 0 || c.kind == SummaryKind::KeyEvent) texts[2] = c.keyEvent;
        const gamescreen::SummarySpeech s = gamescreen::PlanSummarySpeech(texts, c.kind, setup, c.zoomed);
        EXPECT_EQ(s.spoken, c.spoken) << c.name;
        // The zoomed row ends here, so its flags and marks are never compared.
        if (!c.spoken) continue;
        EXPECT_EQ(s.text, platform::TrimSpaces(texts[static_cast<std::size_t>(c.kind)])) << c.name;
        EXPECT_EQ(s.flags, c.flags) << c.name;
        EXPECT_EQ(s.scoreboard, c.scoreboard) << c.name;
        EXPECT_EQ(s.clock, c.clock) << c.name;
    }
}

TEST(PlaySummary, ATextIsDueOnlyWithItsChoiceOnAndFourCharactersOrMore) {
    core::SetupRecord setup;
    setup.NarratorOn = 1;
    setup.NarratorScoring = 1;
    gamescreen::SummaryTexts texts{"Goal", "Holm two minutes", "abc", ""};
    EXPECT_TRUE(gamescreen::SummaryDue(texts, SummaryKind::Goal, setup));
    EXPECT_FALSE(gamescreen::SummaryDue(texts, SummaryKind::Penalty, setup));  // "Penalties" off
    setup.NarratorKeyEvents = 1;
    EXPECT_FALSE(gamescreen::SummaryDue(texts, SummaryKind::KeyEvent, setup));  // three characters
    EXPECT_TRUE(gamescreen::SummaryWaitsForEffects(texts, setup));
    // Three characters even with the blank counted, so the goal drops out. The penalty text is
    // long enough but its choice is off, and "abc" is too short.
    texts[0] = "Go ";
    EXPECT_FALSE(gamescreen::SummaryWaitsForEffects(texts, setup));
    texts[0] = "Goal";
    // NarratorOn overrides the single choices: the goal text passes again by length and choice,
    // yet nothing waits.
    setup.NarratorOn = 0;
    EXPECT_FALSE(gamescreen::SummaryWaitsForEffects(texts, setup));
}

}  // namespace
