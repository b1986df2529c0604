// The organiser's team commands: slot-menu refusals, creating a team in a slot, deleting teams
// that have not played.
#include <gtest/gtest.h>

#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Text.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tools/organiser/TeamSlotCommands.h"

namespace {

// Four teams of three players fill slots 1 to 4, so slots 7 and 9 in the tests below are open.
struct SlotFixture {
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague fx;
    core::League league;
    core::EraTable era = pelvane::test::FixtureEraTable();
    SlotFixture() {
        fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 4, 3);
        core::LoadLeague(league, fx.folder, era);
    }
    core::EraShotLookup shots() const { return core::EraShotsFrom(era); }
};

TEST(TeamSlotCommands, SlotMenuRefusesSlotsOfTheWrongKind) {
    // The refusals need just the table, so no league is written. A fresh record is not active,
    // which makes slot 7 an open one.
    core::TeamTable teams(core::kTeamTableSize);
    teams[1].Active = 1;
    teams[2].Active = 1;
    teams[2].ReplayLosses = 1;  // has played
    teams[3].Active = 1;
    teams[3].ReplayTies = 4;  // ties alone are no games won or lost
    using tools::SlotItem;
    struct Case {
        int slot;
        SlotItem item;
        std::string refusal;
    };
    // Open, Move and Delete need a team in the slot, Create and Import need an open one. Delete
    // also looks at the record: slot 2 with one loss is refused, slot 3 with four ties passes.
    const Case cases[] = {
        {1, SlotItem::Open, ""},
        {7, SlotItem::Open, tools::kHighlightTeam},
        {1, SlotItem::Create, tools::kRightClickOpenSlot},
        {7, SlotItem::Create, ""},
        {1, SlotItem::Import, tools::kRightClickOpenSlot},
        {7, SlotItem::Import, ""},
        {1, SlotItem::Move, ""},
        {7, SlotItem::Move, tools::kRightClickTeamToMove},
        {1, SlotItem::Delete, ""},
        {3, SlotItem::Delete, ""},
        {7, SlotItem::Delete, tools::kRightClickTeamToDelete},
        {2, SlotItem::Delete, tools::kTeamHasPlayed},
        {0, SlotItem::Open, tools::kHighlightTeam},  // a click beside every slot
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools::SlotMenuRefusal(teams, c.slot, c.item), c.refusal)
            << "slot " << c.slot << " item " << static_cast<int>(c.item);
}

TEST(TeamSlotCommands, TeamsMenuRefusesAFullOrEmptyLeague) {
    core::TeamTable teams(core::kTeamTableSize);
    using tools::TeamsCommand;
    // With no team in the table there is nothing to move or delete, but creating the first one is
    // allowed.
    EXPECT_EQ(tools::TeamsMenuRefusal(teams, TeamsCommand::Move), tools::kLeagueEmpty);
    EXPECT_EQ(tools::TeamsMenuRefusal(teams, TeamsCommand::Delete), tools::kLeagueEmpty);
    EXPECT_EQ(tools::TeamsMenuRefusal(teams, TeamsCommand::Create), "");
    // One below the limit: 287 teams leave slot 288 open, so Create still passes. Filling that
    // slot turns the same call into a refusal.
    for (int t = 1; t <= 287; ++t) teams[static_cast<std::size_t>(t)].Active = 1;
    EXPECT_EQ(tools::TeamsMenuRefusal(teams, TeamsCommand::Create), "");
    teams[288].Active = 1;
    EXPECT_EQ(tools::CountActiveTeams(teams), 288);
    EXPECT_EQ(tools::TeamsMenuRefusal(teams, TeamsCommand::Create), tools::kLeagueFull);
    EXPECT_EQ(tools::TeamsMenuRefusal(teams, TeamsCommand::Import), tools::kLeagueFull);
    // Moving is allowed in a full league, as it does not add a team.
    EXPECT_EQ(tools::TeamsMenuRefusal(teams, TeamsCommand::Move), "");
}

TEST(TeamSlotCommands, CreateMakesANumberedTeamSavedAtOnce) {
    SlotFixture f;
    // City and nickname both take this name, and the abbreviation is "N" and the slot number.
    EXPECT_EQ(tools::NewSlotTeamName(7), "Team 7");
    tools::CreateSlotTeam(f.league, 7, 2025, f.shots());
    // Loaded from the folder without a save in the test, so CreateSlotTeam itself must have
    // written the team.
    core::League again;
    core::LoadLeague(again, f.fx.folder, f.era);
    EXPECT_EQ(again.Teams[7].Active, 1);
    EXPECT_EQ(platform::TrimSpaces(again.Teams[7].City), "Team 7");
    EXPECT_EQ(platform::TrimSpaces(again.Teams[7].Nickname), "Team 7");
    EXPECT_EQ(platform::TrimSpaces(again.Teams[7].Abbreviation), "N7");
    // The caller's league is updated along with the files: the four teams of the fixture become
    // five.
    EXPECT_EQ(f.league.TeamTables.ActiveTeamCount, 5);
}

