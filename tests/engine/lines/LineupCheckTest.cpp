/*
 * Runs the lineup check on rosters with holes, duplicates or an empty net and looks at what it
 * leaves behind. Each case takes a fresh fixture and overwrites side 1's on-ice slots, then
 * ValidateLineup gives its verdict as a return value and in LineupValid, with the reason in
 * LineupFault. The first test turns that reason into the text shown for the team. The second
 * leaves the side's control as the fixture has it and expects holes to be filled where the bench
 * allows.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/lines/LineupCheck.h"
#include "tests/engine/lines/LinesFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::LineupProblem;

TEST(LineupCheck, TheLastProblemFoundIsNamed) {
    struct Case {
        const char* name;
        int boxed1, boxed2;     // skaters of side 1 and 2 in the box
        // The index is the position: 1 left wing, 2 centre, 3 right wing, 4 and 5 left and right
        // defence, 6 the goalie or extra attacker. A 0 is an empty place.
        std::array<int, 7> on;  // side 1's on-ice slots 1..6 (element 0 unused)
        // With slot 6 empty, 0 gives MissingGoalie and 1 gives MissingExtraAttacker.
        int extraAttacker;
        bool fastMode;
        LineupProblem problem;
        const char* message;  // the message's last line
    };
    const Case cases[] = {
        {"a full lineup", 0, 0, {0, 7, 8, 9, 17, 18, 19}, 0, false, LineupProblem::None, ""},
        {"centre and right wing empty name the right wing",
         0,
         0,
         {0, 7, 0, 0, 17, 18, 19},
         0,
         false,
         LineupProblem::RightWing,
         "Right Wing"},
        {"a missing left wing",
         0,
         0,
         {0, 0, 8, 9, 17, 18, 19},
         0,
         false,
         LineupProblem::LeftWing,
         "Left Wing"},
        {"a missing left defenceman",
         0,
         0,
         {0, 7, 8, 9, 0, 18, 19},
         0,
         false,
         LineupProblem::LeftDefenseman,
         "Left Defenseman"},
        {"a missing right defenceman",
         0,
         0,
         {0, 7, 8, 9, 17, 0, 19},
         0,
         false,
         LineupProblem::RightDefenseman,
         "Right Defenseman"},
        {"four skaters never need a centre",
         1,
         0,
         {0, 7, 8, 9, 17, 18, 19},
         0,
         false,
         LineupProblem::None,
         ""},
        {"three against four need the centre",
         2,
         0,
         {0, 7, 0, 9, 17, 18, 19},
         0,
         false,
         LineupProblem::Center,
         "Center"},
        {"the same player twice",
         0,
         0,
         {0, 17, 8, 9, 17, 18, 19},
         0,
         false,
         LineupProblem::DuplicatePlayer,
         "Duplicate Player"},
        {"fast mode does not look for duplicates",
         0,
         0,
         {0, 17, 8, 9, 17, 18, 19},
         0,
         true,
         LineupProblem::None,
         ""},
        {"an empty net with a wing missing names the goalie",
         0,
         0,
         {0, 0, 8, 9, 17, 18, 0},
         0,
         false,
         LineupProblem::MissingGoalie,
         "You are missing a goalie!"},
        {"a pulled goalie without an extra attacker",
         0,
         0,
         {0, 7, 8, 9, 17, 18, 0},
         1,
         false,
         LineupProblem::MissingExtraAttacker,
         "You are missing an extra attacker!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::LinesFixture f;
        Game& g = *f.game;
        // Penalties go to slots 10 and up, so a count of 2 marks 10 and 11. No row has these on
        // the ice, so manpower changes without boxing anyone in the tested lineup.
        for (int i = 0; i < c.boxed1; ++i) g.box.ShorthandedPenalty[1][10 + i] = 1;
        for (int i = 0; i < c.boxed2; ++i) g.box.ShorthandedPenalty[2][10 + i] = 1;
        for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[1][pos] = c.on[static_cast<std::size_t>(pos)];
        g.ice.ExtraAttacker[1] = c.extraAttacker;
        g.modes.FastMode = c.fastMode;
        // With this control the holes stay and are reported; the next test does not set it and
        // sees them filled.
        g.Sides.SideControl[1] = "H";
        GameContext ctx = f.ctx();
        EXPECT_EQ(engine::ValidateLineup(ctx), c.problem == LineupProblem::None);
        EXPECT_EQ(g.units.LineupFault, c.problem);
        EXPECT_EQ(g.units.LineupValid, c.problem == LineupProblem::None ? 1 : 0);
        if (c.problem != LineupProblem::None) {
            // Harbor is the City of team 1, reached through SideTeam[1].
            EXPECT_EQ(engine::LineupMessage(ctx, 1, c.problem, c.extraAttacker),
                      std::string("Harbor lineup is invalid!\r\r") + c.message);
        }
    }
    pelvane::test::LinesFixture f;
    GameContext ctx = f.ctx();
    EXPECT_EQ(engine::LineupMessageTitle(ctx, 1), "Harbor Lineup Is Invalid!");
}

// A computer side's lineup is repaired in every mode, and a place nobody can fill is played
// short instead of being checked again and again.
TEST(LineupCheck, AComputerSideIsRepairedOrPlaysShort) {
    for (const bool fast : {false, true})
        for (const bool shortBench : {false, true}) {
            SCOPED_TRACE(std::string(fast ? "fast mode" : "shown") +
                         (shortBench ? ", two skaters dressed" : ""));
            pelvane::test::LinesFixture f;
            Game& g = *f.game;
            g.modes.FastMode = fast;
            // Only the left wing and left defenceman remain: centre, right wing, right defence and
            // net are empty.
            g.ice.OnIceSlots[1] = {0, 7, 0, 0, 17, 0, 0};
            // A flag of 1 means unavailable. The loop stops at 18, so both goalies can still fill
            // the net, but no skater is left for the three other holes.
            if (shortBench)
                for (int slot = 1; slot <= 18; ++slot)
                    if (slot != 7 && slot != 17) g.Sides.AvailableFlags[1][slot] = 1;
            GameContext ctx = f.ctx();
            EXPECT_TRUE(engine::ValidateLineup(ctx));
            EXPECT_EQ(g.units.LineupValid, 1);
            EXPECT_GT(g.ice.OnIceSlots[1][6], 0);
            if (shortBench) {
                // The fault stays recorded although the lineup counts as valid, so LineupFault
                // alone does not mean a rejected lineup here.
                EXPECT_NE(g.units.LineupFault, LineupProblem::None);  // played short
            } else {
                EXPECT_EQ(g.units.LineupFault, LineupProblem::None);
                for (int pos = 1; pos <= 5; ++pos) EXPECT_GT(g.ice.OnIceSlots[1][pos], 0) << pos;
            }
        }
}

}  // namespace
