// The ratings of each check box of the default ratings generator: offence, defence, passing,
// scoring, skating, sportsmanship, hits, durability, penalty shot, penalty kill, faceoffs and the
// goalie's.
#include <algorithm>

#include "core/league/HistoricalTables.h"
#include "core/records/DelimitedText.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/DefaultRatings.h"
#include "settings/DefaultRatingsSupport.h"

namespace settings {

namespace {

using ratings::guarded;
using ratings::isD;
using ratings::isG;
using ratings::num;
using ratings::real;
using ratings::rounded;
using ratings::store;
using ratings::storeWhole;

double held(double x, double lo, double hi) { return std::clamp(x, lo, hi); }

// The offence and defence tuning: team base per 15 per cent of shots against the league's.
constexpr double kShotPercentPerPoint = 15;

// The faceoff draws-per-game reference is a fixed 82-game season.
constexpr double kFaceoffSeasonGames = 82;

}  // namespace

// Works in two passes: a raw rating from each player's scoring rate, then a scaling that brings
// the team's average, weighted by minutes, to the base B. The stored byte is ten times the rating.
// It reads LeagueShotsInput and TeamShotsInput, which GenerateRatings sets.
void DefaultRatingsGenerator::OffenseRating() {
    const double LS = ws.LeagueShotsInput;
    const double TS = ws.TeamShotsInput;
    // Each 15 per cent of shots above the league's adds one point: 33 shots against 30 is 10 per
    // cent more and gives 5.67. With no league figure the base is 5.
    const double B = LS != 0 ? 5 - (100 * (LS - TS) / LS) / kShotPercentPerPoint : 5;
    ws.OffenseBase = {B, B + 1};
    const double R = ws.GroupPointValue[0] / guarded(ws.GroupMinutes[0]);

    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = player(slot);
        const core::StatBlockRecord& st = real(p);
        const auto s = static_cast<std::size_t>(slot);
        const double GP = st.GamesPlayed;
        double d = B;
        // The added minute keeps the division valid for a player without minutes. A point value of
        // 4000 over 1599 minutes gives 2.5, which is then compared with the team's rate R.
        const double P = ws.SlotPointValue[s] / (ws.SlotMinutes[s] + 1);
        if (isD(p)) {
            d += 1 * (P - R);
            if (d < 0.5) d = 0.5;
        } else {
            d += 1.2 * (P - R);
            if (d < 2) d = 1;  // a weak scorer restarts from 1
        }
        // The shot rate counts only with enough shots and ice time behind it. At a league figure
        // of 30 the reference is 0.1 a minute, so 200 shots in 1500 minutes add 3 * 0.033 = 0.1,
        // and the effect stays within 0.4 either way.
        if (st.ShotsOnGoal > GP / 3 + 15 && st.IceSeconds > 100) {
            const double x = 3 * (st.ShotsOnGoal / (st.IceSeconds / 60.0) - LS / 300);
            d += held(x, -0.4, 0.4);
        }
        // Limits the rating by actual production, so a good rate from few points cannot carry it.
        // With a base B of 5, one goal and two assists allow 2 + 2.6 * 0.9 = 4.34; a defenceman
        // who hits the limit drops further, to 58 per cent of it.
        const double cap = 2 + (ws.OffenseBase[1] / 6) * ((0.8 * st.Assists + st.Goals) * 0.9);
        if (d > cap) {
            d = cap;
            if (isD(p)) d *= 0.58;
        }
        // Short seasons are marked down and then capped: 10 games keep 80 per cent of the rating
        // and allow at most 7.5.
        if (GP < 30) {
            d = d * (GP + 70) / 100;
            if (d > GP / 10 + 6.5) d = GP / 10 + 6.5;
        }
        if (!isD(p)) d *= p.BaseYear < 1990 ? 1.18 : 1.2;
        if (isG(p)) d = 0;
        // A value of 255 or more after the tenfold scaling is stored as 100 instead.
        p.OffenseRating = 10 * d < 255 ? store(10 * d) : 100;
    }

