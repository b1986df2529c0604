// Correcting a game in progress: each row's change in both statistics blocks and the side's
// totals, the limits that keep every counter inside its field, the clock, the penalty box and
// the checks of "Save".
#include <gtest/gtest.h>

#include "gamescreen/manualentry/EditGameStats.h"
#include "season/GamePosting.h"
#include "tests/gamescreen/SampleGame.h"

namespace {

using namespace gamescreen;

struct Edit : pelvane::test::SampleGame {
    engine::GameContext c = ctx();
    int slot = 0;
    Edit() { slot = slotAt(1, 2); }
    core::PlayerRecord& p() { return game->Sides.SidePlayers[1][static_cast<std::size_t>(slot)]; }
    core::StatBlockRecord& season() { return p().stats(2); }
    core::StatBlockRecord& gameBlock() { return p().stats(3); }
};

int rowOf(const char* label) {
    for (int r = 0; r < kEditStatsRows; ++r)
        if (std::string(EditStatsRowLabel(r)) == label) return r;
    return -1;
}

TEST(EditGameStats, TheRowsAreTheTwentyNineOfTheWindow) {
    int labelled = 0;
    for (int r = 0; r < kEditStatsRows; ++r) labelled += std::string(EditStatsRowLabel(r)).empty() ? 0 : 1;
    EXPECT_EQ(labelled, 29);
    EXPECT_EQ(rowOf("EV-Goals"), 0);
    EXPECT_EQ(rowOf("PIM"), 28);
    EXPECT_EQ(rowOf("Saves"), 38);
    EXPECT_STREQ(EditStatsRowLabel(3), "");
}

TEST(EditGameStats, AnEvenStrengthGoalRaisesGoalsShotsAndTheScore) {
    Edit e;
    for (auto* b : {&e.season(), &e.gameBlock()}) b->Goals = 2, b->ShotsOnGoal = 2;
    const int shots = e.game->endStage.SideShots[1];
    EditStatsPlus(*e.game, 1, e.slot, rowOf("EV-Goals"));
    for (auto* b : {&e.season(), &e.gameBlock()}) {
        EXPECT_EQ(b->Goals, 3);
        EXPECT_EQ(b->ShotsOnGoal, 3);
    }
    EXPECT_EQ(e.game->score.SideScores[1], 1);
    EXPECT_EQ(e.game->endStage.SideShots[1], shots + 1);
    EXPECT_EQ(EditStatsValue(*e.game, 1, e.slot, rowOf("EV-Goals")), 3);

    // A power-play goal is a goal but not an even-strength one, and takes no shot.
    EditStatsPlus(*e.game, 1, e.slot, rowOf("PP-Goals"));
    EXPECT_EQ(EditStatsValue(*e.game, 1, e.slot, rowOf("EV-Goals")), 3);
    EXPECT_EQ(EditStatsValue(*e.game, 1, e.slot, rowOf("PP-Goals")), 1);
    EXPECT_EQ(e.gameBlock().Goals, 4);
    EXPECT_EQ(e.gameBlock().ShotsOnGoal, 3);
    EXPECT_EQ(e.game->score.SideScores[1], 2);
    // A goal that does not outrun the shots leaves shots on goal, his side's too.
    Edit more;
    for (auto* b : {&more.season(), &more.gameBlock()}) b->Goals = 2, b->ShotsOnGoal = 3;
    const int sideShots = more.game->endStage.SideShots[1];
    EditStatsPlus(*more.game, 1, more.slot, rowOf("EV-Goals"));
    EXPECT_EQ(more.gameBlock().ShotsOnGoal, 3);
    EXPECT_EQ(more.season().ShotsOnGoal, 3);
    EXPECT_EQ(more.game->endStage.SideShots[1], sideShots);
    // A short-handed assist leaves the even-strength assists as they were.
    EditStatsPlus(*e.game, 1, e.slot, rowOf("SH-Ast"));
    EXPECT_EQ(EditStatsValue(*e.game, 1, e.slot, rowOf("EV-Ast")), 0);
    EXPECT_EQ(EditStatsValue(*e.game, 1, e.slot, rowOf("SH-Ast")), 1);
}

TEST(EditGameStats, CountersStayInsideTheirFieldsInEachBlock) {
    Edit e;
    // "-": refused on a shown 0; with the game block at 1 and the season block at 0 the season
    // block stays at 0.
    EXPECT_FALSE(EditStatsMinus(*e.game, 1, e.slot, rowOf("Hit")));
    e.gameBlock().Hits = 1;
    e.season().Hits = 0;
    EXPECT_TRUE(EditStatsMinus(*e.game, 1, e.slot, rowOf("Hit")));
    EXPECT_EQ(e.gameBlock().Hits, 0);
    EXPECT_EQ(e.season().Hits, 0);
    // "+": a byte stops at 255, an Integer at 32767.
    e.gameBlock().PowerPlayAssists = 255;
    e.season().PowerPlayAssists = 254;
    EditStatsPlus(*e.game, 1, e.slot, rowOf("PP-Ast"));
    EXPECT_EQ(e.gameBlock().PowerPlayAssists, 255);
    EXPECT_EQ(e.season().PowerPlayAssists, 255);
    e.season().Saves = 32767;
    EditStatsPlus(*e.game, 1, e.slot, rowOf("Saves"));
    EXPECT_EQ(e.season().Saves, 32767);
    EXPECT_EQ(e.gameBlock().Saves, 1);
    e.p().ReplayFights = 255;
    EditStatsPlus(*e.game, 1, e.slot, rowOf("Fights"));
    EXPECT_EQ(e.p().ReplayFights, 255);
    EXPECT_EQ(e.p().CurrentGameFights, 1);
}

TEST(EditGameStats, IceTimeTenMinuteStepsAndThePenaltyBox) {
    Edit e;
    auto& ice = e.game->energy.GameIceSeconds[1][static_cast<std::size_t>(e.slot)];
    ice = 599;
    EXPECT_FALSE(EditStatsMinus10(*e.game, 1, e.slot));  // 9:59 beeps
    EXPECT_EQ(ice, 599);
    ice = 600;
    EXPECT_TRUE(EditStatsMinus10(*e.game, 1, e.slot));
    EXPECT_EQ(ice, 0);
    const auto listed = EditStatsPlayerSlots(e.c, 1);
    EXPECT_NE(std::find(listed.begin(), listed.end(), e.slot), listed.end());  // still listed at 0
    ice = 125;
    EXPECT_TRUE(EditStatsMinus(*e.game, 1, e.slot, rowOf("TOI-Min")));
    EXPECT_EQ(ice, 65);

    EXPECT_FALSE(EditStatsInBox(*e.game, 1, e.slot));
    EditStatsPlus(*e.game, 1, e.slot, rowOf("Box-Sec"));
    EXPECT_TRUE(EditStatsInBox(*e.game, 1, e.slot));
    EXPECT_TRUE(EditStatsMinus(*e.game, 1, e.slot, rowOf("Box-Sec")));
    EXPECT_FALSE(EditStatsInBox(*e.game, 1, e.slot));
    // Ticked without seconds: "Save" lists him.
    EditStatsSetInBox(*e.game, 1, e.slot, true);
    const auto box = EditStatsBoxWithoutTime(e.c);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_TRUE(box[0].ends_with(": " + (e.p().LastName + std::string(15, ' ')).substr(0, 15)));
}

TEST(EditGameStats, TheClockTakesAtMostAPeriodAndTheEndOfRegulationAsks) {
    Edit e;
    EXPECT_FALSE(EditStatsSetClock(e.c, 2, 20, 1));
    EXPECT_EQ(e.game->clock.CurrentPeriod, 1);
    EXPECT_TRUE(EditStatsSetClock(e.c, 2, 20, 0));
    EXPECT_EQ(e.game->clock.CurrentPeriod, 2);
    EXPECT_EQ(e.game->clock.PeriodSecondsLeft, 1200);
    EXPECT_TRUE(EditStatsSetClock(e.c, 2, 0, 0));
    EXPECT_FALSE(EditStatsAsksEndGame(e.c));
    EXPECT_TRUE(EditStatsSetClock(e.c, 3, 0, 0));
    EXPECT_TRUE(EditStatsAsksEndGame(e.c));
}

TEST(EditGameStats, SaveFillsMissingIceTimeAndNamesAMismatchPostingWouldRefuse) {
    Edit e;
    EXPECT_EQ(EditStatsMismatch(e.c), std::nullopt);
    const int other = e.slotAt(2, 3);
    e.gameBlock().Hits = 1;
    e.game->Sides.SidePlayers[2][static_cast<std::size_t>(other)].stats(3).FaceoffsWon = 0;
    e.game->energy.GameIceSeconds[1][static_cast<std::size_t>(e.slot)] = 0;
    EXPECT_EQ(EditStatsFixMissingIceTime(e.c), 1);
    EXPECT_EQ(e.game->energy.GameIceSeconds[1][static_cast<std::size_t>(e.slot)], 1);
    EXPECT_EQ(EditStatsFixMissingIceTime(e.c), 0);

    // A power-play goal takes no shot: posting would find the shots short.
    EditStatsPlus(*e.game, 1, e.slot, rowOf("PP-Goals"));
    const auto mismatch = EditStatsMismatch(e.c);
    ASSERT_TRUE(mismatch.has_value());
    season::FinishedGame finished;
    season::TakeEngineState(*e.game, finished);
    EXPECT_EQ(mismatch, season::FindReconcileMismatch(e.game->Sides, finished));
    EXPECT_NE(mismatch->find("shots on goal"), std::string::npos);
    EditStatsPlus(*e.game, 1, e.slot, rowOf("SOG"));
    // The goal is now one more than the goalie of side 2 let in? Saves plus goals must match.
    EXPECT_EQ(EditStatsMismatch(e.c), std::nullopt);
}

TEST(EditGameStats, ThePlayerListIsInNameOrder) {
    Edit e;
    const auto slots = EditStatsPlayerSlots(e.c, 2);
    ASSERT_GE(slots.size(), 2u);
    for (std::size_t i = 1; i < slots.size(); ++i) {
        const auto& a = e.game->Sides.SidePlayers[2][static_cast<std::size_t>(slots[i - 1])];
        const auto& b = e.game->Sides.SidePlayers[2][static_cast<std::size_t>(slots[i])];
        EXPECT_LE(a.LastName, b.LastName);
    }
    const auto& first = e.game->Sides.SidePlayers[2][static_cast<std::size_t>(slots[0])];
    EXPECT_EQ(EditStatsPlayerText(*e.game, 2, slots[0]),
              std::string(first.LastName.substr(0, first.LastName.find_last_not_of(' ') + 1)) + "," +
                  first.FirstName.substr(0, first.FirstName.find_last_not_of(' ') + 1));
}

}  // namespace
