#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
            EXPECT_FALSE(g.resolution.InjuryOnPlay);
            continue;
        }
        ++departures;
        EXPECT_TRUE(g.resolution.InjuryOnPlay) << "the next decision lets the benches change";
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

// The player named as injured by hand is out for the game and listed, and both benches may
// change for him at the next decision, as for an injury the dice find.
TEST(Injuries, ManualEntryTakesTheNamedPlayerOutForTheGameAndListsHim) {
    DriverFixture f;
    stoppage(f);
    engine::Game& g = *f.game;
    g.modes.ManualEntry = 1;
    f.league.Rules.LeagueRules.Injuries = 0;  // manual entry is not gated by the rules
    g.incident.ManualInjurySide = 1;
    g.incident.ManualInjurySlot = 13;
    g.resolution.InjuryOnPlay = false;
    engine::ResolveInjury(f.ctx);
    EXPECT_EQ(g.injury.GameInjuryStatus[1][13], engine::kOutForGame);
    EXPECT_TRUE(g.resolution.InjuryOnPlay) << "the benches may change for it, an icing side's too";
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

// One historical league's short seasons: in a 1975 league whose first team is Chicago, a player
// of Minnesota misses 57 less his real games and one of Ottawa 41 less them, whatever the era row
// gives; another year, another first team or another club keeps the scaled 72. Side 2's left wing
// played 10 real games and 40 of his team's 20.
TEST(Injuries, TwoClubsOfThe1975LeagueCountTheirOwnShortSeasons) {
    const struct {
        const char* first;
        const char* club;
        int year, budget;
    } cases[] = {
        {"Chicago  ", "Minnesota ", 1975, 47 + 20}, {"Chicago", "Ottawa", 1975, 31 + 20},
        {"Chicago", "Minnesota", 1976, 72 + 20},    {"Åldervoss", "Minnesota", 1975, 72 + 20},
        {"Chicago", "Zoë O'Brien", 1975, 72 + 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.club + " " + std::to_string(c.year));
        int departures = 0;
        for (std::uint64_t seed = 1; seed <= 300 && departures < 10; ++seed) {
            DriverFixture f;
            f.dice.Seed(seed);
            stoppage(f);
            f.league.Rules.LeagueRules.Injuries = 1;
            engine::Game& g = *f.game;
            core::TeamRecord& home = f.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[2])];
            f.league.Teams[1].City = c.first;
            home.City = c.club;
            home.SeasonYear = static_cast<std::int16_t>(c.year);
            g.Sides.SidePlayers[2][1].DurabilityRating = 5;
            g.Sides.SidePlayers[2][1].Stats[0].GamesPlayed = 10;
            hitChoosesPlayer(g);
            engine::ResolveInjury(f.ctx);
            if (g.fightIncident.PlayEventFlags[1] != 1) continue;  // a gate stopped it
            ++departures;
            EXPECT_EQ(g.injury.InjuryBudget, c.budget);
        }
        EXPECT_GE(departures, 10);
    }
}