    double W = 0, S = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = player(slot);
        if (real(p).GamesPlayed <= 0 || !belongs(slot) || isG(p)) continue;
        const double w = real(p).GamesPlayed * estimatedMinutes(slot);
        W += w;
        S += w * p.OffenseRating / 10.0;
    }
    // With no skater to average, the divisor becomes 1 and the average 0, which the check below
    // turns into 4, so the scaling never divides by zero.
    if (W == 0) W = 1;
    double A = S / W;
    if (A == 0) A = 4;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = player(slot);
        if (p.OffenseRating >= 200 || real(p).GamesPlayed <= 0) continue;
        // With a base of 5 and an average of 4, a stored 60 becomes 75. The lower limits follow,
        // 20 for players who are not defencemen and 5 for the rest; goalies are set to 0 last,
        // since those limits would otherwise lift them.
        long long r = rounded((B / A) * p.OffenseRating);
        if (r < 20 && !isD(p)) r = 20;
        if (r < 5) r = 5;
        if (isG(p)) r = 0;
        p.OffenseRating = storeWhole(r);
    }
}

// Builds a raw rating from ice time, points and checking, adjusts it for short-handed time, then
// scales the team's weighted average towards the base. It reads its two shot figures from the
// boxes itself and stores them in the workspace.
void DefaultRatingsGenerator::DefenseRating() {
    const double LS = num(inputs.LeagueShotsText);
    const double TA = num(inputs.TeamShotsAllowedText);
    ws.LeagueShotsInput = LS;
    ws.TeamShotsAllowedInput = TA;
    // The sign is the reverse of the offence base: allowing 27 shots against a league 30 raises it
    // from 5 to 5.67.
    const double B = LS != 0 ? 5 + (100 * (LS - TA) / LS) / kShotPercentPerPoint : 5;
    // Index 1 is the start for players who are not defencemen, held to at most 4.6, and index 2
    // the start for defencemen. A base of 5 gives 4 and 6.5.
    ws.DefenseBase = {B, std::min(B - 1, 4.6), B + 1.5};

    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = player(slot);
        const double GP = real(p).GamesPlayed;
        // Games played divide several terms below, so a player without games is passed over and
        // keeps his earlier rating through this pass.
        if (GP <= 0 || !belongs(slot)) continue;
        const auto s = static_cast<std::size_t>(slot);
        const double M = ws.SlotMinutes[s];
        double d;
        if (isD(p)) {
            d = ws.DefenseBase[2];
            d += (M / GP - ws.GroupMinutes[2] / guarded(ws.GroupGames[2])) / 5;
            const double gm = guarded(ws.GroupMinutes[2]);
            // Rewards a share of the group's minutes above an even split: a quarter of the minutes
            // among six defencemen adds 3 * (0.25 - 0.167) = 0.25.
            d += 3 * (M / gm - (gm / guarded(ws.GroupCount[2])) / gm);
            // Points above the group's rate lower the defence rating. A defenceman with 37 points
            // in 80 games has 40 / 80 = 0.5; against a group rate of 0.25, taken at 0.8, he loses
            // 0.3.
            const double e =
                (ws.SlotPoints[s] + 3) / GP - 0.8 * ws.GroupPoints[2] / guarded(ws.GroupGames[2]);
            d -= held(e, -1, 0.7);
            const double r = ws.GroupChecking[2] / (gm / 60);
            // Checking per 60 minutes is set against the group's own rate, 15 more adding 0.1. The
            // result is used only when setup found enough recorded hits.
            const double c = held((ws.SlotCheckingPer60[s] - r) / 150, -0.6, 0.4);
            if (ws.HitStatsRecorded == 1) d += c;
            if (d < 2) d = 2;
        } else {
            d = ws.DefenseBase[1];
            d += (M / GP - ws.GroupMinutes[1] / guarded(ws.GroupGames[1])) / 8;
            const double gm = guarded(ws.GroupMinutes[1]);
            d += 3 * (M / gm - (gm / guarded(ws.GroupCount[1])) / (gm + 1));
            // Forwards are compared with the defencemen's points per game.
            const double e = (ws.SlotPoints[s] + 3) / GP - ws.GroupPoints[2] / guarded(ws.GroupGames[2]);
            d -= held(e, -1, 1);
            const double r = ws.GroupChecking[1] / (gm / 60);
            const double c = held((ws.SlotCheckingPer60[s] - r) / 150, -0.5, 0.5);
            if (ws.HitStatsRecorded == 1) d += c;
            d = held(d, 0, 6);
        }
        p.DefenseRating = store(10 * d);
    }

    double K = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (belongs(slot)) K += real(player(slot)).ShortHandedSeconds / 60.0;
    // Short-handed time adjusts the ratings only when the team has more than 50 minutes of it on
    // record.
    if (K > 50) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = player(slot);
            const core::StatBlockRecord& st = real(p);
            if (st.GamesPlayed <= 0 || !belongs(slot)) continue;
            double seasonGames = load_.era.forYear(p.BaseYear).ProGames;
            if (seasonGames <= 0) seasonGames = kFaceoffSeasonGames;  // a year without its season length
            // Compares the player's short-handed minutes per game with an average team member's.
            // At 2.0 against 0.244, plus half of a 13 per cent share of his ice time, x is about
            // 1.82, and the factor 0.2 makes it 0.36.
            double x = (st.ShortHandedSeconds + 1) / 60.0 / st.GamesPlayed -
                       (K / guarded(ws.GroupCount[0])) / seasonGames;
            x += ((st.ShortHandedSeconds + 1.0) / (st.IceSeconds + 1.0)) / 2;
            x *= 0.2;
            if (x > 0.4)
                x = 0.2;
            else if (x < -0.4)
                x = -0.2;
            if (isD(p)) x *= 1.5;
            x *= 10;
            // The change is at most 4 steps of the stored scale, or 6 for a defenceman, so a
            // rating above 10 cannot fall below zero here.
            if (p.DefenseRating > 10) p.DefenseRating = store(p.DefenseRating + x);
        }
    }

    double W = 0, S = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = player(slot);
        if (real(p).GamesPlayed <= 0 || !belongs(slot) || isG(p)) continue;
        const double w = real(p).GamesPlayed * estimatedMinutes(slot);
        W += w;
        S += w * p.DefenseRating / 10.0;
    }
    if (W == 0) W = 1;
    double A = S / W;
    // The average counts as at least 3, which keeps a weak or empty team from being scaled up
    // without limit.
    if (A < 3) A = 3;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        // Defencemen end between 20 and 100. Other players get only the lower limit of 5 in this
        // step, and goalies are set to 0 after the limits so that these cannot raise them.
        long long r = rounded((B / A) * p.DefenseRating);
        if (isD(p))
            r = std::clamp(r, 20LL, 100LL);
        else if (r < 5)
            r = 5;
        if (isG(p)) r = 0;
        p.DefenseRating = storeWhole(r);
    }
}

