// Team-wide repairs after the roster read and the side's lineup preparation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/teamload/LineupPreparation.h"
#include "tests/support/SideFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace lineup_preparation_test {

using namespace core;

namespace {

// The players who must be left out get team numbers other than this one: 3, 999, 1005 and 1007.
// The checks on TeamNumber rest on that difference.
constexpr int kTeam = 7;
constexpr std::size_t kSide = 2;

// A loaded side made by hand: team kTeam in side 2, 289 default team records and plans.
struct Side : pelvane::test::SideFixture {
    // The side goes to the fixture as an int, while kSide itself is a size_t because the tests
    // index the side tables with it directly.
    Side() : SideFixture(kTeam, static_cast<int>(kSide), 777) {
        gameMonth = 2;
        team().City = "Hartford";
        team().Abbreviation = "HFD";
        team().SeasonYear = 1995;
        team().TeamKind = "P";
        // Markers of the one-time team steps set, so each test turns on only what it looks at.
        plan().PlanMarker123 = 123;
        // Tests of the double shift set this back to 0 first; with 55 in place that step is
        // skipped.
        plan().PlanMarker55 = 55;
        team().PowerPlayMarker = 77;
        // Each year a test can use gets a season of 80 games, so no result depends on the era
        // table's own figures. A test that needs another length overrides its year afterwards.
        for (int y = 1900; y <= 2050; ++y) era.forYear(y).ProGames = 80;
    }
    PlayerRecord& slot(int s) { return SideFixture::player(s); }
    // Fills slot s and returns a reference to the record inside the side, so a test can go on
    // setting fields and read the repaired values from the same reference after run(). A player
    // who is neither defenceman nor goalie becomes a centre. Games are narrowed to eight bits, so
    // values above 255 would wrap.
    PlayerRecord& player(int s, int games, bool defence = false, bool goalie = false, int team = kTeam) {
        PlayerRecord& p = slot(s);
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.PlayerNumber = static_cast<std::int16_t>(100 + s);
        p.LastName = "Player" + std::to_string(s);
        // The parameter `team` hides the fixture's method of that name, hence `this->`. The year
        // is copied here and now, so a test that wants another SeasonYear for its players must set
        // it before adding them.
        p.BaseYear = this->team().SeasonYear;
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(games);
        p.PlaysCenter = !defence && !goalie;
        p.PlaysDefense = defence;
        p.PlaysGoal = goalie;
        // Kept equal to the record's LastName, so a name gives the same text from either place. A
        // test that renames a player later changes just the record.
        sides->SlotNames[kSide][static_cast<std::size_t>(s)] = p.LastName;
        return p;
    }
    void run() { RepairTeamAndPrepareLineup(load); }
};

}  // namespace

// The ratio is defencemen's games over the season length. For 1978, 385 / 70 = 5.5 keeps code 2,
// 350 / 70 = 5.0 lowers it to 1 and 280 / 70 = 4.0 lowers it to 0. In 1962 the code starts at 1,
// so 5.0 leaves it there and 4.0 gives 0. The rows for 1915 expect 0 and for 1985 expect 2
// whatever the low ratio suggests.
TEST(LineupPreparationDefence, DressedDefencemenFromYearAndGamesShare) {
    // Nine forwards with 70 games each and defencemen sharing `defenceGames`; ProGames 70.
    struct Case {
        int year;
        int defenceGames;
        // PlanMarker123 before the run; 123 means the estimate was already made, and the stored
        // code must survive.
        std::uint8_t marker;
        int expected;
    };
    const Case cases[] = {
        {1915, 350, 0, 0},
        {1940, 385, 0, 0},
        {1940, 350, 0, 1},
        {1962, 280, 0, 0},
        {1962, 350, 0, 1},
        {1962, 385, 0, 1},
        {1978, 280, 0, 0},
        {1978, 350, 0, 1},
        {1978, 385, 0, 2},
        {1985, 280, 0, 2},
        {1978, 280, 123, 3},  // estimated once only
        // The edges: 1974 is the last year of the older code, a ratio of exactly 5.3 (or 4.3) is
        // not below it.
        {1974, 385, 0, 1},
        {1975, 385, 0, 2},
        {1978, 371, 0, 2},
        {1978, 370, 0, 1},
        {1978, 301, 0, 1},
    };
    for (const Case& c : cases) {
        Side f;
        f.team().SeasonYear = static_cast<std::int16_t>(c.year);
        f.era.forYear(c.year).ProGames = 70;
        f.plan().PlanMarker123 = c.marker;
        // No estimated row expects 3, so a 3 left after the run proves that the step was skipped,
        // as in the row with marker 123.
        f.plan().DefenceDressCode = 3;
        int s = 1;
        for (int i = 0; i < 9; ++i) f.player(s++, 70);
        // Splits the total into players of at most 70 games: 385 gives five of 70 and one of 35,
        // and 371 gives five of 70 and one of 21.
        for (int left = c.defenceGames; left > 0; left -= 70) f.player(s++, left < 70 ? left : 70, true);
        f.player(s++, 70, false, true);      // goalies' games are not skater games
        // Counting his 250 games would turn 280 / 70 = 4.0 into 530 / 70 = 7.6 and change the
        // expected code.
        f.player(s++, 250, true, false, 3);  // nor are another team's
        f.run();
        EXPECT_EQ(f.plan().DefenceDressCode, c.expected) << c.year << " " << c.defenceGames;
        EXPECT_EQ(f.plan().PlanMarker123, 123);
    }
}

