#pragma once
// The "Team Rosters" board: the league's 288 team slots in 24 divisions of twelve, six divisions
// to a page, each team drawn in its colours with its city and season record. Built here as plain
// data (and as canvas cells), drawn by the organiser window.
#include <array>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "platform/LabelItems.h"

namespace tools {

inline constexpr int kBoardPages = 4;
inline constexpr int kDivisionsPerPage = 6;
inline constexpr int kSlotsPerDivision = 12;
inline constexpr int kBoardDivisions = kBoardPages * kDivisionsPerPage;

// Slot t (1..288) belongs to division (t + 11) div 12.
int OrganiserDivision(int slot);
// A stored page below 1 reads as 1, one above 4 as 4.
int ClampDivisionPage(int page);
// "Div: " with the page's first and last division: page 2 reads "Div: 7-12".
std::string DivisionPageCaption(int page);

// Games in `played` the team won in overtime (visitor or home, more goals, overtime played).
int OvertimeWins(const std::vector<core::GameRecord>& played, int team);

// Whether the board shows replayed-season results: one of the active teams 1..28 has played.
bool BoardShowsReplayResults(const core::TeamTable& teams);

// "W-L-x" with x the overtime losses when they earn a point, otherwise the ties; empty for a
// team without results of the kind shown.
std::string BoardRecordText(const core::TeamRecord& team, bool replay, bool overtimeLossPoint);

// The board's ordering key of every slot ([team 1..288]; entry 0 unused).
std::array<int, core::kTeamTableSize> StandingKeys(const core::League& league, bool displayOpenSlots);

// Team numbers 1..288 ordered by key, highest first, by the board's exchange sort: its tie
// order is part of the board (equal keys before a higher one come out reversed).
std::vector<int> BoardTeamOrder(const std::array<int, core::kTeamTableSize>& keys);

// Where the board lies, in twips.
struct BoardGeometry {
    int frameWidth = 14400;
    int nameTop = 120;
    int nameHeight = 420;
    int headingHeight() const { return 300; }
    int headingWidth() const { return static_cast<int>(frameWidth / 6.7); }
};

// The left edge of column j (1..n) of n columns.
int BoardColumnLeft(int n, int j, const BoardGeometry& geometry);

struct BoardSlot {
    int team = 0;  // the slot (team number) drawn here
    bool open = false;
    std::string caption;
    std::string toolTip;
    platform::Colour fill = platform::colours::White;
    platform::Colour border = platform::colours::Black;
    platform::Colour text = platform::colours::Black;
    int left = 0;
    int top = 0;
};

struct BoardColumn {
    int division = 0;
    std::string heading;  // the trimmed division name
    int left = 0;
};

struct OrganiserBoard {
    int page = 1;
    std::string pageCaption;
    int headingTop = 0;
    std::vector<BoardColumn> columns;
    std::vector<BoardSlot> teamSlots;  // board slot k (1..) at [k - 1], column after column
    // SlotTeams: board slot k's team at [k]; [0] unused.
    std::vector<int> SlotTeams() const;
};

// Builds the board of `page`. A team whose road colours are equal takes its home colours for
// the road in `league.Teams`, as the board has always done.
OrganiserBoard BuildTeamList(core::League& league, int page, bool displayOpenSlots,
                             const BoardGeometry& geometry = {});

// The board as canvas cells: each slot a border cell and a fill cell (both answering with the
// board slot number 1.. as id). The headings are not among them: they are edited in place, so
// the window sets a text box on each heading's place.
platform::LabelItems BoardLabelItems(const OrganiserBoard& board, const BoardGeometry& geometry = {});

// The place of a column's heading on the board, with its text (the trimmed division name).
platform::LabelItem BoardHeadingCell(const OrganiserBoard& board, const BoardColumn& column,
                                     const BoardGeometry& geometry = {});

}  // namespace tools

namespace tools {

// A recent league as the organiser's combo lists it: its first 3 characters, "..." and the
// folder's own name (the text after the last separator before the final character, at most 99
// characters); just the first 3 characters when that separator stands before position 3.
std::string RecentListItem(const std::string& folder);

}  // namespace tools
