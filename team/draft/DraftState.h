#pragma once
// The draft state the draft room, the draft order and the general managers windows share: the
// two draft files in memory (read and written through core::LoadDraftFiles / SaveDraftFiles)
// with the draft's working values (team on the clock, pick being made, chosen player ...).
//
// The draft room keeps one DraftState for as long as it is open and hands it to the routines
// of team/draft: PutPlayerOnTeam (sign a free agent, draft a player), ContinueDraft and
// DraftPlayer (continue the draft, the human pick), CancelPick (cancel a pick),
// ComputerSuggestPlayer (the computer's choice).
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/DraftFiles.h"
#include "core/records/PlayerFile.h"

namespace core {
struct League;
}

namespace team::draft {

inline constexpr int kDraftRounds = 35;
// Picks per round the register can name a team for (its team cells are bytes).
inline constexpr int kDraftPicks = 255;
inline constexpr int kManualPicks = 8000;
// What the register's cells can hold: a team in a byte, a player in a 16-bit Integer.
inline constexpr int kHighestPickTeam = 255;
inline constexpr int kHighestPickPlayer = 32767;
inline constexpr int kFreeAgentTeam = 999;

// DraftMode values.
inline constexpr int kManualDraft = 1;
inline constexpr int kRoundByRound = 2;
// DraftStyle values.
inline constexpr int kLoopStyle = 1;
inline constexpr int kStandardStyle = 2;

// A message for the user: the draft windows show it with the text as its title unless
// `programTitle` asks for the program's own title.
struct DraftNotice {
    std::string text;
    bool critical = false;
    bool programTitle = false;
};

struct DraftState {
    core::DraftFiles files;
    int DraftTeamOnClock = 0;  // 0: no team
    int DraftRound = 0;        // the pick being made, or the order cell last clicked
    int DraftPickNo = 0;
    int SuggestedPlayer = 0;  // the computer's choice, 0 for none
    int SelectedSlot = 0;     // the chosen player's number, 0 for none
    int PlayersLeftCt = 0;    // free agents counted by the last pick
    bool DraftStopFlag = false;
    // The value of each player number (his stored salary); element n = player n.
    std::vector<double> AgentValue;

    core::DraftLogHeaderRecord& settings() { return files.DraftLogHeader; }
    const core::DraftLogHeaderRecord& settings() const { return files.DraftLogHeader; }
    int RoundCount() const { return files.DraftLogHeader.RoundCount; }

    // The register's cells, round 1..35 and pick 1..255; any other cell reads 0 and is never set.
    int PickTeam(int round, int pick) const;
    int PickPlayer(int round, int pick) const;
    void SetPickTeam(int round, int pick, int team);
    void SetPickPlayer(int round, int pick, int player);
};

bool IsPickCell(int round, int pick);

// Players 1..n of the table whose team number is 999.
int CountFreeAgents(const core::LeaguePlayers& players);

// The active teams (1..288) sorted by their 20-character name: the draft windows' team lists.
std::vector<int> DraftTeamsOf(const core::League& league);

// Name of team `team` without trailing blanks ("" outside the table).
std::string DraftTeamName(const core::League& league, int team);

}  // namespace team::draft
