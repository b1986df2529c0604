#include <gtest/gtest.h>

#include "team/draft/FreeAgentSalaries.h"
#include "tests/support/FixtureLeague.h"

namespace {

using team::draft::SetAgentSalary;
using team::draft::SetSalaryForFreeAgent;

struct YearCase {
    int stored;
    int listed;
};

// The factory era table holds games for 1900..2050 and none after; 1950 is emptied here to
// stand for a season inside the range the era file leaves out.
core::EraTable eraWithout1950() {
    core::EraTable era = pelvane::test::FixtureEraTable();
    era.forYear(1950).ProGames = 0;
    return era;
}

TEST(FreeAgentSalaries, SeasonYearsOutsideTheEraReadAsOnesInIt) {
    const core::EraTable era = eraWithout1950();
    ASSERT_GT(era.forYear(1975).ProGames, 0);
    const YearCase cases[] = {{1905, 2008}, {1909, 2008}, {1910, 1910}, {1975, 1975}, {2050, 2050},
                              {2051, 2008}, {0, 2008},    {1950, 2009}, {-3, 2008}};
    for (const YearCase& c : cases) {
        core::PlayerRecord p;
        p.BaseYear = static_cast<std::int16_t>(c.stored);
        p.Salary = 777;
        SetAgentSalary(p, era);
        EXPECT_EQ(p.BaseYear, c.listed) << "stored " << c.stored;
        EXPECT_EQ(p.Salary, 777) << "the salary is never changed";
    }
}

TEST(FreeAgentSalaries, TheShownSalaryRepairsOnlyYearsWithoutEraGames) {
    const core::EraTable era = eraWithout1950();
    // 2060 is past the era file: no games, so 2009; 1905 has games and stays; 2100 and 1899
    // lie outside the era's reach and are left alone.
    const YearCase cases[] = {{2060, 2009}, {1950, 2009}, {1905, 1905}, {2100, 2100}, {1899, 1899}};
    for (const YearCase& c : cases) {
        core::PlayerRecord p;
        p.BaseYear = static_cast<std::int16_t>(c.stored);
        SetSalaryForFreeAgent(p, era);
        EXPECT_EQ(p.BaseYear, c.listed) << "stored " << c.stored;
    }
}

TEST(FreeAgentSalaries, EveryPlayerIsValuedAtHisStoredSalary) {
    core::LeaguePlayers players(12001);
    players[1234].Salary = 1234;
    players[9999].Salary = 450;
    players[12000].Salary = 8000;  // numbers past 9999 are valued too
    const std::vector<double> values = team::draft::AgentValues(players);
    ASSERT_EQ(values.size(), players.size());
    EXPECT_DOUBLE_EQ(values[1234], 1234.0);
    EXPECT_DOUBLE_EQ(values[9999], 450.0);
    EXPECT_DOUBLE_EQ(values[12000], 8000.0);
    EXPECT_DOUBLE_EQ(values[0], 0.0);
    EXPECT_DOUBLE_EQ(values[5], 0.0);
}

}  // namespace
