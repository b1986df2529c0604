#pragma once
// Opening the team strategy window outside a game: the team is loaded into side 1 first and
// saved when the window closes, since everything the window changes lives in memory.
#include <QWidget>
#include <functional>

#include "core/Session.h"
#include "engine/game/Game.h"
#include "team/ui/TeamStrategyWindow.h"

namespace team::ui {

// Lets the user choose one of the league's active teams; 0 when cancelled or there is none.
int ChooseStrategyTeam(const core::League& league, QWidget* parent);

// Opens the strategy window modally on `team` (chosen by the user when 0). Returns false when
// no team was chosen or a game is in progress. `openPlayerCard` shows the daily grid's cards.
bool OpenStrategyWindow(core::Session& session, engine::Game& game, std::function<void()> saveSetup,
                        QWidget* parent, int team = 0,
                        decltype(StrategyWindowHooks::OpenPlayerCard) openPlayerCard = {});

// The window on a team already loaded in `load` (the roster screen's menus): shown modally,
// saving nothing. `tab` above -1 opens that tab (the daily lineups' menu opens tab 2).
void ShowStrategyWindow(core::TeamLoad& load, core::ProgramSettings& settings,
                        const core::SeasonMonthNameList& months, StrategyWindowHooks hooks, QWidget* parent,
                        int tab = -1);

// The hook that hands the strategy window the forwards `game` has put on each unit of a side
// (they differ from the stored lines once an injury has moved players). `game` must outlive it.
std::function<core::GameUnitForwards(int side)> GameUnitsHook(const engine::Game& game);

// The hook that hands the tactics saved in the strategy window to the side of `game` that plays
// them; without it a change made during a game would wait for the next game. `game` must
// outlive it.
std::function<void(int side, const SideStrategyValues&)> GameTacticsHook(engine::Game& game);

}  // namespace team::ui
