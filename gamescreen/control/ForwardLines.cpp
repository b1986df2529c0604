/*
 * Turns the game's on-ice places and stored units into the text of the forwards and defence grids,
 * and turns clicks on those grids back into lineup changes. A click first finds its side with
 * LinesWorkSide, then passes commonChecks and icingForbids, and only then has LineupUnit translate
 * the strength and column into a unit whose slots are copied into OnIceSlots. In that shared array
 * places 1 to 3 are the forwards, 4 and 5 the defence, and 0 means nobody. Each path that changes
 * the lineup must refresh the marks and ratings afterwards, mostly through RecordLineChange. The
 * click handlers draw nothing themselves: the returned LinesClick tells the caller whether to
 * redraw, show a message, beep or open something.
 */
#include "gamescreen/control/ForwardLines.h"

#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineChange.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GoaliePull.h"
#include "gamescreen/manualentry/ManualEntryPanel.h"
#include "gamescreen/panels/LineupPanel.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

using engine::Word;

// Cells are filled with this first and overwritten only when a player is found, so it stays
// wherever the strength or the unit leaves a place without one.
const std::string kNoPlayerCell(27, '#');
constexpr const char* kIcingTitle = "Pelvane Hockey";

// A negative value would wrap to a huge index here, so callers test the range before they convert.
std::size_t linesAt(int i) { return static_cast<std::size_t>(i); }

// The side's own skaters come first: with 4 against 5 this side reads "4-5" and the other side
// "5-4". LineupUnit takes this text to pick the unit behind a column.
std::string strengthOf(const engine::Game& g, int side) {
    return std::to_string(g.ice.SkatersOnIce[linesAt(side)]) + "-" +
           std::to_string(g.ice.SkatersOnIce[linesAt(engine::play::OtherSide(side))]);
}

// Which forward positions the strength fields for `side`: [1] LW, [2] C, [3] RW.
std::array<bool, 4> fieldedForwards(const engine::Game& g, const core::League& league, int side) {
    const int own = g.ice.SkatersOnIce[linesAt(side)];
    const int other = g.ice.SkatersOnIce[linesAt(engine::play::OtherSide(side))];
    // Four skaters use the LW and RW places and leave C empty, because the array is indexed by
    // position and its element 0 is unused.
    if (own == 4) return {false, true, false, true};
    if (own != 3) return {false, true, true, true};
    // Three against four or more leaves a single forward, kept in the C place.
    if (other >= 4) return {false, false, true, false};
    const int team = g.Sides.SideTeam[linesAt(side)];
    const int formation =
        team >= 0 && linesAt(team) < league.Plans.size() ? league.Plans[linesAt(team)].ThreeOnThreeChoice : 0;
    // Three on three follows the team's own plan: 1 gives two forwards (LW and RW), 2 gives one
    // (LW), and any other value, including the 0 used when the team has no plan, gives all three.
    if (formation == 1) return {false, true, false, true};
    if (formation == 2) return {false, true, false, false};
    return {false, true, true, true};
}

// Slot 0 marks an empty place, so null is an ordinary answer and callers must test for it. The
// side is not checked here and has to be valid already.
const core::PlayerRecord* linesPlayer(const engine::Game& g, int side, int slot) {
    if (slot < 1 || slot > core::kSideSlots) return nullptr;
    return &g.Sides.SidePlayers[linesAt(side)][linesAt(slot)];
}

// Drops the fraction where energyCell rounds, so 79.6 reads 79 in the extra unit lists but 80 in
// the grids.
long long energyOf(const engine::Game& g, int side, int slot) {
    return platform::IntPart(g.energy.PlayerEnergy[linesAt(side)][linesAt(slot)]);
}