// Both sides have four defencemen with 280 games, a ratio of 4.0 that would give code 0 in either
// year. Getting 2 for 1978 and 1 for 1962 shows that the ratio was not applied and the year's own
// code stayed.
TEST(LineupPreparationDefence, FewSkaterGamesOrNoSeasonLengthKeepTheYearsCode) {
    Side f;
    f.team().SeasonYear = 1978;
    f.plan().PlanMarker123 = 0;
    f.era.forYear(1978).ProGames = 70;
    for (int s = 1; s <= 12; ++s) f.player(s, 70, s > 8);  // 840 games: not more than 12 x 70
    f.run();
    EXPECT_EQ(f.plan().DefenceDressCode, 2);

    Side g;
    g.team().SeasonYear = 1962;
    g.plan().PlanMarker123 = 0;
    // A season length of 0 cannot serve as a divisor, so the year's code has to stand without an
    // estimate.
    g.era.forYear(1962).ProGames = 0;
    for (int s = 1; s <= 12; ++s) g.player(s, 70, s > 8);
    g.run();
    EXPECT_EQ(g.plan().DefenceDressCode, 1);
}

// Pairs an unmarked record with a marked one. A missing marker means the field has not been
// converted yet: its value is reset and the marker set. A marker already in place keeps a valid
// value, so a second load does not wipe what was stored since.
TEST(LineupPreparationRecords, MarkerAndRangeRepairsOfEachSlot) {
    Side f;
    PlayerRecord& own = f.player(1, 10);
    own.HatTricks = 4;
    own.GoaliePullAfterGoals = 9;
    own.InjuryKind = 6;
    own.OriginalTeam = "XXX";
    // Ratings are capped at 10: 11, 255 and 12 all come down to 10, and a rating of exactly 10
    // stays.
    own.ScoringInRating = 11;
    own.ScoringOutRating = 255;
    own.PassingRating = 10;
    own.DurabilityRating = 12;
    PlayerRecord& marked = f.player(2, 10);
    marked.HatTrickMarker = 99;
    marked.HatTricks = 4;
    marked.PullSettingMarker = 11;
    marked.GoaliePullAfterGoals = 8;
    marked.OriginalTeamMarker = 22;
    marked.OriginalTeam = "BOS";
    marked.InjuryKindMarker = 99;
    marked.InjuryKind = 6;
    // The marker does not protect a value out of range: 9 goes to 0 although the setting is
    // marked, while the 8 of the marked player is kept.
    PlayerRecord& outOfRange = f.player(4, 10);
    outOfRange.PullSettingMarker = 11;
    outOfRange.GoaliePullAfterGoals = 9;
    PlayerRecord& traded = f.player(3, 10, false, false, 1005);
    traded.OriginalTeam = "HFD";
    traded.InjuryKind = 6;
    f.run();

    EXPECT_EQ(own.HatTricks, 0);
    EXPECT_EQ(own.GoaliePullAfterGoals, 0);
    EXPECT_EQ(own.PullSettingMarker, 11);
    EXPECT_EQ(own.OriginalTeam, "HFD");
    EXPECT_EQ(own.OriginalTeamMarker, 22);
    EXPECT_EQ(own.InjuryKind, 0);
    EXPECT_EQ(own.InjuryKindMarker, 99);
    EXPECT_EQ(own.ScoringInRating, 10);
    EXPECT_EQ(own.ScoringOutRating, 10);
    EXPECT_EQ(own.PassingRating, 10);
    EXPECT_EQ(own.DurabilityRating, 10);

    EXPECT_EQ(marked.HatTricks, 4);
    EXPECT_EQ(marked.GoaliePullAfterGoals, 8);
    EXPECT_EQ(outOfRange.GoaliePullAfterGoals, 0);
    EXPECT_EQ(marked.OriginalTeam, "BOS");
    EXPECT_EQ(marked.InjuryKind, 6);

    // The unmarked original team becomes the loaded team's abbreviation for its own player, but
    // blank for this slot, even though the text stored there was that same abbreviation.
    EXPECT_EQ(traded.OriginalTeam, "");
    EXPECT_EQ(traded.OriginalTeamMarker, 22);
    EXPECT_EQ(traded.InjuryKind, 6) << "injury kind is cleared for the loaded team's players only";
    // The marker stays 0 together with the value, so the one-time clearing is not recorded as done
    // for him.
    EXPECT_EQ(traded.InjuryKindMarker, 0);
}

