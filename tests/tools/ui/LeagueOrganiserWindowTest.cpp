// The organiser window: the board on a small league, paging, the tip, the slot menu and its
// refusals, the division headings, the league logo, the address book, and the team windows it
// opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "core/records/AddressBook.h"
#include "core/records/PlayerFile.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "tools/organiser/TeamSlotCommands.h"
#include "tools/ui/DeleteTeamsDialog.h"
#include "tools/ui/ImportTeamsDialog.h"
#include "tools/ui/LeagueOrganiserWindow.h"
#include "tools/ui/MoveTeamsDialog.h"

namespace {

using tools::ui::LeagueOrganiserWindow;

struct LeagueOrganiserWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    std::vector<int> rostersOpened;
    std::vector<tools::ui::OrganiserWindow> windowsOpened;
    // What a window opened from the organiser does before it closes.
    std::function<void(tools::ui::OrganiserWindow window)> windowWork;
    int setupSaves = 0;

    LeagueOrganiserWindowTest() {
        fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 4, 3);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
    }
    std::unique_ptr<LeagueOrganiserWindow> open() {
        tools::ui::OrganiserHooks hooks;
        hooks.OpenRoster = [this](int team) { rostersOpened.push_back(team); };
        hooks.OpenWindow = [this](tools::ui::OrganiserWindow window, const std::string&) {
            windowsOpened.push_back(window);
            if (windowWork) windowWork(window);
            return true;
        };
        hooks.SaveSetup = [this] { ++setupSaves; };
        auto w = std::make_unique<LeagueOrganiserWindow>(session, hooks);
        w->onActivated();
        return w;
    }
    int shownCount(const std::string& text) const {
        int n = 0;
        for (const auto& s : dialogs.shown) n += s.text.toStdString() == text;
        return n;
    }
    // Division d's name as the rules file holds it.
    std::string storedDivisionName(int d) const {
        platform::Bytes bytes = platform::readWholeFile(fx.folder / "HKRULES");
        bytes.resize(core::RulesRecord::kLength);
        return platform::TrimSpaces(
            platform::unpackRecord<core::RulesRecord>(bytes).DivisionNames[static_cast<std::size_t>(d - 1)]);
    }
    std::string memberName(int place) const {
        return platform::TrimSpaces(
            core::LoadAddressBook(fx.folder).MemberNames[static_cast<std::size_t>(place)]);
    }
    void addMember(int place, const std::string& name) const {
        core::AddressBookRecord book = core::LoadAddressBook(fx.folder);
        book.MemberInUse[static_cast<std::size_t>(place)] = 1;
        book.MemberNames[static_cast<std::size_t>(place)] = name;
        core::SaveAddressBook(fx.folder, book);
    }
    int boardSlotOf(const LeagueOrganiserWindow& w, int team) const {
        for (std::size_t k = 0; k < w.Board().teamSlots.size(); ++k)
            if (w.Board().teamSlots[k].team == team) return static_cast<int>(k + 1);
        return 0;
    }
};

TEST_F(LeagueOrganiserWindowTest, BoardShowsRecordsPagesAndTheTipOncePerEdition) {
    session.league.Rules.LeagueRules.OvertimeLossPoint = 1;
    core::TeamRecord& first = session.league.Teams[1];
    first.City = "City";
    first.ReplayWins = 40;
    first.ReplayLosses = 30;
    first.ReplayTies = 2;
    first.ReplayOvertimeLosses = 10;
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Team Rosters");
    ASSERT_FALSE(w->Board().teamSlots.empty());
    EXPECT_EQ(w->Board().teamSlots[0].caption, "City 40-30-10");
    EXPECT_EQ(w->DivisionSetFrame->title(), "Div: 1-6");

    w->onDivisionClicked(2);
    EXPECT_EQ(w->DivisionSetFrame->title(), "Div: 7-12");
    EXPECT_TRUE(w->Board().teamSlots.empty());
    for (int i = 0; i < 5; ++i) w->onDivisionClicked(2);
    EXPECT_EQ(w->DivisionSetFrame->title(), "Div: 19-24");
    for (int i = 0; i < 5; ++i) w->onDivisionClicked(1);
    EXPECT_EQ(w->DivisionSetFrame->title(), "Div: 1-6");

    w->onActivated();
    auto again = open();
    EXPECT_EQ(shownCount(tools::ui::kOrganiserTip), 1);
    EXPECT_EQ(session.program.Settings.SetupData.OrganiserValue, core::EditionYear);
}

