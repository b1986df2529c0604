#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/control/Decisions.h"
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

// The set-up as it was first drawn: whole attempts, one after another, until one passes the
// shape rules. Slow, but plainly right; the direct draw must give the same distribution.
namespace reference {

using namespace engine::participants;
using engine::Game;
using engine::GameContext;

enum Spot { kBehind = 1, kScreen = 2, kIn = 3, kMid = 4, kOut = 5 };

int spotAt(const Game& g, int pos) {
    return pos >= 1 && pos <= engine::kOnIcePositions ? g.ice.SpotCodes[static_cast<std::size_t>(pos)] : 0;
}
void setSpot(Game& g, int pos, int spot) {
    if (pos >= 1 && pos <= engine::kOnIcePositions) g.ice.SpotCodes[static_cast<std::size_t>(pos)] = spot;
}

int forwardSpot(GameContext& ctx, int pos, bool steering) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    const core::PlayerRecord& p = player(g, A, slot);
    const int inside = p.ScoringInRating, outside = p.ScoringOutRating;
    int spot = dice.RollDie(inside + outside == 0 ? 1 : inside + outside) <= inside ? kIn : kOut;
    if (dice.RollDie(100) <= 30) spot = kMid;
    {
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        const int half = dice.RollDie(2);
        const int shotsDie = dice.RollDie(20);
        const int goalsDie = dice.RollDie(10);
        if (half == 1 && steering && slot != 0 && real.ShotsOnGoal > 10 + shotsDie &&
            replay.ShotsOnGoal > 10 && real.Goals > 5 + goalsDie && replay.Goals > 5) {
            const double ratio = (static_cast<double>(replay.Goals) / replay.ShotsOnGoal) /
                                 (static_cast<double>(real.Goals) / real.ShotsOnGoal);
            if (spot >= 3 && spot <= 2 + dice.RollDie(2)) {
                if (ratio > 1 + 0.03 * dice.Fraction()) ++spot;
            } else if (spot >= 3 && spot <= 3 + dice.RollDie(2)) {
                if (1 - 0.03 * dice.Fraction() > ratio) --spot;
            }
        }
    }
    {
        const int screenDie = dice.RollDie(100);
        const int d3 = dice.RollDie(3);
        const float r = dice.Fraction();
        if (screenDie <= 30 && (d3 == 1 || 2 + 2 * r > rate(g.Sides.AssistsPer60, 1, A, slot)) &&
            dice.RollDie(5) <= p.DeflectUsage)
            spot = kScreen;
        if (dice.RollDie(10) == 1) spot = kScreen;
    }
    {
        const int d10 = dice.RollDie(10);
        const float r = dice.Fraction();
        if (d10 <= 7 && 2 + 2 * r < rate(g.Sides.AssistsPer60, 1, A, slot)) spot = kBehind;
        if (dice.RollDie(50) == 1) spot = kBehind;
    }
    return spot;
}

int defenceSpot(GameContext& ctx, int pos, bool powerPlay) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    if (dice.RollDie(100) <= 2) return kMid;
    const int d10 = dice.RollDie(10);
    const float r = dice.Fraction();
    const int d3 = dice.RollDie(3);
    const int goalsDie = dice.RollDie(10);
    const bool shooter = d10 == 1 && 5 * r + 7 <= rate(g.Sides.ShotsPer60, 1, A, slot);
    const bool pointMan = powerPlay && d3 == 1 && player(g, A, slot).Stats[0].PowerPlayGoals >= goalsDie;
    return shooter || pointMan ? kMid : kOut;
}

struct SpotCounts {
    int behind = 0, screen = 0, in = 0, mid = 0, out = 0, defenceMid = 0, forwardOut = 0;
};

SpotCounts countSpots(const Game& g, int last) {
    SpotCounts c;
    for (int p = 1; p <= last; ++p) {
        const int s = spotAt(g, p);
        c.behind += s == kBehind;
        c.screen += s == kScreen;
        c.in += s == kIn;
        c.mid += s == kMid;
        c.out += s == kOut;
        c.defenceMid += s == kMid && (p == 4 || p == 5);
        c.forwardOut += s == kOut && p <= 3;
    }
    return c;
}

