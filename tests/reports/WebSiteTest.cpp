// The league web site on a small league in memory: the pages a full build writes, the page
// skeleton, the front page's standings and links, box pages named after their box files, the
// team charts order, escaping of league text on every page, and the failures a build reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "reports/WebSite.h"
#include "tests/support/FileText.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/PythonCheck.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> readLines(const fs::path& p) {
    std::vector<std::string> lines;
    std::istringstream in(pelvane::test::fileText(p));
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

class Games : public reports::StoredGames {
public:
    std::vector<core::GameRecord> played;
    const std::vector<core::GameRecord>& PlayedGames() const override { return played; }
    std::optional<reports::StoredBoxGame> LoadBoxScoreFile(const std::string& name) const override {
        for (const auto& g : played)
            if (g.BoxFile == name) {
                reports::StoredBoxGame s;
                s.SideTeam = {g.VisitorTeam, g.HomeTeam};
                s.SideScores = {g.VisitorScore, g.HomeScore};
                s.TextLines = {"Box score of " + name + " <b>&"};
                return s;
            }
        return std::nullopt;
    }
};

// Teams 1 "Alpha" (3-1-0-1), 2 "<b>&" (1-3), 3 "Idle" (no games), 13 "Delta" in division 2.
struct Site {
    pelvane::test::TempFolder tmp;
    core::League league;
    Games games;
    reports::WebSiteReports reports;
    Site() {
        league.LeagueFolder = tmp.path();
        league.Teams.resize(core::kTeamTableSize);
        league.Rules.LeagueRules.LeagueName = "Test League";
        league.Rules.LeagueRules.DivisionNames[0] = "  Northern Division";
        league.Rules.LeagueRules.DivisionNames[1] = "South";
        league.Rules.LeagueRules.OvertimeLossPoint = 1;
        team(1, "Alpha", "Aces", 3, 1, 0, 1);
        team(2, "<b>&", "<b>&", 1, 3, 0, 0);
        team(3, "Idle", "Idlers", 0, 0, 0, 0);
        team(13, "Delta", "Ducks", 2, 2, 0, 0);
        reports.Records = [] { return std::vector<std::string>{"Records of <b>&", "   . dotted"}; };
        reports.Leaders = [] {
            return std::vector<std::string>{"  League Leaders: Test League ", "", "row"};
        };
        reports.TeamStats = [](int team) {
            return std::vector<std::string>{"Team " + std::to_string(team), " .x"};
        };
        reports.LogoFolder = tmp.path() / "logos";
    }
    // A picture of the logo folder, under the UTF-8 spelling of its record name.
    void logoFile(const std::string& recordName, const std::string& bytes) {
        fs::create_directories(reports.LogoFolder);
        std::ofstream(reports.LogoFolder / platform::recordTextFileName(recordName), std::ios::binary)
            << bytes;
    }
    void team(int n, const char* city, const char* nick, int w, int l, int t, int otl) {
        core::TeamRecord& r = league.Teams[static_cast<std::size_t>(n)];
        r.Active = 1;
        r.City = city;
        r.City.resize(20, ' ');
        r.Nickname = nick;
        r.CoachName = "Coach " + std::to_string(n);
        r.ReplayWins = static_cast<std::int16_t>(w);
        r.ReplayLosses = static_cast<std::int16_t>(l);
        r.ReplayTies = static_cast<std::int16_t>(t);
        r.ReplayOvertimeLosses = static_cast<std::int16_t>(otl);
        r.ReplayGoalsFor() = static_cast<std::int16_t>(10 * n);
        r.ReplayGoalsAgainst() = 7;
    }
    void play(int count, int withoutBox) {
        for (int i = 1; i <= count; ++i) {
            core::GameRecord g;
            g.Status = "P";
            g.VisitorTeam = i % 2 ? 1 : 2;
            g.HomeTeam = i % 2 ? 2 : 1;
            g.VisitorScore = 3;
            g.HomeScore = 2;
            g.BoxFile = count - i < withoutBox ? "OLD" + std::to_string(i) + ".BOX"
                                               : "BOX" + std::to_string(i) + ".BOX";
            games.played.push_back(g);
        }
        league.PlayedGames = games.played;
    }
    reports::WebSiteResult build(const reports::WebSiteChoices& c) {
        return reports::BuildWebsite(league, c, reports, games, "12-18-2026 09:05:01");
    }
    fs::path page(const std::string& name) const { return tmp.path() / "WEBSITE" / name; }
};

