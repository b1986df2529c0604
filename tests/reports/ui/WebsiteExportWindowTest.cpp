// The "Create Website" window and the hidden leader board offscreen, on a copy of the sample
// league: a build with every choice writes the site and says "Website finished!", the board's
// hidden load saves the setup and follows the league's hidden real statistics, and headless
// Chromium loads the front page, every link of which reaches a written page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ui/LeaderBoardWindow.h"
#include "reports/ui/WebsiteExportWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FileText.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/ShootoutGame.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct WebsiteExportWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    core::PlayerTable players;
    platform::qt::ScopedScriptedDialogs dialogs;
    int setupSaves = 0;
    int setupLoads = 0;

    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, folder, session.program.Era);
        players = core::LoadDataBase(folder, session.league.Teams, session.program.Era);
        // Each team's logo in the logo folder, as the stock logos are unpacked at a first start.
        session.program.Folders.LogoFolder = tmp.path() / "Logos";
        fs::create_directories(session.program.Folders.LogoFolder);
        QImage logo(6, 6, QImage::Format_RGB32);
        logo.fill(Qt::darkRed);
        for (const core::TeamRecord& t : session.league.Teams) {
            const std::string name = platform::recordTextFileName(platform::TrimSpaces(t.LogoFile));
            if (t.Active != 1 || name.empty()) continue;
            ASSERT_TRUE(logo.save(
                platform::qt::fromProgramText((session.program.Folders.LogoFolder / name).string()), "PNG"));
        }
    }
    reports::ui::LeaderBoardHooks boardHooks() {
        reports::ui::LeaderBoardHooks h;
        h.SaveSetup = [this] { ++setupSaves; };
        h.LoadSetup = [this] { ++setupLoads; };
        return h;
    }
    std::unique_ptr<reports::ui::WebsiteExportWindow> window() {
        reports::ui::CreateWebsiteHooks h;
        h.SaveSetup = [this] { ++setupSaves; };
        h.LoadSetup = [this] { ++setupLoads; };
        h.RecordsReport = [] { return std::vector<std::string>{"Records"}; };
        return std::make_unique<reports::ui::WebsiteExportWindow>(session, players, h);
    }
    fs::path site() const { return folder / "WEBSITE"; }
};

TEST_F(WebsiteExportWindowTest, BuildWithEveryChoiceWritesTheSiteAndSaysFinished) {
    auto w = window();
    w->show();
    w->GameList->setCurrentIndex(1);  // "Last 10"
    w->buildButton->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Website finished!");
    EXPECT_EQ(dialogs.shown[0].title, "Website finished!");
    EXPECT_FALSE(w->isVisible());
    for (const char* page : {"index.htm", "records.htm", "teamcharts.htm", "leaders.htm"})
        EXPECT_TRUE(fs::exists(site() / page)) << page;
    for (std::size_t t = 1; t < session.league.Teams.size(); ++t) {
        if (session.league.Teams[t].Active != 1) continue;
        EXPECT_TRUE(fs::exists(site() / ("teampage" + std::to_string(t) + ".htm"))) << t;
        // Its logo stands beside it, a copy of the logo folder's.
        const std::string logo = platform::TrimSpaces(session.league.Teams[t].LogoFile);
        ASSERT_FALSE(logo.empty()) << t;
        EXPECT_EQ(pelvane::test::fileText(site() / logo),
                  pelvane::test::fileText(session.program.Folders.LogoFolder / logo))
            << logo;
    }
    // The leaders page holds the board's report under its red headings; the board stays hidden.
    EXPECT_NE(pelvane::test::fileText(site() / "leaders.htm").find("<H2>    League Leaders: "),
              std::string::npos);
    EXPECT_NE(pelvane::test::fileText(site() / "leaders.htm").find("     Scoring           GP   G Ast Pts"),
              std::string::npos);
    ASSERT_NE(w->LeaderBoard, nullptr);
    EXPECT_FALSE(w->LeaderBoard->isVisible());
    EXPECT_EQ(session.program.Settings.SetupData.LeadersStatKind, 2);
    EXPECT_GT(setupSaves, 0);
    EXPECT_GT(setupLoads, 0);
}

// The window wears the main window's icon and its leader panel's picture as its background.
TEST_F(WebsiteExportWindowTest, TakesTheMainWindowsIconAndLeaderPicture) {
    QWidget main;
    main.setObjectName("HKMAINMENU");
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    main.setWindowIcon(QIcon(icon));
    auto* panel = new QLabel(&main);
    panel->setObjectName("LeaderPicture");
    QPixmap texture(16, 8);
    texture.fill(Qt::darkGreen);
    panel->setPixmap(texture);
    reports::ui::WebsiteExportWindow w(session, players, {}, &main);
    EXPECT_EQ(w.palette().brush(QPalette::Window).texture().size(), QSize(16, 8));
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.windowIcon().pixmap(8, 8).toImage().pixelColor(2, 2), QColor(Qt::red));
}

// A played game whose box score file name the site cannot use is listed without its page, and
// the closing message names it.
TEST_F(WebsiteExportWindowTest, AGameLeftWithoutItsBoxScorePageIsNamed) {
    core::GameRecord game;
    game.Status = "P";
    game.VisitorTeam = 1;
    game.HomeTeam = 2;
    game.VisitorScore = 4;
    game.HomeScore = 1;
    game.BoxFile = "BOX1 two.BOX";
    session.league.PlayedGames = {game};
    auto w = window();
    w->show();
    w->GameList->setCurrentIndex(1);
    w->buildButton->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto city = [this](int t) {
        return platform::qt::fromRecordText(session.league.Teams[static_cast<std::size_t>(t)].City).trimmed();
    };
    EXPECT_EQ(dialogs.shown[0].text, "Website finished!\rThe game " + city(1) + " 4 " + city(2) +
                                         " 1 is listed without its box score: its box score file name \"BOX1 "
                                         "two.BOX\" cannot name a page of the site.");
    EXPECT_EQ(dialogs.shown[0].title, "Website finished!");
}

