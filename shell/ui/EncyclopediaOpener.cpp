#include "shell/ui/EncyclopediaOpener.h"

#include <exception>

#include "core/league/DataFolders.h"
#include "core/league/LeagueRules.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/SeasonWindows.h"

namespace shell {

history::ui::EncyclopediaHooks EncyclopediaWindowHooks(core::Session& session, MainMenuState& state) {
    history::ui::EncyclopediaHooks hooks;
    hooks.SaveSetup = [&session] { SaveSessionSetup(session); };
    hooks.SlotChosen = [&session, &state](int slot) {
        // The league keeps its own copy of the slot; the cards' career index follows the slot.
        auto& rules = session.league.Rules.LeagueRules;
        rules.EncyclopediaSlot = static_cast<std::uint8_t>(slot);
        try {
            if (!session.league.LeagueFolder.empty())
                core::SaveLeagueRules(session.league.LeagueFolder, rules);
        } catch (const std::exception&) {
            // A league folder that cannot be written keeps its old copy; the setup holds the slot.
        }
        state.Career.NameKeysLoaded = false;
        try {
            LoadCareerSnapshots(session, state);
        } catch (const std::exception&) {
            state.Career = {};
        }
    };
    const season::ui::SeasonWindowHooks season = SeasonHooks(session);
    hooks.ShowReport = season.ShowReport;
    hooks.ExportCsv = season.ExportCsv;
    return hooks;
}

void OpenEncyclopediaWindow(core::Session& session, MainMenuState& state, QWidget* parent) {
    auto* window =
        parent->findChild<history::ui::EncyclopediaWindow*>("HKENCYCLOPEDIA", Qt::FindDirectChildrenOnly);
    if (!window) {
        // The main window's activation sets the folder; before it, it follows the data root.
        const std::filesystem::path folder = state.EncyclopediaRoot.empty()
                                                 ? core::HockeyFolder(session.program.Paths.DataRoot)
                                                 : state.EncyclopediaRoot;
        window = new history::ui::EncyclopediaWindow(session, folder, EncyclopediaWindowHooks(session, state),
                                                     parent);
    }
    window->exec();
}

}  // namespace shell
