/*
 * Turns the players' season totals and the club's shot counts into rating bytes. RateSampleClub
 * gathers sums in one Workspace, which the steps that take it only read, and then runs the steps
 * in a fixed order, because later ones read bytes that earlier ones wrote: checking needs defence,
 * skating needs offence, penalty shots need scoring and skating, and salary needs the defence and
 * goalie ratings. Defence and offence are each found in two passes, raw values first and then a
 * rescale that pulls the club's average, weighted by ice time, towards a level set by its shots.
 */
#include "tools/sample_league/SampleRatings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Numbers.h"
#include "tools/sample_league/SampleMath.h"

namespace tools::sample {

namespace {

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, unlike RoundHalfUp in SampleMath;
// exchanging the two would shift ratings.
int roundEven(double x) { return static_cast<int>(platform::RoundHalfEven(x)); }
// The clamp comes before the cast, so a negative or large value cannot wrap round in the byte;
// `hi` must not pass 255.
std::uint8_t rating(double x, int hi) { return static_cast<std::uint8_t>(std::clamp(roundEven(x), 0, hi)); }

// The vectors run parallel to club.players, so players must not be added, removed or reordered
// while a Workspace is in use. In the group arrays index 0 is the whole club with its goalies, 1
// the forwards and 2 the defensemen.
struct Workspace {
    std::vector<double> minutes, pointValue, checkingPer60, estMinutes;
    double groupCount[3] = {0, 0, 0}, groupMinutes[3] = {0, 0, 0}, groupGames[3] = {0, 0, 0};
    double groupPoints2 = 0, groupPointValue0 = 0, groupChecking[3] = {0, 0, 0};
    bool hitStatsRecorded = false;
};

const core::StatBlockRecord& real(const SamplePlayer& p) { return p.record.stats(1); }
bool isD(const SamplePlayer& p) { return p.record.PlaysDefense == 1; }
bool isG(const SamplePlayer& p) { return p.record.PlaysGoal == 1; }
// A player marked for both wing or centre and defence counts as a defenseman only, so he is not
// summed in two groups.
bool isF(const SamplePlayer& p) {
    return (p.record.PlaysCenter == 1 || p.record.PlaysLeftWing == 1 || p.record.PlaysRightWing == 1) &&
           !isD(p);
}

Workspace prepare(const SampleClub& club) {
    Workspace w;
    const std::size_t n = club.players.size();
    w.minutes.assign(n, 0);
    w.pointValue.assign(n, 0);
    w.checkingPer60.assign(n, 0);
    w.estMinutes.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const SamplePlayer& p = club.players[i];
        const core::StatBlockRecord& s = real(p);
        w.estMinutes[i] = s.GamesPlayed > 0 ? s.IceSeconds / 60.0 / s.GamesPlayed : 0.0;
        if (!isG(p)) w.minutes[i] = s.IceSeconds / 60.0;
        // This gives goalies, passed over above, their minutes. A skater without ice time has an
        // average of 0 as well and stays at 0.
        if (w.minutes[i] == 0) w.minutes[i] = s.GamesPlayed * w.estMinutes[i];
        // An assist is worth 1/1.65 of a goal: 10 goals and 33 assists make 100 * (10 + 20) =
        // 3000.
        if (w.minutes[i] != 0) w.pointValue[i] = 100.0 * (s.Goals + s.Assists / 1.65);
        w.groupCount[0] += 1;
        w.groupMinutes[0] += w.minutes[i];
        w.groupPointValue0 += w.pointValue[i];
        // A hit counts half: 100 hits, 50 blocks and 30 takeaways make 130.
        const double checking = s.Hits * 0.5 + s.BlockedShots + s.Takeaways;
        if (w.minutes[i] != 0) w.checkingPer60[i] = checking / (w.minutes[i] / 60.0);
        if (isD(p)) {
            w.groupCount[2] += 1;
            w.groupMinutes[2] += w.minutes[i];
            w.groupGames[2] += s.GamesPlayed;
            w.groupPoints2 += s.Goals + s.Assists;
            w.groupChecking[2] += checking;
        }
        if (isF(p)) {
            w.groupCount[1] += 1;
            w.groupMinutes[1] += w.minutes[i];
            w.groupGames[1] += s.GamesPlayed;
            w.groupChecking[1] += checking;
        }
    }
    for (int g = 0; g < 3; ++g) {
        // Empty groups get 1 so that the averages in the rating steps never divide by zero.
        if (w.groupMinutes[g] == 0) w.groupMinutes[g] = 1;
        if (w.groupGames[g] == 0) w.groupGames[g] = 1;
        if (w.groupCount[g] == 0) w.groupCount[g] = 1;
    }
    // Low sums are taken to mean that hits, blocks and takeaways were not counted. The defence
    // step then leaves out its checking term, and checkingRatings estimates from weight and
    // penalties.
    w.hitStatsRecorded = w.groupChecking[1] > 100 && w.groupChecking[2] > 250;
    return w;
}

void defenceRatings(SampleClub& club, const Workspace& w, double leagueShots, int seasonLength) {
    const double teamAllowed = static_cast<double>(club.shotsAgainst) / seasonLength;
    // The club's level on a scale where 5 is the league average. With a league average of 30 shots
    // and 27 allowed, it is 5 + 10 / 15 = 5.67.
    const double b = 5 + (100 * (leagueShots - teamAllowed) / leagueShots) / 15;
    const double forwardBase = std::min(b - 1, 4.6), defenceBase = b + 1.5;
    std::vector<double> d(club.players.size(), 0);
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        SamplePlayer& p = club.players[i];
        const core::StatBlockRecord& s = real(p);
        // Players without games stay at 0 here and are lifted to the lowest allowed value at the
        // end, 20 for defensemen and 5 for forwards.
        if (s.GamesPlayed == 0) continue;
        const double gp = s.GamesPlayed, m = w.minutes[i], points = s.Goals + s.Assists;
        double v;
        if (isD(p)) {
            // Five minutes a game more than the average defenseman are worth one point, which is
            // 10 in the finished byte before the rescale.
            v = defenceBase + (m / gp - w.groupMinutes[2] / w.groupGames[2]) / 5;
            v += 3 * (m / w.groupMinutes[2] - (w.groupMinutes[2] / w.groupCount[2]) / w.groupMinutes[2]);
            // Scoring counts against defence, but the bounds let it take off at most 0.7 and give
            // back at most 1.
            v -= Clamp((points + 3) / gp - 0.8 * w.groupPoints2 / w.groupGames[2], -1, 0.7);
            const double r = w.groupChecking[2] / (w.groupMinutes[2] / 60);
            if (w.hitStatsRecorded) v += Clamp((w.checkingPer60[i] - r) / 150, -0.6, 0.4);
            v = std::max(v, 2.0);
        } else {
            v = forwardBase + (m / gp - w.groupMinutes[1] / w.groupGames[1]) / 8;
            v +=
                3 * (m / w.groupMinutes[1] - (w.groupMinutes[1] / w.groupCount[1]) / (w.groupMinutes[1] + 1));
            v -= Clamp((points + 3) / gp - w.groupPoints2 / w.groupGames[2], -1, 1);
            const double r = w.groupChecking[1] / (w.groupMinutes[1] / 60);
            if (w.hitStatsRecorded) v += Clamp((w.checkingPer60[i] - r) / 150, -0.5, 0.5);
            v = Clamp(v, 0, 6);
        }
        // From here on the values are in tenths of a point, so 5.67 is held as 57.
        d[i] = roundEven(10 * v);
    }
    // Penalty killers earn a little more.
    double killMinutes = 0;
    for (const auto& p : club.players) killMinutes += real(p).ShortHandedSeconds / 60.0;
    if (killMinutes > 50)
        for (std::size_t i = 0; i < club.players.size(); ++i) {
            const core::StatBlockRecord& s = real(club.players[i]);
            if (s.GamesPlayed == 0) continue;
            double x = (s.ShortHandedSeconds + 1) / 60.0 / s.GamesPlayed -
                       (killMinutes / w.groupCount[0]) / seasonLength;
            x += ((s.ShortHandedSeconds + 1.0) / (s.IceSeconds + 1.0)) / 2;
            x *= 0.2;
            if (x > 0.4) x = 0.2;
            if (x < -0.4) x = -0.2;
            if (isD(club.players[i])) x *= 1.5;
            // x is in points and d in tenths, hence the factor 10: an x of 0.2 adds 2. Values of
            // 10 or less are left alone.
            if (d[i] > 10) d[i] = roundEven(d[i] + 10 * x);
        }
    double sw = 0, ss = 0;
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const SamplePlayer& p = club.players[i];
        if (real(p).GamesPlayed == 0 || isG(p)) continue;
        const double weight = real(p).GamesPlayed * w.estMinutes[i];
        sw += weight;
        ss += weight * d[i] / 10;
    }
    if (sw == 0) sw = 1;
    // The floor of 3 limits the stretch for a club whose raw values are very low.
    const double avg = std::max(3.0, ss / sw);
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        SamplePlayer& p = club.players[i];
        // Scales all players by one factor, which keeps their order apart from rounding and the
        // bounds: level 5.67, average 5 and raw 57 give 65.
        double v = roundEven(b / avg * d[i]);
        v = isD(p) ? Clamp(v, 20, 100) : Clamp(v, 5, 100);
        p.record.DefenseRating = isG(p) ? 0 : rating(v, 100);
    }
}

