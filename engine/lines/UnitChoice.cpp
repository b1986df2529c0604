#include "engine/lines/UnitChoice.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/SlotRows.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/Availability.h"
#include "engine/lines/LineSupport.h"
#include "engine/lines/UnitScores.h"

namespace engine {

namespace {

using lines::KillCentreRank;
using lines::KillDefenceRank;
using lines::KillWingRank;
using lines::PowerPlayRank;

constexpr int kCompactionPasses = 5;
// Every unit of a group but the group's last: a gap closes toward the group's first unit.
constexpr std::array<int, 16> kCompactedUnits = {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 17, 18, 20, 22};
constexpr double kUnitChoiceRestCost = 0.16;  // per point of rested energy below 100

// The values every score of one call reads.
struct Scene {
    GameContext& ctx;
    int side;
    int own, other;
    bool ahead;
    bool lateLead;
    bool blowoutRest;  // the plan rests heavy-minute players in a blow-out for this coach
    int bench;
    int lateClose;
    bool lateSpecial;
    // Bits by slot: plays a forward position; may take a defence place now; has a never-use wish.
    std::uint64_t forwards, defenceEligible, wishes;
};

bool ForwardPos(int pos) { return pos <= 3; }
bool PowerPlayUnit(int u) { return (u >= 7 && u <= 10) || u >= 17; }
bool KillUnit(int u) { return u >= 11 && u <= 16; }

int& SlotAt(UnitState& units, int u, int side, int pos) {
    return pos <= 3 ? units.LineSlots[u][side][pos] : units.PairSlots[u][side][pos - 3];
}

bool DefenceEligible(const Scene& sc, const core::PlayerRecord& p, int slot) {
    return p.PlaysDefense == 1 || (sc.own > sc.other && sc.ctx.game.ice.DefenceFlags[slot] == 1);
}

// Who holds a place in the units of the strength being built, one bit a slot, kept up to date as
// places are emptied and filled, so a candidate's test is one look-up.
class StrengthPlaces {
public:
    StrengthPlaces(const UnitState& units, int side) : units_(units), side_(side) {
        for (int u = units.UnitFirst; u <= units.UnitLast; ++u) {
            const auto& f = units.LineSlots[u][side];
            const auto& d = units.PairSlots[u][side];
            for (int slot : {f[1], f[2], f[3], d[1], d[2]}) add(slot);
        }
    }
    void add(int slot) {
        if (play::ValidSlot(slot)) bits_ |= std::uint64_t{1} << slot;
    }
    // After his place was emptied: he keeps his bit while he holds another place of the strength.
    void removed(int slot) {
        if (!play::ValidSlot(slot)) return;
        for (int u = units_.UnitFirst; u <= units_.UnitLast; ++u) {
            const auto& f = units_.LineSlots[u][side_];
            const auto& d = units_.PairSlots[u][side_];
            for (int held : {f[1], f[2], f[3], d[1], d[2]})
                if (held == slot) return;
        }
        bits_ &= ~(std::uint64_t{1} << slot);
    }
    bool holds(int slot) const { return ((bits_ >> slot) & 1) != 0; }
    std::uint64_t bits() const { return bits_; }  // the slots holding a place

private:
    const UnitState& units_;
    int side_;
    std::uint64_t bits_ = 0;
};
// He already holds another place of the same kind in unit u.
bool HoldsOtherPlace(const UnitState& units, int side, int u, int pos, int slot) {
    if (ForwardPos(pos)) {
        for (int q = 1; q <= 3; ++q)
            if (q != pos && units.LineSlots[u][side][q] == slot) return true;
        return false;
    }
    return units.PairSlots[u][side][pos == 4 ? 2 : 1] == slot;
}

double PreferredSide(const core::PlayerRecord& p, int pos, double s) {
    if ((pos == 1 || pos == 4) && p.PreferredSide == 2) return s * 0.1;
    if ((pos == 3 || pos == 5) && p.PreferredSide == 1) return s * 0.1;
    return s;
}

// Usage wishes that shut a player out of a unit (he may still win it when nobody else can).
bool Excluded(const Scene& sc, const core::PlayerRecord& p, int u, int pos) {
    if (ForwardPos(pos)) return PowerPlayUnit(u) && p.NeverUseOnPowerPlay == 1;
    return (KillUnit(u) && p.NeverUseOnPenaltyKill == 1) || (p.NeverUseLateWithLead == 1 && sc.lateLead);
}

double PlaceBonus(const Scene& sc, const core::PlayerRecord& p, int pos, int slot) {
    if (ForwardPos(pos))
        return (lines::PlaysPosition(p, pos) ? 10000 : 0) + (lines::PlaysForward(p) ? 1000 : 0);
    return DefenceEligible(sc, p, slot) ? 10000 : 0;
}

bool Eligible(const Scene& sc, const core::PlayerRecord& p, int pos, int slot) {
    return ForwardPos(pos) ? lines::PlaysForward(p) : DefenceEligible(sc, p, slot);
}

// The chart rank the scoring fill adds for a unit's group (after the chart penalty).
double GroupRankTerm(const Scene& sc, const core::PlayerRecord& p, int u, int pos, int slot, double s) {
    const bool fwd = ForwardPos(pos);
    if ((u <= 6) || u == 17 || u == 18) {
        if (fwd && lines::PowerPlayForwardRanks(p) == 0) s *= 0.1;
        if (pos == 4 && p.PowerPlayDefenceDepth == 0 && sc.ctx.game.ice.DefenceFlags[slot] != 1) s *= 0.1;
    } else if (KillUnit(u)) {
        if (fwd ? KillCentreRank(p) == 0 : KillDefenceRank(p) == 0) s *= 0.1;
    }
    int rank = 0;
    if (u <= 6) {
        rank = lines::EvenRank(p, pos);
    } else if (u <= 10) {
        rank = PowerPlayRank(p, pos);
        if (!fwd && sc.ctx.game.ice.DefenceFlags[slot] == 1) s += 1500;
    } else if (u <= 14) {
        if (pos == 1) rank = KillWingRank(p);
        if (pos == 3) {
            if (p.PlaysRightWing != 1) s *= 0.1;
            rank = KillCentreRank(p);
        }
        if (!fwd) rank = p.PowerPlayDefenceDepth;
    } else if (u <= 16) {
        if (pos == 2) rank = KillCentreRank(p);
        if (!fwd) rank = KillDefenceRank(p);
    } else {
        if (pos == 1) rank = p.PowerPlayForwardDepth1;
        if (pos == 3) {
            if (p.PlaysRightWing != 1) s *= 0.1;
            rank = p.PowerPlayForwardDepth2;
        }
        if (!fwd) rank = p.PowerPlayDefenceDepth;
    }
    return s + 2000.0 * rank;
}

int LastResortRank(const core::PlayerRecord& p, int u, int pos) {
    if (u <= 6) return lines::EvenRank(p, pos);
    if (u <= 10) return PowerPlayRank(p, pos);
    if (pos >= 4) return p.PowerPlayDefenceDepth;
    if (u <= 14) return pos == 1 ? KillWingRank(p) : pos == 3 ? KillCentreRank(p) : 0;
    if (u <= 16) return pos == 2 ? KillCentreRank(p) : 0;
    return pos == 1 ? p.PowerPlayForwardDepth1 : pos == 3 ? p.PowerPlayForwardDepth2 : 0;
}

double ScoringFill(const Scene& sc, const StrengthPlaces& places, int u, int pos, int slot) {
    GameContext& ctx = sc.ctx;
    const Game& g = ctx.game;
    const core::PlayerRecord& p = g.Sides.SidePlayers[sc.side][slot];
    const bool fwd = ForwardPos(pos);
    const bool inStrength = places.holds(slot);
    double s = 0;
    if (fwd) {
        s += lines::PlaysPosition(p, pos) ? 100 : 0;
        s += lines::PlaysForward(p) ? 100 : 0;
    } else if (DefenceEligible(sc, p, slot)) {
        s += 100;
    }
    if (inStrength) {
        s = 0;
    } else {
        if (fwd) {
            s += lines::PlaysPosition(p, pos) ? 1000 : 0;
            s += lines::PlaysForward(p) ? 1000 : 0;
        } else if (DefenceEligible(sc, p, slot)) {
            s += 1000;
        }
        if (sc.lateSpecial) {
            // Late in a close game special teams come from the charts: killers to protect a lead,
            // power-play players to chase one.
            if (sc.ahead) {
                s += 2000.0 * (pos == 2 ? KillCentreRank(p) : fwd ? KillWingRank(p) : KillDefenceRank(p));
                if (fwd) s += 10.0 * (KillWingRank(p) + KillCentreRank(p));
                s += p.DefenseRating;
            } else {
                s += 2000.0 * PowerPlayRank(p, pos);
                if (fwd) s += 10.0 * lines::PowerPlayForwardRanks(p);
                s += p.OffenseRating;
            }
        } else {
            s = GroupRankTerm(sc, p, u, pos, slot, s);
        }
    }
    if (s > 1000 && sc.blowoutRest) {
        const double m = g.Sides.IceMinutesPerGame[1][sc.side][slot];
        if (drawnTest(ctx.dice, [&](float r) { return m > 18 + 2 * r; }))
            s *= 0.2;
        else if (drawnTest(ctx.dice, [&](float r) { return m > 16 + 2 * r; }))
            s *= 0.5;
        else if (drawnTest(ctx.dice, [&](float r) { return m > 14 + 2 * r; }))
            s *= 0.8;
    }
    if (sc.own == 5 || !fwd) s = PreferredSide(p, pos, s);
    if (sc.own < sc.other) s += 10.0 * p.PenaltyKillLevel;
    if (g.marks.NoStick[sc.side][slot] == 1) s *= 0.0001;
    if (!Eligible(sc, p, pos, slot)) s = 0;
    if (!sc.lateSpecial && Excluded(sc, p, u, pos)) s = 0;
    s += PlaceBonus(sc, p, pos, slot);
    if (g.ice.KeepOffFlags[slot] == 1) s *= 0.1;
    const double rested = g.Sides.RestedEnergy[sc.side][slot];
    if (rested <= 99) s *= 1 - (100 - rested) * kUnitChoiceRestCost;
    if (inStrength || HoldsOtherPlace(g.units, sc.side, u, pos, slot)) s = 0;
    return s;
}

double LastResortScore(const Scene& sc, int u, int pos, int slot) {
    const Game& g = sc.ctx.game;
    const core::PlayerRecord& p = g.Sides.SidePlayers[sc.side][slot];
    double s = Eligible(sc, p, pos, slot) ? 1000 : 0;
    s += 2000.0 * LastResortRank(p, u, pos);
    if (sc.own == 5 || !ForwardPos(pos)) s = PreferredSide(p, pos, s);
    if (sc.own < sc.other) s += 10.0 * p.PenaltyKillLevel;
    const double e = g.energy.PlayerEnergy[sc.side][slot];
    const double eb = e + sc.bench;
    if (eb < p.PullWhenFatigueBelow - 7 - 15 * sc.lateClose ||
        (eb < 79 - 15 * sc.lateClose && g.Sides.IceMinutesPerGame[1][sc.side][slot] < 23))
        s *= 0.1;
    if (e < 60) s *= 0.05;
    if (e < 40) s *= 0.05;
    if (g.marks.NoStick[sc.side][slot] == 1) s = 0;
    if (Excluded(sc, p, u, pos)) s = 0;
    s += PlaceBonus(sc, p, pos, slot);
    if (g.ice.KeepOffFlags[slot] == 1) s *= 0.1;
    if (!Eligible(sc, p, pos, slot)) s = 0;
    if (HoldsOtherPlace(g.units, sc.side, u, pos, slot)) s = 0;
    return s;
}

// The place's player has a never-use wish that bars him from it now.
bool BarredByWish(const Scene& sc, const core::PlayerRecord& p, int u, int pos) {
    return (ForwardPos(pos) && PowerPlayUnit(u) && p.NeverUseOnPowerPlay == 1) ||
           (!ForwardPos(pos) && KillUnit(u) && p.NeverUseOnPenaltyKill == 1) ||
           (!ForwardPos(pos) && p.NeverUseLateWithLead == 1 && sc.lateLead);
}

void FillStrength(const Scene& sc) {
    Game& g = sc.ctx.game;
    UnitState& units = g.units;
    const int side = sc.side;
    const auto& players = g.Sides.SidePlayers[side];
    const std::uint64_t available = lines::AvailableSlots(sc.ctx, side);
    const auto eligible = [&](int pos) { return ForwardPos(pos) ? sc.forwards : sc.defenceEligible; };

    for (int u = units.UnitFirst; u < units.UnitLast; ++u) {
        auto& pair = units.PairSlots[u][side];
        if (pair[1] == pair[2]) pair[1] = pair[2] = 0;
    }

    // The places in order that the fill has to look at: those whose player a wish takes off
    // (only a player with a never-use wish can be) and the empty ones the unit fields. A
    // player is taken off only at his place's turn, so earlier places still see him in the
    // strength; a place's player does not change before its turn.
    struct Place {
        int u, pos;
        bool barred;
    };
    std::array<Place, kUnitTableSize * kUnitPositions> todo;
    int count = 0;
    for (int u = units.UnitFirst; u <= units.UnitLast; ++u) {
        const auto& f = units.LineSlots[u][side];
        const auto& d = units.PairSlots[u][side];
        // Mostly every place of the unit is held by a roster slot without a wish: nothing to
        // look at. The numbers or-ed together stay below 64 only when each lies in 0..63; then
        // their bits show whether each is a roster slot (not 0 nor above 50) and wish-free.
        const unsigned anyHeld = static_cast<unsigned>(f[1]) | static_cast<unsigned>(f[2]) |
                                 static_cast<unsigned>(f[3]) | static_cast<unsigned>(d[1]) |
                                 static_cast<unsigned>(d[2]);
        if (anyHeld < 64) {
            const std::uint64_t heldBits = (std::uint64_t{1} << f[1]) | (std::uint64_t{1} << f[2]) |
                                           (std::uint64_t{1} << f[3]) | (std::uint64_t{1} << d[1]) |
                                           (std::uint64_t{1} << d[2]);
            if ((heldBits & ~kEverySlot) == 0 && (heldBits & sc.wishes) == 0) continue;
        }
        const std::array<int, kUnitPositions + 1> held = {0, f[1], f[2], f[3], d[1], d[2]};
        for (int pos = 1; pos <= kUnitPositions; ++pos) {
            const int at = held[static_cast<std::size_t>(pos)];
            if (at == 0) {
                if (units.UnitPositions[pos][u] == 1)
                    todo[static_cast<std::size_t>(count++)] = {u, pos, false};
            } else if (at > 0 && (at > core::kSideSlots || ((sc.wishes >> at) & 1) != 0) &&
                       BarredByWish(sc, players[at], u, pos)) {
                todo[static_cast<std::size_t>(count++)] = {u, pos, true};
            }
        }
    }
    if (count == 0) return;

    StrengthPlaces places(units, side);
    int left = 0;  // the places still empty after the scoring fill move to the front
    for (int k = 0; k < count; ++k) {
        const Place place = todo[static_cast<std::size_t>(k)];
        const int u = place.u, pos = place.pos;
        int& at = SlotAt(units, u, side, pos);
        if (place.barred) {
            const int gone = at;
            at = 0;
            places.removed(gone);
            if (units.UnitPositions[pos][u] != 1) continue;
        }
        // A player of the strength (so also one holding another place of the unit) scores 0
        // without a draw; one who is not eligible ends at 0 too, and draws only for the
        // blow-out rest.
        std::uint64_t candidates = available & ~places.bits();
        if (!sc.blowoutRest) candidates &= eligible(pos);
        double best = 0;
        int chosen = 0;
        for (; candidates != 0; candidates &= candidates - 1) {
            const int slot = std::countr_zero(candidates);
            const double s = ScoringFill(sc, places, u, pos, slot);
            if (s > best) {
                best = s;
                chosen = slot;
            }
        }
        if (chosen == 0) {
            todo[static_cast<std::size_t>(left++)] = place;
            continue;
        }
        at = chosen;
        places.add(chosen);
        if (!g.Sides.GameInProgress) {
            // Outside a game the choice becomes his place, so the next rebuild keeps it.
            if (ForwardPos(pos))
                g.Sides.LineMembership[u][side][chosen] = static_cast<std::uint8_t>(pos);
            else
                g.Sides.PairMembership[u][side][chosen] = static_cast<std::uint8_t>(pos - 3);
            MembershipsWritten(units);
        }
    }

    if (sc.lateSpecial) return;  // the late-game fill takes nobody as a last resort
    std::uint64_t placed = 0;
    for (int k = 0; k < left; ++k) {
        const int u = todo[static_cast<std::size_t>(k)].u, pos = todo[static_cast<std::size_t>(k)].pos;
        double best = 0;
        int chosen = 0;
        // No draw here: a player who would end at 0 need not be scored.
        for (std::uint64_t c = available & ~placed & eligible(pos); c != 0; c &= c - 1) {
            const int slot = std::countr_zero(c);
            if (HoldsOtherPlace(units, side, u, pos, slot)) continue;
            const double s = LastResortScore(sc, u, pos, slot);
            if (s > best) {
                best = s;
                chosen = slot;
            }
        }
        if (chosen == 0) continue;
        SlotAt(units, u, side, pos) = chosen;
        placed |= std::uint64_t{1} << chosen;
    }
}

// Every available player back at the places his memberships give him (none in the late-game
// mode), then the gaps closed by the plan's compaction: units 1..30 of the side before any
// place is filled by scoring.
void RebuildFromMemberships(Game& g, int side, bool compact) {
    UnitState& units = g.units;
    for (int u = 1; u <= core::kUnitCount; ++u) {
        units.LineSlots[u][side] = {};
        units.PairSlots[u][side] = {};
    }
    if (units.LateSpecialTeams != 1) {
        auto& lineMember = g.Sides.LineMembership;
        const auto& pairMember = g.Sides.PairMembership;
        // A unit at a time over its contiguous rows, eight slots to a word, visiting only the
        // slots the unit lists, in rising order as before so that the last listed slot still
        // wins a place.
        constexpr std::size_t kRow = core::kSideSlots + 1, kWords = kRow / 8, kTail = kRow - 8 * kWords;
        for (int u = 1; u <= core::kUnitCount; ++u) {
            std::uint8_t* lineRow = lineMember[u][side].data();
            const std::uint8_t* pairRow = pairMember[u][side].data();
            const auto place = [&](std::size_t base, std::uint64_t listed) {
                while (listed != 0) {
                    const int bit = std::countr_zero(listed);
                    listed &= ~(std::uint64_t{0xFF} << (bit & ~7));
                    const int slot = static_cast<int>(base) + bit / 8;
                    if (g.ice.AvailableNow[slot] != 1) continue;
                    std::uint8_t& code = lineRow[slot];
                    if (code > 3) code = 0;
                    if (code >= 1) units.LineSlots[u][side][code] = slot;
                    const std::uint8_t pairCode = pairRow[slot];
                    if (pairCode == 1 || pairCode == 2) units.PairSlots[u][side][pairCode] = slot;
                }
            };
            for (std::size_t w = 0; w < kWords; ++w) {
                std::uint64_t lw, pw;
                std::memcpy(&lw, lineRow + 8 * w, 8);
                std::memcpy(&pw, pairRow + 8 * w, 8);
                place(8 * w, w == 0 ? (lw | pw) & ~std::uint64_t{0xFF} : lw | pw);  // slot 0 is nobody
            }
            // The tail's bytes read at their own widths: copied into a zeroed word on the stack
            // and read back whole, they stall the read until the narrow stores retire.
            static_assert(kTail == 3);
            std::uint16_t lineHead = 0, pairHead = 0;
            std::memcpy(&lineHead, lineRow + 8 * kWords, 2);
            std::memcpy(&pairHead, pairRow + 8 * kWords, 2);
            const std::uint64_t tail =
                std::uint64_t{static_cast<std::uint16_t>(lineHead | pairHead)} |
                std::uint64_t{static_cast<std::uint8_t>(lineRow[8 * kWords + 2] | pairRow[8 * kWords + 2])}
                    << 16;
            place(8 * kWords, tail);
        }
    }

    if (compact)
        // A pass that moves nobody leaves the next ones nothing to move either.
        for (int pass = 0, moved = 1; pass < kCompactionPasses && moved != 0; ++pass) {
            moved = 0;
            for (int u : kCompactedUnits) {
                for (int pos = 1; pos <= 3; ++pos) {
                    auto& here = units.LineSlots[u][side][pos];
                    auto& below = units.LineSlots[u + 1][side][pos];
                    if (here == 0 && below != 0) here = below, below = 0, moved = 1;
                }
                for (int pos = 1; pos <= 2; ++pos) {
                    auto& here = units.PairSlots[u][side][pos];
                    auto& below = units.PairSlots[u + 1][side][pos];
                    if (here == 0 && below != 0) here = below, below = 0, moved = 1;
                }
            }
        }
}

// Units 1..30 as rebuilt from the memberships: kept from the side's last rebuild while the
// memberships, the available players, the late-game mode and the compaction flag are as they
// were then, so the rebuild runs only after one of them changed (a penalty, an injury, a line
// edit).
void RestoreBuiltUnits(GameContext& ctx, int side, bool compact) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    MembershipCopy& seen = units.BuiltMemberships;
    const auto& sides = g.Sides;
    // Units 1..30 of all sides lie in one block from unit 1 on.
    constexpr std::size_t kFrom = sizeof(core::PerSlot<std::uint8_t>);
    constexpr std::size_t kBytes = sizeof(core::PerUnitSlot<std::uint8_t>) - kFrom;
    const auto bytes = [](const core::PerUnitSlot<std::uint8_t>& m) {
        return reinterpret_cast<const unsigned char*>(&m) + kFrom;
    };
    if (!(seen.engineOnly && seen.standing)) {
        if (std::memcmp(bytes(sides.LineMembership), bytes(seen.lines), kBytes) != 0 ||
            std::memcmp(bytes(sides.PairMembership), bytes(seen.pairs), kBytes) != 0)
            ++seen.generation;
        // From here on the copy equals the memberships: as it was, or taken again after the
        // rebuild the new number forces below.
        seen.standing = seen.engineOnly;
    }

