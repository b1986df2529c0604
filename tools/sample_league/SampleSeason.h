#pragma once
// The sample league's previous season: team totals that add up across the league (goals for
// equal goals against, power plays equal times short-handed, every faceoff won by someone),
// and each club's players with the real-statistics block those totals share out among them.
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/records/PlayerRecord.h"
#include "tools/sample_league/SampleNames.h"

namespace tools::sample {

// League-wide figures of the season, per team and game unless said otherwise.
struct SeasonTargets {
    int Games = 82;
    double Goals = 3.10;      // all goals but shootout goals
    double Shots = 30.5;      // shots on goal
    double PowerPlays = 3.0;  // every minor gives the other side one, but the coincidental ones
    double PowerPlayPct = 20.5;
    double CoincidentalMinors = 0.365;  // taken with one of the other side's: no power play
    double Majors = 0.25;               // fighting majors
    double Misconducts = 0.07;
    double GameMisconducts = 0.012;
    double EmptyNetGoals = 0.14;
    double ShortHandedGoals = 0.07;
    double AssistsPerGoal = 1.70;
    double Hits = 21.5;
    double BlockedShots = 15.0;
    double Takeaways = 7.0;
    double Giveaways = 8.5;
    double MissedShots = 12.5;
    double Faceoffs = 56.0;         // taken by each side
    double OvertimeLosses = 0.115;  // share of a team's games
    double ShootoutGames = 0.10;    // share of all games
    double ShootoutAttempts = 3.4;  // per side and shootout
    double ShootoutScoring = 0.32;
    double Shutouts = 5.5;  // per team and season
};

enum class Role { Forward, Defence, Goalie };

struct SamplePlayer {
    Role role = Role::Forward;
    // Lineup: forward line 1..4 with place 1 LW, 2 C, 3 RW, or line 5 for the extras;
    // defence pair 1..3 with side 1 left, 2 right, or pair 4 for the extras; goalie 1..4.
    int line = 0;
    int place = 0;
    bool shootsLeft = true;
    bool dressed = true;    // in the usual lineup; the others start inactive
    int powerPlayUnit = 0;  // 1 or 2; 0 none
    int penaltyKillUnit = 0;
    // Abilities around 0 (a spread of about 1).
    double talent = 0, finishing = 0, playmaking = 0, defending = 0, physical = 0, faceoff = 0, temper = 0;
    // Penalties of the real season.
    int minors = 0, majors = 0, misconducts = 0, gameMisconducts = 0;
    core::PlayerRecord record;  // identity, positions, body, the kind-1 block; ratings later
};

struct SampleClub {
    int number = 0;  // team number (slot of "HKTEAMS")
    int conference = 0, division = 0;
    ClubIdentity identity;
    std::string coachFirst, coachLast;
    // Strengths of the club, around 0.
    double offence = 0, defence = 0, goaltending = 0;
    // Season totals.
    int goalsFor = 0, goalsAgainst = 0, shotsFor = 0, shotsAgainst = 0;
    int powerPlays = 0, powerPlayGoals = 0, timesShort = 0, powerPlayGoalsAgainst = 0;
    int shortHandedGoals = 0, shortHandedGoalsAgainst = 0, emptyNetGoals = 0, emptyNetGoalsAgainst = 0;
    int wins = 0, losses = 0, overtimeLosses = 0, shootoutWins = 0, shootoutLosses = 0, shutouts = 0;
    int majors = 0, misconducts = 0, gameMisconducts = 0, coincidentalMinors = 0;
    int assists = 0, hits = 0, blockedShots = 0, takeaways = 0, giveaways = 0, missedShots = 0;
    int faceoffs = 0, faceoffsWon = 0;
    int shootoutAttempts = 0, shootoutGoals = 0, shootoutFaced = 0, shootoutGoalsAgainst = 0;
    long powerPlaySeconds = 0, shortHandedSeconds = 0, skaterSeconds = 0, goalieSeconds = 0;
    std::vector<SamplePlayer> players;  // 14 forwards, 8 defencemen, 4 goalies, in roster order
};

// The 32 clubs with identities, coaches and strengths, and the team totals of the season.
std::vector<SampleClub> MakeSampleClubs(const SeasonTargets& targets, core::Dice& dice, PersonNames& names);

// Fills each club's players: people, positions, lineup places and the real-season block.
void MakeSamplePlayers(SampleClub& club, const SeasonTargets& targets, int seasonYear, core::Dice& dice,
                       PersonNames& names);

}  // namespace tools::sample
