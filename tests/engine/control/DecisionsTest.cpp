// The decisions on a real game of the sample league: the faceoff sequence, the computer coach's
// penalty shot, the goal chance of a penalty shot, and the per-game flags a new game clears.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/clock/ClockService.h"
#include "engine/clock/PlayBox.h"
#include "engine/control/Commands.h"
#include "engine/control/Decisions.h"
#include "engine/control/GameLifecycle.h"
#include "engine/control/HeadlessGame.h"
#include "engine/game/PresenterService.h"
#include "engine/participants/ParticipantService.h"
#include "engine/resolution/GoalStatistics.h"
#include "platform/Text.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/DicePlace.h"
#include "tests/support/SampleGame.h"
#include "tests/support/StartedSampleGame.h"

namespace {

using engine::Game;
using engine::Word;

using Started = pelvane::test::StartedSampleGame;
pelvane::test::SampleLeague& sampleLeague() { return pelvane::test::installedSampleLeague(); }

TEST(FaceoffSequence, ComputerSidesConfirmTakeTheDrawAndPlayInOneStep) {
    Started s;
    ASSERT_EQ(s.g().flow.PlaySituation, Word::FaceoffCenter1);
    engine::ComputerCoachStep(s.ctx);
    EXPECT_EQ(s.g().control.FilmFrames.size(), 1u);  // the draw and its first play
    EXPECT_NE(s.g().flow.PlaySituation, Word::FaceoffCenter2);
    EXPECT_EQ(s.g().control.MaxDecisionDepth, 1);
}

TEST(FaceoffSequence, HumanHomeSideConfirmsOnItsOwnTurn) {
    Started s;
    s.g().Sides.SideControl[2] = "H";
    engine::ComputerCoachStep(s.ctx);
    EXPECT_EQ(s.g().flow.PlaySituation, Word::FaceoffCenter2);
    EXPECT_EQ(s.g().flow.PuckSide, 2);
    EXPECT_TRUE(s.g().control.FilmFrames.empty());  // no play yet
}

// Side 2's user decides on the panel side 1 left: nothing between the two confirmations draws
// dice or changes the lines side 1 confirmed (here with its automatic lines at faceoffs on).
TEST(FaceoffSequence, SideTwosTurnKeepsTheLinesAndDiceSideOneLeft) {
    Started s;
    Game& g = s.g();
    g.Sides.SideControl[1] = "H";
    g.Sides.SideControl[2] = "H";
    g.tactics.AutoLinesAtFaceoffs[1] = 1;
    g.units.DecisionReady = false;  // the opening decision is set up for the two users
    ASSERT_EQ(engine::PreparePlayBox(s.ctx), engine::PlayBoxOutcome::Human);
    ASSERT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
    // The user sends his second line of forwards out before he confirms.
    for (int pos = 1; pos <= 3; ++pos) g.ice.OnIceSlots[1][pos] = g.units.LineSlots[2][1][pos];
    ASSERT_NE(g.ice.OnIceSlots[1][2], g.units.LineSlots[1][1][2]);
    const auto confirmed = g.ice.OnIceSlots[1];
    ASSERT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::OffenseOption, 1}, {}),
              engine::CommandResult::Done);
    const auto drawn = s.ctx.dice.Draws();
    EXPECT_EQ(engine::PreparePlayBox(s.ctx), engine::PlayBoxOutcome::Human);
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter2);
    EXPECT_EQ(g.clock.DecidingSide, 2);
    EXPECT_EQ(g.ice.OnIceSlots[1], confirmed);
    EXPECT_EQ(s.ctx.dice.Draws(), drawn);
    EXPECT_EQ(g.control.LinesPanelSide, 2);
    // The next decision point shows the lines of the side that decides there.
    g.flow.PlaySituation = Word::DefenseZone;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.units.DecisionReady = false;
    engine::PreparePlayBox(s.ctx);
    EXPECT_EQ(g.control.LinesPanelSide, 1);
}

