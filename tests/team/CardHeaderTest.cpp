// The player card's banner and status labels.
#include <gtest/gtest.h>

#include <fstream>

#include "RosterTestTeam.h"
#include "support/TempFolder.h"
#include "team/card/CardHeader.h"

namespace {

using pelvane::test::RosterTestTeam;

struct CardHeaderFixture : ::testing::Test {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(3, "Lamb", "11000");
    team::CardHeaderInputs in{t.ctx->league, 1, true, false, 0, 0};
    team::CardHeaderTexts fill() { return team::FillCardHeader(p, in); }
};

TEST_F(CardHeaderFixture, BannerByKindOfCard) {
    p.UniformNumber = "00";
    struct Case {
        int team;
        std::int16_t playerTeam;
        std::string want;
    };
    const Case cases[] = {
        {1, 1, "00  Al Lamb - Harbor Comets"},
        {1001, 1, "00  Al Lamb - Harbor Comets"},  // earlier-team record: shown as the team
        {777, 1, "00  Al Lamb - Total"},
        {999, 999, "00  Al Lamb - Free Agent"},
    };
    for (const Case& c : cases) {
        in.CurrentTeam = c.team;
        p.TeamNumber = c.playerTeam;
        EXPECT_EQ(fill().PlayerLabel, c.want) << c.team;
    }
    EXPECT_EQ(p.TeamNumber, 999);  // the record keeps its own team
    p.UniformNumber = "AB";
    in.CurrentTeam = 1;
    p.TeamNumber = 1;
    EXPECT_EQ(fill().PlayerLabel, " Al Lamb - Harbor Comets");
}

TEST_F(CardHeaderFixture, LabelsBesideThePhoto) {
    p.OffenseRating = 75, p.Age = 27, p.HeightFeet = 6, p.HeightInches = 1, p.BodyWeight = 195;
    p.BaseYear = 2024, p.Salary = 1250, p.ConsecutiveGoalieGames = 0, p.OriginalTeam = "XYZ";
    t.ctx->league.Teams[1].Abbreviation = "HAR";
    team::CardHeaderTexts h = fill();
    EXPECT_EQ(h.PositionLabel, " Left Wing (7.5)    Center (7.5) ");
    EXPECT_EQ(h.AgeLabel, "27 years old");
    EXPECT_EQ(h.HeightWeightLabel, "6' 1''   195");
    EXPECT_EQ(h.YearLabel, " 2024-25 ");
    EXPECT_EQ(h.SalaryLabel, "Salary: 1,250,000");
    EXPECT_EQ(h.OriginalTeamLabel, "(XYZ)");
    EXPECT_EQ(h.InternetCommand, "Al Lamb on the Web");
    t.ctx->league.Rules.LeagueRules.HideRealStats = 1;
    t.ctx->league.Rules.LeagueRules.SalaryValue = 2;
    p.OriginalTeam = "har";
    h = fill();
    EXPECT_EQ(h.PositionLabel, " Left Wing     Center ");
    EXPECT_EQ(h.SalaryLabel, "Salary: 0");
    EXPECT_EQ(h.OriginalTeamLabel, "");
}

TEST_F(CardHeaderFixture, StatusWordsAndColours) {
    team::CardHeaderTexts h = fill();
    EXPECT_EQ(h.InjuryLabel, "  Injury Status: Healthy ");
    EXPECT_FALSE(h.InjuryRedBack);
    in.Stamina = 80;
    h = fill();
    EXPECT_EQ(h.InjuryLabel, "  Injury Status: TOI Meter 80%  ");
    EXPECT_TRUE(h.InjuryRedBack);
    in.GameInProgress = true, in.GameInjuryStatus = 5;
    h = fill();
    EXPECT_EQ(h.InjuryLabel, "  Injury Status: Temporary Injury ");
    EXPECT_TRUE(h.InjuryRedText);
    EXPECT_FALSE(h.InjuryRedBack);
    // Injured and suspended: the suspension words on the out colours, the out tool tip.
    p.InjuryReturnMonth = 3, p.SuspensionGames = 3;
    h = fill();
    EXPECT_EQ(h.InjuryLabel, "Suspended 3 games.");
    EXPECT_TRUE(h.InjuryRedBack);
    EXPECT_EQ(h.InjuryToolTip, "  Injury Status: Out  Click to change injury return date.");
    p.SuspensionGames = 1;
    EXPECT_EQ(fill().InjuryLabel, "Suspended 1 game.");
}

TEST(CardWebSearch, EncodesTheWordsAndOpensOnlyWebAddresses) {
    core::PlayerRecord p;
    p.FirstName = "Jean ";
    p.LastName = "D'Arcy & Co";
    p.BaseYear = 2019;
    EXPECT_EQ(team::CardWebSearchAddress("https://search.example/?q=", p),
              "https://search.example/?q=hockey%20statistics%20Jean%20D%27Arcy%20%26%20Co%20Hockey%202019");
    EXPECT_EQ(team::CardWebSearchAddress("file:///etc/passwd?", p), "");
    EXPECT_EQ(team::CardWebSearchAddress("javascript:alert(1)//", p), "");
}

}  // namespace

namespace {

TEST(CardPictures, UniformNeedsAProperNameAndFile) {
    pelvane::test::TempFolder dir;
    const auto write = [&](const std::string& name, std::size_t bytes) {
        std::ofstream(dir.path() / name, std::ios::binary) << std::string(bytes, 'x');
    };
    write("u.gif", 500);
    write("uh.gif", 50);
    write("thin.gif", 49);
    write("road.jpeg", 80);
    EXPECT_FALSE(team::CardUniformFile(dir.path(), "u.gif"));
    EXPECT_TRUE(team::CardUniformFile(dir.path(), "uh.gif"));
    EXPECT_FALSE(team::CardUniformFile(dir.path(), "thin.gif"));
    EXPECT_TRUE(team::CardUniformFile(dir.path(), " road.jpeg "));
    EXPECT_FALSE(team::CardUniformFile(dir.path(), "gone.gif"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone.gif"));
}

}  // namespace
