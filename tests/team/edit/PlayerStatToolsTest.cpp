// The player editor's special real-statistics tools: statistics from chosen levels and the
// playing-time adjustment.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "team/edit/PlayerEditForm.h"

namespace {

using team::EditBox;

// Checks the two tools that fill the editor's statistics boxes: building a season from chosen
// levels, and scaling an existing one by a percentage. Both work on a plain form without a window
// and return a message that is empty on success, so a refusal is checked by its text and by
// unchanged boxes. The season tests go through create(), which prepares a player and form, runs
// the tool with the era table and hands back all three results. This year is the only one era()
// fills, so players need it, or a team year equal to it, to get past the era check.
constexpr int kYear = 1990;

// An era of 3.0 goals a game, 1.7 assists a goal, 12.0 penalty minutes, 91.0 % saves and
// 0.5 fights a game.
const core::EraTable& era() {
    // Built on the first call and then shared as const, so no test can change the era another one
    // relies on.
    static const auto table = [] {
        auto t = std::make_unique<core::EraTable>();
        core::EraRecord& r = t->forYear(kYear);
        r.ProGoalsPerGame = 3.0;
        r.ProAssistsPerGoal = 1.7;
        r.ProPimPerGame = 12.0;
        r.ProSavePct = 91.0;
        r.FightsPerGame = 0.5;
        return t;
    }();
    return *table;
}

struct Built {
    team::PlayerEditForm form;
    core::PlayerRecord player;
    std::string message;
};

// Runs "Create Stats" for a player with the given positions (LW, C, RW, D, G) at "Average"
// with fighting "Seldom" unless the levels say otherwise.
Built create(std::array<bool, 5> positions, team::StatLevels levels = {82, 18}) {
    // DisplayPlayer replaces the whole form, so positions and levels must be set after it. Names
    // and base year go into the player first, because CreateStats refuses blank names or a year
    // without era data.
    Built b;
    b.player.FirstName = "Anton";
    b.player.LastName = "Brask";
    b.player.BaseYear = kYear;
    b.form = team::DisplayPlayer(b.player, 1, 0);
    b.form.Positions = positions;
    b.form.Levels = levels;
    // Kind 1 stands for real statistics and true for special editing allowed. The team year can be
    // 0 here because the player has his own base year.
    b.message = team::CreateStats(b.form, 1, true, b.player, 0, era());
    return b;
}

void expectBoxes(const team::PlayerEditForm& f, const std::map<EditBox, std::string>& want, const char* who) {
    // Only the listed boxes are compared; the others may hold anything. A failure prints the box
    // as its enum number, so look that up in EditBox.
    for (const auto& [box, text] : want) EXPECT_EQ(f[box], text) << who << ", box " << static_cast<int>(box);
}

TEST(CreateStats, WorkedExamplesForAForwardADefencemanAndAGoalie) {
    // 82 games of 18 minutes make 1476 minutes. The penalty figures must agree with each other: 27
    // minors at 2 minutes and 1 major at 5 make the 59 PIM. Misconducts that come to none leave
    // their boxes blank, not "0".
    const Built forward = create({false, true, false, false, false});
    ASSERT_EQ(forward.message, "");
    expectBoxes(forward.form, {{EditBox::GP, "82"},         {EditBox::TOI, "1476"},
                               {EditBox::SOG, "164"},       {EditBox::Goals, "18"},
                               {EditBox::Ast, "25"},        {EditBox::PIM, "59"},
                               {EditBox::Fights, "1"},      {EditBox::Majors, "1"},
                               {EditBox::Misconducts, ""},  {EditBox::GameMisconducts, ""},
                               {EditBox::Minors, "27"},     {EditBox::Offense, "6.2"},
                               {EditBox::Passing, "5.5"},   {EditBox::Defense, "3.5"},
                               {EditBox::Faceoff, "6"},     {EditBox::ShotIn, "7"},
                               {EditBox::ShotOut, "4"},     {EditBox::Skate, "6"},
                               {EditBox::PenShot, "6"},     {EditBox::PenaltyKill, "2"},
                               {EditBox::ForceTO, "4"},     {EditBox::Block, "4"},
                               {EditBox::Hit, "5"},         {EditBox::Sports, "8"},
                               {EditBox::Durability, "10"}, {EditBox::GoalsAgainst, ""},
                               {EditBox::MsS, ""}},
                "forward");

    // Same ice time and shots as the forward, but 8 goals instead of 18, and the offence and
    // defence ratings change places: 3.5 and 6.2 here, 6.2 and 3.5 there.
    const Built defenceman = create({false, false, false, true, false});
    expectBoxes(defenceman.form,
                {{EditBox::Offense, "3.5"},
                 {EditBox::Faceoff, "0"},
                 {EditBox::ShotOut, "4"},
                 {EditBox::ShotIn, "2"},
                 {EditBox::Skate, "3"},
                 {EditBox::Passing, "4.5"},
                 {EditBox::Defense, "6.2"},
                 {EditBox::ForceTO, "6.7"},
                 {EditBox::Block, "6.7"},
                 {EditBox::SOG, "164"},
                 {EditBox::Goals, "8"},
                 {EditBox::Ast, "25"}},
                "defenceman");

    // 82 games at the era's 3.0 goals give 246 against, and 37 wins, 37 losses and 8 ties add up
    // to the 82 games. Skater ratings stay blank for a pure goalie, while PIM and minors are
    // written as "0".
    const Built goalie = create({false, false, false, false, true});
    expectBoxes(goalie.form,
                {{EditBox::Goalie, "6.5"},
                 {EditBox::GoalsAgainst, "246"},
                 {EditBox::Wins, "37"},
                 {EditBox::Losses, "37"},
                 {EditBox::Ties, "8"},
                 {EditBox::OvertimeLosses, "0"},
                 {EditBox::Shutouts, "5"},
                 {EditBox::Saves, "2733"},
                 {EditBox::Offense, ""},
                 {EditBox::Passing, ""},
                 {EditBox::Fights, ""},
                 {EditBox::PIM, "0"},
                 {EditBox::Minors, "0"}},
                "goalie");
}

TEST(CreateStats, GoalRatesOfForwardsAndDefencemenAtTheOuterScoringLevels) {
    // A full 99 games of 99 minutes: large enough totals that each term of the goal rate shows.
    struct Case {
        std::array<bool, 5> positions;
        int scoring;
        const char* shots;
        const char* goals;
    };
    // Index 3 is a defenceman and index 0 a left wing. At the same scoring level both take 1416
    // shots, so the gap between 110 and 183 goals comes from the position's goal rate alone.
    const Case cases[] = {
        {{false, false, false, true, false}, 6, "1416", "110"},
        {{true, false, false, false, false}, 6, "1416", "183"},
        {{false, false, false, true, false}, 0, "762", "13"},
    };
    for (const Case& c : cases) {
        // The braces set games and minutes per game, 99 x 99 = 9801 minutes; levels not named keep
        // their defaults.
        team::StatLevels lv{99, 99};
        lv.Scoring = c.scoring;
        const Built b = create(c.positions, lv);
        ASSERT_EQ(b.message, "");
        EXPECT_EQ(b.form[EditBox::TOI], "9801");
        EXPECT_EQ(b.form[EditBox::SOG], c.shots) << c.scoring;
        EXPECT_EQ(b.form[EditBox::Goals], c.goals) << c.scoring;
    }
}

TEST(CreateStats, AGoonsFullSeasonSplitsItsFortyFightsAndShortSeasonsLastLess) {
    team::StatLevels goon{99, 99};
    goon.Fighting = 4;
    const Built b = create({true, false, false, false, false}, goon);
    ASSERT_EQ(b.message, "");
    // The 392 PIM are the sum of the parts: 66 minors at 2 (132), 40 majors at 5 (200), 5
    // misconducts and 1 game misconduct at 10 (60).
    expectBoxes(b.form,
                {{EditBox::Fights, "40"},
                 {EditBox::Majors, "40"},
                 {EditBox::Misconducts, "5"},
                 {EditBox::GameMisconducts, "1"},
                 {EditBox::Minors, "66"},
                 {EditBox::PIM, "392"},
                 {EditBox::Sports, "0"},
                 {EditBox::Durability, "10"}},
                "goon");
    // 45 games give durability 5, where the 99 above and the 82 of the worked examples reach 10.
    EXPECT_EQ(create({true, false, false, false, false}, {45, 18}).form[EditBox::Durability], "5");
}

TEST(CreateStats, LevelsAwayFromAverageMoveEveryFigure) {
    // A centre who also keeps goal: both parts run.
    team::StatLevels lv{82, 18};
    lv.Scoring = 5;
    lv.Passing = 1;
    lv.Penalties = 5;
    lv.Fighting = 2;
    lv.Goalie = 5;
    lv.Hitting = 6;
    const Built b = create({false, true, false, false, true}, lv);
    ASSERT_EQ(b.message, "");
    // PIM again follows from its parts: 39 minors at 2 and 4 majors at 5 make 98. Wins and losses
    // still total 74, as for the average goalie, but the better level shifts 15 games from losses
    // to wins.
    expectBoxes(b.form,
                {{EditBox::Offense, "6.6"},
                 {EditBox::Passing, "3.5"},
                 {EditBox::SOG, "197"},
                 {EditBox::Goals, "24"},
                 {EditBox::Ast, "20"},
                 {EditBox::ShotIn, "8"},
                 {EditBox::ShotOut, "5"},
                 {EditBox::Fights, "4"},
                 {EditBox::Majors, "4"},
                 {EditBox::Minors, "39"},
                 {EditBox::PIM, "98"},
                 {EditBox::Sports, "6"},
                 {EditBox::Hit, "9"},
                 {EditBox::Goalie, "8.1"},
                 {EditBox::GoalsAgainst, "205"},
                 {EditBox::Wins, "52"},
                 {EditBox::Losses, "22"},
                 {EditBox::Shutouts, "8"},
                 {EditBox::Saves, "2563"}},
                "centre and goalie");
}

TEST(CreateStats, SavedResultsRoundToTheRecord) {
    // Not const, because SaveStats writes into this player.
    Built d = create({false, false, false, true, false});
    team::SaveStats(d.form, 1, 0, d.player);
    // Offence and defence are stored in tenths, so "3.5" becomes 35 and "6.2" becomes 62.
    // Takeaways are stored in whole points, so "6.7" rounds to 7, and ice time goes from minutes
    // to seconds.
    EXPECT_EQ(d.player.OffenseRating, 35);
    EXPECT_EQ(d.player.DefenseRating, 62);
    EXPECT_EQ(d.player.TakeawayRating, 7);  // 6.7
    EXPECT_EQ(d.player.Stats[0].IceSeconds, 1476 * 60);
    EXPECT_EQ(d.player.RealMajors, 1);
}

TEST(CreateStats, FightsKeepToTheirLimits) {
    struct Case {
        int games, minutes, fighting;
        std::string want;
    };
    // The first two rows sit on either side of 800 minutes: 861 is raised from 14 to 15, while 792
    // keeps its computed 13. For 99 x 99 the same formula gives 163, which the upper limit cuts to
    // 40.
    const Case cases[] = {
        {41, 21, 4, "15"},  // 861 minutes would give 14: a goon over 800 minutes fights at least 15 times
        {8, 99, 4, "13"},   // 792 minutes: floor(792 * 0.5 / 0.6 * 20 / 1000 + 0.5)
        {99, 99, 4, "40"},  // never more than 40
        {82, 18, 0, ""},    // "Never"
    };
    for (const Case& c : cases) {
        team::StatLevels lv{c.games, c.minutes};
        lv.Fighting = c.fighting;
        EXPECT_EQ(create({true, false, false, false, false}, lv).form[EditBox::Fights], c.want)
            << c.games << "x" << c.minutes;
    }
}

TEST(CreateStats, RefusesWithItsMessagesAndChangesNothing) {
    struct Case {
        int kind;
        bool special;
        bool position;
        std::string last;
        int games, minutes, year;
        std::string want;
    };
    // Each row breaks one condition and keeps the others valid, so the message names that
    // condition alone. A last name of blanks counts as missing, and 1991 has no era data.
    const Case cases[] = {
        {2, true, true, "Brask", 82, 18, kYear, "Only available for real stats!"},
        {1, false, true, "Brask", 82, 18, kYear, "'Allow Special Real Stat Editing' is not selected!"},
        {1, true, false, "Brask", 82, 18, kYear, "You Must Select At Least One Position!"},
        {1, true, true, "  ", 82, 18, kYear, "You Must Enter A First And Last Name!"},
        {1, true, true, "Brask", 0, 18, kYear, "You must select at least one game!"},
        {1, true, true, "Brask", 82, 0, kYear, "You must select at least one minute/game!"},
        {1, true, true, "Brask", 82, 18, 1991, "You must select a year that already contains era data!"},
    };
    for (const Case& c : cases) {
        core::PlayerRecord p;
        p.BaseYear = static_cast<std::int16_t>(c.year);
        team::PlayerEditForm f = team::DisplayPlayer(p, 1, 0);
        f[EditBox::First] = "Anton";
        f[EditBox::Last] = c.last;
        // A typed value is put in first, so a refusal that cleared or overwrote the boxes would be
        // noticed.
        f[EditBox::GP] = "5";
        f.Positions[1] = c.position;
        f.Levels.Games = c.games;
        f.Levels.Minutes = c.minutes;
        const team::PlayerEditForm before = f;
        EXPECT_EQ(team::CreateStats(f, c.kind, c.special, p, 0, era()), c.want);
        EXPECT_EQ(f.boxes, before.boxes) << c.want;
    }
}

TEST(CreateStats, APlayerWithoutABaseYearTakesTheTeamYear) {
    // A fresh record has no base year, so the team year passed below is used for the era lookup
    // and is also written to the record. The form was filled earlier and its Year box stays blank.
    core::PlayerRecord p;
    team::PlayerEditForm f = team::DisplayPlayer(p, 1, 0);
    f[EditBox::First] = "Anton";
    f[EditBox::Last] = "Brask";
    f.Positions[0] = true;
    f.Levels = {82, 18};
    EXPECT_EQ(team::CreateStats(f, 1, true, p, kYear, era()), "");
    EXPECT_EQ(p.BaseYear, kYear);
    EXPECT_EQ(f[EditBox::Year], "");
    EXPECT_EQ(f[EditBox::Goals], "18");
}

TEST(AdjustRealStats, ScalesEveryStatisticOnceRoundingHalfUp) {
    struct Case {
        bool increase;
        std::string percent;
        std::map<EditBox, std::string> before, after;
    };
    // Halves round up: 5 goals cut by 50 % are 2.5 and become 3, and 79 games raised by 150 % are
    // 197.5 and become 198. A negative value rounds to the nearest too, -7.7 to -8. A negative
    // percentage turns a decrease into an increase, 10 to 12. Text that is no number counts as 0
    // %, yet blank statistics still become "0".
    const Case cases[] = {
        {true,
         "10",
         {{EditBox::GP, "82"},
          {EditBox::Goals, "30"},
          {EditBox::TOI, "1500"},
          {EditBox::PlusMinus, "-7"},
          {EditBox::Wins, "20"},
          {EditBox::GWG, ""}},
         {{EditBox::GP, "90"},
          {EditBox::Goals, "33"},
          {EditBox::TOI, "1650"},
          {EditBox::PlusMinus, "-8"},
          {EditBox::Wins, "22"},
          {EditBox::GWG, "0"},
          {EditBox::Suspension, "4"},
          {EditBox::Offense, "7.3"}}},
        {false,
         "50",
         {{EditBox::GP, "82"}, {EditBox::Goals, "5"}, {EditBox::Ast, "1"}},
         {{EditBox::GP, "41"}, {EditBox::Goals, "3"}, {EditBox::Ast, "1"}}},
        {false, "99", {{EditBox::GP, "82"}}, {{EditBox::GP, "1"}}},
        {true, "150", {{EditBox::GP, "79"}}, {{EditBox::GP, "198"}}},
        {false, "-20", {{EditBox::GP, "10"}}, {{EditBox::GP, "12"}}},
        {true,
         "ten",
         {{EditBox::GP, "10"}, {EditBox::Hits, ""}},
         {{EditBox::GP, "10"}, {EditBox::Hits, "0"}}},
    };
    for (const Case& c : cases) {
        team::PlayerEditForm f;
        f[EditBox::Suspension] = "4";
        // A rating, not a statistic: the first row expects it to stay "7.3" through the 10 %
        // increase.
        f[EditBox::Offense] = "7.3";
        for (const auto& [box, text] : c.before) f[box] = text;
        ASSERT_EQ(team::AdjustRealStats(f, 1, true, c.percent, c.increase), "") << c.percent;
        expectBoxes(f, c.after, c.percent.c_str());
    }
}

TEST(AdjustRealStats, RefusesWithItsMessagesAndChangesNothing) {
    struct Case {
        int kind;
        bool special, increase;
        std::string percent, games, want;
    };
    // The limits are exclusive: a cut of 100 % is refused where 99 % passes above, and 80 games
    // raised to 200 are refused where 79 raised to 198 pass. The 150 % itself is no reason to
    // refuse.
    const Case cases[] = {
        {2, true, true, "10", "82", "Only available for real stats!"},
        {1, false, true, "10", "82", "'Allow Special Real Stat Editing' is not selected!"},
        {1, true, false, "100", "82", "To much adjustment!"},
        {1, true, true, "150", "82", "To much adjustment!"},
        {1, true, true, "150", "80", "To much adjustment!"},  // 200 games
    };
    for (const Case& c : cases) {
        team::PlayerEditForm f;
        f[EditBox::GP] = c.games;
        // Copied after the games are set, so the comparison covers that box as well as the blank
        // ones.
        const auto before = f.boxes;
        EXPECT_EQ(team::AdjustRealStats(f, c.kind, c.special, c.percent, c.increase), c.want);
        EXPECT_EQ(f.boxes, before) << c.want;
    }
}

}  // namespace
