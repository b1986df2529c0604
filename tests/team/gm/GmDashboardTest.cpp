// The dashboard's logic on a fixture league on disk: the team list, the GM and coach switches
// with the schedule's coach letters, the limit lists, and the coaching and roster tools.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "team/gm/GmDashboard.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace {

// Members are destroyed in reverse order, so the load context goes first and the temporary folder
// last. Tests change the league in memory through league() and check what reached the files
// through reread().
struct DashboardLeague {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    explicit DashboardLeague(int teams = 3, int players = 20) {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), teams, players);
        ctx = pelvane::test::MakeLoadContext(&fx);
    }
    core::League& league() { return ctx->league; }
    // The league as a fresh load reads it from the files.
    std::unique_ptr<pelvane::test::FixtureLoadContext> reread() const {
        // Builds a second, separate context, so nothing left in the first one's memory can make a
        // missing write look like a saved one.
        return pelvane::test::MakeLoadContext(&fx);
    }
};

std::vector<int> teamsOf(const std::vector<team::DashboardRow>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.team);
    return out;
}

TEST(DashboardTeams, SortedByCityWithRosterAndActiveCounts) {
    DashboardLeague lg(4, 20);
    core::League& league = lg.league();
    league.Teams[1].City = "B";
    league.Teams[2].City = "A";
    league.Teams[3].City = "B";
    // Team 4 drops out of the list by this mark alone; its players stay in the files.
    league.Teams[4].Active = 0;
    // The exchange sort: slots 1, 2, 3 with B, A, B list 2, 1, 3.
    auto player = [&](int slot) -> core::PlayerRecord& {
        // rosterPlayer turns a team and roster slot into an index of the league-wide player array,
        // so the edits below reach team 2's players only.
        return league.Players[static_cast<std::size_t>(lg.fx.rosterPlayer(2, slot))];
    };
    for (int s = 1; s <= 20; ++s) player(s).InactiveMark = 0;
    player(1).TeamNumber = 999;   // left the team: not counted
    player(2).InactiveMark = 99;  // on the roster, not active
    player(3).InactiveMark = 1;   // inactive for the season: not active either
    // The exchange sort: slots 1, 2, 3 with B, A, B list 2, 1, 3.
    const auto rows = team::DashboardTeams(league);
    EXPECT_EQ(teamsOf(rows), (std::vector<int>{2, 1, 3}));
    // Of 20 players one left, giving 19 on the roster; slots 2 and 3 are marked inactive, giving
    // 17 active. Slot 1 has no inactive mark, so counting marks without the team number would give
    // 18.
    EXPECT_EQ(rows[0].roster, 19);
    EXPECT_EQ(rows[0].active, 17);
    EXPECT_TRUE(rows[0].computerGM);
    EXPECT_TRUE(rows[0].computerCoach);
}

TEST(DashboardSwitches, ACoachFlipMarksOnlyThatTeamsSideOfItsGames) {
    DashboardLeague lg;
    team::FlipComputerCoach(lg.league(), 2);
    auto again = lg.reread();
    EXPECT_FALSE(team::ComputerCoach(again->league.Plans[2]));
    EXPECT_TRUE(team::ComputerCoach(again->league.Plans[1]));
    // Without at least one game the loop below would pass having checked nothing.
    ASSERT_FALSE(again->league.ScheduleGames.empty());
    for (const core::GameRecord& g : again->league.ScheduleGames) {
        // Entry 0 is the visitor's letter and entry 1 the home team's, H for a human coach and C
        // for the computer. When team 2 visits team 1 the pair becomes H, C; a game without team 2
        // stays C, C.
        EXPECT_EQ(g.CoachFlags[0], g.VisitorTeam == 2 ? "H" : "C");
        EXPECT_EQ(g.CoachFlags[1], g.HomeTeam == 2 ? "H" : "C");
    }
    // A second flip must bring back both the plan and the letters, so no game may be left with an
    // H.
    team::FlipComputerCoach(lg.league(), 2);
    const auto back = lg.reread();
    for (const core::GameRecord& g : back->league.ScheduleGames)
        EXPECT_EQ(g.CoachFlags, (std::array<std::string, 2>{"C", "C"}));
}

