// The branches that move the puck: clears and dumps, turnovers with the new carrier, the rush
// that a turnover springs, and the loose puck of a missed or blocked shot with its rebound shot,
// by their tables and as seeded shares. Narration and pickers are quiet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

// --- clears and dumps ------------------------------------------------------------------------

TEST(ClearBranch, WhereAClearOrADumpEnds) {
    struct Case {
        const char* what;
        Word situation, start;
        int forecheckers, puckSkaters, defendingSkaters, shortestBox;
        Word counted;
        double share;
    };
    const Case cases[] = {
        {"from the own end: the other side's end on 1-35", Word::DefenseZone, Word::DefenseZone, 2, 5, 5, 999,
         Word::DefenseZone, 0.35},
        {"the neutral zone on 36-80", Word::DefenseZone, Word::DefenseZone, 2, 5, 5, 999, Word::NeutralZone,
         0.45},
        {"no icing while a penalty ends within 35 seconds", Word::DefenseZone, Word::DefenseZone, 2, 5, 5, 34,
         Word::Icing, 0},
        {"icing with 35 seconds left in the box", Word::DefenseZone, Word::DefenseZone, 2, 5, 5, 35,
         Word::Icing, 0.2},
        {"a dump from the neutral zone's start, shot in from the zone: iced on 1-15", Word::OffenseZone,
         Word::NeutralZone, 0, 5, 5, 999, Word::Icing, 0.15},
        {"one forechecker at even strength wins it back 1 in 10", Word::OffenseZone, Word::OffenseZone, 1, 5,
         5, 999, Word::Recover, 0.1},
        {"one forechecker a man up, 2 in 10", Word::OffenseZone, Word::OffenseZone, 1, 5, 4, 999,
         Word::Recover, 0.2},
        {"two forecheckers two men up, 4 in 10", Word::OffenseZone, Word::OffenseZone, 2, 5, 3, 999,
         Word::Recover, 0.4},
        {"three forecheckers two men up, held at 4 in 10", Word::OffenseZone, Word::OffenseZone, 3, 5, 3, 999,
         Word::Recover, 0.4},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.Icing = 0;
        constexpr int kClears = 4000;
        int counted = 0;
        for (int i = 0; i < kClears; ++i) {
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            g.flow.PlaySituation = c.situation;
            g.resolution.StartSituation = c.start;
            g.ice.SkatersOnIce = {0, c.puckSkaters, c.defendingSkaters};
            g.tactics.SideForecheckers[1] = c.forecheckers;
            g.driver.ShortestBoxSeconds = c.shortestBox;
            g.ice.ChosenSlot = 2;
            g.ice.SpotCodes[2] = 4;
            engine::ResolveClearBranch(fx.ctx);
            counted += g.driver.ClearDestination == c.counted;
        }
        EXPECT_NEAR(counted / double(kClears), c.share, 0.03) << c.what;
    }
}

// A clear from the own end is told by where it ends: the play's summary says the neutral zone
// for a clear that stops there and all the way down for one that reaches the other end.
TEST(ClearBranch, AClearIsToldByWhereItEnds) {
    QuietServices quiet;
    engine::PuckNarration puck;
    quiet.services.puckNarration = &puck;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    fx.league.Rules.LeagueRules.Icing = 0;
    int neutral = 0, deep = 0;
    for (int i = 0; i < 400; ++i) {
        g.pbp.ClearPlayLines();
        g.narration = {};
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayResult = Word::Clear;
        g.resolution.StartSituation = Word::DefenseZone;
        g.ice.SkatersOnIce = {0, 5, 5};
        g.driver.ShortestBoxSeconds = 999;
        g.driver.ZoneAdvanceNote[0] = 0;
        g.ice.ChosenSlot = 2;
        g.ice.SpotCodes[2] = 4;
        engine::ResolveClearBranch(fx.ctx);
        const Word dest = g.driver.ClearDestination;
        if (dest != Word::NeutralZone && dest != Word::DefenseZone) continue;
        ASSERT_GE(g.pbp.EventSummaryCount, 1);
        const std::string& summary =
            g.pbp.EventSummaryLines[static_cast<std::size_t>(g.pbp.EventSummaryCount)];
        const std::string told = dest == Word::NeutralZone ? " clears the puck to the neutral zone"
                                                           : " clears the puck all the way down";
        ASSERT_NE(summary.find(told), std::string::npos) << engine::Text(dest) << ": " << summary;
        ++(dest == Word::NeutralZone ? neutral : deep);
    }
    EXPECT_GT(neutral, 50);
    EXPECT_GT(deep, 50);
}

