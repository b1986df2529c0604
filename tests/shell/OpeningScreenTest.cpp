// What the opening screen draws, without a window: the season mode, the playoff command, the
// standings pages and bracket lines, the favourite team's snapshot, its pictures and its links.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/league/LeagueLogo.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "shell/OpeningScreen.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace {

// Builds a league whose team table is full size and indexed by team number, with only the listed
// teams active. Each listed team gets the city "City" plus its number and the season 2024. An
// empty list gives a league with no active team, for tests that switch on whole ranges themselves.
core::League leagueWith(std::initializer_list<int> teams) {
    core::League league;
    // Both tables take their full size before the loop, because a team number is used directly as
    // an index. A number of kTeamTableSize or more would write past the end.
    league.Teams.resize(core::kTeamTableSize);
    league.Plans.resize(core::kTeamTableSize);
    for (int t : teams) {
        auto& team = league.Teams[static_cast<std::size_t>(t)];
        team.Active = 1;
        team.City = "City" + std::to_string(t);
        team.SeasonYear = 2024;
    }
    return league;
}

// The news of a league: its groups and team grid, as the data builder leaves them.
shell::NewsData newsOf(const core::League& league) {
    shell::NewsData news;
    // The groups come first because the grid is built from them. Both are computed results: a test
    // that changes the league's rules afterwards has to call this again to see the change.
    core::ComputeDivisionGroups(news.Groups, league.Teams);
    core::TeamGridInputs in{2, false, &league.Teams, &league.PlayedGames, &league.Rules.LeagueRules, {}};
    news.TeamGrid = core::BuildTeamGrid(in, news.Groups);
    return news;
}

// Returns the text of one cell in a team's standings row, or "none" when the team has no such
// cell. SlabTeams runs parallel to Items, so the first entry with the team's number is column 0
// and the row's other cells follow it: column 5 is the sixth cell.
std::string textOf(const shell::StandingsPaint& p, int team, int column) {
    for (std::size_t i = 0; i + column < p.Items.size(); ++i)
        if (p.SlabTeams[i] == team) return p.Items[i + static_cast<std::size_t>(column)].text;
    return "none";
}

// The snapshot of `team` painted from the news of these players, on a panel `height` tall.
shell::SnapshotPaint paintSnapshot(const core::League& league, core::PlayerTable& table, int team = 3,
                                   double height = 30000) {
    // One flag for each player, all cleared, sized to the table before the player grid is built
    // from it. This write is why the table is taken as non-const.
    table.HasMergedRecord.assign(table.Players.size(), 0);
    const core::EraTable era;
    shell::NewsData news;
    // The grid is built for 2, the same number the snapshot tests use in stats(2) when they fill
    // in a player. Change the two together.
    news.PlayerGrid = core::BuildPlayerGrid(2, table, league.Teams, era);
    const core::SeasonMonthNameList names{};
    // The inputs are filled by position and point at locals of this function, so they are good for
    // this one call only. The month names are left empty here; the test that reads game dates
    // builds its own inputs.
    return shell::PaintFavouriteTeam(
        {&league, &table, &news, &names, team, 15000, height, 240, 12000, 28000, 300});
}
}  // namespace

TEST(OpeningSeasonMode, ShortNamesAndPlayoffFolders) {
    core::League league = leagueWith({1});
    // Two characters are too few for a name, so the season year stands in: the 2024 that
    // leagueWith gave team 1. " ABC " below has three once its spaces are trimmed, and is shown.
    league.Rules.LeagueRules.LeagueName = "AB";
    shell::SeasonMode mode = shell::SeasonModeOf(league);
    EXPECT_EQ(mode.Text, "2024\rRegular Season");
    EXPECT_EQ(mode.Back, platform::Rgb(0, 128, 128));  // teal
    league.Rules.LeagueRules.LeagueName = " ABC ";
    EXPECT_EQ(shell::SeasonModeOf(league).Text, "ABC\rRegular Season");
    league.Rules.LeagueRules.LeagueName = " Big League ";
    // The flag changes both the second line and the colour. The name is trimmed at its ends only,
    // so the space inside "Big League" stays.
    league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    mode = shell::SeasonModeOf(league);
    EXPECT_EQ(mode.Text, "Big League\rPlayoffs");
    EXPECT_EQ(mode.Back, platform::Rgb(255, 0, 0));  // red
}