// Rates assists per 60 minutes against the level H implied by the goals and assists boxes. The
// result is stored on the plain scale, without the factor of ten that offence and defence use.
void DefaultRatingsGenerator::PassingRating() {
    const double H = ws.GoalsPerTeamGameInput * ws.AssistsPerGoalInput / 2;
    const double L = num(inputs.SeasonLengthText);
    const double limits[] = {static_cast<double>(rounded(L * 0.1)), static_cast<double>(rounded(L * 0.2)),
                             static_cast<double>(rounded(L * 0.35)), static_cast<double>(rounded(L * 0.5))};
    const double factors[] = {0.2, 0.4, 0.65, 0.8};
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const auto s = static_cast<std::size_t>(slot);
        double q = 0;
        if (ws.SlotMinutes[s] != 0 && H != 0) {
            // With H at 2.5, 40 assists in 1200 minutes are 2 per 60 and give 10 / 2.5 = 4, which
            // the next line turns into 7.5. A quotient of 2 lands on 5, and the factor 0.25
            // flattens the differences around it.
            q = (5 * ws.SlotAssists[s] / (ws.SlotMinutes[s] / 60)) / H;
            q = 5 * (0.25 * (q - 2) + 1);
        }
        if (q < 0) q = 0;
        // The limits rise, so the first one that fits is the strictest, and the break keeps the
        // factors from multiplying. For 82 games they are 8, 16, 29 and 41: a player with 12 games
        // gets 0.4.
        for (int i = 0; i < 4; ++i)
            if (real(p).GamesPlayed < limits[i]) {
                q *= factors[i];
                break;
            }
        if (real(p).Assists == 0)
            q = 0;
        else if (real(p).Assists < 5 && q > 5)
            q = 5;
        p.PassingRating = store(q);
    }
}

