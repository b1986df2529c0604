/*
 * Gathers the thirteen command groups, in display order, into one static array built on the first
 * call, so the returned span stays valid.
 */
#include "shell/commands/MainMenuTable.h"

#include <array>

namespace shell {

std::span<const CommandGroup* const> MainCommandGroups() {
    static const std::array<const CommandGroup*, 13> groups = {
        &PlayMenu(),     &OrganizeMenu(), &ReportsMenu(), &DraftMenu(),     &InternetMenu(),
        &SetupMenu(),    &ImportMenu(),   &ExportMenu(),  &UtilitiesMenu(), &InstallMenu(),
        &UserModsMenu(), &HelpMenu(),     &CommandBar()};
    return groups;
}

}  // namespace shell
