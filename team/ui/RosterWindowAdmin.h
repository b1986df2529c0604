#pragma once
// The roster window's player administration: creating, copying, releasing, deleting, trading and
// importing players, and the dressed-status commands. The work is done by team/admin; these
// handlers ask the window's questions and redraw it.
class QMenu;

namespace team::ui {

class RosterWindow;

// Adds the commands to the roster window's Team, Player and Coach menus.
void AddRosterAdminMenus(RosterWindow& w, QMenu* team, QMenu* player, QMenu* coach);

void onCreatePlayerClicked(RosterWindow& w);
void onCopyPlayerClicked(RosterWindow& w);
void onReleasePlayerClicked(RosterWindow& w);
void onReleaseAllPlayersChosen(RosterWindow& w);
void onDeletePlayerClicked(RosterWindow& w);
// Several players deleted or released at once through ReleasePlayersDialog.
void onDeleteReleaseMultiplePlayersChosen(RosterWindow& w);
void onTradePlayerClicked(RosterWindow& w);
void onImportPlayerChosen(RosterWindow& w);
void onActiveInactiveChosen(RosterWindow& w);
// "Modify Player": the player editor on the highlighted player; refused during a game, after the
// league-file warning, and without a highlighted player.
void onModifyPlayerMenuChosen(RosterWindow& w);
// "Draft Player": the draft room with this team on the clock, refused during a game and for a
// full roster; the team is read back from the league files afterwards.
void onDraftChosen(RosterWindow& w);
void onSetAllPlayersActiveChosen(RosterWindow& w);
// Refused during a game: the general manager's run would change the dressed players under it.
void onRosterLimitMenuMainClicked(RosterWindow& w);
// Flips the team's permission for the computer general manager to change its roster.
void onAllowComputerGMToMakeRosterChangesMENUClicked(RosterWindow& w);
// The developer's rating nudges, 1 to 4: offence +1, offence -1, defence +1, defence -1.
void onAdjustRatingsClicked(RosterWindow& w, int index);
// The developer's ratings adjustment frame, reached with Alt+R: built hidden on the window.
void AddRatingsAdjustmentFrame(RosterWindow& w);
// The "Coach" button: the game plan, but in a network game only for the side this machine
// coaches; for the other side a beep.
void onCoachClicked(RosterWindow& w);
// Alt+R: shows the frame when the developer tools are reachable, else does nothing.
void onAltRClicked(RosterWindow& w);

}  // namespace team::ui
