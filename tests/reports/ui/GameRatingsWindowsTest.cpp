// The game ratings and player defence windows offscreen: the ratings of a started sample game
// read afresh at activation, the caption of the defending player, and "&Ok" hiding each.
#include <gtest/gtest.h>

#include "core/settings/WordLists.h"
#include "platform/Text.h"
#include "platform/qt/GridView.h"
#include "reports/ui/GameTeamRatingsWindow.h"
#include "reports/ui/PlayerDefenseWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleGame.h"

namespace {

// Starts a sample game and shows the two windows over it, each fed by a callback that reads the
// game's state instead of being handed finished data. The callback of the ratings window counts
// its calls, which shows when that window asks for data. The defence window takes one player of
// the defending side and builds its caption from his name.
std::array<std::string, 10> ratingWords() {
    core::WordTables words;
    core::FillPlayerWordTables(words);
    return words.RatingWords;
}

TEST(GameRatingsWindows, RatingsOfAStartedGameAndTheDefendersCaption) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    ASSERT_GE(league.teams.size(), 2u);
    pelvane::test::SampleGame game(league, 11);
    game.start(league.teams[0], league.teams[1]);

    int calls = 0;
    reports::ui::GameTeamRatingsWindow ratings(
        [&] {
            // One call after the first showing and two after the second: each showing asks anew,
            // so ratings are not kept from the time before.
            ++calls;
            return reports::GameRatingsOf(game.ctx, league.league.Teams);
        },
        ratingWords());
    ratings.show();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ratings.windowTitle(), "Team Ratings");
    const platform::Grid& g = ratings.Grid->grid();
    // A heading row and one row for each of the ten rating words.
    ASSERT_EQ(g.rows(), 11);
    const auto city = [&](int team) {
        // City names are padded with blanks in the record; the grid shows them trimmed.
        return platform::TrimTrailingSpaces(league.league.Teams[static_cast<std::size_t>(team)].City);
    };
    EXPECT_EQ(g.text(0, 1), city(league.teams[0]));
    EXPECT_EQ(g.text(0, 2), city(league.teams[1]));
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 2; ++c) EXPECT_FALSE(g.text(r, c).empty()) << r << "," << c;
    ratings.onOkClicked();
    EXPECT_FALSE(ratings.isVisible());
    // "&Ok" only hid the window, so the same object can be shown again.
    ratings.show();
    EXPECT_EQ(calls, 2);

    // Read once, so that the callback and the expected caption below refer to the same player.
    const int side = game.ctx.game.flow.DefendingSide;
    reports::ui::PlayerDefenseWindow defense([&] { return game.ctx.game.Sides.SidePlayers[side][1]; });
    defense.show();
    const core::PlayerRecord& p = game.ctx.game.Sides.SidePlayers[side][1];
    EXPECT_EQ(defense.windowTitle().toStdString(), platform::TrimTrailingSpaces(p.FirstName) + " " +
                                                       platform::TrimTrailingSpaces(p.LastName) + " Defense");
    EXPECT_EQ(defense.Grid->grid().text(0, 0), "Man");
    defense.onOkClicked();
    EXPECT_FALSE(defense.isVisible());
}

}  // namespace
