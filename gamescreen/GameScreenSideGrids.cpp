#include "gamescreen/GameScreenSideGrids.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game/GameWords.h"
#include "engine/game/OnIce.h"
#include "gamescreen/PenaltyKindText.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen::screen {

using engine::Game;
using engine::Word;
using platform::NumText;
using platform::TrimSpaces;

namespace {

const core::PlayerRecord& playerAt(const Game& g, int side, int slot) {
    return g.Sides.SidePlayers[at(side)][at(slot)];
}

// A side's grid of `rows` by `cols` blank cells in the colours of the side's team.
GridModel sideGrid(const ScreenInputs& in, int side, int rows, int cols, int fixedRows,
                   std::vector<double> shares) {
    GridModel grid;
    grid.cells.assign(at(rows), std::vector<std::string>(at(cols)));
    grid.fixedRows = fixedRows;
    grid.columnShares = std::move(shares);
    if (const core::TeamRecord* t = teamOf(in, side)) {
        grid.fore = DisplayColour(t->HomeForeColor);
        grid.back = DisplayColour(t->HomeBackColor);
    }
    return grid;
}

}  // namespace

bool HomeLinesHidden(const ScreenInputs& in, int off) {
    const Game& g = in.game;
    // The home side's last change is kept from the visitor until the puck drops; after the
    // final horn there is nothing left to keep.
    if (g.flow.GameOver || !engine::IsFaceoff(g.flow.PlaySituation) || off != 1) return false;
    const bool computerOrNetwork = g.Sides.SideControl[2] == "C" || g.start.NetLocalSide > 0;
    return computerOrNetwork && in.league.Rules.LeagueRules.PlayerDisplayOption == 0 &&
           !in.extras.PlayAwaitingDisplay;
}

// The side whose chosen change waits for the puck to leave its end, 0 none.

namespace {

int pendingChangeSide(const Game& g) {
    return g.marks.LineChangeUnderway[0] == 1 ? g.marks.LineChangeUnderway[1] : 0;
}

// While a side's change waits, its lineup shows the unit still on the ice; while a play is
// shown, the skaters it began with.

int shownSlot(const ScreenInputs& in, int side, int p) {
    const Game& g = in.game;
    return in.extras.PlayBeingShown || pendingChangeSide(g) == side ? g.marks.PreviousOnIce[at(side)][at(p)]
                                                                    : g.ice.OnIceSlots[at(side)][at(p)];
}

bool positionInUse(const ScreenInputs& in, int side, int p) {
    if (p == 6) return true;
    const Game& g = in.game;
    const int mine = g.ice.SkatersOnIce[at(side)];
    const int theirs = g.ice.SkatersOnIce[at(otherSide(side))];
    if (mine == 3 && theirs == 3) {
        const int team = g.Sides.SideTeam[at(side)];
        const int formation =
            team >= 1 && at(team) < in.league.Plans.size() ? in.league.Plans[at(team)].ThreeOnThreeChoice : 0;
        if (formation == 1) return p != 2 && p != 5;
        if (formation == 2) return p != 2 && p != 3;
        return true;
    }
    if (mine == 3) return p != 1 && p != 3;
    if (mine == 4) return p != 2;
    return true;
}

}  // namespace

GridModel BuildLineup(const ScreenInputs& in, int side, int off, bool hidden) {
    const Game& g = in.game;
    GridModel grid = sideGrid(in, side, 7, 3, 1, {0.16, 0.62, 0.22});
    if (const core::TeamRecord* t = teamOf(in, side)) grid.cells[0][1] = TrimSpaces(t->Nickname);
    for (int p = 1; p <= 6; ++p) {
        auto& row = grid.cells[at(p)];
        const int slot = shownSlot(in, side, p);
        if (hidden || !positionInUse(in, side, p)) {
            row = {kDashes, kDashes, kDashes};
            continue;
        }
        if (slot < 1 || slot > core::kSideSlots) continue;  // a position nobody fills shows empty
        row[0] = p == 6 && g.ice.ExtraAttacker[at(side)] == 1 ? std::string("XA") : positionCode(in, p);
        const bool changed = !in.extras.PlayBeingShown && pendingChangeSide(g) != 0 && side == off &&
                             slot != g.marks.PreviousOnIce[at(side)][at(p)];
        row[1] = (changed ? "*" : "") + playerAt(g, side, slot).ShortName;
        const long long energy = platform::IntPart(g.energy.PlayerEnergy[at(side)][at(slot)]);
        row[2] = lineupEnergyText(energy);
    }
    return grid;
}

std::string ratingText(double v) { return platform::FormatNumber(v, "#0.0"); }

