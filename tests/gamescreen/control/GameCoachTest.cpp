#include <gtest/gtest.h>

#include "engine/control/OffenseZoneChoices.h"
#include "gamescreen/control/GameCoach.h"
#include "platform/Text.h"
#include "tests/gamescreen/SampleGame.h"

namespace {

using engine::CommandId;
using gamescreen::CommandOfClick;
using gamescreen::PlayCallPanelKind;

TEST(GameCoach, EveryButtonOfTheWindowGivesItsCommandAndNoOtherDoes) {
    struct Case {
        PlayCallPanelKind panel;
        int option;
        std::optional<CommandId> id;
        int commandOption;
    };
    const Case cases[] = {
        {PlayCallPanelKind::Balanced, 1, CommandId::OffenseOption, 1},
        {PlayCallPanelKind::Balanced, 4, CommandId::OffenseOption, 4},
        {PlayCallPanelKind::Balanced, 5, std::nullopt, 0},
        {PlayCallPanelKind::PowerPlay, 2, CommandId::PowerPlayOption, 2},
        {PlayCallPanelKind::PowerPlay, 3, std::nullopt, 0},
        {PlayCallPanelKind::ShortHanded, 3, CommandId::ShortHandOption, 3},
        {PlayCallPanelKind::ShortHanded, 0, std::nullopt, 0},
        {PlayCallPanelKind::PenaltyShot, 1, CommandId::PenaltyShot, 0},
        {PlayCallPanelKind::Shootout, 1, CommandId::Shootout, 0},
        {PlayCallPanelKind::Shootout, 2, std::nullopt, 0},
        {PlayCallPanelKind::EmptyNet, 2, CommandId::EmptyNetAdvance, 0},
        {PlayCallPanelKind::Rush, 2, CommandId::RushSetup, 0},
        {PlayCallPanelKind::Rush, 3, CommandId::RushClear, 0},
        {PlayCallPanelKind::Shooter, 2, CommandId::Penetrate, 0},
        {PlayCallPanelKind::Shooter, 4, CommandId::PassSafe, 0},
        {PlayCallPanelKind::Offense, 6, CommandId::PlayCallList, 6},
        {PlayCallPanelKind::Offense, 7, CommandId::OffenseShoot, 0},
        {PlayCallPanelKind::Offense, 9, CommandId::OffenseClear, 0},
        {PlayCallPanelKind::Offense, 10, CommandId::Retreat, 0},
        {PlayCallPanelKind::Offense, 11, CommandId::ContinueOffenseZone, 0},
        {PlayCallPanelKind::Offense, 12, std::nullopt, 0},
        {PlayCallPanelKind::Window, gamescreen::kCpuOption, CommandId::Cpu, 0},
        {PlayCallPanelKind::Window, gamescreen::kContinueOption, CommandId::Continue, 0},
        {PlayCallPanelKind::Window, gamescreen::kTimeoutOption, CommandId::Timeout, 0},
        {PlayCallPanelKind::None, 1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.panel) << "/" << c.option);
        const auto command = CommandOfClick(c.panel, c.option);
        ASSERT_EQ(command.has_value(), c.id.has_value());
        if (!command) continue;
        EXPECT_EQ(command->id, *c.id);
        EXPECT_EQ(command->option, c.commandOption);
    }
}

