// The leader boards on a few players built in memory: one row number across the six boards, the
// stand-in values below a category's minimum, ice time per point as text and number, both MVP
// formulas, "No Games Played", and the displays copied from the boards (category grids, the MVP
// race, the custom report).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "reports/LeaderBoards.h"
#include "reports/LeaderDisplay.h"
#include "reports/ReportFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace leader_boards_test {

namespace {

using reports::LeaderBoardData;

constexpr int kYear = 2020;
constexpr int kTeam = 3;

struct League {
    core::LeaguePlayers players = core::LeaguePlayers(1);
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);
    core::EraTable era;
    League() {
        era.forYear(kYear).ProGames = 80;
        era.forYear(kYear).ProGoalsPerGame = 3.0;
        core::TeamRecord& t = teams[kTeam];
        t.Active = 1;
        t.City = "Harbor City";
        t.Abbreviation = "HAR";
        t.ReplayWins = 6;
        t.ReplayLosses = 3;
        t.ReplayTies = 1;  // G = 10 replayed games
    }
    core::PlayerRecord& add(int team, const char* last) {
        core::PlayerRecord& p = players.emplace_back();
        p.PlayerNumber = static_cast<std::int16_t>(players.size() - 1);
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.LastName = last;
        p.FirstName = "A";
        p.BaseYear = kYear;
        p.PlaysCenter = 1;
        return p;
    }
    LeaderBoardData fill() {
        LeaderBoardData d;
        reports::FillLeaderBoards(d, players, teams, era);
        return d;
    }
};

int rowOf(const platform::Grid& g, int player) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 0) == std::to_string(player)) return r;
    return -1;
}

TEST(LeaderBoards, RowsAreSharedAcrossTheSixBoards) {
    League l;
    l.add(999, "Free").stats(2).GamesPlayed = 5;     // no row
    l.add(kTeam, "Both").stats(1).GamesPlayed = 10;  // row 1
    l.players.back().stats(2).GamesPlayed = 4;
    l.add(kTeam + 1000, "Earlier").stats(2).GamesPlayed = 3;  // no row
    core::PlayerRecord& combined = l.add(777, "Combined");    // row 2
    combined.stats(2).GamesPlayed = 8;
    l.add(kTeam, "RealOnly").stats(1).GamesPlayed = 2;  // row 3
    const LeaderBoardData d = l.fill();
    EXPECT_EQ(rowOf(d.StatGrid[1], 2), 1);
    EXPECT_EQ(rowOf(d.StatGrid[2], 2), 1);
    EXPECT_EQ(rowOf(d.MiscGrid[2], 4), 2);
    EXPECT_EQ(rowOf(d.StatGrid[1], 5), 3);
    EXPECT_EQ(rowOf(d.StatGrid[2], 1), -1);
    EXPECT_EQ(rowOf(d.StatGrid[2], 3), -1);
    EXPECT_EQ(d.StatGrid[1].text(2, 0), "");  // the combined record played no real game
    EXPECT_EQ(d.StatGrid[2].rows(), 3);       // no blank rows at the end
    EXPECT_EQ(d.LeaderTeamAbbreviations[2], "HAR");
    EXPECT_EQ(d.LeaderTeamAbbreviations[4], "");  // combined totals have no team
    EXPECT_EQ(d.LeaderNoGames[1], 0);
    EXPECT_EQ(d.StatGrid[1].text(0, 16), " PROD");
}

