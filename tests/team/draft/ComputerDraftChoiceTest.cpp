#include <gtest/gtest.h>

#include <cmath>

#include "team/draft/ComputerDraftChoice.h"
#include "team/draft/FreeAgentSalaries.h"
#include "tests/team/draft/DraftLeague.h"

namespace {

using namespace team::draft;

enum class Pos { Forward, Defence, Goalie };

core::PlayerRecord player(int team, Pos pos, int games, int age = 26, int year = 2000, int salary = 1000) {
    core::PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.PlaysCenter = pos == Pos::Forward;
    p.PlaysDefense = pos == Pos::Defence;
    p.PlaysGoal = pos == Pos::Goalie;
    p.stats(1).GamesPlayed = static_cast<std::uint8_t>(games);
    p.stats(1).IceSeconds = games * 15 * 60;
    p.Age = static_cast<std::uint8_t>(age);
    p.BaseYear = static_cast<std::int16_t>(year);
    p.Salary = salary;
    return p;
}

// Every bound wide open: age 0..99, games 0..999, minutes 0..9999, years 0..9999.
core::RulesRecord openRules() {
    core::RulesRecord r;
    r.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
    return r;
}

TEST(ComputerDraftChoice, SalaryFactorsAtTheFixedEnds) {
    struct Case {
        double salary, factor;
    };
    // Below 501 always the cheapest, 3000 lies between every pair of bounds, above 8500 always
    // the dearest.
    const Case cases[] = {{400, 0.5}, {500, 0.5}, {3000, 1.0}, {9000, 1.4}};
    core::Dice dice(7);
    for (const Case& c : cases)
        for (int k = 0; k < 2000; ++k)
            ASSERT_DOUBLE_EQ(DraftSalaryFactor(c.salary, dice), c.factor) << c.salary;

    // 7500 clears 6500 + a die of 2000 half the time (999 of 2000 faces) and otherwise always
    // clears 4500 + a die. 8000 draws: within 0.03 (over 5 standard deviations).
    constexpr int kDraws = 8000;
    int dearest = 0;
    for (int k = 0; k < kDraws; ++k) {
        const double f = DraftSalaryFactor(7500, dice);
        ASSERT_TRUE(f == 1.4 || f == 1.2) << f;
        dearest += f == 1.4;
    }
    EXPECT_NEAR(dearest / double(kDraws), 0.4995, 0.03);
}

TEST(ComputerDraftChoice, QuotasAreNineOrTenForwardsAndFiveOrSixDefencemen) {
    // Int(r + 9.9) is 10 unless r < 0.1; Int(r + 5.94) is 6 unless r < 0.06. 40000 draws: each
    // share within 0.01 of its probability (over 6 standard deviations).
    core::Dice dice(20261218);
    constexpr int kDraws = 40000;
    int forwardNines = 0, defenceFives = 0;
    for (int k = 0; k < kDraws; ++k) {
        const int f = DraftForwardQuota(dice);
        const int d = DraftDefenseQuota(dice);
        ASSERT_TRUE(f == 9 || f == 10) << f;
        ASSERT_TRUE(d == 5 || d == 6) << d;
        forwardNines += f == 9;
        defenceFives += d == 5;
    }
    EXPECT_NEAR(forwardNines / double(kDraws), 0.10, 0.01);
    EXPECT_NEAR(defenceFives / double(kDraws), 0.06, 0.01);
}

TEST(ComputerDraftChoice, RegularsAreCountedByPositionGoalieFirst) {
    core::LeaguePlayers players(1);
    players.push_back(player(4, Pos::Forward, 80, 26, 2000, 400));         // factor 0.5
    players.push_back(player(4, Pos::Defence, 80, 26, 2000, 9000));        // 1.4
    core::PlayerRecord both = player(4, Pos::Goalie, 80, 26, 2000, 3000);  // 1; G beats D
    both.PlaysDefense = 1;
    players.push_back(both);
    players.push_back(player(4, Pos::Forward, 5));   // never a regular
    players.push_back(player(5, Pos::Forward, 80));  // another team
    core::Dice dice(3);
    const TeamNeeds needs = MeasureTeamNeeds(players, 4, dice);
    EXPECT_EQ(needs.RegularCount, 3);
    EXPECT_DOUBLE_EQ(needs.ForwardCt, 0.5);
    EXPECT_DOUBLE_EQ(needs.DefenseCt, 1.4);
    EXPECT_DOUBLE_EQ(needs.GoalieCt, 1.0);
    EXPECT_EQ(needs.TotalGoalieCt, 1);
}

TEST(ComputerDraftChoice, AnUrgentGoalieNeedPutsAGoalieWithGamesFirst) {
    TeamNeeds needs;
    needs.RegularCount = 40;  // a large roster without goalies needs one at any roll
    const core::PlayerRecord goalie = player(999, Pos::Goalie, 80);
    const core::PlayerRecord rookieGoalie = player(999, Pos::Goalie, 9);  // below 9 + a die
    const core::PlayerRecord skater = player(999, Pos::Forward, 80);
    core::Dice dice(11);
    for (int k = 0; k < 200; ++k) {
        ASSERT_TRUE(HasGoalieNeed(goalie, needs, dice));
        EXPECT_DOUBLE_EQ(ApplyGoalieNeed(5, goalie, dice), 5 * 100 + 99999.0);
        EXPECT_DOUBLE_EQ(ApplyGoalieNeed(5, rookieGoalie, dice), 5);
        EXPECT_DOUBLE_EQ(ApplyGoalieNeed(5, skater, dice), 0.05);
    }
    // Without regulars there is never a need.
    TeamNeeds empty;
    for (int k = 0; k < 200; ++k) ASSERT_FALSE(HasGoalieNeed(goalie, empty, dice));
}

TEST(ComputerDraftChoice, OnlyATeamWithRegularsWeighsItsPreferences) {
    // The same dice give the same score when the position weights are never applied.
    const core::PlayerRecord candidates[] = {player(999, Pos::Goalie, 60), player(999, Pos::Defence, 60),
                                             player(999, Pos::Forward, 60)};
    const DraftPreferences normal{0, 0, 0}, keen{10, 10, 10};
    TeamNeeds none;
    none.ForwardQuota = 10;
    none.DefenseQuota = 6;
    TeamNeeds some = none;
    some.RegularCount = 20;
    some.ForwardCt = 9;
    some.DefenseCt = 6;
    some.GoalieCt = 2;
    some.TotalGoalieCt = 2;
    for (const core::PlayerRecord& c : candidates) {
        int differ = 0;
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            core::Dice a(seed), b(seed), x(seed), y(seed);
            EXPECT_DOUBLE_EQ(DraftScore(c, 800, none, normal, a), DraftScore(c, 800, none, keen, b));
            differ += DraftScore(c, 800, some, normal, x) != DraftScore(c, 800, some, keen, y);
        }
        EXPECT_GT(differ, 40) << "a team with 20 regulars weighs them nearly always";
    }
}

