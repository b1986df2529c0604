#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/teamload/ComputerGM.h"
#include "tests/support/SideFixture.h"

namespace {

using core::PlayerRecord;

constexpr int kTeam = 5;

// Team 5 on side 1 (team 6 on side 2), 82-game seasons.
struct Side : pelvane::test::SideFixture {
    Side() : SideFixture(kTeam, 1) {
        gameMonth = 2;
        sides->SideTeam[2] = kTeam + 1;
        setEraGames(82);
    }

    core::RulesRecord& rules() { return league.Rules.LeagueRules; }

    // A regular of the team: a full season with 20 minutes a game.
    PlayerRecord& add(int slot, const std::string& positions, int offence = 50, int defence = 50) {
        PlayerRecord& p = player(slot);
        p.TeamNumber = kTeam;
        p.BaseYear = 2008;
        pelvane::test::SetPositions(p, positions);
        p.OffenseRating = static_cast<std::uint8_t>(offence);
        p.DefenseRating = static_cast<std::uint8_t>(defence);
        p.stats(1).GamesPlayed = 82;
        sides->IceMinutesPerGame[1][1][slot] = 20;
        return p;
    }
};

// ---------------------------------------------------------------------------------------
// Roster limits

struct LimitCase {
    int skaterSetting, goalieSetting, side;
    bool inGame;
    std::string kind;
    int exhibitionLimits;
    int skaterLimit, goalieLimit;
};

TEST(ComputerGMLimits, RulesListValuesGiveTheDressingLimits) {
    const std::vector<LimitCase> cases{
        {14, 2, 1, false, "L", 0, 15, 2},  // "15 Road, 16 Home" for the visitor
        {14, 2, 2, false, "L", 0, 16, 2},  // and the home side
        {0, 0, 1, false, "L", 0, 99, 99},  // not set: no limits
        {9, 1, 1, false, "L", 0, 10, 1},   // the list's first item "10"
        {10, 3, 1, false, "L", 0, 11, 3},  // "11"
        {13, 4, 1, false, "L", 0, 14, 4},  // "14"
        {15, 2, 1, false, "L", 0, 15, 2},  // "15"
        {25, 2, 1, false, "L", 0, 25, 2},  // "25"
        {26, 2, 1, false, "L", 0, 99, 2},  // "No Limit"
        {40, 2, 1, false, "L", 0, 99, 2},  // out of the list
        {18, 2, 1, true, "E", 0, 99, 99},  // exhibition without roster limits
        {18, 2, 1, false, "E", 0, 18, 2},  // the same settings outside a game
        {18, 2, 1, true, "E", 1, 18, 2},   // exhibitions under the limits
        {18, 2, 1, true, "L", 0, 18, 2},
    };
    for (const LimitCase& c : cases) {
        Side t;
        t.rules().SkaterLimit = static_cast<std::uint8_t>(c.skaterSetting);
        t.rules().GoalieLimit = static_cast<std::uint8_t>(c.goalieSetting);
        t.rules().ExhibitionRosterLimits = static_cast<std::uint8_t>(c.exhibitionLimits);
        t.sides->GameInProgress = c.inGame;
        t.sides->GameKind = c.kind;
        t.load.CurrentSide = c.side;
        core::SetSideRosterLimits(t.load);
        SCOPED_TRACE("setting " + std::to_string(c.skaterSetting) + " side " + std::to_string(c.side));
        EXPECT_EQ(t.sides->DressedSkaterLimit[c.side], c.skaterLimit);
        EXPECT_EQ(t.sides->DressedGoalieLimit[c.side], c.goalieLimit);
    }
}

// ---------------------------------------------------------------------------------------
// Availability

TEST(ComputerGMAvailability, NewRecordIsActiveAllSeason) {
    Side t;
    PlayerRecord& p = t.add(3, "C");
    EXPECT_EQ(core::SetPlayerAvailability(t.load, 3), 1);
    EXPECT_EQ(p.ActiveStartMonth, 1);
    EXPECT_EQ(p.ActiveStartDay, 1);
    EXPECT_EQ(p.ActiveEndMonth, 12);
    EXPECT_EQ(p.ActiveEndDay, 31);
    EXPECT_EQ(t.sides->AvailableFlags[1][3], 0);
    EXPECT_EQ(t.sides->ActiveFlags[1][3], 1);
}

TEST(ComputerGMAvailability, FirstOfOctoberStartMovesToSeptember) {
    Side t;
    PlayerRecord& a = t.add(1, "C");
    a.ActiveStartMonth = 2, a.ActiveStartDay = 1, a.ActiveEndMonth = 12, a.ActiveEndDay = 31;
    PlayerRecord& b = t.add(2, "C");
    b.ActiveStartMonth = 2, b.ActiveStartDay = 2, b.ActiveEndMonth = 12, b.ActiveEndDay = 31;
    core::SetPlayerAvailability(t.load, 1);
    core::SetPlayerAvailability(t.load, 2);
    EXPECT_EQ(a.ActiveStartMonth, 1);
    EXPECT_EQ(b.ActiveStartMonth, 2);
}

TEST(ComputerGMAvailability, TransactionDatesIncludeBothEnds) {
    struct Case {
        int month, day, active, result;
    };
    for (const Case c : {Case{3, 15, 1, 1}, Case{5, 10, 1, 1}, Case{3, 14, 0, 0}, Case{5, 11, 0, 0}}) {
        Side t;
        t.rules().UseTransactionDates = 1;
        PlayerRecord& p = t.add(4, "D");
        p.ActiveStartMonth = 3, p.ActiveStartDay = 15, p.ActiveEndMonth = 5, p.ActiveEndDay = 10;
        t.gameMonth = c.month;
        t.gameDay = c.day;
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(core::SetPlayerAvailability(t.load, 4), c.result);
        EXPECT_EQ(t.sides->ActiveFlags[1][4], c.active);
        EXPECT_EQ(t.sides->AvailableFlags[1][4], 1 - c.active);
    }
    // With the rule off the period is never tested.
    Side t;
    PlayerRecord& p = t.add(4, "D");
    p.ActiveStartMonth = 7, p.ActiveStartDay = 1, p.ActiveEndMonth = 3, p.ActiveEndDay = 1;
    EXPECT_EQ(core::SetPlayerAvailability(t.load, 4), 1);
    EXPECT_EQ(t.sides->AvailableFlags[1][4], 0);
}

TEST(ComputerGMAvailability, InactivePeriodsHoldOutExceptInExhibitionsAndPlayoffs) {
    struct Case {
        int day;
        bool inGame;
        std::string kind;
        int notDressed;
    };
    const std::vector<Case> cases{{9, false, "", 0},  {10, false, "", 1}, {20, false, "", 1},
                                  {21, false, "", 0}, {15, true, "L", 1}, {15, true, "E", 0},
                                  {15, true, "P", 0}};
    for (const Case& c : cases) {
        Side t;
        t.rules().ExhibitionRosterLimits = 1;
        PlayerRecord& p = t.add(6, "L");
        p.InactiveStartMonth[2] = 5, p.InactiveStartDay[2] = 10, p.InactiveStopMonth[2] = 5,
        p.InactiveStopDay[2] = 20;
        t.sides->GameInProgress = c.inGame;
        t.sides->GameKind = c.kind;
        t.gameMonth = 5;
        t.gameDay = c.day;
        core::SetPlayerAvailability(t.load, 6);
        SCOPED_TRACE("day " + std::to_string(c.day) + " kind " + c.kind);
        EXPECT_EQ(t.sides->AvailableFlags[1][6], c.notDressed);
    }
    // A period with a missing end day is deleted whole.
    Side t;
    PlayerRecord& p = t.add(6, "L");
    p.InactiveStartMonth[0] = 5, p.InactiveStartDay[0] = 10, p.InactiveStopMonth[0] = 5;
    core::SetPlayerAvailability(t.load, 6);
    EXPECT_EQ(p.InactiveStartMonth[0], 0);
    EXPECT_EQ(p.InactiveStartDay[0], 0);
    EXPECT_EQ(p.InactiveStopMonth[0], 0);
}

TEST(ComputerGMAvailability, InjuryClearsOnTheReturnDayOfAGame) {
    struct Case {
        bool inGame;
        const char* kind;
        int month, day;
        int returnMonth, returnDay, notDressed;
    };
    const std::vector<Case> cases{
        {true, "L", 4, 12, 0, 12, 0},  // fit again on the return day itself
        {true, "L", 4, 11, 4, 12, 1},  // the day before
        {true, "P", 4, 11, 4, 12, 1},  // a playoff game holds him out the same way
        {true, "L", 5, 1, 0, 0, 0},    // a later month clears both fields
        {false, "L", 5, 1, 4, 12, 1},  // outside a game nothing is cleared
        // An exhibition plays him, under the league's exhibition roster limits too; the
        // loaded record only, as an exhibition is never saved.
        {true, "E", 4, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Side t;
        t.sides->GameInProgress = c.inGame;
        t.sides->GameKind = c.kind;
        t.rules().ExhibitionRosterLimits = 1;
        PlayerRecord& p = t.add(8, "R");
        p.InjuryReturnMonth = 4, p.InjuryReturnDay = 12;
        t.gameMonth = c.month;
        t.gameDay = c.day;
        core::SetPlayerAvailability(t.load, 8);
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
        EXPECT_EQ(p.InjuryReturnMonth, c.returnMonth);
        EXPECT_EQ(p.InjuryReturnDay, c.returnDay);
        EXPECT_EQ(t.sides->AvailableFlags[1][8], c.notDressed);
    }
}

TEST(ComputerGMAvailability, ExhibitionWithoutLimitsDressesEveryone) {
    Side t;
    t.sides->GameInProgress = true;
    t.sides->GameKind = "E";
    PlayerRecord& p = t.add(2, "C");
    p.InjuryReturnMonth = 6, p.InjuryReturnDay = 3, p.InactiveMark = 99, p.SuspensionGames = 2;
    EXPECT_EQ(core::SetPlayerAvailability(t.load, 2), -1);  // no date rules in an exhibition
    EXPECT_EQ(p.InactiveMark, 0);
    EXPECT_EQ(p.InjuryReturnMonth, 0);
    EXPECT_EQ(t.sides->AvailableFlags[1][2], 0);
}

TEST(ComputerGMAvailability, GameStateRules) {
    {  // the day's starting goalie is dressed
        Side t;
        t.sides->GameInProgress = true;
        PlayerRecord& g = t.add(30, "G");
        g.InactiveMark = 99;
        t.league.Plans[kTeam].DateFlag(2, 1) = 30;
        core::SetPlayerAvailability(t.load, 30);
        EXPECT_EQ(g.InactiveMark, 0);
    }
    {  // a resumed game keeps its saved flags
        Side t;
        t.sides->GameInProgress = true;
        t.sides->ResumePending = true;
        t.add(1, "C");
        PlayerRecord& b = t.add(2, "C");
        b.InactiveMark = 99;
        t.sides->AvailableFlags[1][1] = 1;
        core::SetPlayerAvailability(t.load, 1);
        core::SetPlayerAvailability(t.load, 2);
        EXPECT_EQ(t.player(1).InactiveMark, 99);
        EXPECT_EQ(t.sides->ActiveFlags[1][1], 0);
        EXPECT_EQ(b.InactiveMark, 0);
        EXPECT_EQ(t.sides->ActiveFlags[1][2], 1);
    }
    {  // a side counted in this game is frozen, and slots outside 1..50 are ignored
        Side t;
        t.sides->GameInProgress = true;
        t.sides->SideAvailabilityRefreshed[1] = 1;
        PlayerRecord& p = t.add(5, "C");
        p.InjuryReturnMonth = 1;
        EXPECT_EQ(core::SetPlayerAvailability(t.load, 5), -1);
        EXPECT_EQ(p.ActiveStartMonth, 0);
        EXPECT_EQ(t.sides->AvailableFlags[1][5], 0);
        t.sides->GameInProgress = false;
        EXPECT_EQ(core::SetPlayerAvailability(t.load, 0), -1);
        EXPECT_EQ(core::SetPlayerAvailability(t.load, 51), -1);
    }
    {  // another team's record is held out but active; a suspension holds out
        Side t;
        PlayerRecord& other = t.add(7, "C");
        other.TeamNumber = kTeam + 1000;
        PlayerRecord& suspended = t.add(8, "C");
        suspended.SuspensionGames = 1;
        core::SetPlayerAvailability(t.load, 7);
        core::SetPlayerAvailability(t.load, 8);
        EXPECT_EQ(t.sides->AvailableFlags[1][7], 1);
        EXPECT_EQ(t.sides->ActiveFlags[1][7], 1);
        EXPECT_EQ(t.sides->AvailableFlags[1][8], 1);
        EXPECT_EQ(t.sides->ActiveFlags[1][8], 1);
    }
}

// ---------------------------------------------------------------------------------------
// Dressed counts

TEST(ComputerGMCount, ClassesTheDressedPlayers) {
    Side t;
    t.add(1, "G");
    t.add(2, "G");
    t.add(3, "D");
    t.add(4, "");           // no position flag: a forward
    t.add(5, "C");          // forward and centre
    t.add(6, "LD", 5, 95);  // both kinds, far stronger in defence
    t.add(7, "LD", 95, 5);  // both kinds, far stronger in offence
    t.add(8, "R").InactiveMark = 99;
    t.add(9, "R").InactiveMark = 1;  // inactivated for the season: not counted, not marked
    t.add(10, "R").TeamNumber = kTeam + 1;
    t.add(11, "L");  // a winger is no centre
    core::CountDressedPlayers(t.load);
    EXPECT_EQ(t.sides->DressedGoalieCount[1], 2);
    EXPECT_EQ(t.sides->DressedSkaterCount[1], 6);
    EXPECT_EQ(t.sides->DressedDefenceCount[1], 2);
    EXPECT_EQ(t.sides->DressedForwardCount[1], 4);
    EXPECT_EQ(t.sides->DressedCentreCount[1], 1);
    EXPECT_EQ(t.sides->AvailableFlags[1][8], 1);
    EXPECT_EQ(t.sides->AvailableFlags[1][9], 0);
    EXPECT_EQ(t.sides->SideAvailabilityRefreshed[1], 0);  // outside a game
}

TEST(ComputerGMCount, DailyLineupOutsideAGameAndFrozenSecondCountInAGame) {
    {
        Side t;
        t.league.Plans[kTeam].UseDailyDressed = 1;
        t.add(1, "C").MissedGameDates[17] = 201;  // 1 October
        t.add(2, "C");
        core::CountDressedPlayers(t.load);
        EXPECT_EQ(t.sides->AvailableFlags[1][1], 1);
        EXPECT_EQ(t.sides->DressedSkaterCount[1], 1);
    }
    {
        Side t;
        t.sides->GameInProgress = true;
        t.sides->GameKind = "L";
        t.rules().UseTransactionDates = 1;
        PlayerRecord& late = t.add(1, "C");
        late.ActiveStartMonth = 6, late.ActiveStartDay = 1, late.ActiveEndMonth = 12, late.ActiveEndDay = 31;
        t.add(2, "C");
        core::CountDressedPlayers(t.load);
        EXPECT_EQ(t.sides->SideAvailabilityRefreshed[1], 1);
        EXPECT_EQ(t.sides->DressedSkaterCount[1], 1);
        late.ActiveStartMonth = 1;  // would be active now, but the lineup stands
        core::CountDressedPlayers(t.load);
        EXPECT_EQ(t.sides->DressedSkaterCount[1], 1);
        EXPECT_EQ(t.sides->AvailableFlags[1][1], 1);
    }
}

// ---------------------------------------------------------------------------------------
// Depth charts

TEST(ComputerGMDepth, GoaliesRankByRatingThenIceTime) {
    Side t;
    t.add(1, "G").GoalieRating = 79;
    t.player(1).stats(1).IceSeconds = 290000;  // 17900 + 290
    t.add(2, "G").GoalieRating = 80;
    t.player(2).stats(1).IceSeconds = 200000;  // 18000 + 200
    t.add(3, "C").GoalieRating = 99;           // not a goalie
    core::RankGoalieDepth(t.load);
    EXPECT_EQ(t.player(2).GoaliePriority, 10);
    EXPECT_EQ(t.player(1).GoaliePriority, 9);
    EXPECT_EQ(t.player(3).GoaliePriority, 0);
}

TEST(ComputerGMDepth, CentreChartListsOnlyCentresWithTheirFaceoffFactor) {
    Side t;
    t.add(1, "LC", 90, 90).BaseYear = 1998;  // centre and wing, no faceoffs counted: 0.3
    t.add(2, "C", 40, 40);                   // pure centre: 1.1
    t.add(3, "LC", 90, 90).BaseYear = 1997;  // before faceoffs were counted: 1
    t.add(4, "L", 99, 99);                   // no centre flag
    t.add(5, "C", 40, 40);                   // equal to slot 2: the lower slot ranks higher
    t.sides->IceMinutesPerGame[1][1][5] = 20;
    t.add(6, "C", 99, 99);
    t.sides->IceMinutesPerGame[1][1][6] = 5.5;  // the ice-time cut reaches 0
    core::RankForwardDepth(t.load);
    EXPECT_EQ(t.player(2).CentreDepth, 10);
    EXPECT_EQ(t.player(5).CentreDepth, 9);
    EXPECT_EQ(t.player(3).CentreDepth, 8);
    EXPECT_EQ(t.player(1).CentreDepth, 7);
    EXPECT_EQ(t.player(4).CentreDepth, 0);
    EXPECT_EQ(t.player(6).CentreDepth, 0);
}

TEST(ComputerGMDepth, WingChartsHalveTheOtherPreferredSide) {
    Side t;
    t.add(1, "L", 90, 90).PreferredSide = 2;
    t.add(2, "L", 40, 40);
    t.add(3, "R", 90, 90).PreferredSide = 1;
    t.add(4, "R", 40, 40);
    core::RankForwardDepth(t.load);
    EXPECT_EQ(t.player(2).LeftWingDepth, 10);
    EXPECT_EQ(t.player(1).LeftWingDepth, 9);
    EXPECT_EQ(t.player(4).RightWingDepth, 10);
    EXPECT_EQ(t.player(3).RightWingDepth, 9);
}

TEST(ComputerGMDepth, PowerPlayListsSkipDefencemenAndWeighTheirTime) {
    Side t;
    t.add(1, "LD", 99, 99);  // a defenceman who plays wing: never a power-play forward
    t.sides->EvenMinutesPerGame[1][1][1] = 15;
    // Seven power-play goals without recorded time: q = 100 / (70.1 * 15), factor 0.05.
    PlayerRecord& scorer = t.add(2, "C", 80, 50);
    scorer.stats(1).GamesPlayed = 70;
    scorer.stats(1).PowerPlayGoals = 7;
    t.sides->EvenMinutesPerGame[1][1][2] = 15;
    PlayerRecord& regular = t.add(3, "C", 20, 50);
    regular.stats(1).PowerPlaySeconds = 82 * 300;  // five minutes a game: factor 1
    t.sides->EvenMinutesPerGame[1][1][3] = 15;
    core::RankPowerPlayDepth(t.load);
    EXPECT_EQ(t.player(1).PowerPlayForwardDepth1, 0);
    EXPECT_EQ(t.player(1).PowerPlayForwardDepth2, 0);
    EXPECT_EQ(t.player(1).PowerPlayForwardDepth3, 0);
    EXPECT_EQ(t.player(1).PowerPlayDefenceDepth, 10);
    EXPECT_EQ(regular.PowerPlayForwardDepth2, 10);
    EXPECT_EQ(scorer.PowerPlayForwardDepth2, 9);
}

TEST(ComputerGMDepth, CentreFaceoffRateBands) {
    // Centres who also play a wing, alike but for their faceoffs: 50 games at 24 minutes, so
    // a rate per 60 minutes is the faceoffs taken / 20. Bands: up to 5 0.3, to 12 0.5, to 20
    // 0.7, above 1, each band holding its upper end; equal factors go to the lower slot.
    Side t;
    const int taken[] = {0, 100, 102, 240, 242, 400, 402};  // 5.0, 5.1, 12.0, 12.1, 20.0, 20.1
    for (int slot = 1; slot <= 6; ++slot) {
        PlayerRecord& p = t.add(slot, "LC");
        p.stats(1).GamesPlayed = 50;
        p.stats(1).FaceoffsWon = static_cast<std::int16_t>(taken[slot]);
        t.sides->IceMinutesPerGame[1][1][slot] = 24;
    }
    core::RankForwardDepth(t.load);
    const int expected[] = {0, 5, 7, 6, 9, 8, 10};
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(t.player(slot).CentreDepth, expected[slot]) << "slot " << slot;
}

TEST(ComputerGMDepth, RightWingChartMarksDownAWingerAlreadyHigherOnTheLeft) {
    Side t;
    t.add(1, "L", 60, 50);  // first on the left: 0.7 on the right while the rank is 10 or less
    t.add(2, "C", 50, 50);  // second on the left: 0.7 only from rank 9 down
    core::RankForwardDepth(t.load);
    EXPECT_EQ(t.player(1).LeftWingDepth, 10);
    EXPECT_EQ(t.player(2).LeftWingDepth, 9);
    EXPECT_EQ(t.player(2).RightWingDepth, 10);  // 2000 x 0.9 against 2150 x 0.9 x 0.7
    EXPECT_EQ(t.player(1).RightWingDepth, 9);
}

TEST(ComputerGMDepth, PowerPlayDefenceWeighsMinutesAndFewGames) {
    struct Case {
        int offence;
        double minutes;
        int games;
        int rank;
    };
    // Offence x 10 + 10000; x 0.5 below 8 minutes, x 0.5 again below 4; x games / 6 up to 5 games.
    const Case cases[] = {{60, 6, 82, 8}, {40, 9, 82, 10}, {99, 3, 82, 7}, {99, 20, 3, 9}};
    Side t;
    for (int k = 0; k < 4; ++k) {
        const int slot = k + 1;
        t.add(slot, "D", cases[k].offence, 50).stats(1).GamesPlayed =
            static_cast<std::uint8_t>(cases[k].games);
        t.sides->IceMinutesPerGame[1][1][slot] = cases[k].minutes;
    }
    core::RankPowerPlayDepth(t.load);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(t.player(k + 1).PowerPlayDefenceDepth, cases[k].rank) << "slot " << k + 1;
}

TEST(ComputerGMDepth, DefenceChartWeighsTheShareOfTheSeasonPlayed) {
    // 10 + (offence / 2 + defence) x 10, then x 1.1 for 95 per cent of the era's 82 games and
    // x 0.9 below 40 per cent: 760 x 1.1 = 836 (80 games), 780 (70 games), 840 x 0.9 = 756 (30).
    Side t;
    const int games[] = {0, 80, 70, 30};
    const int defence[] = {0, 50, 52, 58};
    for (int slot = 1; slot <= 3; ++slot)
        t.add(slot, "D", 50, defence[slot]).stats(1).GamesPlayed = games[slot];
    core::RankDefenceDepth(t.load);
    EXPECT_EQ(t.player(1).DefenceDepth, 10);
    EXPECT_EQ(t.player(2).DefenceDepth, 9);
    EXPECT_EQ(t.player(3).DefenceDepth, 8);
}

TEST(ComputerGMDepth, PenaltyKillListsLeaveOutGoalies) {
    Side t;
    t.add(1, "G").PenaltyKillLevel = 2;
    t.add(2, "D").PenaltyKillLevel = 2;
    t.add(3, "C").PenaltyKillLevel = 0;
    core::RankPenaltyKillDepth(t.load);
    EXPECT_EQ(t.player(1).PenaltyKillDepth, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(t.player(2).PenaltyKillDepth[0], 10);  // a defenceman may kill penalties up front
    EXPECT_EQ(t.player(2).PenaltyKillDepth[1], 0);   // but never as a centre
    EXPECT_EQ(t.player(2).PenaltyKillDepth[2], 10);
    EXPECT_EQ(t.player(3).PenaltyKillDepth[1], 10);
    EXPECT_EQ(t.player(3).PenaltyKillDepth[2], 0);
}

// ---------------------------------------------------------------------------------------
// Line autofill

TEST(ComputerGMLines, FirstLineTakesTheBestDepthAndKeepsTheUsersChoices) {
    Side t;
    t.add(1, "C").CentreDepth = 10;  // 10100
    t.add(2, "L").CentreDepth = 9;   // 9000 without the centre flag
    t.player(2).LeftWingDepth = 8;
    t.player(2).PreferredSide = 2;    // 810 on the left
    t.add(3, "L").LeftWingDepth = 1;  // 1100
    t.add(4, "R").RightWingDepth = 10;
    t.sides->AutofillUseInactive = 1;
    core::BuildForwardLines(t.load);
    EXPECT_EQ(t.atLine(1, 2), 1);
    EXPECT_EQ(t.atLine(1, 1), 3);
    EXPECT_EQ(t.atLine(1, 3), 4);

    // A centre the user placed stays; only the empty wings are filled, never by him.
    Side u;
    u.add(1, "CLR").CentreDepth = 10;
    u.player(1).LeftWingDepth = 10;
    u.add(2, "L").LeftWingDepth = 5;
    u.add(3, "CLR").CentreDepth = 1;
    u.player(3).LeftWingDepth = 9;
    u.sides->LineMembership[1][1][3] = 2;
    core::BuildForwardLines(u.load);
    EXPECT_EQ(u.atLine(1, 2), 3);
    EXPECT_EQ(u.atLine(1, 1), 1);
    EXPECT_EQ(u.atLine(1, 3), 0);  // nobody else plays right wing
    for (int unit = 1; unit <= 4; ++unit) EXPECT_EQ(u.line(unit, 3), unit == 1 ? 2 : 0);
}

TEST(ComputerGMLines, FirstPairMayTakeADefencemanOfALowerPair) {
    Side t;
    t.add(1, "D").DefenceDepth = 10;
    t.add(2, "D").DefenceDepth = 9;
    t.add(3, "D").DefenceDepth = 8;
    t.pair(2, 1) = 1;  // the user put the best defenceman on the second pair
    core::BuildDefencePairs(t.load);
    EXPECT_EQ(t.atPair(1, 1), 1);  // pair 1 takes him as well
    EXPECT_EQ(t.atPair(1, 2), 2);
    EXPECT_EQ(t.atPair(2, 2), 3);  // the lower pairs take nobody of another pair
    EXPECT_EQ(t.atPair(3, 1), 0);
}

TEST(ComputerGMLines, SpecialUnitsKeepTheirRules) {
    Side t;
    for (int s = 1; s <= 12; ++s) t.add(s, s <= 4 ? "C" : (s <= 8 ? "L" : "R"), 60, 60).PenaltyKillLevel = 1;
    t.add(13, "G", 99, 99);
    for (int s = 14; s <= 19; ++s) t.add(s, "D", 50, 50);
    core::RankForwardDepth(t.load);
    core::RankDefenceDepth(t.load);
    core::RankPowerPlayDepth(t.load);
    core::RankPenaltyKillDepth(t.load);
    core::BuildAllLines(t.load);
    std::set<int> pp1, pp2;
    for (int s = 1; s <= 50; ++s) {
        if (t.line(7, s)) pp1.insert(s);
        if (t.line(8, s)) pp2.insert(s);
        EXPECT_FALSE(t.line(11, s) && t.line(12, s)) << "slot " << s;
    }
    EXPECT_EQ(pp1.size(), 3u);
    EXPECT_EQ(pp2.size(), 3u);
    for (int s : pp1) EXPECT_EQ(pp2.count(s), 0u);
    EXPECT_EQ(pp1.count(13) + pp2.count(13), 0u);  // a goalie never plays forward on the power play
    // The 3-man even units follow the 4-man ones.
    for (int s = 1; s <= 50; ++s) {
        EXPECT_EQ(t.line(22, s), t.line(20, s));
        EXPECT_EQ(t.line(23, s), t.line(21, s));
        EXPECT_EQ(t.pair(22, s), t.pair(20, s));
    }
    EXPECT_NE(t.atLine(20, 1), 0);
    EXPECT_NE(t.atPair(21, 2), 0);
}

TEST(ComputerGMLines, PenaltyKillSparesStrongScorers) {
    struct Case {
        int offence;
        std::string other;
        int chosen;
    };
    // Slot 1: level 2 and the left-wing flag, 300 before halving. Slot 2: level 1, 200 with
    // the flag and 100 without.
    const std::vector<Case> cases{{70, "L", 1}, {80, "L", 2}, {80, "R", 1}, {90, "R", 1}, {95, "R", 2}};
    for (const Case& c : cases) {
        Side t;
        t.add(1, "L", c.offence, 50).PenaltyKillLevel = 2;
        t.add(2, c.other, 50, 50).PenaltyKillLevel = 1;
        core::BuildForwardLines(t.load);
        EXPECT_EQ(t.atLine(11, 1), c.chosen) << "offence " << c.offence << " against " << c.other;
    }
}

TEST(ComputerGMLines, DressedRulesAndSpecialTeamsOnly) {
    struct Case {
        bool inGame;
        int useInactive;
        bool placed;
    };
    for (const Case c : {Case{false, 1, true}, Case{false, 0, false}, Case{true, 1, false}}) {
        Side t;
        t.add(1, "C").CentreDepth = 10;
        t.sides->AvailableFlags[1][1] = 1;
        t.sides->GameInProgress = c.inGame;
        t.sides->AutofillUseInactive = static_cast<std::int16_t>(c.useInactive);
        core::BuildForwardLines(t.load);
        EXPECT_EQ(t.line(1, 1) == 2, c.placed);
    }
    Side t;
    t.add(1, "C").CentreDepth = 10;
    t.sides->SpecialTeamsOnly = 1;
    core::BuildForwardLines(t.load);
    EXPECT_EQ(t.line(1, 1), 0);
    EXPECT_NE(t.line(7, 1), 0);
}

TEST(ComputerGMLines, OrdersGoToTheSevenBestAndClearOtherSlots) {
    Side t;
    for (int s = 1; s <= 5; ++s) t.add(s, "C", 10 * s, 50);
    t.player(40).ExtraAttackerOrder = 12;  // a leftover of another team's player
    t.player(40).TeamNumber = 999;
    t.player(3).PenaltyShotRating = 5;
    t.player(3).stats(1).Goals = 30;
    t.player(5).OffenseRating = 90;  // 900: a penalty-shot point outweighs nine offence points
    core::RankExtraAttackers(t.load);
    core::RankShootoutShooters(t.load);
    EXPECT_EQ(t.player(5).ExtraAttackerOrder, 15);
    EXPECT_EQ(t.player(1).ExtraAttackerOrder, 11);
    EXPECT_EQ(t.player(40).ExtraAttackerOrder, 0);
    EXPECT_EQ(t.player(3).ShootoutOrder, 15);  // 5000 + 300 + 30
    EXPECT_EQ(t.player(5).ShootoutOrder, 14);  // 900
    int ranked = 0;
    for (int s = 1; s <= 50; ++s) ranked += t.player(s).ShootoutOrder != 0;
    EXPECT_EQ(ranked, 5);
}

}  // namespace
