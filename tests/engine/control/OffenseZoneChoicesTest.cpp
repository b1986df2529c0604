// The offensive-zone and shooter buttons a human decision leaves on: drawn once with the
// decision, the shot-on-goal preview evaluated without touching the game, and a button left off
// refused however it is pressed.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/control/Commands.h"
#include "engine/control/GameKeys.h"
#include "engine/control/OffenseZoneChoices.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::Word;

// Side 1, coached by a human, has the puck in the offensive zone; its chosen attacker stands
// at `spot`.
void zoneDecision(engine::Game& g, Word situation, int spot) {
    g.Sides.SideControl = {"", "H", "C"};
    g.flow.PuckSide = 1;
    g.flow.PlaySituation = situation;
    g.ice.ChosenSlot = 3;
    g.ice.SpotCodes[3] = spot;
    g.ice.SkatersOnIce = {0, 5, 5};
    g.ice.ExtraAttacker = {0, 0, 0};
    g.marks.WraparoundChance = false;
}

TEST(OffenseZoneChoices, ButtonsOnBySpotOverManyDecisions) {
    constexpr int kDecisions = 600;
    // Retreat is on by the spot's chance (0/0/50/70/90 in 100); the pass is drawn away on half
    // the decisions from spots 3 to 5, and on a power play only when a second die says so too
    // (1 in 20). 600 draws: a standard deviation of at most 2 points; 7 points of tolerance.
    struct Case {
        int spot;
        bool powerPlay;
        double retreat, pass, shooterPass;
    } cases[] = {{1, false, 0, 100, 100}, {2, false, 0, 100, 50}, {3, false, 50, 50, 50},
                 {4, false, 70, 50, 50},  {5, false, 90, 50, 50}, {4, true, 70, 95, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "spot " << c.spot << (c.powerPlay ? " power play" : ""));
        pelvane::test::GameFixture fx(40 + static_cast<std::uint64_t>(c.spot));
        engine::Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        int retreat = 0, pass = 0, shooterPass = 0;
        for (int n = 0; n < kDecisions; ++n) {
            zoneDecision(g, Word::OffenseZone, c.spot);
            if (c.powerPlay) g.ice.SkatersOnIce[2] = 4;
            engine::SetOffenseZoneChoices(ctx);
            retreat += g.control.RetreatAllowed;
            pass += g.control.PassAllowed;
            EXPECT_TRUE(g.control.ClearAllowed);
            EXPECT_EQ(g.control.ShootAllowed, c.spot > 2);
            zoneDecision(g, Word::OffenseShooter, c.spot);
            engine::SetOffenseZoneChoices(ctx);
            shooterPass += g.control.ShooterPassAllowed;
        }
        const auto percent = [](int count) { return 100.0 * count / kDecisions; };
        EXPECT_NEAR(percent(retreat), c.retreat, 7);
        EXPECT_NEAR(percent(pass), c.pass, 7);
        EXPECT_NEAR(percent(shooterPass), c.spot == 1 ? 100 : c.shooterPass, 7);
    }
}

TEST(OffenseZoneChoices, ShotFromBehindTheNetNeedsAWraparoundAndBothGoalies) {
    struct Case {
        int spot;
        bool wraparound;
        int extraAttackerSide;
        bool shoot;
    } cases[] = {{1, false, 0, false}, {1, true, 0, true},  {1, true, 1, false}, {1, true, 2, false},
                 {2, true, 0, false},  {0, true, 0, false}, {3, false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "spot " << c.spot << " wrap " << c.wraparound << " extra " << c.extraAttackerSide);
        pelvane::test::GameFixture fx(3);
        engine::Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        zoneDecision(g, Word::OffenseZone, c.spot);
        g.marks.WraparoundChance = c.wraparound;
        if (c.extraAttackerSide != 0) g.ice.ExtraAttacker[c.extraAttackerSide] = 1;
        engine::SetOffenseZoneChoices(ctx);
        EXPECT_EQ(g.control.ShootAllowed, c.shoot);
        // A shot only shows its chance when it may be taken.
        if (!c.shoot) {
            EXPECT_EQ(g.control.ShotPreviewPercent, -1);
        }
        if (c.extraAttackerSide != 0) {
            EXPECT_FALSE(g.marks.WraparoundChance);
        }
    }
}

