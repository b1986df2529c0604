/*
 * Sums the real and the replayed season of the league's active teams into running totals and turns
 * them into report lines. BuildCalibrationReport loads one team at a time into side 1 of a single
 * side set and passes its slots and usage tables to addTeam. That walks the roster twice, pass 1
 * for real and pass 2 for replayed figures, and the gather methods add each player to totals
 * indexed by pass. The totals only accumulate, so each team must be added once, and lines() comes
 * last because it raises zero divisors before the sections are written.
 */
#include "tools/dev/CalibrationReport.h"

#include <memory>
#include <string>
#include <vector>

#include "core/teamload/TeamLoad.h"
#include "tools/dev/CalibrationReportText.h"

namespace tools {

using namespace calibration;

namespace {

// Team counters kept in the team record's block of game counters (file offsets 1154 and 1158).
constexpr std::size_t kPowerPlayOpportunitiesAt = 1154 - 1114;
// Both positions are relative to the counter block, which starts at file offset 1114, so they come
// to 40 and 44.
constexpr std::size_t kPowerPlayGoalsAt = 1158 - 1114;
// Real penalty minutes per play of the "total plays" figure.
constexpr double kPimPerPlay = 2.54;
// Assists per goal the adjusted points are scaled to.
constexpr double kAssistsPerGoalBase = 1.7;
// Player years the offence figures accept (a damaged year reads no era record).
constexpr int kFirstOffenceYear = 1901;
constexpr int kLastOffenceYear = 2099;

}  // namespace

// Tests run from the highest limit down, so 50 games give band 1 and 49 give band 2. Zero or fewer
// give -1, which a caller must rule out before using the band as an index.
int RealGamesBand(int g) {
    if (g >= 70) return 0;
    if (g >= 50) return 1;
    if (g >= 30) return 2;
    if (g >= 10) return 3;
    if (g >= 1) return 4;
    return -1;
}

CalibrationReport::CalibrationReport(const core::EraTable& era, int team1Year, int gameEra,
                                     ProgramGameCounters counters)
    : era_(era), team1Year_(team1Year), gameEra_(gameEra), counters_(counters) {}

CalibrationReport::SlotUsage CalibrationReport::SlotUsage::fromSide1(const core::GameSides& sides) {
    SlotUsage u;
    // Kinds run 1 to 2 to match the pass numbers; element 0 keeps its zeros.
    for (std::size_t kind = 1; kind <= 2; ++kind) {
        u.Estimated[kind] = sides.IceMinutesPerGame[kind][1];
        u.EvenStrength[kind] = sides.EvenMinutesPerGame[kind][1];
        u.PowerPlay[kind] = sides.PowerPlayMinutesPerGame[kind][1];
        u.PenaltyKill[kind] = sides.ShortHandedMinutesPerGame[kind][1];
    }
    return u;
}

void CalibrationReport::addTeam(int teamNumber, const core::TeamRecord& team, Slots& slots,
                                const SlotUsage& usage) {
    TeamPowerPlayOpportunities += teamCounter(team, kPowerPlayOpportunitiesAt);
    TeamPowerPlayGoals += teamCounter(team, kPowerPlayGoalsAt);
    OvertimeGames += team.ReplayTies + team.ReplayOvertimeLosses;
    OvertimeLossTotal += team.ReplayOvertimeLosses;
    ShootoutTotal += team.ShootoutWins;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            if (slot == 1) {
                // Sits ahead of the team check and runs at slot 1 only, so a team's games are
                // added once per pass whoever holds that slot.
                TeamGames[static_cast<std::size_t>(pass)] +=
                    pass == 1
                        ? era_.forYear(team.SeasonYear).ProGames
                        : team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses;
            }
            // A reference, not a copy: the ice time filled in below has to reach the caller's
            // slot.
            core::PlayerRecord& p = slots[static_cast<std::size_t>(slot)];
            if (p.TeamNumber != teamNumber) continue;
            if (pass == 2 && slot == 1) TeamReplayPowerPlays += team.SeasonCounters737[0];
            core::StatBlockRecord& real = p.Stats[0];
            // Pass 1 fills this in before any gathering, so both passes see the same real ice
            // time. For example, 80 games at 15.5 estimated minutes become 80 * 15.5 * 60 = 74400
            // seconds. With no games or no estimate the value stays 0.
            if (real.IceSeconds == 0)
                real.IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(
                    real.GamesPlayed * usage.Estimated[1][static_cast<std::size_t>(slot)] * 60.0));
            gather(pass, p, era_);
            gatherPositions(pass, p, usage, static_cast<std::size_t>(slot));
            gatherRates(pass, p, usage, static_cast<std::size_t>(slot));
        }
    }
}

