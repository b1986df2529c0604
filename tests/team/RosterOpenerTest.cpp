// The main window's Rosters command opens the roster window on a loaded team; the game side's
// roster of a team from another league keeps its file actions in that league's folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/League.h"
#include "core/records/AddressBook.h"
#include "core/teamload/TeamLoad.h"
#include "engine/game/Game.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "support/FixtureLeague.h"
#include "support/GameSideLoad.h"
#include "support/LeagueTablesImage.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/exchange/CoachFiles.h"
#include "team/exchange/GamePlanMail.h"
#include "team/strategy/TeamStrategy.h"
#include "team/ui/GamePlanExportFolderDialog.h"
#include "team/ui/GamePlanImportDialog.h"
#include "team/ui/QuickSubDialog.h"
#include "team/ui/RosterOpener.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/TeamEditorWindow.h"
#include "team/ui/TeamStrategyWindow.h"
#include "tests/support/BuildPaths.h"

namespace {

TEST(RosterOpener, OpensOnTheFirstActiveTeamOfTheSampleLeague) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    auto game = std::make_unique<engine::Game>();
    std::string caption;
    int rows = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                caption = roster->windowTitle().toStdString();
                rows = roster->screen().ListedSlotCount;
                roster->onOkClicked();
            }
    });
    int saves = 0;
    ASSERT_TRUE(team::ui::OpenRosterWindow(
        session, *game, [&] { ++saves; }, nullptr));
    EXPECT_EQ(game->Sides.SideTeam[1], 1);
    EXPECT_EQ(caption, platform::TrimSpaces(session.league.Teams[1].City) + " Roster");
    EXPECT_GT(rows, 0);
    // During a game the main window's opener refuses.
    game->Sides.GameInProgress = true;
    EXPECT_FALSE(team::ui::OpenRosterWindow(session, *game, {}, nullptr));
    core::CloseSession(session);
}

// During a game the strategy window opened from the roster shows the game's own units (an
// injury may have moved players since the lines were stored), not the stored line tables.
TEST(RosterOpener, StrategyFromTheGameSideRosterShowsTheGamesUnits) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    auto game = std::make_unique<engine::Game>();
    pelvane::test::LoadGameSideTeam(session, *game, 1, 1);
    game->Sides.GameInProgress = true;
    game->units.LineSlots[1][1] = {0, 20, 19, 18};
    std::string shown, wanted = game->Sides.SidePlayers[1][20].ShortName;
    wanted.resize(15, ' ');
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                QTimer::singleShot(0, [&] {
                    for (QWidget* s : QApplication::topLevelWidgets())
                        if (auto* strategy = qobject_cast<team::ui::TeamStrategyWindow*>(s);
                            strategy && strategy->isVisible()) {
                            shown = strategy->LinesGrid->grid().text(1, 1);
                            strategy->onSaveClicked();
                        }
                });
                roster->onGamePlanMENUClicked();
                roster->onOkClicked();
            }
    });
    // The tactics saved there reach the game's side at once.
    const core::GamePlanRecord* plan = core::PlanOf(session.league, 1);
    ASSERT_NE(plan, nullptr);
    const int forecheck = team::SideStrategyValuesOf(*plan).Forecheck;
    game->tactics.SideForecheck[1] = forecheck + 7;
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_FALSE(wanted.empty());
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(game->tactics.SideForecheck[1], forecheck);
    game->Sides.GameInProgress = false;
    core::CloseSession(session);
}