// The grids round the energy (a half to the even neighbour) before they judge it tired: 79.6 is
// shown as a rested "80".
std::string energyCell(const engine::Game& g, int side, int slot) {
    // The star is decided on the rounded figure: 79.4 becomes "79*", while 79.5 goes to the even
    // 80 and gets no star.
    const long long e = platform::RoundHalfEven(g.energy.PlayerEnergy[linesAt(side)][linesAt(slot)]);
    return std::to_string(e) + (e <= 79 ? "*" : "");
}

// Team numbers count from 1 here, so 0 or a number past the league's list gives null, and callers
// then keep their default colours and an empty city.
const core::TeamRecord* teamOf(const engine::Game& g, const core::League& league, int side) {
    const int team = g.Sides.SideTeam[linesAt(side)];
    if (team < 1 || linesAt(team) >= league.Teams.size()) return nullptr;
    return &league.Teams[linesAt(team)];
}

// All three conditions must hold for a refusal: an injury on the play lifts the lock, and so does
// a LineChangesOnIcing rule of 1.
bool icingForbids(const engine::GameContext& ctx, int side) {
    const engine::Game& g = ctx.game;
    return !g.resolution.InjuryOnPlay && g.incident.IcingLineLock[linesAt(side)] == 1 &&
           ctx.rules().LineChangesOnIcing != 1;
}

LinesClick told(const std::string& text, const std::string& title, int side) {
    LinesClick c;
    c.outcome = LinesClick::Outcome::Message;
    c.message = text;
    c.title = title;
    c.side = side;
    return c;
}

LinesClick icingRefusal(int side) {
    return told(GoalieChangeMessage(GoalieChangeRefusal::AfterIcing), kIcingTitle, side);
}

// The checks every click on the grids passes first; a refusal, or nothing when the click goes on.
// `exempt`: the clear-the-puck rule does not apply (the half clicked has nobody on the ice, or
// manual entry is on).
std::optional<LinesClick> commonChecks(const engine::GameContext& ctx, const LinesClickInputs& in, int side,
                                       bool exempt) {
    const engine::Game& g = ctx.game;
    // A default LinesClick is still a refusal: the optional holds a value, so the caller returns
    // it and the click ends without a message. Only nullopt lets the click go on.
    if (!in.guardOpen) return LinesClick{};
    // Manual entry overrides the lock, matching the takesClicks flag that BuildLinesFrame sets.
    if (ManualEntryLinesLocked(g) && !g.modes.ManualEntry) return LinesClick{};
    if (g.flow.PlaySituation == Word::PenaltyShot) {
        LinesClick beep;
        beep.outcome = LinesClick::Outcome::Beep;
        return beep;
    }
    const Word s = g.flow.PlaySituation;
    // A side short of skaters that has the puck in open play changes only once it is cleared.
    const int offense = g.flow.PuckSide, defense = g.flow.DefendingSide;
    // With 4 skaters on the puck side against 5 defending, the click is refused; 5 against 5
    // passes. Faceoffs and the continue box are stoppages for this purpose and skip the rule. Both
    // sides are validated before they index the skater counts.
    if (!exempt && !engine::IsFaceoff(s) && s != Word::ContinueBox && engine::play::ValidSide(offense) &&
        engine::play::ValidSide(defense) &&
        g.ice.SkatersOnIce[linesAt(offense)] < g.ice.SkatersOnIce[linesAt(defense)])
        return told(kClearPuckText, kClearPuckText, side);
    return std::nullopt;
}

// Manual entry counts as an empty half, which exempts its clicks from the clear-the-puck rule and,
// in ForwardsGridClick, lets a unit cell past the icing lock.
bool noForwardsOn(const engine::Game& g, int side) {
    const auto& on = g.ice.OnIceSlots[linesAt(side)];
    return (on[1] == 0 && on[2] == 0 && on[3] == 0) || g.modes.ManualEntry;
}

// Place 4 alone decides for the defence; place 5 is not looked at.
bool noLeftDefenceOn(const engine::Game& g, int side) {
    return g.ice.OnIceSlots[linesAt(side)][4] == 0 || g.modes.ManualEntry;
}

