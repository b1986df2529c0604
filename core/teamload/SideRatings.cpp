/*
 * Turns the season statistics of the loaded side's players into ratings kept in load.sides: ice
 * time, per-60 rates, shooting and fight tendencies, stamina and a salary-like value.
 * ComputeEraRatings fills the rate tables, first for the real season (kind 1) and then for the
 * replay (kind 2). ComputeStaminaRatings and ComputePlayerValue read the kind 1 results, so they
 * need that pass to have run for the same side. The two flag functions scan the league's players
 * for facts these ratings depend on. Several steps draw from load.dice, so changing the order or
 * number of draws changes a seeded run.
 */
#include "core/teamload/SideRatings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace core {

namespace {

bool slotInRange(int slot) { return slot >= 1 && slot <= kSideSlots; }

// The team record of the loaded team, or null when the team number is out of range or the
// teams are not in memory.
const TeamRecord* loadedTeam(const TeamLoad& load) {
    const int team = load.CurrentTeam;
    if (team < 1 || team > kMaxTeams || !IsGameSide(load.CurrentSide)) return nullptr;
    // The table is indexed by the team number itself, so its size has to be greater than the
    // number, not just equal to it.
    if (load.league.Teams.size() <= static_cast<std::size_t>(team)) return nullptr;
    return &load.league.Teams[static_cast<std::size_t>(team)];
}

// Season years read the era table only within the years its file covers, so a damaged year
// reads the nearest season with data instead of an empty record.
const EraRecord& eraWithin(const EraTable& era, int year) {
    return era.forYear(std::clamp(year, EraTable::kFirstYear, EraTable::kLastFileYear));
}

bool isGoalie(const PlayerRecord& p) { return p.PlaysGoal == 1; }
bool isDefence(const PlayerRecord& p) { return p.PlaysDefense == 1; }
bool hasForwardFlag(const PlayerRecord& p) {
    return p.PlaysLeftWing == 1 || p.PlaysCenter == 1 || p.PlaysRightWing == 1;
}

// The 0.1 keeps the divisor above zero for a player without games or ice time. Example: 30 goals
// in 80 games of 18 minutes give 30 / 1440.1 * 60, about 1.25 per 60 minutes.
double per60(double count, int games, double iceMinutes) { return count / (games * iceMinutes + 0.1) * 60.0; }

// Usage bytes run 1..5 with 3 as the default; a usage's factor is 1 plus this shift.
double usageShift(std::uint8_t usage) { return (usage - 3) * 0.2; }

// Ice time, shooting percentage and per-60 rates of one player for statistics kind k.
void rateScoring(TeamLoad& load, const TeamRecord& team, PlayerRecord& p, int k, int slot) {
    GameSides& g = load.sides;
    const int side = load.CurrentSide;
    // Filled in before the era lookup below, which would otherwise clamp year 0 to the first year
    // of the table. The year stays in the side's copy, so later steps see it too.
    if (p.BaseYear == 0) p.BaseYear = team.SeasonYear;

    const bool collegeStats = p.StatsKindFlag == "C";
    const EraRecord& era = eraWithin(load.era, p.BaseYear);
    const double eraGoals = collegeStats ? era.CollegeGoalsPerGame : era.ProGoalsPerGame;
    const double eraAssists = collegeStats ? era.CollegeAssistsPerGoal : era.ProAssistsPerGoal;
    const int eraGames = collegeStats ? era.CollegeGames : era.ProGames;
    // Goals plus their assists, doubled. With 3 goals a game and 1.7 assists a goal this is 16.2,
    // which makes levelA about 0.43 and levelB about 0.36 points a game: the scoring levels that
    // forwards, and goalies and defencemen, are measured against below.
    const double eraPoints = 2.0 * eraGoals * eraAssists + 2.0 * eraGoals;
    const double levelA = eraPoints / 37.46;
    const double levelB = eraPoints / 45.4;

    const StatBlockRecord& real = p.Stats[0];
    const StatBlockRecord& s = p.Stats[PlayerRecord::kindIndex(k)];
    const bool goalie = isGoalie(p);
    const bool defence = isDefence(p);

    // These are references into the side's tables, so each assignment below is stored at once.
    // When k is 1, ice is the same element as realIce further down.
    double& ice = g.IceMinutesPerGame[k][side][slot];
    std::int16_t& even = g.EvenMinutesPerGame[k][side][slot];
    std::int16_t& powerPlay = g.PowerPlayMinutesPerGame[k][side][slot];
    std::int16_t& shortHanded = g.ShortHandedMinutesPerGame[k][side][slot];
    ice = 0;
    const double ppg =
        (s.GamesPlayed > 0 && eraGames != 0) ? static_cast<double>(s.Goals + s.Assists) / s.GamesPlayed : 0.0;

    if (s.IceSeconds != 0) {
        const double gp = s.GamesPlayed <= 1 ? 1.0 : static_cast<double>(s.GamesPlayed);
        // Widened to 64 bits before subtracting, so damaged second counts cannot overflow the
        // arithmetic.
        const double evenSeconds = static_cast<double>(static_cast<std::int64_t>(s.IceSeconds) -
                                                       s.PowerPlaySeconds - s.ShortHandedSeconds);
        ice = s.IceSeconds / 60.0 / gp;
        even = platform::RealToInt16(evenSeconds / 60.0 / gp);
        powerPlay = platform::RealToInt16(s.PowerPlaySeconds / 60.0 / gp);
        shortHanded = platform::RealToInt16(s.ShortHandedSeconds / 60.0 / gp);
    } else {
        // Older seasons have no ice time: estimate it from scoring against the era's level.
        double seasonFactor = 1.0;
        if (!collegeStats) {
            // Scales goals and points to an 82-game season: with 50 games the factor is 1.64, so
            // 25 goals count as 41. Years outside 1920..2050 borrow 2012, and an era without a
            // game count is taken as 60 games. College seasons keep factor 1.
            const int year = (p.BaseYear >= 1920 && p.BaseYear <= 2050) ? p.BaseYear : 2012;
            int games = load.era.forYear(year).ProGames;
            if (games <= 0) games = 60;
            seasonFactor = 82.0 / games;
        }
        double minutes;
        if (goalie || defence) {
            // Starts from 20 minutes and moves 2 minutes for each point per game above or below
            // levelB, but not under 15. The three shares below add up to the whole.
            minutes = std::max(20.0 + 2.0 * (ppg - levelB), 15.0);
            even = platform::RealToInt16(minutes * 0.8);
            powerPlay = platform::RealToInt16(minutes * 0.09);
            shortHanded = platform::RealToInt16(minutes * 0.11);
        } else {
            // Forwards start from 16 minutes and move 3 for each point per game: 1.0 against a
            // level of 0.43 gives about 17.7.
            minutes = 16.0 + 3.0 * (ppg - levelA);
            if (k == 1) {
                if (p.BaseYear <= 1966) minutes *= 1.15;
                // The two goal bonuses stack, so a 50-goal pace adds 3.5 minutes.
                if (real.Goals * seasonFactor >= 40) minutes += 1.5;
                if (real.Goals * seasonFactor >= 50) minutes += 2.0;
            }
            // The split uses the estimate before the points bonus and the cap below, so the three
            // parts do not follow those changes.
            even = platform::RealToInt16(minutes * 0.8);
            powerPlay = platform::RealToInt16(minutes * 0.12);
            shortHanded = platform::RealToInt16(minutes * 0.08);
        }
        ice = minutes;
        // The bonus and cap work on the real-season value, in the replay pass too.
        double& realIce = g.IceMinutesPerGame[1][side][slot];
        const double points = (real.Goals + real.Assists) * seasonFactor;
        // The highest tier is tested first so that one bonus applies: 160 scaled points add 1.5
        // minutes, not 2.5.
        if (points >= 200)
            realIce += 2.0;
        else if (points >= 150)
            realIce += 1.5;
        else if (points >= 100)
            realIce += 1.0;
        realIce = std::min(realIce, defence ? 34.0 : 28.0);
    }
    // Applies to recorded and estimated ice time alike, and has to come before the per-60 rates
    // that divide by it.
    if (ice > 60) ice = 60;

    // Shooting percentage, from the real season in both passes.
    double& pct = g.ShootingPct[side][slot];
    // Without recorded shots the percentage is built from the era's save percentage and the
    // player's ratings. The table has one entry per slot, not per kind, so the replay pass
    // computes it again, with new draws, and its result is the one that remains.
    const bool noShotData = real.ShotsOnGoal < 1;
    if (noShotData) {
        const int year = (p.BaseYear >= 1900 && p.BaseYear <= 2050) ? p.BaseYear : 2008;
        const EraRecord& saveEra = load.era.forYear(year);
        const double savePct = team.TeamKind == "C" ? saveEra.CollegeSavePct : saveEra.ProSavePct;
        // Save percentages are in percent: 90 leaves a base of 0.10 goals per shot.
        pct = (100.0 - savePct) / 100.0;
        // The goal rates are needed already here, because the random bonus below reads the
        // real-season rate before the regular assignment further down.
        for (int kk = 1; kk <= 2; ++kk) {
            const StatBlockRecord& b = p.Stats[PlayerRecord::kindIndex(kk)];
            g.GoalsPer60[kk][side][slot] = per60(b.Goals, b.GamesPlayed, g.IceMinutesPerGame[kk][side][slot]);
        }
        if (!hasForwardFlag(p)) {
            // A base of 0.10 and an outside rating of 6 give 0.057 + 0.001 = 0.058. A goalie gets
            // 0 here and is lifted to the 0.001 floor below.
            pct = defence ? pct * 0.57 + (p.ScoringOutRating - 4) * 0.0005 : 0.0;
        } else {
            // The inside rating weighs three times the outside one: 7 and 5 give 6.5, and a base
            // of 0.10 then becomes 0.115 + 0.0015 = 0.1165.
            const double x = (3.0 * p.ScoringInRating + p.ScoringOutRating) / 4.0;
            pct = pct * 1.15 + (x - 5.0) * 0.001;
            const float r = load.dice.Fraction();
            if (static_cast<float>(g.GoalsPer60[1][side][slot]) > r * 2.0f + 1.0f) pct += 0.06;
            // The die sets a goal threshold of 31 to 60, so 60 real goals are certain to earn the
            // bonus and 30 cannot. It can come on top of the bonus above.
            if (real.Goals >= load.dice.RollDie(30) + 30) pct += 0.06;
        }
    } else {
        pct = static_cast<double>(real.Goals) / real.ShotsOnGoal;
        // Few shots say little about skill, so the percentage is capped by shots per 82 games.
        // Example: 2 goals on 8 shots in 60 games is 0.25, but the pace is about 10.9 and the cap
        // makes it 0.07.
        const double pace = real.ShotsOnGoal / (real.GamesPlayed + 0.1) * 82.0;
        if (pace < 10)
            pct = std::min(pct, 0.06);
        else if (pace < 30)
            pct = std::min(pct, 0.07);
        else if (pace < 50)
            pct = std::min(pct, 0.08);
    }
    // Also keeps the division by pct in the next step away from zero.
    pct = std::max(pct, 0.001);

    // Missing shots are worked back from goals: 20 goals at 0.10 make 200 shots.
    double shots = noShotData ? s.Goals / pct : static_cast<double>(s.ShotsOnGoal);
    if (noShotData && k == 1 && defence) shots /= 2.0;

    g.AssistsPer60[k][side][slot] = std::max(per60(s.Assists, s.GamesPlayed, ice), 0.1);
    g.GoalsPer60[k][side][slot] = per60(s.Goals, s.GamesPlayed, ice);
    g.ShotsPer60[k][side][slot] = std::max(per60(shots, s.GamesPlayed, ice), 0.5);
    g.HitsPer60[k][side][slot] = per60(s.Hits, s.GamesPlayed, ice);
    g.PenaltyMinutesPer60[k][side][slot] = per60(s.PenaltyMinutes, s.GamesPlayed, ice);

    if (k == 1) {
        // Shooting more often means weaker shots on average. The weights of each mix add up
        // to 1, so the default usage gives exactly 1.
        const double aggr = usageShift(p.ShotAggressiveness);
        const double rush = usageShift(p.RushUsage);
        const double deflect = usageShift(p.DeflectUsage);
        double volume;
        if (goalie)
            volume = 1.0 + aggr;
        else if (defence)
            volume = 1.0 + aggr * 0.985 + rush * 0.014 + deflect * 0.001;
        else
            volume = 1.0 + aggr * 0.922 + rush * 0.051 + deflect * 0.027;
        // Only the real-season shot rate is scaled. A forward with all three usages at 5 has
        // volume 1.4 and a percentage factor of about 0.68, so expected goals fall slightly to
        // about 0.95 of normal; the extra shots do not raise his scoring.
        g.ShotsPer60[1][side][slot] *= volume;
        g.ShotPctFactor[side][slot] = std::pow(1.0 / volume, 1.15);
    }
}

// Fights per 1000 minutes and the penalty rate left without fights, for statistics kind k.
void rateFighting(TeamLoad& load, PlayerRecord& p, int k, int slot) {
    GameSides& g = load.sides;
    Dice& dice = load.dice;
    const int side = load.CurrentSide;
    const StatBlockRecord& real = p.Stats[0];
    const StatBlockRecord& replay = p.Stats[1];
    const int s = p.SportsmanshipRating;
    const bool enforcer = p.Enforcer == 1;
    double& tendency = g.FightTendency[k][side][slot];
    // In the replay pass this still holds the value from the real-season pass, which is why kind 1
    // must be computed first.
    double& realTendency = g.FightTendency[1][side][slot];
    tendency = 0;

    if (k == 1) {
        double v = 0;
        // Base fights per 1000 minutes: the lower the sportsmanship rating, the higher the figure.
        // The middle ratings are rolled, for example 1 to 3 for rating 6 and 4 to 8 for rating 3.
        switch (s) {
            case 10:
                v = 0;
                break;
            case 9:
                v = dice.RollDie(4) == 1 ? 1 : 0;
                break;
            case 8:
                v = dice.RollDie(2) == 1 ? 1 : 0;
                break;
            case 7:
                v = 1;
                break;
            case 6:
                v = dice.RollDie(3);
                break;
            case 5:
                v = dice.RollDie(4) + 1;
                break;
            case 4:
                v = dice.RollDie(4) + 2;
                break;
            case 3:
                v = dice.RollDie(5) + 3;
                break;
            case 2:
                v = 10;
                break;
            case 1:
                v = 20;
                break;
            case 0:
                v = 30;
                break;
            default:
                v = 0;
                break;
        }
        if (s <= 1 && enforcer) v = std::max(v + 5.0, 35.0);
        // When the league has fight data, a player without a recorded fight drops to a small
        // remainder, 0.6 for rating 5. One with recorded fights has v replaced by his measured
        // rate below.
        if (g.RealFightDataFlag == 1) v = p.RealFights > 0 ? v * 3.0 : (11 - s) * 0.1;
        const double realMinutes = real.GamesPlayed * g.IceMinutesPerGame[1][side][slot] + 1.0;
        const double pimPerMinute = real.PenaltyMinutes / realMinutes;
        // Rating 0 with 0.3 penalty minutes per minute played adds 10, before the cap of 45.
        if (s == 0 && pimPerMinute > 0.2) v += (pimPerMinute - 0.2) * 100.0;
        v = std::min(v, 45.0);
        if (p.BaseYear > 2015) {
            v *= 1.3;
            // Ratings 0 and 1 pass both tests whatever the dice show, for 1.3 * 0.25 = 0.325 of
            // the figure; ratings of 5 and above pass neither and keep the full 1.3.
            if (s <= dice.RollDie(4)) v *= 0.5;
            if (s <= dice.RollDie(2)) v *= 0.5;
        }
        // Measured fights override everything above, the cap included: 10 fights in 80 games of 10
        // minutes give 10 / 801 * 1000, about 12.5.
        if (p.RealFights > 0) v = p.RealFights / realMinutes * 1000.0;
        tendency = v;
    } else if (replay.IceSeconds > 0) {
        tendency = p.ReplayFights / (replay.IceSeconds / 60.0) * 1000.0;
    }

    double fightMinutes = enforcer ? 5.6 : 5.1;
    const float r = dice.Fraction();
    if (static_cast<float>(tendency) > r * 30.0f + 10.0f) fightMinutes += 0.5;
    const double pim60 = g.PenaltyMinutesPer60[k][side][slot];
    // Converts fights per 1000 minutes to fights per 60 and takes out their penalty minutes: a
    // tendency of 12.5 is 0.75 fights, or 4.2 minutes at 5.6 each.
    g.NonFightPimPer60[k][side][slot] = pim60 - fightMinutes * tendency * 60.0 / 1000.0;
    double& realNonFight = g.NonFightPimPer60[1][side][slot];
    // Subtracting fights can take away more than the player's whole penalty rate, so the
    // real-season entry keeps at least 35 percent of it and is above zero.
    realNonFight = std::max(realNonFight, 0.35 * g.PenaltyMinutesPer60[1][side][slot]);
    realNonFight = std::max(realNonFight, 0.01);

    // In a replayed season, keep the replay's fights near the real ones.
    if (k == 2 && g.GameKind != "E" && !g.PlayoffGame && realTendency > 0 && tendency > 0 &&
        replay.GamesPlayed >= 3) {
        // The correction goes into the kind 1 tendency, not the replay's. A replay rate of 15
        // against a real 10 gives ratio 1.5, and the real entry falls to 4. Each branch reached
        // draws again, so the number of draws depends on the ratio.
        const double ratio = tendency / realTendency;
        if (ratio > 1.0 + 0.2 * dice.Fraction())
            realTendency *= 0.4;
        else if (ratio > 1.0 + 0.05 * dice.Fraction())
            realTendency *= 0.7;
        else if (ratio < 1.0 - 0.2 * dice.Fraction())
            realTendency *= 1.6;
        else if (ratio < 1.0 - 0.05 * dice.Fraction())
            realTendency *= 1.3;
        const double fightsPerGame = static_cast<double>(p.ReplayFights) / replay.GamesPlayed;
        static constexpr double kBrakeFights[3] = {0.4, 0.25, 0.15};
        static constexpr float kBrakeTendency[3] = {40.0f, 30.0f, 20.0f};
        // The brakes can stack, each seeing the tendency the one before left. At 0.7 replay fights
        // a game, a tendency of 18 goes to 7.2, 2.88 and about 1.15. Both draws are taken before
        // the test, so the loop uses six draws whatever happens.
        for (int b = 0; b < 3; ++b) {
            const float rf = dice.Fraction();
            const float qf = dice.Fraction();
            if (fightsPerGame >= kBrakeFights[b] + 0.2 * rf &&
                static_cast<float>(realTendency) < kBrakeTendency[b] + 10.0f * qf)
                realTendency *= 0.4;
        }
    }
}

// Halves go to the even number: 95.5 becomes 96, and so does 96.5. Stamina is rounded at each such
// step, so merging steps can change the result.
double roundedSum(double a, double b) { return static_cast<double>(platform::RoundHalfEven(a + b)); }

}  // namespace

