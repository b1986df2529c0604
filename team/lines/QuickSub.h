#pragma once
// The in-game quick substitution without its window: the bench players offered for one
// on-ice position, best first, and what choosing one, Ok and Cancel do to the side's on-ice
// slots and pull state.
#include <string>
#include <vector>

#include "team/roster/RosterScreen.h"

namespace team {

struct QuickSub {
    explicit QuickSub(RosterScreen& screen) : s(screen) {}
    RosterScreen& s;
    int QuickSubPosition = 1;  // 1 LW, 2 C, 3 RW, 4 LD, 5 RD, 6 goalie or extra attacker
    int SavedExtraAttacker = 0;
    int SavedGoalieSlot = 0;
    bool PullGoalie = false;  // the "Pull Goalie" box
    std::vector<int> CandidateSlots;
    std::vector<int> CandidateKeys;
    std::vector<std::string> Lines;  // the list's lines, in candidate order

    // Remembers the pull state and goalie for Cancel, sets the box and builds the list.
    void Open(int position);
    // Applies the box to the pull state (goalie position) and rebuilds the list.
    void DisplaySubs();
    // Puts the candidate of list line `index` on the ice; false when no line is chosen.
    bool Substitute(int index);
    // The refusal of Ok for the goalie position ("" when the window may close).
    std::string OkMessage() const;
    // Cancel and the window's close box: the pull state and goalie as they were at opening.
    void Cancel();
};

}  // namespace team
