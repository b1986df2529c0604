// Who carries the puck into the attacking zone, and who shoots next in a shootout.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

// A player without a stick is passed over for this many tries, then accepted.
constexpr int kCarrierStickPatience = 100;

// The player at a position: while a line change is pending for the side with the puck, the
// unit that played the last play.
int carrierCandidate(const Game& g, int side, int pos) {
    if (g.marks.LineChangeUnderway[0] == 1 && g.marks.LineChangeUnderway[1] == side) {
        const int slot =
            g.participants.PlayedOnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
        return validSlot(slot) ? slot : 0;
    }
    return slotAt(g, side, pos);
}

}  // namespace

void PickZoneEntryCarrier(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int side = g.flow.PuckSide;
    if (!validSide(side)) return;
    g.flow.CurrentSide = side;
    const int n = candidatePositions(g, side);
    for (int round = 1; round <= kMaxTries; ++round) {
        g.participants.ZoneEntrySlot = 0;
        g.participants.ZoneEntryName.clear();
        int companion = 0;
        // The carrier: mostly a forward, accepted by his passing rate or a lucky die. A side
        // without any forward on the ice (or with no sticks at all) ends with the breakout
        // player or nobody after the bounded tries.
        for (int tryNo = 1; g.participants.ZoneEntrySlot == 0 && tryNo <= kMaxTries; ++tryNo) {
            if (g.resolution.GoalieAssist) g.participants.ZoneEntrySlot = g.participants.BreakoutSlot;
            int p = dice.RollDie(3);
            if (dice.RollDie(10) == 1) p = dice.RollDie(n);
            int c = carrierCandidate(g, side, p);
            if (tryNo < kCarrierStickPatience && noStick(g, side, c)) c = 0;
            if (c == 0) continue;
            const double a = rate(g.Sides.AssistsPer60, 1, side, c);
            const float r = dice.Fraction();
            const int d = dice.RollDie(5);
            if (a >= static_cast<double>(7.0f * r) || d == 1) g.participants.ZoneEntrySlot = c;
        }
        // A companion is drawn the same way; he only decides whether the choice is made again.
        for (int tryNo = 1; companion == 0 && tryNo <= kMaxTries; ++tryNo) {
            const int p = dice.RollDie(n);
            int c = carrierCandidate(g, side, p);
            if (tryNo < kCarrierStickPatience && noStick(g, side, c)) c = 0;
            if (c == 0) continue;
            const double a = c == g.participants.ZoneEntrySlot ? 0 : rate(g.Sides.AssistsPer60, 1, side, c);
            const float r = dice.Fraction();
            const int d = dice.RollDie(5);
            if (a >= static_cast<double>(7.0f * r) || d == 1) companion = c;
        }
        if (g.marks.LineChangeUnderway[0] != 1) {
            const int d3 = dice.RollDie(3);
            const int d2 = dice.RollDie(2);
            if (d3 == 1 || (g.ice.ActingSlot == g.participants.ZoneEntrySlot && d2 == 1)) companion = 0;
        }
        if (!noStick(g, side, companion) || round == kMaxTries) break;
    }
    if (g.marks.PasserSlots[1] > 0) g.participants.ZoneEntrySlot = g.marks.PasserSlots[1];
    g.participants.ZoneEntryName = slotName(g, side, g.participants.ZoneEntrySlot);
    for (int pos = 1; pos <= 5; ++pos) {
        if (g.participants.ZoneEntrySlot != 0 && slotAt(g, side, pos) == g.participants.ZoneEntrySlot) {
            g.participants.ZoneEntryPosition = pos;
            g.participants.ZoneEntryMarker = (side - 1) * 6 + pos;
        }
    }
}

void PickShootoutShooter(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int side = g.flow.PuckSide;
    g.flow.CurrentSide = side;
    g.ice.ActingSlot = 0;
    if (!validSide(side)) {
        g.ice.ActingPlayerName = slotName(g, 1, 0);
        return;
    }
    int best = 0;
    for (int s = 1; s <= core::kSideSlots; ++s) {
        const core::PlayerRecord& p = player(g, side, s);
        if (p.TeamNumber != g.Sides.SideTeam[side] || unavailable(g, side, s) || hurtInGame(g, side, s) ||
            g.participants.ShootoutShotTaken[side][s] != 0)
            continue;
        // The shootout list outweighs the penalty-shot rating, which outweighs the outside
        // shot; the die only separates equals. Worked in full int range, so no list place wraps.
        const int score =
            p.ShootoutOrder * 1000 + p.PenaltyShotRating * 100 + p.ScoringOutRating + dice.RollDie(5);
        if (score > best) {
            g.ice.ActingSlot = s;
            best = score;
        }
    }
    g.ice.ActingPlayerName = slotName(g, side, g.ice.ActingSlot);
}

}  // namespace engine
