/*
 * Runs the panel on which a user enters a play's result by hand instead of letting the game decide
 * it. A click toggles a row and then goes through FillManualEntryLists, which takes back choices
 * that are not allowed, shows the columns the result needs and ends in CheckManualEntryReady, the
 * one place that turns the GO face to Ready. ManualEntryGo checks the lineups once more and hands
 * the panel to PostManualEntry. What is chosen lives in ManualEntryPanelState, while players, puck
 * side and clock are read from the game. The shootout has its own small list, used in the order
 * fill, ready check, attempt, taken.
 */
#include "gamescreen/manualentry/ManualEntryPanel.h"

#include <algorithm>

#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineupCheck.h"
#include "gamescreen/manualentry/ManualEntryPosting.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

using engine::Word;

namespace {

// Indexed by on-ice position 1 to 6; entry 0 only fills the gap, as positions start at 1.
constexpr std::array<const char*, 7> kEntryPanelPositionCodes = {"", "LW", "C", "RW", "LD", "RD", "G"};

bool faceoff(const engine::Game& g) { return engine::IsFaceoff(g.flow.PlaySituation); }
bool shootout(const engine::Game& g) { return g.flow.PlaySituation == Word::Shootout; }
// "SHOOTOUT" itself and its result words ("SHOOTOUT-SAVE" ...).
bool shootoutFamily(const engine::Game& g) {
    // A prefix test, so it also holds for the plain shootout word; where the two must differ,
    // shootout() has to be asked first.
    return engine::Text(g.flow.PlaySituation).starts_with("SHOOTOU");
}

// Without a valid puck side, side 1 counts as the offense, so the result can index the per-side
// tables at any time.
int offenseSide(const engine::Game& g) {
    return engine::play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
}
int defenseSide(const engine::Game& g) { return engine::play::OtherSide(offenseSide(g)); }

// Keeps the low 24 bits, so a stored negative colour loses its high byte rather than widening into
// it.
std::uint32_t colour(std::int32_t c) { return static_cast<std::uint32_t>(c) & 0xFFFFFFu; }
void teamColours(MeLabel& label, const engine::GameContext& ctx, int side) {
    const core::TeamRecord& t = engine::play::SideTeamRecord(ctx, side);
    label.fore = colour(t.HomeForeColor);
    label.back = colour(t.HomeBackColor);
}
// Exactly three characters, cut or padded with blanks. Captions that need no fixed width trim it
// again.
std::string abbreviation(const engine::GameContext& ctx, int side) {
    std::string a = engine::play::SideTeamRecord(ctx, side).Abbreviation;
    a.resize(3, ' ');
    return a;
}

// Row r shows position r + 1, with a filler row for an empty position, so row 5 is position 6. The
// choice checks below count on this fixed order.
void fillPositionRows(MeList& list, const engine::Game& g, int side) {
    list.clear();
    for (int p = 1; p <= 6; ++p) list.add(ManualEntryPositionRow(g, side, p));
}

// Every list row other than `row` unchosen; `row` keeps the state the click gave it.
void single(MeList& list, int row) {
    // The clicked row is not forced on: a second click on a chosen row has already switched it
    // off, and then no row is left chosen.
    for (int r = 0; r < static_cast<int>(list.items.size()); ++r)
        if (r != row) list.choose(r, false);
}

// Only hides. The rows and their chosen marks stay in the list until it is cleared or filled
// again.
void hideColumn(ManualEntryPanelState& p, int n) {
    p.Label[static_cast<std::size_t>(n)].visible = false;
    p.List[static_cast<std::size_t>(n)].visible = false;
}

// Drops the fraction: "7.5" counts as 7.
int numberOf(const std::string& text) { return static_cast<int>(platform::LeadingNumber(text)); }

}  // namespace

// Returns a reference, so the case of no current row needs a string that outlives the call. A
// current of -1 or past the last row gives the empty text.
const std::string& MeList::currentText() const {
    static const std::string none;
    if (current < 0 || static_cast<std::size_t>(current) >= items.size()) return none;
    return items[static_cast<std::size_t>(current)];
}

std::string ManualEntryNameRow(const engine::Game& g, int side, int position) {
    const int slot = g.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
    if (slot <= 0) return kMeEmptyRow;
    std::string name =
        g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)].ShortName;
    // Fixed width: shorter names are padded and longer ones cut to 15 characters.
    name.resize(15, ' ');
    return name;
}

