#include "shell/HelpCommands.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <system_error>

#include "platform/Paths.h"
#include "platform/qt/Dialogs.h"
#include "shell/Unavailable.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kShortestManual = 100;

QString text(const std::string& s) { return QString::fromUtf8(s.c_str()); }

void waitCursor(const MainWindowHooks& hooks, bool wait) {
    if (hooks.WaitCursor) hooks.WaitCursor(wait);
}

const std::string& addressOf(WebPage page, const WebPageSettings& pages) {
    switch (page) {
        case WebPage::Service:
            return pages.ServicePage;
        case WebPage::Shop:
            return pages.ShopPage;
        case WebPage::Home:
            return pages.HomePage;
        case WebPage::IpLookup:
            break;
    }
    return pages.IpLookupPage;
}

void openManual(const core::Session& session, const std::string& fileName, QWidget* parent,
                const OpenTarget& open) {
    const ManualLookup manual = FindManual(session.program.Folders.ProgramFolder, fileName);
    if (!manual.found) {
        platform::qt::dialogs().message(parent, text(manual.message));
        return;
    }
    open(manual.file.string());
}

}  // namespace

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
            break;
    }
    return {};
}

bool IsWebAddress(const std::string& address) {
    const QUrl url(text(address), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

std::string ManualFileName(int editionYear) {
    return std::to_string(editionYear) + " Pelvane Hockey Manual.pdf";
}

ManualLookup FindManual(const fs::path& programFolder, const std::string& fileName) {
    ManualLookup lookup;
    lookup.file = platform::findInFolder(programFolder, fileName);
    std::error_code ec;
    const std::uintmax_t size = fs::is_regular_file(lookup.file, ec) ? fs::file_size(lookup.file, ec) : 0;
    lookup.found = !ec && size >= kShortestManual;
    if (!lookup.found) {
        std::string folder = programFolder.string();
        if (folder.empty() || folder.back() != '/') folder += '/';
        lookup.message = "Unable to locate '" + fileName + "' in " + folder;
    }
    return lookup;
}

bool OpenWithDesktop(const std::string& target) {
    const QString t = text(target);
    return QDesktopServices::openUrl(fs::path(target).is_absolute() ? QUrl::fromLocalFile(t) : QUrl(t));
}

void HOSTGAMESESSION(QWidget* parent) { Unavailable("Host Game Session", parent); }

void JOINGAMESESSION(QWidget* parent) { Unavailable("Join Game Session", parent); }

void InternetDisconnect(QWidget* parent) { Unavailable("Disconnect", parent); }

bool InternetOpenPort(QWidget* parent) {
    platform::qt::dialogs().message(parent, text(FirewallPortText()),
                                    "Port " + QString::number(kNetworkGamePort),
                                    platform::qt::Icon::Information);
    return false;
}

void OpenWindowsFirewallPort1450(QWidget* parent) { InternetOpenPort(parent); }

void OpenWebPage(WebPage page, const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                 const OpenTarget& open) {
    const std::string& address = addressOf(page, pages);
    if (address.empty()) {
        platform::qt::dialogs().message(parent, text(UnsetPageText(page)));
        return;
    }
    waitCursor(hooks, true);
    if (!IsWebAddress(address)) {
        waitCursor(hooks, false);
        const std::string error = PageErrorText(page);
        if (!error.empty()) platform::qt::dialogs().message(parent, text(error));
        return;
    }
    // The desktop's answer is not looked at: a page it cannot open shows nothing here.
    (void)open(address);
    waitCursor(hooks, false);
    if (hooks.PaintNews) hooks.PaintNews();
}

void FINDIPADDRESS(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                   const OpenTarget& open) {
    OpenWebPage(WebPage::IpLookup, pages, hooks, parent, open);
}

void ServiceUpdates(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                    const OpenTarget& open) {
    OpenWebPage(WebPage::Service, pages, hooks, parent, open);
}

void CheckForGameUpdates(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                         const OpenTarget& open) {
    OpenWebPage(WebPage::Service, pages, hooks, parent, open);
}

void ShopForHockeySeasons(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                          const OpenTarget& open) {
    OpenWebPage(WebPage::Shop, pages, hooks, parent, open);
}

void VisitVOSSFIELD(const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                    const OpenTarget& open) {
    OpenWebPage(WebPage::Home, pages, hooks, parent, open);
}

void HockeyManualMenu(const core::Session& session, QWidget* parent, const OpenTarget& open) {
    openManual(session, ManualFileName(core::EditionYear), parent, open);
}

void HockeyStartegyGuideMenu(const core::Session& session, QWidget* parent, const OpenTarget& open) {
    openManual(session, kStrategyGuideFileName, parent, open);
}

}  // namespace shell