void DefaultRatingsGenerator::ScoringRating() {
    const double Gt = num(inputs.GoalperGText) / 2;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const core::StatBlockRecord& st = real(p);
        const auto s = static_cast<std::size_t>(slot);
        double v = 0;
        if (ws.SlotMinutes[s] != 0) {
            // For a box of 5.57, 30 goals in 1200 minutes give 5 * 1.5 - 2.785 = 4.7, and 0.7 *
            // 4.7 + 5 makes 8.3.
            v = 5 * ws.SlotGoals[s] / (ws.SlotMinutes[s] / 60) - Gt;
            v = 0.7 * v + 5;
        }
        if (v < 0) v = 0;
        if (isG(p)) v = 0;
        // Caps the rate by the goals really scored, so 6 goals allow at most 4. The lower limit of
        // 1 comes after all deductions and therefore also applies to the 0 given to goalies.
        if (v > st.Goals / 3.0 + 2) v = st.Goals / 3.0 + 2;
        if (st.Goals < 2 && st.ShotsOnGoal < st.GamesPlayed / 2.0 + 5) v -= 1;
        if (v < 1) v = 1;
        // Splits one value by position: 8 becomes 2.4 inside and 8.8 outside for a defenceman, but
        // 8 inside and 4 outside for others, before storing.
        if (isD(p)) {
            p.ScoringInRating = store(0.3 * v);
            p.ScoringOutRating = store(1.1 * v);
        } else {
            p.ScoringInRating = store(v);
            p.ScoringOutRating = store(0.5 * v);
        }
    }
}

// Credits skating with the offence that scoring and passing do not account for, so those ratings
// must be current. An offence of 6.0 with scoring 6 and 3 and passing 5 gives 12 - 14 / 2.05 =
// 5.2. The result is then kept within 2 points of the offence rating.
void DefaultRatingsGenerator::SkatingRating() {
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const double O = p.OffenseRating / 10.0;
        if (p.OffenseRating > 19) {
            // Summed as numbers, so ratings near the byte limit never overflow.
            double k = 2 * O - (double(p.ScoringInRating) + p.ScoringOutRating + p.PassingRating) / 2.05;
            k = held(k, 1, 10);
            if (k > O + 2) k = O + 2;
            if (k < O - 2) k = O - 2;
            p.SkatingRating = store(k);
        } else {
            p.SkatingRating = 1;
        }
        if (isG(p)) p.SkatingRating = 0;
    }
}

void DefaultRatingsGenerator::SportsmanshipRating() {
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (belongs(slot)) core::ComputeSportsmanshipRating(load_, slot);
}

