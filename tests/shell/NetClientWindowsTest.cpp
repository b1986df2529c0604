// A network client's game window opens the windows one machine's game window opens, over the
// client's own copy of the host's game and teams: the strategy, the narrator translations and the
// set-up of its Options menu and its "Strategy" command, the rosters, the two text reports and the
// help files, each refused while the host decides as on one machine; the strategy it saves goes to
// the host, its tactics with the next call; its "Cards" tip is told once and kept as this
// machine's preference.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/Setup.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "season/GameTextReports.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/ui/NetClientWindows.h"
#include "shell/ui/ReportOutput.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/TeamEditorWindow.h"
#include "team/ui/TeamStrategyWindow.h"
#include "tests/gamescreen/NetWindows.h"
#include "tests/support/LeagueTablesImage.h"
#include "tests/support/TempFolder.h"

namespace net_client_windows_test {
namespace {

using gamescreen::ui::GameWindow;
using pelvane::test::NetWindows;

// The host's sample game with the client coaching the visitors, its screen given this machine's
// windows as the program gives them; this machine's own league has no teams at all, so a window
// that read the game's teams from it would show none.
struct ClientWindows {
    pelvane::test::TempFolder program;
    pelvane::test::TempFolder ownLeague;
    core::Session session;
    shell::MainMenuState state;
    platform::qt::ScopedScriptedDialogs dialogs;
    NetWindows t;

    ClientWindows()
        : t(2027, 1, false, false, [this](NetWindows& n) {
              session.program.Folders.ProgramFolder = program.path();
              session.program.Folders.SoundsFolder = program.path();
              session.program.Era = *n.s.era;
              session.program.Settings.SetupData.ReportOutput = 0;
              session.program.Settings.EditionYear = 2025;
              session.league.LeagueFolder = ownLeague.path();
              shell::AttachNetClientWindows(session, state, *n.client, *n.screen, nullptr);
          }) {}
    GameWindow& window() { return *t.screen->window(); }
    // The city of the client's copy of a side's team.
    std::string city(int side) {
        const core::League& teams = t.client->netLeague();
        return platform::TrimSpaces(teams.Teams[static_cast<std::size_t>(t.cg().Sides.SideTeam[side])].City);
    }
};

// Runs `act` while every modal window it opens is noted, handed to `answer` and closed.
std::vector<std::string> modalsOf(const std::function<void()>& act,
                                  const std::function<void(QDialog&)>& answer = {}) {
    std::vector<std::string> opened;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        opened.push_back(d->objectName().toStdString());
        if (answer) answer(*d);
        if (d->isVisible()) d->accept();
    });
    closer.start();
    act();
    closer.stop();
    return opened;
}

// The client's user lets the host's computer call `plays` of his plays, then the game goes on to
// a decision of his own side's with the puck.
void playOn(NetWindows& t, int plays) {
    for (int rounds = 0, called = 0;; ++rounds) {
        ASSERT_LT(rounds, 400) << "the client's side never decides with the puck";
        if (t.screen->ourTurn() && t.cg().flow.PuckSide == 1 && called >= plays) return;
        if (t.screen->ourTurn()) {
            t.screen->window()->CPUCommand->click();
            ++called;
        }
        t.link.Flush();
        t.game->runUntilHumanTurn();
        t.link.Flush();
    }
}

QAction* helpAction(GameWindow& w, const char* name) { return w.findChild<QAction*>(name); }

