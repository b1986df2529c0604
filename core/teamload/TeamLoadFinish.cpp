/*
 * Carries out the last phase of a team load on the roster, team record and plan already in memory.
 * FinishTeamLoad wraps them in one Scope and hands it to small steps, whose order matters because
 * later ones read what earlier ones wrote: expected games feed durability and the goalie limit,
 * and the plan upgrade fills the lines and depths that the faceoff choice looks at. Steps meant to
 * run once set a marker in the record they change, so a marker lasts only if that record is saved.
 */
#include "core/teamload/TeamLoadFinish.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/league/HistoricalTables.h"
#include "core/teamload/ComputerGM.h"
#include "core/teamload/DefaultStrategy.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/SideSetup.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace {

constexpr int kLastSlot = kSideSlots;

double roundHalfEven(double x) { return static_cast<double>(platform::RoundHalfEven(x)); }

// What the phase works on, checked once.
struct Scope {
    TeamLoad& load;
    int team;
    int side;
    TeamRecord& teamRecord;
    GamePlanRecord& plan;
    PerSlot<PlayerRecord>::value_type& players;  // slots 0..51 of the side

    PlayerRecord& player(int slot) { return players[static_cast<std::size_t>(slot)]; }
    // A slot can be empty or hold a player with another TeamNumber; several steps that derive
    // ratings skip such slots.
    bool ownPlayer(int slot) { return player(slot).TeamNumber == team; }
};

// ---------------------------------------------------------------------------------------
// Player and team repairs

void resetGameFieldsOnce(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        if (p.GameFieldsMark == 66) continue;
        p.GameFieldsMark = 66;
        ResetPlayerGameFields(s.load, slot);
    }
}

void sportsmanshipOfOlderSeasons(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        if (p.StatsKindFlag == "C" || !s.ownPlayer(slot) || p.BaseYear > 2013 || p.SportsmanshipMarker == 88)
            continue;
        p.SportsmanshipMarker = 88;
        ComputeSportsmanshipRating(s.load, slot);
    }
}

void repairReplayRecord(TeamRecord& t) {
    // One count above 100 discredits the whole record, so all four are cleared together: 101 wins
    // and 3 losses become 0 and 0.
    if (t.ReplayWins >= 101 || t.ReplayLosses >= 101 || t.ReplayTies >= 101 ||
        t.ReplayOvertimeLosses >= 101) {
        t.ReplayWins = 0;
        t.ReplayLosses = 0;
        t.ReplayTies = 0;
        t.ReplayOvertimeLosses = 0;
    }
    // Also catches the reset just made: a record without games cannot keep goals.
    if (t.ReplayWins == 0 && t.ReplayLosses == 0 && t.ReplayTies == 0 && t.ReplayOvertimeLosses == 0) {
        t.ReplayGoalsFor() = 0;
        t.ReplayGoalsAgainst() = 0;
    }
}

void repairArena(TeamRecord& t) {
    if (platform::TrimSpaces(t.Arena).size() < 2) t.Arena.clear();
}

void defaultUsage(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        // The mark alone does not settle it: a player whose offence and defence ratings are both 0
        // gets the defaults again at every load until one of them is set.
        if (p.UsageMark == 99 && !(p.OffenseRating == 0 && p.DefenseRating == 0)) continue;
        p.UsageMark = 99;
        SetDefaultPlayerUsage(s.load, slot);
    }
}

void repairShortNames(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        if (platform::TrimSpaces(p.ShortName).size() < 3) p.ShortName = p.LastName;
    }
}

void capRatings(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        if (p.OffenseRating >= 101) p.OffenseRating = 100;
        if (p.DefenseRating >= 101) p.DefenseRating = 100;
    }
}

void repairThirdColor(TeamRecord& t) {
    if (t.ThirdColor >= 100000000) t.ThirdColor = 0;
}

// Under a minute a game is no real ice time, only a stray count.
void repairIceTime(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        StatBlockRecord& real = s.player(slot).stats(1);
        // 1200 seconds over 30 games is 20 minutes, less than 30, so the time is cleared; 1800
        // seconds is exactly a minute a game and stays.
        if (real.IceSeconds >= 1 && real.IceSeconds / 60.0 < real.GamesPlayed) real.IceSeconds = 0;
    }
}