TEST(OpeningSeasonMode, CreatePlayoffFolderOnceTheScheduleIsPlayed) {
    struct Case {
        std::vector<const char*> statuses;
        int moduleExists;
        bool shown;
    };
    // The command needs at least one scheduled game, no game left at "U" or "N", and no playoff
    // module yet. A "D" beside a "P" does not hold it back, while an empty schedule does, and so
    // does an existing module even when every game is "P".
    for (const Case& c : {Case{{}, 0, false}, Case{{"P", "P"}, 0, true}, Case{{"P", "U"}, 0, false},
                          Case{{"P", "N"}, 0, false}, Case{{"P", "D"}, 0, true}, Case{{"P"}, 1, false}}) {
        // A new league for each case, so that the games pushed for one do not count in the next.
        core::League league = leagueWith({1});
        for (const char* s : c.statuses) {
            core::GameRecord g;
            g.Status = s;
            league.ScheduleGames.push_back(g);
        }
        league.Rules.LeagueRules.PlayoffModuleExists = static_cast<std::uint8_t>(c.moduleExists);
        EXPECT_EQ(shell::CreatePlayoffFolderShown(league), c.shown)
            << c.statuses.size() << " " << c.moduleExists;
    }
}

TEST(OpeningNewsOffset, Steps) {
    // A step is six. To the right, 0 gives 6 and 1 gives 7, but 35 stops at 37 and 37 stays there.
    // To the left, 13 gives 7 and 7 gives 1; 6 would reach 0 and gives 1 instead, as 0 itself
    // does, while 4 is less than a step and stays.
    for (auto [from, right, to] : std::vector<std::tuple<int, bool, int>>{{4, false, 4},
                                                                          {0, false, 1},
                                                                          {0, true, 6},
                                                                          {7, false, 1},
                                                                          {6, false, 1},
                                                                          {13, false, 7},
                                                                          {35, true, 37},
                                                                          {1, true, 7},
                                                                          {37, true, 37}})
        EXPECT_EQ(shell::StepNewsOffset(from, right), to) << from << (right ? " >" : " <");
}

TEST(OpeningStandings, SevenDivisionsOfFourFillAPageOfSix) {
    core::League league = leagueWith({});
    for (int d = 0; d < 7; ++d) {
        league.Rules.LeagueRules.DivisionNames[static_cast<std::size_t>(d)] = "Div" + std::to_string(d + 1);
        // Each division owns twelve team numbers in a row: d = 0 switches on 1 to 4 and d = 6
        // switches on 73 to 76. Division names count from 0, so group 1 is DivisionNames[0].
        for (int i = 1; i <= 4; ++i) league.Teams[static_cast<std::size_t>(d * 12 + i)].Active = 1;
    }
    const shell::NewsData news = newsOf(league);
    // The inputs keep pointers to the league and the news, so both must outlive them. The second
    // painting below changes only the page and reads the same data.
    shell::StandingsInputs in{&league, &news, false, false, 0, 20000, 40000, 240};
    const shell::StandingsPaint p = shell::PaintStandings(in);
    EXPECT_EQ(p.GroupsPlaced, 6);
    EXPECT_TRUE(p.ScrollVisible);
    // Scroll positions count groups, not screenfuls: with seven groups the second position begins
    // at Div2, although six groups fit on the panel at once.
    EXPECT_EQ(p.ScrollMaximum, 7);
    // Groups 1-3 on the left, 4-6 in the right-hand column from its top.
    EXPECT_EQ(p.Items[0].top, 237);
    int rightHeaders = 0;
    // Headings are the bold items, and those of the right-hand column start at 0.51 of the panel's
    // width. The cast truncates the same product, so the comparison is exact.
    for (const auto& item : p.Items)
        if (item.bold && item.left == static_cast<int>(0.51 * 20000)) ++rightHeaders;
    EXPECT_EQ(rightHeaders, 3);
    EXPECT_EQ(p.Items[0].text, std::string(10, ' ') + "Div1");
    // Page 2 starts with group 2.
    in.standingsPage = 2;
    EXPECT_EQ(shell::PaintStandings(in).Items[0].text, std::string(10, ' ') + "Div2");
}