// Block b follows the pass, while real and replay stay fixed, so a figure that must not depend on
// the pass reads one of those two.
void CalibrationReport::gather(int pass, const core::PlayerRecord& p, const core::EraTable& era) {
    const auto k = static_cast<std::size_t>(pass);
    const core::StatBlockRecord& b = p.Stats[k - 1];
    const core::StatBlockRecord& real = p.Stats[0];
    const core::StatBlockRecord& replay = p.Stats[1];
    const bool goalie = p.PlaysGoal == 1;
    const bool defence = p.PlaysDefense == 1;

    // Frame: shifts of skaters, and the totals every section shares.
    if (pass == 2 && !goalie) {
        (defence ? DefenceShifts : ForwardShifts) += replay.Shifts;
        (defence ? DefenceMinutes : ForwardMinutes) += replay.IceSeconds / 60.0;
    }
    // The shot totals start at 1 for both passes, so they are nonzero even when nobody has a shot,
    // and stand one above the plain sum.
    TotalShots[k] += b.ShotsOnGoal;
    TotalGoals[k] += b.Goals;
    TotalAssists[k] += b.Assists;

    // Scoring, shooting and power play.
    TotalPenaltyMinutes[k] += b.PenaltyMinutes;
    TotalPowerPlayGoals[k] += b.PowerPlayGoals;
    TotalShortHandedGoals[k] += b.ShortHandedGoals;
    TotalMissedShots[k] += b.MissedShots;
    TotalBlockedShots[k] += b.BlockedShots;
    // Penalty minutes are converted into plays first: 380 shots, blocks, misses, takeaways and
    // giveaways with 127 penalty minutes give 380 + 127 / 2.54 = 430.
    TotalPlays[k] += b.ShotsOnGoal + b.BlockedShots + b.MissedShots + b.Takeaways + b.Giveaways +
                     b.PenaltyMinutes / kPimPerPlay;
    TotalFights[k] += pass == 1 ? p.RealFights : p.ReplayFights;
    (defence ? DefencePowerPlayGoals : ForwardPowerPlayGoals)[k] += b.PowerPlayGoals;
    if (pass == 2) {
        ReplayPowerPlayShots += p.PowerPlayShots[core::PlayerRecord::pairIndex(2)];
        ReplayPlayerPowerPlayGoals += replay.PowerPlayGoals;
    }

    if (!goalie) {
        // Both seasons are added in this one pass, with kind - 1 picking the block; running it in
        // pass 1 too would double the totals.
        if (pass == 2) {  // forwards and defencemen, real and replayed together
            ByPass& shots = defence ? DefenceShots : ForwardShots;
            ByPass& goals = defence ? DefenceGoals : ForwardGoals;
            ByPass& assists = defence ? DefenceAssists : ForwardAssists;
            for (std::size_t kind = 1; kind <= 2; ++kind) {
                shots[kind] += p.Stats[kind - 1].ShotsOnGoal;
                goals[kind] += p.Stats[kind - 1].Goals;
                assists[kind] += p.Stats[kind - 1].Assists;
            }
        }
    }

    // Events, penalties, ratings and bands.
    TotalTakeaways[k] += b.Takeaways;
    TotalGiveaways[k] += b.Giveaways;
    TotalHits[k] += b.Hits;
    TotalSaves[k] += b.Saves;
    TotalFaceoffsWon[k] += b.FaceoffsWon;
    TotalPlayerGames[k] += b.GamesPlayed;
    TotalPenaltyShotAttempts[k] += b.PenaltyShotAttempts;
    TotalPenaltyShotGoals[k] += b.PenaltyShotGoals;
    (defence ? DefenceTakeaways : ForwardTakeaways)[k] += b.Takeaways;
    (defence ? DefenceHits : ForwardHits)[k] += b.Hits;
    (defence ? DefenceBlockedShots : ForwardBlockedShots)[k] += b.BlockedShots;
    if (goalie) {
        GoaliePenaltyMinutes[k] += b.PenaltyMinutes;
        GoalieAssists[k] += b.Assists;
    }
    if (pass == 2) {
        if (p.PlaysGoal == 0) ReplaySkaterGames += replay.GamesPlayed;
        FightInstigationTotal += p.SeasonFightCount;
        (defence ? DefenceEmptyNetGoals : ForwardEmptyNetGoals) += replay.EmptyNetGoals;
        ReplayMinors += p.ReplayMinors;
        ReplayMajors += p.ReplayMajors;
        ReplayMisconducts += p.ReplayMisconducts;
        ReplayGameMisconducts += p.ReplayGameMisconducts;
        ReplayMatchPenalties += p.ReplayMatchPenalties;
        ReplayPenaltyTotal += p.ReplayMajors + p.ReplayMinors + p.ReplayMatchPenalties + p.ReplayMisconducts;
        ReplayGamesSuspended += p.ReplaySuspensions;
    } else {
        RealMinors += p.RealMinors;
        RealMajors += p.RealMajors;
        RealMisconducts += p.RealMisconducts;
        RealGameMisconducts += p.RealGameMisconducts;
        // The year is checked before the era lookup, and a player outside the range is left out of
        // all three offence sums, which keeps them over the same players.
        if (p.PlaysGoal == 0 && p.BaseYear >= kFirstOffenceYear && p.BaseYear <= kLastOffenceYear) {
            // Assists are weighted by the era's assists per goal over 1.7: 20 goals and 34 assists
            // in an era of 1.5 give 20 + 34 * 1.5 / 1.7 = 50.
            const double adjusted =
                real.Goals + real.Assists * era.forYear(p.BaseYear).ProAssistsPerGoal / kAssistsPerGoalBase;
            (defence ? DefenceOffensePoints : ForwardOffensePoints) +=
                p.OffenseRating * double(real.IceSeconds);
            (defence ? DefenceRealTime : ForwardRealTime) += real.IceSeconds;
            (defence ? DefenceAdjustedPoints : ForwardAdjustedPoints) += adjusted;
        }
    }
    // Ratings weighted by real games, the same figures in both passes.
    if (goalie) {
        // Games and points double together over the two passes, so their quotient holds: 40 games
        // at rating 70 add up to 80 and 5600, still 70.
        GoalieRatingGames += real.GamesPlayed;
        GoalieRatingPoints += real.GamesPlayed * double(p.GoalieRating);
    }
    if (defence) {
        DefenceRatingGames += real.GamesPlayed;
        DefenceRatingPoints += real.GamesPlayed * double(p.DefenseRating);
    } else if (p.PlaysGoal == 0) {
        // Forwards are weighted by DefenseRating too; their offence rating is summed above by ice
        // time instead.
        ForwardRatingGames += real.GamesPlayed;
        ForwardRatingPoints += real.GamesPlayed * double(p.DefenseRating);
    }
    // The band comes from real games in both passes, so replayed games land beside the same
    // player's real ones: 65 real and 12 replayed games both go to band 1.
    const int band = RealGamesBand(real.GamesPlayed);
    // Skaters below 30 real games are dropped, while goalies keep all five bands. The band >= 0
    // test must precede the cast, which would turn -1 into a huge index.
    if (band >= 0 && (goalie || band <= 2)) {
        const auto bi = static_cast<std::size_t>(band);
        if (pass == 1) (goalie ? GoalieBandCount : SkaterBandCount)[bi] += 1;
        (goalie ? GoalieBandGames : SkaterBandGames)[bi][k] += b.GamesPlayed;
    }
}

