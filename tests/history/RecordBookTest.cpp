// The record book: which seasons enter which category, ties at the cut-off, and the printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/RecordBook.h"
#include "tests/history/HistoryFixture.h"

using namespace history;
using history::testing::goalie;
using history::testing::skater;
using history::testing::team;

namespace {

// The entries (value, name) under a category's heading in a record grid; nullopt without heading.
std::optional<std::vector<std::pair<std::string, std::string>>> category(const platform::Grid& g,
                                                                         const std::string& name) {
    for (int r = 1; r < g.rows(); ++r) {
        if (g.text(r, 0) != "------" || g.text(r, 1).rfind(name + " -", 0) != 0) continue;
        std::vector<std::pair<std::string, std::string>> out;
        for (int e = r + 1; e < g.rows() && !g.text(e, 0).empty() && g.text(e, 0) != "------"; ++e)
            out.emplace_back(g.text(e, 0), g.text(e, 1));
        return out;
    }
    return std::nullopt;
}

core::PlayerRecord scorer(const std::string& last, int goals) {
    auto p = skater("Ari", last, 1995);
    p.stats(2).Goals = static_cast<std::uint8_t>(goals);
    return p;
}

}  // namespace

TEST(RecordBookTest, CategoriesAreTheSeventyEightInTheirBooks) {
    const auto& names = recordCategories();
    EXPECT_STREQ(names[0], "Points");
    EXPECT_STREQ(names[33], "GAA");
    EXPECT_STREQ(names[40], "Wins");
    EXPECT_STREQ(names[77], "Team Fights-Low");
}

TEST(RecordBookTest, ALaterEqualValueReplacesTheCutOffEntry) {
    const std::vector<core::PlayerRecord> players = {scorer("Fifty", 50), scorer("Forty", 40),
                                                     scorer("Thirty", 30), scorer("Later", 30),
                                                     scorer("Low", 29)};
    const auto books = buildRecordBook(players, {}, {}, StatsView::Replay, 3);
    const auto goals = category(books[0], "Goals");
    ASSERT_TRUE(goals);
    ASSERT_EQ(goals->size(), 3u);
    EXPECT_EQ((*goals)[0], (std::pair<std::string, std::string>{"50", "Ari Fifty"}));
    EXPECT_EQ((*goals)[2], (std::pair<std::string, std::string>{"30", "Ari Later"}));
    // N = 1 keeps one entry.
    EXPECT_EQ(category(buildRecordBook(players, {}, {}, StatsView::Replay, 1)[0], "Goals")->size(), 1u);
    // Real statistics of these seasons are all zero: no heading at all.
    EXPECT_FALSE(category(buildRecordBook(players, {}, {}, StatsView::Real, 3)[0], "Goals"));
}

