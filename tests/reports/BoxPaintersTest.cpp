// The box score screen's section painters on text box scores: which cells each row takes, which
// team's colours a cell takes, and where the running top is left.
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "reports/BoxGoalies.h"
#include "reports/BoxPenalties.h"
#include "reports/BoxPhotos.h"
#include "reports/BoxPlayerStats.h"
#include "reports/BoxScoring.h"
#include "reports/BoxTeamTotals.h"
#include "tests/reports/BoxScreenFixture.h"

namespace {

using reports::test::goldenData;
using reports::test::Surface;
using Row = std::vector<std::string>;

// Runs the section painters on a Surface made from a copy of the golden data and reads the painted
// labels back as rows of equal top. The tests change the copy's lines or stored game first, and
// since a Surface keeps only a pointer to that copy, the copy must outlive it. Painters append to
// the labels and move the running top, so a second painting takes a new Surface. Offsets such as
// first + 5 count labels in painting order, so an added or dropped cell shifts the checks behind
// it.
TEST(BoxScoringPainter, RowsTeamColoursAndTheShootout) {
    auto d = goldenData();
    d.lines = {"Headline",
               "",
               "Scoring Summary",
               "Per Time Str Team",
               " 1  4:12  EV  AAA Kamerka, assisted by Selkaka",
               " 3 19:59  EN  ZZZ Somebody, unassisted",
               "",
               "Penalty Summary",
               "Per Time Team",
               " 2 11:40 BBB Wenloka - Hooking",
               "",
               "SOG 1",
               "Shootout: Aldmoor 2 Brackwater 1",
               "    Shooter         Goaltender      Result",
               "AAA Hankaka         Tammerka        G",
               "BBB Tamloka         Dunloka         X",
               ""};
    // In the stored game's side arrays index 1 is the visitors and 2 the home team, with slot 0
    // left at 0; here the visitors win the shootout 2 to 1.
    d.game->ShootoutGoals = {0, 2, 1};
    Surface s(d);
    reports::BoxScoreScoring(s.p);
    const std::size_t first = s.indexOf("1");
    // indexOf gives the label count when nothing matches, so this stops the test before a missing
    // row is read past the end.
    ASSERT_LT(first, s.p.labels.size());
    EXPECT_EQ(s.row(first), (Row{"1", "4:12 ", "EV", "AAA ", " Kamerka, assisted by Selkaka"}));
    // The scoring team in the visitors' road colours; an unknown team keeps the pool's.
    EXPECT_EQ(s.p.labels[first + 3].backColor, reports::test::kRoadBack);
    // A goal row has five cells, so first + 5 opens the second row and first + 8 is its team cell.
    EXPECT_EQ(s.row(first + 5)[3], "ZZZ ");
    EXPECT_EQ(s.p.labels[first + 8].backColor, platform::colours::White);
    // 0.19 * 14678 is 2788.82, which rounds to 2789.
    EXPECT_EQ(*s.p.columnLeft, 2789);  // 0.19 of the surface, kept for the next painter
    ASSERT_NE(s.find(" Aldmoor 2"), nullptr);
    EXPECT_EQ(s.find(" Brackwater 1")->backColor, reports::test::kHomeBack2);
    const std::size_t attempt = s.indexOf(" AAA ");
    // The leading blank sets the shootout's team cell apart from the "AAA " of the goal rows, so
    // the search lands on the first attempt.
    EXPECT_EQ(s.row(attempt), (Row{" AAA ", " Hankaka", " vs Tammerka", "G"}));
    EXPECT_EQ(s.row(attempt + 4), (Row{" BBB ", " Tamloka", " vs Dunloka", "X"}));
    // The result stands two gaps after the goaltender, the other cells one.
    const auto& goaltender = s.p.labels[attempt + 2];
    EXPECT_EQ(goaltender.left, s.p.labels[attempt + 1].left + s.p.labels[attempt + 1].width + s.p.gap);
    EXPECT_EQ(s.p.labels[attempt + 3].left, goaltender.left + goaltender.width + 2 * s.p.gap);
    EXPECT_EQ(s.p.top, s.p.labels.back().top + static_cast<int>(s.p.rowHeight));

    // No shootout goals stored: no shootout block, whatever the text holds. No goals: no rows.
    d.game->ShootoutGoals = {0, 0, 0};
    d.game->SideScores = {0, 0, 0};
    Surface none(d);
    reports::BoxScoreScoring(none.p);
    EXPECT_EQ(none.p.labels.size(), 6u);  // the title and the captions
    // With no rows painted the top stays on the caption row; after rows, as above, it ends one row
    // below the last label.
    EXPECT_EQ(none.p.top, none.p.labels.back().top);
}

TEST(BoxPenaltyPainter, RowsStopAtABlankLineAndCutTheText) {
    auto d = goldenData();
    const std::string longText(80, 'x');
    d.lines = {"Headline",
               "",
               "Penalty Summary",
               "Per Time Team",
               " 1  7:03 AAA Hankaka - Tripping",
               " 2 11:40 BBB " + longText,
               "",
               " 3 15:00 BBB After the blank"};
    Surface s(d);
    reports::BoxPenaltySummary(s.p);
    const std::size_t first = s.indexOf("1");
    EXPECT_EQ(s.row(first), (Row{"1", "7:03 ", "AAA ", " Hankaka - Tripping"}));
    EXPECT_EQ(s.p.labels[first + 2].backColor, reports::test::kRoadBack);
    EXPECT_EQ(s.p.labels[first + 6].backColor, reports::test::kHomeBack2);
    // Of the 80 characters 66 are kept behind the leading blank, so the cell holds 67.
    EXPECT_EQ(s.p.labels[first + 7].text, " " + longText.substr(0, 66));
    // An index equal to the label count means not found: the blank line ended the section before
    // the period 3 row.
    EXPECT_EQ(s.indexOf("3"), s.p.labels.size());
}

TEST(BoxGoaliePainter, EachSideFindsItsOwnBlockInTextOrder) {
    // Two teams whose names share their first 13 characters, the home team renamed since.
    auto d = goldenData("basic");
    d.teams[0].Name = "Port Avery Seal Co  ";
    d.teams[1].Name = "Port Avery Seal Cub ";
    for (auto& line : d.lines) {
        // Thirteen characters replace thirteen, so the columns behind the name keep their offsets.
        // Both blocks now start with the same text, and the name alone can't tell the sides apart.
        if (line.rfind("  Aldmoor ", 0) == 0) line.replace(2, 13, "Port Avery Se");
        if (line.rfind("  Brackwater ", 0) == 0) line.replace(2, 13, "Port Avery Se");
    }
    for (int side = 1; side <= 2; ++side) {
        Surface s(d, side);
        reports::BoxGoalieStats(s.p);
        // Nine header cells and nine for one goalie: a painter that took both blocks would give
        // 27.
        ASSERT_EQ(s.p.labels.size(), 18u) << side;
        EXPECT_EQ(s.row(0)[7], "OL");
        const Row goalie = s.row(9);
        EXPECT_EQ(goalie[0], side == 1 ? " G Dunloka -W" : " G Tammerka -L");
        EXPECT_EQ(goalie[1], side == 1 ? "1" : "3");
        // Cell 2 is left out of the comparison; the range covers cells 3 to 8.
        EXPECT_EQ(Row(goalie.begin() + 3, goalie.end()),
                  (Row{side == 1 ? ".964" : ".870", "60:00", "0", "0", "0", ""}));
        // The goalie cell takes the side's home colours for the visitors too, while the scoring
        // and penalty rows give them their road colours.
        EXPECT_EQ(s.p.labels[9].backColor, side == 1 ? reports::test::kHomeBack : reports::test::kHomeBack2);
    }
    // A text without the block: the header row alone, an empty eighth caption.
    d.lines.resize(10);
    Surface s(d, 2);
    reports::BoxGoalieStats(s.p);
    EXPECT_EQ(s.p.labels.size(), 9u);
    EXPECT_EQ(s.p.labels[7].text, "");
}

TEST(BoxTeamTotalsPainter, StatisticsTableAndTheTextBlocks) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes go unpadded and seconds always take two digits: 754 is 12 * 60 + 34, and 65 gives
    // "1:05".
    for (const Case& c : {Case{754, "12:34"}, Case{65, "1:05"}, Case{45, "0:45"}, Case{0, "0:00"},
                          Case{600, "10:00"}, Case{9, "0:09"}, Case{69, "1:09"}, Case{70, "1:10"}})
        EXPECT_EQ(reports::AttackTimeText(c.seconds), c.text) << c.seconds;

