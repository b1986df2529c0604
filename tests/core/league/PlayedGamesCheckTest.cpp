// The schedule, "SCORES" and the standings checked against each other when a league opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/league/PlayedGamesCheck.h"
#include "core/records/ScheduleFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace {

core::GameRecord game(const char* status, const char* kind = "L") {
    core::GameRecord g = platform::unpackRecord<core::GameRecord>({});
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    g.Month = 10;
    g.Day = 5;
    g.Status = status;
    g.GameKindLetter = kind;
    g.PlayoffFlag = std::string(kind) == "P" ? "Y" : "N";
    return g;
}

core::TeamTable teamsWithResults(int wins1, int losses2) {
    core::TeamTable teams(core::kTeamTableSize);
    for (auto& t : teams) t = platform::unpackRecord<core::TeamRecord>({});
    teams[1].Active = teams[2].Active = 1;
    teams[3].ReplayWins = 40;  // an inactive team's results do not count
    teams[1].ReplayWins = static_cast<std::int16_t>(wins1);
    teams[2].ReplayLosses = static_cast<std::int16_t>(losses2);
    return teams;
}

TEST(PlayedGamesCheck, EachDisagreementIsNamedByItsFiles) {
    const std::vector<core::GameRecord> twoPlayed = {game("P"), game("P"), game("U")};
    const struct {
        const char* what;
        std::vector<core::GameRecord> schedule, scores;
        core::TeamTable teams;
        std::vector<const char*> says;  // one message each, in order, by a piece of its text
    } cases[] = {
        {"all agree", twoPlayed, {game("P"), game("P")}, teamsWithResults(2, 2), {}},
        {"SCORES lost",
         twoPlayed,
         {},
         teamsWithResults(2, 2),
         {"\"SCORES\" holds 0 games of the league", "make 0"}},
        {"a game too many in SCORES",
         twoPlayed,
         {game("P"), game("P"), game("P")},
         teamsWithResults(3, 3),
         {"marks 2 games as played"}},
        {"standings behind",
         twoPlayed,
         {game("P"), game("P")},
         teamsWithResults(1, 1),
         {"\"HKTEAMS\" count 2 team results"}},
        {"a playoff folder's SCORES", {}, {game("P", "P")}, teamsWithResults(9, 9), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto said = core::PlayedGamesDisagreements("Sked.skd ", c.schedule, c.scores, c.teams);
        ASSERT_EQ(said.size(), c.says.size());
        for (std::size_t i = 0; i < said.size(); ++i) {
            EXPECT_NE(said[i].find(c.says[i]), std::string::npos) << said[i];
            EXPECT_NE(said[i].find("estore"), std::string::npos) << "says what to do: " << said[i];
            EXPECT_NE(said[i].find("\"SCORES\""), std::string::npos) << said[i];
            const bool schedule = said[i].rfind("The schedule", 0) == 0;
            EXPECT_NE(said[i].find(schedule ? "\"Sked.skd\"" : "\"HKTEAMS\""), std::string::npos) << said[i];
        }
    }
}

// Opening a league whose "SCORES" has gone while its schedule holds played games says so.
TEST(PlayedGamesCheck, OpeningTheLeagueReportsAMissingScoresFile) {
    pelvane::test::TempFolder folder;
    core::TeamTable teams = teamsWithResults(1, 1);
    for (int t = 1; t <= 2; ++t) {
        teams[t].SeasonYear = 2031;
        teams[t].City = t == 1 ? "Zo\xeb O'Brien, \"Jr\"" : "<b>Al Nord\xe9 & <i>";
    }
    core::SaveTeams(folder.path(), teams);
    std::vector<core::GameRecord> schedule = {game("P"), game("U")};
    core::SaveSchedule(folder.path(), "Sked.skd", schedule, 2031, 2031);
    pelvane::test::TempFolder program, install;
    core::EraTable era;
    core::LoadEraTable(era, program.path(), install.path(), 2025);
    core::League league;
    const core::LeagueLoadReport report = core::LoadLeague(league, folder.path(), era);
    std::vector<std::string> said;
    for (const std::string& m : report.messages)
        if (m.find("SCORES") != std::string::npos) said.push_back(m);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("marks 1 game as played"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("count 2 team results"), std::string::npos) << said[1];
}

}  // namespace