void applyDataFixes(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) ApplyPlayerDataFixes(s.load, slot);
}

// Seasons whose hitting ratings were set on another scale: hitting is re-centred around the
// player's defence rating once.
bool hittingRescaleYear(int year) {
    constexpr std::array<int, 16> kYears{1954, 1960, 1966, 1967, 1970, 1973, 1975, 1977,
                                         1983, 1985, 1988, 1993, 1998, 2003, 2008, 2009};
    return std::find(kYears.begin(), kYears.end(), year) != kYears.end();
}

void rescaleHitting(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot)
        if (s.ownPlayer(slot)) RescaleHitting(s.player(slot));
}

void fillShortNameTable(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot)
        s.load.sides.SlotShortNames[s.side][slot] = platform::TrimSpaces(s.player(slot).ShortName);
}

// ---------------------------------------------------------------------------------------
// Expected games and usage ratings

using ExpectedGamesTable = std::array<int, kSideSlots + 2>;

// Fills one entry per slot for goalieStartLimit; slots of other teams' players get 0 and keep
// their stored durability.
void expectedGamesAndDurability(Scope& s, ExpectedGamesTable& expected) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        expected[static_cast<std::size_t>(slot)] = 0;
        if (!s.ownPlayer(slot)) continue;
        PlayerRecord& p = s.player(slot);
        const int e = ExpectedGamesFor(s.load, p);
        expected[static_cast<std::size_t>(slot)] = e;
        // Durability is the tenths of the expected games he played, cut to a whole number after
        // adding 0.1, so a near miss counts: 73 of 82 gives 8.90 + 0.1 = 9, while 72 of 82 gives
        // 8. The divisor is at least 10, the floor of ExpectedGamesFor.
        const long long durability = platform::IntPart(p.stats(1).GamesPlayed * 10.0 / e + 0.1);
        p.DurabilityRating = static_cast<std::uint8_t>(std::min(durability, 10LL));
    }
}

void goalieStartLimit(Scope& s, const ExpectedGamesTable& expected) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        // Cleared before the test, so a skater or another team's goalie ends with 0, not a
        // leftover limit.
        p.ConsecutiveGoalieLimit = 0;
        if (p.PlaysGoal != 1 || !s.ownPlayer(slot)) continue;
        // The expected games he is not meant to start, divided by 2.5, form the divisor, never
        // less than 1. With 82 expected, 62 target starts and 60 real games: 20 / 2.5 = 8, and 60
        // / 8 = 7.5 rounds to a limit of 8.
        const double r =
            std::max(1.0, (expected[static_cast<std::size_t>(slot)] - p.GoalieTargetStarts) / 2.5);
        const double limit = std::clamp(p.stats(1).GamesPlayed / r, 4.0, 99.0);
        p.ConsecutiveGoalieLimit = static_cast<std::uint8_t>(platform::RoundHalfEven(limit));
    }
}

// Compares a player's penalty minutes per 60 minutes of ice with the era's figure and sets the
// flag when he is far above it. A player without real games stays unmarked and is looked at again;
// one with too few minutes or games is marked and settled at 0.
void enforcerOnce(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        const StatBlockRecord& real = p.stats(1);
        if (real.GamesPlayed < 1 || !s.ownPlayer(slot) || p.EnforcerMarker == 55) continue;
        p.EnforcerMarker = 55;
        int year = p.BaseYear;
        if (year <= 1920 || year > EraTable::kLastYear) year = 2008;
        double eraPim = s.load.era.forYear(year).ProPimPerGame / 10.0;
        p.Enforcer = 0;
        const double minutes = s.load.sides.IceMinutesPerGame[1][s.side][slot];
        // Too few minutes or games say nothing about a player's role.
        if (minutes < 8 || real.GamesPlayed <= 20) continue;
        const double pimPer60 = real.PenaltyMinutes / (real.GamesPlayed * minutes) * 60;
        if (eraPim < 2) eraPim = 2;
        const double q = pimPer60 / eraPim;
        // The lower the era's figure, the more a player must exceed it. At eraPim 5, 200 penalty
        // minutes in 60 games of 10 minutes is 20 per 60, so q is 4, above 2, and the flag is set.
        const double threshold = eraPim > 4 ? 2 : (eraPim > 3 ? 2.25 : 2.5);
        if (q > threshold) p.Enforcer = 1;
        if (q > 1.5 && s.load.sides.HitsPer60[1][s.side][slot] > 15) p.Enforcer = 1;
    }
}

