// Saves and goals beyond the worked bands: the rebound draw's overrides as seeded shares, the
// diving save, a save's follow-ups and stoppage line, the goalie of record and his shutout
// remark, the dropped puck of a rebound, the goal's review and summary, and the goal's counts
// for power plays, plus-minus and the goalie. Narration is quiet where it would roll dice.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/resolution/GoalStatistics.h"
#include "engine/resolution/ResolutionSteps.h"
#include "engine/resolution/SaveRebound.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"

namespace {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

// --- the save's rebound --------------------------------------------------------------------------

TEST(SaveRebound, TheDrawWithItsOverrides) {
    // Each row changes one thing in a new fixture and gives the share of draws its predicate
    // should match. The predicate is a function, not a single word, because some rows count a
    // group of words or everything except one. A share and tolerance of 0 demand that not one draw
    // in 20000 matches.
    struct Case {
        const char* what;
        std::function<void(DriverFixture&)> setUp;
        std::function<bool(Word)> counted;
        // The share multiplies the band's width by what survives the later rolls. A rebound shot
        // has 2 rolls in 100, keeps 0.4 after its d10, then 0.9 for the freeze and 0.9 for the
        // assists fraction: 0.02 * 0.4 * 0.81 = 0.00648. A goalie's pass does not begin with
        // "REBOUND", so it loses only the freeze: 0.02 * 0.9 = 0.018.
        double share, tolerance;
    };
    auto is = [](Word w) { return [w](Word got) { return got == w; }; };
    auto zone = [](Word got) { return got == Word::ReboundOffenseZone || got == Word::ReboundNeutralZone; };
    // The four words that begin with "REBOUND", taken together so that the period-end row can show
    // none of them comes out.
    auto rebound = [](Word got) {
        return got == Word::ReboundShot || got == Word::ReboundOffenseZone ||
               got == Word::ReboundNeutralZone || got == Word::ReboundOutOfPlay;
    };
    auto none = [](DriverFixture&) {};
    // Even strength, a goalie without real assists, defencemen rated 65 (at least 7 + d3: the
    // zone band x 1.5 = 6). Every word then freezes one time in ten, and a word beginning
    // "REBOUND" when a fraction passes the shooter's 0.9 assists per 60 (one time in ten).
    const Case cases[] = {
        {"the goalie passes it out", none, is(Word::GoaliePass), 0.02 * 0.9, 0.003},
        {"a rebound shot survives its d10 four times in ten", none, is(Word::ReboundShot), 0.02 * 0.4 * 0.81,
         0.002},
        {"a zone rebound", none, zone, 0.06 * 0.81, 0.006},
        {"the defence takes it", none, is(Word::DefenseZone), 0.25 * 0.9, 0.012},
        {"out of play", none, is(Word::ReboundOutOfPlay), 0.03 * 0.81, 0.004},
        {"under the no-goalie-passing rule a pass is a save",
         [](DriverFixture& fx) { fx.league.Rules.LeagueRules.NoGoaliePassing = 1; }, is(Word::Save), 0.018,
         0.003},
        {"and never a pass", [](DriverFixture& fx) { fx.league.Rules.LeagueRules.NoGoaliePassing = 1; },
         is(Word::GoaliePass), 0, 0},
        {"a goalie of twenty real assists passes at the cap of 35",
         [](DriverFixture& fx) { fx.game->Sides.SidePlayers[2][19].Stats[0].Assists = 20; },
         is(Word::GoaliePass), 0.35 * 0.9, 0.012},
        {"a man up: the defence's band is 10",
         [](DriverFixture& fx) {
             // Index 0 is a placeholder, since sides count from 1: five shooters face four
             // defenders. The defence's band drops from 25 rolls in 100 to 10, and the one-in-ten
             // freeze leaves 0.09.
             fx.game->ice.SkatersOnIce = {0, 5, 4};
         },
         is(Word::DefenseZone), 0.1 * 0.9, 0.008},
        {"the defence's extra attacker counts for the shooters",
         [](DriverFixture& fx) {
             // The skater counts stay as the fixture has them, so the extra attacker alone must
             // move the edge. The expected share is the same 0.09 as in the man-up row.
             fx.game->ice.ExtraAttacker[2] = 1;
             fx.game->ice.ExtraAttackerOnIce[2] = 1;
         },
         is(Word::DefenseZone), 0.1 * 0.9, 0.008},
        {"no rebound when the period ran out in the play",
         [](DriverFixture& fx) {
             fx.game->clock.PeriodEndMarks = {1, 0};
         },
         rebound, 0, 0},
        {"nothing but a freeze when a penalty ends within 4 seconds",
         [](DriverFixture& fx) { fx.game->driver.ShortestBoxSecondsCopy = 4; },
         [](Word got) { return got != Word::Freeze; }, 0, 0},
        {"a penalty ending in 10 seconds changes nothing",
         [](DriverFixture& fx) { fx.game->driver.ShortestBoxSecondsCopy = 10; }, is(Word::DefenseZone), 0.225,
         0.012},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        c.setUp(fx);
        constexpr int kSaves = 20000;
        int counted = 0;
        for (int i = 0; i < kSaves; ++i) {
            // The word is blanked before every draw, so a result left by the previous one cannot
            // be counted twice.
            g.marks.SaveFollowUp = Word::Empty;
            engine::ResolveSaveRebound(fx.ctx);
            counted += c.counted(g.marks.SaveFollowUp) ? 1 : 0;
        }
        // For a share of 0.225 over 20000 draws one standard deviation is about 0.003, so the
        // tolerance of 0.012 is about four of them. Fewer draws would need wider tolerances.
        EXPECT_NEAR(counted / double(kSaves), c.share, c.tolerance) << c.what;
    }
}

// --- the save branch -----------------------------------------------------------------------------

TEST(SaveBranch, ALongClearSometimesMakesTheGoalieDive) {
    // Declared before the fixture, which is given the address of its services, so that it is
    // destroyed after the fixture.
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    constexpr int kClears = 6000;
    int dives = 0, offBoards = 0, offGlass = 0;
    for (int i = 0; i < kClears; ++i) {
        g.pbp.ClearPlayLines();
        // Sides and result are set again for every clear, because resolving the previous one may
        // have changed them.
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlayResult = Word::ClearSave;
        g.incident.DefendingGoalieName = "Keeper";
        // A dive is recognised by what is absent: the save narration's call count does not move
        // during the step. Hence the count is taken just before the branch runs.
        const int describedBefore = quiet.shot.count("DescribeSave");
        engine::ResolveSaveBranch(fx.ctx);
        // Both tallies come before the early continue, so they cover every clear and not just the
        // dives.
        offBoards += g.pbp.PbpLines[1] == "off the boards";
        offGlass += g.pbp.PbpLines[1] == "off the glass";
        if (quiet.shot.count("DescribeSave") > describedBefore) continue;
        // A diving save: no rebound drawn, no save told, always a faceoff in the defending end.
        ++dives;
        EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffDefense21);
        EXPECT_EQ(g.flow.PuckSide, 1);
        // Play lines are numbered from 1, so the count is also the index of the last line told.
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)], "and makes the save!");
    }
    // One standard deviation here is about 0.0023, so the tolerance is a little over three of them
    // around 200 expected dives.
    EXPECT_NEAR(dives / double(kClears), 1.0 / 30, 0.008);
    // A d2 of 1 sends it off the boards, and a d4 of 1 then off the glass instead.
    EXPECT_NEAR(offBoards / double(kClears), 0.5 * 0.75, 0.025);
    // The d4 takes a quarter of the clears the d2 sent wide: 0.5 * 0.25 = 0.125, about 750 of
    // 6000, which leaves 0.375 for the boards.
    EXPECT_NEAR(offGlass / double(kClears), 0.5 * 0.25, 0.02);
}

