#include <gtest/gtest.h>

#include <string>

#include "../driver/PlayDriverFixture.h"
#include "engine/incidents/Injuries.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

// A stoppage after a play: the next situation is a faceoff, the play ended in a save.
void stoppage(DriverFixture& f) {
    engine::Game& g = *f.game;
    g.flow.PlaySituation = Word::FaceoffDefense21;
    g.flow.PlayResult = Word::Save;
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 900;
    for (int side = 1; side <= 2; ++side) {
        f.league.Teams[static_cast<std::size_t>(side)].ReplayWins = 20;
        g.Sides.SideSeasonGames[side] = 82;
        g.ice.CurrentGoalies[side] = 19;
    }
}

// The hit narration has chosen side 2's left wing (slot 1) as hurt.
void hitChoosesPlayer(engine::Game& g) {
    g.marks.InjuryPending = true;
    g.injury.InjuredSide = 2;
    g.injury.InjuredSlot = 1;
}

bool anyLineHasEmptyBrackets(const engine::Game& g) {
    for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
        if (g.pbp.PbpLines[static_cast<std::size_t>(i)].find("()") != std::string::npos) return true;
    return false;
}

TEST(Injuries, WithInjuriesOffNobodyIsHurtInFiveHundredGames) {
    DriverFixture f;
    stoppage(f);
    engine::Game& g = *f.game;
    f.league.Rules.LeagueRules.Injuries = 0;
    const Word results[] = {Word::Save, Word::Block, Word::Goal, Word::ToDefense, Word::Icing, Word::Miss};
    for (std::uint64_t game = 1; game <= 500; ++game) {
        f.dice.Seed(game);
        g.injury.GameInjuryStatus[2][1] = 2;  // hurt for now: not even returns happen
        for (int play = 0; play < 120; ++play) {
            g.pbp.ClearPlayLines();
            g.flow.PlayResult = results[play % 6];
            g.participants.BlockerSlot = 13;
            g.incident.RunOverSlot = 2;
            if (play % 10 == 0) hitChoosesPlayer(g);
            engine::ResolveInjury(f.ctx);
            ASSERT_EQ(g.pbp.PbpLineCount, 0);
            g.marks.InjuryPending = false;  // the next play step starts
        }
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot)
                ASSERT_EQ(g.injury.GameInjuryStatus[side][slot], side == 2 && slot == 1 ? 2 : 0);
        ASSERT_EQ(g.fightIncident.PlayEventFlags[1], 0);
        ASSERT_EQ(g.ice.OnIceSlots[2][1], 1);
    }
}

TEST(Injuries, AHurtPlayerLeavesTheIceWithOneNamedLineAndHisSummary) {
    int departures = 0;
    for (std::uint64_t seed = 1; seed <= 200 && departures < 30; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        stoppage(f);
        f.league.Rules.LeagueRules.Injuries = 1;
        engine::Game& g = *f.game;
        hitChoosesPlayer(g);
        engine::ResolveInjury(f.ctx);
        if (g.fightIncident.PlayEventFlags[1] != 1) {
            EXPECT_TRUE(g.marks.InjuryPending);  // a gate stopped it: he stays on, still chosen
            EXPECT_EQ(g.ice.OnIceSlots[2][1], 1);
            continue;
        }
        ++departures;
        const int state = g.injury.GameInjuryStatus[2][1];
        EXPECT_TRUE(state == engine::kOutForGame || (state >= 1 && state <= 3)) << state;
        EXPECT_EQ(g.ice.OnIceSlots[2][1], 0);
        EXPECT_FALSE(g.marks.InjuryPending);
        int named = 0;
        for (int i = 1; i <= g.pbp.PbpLineCount; ++i)
            if (g.pbp.PbpLines[static_cast<std::size_t>(i)].rfind("Player2-1 ", 0) == 0) ++named;
        EXPECT_EQ(named, 1) << seed;
        EXPECT_FALSE(anyLineHasEmptyBrackets(g));
        ASSERT_EQ(g.pbp.EventSummaryCount, 1);
        EXPECT_EQ(g.pbp.EventSummaryLines[1],
                  state == engine::kOutForGame ? "Player2-1 injured-out" : "Player2-1 injured-temp");
        EXPECT_GT(g.Sides.SidePlayers[2][1].InjuryKind, 0);
    }
    EXPECT_GE(departures, 20);
}

TEST(Injuries, ManualEntryTakesTheNamedPlayerOutForTheGameAndListsHim) {
    DriverFixture f;
    stoppage(f);
    engine::Game& g = *f.game;
    g.modes.ManualEntry = 1;
    f.league.Rules.LeagueRules.Injuries = 0;  // manual entry is not gated by the rules
    g.incident.ManualInjurySide = 1;
    g.incident.ManualInjurySlot = 13;
    engine::ResolveInjury(f.ctx);
    EXPECT_EQ(g.injury.GameInjuryStatus[1][13], engine::kOutForGame);
    EXPECT_EQ(g.injury.OneGameInjuryList, "Player1-13(HAR)-game ");
    EXPECT_EQ(g.injury.OneGameInjuryListed[1][13], 1);
    EXPECT_EQ(g.ice.OnIceSlots[1][4], 0);
    EXPECT_EQ(g.pbp.EventSummaryLines[g.pbp.EventSummaryCount], "Player1-13 injured-out");
    EXPECT_EQ(g.injury.InjuryBudget, 0);
}

