#include "gamescreen/ui/TimeoutPress.h"

#include "engine/game/GameWords.h"
#include "platform/qt/Dialogs.h"

namespace gamescreen::ui {

engine::CommandResult TimeoutRefusedAtAnyMoment(const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    if (g.flow.GameOver) return engine::CommandResult::Done;
    if (ctx.rules().TimeoutsAllowed == 0) return engine::CommandResult::RulesForbid;
    if (!engine::IsFaceoff(g.flow.PlaySituation)) return engine::CommandResult::NotAvailable;
    return engine::CommandResult::Done;
}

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
