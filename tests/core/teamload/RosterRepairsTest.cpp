// The last per-slot steps of the roster read: markers, the drawn form, photo names, the
// player-number limit and the range clamps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/teamload/RosterRepairs.h"
#include "tests/support/SideFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace roster_repairs_test {

using namespace core;

namespace {

constexpr int kTeam = 5;

// A loaded side made by hand: team kTeam in side 1, 289 default team records and plans.
struct Side : pelvane::test::SideFixture {
    Side() : SideFixture(kTeam, 1, 20240611) {
        // The absence-count test depends on this month: it is compared with each player's active
        // dates, so a start in month 5 lies ahead of it and a start in month 1 behind it.
        gameMonth = 2;
        team().City = "Boston";
        // The out-of-range BaseYear in the clamp test is expected to come back as this same 1988.
        team().SeasonYear = 1988;
        team().TeamKind = "P";
    }
    PlayerRecord& slot(int s) { return player(s); }
    // A player just read from roster entry `number` into slot s.
    PlayerRecord& read(int s, int number) {
        // The number goes into both the roster entry and the record. A test can then change one
        // alone, as the limit test does in slots 3 and 4. A slot that never passes through here
        // keeps roster entry 0 and counts as empty.
        team().RosterPlayer(s) = static_cast<std::int16_t>(number);
        PlayerRecord& p = slot(s);
        p.PlayerNumber = static_cast<std::int16_t>(number);
        p.TeamNumber = kTeam;
        p.FirstName = "John";
        p.LastName = "Smith";
        p.BaseYear = 1988;
        // This equals the default name built from the two names above, so a photo test must
        // overwrite it before a replacement can be told from an untouched name.
        p.PhotoName = "Smith_John.jpg";
        return p;
    }
    void repair(int s) { RepairPlayerAtEndOfRosterRead(load, s); }
};

}  // namespace

TEST(RosterRepairsForm, KeptOnceReplayGamesExistWithoutDrawingDice) {
    Side f;
    // The references to player records are held while other slots are read and repaired, so the
    // slot storage must not move during a test.
    PlayerRecord& p = f.read(1, 10);
    p.FormMarker = 99;
    p.RealityAdjustment = 7;
    // Marker 99 and a games count above zero are both set here. The next test keeps the marker but
    // has no games, and there the value is drawn again.
    p.stats(2).GamesPlayed = 3;
    // A copy of the dice taken before the repair. If the repair rolled even once, the two would be
    // out of step, and the wide range of the comparison roll makes an accidental match very
    // unlikely.
    Dice before = f.dice;
    f.repair(1);
    EXPECT_EQ(p.RealityAdjustment, 7);
    EXPECT_EQ(f.dice.RollDie(1000000), before.RollDie(1000000)) << "no die was to be rolled";
}

TEST(RosterRepairsForm, RedrawnAtEveryLoadWhileNoReplayGamesWithTheDocumentedSpread) {
    Side f;
    PlayerRecord& p = f.read(1, 10);
    p.FormMarker = 99;  // marker alone does not keep the value
    const int runs = 40000;
    double sum = 0;
    double sumSq = 0;
    int zeros = 0;
    for (int i = 0; i < runs; ++i) {
        // 99 lies outside -6 to 6, so a repair that skipped the draw would fail the range check
        // instead of leaving the previous draw to be counted twice.
        p.RealityAdjustment = 99;
        f.repair(1);
        const int v = p.RealityAdjustment;
        // Each swing is at most 2 either way, so three of them together reach 6. The ASSERT forms
        // end the test at the first bad draw rather than reporting thousands.
        ASSERT_GE(v, -6);
        ASSERT_LE(v, 6);
        ASSERT_EQ(p.FormMarker, 99);
        sum += v;
        sumSq += v * v;
        zeros += v == 0;
    }
    // Three independent chances (1/2, 1/4, 1/10) of a d3 - d3 swing, whose variance is 4/3.
    const double mean = sum / runs;
    // With a variance of about 1.133, the standard error of the mean over 40,000 draws is about
    // 0.0053, so 0.03 leaves more than five of them.
    EXPECT_NEAR(mean, 0.0, 0.03);
    // The chances add up to 0.5 + 0.25 + 0.1 = 0.85. A swing that is not taken adds 0 and every
    // swing has mean 0, so the variance is 0.85 times 4/3, about 1.133.
    EXPECT_NEAR(sumSq / runs - mean * mean, 0.85 * 4.0 / 3.0, 0.05);
    // P(0) from convolving the three optional swings.
    EXPECT_NEAR(static_cast<double>(zeros) / runs, 0.54053, 0.012);
}