// Icing that would be called is waived: after a shot off the post, after a rebound or loose puck
// earlier in the play, where the league allows icing, and for a dump still in the neutral zone.
TEST(ClearBranch, IcingIsWaived) {
    struct Case {
        const char* what;
        Word situation, start;
        std::function<void(DriverFixture&)> setUp;
        double iced;
    };
    const Case cases[] = {
        {"a clear from the own end", Word::DefenseZone, Word::DefenseZone, [](DriverFixture&) {}, 0.2},
        {"after a shot off the post", Word::DefenseZone, Word::DefenseZone,
         [](DriverFixture& fx) { fx.game->narration.ShotHitPost = true; }, 0},
        {"after a save's rebound", Word::DefenseZone, Word::DefenseZone,
         [](DriverFixture& fx) { fx.game->marks.SaveFollowUp = Word::Rebound; }, 0},
        {"after a loose puck", Word::DefenseZone, Word::DefenseZone,
         [](DriverFixture& fx) { fx.game->narration.LoosePuckOutcome = Word::Rebound; }, 0},
        {"icing allowed", Word::DefenseZone, Word::DefenseZone,
         [](DriverFixture& fx) { fx.league.Rules.LeagueRules.Icing = 2; }, 0},
        {"a dump begun in the neutral zone", Word::OffenseZone, Word::NeutralZone, [](DriverFixture&) {},
         0.15},
        {"its shot off the post", Word::OffenseZone, Word::NeutralZone,
         [](DriverFixture& fx) { fx.game->narration.ShotHitPost = true; }, 0},
        {"a dump still in the neutral zone", Word::NeutralZone, Word::NeutralZone, [](DriverFixture&) {}, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.Icing = 0;
        constexpr int kClears = 3000;
        int iced = 0;
        for (int i = 0; i < kClears; ++i) {
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            g.flow.PlaySituation = c.situation;
            g.resolution.StartSituation = c.start;
            g.tactics.SideForecheckers[1] = 0;
            g.driver.ShortestBoxSeconds = 999;
            c.setUp(fx);
            engine::ResolveClearBranch(fx.ctx);
            iced += g.driver.ClearDestination == Word::Icing;
        }
        EXPECT_NEAR(iced / double(kClears), c.iced, 0.025) << c.what;
    }
}

// --- turnovers ---------------------------------------------------------------------------------

TEST(TurnoverBranch, HowThePuckWasLost) {
    struct Case {
        const char* what;
        int hit;
        double lost, taken, given, hitTaken;
    };
    const Case cases[] = {{"after a hit", 1, 0.91, 0, 0, 0.09}, {"without a hit", 0, 0.11, 0.27, 0.62, 0}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kTurnovers = 4000;
        int lost = 0, taken = 0, given = 0, hitTaken = 0;
        for (int i = 0; i < kTurnovers; ++i) {
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            g.flow.PlayResult = Word::To;
            g.incident.HitThisPlay = c.hit;
            g.participants.HitterSlot = 13;
            g.narration.HitNarrated = true;
            engine::ResolveTurnoverBranch(fx.ctx);
            switch (g.narration.Turnover) {
                case engine::TurnoverKind::Lost:
                    ++lost;
                    break;
                case engine::TurnoverKind::Takeaway:
                    ++taken;
                    break;
                case engine::TurnoverKind::Giveaway:
                    ++given;
                    break;
                case engine::TurnoverKind::HitTakeaway:
                    ++hitTaken;
                    break;
                default:
                    break;
            }
        }
        const double n = kTurnovers;
        EXPECT_NEAR(lost / n, c.lost, 0.03) << c.what;
        EXPECT_NEAR(taken / n, c.taken, 0.03) << c.what;
        EXPECT_NEAR(given / n, c.given, 0.03) << c.what;
        EXPECT_NEAR(hitTaken / n, c.hitTaken, 0.02) << c.what;
    }
}

TEST(TurnoverBranch, TheHittersTemperMovesMomentum) {
    struct Case {
        const char* what;
        int sportsmanship, enforcer;
        double gain;  // expected momentum toward the hitting side, per turnover
    };
    // A rating below 7 gains 0.1 when a d50 is at most 7 - rating; an enforcer 0.1 more on a
    // d100 of 10 or less.
    const Case cases[] = {
        {"a clean hitter", 8, 0, 0}, {"a rating of 3", 3, 0, 0.1 * 4 / 50.0}, {"an enforcer", 8, 1, 0.01}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.Sides.SidePlayers[2][13].SportsmanshipRating = static_cast<std::uint8_t>(c.sportsmanship);
        g.Sides.SidePlayers[2][13].Enforcer = static_cast<std::uint8_t>(c.enforcer);
        constexpr int kTurnovers = 20000;
        double moved = 0;
        for (int i = 0; i < kTurnovers; ++i) {
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            g.flow.PlayResult = Word::To;
            g.incident.HitThisPlay = 1;
            g.participants.HitterSlot = 13;
            g.narration.HitNarrated = true;
            g.flow.Momentum = 0;
            engine::ResolveTurnoverBranch(fx.ctx);
            moved -= g.flow.Momentum;  // side 2 hits: its gains are negative
        }
        EXPECT_NEAR(moved / kTurnovers, c.gain, 0.0015) << c.what;
    }
}

TEST(TurnoverBranch, TheNextSituationAndTheLogOfEachKind) {
    struct Case {
        const char* what;
        Word result;
        Word kind;  // entered as manual entry would, so the kind is fixed
        bool dumpIn;
        Word next;
        const char* logKind;
        int giveaways, lines;
    };
    const Case cases[] = {
        {"lost in the zone", Word::To, Word::Lost, false, Word::DefenseZone, "", 0, 0},
        {"a giveaway in the own end", Word::ToDefense, Word::Giveaway, false, Word::OffenseZone, "Giveaway",
         1, 1},
        {"a giveaway told as a dump-in", Word::ToDefense, Word::Giveaway, true, Word::OffenseZone, "Giveaway",
         0, 1},
        {"a takeaway in the neutral zone", Word::ToNeutral, Word::Takeaway, false, Word::NeutralZone,
         "Takeaway", 0, 2},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.ManualEntry = true;
        g.resolution.ManualTurnoverKind = c.kind;
        g.narration.DumpInTurnover = c.dumpIn;
        g.flow.PlayResult = c.result;
        engine::WriteResultLogEntry(fx.ctx);
        engine::ResolveTurnoverBranch(fx.ctx);
        EXPECT_EQ(g.flow.PlaySituation, c.next) << c.what;
        EXPECT_EQ(g.flow.PuckSide, 2) << c.what;
        EXPECT_EQ(std::string(engine::narration::Trim(g.log.PlayLog[1].Kind.view())), c.logKind) << c.what;
        EXPECT_EQ(g.log.PlayLogIndex, std::string(c.logKind).empty() ? 0 : 1) << c.what;
        EXPECT_EQ(g.Sides.SidePlayers[1][2].stats(3).Giveaways, c.giveaways) << c.what;
        EXPECT_EQ(g.pbp.PbpLineCount, c.lines) << c.what;
        if (c.kind == Word::Takeaway) {
            EXPECT_EQ(g.pbp.PbpLines[1], "..") << c.what;
        }
        if (c.dumpIn) {
            EXPECT_TRUE(g.resolution.PlaySummaryText.empty()) << c.what;
        }
    }
}

TEST(TurnoverBranch, ALostPuckAfterAHitIsLoggedAsTheHit) {
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    g.modes.ManualEntry = true;
    g.resolution.ManualTurnoverKind = Word::Lost;
    g.incident.HitThisPlay = 1;
    g.participants.HitterSlot = 13;
    g.participants.HitterName = "Player2-13";
    g.narration.HitNarrated = true;
    g.flow.PlayResult = Word::To;
    engine::WriteResultLogEntry(fx.ctx);
    engine::ResolveTurnoverBranch(fx.ctx);
    ASSERT_EQ(g.log.PlayLogIndex, 0);  // an entered "lost" clears the hit: nothing is logged
    g.modes.ManualEntry = false;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        fx.dice.Seed(seed);
        g.log.PlayLogIndex = 0;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.incident.HitThisPlay = 1;
        g.flow.PlayResult = Word::To;
        engine::WriteResultLogEntry(fx.ctx);
        engine::ResolveTurnoverBranch(fx.ctx);
        if (g.narration.Turnover != engine::TurnoverKind::Lost) continue;
        ASSERT_EQ(g.log.PlayLogIndex, 1);
        EXPECT_EQ(g.log.PlayLog[1].Type, engine::PlayLogKind::Hit);
        EXPECT_EQ(std::string(engine::narration::Trim(g.log.PlayLog[1].Text.view())), "Player2-13");
        return;
    }
    FAIL() << "no lost puck";
}

