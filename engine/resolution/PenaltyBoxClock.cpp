// The penalty box at the end of a play step: penalized players leave the ice, box time runs
// down by the play's duration, finished time turns into misconduct time, and players come back
// at a stoppage, in play, after a power-play goal, or silently when a major or coincidental
// penalty runs out. Penalties are assessed elsewhere; this only counts down and releases.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/SlotRows.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/EndStage.h"

namespace engine {

using namespace branch;

namespace {

// Two of these kinds change while the penalty runs: a double minor becomes a minor when its second
// half begins, and a minor with misconduct becomes a plain misconduct when a goal ends its minor.
enum BoxKinds : int { kMinor = 1, kMajor = 2, kMisconduct = 3, kMinorMisconduct = 4, kDoubleMinor = 5 };
constexpr int kStoppageWaiting = 99;  // waits for a stoppage once all his time is up
constexpr int kWaitingNow = 1;        // waiting ("Stoppage Wait" on the panel)
// An instigator's minor and fight time share one counter, with the minor in front: at 390 seconds,
// 90 of the minor are left and 300 of the fight.
constexpr int kInstigatorFightSeconds = 300;
constexpr int kNoCandidateTime = 99999;
constexpr char kCarriageReturn = 13;

// A view owns nothing: each accessor returns a reference into the game's arrays, so an assignment
// through it changes the game at once. The accessor names say how this code uses a field, which
// may differ from the field's own name.
struct BoxView {
    Game& g;
    int side, slot;
    int& seconds() { return g.box.PenaltyBoxSeconds[side][slot]; }
    int& misconduct() { return g.box.MisconductSeconds[side][slot]; }
    // 1 means he sits in the box, even when his side loses no skater by it; noManpowerLoss() tells
    // the two apart.
    int& inBox() { return g.box.ShorthandedPenalty[side][slot]; }
    int& kind() { return g.box.PenaltyKindCode[side][slot]; }
    int& noManpowerLoss() { return g.box.PenaltySubstituted[side][slot]; }
    int& servingOnly() { return g.box.ServingOnly[side][slot]; }
    int& servingSubstitute() { return g.box.ServerMark[side][slot]; }
    int& stoppageWait() { return g.box.StoppageWait[side][slot]; }
    int& coincidental() { return g.penalty.CoincidentalPenalty[side][slot]; }
    // While this is nonzero his time stands still, and neither the stoppage release nor the
    // release in play lets him out.
    int& hold() { return g.endStage.BoxTimeHold[side][slot]; }
    int& noManpowerFlag() { return g.endStage.BoxNoManpowerFlag[side][slot]; }
    // The instigator's extra minor in front of his fight time: the mark the penalty set.
    int& instigatorMinor() { return g.penalty.InstigatorMark[side][slot]; }
    // A penalty given on this play must not be charged with the same play's duration; the
    // countdown skips it until ClearJustGivenMarks removes the mark.
    bool justGiven() const { return g.box.PenaltyCalledMark[side][slot] == kPenaltyJustGivenMark; }
    bool gameMisconduct() const { return g.penalty.GameMisconduct[side][slot] == 1; }
    void rest() {
        g.energy.ShiftFatigue[side][slot] = 0;
        g.energy.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
    }
};

// Per side, one bit a roster slot.
using SideSlots = std::array<SlotBits, 3>;

// Slots 1..50 of each side whose entry in `rows` is `value`.
template <class Rows>
SideSlots SlotsHolding(const Rows& rows, int value) {
    // Index 0 stays empty so that the sides can be used as indexes 1 and 2 directly.
    SideSlots bits{};
    for (int side = 1; side <= 2; ++side) {
        const auto& row = rows[static_cast<std::size_t>(side)];
        if (!RowHolds(row, value)) continue;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (row[static_cast<std::size_t>(slot)] == value)
                bits[static_cast<std::size_t>(side)] |= SlotBit(slot);
    }
    return bits;
}

SideSlots Either(const SideSlots& a, const SideSlots& b) { return {0, a[1] | b[1], a[2] | b[2]}; }
bool None(const SideSlots& s) { return (s[1] | s[2]) == 0; }

// Every step below acts only on players in the box (whom the steps release, never put in) and on
// players waiting for a stoppage once their time is up (whom only a boxed player joins): the
// steps look at those alone, in roster order as ever.
SideSlots InBox(const Game& g) { return SlotsHolding(g.box.ShorthandedPenalty, 1); }
SideSlots Waiting(const Game& g) { return SlotsHolding(g.box.StoppageWait, kStoppageWaiting); }

template <class F>
void ForEachPlayer(Game& g, const SideSlots& among, F&& f) {
    // The walk runs on a copy of the bits, so a callback may release players without disturbing
    // it. In exchange a set can be out of date, and callbacks must test the player's present
    // state. With bits 3 and 17 set, slot 3 is visited first, its bit is dropped, and slot 17
    // follows.
    for (int side = 1; side <= 2; ++side)
        for (SlotBits left = among[static_cast<std::size_t>(side)]; left != 0; left &= left - 1) {
            const int slot = std::countr_zero(left);
            if (OwnPlayer(g, side, slot)) {
                BoxView b{g, side, slot};
                f(b);
            }
        }
}

// The rule is stored as one less than the length in minutes: a setting of 1 gives 120 seconds.
int MinorSeconds(const GameContext& ctx) { return (ctx.rules().MinorLength + 1) * 60; }

// The result may fall below zero when the play outlasts the penalty; the countdown needs that
// overrun to charge it to misconduct time.
int RoundedDown(int seconds, double playTime) { return play::RoundWeight(seconds - playTime); }

void EligibleNotice(GameContext& ctx, BoxView& b) {
    std::string& notice = ctx.game.pbp.PlayNotice;
    // Players released together share one notice, so a name is put on its own line once there is
    // earlier text of more than 10 characters.
    if (notice.size() > 10) notice += kCarriageReturn;
    notice += ' ';
    notice += narration::Trim(b.g.Sides.SidePlayers[b.side][b.slot].ShortName);
    notice += " is eligible for ";
    notice += narration::TeamAbbreviation(ctx, b.side);
}

}  // namespace

void ClearBoxHolds(Game& g) {
    // The hold lasts to the end of the step that set it (the clock lifts it for players off the
    // ice): the holds of the players on the ice are kept and the side's row cleared around them.
    for (int side = 1; side <= 2; ++side) {
        const auto& on = g.ice.OnIceSlots[side];
        auto& holds = g.endStage.BoxTimeHold[side];
        if (RowIsClear(holds)) continue;  // nothing to clear
        // Holds are remembered by ice position because the fill below wipes them by slot. Both
        // loops use the same slot test, so a position without a valid player is neither saved nor
        // written back.
        std::array<int, kOnIcePositions + 1> kept{};
        for (int pos = 1; pos <= kOnIcePositions; ++pos)
            if (play::ValidSlot(on[pos])) kept[pos] = holds[on[pos]];
        std::fill(holds.begin() + 1, holds.begin() + core::kSideSlots + 1, 0);
        for (int pos = 1; pos <= kOnIcePositions; ++pos)
            if (play::ValidSlot(on[pos])) holds[on[pos]] = kept[pos];
    }
}

// Only the just-given value is removed; other values in the row keep their meaning. Once it is
// gone, the next countdown includes the player.
void ClearJustGivenMarks(Game& g) {
    for (int side = 1; side <= 2; ++side) {
        auto& marks = g.box.PenaltyCalledMark[side];
        if (!RowHolds(marks, kPenaltyJustGivenMark)) continue;
        for (int& mark : marks)
            if (mark == kPenaltyJustGivenMark) mark = 0;
    }
}

void PenalizedLeaveIce(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.flow.PlayResult != Word::Penalty) return;
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= kOnIcePositions; ++pos) {
            // The position is emptied, not closed up: the other players keep their places and the
            // skater count is not touched here.
            const int slot = g.ice.OnIceSlots[side][pos];
            if (slot > 0 && play::ValidSlot(slot) && g.box.ShorthandedPenalty[side][slot] == 1)
                g.ice.OnIceSlots[side][pos] = 0;
        }
}