TEST(ComputerDraftChoice, CandidatesAreFreeAgentsOfDraftableSeasonsInsideTheBounds) {
    struct Case {
        core::PlayerRecord p;
        bool candidate;
        const char* what;
    };
    const core::RulesRecord rules = openRules();
    const Case cases[] = {
        {player(999, Pos::Forward, 40), true, "a free agent"},
        {player(3, Pos::Forward, 40), false, "on a team"},
        {player(999, Pos::Forward, 40, 26, 1849), false, "1849"},
        {player(999, Pos::Forward, 40, 26, 2051), false, "2051"},
        {player(999, Pos::Forward, 40, 26, 1850), true, "1850"},
        {player(999, Pos::Forward, 40, 26, 2050), true, "2050"},
        {player(999, Pos::Forward, 40, 100), false, "age 100"},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDraftCandidate(c.p, rules), c.candidate) << c.what;

    core::RulesRecord narrow = rules;
    narrow.DraftEligibility = {600, 600, 40, 40, 26, 26, 2000, 2000};  // 40 games of 15 minutes
    EXPECT_TRUE(IsDraftCandidate(player(999, Pos::Forward, 40), narrow));
    EXPECT_FALSE(IsDraftCandidate(player(999, Pos::Forward, 41), narrow));
    EXPECT_FALSE(IsDraftCandidate(player(999, Pos::Forward, 40, 27), narrow));
    EXPECT_FALSE(IsDraftCandidate(player(999, Pos::Forward, 40, 26, 2001), narrow));
    core::RulesRecord closed;  // every bound 0: the season can never be 0
    EXPECT_FALSE(IsDraftCandidate(player(999, Pos::Forward, 0, 0, 1900), closed));
}

