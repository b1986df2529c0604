// The opening screen's gathered data: recent and upcoming games, the statistics kind, the
// standings caption, the fight total, and nothing gathered during a game.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/PlayerFile.h"
#include "core/teamload/SideRatings.h"
#include "shell/NewsData.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace {

// Only the month names a test passes on to the row builders, so the expected dates below depend on
// this one list.
core::SeasonMonthNameList monthNames() { return pelvane::test::SeasonMonthNames(); }

// The table has its full size because teams are reached by number, and only slots 1 and 2 get a
// city. One city carries trailing blanks and the other none, so the expected texts also show that
// the padding is cut off.
core::League twoTeams() {
    core::League league;
    league.Teams.resize(core::kTeamTableSize);
    league.Teams[1].City = "Northport           ";
    league.Teams[2].City = "Southend";
    return league;
}

// The status defaults to "U", which the upcoming list accepts. A test passes "P" where it needs a
// played game.
core::GameRecord game(int visitor, int home, int month, int day, const char* status = "U") {
    core::GameRecord g;
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status = status;
    return g;
}

}  // namespace

TEST(NewsRecentGames, NewestHundredBetweenLeagueTeams) {
    core::League league = twoTeams();
    // Scores and overtime kinds follow from n, so a row can be traced back to its game. Game n
    // sits at index n - 1.
    for (int n = 1; n <= 150; ++n) {
        core::GameRecord g = game(1, 2, 1, 12, "P");
        g.VisitorScore = static_cast<std::int16_t>(n % 7);
        g.HomeScore = 2;
        g.OvertimeKind = static_cast<std::uint8_t>(n % 3);
        g.BoxFile = "BOX" + std::to_string(n) + ".BOX  ";
        league.PlayedGames.push_back(g);
    }
    // Index 149 is the game with n = 150, the newest one. With it skipped the rows start at 149,
    // and one hundred rows reach down to 50.
    league.PlayedGames[149].HomeTeam = 289;  // not a league team: skipped, not counted
    const auto rows = shell::RecentGameRows(league, monthNames());
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0].BoxFile, "BOX149.BOX");
    EXPECT_EQ(rows[0].Date, "Jan 12");
    // For n = 149 the visitors have 149 % 7 = 2 goals and the kind is 149 % 3 = 2, a shootout. The
    // game before it gives 1 and 1, overtime, and n = 147 gives 0 and 0, which adds no suffix.
    EXPECT_EQ(rows[0].Result, "Northport 2 Southend 2 (SO)");
    EXPECT_EQ(rows[1].Result, "Northport 1 Southend 2 (OT)");
    EXPECT_EQ(rows[2].Result, "Northport 0 Southend 2");
    EXPECT_EQ(rows[99].BoxFile, "BOX50.BOX");
}

TEST(NewsUpcomingGames, SeptemberToAugustAtMostTwoHundred) {
    core::League league = twoTeams();
    // Indexes 5, 6 and 7 must drop out: a game with status "P", a month 13 and an April 32. The
    // others are out of calendar order, and 0 and 4 share January 5 to show that equal days keep
    // their schedule order.
    league.ScheduleGames = {game(1, 2, 1, 5), game(2, 1, 10, 3),      game(1, 2, 9, 30), game(1, 2, 8, 1),
                            game(2, 1, 1, 5), game(1, 2, 10, 2, "P"), game(1, 2, 13, 1), game(1, 2, 4, 32)};
    auto rows = shell::UpcomingGameRows(league, monthNames());
    std::vector<int> order;
    for (const auto& r : rows) order.push_back(r.ScheduleIndex);
    // September, October, January (schedule order within the day), August.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0, 4, 3}));
    EXPECT_EQ(rows[0].Match, "Northport @ Southend");
    EXPECT_EQ(rows[0].FullDate, "September 30");
    EXPECT_EQ(rows[2].Date, "Jan 5");

    league.ScheduleGames.assign(250, game(1, 2, 11, 1));
    EXPECT_EQ(shell::UpcomingGameRows(league, monthNames()).size(), 200u);
    // The 250 games stay in the schedule, so the empty result comes from the flag alone.
    league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    EXPECT_TRUE(shell::UpcomingGameRows(league, monthNames()).empty());
}