namespace {
void RunPenaltyBoxSteps(GameContext& ctx, const SideSlots& among);
}  // namespace

// Everyone whose time is up is first cleared as if he were leaving, then put back if he still owes
// misconduct time. The box is read afresh here, because earlier steps of the same play may have
// released some of its players.
void ReleaseAtStoppage(GameContext& ctx) {
    Game& g = ctx.game;
    ForEachPlayer(g, InBox(g), [&](BoxView& b) {
        if (b.hold() != 0 || b.inBox() != 1 || b.seconds() >= 1 || b.gameMisconduct()) return;
        b.seconds() = 0;
        b.inBox() = 0;
        b.hold() = 0;
        b.noManpowerFlag() = 0;
        b.coincidental() = 0;
        b.servingOnly() = 0;
        b.servingSubstitute() = 0;
        // This has to come before the misconduct time is moved below: that move zeroes the field,
        // and a player who stays in the box would be announced as eligible.
        if (b.misconduct() == 0 && g.Sides.SidePlayers[b.side][b.slot].PlaysGoal != 1) EligibleNotice(ctx, b);
        // His misconduct now runs in the main counter: with 0 and 600 seconds he sits on with 600
        // and 0. He no longer costs his side a skater, and the hold keeps the new time from
        // running until it is lifted.
        if (b.misconduct() > 0) {
            b.inBox() = 1;
            b.seconds() = b.misconduct();
            b.misconduct() = 0;
            b.hold() = 1;
            b.noManpowerFlag() = 1;
            b.noManpowerLoss() = 1;
        }
        b.rest();
        // Someone who merely passed into misconduct time has not left, so he does not raise the
        // flag here.
        if (b.inBox() != 1) g.units.PenaltyExpired = 1;
    });
}

