#pragma once
// Speaking a text through the narrator's voice: the voice, rate and volume of the settings,
// then the text after the clean-up of the translation table (core/settings/NarratorTranslations.h).
#include <string>

#include "core/records/SetupRecord.h"
#include "core/settings/NarratorTranslations.h"
#include "platform/SpeechEngine.h"

namespace gamescreen {

// How a text is spoken: queued behind what the voice still says, or after dropping it.
enum class SpeakFlags { Queue = 1, PurgeFirst = 2 };

// The voice's rate for the "Narrator Speed" bar (lower is quicker): 1 - speed / 10, halves to
// even, so 10 is the voice's normal rate.
int NarratorRate(int narratorSpeed);

// Speaks `text` and gives back the cleaned text that was handed to the voice. Nothing is said
// (and the text comes back as it was) when it is empty, when no window that speaks is visible
// or when there is no speech engine. A voice index past the installed voices speaks with the
// default voice.
std::string SpeakText(const std::string& text, SpeakFlags flags, bool windowVisible,
                      const core::SetupRecord& setup, const core::NarratorTranslations& table,
                      platform::SpeechEngine* engine);

// A chat text from the other machine of a network game, spoken in the narrator's voice when the
// preference "Internet Chat" is on; true when it was handed to the voice.
bool SpeakChatText(const std::string& text, const core::SetupRecord& setup,
                   const core::NarratorTranslations& table, platform::SpeechEngine* engine);

}  // namespace gamescreen