bool rejected(GameContext& ctx, const SpotCounts& c) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const auto nineInTen = [&] { return dice.RollDie(10) <= 9; };
    if (c.behind > 2) return true;
    if (c.behind == 2 && dice.RollDie(2) == 1) return true;
    if (c.screen > 2) return true;
    if (c.screen == 0 && nineInTen()) return true;
    if (c.screen == 0 && g.flow.PlaySituation == Word::OffenseZone && dice.RollDie(2) == 1) return true;
    if (c.in > 2 || c.mid > 3 || c.out > 3 || c.defenceMid > 1 || c.forwardOut > 1) return true;
    if (c.forwardOut > 0 && nineInTen()) return true;
    if (g.ice.ChosenSlot < 0) g.ice.ChosenSlot = 3 + dice.RollDie(2);
    const int chosen = spotAt(g, g.ice.ChosenSlot);
    const bool shooter = g.flow.PlaySituation == Word::OffenseShooter;
    if (chosen == kScreen) return true;
    if (!shooter && chosen == kIn) return true;
    if (!shooter && g.ice.ChosenSlot <= 3 && chosen == kMid) return true;
    if (g.flow.PlayCall != Word::Pass && g.flow.PlaySituation == Word::OffenseZone) {
        switch (g.tactics.SideOffensiveSystem[g.flow.PuckSide]) {
            case 1:
                if (c.behind > 0 && nineInTen()) return true;
                if (c.screen != 1 && nineInTen()) return true;
                if (c.out != 3 && nineInTen()) return true;
                break;
            case 2:
                if (c.behind == 0 && nineInTen()) return true;
                if (c.out > 2 && nineInTen()) return true;
                break;
            case 3:
                if (c.behind > 0 && nineInTen()) return true;
                if (c.screen > 0 && nineInTen()) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

// The spots AssignZoneSpots leaves when no rink template is loaded.
void drawSetUp(GameContext& ctx, bool steering) {
    Game& g = ctx.game;
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    const bool powerPlay = g.ice.SkatersOnIce[A] > g.ice.SkatersOnIce[D];
    const bool extra = g.ice.ExtraAttackerOnIce[A] * g.ice.ExtraAttacker[A] == 1;
    for (int tryNo = 1; tryNo <= 100000; ++tryNo) {
        g.ice.SpotCodes.fill(0);
        for (int p = 1; p <= 3; ++p) setSpot(g, p, forwardSpot(ctx, p, steering));
        for (int p = 4; p <= 5; ++p) setSpot(g, p, defenceSpot(ctx, p, powerPlay));
        if (extra) setSpot(g, 6, kOut);
        if (g.flow.PlaySituation == Word::OffenseShooter && spotAt(g, g.ice.ChosenSlot) >= 1 &&
            spotAt(g, g.ice.ChosenSlot) <= 3)
            setSpot(g, g.ice.ChosenSlot, 3 + ctx.dice.RollDie(2));
        if (g.marks.FaceoffDrawShot == 1)
            setSpot(g, g.ice.ChosenSlot, g.participants.DrawChoice == Word::DrawForward ? kBehind : kOut);
        if (!rejected(ctx, countSpots(g, extra ? 6 : 5))) break;
    }
    setSpot(g, 6, kOut);
    engine::SetSpotPhrases(ctx);
}

}  // namespace reference

TEST(ZoneSpots, AcceptedSetUpsKeepTheirShapeAndThePuckHolderNeverScreens) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayCall = Word::Pass;
    for (int i = 0; i < 2000; ++i) {
        g.ice.ChosenSlot = 1 + i % 5;
        engine::AssignZoneSpots(fx.ctx);
        engine::SettleChanceStars(fx.ctx);
        std::array<int, 6> count{};
        int defenceMid = 0, forwardOut = 0;
        for (int p = 1; p <= 5; ++p) {
            const int spot = g.ice.SpotCodes[static_cast<std::size_t>(p)];
            ASSERT_GE(spot, 1);
            ASSERT_LE(spot, 5);
            ++count[static_cast<std::size_t>(spot)];
            if (p >= 4 && spot == 4) ++defenceMid;
            if (p <= 3 && spot == 5) ++forwardOut;
            const int stars = g.participants.ChanceStars[static_cast<std::size_t>(p)];
            ASSERT_GE(stars, 0);
            ASSERT_LE(stars, 3);
            ASSERT_TRUE(spot > 2 || stars == 0);
        }
        ASSERT_EQ(g.ice.SpotCodes[6], 5);
        ASSERT_LE(count[1], 2);
        ASSERT_LE(count[2], 2);
        ASSERT_LE(count[3], 2);
        ASSERT_LE(count[4], 3);
        ASSERT_LE(count[5], 3);
        ASSERT_LE(defenceMid, 1);
        ASSERT_LE(forwardOut, 1);
        const int chosen = g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)];
        ASSERT_NE(chosen, 2);
        ASSERT_NE(chosen, 3);
        ASSERT_TRUE(g.ice.ChosenSlot > 3 || chosen != 4);
    }
    EXPECT_EQ(g.flow.StrengthText, "5-5");
}

