/*
 * Tests how a game is made ready and started, from PrepareGame through BeginGamePlay to whole
 * headless games. Most cases build a Fixture holding a six-team league with teams 1 and 2 loaded
 * as sides 1 and 2, change a few league or game fields, call prepare() and read the results back
 * from the game state. Changes meant as input must come before prepare(), because preparation
 * resets much of the game state and computes the calibration factors, ranks and goalie form from
 * the league totals. Tests of call order swap in RecordingServices and RecordingView, which note
 * the calls and check the game state at the moment a call arrives. The last test plays full seeded
 * games and compares their logs as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock/PlayTime.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "platform/Bytes.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleGame.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

// Six teams matter to the arithmetic below: a per-team total set in a loop reaches the calibration
// six times over, so 20 chances a team make 120 for the league.
constexpr int kTeams = 6;
constexpr int kPlayersPerTeam = 25;

// A 16-bit team counter by file offset, written where the team record keeps it.
void setTeamCounter(core::TeamRecord& t, std::size_t offset, int value) {
    if (offset >= 1114 && offset < 1170) {
        platform::putI16(t.GameCounters.data(), offset - 1114, static_cast<std::int16_t>(value));
    } else {
        // A record built in memory may have a raw block shorter than the file's record, so it is
        // grown first; without that the write could land past its end.
        if (t.raw.size() < core::TeamRecord::kLength) t.raw.resize(core::TeamRecord::kLength);
        platform::putI16(t.raw.data(), offset, static_cast<std::int16_t>(value));
    }
}

// Built once and then copied into each Fixture, so a test that edits fx.era->Years changes its own
// copy and not the table later tests start from.
const core::EraTable& fixtureEra() {
    static const core::EraTable era = pelvane::test::FixtureEraTable();
    return era;
}

// Six active teams of year 2000 that have played a season's worth of games with ordinary
// totals, and the two first of them loaded as visitor and home.
struct Fixture : pelvane::test::GameFixture {
    Fixture() : GameFixture(12345) {
        *era = fixtureEra();
        // An ordinary folder name. The folder is an input to the calibration, since a
        // second-league name with a fitting year turns it off.
        league.LeagueFolder = "/leagues/Season2000";
        league.Teams.resize(core::kTeamTableSize);
        // Teams, plans and players are addressed from 1, so the tables carry one extra element and
        // index 0 stays unused.
        league.Plans.resize(kTeams + 1);
        league.Players.resize(kTeams * kPlayersPerTeam + 1);
        for (int t = 1; t <= kTeams; ++t) {
            core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
            team.Active = 1;
            team.SeasonYear = 2000;
            team.TeamKind = "P";
            // 40 + 30 + 0 + 10 is 80 games a team, or 480 team-games, far above the 15 that are
            // sure to activate the calibration. Per game that is 30 shots, 12.5 penalty minutes, 3
            // goals and 0.25 fights.
            setSeason(t, 40, 30, 0, 10, /*shots*/ 2400, /*pim*/ 1000, /*goals*/ 240, /*fights*/ 20);
            for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
                // Player numbers run on from team to team: team 1 has 1 to 25, and team 2's slot 1
                // is (2 - 1) * 25 + 1 = 26. The side loading below relies on the same formula.
                const int number = (t - 1) * kPlayersPerTeam + slot;
                team.RosterPlayer(slot) = static_cast<std::int16_t>(number);
                core::PlayerRecord p = pelvane::test::FixturePlayer(number, t, slot, kPlayersPerTeam);
                p.Stats[1].GamesPlayed = 70;
                league.Players[static_cast<std::size_t>(number)] = p;
            }
        }
        // A league game outside the playoffs is the one combination in these tests that gets
        // calibrated, so it is the default.
        game->Sides.GameKind = "L";
        game->Sides.PlayoffGame = false;
        for (int side = 1; side <= 2; ++side) {
            game->Sides.SideTeam[side] = static_cast<std::int16_t>(side);
            for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
                // The sides hold copies of the league's players. A test that wants to change a
                // player in the coming game must edit Sides.SidePlayers, because the copying is
                // done here and prepare() is called later.
                game->Sides.SidePlayers[side][slot] =
                    league.Players[static_cast<std::size_t>((side - 1) * kPlayersPerTeam + slot)];
                // A different value for each slot, so a mix-up of slots shows: slot 5 gets 85 and
                // slot 25 gets 105, which the opening faceoff test expects as starting energy.
                game->Sides.RestedEnergy[side][slot] = 80.0 + slot;
            }
        }
    }

    // Replaces a team's season totals as a whole. Games played is not stored by itself but follows
    // from w + l + ties + otl. The power-play counters at 1154 to 1166 are left alone, so tests
    // that need them set them separately.
    void setSeason(int t, int w, int l, int ties, int otl, int shots, int pim, int goals, int fights) {
        core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        team.ReplayWins = static_cast<std::int16_t>(w);
        team.ReplayLosses = static_cast<std::int16_t>(l);
        team.ReplayTies = static_cast<std::int16_t>(ties);
        team.ReplayOvertimeLosses = static_cast<std::int16_t>(otl);
        team.TeamStatsA[0].TrailIntegers[1] = static_cast<std::int16_t>(shots);
        team.TeamStatsA[0].LeadIntegers[4] = static_cast<std::int16_t>(pim);
        team.ReplayGoalsFor() = static_cast<std::int16_t>(goals);
        setTeamCounter(team, 1172, fights);
    }

    // Runs preparation with the fixture's own services and view. Tests that record calls build a
    // GameContext by hand and call PrepareGame directly instead.
    void prepare() {
        GameContext c = ctx();
        engine::PrepareGame(c);
    }
};

