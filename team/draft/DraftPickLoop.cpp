/*
 * Drives the draft from one open pick to the next, with the DraftState passed in as the shared
 * memory between calls. ContinueDraft finds a pick, puts its team on the clock and either makes a
 * computer pick or returns with the reason it stopped. After a stop at a human's turn, the round,
 * pick and team left in the state are what DraftPlayer works from once SelectedSlot names a
 * player. DraftPlayer then hands control back to ContinueDraft in a round-by-round draft, so one
 * human pick can set off a run of computer picks.
 */
#include "team/draft/DraftPickLoop.h"

#include <algorithm>

#include "core/records/TeamFiles.h"
#include "team/draft/ComputerDraftChoice.h"
#include "team/draft/PlacePlayer.h"

namespace team::draft {

namespace {

// The values of DraftGMType that the loop acts on; another value ends it with UnknownManager.
constexpr int kHumanManager = 0;
constexpr int kComputerManager = 1;

// The team's next load rebuilds its depth charts and lines around the new player.
void requestRebuild(core::League& league, int team) {
    // Checked access: a team without a plan throws std::out_of_range instead of changing foreign
    // memory.
    core::GamePlanRecord& plan = league.Plans.at(static_cast<std::size_t>(team));
    plan.DepthRebuildFlag = 1;
    core::SaveGamePlan(league.LeagueFolder, team, plan);
}

}  // namespace

bool FindNextPick(DraftState& state, int* lastFullRound) {
    if (lastFullRound) *lastFullRound = 0;
    const int rounds = std::min(state.RoundCount(), kDraftRounds);
    for (int round = 1; round <= rounds; ++round) {
        for (int pick = 1; pick <= kDraftPicks; ++pick) {
            // Cells without a team are stepped over, so a round may have fewer than 255 picks or
            // gaps in it. With rounds 1 and 2 made and pick 4 of round 3 open, the result is round
            // 3, pick 4 and lastFullRound 2.
            if (state.PickTeam(round, pick) != 0 && state.PickPlayer(round, pick) == 0) {
                state.DraftRound = round;
                state.DraftPickNo = pick;
                return true;
            }
        }
        if (lastFullRound) *lastFullRound = round;
    }
    // One past the end. Pick 256 is no register cell, so PickTeam reads 0 there and DraftPlayer
    // refuses a round-by-round pick.
    state.DraftRound = rounds + 1;
    state.DraftPickNo = kDraftPicks + 1;
    return false;
}

LoopResult ContinueDraft(core::TeamLoad& load, DraftState& state) {
    core::League& league = load.league;
    LoopResult result;
    for (;;) {
        // Saving at the top puts the previous pass's pick on disk before the next one starts, and
        // also before each of the returns below.
        core::SaveDraftFiles(league.LeagueFolder, state.files);
        // Cleared first, so a stop before a team is found leaves nobody on the clock and
        // DraftPlayer asks for a team.
        state.DraftTeamOnClock = 0;
        state.PlayersLeftCt = CountFreeAgents(league.Players);
        // A draft whose last pick took the last free agent ended as planned: it is complete,
        // and running out of players is the fault only while a pick is still open.
        int fullRound = 0;
        const bool found = FindNextPick(state, &fullRound);
        if (fullRound > 0) result.pickLabel = "Round:" + std::to_string(fullRound);
        if (!found) {
            result.stop = DraftStop::DraftComplete;
            result.notice = DraftNotice{"Round-By-Round Draft Is Complete!"};
            return result;
        }
        if (state.PlayersLeftCt == 0) {
            result.stop = DraftStop::NoFreeAgents;
            result.notice = DraftNotice{"No remaining free agents!", true};
            return result;
        }
        const int team = state.PickTeam(state.DraftRound, state.DraftPickNo);
        state.DraftTeamOnClock = team;
        const int manager = state.settings().DraftGMType.at(static_cast<std::size_t>(team));
        if (manager == kHumanManager) {
            result.stop = DraftStop::HumanTurn;
            return result;
        }
        if (manager != kComputerManager) {
            result.stop = DraftStop::UnknownManager;
            return result;
        }

        ComputerSuggestPlayer(load, state);
        state.SelectedSlot = state.SuggestedPlayer;
        const PlaceResult placed = PutPlayerOnTeam(load, state);
        // The cell still has no player here, so the next run comes back to this same pick.
        if (placed.outcome != PlaceOutcome::Placed) {
            result.stop = DraftStop::PickFailed;
            result.notice = placed.notice;
            return result;
        }
        // Without this the next FindNextPick would return the same cell, and the loop would pick
        // for it again.
        state.SetPickPlayer(state.DraftRound, state.DraftPickNo, state.SuggestedPlayer);
        requestRebuild(league, team);
        ++result.picksMade;
    }
}

HumanPickResult DraftPlayer(core::TeamLoad& load, DraftState& state) {
    HumanPickResult result;
    if (state.DraftTeamOnClock == 0) {
        result.notice = DraftNotice{"You must specify a team!"};
        return result;
    }
    if (state.SelectedSlot == 0) {
        result.notice = DraftNotice{"You must specify a player!"};
        return result;
    }
    const bool roundByRound = state.settings().DraftMode == kRoundByRound;
    // Tested before PutPlayerOnTeam, because afterwards the player would be on a roster with no
    // cell to record him in.
    if (roundByRound && (state.DraftRound == 0 || state.DraftPickNo == 0 ||
                         state.PickTeam(state.DraftRound, state.DraftPickNo) == 0)) {
        result.notice = DraftNotice{
            "You must specify the number of rounds and drafting order for a round by round draft."};
        return result;
    }

    const PlaceResult placed = PutPlayerOnTeam(load, state);
    if (placed.outcome != PlaceOutcome::Placed) {
        result.notice = placed.notice;
        return result;
    }
    result.placed = true;
    const int player = state.SelectedSlot;
    if (roundByRound) {
        state.SetPickPlayer(state.DraftRound, state.DraftPickNo, player);
        // The first pass of the loop saves the draft files, which puts this human pick on disk.
        result.loop = ContinueDraft(load, state);
    } else {
        core::DraftLogPicksRecord& log = state.files.DraftLogPicks;
        for (std::size_t i = 0; i < log.ManualPickTeam.size(); ++i) {
            // Team 0 marks a free log entry. The break keeps the player from filling the remaining
            // ones too.
            if (log.ManualPickTeam[i] != 0) continue;
            log.ManualPickTeam[i] = static_cast<std::int16_t>(state.DraftTeamOnClock);
            log.ManualPickPlayer[i] = static_cast<std::int16_t>(player);
            break;
        }
        core::SaveDraftFiles(load.league.LeagueFolder, state.files);
    }
    // Also drops the number that computer picks in ContinueDraft may have left here, so the next
    // "Draft" needs a fresh choice.
    state.SelectedSlot = 0;
    return result;
}

}  // namespace team::draft