std::string ManualEntryPositionRow(const engine::Game& g, int side, int position) {
    const int slot = g.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
    if (slot <= 0) return kMeEmptyRow;
    // Two blanks go in front and the last two characters are kept, so "C" becomes " C" and "LW"
    // stays "LW"; names then start in the same column.
    std::string code = std::string("  ") + kEntryPanelPositionCodes[static_cast<std::size_t>(position)];
    return code.substr(code.size() - 2) + " " + ManualEntryNameRow(g, side, position);
}

// Held to 1 to 59 whatever the rules record says: 0 becomes 1 and 90 becomes 59, so a clock button
// cannot have a step of nothing or of a whole minute.
int ClockMinusSeconds(const core::RulesRecord& rules) {
    return std::clamp<int>(rules.DefaultClockChange[0], 1, 59);
}
int ClockPlusSeconds(const core::RulesRecord& rules) {
    return std::clamp<int>(rules.DefaultClockChange[1], 1, 59);
}

// Starts a fresh entry for the present situation. In a shootout it only hides the panel and leaves
// the rest of the state as it was.
void BuildManualEntryPanel(ManualEntryPanelState& p, const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    if (shootout(g)) {
        p.visible = false;
        return;
    }
    p.ManualEntryChoice.clear();
    p.ManualEntryPossession = 0;
    // Every column is hidden and every list emptied first, because the branches below only switch
    // on what they need; a column of the last entry would otherwise stay on screen.
    for (int n = 0; n < kMeControls; ++n) {
        p.Label[static_cast<std::size_t>(n)].visible = false;
        p.List[static_cast<std::size_t>(n)].visible = false;
        p.List[static_cast<std::size_t>(n)].clear();
        p.Combo[static_cast<std::size_t>(n)].visible = false;
    }
    // A time the user changed himself is kept over a rebuild. CheckManualEntryReady clears this
    // flag when the typed time differs from the rules' time, and ManualEntryGo sets it again. A
    // default of 0 is shown as an empty field.
    if (p.ManualEntryTimeUnchanged) {
        const std::string def = platform::TrimSpaces(ctx.rules().ManualEntryTime);
        p.timeText = numberOf(def) != 0 ? def : std::string();
    }
    p.go = MeGoFace::NotReady;
    p.goLaidOutByCheck = false;
    p.commandCaptions = {"GO",
                         "Reset",
                         "Ln-" + platform::TrimSpaces(abbreviation(ctx, 1)),
                         "Ln-" + platform::TrimSpaces(abbreviation(ctx, 2)),
                         "E-" + platform::TrimSpaces(abbreviation(ctx, 1)),
                         "E-" + platform::TrimSpaces(abbreviation(ctx, 2)),
                         "-" + std::to_string(ClockMinusSeconds(ctx.rules())),
                         "+" + std::to_string(ClockPlusSeconds(ctx.rules()))};

    MeLabel& head = p.Label[kMeResultList];
    head.caption = faceoff(g) ? "Faceoff" : "Result";
    head.fore = 0xFFFFFF;
    head.back = 0x000000;
    head.visible = true;
    MeList& results = p.List[kMeResultList];
    results.visible = true;
    results.enabled = true;
    // The plain shootout has returned above, so only its result words get here. They need the two
    // results and no other column.
    if (shootoutFamily(g)) {
        results.add("Goal");
        results.add("Save");
        return;
    }
    // The order matters: row 0 is side 1 and row 1 is side 2, which is how ClickManualEntryList
    // turns the row into the winner.
    if (faceoff(g)) {
        results.add("Win " + abbreviation(ctx, 1));
        results.add("Win " + abbreviation(ctx, 2));
    } else {
        for (const char* r : kMeResultTexts) results.add(r);
    }
    p.Label[kMeLocationList].caption = "Location";
    MeList& location = p.List[kMeLocationList];
    for (const char* l : {"In", "Mid", "Out", "Deflect", "Rush"}) location.add(l);
    // The first location is chosen in advance, so a shot has one without a click. The column
    // itself stays hidden until FillManualEntryLists shows it for a shot result.
    location.choose(0, true);
    location.current = 0;

    // In play only the puck side's players are offered. The second column waits until a result
    // says whether it holds assists or defenders.
    if (!faceoff(g)) {
        const int off = offenseSide(g);
        MeLabel& puck = p.Label[kMePuckList];
        puck.caption = platform::TrimSpaces(abbreviation(ctx, off)) + " Puck";
        teamColours(puck, ctx, off);
        puck.visible = true;
        fillPositionRows(p.List[kMePuckList], g, off);
        p.List[kMePuckList].enabled = p.List[kMePuckList].visible = true;
        p.List[kMeSecondList].enabled = false;
    } else {
        for (int side = 1; side <= 2; ++side) {
            const int n = side == 1 ? kMePuckList : kMeSecondList;
            MeLabel& label = p.Label[static_cast<std::size_t>(n)];
            label.caption = platform::TrimSpaces(engine::play::SideTeamRecord(ctx, side).City);
            teamColours(label, ctx, side);
            label.visible = true;
            fillPositionRows(p.List[static_cast<std::size_t>(n)], g, side);
            p.List[static_cast<std::size_t>(n)].enabled = false;  // the rows only show who takes part
            p.List[static_cast<std::size_t>(n)].visible = true;
        }
    }
    // No result yet: CheckManualEntryReady stops at a negative current row, so GO cannot become
    // ready before the first click on this list.
    results.current = -1;
}