// The five factors that calibration can move. PuckHandlerFactor is left out because both helpers
// below expect it to be exactly 1.0, calibrated or not.
struct Factors {
    double shotRate, penaltyRate, fightRate, shooting, powerPlay;
};
Factors factorsOf(const Game& g) {
    return {g.calibration.ShotRateFactor, g.calibration.PenaltyRateFactor, g.calibration.FightRateFactor,
            g.calibration.ShootingFactor, g.calibration.PowerPlayFactor};
}
// Exact comparison is right here: an uncalibrated game must keep the untouched value 1.0, not
// something computed that comes close to it.
void expectAllOne(const Game& g) {
    const Factors f = factorsOf(g);
    EXPECT_EQ(f.shotRate, 1.0);
    EXPECT_EQ(f.penaltyRate, 1.0);
    EXPECT_EQ(f.fightRate, 1.0);
    EXPECT_EQ(f.shooting, 1.0);
    EXPECT_EQ(f.powerPlay, 1.0);
    EXPECT_EQ(g.calibration.PuckHandlerFactor, 1.0);
}
// All the ranges contain 1.0, so a game that was not calibrated passes too. A test that needs the
// calibration to have run must check CalibrationActive as well.
void expectWithinLimits(const Game& g) {
    const Factors f = factorsOf(g);
    EXPECT_GE(f.shotRate, 0.95);
    EXPECT_LE(f.shotRate, 1.05);
    EXPECT_GE(f.penaltyRate, 0.9);
    EXPECT_LE(f.penaltyRate, 1.1);
    EXPECT_GE(f.fightRate, 0.5);
    EXPECT_LE(f.fightRate, 1.5);
    EXPECT_GE(f.shooting, 0.9);
    EXPECT_LE(f.shooting, 1.1);
    // The power-play ratio is limited to 0.7 to 1.3 before it is raised to 1.3, so the factor
    // itself runs from about 0.629 to 1.406. The small margin allows for rounding in pow.
    EXPECT_GE(f.powerPlay, std::pow(0.7, 1.3) - 1e-12);
    EXPECT_LE(f.powerPlay, std::pow(1.3, 1.3) + 1e-12);
    EXPECT_EQ(g.calibration.PuckHandlerFactor, 1.0);
}

TEST(GamePreparation, LeavesTheGameAtItsOpeningFaceoff) {
    Fixture fx;
    Game& g = *fx.game;
    // Leftovers of a previous game.
    g.score.SideScores = {0, 4, 2};
    g.clock.CurrentPeriod = 3;
    g.flow.GameOver = true;
    g.start.GameEnded = true;
    g.box.PenaltyBoxSeconds[1][3] = 90;
    g.pbp.PbpLines[1] = "old line";
    g.pbp.PbpLineCount = 7;
    g.log.PlayLogIndex = 120;
    g.ice.OnIceSlots[2][6] = 24;
    g.Sides.SidePlayers[1][2].Stats[2].Goals = 3;
    g.Sides.SidePlayers[2][24].GoalieInNetMark = 1;

    fx.prepare();

    EXPECT_TRUE(g.Sides.GameInProgress);
    EXPECT_EQ(g.clock.CurrentPeriod, 1);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, 1200);
    EXPECT_EQ(g.flow.PlaySituation, engine::Word::FaceoffCenter1);
    EXPECT_EQ(g.flow.StrengthText, "5-5");
    EXPECT_EQ(g.ice.SkatersOnIce[1], 5);
    EXPECT_EQ(g.ice.SkatersOnIce[2], 5);
    EXPECT_EQ(g.tactics.TimeoutAvailable[1], 1);
    EXPECT_EQ(g.tactics.TimeoutAvailable[2], 1);
    EXPECT_EQ(g.flow.PuckSide, 1);
    EXPECT_EQ(g.flow.DefendingSide, 2);
    EXPECT_EQ(g.flow.FaceoffMarker, 1);
    EXPECT_EQ(g.flow.PowerPlaySide, 0);
    EXPECT_FALSE(g.Sides.FirstPlayRun);
    EXPECT_FALSE(g.flow.GameOver);
    EXPECT_FALSE(g.start.GameEnded);  // the last game's end mark would end every play of this one
    EXPECT_EQ(g.clock.ClockLevel, 10);
    EXPECT_EQ(g.flow.LineChangeNotePlay, 1);
    EXPECT_EQ(g.flow.ShootoutRound, 1);
    EXPECT_EQ(g.tactics.ChangesApplyThisShiftOnly[1], 1);
    EXPECT_EQ(g.tactics.ChangesApplyThisShiftOnly[2], 1);
    // Either side is accepted, so only the range is pinned and not which side comes out.
    EXPECT_TRUE(g.flow.LongShootoutWinner == 1 || g.flow.LongShootoutWinner == 2);

    // Nothing of the previous game survives.
    EXPECT_EQ(g.score.SideScores[1], 0);
    EXPECT_EQ(g.score.SideScores[2], 0);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[1][3], 0);
    EXPECT_EQ(g.pbp.PbpLineCount, 0);
    EXPECT_EQ(g.pbp.PbpLines[1], "");
    EXPECT_EQ(g.ice.OnIceSlots[2][6], 0);
    EXPECT_EQ(g.log.PlayLogIndex, 0);
    // The whole log is checked, not just the 120 entries the old index covered. ASSERT stops at
    // the first bad entry instead of reporting thousands of like failures.
    for (int i = 1; i <= engine::kPlayLogCapacity; ++i)
        ASSERT_EQ(g.log.PlayLog[static_cast<std::size_t>(i)].Clock, "-----");
    EXPECT_EQ(g.Sides.SidePlayers[1][2].Stats[2].Goals, 0);  // current-game block zeroed
    EXPECT_EQ(g.Sides.SidePlayers[2][24].GoalieInNetMark, 0);
    EXPECT_EQ(g.energy.PlayerEnergy[1][5], 85.0);
    EXPECT_EQ(g.energy.PlayerEnergy[2][25], 105.0);
}