void offenceRatings(SampleClub& club, const Workspace& w, double leagueShots, int seasonLength) {
    const double teamShots = static_cast<double>(club.shotsFor) / seasonLength;
    // The mirror of the defence level: 33 shots a game against a league average of 30 give 5.67.
    const double b = 5 - (100 * (leagueShots - teamShots) / leagueShots) / 15;
    const double teamRate = w.groupPointValue0 / w.groupMinutes[0];
    std::vector<double> o(club.players.size(), 0);
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const SamplePlayer& p = club.players[i];
        const core::StatBlockRecord& s = real(p);
        const double gp = s.GamesPlayed;
        double d = b;
        // The added minute keeps a player without ice time from dividing by zero.
        const double rate = w.pointValue[i] / (w.minutes[i] + 1);
        if (isD(p)) {
            d += rate - teamRate;
            if (d < 0.5) d = 0.5;
        } else {
            d += 1.2 * (rate - teamRate);
            if (d < 2) d = 1;
        }
        if (s.ShotsOnGoal > gp / 3 + 15 && s.IceSeconds > 100)
            d += Clamp(3 * (s.ShotsOnGoal / (s.IceSeconds / 60.0) - leagueShots / 300), -0.4, 0.4);
        // Limits the rating by what was really scored. At level 5, one goal and two assists allow
        // 2 + 2.6 * 0.9 = 4.34, and a player without points gets no more than 2.
        const double cap = 2 + ((b + 1) / 6) * ((0.8 * s.Assists + s.Goals) * 0.9);
        if (d > cap) {
            d = cap;
            if (isD(p)) d *= 0.58;
        }
        // Short seasons are marked down: 10 games leave 80 percent of the value and allow at most
        // 7.5.
        if (gp < 30) {
            d *= (gp + 70) / 100;
            d = std::min(d, gp / 10 + 6.5);
        }
        if (!isD(p)) d *= 1.2;
        if (isG(p)) d = 0;
        o[i] = 10 * d < 255 ? roundEven(10 * d) : 100;
    }
    double sw = 0, ss = 0;
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const SamplePlayer& p = club.players[i];
        if (real(p).GamesPlayed == 0 || isG(p)) continue;
        const double weight = real(p).GamesPlayed * w.estMinutes[i];
        sw += weight;
        ss += weight * o[i] / 10;
    }
    if (sw == 0) sw = 1;
    double avg = ss / sw;
    // Avoids a division by zero when no skater has any weighted offence.
    if (avg == 0) avg = 4;
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        SamplePlayer& p = club.players[i];
        double v = o[i];
        // A player without games has no part in the average and keeps his raw value, without the
        // rescale or the floors below.
        if (v < 200 && real(p).GamesPlayed > 0) {
            v = roundEven(b / avg * v);
            if (v < 20 && !isD(p)) v = 20;
            if (v < 5) v = 5;
        }
        p.record.OffenseRating = isG(p) ? 0 : rating(v, 100);
    }
}

