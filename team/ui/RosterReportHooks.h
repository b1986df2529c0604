#pragma once
// What the roster window hands to the windows above it for its reports and its game list: the
// report router and the stored box scores live in folders the team windows may not reach.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace core {
struct TeamLoad;
}

namespace team::ui {

// The roster's list of a club's played games, which the viewer's arrows step through: the
// played-game index (1-based) of each row, the row shown, and the club whose list it is.
struct RosterGameList {
    std::vector<int> games;
    int selectedRow = -1;
    int team = 0;
};

struct RosterReportHooks {
    // Writes the lines as the league's report and routes it under the report kind; `holdNews`
    // keeps the main window's news as it is while the report is shown.
    std::function<void(QWidget* parent, const std::string& kind, const std::vector<std::string>& lines,
                       bool holdNews)>
        ShowReport;
    // Shows the stored box score of a played game (its trimmed box file name), opened from the
    // list, whose shown row follows the viewer's arrows.
    std::function<void(QWidget* parent, const std::string& boxFileName, RosterGameList& list)> ShowBoxScore;
    // Makes encyclopedia slot `slot` (1..10) the program's and the league's and saves both.
    std::function<void(int slot)> ChooseEncyclopedia;
    // "Generate Default Player Ratings": asks twice, then the default-ratings window on the team
    // of the load's current side; true when the window was shown.
    std::function<bool(core::TeamLoad& load, QWidget* parent)> GenerateDefaultRatings;
    // The draft room with `team` on the clock; it writes the league files itself.
    std::function<void(QWidget* parent, int team)> OpenDraftRoom;
    // Whether the developer tools are reachable (their folder exists at the data root).
    std::function<bool()> DeveloperToolsReachable;
};

}  // namespace team::ui
