/*
 * Sums the players' own statistics for each side and holds them against the totals the finished
 * game carries, giving back one ready sentence for a disagreement. The checks run in a fixed order
 * of goals, shots, faceoffs and assists, and the first failure returns at once, so a later
 * mismatch stays unseen until the earlier one is gone. Both arguments are only read.
 */
#include "season/GameReconcile.h"

#include "season/PostingSupport.h"

namespace season {

using namespace posting;

namespace {

// Slots run from 1, and those belongsToSide turns down add nothing. The field reader is a plain
// function pointer, so a lambda passed here must capture nothing.
int sumOverSide(const core::GameSides& sides, int side, int (*field)(const core::StatBlockRecord&)) {
    int total = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (belongsToSide(sides, side, slot))
            total += field(sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]
                               .Stats[idx(kGameKind)]);
    return total;
}

}  // namespace

std::optional<std::string> FindReconcileMismatch(const core::GameSides& sides, const FinishedGame& g) {
    auto goals = [](const core::StatBlockRecord& b) { return static_cast<int>(b.Goals); };
    auto assists = [](const core::StatBlockRecord& b) { return static_cast<int>(b.Assists); };
    auto saves = [](const core::StatBlockRecord& b) { return static_cast<int>(b.Saves); };
    auto won = [](const core::StatBlockRecord& b) { return static_cast<int>(b.FaceoffsWon); };
    auto lost = [](const core::StatBlockRecord& b) { return static_cast<int>(b.FaceoffsLost); };
    const char* names[] = {"", "visitors'", "home team's"};
    for (int side = 1; side <= 2; ++side) {
        const int playerGoals = sumOverSide(sides, side, goals);
        if (playerGoals != at(g.SideScores, side))
            return std::string("The ") + names[side] + " goals (" + plainNumber(at(g.SideScores, side)) +
                   ") do not match their players' goals (" + plainNumber(playerGoals) + ").";
    }
    // With 30 shots and 3 goals for side 1, side 2's players must show 27 saves; 26 would account
    // for only 29.
    for (int side = 1; side <= 2; ++side) {
        // Every shot on goal was saved or went in, into a goalie's net or an empty one.
        const int accounted = sumOverSide(sides, otherSide(side), saves) + at(g.SideScores, side);
        if (accounted != at(g.ShotsOnGoal, side))
            return std::string("The ") + names[side] + " shots on goal (" +
                   plainNumber(at(g.ShotsOnGoal, side)) + ") do not match saves plus goals against (" +
                   plainNumber(accounted) + ").";
    }
    // Wins and losses are compared over both sides together, because a draw one side wins is lost
    // by the other.
    const int wins = sumOverSide(sides, 1, won) + sumOverSide(sides, 2, won);
    const int losses = sumOverSide(sides, 1, lost) + sumOverSide(sides, 2, lost);
    if (wins != losses)
        return "Faceoffs won (" + plainNumber(wins) + ") do not match faceoffs lost (" + plainNumber(losses) +
               ").";
    // Only an upper limit, since a goal may have no assist: 3 goals allow 0 to 6.
    for (int side = 1; side <= 2; ++side) {
        const int a = sumOverSide(sides, side, assists);
        if (a > 2 * at(g.SideScores, side))
            return std::string("The ") + names[side] + " assists (" + plainNumber(a) +
                   ") exceed two per goal (" + plainNumber(at(g.SideScores, side)) + " goals).";
    }
    return std::nullopt;
}

}  // namespace season