TEST(DashboardSwitches, AGmFlipLeavesTheScheduleAndSetAllCoachesSetsEveryLetter) {
    DashboardLeague lg;
    // The raw bytes are kept, not the parsed games, so that even a rewrite with equal coach
    // letters but other differences would be noticed.
    const auto schedule = platform::readWholeFile(lg.fx.folder / lg.fx.scheduleFileName);
    team::FlipComputerGM(lg.league(), 3);
    EXPECT_FALSE(team::ComputerGM(lg.reread()->league.Plans[3]));
    EXPECT_EQ(platform::readWholeFile(lg.fx.folder / lg.fx.scheduleFileName), schedule);

    // Team 3 is human-run after the flip above, so this call has something to change.
    team::SetAllComputerGM(lg.league(), true);
    EXPECT_TRUE(team::ComputerGM(lg.reread()->league.Plans[3]));
    team::SetAllComputerCoach(lg.league(), false);
    auto again = lg.reread();
    for (int t = 1; t <= 3; ++t)
        EXPECT_FALSE(team::ComputerCoach(again->league.Plans[static_cast<std::size_t>(t)]));
    for (const core::GameRecord& g : again->league.ScheduleGames)
        EXPECT_EQ(g.CoachFlags, (std::array<std::string, 2>{"H", "H"}));
}

// For rosters of 10 to 49 the entry is the stored number less 9: 26 gives 17 and 49 gives 40.
// Stored 0 and 50 both show as entry 0, and -1 means that no entry fits.
TEST(DashboardLimits, ListEntriesAndStoredValuesMatch) {
    EXPECT_EQ(team::RosterLimitEntries().size(), 42u);
    EXPECT_EQ(team::RosterLimitEntries()[17], "26 Players");
    EXPECT_EQ(team::SkaterLimitEntries().size(), 18u);
    EXPECT_EQ(team::GoalieLimitEntries()[2], "2 Goalies");
    struct Case {
        int stored, entry;
    };
    for (const Case c : {Case{0, 0}, Case{50, 0}, Case{10, 1}, Case{26, 17}, Case{49, 40}})
        EXPECT_EQ(team::RosterLimitEntry(c.stored), c.entry) << c.stored;
    EXPECT_EQ(team::RosterLimitStored(0), 0);
    EXPECT_EQ(team::RosterLimitStored(17), 26);
    EXPECT_EQ(team::RosterLimitEntry(5), -1);
    // Skater limits also sit 9 below their number but have no "none" entry: 9 is entry 0 and 26 is
    // entry 17, the last of the 18. The neighbours 8 and 27 fall outside on either side.
    for (const Case c : {Case{9, 0}, Case{14, 5}, Case{26, 17}, Case{27, -1}, Case{8, -1}})
        EXPECT_EQ(team::SkaterLimitEntry(c.stored), c.entry) << c.stored;
    // Goalie limits need no shift; the entry is the number itself, up to 4.
    EXPECT_EQ(team::GoalieLimitEntry(4), 4);
    EXPECT_EQ(team::GoalieLimitEntry(5), -1);
}

TEST(DashboardRosterTools, ReducingToTheLimitReleasesThePlayersOverIt) {
    DashboardLeague lg(2, 30);
    lg.league().Rules.LeagueRules.RosterLimitFull = 26;
    team::FlipComputerGM(lg.league(), 2);  // team 2 is the only human-run team
    team::RosterTools tools;
    tools.ReduceToLeagueLimit = true;
    // The selection goes by who runs the team. Team 2 was flipped to a human, so only team 1 is
    // reduced, from 30 players to 26, which makes 4 released.
    auto out = team::RunRosterTools(lg.ctx->load, tools, team::ToolTeams::Computer);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.teams, 1);
    EXPECT_EQ(out.released, 4);
    // The league's players were reloaded: the grid counts what the files hold.
    auto rows = team::DashboardTeams(lg.league());
    EXPECT_EQ(rows[0].roster, 26);
    EXPECT_EQ(rows[1].roster, 30);
    // Repeats the count on a fresh load, so the release is known to be in the files and not just
    // in the open league.
    EXPECT_EQ(team::DashboardTeams(lg.reread()->league)[0].roster, 26);

    // "No Limit" releases nobody, though the selected teams are loaded and saved.
    lg.league().Rules.LeagueRules.RosterLimitFull = 0;
    // Team 2 still holds 30 players here, so a limit of 0 taken literally would release plenty of
    // them.
    out = team::RunRosterTools(lg.ctx->load, tools, team::ToolTeams::All);
    EXPECT_EQ(out.released, 0);
    EXPECT_EQ(out.teams, 2);
}