// The box is photographed before the steps and compared afterwards. The single steps therefore
// need not report who they released, and a new way out of the box is noticed without extra code.
void RunPenaltyBox(GameContext& ctx) {
    Game& g = ctx.game;
    // Whoever leaves the box below leaves a place for the line change to fill; so does one whose
    // box time ran out into misconduct or fight time: his side has its skater back while he sits.
    const SideSlots inBox = InBox(g);
    // The second set holds the boxed players who cost their side a skater; only for them can a
    // change of that state open a place.
    SideSlots boxedBefore{}, shortBefore{};
    ForEachPlayer(g, inBox, [&](BoxView& b) {
        const SlotBits bit = SlotBits{1} << b.slot;
        boxedBefore[static_cast<std::size_t>(b.side)] |= bit;
        if (b.noManpowerLoss() == 0) shortBefore[static_cast<std::size_t>(b.side)] |= bit;
    });
    if (None(boxedBefore)) {
        // Every step below works on boxed players but this one: a finished wait becomes a
        // wait for now.
        ForEachPlayer(g, Waiting(g), [](BoxView& b) {
            if (b.seconds() < 1 && b.misconduct() < 1 && b.stoppageWait() == kStoppageWaiting)
                b.stoppageWait() = kWaitingNow;
        });
        return;
    }
    // Waiting players are no longer in the box but still need the first part of the countdown,
    // which moves their wait on.
    RunPenaltyBoxSteps(ctx, Either(inBox, Waiting(g)));
    ForEachPlayer(g, boxedBefore, [&](BoxView& b) {
        const SlotBits bit = SlotBits{1} << b.slot;
        if (b.inBox() != 1) g.units.PenaltyExpired = 1;
        // He still sits, but his side is no longer short. A player with 10 seconds of a minor and
        // 600 of misconduct, after a 30-second play, is such a case.
        if ((shortBefore[static_cast<std::size_t>(b.side)] & bit) != 0 && b.inBox() == 1 &&
            b.noManpowerLoss() != 0)
            g.units.PenaltyExpired = 1;
    });
}

