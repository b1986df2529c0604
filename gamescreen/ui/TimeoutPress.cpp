/*
 * Picks one of two texts for a refused timeout and shows it as both message and title; a result
 * matching neither shows nothing and returns false.
 */
#include "gamescreen/ui/TimeoutPress.h"

#include "platform/qt/Dialogs.h"

namespace gamescreen::ui {

bool TellTimeoutRefused(QWidget* parent, engine::CommandResult result) {
    const char* text = nullptr;
    if (result == engine::CommandResult::RulesForbid) text = kTimeoutsForbiddenText;
    if (result == engine::CommandResult::NotAvailable || result == engine::CommandResult::Paused)
        text = kTimeoutNotAvailableText;
    if (text == nullptr) return false;
    platform::qt::dialogs().message(parent, text, text);
    return true;
}

}  // namespace gamescreen::ui
