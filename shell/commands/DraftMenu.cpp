// The Draft menu: the draft room, its order, its general managers and its eligibility rules.
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

// The ids here and those in installDraftCommands must stay the same set: a row without its Opens
// call would be a menu entry with no action.
constexpr CommandPlace kDraftPlaces[] = {
    {Id::DraftPlayers, "Draft", "DraftPlayersMenu", "Draft Players"},
    {Id::DraftOrder, "Draft", "DraftOrderMenu", "Draft Order"},
    {Id::DraftGeneralManagers, "Draft", "DraftGeneralManagers", "General Managers"},
    {Id::DraftEligibilityRules, "Draft", "DraftEligibilityRulesMenu", "Draft Eligibility Rules"},
};

// Each command only opens its window, with the menu caption as the title. Draft Players opens the
// same room as the command bar's Draft button, under another title.
void installDraftCommands(MainCommands& c) {
    c.Opens(Id::DraftPlayers, Window::DraftRoom, "Draft Players");
    c.Opens(Id::DraftOrder, Window::DraftOrder, "Draft Order");
    c.Opens(Id::DraftGeneralManagers, Window::DraftManagers, "General Managers");
    c.Opens(Id::DraftEligibilityRules, Window::DraftEligibility, "Draft Eligibility Rules");
}

}  // namespace

// Built once, on the first call.
const CommandGroup& DraftMenu() {
    static const CommandGroup group{"DRAFTMENU", "Draft", kDraftPlaces, installDraftCommands};
    return group;
}

}  // namespace shell
