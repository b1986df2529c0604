// The player editor's boxes: what the display shows and what saving stores, range-checked.
#include <gtest/gtest.h>

#include "team/edit/PlayerEditForm.h"

namespace {

using team::EditBox;

// A player whose every edited field holds a value the display shows, so a round trip through
// the boxes must leave the record as it was.
core::PlayerRecord fullPlayer() {
    core::PlayerRecord p;
    p.FirstName = "Anton";
    p.LastName = "Brask";
    p.ShortName = "A.Brask";
    p.Nickname = "Ace";
    p.UniformNumber = "7";
    p.OriginalTeam = "VOS";
    // The two salaries differ so that a test can tell which one a rule shows: the user salary rule
    // shows this one, the value rule shows Salary.
    p.HiddenSalary = 1250;
    p.Salary = 88;
    p.HeightFeet = 6;
    p.HeightInches = 1;
    p.BodyWeight = 201;
    p.BaseYear = 1987;
    p.Age = 24;
    p.SuspensionGames = 3;
    p.Enforcer = 1;
    p.PlaysCenter = 1;
    p.PlaysRightWing = 1;
    // Offense, defence and goalie are stored in tenths, so 73 is shown as 7.3; the ratings below
    // them are whole points.
    p.OffenseRating = 73;
    p.DefenseRating = 41;
    p.GoalieRating = 0;
    p.PassingRating = 6;
    p.FaceoffRating = 7;
    p.ScoringInRating = 8;
    p.ScoringOutRating = 5;
    p.SkatingRating = 9;
    p.PenaltyShotRating = 4;
    p.SportsmanshipRating = 3;
    p.ShotBlockingRating = 2;
    p.HittingRating = 1;
    p.TakeawayRating = 10;
    p.PenaltyKillLevel = 2;
    p.DurabilityRating = 8;
    for (int kind : {1, 2}) {
        core::StatBlockRecord& s = p.stats(kind);
        const int k = kind * 3;  // the two kinds differ in every field
        s.GamesPlayed = static_cast<std::uint8_t>(70 + k);
        s.Goals = static_cast<std::uint8_t>(30 + k);
        s.Assists = static_cast<std::int16_t>(40 + k);
        s.PlusMinus = static_cast<std::int16_t>(-5 - k);
        s.PenaltyMinutes = static_cast<std::int16_t>(50 + k);
        // Times are built from whole minutes, since the boxes show no seconds: for kind 1 this is
        // 60 * 1503 = 90180, which is shown as 1503 and survives a round trip.
        s.IceSeconds = 60 * (1500 + k);
        s.PowerPlaySeconds = 60 * (200 + k);
        s.ShortHandedSeconds = 60 * (30 + k);
        s.Shifts = static_cast<std::int16_t>(1800 + k);
        s.ShotsOnGoal = static_cast<std::int16_t>(200 + k);
        s.PowerPlayGoals = static_cast<std::uint8_t>(10 + k);
        s.PowerPlayAssists = static_cast<std::uint8_t>(11 + k);
        s.ShortHandedGoals = static_cast<std::uint8_t>(1 + k);
        s.ShortHandedAssists = static_cast<std::uint8_t>(2 + k);
        s.FaceoffsWon = static_cast<std::int16_t>(600 + k);
        s.FaceoffsLost = static_cast<std::int16_t>(550 + k);
        s.GameWinningGoals = static_cast<std::uint8_t>(4 + k);
        s.MissedShots = static_cast<std::int16_t>(90 + k);
        s.PenaltyShotAttempts = static_cast<std::uint8_t>(1 + k);
        s.PenaltyShotGoals = static_cast<std::uint8_t>(k);
        s.Giveaways = static_cast<std::int16_t>(33 + k);
        s.EmptyNetGoals = static_cast<std::uint8_t>(2 + k);
        s.Hits = static_cast<std::int16_t>(77 + k);
        s.BlockedShots = static_cast<std::int16_t>(21 + k);
        s.Takeaways = static_cast<std::int16_t>(44 + k);
        s.GoalsAgainst = static_cast<std::int16_t>(5 + k);
        s.PenaltyShotsFaced = static_cast<std::uint8_t>(2 + k);
        s.PenaltyShotGoalsAgainst = static_cast<std::uint8_t>(1 + k);
        s.Wins = static_cast<std::uint8_t>(3 + k);
        s.Losses = static_cast<std::uint8_t>(4 + k);
        s.Ties = static_cast<std::uint8_t>(5 + k);
        s.Saves = static_cast<std::int16_t>(300 + k);
        s.Shutouts = static_cast<std::uint8_t>(1 + k);
        s.OvertimeLosses = static_cast<std::uint8_t>(2 + k);
    }
    // The penalty counts are all above 0 because their boxes do not accept 0, and real and replay
    // counts differ so that a mix-up of the kinds would show.
    p.RealMinors = 21;
    p.RealMajors = 4;
    p.RealMisconducts = 2;
    p.RealGameMisconducts = 1;
    p.RealFights = 5;
    p.ReplayMinors = 31;
    p.ReplayMajors = 6;
    p.ReplayMisconducts = 3;
    p.ReplayGameMisconducts = 2;
    p.ReplayFights = 7;
    return p;
}

// Packing the record lets a single comparison cover all its stored fields, including those a test
// does not name.
platform::Bytes bytesOf(const core::PlayerRecord& p) { return platform::packRecord(p); }

// Display and save must be exact inverses for this player. Both kinds and both salary rules are
// run because each picks different fields to show and store.
TEST(PlayerEditForm, DisplayThenSaveLeavesEveryFieldOfBothKinds) {
    for (int kind : {1, 2}) {
        for (int rule : {team::kShowPlayerValue, team::kShowUserSalary}) {
            core::PlayerRecord p = fullPlayer();
            const auto before = bytesOf(p);
            // The form is complete before SaveStats starts, so reading from and writing to the
            // same record here does not mix.
            team::SaveStats(team::DisplayPlayer(p, kind, rule), kind, rule, p);
            EXPECT_EQ(bytesOf(p), before) << "kind " << kind << " rule " << rule;
        }
    }
}

TEST(PlayerEditForm, DisplayShowsTheFieldsAsTheEditorWritesThem) {
    core::PlayerRecord p = fullPlayer();
    // The same stored 70 is shown in two ways: offense keeps its decimal as "7.0", while goalie
    // drops a zero one and reads "7".
    p.OffenseRating = 70;
    p.GoalieRating = 70;
    p.Stats[0].Goals = 0;
    p.Stats[0].PlusMinus = 0;
    // Times are rounded to the nearest minute: 29 seconds give "0" and 30 give "1". A time of
    // exactly 0 leaves the box empty, so "0" tells the user that some time is stored.
    p.Stats[0].IceSeconds = 29;
    p.Stats[0].PowerPlaySeconds = 30;
    p.Stats[0].ShortHandedSeconds = 0;
    p.Enforcer = 2;
    p.PlaysLeftWing = 2;
    p.SuspensionGames = 0;
    // Zero fights are shown as "0" but zero majors as an empty box, because a penalty box does not
    // take 0 as input.
    p.RealFights = 0;
    p.RealMajors = 0;
    const team::PlayerEditForm f = team::DisplayPlayer(p, 1, team::kShowPlayerValue);
    EXPECT_EQ(f[EditBox::Offense], "7.0");
    EXPECT_EQ(f[EditBox::Goalie], "7");
    EXPECT_EQ(f[EditBox::Defense], "4.1");
    EXPECT_EQ(f[EditBox::Goals], "");
    EXPECT_EQ(f[EditBox::PlusMinus], "0");
    EXPECT_EQ(f[EditBox::TOI], "0");
    EXPECT_EQ(f[EditBox::TOIPP], "1");
    EXPECT_EQ(f[EditBox::TOIPK], "");
    EXPECT_EQ(f[EditBox::Suspension], "0");
    EXPECT_EQ(f[EditBox::Fights], "0");
    EXPECT_EQ(f[EditBox::Majors], "");
    EXPECT_EQ(f[EditBox::Minors], "21");
    EXPECT_FALSE(f.Enforcer);
    // The display writes to the record it is given, so code that compares a record before and
    // after a save must take its copy after displaying it.
    EXPECT_EQ(p.Enforcer, 0);  // repaired in the record
    // A position flag counts as set only when it is 1, so the 2 stored for left wing reads as
    // unchecked; unlike the enforcer flag, it is left in the record.
    EXPECT_FALSE(f.Positions[0]);
    EXPECT_TRUE(f.Positions[1]);
    EXPECT_EQ(f[EditBox::Salary], "88");
    EXPECT_FALSE(f.SalaryEnabled);
    EXPECT_EQ(team::DisplayPlayer(p, 1, team::kShowUserSalary)[EditBox::Salary], "1250");
    // A rule that is neither of the two salary rules leaves the box empty.
    EXPECT_EQ(team::DisplayPlayer(p, 1, 5)[EditBox::Salary], "");
    // The replay kind reads the replay penalty entries.
    EXPECT_EQ(team::DisplayPlayer(p, 2, 0)[EditBox::Minors], "31");
    EXPECT_EQ(team::DisplayPlayer(p, 2, 0)[EditBox::Fights], "7");
}

TEST(PlayerEditForm, CreateStatsListsStartFromTheRealStatistics) {
    struct Case {
        int games;
        int seconds;
        int wantGames, wantMinutes;
    };
    // Minutes per game are seconds / 60 / (games + 0.01), cut to a whole number; the added
    // hundredth avoids a division by zero. With no games, 30 seconds give 0.5 / 0.01 = 50, which
    // is still in the list. Games are listed up to 97, so 98 falls back to 0.
    const Case cases[] = {
        {97, 0, 97, 0},  {98, 0, 0, 0}, {0, 0, 0, 0}, {10, 12000, 10, 19},  // 12000 / 60 / 10.01 = 19.98
        {0, 3600, 0, 0},  // 6000 minutes a game is no list item
        {0, 30, 0, 50},
    };
    for (const Case& c : cases) {
        core::PlayerRecord p;
        p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(c.games);
        p.Stats[0].IceSeconds = c.seconds;
        p.Stats[1].GamesPlayed = 50;  // the replay kind is never looked at
        // Kind 2 is displayed on purpose: even then the lists must come from the real statistics
        // and not from the 50 replay games.
        const team::PlayerEditForm f = team::DisplayPlayer(p, 2, 0);
        EXPECT_EQ(f.Levels.Games, c.wantGames) << c.games << " " << c.seconds;
        EXPECT_EQ(f.Levels.Minutes, c.wantMinutes) << c.games << " " << c.seconds;
    }
}

TEST(PlayerEditForm, SaveSkipsValuesOutsideTheirRange) {
    struct Case {
        EditBox box;
        std::string text;
        bool stored;
    };
    // Most limits are tried on both sides. A value counts as stored only when the record's bytes
    // change, so an accepted text has to differ from what fullPlayer holds, such as age 110
    // against 24.
    const Case cases[] = {
        {EditBox::Weight, "0", false},
        {EditBox::Weight, "500", false},
        {EditBox::Weight, "499", true},
        {EditBox::HeightFeet, "10", false},
        {EditBox::HeightFeet, "9", true},
        {EditBox::HeightInches, "12", false},
        {EditBox::HeightInches, "11", true},
        {EditBox::Year, "1899", false},
        {EditBox::Year, "2101", false},
        {EditBox::Year, "1900", true},
        {EditBox::Year, "2100", true},
        {EditBox::Age, "0", false},
        {EditBox::Age, "111", false},
        {EditBox::Age, "1", true},
        {EditBox::Age, "110", true},
        {EditBox::Offense, "10.5", false},
        {EditBox::Offense, "-1", false},
        {EditBox::Passing, "11", false},
        {EditBox::PlusMinus, "-10000", false},
        {EditBox::PlusMinus, "-9999", true},
        {EditBox::GP, "100", false},
        {EditBox::Goals, "200", false},
        {EditBox::Ast, "299", true},
        {EditBox::Ast, "300", false},
        // Boxes that accept more than a byte holds: above 255 is out of range too.
        {EditBox::PPA, "255", true},
        {EditBox::PPA, "260", false},
        {EditBox::SHA, "300", false},
        {EditBox::PenAtt, "256", false},
        {EditBox::Suspension, "300", false},
        {EditBox::Suspension, "-1", false},
        {EditBox::Suspension, "99", true},
        {EditBox::Fights, "200", false},
        {EditBox::Fights, "199", true},
        // A penalty count is never cleared to 0.
        {EditBox::Minors, "0", false},
        {EditBox::Minors, "", false},
        {EditBox::Minors, "199", true},
        {EditBox::Majors, "100", false},
        {EditBox::Misconducts, "50", false},
        {EditBox::GameMisconducts, "49", true},
    };
    for (const Case& c : cases) {
        core::PlayerRecord p = fullPlayer();
        team::PlayerEditForm f = team::DisplayPlayer(p, 1, team::kShowUserSalary);
        // Taken after the display, which may repair the record, so that any difference found later
        // comes from the save.
        const auto before = bytesOf(p);
        f[c.box] = c.text;
        team::SaveStats(f, 1, team::kShowUserSalary, p);
        // A rejected box must leave the whole record alone, not just its own field, and must not
        // be clamped to the nearest limit.
        EXPECT_EQ(bytesOf(p) != before, c.stored) << c.text << " in box " << static_cast<int>(c.box);
    }
}

// Input the save would drop is named before anything is stored: the first such box in the
// form's order, with the range it takes (a penalty count of 0, which the save leaves as stored,
// and a negative salary included); what the save stores is not refused.
TEST(PlayerEditForm, RefusedInputNamesItsBox) {
    struct Case {
        EditBox box;
        std::string text;
        std::string message;  // empty: accepted
    };
    // Text that is not wholly a number gets the short message, and a number outside the limits
    // gets the one with the range. "4x5" and "12 goals" are refused although they begin with
    // digits, and "1,250" because of its comma.
    const Case cases[] = {
        {EditBox::Offense, "99", "Offense must be a number from 0 to 10."},
        {EditBox::Offense, "10", ""},
        {EditBox::Offense, "abc", "Offense must be a number."},
        {EditBox::Passing, "-1", "Passing must be a number from 0 to 10."},
        {EditBox::Weight, "500", "Weight must be a number from 1 to 499."},
        {EditBox::HeightInches, "12", "Height (in) must be a number from 0 to 11."},
        {EditBox::Age, "0", "Age must be a number from 1 to 110."},
        {EditBox::Year, "2100", ""},
        {EditBox::GP, "100", "GP must be a number from 0 to 99."},
        {EditBox::GP, "4x5", "GP must be a number."},
        {EditBox::Goals, "12 goals", "Goals must be a number."},
        {EditBox::PPA, "260", "PPA must be a number from 0 to 255."},  // a byte, though the box allows more
        {EditBox::PPA, "255", ""},
        {EditBox::TOI, "9999", ""},
        {EditBox::PlusMinus, "-10000", "+/- must be a number from -9999 to 9999."},
        {EditBox::Suspension, "300", "Current Suspension must be a number from 0 to 255."},
        {EditBox::Minors, "0", "Minor must be a number from 1 to 199."},
        {EditBox::Minors, "1", ""},
        {EditBox::Majors, "100", "Major must be a number from 1 to 99."},
        {EditBox::Wins, "x", "Goalie W must be a number."},
        {EditBox::Fights, "200", "Fights must be a number from 0 to 199."},
        {EditBox::Salary, "1,250", "Salary(M) must be a number."},
        {EditBox::Salary, "-5", "Salary(M) must be a number from 0 to 2147483647."},
        {EditBox::Salary, "0", ""},
        {EditBox::First, "", "First name must not be empty."},
        {EditBox::Last, "  ", "Last name must not be empty."},
        {EditBox::Short, "", ""},
        {EditBox::Last, "O'Brien, \"Jr\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in box " + std::to_string(static_cast<int>(c.box)));
        core::PlayerRecord p = fullPlayer();
        team::PlayerEditForm f = team::DisplayPlayer(p, 1, team::kShowUserSalary);
        // CheckPlayerForm must accept the untouched form first, or a later refusal could come from
        // some other box.
        ASSERT_FALSE(team::CheckPlayerForm(f, 1, team::kShowUserSalary, p)) << "the shown record is accepted";
        f[c.box] = c.text;
        const auto out = team::CheckPlayerForm(f, 1, team::kShowUserSalary, p);
        ASSERT_EQ(out.has_value(), !c.message.empty());
        // Accepted input ends here, since saving it may rightly change the record and the
        // comparison below would fail.
        if (!out) continue;
        EXPECT_EQ(out->field, static_cast<int>(c.box));
        EXPECT_EQ(out->message, c.message);
        // What is refused is what the save would have dropped.
        const auto before = bytesOf(p);
        // The check and the save must apply the same limits: if the save stored something the
        // check refuses, or the reverse, the user would be told the wrong thing.
        team::SaveStats(f, 1, team::kShowUserSalary, p);
        EXPECT_EQ(bytesOf(p), before);
    }
    // Two bad boxes: the one earlier in the form is named.
    core::PlayerRecord p = fullPlayer();
    team::PlayerEditForm f = team::DisplayPlayer(p, 1, team::kShowUserSalary);
    // Fights is filled in before Defense to show that the order of the form decides, not the order
    // of typing.
    f[EditBox::Fights] = "500";
    f[EditBox::Defense] = "12";
    EXPECT_EQ(team::CheckPlayerForm(f, 1, team::kShowUserSalary, p)->field,
              static_cast<int>(EditBox::Defense));
    // A stored value outside the range (a weight never entered) is not the user's input, nor is a
    // name the record never had.
    core::PlayerRecord unset = fullPlayer();
    // Weight 0 lies outside 1 to 499, yet it passes while the box still shows what the record
    // holds. This is why the check needs the record as well as the form. Once 600 is typed, the
    // box differs from the record and its range applies.
    unset.BodyWeight = 0;
    unset.FirstName.clear();
    team::PlayerEditForm shown = team::DisplayPlayer(unset, 1, team::kShowUserSalary);
    EXPECT_FALSE(team::CheckPlayerForm(shown, 1, team::kShowUserSalary, unset));
    shown[EditBox::Weight] = "600";
    EXPECT_EQ(team::CheckPlayerForm(shown, 1, team::kShowUserSalary, unset)->field,
              static_cast<int>(EditBox::Weight));
}

// Boxes left as shown keep their fields' bytes, though the box shows less than the field holds:
// a time kept in seconds and shown in whole minutes, a flag byte of 2 shown as unchecked.
TEST(PlayerEditForm, UntouchedBoxesKeepTheirFieldsByteForByte) {
    for (int kind : {1, 2}) {
        core::PlayerRecord p = fullPlayer();
        core::StatBlockRecord& s = p.stats(kind);
        // 52223 seconds are 870 minutes and 23 seconds. Storing the shown 870 again would give
        // 52200, so a save that wrote untouched boxes would lose 23 seconds each time.
        s.IceSeconds = 52223;
        s.PowerPlaySeconds = 10285;
        s.ShortHandedSeconds = 555;
        p.PlaysLeftWing = 2;
        p.FirstName = " Anton";  // a leading blank the box does not show
        team::PlayerEditForm f = team::DisplayPlayer(p, kind, team::kShowUserSalary);
        EXPECT_EQ(f[EditBox::TOI], "870");
        // An edit is judged against what the record would show, so hidden seconds, a flag of 2 or
        // a leading blank do not count as changes.
        EXPECT_FALSE(team::PlayerFormEdited(f, kind, team::kShowUserSalary, p));
        f[EditBox::Nickname] = "Lamp";
        EXPECT_TRUE(team::PlayerFormEdited(f, kind, team::kShowUserSalary, p));
        // The expected record is the original with just the nickname replaced, so the comparison
        // also covers the odd values set above.
        core::PlayerRecord want = p;
        want.Nickname = "Lamp";
        team::SaveStats(f, kind, team::kShowUserSalary, p);
        EXPECT_EQ(bytesOf(p), bytesOf(want)) << "kind " << kind;
        // Minutes typed are stored as minutes.
        f[EditBox::TOI] = "871";
        team::SaveStats(f, kind, team::kShowUserSalary, p);
        EXPECT_EQ(p.stats(kind).IceSeconds, 871 * 60);
        // Changing one time does not make the save round the others; the shown 171 minutes would
        // have become 10260.
        EXPECT_EQ(p.stats(kind).PowerPlaySeconds, 10285);
    }
}

TEST(PlayerEditForm, SaveConvertsTenthsMinutesAndHalves) {
    struct Case {
        EditBox box;
        std::string text;
        int want;
    };
    // Halves go to the even neighbour: 7.25 is 72.5 tenths and gives 72, while 7.75 is 77.5 and
    // gives 78; likewise 2.5 gives 2 and 3.5 gives 4. Minutes are multiplied before rounding, so
    // 12.5 becomes 750 seconds and not 720.
    const Case cases[] = {
        {EditBox::Offense, "7.25", 72},  {EditBox::Offense, "7.75", 78},       {EditBox::Offense, "10", 100},
        {EditBox::Passing, "2.5", 2},    {EditBox::Passing, "3.5", 4},         {EditBox::TOI, "12.5", 750},
        {EditBox::Weight, "180.5", 180}, {EditBox::PlusMinus, "-9999", -9999},
    };
    for (const Case& c : cases) {
        core::PlayerRecord p = fullPlayer();
        team::PlayerEditForm f = team::DisplayPlayer(p, 1, 0);
        f[c.box] = c.text;
        team::SaveStats(f, 1, 0, p);
        // Picks the field that belongs to the case's box; a box not listed here falls through to
        // plus/minus, so a new case needs its own branch.
        const int got = c.box == EditBox::Offense   ? p.OffenseRating
                        : c.box == EditBox::Passing ? p.PassingRating
                        : c.box == EditBox::TOI     ? p.Stats[0].IceSeconds
                        : c.box == EditBox::Weight  ? p.BodyWeight
                        : c.box == EditBox::Goals   ? p.Stats[0].Goals
                                                    : p.Stats[0].PlusMinus;
        EXPECT_EQ(got, c.want) << c.text;
    }
}

TEST(PlayerEditForm, SaveWritesTheShownKindOnly) {
    core::PlayerRecord p = fullPlayer();
    const core::PlayerRecord before = p;
    team::PlayerEditForm f = team::DisplayPlayer(p, 2, 0);
    f[EditBox::GP] = "12";
    // Fights may be set back to 0, unlike the penalty counts next to them.
    f[EditBox::Fights] = "0";
    f[EditBox::Minors] = "40";
    f[EditBox::Majors] = "9";
    // The first name holds 15 characters, so the text is cut after "Bartholomew-Max".
    f[EditBox::First] = "Bartholomew-Maximilian";
    f[EditBox::Nickname] = "  Ace  ";
    // The uniform number is kept as text, so its leading zero must survive.
    f[EditBox::Uniform] = "07";
    f[EditBox::Salary] = "99999";  // the value score is shown, not edited
    team::SaveStats(f, 2, team::kShowPlayerValue, p);
    EXPECT_EQ(p.Stats[1].GamesPlayed, 12);
    EXPECT_EQ(p.ReplayFights, 0);
    EXPECT_EQ(p.ReplayMinors, 40);
    EXPECT_EQ(p.ReplayMajors, 9);
    EXPECT_EQ(p.FirstName, "Bartholomew-Max");
    EXPECT_EQ(p.Nickname, "Ace");
    EXPECT_EQ(p.UniformNumber, "07");
    // Neither salary may take the typed 99999: the value rule makes the box read-only, and the
    // user's salary is not the one shown.
    EXPECT_EQ(p.Salary, before.Salary);
    EXPECT_EQ(p.HiddenSalary, before.HiddenSalary);
    // The real kind keeps its block, fights and penalties.
    EXPECT_EQ(p.Stats[0].GamesPlayed, before.Stats[0].GamesPlayed);
    EXPECT_EQ(p.RealFights, before.RealFights);
    EXPECT_EQ(p.RealMinors, before.RealMinors);
    EXPECT_EQ(p.RealMajors, before.RealMajors);
}

TEST(PlayerEditForm, SalaryAndSuspensionFollowTheirRules) {
    core::PlayerRecord p = fullPlayer();
    team::PlayerEditForm f = team::DisplayPlayer(p, 1, team::kShowUserSalary);
    // Under this rule the box edits HiddenSalary. A negative amount is dropped and 1250 stays,
    // while 1234.5 is rounded to the even 1234.
    f[EditBox::Salary] = "-5";
    team::SaveStats(f, 1, team::kShowUserSalary, p);
    EXPECT_EQ(p.HiddenSalary, 1250);
    f[EditBox::Salary] = "1234.5";
    team::SaveStats(f, 1, team::kShowUserSalary, p);
    EXPECT_EQ(p.HiddenSalary, 1234);

    p.SuspensionGames = 120;  // set by the league; the box cannot lower it
    // A typed 2 is within the box's own range, so it is the stored 120 that keeps it from being
    // saved.
    f[EditBox::Suspension] = "2";
    team::SaveStats(f, 1, team::kShowUserSalary, p);
    EXPECT_EQ(p.SuspensionGames, 120);
}

}  // namespace
