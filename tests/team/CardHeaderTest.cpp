// The player card's banner and status labels.
#include <gtest/gtest.h>

#include <fstream>

#include "RosterTestTeam.h"
#include "support/TempFolder.h"
#include "team/card/CardHeader.h"

namespace {

using pelvane::test::RosterTestTeam;

// The tests work by changing p, in or the league and then calling fill() again. The members are
// initialised in the order they are declared, so t has to come first: p refers to a record that
// t.add() returns, and in is built from t's league.
struct CardHeaderFixture : ::testing::Test {
    RosterTestTeam t;
    // The digits stand for left wing, center, right wing, defence and goalie, so "11000" is a
    // player at left wing and center.
    core::PlayerRecord& p = t.add(3, "Lamb", "11000");
    team::CardHeaderInputs in{t.ctx->league, 1, true, false, 0, 0};
    team::CardHeaderTexts fill() { return team::FillCardHeader(p, in); }
};

// The banner is the uniform number, two spaces and the name, then a suffix that depends on both
// the card's team and the player's own team. A player on team 999 reads "Free Agent" even on the
// combined card 777, which otherwise says "Total". With a player's team of 0 there is no suffix at
// all.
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
        {777, 999, "00  Al Lamb - Free Agent"},  // combined totals of a player now unsigned
        {1, 999, "00  Al Lamb - Free Agent"},    // no club nickname after it
        {999, 0, "00  Al Lamb"},
        {0, 0, "00  Al Lamb"},
        {999, 999, "00  Al Lamb - Free Agent"},
    };
    for (const Case& c : cases) {
        in.CurrentTeam = c.team;
        p.TeamNumber = c.playerTeam;
        EXPECT_EQ(fill().PlayerLabel, c.want) << c.team;
    }
    EXPECT_EQ(p.TeamNumber, 999);  // the record keeps its own team
    // A uniform number that isn't numeric is left out together with one of the two spaces, so the
    // banner starts with a single space. "00" above is kept as text and doesn't shrink to "0".
    p.UniformNumber = "AB";
    // The loop left both team numbers at 999, the values of its last row, so they are set back
    // before the club's name can appear again.
    in.CurrentTeam = 1;
    p.TeamNumber = 1;
    EXPECT_EQ(fill().PlayerLabel, " Al Lamb - Harbor Comets");
}

TEST_F(CardHeaderFixture, LabelsBesideThePhoto) {
    // Ratings are kept in tenths, so 75 is shown as 7.5. The salary is kept in thousands: 1250
    // becomes 1,250,000.
    p.OffenseRating = 75, p.Age = 27, p.HeightFeet = 6, p.HeightInches = 1, p.BodyWeight = 195;
    p.BaseYear = 2024, p.Salary = 1250, p.ConsecutiveGoalieGames = 0, p.OriginalTeam = "XYZ";
    // The original team is compared with this abbreviation. "XYZ" differs and is shown in
    // brackets, while "har" further down matches despite its case and gives an empty label.
    t.ctx->league.Teams[1].Abbreviation = "HAR";
    team::CardHeaderTexts h = fill();
    // The spacing belongs to the expected text: four spaces part two positions that carry ratings,
    // five part them when the ratings are hidden.
    EXPECT_EQ(h.PositionLabel, " Left Wing (7.5)    Center (7.5) ");
    EXPECT_EQ(h.AgeLabel, "27 years old");
    EXPECT_EQ(h.HeightWeightLabel, "6' 1''   195");
    EXPECT_EQ(h.YearLabel, " 2024-25 ");
    EXPECT_EQ(h.SalaryLabel, "Salary: 1,250,000");
    EXPECT_EQ(h.OriginalTeamLabel, "(XYZ)");
    EXPECT_EQ(h.InternetCommand, "Al Lamb on the Web");
    t.ctx->league.Rules.LeagueRules.HideRealStats = 1;
    // This setting makes the label read 0 although p.Salary still holds 1250.
    t.ctx->league.Rules.LeagueRules.SalaryValue = 2;
    p.OriginalTeam = "har";
    // The texts are a snapshot, so h has to be filled again before it can show the new rules.
    h = fill();
    EXPECT_EQ(h.PositionLabel, " Left Wing     Center ");
    EXPECT_EQ(h.SalaryLabel, "Salary: 0");
    EXPECT_EQ(h.OriginalTeamLabel, "");
}

