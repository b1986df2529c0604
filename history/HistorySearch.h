#pragma once
// The encyclopedia's searches: skater, goalie and team seasons (or player careers) of one slot,
// kept when they pass the filter boxes, shown as a result grid with a one-row totals strip.
// Everything here works on the seasons already read from the slot's files (core/records/
// HistoryFiles.h); the window reads the files, runs a search and shows what it returns.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "platform/Grid.h"

namespace history {

// The report list: which statistics a search shows.
enum class StatsView { Real = 0, Replay = 1, Playoff = 2, Ratings = 3 };

// The statistics block a player search reads: the real block for "Real Stats" and "Ratings",
// the replayed season's block (a playoff season's playoff block) otherwise.
int playerStatsKind(StatsView view);

// The filter boxes, as typed. A number box is read by its leading number; one that is not above
// 0 sets no limit.
struct SearchFilter {
    std::string FirstName;
    std::string LastName;
    std::array<std::string, 4> Abbreviations;
    std::string StartYear;
    std::string LastYear;
    bool Pro = true;
    bool College = true;
    bool Draft = false;
    // The fourteen minimum boxes.
    std::string Games, Goals, Assists, Points, PenaltyMinutes, IceMinutes, Fights, Shots, PowerPlayGoals,
        Wins, Losses, Shutouts, Saves, SavePercent;
};

// At most this many rows are shown; the next hit ends the search.
inline constexpr std::size_t kMaxShownRows = 10000;
inline constexpr const char* kRowLimitCaption = "Maximum Display 10K Records Found.";
inline constexpr const char* kNoTeamRecordsCaption = "  No records found.  ";

struct SearchResult {
    platform::Grid Grid{1, 1, 1, 0};    // the header row and one row per season or career
    platform::Grid Totals{1, 1, 0, 0};  // the "Total" strip under the grid
    bool TotalsShown = false;
    // The records behind the rows shown, in file order: a season row's own record, and every
    // season a career row adds up. "Delete Found Records" marks exactly these.
    std::vector<std::size_t> FoundRecords;
    std::string Caption;  // the found-records label; empty leaves it as it was
    bool CaptionRed = false;
};

// `widthScale` is the window's width over its designed width; column widths follow it.
SearchResult searchSkaters(const std::vector<core::PlayerRecord>& seasons, const SearchFilter& filter,
                           StatsView view, bool careers, double widthScale = 1.0);
SearchResult searchGoalies(const std::vector<core::PlayerRecord>& seasons, const SearchFilter& filter,
                           StatsView view, bool careers, double widthScale = 1.0);
// Team seasons as totals or per-game averages. Of the filter only the abbreviations and years
// take part; of the view only whether it is "Playoff Stats".
SearchResult searchTeams(const std::vector<core::TeamRecord>& seasons, const SearchFilter& filter,
                         StatsView view, bool totals, double widthScale = 1.0);

// Shared filter pieces, also used by the record book.
// A name box matches a name that begins with it, letter case ignored; the box's own spaces count.
bool nameBoxMatches(const std::string& box, const std::string& storedName);
// Up to four abbreviation boxes: all blank passes everything; otherwise one box must equal the
// abbreviation, both trimmed and upper-cased.
bool abbreviationBoxesMatch(const std::array<std::string, 4>& boxes, const std::string& storedAbbreviation);
// A box's number, and whether it sets a limit.
double boxNumber(const std::string& box);

// The position text of a player season: "LW", "C", "RW", "LD", "RD" joined by "-"; with
// `defenceAsD` a defenceman reads "D" whatever his other places.
std::string positionText(const core::PlayerRecord& season, bool defenceAsD);

}  // namespace history