void playerValues(Scope& s) {
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        const double value = ComputePlayerValue(s.load, slot);
        s.player(slot).Salary = static_cast<std::int32_t>(platform::RoundHalfEven(value));
    }
}

// ---------------------------------------------------------------------------------------
// Game plan upgrades and autofill

void clearUnits(Scope& s, int slot, int firstUnit) {
    for (int unit = firstUnit; unit <= kUnitCount; ++unit) {
        s.load.sides.LineMembership[unit][s.side][slot] = 0;
        s.load.sides.PairMembership[unit][s.side][slot] = 0;
    }
}

void clearSkaterDepth(PlayerRecord& p) {
    p.CentreDepth = 0;
    p.DefenceDepth = 0;
    p.LeftWingDepth = 0;
    p.RightWingDepth = 0;
}

void clearSpecialTeamsDepth(PlayerRecord& p) {
    p.PowerPlayForwardDepth1 = 0;
    p.PowerPlayForwardDepth2 = 0;
    p.PowerPlayForwardDepth3 = 0;
    p.PowerPlayDefenceDepth = 0;
    p.PenaltyKillDepth = {0, 0, 0};
}

void planFixes(GamePlanRecord& plan) {
    if (plan.YankGoalieMarker != 22) {
        plan.YankGoalieMarker = 22;
        plan.YankGoalieSettings = {0, 0, 0};
    }
    if (plan.ZoneEntry == 0) plan.ZoneEntry = 3;
}

// A plan of an older form gets the default plan, and the side's depth charts and lines are
// built anew for it.
void upgradePlanVersion(Scope& s) {
    if (s.plan.PlanVersion == 44) return;
    s.plan.PlanVersion = 44;
    FillDefaultGamePlan(s.load);
    // Every slot is emptied before the first ranking, so no place from the old plan survives
    // beside the new ones.
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        clearSkaterDepth(p);
        clearSpecialTeamsDepth(p);
        p.GoaliePriority = 0;
        clearUnits(s, slot, 1);
        p.ExtraAttackerOrder = 0;
        p.ShootoutOrder = 0;
    }
    RankForwardDepth(s.load);
    RankDefenceDepth(s.load);
    RankPowerPlayDepth(s.load);
    RankPenaltyKillDepth(s.load);
    RankGoalieDepth(s.load);
    s.load.sides.AutofillUseInactive = 1;
    BuildAllLines(s.load);
}

bool penaltyKillUnit(int unit) { return unit >= 11 && unit <= 16; }

void lineStrategyArrays(GamePlanRecord& plan) {
    if (plan.LineOffenceMarker != 99) {
        plan.LineOffenceMarker = 99;
        for (int unit = 1; unit <= kUnitCount; ++unit) {
            const auto i = static_cast<std::size_t>(unit - 1);
            plan.LineOffenceStyle[i] = 0;
            plan.LineForecheck[i] = penaltyKillUnit(unit) ? 0 : 4;
            plan.LineDzAggressiveness[i] = 0;
        }
    }
    // Short-handed units never send more than one forechecker.
    for (int unit = 11; unit <= 16; ++unit) {
        // Outside the marker test, so a stored value of 4 or more for units 11 to 16 is brought to
        // 1 at each load; 0 to 3 stay.
        std::uint8_t& forecheck = plan.LineForecheck[static_cast<std::size_t>(unit - 1)];
        if (forecheck >= 4) forecheck = 1;
    }
}

void lineStrategyOnce(Scope& s) {
    if (s.teamRecord.LineStrategyMarker == 33) return;
    // The side has to name the team before DefaultLineStrategy, which is handed only the load.
    s.load.sides.SideTeam[s.side] = static_cast<std::int16_t>(s.team);
    s.teamRecord.LineStrategyMarker = 33;
    DefaultLineStrategy(s.load);
}

