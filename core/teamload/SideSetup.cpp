/*
 * Prepares a loaded team and its roster slots for play: time zone, power-play charts, usage
 * defaults, display names, font and data corrections. The functions that take a TeamLoad find
 * their target through its CurrentTeam or CurrentSide, and return without a change when the one
 * they write to is out of range. Results go straight into the league's and the side's records. The
 * per-game reset reads positions, real games and ice minutes, so corrections to those must come
 * before it. Pruning the power play rebuilds the lines if it took anyone off, then closes the gaps
 * in the charts.
 */
#include "core/teamload/SideSetup.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "core/teamload/ComputerGM.h"
#include "platform/Text.h"

namespace core {

namespace {

// Slots count from 1, so arrays indexed by slot need kSideSlots + 1 places.
bool sideSetupSlotInRange(int slot) { return slot >= 1 && slot <= kSideSlots; }
bool teamInRange(int team) { return team >= 1 && team <= kMaxTeams; }

// A name shorter than the word is no problem: substr stops at the end of the text and the
// comparison then fails.
bool startsWith(std::string_view s, std::string_view word) { return s.substr(0, word.size()) == word; }
// The size test must come first: for a name shorter than the word the unsigned subtraction would
// wrap round and substr would throw.
bool endsWith(std::string_view s, std::string_view word) {
    return s.size() >= word.size() && s.substr(s.size() - word.size()) == word;
}

// One time zone code and the full names that get it. The names are views, so they must point at
// text that outlives the list, as string literals do.
struct NameList {
    int code;
    std::vector<std::string_view> names;
};

// The first list holding `name` sets the code; a name in none leaves it.
bool matchWhole(const std::vector<NameList>& lists, std::string_view name, int& code) {
    for (const NameList& list : lists)
        for (std::string_view n : list.names)
            if (n == name) {
                code = list.code;
                return true;
            }
    return false;
}

// Built on the first call and shared afterwards. Names must match in full, including letter case.
const std::vector<NameList>& cityNames() {
    static const std::vector<NameList> lists = {
        {kCentral,
         {"Chicago", "Milwaukee", "Minnesota", "Kansas City", "San Antonio", "Dallas", "Houston",
          "Oklahoma City", "Memphis", "New Orleans", "Winnepeg"}},
        {kMountain, {"Denver", "Utah", "Edmonton", "Calgary"}},
        {kPacific,
         {"Golden State", "San Francisco", "Oakland", "Sacramento", "Los Angeles", "Seattle", "Portland",
          "Phoenix", "San Diego", "San Jose", "Vancouver", "Anaheim"}},
    };
    return lists;
}

const std::vector<NameList>& conferenceNames() {
    static const std::vector<NameList> lists = {
        {kCentral, {"Ohio Valley", "SEC", "Southern", "Southland", "Sun Belt", "SWAC", "Summit"}},
        {kPacific, {"Pac-12", "WCC"}},
    };
    return lists;
}

// Tested for every team, college or not, and after the cities, so a match here replaces the city's
// zone. The names found in both lists, such as Minnesota, Seattle and Portland, have the same zone
// in each; keep it so when adding a school.
const std::vector<NameList>& schoolNames() {
    static const std::vector<NameList> lists = {
        {kCentral,
         {"Creighton", "St. Louis", "Marquette", "Xavier", "DePaul", "Eastern Washington", "Wisconsin",
          "Minnesota", "Northwestern", "Ohio State", "Nebraska", "Purdue", "Baylor", "Milwaukee",
          "Evansville", "Wichita State"}},
        {kMountain,
         {"Idaho", "Idaho State", "Montana", "Montana State", "North Dakota", "South Dakota", "Arizona",
          "Northern Arizona", "Arizona State", "Northern Colorado", "TCU", "Air Force", "UNLV", "Wyoming",
          "BYU"}},
        {kPacific,
         {"UCLA", "Hawaii", "Long Beach State", "Fresno State", "San Diego", "San Jose State", "Seattle",
          "Portland", "Portland State"}},
    };
    return lists;
}

// A word looked for at the start of a team name and, unless startOnly is set, at its end as well;
// a word in the middle is not found.
struct RegionWord {
    // Letter case and spaces count: the space in "UC " keeps a name such as "UCF" from matching.
    std::string_view word;
    bool startOnly;
    int code;
};

// Tested in this order, every match overwriting the one before.
constexpr std::array<RegionWord, 27> kRegionWords = {{
    {"Cal", true, kPacific},         {"UC ", true, kPacific},          {"Arizona", false, kMountain},
    {"Indiana", false, kCentral},    {"Illinois", false, kCentral},    {"Michigan", false, kCentral},
    {"Los Angeles", true, kPacific}, {"New York", true, kEastern},     {"Oklahoma", false, kCentral},
    {"Texas", false, kCentral},      {"Iowa", false, kCentral},        {"Missouri", false, kCentral},
    {"Chicago", false, kCentral},    {"Kansas", false, kCentral},      {"Colorado", false, kMountain},
    {"Boise", false, kMountain},     {"New Mexico", false, kMountain}, {"Nevada", false, kMountain},
    {"Utah", false, kMountain},      {"Florida", false, kEastern},     {"Carolina", false, kMountain},
    {"Tennessee", false, kCentral},  {"Arkansas", false, kCentral},    {"Georgia", false, kEastern},
    {"Oregon", false, kPacific},     {"Dakota St", false, kMountain},  {"Dakota", false, kMountain},
}};

using DepthField = std::uint8_t PlayerRecord::*;

// The units a power play sends out.
constexpr std::array<int, 7> kSideSetupPowerPlayUnits = {7, 8, 9, 10, 17, 18, 19};

// Trimming both parts makes padded records give the same "First Last" key that a fix entry is
// compared with.
std::string playerKey(const PlayerRecord& p) {
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
}

// Must name the same fields as textField, whose result is dereferenced without a null test
// whenever this returns true.
bool fixIsText(PlayerDataFix::Field f) {
    return f == PlayerDataFix::Field::FirstName || f == PlayerDataFix::Field::LastName ||
           f == PlayerDataFix::Field::ShortName;
}

std::string* textField(PlayerRecord& p, PlayerDataFix::Field f) {
    switch (f) {
        case PlayerDataFix::Field::FirstName:
            return &p.FirstName;
        case PlayerDataFix::Field::LastName:
            return &p.LastName;
        case PlayerDataFix::Field::ShortName:
            return &p.ShortName;
        default:
            return nullptr;
    }
}

// Reads or writes a number field; returns its value before a write.
template <class T>
long access(T& field, const long* newValue) {
    const long old = static_cast<long>(field);
    // The value is narrowed to the field's own type, so a number that does not fit is not kept:
    // 300 written to an 8-bit unsigned field becomes 44.
    if (newValue != nullptr) field = static_cast<T>(*newValue);
    return old;
}

// A null newValue makes this a plain read, so one switch serves both the check of the old value
// and the write. The Real... fields live in Stats[0]. A field without a case reads as 0 and
// ignores writes, so a new number field needs its case here before a fix can reach it.
long numberField(PlayerRecord& p, PlayerDataFix::Field f, const long* newValue) {
    using F = PlayerDataFix::Field;
    StatBlockRecord& real = p.Stats[0];
    switch (f) {
        case F::PlaysLeftWing:
            return access(p.PlaysLeftWing, newValue);
        case F::PlaysCenter:
            return access(p.PlaysCenter, newValue);
        case F::PlaysRightWing:
            return access(p.PlaysRightWing, newValue);
        case F::PlaysDefense:
            return access(p.PlaysDefense, newValue);
        case F::PlaysGoal:
            return access(p.PlaysGoal, newValue);
        case F::Age:
            return access(p.Age, newValue);
        case F::GoalieRating:
            return access(p.GoalieRating, newValue);
        case F::OffenseRating:
            return access(p.OffenseRating, newValue);
        case F::DefenseRating:
            return access(p.DefenseRating, newValue);
        case F::ScoringOutRating:
            return access(p.ScoringOutRating, newValue);
        case F::RealGamesPlayed:
            return access(real.GamesPlayed, newValue);
        case F::RealWins:
            return access(real.Wins, newValue);
        case F::RealLosses:
            return access(real.Losses, newValue);
        case F::RealOvertimeLosses:
            return access(real.OvertimeLosses, newValue);
        case F::RealIceSeconds:
            return access(real.IceSeconds, newValue);
        case F::ActiveEndMonth:
            return access(p.ActiveEndMonth, newValue);
        case F::ActiveEndDay:
            return access(p.ActiveEndDay, newValue);
        default:
            return 0;
    }
}

}  // namespace

// Starts from Eastern and lets each later test overwrite the earlier ones: city, conference,
// school, then region words. A name that matches nothing stays Eastern.
int TimeZoneFor(const std::string& teamName, bool collegeTeam, const std::string& divisionName) {
    const std::string name = platform::TrimSpaces(teamName);
    int code = kEastern;
    // A city the list names outright keeps its zone: the region words below are for names
    // the lists do not know ("Calgary" must not read as a "Cal..." school in the Pacific).
    const bool knownCity = matchWhole(cityNames(), name, code);
    // The conference is only a rough guess, so it comes before the school list: "Arizona" in the
    // "Pac-12" is first Pacific, then Mountain.
    if (collegeTeam) matchWhole(conferenceNames(), platform::TrimSpaces(divisionName), code);
    matchWhole(schoolNames(), name, code);
    // The words can also correct a conference: "Florida" in the "SEC" becomes Central above, is in
    // no school list, and returns to Eastern here.
    for (const RegionWord& w : kRegionWords)
        if (!knownCity && (startsWith(name, w.word) || (!w.startOnly && endsWith(name, w.word))))
            code = w.code;
    return code;
}

void SetTeamTimeZone(TeamLoad& load) {
    const int team = load.CurrentTeam;
    // Teams is indexed by the team number itself, so it must hold more than `team` entries.
    if (!teamInRange(team) || load.league.Teams.size() <= static_cast<std::size_t>(team)) return;
    TeamRecord& record = load.league.Teams[static_cast<std::size_t>(team)];
    // Twelve teams to a division, counted from 1: teams 1 to 12 give 1, team 13 gives (13 + 11) /
    // 12 = 2. The name list counts from 0, hence the minus one below.
    const int division = (team + 11) / 12;
    const auto& divisions = load.league.Rules.LeagueRules.DivisionNames;
    const std::string divisionName = division <= static_cast<int>(divisions.size())
                                         ? divisions[static_cast<std::size_t>(division - 1)]
                                         : "";
    record.TimeZone =
        static_cast<std::uint8_t>(TimeZoneFor(record.City, record.TeamKind == "C", divisionName));
}

// Takes skaters with little real power-play time off the power-play units and depth charts. On a
// chart 0 means not listed, 1 is the last place and higher values rank higher.
void PrunePowerPlayUnits(TeamLoad& load) {
    const int team = load.CurrentTeam;
    const int side = load.CurrentSide;
    if (!teamInRange(team) || !IsGameSide(side)) return;
    GameSides& g = load.sides;
    auto& players = g.SidePlayers[side];
    // A side's slots may hold players with another team number; these neither move nor count as
    // holding a place.
    auto onTeam = [&](int slot) { return players[slot].TeamNumber == team; };
    bool changed = false;

    // Takes the player off a depth chart (value above 1) and moves the others below him up
    // one place so the chart has no gap; he keeps the last place when `keepLast`.
    auto leaveChart = [&](int slot, DepthField field, bool keepLast) {
        PlayerRecord& p = players[slot];
        const int place = p.*field;
        if (place <= 1) return;
        p.*field = 0;
        // Runs downwards so that nobody moves twice. If he leaves place 5, the player at 4 goes to
        // 5, then 3 to 4, 2 to 3 and 1 to 2; running upwards would carry the player at 1 all the
        // way to 5.
        for (int to = place; to >= 2; --to)
            for (int other = 1; other <= kSideSlots; ++other)
                if (other != slot && onTeam(other) && players[other].*field == to - 1)
                    players[other].*field = static_cast<std::uint8_t>(to);
        // The shift has just emptied place 1, so he shares it with no teammate.
        if (keepLast) p.*field = 1;
        changed = true;
    };
    static constexpr std::array<DepthField, 3> kForwardDepths = {&PlayerRecord::PowerPlayForwardDepth1,
                                                                 &PlayerRecord::PowerPlayForwardDepth2,
                                                                 &PlayerRecord::PowerPlayForwardDepth3};

    for (int slot = 1; slot <= kSideSlots; ++slot) {
        PlayerRecord& p = players[slot];
        if (!onTeam(slot) || p.PlaysGoal == 1) continue;
        const bool defence = p.PlaysDefense == 1;
        const double least = defence ? 0.75 : 1.0;
        // Real power-play minutes per game; the added 0.1 avoids a division by zero for a player
        // without games.
        const double minutes = p.Stats[0].PowerPlaySeconds / 60.0 / (p.Stats[0].GamesPlayed + 0.1);
        // A defenceman placed above 4 needs 1.25 minutes instead of 0.75. With 6000 seconds in 80
        // games he has 100 / 80.1, about 1.248, so he is pruned from place 5 but kept at place 4.
        const bool pruned =
            minutes < least || (defence && minutes < least + 0.5 && p.PowerPlayDefenceDepth > 4);
        if (!pruned) continue;
        for (int unit : kSideSetupPowerPlayUnits) {
            const std::size_t u = PlayerRecord::unitIndex(unit);
            if (p.PowerPlayDefenceDepth > 3 || p.SavedDefencePlaces[u] != 0) {
                // Compared before the two values are cleared, since afterwards nothing would show
                // that a rebuild is needed.
                if (p.SavedDefencePlaces[u] != 0 || g.PairMembership[unit][side][slot] != 0) changed = true;
                p.SavedDefencePlaces[u] = 0;
                g.PairMembership[unit][side][slot] = 0;
                // After this call his value is 0 or 1, which leaveChart ignores, so the remaining
                // units do not shift the chart again.
                leaveChart(slot, &PlayerRecord::PowerPlayDefenceDepth, minutes > 0.5);
            }
            if (p.SavedForwardPlaces[u] != 0 || p.PowerPlayForwardDepth1 > 3 ||
                p.PowerPlayForwardDepth2 > 3 || p.PowerPlayForwardDepth3 > 3) {
                if (p.SavedForwardPlaces[u] != 0 || g.LineMembership[unit][side][slot] != 0) changed = true;
                p.SavedForwardPlaces[u] = 0;
                g.LineMembership[unit][side][slot] = 0;
                // Each forward chart is closed up on its own, as he may hold a different place in
                // each. A forward between 0.75 and 1 minute is pruned but keeps the last place.
                for (DepthField field : kForwardDepths) leaveChart(slot, field, minutes > 0.75);
            }
        }
    }
    if (changed) {
        // The rebuild may place players who are not dressed; the flag is set here rather than
        // left at whatever an earlier load or the roster screen chose.
        load.sides.AutofillUseInactive = 1;
        BuildAllLines(load);
    }

    // Pack each chart so that its values end at 10 without gaps; values above 10 stay.
    static constexpr std::array<DepthField, 4> kPackOrder = {
        &PlayerRecord::PowerPlayDefenceDepth, &PlayerRecord::PowerPlayForwardDepth1,
        &PlayerRecord::PowerPlayForwardDepth3, &PlayerRecord::PowerPlayForwardDepth2};
    // One round may not close every gap, so it is repeated. Values 3, 5, 10 become 6, 7, 10 after
    // the first round, 7, 8, 10 after the second and 8, 9, 10 after the third; further rounds
    // change nothing. This runs even when nobody was pruned.
    for (int round = 0; round < 22; ++round) {
        for (int d = 10; d >= 1; --d) {
            for (DepthField field : kPackOrder) {
                bool held = false;
                for (int slot = 1; slot <= kSideSlots && !held; ++slot)
                    held = onTeam(slot) && players[slot].*field == d;
                if (held) continue;
                for (int slot = 1; slot <= kSideSlots; ++slot) {
                    std::uint8_t& v = players[slot].*field;
                    // Everyone below the gap moves together, so order and ties are kept; 0 is
                    // skipped because raising it would put an unlisted player on the chart.
                    if (onTeam(slot) && v != 0 && v < d) ++v;
                }
            }
        }
    }
}

// Clears the per-game choices of one slot, then derives a few from his position and ice time.
// Whatever was set in these fields before is lost.
void ResetPlayerGameFields(TeamLoad& load, int slot) {
    if (!IsGameSide(load.CurrentSide) || !sideSetupSlotInRange(slot)) return;
    PlayerRecord& p = load.sides.SidePlayers[load.CurrentSide][slot];
    p.PullWhenFatigueBelow = 80;
    p.PreferredSide = 0;
    p.NeverUseOnPowerPlay = 0;
    p.NeverUseAsExtraAttacker = 0;
    p.HeavyMinutesForward = 0;
    p.DoubleShiftWhenBehindLate = 0;
    p.NeverUseOnPenaltyKill = 0;
    p.NeverUseLateWithLead = 0;
    p.HeavyMinutesDefense = 0;
    p.NeverUseOnFaceoffs = 0;
    p.GoalieTargetStarts = 0;
    p.GoaliePullAfterGoals = 0;
    p.GoalieNeverPullInStarts = 0;
    // IceMinutesPerGame must already be filled for this side, or the heavy-minutes flags below are
    // set from stale values.
    const double minutes = load.sides.IceMinutesPerGame[1][load.CurrentSide][slot];
    if (p.PlaysGoal == 1) p.GoalieTargetStarts = p.Stats[0].GamesPlayed;
    // Defence is tested first, so a player marked as both defenceman and forward is judged by the
    // 22-minute limit alone. Both limits are inclusive: exactly 20 minutes marks a forward.
    if (p.PlaysDefense == 1) {
        if (minutes >= 22) p.HeavyMinutesDefense = 1;
    } else if (p.PlaysGoal != 1 && minutes >= 20) {
        p.HeavyMinutesForward = 1;
    }
}

void SetDefaultPlayerUsage(TeamLoad& load, int slot) {
    if (!IsGameSide(load.CurrentSide) || !sideSetupSlotInRange(slot)) return;
    PlayerRecord& p = load.sides.SidePlayers[load.CurrentSide][slot];
    for (std::uint8_t* usage : {&p.ShotAggressiveness, &p.PenetrateUsage, &p.DeflectUsage, &p.RushUsage,
                                &p.UsageSpare1, &p.UsageSpare2, &p.UsageSpare3, &p.UsageSpare4})
        *usage = 3;
}

// Gives each slot its surname, with the first name in front when another slot of the side has the
// same surname. Two players called Smith both get their first names; a single Smith stays "Smith".
void BuildPlayerDisplayNames(TeamLoad& load) {
    const int side = load.CurrentSide;
    if (!IsGameSide(side)) return;
    const auto& players = load.sides.SidePlayers[side];
    std::array<std::string, kSideSlots + 1> lastNames;
    std::unordered_map<std::string, int> count;
    // All surnames are counted before any name is written, otherwise the first of two namesakes
    // would still look unique.
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        lastNames[slot] = platform::TrimSpaces(players[slot].LastName);
        ++count[lastNames[slot]];
    }
    for (int slot = 1; slot <= kSideSlots; ++slot)
        load.sides.SlotNames[side][slot] =
            count[lastNames[slot]] > 1 ? platform::TrimSpaces(players[slot].FirstName) + " " + lastNames[slot]
                                       : lastNames[slot];
}

