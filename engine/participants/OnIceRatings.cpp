// The ratings of the units on the ice, 0..10 each: offence, defence, passing, scoring inside and
// outside, and penalty discipline (10 clean). Recomputed whenever a current value is needed,
// since they follow who is on the ice, where, and in what shape.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

// A forward or defence value above this is capped when the player stands out of place.
constexpr double kOutOfPlaceCap = 60;
// Hurt and stickless players count for less.
constexpr double kHurtFactor = 0.7;
constexpr double kNoStickFactor = 0.5;
// A year outside the era table's range reads as this one.
constexpr int kFallbackEraYear = 2008;

double positionFit(const core::PlayerRecord& p, int pos, bool morePlayers) {
    const bool lw = p.PlaysLeftWing == 1, c = p.PlaysCenter == 1, rw = p.PlaysRightWing == 1;
    if (pos >= 1 && pos <= 3 && !lw && !c && !rw) return 0.66;
    switch (pos) {
        case 1:
            return lw ? 1.0 : (c ? 0.98 : (rw ? 0.95 : 0.90));
        case 2:
            return c ? 1.0 : 0.85;
        case 3:
            return rw ? 1.0 : (c ? 0.98 : (lw ? 0.95 : 0.90));
        case 4:
        case 5:
            return p.PlaysDefense == 1 ? 1.0 : (morePlayers ? 0.95 : 0.66);
        default:
            return 1.0;
    }
}

double shorthandedFactor(int pkRating) {
    switch (pkRating) {
        case 0:
            return 0.6;
        case 1:
            return 0.8;
        case 2:
            return 1.0;
        case 3:
            return 1.1;
        default:
            return 1.0;
    }
}

double clampRating(double v) {
    if (!(v == v) || v < 0) return 0;
    return v > 10 ? 10 : v;
}

}  // namespace

void ComputeOnIceRatings(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.modes.AnalysisMode == 1) return;
    for (int s = 1; s <= 2; ++s)
        if (g.ice.SkatersOnIce[s] == 0) g.ice.SkatersOnIce[s] = 5;
    const bool ownZone =
        g.flow.PlaySituation == Word::OffenseZone || g.flow.PlaySituation == Word::OffenseShooter;
    const bool pressing = g.flow.PlaySituation == Word::DefenseZone;
    for (int s = 1; s <= 2; ++s) {
        const int o = otherSide(s);
        double offense = 0, defense = 0, passing = 0, scoreIn = 0, scoreOut = 0, penalty = 0;
        const int last = 5 + (g.ice.ExtraAttacker[s] == 1 ? 1 : 0);
        // What every player of the side shares: the manpower and whether the zone counts.
        const bool morePlayers = g.ice.SkatersOnIce[s] > g.ice.SkatersOnIce[o];
        const bool fewerPlayers = g.ice.SkatersOnIce[s] < g.ice.SkatersOnIce[o];
        const bool zoneCounts = s == g.flow.DefendingSide && (ownZone || pressing);
        const auto& slots = g.ice.OnIceSlots[s];
        for (int pos = 1; pos <= last; ++pos) {
            const int slot = slots[static_cast<std::size_t>(pos)];
            if (!validSlot(slot)) continue;
            const auto sl = static_cast<std::size_t>(slot);
            const core::PlayerRecord& p = g.Sides.SidePlayers[s][sl];
            double base = p.DefenseRating;
            if (zoneCounts) {
                const double coverage = 0.5 * p.ShotBlockingRating + 0.3 * p.TakeawayRating +
                                        0.1 * p.HittingRating + 0.1 * p.SkatingRating +
                                        p.PenaltyKillLevel / 8.0;
                const double pressure = 0.2 * p.ShotBlockingRating + 0.5 * p.TakeawayRating +
                                        0.2 * p.HittingRating + 0.1 * p.SkatingRating +
                                        (p.PenaltyKillLevel - 2) / 6.0;
                // Defending its own zone a good coverage player gains; pressing in the other
                // end a good pressure player does.
                if (ownZone) {
                    const double k = pressure > coverage ? 0.5 : 0.2;
                    base = 10 * (p.DefenseRating / 10.0 + (coverage - pressure) * k);
                } else {
                    const double k = pressure > coverage ? 0.2 : 0.5;
                    base = 10 * (p.DefenseRating / 10.0 + (pressure - coverage) * k);
                }
            }
            const double fit = positionFit(p, pos, morePlayers);
            // A factor of 1 leaves a product as it is: only the factors that apply are multiplied in.
            const bool stickless = g.marks.NoStick[s][sl] == 1;
            const bool hurt = g.injury.GameInjuryStatus[s][sl] != 0;

            double off = p.OffenseRating * fit;
            if (stickless) off *= kNoStickFactor;
            if (hurt) off *= kHurtFactor;
            if ((pos == 4 || pos == 5) && off > kOutOfPlaceCap) off = kOutOfPlaceCap;
            offense += off / 10;

            double def = base * fit;
            if (fewerPlayers) def *= shorthandedFactor(p.PenaltyKillLevel);
            if (stickless) def *= kNoStickFactor;
            if (hurt) def *= kHurtFactor;
            if (pos <= 3 && def > kOutOfPlaceCap) def = kOutOfPlaceCap;
            defense += def / 10;

            passing += p.PassingRating;
            scoreIn += p.ScoringInRating;
            scoreOut += p.ScoringOutRating;

            // Penalty minutes per 60 against the era's level. A year whose penalty minutes
            // per game are 0 gives no measure: that player's term is left out.
            const int year =
                (p.BaseYear < 1900 || p.BaseYear > 2050) ? kFallbackEraYear : static_cast<int>(p.BaseYear);
            const double eraRate = ctx.era.forYear(year).ProPimPerGame / 5;
            if (eraRate > 0) {
                double minutes = p.Stats[0].GamesPlayed * g.Sides.IceMinutesPerGame[1][s][sl];
                if (minutes == 0) minutes = 1;
                const double perSixty = p.Stats[0].PenaltyMinutes / minutes * 60;
                penalty += perSixty / eraRate * 5;
            }
        }
        g.marks.UnitOffenseRating[s] = clampRating(offense / 5);
        g.marks.UnitDefenseRating[s] = clampRating(defense / 5);
        g.participants.UnitPassingRating[s] = clampRating(passing / 5);
        g.participants.UnitScoreInRating[s] = clampRating(scoreIn / 5);
        g.participants.UnitScoreOutRating[s] = clampRating(scoreOut / 5);
        g.marks.UnitDiscipline[s] = clampRating((10 - penalty / g.ice.SkatersOnIce[s]) * 0.8);
    }
}

}  // namespace engine