TEST(ComputerDraftChoice, TheChoiceSkipsSeasonsOutOfReachAndNobodyMeansZero) {
    core::LeaguePlayers players(1);
    players.push_back(player(999, Pos::Forward, 60, 26, 1849, 9000));
    players.push_back(player(999, Pos::Forward, 60, 26, 2051, 9000));
    players.push_back(player(999, Pos::Forward, 60, 26, 2000, 100));
    const std::vector<double> values = AgentValues(players);
    core::Dice dice(5);
    for (int k = 0; k < 100; ++k) ASSERT_EQ(ChooseDraftPlayer(players, 1, values, openRules(), {}, dice), 3);
    EXPECT_EQ(ChooseDraftPlayer(players, 1, values, core::RulesRecord{}, {}, dice), 0);
}

TEST(ComputerDraftChoice, ATieGoesToTheLowerPlayerNumber) {
    // Two like forwards for a team without regulars: their scores differ only by a d10 each, so
    // they tie one time in ten. The lower number then wins: 55 % of choices (45 % if the later
    // one took ties). 8000 choices: within 0.02 (over 5 standard deviations).
    core::LeaguePlayers players(1);
    players.push_back(player(999, Pos::Forward, 60, 26, 2000, 500));
    players.push_back(player(999, Pos::Forward, 60, 26, 2000, 500));
    const std::vector<double> values = AgentValues(players);
    core::Dice dice(99);
    constexpr int kDraws = 8000;
    int lower = 0;
    for (int k = 0; k < kDraws; ++k)
        lower += ChooseDraftPlayer(players, 1, values, openRules(), {}, dice) == 1;
    EXPECT_NEAR(lower / double(kDraws), 0.55, 0.02);
}

TEST(ComputerDraftChoice, TheSuggestionLoadsTheTeamOnTheClock) {
    pelvane::test::DraftLeague d(2, 20, 4);
    d.league().Rules.LeagueRules.DraftEligibility = openRules().DraftEligibility;
    d.state.AgentValue = AgentValues(d.league().Players);
    d.state.SuggestedPlayer = 17;
    EXPECT_EQ(ComputerSuggestPlayer(d.load(), d.state)->text, "No Team Selected!");
    EXPECT_EQ(d.state.SuggestedPlayer, 17);

    d.state.DraftTeamOnClock = 2;
    EXPECT_FALSE(ComputerSuggestPlayer(d.load(), d.state).has_value());
    EXPECT_EQ(d.load().CurrentTeam, 2);
    EXPECT_EQ(d.ctx->sides->SideTeam[1], 2);
    EXPECT_EQ(d.ctx->sides->SidePlayers[1][1].PlayerNumber, d.fx.rosterPlayer(2, 1));
    EXPECT_GT(d.state.SuggestedPlayer, 40);
    EXPECT_EQ(d.league().Players[static_cast<std::size_t>(d.state.SuggestedPlayer)].TeamNumber, 999);

    // Values not taken yet (or taken before more players were read) are taken from the salaries.
    d.state.AgentValue.clear();
    d.league().Players[static_cast<std::size_t>(d.freeAgent(2))].Salary = 4321;
    ComputerSuggestPlayer(d.load(), d.state);
    ASSERT_EQ(d.state.AgentValue.size(), d.league().Players.size());
    EXPECT_DOUBLE_EQ(d.state.AgentValue[static_cast<std::size_t>(d.freeAgent(2))], 4321.0);
}

