/*
 * Brings a side that has just been read from the roster into a state the game can use: one-time
 * repairs of stored records, absences, unit memberships, ratings and depth charts.
 * RepairTeamAndPrepareLineup drives the steps in a fixed order, because several of them read what
 * an earlier one wrote. They share one view of the load, the side's slots together with the team
 * and plan records, so a change lands directly in those records. Marker fields remember which
 * one-time repairs are done, so a later load keeps the values set since. A side or team number out
 * of range throws before anything is changed.
 */
#include "core/teamload/LineupPreparation.h"

#include <stdexcept>
#include <string>

#include "core/teamload/SideRatings.h"
#include "core/teamload/SideSetup.h"
#include "platform/Text.h"

namespace core {

namespace {

// The side, team and plan a phase works on, checked once.
struct Loaded {
    // Index 1 or 2 into the per-side arrays. The other members are references into the TeamLoad,
    // so a Loaded must not outlive it.
    std::size_t side;
    TeamRecord& team;
    GamePlanRecord& plan;
    PerSlot<PlayerRecord>::value_type& players;  // slots 0..51 of the side
};

// Forms the references only after both numbers have passed their checks. The team number indexes
// Teams and Plans directly, so team 1 is element 1, and it must lie inside both tables as well as
// under kMaxTeams.
Loaded loadedOf(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide))
        throw std::out_of_range("side " + std::to_string(load.CurrentSide) + " is outside 1..2");
    const auto team = static_cast<std::size_t>(load.CurrentTeam);
    // The signed comparison comes first, so a negative team number, which the cast above turned
    // into a huge index, is rejected by its own value.
    if (load.CurrentTeam < 1 || load.CurrentTeam > kMaxTeams || team >= load.league.Teams.size() ||
        team >= load.league.Plans.size())
        throw std::out_of_range("team " + std::to_string(load.CurrentTeam) + " is not in the team table");
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    return Loaded{side, load.league.Teams[team], load.league.Plans[team], load.sides.SidePlayers[side]};
}

// An empty slot carries team number 0 after the roster read, and loadedOf admits only teams from 1
// up, so empty slots fail this test as players of other teams do.
bool onLoadedTeam(const TeamLoad& load, const PlayerRecord& p) { return p.TeamNumber == load.CurrentTeam; }

void capAt(std::uint8_t& v, std::uint8_t cap) {
    if (v > cap) v = cap;
}

// How many defencemen the computer manager dresses, estimated once per team from the era and,
// for older seasons, from how the real games were shared out.
void estimateDefenceDressed(TeamLoad& load, Loaded& l) {
    // The marker lets the estimate run once per plan; a code changed afterwards survives later
    // loads.
    if (l.plan.PlanMarker123 == 123) return;
    l.plan.PlanMarker123 = 123;
    const int year = l.team.SeasonYear;
    // The year gives the first answer: 0 up to 1949, 1 for 1950 to 1974, 2 from 1975. From 1981 on
    // that answer is final.
    l.plan.DefenceDressCode = 2;
    if (year <= 1949)
        l.plan.DefenceDressCode = 0;
    else if (year <= 1974)
        l.plan.DefenceDressCode = 1;
    if (year > 1980) return;

    long skaterGames = 0;
    long defenceGames = 0;
    for (int s = 1; s <= kSideSlots; ++s) {
        const PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        if (!onLoadedTeam(load, p)) continue;
        const int games = p.stats(1).GamesPlayed;
        // Defencemen count in both sums, since skaterGames takes everyone who does not play goal.
        if (p.PlaysGoal == 0) skaterGames += games;
        if (p.PlaysDefense == 1) defenceGames += games;
    }
    // The real games are used only when the roster accounts for more than 12 skaters per game.
    // With a 70-game season the skaters need over 840 games between them; at 840 or fewer the
    // year's code stands.
    const int proGames = load.era.forYear(year).ProGames;
    // Without a season length for the year there is nothing to compare with: keep the year's code.
    if (year < 1920 || proGames <= 0 || skaterGames <= 12L * proGames) return;
    // Average number of defencemen per real game. In a 70-game season, 385 defence games give 5.5
    // and keep the year's code, 350 give 5.0 and code 1, and 280 give 4.0, which sets 1 and then
    // 0. The result can also raise a code: a 1940 team at 5.0 goes from 0 to 1.
    const double ratio = static_cast<double>(defenceGames) / proGames;
    if (ratio < 5.3) l.plan.DefenceDressCode = 1;
    if (ratio < 4.3) l.plan.DefenceDressCode = 0;
}