// The chances of the three swings are 1/2, 1/4 and 1/10: the form is 0 with probability
// 0.54053 and 3 or more away from 0 with 0.02273 (a third chance of 1/8 gives 0.53292 and
// 0.02452). 160,000 draws hold both within about three standard errors.
TEST(RosterRepairsForm, SharesOfNoSwingAndOfTheWideSwings) {
    Side f;
    PlayerRecord& p = f.read(1, 10);
    // The larger sample is needed to tell a third chance of 1/10 from 1/8. That change moves the
    // share of zeros by about 0.0076, which the 0.012 tolerance of the previous test would let
    // through but the 0.004 used here does not.
    const int runs = 160000;
    int zeros = 0, wide = 0;
    for (int i = 0; i < runs; ++i) {
        f.repair(1);
        zeros += p.RealityAdjustment == 0;
        wide += std::abs(p.RealityAdjustment) >= 3;
    }
    EXPECT_NEAR(static_cast<double>(zeros) / runs, 0.54053, 0.004);
    EXPECT_NEAR(static_cast<double>(wide) / runs, 0.02273, 0.0011);
}

TEST(RosterRepairsMarkers, OneTimeClearsRunOnlyWithoutTheirMarker) {
    Side f;
    // This record keeps its default markers, so both clears must run on it; the second record has
    // them preset to 99 and must keep the same figures.
    PlayerRecord& fresh = f.read(1, 10);
    fresh.PowerPlayShots = {4, 5};
    fresh.ShotsByZone.fill(3);
    fresh.GoalsByZone.fill(2);
    PlayerRecord& marked = f.read(2, 11);
    marked.KindTotalsMarker = 99;
    marked.KindCounterMarker = 99;
    marked.PowerPlayShots = {4, 5};
    marked.ShotsByZone.fill(3);
    marked.GoalsByZone.fill(2);
    f.repair(1);
    f.repair(2);

    // The markers are stamped along with the clear, so a later load of the same record leaves new
    // figures alone.
    EXPECT_EQ(fresh.KindTotalsMarker, 99);
    EXPECT_EQ(fresh.KindCounterMarker, 99);
    EXPECT_EQ(fresh.PowerPlayShots, (std::array<std::int16_t, 2>{0, 0}));
    for (int k = 2; k <= 3; ++k)
        for (int zone = 1; zone <= 6; ++zone) {
            EXPECT_EQ(fresh.ShotsByZone[PlayerRecord::zoneIndex(k, zone)], 0);
            EXPECT_EQ(fresh.GoalsByZone[PlayerRecord::zoneIndex(k, zone)], 0);
        }
    EXPECT_EQ(marked.PowerPlayShots, (std::array<std::int16_t, 2>{4, 5}));
    EXPECT_EQ(marked.ShotsByZone[11], 3);
    EXPECT_EQ(marked.GoalsByZone[0], 2);
}

TEST(RosterRepairsMarkers, UniformNumberAndNicknameSurviveAnEmptyHistoricalTable) {
    Side f;
    PlayerRecord& p = f.read(1, 10);
    p.UniformNumber = "17";
    p.Nickname = "The Wall";
    f.repair(1);
    // The markers are stamped although the lookup finds nothing. Copying an empty lookup result
    // over the fields would erase the number and nickname checked below.
    EXPECT_EQ(p.UniformMarker, 22);
    EXPECT_EQ(p.NicknameMarker, 22);
    EXPECT_EQ(p.UniformNumber, "17");
    EXPECT_EQ(p.Nickname, "The Wall");
}

TEST(RosterRepairsPhoto, DefaultNameIsCutToTheField) {
    PlayerRecord p;
    // The blanks around the first name are trimmed before the parts are joined.
    p.FirstName = "  John ";
    p.LastName = "Smith";
    EXPECT_EQ(DefaultPhotoName(p), "Smith_John.jpg");
    p.LastName = "Abcdefghijklmno";  // 15 + "_" + 5 = 21: ".jpg" still fits
    p.FirstName = "Pqrst";
    EXPECT_EQ(DefaultPhotoName(p), "Abcdefghijklmno_Pqrst.jpg");
    p.FirstName = "Pqrstuvwxyzabcd";  // name cut to 26, then the whole to 25
    // Traced: 15 + 1 + 15 = 31 characters, cut to 26, then 30 with ".jpg", then cut to 25. The
    // extension and one more letter are lost.
    EXPECT_EQ(DefaultPhotoName(p), "Abcdefghijklmno_Pqrstuvwx");
}

