#pragma once
// The coach and general-manager dashboard's logic: the team list with who runs each team, the
// GM and coach switches (a coach switch keeps the schedule's coach letters in step), the limit
// lists, and the coaching and roster tools run over a chosen group of teams.
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/teamload/TeamLoad.h"

namespace team {

// The two switches of a team's game plan: 1 computer, 0 human.
inline bool ComputerGM(const core::GamePlanRecord& plan) { return plan.PlanFlags[0] == 1; }
inline bool ComputerCoach(const core::GamePlanRecord& plan) { return plan.PlanFlags[1] == 1; }

struct DashboardRow {
    int team = 0;
    std::string City;       // as stored, 20 characters
    std::string CoachName;  // as stored
    int roster = 0;         // roster entries whose player is still the team's
    int active = 0;         // of those, players not marked inactive
    bool computerGM = false;
    bool computerCoach = false;
};

// The active teams sorted by city with the exchange sort the list always used (equal cities
// may change places), each with its counts from the league's players.
std::vector<DashboardRow> DashboardTeams(const core::League& league);

// Flips the team's GM switch and writes its game plan. Throws platform::FileError.
void FlipComputerGM(core::League& league, int team);
// Flips the team's coach switch, writes its game plan, and sets the coach letter of the team's
// side in each of its scheduled games (reloaded and saved). Throws platform::FileError.
void FlipComputerCoach(core::League& league, int team);
// Every active team's GM switch; every active team's coach switch and both letters of every
// scheduled game. Throw platform::FileError.
void SetAllComputerGM(core::League& league, bool computer);
void SetAllComputerCoach(core::League& league, bool computer);

// --- the limit lists (entries counted from 0) ---
std::vector<std::string> RosterLimitEntries();  // "No Limit", "10 Players" .. "50 Players"
std::vector<std::string> SkaterLimitEntries();  // "10" .. "25", "No Limit"
std::vector<std::string> GoalieLimitEntries();  // "No Limit", "1 Goalie", "2 Goalies" ..
// The entry a stored value shows (-1 when none does) and the value an entry stores.
int RosterLimitEntry(int stored);
int RosterLimitStored(int entry);
int SkaterLimitEntry(int stored);
int GoalieLimitEntry(int stored);

enum class ToolTeams { All, Computer, Human };

struct CoachingTools {
    bool DefaultPlayerUsage = false, ComputerDepth = false, ComputerLines = false, ClearDepth = false,
         ClearLines = false, DefaultStrategy = false, LoadLineSet1 = false, ClearAlwaysActive = false,
         SetAllAvailable = false;
};
struct RosterTools {
    bool DressToLeagueLimits = false;
    bool ReduceToLeagueLimit = false;
};

struct ToolsOutcome {
    bool ok = true;
    std::string error;  // the first write that failed
    int teams = 0;      // teams changed and saved
    int released = 0;   // players released to the free-agent pool
};

// Runs the checked coaching tools, in their fixed order, on each selected active team (loaded
// into side 1 of `load`, then saved); stops at the first failed write.
ToolsOutcome RunCoachingTools(core::TeamLoad& load, const CoachingTools& tools, ToolTeams teams);
// Runs the roster tools on each selected team the same way, then reloads the league's players.
ToolsOutcome RunRosterTools(core::TeamLoad& load, const RosterTools& tools, ToolTeams teams);

}  // namespace team