// The final counts the shootout's deciding goal for its winner, as the posted score does; goals
// scored in the shootout are not goals of the game.
TEST(GameCoach, TheFinalGivesTheShootoutWinnerTheDecidingGoal) {
    pelvane::test::SampleGame s(7);
    engine::Game& g = *s.game;
    const auto city = [&](int side) {
        return platform::TrimSpaces(s.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[side])].City);
    };
    const struct {
        int visitor, home, visitorShootout, homeShootout, shownVisitor, shownHome;
        bool over = true;
    } cases[] = {{4, 4, 3, 2, 5, 4},
                 {4, 4, 1, 2, 4, 5},
                 {2, 3, 0, 0, 2, 3},
                 {1, 1, 0, 0, 1, 1},          // a tie that stands
                 {4, 4, 1, 0, 4, 4, false}};  // a shootout still going on gives nobody the goal
    for (const auto& c : cases) {
        g.score.SideScores = {0, c.visitor, c.home};
        g.flow.ShootoutGoals = {0, c.visitorShootout, c.homeShootout};
        g.flow.GameOver = c.over;
        g.flow.ShootoutRound = c.visitorShootout + c.homeShootout > 0 ? 3 : 1;
        EXPECT_EQ(gamescreen::FinalScoreText(g, s.league), "Final: " + city(1) + " " +
                                                               std::to_string(c.shownVisitor) + ", " +
                                                               city(2) + " " + std::to_string(c.shownHome));
    }
}

// The decision loop's step runs one decision and never two: a computer side's decision leaves
// the game at the next decision point, and a human side's turn changes nothing until the user
// acts.
TEST(GameCoach, OneStepRunsOneDecisionAndAHumanTurnWaits) {
    pelvane::test::SampleGame s(7);
    engine::Game& g = *s.game;
    g.Sides.SideControl = {"", "C", "H"};
    engine::GameContext ctx = s.ctx();
    gamescreen::GameCoach coach(ctx);
    int steps = 0;
    while (coach.Step() == gamescreen::CoachStep::ComputerDecided) {
        ASSERT_LT(++steps, 500);
        EXPECT_LE(g.control.MaxDecisionDepth, 1);
    }
    ASSERT_EQ(g.flow.PuckSide, 2);
    const int plays = g.flow.PlayNumber;
    const engine::Word situation = g.flow.PlaySituation;
    EXPECT_EQ(coach.Step(), gamescreen::CoachStep::HumanTurn);
    EXPECT_EQ(g.flow.PlayNumber, plays);
    EXPECT_EQ(g.flow.PlaySituation, situation);

    // The user's key for the panel in front of him runs the decision through the guard.
    const auto keys = gamescreen::KeyContextOf(g);
    const auto outcome = engine::KeyToCommand('1', keys);
    ASSERT_EQ(outcome.action, engine::KeyAction::Command);
    EXPECT_EQ(coach.Issue(outcome.command, engine::CommandSource::Key), engine::CommandResult::Done);
    EXPECT_TRUE(g.flow.PlayNumber != plays || g.flow.PlaySituation != situation || g.flow.PuckSide != 2);
}

TEST(GameCoach, SevenShootsOnlyFromASpotThatHasAShot) {
    struct Case {
        int spot;
        bool wraparound;
        bool allowed;
    };
    const Case cases[] = {{1, false, false}, {1, true, true},  {2, false, false}, {2, true, false},
                          {3, false, true},  {4, false, true}, {5, false, true}};
    pelvane::test::SampleGame s(3);
    engine::Game& g = *s.game;
    engine::GameContext ctx = s.ctx();
    g.Sides.SideControl = {"", "H", "H"};
    g.flow.PlaySituation = engine::Word::OffenseZone;
    g.ice.ChosenSlot = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.spot << (c.wraparound ? " wraparound" : ""));
        g.ice.SpotCodes[2] = c.spot;
        g.marks.WraparoundChance = c.wraparound;
        engine::SetOffenseZoneChoices(ctx);
        EXPECT_EQ(g.control.ShootAllowed, c.allowed);
        // Key 7 follows the button.
        const auto key = engine::KeyToCommand('7', gamescreen::KeyContextOf(g));
        EXPECT_EQ(key.action == engine::KeyAction::Command, c.allowed);
    }
}