// A goalie hurt on a save needs a healthy second goalie; every teammate is looked at with his
// own d20, whatever the other terms of the test give. So a side whose second goalie is scratched
// and one whose second goalie never played a real game (neither has a backup, so no goalie is
// ever hurt) use the same dice.
TEST(Injuries, TheBackupGoalieTestRollsADieForEveryTeammate) {
    DriverFixture fixtures[2];
    engine::Game prepared[2];
    for (int scratched = 0; scratched <= 1; ++scratched) {
        DriverFixture& f = fixtures[scratched];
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
        prepared[scratched] = g;
    }
    int differing = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        for (int scratched = 0; scratched <= 1; ++scratched) {
            DriverFixture& f = fixtures[scratched];
            *f.game = prepared[scratched];
            f.dice.Seed(seed);
            engine::ResolveInjury(f.ctx);
            EXPECT_EQ(f.game->ice.OnIceSlots[1][6], 19) << "seed " << seed;  // never hurt without a backup
        }
        if (!pelvane::test::SameDicePlace(fixtures[0].dice, fixtures[1].dice)) ++differing;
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

// With nobody chosen at a stoppage, a player hurt for now comes back on a d3, d10 or d30 of 1
// for the states 1, 2 and 3: a third, a tenth and a thirtieth of the calls that get past the gates.
TEST(Injuries, PlayersHurtForNowReturnAtTheirStatesPace) {
    DriverFixture f;
    stoppage(f);
    f.league.Rules.LeagueRules.Injuries = 1;
    engine::Game& g = *f.game;
    g.Sides.SidePlayers[1][9].TeamNumber = 9;  // another team's player: his state is not this side's
    std::array<int, 4> returns{};
    for (int call = 0; call < 30000; ++call) {
        for (int state = 1; state <= 3; ++state) g.injury.GameInjuryStatus[1][4 + state] = state;
        g.injury.GameInjuryStatus[1][9] = 1;
        g.pbp.ClearPlayLines();
        g.marks.InjuryPending = false;
        engine::ResolveInjury(f.ctx);
        if (g.marks.InjuryPending || g.fightIncident.PlayEventFlags[1] == 1) {
            g.fightIncident.PlayEventFlags[1] = 0;
            continue;  // someone was hurt instead
        }
        for (int state = 1; state <= 3; ++state)
            returns[static_cast<std::size_t>(state)] += g.injury.GameInjuryStatus[1][4 + state] == 0 ? 1 : 0;
        ASSERT_EQ(g.injury.GameInjuryStatus[1][9], 1);
    }
    ASSERT_GT(returns[3], 100);
    // The ratios 10/3 and 3, within about four standard deviations of their counts.
    EXPECT_NEAR(returns[1] / static_cast<double>(returns[2]), 10.0 / 3, 0.35);
    EXPECT_NEAR(returns[2] / static_cast<double>(returns[3]), 3.0, 0.6);
}

// Departures of side 2's left wing, chosen by a hit, at stoppages one after another: each call
// starts from the same prepared game (`set` prepares it) and the dice run on.
template <typename Set, typename Check>
int departures(int wanted, Set set, Check check) {
    DriverFixture f;
    stoppage(f);
    f.league.Rules.LeagueRules.Injuries = 1;
    hitChoosesPlayer(*f.game);
    set(f);
    const engine::Game prepared = *f.game;
    int n = 0;
    for (int call = 0; call < 40 * wanted && n < wanted; ++call) {
        pelvane::test::CopyGame(*f.game, prepared);
        engine::ResolveInjury(f.ctx);
        if (f.game->fightIncident.PlayEventFlags[1] != 1) continue;
        ++n;
        check(*f.game);
    }
    return n;
}

// The goalie in net, once hurt, is out for the game before the later rules may shorten it; with
// nothing owed to the injury list (his team has played 60 games, he 40 of 80 real: no budget),
// not by the budget, in period 2, the out stands when none of the coin (rule 8), the d3 of two
// (12), the d10 of eight (13), the d20 (15), the sweep's d10 of three and the period's d2-d5 comes
// up: 1/2 x 1/3 x 1/5 x 19/20 x 7/10 x 9/10 = 0.01995. A skater is out only on the d100 of 1 first.
TEST(Injuries, AHurtGoalieIsOutForTheGameUnlessALaterRuleShortensIt) {
    for (int goalie = 0; goalie <= 1; ++goalie) {
        int out = 0;
        const int n = departures(
            20000,
            [goalie](DriverFixture& f) {
                f.league.Teams[2].ReplayWins = 60;
                if (goalie == 1) f.game->injury.InjuredSlot = 19;
            },
            [&out, goalie](const engine::Game& g) {
                out += g.injury.GameInjuryStatus[2][goalie == 1 ? 19 : 1] == engine::kOutForGame ? 1 : 0;
            });
        ASSERT_EQ(n, 20000);
        // Binomial, 20,000 departures: within 0.004 (about four standard deviations).
        EXPECT_NEAR(out / static_cast<double>(n), goalie == 1 ? 0.01995 : 0.0002, 0.004);
    }
}

// With a dozen of his teammates already on the injury list, the count of the side sweep is at
// least 3 plus any d10: every stay is shortened, the hurt goalie's too, and nobody leaves for the
// game.
TEST(Injuries, ACrowdedInfirmaryShortensEveryStay) {
    int out = 0;
    const int n = departures(
        2000,
        [](DriverFixture& f) {
            f.league.Teams[2].ReplayWins = 60;
            f.game->injury.InjuredSlot = 19;
            for (int slot = 2; slot <= 13; ++slot) f.game->Sides.SidePlayers[2][slot].InjuryReturnMonth = 3;
        },
        [&out](const engine::Game& g) {
            out += g.injury.GameInjuryStatus[2][19] == engine::kOutForGame ? 1 : 0;
        });
    ASSERT_EQ(n, 2000);
    EXPECT_EQ(out, 0);
}

// A second injury on a side brings back each teammate out for the game three times in ten.
TEST(Injuries, ASecondInjuryMayBringBackATeammateWhoWasOut) {
    int back = 0;
    const int n = departures(
        5000, [](DriverFixture& f) { f.game->injury.GameInjuryStatus[2][7] = engine::kOutForGame; },
        [&back](const engine::Game& g) {
            back += g.injury.GameInjuryStatus[2][7] != engine::kOutForGame ? 1 : 0;
        });
    ASSERT_EQ(n, 5000);
    EXPECT_NEAR(back / static_cast<double>(n), 0.3, 0.025);
}

// The injury's name goes on the announcement (before a closing ".."), never on ".." or on an
// outcome line; the outcome is hopeful early in a game ("he'll be back" and the like) and guarded
// in the last ten minutes of the third period ("he could be back", "he may return").
TEST(Injuries, TheInjuryIsNamedOnTheAnnouncementAndTheOutcomeFitsTheClock) {
    const std::vector<std::string> early = {"he'll be back", "he should return", "he'll return",
                                            "he should be back"};
    const std::vector<std::string> late = {"he could be back", "he may return"};
    // Hopeful while the period is the first or second or more than ten minutes are left.
    const struct {
        int period, secondsLeft;
        bool hopeful;
    } clocks[] = {{2, 500, true}, {3, 500, false}, {3, 600, false}, {3, 601, true}};
    for (const auto& clock : clocks) {
        SCOPED_TRACE(::testing::Message() << "period " << clock.period << ", " << clock.secondsLeft << " s");
        int shortOnes = 0;
        departures(
            400,
            [&clock](DriverFixture& f) {
                f.game->clock.CurrentPeriod = clock.period;
                f.game->clock.PeriodSecondsLeft = clock.secondsLeft;
                f.game->Sides.SidePlayers[2][1].InjuryKind = 0;
            },
            [&](const engine::Game& g) {
                const std::string& first = g.pbp.PbpLines[1];
                EXPECT_EQ(first.rfind("Player2-1 ", 0), 0u) << first;
                if (g.Sides.SidePlayers[2][1].InjuryKind != 60) {  // the one kind with no name
                    EXPECT_TRUE(first.ends_with(")")) << first;    // " (<injury>)"
                }
                for (int i = 2; i <= g.pbp.PbpLineCount; ++i)
                    EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(i)].find('('), std::string::npos)
                        << g.pbp.PbpLines[static_cast<std::size_t>(i)];
                if (g.injury.GameInjuryStatus[2][1] == engine::kOutForGame) return;
                ++shortOnes;
                const std::string& outcome = g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)];
                const auto& words = clock.hopeful ? early : late;
                EXPECT_NE(std::find(words.begin(), words.end(), outcome), words.end()) << outcome;
            });
        EXPECT_GT(shortOnes, 50);
    }
}