TEST(OpeningStandings, AFourthGroupTooTallBesideTheFirstThreeWaitsForTheNextPage) {
    // Groups 1, 2 and 5 of one team each stand in the left column; group 7, of twelve, starts
    // right of them but does not fit, and no right-hand column is in use yet.
    core::League league = leagueWith({1, 13, 49});
    // Numbers 73 to 84 fill all twelve places of group 7, as (73 - 1) / 12 + 1 = 7. By the same
    // count team 13 is in group 2 and team 49 in group 5.
    for (int t = 73; t <= 84; ++t) league.Teams[static_cast<std::size_t>(t)].Active = 1;
    const shell::NewsData news = newsOf(league);
    shell::StandingsInputs in{&league, &news, false, false, 0, 20000, 8000, 240};
    const shell::StandingsPaint p = shell::PaintStandings(in);
    EXPECT_EQ(p.GroupsPlaced, 3);
    EXPECT_TRUE(p.ScrollVisible);
    EXPECT_EQ(p.ScrollMaximum, 4);
    // The right-hand column would begin at 0.51 of 20000, beyond the middle at 10000, so this
    // shows that no cell was put there.
    for (const auto& item : p.Items) EXPECT_LT(item.left, 10000) << item.text;
    // The group that does not fit is left out whole: not even the row of its first team is
    // painted.
    EXPECT_EQ(std::count(p.SlabTeams.begin(), p.SlabTeams.end(), 73), 0);
}

TEST(OpeningStandings, AFourthGroupMovedRightLeavesRoomBelowItForAnother) {
    // Groups 1-3 of one team each on the left; group 5, the fourth, of twelve, moves to the right at the
    // top without opening the right-hand column, so group 6 still follows below it, past half
    // the panel's height; group 7 no longer fits and waits for the next page.
    core::League league = leagueWith({1, 13, 25, 61, 73});
    for (int t = 49; t <= 60; ++t) league.Teams[static_cast<std::size_t>(t)].Active = 1;
    const shell::NewsData news = newsOf(league);
    // Which groups fit depends on the panel's height and the label height together, here 9500 and
    // 400. Changing either can move a group to another column or page and upset the counts below.
    shell::StandingsInputs in{&league, &news, false, false, 0, 20000, 9500, 400};
    const shell::StandingsPaint p = shell::PaintStandings(in);
    // The five are groups 1, 2, 3, 5 and 6. Group 4 has no active team, so it takes no place on
    // the panel.
    EXPECT_EQ(p.GroupsPlaced, 5);
    // A team's row has eight cells, each tagged with its number, so 8 means one complete row for
    // team 61, the only team of group 6.
    EXPECT_EQ(std::count(p.SlabTeams.begin(), p.SlabTeams.end(), 61), 8);
    EXPECT_EQ(std::count(p.SlabTeams.begin(), p.SlabTeams.end(), 73), 0);
    EXPECT_TRUE(p.ScrollVisible);
    EXPECT_EQ(p.ScrollMaximum, 6);
}

