/*
 * Builds the set of callbacks through which the roster window reaches reports, box scores, the
 * encyclopedia choice, the draft room and default ratings. Most of them capture the session or the
 * menu state by reference, so both must outlive the hooks.
 */
#include "shell/ui/RosterReports.h"

#include "settings/ui/DefaultRatingsWindow.h"
#include "shell/StartUp.h"
#include "shell/ui/DraftRoomOpener.h"
#include "shell/ui/PlayerCards.h"
#include "shell/ui/SeasonWindows.h"

namespace shell {

team::ui::RosterReportHooks RosterReportHooksFor(core::Session& session, MainMenuState& state) {
    const season::ui::SeasonWindowHooks season = SeasonHooks(session);
    team::ui::RosterReportHooks hooks;
    // `show` is copied into the lambda because `season` is a local that is gone when the hook
    // runs.
    hooks.ShowReport = [show = season.ShowReport, &state](QWidget* parent, const std::string& kind,
                                                          const std::vector<std::string>& lines,
                                                          bool holdNews) {
        // Reports that must not rebuild the opening screen's news hold it while they are shown.
        if (holdNews) state.NewsHold = 1;
        show(parent, kind, lines);
        if (holdNews) state.NewsHold = 0;
    };
    hooks.ShowBoxScore = [&session](QWidget* parent, const std::string& boxFileName,
                                    team::ui::RosterGameList& games) {
        // The options carry only a pointer to this local list, so it has to live until the box
        // score call returns. The row selected by then is copied back, so the roster's game list
        // follows the browsing.
        reports::BoxList list{games.games, games.selectedRow, games.team};
        ReportRouteOptions options;
        options.RosterBoxList = &list;
        ShowStoredBoxScore(session, parent, boxFileName, options);
        games.selectedRow = list.selectedRow;
    };
    hooks.ChooseEncyclopedia = PlayerCardHooksFor(session, state).ChooseEncyclopedia;
    hooks.OpenDraftRoom = [&session, &state](QWidget* parent, int team) {
        OpenDraftRoom(session, state, parent, team);
    };
    hooks.DeveloperToolsReachable = [&session] { return DeveloperFolderExists(session); };
    hooks.GenerateDefaultRatings = [&session](core::TeamLoad& load, QWidget* parent) {
        return settings::ui::AskAndOpenDefaultRatings(load, session.program.Folders.ProgramFolder, parent);
    };
    return hooks;
}

}  // namespace shell