// The user's call at a faceoff is the one the draw is taken with: at a draw in the home end the
// visitor's "2-Draw Back" is the draw play, and the visitor's call when he wins.
TEST(FaceoffSequence, TheUsersFaceoffCallIsTheDrawsCall) {
    Started s;
    Game& g = s.g();
    g.Sides.SideControl[1] = "H";
    g.flow.PlaySituation = Word::FaceoffDefense21;
    g.participants.FaceoffCalls[1] = Word::Balanced;  // left from an earlier faceoff
    g.units.DecisionReady = false;
    ASSERT_EQ(engine::PreparePlayBox(s.ctx), engine::PlayBoxOutcome::Human);
    ASSERT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::OffenseOption, 2}, {}),
              engine::CommandResult::Done);
    // The home side is the computer's: it confirmed at once and the draw was taken.
    EXPECT_EQ(g.participants.FaceoffCalls[1], Word::DrawBack);
    EXPECT_EQ(g.participants.DrawChoiceSide, 1);
    EXPECT_EQ(g.participants.DrawChoice, Word::DrawBack);
}

TEST(ComputerCoach, PenaltyShotIsTakenUnlessAWatchingHumanMustPress) {
    struct Case {
        bool fast;
        const char* otherSide;
        bool taken;
    };
    const Case cases[] = {
        {true, "H", true},    // unwatched: nobody is there to press, so it is taken at once
        {false, "H", false},  // watched: the human presses to see it
        {false, "C", true},   // a computer opponent never waits
    };
    for (const Case& c : cases) {
        Started s;
        Game& g = s.g();
        g.flow.PlaySituation = Word::PenaltyShot;
        g.flow.PuckSide = 1;
        g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
        g.Sides.SideControl[2] = c.otherSide;
        g.modes.FastMode = c.fast ? 1 : 0;
        engine::ComputerCoachStep(s.ctx);
        EXPECT_EQ(g.flow.PlaySituation != Word::PenaltyShot, c.taken)
            << "fast " << c.fast << " " << c.otherSide;
    }
}

// A change the computer made at a decision in its own end or the neutral zone costs the attack
// what it was worth before the change, and the zone call is chosen knowing it.
TEST(ComputerCoach, AChangeInTheOwnOrNeutralZoneIsChargedBeforeTheCall) {
    struct Spy : engine::ParticipantService {
        double potential = -1;
        bool changed = false;
        void ChooseZoneStrategy(engine::GameContext& ctx) override {
            if (potential < 0) {
                potential = ctx.game.flow.PlayPotential;
                changed = ctx.game.flow.LineChangeMade;
            }
            engine::ParticipantService::ChooseZoneStrategy(ctx);
        }
    };
    const struct {
        Word situation;
        int position;  // the on-ice place changed, 0 none
        double potential;
    } cases[] = {
        {Word::DefenseZone, 2, 2.3},
        {Word::NeutralZone, 5, 2.4},
        {Word::NeutralZone, 0, 3.0},
    };
    for (const auto& c : cases) {
        Started s;
        Game& g = s.g();
        g.flow.PlaySituation = c.situation;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.marks.PreviousOnIce[1] = g.ice.OnIceSlots[1];
        if (c.position > 0) g.marks.PreviousOnIce[1][static_cast<std::size_t>(c.position)] = 0;
        g.units.PotentialBase = 3;
        g.flow.PlayPotential = 9;
        Spy spy;
        s.services.participants = &spy;
        engine::GameContext ctx(g, s.ctx.league, s.ctx.era, s.dice, s.services, s.view, s.wait, s.ctx.phrases,
                                s.ctx.setup);
        engine::ComputerCoachStep(ctx);
        EXPECT_NEAR(spy.potential, c.potential, 1e-9) << c.position;
        EXPECT_EQ(spy.changed, c.position > 0) << c.position;
    }
}

