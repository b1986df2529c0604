#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/teamload/TeamLoad.h"
#include "engine/game/GameContext.h"
#include "platform/Paths.h"
#include "season/GameInProgress.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

namespace {

TEST(GameInProgress, FileNames) {
    struct Case {
        const char* kind;
        const char* visitor;
        const char* expected;
    };
    const Case cases[] = {
        {"L", "Riverton", "12-16-2026 12-16-2026 Oct-12 Riverton at Lakeport.HAL"},
        {"E", "Riverton", "12-16-2026 Ex  Riverton at Lakeport.HAL"},
        {"P", " ../Up/Town\\ ", "12-16-2026 12-16-2026 Oct-12 ..UpTown at Lakeport.HAL"},
    };
    for (const auto& c : cases) {
        const std::string name =
            season::GameInProgressFileName("12-16-2026", c.kind, "October", 12, c.visitor, "Lakeport");
        EXPECT_EQ(name, c.expected);
        EXPECT_TRUE(platform::isBareFileName(name)) << name;
    }
}

// A league game of the fixture in its second period, on the game screen.
struct GameUnderway {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> load;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;

    GameUnderway() {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 20);
        load = pelvane::test::MakeLoadContext(&fx);
        for (int side = 1; side <= 2; ++side) {
            load->load.CurrentTeam = side;
            load->load.CurrentSide = side;
            load->sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(side);
            core::LoadTeam(load->load);
        }
        load->sides->GameKind = "L";
        game->Sides = *load->sides;
        game->start.GameMonth = 2;
        game->start.GameDay = 12;
        game->clock.CurrentPeriod = 2;
        game->clock.PeriodSecondsLeft = 731;
        game->score.SideScores = {0, 1, 0};
        game->endStage.GoalsByPeriod[1][1] = 1;
        game->endStage.GoalScorers[1][1] = 3;
        game->marks.ShotsByPeriod[1][1] = 9;
        game->marks.GoaliesUsed[101] = 19;
        game->energy.GameIceSeconds[1][3] = 812;
        game->energy.GameIceSeconds[1][19] = 1869;
        auto& scorer = game->Sides.SidePlayers[1][3].Stats[2];
        scorer.Goals = 1;
        scorer.ShotsOnGoal = 2;
        scorer.PlusMinus = 1;
        game->Sides.SidePlayers[2][19].Stats[2].Saves = 8;
        game->Sides.SidePlayers[2][19].Stats[2].GoalsAgainst = 1;
        game->log.PlayLog[game->log.NextPlayLogIndex()].Kind = "Goal";
    }
    engine::GameContext context() {
        return engine::GameContext{*game, load->league, load->era, load->dice, services, view, wait};
    }
};

TEST(GameInProgress, SavedOnlyWhileShownAndUnderway) {
    struct Case {
        const char* name;
        void (*arrange)(engine::Game&);
        bool visible;
    };
    const Case cases[] = {
        {"hidden", [](engine::Game&) {}, false},
        {"over", [](engine::Game& g) { g.flow.GameOver = true; }, true},
        {"zooming", [](engine::Game& g) { g.modes.ZoomTarget = engine::Word::Goal; }, true},
        {"fast", [](engine::Game& g) { g.modes.FastMode = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUnderway env;
        c.arrange(*env.game);
        auto ctx = env.context();
        EXPECT_FALSE(season::SaveGameInProgress(ctx, {c.visible, "12-16-2026", "Oct", "", {}}));
    }
}

TEST(GameInProgress, SavedGameResumesIntoTheEngineState) {
    GameUnderway env;
    auto ctx = env.context();
    const auto name = season::SaveGameInProgress(ctx, {true, "12-16-2026", "October", "test", {}});
    ASSERT_TRUE(name);
    std::string message;
    const auto stored = season::LoadBoxScoreFile(env.fx.folder, *name, &message);
    ASSERT_TRUE(stored) << message;
    ASSERT_FALSE(stored->TextLines.empty());
    EXPECT_EQ(stored->TextLines[0].substr(0, 12), " October 12 ");

    // Over freshly loaded sides, as a resume does.
    auto resumed = std::make_unique<engine::Game>();
    resumed->Sides = *env.load->sides;
    const int seasonGoalsBefore = resumed->Sides.SidePlayers[1][3].Stats[1].Goals;
    season::RestoreStoredGame(*stored, *resumed, true);
    EXPECT_EQ(resumed->clock.CurrentPeriod, 2);
    EXPECT_EQ(resumed->clock.PeriodSecondsLeft, 731);
    EXPECT_EQ(resumed->score.SideScores[1], 1);
    EXPECT_EQ(resumed->endStage.GoalsByPeriod[1][1], 1);
    EXPECT_EQ(resumed->endStage.GoalScorers[1][1], 3);
    EXPECT_EQ(resumed->marks.ShotsByPeriod[1][1], 9);
    EXPECT_EQ(resumed->marks.GoaliesUsed[101], 19);
    EXPECT_EQ(resumed->energy.GameIceSeconds[1][3], 812);
    EXPECT_EQ(resumed->start.GameDay, 12);
    EXPECT_EQ(resumed->Sides.GameKind, "L");
    const auto& scorer = resumed->Sides.SidePlayers[1][3];
    EXPECT_EQ(scorer.Stats[2].Goals, 1);
    EXPECT_EQ(scorer.Stats[2].PlusMinus, 1);
    EXPECT_EQ(scorer.Stats[1].Goals, seasonGoalsBefore + 1);
    EXPECT_EQ(resumed->Sides.SidePlayers[2][19].Stats[2].Saves, 8);
    EXPECT_EQ(resumed->log.PlayLogIndex, 1);
    EXPECT_EQ(resumed->log.PlayLog[1].Kind, "Goal      ");
}

}  // namespace