void skillRatings(SampleClub& club, const Workspace& w, const RatingInputs& in) {
    // One team's assists per game: 6 goals by both teams with 1.5 assists each give 4.5.
    const double h = in.GoalsPerGame * in.AssistsPerGoal / 2;
    const int l = in.SeasonLength;
    // Games needed at each step of the passing discount; a season of 82 gives 8, 16, 29 and 41.
    const int limits[4] = {roundEven(l * 0.1), roundEven(l * 0.2), roundEven(l * 0.35), roundEven(l * 0.5)};
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        SamplePlayer& p = club.players[i];
        core::PlayerRecord& r = p.record;
        const core::StatBlockRecord& s = real(p);
        const double m = w.minutes[i], gp = s.GamesPlayed;

        double pass = 0;
        if (m != 0) {
            // Compares five times his assists per hour with the team's figure. 30 assists in 1000
            // minutes give 9, and against 4.5 that is a ratio of 2, which the next line maps to
            // exactly 5; a further 1 in the ratio adds 1.25.
            pass = (5 * s.Assists / (m / 60)) / h;
            pass = 5 * (0.25 * (pass - 2) + 1);
        }
        if (pass < 0) pass = 0;
        if (gp < limits[0])
            pass *= 0.2;
        else if (gp < limits[1])
            pass *= 0.4;
        else if (gp < limits[2])
            pass *= 0.65;
        else if (gp < limits[3])
            pass *= 0.8;
        if (s.Assists == 0) pass = 0;
        if (s.Assists < 5 && pass > 5) pass = 5;
        r.PassingRating = rating(pass, 10);

        double sc = 0;
        if (m != 0) sc = 0.7 * (5 * s.Goals / (m / 60) - in.GoalsPerGame) + 5;
        if (sc < 0 || isG(p)) sc = 0;
        // Keeps a hot rate over little ice time in check: 6 goals allow at most 4.
        sc = std::min(sc, s.Goals / 3.0 + 2);
        if (s.Goals < 2 && s.ShotsOnGoal < gp / 2 + 5) sc -= 1;
        if (sc < 1) sc = 1;
        // Forwards score mostly from close in, defensemen from far out: a value of 6 gives a
        // forward 6 and 3, a defenseman 2 and 7.
        r.ScoringInRating = rating(isD(p) ? 0.3 * sc : sc, 10);
        r.ScoringOutRating = rating(isD(p) ? 1.1 * sc : 0.5 * sc, 10);

        double skate = 1;
        // Skating stands for the offence that scoring and passing do not explain, so those bytes
        // must be written already. Offence 60 with ratings 6, 3 and 5 gives 12 - 14 / 2.05 = 5.17,
        // so 5, held within two points of the offence value.
        if (r.OffenseRating > 19) {
            const double off = r.OffenseRating / 10.0;
            double k = 2 * off - (r.ScoringInRating + r.ScoringOutRating + r.PassingRating) / 2.05;
            k = Clamp(k, 1, 10);
            if (k > off + 2) k = off + 2;
            if (k < off - 2) k = off - 2;
            skate = k;
        }
        r.SkatingRating = isG(p) ? 0 : rating(skate, 10);
    }
}

