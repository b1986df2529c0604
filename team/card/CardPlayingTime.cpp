/*
 * Turns a player's place in a loaded side into three display strings: an estimated ice-time
 * caption, a list of line units and a list of depth-chart places. The caption is overwritten in
 * steps, so the last one that applies wins. The two lists are filled whether or not the estimate
 * is shown.
 */
#include "team/card/CardPlayingTime.h"

#include <algorithm>
#include <utility>

namespace team {

namespace {

constexpr const char* kNotAvailable = "Estimated TOI: Not Available";
constexpr int kLastListedUnit = 21;  // the 3-man even-strength units are not listed

}  // namespace

// With a forward's top of 25, an estimate of 1 gives "0-3", 23 gives "21-25", 24 gives "22-25+"
// and 25 gives "25+".
std::string CardEstimatedToiRange(int e, bool defenceman) {
    const int top = defenceman ? 28 : 25;
    const std::string plus = std::to_string(top) + "+";
    if (e > top - 1) return plus;
    const int lo = std::max(0, e - 2), hi = e + 2;
    if (hi > top) return std::to_string(lo) + "-" + plus;
    return std::to_string(lo) + "-" + std::to_string(hi);
}

CardPlayingTime CardPlayingTimeOf(const CardPlayingTimeInputs& in) {
    CardPlayingTime out;
    out.EstimateToi = kNotAvailable;
    // Side and slot index the tables below, so bad values leave here with the not-available
    // caption and both lists empty.
    if (in.sides == nullptr || in.player == nullptr || (in.side != 1 && in.side != 2) || in.slot < 1 ||
        in.slot > core::kSideSlots)
        return out;
    const core::PlayerRecord& p = *in.player;
    const auto side = static_cast<std::size_t>(in.side), slot = static_cast<std::size_t>(in.slot);
    const int e = in.sides->EstimatedToi[side][slot];
    out.EstimateToi = "Estimated TOI: " + CardEstimatedToiRange(e, p.PlaysDefense == 1);
    // The lower bound is 0 for estimates up to 2; with the flag at 1 a plain 0 replaces a range
    // such as "0-4".
    if (std::max(0, e - 2) == 0 && in.sides->AvailableFlags[side][slot] == 1)
        out.EstimateToi = "Estimated TOI: 0";
    // Must follow the steps above, because it overrides whatever caption they set.
    if (!in.rosterOpen || !in.ownSide) out.EstimateToi = kNotAvailable;

    for (int unit = 1; unit <= kLastListedUnit; ++unit) {
        const auto u = static_cast<std::size_t>(unit);
        // Without a name table a unit still adds its bare carriage return.
        if (in.sides->LineMembership[u][side][slot] != 0 || in.sides->PairMembership[u][side][slot] != 0)
            out.Lines += (in.unitNames ? (*in.unitNames)[u] : std::string()) + "\r";
    }
    const std::pair<const char*, std::uint8_t> charts[] = {{"LW #", p.LeftWingDepth},
                                                           {"C #", p.CentreDepth},
                                                           {"RW #", p.RightWingDepth},
                                                           {"Def #", p.DefenceDepth},
                                                           {"PP LW #", p.PowerPlayForwardDepth1},
                                                           {"PP C #", p.PowerPlayForwardDepth2},
                                                           {"PP RW #", p.PowerPlayForwardDepth3},
                                                           {"PP Def #", p.PowerPlayDefenceDepth},
                                                           {"PK LW #", p.PenaltyKillDepth[0]},
                                                           {"PK C #", p.PenaltyKillDepth[1]},
                                                           {"PK RW #", p.PenaltyKillDepth[2]}};
    // Depths are stored inverted: 10 prints as #1 and 9 as #2, while 0 prints nothing.
    for (const auto& [label, v] : charts)
        if (v != 0) out.Depth += label + std::to_string(11 - v) + "\r";
    // The extra attacker stands after an empty line.
    if (p.ExtraAttackerOrder != 0) out.Depth += "\rXA #" + std::to_string(11 - p.ExtraAttackerOrder) + "\r";
    if (p.GoaliePriority != 0) out.Depth += "Goalie #" + std::to_string(11 - p.GoaliePriority) + "\r";
    return out;
}

}  // namespace team
