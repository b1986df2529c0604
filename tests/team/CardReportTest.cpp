// The card's player report and injury history report.
#include <gtest/gtest.h>

#include "RosterTestTeam.h"
#include "team/card/CardReport.h"

namespace {

using pelvane::test::RosterTestTeam;

TEST(CardReports, PlayerReportPrintsTheShownGrids) {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(3, "Lamb");
    p.stats(2).GamesPlayed = 4;
    p.ShotsByZone[core::PlayerRecord::zoneIndex(2, 1)] = 7;
    p.FaceoffRating = 55;
    team::CardGrids g;
    team::SetGrids(g, 12000, 14220);
    team::FillCardGrids(g, p, {t.ctx->league, 1, false, false, 0, {}});
    g.Statsgrid.setText(4, 1, "999");  // a career row is never printed
    g.ShotGrid.setText(1, 2, "7");     // a short cell keeps its whole fill run
    const auto lines = team::PlayerReportLines(" 2024-25 ", " Al Lamb", " Center ", g);
    EXPECT_EQ(lines[0], " 2024-25 " + std::string(5, ' ') + " Al Lamb" + std::string(5, ' ') + " Center ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].substr(0, 17), "   Season     GP ");
    // Statsgrid: heading, Real, Replay, Game; then an empty line.
    EXPECT_EQ(lines[6], "");
    for (const std::string& line : lines) EXPECT_EQ(line.find("999"), std::string::npos);
    // StatsGrid2's heading: S-Chances cut to its last five characters.
    EXPECT_NE(lines[7].find(" ances "), std::string::npos);
    const auto ratings = std::find(lines.begin(), lines.end(), "Ratings");
    ASSERT_NE(ratings, lines.end());
    EXPECT_EQ(*(ratings - 1), "");
    EXPECT_EQ(*(ratings - 2), "");
    ASSERT_EQ(lines.end() - ratings, 11);
    EXPECT_EQ(ratings[7], "Faceoff          55            Goalie" + std::string(47 - 37, ' '));
    const std::string shotRow =
        "   Replay " + std::string(9, ' ') + "0-7    0.0 " + std::string(16, ' ') + "7 ";
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(shotRow, 0) == 0; }),
              lines.end());
}

TEST(CardReports, InjuryHistoryOfThePlayerWithHisTeam) {
    const std::vector<std::string> file = {"October 3,HAR,C,Al Lamb,October 9,Sprained Ankle",
                                           "November 1,BAY,C,AL LAMB ,November 5,Flu",
                                           "December 2,har,C,Bo Reed,December 8,Bruised Ribs"};
    EXPECT_TRUE(team::HasInjuryHistory(file, "Al ", "Lamb", "HAR"));
    EXPECT_FALSE(team::HasInjuryHistory(file, "Bo", "Lamb", "HAR"));
    const auto lines = team::InjuryHistoryLines("Pelvane League   ", file, "Al", "Lamb", "har");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Pelvane League Injury History");
    EXPECT_EQ(lines[2].find("Team"), 13u);
    EXPECT_EQ(lines[3], "October 3    HAR  C        Al Lamb                    October 9    Sprained Ankle");
}

}  // namespace
