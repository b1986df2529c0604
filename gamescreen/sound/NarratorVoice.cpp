#include "gamescreen/sound/NarratorVoice.h"

#include "platform/Numbers.h"
#include "platform/Text1252.h"

namespace gamescreen {

int NarratorRate(int narratorSpeed) {
    return static_cast<int>(platform::RoundHalfEven(1 - 0.1 * narratorSpeed));
}

std::string SpeakText(const std::string& text, SpeakFlags flags, bool windowVisible,
                      const core::SetupRecord& setup, const core::NarratorTranslations& table,
                      platform::SpeechEngine* engine) {
    if (text.empty() || !windowVisible || engine == nullptr) return text;
    // The setting is read at every text, so a changed voice takes effect at the next one.
    const int voices = engine->VoiceCount();
    const int index = setup.NarratorVoice;
    engine->SelectVoice(index >= 0 && index < voices ? index : -1);
    const std::string cleaned = core::PrepareSpeechText(table, text);
    engine->SetRate(NarratorRate(setup.NarratorRate));
    engine->SetVolume(setup.NarratorVolume);
    // The narration is record text; the voice takes UTF-8.
    engine->Speak(platform::cp1252ToUtf8(cleaned), flags == SpeakFlags::PurgeFirst);
    return cleaned;
}

bool SpeakChatText(const std::string& text, const core::SetupRecord& setup,
                   const core::NarratorTranslations& table, platform::SpeechEngine* engine) {
    if (setup.InternetChat != 1 || text.empty() || engine == nullptr) return false;
    SpeakText(text, SpeakFlags::Queue, true, setup, table, engine);
    return true;
}

}  // namespace gamescreen