// A zone set-up whose players reach every branch of the spot rules: a high-assist forward who
// goes behind the net, a screening forward, replay seasons above and below the real pace, a
// shooting defenceman and a power-play point man.
struct SetUpCase {
    const char* name;
    Word situation;
    Word call;
    int system;
    int chosen;  // negative: no puck holder yet
    bool drawShot;
    Word drawChoice;
    int defendingSkaters;
    bool extraAttacker;
};

void prepareSetUp(DriverFixture& fx, const SetUpCase& c) {
    engine::Game& g = *fx.game;
    auto& players = g.Sides.SidePlayers[1];
    auto& assists = g.Sides.AssistsPer60[1][1];
    players[1].ScoringInRating = 8;
    players[1].ScoringOutRating = 2;
    assists[1] = 3.1;
    players[2].DeflectUsage = 5;
    players[2].Stats[1].Goals = 22;  // a replay above the real pace
    assists[2] = 1.5;
    players[3].ScoringInRating = 0;
    players[3].ScoringOutRating = 0;
    players[3].Stats[1].Goals = 11;  // a replay below the real pace
    players[3].Stats[0].ShotsOnGoal = 25;
    assists[3] = 2.4;
    g.Sides.ShotsPer60[1][1][13] = 10.5;
    players[14].Stats[0].PowerPlayGoals = 6;
    g.flow.PlaySituation = c.situation;
    g.flow.PlayCall = c.call;
    g.tactics.SideOffensiveSystem[1] = c.system;
    g.marks.FaceoffDrawShot = c.drawShot;
    g.participants.DrawChoice = c.drawChoice;
    g.ice.SkatersOnIce[2] = c.defendingSkaters;
    g.ice.ExtraAttacker[1] = c.extraAttacker ? 1 : 0;
    g.ice.ExtraAttackerOnIce[1] = c.extraAttacker ? 1 : 0;
    g.ice.OnIceSlots[1][6] = c.extraAttacker ? 4 : 19;
}

// The spots of positions 1..6 and the puck holder as one number.
int setUpKey(const engine::Game& g) {
    int key = g.ice.ChosenSlot + 1;
    for (int p = 1; p <= 6; ++p) key = key * 8 + g.ice.SpotCodes[static_cast<std::size_t>(p)];
    return key;
}

// Two-sample chi-square over the set-ups drawn; cells seen fewer than ten times in all are
// pooled. Returns the statistic and its degrees of freedom.
std::pair<double, int> chiSquare(const std::map<int, int>& a, const std::map<int, int>& b) {
    std::map<int, std::pair<int, int>> cells;
    for (const auto& [k, n] : a) cells[k].first += n;
    for (const auto& [k, n] : b) cells[k].second += n;
    double chi = 0;
    int df = -1;
    int pooledA = 0, pooledB = 0;
    for (const auto& [k, n] : cells) {
        if (n.first + n.second < 10) {
            pooledA += n.first;
            pooledB += n.second;
            continue;
        }
        const double d = n.first - n.second;
        chi += d * d / (n.first + n.second);
        ++df;
    }
    if (pooledA + pooledB > 0) {
        const double d = pooledA - pooledB;
        chi += d * d / (pooledA + pooledB);
        ++df;
    }
    return {chi, df};
}

