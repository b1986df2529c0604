// The box score screen's frame: the period score grid, the font sizes, the chosen section, the
// order of the section painters, the footer and the scroll range.
#include <gtest/gtest.h>

#include "reports/BoxScreen.h"
#include "tests/reports/BoxScreenFixture.h"
#include "tests/reports/GoldenReport.h"

namespace {

using reports::test::goldenData;
using Row = std::vector<std::string>;

season::StoredGame game(int periods, int v, int h, int soV = 0, int soH = 0) {
    season::StoredGame g;
    g.CurrentPeriod = periods;
    g.SideScores = {0, v, h};
    g.ShootoutGoals = {0, soV, soH};
    g.GoalsByPeriod[1] = {0, 1, 0};
    g.GoalsByPeriod[2] = {0, 0, 2};
    return g;
}

TEST(BoxScoreGrid, ColumnsFinalCellsAndTheShootout) {
    const auto teams = goldenData().teams;
    const auto regulation = reports::MakeBoxScoreGrid(game(3, 1, 2), teams, 19560, 11000);
    EXPECT_EQ(regulation.header, (Row{"", "1", "2", "3", " Final", ""}));
    EXPECT_EQ(regulation.visitors, (Row{"  Aldmoor", "1", "0", "0", "     1", ""}));
    EXPECT_EQ(regulation.widths, (std::vector<int>{2600, 500, 500, 500, 700, 150}));
    EXPECT_EQ(reports::MakeBoxScoreGrid(game(4, 1, 2), teams, 19560, 11000).header[4], "4");
    // A narrow window puts one more blank before "Final"; a wider one scales the columns.
    const auto narrow = reports::MakeBoxScoreGrid(game(3, 1, 2), teams, 13000, 11000);
    EXPECT_EQ(narrow.header[4], "  Final");
    EXPECT_EQ(reports::MakeBoxScoreGrid(game(3, 1, 2), teams, 14200, 11000).header[4], "  Final");  // 1.29
    EXPECT_EQ(reports::MakeBoxScoreGrid(game(3, 1, 2), teams, 14400, 11000).header[4], " Final");   // 1.31
    EXPECT_EQ(narrow.widths[0], 1728);

    struct Case {
        int soV, soH;
        const char* visitors;
        const char* home;
    };
    for (const Case& c : {Case{2, 1, "    3", "    2 "}, Case{1, 2, "    2 ", "    3"}}) {
        const auto g = reports::MakeBoxScoreGrid(game(4, 2, 2, c.soV, c.soH), teams, 19560, 11000);
        ASSERT_EQ(g.header.size(), 8u);
        EXPECT_EQ(g.header[5], "SO");
        EXPECT_EQ(g.visitors[5], "    " + std::to_string(c.soV));
        EXPECT_EQ(g.visitors[6], c.visitors);
        EXPECT_EQ(g.home[6], c.home);
    }
}

TEST(BoxScreenFrame, FontSizesSectionChoiceAndScrollRange) {
    struct Case {
        int size;
        double points;
    };
    for (const Case& c : {Case{0, 7.6}, Case{1, 9.6}, Case{2, 11.6}, Case{5, 7.6}}) {
        const reports::BoxFont f = reports::BoxFontFor(14678, c.size);
        EXPECT_NEAR(f.points, c.points, 1e-9) << c.size;
        EXPECT_NEAR(f.height, c.points * 23.75 * 1.1, 1e-9) << c.size;
    }
    std::uint8_t mark = 0, choice = 6;
    EXPECT_EQ(reports::ChooseBoxSection(mark, choice), 1);  // first showing: "Complete"
    EXPECT_EQ(mark, 99);
    choice = 4;
    EXPECT_EQ(reports::ChooseBoxSection(mark, choice), 4);
    choice = 12;
    EXPECT_EQ(reports::ChooseBoxSection(mark, choice), 2);

    EXPECT_EQ(reports::BoxScrollMax(7480, 7000), 2);  // 1.6 steps round to 2
    EXPECT_EQ(reports::BoxScrollMax(7000, 7000), 1);
    EXPECT_EQ(reports::BoxScrollMax(10000, 7000), 10);
}

TEST(BoxScreenFrame, SectionsPaintTheirPaintersAndTheFooterFollows) {
    auto d = goldenData();
    reports::BoxScreenGeometry geometry;
    reports::BoxScreenState state;
    auto texts = [](const reports::BoxScreenPaint& p) {
        Row out;
        for (const auto& l : p.labels) out.push_back(l.text);
        return out;
    };
    auto has = [&](const reports::BoxScreenPaint& p, const std::string& t) {
        const Row all = texts(p);
        return std::find(all.begin(), all.end(), t) != all.end();
    };
    struct Case {
        const char* section;
        std::vector<const char*> present, absent;
    };
    const std::vector<Case> cases = {
        {"Complete",
         {"October 15 2000                  Brackwater Arena                   12-17-2026",
          " Scoring Summary", " Penalty Summary", " SOG", " G Dunloka -W", " Hankaka", " Tamloka"},
         {}},
        {"Scoring", {" Scoring Summary"}, {" Penalty Summary", " SOG"}},
        {"Team Totals", {" SOG", " Injuries "}, {" Scoring Summary"}},
        {"Goalies", {"Goalies", " G Dunloka -W", " G Tammerka -L"}, {" Hankaka"}},
        {"Player Statistics", {" Hankaka", " Tamloka", " G Tammerka -L"}, {" Scoring Summary"}},
        {"Brackwater", {" Tamloka", " G Tammerka -L"}, {" Hankaka", " G Dunloka -W"}},
        {"Nothing", {}, {" Scoring Summary"}},
    };
    for (const Case& c : cases) {
        state.section = c.section;
        const auto paint = reports::DisplayBoxScore2014(d, state, 1, geometry);
        ASSERT_TRUE(paint.painted);
        for (const char* t : c.present) EXPECT_TRUE(has(paint, t)) << c.section << ": " << t;
        for (const char* t : c.absent) EXPECT_FALSE(has(paint, t)) << c.section << ": " << t;
        EXPECT_EQ(paint.photos.size(), 20u);
        // Below every label: the footer, and the surface one footer lower.
        double bottom = 0;
        for (const auto& l : paint.labels) bottom = std::max(bottom, l.top + 1.2 * l.height);
        EXPECT_GE(paint.footerTop, bottom) << c.section;
        EXPECT_EQ(paint.scrollMax, reports::BoxScrollMax(paint.surfaceHeight, geometry.windowHeight));
    }
    // "Goalies" starts with a header as wide as the score grid.
    state.section = "Goalies";
    geometry.gridLeft = 3000;
    const auto goalies = reports::DisplayBoxScore2014(d, state, 1, geometry);
    EXPECT_EQ(goalies.labels[0].width,
              reports::MakeBoxScoreGrid(*d.game, d.teams, geometry.formWidth, geometry.formHeight).width());
    EXPECT_EQ(goalies.labels[0].left, 3000);

    // A short box score keeps the footer 1.2 footer heights above the window's foot.
    state.section = "Nothing";
    const auto shortBox = reports::DisplayBoxScore2014(d, state, 1, geometry);
    EXPECT_EQ(shortBox.footerTop, geometry.windowHeight - static_cast<int>(1.2 * geometry.footerHeight));
    EXPECT_EQ(shortBox.surfaceHeight, geometry.windowHeight + static_cast<int>(0.8 * geometry.footerHeight));
    EXPECT_EQ(shortBox.scrollMax, 2);  // 480 twips: 1.6 steps

    // An empty report paints nothing at all.
    d.lines.clear();
    EXPECT_FALSE(reports::DisplayBoxScore2014(d, state, 1, geometry).painted);
}

// The whole "Complete" section as painted: each label's place, width, alignment and text, so
// that every painter's left edge, widths and cut columns are held against a stored copy.
TEST(BoxScreenFrame, CompleteSectionAsPainted) {
    auto d = goldenData();
    reports::BoxScreenGeometry geometry;
    geometry.gridLeft = 4000;  // the score grid centred under the headline
    reports::BoxScreenState state;
    state.section = "Complete";
    const auto paint = reports::DisplayBoxScore2014(d, state, 1, geometry);
    std::vector<std::string> lines;
    for (const auto& l : paint.labels)
        lines.push_back(std::to_string(l.left) + " " + std::to_string(l.top) + " " + std::to_string(l.width) +
                        " " + std::to_string(static_cast<int>(l.alignment)) + " |" + l.text + "|");
    reports::test::expectGolden(lines, "box_complete.txt");
}

}  // namespace