TEST(LeaderBoards, StandInValuesAndFormats) {
    struct Case {
        const char* what;
        std::function<void(core::PlayerRecord&)> set;
        int board;  // 0 stat, 1 goalie, 2 misc
        int column;
        const char* expected;
    };
    using P = core::PlayerRecord;
    const auto b = [](P& p) -> core::StatBlockRecord& { return p.stats(2); };
    const Case cases[] = {
        {"PROD as text",
         [&](P& p) {
             b(p).IceSeconds = 725 * 2;
             b(p).Goals = 2;
         },
         0, reports::kStatProd, "12:05"},
        {"PROD as number",
         [&](P& p) {
             b(p).IceSeconds = 725 * 2;
             b(p).Goals = 2;
         },
         2, reports::kMiscProd, "12.05"},
        {"PROD without points", [&](P& p) { b(p).IceSeconds = 725; }, 2, reports::kMiscProd, "999999.00"},
        {"PROD text without points", [&](P& p) { b(p).IceSeconds = 725; }, 0, reports::kStatProd, ""},
        {"S% below the shot minimum",
         [&](P& p) {
             b(p).Goals = 1;
             b(p).ShotsOnGoal = 6;
         },
         0, reports::kStatShootingPct, "0.0"},
        {"S% at the minimum",
         [&](P& p) {
             b(p).Goals = 1;
             b(p).ShotsOnGoal = 8;
         },
         0, reports::kStatShootingPct, "12.5"},
        {"FO% below 2 G",
         [&](P& p) {
             b(p).FaceoffsWon = 10;
             b(p).FaceoffsLost = 9;
         },
         0, reports::kStatFaceoffPct, "0.0"},
        {"FO% at 2 G",
         [&](P& p) {
             b(p).FaceoffsWon = 15;
             b(p).FaceoffsLost = 5;
         },
         0, reports::kStatFaceoffPct, "75.0"},
        {"+/- below the minutes",
         [&](P& p) {
             b(p).PlusMinus = 4;
             b(p).IceSeconds = 5000;
         },
         2, reports::kMiscPlusMinus, "-999"},
        {"star points: three for a first star, two for a second, one for a third",
         [&](P& p) {
             p.StarCounts = {2, 1, 3};
         },
         2, reports::kMiscStarPoints, "11"},
        {"+/- a minute short",
         [&](P& p) {
             b(p).PlusMinus = 4;
             b(p).IceSeconds = 5940;
         },
         2, reports::kMiscPlusMinus, "-999"},
        {"+/- with the minutes",
         [&](P& p) {
             b(p).PlusMinus = 4;
             b(p).IceSeconds = 6000;
         },
         2, reports::kMiscPlusMinus, "4"},
        {"skater in goal",
         [&](P& p) {
             b(p).Saves = 5;
             b(p).GoalsAgainst = 2;
         },
         1, reports::kGoalieAverage, "999999.00"},
        {"skater in goal, save %",
         [&](P& p) {
             b(p).Saves = 5;
             b(p).GoalsAgainst = 2;
         },
         1, reports::kGoalieSavePct, "-999.000"},
        {"skater with real work in goal",
         [&](P& p) {
             b(p).Saves = 200;
             b(p).GoalsAgainst = 5;
         },
         1, reports::kGoalieAverage, "0.50"},
        {"points per game",
         [&](P& p) {
             b(p).Goals = 5;
             b(p).Assists = 4;
         },
         2, reports::kMiscPointsPerGame, "0.9"},
        {"points per game under 0.625 of the games",
         [&](P& p) {
             b(p).GamesPlayed = 6;
             b(p).Goals = 5;
             b(p).Assists = 4;
         },
         2, reports::kMiscPointsPerGame, "-999"},
        {"points per game from 0.625 of the games",
         [&](P& p) {
             b(p).GamesPlayed = 7;
             b(p).Goals = 5;
             b(p).Assists = 4;
         },
         2, reports::kMiscPointsPerGame, "1.3"},
    };
    for (const Case& c : cases) {
        League l;
        core::PlayerRecord& p = l.add(kTeam, "Player");
        p.stats(2).GamesPlayed = 10;
        c.set(p);
        LeaderBoardData d = l.fill();
        const platform::Grid& g = c.board == 0   ? d.StatGrid[2]
                                  : c.board == 1 ? d.GoalieGrid[2]
                                                 : d.MiscGrid[2];
        EXPECT_EQ(g.text(1, c.column), c.expected) << c.what;
    }
}

TEST(LeaderBoards, GoalieRows) {
    League l;
    core::PlayerRecord& g = l.add(kTeam, "Keeper");
    g.PlaysCenter = 0;
    g.PlaysGoal = 1;
    core::StatBlockRecord& b = g.stats(2);
    b.GamesPlayed = 10;
    b.IceSeconds = 36000;  // 600 minutes
    b.GoalsAgainst = 20;
    b.Saves = 180;
    b.Wins = 6;
    b.Losses = 4;
    g.GreatSaves[0] = 3;
    core::PlayerRecord& few = l.add(kTeam, "FewSaves");  // under 15 saves a game
    few.PlaysCenter = 0;
    few.PlaysGoal = 1;
    few.stats(2).GamesPlayed = 10;
    few.stats(2).Saves = 140;
    few.stats(2).GoalsAgainst = 12;
    LeaderBoardData d = l.fill();
    EXPECT_EQ(d.GoalieGrid[2].text(1, reports::kGoalieAverage), "2.00");
    EXPECT_EQ(d.GoalieGrid[2].text(1, reports::kGoalieSavePct), ".900");
    EXPECT_EQ(d.GoalieGrid[2].text(2, reports::kGoalieAverage), "999999.00");
    EXPECT_EQ(d.GoalieGrid[2].text(2, reports::kGoalieSavePct), "-999.000");
    EXPECT_EQ(d.MiscGrid[2].text(1, reports::kMiscSkaterMvp), "-999");
    EXPECT_EQ(d.MiscGrid[2].text(1, reports::kMiscMinutes), "");
    EXPECT_EQ(d.MiscGrid[2].text(1, reports::kMiscProd), "999999");
}