TEST(Injuries, EmptyEraRowsAndOutOfRangeYearsGiveNoBudgetRatherThanAFault) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        stoppage(f);
        f.league.Rules.LeagueRules.Injuries = 1;
        engine::Game& g = *f.game;
        for (int year = core::EraTable::kFirstYear; year <= core::EraTable::kLastFileYear; ++year)
            f.era->forYear(year).ProGames = 0;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot)
                g.Sides.SidePlayers[side][slot].BaseYear = seed % 2 ? 1850 : 3000;
        f.league.Rules.LeagueRules.UniversalDurability = static_cast<std::uint8_t>(seed % 3);
        f.league.Teams[2].TeamKind = std::string(seed % 4 == 0 ? "C" : "P");
        hitChoosesPlayer(g);
        engine::ResolveInjury(f.ctx);
        EXPECT_GE(g.injury.InjuryBudget, 0);
        EXPECT_LT(g.injury.InjuryBudget, 1000);
    }
}

// The last revision of a departure: a player of the highest durability who owes the injury
// list three games or more owes it only a d3. Side 2's left wing played 10 of the era's 82 real
// games and 40 of his team's 20: a budget of (82 - 10) - (20 - 40) = 92 games.
TEST(Injuries, TheMostDurablePlayersBudgetShrinksToADieOfThree) {
    struct Case {
        const char* what;
        int durability, universal;
        int lowest, highest;
    };
    const Case cases[] = {
        {"durability 9 keeps the budget", 9, 0, 92, 92},
        {"durability 10 owes a d3", 10, 0, 1, 3},
        {"all players rated 10: no real games missed, 20 owed, then a d3", 1, 10, 1, 3},
        {"all players rated 9: 82 games missed, kept", 1, 9, 102, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int departures = 0;
        for (std::uint64_t seed = 1; seed <= 300 && departures < 20; ++seed) {
            DriverFixture f;
            f.dice.Seed(seed);
            stoppage(f);
            f.league.Rules.LeagueRules.Injuries = 1;
            f.league.Rules.LeagueRules.UniversalDurability = static_cast<std::uint8_t>(c.universal);
            engine::Game& g = *f.game;
            g.Sides.SidePlayers[2][1].DurabilityRating = static_cast<std::uint8_t>(c.durability);
            g.Sides.SidePlayers[2][1].Stats[0].GamesPlayed = 10;
            hitChoosesPlayer(g);
            engine::ResolveInjury(f.ctx);
            if (g.fightIncident.PlayEventFlags[1] != 1) continue;  // a gate stopped it
            ++departures;
            EXPECT_GE(g.injury.InjuryBudget, c.lowest);
            EXPECT_LE(g.injury.InjuryBudget, c.highest);
        }
        EXPECT_GE(departures, 20);
    }
}

// A goalie hurt on a save needs a healthy second goalie; every teammate is looked at with his
// own d20, whatever the other terms of the test give. So a side whose second goalie is scratched
// and one whose second goalie never played a real game (neither has a backup, so no goalie is
// ever hurt) use the same dice.
TEST(Injuries, TheBackupGoalieTestRollsADieForEveryTeammate) {
    int differing = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        core::Dice after[2];
        for (int scratched = 0; scratched <= 1; ++scratched) {
            DriverFixture f;
            f.dice.Seed(seed);
            stoppage(f);
            f.league.Rules.LeagueRules.Injuries = 1;
            engine::Game& g = *f.game;
            g.marks.SaveFollowUp = Word::Freeze;
            g.marks.PlayStartSides = {2, 1};
            core::PlayerRecord& goalie = g.Sides.SidePlayers[1][19];
            goalie.ConsecutiveGoalieGames = 9;
            goalie.ConsecutiveGoalieLimit = 4;
            if (scratched == 1)
                g.Sides.AvailableFlags[1][20] = 1;
            else
                g.Sides.SidePlayers[1][20].Stats[0].GamesPlayed = 0;
            engine::ResolveInjury(f.ctx);
            EXPECT_EQ(g.ice.OnIceSlots[1][6], 19) << "seed " << seed;  // never hurt without a backup
            after[scratched] = f.dice;
        }
        if (!pelvane::test::SameDicePlace(after[0], after[1])) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

TEST(Injuries, InjuryNamesFillTheirKindsAndLeaveTheRestEmpty) {
    EXPECT_EQ(engine::InjuryName(0), "shaken");
    EXPECT_EQ(engine::InjuryName(21), "ribs");
    EXPECT_EQ(engine::InjuryName(58), "hip pointer");
    EXPECT_EQ(engine::InjuryName(92), "concussion");
    EXPECT_EQ(engine::InjuryName(101), "bruised lung");
    for (int kind : {22, 50, 60, 79, 102, 199, -1}) EXPECT_TRUE(engine::InjuryName(kind).empty()) << kind;
}

}  // namespace
