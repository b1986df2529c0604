#include <gtest/gtest.h>

#include "engine/clock/PlayTime.h"
#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

constexpr int kDraws = 10000;

// Both sides at centre ice with the given takers' ratings; returns side 1's share of wins.
double sideOneShare(DriverFixture& fx, int rating1, int rating2) {
    engine::Game& g = *fx.game;
    int wins = 0;
    for (int i = 0; i < kDraws; ++i) {
        for (int side = 1; side <= 2; ++side) {
            g.ice.OnIceSlots[side] = {0, 1, 2, 3, 13, 14, 19};
            g.ice.SkatersOnIce[side] = 5;
            for (int slot = 1; slot <= 3; ++slot)
                g.Sides.SidePlayers[side][slot].FaceoffRating =
                    static_cast<std::uint8_t>(side == 1 ? rating1 : rating2);
        }
        g.flow.PlaySituation = Word::FaceoffCenter2;
        g.clock.PeriodSecondsLeft = 600;
        engine::ResolveFaceoff(fx.ctx);
        if (g.flow.PuckSide == 1) ++wins;
    }
    return static_cast<double>(wins) / kDraws;
}

TEST(FaceoffResolution, EqualTakersSplitTheDrawsEvenly) {
    DriverFixture fx;
    EXPECT_NEAR(sideOneShare(fx, 5, 5), 0.50, 0.02);
}

TEST(FaceoffResolution, TheBetterTakerWinsSeventySevenInAHundred) {
    // Base scores 63.5 and 36.5, relative scores 77 and 23 of a roll 1..100.
    DriverFixture fx;
    EXPECT_NEAR(sideOneShare(fx, 10, 0), 0.77, 0.02);
    EXPECT_NEAR(sideOneShare(fx, 0, 10), 0.23, 0.02);
}

TEST(FaceoffResolution, AfterTheDrawTheWinnerHasThePuckInItsOwnEndAndTheLogHasTheFaceoff) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    fx.league.Teams[1].Abbreviation = std::string("HAR");
    fx.league.Teams[2].Abbreviation = std::string("PIN");
    for (int side = 1; side <= 2; ++side) {
        g.Sides.SidePlayers[side][2].LastName = std::string(side == 1 ? "Alder   " : "Birch");
        g.Sides.SidePlayers[side][2].FaceoffRating = 5;
    }
    g.flow.PlaySituation = Word::FaceoffDefense12;
    g.clock.PeriodSecondsLeft = 754;
    g.log.PlayLogIndex = 7;
    engine::ResolveFaceoff(fx.ctx);

    const int winner = g.flow.PuckSide;
    EXPECT_EQ(g.flow.DefendingSide, 3 - winner);
    EXPECT_EQ(g.flow.PlaySituation, Word::DefenseZone);
    EXPECT_EQ(g.participants.FaceoffSituation, Word::FaceoffDefense12);
    EXPECT_EQ(g.marks.OffenseZoneFaceoffWin, winner == 2);  // side 1's zone: side 2 attacks
    EXPECT_EQ(g.participants.SideFaceoffsWon[winner], 1);
    EXPECT_EQ(g.Sides.SidePlayers[winner][2].Stats[1].FaceoffsWon, 1);
    EXPECT_EQ(g.Sides.SidePlayers[3 - winner][2].Stats[2].FaceoffsLost, 1);
    ASSERT_EQ(g.log.PlayLogIndex, 8);
    const engine::PlayLogEntry& e = g.log.PlayLog[8];
    EXPECT_EQ(e.Kind.view(), "Faceoff   ");
    EXPECT_EQ(e.Team.view(), winner == 1 ? "HAR" : "PIN");
    EXPECT_EQ(e.Strength.view(), "EV");
    EXPECT_EQ(e.Period, 1);
    EXPECT_EQ(e.Text.view().substr(0, 11), winner == 1 ? "Win(Alder) " : "Win(Birch) ");
    // Goalies who have not played yet are announced at a mid-period faceoff; the second side's
    // speech text replaces the first's.
    EXPECT_EQ(g.pbp.PbpLines[1], g.Sides.SlotNames[1][19] + " now in goal for Harbor City");
    EXPECT_EQ(g.pbp.PbpLines[2], g.Sides.SlotNames[2][19] + " now in goal for Pine Valley");
    EXPECT_EQ(g.participants.KeyEventSpeech,
              "Pine Valley goalie change , now in goal   number 19 ,  First19  , ");
    // The narration ends its lines with ".." and the result line is never the first.
    ASSERT_GE(g.pbp.PbpLineCount, 3);
    EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)], "..");
    EXPECT_EQ(g.pbp.EventSummaryCount, 1);
    EXPECT_NE(g.pbp.EventSummaryLines[1].find(" wins the faceoff for "), std::string::npos);
    // A computer winner's call is its coach's strategy.
    EXPECT_EQ(g.flow.PlayCall, g.participants.FaceoffCalls[winner]);
    EXPECT_NE(g.flow.PlayCall, Word::Empty);
}