TEST(TurnoverBranch, AfterATakeawayTheNewCarrierIsADefenceman) {
    for (const bool takeaway : {true, false}) {
        DriverFixture fx;
        Game& g = *fx.game;
        std::array<int, 6> chosen{};
        for (int i = 0; i < 2000; ++i) {
            g.narration.Turnover = takeaway ? engine::TurnoverKind::Takeaway : engine::TurnoverKind::Giveaway;
            g.participants.TakeawayPosition = 2;
            g.resolution.NewCarrierSide = 2;
            engine::PickNewPuckCarrier(fx.ctx);
            ++chosen[static_cast<std::size_t>(g.ice.ChosenSlot)];
        }
        EXPECT_EQ(chosen[1] + chosen[2] + chosen[3] == 0, takeaway);
        EXPECT_GT(chosen[4], 0);
        EXPECT_GT(chosen[5], 0);
    }
}

TEST(TurnoverBranch, TheNewCarrierHasAStickAndTheTakeawaysSpotLeadsTheNextDecision) {
    {
        // An empty position and a skater without a stick are never the carrier.
        DriverFixture fx;
        Game& g = *fx.game;
        g.ice.OnIceSlots[2][1] = 0;
        g.marks.NoStick[2][g.ice.OnIceSlots[2][3]] = 1;
        g.narration.Turnover = engine::TurnoverKind::Giveaway;
        g.resolution.NewCarrierSide = 2;
        for (int i = 0; i < 1000; ++i) {
            engine::PickNewPuckCarrier(fx.ctx);
            const int pos = g.ice.ChosenSlot;
            ASSERT_TRUE(pos == 2 || pos == 4 || pos == 5) << pos;
            EXPECT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[2][pos]);
            EXPECT_EQ(g.resolution.GoaliePassTarget, g.ice.ActingSlot);
        }
    }
    for (const bool hitterHasStick : {true, false}) {
        // A hit and takeaway goes to the hitter unless his stick is gone.
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.ManualEntry = true;
        g.resolution.ManualTurnoverKind = Word::HitTakeaway;
        g.participants.HitterSlot = 13;
        g.participants.HitterName = "Player2-13";
        g.narration.HitNarrated = true;
        g.marks.NoStick[2][13] = hitterHasStick ? 0 : 1;
        g.flow.PlayResult = Word::To;
        engine::ResolveTurnoverBranch(fx.ctx);
        EXPECT_EQ(quiet.participants.count("PickTakeawayPlayer"), hitterHasStick ? 0 : 1);
    }
    {
        // A neutral-zone takeaway at centre: the next decision is his, the carrier a defenceman.
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.ManualEntry = true;
        g.resolution.ManualTurnoverKind = Word::Takeaway;
        g.participants.TakeawaySlot = g.ice.OnIceSlots[2][2];
        g.participants.TakeawayPosition = 2;
        g.flow.PlayResult = Word::ToNeutral;
        engine::ResolveTurnoverBranch(fx.ctx);
        EXPECT_EQ(g.flow.PlaySituation, Word::NeutralZone);
        EXPECT_EQ(g.ice.ChosenSlot, 2);
        EXPECT_TRUE(g.ice.ActingSlot == g.ice.OnIceSlots[2][4] || g.ice.ActingSlot == g.ice.OnIceSlots[2][5]);
    }
}