    auto d = goldenData();
    // g refers into d, so later changes to it reach every Surface that points at d.
    season::StoredGame& g = *d.game;
    g.FaceoffsWon = {0, 30, 27};
    g.ShotsOnGoal = {0, 30, 25};
    g.MissedShots = {0, 10, 8};
    g.TeamBlocks = {0, 7, 12};
    g.PowerPlayGoals = {0, 1, 0};
    g.PowerPlayChances = {0, 4, 2};
    g.TimeOfAttack = {0, 754, 500};
    // The current period sets how many "SOG" captions the table gets: 4 here, so "SOG 4" is
    // painted and "SOG 5" is not.
    g.CurrentPeriod = 4;
    g.ShotsByPeriod[4] = {0, 3, 1};
    // 30 of 57 faceoffs make 52.6 percent. The 52 is 30 shots on goal, 10 missed and the 12 that
    // the other team blocked; the side's own 7 blocks stand in a cell of their own.
    EXPECT_EQ(reports::BoxTeamStatValues(g, 1),
              (Row{"30", "30", "52.6", "0", "7", "10", "52", "0", "0", "1-4", "12:34"}));
    EXPECT_EQ(reports::BoxTeamStatValues(g, 2)[2], "47.4");
    g.FaceoffsWon = {0, 0, 0};
    // With no faceoffs on either side the share is "0.0" and nothing is divided by zero.
    EXPECT_EQ(reports::BoxTeamStatValues(g, 1)[2], "0.0");