TEST(OpeningStandings, PointsInTheReplayView) {
    core::League league = leagueWith({1, 2});
    league.Teams[1].ReplayWins = 10;
    league.Teams[1].ReplayOvertimeLosses = 2;
    league.Teams[2].ReplayWins = 10;
    league.Teams[2].ReplayTies = 4;
    // Three 4-3 wins for team 1 at team 2, each with an overtime kind set: twice 1 and once 2.
    // They lower the worth of three of its ten wins under the first scoring and do not add to the
    // win total.
    for (int k : {1, 1, 2}) {
        core::GameRecord g;
        g.VisitorTeam = 1;
        g.HomeTeam = 2;
        g.VisitorScore = 4;
        g.HomeScore = 3;
        g.OvertimeKind = static_cast<std::uint8_t>(k);
        league.PlayedGames.push_back(g);
    }
    league.Rules.LeagueRules.StandingsScoring = 1;
    shell::NewsData news = newsOf(league);
    shell::StandingsInputs in{&league, &news, false, false, 0, 20000, 20000, 240};
    shell::StandingsPaint p = shell::PaintStandings(in);
    // With scoring 1, a win is worth 3, a win in overtime of either kind 2, and an overtime loss
    // 1. Team 1 has 7 x 3 + 3 x 2 + 2 x 1 = 29.
    EXPECT_EQ(textOf(p, 1, 5), "29 ");
    // Games played come from the team's own totals, 10 wins and 2 overtime losses, and not from
    // the three stored games.
    EXPECT_EQ(textOf(p, 1, 1), "12 ");
    league.Rules.LeagueRules.StandingsScoring = 0;
    // The points sit in the computed grid, so the new scoring shows only after a rebuild.
    // Assigning to the same object keeps the pointer held by the inputs good.
    news = newsOf(league);
    p = shell::PaintStandings(in);
    // With scoring 0, a win is worth 2 and a tie 1: 10 x 2 + 4 = 24.
    EXPECT_EQ(textOf(p, 2, 5), "24 ");
    // Clicks reach the team from any cell of its row, never from a heading.
    EXPECT_EQ(p.SlabTeams[0], 0);
    EXPECT_EQ(p.Items[0].bold, true);
}

TEST(OpeningStandings, BracketLines) {
    core::League league = leagueWith({1, 2, 3, 4});
    league.Teams[1].City = "A";
    league.Teams[2].City = "B";
    league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    auto& po = league.Playoffs;
    // Series are numbered from 1. The first has wins on both sides; the second, below, has two
    // teams and no win yet, so that both forms of a bracket line are painted.
    po.SeriesHome[1] = 1;
    po.SeriesVisitor[1] = 2;
    po.SeriesHomeWins[1] = 2;
    po.SeriesVisitorWins[1] = 3;
    po.WinsNeeded[1] = 4;
    po.SeriesHome[2] = 3;
    po.SeriesVisitor[2] = 4;
    const shell::NewsData news = newsOf(league);
    const shell::StandingsPaint p =
        shell::PaintStandings({&league, &news, false, false, 0, 20000, 20000, 240});
    // One heading and one line for each series: in a playoff league the bracket replaces the
    // division standings, although four teams are active. The assertion stops the test before the
    // items are read by index.
    ASSERT_EQ(p.Items.size(), 3u);
    EXPECT_EQ(p.Items[0].text, "   Playoffs ");
    // The visitor comes first in both forms: with his wins and then the home team's once games
    // have been won, and as "visitor @ home" before that.
    EXPECT_EQ(p.Items[1].text, "   B 3 A 2");
    EXPECT_EQ(p.Items[2].text, "   City4 @ City3");
    EXPECT_EQ(p.Items[2].top, p.Items[1].top + p.Items[1].height);
}

TEST(OpeningStandings, ALongCityIsCutToFifteenInTheStandingsButWholeInTheBracket) {
    core::League league = leagueWith({1, 2});
    // Conversion to code page 1252 makes every letter one byte, so a cut at fifteen counts
    // letters. In UTF-8 the same name takes 20 bytes, and a cut there would fall earlier or split
    // a letter.
    league.Teams[1].City = platform::utf8ToCp1252("Åldervoss Nørdbyen");  // 18 characters
    shell::NewsData news = newsOf(league);
    const shell::StandingsPaint standings =
        shell::PaintStandings({&league, &news, false, false, 0, 20000, 20000, 240});
    EXPECT_EQ(textOf(standings, 1, 0), std::string(10, ' ') + platform::utf8ToCp1252("Åldervoss Nørdb"));
    league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    league.Playoffs.SeriesHome[1] = 2;
    league.Playoffs.SeriesVisitor[1] = 1;
    // The news is rebuilt after the league turns into a playoff league, so that groups and grid
    // match the rules being painted.
    news = newsOf(league);
    const shell::StandingsPaint bracket =
        shell::PaintStandings({&league, &news, false, false, 0, 20000, 20000, 240});
    ASSERT_EQ(bracket.Items.size(), 2u);
    EXPECT_EQ(bracket.Items[1].text, "   " + platform::utf8ToCp1252("Åldervoss Nørdbyen") + " @ City2");
}