reports::WebSiteChoices everything(int gameList = 1) {
    reports::WebSiteChoices c;
    c.Standings = c.Records = c.Leaders = c.TeamCompare = c.TeamPages = true;
    c.GameList = gameList;
    return c;
}

TEST(WebSite, FullBuildWritesEveryPageAndSevenBoxPagesOfTenWithThreeUnnamed) {
    Site s;
    s.play(12, 3);  // games 10, 11, 12 have no "BOX" name
    const auto r = s.build(everything());
    EXPECT_TRUE(r.finished());
    const std::vector<std::string> expected = {
        "index.htm",     "records.htm",    "teamcharts.htm", "leaders.htm", "teampage2.htm",
        "teampage1.htm", "teampage13.htm", "teampage3.htm",  "box9.htm",    "box8.htm",
        "box7.htm",      "box6.htm",       "box5.htm",       "box4.htm",    "box3.htm"};
    EXPECT_EQ(r.written, expected);
    for (const auto& name : expected) EXPECT_TRUE(fs::exists(s.page(name))) << name;
    EXPECT_FALSE(fs::exists(s.page("box2.htm")));

    const std::string index = pelvane::test::fileText(s.page("index.htm"));
    EXPECT_NE(index.find("<A HREF=\r\nbox9.htm>Alpha 3 &lt;b&gt;&amp; 2</A>\r\n"), std::string::npos);
    EXPECT_NE(index.find("\r\n&lt;b&gt;&amp; 3 Alpha 2\r\n"), std::string::npos);  // listed without a link
    EXPECT_EQ(index.find("old12.htm"), std::string::npos);
    EXPECT_NE(pelvane::test::fileText(s.page("teampage3.htm")).find("\r\nIdle has not played any games.\r\n"),
              std::string::npos);
    EXPECT_NE(pelvane::test::fileText(s.page("box9.htm")).find("<H1>Alpha 3 &lt;b&gt;&amp; 2</H1>"),
              std::string::npos);
}

TEST(WebSite, PagesFollowTheSkeleton) {
    Site s;
    reports::WebSiteChoices none;
    ASSERT_TRUE(s.build(none).finished());
    const std::vector<std::string> index = {"<htmL>",
                                            "<HEAD>",
                                            "<TITLE>Test League</TITLE>",
                                            "<FONT  COLOR=BLUE>",
                                            "<H1>Test League</H1>",
                                            "</FONT>",
                                            "<HR>",
                                            "<FONT   FACE=COURIER NEW>",
                                            "<BODY>",
                                            "<PRE>",
                                            "<BASEFONT FACE=COURIER NEW>",
                                            "              </PRE>",
                                            "</FONT>",
                                            "<HR>",
                                            "<ADDRESS>",
                                            "",
                                            "           Last Updated:12-18-2026 09:05:01",
                                            "</ADDRESS>",
                                            "</BODY>",
                                            "</HEAD>",
                                            "</htmL>"};
    EXPECT_EQ(readLines(s.page("index.htm")), index);
    EXPECT_EQ(pelvane::test::fileText(s.page("index.htm")).substr(0, 8), "<htmL>\r\n");

    reports::WebSiteChoices records;
    records.Records = true;
    ASSERT_TRUE(s.build(records).finished());
    auto lines = readLines(s.page("records.htm"));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[4], "<H1>Test League Records</H1>");
    EXPECT_EQ(lines[11], "Records of &lt;b&gt;&amp;");
    EXPECT_EQ(lines[12], "   . dotted");  // a dotted line is copied on the record book page

    reports::WebSiteChoices leaders;
    leaders.Leaders = true;
    ASSERT_TRUE(s.build(leaders).finished());
    lines = readLines(s.page("leaders.htm"));
    EXPECT_EQ(lines[6], "<FONT   FACE=COURIER NEW>");  // no rule under the heading
    const auto at = std::find(lines.begin(), lines.end(), "<H2>    League Leaders: Test League </H2>");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 2), "<HR>");

    reports::WebSiteChoices teams;
    teams.TeamPages = true;
    ASSERT_TRUE(s.build(teams).finished());
    lines = readLines(s.page("teampage1.htm"));
    const auto row = std::find(lines.begin(), lines.end(), "Team 1");
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(std::vector<std::string>(row + 1, row + 3),
              (std::vector<std::string>{"<HR>", ""}));  // a line led by a dot becomes a rule
}

