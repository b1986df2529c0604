/*
 * These tests check schedule editing on small hand-made lists of games: the day grid and team
 * list, the printed schedule, the CSV export and import, adding a game, coach flags, double
 * booking, the sorted save and the shuffle. Each test builds its own teams and games with the two
 * helpers below and shares no state with the others, so they run in any order. Teams are numbered
 * from 1 by their slot in the table, and games from 1 by their place in the list. Only the sorted
 * save goes to disk, in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/records/ScheduleFiles.h"
#include "season/ScheduleEditing.h"
#include "support/TempFolder.h"
#include "tests/support/SeasonMonths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace schedule_editing_test {

namespace {

using core::GameRecord;
using season::ScheduleDate;

core::SeasonMonthNameList monthNames() { return pelvane::test::SeasonMonthNames(); }

// Slots 1 to count are active and slot 0 stays as constructed, so a team's number is its index.
// The table has its full size whatever the count, which lets the shuffle test switch on slots 13
// and 14 after asking for four teams.
core::TeamTable teams(int count) {
    core::TeamTable t(core::kTeamTableSize);
    for (int i = 1; i <= count; ++i) {
        t[static_cast<std::size_t>(i)].Active = 1;
        t[static_cast<std::size_t>(i)].City = "Team" + std::to_string(i);
        // The name is filled with blanks to 20 characters, so the expected texts further down also
        // prove trimming: "Team1 @ Team2" has no run of blanks after Team1.
        t[static_cast<std::size_t>(i)].City.resize(20, ' ');
    }
    return t;
}

// Both sides get a computer coach and the game is unplayed unless a status is given. Month and day
// are narrowed to 8 bits and teams to 16 without a check, so pass values that fit.
GameRecord game(int month, int day, int visitor, int home, const char* status = "U") {
    GameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.Status = status;
    g.CoachFlags = {"C", "C"};
    return g;
}

TEST(ScheduleEditing, DayGridShowsStatusScoresAndRepairsUnknownLetters) {
    std::vector<GameRecord> games = {game(10, 5, 1, 2, "P"), game(10, 5, 3, 4, "X"), game(10, 6, 1, 3),
                                     game(10, 5, 2, 4, "N"), game(10, 5, 1, 4, "D")};
    games[0].VisitorScore = 3;
    games[0].HomeScore = 2;
    games[0].OvertimeKind = 2;
    games[0].RecordAfterGame = {"5-4-1     ", "3-6-1"};
    games[0].GameStars = {"A Star", "B Star", "C Star"};
    // The list is passed to be changed: the unknown status "X" of the second game is shown as
    // "Unplayed" and is also rewritten to "U" in the list itself.
    auto rows = season::DaySkedRows(games, teams(4), {10, 5});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells[0], " 3-2 (so)");
    EXPECT_EQ(rows[0].cells[1], "Team1 (5-4-1");
    EXPECT_EQ(rows[0].cells[5], "A Star");
    EXPECT_EQ(rows[1].cells[0], "Unplayed");
    EXPECT_EQ(games[1].Status, "U");
    EXPECT_EQ(rows[1].cells[1], "Team3");
    EXPECT_EQ(rows[1].cells[5], "");
    EXPECT_EQ(rows[2].cells[0], "Play Now");
    EXPECT_EQ(rows[3].cells[0], "Deleted");
    // The number is the game's place in the whole schedule, not in the day. The 6 October game is
    // left out of the grid, so the fourth row is the game at index 4, number 5.
    EXPECT_EQ(rows[3].game, 5);
}

TEST(ScheduleEditing, EarliestUnplayedDateInSeasonOrder) {
    // An empty schedule still gives a date, 30 September, the day before the October start of the
    // season order.
    EXPECT_EQ(season::EarliestUnplayedDate({}), (ScheduleDate{9, 30}));
    std::vector<GameRecord> games = {game(1, 4, 1, 2), game(10, 12, 1, 2, "P"), game(11, 3, 1, 2),
                                     game(11, 2, 2, 1)};
    // The played 12 October game is passed over. January follows November in season order, so 4
    // January loses, and 2 November wins though it stands after 3 November in the list.
    EXPECT_EQ(season::EarliestUnplayedDate(games), (ScheduleDate{11, 2}));
}

TEST(ScheduleEditing, TeamScheduleListStartsInMay) {
    std::vector<GameRecord> games = {game(10, 5, 1, 2, "P"), game(5, 3, 2, 1), game(11, 12, 3, 1)};
    games[0].VisitorScore = 4;
    games[0].HomeScore = 1;
    games[0].OvertimeKind = 1;
    auto lines = season::TeamScheduleLines(games, teams(3), monthNames(), 1);
    ASSERT_EQ(lines.size(), 3u);
    // The lines are sorted by date from May on, so each keeps its game's number in the schedule:
    // the May game comes first but is game 2.
    EXPECT_EQ(lines[0].game, 2);
    EXPECT_EQ(lines[0].text, "May 3      Team2    ");
    // For an away game the opponent has an "@", the listed team's own score stands before the name
    // and the opponent's after it. Team 1 visited and won 4 to 1, in overtime. In the unplayed
    // home games the score places stay blank.
    EXPECT_EQ(lines[1].text, "Oct 5   4 @Team2   1 (ot)");
    EXPECT_EQ(lines[2].text, "Nov 12     Team3    ");
    EXPECT_EQ(season::TeamScheduleCaption(3, teams(3), 1), " 3 Games Scheduled For Team1");
}

TEST(ScheduleEditing, PrintedScheduleAndCsvRows) {
    std::vector<GameRecord> games = {game(10, 30, 1, 2), game(10, 5, 2, 1, "D"), game(11, 1, 2, 1, "P"),
                                     game(11, 2, 1, 2, "N")};
    games[2].VisitorScore = 3;
    games[2].HomeScore = 2;
    auto lines = season::PrintScheduleLines(games, teams(2), monthNames());
    // Two heading lines and two games. The deleted game and the "N" game are both left out here,
    // while the CSV rows below leave out only the deleted one and so count three.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Schedule");
    EXPECT_EQ(lines[2], "October  30    Team1 @ Team2");
    EXPECT_EQ(lines[3], "November  1    Team2 3 Team1 2");
    auto rows = season::CsvScheduleRows(games, teams(2), monthNames());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0] + "," + rows[0][1] + "," + rows[0][2] + "," + rows[0][3], "October,30,Team1,Team2");
    EXPECT_EQ(rows[2][0], "November");
}

// The CSV import reads a file of n games (a line each) whose game `bad` has the given fields.
std::string csvWith(int n, int bad, const std::string& badLine) {
    std::string csv;
    // A good line is a whole game between Team1 and Team2, so the table used for reading needs at
    // least two teams. With bad outside 1 to n, every line is good.
    for (int k = 1; k <= n; ++k) csv += k == bad ? badLine + "\r\n" : "Oct,14,Team1,Team2\r\n";
    return csv;
}

TEST(ScheduleEditing, CsvImportReadsBackWhatTheExportWrites) {
    core::TeamTable t = teams(3);
    t[1].SeasonYear = 2003;
    // The three statuses differ on purpose: the CSV rows carry only month, day and the two teams,
    // so "P" and "N" are lost and come back as "U".
    const std::vector<GameRecord> games = {game(10, 30, 1, 2), game(2, 28, 3, 1, "P"), game(4, 9, 2, 3, "N")};
    std::string csv;
    for (const auto& row : season::CsvScheduleRows(games, t, monthNames()))
        csv += row[0] + "," + row[1] + "," + row[2] + "," + row[3] + "\r\n";
    const auto read = season::ReadCsvSchedule(csv, t);
    ASSERT_EQ(read.problem, "");
    ASSERT_EQ(read.games.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.games[i].Month, games[i].Month);
        EXPECT_EQ(read.games[i].Day, games[i].Day);
        EXPECT_EQ(read.games[i].VisitorTeam, games[i].VisitorTeam);
        EXPECT_EQ(read.games[i].HomeTeam, games[i].HomeTeam);
        EXPECT_EQ(read.games[i].Status, "U");  // every game read is to be played, by computer coaches
        EXPECT_EQ(read.games[i].CoachFlags[0], "C");
        EXPECT_EQ(read.games[i].CoachFlags[1], "C");
        EXPECT_EQ(read.games[i].Year, 2003);  // team slot 1's year
    }
}

TEST(ScheduleEditing, CsvImportReadsAStreamOfFieldsFourToAGame) {
    core::TeamTable t = teams(3);
    t[3].Active = 0;  // a slot not in use still names a team
    struct Case {
        const char* csv;
        std::size_t games;
    };
    for (const Case& c : {
             Case{"\"Oct\", \"14\", \"Team1\", \"Team3\"\r\n", 1},  // every field quoted
             Case{"Oct,14\r\nTeam1,Team3\r\n", 1},                  // a game split over two lines
             Case{"Oct,14,Team1\nTeam3,Nov,2,team2,TEAM1\n", 2},    // 3 fields, then 5
             Case{"  oct ,  14 ,  team1  , team3  ", 1},            // blanks and case aside
             Case{"", 0},                                           // an empty file empties the schedule
         }) {
        const auto read = season::ReadCsvSchedule(c.csv, t);
        EXPECT_EQ(read.problem, "") << c.csv;
        ASSERT_EQ(read.games.size(), c.games) << c.csv;
        // An empty schedule has no first game to look at, so the field checks must be skipped.
        if (c.games == 0) continue;
        EXPECT_EQ(read.games[0].Month, 10) << c.csv;
        EXPECT_EQ(read.games[0].Day, 14) << c.csv;
        EXPECT_EQ(read.games[0].VisitorTeam, 1) << c.csv;
        EXPECT_EQ(read.games[0].HomeTeam, 3) << c.csv;
    }
    // Seven fields do not divide into games of four, so the whole file is refused, the complete
    // first game included.
    EXPECT_EQ(season::ReadCsvSchedule("Oct,14,Team1,Team2\nOct,15,Team1\n", t).problem,
              "This file is not in the proper format!");
    // Two slots of one name: the last one is the team.
    t[3].City = "team1";
    // Names match in any letter case, so "team1" in slot 3 hides "Team1" in slot 1, even though
    // slot 3 is not active.
    EXPECT_EQ(season::ReadCsvSchedule("Oct,14,Team1,Team2", t).games.at(0).VisitorTeam, 3);
}

TEST(ScheduleEditing, CsvImportMonthsAreNumbersOrThreeLetters) {
    struct Case {
        const char* field;
        int month;  // 0: refused
    };
    // Of a word only the first three letters count, so "Decembre" reads as 12 and "Ma" is too
    // short. A number is checked against the range before it is rounded, and a half goes to the
    // even side: 11.5 gives 12 and 10.5 gives 10, but 12.5 is already above 12 and is refused.
    for (const Case& c : {Case{"Sept", 9}, Case{"SEP", 9}, Case{"September", 9}, Case{"9.4", 9}, Case{"9", 9},
                          Case{"11.5", 12}, Case{"10.5", 10}, Case{"1", 1}, Case{"12", 12}, Case{"12.5", 0},
                          Case{"Decembre", 12}, Case{"febr", 2}, Case{"13", 0}, Case{"0", 0}, Case{"Xyz", 0},
                          Case{"Ma", 0}, Case{"", 0}}) {
        // The field under test sits in game 7, after six good games, so a refusal must both name
        // the right game and drop the games already read.
        const auto read =
            season::ReadCsvSchedule(csvWith(7, 7, std::string(c.field) + ",3,Team1,Team2"), teams(2));
        if (c.month == 0) {
            EXPECT_EQ(read.problem, "Invalid MonthCt: " + std::string(c.field) + " Game: 7") << c.field;
            EXPECT_TRUE(read.games.empty());
        } else {
            // This must stop the test on failure, since the next line reads the seventh game.
            ASSERT_EQ(read.games.size(), 7u) << c.field << " " << read.problem;
            EXPECT_EQ(read.games[6].Month, c.month) << c.field;
        }
    }
}

TEST(ScheduleEditing, CsvImportDaysFitTheMonthAndTheFirstBadFieldStops) {
    struct Case {
        const char* line;
        const char* problem;  // "" when the game reads
    };
    // The message puts a 0 before the day as it was typed, whatever it is: 30 shows as "030", 0 as
    // "00" and x as "0x". The end of the message repeats the field unchanged.
    for (const Case& c : {
             Case{"Feb,29,Team1,Team2", ""},
             Case{"Feb,30,Team1,Team2", "Game#: 7 Day: 030 Invalid Day For February : 30"},
             Case{"Apr,31,Team1,Team2", ""},
             Case{"Apr,32,Team1,Team2", "Game#: 7 Day: 032 Invalid Day For April : 32"},
             Case{"Apr,0,Team1,Team2", "Game#: 7 Day: 00 Invalid Day For April : 0"},
             Case{"Apr,x,Team1,Team2", "Game#: 7 Day: 0x Invalid Day For April : x"},
             Case{"Apr,3,Team9,Team2", "Invalid Team: Team9"},
             Case{"Apr,3,Team1,Team9", "Invalid Team: Team9"},
             Case{"Apr,3,,Team2", "Invalid Team: "},
         }) {
        // The tested line is game 7 of 8, with good games on both sides, so the count is 8 when it
        // reads and 0 when it is refused, never a part of the file.
        const auto read = season::ReadCsvSchedule(csvWith(8, 7, c.line), teams(2));
        EXPECT_EQ(read.problem, c.problem) << c.line;
        EXPECT_EQ(read.games.size(), std::string(c.problem).empty() ? 8u : 0u) << c.line;
    }
    // Months and days of every game are checked before any team: a bad team in game 1 waits
    // for a bad month in game 2; a header line stops at game 1.
    EXPECT_EQ(season::ReadCsvSchedule("Oct,1,Nowhere,Team1\nXyz,1,Team1,Team2\n", teams(2)).problem,
              "Invalid MonthCt: Xyz Game: 2");
    EXPECT_EQ(season::ReadCsvSchedule("Month, Day, Visitor, Home\nOct,1,Team1,Team2\n", teams(2)).problem,
              "Invalid MonthCt: Month Game: 1");
    // Days are rounded once they passed.
    EXPECT_EQ(season::ReadCsvSchedule("Oct,14.5,Team1,Team2", teams(2)).games.at(0).Day, 14);
}

TEST(ScheduleEditing, AddGameChecksAndStartsFromACleanRecord) {
    std::vector<GameRecord> games;
    // The result is the text of the problem, or empty when the game was added. Team 0 stands for
    // no team selected.
    EXPECT_EQ(*season::AddScheduleGame(games, 0, 2, {10, 1}), "You must select two teams for a game!");
    EXPECT_EQ(*season::AddScheduleGame(games, 2, 2, {10, 1}),
              "You must select two different teams for a game!");
    EXPECT_EQ(*season::AddScheduleGame(games, 1, 2, {0, 1}),
              "You must specify a Month and Day for this game!");
    EXPECT_FALSE(season::AddScheduleGame(games, 1, 2, {10, 1}));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].Status, "U");
    EXPECT_EQ(games[0].CoachFlags[1], "C");
    EXPECT_TRUE(games[0].BoxFile.empty());
    EXPECT_EQ(games[0].OvertimeKind, 0);
    games.resize(core::kMaxScheduleGames);
    // At the limit the call returns a problem and must leave the list at its size.
    EXPECT_TRUE(season::AddScheduleGame(games, 1, 2, {10, 1}));
    EXPECT_EQ(games.size(), core::kMaxScheduleGames);
}

TEST(ScheduleEditing, CoachFlagsAndDoubleBooking) {
    std::vector<GameRecord> games = {game(10, 5, 1, 2), game(10, 5, 3, 1), game(10, 6, 2, 3)};
    games[2].CoachFlags = {"X", "H"};
    season::ToggleCoach(games[2].CoachFlags[0]);
    season::ToggleCoach(games[2].CoachFlags[1]);
    // The toggle turns "H" into "C" but leaves a letter it does not know as it is.
    EXPECT_EQ(games[2].CoachFlags[0], "X");
    EXPECT_EQ(games[2].CoachFlags[1], "C");
    season::SetFavouriteTeamHuman(games, 1);
    // Only the favourite team's own side becomes human: the visitor's flag in game 1, the home
    // flag in game 2, where the other side keeps its "C".
    EXPECT_EQ(games[0].CoachFlags[0], "H");
    EXPECT_EQ(games[1].CoachFlags[1], "H");
    EXPECT_EQ(games[1].CoachFlags[0], "C");
    // The arguments after the list are the game being edited, then the team. Team 1 also plays in
    // game 2 on that day, so it is booked twice.
    EXPECT_TRUE(season::TeamPlaysOnDate(games, 1, 1, {10, 5}));
    EXPECT_FALSE(season::TeamPlaysOnDate(games, 1, 2, {10, 5}));  // its own game never counts
    EXPECT_FALSE(season::TeamPlaysOnDate(games, 3, 2, {10, 6}));
}

TEST(ScheduleEditing, SortedSaveRunsOctoberToSeptember) {
    pelvane::test::TempFolder tmp;
    std::vector<GameRecord> games = {game(9, 20, 1, 2),  game(1, 4, 2, 1),      game(10, 30, 1, 2),
                                     game(10, 30, 2, 1), game(4, 1, 1, 2, "D"), game(0, 3, 1, 2),
                                     game(10, 12, 0, 2)};
    season::UnloadSortedSchedule(tmp.path(), "Sked.skd", games, 2000, 2000);
    EXPECT_EQ(games.size(), 7u);  // memory keeps its order
    std::vector<GameRecord> back;
    std::int16_t year = 0;
    core::ScheduleTeamView view;
    view.Active.assign(289, true);
    core::LoadSchedule(tmp.path(), "Sked.skd", view, back, year);
    // Three of the seven are not written: the deleted game, the one with month 0 and the one with
    // team 0 as visitor.
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0].HomeTeam, 2);  // the two 30 October games keep their order
    EXPECT_EQ(back[1].HomeTeam, 1);
    EXPECT_EQ(back[2].Month, 1);
    EXPECT_EQ(back[3].Month, 9);
}

TEST(ScheduleEditing, ShuffleKeepsCountAndUnplayedDatesAndSwapsOnlyRivals) {
    core::TeamTable t = teams(4);
    t[13].Active = 1;
    t[14].Active = 1;
    std::vector<GameRecord> games;
    for (int d = 1; d <= 28; ++d) {
        // The two teams are neighbours in a cycle of four, so no game pairs a team with itself:
        // day 3 gives teams 4 and 1.
        games.push_back(game(10, d, 1 + d % 4, 1 + (d + 1) % 4));
        // The first four November games are played, so the shuffle also meets games that are not
        // open for change.
        games.push_back(game(11, d, 13, 14, d < 5 ? "P" : "U"));
    }
    games.push_back(game(10, 30, 1, 13));
    auto datesOf = [](const std::vector<GameRecord>& gs) {
        // A multiset keeps repeated dates, so losing one of two games on a day would show. Which
        // game holds which date is left free, since the shuffle may trade them.
        std::multiset<std::pair<int, int>> s;
        for (const auto& g : gs)
            if (g.Status == "U") s.insert({g.Month, g.Day});
        return s;
    };
    const auto before = games;
    core::Dice dice(5);
    ASSERT_TRUE(season::ShuffleScheduleROUTINE(games, season::ShuffleTeamsOf(t), dice));
    EXPECT_EQ(games.size(), before.size());
    EXPECT_EQ(datesOf(games), datesOf(before));
    // Teams 1 to 4 give (n - 1) / 12 = 0, teams 13 and 14 give 1. The last game pairs team 1 with
    // team 13, so its two sides must each stay in their own block.
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Teams only trade places with a rival of their block of twelve.
        EXPECT_EQ((games[i].VisitorTeam - 1) / 12, (before[i].VisitorTeam - 1) / 12);
        EXPECT_EQ((games[i].HomeTeam - 1) / 12, (before[i].HomeTeam - 1) / 12);
    }
    EXPECT_NE(games.back().Day, 29);
    EXPECT_EQ(games.back().Day, 30);  // days past the 28th never trade

    // No active team: refused instead of drawing for ever.
    core::Dice d2(1);
    EXPECT_FALSE(season::ShuffleScheduleROUTINE(games, season::ShuffleTeamsOf(teams(0)), d2));
}

}  // namespace

}  // namespace schedule_editing_test