// The two scores on a fixture, worked by hand.
TEST(LeaderBoards, MvpFormulas) {
    core::PlayerRecord s;
    s.PlaysCenter = 1;
    core::StatBlockRecord& b = s.stats(2);
    b.Goals = 10;
    b.Assists = 5;
    b.ShotsOnGoal = 40;
    b.Hits = 10;
    b.Takeaways = 10;
    b.BlockedShots = 10;
    b.Giveaways = 10;
    b.PenaltyMinutes = 10;
    // 17 + 5 + 2 + 1 + 1 + 1 - 1.5 - 1 = 24.5; team success 0.65: (4.65 / 4.5) x 24.5
    EXPECT_NEAR(reports::SkaterMvpScore(s, 2, 0.65, 10), 4.65 / 4.5 * 24.5, 1e-9);
    EXPECT_NEAR(reports::SkaterMvpScore(s, 2, 0.65, 0), 24.5, 1e-9);  // no season games: no team factor
    b.Giveaways = 200;
    EXPECT_EQ(reports::SkaterMvpScore(s, 2, 0.65, 10), -999);

    core::PlayerRecord g;
    g.PlaysGoal = 1;
    core::StatBlockRecord& k = g.stats(2);
    k.GamesPlayed = 20;
    k.IceSeconds = 20 * 3600;
    k.GoalsAgainst = 50;  // 2.5 a game, above the floor 0.3 x 3 = 0.9
    k.Saves = 450;        // .900
    k.Wins = 12;
    k.Losses = 8;
    k.Shutouts = 2;
    g.GreatSaves[0] = 5;
    double v = 2.1 * 20 * (10 - 2.5);
    v = 0.81 * v + 10;
    v *= 1 + 0.2 * (12.0 / 20 - 0.5);
    v *= 1.1;  // two shutouts in 20 games of a 40-game season
    EXPECT_NEAR(reports::GoalieMvpScore(g, 2, 40, 3.0), v, 1e-9);
    // The floor: an average under 0.3 x goals per game counts as the floor.
    k.GoalsAgainst = 6;
    k.Saves = 600;
    const double c = 0.3 * 4.0;
    double w = 2.1 * 20 * (10 - c) * std::pow(600.0 / 606, 2) + 10;
    w *= 1 + 0.2 * (12.0 / 20 - 0.5);
    w *= 1.1;
    EXPECT_NEAR(reports::GoalieMvpScore(g, 2, 40, 4.0), w, 1e-9);
    // Out of the race: 5 goals against or fewer, or too few games.
    k.GoalsAgainst = 5;
    EXPECT_EQ(reports::GoalieMvpScore(g, 2, 40, 3.0), -999);
    k.GoalsAgainst = 50;
    EXPECT_EQ(reports::GoalieMvpScore(g, 2, 70, 3.0), -999);
    // 0.315 of the season's games: 12 of 40 are too few, 13 enough.
    k.GamesPlayed = 12;
    EXPECT_EQ(reports::GoalieMvpScore(g, 2, 40, 3.0), -999);
    k.GamesPlayed = 13;
    EXPECT_NE(reports::GoalieMvpScore(g, 2, 40, 3.0), -999);
}

TEST(LeaderBoards, FillsOnceAndReportsNoGames) {
    League l;
    l.add(kTeam, "Real").stats(1).GamesPlayed = 3;
    LeaderBoardData d = l.fill();
    EXPECT_EQ(d.LeaderNoGames[1], 0);
    EXPECT_EQ(d.LeaderNoGames[2], 1);
    EXPECT_EQ(d.MiscGrid[2].rows(), 1);
    l.players.back().stats(1).GamesPlayed = 9;
    reports::FillLeaderBoards(d, l.players, l.teams, l.era);  // filled: nothing changes
    EXPECT_EQ(d.StatGrid[1].text(1, 1), "3");
    const auto include = reports::IncludedTeams(2, 0, l.teams);
    const auto view = reports::DisplayLeaders(d, l.players, include, {});
    EXPECT_TRUE(view.noGames);
}