// Each position takes its own rating: wings use the offence rating, defence the defence rating and
// goalie the goalie rating. In the "00011" row, 62 gives 6.2 and 104 gives 10+, while the offence
// rating of 75 appears nowhere.
TEST_F(CardHeaderFixture, PositionRatingsAndTheGoalieStreak) {
    // A rating byte above 100 reads "(10+)"; 100 itself is still written out.
    struct Case {
        const char* positions;  // left wing, center, right wing, defence, goalie
        int offence, defence, goalie;
        std::string want;
    };
    const Case cases[] = {
        {"00100", 100, 0, 0, " Right Wing (10.0) "},
        {"00100", 101, 0, 0, " Right Wing (10+) "},
        {"00011", 75, 62, 104, " Defense (6.2)    Goalie (10+) "},
        {"10010", 5, 99, 0, " Left Wing (0.5)    Defense (9.9) "},
    };
    for (const Case& c : cases) {
        // Subtracting '0' turns the digit character into a byte of 0 or 1.
        const auto flag = [&](int i) { return static_cast<std::uint8_t>(c.positions[i] - '0'); };
        // All five flags are written for every row, so no position carries over from the row
        // before.
        p.PlaysLeftWing = flag(0), p.PlaysCenter = flag(1), p.PlaysRightWing = flag(2);
        p.PlaysDefense = flag(3), p.PlaysGoal = flag(4);
        p.OffenseRating = static_cast<std::uint8_t>(c.offence);
        p.DefenseRating = static_cast<std::uint8_t>(c.defence);
        p.GoalieRating = static_cast<std::uint8_t>(c.goalie);
        EXPECT_EQ(fill().PositionLabel, c.want) << c.positions << " " << c.offence;
    }
    // The last row leaves PlaysGoal at 0, yet the label appears below once a streak is set. It
    // follows the count of games and not the position flag.
    EXPECT_EQ(fill().GoalieConseqLabel, "");
    p.ConsecutiveGoalieGames = 4;
    p.ConsecutiveGoalieLimit = 6;
    EXPECT_EQ(fill().GoalieConseqLabel, "Consecutive games at goalie:4 (6)");
}

// A player with several positions gets one photo number, so the order of precedence matters:
// goalie beats defence ("00011" gives 5) and defence beats center ("01010" gives 4).
TEST_F(CardHeaderFixture, GenericPhotoByPosition) {
    struct Case {
        const char* positions;  // left wing, center, right wing, defence, goalie
        int want;
    };
    const Case cases[] = {{"11000", 1}, {"01010", 4}, {"00010", 4}, {"00001", 5}, {"00011", 5}};
    for (const Case& c : cases) {
        const auto flag = [&](int i) { return static_cast<std::uint8_t>(c.positions[i] - '0'); };
        p.PlaysLeftWing = flag(0), p.PlaysCenter = flag(1), p.PlaysRightWing = flag(2);
        p.PlaysDefense = flag(3), p.PlaysGoal = flag(4);
        EXPECT_EQ(fill().GenericPhoto, c.want) << c.positions;
    }
}

