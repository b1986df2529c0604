// The draft room's CSV goes through the program's CSV export: the name in two fields, the hidden
// columns left out, the salary as a plain number.
#include <gtest/gtest.h>

#include "platform/RecordCodec.h"
#include "reports/CsvExport.h"
#include "team/draft/FreeAgentList.h"
#include "team/draft/FreeAgentListOutput.h"

namespace {

TEST(DraftRoomCsv, NameSplitsIntoTwoFields) {
    core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
    p.TeamNumber = 999;
    p.FirstName = "Max";
    p.LastName = "Dunn";
    p.BaseYear = 1990;
    p.Age = 27;
    p.PlaysDefense = 1;
    p.Salary = 2500;
    core::LeaguePlayers players(1, platform::unpackRecord<core::PlayerRecord>({}));
    players.push_back(p);
    core::RulesRecord rules = platform::unpackRecord<core::RulesRecord>({});
    rules.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
    platform::Grid list;
    team::draft::FreeAgentListState st;
    team::draft::FreeAgentFilters f;
    f.DisplayText = "Ratings";
    f.ShowSalary = true;
    team::draft::DisplayAgents(list, players, rules, f, st, false, 1.0);
    const std::string csv = reports::CsvText(team::draft::FreeAgentCsvGrid(list));
    EXPECT_EQ(csv, "All Players,Column 2,Column 3,Pos,Age,Column 6,Salary\r\nDunn,Max,,D,27,,2500000\r\n");
}

}  // namespace