// A small league for the displays: 25 skaters with falling points.
League displayLeague() {
    League l;
    for (int i = 0; i < 25; ++i) {
        core::PlayerRecord& p = l.add(kTeam, ("Skater" + std::to_string(i)).c_str());
        core::StatBlockRecord& b = p.stats(2);
        b.GamesPlayed = 10;
        b.IceSeconds = 10 * 900;
        b.Goals = static_cast<std::uint8_t>(30 - i);
        b.Assists = static_cast<std::int16_t>(i % 3);
        b.Hits = static_cast<std::int16_t>(i);
    }
    return l;
}

// A main list holds the hundred best.
TEST(LeaderDisplay, MainListStopsAtAHundred) {
    League l;
    for (int i = 0; i < 105; ++i) {
        core::StatBlockRecord& b = l.add(kTeam, ("Skater" + std::to_string(i)).c_str()).stats(2);
        b.GamesPlayed = 10;
        b.Goals = static_cast<std::uint8_t>(1 + i % 50);
    }
    LeaderBoardData d = l.fill();
    const auto view = reports::DisplayLeaders(d, l.players, reports::IncludedTeams(2, 0, l.teams), {});
    EXPECT_EQ(view.grids[1].grid.rows(), 101);
}

TEST(LeaderDisplay, CategoryGridsAndTheMvpRace) {
    League l = displayLeague();
    LeaderBoardData d = l.fill();
    const auto include = reports::IncludedTeams(2, 0, l.teams);
    reports::LeaderViewChoice choice;
    choice.secondaryChoice = 0;
    const auto view = reports::DisplayLeaders(d, l.players, include, choice);
    const platform::Grid& main = view.grids[1].grid;
    EXPECT_EQ(main.text(0, 1), "Scoring");
    EXPECT_EQ(main.text(1, 1), "A Skater0");
    EXPECT_EQ(main.text(1, 0), "1");
    EXPECT_EQ(main.text(1, 2), "HAR");
    EXPECT_EQ(view.grids[2].grid.rows(), 21);  // at least 20 rows even with "None"
    EXPECT_EQ(view.grids[2].grid.text(1, 1), "Skater0");
    EXPECT_EQ(view.grids[2].grid.text(0, view.grids[2].grid.cols() - 1), "");
    EXPECT_EQ(view.grids[8].grid.text(0, 1), "Hits");
    EXPECT_EQ(view.grids[8].grid.rows(), 21);  // zero hits is not listed: 24 players have some
    EXPECT_EQ(view.categoryLeader[8], 25);
    EXPECT_FALSE(view.grids[6].hasRows());  // no goalie
    EXPECT_EQ(view.stripPlayers.size(), 5u);
    EXPECT_EQ(view.grids[2].visibleRows, 6);

    choice.tab = 6;
    const auto mvp = reports::DisplayLeaders(d, l.players, include, choice);
    const platform::Grid& race = mvp.grids[1].grid;
    ASSERT_GT(race.rows(), 3);
    EXPECT_EQ(race.text(0, 1), "Skaters");
    EXPECT_EQ(race.text(1, 12), "100");
    const double first = std::stod(d.MiscGrid[2].text(1, reports::kMiscSkaterMvp));
    const double second = std::stod(d.MiscGrid[2].text(2, reports::kMiscSkaterMvp));
    char share[16];
    std::snprintf(share, sizeof share, "%.1f", second * 100 / first);
    EXPECT_EQ(race.text(2, 12), share);
    EXPECT_FALSE(mvp.grids[2].hasRows());

    // A division that holds none of the teams: nothing listed, no photo.
    const auto none = reports::IncludedTeams(2, 5, l.teams);
    const auto empty = reports::DisplayLeaders(d, l.players, none, choice);
    EXPECT_FALSE(empty.grids[1].hasRows());
    EXPECT_TRUE(empty.stripPlayers.empty());
}

