/*
 * Checks how SetManpower turns penalty marks, overtime options, a pulled goalie and the kind of
 * play into the strength text, and which on-ice positions it empties. Each test builds an Env,
 * writes the game state by hand, takes a GameContext from it, calls SetManpower and reads the
 * result back from the same Game. The text gives side 1 first, and the side tables count from 1,
 * so their element 0 belongs to no side. Table-driven tests build a new Env for each row so that
 * no mark carries over; the others change one Game between calls to see what the change does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace strength_test {

namespace {

using engine::Game;
using engine::GameContext;

// Puts each roster slot of a side on that side's team, because a mark counts only for a player
// whose TeamNumber matches. The team numbers 4 and 9 differ from the side numbers 1 and 2, so a
// mix-up of the two would show.
struct Env : pelvane::test::GameFixture {
    Env() : GameFixture(11) {
        game->Sides.SideTeam = {0, 4, 9};
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                game->Sides.SidePlayers[side][slot].TeamNumber = game->Sides.SideTeam[side];
    }
    // Marks slots 1 to count and clears nothing, so a later call with a larger count adds to the
    // earlier marks: box(2, 1) and then box(2, 2) leaves two players marked, not three.
    void box(int side, int count) {
        for (int i = 1; i <= count; ++i) game->box.ShorthandedPenalty[side][i] = 1;
    }
};

// Both stored values have to switch an option on. The rows that use 255 would fail if the engine
// compared with 1 alone, and the DefaultsOf rows would fail if it compared with 255 alone.
constexpr std::uint8_t kChosen = 255;

TEST(Strength, FollowsTheBoxOvertimeAndAPulledGoalie) {
    // The defaults of a new league store a chosen option as 1, the rules form as 255.
    enum Overtime {
        Regulation,
        ThreeOnThree,
        FourOnFour,
        PlayoffThreeOnThree,
        DefaultsOf2015,
        DefaultsOf2014
    };
    struct Case {
        const char* name;
        Overtime overtime;
        int boxed1, boxed2, extraAttacker1, otExtra2;
        bool faceoff;
        const char* strength;
    };
    // In regulation each boxed player costs his side a skater, but not below three: three boxed
    // would leave two, yet the text says 3. From 3-3 the other side gains instead, so one penalty
    // on side 2 gives 4-3 and two give 5-3. From 4-4 one penalty gives 4-3, and a second changes
    // nothing because side 2 is already at three. One penalty each adds a skater to both sides,
    // giving 4-4 or 5-5.
    const Case cases[] = {
        {"one on side 2 in the box", Regulation, 0, 1, 0, 0, false, "5-4"},
        {"three in the box still ice three", Regulation, 3, 0, 0, 0, false, "3-5"},
        {"one each", Regulation, 1, 1, 0, 0, false, "4-4"},
        {"3-on-3 overtime, a penalty on side 2", ThreeOnThree, 0, 1, 0, 0, false, "4-3"},
        {"3-on-3 overtime, two penalties on side 2", ThreeOnThree, 0, 2, 0, 0, false, "5-3"},
        {"3-on-3 overtime, one each", ThreeOnThree, 1, 1, 0, 0, false, "4-4"},
        {"3-on-3 overtime, box exit: side 1 keeps its 4", ThreeOnThree, 0, 0, 0, 1, false, "4-4"},
        {"3-on-3 overtime, the faceoff evens it", ThreeOnThree, 0, 0, 0, 1, true, "3-3"},
        {"4-on-4 overtime power play is 4 against 3", FourOnFour, 0, 1, 0, 0, false, "4-3"},
        {"4-on-4 overtime, two on side 2", FourOnFour, 0, 2, 0, 0, false, "4-3"},
        {"4-on-4 overtime, one each", FourOnFour, 1, 1, 0, 0, false, "5-5"},
        {"playoff rules apply in the playoffs", PlayoffThreeOnThree, 0, 0, 0, 0, true, "3-3"},
        {"a new league's 3-on-3 and 4-on-4 defaults play 3-on-3", DefaultsOf2015, 0, 0, 0, 0, true, "3-3"},
        {"an older league's 4-on-4 default plays 4-on-4", DefaultsOf2014, 0, 0, 0, 0, true, "4-4"},
        {"a pulled goalie shows as a sixth man", Regulation, 0, 1, 1, 0, false, "6-4"},
        {"a pulled goalie at even strength", Regulation, 0, 0, 1, 0, false, "6-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        auto& rules = env.league.Rules.LeagueRules;
        // The overtime options matter only after the three regulation periods, so each overtime
        // row moves the clock to period 4.
        if (c.overtime != Regulation) g.clock.CurrentPeriod = 4;
        if (c.overtime == ThreeOnThree) rules.OvertimeThreeOnThree = kChosen;
        if (c.overtime == FourOnFour) rules.OvertimeFourOnFour = kChosen;
        if (c.overtime == DefaultsOf2015) rules.OvertimeThreeOnThree = rules.OvertimeFourOnFour = 1;
        if (c.overtime == DefaultsOf2014) rules.OvertimeFourOnFour = 1;
        // The two regular-season options stay unset here, so 3-3 can come only from the playoff
        // option together with PlayoffGame.
        if (c.overtime == PlayoffThreeOnThree) {
            rules.PlayoffOvertimeThreeOnThree = kChosen;
            g.Sides.PlayoffGame = true;
        }
        g.flow.PlaySituation = c.faceoff ? engine::Word::FaceoffCenter1 : engine::Word::NeutralZone;
        g.ice.SkatersOnIce = {0, 3, 3};                       // what the last call left
        // SkatersOnIce is an input as well as a result. Side 1 had 4 against 3, and when the
        // penalty ends in open play side 2 comes up to 4 instead of side 1 dropping to 3. The
        // faceoff row starts from the same numbers and falls back to 3-3.
        if (c.otExtra2 == 1) g.ice.SkatersOnIce = {0, 4, 3};  // side 2's penalty has just ended
        env.box(1, c.boxed1);
        env.box(2, c.boxed2);
        g.ice.ExtraAttacker[1] = c.extraAttacker1;
        g.ice.OvertimeExtraSkater[2] = c.otExtra2;
        GameContext ctx = env.ctx();
        ctx.lines.SetManpower(ctx);
        EXPECT_EQ(g.flow.StrengthText, c.strength);
        const std::string once = g.flow.StrengthText;
        ctx.lines.SetManpower(ctx);  // recomputed from the state: a second call changes nothing
        EXPECT_EQ(g.flow.StrengthText, once);
    }
}

TEST(Strength, CountsOnlyTheSidesOwnPlayersAndEmptiesVacantPositions) {
    Env env;
    Game& g = *env.game;
    env.box(1, 1);
    g.Sides.SidePlayers[1][1].TeamNumber = 77;  // traded away: his marks never count
    env.box(2, 1);
    // Position p holds player 20 + p on both sides, so an untouched position can be told from one
    // set to 0.
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[side][pos] = 20 + pos;
    GameContext ctx = env.ctx();
    ctx.lines.SetManpower(ctx);
    EXPECT_EQ(g.flow.StrengthText, "5-4");
    EXPECT_EQ(g.ice.OnIceSlots[1][2], 22);  // five skaters keep every position
    EXPECT_EQ(g.ice.OnIceSlots[2][2], 0);   // four: no centre
    EXPECT_EQ(g.ice.OnIceSlots[2][6], 26);  // the net is never touched

    // Side 2 now has two marks, and the call works on the positions the first one left. Position 2
    // is already 0 from the four-man step, so only the wings and a defenceman are checked here.
    env.box(2, 2);
    ctx.lines.SetManpower(ctx);
    EXPECT_EQ(g.flow.StrengthText, "5-3");
    EXPECT_EQ(g.ice.OnIceSlots[2][1], 0);  // three against five: no wings
    EXPECT_EQ(g.ice.OnIceSlots[2][3], 0);
    EXPECT_EQ(g.ice.OnIceSlots[2][4], 24);
}

// A boxed player who only serves for a teammate, was named to serve, or may be replaced on the
// ice takes no skater from his side.
TEST(Strength, ABoxedServerOrReplacedPlayerNeverShorthands) {
    struct Case {
        const char* name;
        // Each setter changes the same slot that box(1, 1) marks. The first row changes nothing
        // and shows that the mark alone costs a skater, so the 5-5 of the other rows comes from
        // their one extra flag.
        void (*set)(Game&);
        const char* strength;
    };
    const Case cases[] = {
        {"in the box", [](Game&) {}, "4-5"},
        {"serving only", [](Game& g) { g.box.ServingOnly[1][1] = 1; }, "5-5"},
        {"named to serve", [](Game& g) { g.box.ServerMark[1][1] = 1; }, "5-5"},
        {"replaced on the ice", [](Game& g) { g.box.PenaltySubstituted[1][1] = 1; }, "5-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        env.box(1, 1);
        c.set(g);
        GameContext ctx = env.ctx();
        ctx.lines.SetManpower(ctx);
        EXPECT_EQ(g.flow.StrengthText, c.strength);
    }
}

// A mark counts in every roster slot of either side, the first and the last, and in nothing
// next to them that is no roster slot.
TEST(Strength, CountsAMarkInEverySlotAndNoneBesideThem) {
    struct Case {
        int side, slot;
        const char* strength;
    };
    // The last four rows mark the element just before the first slot or just after the last one,
    // where a loop with a wrong bound would pick it up. The mark is written directly because box()
    // starts at slot 1 and cannot mark a single later slot.
    for (const Case& c : {Case{1, 1, "4-5"}, Case{1, core::kSideSlots, "4-5"}, Case{2, 1, "5-4"},
                          Case{2, core::kSideSlots, "5-4"}, Case{1, core::kSideSlots + 1, "5-5"},
                          Case{2, 0, "5-5"}, Case{1, 0, "5-5"}, Case{2, core::kSideSlots + 1, "5-5"}}) {
        SCOPED_TRACE(std::to_string(c.side) + " / " + std::to_string(c.slot));
        Env env;
        Game& g = *env.game;
        g.box.ShorthandedPenalty[static_cast<std::size_t>(c.side)][static_cast<std::size_t>(c.slot)] = 1;
        GameContext ctx = env.ctx();
        ctx.lines.SetManpower(ctx);
        EXPECT_EQ(g.flow.StrengthText, c.strength);
    }
}

TEST(Strength, ThreeOnThreeFollowsTheFormation) {
    Env env;
    Game& g = *env.game;
    // Plans are looked up by team number, not by side, so the list must reach index 9 for side 2's
    // team.
    env.league.Plans.resize(10);
    env.league.Plans[4].ThreeOnThreeChoice = 1;  // two forwards, one defenceman
    env.league.Plans[9].ThreeOnThreeChoice = 2;  // one forward, two defencemen
    // Two boxed players on each side bring five down to three without any overtime option.
    env.box(1, 2);
    env.box(2, 2);
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= 5; ++pos) g.ice.OnIceSlots[side][pos] = 10 + pos;
    GameContext ctx = env.ctx();
    ctx.lines.SetManpower(ctx);
    EXPECT_EQ(g.flow.StrengthText, "3-3");
    // Both sides lose the centre. Choice 1 keeps positions 1, 3 and 4, two wings and a defenceman,
    // while choice 2 below keeps positions 1, 4 and 5.
    EXPECT_EQ((std::array{g.ice.OnIceSlots[1][1], g.ice.OnIceSlots[1][2], g.ice.OnIceSlots[1][3],
                          g.ice.OnIceSlots[1][4], g.ice.OnIceSlots[1][5]}),
              (std::array{11, 0, 13, 14, 0}));
    EXPECT_EQ((std::array{g.ice.OnIceSlots[2][1], g.ice.OnIceSlots[2][2], g.ice.OnIceSlots[2][3],
                          g.ice.OnIceSlots[2][4], g.ice.OnIceSlots[2][5]}),
              (std::array{11, 0, 0, 14, 15}));
}

TEST(Strength, LeavesTheOpeningStrengthBeforeTheFirstPlay) {
    Env env;
    Game& g = *env.game;
    g.Sides.GameInProgress = true;
    g.flow.StrengthText = "5-5";
    // The mark is in place before the first call, so the unchanged 5-5 comes from FirstPlayRun
    // still being unset. Setting that flag is the only change before the second call, which then
    // counts the same mark.
    env.box(2, 1);
    GameContext ctx = env.ctx();
    ctx.lines.SetManpower(ctx);
    EXPECT_EQ(g.flow.StrengthText, "5-5");
    g.Sides.FirstPlayRun = true;
    ctx.lines.SetManpower(ctx);
    EXPECT_EQ(g.flow.StrengthText, "5-4");
}

}  // namespace

}  // namespace strength_test