// Both counts only grow: the look through the league's players, which are many and large, ends
// as soon as the bound is passed.
constexpr long long kRealFightDataFights = 50;
constexpr int kFullSeason2020Players = 200;

int RealFightDataFlagOf(const LeaguePlayers& players) {
    long long fights = 0;
    for (const PlayerRecord& p : players)
        if (p.TeamNumber >= 1 && p.TeamNumber <= kMaxTeams) {
            fights += p.RealFights;
            if (fights >= kRealFightDataFights) return 1;
        }
    return 0;
}

int RealFightDataFlagOf(const League& league) {
    // Case, outer spaces and trailing separators are removed so that the ending can be compared. A
    // folder whose path ends in this word gets 0 without a look at its players.
    std::string folder = platform::AsciiUpper(platform::TrimSpaces(league.LeagueFolder.string()));
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    if (folder.ends_with("PROJECTION")) return 0;
    return RealFightDataFlagOf(league.Players);
}

int FullSeason2020FlagOf(const LeaguePlayers& players) {
    int full = 0;
    // The counter rises only for players who pass every earlier test, and the 201st ends the
    // search. More than 56 games marks a season longer than the shortened one.
    for (const PlayerRecord& p : players)
        if (p.TeamNumber > 0 && p.BaseYear == 2020 && p.Stats[0].GamesPlayed > 56 &&
            ++full > kFullSeason2020Players)
            return 1;
    return 0;
}

