#include <gtest/gtest.h>

#include <string>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/DevFixture.h"
#include "tools/dev/PlayerImports.h"

namespace {

// A college row of 20 fields: team, name, x, x, age, position, GP, G, A, x, PIM, TOI, GA, W, L, T,
// SV, x, x, SO.
std::string college(const std::string& team, const std::string& name, const std::string& pos,
                    const std::string& minutes = "600") {
    return team + "," + name + ",x,x,20," + pos + ",30,5,7,x,12," + minutes + ",40,10,8,2,500,x,x,3\n";
}

TEST(CollegeImport, RowNumbersArePlayerNumbersAndRostersAreRebuilt) {
    pelvane::test::DevLeague fx({"BU", "BC", "BU"});
    fx.teams[1].RosterPlayer(1) = 77;
    core::LeaguePlayers memory;
    tools::ScriptedPrompter prompter;
    fx.writeLeagueFile("HK2009College.csv", std::string(20, ',') + "\n" +
                                                college("bu", "Al Bo", "F", "600.5") +
                                                college("BC", "Bench", "G") + college("BC", "Cy Do Re", "L") +
                                                college("XX", "Ed Fu", "G") + college("BC", "Bench", "G") +
                                                college("BC", "0", "D"));
    const auto out = tools::ImportCollegeSeason({fx.league, fx.folders, fx.teams, &memory, {}}, prompter);
    ASSERT_TRUE(out.Written);
    EXPECT_EQ(prompter.waitDepth, 0);
    const auto f = core::readLeaguePlayers(fx.league);
    ASSERT_EQ(f.size(), 5u);  // the two bench rows at the end are not written
    EXPECT_EQ((std::array<int, 5>{f[1].PlaysLeftWing, f[1].PlaysCenter, f[1].PlaysRightWing,
                                  f[1].PlaysDefense, f[1].PlaysGoal}),
              (std::array<int, 5>{1, 1, 1, 0, 0}));
    EXPECT_EQ(f[1].TeamNumber, 3);  // both teams named BU take him; the later number stands
    EXPECT_EQ(f[1].BaseYear, 2009);
    EXPECT_EQ(f[1].Stats[0].IceSeconds, 36000);  // whole minutes, rounded half to even, then seconds
    EXPECT_EQ(f[1].Stats[0].Saves, 500);
    EXPECT_EQ(f[2].PlayerNumber, 0);  // the bench row used its number only
    EXPECT_EQ(f[2].FirstName, "");
    EXPECT_EQ(f[3].LastName, "Do Re");
    EXPECT_EQ(f[3].PlaysLeftWing, 1);
    EXPECT_EQ(f[3].PlayerNumber, 3);
    EXPECT_EQ(f[4].TeamNumber, 0);  // no such team: written without one
    EXPECT_EQ(f[4].PlayerNumber, 0);
    core::TeamTable stored;
    core::GamePlans plans;
    core::TeamDerivedTables tables;
    core::LoadTeamsAndGamePlans(fx.league, stored, plans, tables, {});
    EXPECT_EQ(stored[1].RosterPlayer(1), 1);
    EXPECT_EQ(stored[1].RosterPlayer(2), 0);
    EXPECT_EQ(stored[3].RosterPlayer(1), 1);
    EXPECT_EQ(stored[2].RosterPlayer(1), 3);
    EXPECT_EQ(memory.size(), 5u);
}

TEST(CollegeImport, LongFilesShowTheLastThreeKeptRowsLastNames) {
    pelvane::test::DevLeague fx({"BU"});
    std::string csv(20, ',');
    csv += "\n";
    for (int row = 1; row <= 100; ++row) csv += college("BU", "Al R" + std::to_string(row), "D");
    csv += college("BU", "Zo\xEB O'Brien-Sixteen-Long", "D") + college("BU", "Bench", "G") +
           college("BU", "\"Cy \xC5ldervoss, N\xF8rd\"", "C");
    fx.writeLeagueFile("HK2009College.csv", csv);
    tools::ScriptedPrompter prompter;
    tools::ImportCollegeSeason({fx.league, fx.folders, fx.teams, nullptr, {}}, prompter);
    const std::string gap(20, ' ');
    // Quiet for the first hundred rows, and a bench row shows nothing of its own.
    EXPECT_EQ(prompter.progressTexts,
              (std::vector<std::string>{
                  "R99            " + gap + "R100           " + gap + "O'Brien-Sixteen",
                  "O'Brien-Sixteen" + gap + "               " + gap + "\xC5ldervoss, N\xF8rd"}));
}

}  // namespace
