// The team editor's Ok, its abbreviation check and the home/road colour swap.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <tuple>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "platform/Text.h"
#include "support/FileText.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "team/edit/TeamEditForm.h"

namespace {

// The records (of `length` bytes) in which two images of a file differ.
std::vector<std::size_t> changedRecords(const std::string& a, const std::string& b, std::size_t length) {
    std::vector<std::size_t> out;
    // The bound is the longer image, so a record added at or cut from the end counts as changed.
    // The std::min calls hold the start within each string, as substr throws past the end. With
    // length 10 and sizes 20 and 30, at r = 2 a gives "" and b its last ten bytes, so record 3 is
    // reported.
    for (std::size_t r = 0; r * length < std::max(a.size(), b.size()); ++r)
        if (a.substr(std::min(a.size(), r * length), length) !=
            b.substr(std::min(b.size(), r * length), length))
            out.push_back(r + 1);  // files number their records from 1
    return out;
}

// Byte images of the three files are compared around one save, so a write to a neighbouring record
// or a changed file length fails the test as well as a missing write.
TEST(TeamEditor, OkWritesExactlyTheEditedTeamsRecordOfEachTeamFile) {
    pelvane::test::TempFolder dir;
    const auto fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 4, 6);
    core::League league;
    core::LoadLeague(league, fx.folder, pelvane::test::FixtureEraTable());
    const char* const files[] = {"HKTEAMS", "HKTeamSounds", "HKgameplan"};
    const std::size_t lengths[] = {core::TeamRecord::kLength, core::TeamSoundsRecord::kLength,
                                   core::GamePlanRecord::kLength};
    std::vector<std::string> before;
    for (const char* f : files) before.push_back(pelvane::test::fileText(fx.folder / f));

    team::TeamEditForm form = team::TeamEditFormOf(league.Teams[3], league.Plans[3]);
    form.Coach = "Mara Lindqvist";
    form.AlternateNickname = "Icemen";
    // The sounds are read here on their own, so that the change below sits on top of the team's
    // stored sounds and the rest of that record can go back as it was.
    league.TeamSounds[3] = core::readTeamSounds(fx.folder, 3);
    league.TeamSounds[3].sound(0, 0) = "horn.wav";  // a change made by the editor's sounds page
    team::SaveTeamEditor(form, league, 3);

    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(changedRecords(before[i], pelvane::test::fileText(fx.folder / files[i]), lengths[i]),
                  std::vector<std::size_t>{3})
            << files[i];
    // A second League loaded from the folder shows what reached the files; league itself would
    // also hold values that were never written.
    core::League again;
    core::LoadLeague(again, fx.folder, pelvane::test::FixtureEraTable());
    EXPECT_EQ(platform::TrimSpaces(again.Teams[3].CoachName), "Mara Lindqvist");
    EXPECT_EQ(platform::TrimSpaces(again.Plans[3].AlternateNickname), "Icemen");
    EXPECT_EQ(platform::TrimSpaces(core::readTeamSounds(fx.folder, 3).sound(0, 0)), "horn.wav");

    // Ok on a team whose sounds were never read keeps its sounds on file.
    const std::string sounds = pelvane::test::fileText(fx.folder / "HKTeamSounds");
    // This test has read no sounds for team 2 into again, so a save that wrote the entry
    // regardless would replace the stored sounds and change the file.
    team::SaveTeamEditor(team::TeamEditFormOf(again.Teams[2], again.Plans[2]), again, 2);
    EXPECT_EQ(pelvane::test::fileText(fx.folder / "HKTeamSounds"), sounds);
}

