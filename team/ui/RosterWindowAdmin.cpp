/*
 * Runs the roster window's commands that change players, teams and the computer GM permission, and
 * builds the menus and the ratings frame that start them. The handlers are free functions on the
 * window and work on the one TeamLoad its screen refers to, so the window's redraws show their
 * changes at once. A typical command passes the game and league-file guards, checks the
 * highlighted slot, asks the user, lets a team admin function do the work and shows the
 * AdminOutcome it returns. Saving the team and redrawing come last. Import and draft turn this
 * round: the team is saved first, because the side is loaded again from the files afterwards.
 */
#include "team/ui/RosterWindowAdmin.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <exception>
#include <string>
#include <vector>

#include "core/league/LeagueRules.h"
#include "core/records/PlayerFile.h"
#include "core/teamload/ComputerGM.h"
#include "core/teamload/GeneralManager.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/admin/PlayerAdmin.h"
#include "team/admin/RosterStatus.h"
#include "team/ui/PlayerImportDialog.h"
#include "team/ui/ReleasePlayersDialog.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/TradePlayerDialog.h"

namespace team::ui {

namespace {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

using platform::qt::fromProgramText;
using platform::qt::fromRecordText;

core::TeamLoad& loadOf(RosterWindow& w) { return w.screen().load; }

bool inGame(RosterWindow& w) { return loadOf(w).sides.GameInProgress; }

// The commands that change the league's files are refused with a beep during a game.
bool refusedInGame(RosterWindow& w) {
    // True means refused. Callers write this test first in an || chain, so during a game the beep
    // comes alone and the league-file question is not asked.
    if (!inGame(w)) return false;
    dialogs().beep();
    return true;
}

// The league-file warning, asked once per edition; true to go on.
bool confirmLeagueFileChange(RosterWindow& w) {
    core::TeamLoad& load = loadOf(w);
    const auto warning =
        core::ConfirmLeagueFileChange(load.league.LeagueFolder, load.league.Rules.LeagueRules);
    // A save error is only reported; whether the command goes on depends on the question alone, or
    // on there being none to ask.
    if (!warning.saveError.empty()) dialogs().message(&w, fromRecordText(warning.saveError));
    if (!warning.ask) return true;
    return dialogs().question(&w, fromRecordText(warning.text), fromRecordText(warning.title),
                              Icon::Critical) == Answer::Yes;
}

bool adminAsk(RosterWindow& w, const std::string& text, const std::string& title = {},
              Icon icon = Icon::Critical) {
    // Only Yes lets the command go on; closing the box or choosing another answer counts as a
    // refusal.
    return dialogs().question(&w, fromRecordText(text), fromRecordText(title), icon) == Answer::Yes;
}

void show(RosterWindow& w, const AdminOutcome& out) {
    // An empty message shows nothing, so callers can hand over an outcome without looking at it
    // first.
    if (!out.message.empty()) dialogs().message(&w, fromRecordText(out.message), fromRecordText(out.title));
}

// Writes the team after a change, reporting a failed write.
bool saveTeam(RosterWindow& w) {
    // The failure comes back as false as well as in a message. Callers that load the side again
    // afterwards must stop on false, or the load would replace changes that never reached the
    // disk.
    try {
        core::SaveTeam(loadOf(w));
        return true;
    } catch (const std::exception& e) {
        dialogs().message(&w, fromProgramText(std::string("The team could not be saved: ") + e.what()),
                          "Not saved!", Icon::Critical);
        return false;
    }
}

// Returns the record in the side itself, not a copy, so edits through it change the loaded team
// and a later change to the slot shows through it. Call it only after hasSelection, since the slot
// is used as an index unchecked.
core::PlayerRecord& selected(RosterWindow& w) {
    const core::TeamLoad& load = loadOf(w);
    return loadOf(w).sides.SidePlayers[static_cast<std::size_t>(load.CurrentSide)]
                                      [static_cast<std::size_t>(w.screen().SelectedSlot)];
}

// Slots count from 1, and 0 stands for no highlighted player.
bool hasSelection(RosterWindow& w) {
    return w.screen().SelectedSlot >= 1 && w.screen().SelectedSlot <= core::kSideSlots;
}

void redraw(RosterWindow& w) {
    // The selection is dropped before drawing because the slot may now be empty or hold someone
    // else; the next command then needs a new highlight.
    w.screen().SelectedSlot = 0;
    w.DisplayRoster();
    w.DisplayLines();
    w.DisplayDepthCharts();  // a player who left has no depth places any more
}

}  // namespace

void AddRosterAdminMenus(RosterWindow& w, QMenu* team, QMenu* player, QMenu* coach) {
    // The actions capture this pointer and also name the window as their context object, so Qt
    // drops the connections when the window is destroyed.
    RosterWindow* p = &w;
    player->addAction("Create Player", p, [p] { onCreatePlayerClicked(*p); })->setObjectName("CREATEPLAYER");
    player->addAction("Copy Player", p, [p] { onCopyPlayerClicked(*p); })->setObjectName("COPYPLAYER");
    player->addAction("Modify Player", p, [p] { onModifyPlayerMenuChosen(*p); })
        ->setObjectName("ModifyPlayerMenu");
    player->addAction("Release Player", p, [p] { onReleasePlayerClicked(*p); })
        ->setObjectName("RELEASEPLAYER");
    player->addAction("Delete Player", p, [p] { onDeletePlayerClicked(*p); })->setObjectName("DELETEPLAYER");
    player->addAction("Trade Player", p, [p] { onTradePlayerClicked(*p); })->setObjectName("TRADEPLAYER");
    player->addAction("Import Players", p, [p] { onImportPlayerChosen(*p); })
        ->setObjectName("ImportPlayerMenu");
    player->addAction("Active/Inactive", p, [p] { onActiveInactiveChosen(*p); })
        ->setObjectName("ActiveInactiveMenu");
    player->addAction("Draft Player", p, [p] { onDraftChosen(*p); })->setObjectName("DRAFTMENU");
    team->addAction("Modify Team", p, [p] { p->onModifyTeamChosen(); });
    team->addAction("Player Photos", p, [p] { p->onPlayerPhotosChosen(); });
    team->addAction("Generate Default Player Ratings", p, [p] { p->onDefaultRatingsClicked(); })
        ->setObjectName("DEFAULTRATINGS");
    team->addSeparator();
    team->addAction("Release All Players", p, [p] { onReleaseAllPlayersChosen(*p); })
        ->setObjectName("ReleaseAllPlayersMenu");
    team->addAction("Delete\\Release Multiple Players", p, [p] { onDeleteReleaseMultiplePlayersChosen(*p); });
    coach->addAction("Set All Players Active", p, [p] { onSetAllPlayersActiveChosen(*p); })
        ->setObjectName("SetAllPlayersActiveMenu");
    coach->addAction("Set Roster To League Limit", p, [p] { onRosterLimitMenuMainClicked(*p); })
        ->setObjectName("RosterLimitMenuMain");
    QAction* allowGm = coach->addAction("Allow Computer GM To Make Roster Changes");
    allowGm->setCheckable(true);
    allowGm->setObjectName("AllowComputerGMToMakeRosterChangesMENU");
    // Listens to triggered and not toggled: the setChecked call made when the menu opens emits
    // toggled, which would otherwise flip the permission each time the user merely looked at the
    // menu.
    QObject::connect(allowGm, &QAction::triggered, p,
                     [p] { onAllowComputerGMToMakeRosterChangesMENUClicked(*p); });
    // Shows the permission of the team on screen each time the menu opens.
    QObject::connect(coach, &QMenu::aboutToShow, p, [p, allowGm] {
        const core::TeamLoad& load = p->screen().load;
        // The team number is tested before it is used as an index, so with no team loaded the item
        // simply shows unchecked.
        allowGm->setChecked(
            load.CurrentTeam >= 1 &&
            load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)].ComputerGmRosterChanges == 1);
    });
}