TEST(FaceoffResolution, ACentreIsThrownOutOfTheCircleEightTimesInAHundredAwayFromCentreIce) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.SidePlayers[1][3].FaceoffRating = 7;  // the right wing steps in for side 1
    g.energy.GameIceSeconds[1][19] = g.energy.GameIceSeconds[2][19] = 300;  // no goalie to announce
    const auto removals = [&](Word situation) {
        int count = 0;
        for (int i = 0; i < kDraws; ++i) {
            g.flow.PlaySituation = situation;
            g.clock.PeriodSecondsLeft = 600;
            engine::ResolveFaceoff(fx.ctx);
            if (g.pbp.PbpLines[1].ends_with(" is removed from the circle")) {
                ++count;
                const bool side1 =
                    g.pbp.PbpLines[1] == g.Sides.SlotNames[1][2] + " is removed from the circle";
                EXPECT_EQ(g.pbp.PbpLines[2],
                          g.Sides.SlotNames[side1 ? 1 : 2][side1 ? 3 : 1] + " will take the draw");
                EXPECT_EQ(g.pbp.PbpLines[3], "..");
            }
        }
        return static_cast<double>(count) / kDraws;
    };
    EXPECT_NEAR(removals(Word::FaceoffNeutral12), 0.08, 0.01);
    EXPECT_LT(removals(Word::FaceoffCenter2), 0.01);
}

TEST(FaceoffResolution, AGameThatIsOverOnlyResetsThePlayStart) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.GameOver = true;
    g.flow.PlaySituation = Word::FaceoffCenter2;
    g.pbp.PbpLineCount = 2;
    g.ice.ActingSlot = 5;
    engine::ResolveFaceoff(fx.ctx);
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter2);
    EXPECT_EQ(g.pbp.PbpLineCount, 2);
    EXPECT_EQ(g.ice.ActingSlot, 0);
    EXPECT_EQ(g.log.PlayLogIndex, 0);
}

TEST(FaceoffResolution, AQuickPlayOffTheDrawTakesOneToFiveSecondsOfTheClock) {
    // A draw won by the attacking side in the other end is now and then played at once; the
    // clock charges that play a few seconds and uses the mark up.
    DriverFixture fx;
    engine::Game& g = *fx.game;
    int quick = 0;
    for (int i = 0; i < 3000; ++i) {
        g.flow.PlaySituation = Word::FaceoffDefense12;
        g.clock.PeriodSecondsLeft = 600;
        g.log.PlayLogIndex = 10;
        engine::ResolveFaceoff(fx.ctx);
        const bool marked = g.participants.QuickPlayOffDraw == 1;
        if (marked) {
            ++quick;
            EXPECT_EQ(g.flow.PuckSide, 2);  // only the attacking side plays the puck at once
        }
        g.flow.PlayTimeSituation = Word::DefenseZone;
        g.flow.PlayResult = Word::None;
        engine::ComputePlayTime(fx.ctx);
        if (marked) {
            EXPECT_GE(g.clock.PlayTime, 1);
            EXPECT_LE(g.clock.PlayTime, 5);
        } else {
            EXPECT_GE(g.clock.PlayTime, 5);  // a play from the own end takes at least 5 seconds
        }
        EXPECT_EQ(g.participants.QuickPlayOffDraw, 0);
        g.pbp.ClearPlayLines();
    }
    // Side 2 wins about half the draws and one in five of those is quick.
    EXPECT_NEAR(quick / 3000.0, 0.1, 0.025);
}