TEST(OpeningSnapshot, AtMostTwentySkatersAndFourGoalies) {
    core::League league = leagueWith({3});
    league.Teams[3].ReplayWins = 10;
    league.Teams[3].ReplayLosses = 10;
    league.Teams[3].Nickname = "Comets";
    core::PlayerTable table;
    // Players 1 to 24 are skaters and 25 to 30 goalies, so both lists have more candidates than
    // they show: 24 for 20 rows and 6 for 4.
    for (int n = 1; n <= 30; ++n) {
        core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
        p.TeamNumber = 3;
        p.BaseYear = 2024;
        p.FirstName = "F" + std::to_string(n);
        p.LastName = "L";
        p.PlaysGoal = n > 24 ? 1 : 0;
        // Goalies get the centre flag as well, and with 25 to 30 goals they outscore every skater.
        // The first row is still F24, which shows that the goalie flag keeps them out of the
        // skaters' list.
        p.PlaysCenter = 1;
        p.stats(2).GamesPlayed = 15;
        p.stats(2).Goals = static_cast<std::uint8_t>(n);
        // A goalie needs saves to be listed at all, so without these the count of four could not
        // be reached.
        p.stats(2).Saves = n > 24 ? 300 : 0;
        table.Players.push_back(p);
    }
    const shell::SnapshotPaint p = paintSnapshot(league, table);
    EXPECT_EQ(p.Skaters, 20);
    EXPECT_EQ(p.Goalies, 4);
    EXPECT_EQ(p.Items[0].text, "  2024 Comets 10-10-0");
    // Every cell of a player row opens that player; the best scorer comes first.
    int firstRow = -1;
    for (std::size_t i = 0; i < p.Links.size(); ++i)
        if (p.Links[i].kind == shell::LinkKind::Player) {
            firstRow = static_cast<int>(i);
            break;
        }
    ASSERT_GE(firstRow, 0);
    // Links run parallel to Items, so one index serves both. The id is the player's number counted
    // from 1: F24 stands at Players[23].
    EXPECT_EQ(p.Links[static_cast<std::size_t>(firstRow)].id, 24);
    EXPECT_EQ(p.Items[static_cast<std::size_t>(firstRow)].text, "   F24 L");
    EXPECT_EQ(p.Items[static_cast<std::size_t>(firstRow) + 1].text, "C");
    // A team number outside the league paints nothing.
    EXPECT_FALSE(paintSnapshot(league, table, 0).painted);
}

// A goalie's row shows his own save percentage and goals against, however the team's games
// were shared among its goalies; the same figures the team reports show.
TEST(OpeningSnapshot, EveryGoalieShowsHisOwnSavePercentage) {
    core::League league = leagueWith({3});
    // Twelve wins and eight losses make 20 team games, split 11 and 9 between the two goalies.
    // Each percentage is his own saves over his own shots: 300 / 320 = .9375, shown as .938, and
    // 180 / 200 = .900.
    league.Teams[3].ReplayWins = 12;
    league.Teams[3].ReplayLosses = 8;
    core::PlayerTable table;
    const struct {
        const char* last;
        int games, saves, against;
        const char* shown;
    } goalies[] = {{"Åldervoss, Nørd", 11, 300, 20, ".938"}, {"<b>Al Nordé & <i>", 9, 180, 20, ".900"}};
    for (const auto& g : goalies) {
        core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
        p.TeamNumber = 3;
        p.BaseYear = 2024;
        p.FirstName = "G";
        p.LastName = platform::utf8ToCp1252(g.last);
        p.PlaysGoal = 1;
        p.stats(2).GamesPlayed = static_cast<std::uint8_t>(g.games);
        p.stats(2).Saves = static_cast<std::int16_t>(g.saves);
        p.stats(2).GoalsAgainst = static_cast<std::int16_t>(g.against);
        table.Players.push_back(p);
    }
    const shell::SnapshotPaint p = paintSnapshot(league, table);
    ASSERT_EQ(p.Goalies, 2);
    for (const auto& g : goalies) {
        // Names are compared in the record's code page and as plain text: the markup characters of
        // the second name must come through unchanged.
        const std::string name = "   G " + platform::utf8ToCp1252(g.last);
        std::size_t row = 0;
        while (row < p.Items.size() && p.Items[row].text != name) ++row;
        // Fails both when the name was not found and when the row ends before its third cell, so
        // the two reads below stay in range.
        ASSERT_LT(row + 2, p.Items.size()) << g.last;
        EXPECT_EQ(p.Items[row + 1].text, std::to_string(g.games) + " ");
        EXPECT_EQ(p.Items[row + 2].text, std::string(g.shown) + " ") << g.last;
    }
}