// The direct draw against whole attempts drawn until one passes, 20,000 set-ups each: the
// two-sample chi-square must stay within four standard deviations of its mean (df), which a
// shifted share of a few tenths of a percent in a common set-up already breaks.
TEST(ZoneSpots, DirectDrawMatchesDrawingWholeAttemptsUntilOnePasses) {
    const SetUpCase cases[] = {
        {"forward holder, pass", Word::OffenseZone, Word::Pass, 0, 2, false, Word::None, 5, false},
        {"winger holder, point emphasis", Word::OffenseZone, Word::Balanced, 1, 1, false, Word::None, 5,
         false},
        {"defence holder, cycle low", Word::OffenseZone, Word::Balanced, 2, 4, false, Word::None, 5, false},
        {"no holder yet, defensive", Word::OffenseZone, Word::Balanced, 3, -1, false, Word::None, 5, false},
        {"shooter, power play", Word::OffenseShooter, Word::Balanced, 1, 3, false, Word::None, 4, false},
        {"draw forward, extra attacker", Word::OffenseZone, Word::Pass, 0, 2, true, Word::DrawForward, 5,
         true},
        {"draw back, no holder yet", Word::DefenseZone, Word::Pass, 0, -1, true, Word::DrawBack, 3, false},
        {"extra attacker holds, shooter", Word::OffenseShooter, Word::Pass, 0, 6, false, Word::None, 5, true},
    };
    constexpr int kDraws = 20000;
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        DriverFixture fx;
        prepareSetUp(fx, c);
        fx.dice.Seed(7001);
        std::map<int, int> direct, attempts;
        for (int i = 0; i < kDraws; ++i) {
            fx.game->ice.ChosenSlot = c.chosen;
            engine::AssignZoneSpots(fx.ctx);
            ++direct[setUpKey(*fx.game)];
            fx.game->ice.ChosenSlot = c.chosen;
            reference::drawSetUp(fx.ctx, true);
            ++attempts[setUpKey(*fx.game)];
        }
        const auto [chi, df] = chiSquare(direct, attempts);
        ASSERT_GT(df, 0);
        EXPECT_LT(chi, df + 4 * std::sqrt(2.0 * df)) << "over " << df << " degrees of freedom";
    }
}

// The set-up draw keeps what it works out for the last few set-ups. A set-up drawn after a run
// of others, the same and different, must be the one drawn in a fresh game from the same dice,
// down to the dice it leaves.
TEST(ZoneSpots, ASetUpDrawnAfterOthersIsTheSetUpDrawnFresh) {
    const SetUpCase warmUps[] = {
        {"no holder yet, defensive", Word::OffenseZone, Word::Balanced, 3, -1, false, Word::None, 5, false},
        {"no holder yet, point emphasis", Word::OffenseZone, Word::Balanced, 1, -1, false, Word::None, 5,
         false},
        {"winger holder, point emphasis", Word::OffenseZone, Word::Balanced, 1, 1, false, Word::None, 5,
         false},
        {"defence holder, pass", Word::OffenseZone, Word::Pass, 0, 4, false, Word::None, 5, false},
        {"shooter, power play", Word::OffenseShooter, Word::Balanced, 1, 3, false, Word::None, 4, false},
    };
    const SetUpCase targets[] = {
        {"holder not yet placed, defensive", Word::OffenseZone, Word::Balanced, 3, 0, false, Word::None, 5,
         false},
        {"holder not yet placed, point emphasis", Word::OffenseZone, Word::Balanced, 1, 0, false, Word::None,
         5, false},
        {"winger holder, pass", Word::OffenseZone, Word::Pass, 0, 1, false, Word::None, 5, false},
        {"defence holder, pass", Word::OffenseZone, Word::Pass, 0, 4, false, Word::None, 5, false},
        {"shooter, even strength", Word::OffenseShooter, Word::Balanced, 1, 3, false, Word::None, 5, false},
    };
    const auto draw = [](DriverFixture& fx, const SetUpCase& c, std::uint64_t seed) {
        prepareSetUp(fx, c);
        fx.dice.Seed(seed);
        fx.game->ice.ChosenSlot = c.chosen;
        engine::AssignZoneSpots(fx.ctx);
        return std::pair{setUpKey(*fx.game), fx.dice.Fraction()};
    };
    for (const SetUpCase& target : targets) {
        SCOPED_TRACE(target.name);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            DriverFixture fresh;
            const auto expected = draw(fresh, target, seed);
            DriverFixture warm;
            for (const SetUpCase& w : warmUps) draw(warm, w, seed);
            draw(warm, target, seed + 1000);
            ASSERT_EQ(draw(warm, target, seed), expected) << "seed " << seed;
        }
    }
}