// Whether the strength fields a right defenceman for `side`: not three on three with the
// formation of two forwards and one defenceman.
bool fieldsRightDefence(const engine::Game& g, const core::League& league, int side) {
    const int own = g.ice.SkatersOnIce[linesAt(side)];
    const int other = g.ice.SkatersOnIce[linesAt(engine::play::OtherSide(side))];
    // Only an exact three on three can drop the right defenceman, and then only with plan 1, the
    // same value that makes fieldedForwards field LW and RW. The two functions must agree or the
    // grids would show more than three skaters.
    if (own != 3 || other != 3) return true;
    const int team = g.Sides.SideTeam[linesAt(side)];
    return !(team >= 0 && linesAt(team) < league.Plans.size() &&
             league.Plans[linesAt(team)].ThreeOnThreeChoice == 1);
}

// The list lines' label of unit `u` 1..21.
std::string extraUnitLabel(int u) {
    // Each label is five characters wide, the leading space standing in for the skater digit, so
    // the rows line up. Numbering restarts in each group: unit 8 is " PP-2", unit 16 is "3PK-2"
    // and unit 21 is "4EV-2".
    if (u <= 6) return " EV-" + std::to_string(u);
    if (u <= 10) return " PP-" + std::to_string(u - 6);
    if (u <= 14) return " PK-" + std::to_string(u - 10);
    if (u <= 16) return "3PK-" + std::to_string(u - 14);
    if (u <= 19) return "4PP-" + std::to_string(u - 16);
    return "4EV-" + std::to_string(u - 19);
}

// The last unit of each group but the final one. Every separator takes up a list row, so a change
// here must be matched in ExtraUnitOfListItem.
bool separatorAfter(int u) { return u == 6 || u == 10 || u == 14 || u == 16 || u == 19; }

LinesClick outcomeFor(LinesClick::Outcome outcome, int side) {
    LinesClick c;
    c.outcome = outcome;
    c.side = side;
    return c;
}

LinesClick changed(int side) { return outcomeFor(LinesClick::Outcome::Changed, side); }

// Also cuts a longer string down to the width, since resize works both ways.
std::string padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// Longer text is kept whole rather than cut, so an oversized number would push the rest of its row
// to the right.
std::string rightAligned(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

}  // namespace

// The manually chosen side counts only while manual entry is on; otherwise a leftover value of 1
// or 2 is ignored and the side due to decide is used.
int LinesWorkSide(const engine::Game& g, int manualSide) {
    if ((manualSide == 1 || manualSide == 2) && g.modes.ManualEntry) return manualSide;
    return DrawnOffenseSide(g);
}