// Sportsmanship from the penalty record: majors per 1000 minutes when the player has any
// minors or majors on record, penalty minutes a game for goalies.
std::uint8_t sportsmanship(const SamplePlayer& p, double pimPerGame) {
    const core::StatBlockRecord& s = real(p);
    // Penalty minutes per 60 against a skater's share of the league's minutes per game.
    const double minutes = s.IceSeconds / 60.0;
    const double per60 = minutes > 0 ? s.PenaltyMinutes / minutes * 60 : 0;
    // Halves the game's penalty minutes for one team and splits them over five skaters: 30 a game
    // give 3. With 60 penalty minutes in 1000 the player has 3.6 per 60, a ratio of 1.2, and the
    // first limit he reaches sets his rating at 6.
    const double eraAverage = pimPerGame > 0 ? pimPerGame / 2 / 5 : 9;
    const double ratio = per60 / eraAverage;
    static constexpr double kRatio[] = {6.5, 4.2, 3.3, 2.5, 2.0, 1.5, 1.1, 0.8, 0.5, 0.3};
    int v = 10;
    for (int k = 0; k < 10; ++k)
        if (ratio >= kRatio[k]) {
            v = k;
            break;
        }
    // Replaces the result above completely. The test is strict, so no majors at all gives 10,
    // while 3 in 1000 minutes come out just under 3 and give 7.
    if (p.record.RealMinors != 0 || p.record.RealMajors != 0) {
        const double h = p.record.RealMajors / (minutes + 0.1) * 1000;
        static constexpr double kMajors[] = {20, 12, 6, 4.5, 4, 3.5, 3, 2, 1, 0};
        v = 10;
        for (int k = 0; k < 10; ++k)
            if (h > kMajors[k]) {
                v = k;
                break;
            }
    }
    // Goalies are judged only by this table, whatever was found above. 4 minutes in 59 games are
    // 0.067 a game and give 8; 10 is kept for a goalie with none.
    if (isG(p)) {
        const double g = s.PenaltyMinutes / (s.GamesPlayed + 1.0);
        static constexpr double kGoalie[] = {0.5, 0.35, 0.24, 0.21, 0.18, 0.15, 0.11, 0.08, 0.04};
        v = g > 0 ? 9 : 10;
        for (int k = 0; k < 9; ++k)
            if (g >= kGoalie[k]) {
                v = k;
                break;
            }
    }
    return static_cast<std::uint8_t>(v);
}