// A player exempt from injuries under the league's exemption rule stays on the ice, nothing is
// written, and he stays chosen until the next play step.
TEST(Injuries, AnExemptPlayerStaysOnTheIce) {
    int stopped = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        DriverFixture f;
        f.dice.Seed(seed);
        stoppage(f);
        f.league.Rules.LeagueRules.Injuries = 1;
        f.league.Rules.LeagueRules.InjuryExemptions = 1;
        engine::Game& g = *f.game;
        g.Sides.SidePlayers[2][1].InjuryExempt = 1;
        hitChoosesPlayer(g);
        engine::ResolveInjury(f.ctx);
        EXPECT_EQ(g.fightIncident.PlayEventFlags[1], 0);
        EXPECT_EQ(g.ice.OnIceSlots[2][1], 1);
        EXPECT_TRUE(g.marks.InjuryPending);
        EXPECT_EQ(g.injury.GameInjuryStatus[2][1], 0);
        stopped += g.pbp.PbpLineCount == 0 ? 1 : 0;
    }
    EXPECT_EQ(stopped, 200);
}

// An injury happens only at a stoppage that leads to a faceoff: each gate keeps a player the hit
// narration chose on the ice, over every die; a clear that ends in the defensive zone stops play
// like any whistle and lets him off.
TEST(Injuries, OnlyAStoppageBeforeAFaceoffTakesAHitPlayerOff) {
    const struct {
        const char* what;
        void (*set)(DriverFixture&);
        bool departs;
    } cases[] = {
        {"a save frozen for a faceoff", [](DriverFixture&) {}, true},
        {"a clear iced into the defensive zone",
         [](DriverFixture& f) {
             f.game->flow.PlayResult = Word::Clear;
             f.game->driver.ClearDestination = Word::DefenseZone;
         },
         true},
        {"a penalty", [](DriverFixture& f) { f.game->flow.PlayResult = Word::Penalty; }, false},
        {"play goes on", [](DriverFixture& f) { f.game->flow.PlaySituation = Word::DefenseZone; }, false},
        {"a clear out of the zone",
         [](DriverFixture& f) {
             f.game->flow.PlayResult = Word::Clear;
             f.game->driver.ClearDestination = Word::NeutralZone;
         },
         false},
        {"an icing that locks the lines", [](DriverFixture& f) { f.game->incident.IcingLineLock[1] = 1; },
         false},
        {"the game is over", [](DriverFixture& f) { f.game->flow.GameOver = true; }, false},
        {"the last minute of regulation",
         [](DriverFixture& f) {
             f.game->clock.CurrentPeriod = 3;
             f.game->clock.PeriodSecondsLeft = 60;
         },
         false},
        {"the last minute of overtime",
         [](DriverFixture& f) {
             f.game->clock.CurrentPeriod = 4;
             f.game->clock.PeriodSecondsLeft = 60;
         },
         false},
    };
    for (const auto& c : cases) {
        int departures = 0;
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            DriverFixture f;
            f.dice.Seed(seed);
            stoppage(f);
            f.league.Rules.LeagueRules.Injuries = 1;
            f.league.Rules.LeagueRules.PeriodFormat[0] = 3;
            c.set(f);
            engine::Game& g = *f.game;
            hitChoosesPlayer(g);
            engine::ResolveInjury(f.ctx);
            if (g.ice.OnIceSlots[2][1] != 1) ++departures;
            if (!c.departs) {
                ASSERT_EQ(g.ice.OnIceSlots[2][1], 1) << c.what << " seed " << seed;
                ASSERT_EQ(g.injury.GameInjuryStatus[2][1], 0) << c.what;
                ASSERT_EQ(g.fightIncident.PlayEventFlags[1], 0) << c.what;
                ASSERT_TRUE(g.marks.InjuryPending) << c.what;
            }
        }
        if (c.departs) {
            EXPECT_GT(departures, 20) << c.what;
        }
    }
}