// Reads the game and changes nothing. It returns nullopt for an invalid side and for one the
// computer runs, so callers must be ready to show no frame.
std::optional<LinesFrameView> BuildLinesFrame(const engine::Game& g, const core::League& league, int side,
                                              bool redrawn) {
    if (!engine::play::ValidSide(side) || engine::IsComputerSide(g.Sides, side)) return std::nullopt;
    LinesFrameView v;
    v.side = side;
    const core::TeamRecord* team = teamOf(g, league, side);
    if (team != nullptr) {
        v.fore = DisplayColour(team->HomeForeColor);
        v.back = DisplayColour(team->HomeBackColor);
    }
    // The caption names the side to decide, even while manual entry shows the other side.
    const core::TeamRecord* deciding = teamOf(g, league, DrawnOffenseSide(g));
    v.locked = ManualEntryLinesLocked(g);
    v.takesClicks = !v.locked || g.modes.ManualEntry;
    // The decision's set-up names the frame for its changes; the grids drawn again (after a change,
    // or at the continue box, which draws them for the side that may change) name its lines.
    const std::string city = deciding != nullptr ? platform::TrimSpaces(deciding->City) : std::string();
    const bool drawnAgain = redrawn || g.flow.PlaySituation == engine::Word::ContinueBox;
    v.caption =
        v.locked ? std::string(kLinesLockedCaption) : city + (drawnAgain ? " Lines" : " Line Changes");
    // Row 0 holds headings and column 0 the position codes, so neither keeps the filler. Columns 1
    // and 2 take the player on the ice, and from column 4 on each unit has a name column followed
    // by an energy column.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 11; ++c) v.cells[linesAt(r)][linesAt(c)] = kNoPlayerCell;
    v.cells[0][1] = team != nullptr ? platform::TrimSpaces(team->City) : std::string();
    for (int u = 1; u <= 4; ++u) v.cells[0][linesAt(2 + 2 * u)] = "Line " + std::to_string(u);

    static constexpr std::array<const char*, 4> kCodes = {"", "LW", "C", "RW"};
    // LineChangeUnderway holds a flag and the side it concerns, so the other side's grid shows no
    // stars while a change is pending.
    const bool pending = g.marks.LineChangeUnderway[0] == 1 && g.marks.LineChangeUnderway[1] == side;
    const auto& on = g.ice.OnIceSlots[linesAt(side)];
    for (int p = 1; p <= 3; ++p) {
        auto& row = v.cells[linesAt(p)];
        row[0] = kCodes[linesAt(p)];
        const int slot = on[linesAt(p)];
        const core::PlayerRecord* r = linesPlayer(g, side, slot);
        if (r == nullptr) continue;
        // Compares place by place: a player who merely moved from LW to C is starred too, since
        // his new place held another slot before.
        const bool marked = pending && slot != g.marks.PreviousOnIce[linesAt(side)][linesAt(p)];
        row[1] = (marked ? "*" : "") + platform::TrimSpaces(r->ShortName);
        row[2] = energyCell(g, side, slot);
    }
    const std::array<bool, 4> fielded = fieldedForwards(g, league, side);
    const std::string strength = strengthOf(g, side);
    for (int column = 4; column <= 10; column += 2) {
        const int unit = LineupUnit(strength, column);
        // Unit 0 means the strength has no unit for this column, and its cells keep the filler.
        if (unit == 0) continue;
        for (int p = 1; p <= 3; ++p) {
            if (!fielded[linesAt(p)]) continue;
            const int slot = g.units.LineSlots[linesAt(unit)][linesAt(side)][linesAt(p)];
            const core::PlayerRecord* r = linesPlayer(g, side, slot);
            if (r == nullptr) continue;
            v.cells[linesAt(p)][linesAt(column)] = platform::TrimSpaces(r->ShortName);
            v.cells[linesAt(p)][linesAt(column + 1)] = energyCell(g, side, slot);
        }
    }
    // The copy is taken once the city and line headings are in row 0; copying later would wipe out
    // the list button's "+ ", which goes only into the header.
    v.header = v.cells[0];
    v.header[kUnitListColumn] = "+ ";

    // The defence, as the forwards: LD and RD on the ice, then the strength's first three pairs.
    static constexpr std::array<const char*, 2> kDefenceCodes = {"LD", "RD"};
    const bool rightDefence = fieldsRightDefence(g, league, side);
    // Defence rows count from 0 while the forward rows count from 1. That is why the on-ice place
    // is r + 4 and the place within a stored pair is r + 1.
    for (int r = 0; r <= 1; ++r) {
        auto& row = v.defence[linesAt(r)];
        for (int c = 1; c < kDefensemenGridColumns; ++c) row[linesAt(c)] = kNoPlayerCell;
        row[0] = kDefenceCodes[linesAt(r)];
        const int p = r + 4;
        const int slot = on[linesAt(p)];
        const core::PlayerRecord* rec = linesPlayer(g, side, slot);
        if (rec == nullptr) continue;
        const bool marked = pending && slot != g.marks.PreviousOnIce[linesAt(side)][linesAt(p)];
        row[1] = (marked ? "*" : "") + platform::TrimSpaces(rec->ShortName);
        row[2] = energyCell(g, side, slot);
    }
    for (int column = 4; column <= 8; column += 2) {
        const int unit = LineupUnit(strength, column);
        if (unit == 0) continue;
        for (int r = 0; r <= 1; ++r) {
            // The right defenceman's cells keep the filler when the formation has only one
            // defenceman, even if the stored pair names someone.
            if (r == 1 && !rightDefence) continue;
            const int slot = g.units.PairSlots[linesAt(unit)][linesAt(side)][linesAt(r + 1)];
            const core::PlayerRecord* rec = linesPlayer(g, side, slot);
            if (rec == nullptr) continue;
            v.defence[linesAt(r)][linesAt(column)] = platform::TrimSpaces(rec->ShortName);
            v.defence[linesAt(r)][linesAt(column + 1)] = energyCell(g, side, slot);
        }
    }
    for (int u = 1; u <= 3; ++u) v.defenceHeader[linesAt(2 + 2 * u)] = "Pair " + std::to_string(u);
    v.defenceHeader[kPairListColumn] = "+ ";
    return v;
}