// The team statistics grid as the team pages print it: the name padded to 12, "PROD" in 7 and
// every other column in 5, a column widened where a cell would fill it: no cell runs into the
// next and none is cut.
TEST(WebSite, TeamGridLinesKeepTheirColumnWidths) {
    const auto print = [](const std::vector<std::vector<std::string>>& cells) {
        platform::Grid g;
        g.setCols(static_cast<int>(cells[0].size()));
        g.setRows(static_cast<int>(cells.size()));
        for (std::size_t r = 0; r < cells.size(); ++r)
            for (std::size_t c = 0; c < cells[r].size(); ++c)
                g.setText(static_cast<int>(r), static_cast<int>(c), cells[r][c]);
        return reports::PrintTeamGrid(g);
    };
    EXPECT_EQ(print({{"", "Name", "Pos", " PROD", "  GP"}, {"9", "Ames, Bo", "LW", "12:05", "82"}}),
              (std::vector<std::string>{"Name          Pos   PROD   GP", "Ames, Bo       LW  12:05   82"}));
    // A 12-character name before a two-position code; an FO% of 100.0 after the takeaways; a
    // 15-character name and values wider than their columns.
    EXPECT_EQ(print({{"", "Name", "Pos", " TkA", " FO%"},
                     {"9", "O'Brien, \"Jr", "LW RW", "12", "100.0"},
                     {"7", "\xC5ldervoss, N\xF8rd", "C", "100082", "50.0"}}),
              (std::vector<std::string>{"Name               Pos    TkA   FO%",
                                        "O'Brien, \"Jr     LW RW     12 100.0",
                                        "\xC5ldervoss, N\xF8rd      C 100082  50.0"}));
}

