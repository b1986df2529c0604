#pragma once
// The player availability window without its window: the team's active and injured counts,
// what is shown of the chosen player, and the edits of his availability. Every edit acts on
// the player chosen in the window's own list (SelectedSlot); with none chosen it is refused.
#include <array>
#include <string>

#include "team/roster/RosterScreen.h"

namespace team {

struct ActiveCounts {
    int forwards = 0, defencemen = 0, goalies = 0;
    int injuredForwards = 0, injuredDefencemen = 0, injuredGoalies = 0;
    int skaters() const { return forwards + defencemen; }
    int total() const { return forwards + defencemen + goalies; }
};
ActiveCounts ActiveCountDisplay(const RosterScreen& s);

// What the window shows of one player.
struct AvailabilityView {
    std::array<std::string, 7> PlayerGridRow;  // last name, Off, In, Out, Pass, Skt, Def
    std::string EstimateToi;                   // "Estimated TOI: 10-14"
    std::string Lines;                         // unit names, one a line
    std::string Depth;                         // depth places, one a line
};
AvailabilityView DisplayPlayer(const RosterScreen& s, int slot);

// The edits; each returns false (and changes nothing) when no player is chosen.
enum class AvailabilityField { ActiveStartMonth, ActiveStartDay, ActiveEndMonth, ActiveEndDay };
bool SetActive(RosterScreen& s, bool active);
bool SetAlwaysActiveWhenAvailable(RosterScreen& s, bool on);
bool SetOnlyActiveInEmergencies(RosterScreen& s, bool on);
bool SetActiveSpan(RosterScreen& s, AvailabilityField field, int listIndex);
// Inactive period k (1..5), entry 0 start month, 1 start day, 2 stop month, 3 stop day; item 0 = none.
bool SetInactivePart(RosterScreen& s, int period, int part, int item);
bool ClearInactiveDates(RosterScreen& s);

inline constexpr const char* kHighlightPlayer = "You must highlight a player!";

}  // namespace team
