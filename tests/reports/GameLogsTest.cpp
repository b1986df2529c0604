// Box searches: which player lines and team games each filter keeps, the cells of a row, the
// month rule of the date column and the fixed-width printouts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "reports/GameLogs.h"
#include "tests/support/SeasonMonths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace game_logs_test {

namespace {

using reports::GameLogRow;

// Team numbers double as indexes of the team table, so these constants name the entries teams()
// fills and the teams that games, players and filters refer to.
constexpr int kOwn = 3;
constexpr int kOther = 5;
constexpr int kHigh = 270;  // a team number a stored byte cannot hold

core::SeasonMonthNameList months() { return pelvane::test::SeasonMonthNames(); }

// Names three teams. A player whose team number is none of theirs, such as 999, is expected to
// show without an abbreviation.
core::TeamTable teams() {
    core::TeamTable t(core::kTeamTableSize);
    t[kOwn] = {};
    t[kOwn].City = "Harbor City";
    t[kOwn].Abbreviation = "HAR";
    t[kOther].City = "Northfield Rapids Bay";
    t[kOther].Abbreviation = "NOR";
    t[kHigh].City = "Lakeshore";
    t[kHigh].Abbreviation = "LAK";
    return t;
}

// Player numbers of the fixture's lines.
enum : int { kScorer = 1, kShutoutGoalie = 2, kBeatenGoalie = 3, kIdle = 4, kVisitorSkater = 5, kBackup = 6 };

// The player number is the index, so the size of 8 must stay above the highest number in use,
// kBackup at 6. The short name joins the initial, a dot and the last name: "Tom" and "Abel" give
// "T.Abel", the form the rows show and the choices sort by.
core::LeaguePlayers players() {
    core::LeaguePlayers p(8);
    const auto set = [&](int n, const char* last, const char* first, int team) {
        p[static_cast<std::size_t>(n)].LastName = last;
        p[static_cast<std::size_t>(n)].FirstName = first;
        p[static_cast<std::size_t>(n)].ShortName = std::string(first).substr(0, 1) + "." + last;
        p[static_cast<std::size_t>(n)].TeamNumber = static_cast<std::int16_t>(team);
    };
    set(kScorer, "Abel", "Tom", kOther);  // traded since: shown with his current team
    set(kShutoutGoalie, "Berg", "Ola", kOwn);
    set(kBeatenGoalie, "Cole", "Ray", kOwn);
    set(kIdle, "Dunn", "Al", 999);
    set(kVisitorSkater, "Egan", "Jo", kHigh);
    set(kBackup, "Fox", "Ed", kOwn + 1000);
    return p;
}

// A game dated October 5. ScoresMarker 99 makes GameLogDate read Month as a calendar month;
// without it, month 10 would be counted from September as the first month of the season.
core::GameRecord played(int visitor, int home, const std::string& box) {
    core::GameRecord g{};
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.BoxFile = box;
    g.ScoresMarker = 99;
    g.Month = 10;
    g.Day = 5;
    return g;
}

// One player's line of a stored box. The side is 1 for the visitor and 2 for the home team, and
// slots count from 1. The brace lists in fixture() depend on the member order: a new member in the
// middle would shift their figures.
struct Line {
    int side, slot, player;
    int goals = 0, assists = 0, goalsAgainst = 0, saves = 0, seconds = 0;
};

// Side and slot are used as array indexes without a shift, so index 0 stays unused. Two lines with
// the same side and slot would overwrite each other, and goals pass through one byte, so they must
// stay below 256.
std::shared_ptr<season::StoredGame> stored(const std::vector<Line>& lines) {
    auto g = std::make_shared<season::StoredGame>();
    for (const Line& l : lines) {
        const auto s = static_cast<std::size_t>(l.side);
        const auto k = static_cast<std::size_t>(l.slot);
        g->PlayerNumbers[s][k] = l.player;
        g->GameStats[s][k].Goals = static_cast<std::uint8_t>(l.goals);
        g->GameStats[s][k].Assists = static_cast<std::int16_t>(l.assists);
        g->GameStats[s][k].GoalsAgainst = static_cast<std::int16_t>(l.goalsAgainst);
        g->GameStats[s][k].Saves = static_cast<std::int16_t>(l.saves);
        g->TimeOnIce[s][k] = l.seconds;
    }
    // One recognisable line, by which the box loading test tells that the text of the stored game
    // came through.
    g->TextLines = {"box text"};
    return g;
}

// Serves games and boxes from memory. The name passed in must equal the map key exactly, trailing
// blanks included, so a hit also shows that the caller trimmed the name first. An unknown name
// gives nullopt.
class FakeGames : public reports::StoredGames {
public:
    const std::vector<core::GameRecord>& PlayedGames() const override { return games; }
    std::optional<reports::StoredBoxGame> LoadBoxScoreFile(const std::string& name) const override {
        ++loads;
        const auto it = boxes.find(name);
        if (it == boxes.end()) return std::nullopt;
        return reports::StoredBoxGameOf(it->second);
    }
    std::vector<core::GameRecord> games;
    std::map<std::string, std::shared_ptr<const season::StoredGame>> boxes;
    // Mutable because the const load method counts its calls; the count shows whether a search
    // opened a box at all.
    mutable int loads = 0;
};

// Game 1: kHigh at kOwn; game 2: kOwn at kOther; game 3 has no stored box.
FakeGames fixture() {
    FakeGames f;
    // The empty box name of the third game means that it must add no rows, even when one of its
    // two teams is chosen.
    f.games = {played(kHigh, kOwn, "BOX1.BOX"), played(kOwn, kOther, "BOX2.BOX"), played(kOwn, kOther, "")};
    // 89 and 90 seconds lie on both sides of the rounding limit: 1.48 minutes become 1 and 1.5
    // become 2.
    f.boxes["BOX1.BOX"] = stored({{1, 1, kVisitorSkater, 1, 0, 0, 0, 89},
                                  {2, 1, kScorer, 2, 1, 0, 0, 1230},
                                  {2, 2, kShutoutGoalie, 0, 0, 0, 30, 3600},
                                  {2, 3, kIdle, 0, 0, 0, 0, 90}});
    // Abel is on the side of kOwn here and in game 1, although his player record names kOther. The
    // backup's line is zero throughout, to show that a team search without a minimum still lists
    // it.
    f.boxes["BOX2.BOX"] = stored({{1, 1, kBeatenGoalie, 0, 0, 4, 20, 3600},
                                  {1, 2, kScorer, 1, 0, 0, 0, 600},
                                  {1, 3, kBackup, 0, 0, 0, 0, 0},
                                  {2, 1, kVisitorSkater, 3, 0, 0, 0, 700}});
    return f;
}

// The (game, player) of each row.
std::vector<std::pair<int, std::string>> found(const reports::GameLogSearch& s) {
    std::vector<std::pair<int, std::string>> out;
    // Cell 1 holds the player in a player row and the city in a team row, so both searches can be
    // checked through this helper.
    for (const GameLogRow& r : s.rows) out.emplace_back(r.game, r.cells[1]);
    return out;
}

// Each case pairs a filter with the exact rows in their order: by game, then visitor before home,
// then by slot.
TEST(PlayerGameLogs, FiltersKeepTheLinesThatReachEveryCondition) {
    using reports::PlayerLogFilter;
    const auto box = [](int b, const char* text) {
        PlayerLogFilter f;
        f.minimums[static_cast<std::size_t>(b)] = text;
        return f;
    };
    // The last argument is an entry of the maximum list, not the limit itself: 0 sets no limit, 1
    // allows 0 goals against, and 5 allows 4.
    const auto with = [](PlayerLogFilter f, int team, int player, int maxGa = 0) {
        f.team = team;
        f.player = player;
        f.maxGoalsAgainstEntry = maxGa;
        return f;
    };
    // The abbreviation follows the current team in the player record, not the side played for.
    // Dunn (999) and Fox (1003) match no named team and show the short name alone.
    const std::string abel = "T.Abel (NOR)", berg = "O.Berg (HAR)", cole = "R.Cole (HAR)", dunn = "A.Dunn",
                      egan = "J.Egan (LAK)", fox = "E.Fox";
    struct Case {
        const char* name;
        PlayerLogFilter filter;
        std::vector<std::pair<int, std::string>> rows;
    };
    // In the points case Abel reaches 3 with 2 goals and 1 assist in game 1, while his single goal
    // in game 2 falls short. The maximum cases also ask for saves: the skaters have no goals
    // against either, yet Berg with 30 saves is listed and they are not.
    const std::vector<Case> cases = {
        {"1.5 goals needs 2", box(reports::kLogGoals, "1.5"), {{1, abel}, {2, egan}}},
        {"points add assists", box(reports::kLogPoints, "3"), {{1, abel}, {2, egan}}},
        {"GA is a minimum", box(reports::kLogGoalsAgainst, "4"), {{2, cole}}},
        {"saves minimum", box(reports::kLogSaves, "25"), {{1, berg}}},
        {"team, no minimum: every line of its side, zeros too",
         with({}, kOwn, 0),
         {{1, abel}, {1, berg}, {1, dunn}, {2, cole}, {2, abel}, {2, fox}}},
        {"negative and text boxes set nothing",
         with(box(reports::kLogGoals, "-3"), kOwn, 0),
         {{1, abel}, {1, berg}, {1, dunn}, {2, cole}, {2, abel}, {2, fox}}},
        {"abc sets nothing", with(box(reports::kLogHits, "abc"), kHigh, 0), {{1, egan}}},
        {"Maximum GA 0: goalies with saves and no goals against", with({}, kOwn, 0, 1), {{1, berg}}},
        {"Maximum GA 0 over all teams", with({}, 0, 0, 1), {{1, berg}}},
        {"Maximum GA 4", with({}, 0, 0, 5), {{1, berg}, {2, cole}}},
        {"Maximum GA 3 leaves out four goals against", with({}, 0, 0, 4), {{1, berg}}},
        {"one player of the team", with({}, kOwn, kScorer), {{1, abel}, {2, abel}}},
        {"the player choice needs a team", with(box(reports::kLogGoals, "3"), 0, kScorer), {{2, egan}}},
        {"the other side of a team's game is left out", with({}, kOther, 0), {{2, egan}}},
    };
    const core::LeaguePlayers ps = players();
    const core::TeamTable ts = teams();
    for (const Case& c : cases) {
        // Games are built anew for each case, while the players and teams are shared because the
        // search takes them unchanged.
        const FakeGames games = fixture();
        const auto s = reports::SearchPlayerGameLogs(games, ps, ts, months(), c.filter);
        EXPECT_FALSE(s.needsMinimum) << c.name;
        EXPECT_EQ(found(s), c.rows) << c.name;
    }
}

// A minimum of "0" or "-1" counts as no condition. With no team chosen either, the search must ask
// for a minimum and stop before it loads a box, which the load count of 0 proves.
TEST(PlayerGameLogs, NoTeamAndNoConditionSearchesNothing) {
    const FakeGames games = fixture();
    reports::PlayerLogFilter f;
    f.minimums[reports::kLogGoals] = "0";
    f.minimums[reports::kLogHits] = "-1";
    const auto s = reports::SearchPlayerGameLogs(games, players(), teams(), months(), f);
    EXPECT_TRUE(s.needsMinimum);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(games.loads, 0);
}

// The cells run in the order of the report heading, from date, player, opponent and side to goals
// against and saves. The empty cell before the last two is a gap between column groups. Egan's one
// goal and no assists give 1 point.
TEST(PlayerGameLogs, RowCellsNameTheOpponentSideAndRoundedMinutes) {
    const FakeGames games = fixture();
    reports::PlayerLogFilter f;
    f.team = kHigh;
    f.player = kVisitorSkater;
    const auto s = reports::SearchPlayerGameLogs(games, players(), teams(), months(), f);
    // The assertion ends the test on a wrong count, so that rows[0] below is never read from an
    // empty list.
    ASSERT_EQ(s.rows.size(), 1u);
    // 89 seconds on the ice round to 1 minute.
    const std::vector<std::string> expected = {
        "October 5", "J.Egan (LAK)", "HAR", "A", "1", "1", "0", "1", "0", "0", "0", "0", "0", "0", "", "0",
        "0"};
    EXPECT_EQ(s.rows[0].cells, expected);

    // The same filter is pointed at a home player, which covers the "H" side and the upper half of
    // the rounding.
    f.team = kOwn;
    f.player = kIdle;
    const auto idle = reports::SearchPlayerGameLogs(games, players(), teams(), months(), f);
    ASSERT_EQ(idle.rows.size(), 1u);
    EXPECT_EQ(idle.rows[0].cells[3], "H");
    EXPECT_EQ(idle.rows[0].cells[4], "2");  // 90 seconds: 1.5 rounds up
}

// Fox is listed because his team number 1003 is kOwn plus 1000, an earlier team record. Abel
// played for kOwn but now belongs to kOther, so he is missing. Team 0 offers no choices.
TEST(PlayerGameLogs, TeamChoicesAreTheTeamsAndEarlierTeamRecordsByShortName) {
    const auto choices = reports::PlayerLogChoices(players(), kOwn);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].text, "Fox,Ed");  // "E.Fox" sorts before "O.Berg"
    EXPECT_EQ(choices[0].player, kBackup);
    EXPECT_EQ(choices[1].text, "Berg,Ola");
    EXPECT_EQ(choices[2].text, "Cole,Ray");
    EXPECT_TRUE(reports::PlayerLogChoices(players(), 0).empty());
}

