#pragma once
// The roster window's "Hockey Cards": the all-players card view on the rows the roster lists,
// in the roster's colours, opened over the roster window.
#include "core/Session.h"
#include "core/league/CareerIndex.h"
#include "engine/game/Game.h"

namespace team::ui {
class RosterWindow;
}

namespace shell {

// Opens the cards of the roster's listed players whenever its "Hockey Cards" is pressed; `game`
// holds the sides the roster window works on; `career` (may be null) gives the cards their career
// lines. All must outlive the roster window.
void ConnectRosterCards(team::ui::RosterWindow& roster, core::Session& session, engine::Game& game,
                        const core::CareerIndex* career = nullptr);

}  // namespace shell