TEST_F(LeagueOrganiserWindowTest, LeftClickOpensTheTeamsRosterAndRefusesAnOpenSlot) {
    auto w = open();
    const int slot = boardSlotOf(*w, 3);
    ASSERT_GT(slot, 0);
    w->onTeamLabelPressed(slot, Qt::LeftButton);
    EXPECT_EQ(rostersOpened, (std::vector<int>{3}));

    w->DisplayOpenSlotsCheck->setChecked(true);
    EXPECT_EQ(session.program.Settings.SetupData.OrganiserOpenSlots, 1);
    ASSERT_EQ(w->Board().teamSlots.size(), 72u);
    const int open = boardSlotOf(*w, 9);
    w->onTeamLabelPressed(open, Qt::LeftButton);
    EXPECT_EQ(rostersOpened.size(), 1u);
    EXPECT_EQ(dialogs.beeps, 1);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, tools::kHighlightTeam);
    EXPECT_EQ(dialogs.shown.back().title, tools::kHighlightTeamTitle);

    w->onTeamLabelPressed(slot, Qt::MiddleButton);  // only makes it the current team
    EXPECT_EQ(w->CurrentTeam, 3);
    EXPECT_EQ(rostersOpened.size(), 1u);
}

TEST_F(LeagueOrganiserWindowTest, SlotMenuRefusesTheWrongKindOfSlot) {
    session.league.Teams[2].ReplayWins = 1;
    auto w = open();
    w->DisplayOpenSlotsCheck->setChecked(true);
    struct Case {
        int team;
        void (LeagueOrganiserWindow::*item)();
        std::string message;
    };
    const Case cases[] = {
        {1, &LeagueOrganiserWindow::onSingleTeamCreateClicked, tools::kRightClickOpenSlot},
        {1, &LeagueOrganiserWindow::onSingleTeamImportClicked, tools::kRightClickOpenSlot},
        {9, &LeagueOrganiserWindow::onSingleTeamOpenClicked, tools::kHighlightTeam},
        {9, &LeagueOrganiserWindow::onSingleTeamMoveClicked, tools::kRightClickTeamToMove},
        {9, &LeagueOrganiserWindow::onSingleTeamDeleteClicked, tools::kRightClickTeamToDelete},
        {2, &LeagueOrganiserWindow::onSingleTeamDeleteClicked, tools::kTeamHasPlayed},
    };
    for (const Case& c : cases) {
        w->onTeamLabelPressed(boardSlotOf(*w, c.team), Qt::MiddleButton);
        dialogs.shown.clear();
        (w.get()->*c.item)();
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.message;
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), c.message);
    }
    EXPECT_EQ(session.league.Teams[2].Active, 1);
    EXPECT_TRUE(windowsOpened.empty());

    for (int t = 1; t <= core::kMaxTeams; ++t) session.league.Teams[static_cast<std::size_t>(t)].Active = 1;
    dialogs.shown.clear();
    w->onCreateNewTeamsChosen();
    w->onImportTeamsChosen();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, tools::kLeagueFull);
    EXPECT_EQ(dialogs.shown[1].text, tools::kLeagueFull);
    EXPECT_TRUE(windowsOpened.empty());
}

TEST_F(LeagueOrganiserWindowTest, CreateFillsTheSlotAndDeleteAsksTwice) {
    auto w = open();
    w->DisplayOpenSlotsCheck->setChecked(true);
    w->onTeamLabelPressed(boardSlotOf(*w, 7), Qt::MiddleButton);
    w->onSingleTeamCreateClicked();
    EXPECT_EQ(session.league.Teams[7].Active, 1);
    EXPECT_EQ(w->Board().teamSlots[static_cast<std::size_t>(boardSlotOf(*w, 7) - 1)].caption, "Team 7 ");

    // "No" to the confirmation keeps the team.
    w->onTeamLabelPressed(boardSlotOf(*w, 7), Qt::MiddleButton);
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::No};
    dialogs.shown.clear();
    w->onSingleTeamDeleteClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Delete Team 7?");
    EXPECT_EQ(dialogs.shown[1].text, "Please Confirm! Delete Team 7?");
    EXPECT_EQ(session.league.Teams[7].Active, 1);
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    w->onSingleTeamDeleteClicked();
    EXPECT_EQ(session.league.Teams[7].Active, 0);
}