namespace {
// `among`: the players in the box or waiting for a stoppage as the steps begin.
void RunPenaltyBoxSteps(GameContext& ctx, const SideSlots& among) {
    // The order below matters. Paired expiry looks at times before the countdown, so it subtracts
    // the play's length itself; the later steps read times already counted down. Silent expiry
    // comes last and takes those whom no earlier release let go.
    Game& g = ctx.game;
    const double playTime = g.clock.PlayTime;
    const bool faceoffNext = IsFaceoff(g.flow.PlaySituation);
    const bool goal = g.flow.PlayResult == Word::Goal;
    const int minor = MinorSeconds(ctx);

    // Equal coincidental expiry: opposing players whose equal times run out together.
    if (faceoffNext || goal) {
        // At 45 seconds left, a play of 45 or more runs the penalty out. Players already at zero
        // are left to the later steps, as are those with misconduct time to follow.
        auto qualifies = [&](BoxView& b) {
            return b.inBox() == 1 && b.kind() >= 1 && b.hold() == 0 && b.misconduct() == 0 &&
                   !b.justGiven() && b.seconds() > 0 && b.seconds() - playTime <= 0;
        };
        auto release = [](BoxView& b) {
            b.seconds() = 0;
            b.misconduct() = 0;
            b.inBox() = 0;
            b.hold() = 0;
            b.coincidental() = 0;
            b.noManpowerFlag() = 0;
        };
        // One player of side 1 is matched against all of side 2, and every opponent with exactly
        // his time goes with him. Without a match he stays for the countdown.
        for (SlotBits left1 = among[1]; left1 != 0; left1 &= left1 - 1) {
            const int s1 = std::countr_zero(left1);
            if (!OwnPlayer(g, 1, s1)) continue;
            BoxView a{g, 1, s1};
            if (!qualifies(a)) continue;
            const int time = a.seconds();
            bool paired = false;
            for (SlotBits left2 = among[2]; left2 != 0; left2 &= left2 - 1) {
                const int s2 = std::countr_zero(left2);
                if (!OwnPlayer(g, 2, s2)) continue;
                BoxView b{g, 2, s2};
                if (qualifies(b) && b.seconds() == time) {
                    release(b);
                    paired = true;
                }
            }
            if (paired) release(a);
        }
    }

    // Countdown.
    ForEachPlayer(g, among, [&](BoxView& b) {
        // This stands before the return below because a waiting player is normally out of the box
        // and would otherwise be passed over.
        if (b.seconds() < 1 && b.misconduct() < 1 && b.stoppageWait() == kStoppageWaiting)
            b.stoppageWait() = kWaitingNow;
        if (b.hold() != 0 || b.inBox() != 1 || b.justGiven()) return;
        // With no main time left, the whole play counts against the misconduct; otherwise only the
        // part beyond the main time does. With 20 seconds left and a 35-second play, the main time
        // becomes -15 and 15 seconds carry over, so a misconduct of 600 falls to 585.
        double leftover = playTime;
        if (b.seconds() > 0) {
            b.seconds() = RoundedDown(b.seconds(), playTime);
            leftover = b.seconds() < 0 ? -b.seconds() : 0;
        }
        // At 300 seconds or less only fight time remains, so the side gets its skater back.
        // Clearing the mark makes the change happen once and keeps later sums from subtracting the
        // fight time again.
        if (b.instigatorMinor() == 1 && b.seconds() < kInstigatorFightSeconds + 1) {
            b.noManpowerLoss() = 1;
            b.instigatorMinor() = 0;
        }
        if (b.seconds() <= 0 && b.misconduct() >= 1) {
            b.misconduct() = play::RoundWeight(b.misconduct() - leftover);
            if (b.misconduct() <= 0 && b.stoppageWait() == kStoppageWaiting) b.stoppageWait() = kWaitingNow;
            // The overrun has been charged above; left negative, it would be a false time for the
            // steps that follow.
            b.seconds() = 0;
            b.noManpowerLoss() = 1;
            g.endStage.MisconductTimeRan = 1;
        }
        // With a 120-second minor, a double minor starts at 240 and changes kind at 120 or below.
        // The new kind also keeps this block from running twice for one penalty.
        if (b.kind() == kDoubleMinor && b.seconds() <= minor) {
            b.kind() = kMinor;  // the second minor begins: a new power play for the other side
            const int other = play::OtherSide(b.side);
            // A second opportunity is counted only if his side really is short on the ice and no
            // delayed penalty is pending. Offsetting penalties can leave the sides even.
            if (g.ice.SkatersOnIce[b.side] < g.ice.SkatersOnIce[other] && g.box.DelayedPenaltyState == 0) {
                g.flow.PowerPlaySide = other;
                if (g.specialTeams.PowerPlayCountGuard <= 1) {
                    ++g.specialTeams.PowerPlayOpportunities[other];
                    // Each side has 21 places in one flat array, for periods 0 to 20: side 2 in
                    // the third period is 2 * 21 + 3 = 45. The clamp keeps a later overtime from
                    // running into the next side's places.
                    ++g.specialTeams.PowerPlayOpportunitiesByPeriod[static_cast<std::size_t>(
                        other * 21 + std::clamp(g.clock.CurrentPeriod, 0, 20))];
                }
            }
        }
    });

    // Release at a stoppage.
    if (faceoffNext && !goal) ReleaseAtStoppage(ctx);

    // Release in play, with a line.
    const Word result = g.flow.PlayResult;
    // No one steps out in the middle of a rush or a shooter's chance; he stays at zero until a
    // later play. After a goal the block further down decides instead.
    if (result != Word::Rush && result != Word::OffenseShooter && !goal) {
        bool side1Line = false;
        ForEachPlayer(g, among, [&](BoxView& b) {
            // A player whose side was not short, or who has a stoppage wait, may not join the
            // play, since he would give his side a skater too many.
            if (b.hold() != 0 || b.seconds() >= 1 || b.inBox() != 1 || b.misconduct() != 0 ||
                b.gameMisconduct() || b.noManpowerLoss() != 0 || b.stoppageWait() != 0)
                return;
            const int side = b.side;
            if (g.clock.CurrentPeriod > play::RegulationPeriods(ctx) && g.ice.BaseSkaters <= 4)
                g.ice.OvertimeExtraSkater[side] = 1;
            g.resolution.LineChangeHold[side] = 1;
            b.seconds() = 0;
            b.misconduct() = 0;
            b.inBox() = 0;
            b.hold() = 0;
            b.coincidental() = 0;
            b.noManpowerFlag() = 0;
            b.servingOnly() = 0;
            b.servingSubstitute() = 0;
            // This must be read before rest() below sets the fatigue to zero. He also returns
            // without a line when the sides are already even and his own team has the puck in its
            // defense zone.
            const bool quiet = g.energy.ShiftFatigue[side][b.slot] > 0 ||
                               (g.ice.SkatersOnIce[1] == g.ice.SkatersOnIce[2] &&
                                g.flow.PlaySituation == Word::DefenseZone && side == g.flow.PuckSide);
            bool written = false;
            if (!quiet) {
                std::string& s = NewLine(ctx, side);
                narration::Set(s, narration::Trim(g.Sides.SidePlayers[side][b.slot].ShortName),
                               " is back on the ice (", narration::TeamAbbreviation(ctx, side), ")");
                NameOnCurrentLine(ctx, side, b.slot);
                written = true;
            }
            b.rest();
            auto& onIce = g.ice.OnIceSlots[side];
            // The count is still that from before his return. With three on the ice, the player at
            // position 2 moves to 3 before 2 is emptied, and the returning player takes 1; in
            // another order the moved player would be lost.
            if (g.ice.SkatersOnIce[side] == 3) {
                onIce[3] = onIce[2];
                onIce[1] = b.slot;
                onIce[2] = 0;
            } else if (g.ice.SkatersOnIce[side] == 4) {
                onIce[2] = b.slot;
                const int n = g.pbp.PbpLineCount;
                // The line keeps a copy of the positions at the moment of the return, without the
                // last position, because the line-up in the game goes on changing.
                if (n >= 1) {
                    const auto line = static_cast<std::size_t>(n);
                    g.pbp.StrengthReturnSide[line] = side;
                    for (int pos = 1; pos < kOnIcePositions; ++pos)
                        g.pbp.StrengthReturnSlots[line][static_cast<std::size_t>(pos)] = onIce[pos];
                }
                std::string& spoken = g.pbp.PbpSpeechLines[static_cast<std::size_t>(n)];
                narration::Set(spoken, narration::TeamName(ctx, side), " returns to full strength , ");
                // Side 1 is walked before side 2, so when both come back on this play the line
                // before may be side 1's. If it carries the same message, it is emptied and one
                // sentence speaks for both.
                if (side == 2 && written && side1Line && n >= 2) {
                    std::string& previous = g.pbp.PbpSpeechLines[static_cast<std::size_t>(n - 1)];
                    if (previous.ends_with("strength , ")) {
                        previous.clear();
                        spoken = "both teams at full strength";
                    }
                }
            }
            if (side == 1 && written) side1Line = true;
        });
    }

    // A power-play goal ends one penalty of the side scored on.
    if (goal) {
        // The second entry is the side that defended when the play began, stored by
        // SetPerPlayMarks. The goal may already have changed the current sides.
        const int s = g.marks.PlayStartSides[1];
        const int o = play::OtherSide(s);
        if (play::ValidSide(s) && g.ice.SkatersOnIce[s] < g.ice.SkatersOnIce[o]) {
            const auto& rules = ctx.rules();
            int best = 0;
            int bestTime = kNoCandidateTime;
            for (SlotBits left = among[static_cast<std::size_t>(s)]; left != 0; left &= left - 1) {
                const int slot = std::countr_zero(left);
                if (!OwnPlayer(g, s, slot)) continue;
                BoxView b{g, s, slot};
                if (b.inBox() != 1 || b.gameMisconduct()) continue;
                // A penalty qualifies if it costs a skater and has no misconduct behind it. The
                // instigator and the minor with misconduct are let in separately, because a goal
                // can end their minor part while the rest goes on.
                const bool candidate = (!(b.noManpowerFlag() == 1 && b.seconds() > 0) &&
                                        b.coincidental() != 1 && b.misconduct() == 0) ||
                                       b.instigatorMinor() == 1 || b.kind() == kMinorMisconduct;
                if (!candidate) continue;
                const int k = b.kind();
                const bool eligible =
                    (rules.MinorEndsOnGoal == 1 && (k == kMinor || k == kMinorMisconduct ||
                                                    k == kDoubleMinor || b.instigatorMinor() == 1)) ||
                    (k == kMajor && (b.seconds() < 1 || rules.MajorEndsOnGoal == 1));
                if (!eligible) continue;
                // What is compared is the time left in the part a goal can end. An instigator at
                // 390 counts as 90, and a double minor at 200 with 120-second minors counts as 80,
                // so it goes before a plain minor at 85.
                int time = b.seconds() - kInstigatorFightSeconds * b.instigatorMinor();
                if (k == kDoubleMinor) time = b.seconds() - minor;
                // The strict comparison leaves equal times to the lower slot.
                if (time < bestTime) {
                    bestTime = time;
                    best = slot;
                }
            }
            if (best != 0) {
                BoxView b{g, s, best};
                switch (b.kind()) {
                    case kMinor:
                        b.seconds() = 0;
                        b.misconduct() = 0;
                        b.inBox() = 0;
                        b.hold() = 0;
                        b.noManpowerFlag() = 0;
                        break;
                    case kMisconduct:
                        // The rest of the minor is dropped and the full fight time begins; he
                        // stays in the box without costing a skater.
                        if (b.instigatorMinor() == 1) {
                            b.seconds() = kInstigatorFightSeconds;
                            b.instigatorMinor() = 0;
                        }
                        b.noManpowerLoss() = 1;
                        break;
                    // Only the minor part ends. His misconduct time is untouched, and the next
                    // countdown charges it in full because the main time is zero.
                    case kMinorMisconduct:
                        b.seconds() = 0;
                        b.noManpowerLoss() = 1;
                        b.kind() = kMisconduct;
                        break;
                    // The goal ends the first minor and the second starts whole: 200 seconds
                    // become 120, and his side stays short.
                    case kDoubleMinor:
                        b.seconds() = minor;
                        b.kind() = kMinor;
                        break;
                    default:  // a major: left as it is
                        break;
                }
                // After a double minor or an instigator's minor there is time left, so no notice
                // is given and the serving marks stay.
                if (b.seconds() == 0) {
                    b.servingOnly() = 0;
                    b.servingSubstitute() = 0;
                    EligibleNotice(ctx, b);
                }
                b.rest();
            }
        }
    }

    // Silent expiry of a major or coincidental penalty.
    ForEachPlayer(g, among, [&](BoxView& b) {
        // Unlike the release in play, this takes players whose side was not short, and it also
        // runs after a goal or during a rush.
        if (b.inBox() != 1 || b.seconds() >= 1 || b.misconduct() >= 1 || b.gameMisconduct() || b.justGiven())
            return;
        if (b.stoppageWait() == kStoppageWaiting) b.stoppageWait() = kWaitingNow;
        if (b.kind() == kMajor || b.coincidental() == 1) {
            b.seconds() = 0;
            b.misconduct() = 0;
            b.inBox() = 0;
            b.hold() = 0;
            b.noManpowerFlag() = 0;
            b.coincidental() = 0;
            // Set after the change from waiting to waiting-now above, so a new wait lasts beyond
            // this step. The next countdown turns it into waiting-now, and EndStoppageWait can
            // then clear it at a faceoff.
            b.stoppageWait() = kStoppageWaiting;
        }
    });
}

}  // namespace

void EndStoppageWait(Game& g) {
    if (!IsFaceoff(g.flow.PlaySituation) || g.endStage.StoppageWaitHold == 1) return;
    for (int side = 1; side <= 2; ++side) {
        auto& waits = g.box.StoppageWait[side];
        // Only finished waits end here; a player still marked kStoppageWaiting must first pass
        // through a countdown.
        if (!RowHolds(waits, kWaitingNow)) continue;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (waits[slot] == kWaitingNow) waits[slot] = 0;
    }
}

}  // namespace engine