// The fewer games a drawn player really played, the likelier he is out.
void drawRealLifeAbsences(TeamLoad& load, Loaded& l) {
    GameSides& sides = load.sides;
    if (!sides.GameInProgress || load.league.Rules.LeagueRules.Injuries != 2) return;
    const int sideTeam = sides.SideTeam[l.side];
    auto& available = sides.AvailableFlags[l.side];

    int availableCount = 0;
    for (int s = 1; s <= kSideSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // A flag of 0 means the player can dress and 1 means he is out.
        if (available[i] == 0 && l.players[i].TeamNumber == sideTeam) ++availableCount;
    }
    int takenOut = 0;
    const bool college = l.team.TeamKind == "C";
    // Slots are drawn with repetition, at most 30 times. Drawing an empty slot or a player who is
    // already out takes nobody away but still uses up a draw.
    for (int draw = 0; draw < 30; ++draw) {
        const auto i = static_cast<std::size_t>(load.dice.RollDie(kSideSlots));
        PlayerRecord& p = l.players[i];
        int year = p.BaseYear;
        // Years outside the era table use a modern season.
        if (year <= 1920 || year > EraTable::kLastYear) year = 2008;
        const EraRecord& era = load.era.forYear(year);
        int seasonGames = college ? era.CollegeGames : era.ProGames;
        // The floor keeps the die at 15 sides or more, even where the era table gives a very short
        // season or none.
        if (seasonGames < 15) seasonGames = 15;
        const int roll = load.dice.RollDie(seasonGames);
        // In an 80-game season, a player with 20 real games goes out on a roll of 21 or higher,
        // while one with 80 stays in on any roll up to 80.
        if (p.TeamNumber == sideTeam && available[i] == 0 && roll > p.stats(1).GamesPlayed) {
            available[i] = 1;
            sides.GameInjuryList += sides.SlotNames[l.side][i] + " ";
            ++takenOut;
        }
        // The stopping point is rolled anew after each draw, so it varies between 9 and 11 players
        // left. With 20 available and a margin of 2, drawing ends once 10 have been taken out.
        const int margin = load.dice.RollDie(3);
        if (availableCount - takenOut <= 8 + margin) break;
    }
}

// Months count from 1 for September, which makes 1, 3, 8 and 10 September, November, April and
// June. Only the day is lowered: day 31 in month 3 becomes 30. February keeps 29 whatever the
// year.
void repairDaysOfMonth(std::uint8_t month, std::uint8_t& day) {
    if (month == 6)
        capAt(day, 29);  // February
    else if (month == 1 || month == 3 || month == 8 || month == 10)
        capAt(day, 30);  // 30-day months
}

// The players' saved places become the side's unit memberships. A player already out of a
// game in progress keeps the memberships the side holds.
void loadUnitMemberships(TeamLoad& load, Loaded& l) {
    GameSides& sides = load.sides;
    for (int s = 1; s <= kSideSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const PlayerRecord& p = l.players[i];
        if (!onLoadedTeam(load, p)) continue;
        // Absences are drawn before this step, so a player who was taken out a moment ago is
        // skipped here too.
        if (sides.GameInProgress && sides.AvailableFlags[l.side][i] != 0) continue;
        for (int u = 1; u <= 21; ++u) {
            const auto ui = static_cast<std::size_t>(u);
            const std::uint8_t place = p.SavedForwardPlaces[PlayerRecord::unitIndex(u)];
            // Forward places run from 1 to 3; a stored 4 or more counts as no place on the unit.
            // Defence places are copied as stored.
            sides.LineMembership[ui][l.side][i] = place >= 4 ? 0 : place;
            sides.PairMembership[ui][l.side][i] = p.SavedDefencePlaces[PlayerRecord::unitIndex(u)];
        }
        // Units 22 and 23 have fields of their own, which upgradeUnitStorage fills for older
        // records. It therefore has to run before this function.
        sides.LineMembership[22][l.side][i] = p.SavedForwardPlace22 >= 4 ? 0 : p.SavedForwardPlace22;
        sides.LineMembership[23][l.side][i] = p.SavedForwardPlace23 >= 4 ? 0 : p.SavedForwardPlace23;
        sides.PairMembership[22][l.side][i] = p.SavedDefencePlace22;
        sides.PairMembership[23][l.side][i] = p.SavedDefencePlace23;
    }
}

