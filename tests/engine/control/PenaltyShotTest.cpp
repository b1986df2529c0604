// A penalty shot on a real game of the sample league: the shot counted, its two dice, the
// faceoff after it, the infraction's stamp and the goal's lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/control/Decisions.h"
#include "engine/game/PresenterService.h"
#include "platform/Text.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"
#include "tests/support/StartedSampleGame.h"

namespace penalty_shot_test {

using engine::Game;
using engine::Word;

using Started = pelvane::test::StartedSampleGame;
pelvane::test::SampleLeague& sampleLeague() { return pelvane::test::installedSampleLeague(); }

// A penalty shot taken is a shot on goal of the shooter's team, and a goal from it is a goal of
// its period: the team's shots stay the other side's saves plus goals against, saved or scored.
TEST(PenaltyShot, CountsInTheTeamsShotsAndPeriodGoals) {
    bool saved = false, scored = false;
    for (std::uint64_t seed = 1; seed <= 40 && !(saved && scored); ++seed) {
        Started s(seed);
        Game& g = s.g();
        g.flow.PlaySituation = Word::PenaltyShot;
        g.flow.PuckSide = 1;
        g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
        const int goalie = g.ice.OnIceSlots[2][6];
        const int shotsBefore = g.endStage.SideShots[1];
        const auto& keeper = g.Sides.SidePlayers[2][static_cast<std::size_t>(goalie)].Stats[2];
        const int accountedBefore = keeper.Saves + g.score.SideScores[1];
        const int periodGoalsBefore =
            g.endStage.GoalsByPeriod[static_cast<std::size_t>(g.clock.CurrentPeriod)][1];
        const auto byManpowerBefore = g.endStage.TeamGoalsByManpower;
        engine::PenaltyShotCommandClicked(s.ctx);
        const int shots = g.endStage.SideShots[1] - shotsBefore;
        if (shots == 0) continue;  // no shot got off
        EXPECT_EQ(shots, 1);
        EXPECT_EQ(keeper.Saves + g.score.SideScores[1] - accountedBefore, 1) << seed;
        const int periodGoals =
            g.endStage.GoalsByPeriod[static_cast<std::size_t>(g.clock.CurrentPeriod)][1] - periodGoalsBefore;
        (g.flow.PlayResult == Word::Goal ? scored : saved) = true;
        EXPECT_EQ(periodGoals, g.flow.PlayResult == Word::Goal ? 1 : 0) << seed;
        // Among the team's goals by manpower a goal from it is a penalty-shot goal, nothing else.
        auto byManpower = byManpowerBefore;
        if (g.flow.PlayResult == Word::Goal)
            ++byManpower[1][static_cast<std::size_t>(engine::kPenaltyGoalIndex)];
        EXPECT_EQ(g.endStage.TeamGoalsByManpower, byManpower) << seed;
    }
    EXPECT_TRUE(saved);
    EXPECT_TRUE(scored);
}

// The two dice of a penalty shot decide it: the second showing 1 is no shot whatever the first
// gave, else the first at or under the chance scores. A goal is followed by a faceoff at centre
// ice, a save or no shot by one in the defending side's zone; no shot counts no shot.
TEST(PenaltyShot, ItsTwoDiceDecideItAndTheNextFaceoffFollowsTheResult) {
    Started s;
    Game& g = s.g();
    const int shooter = g.ice.OnIceSlots[1][2];
    const double chance = engine::PenaltyShotChance(
        g.Sides.SidePlayers[1][static_cast<std::size_t>(shooter)].PenaltyShotRating,
        g.Sides.SidePlayers[2][static_cast<std::size_t>(g.ice.OnIceSlots[2][6])].GoalieRating);
    // A seed for each result, found from the dice alone; a first roll that would score is wanted
    // under the no-shot roll.
    auto predicted = [&](std::uint64_t seed, bool& firstScores) {
        core::Dice d;
        d.Seed(seed);
        firstScores = d.RollDie(1000) <= chance;
        return d.RollDie(100) == 1 ? Word::NoShot : firstScores ? Word::Goal : Word::Save;
    };
    std::array<std::uint64_t, 3> seeds{};  // goal, save, no shot
    for (std::uint64_t seed = 1; seed < 20000 && (seeds[0] == 0 || seeds[1] == 0 || seeds[2] == 0); ++seed) {
        bool firstScores = false;
        const Word w = predicted(seed, firstScores);
        const std::size_t i = w == Word::Goal ? 0 : w == Word::Save ? 1 : 2;
        if (seeds[i] == 0 && (i != 2 || firstScores)) seeds[i] = seed;
    }
    // The goalie's run of penalty shots saved grows with a save, ends with a goal and stands
    // when no shot got off.
    const struct {
        Word result;
        Word next;
        int streak;
    } cases[] = {{Word::Goal, Word::FaceoffCenter1, 0},
                 {Word::Save, Word::FaceoffDefense21, 5},
                 {Word::NoShot, Word::FaceoffDefense21, 4}};
    core::PlayerRecord& goalie = g.Sides.SidePlayers[2][static_cast<std::size_t>(g.ice.OnIceSlots[2][6])];
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(seeds[i], 0u) << i;
        g.flow.GameOver = false;
        g.flow.PlaySituation = Word::PenaltyShot;
        g.flow.PuckSide = 1;
        g.ice.ActingSlot = shooter;
        s.dice.Seed(seeds[i]);
        goalie.PenaltyShotSaveStreak = 4;
        const int shotsBefore = g.endStage.SideShots[1], goalsBefore = g.score.SideScores[1];
        engine::PenaltyShotCommandClicked(s.ctx);
        EXPECT_EQ(g.flow.PlayResult, cases[i].result) << i;
        EXPECT_EQ(g.flow.PlaySituation, cases[i].next) << i;
        EXPECT_EQ(g.endStage.SideShots[1] - shotsBefore, cases[i].result == Word::NoShot ? 0 : 1) << i;
        EXPECT_EQ(g.score.SideScores[1] - goalsBefore, cases[i].result == Word::Goal ? 1 : 0) << i;
        EXPECT_EQ(goalie.PenaltyShotSaveStreak, cases[i].streak) << i;
    }
}