// Produces 26 rows for a valid side: 21 units and 5 separators. The row order is a contract with
// ExtraUnitOfListItem, which turns a chosen row back into its unit. An invalid side gives an empty
// list.
ExtraUnitList ExtraForwardLineLines(const engine::Game& g, const core::League& league,
                                    const core::WordTables* words, int side) {
    ExtraUnitList list;
    if (!engine::play::ValidSide(side)) return list;
    if (const core::TeamRecord* team = teamOf(g, league, side)) {
        list.fore = DisplayColour(team->HomeForeColor);
        list.back = DisplayColour(team->HomeBackColor);
    }
    static constexpr std::array<const char*, 4> kStockCodes = {"", "LW", "C", "RW"};
    std::vector<std::string>& lines = list.lines;
    for (int u = 1; u <= 21; ++u) {
        std::string line = " " + extraUnitLabel(u) + "  ";
        for (int p = 1; p <= 3; ++p) {
            // Codes are aligned to two characters so that a one-letter code such as "C" takes the
            // same room as "LW".
            line += rightAligned(
                words != nullptr ? words->PositionCodes[linesAt(p)] : kStockCodes[linesAt(p)], 2);
            const int slot = g.units.LineSlots[linesAt(u)][linesAt(side)][linesAt(p)];
            const core::PlayerRecord* r = linesPlayer(g, side, slot);
            if (r == nullptr) {
                // Fifteen dashes equal the 11 of the name, one space and 3 of energy, so an empty
                // place keeps the later columns in line.
                line += "  " + std::string(15, '-') + " ";
                continue;
            }
            // The name is cut to 11 characters and then filled up to 11, so short and long names
            // occupy the same width.
            line += "  " + padded(r->ShortName.substr(0, 11), 11) + " " +
                    rightAligned(std::to_string(energyOf(g, side, slot)), 3) + " ";
        }
        lines.push_back(line);
        if (separatorAfter(u)) lines.push_back(std::string(150, '_'));
    }
    return list;
}

// Same row layout as the forward list, with two places per unit, fixed position codes and the last
// name in place of the short name.
ExtraUnitList ExtraDefensePairLines(const engine::Game& g, const core::League& league, int side) {
    ExtraUnitList list;
    if (!engine::play::ValidSide(side)) return list;
    if (const core::TeamRecord* team = teamOf(g, league, side)) {
        list.fore = DisplayColour(team->HomeForeColor);
        list.back = DisplayColour(team->HomeBackColor);
    }
    static constexpr std::array<const char*, 3> kCodes = {"", " LD", " RD"};
    for (int u = 1; u <= 21; ++u) {
        std::string line = " " + extraUnitLabel(u) + "  ";
        for (int p = 1; p <= 2; ++p) {
            line += kCodes[linesAt(p)];
            const int slot = g.units.PairSlots[linesAt(u)][linesAt(side)][linesAt(p)];
            const core::PlayerRecord* r = linesPlayer(g, side, slot);
            if (r == nullptr) {
                line += "  " + std::string(15, '-') + " ";
                continue;
            }
            line += "  " + padded(r->LastName.substr(0, 11), 11) + " " +
                    rightAligned(std::to_string(energyOf(g, side, slot)), 3) + " ";
        }
        list.lines.push_back(line);
        if (separatorAfter(u)) list.lines.push_back(std::string(150, '_'));
    }
    return list;
}