// The counters are pairs of bytes, so clearing must be done by single bytes. Filling the whole
// stretch with 7 makes any byte cleared too many, or missed, stand out.
TEST(GamePreparation, ClearsOnlyTheCurrentGameGoalCounters) {
    Fixture fx;
    core::TeamRecord& home = fx.league.Teams[2];
    for (std::size_t i = 1130; i <= 1153; ++i) home.GameCounters[i - 1114] = 7;
    fx.prepare();
    // Both bytes must still be 7, which read as one 16-bit number is 7 * 256 + 7 = 1799. The next
    // number, at 1132, is a current-game total and is cleared whole.
    EXPECT_EQ(platform::getI16(home.GameCounters.data(), 1130 - 1114), 7 * 256 + 7);  // season total kept
    EXPECT_EQ(platform::getI16(home.GameCounters.data(), 1132 - 1114), 0);
    // For k = 1 the season byte is at 1134 and the game byte at 1135; for k = 10 they are at 1152
    // and 1153, the last bytes filled above.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(home.GameCounters[1132 + 2 * k - 1114], 7) << k;  // season byte
        EXPECT_EQ(home.GameCounters[1133 + 2 * k - 1114], 0) << k;  // game byte
    }
}

// A game's fights are its own: the run's tally adds them up, so a new game starts from none.
TEST(GamePreparation, ANewGameCountsNoFightsOfTheLastOne) {
    Fixture fx;
    fx.game->incidentTotals.GameFightCount = 3;
    fx.game->incidentTotals.GamePostWhistleFightCount = 1;
    fx.prepare();
    EXPECT_EQ(fx.game->incidentTotals.GameFightCount, 0);
    EXPECT_EQ(fx.game->incidentTotals.GamePostWhistleFightCount, 0);
}

// Plans are looked up by team number, which equals the side number in this fixture. Zero in
// Forecheck or DzAggressiveness means unset and becomes 2, while values that are set, such as 6
// and 1 for team 1, pass through unchanged.
TEST(GamePreparation, CopiesTacticsFromTheGamePlans) {
    Fixture fx;
    // Held by reference, because preparation writes the filled-in values back to the league's plan
    // and the checks read them from there.
    core::GamePlanRecord& plan = fx.league.Plans[2];
    plan.OffensiveSystem = 3;
    plan.ZoneEntry = 1;
    plan.Forecheck = 0;
    plan.PenaltyKillForecheck = 1;
    plan.DzAggressiveness = 0;
    plan.PKDzAggressiveness = 3;
    plan.DzDepth = 4;
    plan.PKDzDepth = 5;
    fx.league.Plans[1].Forecheck = 6;
    fx.league.Plans[1].DzAggressiveness = 1;
    fx.prepare();
    const Game& g = *fx.game;
    EXPECT_EQ(g.tactics.SideOffensiveSystem[2], 3);
    EXPECT_EQ(g.tactics.SideOffenseZoneSetting[2], 1);
    EXPECT_EQ(g.tactics.SideForecheck[2], 2);
    EXPECT_EQ(plan.Forecheck, 2);  // an unset value is set in the plan too
    EXPECT_EQ(g.tactics.SidePkForecheck[2], 1);
    EXPECT_EQ(g.tactics.SideDzAggressiveness[2], 2);
    EXPECT_EQ(plan.DzAggressiveness, 2);
    EXPECT_EQ(g.tactics.SidePkDzAggressiveness[2], 3);
    EXPECT_EQ(g.tactics.SideDefensiveDepth[2], 4);
    EXPECT_EQ(g.tactics.SidePkDefensiveDepth[2], 5);
    EXPECT_EQ(g.tactics.SideForecheck[1], 6);
    EXPECT_EQ(g.tactics.SideDzAggressiveness[1], 1);
}

TEST(GamePreparation, RuleSwitches) {
    struct Case {
        int autoLines, autoLineFaceoffs, allowManual, manualAtStart, neutral;
        int always, atFaceoffs, manual;
        bool neutralIce;
    };
    // Row three shows that automatic lines at all times imply them at faceoffs, though that rule
    // is 0, and that starting in manual entry has no effect while manual entry is not allowed. Row
    // two allows manual entry without starting in it, which also gives 0; only row four has both
    // and gets 1.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, false},
        {0, 1, 1, 0, 0, 0, 1, 0, false},
        {1, 0, 0, 1, 1, 1, 1, 0, true},
        {1, 1, 1, 1, 0, 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        Fixture fx;
        core::RulesRecord& r = fx.league.Rules.LeagueRules;
        r.AutoLines = static_cast<std::uint8_t>(c.autoLines);
        r.AutoLineFaceoffs = static_cast<std::uint8_t>(c.autoLineFaceoffs);
        r.AllowManualEntry = static_cast<std::uint8_t>(c.allowManual);
        r.ManualEntryOnAtStart = static_cast<std::uint8_t>(c.manualAtStart);
        r.AllGamesNeutralIce = static_cast<std::uint8_t>(c.neutral);
        // Set after the fixture is built and before prepare(), so the 0 expected below shows that
        // preparation switches fast mode off. A caller that wants it on must set it afterwards.
        fx.game->modes.FastMode = 1;
        // The previous game was closed with its zoom set, or waiting at its stop.
        fx.game->modes.ZoomTarget = Word::ZoomEnd1;
        fx.game->modes.ZoomReached = true;
        fx.game->Sides.SavedSideControl = {"", "H", "C"};  // and the coaches its set-up took
        fx.prepare();
        const Game& g = *fx.game;
        EXPECT_EQ(g.modes.ZoomTarget, Word::None);
        EXPECT_FALSE(g.modes.ZoomReached);
        EXPECT_EQ(g.Sides.SavedSideControl, (core::PerSide<std::string>{}));
        for (int side = 1; side <= 2; ++side) {
            EXPECT_EQ(g.tactics.AutoLinesAlways[side], c.always);
            EXPECT_EQ(g.tactics.AutoLinesAtFaceoffs[side], c.atFaceoffs);
        }
        EXPECT_EQ(g.modes.ManualEntry, c.manual);
        EXPECT_EQ(g.flow.NeutralIce, c.neutralIce);
        EXPECT_EQ(g.modes.FastMode, 0);
    }
}

TEST(GamePreparation, TickerSequenceFollowsTheHomeTimeZone) {
    Fixture fx;
    // Team 2 is the home side here, so the zone goes on its record; zone 3 must give sequence 37.
    fx.league.Teams[2].TimeZone = 3;
    fx.prepare();
    EXPECT_EQ(fx.game->flow.TickerSequence, 37);
}