// After the home side's penalty shot the faceoff's first step is the visitor's, as at every faceoff.
TEST(PenaltyShot, TheFaceoffAfterTheHomeSidesShotBeginsWithTheVisitor) {
    Started s;
    Game& g = s.g();
    g.Sides.SideControl = {"", "H", "H"};
    g.flow.PlaySituation = Word::PenaltyShot;
    g.flow.PuckSide = 2;
    g.flow.DefendingSide = 1;
    g.ice.ActingSlot = g.ice.OnIceSlots[2][2];
    engine::PenaltyShotCommandClicked(s.ctx);
    ASSERT_FALSE(g.flow.GameOver);
    ASSERT_TRUE(g.flow.PlaySituation == Word::FaceoffCenter1 ||
                g.flow.PlaySituation == Word::FaceoffDefense11)
        << engine::Text(g.flow.PlaySituation);
    EXPECT_EQ(g.flow.PuckSide, 1);
    EXPECT_EQ(g.clock.DecidingSide, 1);
}

// The infraction that drew a penalty shot gets its period and time when the shot is taken; the
// shot's own penalty-summary line keeps the one it was written with; a goal from it is the
// side's next goal, listed in the scoring summary as "PN" with the shooter's season goals.
TEST(PenaltyShot, StampsItsInfractionAndListsItsGoal) {
    // The goal's call as the presenter is handed it.
    struct Heard : engine::PresenterService {
        std::string said;
        void ShowPlayResult(engine::GameContext& ctx) override {
            said = ctx.game.announce.GoalSpeechText;
            PresenterService::ShowPlayResult(ctx);
        }
    };
    bool scored = false;
    for (std::uint64_t seed = 1; seed <= 40 && !scored; ++seed) {
        Started s(seed);
        Heard heard;
        s.services.presenter = &heard;
        engine::GameContext ctx(*s.game, sampleLeague().league, *sampleLeague().era, s.dice, s.services,
                                s.view, s.wait);
        Game& g = s.g();
        g.flow.PlaySituation = Word::PenaltyShot;
        g.flow.PuckSide = 1;
        g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
        g.ice.ActingPlayerName = g.Sides.SlotNames[1][static_cast<std::size_t>(g.ice.ActingSlot)];
        g.clock.PeriodSecondsLeft = 20 * 60 - 241;  // 4:01 gone in the period
        // A two-letter abbreviation: the summaries keep its third place blank.
        std::string& shootingAbbreviation =
            ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[1])].Abbreviation;
        const std::string abbreviationBefore = shootingAbbreviation;
        shootingAbbreviation = "N\xF8";
        auto& st = g.specialTeams;
        st.PenaltySummaryCount = 1;
        st.PenaltySummaryLines[1] = "CIN Vannor 2:00 - hooking";
        st.PenaltySummaryStamped[1] = false;
        const int summaryBefore = g.endStage.ScoringSummaryCount;
        engine::PenaltyShotCommandClicked(ctx);
        std::string abbreviation = shootingAbbreviation;
        abbreviation.resize(3, ' ');
        shootingAbbreviation = abbreviationBefore;
        const std::string stamp = " " + std::to_string(g.clock.CurrentPeriod) + "  4:01 ";
        EXPECT_EQ(st.PenaltySummaryLines[1], stamp + "CIN Vannor 2:00 - hooking");
        ASSERT_EQ(st.PenaltySummaryCount, 2);
        EXPECT_TRUE(st.PenaltySummaryStamped[2]);
        if (g.flow.PlayResult != Word::Goal) {
            EXPECT_EQ(g.endStage.ScoringSummaryCount, summaryBefore);
            continue;
        }
        scored = true;
        const core::PlayerRecord& shooter =
            g.Sides.SidePlayers[1][static_cast<std::size_t>(g.ice.ActingSlot)];
        EXPECT_EQ(g.endStage.GoalScorers[static_cast<std::size_t>(g.score.SideScores[1])][1],
                  g.ice.ActingSlot);
        ASSERT_EQ(g.endStage.ScoringSummaryCount, summaryBefore + 1);
        EXPECT_EQ(g.endStage.ScoringSummary[static_cast<std::size_t>(summaryBefore + 1)],
                  stamp + " PN  " + abbreviation + " " + platform::TrimSpaces(shooter.FirstName) + " " +
                      platform::TrimSpaces(shooter.LastName) + " (" + std::to_string(shooter.Stats[1].Goals) +
                      ") - Penalty Shot");
        // The goal's call tells its time twice, from the infraction's stamp and the attempt's lines.
        const std::string& said = heard.said;
        int told = 0;
        for (std::size_t at = said.find("4 minutes  1 second "); at != std::string::npos;
             at = said.find("4 minutes  1 second ", at + 1))
            ++told;
        EXPECT_EQ(told, 2) << said;
        // The shot's own penalty-summary line, with the abbreviation's three places.
        EXPECT_EQ(st.PenaltySummaryLines[2],
                  stamp + abbreviation + " " + g.ice.ActingPlayerName + " scores on penalty shot");
    }
    EXPECT_TRUE(scored);
}

}  // namespace penalty_shot_test