// Before the first play the game side's roster shows the "Starting Goalie" box in the depth
// charts' place; the goalie picked there is the game's goalie when the window closes.
// The game's quick sub never offers a bench player serving a misconduct or waiting for a
// stoppage after his penalty, though his box seconds have run out.
TEST(RosterOpener, QuickSubLeavesOutPlayersTheGameHoldsBack) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    auto game = std::make_unique<engine::Game>();
    pelvane::test::LoadGameSideTeam(session, *game, 1, 1);
    std::vector<int> forwards;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = game->Sides.SidePlayers[1][slot];
        if (p.TeamNumber == 1 && p.PlaysCenter == 1 && p.PlaysGoal == 0 &&
            game->Sides.AvailableFlags[1][slot] == 0)
            forwards.push_back(slot);
    }
    ASSERT_GE(forwards.size(), 3u);
    game->Sides.SidePlayers[1][forwards[1]].FirstName = "Zo\xEB";
    game->Sides.SidePlayers[1][forwards[1]].LastName = "Waiting";
    game->Sides.SidePlayers[1][forwards[2]].FirstName = "<b>Al";
    game->Sides.SidePlayers[1][forwards[2]].LastName = "Thrown&<i>";
    game->Sides.GameInProgress = true;
    game->ice.OnIceSlots[1][2] = forwards[0];
    const struct {
        int stoppageWait, misconduct;
        std::vector<bool> offered;  // "Waiting", "Thrown"
    } cases[] = {{0, 0, {true, true}}, {1, 0, {false, true}}, {99, 0, {false, true}}, {0, 1, {true, false}}};
    for (const auto& c : cases) {
        game->box.StoppageWait[1][forwards[1]] = c.stoppageWait;
        game->penalty.MisconductThisGame[1][forwards[2]] = c.misconduct;
        std::vector<bool> offered = {false, false};
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* sub = qobject_cast<team::ui::QuickSubDialog*>(w); sub && sub->isVisible()) {
                    for (int r = 0; r < sub->PlayerList->count(); ++r) {
                        const QString line = sub->PlayerList->item(r)->text();
                        if (line.contains(QString::fromUtf8("Zo\u00eb Waiting"))) offered[0] = true;
                        if (line.contains("<b>Al Thrown&<i>")) offered[1] = true;
                    }
                    sub->onCancelClicked();
                }
        });
        ASSERT_TRUE(team::ui::OpenGameQuickSub(session, *game, nullptr, 1, 2));
        EXPECT_EQ(offered, c.offered) << c.stoppageWait << " " << c.misconduct;
    }
    game->Sides.GameInProgress = false;
    core::CloseSession(session);
}

TEST(RosterOpener, GameSideRosterPicksTheStartingGoalieAndKnowsItsNetworkSide) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    auto game = std::make_unique<engine::Game>();
    pelvane::test::LoadGameSideTeam(session, *game, 1, 1);
    std::vector<int> goalies;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (game->Sides.SidePlayers[1][slot].TeamNumber == 1 &&
            game->Sides.SidePlayers[1][slot].PlaysGoal == 1 && game->Sides.AvailableFlags[1][slot] == 0)
            goalies.push_back(slot);
    ASSERT_GE(goalies.size(), 2u);
    core::PlayerRecord& second = game->Sides.SidePlayers[1][goalies[1]];
    second.FirstName = "<b>Al";
    second.LastName = "Nord\xe9 & <i>";  // record text: Windows-1252
    second.GoalieRating = 85;
    game->Sides.GameInProgress = true;
    game->Sides.FirstPlayRun = false;
    game->Sides.SideAvailabilityRefreshed[1] = 1;
    game->ice.OnIceSlots[1][6] = goalies[0];
    bool shown = false, depthHidden = false, hiddenByOk = false;
    QString item, textBefore, textAfter;
    QVariant generic;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                shown = roster->StartingGoalieFrame->isVisible();
                depthHidden = !roster->DepthTab->isVisible();
                item = roster->StartingGoalieList->itemText(1);
                textBefore = roster->StartingGoalieList->currentText();
                roster->onStartingGoalieListClicked(1);
                textAfter = roster->StartingGoalieList->currentText();
                generic = roster->GoalieImage->property("genericPhoto");
                roster->onOkHideStartingGoalieClicked();
                hiddenByOk = !roster->StartingGoalieFrame->isVisible() && roster->DepthTab->isVisible();
                roster->onOkClicked();
            }
    });
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(depthHidden);
    EXPECT_EQ(item, QString::fromUtf8(" <b>Al Nord\u00e9 & <i> 8.5"));
    const core::PlayerRecord& first = game->Sides.SidePlayers[1][goalies[0]];
    EXPECT_EQ(textBefore.toStdString(), "  " + platform::TrimSpaces(first.FirstName) + " " +
                                            platform::TrimSpaces(first.LastName) + " " +
                                            platform::FormatNumber(first.GoalieRating / 10.0, "#0.0"));
    EXPECT_EQ(textAfter, QString::fromUtf8("<b>Al Nord\u00e9 & <i> 8.5"));
    EXPECT_EQ(generic.toInt(), 5);  // no photo: the goalie's generic picture
    EXPECT_TRUE(hiddenByOk);
    EXPECT_EQ(game->ice.OnIceSlots[1][6], goalies[1]);
    // On a network client coaching side 2, side 1's Coach button only beeps.
    game->start.NetClient = true;
    game->start.NetLocalSide = 2;
    int beeps = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                platform::qt::ScopedScriptedDialogs dialogs;
                // Were the game plan to open, it is closed rather than left waiting.
                QTimer::singleShot(0, [] {
                    for (QWidget* s : QApplication::topLevelWidgets())
                        if (auto* strategy = qobject_cast<team::ui::TeamStrategyWindow*>(s);
                            strategy && strategy->isVisible())
                            strategy->done(0);
                });
                roster->CoachCommand->click();
                beeps = dialogs.beeps;
                roster->onOkClicked();
            }
    });
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_EQ(beeps, 1);
    game->start.NetClient = false;
    // Once the first play has run the box is not offered.
    game->Sides.FirstPlayRun = true;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                shown = roster->StartingGoalieFrame->isVisible();
                roster->onOkClicked();
            }
    });
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_FALSE(shown);
    game->Sides.GameInProgress = false;
    core::CloseSession(session);
}

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr const char* kCoachName = "Fixture 1 Coach 01-02-2000.coa";

