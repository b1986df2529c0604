/*
 * Gathers the callbacks the draft room needs and runs that window modally; the report and CSV
 * callbacks come from the season windows' set. The callbacks hold the session and state by
 * reference, so both must outlive the window.
 */
#include "shell/ui/DraftRoomOpener.h"

#include "shell/ui/PlayerCards.h"
#include "shell/ui/SeasonWindows.h"

namespace shell {

team::ui::DraftRoomHooks DraftRoomHooksFor(core::Session& session, MainMenuState& state) {
    const season::ui::SeasonWindowHooks season = SeasonHooks(session);
    team::ui::DraftRoomHooks hooks;
    hooks.ShowReport = season.ShowReport;
    hooks.ExportCsv = season.ExportCsv;
    hooks.OpenPlayerCard = [&session, &state](QWidget* parent, const core::PlayerRecord& player) {
        OpenPlayerRecordCard(session, state, parent, player, true);
    };
    hooks.SaveSetup = [&session] { SaveSessionSetup(session); };
    return hooks;
}

void OpenDraftRoom(core::Session& session, MainMenuState& state, QWidget* parent, int teamOnClock) {
    team::ui::DraftRoomWindow window(session, state.game->Sides, state.game->start.GameMonth,
                                     state.game->start.GameDay, DraftRoomHooksFor(session, state), parent);
    // Set before onActivated(), so the activation already finds the team on the clock.
    window.State.DraftTeamOnClock = teamOnClock;
    window.onActivated();
    window.exec();
}

}  // namespace shell
