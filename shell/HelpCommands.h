#pragma once
// What the main window's Internet and Help menus decide: the firewall item's text, the web
// page messages and addresses, the manuals' files. The menu items themselves, which show these,
// are in shell/ui/HelpMenus.h. On this system nothing configures a firewall, so the firewall
// item tells the user the port instead. The web addresses are settings, empty until set.
#include <filesystem>
#include <functional>
#include <string>

namespace shell {

// Network games listen on and connect to this TCP port.
inline constexpr int kNetworkGamePort = 1452;

// The addresses of the web pages the menus open. Empty means not set.
struct WebPageSettings {
    std::string ServicePage;     // updates and service notes ("Check For Game Updates", "Service Updates")
    std::string ShopPage;        // "Shop For Hockey Seasons"
    std::string HomePage;        // the maker's home page (VisitVOSSFIELD)
    std::string IpLookupPage;    // "Find My &IP Address"
    std::string NewsletterPage;  // the newsletter sign-up ("FREE Newsletter!" and the exit question)
};

// Which page an item opens, for its messages.
enum class WebPage { Service, Shop, Home, IpLookup, Newsletter };

// --- what the commands decide ---

// The setting that holds a page's address.
const std::string& PageAddress(WebPage page, const WebPageSettings& pages);

// What the firewall item tells the user.
std::string FirewallPortText();
// The message of an item whose address is not set.
std::string UnsetPageText(WebPage page);
// The message when the page cannot be opened; empty for the IP look-up and the newsletter (they
// show none).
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
    std::string message;  // when not found: "Unable to locate '<name>' in <program folder>"
};
ManualLookup FindManual(const std::filesystem::path& programFolder, const std::string& fileName);

// Opens a web address or a file (an absolute path) with the desktop's default program; false
// when it could not. The menus (shell/ui/HelpMenus.h) take one, so tests pass their own.
using OpenTarget = std::function<bool(const std::string& target)>;

}  // namespace shell