// Creates the player first and edits him afterwards: CreatePlayer finds the slot, and the editor
// then opens on it. If no player was created, the reason is shown and nothing is saved.
void onCreatePlayerClicked(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    const AdminOutcome out = CreatePlayer(loadOf(w));
    if (!out.done) {
        show(w, out);
        return;
    }
    // The new player is shown in the editor at once; what the user enters there is saved too.
    w.screen().SelectedSlot = out.slot;
    w.onModifyPlayerChosen(out.slot);
    // The highlight was needed only for the editor, so it is cleared before the roster is drawn
    // again.
    w.screen().SelectedSlot = 0;
    saveTeam(w);
    w.DisplayRoster();
}

void onCopyPlayerClicked(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    // Slot 0 tells CopyPlayer that nobody is highlighted; its answer, good or bad, comes back in
    // the outcome's message.
    const AdminOutcome out = CopyPlayer(loadOf(w), hasSelection(w) ? w.screen().SelectedSlot : 0);
    show(w, out);
    if (out.done) redraw(w);
}

void onReleasePlayerClicked(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    if (!hasSelection(w)) {
        dialogs().message(&w, "You must highlight a player to release!", "No player highlighted!");
        return;
    }
    // The name is put into the question before ReleasePlayer runs, because p is the slot's own
    // record and may read differently afterwards.
    const auto& p = selected(w);
    const std::string question =
        "Release " + platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + "?";
    if (!adminAsk(w, question, question)) return;
    const AdminOutcome out = ReleasePlayer(loadOf(w), w.screen().SelectedSlot, ReleaseStyle::RosterWindow);
    show(w, out);
    // The team's roster list follows the player file at once.
    if (out.done) saveTeam(w);
    redraw(w);
}