// Only the card of the current team, 1, takes its font from the plan, with trailing blanks
// trimmed. The earlier-team card 1001 keeps the club's colours but uses Arial, and 999, 777 and 0
// use Arial in white on black.
TEST_F(CardHeaderFixture, ClubLookOfTheCard) {
    core::League& league = t.ctx->league;
    league.Teams[1].HomeForeColor = platform::Rgb(255, 255, 0);
    league.Teams[1].HomeBackColor = platform::Rgb(0, 0, 128);
    const platform::Colour white = platform::Rgb(255, 255, 255), black = 0;
    struct Case {
        int team;
        std::string planFont;
        std::string font;
        platform::Colour fore, back;
    };
    const Case cases[] = {
        {1, "Georgia  ", "Georgia", platform::Rgb(255, 255, 0), platform::Rgb(0, 0, 128)},
        {1, "No Such Face", "No Such Face", platform::Rgb(255, 255, 0), platform::Rgb(0, 0, 128)},
        {1, "   ", "Arial", platform::Rgb(255, 255, 0), platform::Rgb(0, 0, 128)},
        {1001, "Georgia", "Arial", platform::Rgb(255, 255, 0), platform::Rgb(0, 0, 128)},
        {999, "Georgia", "Arial", white, black},
        {777, "Georgia", "Arial", white, black},
        {0, "Georgia", "Arial", white, black},
    };
    for (const Case& c : cases) {
        // The font is set afresh for every row because the lookup can write to the plan: after a
        // blank name it holds "Arial".
        league.Plans[1].TeamFont = c.planFont;
        const team::CardClubLook look = team::CardClubLookOf(league, c.team);
        EXPECT_EQ(look.Font, c.font) << c.team << " " << c.planFont;
        EXPECT_EQ(look.Fore, c.fore) << c.team;
        EXPECT_EQ(look.Back, c.back) << c.team;
    }
    // The border is the club's third colour, which 1001 also takes from Teams[1]. A card without a
    // club has a fixed border colour.
    league.Teams[1].ThirdColor = platform::Rgb(200, 16, 46);
    EXPECT_EQ(team::CardClubLookOf(league, 1001).Border, platform::Rgb(200, 16, 46));
    EXPECT_EQ(team::CardClubLookOf(league, 999).Border, platform::Rgb(0, 0, 192));
    // Only a blank name is replaced in the plan; an unknown face stays for the window to stand in.
    league.Plans[1].TeamFont = " ";
    // The result is dropped on purpose: this call is made for its effect on the plan.
    team::CardClubLookOf(league, 1);
    EXPECT_EQ(league.Plans[1].TeamFont, "Arial");
    league.Plans[1].TeamFont = "No Such Face";
    team::CardClubLookOf(league, 1);
    EXPECT_EQ(league.Plans[1].TeamFont, "No Such Face");
}

TEST(CardUsageNotices, ExemptionCheckAndTransactionNotice) {
    struct Case {
        int rule;
        bool changes;
        std::string caption, toolTip;
        bool enabled;
    };
    const Case cases[] = {
        {0, true, "Injury Exempt(NA)", "Injury Exemptions Not Allowed Per League Rules", false},
        {1, true, "Injury Exempt", "Injury Exemption Setting", true},
        {2, false, "", "", false},  // an unknown rule leaves the check as it was
    };
    for (const Case& c : cases) {
        // Changes tells whether the other fields apply. For rule 2 it is false, and the empty
        // caption and tool tip are not texts to put on the check.
        const team::InjuryExemptLook look = team::InjuryExemptLookOf(c.rule);
        EXPECT_EQ(look.Changes, c.changes) << c.rule;
        EXPECT_EQ(look.Caption, c.caption) << c.rule;
        EXPECT_EQ(look.ToolTip, c.toolTip) << c.rule;
        EXPECT_EQ(look.Enabled, c.enabled) << c.rule;
    }
    EXPECT_EQ(team::TransactionRuleNotice(1), "");
    // The minutes are cut and not rounded, so 17.9 is shown as 17.
    EXPECT_EQ(team::CardEstMinutesText(17.9, 82), "Est Minutes: 17   G:82");
    EXPECT_EQ(team::CardEstMinutesText(0, 48), "Est Minutes: 0   G:48");
    // Here the unknown rule 2 gives the same notice as 0, unlike the exemption check, which
    // ignores it.
    for (int rule : {0, 2})
        EXPECT_EQ(team::TransactionRuleNotice(rule), "  This League Does Not Use Transaction Dates.  ")
            << rule;
}