TEST(RosterRepairsPhoto, NamesTakenFromTheTeamAndBadExtensionsAreReplaced) {
    struct Case {
        const char* city;
        const char* logo;
        const char* photo;
        int marker;
        const char* expected;
    };
    // Marker 0 runs the one-time comparison with the team's city and logo, which ignores case and
    // outer blanks. Marker 119 skips it, so "boston.jpg" is replaced in one row and kept in the
    // next. The city matches bare, with ".jpg", or with 1 or 2 before it, but not with 3 or
    // ".bmp". Empty names and ".png" are replaced whatever the marker; a name without a dot, such
    // as "jpg", is kept.
    const Case cases[] = {
        {"Boston", "", "", 0, "Smith_John.jpg"},
        {"Boston", "", "", 119, "Smith_John.jpg"},  // empty: every load
        {"Boston", "", "boston.jpg", 0, "Smith_John.jpg"},
        {"Boston", "", "boston.jpg", 119, "boston.jpg"},
        {"Boston", "", "BoSTon1.jpg", 0, "Smith_John.jpg"},
        {"Boston", "", "Boston2.JPG", 0, "Smith_John.jpg"},
        {"Boston", "", "Boston3.JPG", 0, "Boston3.JPG"},
        {"Boston", "", "Boston.bmp", 0, "Boston.bmp"},
        {" Boston ", "", "BOSTON", 0, "Smith_John.jpg"},
        {"Boston", " bruins.jpg", "BRUINS.JPG", 0, "Smith_John.jpg"},
        {"Seattle", "", "Montreal.jpg", 0, "Smith_John.jpg"},
        {"Boston", "", "Montreal.jpg", 0, "Montreal.jpg"},
        {"Boston", "", "smith.png", 119, "Smith_John.jpg"},
        {"Boston", "", "smith.wmf", 119, "smith.wmf"},
        {"Boston", "", "jpg", 119, "jpg"},
    };
    for (const Case& c : cases) {
        // A new side for each row, so that no marker stamped by one case reaches the next.
        Side f;
        f.team().City = c.city;
        f.team().LogoFile = c.logo;
        PlayerRecord& p = f.read(3, 10);
        p.PhotoName = c.photo;
        p.PhotoMarker = static_cast<std::uint8_t>(c.marker);
        f.repair(3);
        EXPECT_EQ(p.PhotoName, c.expected) << c.city << " / " << c.photo << " / " << c.marker;
        EXPECT_EQ(p.PhotoMarker, 119);
    }
}

TEST(RosterRepairsPhoto, NamedRulesMatchSurnameStartAndPhotoCity) {
    const std::vector<NamedPhotoRule> rules = {{"Smithso", "Atlanta"}, {"Jonesy", "Toronto"}};
    // The built-in table holds no rules, so the test passes its own to exercise the matching.
    EXPECT_TRUE(BuiltInNamedPhotoRules().empty());
    PlayerRecord p;
    p.FirstName = "Al";
    p.LastName = "Smithsonian";
    p.PhotoName = "Atlanta7.jpg";
    ApplyNamedPhotoRules(p, rules);
    EXPECT_EQ(p.PhotoName, "Smithsonian_Al.jpg");
    // The surname fits the first rule and the photo city the second. Both halves must match within
    // one rule, so the name stays.
    p.PhotoName = "Toronto7.jpg";  // the other rule's city
    ApplyNamedPhotoRules(p, rules);
    EXPECT_EQ(p.PhotoName, "Toronto7.jpg");
    p.LastName = "Jonesy";
    ApplyNamedPhotoRules(p, rules);
    EXPECT_EQ(p.PhotoName, "Jonesy_Al.jpg");
}

