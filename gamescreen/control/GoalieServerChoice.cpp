/*
 * Lets a coach replace the skater the program named to serve a goalie's penalty. One function
 * tells whether to ask, one builds the label and five rows, and the choice, by row or by roster
 * slot, moves the penalty from one skater to the other. All of them work from the same penalty
 * side and server slot, and the rows come from the unit that played, not from the unit now on the
 * ice. The slot form finds the row and hands over to the row form.
 */
#include "gamescreen/control/GoalieServerChoice.h"

#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "gamescreen/SkaterPositionCodes.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

constexpr const char* kEmptyRow = "-------------------------------------";

int playedSlot(const engine::Game& g, int side, int position) {
    return g.participants
        .PlayedOnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
}

}  // namespace

bool GoalieServerChoiceDue(const engine::Game& g) {
    const int side = g.penalty.GoalieServerSide;
    // The side is validated before it is used to ask who coaches it.
    if (g.participants.GoaliePenalty != 1 || !engine::play::ValidSide(side)) return false;
    if (!engine::IsHumanSide(g.Sides, side)) return false;
    if (g.modes.FastMode || g.modes.ZoomTarget != engine::Word::None) return false;
    // A local side of 0 lets either human side choose here; otherwise only the side named there
    // gets the question.
    return g.start.NetLocalSide == 0 || g.start.NetLocalSide == side;
}

GoalieServerChoiceView GoalieServerChoiceOf(const engine::Game& g) {
    GoalieServerChoiceView view;
    // An invalid side falls back to 1 so that the view can still be built without indexing outside
    // the arrays.
    const int side = engine::play::ValidSide(g.penalty.GoalieServerSide) ? g.penalty.GoalieServerSide : 1;
    const auto s = static_cast<std::size_t>(side);
    const int server = g.penalty.GoalieServerSlot;
    // A server slot out of range gives an empty name, and the label then ends in a blank and a
    // full stop.
    const std::string last = server >= 1 && server <= core::kSideSlots
                                 ? std::string(platform::TrimSpacesView(
                                       g.Sides.SidePlayers[s][static_cast<std::size_t>(server)].LastName))
                                 : std::string();
    view.label = "Choose skater to serve goalie penalty. Computer selected " + last + ".";
    // Positions 1 to 5 fill rows 0 to 4; an empty position keeps its row as dashes, so a row
    // number still maps back to its position.
    for (int p = 1; p <= 5; ++p) {
        const int slot = playedSlot(g, side, p);
        std::string& row = view.rows[static_cast<std::size_t>(p - 1)];
        if (slot < 1 || slot > core::kSideSlots) {
            row = kEmptyRow;
            continue;
        }
        const core::PlayerRecord& r = g.Sides.SidePlayers[s][static_cast<std::size_t>(slot)];
        row = std::string(kSkaterPositionCodes[static_cast<std::size_t>(p)]) + " " +
              std::string(platform::TrimSpacesView(r.FirstName)) + " " +
              std::string(platform::TrimSpacesView(r.LastName));
    }
    return view;
}

GoalieServerOutcome ChooseGoalieServer(engine::Game& g, int row) {
    const int side = g.penalty.GoalieServerSide;
    // Rows are 0 to 4, so row + 1 below stays within the five skater positions and never reaches
    // the goalie's place.
    if (!engine::play::ValidSide(side) || row < 0 || row > 4) return GoalieServerOutcome::NoSkater;
    const int chosen = playedSlot(g, side, row + 1);
    if (chosen < 1 || chosen > core::kSideSlots) return GoalieServerOutcome::NoSkater;
    const int server = g.penalty.GoalieServerSlot;
    // Stopping when both slots are equal matters: the copy below would be followed by clearing the
    // same entries, and the penalty would vanish. Without a valid server there is no penalty to
    // hand over.
    if (chosen == server || server < 1 || server > core::kSideSlots) return GoalieServerOutcome::Unchanged;
    auto& box = g.box;
    const auto s = static_cast<std::size_t>(side);
    const auto c = static_cast<std::size_t>(chosen), o = static_cast<std::size_t>(server);
    // The chosen skater serves what the program's choice had left, of the same kind.
    box.PenaltyBoxSeconds[s][c] = box.PenaltyBoxSeconds[s][o];
    box.PenaltyKindCode[s][c] = box.PenaltyKindCode[s][o];
    box.ShorthandedPenalty[s][c] = 1;
    box.PenaltyCalledMark[s][c] = 0;
    box.PenaltySubstituted[s][c] = 0;
    // The old server's entries are cleared only after they were copied. If slot 7 had 95 seconds
    // left and slot 12 is chosen, slot 12 now holds 95 and slot 7 holds 0.
    box.PenaltyBoxSeconds[s][o] = 0;
    box.PenaltyKindCode[s][o] = 0;
    box.ShorthandedPenalty[s][o] = 0;
    box.PenaltyCalledMark[s][o] = 0;
    box.PenaltySubstituted[s][o] = 0;
    // The side keeps its strength: whoever sits in the box is off the ice.
    for (int p = 1; p <= engine::kOnIcePositions; ++p)
        if (g.ice.OnIceSlots[s][static_cast<std::size_t>(p)] == chosen)
            g.ice.OnIceSlots[s][static_cast<std::size_t>(p)] = server;
    return GoalieServerOutcome::Exchanged;
}

GoalieServerOutcome ChooseGoalieServerSlot(engine::Game& g, int slot) {
    const int side = g.penalty.GoalieServerSide;
    if (!engine::play::ValidSide(side) || slot < 1 || slot > core::kSideSlots)
        return GoalieServerOutcome::NoSkater;
    // The slot is turned into a row by searching the unit that played; p - 1 undoes the row + 1 in
    // the row form.
    for (int p = 1; p <= 5; ++p)
        if (playedSlot(g, side, p) == slot) return ChooseGoalieServer(g, p - 1);
    return GoalieServerOutcome::NoSkater;
}

}  // namespace gamescreen
