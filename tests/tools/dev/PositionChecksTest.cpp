#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/PositionChecks.h"

namespace {

using pelvane::test::TeamToolLeague;

core::StatBlockRecord& real(core::PlayerRecord& p) { return p.Stats[core::PlayerRecord::kindIndex(1)]; }

// A forward with `faceoffs` over 1000 minutes (rate = faceoffs * 0.06).
core::PlayerRecord forward(int lw, int c, int rw, int faceoffs) {
    core::PlayerRecord p;
    p.PlaysLeftWing = static_cast<std::uint8_t>(lw);
    p.PlaysCenter = static_cast<std::uint8_t>(c);
    p.PlaysRightWing = static_cast<std::uint8_t>(rw);
    real(p).FaceoffsWon = static_cast<std::int16_t>(faceoffs / 2);
    real(p).FaceoffsLost = static_cast<std::int16_t>(faceoffs - faceoffs / 2);
    return p;
}

TEST(CheckUpFindings, FaceoffTestsByPositionAndRate) {
    const struct {
        const char* what;
        core::PlayerRecord player;
        double minutes;
        std::vector<std::string> found;
        int centreAfter;
    } cases[] = {
        {"winger with many faceoffs",
         forward(1, 0, 0, 510),
         1000,
         {" HIGH faceoff stats but not a CENTER?"},
         0},
        {"winger at exactly 30", forward(1, 0, 0, 500), 1000, {}, 0},
        {"centre-wing at 0.3 loses the flag", forward(0, 1, 1, 5), 1000, {}, 0},
        {"centre-wing at 0.72 is listed",
         forward(1, 1, 0, 12),
         1000,
         {" LOW faceoff stats but listed as a CENTER?"},
         1},
        {"centre-wing at exactly 2", forward(1, 1, 0, 33), 990, {}, 1},
        {"pure centre at 1.5",
         forward(0, 1, 0, 25),
         1000,
         {" LOW faceoff stats but listed ONLY as a CENTER? Position change?"},
         1},
        {"pure centre at 1.5 under 100 minutes", forward(0, 1, 0, 2), 80, {}, 1},
        {"pure centre at exactly 100 minutes",
         forward(0, 1, 0, 2),
         100,
         {" LOW faceoff stats but listed ONLY as a CENTER? Position change?"},
         1},
        {"no minutes: no faceoff rate", forward(1, 1, 0, 0), 0, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::PlayerRecord p = c.player;
        tools::CheckUpContext ctx;
        ctx.GamesTimesMinutes = c.minutes;
        EXPECT_EQ(tools::CheckUpFindings(p, ctx), c.found);
        EXPECT_EQ(p.PlaysCenter, c.centreAfter);
    }
}

TEST(CheckUpFindings, SpecialTeamsIceTimeByUnit) {
    auto player = [](int ppSeconds, int pkSeconds, int ppGoals) {
        core::PlayerRecord p;
        real(p).PowerPlaySeconds = ppSeconds;
        real(p).ShortHandedSeconds = pkSeconds;
        real(p).PowerPlayGoals = static_cast<std::uint8_t>(ppGoals);
        return p;
    };
    const struct {
        const char* what;
        core::PlayerRecord player;
        bool pp1, pp2, pk1, pk2;
        std::vector<std::string> found;
    } cases[] = {
        {"both power-play units at 80 minutes",
         player(80 * 60, 0, 0),
         true,
         true,
         false,
         false,
         {" Power Play TOI: 80"}},
        {"second unit at 74.5 minutes rounds up to 75",
         player(74 * 60 + 30, 0, 0),
         false,
         true,
         false,
         false,
         {}},
        {"second unit at 74 minutes",
         player(74 * 60 + 29, 0, 0),
         false,
         true,
         false,
         false,
         {" Power Play TOI: 74"}},
        {"first unit at 100 minutes", player(100 * 60, 0, 0), true, false, false, false, {}},
        {"off the units", player(10 * 60, 10 * 60, 0), false, false, false, false, {}},
        {"5 goals in 45 minutes",
         player(45 * 60, 0, 5),
         false,
         false,
         false,
         false,
         {"  5PP Goals but only 45 PP TOI"}},
        {"3 goals in 20 minutes", player(20 * 60, 0, 3), false, false, false, false, {}},
        {"4 goals in exactly 40 minutes", player(40 * 60, 0, 4), false, false, false, false, {}},
        {"first penalty kill at 99 minutes",
         player(0, 99 * 60, 0),
         false,
         false,
         true,
         false,
         {" Penalty Kill TOI: 99"}},
        {"second penalty kill at 80 minutes", player(0, 80 * 60, 0), false, false, false, true, {}},
        {"second penalty kill at 60 minutes and a thin power play",
         player(30 * 60, 60 * 60, 4),
         true,
         false,
         false,
         true,
         {" Power Play TOI: 30", "  4PP Goals but only 30 PP TOI", " Penalty Kill TOI: 60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::PlayerRecord p = c.player;
        tools::CheckUpContext ctx;
        ctx.FirstPowerPlay = c.pp1;
        ctx.SecondPowerPlay = c.pp2;
        ctx.FirstPenaltyKill = c.pk1;
        ctx.SecondPenaltyKill = c.pk2;
        EXPECT_EQ(tools::CheckUpFindings(p, ctx), c.found);
    }
}

TEST(CheckUpReport, ListsRosteredPlayersUnderTheirCityAndSavesClearedCentreFlags) {
    TeamToolLeague l{2, 20, 1};
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    // A centre-wing of the second team who never takes a faceoff, and one of the first team's who
    // scores on the power play without power-play time.
    core::PlayerRecord& quiet = players[25];
    quiet.PlaysLeftWing = 1;
    quiet.PlaysCenter = 1;
    quiet.PlaysGoal = 0;
    quiet.PlaysDefense = 0;
    real(quiet).FaceoffsWon = real(quiet).FaceoffsLost = 0;
    real(quiet).GamesPlayed = 60;
    core::PlayerRecord& scorer = players[3];
    real(scorer).PowerPlayGoals = 9;
    real(scorer).PowerPlaySeconds = 60 * 60;
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();

    l.prompter = {};
    const tools::ToolOutcome out = tools::CheckUpReport(l.target(), l.prompter);
    EXPECT_TRUE(out.Written);  // a centre flag was cleared
    EXPECT_TRUE(l.prompter.messages.empty());
    ASSERT_GE(out.ReportLines.size(), 4u);
    EXPECT_EQ(out.ReportLines[0], "Players To Check:");
    EXPECT_EQ(out.ReportLines[1], "");
    EXPECT_EQ(out.ReportLines.back(), "");
    // Every team closes with its empty line, findings or not.
    EXPECT_EQ(std::count(out.ReportLines.begin(), out.ReportLines.end(), std::string()), 3);
    std::string city = l.team(1).City;
    city.resize(20, ' ');
    const std::string line = city + " " + tools::FullName(scorer) + "  9PP Goals but only 60 PP TOI";
    EXPECT_NE(std::find(out.ReportLines.begin(), out.ReportLines.end(), line), out.ReportLines.end());
    for (const std::string& r : out.ReportLines)
        EXPECT_EQ(r.find(tools::FullName(quiet)), std::string::npos) << r;
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    EXPECT_EQ(after[25].PlaysCenter, 0);
    EXPECT_EQ(after[25].PlaysLeftWing, 1);
}

}  // namespace
