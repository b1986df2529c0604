/*
 * Puts the selected free agent on the roster of the team on the clock. The checks come first, and
 * each refusal goes through one helper that raises the stop flag and returns the notice. Once a
 * roster entry is found, the team record is saved, then the player's record is changed and
 * written, and last the pick is noted in the draft state.
 */
#include "team/draft/PlacePlayer.h"

#include <string>

#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoadFinish.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "team/admin/TransactionDates.h"
#include "team/draft/FreeAgentList.h"

namespace team::draft {

namespace {

// A player who has left the team gives up his entry only while he has played at most this many
// games of the replayed season for it.
constexpr int kMostGamesDisplaced = 80;

// Reads the record from the team file, not from the league's copy in memory. The team number is
// used as the slot unchecked, so the caller must have tested its range.
core::TeamRecord readTeamRecord(const core::League& league, int team) {
    core::RecordSlotReader teams(platform::findInFolder(league.LeagueFolder, core::kTeamFileName),
                                 core::TeamRecord::kLength);
    return platform::unpackRecord<core::TeamRecord>(teams.read(static_cast<std::size_t>(team)));
}

// A player number of 0 marks a free entry. Slots count from 1, so a result of 0 can mean a full
// roster.
int emptyRosterEntry(const core::TeamRecord& record) {
    for (int slot = 1; slot <= core::kRosterSlots; ++slot)
        if (record.RosterPlayer(slot) == 0) return slot;
    return 0;
}

// The entry of a player who has left the team: at the lowest games threshold that finds any,
// the highest such slot.
int leftPlayerEntry(const core::GameSides& sides, int team) {
    // Raising the threshold one game at a time gives up the player with the fewest games first. If
    // slots 5 and 9 hold left players with 3 games and slot 12 one with 7, the search ends at 3
    // and returns 9. Players with 0 games and 1 game rank alike, as the count starts at 1.
    for (int most = 1; most <= kMostGamesDisplaced; ++most) {
        int found = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = sides.SidePlayers[1][static_cast<std::size_t>(slot)];
            if (p.stats(2).GamesPlayed <= most && p.TeamNumber != team) found = slot;
        }
        if (found != 0) return found;
    }
    return 0;
}

PlaceResult stopped(DraftState& state, PlaceOutcome outcome, DraftNotice notice) {
    state.DraftStopFlag = true;
    return {outcome, std::move(notice), 0};
}

}  // namespace

// Changes the record in memory only; the caller has to write it.
void ClearTeamSettings(core::PlayerRecord& p) {
    p.AlwaysActiveWhenAvailable = 0;
    p.SavedForwardPlaces.fill(0);
    p.SavedDefencePlaces.fill(0);
    p.ExtraAttackerOrder = 0;
    p.ShootoutOrder = 0;
    p.LeftWingDepth = 0;
    p.RightWingDepth = 0;
    p.CentreDepth = 0;
    p.DefenceDepth = 0;
    p.GoaliePriority = 0;
    p.PowerPlayForwardDepth1 = 0;
    p.PowerPlayForwardDepth3 = 0;
    p.PowerPlayForwardDepth2 = 0;
    p.PowerPlayDefenceDepth = 0;
    p.PenaltyKillDepth.fill(0);
    p.PlanForwardPlaces.fill(0);
    p.PlanDefencePlaces.fill(0);
}

PlaceResult PutPlayerOnTeam(core::TeamLoad& load, DraftState& state) {
    core::League& league = load.league;
    const int team = state.DraftTeamOnClock;
    // Cleared at the start of each call, so after the return it is set only if this placement was
    // refused.
    state.DraftStopFlag = false;

    // Counted before the placement, so the selected player is still among them if he was a free
    // agent.
    state.PlayersLeftCt = CountFreeAgents(league.Players);
    if (state.PlayersLeftCt == 0)
        return stopped(state, PlaceOutcome::NoFreeAgents, {"No remaining free agents!", true, false});

    const int player = state.SelectedSlot;
    if (player <= 0 || static_cast<std::size_t>(player) >= league.Players.size())
        return stopped(state, PlaceOutcome::NoPlayerSelected,
                       {"No Player Selected: " + DraftTeamName(league, team) + "!", true, true});
    if (team < 1 || team > core::kMaxTeams)
        return stopped(state, PlaceOutcome::Refused, {"You must specify a team!", false, false});
    // The draft log and register keep player numbers as 16-bit Integers.
    if (player > kHighestPickPlayer)
        return stopped(state, PlaceOutcome::Refused,
                       {"Player " + std::to_string(player) +
                            " cannot be drafted: the draft files hold player numbers up to " +
                            std::to_string(kHighestPickPlayer) + ".",
                        false, false});

    // Read only after the team's range is checked, since the number picks the file slot.
    core::TeamRecord record = readTeamRecord(league, team);
    int openSlot = emptyRosterEntry(record);
    if (openSlot == 0) {
        // The entries of players who have left are read from the receiving team itself.
        load.CurrentTeam = team;
        // Side 1 is the side leftPlayerEntry searches, so the team must be loaded there.
        load.CurrentSide = 1;
        load.sides.SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(load);
        openSlot = leftPlayerEntry(load.sides, team);
        // Read again after the load, so that the new entry goes into the record as the file then
        // holds it.
        record = readTeamRecord(league, team);
    }
    if (openSlot == 0)
        return stopped(state, PlaceOutcome::FullRoster,
                       {DraftTeamName(league, team) + " has a full roster!"});

    // Fills the empty entry or replaces the number of the player who left. The limit tested above
    // keeps the number within 16 bits.
    record.RosterPlayer(openSlot) = static_cast<std::int16_t>(player);
    core::SaveTeamRecord(league.LeagueFolder, team, record);
    // The copy in memory follows the save, so it keeps its old roster if the save throws.
    league.Teams[static_cast<std::size_t>(team)] = record;

    core::PlayerRecord& p = league.Players[static_cast<std::size_t>(player)];
    ClearTeamSettings(p);
    HittingConversion(p);
    p.TeamNumber = static_cast<std::int16_t>(team);
    RecordJoining(p, TransactionDay(league));
    // Written after all the changes above, or the file would miss the new team and the cleared
    // settings.
    core::writePlayer(league.LeagueFolder, static_cast<std::size_t>(player), p);

    // Outside the round-by-round mode, or with no round or pick under way, the player joins the
    // team without a pick being noted.
    if (state.settings().DraftMode == kRoundByRound && state.DraftRound > 0 && state.DraftPickNo > 0)
        state.SetPickPlayer(state.DraftRound, state.DraftPickNo, player);
    return {PlaceOutcome::Placed, {}, openSlot};
}

}  // namespace team::draft