TEST(ZoneSpots, DrawPlaysANegativeChoiceAndTheManpowerText) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::DefenseZone;
    g.marks.FaceoffDrawShot = true;
    g.participants.DrawChoice = Word::DrawBack;
    g.ice.ChosenSlot = 4;
    engine::AssignZoneSpots(fx.ctx);
    EXPECT_EQ(g.ice.SpotCodes[4], 5);

    g.marks.FaceoffDrawShot = false;
    g.ice.ChosenSlot = -1;
    g.ice.ExtraAttacker[1] = 1;
    engine::AssignZoneSpots(fx.ctx);
    EXPECT_TRUE(g.ice.ChosenSlot == 4 || g.ice.ChosenSlot == 5);
    EXPECT_EQ(g.flow.StrengthText, "6-5");

    // Analysis runs and network clients leave the spots alone.
    g.ice.SpotCodes.fill(0);
    g.modes.AnalysisMode = 1;
    engine::AssignZoneSpots(fx.ctx);
    EXPECT_EQ(g.ice.SpotCodes[1], 0);
}

// A power-play set-up whose stars read every input: rates, a shooting defenceman, a passer.
void prepareStarSetUp(DriverFixture& fx, std::uint64_t seed) {
    engine::Game& g = *fx.game;
    fx.dice.Seed(seed);
    g.modes.FastMode = true;  // as a game played without a window: no play-call list filled
    g.flow.PlaySituation = Word::OffenseZone;
    g.ice.ChosenSlot = 2;
    g.ice.SkatersOnIce[2] = 3;  // two skaters more
    for (int slot : {1, 2, 3, 13, 14}) {
        g.Sides.ShotsPer60[1][1][static_cast<std::size_t>(slot)] = 9 + slot % 4;
        g.Sides.ShotsPer60[2][1][static_cast<std::size_t>(slot)] = 8 + slot % 5;
        g.Sides.AssistsPer60[1][1][static_cast<std::size_t>(slot)] = 8.5;
        g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].Stats[0].PowerPlayGoals = slot % 7;
    }
    g.marks.PasserSlots[0] = 3;
}

// The chance stars are worked out when first read, from what the set-up saw: whatever changes
// between the set-up and the reading (a pass capping an assist rate, a broken stick, the repair
// of the spots, another passer, a penalty, the defenders changing) leaves them, and the dice
// they use, as they are when read at once.
TEST(ZoneSpots, ChanceStarsReadLaterAreTheStarsOfTheSetUpAsMade) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        DriverFixture now, later;
        prepareStarSetUp(now, seed);
        prepareStarSetUp(later, seed);
        engine::AssignZoneSpots(now.ctx);
        engine::SettleChanceStars(now.ctx);
        engine::AssignZoneSpots(later.ctx);
        engine::Game& g = *later.game;
        for (auto& rate : g.Sides.AssistsPer60[1][1]) rate = 7;
        for (auto& rate : g.Sides.ShotsPer60[1][1]) rate = 0;
        g.marks.NoStick[1][1] = 1;
        g.ice.SpotCodes = {0, 1, 2, 1, 2, 2, 5};
        g.marks.PasserSlots[0] = 1;
        g.ice.SkatersOnIce = {0, 5, 5};
        g.ice.OnIceSlots[2] = {0, 0, 0, 0, 0, 0, 19};
        g.flow.PlaySituation = Word::NeutralZone;
        engine::SettleChanceStars(later.ctx);
        ASSERT_EQ(now.game->participants.ChanceStars, g.participants.ChanceStars) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(now.dice, later.dice)) << "seed " << seed;
        // Read once, they stay: a second reading draws nothing.
        engine::SettleChanceStars(later.ctx);
        ASSERT_TRUE(pelvane::test::SameDicePlace(now.dice, later.dice)) << "seed " << seed;
    }
}

