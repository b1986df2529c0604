#pragma once
// How a statistics or schedule file's club names become the names the league's teams carry.
// The tables ship empty (the league's own names are what the files are expected to hold); a
// developer or a test supplies rows. A row may be limited to seasons up to a year, so one club
// name can map to different teams in different eras: the first row that fits wins.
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

}  // namespace tools