// --- the rush a turnover springs ---------------------------------------------------------------

TEST(RushSetUp, WhoJoins) {
    struct Case {
        const char* what;
        int position, slot, usage, baseYear;
        double shots, assists;
        double share;
    };
    // A forward with no rates joins only on rule 4's die: d2 at usage 1 (n = Int(0.6 x 3) + 0.5
    // rounded to even), then stays unless the d10 of rule 7 is 1. A defenceman who always joins
    // by rule 2 and passes rule 6's first test is held back by his era (1965 + d10) two times in
    // three when rule 6's d2 is 1.
    const Case cases[] = {
        {"a forward of usage 1", 2, 2, 1, 2010, 0, 0, 0.5 * 0.9},
        {"a defenceman of 1950", 4, 13, 3, 1950, 16, 10, (1 - 0.5 * 2 / 3.0) * 0.9},
        {"a defenceman of 2010", 4, 13, 3, 2010, 16, 10, 0.9},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        core::PlayerRecord& p = g.Sides.SidePlayers[1][c.slot];
        p.RushUsage = static_cast<std::uint8_t>(c.usage);
        p.BaseYear = static_cast<std::int16_t>(c.baseYear);
        g.Sides.ShotsPer60[1][1][c.slot] = c.shots;
        g.Sides.AssistsPer60[1][1][c.slot] = c.assists;
        constexpr int kDraws = 4000;
        int joined = 0;
        for (int i = 0; i < kDraws; ++i) joined += engine::JoinsRush(fx.ctx, c.position, c.slot) ? 1 : 0;
        EXPECT_NEAR(joined / double(kDraws), c.share, 0.03) << c.what;
    }
}

