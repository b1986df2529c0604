// The leaders window offscreen on the sample league with some replayed statistics: every tab,
// both kinds and the division filter, the stored choices, the custom report and its refusal
// without a category, the close box forcing a refill, and the league files left as they were.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/Session.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "reports/ReportFile.h"
#include "reports/ui/LeadersWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct LeadersWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    reports::LeaderBoardData boards;
    std::vector<std::string> routed;
    std::vector<const core::PlayerRecord*> cards;

    void SetUp() override {
        folder = tmp.path() / "league";
        fs::copy(fs::path(PELVANE_INSTALL_DIR) / "Pelvane Sample League", folder,
                 fs::copy_options::recursive);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, folder, session.program.Era);
        // Replayed games for every second player of a team, so both kinds have leaders.
        int k = 0;
        for (core::PlayerRecord& p : session.league.Players) {
            if (p.TeamNumber < 1 || p.TeamNumber > 288 || ++k % 2) continue;
            core::StatBlockRecord& b = p.stats(2);
            b.GamesPlayed = 5;
            b.IceSeconds = 5 * 1300;
            b.PenaltyMinutes = static_cast<std::int16_t>(k % 4 * 2);
            b.PlusMinus = static_cast<std::int16_t>(k % 5 - 1);
            b.Goals = static_cast<std::uint8_t>(k % 7);
            b.Assists = static_cast<std::int16_t>(k % 5);
            b.Hits = static_cast<std::int16_t>(k % 9);
            if (p.PlaysGoal == 1) {
                b.Saves = 150;
                b.GoalsAgainst = 12;
            }
        }
        for (core::TeamRecord& t : session.league.Teams)
            if (t.Active == 1) t.ReplayWins = 5;
        reports::FillLeaderBoards(boards, session.league.Players, session.league.Teams, session.program.Era);
    }
    std::unique_ptr<reports::ui::LeadersWindow> open() {
        reports::ui::LeadersHooks hooks;
        hooks.Route = [this](const std::string& kind) { routed.push_back(kind); };
        hooks.OpenPlayerCard = [this](const core::PlayerRecord& p) { cards.push_back(&p); };
        auto w = std::make_unique<reports::ui::LeadersWindow>(session, session.league.Players, boards, hooks);
        w->show();
        return w;
    }
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (platform::AsciiUpper(e.path().filename().string()) == "PVN.TXT") continue;
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
};

TEST_F(LeadersWindowTest, EveryTabKindAndDivisionChangesNoLeagueFile) {
    const auto before = snapshot();
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Pelvane Hockey Leaders");
    EXPECT_EQ(w->ConferenceList->count(), 25);
    w->LeaderZlist->setCurrentIndex(1);  // replayed season
    EXPECT_EQ(session.program.Settings.SetupData.LeadersStatKind, 2);
    for (int tab = 0; tab < reports::kLeaderTabCount; ++tab) {
        w->ConferenceList->setCurrentIndex(0);
        w->Tabs->setCurrentIndex(tab);
        EXPECT_EQ(session.program.Settings.SetupData.LeadersTab, tab);
        EXPECT_FALSE(w->view.noGames);
        EXPECT_TRUE(w->view.grids[1].hasRows()) << reports::kLeaderTabCaptions[tab];
        for (int division = 0; division < 3; ++division) w->ConferenceList->setCurrentIndex(division);
    }
    // The MVP race: the first row reads 100.
    EXPECT_EQ(w->MvpGrid[1]->grid().text(1, 12), "100");
    // A double click on a listed row opens that player's card.
    w->onGridDoubleClicked(1, 1);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->PlayerNumber, w->view.grids[1].rowPlayers[1]);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LeadersWindowTest, StoredListChoicesFallBackAndColumnsTakeTheirHeadersWidths) {
    core::SetupRecord& s = session.program.Settings.SetupData;
    s.LeaderPrimary = 0;  // "Top 5" comes back as "Top 10"
    s.LeaderSecondary = 40;
    auto w = open();
    EXPECT_EQ(s.LeaderPrimary, 1);
    EXPECT_EQ(w->PrimaryList->currentText(), "Top 10");
    EXPECT_EQ(s.LeaderSecondary, 1);
    w->LeaderZlist->setCurrentIndex(1);
    // Giveaways, takeaways, hits and blocks take 0.031 of the frame, games 0.027.
    int checked = 0;
    for (int tab = 0; tab < reports::kLeaderTabCount - 1; ++tab) {
        w->Tabs->setCurrentIndex(tab);
        const double frame = w->LeaderFrame->width() * 15.0;
        for (std::size_t i = 1; i < w->Grid.size(); ++i) {
            const platform::Grid& g = w->Grid[i]->grid();
            if (g.rows() < 2 || g.cols() < 5) continue;
            for (int c = 2; c < g.cols(); ++c) {
                const std::string h = platform::AsciiUpper(platform::TrimSpaces(g.text(0, c)));
                if (h == "HITS" || h == "GVA" || h == "TKA" || h == "BKS") {
                    EXPECT_EQ(g.colWidth(c), static_cast<int>(frame * 0.031)) << h;
                    ++checked;
                } else if (h == "GP") {
                    EXPECT_EQ(g.colWidth(c), static_cast<int>(frame * 0.027)) << h;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 1);
}

TEST_F(LeadersWindowTest, NoGamesOfTheKind) {
    for (core::PlayerRecord& p : session.league.Players) p.stats(1) = {};
    boards.LeaderBoardsFilled = false;
    reports::FillLeaderBoards(boards, session.league.Players, session.league.Teams, session.program.Era);
    auto w = open();
    w->LeaderZlist->setCurrentIndex(0);
    EXPECT_TRUE(w->view.noGames);
    EXPECT_FALSE(w->NoGamesPlayedLabel->isHidden());
}

TEST_F(LeadersWindowTest, CustomReportNeedsACategory) {
    platform::qt::ScopedScriptedDialogs dialogs;
    auto w = open();
    w->onClearChoicesClicked();
    w->onViewClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Please select at least one stat category!");
    EXPECT_TRUE(routed.empty());

    w->LeaderZlist->setCurrentIndex(1);
    w->CustomLeaderList->item(0)->setSelected(true);
    w->CustomLeaderList->item(6)->setSelected(true);
    w->onViewClicked();
    ASSERT_EQ(routed, std::vector<std::string>{"DATABASE"});
    std::ifstream in(reports::ReportFilePath(folder), std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.substr(0, 35), "     Pelvane Hockey Leader Boards: ");
    EXPECT_EQ(first.size(), 35u + 30u + 1u);  // the name's 30 characters, then the line end
}

TEST_F(LeadersWindowTest, ExitKeepsTheBoardsAndTheCloseBoxRefills) {
    auto w = open();
    w->onExitClicked();
    EXPECT_TRUE(boards.LeaderBoardsFilled);
    w->show();
    w->close();
    EXPECT_FALSE(boards.LeaderBoardsFilled);
    w.release();  // the close box deletes the window
}

}  // namespace