// Months count from September as 1, so 6 is February, 2 October and 12 August. Day 30 in month 6
// becomes 29, and day 40 in month 10, June, becomes 30. A day that fits is left as it is.
TEST(LineupPreparationRecords, DaysOfMonthFitTheirMonth) {
    struct Case {
        int month;
        int day;
        int expected;
    };
    const Case cases[] = {{6, 30, 29}, {6, 29, 29},  {2, 31, 31}, {1, 31, 30}, {3, 31, 30},
                          {8, 31, 30}, {10, 40, 30}, {5, 31, 31}, {12, 31, 31}};
    for (const Case& c : cases) {
        Side f;
        PlayerRecord& p = f.player(1, 10);
        p.ActiveEndMonth = static_cast<std::uint8_t>(c.month);
        p.ActiveEndDay = static_cast<std::uint8_t>(c.day);
        p.ActiveStartMonth = static_cast<std::uint8_t>(c.month);
        p.ActiveStartDay = static_cast<std::uint8_t>(c.day);
        // Day 31 does not fit month 6 either, so an unchanged 31 can come only from his belonging
        // to another team.
        PlayerRecord& other = f.player(2, 10, false, false, 3);
        other.ActiveEndMonth = 6;
        other.ActiveEndDay = 31;
        f.run();
        EXPECT_EQ(p.ActiveEndDay, c.expected) << c.month << "/" << c.day;
        EXPECT_EQ(p.ActiveStartDay, c.expected) << c.month << "/" << c.day;
        EXPECT_EQ(other.ActiveEndDay, 31) << "only the loaded team's players";
    }
}