TEST(FaceoffResolution, TheFirstFaceoffOpensWithTheWelcome) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    fx.league.Teams[2].Arena = std::string("Pine Valley Gardens");
    g.flow.PlaySituation = Word::FaceoffCenter2;
    g.clock.PeriodSecondsLeft = 1200;
    engine::ResolveFaceoff(fx.ctx);
    EXPECT_EQ(g.pbp.PbpLines[1], "welcome to Pine Valley Gardens");
    EXPECT_EQ(g.pbp.PbpLines[2], "for tonight's game");
    EXPECT_EQ(g.pbp.PbpLines[3], "between Harbor City and Pine Valley");
    EXPECT_EQ(g.pbp.PbpLines[4], "..");
}

TEST(FaceoffTakers, FourSkatersSendTheBetterWingerAndTheTopRatedOptionCanReplaceTheCentre) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.SkatersOnIce[1] = 4;
    g.Sides.SidePlayers[1][1].FaceoffRating = 3;
    g.Sides.SidePlayers[1][3].FaceoffRating = 6;
    engine::PickFaceoffTakers(fx.ctx);
    EXPECT_EQ(g.participants.FaceoffTakerPos[1], 3);
    EXPECT_EQ(g.participants.FaceoffTakerPos[2], 2);

    // "Use Top Rated Players More Frequently" with a weak centre and a strong left wing: over many
    // calls the wing takes some draws, never a skater off the forward line.
    g.ice.SkatersOnIce[1] = 5;
    fx.league.Plans[1].FaceoffOption = 1;
    g.Sides.SidePlayers[1][2].FaceoffRating = 2;
    g.Sides.SidePlayers[1][1].FaceoffRating = 9;
    int wing = 0;
    for (int i = 0; i < 1000; ++i) {
        engine::PickFaceoffTakers(fx.ctx);
        ASSERT_GE(g.participants.FaceoffTakerPos[1], 1);
        ASSERT_LE(g.participants.FaceoffTakerPos[1], 3);
        if (g.participants.FaceoffTakerPos[1] == 1) ++wing;
    }
    EXPECT_GT(wing, 500);
}

TEST(GameOpening, PlayoffStandingLines) {
    struct Case {
        int w1, w2, round;
        const char* gameLineEnd;
        const char* stake;  // the line after "between ..."
    };
    const Case cases[] = {
        {0, 0, 1, "1", ".."},
        {1, 0, 1, "2", "Harbor City leads the series 1-0"},
        {2, 3, 1, "6", nullptr},  // an elimination line of four
        {3, 3, 4, "7!", nullptr},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.Sides.PlayoffGame = true;
        g.start.PlayoffSeries = c.round == 4 ? 15 : 3;
        auto& po = fx.league.Playoffs;
        const auto s = static_cast<std::size_t>(g.start.PlayoffSeries);
        po.SeriesVisitor[s] = 1;
        po.SeriesHome[s] = 2;
        po.SeriesVisitorWins[s] = static_cast<std::uint8_t>(c.w1);
        po.SeriesHomeWins[s] = static_cast<std::uint8_t>(c.w2);
        po.WinsNeeded[static_cast<std::size_t>(c.round)] = 4;
        engine::AnnounceGameStart(fx.ctx);
        const std::string& gameLine = g.pbp.PbpLines[2];
        EXPECT_TRUE(gameLine.ends_with(std::string(" ") + c.gameLineEnd)) << gameLine;
        EXPECT_EQ(g.pbp.PbpLines[3], "between Harbor City and Pine Valley");
        if (c.stake != nullptr) {
            EXPECT_EQ(g.pbp.PbpLines[4], c.stake);
        }
        if (c.w1 == 2 && c.w2 == 3) {
            EXPECT_NE(g.pbp.PbpLines[4].find("Pine Valley"), std::string::npos);
        }
        if (c.round == 4) {
            EXPECT_TRUE(g.pbp.PbpLines[4] == "the cup is on the line!" ||
                        g.pbp.PbpLines[4] == "this one is for the championship!");
            EXPECT_EQ(g.pbp.PbpLines[5], "all tied at 3");
        }
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)], "..");
    }
}

}  // namespace