TEST(WebSite, StandingsByWinningFractionWithPointsAndRepairedCopies) {
    Site s;
    s.team(4, "Tied One", "T", 0, 0, 0, 0);
    s.team(5, "A Very Long City Name", "L", 60, 10, 150, 0);
    const auto lines = reports::WebStandingsReport(s.league.Teams, s.league.Rules.LeagueRules);
    const std::vector<std::string> expected = {
        "Test League Standings",
        "",
        "",
        "Northern Division     W  L OL  PTS   GF  GA",
        "A Very Long City Nam 60 10  0    0    0   0",  // 150 ties: printed as zeros
        "Alpha                 3  1  1    7   10   7",
        "<b>&                  1  3  0    2   20   7",
        "Idle                  0  0  0    0    0   0",  // equal fractions in the exchange order
        "Tied One              0  0  0    0    0   0",
        "",
        "South                 W  L OL  PTS   GF  GA",
        "Delta                 2  2  0    4  130   7",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(s.league.Teams[5].ReplayTies, 150);  // the team table keeps its record

    s.league.Rules.LeagueRules.OvertimeLossPoint = 0;
    const auto ties = reports::WebStandingsReport(s.league.Teams, s.league.Rules.LeagueRules);
    EXPECT_EQ(ties[3], "Northern Division     W  L  T  PTS   GF  GA");
    EXPECT_EQ(ties[5], "Alpha                 3  1  0    6   10   7");

    // A streak past 100 marks the record as damaged; 100 itself is a win after a tie.
    s.league.Teams[13].SeasonCounter1179 = 100;
    EXPECT_EQ(reports::WebStandingsReport(s.league.Teams, s.league.Rules.LeagueRules).back(),
              "Delta                 2  2  0    4  130   7");
    s.league.Teams[13].SeasonCounter1179 = 101;
    EXPECT_EQ(reports::WebStandingsReport(s.league.Teams, s.league.Rules.LeagueRules).back(),
              "Delta                 0  0  0    0    0   0");
}

TEST(WebSite, TeamChartsByFightsWithNamesCutAt11) {
    reports::ComparisonGrid g;
    g.cells = {{"", "GP", "W", "PenAtt", "PenG", "Fights"},
               {"Short", "10", "1234", "1", "0", "2"},
               {"A Long Team Name", "10", "5", "1", "0", "9"}};
    const std::vector<std::string> expected = {"              GP  W  Fights", "A Long Team   10  5       9",
                                               "Short         10234       2", ""};
    const auto lines = reports::WebTeamChartsReport(g);
    EXPECT_EQ(lines, expected);
    // The values start in position 12, right after the name's eleven.
    EXPECT_EQ(lines[1].substr(11, 5), "   10");
}

// The page from the league's own comparison grid: the heading without a rule, the titles laid
// out like a row (W, L, T and OL three wide, Fights eight, the penalty attempt and goal columns
// left out), the teams that played by their fights, escaped after their names were cut and padded.
TEST(WebSite, TeamChartsPageFromTheComparisonGrid) {
    Site s;
    const std::pair<int, int> fights[] = {{1, 3}, {2, 11}, {13, 7}};
    for (const auto& [team, count] : fights) {
        core::TeamRecord& t = s.league.Teams[static_cast<std::size_t>(team)];
        t.raw.assign(core::TeamRecord::kLength, 0);
        platform::putI16(t.raw.data(), 1172, static_cast<std::int16_t>(count));
    }
    reports::WebSiteChoices charts;
    charts.TeamCompare = true;
    ASSERT_TRUE(s.build(charts).finished());
    const std::vector<std::string> page = {
        "<htmL>",
        "<HEAD>",
        "<TITLE>Test League</TITLE>",
        "<FONT  COLOR=BLUE>",
        "<H1>Test League Team Charts</H1>",
        "</FONT>",
        "<FONT   FACE=COURIER NEW>",
        "<BODY>",
        "<PRE>",
        "<BASEFONT FACE=COURIER NEW>",
        "              GP  Pts  W  L  T OL  SoW    G   GA  Ast  SOG   SA  Cha  Opp  FO%   S%  PIM  Sv%   So "
        "Hits  BkS  TkA   PP  PP%   PK  PK%  Fights",
        "&lt;b&gt;&amp;           4    2  1  3  0  0    0   20    7    0    0    0    0    0  0.0  0.0    0 "
        ".000 "
        "   0    0    0    0    0  0.0    0  0.0      11",
        "Delta          4    4  2  2  0  0    0  130    7    0    0    0    0    0  0.0  0.0    0 .000    0 "
        "   0    0    0    0  0.0    0  0.0       7",
        "Alpha          5    7  3  1  0  1    0   10    7    0    0    0    0    0  0.0  0.0    0 .000    0 "
        "   0    0    0    0  0.0    0  0.0       3",
        "",
        "</PRE>",
        "</FONT>",
        "<HR>",
        "<ADDRESS>",
        "</ADDRESS>",
        "</BODY>",
        "</HEAD>",
        "</htmL>"};
    EXPECT_EQ(readLines(s.page("teamcharts.htm")), page);
}

// A name longer than eleven characters is cut to eleven, a value wider than its column keeps
// its last digits, and a team whose name begins "League Le" heads its row in red between rules.
TEST(WebSite, TeamChartsCutLongNamesAndWideValuesAndHeadLeagueRows) {
    Site s;
    s.team(13, "League Legends", "Ducks", 1234, 2, 0, 0);
    reports::WebSiteChoices charts;
    charts.TeamCompare = true;
    ASSERT_TRUE(s.build(charts).finished());
    const std::vector<std::string> page = readLines(s.page("teamcharts.htm"));
    const auto heading = std::find_if(
        page.begin(), page.end(), [](const std::string& l) { return l.rfind("<H2>  League Lege", 0) == 0; });
    ASSERT_NE(heading, page.end());
    ASSERT_GE(heading - page.begin(), 2);
    ASSERT_GE(page.end() - heading, 3);
    EXPECT_EQ(*(heading - 2), "<HR>");
    EXPECT_EQ(*(heading - 1), "<FONT COLOR=RED FACE=ARIAL>");
    // GP 1236 and Pts 2468 five wide, W 1234 three wide, L, T and OL three wide.
    EXPECT_EQ(heading->rfind("<H2>  League Lege 1236 2468234  2  0  0 ", 0), 0u) << *heading;
    EXPECT_EQ(heading->substr(heading->size() - 5), "</H2>");
    EXPECT_EQ(*(heading + 1), "</FONT>");
    EXPECT_EQ(*(heading + 2), "");
    // Only the league row is a heading: the other teams' rows stay plain.
    EXPECT_EQ(std::count(page.begin(), page.end(), "<HR>"), 2);
}

TEST(WebSite, BoxPagesAreNamedAfterTheirBoxFiles) {
    EXPECT_EQ(reports::BoxPageName("BOX12.BOX"), "box12.htm");
    EXPECT_EQ(reports::BoxPageName("box12.BOX"), std::nullopt);
    EXPECT_EQ(reports::BoxPageName("BOX/../x.BOX"), std::nullopt);
    // A name that would close the link or open a tag on the front page, or climb out of the site.
    for (const char* hostile : {"BOX1><h1>X.BOX", "BOX1 onclick=x.BOX", "BOX\"1.BOX", "BOX1&amp;.BOX",
                                "BOX'1.BOX", "BOX\xc5ldervoss.BOX", "BOX..BOX", "BOX1\t.BOX"})
        EXPECT_EQ(reports::BoxPageName(hostile), std::nullopt) << hostile;
    EXPECT_EQ(reports::BoxPageName("BOX7_b-2.BOX"), "box7_b-2.htm");
    // After played games were renumbered, the page still carries the box file's name.
    Site s;
    s.play(2, 0);
    s.games.played[1].BoxFile = "BOX40.BOX";
    s.games.played[0].BoxFile = "BOX1><h1>X.BOX";  // a played game of a damaged or hostile file
    s.league.PlayedGames = s.games.played;
    reports::WebSiteChoices c;
    c.GameList = 6;
    const reports::WebSiteResult built = s.build(c);
    ASSERT_TRUE(built.finished());
    // The game left without its page is named, with why.
    EXPECT_EQ(built.notes,
              std::vector<std::string>{"The game Alpha 3 <b>& 2 is listed without its box score: its "
                                       "box score file name \"BOX1><h1>X.BOX\" cannot name a page "
                                       "of the site."});
    EXPECT_TRUE(fs::exists(s.page("box40.htm")));
    const std::string index = pelvane::test::fileText(s.page("index.htm"));
    EXPECT_NE(index.find("box40.htm>"), std::string::npos);
    EXPECT_EQ(index.find("<h1>"), std::string::npos) << index;
    for (const auto& e : fs::directory_iterator(s.tmp.path() / "WEBSITE"))
        EXPECT_EQ(e.path().filename().string().find_first_of("<>"), std::string::npos) << e.path();
}

TEST(WebSite, LeagueTextIsEscapedOnEveryPage) {
    Site s;
    s.play(3, 0);
    s.league.Rules.LeagueRules.LeagueName = "L\xe9gue <i>";
    s.league.Teams[2].LogoFile = "logos\\L\xe9gue (2).bmp";
    s.logoFile("L\xe9gue (2).bmp", "a logo");
    ASSERT_TRUE(s.build(everything()).finished());
    for (const auto& e : fs::directory_iterator(s.tmp.path() / "WEBSITE")) {
        const std::string text = pelvane::test::fileText(e.path());
        EXPECT_EQ(text.find("<b>&"), std::string::npos) << e.path();
        EXPECT_EQ(text.find("<i>"), std::string::npos) << e.path();
        EXPECT_EQ(text.find('\xe9'), std::string::npos) << e.path();
    }
    EXPECT_NE(pelvane::test::fileText(s.page("index.htm")).find("L&#233;gue &lt;i&gt;"), std::string::npos);
    EXPECT_NE(pelvane::test::fileText(s.page("teampage2.htm")).find("<IMG SRC=\"L&#233;gue (2).bmp\" Align"),
              std::string::npos);
}

// A team page shows its logo from a copy beside it, under the logo's UTF-8 name, which an HTML
// parser reads back from the page; a logo name the site cannot take, or a logo missing from the
// logo folder, leaves the page without one and is told.
TEST(WebSite, TeamPagesShowTheirLogosFromCopiesBesideThem) {
    Site s;
    s.league.Teams[1].LogoFile = "logos\\\xC5ldervoss 1.jpg";
    s.logoFile("\xC5ldervoss 1.jpg", "logo one");
    s.league.Teams[2].LogoFile = "my \"logo\".bmp";
    s.logoFile("my \"logo\".bmp", "never copied");
    s.league.Teams[13].LogoFile = "gone.jpg";
    reports::WebSiteChoices teams;
    teams.TeamPages = true;
    const auto built = s.build(teams);
    ASSERT_TRUE(built.finished());
    EXPECT_EQ(pelvane::test::fileText(s.page("\xC3\x85ldervoss 1.jpg")), "logo one");
    EXPECT_NE(pelvane::test::fileText(s.page("teampage1.htm"))
                  .find("<IMG SRC=\"&#197;ldervoss 1.jpg\" Align = RIGHT HEIGHT = 100>"),
              std::string::npos);
    for (const char* page : {"teampage2.htm", "teampage3.htm", "teampage13.htm"})
        EXPECT_EQ(pelvane::test::fileText(s.page(page)).find("<IMG"), std::string::npos) << page;
    EXPECT_EQ(built.notes,
              (std::vector<std::string>{
                  "The logo of <b>& is left off its page: its file name \"my \"logo\".bmp\" cannot "
                  "name a file of the site.",
                  "The logo of Delta is left off its page: \"gone.jpg\" is not in the logo folder."}));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(s.tmp.path() / "WEBSITE")) ++files;
    EXPECT_EQ(files, 6u);  // the front page, four team pages and the one logo
    const char* const script =
        "import sys,os,html.parser\n"
        "class P(html.parser.HTMLParser):\n"
        "  def __init__(s): super().__init__(convert_charrefs=True); s.src=[]\n"
        "  def handle_starttag(s,t,a): s.src+=[v for k,v in a if t=='img' and k=='src']\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='ascii').read()); p.close()\n"
        "d=os.path.dirname(sys.argv[1])\n"
        "sys.stdout.buffer.write('\\n'.join(x+(' found' if os.path.isfile(os.path.join(d,x)) else ' missing')"
        " for x in p.src).encode('utf-8'))\n";
    const auto srcs = pelvane::test::RunPythonCheck(script, s.page("teampage1.htm"));
    if (!srcs) GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(*srcs, "\xC3\x85ldervoss 1.jpg found");
}

