/*
 * Runs the league tools on a small league in a temporary folder and judges them by what the files
 * hold afterwards. Most tests build a ToolLeague, alter a few records on disk, run one tool and
 * read the records back. Those edits come after the league was loaded, so a tool that trusted the
 * loaded copy would miss them. The photo name rules are checked without a league, as they work on
 * plain text. Players 1 to 3 are on team 1, 4 to 6 on team 2, and 7 is a free agent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/league/League.h"
#include "core/league/LeagueRules.h"
#include "core/records/PlayerFile.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/season/LeagueTools.h"
#include "tools/season/PlayoffModule.h"

namespace {

namespace fs = std::filesystem;
using pelvane::test::FixtureLeague;
using pelvane::test::TempFolder;
using tools::PhotoFormat;

// Reads one team straight from the file by its slot number, past the loaded league, which may be
// out of date once a tool has run.
core::TeamRecord readTeam(const fs::path& folder, int t) {
    const auto file = platform::RecordFile::open(folder / "HKTEAMS", core::TeamRecord::kLength, false);
    return platform::unpackRecord<core::TeamRecord>(file.read(static_cast<std::size_t>(t)));
}
// Replaces the whole record, so callers read the team first and change just the fields they need;
// a fresh record would wipe the rest.
void writeTeam(const fs::path& folder, int t, const core::TeamRecord& team) {
    auto file = platform::RecordFile::open(folder / "HKTEAMS", core::TeamRecord::kLength);
    file.write(static_cast<std::size_t>(t), platform::packRecord(team));
    file.save();
}

// The folder name matters to the playoff test, which expects the sibling folder to be named after
// it.
struct ToolLeague {
    TempFolder tmp;
    FixtureLeague fx;
    core::League league;
    core::EraTable era = pelvane::test::FixtureEraTable();
    core::Dice dice{7};
    ToolLeague() {
        pelvane::test::FixtureOptions o;
        o.freeAgents = 1;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "Pro 2024", 2, 3, o);
        core::LoadLeague(league, fx.folder, era);
    }
};

TEST(LeagueTools, PhotoNamesFollowTheFormatTheYearAndTheFieldWidth) {
    struct Case {
        PhotoFormat format;
        bool prefix, suffix;
        const char* custom;
        const char* first;
        const char* last;
        const char* name;
    };
    // The width is 25 characters. "A_" and 19 letters with ".jpg" fill it exactly; a 20th letter
    // costs the "g", and a stem of 25 leaves no room for the type. In the case with blanks,
    // "Ann_Lee" and 18 blanks fill the field, so the "x" is cut and the blanks are then trimmed.
    for (const Case& c : {
             Case{PhotoFormat::FirstLast, false, false, "", "Ann ", " Lee", "Ann_Lee.jpg"},
             Case{PhotoFormat::LastFirst, false, false, "", "Ann", "Lee", "Lee_Ann.jpg"},
             Case{PhotoFormat::CommaFirstLast, true, false, "", "Ann", "Lee", "1983-Ann,Lee.jpg"},
             Case{PhotoFormat::CommaLastFirst, false, true, "", "Ann", "Lee", "Lee,Ann-1983.jpg"},
             Case{PhotoFormat::FirstLast, true, false, "X", "Ann", "Lee", "Ann_LeeX.jpg"},  // custom wins
             // The name is cut to its field before its blanks go and the type is added.
             Case{PhotoFormat::FirstLast, false, false, "                  x", "Ann", "Lee", "Ann_Lee.jpg"},
             Case{PhotoFormat::FirstLast, false, false, "", "A", "Abcdefghijklmnopqrs",
                  "A_Abcdefghijklmnopqrs.jpg"},
             Case{PhotoFormat::FirstLast, false, false, "", "A", "Abcdefghijklmnopqrst",
                  "A_Abcdefghijklmnopqrst.jp"},
             Case{PhotoFormat::FirstLast, false, false, "", "Ab", "Abcdefghijklmnopqrstuv",
                  "Ab_Abcdefghijklmnopqrstuv"},
         }) {
        tools::PhotoNameChoices choices;
        choices.Format = c.format;
        choices.YearPrefix = c.prefix;
        choices.YearSuffix = c.suffix;
        choices.CustomSuffix = c.custom;
        EXPECT_EQ(tools::DefaultPhotoName(c.first, c.last, 1983, choices), c.name) << c.name;
    }
    // The example brings its own player and year, and takes the format, the year suffix and the
    // file type from the choices.
    tools::PhotoNameChoices example;
    example.Format = PhotoFormat::LastFirst;
    example.YearSuffix = true;
    example.CustomSuffix = "zz";  // never shown in the example
    example.FileType = "bmp";
    EXPECT_EQ(tools::PhotoNameExample(example), "Voss_Harlan-1957.bmp");
}

TEST(LeagueTools, PhotoNamesAreGivenToPlayersOfTeamsOnly) {
    ToolLeague l;
    tools::PhotoNameChoices choices;
    choices.Format = PhotoFormat::LastFirst;
    // Two teams of three players give six; the free agent is not counted.
    EXPECT_EQ(tools::AssignDefaultPhotoNames(l.fx.folder, choices), 6u);
    const core::PlayerRecord p = core::readPlayer(l.fx.folder, 4);
    EXPECT_EQ(p.PhotoName, p.LastName + "_" + p.FirstName + ".jpg");
    const core::PlayerRecord agent = core::readPlayer(l.fx.folder, 7);
    EXPECT_EQ(agent.PhotoName, agent.LastName + ".jpg");  // the free agent keeps his
}

TEST(LeagueTools, TeamSetupSetsTeamsInUseAndTheirRosteredPlayers) {
    ToolLeague l;
    // A city alone does not put a team in use: slot 9 gets one but stays inactive, and must come
    // through the setup unchanged.
    core::TeamRecord idle = readTeam(l.fx.folder, 9);
    idle.City = "Idle";
    writeTeam(l.fx.folder, 9, idle);
    const core::TeamRecord before = readTeam(l.fx.folder, 1);
    // On team 2's roster, but gone to team 1: team 2's copy of him is not saved over his record.
    core::PlayerRecord moved = core::readPlayer(l.fx.folder, 5);
    moved.TeamNumber = 1;
    core::writePlayer(l.fx.folder, 5, moved);

    // The result counts the teams in use, not the ones changed, so it is 2 here as well as in the
    // run with choices below.
    EXPECT_EQ(tools::ExecuteTeamSetupTools(l.league, l.era, l.dice, {}),
              2);  // nothing chosen: nothing changes
    EXPECT_EQ(readTeam(l.fx.folder, 1).TeamKind, before.TeamKind);
    EXPECT_EQ(readTeam(l.fx.folder, 1).SeasonYear, before.SeasonYear);

    tools::TeamSetupChoices choices;
    choices.ClearPreviousTeamAbbreviations = true;
    choices.TeamType = 2;
    // The two years differ on purpose, so that a mix-up of team year and player year would show.
    choices.TeamYear = 2005;
    choices.PlayerYear = 2004;
    choices.AssignLogo = true;
    choices.AssignRink = true;
    EXPECT_EQ(tools::ExecuteTeamSetupTools(l.league, l.era, l.dice, choices), 2);
    const core::TeamRecord team = readTeam(l.fx.folder, 2);
    EXPECT_EQ(team.TeamKind, "C");
    EXPECT_EQ(team.SeasonYear, 2005);
    // The three file names are built from the city: for a city "X" they are "X1.jpg", "X.jpg" and
    // "X-h.jpg".
    EXPECT_EQ(team.LogoFile, team.City + "1.jpg");
    EXPECT_EQ(team.VerticalIceFile, team.City + ".jpg");
    EXPECT_EQ(team.HorizontalIceFile, team.City + "-h.jpg");
    // Player 4 is on team 2's roster and his own record agrees, so he gets the new year and loses
    // both the text and the marker of his original team.
    const core::PlayerRecord p = core::readPlayer(l.fx.folder, 4);
    EXPECT_EQ(p.BaseYear, 2004);
    EXPECT_EQ(p.OriginalTeam, "");
    EXPECT_EQ(p.OriginalTeamMarker, 0);
    EXPECT_NE(core::readPlayer(l.fx.folder, 7).BaseYear, 2004);  // the free agent is on no roster
    EXPECT_EQ(core::readPlayer(l.fx.folder, 5).BaseYear, moved.BaseYear);
    // Guards the line above: had his year been 2004 from the start, equality would prove nothing.
    EXPECT_NE(moved.BaseYear, 2004);
    EXPECT_EQ(readTeam(l.fx.folder, 9).TeamKind, idle.TeamKind);
}

// The teams are loaded as for play: a player always dressed when available is active there.
TEST(LeagueTools, ReleaseInactiveTakesOnlyInactivePlayersStillOnTheirTeam) {
    ToolLeague l;
    // Three players are marked inactive, but one is released: 2 qualifies, 3 counts as active once
    // loaded for play, and 5 no longer belongs to the team that lists him.
    for (int n : {2, 3, 5}) {
        core::PlayerRecord p = core::readPlayer(l.fx.folder, static_cast<std::size_t>(n));
        p.InactiveMark = 99;
        if (n == 5) p.TeamNumber = 1;  // on team 2's roster, but gone to team 1
        // The comma keeps both assignments under the one condition.
        if (n == 3) p.UsageMarker = 222, p.AlwaysActiveWhenAvailable = 1;
        core::writePlayer(l.fx.folder, static_cast<std::size_t>(n), p);
    }
    EXPECT_EQ(tools::ReleaseInactivePlayers(l.league, l.era, l.dice), 1u);
    // A released player gets team number 999, not the 0 of a deleted team's players.
    EXPECT_EQ(core::readPlayer(l.fx.folder, 2).TeamNumber, 999);
    // His roster place becomes 0 and the others do not move up: player 3 stays in place 3.
    EXPECT_EQ(readTeam(l.fx.folder, 1).RosterPlayer(2), 0);
    EXPECT_EQ(readTeam(l.fx.folder, 1).RosterPlayer(1), 1);
    EXPECT_EQ(readTeam(l.fx.folder, 1).RosterPlayer(3), 3);
    EXPECT_EQ(core::readPlayer(l.fx.folder, 3).TeamNumber, 1);
    EXPECT_EQ(core::readPlayer(l.fx.folder, 5).TeamNumber, 1);
    // The outdated entry for player 5 stays on team 2's roster, as this tool does not tidy it.
    EXPECT_EQ(readTeam(l.fx.folder, 2).RosterPlayer(2), 5);
}

TEST(LeagueTools, DeleteAllTeamsEmptiesTheScheduleAndEveryTeamRecord) {
    ToolLeague l;
    tools::DeleteAllTeams(l.fx.folder, l.fx.scheduleFileName);
    // The schedule is emptied but not removed; asking for the size of a missing file would throw.
    EXPECT_EQ(fs::file_size(l.fx.folder / l.fx.scheduleFileName), 0u);
    const platform::Bytes teams = platform::readWholeFile(l.fx.folder / "HKTEAMS");
    // The size is checked first because a test over an empty range is true. The file keeps its
    // full 288 records of 1500 bytes, with zeros in them.
    ASSERT_EQ(teams.size(), 288u * 1500u);
    EXPECT_TRUE(std::all_of(teams.begin(), teams.end(), [](auto b) { return b == 0; }));
}

TEST(LeagueTools, DeletingThePlayoffFolderClearsTheMarkAndTheSiblingFolderOnly) {
    ToolLeague l;
    core::RulesRecord rules = tools::ReadRulesRecord(l.fx.folder);
    // The mark is saved to disk as well, so that its clearing can be seen both in this record and
    // in the file.
    rules.PlayoffModuleExists = 1;
    core::SaveLeagueRules(l.fx.folder, rules);
    std::ofstream(l.fx.folder / "HKPLAYOFF") << "bracket";
    const fs::path module = l.tmp.path() / "Pro 2024-Playoffs";
    fs::create_directories(module);
    std::ofstream(module / "HKPLAYER") << "x";
    // Shares the start of its name with the playoff folder, so a delete that matched on "Pro
    // 2024-" would take it too.
    fs::create_directories(l.tmp.path() / "Pro 2024-Other");

    std::string error;
    // Joining an empty path adds a closing separator, which leaves the path without a last name.
    // The tool must still arrive at "Pro 2024-Playoffs"; the last call passes the plain form.
    ASSERT_TRUE(tools::DeletePlayoffFolder(l.fx.folder / "", rules, error)) << error;
    EXPECT_EQ(rules.PlayoffModuleExists, 0);
    EXPECT_FALSE(fs::exists(module));
    EXPECT_TRUE(fs::exists(l.tmp.path() / "Pro 2024-Other"));
    // The bracket file in the league folder is emptied, not deleted, while the module folder goes
    // with its contents.
    EXPECT_EQ(fs::file_size(l.fx.folder / "HKPLAYOFF"), 0u);
    EXPECT_EQ(tools::ReadRulesRecord(l.fx.folder).PlayoffModuleExists, 0);
    EXPECT_TRUE(tools::DeletePlayoffFolder(l.fx.folder, rules, error));  // a missing folder is no error
}

}  // namespace