// Returns the font to draw with, or an empty string when the team has no plan record. A font that
// is not installed is replaced in the plan itself, so the change lasts beyond this call.
std::string ApplyTeamFont(League& league, int team,
                          const std::function<bool(const std::string&)>& fontInstalled) {
    if (!teamInRange(team) || league.Plans.size() <= static_cast<std::size_t>(team)) return {};
    GamePlanRecord& plan = league.Plans[static_cast<std::size_t>(team)];
    const std::string font = platform::TrimSpaces(plan.TeamFont);
    // Without a callback no font counts as installed, and the plan falls to Arial.
    if (fontInstalled && fontInstalled(font)) return font;
    plan.TeamFont = "Arial";
    return plan.TeamFont;
}

const std::vector<PlayerDataFix>& BuiltInPlayerDataFixes() {
    static const std::vector<PlayerDataFix> fixes;
    return fixes;
}

void ApplyPlayerDataFixes(PlayerRecord& p, const std::string& teamCity,
                          const std::vector<PlayerDataFix>& fixes) {
    // A player without any position becomes a centre, before the fixes run, so a fix on
    // PlaysCenter sees 1 as the old value.
    if (p.PlaysLeftWing != 1 && p.PlaysRightWing != 1 && p.PlaysDefense != 1 && p.PlaysGoal != 1)
        p.PlaysCenter = 1;
    // Entries apply in list order, each seeing the record as the earlier ones left it, so
    // reordering them can change the result.
    for (const PlayerDataFix& fix : fixes) {
        if (fix.Season != p.BaseYear) continue;
        // Built afresh for every entry: a spelling an earlier entry fixed is what this one sees.
        if ((fix.ByLastName ? platform::TrimSpaces(p.LastName) : playerKey(p)) != fix.Key) continue;
        const int realGames = p.Stats[0].GamesPlayed;
        // A negative limit means no condition. Zero is a real one: RealGamesEqual of 0 matches
        // only players without real games.
        if (fix.RealGamesEqual >= 0 && realGames != fix.RealGamesEqual) continue;
        if (fix.RealGamesAtLeast >= 0 && realGames < fix.RealGamesAtLeast) continue;
        if (!fix.TeamCity.empty() && platform::TrimSpaces(teamCity) != fix.TeamCity) continue;
        if (fixIsText(fix.Target)) {
            std::string& field = *textField(p, fix.Target);
            // The field changes only while it still holds the expected old text, so a record that
            // already has another spelling is left alone. Numbers follow the same rule below.
            if (platform::TrimSpaces(field) == fix.FromText) field = fix.ToText;
        } else if (numberField(p, fix.Target, nullptr) == fix.FromNumber) {
            numberField(p, fix.Target, &fix.ToNumber);
        }
    }
}

void ApplyPlayerDataFixes(TeamLoad& load, int slot) {
    if (!IsGameSide(load.CurrentSide) || !sideSetupSlotInRange(slot)) return;
    const int team = load.CurrentTeam;
    // An unknown team gives an empty city, which fails the entries that ask for a city but lets
    // the others apply.
    const std::string city = teamInRange(team) && load.league.Teams.size() > static_cast<std::size_t>(team)
                                 ? load.league.Teams[static_cast<std::size_t>(team)].City
                                 : std::string();
    // The built-in list has no entries, so the centre default is all that this call can change.
    ApplyPlayerDataFixes(load.sides.SidePlayers[load.CurrentSide][slot], city, BuiltInPlayerDataFixes());
}

}  // namespace core