TEST(PenaltyShot, GoalChanceFollowsBothRatingsWithinItsBounds) {
    struct Case {
        int shooter, goalie;
        double chance;
    };
    const Case cases[] = {{8, 65, 381}, {6, 62, 297}, {0, 95, 100}, {10, 0, 600}};
    for (const Case& c : cases)
        EXPECT_NEAR(engine::PenaltyShotChance(c.shooter, c.goalie), c.chance, 1e-9)
            << c.shooter << " vs " << c.goalie;
}

// Flags that only a first game used to clear start every game afresh.
TEST(GameStart, PerGameFlagsAreClearedWhenAGameIsPrepared) {
    Started s;
    engine::ControlState& c = s.g().control;
    c.PregameRosterShown = {0, 1, 1};
    c.AnthemPlayed = {0, 1, 1};
    c.StartingLineupsShown = true;
    c.StartingLineupsAnnounced = true;
    c.NetClientScreenDrawn = true;
    c.GamePbpReportCount = 7;
    c.FilmFrames.resize(3);
    s.start(sampleLeague().teams[1], sampleLeague().teams[3]);
    const engine::ControlState& fresh = s.g().control;
    EXPECT_EQ(fresh.PregameRosterShown, (core::PerSide<int>{}));
    EXPECT_EQ(fresh.AnthemPlayed, (core::PerSide<int>{}));
    EXPECT_FALSE(fresh.StartingLineupsShown);
    EXPECT_FALSE(fresh.StartingLineupsAnnounced);
    EXPECT_FALSE(fresh.NetClientScreenDrawn);
    EXPECT_EQ(fresh.GamePbpReportCount, 0);
    EXPECT_TRUE(fresh.FilmFrames.empty());
}

// A shootout runs attempt by attempt to a winner, each attempt graded on the grid.
TEST(Shootout, AttemptsAlternateUntilOneSideCannotCatchUp) {
    Started s(9);
    Game& g = s.g();
    s.ctx.rules().Shootout = 1;  // three shooters
    g.flow.PlaySituation = Word::Shootout;
    g.flow.PuckSide = 1;
    g.control.FastModeHeld = true;
    int attempts = 0;
    while (!g.flow.GameOver && attempts < 40) {
        engine::ComputerCoachStep(s.ctx);
        ++attempts;
    }
    ASSERT_TRUE(g.flow.GameOver);
    EXPECT_NE(g.flow.ShootoutGoals[1], g.flow.ShootoutGoals[2]);
    EXPECT_GE(attempts, 4);  // three rounds can be decided after the second's home shot at the soonest
    int graded = 0;
    for (int k = 1; k <= engine::kShootoutRounds; ++k)
        for (int side = 1; side <= 2; ++side)
            if (g.control.ShootoutResults[static_cast<std::size_t>(k)][static_cast<std::size_t>(side)] != 0)
                ++graded;
    EXPECT_EQ(graded, attempts);
}

// A coach's shootout shooter is offered as his panel is set up, after the decision's own upkeep;
// the computer's side picks its own when it decides.
TEST(Shootout, TheCoachsShooterIsPickedAsHisPanelIsSetUp) {
    struct PickWatch : engine::ParticipantService {
        std::vector<int> passesAtPick;
        void PickShootoutShooter(engine::GameContext& ctx) override {
            passesAtPick.push_back(ctx.game.units.PlayBoxPasses);
            engine::ParticipantService::PickShootoutShooter(ctx);
        }
    };
    for (const char* coach : {"H", "C"}) {
        SCOPED_TRACE(coach);
        Started s(9);
        Game& g = s.g();
        PickWatch picks;
        s.services.participants = &picks;
        engine::GameContext ctx(g, sampleLeague().league, *sampleLeague().era, s.dice, s.services, s.view,
                                s.wait);
        g.Sides.SideControl = {"", coach, "C"};
        g.flow.PlaySituation = Word::Shootout;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.units.DecisionReady = false;
        const engine::PlayBoxOutcome outcome = engine::PreparePlayBox(ctx);
        if (coach[0] == 'C') {
            EXPECT_EQ(outcome, engine::PlayBoxOutcome::Computer);
            EXPECT_TRUE(picks.passesAtPick.empty());
            continue;
        }
        ASSERT_EQ(outcome, engine::PlayBoxOutcome::Human);
        ASSERT_EQ(picks.passesAtPick.size(), 1u);
        EXPECT_EQ(picks.passesAtPick[0], g.units.PlayBoxPasses);
        EXPECT_GT(g.ice.ActingSlot, 0);
    }
}

}  // namespace