// The names a logo is copied and linked under.
TEST(WebSite, SitePictureNames) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Aldmoor1.jpg", "Aldmoor1.jpg"},
        {"  logos\\team (2).png ", "team (2).png"},
        {"C:/art/\xD8rsta_x-1.bmp", "\xD8rsta_x-1.bmp"},
        {"", std::nullopt},
        {"logos\\", std::nullopt},
        {".hidden.jpg", std::nullopt},
        {"a..jpg", std::nullopt},
        {"50%.jpg", std::nullopt},
        {"a#b.jpg", std::nullopt},
        {"javascript:x.jpg", std::nullopt},
        {"<b>&.jpg", std::nullopt},
        {"it's.jpg", std::nullopt},
        {"x\xD7y.jpg", std::nullopt},  // the multiplication sign
        {"tab\t.jpg", std::nullopt},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(reports::SitePictureName(name), expected) << name;
}

// Read back by an HTML parser, the pages show the names as written: the text of every page and
// the tags the names could have made.
TEST(WebSite, AnHtmlParserReadsTheNamesBackAsWritten) {
    using namespace pelvane::test::markup;
    Site s;
    s.play(3, 0);
    s.league.Teams[2].City = kCity;
    s.league.Teams[2].Nickname = kNickname;
    s.league.Teams[2].CoachName = kFirst2 + " " + kLast2;
    ASSERT_TRUE(s.build(everything()).finished());
    const char* const script =
        "import sys,html.parser\n"
        "class P(html.parser.HTMLParser):\n"
        "  def __init__(s): super().__init__(convert_charrefs=True); s.text=''; s.tags=set()\n"
        "  def handle_starttag(s,t,a): s.tags.add(t)\n"
        "  def handle_data(s,d): s.text+=d\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='ascii').read()); p.close()\n"
        "sys.stdout.buffer.write((' '.join(sorted(p.tags))+'\\n'+p.text).encode('utf-8'))\n";
    const auto page = pelvane::test::RunPythonCheck(script, s.page("teampage2.htm"));
    if (!page) GTEST_SKIP() << "python3 is not installed";
    const std::string tags = " " + page->substr(0, page->find('\n')) + " ";
    EXPECT_EQ(tags.find(" i "), std::string::npos) << tags;  // the name made no italic tag
    EXPECT_NE(page->find(kCityUtf8), std::string::npos) << *page;
    EXPECT_NE(page->find(kFull2Utf8), std::string::npos) << *page;
    const auto index = pelvane::test::RunPythonCheck(script, s.page("index.htm"));
    ASSERT_TRUE(index);
    EXPECT_NE(index->find(kCityUtf8), std::string::npos) << *index;
}

