#pragma once
// The daily starting goalie plan of the roster screen's "Daily" tab, and the team's saved
// dressed lists. Both live in the team's game plan and reach the league file with SaveTeam.
#include <functional>
#include <string>
#include <vector>

#include "platform/Grid.h"
#include "team/lines/LineEditing.h"

namespace team {

struct DailyGoalieGrid {
    platform::Grid GoalieDailyGrid{1, 3, 1, 0};
    std::vector<int> GoalieRowMonth{0};  // per grid row: season month, or playoff round
    std::vector<int> GoalieRowDay{0};    // per grid row: day, or game of the series
};

// Rebuilds the plan's grid: one row per scheduled game of the team (a playoff league: 28 rows).
void DisplayDailyGoalieGrid(RosterScreen& s, DailyGoalieGrid& g);
// A press on a row: the held player becomes the row's starter (left) or the row is cleared
// (right). A skater asks first whether to play him out of position.
PressResult PressDailyGoalieGrid(RosterScreen& s, DailyGoalieGrid& g, int row, MouseButton button,
                                 const AskYesNo& ask);
// Asks "Clear daily goalie grid?" and on Yes empties the whole plan.
void ClearDailyGoalies(RosterScreen& s, DailyGoalieGrid& g, const AskYesNo& ask);

// --- dressed lists ---
// Stores who is dressed and fit into list n (1..5); returns the message shown afterwards.
std::string SaveDressedList(RosterScreen& s, int list);
// Dresses list n; with 15 players or fewer it asks first. Returns the message ("" when declined).
std::string LoadDressedList(RosterScreen& s, int list,
                            const std::function<bool(const std::string&)>& confirm);
void LoadPreviousGameDressedList(RosterScreen& s);

}  // namespace team
