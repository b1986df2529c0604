#pragma once
// The main window's Internet and Help menus: the firewall item, the web pages and the manuals
// (the network game items open the windows of gamescreen/ui/NetPlay.h). The firewall item tells
// the user the port. What the items decide is in shell/HelpCommands.h.
#include "core/Session.h"
#include "shell/HelpCommands.h"
#include "shell/MainCommands.h"

class QWidget;

namespace shell {

// Opens the target through the desktop's default program.
bool OpenWithDesktop(const std::string& target);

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
// The newsletter sign-up page: opened, and what becomes of it is not looked at (no cursor, no
// repaint, no message), as the exit question runs it too.
void FreeNewsletter(const WebPageSettings& pages, QWidget* parent, const OpenTarget& open = OpenWithDesktop);

// The manuals in the program folder.
void HockeyManualMenu(const core::Session& session, QWidget* parent,
                      const OpenTarget& open = OpenWithDesktop);
void HockeyStartegyGuideMenu(const core::Session& session, QWidget* parent,
                             const OpenTarget& open = OpenWithDesktop);
// A game window's Help: "Manual" (1) or "Strategy Guide" (2), as from the main window.
void OpenGameHelp(const core::Session& session, QWidget* parent, int item,
                  const OpenTarget& open = OpenWithDesktop);

}  // namespace shell