// With the same dice, a position's preference scales the score by (preference + 15) / 15 and
// nothing else: the weights are the only place the preferences enter.
TEST(ComputerDraftChoice, APreferenceWeighsItsPositionByItsValuePlusFifteen) {
    TeamNeeds needs;
    needs.RegularCount = 20;  // position needs always apply
    needs.ForwardQuota = 10;
    needs.DefenseQuota = 6;
    needs.ForwardCt = 9;
    needs.DefenseCt = 6;
    needs.GoalieCt = 2;
    needs.TotalGoalieCt = 2;
    struct Case {
        Pos pos;
        DraftPreferences keen;
    };
    for (const Case& c :
         {Case{Pos::Forward, {10, 0, 0}}, Case{Pos::Defence, {0, 10, 0}}, Case{Pos::Goalie, {0, 0, 10}}}) {
        const core::PlayerRecord candidate = player(999, c.pos, 60);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            core::Dice a(seed), b(seed);
            const double normal = DraftScore(candidate, 800, needs, {}, a);
            const double keen = DraftScore(candidate, 800, needs, c.keen, b);
            ASSERT_NEAR(keen / normal, 25.0 / 15.0, 1e-9) << static_cast<int>(c.pos) << " seed " << seed;
        }
    }
}

// A small roster (five regulars) pulls hard towards a position below its share and away from
// one far above it: x1.2 x3 below, x0.8 x0.3 x0.3 x0.3 above 1.4 shares, whatever the dice.
TEST(ComputerDraftChoice, ASmallRosterWeighsEachPositionShareOnItsDefence) {
    TeamNeeds below, above;
    below.RegularCount = above.RegularCount = 5;
    below.DefenseQuota = above.DefenseQuota = 6;
    below.ForwardQuota = above.ForwardQuota = 10;
    below.DefenseCt = 2;   // a ratio of 1/3 against a share of 6 / 5.1
    above.DefenseCt = 12;  // a ratio of 2, over 1.4 shares
    const core::PlayerRecord defenceman = player(999, Pos::Defence, 60);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        core::Dice a(seed), b(seed);
        const double wanted = DraftScore(defenceman, 800, below, {}, a);
        const double unwanted = DraftScore(defenceman, 800, above, {}, b);
        ASSERT_NEAR(wanted / unwanted, (1.2 * 3) / (0.8 * 0.3 * 0.3 * 0.3), 1e-6) << "seed " << seed;
    }
}

// A team without a regular goalie counts a goalie with games five, seven and nine times over
// from 2, 4 and 6 regulars plus a three-sided die: from nine regulars on, at every roll.
TEST(ComputerDraftChoice, TheGoalieTableRowOfATeamWithoutGoalies) {
    const core::PlayerRecord goalie = player(999, Pos::Goalie, 80);
    TeamNeeds nine, ten, eight;
    nine.RegularCount = 9;
    ten.RegularCount = 10;
    eight.RegularCount = 8;
    int short8 = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        core::Dice a(seed), b(seed), c(seed);
        const double at9 = DraftScore(goalie, 800, nine, {}, a);
        ASSERT_DOUBLE_EQ(at9, DraftScore(goalie, 800, ten, {}, b)) << "seed " << seed;
        short8 += DraftScore(goalie, 800, eight, {}, c) < at9;
    }
    EXPECT_GT(short8, 40);  // eight regulars miss the x9 line when the die shows 3: a third of rolls
}

}  // namespace
