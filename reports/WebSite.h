#pragma once
// The league's static web site: a "WEBSITE" folder in the league folder with a front page of
// standings, links and recent games, and by choice a record book page, a leaders page, a team
// charts page, one page per team and one page per recent box score. Every page copies a text
// report of the program into a fixed skeleton of tags; the report text (league data) is
// escaped and encoded as the report viewer's HTML pages are (htmlText), so only the skeleton's
// own tags are markup.
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "platform/Grid.h"
#include "reports/BoxBrowsing.h"
#include "reports/ComparisonGrids.h"

namespace reports {

inline constexpr const char* kWebsiteFolderName = "WEBSITE";
inline constexpr const char* kWebsiteFinished = "Website finished!";

// The choices of the "Create Website" window. GameList: 0 "None", 1..5 "Last 10".."Last 50",
// 6 "All Games".
struct WebSiteChoices {
    bool Standings = false;
    bool Records = false;
    bool Leaders = false;
    bool TeamCompare = false;
    bool TeamPages = false;
    int GameList = 0;
};

// The reports the pages copy, produced by the program's report builders, and the folder their
// pictures come from. A team's report is asked only for a team that has played: the lines of its
// "Stats" grid (PrintTeamGrid).
struct WebSiteReports {
    std::function<std::vector<std::string>()> Records;
    std::function<std::vector<std::string>()> Leaders;
    std::function<std::vector<std::string>(int team)> TeamStats;
    // The team logos: a team page shows its logo from a copy beside it in the site's folder.
    std::filesystem::path LogoFolder;
};

struct WebSiteResult {
    std::vector<std::string> written;   // page file names, in the order written
    std::vector<std::string> failures;  // one message per folder, report or page that failed
    // One line per game the front page lists without its box score page, and why.
    std::vector<std::string> notes;
    bool finished() const { return failures.empty(); }
};

// Builds the site into the league folder's "WEBSITE". Each report passes through the league's
// "PVN.txt" as the viewer's reports do. `updated` is the front page's "Last Updated:" stamp.
WebSiteResult BuildWebsite(const core::League& league, const WebSiteChoices& choices,
                           const WebSiteReports& reports, const StoredGames& games,
                           const std::string& updated);

// "mm-dd-yyyy hh:mm:ss" of a local time.
std::string WebUpdateStamp(const std::tm& local);

// The compact division standings of the front page, computed on copies of the team records.
std::vector<std::string> WebStandingsReport(const core::TeamTable& teams, const core::RulesRecord& rules);
// The team charts table of a comparison grid: rows by its last column (fights), largest first,
// names cut and padded to 11 (the values start in position 12), the penalty attempt and goal
// columns left out.
std::vector<std::string> WebTeamChartsReport(const ComparisonGrid& grid);
// A team report grid as text: column 1 left-aligned in 12, " PROD" right-aligned in 7, every
// other column in 5; a column whose longest cell would fill it is one wider, so that no cell
// runs into the next and none is cut.
std::vector<std::string> PrintTeamGrid(const platform::Grid& grid);
// The name a team page's logo is copied under and linked by, from the team record's logo file
// name (its folder part dropped): the bare name as stored, when it holds only letters, digits,
// blanks and the dot, dash, underscore and brackets of file names (no "..", not beginning with a
// dot), so that it can neither leave the site's folder nor read as anything but a file of it.
std::optional<std::string> SitePictureName(const std::string& recordName);
// The page of a box file name: "BOX12.BOX" gives "box12.htm"; nullopt for a name that does not
// begin with "BOX" or holds anything but letters, digits, '.', '-' and '_' (no "..").
std::optional<std::string> BoxPageName(const std::string& boxFile);

}  // namespace reports