// A game decided in a shootout: its box score page is headed with the final as the played games
// and the front page's link give it, the shootout's winner one goal up.
TEST_F(WebsiteExportWindowTest, AShootoutGamesBoxPageIsHeadedWithItsFinal) {
    session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
    const core::GameRecord first = session.league.ScheduleGames.at(0);
    const season::PostingOutcome posted = pelvane::test::PostShootoutGame(
        session.league, session.program.Era, session.dice, session.program.SeasonMonthNames,
        first.VisitorTeam, first.HomeTeam, first.Month, first.Day);
    ASSERT_TRUE(posted.posted) << posted.message;
    auto w = window();
    w->show();
    w->GameList->setCurrentIndex(1);
    w->buildButton->click();
    const auto city = [this](int t) {
        return platform::TrimSpaces(session.league.Teams[static_cast<std::size_t>(t)].City);
    };
    const std::string final = city(first.VisitorTeam) + " 2 " + city(first.HomeTeam) + " 3";
    const std::string page = pelvane::test::fileText(site() / "box1.htm");
    EXPECT_NE(page.find("<H1>" + final + "</H1>"), std::string::npos) << page.substr(0, 200);
    EXPECT_NE(pelvane::test::fileText(site() / "index.htm").find("box1.htm>" + final + "</A>"),
              std::string::npos);
}

TEST_F(WebsiteExportWindowTest, LeaderBoardLoadFollowsTheStoredChoicesAndHiddenRealStatistics) {
    core::SetupRecord& s = session.program.Settings.SetupData;
    s.LeadersStatKind = 1;
    s.LeaderBoardLists = {3, 99};  // division 3, already set
    {
        reports::ui::LeaderBoardWindow board(session, players, boardHooks());
        EXPECT_EQ(board.board.LoopControl, 1);
        EXPECT_EQ(board.board.division, 3);
        EXPECT_TRUE(board.LeaderZlist->isEnabled());
        EXPECT_GT(setupSaves, 0);
        EXPECT_FALSE(board.isVisible());
    }
    session.league.Rules.LeagueRules.HideRealStats = 1;
    s.LeaderBoardLists = {3, 0};  // never set: the division starts at all teams
    reports::ui::LeaderBoardWindow board(session, players, boardHooks());
    EXPECT_EQ(board.board.LoopControl, 2);
    EXPECT_EQ(s.LeadersStatKind, 2);
    EXPECT_EQ(board.LeaderZlist->currentIndex(), 1);
    EXPECT_FALSE(board.LeaderZlist->isEnabled());
    EXPECT_EQ(board.board.division, 0);
    EXPECT_EQ(s.LeaderBoardLists[1], 99);
}

// Chromium is part of the build's dependencies: a machine without it fails this test.
std::string chromiumProgram() {
    for (const char* name : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (fs::exists(name)) return name;
    return {};
}

std::string runCapture(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
        pclose(pipe);
    }
    return out;
}

TEST_F(WebsiteExportWindowTest, HeadlessBrowserLoadsTheFrontPageAndEveryLinkReachesAPage) {
    const std::string chromium = chromiumProgram();
    ASSERT_FALSE(chromium.empty()) << "chromium is not installed (scripts/install-deps.sh installs it)";
    auto w = window();
    w->GameList->setCurrentIndex(6);
    w->buildButton->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const fs::path index = site() / "index.htm";
    const std::string profile = (tmp.path() / "browser").string();
    const std::string dom =
        runCapture("'" + chromium + "' --headless --no-sandbox --disable-gpu --user-data-dir='" + profile +
                   "' --dump-dom 'file://" + index.string() + "' 2>/dev/null");
    ASSERT_NE(dom.find("<pre>"), std::string::npos) << dom.substr(0, 400);
    // The links as the browser parsed them.
    std::set<std::string> links;
    const std::regex href("href=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(dom.begin(), dom.end(), href); it != std::sregex_iterator(); ++it)
        links.insert((*it)[1].str());
    EXPECT_TRUE(links.count("records.htm"));
    EXPECT_TRUE(links.count("leaders.htm"));
    EXPECT_TRUE(links.count("teamcharts.htm"));
    EXPECT_GT(links.size(), 3u);
    for (const auto& link : links) EXPECT_TRUE(fs::is_regular_file(site() / link)) << link;

    // A team page's logo, as the browser reads its picture's address, is a file beside the page.
    const std::string team =
        runCapture("'" + chromium + "' --headless --no-sandbox --disable-gpu --user-data-dir='" + profile +
                   "' --dump-dom 'file://" + (site() / "teampage1.htm").string() + "' 2>/dev/null");
    std::smatch img;
    ASSERT_TRUE(std::regex_search(team, img, std::regex("<img src=\"([^\"]+)\""))) << team.substr(0, 400);
    const std::string logo = platform::TrimSpaces(session.league.Teams[1].LogoFile);
    EXPECT_EQ(img[1].str(), logo);
    EXPECT_TRUE(fs::is_regular_file(site() / img[1].str())) << img[1].str();
}

}  // namespace