TEST_F(LeagueOrganiserWindowTest, DeleteTeamsListsTheUnplayedAndCountsThem) {
    session.league.Teams[1].ReplayLosses = 3;
    tools::ui::DeleteTeamsDialog w(session);
    w.onActivated();
    ASSERT_EQ(w.ListTeams.size(), 3u);
    w.onDeleteTeamsClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, tools::kNoTeamsSelected);
    dialogs.shown.clear();
    w.TeamList->item(0)->setSelected(true);
    w.TeamList->item(2)->setSelected(true);
    const int firstDeleted = w.ListTeams[0];
    w.onDeleteTeamsClicked();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, "Teams to delete: 2?");
    EXPECT_EQ(dialogs.shown[1].text, "Please confirm. Teams to delete: 2?");
    EXPECT_EQ(dialogs.shown[2].text, "Teams Deleted: 2");
    EXPECT_EQ(session.league.Teams[static_cast<std::size_t>(firstDeleted)].Active, 0);
    EXPECT_EQ(session.league.Teams[1].Active, 1);
    EXPECT_EQ(tools::CountActiveTeams(session.league.Teams), 2);
}

TEST_F(LeagueOrganiserWindowTest, MoveDragsATeamToAnAvailableLocation) {
    tools::ui::MoveTeamsDialog w(session, 0);
    ASSERT_EQ(w.TeamList->count(), 288);
    EXPECT_EQ(w.TeamList->item(29)->text(), "Division 3  *** Available Location ***");
    w.onTeamListPressed(8);  // an open slot
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Please select a team to move!");
    w.onTeamListPressed(4);  // team 5 does not exist: four teams
    w.onTeamListPressed(1);
    w.onTeamListReleased(1);  // a click without a drag
    EXPECT_EQ(dialogs.shown.back().text, "Please select an available location!");
    const std::string city = platform::TrimSpaces(session.league.Teams[2].City);
    w.onTeamListPressed(1);
    w.onTeamListReleased(29);
    EXPECT_EQ(session.league.Teams[30].Active, 1);
    EXPECT_EQ(session.league.Teams[2].Active, 0);
    EXPECT_EQ(w.TeamList->item(29)->text().toStdString(), "Division 3  " + city);
    EXPECT_EQ(core::readPlayer(fx.folder, static_cast<std::size_t>(fx.rosterPlayer(2, 1))).TeamNumber, 30);
}

}  // namespace

namespace {

TEST_F(LeagueOrganiserWindowTest, ReleaseAllPlayersAsksTwiceThenFreesEveryRoster) {
    auto w = open();
    const auto number = static_cast<std::size_t>(fx.rosterPlayer(1, 1));
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::No};
    dialogs.shown.clear();
    w->onReleaseAllPlayersChosen();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Release all players");
    EXPECT_EQ(dialogs.shown[1].text, "Please confirm. Release all players");
    EXPECT_EQ(core::readPlayer(fx.folder, number).TeamNumber, 1);

    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    w->onReleaseAllPlayersChosen();
    EXPECT_EQ(core::readPlayer(fx.folder, number).TeamNumber, 999);
    EXPECT_EQ(session.league.Teams[1].RosterPlayer(1), 0);
}

}  // namespace