// Items count from 0 and include the separator rows, so each group subtracts one more than the
// last. Item 7 gives k = 8 and unit 7, the first PP unit; item 6 is the separator after unit 6 and
// gives 0. Item 25 gives k = 26 and unit 21, and anything beyond gives 0.
int ExtraUnitOfListItem(int item) {
    const int k = item + 1;
    if (k >= 1 && k <= 6) return k;
    if (k >= 8 && k <= 11) return k - 1;
    if (k >= 13 && k <= 16) return k - 2;
    if (k >= 18 && k <= 19) return k - 3;
    if (k >= 21 && k <= 23) return k - 4;
    if (k >= 25 && k <= 26) return k - 5;
    return 0;
}

// Columns up to 3 ask the caller for a quick substitution and leave the lineup alone; later
// columns put one player of the stored unit into the clicked place at once.
LinesClick ForwardsGridClick(engine::GameContext& ctx, const LinesClickInputs& in, int row, int column) {
    engine::Game& g = ctx.game;
    const int side = LinesWorkSide(g, in.manualSide);
    if (row < 1 || row > 3 || column < 0 || column >= kForwardsGridColumns) return {};
    const auto& on = g.ice.OnIceSlots[linesAt(side)];
    // Taken before the lineup is touched, because the same answer is needed again for the icing
    // test below.
    const bool noForwards = noForwardsOn(g, side);
    if (auto refused = commonChecks(ctx, in, side, noForwards)) return *refused;
    if (column <= 3) {
        // The forward on the ice: the quick substitution chooses who takes his place.
        if (icingForbids(ctx, side)) return icingRefusal(side);
        // An empty place has nobody to replace, so no substitution is offered.
        if (on[linesAt(row)] == 0) return {};
        LinesClick c = outcomeFor(LinesClick::Outcome::QuickSub, side);
        c.position = row;
        return c;
    }
    // Runs before strengthOf reads the skater counts, so the unit is looked up with whatever
    // counts it leaves.
    ctx.lines.SetManpower(ctx);
    // A half with no forwards on the ice can still be filled after an icing, as can any place in
    // manual entry.
    if (!noForwards && icingForbids(ctx, side)) return icingRefusal(side);
    const int unit = LineupUnit(strengthOf(g, side), column);
    if (unit == 0) return {};
    auto& lineup = g.ice.OnIceSlots[linesAt(side)];
    lineup[linesAt(row)] = g.units.LineSlots[linesAt(unit)][linesAt(side)][linesAt(row)];
    // A player cannot stand on the ice twice: a defenceman who just went on as a forward leaves
    // the defence.
    for (int d = 4; d <= 5; ++d)
        for (int p = 1; p <= 3; ++p)
            if (lineup[linesAt(d)] != 0 && lineup[linesAt(d)] == lineup[linesAt(p)]) lineup[linesAt(d)] = 0;
    // Comes after the duplicate has been cleared, so the marks and ratings are worked out from the
    // final lineup.
    RecordLineChange(ctx, side);
    return changed(side);
}