// A forward who plays big minutes on the first line only also takes a fourth-line shift, at
// his own position; whoever held that fourth-line place gives it up.
void addFirstLineDoubleShift(TeamLoad& load, Loaded& l) {
    // Done once per plan, so a fourth line rearranged later is not overwritten at the next load.
    if (l.plan.PlanMarker55 == 55) return;
    l.plan.PlanMarker55 = 55;
    GameSides& sides = load.sides;
    auto& fourthLine = sides.LineMembership[4][l.side];
    const std::size_t line4 = PlayerRecord::unitIndex(4);
    for (int s = 1; s <= kSideSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        PlayerRecord& p = l.players[i];
        if (!onLoadedTeam(load, p) || p.PlaysDefense != 0 || p.PlaysGoal != 0) continue;
        if (sides.IceMinutesPerGame[1][l.side][i] < 24.0) continue;
        const auto& lines = p.SavedForwardPlaces;
        if (lines[PlayerRecord::unitIndex(1)] < 1 || lines[PlayerRecord::unitIndex(2)] != 0 ||
            lines[PlayerRecord::unitIndex(3)] != 0 || lines[line4] != 0)
            continue;
        // Places are 1 left wing, 2 centre, 3 right wing. The later tests overwrite the earlier
        // ones, so a player at both left wing and centre ends with 2.
        std::uint8_t place = 2;  // centre wins over right wing, right wing over left
        if (p.PlaysLeftWing == 1) place = 1;
        if (p.PlaysRightWing == 1) place = 3;
        if (p.PlaysCenter == 1) place = 2;
        for (int o = 1; o <= kSideSlots; ++o) {
            const auto oi = static_cast<std::size_t>(o);
            PlayerRecord& other = l.players[oi];
            if (oi == i || !onLoadedTeam(load, other) || other.SavedForwardPlaces[line4] != place) continue;
            // The saved place and the side's membership change together, here and for the new
            // holder below. If only the membership changed, the next load would bring back the old
            // line from the saved places.
            other.SavedForwardPlaces[line4] = 0;
            fourthLine[oi] = 0;
        }
        p.SavedForwardPlaces[line4] = place;
        fourthLine[i] = place;
    }
}

// Units 20 and 21 moved to a storage of their own (units 22 and 23); copy them there once.
void upgradeUnitStorage(TeamLoad& load, Loaded& l) {
    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        // The marker is kept per player, because players reach a team with records of different
        // age. Copying a second time would replace whatever units 22 and 23 have been given since.
        if (!onLoadedTeam(load, p) || p.UnitStorageMarker == 111) continue;
        p.UnitStorageMarker = 111;
        p.SavedForwardPlace22 = p.SavedForwardPlaces[PlayerRecord::unitIndex(20)];
        p.SavedForwardPlace23 = p.SavedForwardPlaces[PlayerRecord::unitIndex(21)];
        p.SavedDefencePlace22 = p.SavedDefencePlaces[PlayerRecord::unitIndex(20)];
        p.SavedDefencePlace23 = p.SavedDefencePlaces[PlayerRecord::unitIndex(21)];
    }
}

// A slot not holding one of the loaded team's players (empty, or a player who left) is out of
// the lineup and of every depth chart; the power-play lists are left as they are.
void clearPlayersWhoLeft(TeamLoad& load, Loaded& l) {
    for (int s = 1; s <= kSideSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        PlayerRecord& p = l.players[i];
        if (onLoadedTeam(load, p)) continue;
        load.sides.AvailableFlags[l.side][i] = 1;
        p.ExtraAttackerOrder = 0;
        p.ShootoutOrder = 0;
        p.LeftWingDepth = 0;
        p.RightWingDepth = 0;
        p.CentreDepth = 0;
        p.DefenceDepth = 0;
        p.GoaliePriority = 0;
        p.PenaltyKillDepth.fill(0);
    }
}

}  // namespace

// A static local, so the returned reference stays valid for the whole run. Being empty, it makes
// the 1970 step of the phase change nothing.
const std::vector<ActivePeriodRule>& BuiltInSeason1970Rules() {
    static const std::vector<ActivePeriodRule> rules;
    return rules;
}

const std::vector<std::string>& BuiltInSeason2010LeftWingNames() {
    static const std::vector<std::string> names;
    return names;
}

void DrawRealLifeAbsences(TeamLoad& load) {
    Loaded l = loadedOf(load);
    drawRealLifeAbsences(load, l);
}