namespace {

// The league keeps the organiser's page in its rules file: a page change writes it there and
// the organiser opens on it again, after the league is read afresh; a file from before the page
// was kept (0) opens on the first page, and a value out of range is held to 1 to 4.
TEST_F(LeagueOrganiserWindowTest, TheLeagueKeepsItsPageAndTheOrganiserReopensOnIt) {
    auto storedPage = [this] {
        const platform::Bytes bytes = platform::readWholeFile(fx.folder / "HKRULES");
        return bytes.size() > 1959 ? bytes[1959] : -1;
    };
    auto w = open();
    w->onDivisionClicked(2);
    w->onDivisionClicked(2);
    EXPECT_EQ(storedPage(), 3);
    core::LoadLeague(session.league, fx.folder, session.program.Era);
    EXPECT_EQ(open()->DivisionSetFrame->title(), "Div: 13-18");

    const struct {
        int stored;
        const char* caption;
    } cases[] = {{0, "Div: 1-6"}, {2, "Div: 7-12"}, {4, "Div: 19-24"}, {9, "Div: 19-24"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        platform::Bytes bytes = platform::readWholeFile(fx.folder / "HKRULES");
        bytes[1959] = static_cast<std::uint8_t>(c.stored);
        platform::writeFileAtomic(fx.folder / "HKRULES", bytes);
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        auto again = open();
        EXPECT_EQ(again->DivisionSetFrame->title(), c.caption);
        // The page kept goes on from where the window opened.
        again->onDivisionClicked(1);
        EXPECT_EQ(storedPage(), std::max(1, std::min(c.stored, 4) - 1));
    }
}

TEST_F(LeagueOrganiserWindowTest, HeadingRenamesItsDivisionAtOnceAndTheFileAtTheNextRulesSave) {
    struct Case {
        const char* savePoint;
        std::function<void(LeagueOrganiserWindow&)> save;
    };
    const Case cases[] = {
        {"page change", [](LeagueOrganiserWindow& w) { w.onDivisionClicked(2); }},
        {"league name change",
         [](LeagueOrganiserWindow& w) { w.MainLeagueNameText->setText("Renamed League"); }},
        {"Exit", [](LeagueOrganiserWindow& w) { w.onExitClicked(); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savePoint);
        // Each case opens on the first page, whatever page the case before left the league on.
        session.league.Rules.LeagueRules.DivisionPage = 1;
        auto w = open();
        const std::string before = storedDivisionName(1);
        // The four teams all stand in division 1: its heading alone is on the board.
        QLineEdit* heading = w->DivLabel[1];
        ASSERT_FALSE(heading->isHidden());
        EXPECT_EQ(heading->text().toStdString(), before);
        EXPECT_TRUE(w->DivLabel[2]->isHidden());

        const std::string name = "North " + std::to_string(++n);
        heading->setText(QString::fromStdString("  " + name + "  "));
        EXPECT_EQ(session.league.Rules.LeagueRules.DivisionNames[0], name);
        EXPECT_EQ(storedDivisionName(1), before);
        c.save(*w);
        EXPECT_EQ(storedDivisionName(1), name);
        EXPECT_EQ(storedDivisionName(2),
                  platform::TrimSpaces(session.league.Rules.LeagueRules.DivisionNames[1]));
    }

    auto w = open();
    w->DivLabel[1]->setText("A Very Long Division Name");
    EXPECT_EQ(session.league.Rules.LeagueRules.DivisionNames[0], "A Very Long Div");
    // A name changed elsewhere reaches the heading with the next build.
    session.league.Rules.LeagueRules.DivisionNames[0] = "Eastern";
    w->BuildTeamList();
    EXPECT_EQ(w->DivLabel[1]->text(), "Eastern");
    w->onDivisionClicked(2);
    EXPECT_TRUE(w->DivLabel[1]->isHidden());
}

TEST_F(LeagueOrganiserWindowTest, LeagueLogoStandsBesideTheNameOrNotAtAll) {
    const std::filesystem::path logos = dir.path() / "TeamLogos";
    std::filesystem::create_directories(logos);
    session.program.Folders.LogoFolder = logos;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(QString::fromStdString((logos / "LeagueLogo.png").string()), "PNG"));
    QFile broken(QString::fromStdString((logos / "Broken.jpg").string()));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    struct Case {
        std::string name;
        bool shown;
    };
    const Case cases[] = {
        {"  leaguelogo.PNG  ", true},  // trimmed, found in any letter case
        {"Missing.jpg", false},
        {"Broken.jpg", false},
        {"", false},
        {"../TeamLogos/LeagueLogo.png", false},
    };
    auto w = open();
    w->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.league.Rules.LeagueRules.LeagueLogoFile = c.name;
        w->BuildTeamList();
        QApplication::processEvents();
        for (QLabel* image : w->LeagueLogoImage) {
            EXPECT_EQ(image->isHidden(), !c.shown);
            EXPECT_EQ(image->pixmap().isNull(), !c.shown);
        }
        if (!c.shown) continue;
        const QRect name = w->MainLeagueNameText->geometry();
        const QRect left = w->LeagueLogoImage[0]->geometry();
        const QRect right = w->LeagueLogoImage[1]->geometry();
        EXPECT_EQ(left.width(), left.height());
        EXPECT_GT(left.height(), name.height());
        EXPECT_LT(left.right(), name.left());
        EXPECT_GT(right.left(), name.right());
        EXPECT_EQ(left.top(), name.top());
    }
}

TEST_F(LeagueOrganiserWindowTest, ExitWritesBackTheAddressBookAsLastRead) {
    addMember(1, "Pat Lindqvist");
    // A window opened from the organiser adds a member; the book read on the way back is the
    // one "Exit" writes.
    windowWork = [this](tools::ui::OrganiserWindow window) {
        if (window == tools::ui::OrganiserWindow::LeagueTools) addMember(2, "Lee Marsh");
    };
    auto w = open();
    w->LeagueResetCommand->click();
    std::filesystem::remove(fx.folder / core::kAddressBookFileName);
    w->onExitClicked();
    ASSERT_TRUE(std::filesystem::exists(fx.folder / core::kAddressBookFileName));
    EXPECT_EQ(memberName(1), "Pat Lindqvist");
    EXPECT_EQ(memberName(2), "Lee Marsh");
}

TEST_F(LeagueOrganiserWindowTest, AnUnreadableAddressBookIsReportedAndNeverWrittenOver) {
    std::filesystem::remove(fx.folder / core::kAddressBookFileName);
    std::filesystem::create_directory(fx.folder / core::kAddressBookFileName);
    auto w = open();
    w->onExitClicked();
    int naming = 0;
    for (const auto& shown : dialogs.shown)
        naming += shown.text.toStdString().find(core::kAddressBookFileName) != std::string::npos;
    EXPECT_EQ(naming, 1);
    EXPECT_TRUE(std::filesystem::is_directory(fx.folder / core::kAddressBookFileName));
    EXPECT_TRUE(w->isHidden());
}

}  // namespace

