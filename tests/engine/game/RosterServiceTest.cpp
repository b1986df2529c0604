/*
 * Builds a full 26-man side for one team, runs the two roster calls on it and counts who is still
 * dressed. The same setup runs twice, differing only in the network client flag, so a different
 * count can come only from that flag. The league tables, season lengths and player records must
 * all be filled before the context is used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game/GameContext.h"
#include "support/GameFixture.h"

namespace {

constexpr int kTeam = 7;

// The default roster service brings a computer side to the league's dressing limits through the
// computer general manager, and leaves a network client's side alone (its host decides).
TEST(RosterService, DressesAComputerSideToTheLeagueLimits) {
    // Each pass builds its own fixture, so players scratched in one run cannot lower the count in
    // the other.
    for (bool netClient : {false, true}) {
        pelvane::test::GameFixture fx(5);
        // Both tables get their full size before anything is stored at the team's index.
        fx.league.Teams.resize(core::kTeamTableSize);
        fx.league.Plans.resize(core::kTeamTableSize);
        fx.league.Plans[kTeam].ComputerGmRosterChanges = 1;
        fx.league.Plans[kTeam].DefenceDressCode = 2;  // six defencemen
        fx.league.Rules.LeagueRules.SkaterLimit = 15;
        fx.league.Rules.LeagueRules.GoalieLimit = 2;
        for (auto& year : fx.era->Years) year.ProGames = 82;
        fx.game->start.GameMonth = 3;
        fx.game->start.GameDay = 10;
        fx.game->start.NetClient = netClient;
        auto& sides = fx.game->Sides;
        sides.SideTeam[1] = kTeam;
        sides.SideControl[1] = "C";
        sides.SideSeasonGames[1] = 82;
        // 3 goalies, 8 defencemen and 15 forwards, every one a regular.
        const std::string positions = "GGGDDDDDDDDCCCCCLLLLLRRRRR";
        for (int slot = 1; slot <= static_cast<int>(positions.size()); ++slot) {
            core::PlayerRecord& p = sides.SidePlayers[1][slot];
            const char pos = positions[static_cast<std::size_t>(slot - 1)];
            p.TeamNumber = kTeam;
            p.PlayerNumber = static_cast<std::int16_t>(100 + slot);
            p.BaseYear = 2008;
            p.PlaysLeftWing = pos == 'L';
            p.PlaysCenter = pos == 'C';
            p.PlaysRightWing = pos == 'R';
            p.PlaysDefense = pos == 'D';
            p.PlaysGoal = pos == 'G';
            p.OffenseRating = 50;
            p.DefenseRating = 50;
            p.GoalieRating = 60;
            p.GoalieTargetStarts = 41;
            p.stats(1).GamesPlayed = 82;
            // 82 games of 20 minutes give 98400 seconds, in step with the minutes per game set
            // below.
            p.stats(1).IceSeconds = 82 * 20 * 60;
            sides.IceMinutesPerGame[1][1][slot] = 20;
        }
        engine::GameContext ctx = fx.ctx();
        ctx.roster.SetSideRosterLimits(ctx, 1);
        ctx.roster.SetRosterToLeagueLimit(ctx, 1);
        // A slot counts as dressed only when its availability flag and its inactive mark are both
        // zero.
        int dressed = 0;
        for (int slot = 1; slot <= static_cast<int>(positions.size()); ++slot)
            if (sides.AvailableFlags[1][slot] == 0 && sides.SidePlayers[1][slot].InactiveMark == 0) ++dressed;
        SCOPED_TRACE(netClient ? "network client" : "host");
        // The host ends at 15 skaters plus 2 goalies, 17; the client keeps all 3 + 8 + 15 = 26.
        EXPECT_EQ(dressed, netClient ? 26 : 17);
    }
}

}  // namespace