// List number 99 stands for the shootout list and must be handled before the range check. Clicks
// outside the lists or their rows are ignored.
void ClickManualEntryList(ManualEntryPanelState& p, engine::GameContext& ctx, int list, int row,
                          const ManualEntryUser& user) {
    if (list == 99) {
        // The shootout's list: a click only marks the attempt's result; "Shoot" reads it.
        MeList& l = p.ShootoutList;
        if (row < 0 || static_cast<std::size_t>(row) >= l.items.size()) return;
        l.choose(row, !l.isChosen(row));
        l.current = row;
        return;
    }
    if (list < 0 || list >= kMeControls) return;
    MeList& l = p.List[static_cast<std::size_t>(list)];
    if (row < 0 || static_cast<std::size_t>(row) >= l.items.size()) return;
    // The row is toggled before FillManualEntryLists looks at it, so the checks there see the new
    // state and can undo it. The current row is the last one clicked, even if the click switched
    // it off.
    l.choose(row, !l.isChosen(row));
    l.current = row;
    // The faceoff's winner is the one the list names, however the draw is then taken (GO, or a
    // play call's key); the second row is the home side's, as the posting reads it.
    if (list == kMeResultList && faceoff(ctx.game))
        ctx.game.participants.ManualFaceoffWinner = row == 1 ? 2 : 1;
    FillManualEntryLists(p, ctx, list, row, user);
}

namespace {

// Serves both a fight and an injury. The offense's list comes first and the defense's takes the
// next control number, so the two numbers must stay adjacent.
void fillFightLists(ManualEntryPanelState& p, const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    hideColumn(p, kMePuckList);
    hideColumn(p, kMePossessionList);
    const int sides[2] = {offenseSide(g), defenseSide(g)};
    for (int k = 0; k < 2; ++k) {
        const int n = kMeOffenseFightList + k;
        MeLabel& label = p.Label[static_cast<std::size_t>(n)];
        label.caption = platform::TrimSpaces(engine::play::SideTeamRecord(ctx, sides[k]).City);
        teamColours(label, ctx, sides[k]);
        label.visible = true;
        MeList& list = p.List[static_cast<std::size_t>(n)];
        fillPositionRows(list, g, sides[k]);
        list.enabled = list.visible = true;
    }
}

// The offense gets controls 21 to 25 and the defense 31 to 36: for the defense's position 6, 20 +
// 10 + 6 = 36. CheckManualEntryReady looks through the same numbers, so both must change together.
void buildPenaltyRows(ManualEntryPanelState& p, const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    const int sides[2] = {offenseSide(g), defenseSide(g)};
    for (int k = 1; k <= 2; ++k) {
        const int last = k == 1 ? 5 : 6;
        for (int pos = 1; pos <= last; ++pos) {
            const auto n = static_cast<std::size_t>(20 + 10 * (k - 1) + pos);
            const int side = sides[k - 1];
            const bool player =
                g.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] > 0;
            p.Label[n].caption = ManualEntryPositionRow(g, side, pos);
            teamColours(p.Label[n], ctx, side);
            p.Label[n].visible = true;
            // Each rebuild drops the penalties picked so far. An empty position keeps its row, but
            // its box is disabled.
            p.Combo[n].index = -1;
            p.Combo[n].enabled = player;
            p.Combo[n].visible = true;
        }
    }
}