namespace {

TEST(Timeout, RestsEveryoneAndSendsTheFaceoffBackToItsFirstStep) {
    struct Case {
        Word before, after;
    };
    const Case cases[] = {{Word::FaceoffCenter2, Word::FaceoffCenter1},
                          {Word::FaceoffCenter1, Word::FaceoffCenter1},
                          {Word::FaceoffDefense22, Word::FaceoffDefense21},
                          {Word::FaceoffNeutral12, Word::FaceoffNeutral11}};
    for (const Case& c : cases) {
        Started s;
        Game& g = s.g();
        s.ctx.rules().TimeoutsAllowed = 1;
        g.Sides.SideControl[1] = "H";
        g.flow.PlaySituation = c.before;
        g.flow.PuckSide = 1;
        const int slot = g.ice.OnIceSlots[1][2];
        g.Sides.RestedEnergy[1][slot] = 90;
        g.energy.PlayerEnergy[1][slot] = 40;
        g.energy.ShiftFatigue[1][slot] = 33;
        // The other side rests too, and the last slot of the bench.
        const int other = g.ice.OnIceSlots[2][4];
        g.Sides.RestedEnergy[2][other] = 85;
        g.energy.PlayerEnergy[2][other] = 20;
        g.Sides.RestedEnergy[1][core::kSideSlots] = 77;
        g.energy.PlayerEnergy[1][core::kSideSlots] = 10;
        ASSERT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::Timeout, 0}, {}),
                  engine::CommandResult::Done);
        EXPECT_EQ(g.flow.PlaySituation, c.after) << c.before;
        EXPECT_EQ(g.energy.PlayerEnergy[1][slot], 90);  // his start-of-game energy, not a full rest
        EXPECT_EQ(g.energy.ShiftFatigue[1][slot], 0);
        EXPECT_EQ(g.energy.PlayerEnergy[2][other], 85);
        EXPECT_EQ(g.energy.PlayerEnergy[1][core::kSideSlots], 77);
        EXPECT_EQ(g.tactics.TimeoutAvailable[1], 0);
        EXPECT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::Timeout, 0}, {}),
                  engine::CommandResult::NotAvailable);  // one per game
    }
    Started s;
    s.g().Sides.SideControl[1] = "H";
    s.ctx.rules().TimeoutsAllowed = 0;
    EXPECT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::Timeout, 0}, {}),
              engine::CommandResult::RulesForbid);
}

// A timeout lifts a visitor's intimidation by 2.0 but a home side's only by 0.2, whoever calls
// it, and never past zero.
// The visitor's user takes a timeout at his faceoff step: its line is his side's, in his colours.
TEST(Timeout, TheTimeoutLineIsTheCallingSides) {
    Started s;
    Game& g = s.g();
    s.ctx.rules().TimeoutsAllowed = 1;
    g.Sides.SideControl = {"", "H", "H"};
    g.units.DecisionReady = false;
    ASSERT_EQ(engine::PreparePlayBox(s.ctx), engine::PlayBoxOutcome::Human);
    ASSERT_EQ(g.flow.PuckSide, 1);
    ASSERT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::Timeout, 0}, {}), engine::CommandResult::Done);
    ASSERT_FALSE(g.control.FilmFrames.empty());  // the film keeps the line as it was shown
    const engine::FilmFrame& frame = g.control.FilmFrames.back();
    ASSERT_GE(frame.LineCount, 1);
    EXPECT_NE(std::string(engine::FilmLine(g.control, frame, 0)).find(" uses its timeout"),
              std::string::npos);
    EXPECT_EQ(frame.LineSides[0], 1);
}