    Surface s(d);
    reports::BoxTeamTotals(s.p);
    EXPECT_NE(s.find("SOG 4"), nullptr);
    EXPECT_EQ(s.find("SOG 5"), nullptr);
    const std::size_t star = s.indexOf(" Star 2");
    EXPECT_EQ(s.row(star), (Row{" Star 2", " BBB", " Second 31 saves"}));
    EXPECT_EQ(s.p.labels[star + 1].backColor, reports::test::kHomeBack2);
    const std::size_t notables = s.indexOf("Notables");
    EXPECT_EQ(s.row(notables), (Row{"Notables", " ALD", " Selkaka hat trick"}));
    EXPECT_EQ(s.p.labels[notables + 1].backColor, platform::colours::White);  // "ALD" is neither team
    // The "Notables" row has three cells, so notables + 3 opens the next row. It starts under the
    // team cell, leaving the heading's column blank.
    EXPECT_EQ(s.p.labels[notables + 3].left, s.p.labels[notables + 1].left);
    EXPECT_EQ(s.row(s.indexOf("GWG")), (Row{"GWG", " Emil Selkaka"}));
    EXPECT_EQ(s.row(s.indexOf(" Injuries ")), (Row{" Injuries ", " BBB Somebody (knee)"}));
    // One and a half rows of 281 are 421.5, so the sum always ends on a half and the rounding rule
    // decides: a last top of 1000 gives 1422, and so does 1001.
    EXPECT_EQ(s.p.top, platform::RoundHalfEven(s.p.labels.back().top + 1.5 * s.p.rowHeight));