// A goalie who made no save is not listed; a coach's name of three characters or fewer is
// not shown; the game lists need three label heights below their heading's top.
TEST(OpeningSnapshot, GoaliesWithoutSavesShortCoachNamesAndTheRoomForTheGameLists) {
    core::League league = leagueWith({3});
    league.Teams[3].ReplayWins = 12;
    league.Teams[3].ReplayLosses = 8;
    core::PlayerTable table;
    // The two goalies differ only in name and saves, so the saves alone decide who is listed.
    for (const int saves : {0, 250}) {
        core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
        p.TeamNumber = 3;
        p.BaseYear = 2024;
        p.FirstName = "G";
        p.LastName = saves == 0 ? "Idle" : "Busy";
        p.PlaysGoal = 1;
        p.stats(2).GamesPlayed = 10;
        p.stats(2).Saves = static_cast<std::int16_t>(saves);
        table.Players.push_back(p);
    }
    const auto shows = [](const shell::SnapshotPaint& p, const std::string& text) {
        return std::any_of(p.Items.begin(), p.Items.end(), [&](const auto& i) { return i.text == text; });
    };
    // Three characters against four, the two sides of the limit. The last name stays set on the
    // team, so the paintings below all include the same coach.
    for (const char* coach : {"Abe", "Abel"}) {
        league.Teams[3].CoachName = coach;
        const shell::SnapshotPaint p = paintSnapshot(league, table);
        EXPECT_EQ(p.Goalies, 1);
        EXPECT_TRUE(shows(p, "   G Busy"));
        EXPECT_FALSE(shows(p, "   G Idle"));
        EXPECT_EQ(shows(p, coach), std::string(coach).size() > 3) << coach;
    }
    // The heading's top is measured on a tall panel first. The panel is then made to end exactly
    // three labels of 240 below it, and one unit short of that. This works because the heading
    // keeps its place whatever the panel's height.
    int headingTop = -1;
    for (const auto& item : paintSnapshot(league, table).Items)
        if (item.text == "Recent Games") headingTop = item.top;
    ASSERT_GT(headingTop, 0);
    EXPECT_TRUE(shows(paintSnapshot(league, table, 3, headingTop + 3 * 240), "Recent Games"));
    EXPECT_FALSE(shows(paintSnapshot(league, table, 3, headingTop + 3 * 240 - 1), "Recent Games"));
}