// The preview of the shot plays nothing: the game is as it was but for the call left as the
// shot, and the dice moved only by the decision's own two draws (pass, retreat).
TEST(OffenseZoneChoices, ShotPreviewLeavesTheGameAndItsDiceAlone) {
    pelvane::test::GameFixture fx(9);
    engine::Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    zoneDecision(g, Word::OffenseZone, 4);
    g.flow.PlayCall = Word::Pass;
    const engine::Game before = g;
    core::Dice expected = fx.dice;
    expected.RollDie(2);
    expected.RollDie(10);
    expected.RollDie(100);
    engine::SetOffenseZoneChoices(ctx);
    EXPECT_EQ(fx.dice.GetState(), expected.GetState());
    EXPECT_EQ(g.flow.PlayCall, Word::Shoot);
    EXPECT_EQ(g.flow.PlayNumber, before.flow.PlayNumber);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, before.clock.PeriodSecondsLeft);
    EXPECT_EQ(g.flow.PlaySituation, before.flow.PlaySituation);
    EXPECT_EQ(g.pbp.PbpLineCount, before.pbp.PbpLineCount);
    EXPECT_FALSE(g.modes.AnalysisMode);
}

// The zone panel rolls its three dice on every decision, whatever the spot and the skaters give:
// the pass coin close to the net too, the power play's die at even strength and short-handed
// too, and then the retreat die, so the dice after the panel run alike.
TEST(OffenseZoneChoices, TheZonePanelRollsItsDiceAtEverySpotAndStrength) {
    struct Case {
        int spot, defenders;
    } cases[] = {{1, 5}, {2, 5}, {3, 5}, {5, 5}, {1, 4}, {4, 4}, {2, 6}, {4, 6}};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message()
                         << "spot " << c.spot << ", " << c.defenders << " defenders, seed " << seed);
            pelvane::test::GameFixture fx(seed);
            engine::Game& g = *fx.game;
            engine::GameContext ctx = fx.ctx();
            zoneDecision(g, Word::OffenseZone, c.spot);
            g.ice.SkatersOnIce[2] = c.defenders;
            core::Dice expected = fx.dice;
            const bool coin = expected.RollDie(2) == 1;
            const bool again = expected.RollDie(10) <= 9;
            const bool retreat = expected.RollDie(100) <= (c.spot == 3   ? 50
                                                           : c.spot == 4 ? 70
                                                           : c.spot == 5 ? 90
                                                                         : 0);
            engine::SetOffenseZoneChoices(ctx);
            EXPECT_EQ(fx.dice.GetState(), expected.GetState());
            EXPECT_EQ(g.control.PassAllowed, !(c.spot > 2 && coin) || (c.defenders < 5 && again));
            EXPECT_EQ(g.control.RetreatAllowed, retreat);
        }
    }
}

