// The Internet menu: network games and the web pages are plugged in by the main window; the
// league's address book and its web site are opened here.
#include <string>
#include <vector>

#include "core/league/League.h"
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

constexpr CommandPlace kInternetPlaces[] = {
    {Id::HostGameSession, "Internet", "HOSTGAMESESSION", "Host Game Session"},
    {Id::JoinGameSession, "Internet", "JOINGAMESESSION", "Join Game Session"},
    {Id::Disconnect, "Internet", "InternetDisconnect", "Disconnect"},
    {Id::FindIpAddress, "Internet", "FINDIPADDRESS", "Find My &IP Address"},
    // Nothing to open on this system: the item tells which port a network game needs.
    {Id::NetworkGamePort, "Internet", "OpenWindowsFirewallPort1450", "Network Game Port 1452"},
    {Id::ForwardPortRouter, "Internet", "ForwardPort1452Router", "Forward Port 1452 - Router", 0, false},
    {Id::ServiceUpdates, "Internet", "ServiceUpdates", "Service Updates"},
    {Id::ShopForSeasons, "Internet", "ShopForHockeySeasons", "Shop For Hockey Seasons"},
    // The home page item reads "Visit " followed by the web site's name.
    {Id::VisitWebSite, "Internet", "VisitVOSSFIELD", "Visit Pelvane Hockey Online"},
    {Id::LeagueAddressBook, "Internet", "LEAGUEADDRESSBOOK", "League Address Book"},
    {Id::CreateWebsite, "Internet", "CREATEWEBSITE", "Create &Website"},
};

void installInternetCommands(MainCommands& c) {
    c.Opens(Id::LeagueAddressBook, Window::AddressBook, "League Address Book");
    c.Set(Id::CreateWebsite, [&c] {
        std::vector<std::string> notes;
        core::ReloadSetup(c.session(), notes);
        if (c.hooks().Notes && !notes.empty()) c.hooks().Notes(notes);
        c.WaitCursor(true);
        c.ReloadAllPlayers();
        c.WaitCursor(false);
        c.OpenWindow(Window::WebsiteExport, "Create Website");
    });
}

}  // namespace

const CommandGroup& InternetMenu() {
    static const CommandGroup group{"INTERNETMENU", "Internet", kInternetPlaces, installInternetCommands};
    return group;
}

}  // namespace shell