// The heading acts on the whole line, where ForwardsGridClick changes one place. The on-ice
// columns do nothing here.
LinesClick ForwardsGridHeaderClick(engine::GameContext& ctx, const LinesClickInputs& in, int column) {
    engine::Game& g = ctx.game;
    const int side = LinesWorkSide(g, in.manualSide);
    if (column < 0 || column >= kForwardsGridColumns) return {};
    if (auto refused = commonChecks(ctx, in, side, noForwardsOn(g, side))) return *refused;
    if (column <= 3) return {};
    ctx.lines.SetManpower(ctx);
    if (icingForbids(ctx, side)) return icingRefusal(side);
    // Tested before the unit lookup, as this column stands for the full list and not for a unit.
    // The lineup changes later, in ExtraForwardLineChosen.
    if (column == kUnitListColumn) return outcomeFor(LinesClick::Outcome::ToggleList, side);
    const int unit = LineupUnit(strengthOf(g, side), column);
    if (unit == 0) return {};
    // The whole line goes on; the defence stays.
    auto& lineup = g.ice.OnIceSlots[linesAt(side)];
    for (int p = 1; p <= 3; ++p)
        lineup[linesAt(p)] = g.units.LineSlots[linesAt(unit)][linesAt(side)][linesAt(p)];
    RecordLineChange(ctx, side);
    return changed(side);
}

// Mirrors ForwardsGridClick for places 4 and 5. Rows count from 1 here because the heading is row
// 0, unlike the rows of the frame's defence array.
LinesClick DefensemenGridClick(engine::GameContext& ctx, const LinesClickInputs& in, int row, int column) {
    engine::Game& g = ctx.game;
    const int side = LinesWorkSide(g, in.manualSide);
    if (row < 1 || row > 2 || column < 0 || column >= kDefensemenGridColumns) return {};
    if (auto refused = commonChecks(ctx, in, side, noLeftDefenceOn(g, side))) return *refused;
    if (!engine::play::ValidSide(g.flow.PuckSide) || !engine::play::ValidSide(g.flow.DefendingSide))
        return {};
    // Row 1 is place 4 (LD) and row 2 is place 5 (RD).
    const int position = row + 3;
    auto& lineup = g.ice.OnIceSlots[linesAt(side)];
    if (column <= 3) {
        // The defenceman on the ice: the quick substitution chooses who takes his place.
        if (icingForbids(ctx, side)) return icingRefusal(side);
        if (lineup[linesAt(position)] == 0) return {};
        LinesClick c = outcomeFor(LinesClick::Outcome::QuickSub, side);
        c.position = position;
        return c;
    }
    if (icingForbids(ctx, side)) return icingRefusal(side);
    ctx.lines.SetManpower(ctx);
    const int unit = LineupUnit(strengthOf(g, side), column);
    if (unit == 0) return {};
    lineup[linesAt(position)] = g.units.PairSlots[linesAt(unit)][linesAt(side)][linesAt(row)];
    // A player cannot stand on the ice twice: a forward who just went on as a defenceman leaves
    // his forward place.
    for (int p = 1; p <= 3; ++p)
        for (int d = 4; d <= 5; ++d)
            if (lineup[linesAt(p)] != 0 && lineup[linesAt(p)] == lineup[linesAt(d)]) lineup[linesAt(p)] = 0;
    RecordLineChange(ctx, side);
    return changed(side);
}

// Puts on both men of a pair, or asks the caller to open the pair list. The forward places are not
// written.
LinesClick DefensemenGridHeaderClick(engine::GameContext& ctx, const LinesClickInputs& in, int column) {
    engine::Game& g = ctx.game;
    const int side = LinesWorkSide(g, in.manualSide);
    if (column < 0 || column >= kDefensemenHeaderColumns) return {};
    if (auto refused = commonChecks(ctx, in, side, noLeftDefenceOn(g, side))) return *refused;
    if (column <= 2) return {};
    if (icingForbids(ctx, side)) return icingRefusal(side);
    ctx.lines.SetManpower(ctx);
    if (column == kPairListColumn) return outcomeFor(LinesClick::Outcome::TogglePairList, side);
    const int unit = LineupUnit(strengthOf(g, side), column);
    if (unit == 0) return {};
    // The whole pair goes on; the forwards stay. Three on three with two forwards, one goes back.
    auto& lineup = g.ice.OnIceSlots[linesAt(side)];
    lineup[4] = g.units.PairSlots[linesAt(unit)][linesAt(side)][1];
    lineup[5] = g.units.PairSlots[linesAt(unit)][linesAt(side)][2];
    // Has to follow the write to place 5, which it overrides: two forwards and LD already make up
    // the three skaters.
    if (!fieldsRightDefence(g, ctx.league, side)) lineup[5] = 0;
    RecordLineChange(ctx, side);
    return changed(side);
}