// In a playoff folder the snapshot's games run newest first across the season year (May's
// playoff games before April's), and its coming games are the team's open series, never the
// regular season's schedule the folder keeps.
TEST(OpeningSnapshot, APlayoffFolderListsPlayoffGamesNewestFirstAndItsOpenSeries) {
    core::League league = leagueWith({3, 5, 7});
    league.Teams[3].City = platform::utf8ToCp1252("Åldervoss");
    league.Teams[5].City = platform::utf8ToCp1252("<b>Al Nordé & <i>");
    league.Teams[3].ReplayWins = 1;
    league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    auto game = [](int month, int day, int visitor, int home, const char* box) {
        core::GameRecord g;
        g.Month = static_cast<std::uint8_t>(month);
        g.Day = static_cast<std::uint8_t>(day);
        g.VisitorTeam = static_cast<std::int16_t>(visitor);
        g.HomeTeam = static_cast<std::int16_t>(home);
        g.BoxFile = box;
        g.Status = "P";
        return g;
    };
    league.PlayedGames = {game(4, 10, 3, 7, "BOX1.BOX"), game(5, 2, 5, 3, "BOX2.BOX")};
    core::GameRecord october = game(10, 12, 3, 7, "");
    october.Status = "U";
    league.ScheduleGames = {october};
    auto& p = league.Playoffs;
    // Entry 0 is a filler, as rounds and series count from 1.
    p.WinsNeeded = {0, 4, 4, 4, 4, 4};
    p.SeriesHome[1] = 3;
    p.SeriesVisitor[1] = 5;
    p.SeriesHomeWins[1] = 1;  // game 2 next, at the home team's rink
    p.SeriesStartMonth[1] = 5;
    p.SeriesStartDay[1] = 4;
    core::PlayerTable table;
    core::EraTable era;
    shell::NewsData news;
    news.PlayerGrid = core::BuildPlayerGrid(2, table, league.Teams, era);
    // Real month names are needed here because the rows are found by their dates, so this test
    // does not use paintSnapshot, which passes an empty list.
    const core::SeasonMonthNameList names = pelvane::test::SeasonMonthNames();
    const shell::SnapshotInputs in{&league, &table, &news, &names, 3, 15000, 30000, 240, 12000, 28000, 300};
    const shell::SnapshotPaint shown = shell::PaintFavouriteTeam(in);
    std::vector<std::string> texts;
    for (const auto& item : shown.Items) texts.push_back(item.text);
    // Gives the position of the first item with exactly this text, or the number of items when
    // there is none. Below, a position equal to the size therefore means "not painted".
    auto at = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    ASSERT_LT(at("  May 2"), static_cast<long>(texts.size()));
    EXPECT_LT(at("  May 2"), at("  Apr 10")) << "newest first";
    EXPECT_EQ(shown.UpcomingGames, 1);
    EXPECT_EQ(at("  Oct 12"), static_cast<long>(texts.size())) << "no regular-season game is coming";
    const auto next = at("  May 4");
    ASSERT_LT(next + 1, static_cast<long>(texts.size()));
    // The cell after the date names the pairing, visitor first: team 5 visits team 3, the home
    // side of the open series.
    EXPECT_EQ(texts[static_cast<std::size_t>(next) + 1],
              platform::utf8ToCp1252("<b>Al Nordé & <i> @ Åldervoss"));
}