TEST(RushSetUp, AFewJoinersAreDrawnAgain) {
    struct Case {
        int joiners;
        double again;
    };
    // At least three skaters: n <= d2 with a d100 of 95 or less; else for two or fewer a d100 at
    // most a d35 (0.18 on average); nobody at all always.
    const Case cases[] = {{1, 0.95 + 0.05 * 0.18}, {2, 0.475 + 0.525 * 0.18}, {3, 0}, {5, 0}};
    for (const Case& c : cases) {
        DriverFixture fx;
        constexpr int kDraws = 8000;
        int again = 0;
        for (int i = 0; i < kDraws; ++i) again += engine::DrawRushAgain(fx.ctx, c.joiners) ? 1 : 0;
        EXPECT_NEAR(again / double(kDraws), c.again, 0.02) << c.joiners;
    }
}

TEST(RushSetUp, TheShapeOfTheRush) {
    // Every skater with a stick and big rates; the takeaway skater always goes, a skater
    // without a stick never; in three-on-three a 2-on-1 leaves the first defender back.
    for (const bool threeOnThree : {false, true}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        if (threeOnThree) {
            g.ice.SkatersOnIce = {0, 3, 3};
            g.ice.OnIceSlots[1] = {0, 1, 2, 0, 13, 0, 19};
        }
        g.marks.NoStick[1][3] = 1;
        g.participants.TakeawaySlot = 13;
        int threeOne = 0, threeTwo = 0;
        for (int i = 0; i < 3000; ++i) {
            g.flow.PuckSide = 1;
            g.flow.RushType = Word::Empty;
            engine::SetUpRush(fx.ctx);
            const auto& j = g.marks.RushJoiners;
            EXPECT_EQ(j[4], 1);
            EXPECT_EQ(j[3], 0);
            for (int pos = 1; pos <= 5; ++pos) {
                EXPECT_TRUE(g.ice.SpotCodes[static_cast<std::size_t>(pos)] == 3 ||
                            g.ice.SpotCodes[static_cast<std::size_t>(pos)] == 4);
            }
            if (threeOnThree && g.flow.RushType == Word::Rush2On1) {
                EXPECT_EQ(g.resolution.RushDefenders, (std::array<int, 2>{1, 0}));
            }
            threeOne += g.flow.RushType == Word::Rush3On1;
            threeTwo += g.flow.RushType == Word::Rush3On2;
        }
        if (!threeOnThree) {
            // Three joiners make a 3-on-1 on a d3 of 1.
            ASSERT_GT(threeOne + threeTwo, 300);
            EXPECT_NEAR(threeOne / double(threeOne + threeTwo), 1.0 / 3, 0.07);
        }
    }
}