void checkingRatings(SampleClub& club, const Workspace& w, double pimPerGame) {
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        SamplePlayer& p = club.players[i];
        core::PlayerRecord& r = p.record;
        const core::StatBlockRecord& s = real(p);
        // Leaving here also guarantees that the divisions by minutes below never meet a zero.
        if (isG(p) || w.minutes[i] == 0) {
            r.HittingRating = r.TakeawayRating = r.ShotBlockingRating = 0;
            continue;
        }
        // The finished defence byte as a value from 1 to 8.5, the base for takeaways and blocks,
        // so defenceRatings must have run.
        const double q = Clamp(r.DefenseRating, 10, 85) / 10;
        const double hits = s.Hits, blocks = s.BlockedShots, takeaways = s.Takeaways;
        const double teamRate = w.groupPointValue0 / w.groupMinutes[0];
        double hit, take, block;
        // Counted statistics are used only when there are enough of them. With q 5, 120 hits, 30
        // takeaways and 50 blocks in 1200 minutes give hitting 5, takeaways 4 and blocks 5.
        if (hits + blocks + takeaways > 20 && w.hitStatsRecorded && s.IceSeconds > 0) {
            const double m = s.IceSeconds / 60.0;
            hit = roundEven(hits / (takeaways + blocks + 1) - 0.613 + 4 + hits / m * 5);
            take = roundEven(q + (hits + blocks > 0 ? takeaways / (hits + blocks) - 0.48 : 0) * 2);
            block = roundEven(q + (takeaways + hits > 0 ? blocks / (takeaways + hits) : 1) - 0.6);
            // No checking rating may stand more than about three points above the player's
            // defence.
            if (hit > q + 3) hit = roundEven(q + 3);
            if (block > std::floor(q + 0.5) + 3) block = roundEven(q + 3);
            if (take > std::floor(q + 0.5) + 3) take = roundEven(q + 3);
        } else {
            const double gp = s.GamesPlayed, weight = r.BodyWeight, pim = s.PenaltyMinutes;
            // At 130 or below, weight is left out of the estimate and only penalties count.
            const bool heavy = weight > 130;
            const double scoring = w.pointValue[i] / w.minutes[i] - teamRate;
            if (isD(p)) {
                hit = heavy ? (gp >= 10 ? roundEven(pim / gp + 4 - pimPerGame / 30 + (weight - 200) / 25)
                                        : roundEven((weight - 190) / 30 + 4))
                            : (gp >= 10 ? roundEven(pim / gp + 3) : 3);
                hit = Clamp(hit, 1, 10);
                // Here the three ratings trade off: a harder hitter gets fewer takeaways. With q 6
                // and hitting 6 this is 5.4 - 1, rounded to 4.
                take = roundEven(q * 0.9 - (hit - 4) / 2);
                take = roundEven(take + scoring / 3);
                block = roundEven(q - 1) - (take - q) - (hit - 4) / 3.5;
            } else {
                hit = heavy ? (gp >= 10 ? roundEven(pim / gp + 5 - pimPerGame / 30 + (weight - 200) / 20)
                                        : roundEven((weight - 190) / 30 + 5))
                            : (gp >= 10 ? roundEven(pim / gp + 4) : 4);
                hit = Clamp(hit, 1, 10);
                take = roundEven(q * 1.1 - (hit - 5) / 3);
                take = std::max(0.0, take + scoring / 3);
                take = roundEven(take);
                block = (q + 0.5) - (take - q) / 2 - (hit - 4) / 3.5;
            }
            block = roundEven(std::max(0.0, block));
        }
        r.HittingRating = rating(hit, 10);
        r.TakeawayRating = rating(take, 10);
        r.ShotBlockingRating = rating(block, 10);
    }
}

