#pragma once
// The narrator's summary of a shown play: the goal call, the penalty, the key events (a goalie
// change, a timeout) and the score after a period or at the end, spoken once the play's sound
// effects have ended. Which texts are spoken, in which order and whether the presentation waits
// for each is decided here; the window's media speak them.
#include <array>
#include <string>

#include "core/records/SetupRecord.h"
#include "gamescreen/sound/NarratorVoice.h"

namespace gamescreen {

enum class SummaryKind { Goal = 0, Penalty = 1, KeyEvent = 2, PeriodScore = 3 };
inline constexpr int kSummaryKinds = 4;

// The play's summary texts, by SummaryKind.
using SummaryTexts = std::array<std::string, kSummaryKinds>;

// A text shorter than this is not worth saying.
inline constexpr std::size_t kShortestSummaryText = 4;

// The narrator and its choice for this kind are on and the text is long enough.
bool SummaryDue(const SummaryTexts& texts, SummaryKind kind, const core::SetupRecord& setup);
// At least one text is due: the presentation first waits for the sound effects to end.
bool SummaryWaitsForEffects(const SummaryTexts& texts, const core::SetupRecord& setup);

struct SummarySpeech {
    bool spoken = false;  // false: the text is dropped unsaid
    std::string text;     // trimmed
    // PurgeFirst: queued speech is dropped and the presentation waits until this is said.
    SpeakFlags flags = SpeakFlags::Queue;
    bool scoreboard = false;  // a goal: the whole scoreboard is repainted first
    bool clock = false;       // a goal or a penalty: the period clock is shown first
};

// How the text of `kind` is spoken. `zoomed`: a zoom target was chosen while the play was
// shown, and nothing is said.
SummarySpeech PlanSummarySpeech(const SummaryTexts& texts, SummaryKind kind, const core::SetupRecord& setup,
                                bool zoomed);

}  // namespace gamescreen