// Without marker 111 the places saved under units 20 and 21 are copied to the separate fields for
// 22 and 23, and the memberships are then filled from the record. Here forward place 3 in unit 20
// ends up in units 20 and 22, and defence place 2 in unit 21 ends up in unit 23. Forward places
// run from 1 to 3; other values load as 0.
TEST(LineupPreparationUnits, SavedPlacesBecomeMembershipsAfterTheStorageUpgrade) {
    Side f;
    PlayerRecord& p = f.player(1, 10);
    p.SavedForwardPlaces[PlayerRecord::unitIndex(1)] = 2;
    p.SavedForwardPlaces[PlayerRecord::unitIndex(7)] = 5;  // not a place: none
    p.SavedForwardPlaces[PlayerRecord::unitIndex(8)] = 4;  // nor is 4
    p.SavedForwardPlaces[PlayerRecord::unitIndex(20)] = 3;
    p.SavedForwardPlaces[PlayerRecord::unitIndex(21)] = 1;
    p.SavedForwardPlaces[PlayerRecord::unitIndex(24)] = 1;
    p.SavedDefencePlaces[PlayerRecord::unitIndex(5)] = 1;
    p.SavedDefencePlaces[PlayerRecord::unitIndex(21)] = 2;
    PlayerRecord& upgraded = f.player(2, 10);
    upgraded.UnitStorageMarker = 111;
    // Differs from the place stored for unit 22 on purpose: if the upgrade ran again, the 1 there
    // would turn into 3.
    upgraded.SavedForwardPlaces[PlayerRecord::unitIndex(20)] = 3;
    upgraded.SavedForwardPlace22 = 1;
    PlayerRecord& outOfPlace = f.player(4, 10);
    outOfPlace.UnitStorageMarker = 111;
    outOfPlace.SavedForwardPlace22 = 4;  // no forward place in either three-man unit
    outOfPlace.SavedForwardPlace23 = 7;
    outOfPlace.SavedDefencePlace23 = 1;
    f.player(3, 10, false, false, 1007).SavedForwardPlaces[0] = 1;
    // A membership already in the side's table, for unit 1 and slot 3. It must outlast the load,
    // because the slot's player has another team number and his saved place 1 is not read.
    f.line(1, 3) = 3;
    f.run();

    EXPECT_EQ(p.UnitStorageMarker, 111);
    EXPECT_EQ(p.SavedForwardPlace22, 3);
    EXPECT_EQ(p.SavedForwardPlace23, 1);
    EXPECT_EQ(p.SavedDefencePlace22, 0);
    EXPECT_EQ(p.SavedDefencePlace23, 2);
    EXPECT_EQ(f.line(1, 1), 2);
    EXPECT_EQ(f.line(7, 1), 0);
    EXPECT_EQ(f.line(8, 1), 0);
    EXPECT_EQ(p.SavedForwardPlaces[PlayerRecord::unitIndex(7)], 5) << "the record is not changed";
    EXPECT_EQ(f.line(20, 1), 3);
    EXPECT_EQ(f.line(22, 1), 3);
    EXPECT_EQ(f.line(23, 1), 1);
    EXPECT_EQ(f.line(24, 1), 0) << "units 24..30 are not loaded";
    EXPECT_EQ(f.pair(5, 1), 1);
    EXPECT_EQ(f.pair(23, 1), 2);
    EXPECT_EQ(f.line(20, 2), 3);
    EXPECT_EQ(f.line(22, 2), 1) << "stored units kept once upgraded";
    EXPECT_EQ(f.line(22, 4), 0);
    EXPECT_EQ(f.line(23, 4), 0);
    EXPECT_EQ(f.pair(23, 4), 1);
    EXPECT_EQ(outOfPlace.SavedForwardPlace23, 7) << "the record is not changed";
    EXPECT_EQ(f.line(1, 3), 3) << "another team's player is not loaded";
}

// The table's 3 and the saved 2 differ, so the result tells which one was used. The player who is
// still available gets his saved place as usual.
TEST(LineupPreparationUnits, PlayerOutOfAGameInProgressKeepsTheSidesMemberships) {
    Side f;
    f.sides->GameInProgress = true;
    PlayerRecord& out = f.player(1, 10);
    out.SavedForwardPlaces[0] = 2;
    // The flag reads the other way round from its name: 0 means the player can play, 1 means he is
    // out.
    f.available(1) = 1;
    f.line(1, 1) = 3;
    PlayerRecord& in = f.player(2, 10);
    in.SavedForwardPlaces[0] = 1;
    f.run();
    EXPECT_EQ(f.line(1, 1), 3);
    EXPECT_EQ(f.line(1, 2), 1);
}

// A slot counts as off the team when its TeamNumber is not the loaded team's, which covers both a
// foreign player and an empty slot. His depth and order fields go to 0, but the four power-play
// depths keep their values.
TEST(LineupPreparationUnits, SlotsNotOnTheTeamLeaveTheLineupAndDepthCharts) {
    Side f;
    PlayerRecord& gone = f.player(4, 10, false, false, 999);
    gone.ExtraAttackerOrder = gone.ShootoutOrder = 3;
    gone.LeftWingDepth = gone.RightWingDepth = gone.CentreDepth = gone.DefenceDepth = gone.GoaliePriority = 5;
    gone.PenaltyKillDepth = {1, 2, 3};
    gone.PowerPlayForwardDepth1 = gone.PowerPlayForwardDepth2 = 7;
    gone.PowerPlayForwardDepth3 = gone.PowerPlayDefenceDepth = 7;
    PlayerRecord& own = f.player(5, 10);
    own.CentreDepth = 5;
    f.run();
    EXPECT_EQ(f.available(4), 1);
    EXPECT_EQ(f.available(9), 1) << "empty slots too";
    EXPECT_EQ(f.available(5), 0);
    EXPECT_EQ(gone.ExtraAttackerOrder + gone.ShootoutOrder + gone.LeftWingDepth + gone.RightWingDepth +
                  gone.CentreDepth + gone.DefenceDepth + gone.GoaliePriority,
              0);
    EXPECT_EQ(gone.PenaltyKillDepth, (std::array<std::uint8_t, 3>{0, 0, 0}));
    // Four times 7, so none of the power-play depths was cleared.
    EXPECT_EQ(gone.PowerPlayForwardDepth1 + gone.PowerPlayForwardDepth2 + gone.PowerPlayForwardDepth3 +
                  gone.PowerPlayDefenceDepth,
              28);
    EXPECT_EQ(own.CentreDepth, 5);
}