TEST(RosterRepairsLimit, EntriesAboveThePlayerLimitLeaveTheRosterAndAreReported) {
    Side f;
    PlayerRecord& over = f.read(1, 30001);
    PlayerRecord& atLimit = f.read(2, 30000);
    PlayerRecord& badRecord = f.read(3, 12);
    // Only the record's number is above the limit; the roster entry stays 12. Either number being
    // too high empties the slot.
    badRecord.PlayerNumber = 30001;
    PlayerRecord& negative = f.read(4, 13);
    negative.PlayerNumber = -5;  // signed: not above the limit
    for (int s = 1; s <= 4; ++s) f.repair(s);

    EXPECT_EQ(f.team().RosterPlayer(1), 0);
    EXPECT_EQ(over.TeamNumber, 0);
    EXPECT_EQ(over.PlayerNumber, 0);
    EXPECT_EQ(f.team().RosterPlayer(2), 30000);
    EXPECT_EQ(atLimit.TeamNumber, kTeam);
    EXPECT_EQ(f.team().RosterPlayer(3), 0);
    EXPECT_EQ(badRecord.TeamNumber, 0);
    EXPECT_EQ(badRecord.PlayerNumber, 0);
    EXPECT_EQ(f.team().RosterPlayer(4), 13);
    EXPECT_EQ(negative.PlayerNumber, -5);

    // The size is asserted first because the lines below index the messages. They come in the
    // order of the repair calls, slot 1 and then slot 3.
    ASSERT_EQ(f.load.messages.size(), 2u);
    EXPECT_NE(f.load.messages[0].find("slot 1"), std::string::npos);
    EXPECT_NE(f.load.messages[0].find("30001"), std::string::npos);
    EXPECT_NE(f.load.messages[0].find("Boston"), std::string::npos);
    EXPECT_NE(f.load.messages[1].find("slot 3"), std::string::npos);
    EXPECT_NE(f.load.messages[1].find("30001"), std::string::npos);
}

TEST(RosterRepairsClamps, RangesOfReadAndEmptySlots) {
    Side f;
    PlayerRecord& p = f.read(1, 10);
    // The first player is one step outside each range and the second exactly on its edge, which
    // pins the limits at 99, 1900, 10 and 99.
    p.GamesWithoutMisconduct = 100;
    p.BaseYear = 1899;
    p.PenaltyShotRating = 11;
    p.AbsenceGameCount = 100;
    PlayerRecord& q = f.read(2, 11);
    q.GamesWithoutMisconduct = 99;
    q.BaseYear = 1900;
    q.PenaltyShotRating = 10;
    q.AbsenceGameCount = 99;
    f.repair(1);
    f.repair(2);
    EXPECT_EQ(p.GamesWithoutMisconduct, 99);
    EXPECT_EQ(p.BaseYear, 1988);
    EXPECT_EQ(p.PenaltyShotRating, 10);
    // Too high an absence count restarts at 0 instead of being held at 99 like the misconduct
    // count.
    EXPECT_EQ(p.AbsenceGameCount, 0);
    EXPECT_EQ(q.GamesWithoutMisconduct, 99);
    EXPECT_EQ(q.BaseYear, 1900);
    EXPECT_EQ(q.PenaltyShotRating, 10);
    EXPECT_EQ(q.AbsenceGameCount, 99);
}

TEST(RosterRepairsClamps, EmptySlotGetsOnlyTheEveryLoadSteps) {
    Side f;
    PlayerRecord& stale = f.slot(7);  // roster entry 0: stale data from an earlier load
    stale.GamesWithoutMisconduct = 150;
    stale.BaseYear = 1800;
    stale.PhotoName = "x.png";
    stale.PenaltyShotRating = 200;
    stale.AbsenceGameCount = 250;
    stale.RealityAdjustment = 5;
    Dice before = f.dice;
    f.repair(7);
    EXPECT_EQ(stale.GamesWithoutMisconduct, 150);
    EXPECT_EQ(stale.BaseYear, 1800);
    EXPECT_EQ(stale.PhotoName, "x.png");
    EXPECT_EQ(stale.FormMarker, 0);
    EXPECT_EQ(stale.RealityAdjustment, 5);
    // The penalty shot rating and the absence count are corrected even with roster entry 0, while
    // the other stale fields stay out of range and no dice are rolled.
    EXPECT_EQ(stale.PenaltyShotRating, 10);
    EXPECT_EQ(stale.AbsenceGameCount, 0);
    EXPECT_EQ(f.dice.RollDie(1000000), before.RollDie(1000000));
    EXPECT_TRUE(f.load.messages.empty());
}

TEST(RosterRepairsClamps, SlotOutsideTheRosterIsRejected) {
    Side f;
    // Slots are counted from 1, so 0 is refused just as 51 is.
    EXPECT_THROW(f.repair(0), std::out_of_range);
    EXPECT_THROW(f.repair(51), std::out_of_range);
}

