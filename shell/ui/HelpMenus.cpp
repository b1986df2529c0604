/*
 * Each menu item turns into one target, a web address taken from the page settings or a manual
 * found in the program folder, and hands it to the `open` callback given by the caller. Pages pass
 * through OpenWebPage and manuals through openManual; the other functions mostly just choose the
 * page or the file name. What can't be resolved ends in a message box, and the callback isn't
 * called. The newsletter takes a path of its own, without the window hooks.
 */
#include "shell/ui/HelpMenus.h"

#include <QString>
#include <filesystem>

#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace shell {

namespace {

QString helpText(const std::string& s) { return platform::qt::fromProgramText(s); }

// The hook may be unset, so callers can bracket their work with true and false without testing it.
void waitCursor(const MainWindowHooks& hooks, bool wait) {
    if (hooks.WaitCursor) hooks.WaitCursor(wait);
}

void openManual(const core::Session& session, const std::string& fileName, QWidget* parent,
                const OpenTarget& open) {
    // The lookup gives either a file or the message that says why there is none, so a missing
    // manual never reaches the opener.
    const ManualLookup manual = FindManual(session.program.Folders.ProgramFolder, fileName);
    if (!manual.found) {
        platform::qt::dialogs().message(parent, helpText(manual.message));
        return;
    }
    open(manual.file.string());
}

}  // namespace

bool OpenWithDesktop(const std::string& target) {
    // Only an absolute path counts as a file; a relative one would go to the browser as if it were
    // an address.
    if (std::filesystem::path(target).is_absolute()) return platform::qt::openFile(nullptr, target);
    return platform::qt::openWebPage(nullptr, target);
}

bool InternetOpenPort(QWidget* parent) {
    platform::qt::dialogs().message(parent, helpText(FirewallPortText()),
                                    "Port " + QString::number(kNetworkGamePort),
                                    platform::qt::Icon::Information);
    return false;
}

// The port shown comes from kNetworkGamePort, not from the number in this name.
void OpenWindowsFirewallPort1450(QWidget* parent) { InternetOpenPort(parent); }

void OpenWebPage(WebPage page, const WebPageSettings& pages, const MainWindowHooks& hooks, QWidget* parent,
                 const OpenTarget& open) {
    const std::string& address = PageAddress(page, pages);
    // An unset address is told before the wait cursor goes up, so this exit has no cursor to put
    // back and repaints nothing.
    if (address.empty()) {
        platform::qt::dialogs().message(parent, helpText(UnsetPageText(page)));
        return;
    }
    waitCursor(hooks, true);
    if (!IsWebAddress(address)) {
        // The normal cursor is back before the message box opens, or it would wait for the user
        // under a busy cursor. An empty error text means the page fails silently.
        waitCursor(hooks, false);
        const std::string error = PageErrorText(page);
        if (!error.empty()) platform::qt::dialogs().message(parent, helpText(error));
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

void FreeNewsletter(const WebPageSettings& pages, QWidget* parent, const OpenTarget& open) {
    const std::string& address = PageAddress(WebPage::Newsletter, pages);
    // An unset address is still reported, while one that is not a web address is dropped without a
    // word.
    if (address.empty()) {
        platform::qt::dialogs().message(parent, helpText(UnsetPageText(WebPage::Newsletter)));
        return;
    }
    if (IsWebAddress(address)) (void)open(address);
}

void HockeyManualMenu(const core::Session& session, QWidget* parent, const OpenTarget& open) {
    openManual(session, ManualFileName(core::EditionYear), parent, open);
}

void HockeyStartegyGuideMenu(const core::Session& session, QWidget* parent, const OpenTarget& open) {
    openManual(session, kStrategyGuideFileName, parent, open);
}

// An item other than 1 or 2 does nothing.
void OpenGameHelp(const core::Session& session, QWidget* parent, int item, const OpenTarget& open) {
    if (item == 1) HockeyManualMenu(session, parent, open);
    if (item == 2) HockeyStartegyGuideMenu(session, parent, open);
}

}  // namespace shell