// --- the loose puck and its rebound shot -------------------------------------------------------

TEST(LoosePuck, CorrectionsOfTheLoosePuck) {
    struct Case {
        const char* what;
        int secondsLeft, shortestBox;
        Word followUp;
        Word counted;
        double share;
    };
    // Two men up (1-60 stay, 61-65 rebound shot): the rebound shot band survives a d10 of 7-10.
    const Case cases[] = {
        {"a rebound shot with time left", 600, 999, Word::Empty, Word::ReboundShot, 0.05 * 0.4},
        {"none with under five minutes left", 299, 999, Word::Empty, Word::ReboundShot, 0},
        {"none while a penalty ends within 4 seconds", 600, 4, Word::Empty, Word::ReboundShot, 0},
        {"one with 5 seconds left in the box", 600, 5, Word::Empty, Word::ReboundShot, 0.05 * 0.4},
        // The shooter's 0.9 assists per 60: a fraction above it (1 in 10) gives the defence the
        // puck after an earlier rebound.
        {"the attack keeps it", 600, 999, Word::Empty, Word::OffenseZone, 0.6 * 49 / 50.0},
        {"less often after a rebound", 600, 999, Word::ReboundShot, Word::OffenseZone, 0.6 * 0.9 * 49 / 50.0},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.ice.SkatersOnIce = {0, 5, 3};
        constexpr int kDraws = 8000;
        int counted = 0;
        for (int i = 0; i < kDraws; ++i) {
            g.narration.PuckOutOfPlay = false;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.driver.ShortestBoxSecondsCopy = c.shortestBox;
            g.marks.SaveFollowUp = c.followUp;
            engine::ResolveLoosePuck(fx.ctx);
            counted += g.narration.LoosePuckOutcome == c.counted;
        }
        EXPECT_NEAR(counted / double(kDraws), c.share, 0.02) << c.what;
    }
}

TEST(LoosePuck, OnceOutOfPlayEveryLaterLoosePuckIsToo) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.narration.PuckOutOfPlay = true;
    for (int i = 0; i < 200; ++i) {
        engine::ResolveLoosePuck(fx.ctx);
        ASSERT_EQ(g.narration.LoosePuckOutcome, Word::ReboundOutOfPlay);
    }
    g.narration.PuckOutOfPlay = false;
    for (int i = 0; i < 2000 && !g.narration.PuckOutOfPlay; ++i) engine::ResolveLoosePuck(fx.ctx);
    EXPECT_TRUE(g.narration.PuckOutOfPlay);
    EXPECT_EQ(g.narration.LoosePuckOutcome, Word::ReboundOutOfPlay);
}

