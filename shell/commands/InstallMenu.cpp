// The Install menu: a season, and the stock sounds, rinks and logos written again.
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"
#include "shell/commands/MenuCommandTools.h"
#include "tools/mods/ModSession.h"
#include "tools/mods/StockMedia.h"

namespace shell {

namespace {

using Id = MainCommandId;

constexpr CommandPlace kInstallPlaces[] = {
    {Id::InstallSeason, "Install", "InstallSeason", "Season"},
    {Id::ReinstallSounds, "Install", "ReinstallSoundsMenu", "Reinstall Sound Effects"},
    {Id::ReinstallRinks, "Install", "ReinstallRinksMenu", "Reinstall Rinks"},
    {Id::ReinstallGenericLogos, "Install", "ReinstallGenericLogosMenu", "Reinstall Generic Logos"},
};

void reinstall(MainCommands& c, tools::StockKind kind) {
    // Declared outside the inner block because the message needs the result after that block has
    // ended.
    tools::StockUnpackResult r;
    {
        // The block ends the wait before the message box is shown. wait is destroyed first and
        // then the prompter it was built on, so these two declarations must keep their order.
        HookPrompter prompter(c.hooks());
        tools::WaitCursor wait(prompter);
        r = tools::UnpackStock(c.session().program.InstallFolder, kind, tools::ModMediaOf(c.session()), true);
    }
    // Without a Message hook the stock is still unpacked, and only the closing text is dropped.
    if (c.hooks().Message) c.hooks().Message(tools::StockReinstallText(r), "Reinstall Complete!");
}

void installInstallCommands(MainCommands& c) {
    // The Setup menu's Install Season opens this same window under another caption.
    c.Opens(Id::InstallSeason, MainWindowId::SeasonInstall, "Season");
    c.Set(Id::ReinstallSounds, [&c] { reinstall(c, tools::StockKind::Sounds); });
    c.Set(Id::ReinstallRinks, [&c] { reinstall(c, tools::StockKind::Rinks); });
    c.Set(Id::ReinstallGenericLogos, [&c] { reinstall(c, tools::StockKind::Logos); });
}

}  // namespace

const CommandGroup& InstallMenu() {
    static const CommandGroup group{"INSTALLMENU", "Install", kInstallPlaces, installInstallCommands};
    return group;
}

}  // namespace shell