void fillAssistList(ManualEntryPanelState& p, const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    const int off = offenseSide(g);
    MeLabel& label = p.Label[kMeSecondList];
    label.caption = "Assist(s)";
    teamColours(label, ctx, off);
    label.visible = true;
    MeList& list = p.List[kMeSecondList];
    list.clear();
    // Rows 0 to 5 match the rows of the puck list, which is how a scorer's own row is recognised
    // among the assists. "Unassisted" is row 6 and "Computer" row 7.
    for (int pos = 1; pos <= 6; ++pos) list.add(ManualEntryNameRow(g, off, pos));
    list.add("Unassisted");
    list.add("Computer");
    list.enabled = list.visible = true;
}

void fillDefenderList(ManualEntryPanelState& p, const engine::GameContext& ctx, MeResult result) {
    const engine::Game& g = ctx.game;
    const int def = defenseSide(g);
    MeLabel& label = p.Label[kMeSecondList];
    label.caption = result == MeResult::Block ? "Block" : (result == MeResult::Hit ? "Hit" : "Takeaway");
    teamColours(label, ctx, def);
    label.visible = true;
    MeList& list = p.List[kMeSecondList];
    list.clear();
    // Stops at position 5, so position 6 cannot be credited here and "Computer" is row 5, not row
    // 7 as among the assists.
    for (int pos = 1; pos <= 5; ++pos) list.add(ManualEntryNameRow(g, def, pos));
    list.add("Computer");
    list.enabled = list.visible = true;
}

}  // namespace

// Compares without regard to case or outer blanks. The enum must follow the order of
// kMeResultTexts, with None as 0: the first text gives 1. Any other text gives None.
MeResult MeResultOf(const std::string& text) {
    const std::string upper = platform::AsciiUpper(platform::TrimSpaces(text));
    for (std::size_t i = 0; i < kMeResultTexts.size(); ++i)
        if (upper == platform::AsciiUpper(kMeResultTexts[i])) return static_cast<MeResult>(i + 1);
    return MeResult::None;
}