TEST(GameLogDate, SeasonAndCalendarMonthsNameTheSameMonth) {
    core::GameRecord calendar{}, season{}, past12{};
    calendar.ScoresMarker = 99;
    calendar.Month = 9;  // September as a calendar month
    season.Month = 1;    // September as the season's first month
    // Season months wrap after 12, so 13 is month 1 again, September.
    past12.Month = 13;
    calendar.Day = season.Day = past12.Day = 30;
    EXPECT_EQ(reports::GameLogDate(months(), calendar), "September 30");
    EXPECT_EQ(reports::GameLogDate(months(), season), "September 30");
    EXPECT_EQ(reports::GameLogDate(months(), past12), "September 30");
    // With the marker set, month 1 is January; the same 1 without the marker was September above.
    calendar.Month = 1;
    EXPECT_EQ(reports::GameLogDate(months(), calendar), "January 30");
}

// Assists are set equal to goals, and SideStatA gives the visitor 1 and the home team 2
// short-handed goals. Passing false for figures clears TeamMarker, which makes an old record whose
// short-handed goals must read as 0. Each penalty total has to fit in a byte; only their sum may
// exceed it.
core::GameRecord teamGame(int visitor, int home, int vs, int hs, std::array<int, 2> pim,
                          bool figures = true) {
    core::GameRecord g = played(visitor, home, "BOX9.BOX");
    g.VisitorScore = static_cast<std::int16_t>(vs);
    g.HomeScore = static_cast<std::int16_t>(hs);
    g.PimTotal = {static_cast<std::uint8_t>(pim[0]), static_cast<std::uint8_t>(pim[1])};
    g.SideStatA = {1, 2};
    g.AssistTotal = {static_cast<std::uint8_t>(vs), static_cast<std::uint8_t>(hs)};
    g.TeamMarker = figures ? 99 : 0;
    return g;
}