void ComputeEraRatings(TeamLoad& load) {
    const TeamRecord* team = loadedTeam(load);
    if (team == nullptr) return;
    auto& players = load.sides.SidePlayers[load.CurrentSide];
    for (int k = 1; k <= 2; ++k) {
        for (int slot = 1; slot <= kSideSlots; ++slot) {
            PlayerRecord& p = players[slot];
            // A slot holding no player of this team is skipped, so its table entries keep whatever
            // an earlier load left there.
            if (p.TeamNumber != load.CurrentTeam) continue;
            // Scoring goes first because the fight ratings read the ice time and penalty rate it
            // stores.
            rateScoring(load, *team, p, k, slot);
            rateFighting(load, p, k, slot);
        }
    }
}

void ComputeStaminaRatings(TeamLoad& load) {
    const TeamRecord* team = loadedTeam(load);
    if (team == nullptr) return;
    GameSides& g = load.sides;
    const int side = load.CurrentSide;
    auto& players = g.SidePlayers[side];

    // Divided by the season length below, this estimates how many defencemen dressed per game: 294
    // games over a 70-game season is 4.2, which earns both bonuses of 10.
    long defenceGames = 0;
    for (int slot = 1; slot <= kSideSlots; ++slot)
        if (players[slot].TeamNumber == load.CurrentTeam && isDefence(players[slot]))
            defenceGames += players[slot].Stats[0].GamesPlayed;
    const int teamGames =
        team->ReplayWins + team->ReplayLosses + team->ReplayTies + team->ReplayOvertimeLosses;

    for (int slot = 1; slot <= kSideSlots; ++slot) {
        const PlayerRecord& p = players[slot];
        if (p.TeamNumber != load.CurrentTeam || isGoalie(p)) continue;
        const StatBlockRecord& real = p.Stats[0];
        const StatBlockRecord& replay = p.Stats[1];
        const double m = g.IceMinutesPerGame[1][side][slot];
        const int year = (p.BaseYear >= 1920 && p.BaseYear <= 2100) ? p.BaseYear : 2019;
        const int eraGames = load.era.forYear(year).ProGames;

        double stamina = 95;
        if (isDefence(p)) {
            stamina += 7;
            // Minutes above 22 count twice: 25 minutes take a defenceman from 102 to 112 and then
            // to 115.
            if (m >= 15) stamina = roundedSum(m - 15, stamina);
            if (m >= 22) stamina = roundedSum(m - 22, stamina);
            if (year >= 1920 && year <= 1979) {
                // Older leagues dressed fewer defencemen, who played more.
                stamina += 10;
                if (g.DressedSkaterLimit[side] <= 17) stamina += 5;
                if (g.DressedSkaterLimit[side] <= 16) stamina += 5;
                if (eraGames != 0) {
                    const double perGame = static_cast<double>(defenceGames) / eraGames;
                    if (perGame < 5.5) stamina += 10;
                    if (perGame < 4.5) stamina += 10;
                }
            }
        } else {
            if (m >= 15) stamina = roundedSum(m - 15, stamina);
            if (m >= 20) stamina = roundedSum(m - 20, stamina);
            if (p.Enforcer == 1) stamina += 5;
        }
        if (p.BaseYear <= 1949)
            stamina += 20;
        else if (p.BaseYear <= 1974)
            stamina = roundedSum((1975 - p.BaseYear) * 0.5, stamina);
        // The three deductions stack, so 6.5 minutes a game cost 9.
        if (m <= 10) stamina -= 3;
        if (m <= 8.5) stamina -= 3;
        if (m <= 7) stamina -= 3;
        const double pimPerMinute = real.PenaltyMinutes / (real.GamesPlayed * m + 0.01);
        if (pimPerMinute > 0.2) stamina += 1;
        if (pimPerMinute > 0.3) stamina += 1;
        if (pimPerMinute > 0.4) stamina += 1;

        double rested = 100;
        if (g.GameKind != "E" && real.IceSeconds > 20 && replay.IceSeconds > 1) {
            // A player run harder in the replay than in real life tires sooner, and the other
            // way round.
            const double realIce = real.IceSeconds / 60.0 / (real.GamesPlayed + 0.1);
            const double replayIce =
                replay.GamesPlayed == 0 ? realIce : replay.IceSeconds / 60.0 / replay.GamesPlayed;
            static constexpr double kSteps[4][2] = {{12, 0}, {14, 0.5}, {16, 1}, {18, 1.5}};
            // The steps of both loops stack and can partly cancel. With 19 real minutes and 19.7
            // in the replay, the last two steps add 6 and the first two take 10, a net loss of 4.
            for (const auto& st : kSteps)
                if (realIce >= st[0] && replayIce < realIce + st[1]) stamina += 3;
            for (const auto& st : kSteps)
                if (realIce >= st[0] && replayIce > realIce + st[1]) stamina -= 5;
            double progress = 1;
            // The effect grows in until the replay reaches a fifth of the real games: 8 of 80
            // games give 0.5.
            if (real.GamesPlayed != 0)
                progress = std::min(static_cast<double>(replay.GamesPlayed) / real.GamesPlayed / 0.2, 1.0);
            // Positive when the replay plays him less than real life did: 20 real minutes against
            // 22 in the replay give about -1.57.
            progress *= realIce * 1.02 + 0.03 - replayIce;
            double share = 1;
            const double realShare = eraGames != 0 ? static_cast<double>(real.GamesPlayed) / eraGames : 0.0;
            const double replayShare =
                teamGames != 0 ? static_cast<double>(replay.GamesPlayed) / teamGames : 0.0;
            if (realShare > 0) share = std::clamp(replayShare / realShare, 0.3, 0.9);
            const double level = std::max(share * progress, -5.0);
            const double ceiling = std::clamp((m - 10) / 2, 1.0, 5.0);
            const double x = std::min(level, ceiling);
            // Rested energy cannot pass 100, so a positive x helps only stamina. An x of -2 gives
            // 98 here and takes 6 from stamina below.
            rested = std::clamp(static_cast<double>(platform::RoundHalfEven(100 + x)), 95.0, 100.0);
            // Playoffs keep about a third of the shortfall: 98 becomes 99.
            if (g.PlayoffGame) rested = static_cast<double>(platform::IntPart((rested + 200) / 3 + 0.5));
            stamina = roundedSum(stamina, 3 * x);
        }
        g.Stamina[side][slot] = std::max(stamina, 60.0);
        g.RestedEnergy[side][slot] = std::min(rested, 150.0);
    }
    // This loop tests only the goalie flag, so it also covers slots that the team check above
    // skipped.
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        if (!isGoalie(players[slot])) continue;
        g.Stamina[side][slot] = 360000;
        g.RestedEnergy[side][slot] = 100;
    }
}