void onReleaseAllPlayersChosen(RosterWindow& w) {
    if (refusedInGame(w)) return;
    core::TeamLoad& load = loadOf(w);
    const std::string name =
        platform::TrimSpaces(load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)].City);
    const std::string question = "Release all " + name + " players to the free agent pool?";
    if (!adminAsk(w, question, question)) return;
    // The whole team leaves at once, so two Yes answers in a row are needed; any other answer ends
    // the command with nothing changed.
    if (!adminAsk(w, "Please confirm! " + question, "Please confirm! " + question)) return;
    const AdminOutcome out = ReleaseAllPlayers(load);
    show(w, out);
    if (out.done) saveTeam(w);
    w.screen().SelectedSlot = 0;
    w.DisplayRoster();
}

void onDeleteReleaseMultiplePlayersChosen(RosterWindow& w) {
    if (refusedInGame(w)) return;
    const RosterScreen& s = w.screen();
    // The list is 1-based, so element 0 is skipped: with ListedSlotCount 3 the dialog gets
    // elements 1, 2 and 3 in the order shown on the grid, and with 0 it gets an empty list.
    std::vector<int> rowSlots(s.ListedSlots.begin() + 1, s.ListedSlots.begin() + 1 + s.ListedSlotCount);
    ReleasePlayersDialog window(loadOf(w), std::move(rowSlots), w.TeamLabel->text(), &w);
    // The roster's team label draws its colours through its style sheet, so that is what is carried.
    window.TeamLabel->setStyleSheet(w.TeamLabel->styleSheet());
    window.onActivated();
    window.exec();
    // Runs however the dialog was closed, since players may have gone while it was open.
    redraw(w);
}

void onDeletePlayerClicked(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    if (!hasSelection(w)) {
        dialogs().message(&w, "You must highlight a player!");
        return;
    }
    const auto& p = selected(w);
    const std::string shortName = platform::TrimSpaces(p.ShortName);
    // A player with replayed games is turned away before any question is asked; one game is
    // enough.
    if (ReplayGames(p) > 0) {
        dialogs().message(&w, fromRecordText(shortName + " has already played games and may not be deleted!"),
                          fromRecordText(shortName + " may not be deleted!"));
        return;
    }
    const std::string question = "Delete " + shortName + "?";
    if (!adminAsk(w, question, question) || !adminAsk(w, "PLEASE CONFIRM! " + question, question)) return;
    const AdminOutcome out = DeletePlayer(loadOf(w), w.screen().SelectedSlot);
    show(w, out);
    if (out.done) saveTeam(w);
    redraw(w);
}