// Applies one click that has already been toggled. It sets which columns the result shows, then
// applies the clicked list's own rules, then tests for GO. The result is read afresh from the
// result list each time, whichever list was clicked.
void FillManualEntryLists(ManualEntryPanelState& p, engine::GameContext& ctx, int list, int row,
                          const ManualEntryUser& user) {
    const engine::Game& g = ctx.game;
    MeList& clicked = p.List[static_cast<std::size_t>(list)];
    // Rows of dashes are not choices, so the toggle is taken back.
    if (clicked.currentText().starts_with("-----")) {
        clicked.choose(row, false);
        user.Beep();
    }
    MeList& results = p.List[kMeResultList];
    p.ManualEntryChoice = platform::AsciiUpper(platform::TrimSpaces(results.currentText()));
    const MeResult result = MeResultOf(p.ManualEntryChoice);
    const bool atFaceoff = faceoff(g);

    // At a faceoff both teams' rows stay as they were built.
    if (!atFaceoff) {
        const bool second = result == MeResult::Goal || result == MeResult::Block ||
                            result == MeResult::Take || result == MeResult::Hit;
        p.Label[kMeSecondList].visible = p.List[kMeSecondList].visible = second;
        if (result == MeResult::Penalty) {
            hideColumn(p, kMeLocationList);
            hideColumn(p, kMePuckList);
        } else if (result == MeResult::Injury || result == MeResult::Fight) {
            // Everything from 3 up goes except 12 and 13; the fight lists are filled further down.
            for (int n = 3; n <= 40; ++n) {
                if (n == 12 || n == 13) continue;
                hideColumn(p, n);
                p.Combo[static_cast<std::size_t>(n)].visible = false;
            }
        } else {
            p.Label[kMePuckList].visible = p.List[kMePuckList].visible = true;
            for (int n = 12; n <= 40; ++n) {
                hideColumn(p, n);
                p.Combo[static_cast<std::size_t>(n)].visible = false;
            }
        }
    }
    if (result != MeResult::Block && result != MeResult::Miss && result != MeResult::Save)
        hideColumn(p, kMePossessionList);

    if (list == kMeResultList && atFaceoff) {
        single(clicked, row);
        // Sets the row again after the toggle; otherwise clicking the same winner twice would
        // leave none, and GO would go off.
        clicked.choose(row, true);  // a winner cannot be unchosen by a second click
    } else if (list == kMeResultList) {
        // The dependent columns are filled only on a click in the result list. Doing so on every
        // click would wipe the assists, fighters or penalties just picked.
        single(clicked, row);
        if (result == MeResult::Injury || result == MeResult::Fight)
            fillFightLists(p, ctx);
        else if (result == MeResult::Penalty)
            buildPenaltyRows(p, ctx);
        else if (result == MeResult::Goal && !shootout(g))
            fillAssistList(p, ctx);
        else if (result == MeResult::Block || result == MeResult::Hit || result == MeResult::Take)
            fillDefenderList(p, ctx, result);
        if (result == MeResult::Block || result == MeResult::Save || result == MeResult::Miss ||
            result == MeResult::Clear)
            ShowManualEntryPossession(p, ctx);
    } else if (list == kMeLocationList) {
        single(clicked, row);
    } else if (list == kMePuckList) {
        single(clicked, row);
        // The position code is the start of the row, so a trimmed row beginning with "G" is the
        // goalie's, whatever the name. Answering no takes the choice back.
        if (results.current < 9 && platform::TrimSpaces(clicked.currentText()).starts_with("G") &&
            clicked.isChosen(5) && !user.Ask("Select the Goalie for this play result?"))
            clicked.choose(5, false);
    } else if (list == kMeSecondList && result == MeResult::Goal) {
        MeList& puck = p.List[kMePuckList];
        if (row <= 5 && puck.isChosen(row)) {
            user.Beep();  // nobody assists his own goal
            clicked.choose(row, false);
        }
        // The click is already counted, so with rows 0 and 2 chosen a click on row 4 makes three,
        // and row 4 is taken back.
        if (clicked.countChosen(0, 5) > 2) {
            user.Beep();
            clicked.choose(row, false);
            user.Beep();
        }
        // "Unassisted" and "Computer" stand alone: clicking either clears the players chosen
        // before.
        if (row == 6 || row == 7) single(clicked, row);
        const int off = offenseSide(g);
        // Tested on every click in this list, not just on row 5, so the question returns while the
        // goalie stays chosen. It is skipped when ExtraAttacker is set for that side.
        if (g.ice.ExtraAttacker[static_cast<std::size_t>(off)] == 0 && clicked.isChosen(5) &&
            !user.Ask("Select the Goalie for an Assist?"))
            clicked.choose(5, false);
    } else if (list == kMeSecondList &&
               (result == MeResult::Block || result == MeResult::Take || result == MeResult::Hit)) {
        single(clicked, row);
    } else if (list == kMePossessionList) {
        single(clicked, row);
        // Readiness reads this list's current row, not its chosen marks. Without the reset, a
        // possession switched off by a second click would still count as given.
        if (clicked.countChosen(0, static_cast<int>(clicked.items.size()) - 1) == 0) clicked.current = -1;
    }

    if (!shootout(g)) {
        // The location list doubles as the shot type, so only the four shot results show it.
        if (result == MeResult::Goal || result == MeResult::Save || result == MeResult::Miss ||
            result == MeResult::Block) {
            p.Label[kMeLocationList].caption = "Shot Type";
            teamColours(p.Label[kMeLocationList], ctx, offenseSide(g));
            p.Label[kMeLocationList].visible = p.List[kMeLocationList].visible = true;
        } else {
            hideColumn(p, kMeLocationList);
        }
    }
    if (results.current > 9) p.delayedPenaltyVisible = false;
    if (shootout(g)) {
        hideColumn(p, kMePuckList);
        hideColumn(p, kMeSecondList);
    }
    // Must follow all the corrections above, because it counts chosen rows: a choice just taken
    // back would otherwise still make the entry ready.
    CheckManualEntryReady(p, ctx);
    if (result != MeResult::Penalty) {
        for (int n = 1; n <= 40; ++n) p.Combo[static_cast<std::size_t>(n)].visible = false;
    } else {
        // Labels above 13 are spared, since the names beside the penalty boxes are labels 21 to 25
        // and 31 to 36.
        for (int n = 5; n <= 40; ++n) {
            if (n <= 13) p.Label[static_cast<std::size_t>(n)].visible = false;
            p.List[static_cast<std::size_t>(n)].visible = false;
        }
    }
}