// Keeps the chance stars as they stand when they are first worked out.
struct StarsRecorder : engine::ParticipantService {
    bool settled = false;
    std::array<int, 7> stars{};
    void SettleChanceStars(engine::GameContext& ctx) override {
        engine::ParticipantService::SettleChanceStars(ctx);
        if (settled) return;
        settled = true;
        stars = ctx.game.participants.ChanceStars;
    }
};

// Every reader of the stars works them out first, before any die of its own, so that it reads
// the stars of the last set-up and not those an earlier one left.
TEST(ZoneSpots, EveryReaderOfTheChanceStarsWorksThemOutFirst) {
    struct Reader {
        const char* name;
        void (*read)(DriverFixture&);
    };
    const Reader readers[] = {
        {"play-call list",
         [](DriverFixture& fx) {
             fx.game->modes.FastMode = false;
             engine::FillPlayCallList(fx.ctx);
         }},
        {"computer coach's shooter", [](DriverFixture& fx) { engine::ChooseZoneShooter(fx.ctx); }},
        {"a double-click on the list",
         [](DriverFixture& fx) {
             fx.game->control.PlayCallListChoice = 4;  // a defenceman at Mid or Out, not the holder
             engine::PlayCallListDoubleClickCalled(fx.ctx);
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            DriverFixture settled;
            prepareStarSetUp(settled, seed);
            engine::AssignZoneSpots(settled.ctx);
            engine::SettleChanceStars(settled.ctx);

            engine::PlayServices services;
            StarsRecorder recorder;
            services.participants = &recorder;
            DriverFixture read(&services);
            prepareStarSetUp(read, seed);
            engine::AssignZoneSpots(read.ctx);
            for (int p = 1; p <= 5; ++p)  // what an earlier set-up left
                read.game->participants.ChanceStars[static_cast<std::size_t>(p)] = -1;
            reader.read(read);
            ASSERT_TRUE(recorder.settled) << "seed " << seed;
            ASSERT_EQ(recorder.stars, settled.game->participants.ChanceStars) << "seed " << seed;
        }
    }
}

TEST(ZoneSpots, TheRepairGivesEveryPositionASpotAndMovesAShooterOffTheScreen) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseShooter;
    for (int i = 0; i < 500; ++i) {
        g.ice.SpotCodes = {0, 0, 1, 9, 2, 3, 1};
        g.ice.ChosenSlot = 2;
        engine::SetSpotPhrases(fx.ctx);
        ASSERT_TRUE(g.ice.SpotCodes[1] == 4 || g.ice.SpotCodes[1] == 5);
        ASSERT_TRUE(g.ice.SpotCodes[2] == 4 || g.ice.SpotCodes[2] == 5);  // the shooter off "Behind"
        ASSERT_TRUE(g.ice.SpotCodes[3] == 4 || g.ice.SpotCodes[3] == 5);
        ASSERT_EQ(g.ice.SpotCodes[4], 2);  // a teammate may screen
        ASSERT_EQ(g.ice.SpotCodes[6], 5);
    }
}

// Outside "OFFENSE-SHOOTER" the repair moves only a screening puck holder (and a missing or
// unknown spot) to Mid or Out; a puck holder behind the net stays there.
TEST(ZoneSpots, InAPlainZoneSetUpTheRepairMovesTheScreeningPuckHolderOnly) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    for (int i = 0; i < 200; ++i) {
        for (int holder : {1, 2}) {
            g.ice.SpotCodes = {0, 2, 1, 2, 3, 0, 1};
            g.ice.ChosenSlot = holder;
            engine::SetSpotPhrases(fx.ctx);
            const int moved = g.ice.SpotCodes[static_cast<std::size_t>(holder)];
            if (holder == 1)
                ASSERT_TRUE(moved == 4 || moved == 5);  // off the screen
            else
                ASSERT_EQ(moved, 1);           // behind the net is his to keep here
            ASSERT_EQ(g.ice.SpotCodes[3], 2);  // a teammate may screen
            ASSERT_TRUE(g.ice.SpotCodes[5] == 4 || g.ice.SpotCodes[5] == 5);
            ASSERT_EQ(g.ice.SpotCodes[6], 5);
        }
    }
}