// Kind "P" is marked from 2000 on but not in 1999, and kind "D" not even in 2005. A marker of 5
// counts as not done, since the step looks for 77 itself.
TEST(LineupPreparationUnits, PowerPlayPruningMarkerOncePerModernTeam) {
    struct Case {
        const char* kind;
        int year;
        std::uint8_t marker;
        std::uint8_t expected;
    };
    const Case cases[] = {{"P", 2000, 0, 77}, {"P", 1999, 0, 0}, {"D", 2005, 0, 0}, {"C", 2005, 5, 77}};
    for (const Case& c : cases) {
        Side f;
        f.team().TeamKind = c.kind;
        f.team().SeasonYear = static_cast<std::int16_t>(c.year);
        f.team().PowerPlayMarker = c.marker;
        f.run();
        EXPECT_EQ(f.team().PowerPlayMarker, c.expected) << c.kind << " " << c.year;
    }
}

namespace {

// A forward with `minutes` a game in statistics block 1 (the era computation may recompute
// the figure from his statistics, so both agree).
PlayerRecord& forward(Side& f, int s, double minutes, int line) {
    PlayerRecord& p = f.player(s, 10);
    // Ten games, so 24.0 minutes become 14400 seconds and 23.9 become 14340. The added 0.5 rounds
    // to the nearest second, because the cast cuts off the fraction.
    p.stats(1).IceSeconds = static_cast<std::int32_t>(minutes * 60 * 10 + 0.5);
    f.sides->IceMinutesPerGame[1][kSide][static_cast<std::size_t>(s)] = minutes;
    p.SavedForwardPlaces[PlayerRecord::unitIndex(line)] = 2;
    return p;
}

}  // namespace

// The limit is 24.0 minutes a game, inclusive: 23.9 is too few. The player must also be on the
// first line, on no second line as well, and not a defenceman. The newcomer takes the fourth
// line's place from whoever holds it, in the saved record and in the side's table alike; the other
// places on that line stay.
TEST(LineupPreparationDoubleShift, HeavyFirstLineForwardAlsoTakesTheFourthLine) {
    Side f;
    f.plan().PlanMarker55 = 0;
    PlayerRecord& star = forward(f, 1, 24.0, 1);
    star.PlaysRightWing = 1;  // centre and right wing: the centre place
    PlayerRecord& oldCentre = forward(f, 2, 12.0, 4);
    PlayerRecord& wing = forward(f, 3, 12.0, 4);
    wing.SavedForwardPlaces[PlayerRecord::unitIndex(4)] = 3;
    PlayerRecord& almost = forward(f, 4, 23.9, 1);
    PlayerRecord& twoLines = forward(f, 5, 30.0, 1);
    twoLines.SavedForwardPlaces[PlayerRecord::unitIndex(2)] = 1;
    PlayerRecord& defence = forward(f, 6, 30.0, 1);
    defence.PlaysDefense = 1;
    f.run();

    EXPECT_EQ(f.plan().PlanMarker55, 55);
    EXPECT_EQ(star.SavedForwardPlaces[PlayerRecord::unitIndex(4)], 2);
    EXPECT_EQ(f.line(4, 1), 2);
    EXPECT_EQ(oldCentre.SavedForwardPlaces[PlayerRecord::unitIndex(4)], 0);
    EXPECT_EQ(f.line(4, 2), 0);
    EXPECT_EQ(wing.SavedForwardPlaces[PlayerRecord::unitIndex(4)], 3);
    EXPECT_EQ(f.line(4, 3), 3);
    EXPECT_EQ(almost.SavedForwardPlaces[PlayerRecord::unitIndex(4)], 0);
    EXPECT_EQ(twoLines.SavedForwardPlaces[PlayerRecord::unitIndex(4)], 0);
    EXPECT_EQ(defence.SavedForwardPlaces[PlayerRecord::unitIndex(4)], 0);
}