TEST(SaveBranch, AFrozenSaveStopsPlayUnlessADelayedPenaltyWasJustSignalled) {
    struct Case {
        int delayed;
        int lineKind;
    };
    // Only state 1 leaves the line's kind at 0. States 0 and 2 both mark it 2, so a test for "not
    // zero" in the branch would fail the last row.
    const Case cases[] = {{0, 2}, {1, 0}, {2, 2}};
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.modes.ManualEntry = true;  // the entry freezes it
        g.resolution.ManualBlockSide = 0;
        g.box.DelayedPenaltyState = c.delayed;
        // A line is planted as the last one told, so there is a known place, index 1, to read the
        // kind from.
        g.pbp.PbpLines[1] = "saved by Keeper";
        g.pbp.PbpLineCount = 1;
        g.flow.PlayResult = Word::Save;
        engine::ResolveSaveBranch(fx.ctx);
        // The faceoff is the same in all three rows; the delayed penalty changes the line's kind
        // and not where play resumes.
        EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffDefense21);
        EXPECT_EQ(g.pbp.PbpLineKinds[1], c.lineKind) << c.delayed;
    }
}

// Saves of the visitors' offensive-zone shots, `saves` of them, each whose follow-up is the
// defenders' clear handed to `cleared`; how many there were.
template <class Fn>
int forEachClearedRebound(DriverFixture& fx, int saves, Fn cleared) {
    Game& g = *fx.game;
    int clears = 0;
    for (int i = 0; i < saves; ++i) {
        g.pbp.ClearPlayLines();
        // The summary count goes back to 0 so that the entry a callback reads at that index
        // belongs to this save.
        g.pbp.EventSummaryCount = 0;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        // The situation must be restored each time, because the branch overwrites it with the zone
        // the clear ends in, and that is what the callbacks look at.
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayResult = Word::Save;
        if (engine::ResolveSaveBranch(fx.ctx)) continue;  // a rebound shot
        if (g.marks.SaveFollowUp != Word::Clear) continue;
        ++clears;
        // The callback runs before the next pass resets anything, so it sees the game exactly as
        // the branch left it.
        cleared(g);
    }
    return clears;
}