// Each tab's category titles as the window shows them (their spellings included), and which
// category grids carry the games-played column: grids 2 to 6 always, grids 7 to 11 on the
// first four tabs only.
TEST(LeaderDisplay, CategoryTitlesAndTheirGamesColumn) {
    League l = displayLeague();
    LeaderBoardData d = l.fill();
    const auto include = reports::IncludedTeams(2, 0, l.teams);
    const std::vector<std::vector<std::string>> titles = {
        {"Scoring", "Goals", "Plus Minus", "PIM", "Fights", "  GAA", "Assists", "Hits", "Blocks", "Takeaways",
         " Save%"},
        {"Goals", "Assists", "PP Goals", "PP Assists", "SH Goals", "SH Assists", "Shooting%", "SOG",
         "Faceoff%", "Missed Net", "Giveaway"},
        {"GAA", "Save%", "Saves", "Great Saves", "Save Streak", "", "Shutouts", "Wins", "Losses", "", ""},
        {"PIM", "PIM/G", "Penalties-Total", "Penalties-Minor", "Penaties-Major", "", "Fights",
         "Penaties-Misc", "Penaties-Game", "", ""},
        {"TOI", "PP TOI/G", "SH TOI/G", "Games Played", "", "", "LW TOI/G", "C TOI/G", "RW TOI/G",
         "Def TOI/G", ""},
        {"Plus Minus", "Production", "Hat Tricks", "Point Streak", "Assists Streak", "Goal Streak",
         "Points/Game", "Star Points", "GWG", "Corsi", "Fenwick"}};
    reports::LeaderViewChoice choice;
    for (int tab = 0; tab < 6; ++tab) {
        choice.tab = tab;
        const auto view = reports::DisplayLeaders(d, l.players, include, choice);
        for (int i = 1; i <= 11; ++i) {
            const std::string& title = titles[static_cast<std::size_t>(tab)][static_cast<std::size_t>(i - 1)];
            const platform::Grid& g = view.grids[static_cast<std::size_t>(i)].grid;
            if (title.empty()) continue;
            EXPECT_EQ(g.text(0, 1), title) << "tab " << tab << " grid " << i;
            if (i >= 2) {
                // "Games Played" is itself the games column.
                const int games = (i <= 6 || tab <= 3) && title != "Games Played" ? 1 : 0;
                EXPECT_EQ(g.cols(), 4 + games) << "tab " << tab << " grid " << i;
            }
        }
    }
}

// The race's share column: the leader "100", a share below one point without a digit before
// the point, a score of 0 still in the race, and no shares under a leader not above 0.
TEST(LeaderDisplay, MvpRaceSharesOfTheLeadersScore) {
    League l = displayLeague();
    LeaderBoardData d = l.fill();
    const auto include = reports::IncludedTeams(2, 0, l.teams);
    reports::LeaderViewChoice choice;
    choice.tab = 6;
    platform::Grid& misc = d.MiscGrid[2];
    struct Case {
        std::vector<std::string> scores;  // rows 1 on; every other row is out of the race
        std::vector<std::string> shares;
    };
    const Case cases[] = {{{"200", "50", "1", "0"}, {"100", "25.0", ".5", ".0"}}, {{"0", "0"}, {"100", ""}}};
    for (const Case& c : cases) {
        for (int r = 1; r < misc.rows(); ++r)
            misc.setText(r, reports::kMiscSkaterMvp,
                         static_cast<std::size_t>(r) <= c.scores.size()
                             ? c.scores[static_cast<std::size_t>(r - 1)]
                             : "-999");
        const auto view = reports::DisplayLeaders(d, l.players, include, choice);
        const platform::Grid& race = view.grids[1].grid;
        ASSERT_EQ(race.rows(), static_cast<int>(c.shares.size()) + 1) << c.scores[0];
        for (std::size_t k = 0; k < c.shares.size(); ++k)
            EXPECT_EQ(race.text(static_cast<int>(k) + 1, 12), c.shares[k]) << c.scores[0] << " row " << k + 1;
    }
}

TEST(LeaderDisplay, IncludedTeamsByConference) {
    core::TeamTable teams(core::kTeamTableSize);
    teams[3].Active = 1;
    teams[14].Active = 1;
    const auto all = reports::IncludedTeams(1, 0, teams);
    EXPECT_EQ(all[999], 1);
    EXPECT_EQ(all[777], 0);
    EXPECT_EQ(all[200], 1);  // every slot with "All Teams", active or not
    const auto second = reports::IncludedTeams(2, 2, teams);
    EXPECT_EQ(second[777], 1);
    EXPECT_EQ(second[14], 1);
    EXPECT_EQ(second[15], 0);  // not active
    EXPECT_EQ(second[3], 0);
    EXPECT_EQ(reports::ConferenceEntries({"North"}).at(1), "Div:North          ");
}