// Centre comes first, then right wing, then left wing, and a forward with no position flag goes to
// centre. His first-line place is 2 in all rows, so the 1 and 3 come from the flags and not from
// that place.
TEST(LineupPreparationDoubleShift, PositionChoiceAndOncePerTeam) {
    struct Case {
        bool lw, c, rw;
        int expected;
    };
    const Case cases[] = {{true, false, false, 1},
                          {false, false, true, 3},
                          {true, false, true, 3},
                          {true, true, true, 2},
                          {false, false, false, 2}};
    for (const Case& c : cases) {
        Side f;
        f.plan().PlanMarker55 = 0;
        PlayerRecord& p = forward(f, 1, 25.0, 1);
        p.PlaysLeftWing = c.lw;
        p.PlaysCenter = c.c;
        p.PlaysRightWing = c.rw;
        f.run();
        EXPECT_EQ(p.SavedForwardPlaces[PlayerRecord::unitIndex(4)], c.expected) << c.lw << c.c << c.rw;
    }
    Side done;  // marker 55 already set
    PlayerRecord& p = forward(done, 1, 25.0, 1);
    done.run();
    EXPECT_EQ(p.SavedForwardPlaces[PlayerRecord::unitIndex(4)], 0);
}

namespace {

// The team check matters because the absence tests call the draw directly: empty slots may then
// still carry flag 0 and would be counted as available.
int availableOnTeam(Side& f) {
    int n = 0;
    for (int s = 1; s <= kSideSlots; ++s) n += f.available(s) == 0 && f.slot(s).TeamNumber == kTeam;
    return n;
}

}  // namespace

// A draw needs both a game in progress and an Injuries rule of 2. Each pass breaks one of the two
// conditions: rules 0 and 1 run during a game, rule 2 without one.
TEST(LineupPreparationAbsences, NoDiceWithoutAGameOrWithoutTheRule) {
    for (int injuries : {0, 1, 2}) {
        Side f;
        f.sides->GameInProgress = injuries != 2;
        f.league.Rules.LeagueRules.Injuries = static_cast<std::uint8_t>(injuries);
        for (int s = 1; s <= 20; ++s) f.player(s, 0);
        // Copied before the call. If the call used no dice, both generators give the same next
        // roll, and a die of a million sides makes an accidental match very unlikely.
        Dice before = f.dice;
        DrawRealLifeAbsences(f.load);
        EXPECT_EQ(availableOnTeam(f), 20);
        EXPECT_EQ(f.sides->GameInjuryList, "");
        EXPECT_EQ(f.dice.RollDie(1000000), before.RollDie(1000000)) << injuries;
    }
}

// A drawn player goes out when the die shows more than his games. With 82 games in an 82-game
// season no roll is higher, so slots 1 to 10 must stay; with 0 games every roll is higher.
TEST(LineupPreparationAbsences, PlayersWhoMissedGamesMayBeTakenOutDuringAGame) {
    Side f;
    f.sides->GameInProgress = true;
    f.league.Rules.LeagueRules.Injuries = 2;
    f.era.forYear(1995).ProGames = 82;
    f.era.forYear(2008).ProGames = 82;
    // A trap for slot 10: measured against 200 games his 82 would be too few, and some of the 300
    // seeds would take him out.
    f.era.forYear(1900).ProGames = 200;
    // Slots 1..10 played every game, 11..16 none, 17..20 none but are already out; 21 is of
    // another team. Slot 10's year reads as 2008, whose 82 games he played.
    for (int s = 1; s <= 10; ++s) f.player(s, 82).BaseYear = 1995;
    f.slot(10).BaseYear = 1900;
    for (int s = 11; s <= 20; ++s) f.player(s, 0);
    f.player(21, 0, false, false, 3);

    int sawTen = 0, sawEleven = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        f.dice.Seed(seed);
        f.sides->GameInjuryList.clear();
        // Puts back the starting state for each seed: slots 17 to 20 out and the rest in, which
        // leaves 16 available on the team.
        for (int s = 1; s <= 21; ++s) f.available(s) = s >= 17 && s <= 20;
        DrawRealLifeAbsences(f.load);

        for (int s = 1; s <= 10; ++s) ASSERT_EQ(f.available(s), 0) << "full-season player " << s;
        ASSERT_EQ(f.available(21), 0) << "another team's player is not taken out";
        const int left = availableOnTeam(f);
        ASSERT_GE(left, 10);
        // Each absence names the player, followed by one blank.
        std::string expected;
        for (int s = 11; s <= 16; ++s)
            if (f.available(s) == 1) expected += "Player" + std::to_string(s) + " ";
        // The order of the names follows the draws, so the lists are compared by length and then
        // name by name. Each entry takes nine characters, so three absences make 27; equal length
        // with every name found leaves no room for duplicates.
        ASSERT_EQ(f.sides->GameInjuryList.size(), expected.size());
        for (int s = 11; s <= 16; ++s)
            ASSERT_EQ(f.sides->GameInjuryList.find("Player" + std::to_string(s) + " ") != std::string::npos,
                      f.available(s) == 1);
        sawTen += left == 10;
        sawEleven += left == 11;
    }
    // From 16 available the draws stop at 9 to 11 left, and only six players can go: 10 and
    // 11 left both happen.
    EXPECT_GT(sawTen, 0);
    EXPECT_GT(sawEleven, 0);
}

