/*
 * Checks three imports that correct the rosters from CSV files: positions, power-play and
 * short-handed assists, and uniform numbers. Each test writes a file for the season, runs one
 * import through the fixture and reads the players back from disk. A row is matched by team
 * abbreviation and by the player's exact name on that team. An import either applies the whole
 * file or, at the first row it cannot resolve, reports that row and leaves the player and team
 * files byte for byte as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/teamload/GameSides.h"
#include "platform/Text.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/RosterCorrections.h"

namespace {

using pelvane::test::TeamToolLeague;
using Tool = tools::ToolOutcome (*)(const tools::TeamToolTarget&, tools::DevPrompter&);

// The league has two teams of 20: players 1 to 20 belong to ALD and 21 to 40 to BRA, which is why
// the tests pair BRA with numbers from 21 up.
struct RosterCorrectionsTest : ::testing::Test {
    TeamToolLeague l{2, 20, 1};

    // Writes the import file, runs the tool and reloads the league, also after a failure, so that
    // a later run starts from what is on disk. Returns whether the tool wrote anything.
    bool run(Tool tool, const char* file, const std::string& text) {
        l.writeStats(std::string("HK2000") + file, text);
        // Cleared before each run, so that the messages compared afterwards come from this run
        // alone.
        l.prompter = {};
        const bool written = tool(l.target(), l.prompter).Written;
        l.reload();
        return written;
    }
    // Reads the file anew at each call and returns a table of its own, so a result taken before a
    // run does not follow later changes.
    core::LeaguePlayers players() const { return core::readLeaguePlayers(l.fx.folder); }
    std::string name(int n) const { return tools::FullName(players()[static_cast<std::size_t>(n)]); }
    // Gives the number of the team's first goalie, or 0 when it has none; 0 is free for that
    // because players are numbered from 1.
    int goalie(int team) const {
        const core::LeaguePlayers ps = players();
        for (std::size_t n = 1; n < ps.size(); ++n)
            if (ps[n].PlaysGoal == 1 && ps[n].TeamNumber == team) return static_cast<int>(n);
        return 0;
    }
};

TEST(PositionChangeFlags, EveryTextGivesItsFlagsAndUnknownTextsAreRefused) {
    // The texts are matched as a whole and by letter case: "lw" is refused, and so is "C-W", since
    // W alone is no position. The order of the parts does not change the flags, as "LW-C" and
    // "C-LW" show.
    const struct {
        const char* text;
        bool known;
        int lw, c, rw, d;
    } cases[] = {
        {"LW", true, 1, 0, 0, 0},      {"C", true, 0, 1, 0, 0},       {"RW", true, 0, 0, 1, 0},
        {"D", true, 0, 0, 0, 1},       {"D-LW", true, 1, 0, 0, 1},    {"LW-RW", true, 1, 0, 1, 0},
        {"RW-LW", true, 1, 0, 1, 0},   {"LW-C", true, 1, 1, 0, 0},    {"C-LW", true, 1, 1, 0, 0},
        {"RW-C", true, 0, 1, 1, 0},    {"C-RW", true, 0, 1, 1, 0},    {"C-LW-RW", true, 1, 1, 1, 0},
        {"C-RW-LW", true, 1, 1, 1, 0}, {"LW-RW-C", true, 1, 1, 1, 0}, {"D-RW-LW-C", true, 1, 1, 1, 1},
        {"RW-C-D", true, 0, 1, 1, 1},  {"C-D", true, 0, 1, 0, 1},     {"LW-RW-D", true, 1, 0, 1, 1},
        {"D-RW-LW", true, 1, 0, 1, 1}, {"D-LW-RW", true, 1, 0, 1, 1}, {"C-W", false, 0, 0, 0, 0},
        {"lw", false, 0, 0, 0, 0},     {"G", false, 0, 0, 0, 0},      {"", false, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tools::PositionFlags f;
        ASSERT_EQ(tools::PositionChangeFlagsOf(c.text, f), c.known);
        // For a refused text only the refusal is checked, not what the flags hold.
        if (!c.known) continue;
        EXPECT_EQ(f.LeftWing, c.lw);
        EXPECT_EQ(f.Centre, c.c);
        EXPECT_EQ(f.RightWing, c.rw);
        EXPECT_EQ(f.Defence, c.d);
    }
}

TEST(CorrectedUniformNumber, DigitsLeftJustifiedInTwoCharacters) {
    // The text is trimmed and read as a number, so "07" loses its zero, while "0" keeps its only
    // digit. A longer number is cut to its first two digits: "123" becomes "12".
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {{"7", "7 "}, {"07", "7 "}, {"44", "44"}, {"123", "12"}, {" 9 ", "9 "}, {"0", "0 "}};
    for (const auto& c : cases) EXPECT_EQ(tools::CorrectedUniformNumber(c.text), c.stored) << c.text;
}

TEST_F(RosterCorrectionsTest, PositionChangesSetTheRowsFlagsAndTheLaterRowWins) {
    // The goalie's number is looked up before the import, because afterwards he no longer has the
    // goalie flag.
    const int g = goalie(1);
    ASSERT_NE(g, 0);
    // A row without a text is skipped before its name is looked for; the goalie stops being one.
    ASSERT_TRUE(run(tools::ImportPositionChanges, " Position Changes.csv",
                    "Tm,Player,x,Pos\nALD," + name(2) + ",,C\nALD,Nobody Here,,\nald," + name(g) +
                        ",,LW-RW-D\nALD," + name(2) + ",,RW-C-D\n"));
    // The count covers the data rows read, including the skipped one: three applied and one
    // without a text make 4.
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"DONE: Impct: 4"});
    const core::LeaguePlayers ps = players();
    const core::PlayerRecord& moved = ps[2];
    // The flags are compared in the order left wing, centre, right wing, defence, goal. The last
    // row for this player was RW-C-D, hence 0, 1, 1, 1, 0.
    EXPECT_EQ(std::vector<int>({moved.PlaysLeftWing, moved.PlaysCenter, moved.PlaysRightWing,
                                moved.PlaysDefense, moved.PlaysGoal}),
              std::vector<int>({0, 1, 1, 1, 0}));
    const core::PlayerRecord& former = ps[static_cast<std::size_t>(g)];
    EXPECT_EQ(std::vector<int>({former.PlaysLeftWing, former.PlaysCenter, former.PlaysRightWing,
                                former.PlaysDefense, former.PlaysGoal}),
              std::vector<int>({1, 0, 1, 1, 0}));
}

TEST_F(RosterCorrectionsTest, AssistsAreWrittenInPairsRoundedAndKeptInAByte) {
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4; values outside a byte are held
    // at its ends, 300 at 255 and -4 at 0. The cases run on one league in turn, so the second must
    // turn the 3 short-handed assists stored by the first into 0: when either figure is above 0,
    // both are written.
    const struct {
        std::string pp, sh;
        int storedPp, storedSh;
    } cases[] = {{"0", "3", 0, 3}, {"2.5", "0", 2, 0}, {"3.5", "1", 4, 1}, {"300", "-4", 255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pp + "/" + c.sh);
        // The second row has nothing above 0: skipped, although nobody bears its name.
        ASSERT_TRUE(
            run(tools::ImportPowerPlayAndShortHandedAssists, " PP and SH Assists.csv",
                "Tm,Player,PPA,SHA\nBRA," + name(21) + "," + c.pp + "," + c.sh + "\nBRA,Nobody Here,0,0\n"));
        // The table is kept in a variable because the reference below points into it; taken
        // straight from the call, it would outlive its table.
        const auto table = players();
        const core::StatBlockRecord& real = table[21].Stats[core::PlayerRecord::kindIndex(1)];
        EXPECT_EQ(real.PowerPlayAssists, c.storedPp);
        EXPECT_EQ(real.ShortHandedAssists, c.storedSh);
    }
}

TEST_F(RosterCorrectionsTest, UniformNumbersGoToTheNamedPlayerOfTheRowsTeam) {
    ASSERT_TRUE(
        run(tools::ImportUniformNumberCorrections, " Uniform Numbers.csv",
            "Tm,Player,No\nALD," + name(3) + ",07\nBRA," + name(22) + ",123\nALD," + name(4) + ",\n"));
    // The row without a number changes nothing but is still counted.
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"DONE: Impct: 3"});
    const core::LeaguePlayers ps = players();
    EXPECT_EQ(ps[3].UniformNumber, "7");  // the stored blank is not read back
    EXPECT_EQ(ps[22].UniformNumber, "12");
}

TEST_F(RosterCorrectionsTest, MontrealWrittenMtlFindsTheMonTeamButNoOtherSpellingDoes) {
    l.team(1).Abbreviation = "MON";
    // Saved and then reloaded, so that the new abbreviation is on disk as well and survives the
    // reload inside run.
    l.saveTeams();
    l.reload();
    // Taken before the import, to show that the row written "MTL" leaves this player's number
    // alone.
    const std::string before = players()[4].UniformNumber;
    // A row without a number is never looked for, so its unknown name stops nothing.
    ASSERT_TRUE(run(tools::ImportUniformNumberCorrections, " Uniform Numbers.csv",
                    "Tm,Player,No\nMtl," + name(3) + ",7\nMTL," + name(4) + ",8\nMtl,Nobody Here,\n"));
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"DONE: Impct: 3"});
    const core::LeaguePlayers ps = players();
    EXPECT_EQ(ps[3].UniformNumber, "7");
    EXPECT_EQ(ps[4].UniformNumber, before);  // "MTL" names no team: the row is skipped
}

TEST_F(RosterCorrectionsTest, AFailingRowOnALaterTeamLeavesEveryTeamAsItWas) {
    const std::string first = name(1);
    // In each case the first row is good and belongs to ALD, and the second fails on BRA, so a
    // tool that saved team by team would already have changed ALD.
    const struct {
        Tool tool;
        const char* file;
        std::string text;
        std::string message;
    } cases[] = {
        {tools::ImportPositionChanges, " Position Changes.csv",
         "h,h,h,h\nALD," + first + ",,D\nBRA,Nobody Here,,C\n",
         "Can't find this guy on roster: BRA-Nobody Here"},
        {tools::ImportPositionChanges, " Position Changes.csv",
         "h,h,h,h\nALD," + first + ",,D\nBRA," + name(21) + ",,C-W\n", "Missing Position: C-W"},
        // The name must be written exactly; and on the row's own team.
        {tools::ImportUniformNumberCorrections, " Uniform Numbers.csv",
         "h,h,h\nALD," + first + ",9\nBRA," + first + ",8\n", "Can't find this guy on roster: BRA-" + first},
        {tools::ImportPowerPlayAndShortHandedAssists, " PP and SH Assists.csv",
         "h,h,h,h\nALD," + first + ",1,1\nBRA," + platform::AsciiUpper(name(21)) + ",1,0\n",
         "Can't find this guy on roster: BRA-" + platform::AsciiUpper(name(21))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Both files are read before each run and compared whole, which also catches a change in a
        // field no test looks at.
        const platform::Bytes playerBytes = l.bytes("HKPLAYER");
        const platform::Bytes teamBytes = l.bytes("HKTEAMS");
        EXPECT_FALSE(run(c.tool, c.file, c.text));
        EXPECT_EQ(l.prompter.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(l.bytes("HKPLAYER"), playerBytes);
        EXPECT_EQ(l.bytes("HKTEAMS"), teamBytes);
    }
}

TEST_F(RosterCorrectionsTest, AMissingFileIsReportedAndChangesNothing) {
    const platform::Bytes playerBytes = l.bytes("HKPLAYER");
    l.prompter = {};
    // Called directly, since run would first create the very file that has to be missing.
    EXPECT_FALSE(tools::ImportUniformNumberCorrections(l.target(), l.prompter).Written);
    ASSERT_EQ(l.prompter.messages.size(), 1u);
    EXPECT_EQ(l.bytes("HKPLAYER"), playerBytes);
}

}  // namespace
