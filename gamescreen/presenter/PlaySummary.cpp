/*
 * Decides, without speaking, whether a play's summary texts are said and how. SummaryDue is the
 * one test both other functions rely on: SummaryWaitsForEffects asks it for the kinds in turn
 * until one is due, and PlanSummarySpeech asks it for a single kind before choosing the flags.
 */
#include "gamescreen/presenter/PlaySummary.h"

#include "platform/Text.h"

namespace gamescreen {

namespace {

// A key event longer than this makes even the goal call wait until it has been said.
constexpr std::size_t kLongKeyEvent = 10;

// A stored choice counts as on only when it is exactly 1.
bool choiceOn(SummaryKind kind, const core::SetupRecord& s) {
    switch (kind) {
        case SummaryKind::Goal:
            return s.NarratorScoring == 1;
        case SummaryKind::Penalty:
            return s.NarratorPenalties == 1;
        case SummaryKind::KeyEvent:
            return s.NarratorKeyEvents == 1;
        case SummaryKind::PeriodScore:
            return s.NarratorPeriodScores == 1;
    }
    return false;
}

const std::string& textOf(const SummaryTexts& texts, SummaryKind kind) {
    return texts[static_cast<std::size_t>(kind)];
}

}  // namespace

bool SummaryDue(const SummaryTexts& texts, SummaryKind kind, const core::SetupRecord& setup) {
    return setup.NarratorOn == 1 && choiceOn(kind, setup) &&
           textOf(texts, kind).size() >= kShortestSummaryText;
}

bool SummaryWaitsForEffects(const SummaryTexts& texts, const core::SetupRecord& setup) {
    for (int k = 0; k < kSummaryKinds; ++k)
        if (SummaryDue(texts, static_cast<SummaryKind>(k), setup)) return true;
    return false;
}

SummarySpeech PlanSummarySpeech(const SummaryTexts& texts, SummaryKind kind, const core::SetupRecord& setup,
                                bool zoomed) {
    SummarySpeech out;
    // The defaults returned here mean unsaid: spoken is false and neither the scoreboard nor the
    // clock is asked for.
    if (zoomed || !SummaryDue(texts, kind, setup)) return out;
    out.spoken = true;
    out.text = platform::TrimSpaces(textOf(texts, kind));
    // With the stoppage sound to follow, the narrator finishes before it plays.
    bool wait = setup.SoundOn == 1 && setup.StoppageVolume != 0;
    if (kind == SummaryKind::Goal) {
        // A goal with a key event text of 11 characters waits even with the sound off; with one of
        // 10 it does not.
        wait = wait || textOf(texts, SummaryKind::KeyEvent).size() > kLongKeyEvent;
        out.scoreboard = true;
    }
    out.clock = kind == SummaryKind::Goal || kind == SummaryKind::Penalty;
    out.flags = wait ? SpeakFlags::PurgeFirst : SpeakFlags::Queue;
    return out;
}

}  // namespace gamescreen