    // Eleven periods: the header stops at "SOG 9", the team rows go on to period 11.
    g.CurrentPeriod = 11;
    Surface eleven(d);
    reports::BoxTeamTotals(eleven.p);
    const std::size_t head = eleven.indexOf("SOG 1");
    EXPECT_EQ(eleven.row(head).size(), 9u);
    EXPECT_EQ(eleven.row(head).back(), "SOG 9");
    // The team row is looked up at head + 9, the number of captions painted, and not at head + 11,
    // the number of periods.
    EXPECT_EQ(eleven.row(head + 9).size(), 12u);  // the visitors' name and eleven periods
}

TEST(BoxPlayerPainter, LayoutsColumnsAndBlocks) {
    const auto expanded = reports::test::goldenBoxText("expanded");
    const auto basic = reports::test::goldenBoxText("basic");
    EXPECT_EQ(reports::BoxPlayerLayout(expanded), "NEW");
    EXPECT_EQ(reports::BoxPlayerLayout(basic), "BASIC");
    EXPECT_EQ(reports::BoxPlayerLayout({}), "BASIC");
    auto old = expanded;
    for (auto& line : old) {
        // Ten characters become seven: the "SC" caption goes and the rest of the header line moves
        // left.
        const auto at = line.find("   S SC Ms");
        if (at != std::string::npos) line.replace(at, 10, "   S Ms");
    }
    EXPECT_EQ(reports::BoxPlayerLayout(old), "OLD");
    auto spaced = expanded;
    for (auto& line : spaced)
        if (line.find("   S SC Ms") != std::string::npos) line += " ";
    EXPECT_EQ(reports::BoxPlayerLayout(spaced), "NEW");  // trailing blanks are trimmed
    for (auto& line : spaced)
        if (line.find("   S SC Ms") != std::string::npos) line.replace(line.find(" Shft"), 5, "  Shf");
    // The captions have to match as text. Moving "Shft" by one blank keeps the line's length and
    // its "SC" column, yet the layout falls back to "BASIC".
    EXPECT_EQ(reports::BoxPlayerLayout(spaced), "BASIC");

    struct Case {
        const char* layout;
        std::size_t header, row;
        int left;
    };
    // The older expanded text, without its "SC" column, stands at 0.027 of the surface.
    {
        auto d = goldenData("expanded");
        for (auto& line : d.lines) {
            const auto at = line.find("   S SC Ms");
            if (at != std::string::npos) line.replace(at, 10, "   S Ms");
        }
        Surface s(d, 2);
        reports::BoxScorePlayerStats(s.p);
        EXPECT_EQ(s.p.labels[0].left, 396);
        // One cell fewer than the 23 of the layout that has "SC".
        EXPECT_EQ(s.row(0).size(), 22u);
    }
    // header is both the number of header cells and the index of the first player's first label; a
    // player row has one cell more. The left edges 147 and 3082 are about 0.01 and 0.21 of the
    // 14678 wide surface.
    for (const Case& c : {Case{"expanded", 23, 24, 147}, Case{"basic", 12, 13, 3082}}) {
        auto d = goldenData(c.layout);
        Surface s(d, 2);
        reports::BoxScorePlayerStats(s.p);
        EXPECT_EQ(s.p.labels[0].text, " Brackwater") << c.layout;
        EXPECT_EQ(s.p.labels[0].left, c.left) << c.layout;
        EXPECT_EQ(s.row(0).size(), c.header) << c.layout;
        EXPECT_EQ(s.row(c.header).size(), c.row) << c.layout;
        EXPECT_EQ(s.p.labels[c.header + 1].text, " Tamloka") << c.layout;
        // Every row starts at the section's left edge, its cells following one another.
        EXPECT_EQ(s.p.labels[c.header].left, c.left) << c.layout;
        EXPECT_EQ(s.p.labels[c.header + 1].left, c.left + s.p.labels[c.header].width + s.p.gap) << c.layout;
        EXPECT_EQ(s.p.labels[c.header].backColor, reports::test::kHomeBack2);
        EXPECT_EQ(s.p.labels[c.header + 2].backColor, platform::colours::White);
    }
    auto d = goldenData("expanded");
    Surface s(d, 1);
    reports::BoxScorePlayerStats(s.p);
    // The search lands on the name, the second cell of a player row, so the row read here lacks
    // its first cell.
    const Row wenkaka = s.row(s.indexOf(" Wenkaka"));
    EXPECT_EQ(Row(wenkaka.begin(), wenkaka.begin() + 5), (Row{" Wenkaka", "-", "1", "1", " 0"}));
    EXPECT_EQ(wenkaka.back(), "20:02  ");
    // Forwards and defencemen are split by an empty line: 0.3 of a row.
    const auto* lokaka = s.find(" Lokaka");
    const auto* fidkaka = s.find(" Fidkaka");
    // With a label height of 251 the row is 281 high, and 0.3 of it is 84.3, rounded to 84: the
    // two names stand 365 apart instead of 281.
    EXPECT_EQ(fidkaka->top - lokaka->top, static_cast<int>(s.p.rowHeight) +
                                              static_cast<int>(platform::RoundHalfEven(0.3 * s.p.rowHeight)));
    EXPECT_EQ(s.find(" Tamloka"), nullptr);  // the block ends before the home team's
}

