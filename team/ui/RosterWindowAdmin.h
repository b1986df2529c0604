#pragma once
// The roster window's player administration: creating, copying, releasing, deleting, trading and
// importing players, and the dressed-status commands. The work is done by team/admin; these
// handlers ask the window's questions and redraw it.
class QMenu;

namespace team::ui {

class RosterWindow;

// Adds the commands to the roster window's administration and coach menus.
void AddRosterAdminMenus(RosterWindow& w, QMenu* admin, QMenu* coach);

void CREATEPLAYER_Click(RosterWindow& w);
void COPYPLAYER_Click(RosterWindow& w);
void RELEASEPLAYER_Click(RosterWindow& w);
void ReleaseAllPlayersMenu_Click(RosterWindow& w);
void DELETEPLAYER_Click(RosterWindow& w);
// Several players deleted or released at once through ReleasePlayersDialog.
void DeleteReleaseMultiplePlayersMenu_Click(RosterWindow& w);
void TRADEPLAYER_Click(RosterWindow& w);
void ImportPlayerMenu_Click(RosterWindow& w);
void ActiveInactiveMenu_Click(RosterWindow& w);
// "Draft Player": the draft room with this team on the clock, refused during a game and for a
// full roster; the team is read back from the league files afterwards.
void DRAFTMENU_Click(RosterWindow& w);
void SetAllPlayersActiveMenu_Click(RosterWindow& w);
// Refused during a game: the general manager's run would change the dressed players under it.
void RosterLimitMenuMain_Click(RosterWindow& w);
// Flips the team's permission for the computer general manager to change its roster.
void AllowComputerGMToMakeRosterChangesMENU_Click(RosterWindow& w);
// The developer's rating nudges, 1 to 4: offence +1, offence -1, defence +1, defence -1.
void AdjustRatingsCommand_Click(RosterWindow& w, int index);
// The developer's ratings adjustment frame, reached with Alt+R: built hidden on the window.
void AddRatingsAdjustmentFrame(RosterWindow& w);
// Alt+R: shows the frame when the developer tools are reachable, else does nothing.
void AltRCommand_Click(RosterWindow& w);

}  // namespace team::ui