void faceoffRatings(SampleClub& club, const Workspace& w) {
    double teamFaceoffs = 0;
    std::vector<double> f(club.players.size(), 0);
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const core::PlayerRecord& r = club.players[i].record;
        const core::StatBlockRecord& s = real(club.players[i]);
        teamFaceoffs += s.FaceoffsWon + s.FaceoffsLost;
        if (r.PlaysLeftWing || r.PlaysRightWing) f[i] = 3;
        // Comes after the wing test, so a player marked for both starts from the centre's 5.
        if (r.PlaysCenter) f[i] = 5;
        if (s.FaceoffsWon > 20) {
            const double pct = Clamp(100.0 * s.FaceoffsWon / (s.FaceoffsWon + s.FaceoffsLost), 40, 65);
            // Winning 55 percent gives 6 + 5 / 2.7 = 7.85. The bounds on the percentage stop a
            // lopsided record from running away.
            f[i] = 6 + (pct - 50) / 2.7;
        }
    }
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const SamplePlayer& p = club.players[i];
        const core::StatBlockRecord& s = real(p);
        if (teamFaceoffs > 100) {
            // Compares his faceoffs per game with the club's, as regular takers gain a little and
            // rare ones lose. 10 a game against the club's 60 pass the 15 percent mark of 9 and
            // add 0.2.
            const double g = (s.FaceoffsWon + s.FaceoffsLost) / (s.GamesPlayed + 0.01), b = teamFaceoffs / 82;
            if (g > 0.3 * b)
                f[i] += 0.5;
            else if (g > 0.15 * b)
                f[i] += 0.2;
            else if (g < 1) {
                if (f[i] != 0) f[i] *= 0.75;
                f[i] = std::min(f[i], 5.0);
            } else if (g < 1.5) {
                if (f[i] != 0) f[i] -= 1;
                f[i] = std::min(f[i], 6.0);
            } else if (g < 2) {
                if (f[i] != 0) f[i] -= 0.7;
                f[i] = std::min(f[i], 7.0);
            }
            // Few wins cap the rating, with the tightest cap last. The floors for more than 5 wins
            // must follow the caps, so that they have the final word.
            if (s.FaceoffsWon < 80 && f[i] > 6) f[i] = 6;
            if (s.FaceoffsWon < 50 && f[i] > 5) f[i] = 5;
            if (s.FaceoffsWon < 20 && f[i] > 4) f[i] = 4;
            if (s.FaceoffsWon > 5 && !isD(p) && f[i] < 3) f[i] = 3;
            if (s.FaceoffsWon > 5 && isD(p) && f[i] < 1) f[i] = 1;
        } else {
            const double v = w.pointValue[i], t = w.groupPointValue0;
            // Without faceoff counts a centre is placed by his share of the club's point value:
            // over 15 percent gives 8, over 8 percent 7, under 1 percent 5, otherwise 6.
            f[i] = p.record.PlaysCenter ? (v > 0.15 * t ? 8 : v > 0.08 * t ? 7 : v < 0.01 * t ? 5 : 6) : 3;
            if (isD(p)) f[i] = 1;
        }
        if (isG(p)) f[i] = 0;
    }
    for (std::size_t i = 0; i < club.players.size(); ++i)
        club.players[i].record.FaceoffRating = rating(f[i], 10);
}