void onTradePlayerClicked(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    if (!hasSelection(w)) {
        dialogs().message(&w, "You must highlight a player!");
        return;
    }
    // The dialog trades the slot highlighted now. The redraw below clears that highlight whether
    // or not a trade was made.
    TradePlayerDialog trade(loadOf(w), w.screen().SelectedSlot, &w);
    trade.onActivated();
    trade.exec();
    // The sender's old record goes to the file with the team, so both teams agree on disk.
    if (trade.Traded) saveTeam(w);
    redraw(w);
}

void onImportPlayerChosen(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    core::TeamLoad& load = loadOf(w);
    // A result of 0 means that no slot is left for another player, so the import window is not
    // opened.
    if (ImportRoomSlot(load) == 0) {
        dialogs().message(&w, "This team is full!", "This team is full!");
        return;
    }
    // Must come before the import: LoadTeam below reads the side again, and changes held only in
    // memory would be lost. If the save fails, the import does not start.
    if (!saveTeam(w)) return;
    PlayerImportDialog import(load, &w);
    import.onActivated();
    import.exec();
    core::LoadTeam(load);
    w.DisplayRoster();
}

void onModifyPlayerMenuChosen(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    if (!hasSelection(w)) {
        dialogs().message(&w, "You must highlight a player!");
        return;
    }
    // Without an argument the editor opens on the highlighted player and not on a newly created
    // one, which is why the selection is checked first.
    w.onModifyPlayerChosen();
}

// Switches the highlighted player between dressed and not dressed, also during a game. The
// refusals all come before the first write, so a refused player keeps his status, his units and
// his daily lineup marks.
void onActiveInactiveChosen(RosterWindow& w) {
    if (!hasSelection(w)) {
        dialogs().message(&w, "You must highlight a player!");
        return;
    }
    core::TeamLoad& load = loadOf(w);
    const int slot = w.screen().SelectedSlot;
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    core::PlayerRecord& p = selected(w);
    // An injury blocks the switch only during a game; outside one an injured player's status can
    // still be changed.
    if (inGame(w) && p.InjuryReturnMonth != 0) {
        const std::string text = platform::TrimSpaces(p.LastName) + " is injured!";
        dialogs().message(&w, fromRecordText(text), fromRecordText(text));
        return;
    }
    if (load.sides.ActiveFlags[side][static_cast<std::size_t>(slot)] == 0) {
        const auto& months = w.screen().monthNames;
        const int month = load.GameMonth;
        // A month outside the list gives an empty name instead of reading past its end. The name
        // is cut to three letters, so "October" on day 12 reads "Oct 12!".
        const std::string monthName = month >= 1 && month < static_cast<int>(months.size())
                                          ? months[static_cast<std::size_t>(month)].substr(0, 3)
                                          : "";
        dialogs().message(&w,
                          fromRecordText(platform::TrimSpaces(p.LastName) + " is not available for " +
                                         monthName + " " + std::to_string(load.GameDay) + "!"),
                          "Invalid Choice!");
        return;
    }
    const int month = load.GameMonth, day = load.GameDay;
    // The transaction dates count only when all four conditions hold, so outside a game the
    // player's active span is not looked at.
    if (inGame(w) && load.league.Rules.LeagueRules.UseTransactionDates == 1 && load.sides.GameKind == "L" &&
        OutsideActiveSpan(p, month, day)) {
        dialogs().message(
            &w, fromRecordText(platform::TrimSpaces(p.ShortName) + " is not available for this date!"),
            "Not Available Today!");
        return;
    }
    // A reference into AvailableFlags, so setting it below changes the side. The flag runs
    // opposite to its name there: 0 is dressed and 1 is not dressed.
    auto& notDressed = load.sides.AvailableFlags[side][static_cast<std::size_t>(slot)];
    const bool dailyLineups =
        load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)].UseDailyDressed == 1;
    if (inGame(w) && dailyLineups && notDressed == 1) {
        const std::string question = platform::TrimSpaces(p.LastName) +
                                     " is marked as unavailable in the daily lineup for this date. Allow him "
                                     "to be activated?";
        // Asks the same question once for each mark: with two marks the user must say Yes twice,
        // and with none the switch goes ahead unasked. A single refusal leaves everything as it
        // was.
        for (int i = DailyLineupMarks(p, month, day); i > 0; --i)
            if (!adminAsk(w, question, question, Icon::Question)) return;
    }
    if (notDressed == 0) {
        notDressed = 1;
        p.InactiveMark = 99;
        // A player taken out during a game is also removed from every line and pair, so no unit
        // still lists him. Dressing him again does not put him back on them; that is left to the
        // line change below.
        if (inGame(w))
            for (int unit = 1; unit <= core::kUnitCount; ++unit) {
                load.sides
                    .LineMembership[static_cast<std::size_t>(unit)][side][static_cast<std::size_t>(slot)] = 0;
                load.sides
                    .PairMembership[static_cast<std::size_t>(unit)][side][static_cast<std::size_t>(slot)] = 0;
            }
    } else {
        notDressed = 0;
        p.InactiveMark = 0;
    }
    // Must follow the switch, because the new InactiveMark tells which status is recorded: 0 means
    // he was just dressed.
    if (dailyLineups) RecordDailyLineupStatus(p, p.InactiveMark == 0, month, day);
    // Comes after the flags and unit memberships are set, so the game's line change works from the
    // new status. The hook may be unset.
    if (inGame(w) && w.ChangeGameLines) w.ChangeGameLines(load.CurrentSide);
    // Outside a game the status goes to the player file at once.
    if (!inGame(w)) {
        try {
            // The record is written under the player's own number, not his slot. A failed write is
            // only reported, and the new status stays in the loaded team.
            core::writePlayer(load.league.LeagueFolder, static_cast<std::size_t>(p.PlayerNumber), p);
        } catch (const std::exception& e) {
            dialogs().message(&w, fromProgramText(std::string("The player could not be saved: ") + e.what()),
                              "Not saved!", Icon::Critical);
        }
    }
    redraw(w);
}