TEST(TeamGameLogs, FiltersOnOneTeamAndOnBothTeamsTotals) {
    using reports::TeamLogFilter;
    // 1: kOwn 6 at kOther 4, 200 + 100 minutes; 2: kHigh 0 at kOwn 3; 3: kOwn 0 at kOther 2, old
    // record; 4: no stored game.
    std::vector<core::GameRecord> games = {
        teamGame(kOwn, kOther, 6, 4, {200, 100}), teamGame(kHigh, kOwn, 0, 3, {10, 12}),
        teamGame(kOwn, kOther, 0, 2, {4, 4}, false), teamGame(kOwn, kOther, 9, 9, {0, 0})};
    // A box name of blanks counts as no stored game. Without this, the 9 to 9 score would satisfy
    // several of the goal minimums below.
    games[3].BoxFile = "  ";
    const auto one = [](int b, const char* text, int team = 0) {
        TeamLogFilter f;
        f.team = team;
        f.oneTeam[static_cast<std::size_t>(b)] = text;
        return f;
    };
    // These boxes are compared with the sum of both sides, so a game that passes is listed once
    // per side, or once in all when a team is chosen.
    const auto both = [](int b, const char* text, int team = 0) {
        TeamLogFilter f;
        f.team = team;
        f.bothTeams[static_cast<std::size_t>(b)] = text;
        return f;
    };
    struct Case {
        const char* name;
        TeamLogFilter filter;
        std::vector<std::pair<int, std::string>> rows;
    };
    const std::string own = "Harbor City", other = "Northfield Rapids Bay", high = "Lakeshore";
    // The penalty case needs the sum in a wider type: 200 + 100 is 300, which a byte would turn
    // into 44. In the short-handed case games 1 and 2 reach 1 + 2 = 3, while game 3 holds the same
    // figures but is an old record.
    const std::vector<Case> cases = {
        {"both teams' goals 10 lists each game twice",
         both(reports::kTeamGoals, "10"),
         {{1, own}, {1, other}}},
        {"penalty total above a byte", both(reports::kTeamPim, "256"), {{1, own}, {1, other}}},
        {"one team's goals", one(reports::kTeamGoals, "5"), {{1, own}}},
        {"a minimum is reached by the figure itself", one(reports::kTeamGoals, "6"), {{1, own}}},
        {"team chosen, no condition", TeamLogFilter{kOwn, {}, {}}, {{1, own}, {2, own}, {3, own}}},
        {"team 270 under its name", TeamLogFilter{kHigh, {}, {}}, {{2, high}}},
        {"shut out", one(reports::kTeamMaxGoals, "0", kOwn), {{3, own}}},
        {"a maximum without a number allows no goals",
         one(reports::kTeamMaxGoals, "x"),
         {{2, high}, {3, own}}},
        {"both teams' maximum",
         both(reports::kTeamMaxGoals, "3", 0),
         {{2, high}, {2, own}, {3, own}, {3, other}}},
        {"minimum 0, -2 and x set nothing", one(reports::kTeamGoals, "0", kHigh), {{2, high}}},
        {"short-handed goals of an old record read 0",
         both(reports::kTeamShortHanded, "3"),
         {{1, own}, {1, other}, {2, high}, {2, own}}},
    };
    for (const Case& c : cases) {
        const auto s = reports::SearchTeamGameLogs(games, teams(), months(), c.filter);
        EXPECT_FALSE(s.needsMinimum) << c.name;
        EXPECT_EQ(found(s), c.rows) << c.name;
    }
    // Unreadable text sets no minimum, unlike in the maximum goals box, where "x" means 0.
    TeamLogFilter none;
    none.oneTeam[reports::kTeamGoals] = "-2";
    none.bothTeams[reports::kTeamPim] = "x";
    EXPECT_TRUE(reports::SearchTeamGameLogs(games, teams(), months(), none).needsMinimum);

    // Cells 3 to 8 are the team's own figures and cells 10 to 15 the totals of both: 6 goals
    // against 10, 200 penalty minutes against 300. The second row is the home side, so its
    // opponent is the visitor.
    const auto pim = reports::SearchTeamGameLogs(games, teams(), months(), both(reports::kTeamPim, "256"));
    ASSERT_EQ(pim.rows.size(), 2u);
    const std::vector<std::string> row = {"October 5", own, "NOR", "6",  "6", "0", "0", "1",
                                          "200",       "",  "10",  "10", "0", "0", "3", "300"};
    EXPECT_EQ(pim.rows[0].cells, row);
    EXPECT_EQ(pim.rows[1].cells[2], "HAR");
}

