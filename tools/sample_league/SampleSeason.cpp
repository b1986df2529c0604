/*
 * Draws the identity, coach and strengths of 32 clubs, then turns per-game league averages into
 * whole-number season totals for them. A league total is rounded once and split by club weights,
 * and where a statistic has two sides the same total is split a second time for the other side, so
 * the league balances. Later shares weight or cap by fields that earlier ones stored, such as
 * power plays before power-play goals and wins before overtime losses, so the order of the blocks
 * matters. The weights also roll the shared dice, so moving a block changes what the following
 * ones draw.
 */
#include "tools/sample_league/SampleSeason.h"

#include <algorithm>
#include <cmath>

#include "platform/RecordCodec.h"
#include "tools/sample_league/SampleMath.h"

namespace tools::sample {

namespace {

// Calls f once per club in club order, which fixes the order of dice rolls when f is random. A
// weight driven below zero by an unlucky roll becomes 0.
template <class F>
std::vector<double> weightsOf(const std::vector<SampleClub>& clubs, F f) {
    std::vector<double> w;
    w.reserve(clubs.size());
    for (const auto& c : clubs) w.push_back(std::max(0.0, f(c)));
    return w;
}

// Halves go up because of the floor: 2.5 gives 3 and -2.5 gives -2.
long long roundLong(double x) { return static_cast<long long>(std::floor(x + 0.5)); }

// The caps are worked out before shareOut stores anything, so f must read fields filled by an
// earlier share. A negative limit becomes 0.
template <class F>
std::vector<int> capsOf(const std::vector<SampleClub>& clubs, F f) {
    std::vector<int> caps;
    caps.reserve(clubs.size());
    for (const auto& c : clubs) caps.push_back(std::max(0, f(c)));
    return caps;
}

// Shares a total out over the clubs and stores each part with `set`.
template <class W, class S>
void shareOut(std::vector<SampleClub>& clubs, long long total, W weight, S set,
              const std::vector<int>& caps = {}) {
    // The weights of the whole league are taken before the first part is stored, so a weight
    // function can't see results of its own share.
    const std::vector<int> parts = Apportion(total, weightsOf(clubs, weight), caps);
    for (std::size_t i = 0; i < clubs.size(); ++i) set(clubs[i], parts[i]);
}

}  // namespace

// Leaves `players` empty; MakeSamplePlayers later splits these totals among the roster, so it
// needs a club that has been through here.
std::vector<SampleClub> MakeSampleClubs(const SeasonTargets& t, core::Dice& dice, PersonNames& names) {
    std::vector<SampleClub> clubs(kSampleTeams);
    for (int k = 0; k < kSampleTeams; ++k) {
        SampleClub& c = clubs[static_cast<std::size_t>(k)];
        // With k = 10 the division index is 1 and the number is 12 + 2 + 1 = 15. Indexes 0 and 1
        // form conference 1, indexes 2 and 3 conference 2.
        const int division = k / kSampleTeamsPerDivision;
        // Team slots come in divisions of twelve; each division uses its first eight.
        c.number = 12 * division + k % kSampleTeamsPerDivision + 1;
        c.division = division + 1;
        c.conference = division / 2 + 1;
        c.identity = ClubIdentityOf(k, dice);
        const PersonNames::Name coach = names.Next(-1);
        c.coachFirst = coach.First;
        c.coachLast = coach.Last;
        c.offence = Normal(dice);
        c.defence = Normal(dice);
        c.goaltending = Normal(dice);
    }

    // Counts a game once for each of its two clubs: 32 * 82 = 2624. A goal average of 3.10 then
    // gives 8134.4, rounded to 8134.
    const double teamGames = static_cast<double>(kSampleTeams) * t.Games;
    auto total = [&](double perGame) { return roundLong(perGame * teamGames); };
    // Rolls the dice on every call, so two uses with the same spread give different noise.
    auto z = [&](double spread) { return spread * Normal(dice); };

    // Goals and shots: what one club scores another allows, so both sides add up alike.
    shareOut(
        clubs, total(t.Goals), [&](const SampleClub& c) { return 1 + 0.085 * c.offence + z(0.03); },
        [](SampleClub& c, int v) { c.goalsFor = v; });
    // Splits the same total as goals for, but good defence and goaltending shrink the weight: with
    // both at 1 it is about 0.87.
    shareOut(
        clubs, total(t.Goals),
        [&](const SampleClub& c) { return 1 - 0.07 * c.defence - 0.06 * c.goaltending + z(0.03); },
        [](SampleClub& c, int v) { c.goalsAgainst = v; });
    shareOut(
        clubs, total(t.Shots), [&](const SampleClub& c) { return 1 + 0.05 * c.offence + z(0.03); },
        [](SampleClub& c, int v) { c.shotsFor = v; });
    shareOut(
        clubs, total(t.Shots), [&](const SampleClub& c) { return 1 - 0.06 * c.defence + z(0.03); },
        [](SampleClub& c, int v) { c.shotsAgainst = v; });

    // Special teams: every minor is a power play for the other side.
    const long long powerPlays = total(t.PowerPlays);
    // The percentage is applied to the rounded count: 7872 power plays at 20.5 give 1613.76, so
    // 1614 goals, scored and allowed alike.
    const long long powerPlayGoals = roundLong(static_cast<double>(powerPlays) * t.PowerPlayPct / 100.0);
    shareOut(
        clubs, powerPlays, [&](const SampleClub& c) { return 1 + 0.02 * c.offence + z(0.06); },
        [](SampleClub& c, int v) { c.powerPlays = v; });
    shareOut(
        clubs, powerPlays, [&](const SampleClub&) { return 1 + z(0.08); },
        [](SampleClub& c, int v) { c.timesShort = v; });
    // Weighted by the power plays just stored, so a club with more chances scores more and one
    // with none has weight 0.
    shareOut(
        clubs, powerPlayGoals,
        [&](const SampleClub& c) { return c.powerPlays * (1 + 0.10 * c.offence + z(0.08)); },
        [](SampleClub& c, int v) { c.powerPlayGoals = v; });
    shareOut(
        clubs, powerPlayGoals,
        [&](const SampleClub& c) {
            return c.timesShort * (1 - 0.08 * c.defence - 0.05 * c.goaltending + z(0.08));
        },
        [](SampleClub& c, int v) { c.powerPlayGoalsAgainst = v; });
    shareOut(
        clubs, total(t.ShortHandedGoals),
        [&](const SampleClub& c) { return c.timesShort * (1 + 0.1 * c.offence + z(0.25)); },
        [](SampleClub& c, int v) { c.shortHandedGoals = v; });
    // A club allows short-handed goals during its own power plays, hence this weight, while those
    // it scores follow its times short-handed.
    shareOut(
        clubs, total(t.ShortHandedGoals), [&](const SampleClub& c) { return c.powerPlays * (1 + z(0.25)); },
        [](SampleClub& c, int v) { c.shortHandedGoalsAgainst = v; });
    shareOut(
        clubs, total(t.EmptyNetGoals),
        [&](const SampleClub& c) { return 1 + 0.18 * (c.offence + c.defence) + z(0.2); },
        [](SampleClub& c, int v) { c.emptyNetGoals = v; });
    shareOut(
        clubs, total(t.EmptyNetGoals),
        [&](const SampleClub& c) { return 1 - 0.18 * (c.offence + c.defence) + z(0.2); },
        [](SampleClub& c, int v) { c.emptyNetGoalsAgainst = v; });

    // Results: the winning share follows goals for and against; every game has one winner.
    const long long games = roundLong(teamGames / 2);
    // Squaring the goals widens the gap between clubs: 270 for and 240 against give 72900 /
    // 130500, about 0.56. The cap of Games - 4 leaves room for losses even for a runaway leader.
    shareOut(
        clubs, games,
        [&](const SampleClub& c) {
            const double f = c.goalsFor, a = c.goalsAgainst;
            return (f * f / (f * f + a * a)) * (1 + z(0.05));
        },
        [](SampleClub& c, int v) { c.wins = v; },
        capsOf(clubs, [&](const SampleClub&) { return t.Games - 4; }));
    // The target is a share of a team's games, so total() fits it: 0.115 * 2624 rounds to 302. The
    // cap of games not won is what keeps the losses below from turning negative.
    shareOut(
        clubs, total(t.OvertimeLosses), [&](const SampleClub&) { return 1 + z(0.2); },
        [](SampleClub& c, int v) { c.overtimeLosses = v; },
        capsOf(clubs, [&](const SampleClub& c) { return t.Games - c.wins; }));
    for (auto& c : clubs) c.losses = t.Games - c.wins - c.overtimeLosses;
    // A shootout yields one win and one loss, so the same count is split twice: 1312 games * 0.10
    // gives 131. The wins must fit within a club's wins and the losses within its overtime losses.
    const long long shootouts = roundLong(static_cast<double>(games) * t.ShootoutGames);
    shareOut(
        clubs, shootouts, [&](const SampleClub& c) { return c.wins * (1 + z(0.3)); },
        [](SampleClub& c, int v) { c.shootoutWins = v; },
        capsOf(clubs, [](const SampleClub& c) { return c.wins; }));
    shareOut(
        clubs, shootouts, [&](const SampleClub& c) { return c.overtimeLosses * (1 + z(0.3)); },
        [](SampleClub& c, int v) { c.shootoutLosses = v; },
        capsOf(clubs, [](const SampleClub& c) { return c.overtimeLosses; }));
    // The target is per club and season, so it is multiplied by the 32 clubs and not by team
    // games: 5.5 * 32 = 176.
    shareOut(
        clubs, roundLong(t.Shutouts * kSampleTeams),
        [&](const SampleClub& c) { return 1 - 0.2 * c.defence - 0.2 * c.goaltending + z(0.3); },
        [](SampleClub& c, int v) { c.shutouts = v; },
        capsOf(clubs, [](const SampleClub& c) { return c.wins - c.shootoutWins; }));

    // Shootouts: both sides shoot in every one.
    const long long attempts = roundLong(static_cast<double>(shootouts) * 2 * t.ShootoutAttempts);
    // Follows from the rounded attempts: 131 shootouts * 2 sides * 3.4 give 891 attempts, and 0.32
    // of those are 285 goals.
    const long long shootoutGoals = roundLong(static_cast<double>(attempts) * t.ShootoutScoring);
    auto shootoutGames = [](const SampleClub& c) {
        return static_cast<double>(c.shootoutWins + c.shootoutLosses);
    };
    // No dice here: attempts taken and faced use the same total and weights, so a club's two
    // counts match. A club without shootouts has weight 0.
    shareOut(
        clubs, attempts, [&](const SampleClub& c) { return shootoutGames(c); },
        [](SampleClub& c, int v) { c.shootoutAttempts = v; });
    shareOut(
        clubs, attempts, [&](const SampleClub& c) { return shootoutGames(c); },
        [](SampleClub& c, int v) { c.shootoutFaced = v; });
    shareOut(
        clubs, shootoutGoals,
        [&](const SampleClub& c) { return c.shootoutAttempts * (1 + 0.15 * c.offence); },
        [](SampleClub& c, int v) { c.shootoutGoals = v; },
        capsOf(clubs, [](const SampleClub& c) { return c.shootoutAttempts; }));
    // The floor of 0.2 keeps a very strong goaltending club from reaching weight 0, and the cap
    // keeps goals within attempts faced.
    shareOut(
        clubs, shootoutGoals,
        [&](const SampleClub& c) { return c.shootoutFaced * std::max(0.2, 1 - 0.15 * c.goaltending); },
        [](SampleClub& c, int v) { c.shootoutGoalsAgainst = v; },
        capsOf(clubs, [](const SampleClub& c) { return c.shootoutFaced; }));

    // Penalties beyond the minors, and the other counters.
    shareOut(
        clubs, total(t.Majors), [&](const SampleClub&) { return 1 + z(0.35); },
        [](SampleClub& c, int v) { c.majors = v; });
    // Kept apart from timesShort because these give no power play; the players' minors are later
    // shared from the sum of both.
    shareOut(
        clubs, total(t.CoincidentalMinors), [&](const SampleClub&) { return 1 + z(0.35); },
        [](SampleClub& c, int v) { c.coincidentalMinors = v; });
    shareOut(
        clubs, total(t.Misconducts), [&](const SampleClub&) { return 1 + z(0.35); },
        [](SampleClub& c, int v) { c.misconducts = v; });
    shareOut(
        clubs, total(t.GameMisconducts), [&](const SampleClub&) { return 1 + z(0.35); },
        [](SampleClub& c, int v) { c.gameMisconducts = v; });
    shareOut(
        clubs, total(t.Hits), [&](const SampleClub&) { return 1 + z(0.15); },
        [](SampleClub& c, int v) { c.hits = v; });
    shareOut(
        clubs, total(t.BlockedShots), [&](const SampleClub& c) { return 1 + 0.04 * c.defence + z(0.12); },
        [](SampleClub& c, int v) { c.blockedShots = v; });
    shareOut(
        clubs, total(t.Takeaways), [&](const SampleClub& c) { return 1 + 0.05 * c.offence + z(0.15); },
        [](SampleClub& c, int v) { c.takeaways = v; });
    shareOut(
        clubs, total(t.Giveaways), [&](const SampleClub&) { return 1 + z(0.15); },
        [](SampleClub& c, int v) { c.giveaways = v; });
    shareOut(
        clubs, total(t.MissedShots), [&](const SampleClub& c) { return c.shotsFor * (1 + z(0.08)); },
        [](SampleClub& c, int v) { c.missedShots = v; });
    // Each faceoff is taken by both sides and won by one of them.
    const long long faceoffs = total(t.Faceoffs);
    shareOut(
        clubs, faceoffs, [&](const SampleClub&) { return 1 + z(0.02); },
        [](SampleClub& c, int v) { c.faceoffs = v; });
    // Half of the stored counts are wins, since a faceoff appears in two clubs' counts: 146944
    // taken mean 73472 won. The cap stops a club from winning more than it took.
    long long taken = 0;
    for (const auto& c : clubs) taken += c.faceoffs;
    shareOut(
        clubs, taken / 2, [&](const SampleClub& c) { return c.faceoffs * (1 + z(0.035)); },
        [](SampleClub& c, int v) { c.faceoffsWon = v; },
        capsOf(clubs, [](const SampleClub& c) { return c.faceoffs; }));

    for (auto& c : clubs) {
        // A goal carries at most two assists, hence the limit: 250 goals give about 425 assists
        // and can't pass 500.
        c.assists = std::min(2 * c.goalsFor, RoundHalfUp(c.goalsFor * t.AssistsPerGoal * (1 + z(0.02))));
        // A power play lasts its two minutes unless the side scores, about a minute in.
        c.powerPlaySeconds = 120L * c.powerPlays - 62L * c.powerPlayGoals;
        // With 246 times short and 50 goals against this is 29520 - 3100 = 26420 seconds.
        c.shortHandedSeconds = 120L * c.timesShort - 62L * c.powerPlayGoalsAgainst;
        // About one game in four goes past regulation: three-on-three for a few minutes.
        const long overtimeGames = 2L * (c.overtimeLosses + c.shootoutWins);
        const long pulledSeconds = 45L * t.Games;
        // Five skaters fill regulation, less one man while short-handed, plus three in overtime
        // and a sixth while the goalie is pulled. The pulled seconds, 45 * 82 = 3690, are taken
        // off the goalies below, so the two sums must change together.
        c.skaterSeconds =
            5L * 3600 * t.Games - c.shortHandedSeconds + 3L * 190 * overtimeGames + pulledSeconds;
        c.goalieSeconds = 3600L * t.Games + 190L * overtimeGames - pulledSeconds;
    }
    return clubs;
}

}  // namespace tools::sample