TEST(Timeout, EasesTheIntimidationTowardZeroUnevenly) {
    struct Case {
        double before, after;
    };
    const Case cases[] = {{-0.6, 0}, {-2.5, -0.5}, {-2.0, 0}, {0.6, 0.4}, {0.1, 0}, {0, 0}};
    for (const int caller : {1, 2})
        for (const Case& c : cases) {
            Started s;
            Game& g = s.g();
            s.ctx.rules().TimeoutsAllowed = 1;
            g.Sides.SideControl[caller] = "H";
            g.flow.PlaySituation = Word::FaceoffCenter1;
            g.flow.PuckSide = caller;
            g.tactics.IntimidationBalance = c.before;
            ASSERT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::Timeout, 0}, {}),
                      engine::CommandResult::Done);
            EXPECT_NEAR(g.tactics.IntimidationBalance, c.after, 1e-9) << c.before << " side " << caller;
        }
    // Refused, the timeout leaves it as it was.
    Started s;
    s.g().Sides.SideControl[1] = "H";
    s.g().tactics.IntimidationBalance = -1.0;
    s.ctx.rules().TimeoutsAllowed = 0;
    EXPECT_EQ(engine::IssueCommand(s.ctx, {engine::CommandId::Timeout, 0}, {}),
              engine::CommandResult::RulesForbid);
    EXPECT_EQ(s.g().tactics.IntimidationBalance, -1.0);
}

// The attempt that decides a shootout ends the game: a "Game Over" line of no side, the final
// score spoken with the shootout's winner one goal up, and the end of the game (which tells
// nothing more of a shootout) posts it.
TEST(Shootout, TheDecidingAttemptEndsTheGameWithItsFinalScore) {
    struct Posting : engine::ClockService {
        int posts = 0;
        void PostGame(engine::GameContext&) override { ++posts; }
    };
    // What the presenter is handed: the last line and its side.
    struct Shown : engine::PresenterService {
        std::string lastLine;
        int lastSide = -1;
        void ShowPlayResult(engine::GameContext& ctx) override {
            const auto n = static_cast<std::size_t>(ctx.game.pbp.PbpLineCount);
            lastLine = ctx.game.pbp.PbpLines[n];
            lastSide = ctx.game.pbp.PbpLineSides[n];
            PresenterService::ShowPlayResult(ctx);
        }
    };
    Started s;
    Posting posting;
    Shown shown;
    s.services.clock = &posting;
    s.services.presenter = &shown;
    engine::GameContext ctx(*s.game, sampleLeague().league, *sampleLeague().era, s.dice, s.services, s.view,
                            s.wait);
    Game& g = s.g();
    const auto keptRounds = ctx.rules().Shootout;  // the shared league is left as it was found
    ctx.rules().Shootout = 1;                      // three rounds
    g.Sides.SideControl = {"", "H", "H"};          // on screen: the spoken score stays to be heard
    g.modes.FastMode = 0;
    g.flow.PlaySituation = Word::Shootout;
    g.flow.ShootoutRound = 3;
    g.flow.ShootoutGoals = {0, 2, 0};
    g.score.SideScores = {0, 2, 2};
    g.flow.PuckSide = 2;
    g.ice.ActingSlot = g.ice.OnIceSlots[2][1];
    engine::ShootoutCommandClicked(ctx);
    ctx.rules().Shootout = keptRounds;
    ASSERT_TRUE(g.flow.GameOver);
    EXPECT_EQ(posting.posts, 1);
    EXPECT_EQ(shown.lastLine, "Game Over");
    EXPECT_EQ(shown.lastSide, 0);
    EXPECT_EQ(g.narration.ShootoutBonus, (core::PerSide<int>{0, 1, 0}));
    const auto name = [&](int side) {
        const int team = g.Sides.SideTeam[static_cast<std::size_t>(side)];
        return platform::TrimSpaces(sampleLeague().league.Teams[static_cast<std::size_t>(team)].City);
    };
    const std::string opening = g.clock.CurrentPeriod > 3 ? " at the end of overtime , the score , "
                                                          : " at the end of regulation , the score , ";
    EXPECT_EQ(g.narration.SpokenScoreSummary, opening + " " + name(1) + "  3 ,  " + name(2) + "  2 , ");
    if (g.flow.PlayResult == Word::ShootoutGoal) {
        EXPECT_EQ(g.endStage.GoalScorers[3][2], g.ice.ActingSlot);  // the home side's third goal
    }
}

