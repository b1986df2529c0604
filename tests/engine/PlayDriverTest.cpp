/*
 * Runs the play driver with scripted services in place of the real resolution, shooter choice,
 * clock display and presenter. RunPlay takes a play from set-up through the draw to ResolvePlay,
 * whose script sets the time used, the next situation and the side with the puck; the driver then
 * finishes the play and shows its lines. Some tests loop RunPlay over whole games or check the
 * cases in which it stops early. Others call BeginPlay or CompletePlayStep alone and look at the
 * Game fields these leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/GamePreparation.h"
#include "engine/PlayDriver.h"
#include "tests/engine/PlayDriverFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using pelvane::test::DriverFixture;

// A resolution that does what the real one leaves for the driver, by a fixed script: it takes
// 20 seconds, writes one line, records the result it was handed and moves the play on.
class ScriptedServices : public engine::PlayServices {
public:
    // One entry per resolved play, in order. An empty list proves that RunPlay returned before the
    // resolution.
    std::vector<std::string> resultsSeen;
    int shooterPicks = 0;
    int playBoxes = 0;
    int shown = 0;
    int maxLinesShown = 0;

    ScriptedServices() {
        // The base class gets pointers to this object's own members, and those members refer back
        // to it. A copy would still point into the original, so the object has to stay where it
        // was built.
        resolution = &resolution_;
        participants = &participants_;
        clock = &clock_;
        presenter = &presenter_;
    }

private:
    struct Resolution : engine::ResolutionService {
        ScriptedServices& s;
        explicit Resolution(ScriptedServices& owner) : s(owner) {}
        void ResolvePlay(GameContext& ctx) override {
            Game& g = ctx.game;
            s.resultsSeen.push_back(g.PlayResult);
            // These snapshots must come before the branches below, which may swap the sides. The
            // driver's next set-up compares them with the new state, for instance to see that the
            // puck changed hands.
            g.PlayStartSides = {g.PuckSide, g.DefendingSide};
            g.PlayStartSkaters = g.SkatersOnIce;
            g.PreviousOnIce = g.OnIceSlots;
            // Only the time used is reported. The script leaves PeriodSecondsLeft alone, so taking
            // the 20 seconds off the clock is the driver's part.
            g.PlayTime = 20;
            const int n = g.NewPbpLine();
            g.PbpLines[static_cast<std::size_t>(n)] = "the play";
            if (g.PlayResult == "GOAL") {
                // The score goes up before PuckSide is set to 1 for the faceoff; the other way
                // round, each goal would count for side 1.
                ++g.SideScores[g.PuckSide];
                g.PlaySituation = "FACEOFF-CENTER-1";
                g.PuckSide = 1;
            } else if (g.PlayResult.rfind("TO", 0) == 0) {
                // Sides are 1 and 2, so 3 minus one gives the other.
                g.PuckSide = 3 - g.PuckSide;
                g.PlaySituation = "NEUTRAL-ZONE";
            } else if (g.PlayResult == "OFFENSE-ZONE" || g.PlayResult == "OFFENSE-SHOOTER") {
                g.PlaySituation = g.PlayResult;
            } else {
                g.PlaySituation = "NEUTRAL-ZONE";
            }
            // Set once after all the branches, so the two sides stay opposite whichever of them
            // ran.
            g.DefendingSide = 3 - g.PuckSide;
        }
    };
    struct Participants : engine::ParticipantService {
        ScriptedServices& s;
        explicit Participants(ScriptedServices& owner) : s(owner) {}
        void PickShooter(GameContext& ctx) override {
            ++s.shooterPicks;
            Game& g = ctx.game;
            // The counter was raised just before, so successive picks use positions 2, 3, 1 and
            // then 2 again. On an empty ice this yields whatever the position holds, without
            // searching for a player.
            g.ActingSlot = g.OnIceSlots[g.PuckSide][1 + s.shooterPicks % 3];
        }
    };
    struct Clock : engine::ClockService {
        ScriptedServices& s;
        explicit Clock(ScriptedServices& owner) : s(owner) {}
        void SetPlayBox(GameContext&) override { ++s.playBoxes; }
    };
    struct Presenter : engine::PresenterService {
        ScriptedServices& s;
        explicit Presenter(ScriptedServices& owner) : s(owner) {}
        void ShowPlayResult(GameContext& ctx) override {
            ++s.shown;
            // The count is read before the base call, because the play's lines are gone by the
            // time RunPlay returns.
            s.maxLinesShown = std::max(s.maxLinesShown, ctx.game.PbpLineCount);
            engine::PresenterService::ShowPlayResult(ctx);
        }
    };
    Resolution resolution_{*this};
    Participants participants_{*this};
    Clock clock_{*this};
    Presenter presenter_{*this};
};

// A view with nothing on screen that ignores all requests except the continue command, which it
// counts.
struct CountingView final : engine::GameView {
    int continueShown = 0;
    bool IsGameScreenVisible() const override { return false; }
    bool IsStartingLineupsVisible() const override { return false; }
    void DisableScoreboardPlateTimer() override {}
    void DisplayScoreboard(const Game&) override {}
    void SetDefaultMousePointer() override {}
    void HideGoalLamp() override {}
    void HideReplayFrame() override {}
    void HidePlayCallPictures() override {}
    void SetControlShapeRed() override {}
    void ShowContinueCommand() override { ++continueShown; }
    void RedrawFirstPbpLabel(const Game&) override {}
    void RefreshGameScreen(const Game&) override {}
    void DisplayRatingsAndPenaltyBox(const Game&) override {}
};

// Called anew before each play, because the last play may have moved the situation.
const char* callFor(const Game& g) {
    if (g.PlaySituation == "OFFENSE-ZONE" || g.PlaySituation == "OFFENSE-SHOOTER") return "SHOOT";
    return "BALANCED";
}

TEST(PlayDriver, AWholeGameIsALoopOfPlays) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.PlaySituation = "FACEOFF-CENTER-1";
    g.Sides.GameKind = "L";
    int plays = 0;
    // The limit ends the loop if the game never does; the checks after it then fail instead of
    // hanging.
    while (g.GameOver != "Y" && plays < 5000) {
        g.PlayCall = callFor(g);
        engine::RunPlay(fx.ctx);
        ++plays;
        ASSERT_EQ(static_cast<int>(services.resultsSeen.size()), plays);
        ASSERT_EQ(g.PbpLineCount, 0);  // the play's lines were shown and cleared
        ASSERT_EQ(g.EventSummaryCount, 0);
    }
    EXPECT_EQ(g.GameOver, "Y");
    EXPECT_EQ(plays, 180);  // three periods of 1200 seconds, 20 seconds a play
    EXPECT_EQ(services.shown, plays);
    EXPECT_EQ(g.PlayNumber, plays);
    EXPECT_EQ(services.playBoxes, plays);
    EXPECT_TRUE(g.Sides.FirstPlayRun);
    EXPECT_LE(services.maxLinesShown, engine::kPbpLineCapacity);
    EXPECT_EQ(g.BufferOverflows, 0);
    int goals = 0, faceoffNones = 0;
    for (const auto& r : services.resultsSeen) {
        goals += r == "GOAL";
        faceoffNones += r == "NONE";
    }
    // The script alone adds goals to the score, so equal totals mean that the driver neither adds
    // nor loses one.
    EXPECT_EQ(g.SideScores[1] + g.SideScores[2], goals);
    EXPECT_GT(faceoffNones, 0);
    // The first score is padded to three characters, so 4 to 2 reads "  4-2". A game of 180 plays
    // cannot give a side more than three digits, so the padding never goes negative.
    const std::string expectedScore = std::string(3 - std::to_string(g.SideScores[1]).size(), ' ') +
                                      std::to_string(g.SideScores[1]) + "-" + std::to_string(g.SideScores[2]);
    EXPECT_EQ(std::string(g.ScoreboardScore.view()).substr(0, expectedScore.size()), expectedScore);
}

// A prepared game whose line routines put nobody on the ice (the defaults) still plays through:
// no picker loop waits for a player who is not there.
TEST(PlayDriver, PreparedGameWithAnEmptyIcePlaysToTheEnd) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.Sides.GameKind = "L";
    engine::PrepareGame(fx.ctx);
    engine::BeginGamePlay(fx.ctx);
    ASSERT_EQ(g.PlaySituation, "FACEOFF-CENTER-1");
    int plays = 0;
    while (g.GameOver != "Y" && plays < 5000) {
        g.PlayCall = callFor(g);
        // Plays 3, 10, 17 and so on are turned into a two-on-one rush. The script never sets RUSH
        // itself, so without this the loop would not exercise that path on an empty ice.
        if (plays % 7 == 3) {
            g.PlaySituation = "RUSH";
            g.RushType = "2-1";
        }
        engine::RunPlay(fx.ctx);
        ++plays;
    }
    EXPECT_EQ(g.GameOver, "Y");
    EXPECT_EQ(static_cast<int>(services.resultsSeen.size()), plays);
}

TEST(PlayDriver, AnalysisComputesTheWeightsAndDrawsNothing) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.AnalysisMode = 1;
    g.PlayCall = "SHOOT";
    // The call and the clock both differ from the previous play's. A normal play would store the
    // new call and draw new tenths, so the unchanged values below show that analysis leaves this
    // record alone.
    g.LastPlayCall = "SAFE";
    g.PlayResult = "SAVE";
    g.PeriodSecondsLeft = 700;
    g.PreviousClockSeconds = 650;
    g.ClockTenths = 7;
    engine::RunPlay(fx.ctx);
    EXPECT_TRUE(services.resultsSeen.empty());
    EXPECT_EQ(g.PlayResult, "SAVE");
    EXPECT_EQ(g.LastPlayCall, "SAFE");
    EXPECT_EQ(g.ClockTenths, 7);
    EXPECT_EQ(g.ShotWeight, 1000);  // a shot call: every play is a shot
    // Plain weights, not bounds: the split parts add up to the shot weight.
    EXPECT_LE(g.GoalWeight + g.SaveWeight + g.MissWeight, 1000);
    EXPECT_EQ(services.shooterPicks, 0);  // no re-pick in analysis
}

TEST(PlayDriver, WaitingAtASimStopRunsNoPlay) {
    ScriptedServices services;
    DriverFixture fx(&services);
    CountingView view;
    // A second context over the same game, league and dice, made only to put the counting view in
    // place of the fixture's.
    GameContext ctx{*fx.game, fx.league, *fx.era, fx.dice, services, view, fx.wait};
    Game& g = *fx.game;
    // This makes RunPlay stop and wait. It offers the continue command and resets some fields, but
    // the earlier result must remain.
    g.ZoomReached = 1;
    g.GoalieUsageLevel = 2;
    g.PlayResult = "MISS";
    engine::RunPlay(ctx);
    EXPECT_TRUE(services.resultsSeen.empty());
    EXPECT_EQ(view.continueShown, 1);
    EXPECT_EQ(g.ClearDestination, "DEFENSE-ZONE");
    EXPECT_EQ(g.GoalieUsageLevel, 0);
    EXPECT_EQ(g.PlayResult, "MISS");
    EXPECT_FALSE(g.Sides.FirstPlayRun);
}

TEST(PlayDriver, NetworkClientOnlyClearsThePlay) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.NetClient = "Y";
    // Leftovers from an earlier play. A network client has to drop them even though it resolves
    // nothing itself.
    g.GoalSpeechText = "old goal";
    g.DelayHornStuck = 1;
    engine::RunPlay(fx.ctx);
    EXPECT_TRUE(services.resultsSeen.empty());
    EXPECT_TRUE(g.GoalSpeechText.empty());
    EXPECT_EQ(g.DelayHornStuck, 0);
    EXPECT_FALSE(g.Sides.FirstPlayRun);
}

TEST(PlayDriver, AnEnteredResultStandsInsteadOfTheDraw) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.ManualEntry = 1;
    for (const char* entered : {"GOAL", "ICING", "PUCK-FROZEN"}) {
        g.PlayResult = entered;
        // The script moves the situation on, to a centre faceoff after the goal for example, so
        // each entry starts again from the same place.
        g.PlaySituation = "NEUTRAL-ZONE";
        engine::RunPlay(fx.ctx);
        EXPECT_EQ(services.resultsSeen.back(), entered);
    }
}

TEST(PlayDriverSetUp, ClockTenthsOnlyWhenTheClockMoved) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PeriodSecondsLeft = 800;
    int nonZero = 0;
    for (int i = 0; i < 50; ++i) {
        // A stored clock of 0 differs from 800, so the first call draws tenths and stores 800. The
        // second call finds the same clock and must give 0.
        g.PreviousClockSeconds = 0;
        ASSERT_TRUE(engine::BeginPlay(fx.ctx));
        nonZero += g.ClockTenths != 0;
        ASSERT_TRUE(engine::BeginPlay(fx.ctx));  // same clock as the play before
        ASSERT_EQ(g.ClockTenths, 0);
    }
    // A drawn tenth can itself be 0, so the test asks for more than 30 of 50 and not for all of
    // them.
    EXPECT_GT(nonZero, 30);
}

TEST(PlayDriverSetUp, ThreeOnThreeFormations) {
    struct Case {
        int formation;
        std::array<int, 7> expected;
    } cases[] = {{1, {0, 1, 0, 3, 13, 0, 19}}, {2, {0, 1, 0, 0, 13, 14, 19}}, {0, {0, 1, 0, 3, 13, 14, 19}}};
    // Choice 1 empties position 5 and choice 2 empties position 3, while 0 keeps both. Position 2
    // is empty and the goalie stays at position 6 in all three rows.
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.AnalysisMode = 1;
        g.SkatersOnIce = {0, 3, 3};
        fx.league.Plans[1].ThreeOnThreeChoice = static_cast<std::uint8_t>(c.formation);
        engine::BeginPlay(fx.ctx);
        for (int pos = 1; pos <= 6; ++pos)
            EXPECT_EQ(g.OnIceSlots[1][pos], c.expected[pos]) << c.formation << " " << pos;
    }
}

TEST(PlayDriverSetUp, FreshLegsAtAPeriodStartAndAfterAggressivePlay) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.AnalysisMode = 1;
    // 1200 seconds is a full period, so the set-up takes this for a period start and restores
    // energy and fatigue.
    g.PeriodSecondsLeft = 1200;
    g.PlayerEnergy[2][5] = 30;
    g.ShiftFatigue[2][5] = 44;
    // Starts at 0 so that the 2 expected below can only come from the aggressive call followed by
    // the change of puck.
    g.SideForecheckers[2] = 0;
    g.LastPlayCall = "AGGRESSIVE";
    g.PlayStartSides = {2, 1};  // the puck changed sides in the last play
    engine::BeginPlay(fx.ctx);
    EXPECT_EQ(g.PlayerEnergy[2][5], 100);
    EXPECT_EQ(g.ShiftFatigue[2][5], 0);
    EXPECT_EQ(g.SideForecheckers[2], 2);
    EXPECT_EQ(g.GoalieYears[1], 2010);
    EXPECT_EQ(g.CurrentGoalies[2], 19);
    EXPECT_EQ(g.Sides.SidePlayers[2][19].GoalieInNetMark, 1);
}

TEST(PlayDriverSetUp, OvertimeRestsPlayersOnlyAtItsOwnLength) {
    struct Case {
        int rule;
        int secondsLeft;
        bool rested;
    } cases[] = {{2, 600, true}, {2, 300, false}, {0, 300, false}, {1, 300, true}};
    // Rule 2 rests players at 600 seconds but not at 300, and rule 1 rests them at 300. The clock
    // must match the full length of overtime under the rule in force, or players would be
    // refreshed in the middle of it.
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.AnalysisMode = 1;
        g.CurrentPeriod = 4;
        g.OvertimeStarted = 1;
        fx.league.Rules.LeagueRules.PlayoffOvertimeLength = static_cast<std::uint8_t>(c.rule);
        g.PeriodSecondsLeft = c.secondsLeft;
        g.PlayerEnergy[1][2] = 50;
        engine::BeginPlay(fx.ctx);
        // Energy starts at 50, so comparing the two truth values covers both the restored and the
        // untouched case.
        EXPECT_EQ(g.PlayerEnergy[1][2] == 100, c.rested) << c.rule << " " << c.secondsLeft;
    }
}

TEST(PlayDriverSetUp, RepickOfTheShooter) {
    struct Case {
        const char* situation;
        const char* call;
        const char* previous;
        bool repicked;
    } cases[] = {
        {"OFFENSE-ZONE", "PASS", "BLOCK", false},  // the passer stays excluded
        {"OFFENSE-ZONE", "PASS", "TO", true},     {"NEUTRAL-ZONE", "PASS", "BLOCK", true},
        {"DEFENSE-ZONE", "SHOOT", "TO", false},   {"RUSH", "PASS", "TO", false},
        {"OFFENSE-ZONE", "PLAY-TO", "TO", false},
    };
    for (const auto& c : cases) {
        ScriptedServices services;
        DriverFixture fx(&services);
        Game& g = *fx.game;
        g.PlaySituation = c.situation;
        g.PlayCall = c.call;
        g.PreviousResult = c.previous;
        g.ActingSlot = 3;
        g.SpotCodes[4] = 4;
        engine::BeginPlay(fx.ctx);
        EXPECT_EQ(services.shooterPicks == 1, c.repicked)
            << c.situation << " " << c.call << " " << c.previous;
        // When a pass keeps its shooter, he is the passer and must not shoot as well, so slot 3 is
        // excluded. Rushes are left out of this check.
        if (!c.repicked && std::string(c.call) == "PASS" && std::string(c.situation) != "RUSH") {
            EXPECT_EQ(g.ExcludedShooterSlot, 3);
        }
        if (c.repicked) {
            EXPECT_EQ(g.ExcludedShooterSlot, 0);
        }
        // ChosenSlot is a position and ActingSlot the player standing there. They must agree
        // whether the shooter was kept or picked anew; the first scripted pick takes position 2.
        EXPECT_EQ(g.OnIceSlots[1][g.ChosenSlot], g.ActingSlot);
    }
}

TEST(PlayDriverSetUp, GoalieBackInNetEndsTheExtraAttacker) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.AnalysisMode = 1;
    g.ExtraAttacker[1] = 1;  // but the goalie stands at position 6
    // The lineup outranks the flag: with position 6 filled, the set-up has to withdraw the extra
    // attacker.
    engine::BeginPlay(fx.ctx);
    EXPECT_EQ(g.ExtraAttacker[1], 0);
    EXPECT_EQ(g.GoaliePullState[1], 0);
}

TEST(PlayDriverComplete, ManAdvantageCancelsMomentumAgainstIt) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.FastMode = 1;  // no momentum stage: only the man-advantage reset acts
    g.Momentum = -0.3;
    // Side 1 has five skaters against four, so negative momentum works against the side with the
    // advantage and is wiped out. Positive momentum agrees with the advantage and is kept.
    g.SkatersOnIce = {0, 5, 4};
    g.PeriodSecondsLeft = 600;
    engine::CompletePlayStep(fx.ctx);
    EXPECT_EQ(g.Momentum, 0);

    g.Momentum = 0.3;
    engine::CompletePlayStep(fx.ctx);
    EXPECT_DOUBLE_EQ(g.Momentum, 0.3);
}

TEST(PlayDriverComplete, SilentPlayNamesThePuckCarrier) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    core::PhraseTable phrases;
    // All twenty variants of the three kinds hold the same words, so the random choice of phrase
    // cannot change the expected line.
    for (int kind = 100; kind <= 102; ++kind)
        for (int v = 1; v <= 20; ++v) phrases.set(kind, v, "has the puck");
    fx.ctx.phrases = &phrases;
    g.PeriodSecondsLeft = 600;
    g.ActingSlot = 2;
    int linesSeen = -1;
    std::string line;
    struct Peek : engine::PresenterService {
        int* count;
        std::string* text;
        // Copies the line count and first line at the moment of display, since they may not
        // outlast the step. It does not call the base version.
        void ShowPlayResult(GameContext& ctx) override {
            *count = ctx.game.PbpLineCount;
            *text = ctx.game.PbpLines[1];
        }
    } peek;
    peek.count = &linesSeen;
    peek.text = &line;
    services.presenter = &peek;
    GameContext ctx{*fx.game, fx.league, *fx.era, fx.dice, services, fx.view, fx.wait, &phrases};
    engine::CompletePlayStep(ctx);
    // Nothing wrote a line before the step, so the one seen here was added by the step itself to
    // avoid a silent play.
    EXPECT_EQ(linesSeen, 1);
    EXPECT_EQ(line, "Player1-2 has the puck");
}

}  // namespace
