// Game recaps: the game list, the default file names, the three sections cut from a stored text
// box score, the stars matched against the schedule and the layout of the text and HTML files.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reports/GameRecaps.h"
#include "tests/support/SeasonMonths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace game_recaps_test {

namespace {

using Lines = std::vector<std::string>;

enum : int { kHarbor = 3, kNorth = 5, kHigh = 270 };

core::SeasonMonthNameList months() { return pelvane::test::SeasonMonthNames(); }

// The trailing blanks after "Harbor City" must be gone in the list texts, which expect a single
// blank before the score.
core::TeamTable teams() {
    core::TeamTable t(core::kTeamTableSize);
    t[kHarbor].City = "Harbor City         ";
    t[kNorth].City = "Northfield";
    t[kHigh].City = "Lakeshore";
    return t;
}

// Each score follows its team in the arguments. The recap list reads Month as a calendar month, 10
// as October, although no marker is set here.
core::GameRecord played(int visitor, int vg, int home, int hg, int month, int day, const std::string& box) {
    core::GameRecord g{};
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vg);
    g.HomeScore = static_cast<std::int16_t>(hg);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.BoxFile = box;
    return g;
}

// A stored game's text: five head lines, a scoring summary ending before the penalty heading,
// notables and the game's MVP line.
reports::StoredBoxGame box(int visitor, int vg, int home, int hg, int day, const Lines& extra = {}) {
    reports::StoredBoxGame b;
    b.SideTeam = {visitor, home};
    b.SideScores = {vg, hg};
    // The stored game is filled in before it is handed to b.Game. Its day is what RecapStars
    // compares with the schedule.
    auto stored = std::make_shared<season::StoredGame>();
    stored->GameDay = day;
    b.Game = stored;
    // The position of the lines matters: the sections are cut by line number as well as by
    // heading. "SCORING" must stay the sixth line, straight after the five head lines. The angle
    // brackets and the ampersand are there for the HTML escaping.
    b.TextLines = {"head 1",
                   "head 2",
                   "head 3",
                   "head 4",
                   "head 5",
                   "SCORING",
                   "1st <goal> & co",
                   "2nd goal",
                   "",
                   "Penalty summary",
                   "pen 1",
                   "  Notables: fast start",
                   "  the line after",
                   "Game MVP: A. Skater",
                   "after the MVP"};
    b.TextLines.insert(b.TextLines.end(), extra.begin(), extra.end());
    return b;
}

std::string w(const std::string& s, std::size_t width = 115) {
    std::string r = s;
    r.resize(width, ' ');
    return r;
}

Lines widths(const Lines& lines) {
    Lines r;
    for (const std::string& l : lines) r.push_back(w(l));
    return r;
}

// The box texts are served by exact name. The played list stays empty because RecapLines gets its
// schedule as a separate argument.
class FakeGames : public reports::StoredGames {
public:
    std::map<std::string, reports::StoredBoxGame> boxes;
    const std::vector<core::GameRecord>& PlayedGames() const override { return played_; }
    std::optional<reports::StoredBoxGame> LoadBoxScoreFile(const std::string& name) const override {
        const auto it = boxes.find(name);
        if (it == boxes.end()) return std::nullopt;
        return it->second;
    }

private:
    std::vector<core::GameRecord> played_;
};

// The box name is left empty, as stars are matched by teams, scores and day. The star prefix tells
// which schedule entry was picked.
core::GameRecord scheduled(int visitor, int vg, int home, int hg, int month, int day,
                           const std::string& star) {
    core::GameRecord g = played(visitor, vg, home, hg, month, day, "");
    g.GameStars = {star + " one", star + " two", star + " three"};
    return g;
}

