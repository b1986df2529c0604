#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/clock/PlayTime.h"
#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace faceoff_resolution_test {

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

// The winner roll is RollDie of the two scores' sum, won by side 1 up to and including its score.
// Side 1's share over many draws, the two takers rated 5, at the given faceoff.
double shareAt(Word situation, const char* control2, Word call2, int draws) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.SideControl[2] = std::string(control2);
    int wins = 0;
    for (int i = 0; i < draws; ++i) {
        for (int side = 1; side <= 2; ++side) {
            g.ice.OnIceSlots[side] = {0, 1, 2, 3, 13, 14, 19};
            g.ice.SkatersOnIce[side] = 5;
        }
        g.participants.FaceoffCalls[2] = call2;
        g.flow.PlaySituation = situation;
        g.clock.PeriodSecondsLeft = 600;
        engine::ResolveFaceoff(fx.ctx);
        if (g.flow.PuckSide == 1) ++wins;
    }
    return static_cast<double>(wins) / draws;
}

// A human side against a computer side draws with 1.1 times its score; a human side attacking
// the other's zone adds 1 for a balanced draw and loses 4 for a set play. Equal takers score 50
// each, so side 1 wins on 1..50 of 100, 50 of 105, 50 of 106 or 50 of 101.
TEST(FaceoffResolution, TheCoachesAndTheHumanAttackersDrawCallMoveTheScores) {
    struct Case {
        const char* what;
        Word situation;
        const char* control2;
        Word call2;
        double share;
        int draws;
    };
    const Case cases[] = {
        {"two computer sides: 1..50 of 100", Word::FaceoffCenter2, "C", Word::Balanced, 0.50, 100000},
        {"a human side 2 at centre ice", Word::FaceoffCenter2, "H", Word::Balanced, 50.0 / 105, 20000},
        {"a human side 2 attacking, balanced", Word::FaceoffDefense12, "H", Word::Balanced, 50.0 / 106,
         20000},
        {"a human side 2 attacking, a set play", Word::FaceoffDefense12, "H", Word::DrawBack, 50.0 / 101,
         20000},
        {"a human side 2 attacking, normal", Word::FaceoffDefense12, "H", Word::Normal, 50.0 / 101, 20000},
        {"a computer side's call changes nothing", Word::FaceoffDefense12, "C", Word::DrawBack, 0.50, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Binomial: 100,000 draws within 0.004, 20,000 within 0.009 (about three standard deviations).
        EXPECT_NEAR(shareAt(c.situation, c.control2, c.call2, c.draws), c.share,
                    c.draws == 100000 ? 0.004 : 0.009);
    }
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
    g.units.PotentialBase = -1;
    engine::ResolveFaceoff(fx.ctx);

    const int winner = g.flow.PuckSide;
    // The winner's first decision adjusts line changes from the potential the draw left.
    EXPECT_EQ(g.units.PotentialBase, g.flow.PlayPotential);
    EXPECT_EQ(g.flow.DefendingSide, 3 - winner);
    EXPECT_EQ(g.flow.PlaySituation, Word::DefenseZone);
    EXPECT_EQ(g.participants.FaceoffSituation, Word::FaceoffDefense12);
    EXPECT_EQ(g.marks.OffenseZoneFaceoffWin, winner == 2);  // side 1's zone: side 2 attacks
    // Side 2 wins with the puck in side 1's zone already: nobody is told carrying it up.
    EXPECT_EQ(g.driver.ZoneAdvanceNote[0], winner == 2 ? engine::kZoneAdvanceNotTold : 1);
    // The report lines of the play start with the faceoff's head: period, clock, winner, zone
    // and strengths.
    EXPECT_EQ(g.pbp.PlayLogHeader,
              std::string(" 1  12:34  ") + (winner == 1 ? "HAR" : "PIN") + "   D    5-5  ");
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

// The narration's names of the play before the stoppage do not carry over the draw: its puck
// holder, passer and receiver are blank and its set-up marks cleared for the play after it.
TEST(FaceoffResolution, TheNarrationsLastNamesDoNotCarryOverTheDraw) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.narration.PuckHolderName = std::string("Zo\u00eb O'Brien, \"Jr\"");
    g.narration.PasserName = std::string("<b>Al Nord\u00e9 & <i>");
    g.narration.PassReceiverName = std::string("\u00c5ldervoss, N\u00f8rd");
    g.narration.SetupPassFlags = {1, 1};
    g.narration.ShotPasserSlot = 3;
    g.flow.PlaySituation = Word::FaceoffNeutral12;
    g.clock.PeriodSecondsLeft = 754;
    engine::ResolveFaceoff(fx.ctx);
    EXPECT_EQ(g.narration.PuckHolderName, "");
    EXPECT_EQ(g.narration.PasserName, "");
    EXPECT_EQ(g.narration.PassReceiverName, "");
    EXPECT_EQ(g.narration.SetupPassFlags[0], 0);
    EXPECT_EQ(g.narration.SetupPassFlags[1], 1);  // the clear-or-dump mark is the play's own
    EXPECT_EQ(g.narration.ShotPasserSlot, 0);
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

// A tie-up follows 2 faceoffs in 10 (a d10 of 9 or 10), otherwise a clean win.
TEST(FaceoffNarration, TwoFaceoffsInTenAreTiedUp) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    constexpr int kFaceoffs = 20000;
    int tiedUp = 0;
    for (int i = 0; i < kFaceoffs; ++i) {
        g.flow.PlaySituation = Word::FaceoffCenter2;
        g.clock.PeriodSecondsLeft = 600;
        engine::ResolveFaceoff(fx.ctx);
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
            const std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
            if (line.starts_with("tied up") || line.find("battling") != std::string::npos) {
                ++tiedUp;
                break;
            }
        }
    }
    // Binomial, 20,000 faceoffs: within 0.012 (more than four standard deviations).
    EXPECT_NEAR(tiedUp / static_cast<double>(kFaceoffs), 0.2, 0.012);
}