TEST(SaveBranch, ClearedReboundsStayWithTheShootersMostlyInTheNeutralZone) {
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    int ownEnd = 0;
    const int clears = forEachClearedRebound(fx, 40000, [&](const Game& g) {
        EXPECT_EQ(g.flow.PuckSide, 1);
        ownEnd += g.flow.PlaySituation == Word::DefenseZone;
    });
    // The clear's band is 5 rolls in 100, less the one in ten that freezes, so 40000 saves should
    // give about 1800 clears. The assertion keeps the share below from resting on a handful of
    // them, or on a division by zero.
    ASSERT_GT(clears, 1000);
    EXPECT_NEAR(ownEnd / double(clears), 0.1, 0.03);
}

// The defenders' clear after a save is told by where it ends: all the way down when the shooters
// take it up again in their own end, to the neutral zone otherwise.
TEST(SaveBranch, AClearedReboundIsToldByTheZoneItEndsIn) {
    // No quiet services here: the wording itself is under test, so the fixture's own narration has
    // to run.
    DriverFixture fx;
    int allTheWay = 0;
    const int clears = forEachClearedRebound(fx, 20000, [&](const Game& g) {
        const std::string& told = g.pbp.EventSummaryLines[static_cast<std::size_t>(g.pbp.EventSummaryCount)];
        const bool ownEnd = g.flow.PlaySituation == Word::DefenseZone;
        allTheWay += ownEnd;
        const std::string end =
            ownEnd ? " clears the puck all the way down" : " clears the puck to the neutral zone";
        // The length is checked first because the subtraction below is unsigned: a shorter text
        // would wrap round and make substr throw. Inside a lambda ASSERT leaves only the lambda,
        // so the remaining saves are still played.
        ASSERT_GE(told.size(), end.size()) << told;
        EXPECT_EQ(told.substr(told.size() - end.size()), end) << told;
    });
    ASSERT_GT(clears, 200);
    // Without at least one clear all the way down, the loop would have checked only the
    // neutral-zone wording.
    EXPECT_GT(allTheWay, 0);
}