// The names in `after` that `before` does not hold.
std::vector<std::string> added(const Files& before, const Files& after) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : after)
        if (!before.contains(name)) out.push_back(name);
    return out;
}

bool anyShown(const platform::qt::ScriptedDialogs& d, const std::string& part) {
    for (const auto& s : d.shown)
        if (s.text.toStdString().find(part) != std::string::npos) return true;
    return false;
}

// A coach file's plan names its team in its first two bytes.
core::GamePlanRecord coachOfTeam1(const core::GamePlanRecord& plan) {
    platform::Bytes image = platform::packRecord(plan);
    image[0] = 1;
    image[1] = 0;
    return platform::unpackRecord<core::GamePlanRecord>(image);
}

class GameSideRosterFoldersTest : public ::testing::Test {
protected:
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx, ox;
    core::Session session;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    int forecheck = 0;  // the other league's coach file's, told apart from both plans

    void SetUp() override {
        pelvane::test::qtTestApp();
        pelvane::test::FixtureOptions options;
        options.markupNames = true;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 2, 22, options);
        options.seasonYear = 1990;
        // UTF-8, as the file system names it.
        ox = pelvane::test::WriteFixtureLeague(tmp.path() / "N\xC3\xB8rd & <i>Other \"League\"", 3, 20,
                                               options);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        session.dice = core::Dice(20261228);
        session.program.Folders.ProgramFolder = tmp.path();

        // The active league has a member to mail and a coach file of its own team 1 under the
        // very name the other league's coach file has.
        core::AddressBookRecord book = core::LoadAddressBook(fx.folder);
        book.MemberInUse[1] = 1;
        book.MemberNames[1] = "Zo\xEB O'Brien, \"Jr\"";
        book.MemberEmails[1] = "zoe@example.org";
        core::SaveAddressBook(fx.folder, book);
        team::WriteCoachFile(fx.folder, kCoachName, coachOfTeam1(session.league.Plans[1]));

        // Team 1 of the other league on side 1, as the game start loads it: its tables over the
        // active league's of its number, its players from its own folder.
        core::League other;
        core::LoadLeague(other, ox.folder, session.program.Era);
        core::GamePlanRecord otherCoach = other.Plans[1];
        forecheck = std::max({otherCoach.Forecheck, session.league.Plans[1].Forecheck}) % 7 + 1;
        otherCoach.Forecheck = static_cast<std::int16_t>(forecheck);
        team::WriteCoachFile(ox.folder, kCoachName, coachOfTeam1(otherCoach));
        session.league.Teams[1] = other.Teams[1];
        session.league.Plans[1] = other.Plans[1];
        session.league.LeagueFolder = ox.folder;
        pelvane::test::LoadGameSideTeam(session, *game, 1, 1);
        session.league.LeagueFolder = fx.folder;
        game->Sides.GameInProgress = true;
    }
    void TearDown() override { game->Sides.GameInProgress = false; }
};

// What the windows over the roster were shown, and how they were answered.
struct Answered {
    std::vector<std::string> importList;
    int exportWindows = 0, importWindows = 0, mailLists = 0, strategyWindows = 0, teamEditors = 0;
    std::vector<std::string> reports;
};