// The games a departing player owes the injury list start from the real games he missed in his
// club's kind of season: a professional club's season scaled to this league's (82 of the era's
// 82), a college club's own season of 40 unscaled. Side 2's left wing played 10 real games and 40
// of his team's 20, so 20 more are owed.
TEST(Injuries, TheGamesOwedComeFromTheClubsKindOfSeason) {
    const struct {
        const char* kind;
        int budget;
    } cases[] = {{"P", 82 - 10 + 20}, {"C", 40 - 10 + 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const int n = departures(
            10,
            [&c](DriverFixture& f) {
                f.league.Teams[2].TeamKind = std::string(c.kind);
                f.game->Sides.SidePlayers[2][1].DurabilityRating = 5;
                f.game->Sides.SidePlayers[2][1].Stats[0].GamesPlayed = 10;
            },
            [&c](const engine::Game& g) { EXPECT_EQ(g.injury.InjuryBudget, c.budget); });
        EXPECT_EQ(n, 10);
    }
}

// Late in the last regulation period a call stops when the seconds left are fewer than 60 + d120:
// with 61 left only a d120 of 1 lets it through, so of the seven calls in ten that pass the first
// gate about one in 120 takes the hit player off; with 60 left none does.
TEST(Injuries, WithSixtyOneSecondsLeftOnlyTheLowestDieLetsAnInjuryThrough) {
    DriverFixture f;
    stoppage(f);
    f.league.Rules.LeagueRules.Injuries = 1;
    f.league.Rules.LeagueRules.PeriodFormat[0] = 3;
    engine::Game& g = *f.game;
    g.clock.CurrentPeriod = 3;
    g.clock.PeriodSecondsLeft = 61;
    hitChoosesPlayer(g);
    const engine::Game prepared = g;
    constexpr int kCalls = 12000;
    int off = 0;
    for (int call = 0; call < kCalls; ++call) {
        pelvane::test::CopyGame(g, prepared);
        engine::ResolveInjury(f.ctx);
        off += g.ice.OnIceSlots[2][1] != 1 ? 1 : 0;
    }
    // 70 expected; four standard deviations either side.
    EXPECT_NEAR(off, kCalls * 0.7 / 120, 34);
}

// A goalie hurt on a save needs a dressed, healthy second goalie of more than 5 + d20 real games:
// one of exactly 5 never counts, one of 6 counts on a d20 of 1. The goalie's replayed games run
// far past his real ones, so he is hurt whenever the save test (his starts over his limit and a
// d50 of 1, or a d300 of 1) lets the goalie path run.
TEST(Injuries, ABackupGoalieOfFiveRealGamesNeverLetsTheGoalieBeHurt) {
    for (int backupGames : {5, 6}) {
        SCOPED_TRACE(backupGames);
        DriverFixture f;
        stoppage(f);
        f.league.Rules.LeagueRules.Injuries = 1;
        engine::Game& g = *f.game;
        g.marks.SaveFollowUp = Word::Freeze;
        g.marks.PlayStartSides = {2, 1};
        core::PlayerRecord& goalie = g.Sides.SidePlayers[1][19];
        goalie.ConsecutiveGoalieGames = 9;
        goalie.ConsecutiveGoalieLimit = 4;
        goalie.Stats[1].GamesPlayed = 90;
        g.Sides.SidePlayers[1][20].Stats[0].GamesPlayed = static_cast<std::uint8_t>(backupGames);
        const engine::Game prepared = g;
        int hurt = 0;
        for (int call = 0; call < 40000; ++call) {
            pelvane::test::CopyGame(g, prepared);
            engine::ResolveInjury(f.ctx);
            hurt += g.ice.OnIceSlots[1][6] != 19 ? 1 : 0;
        }
        if (backupGames == 5)
            EXPECT_EQ(hurt, 0);
        else
            EXPECT_GT(hurt, 5);
    }
}

// The lines of a departure, each text on its own d10. The announcement is rewritten as the name
// and 1..3 " is being helped from the ice", 4 " is slowly leaving the ice", 5 " is hurt",
// 6 " is injured", 7..10 " is hurt and leaving the ice", with the injury's name after it; the line
// after it is spoken as the departure: 1..2 " is slowly leaving the ice", 3..4 " is leaving the
// game", 5..10 " is leaving the ice". ".." follows for a player out for the game and on a d3 of 1
// otherwise. Out for the game: 1..3 "he's out", 4..5 "he's done for the game", 6..10 "he won't be
// returning" (or, on a d100 of 1 with budget enough, "he may return" put right by three lines).
// Hurt for now: hopeful early, guarded late. Every line is the hurt player's side's.
TEST(Injuries, TheDepartureLinesFallByTheirRolls) {
    using Shares = std::vector<std::pair<std::string, double>>;
    const Shares announced = {{" is being helped from the ice", 0.3},
                              {" is slowly leaving the ice", 0.1},
                              {" is hurt", 0.1},
                              {" is injured", 0.1},
                              {" is hurt and leaving the ice", 0.4}};
    const Shares spoken = {
        {" is slowly leaving the ice", 0.2}, {" is leaving the game", 0.2}, {" is leaving the ice", 0.6}};
    const Shares out = {{"he's out", 0.3}, {"he's done for the game", 0.2}, {"he won't be returning", 0.5}};
    const struct {
        int period, secondsLeft;
        Shares hopes;
    } clocks[] = {
        {2,
         500,
         {{"he'll be back", 0.2},
          {"he should return", 0.3},
          {"he'll return", 0.2},
          {"he should be back", 0.3}}},
        {3, 500, {{"he could be back", 0.3}, {"he may return", 0.7}}},
    };
    const auto count = [](const Shares& shares, std::vector<int>& seen, const std::string& text) {
        for (std::size_t k = 0; k < shares.size(); ++k)
            if (text == shares[k].first) return ++seen[k], true;
        return false;
    };
    const auto expectShares = [](const Shares& shares, const std::vector<int>& seen) {
        int all = 0;
        for (int n : seen) all += n;
        ASSERT_GT(all, 300);
        // About four standard deviations of a share near a half over the departures counted.
        const double tolerance = 2.0 / std::sqrt(static_cast<double>(all));
        for (std::size_t k = 0; k < shares.size(); ++k)
            EXPECT_NEAR(seen[k] / static_cast<double>(all), shares[k].second, tolerance) << shares[k].first;
    };
    for (const auto& clock : clocks) {
        SCOPED_TRACE(::testing::Message() << "period " << clock.period);
        std::vector<int> announcedSeen(announced.size()), spokenSeen(spoken.size()), outSeen(out.size()),
            hopeSeen(clock.hopes.size());
        int shortOnes = 0, shortClosed = 0, putRight = 0;
        departures(
            4000,
            [&clock](DriverFixture& f) {
                f.game->clock.CurrentPeriod = clock.period;
                f.game->clock.PeriodSecondsLeft = clock.secondsLeft;
            },
            [&](const engine::Game& g) {
                const auto line = [&g](int n) { return g.pbp.PbpLines[static_cast<std::size_t>(n)]; };
                for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
                    ASSERT_EQ(g.pbp.PbpLineSides[static_cast<std::size_t>(n)], 2) << line(n);
                // The announcement's text without the injury's name, which the speech leaves out.
                std::string first = line(1);
                if (first.ends_with(")")) first.erase(first.rfind(" ("));
                ASSERT_EQ(g.pbp.PbpSpeechLines[1], first);
                ASSERT_TRUE(first.starts_with("Player2-1"));
                ASSERT_TRUE(count(announced, announcedSeen, first.substr(9))) << first;
                const std::string& speech = g.pbp.PbpSpeechLines[2];
                ASSERT_TRUE(speech.starts_with("Player2-1")) << speech;
                ASSERT_TRUE(count(spoken, spokenSeen, speech.substr(9))) << speech;
                if (g.injury.GameInjuryStatus[2][1] == engine::kOutForGame) {
                    ASSERT_EQ(line(2), "..");
                    if (line(3) == "he may return") {
                        ++putRight;
                        ASSERT_EQ(g.pbp.PbpLineCount, 6);
                        EXPECT_EQ(line(4), "check that");
                        EXPECT_EQ(line(5), "he doesn't look good");
                        EXPECT_EQ(line(6), "he's done for the game");
                        return;
                    }
                    ASSERT_EQ(g.pbp.PbpLineCount, 3);
                    ASSERT_TRUE(count(out, outSeen, line(3))) << line(3);
                    return;
                }
                ++shortOnes;
                const bool closed = line(2) == "..";
                shortClosed += closed ? 1 : 0;
                ASSERT_EQ(g.pbp.PbpLineCount, closed ? 3 : 2);
                ASSERT_TRUE(count(clock.hopes, hopeSeen, line(g.pbp.PbpLineCount)))
                    << line(g.pbp.PbpLineCount);
            });
        expectShares(announced, announcedSeen);
        expectShares(spoken, spokenSeen);
        expectShares(out, outSeen);
        expectShares(clock.hopes, hopeSeen);
        EXPECT_NEAR(shortClosed / static_cast<double>(shortOnes), 1.0 / 3, 2.0 / std::sqrt(shortOnes));
        EXPECT_GT(putRight, 0);
    }
}

// A departure entered by hand shows its departure line, with the injury's name, then the
// out-for-the-game line.
TEST(Injuries, AnEnteredDepartureShowsItsDepartureLine) {
    const std::vector<std::pair<std::string, double>> departing = {
        {"Player1-13 is slowly leaving the ice", 0.2},
        {"Player1-13 is leaving the game", 0.2},
        {"Player1-13 is leaving the ice", 0.6}};
    std::vector<int> seen(departing.size());
    DriverFixture f;
    stoppage(f);
    engine::Game& g = *f.game;
    g.modes.ManualEntry = 1;
    g.incident.ManualInjurySide = 1;
    g.incident.ManualInjurySlot = 13;
    const engine::Game prepared = g;
    constexpr int kEntries = 2000;
    for (int i = 0; i < kEntries; ++i) {
        pelvane::test::CopyGame(g, prepared);
        engine::ResolveInjury(f.ctx);
        std::string first = g.pbp.PbpLines[1];
        if (first.ends_with(")")) first.erase(first.rfind(" ("));
        const auto it = std::find_if(departing.begin(), departing.end(),
                                     [&first](const auto& d) { return d.first == first; });
        ASSERT_NE(it, departing.end()) << g.pbp.PbpLines[1];
        ++seen[static_cast<std::size_t>(it - departing.begin())];
        ASSERT_GE(g.pbp.PbpLineCount, 2);
        ASSERT_EQ(g.pbp.PbpSpeechLines[1], first);
    }
    for (std::size_t k = 0; k < departing.size(); ++k)
        EXPECT_NEAR(seen[k] / static_cast<double>(kEntries), departing[k].second, 0.045)
            << departing[k].first;
}

// A return is told on the side with the puck and added to the play notice, after a line break
// only when the notice already holds more than ten characters.
TEST(Injuries, AReturnIsToldOnThePuckSideAndAddedToTheNotice) {
    const struct {
        const char *before, *after;
    } cases[] = {
        {"", " Player2-5 is ready to return."},
        {"0123456789", "0123456789 Player2-5 is ready to return."},
        {"01234567890", "01234567890\r Player2-5 is ready to return."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        DriverFixture f;
        stoppage(f);
        f.league.Rules.LeagueRules.Injuries = 1;
        engine::Game& g = *f.game;
        bool returned = false;
        for (int call = 0; call < 400 && !returned; ++call) {
            g.injury.GameInjuryStatus[2][5] = 1;
            g.pbp.ClearPlayLines();
            g.pbp.PlayNotice = c.before;
            g.marks.InjuryPending = false;
            g.fightIncident.PlayEventFlags[1] = 0;
            engine::ResolveInjury(f.ctx);
            if (g.fightIncident.PlayEventFlags[1] == 1 || g.injury.GameInjuryStatus[2][5] != 0) continue;
            returned = true;
            EXPECT_EQ(g.pbp.PlayNotice, c.after);
            ASSERT_EQ(g.pbp.PbpLineCount, 1);
            EXPECT_EQ(g.pbp.PbpLines[1], "Player2-5 is ready to return");
            EXPECT_EQ(g.pbp.PbpLineSides[1], 1);
        }
        EXPECT_TRUE(returned);
    }
}

}  // namespace