TEST(LineupPreparationAbsences, DrawsStopWhenFewEnoughRemain) {
    // Twelve players with no games: each draw of one of them takes him out. The side stops
    // at 9 to 11 available, or after 30 draws.
    Side f;
    f.sides->GameInProgress = true;
    f.league.Rules.LeagueRules.Injuries = 2;
    for (int s = 1; s <= 12; ++s) f.player(s, 0);
    int counts[13] = {};
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        f.dice.Seed(seed);
        for (int s = 1; s <= 12; ++s) f.available(s) = 0;
        DrawRealLifeAbsences(f.load);
        const int left = availableOnTeam(f);
        // Checked before the count is used as an index.
        ASSERT_GE(left, 9);
        ++counts[left];
    }
    EXPECT_GT(counts[9], 0);
    EXPECT_GT(counts[10], 0);
    EXPECT_GT(counts[11], 0);
    // 30 draws with a 12-in-50 chance almost always reach the stop.
    EXPECT_LT(counts[12], 40);
}

// A drawn player with 12 real games is taken out when a die of the era's season length (at
// least 15) shows more: 3 in 15 for a 10-game era, 70 in 82 for an 82-game one. Fifty such
// players make the 30 draws run to the end, so each is out after them with probability
// 1 - (1 - p / 50)^30. 400 loads keep the share within about three and a half standard errors.
TEST(LineupPreparationAbsences, ChanceOfBeingTakenOutFollowsTheSeasonLength) {
    struct Case {
        int eraGames;
        // For the short era 1 - (1 - 0.2 / 50)^30 = 0.11329, and for the long one 1 - (1 - 0.85366
        // / 50)^30 = 0.40347.
        double outShare;
    } cases[] = {{10, 0.11329}, {82, 0.40347}};
    for (const Case& c : cases) {
        Side f;
        f.sides->GameInProgress = true;
        f.league.Rules.LeagueRules.Injuries = 2;
        f.era.forYear(1995).ProGames = static_cast<std::int16_t>(c.eraGames);
        // Thirty draws can take out at most 30 of the 50, which leaves 20, well above the 9 to 11
        // where drawing would stop early.
        for (int s = 1; s <= kSideSlots; ++s) f.player(s, 12);
        int out = 0;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            f.dice.Seed(seed);
            for (int s = 1; s <= kSideSlots; ++s) f.available(s) = 0;
            DrawRealLifeAbsences(f.load);
            out += kSideSlots - availableOnTeam(f);
        }
        // 400 loads of 50 players make 20000 samples. The standard error is about 0.0022 for the
        // lower share and 0.0035 for the higher one, hence two tolerances.
        EXPECT_NEAR(out / (400.0 * kSideSlots), c.outShare, c.eraGames == 10 ? 0.008 : 0.012) << c.eraGames;
    }
}

// If the lineup were loaded first, the players taken out would show their saved place 2 instead of
// 0.
TEST(LineupPreparationAbsences, RunsBeforeTheLineupIsLoaded) {
    // A player taken out during the load keeps the side's memberships instead of his saved ones.
    Side f;
    f.sides->GameInProgress = true;
    f.league.Rules.LeagueRules.Injuries = 2;
    for (int s = 1; s <= kSideSlots; ++s) f.player(s, 0).SavedForwardPlaces[0] = 2;
    f.run();
    int out = 0;
    for (int s = 1; s <= kSideSlots; ++s) {
        if (f.available(s) == 0) {
            EXPECT_EQ(f.line(1, s), 2);
        } else {
            EXPECT_EQ(f.line(1, s), 0);
            ++out;
        }
    }
    // Without an absence the loop above would prove nothing about the order of the two steps.
    EXPECT_GT(out, 0);
}