TEST(LoosePuck, WhatFollowsAMissOrABlock) {
    struct Case {
        const char* what;
        Word result, situation;
        bool emptyNet;
        int manualSide;  // the entry's loose-puck choice: 0 the attack keeps it, 1 the defence
        int puckSkaters;
        Word next;
        int puckSide;
    };
    const Case cases[] = {
        {"a miss at an empty net from the own end is iced", Word::Miss, Word::DefenseZone, true, -1, 5,
         Word::FaceoffDefense11, 1},
        {"not when the shooting side is short", Word::Miss, Word::DefenseZone, true, -1, 4, Word::DefenseZone,
         2},
        {"nor from the neutral zone", Word::Miss, Word::NeutralZone, true, -1, 5, Word::DefenseZone, 2},
        {"an entered loose puck kept by the attack", Word::Miss, Word::OffenseZone, false, 0, 5,
         Word::OffenseZone, 1},
        {"an entered loose puck for the defence", Word::Block, Word::OffenseZone, false, 1, 5,
         Word::DefenseZone, 2},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.flow.PlayResult = c.result;
        g.flow.PlaySituation = c.situation;
        g.resolution.EmptyNetPlay = c.emptyNet;
        g.ice.SkatersOnIce[1] = c.puckSkaters;
        if (c.manualSide >= 0) {
            g.modes.ManualEntry = true;
            g.resolution.ManualBlockSide = c.manualSide;
        } else {
            // Whatever the loose puck's draw, the iced miss or the defence's puck follows.
            g.driver.ShortestBoxSecondsCopy = 0;
        }
        engine::ResolveMissOrBlockBranch(fx.ctx);
        EXPECT_EQ(g.flow.PlaySituation, c.next) << c.what;
        EXPECT_EQ(g.flow.PuckSide, c.puckSide) << c.what;
    }
}

// A block is logged on the shot's entry under the blocking team and counted for the blocker, his
// team and the period; a miss is counted for the shooter and his team.
TEST(LoosePuck, TheShotsEntryAndCountsOfAMissOrABlock) {
    for (const Word result : {Word::Block, Word::Miss}) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        const bool block = result == Word::Block;
        g.clock.CurrentPeriod = 2;
        g.ice.ActingSlot = 2;
        g.participants.BlockerSlot = 13;
        g.flow.PlayResult = result;
        g.flow.PlaySituation = Word::OffenseZone;
        g.modes.ManualEntry = true;  // the loose puck as entered: the attack keeps it
        g.resolution.ManualBlockSide = 0;
        engine::WriteResultLogEntry(fx.ctx);
        ASSERT_EQ(g.log.PlayLogIndex, 1);
        const engine::PlayLogEntry& e = g.log.PlayLog[1];
        const std::string shot(engine::narration::Trim(e.Text.view()));
        engine::ResolveMissOrBlockBranch(fx.ctx);
        const std::string blocker(engine::frame::NameOf(g, 2, 13));
        EXPECT_EQ(std::string(engine::narration::Trim(e.Text.view())),
                  block ? shot + "(block-" + blocker + ")" : shot);
        EXPECT_EQ(std::string(engine::narration::Trim(e.Team.view())),
                  engine::narration::TeamAbbreviation(fx.ctx, block ? 2 : 1));
        for (const int k : {2, 3}) {
            EXPECT_EQ(g.Sides.SidePlayers[2][13].stats(k).BlockedShots, block ? 1 : 0) << k;
            EXPECT_EQ(g.Sides.SidePlayers[1][2].stats(k).MissedShots, block ? 0 : 1) << k;
        }
        EXPECT_EQ(g.resolution.TeamBlockedShots[2], block ? 1 : 0);
        EXPECT_EQ(g.resolution.PeriodBlockedShots[2][2], block ? 1 : 0);
        EXPECT_EQ(g.resolution.TeamMissedShots[1], block ? 0 : 1);
    }
}

