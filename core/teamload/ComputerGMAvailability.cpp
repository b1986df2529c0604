/*
 * Works out who is in the lineup of the side in load.CurrentSide and counts the dressed players by
 * kind. CountDressedPlayers walks the roster slots, has SetPlayerAvailability refresh the flags
 * from dates, injuries and suspensions, then tallies the players left in. The two share
 * AvailableFlags, where 1 means out, ActiveFlags and the player's InactiveMark. During a game
 * SideAvailabilityRefreshed makes this a one-time decision: once it is 1, later counts reuse the
 * stored flags. The current side, team and game date must be set beforehand.
 */
#include <cstdint>

#include "core/teamload/ComputerGM.h"
#include "core/teamload/ComputerGMSupport.h"

namespace core {

using namespace gm;

// ---------------------------------------------------------------------------------------
// Limits, availability and counts

int EraGamesOf(const TeamLoad& load, int year) {
    const int games = load.era.forYear(year).ProGames;
    if (games > 0) return games;
    const int scheduled = IsGameSide(load.CurrentSide) ? load.sides.SideSeasonGames[load.CurrentSide] : 0;
    return scheduled > 0 ? scheduled : 82;
}

bool DrawsAsDefenceman(TeamLoad& load, const PlayerRecord& p) {
    if (p.PlaysDefense != 1) return false;
    if (p.PlaysLeftWing + p.PlaysCenter + p.PlaysRightWing < 1) return true;
    const float r1 = load.dice.Fraction();
    const float r2 = load.dice.Fraction();
    // With defence 60 and offence 64, r2 = 0.7 and r1 = 0.2 give 67 against 66, so he counts as a
    // defenceman this time. A tie also goes to defence.
    return static_cast<float>(p.DefenseRating + 10 * r2) >= static_cast<float>(p.OffenseRating + 10 * r1);
}

void SetSideRosterLimits(TeamLoad& load) {
    const int side = load.CurrentSide;
    if (!IsGameSide(side)) return;
    GameSides& sides = load.sides;
    const RulesRecord& rules = load.league.Rules.LeagueRules;

    const int g = rules.GoalieLimit;
    sides.DressedGoalieLimit[side] = static_cast<std::int16_t>(g == 0 ? 99 : g);

    // The stored value is the rules list's position + 9: "10" .. "14", "15 Road, 16 Home",
    // "15" .. "25", "No Limit".
    const int s = rules.SkaterLimit;
    // A stored value outside 9..25 keeps 99, which means no limit. Stored 12 becomes 13, 14 splits
    // into 15 for side 1 and 16 for side 2, and from 15 up the stored number is the limit itself.
    int limit = 99;
    if (s == 9)
        limit = 10;
    else if (inRange(s, 10, 13))
        limit = s + 1;
    else if (s == 14)
        limit = side == 1 ? 15 : 16;
    else if (inRange(s, 15, 25))
        limit = s;
    sides.DressedSkaterLimit[side] = static_cast<std::int16_t>(limit);

    if (sides.GameInProgress && sides.GameKind == "E" && rules.ExhibitionRosterLimits != 1) {
        sides.DressedSkaterLimit[side] = 99;
        sides.DressedGoalieLimit[side] = 99;
    }
}

// Clears the slot's out flag and then lets each rule in turn put the player out, so the order of
// the steps matters. The result speaks only of the active period: a player can get 1 and still be
// out through injury or suspension.
int SetPlayerAvailability(TeamLoad& load, int slot) {
    const int side = load.CurrentSide;
    if (!IsGameSide(side)) return -1;
    GameSides& sides = load.sides;
    const bool inGame = sides.GameInProgress;
    // Once the side was counted in this game its lineup stands for the rest of it.
    if (inGame && sides.SideAvailabilityRefreshed[side] == 1) return -1;
    if (slot < kFirstSlot || slot > kLastSlot) return -1;

    PlayerRecord& p = sides.SidePlayers[side][slot];
    std::int16_t& notDressed = sides.AvailableFlags[side][slot];
    std::int16_t& active = sides.ActiveFlags[side][slot];
    const bool exhibition = inGame && sides.GameKind == "E";
    const RulesRecord& rules = load.league.Rules.LeagueRules;

    if (inGame && sides.ResumePending) {
        // The flags saved with the game decide alone.
        if (notDressed != 0) {
            // Any non-zero saved flag becomes 1, and the mark of 99 keeps the player out of
            // CountDressedPlayers, which wants a mark of 0.
            notDressed = 1;
            p.InactiveMark = 99;
            active = 0;
        } else {
            p.InactiveMark = 0;
            active = 1;
        }
        return -1;
    }

    // Repairs of the player's dates and ratings.
    if (!(inRange(p.ActiveStartMonth, 1, 12) && inRange(p.ActiveEndMonth, 1, 12) &&
          inRange(p.ActiveStartDay, 1, 31) && inRange(p.ActiveEndDay, 1, 31))) {
        // One bad part replaces the whole period with the full year: a start month of 0 with an
        // end of March 15 becomes January 1 to December 31.
        p.ActiveStartMonth = 1;
        p.ActiveStartDay = 1;
        p.ActiveEndMonth = 12;
        p.ActiveEndDay = 31;
    }
    if (p.ActiveStartMonth == 2 && p.ActiveStartDay == 1) p.ActiveStartMonth = 1;
    if (p.FaceoffRating > 10) p.FaceoffRating = 10;
    if (p.InjuryReturnMonth > 12) {
        p.InjuryReturnMonth = 0;
        p.InjuryReturnDay = 0;
    }
    if (inGame && p.InjuryReturnMonth != 0) {
        if (load.GameMonth > p.InjuryReturnMonth) {
            p.InjuryReturnMonth = 0;
            p.InjuryReturnDay = 0;
        }
        // Month 0 alone means fit, so the day may stay. With a return date of March 10 he is still
        // injured on March 9 and fit on March 10.
        if (load.GameMonth == p.InjuryReturnMonth && load.GameDay >= p.InjuryReturnDay)
            p.InjuryReturnMonth = 0;
    }
    if (exhibition) {
        p.InjuryReturnMonth = 0;
        p.InjuryReturnDay = 0;
    }

    notDressed = 0;
    // Clearing the mark lifts only a scratch; a suspension, an injury or a missed date below can
    // still put the goalie out.
    if (inGame && inRange(load.GameMonth, 1, 12) && inRange(load.GameDay, 1, 31)) {
        // The day's starting goalie is always dressed.
        if (const GamePlanRecord* plan = PlanOf(load.league, load.CurrentTeam);
            plan && plan->DateFlag(load.GameMonth, load.GameDay) == slot)
            p.InactiveMark = 0;
    }
    if (exhibition && rules.ExhibitionRosterLimits == 0) {
        p.InactiveMark = 0;
        notDressed = 0;
        p.InjuryReturnMonth = 0;
        p.InjuryReturnDay = 0;
    }
    // Comes after the exhibition reset, which would otherwise put a player of another team back
    // in.
    if (p.TeamNumber != sides.SideTeam[side]) notDressed = 1;
    active = 1;

    const int date = load.GameMonth * 100 + load.GameDay;
    int workFlag = -1;
    // Exhibition and playoff games skip the period and absence tests, leaving the result at -1.
    if (!inGame || sides.GameKind == "L") {
        workFlag = 1;
        if (rules.UseTransactionDates == 1) {
            const bool outside = load.GameMonth < p.ActiveStartMonth ||
                                 (load.GameMonth == p.ActiveStartMonth && load.GameDay < p.ActiveStartDay) ||
                                 load.GameMonth > p.ActiveEndMonth ||
                                 (load.GameMonth == p.ActiveEndMonth && load.GameDay > p.ActiveEndDay);
            if (outside) {
                notDressed = 1;
                active = 0;
                workFlag = 0;
            }
        }
        for (std::size_t i = 0; i < 5; ++i) {
            // One invalid part clears all four, so a start month of 0 is enough to mark an empty
            // entry in the next loop.
            if (!(inRange(p.InactiveStartMonth[i], 1, 12) && inRange(p.InactiveStartDay[i], 1, 31) &&
                  inRange(p.InactiveStopMonth[i], 1, 12) && inRange(p.InactiveStopDay[i], 1, 31))) {
                p.InactiveStartMonth[i] = 0;
                p.InactiveStartDay[i] = 0;
                p.InactiveStopMonth[i] = 0;
                p.InactiveStopDay[i] = 0;
            }
        }
        for (std::size_t i = 0; i < 5; ++i) {
            if (p.InactiveStartMonth[i] == 0) continue;  // deleted above, or never set
            const int start = p.InactiveStartMonth[i] * 100 + p.InactiveStartDay[i];
            const int end = p.InactiveStopMonth[i] * 100 + p.InactiveStopDay[i];
            if (start <= end && start <= date && date <= end) {
                notDressed = 1;
                active = 0;
            }
        }
    }

    const int sideTeam = sides.SideTeam[side];
    if (inGame && !exhibition) {
        if (const GamePlanRecord* plan = PlanOf(load.league, sideTeam); plan && plan->UseDailyDressed == 1) {
            for (std::int16_t d : p.MissedGameDates)
                if (d == date) notDressed = 1;
        }
    }

    // Sets active back to 1 even if a date test cleared it: a suspended player stays with the team
    // but sits out.
    if (p.SuspensionGames > 0 && !exhibition) {
        notDressed = 1;
        active = 1;
    }
    if (p.InjuryReturnMonth > 0) notDressed = 1;
    if (active == 0) notDressed = 1;
    return workFlag;
}

void CountDressedPlayers(TeamLoad& load) {
    const int side = load.CurrentSide;
    if (!IsGameSide(side)) return;
    GameSides& sides = load.sides;
    const int sideTeam = sides.SideTeam[side];
    if (sideTeam > kMaxTeams) return;

    sides.DressedSkaterCount[side] = 0;
    sides.DressedGoalieCount[side] = 0;
    sides.DressedForwardCount[side] = 0;
    sides.DressedDefenceCount[side] = 0;
    sides.DressedCentreCount[side] = 0;

    const bool inGame = sides.GameInProgress;
    // Read once before the loop so that all slots are treated alike. The flag itself is set only
    // after the loop, because SetPlayerAvailability returns at once during a game when it is 1.
    const bool counted = sides.SideAvailabilityRefreshed[side] == 1;
    const GamePlanRecord* plan = PlanOf(load.league, sideTeam);
    const bool useDaily = plan && plan->UseDailyDressed == 1;
    const bool dailyStep = !inGame || (!sides.FirstPlayRun && useDaily && !counted);
    const int date = load.GameMonth * 100 + load.GameDay;

    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        PlayerRecord& p = sides.SidePlayers[side][slot];
        if (p.TeamNumber != load.CurrentTeam) continue;
        if (!(inGame && counted)) SetPlayerAvailability(load, slot);
        std::int16_t& notDressed = sides.AvailableFlags[side][slot];
        bool dressed = notDressed == 0 && p.InactiveMark == 0 && sides.ActiveFlags[side][slot] == 1 &&
                       p.InjuryReturnMonth == 0 && p.SuspensionGames == 0;
        if (!sides.ResumePending) {
            if (dailyStep) {
                bool out = sides.ActiveFlags[side][slot] == 0;
                // SetPlayerAvailability looks at missed dates only during a game, so outside one
                // they are applied here.
                if (useDaily)
                    for (std::int16_t d : p.MissedGameDates)
                        if (d == date) out = true;
                if (out) {
                    notDressed = 1;
                    dressed = false;
                }
            }
            // A mark of 99 also sets the stored flag; other non-zero marks only keep the player
            // out of the counts.
            if (p.InactiveMark == 99) {
                notDressed = 1;
                dressed = false;
            }
        }
        if (!dressed) continue;

        if (p.PlaysGoal == 1) {
            ++sides.DressedGoalieCount[side];
            continue;
        }
        ++sides.DressedSkaterCount[side];
        // A player of both kinds may land in the other group at another count, but the skater
        // total does not depend on the draw.
        if (DrawsAsDefenceman(load, p)) {
            ++sides.DressedDefenceCount[side];
        } else {
            ++sides.DressedForwardCount[side];
            if (p.PlaysCenter == 1) ++sides.DressedCentreCount[side];
        }
    }
    if (inGame) sides.SideAvailabilityRefreshed[side] = 1;
}

}  // namespace core