TEST(RosterRepairsAbsenceCount, GameLoadsOutsideThePlayersDatesAreCounted) {
    // League game on 1 October (season month 2) with transaction dates in force.
    struct Case {
        const char* gameKind;
        bool inGame;
        int startMonth;
        int expected;
    };
    const Case cases[] = {
        {"L", true, 5, 4},   // outside his dates: counted
        {"L", true, 1, 3},   // inside: not counted
        {"L", false, 5, 3},  // no game in progress
        {"E", true, 5, 3},   // an exhibition gives no answer, which is not an absence
    };
    for (const Case& c : cases) {
        Side f;
        f.sides->GameInProgress = c.inGame;
        f.sides->GameKind = c.gameKind;
        f.league.Rules.LeagueRules.UseTransactionDates = 1;
        PlayerRecord& p = f.read(1, 10);
        // With start month 5 the active dates run from 5/2 to 12/31 and month 2 falls before them,
        // so the count goes from 3 to 4. With start month 1 the month is inside and the count
        // stays 3.
        p.ActiveStartMonth = static_cast<std::uint8_t>(c.startMonth);
        p.ActiveStartDay = 2;
        p.ActiveEndMonth = 12;
        p.ActiveEndDay = 31;
        p.AbsenceGameCount = 3;
        f.repair(1);
        EXPECT_EQ(p.AbsenceGameCount, c.expected) << c.gameKind << " " << c.inGame << " " << c.startMonth;
    }
}

TEST(RosterRepairsPhoto, PatternNamesFollowTheChosenFormat) {
    using P = PhotoNamePattern;
    struct Case {
        const char* first;
        const char* last;
        int year;
        // The braces give the name order, year in front, year behind, custom suffix and file type.
        // A year of 0 is still written, as "0-".
        PhotoNameFormat format;
        const char* expected;
    };
    // The last row traced: 24 characters plus two blanks make 26, the cut to 25 leaves one blank,
    // and trimming returns to 24. Adding ".jpg" gives 28, and the final cut to 25 keeps only the
    // dot.
    const Case cases[] = {
        {" John ", "Smith", 1957, {P::FirstLast, false, false, "", "jpg"}, "John_Smith.jpg"},
        {"John", "Smith", 1957, {P::LastCommaFirst, true, false, "", "bmp"}, "1957-Smith,John.bmp"},
        {"John", "Smith", 1957, {P::LastFirst, false, true, "", "jpg"}, "Smith_John-1957.jpg"},
        {"John", "Smith", 1957, {P::FirstCommaLast, true, true, "", "gif"}, "1957-John,Smith-1957.gif"},
        {"John", "Smith", 0, {P::FirstLast, true, false, "", "jpg"}, "0-John_Smith.jpg"},
        // A custom suffix replaces both year parts and is appended as typed.
        {"John", "Smith", 1957, {P::FirstLast, true, true, "_hd", "jpg"}, "John_Smith_hd.jpg"},
        // Inner blanks and apostrophes stay; the type is used as typed.
        {"Jean Paul", "O'Dell", 1957, {P::FirstLast, false, false, "", " png"}, "Jean Paul_O'Dell. png"},
        // 21 characters of base fill the field with ".jpg"; 22 lose the last letter; 25 lose all.
        {"Abcdefghij",
         "Klmnopqrst",
         1957,
         {P::FirstLast, false, false, "", "jpg"},
         "Abcdefghij_Klmnopqrst.jpg"},
        {"Abcdefghijk",
         "Klmnopqrst",
         1957,
         {P::FirstLast, false, false, "", "jpg"},
         "Abcdefghijk_Klmnopqrst.jp"},
        {"Abcdefghijklmn",
         "Klmnopqrst",
         1957,
         {P::FirstLast, false, false, "", "jpg"},
         "Abcdefghijklmn_Klmnopqrst"},
        // A slot without a player keeps only the separator.
        {"", "", 1957, {P::LastCommaFirst, false, false, "", "jpg"}, ",.jpg"},
        // A base cut inside its blanks is trimmed before the extension.
        {"Abcdefghijklmnopqrstuv",
         "x",
         0,
         {P::FirstLast, false, false, "  ", "jpg"},
         "Abcdefghijklmnopqrstuv_x."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternPhotoName(c.first, c.last, c.year, c.format), c.expected) << c.expected;
}

}  // namespace roster_repairs_test