// The faceoff option favours the best faceoff men when the team's leading taker (by real
// faceoffs) is not its first-line centre.
void faceoffOptionOnce(Scope& s) {
    if (s.plan.FaceoffOptionMarker == 77) return;
    s.plan.FaceoffOptionMarker = 77;
    s.plan.FaceoffOption = 0;
    int best = 0;
    int most = 0;
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        const StatBlockRecord& real = s.player(slot).stats(1);
        const int taken = real.FaceoffsWon + real.FaceoffsLost;
        if (taken >= 100 && s.ownPlayer(slot) && taken > most) {
            most = taken;
            best = slot;
        }
    }
    // Without a regular faceoff man there is nobody to favour: the centres keep the draws.
    if (best == 0) return;
    const PlayerRecord& man = s.player(best);
    const std::uint8_t firstLinePlace = s.load.sides.LineMembership[1][s.side][best];
    // Place 2 is the first line's centre, and 0 means he is not on that line. He is misplaced if
    // he is no centre, holds another first-line place or has a CentreDepth below 9; place 0 alone
    // does not decide it.
    const bool misplaced =
        man.PlaysCenter != 1 || (firstLinePlace >= 1 && firstLinePlace != 2) || man.CentreDepth < 9;
    if (misplaced) s.plan.FaceoffOption = 1;
}

void specialTeamsRebuild2023(Scope& s) {
    if (s.plan.UnitRebuildMarker == 98 || s.teamRecord.SeasonYear != 2023) return;
    s.plan.UnitRebuildMarker = 98;
    // Carolina is cleared from unit 1, with the forward and defence depths ranked anew; for other
    // teams the clearing starts at unit 7 and those depths stay.
    const int first = platform::TrimSpaces(s.teamRecord.City) == "Carolina" ? 1 : 7;
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        clearUnits(s, slot, first);
        if (first == 1) clearSkaterDepth(p);
        clearSpecialTeamsDepth(p);
    }
    if (first == 1) {
        RankForwardDepth(s.load);
        RankDefenceDepth(s.load);
    }
    BuildForwardLines(s.load);
    BuildDefencePairs(s.load);
    RankPowerPlayDepth(s.load);
    RankPenaltyKillDepth(s.load);
}

// A rebuild asked for by the draft or the position correction runs once: the cleared flag is
// written back at once, whether or not the caller saves the team.
void requestedRebuild(Scope& s) {
    if (s.plan.DepthRebuildFlag != 1) return;
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = s.player(slot);
        clearUnits(s, slot, 1);
        clearSkaterDepth(p);
        clearSpecialTeamsDepth(p);
    }
    RankForwardDepth(s.load);
    RankDefenceDepth(s.load);
    BuildForwardLines(s.load);
    BuildDefencePairs(s.load);
    RankPowerPlayDepth(s.load);
    RankPenaltyKillDepth(s.load);
    RankGoalieDepth(s.load);
    // A look-only load keeps the request, so the next real load still stores the rebuilt lines.
    if (!s.load.WritePlanBack) return;
    // Cleared before saving, so the stored plan no longer asks; otherwise each load would rebuild
    // and overwrite lines changed since.
    s.plan.DepthRebuildFlag = 0;
    if (s.load.league.LeagueFolder.empty()) {
        s.load.messages.push_back("The rebuilt lines could not be stored: no league folder is open.");
        return;
    }
    // A FileError becomes a note to the user: the side is already rebuilt in memory and the load
    // goes on.
    try {
        SaveGamePlan(s.load.league.LeagueFolder, s.team, s.plan);
    } catch (const platform::FileError& e) {
        s.load.messages.push_back(std::string("The rebuilt lines could not be stored: ") + e.what());
    }
}

}  // namespace

bool IsHittingRescaleYear(int year) { return hittingRescaleYear(year); }

// Holds hitting within 4 of a tenth of the defence rating, then shifts it by 5 for a defenceman or
// 4.5 for others. A defenceman with defence 60 and hitting 3 gets 3 - 6 + 5 = 2. A second run
// would make that 1, which is why the marker is set on every path, also for an unlisted season or
// a defence rating of 0.
void RescaleHitting(PlayerRecord& p) {
    if (p.HittingFixMarker == 99) return;
    if (hittingRescaleYear(p.BaseYear) && p.DefenseRating > 0) {
        const double d = p.DefenseRating / 10.0;
        double h = p.HittingRating;
        const double old = h;
        if (h - d > 4) h = roundHalfEven(d + 4);
        if (h - d < -4) h = roundHalfEven(d - 4);
        h = roundHalfEven(h - d + (p.PlaysDefense == 1 ? 5.0 : 4.5));
        // A player who came in at 10 keeps an edge: with defence 50 he is first held to 9, a
        // forward then gets 8.5, rounded to 8, and this step makes it 9.
        if (old == 10) h += 1;
        if (h >= 11) h = 10;
        p.HittingRating = platform::ClampByte(static_cast<long long>(h));
    }
    p.HittingFixMarker = 99;
}

