#pragma once
// The roster screen without its window: one team of one game side shown as a player grid in
// many views, with the labels around it. The window (team/ui/RosterWindow) owns one RosterScreen,
// lets it fill plain grids and label texts, and draws them; tests drive it directly.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/PositionText.h"
#include "core/records/SetupRecord.h"
#include "core/settings/PhraseTable.h"
#include "core/settings/WordLists.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Colour.h"
#include "platform/Grid.h"

namespace team {

// What the game in progress keeps per side and slot that the roster reads (all 0 outside a
// game). The game screen fills it before it opens the roster.
struct RosterGameTables {
    core::PerSlot<int> PenaltyBoxSeconds{};
    core::PerSlot<int> MisconductSeconds{};
    core::PerSlot<int> MisconductFlags{};
    core::PerSlot<int> EjectedFlags{};
    core::PerSlot<int> GameInjuryStatus{};  // above 0 hurt in this game, 99 out for the rest of it
    core::PerSlot<int> PenaltyReturnState{};
    core::PerSlot<int> PlayerEnergy{};
    core::PerSlot<int> StartingEnergy = filled(100);
    core::PerSide<std::array<int, 7>> OnIceSlots{};  // positions 1..6
    core::PerSide<int> ExtraAttacker{};
    int CurrentPeriod = 1;
    int PeriodSecondsLeft = 1200;
    std::string PlaySituation;

    static core::PerSlot<int> filled(int v) {
        core::PerSlot<int> t{};
        for (auto& side : t) side.fill(v);
        return t;
    }
};

// Which side each machine of a network game coaches; both false outside one.
struct NetworkSides {
    bool NetClient = false;
    bool NetHost = false;
    int NetClientSide = 0;
    int NetHostSide = 0;
    // Whether this machine may see and edit the usage of `side`.
    bool ownSide(int side) const {
        return (!NetClient || NetClientSide == side) && (!NetHost || NetHostSide == side);
    }
};

// The tabs of the roster grid, by index.
enum RosterTab {
    kSkatersTab,
    kForwardsTab,
    kDefensemenTab,
    kGoaliesTab,
    kStatusTab,
    kUsageTab,
    kMetricsTab,
    kHistoryTab,
    kGamesTab
};
inline constexpr const char* kRosterTabCaptions[9] = {
    "Skaters", "Forwards", "Defensemen", "Goalies", "Status", "Usage", "Metrics", "History", "Games"};

// The view kinds of the roster grid.
enum RosterViewKind {
    kStatsView = 1,
    kRatingsView,
    kStatsRatingsView,
    kGoalieView,
    kLinesView,
    kStatusView,
    kUsageView,
    kMetricsView
};

// Texts and colours of the labels around the grid, as the last redraw left them.
struct RosterHeaderTexts {
    std::string Caption;      // window caption
    std::string TeamLabel;    // season, names and record
    std::string CountsLabel;  // players and dressed counts
    bool CountsRed = false;   // a dressed count differs from its limit
    std::string GfGaLabel;    // goals for and against per game with league ranks; empty = hidden
    std::string DateLabel;
    std::string DateToolTip;
    std::string TeamSalaryLabel;
    std::string TeamRatingsLabel;
    std::string LinesLabel;
    std::string DepthChartLabel;
    std::string ArenaLabel;
    platform::Colour ForeColor = platform::colours::Black;
    platform::Colour BackColor = platform::colours::White;
};

class RosterScreen {
public:
    RosterScreen(core::TeamLoad& load, core::SetupRecord& setup, const core::SeasonMonthNameList& monthNames,
                 const core::WordTables& words);

    core::TeamLoad& load;
    core::SetupRecord& setup;
    const core::SeasonMonthNameList& monthNames;
    const core::WordTables& words;
    RosterGameTables game;
    NetworkSides net;