void goalieRatings(SampleClub& club, const RatingInputs& in) {
    double most = 0;
    for (auto& p : club.players) {
        const core::StatBlockRecord& s = real(p);
        double minutes = roundEven(s.IceSeconds / 60.0);
        if (minutes == 0) minutes = s.GamesPlayed * 60.0;
        if (s.Saves > 0) {
            const double pct = 100.0 * s.Saves / (s.GoalsAgainst + s.Saves);
            // Ten points for each percentage point against the league: 90.0 against 90.5 gives 60.
            // The lower bound keeps the result at 15 or more. A goalie without saves goes on with
            // the rating already in his record.
            const double d = std::max(-50.0, 10 * (pct - in.SavePct));
            p.record.GoalieRating = rating(65 + d, 255);
        }
        if (isG(p)) most = std::max(most, minutes);
    }
    for (auto& p : club.players) {
        if (!isG(p)) continue;
        const core::StatBlockRecord& s = real(p);
        double v = p.record.GoalieRating;
        const double share = s.GamesPlayed / in.LeagueShots * 100;
        if (share <= 85) v += share > 70 ? 2 : share > 60 ? 1 : 0;
        // The busiest goalie's minutes as full games, the yardstick for the deductions. If that is
        // 60, a goalie with 30 games is not below half but is below 60 percent, and loses 2.
        const double starter = most / 60;
        if (s.GamesPlayed < roundEven(0.3 * starter))
            v = v < 5 ? 0 : v - 5;
        else if (s.GamesPlayed < roundEven(0.4 * starter))
            v -= 4;
        else if (s.GamesPlayed < roundEven(0.5 * starter))
            v -= 3;
        else if (s.GamesPlayed < roundEven(0.6 * starter))
            v -= 2;
        else if (s.GamesPlayed < roundEven(0.8 * starter))
            v -= 1;
        v = std::max(v, 0.0);
        double minutes = roundEven(s.IceSeconds / 60.0);
        if (minutes == 0) minutes = s.GamesPlayed * 60.0;
        // Little ice time limits the rating: 320 minutes allow at most 20 + 25 = 45.
        if (minutes / 16 + 25 < v) v = roundEven(minutes / 16 + 25);
        p.record.GoalieRating = rating(Clamp(v, 15, 100), 100);
    }
}

void specialRatings(SampleClub& club) {
    int attempts = 0;
    double killMinutes = 0;
    for (auto& p : club.players) {
        core::PlayerRecord& r = p.record;
        r.PenaltyShotRating =
            rating(r.ScoringOutRating * 0.05 + r.ScoringInRating * 0.8 + r.SkatingRating * 0.15, 10);
        attempts += real(p).PenaltyShotAttempts;
        killMinutes += real(p).ShortHandedSeconds / 60.0;
    }
    for (auto& p : club.players) {
        core::PlayerRecord& r = p.record;
        const int a = real(p).PenaltyShotAttempts;
        // Attempts adjust the rating only when the club has enough of them. With 30 in all, a
        // player needs more than 6 to gain a fifth, and one with none loses two fifths.
        if (attempts > 20) {
            if (a == 0)
                r.PenaltyShotRating = rating(r.PenaltyShotRating * 0.6, 10);
            else if (a < 5)
                r.PenaltyShotRating = rating(r.PenaltyShotRating * 0.8, 10);
            else if (a > roundEven(attempts * 0.2))
                r.PenaltyShotRating = rating(r.PenaltyShotRating * 1.2, 10);
        }
        const double m = real(p).ShortHandedSeconds / 60.0;
        int level = m < 5 ? 0 : m < killMinutes * 0.02 ? 1 : 2;
        // Regular killers get the top level whatever their share: 54 minutes mark the line for 70
        // games. If the club has under 30 minutes in all, the next line gives level 2 to the whole
        // club.
        if (m > real(p).GamesPlayed * 0.7 + 5) level = 2;
        if (killMinutes < 30) level = 2;
        r.PenaltyKillLevel = static_cast<std::uint8_t>(level);
    }
}