void onSetAllPlayersActiveChosen(RosterWindow& w) {
    const char* question = "Set All Players To Active Status?";
    if (!adminAsk(w, question, question, Icon::Question)) return;
    core::TeamLoad& load = loadOf(w);
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    for (std::size_t slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = load.sides.SidePlayers[side][slot];
        // Slots whose record does not belong to the team on screen are left alone.
        if (p.TeamNumber != load.CurrentTeam) continue;
        // Mark and flag are changed together, as in the single switch, so the two agree. Nothing
        // is written to disk here; the change stays in the loaded side until the team is saved.
        p.InactiveMark = 0;
        load.sides.AvailableFlags[side][slot] = 0;
    }
    w.DisplayRoster();
}

void onAllowComputerGMToMakeRosterChangesMENUClicked(RosterWindow& w) {
    if (loadOf(w).CurrentTeam < 1) return;
    ToggleComputerGmRosterChanges(loadOf(w));
    w.DisplayRoster();
}

void onAdjustRatingsClicked(RosterWindow& w, int index) {
    // The index becomes a RatingNudge by a plain cast, so the numbers 1 to 4 of the frame's
    // buttons must match that enum's values.
    if (index < 1 || index > 4) return;
    NudgeTeamRatings(loadOf(w), static_cast<RatingNudge>(index));
    w.DisplayRoster();
}

void onDraftChosen(RosterWindow& w) {
    if (refusedInGame(w) || !confirmLeagueFileChange(w)) return;
    core::TeamLoad& load = loadOf(w);
    if (!RosterHasDraftRoom(load)) {
        const std::string text =
            platform::TrimSpaces(load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)].City) +
            " has a full roster!";
        dialogs().message(&w, fromRecordText(text), fromRecordText(text));
        return;
    }
    // The hook is tested first, so the team is not saved when there is no draft room to open. A
    // failed save also stops here, since the side is loaded again afterwards.
    if (!w.ReportHooks.OpenDraftRoom || !saveTeam(w)) return;
    // Kept across the call so that the same team is loaded again even if CurrentTeam was changed
    // meanwhile.
    const int team = load.CurrentTeam;
    w.ReportHooks.OpenDraftRoom(&w, team);
    // The draft room writes the league files; the side is read back from them.
    load.CurrentTeam = team;
    core::LoadTeam(load);
    w.DisplayRoster();
}