    // The grid as the last redraw drew it; row 0 holds the headers.
    platform::Grid RosterGrid{1, 17, 1, 0};
    // Width the grid is laid out for, in twips (the base widths are made for 12680).
    double GridWidth = 12680;
    RosterHeaderTexts header;

    // The slot shown on each grid row 1..ListedSlotCount.
    std::array<int, 101> ListedSlots{};
    int ListedSlotCount = 0;
    int SelectedSlot = 0;
    int HeldSlot = 0;
    int LastSortColumn = 0;
    int LastSortOrder = 0;
    bool SuppressRosterRedraw = false;
    int TeamScheduleGames = 0;
    // The "Starting Goalie" box of a game before its first play, filled by each redraw while it
    // is shown: the side's available goalies, in slot order, and the game's goalie.
    bool StartingGoalieFrameVisible = false;
    std::vector<int> StartingGoalieSlots;  // the roster slot of each item
    std::vector<std::string> StartingGoalieItems;
    std::string StartingGoalieText;   // the box's text: the game's goalie, empty when there is none
    int StartingGoalieImageSlot = 0;  // whose picture the box shows
    // Choosing item `item` (0-based) makes that goalie the game's goalie.
    void ChooseStartingGoalie(int item);
    // Per-slot texts the line and depth grids show.
    core::PerSlot<std::string> RosterDisplayName;  // short name, or last name when that is shorter than 3
    core::PerSlot<std::string> RosterStatusPrefix;
    core::PerSlot<std::string> OffenseRatingText;
    core::PerSlot<std::string> DefenseRatingText;
    core::PerSlot<std::string> GoalieRatingText;

    int side() const { return load.CurrentSide; }
    int team() const { return load.CurrentTeam; }
    core::PlayerRecord& player(int slot) { return load.sides.SidePlayers[side()][slot]; }
    const core::PlayerRecord& player(int slot) const { return load.sides.SidePlayers[side()][slot]; }
    bool onTeam(int slot) const { return player(slot).TeamNumber == team(); }
    int tab() const { return setup.RosterTab <= kGamesTab ? static_cast<int>(setup.RosterTab) : 0; }
    // Statistics kind of the grid: 1 real, 2 replay (always 2 where the league hides real ones).
    int statsKind() const;

    // The whole redraw: labels, rows, cells, stored sort. Does nothing while suppressed or for
    // a team outside 1..288.
    void DisplayRoster();
    // Rewrites only the estimated-time-on-ice column (after a usage change).
    void DisplayRosterEstimatedToi();
    // A click on header column `col`: sorts, remembers the column for the tab, rebuilds the rows.
    void HeaderClick(int col);
    // The injury name of an injury kind; empty outside the table.
    std::string InjuryName(int kind) const;
    // A click on grid row `row`: that player becomes selected and held.
    void SelectRow(int row);
    // The drag tag's text for the held player ("First Last Pos ").
    std::string DragText() const;

private:
    void fillHeader();
    void fillStartingGoalieBox();
    void fillRows();
    void finishLayout();
    void rebuildListedSlots();
    void GetTeamRatings();
};

// --- cell texts, shared with the other team windows ---

// Ordinal words for any rank ("1st", "2nd", "11th", "112th"); empty for 0 or less.
std::string OrdinalText(int n);
// A rating stored in tenths: "8.5", "10.0", "10+" above 100.
std::string TenthsText(int v);
// Minutes-per-game "#0.0"; 0.0 without games.
std::string MinutesPerGameText(long long seconds, int games);
// The status code of a roster row (column 1).
std::string RowStatusText(const RosterScreen& s, int slot, bool gameInProgress);
// The penalty clock of the status column (":45", "2:00", "2:00+").
std::string PenaltyTimeText(int seconds, bool misconduct);
// The estimated-time-on-ice range: top 25 or 28 for the full redraw, 30 for the column refresh.
std::string EstimatedToiText(int estimate, int top, bool notDressed);
// Season month m (1 = September) as its calendar month.
int CalendarMonthOf(int seasonMonth);

}  // namespace team