// Narration of an attempt whose result is drawn: its closing lines and summaries by result.
TEST(ShootoutNarration, ClosesEachResultItsOwnWay) {
    {
        Started s;
        Game& g = s.g();
        g.flow.PlaySituation = Word::PenaltyShot;
        g.flow.PlayResult = Word::NoShot;
        g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
        g.ice.ActingPlayerName = "Vannor";
        engine::DesShootOut(s.ctx);
        const int n = g.pbp.PbpLineCount;
        EXPECT_EQ(g.pbp.PlayLogHeader.substr(0, 2), " 1");  // the attempt's own head for the report
        EXPECT_EQ(g.pbp.PbpLines[1].rfind("Vannor will shoot against ", 0), 0u);
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(n)], "");  // no result line
        EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(n - 1)], "he won't get a shot off");
        EXPECT_EQ(g.pbp.EventSummaryCount, 0);
        ASSERT_EQ(g.specialTeams.PenaltySummaryCount, 1);
        const std::string& penalty = g.specialTeams.PenaltySummaryLines[1];
        EXPECT_EQ(penalty.substr(penalty.size() - 15), "Vannor(no shot)");
        EXPECT_EQ(penalty.substr(0, 3), " 1 ");
    }
    {
        Started s;
        Game& g = s.g();
        g.flow.PlaySituation = Word::Shootout;
        g.flow.PlayResult = Word::ShootoutGoal;
        g.ice.ActingSlot = g.ice.OnIceSlots[2][1];
        g.ice.ActingPlayerName = "Osk";
        g.flow.PuckSide = 2;
        engine::DesShootOut(s.ctx);
        const int n = g.pbp.PbpLineCount;
        const std::string& last = g.pbp.PbpLines[static_cast<std::size_t>(n)];
        EXPECT_TRUE(last == "Osk scores!" || last == "nobody expected that!") << last;
        EXPECT_EQ(g.pbp.PbpLineSides[static_cast<std::size_t>(n)], 2);
        EXPECT_EQ(g.specialTeams.PenaltySummaryCount, 0);  // only a penalty shot is summarised there
    }
}

// The surprise die is rolled on every attempt: a goal by a low-rated shooter whose die says no
// (one time in two) leaves the dice where a rated shooter's goal does.
TEST(ShootoutNarration, TheSurpriseDieIsRolledOnEveryAttempt) {
    constexpr int kSeeds = 40;
    int same = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Started low(static_cast<std::uint64_t>(seed)), rated(static_cast<std::uint64_t>(seed));
        for (Started* s : {&low, &rated}) {
            Game& g = s->g();
            g.flow.PlaySituation = Word::Shootout;
            g.flow.PlayResult = Word::ShootoutGoal;
            g.flow.PuckSide = 2;
            g.ice.ActingSlot = g.ice.OnIceSlots[2][1];
            g.ice.ActingPlayerName = "Osk";
            g.Sides.SidePlayers[2][static_cast<std::size_t>(g.ice.ActingSlot)].PenaltyShotRating =
                s == &low ? 1 : 5;
            engine::DesShootOut(s->ctx);
        }
        same += pelvane::test::SameDicePlace(low.dice, rated.dice) ? 1 : 0;
    }
    EXPECT_GE(same, 10);  // half of them, about
}

}  // namespace