// Enter and "C" ask the computer only where the window's computer command is enabled: not at a
// penalty shot or a shootout attempt, where "1" takes the shot.
TEST(GameCoach, EnterLeavesAPenaltyShotOrShootoutAttemptToTheUser) {
    pelvane::test::SampleGame s(3);
    engine::Game& g = *s.game;
    for (const engine::Word situation :
         {engine::Word::PenaltyShot, engine::Word::Shootout, engine::Word::OffenseZone}) {
        SCOPED_TRACE(engine::Text(situation));
        g.flow.PlaySituation = situation;
        const bool attempt = situation != engine::Word::OffenseZone;
        const auto keys = gamescreen::KeyContextOf(g);
        for (const char key : {'\r', 'c'}) {
            const auto out = engine::KeyToCommand(key, keys);
            EXPECT_EQ(out.action == engine::KeyAction::Command && out.command.id == CommandId::Cpu, !attempt);
        }
    }
}

}  // namespace

namespace {

TEST(ScreenWait, AConditionNotYetMetHoldsUntilItIsOrUntilTheChecksRunOut) {
    gamescreen::ScreenWaitService wait;
    wait.WaitUntil([] { return true; });
    EXPECT_FALSE(wait.Holding());
    bool done = false;
    wait.WaitUntil([&done] { return done; });
    wait.Pause(std::chrono::milliseconds(1500));
    EXPECT_TRUE(wait.Holding());
    EXPECT_TRUE(wait.Holding());
    done = true;
    EXPECT_FALSE(wait.Holding());
    EXPECT_EQ(wait.TakePause().count(), 1500);  // the pause stands after the condition

    // A player that never reports its end holds no longer than the checks allow.
    wait.WaitUntil([] { return false; });
    int checks = 0;
    while (wait.Holding()) ASSERT_LT(++checks, gamescreen::ScreenWaitService::kMaxHoldChecks);
    EXPECT_EQ(checks, gamescreen::ScreenWaitService::kMaxHoldChecks - 1);

    // The user's answer is waited for however long it takes, and a later wait has the limit
    // again.
    bool answered = false;
    wait.WaitForUser([&answered] { return answered; });
    for (int i = 0; i < 2 * gamescreen::ScreenWaitService::kMaxHoldChecks; ++i) ASSERT_TRUE(wait.Holding());
    answered = true;
    EXPECT_FALSE(wait.Holding());
    wait.WaitUntil([] { return false; });
    checks = 0;
    while (wait.Holding()) ASSERT_LT(++checks, gamescreen::ScreenWaitService::kMaxHoldChecks);
}

}  // namespace

// The shoot button of the attacking zone names the decision's chance of a shot on goal, and
// says nothing without one.
TEST(GameCoach, SevenShootShowsTheShotOnGoalChance) {
    pelvane::test::SampleGame s(3);
    engine::Game& g = *s.game;
    engine::GameContext ctx = s.ctx();
    g.Sides.SideControl = {"", "H", "H"};
    g.flow.PuckSide = 1;
    g.flow.PlaySituation = engine::Word::OffenseZone;
    g.ice.ChosenSlot = 2;
    g.ice.SpotCodes[2] = 4;
    engine::SetOffenseZoneChoices(ctx);
    const int n = g.control.ShotPreviewPercent;
    EXPECT_GT(n, 0);
    EXPECT_EQ(gamescreen::OffenseShootCaption(g), "7-Shoot " + std::to_string(n) + "%");

    g.ice.ActingPlayerName = "Zo\xeb O'Brien, \"Jr\"";
    g.control.ShotPreviewPercent = 35;
    EXPECT_EQ(gamescreen::OffenseShootCaption(g), "7-Shoot 35%");
    EXPECT_EQ(gamescreen::OffenseShootToolTip(g), " Zo\xeb O'Brien, \"Jr\" SOG: 35% ");
    g.control.ShotPreviewPercent = 0;
    EXPECT_EQ(gamescreen::OffenseShootCaption(g), "7-Shoot 0%");
    g.control.ShotPreviewPercent = -1;
    EXPECT_EQ(gamescreen::OffenseShootCaption(g), "7-Shoot");
    EXPECT_EQ(gamescreen::OffenseShootToolTip(g), "");
}
