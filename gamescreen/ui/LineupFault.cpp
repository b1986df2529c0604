/*
 * Turns a refused lineup into one modal report: the engine words the fault and the title for the
 * side, and the platform dialog shows both.
 */
#include "gamescreen/ui/LineupFault.h"

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

void TellLineupFault(QWidget* parent, const engine::GameContext& ctx, int side,
                     engine::LineupProblem problem) {
    // The side also indexes ExtraAttacker below, so this test has to come first.
    if (side != 1 && side != 2) return;
    const std::string text =
        engine::LineupMessage(ctx, side, problem, ctx.game.ice.ExtraAttacker[static_cast<std::size_t>(side)]);
    // The engine text may hold carriage returns, which become newlines here.
    platform::qt::dialogs().message(parent, platform::qt::fromRecordText(text).replace('\r', '\n'),
                                    platform::qt::fromRecordText(engine::LineupMessageTitle(ctx, side)),
                                    platform::qt::Icon::Critical);
}

}  // namespace gamescreen::ui