void AddRatingsAdjustmentFrame(RosterWindow& w) {
    RosterWindow* p = &w;
    // Out of sight: the button answers only to its access key.
    w.AltRCommand = new QPushButton("&R AltCommand", &w);
    // Moved off the window and not hidden, because Qt does not deliver an access key to a hidden
    // button.
    w.AltRCommand->setGeometry(-9999, -9999, 10, 10);
    QObject::connect(w.AltRCommand, &QPushButton::clicked, p, [p] { onAltRClicked(*p); });

    auto* frame = new QGroupBox("Ratings Adjustment Frame", &w);
    frame->setObjectName("RatingsAdjustmentFrame");
    auto* buttons = new QGridLayout(frame);
    const char* captions[] = {"Offense +1", "Offense -1", "Defense +1", "Defense -1"};
    for (int i = 1; i <= 4; ++i) {
        auto* b = new QPushButton(captions[i - 1], frame);
        // Two buttons to a row: i = 3 takes the caption "Defense +1" and lands in row 1, column 0.
        // The same i goes to the handler, so captions and numbers must stay in step.
        buttons->addWidget(b, (i - 1) / 2, (i - 1) % 2);
        QObject::connect(b, &QPushButton::clicked, p, [p, i] { onAdjustRatingsClicked(*p, i); });
    }
    auto* hideButton = new QPushButton("Hide", frame);
    auto* cancel = new QPushButton("CANCEL!", frame);
    buttons->addWidget(hideButton, 2, 0);
    buttons->addWidget(cancel, 2, 1);
    QObject::connect(hideButton, &QPushButton::clicked, frame, &QWidget::hide);
    // Hides the whole roster window, where the Hide button hides only the frame. It does not pass
    // through reject(), which saves the team outside a game. Ratings already changed are not put
    // back.
    QObject::connect(cancel, &QPushButton::clicked, p, [p] { p->hide(); });
    frame->adjustSize();
    frame->move(12, 40);
    // Needed because a child widget created before its window is shown would appear together with
    // it.
    frame->hide();
    w.RatingsAdjustmentFrame = frame;
}

void onCoachClicked(RosterWindow& w) {
    // A coach may open the game plan only for a side that is his own on this machine; otherwise
    // there is just a beep.
    if (!w.screen().net.ownSide(loadOf(w).CurrentSide)) {
        dialogs().beep();
        return;
    }
    w.onGamePlanMENUClicked();
}

void onAltRClicked(RosterWindow& w) {
    // Without the hook, or when it answers false, the key does nothing and gives no sign.
    if (!w.ReportHooks.DeveloperToolsReachable || !w.ReportHooks.DeveloperToolsReachable()) return;
    w.RatingsAdjustmentFrame->show();
    // The frame lies over other controls of the window, so it is brought to the front.
    w.RatingsAdjustmentFrame->raise();
}

void onRosterLimitMenuMainClicked(RosterWindow& w) {
    if (refusedInGame(w)) return;
    core::TeamLoad& load = loadOf(w);
    // A limit of 0 means the league has none, so there is nothing to arrive at and the command
    // ends with a message.
    if (load.league.Rules.LeagueRules.SkaterLimit == 0) {
        const char* text = "This league does not have an opening day roster limit!";
        dialogs().message(&w, text, text);
        return;
    }
    std::string question =
        "Have the computer General Manager promote & demote players to arrive at the roster limit?";
    const auto& plan = load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)];
    if (plan.UseDailyDressed == 1)
        question += " Note: Daily lineup settings will override general player status settings.";
    if (!adminAsk(w, question, "Continue?", Icon::Question)) return;
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    for (std::size_t slot = 1; slot <= core::kSideSlots; ++slot) {
        // Everyone is made active first, so the general manager picks from the whole roster and
        // earlier inactive settings do not count.
        load.sides.AvailableFlags[side][slot] = 0;
        load.sides.SidePlayers[side][slot].InactiveMark = 0;
    }
    // The flag is up only around this call, so later work on the side does not take itself for a
    // user's request.
    load.sides.GmUserRequest = 1;
    core::SetRosterToLeagueLimit(load);
    load.sides.GmUserRequest = 0;
    w.DisplayRoster();
}

}  // namespace team::ui