// The fight draw's grudge counts the teams' earlier meetings as the game begins, either team at
// home, and no other team's games.
TEST(GamePreparation, CountsTheTeamsEarlierMeetingsEitherWayRound) {
    Fixture fx;
    // Three entries pair teams 1 and 2: the first, the second and the fifth. {1, 3} and {3, 2}
    // share just one team, and {1, 1} and {2, 2} catch a count that tests both slots against the
    // two teams without asking that they differ.
    const std::pair<int, int> played[] = {{1, 2}, {2, 1}, {1, 3}, {3, 2}, {2, 1}, {4, 5}, {1, 1}, {2, 2}};
    for (const auto& [visitor, home] : played) {
        core::GameRecord g;
        g.VisitorTeam = static_cast<std::int16_t>(visitor);
        g.HomeTeam = static_cast<std::int16_t>(home);
        fx.league.PlayedGames.push_back(g);
    }
    fx.prepare();
    EXPECT_EQ(fx.game->fight.PriorMeetings, 3);
}

// --- calibration ---

TEST(GamePreparationCalibration, OffForExhibitionsAndPlayoffs) {
    struct Case {
        const char* kind;
        const char* playoff;
        bool calibrated;
    };
    // The first row is the control: with the same totals it must move the factors, which proves
    // that the 1.0 in the other rows comes from the game's kind and not from the data.
    const Case cases[] = {{"L", "N", true}, {"E", "N", false}, {"L", "Y", false}, {"P", "Y", false}};
    for (const Case& c : cases) {
        Fixture fx;
        // Totals far from the era's, so an active calibration moves every factor.
        for (int t = 1; t <= kTeams; ++t) fx.setSeason(t, 40, 30, 0, 10, 4000, 3000, 1000, 200);
        for (int t = 1; t <= kTeams; ++t) {
            // 300 chances and 20 goals a team make 120 of 1800 for the league, about 6.7 %, enough
            // chances to be judged and well off an ordinary rate.
            setTeamCounter(fx.league.Teams[static_cast<std::size_t>(t)], 1154, 300);
            setTeamCounter(fx.league.Teams[static_cast<std::size_t>(t)], 1158, 20);
        }
        fx.game->Sides.GameKind = c.kind;
        fx.game->Sides.PlayoffGame = std::string(c.playoff) == "Y";
        fx.prepare();
        SCOPED_TRACE(std::string(c.kind) + "/" + c.playoff);
        EXPECT_EQ(fx.game->calibration.CalibrationActive, c.calibrated ? 1 : 0);
        if (c.calibrated) {
            expectWithinLimits(*fx.game);
            EXPECT_NE(fx.game->calibration.ShotRateFactor, 1.0);
            EXPECT_NE(fx.game->calibration.PowerPlayFactor, 1.0);
        } else {
            expectAllOne(*fx.game);
        }
    }
}

// Six seasons, three era rules and five seeds give 90 prepared games. The seed matters because the
// calibration picks era years at random. Since the limits include 1.0, this checks the clamping
// and not that each season was calibrated.
TEST(GamePreparationCalibration, FactorsStayWithinTheirLimits) {
    // Season totals from nothing to far above any era, over several seeds and era rules.
    struct Season {
        int shots, pim, goals, fights, chances, ppGoals;
    };
    const Season seasons[] = {{0, 0, 0, 0, 0, 0},
                              {1, 1, 1, 0, 100, 1},
                              {2400, 1000, 240, 20, 250, 45},
                              {9000, 9000, 3000, 900, 120, 119},
                              {500, 50, 400, 0, 1000, 5},
                              {-50, -10, 30, -5, 200, 0}};
    // Three settings of the era rule, so that the limits are not tested against a single choice of
    // era years.
    const int eraRules[] = {0, 1, 60};
    for (const Season& s : seasons)
        for (int eraRule : eraRules)
            for (std::uint64_t seed = 1; seed <= 5; ++seed) {
                Fixture fx;
                fx.dice.Seed(seed);
                fx.league.Rules.LeagueRules.GameEra = static_cast<std::uint8_t>(eraRule);
                for (int t = 1; t <= kTeams; ++t) {
                    fx.setSeason(t, 40, 30, 0, 10, s.shots, s.pim, s.goals, s.fights);
                    setTeamCounter(fx.league.Teams[static_cast<std::size_t>(t)], 1154, s.chances);
                    setTeamCounter(fx.league.Teams[static_cast<std::size_t>(t)], 1158, s.ppGoals);
                }
                fx.prepare();
                SCOPED_TRACE("shots " + std::to_string(s.shots) + " era " + std::to_string(eraRule));
                expectWithinLimits(*fx.game);
            }
}

// The number compared is the sum over all teams. 5 + d10 lies between 6 and 15, so 5 fails and 15
// passes whatever the die shows, and twenty seeds must agree. Five teams with one game and one
// team with fifteen show that games are added up, not counted by team.
TEST(GamePreparationCalibration, NeedsEnoughGamesPlayed) {
    // 5 team-games never reach 5 + d10; 15 always do.
    struct Case {
        int teamsWithAGame, gamesEach;
        bool active;
    };
    for (const Case& c : {Case{0, 0, false}, Case{5, 1, false}, Case{1, 15, true}})
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Fixture fx;
            fx.dice.Seed(seed);
            // Clears the 80 games a team that the constructor set; left in place, those 480
            // team-games would activate the calibration in every case.
            for (int t = 1; t <= kTeams; ++t) fx.setSeason(t, 0, 0, 0, 0, 0, 0, 0, 0);
            for (int t = 1; t <= c.teamsWithAGame; ++t) fx.setSeason(t, c.gamesEach, 0, 0, 0, 3000, 30, 2, 0);
            fx.prepare();
            EXPECT_EQ(fx.game->calibration.CalibrationActive, c.active ? 1 : 0)
                << c.gamesEach << " seed " << seed;
            if (!c.active) expectAllOne(*fx.game);
        }
}

