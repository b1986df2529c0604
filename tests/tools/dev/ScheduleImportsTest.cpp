/*
 * Checks two imports that replace the league's schedule from CSV files: one for a projection
 * season and one for a season as it was played. Small tests pin down how each reads its date text,
 * and the larger ones run the tool and compare the resulting games as visitor, home, month and
 * day. The two differ in how they match teams: the first ignores letter case and looks at teams up
 * to 80, the second is exact and goes up to 100. Both resolve every row before changing anything,
 * so a bad row leaves the schedule in memory and on disk as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/ScheduleImports.h"

namespace {

namespace fs = std::filesystem;
using pelvane::test::TeamToolLeague;

// Holds just the parts of a schedule record that come from the import file, so a whole schedule
// can be compared in one expression.
struct Game {
    int visitor, home, month, day;
};
// Keeps the order of the games, so the comparisons also check that they follow the rows of the
// file.
std::vector<Game> gamesOf(const std::vector<core::GameRecord>& games) {
    std::vector<Game> out;
    for (const core::GameRecord& g : games) out.push_back({g.VisitorTeam, g.HomeTeam, g.Month, g.Day});
    return out;
}
// Needed by EXPECT_EQ on vectors of games; it stands in the same namespace as Game so that the
// library's templates can find it.
bool operator==(const Game& a, const Game& b) {
    return a.visitor == b.visitor && a.home == b.home && a.month == b.month && a.day == b.day;
}

// ---------------------------------------------------------------- projection schedule

TEST(ProjectionSchedule, DateTextGivesMonthAndDay) {
    // A part that cannot be read gives 0: the single-digit day in "10/7/2011" and the month in
    // "x/07/11". The reader checks no range, so 13 comes back as a month.
    const struct {
        const char* text;
        int month, day;
    } cases[] = {
        {"10/07/11", 10, 7}, {"9/07/11", 9, 7}, {"13/01/12", 13, 1}, {"10/7/2011", 10, 0}, {"x/07/11", 0, 7}};
    for (const auto& c : cases) {
        const tools::ScheduleDate d = tools::ProjectionScheduleDate(c.text);
        EXPECT_EQ(d.Month, c.month) << c.text;
        EXPECT_EQ(d.Day, c.day) << c.text;
    }
}

TEST(ProjectionSchedule, ReplacesTheScheduleWithUnplayedComputerGames) {
    TeamToolLeague l(3, 20, 0);
    l.team(3).City = "Brackwater";  // two teams of one city: the higher number takes the game
    // The blanks around "brackwater" and its small letter must not stop the match. The names stand
    // visitor first, then home.
    TeamToolLeague::writeIn(l.ctx->league.LeagueFolder, "HK2011Schedule.csv",
                            "Aldmoor Town, brackwater ,10/07/11\nBrackwater,Aldmoor,11/15/11\n");
    tools::TeamToolTarget target = l.target();
    // Maps a club name used in the file to the city the team carries; without this entry "Aldmoor
    // Town" would match no team.
    target.ClubNames = {{"Aldmoor Town", "Aldmoor"}};
    ASSERT_TRUE(tools::ImportProjectionSchedule(target, l.prompter).Written);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{" 2"});
    EXPECT_TRUE(l.prompter.questions.empty());
    const std::vector<Game> want{{1, 3, 10, 7}, {3, 1, 11, 15}};
    EXPECT_EQ(gamesOf(l.ctx->league.ScheduleGames), want);
    for (const core::GameRecord& g : l.ctx->league.ScheduleGames) {
        EXPECT_EQ(g.Status, "U");
        EXPECT_EQ(g.CoachFlags[0], "C");
        EXPECT_EQ(g.CoachFlags[1], "C");
    }
    // On disk too, read back as the league's schedule.
    std::vector<core::GameRecord> read;
    // Loading again from the folder shows that the saved file holds the same games as the league
    // in memory.
    std::int16_t year = 0;
    core::LoadSchedule(l.fx.folder, l.ctx->league.Rules.ScheduleFileText,
                       core::ScheduleViewOf(l.ctx->league.Teams), read, year);
    EXPECT_EQ(gamesOf(read), want);
}

TEST(ProjectionSchedule, TheFilesShortClubNamesAreTheLeaguesCities) {
    TeamToolLeague l(4, 20, 0);
    l.team(1).City = "New York R";
    l.team(2).City = "New York I";
    l.team(3).City = "St. Louis";
    // A hex escape runs on for as long as hex digits follow; "l" is none, so the escape ends after
    // C5.
    l.team(4).City = "\xC5ldervoss";  // record text, any letter case
    TeamToolLeague::writeIn(l.ctx->league.LeagueFolder, "HK2011Schedule.csv",
                            "NY Rangers, NY Islanders, 10/07/11\nSt Louis,NY Rangers,10/08/11\n"
                            "\xE5LDERVOSS,St. Louis,10/09/11\n");
    // The target gets no club names here, so the short forms are resolved by the tool itself. "St
    // Louis" and "St. Louis" both lead to team 3.
    ASSERT_TRUE(tools::ImportProjectionSchedule(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{" 3"});
    EXPECT_EQ(gamesOf(l.ctx->league.ScheduleGames),
              (std::vector<Game>{{1, 2, 10, 7}, {3, 1, 10, 8}, {4, 3, 10, 9}}));
}

TEST(ProjectionSchedule, AnEmptyFileLeavesAnEmptySchedule) {
    TeamToolLeague l(2, 20, 0);
    TeamToolLeague::writeIn(l.ctx->league.LeagueFolder, "HK2011Schedule.csv", "");
    // Makes sure there is a schedule to lose; otherwise the empty file at the end would prove
    // nothing.
    ASSERT_FALSE(l.bytes("Sked.skd").empty());
    // An empty file is no error: the tool reports 0 games and writes a schedule of length zero.
    ASSERT_TRUE(tools::ImportProjectionSchedule(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{" 0"});
    EXPECT_TRUE(l.ctx->league.ScheduleGames.empty());
    EXPECT_TRUE(l.bytes("Sked.skd").empty());
}

TEST(ProjectionSchedule, TeamEightyIsTheLastTeamMatched) {
    TeamToolLeague l(2, 20, 0);
    TeamToolLeague::writeIn(l.ctx->league.LeagueFolder, "HK2011Schedule.csv", "Town 80,Aldmoor,10/07/11\n");
    l.ctx->league.Teams[80].Active = 1;
    l.ctx->league.Teams[80].City = "Town 80";
    // Team 81 of the same city would take the game as the higher number, were it looked at.
    l.ctx->league.Teams[81].Active = 1;
    l.ctx->league.Teams[81].City = "Town 80";
    ASSERT_TRUE(tools::ImportProjectionSchedule(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{" 1"});
    // Team 80 is the visitor because its name comes first in the row.
    EXPECT_EQ(gamesOf(l.ctx->league.ScheduleGames), (std::vector<Game>{{80, 1, 10, 7}}));
}

TEST(ProjectionSchedule, AnUnreadableRowStopsTheToolWithTheLeagueUnchanged) {
    // Two of the files start with a good row, so a tool that stored games while reading would be
    // caught. A month of 0 gives "Month Missing:" and a day of 0 gives "Month Day:".
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"Aldmoor,Brackwater,10/07/11\nAldmoor,Brackwater,00/07/11\n", "Month Missing:"},
        {"Aldmoor,Brackwater,10/7/2011\n", "Month Day:"},
        {"Aldmoor,Brackwater,10/07/11\nNowhere,Aldmoor,10/08/11\n", "Not Found:Nowhere"},
        {"Aldmoor,Town 90,10/07/11\n", "Not Found:Town 90"},  // teams above 80 are never matched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new league for each case, so that no case depends on what an earlier one left behind.
        TeamToolLeague l(2, 20, 0);
        TeamToolLeague::writeIn(l.ctx->league.LeagueFolder, "HK2011Schedule.csv", c.file);
        // Active and with the right city, so only its number can keep this team from being found.
        l.ctx->league.Teams[90].Active = 1;
        l.ctx->league.Teams[90].City = "Town 90";
        const platform::Bytes before = l.bytes("Sked.skd");
        const std::size_t games = l.ctx->league.ScheduleGames.size();
        EXPECT_FALSE(tools::ImportProjectionSchedule(l.target(), l.prompter).Written);
        EXPECT_EQ(l.prompter.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(l.bytes("Sked.skd"), before);
        EXPECT_EQ(l.ctx->league.ScheduleGames.size(), games);
    }
}

// ---------------------------------------------------------------- as-played schedule

TEST(AsPlayedSchedule, MonthByItsKeyAndDayFromTheShortenedDate) {
    // The month is looked up by the start of the text: "01/" and "1/" are both January, but May is
    // known only as "5/" and June not at all, which gives no value. The day is what follows the
    // slash once the last five characters are gone: 10/8/2024 leaves 10/8, so 8. Nothing is left
    // of "10/8", so its day is 0.
    const struct {
        const char* date;
        std::optional<int> month;
        int day;
    } cases[] = {
        {"10/8/2024", 10, 8},
        {"9/25/2024", 9, 25},
        {"12/31/2024", 12, 31},
        {"01/15/2025", 1, 15},
        {"1/5/2025", 1, 5},
        {"5/3/2025", 5, 3},
        {"05/3/2025", std::nullopt, 3},
        {"6/1/2025", std::nullopt, 1},
        {"10/0/2024", 10, 0},
        {"10/8", 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tools::AsPlayedMonth(c.date), c.month) << c.date;
        EXPECT_EQ(tools::AsPlayedDay(c.date), c.day) << c.date;
    }
}

TEST(AsPlayedSchedule, EachLayoutReadsItsFileIntoTheNewScheduleAndItsCopy) {
    struct Case {
        const char* what;
        tools::AsPlayedLayouts layouts;
        const char* fileName;
        const char* content;
    };
    // Each layout is chosen by the season: 2000 is listed, equals the short-date season or lies
    // within the second league's years. With none of these set, the common layout applies.
    tools::AsPlayedLayouts nine;
    nine.NineFieldSeasons = {2000};
    tools::AsPlayedLayouts shortDate;
    shortDate.ShortDateSeason = 2000;
    tools::AsPlayedLayouts secondLeague;
    secondLeague.SecondLeagueFirst = 1999;
    secondLeague.SecondLeagueLast = 2000;
    // The layouts differ in file name and in where the home team stands: third field in the common
    // and second-league files, fourth in the other two. The first four fields are headings in each
    // file, even where the rows are longer. The short-date file ends in an incomplete row, which
    // adds no game.
    const Case cases[] = {
        {"common",
         {},
         "HK2000Schedule.csv",
         "Date,Visitor,Home,Notes\n 10/8/2000 ,Aldmoor,Brackwater Foxes,x\n9/25/2000,Brackwater "
         "Foxes,Aldmoor,\n"},
        {"nine fields", nine, "HK2000Schedule.csv",
         "a,b,c,d\n10/8/2000,Aldmoor,5,Brackwater Foxes,4,a,b,c,d\n9/25/2000,Brackwater "
         "Foxes,1,Aldmoor,2,a,b,c,d\n"},
        {"short date", shortDate, "HK2000 Schedule.csv",
         "a,b,c,d\nSat 10/8/00,Aldmoor,x,Brackwater Foxes,a,b,c\nTue 9/25/00,Brackwater "
         "Foxes,x,Aldmoor,a,b,c\n"
         "Wed 9/26/00,Aldmoor"},
        {"second league", secondLeague, "HK2000WSchedule.csv",
         "a,b,c,d\n10/8/2000,Aldmoor,Brackwater Foxes,x\n9/25/2000,Brackwater Foxes,Aldmoor,x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamToolLeague l(2, 20, 0);
        // This import reads from the shared schedules folder, not from the league's own folder as
        // the projection import does.
        TeamToolLeague::writeIn(tools::DevFolders::under(l.tmp.path()).Schedules, c.fileName, c.content);
        tools::TeamToolTarget target = l.target();
        target.ClubNames = {{"Brackwater Foxes", "Brackwater"}};
        tools::ImportAsPlayedSchedule(target, l.prompter, c.layouts);
        EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"2"});
        // The short-date layout keeps six characters from the fifth, so its day is the month's
        // first digit: 10/8/0 gives 1 and 9/25/0 gives 9.
        const bool cut = std::string(c.what) == "short date";
        const std::vector<Game> want{{1, 2, 10, cut ? 1 : 8}, {2, 1, 9, cut ? 9 : 25}};
        EXPECT_EQ(gamesOf(l.ctx->league.ScheduleGames), want);
        // The league's rules now name the new file, so the next load of the schedule will use it.
        EXPECT_EQ(l.ctx->league.Rules.ScheduleFileText, "HK2000-As-Played-Schedule.skd");
        const platform::Bytes written = l.bytes("HK2000-As-Played-Schedule.skd");
        EXPECT_EQ(core::ScheduleGameCountForLength(written.size()), 2u);
        // The second copy must be identical byte for byte.
        EXPECT_EQ(l.bytes("Sked"), written);
    }
}

TEST(AsPlayedSchedule, AnUnknownMonthDayOrTeamStopsTheToolWithTheLeagueUnchanged) {
    // The bad row is the second game, which is why the messages carry the number 2. In the day
    // message the date appears already shortened, 10/0/2000 as 10/0.
    const struct {
        const char* row;
        const char* message;
    } cases[] = {
        {"05/3/2001,Aldmoor,Brackwater,x", "Missing month:05  05/3/2001  Game Number: 2"},
        {"10/0/2000,Aldmoor,Brackwater,x", "Missing day: 0   SkDate$(X):10/0  X: 2"},
        {"10/9/2000,Aldmoor,BRACKWATER,x", "Missing Team:BRACKWATER"},  // exact, case counts
        {"10/9/2000,Aldmoor,Town 101,x", "Missing Team:Town 101"},      // teams above 100 are never found
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TeamToolLeague l(2, 20, 0);
        l.ctx->league.Teams[101].City = "Town 101";
        TeamToolLeague::writeIn(tools::DevFolders::under(l.tmp.path()).Schedules, "HK2000Schedule.csv",
                                std::string("a,b,c,d\n10/8/2000,Aldmoor,Brackwater,x\n") + c.row + "\n");
        // Size and file name are noted first, since a failed run must change neither the games nor
        // the schedule the rules point to.
        const std::size_t games = l.ctx->league.ScheduleGames.size();
        const std::string fileName = l.ctx->league.Rules.ScheduleFileText;
        EXPECT_FALSE(tools::ImportAsPlayedSchedule(l.target(), l.prompter).Written);
        EXPECT_EQ(l.prompter.messages, std::vector<std::string>{c.message});
        // Neither output file may exist after a failure, not even with the one good game in it.
        EXPECT_FALSE(fs::exists(l.fx.folder / "HK2000-As-Played-Schedule.skd"));
        EXPECT_FALSE(fs::exists(l.fx.folder / "Sked"));
        EXPECT_EQ(l.ctx->league.ScheduleGames.size(), games);
        EXPECT_EQ(l.ctx->league.Rules.ScheduleFileText, fileName);
    }
}

TEST(AsPlayedSchedule, TeamOneHundredIsTheLastTeamFound) {
    TeamToolLeague l(2, 20, 0);
    l.ctx->league.Teams[100].City = "Town 100";  // found whether active or not
    TeamToolLeague::writeIn(tools::DevFolders::under(l.tmp.path()).Schedules, "HK2000Schedule.csv",
                            "a,b,c,d\n10/8/2000,Town 100,Aldmoor,x\n");
    // Only the city was set for team 100, and that is enough: unlike the projection import, this
    // one does not ask for an active team.
    tools::ImportAsPlayedSchedule(l.target(), l.prompter);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"1"});
    EXPECT_EQ(gamesOf(l.ctx->league.ScheduleGames), (std::vector<Game>{{100, 1, 10, 8}}));
}

// The clubs' full names become the cities the league's teams carry; the Rangers were plain
// "New York" up to 1960.
TEST(AsPlayedSchedule, ClubNamesBecomeTheTeamsCitiesByEra) {
    // 1960 is the last year with the plain city name, so the rows cover a year before the change,
    // the last year itself and one after it.
    const struct {
        int year;
        const char* rangersCity;
    } cases[] = {{1955, "New York"}, {1960, "New York"}, {1970, "New York R"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        TeamToolLeague l(3, 20, 0);
        // Team 1's season year decides which file is opened and which era's names apply. The dates
        // in the rows say 1999 in each case, and their year plays no part.
        l.team(1).SeasonYear = static_cast<std::int16_t>(c.year);
        l.team(1).City = c.rangersCity;
        l.team(2).City = "St. Louis";
        l.team(3).City = "Chicago";
        TeamToolLeague::writeIn(tools::DevFolders::under(l.tmp.path()).Schedules,
                                "HK" + std::to_string(c.year) + "Schedule.csv",
                                "a,b,c,d\n10/8/1999,New York Rangers,St. Louis Blues,x\n"
                                "10/9/1999,Chicago Black Hawks,New York Rangers,x\n");
        tools::ImportAsPlayedSchedule(l.target(), l.prompter);
        EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"2"});
        EXPECT_EQ(gamesOf(l.ctx->league.ScheduleGames), (std::vector<Game>{{1, 2, 10, 8}, {3, 1, 10, 9}}));
    }
}

}  // namespace