TEST(BoxPhotos, TopPerformersAndTheirCaptions) {
    struct Line {
        int g, a, tk, bk, h;
        const char* line;
    };
    // A goal or an assist pushes the other counts out, as the hit in the second case shows.
    // Without them a lower count gives way, as 1 takeaway does beside 3 hits, while level counts
    // are all listed.
    for (const Line& c :
         {Line{1, 2, 0, 0, 0, "1 G  2 A"}, Line{1, 0, 0, 0, 1, "1 G"}, Line{0, 0, 1, 0, 3, "3 H"},
          Line{0, 0, 1, 1, 1, "1 Tk  1 Bk  1 H"}, Line{0, 0, 2, 2, 2, "2 Tk  2 Bk  2 H"}}) {
        core::StatBlockRecord st;
        st.Goals = static_cast<std::uint8_t>(c.g);
        st.Assists = static_cast<std::int16_t>(c.a);
        st.Takeaways = static_cast<std::int16_t>(c.tk);
        st.BlockedShots = static_cast<std::int16_t>(c.bk);
        st.Hits = static_cast<std::int16_t>(c.h);
        EXPECT_EQ(reports::BoxPhotoStatLine(st), c.line);
    }

    auto d = goldenData();
    season::StoredGame& g = *d.game;
    // Visitors: four scorers, two of them level (the lower slot first); home: two only.
    const int visitors[][3] = {{1, 1, 2}, {2, 0, 1}, {3, 1, 2}, {4, 2, 0}};
    // Each entry is slot, goals, assists; the player number is 100 plus the slot, so a caption
    // tells which slot it came from.
    for (const auto& v : visitors) {
        const auto slot = static_cast<std::size_t>(v[0]);
        g.PlayerNumbers[1][slot] = 100 + v[0];
        g.GameStats[1][slot].Goals = static_cast<std::uint8_t>(v[1]);
        g.GameStats[1][slot].Assists = static_cast<std::int16_t>(v[2]);
    }
    g.PlayerNumbers[2][7] = 207;
    g.GameStats[2][7].Hits = 1;
    g.PlayerNumbers[2][9] = 209;
    g.GameStats[2][9].Saves = 30;  // a goalie's saves earn no photo
    g.PlayerNumbers[2][8] = 208;
    g.GameStats[2][8].Takeaways = 1;
    // The last name carries two trailing blanks, yet the captions below have a single blank before
    // the carriage return: the name is trimmed first.
    d.player = [](int n) -> std::optional<reports::BoxRosterPlayer> {
        return reports::BoxRosterPlayer{"First" + std::to_string(n), "Last" + std::to_string(n) + "  ", "",
                                        false, false};
    };
    Surface s(d);
    s.state.section = "Scoring";
    reports::BoxScreenGeometry geometry;
    auto places = reports::LayoutBoxPhotos(s.p, s.state, geometry);
    // Filling works on the places that the layout call returned, so the layout has to come first.
    reports::FillBoxPhotos(s.p, s.state, places);
    EXPECT_EQ(places[0].caption, "Last101 \r1 G  2 A");
    EXPECT_EQ(places[0].toolTip, " First101 Last101 ");
    EXPECT_EQ(places[1].caption, "Last103 \r1 G  2 A");
    EXPECT_EQ(places[2].caption, "Last104 \r2 G");
    EXPECT_TRUE(places[2].shown);
    // Slot 2's lone assist ranks fourth among the visitors and gets no photo.
    EXPECT_FALSE(places[3].shown);
    // The home team's places start at index 10. A takeaway ranks above a hit, so slot 8 comes
    // before slot 7.
    EXPECT_EQ(places[10].caption, "Last208 \r1 Tk");
    EXPECT_EQ(places[11].caption, "Last207 \r1 H");
    EXPECT_FALSE(places[12].shown);
    EXPECT_EQ(places[10].captionFore, reports::test::kHomeBack2);  // home pair, reversed
    EXPECT_EQ(places[0].captionBack, reports::test::kHomeFore);
    EXPECT_EQ(places[0].left, 200);
    // The home photos mirror the visitors': 200 twips in from the right edge instead of the left.
    EXPECT_EQ(places[10].left, 14678 - geometry.photoWidth - 200);
    EXPECT_EQ(places[1].top, places[0].captionTop + places[0].captionHeight + 100);
}