// The shooter's band is his shot share in percent blurred by two five-sided dice (up to 4 either
// way): it varies between two bands when the share sits on a band's edge, never otherwise.
TEST(OffenseZoneChoices, ShooterBandBlursTheShotShareByTwoDice) {
    struct Case {
        int shotShare;
        std::set<std::string> bands;  // every one seen over the decisions, no other
    } cases[] = {{200, {"10-20%", "20-30%"}}, {250, {"20-30%"}}, {0, {"0-10%"}},
                 {355, {"30-40%"}},           {600, {"40+%"}},   {85, {"0-10%", "10-20%"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shotShare);
        pelvane::test::GameFixture fx(21);
        engine::Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        std::set<std::string> seen;
        for (int n = 0; n < 200; ++n) {
            zoneDecision(g, Word::OffenseShooter, 4);
            g.weights.ShotWeight = c.shotShare;
            const core::Dice before = fx.dice;
            engine::SetOffenseZoneChoices(ctx);
            // Drawn once with the decision: the pass's die and the band's two.
            core::Dice expected = before;
            expected.RollDie(2);
            expected.RollDie(5);
            expected.RollDie(5);
            ASSERT_EQ(fx.dice.GetState(), expected.GetState());
            seen.insert(std::string(engine::ShotBandText(g.control.ShotBand)));
        }
        EXPECT_EQ(seen, c.bands);
    }
    EXPECT_EQ(engine::ShotBandOf(10), 0);
    EXPECT_EQ(engine::ShotBandOf(10.5), 1);
    EXPECT_EQ(engine::ShotBandOf(20), 1);
    EXPECT_EQ(engine::ShotBandOf(30), 2);
    EXPECT_EQ(engine::ShotBandOf(40), 3);
    EXPECT_EQ(engine::ShotBandOf(40.1), 4);
    EXPECT_EQ(engine::ShotBandText(-1), "");
}

// The league's rule on the zone's calls is taken with the decision; the dice are drawn either way.
TEST(OffenseZoneChoices, TheLeaguesRuleDecidesWhetherTheZonesCallsAreOffered) {
    for (const int rule : {0, 1}) {
        pelvane::test::GameFixture fx(8);
        engine::Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        ctx.rules().OffensiveZonePlayCalls = static_cast<std::uint8_t>(rule);
        zoneDecision(g, Word::OffenseZone, 4);
        g.control.ZoneCallsOffered = rule == 0;
        core::Dice expected = fx.dice;
        expected.RollDie(2);
        expected.RollDie(10);
        expected.RollDie(100);
        engine::SetOffenseZoneChoices(ctx);
        EXPECT_EQ(g.control.ZoneCallsOffered, rule == 1) << rule;
        EXPECT_EQ(fx.dice.GetState(), expected.GetState()) << rule;
    }
}

TEST(OffenseZoneChoices, ShotOnGoalPercentRoundsHalfUpWithinAThousand) {
    const struct {
        int goal, save, percent;
    } cases[] = {{100, 247, 35}, {0, 344, 34},    {0, 345, 35},  {0, 4, 0},
                 {0, 0, -1},     {500, 500, 100}, {600, 401, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::ShotOnGoalPercent(c.goal, c.save), c.percent) << c.goal + c.save;
}

// A button the decision left off is refused by the guard and by its key; nothing is played.
TEST(OffenseZoneChoices, AButtonLeftOffIsRefused) {
    struct Case {
        engine::CommandId id;
        Word situation;
        char key;
        bool engine::ControlState::*flag;
    } cases[] = {
        {engine::CommandId::OffensePass, Word::OffenseZone, '8', &engine::ControlState::PassAllowed},
        {engine::CommandId::Retreat, Word::OffenseZone, '0', &engine::ControlState::RetreatAllowed},
        {engine::CommandId::OffenseShoot, Word::OffenseZone, '7', &engine::ControlState::ShootAllowed},
        {engine::CommandId::Pass, Word::OffenseShooter, '3', &engine::ControlState::ShooterPassAllowed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        pelvane::test::GameFixture fx(5);
        engine::Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        zoneDecision(g, c.situation, 4);
        g.control.*c.flag = false;
        const int plays = g.flow.PlayNumber;
        EXPECT_EQ(engine::IssueCommand(ctx, {c.id, 0}, {}), engine::CommandResult::NotAvailable);
        EXPECT_EQ(g.flow.PlayNumber, plays);
        EXPECT_EQ(g.flow.PlaySituation, c.situation);

        engine::KeyContext keys;
        keys.panel = c.situation == Word::OffenseZone ? engine::PlayCallPanel::Offense
                                                      : engine::PlayCallPanel::Shooter;
        keys.situation = c.situation;
        EXPECT_EQ(engine::KeyToCommand(c.key, keys).action, engine::KeyAction::Command);
        keys.offensePassEnabled = g.control.PassAllowed;
        keys.retreatEnabled = g.control.RetreatAllowed;
        keys.offenseShootEnabled = g.control.ShootAllowed;
        keys.shooterPassEnabled = g.control.ShooterPassAllowed;
        EXPECT_EQ(engine::KeyToCommand(c.key, keys).action, engine::KeyAction::None);
    }
}

}  // namespace
