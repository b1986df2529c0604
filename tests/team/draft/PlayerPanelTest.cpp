// The draft room's player panel: caption, rating texts and the empty rows.
#include <gtest/gtest.h>

#include "platform/RecordCodec.h"
#include "team/draft/PlayerPanel.h"

namespace {

using core::PlayerRecord;

// Unpacking an empty span gives a record with no stored data behind it, so a test sets just the
// fields it checks.
PlayerRecord blank() { return platform::unpackRecord<PlayerRecord>({}); }

// Offense, defence and goalie ratings are stored in tenths and the others in whole points, so the
// "10+" limit lies above 100 for offense but above 10 for passing. Defence 85 shows as 8.5, and
// goalie 80 as 8 without a decimal.
TEST(PlayerPanel, RatingTextsAndLayout) {
    PlayerRecord p = blank();
    p.FirstName = "Ann";
    p.LastName = "Lee";
    p.PlaysLeftWing = 1;
    p.PlaysRightWing = 1;
    p.Age = 24;
    p.OffenseRating = 101;
    p.DefenseRating = 85;
    p.GoalieRating = 80;
    p.PassingRating = 11;
    p.ScoringInRating = 10;
    p.PenaltyKillLevel = 2;
    p.SportsmanshipRating = 12;  // no "10+" limit on these two
    p.DurabilityRating = 7;
    platform::Grid g;
    team::draft::FillPlayerPanel(g, p, 2000, 1800);
    EXPECT_EQ(team::draft::PlayerPanelCaption(p), "Ann Lee LW RW");
    ASSERT_EQ(g.rows(), 18);
    const std::vector<std::pair<int, std::string>> values{{0, "24"}, {1, "10+"}, {2, "10+"},
                                                          {3, "10"}, {8, "8.5"}, {12, "        **"},
                                                          {14, "8"}, {16, "12"}, {17, "7"}};
    for (const auto& [row, text] : values) EXPECT_EQ(g.text(row, 1), text) << row;
    // These rows separate the groups of ratings and must stay empty in both columns.
    for (int row : {7, 13, 15}) {
        EXPECT_EQ(g.text(row, 0), "") << row;
        EXPECT_EQ(g.text(row, 1), "") << row;
    }
    EXPECT_EQ(g.text(12, 0), "Penalty Kill");
    // The columns take 1300 + 600 = 1900 of the width 2000 passed in, and 18 rows of 97 take 1746
    // of the height 1800.
    EXPECT_EQ(g.colWidth(0), 1300);
    EXPECT_EQ(g.colWidth(1), 600);
    EXPECT_EQ(g.rowHeight(5), 97);
    // The limits themselves still show as numbers.
    p.OffenseRating = 100;
    p.PassingRating = 10;
    team::draft::FillPlayerPanel(g, p, 2000, 1800);
    EXPECT_EQ(g.text(1, 1), "10");
    EXPECT_EQ(g.text(2, 1), "10");
}

TEST(PlayerPanel, PenaltyKillMarks) {
    // Marks are padded on the left to ten characters so that they line up at the right. Level 0
    // shows a dash, and a level past 3 shows nothing.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "         -"}, {1, "         *"}, {2, "        **"}, {3, "       ***"}, {4, ""}};
    for (const auto& [level, marks] : cases) EXPECT_EQ(team::draft::PenaltyKillMarks(level), marks) << level;
}

TEST(PlayerPanel, NobodyAndOneTimeConversion) {
    core::LeaguePlayers players(2, blank());
    PlayerRecord& p = players[1];
    p.FirstName = "Gus";
    p.LastName = "Net";
    p.PlaysGoal = 1;
    p.PlaysDefense = 1;
    p.BaseYear = 1960;
    p.HittingRating = 2;
    p.DefenseRating = 80;
    platform::Grid g;
    // Nobody selected: the captions with no figures, and no name.
    for (int nobody : {0, 7}) {
        EXPECT_EQ(team::draft::DisplayPlayer(g, players, nobody, 2000, 1800), "Player") << nobody;
        EXPECT_EQ(g.text(1, 0), "Offense");
        for (int r = 0; r < team::draft::kPanelRows; ++r) EXPECT_EQ(g.text(r, 1), "") << nobody << " " << r;
    }
    // A defenceman-goalie of 1960: hitting 2 against defence 8 becomes 8 - 4 = 4, then 4 - 8 + 5 = 1.
    EXPECT_EQ(team::draft::DisplayPlayer(g, players, 1, 2000, 1800), "Gus Net D G");
    EXPECT_EQ(g.text(11, 1), "1");
    // The conversion is made in the table's own record, so the reference sees the marker that
    // keeps it from being done twice.
    EXPECT_EQ(p.HittingFixMarker, 99);
    team::draft::DisplayPlayer(g, players, 1, 2000, 1800);
    EXPECT_EQ(g.text(11, 1), "1");
}

}  // namespace