// Tension before a faceoff needs both teams over their penalty-minute marks, a close score, a
// period no later than the third, and a willing fighter on each side; from the fourth period on
// it is never told.
TEST(FaceoffNarration, TensionIsNeverToldFromTheFourthPeriodOn) {
    for (int period : {3, 4}) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        for (int side = 1; side <= 2; ++side) {
            g.box.TeamPenaltyMinutes[side] = 60;
            for (int slot = 1; slot <= 18; ++slot)
                g.Sides.FightTendency[1][side][static_cast<std::size_t>(slot)] = 20;
        }
        g.clock.CurrentPeriod = period;
        int tense = 0;
        for (int i = 0; i < 2000; ++i) {
            g.participants.FaceoffTension = 0;
            g.flow.PlaySituation = Word::FaceoffCenter2;
            g.clock.PeriodSecondsLeft = 1200;
            engine::ResolveFaceoff(fx.ctx);
            tense += g.participants.FaceoffTension;
        }
        if (period == 3) {
            EXPECT_GT(tense, 400);
        } else {
            EXPECT_EQ(tense, 0);
        }
    }
}

// The welcome names the home arena when its trimmed name has five characters or more.
TEST(GameOpening, TheWelcomeNamesAnArenaOfFiveCharactersOrMore) {
    struct Case {
        const char* arena;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Dome ", {"welcome to tonight's game"}},
        {"  Arena", {"welcome to Arena", "for tonight's game"}},
        {"", {"welcome to tonight's game"}},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        fx.league.Teams[2].Arena = std::string(c.arena);
        engine::AnnounceGameStart(fx.ctx);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(g.pbp.PbpLines[i + 1], c.lines[i]) << c.arena;
        EXPECT_EQ(g.pbp.PbpLines[c.lines.size() + 1], "between Harbor City and Pine Valley") << c.arena;
    }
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
            // The home side is one win from taking the series: one of the four lines, no standing.
            const std::string& line = g.pbp.PbpLines[4];
            EXPECT_TRUE(line == "Pine Valley can send Harbor City home" ||
                        line == "Pine Valley is one win from moving on" ||
                        line == "Harbor City is a loss away from elimination" ||
                        line == "Pine Valley can eliminate Harbor City")
                << line;
            EXPECT_EQ(g.pbp.PbpLines[5], "..");
        }
        if (c.round == 4) {
            EXPECT_TRUE(g.pbp.PbpLines[4] == "the cup is on the line!" ||
                        g.pbp.PbpLines[4] == "this one is for the championship!");
            EXPECT_EQ(g.pbp.PbpLines[5], "all tied at 3");
        }
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)], "..");
    }
}

