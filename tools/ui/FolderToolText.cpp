/*
 * Switches the session to another league folder, joins the notes met on the way into one message
 * box, and returns whether the folder was found even when notes were shown.
 */
#include "tools/ui/FolderToolText.h"

#include "core/league/LeagueSwitch.h"
#include "platform/qt/Dialogs.h"

namespace tools::ui {

bool SwitchToLeagueFolder(core::Session& session, const std::string& folder, QWidget* parent) {
    const core::LeagueSwitchResult result =
        core::MakeActiveLeague(session, folder, core::RecentShift::FirstNineteen);
    std::string notes;
    for (const std::string& m : result.messages) notes += (notes.empty() ? "" : "\r") + m;
    if (!notes.empty()) platform::qt::dialogs().message(parent, qs(notes));
    return result.FolderFound;
}

}  // namespace tools::ui
