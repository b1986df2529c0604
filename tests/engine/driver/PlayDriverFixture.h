/*
 * Builds a complete game state with numbers that can be checked by hand, so a test can call the
 * play driver at once and change only the fields its case is about. The fixture's constructor
 * fills the era first, then the rules, the team tables, both sides' rosters and rates, and last
 * the clock and puck state. Sides, roster slots and on-ice positions count from 1, and the
 * starting values agree with one another: five skaters a side, strength text 5-5, puck side 1 and
 * defending side 2.
 */
#pragma once
// A small game for the play driver's tests and benchmark: two teams of twenty players with
// ordinary ratings and statistics, a flat era (every year alike, so expected values are easy
// to work out by hand), both sides on the ice with five skaters and a goalie, period 1 with a
// full clock. Tests change what their case needs. (Literals go into strings through a
// temporary: assigning them directly trips a false -Wrestrict of GCC 12 in optimised builds.)
#include <cstdint>
#include <string>

#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "engine/game/Game.h"
#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

namespace pelvane::test {

// Slots 1..12 forwards, 13..18 defencemen, 19..20 goalies.
inline constexpr int kDriverFixturePlayers = 20;

// Both the first and the last year are written. Apart from the games in a season, 82 against 40,
// the professional and college figures are equal, so neither the year nor the level of play moves
// an expected rate.
inline void FillFlatEra(core::EraTable& era) {
    for (int year = core::EraTable::kFirstYear; year <= core::EraTable::kLastFileYear; ++year) {
        core::EraRecord& e = era.forYear(year);
        e.ProGames = 82;
        e.ProPowerPlayPct = 17.8;
        e.ProGoalsPerGame = 2.9;
        e.ProPimPerGame = 24;
        e.ProAssistsPerGoal = 1.7;
        e.ProSavePct = 90.6;
        e.CollegeGames = 40;
        e.CollegePowerPlayPct = 17.8;
        e.CollegeGoalsPerGame = 2.9;
        e.CollegePimPerGame = 24;
        e.CollegeAssistsPerGoal = 1.7;
        e.CollegeSavePct = 90.6;
        e.FightsPerGame = 0.3;
    }
}

inline core::PlayerRecord DriverFixturePlayer(int team, int slot) {
    core::PlayerRecord p;
    // Numbers run on through both teams without a clash: slot 3 of team 2 is (2 - 1) * 20 + 3 =
    // 23.
    p.PlayerNumber = static_cast<std::int16_t>((team - 1) * kDriverFixturePlayers + slot);
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = "First" + std::to_string(slot);
    p.ShortName = "Player" + std::to_string(team) + "-" + std::to_string(slot);
    p.BaseYear = 2010;
    p.UniformNumber = std::to_string(slot);
    const bool goalie = slot >= 19;
    const bool defence = slot >= 13 && slot <= 18;
    // The remainder by 3 deals the forwards out evenly: slots 1, 4, 7 and 10 are left wings, 2, 5,
    // 8 and 11 centres, 3, 6, 9 and 12 right wings.
    p.PlaysLeftWing = static_cast<std::uint8_t>(!goalie && !defence && slot % 3 == 1);
    p.PlaysCenter = static_cast<std::uint8_t>(!goalie && !defence && slot % 3 == 2);
    p.PlaysRightWing = static_cast<std::uint8_t>(!goalie && !defence && slot % 3 == 0);
    p.PlaysDefense = static_cast<std::uint8_t>(defence);
    p.PlaysGoal = static_cast<std::uint8_t>(goalie);
    p.PassingRating = 5;
    p.SkatingRating = 5;
    p.ScoringInRating = 5;
    p.ScoringOutRating = 5;
    p.SportsmanshipRating = 5;
    p.GoalieRating = goalie ? 70 : 0;
    p.OffenseRating = 50;
    p.DefenseRating = 65;
    // Slot 19 gets 2 and slot 20 gets 1, so the two goalies do not tie.
    p.GoaliePriority = goalie ? static_cast<std::uint8_t>(21 - slot) : 0;
    auto& real = p.Stats[0];
    real.GamesPlayed = 80;
    real.Goals = goalie ? 0 : 15;
    real.Assists = goalie ? 0 : 20;
    real.ShotsOnGoal = goalie ? 0 : 150;
    real.PenaltyMinutes = 30;
    real.PowerPlayGoals = goalie ? 0 : 4;
    real.ShortHandedGoals = goalie ? 0 : 1;
    real.Saves = goalie ? 1800 : 0;
    real.GoalsAgainst = goalie ? 180 : 0;
    // The second record repeats the totals over half the games, 40 instead of 80, so a rate per
    // game taken from it is twice as high.
    p.Stats[1] = real;
    p.Stats[1].GamesPlayed = 40;
    return p;
}

// The context is made once and kept (it hides the fixture's `ctx()`); `custom` stands in for
// the default play services when a test brings its own.
struct DriverFixture : GameFixture {
    engine::GameContext ctx;