GridModel BuildRatings(const ScreenInputs& in, int side, bool hidden) {
    const Game& g = in.game;
    GridModel grid = sideGrid(in, side, 7, 2, 0,
                              side == 1 ? std::vector<double>{0.6, 0.4} : std::vector<double>{0.2, 0.8});
    static const std::array<const char*, 7> labels = {"Offense", "Passing", "Score-In", "Score-Out",
                                                      "Defense", "Penalty", "Goalie"};
    const std::array<double, 6> values =
        in.extras.UnitRatingsNow
            ? (*in.extras.UnitRatingsNow)[at(side)]
            : std::array<double, 6>{
                  g.marks.UnitOffenseRating[at(side)],        g.participants.UnitPassingRating[at(side)],
                  g.participants.UnitScoreInRating[at(side)], g.participants.UnitScoreOutRating[at(side)],
                  g.marks.UnitDefenseRating[at(side)],        g.marks.UnitDiscipline[at(side)]};
    const int slot = g.ice.OnIceSlots[at(side)][6];
    const int goalie = slot >= 1 && slot <= core::kSideSlots ? playerAt(g, side, slot).GoalieRating : 0;
    for (int r = 0; r <= 6; ++r) {
        const std::string value = r < 6          ? ratingText(values[at(r)])
                                  : goalie > 100 ? "10+"
                                                 : platform::FormatNumber(goalie / 10.0, "0.0");
        auto& row = grid.cells[at(r)];
        if (hidden) {
            row = {kDashes, kDashes};
        } else if (side == 1) {
            row = {labels[at(r)], value + "   "};
        } else {
            row = {value, std::string("    ") + labels[at(r)]};
        }
    }
    return grid;
}

GridModel BuildPenaltyBox(const ScreenInputs& in, int side) {
    const Game& g = in.game;
    // The time column holds its heading ("Time") and a clock ("10:00") on the narrowest lineups tab.
    GridModel grid = sideGrid(in, side, 1, 4, 1, {0, 0.19, 0.43, 0.38});
    grid.cells[0] = {"", "Time", "Player", "Serving"};
    struct Row {
        int seconds;
        std::vector<std::string> cells;
    };
    std::vector<Row> rows;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        // A negative box time reads as served; the box state itself is the engine's to keep.
        const int box = std::max(0, g.box.PenaltyBoxSeconds[at(side)][at(slot)]);
        const int misconduct = g.box.MisconductSeconds[at(side)][at(slot)];
        const bool gameMisconduct = g.penalty.GameMisconduct[at(side)][at(slot)] == 1;
        int wait = g.box.StoppageWait[at(side)][at(slot)];
        if (misconduct <= 0 && box <= 0 && wait == 99) wait = 1;  // his time is up: he waits for a stoppage
        const bool listed = box >= 1 || wait == 1 || (misconduct > 0 && !gameMisconduct);
        if (!listed) continue;
        std::string time = PenaltyTimeText(box > 0 ? box : misconduct);
        if (misconduct > 0 && box > 0) time += "+";
        if (wait == 1) time = " Wait";
        const core::PlayerRecord& player = playerAt(g, side, slot);
        std::string kind = PenaltyKindText(g.box.PenaltyKindCode[at(side)][at(slot)], gameMisconduct);
        if (g.box.ServingOnly[at(side)][at(slot)] == 1) kind = "Serving Only";
        if (wait == 1) kind = "Stoppage Wait";
        rows.push_back({box,
                        {std::to_string(box), time,
                         TrimSpaces(player.FirstName) + " " + TrimSpaces(player.LastName), kind}});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.seconds < b.seconds; });
    for (Row& r : rows) grid.cells.push_back(std::move(r.cells));
    return grid;
}

namespace {

std::string fourWide(long long v) {
    const std::string text = "    " + NumText(v);
    return text.substr(text.size() - 4);
}

// kind 3 is this game's block, 1 the real season, 2 the replayed one.

}  // namespace

GridModel BuildStats(const ScreenInputs& in, int side, int kind) {
    const Game& g = in.game;
    GridModel grid = sideGrid(in, side, 7, 7, 1, {0.1, 0.34, 0.11, 0.11, 0.11, 0.11, 0.11});
    // Past its rows the statistics grid is in the team's text colour, like its header.
    grid.outside = grid.fore;
    // The figures are right-aligned texts: a column too narrow for all four characters keeps
    // the digits and loses the leading blanks.
    grid.rightAlignedFrom = 2;
    const core::TeamRecord* team = teamOf(in, side);
    const std::string nickname = team ? team->Nickname : std::string();
    grid.cells[0] = kind == 3 ? std::vector<std::string>{"", nickname, "TOI", "  G", "Ast", "SOG", "PIM"}
                              : std::vector<std::string>{"", nickname, " GP", "   G", "Ast", "SOG", "PIM"};
    const int last = g.ice.ExtraAttacker[at(side)] == 1 ? 6 : 5;
    for (int p = 1; p <= last; ++p) {
        auto& row = grid.cells[at(p)];
        const int slot = shownSlot(in, side, p);
        if (slot < 1 || slot > core::kSideSlots) {
            row.assign(7, kDashes);
            continue;
        }
        const core::PlayerRecord& player = playerAt(g, side, slot);
        const core::StatBlockRecord& s = player.stats(kind);
        const long long first =
            kind == 3 ? platform::IntPart(g.energy.GameIceSeconds[at(side)][at(slot)] / 60.0 + 0.5)
                      : s.GamesPlayed;
        row = {p == 6 ? std::string("XA") : positionCode(in, p),
               TrimSpaces(player.ShortName),
               fourWide(first),
               fourWide(s.Goals),
               fourWide(s.Assists),
               fourWide(s.ShotsOnGoal),
               fourWide(s.PenaltyMinutes)};
    }
    return grid;
}

}  // namespace gamescreen::screen