// Starts from NotReady, so each early return leaves GO off. Lineups come first, then what the
// situation needs, then what the chosen result needs. Call it after anything that changes a choice
// or the time.
void CheckManualEntryReady(ManualEntryPanelState& p, engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    p.go = MeGoFace::NotReady;
    p.goLaidOutByCheck = true;
    const MeList& results = p.List[kMeResultList];
    if (results.current < 0) return;

    for (int side = 1; side <= 2; ++side) {
        // Left at the failing side when the check stops here, and set to 0 once both sides pass.
        p.LineupCheckSide = side;
        // A computer side's lineup is its own to mend, at GO: only a user's holds the entry up.
        if (!engine::IsComputerSide(g.Sides, side) &&
            engine::FindLineupProblem(ctx, side) != engine::LineupProblem::None) {
            p.go = MeGoFace::Lines;
            return;
        }
    }
    p.LineupCheckSide = 0;

    const int row = results.current;
    // Which rows need a player depends on the situation: a faceoff wants exactly one winner, and
    // in play the results up to kMeOffsides want a puck row chosen. In a shootout, rows after the
    // first skip the result's own checks.
    bool toChoice = true;
    if (faceoff(g)) {
        if (results.countChosen(0, static_cast<int>(results.items.size()) - 1) != 1) return;
    } else if (shootout(g)) {
        if (row > 0) toChoice = false;
    } else if (row <= kMeOffsides && p.List[kMePuckList].countChosen(0, 5) == 0) {
        return;
    }
    if (toChoice) {
        p.ManualEntryChoice = platform::AsciiUpper(platform::TrimSpaces(results.currentText()));
        const MeResult c = MeResultOf(p.ManualEntryChoice);
        const MeList& a = p.List[kMeOffenseFightList];
        const MeList& b = p.List[kMeDefenseFightList];
        if (c == MeResult::Injury) {
            // One injured player in all, from either team.
            if (a.countChosen(0, 5) + b.countChosen(0, 5) != 1) return;
        } else if (c == MeResult::Fight) {
            const int na = a.countChosen(0, 5), nb = b.countChosen(0, 5);
            // A fight needs equal numbers: two against two gives FightPairs 2, while two against
            // one is not ready.
            if (na != nb || na == 0) return;
            p.FightPairs = na;
        } else if (c == MeResult::Goal) {
            // In normal play a goal is ready without any assist row chosen.
            if (shootout(g) && p.List[kMeSecondList].countChosen(0, 99) == 0) return;
        } else if (c == MeResult::Block || c == MeResult::Hit || c == MeResult::Take) {
            if (p.List[kMeSecondList].countChosen(0, 99) == 0) return;
        } else if (c == MeResult::Penalty) {
            bool any = false;
            // Index -1 is untouched and 0 is no penalty, the value a refused pick falls back to,
            // so only 1 and up count.
            for (int n : {21, 22, 23, 24, 25, 31, 32, 33, 34, 35, 36})
                any = any || p.Combo[static_cast<std::size_t>(n)].index > 0;
            if (!any) return;
        }
        const MeList& poss = p.List[kMePossessionList];
        if ((c == MeResult::Miss || c == MeResult::Block || c == MeResult::Save) && poss.current < 0) return;
        // Two codings share this field. For a miss or block it is a side: with side 2 on the puck,
        // row 1 gives side 1. For a save it is the row itself, as "Faceoff" comes first in that
        // list: 0 is the faceoff, 1 the offense and 2 the defense.
        p.ManualEntryPossession = 0;
        if (c == MeResult::Miss || c == MeResult::Block)
            p.ManualEntryPossession = poss.current == 1 ? defenseSide(g) : offenseSide(g);
        if (c == MeResult::Save) p.ManualEntryPossession = poss.current;
    }
    p.go = MeGoFace::Ready;
    // Compared in whole seconds, and reached only by a complete entry. Once cleared, the flag
    // makes BuildManualEntryPanel keep the typed time.
    if (numberOf(platform::TrimSpaces(ctx.rules().ManualEntryTime)) !=
        numberOf(platform::TrimSpaces(p.timeText)))
        p.ManualEntryTimeUnchanged = false;
}