// Behind the net, at the screen and without a stick a player has no chance stars; every other
// attacker has 0 to 3. In fast mode too, where no play-call list is filled after the stars.
TEST(ZoneSpots, NoChanceStarsBehindTheNetAtTheScreenOrWithoutAStick) {
    for (int fast = 0; fast <= 1; ++fast) {
        SCOPED_TRACE(fast == 1 ? "fast mode" : "play-call list shown");
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.modes.FastMode = fast == 1;
        g.flow.PlaySituation = Word::OffenseZone;
        g.marks.NoStick[1][13] = 1;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 18; ++slot)
                g.Sides.ShotsPer60[1][static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = 12;
        std::array<int, 6> starsAt{};  // by spot: any stars at all
        for (int i = 0; i < 3000; ++i) {
            g.ice.ChosenSlot = 2;
            engine::AssignZoneSpots(fx.ctx);
            engine::SettleChanceStars(fx.ctx);
            for (int p = 1; p <= 5; ++p) {
                const int stars = g.participants.ChanceStars[static_cast<std::size_t>(p)];
                const int spot = g.ice.SpotCodes[static_cast<std::size_t>(p)];
                ASSERT_GE(stars, 0);
                ASSERT_LE(stars, 3);
                if (p == 4) {
                    ASSERT_EQ(stars, 0);  // no stick
                }
                if (stars > 0 && spot >= 1 && spot <= 5) starsAt[static_cast<std::size_t>(spot)] = 1;
            }
        }
        EXPECT_EQ(starsAt[1], 0);
        EXPECT_EQ(starsAt[2], 0);
        EXPECT_EQ(starsAt[3] + starsAt[4] + starsAt[5], 3);
    }
}

// A player with no chance to rate still has his stars worked out, for the dice, and gets none:
// the dice stand where they stand after rating him, whether his stick or his spot keeps him
// from a chance.
TEST(ZoneSpots, APlayerWithNoChanceToRateDrawsHisStarsAllTheSame) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        DriverFixture rated, unrated;
        for (DriverFixture* fx : {&rated, &unrated}) {
            prepareStarSetUp(*fx, seed);
            engine::AssignZoneSpots(fx->ctx);
        }
        auto& attackers = unrated.game->participants.StarSetUp.Attackers;
        for (int p : {1, 4}) attackers[static_cast<std::size_t>(p)].Rated = false;
        engine::SettleChanceStars(rated.ctx);
        engine::SettleChanceStars(unrated.ctx);
        ASSERT_TRUE(pelvane::test::SameDicePlace(rated.dice, unrated.dice)) << "seed " << seed;
        const auto& stars = unrated.game->participants.ChanceStars;
        EXPECT_EQ(stars[1], 0);
        EXPECT_EQ(stars[4], 0);
        for (int p : {2, 3, 5})
            EXPECT_EQ(stars[static_cast<std::size_t>(p)],
                      rated.game->participants.ChanceStars[static_cast<std::size_t>(p)]);
    }
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {  // the set-up itself: a stick lost
        DriverFixture withStick, without;
        prepareStarSetUp(withStick, seed);
        prepareStarSetUp(without, seed);
        without.game->marks.NoStick[1][13] = 1;
        for (DriverFixture* fx : {&withStick, &without}) {
            engine::AssignZoneSpots(fx->ctx);
            engine::SettleChanceStars(fx->ctx);
        }
        ASSERT_TRUE(pelvane::test::SameDicePlace(withStick.dice, without.dice)) << "seed " << seed;
        EXPECT_EQ(without.game->participants.ChanceStars[4], 0);
    }
}