// The newest game is the last one in the list, so the order is by falling game number, not by
// comparing months. The game of team 400 against team 0 is left out, the blanks after "BOX1.BOX"
// are trimmed, and a day below 10 is padded to two characters. A chosen team matches on either
// side.
TEST(GameRecaps, GameListNewestFirstForATeamOrAll) {
    const std::vector<core::GameRecord> games = {
        played(kHarbor, 3, kNorth, 2, 10, 5, "BOX1.BOX  "), played(kNorth, 1, kHigh, 4, 8, 21, "BOX2.BOX"),
        played(kHigh, 0, kHarbor, 6, 1, 9, "BOX3.BOX"), played(400, 1, 0, 0, 10, 1, "BOX4.BOX")};
    const auto texts = [](const std::vector<reports::RecapGame>& list) {
        Lines r;
        for (const auto& g : list) r.push_back(std::to_string(g.game) + ":" + g.boxFile + ":" + g.text);
        return r;
    };
    EXPECT_EQ(texts(reports::RecapGameList(games, teams(), months(), 0)),
              (Lines{"3:BOX3.BOX:January  9 Lakeshore 0 Harbor City 6",
                     "2:BOX2.BOX:August 21 Northfield 1 Lakeshore 4",
                     "1:BOX1.BOX:October  5 Harbor City 3 Northfield 2"}));
    EXPECT_EQ(texts(reports::RecapGameList(games, teams(), months(), kHigh)),
              (Lines{"3:BOX3.BOX:January  9 Lakeshore 0 Harbor City 6",
                     "2:BOX2.BOX:August 21 Northfield 1 Lakeshore 4"}));
    EXPECT_TRUE(reports::RecapGameList(games, teams(), months(), 7).empty());
}

// Month and day get two digits, so 3 and 7 become 03-07. The two-letter league name "AB" is
// dropped and a blank stands in its place. The failed form trims the name and puts a blank, not a
// dash, before the date.
TEST(GameRecaps, DefaultAndFailedFileNames) {
    EXPECT_EQ(reports::DefaultRecapName("Pelvane Sample League", 3, 7, 2026),
              "Recap-Pelvane Sample League-03-07-2026");
    EXPECT_EQ(reports::DefaultRecapName("AB", 12, 18, 2026), "Recap- 12-18-2026");
    EXPECT_EQ(reports::FailedRecapName("  Lake League   ", 12, 18, 2026), "Recap-Lake League 12-18-2026");
}

TEST(GameRecaps, SectionsCutFromTheStoredBoxScore) {
    const reports::StoredBoxGame b = box(kHarbor, 3, kNorth, 2, 5);
    // The blank line before the penalty heading is not part of the scoring plays.
    EXPECT_EQ(reports::RecapScoringPlays(b), widths({"SCORING", "1st <goal> & co", "2nd goal"}));
    // The box section starts one line later than the scoring plays, without the "SCORING" heading,
    // and includes the MVP line as its last.
    EXPECT_EQ(reports::RecapBoxScore(b),
              widths({"1st <goal> & co", "2nd goal", "", "Penalty summary", "pen 1", "  Notables: fast start",
                      "  the line after", "Game MVP: A. Skater"}));
    // Without a penalty heading the summary runs to line 65; without an MVP line to the last line.
    reports::StoredBoxGame plain;
    plain.TextLines = Lines(80, "x");
    EXPECT_EQ(reports::RecapScoringPlays(plain).size(), 60u);
    EXPECT_EQ(reports::RecapBoxScore(plain).size(), 74u);
}