// The fixture's teams start computer-run and no switch is flipped, so the human selection is
// empty. That is a successful run over zero teams, not an error, and the player file must keep its
// exact bytes.
TEST(DashboardRosterTools, HumanTeamsWithNoHumanGmChangeNothing) {
    DashboardLeague lg(2, 30);
    lg.league().Rules.LeagueRules.RosterLimitFull = 26;
    const auto players = platform::readWholeFile(lg.fx.folder / "HKPLAYER");
    team::RosterTools tools;
    tools.ReduceToLeagueLimit = true;
    tools.DressToLeagueLimits = true;
    const auto out = team::RunRosterTools(lg.ctx->load, tools, team::ToolTeams::Human);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.teams, 0);
    EXPECT_EQ(platform::readWholeFile(lg.fx.folder / "HKPLAYER"), players);
}

TEST(DashboardCoachingTools, CheckedToolsChangeTheSelectedTeamsOnly) {
    // Two teams with the same starting values: team 1 shows what the tools change, and team 2
    // shows that an unselected team is left alone.
    DashboardLeague lg(2, 20);
    team::FlipComputerCoach(lg.league(), 2);  // team 2 coached by a human
    team::CoachingTools tools;
    tools.ComputerDepth = true;
    tools.ClearDepth = true;  // after the computer depth charts: places 3..14 end at 0
    tools.ClearAlwaysActive = true;
    tools.SetAllAvailable = true;
    // Give every player an always-active mark and depth bytes to see what the tools change.
    for (int t = 1; t <= 2; ++t) {
        // The current team and the side's team number are both set before LoadTeam, which then
        // fills side 1 with that team's players for editing.
        lg.ctx->load.CurrentTeam = t;
        lg.ctx->sides->SideTeam[1] = static_cast<std::int16_t>(t);
        core::LoadTeam(lg.ctx->load);
        for (int s = 1; s <= 20; ++s) {
            core::PlayerRecord& p = lg.ctx->sides->SidePlayers[1][static_cast<std::size_t>(s)];
            // The starting values differ from what the tools should leave: 1 must become 0 and end
            // month 5 must become 12. A tool that did nothing would therefore be seen.
            p.AlwaysActiveWhenAvailable = 1;
            p.ActiveEndMonth = 5;
            p.ExtraAttackerOrder = 7;
        }
        // Saved inside the loop, because the next pass loads the other team into the same side and
        // would replace these edits.
        core::SaveTeam(lg.ctx->load);
    }
    const auto out = team::RunCoachingTools(lg.ctx->load, tools, team::ToolTeams::Computer);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(out.teams, 1);
    auto again = lg.reread();
    for (int t = 1; t <= 2; ++t) {
        for (int s = 1; s <= 20; ++s) {
            const auto& p = again->league.Players[static_cast<std::size_t>(lg.fx.rosterPlayer(t, s))];
            // The record is packed into its file form so that the depth places can be checked by
            // byte position.
            std::array<std::uint8_t, core::PlayerRecord::kLength> bytes{};
            core::packPlayerInto(p, bytes.data());
            SCOPED_TRACE("team " + std::to_string(t) + " slot " + std::to_string(s));
            EXPECT_EQ(p.AlwaysActiveWhenAvailable, t == 1 ? 0 : 1);
            EXPECT_EQ(p.ActiveEndMonth, t == 1 ? 12 : 5);
            EXPECT_EQ(p.ExtraAttackerOrder, 7);  // depth entry 1 is kept
            if (t == 1) {
                // Twelve bytes, matching places 3 to 14, which end at 0 because clearing runs
                // after the computer has filled the charts.
                for (std::size_t at = 765; at <= 776; ++at) EXPECT_EQ(bytes[at], 0) << at;
            }
        }
    }
}

}  // namespace
