#pragma once
// How a statistics or schedule file's club names become the names the league's teams carry.
// Each file kind has its own fixed rewrites (below); a developer or a test may add rows of its
// own after them. A row may be limited to seasons up to a year, so one club name can map to
// different teams in different eras: the first row that fits wins.
#include <string>
#include <vector>

namespace tools {

struct ClubName {
    std::string FileName;    // as the file writes it, compared exactly (case counts)
    std::string LeagueName;  // the team's City or Abbreviation as the league stores it
    int LastSeason = 9999;   // the row holds for seasons up to this one
};
using ClubNameTable = std::vector<ClubName>;

// `name` (already trimmed by the caller where the file asks for it) through the table for the
// season `year`; a name without a row stays as read.
inline std::string MapClubName(const ClubNameTable& table, const std::string& name, int year = 0) {
    for (const ClubName& row : table)
        if (row.FileName == name && year <= row.LastSeason) return row.LeagueName;
    return name;
}

// The projection schedule's short club names ("NY Rangers" ...).
const ClubNameTable& ProjectionScheduleClubNames();
// The team records file's city names ("New York Islanders" ...).
const ClubNameTable& TeamRecordsClubNames();
// The team shots file's abbreviations ("Cal").
const ClubNameTable& TeamShotsClubNames();
// A real season's schedule: every club's full name to the city its team carries; the Rangers
// were the only "New York" club up to 1960.
const ClubNameTable& AsPlayedClubNames();

// `fixed` followed by the developer's own `extra` rows.
inline ClubNameTable WithClubNames(const ClubNameTable& fixed, const ClubNameTable& extra) {
    ClubNameTable all = fixed;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

}  // namespace tools