// A schedule game matches when both teams on their own sides, both scores and the day agree.
// Without a match the result is empty, so the notables are missing too, even though the box text
// has them.
TEST(GameRecaps, StarsOfTheLastMatchingScheduleGameWithItsNotables) {
    const reports::StoredBoxGame b = box(kHarbor, 3, kNorth, 2, 5);
    // Three star lines, one empty line without padding, then the notables line and the line after
    // it.
    const Lines withNotables = {w("late one", 25),           w("late two", 25),    w("late three", 25), "",
                                w("  Notables: fast start"), w("  the line after")};
    const struct {
        const char* name;
        std::vector<core::GameRecord> schedule;
        Lines stars;
    } cases[] = {
        {"last match counts, month not compared",
         {scheduled(kHarbor, 3, kNorth, 2, 10, 5, "early"), scheduled(kHarbor, 3, kNorth, 2, 2, 5, "late")},
         withNotables},
        {"score corrected since", {scheduled(kHarbor, 3, kNorth, 1, 10, 5, "x")}, {}},
        {"other day", {scheduled(kHarbor, 3, kNorth, 2, 10, 6, "x")}, {}},
        {"sides swapped", {scheduled(kNorth, 2, kHarbor, 3, 10, 5, "x")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reports::RecapStars(b, c.schedule), c.stars);
    }
}

TEST(GameRecaps, FileLayoutTextAndHtml) {
    FakeGames games;
    games.boxes["BOX1.BOX"] = box(kHarbor, 3, kNorth, 2, 5);
    games.boxes["BOX2.BOX"] = box(kNorth, 1, kHarbor, 4, 9);
    const std::vector<core::GameRecord> schedule = {scheduled(kHarbor, 3, kNorth, 2, 10, 5, "s")};
    const std::string rule(132, '_');
    const Lines head = widths({"head 1", "head 2", "head 3", "head 4", "head 5"});
    // The frame of one game: padded head lines, an empty line, the chosen sections, the rule and
    // another empty line.
    const auto game = [&](const Lines& sections) {
        Lines r = head;
        r.emplace_back();
        r.insert(r.end(), sections.begin(), sections.end());
        r.push_back(rule);
        r.emplace_back();
        return r;
    };
    const auto join = [](std::initializer_list<Lines> parts) {
        Lines r;
        for (const Lines& p : parts) r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    // References into a map stay valid while its entries remain, so these can be used throughout
    // the test.
    const reports::StoredBoxGame& first = games.boxes["BOX1.BOX"];
    const reports::StoredBoxGame& second = games.boxes["BOX2.BOX"];

    // Stars then goals; the second game has no schedule entry, so no stars nor notables.
    reports::RecapChoices starsAndGoals{true, true, false, false};
    EXPECT_EQ(reports::RecapLines(games, schedule, {"BOX1.BOX", "BOX2.BOX"}, starsAndGoals),
              join({{"", rule},
                    game(join({reports::RecapStars(first, schedule), reports::RecapScoringPlays(first)})),
                    game(reports::RecapScoringPlays(second))}));
    // "Box" overrides the other two.
    reports::RecapChoices all{true, true, true, false};
    EXPECT_EQ(reports::RecapLines(games, schedule, {"BOX2.BOX"}, all),
              join({{"", rule}, game(reports::RecapBoxScore(second))}));
    // With nothing chosen, the game still gets its head lines and rule.
    reports::RecapChoices none{};
    EXPECT_EQ(reports::RecapLines(games, schedule, {"BOX2.BOX"}, none), join({{"", rule}, game({})}));
    // One box that cannot be loaded voids the whole recap, even though BOX1.BOX before it is
    // available.
    EXPECT_FALSE(reports::RecapLines(games, schedule, {"BOX1.BOX", "BOX9.BOX"}, none).has_value());

    reports::RecapChoices html{false, true, false, true};
    const std::optional<Lines> page = reports::RecapLines(games, schedule, {"BOX1.BOX"}, html);
    ASSERT_TRUE(page.has_value());
    ASSERT_GE(page->size(), 8u);
    EXPECT_EQ(Lines(page->begin(), page->begin() + 6),
              (Lines{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"}));
    EXPECT_EQ(Lines(page->end() - 2, page->end()), (Lines{"</BODY>", "</HTML>"}));
    // The index counts six tags, the empty line, the rule, five head lines, another empty line and
    // "SCORING", which gives 15. Escaping comes after the padding to 115: "<" and ">" grow by 3
    // characters each and "&" by 4, hence the extra 10, while the browser still shows 115.
    EXPECT_EQ((*page)[6 + 1 + 1 + 5 + 1 + 1], w("1st &lt;goal&gt; &amp; co", 115 + 10));
}

}  // namespace

}  // namespace game_recaps_test