TEST(TeamEditor, OkStoresTheBoxesByTheirRules) {
    core::TeamRecord t;
    core::GamePlanRecord plan;
    t.City = "Harbor";
    t.Active = 1;
    t.AlsoKnownAs = {"HAR", "HBR", "HRB"};
    t.RealWins = 40;
    t.ReplayGoalsFor() = 200;
    t.ReplayWins = 5;
    team::TeamEditForm f = team::TeamEditFormOf(t, plan);
    f.City = "  ";  // a blank city box keeps the stored city
    // The three names are handled slot by slot: the blank first and third keep HAR and HRB, while
    // "XY " is trimmed and replaces HBR.
    f.Aka = {"", "XY ", ""};
    f.Coach = std::string(40, 'c');
    f.Records[0][0] = "-1";    // negative: kept
    f.Records[0][1] = "12.5";  // halves to even
    // RealTies was never set, so keeping it means 0. A store that cut 300 to eight bits would
    // leave 300 - 256 = 44 instead.
    f.Records[0][2] = "300";   // too big for its byte: kept
    f.Records[1][4] = "";      // empty: kept
    f.Records[1][5] = "7";
    f.Records[1][0] = "0";  // 0 is a value
    team::ApplyTeamEdits(f, t, plan);
    EXPECT_EQ(t.City, "Harbor");
    EXPECT_EQ(t.Active, 1);  // a blank city never clears the slot
    EXPECT_EQ(t.AlsoKnownAs, (std::array<std::string, 3>{"HAR", "XY", "HRB"}));
    EXPECT_EQ(t.CoachName, std::string(40, 'c'));
    EXPECT_EQ(t.RealWins, 40);
    EXPECT_EQ(t.RealLosses, 12);
    EXPECT_EQ(t.RealTies, 0);
    EXPECT_EQ(t.ReplayGoalsFor(), 200);
    EXPECT_EQ(t.ReplayGoalsAgainst(), 7);
    EXPECT_EQ(t.ReplayWins, 0);

    core::TeamRecord empty;  // a new team: a city makes the slot a team, a blank one does not
    // f still has its blank city here, so the other boxes alone leave the slot inactive; changing
    // just the city then turns Active to 1.
    team::ApplyTeamEdits(f, empty, plan);
    EXPECT_EQ(empty.Active, 0);
    f.City = "Lakeport";
    team::ApplyTeamEdits(f, empty, plan);
    EXPECT_EQ(empty.Active, 1);
}