void ApplySeason1970Corrections(TeamLoad& load, const std::vector<ActivePeriodRule>& rules) {
    // The side and team are checked before the year, so a bad number throws even when no
    // correction would apply.
    Loaded l = loadedOf(load);
    if (l.team.SeasonYear != 1970) return;
    const std::string city = platform::TrimSpaces(l.team.City);
    for (const ActivePeriodRule& rule : rules) {
        if (rule.City != city) continue;
        for (int s = 1; s <= kSideSlots; ++s) {
            PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
            if (platform::TrimSpaces(p.LastName) != rule.LastName) continue;
            // Guards look at the start month as it is now, including a change by an earlier rule
            // in the list. A rule for start month 2 that sets month 4 no longer matches when it is
            // applied again.
            if (rule.When == ActivePeriodRule::Guard::StartMonthIsNot &&
                p.ActiveStartMonth == rule.GuardMonth)
                continue;
            if (rule.When == ActivePeriodRule::Guard::StartMonthIs && p.ActiveStartMonth != rule.GuardMonth)
                continue;
            if (rule.StartMonth != 0) p.ActiveStartMonth = static_cast<std::uint8_t>(rule.StartMonth);
            if (rule.StartDay != 0) p.ActiveStartDay = static_cast<std::uint8_t>(rule.StartDay);
            if (rule.EndMonth != 0) p.ActiveEndMonth = static_cast<std::uint8_t>(rule.EndMonth);
            if (rule.EndDay != 0) p.ActiveEndDay = static_cast<std::uint8_t>(rule.EndDay);
        }
    }
}

void ApplySeason2010Corrections(TeamLoad& load, const std::vector<std::string>& lastNames) {
    Loaded l = loadedOf(load);
    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        // This goes by the player's own base year; the team's season does not matter.
        if (p.BaseYear != 2010) continue;
        const std::string name = platform::TrimSpaces(p.LastName);
        // Left wing is added to his positions and the others stay as they are.
        for (const std::string& wanted : lastNames)
            if (name == wanted) p.PlaysLeftWing = 1;
    }
}

// The order matters: absences come before the memberships are loaded, the storage upgrade comes
// before they are read, and players who left are cleared before the ratings are computed.
void RepairTeamAndPrepareLineup(TeamLoad& load) {
    Loaded l = loadedOf(load);
    // The player file was read and closed by the roster pass; nothing is open here.
    estimateDefenceDressed(load, l);

    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        if (p.HatTrickMarker != 99) {
            p.HatTrickMarker = 99;
            p.HatTricks = 0;
        }
    }
    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        // No marker guards this range check, so it runs on each load and turns a value of 9 or
        // more into 0.
        if (p.GoaliePullAfterGoals >= 9) p.GoaliePullAfterGoals = 0;
    }
    const std::string abbreviation = platform::TrimSpaces(l.team.Abbreviation);
    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        // Slots outside the loaded team are marked too, with an empty original team.
        if (p.OriginalTeamMarker == 22) continue;
        p.OriginalTeamMarker = 22;
        p.OriginalTeam = onLoadedTeam(load, p) ? abbreviation : std::string();
    }
    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        if (p.PullSettingMarker == 11) continue;
        p.PullSettingMarker = 11;
        p.GoaliePullAfterGoals = 0;
    }

    drawRealLifeAbsences(load, l);
    // Routines take their folders as parameters, so there is no current folder to move.

    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        if (!onLoadedTeam(load, p)) continue;
        repairDaysOfMonth(p.ActiveEndMonth, p.ActiveEndDay);
        repairDaysOfMonth(p.ActiveStartMonth, p.ActiveStartDay);
    }
    // The corrections follow the day repair, so the dates in a rule are stored exactly as the rule
    // gives them.
    ApplySeason1970Corrections(load, BuiltInSeason1970Rules());
    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        capAt(p.ScoringInRating, 10);
        capAt(p.ScoringOutRating, 10);
        capAt(p.PassingRating, 10);
        capAt(p.DurabilityRating, 10);
    }
    ApplySeason2010Corrections(load, BuiltInSeason2010LeftWingNames());
    upgradeUnitStorage(load, l);

    loadUnitMemberships(load, l);
    // The marker is set only when the pruning really runs, so a team that does not qualify yet can
    // still be pruned on a later load.
    if (l.team.TeamKind != "D" && l.team.PowerPlayMarker != 77 && l.team.SeasonYear >= 2000) {
        l.team.PowerPlayMarker = 77;
        PrunePowerPlayUnits(load);
    }
    clearPlayersWhoLeft(load, l);
    ComputeEraRatings(load);
    ComputeStaminaRatings(load);
    addFirstLineDoubleShift(load, l);

    for (int s = 1; s <= kSideSlots; ++s) {
        PlayerRecord& p = l.players[static_cast<std::size_t>(s)];
        // Only the loaded team's players are reset and marked; a record in any other slot keeps
        // its marker and its injury kind.
        if (!onLoadedTeam(load, p) || p.InjuryKindMarker == 99) continue;
        p.InjuryKindMarker = 99;
        p.InjuryKind = 0;
    }
}

}  // namespace core