double ComputePlayerValue(TeamLoad& load, int slot) {
    if (!IsGameSide(load.CurrentSide) || !slotInRange(slot)) return 250.0;
    const GameSides& g = load.sides;
    const int side = load.CurrentSide;
    PlayerRecord& p = load.sides.SidePlayers[side][slot];
    const bool ownPlayer = p.TeamNumber == load.CurrentTeam;
    // The side's rates of a slot that is not the loaded team's are left from an earlier load;
    // another team's player keeps the salary his own team's load gave him.
    if (!ownPlayer && p.PlayerNumber != 0) return static_cast<double>(p.Salary);
    // An empty slot gets past the return above, so its rates are taken as 0 instead of reading
    // leftovers.
    const double assists60 = ownPlayer ? g.AssistsPer60[1][side][slot] : 0.0;
    const double goals60 = ownPlayer ? g.GoalsPer60[1][side][slot] : 0.0;
    const StatBlockRecord& real = p.Stats[0];
    const bool goalie = isGoalie(p);

    const int year = (p.BaseYear < 1910 || p.BaseYear > 2050) ? 2010 : p.BaseYear;
    double v = p.GoalieRating * 1.4;
    const double eraGoals = load.era.forYear(year).ProGoalsPerGame;
    if (eraGoals > 0 && !goalie) {
        v = p.DefenseRating * 0.9 + v;
        // Scales scoring to an era of 2.7 goals: in a 3.0-goal season, 1.5 assists and 1 goal per
        // 60 give 70 * 0.9 = 63.
        v = v + (assists60 * 22 + goals60 * 37) * (2.7 / eraGoals);
    }
    if (p.BaseYear >= 1900 && p.BaseYear <= 2099) {
        // The replacement year is written to the side's copy, so the checks for 2020 below and
        // later calls use it.
        if (load.era.forYear(p.BaseYear).ProGames == 0) p.BaseYear = 2009;
        const int eraGames = load.era.forYear(p.BaseYear).ProGames;
        double games = real.GamesPlayed;
        if (p.BaseYear == 2020 && g.FullSeason2020Flag == 0) games = games * 82 / 56;
        // An era without a season length cannot give a share of it; the value stays whole.
        if (eraGames > 0) v *= std::clamp(games / (eraGames * (goalie ? 0.8 : 0.9)), 0.1, 1.0);
    }
    v += 20;
    if (v > 160) v = (v - 160) * 0.5 + 160;
    // Value grows with the cube of the score: 80 gives 1300 and 160 gives 10400. Halving the part
    // above 160 first slows the growth at the top.
    v = static_cast<double>(platform::IntPart(v * (v / 160) * (v / 160) * 65));

    const double shortSeason = (g.FullSeason2020Flag != 1 && p.BaseYear == 2020) ? 82.0 / 56.0 : 1.0;
    const int realGames = real.GamesPlayed;
    // Regular players have a minimum value by games played: in an ordinary season 41 games
    // guarantee 400, 36 games 350 and 31 games 300. Everyone else gets at least 250.
    if (realGames > 40 * shortSeason && v < 400) v = 400;
    if (realGames > 35 * shortSeason && v < 350) v = 350;
    if (realGames > 30 * shortSeason && v < 300) v = 300;
    if (v < 250) v = 250;
    return v;
}

}  // namespace core