TEST(LoosePuck, TheBranchesLinesAndTheirShares) {
    struct Case {
        const char* what;
        Word result;
        int manualSide;
        std::function<bool(const Game&)> counted;
        double share;
    };
    auto endsWith = [](const char* tail) {
        return [tail](const Game& g) {
            for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
                if (g.pbp.PbpLines[static_cast<std::size_t>(n)].ends_with(tail)) return true;
            return false;
        };
    };
    const Case cases[] = {
        // The attack keeps it (entered): a phrase line 1 time in 30, which writes a line.
        {"a loose-puck phrase now and then", Word::Miss, 0,
         [](const Game& g) { return g.pbp.PbpLineCount > 0; }, 1.0 / 30},
        // A block whose puck leaves the ice: "over the glass" on 1-2 of a d10.
        {"over the glass", Word::Block, -1, endsWith("over the glass"), 0.2},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kPlays = 6000;
        int counted = 0;
        for (int i = 0; i < kPlays; ++i) {
            g.pbp.ClearPlayLines();
            g.flow.PuckSide = 1;
            g.flow.DefendingSide = 2;
            g.flow.PlayResult = c.result;
            g.flow.PlaySituation = Word::OffenseZone;
            g.narration.ReboundDefenderSlot = 0;
            if (c.manualSide >= 0) {
                g.modes.ManualEntry = true;
                g.resolution.ManualBlockSide = c.manualSide;
            } else {
                g.narration.PuckOutOfPlay = true;  // every loose puck of this step leaves the ice
            }
            engine::ResolveMissOrBlockBranch(fx.ctx);
            counted += c.counted(g) ? 1 : 0;
        }
        EXPECT_NEAR(counted / double(kPlays), c.share, 0.02) << c.what;
    }
}

TEST(LoosePuck, ADefenceClearLeavesThePuckWithTheShooters) {
    // The defence clears it (entered as "clear" is not possible, so many draws): the shooting
    // side picks it up again in the neutral zone, in its own end on a d10 of 1-3.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    g.ice.SkatersOnIce = {0, 3, 5};  // two men down: 2-61 clear
    int clears = 0, ownEnd = 0;
    for (int i = 0; i < 6000; ++i) {
        g.narration.PuckOutOfPlay = false;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlayResult = Word::Miss;
        g.flow.PlaySituation = Word::OffenseZone;
        engine::ResolveMissOrBlockBranch(fx.ctx);
        if (g.narration.LoosePuckOutcome != Word::Clear) continue;
        ++clears;
        EXPECT_EQ(g.flow.PuckSide, 1);
        ownEnd += g.flow.PlaySituation == Word::DefenseZone;
    }
    ASSERT_GT(clears, 1000);
    EXPECT_NEAR(ownEnd / double(clears), 0.3, 0.04);
}

TEST(LoosePuck, TheReboundShotsChanceAndResult) {
    struct Case {
        const char* what;
        double shootingPct;
        bool emptyNet;
        double goal, save;
    };
    // Goal on a d100 up to 15 x the share, held 1..15; a save on 1-56 of the rest, never at an
    // empty net.
    const Case cases[] = {
        {"a 10 % shooter", 0.1, false, 0.02, 0.98 * 0.56},
        {"a sure shot held at 15", 1.2, false, 0.15, 0.85 * 0.56},
        {"at an empty net", 0.1, true, 0.02, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        for (int slot = 1; slot <= 20; ++slot) g.Sides.ShootingPct[1][slot] = c.shootingPct;
        g.ice.ExtraAttacker[2] = c.emptyNet ? 1 : 0;
        constexpr int kShots = 8000;
        int goals = 0, saves = 0;
        for (int i = 0; i < kShots; ++i) {
            g.flow.PuckSide = 1;
            g.ice.ActingSlot = 2;
            g.ice.ChosenSlot = 2;
            g.marks.PasserSlots = {0, 0};
            engine::ShootLooseRebound(fx.ctx);
            goals += g.flow.PlayResult == Word::Goal;
            saves += g.flow.PlayResult == Word::Save;
            EXPECT_NE(g.ice.ActingSlot, 0);
        }
        EXPECT_NEAR(goals / double(kShots), c.goal, 0.012) << c.what;
        EXPECT_NEAR(saves / double(kShots), c.save, 0.02) << c.what;
    }
}

}  // namespace