std::vector<std::string> CalibrationReport::lines() {
    // End of gathering: the divisors that are made at least 1 before anything is written.
    atLeastOne(TeamGames[1]);
    atLeastOne(TeamGames[2]);
    for (std::size_t pos = 1; pos <= 4; ++pos) {
        atLeastOne(PositionShots[pos][1]);
        atLeastOne(PositionShots[pos][2]);
    }
    std::vector<std::string> out;
    for (std::size_t band = 1; band <= 30; ++band)
        for (std::size_t k = 1; k <= 2; ++k) {
            atLeastOne(ForwardIceTimeGames[band][k]);
            atLeastOne(DefenceIceTimeGames[band][k]);
        }
    // Each section appends to the same list, so the call order is the order of the report.
    header(out);
    scoringSection(out);
    eventsSection(out);
    positionSection(out);
    rateSection(out);
    return out;
}

void CalibrationReport::header(std::vector<std::string>& out) const {
    out.push_back(" ");
    // Both groups need shifts, or neither line is written. The averages are in seconds: 600
    // minutes over 800 shifts give 45.
    if (ForwardShifts > 0 && DefenceShifts > 0) {
        out.push_back(
            Line().lit("Forward Shift Average Time :").fig(60 * ForwardMinutes / ForwardShifts, "#0").str());
        out.push_back(
            Line().lit("Defense Shift Average Time :").fig(60 * DefenceMinutes / DefenceShifts, "#0").str());
    }
    out.push_back("");
    out.push_back("Alt-L Uses era data!");
}

std::vector<std::string> BuildCalibrationReport(core::Session& s) {
    CalibrationReport report(s.program.Era, s.league.LeagueYear(), s.league.Rules.LeagueRules.GameEra,
                             s.program.GameEvents);
    auto sides = std::make_unique<core::GameSides>();
    int gameMonth = 0;
    int gameDay = 0;
    core::TeamLoad load{s.league, s.program.Era, s.dice, *sides, 0, 1, gameMonth, gameDay, {}};
    for (int team = 1; team <= kCalibrationLastTeam; ++team) {
        // Teams are indexed by their number, so a list of 31 elements ends the loop after team 30,
        // whereas an inactive team is merely skipped.
        if (static_cast<std::size_t>(team) >= s.league.Teams.size()) break;
        if (s.league.Teams[static_cast<std::size_t>(team)].Active != 1) continue;
        load.CurrentTeam = team;
        load.CurrentSide = 1;
        // The side set is reused, so the team number goes in before the load, and addTeam must
        // finish with side 1 before the next team replaces it.
        sides->SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(load);
        report.addTeam(team, s.league.Teams[static_cast<std::size_t>(team)], sides->SidePlayers[1],
                       CalibrationReport::SlotUsage::fromSide1(*sides));
    }
    return report.lines();
}

}  // namespace tools