TEST(GamePreparationCalibration, NoDivisionByZero) {
    // Every era year saves every shot and has no penalty minutes: nothing to compare with, so
    // the calibration stops with every factor at 1.0.
    Fixture fx;
    for (auto& y : fx.era->Years) {
        // The era's shots are worked out as goals / (1 - save share), so 100 % leaves zero to
        // divide by.
        y.ProSavePct = 100;
        y.ProPimPerGame = 0;
    }
    fx.prepare();
    expectAllOne(*fx.game);
    EXPECT_EQ(fx.game->calibration.CalibrationActive, 0);

    // No shots at all: the shooting factor has nothing to divide by and stays 1.0.
    Fixture noShots;
    for (int t = 1; t <= kTeams; ++t) noShots.setSeason(t, 40, 30, 0, 10, 0, 1000, 0, 20);
    // With no penalty minutes in the era years the penalty factor has no divisor either and stays
    // at 1.0, although the teams have 1000 minutes each. The save percentages are untouched this
    // time, so the calibration still runs.
    for (auto& y : noShots.era->Years) y.ProPimPerGame = 0;
    noShots.prepare();
    EXPECT_EQ(noShots.game->calibration.CalibrationActive, 1);
    EXPECT_EQ(noShots.game->calibration.ShootingFactor, 1.0);
    EXPECT_EQ(noShots.game->calibration.PenaltyRateFactor, 1.0);
    // Zero shots give a ratio of 0, which is raised to the lower limit of 0.95.
    EXPECT_EQ(noShots.game->calibration.ShotRateFactor, 0.95);
    expectWithinLimits(*noShots.game);
}

// The ratio is the era's percentage over the league's own. With 20 chances a team, 24 goals in 120
// chances are 20 %: 18 / 20 = 0.9, while 30 / 20 = 1.5 is cut to 1.3. With 96 chances the factor
// stays 1.0 whatever the ratio would be.
TEST(GamePreparationCalibration, PowerPlayFactor) {
    // q = 20 %; an era percentage below 12 counts as 18, so f = 0.9 and the factor 0.9^1.3.
    struct Case {
        int chancesPerTeam;
        double eraPct;
        double expected;
    };
    const Case cases[] = {
        {20, 11.5, std::pow(0.9, 1.3)},  // 120 chances in all
        {16, 11.5, 1.0},                 // 96 chances: too few to judge
        {20, 30.0, std::pow(1.3, 1.3)},  // 1.5 limited to 1.3 before the power
        {20, 10.0, std::pow(0.9, 1.3)},
    };
    for (const Case& c : cases) {
        Fixture fx;
        for (auto& y : fx.era->Years) y.ProPowerPlayPct = c.eraPct;
        for (int t = 1; t <= kTeams; ++t) {
            setTeamCounter(fx.league.Teams[static_cast<std::size_t>(t)], 1154, c.chancesPerTeam);
            // A fifth of the chances as goals. The division is in whole numbers: 20 gives 4,
            // exactly 20 %, while 16 gives 3, which does no harm as that case has too few chances
            // to be judged.
            setTeamCounter(fx.league.Teams[static_cast<std::size_t>(t)], 1158, c.chancesPerTeam / 5);
        }
        fx.prepare();
        ASSERT_EQ(fx.game->calibration.CalibrationActive, 1);
        EXPECT_NEAR(fx.game->calibration.PowerPlayFactor, c.expected, 1e-12)
            << c.chancesPerTeam << " " << c.eraPct;
    }
}

TEST(GamePreparationCalibration, ExactFactorsInsideTheirLimits) {
    // Every era year alike (3 goals a game, 90 % saves: 30 shots; 24 penalty minutes for both
    // teams, so 12 a team; 0.29 fights), six teams of 80 games with the same totals, so the
    // randomly chosen years change nothing. Shots ratio^3, penalty minutes ratio^3 against half
    // the era value, fights ratio^2 against fights + 0.01, shooting ratio^3.
    struct Case {
        int shots, pim, goals, fights;
        double shotRate, penaltyRate, fightRate, shooting;
    };
    // First row traced: 30.3 / 30 = 1.01, cubed 1.030301; 12.3 / 12 = 1.025, cubed 1.076890625;
    // 0.35 / 0.30 squared is 1.3611; 250 / 2424 = 0.10314 against the era's 0.10, cubed 1.0970.
    // The totals are chosen so that no result reaches a limit, which would hide the power being
    // tested.
    const Case cases[] = {
        // 30.3 shots (1.01), 12.3 minutes (1.025), 0.35 fights, 250 of 2424 shots scoring.
        {2424, 984, 250, 28, 1.0303009999999986, 1.0768906250000003, 1.3611111111111114, 1.0970392839532306},
        // 29.7 shots (0.99), 11.7 minutes (0.975), 0.25 fights, 230 of 2376 shots scoring.
        {2376, 936, 230, 20, 0.970298999999999, 0.9268593749999999, 0.6944444444444445, 0.9070770920823076},
    };
    for (const Case& c : cases) {
        Fixture fx;
        for (auto& y : fx.era->Years) {
            y.ProGoalsPerGame = 3;
            y.ProSavePct = 90;
            y.ProPimPerGame = 24;
            y.FightsPerGame = 0.29;
        }
        for (int t = 1; t <= kTeams; ++t) fx.setSeason(t, 40, 30, 0, 10, c.shots, c.pim, c.goals, c.fights);
        fx.prepare();
        SCOPED_TRACE("shots " + std::to_string(c.shots));
        ASSERT_EQ(fx.game->calibration.CalibrationActive, 1);
        EXPECT_NEAR(fx.game->calibration.ShotRateFactor, c.shotRate, 1e-12);
        EXPECT_NEAR(fx.game->calibration.PenaltyRateFactor, c.penaltyRate, 1e-12);
        EXPECT_NEAR(fx.game->calibration.FightRateFactor, c.fightRate, 1e-12);
        EXPECT_NEAR(fx.game->calibration.ShootingFactor, c.shooting, 1e-12);
    }
}

