#pragma once
// A team's strategy settings as the strategy window shows them: the values of its controls as
// plain data, how a team's game plan is shown on them (LoadCoach, with its repairs) and stored
// back from them (Save), the descriptive texts of the values, the per-side copies a game keeps,
// and the export of a game plan file. The window (team/ui/TeamStrategyWindow) draws and edits these.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/teamload/TeamLoad.h"

namespace team {

// The controls of the "Strategies", "Line Strategy" (its preference frame) and
// "3rd Period Adjustments" tabs that Save stores. List indexes are -1 for no selection.
struct StrategyControls {
    int FaceoffOption = 0;                // 0 "Always Use Center", 1 "Use Top Rated Players ..."
    std::array<int, 4> YankGoalieList{};  // periods 1..3
    int OffenseOption = 0;                // 0 Balanced, 1 Point Emphasis, 2 Cycle Low, 3 Defensive
    int ZoneEntryScroll = 3;
    int ForecheckScroll = 4;
    int PKForecheckScroll = 1;
    int dzDepthScroll = 3;
    int PKdzDepthScroll = 3;
    int dzAggressivenessScroll = 3;
    int PKdzAggressivenessScroll = 3;
    bool DontUseLineSpecificSettingsCheck = false;
    bool DontPullGoalieCheck = false;
    int PullTrailingByTwoScroll = 60;
    bool WaitForPossessionTrailingByTwo = false;
    int PullTrailingByOneScroll = 40;
    bool WaitForPossessionTrailingByOne = false;
    int DefenseRosterCountList = -1;
    bool BalancedMatchingOption = false;
    bool DefVsScoringOption = false;
    bool RotateLinesOption = false;
    bool FillFromDepthOption = false;
    int StartingFWDLineList = -1;
    int StartingDEFPairList = -1;
    int OffZoneFWDLineList = -1, OffZoneDEFLineList = -1, DefZoneFWDLineList = -1, DefZoneDEFLineList = -1;
    int BreakoutScroll = 4;
    // High Potential, Low Potential, Leading, Trailing, Overmatched, Undermatched, Opp Fore < 2,
    // Opp Fore > 2.
    std::array<int, 8> BreakoutAdjScroll{4, 4, 4, 4, 4, 4, 4, 4};
    std::array<bool, 4> IncreaseForecheckTrailingOneCheck{};  // 1..3: under 5, 10, 15 minutes
    std::array<bool, 4> IncreaseForecheckTrailingTwoCheck{};
    std::array<bool, 4> DecreaseForecheckLeadingOneCheck{};
    std::array<bool, 4> DecreaseForecheckLeadingTwoCheck{};
    bool NeverMoreThanTwoCheck = false;
    bool NeverLessThanOneCheck = false;
    bool NeverChangeByTwoCheck = false;
    bool DontUseWhenHumanCoachedCheck = false;
};

// Shows the plan of load.CurrentTeam: repairs a zone entry of 0 (3), a zero forecheck (the whole
// default game plan) and a penalty-kill aggressiveness of 0 (1) in the plan, then reads the
// controls' values from it. `shown` keeps what the plan does not set.
StrategyControls LoadCoach(core::TeamLoad& load, StrategyControls shown = {});
// Save's store step: writes the controls into the plan of load.CurrentTeam. Values on no
// control stay as they are.
void StoreStrategyControls(core::TeamLoad& load, const StrategyControls& c);

// The eight values a game keeps per side, copied from the plan by Save during a game.
struct SideStrategyValues {
    int OffenseSystem = 0, ZoneEntry = 0, Forecheck = 0, PKForecheck = 0;
    int DZAggressiveness = 0, PKDZAggressiveness = 0, DZDepth = 0, PKDZDepth = 0;
};
SideStrategyValues SideStrategyValuesOf(const core::GamePlanRecord& plan);

// --- descriptive texts; an empty optional leaves the label as it is ---
std::string OffenseSystemText(int option);
std::string ZoneEntryText(int value);
std::optional<std::string> ForecheckLabelText(int value);
std::optional<std::string> ForecheckText(int value);
std::optional<std::string> PKForecheckLabelText(int value);
std::optional<std::string> PKForecheckText(int value);
std::optional<std::string> DzDepthText(int value);
std::optional<std::string> DzAggressivenessText(int value);
std::string PullGoalieText(int seconds);

// --- game plan export ---
// "<Team> MM-DD-YYYY Hockey.coa" for the team's name (record text) and a date, in the UTF-8
// spelling of names on disk.
std::string ExportFileName(const std::string& teamName, int month, int day, int year);
// Writes the plan of load.CurrentTeam (with PlanTeamNumber set) as record 1 of the file
// `name` in `folder` (the league folder when empty: a team of another league writes in its own).
// The name must be a bare file name. Returns the file written; throws platform::FileError (or
// std::invalid_argument for a bad name) when it cannot be.
std::filesystem::path ExportGamePlan(core::TeamLoad& load, const std::string& name,
                                     const std::filesystem::path& folder = {});

}  // namespace team