TEST_F(GameSideRosterFoldersTest, EveryFileActionUsesTheTeamsOwnLeagueAndLeavesTheActiveOneAlone) {
    const Files activeBefore = pelvane::test::FolderFileBytes(fx.folder);
    const Files otherBefore = pelvane::test::FolderFileBytes(ox.folder);
    platform::qt::ScopedScriptedDialogs shown;
    Answered a;
    bool scripted = false;
    // Each modal window is answered as a user would, whichever of them is on top.
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<team::ui::GamePlanExportFolderDialog*>(top)) {
            ++a.exportWindows;
            w->onLookInLeagueFolderFolderClicked();
        } else if (auto* w = qobject_cast<team::ui::GamePlanImportDialog*>(top)) {
            ++a.importWindows;
            a.importList = w->fileNames();
            const auto at = std::find(a.importList.begin(), a.importList.end(), kCoachName);
            if (at != a.importList.end())
                w->onCoachFileDoubleClicked(static_cast<int>(at - a.importList.begin()));
            if (w->isVisible()) w->done(QDialog::Rejected);
        } else if (auto* w = qobject_cast<team::ui::TeamStrategyWindow*>(top)) {
            ++a.strategyWindows;
            w->onExportGamePlanMENUClicked();
            w->onSaveClicked();
        } else if (auto* w = qobject_cast<team::ui::TeamEditorWindow*>(top)) {
            ++a.teamEditors;
            w->onOkClicked();
        } else if (auto* d = qobject_cast<QDialog*>(top); d && d->objectName() == "HKEMAILGAMEPLAN") {
            ++a.mailLists;
            d->reject();
        }
    });
    // The roster's own script; the driver answers the windows it opens (a timer is not run
    // again from inside its own slot, so the script has a timer of its own).
    QTimer::singleShot(0, [&] {
        auto* roster = qobject_cast<team::ui::RosterWindow*>(QApplication::activeModalWidget());
        if (roster == nullptr) return;
        scripted = true;
        roster->ReportHooks.ShowReport = [&a](QWidget*, const std::string& kind,
                                              const std::vector<std::string>&,
                                              bool) { a.reports.push_back(kind); };
        roster->onSaveCurrentActivesAsDressedListSubClicked(1);
        roster->onExportGamePlanMENUClicked();
        roster->onImportGamePlanMENUClicked();
        roster->onEmailGamePlanClicked();
        roster->onGamePlanMENUClicked();
        roster->onModifyTeamChosen();
        roster->onInjuryHistoryChosen();
        roster->onDraftReportChosen();
        roster->onOkClicked();
    });
    driver.start();
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1, {}, ox.folder));
    driver.stop();
    ASSERT_TRUE(scripted);

    EXPECT_TRUE(pelvane::test::FolderFileBytes(fx.folder) == activeBefore)
        << "the active league's files are as they were";

    // Export: the export window's "League Folder" is the team's, and the file carries its name.
    EXPECT_EQ(a.exportWindows, 1);
    const std::string city = session.league.Teams[1].City;
    const std::string sample = team::CoachExportFileName(ox.folder.filename().string(), city, 1, 2, 2000);
    const std::string prefix = sample.substr(0, sample.find(" Coach ") + 7);
    const Files otherAfter = pelvane::test::FolderFileBytes(ox.folder);
    const std::vector<std::string> newFiles = added(otherBefore, otherAfter);
    EXPECT_EQ(std::count_if(newFiles.begin(), newFiles.end(),
                            [&](const std::string& n) { return n.starts_with(prefix); }),
              1)
        << prefix;
    EXPECT_TRUE(anyShown(shown, "Other \"League\"/")) << "the message names the team's folder";

    // Import: the team's own coach file is listed, applied, used up, and its plan kept in the
    // team's own league.
    EXPECT_EQ(a.importWindows, 1);
    EXPECT_EQ(std::count(a.importList.begin(), a.importList.end(), kCoachName), 1);
    EXPECT_FALSE(otherAfter.contains(kCoachName));
    core::League otherNow;
    core::LoadLeague(otherNow, ox.folder, session.program.Era);
    EXPECT_EQ(otherNow.Plans[1].Forecheck, forecheck);

    // Mail: the other league's address book is empty.
    EXPECT_EQ(a.mailLists, 0);
    EXPECT_TRUE(anyShown(shown, team::kEmptyAddressBookMessage));

    // The game plan window's export goes to the team's folder.
    EXPECT_EQ(a.strategyWindows, 1);
    EXPECT_EQ(std::count_if(newFiles.begin(), newFiles.end(),
                            [](const std::string& n) { return n.ends_with(" Hockey.coa"); }),
              1);

    // The team editor would write the team by its number: refused.
    EXPECT_EQ(a.teamEditors, 0);
    EXPECT_TRUE(anyShown(shown, team::ui::kOtherLeagueTeamEditRefusal));

    // The reports read the team's own league's injury and draft files.
    EXPECT_EQ(a.reports, (std::vector<std::string>{"INJURIES", "DRAFTLOG"}));
    EXPECT_TRUE(otherAfter.contains("HkInjuryHistory"));
}

}  // namespace