// Each entry opens its window or shows its report on the client's turn; while the host decides
// the guarded ones do nothing (the translations and the help open whatever the turn).
TEST(NetClientWindows, EachEntryOpensItsWindowOverTheClientsGameOnItsTurn) {
    ClientWindows f;
    NetWindows& t = f.t;
    GameWindow& w = f.window();
    shell::ScopedRecordedReportViewer reports;
    // A few plays in, so that the reports have lines.
    playOn(t, 4);
    // "Rules" is the league's, not a network game's: the refresh keeps it off on either machine.
    EXPECT_FALSE(w.OptionMenu[6]->isEnabled());
    const int calls = t.screen->callsSent;
    struct Entry {
        const char* name;
        std::function<void()> act;
        std::string window;  // the modal window it opens, if any
        std::string report;  // the report kind it shows, if any
        std::string told;    // the start of the message it shows, if any
        bool guarded;
    };
    const std::string missing = "Unable to locate '";
    const std::vector<Entry> entries = {
        {"Options > Strategy", [&] { w.OptionMenu[4]->trigger(); }, "HKTEAMSTRATEGY", "", "", true},
        {"Strategy", [&] { w.StrategyCommand->click(); }, "HKTEAMSTRATEGY", "", "", true},
        {"Options > Edit Narrator Translations", [&] { w.OptionMenu[5]->trigger(); }, "HkTranslationEditor",
         "", "", false},
        {"Options > Setup", [&] { w.OptionMenu[8]->trigger(); }, "HKGAMEsetup", "", "", true},
        {"Rosters > Home", [&] { w.HomeMenu->trigger(); }, "HkRoster", "", "", true},
        {"Rosters > Visitor", [&] { w.VisitorMenu->trigger(); }, "HkRoster", "", "", true},
        {"PBP", [&] { w.SummaryCommand->click(); }, "", "SUMMARY", "", true},
        {"Reports > Play-By-Play", [&] { w.PlayByPlayMenu->trigger(); }, "", "SUMMARY", "", true},
        {"Reports > Summary", [&] { w.SummaryMenu->trigger(); }, "", "DATABASE", "", true},
        {"Help > Manual", [&] { helpAction(w, "ManualMenu")->trigger(); }, "", "", missing, false},
        {"Help > Strategy Guide", [&] { helpAction(w, "StrategyGuideMenu")->trigger(); }, "", "",
         missing + "2012 Hockey Strategy Guide.pdf' in ", false},
    };
    for (const Entry& e : entries) {
        for (const bool hostDecides : {true, false}) {
            SCOPED_TRACE(std::string(e.name) + (hostDecides ? ", the host deciding" : ""));
            w.ShowTurn(t.cg(), !hostDecides);
            ASSERT_EQ(w.OtherMachineDecides(), hostDecides);
            const std::size_t shownBefore = reports.shown.size(), toldBefore = f.dialogs.shown.size();
            const std::vector<std::string> opened = modalsOf(e.act);
            const bool acts = !(hostDecides && e.guarded);
            EXPECT_EQ(opened, acts && !e.window.empty() ? std::vector<std::string>{e.window}
                                                        : std::vector<std::string>{});
            ASSERT_EQ(reports.shown.size(), shownBefore + (acts && !e.report.empty() ? 1 : 0));
            if (acts && !e.report.empty()) {
                EXPECT_EQ(reports.shown.back().kind, e.report);
                // The game and the teams as this machine holds them.
                EXPECT_EQ(reports.shown.back().lines,
                          e.report == "SUMMARY"
                              ? season::GameSummaryTextOf(t.cg())
                              : season::GamePlayByPlayTextOf(t.client->netLeague(), t.cg()));
                EXPECT_FALSE(reports.shown.back().lines.empty());
            }
            ASSERT_EQ(f.dialogs.shown.size(), toldBefore + (acts && !e.told.empty() ? 1 : 0));
            if (acts && !e.told.empty()) {
                EXPECT_TRUE(f.dialogs.shown.back().text.toStdString().starts_with(e.told))
                    << f.dialogs.shown.back().text.toStdString();
            }
        }
    }
    EXPECT_EQ(f.dialogs.beeps, 0);
    EXPECT_EQ(t.screen->callsSent, calls) << "no window sent a call";
}

// The client's user changes his side's defensive depth in the strategy window and saves it: the
// plan goes to the host at once and the tactics with the next call. The other machine's side
// (the computer's on the client's copy) only beeps.
TEST(NetClientWindows, TheClientsStrategyGoesToTheHostWithItsNextCall) {
    ClientWindows f;
    NetWindows& t = f.t;
    GameWindow& w = f.window();
    playOn(t, 0);
    const auto team = static_cast<std::size_t>(t.cg().Sides.SideTeam[1]);
    const int depth = t.client->netLeague().Plans[team].DzDepth;
    const int wanted = depth % 5 + 1;
    std::string shownTeam;
    const std::vector<std::string> opened =
        modalsOf([&] { w.OptionMenu[4]->trigger(); },
                 [&](QDialog& d) {
                     auto* strategy = qobject_cast<team::ui::TeamStrategyWindow*>(&d);
                     ASSERT_NE(strategy, nullptr);
                     shownTeam = strategy->TeamNameLabel->text().toStdString();
                     strategy->dzDepthScroll->setValue(wanted);
                     strategy->SaveCommand->click();
                 });
    EXPECT_EQ(opened, std::vector<std::string>{"HKTEAMSTRATEGY"});
    EXPECT_NE(shownTeam.find(f.city(1)), std::string::npos) << shownTeam;
    EXPECT_EQ(t.cg().tactics.SideDefensiveDepth[1], wanted);
    t.link.Flush();
    EXPECT_EQ(t.s.league.Plans[team].DzDepth, wanted) << "the saved plan reached the host";
    ASSERT_TRUE(pelvane::test::clickFirstButton(w));
    t.link.Flush();
    EXPECT_EQ(t.hg().tactics.SideDefensiveDepth[1], wanted) << "the tactics came with the call";

    // The host's side has the puck: its strategy is not this machine's to open.
    t.cg().flow.PuckSide = 2;
    EXPECT_TRUE(modalsOf([&] { EXPECT_FALSE(t.screen->openOptionWindow(4)); }).empty());
    EXPECT_EQ(f.dialogs.beeps, 1);
}