int ExpectedGamesFor(const TeamLoad& load, const PlayerRecord& player) {
    static const TeamRecord kNoTeam{};
    const auto index = static_cast<std::size_t>(load.CurrentTeam);
    const bool known = load.CurrentTeam >= 1 && index < load.league.Teams.size();
    const TeamRecord& team = known ? load.league.Teams[index] : kNoTeam;
    int year = player.BaseYear;
    if (year > 2050 || year < 1900) year = 2008;
    const EraRecord& era = load.era.forYear(year);

    double g = era.ProGames;
    // Two teams of that season played a shortened schedule.
    if (team.SeasonYear == 1975 && load.league.Teams.size() > 1 &&
        platform::TrimSpaces(load.league.Teams[1].City) == "Chicago") {
        const std::string city = platform::TrimSpaces(team.City);
        if (city == "Minnesota") g = 57;
        if (city == "Ottawa") g = 41;
    }
    const bool college = team.TeamKind == "C";
    double e = college ? era.CollegeGames : g;
    if (e < 15) e = 15;
    const double m = g / 6;

    // Each month outside the player's time with the team takes a sixth of the season.
    const int startMonth = player.ActiveStartMonth;
    // A start month outside 2 to 8 costs nothing. With 82 games m is 13.67, and a start on day 10
    // of month 4 costs two full shares and 10/31 of another: 82 - 27.33 - 4.41 rounds to 50.
    if (startMonth >= 2 && startMonth <= 8) {
        const double k = startMonth - 2;
        const double q = startMonth <= 6 ? 31 : 30;
        e = roundHalfEven(e - k * m - (player.ActiveStartDay / q) * m);
    }
    const int endMonth = player.ActiveEndMonth;
    // Works back from month 8: an end on its day 31 costs nothing, an end on day 31 of month 7 one
    // full share, which takes the 50 above to 36.
    if (endMonth >= 2 && endMonth <= 8) {
        const double k = 8 - endMonth;
        e = roundHalfEven(e - k * m - ((31.0 - player.ActiveEndDay) / 31) * m);
    }
    const double cap = college ? era.CollegeGames : g;
    // The cap undoes the earlier lift to 15 when the schedule is shorter; the floor of 10 comes
    // last and wins over it, so callers can divide by the result.
    if (e > cap) e = cap;
    if (e < 10) e = 10;
    return static_cast<int>(e);
}

void FinishTeamLoad(TeamLoad& load) {
    const int team = load.CurrentTeam;
    const int side = load.CurrentSide;
    if (team < 1 || team > kMaxTeams || !IsGameSide(side)) return;
    const auto t = static_cast<std::size_t>(team);
    if (t >= load.league.Teams.size() || t >= load.league.Plans.size()) return;
    Scope s{load, team, side, load.league.Teams[t], load.league.Plans[t], load.sides.SidePlayers[side]};

    resetGameFieldsOnce(s);
    sportsmanshipOfOlderSeasons(s);
    repairReplayRecord(s.teamRecord);
    repairArena(s.teamRecord);
    defaultUsage(s);
    repairShortNames(s);
    capRatings(s);
    ExpectedGamesTable expected{};
    expectedGamesAndDurability(s, expected);
    goalieStartLimit(s, expected);
    repairThirdColor(s.teamRecord);
    CountDressedPlayers(load);
    planFixes(s.plan);
    upgradePlanVersion(s);
    enforcerOnce(s);
    repairIceTime(s);
    playerValues(s);
    lineStrategyArrays(s.plan);
    // Corrections come before the hitting rescale and the name table, so both work with the
    // corrected defence rating and short name.
    applyDataFixes(s);
    rescaleHitting(s);
    fillShortNameTable(s);
    lineStrategyOnce(s);
    if (load.sides.GameInProgress) BuildPlayerDisplayNames(load);
    faceoffOptionOnce(s);
    specialTeamsRebuild2023(s);
    requestedRebuild(s);
}

}  // namespace core