// What a team load works out again each time: durability from games against the season,
// the goalie start limit, the enforcer mark and the salary value.
void loadValues(SampleClub& club, const RatingInputs& in) {
    const double season = in.SeasonLength;
    for (auto& p : club.players) {
        core::PlayerRecord& r = p.record;
        const core::StatBlockRecord& s = real(p);
        // The added 0.1 lifts near misses over the whole number: 57 of 82 games give 6.95, which
        // becomes 7 and not 6.
        r.DurabilityRating =
            static_cast<std::uint8_t>(std::min(10.0, std::floor(s.GamesPlayed * 10 / season + 0.1)));
        r.ConsecutiveGoalieLimit = 0;
        if (isG(p)) {
            // The games he sat out divided by 2.5, at least 1 to avoid a zero divisor. 60 starts
            // of 82 give 8.8, and 60 / 8.8 makes a limit of 7.
            const double rest = std::max(1.0, (season - r.GoalieTargetStarts) / 2.5);
            r.ConsecutiveGoalieLimit =
                static_cast<std::uint8_t>(roundEven(Clamp(s.GamesPlayed / rest, 4, 99)));
        }
        r.EnforcerMarker = 55;
        r.Enforcer = 0;
        const double perGame = s.GamesPlayed > 0 ? s.IceSeconds / 60.0 / s.GamesPlayed : 0;
        // The minimum of 8 minutes a game also ensures that the ice time dividing the hits below
        // is not zero.
        if (s.GamesPlayed > 20 && perGame >= 8) {
            const double per60 = s.PenaltyMinutes / (s.GamesPlayed * perGame) * 60;
            const double era = std::max(2.0, in.PimPerGame / 10);
            const double q = per60 / era;
            // The more penalties the league takes, the smaller the multiple of its rate that marks
            // an enforcer; 30 minutes a game give an era of 3 and a threshold of 2.5.
            const double threshold = era > 4 ? 2 : era > 3 ? 2.25 : 2.5;
            const double hitsPer60 = s.Hits / (s.IceSeconds / 3600.0);
            if (q > threshold || (q > 1.5 && hitsPer60 > 15)) r.Enforcer = 1;
        }
        // Salary value: ratings and scoring rates, scaled by how much of the season he played.
        double v = r.GoalieRating * 1.4;
        if (!isG(p) && s.IceSeconds > 0) {
            const double hours = s.IceSeconds / 3600.0;
            v = r.DefenseRating * 0.9 + v +
                (s.Assists / hours * 22 + s.Goals / hours * 37) * (2.7 / in.GoalsPerGame);
        } else if (!isG(p)) {
            v = r.DefenseRating * 0.9 + v;
        }
        // Full value is reached at 80 percent of the season for goalies and 90 percent for
        // skaters, and a tenth is always kept.
        v *= Clamp(s.GamesPlayed / (season * (isG(p) ? 0.8 : 0.9)), 0.1, 1);
        v += 20;
        if (v > 160) v = (v - 160) * 0.5 + 160;
        // Grows with the cube, so top players stand well apart: 160 gives 10400, while 200 is
        // first cut to 180 and gives 14807.
        v = std::floor(v * (v / 160) * (v / 160) * 65);
        // Games played guarantee a minimum, from 400 for over 40 games down to 250 for all.
        if (s.GamesPlayed > 40 && v < 400) v = 400;
        if (s.GamesPlayed > 35 && v < 350) v = 350;
        if (s.GamesPlayed > 30 && v < 300) v = 300;
        if (v < 250) v = 250;
        r.Salary = static_cast<std::int32_t>(v);
    }
}

}  // namespace

// Fills in the rating fields of the club's players from their statistics, which must be complete
// by then. Target starts are set first because loadValues turns them into the goalie start limit.
void RateSampleClub(SampleClub& club, const RatingInputs& in) {
    const Workspace w = prepare(club);
    for (auto& p : club.players)
        if (isG(p)) p.record.GoalieTargetStarts = real(p).GamesPlayed;
    defenceRatings(club, w, in.LeagueShots, in.SeasonLength);
    offenceRatings(club, w, in.LeagueShots, in.SeasonLength);
    skillRatings(club, w, in);
    for (auto& p : club.players) p.record.SportsmanshipRating = sportsmanship(p, in.PimPerGame);
    checkingRatings(club, w, in.PimPerGame);
    specialRatings(club);
    faceoffRatings(club, w);
    goalieRatings(club, in);
    // goalieRatings also writes a value for a skater with saves on record. It has to be cleared
    // before loadValues, which would count it in his salary.
    for (auto& p : club.players)
        if (!isG(p)) p.record.GoalieRating = 0;
    loadValues(club, in);
}

}  // namespace tools::sample
