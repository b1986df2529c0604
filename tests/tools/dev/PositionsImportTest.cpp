/*
 * Checks the import of positions and lines from a CSV file, from reading a single text to whole
 * runs on a league on disk. The fixture gathers rows in a string, run writes them under a header
 * and calls the tool, and the test reads the player file back. The import works in two passes: the
 * first sets the position flags and clears old depth and places, the second builds the lines from
 * the place texts. The cases that stop early check how far the tool got. Rows pile up between
 * runs, so a test that runs the tool repeatedly has to clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "platform/Text.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/PositionsImport.h"

namespace {

using core::PlayerRecord;
using pelvane::test::TeamToolLeague;

TEST(PositionsImport, PositionTextsAndPlaceTexts) {
    const struct {
        // The text must match exactly: "LW" is known and "lw" is not. "F" and "C/W" both give all
        // three forward places, and a goalie's "G" is not accepted.
        const char* text;
        bool known;
        int lw, c, rw, d;
    } positions[] = {{"D", true, 0, 0, 0, 1},   {"RW/C", true, 0, 1, 1, 0},  {"C/LW", true, 1, 1, 0, 0},
                     {"LW", true, 1, 0, 0, 0},  {"LW/RW", true, 1, 0, 1, 0}, {"F", true, 1, 1, 1, 0},
                     {"C/W", true, 1, 1, 1, 0}, {"C", true, 0, 1, 0, 0},     {"G", false, 0, 0, 0, 0},
                     {"lw", false, 0, 0, 0, 0}};
    for (const auto& p : positions) {
        tools::PositionFlags f;
        EXPECT_EQ(tools::PositionFlagsOf(p.text, f), p.known) << p.text;
        if (p.known) {
            // The four flags become the digits of one number, so "RW/C" reads 110 and a failure
            // shows which flag is wrong. For an unknown text nothing is expected of the flags.
            EXPECT_EQ(f.LeftWing * 1000 + f.Centre * 100 + f.RightWing * 10 + f.Defence,
                      p.lw * 1000 + p.c * 100 + p.rw * 10 + p.d)
                << p.text;
        }
    }
    const struct {
        const char* text;
        int unit;
        // In each of these rows the suffix is the last two characters, so a one-letter place keeps
        // its hyphen: "0-D" gives "-D". "2C" therefore gives "2C" and not "-C", which is why it
        // names no place in the import below.
        const char* suffix;
    } places[] = {{"1-LW", 1, "LW"}, {"12-RW", 12, "RW"}, {"2C", 2, "2C"}, {"0-D", 0, "-D"}, {"", 0, ""}};
    for (const auto& p : places) {
        const tools::PlaceText t = tools::ParsePlaceText(p.text);
        EXPECT_EQ(t.Unit, p.unit) << p.text;
        EXPECT_EQ(t.Suffix, p.suffix) << p.text;
    }
}

struct PositionsImportTest : ::testing::Test {
    TeamToolLeague l{2, 20, 0};
    // Declared after the league because it is read from the league's folder while the fixture is
    // being built.
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    std::string rows;

    // A row of 47 fields for player n.
    void row(int n, const char* positions, const char* line, const char* pair, const char* pp, const char* pk,
             int games = -1) {
        const PlayerRecord& p = players[static_cast<std::size_t>(n)];
        // Without an argument the row carries the player's own games. A row with another number
        // finds no player, which the case "games differ" uses.
        const int gp = games >= 0 ? games : p.Stats[0].GamesPlayed;
        rows += "1," + tools::FullName(p) + ",x," + positions + "," + line + "," + pair + "," + pp + "," +
                pk + "," + std::to_string(gp);
        // The fields with indexes 0 to 8 are filled above; these 38 commas add the empty ones from
        // 9 to 46.
        for (int i = 9; i < 47; ++i) rows += ",";
        rows += "\n";
    }
    tools::ToolOutcome run() {
        std::string header;
        for (int i = 0; i < 47; ++i) header += i ? ",h" : "h";
        l.writeStats("HK2000 Hockey Positions and Depth.csv", header + "\n" + rows);
        l.prompter = {};
        return tools::ImportPositionsAndDepth(l.target(), l.prompter);
    }
    // Finds the nth forward or defenceman of a team, counting from 0 and passing over goalies.
    // Team 1 has records 1 to 20, team 2 has 21 to 40. It returns 0, which is no player's record,
    // when the team has too few.
    int skater(int team, bool defence, int nth) const {
        for (int n = (team - 1) * 20 + 1; n <= team * 20; ++n) {
            const PlayerRecord& p = players[static_cast<std::size_t>(n)];
            if (p.PlaysGoal == 1 || (p.PlaysDefense == 1) != defence) continue;
            if (nth-- == 0) return n;
        }
        return 0;
    }
};

TEST_F(PositionsImportTest, PositionsAndThePlacesTheFileNames) {
    const int f1 = skater(1, false, 0), f2 = skater(1, false, 1), f3 = skater(1, false, 2);
    const int d1 = skater(1, true, 0), d2 = skater(1, true, 1), d3 = skater(1, true, 2);
    row(f1, "F", "1-LW", "", "1-C", "1-F");
    row(f2, "C/W", "1-C", "", "", "1-F");
    row(f3, "LW", "2C", "", "", "1-F");  // no hyphen, no place; a third killer is left out
    row(d1, "D", "", "2-D", "1-D", "");
    row(d2, "D", "", "2-D", "", "");
    row(d3, "D", "", "2-D", "", "");  // a third defenceman of the pair is left out
    // A skater the file does not list still becomes available.
    const int idle = skater(1, false, 3);
    // Marked and saved before the run, so that the 0 at the end can only come from the import.
    players[static_cast<std::size_t>(idle)].InactiveMark = 1;
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();
    const tools::ToolOutcome out = run();
    ASSERT_TRUE(out.Written);
    ASSERT_EQ(l.prompter.messages.size(), 1u);
    // The count is padded to two characters and covers the six rows, including those whose player
    // got no place on a unit.
    EXPECT_EQ(l.prompter.messages[0].substr(0, 8), " 6 DONE!");
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    auto at = [&](int n) -> const PlayerRecord& { return after[static_cast<std::size_t>(n)]; };
    EXPECT_EQ(at(f1).PlaysLeftWing + at(f1).PlaysCenter + at(f1).PlaysRightWing, 3);
    EXPECT_EQ(at(f2).PlaysLeftWing + at(f2).PlaysCenter + at(f2).PlaysRightWing, 3);
    EXPECT_EQ(at(f3).PlaysLeftWing * 100 + at(f3).PlaysCenter * 10 + at(f3).PlaysRightWing, 100);
    EXPECT_EQ(at(f1).SavedForwardPlaces[0], 1);
    EXPECT_EQ(at(f2).SavedForwardPlaces[0], 2);
    EXPECT_EQ(at(f3).SavedForwardPlaces[1], 0);
    EXPECT_EQ(at(f1).SavedForwardPlaces[6], 2);  // power-play unit 7, centre
    // Penalty-kill unit 11: the forwards stand at places 1 and 3.
    EXPECT_EQ(at(f1).SavedForwardPlaces[10], 1);
    EXPECT_EQ(at(f2).SavedForwardPlaces[10], 3);
    EXPECT_EQ(at(f3).SavedForwardPlaces[10], 0);
    EXPECT_EQ(at(d1).SavedDefencePlaces[1], 1);
    EXPECT_EQ(at(d2).SavedDefencePlaces[1], 2);
    EXPECT_EQ(at(d3).SavedDefencePlaces[1], 0);
    EXPECT_EQ(at(d1).SavedDefencePlaces[6], 1);
    EXPECT_EQ(at(idle).InactiveMark, 0);
}

// An unknown position stops the tool before anything is written; a row no skater takes stops it
// after the positions are written, before the lines are built.
TEST_F(PositionsImportTest, AnUnknownPositionChangesNothingAndAnUnusedRowBuildsNoLines) {
    const int f1 = skater(1, false, 0), f2 = skater(1, false, 1);
    const int g = 20;  // the team's last slot is a goalie, and goalies are never matched
    const struct {
        std::string what;
        int player;
        const char* positions;
        int games;
        std::string message;
    } cases[] = {
        {"games differ", f1, "F", 99,
         platform::AsciiUpper(tools::FullName(players[static_cast<std::size_t>(f1)])) +
             "  in the CSV file not used! Check European accents!"},
        {"a goalie", g, "F", -1,
         platform::AsciiUpper(tools::FullName(players[static_cast<std::size_t>(g)])) +
             "  in the CSV file not used! Check European accents!"},
        {"unknown position", f1, "W/C", -1, "W/C"},
    };
    // The case depends on this slot holding a goalie; with a skater there the row would be matched
    // and the message would not come.
    ASSERT_EQ(players[static_cast<std::size_t>(g)].PlaysGoal, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rows.clear();
        // A good row comes before the bad one in each case. It shows whether the tool had already
        // written positions when it stopped.
        row(f2, "C", "1-C", "", "", "");
        row(c.player, c.positions, "", "", "", "", c.games);
        // Taken anew for each case, because the cases before may have changed the player file.
        const platform::Bytes before = l.bytes("HKPLAYER");
        // The std::string makes this a comparison of the text; two char pointers would compare
        // addresses.
        const bool unknown = c.positions == std::string("W/C");
        EXPECT_EQ(run().Written, !unknown);
        // Exactly one message: the reason for the stop, with no closing count after it.
        EXPECT_EQ(l.prompter.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(l.prompter.waitDepth, 0);
        if (unknown) {
            EXPECT_EQ(l.bytes("HKPLAYER"), before);
            continue;
        }
        const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
        const PlayerRecord& taken = after[static_cast<std::size_t>(f2)];
        EXPECT_EQ(taken.PlaysLeftWing * 100 + taken.PlaysCenter * 10 + taken.PlaysRightWing, 10);
        EXPECT_EQ(taken.SavedForwardPlaces[0], 0);  // no line built
    }
}

TEST_F(PositionsImportTest, AListedSkaterOfAnyTeamLosesHisDepthAndStoredLinesButNotTheLastUnits) {
    // A free agent: the line pass never reaches him, so what he ends with is the position pass's.
    PlayerRecord free = players[static_cast<std::size_t>(skater(1, false, 0))];
    free.TeamNumber = 999;
    free.FirstName = "Zo\xEB";
    free.LastName = "Nord\xE9";
    free.ExtraAttackerOrder = free.ShootoutOrder = 5;
    free.LeftWingDepth = free.RightWingDepth = free.CentreDepth = free.DefenceDepth = 5;
    free.PowerPlayForwardDepth1 = free.PowerPlayForwardDepth2 = free.PowerPlayForwardDepth3 = 5;
    free.PowerPlayDefenceDepth = 5;
    free.PenaltyKillDepth = {5, 5, 5};
    // The one value set here that has to survive besides the places of the last units.
    free.GoaliePriority = 7;
    free.SavedForwardPlaces.fill(2);
    free.SavedDefencePlaces.fill(1);
    // Four fields of their own, separate from the elements for units 22 and 23 in the arrays
    // above: these are cleared, the array elements are kept.
    free.SavedForwardPlace22 = free.SavedForwardPlace23 = free.SavedDefencePlace22 =
        free.SavedDefencePlace23 = 3;
    free.PlanForwardPlaces.fill(1);
    free.PlanDefencePlaces.fill(2);
    players.push_back(free);
    const int n = static_cast<int>(players.size()) - 1;
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();
    // The row names a line and a pair, yet both places must end at 0, because a free agent is on
    // no team whose lines are built.
    row(n, "D", "1-LW", "1-D", "", "");
    ASSERT_TRUE(run().Written);
    // Copied out of the result, because the table returned by the call is gone at the end of this
    // statement.
    const PlayerRecord p = core::readLeaguePlayers(l.fx.folder)[static_cast<std::size_t>(n)];
    EXPECT_EQ(p.PlaysDefense, 1);
    EXPECT_EQ(
        (std::vector<int>{p.ExtraAttackerOrder, p.ShootoutOrder, p.LeftWingDepth, p.RightWingDepth,
                          p.CentreDepth, p.DefenceDepth, p.PowerPlayForwardDepth1, p.PowerPlayForwardDepth2,
                          p.PowerPlayForwardDepth3, p.PowerPlayDefenceDepth, p.PenaltyKillDepth[0],
                          p.PenaltyKillDepth[1], p.PenaltyKillDepth[2], p.SavedForwardPlace22,
                          p.SavedForwardPlace23, p.SavedDefencePlace22, p.SavedDefencePlace23}),
        std::vector<int>(17, 0));
    EXPECT_EQ(p.GoaliePriority, 7);
    // Both start as all zeros. Index 21 is unit 22, so the fills leave units 1 to 21 empty and
    // expect the old places from there on.
    std::array<std::uint8_t, 30> forward{}, defence{};
    std::fill(forward.begin() + 21, forward.end(), 2);
    std::fill(defence.begin() + 21, defence.end(), 1);
    EXPECT_EQ(p.SavedForwardPlaces, forward);  // units 22 to 30 keep theirs
    EXPECT_EQ(p.SavedDefencePlaces, defence);
    EXPECT_EQ(p.PlanForwardPlaces, (std::array<std::uint8_t, 150>{}));
    EXPECT_EQ(p.PlanDefencePlaces, (std::array<std::uint8_t, 150>{}));
}

}  // namespace