void ShowManualEntryPossession(ManualEntryPanelState& p, const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    if (shootout(g)) return;
    const MeResult c = MeResultOf(p.ManualEntryChoice);
    // A delayed penalty leaves no possession to choose, so the column goes even for the results
    // that normally ask for it.
    if (p.delayedPenalty || (c != MeResult::Block && c != MeResult::Miss && c != MeResult::Save)) {
        hideColumn(p, kMePossessionList);
        return;
    }
    MeLabel& head = p.Label[kMePossessionList];
    head.caption = "Possession";
    head.fore = 0xFFFFFF;
    head.back = 0x000000;
    MeList& list = p.List[kMePossessionList];
    list.clear();
    // This extra first row shifts the two teams down by one, which CheckManualEntryReady allows
    // for when it stores the possession.
    if (c == MeResult::Save) list.add("Faceoff");
    list.add("Poss: " + abbreviation(ctx, offenseSide(g)));
    list.add("Poss: " + abbreviation(ctx, defenseSide(g)));
    head.visible = list.visible = list.enabled = true;
}

// Turns the mode and the panel on or off together. In a shootout it only hides the panel, and the
// mode stays as it is.
void SwitchManualEntry(ManualEntryPanelState& p, engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    if (shootout(g)) {
        p.visible = false;
        return;
    }
    if (!g.modes.ManualEntry) {
        g.modes.ManualEntry = true;
        BuildManualEntryPanel(p, ctx);
        p.visible = true;
    } else {
        g.modes.ManualEntry = false;
        p.visible = false;
    }
    // Both sides are set to "H" whenever the mode goes on; switching it off leaves SideControl
    // alone.
    if (g.modes.ManualEntry) g.Sides.SideControl[1] = g.Sides.SideControl[2] = "H";
}

void ManualEntryClockMinus(engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    // PlayTime is the number of seconds RunClock takes off. The step is cut to what is left, so a
    // step of 10 with 4 seconds on the clock takes 4.
    g.clock.PlayTime = std::min(ClockMinusSeconds(ctx.rules()), static_cast<int>(g.clock.PeriodSecondsLeft));
    ctx.clock.RunClock(ctx);
}

bool ManualEntryClockPlus(engine::GameContext& ctx, const ManualEntryUser& user) {
    engine::Game& g = ctx.game;
    const int step = ClockPlusSeconds(ctx.rules());
    // Unlike the minus step, this one is refused rather than shortened: in a 20-minute period,
    // 1195 + 10 passes 1200, so the clock stays put.
    if (g.clock.PeriodSecondsLeft + step > engine::play::MinutesPerPeriod(ctx) * 60) {
        user.Beep();
        return false;
    }
    // A negative play time makes the same clock routine put seconds back.
    g.clock.PlayTime = -step;
    ctx.clock.RunClock(ctx);
    return true;
}

void ManualEntryTimeChanged(ManualEntryPanelState& p, engine::GameContext& ctx, const std::string& text,
                            const ManualEntryUser& user) {
    // The text's own value, fraction and all: half a second is kept, a half-second past the clock
    // is cut back to it.
    const double v = platform::LeadingNumber(platform::TrimSpaces(text));
    p.timeText = text;
    if (v <= 0) {
        p.timeText.clear();
    } else if (v > ctx.game.clock.PeriodSecondsLeft) {
        p.timeText = std::to_string(ctx.game.clock.PeriodSecondsLeft);
        user.Beep();
    }
    // Last, because the check compares the corrected time text with the rules' default.
    CheckManualEntryReady(p, ctx);
}

void ManualEntryComboChosen(ManualEntryPanelState& p, engine::GameContext& ctx, int n, int item,
                            const ManualEntryUser& user) {
    if (n < 1 || n >= kMeControls) return;
    const core::RulesRecord& rules = ctx.rules();
    MeCombo& combo = p.Combo[static_cast<std::size_t>(n)];
    combo.index = item;
    // Item 3 depends on the league's double minor setting, items 4 and 5 on its misconduct
    // setting. A refused pick falls back to 0, and the check after it then does not count it as a
    // penalty.
    if ((item == 3 && rules.DoubleMinors != 1) || ((item == 4 || item == 5) && rules.Misconducts != 1)) {
        user.Tell("Not allowed in league rules!");
        combo.index = 0;
    }
    CheckManualEntryReady(p, ctx);
}