TEST(OpeningPictures, LengthAndNameRules) {
    pelvane::test::TempFolder folder;
    auto file = [&](const char* name, std::size_t bytes) {
        // The files hold nothing but the letter x, so the checks below can only be decided by name
        // and length, not by picture content.
        platform::writeFileAtomic(folder.path() / name, platform::Bytes(bytes, 'x'));
    };
    // The lengths sit on either side of each limit: a snapshot logo is refused at 10 bytes and
    // taken at 11, a coach's photo refused at 49 and taken at 50.
    file("ten.jpg", 10);
    file("eleven.JPG", 11);
    file("c49.jpg", 49);
    file("coach50.jpg", 50);
    file("a.jpg", 60);
    file("logo.wmf", 60);
    EXPECT_FALSE(shell::SnapshotLogoFile(folder.path(), "ten.jpg"));
    EXPECT_TRUE(shell::SnapshotLogoFile(folder.path(), "eleven.JPG"));
    EXPECT_FALSE(shell::SnapshotLogoFile(folder.path(), "logo.wmf"));
    EXPECT_FALSE(shell::CoachPhotoFile(folder.path(), "c49.jpg"));
    EXPECT_TRUE(shell::CoachPhotoFile(folder.path(), "coach50.jpg"));
    EXPECT_FALSE(shell::CoachPhotoFile(folder.path(), "a.jpg"));  // a 5-character name
    EXPECT_FALSE(shell::CoachPhotoFile(folder.path(), "../coach50.jpg"));

    core::TeamRecord team;
    team.LogoFile = "logo.wmf";
    team.City = "Rivertown";
    EXPECT_EQ(shell::StandingsLogoFile(folder.path(), team), folder.path() / "logo.wmf");
    team.LogoFile = "sub/logo.wmf";  // no bare name: the city's picture stands in
    file("Rivertown.jpg", 26);
    EXPECT_EQ(shell::StandingsLogoFile(folder.path(), team), folder.path() / "Rivertown.jpg");
    // Writes over the picture of 26 bytes. At 25 the city's picture is refused too, and with no
    // other candidate the result is empty.
    file("Rivertown.jpg", 25);
    EXPECT_FALSE(shell::StandingsLogoFile(folder.path(), team));

    // The endings each picture takes, in any letter case.
    struct Ending {
        const char* name;
        bool snapshot, coach, standings;
    };
    // At 60 bytes every file passes the length limits, so the ending decides. "crestjpeg", without
    // a dot, is taken everywhere but in the standings; a wmf is refused only by the snapshot, and
    // a png by all three.
    for (const Ending& e :
         {Ending{"crest.JPEG", true, true, true}, Ending{"crestjpeg", true, true, false},
          Ending{"crest.Wmf", false, true, true}, Ending{"crest.gif", true, true, true},
          Ending{"crest.BMP", true, true, true}, Ending{"crest.png", false, false, false}}) {
        file(e.name, 60);
        EXPECT_EQ(shell::SnapshotLogoFile(folder.path(), e.name).has_value(), e.snapshot) << e.name;
        EXPECT_EQ(shell::CoachPhotoFile(folder.path(), e.name).has_value(), e.coach) << e.name;
        core::TeamRecord leader;
        leader.LogoFile = e.name;
        // No picture named after this city exists in the folder, so the fallback cannot hide a
        // refused ending.
        leader.City = "Nowhere";
        EXPECT_EQ(shell::StandingsLogoFile(folder.path(), leader).has_value(), e.standings) << e.name;
    }

    // The league logo takes any ending and any length, but only a bare name of a file there.
    file("League.Logo", 1);
    // The name is trimmed and matched in any letter case, so " league.logo  " finds "League.Logo".
    // Blank names, names with a path and missing files find nothing.
    struct LeagueCase {
        const char* name;
        bool found;
    } leagueCases[] = {{" league.logo  ", true}, {"League.Logo", true},     {"", false},   {"   ", false},
                       {"gone.jpg", false},      {"../League.Logo", false}, {"sub", false}};
    // The folder has to exist for the "sub" case to mean something: the name is there, but it is
    // not a file.
    std::filesystem::create_directory(folder.path() / "sub");
    for (const LeagueCase& c : leagueCases)
        EXPECT_EQ(core::LeagueLogoFile(folder.path(), c.name).has_value(), c.found) << "'" << c.name << "'";
    // Squares as high as the product picture: 1.1 heights to its left, a tenth of one to its right.
    const auto places = shell::LeagueLogoPlaces(1000, 50, 300, 40);
    // With the picture 300 wide and 40 high at 1000, the left square starts at 1000 - 1.1 x 40 =
    // 956 and the right one at 1000 + 300 + 4 = 1304.
    EXPECT_EQ(places[0].left, 956);
    EXPECT_EQ(places[1].left, 1304);
    EXPECT_EQ(places[0].size, 40);
    EXPECT_EQ(places[1].top, 50);
}

TEST(OpeningClicks, BoxLinksAndWebAddresses) {
    EXPECT_TRUE(shell::IsBoxScoreLink("box12.box"));
    // Spaces at the ends and letter case do not matter; the ending does.
    EXPECT_TRUE(shell::IsBoxScoreLink(" BOX12.BOX "));
    EXPECT_FALSE(shell::IsBoxScoreLink("BOX12.TXT"));
    EXPECT_FALSE(shell::IsBoxScoreLink(""));
    core::League league;
    // Only http and https addresses are opened, whatever the case of the scheme. The address comes
    // back trimmed but otherwise as stored, and anything else gives an empty text.
    for (auto [stored, opened] : std::vector<std::pair<const char*, const char*>>{
             {" https://example.org/league ", "https://example.org/league"},
             {"HTTP://example.org", "HTTP://example.org"},
             {"file:///etc/passwd", ""},
             {"javascript:alert(1)", ""},
             {"", ""}}) {
        league.Rules.LeagueRules.LeagueWebsite = stored;
        EXPECT_EQ(shell::LeagueWebAddress(league), opened) << stored;
    }
}
