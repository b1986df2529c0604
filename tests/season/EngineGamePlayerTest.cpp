#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/ScheduleFiles.h"
#include "engine/clock/ClockService.h"
#include "engine/game/GameContext.h"
#include "engine/resolution/ResolutionService.h"
#include "season/EngineGamePlayer.h"
#include "season/ShortGameResolution.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

namespace {

using pelvane::test::TempFolder;

// A game whose plays never move the clock: it never ends.
class FrozenClock : public engine::ClockService {
public:
    void RunClock(engine::GameContext&) override {}
};
class NoResolution : public engine::ResolutionService {};

// A four-team fixture league whose first schedule game is played by the engine and posted.
class EngineGamePlayerTest : public ::testing::Test {
public:
    void SetUp() override {
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 1;
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 22, options);
        ctx = pelvane::test::MakeLoadContext(&fx);
        player = std::make_unique<season::EngineGamePlayer>(ctx->league, ctx->era, ctx->dice);
        player->EntryDate = "12-17-2026";
        player->Services().resolution = &shortGame;
    }
    season::GameToPlay scheduleGame(int index) const {
        const core::GameRecord& g = ctx->league.ScheduleGames.at(static_cast<std::size_t>(index - 1));
        season::GameToPlay game;
        game.visitor = g.VisitorTeam;
        game.home = g.HomeTeam;
        game.calendarMonth = g.Month;
        game.seasonMonth = 2;
        game.day = g.Day;
        game.gameYear = 2000;
        game.scheduleIndex = index;
        return game;
    }

    TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    std::unique_ptr<season::EngineGamePlayer> player;
    pelvane::test::ShortGameResolution shortGame;
};

TEST_F(EngineGamePlayerTest, PlaysAScheduleGameToItsEndAndPostsIt) {
    const auto out = player->PlayAndPost(scheduleGame(1));
    ASSERT_TRUE(out.posted) << out.message;
    const core::GameRecord& entry = ctx->league.ScheduleGames.at(0);
    EXPECT_EQ(entry.Status, "P");
    EXPECT_EQ(out.visitorGoals, 0);
    EXPECT_EQ(out.homeGoals, 1);
    EXPECT_EQ(entry.VisitorScore, 0);
    EXPECT_EQ(entry.HomeScore, 1);
    EXPECT_TRUE(std::filesystem::exists(fx.folder / out.boxFileName));
    // The schedule file and the played-games file carry the game.
    std::vector<core::GameRecord> onFile;
    std::int16_t year = 0;
    core::LoadSchedule(fx.folder, ctx->league.Rules.ScheduleFileText, core::ScheduleViewOf(ctx->league.Teams),
                       onFile, year);
    EXPECT_EQ(onFile.at(0).Status, "P");
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
    // A second posting of the same schedule game is refused.
    EXPECT_FALSE(player->PlayAndPost(scheduleGame(1)).posted);
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
}

TEST_F(EngineGamePlayerTest, AGameThatNeverEndsIsNotPosted) {
    FrozenClock clock;
    NoResolution none;
    player->Services().clock = &clock;
    player->Services().resolution = &none;
    const auto out = player->PlayAndPost(scheduleGame(1));
    EXPECT_FALSE(out.posted);
    EXPECT_EQ(out.message, "The game stopped before its end.");
    EXPECT_EQ(ctx->league.ScheduleGames.at(0).Status, "U");
    EXPECT_TRUE(core::LoadScores(fx.folder).empty());
}

TEST_F(EngineGamePlayerTest, RefusesTeamsOutsideTheLeague) {
    auto game = scheduleGame(1);
    for (auto [visitor, home] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{1, 300}}) {
        game.visitor = visitor;
        game.home = home;
        const auto out = player->PlayAndPost(game);
        EXPECT_FALSE(out.posted);
        EXPECT_FALSE(out.message.empty());
    }
    EXPECT_EQ(ctx->league.ScheduleGames.at(0).Status, "U");
}

}  // namespace
