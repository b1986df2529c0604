/*
 * Answers the Internet and Help menu items with values: an address from the settings, a message
 * text or the result of looking for a manual. The functions keep no state between calls and open
 * nothing themselves. A caller gets an address from PageAddress, can test it with IsWebAddress,
 * and has UnsetPageText and PageErrorText for the two ways an item can fail.
 */
#include "shell/HelpCommands.h"

#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kShortestManual = 100;

}  // namespace

// The result refers into `pages`, so it must not outlive that object; an unset address comes back
// as an empty string. IpLookup leaves the switch for the final return, which gives the function a
// value on every path.
const std::string& PageAddress(WebPage page, const WebPageSettings& pages) {
    switch (page) {
        case WebPage::Service:
            return pages.ServicePage;
        case WebPage::Shop:
            return pages.ShopPage;
        case WebPage::Home:
            return pages.HomePage;
        case WebPage::Newsletter:
            return pages.NewsletterPage;
        case WebPage::IpLookup:
            break;
    }
    return pages.IpLookupPage;
}

std::string FirewallPortText() {
    const std::string port = std::to_string(kNetworkGamePort);
    return "Network games use TCP port " + port +
           ". This program does not change firewall settings: if another player cannot connect, allow "
           "incoming TCP connections on port " +
           port + " in your firewall.";
}

std::string UnsetPageText(WebPage page) {
    switch (page) {
        case WebPage::Service:
            return "The address of the service page is not set.";
        case WebPage::Shop:
            return "The address of the season shop page is not set.";
        case WebPage::Home:
            return "The address of the home page is not set.";
        case WebPage::Newsletter:
            return "The address of the newsletter sign-up page is not set.";
        case WebPage::IpLookup:
            break;
    }
    return "The address of the IP address look-up page is not set.";
}

std::string PageErrorText(WebPage page) {
    switch (page) {
        case WebPage::Service:
        case WebPage::Home:
            return "Unable To Find Find Page!";
        case WebPage::Shop:
            return "Unable To Connect To Page!";
        case WebPage::IpLookup:
        case WebPage::Newsletter:
            break;
    }
    return {};
}

bool IsWebAddress(const std::string& address) {
    // A browser needs a scheme it speaks and a host; spaces and control characters are never part
    // of an address typed into the settings correctly.
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    const std::size_t colon = address.find("://");
    if (colon == std::string::npos) return false;
    const std::string scheme = platform::AsciiUpper(address.substr(0, colon));
    if (scheme != "HTTP" && scheme != "HTTPS") return false;
    std::string authority = address.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);
    const std::string host = authority.substr(0, authority.find(':'));
    return !host.empty();
}

std::string ManualFileName(int editionYear) {
    return std::to_string(editionYear) + " Pelvane Hockey Manual.pdf";
}

ManualLookup FindManual(const fs::path& programFolder, const std::string& fileName) {
    ManualLookup lookup;
    lookup.file = platform::findInFolder(programFolder, fileName);
    std::error_code ec;
    const std::uintmax_t size = fs::is_regular_file(lookup.file, ec) ? fs::file_size(lookup.file, ec) : 0;
    // On an error file_size returns the largest possible number, which would pass the size test,
    // so `ec` has to be checked too.
    lookup.found = !ec && size >= kShortestManual;
    if (!lookup.found) lookup.message = "Unable to locate '" + fileName + "' in " + programFolder.string();
    return lookup;
}

}  // namespace shell
