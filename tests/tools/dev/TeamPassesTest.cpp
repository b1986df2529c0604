/*
 * Runs the penalty-kill grading, special-teams reset and nickname passes against a small two-team
 * league and checks what they leave in its files. Player edits are written to disk and the league
 * is reloaded before a pass runs, because the target hands over the loaded context and not the
 * local player list. Results are then read back from the folder, and the scripted prompter shows
 * which questions and messages the pass produced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/TeamPasses.h"

namespace {

using pelvane::test::TeamToolLeague;

TEST(TeamPasses, PenaltyKillGradesFromPenaltyKillMinutes) {
    TeamToolLeague l(2, 20, 0);
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    // With all short-handed time cleared, a team's total is just the sum of its cases: 4 + 0 + 10
    // + 40 + 60 + 3000 + 70 + 34 = 3218 minutes for team 1.
    for (core::PlayerRecord& p : players) p.Stats[0].ShortHandedSeconds = 0;
    // Team 1 kills 3218 minutes, so 2 % of it is 64.4; team 2 only 10 minutes.
    const struct {
        int player;
        int minutes;
        int games;
        int grade;
    } cases[] = {
        {1, 4, 10, 0},     // under 5 minutes
        {2, 0, 82, 0},     // never killed a penalty
        {3, 10, 80, 1},    // under 2 % of the team
        {4, 40, 82, 1},    // under 2 % and under 82 x 0.7 + 5 = 62.4
        {5, 60, 40, 2},    // under 2 % but above 40 x 0.7 + 5 = 33
        {6, 3000, 82, 2},  // the team's main killer
        {7, 70, 200, 2},   // above 2 % of the team's 3218 minutes (64.4), under 200 x 0.7 + 5
        {8, 34, 40, 2},    // just above 40 x 0.7 + 5 = 33
        {21, 10, 82, 2},   // team 2 kills under 30 minutes: everyone gets 2
        {22, 0, 82, 2},
    };
    for (const auto& c : cases) {
        core::PlayerRecord& p = players[static_cast<std::size_t>(c.player)];
        // The record counts seconds, so the table's minutes are multiplied by 60.
        p.Stats[0].ShortHandedSeconds = c.minutes * 60;
        p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(c.games);
    }
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();

    // The single scripted answer is used up by the first call; the second call finds the script
    // empty and goes ahead, which counts as a yes.
    l.prompter.answers = {false};
    EXPECT_FALSE(tools::SetPenaltyKillGrades(l.target(), l.prompter).Written);
    EXPECT_TRUE(tools::SetPenaltyKillGrades(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.questions, (std::vector<std::string>{"Set PK Ratings?", "Set PK Ratings?"}));
    EXPECT_TRUE(l.prompter.messages.empty());
    const core::LeaguePlayers graded = core::readLeaguePlayers(l.fx.folder);
    for (const auto& c : cases)
        EXPECT_EQ(graded[static_cast<std::size_t>(c.player)].PenaltyKillLevel, c.grade)
            << "player " << c.player;
}

TEST(TeamPasses, SpecialTeamsResetLeavesTheEvenStrengthLinesAlone) {
    TeamToolLeague l(2, 20, 0);
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    for (core::PlayerRecord& p : players) {
        // Entries 6 to 11 and the depth fields are blanked so that a value other than zero
        // afterwards can only come from the reset.
        for (std::size_t u = 6; u < 12; ++u) p.SavedForwardPlaces[u] = p.SavedDefencePlaces[u] = 0;
        p.PowerPlayForwardDepth1 = p.PowerPlayDefenceDepth = 0;
        p.PenaltyKillDepth = {};
    }
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();
    EXPECT_TRUE(tools::ResetSpecialTeams(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"DONE!"});
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    for (int team : {1, 2}) {
        int powerPlay = 0;
        int penaltyKill = 0;
        int depthCharted = 0;
        int killCharted = 0;
        // Players are numbered team by team, 20 to each: team 1 has 1 to 20, team 2 has 21 to 40.
        for (int n = (team - 1) * 20 + 1; n <= team * 20; ++n) {
            const core::PlayerRecord& a = after[static_cast<std::size_t>(n)];
            // The list as it was saved before the reset, so entries 0 to 3 must match it exactly.
            const core::PlayerRecord& b = players[static_cast<std::size_t>(n)];
            for (std::size_t u = 0; u < 4; ++u) {
                EXPECT_EQ(a.SavedForwardPlaces[u], b.SavedForwardPlaces[u]) << n << " line " << u + 1;
                EXPECT_EQ(a.SavedDefencePlaces[u], b.SavedDefencePlaces[u]) << n << " pair " << u + 1;
            }
            powerPlay += a.SavedForwardPlaces[6] != 0;     // first power-play unit's forwards
            penaltyKill += a.SavedDefencePlaces[10] != 0;  // first penalty-kill unit's defence
            depthCharted += a.PowerPlayForwardDepth1 != 0;
            killCharted += a.PenaltyKillDepth[0] != 0 || a.PenaltyKillDepth[2] != 0;
        }
        EXPECT_GT(killCharted, 0) << team;  // the penalty-kill charts are ranked again too
        EXPECT_EQ(powerPlay, 3) << team;
        EXPECT_EQ(penaltyKill, 2) << team;
        EXPECT_GT(depthCharted, 0) << team;
    }
}

TEST(TeamPasses, NicknameBecomesTheCity) {
    TeamToolLeague l(2, 20, 0);
    // An empty city shows that the copy is made even when there is nothing to copy.
    l.team(2).City = "";
    l.saveTeams();
    l.reload();
    tools::SetNicknameToCity(l.target(), l.prompter);
    // Loads the teams again from disk, so the checks see what was saved and not what the pass left
    // in memory.
    l.reload();
    EXPECT_EQ(l.team(1).Nickname, "Aldmoor");
    EXPECT_EQ(l.team(2).Nickname, "");
    EXPECT_TRUE(l.prompter.messages.empty());
}

}  // namespace
