#pragma once
// The leader lists of the opening screen's panels: one engine that walks the hidden player grid
// in a list's order and paints its heading line, its leader lines and its leader's photo, driven
// by one parameter row per list. The five leader panels ("Scoring", "Goals & Assists",
// "Penalties", "Misc Leaders", "Goalies") are their rows in order; the snapshot panel's five
// player lists are rows of the same engine.
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "platform/Grid.h"
#include "shell/PanelCanvas.h"

namespace shell {

// What a figure cell of a leader line shows, from the player's block of the panel's kind (or,
// for the last two, from the grid row).
enum class LeaderFigure {
    Games,
    Goals,
    Assists,
    Points,
    PenaltyMinutes,
    GoalsAgainst,
    PlusMinus,
    Blocks,
    Hits,
    Takeaways,
    Giveaways,
    Shutouts,
    Wins,
    Losses,
    GoalsPerGame,
    AssistsPerGame,
    PenaltyMinutesPerGame,
    GoalsAgainstAverage,  // per 60 minutes in goal when seconds are known, else per game
    SortCell,             // the number in the row's sort column
};

// How a figure is written: its digits, its digits with a sign place and a blank after (" 12 "),
// or a number pattern with a blank after ("#.00" gives ".25 ").
enum class FigureText { Digits, Signed, Pattern };

struct LeaderCell {
    double width = 0.04;
    LeaderFigure figure = LeaderFigure::Games;
    FigureText form = FigureText::Digits;
    const char* pattern = "";
};

struct ColumnHeading {
    const char* caption = "";
    double width = 0.04;
};

// Which grid rows a list shows.
enum class LeaderTest {
    KeyAtLeastOne,  // the sort cell is 1 or more
    AboveZero,      // the sort cell is above 0
    PlayedGames,    // the games cell is 1 or more
    RatedGoalie,    // a goalie with games, at 0.3125 of his team's games or more
};

// Where a title or a line begins horizontally.
enum class Edge {
    Fixed,           // `value` twips
    LeaderFraction,  // `value` x the leader picture's width
    NewsFraction,    // `value` x the news picture's width
    FirstLabel,      // the left of the panel's first cell
};
struct EdgeRule {
    Edge edge = Edge::Fixed;
    double value = 0;
};

struct LeaderListSpec {
    const char* title = "";
    double titleWidth = 0.32;
    double titleMinus = 28;
    std::vector<ColumnHeading> headings;
    int sortColumn = 0;
    LeaderTest test = LeaderTest::KeyAtLeastOne;
    bool skipMerged = false;  // a record folded into a traded player's totals is passed over
    int limit = 30;
    // From the `secondColumnAt`-th line the list goes on in a second column under `secondTitle`.
    int secondColumnAt = 0;
    const char* secondTitle = "";
    EdgeRule secondLeft;
    // The title's place: fixed (`titleTop`), or below the panel's last cell by `belowFactor`
    // of its height.
    EdgeRule titleLeft;
    bool titleBelowLast = false;
    double titleTop = 237;
    double belowFactor = 0;
    EdgeRule lineLeft{Edge::FirstLabel, 0};
    const char* nameIndent = "   ";
    double nameWidth = 0.23;
    double teamWidth = 0.06;
    bool earlierTeams = false;  // an earlier team's record shows that team, not " FA "
    std::vector<LeaderCell> figures;
    PhotoPlace photo;
};

struct LeaderInputs {
    const core::League* league = nullptr;
    core::PlayerTable* players = nullptr;  // a leader's default photo name is written here
    platform::Grid* grid = nullptr;        // sorted by each list
    int kind = 1;                          // the statistics kind the figures show
    std::filesystem::path photoFolder;
    double imageScale = 1.5;
};

// Paints one list after the cells already taken; returns the lines shown.
int PaintLeaderList(PanelPaint& paint, const LeaderListSpec& spec, const LeaderInputs& in);

enum class LeaderPanel { Scoring, GoalsAndAssists, Penalties, Misc, Goalies };
// The panel of a chooser entry, or none.
bool LeaderPanelOf(const std::string& choice, LeaderPanel& panel);
// The parameter rows of a panel's lists, in painting order.
std::vector<LeaderListSpec> LeaderListsOf(LeaderPanel panel);
PanelPaint DisplayLeaderPanel(LeaderPanel panel, const PanelGeometry& geometry, const LeaderInputs& in);

// The snapshot's five player lists for statistics kind `kind`; Goals starts at `standingsTop`.
std::vector<LeaderListSpec> SnapshotLeaderLists(int kind, double standingsTop);

// A figure as its cell shows it.
std::string LeaderFigureText(const LeaderCell& cell, const core::StatBlockRecord& block,
                             const std::string& sortCell);

}  // namespace shell
