#pragma once
// Opening the roster window from the main window: outside a game, on side 1, with the team
// loaded first and saved by the window's Exit.
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "core/Session.h"
#include "engine/game/Game.h"

namespace team::ui {

class RosterWindow;

// Opens the roster window modally on `team` (the first active team when 0); the team list
// inside the window switches to any other. Returns false when the league has no active team.
// `prepare` runs on the window before it shows (the opener's own connections).
bool OpenRosterWindow(core::Session& session, engine::Game& game, std::function<void()> saveSetup,
                      QWidget* parent, int team = 0, const std::function<void(RosterWindow&)>& prepare = {});

// The league holding a game's teams, when it is not the session's (a network client's copy of the
// host's teams, never saved), and what sends the side's plan to the host at the roster's Exit on a
// network client.
struct GameRosterTeams {
    core::League* league = nullptr;
    std::function<void()> sendClientCoach;
};

// Opens the roster window modally on a side of the game in progress, as the game loaded it (the
// window saves nothing during a game). Returns false for a side that is not one of the game's.
// `applyGamePlanLines` puts the game plan's lines in place on a side (the game's line service).
// `teamFolder` is the folder the side's team came from (empty: the league's), where a dressed
// list saved during the game writes the team's plan.
// `changeLines` runs the game's line change on a side and `pickOpeningUnit` its choice of the
// opening unit (the game's line service). `run` shows the window modally (exec() when unset).
bool OpenGameSideRosterWindow(
    core::Session& session, engine::Game& game, std::function<void()> saveSetup, QWidget* parent, int side,
    std::function<void(int side)> applyGamePlanLines = {}, const std::filesystem::path& teamFolder = {},
    std::function<void(int side)> changeLines = {}, std::function<void(int side)> pickOpeningUnit = {},
    const std::function<void(QDialog&)>& run = {}, const GameRosterTeams& teams = {});

// Opens the quick substitution modally for on-ice `position` 1..6 of a game side; the player the
// user double-clicks takes the place in the game's lineup. False for a side or position that is
// not one of the game's.
bool OpenGameQuickSub(core::Session& session, engine::Game& game, QWidget* parent, int side, int position);

// What the quick substitution reads besides the game: the league that holds the game's teams (a
// network client's own copy of the host's), the era, the dice and the program's preferences,
// month names and words.
struct GameQuickSubSources {
    core::League& league;
    const core::EraTable& era;
    core::Dice& dice;
    core::SetupRecord& setup;
    const core::SeasonMonthNameList& monthNames;
    const core::WordTables& words;
    std::filesystem::path logoFolder;
};
bool OpenGameQuickSub(const GameQuickSubSources& sources, engine::Game& game, QWidget* parent, int side,
                      int position);

}  // namespace team::ui
