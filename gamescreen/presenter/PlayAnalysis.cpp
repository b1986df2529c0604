/*
 * Turns the play calls open at the current decision into a grid of outcome percentages, one column
 * for each call. BuildPlayAnalysis settles whether there is anything to show, takes the calls from
 * AnalysisOptions, lays out labels and dashes, and then has the engine weigh each call on one
 * shared scratch game. FillAnalysisColumn writes the resulting weights over the dashes, so the
 * grid must already have its 14 rows and 5 columns when it runs.
 */
#include "gamescreen/presenter/PlayAnalysis.h"

#include <memory>

#include "engine/driver/AnalysisRun.h"
#include "engine/game/StoredFlags.h"
#include "platform/Numbers.h"

namespace gamescreen {

namespace {

using engine::Word;

// The index is the grid row, so the row numbers in FillAnalysisColumn, spacers 3, 8 and 12 among
// them, must change together with this table.
constexpr std::array<const char*, 14> kRowLabels = {
    "",           "Shot",        "Setup",       "",
    "To-Offense", "To-Neutral",  "To-Defense",  "To-Rush",
    "",           "Penalty-Def", "Penalty-Off", "Penalty-Both",
    "",           "Misc"};
constexpr const char* kNoValue = "---------------";

// In a situation outside this set the grid keeps its labels and dashes and no engine run is made.
bool computedHere(Word situation) {
    return engine::IsFaceoff(situation) || situation == Word::DefenseZone || situation == Word::NeutralZone;
}

}  // namespace

std::string AnalysisCell(double perMille) { return platform::FormatNumber(perMille / 10.0, "#0.0") + "  "; }

void FillAnalysisColumn(GridModel& m, std::size_t c, const engine::PlayWeights& w) {
    const double zone = w.TurnoverWeight;
    // Offense takes what the three shares leave, so the four turnover rows add up to the turnover
    // weight: 200 with shares 0.3, 0.2 and 0.1 gives 80, 60, 40 and 20.
    const double toOffense = zone * (1 - w.ToNeutralShare - w.ToDefenseShare - w.ToRushShare);
    const int misc = 1000 - w.ShotWeight - w.SetupWeight - w.TurnoverWeight - w.PenaltyDefWeight -
                     w.PenaltyOffWeight - w.PenaltyBothWeight;
    const std::array<std::pair<std::size_t, double>, 10> values = {std::pair{1u, double(w.ShotWeight)},
                                                                   {2u, double(w.SetupWeight)},
                                                                   {4u, toOffense},
                                                                   {5u, zone * w.ToNeutralShare},
                                                                   {6u, zone * w.ToDefenseShare},
                                                                   {7u, zone * w.ToRushShare},
                                                                   {9u, double(w.PenaltyDefWeight)},
                                                                   {10u, double(w.PenaltyOffWeight)},
                                                                   {11u, double(w.PenaltyBothWeight)},
                                                                   {13u, double(misc)}};
    for (const auto& [row, value] : values) m.cells[row][c] = AnalysisCell(value);
    for (std::size_t spacer : {3u, 8u, 12u}) m.cells[spacer][c].clear();
}

std::array<AnalysisOption, 5> AnalysisOptions(const engine::Game& g) {
    std::array<AnalysisOption, 5> o{};
    o[1] = {"   Balanced", Word::Balanced, true};
    o[2] = {"        Safe", Word::Safe, true};
    o[3] = {"Aggressive", Word::Aggressive, true};
    o[4] = {"     Clear", Word::Clear, false};
    // The strength test below runs later and overwrites columns 1 and 2, so these two calls stand
    // only when both sides have equally many skaters.
    if (g.flow.PlaySituation == Word::NeutralZone) {
        o[1] = {"Skate/Pass", Word::SkatePass, true};
        o[2] = {"Dump/Chase", Word::DumpChase, true};
        o[3].visible = false;
    }
    // A puck side other than 1 or 2 is read as side 1, which keeps both lookups in range and makes
    // 3 - offense the other side.
    const int offense = g.flow.PuckSide >= 1 && g.flow.PuckSide <= 2 ? g.flow.PuckSide : 1;
    const int own = g.ice.SkatersOnIce[static_cast<std::size_t>(offense)];
    const int theirs = g.ice.SkatersOnIce[static_cast<std::size_t>(3 - offense)];
    if (own > theirs) {
        o[1] = {"     Continue", Word::Balanced, true};
        o[2] = {"           Safe", Word::Safe, true};
        o[3].visible = false;
    } else if (own < theirs) {
        o[1] = {"          Safe", Word::Safe, true};
        o[2] = {" Aggressive", Word::Aggressive, true};
        o[3].visible = false;
    }
    return o;
}

PlayAnalysis BuildPlayAnalysis(const engine::GameContext& ctx, bool tabShown, bool wide) {
    PlayAnalysis a;
    const engine::Game& g = ctx.game;
    if (g.modes.FastMode) return a;
    if (g.start.NetHost || g.start.NetClient || ctx.rules().AlternateReality == 1) {
        a.state = AnalysisState::NotAvailable;
        return a;
    }
    // Tested after the network and rule checks, so those games report NotAvailable even while
    // another tab is shown.
    if (!tabShown) return a;
    const Word s = g.flow.PlaySituation;
    if (s == Word::OffenseShooter || s == Word::OffenseZone || s == Word::Rush || !g.Sides.FirstPlayRun) {
        a.state = AnalysisState::NotAvailable;
        return a;
    }
    a.state = AnalysisState::Grid;
    GridModel& m = a.grid;
    m.cells.assign(14, std::vector<std::string>(5));
    m.fixedRows = 1;
    const std::array<AnalysisOption, 5> options = AnalysisOptions(g);
    m.columnShares = {0.32, 0.23, 0.23, options[3].visible ? 0.23 : 0.0, 0.0};
    for (std::size_t c = 1; c <= 4; ++c) m.cells[0][c] = options[c].header;
    for (std::size_t r = 0; r < kRowLabels.size(); ++r) m.cells[r][0] = kRowLabels[r];
    if (wide)
        for (std::string& header : m.cells[0]) header = "         " + header;
    // The spacer rows get dashes too; they turn blank only when FillAnalysisColumn runs for the
    // column.
    for (std::size_t c = 1; c <= 4; ++c)
        for (std::size_t r = 1; r <= 13; ++r) m.cells[r][c] = kNoValue;
    if (!computedHere(s)) return a;

    // One scratch copy serves the four runs; each starts from the decision as it stands.
    const auto scratch = std::make_unique<engine::Game>();
    // Hidden columns are computed as well; their zero share in columnShares is what keeps them out
    // of view.
    for (std::size_t c = 1; c <= 4; ++c)
        FillAnalysisColumn(m, c, engine::AnalysePlayCall(ctx, *scratch, options[c].call));
    return a;
}

}  // namespace gamescreen