TEST(PlayCallList, RowsShowPositionNameSpotPuckOrStarsAndRatings) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.SidePlayers[1][1].ShortName = std::string("Longshortname-1");
    g.Sides.SidePlayers[1][3].ScoringInRating = 12;
    g.ice.ChosenSlot = 2;
    g.ice.SpotCodes = {0, 1, 3, 4, 5, 5, 5};
    g.participants.ChanceStars = {0, 3, 1, 2, 0, 1, 0};
    g.marks.NoStick[1][13] = 1;
    engine::FillPlayCallList(fx.ctx);
    ASSERT_EQ(g.participants.PlayCallLineCount, 5);
    EXPECT_EQ(g.participants.PlayCallLines[0], "1 LW Longshortn Behind       5/5");  // behind: no stars
    EXPECT_EQ(g.participants.PlayCallLines[1], "2  C Player1-2  In      Puck 5/5");
    EXPECT_EQ(g.participants.PlayCallLines[2], "3 RW Player1-3  Mid     **   10+/5");
    EXPECT_EQ(g.participants.PlayCallLines[3], "4 LD Player1-13 Out     NS!  5/5");
    EXPECT_EQ(g.participants.PlayCallTexts[4], "RD Player1-14 Out     *    5/5");
    EXPECT_EQ(g.participants.ChanceStars[1], 0);
    EXPECT_EQ(g.participants.PlayCallListSelected, 1);

    // Four skaters: the centre's row is dashes, and a centre screening the goalie has no
    // chance stars even so; a sim-to target leaves the rows as they were.
    g.ice.SkatersOnIce[1] = 4;
    g.ice.ChosenSlot = 3;
    g.ice.SpotCodes[2] = 2;
    g.participants.ChanceStars[2] = 3;
    engine::FillPlayCallList(fx.ctx);
    EXPECT_EQ(g.participants.PlayCallLines[1], "2 " + std::string(99, '-'));
    EXPECT_EQ(g.participants.ChanceStars[2], 0);
    g.modes.ZoomTarget = Word::EndPeriod;
    g.ice.SkatersOnIce[1] = 5;
    engine::FillPlayCallList(fx.ctx);
    EXPECT_EQ(g.participants.PlayCallLines[1], "2 " + std::string(99, '-'));
    EXPECT_EQ(g.participants.PlayCallListEnabled, 1);
}

// The rows a manpower leaves out of the choice: the centre with four skaters, both wings with
// three against more, and in three-on-three the plan's formation (1: the centre and the right
// defenceman, 2: the centre and the right wing).
TEST(PlayCallList, TheManpowerAndTheThreeOnThreeFormationLeaveRowsOut) {
    struct Case {
        int skaters, others, formation;
        std::array<bool, 6> dashed;  // rows 1..5
    };
    const Case cases[] = {
        {5, 5, 0, {false, false, false, false, false, false}},
        {4, 5, 0, {false, false, true, false, false, false}},
        {3, 5, 0, {false, true, false, true, false, false}},
        {3, 3, 1, {false, false, true, false, false, true}},
        {3, 3, 2, {false, false, true, true, false, false}},
        {3, 3, 0, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.ice.SkatersOnIce[1] = c.skaters;
        g.ice.SkatersOnIce[2] = c.others;
        fx.league.Plans[1].ThreeOnThreeChoice = static_cast<std::uint8_t>(c.formation);
        g.ice.SpotCodes = {0, 4, 4, 4, 5, 5, 5};
        engine::FillPlayCallList(fx.ctx);
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(g.participants.PlayCallTexts[static_cast<std::size_t>(p - 1)] == std::string(99, '-'),
                      c.dashed[static_cast<std::size_t>(p)])
                << c.skaters << " on " << c.others << ", formation " << c.formation << ", row " << p;
    }
}

// A screening attacker shows no stars and his stars are set to 0, like one behind the net.
TEST(PlayCallList, AScreenShowsNoStars) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.ChosenSlot = 5;
    g.ice.SpotCodes = {0, 2, 1, 4, 5, 5, 5};
    g.participants.ChanceStars = {0, 3, 2, 1, 1, 1, 0};
    engine::FillPlayCallList(fx.ctx);
    EXPECT_EQ(g.participants.PlayCallTexts[0], "LW Player1-1  Screen       5/5");
    EXPECT_EQ(g.participants.PlayCallTexts[1], " C Player1-2  Behind       5/5");
    EXPECT_EQ(g.participants.ChanceStars[1], 0);
    EXPECT_EQ(g.participants.ChanceStars[2], 0);
    EXPECT_EQ(g.participants.ChanceStars[3], 1);
}

}  // namespace