// Uses recorded hits, blocks and takeaways where there are enough of them, and otherwise estimates
// from penalty minutes, weight, scoring and defence. The defence rating, limited to 1 to 8.5, is
// the anchor in both ways. Without minutes a skater keeps his earlier ratings.
void DefaultRatingsGenerator::HitsBkSTkARatingFrom2010Edition() {
    const double L = num(inputs.PIMperGText);
    const double teamRate = ws.GroupPointValue[0] / (ws.GroupMinutes[0] != 0 ? ws.GroupMinutes[0] : 1);
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const core::StatBlockRecord& st = real(p);
        const auto s = static_cast<std::size_t>(slot);
        const double d = std::clamp<double>(p.DefenseRating, 10, 85);
        const double q = d / 10;
        const double minutes = ws.SlotMinutes[s];
        if (minutes != 0) {
            const double H = st.Hits, Bk = st.BlockedShots, T = st.Takeaways;
            const double GP = st.GamesPlayed, W = p.BodyWeight, PIM = st.PenaltyMinutes;
            const bool heavy = W > 130;
            if (H + Bk + T > 20 && ws.HitStatsRecorded == 1 && st.IceSeconds > 0) {
                const double M = st.IceSeconds / 60.0;
                // 100 hits against 30 takeaways and 49 blocks in 1000 minutes give 1.25 - 0.613 +
                // 4 + 0.5 = 5.1, so 5. The added 1 keeps the divisor above zero.
                long long hit = rounded(H / (T + Bk + 1) - 0.613 + 4 + H / M * 5);
                // Without hits and blocks (or takeaways and hits) the ratio has no value: the
                // rating then rests on the defence rating alone.
                long long tk = rounded(H + Bk > 0 ? q + (T / (H + Bk) - 0.48) * 2 : q);
                long long bs = rounded(T + H > 0 ? q + Bk / (T + H) - 0.6 : q);
                // Each of the three ratings may exceed the defence rating by about 3 at most: a
                // defence of 5.4 gives a limit of 8 for blocks and takeaways.
                const long long limit = platform::IntPart(q + 0.5) + 3;
                if (hit > q + 3) hit = rounded(q + 3);
                if (bs > limit) bs = rounded(q + 3);
                if (tk > limit) tk = rounded(q + 3);
                p.HittingRating = storeWhole(hit);
                p.TakeawayRating = storeWhole(tk);
                p.ShotBlockingRating = storeWhole(bs);
            } else {
                const double scoringTerm = (ws.SlotPointValue[s] / minutes - teamRate) / 3;
                double v;
                long long h;
                if (isD(p)) {
                    // Penalty minutes and weight stand in for hits. At 1 minute a game, a box of
                    // 15 and weight 220, a defenceman gets 1 + 4 - 0.5 + 0.8 = 5.3, so 5. Under 10
                    // games the penalty rate is left out, and at 130 or less the weight is.
                    if (heavy)
                        h = GP >= 10 ? rounded(PIM / GP + 4 - L / 30 + (W - 200) / 25)
                                     : rounded((W - 190) / 30 + 4);
                    else
                        h = GP >= 10 ? rounded(PIM / GP + 3) : 3;
                    h = std::clamp(h, 1LL, 10LL);
                    // A higher hitting estimate lowers takeaways and blocks, while blocks gain
                    // what takeaways fall short of the defence rating. With defence 6, hitting 6
                    // and no scoring term, takeaways are 4 and blocks 5 + 2 - 0.57 = 6.4.
                    long long tk = rounded(q * 0.9 - (h - 4) / 2.0);
                    tk = rounded(tk + scoringTerm);
                    const long long bs = rounded(q - 1);
                    v = bs - (tk - q) - (h - 4) / 3.5;
                    p.TakeawayRating = storeWhole(tk);
                } else {
                    if (heavy)
                        h = GP >= 10 ? rounded(PIM / GP + 5 - L / 30 + (W - 200) / 20)
                                     : rounded((W - 190) / 30 + 5);
                    else
                        h = GP >= 10 ? rounded(PIM / GP + 4) : 4;
                    h = std::clamp(h, 1LL, 10LL);
                    const long long tk0 = rounded(q * 1.1 - (h - 5) / 3.0);
                    double t = tk0 + scoringTerm;
                    if (t < 0) t = 0;
                    const long long tk = rounded(t);
                    // Other players' blocks move by only half the gap between takeaways and
                    // defence, where a defenceman's move by all of it.
                    v = (q + 0.5) - (tk - q) / 2 - (h - 4) / 3.5;
                    p.TakeawayRating = storeWhole(tk);
                }
                p.HittingRating = storeWhole(h);
                if (v < 0) v = 0;
                p.ShotBlockingRating = store(v);
            }
        }
        if (isG(p)) {
            p.HittingRating = 0;
            p.TakeawayRating = 0;
            p.ShotBlockingRating = 0;
        }
    }
}

// The first pass rates the whole team by share of games played and counts the goalies. The second
// replaces the goalies' ratings, which needs the finished count.
void DefaultRatingsGenerator::DurabilityRating() {
    const double L = num(inputs.SeasonLengthText);
    if (L <= 0) return;  // the generator checks the season length first
    int goalies = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const double GP = real(p).GamesPlayed;
        // The half rounds to the nearest step: 41 of 82 games give 5. A player with 80 also
        // reaches 10, but the check below makes it 9, since 10 is kept for those who missed no
        // game.
        long long r = platform::IntPart(GP / L * 10 + 0.5);
        if (r == 0) r = 1;
        if (L > GP && r == 10) r = 9;
        p.DurabilityRating = storeWhole(r);
        if (isG(p)) ++goalies;
    }
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        if (!isG(p)) continue;
        const double GP = real(p).GamesPlayed;
        long long r;
        // Goalies share the season, so one or two of them get 10 outright. Among three, 82 / 1.7 =
        // 48 games count as full and 30 games give 6; among more, 59 games count as full.
        if (goalies < 3)
            r = 10;
        else if (goalies == 3)
            r = platform::IntPart(GP / (L / 1.7) * 10 + 0.5);
        else
            r = platform::IntPart(GP / (L / 1.4) * 10 + 0.5);
        if (r > 10) r = 10;
        // On a team of three or more goalies, 10 also needs nine tenths of the season: 60 of 82
        // games reach 10 by the formula and become 9.
        if (L * 0.9 > GP && r == 10 && goalies > 2) r = 9;
        // A goalie of a few games would round to 0: durability is at least 1, as for skaters.
        p.DurabilityRating = storeWhole(r, 1, 10);
    }
}