// The season comes from the year in the folder name, two digits or four, with or without a closing
// slash, and is accepted only if it fits the visitor's year. Zero means an ordinary league, which
// is calibrated as usual.
TEST(GamePreparationCalibration, SecondLeagueSeasonSkipsIt) {
    struct Case {
        const char* folder;
        int visitorYear;
        int season;
    };
    // A 1975 folder is accepted with a 1976 visitor and yields 1975, but a 1976 folder with 1977
    // is refused, so being one year later is not enough by itself. A visitor year before the
    // folder's, or a folder without the league's letters, gives 0 as well.
    const Case cases[] = {
        {"/leagues/WHA1976W", 1976, 1976},  {"/leagues/WHA1976W/", 1976, 1976},
        {"/leagues/Old 73WHA", 1973, 1973}, {"/leagues/WHA1975W", 1976, 1975},
        {"/leagues/WHA1976W", 1975, 0},     {"/leagues/1976", 1976, 0},
        {"/leagues/WHA1976W", 1977, 0},
    };
    for (const Case& c : cases) {
        Fixture fx;
        fx.league.LeagueFolder = c.folder;
        fx.league.Teams[1].SeasonYear = static_cast<std::int16_t>(c.visitorYear);
        fx.prepare();
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(fx.game->calibration.SecondLeagueSeason, c.season);
        EXPECT_EQ(fx.game->calibration.CalibrationActive, c.season > 0 ? 0 : 1);
        if (c.season > 0) expectAllOne(*fx.game);
    }
}

// The calibration's activation die is rolled before a second-league season skips it: such a
// game draws the same dice as one in an ordinary folder whose league has played too few games.
TEST(GamePreparationCalibration, SecondLeagueSeasonStillRollsTheActivationDie) {
    // Returns the first draw after preparation. Two fixtures built alike differ here only if
    // preparation took a different number of dice, so equal results mean equal consumption.
    auto nextDraw = [](const char* folder) {
        Fixture fx;
        fx.league.LeagueFolder = folder;
        fx.league.Teams[1].SeasonYear = 1976;
        for (int t = 1; t <= kTeams; ++t) fx.setSeason(t, 0, 0, 0, 0, 0, 0, 0, 0);
        fx.prepare();
        // EXPECT and not ASSERT, since a fatal assertion can be used only in a function returning
        // void and this lambda returns a number.
        EXPECT_EQ(fx.game->calibration.CalibrationActive, 0);
        return fx.dice.Fraction();
    };
    EXPECT_EQ(nextDraw("/leagues/WHA1976W"), nextDraw("/leagues/Season1976"));
}

// --- ranks and goalie form ---

TEST(GamePreparationCalibration, ShotRateFactorPacesTheLeagueGamesPlays) {
    // A season shooting above its era plays longer (so fewer shots); exhibitions are never paced.
    struct Case {
        const char* kind;
        double factor;
        double expected;
    };
    const Case cases[] = {{"L", 1.05, 1.05}, {"L", 0.95, 0.95}, {"E", 1.05, 1.0}};
    for (const Case& c : cases) {
        pelvane::test::DriverFixture fx;
        engine::Game& g = *fx.game;
        g.Sides.GameKind = std::string(c.kind);
        g.clock.PeriodSecondsLeft = 900;
        g.flow.PlayTimeSituation = engine::Word::DefenseZone;
        g.flow.PlayResult = engine::Word::To;
        // Reseeds before each call, so both times use the same dice and their quotient depends on
        // the factor alone.
        auto seconds = [&](double factor) {
            g.calibration.ShotRateFactor = factor;
            fx.dice.Seed(77);
            engine::ComputePlayTime(fx.ctx);
            return g.clock.PlayTime;
        };
        // The time at factor 1.0 is the divisor. For a league game the quotient must equal the
        // factor, 1.05 or 0.95; for the exhibition it must stay 1.
        const double plain = seconds(1.0);
        EXPECT_NEAR(seconds(c.factor) / plain, c.expected, 1e-9) << c.kind << " " << c.factor;
    }
}

// A rank is one plus the number of active teams that are strictly better, so ties share a place.
// Team 1 converts 20 % and only team 3 with 25 % beats it, hence 2. Its 80 % penalty killing is
// beaten by teams 2 and 3, hence 3. A team without chances gets 0, meaning no rank.
TEST(GamePreparation, SpecialTeamsRanks) {
    Fixture fx;
    auto set = [&](int t, int ppc, int ppg, int sh, int ppga) {
        core::TeamRecord& team = fx.league.Teams[static_cast<std::size_t>(t)];
        setTeamCounter(team, 1154, ppc);
        setTeamCounter(team, 1158, ppg);
        setTeamCounter(team, 1162, sh);
        setTeamCounter(team, 1166, ppga);
    };
    set(1, 100, 20, 100, 20);  // 20 % / 80 %
    set(2, 0, 0, 100, 10);     // no chances / 90 %
    set(3, 100, 25, 100, 10);  // better than team 1 on both
    set(4, 50, 10, 50, 10);    // ties team 1 on both: no rank lost
    set(5, 100, 30, 100, 5);
    fx.league.Teams[5].Active = 0;  // inactive teams do not count
    // A leftover for a team that is not playing; the 0 expected below shows that the table is
    // cleared and then filled for the two game teams only.
    fx.game->calibration.PowerPlayRank[4] = 9;
    fx.prepare();
    const Game& g = *fx.game;
    EXPECT_EQ(g.calibration.PowerPlayRank[1], 2);
    EXPECT_EQ(g.calibration.PenaltyKillRank[1], 3);  // teams 2 and 3 kill better
    EXPECT_EQ(g.calibration.PowerPlayRank[2], 0);
    EXPECT_EQ(g.calibration.PenaltyKillRank[2], 1);  // shares first place with team 3
    EXPECT_EQ(g.calibration.PowerPlayRank[4], 0);    // not a game team
}

