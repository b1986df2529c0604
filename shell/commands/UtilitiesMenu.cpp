// The Utilities menu: league folders (zip, backup, blank, draft, clean, delete), the
// narrator's translations and the stock rinks and logos for every team.
#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"
#include "shell/commands/MenuCommandTools.h"
#include "tools/mods/LeagueCleaning.h"
#include "tools/mods/ModSession.h"
#include "tools/mods/StockMedia.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

// Clear List Of Recent Seasons stands last in the menu, though its action is set between those for
// the stock rinks and logos; the command id ties the two together, not the order.
constexpr CommandPlace kUtilitiesPlaces[] = {
    {Id::ZipLeagueFiles, "Utilities", "ZIPLEAGUEFILES", "Zip League Files"},
    {Id::BackupCurrentDatabase, "Utilities", "COPYCURRENTDATABASE", "Backup Current Database"},
    {Id::CreateBlankLeague, "Utilities", "CREATEBLANKLEAGUEMENU", "Create New Blank League"},
    {Id::CreateDraftLeague, "Utilities", "CreateNewDraftLeague", "Create New Draft League"},
    {Id::CleanLeagueFolder, "Utilities", "CleanLeagueFolder", "Clean League Folder"},
    {Id::CleanPictureFolders, "Utilities", "CleanLogoPhotoUnformFoldersMenu",
     "Clean Logo, Photo, Uniform Folders"},
    {Id::DeleteLeagueFolder, "Utilities", "DeleteLeagueFolder", "Delete League Folder"},
    {Id::EditNarratorTranslations, "Utilities", "EditNarratorTranslationsMenu", "Edit Narrator Translations"},
    {Id::AssignStockRinks, "Utilities", "AssignQMXRinksMenu", "Assign QMX Rinks To All Teams"},
    {Id::AssignStockLogos, "Utilities", "AssignQMXLogosMenu", "Assign QMX Logos To All Teams"},
    {Id::ClearRecentSeasons, "Utilities", "Clearlistofrecentseasons", "Clear List Of Recent Seasons"},
};

void installUtilitiesCommands(MainCommands& c) {
    c.Opens(Id::ZipLeagueFiles, Window::ZipLeague, "Zip League Files");
    c.Set(Id::BackupCurrentDatabase, [&c] {
        c.OpenWindow(Window::CopyLeague, "Backup Current Database");
        // These steps run whenever the copy window returns, whether or not a backup was made. The
        // season list is rebuilt if its hook is set, then NewsPainted is zeroed before the news is
        // refreshed and painted.
        if (c.hooks().SetOpeningSeasonList) c.hooks().SetOpeningSeasonList();
        c.session().program.NewsPainted = 0;
        c.RefreshNews();
        c.PaintNews();
    });
    c.Set(Id::CreateBlankLeague, [&c] {
        c.OpenWindow(Window::BlankLeague, "Create New Blank League");
        // A new blank league can change the list of seasons, so the list is rebuilt; the news is
        // not touched.
        if (c.hooks().SetOpeningSeasonList) c.hooks().SetOpeningSeasonList();
    });
    c.Opens(Id::CreateDraftLeague, Window::NewDraftLeague, "Create New Draft League");
    c.Opens(Id::DeleteLeagueFolder, Window::DeleteLeague, "Delete League Folder");
    c.Opens(Id::EditNarratorTranslations, Window::NarratorTranslation, "Edit Narrator Translations");
    c.Set(Id::CleanLeagueFolder, [&c] {
        HookPrompter prompter(c.hooks());
        tools::CleanLeagueFolderCommand(tools::ModTargetOf(c.session()), prompter);
        // Raised whatever the tool did, even if the user declined. Nothing is painted here: the
        // flag waits for the next news refresh.
        c.state().NewsRefresh = true;
    });
    c.Set(Id::CleanPictureFolders, [&c] {
        HookPrompter prompter(c.hooks());
        // A reference into the session, so the tool is given the folders in force at the time of
        // the run. They are passed in the order logos, uniforms, photos, which is not the order in
        // the caption.
        const core::DataFolders& f = c.session().program.Folders;
        tools::CleanPictureFoldersCommand({f.LogoFolder, f.UniformsFolder, f.PhotoFolder}, prompter);
    });
    c.Set(Id::AssignStockRinks, [&c] {
        HookPrompter prompter(c.hooks());
        // The target is taken from the session on each run, so the rinks go to the league that is
        // active at that moment.
        tools::AssignStockRinksCommand(tools::ModTargetOf(c.session()), prompter);
        c.state().NewsRefresh = true;
    });
    c.Set(Id::ClearRecentSeasons, [&c] {
        // The list keeps the active league alone; a list that cannot be written stays as it was.
        core::DataFolders folders = c.session().program.Folders;
        // Works on a copy of the folders: all recent entries are emptied, then the active league
        // takes slot 0. A list of five leagues thus shrinks to one.
        folders.RecentLeagues = {};
        folders.RecentLeagues[0] = folders.LeagueFolder;
        // Saving comes before the session is changed, so an exception thrown by the save leaves
        // the session's own list untouched.
        core::SaveRecentLeagues(folders, c.session().league.Rules.LeagueRules.PrivateLeaguePhotoFolder);
        // The copy is moved from here and must not be used afterwards. The opening list is rebuilt
        // only after this line, when the session already holds the shortened list.
        c.session().program.Folders = std::move(folders);
        if (c.hooks().SetOpeningSeasonList) c.hooks().SetOpeningSeasonList();
        if (c.hooks().Message) c.hooks().Message("List Cleared!", "");
    });
    c.Set(Id::AssignStockLogos, [&c] {
        HookPrompter prompter(c.hooks());
        // Besides the target, the logo tool needs the program's logo folder, which the rinks
        // command does not pass.
        tools::AssignStockLogosCommand(tools::ModTargetOf(c.session()),
                                       c.session().program.Folders.LogoFolder, prompter);
        c.state().NewsRefresh = true;
    });
}

}  // namespace

const CommandGroup& UtilitiesMenu() {
    static const CommandGroup group{"UTILITIESMENU", "Utilities", kUtilitiesPlaces, installUtilitiesCommands};
    return group;
}

}  // namespace shell