// A tab without a grid of two leaders still closes its secondary part with an empty line,
// unless the secondary choice is "None".
TEST(LeaderDisplay, CustomReportOfATabWithoutLeaders) {
    const reports::LeaderTabView empty;
    EXPECT_EQ(reports::LeaderTabReport("Penalties", empty, 0, 1),
              (std::vector<std::string>{"     Penalties", "", "", ""}));
    EXPECT_EQ(reports::LeaderTabReport("Penalties", empty, 0, 0),
              (std::vector<std::string>{"     Penalties", "", ""}));
}

// The custom report of the "Snapshot" tab against its stored text.
TEST(LeaderDisplay, CustomReportGolden) {
    League l = displayLeague();
    LeaderBoardData d = l.fill();
    const auto include = reports::IncludedTeams(2, 0, l.teams);
    reports::LeaderViewChoice choice;
    choice.secondaryChoice = 1;
    std::vector<std::string> lines{reports::LeaderReportTitle("Fixture League")};
    for (int tab : {0, 6}) {
        choice.tab = tab;
        const auto view = reports::DisplayLeaders(d, l.players, include, choice);
        const auto block = reports::LeaderTabReport(reports::kLeaderTabCaptions[tab], view, 0, 1);
        lines.insert(lines.end(), block.begin(), block.end());
    }
    EXPECT_EQ(lines[0], "     Pelvane Hockey Leader Boards: Fixture League                ");
    // The secondary bands start at print columns 1, 48 and 95.
    bool band = false;
    for (const std::string& line : lines)
        if (line.size() > 95 && line.substr(0, 4) == "    " && line[46] == ' ' && line[94] == ' ')
            band = true;
    EXPECT_TRUE(band);

    pelvane::test::TempFolder tmp;
    reports::WriteReportFile(tmp.path(), lines);
    std::ifstream written(reports::ReportFilePath(tmp.path()), std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    const std::string path = std::string(PELVANE_SOURCE_DIR) + "/tests/reports/golden/leader_boards.txt";
    if (std::getenv("PELVANE_WRITE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << text.str();
        GTEST_SKIP() << "golden report written";
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden report: run once with PELVANE_WRITE_GOLDEN=1";
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(text.str(), stored.str());
}

}  // namespace

namespace {

reports::LeaderTabView viewOf(const std::array<std::string, 4>& headers,
                              const std::array<std::string, 4>& row) {
    reports::LeaderTabView v;
    platform::Grid& g = v.grids[1].grid;
    g.setRows(3);
    g.setCols(4);
    for (int c = 0; c < 4; ++c) {
        g.setText(0, c, headers[static_cast<std::size_t>(c)]);
        g.setText(1, c, row[static_cast<std::size_t>(c)]);
        g.setText(2, c, row[static_cast<std::size_t>(c)]);
    }
    return v;
}

// A cell's width follows its column's header: "GAA" is six wide past the team column but names the
// category in the name column, "Great" is six wide, and a "Production" list is eight wide in every
// column.
TEST(LeaderDisplay, CustomReportCellWidthsFollowTheHeaders) {
    struct Case {
        std::array<std::string, 4> headers, row;
        std::string line;
    };
    const Case cases[] = {
        {{"", "GAA", "Tm", "GAA"},
         {"1", "Zo\xEB O'Brien", "T1", "2.50"},
         "   1 Zo\xEB O'Brien           T1  2.50"},
        {{"", "Production", "Tm", "G"}, {"1", "Al", "T1", "7"}, "       1 Al            T1       7"},
        {{"", "Great Saves", "Tm", "Great"}, {"2", "Bo", "T2", "41"}, "   2 Bo                    T2    41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers[1]);
        const auto lines = reports::LeaderTabReport("Goalies", viewOf(c.headers, c.row), 0, 0);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[3], c.line);
    }
}

// A secondary list with a single row (a header and one player) is not a list: with no other
// list the report has no secondary section.
TEST(LeaderDisplay, CustomReportSkipsASecondaryListOfOneRow) {
    const reports::LeaderTabView alone = viewOf({"", "Points", "Tm", "P"}, {"1", "Al", "T1", "9"});
    reports::LeaderTabView withOne = alone;
    platform::Grid& second = withOne.grids[2].grid;
    second.setRows(2);
    second.setCols(4);
    second.setText(0, 1, "Goals");
    second.setText(1, 1, "Bo");
    EXPECT_EQ(reports::LeaderTabReport("Offense", withOne, 0, 1),
              reports::LeaderTabReport("Offense", alone, 0, 1));
}

}  // namespace

}  // namespace leader_boards_test
