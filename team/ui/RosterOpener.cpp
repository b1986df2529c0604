/*
 * Opens the roster window outside a game, the roster window for a side of a running game, and the
 * quick substitution window. Each opener builds a TeamLoad for one side and a window or screen on
 * top of it, fills in what the window needs, and only then activates and runs it. The two game
 * openers copy the game's state into the screen's tables beforehand and write chosen lineup
 * entries back afterwards. A false return means that no window was shown.
 */
#include "team/ui/RosterOpener.h"

#include "core/teamload/TeamLoad.h"
#include "engine/game/GameWords.h"
#include "team/ui/GamePlanExchange.h"
#include "team/ui/QuickSubDialog.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/StrategyOpener.h"

namespace team::ui {

namespace {

// The roster's pictures come from the program's folders.
void showFromFolders(RosterWindow& window, const core::DataFolders& folders) {
    window.LogoFolder = folders.LogoFolder;
    window.PhotoFolder = folders.PhotoFolder;
    window.UniformFolder = folders.UniformsFolder;
    window.ArenaFolder = folders.ArenasFolder;
}

}  // namespace

// Shows `team`, or the first active team when that number is out of range or inactive, as side 1.
// `prepare` runs after the folders and game plan places are set and before onActivated, so what it
// changes is in place when the window fills.
bool OpenRosterWindow(core::Session& session, engine::Game& game, std::function<void()> saveSetup,
                      QWidget* parent, int team, const std::function<void(RosterWindow&)>& prepare) {
    core::League& league = session.league;
    // The number is tested against the table's size before it is used as an index, so team 300, or
    // one past a short table, falls through to the search.
    if (team < 1 || team > 288 || team >= static_cast<int>(league.Teams.size()) ||
        league.Teams[static_cast<std::size_t>(team)].Active != 1) {
        team = 0;
        // The search stops as soon as `team` is set: if teams 1 and 2 are inactive and 3 is
        // active, it ends with 3. With no active team it stays 0 and the next test returns false.
        for (int t = 1; t <= 288 && t < static_cast<int>(league.Teams.size()) && team == 0; ++t)
            if (league.Teams[static_cast<std::size_t>(t)].Active == 1) team = t;
    }
    // The game test must come before the next line, which would otherwise replace the team on side
    // 1 of a game being played.
    if (team == 0 || game.Sides.GameInProgress) return false;
    game.Sides.SideTeam[1] = static_cast<std::int16_t>(team);
    core::TeamLoad load{league, session.program.Era,  session.dice,       game.Sides, team,
                        1,      game.start.GameMonth, game.start.GameDay, {}};
    // The side has just been given this team, so its data is loaded before the window is built on
    // it. The game-side openers make no such call and use the side as the game holds it.
    core::LoadTeam(load);
    RosterWindow window(load, session.program.Settings, session.program.SeasonMonthNames,
                        std::move(saveSetup), parent);
    showFromFolders(window, session.program.Folders);
    window.GamePlanPlaces = LookInPlacesOf(session);
    if (prepare) prepare(window);
    window.onActivated();
    window.exec();
    return true;
}

// Opens the roster for a side of the current game, with hooks that let the window's changes reach
// the game. `run`, when given, is used in place of exec. Afterwards only position 6, the goalie,
// is written back from the window's tables to the game; the other positions are not.
bool OpenGameSideRosterWindow(core::Session& session, engine::Game& game, std::function<void()> saveSetup,
                              QWidget* parent, int side, std::function<void(int side)> applyGamePlanLines,
                              const std::filesystem::path& teamFolder,
                              std::function<void(int side)> changeLines,
                              std::function<void(int side)> pickOpeningUnit,
                              const std::function<void(QDialog&)>& run, const GameRosterTeams& teams) {
    if (!core::IsGameSide(side)) return false;
    const auto s = static_cast<std::size_t>(side);
    // A league passed in `teams` takes the place of the session's for this window.
    core::League& league = teams.league != nullptr ? *teams.league : session.league;
    core::TeamLoad load{league, session.program.Era,  session.dice,       game.Sides, game.Sides.SideTeam[s],
                        side,   game.start.GameMonth, game.start.GameDay, {}};
    RosterWindow window(load, session.program.Settings, session.program.SeasonMonthNames,
                        std::move(saveSetup), parent);
    showFromFolders(window, session.program.Folders);
    window.GamePlanPlaces = LookInPlacesOf(session);
    window.GameUnitForwards = GameUnitsHook(game);
    window.ApplySideStrategy = GameTacticsHook(game);
    window.ApplyGamePlanLines = std::move(applyGamePlanLines);
    window.GameTeamFolder = teamFolder;
    window.SendClientCoach = teams.sendClientCoach;
    RosterGameTables& tables = window.screen().game;
    // The clock and situation are copied once, as they stand at opening; only the lineup is
    // refreshed later, by the wrapped callbacks below.
    tables.CurrentPeriod = game.clock.CurrentPeriod;
    tables.PeriodSecondsLeft = game.clock.PeriodSecondsLeft;
    tables.PlaySituation = std::string(engine::Text(game.flow.PlaySituation));
    tables.OnIceSlots[s] = game.ice.OnIceSlots[s];
    // The window shows (and hands back) the game's lineup as the line service leaves it.
    const auto followingTheGame = [&game, &tables, s](std::function<void(int)> change) {
        // The change runs first and the lineup is copied after it; the other way round the window
        // would show the old lines. An empty callback stays empty instead of being wrapped, so a
        // test of whether it is set still works. `tables` is held by reference into the window, so
        // the wrapper must not be used after this function returns.
        return change ? std::function<void(int)>([&game, &tables, s, change](int onSide) {
            change(onSide);
            tables.OnIceSlots[s] = game.ice.OnIceSlots[s];
        })
                      : std::function<void(int)>();
    };
    window.ChangeGameLines = followingTheGame(std::move(changeLines));
    window.PickOpeningUnit = followingTheGame(std::move(pickOpeningUnit));
    // In a network game this machine coaches one side: the other side's estimates, usage and
    // game plan are not its to see or change.
    NetworkSides& net = window.screen().net;
    net.NetClient = game.start.NetClient;
    net.NetHost = game.start.NetHost;
    // Side 0 stands for a role this machine does not have: a host coaching side 2 gets
    // NetClientSide 0 and NetHostSide 2.
    net.NetClientSide = game.start.NetClient ? game.start.NetLocalSide : 0;
    net.NetHostSide = game.start.NetHost ? game.start.NetLocalSide : 0;
    // Comes after the tables, hooks and network sides are set, so the window fills from the
    // finished state.
    window.onActivated();
    if (run)
        run(window);
    else
        window.exec();
    // The goalie picked in the window's "Starting Goalie" box is the game's goalie.
    game.ice.OnIceSlots[s][6] = tables.OnIceSlots[s][6];
    return true;
}

// Picks the needed parts out of the session and passes them to the overload below, which can also
// be called without a session.
bool OpenGameQuickSub(core::Session& session, engine::Game& game, QWidget* parent, int side, int position) {
    return OpenGameQuickSub({session.league, session.program.Era, session.dice,
                             session.program.Settings.SetupData, session.program.SeasonMonthNames,
                             session.program.Settings.Words, session.program.Folders.LogoFolder},
                            game, parent, side, position);
}

// Runs the quick substitution window for one position, 1 to 6, with 6 the goalie. True means that
// the window was shown, not that a substitution was made: Cancel returns true as well.
bool OpenGameQuickSub(const GameQuickSubSources& sources, engine::Game& game, QWidget* parent, int side,
                      int position) {
    if (!core::IsGameSide(side) || position < 1 || position > 6) return false;
    const auto s = static_cast<std::size_t>(side);
    core::TeamLoad load{
        sources.league, sources.era,          sources.dice,       game.Sides, game.Sides.SideTeam[s],
        side,           game.start.GameMonth, game.start.GameDay, {}};
    RosterScreen screen(load, sources.setup, sources.monthNames, sources.words);
    // The window offers the players the game can send on: those fit, out of the box and off
    // the ice, with their energy of the moment.
    RosterGameTables& t = screen.game;
    // Slots count from 1, and only this side's rows of the tables are filled.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        t.PenaltyBoxSeconds[s][i] = game.box.PenaltyBoxSeconds[s][i];
        t.MisconductSeconds[s][i] = game.box.MisconductSeconds[s][i];
        t.GameInjuryStatus[s][i] = game.injury.GameInjuryStatus[s][i];
        // A player thrown out with a misconduct, or whose penalty is over but who waits for a
        // stoppage to come back, is not the coach's to send on.
        t.MisconductFlags[s][i] = game.penalty.MisconductThisGame[s][i];
        t.PenaltyReturnState[s][i] = game.box.StoppageWait[s][i];
        t.PlayerEnergy[s][i] = static_cast<int>(game.energy.PlayerEnergy[s][i]);
    }
    // The dialog works on these copies, so the game's own lineup stays unchanged while the window
    // is open.
    t.OnIceSlots[s] = game.ice.OnIceSlots[s];
    t.ExtraAttacker[s] = game.ice.ExtraAttacker[s];
    t.CurrentPeriod = game.clock.CurrentPeriod;
    t.PeriodSecondsLeft = game.clock.PeriodSecondsLeft;
    t.PlaySituation = std::string(engine::Text(game.flow.PlaySituation));
    QuickSubDialog dialog(screen, parent);
    dialog.LogoFolder = sources.logoFolder;
    // Needs the tables above to be filled already, as it opens the position and builds the list of
    // players from the screen.
    dialog.onActivated(position);
    dialog.exec();
    // Copied back however the dialog closed. After a Cancel the game therefore takes the tables as
    // sub_.Cancel left them, which is why each way of leaving without Ok has to pass through it.
    game.ice.OnIceSlots[s] = t.OnIceSlots[s];
    // The extra attacker goes back together with the lineup, since pulling the goalie concerns
    // both and the game should not get one without the other.
    game.ice.ExtraAttacker[s] = t.ExtraAttacker[s];
    return true;
}

}  // namespace team::ui