TEST(SaveBranch, TheShotsCountsAndTheGoalieOfRecord) {
    struct Case {
        const char* what;
        int shooters, defenders;
        int goalieAtStart;  // in net when the step began; 19 is there now
        int ppShots;
    };
    const Case cases[] = {
        {"even strength", 5, 5, 19, 0},
        {"a power play", 5, 4, 19, 1},
        {"a goalie changed during the step: the one who began it is charged", 5, 5, 20, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        // Manual entry freezes the save, so no follow-up is drawn and each count comes from
        // exactly one shot.
        g.modes.ManualEntry = true;
        g.resolution.ManualBlockSide = 0;
        g.ice.SkatersOnIce = {0, c.shooters, c.defenders};
        // Place 6 of the remembered lineup is the goalie's. The last row puts 20 there while 19 is
        // in net, which separates the goalie who began the step from the one there at its end.
        g.marks.PreviousOnIce[2][6] = c.goalieAtStart;
        g.flow.PlayResult = Word::Save;
        engine::ResolveSaveBranch(fx.ctx);
        EXPECT_EQ(g.Sides.SidePlayers[1][2].PowerPlayShots[1], c.ppShots) << c.what;
        EXPECT_EQ(g.Sides.SidePlayers[2][c.goalieAtStart].Stats[2].Saves, 1) << c.what;
        EXPECT_EQ(g.endStage.GoalieSaveRun[2][c.goalieAtStart], 1) << c.what;
        // Checked only when the two goalies differ; in the other rows slot 19 is the one charged
        // and holds 1.
        if (c.goalieAtStart != 19) {
            EXPECT_EQ(g.Sides.SidePlayers[2][19].Stats[2].Saves, 0) << c.what;
        }
    }
}

TEST(SaveBranch, LastGamesShutoutIsRemarkedOnAFrozenLongClear) {
    struct Case {
        const char* what;
        Word result;
        int lastGameShutout;
        const char* kind;
        bool remark;
    };
    // The remark needs a long clear, a shutout last game and a game that is no exhibition. Each
    // later row takes away one of the three.
    const Case cases[] = {
        {"a frozen long clear", Word::ClearSave, 1, "R", true},
        {"a frozen shot", Word::Save, 1, "R", false},
        {"no shutout last game", Word::ClearSave, 0, "R", false},
        {"an exhibition", Word::ClearSave, 1, "E", false},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.Sides.GameKind = std::string(c.kind);
        core::PlayerRecord& keeper = g.Sides.SidePlayers[2][19];
        keeper.LastGameShutout = static_cast<std::uint8_t>(c.lastGameShutout);
        keeper.LastShutoutOpponent = std::string("Riverton");
        keeper.LastShutoutShots = 31;
        g.incident.DefendingGoalieName = "Keeper";
        g.modes.ManualEntry = true;
        g.resolution.ManualBlockSide = 0;
        g.flow.PlayResult = c.result;
        engine::ResolveSaveBranch(fx.ctx);
        int remarks = 0;
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
            remarks += g.pbp.PbpLines[static_cast<std::size_t>(n)] ==
                       "Keeper shutout Riverton last game on 31 shots";
        EXPECT_EQ(remarks, c.remark ? 1 : 0) << c.what;
        // The noted flag must follow the remark: setting it without the line would record
        // something never told.
        EXPECT_EQ(g.announce.LastGameNoted[2][19], c.remark ? 1 : 0) << c.what;
    }
}

TEST(SaveReboundShot, TheGoalieDropsThePuckOneTimeIn200) {
    QuietServices quiet;
    DriverFixture fx(&quiet.services);
    Game& g = *fx.game;
    constexpr int kShots = 100000;
    int dropped = 0, goals = 0, misses = 0, saves = 0;
    for (int i = 0; i < kShots; ++i) {
        g.pbp.ClearPlayLines();
        g.pbp.PbpLines[0].clear();
        // The rebound goes to another skater, so the saved shot's shooter and the empty passers
        // are put back before each try.
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        g.marks.PasserSlots = {0, 0};
        g.incident.DefendingGoalieName = "Keeper";
        engine::TakeReboundShot(fx.ctx);
        EXPECT_EQ(g.marks.ShotZone, 1);  // a rebound is shot from in close
        if (g.pbp.PbpLines[0] != "Keeper freezes the puck") continue;
        ++dropped;
        goals += g.flow.PlayResult == Word::Goal;
        misses += g.flow.PlayResult == Word::Miss;
        saves += g.flow.PlayResult == Word::Save;
    }
    EXPECT_NEAR(dropped / double(kShots), 0.005, 0.001);
    ASSERT_GT(dropped, 300);
    // A save, a miss on a d5 of 1, then a goal on a d100 of 30 or less whatever came before.
    EXPECT_NEAR(goals / double(dropped), 0.3, 0.08);
    // The goal roll comes last and overrides 30 in 100, so the earlier outcomes keep 0.7 of their
    // share: a miss 0.2 * 0.7 = 0.14, a save 0.8 * 0.7 = 0.56.
    EXPECT_NEAR(misses / double(dropped), 0.14, 0.06);
    EXPECT_NEAR(saves / double(dropped), 0.56, 0.08);
}

// --- goals ---------------------------------------------------------------------------------------

struct GoalState {
    // Members are initialised in the order declared: the fixture needs the address of the quiet
    // services, and the game reference needs the fixture. Reordering them would use a member
    // before it exists.
    QuietServices quiet;
    DriverFixture fx{&quiet.services};
    Game& g = *fx.game;
    explicit GoalState(Word result = Word::Goal) {
        g.ice.CurrentGoalies = {0, 19, 19};
        g.flow.PlayResult = result;
        g.ice.ActingSlot = 2;
        g.marks.PasserSlots = {1, 3};
    }
};

TEST(GoalBranch, OneGoalInTwentyFourIsReviewed) {
    struct Case {
        int rule, extraAttacker;
        double share;
    };
    // A review needs the rule switched on and no extra attacker for the defenders. With both met,
    // 6000 goals should bring about 250 reviews.
    const Case cases[] = {{1, 0, 1.0 / 24}, {0, 0, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        GoalState s;
        s.fx.league.Rules.LeagueRules.VideoReview = static_cast<std::uint8_t>(c.rule);
        constexpr int kGoals = 6000;
        for (int i = 0; i < kGoals; ++i) {
            s.g.pbp.ClearPlayLines();
            s.g.flow.PuckSide = 1;
            s.g.flow.DefendingSide = 2;
            s.g.flow.PlayResult = Word::Goal;
            s.g.ice.ActingSlot = 2;
            s.g.ice.ExtraAttacker[2] = c.extraAttacker;
            // The summary starts empty for each goal, so 6000 of them do not pile up in it.
            s.g.endStage.ScoringSummaryCount = 0;
            engine::ResolveGoalBranch(s.fx.ctx);
        }
        EXPECT_NEAR(s.quiet.shot.count("DescribeGoalConfirmed") / double(kGoals), c.share, 0.01)
            << c.rule << " " << c.extraAttacker;
    }
}

TEST(GoalBranch, ALongClearIntoTheNetIsUnassisted) {
    // The state still carries passers 1 and 3, so the test shows the branch dropping them and
    // turning the long clear into a plain goal.
    GoalState s(Word::ClearGoal);
    s.g.incident.DefendingGoalieName = "Keeper";
    engine::ResolveGoalBranch(s.fx.ctx);
    EXPECT_EQ(s.g.pbp.PbpLines[1], "Player1-2 clears it");
    EXPECT_EQ(s.g.marks.PasserSlots, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.g.flow.PlayResult, Word::Goal);
    EXPECT_EQ(s.g.Sides.SidePlayers[1][1].Stats[2].Assists, 0);
    EXPECT_EQ(s.g.endStage.ScoringSummary[1], " EV  HAR Player1-2, unassisted");
}

TEST(GoalBranch, NoSecondAssistWithoutAFirst) {
    GoalState s;
    s.g.marks.PasserSlots = {0, 3};
    s.g.modes.ManualEntry = true;  // no narrated teammate is looked for
    engine::ResolveGoalBranch(s.fx.ctx);
    // The lone second passer is wiped, not moved up to first, and earns no assist.
    EXPECT_EQ(s.g.marks.PasserSlots, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.g.Sides.SidePlayers[1][3].Stats[2].Assists, 0);
}

TEST(GoalBranch, StrengthAndTickerOfTheSummary) {
    struct Case {
        int skatersP, skatersD, goalsBefore;
        const char* summary;
        const char* ticker;
    };
    const Case cases[] = {
        {4, 5, 0, " SH  HAR Player1-2, assisted by Player1-1 and Player1-3", "HAR Player1-2"},
        {5, 5, 2, " EV  HAR Player1-2, assisted by Player1-1 and Player1-3", "HAR Player1-2 (Hat Trick)"},
        {5, 5, 3, " EV  HAR Player1-2, assisted by Player1-1 and Player1-3", "HAR Player1-2 (4th)"},
    };
    for (const Case& c : cases) {
        GoalState s;
        s.g.ice.SkatersOnIce = {0, c.skatersP, c.skatersD};
        // The ticker counts the goal being scored: 2 before make this the third and a hat trick, 3
        // before give "(4th)", and 0 leave the bare name.
        s.g.Sides.SidePlayers[1][2].Stats[2].Goals = static_cast<std::uint8_t>(c.goalsBefore);
        engine::ResolveGoalBranch(s.fx.ctx);
        EXPECT_EQ(s.g.endStage.ScoringSummary[1], c.summary);
        EXPECT_EQ(s.g.endStage.TickerText, c.ticker);
    }
}

// --- the goal's counts ---------------------------------------------------------------------------

TEST(GoalStatistics, PowerPlaysThatGoOnAndTheSecondGoalOfOne) {
    // In the rows below kind 1 is a minor, 2 a major and 5 a double minor.
    struct Case {
        const char* what;
        int boxKind, boxSeconds, substituted, guard, opportunities;
        int opportunitiesAfter, guardAfter;
        bool powerPlayGoesOn;
    };
    // A major, or a double minor with more than 120 seconds left, goes on after the goal and
    // counts as a new opportunity while the guard is at most 1 after this goal; a second goal
    // within one penalty situation (guard 2 or more) takes an opportunity back. A penalty whose
    // player was replaced on the ice no longer keeps the side short.
    const Case cases[] = {
        {"a minor ends", 1, 60, 0, 0, 1, 1, 1, false},
        {"a first goal keeps the opportunities counted", 1, 60, 0, 0, 2, 2, 1, false},
        {"a major goes on", 2, 200, 0, 0, 1, 2, 1, true},
        {"a double minor with 200 left goes on", 5, 200, 0, 0, 1, 2, 1, true},
        {"a double minor with 100 left does not", 5, 100, 0, 0, 1, 1, 1, false},
        {"a second goal in the same power play", 1, 60, 0, 1, 2, 1, 2, false},
        {"the second goal during a major", 2, 200, 0, 1, 2, 1, 2, true},
        {"a major served by a substitute does not go on", 2, 200, 1, 0, 1, 1, 1, false},
        {"nor a double minor served by one", 5, 200, 1, 0, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        GoalState s;
        Game& g = s.g;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.ice.SkatersOnIce = {0, 5, 4};
        g.box.PenaltyBoxSeconds[2][5] = c.boxSeconds;
        g.box.PenaltyKindCode[2][5] = c.boxKind;
        g.box.PenaltySubstituted[2][5] = c.substituted;
        g.specialTeams.PowerPlayCountGuard = c.guard;
        g.specialTeams.PowerPlayOpportunities[1] = c.opportunities;
        // Cleared first, so that a 1 afterwards can only have been set by the count itself.
        g.flow.PowerPlaySide = 0;
        engine::CountGoal(s.fx.ctx);
        // A first goal during a major moves the guard from 0 to 1 and the opportunities from 1 to
        // 2. A second moves the guard from 1 to 2, which takes one back, 2 to 1, and adds none
        // although the power play goes on.
        EXPECT_EQ(g.specialTeams.PowerPlayOpportunities[1], c.opportunitiesAfter) << c.what;
        EXPECT_EQ(g.specialTeams.PowerPlayCountGuard, c.guardAfter) << c.what;
        EXPECT_EQ(g.flow.PowerPlaySide, c.powerPlayGoesOn ? 1 : 0) << c.what;
        EXPECT_EQ(g.endStage.TeamPowerPlayGoals[1], 1) << c.what;
    }
}

TEST(GoalStatistics, TheGoalsOtherCounts) {
    struct Case {
        const char* what;
        int skatersP, skatersD;
        bool penaltyShot, emptyNet, rebound;
        int manpowerIndex;
        int zone, emptyNetGoals, scorerPlusMinus;
    };
    // Four on three is a power-play goal and leaves the scorer's plus-minus at 0, while four on
    // four gives him 1. The penalty shot is filed under its own index and is not an empty-net
    // goal, even with the net empty.
    const Case cases[] = {
        {"four on four", 4, 4, false, false, false, 3, 2, 0, 1},
        {"four on three", 4, 3, false, false, false, 4, 2, 0, 0},
        {"a penalty shot at an empty net", 5, 5, true, true, false, engine::kPenaltyGoalIndex, 2, 0, 1},
        {"a rebound goal is from in close", 5, 5, false, false, true, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        GoalState s;
        Game& g = s.g;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.ice.SkatersOnIce = {0, c.skatersP, c.skatersD};
        g.flow.PlaySituation = c.penaltyShot ? Word::PenaltyShot : Word::OffenseZone;
        if (c.emptyNet) {
            g.ice.ExtraAttacker[2] = 1;
            g.ice.ExtraAttackerOnIce[2] = 1;
        }
        g.resolution.ReboundShotStep = c.rebound ? 1 : 0;
        // Every row starts from zone 2, so the rebound row's zone 1 shows that the rebound step
        // overrides the stored zone.
        g.marks.ShotZone = 2;
        // Both the stored run and this game's run start at 12, so the zeros below prove that a
        // goal ends them.
        g.Sides.SidePlayers[2][19].SavesInARow = 12;
        g.endStage.GoalieSaveRun[2][19] = 12;
        engine::CountGoal(s.fx.ctx);
        const core::PlayerRecord& scorer = g.Sides.SidePlayers[1][2];
        EXPECT_EQ(g.endStage.TeamGoalsByManpower[1][static_cast<std::size_t>(c.manpowerIndex)], 1) << c.what;
        EXPECT_EQ(scorer.GoalsByZone[core::PlayerRecord::zoneIndex(3, c.zone)], 1) << c.what;
        EXPECT_EQ(scorer.Stats[2].EmptyNetGoals, c.emptyNetGoals) << c.what;
        EXPECT_EQ(scorer.Stats[2].PlusMinus, c.scorerPlusMinus) << c.what;
        if (!c.emptyNet) {
            EXPECT_EQ(g.Sides.SidePlayers[2][19].SavesInARow, 0) << c.what;
            EXPECT_EQ(g.endStage.GoalieSaveRun[2][19], 0) << c.what;
        }
    }
}

}  // namespace

// A rebound to the neutral zone is always knocked away by the defenceman the rebound draw put
// nearest the puck, and named by him; one to the attacking zone is, one time in five.
TEST(SaveBranch, TheDefencemanNearestAReboundIsTheOneWhoClearsIt) {
    DriverFixture fx;
    Game& g = *fx.game;
    // Index 0 counts rebounds to the neutral zone and index 1 those to the attacking zone,
    // matching k below.
    std::array<int, 2> rebounds{}, cleared{};
    for (int i = 0; i < 40000; ++i) {
        g.pbp.ClearPlayLines();
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlaySituation = Word::OffenseZone;
        g.flow.PlayResult = Word::Save;
        if (engine::ResolveSaveBranch(fx.ctx)) continue;
        const Word follow = g.marks.SaveFollowUp;
        if (follow != Word::ReboundNeutralZone && follow != Word::ReboundOffenseZone) continue;
        const std::size_t k = follow == Word::ReboundNeutralZone ? 0 : 1;
        ++rebounds[k];
        const int slot = g.narration.ReboundDefenderSlot;
        // Places 4 and 5 of the lineup hold the defence pair; the slot the draw remembered must be
        // one of those two.
        ASSERT_TRUE(slot == g.ice.OnIceSlots[2][4] || slot == g.ice.OnIceSlots[2][5]);
        const std::string name = g.Sides.SidePlayers[2][slot].ShortName;
        bool named = false;
        for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
            const std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Either wording counts, provided it opens with the clear and names this
            // defenceman.
            named = named || line.rfind("knocked away by " + name, 0) == 0 ||
                    line.rfind(name + " gets it out", 0) == 0;
        }
        cleared[k] += named;
    }
    // The two minimums differ because neutral-zone rebounds are much rarer. Their check below is
    // exact and needs few, while the one-in-five share needs many.
    ASSERT_GT(rebounds[0], 30);
    ASSERT_GT(rebounds[1], 1000);
    EXPECT_EQ(cleared[0], rebounds[0]);
    // At the minimum of 1000 rebounds one standard deviation is about 0.013, so the tolerance is
    // about three of them.
    EXPECT_NEAR(cleared[1] / double(rebounds[1]), 0.2, 0.04);
}