namespace {

// Each pre-game event happens once per game, at the presses the screen makes before the call.
TEST(GameLifecycle, AnthemsAndLineupsHappenOncePerGame) {
    Started s;
    Game& g = s.g();
    core::SetupRecord setup{};
    setup.NationalAnthem = 1;
    setup.ShowPregameLineups = 1;
    engine::GameContext ctx(g, sampleLeague().league, *sampleLeague().era, s.dice, s.services, s.view, s.wait,
                            nullptr, &setup);
    g.modes.FastMode = 0;
    g.Sides.SideControl = {"", "C", "H"};
    g.flow.PuckSide = 2;
    // The shared league is left as it was found.
    auto& teams = sampleLeague().league.Teams;
    core::TeamRecord& visitor = teams[static_cast<std::size_t>(g.Sides.SideTeam[1])];
    core::TeamRecord& home = teams[static_cast<std::size_t>(g.Sides.SideTeam[2])];
    const auto kept = std::make_pair(visitor.AnthemIndex, home.AnthemIndex);
    visitor.AnthemIndex = 0;
    home.AnthemIndex = 1;
    const engine::PregameCues first = engine::RunPregameSteps(ctx, false);
    EXPECT_TRUE(first.showStartingLineups);
    EXPECT_EQ(first.anthemSide, 1);  // the visitor's first
    const engine::PregameCues second = engine::RunPregameSteps(ctx, false);
    EXPECT_EQ(second.anthemSide, 2);
    EXPECT_TRUE(second.showStartingLineups);  // cued again until the screen has shown them
    g.control.StartingLineupsShown = true;
    const engine::PregameCues third = engine::RunPregameSteps(ctx, false);
    EXPECT_EQ(third.anthemSide, 0);  // the press goes on to its call
    EXPECT_FALSE(third.showStartingLineups);

    // A human home side gets its roster before the first play, once.
    EXPECT_EQ(engine::NextPregameRosterSide(ctx), 2);
    EXPECT_EQ(engine::NextPregameRosterSide(ctx), 0);
    visitor.AnthemIndex = kept.first;
    home.AnthemIndex = kept.second;
}

// The roster shown before the first play opens on the game plan's goalie of the day, when he
// dresses for the side's team; otherwise the goalie the game chose stays in net.
TEST(GameLifecycle, ThePregameRosterPutsTheGoalieOfTheDayInNet) {
    struct Case {
        const char* what;
        bool otherTeam, resting, network;
        bool inNet;
    };
    const Case cases[] = {
        {"the day's goalie dresses", false, false, false, true},
        {"he does not dress", false, true, false, false},
        {"the slot holds another team's player", true, false, false, false},
        {"a network game shows no roster", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Started s;
        Game& g = s.g();
        g.Sides.SideControl = {"", "C", "H"};
        g.start.GameMonth = 3;
        g.start.GameDay = 14;
        g.start.NetHost = c.network;
        const int before = g.ice.OnIceSlots[2][6];
        ASSERT_GT(before, 0);
        int daily = 0;
        for (int slot = 1; slot <= core::kSideSlots && daily == 0; ++slot)
            if (slot != before && g.Sides.SidePlayers[2][slot].PlaysGoal == 1 &&
                g.Sides.AvailableFlags[2][slot] == 0)
                daily = slot;
        ASSERT_GT(daily, 0);
        if (c.otherTeam) g.Sides.SidePlayers[2][daily].TeamNumber = g.Sides.SideTeam[1];
        if (c.resting) g.Sides.AvailableFlags[2][daily] = 1;
        core::GamePlanRecord& plan = s.ctx.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[2])];
        const std::uint8_t kept = plan.DateFlag(3, 14);
        plan.DateFlag(3, 14) = static_cast<std::uint8_t>(daily);
        EXPECT_EQ(engine::NextPregameRosterSide(s.ctx), c.network ? 0 : 2);
        EXPECT_EQ(g.ice.OnIceSlots[2][6], c.inNet ? daily : before);
        plan.DateFlag(3, 14) = kept;
    }
}