    BuiltUnits& built = units.Built[side];
    const std::uint64_t available = lines::AvailableSlots(ctx, side);
    const bool lateSpecial = units.LateSpecialTeams == 1;
    if (built.valid && built.memberships == seen.generation && built.available == available &&
        built.lateSpecial == lateSpecial && built.compacted == compact) {
        for (int u = 1; u <= core::kUnitCount; ++u) {
            units.LineSlots[u][side] = built.lines[u];
            units.PairSlots[u][side] = built.pairs[u];
        }
        return;
    }

    RebuildFromMemberships(g, side, compact);
    // The rebuild may have reset stray membership codes: the copy is taken after it.
    seen.lines = sides.LineMembership;
    seen.pairs = sides.PairMembership;
    built.valid = true;
    built.memberships = seen.generation;
    built.available = available;
    built.lateSpecial = lateSpecial;
    built.compacted = compact;
    for (int u = 1; u <= core::kUnitCount; ++u) {
        built.lines[u] = units.LineSlots[u][side];
        built.pairs[u] = units.PairSlots[u][side];
    }
}

}  // namespace

void PickUnitForManpower(GameContext& ctx, int side, bool availabilityMarked) {
    if (!play::ValidSide(side)) return;
    Game& g = ctx.game;
    UnitState& units = g.units;
    units.ZoomUsed = 0;
    units.LastForwardUnit = {};
    units.LastDefenceUnit = {};
    if (!availabilityMarked) MarkAvailablePlayers(ctx, side);
    if (IsFaceoff(g.flow.PlaySituation))
        for (auto& marks : g.marks.NoStick) marks.fill(0);
    // A second count straight after the caller's would change nothing.
    if (!availabilityMarked) ctx.lines.SetManpower(ctx);

    for (int u = 1; u <= core::kUnitCount; ++u) units.LineScores[u][side] = units.PairScores[u][side] = 0;
    const core::GamePlanRecord& plan = lines::SidePlan(ctx, side);
    RestoreBuiltUnits(ctx, side, plan.RotateLines == 1);

    const int other = play::OtherSide(side);
    const int own = g.ice.SkatersOnIce[side], opp = g.ice.SkatersOnIce[other];
    const bool ahead = g.score.SideScores[side] > g.score.SideScores[other];
    const int rest = plan.BlowoutRest();
    // The side was marked just now, by the caller or above: its record bits were made or
    // checked then.
    const SideStatics& statics = units.Statics[side];
    const Scene sc{
        ctx,
        side,
        own,
        opp,
        ahead,
        ahead && g.clock.CurrentPeriod >= play::RegulationPeriods(ctx) && g.clock.PeriodSecondsLeft < 300,
        units.Blowout == 1 && ((rest == 1 && IsHumanSide(g.Sides, side)) ||
                               (rest == 2 && IsComputerSide(g.Sides, side)) || rest == 3),
        units.BenchFactor,
        units.LateCloseGame,
        units.LateSpecialTeams == 1,
        statics.forwards,
        statics.defencemen | (own > opp ? lines::DefenceSlots(ctx, side) : 0),
        statics.wishes};

    const bool rebuilding = units.LinesRebuild == 1;
    for (int ownCount = 3; ownCount <= 5; ++ownCount)
        for (int oppCount = 3; oppCount <= 5; ++oppCount) {
            if (g.modes.FastMode && (ownCount != own || oppCount != opp)) continue;
            const lines::UnitRange range = lines::BuildRange(ownCount, oppCount, rebuilding);
            units.UnitFirst = range.first;
            units.UnitLast = range.last;
            FillStrength(sc);
            // Every strength built is scored, each with its own draws, so a game's dice run the
            // same whichever strength is on the ice.
            ScoreUnitsByUsage(ctx, side);
        }
}

}  // namespace engine
