// The strategy window's logic without the window: line-specific grids, control values and
// labels, and the daily lineups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/teamload/DefaultStrategy.h"
#include "team/strategy/DailyLineups.h"
#include "team/strategy/LineStrategy.h"
#include "team/strategy/TeamStrategy.h"
#include "tests/support/SeasonMonths.h"

namespace {

constexpr int kStrategyTeam = 6;

// A league with one active team on side 1. load is initialised from the members above it, and
// members are initialised in declaration order, so league, era, dice, sides, month and day have to
// stay declared before it.
struct Team {
    std::unique_ptr<core::League> league = std::make_unique<core::League>();
    std::unique_ptr<core::EraTable> era = std::make_unique<core::EraTable>();
    core::Dice dice{3};
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    int month = 2;
    int day = 1;
    core::TeamLoad load{*league, *era, dice, *sides, kStrategyTeam, 1, month, day, {}};
    core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    Team() {
        league->Teams.resize(core::kTeamTableSize);
        league->Plans.resize(core::kTeamTableSize);
        league->Teams[kStrategyTeam].Active = 1;
        league->Teams[kStrategyTeam].SeasonYear = 2021;
        sides->SideTeam[1] = kStrategyTeam;
        sides->DressedSkaterLimit[1] = 18;
        sides->DressedGoalieLimit[1] = 2;
    }
    core::GamePlanRecord& plan() { return league->Plans[kStrategyTeam]; }
    // Fills a slot of side 1 and returns the record itself, so a test can go on changing it in
    // place. The letter sets at most one position flag. Right wing has no letter: the caller
    // passes another character and sets PlaysRightWing on the result.
    core::PlayerRecord& add(int slot, const std::string& last, char position, int offence = 50) {
        core::PlayerRecord& p = sides->SidePlayers[1][slot];
        p.TeamNumber = kStrategyTeam;
        p.LastName = last;
        p.FirstName = "F" + last;
        p.ShortName = last;
        p.OffenseRating = static_cast<std::uint8_t>(offence);
        p.PlaysCenter = position == 'C';
        p.PlaysLeftWing = position == 'L';
        p.PlaysDefense = position == 'D';
        p.PlaysGoal = position == 'G';
        return p;
    }
    // Takes the calendar month, while DailyTab counts months from September: game(10, 5, ...) is
    // the date 205 in the tab and in MissedGameDates.
    void game(int calendarMonth, int day, int visitor, int home, const char* status = "U") {
        core::GameRecord g;
        g.Month = static_cast<std::uint8_t>(calendarMonth);
        g.Day = static_cast<std::uint8_t>(day);
        g.VisitorTeam = static_cast<std::int16_t>(visitor);
        g.HomeTeam = static_cast<std::int16_t>(home);
        g.Status = status;
        league->ScheduleGames.push_back(g);
    }
};

TEST(LineStrategyGrids, RowsShowForwardsRatingsAndSettings) {
    Team t;
    const int offence[] = {60, 55, 50};
    for (int place = 1; place <= 3; ++place) {
        t.add(place, "P" + std::to_string(place), 'C', offence[place - 1]);
        // The last index is the player's slot and the value is the place in the line. The rating
        // shown is the sum of the offence ratings divided by 30: 60 + 55 + 50 = 165 gives 5.5.
        t.sides->LineMembership[1][1][place] = static_cast<std::uint8_t>(place);
    }
    t.add(4, "K1", 'L', 60);
    t.add(5, "K2", 'L', 60);
    // Slot 4 takes place 1 and slot 5 place 3, so place 2 is empty and its cell shows dashes. The
    // rating still divides by 30: 60 + 60 = 120 gives 4.0, not the 6.0 of a mean over two players.
    t.sides->LineMembership[11][1][4] = 1;
    t.sides->LineMembership[11][1][5] = 3;
    t.plan().LineForecheck[0] = 0;
    team::LineStrategyGrids g;
    team::DisplayLineStrategyGrids(t.load, g);
    EXPECT_EQ(g.LinesGrid.text(1, 4), "5.5");
    EXPECT_EQ(g.LinesGrid.text(1, 6), "Balanced");
    EXPECT_EQ(g.LinesGrid.text(1, 7), "0");
    EXPECT_EQ(g.LinesGrid.text(2, 4), "0.0");  // an empty line
    EXPECT_EQ(g.PKLinesGrid.text(1, 4), "4.0");
    EXPECT_EQ(g.PKLinesGrid.text(1, 2), std::string(44, '-'));
    EXPECT_EQ(g.LinesGrid.text(0, 8), "    DZ Agg");

    // Forecheck 0 steps to 1 (still "0"), then to 2 ("0-1"); the kill's forecheck turns at 3.
    team::ClickLineStrategyGrid(t.load, team::LineStrategyGrid::Lines, 1, 7);
    // The settings arrays start at 0 with unit 1, so row 1 of the lines is index 0, row 2 of the
    // power play index 7 and row 1 of the penalty kill index 10.
    EXPECT_EQ(t.plan().LineForecheck[0], 1);
    team::ClickLineStrategyGrid(t.load, team::LineStrategyGrid::Lines, 1, 7);
    EXPECT_EQ(team::LineForecheckText(t.plan().LineForecheck[0]), "0-1");
    t.plan().LineForecheck[10] = 3;
    team::ClickLineStrategyGrid(t.load, team::LineStrategyGrid::PenaltyKill, 1, 6);
    EXPECT_EQ(t.plan().LineForecheck[10], 1);
    // Column 7 of the power play refuses the click even with a value stored for that unit. The
    // same column of the penalty kill steps the aggressiveness, which goes from 2 back to -2.
    t.plan().LineDzAggressiveness[7] = 2;
    EXPECT_FALSE(team::ClickLineStrategyGrid(t.load, team::LineStrategyGrid::PowerPlay, 2, 7));
    t.plan().LineDzAggressiveness[11] = 2;
    team::ClickLineStrategyGrid(t.load, team::LineStrategyGrid::PenaltyKill, 2, 7);
    EXPECT_EQ(t.plan().LineDzAggressiveness[11], -2);
    t.plan().LineOffenceStyle[7] = 3;
    team::ClickLineStrategyGrid(t.load, team::LineStrategyGrid::PowerPlay, 2, 6);
    EXPECT_EQ(t.plan().LineOffenceStyle[7], 0);
    EXPECT_FALSE(team::ClickLineStrategyGrid(t.load, team::LineStrategyGrid::Lines, 0, 7));
}

// The game's units replace the stored tables only when GameInProgress is set and the units are
// passed. The test takes away one condition at a time, and the results fall back to
// LineMembership.
TEST(LineStrategyGrids, DuringAGameTheGamesUnitsStandForTheLineTables) {
    Team t;
    const int offence[] = {0, 70, 60, 50, 40};
    for (int slot = 1; slot <= 4; ++slot) t.add(slot, "Fwd" + std::to_string(slot), 'C', offence[slot]);
    for (int unit : {1, 2})
        for (int place = 1; place <= 3; ++place)
            t.sides->LineMembership[unit][1][place] = static_cast<std::uint8_t>(place);
    // In the game slot 4 has taken line 1's left wing, and line 2 has lost its right wing.
    core::GameUnitForwards units{};
    // Index 0 is a filler. Indexes 1 to 3 are left wing, centre and right wing, and the value is
    // the player's slot, with 0 for an empty place.
    units[1] = {0, 4, 2, 3};
    units[2] = {0, 1, 2, 0};
    team::LineStrategyGrids g;
    g.GameUnits = &units;
    const auto leftWing = [&] {
        team::DisplayLineStrategyGrids(t.load, g);
        return g.LinesGrid.text(1, 1);
    };
    EXPECT_EQ(leftWing(), "Fwd1           ");  // no game: the stored tables
    core::DefaultLineStrategy(t.load, &units);
    EXPECT_EQ(t.plan().LineForecheck[1], 4);  // line 2 complete: 70, 60, 50
    t.sides->GameInProgress = true;
    EXPECT_EQ(leftWing(), "Fwd4           ");
    EXPECT_EQ(g.LinesGrid.text(1, 4), "5.0");  // 40 + 60 + 50
    core::DefaultLineStrategy(t.load, &units);
    EXPECT_EQ(t.plan().LineForecheck[1], 0);  // two forwards: an incomplete line
    core::DefaultLineStrategy(t.load);        // without the game's units the tables stand
    EXPECT_EQ(t.plan().LineForecheck[1], 4);
}

TEST(StrategySettings, LabelTexts) {
    // Seconds under 60 follow a bare colon. From 60 on the minutes are split off and the rest is
    // padded to two digits: 65 is 1 minute and 5 seconds, so "1:05".
    const std::vector<std::pair<int, std::string>> pulls{{20, "Under :20"},   {40, "Under :40"},
                                                         {60, "Under 1:00"},  {65, "Under 1:05"},
                                                         {119, "Under 1:59"}, {120, "Under 2:00"}};
    for (const auto& [seconds, text] : pulls) EXPECT_EQ(team::PullGoalieText(seconds), text);
    EXPECT_EQ(team::ZoneEntryText(3), "Balanced zone entry.");
    EXPECT_EQ(team::ZoneEntryText(9), "Balanced zone entry.");
    EXPECT_EQ(team::ForecheckLabelText(4), "Forecheck: 1-2");
    EXPECT_FALSE(team::ForecheckLabelText(8).has_value());  // the label stays as it was
    EXPECT_EQ(team::PKForecheckText(3), "2 forecheckers used (very aggressive).");
    EXPECT_EQ(team::ExportFileName("Riverton", 11, 5, 2025), "Riverton 11-05-2025 Hockey.coa");
}

TEST(StrategySettings, ShowAndStoreRoundTrip) {
    Team t;
    core::FillDefaultGamePlan(t.load);
    t.plan().StartingLine = 0;  // no selection, and stored 0 again
    // A stored 1 reads as checked, but storing a checked option writes 255, so this byte changes
    // on a round trip although the setting does not.
    core::SetPlanImageByte(t.plan(), core::kBalancedMatchingOffset, 1);
    t.plan().DefenceDressCode = 3;
    t.plan().FaceoffOption = 1;
    t.plan().PKDzAggressiveness = 0;  // repaired to 1
    team::StrategyControls c = team::LoadCoach(t.load);
    EXPECT_EQ(c.StartingFWDLineList, -1);
    EXPECT_TRUE(c.BalancedMatchingOption);
    EXPECT_EQ(c.DefenseRosterCountList, 3);
    EXPECT_EQ(c.FaceoffOption, 1);
    EXPECT_EQ(c.PKdzAggressivenessScroll, 1);
    EXPECT_EQ(t.plan().PKDzAggressiveness, 1);
    c.OffenseOption = 1;
    // Set after the controls were loaded, so c cannot carry it. That it survives shows
    // StoreStrategyControls changing the plan in place, not rebuilding it from the controls.
    core::SetPlanImageByte(t.plan(), 68, 9);  // on no control: kept
    team::StoreStrategyControls(t.load, c);
    EXPECT_EQ(t.plan().StartingLine, 0);
    EXPECT_EQ(core::PlanImageByte(t.plan(), core::kBalancedMatchingOffset), 255);
    EXPECT_EQ(t.plan().OffensiveSystem, 1);
    EXPECT_EQ(t.plan().FaceoffOption, 1);
    EXPECT_EQ(core::PlanImageByte(t.plan(), 68), 9);
}

TEST(DailyLineups, OpeningDateFollowsTheSchedule) {
    {
        Team t;  // no game: 1 June
        team::DailyTab tab;
        team::ChooseOpeningDate(t.load, tab);
        // Dates are compared as season month * 100 + day. September is month 1, so June is 10 and
        // 1 June is 1001.
        EXPECT_EQ(tab.Month * 100 + tab.Day, 1001);
        EXPECT_EQ(tab.Year, 2021);
    }
    {
        Team t;
        t.game(11, 20, kStrategyTeam, 2, "P");  // played: not a candidate
        t.game(12, 3, 3, kStrategyTeam, "U");
        // This game stands after 3 December in the schedule but is chosen, so the earliest date
        // counts and not the first entry. Status "N" is a candidate like "U". November is season
        // month 3, hence 328.
        t.game(11, 28, kStrategyTeam, 4, "N");
        team::DailyTab tab;
        team::ChooseOpeningDate(t.load, tab);
        EXPECT_EQ(tab.Month * 100 + tab.Day, 328);
    }
    {
        Team t;  // a playoff module without a series of the team: 1 April
        t.league->Rules.LeagueRules.PlayoffLeagueFlag = 1;
        team::DailyTab tab;
        team::ChooseOpeningDate(t.load, tab);
        EXPECT_EQ(tab.Month * 100 + tab.Day, 801);
    }
}

TEST(DailyLineups, GridClicksCommandsAndCounts) {
    Team t;
    t.add(1, "Goal", 'G');
    core::PlayerRecord& c = t.add(2, "Cent", 'C');
    core::PlayerRecord& d = t.add(3, "Both", 'D');
    d.PlaysCenter = 1;
    t.game(10, 5, kStrategyTeam, 2);
    t.game(10, 9, 3, kStrategyTeam);
    team::DailyTab tab;
    tab.Month = 2;
    tab.Day = 5;
    // An entry is season month * 100 + day, so 205 is 5 October. The gaps before indexes 3 and 7
    // mean that a search may not stop at the first empty entry.
    c.MissedGameDates[3] = 205;
    c.MissedGameDates[7] = 205;  // the date twice
    team::RefreshDailyTab(t.load, t.months, tab);
    ASSERT_EQ(tab.RowCount, 3);
    EXPECT_EQ(tab.GridRowSlots[1], 1);  // goalies first, then defencemen, then forwards
    EXPECT_EQ(tab.GridRowSlots[2], 3);
    EXPECT_EQ(tab.Grid.text(3, 0), "Scratch");
    EXPECT_EQ(tab.Grid.text(2, 1), "C D");
    EXPECT_EQ(tab.Grid.text(3, 4), "1");  // active in one of the team's two games
    EXPECT_EQ(tab.OpponentText, "Oct 5 Opponent: ");
    EXPECT_EQ(tab.AllActiveDateCaption, "All DRESS - October 5");
    // A player of defence and centre counts in both; a count off its limit shows it.
    EXPECT_EQ(tab.DressedText, "Dressed: 2");
    EXPECT_EQ(tab.ForwardText, "Forwards: 1");
    EXPECT_EQ(tab.DefenceText, "Defensemen: 1");
    EXPECT_EQ(tab.GoalieText, "Goalies 1 (Max-2)");
    EXPECT_TRUE(tab.GoalieRed);

    auto never = [](const std::string&) { return false; };
    EXPECT_EQ(team::ClickDailyGrid(t.load, t.months, tab, 3, 0, never), team::DailyClick::Changed);
    EXPECT_EQ(std::count(c.MissedGameDates.begin(), c.MissedGameDates.end(), 205), 0);  // both cleared
    EXPECT_EQ(tab.Grid.text(3, 0), "Dress");
    EXPECT_EQ(tab.SkaterText, "Skaters 2  Max-18");

    // The command adds the date without looking for it first, so running it twice stores 205
    // twice. Clearing therefore has to remove all the copies, as AllActiveDate and the grid click
    // do.
    team::RunDailyCommand(t.load, tab, team::DailyCommand::AllInactiveDate);
    team::RunDailyCommand(t.load, tab, team::DailyCommand::AllInactiveDate);
    EXPECT_EQ(std::count(d.MissedGameDates.begin(), d.MissedGameDates.end(), 205), 2);
    team::RunDailyCommand(t.load, tab, team::DailyCommand::AllActiveDate);
    EXPECT_EQ(std::count(d.MissedGameDates.begin(), d.MissedGameDates.end(), 205), 0);
    // Adds the dates of the team's games on 5 and 9 October, 205 and 209. They land at indexes 0
    // and 1 because the command before it emptied this player's list.
    team::RunDailyCommand(t.load, tab, team::DailyCommand::AllInactiveSeason);
    EXPECT_EQ(d.MissedGameDates[0], 205);
    EXPECT_EQ(d.MissedGameDates[1], 209);
}

// Season months run from September: (calendar + 3) % 12 + 1 gives 1 for September, 4 for December,
// 5 for January and 12 for August. A new team for each case keeps its game the only candidate.
TEST(DailyLineups, CalendarMonthsBecomeSeasonMonths) {
    const std::pair<int, int> cases[] = {{9, 1}, {12, 4}, {1, 5}, {8, 12}};
    for (const auto& [calendar, season] : cases) {
        Team t;
        t.game(calendar, 10, kStrategyTeam, 2);
        team::DailyTab tab;
        team::ChooseOpeningDate(t.load, tab);
        EXPECT_EQ(tab.Month * 100 + tab.Day, season * 100 + 10) << "calendar month " << calendar;
    }
}

TEST(DailyLineups, GridListsByPositionKeyThenGames) {
    // Key: games + 100 left wing, 200 centre, 300 right wing, 1000 defence, 2000 goalie.
    Team t;
    // The highest key comes first. The left wing's 150 games give 250, still below the centre's
    // 200 + 99 = 299, and the right wing leads both with 300 and no games. Two more games would
    // put the centre at 301, ahead of the right wing.
    t.add(1, "Lefty", 'L').stats(1).GamesPlayed = 150;  // 250
    t.add(2, "Centre", 'C').stats(1).GamesPlayed = 99;  // 299
    core::PlayerRecord& rw = t.add(3, "Righty", ' ');   // 300
    rw.PlaysRightWing = 1;
    t.add(4, "Dee", 'D');   // 1000
    t.add(5, "Goal", 'G');  // 2000
    team::DailyTab tab;
    tab.Month = 3;
    tab.Day = 1;
    team::RefreshDailyTab(t.load, t.months, tab);
    ASSERT_EQ(tab.RowCount, 5);
    const int order[] = {5, 4, 3, 2, 1};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(tab.GridRowSlots[static_cast<std::size_t>(row)], order[row - 1]);
    EXPECT_EQ(tab.Grid.text(3, 1), "RW");
}

TEST(DailyLineups, AnInactivePeriodHoldsOutBothEndDates) {
    // The period from 301 to 310 includes both ends, so the player is out on those two dates and
    // available on 228 and 311. An unavailable player shows dashes and is left out of the dressed
    // count.
    const std::pair<int, bool> cases[] = {{228, true}, {301, false}, {310, false}, {311, true}};
    for (const auto& [date, available] : cases) {
        Team t;
        t.league->Rules.LeagueRules.UseTransactionDates = 1;
        core::PlayerRecord& p = t.add(1, "Away", 'C');
        // The period sits at index 4 with the entries before it left unset, so the search has to
        // go past them. Its months are counted as in tab.Month, where 3 is November.
        p.InactiveStartMonth[4] = 3, p.InactiveStartDay[4] = 1;
        p.InactiveStopMonth[4] = 3, p.InactiveStopDay[4] = 10;
        team::DailyTab tab;
        tab.Month = date / 100;
        tab.Day = date % 100;
        team::RefreshDailyTab(t.load, t.months, tab);
        ASSERT_EQ(tab.RowCount, 1);
        EXPECT_EQ(tab.Grid.text(1, 0), available ? "Dress" : std::string(15, '-')) << date;
        EXPECT_EQ(tab.DressedText, available ? "Dressed: 1" : "Dressed: 0") << date;
    }
}

TEST(DailyLineups, FullListAndSeasonInactivation) {
    Team t;
    core::PlayerRecord& p = t.add(2, "Full", 'C');
    t.game(10, 5, kStrategyTeam, 2);
    // The list is full of one date, and the tab's date 301 is not in it, so the click below has to
    // add one. The hundred copies of 205 shrink to one at index 0, and 301 follows at index 1.
    for (std::size_t i = 0; i < 100; ++i) p.MissedGameDates[i] = static_cast<std::int16_t>(205);
    team::DailyTab tab;
    tab.Month = 3;
    tab.Day = 1;
    team::RefreshDailyTab(t.load, t.months, tab);
    // Repeats are dropped to make room for the new date.
    team::ClickDailyGrid(t.load, t.months, tab, 1, 0, [](const std::string&) { return true; });
    EXPECT_EQ(p.MissedGameDates[0], 205);
    EXPECT_EQ(p.MissedGameDates[1], 301);
    // Without a game of the team, season inactivation changes nothing.
    Team empty;
    core::PlayerRecord& q = empty.add(2, "None", 'C');
    team::DailyTab tab2;
    team::RefreshDailyTab(empty.load, empty.months, tab2);
    // The dates come from the team's games; with none scheduled, neither a date nor InactiveMark
    // is set.
    team::InactivatePlayerSeason(empty.load, tab2, 0);
    EXPECT_EQ(q.InactiveMark, 0);
    EXPECT_EQ(q.MissedGameDates[0], 0);
}

}  // namespace