TEST(NewsData, RealStatisticsBeforeTheReplayAndTheFightTotal) {
    // The two totals lie on either side of the limit: 49 leaves the flag at 0 and 50 sets it to 1.
    for (int fights : {49, 50}) {
        pelvane::test::ProgramHome home;
        core::LeaguePlayers players = core::readLeaguePlayers(home.league.folder);
        // Clearing every player first makes the single value set on players[1] the total of the
        // whole league.
        for (core::PlayerRecord& p : players) p.RealFights = 0;
        players[1].RealFights = static_cast<std::uint8_t>(fights);
        // The players must be on disk before the program starts, since the session's own copy is
        // checked against the same flag at the end.
        core::saveLeaguePlayers(home.league.folder, players);
        pelvane::test::StartedProgram program(home);
        core::Session& s = program.session;
        // Taken before the news is gathered, so the last checks can show that gathering changed
        // neither the saved players nor those in memory.
        const int engineFlag = core::RealFightDataFlagOf(core::readLeaguePlayers(home.league.folder));
        s.league.Rules.LeagueRules.HideRealStats = 1;

        ASSERT_TRUE(shell::SetNews(s, program.state));
        const shell::NewsData& news = program.state.News;
        EXPECT_EQ(news.GridStatsKind, 1);
        EXPECT_EQ(news.NewsStatsKind, 2);
        EXPECT_EQ(news.StandingsCaption, " Real Standings ");
        EXPECT_EQ(news.LeaderPictureList.size(), 10u + 4u);
        EXPECT_EQ(news.LeaderPictureTeams[1], 1);
        EXPECT_GT(news.PlayerGrid.rows(), 1);
        EXPECT_EQ(news.TeamGrid.rows(), 5);
        EXPECT_EQ(news.LeagueFightTotal, fights);
        EXPECT_EQ(news.LeagueFightFlag, fights >= 50 ? 1 : 0);
        EXPECT_EQ(engineFlag, fights >= 50 ? 1 : 0);
        // The engine's fight rule still comes from the players alone.
        EXPECT_EQ(core::RealFightDataFlagOf(core::readLeaguePlayers(home.league.folder)), engineFlag);
        EXPECT_EQ(core::RealFightDataFlagOf(s.league.Players), engineFlag);
    }
}

TEST(NewsData, NothingIsGatheredDuringAGame) {
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    program.state.SetGameInProgress(true);
    EXPECT_FALSE(shell::SetNews(program.session, program.state));
    EXPECT_FALSE(program.state.News.Built);
    EXPECT_TRUE(program.state.News.LeaderPictureList.empty());
}

// With no league open (another program holds it, say) nothing is gathered, the news of the league
// before it go, and no league file is made in the folder the program was started from.
TEST(NewsData, WithNoLeagueOpenNothingIsReadAndNoFileIsMade) {
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    // The first gathering has to fill the list, or its being empty later would not prove that the
    // old news was cleared.
    ASSERT_TRUE(shell::SetNews(program.session, program.state));
    ASSERT_FALSE(program.state.News.LeaderPictureList.empty());
    pelvane::test::TempFolder startedIn;
    // The current folder belongs to the whole process. It is put back before the checks and before
    // the temporary folder goes, so later tests don't start in a removed folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(startedIn.path());
    // With no folder name, a file name joined to it would be relative and land in the current
    // folder, which is why that folder is an empty temporary one here.
    program.session.league.LeagueFolder.clear();
    const bool gathered = shell::SetNews(program.session, program.state);
    std::filesystem::current_path(before);
    EXPECT_FALSE(gathered);
    EXPECT_TRUE(program.state.News.LeaderPictureList.empty());
    EXPECT_TRUE(std::filesystem::is_empty(startedIn.path()));
}
