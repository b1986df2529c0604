#include "shell/ui/NetClientWindows.h"

#include "gamescreen/ui/GameWindow.h"
#include "shell/ui/GameMenuWindows.h"
#include "shell/ui/GameStartDialogs.h"
#include "shell/ui/HelpMenus.h"
#include "shell/ui/SeasonWindows.h"
#include "team/ui/RosterOpener.h"

namespace shell {

void AttachNetClientWindows(core::Session& session, MainMenuState& state, gamescreen::NetClientGame& client,
                            gamescreen::ui::NetClientScreen& screen, platform::SpeechEngine* voice) {
    using gamescreen::ui::GameWindow;
    core::Program& program = session.program;
    screen.windowMade = [&session](GameWindow& window) { KeepGameWindowTips(session, window); };
    // The client's box score at a network game's end is routed as every box score report.
    screen.showBoxReport = [&session](QWidget* parent, const std::vector<std::string>& lines) {
        const season::ui::SeasonWindowHooks hooks = SeasonHooks(session);
        if (hooks.ShowReport) hooks.ShowReport(parent, "BOX", lines);
    };
    // The client's Options switches are this machine's preferences, saved as the game window's.
    screen.toggleOption = [&session](int item) { return ToggleGameOption(session, item); };
    // The client's quick substitution works on its copy of the host's teams, never the league's.
    screen.quickSub = [&session, &program, &client, &screen](int side, int position) {
        team::ui::OpenGameQuickSub(
            {client.netLeague(), program.Era, session.dice, program.Settings.SetupData,
             program.SeasonMonthNames, program.Settings.Words, program.Folders.LogoFolder},
            client.game(), screen.window(), side, position);
    };
    // The strategy the client saves goes to the host at once, its tactics with the next call; the
    // other machine's side, which the client's copy has the computer coach, only beeps.
    screen.openOptionWindow = [&session, &state, &client, &screen, voice](int item) {
        QWidget* parent = screen.window();
        bool opened = false;
        if (item == 4)
            opened = ShowGameStrategy(session, client.context(), parent, true,
                                      [&client] { client.SendClientCoach(); });
        if (item == 5) {
            OpenNarratorTranslations(session.program, parent, voice);
            opened = true;
        }
        if (item == 8) opened = OpenGameSetup(session, state, client.context(), parent).has_value();
        if (opened && item != 8) SaveGamePreferences(session, parent);
        return opened;
    };
    // Either side's roster opens; the other machine's shows only what the roster shows of a
    // network opponent. Its Exit sends this machine's plan to the host.
    screen.showRoster = [&session, &client, &screen](int side) {
        OpenGameRoster(session, client.context(), screen.window(), side, {}, {},
                       [&client] { client.SendClientCoach(); });
    };
    screen.showGameReport = [&session, &client, &screen](bool wholePlayByPlay) {
        ShowGameReport(session, screen.window(), client.context(), wholePlayByPlay);
    };
    screen.showHelp = [&session, &screen](int item) { OpenGameHelp(session, screen.window(), item); };
}

}  // namespace shell