// Weights scoring inside at 0.8, skating at 0.15 and scoring outside at 0.05, so 8, 6 and 4 give
// 7.5. Scoring and skating must therefore be rated first.
void DefaultRatingsGenerator::PenaltyShotRating() {
    long long attempts = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        p.PenaltyShotRating =
            store(p.ScoringOutRating * 0.05 + p.ScoringInRating * 0.8 + p.SkatingRating * 0.15);
        attempts += real(p).PenaltyShotAttempts;
    }
    // With 20 attempts or fewer the weighted ratings stand as they are. With 30, more than 6
    // attempts raise a rating by a fifth, while fewer than 5 lower it, most of all when there are
    // none.
    if (attempts <= 20) return;
    const long long many = rounded(attempts * 0.2);
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const int a = real(p).PenaltyShotAttempts;
        if (a == 0)
            p.PenaltyShotRating = store(p.PenaltyShotRating * 0.6);
        else if (a < 5)
            p.PenaltyShotRating = store(p.PenaltyShotRating * 0.8);
        else if (a > many)
            p.PenaltyShotRating = store(p.PenaltyShotRating * 1.2);
    }
}

void DefaultRatingsGenerator::PenaltyKillRating() {
    double total = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        total += real(player(slot)).ShortHandedSeconds / 60.0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = player(slot);
        const double m = real(p).ShortHandedSeconds / 60.0;
        // Level 2 starts at 2 per cent of the side's short-handed minutes: of 400, that is 8, so 6
        // minutes give level 1 and fewer than 5 give 0.
        std::uint8_t r = m < 5 ? 0 : (m < total * 0.02 ? 1 : 2);
        // A short stay still earns level 2 by its rate: 10 games need more than 12 minutes.
        if (m > real(p).GamesPlayed * 0.7 + 5) r = 2;
        // A total under 30 minutes is too little to tell players apart, so all of them get level
        // 2.
        if (total < 30) r = 2;
        p.PenaltyKillLevel = r;
    }
}

// Starts from a value by position, replaces it by the winning percentage where there are enough
// wins, then corrects it for how often the player takes draws. When the team has 100 draws or
// fewer, the last loop puts an estimate from scoring in its place.
void DefaultRatingsGenerator::FaceoffRating() {
    double teamFaceoffs = 0;
    std::array<double, RatingsWorkspace::kSlots> F{};
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        const core::PlayerRecord& p = player(slot);
        teamFaceoffs += real(p).FaceoffsWon + real(p).FaceoffsLost;
        double& f = F[static_cast<std::size_t>(slot)];
        // The last matching position wins.
        if (p.PlaysGoal == 1) f = 0;
        if (p.PlaysDefense == 1) f = 0;
        if (p.PlaysLeftWing == 1) f = 3;
        if (p.PlaysRightWing == 1) f = 3;
        if (p.PlaysCenter == 1) f = 5;
    }
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        const core::StatBlockRecord& st = real(player(slot));
        if (st.FaceoffsWon <= 20) continue;
        // The percentage is held to 40 to 65 so extremes cannot run away: 55 per cent gives 6 + 5
        // / 2.7 = 7.85.
        const double w = held(100.0 * st.FaceoffsWon / (st.FaceoffsWon + st.FaceoffsLost), 40, 65);
        F[static_cast<std::size_t>(slot)] = 6 + (w - 50) / 2.7;
    }
    if (teamFaceoffs > 100) {
        const double b = teamFaceoffs / kFaceoffSeasonGames;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            if (!belongs(slot)) continue;
            const core::PlayerRecord& p = player(slot);
            const core::StatBlockRecord& st = real(p);
            double& f = F[static_cast<std::size_t>(slot)];
            // The small addition keeps the division valid at zero games. For a team with 4100
            // draws b is 50, so more than 15 a game adds 0.5 and more than 7.5 adds 0.2.
            const double g = (st.FaceoffsWon + st.FaceoffsLost) / (st.GamesPlayed + 0.01);
            if (g > 0.3 * b) {
                f += 0.5;
            } else if (g > 0.15 * b) {
                f += 0.2;
            } else if (g < 1) {
                if (f != 0) f *= 0.75;
                if (f > 5) f = 5;
            } else if (g < 1.5) {
                // The check for 0 keeps a player whose position gives no rating from going
                // negative.
                if (f != 0) f -= 1;
                if (f > 6) f = 6;
            } else if (g < 2) {
                if (f != 0) f -= 0.7;
                if (f > 7) f = 7;
            }
            // Few wins cap the rating however good the percentage is. The two lower limits come
            // afterwards, so more than 5 wins still assure 3, or 1 for a defenceman.
            if (st.FaceoffsWon < 80 && f > 6) f = 6;
            if (st.FaceoffsWon < 50 && f > 5) f = 5;
            if (st.FaceoffsWon < 20 && f > 4) f = 4;
            if (st.FaceoffsWon > 5 && !isD(p) && f < 3) f = 3;
            if (st.FaceoffsWon > 5 && isD(p) && f < 1) f = 1;
        }
    }
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const auto s = static_cast<std::size_t>(slot);
        double& f = F[s];
        if (teamFaceoffs <= 100) {
            if (p.PlaysCenter == 1) {
                const double v = ws.SlotPointValue[s], t = ws.GroupPointValue[0];
                // Without enough draws a centre is rated by his share of the team's point value:
                // 20 per cent gives 8, 10 per cent 7, 5 per cent 6 and half a per cent 5.
                f = v > 0.15 * t ? 8 : v > 0.08 * t ? 7 : v < 0.01 * t ? 5 : 6;
            } else {
                f = 3;
            }
            if (isD(p)) f = 1;
        }
        if (isG(p)) f = 0;
        p.FaceoffRating = store(f);
    }
}

