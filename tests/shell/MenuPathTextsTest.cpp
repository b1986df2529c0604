// Texts that send the user somewhere name this system's own menus as the main window has them
// ("Top > Item"), and name folders with "/", never a foreign system's paths or names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/MainWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"
#include "tools/ui/ModelLeagueDialog.h"

namespace {

std::string plain(QString text) { return text.remove('&').toStdString(); }

// Every item and sub-menu of a menu as a path "Top > Sub > Item".
void collect(const QMenu* menu, const std::string& path, std::vector<std::string>& paths) {
    paths.push_back(path);
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const std::string item = path + " > " + plain(a->text());
        if (a->menu())
            collect(a->menu(), item, paths);
        else
            paths.push_back(item);
    }
}

// The texts a user reads in a window: labels, buttons, frame titles and tips.
std::vector<std::string> textsOf(const QWidget& window) {
    std::vector<std::string> texts;
    for (const QLabel* l : window.findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        texts.push_back(b->text().toStdString());
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) texts.push_back(g->title().toStdString());
    for (const QWidget* w : window.findChildren<QWidget*>()) texts.push_back(w->toolTip().toStdString());
    return texts;
}

}  // namespace

TEST(MenuPathTexts, NamedMenusExistAndPathsAreThisSystems) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    std::vector<std::string> paths, tops;
    for (const QAction* a : window.menuBar()->actions())
        if (a->menu()) {
            tops.push_back(plain(a->text()));
            collect(a->menu(), tops.back(), paths);
        }
    ASSERT_FALSE(paths.empty());

    settings::ui::LeagueRulesWindow rules(program.session, {});
    tools::ui::ModelLeagueDialog model(program.session);
    shell::LeagueChooserDialog chooser(program.session, program.state);
    chooser.onActivated();
    int named = 0;
    for (const QWidget* w :
         {static_cast<QWidget*>(&rules), static_cast<QWidget*>(&model), static_cast<QWidget*>(&chooser)}) {
        for (const std::string& text : textsOf(*w)) {
            // A menu path is a main menu's name, " > " and what follows; the longest menu path
            // it starts with must reach past the top menu.
            for (const std::string& top : tops) {
                for (std::size_t at = text.find(top + " > "); at != std::string::npos;
                     at = text.find(top + " > ", at + 1)) {
                    std::size_t longest = 0;
                    for (const std::string& p : paths)
                        if (text.compare(at, p.size(), p) == 0) longest = std::max(longest, p.size());
                    EXPECT_GT(longest, top.size()) << "no such menu item: " << text.substr(at);
                    ++named;
                }
            }
            EXPECT_EQ(text.find('\\'), std::string::npos) << text;
            for (const char* foreign : {"Windows", "Microsoft", "C:\\", "My Documents", " drive"})
                EXPECT_EQ(text.find(foreign), std::string::npos) << text;
        }
    }
    // The rules' help names Organize > Team Information, the model league's Draft > Draft Players.
    EXPECT_GE(named, 2);
    window.ExitProgram();
}
