/*
 * Carries out six player commands of the transactions window, from the click to the team shown
 * again. TransactionPlayerCommands binds the handlers into the window's hooks. A handler first
 * checks that a player is highlighted or that the team has room, then works on the window's own
 * TeamLoad, which the dialogs are handed too, and ends in showTeamAgain. List rows are read before
 * that step, because showing the team afresh drops the selection. Where SkipNextActivate is used,
 * it stays set from before the change until the team is back on screen.
 */
#include "team/ui/TransactionsWindowCommands.h"

#include <QDialog>
#include <QListWidget>
#include <QSignalBlocker>
#include <exception>
#include <string>

#include "core/teamload/SaveTeam.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/admin/PlayerAdmin.h"
#include "team/ui/PlayerEditorWindow.h"
#include "team/ui/PlayerImportDialog.h"
#include "team/ui/TradePlayerDialog.h"

namespace team::ui {

namespace {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

using platform::qt::fromProgramText;
using platform::qt::fromRecordText;

// An empty std::function tests false, which picks exec(). The dialog's result is dropped, so
// callers show the team again whether the user accepted or cancelled.
void runModal(const TransactionCommandSetup& setup, QDialog& dialog) {
    if (setup.runModal)
        setup.runModal(dialog);
    else
        dialog.exec();
}

// Successes and failures both come through here; an outcome with an empty message shows nothing.
void show(TransactionsWindow& w, const AdminOutcome& out) {
    if (!out.message.empty()) dialogs().message(&w, fromRecordText(out.message), fromRecordText(out.title));
}

// The slot indexes side 1's players directly, so the caller must first rule out 0, which means no
// player is highlighted. The reference points into the load itself: take the text you need before
// a command changes the record.
const core::PlayerRecord& selectedPlayer(TransactionsWindow& w) {
    return w.load().sides.SidePlayers[1][static_cast<std::size_t>(w.SelectedSlot())];
}

// The joining space is added even when a part is empty: no first name and the last name "Roe" give
// " Roe".
std::string fullName(const core::PlayerRecord& p) {
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
}

// Puts the team list back where the command found it; choosing the team again saves what the
// command changed and shows the team afresh, with no player selected.
void showTeamAgain(TransactionsWindow& w, int teamRow) {
    {
        // Without the blocker, moving the row could set off whatever listens to the list, and the
        // direct call below would handle the same choice a second time.
        const QSignalBlocker block(w.TeamList);
        w.TeamList->setCurrentRow(teamRow);
    }
    w.onTeamListClicked(teamRow);
}

void showPlayerAgain(TransactionsWindow& w, int playerRow) {
    // Row -1 stands for no selection, and the refreshed list may be shorter than the one the row
    // was read from; in both cases nothing is selected.
    if (playerRow >= 0 && playerRow < w.PlayerList->count()) w.PlayerList->setCurrentRow(playerRow);
}

// `newPlayer`: the slot was just filled with a new player.
void editPlayer(TransactionsWindow& w, int slot, const TransactionCommandSetup& setup,
                bool newPlayer = false) {
    // One editor per screen, kept hidden between openings: the statistics kind and the special
    // editing tools the user chose are still chosen the next time.
    auto* kept = w.findChild<PlayerEditorWindow*>(QString(), Qt::FindDirectChildrenOnly);
    // The window is the editor's Qt parent and so deletes it; findChild with an empty name finds
    // it by type alone. The salary rule is passed just once, when the editor is made.
    if (kept == nullptr) kept = new PlayerEditorWindow(w.load(), setup.salaryRule, &w);
    PlayerEditorWindow& editor = *kept;
    editor.SelectedSlot = slot;
    // Slot 0 means no new player. The kept editor still holds the value of its last opening, so
    // this is written each time, and before onActivated().
    editor.NewPlayerSlot = newPlayer ? slot : 0;
    editor.RosterOrder = w.RosterRowSlots;
    editor.onActivated();
    runModal(setup, editor);
}

}  // namespace

TransactionsHooks TransactionPlayerCommands(TransactionsHooks hooks, TransactionCommandSetup setup) {
    // The lambdas copy setup because the hooks outlive this call's parameters. Delete and release
    // open no dialog through runModal, so they take none.
    hooks.Create = [setup](TransactionsWindow& w) { onCreateClicked(w, setup); };
    hooks.Import = [setup](TransactionsWindow& w) { onImportPlayerClicked(w, setup); };
    hooks.Delete = [](TransactionsWindow& w) { onDeleteClicked(w); };
    hooks.Release = [](TransactionsWindow& w) { onReleaseClicked(w); };
    hooks.Trade = [setup](TransactionsWindow& w) { onTradeClicked(w, setup); };
    hooks.Modify = [setup](TransactionsWindow& w) { onModifyRatingsClicked(w, setup); };
    return hooks;
}

void onCreateClicked(TransactionsWindow& w, const TransactionCommandSetup& setup) {
    const int teamRow = w.TeamList->currentRow();
    w.SkipNextActivate = true;
    w.load().CurrentSide = 1;
    const AdminOutcome out = CreatePlayer(w.load());
    if (!out.done) {
        w.SkipNextActivate = false;
        show(w, out);
        return;
    }
    w.DisplayRoster();  // the editor steps through the team's players, the new one included
    editPlayer(w, out.slot, setup, true);
    showTeamAgain(w, teamRow);
    w.SkipNextActivate = false;
}

void onImportPlayerClicked(TransactionsWindow& w, const TransactionCommandSetup& setup) {
    const int teamRow = w.TeamList->currentRow();
    const int playerRow = w.PlayerList->currentRow();
    core::TeamLoad& load = w.load();
    load.CurrentSide = 1;
    // The team is tested first, so ImportRoomSlot is not asked about a load without one. A result
    // of 0 means no room.
    if (load.CurrentTeam < 1 || ImportRoomSlot(load, ImportRoom::FewestReplayGames) == 0) {
        dialogs().message(&w, "This team is full!", "This team is full!");
        return;
    }
    // The reload further down replaces the team in memory with what the files hold, so unsaved
    // edits would be lost without this save. If it throws, the import never opens, and
    // SkipNextActivate is not yet set, so returning needs no reset.
    try {
        core::SaveTeam(load);
    } catch (const std::exception& e) {
        dialogs().message(&w, fromProgramText(std::string("The team could not be saved: ") + e.what()),
                          "Not saved!", Icon::Critical);
        return;
    }
    w.SkipNextActivate = true;
    {
        PlayerImportDialog import(load, &w);
        import.onActivated();
        runModal(setup, import);
    }
    // The import wrote the team with its new players; take them from the files.
    load.CurrentSide = 1;
    // Must come before showTeamAgain, which saves the team: the copy in memory from before the
    // import would otherwise overwrite the new players.
    core::LoadTeam(load);
    showTeamAgain(w, teamRow);
    showPlayerAgain(w, playerRow);
    w.SkipNextActivate = false;
}

void onDeleteClicked(TransactionsWindow& w) {
    if (w.SelectedSlot() == 0) {
        dialogs().message(&w, "You must highlight a player!");
        return;
    }
    const int teamRow = w.TeamList->currentRow();
    const core::PlayerRecord& p = selectedPlayer(w);
    // Refused before any question is asked; releasing a player has no such check.
    if (ReplayGames(p) > 0) {
        const std::string shortName = platform::TrimSpaces(p.ShortName);
        dialogs().message(&w, fromRecordText(shortName + " has already played games and may not be deleted!"),
                          fromRecordText(shortName + " may not be deleted!"));
        return;
    }
    // The name goes into a string of its own while the record still stands; p is not read after
    // DeletePlayer.
    const std::string question = "Delete " + fullName(p) + "?";
    if (dialogs().question(&w, fromRecordText(question), fromRecordText(question), Icon::Critical) !=
        Answer::Yes)
        return;
    w.load().CurrentSide = 1;
    const AdminOutcome out = DeletePlayer(w.load(), w.SelectedSlot());
    show(w, out);
    showTeamAgain(w, teamRow);
}

void onReleaseClicked(TransactionsWindow& w) {
    if (w.SelectedSlot() == 0) {
        dialogs().message(&w, "You must highlight a player to release!", "No player highlighted!");
        return;
    }
    const std::string question = "Release " + fullName(selectedPlayer(w)) + "?";
    if (dialogs().question(&w, fromRecordText(question), fromRecordText(question), Icon::Critical) !=
        Answer::Yes)
        return;
    const int teamRow = w.TeamList->currentRow();
    // Set after the question, so declining leaves the flag alone.
    w.SkipNextActivate = true;
    w.load().CurrentSide = 1;
    // Lines, depth orders and starting goalies are the roster window's business: left as they are.
    const AdminOutcome out = ReleasePlayer(w.load(), w.SelectedSlot(), ReleaseStyle::Plain);
    show(w, out);
    showTeamAgain(w, teamRow);
    w.SkipNextActivate = false;
}

void onTradeClicked(TransactionsWindow& w, const TransactionCommandSetup& setup) {
    if (w.SelectedSlot() == 0) {
        dialogs().message(&w, "You must highlight a player!");
        return;
    }
    const int teamRow = w.TeamList->currentRow();
    w.SkipNextActivate = true;
    w.load().CurrentSide = 1;
    {
        // The block ends before the team is shown again, so the dialog is gone by then. The player
        // row is not restored, since after a trade it may hold someone else.
        TradePlayerDialog trade(w.load(), w.SelectedSlot(), &w);
        trade.onActivated();
        runModal(setup, trade);
    }
    // Showing the team again writes the sender's old record, so both teams agree on disk.
    showTeamAgain(w, teamRow);
    w.SkipNextActivate = false;
}

void onModifyRatingsClicked(TransactionsWindow& w, const TransactionCommandSetup& setup) {
    if (w.SelectedSlot() == 0) {
        dialogs().beep();
        return;
    }
    const int teamRow = w.TeamList->currentRow();
    const int playerRow = w.PlayerList->currentRow();
    w.SkipNextActivate = true;
    editPlayer(w, w.SelectedSlot(), setup);
    showTeamAgain(w, teamRow);
    // Restores the row, not the slot: if the edit changes the roster's order, the highlight stays
    // at the same position in the list.
    showPlayerAgain(w, playerRow);
    w.SkipNextActivate = false;
}

}  // namespace team::ui
