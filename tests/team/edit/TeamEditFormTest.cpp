// The team editor's Ok, its abbreviation check and the home/road colour swap.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "platform/Text.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "team/edit/TeamEditForm.h"

namespace {

std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The records (of `length` bytes) in which two images of a file differ.
std::vector<std::size_t> changedRecords(const std::string& a, const std::string& b, std::size_t length) {
    std::vector<std::size_t> out;
    for (std::size_t r = 0; r * length < std::max(a.size(), b.size()); ++r)
        if (a.substr(std::min(a.size(), r * length), length) !=
            b.substr(std::min(b.size(), r * length), length))
            out.push_back(r + 1);  // files number their records from 1
    return out;
}

TEST(TeamEditor, OkWritesExactlyTheEditedTeamsRecordOfEachTeamFile) {
    pelvane::test::TempFolder dir;
    const auto fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 4, 6);
    core::League league;
    core::LoadLeague(league, fx.folder, pelvane::test::FixtureEraTable());
    const char* const files[] = {"HKTEAMS", "HKTeamSounds", "HKgameplan"};
    const std::size_t lengths[] = {core::TeamRecord::kLength, core::TeamSoundsRecord::kLength,
                                   core::GamePlanRecord::kLength};
    std::vector<std::string> before;
    for (const char* f : files) before.push_back(fileBytes(fx.folder / f));

    team::TeamEditForm form = team::TeamEditFormOf(league.Teams[3], league.Plans[3]);
    form.Coach = "Mara Lindqvist";
    form.AlternateNickname = "Icemen";
    league.TeamSounds[3] = core::readTeamSounds(fx.folder, 3);
    league.TeamSounds[3].sound(0, 0) = "horn.wav";  // a change made by the editor's sounds page
    team::SaveTeamEditor(form, league, 3);

    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(changedRecords(before[i], fileBytes(fx.folder / files[i]), lengths[i]),
                  std::vector<std::size_t>{3})
            << files[i];
    core::League again;
    core::LoadLeague(again, fx.folder, pelvane::test::FixtureEraTable());
    EXPECT_EQ(platform::TrimSpaces(again.Teams[3].CoachName), "Mara Lindqvist");
    EXPECT_EQ(platform::TrimSpaces(again.Plans[3].AlternateNickname), "Icemen");
    EXPECT_EQ(platform::TrimSpaces(core::readTeamSounds(fx.folder, 3).sound(0, 0)), "horn.wav");

    // Ok on a team whose sounds were never read keeps its sounds on file.
    const std::string sounds = fileBytes(fx.folder / "HKTeamSounds");
    team::SaveTeamEditor(team::TeamEditFormOf(again.Teams[2], again.Plans[2]), again, 2);
    EXPECT_EQ(fileBytes(fx.folder / "HKTeamSounds"), sounds);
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
    f.City = "  ";
    f.Aka = {"", "XY ", ""};
    f.Coach = std::string(40, 'c');
    f.Records[0][0] = "-1";    // negative: kept
    f.Records[0][1] = "12.5";  // halves to even
    f.Records[0][2] = "300";   // too big for its byte: kept
    f.Records[1][4] = "";      // empty: kept
    f.Records[1][5] = "7";
    f.Records[1][0] = "0";  // 0 is a value
    team::ApplyTeamEdits(f, t, plan);
    EXPECT_EQ(t.City, "");
    EXPECT_EQ(t.Active, 1);  // a blank city never clears the slot
    EXPECT_EQ(t.AlsoKnownAs, (std::array<std::string, 3>{"HAR", "XY", "HRB"}));
    EXPECT_EQ(t.CoachName, std::string(40, 'c'));
    EXPECT_EQ(t.RealWins, 40);
    EXPECT_EQ(t.RealLosses, 12);
    EXPECT_EQ(t.RealTies, 0);
    EXPECT_EQ(t.ReplayGoalsFor(), 200);
    EXPECT_EQ(t.ReplayGoalsAgainst(), 7);
    EXPECT_EQ(t.ReplayWins, 0);

    core::TeamRecord empty;  // a new team: a city makes the slot a team
    f.City = "Lakeport";
    team::ApplyTeamEdits(f, empty, plan);
    EXPECT_EQ(empty.Active, 1);
}

TEST(TeamEditor, AbbreviationCheckAndColourSwap) {
    struct Case {
        std::string text;
        std::optional<std::string> want;
    };
    const Case cases[] = {{"H#R", "Har"},        {"#", "Har"},          {"HA\\", "Har"},
                          {"HAR", std::nullopt}, {"HA-", std::nullopt}, {"", std::nullopt},
                          {"HAR#", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(team::CheckAbbreviation(c.text, " Harbor "), c.want) << c.text;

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

}  // namespace