TEST(GamePreparation, GoalieFormKeepsTheRatingWithin0To100) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Fixture fx;
        fx.dice.Seed(seed);
        Game& g = *fx.game;
        // Handed out in turn over six goalies: side 1 gets 98, 3 and 60, side 2 gets 100, 0 and 98
        // again. The values at or next to 0 and 100 are those where a free swing would leave the
        // range.
        const int ratings[] = {98, 3, 60, 100, 0};
        int k = 0;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 23; slot <= 25; ++slot) {
                g.Sides.SidePlayers[side][slot].PlaysGoal = 1;
                g.Sides.SidePlayers[side][slot].GoalieRating = static_cast<std::uint8_t>(ratings[k++ % 5]);
            }
        g.calibration.GoalieForm[1][5] = 7;  // a skater keeps no form
        fx.prepare();
        EXPECT_EQ(g.calibration.GoalieForm[1][5], 0);
        for (int side = 1; side <= 2; ++side)
            for (int slot = 23; slot <= 25; ++slot) {
                const int rating = g.Sides.SidePlayers[side][slot].GoalieRating;
                const int form = g.calibration.GoalieForm[side][slot];
                // Form is kept apart from the rating and added to it, so the limit applies to the
                // sum and not to the form alone.
                ASSERT_GE(rating + form, 0) << seed;
                ASSERT_LE(rating + form, 100) << seed;
                ASSERT_LE(std::abs(form), 49) << seed;
            }
    }
}

// The day's form is d10 - d10, plus one more such pair one time in three, a d15 pair one time
// in five and a d20 pair one time in seven: variance 16.5 + 16.5 / 3 + 37.33 / 5 + 66.5 / 7 =
// 38.97 (a d10 pair in place of the d15 one gives 34.8). 400 games of 46 goalies rated 50 keep
// the estimate within 1.5 (about three standard errors). A goalie rated 98 tops out at +2, one
// rated 3 at -3: the limits land exactly on 100 and 0.
TEST(GamePreparation, GoalieFormSpreadAndItsLimits) {
    double sum = 0, squares = 0;
    // The starting extremes lie outside anything the limits allow for these ratings, so the first
    // goalie seen replaces them.
    int n = 0, highest98 = -100, lowest3 = 100;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Fixture fx;
        fx.dice.Seed(seed);
        Game& g = *fx.game;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
                core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
                p.PlaysGoal = 1;
                // Two slots on each side test the limits. The others are rated 50, with 50 points
                // of room both ways, so that clipping hardly touches the measured spread.
                p.GoalieRating = static_cast<std::uint8_t>(slot == 1 ? 98 : (slot == 2 ? 3 : 50));
            }
        fx.prepare();
        for (int side = 1; side <= 2; ++side) {
            highest98 = std::max(highest98, g.calibration.GoalieForm[side][1]);
            lowest3 = std::min(lowest3, g.calibration.GoalieForm[side][2]);
            for (int slot = 3; slot <= kPlayersPerTeam; ++slot) {
                const double f = g.calibration.GoalieForm[side][slot];
                sum += f;
                squares += f * f;
                ++n;
            }
        }
    }
    const double mean = sum / n;
    // With 18,400 samples the standard error of the mean is about sqrt(38.97 / 18400) = 0.046, so
    // 0.15 is a little over three of them. The seeds are fixed, so the result repeats from run to
    // run.
    EXPECT_NEAR(mean, 0.0, 0.15);
    EXPECT_NEAR(squares / n - mean * mean, 38.97, 1.5);
    EXPECT_EQ(highest98, 2);
    EXPECT_EQ(lowest3, -3);
}

// --- what the game start calls, and the start of play ---

// Notes every call the game start makes into the roster, coach, line and clock seams.
struct RecordingServices : engine::PlayServices {
    std::vector<std::string> calls;
    void note(const char* what, int side) { calls.push_back(std::string(what) + std::to_string(side)); }

    struct Roster : engine::RosterService {
        RecordingServices& s;
        explicit Roster(RecordingServices& owner) : s(owner) {}
        void SetSideRosterLimits(GameContext&, int side) override { s.note("limits", side); }
        void CountDressedPlayers(GameContext&, int side) override { s.note("count", side); }
        void SetRosterToLeagueLimit(GameContext&, int side) override { s.note("dress", side); }
        void ZeroPlayer(GameContext& ctx, int side, int slot, int kind) override {
            EXPECT_EQ(kind, 3);
            // Notes slot 1 alone, giving one entry for a side however many slots are zeroed. The
            // call is then passed on to the real service, so the players are in fact cleared; the
            // other overrides only record.
            if (slot == 1) s.note("zero", side);
            engine::RosterService::ZeroPlayer(ctx, side, slot, kind);
        }
    };
    struct Coach : engine::ParticipantService {
        RecordingServices& s;
        explicit Coach(RecordingServices& owner) : s(owner) {}
        void SetComputerTactics(GameContext& ctx, int side) override {
            s.note("tactics", side);
            // Checked during the call, since the final state could not show it: the skater counts
            // must be set before the computer chooses tactics.
            EXPECT_EQ(ctx.game.ice.SkatersOnIce[side], 5);
        }
    };
    struct Lines : engine::LineService {
        RecordingServices& s;
        explicit Lines(RecordingServices& owner) : s(owner) {}
        void ApplyGamePlanLines(GameContext&, int side) override { s.note("plan", side); }
        void ChangeLines(GameContext& ctx, int side) override {
            s.note("lines", side);
            // Both counts are checked on either side's change, so neither side may change lines
            // before the two teams are at full strength.
            EXPECT_EQ(ctx.game.ice.SkatersOnIce[1], 5);
            EXPECT_EQ(ctx.game.ice.SkatersOnIce[2], 5);
        }
    };
    struct Clock : engine::ClockService {
        RecordingServices& s;
        explicit Clock(RecordingServices& owner) : s(owner) {}
        void SetPlayBox(GameContext& ctx) override {
            // The play box belongs to no side, so 0 is noted. The situation must already be the
            // centre faceoff by the time the box is set.
            s.note("box", 0);
            EXPECT_EQ(ctx.game.flow.PlaySituation, engine::Word::FaceoffCenter1);
        }
    };
    Roster roster_{*this};
    Coach coach_{*this};
    Lines lines_{*this};
    Clock clock_{*this};