TEST_F(CardHeaderFixture, StatusWordsAndColours) {
    team::CardHeaderTexts h = fill();
    EXPECT_EQ(h.InjuryLabel, "  Injury Status: Healthy ");
    EXPECT_FALSE(h.InjuryRedBack);
    in.Stamina = 80;
    h = fill();
    EXPECT_EQ(h.InjuryLabel, "  Injury Status: TOI Meter 80%  ");
    EXPECT_TRUE(h.InjuryRedBack);
    // The stamina is still 80, so this shows that an injury in a running game takes precedence
    // over the meter. It colours the text and not the background.
    in.GameInProgress = true, in.GameInjuryStatus = 5;
    h = fill();
    EXPECT_EQ(h.InjuryLabel, "  Injury Status: Temporary Injury ");
    EXPECT_TRUE(h.InjuryRedText);
    EXPECT_FALSE(h.InjuryRedBack);
    // Injured and suspended: the suspension words on the out colours, the out tool tip.
    p.InjuryReturnMonth = 3, p.SuspensionGames = 3;
    // The stamina and the game injury are still set as well, and the suspension words win over
    // both.
    h = fill();
    EXPECT_EQ(h.InjuryLabel, "Suspended 3 games.");
    EXPECT_TRUE(h.InjuryRedBack);
    EXPECT_EQ(h.InjuryToolTip, "  Injury Status: Out  Click to change injury return date.");
    p.SuspensionGames = 1;
    EXPECT_EQ(fill().InjuryLabel, "Suspended 1 game.");
}

// The words are escaped but the base address is kept as given. A bare "&" in a name would end the
// search parameter and lose the words after it, so it becomes %26. The trailing blank of the first
// name doesn't produce a second %20. A base with one of the other schemes tried here gives an
// empty string.
TEST(CardWebSearch, EncodesTheWordsAndOpensOnlyWebAddresses) {
    core::PlayerRecord p;
    p.FirstName = "Jean ";
    p.LastName = "D'Arcy & Co";
    p.BaseYear = 2019;
    EXPECT_EQ(team::CardWebSearchAddress("https://search.example/?q=", p),
              "https://search.example/?q=hockey%20statistics%20Jean%20D%27Arcy%20%26%20Co%20Hockey%202019");
    EXPECT_EQ(team::CardWebSearchAddress("file:///etc/passwd?", p), "");
    EXPECT_EQ(team::CardWebSearchAddress("javascript:alert(1)//", p), "");
    EXPECT_EQ(team::PhotoSearchAddress("https://images.example/?q=", p),
              "https://images.example/?q=%20Jean%20D%27Arcy%20%26%20Co%20hockey%20Images");
    EXPECT_EQ(team::PhotoSearchAddress("ftp://images.example/", p), "");
}

}  // namespace

namespace {

TEST(CardPictures, UniformNeedsAProperNameAndFile) {
    pelvane::test::TempFolder dir;
    const auto write = [&](const std::string& name, std::size_t bytes) {
        // The stream is a temporary that closes at the end of the statement, so the whole file is
        // on disk before its size is checked. The content is just the letter x: name and size
        // decide, not picture data.
        std::ofstream(dir.path() / name, std::ios::binary) << std::string(bytes, 'x');
    };
    // At 500 bytes this file is large enough, so it is refused for its name. The next two mark the
    // size limit: 50 bytes pass and 49 don't.
    write("u.gif", 500);
    write("uh.gif", 50);
    write("thin.gif", 49);
    write("road.jpeg", 80);
    EXPECT_FALSE(team::CardUniformFile(dir.path(), "u.gif"));
    EXPECT_TRUE(team::CardUniformFile(dir.path(), "uh.gif"));
    EXPECT_FALSE(team::CardUniformFile(dir.path(), "thin.gif"));
    EXPECT_TRUE(team::CardUniformFile(dir.path(), " road.jpeg "));
    EXPECT_FALSE(team::CardUniformFile(dir.path(), "gone.gif"));
    // Asking for a missing picture must not create an empty file in its place.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone.gif"));
    // The ending is read from the last four letters: "jpeg" needs no dot; a metafile is taken.
    for (const char* name : {"homejpeg", "home.wmf", "home.png", "home.bmp"}) write(name, 60);
    EXPECT_TRUE(team::CardUniformFile(dir.path(), "homejpeg"));
    // The file was written in lower case, so the match doesn't depend on the case of the name.
    EXPECT_TRUE(team::CardUniformFile(dir.path(), "HOME.WMF"));
    EXPECT_TRUE(team::CardUniformFile(dir.path(), "home.bmp"));
    // This file has the same 60 bytes as the accepted ones, so the ending alone rules it out.
    EXPECT_FALSE(team::CardUniformFile(dir.path(), "home.png"));
}

}  // namespace