// The set-up window names the host's teams as the client holds them, its coaches locked; the
// visitor's roster is the client's copy of its team, writes nothing to this machine's league
// folder (its dressed list and its team editor would write the team of that number there), and
// its Exit sends the side's plan to the host.
TEST(NetClientWindows, TheClientsSetUpAndRosterShowItsCopyOfTheHostsTeams) {
    ClientWindows f;
    NetWindows& t = f.t;
    GameWindow& w = f.window();
    playOn(t, 0);
    std::string names[3];
    bool coachesLocked = false;
    EXPECT_EQ(
        modalsOf([&] { w.OptionMenu[8]->trigger(); },
                 [&](QDialog& d) {
                     auto* form = qobject_cast<settings::ui::PreferencesWindow*>(&d);
                     ASSERT_NE(form, nullptr);
                     for (int side = 1; side <= 2; ++side)
                         names[side] = form->TeamLabel[static_cast<std::size_t>(side)]->text().toStdString();
                     coachesLocked = !form->CoachFrame[1]->isEnabled() && !form->CoachFrame[2]->isEnabled();
                     form->get<QPushButton>("SaveGameSetupCommand")->click();
                 }),
        std::vector<std::string>{"HKGAMEsetup"});
    EXPECT_EQ(names[1], f.city(1));
    EXPECT_EQ(names[2], f.city(2));
    EXPECT_TRUE(coachesLocked);
    EXPECT_EQ(t.cg().Sides.SideControl[1], "H");
    EXPECT_EQ(t.cg().Sides.SideControl[2], "C");

    const auto team = static_cast<std::size_t>(t.cg().Sides.SideTeam[1]);
    const int forecheck = t.client->netLeague().Plans[team].Forecheck % 7 + 1;
    t.client->netLeague().Plans[team].Forecheck = static_cast<std::uint8_t>(forecheck);
    const auto folderBefore = pelvane::test::FolderFileBytes(t.clientFolder.path());
    int editors = 0;
    std::string title;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* editor = qobject_cast<team::ui::TeamEditorWindow*>(QApplication::activeModalWidget())) {
            ++editors;
            editor->onOkClicked();
        }
    });
    // The roster's own script; the driver answers what it opens (a timer does not run again from
    // inside its own slot).
    QTimer::singleShot(0, [&] {
        auto* roster = qobject_cast<team::ui::RosterWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(roster, nullptr);
        title = roster->windowTitle().toStdString();
        roster->onSaveCurrentActivesAsDressedListSubClicked(1);
        roster->onModifyTeamChosen();
        roster->onOkClicked();
    });
    driver.start();
    w.VisitorMenu->trigger();
    driver.stop();
    EXPECT_EQ(title, f.city(1) + " Roster");
    EXPECT_EQ(editors, 0);
    EXPECT_TRUE(pelvane::test::FolderFileBytes(t.clientFolder.path()) == folderBefore)
        << "this machine's league folder is as it was";
    t.link.Flush();
    EXPECT_EQ(t.s.league.Plans[team].Forecheck, forecheck) << "the roster's Exit sent the plan";
}

// The first press of "Cards" tells where else the cards are, before the cards open, and the
// all-players view its own tip; each once, the preferences keeping them told.
TEST(NetClientWindows, TheClientsCardsTipsAreToldOnceAndKept) {
    ClientWindows f;
    GameWindow& w = f.window();
    playOn(f.t, 0);
    core::SetupRecord& setup = f.session.program.Settings.SetupData;
    setup.CardsTipShown = 0;
    auto* cards = w.findChild<QPushButton*>("CardsCommand");
    ASSERT_NE(cards, nullptr);
    for (int press = 0; press < 2; ++press) cards->click();
    const std::string cardsTip = "You can view player cards by left clicking the ice image.";
    const std::string viewTip = "You can view the full player card by clicking a player name.";
    std::vector<std::string> told;
    for (const auto& shown : f.dialogs.shown) told.push_back(shown.text.toStdString());
    EXPECT_EQ(told, (std::vector<std::string>{cardsTip, viewTip}));
    ASSERT_FALSE(f.dialogs.shown.empty());
    EXPECT_EQ(f.dialogs.shown[0].title.toStdString(), "Did you know?");
    EXPECT_EQ(setup.CardsTipShown, 99);
    EXPECT_FALSE(std::filesystem::is_empty(f.program.path())) << "the preferences were saved";
}

// Preferences that cannot be written (a folder stands where their file goes) are told in a box;
// the press goes on to the cards, and the game with it.
TEST(NetClientWindows, TheCardsTipsPreferencesThatCannotBeWrittenAreTold) {
    ClientWindows f;
    GameWindow& w = f.window();
    playOn(f.t, 0);
    f.session.program.Settings.SetupData.CardsTipShown = 0;
    std::filesystem::create_directories(f.program.path() / core::SetupFileName(2025));
    auto* cards = w.findChild<QPushButton*>("CardsCommand");
    ASSERT_NE(cards, nullptr);
    cards->click();
    std::vector<std::string> told;
    for (const auto& shown : f.dialogs.shown) told.push_back(shown.text.toStdString());
    // Each tip's save tells that it failed, then the tip is told.
    const std::string failed =
        "\"" + (f.program.path() / core::SetupFileName(2025)).string() + "\": is not a regular file";
    EXPECT_EQ(told, (std::vector<std::string>{
                        failed, "You can view player cards by left clicking the ice image.", failed,
                        "You can view the full player card by clicking a player name."}));
}

}  // namespace
}  // namespace net_client_windows_test
