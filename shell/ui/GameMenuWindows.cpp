/*
 * Opens windows and reports over a game in progress, taking the game's teams and state from the
 * GameContext and the preferences and folders from the session's program. Each opener fills a set
 * of callbacks that capture their arguments by reference, then hands control to the window. Setup
 * changes are written through SaveSessionSetup, either directly from a window's callback or
 * through SaveGamePreferences, which turns a file error into a message.
 */
#include "shell/ui/GameMenuWindows.h"

#include <utility>

#include "core/teamload/TeamLoad.h"
#include "engine/lines/UnitChoice.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NarratorTranslationWindow.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "season/GameTextReports.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/ui/SeasonWindows.h"
#include "team/ui/RosterOpener.h"
#include "team/ui/StrategyOpener.h"

namespace shell {

void KeepGameWindowTips(core::Session& session, gamescreen::ui::GameWindow& window) {
    core::SetupRecord& setup = session.program.Settings.SetupData;
    // The spotlight tip is told once ever: the preferences keep that it was. Preferences that
    // cannot be written are told, and the game goes on.
    window.cardTipSeen = [&session, &window] {
        session.program.Settings.SetupData.CardTipShown = 99;
        SaveGamePreferences(session, &window);
    };
    // The window gets pointers into the session's own setup record, not copies, so a mark set
    // through them is part of what the next saveSetup writes. The session must outlive the window.
    window.cardNameTipEdition = &setup.InfoPanelValue;
    window.cardCloseTipShown = &setup.CardCloseTipShown;
    window.cardsTipShown = &setup.CardsTipShown;
    window.editionYear = session.program.Settings.EditionYear;
    window.saveSetup = [&session, &window] { SaveGamePreferences(session, &window); };
}

// Catches platform::FileError alone; any other exception goes on to the caller. The setup in
// memory is not rolled back after a failed save. The parent may be null, as when an option is
// toggled.
void SaveGamePreferences(core::Session& session, QWidget* parent) {
    try {
        SaveSessionSetup(session);
    } catch (const platform::FileError& e) {
        platform::qt::dialogs().message(parent, platform::qt::fromProgramText(e.what()), "Pelvane Hockey");
    }
}

bool ShowGameStrategy(core::Session& session, engine::GameContext& ctx, QWidget* parent,
                      bool computerSideBeeps, std::function<void()> sendClientCoach) {
    engine::Game& g = ctx.game;
    const int side = g.flow.PuckSide;
    // The strategy is the side with the puck's: the game works for it from here, even when the
    // computer coaches it and the window is refused.
    if (core::IsGameSide(side)) g.flow.CurrentSide = side;
    // The side is tested first, so SideControl is never indexed with a value that is not a game
    // side. With the puck at side 2 and SideControl[2] "C", the default call beeps and returns
    // false, while computerSideBeeps false goes on to the window.
    if (!core::IsGameSide(side) ||
        (computerSideBeeps && g.Sides.SideControl[static_cast<std::size_t>(side)] == "C")) {
        platform::qt::dialogs().beep();
        return false;
    }
    // The teams come from ctx.league rather than session.league, so a network client edits its
    // copy of the host's teams. The values are positional and must keep the order of TeamLoad's
    // members.
    core::TeamLoad load{ctx.league,
                        session.program.Era,
                        ctx.dice,
                        g.Sides,
                        g.Sides.SideTeam[static_cast<std::size_t>(side)],
                        side,
                        g.start.GameMonth,
                        g.start.GameDay,
                        {}};
    team::ui::StrategyWindowHooks hooks;
    hooks.SaveSetup = [&session] { SaveSessionSetup(session); };
    hooks.LogoFolder = session.program.Folders.LogoFolder;
    hooks.ApplySideStrategy = team::ui::GameTacticsHook(g);
    hooks.GameUnitForwards = team::ui::GameUnitsHook(g);
    hooks.NetClient = g.start.NetClient;
    hooks.SendClientCoach = std::move(sendClientCoach);
    team::ui::ShowStrategyWindow(load, session.program.Settings, session.program.SeasonMonthNames,
                                 std::move(hooks), parent);
    // Runs once the strategy window call returns, whatever the user did there. The true below
    // means the window was opened, not that the plan changed.
    ctx.participants.SetComputerTactics(ctx, side);
    return true;
}

void OpenNarratorTranslations(core::Program& program, QWidget* parent, platform::SpeechEngine* voice) {
    gamescreen::ui::NarratorTranslationWindow form(program.Translations, program.Settings.SetupData,
                                                   program.Folders.SoundsFolder, program.Settings.EditionYear,
                                                   voice, parent);
    form.exec();
}

std::optional<settings::GameSetupState> OpenGameSetup(core::Session& session, MainMenuState& state,
                                                      engine::GameContext& ctx, QWidget* parent) {
    engine::Game& g = ctx.game;
    settings::GameSetupState setupState;
    setupState.CurrentPeriod = g.clock.CurrentPeriod;
    setupState.PeriodSecondsLeft = g.clock.PeriodSecondsLeft;
    // The game window has its own zoom menu.
    setupState.ZoomBlocked = true;
    setupState.NetClient = g.start.NetClient;
    // Without a network client the local side is passed as 0, whatever the game's start record
    // holds.
    setupState.NetLocalSide = g.start.NetClient ? g.start.NetLocalSide : 0;
    // The preferences in memory are the current ones (every switch saves them); reading them
    // again would also reload the league's folders under the game.
    settings::ui::GameSetupHooks hooks;
    hooks.saveSetup = [&session] { SaveSessionSetup(session); };
    hooks.newsRefresh = [&state] { state.NewsRefresh = true; };
    settings::ui::PreferencesWindow form(session, g.Sides, setupState, hooks, parent);
    // Set with the voice list before onActivated(), so the activation already works with the
    // game's teams.
    form.gameTeams = &ctx.league;
    form.ListVoices(state.VoiceList);
    form.onActivated();
    // The form is given setupState to fill, so its choices go back to the caller on acceptance;
    // any other way of closing gives nullopt.
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return setupState;
}

void OpenGameRoster(core::Session& session, engine::GameContext& ctx, QWidget* parent, int side,
                    const std::filesystem::path& teamFolder, const std::function<void(QDialog&)>& run,
                    std::function<void()> sendClientCoach) {
    team::ui::OpenGameSideRosterWindow(
        session, ctx.game, [&session] { SaveSessionSetup(session); }, parent, side,
        [&ctx](int s) { ctx.lines.ApplyGamePlanLines(ctx, s); }, teamFolder,
        [&ctx](int s) {
            // ChangeLines runs with CurrentSide set to the side being edited, and the working side
            // is put back afterwards. Changing side 2's lines while side 1 is current leaves side
            // 1 current for the play that follows.
            const int working = ctx.game.flow.CurrentSide;
            ctx.game.flow.CurrentSide = s;
            ctx.lines.ChangeLines(ctx, s);
            ctx.game.flow.CurrentSide = working;
        },
        [&ctx](int s) { engine::PickUnitForManpower(ctx, s); }, run,
        {&ctx.league, std::move(sendClientCoach)});
}

void ShowGameReport(core::Session& session, QWidget* parent, const engine::GameContext& ctx,
                    bool wholePlayByPlay) {
    const season::ui::SeasonWindowHooks hooks = SeasonHooks(session);
    // Calling an empty std::function would throw, so without a report hook nothing is shown and no
    // text is built.
    if (!hooks.ShowReport) return;
    if (wholePlayByPlay)
        hooks.ShowReport(parent, "DATABASE", season::GamePlayByPlayTextOf(ctx.league, ctx.game));
    else
        hooks.ShowReport(parent, "SUMMARY", season::GameSummaryTextOf(ctx.game));
}

}  // namespace shell