TEST(RecordBookTest, PlayerValuesAndTheirConditions) {
    auto toi = skater("Ti", "Time", 1995, 60);
    toi.stats(2).IceSeconds = 5430;
    auto shooter = skater("Sh", "Shooter", 1995, 60);
    shooter.stats(2).Goals = 30;
    shooter.stats(2).ShotsOnGoal = 200;
    auto fewShots = skater("Fe", "Few", 1995, 60);
    fewShots.stats(2).Goals = 30;
    fewShots.stats(2).ShotsOnGoal = 180;
    auto keeper = goalie("Ke", "Keeper", 1995, 60);
    keeper.stats(2).GoalsAgainst = 150;
    keeper.stats(2).IceSeconds = 180000;  // a goalie's time is never ranked under TOI
    keeper.stats(2).Saves = 1350;
    auto fifty = goalie("Fi", "Fifty", 1995, 50);
    fifty.stats(2).GoalsAgainst = 100;
    fifty.stats(2).Saves = 100;
    auto deleted = skater("De", "Deleted", 1995);
    deleted.TeamNumber = 0;
    deleted.stats(2).IceSeconds = 99999;
    auto minus = skater("Mi", "Minus", 1995);
    minus.stats(2).PlusMinus = -5;
    const auto books = buildRecordBook({toi, shooter, fewShots, keeper, fifty, deleted, minus}, {}, {},
                                       StatsView::Replay, 3);

    const auto minutes = category(books[0], "TOI");
    ASSERT_TRUE(minutes);
    ASSERT_EQ(minutes->size(), 1u);
    EXPECT_EQ((*minutes)[0].first, "91");
    const auto pct = category(books[0], "Shooting%");
    ASSERT_TRUE(pct);
    ASSERT_EQ(pct->size(), 1u);
    EXPECT_EQ((*pct)[0], (std::pair<std::string, std::string>{"15.0", "Sh Shooter"}));
    EXPECT_FALSE(category(books[0], "Plus/Minus"));
    const auto gaa = category(books[1], "GAA");
    ASSERT_TRUE(gaa);
    ASSERT_EQ(gaa->size(), 1u);
    EXPECT_EQ((*gaa)[0].first, "3.00");  // 150 in 3000 minutes, per 60 (not 2.50 a game)
    const auto save = category(books[1], "Save%");
    ASSERT_TRUE(save);
    ASSERT_EQ(save->size(), 1u);
    EXPECT_EQ((*save)[0].first, ".900");

    // An ascending category offered seasons that took none still shows its heading.
    const auto noGaa = category(buildRecordBook({fifty}, {}, {}, StatsView::Replay, 3)[1], "GAA");
    ASSERT_TRUE(noGaa);
    EXPECT_TRUE(noGaa->empty());
}

TEST(RecordBookTest, AFaceoffShareNeedsThreeFaceoffsAGame) {
    // 80 games: 240 faceoffs are enough, 239 are not.
    auto enough = skater("En", "Enough", 1995, 80);
    enough.stats(2).FaceoffsWon = 120;
    enough.stats(2).FaceoffsLost = 120;
    auto few = skater("Fe", "Few", 1995, 80);
    few.stats(2).FaceoffsWon = 200;
    few.stats(2).FaceoffsLost = 39;
    const auto books = buildRecordBook({enough, few}, {}, {}, StatsView::Replay, 3);
    const auto share = category(books[0], "Faceoff%");
    ASSERT_TRUE(share);
    ASSERT_EQ(share->size(), 1u);
    EXPECT_EQ((*share)[0], (std::pair<std::string, std::string>{"50.0", "En Enough"}));
}

TEST(RecordBookTest, TeamSeasonsNeedFiftyGoalsBothWays) {
    auto good = team("Halifax", "HLX", 1995, 40, 42);
    history::testing::setTeamGoals(good, 250, 2000, 200, 1800);
    auto thin = team("Thin", "THN", 1995, 40, 42);
    history::testing::setTeamGoals(thin, 49, 2000, 200, 1800);
    auto other = team("Bayport", "BAY", 1996, 50, 32);
    history::testing::setTeamGoals(other, 300, 2000, 180, 1800);
    const auto books = buildRecordBook({}, {good, thin, other}, {}, StatsView::Real, 3);
    const auto high = category(books[2], "Team Goals-High");
    ASSERT_TRUE(high);
    ASSERT_EQ(high->size(), 2u);
    EXPECT_EQ((*high)[0].first, "300");
    const auto low = category(books[2], "Team Goals-Low");
    ASSERT_TRUE(low);
    EXPECT_EQ((*low)[0].first, "250");
    EXPECT_EQ((*low)[0].second, "Halifax             ");
    SearchFilter city;
    city.LastName = "bay";
    EXPECT_EQ(category(buildRecordBook({}, {good, other}, city, StatsView::Real, 3)[2], "Wins")->size(), 1u);
    // The city box ignores letter case in accented letters too.
    auto accented = team("\xC5ldervoss, N\xF8rd", "ALD", 1996, 50, 32);
    history::testing::setTeamGoals(accented, 300, 2000, 180, 1800);
    city.LastName = "\xE5LDERVOSS";
    EXPECT_EQ(category(buildRecordBook({}, {good, accented}, city, StatsView::Real, 3)[2], "Wins")->size(),
              1u);
    // In a short season the fifty-goal floor alone keeps a club out, for goals and against.
    auto fewAgainst = team("Short", "SHT", 1997, 20, 20);
    history::testing::setTeamGoals(fewAgainst, 100, 1000, 49, 900);
    auto fewFor = team("Brief", "BRF", 1997, 20, 20);
    history::testing::setTeamGoals(fewFor, 49, 1000, 100, 900);
    EXPECT_FALSE(category(buildRecordBook({}, {fewAgainst, fewFor}, {}, StatsView::Real, 3)[2], "Wins"));
}