    // The base class is built before `ctx`, so the game, era and dice named here already exist. A
    // test declares its own services before the fixture: locals are destroyed in reverse order, so
    // the services outlive it.
    explicit DriverFixture(engine::PlayServices* custom = nullptr)
        : GameFixture(20250101), ctx{*game, league, *era, dice, custom != nullptr ? *custom : services,
                                     view,  wait} {
        FillFlatEra(*era);
        core::RulesRecord& rules = league.Rules.LeagueRules;
        rules.GameEra = 0;
        rules.MinorPenalties = 1;
        rules.MajorPenalties = 1;
        rules.FightFrequency = 3;
        rules.OvertimeLength = 1;
        rules.Shootout = 1;
        rules.TimeoutsAllowed = 1;
        rules.TvTimeouts = 1;
        // Both tables need their size before entries 1 and 2 are used.
        league.Teams.resize(core::kTeamTableSize);
        league.Plans.resize(core::kTeamTableSize);
        engine::Game& g = *game;
        g.Sides.GameKind = std::string("E");
        g.Sides.PlayoffGame = false;
        for (int side = 1; side <= 2; ++side) {
            core::TeamRecord& team = league.Teams[static_cast<std::size_t>(side)];
            team.Active = 1;
            team.City = std::string(side == 1 ? "Harbor City" : "Pine Valley");
            team.Abbreviation = std::string(side == 1 ? "HAR" : "PIN");
            team.SeasonYear = 2010;
            team.TeamKind = std::string("P");
            g.Sides.SideTeam[side] = static_cast<std::int16_t>(side);
            g.Sides.SideControl[side] = std::string("C");
            g.Sides.DressedSkaterLimit[side] = 99;
            for (int slot = 1; slot <= kDriverFixturePlayers; ++slot) {
                g.Sides.SidePlayers[side][slot] = DriverFixturePlayer(side, slot);
                g.Sides.ActiveFlags[side][slot] = 1;
                g.Sides.SlotNames[side][slot] = g.Sides.SidePlayers[side][slot].ShortName;
                // One goal in ten shots matches the other data: 15 goals on 150 shots, and 0.7
                // goals against 7 shots per 60 minutes.
                g.Sides.ShootingPct[side][slot] = slot >= 19 ? 0.0 : 0.1;
                g.Sides.ShotPctFactor[side][slot] = 1.0;
                for (int kind = 1; kind <= 2; ++kind) {
                    g.Sides.IceMinutesPerGame[kind][side][slot] = 16;
                    g.Sides.ShotsPer60[kind][side][slot] = 7;
                    g.Sides.GoalsPer60[kind][side][slot] = 0.7;
                    g.Sides.AssistsPer60[kind][side][slot] = 0.9;
                    g.Sides.PenaltyMinutesPer60[kind][side][slot] = 1.4;
                }
                g.Sides.RestedEnergy[side][slot] = 100;
                g.energy.PlayerEnergy[side][slot] = 100;
            }
            // Index 0 is a filler. Positions 1 to 3 hold a left wing, a centre and a right wing, 4
            // and 5 two defencemen, and 6 the goalie in slot 19.
            g.ice.OnIceSlots[side] = {0, 1, 2, 3, 13, 14, 19};
            g.ice.SkatersOnIce[side] = 5;
            g.tactics.SideForecheckers[side] = 2;
            g.tactics.SideDzAggressiveness[side] = 2;
            g.tactics.SidePkDzAggressiveness[side] = 2;
            g.marks.UnitOffenseRating[side] = 5;
            g.marks.UnitDefenseRating[side] = 5;
            g.marks.UnitDiscipline[side] = 5;
            g.tactics.TimeoutAvailable[side] = 1;
            g.driver.GoalieYears[side] = 2010;
        }
        g.clock.CurrentPeriod = 1;
        g.clock.PeriodSecondsLeft = 1200;
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlaySituation = engine::Word::NeutralZone;
        g.flow.PlayCall = engine::Word::Balanced;
        g.flow.PlayPotential = 5.8;
        // The first is a roster slot, the second an on-ice position. They agree because position 2
        // holds slot 2.
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = 2;
        g.flow.StrengthText = std::string("5-5");
        g.flow.NeutralIce = false;
        g.calibration.PenaltyEraFactor = 1.0;
        g.calibration.EraShotsPerGame = 60;
    }
};

}  // namespace pelvane::test
