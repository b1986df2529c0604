// Every rating the default ratings generator gives the players of three sample-league teams,
// kept as a golden file: the hand-worked rows of DefaultRatingsTest show each rule, this shows
// that a changed constant, bound or branch anywhere moves some player's rating.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/teamload/TeamLoad.h"
#include "platform/Text.h"
#include "settings/DefaultRatings.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/SampleLeagueCopy.h"

namespace {

std::string positionsOf(const core::PlayerRecord& p) {
    std::string s;
    if (p.PlaysCenter == 1) s += "C";
    if (p.PlaysLeftWing == 1) s += "L";
    if (p.PlaysRightWing == 1) s += "R";
    if (p.PlaysDefense == 1) s += "D";
    if (p.PlaysGoal == 1) s += "G";
    return s;
}

struct DefaultRatingsGolden : ::testing::Test {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;

    void SetUp() override {
        pelvane::test::CopySampleLeague(tmp.path() / "league");
        fx.folder = tmp.path() / "league";
        ctx = pelvane::test::MakeLoadContext(&fx);
    }

    void load(int team) {
        ctx->load.CurrentTeam = team;
        ctx->load.CurrentSide = 1;
        ctx->sides->SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(ctx->load);
    }

    // One line per rated player: slot, name, positions, then every rating the generator writes.
    std::string dump(const std::string& heading, settings::DefaultRatingsGenerator& gen) {
        std::string out = heading + "\n";
        out +=
            "slot name                 pos   Off Def Pas S-I S-O Skt Spt Hit BkS TkA Dur PSh PK FO Gol "
            "listing\n";
        const int team = ctx->load.CurrentTeam;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
            if (p.TeamNumber != team) continue;
            char line[256];
            const std::string name =
                platform::TrimSpaces(p.LastName) + ", " + platform::TrimSpaces(p.FirstName);
            std::snprintf(line, sizeof line,
                          "%4d %-20.20s %-5s %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %2d %2d %3d ",
                          slot, name.c_str(), positionsOf(p).c_str(), p.OffenseRating, p.DefenseRating,
                          p.PassingRating, p.ScoringInRating, p.ScoringOutRating, p.SkatingRating,
                          p.SportsmanshipRating, p.HittingRating, p.ShotBlockingRating, p.TakeawayRating,
                          p.DurabilityRating, p.PenaltyShotRating, p.PenaltyKillLevel, p.FaceoffRating,
                          p.GoalieRating);
            out += line + gen.DatabaseRatingsText[1][static_cast<std::size_t>(slot)] + "\n";
        }
        return out;
    }
};

TEST_F(DefaultRatingsGolden, ThreeSampleTeamsAndOneWithoutCheckingStatistics) {
    settings::DefaultRatingsGenerator gen(ctx->load);
    std::string text;
    int teams = 0;
    for (int team = 1; team <= core::kMaxTeams && teams < 3; ++team) {
        if (ctx->league.Teams[static_cast<std::size_t>(team)].Active != 1) continue;
        ++teams;
        load(team);
        gen.SetupHkRatingsScreen();
        gen.checks.fill(true);
        const settings::GenerateOutcome out = gen.GenerateRatings(tmp.path());
        ASSERT_TRUE(out.generated) << team << ": " << out.message;
        text += dump("team " + std::to_string(team) + ", screen as set up", gen);
    }
    ASSERT_EQ(teams, 3);

    // The first team again, with hits, blocks and takeaways not recorded (the other branch of the
    // checking ratings), and the edges a real roster seldom has: its best scorer with 12 games, a
    // defenceman who scores like a star, a heavy defenceman, a starting goalie of two games and
    // three goalies (one goes to another team). Once allowing half again the league's shots, so the
    // defence average falls below its floor of 3, and once allowing fewer than the league.
    int first = 1;
    while (ctx->league.Teams[static_cast<std::size_t>(first)].Active != 1) ++first;
    auto& roster = ctx->sides->SidePlayers[1];
    auto loadEdited = [&] {
        load(first);
        int scorer = 0, defence = 0, heavy = 0, starter = 0, lastGoalie = 0, most = -1;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = roster[static_cast<std::size_t>(slot)];
            if (p.TeamNumber != first) continue;
            core::StatBlockRecord& st = p.Stats[0];
            st.Hits = 0;
            st.BlockedShots = 0;
            st.Takeaways = 0;
            const bool skater = p.PlaysGoal != 1 && p.PlaysDefense != 1;
            if (skater && st.Goals + st.Assists > most) {
                most = st.Goals + st.Assists;
                scorer = slot;
            }
            if (defence != 0 && heavy == 0 && p.PlaysDefense == 1) heavy = slot;
            if (defence == 0 && p.PlaysDefense == 1) defence = slot;
            if (starter == 0 && p.PlaysGoal == 1) starter = slot;
            if (p.PlaysGoal == 1) lastGoalie = slot;
        }
        ASSERT_TRUE(scorer != 0 && defence != 0 && heavy != 0 && starter != lastGoalie);
        roster[static_cast<std::size_t>(scorer)].Stats[0].GamesPlayed = 12;
        roster[static_cast<std::size_t>(defence)].Stats[0].Goals += 30;
        roster[static_cast<std::size_t>(defence)].Stats[0].Assists += 45;
        roster[static_cast<std::size_t>(heavy)].BodyWeight = 255;
        roster[static_cast<std::size_t>(starter)].Stats[0].GamesPlayed = 2;
        roster[static_cast<std::size_t>(starter)].Stats[0].IceSeconds = 7200;
        roster[static_cast<std::size_t>(lastGoalie)].TeamNumber = static_cast<std::int16_t>(first + 1);
    };
    for (const char* against : {"45", "26"}) {
        loadEdited();
        gen.SetupHkRatingsScreen();
        gen.checks.fill(true);
        gen.inputs.LeagueShotsText = "30";
        gen.inputs.TeamShotsText = "34.5";
        gen.inputs.TeamShotsAllowedText = against;
        gen.inputs.PIMperGText = "18";
        ASSERT_TRUE(gen.GenerateRatings(tmp.path()).generated);
        text += dump("team " + std::to_string(first) + " edited, 34.5 shots for, " + against +
                         " against, no checking statistics",
                     gen);
    }

    pelvane::test::ExpectGoldenText(text, "tests/settings/golden/default_ratings_sample_teams.txt");
}

}  // namespace
