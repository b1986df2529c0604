#pragma once
// Opening the player card from the main window's windows: a roster row, a card of the card
// view, an opening-screen link.
#include <QWidget>
#include <vector>

#include "core/Session.h"
#include "shell/StartUp.h"
#include "team/ui/PlayerCardWindow.h"

namespace team::ui {
class RosterWindow;
}

namespace shell {

// The report viewer and the stored box scores for the card.
team::ui::PlayerCardHooks PlayerCardHooksFor(core::Session& session, MainMenuState& state);

// A roster row's double-click and a card's name click open the card on that slot of the
// roster's side, with the roster's rows as the card's player list.
void ConnectPlayerCards(team::ui::RosterWindow& roster, core::Session& session, MainMenuState& state);

// The card of a player of a game side, from the game window: its figures live. `rowSlots` are
// the caller's list of that side's slots, which the card's player list pages through.
void OpenSidePlayerCard(core::Session& session, MainMenuState& state, engine::Game& game, QWidget* parent,
                        int side, int slot, std::vector<int> rowSlots = {});

// The card of league player `id` (his entry in the player table) on a copy of his record: no
// side slot is overwritten.
void OpenLeaguePlayerCard(core::Session& session, MainMenuState& state, QWidget* parent, int id);
// The card of a player record a report window lists, shown from its own copy.
// `draftView`: a prospect of the draft room, shown without the card's tabs.
void OpenPlayerRecordCard(core::Session& session, MainMenuState& state, QWidget* parent,
                          const core::PlayerRecord& player, bool draftView = false);

}  // namespace shell