namespace {

// The import window's label counts the room left when it opens; a listed folder then tells how
// many teams this opening takes: one for a chosen slot, the room left otherwise.
TEST_F(LeagueOrganiserWindowTest, ImportLabelCountsTheRoomThenTellsHowManyAListedFolderMayGive) {
    const auto source = pelvane::test::WriteFixtureLeague(dir.path() / "other", 2, 3);
    const std::string room = "Select Teams To Import\rMaximum " + std::to_string(core::kMaxTeams - 4);
    for (const int slot : {0, 7}) {
        tools::ui::ImportTeamsDialog w(session, slot);
        w.onActivated();
        EXPECT_EQ(w.SelectTeamsToImportLabel->text().toStdString(), room) << slot;
        w.FillTeamList(source.folder);
        EXPECT_EQ(w.ImportTeamList->count(), 2);
        EXPECT_EQ(w.SelectTeamsToImportLabel->text().toStdString(),
                  slot > 0 ? "Select One Team To Import" : room);
    }
}

// The organiser stands 95% of the screen high in its designed proportions, never wider than the
// screen.
TEST(LeagueOrganiserWindowSize, TakesMostOfTheScreenHeight) {
    const QSize designed(tools::ui::kOrganiserDesignedWidth, tools::ui::kOrganiserDesignedHeight);
    struct Case {
        QRect screen;
        QSize expected;
    };
    for (const Case& c : {Case{{0, 0, 1366, 768}, {1147, 730}}, Case{{0, 0, 800, 600}, {800, 570}},
                          Case{{0, 0, 1920, 1080}, {1612, 1026}}})
        EXPECT_EQ(tools::ui::OrganiserWindowSize(designed, c.screen), c.expected) << c.screen.width();
    pelvane::test::QtTestAppMember app;
    core::Session session;
    LeagueOrganiserWindow w(session, {});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w.height(), qRound(0.95 * area.height()));
}

}  // namespace