// The front page's standings show a city of the whole 20 stored characters, markup and all, in
// columns that stay under their headings when a browser reads the page.
TEST(WebSite, TheFrontPageStandingsShowTheWholeCity) {
    Site s;
    s.league.Teams[2].City = "<b>Al Nord\xE9 & <i>ton";  // 20 characters
    reports::WebSiteChoices standingsOnly;
    standingsOnly.Standings = true;
    ASSERT_TRUE(s.build(standingsOnly).finished());
    const char* const script =
        "import sys,html.parser\n"
        "class P(html.parser.HTMLParser):\n"
        "  def __init__(s): super().__init__(convert_charrefs=True); s.text=''\n"
        "  def handle_data(s,d): s.text+=d\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='ascii').read()); p.close()\n"
        "sys.stdout.buffer.write(p.text.replace('\\r','').encode('utf-8'))\n";
    const auto text = pelvane::test::RunPythonCheck(script, s.page("index.htm"));
    if (!text) GTEST_SKIP() << "python3 is not installed";
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("Northern Division     W  L OL  PTS   GF  GA")) << *text;
    EXPECT_TRUE(has("<b>Al Nord\xC3\xA9 & <i>ton  1  3  0    2   20   7")) << *text;
    EXPECT_TRUE(has("Alpha                 3  1  1    7   10   7")) << *text;
}

TEST(WebSite, FailuresAreReportedAndTheBuildIsNotFinished) {
    {
        Site s;
        std::ofstream(s.tmp.path() / "WEBSITE") << "a file in the folder's place";
        const auto r = s.build(everything());
        EXPECT_FALSE(r.finished());
        EXPECT_TRUE(r.written.empty());
    }
    {
        Site s;
        fs::create_directories(s.page("records.htm"));  // the page cannot replace a folder
        s.reports.Leaders = nullptr;                    // and the leaders report is missing
        const auto r = s.build(everything(0));
        ASSERT_EQ(r.failures.size(), 2u);
        EXPECT_NE(r.failures[0].find("records.htm"), std::string::npos);
        EXPECT_NE(r.failures[1].find("leaders"), std::string::npos);
        EXPECT_TRUE(fs::exists(s.page("index.htm")));
    }
}

}  // namespace