// The name field takes 20 characters but the text is cut to 19, so a long name never touches the
// opponent. "September 30" fills its 12 characters exactly. Where the heading has "-", the row
// leaves four blanks.
TEST(GameLogsReport, PlayerLinesAndHeadingAtTheirPositions) {
    std::vector<int> twips;
    for (const auto& c : reports::PlayerGameLogColumns()) twips.push_back(c.width);
    const GameLogRow row{1,
                         {"September 30", "L.Longlastnameofsomeone (HAR)", "NOR", "H", "21", "2", "1", "3",
                          "5", "0", "1", "2", "3", "4", "", "0", "0"}};
    const auto lines = reports::PlayerGameLogsReport({row}, twips);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(12, ' ') + "Player" + std::string(14, ' ') + " Opp" + "   " + " Toi" +
                            "   G   A Pts Sog Pim TkA GvA Hit BkS   -  GA  Sv");
    EXPECT_EQ(lines[1], "September 30L.Longlastnameofsom " +
                            std::string(" NOR  H  21   2   1   3   5   0   1   2   3   4"
                                        "       0   0"));
}

// The city is cut to 13 characters in a field of 15. The totals keep their full digits, and the
// empty cell becomes the gap between the two groups.
TEST(GameLogsReport, TeamLinesCutTheNameAndKeepWideTotals) {
    std::vector<int> twips;
    for (const auto& c : reports::TeamGameLogColumns()) twips.push_back(c.width);
    const GameLogRow row{1,
                         {"October 5", "Northfield Rapids Bay", "HAR", "6", "6", "30", "1", "0", "200", "",
                          "10", "10", "55", "2", "1", "300"}};
    const auto lines = reports::TeamGameLogsReport({row}, twips);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(12, ' ') + "Team" + std::string(11, ' ') +
                            " Opp   G Ast Sog  PP  SH Pim       G Ast Sog  PP  SH Pim");
    EXPECT_EQ(lines[1],
              "October 5   Northfield Ra   HAR   6   6  30   1   0 200      10  10  55   2   1 300");
    // A character stands for 100 twips: 450 is 4.5 and gives 4, while 350 is 3.5 and also gives 4.
    EXPECT_EQ(reports::GameLogFieldWidth(450), 4);
    EXPECT_EQ(reports::GameLogFieldWidth(250), 2);  // halves go to the even number
    EXPECT_EQ(reports::GameLogFieldWidth(350), 4);
}

TEST(GameLogBox, OnlyBoxNamesAreLoaded) {
    FakeGames games = fixture();
    // The map key has no trailing blanks, so game 2 is found only if the name is trimmed before
    // loading.
    games.games[1].BoxFile = "BOX2.BOX   ";
    games.games.push_back(played(kOwn, kOther, "B12.TXT"));
    ASSERT_TRUE(reports::GameLogBox(games, 2).has_value());
    EXPECT_EQ(reports::GameLogBox(games, 2)->TextLines, std::vector<std::string>{"box text"});
    EXPECT_FALSE(reports::GameLogBox(games, 4).has_value());
    // Game numbers count from 1 and the list holds four games, so 0 and 9 fall outside it and must
    // give nothing rather than read past the list.
    EXPECT_FALSE(reports::GameLogBox(games, 0).has_value());
    EXPECT_FALSE(reports::GameLogBox(games, 9).has_value());
}

}  // namespace

}  // namespace game_logs_test
