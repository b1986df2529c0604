/*
 * Imports nicknames, abbreviations, colours and logos from a second league folder into a league,
 * matched by city. The first test edits the source records and saves them, runs the import and
 * compares the reloaded teams with copies taken beforehand; the second gives the league its own
 * folder as the source. The five colours of a source slot are consecutive numbers, so a value that
 * lands in the wrong field shows.
 */
#include <gtest/gtest.h>

#include "core/records/TeamFiles.h"
#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/mods/TeamColorsImport.h"

namespace {

TEST(TeamColorsImport, OnlySameNamedTeamsTakeTheEightFields) {
    pelvane::test::TeamToolLeague lg(3);
    const auto sourceFolder = lg.tmp.path() / "Source";
    pelvane::test::WriteFixtureLeague(sourceFolder, 4, 2);
    core::TeamTable source = tools::ReadSourceTeams(sourceFolder);
    const std::string city1 = lg.team(1).City;
    // Changes the source record and saves it at once, because the import is given the folder and
    // not this table. Colours run up from the base: slot 3 with 200 must deliver 200 to 204. Arena
    // and uniforms get foreign values to prove that they stay behind.
    auto set = [&](int slot, const std::string& city, const std::string& nick, std::int32_t colour) {
        core::TeamRecord& r = source[static_cast<std::size_t>(slot)];
        r.City = city;
        r.Nickname = nick;
        r.Abbreviation = nick.substr(0, 3);
        r.HomeForeColor = colour;
        r.HomeBackColor = colour + 1;
        r.RoadForeColor = colour + 2;
        r.RoadBackColor = colour + 3;
        r.ThirdColor = colour + 4;
        r.LogoFile = nick + ".jpg";
        r.Arena = "Other Arena";
        r.UniformFiles = {"r.jpg", "h.jpg"};
        core::SaveTeamRecord(sourceFolder, slot, r);
    };
    set(1, "Nobody", "Nob", 10);
    set(2, " " + city1 + " ", "Wolves", 100);
    set(3, city1, "Bears", 200);  // the later slot wins
    set(4, platform::AsciiUpper(lg.team(2).City), "Upper", 300);
    const core::TeamRecord before1 = lg.team(1), before2 = lg.team(2);

    lg.prompter.answers = {false};
    EXPECT_FALSE(tools::ImportTeamColorsCommand(lg.target(), sourceFolder, lg.prompter));
    // One team is counted although slots 2 and 3 both name its city; the upper-case city of slot 4
    // matches nobody.
    EXPECT_EQ(tools::ImportTeamColorsNicknamesLogos(lg.target(), sourceFolder), 1);
    lg.reload();
    const core::TeamRecord& t = lg.team(1);
    EXPECT_EQ(t.Nickname, "Bears");
    EXPECT_EQ(t.Abbreviation, "Bea");
    EXPECT_EQ(t.HomeForeColor, 200);
    EXPECT_EQ(t.HomeBackColor, 201);
    EXPECT_EQ(t.RoadForeColor, 202);
    EXPECT_EQ(t.RoadBackColor, 203);
    EXPECT_EQ(t.ThirdColor, 204);
    EXPECT_EQ(t.LogoFile, "Bears.jpg");
    EXPECT_EQ(t.City, before1.City);
    EXPECT_EQ(t.Arena, before1.Arena);
    EXPECT_EQ(t.UniformFiles, before1.UniformFiles);
    EXPECT_EQ(t.VerticalIceFile, before1.VerticalIceFile);
    EXPECT_EQ(lg.team(2).Nickname, before2.Nickname);
    EXPECT_EQ(lg.team(2).HomeForeColor, before2.HomeForeColor);
}

TEST(TeamColorsImport, TheLeagueItselfAsSourceChangesNoValue) {
    pelvane::test::TeamToolLeague lg(2);
    // A copy, so the import cannot alter what it is compared with.
    const core::TeamTable before = lg.ctx->league.Teams;
    tools::ImportTeamColorsNicknamesLogos(lg.target(), lg.fx.folder);
    lg.reload();
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(lg.team(t).Nickname, before[static_cast<std::size_t>(t)].Nickname);
        EXPECT_EQ(lg.team(t).ThirdColor, before[static_cast<std::size_t>(t)].ThirdColor);
        EXPECT_EQ(lg.team(t).LogoFile, before[static_cast<std::size_t>(t)].LogoFile);
    }
}

}  // namespace
