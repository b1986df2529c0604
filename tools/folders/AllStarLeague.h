#pragma once
// The all-star league of a regular season in progress: a league folder "-All-Star" inside the
// league folder with two teams, "East" and "West", each holding the best players of its half of
// the league's divisions, ready for an all-star game with the ordinary game and report commands.
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "reports/AwardLists.h"

namespace tools::folders {

inline constexpr const char* kAllStarFolderName = "-All-Star";
inline constexpr int kEast = 1;
inline constexpr int kWest = 2;

// The divisions holding an active team, and the first division of the West: the one at which the
// running count of divisions in use passes half of them (0 while fewer than two are in use).
struct AllStarSplit {
    int DivisionsInUse = 0;
    int SplitDivision = 0;
};
AllStarSplit SplitDivisions(const core::League& league);

struct AllStarPick {
    int Player = 0;     // number in the league's player file
    int Side = 0;       // kEast or kWest
    int NewNumber = 0;  // record number in the all-star player file, 1.. in pick order
};

// The picks of both sides from the ranked lists: per side 4 left wings, 4 centres, 4 right wings,
// two passes of 3 defencemen and 3 goalies, each the best on that side not picked yet. A player of
// team 0 counts as East; one of no team (above 288) is never picked.
std::vector<AllStarPick> PickAllStars(const reports::AllStarTables& ranked, const core::League& league,
                                      int splitDivision);

struct AllStarHooks {
    std::function<void(const std::string& text, const std::string& title)> Message;
    std::function<bool(const std::string& text, const std::string& title)> AskYesNo;  // true for Yes
    std::function<void(bool wait)> WaitCursor;
    // The opening screen gathered and painted again once another league is active.
    std::function<void()> RefreshNews;
};

struct AllStarOutcome {
    bool Switched = false;  // the all-star folder is the active league
    bool Built = false;     // its files were written in this run
    std::vector<std::string> messages;
};

// The menu command: its checks, the question, the folder, the picks, the files and the switch.
AllStarOutcome CreateAllStarFolder(core::Session& session, const AllStarHooks& hooks);

}  // namespace tools::folders
