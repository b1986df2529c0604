// The player search window offscreen on the sample league: a lower-case name beginning finds the
// players it should, a record held in memory is read again from the player file, a double-click
// hands the line's player to the card, and no league file changes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/Session.h"
#include "platform/Text.h"
#include "platform/qt/ScreenFit.h"
#include "reports/ui/PlayerSearchWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct PlayerSearchWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    std::vector<core::PlayerRecord> cards;
    std::unique_ptr<reports::ui::PlayerSearchWindow> window;

    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, folder, session.program.Era);
        reports::ui::PlayerSearchHooks hooks;
        hooks.OpenPlayerCard = [this](const core::PlayerRecord& p) { cards.push_back(p); };
        window = std::make_unique<reports::ui::PlayerSearchWindow>(session, hooks);
        window->show();
    }
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
    static std::string upperTrimmed(const std::string& s) {
        return platform::AsciiUpper(platform::TrimSpaces(s));
    }
};

TEST_F(PlayerSearchWindowTest, LowerCaseBeginningFindsThePlayersAndOpensTheCard) {
    const auto before = snapshot();
    // A last name of a rostered player of the sample league, its first three letters in lower case.
    const core::LeaguePlayers& players = session.league.Players;
    std::size_t sample = 0;
    for (std::size_t p = 1; p < players.size() && !sample; ++p)
        if (players[p].TeamNumber >= 1 && players[p].TeamNumber <= 288 &&
            platform::TrimSpaces(players[p].LastName).size() >= 3)
            sample = p;
    ASSERT_NE(sample, 0u);
    const std::string prefix = upperTrimmed(players[sample].LastName).substr(0, 3);
    window->LastText->setText(" " + QString::fromStdString(prefix).toLower() + " ");
    window->onSearchClicked();

    const auto& found = window->FoundPlayers();
    ASSERT_EQ(static_cast<std::size_t>(window->playerList->count()), found.size());
    EXPECT_NE(std::find(found.begin(), found.end(), sample), found.end());
    for (std::size_t n = 0; n < found.size(); ++n) {
        EXPECT_EQ(upperTrimmed(players[found[n]].LastName).substr(0, 3), prefix);
        if (n) {
            EXPECT_LT(found[n - 1], found[n]);
        }
    }
    // Every player the table holds with that beginning and a team of the league is listed.
    std::size_t rostered = 0;
    for (std::size_t p = 1; p < players.size(); ++p)
        if (players[p].TeamNumber >= 1 && players[p].TeamNumber <= 288 && players[p].BaseYear >= 1800 &&
            session.league.Teams[static_cast<std::size_t>(players[p].TeamNumber)].Active == 1 &&
            upperTrimmed(players[p].LastName).rfind(prefix, 0) == 0)
            ++rostered;
    EXPECT_GE(found.size(), rostered);

    const int last = window->playerList->count() - 1;
    window->onPlayerDoubleClicked(last);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].LastName, players[found.back()].LastName);
    EXPECT_EQ(cards[0].FirstName, players[found.back()].FirstName);
    window->onPlayerDoubleClicked(last + 1);  // past the list: nothing opens
    EXPECT_EQ(cards.size(), 1u);

    EXPECT_EQ(snapshot(), before);

    // The window is scaled by the screen's width against the 18270 twips it was drawn for.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const double scale = area.width() * 15.0 / 18270.0;
    const QSize scaled = platform::qt::ScaleToScreenWidth(QSize(420, 520));
    EXPECT_NEAR(scaled.width(), 420 * scale, 1);
    EXPECT_NEAR(scaled.height(), 520 * scale, 1);
    // Its controls' least size holds it where the screen is very small.
    EXPECT_EQ(window->size(), scaled.expandedTo(window->minimumSizeHint()));
}

TEST_F(PlayerSearchWindowTest, TheSearchFindsPlayersAsThePlayerFileHoldsThem) {
    core::LeaguePlayers& players = session.league.Players;
    std::size_t p = 1;
    while (p < players.size() && !(players[p].TeamNumber >= 1 && players[p].TeamNumber <= 288)) ++p;
    ASSERT_LT(p, players.size());
    // Posted games write the file, not the table: what the table holds is older.
    const std::string stored = players[p].LastName;
    const int goals = players[p].stats(2).Goals;
    players[p].LastName = "Zzyzxolder";
    players[p].stats(2).Goals = static_cast<std::uint8_t>(goals + 7);
    window->LastText->setText("zzyzx");
    window->onSearchClicked();
    EXPECT_EQ(window->playerList->count(), 0);
    EXPECT_EQ(players[p].LastName, stored);
    EXPECT_EQ(players[p].stats(2).Goals, goals);
    EXPECT_EQ(core::readLeaguePlayers(folder).size(), players.size());
}

}  // namespace