TEST(TeamEditor, AbbreviationCheckAndColourSwap) {
    struct Case {
        std::string text;
        std::optional<std::string> want;
    };
    // want is the replacement text, or nullopt when the abbreviation may stay. The replacement is
    // the first three letters of the trimmed city: " Harbor " gives "Har". An empty text and a
    // dash pass, and so does "HAR#", whose # stands in fourth place.
    const Case cases[] = {{"H#R", "Har"},        {"#", "Har"},          {"HA\\", "Har"},
                          {"HAR", std::nullopt}, {"HA-", std::nullopt}, {"", std::nullopt},
                          {"HAR#", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(team::CheckAbbreviation(c.text, " Harbor "), c.want) << c.text;
    // Going over a std::string leaves out the terminating null that a loop over the bare literal
    // would include. Eight characters are tried, the last a single backslash.
    for (const char refused : std::string("/*!@?#=\\"))
        EXPECT_EQ(team::CheckAbbreviation(std::string("H") + refused + "R", "Harbor"), "Har") << refused;

    core::TeamRecord t;
    t.HomeForeColor = 1;
    t.HomeBackColor = 2;
    t.RoadForeColor = 3;
    t.RoadBackColor = 4;
    t.ThirdColor = 5;
    team::ReverseHomeRoadColors(t);
    EXPECT_EQ(
        std::make_tuple(t.HomeForeColor, t.HomeBackColor, t.RoadForeColor, t.RoadBackColor, t.ThirdColor),
        std::make_tuple(3, 4, 1, 2, 5));
    team::ReverseHomeRoadColors(t);
    EXPECT_EQ(std::make_tuple(t.HomeForeColor, t.HomeBackColor, t.RoadForeColor, t.RoadBackColor),
              std::make_tuple(1, 2, 3, 4));
}

// Walking from team to team: names only when given, coach also blank, players' blank original
// team filled, and the team and its players written to the league.
TEST(TeamEditor, SwitchSavesTheTeamLeftByItsOwnRules) {
    pelvane::test::TempFolder dir;
    const auto fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 3, 4);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    ctx->load.CurrentTeam = 2;
    ctx->load.CurrentSide = 1;
    // LoadTeam follows CurrentTeam and CurrentSide, so both are set first; the players of team 2
    // then stand in SidePlayers[1].
    core::LoadTeam(ctx->load);
    core::TeamRecord& t = ctx->league.Teams[2];
    const std::string city = t.City;
    t.ScheduleStrength = 14;
    auto& players = ctx->sides->SidePlayers[1];
    players[1].OriginalTeam = "";
    players[2].OriginalTeam = "OLD";

    team::TeamEditForm f = team::TeamEditFormOf(t, ctx->league.Plans[2]);
    f.City = " ";
    f.Nickname = "Gulls  ";
    f.Abbreviation = "GUL";
    f.Coach = "";
    f.Records[1][0] = "-3";
    f.Records[1][1] = "9";
    const std::int16_t wins = t.ReplayWins;
    team::SaveTeamOnSwitch(f, ctx->load);

    core::League again;
    core::LoadLeague(again, fx.folder, pelvane::test::FixtureEraTable());
    const core::TeamRecord& saved = again.Teams[2];
    EXPECT_EQ(saved.City, city);
    EXPECT_EQ(platform::TrimSpaces(saved.Nickname), "Gulls");
    EXPECT_EQ(platform::TrimSpaces(saved.CoachName), "");
    EXPECT_EQ(saved.ReplayWins, wins);
    EXPECT_EQ(saved.ReplayLosses, 9);
    EXPECT_EQ(saved.ScheduleStrength, 0);
    EXPECT_EQ(again.Plans[2].FontMarker, 123);
    const auto originalTeam = [&fx](int slot) {
        const core::PlayerRecord p =
            core::readPlayer(fx.folder, static_cast<std::size_t>(fx.rosterPlayer(2, slot)));
        return platform::TrimSpaces(p.OriginalTeam);
    };
    // GUL is the abbreviation typed in this form, so the new text has to be used when the blank
    // original team is filled, not the one the team was loaded with.
    EXPECT_EQ(originalTeam(1), "GUL");
    EXPECT_EQ(originalTeam(2), "OLD");
}

TEST(TeamEditor, TeamListIsActiveTeamsByCharacterCode) {
    core::TeamTable teams(core::kTeamTableSize);
    const std::pair<int, const char*> rows[] = {{1, "harbor"},  {2, "Lakeport"}, {3, "Zenith"},
                                                {4, "Ashford"}, {5, "Aa"},       {7, "Lake"}};
    for (const auto& [n, city] : rows) {
        teams[static_cast<std::size_t>(n)].City = city;
        teams[static_cast<std::size_t>(n)].Active = 1;
    }
    teams[5].Active = 0;
    // Capitals come before small letters in character codes, which puts harbor last, and Lake goes
    // before Lakeport as its prefix. Aa would lead the list, but team 5 is inactive.
    EXPECT_EQ(team::TeamListOrder(teams), (std::vector<int>{4, 7, 2, 3, 1}));
}

TEST(TeamEditor, DisplayRepairsAndBaseYearAndScheduleStrength) {
    auto ctx = pelvane::test::MakeLoadContext();
    ctx->league.Teams.resize(core::kTeamTableSize);
    ctx->league.Plans.resize(core::kTeamTableSize);
    ctx->load.CurrentTeam = 5;
    ctx->load.CurrentSide = 2;
    core::TeamRecord& t = ctx->league.Teams[5];
    t.Active = 1;
    t.TimeZone = 7;
    t.ScheduleStrength = 11;
    t.RoadForeColor = 0;
    team::PrepareTeamDisplay(ctx->load);
    // A time zone of 7 and a strength of 11 are both reset to 0. The home pair comes out as 0 on
    // 16777215, which is 0xFFFFFF: black text on white.
    EXPECT_EQ(std::make_tuple(int{t.TimeZone}, int{t.ScheduleStrength}, t.HomeForeColor, t.HomeBackColor),
              std::make_tuple(0, 0, 0, 16777215));
    EXPECT_TRUE(ctx->league.TeamSounds[5].isSetUp());
    EXPECT_FALSE(platform::TrimSpaces(ctx->league.TeamSounds[5].sound(0, 0)).empty());

    core::EraTable era;
    // 1990 is the one year given both games and goals per game, and both are needed; 1991 and 1992
    // each lack one of them, and 1899 and 2051 are given nothing.
    era.forYear(1990).ProGames = 80;
    era.forYear(1990).ProGoalsPerGame = 3.6;
    era.forYear(1991).ProGames = 80;  // no goals per game: no era data
    era.forYear(1992).ProGoalsPerGame = 3.1;
    t.SeasonYear = 2001;
    for (int year : {1991, 1992, 1899, 2051}) {
        EXPECT_FALSE(team::UseAsBaseYear(t, era, year)) << year;
        EXPECT_EQ(t.SeasonYear, 2001);
    }
    EXPECT_TRUE(team::UseAsBaseYear(t, era, 1990));
    EXPECT_EQ(t.SeasonYear, 1990);

    auto& side = ctx->sides->SidePlayers[2];
    side[1].BaseYear = 1970;
    side[50].BaseYear = 2020;
    team::SetSidePlayersBaseYear(*ctx->sides, 2, 1990);
    team::SetScheduleStrength(ctx->load, 10);
    // Slots 1 and 50 held other years and 27 was left untouched, so the setters have to cover the
    // whole side and not just the slots in use.
    for (int slot : {1, 27, 50}) {
        EXPECT_EQ(side[static_cast<std::size_t>(slot)].BaseYear, 1990) << slot;
        EXPECT_EQ(side[static_cast<std::size_t>(slot)].ScheduleStrength, 10) << slot;
    }
    EXPECT_EQ(ctx->sides->SidePlayers[1][1].BaseYear, 0);  // the other side is not the team's
    EXPECT_EQ(t.ScheduleStrength, 10);
}

}  // namespace