// At 3-2 in a best of seven the home side is one win from the series: the roll picks one of four
// lines, 1 "can send ... home", 2..4 "is one win from moving on", 5..6 the loser's "is a loss away
// from elimination", 7..10 "can eliminate". 4,000 openings; tolerance about four standard
// deviations.
TEST(GameOpening, TheGameAndEliminationLinesFallByTheirRolls) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.PlayoffGame = true;
    g.start.PlayoffSeries = 3;
    auto& po = fx.league.Playoffs;
    po.SeriesVisitor[3] = 1;
    po.SeriesHome[3] = 2;
    po.SeriesVisitorWins[3] = 2;
    po.SeriesHomeWins[3] = 3;
    po.WinsNeeded[1] = 4;
    const std::vector<std::string> lines = {
        "Pine Valley can send Harbor City home", "Pine Valley is one win from moving on",
        "Harbor City is a loss away from elimination", "Pine Valley can eliminate Harbor City"};
    const std::vector<double> shares = {0.1, 0.3, 0.2, 0.4};
    std::vector<int> seen(lines.size(), 0);
    // The game's number by its own d10 before them: 1..3 "for game ", 4..6 "it's game ", 7..10 "game ".
    const std::vector<std::string> gameLines = {"for game 6", "it's game 6", "game 6"};
    const std::vector<double> gameShares = {0.3, 0.3, 0.4};
    std::vector<int> gameSeen(gameLines.size(), 0);
    constexpr int kOpenings = 4000;
    for (int i = 0; i < kOpenings; ++i) {
        g.pbp.PbpLineCount = 0;
        engine::AnnounceGameStart(fx.ctx);
        ASSERT_EQ(g.pbp.PbpLineCount, 5);
        const auto gameLine = std::find(gameLines.begin(), gameLines.end(), g.pbp.PbpLines[2]);
        ASSERT_NE(gameLine, gameLines.end()) << g.pbp.PbpLines[2];
        ++gameSeen[static_cast<std::size_t>(gameLine - gameLines.begin())];
        const auto line = std::find(lines.begin(), lines.end(), g.pbp.PbpLines[4]);
        ASSERT_NE(line, lines.end()) << g.pbp.PbpLines[4];
        ++seen[static_cast<std::size_t>(line - lines.begin())];
    }
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_NEAR(seen[k] / static_cast<double>(kOpenings), shares[k], 0.03) << lines[k];
    for (std::size_t k = 0; k < gameLines.size(); ++k)
        EXPECT_NEAR(gameSeen[k] / static_cast<double>(kOpenings), gameShares[k], 0.03) << gameLines[k];
}

// The seventh game of the final is for the cup: "the cup is on the line!" on a d10 of 1..2, "this
// one is for the championship!" on 3..10, before the tied standing.
TEST(GameOpening, TheFinalsLastGameIsForTheCupOrTheChampionship) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.PlayoffGame = true;
    g.start.PlayoffSeries = 15;
    auto& po = fx.league.Playoffs;
    po.SeriesVisitor[15] = 1;
    po.SeriesHome[15] = 2;
    po.SeriesVisitorWins[15] = 3;
    po.SeriesHomeWins[15] = 3;
    po.WinsNeeded[4] = 4;
    constexpr int kOpenings = 2000;
    int cup = 0;
    for (int i = 0; i < kOpenings; ++i) {
        g.pbp.PbpLineCount = 0;
        engine::AnnounceGameStart(fx.ctx);
        ASSERT_EQ(g.pbp.PbpLineCount, 6);
        const std::string& stake = g.pbp.PbpLines[4];
        ASSERT_TRUE(stake == "the cup is on the line!" || stake == "this one is for the championship!")
            << stake;
        cup += stake == "the cup is on the line!" ? 1 : 0;
        ASSERT_EQ(g.pbp.PbpLines[5], "all tied at 3");
    }
    EXPECT_NEAR(cup / static_cast<double>(kOpenings), 0.2, 0.04);
}

// The narrator's own spoken welcome replaces the lines only while the game is shown: a game
// played through in fast mode gets the written opening even with both narrator options on.
TEST(GameOpening, TheNarratorsWelcomeStandsInOnlyForAShownGame) {
    core::SetupRecord setup;
    setup.NarratorOn = 1;
    setup.NarratorFullPbp = 1;
    for (const bool fast : {false, true}) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        fx.ctx.setup = &setup;
        g.modes.FastMode = fast;
        engine::AnnounceGameStart(fx.ctx);
        if (!fast) {
            EXPECT_EQ(g.pbp.PbpLineCount, 0);
        } else {
            ASSERT_EQ(g.pbp.PbpLineCount, 3);
            EXPECT_EQ(g.pbp.PbpLines[2], "between Harbor City and Pine Valley");
        }
    }
}

}  // namespace

}  // namespace faceoff_resolution_test