// Does not write the lineup itself, so the caller must have put the substitute into OnIceSlots
// first.
void AfterLinesQuickSub(engine::GameContext& ctx, int side) {
    RecordLineChange(ctx, side);
    ctx.lines.SetManpower(ctx);
}

// Returns false with nothing changed when the item is a separator, lies outside the list or the
// side is invalid. The icing and clear-the-puck checks are made by ForwardsGridHeaderClick before
// it answers ToggleList, not here.
bool ExtraForwardLineChosen(engine::GameContext& ctx, int side, int item) {
    const int unit = ExtraUnitOfListItem(item);
    if (unit == 0 || !engine::play::ValidSide(side)) return false;
    auto& lineup = ctx.game.ice.OnIceSlots[linesAt(side)];
    for (int p = 1; p <= 3; ++p)
        lineup[linesAt(p)] = ctx.game.units.LineSlots[linesAt(unit)][linesAt(side)][linesAt(p)];
    RecordLineChange(ctx, side);
    return true;
}

// The pair's places 1 and 2 go to on-ice places 4 and 5; otherwise this works as
// ExtraForwardLineChosen does.
bool ExtraDefensePairChosen(engine::GameContext& ctx, int side, int item) {
    const int unit = ExtraUnitOfListItem(item);
    if (unit == 0 || !engine::play::ValidSide(side)) return false;
    auto& lineup = ctx.game.ice.OnIceSlots[linesAt(side)];
    for (int p = 1; p <= 2; ++p)
        lineup[linesAt(p + 3)] = ctx.game.units.PairSlots[linesAt(unit)][linesAt(side)][linesAt(p)];
    RecordLineChange(ctx, side);
    return true;
}

// Works on the side due to decide, whatever side manual entry is showing, and puts back the five
// skaters saved in OnIceAtDecision.
LinesClick CancelLineChanges(engine::GameContext& ctx, const LinesClickInputs& in) {
    engine::Game& g = ctx.game;
    if (!in.guardOpen) return {};
    const int side = DrawnOffenseSide(g);
    if (icingForbids(ctx, side)) return icingRefusal(side);
    // The goalie's place (a pulled goalie, a goalie changed) stays as it is now.
    auto& lineup = g.ice.OnIceSlots[linesAt(side)];
    for (int p = 1; p <= 5; ++p) lineup[linesAt(p)] = g.units.OnIceAtDecision[linesAt(side)][linesAt(p)];
    engine::CheckLineChangeMade(ctx);
    engine::ShowLineChangePending(ctx, side);
    ctx.participants.ComputeOnIceRatings(ctx);
    // Set last, so the base value stands whatever the calls above have left in it.
    g.flow.PlayPotential = g.units.PotentialBase;
    return changed(side);
}

LinesClick RollLines(engine::GameContext& ctx, const LinesClickInputs& in) {
    if (!in.guardOpen) return {};
    const int side = DrawnOffenseSide(ctx.game);
    if (icingForbids(ctx, side)) return icingRefusal(side);
    return {};
}

// Expects OnIceSlots to hold the finished lineup already, since each of these calls is made for
// the change just written; calling it between two writes would record a half-made change.
void RecordLineChange(engine::GameContext& ctx, int side) {
    engine::CheckLineChangeMade(ctx);
    engine::ShowLineChangePending(ctx, side);
    ctx.participants.SetComputerTactics(ctx, side);
    ctx.participants.ComputeOnIceRatings(ctx);
}

}  // namespace gamescreen