// A score of 150 is the highest that earns a photo: 13 goals and an assist (153) earn none.
TEST(BoxPhotos, OnlyScoresUpToOneHundredFiftyEarnAPhoto) {
    auto d = goldenData();
    season::StoredGame& g = *d.game;
    // The 153 fits 11 for a goal and 10 for an assist; 10 goals and 4 assists then come to exactly
    // 150, which still counts.
    const int visitors[][3] = {{1, 13, 1}, {2, 10, 4}, {3, 1, 0}};
    for (const auto& v : visitors) {
        const auto slot = static_cast<std::size_t>(v[0]);
        g.PlayerNumbers[1][slot] = 100 + v[0];
        g.GameStats[1][slot].Goals = static_cast<std::uint8_t>(v[1]);
        g.GameStats[1][slot].Assists = static_cast<std::int16_t>(v[2]);
    }
    // The names hold single bytes above 127 and text that looks like markup; caption and tool tip
    // must carry both through unchanged.
    d.player = [](int n) -> std::optional<reports::BoxRosterPlayer> {
        return reports::BoxRosterPlayer{"Zo\xEB", "<b>Al Nord\xE9 & <i>" + std::to_string(n), "", false,
                                        false};
    };
    Surface s(d);
    s.state.section = "Complete";
    reports::BoxScreenGeometry geometry;
    auto places = reports::LayoutBoxPhotos(s.p, s.state, geometry);
    reports::FillBoxPhotos(s.p, s.state, places);
    EXPECT_EQ(places[0].caption, "<b>Al Nord\xE9 & <i>102 \r10 G  4 A");
    EXPECT_EQ(places[0].toolTip, " Zo\xEB <b>Al Nord\xE9 & <i>102 ");
    // The player left out for his score leaves no empty place: slots 2 and 3 move up to places 0
    // and 1.
    EXPECT_EQ(places[1].caption, "<b>Al Nord\xE9 & <i>103 \r1 G");
    EXPECT_TRUE(places[1].shown);
    EXPECT_FALSE(places[2].shown);
}

}  // namespace
