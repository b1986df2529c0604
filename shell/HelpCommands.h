#pragma once
// The main window's Internet and Help menus: the network game items, the firewall item, the
// web pages and the manuals. The network game windows come with a later version; on this
// system nothing configures a firewall, so the firewall item tells the user the port instead.
// The web addresses are settings, empty until set; an item whose address is not set says so.
#include <filesystem>
#include <functional>
#include <string>

#include "core/Session.h"
#include "shell/MainCommands.h"

class QWidget;

namespace shell {

// Network games listen on and connect to this TCP port.
inline constexpr int kNetworkGamePort = 1452;

// The addresses of the web pages the menus open. Empty means not set.
struct WebPageSettings {
    std::string ServicePage;   // updates and service notes ("Check For Game Updates", "Service Updates")
    std::string ShopPage;      // "Shop For Hockey Seasons"
    std::string HomePage;      // the maker's home page (VisitVOSSFIELD)
    std::string IpLookupPage;  // "Find My &IP Address"
};

// Which page an item opens, for its messages.
enum class WebPage { Service, Shop, Home, IpLookup };

// --- what the commands decide ---

// What the firewall item tells the user.
std::string FirewallPortText();
// The message of an item whose address is not set.
std::string UnsetPageText(WebPage page);
// The message when the page cannot be opened; empty for the IP look-up (it shows none).
std::string PageErrorText(WebPage page);
// True for an address the desktop can open as a web page: http:// or https:// and a host.
bool IsWebAddress(const std::string& address);

// "<edition> Pelvane Hockey Manual.pdf".
std::string ManualFileName(int editionYear);
inline constexpr const char* kStrategyGuideFileName = "2012 Hockey Strategy Guide.pdf";

// A manual in the program folder. A file below 100 bytes counts as missing.
struct ManualLookup {
    bool found = false;
    std::filesystem::path file;
    std::string message;  // when not found: "Unable to locate '<name>' in <program folder>/"
};
ManualLookup FindManual(const std::filesystem::path& programFolder, const std::string& fileName);

// --- the commands ---

// Opens a web address or a file (an absolute path) with the desktop's default program; false
// when it could not. Tests pass their own.
using OpenTarget = std::function<bool(const std::string& target)>;
bool OpenWithDesktop(const std::string& target);

void HOSTGAMESESSION(QWidget* parent);
void JOINGAMESESSION(QWidget* parent);
void InternetDisconnect(QWidget* parent);

// Tells the user the port network games use. Nothing is changed on this computer, so no rule
// was added: false.
bool InternetOpenPort(QWidget* parent);
void OpenWindowsFirewallPort1450(QWidget* parent);

// The web page items: wait cursor, open the page, default cursor, repaint the opening screen.
void OpenWebPage(WebPage page, const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                 const OpenTarget& open = OpenWithDesktop);
void FINDIPADDRESS(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                   const OpenTarget& open = OpenWithDesktop);
void ServiceUpdates(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                    const OpenTarget& open = OpenWithDesktop);
void CheckForGameUpdates(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                         const OpenTarget& open = OpenWithDesktop);
void ShopForHockeySeasons(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                          const OpenTarget& open = OpenWithDesktop);
void VisitVOSSFIELD(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                    const OpenTarget& open = OpenWithDesktop);

// The manuals in the program folder.
void HockeyManualMenu(const core::Session& session, QWidget* parent,
                      const OpenTarget& open = OpenWithDesktop);
void HockeyStartegyGuideMenu(const core::Session& session, QWidget* parent,
                             const OpenTarget& open = OpenWithDesktop);

}  // namespace shell
