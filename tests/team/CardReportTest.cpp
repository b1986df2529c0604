// The card's player report and injury history report.
#include <gtest/gtest.h>

#include "RosterTestTeam.h"
#include "support/GoldenFile.h"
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
    // StatsGrid2's heading: every heading whole (they were cut to their last five characters,
    // "en/SO", "ances").
    for (const char* heading : {" Pen/SO ", " Pen/SO% ", " S-Chances ", " G/SC% ", " PROD "})
        EXPECT_NE(lines[7].find(heading), std::string::npos) << heading << " in " << lines[7];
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

// The whole report for a skater with figures in every kind, in a game: against its golden file.
TEST(CardReports, PlayerReportGolden) {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(3, "Nord\xE9");
    p.FirstName = "<b>Al";
    for (int kind = 1; kind <= 3; ++kind) {
        core::StatBlockRecord& b = p.stats(kind);
        const int k = kind == 3 ? 1 : 4 - kind;  // real 3x, replay 2x, the game 1x
        b.GamesPlayed = static_cast<std::uint8_t>(kind == 3 ? 1 : 20 * k + 1);
        b.Goals = static_cast<std::uint8_t>(7 * k);
        b.Assists = static_cast<std::int16_t>(11 * k);
        b.PenaltyMinutes = static_cast<std::int16_t>(4 * k + 2);
        b.PlusMinus = static_cast<std::int16_t>(kind == 2 ? -5 : 3 * k);
        b.ShotsOnGoal = static_cast<std::int16_t>(40 * k + 3);
        b.PowerPlayGoals = static_cast<std::uint8_t>(2 * k);
        b.ShortHandedGoals = static_cast<std::uint8_t>(k);
        b.PowerPlayAssists = static_cast<std::uint8_t>(3 * k);
        b.ShortHandedAssists = static_cast<std::uint8_t>(kind == 1 ? 1 : 0);
        b.IceSeconds = 1100 * b.GamesPlayed + 37 * k;
        b.PowerPlaySeconds = 150 * b.GamesPlayed;
        b.ShortHandedSeconds = 90 * b.GamesPlayed;
        b.FaceoffsWon = static_cast<std::int16_t>(120 * k + 1);
        b.FaceoffsLost = static_cast<std::int16_t>(100 * k);
        b.Hits = static_cast<std::int16_t>(25 * k);
        b.BlockedShots = static_cast<std::int16_t>(9 * k);
        b.Takeaways = static_cast<std::int16_t>(13 * k);
        b.Giveaways = static_cast<std::int16_t>(10 * k);
        b.MissedShots = static_cast<std::int16_t>(15 * k);
        b.GameWinningGoals = static_cast<std::uint8_t>(k);
    }
    p.ShotsByZone[core::PlayerRecord::zoneIndex(2, 1)] = 7;
    p.ShotsByZone[core::PlayerRecord::zoneIndex(2, 3)] = 12;
    p.FaceoffRating = 55;
    p.OffenseRating = 71;
    p.PassingRating = 64;
    p.DefenseRating = 48;
    team::CardGrids g;
    team::SetGrids(g, 12000, 14220);
    team::FillCardGrids(g, p, {t.ctx->league, 1, true, true, 1260, {}});
    g.STeamsGrid.setText(2, 6, "");  // an empty cell keeps only its fill run, 11 of its 12
    const auto lines =
        team::PlayerReportLines(" 2018-19 ", " 12 <b>Al Nord\xE9 & <i> - Harbor Comets", " Center ", g);
    pelvane::test::ExpectGoldenText(pelvane::test::ReportText(lines), "tests/team/golden/player_report.txt");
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
    // The game leaves the comma out of a name it writes there (O'Brien, "Jr" stands as
    // O'Brien "Jr"); a name reaching past the return date's column puts the rest on a new line at
    // that column.
    const std::string written = "<b>Al Nord\xE9 & <i> O'Brien \"Jr\"";
    const auto pushed = team::InjuryHistoryLines("Pelvane League",
                                                 {"March 30,HAR, LW C   ," + written + ",April 2,Concussion"},
                                                 "<b>Al Nord\xE9 & <i>", "O'Brien, \"Jr\"", "HAR");
    ASSERT_EQ(pushed.size(), 5u);
    EXPECT_EQ(pushed[3], "March 30     HAR   LW C    " + written);
    EXPECT_EQ(pushed[4], std::string(54, ' ') + "April 2      Concussion");
}

}  // namespace