// Unticking does not bring the possession column back; the next click on a block, miss or save in
// the result list does.
void ManualEntryDelayedPenaltyClicked(ManualEntryPanelState& p, bool ticked) {
    p.delayedPenalty = ticked;
    if (ticked) hideColumn(p, kMePossessionList);
}

// Only the lineups are tested here. Whether the choices are complete is what CheckManualEntryReady
// left in p.go, which this does not read. On false nothing is posted, though a computer side 1 may
// already have changed its lines before side 2 failed.
bool ManualEntryGo(ManualEntryPanelState& p, engine::GameContext& ctx) {
    for (int side = 1; side <= 2; ++side) {
        if (engine::FindLineupProblem(ctx, side) == engine::LineupProblem::None) continue;
        if (engine::IsComputerSide(ctx.game.Sides, side)) {
            // The computer changes its lines as at any call of its own, and the entry goes on.
            ctx.lines.ChangeLines(ctx, side);
            continue;
        }
        p.LineupCheckSide = side;
        p.go = MeGoFace::NotReady;
        return false;
    }
    p.LineupCheckSide = 0;
    // Set before posting, so the next build of the panel starts from the rules' default time
    // again.
    p.ManualEntryTimeUnchanged = true;
    ctx.game.modes.ZoomTarget = Word::None;
    PostManualEntry(p, ctx);
    return true;
}

bool ManualEntryLinesLocked(const engine::Game& g) {
    const Word s = g.flow.PlaySituation;
    return s == Word::Rush || s == Word::OffenseShooter || s == Word::Shootout;
}

// The side picked through ManualEntryShowLines counts only while the panel is open and the mode is
// on; otherwise the side with the puck is used.
int ManualEntryLinesSide(const ManualEntryPanelState& p, const engine::Game& g) {
    if (p.visible && g.modes.ManualEntry && (p.ManualEntrySide == 1 || p.ManualEntrySide == 2))
        return p.ManualEntrySide;
    return g.flow.PuckSide;
}

bool ManualEntryShowLines(ManualEntryPanelState& p, const engine::GameContext& ctx, int side,
                          const ManualEntryUser& user) {
    if (side != 1 && side != 2) return false;
    // Answering no leaves the side picked earlier in place.
    if (ManualEntryLinesLocked(ctx.game) && !user.Ask("Line Changes Locked! Continue?")) return false;
    p.ManualEntrySide = side;
    return true;
}

void FillManualEntryShootoutList(ManualEntryPanelState& p, const engine::Game& g) {
    MeList& l = p.ShootoutList;
    l.visible = g.modes.ManualEntry && shootout(g);
    // Filled only when it does not hold its two rows, so calling this again to refresh the view
    // keeps the user's choice.
    if (l.items.size() != 2) {
        l.clear();
        l.add("Goal");
        l.add("Save");
    }
}

bool ManualEntryShootoutReady(ManualEntryPanelState& p, engine::GameContext& ctx,
                              const ManualEntryUser& user) {
    engine::Game& g = ctx.game;
    // Cleared first, so a refused press, or one outside manual entry, leaves 0 and not the last
    // attempt's result.
    g.marks.ManualShootoutResult = 0;
    if (!g.modes.ManualEntry) return true;
    const MeList& l = p.ShootoutList;
    // Clicks in this list toggle each row on its own, so both rows or neither can be chosen;
    // exactly one is accepted.
    if (l.countChosen(0, 1) != 1) {
        user.Tell("You must select a play result!");
        return false;
    }
    // The entry stays until the attempt is taken: a press refused later keeps it.
    g.marks.ManualShootoutResult = l.isChosen(0) ? 1 : 2;
    return true;
}

// Call it once the attempt has been taken, after ManualEntryShootoutReady has passed: any state
// other than row 0 chosen is read as a save. The result must be read before the marks are cleared.
void ManualEntryShootoutTaken(ManualEntryPanelState& p, engine::GameContext& ctx) {
    engine::Game& g = ctx.game;
    MeList& l = p.ShootoutList;
    g.marks.ManualShootoutResult = !g.modes.ManualEntry ? 0 : l.isChosen(0) ? 1 : 2;
    l.chosen.assign(l.items.size(), false);  // the next attempt is entered afresh
    l.current = -1;
}

}  // namespace gamescreen
