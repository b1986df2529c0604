/*
 * Checks and carries out the creating and deleting of teams in the league's slots. The refusal
 * functions only read the team table and return a message, while CreateSlotTeam and DeleteTeam
 * change the league's files and then reload the tables from them. An Active flag of 1 marks a slot
 * as taken throughout, and TeamHasPlayed is the common bar to deletion.
 */
#include "tools/organiser/TeamSlotCommands.h"

#include <utility>

#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/records/ZeroStatistics.h"
#include "core/settings/Setup.h"
#include "platform/Text.h"

namespace tools {

namespace {

// The range tests come before the lookup, so slots out of range are simply no team, and code that
// has passed this test may index the table with the slot.
bool isTeam(const core::TeamTable& teams, int slot) {
    return slot >= 1 && slot < static_cast<int>(teams.size()) &&
           teams[static_cast<std::size_t>(slot)].Active == 1;
}

// Counts the way a number is written with its leading sign place: " 2".
std::string signedNumber(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// Reads from the league folder, not from memory, so a change to a team must be saved before this
// is called.
void reloadTeams(core::League& league, const core::EraShotLookup& era) {
    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables, era);
}

}  // namespace

std::string SlotMenuRefusal(const core::TeamTable& teams, int slot, SlotItem item) {
    const bool team = isTeam(teams, slot);
    switch (item) {
        case SlotItem::Open:
            return team ? std::string() : kHighlightTeam;
        case SlotItem::Create:
        case SlotItem::Import:
            return team ? kRightClickOpenSlot : std::string();
        case SlotItem::Move:
            return team ? std::string() : kRightClickTeamToMove;
        case SlotItem::Delete:
            // This return must come first: the lookup below needs a slot that lies within the
            // table.
            if (!team) return kRightClickTeamToDelete;
            // As in the Delete Teams window: the played games keep the team's number, so a team
            // made later in the freed slot would inherit them.
            return TeamHasPlayed(teams[static_cast<std::size_t>(slot)]) ? kTeamHasPlayed : std::string();
    }
    return {};
}

int CountActiveTeams(const core::TeamTable& teams) {
    int count = 0;
    for (int t = 1; t <= core::kMaxTeams; ++t)
        if (isTeam(teams, t)) ++count;
    return count;
}

std::string TeamsMenuRefusal(const core::TeamTable& teams, TeamsCommand command) {
    const int count = CountActiveTeams(teams);
    switch (command) {
        case TeamsCommand::Create:
        case TeamsCommand::Import:
            return count >= core::kMaxTeams ? kLeagueFull : std::string();
        case TeamsCommand::Move:
        case TeamsCommand::Delete:
            return count == 0 ? kLeagueEmpty : std::string();
    }
    return {};
}

std::string NewSlotTeamName(int slot) { return "Team" + signedNumber(slot); }

bool TeamHasPlayed(const core::TeamRecord& team) { return team.ReplayWins + team.ReplayLosses > 0; }

// Does not itself test that the slot is open; SlotMenuRefusal answers that for the Create item.
void CreateSlotTeam(core::League& league, int slot, int editionYear, const core::EraShotLookup& era) {
    core::InitializeNewTeam(league.LeagueFolder, league.Teams, league.Plans, slot, NewSlotTeamName(slot),
                            editionYear);
    reloadTeams(league, era);
}

// names runs parallel to list, so both are swapped together. Teams with equal cities may lose
// their slot order: slots 1 "B", 2 "B" and 3 "A" come out as 3, 2, 1.
std::vector<int> DeletableTeams(const core::TeamTable& teams) {
    std::vector<int> list;
    std::vector<std::string> names;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!isTeam(teams, t) || TeamHasPlayed(teams[static_cast<std::size_t>(t)])) continue;
        list.push_back(t);
        names.push_back(platform::TrimSpaces(teams[static_cast<std::size_t>(t)].City));
    }
    // Character codes, not letters: upper case sorts before lower case.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j)
            if (names[i] > names[j]) {
                std::swap(names[i], names[j]);
                std::swap(list[i], list[j]);
            }
    return list;
}

std::string DeleteTeamsQuestion(int count) { return "Teams to delete:" + signedNumber(count) + "?"; }
std::string DeleteTeamsConfirmation(int count) {
    return "Please confirm. Teams to delete:" + signedNumber(count) + "?";
}
std::string TeamsDeletedMessage(int count) { return "Teams Deleted:" + signedNumber(count); }

// Works in a fixed order: players, team record, schedule, then the reloads. The test is repeated
// here, so a caller that skipped the menu checks still cannot delete a team that has played.
bool DeleteTeam(core::League& league, int team, const core::EraShotLookup& era) {
    if (!isTeam(league.Teams, team) || TeamHasPlayed(league.Teams[static_cast<std::size_t>(team)]))
        return false;
    // A copy, so league.Teams keeps the old team if reading or writing a file throws before the
    // new record is saved.
    core::TeamRecord record = league.Teams[static_cast<std::size_t>(team)];

    // Its players leave the league's teams without becoming free agents.
    std::vector<core::PlayerRecord> players;
    std::vector<std::size_t> numbers;
    // All players are read before any is written, so a failed read leaves the files as they were.
    // Empty roster places are passed over, and so is a player whose own record names another team.
    for (int s = 1; s <= core::kRosterSlots; ++s) {
        const int number = record.RosterPlayer(s);
        if (number <= 0) continue;
        core::PlayerRecord p = core::readPlayer(league.LeagueFolder, static_cast<std::size_t>(number));
        if (p.TeamNumber != team) continue;
        p.TeamNumber = 0;
        players.push_back(std::move(p));
        numbers.push_back(static_cast<std::size_t>(number));
    }
    // Each entry points into players, so this list is built only when players is complete; a later
    // push_back could move the records and leave the pointers dangling.
    std::vector<core::PlayerToWrite> writes;
    for (std::size_t i = 0; i < players.size(); ++i) writes.push_back({numbers[i], &players[i]});
    if (!writes.empty()) core::writePlayers(league.LeagueFolder, writes);
    // The copies in memory follow once the file is written. Numbers beyond the loaded player list
    // have no copy to change.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] < league.Players.size()) league.Players[numbers[i]].TeamNumber = 0;

    // Clearing this flag is what opens the slot for isTeam, and so for the counts and lists built
    // on it.
    record.Active = 0;
    record.City.clear();
    record.Nickname.clear();
    record.Abbreviation.clear();
    record.CoachName.clear();
    core::ZeroTeam(record);
    // Must come before reloadTeams, which would otherwise read the old team back from the file.
    core::SaveTeamRecord(league.LeagueFolder, team, record);
    league.Teams[static_cast<std::size_t>(team)] = record;

    bool scheduled = false;
    // Games are marked "D" and lose both teams, but stay in the list, so nothing shifts during the
    // loop. The opponent loses the game as well.
    for (core::GameRecord& g : league.ScheduleGames) {
        if (g.VisitorTeam != team && g.HomeTeam != team) continue;
        g.Status = "D";
        g.VisitorTeam = 0;
        g.HomeTeam = 0;
        scheduled = true;
    }
    // The schedule file is left alone when the team had no games in it.
    if (scheduled)
        core::SaveSchedule(league.LeagueFolder, league.Rules.ScheduleFileText, league.ScheduleGames,
                           league.CalendarYear, static_cast<std::int16_t>(league.LeagueYear()));
    reloadTeams(league, era);
    // Comes after reloadTeams because the schedule is loaded against a view of league.Teams, which
    // must already show the slot as open.
    if (scheduled)
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
    return true;
}

}  // namespace tools