TEST(GameLifecycle, AbandoningClearsTheGameAndItsNetworkRoles) {
    Started s;
    Game& g = s.g();
    engine::PlayGameHeadless(s.ctx);
    EXPECT_FALSE(engine::CloseNeedsConfirmation(g));  // over: closes without a question
    s.start(sampleLeague().teams[0], sampleLeague().teams[1]);
    EXPECT_TRUE(engine::CloseNeedsConfirmation(g));
    g.start.NetHost = true;
    g.start.NetLocalSide = 2;
    g.score.SideScores = {0, 2, 1};
    engine::AbandonGame(s.ctx);
    EXPECT_FALSE(g.Sides.GameInProgress);
    EXPECT_FALSE(g.start.NetHost);
    EXPECT_EQ(g.start.NetLocalSide, 0);
    EXPECT_EQ(g.score.SideScores, (core::PerSide<int>{}));
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
}

}  // namespace

namespace {

// The "Game Over" lines of the plays shown.
struct GameOverLines : engine::PresenterService {
    int told = 0;
    void ShowPlayResult(engine::GameContext& ctx) override {
        const engine::PlayBuffers& pbp = ctx.game.pbp;
        for (int n = 1; n <= pbp.PbpLineCount; ++n)
            if (platform::TrimSpacesView(pbp.PbpLines[static_cast<std::size_t>(n)]) == "Game Over") ++told;
        engine::PresenterService::ShowPlayResult(ctx);
    }
};

// A penalty shot scored in overtime is the goal that decides a sudden-death overtime, as a goal
// in play is: the game ends with it, told once, and no faceoff follows. An overtime played in
// full goes on.
TEST(PenaltyShot, AGoalInSuddenDeathOvertimeEndsTheGame) {
    core::RulesRecord& rules = sampleLeague().league.Rules.LeagueRules;
    const core::RulesRecord before = rules;
    const struct {
        int type;
        bool ends;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("overtime type " + std::to_string(c.type));
        rules.OvertimeLength = 5;
        rules.OvertimeType = static_cast<std::uint8_t>(c.type);
        bool scored = false;
        for (std::uint64_t seed = 1; seed <= 60 && !scored; ++seed) {
            Started s(seed);
            Game& g = s.g();
            g.clock.CurrentPeriod = 4;
            g.clock.PeriodSecondsLeft = 180;
            g.score.SideScores = {0, 2, 2};
            g.flow.PlaySituation = Word::PenaltyShot;
            g.flow.PuckSide = 1;
            g.ice.ActingSlot = g.ice.OnIceSlots[1][2];
            GameOverLines shown;
            s.services.presenter = &shown;
            engine::GameContext ctx{g,      s.ctx.league, s.ctx.era,     s.dice,     s.services,
                                    s.view, s.wait,       s.ctx.phrases, s.ctx.setup};
            engine::PenaltyShotCommandClicked(ctx);
            if (g.flow.PlayResult != Word::Goal) continue;
            scored = true;
            EXPECT_EQ(shown.told, c.ends ? 1 : 0);
            if (c.ends) {
                EXPECT_EQ(g.narration.SpokenScoreSummary.find(" the final score"),
                          g.narration.SpokenScoreSummary.rfind(" the final score"));
            }
            EXPECT_EQ(g.flow.GameOver, c.ends);
            EXPECT_EQ(g.flow.PlaySituation == Word::FaceoffCenter1, !c.ends);
            EXPECT_EQ(g.score.SideScores[1], 3);
        }
        EXPECT_TRUE(scored);
    }
    rules = before;
}

}  // namespace
