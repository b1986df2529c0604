/*
 * Checks the play driver at three depths: whole plays through RunPlay, alone or looped until the
 * game ends, the set-up through BeginPlay, and the closing stage through CompletePlayStep.
 * ScriptedServices stands in for services the driver calls, so the outcome of a play follows a
 * script and counters show what was asked for. Many tests put a marked value in the game, make one
 * call and look whether the driver changed or kept it. Tests of chance repeat the call and allow a
 * margin around the expected share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/driver/GamePreparation.h"
#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDriver.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using pelvane::test::DriverFixture;

// A resolution that does what the real one leaves for the driver, by a fixed script: it takes
// 20 seconds, writes one line, records the result it was handed and moves the play on.
class ScriptedServices : public engine::PlayServices {
public:
    std::vector<engine::Word> resultsSeen;
    int shooterPicks = 0;
    int playBoxes = 0;
    int shown = 0;
    int maxLinesShown = 0;

    // The pointers lead to members of this same object, and the members refer back to it. A copy
    // would still point at the original's parts, so a test makes one object and passes its
    // address.
    ScriptedServices() {
        resolution = &resolution_;
        participants = &participants_;
        clock = &clock_;
        presenter = &presenter_;
    }

private:
    struct Resolution : engine::ResolutionService {
        ScriptedServices& s;
        explicit Resolution(ScriptedServices& owner) : s(owner) {}
        // Notes what the play began with, then picks the next situation from the result: a goal
        // leads to a centre face-off with side 1 on the puck, a result headed To gives the puck to
        // the other side, an offensive-zone result becomes the next situation itself, and the rest
        // go to the neutral zone with the same side.
        void ResolvePlay(GameContext& ctx) override {
            Game& g = ctx.game;
            s.resultsSeen.push_back(g.flow.PlayResult);
            // The next set-up uses these sides to tell whether the puck changed hands, so they
            // must be taken before the branches below change PuckSide.
            g.marks.PlayStartSides = {g.flow.PuckSide, g.flow.DefendingSide};
            g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
            g.marks.PreviousOnIce = g.ice.OnIceSlots;
            g.clock.PlayTime = 20;
            const int n = g.pbp.NewPbpLine();
            g.pbp.PbpLines[static_cast<std::size_t>(n)] = "the play";
            if (g.flow.PlayResult == engine::Word::Goal) {
                // The goal belongs to the side that had the puck, so the score goes up before
                // PuckSide is set to 1.
                ++g.score.SideScores[g.flow.PuckSide];
                g.flow.PlaySituation = engine::Word::FaceoffCenter1;
                g.flow.PuckSide = 1;
            } else if (engine::StartsWith(g.flow.PlayResult, engine::WordHead::To)) {
                g.flow.PuckSide = 3 - g.flow.PuckSide;
                g.flow.PlaySituation = engine::Word::NeutralZone;
            } else if (g.flow.PlayResult == engine::Word::OffenseZone ||
                       g.flow.PlayResult == engine::Word::OffenseShooter) {
                g.flow.PlaySituation = g.flow.PlayResult;
            } else {
                g.flow.PlaySituation = engine::Word::NeutralZone;
            }
            // Done once after all branches, so the two sides stay opposite whichever branch moved
            // the puck: 3 - 2 = 1 and 3 - 1 = 2.
            g.flow.DefendingSide = 3 - g.flow.PuckSide;
        }
    };
    struct Participants : engine::ParticipantService {
        ScriptedServices& s;
        explicit Participants(ScriptedServices& owner) : s(owner) {}
        void PickShooter(GameContext& ctx) override {
            ++s.shooterPicks;
            Game& g = ctx.game;
            // The count has already gone up, so successive picks take positions 2, 3, 1 and then 2
            // again, which are the forwards' places in the fixture's line.
            g.ice.ActingSlot = g.ice.OnIceSlots[g.flow.PuckSide][1 + s.shooterPicks % 3];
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
            // Read before the base class gets the call, so the count is what the play itself left
            // to show.
            s.maxLinesShown = std::max(s.maxLinesShown, ctx.game.pbp.PbpLineCount);
            engine::PresenterService::ShowPlayResult(ctx);
        }
    };
    Resolution resolution_{*this};
    Participants participants_{*this};
    Clock clock_{*this};
    Presenter presenter_{*this};
};

struct CountingView final : engine::NullGameView {
    int continueShown = 0;
    void ShowContinueCommand() override { ++continueShown; }
};

// Answers the situation the last play left: a shot from the two offensive-zone situations, a
// balanced play from anywhere else. This lets a loop run a whole game without anyone choosing
// calls.
engine::Word callFor(const Game& g) {
    if (g.flow.PlaySituation == engine::Word::OffenseZone ||
        g.flow.PlaySituation == engine::Word::OffenseShooter)
        return engine::Word::Shoot;
    return engine::Word::Balanced;
}

TEST(PlayDriver, AWholeGameIsALoopOfPlays) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::FaceoffCenter1;
    g.Sides.GameKind = "L";
    // Regulation only, so the play count is fixed whatever the score: a level game is a tie.
    fx.league.Rules.LeagueRules.OvertimeLength = 0;
    fx.league.Rules.LeagueRules.Shootout = 0;
    int plays = 0;
    while (!g.flow.GameOver && plays < 5000) {
        g.flow.PlayCall = callFor(g);
        engine::RunPlay(fx.ctx);
        ++plays;
        ASSERT_EQ(static_cast<int>(services.resultsSeen.size()), plays);
        ASSERT_EQ(g.pbp.PbpLineCount, 0);  // the play's lines were shown and cleared
        ASSERT_EQ(g.pbp.EventSummaryCount, 0);
    }
    EXPECT_TRUE(g.flow.GameOver);
    EXPECT_EQ(plays, 180);  // three periods of 1200 seconds, 20 seconds a play
    EXPECT_EQ(services.shown, plays);
    // Two computer sides nobody watches: every play is filmed, none is shown, so none is
    // counted as a shown play.
    EXPECT_EQ(g.flow.PlayNumber, 0);
    EXPECT_EQ(g.control.FilmFrames.size(), static_cast<std::size_t>(plays));
    EXPECT_EQ(services.playBoxes, plays);
    EXPECT_TRUE(g.Sides.FirstPlayRun);
    EXPECT_LE(services.maxLinesShown, engine::kPbpLineCapacity);
    EXPECT_EQ(g.pbp.BufferOverflows, 0);
    int goals = 0, faceoffNones = 0;
    for (const auto& r : services.resultsSeen) {
        goals += r == engine::Word::Goal;
        faceoffNones += r == engine::Word::None;
    }
    // ResolvePlay adds one to a side for each goal it sees, so the two scores match the recorded
    // goals only if the driver leaves the score alone.
    EXPECT_EQ(g.score.SideScores[1] + g.score.SideScores[2], goals);
    EXPECT_GT(faceoffNones, 0);
    // Pads the visitor's score to three places: 4 to 2 gives two blanks, then 4-2. The padding
    // needs a score of at most three digits, which 180 plays cannot exceed. Only this many
    // characters are compared, since the field is blank-filled behind the home score.
    const std::string expectedScore = std::string(3 - std::to_string(g.score.SideScores[1]).size(), ' ') +
                                      std::to_string(g.score.SideScores[1]) + "-" +
                                      std::to_string(g.score.SideScores[2]);
    EXPECT_EQ(std::string(g.announce.ScoreboardScore.view()).substr(0, expectedScore.size()), expectedScore);
}

TEST(PlayDriver, TheScoreboardScoreRightAlignsTheVisitorInThreePlacesAndHoldsBothTo999) {
    const struct {
        int visitor, home;
        const char* text;  // seven places, blank-filled
    } cases[] = {
        {0, 0, "  0-0  "},     {7, 12, "  7-12 "}, {12, 3, " 12-3  "},      {10, 0, " 10-0  "},
        {100, 999, "100-999"}, {-2, 5, "  0-5  "}, {1234, 1000, "999-999"},
    };
    for (const auto& c : cases) {
        engine::FixedText<7> out;
        // Filling the field with x first exposes any place the function does not write, blanks
        // included.
        out = "xxxxxxx";
        engine::WriteScoreboardScore(out, c.visitor, c.home);
        EXPECT_EQ(out.view(), c.text) << c.visitor << "-" << c.home;
    }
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
    ASSERT_EQ(g.flow.PlaySituation, engine::Word::FaceoffCenter1);
    int plays = 0;
    while (!g.flow.GameOver && plays < 5000) {
        g.flow.PlayCall = callFor(g);
        // Plays 3, 10, 17 and so on, counted from 0, become rushes. The situation and the rush
        // type are set together, and the call stays the one chosen for the situation before.
        if (plays % 7 == 3) {
            g.flow.PlaySituation = engine::Word::Rush;
            g.flow.RushType = engine::Word::Rush2On1;
        }
        engine::RunPlay(fx.ctx);
        ++plays;
    }
    EXPECT_TRUE(g.flow.GameOver);
    EXPECT_EQ(static_cast<int>(services.resultsSeen.size()), plays);
}

TEST(PlayDriver, AnalysisComputesTheWeightsAndDrawsNothing) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.modes.AnalysisMode = 1;
    g.flow.PlayCall = engine::Word::Shoot;
    // These values are marks: the call, the result and the tenths must still stand after the run.
    // The clock reads 700 against 650 for the play before, a difference that makes an ordinary
    // set-up roll new tenths.
    g.flow.LastPlayCall = engine::Word::Safe;
    g.flow.PlayResult = engine::Word::Save;
    g.clock.PeriodSecondsLeft = 700;
    g.clock.PreviousClockSeconds = 650;
    g.clock.ClockTenths = 7;
    engine::RunPlay(fx.ctx);
    EXPECT_TRUE(services.resultsSeen.empty());
    EXPECT_EQ(g.flow.PlayResult, engine::Word::Save);
    EXPECT_EQ(g.flow.LastPlayCall, engine::Word::Safe);
    EXPECT_EQ(g.clock.ClockTenths, 7);
    EXPECT_EQ(g.weights.ShotWeight, 1000);  // a shot call: every play is a shot
    // Plain weights, not bounds: the split parts add up to the shot weight.
    EXPECT_LE(g.weights.GoalWeight + g.weights.SaveWeight + g.weights.MissWeight, 1000);
    EXPECT_EQ(services.shooterPicks, 0);  // no re-pick in analysis
}

TEST(PlayDriver, WaitingAtASimStopRunsNoPlay) {
    ScriptedServices services;
    DriverFixture fx(&services);
    CountingView view;
    GameContext ctx{*fx.game, fx.league, *fx.era, fx.dice, services, view, fx.wait};
    Game& g = *fx.game;
    g.modes.ZoomReached = 1;
    // Starts at 2 so that the 0 expected below shows a reset: this clearing is done even though
    // the run halts without resolving a play.
    g.driver.GoalieUsageLevel = 2;
    g.flow.PlayResult = engine::Word::Miss;
    engine::RunPlay(ctx);
    EXPECT_TRUE(services.resultsSeen.empty());
    EXPECT_EQ(view.continueShown, 1);
    EXPECT_EQ(g.driver.ClearDestination, engine::Word::DefenseZone);
    EXPECT_EQ(g.driver.GoalieUsageLevel, 0);
    EXPECT_EQ(g.flow.PlayResult, engine::Word::Miss);
    EXPECT_FALSE(g.Sides.FirstPlayRun);
}

TEST(PlayDriver, NetworkClientOnlyClearsThePlay) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.start.NetClient = true;
    g.announce.GoalSpeechText = "old goal";
    g.stoppage.DelayHornStuck = 1;
    engine::RunPlay(fx.ctx);
    EXPECT_TRUE(services.resultsSeen.empty());
    EXPECT_TRUE(g.announce.GoalSpeechText.empty());
    EXPECT_EQ(g.stoppage.DelayHornStuck, 0);
    EXPECT_FALSE(g.Sides.FirstPlayRun);
}

TEST(PlayDriver, AnEnteredResultStandsInsteadOfTheDraw) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.modes.ManualEntry = 1;
    for (engine::Word entered : {engine::Word::Goal, engine::Word::Icing, engine::Word::PuckFrozen}) {
        g.flow.PlayResult = entered;
        // Resolving an entered goal leaves a centre face-off behind, so the situation is put back
        // and each result starts from the same place.
        g.flow.PlaySituation = engine::Word::NeutralZone;
        engine::RunPlay(fx.ctx);
        EXPECT_EQ(services.resultsSeen.back(), entered);
    }
}

TEST(PlayDriverSetUp, ClockTenthsOnlyWhenTheClockMoved) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.clock.PeriodSecondsLeft = 800;
    int nonZero = 0;
    for (int i = 0; i < 50; ++i) {
        // Zero differs from the 800 on the clock, so the first call rolls tenths. That call also
        // has to store 800 as the previous clock, so the second finds no change and gives 0.
        g.clock.PreviousClockSeconds = 0;
        ASSERT_TRUE(engine::BeginPlay(fx.ctx));
        nonZero += g.clock.ClockTenths != 0;
        ASSERT_TRUE(engine::BeginPlay(fx.ctx));  // same clock as the play before
        ASSERT_EQ(g.clock.ClockTenths, 0);
    }
    // Nine rolls in ten are not 0, so about 45 of the 50 are expected; 30 leaves room for chance.
    EXPECT_GT(nonZero, 30);
}

// What the rink shows around a play belongs to that play: an earlier play's fighters, roughed-up
// pair, icing line or scrum after the whistle never comes back with a later one.
TEST(PlayDriverSetUp, ThePicturesOfAPlayDoNotCarryIntoTheNext) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.fightIncident.PbpFighterPositions[103] = 2;
    g.fightIncident.PbpFighterPositions[203] = 4;
    g.driver.ScrumLinePositions[104] = 1;
    g.narration.IcingVideoLine = 3;
    g.narration.PostWhistleScrum = true;
    ASSERT_TRUE(engine::BeginPlay(fx.ctx));
    EXPECT_EQ(g.fightIncident.PbpFighterPositions[103] + g.fightIncident.PbpFighterPositions[203], 0);
    EXPECT_EQ(g.driver.ScrumLinePositions[104], 0);
    EXPECT_EQ(g.narration.IcingVideoLine, 0);
    EXPECT_FALSE(g.narration.PostWhistleScrum);
}

// The tenths shown under a minute are one roll of 0..9, each about a tenth of the time (1,000
// plays: 100 each, within 40).
TEST(PlayDriverSetUp, ClockTenthsRunFrom0To9) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.clock.PeriodSecondsLeft = 800;
    std::array<int, 11> seen{};
    for (int i = 0; i < 1000; ++i) {
        g.clock.PreviousClockSeconds = 0;
        ASSERT_TRUE(engine::BeginPlay(fx.ctx));
        // The range is asserted before the value becomes an index, so a negative roll ends the
        // test instead of writing outside the array.
        ASSERT_GE(g.clock.ClockTenths, 0);
        ASSERT_LE(g.clock.ClockTenths, 9);
        ++seen[static_cast<std::size_t>(g.clock.ClockTenths)];
    }
    // A count with an expected 100 in 1000 rolls has a standard deviation of about 9.5, so the
    // margin of 40 is a little over four of them.
    for (int tenths = 0; tenths <= 9; ++tenths)
        EXPECT_NEAR(seen[static_cast<std::size_t>(tenths)], 100, 40) << tenths;
}

TEST(PlayDriverSetUp, ThreeOnThreeFormations) {
    struct Case {
        int formation;
        // Position 2 is emptied in every case. Choice 1 also empties position 5, leaving two
        // forwards and one defenceman; choice 2 empties position 3, leaving one forward and two
        // defencemen; choice 0 empties nothing more.
        std::array<int, 7> expected;
    } cases[] = {{1, {0, 1, 0, 3, 13, 0, 19}}, {2, {0, 1, 0, 0, 13, 14, 19}}, {0, {0, 1, 0, 3, 13, 14, 19}}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.ice.SkatersOnIce = {0, 3, 3};
        fx.league.Plans[1].ThreeOnThreeChoice = static_cast<std::uint8_t>(c.formation);
        engine::BeginPlay(fx.ctx);
        for (int pos = 1; pos <= 6; ++pos)
            EXPECT_EQ(g.ice.OnIceSlots[1][pos], c.expected[pos]) << c.formation << " " << pos;
    }
}

TEST(PlayDriverSetUp, FreshLegsAtAPeriodStartAndAfterAggressivePlay) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.modes.AnalysisMode = 1;
    g.clock.PeriodSecondsLeft = 1200;
    // Slot 5 is not on the ice in the fixture's line, so the rest at a period start has to reach
    // players off the ice too.
    g.energy.PlayerEnergy[2][5] = 30;
    g.energy.ShiftFatigue[2][5] = 44;
    // Side 2 had the puck in the last play and defends now. After the aggressive call its
    // forecheckers must come back from 0 to 2.
    g.tactics.SideForecheckers[2] = 0;
    g.flow.LastPlayCall = engine::Word::Aggressive;
    g.marks.PlayStartSides = {2, 1};  // the puck changed sides in the last play
    engine::BeginPlay(fx.ctx);
    EXPECT_EQ(g.energy.PlayerEnergy[2][5], 100);
    EXPECT_EQ(g.energy.ShiftFatigue[2][5], 0);
    EXPECT_EQ(g.tactics.SideForecheckers[2], 2);
    EXPECT_EQ(g.driver.GoalieYears[1], 2010);
    EXPECT_EQ(g.ice.CurrentGoalies[2], 19);
    EXPECT_EQ(g.Sides.SidePlayers[2][19].GoalieInNetMark, 1);
}

// One play in five moves the defending side's forecheckers by d2 - d2, then caps them: at most
// 2 for a side with fewer skaters and for a leading defending side, at most 3 otherwise, never
// below 0. The shares follow from those steps (a quarter of the changes go down, a quarter up);
// 5,000 plays a case keep each share within about three and a half standard errors.
TEST(PlayDriverSetUp, ForecheckChangeAndItsCaps) {
    struct Case {
        const char* what;
        int defendingSkaters, start, puckScore, defendingScore;
        std::array<double, 5> shares;  // of ending with 0..4 forecheckers
    };
    // d2 - d2 gives -1 and +1 a quarter of the time each, so each has a share of 0.2 * 0.25 =
    // 0.05. From 3 with a cap of 3, 0.05 end at 2 and 0.95 at 3. With a cap of 2, a change to 2, 3
    // or 4 ends at 2 in each case, which gives 0.2. The cap acts only in a play with a change, so
    // the other 0.8 stay at 3.
    const Case cases[] = {
        {"short defending side", 4, 3, 0, 0, {0, 0, 0.2, 0.8, 0}},
        {"even strength", 5, 3, 0, 0, {0, 0, 0.05, 0.95, 0}},
        {"none forechecking", 5, 0, 0, 0, {0.95, 0.05, 0, 0, 0}},
        {"defending side leads", 5, 3, 1, 2, {0, 0, 0.2, 0.8, 0}},
    };
    constexpr int kPlays = 5000;
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.marks.PlayStartSides = {1, 2};  // the puck stayed with side 1
        g.score.SideScores = {0, c.puckScore, c.defendingScore};
        std::array<int, 5> ended{};
        for (int i = 0; i < kPlays; ++i) {
            // The start values are set again for every play, because BeginPlay changes the
            // forecheckers and the shares describe a single change from the start value.
            g.flow.PuckSide = 1;
            g.ice.SkatersOnIce = {0, 5, c.defendingSkaters};
            g.tactics.SideForecheckers[2] = c.start;
            engine::BeginPlay(fx.ctx);
            const int f = g.tactics.SideForecheckers[2];
            ASSERT_GE(f, 0) << c.what;
            ASSERT_LE(f, 4) << c.what;
            ++ended[static_cast<std::size_t>(f)];
        }
        // For a share of 0.2 one standard error is sqrt(0.2 * 0.8 / 5000), about 0.0057, which
        // calls for the margin of 0.02. For 0.05 it is about 0.0031, so the margin is tighter.
        for (std::size_t f = 0; f < ended.size(); ++f)
            EXPECT_NEAR(static_cast<double>(ended[f]) / kPlays, c.shares[f], c.shares[f] > 0.1 ? 0.02 : 0.012)
                << c.what << ", " << f << " forecheckers";
    }
}

TEST(PlayDriverSetUp, APowerPlaysShotCountEndsAtEqualStrength) {
    struct Case {
        int visitors, home, after;  // from 3 shots before the play
    } cases[] = {{5, 5, 0}, {4, 4, 0}, {5, 4, 3}, {4, 5, 3}, {5, 3, 3}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        // Side 1 is the visitor. An advantage for either side keeps the count, so 5 on 4 and 4 on
        // 5 both expect 3.
        g.ice.SkatersOnIce = {0, c.visitors, c.home};
        g.narration.PowerPlayShotCount = 3;
        engine::BeginPlay(fx.ctx);
        EXPECT_EQ(g.narration.PowerPlayShotCount, c.after) << c.visitors << " on " << c.home;
    }
}

TEST(PlayDriverSetUp, OvertimeRestsPlayersOnlyAtItsOwnLength) {
    struct Case {
        int rule;
        int secondsLeft;
        bool rested;
    } cases[] = {{2, 600, true}, {2, 300, false}, {0, 300, false}, {1, 300, true}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.clock.CurrentPeriod = 4;
        g.clock.OvertimeStarted = 1;
        fx.league.Rules.LeagueRules.PlayoffOvertimeLength = static_cast<std::uint8_t>(c.rule);
        // A clock at the full overtime length marks a fresh overtime: choice 1 goes with 300
        // seconds and choice 2 with 600. With choice 2, 300 seconds means half is already played,
        // so nobody is rested.
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.energy.PlayerEnergy[1][2] = 50;
        engine::BeginPlay(fx.ctx);
        EXPECT_EQ(g.energy.PlayerEnergy[1][2] == 100, c.rested) << c.rule << " " << c.secondsLeft;
    }
}

TEST(PlayDriverSetUp, RepickOfTheShooter) {
    struct Case {
        engine::Word situation;
        engine::Word call;
        engine::Word previous;
        bool repicked;
    } cases[] = {
        {engine::Word::OffenseZone, engine::Word::Pass, engine::Word::Block,
         false},  // the passer stays excluded
        {engine::Word::OffenseZone, engine::Word::Pass, engine::Word::To, true},
        {engine::Word::NeutralZone, engine::Word::Pass, engine::Word::Block, true},
        {engine::Word::DefenseZone, engine::Word::Shoot, engine::Word::To, false},
        {engine::Word::Rush, engine::Word::Pass, engine::Word::To, false},
        {engine::Word::OffenseZone, engine::Word::PlayTo, engine::Word::To, false},
    };
    for (const auto& c : cases) {
        ScriptedServices services;
        DriverFixture fx(&services);
        Game& g = *fx.game;
        g.flow.PlaySituation = c.situation;
        g.flow.PlayCall = c.call;
        g.flow.PreviousResult = c.previous;
        // Slot 3 acts while the fixture's chosen position is still 2. Without a new pick the
        // set-up has to move the chosen position to 3; with one, the scripted pick takes slot 2
        // and the position must match it.
        g.ice.ActingSlot = 3;
        g.ice.SpotCodes[4] = 4;
        engine::BeginPlay(fx.ctx);
        EXPECT_EQ(services.shooterPicks == 1, c.repicked)
            << c.situation << " " << c.call << " " << c.previous;
        // Only the first row gets here: a pass in the offensive zone after a block keeps its
        // passer, slot 3, excluded from the shot.
        if (!c.repicked && c.call == engine::Word::Pass && c.situation != engine::Word::Rush) {
            EXPECT_EQ(g.driver.ExcludedShooterSlot, 3);
        }
        if (c.repicked) {
            EXPECT_EQ(g.driver.ExcludedShooterSlot, 0);
        }
        EXPECT_EQ(g.ice.OnIceSlots[1][g.ice.ChosenSlot], g.ice.ActingSlot);
    }
}

// The short-handed goals a short-handed play reads are the real ones of the roster of the side
// that had the puck when the play began, its own players only, however the puck moves after.
TEST(PlayDriverSetUp, ShortHandedGoalsAreThoseOfThePuckSidesOwnRoster) {
    for (int puckSide : {1, 2}) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.flow.PuckSide = puckSide;
        // Each slot's value differs between the sides, so goals read from the wrong roster change
        // the sum: side 1 adds up to 210, side 2 to 420.
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot)
                g.Sides.SidePlayers[side][slot].Stats[0].ShortHandedGoals =
                    static_cast<std::int16_t>(side * slot);
        g.Sides.SidePlayers[puckSide][4].TeamNumber = 9;  // traded away: not his side's goals
        ASSERT_TRUE(engine::BeginPlay(fx.ctx));
        // Moving the puck after the set-up shows that the sum stays with the side that began the
        // play. For side 2 both reads give 2 * (210 - 4) = 412.
        g.flow.PuckSide = 3 - puckSide;
        EXPECT_EQ(engine::TeamShortHandedGoals(g), puckSide * (210 - 4)) << "puck side " << puckSide;
        EXPECT_EQ(engine::TeamShortHandedGoals(g), puckSide * (210 - 4)) << "read again";
    }
}

TEST(PlayDriverSetUp, GoalieBackInNetEndsTheExtraAttacker) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.modes.AnalysisMode = 1;
    // The flag and the line disagree on purpose: the player found at position 6 decides, and the
    // flag is cleared.
    g.ice.ExtraAttacker[1] = 1;  // but the goalie stands at position 6
    engine::BeginPlay(fx.ctx);
    EXPECT_EQ(g.ice.ExtraAttacker[1], 0);
    EXPECT_EQ(g.ice.GoaliePullState[1], 0);
}

TEST(PlayDriverComplete, ManAdvantageCancelsMomentumAgainstIt) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.modes.FastMode = 1;  // no momentum stage: only the man-advantage reset acts
    // Negative momentum works against side 1, which has five skaters to four, so it drops to
    // exactly 0. The second half repeats the step with +0.3, which favours that side and must be
    // kept.
    g.flow.Momentum = -0.3;
    g.ice.SkatersOnIce = {0, 5, 4};
    g.clock.PeriodSecondsLeft = 600;
    engine::CompletePlayStep(fx.ctx);
    EXPECT_EQ(g.flow.Momentum, 0);

    g.flow.Momentum = 0.3;
    engine::CompletePlayStep(fx.ctx);
    EXPECT_DOUBLE_EQ(g.flow.Momentum, 0.3);
}

TEST(PlayDriverComplete, SilentPlayNamesThePuckCarrier) {
    ScriptedServices services;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    core::PhraseTable phrases;
    // Every variant of the three phrase kinds holds the same words, so the line does not depend on
    // which one is drawn.
    for (int kind = 100; kind <= 102; ++kind)
        for (int v = 1; v <= 20; ++v) phrases.set(kind, v, "has the puck");
    fx.ctx.phrases = &phrases;
    g.clock.PeriodSecondsLeft = 600;
    g.ice.ActingSlot = 2;
    // -1 tells a presenter that was not called from one called with no lines.
    int linesSeen = -1;
    std::string line;
    // A local struct cannot use the function's local variables directly, so it writes through
    // pointers, which must be set before the step runs. The line is copied during the call,
    // because a finished play leaves no lines behind.
    struct Peek : engine::PresenterService {
        int* count;
        std::string* text;
        void ShowPlayResult(GameContext& ctx) override {
            *count = ctx.game.pbp.PbpLineCount;
            *text = ctx.game.pbp.PbpLines[1];
        }
    } peek;
    peek.count = &linesSeen;
    peek.text = &line;
    services.presenter = &peek;
    GameContext ctx{*fx.game, fx.league, *fx.era, fx.dice, services, fx.view, fx.wait, &phrases};
    engine::CompletePlayStep(ctx);
    EXPECT_EQ(linesSeen, 1);
    EXPECT_EQ(line, "Player1-2 has the puck");
}

}  // namespace