TEST(TeamSlotCommands, DeletableTeamsAreTheUnplayedByCharacterCode) {
    core::TeamTable teams(core::kTeamTableSize);
    const std::pair<int, const char*> named[] = {{1, "boston"}, {2, "Albany"}, {3, "Chicago"}, {4, "Played"}};
    for (const auto& [slot, city] : named) {
        teams[static_cast<std::size_t>(slot)].Active = 1;
        teams[static_cast<std::size_t>(slot)].City = std::string(city) + "   ";
    }
    teams[4].ReplayWins = 1;
    teams[3].ReplayOvertimeLosses = 2;  // still listed: no win and no loss
    // Capitals come before small letters in character code, so "boston" goes last: Albany 2,
    // Chicago 3, boston 1. Slot 4 is left out for its one win.
    EXPECT_EQ(tools::DeletableTeams(teams), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(tools::DeleteTeamsQuestion(2), "Teams to delete: 2?");
    EXPECT_EQ(tools::DeleteTeamsConfirmation(2), "Please confirm. Teams to delete: 2?");
    EXPECT_EQ(tools::TeamsDeletedMessage(2), "Teams Deleted: 2");
}

TEST(TeamSlotCommands, DeleteFreesTheSlotTakesItsPlayersOutAndDropsItsGames) {
    SlotFixture f;
    // Counts the games a team appears in, as visitor or at home; each comparison adds 0 or 1.
    auto naming = [](const std::vector<core::GameRecord>& games, int team) {
        int n = 0;
        for (const core::GameRecord& g : games) n += (g.VisitorTeam == team) + (g.HomeTeam == team);
        return n;
    };
    // Without this the later check for zero games would pass on a schedule that never named team
    // 2.
    ASSERT_GT(naming(f.league.ScheduleGames, 2), 0);
    const int othersBefore = naming(f.league.ScheduleGames, 1);
    const std::size_t gamesBefore = f.league.ScheduleGames.size();
    // Values for comparison are taken before the delete, since it changes the league in place.
    const std::string otherCity = f.league.Teams[3].City;

    ASSERT_TRUE(tools::DeleteTeam(f.league, 2, f.shots()));

    core::League again;
    core::LoadLeague(again, f.fx.folder, f.era);
    EXPECT_EQ(again.Teams[2].Active, 0);
    EXPECT_EQ(platform::TrimSpaces(again.Teams[2].City), "");
    EXPECT_EQ(again.Teams[2].ReplayWins + again.Teams[2].ReplayLosses, 0);
    EXPECT_EQ(again.Teams[3].City, otherCity);
    // The numbers come from the fixture's own list, because the deleted team's roster can no
    // longer be asked. The player records stay in the file with team number 0.
    for (int s = 1; s <= 3; ++s) {
        const int number = f.fx.rosterPlayer(2, s);
        EXPECT_EQ(core::readPlayer(f.fx.folder, static_cast<std::size_t>(number)).TeamNumber, 0) << s;
    }
    EXPECT_EQ(core::readPlayer(f.fx.folder, static_cast<std::size_t>(f.fx.rosterPlayer(3, 1))).TeamNumber, 3);
    EXPECT_EQ(naming(again.ScheduleGames, 2), 0);
    EXPECT_LT(again.ScheduleGames.size(), gamesBefore);
    EXPECT_LT(naming(again.ScheduleGames, 1), othersBefore);  // only the games against team 2 went
    // Team 1 also plays teams other than 2, and those games must survive.
    EXPECT_GT(naming(again.ScheduleGames, 1), 0);
    EXPECT_EQ(f.league.TeamTables.ActiveTeamCount, 3);
}

TEST(TeamSlotCommands, ATeamThatHasPlayedIsNeverDeleted) {
    SlotFixture f;
    // The win is set in memory and saved, so the refusal holds whichever of the two is looked at.
    f.league.Teams[2].ReplayWins = 1;
    core::SaveTeams(f.fx.folder, f.league.Teams);
    const core::PlayerRecord before =
        core::readPlayer(f.fx.folder, static_cast<std::size_t>(f.fx.rosterPlayer(2, 1)));
    // A refusal is a false result with no change, for a team that has played as well as for a slot
    // without a team.
    EXPECT_FALSE(tools::DeleteTeam(f.league, 2, f.shots()));
    EXPECT_FALSE(tools::DeleteTeam(f.league, 9, f.shots()));  // an open slot
    core::League again;
    core::LoadLeague(again, f.fx.folder, f.era);
    // Read back from disk to show that the refused call neither freed the slot nor took the first
    // player off the team.
    EXPECT_EQ(again.Teams[2].Active, 1);
    EXPECT_EQ(core::readPlayer(f.fx.folder, static_cast<std::size_t>(f.fx.rosterPlayer(2, 1))).TeamNumber,
              before.TeamNumber);
}

}  // namespace