// The player pass offers its seasons to categories 1 to 50 and the team pass to 31 on, so each
// opens the ascending headings of the other book that its run reaches, empty.
TEST(RecordBookTest, EachPassOpensTheAscendingHeadingsItsRunReaches) {
    const auto playersOnly = buildRecordBook({scorer("Able", 10)}, {}, {}, StatsView::Replay, 3);
    for (const char* name : {"Team Goals-Low", "Team Goals/Game-Low", "Opp Goals-Low"}) {
        const auto heading = category(playersOnly[2], name);
        ASSERT_TRUE(heading) << name;
        EXPECT_TRUE(heading->empty()) << name;
    }
    EXPECT_FALSE(category(playersOnly[2], "Opp Goals/Game-Low"));  // category 51, past the run
    EXPECT_FALSE(category(playersOnly[2], "Wins"));
    auto club = team("Halifax", "HLX", 1995, 40, 42);
    history::testing::setTeamGoals(club, 250, 2000, 200, 1800);
    const auto teamsOnly = buildRecordBook({}, {club}, {}, StatsView::Replay, 3);
    const auto gaa = category(teamsOnly[1], "GAA");
    ASSERT_TRUE(gaa);
    EXPECT_TRUE(gaa->empty());
    EXPECT_FALSE(category(teamsOnly[0], "Goals-Inside"));
}

TEST(RecordBookTest, PrintoutBlocksStartAtColumnsOneFortyTwoAndEightyFour) {
    auto p = scorer("Scorer", 52);
    p.SeasonTeamAbbreviation = "HLX";
    auto t = team("Halifax", "HLX", 1995, 40, 42);
    history::testing::setTeamGoals(t, 250, 2000, 200, 1800);
    const auto books = buildRecordBook({p}, {t}, {}, StatsView::Replay, 3);
    const auto lines = recordBookPrintout(books);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 21), "       Skater Records");
    EXPECT_EQ(lines[0].substr(41, 21), "       Goalie Records");
    EXPECT_EQ(lines[0].substr(83, 19), "       Team Records");
    EXPECT_EQ(lines[1].substr(0, 40), "------ Points ---------------- " + std::string(9, ' '));
    EXPECT_EQ(lines[2].substr(0, 40), "    52 Ari Scorer              HLX  1995");
    // Without files the printout is one line of the three titles.
    EXPECT_EQ(recordBookPrintout(buildRecordBook({}, {}, {}, StatsView::Replay, 3)).size(), 1u);

    // A book that has run out leaves its place blank; the team book, last on the line, adds
    // nothing, so a line ends after the last book that still has rows.
    std::array<platform::Grid, 3> uneven{platform::Grid(3, 5, 1, 0), platform::Grid(2, 5, 1, 0),
                                         platform::Grid(1, 5, 1, 0)};
    uneven[0].setText(2, 0, "7");
    uneven[1].setText(1, 0, "9");
    const auto unevenLines = recordBookPrintout(uneven);
    ASSERT_EQ(unevenLines.size(), 3u);
    EXPECT_EQ(unevenLines[1].size(), 81u);
    EXPECT_EQ(unevenLines[1].substr(41, 6), "     9");
    EXPECT_EQ(unevenLines[2].size(), 79u);
    EXPECT_EQ(unevenLines[2].substr(0, 6), "     7");
}