// The first pass rates by save percentage and finds the busiest goalie's minutes. The second
// corrects the goalies for workload, which needs that maximum complete.
void DefaultRatingsGenerator::GoalieRating() {
    const double leagueSave = num(inputs.SavePctText);
    const double leagueShots = num(inputs.LeagueShotsText);
    auto goalieMinutes = [](const core::StatBlockRecord& st) {
        long long m = rounded(st.IceSeconds / 60.0);
        // Without recorded ice time each game counts as 60 minutes.
        if (m == 0) m = st.GamesPlayed * 60LL;
        return m;
    };
    long long most = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        const core::StatBlockRecord& st = real(p);
        const long long m = goalieMinutes(st);
        // Saves above zero also keep the divisor above zero; without them the earlier rating
        // stays. A goalie at the league's percentage gets 65, and each point above it adds 10, so
        // 91.5 against 90 gives 80. The deduction stops at 50.
        if (st.Saves > 0) {
            const double s = 100.0 * st.Saves / (st.GoalsAgainst + st.Saves);
            double d = 10 * (s - leagueSave);
            if (d < -50) d = -50;
            p.GoalieRating = store(65 + d);
        }
        if (isG(p) && m > most) most = m;
    }
    const double S = most / 60.0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        if (!isG(p)) continue;
        const core::StatBlockRecord& st = real(p);
        long long r = p.GoalieRating;
        const double share = leagueShots != 0 ? st.GamesPlayed / leagueShots * 100 : 0;
        if (share > 85) {
        } else if (share > 70) {
            r += 2;
        } else if (share > 60) {
            r += 1;
        }
        const double gp = st.GamesPlayed;
        // Goalies are marked down against the busiest one, whose minutes are counted here as full
        // games. If S is 60, fewer than 18 games cost 5, fewer than 24 cost 4, and from 48 games
        // on nothing is taken off.
        if (gp < rounded(0.3 * S))
            r = r < 5 ? 0 : r - 5;
        else if (gp < rounded(0.4 * S))
            r -= 4;
        else if (gp < rounded(0.5 * S))
            r -= 3;
        else if (gp < rounded(0.6 * S))
            r -= 2;
        else if (gp < rounded(0.8 * S))
            r -= 1;
        if (r < 0) r = 0;
        const long long m = goalieMinutes(st);
        // Few minutes cap the rating whatever the save percentage: 400 minutes allow 400 / 16 + 25
        // = 50.
        if (m / 16.0 + 25 < r) r = rounded(m / 16.0 + 25);
        p.GoalieRating = storeWhole(r, 15, 100);
    }
}

}  // namespace settings
