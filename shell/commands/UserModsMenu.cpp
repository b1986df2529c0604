// The User Mods menu: the team reference mods, the user image packages and the player photo
// assignments kept apart from the league.
#include "core/league/League.h"
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"
#include "shell/commands/MenuCommandTools.h"
#include "tools/mods/PhotoAssignments.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

// Shared by the save and restore entries, which puts both in one submenu of User Mods.
constexpr const char* kPhotos = "User Mods > Player Photo Assignments";

constexpr CommandPlace kPlaces[] = {
    {Id::TeamReferenceModTools, "User Mods", "HKmTeamReferenceModsMenu", "HKM Team Reference Mod Tools"},
    {Id::CreateUserImageZips, "User Mods", "CreateUserImageZipFilesMenu", "Create User Image Zip Files"},
    {Id::InstallUserImageZips, "User Mods", "InstallUserImageZipFilesMenu", "Install User Image Zip Files"},
    {Id::SavePhotoAssignments, kPhotos, "SavePlayerPhotoAssignmentsMenu", "Save Player Photo Assignments"},
    {Id::RestorePhotoAssignments, kPhotos, "RestorePlayerPhotoAssignmentsMenu",
     "Restore Player Photo Assignments"},
};

// The first three commands only open a window; the two photo commands run a tool directly and
// speak through the main window's boxes.
void install(MainCommands& c) {
    c.Opens(Id::TeamReferenceModTools, Window::TeamMods, "HKM Team Reference Mod Tools");
    c.Opens(Id::CreateUserImageZips, Window::MediaPackageCreate, "Create User Image Zip Files");
    c.Opens(Id::InstallUserImageZips, Window::MediaPackageInstall, "Install User Image Zip Files");
    c.Set(Id::SavePhotoAssignments, [&c] {
        // The prompter keeps a reference to the hooks, not a copy, and lives only for this run. A
        // hook that is not set makes its messages vanish and its questions count as a no.
        HookPrompter prompter(c.hooks());
        tools::SavePhotoAssignmentsCommand(c.session().league, prompter);
    });
    c.Set(Id::RestorePhotoAssignments, [&c] {
        HookPrompter prompter(c.hooks());
        // A false result ends the command with the news left as it is. After a true one the news
        // is refreshed first and painted second, so that the painting shows the refreshed content.
        // Saving has no such step.
        if (!tools::RestorePhotoAssignmentsCommand(c.session().league, prompter)) return;
        c.RefreshNews();
        c.PaintNews();
    });
}

}  // namespace

const CommandGroup& UserModsMenu() {
    static const CommandGroup group{"USERMODSMENU", "User Mods", kPlaces, install};
    return group;
}

}  // namespace shell