TEST(LineupPreparationCorrections, TablesShipEmptyAndRulesApplyByCityNameAndGuard) {
    EXPECT_TRUE(BuiltInSeason1970Rules().empty());
    EXPECT_TRUE(BuiltInSeason2010LeftWingNames().empty());

    using G = ActivePeriodRule::Guard;
    // After the guard and its month come the new start month and day, then the new end month and
    // day; 0 leaves a field as it was. Gamma's rule therefore moves the start month from 7 to 8
    // and keeps day 9 and the end date.
    const std::vector<ActivePeriodRule> rules = {
        {"Hartford", "Alpha", G::Always, 0, 0, 0, 5, 23},
        {"Hartford", "Beta", G::StartMonthIsNot, 1, 1, 1, 3, 3},
        {"Hartford", "Gamma", G::StartMonthIs, 7, 8, 0, 0, 0},
        {"Elsewhere", "Delta", G::Always, 0, 0, 0, 9, 17},
    };
    Side f;
    f.team().SeasonYear = 1970;
    // The blanks around the city, like the one after "Alpha", must not stop a rule from matching.
    f.team().City = " Hartford ";
    auto dated = [&](int s, const char* name, int startMonth) -> PlayerRecord& {
        PlayerRecord& p = f.player(s, 10);
        p.LastName = name;
        p.ActiveStartMonth = static_cast<std::uint8_t>(startMonth);
        p.ActiveStartDay = 9;
        p.ActiveEndMonth = 12;
        p.ActiveEndDay = 31;
        return p;
    };
    PlayerRecord& alpha = dated(1, "Alpha ", 2);
    PlayerRecord& beta = dated(2, "Beta", 4);
    // He already starts in month 1, so the StartMonthIsNot guard fails and his dates stay.
    PlayerRecord& betaKept = dated(3, "Beta", 1);
    PlayerRecord& gamma = dated(4, "Gamma", 7);
    PlayerRecord& gammaKept = dated(5, "Gamma", 6);
    PlayerRecord& delta = dated(6, "Delta", 2);
    ApplySeason1970Corrections(f.load, rules);
    EXPECT_EQ(alpha.ActiveStartMonth, 2);
    EXPECT_EQ(alpha.ActiveEndMonth, 5);
    EXPECT_EQ(alpha.ActiveEndDay, 23);
    EXPECT_EQ(beta.ActiveStartMonth, 1);
    EXPECT_EQ(beta.ActiveStartDay, 1);
    EXPECT_EQ(beta.ActiveEndMonth, 3);
    EXPECT_EQ(betaKept.ActiveEndMonth, 12);
    EXPECT_EQ(gamma.ActiveStartMonth, 8);
    EXPECT_EQ(gamma.ActiveStartDay, 9);
    EXPECT_EQ(gammaKept.ActiveStartMonth, 6);
    EXPECT_EQ(delta.ActiveEndMonth, 12) << "another city's rule";

    f.team().SeasonYear = 1971;
    // Set back from 5, so that a rule applied by mistake would show.
    alpha.ActiveEndMonth = 12;
    ApplySeason1970Corrections(f.load, rules);
    EXPECT_EQ(alpha.ActiveEndMonth, 12) << "other seasons are left alone";

    PlayerRecord& lw = dated(7, "Omega", 2);
    lw.BaseYear = 2010;
    PlayerRecord& lwOtherYear = dated(8, "Omega", 2);
    lwOtherYear.BaseYear = 2011;
    // This correction goes by the player's BaseYear: the team's season is still 1971 here, and the
    // player of 2010 is changed all the same.
    ApplySeason2010Corrections(f.load, {"Omega"});
    EXPECT_EQ(lw.PlaysLeftWing, 1);
    EXPECT_EQ(lwOtherYear.PlaysLeftWing, 0);
}

// Clearing the three markers lets the one-time team steps run with no player in any slot.
TEST(LineupPreparationRecords, EmptySideAndBadContextAreHandled) {
    Side f;
    f.plan().PlanMarker123 = 0;
    f.plan().PlanMarker55 = 0;
    f.team().PowerPlayMarker = 0;
    EXPECT_NO_THROW(f.run());
    f.load.CurrentSide = 3;
    EXPECT_THROW(f.run(), std::out_of_range);
    // The side is made valid again, so the next exception can come only from the team number. The
    // table holds teams up to 288, which makes 289 the first number past its end.
    f.load.CurrentSide = 2;
    f.load.CurrentTeam = 289;
    EXPECT_THROW(f.run(), std::out_of_range);
}

}  // namespace lineup_preparation_test