    RecordingServices() {
        roster = &roster_;
        participants = &coach_;
        lines = &lines_;
        clock = &clock_;
    }
};

// Counts display calls without drawing anything. The screen is reported as hidden unless a test
// sets visible.
struct RecordingView : engine::NullGameView {
    bool visible = false;
    int scoreboards = 0, timerStops = 0;
    bool IsGameScreenVisible() const override { return visible; }
    void DisableScoreboardPlateTimer() override { ++timerStops; }
    void DisplayScoreboard(const Game&) override { ++scoreboards; }
};

TEST(GamePreparation, CallsTheGeneralManagerTacticsAndStatsInOrder) {
    Fixture fx;
    RecordingServices services;
    RecordingView view;
    view.visible = true;
    // Built by hand to put the recording services and view in place. fx.prepare() is not called
    // first, so the list holds the calls of a single preparation.
    GameContext ctx{*fx.game, fx.league, *fx.era, fx.dice, services, view, fx.wait};
    engine::PrepareGame(ctx);
    // Limits, count and dressing are finished for one side before the other begins; tactics for
    // both sides follow, and zeroing the players comes last. No line or clock call appears, as
    // those belong to BeginGamePlay.
    const std::vector<std::string> expected = {"limits1", "count1",   "dress1",   "limits2", "count2",
                                               "dress2",  "tactics1", "tactics2", "zero1",   "zero2"};
    EXPECT_EQ(services.calls, expected);
    EXPECT_EQ(view.timerStops, 1);
}

TEST(BeginGamePlay, PutsTheStartingUnitsOnAndOpensTheFirstDecision) {
    struct Case {
        int fastMode, netLocalSide, marker, scoreboards;
    };
    // The marker is 1 only when the local side in a network game is 2; otherwise it is 2. Fast
    // mode suppresses the scoreboard and changes nothing else checked here.
    for (const Case& c : {Case{0, 0, 2, 1}, Case{1, 0, 2, 0}, Case{0, 2, 1, 1}, Case{0, 1, 2, 1}}) {
        Fixture fx;
        // Preparation comes before the case's values are set, because it resets FastMode and
        // GameEnded and would wipe them out.
        fx.prepare();
        RecordingServices services;
        RecordingView view;
        Game& g = *fx.game;
        g.start.GameEnded = true;
        g.modes.FastMode = c.fastMode;
        g.start.NetLocalSide = c.netLocalSide;
        // A wrong situation on purpose: the check inside SetPlayBox then proves that BeginGamePlay
        // itself sets the centre faceoff, and does so before the box.
        g.flow.PlaySituation = engine::Word::Rush;
        GameContext ctx{g, fx.league, *fx.era, fx.dice, services, view, fx.wait};
        engine::BeginGamePlay(ctx);
        const std::vector<std::string> expected = {"plan1", "plan2", "lines1", "lines2", "box0"};
        EXPECT_EQ(services.calls, expected);
        EXPECT_FALSE(g.start.GameEnded);
        EXPECT_EQ(g.flow.FaceoffMarker, c.marker);
        EXPECT_EQ(g.flow.PuckSide, 1);
        EXPECT_EQ(g.flow.DefendingSide, 2);
        EXPECT_EQ(view.scoreboards, c.scoreboards);
    }
}

// GameOver is the guard. The end mark and the empty situation must survive, which shows that the
// function returns before it resets anything, not merely before it calls a service.
TEST(BeginGamePlay, DoesNothingOnceTheGameIsOver) {
    Fixture fx;
    fx.prepare();
    RecordingServices services;
    RecordingView view;
    Game& g = *fx.game;
    g.flow.GameOver = true;
    g.start.GameEnded = true;
    g.flow.PlaySituation = engine::Word::None;
    GameContext ctx{g, fx.league, *fx.era, fx.dice, services, view, fx.wait};
    engine::BeginGamePlay(ctx);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(view.scoreboards, 0);
    EXPECT_TRUE(g.start.GameEnded);
    EXPECT_EQ(g.flow.PlaySituation, engine::Word::None);
}

// The play log and score of one seeded game of the sample league, the teams loaded and the game
// started as the game benchmark and autoplay do it: one game after another in the same game state.
std::string seededGame(pelvane::test::SampleGame& game, std::uint64_t seed, int visitor, int home) {
    // Seeded before the start and not after it, because preparing a game already draws dice;
    // otherwise the start would depend on how many draws the previous game had made.
    game.dice.Seed(seed);
    game.start(visitor, home);
    engine::PlayGameHeadless(game.ctx);
    const Game& g = *game.game;
    std::ostringstream out;
    // Log entries count from 1 and PlayLogIndex is the last one in use, so the loop includes it.
    // Entries beyond it are left out of the text.
    for (int i = 1; i <= g.log.PlayLogIndex; ++i) {
        const engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(i)];
        out << e.Period << ' ' << e.Clock.view() << ' ' << e.Kind.view() << ' ' << e.Text.view() << '\n';
    }
    out << g.score.SideScores[1] << '-' << g.score.SideScores[2] << '\n';
    return out.str();
}

// Nothing a game leaves in memory reaches the next game's start: only what the files hold does.
TEST(GameStart, ASeededGamePlaysTheSameFirstOrAfterOtherGamesOfItsTeams) {
    pelvane::test::SampleLeague fresh(PELVANE_INSTALL_DIR);
    const std::vector<int>& t = fresh.teams;
    // Checked before the list is indexed, as t[3] is used below. The numbers are taken from the
    // first league and serve both, since the two are loaded from the same directory.
    ASSERT_GE(t.size(), 4u);
    pelvane::test::SampleGame alone(fresh, 1);
    const std::string first = seededGame(alone, 77, t[0], t[1]);

    pelvane::test::SampleLeague busy(PELVANE_INSTALL_DIR);
    pelvane::test::SampleGame game(busy, 1);
    seededGame(game, 5, t[1], t[0]);
    seededGame(game, 6, t[0], t[2]);
    seededGame(game, 7, t[3], t[1]);
    EXPECT_EQ(seededGame(game, 77, t[0], t[1]), first);
}

}  // namespace
