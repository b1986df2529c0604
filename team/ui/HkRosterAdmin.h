#pragma once
// The roster window's player administration: creating, copying, releasing, deleting, trading and
// importing players, and the dressed-status commands. The work is done by team/admin; these
// handlers ask the window's questions and redraw it.
class QMenu;

namespace team::ui {

class HkRoster;

// Adds the commands to the roster window's administration and coach menus.
void AddRosterAdminMenus(HkRoster& w, QMenu* admin, QMenu* coach);

void CREATEPLAYER_Click(HkRoster& w);
void COPYPLAYER_Click(HkRoster& w);
void RELEASEPLAYER_Click(HkRoster& w);
void ReleaseAllPlayersMenu_Click(HkRoster& w);
void DELETEPLAYER_Click(HkRoster& w);
// Several players deleted or released at once through HkMoveMultiplePlayers.
void DeleteReleaseMultiplePlayersMenu_Click(HkRoster& w);
void TRADEPLAYER_Click(HkRoster& w);
void ImportPlayerMenu_Click(HkRoster& w);
void ActiveInactiveMenu_Click(HkRoster& w);
// "Draft Player": the draft room with this team on the clock, refused during a game and for a
// full roster; the team is read back from the league files afterwards.
void DRAFTMENU_Click(HkRoster& w);
void SetAllPlayersActiveMenu_Click(HkRoster& w);
// Refused during a game: the general manager's run would change the dressed players under it.
void RosterLimitMenuMain_Click(HkRoster& w);
// Flips the team's permission for the computer general manager to change its roster.
void AllowComputerGMToMakeRosterChangesMENU_Click(HkRoster& w);
// The developer's rating nudges, 1 to 4: offence +1, offence -1, defence +1, defence -1.
void AdjustRatingsCommand_Click(HkRoster& w, int index);
// The developer's ratings adjustment frame, reached with Alt+R: built hidden on the window.
void AddRatingsAdjustmentFrame(HkRoster& w);
// The "Coach" button: the game plan, but in a network game only for the side this machine
// coaches; for the other side a beep.
void CoachCommand_Click(HkRoster& w);
// Alt+R: shows the frame when the developer tools are reachable, else does nothing.
void AltRCommand_Click(HkRoster& w);

}  // namespace team::ui
