#include "team/draft/ComputerDraftChoice.h"

#include <array>

#include "platform/Numbers.h"

namespace team::draft {

namespace {

// The base roster the quotas are shares of: 55 % forwards, 33 % defencemen.
constexpr double kBaseRoster = 18;
constexpr double kForwardShare = 0.55;
constexpr double kDefenseShare = 0.33;
// Seasons a free agent's record can be drafted from, whatever the eligibility says.
constexpr int kFirstDraftYear = 1850;
constexpr int kLastDraftYear = 2050;
// The preference sliders add to this base weight of a position.
constexpr double kPreferenceBase = 15;
// An urgent goalie need puts a goalie with enough games ahead of every skater.
constexpr double kUrgentGoalieBonus = 99999;

// Eligibility bounds in the rules' order: time on ice, games, age, year; minimum then maximum.
enum Bound { MinToi, MaxToi, MinGames, MaxGames, MinAge, MaxAge, MinYear, MaxYear };

bool within(double v, const core::RulesRecord& rules, Bound low) {
    return v >= rules.DraftEligibility[static_cast<std::size_t>(low)] &&
           v <= rules.DraftEligibility[static_cast<std::size_t>(low + 1)];
}

bool isGoalie(const core::PlayerRecord& p) { return p.PlaysGoal == 1; }
bool isDefenceman(const core::PlayerRecord& p) { return p.PlaysDefense == 1; }
int realGames(const core::PlayerRecord& p) { return p.stats(1).GamesPlayed; }

// The team's goalies' strength gives a size of roster from which a weak goalie corps is urgent:
// 4, 9 or 15 regulars for a strength below about a half, one or two; none above.
int goalieStrengthNeed(double goalieCt, core::Dice& dice) {
    if (goalieCt < 0.5 + 0.5 * dice.Fraction()) return 4;
    if (goalieCt < 1 + 0.5 * dice.Fraction()) return 9;
    if (goalieCt < 2 + 0.5 * dice.Fraction()) return 15;
    return 0;
}

// The goalie table: by regular goalies (0..3), the roster sizes from which a goalie counts
// five, seven and nine times, each with its die.
struct GoalieRow {
    std::array<int, 3> from;
    int die;
};
constexpr std::array<GoalieRow, 4> kGoalieTable{{
    {{2, 4, 6}, 3},
    {{5, 7, 9}, 4},
    {{8, 10, 12}, 4},
    {{14, 18, 22}, 4},
}};
constexpr std::array<double, 3> kGoalieTableFactors{5, 7, 9};
constexpr double kGoaliesEnough = 0.1;  // four or more regular goalies

double goalieNeeds(double score, const TeamNeeds& needs, core::Dice& dice) {
    const int n = needs.RegularCount;
    if (needs.TotalGoalieCt >= static_cast<int>(kGoalieTable.size())) {
        score *= kGoaliesEnough;
    } else {
        const GoalieRow& row = kGoalieTable[static_cast<std::size_t>(needs.TotalGoalieCt)];
        for (std::size_t k = 0; k < row.from.size(); ++k)
            if (n >= row.from[k] + dice.RollDie(row.die)) score *= kGoalieTableFactors[k];
    }
    const int f = goalieStrengthNeed(needs.GoalieCt, dice);
    if (f != 0 && n >= f + dice.RollDie(5)) score *= 7;
    return score;
}

// A position below its share of the roster is wanted, above it less so; on a small roster
// (up to k + a die regulars) the pull is stronger.
double ratioNeeds(double score, double ratio, int quota, int n, int k, core::Dice& dice) {
    const double share = quota / (n + 0.1);
    if (ratio < share) score *= 1.2;
    if (ratio > 1.2 * share) score *= 0.8;
    if (n <= k + dice.RollDie(5)) {
        if (ratio < share) score *= 3;
        if (ratio > share) score *= 0.3;
        if (ratio > 1.2 * share) score *= 0.3;
        if (ratio > 1.4 * share) score *= 0.3;
    }
    return score;
}

}  // namespace

double DraftSalaryFactor(double salary, core::Dice& dice) {
    if (salary < 500 + dice.RollDie(500)) return 0.5;
    if (salary < 1000 + dice.RollDie(500)) return 0.7;
    if (salary < 1500 + dice.RollDie(1000)) return 0.8;
    if (salary > 6500 + dice.RollDie(2000)) return 1.4;
    if (salary > 4500 + dice.RollDie(2000)) return 1.2;
    return 1;
}

int DraftForwardQuota(core::Dice& dice) {
    return static_cast<int>(platform::IntPart(dice.Fraction() + kForwardShare * kBaseRoster));
}

int DraftDefenseQuota(core::Dice& dice) {
    return static_cast<int>(platform::IntPart(dice.Fraction() + kDefenseShare * kBaseRoster));
}

TeamNeeds MeasureTeamNeeds(const core::LeaguePlayers& players, int team, core::Dice& dice) {
    TeamNeeds needs;
    for (std::size_t i = 1; i < players.size(); ++i) {
        const core::PlayerRecord& p = players[i];
        if (p.TeamNumber != team) continue;
        const int games = realGames(p);
        // Both tests roll their dice.
        const bool skaterRegular = games >= 20 + dice.RollDie(15);
        const bool goalieRegular = isGoalie(p) && games >= 10 + dice.RollDie(10);
        const double factor = DraftSalaryFactor(p.Salary, dice);
        if (!skaterRegular && !goalieRegular) continue;
        ++needs.RegularCount;
        if (isGoalie(p)) {
            needs.GoalieCt += factor;
            ++needs.TotalGoalieCt;
        } else if (isDefenceman(p)) {
            needs.DefenseCt += factor;
        } else {
            needs.ForwardCt += factor;
        }
    }
    needs.ForwardQuota = DraftForwardQuota(dice);
    needs.DefenseQuota = DraftDefenseQuota(dice);
    return needs;
}

bool IsDraftCandidate(const core::PlayerRecord& p, const core::RulesRecord& rules) {
    if (p.TeamNumber != kFreeAgentTeam) return false;
    if (p.BaseYear < kFirstDraftYear || p.BaseYear > kLastDraftYear || !within(p.BaseYear, rules, MinYear))
        return false;
    return within(p.Age, rules, MinAge) && within(p.stats(1).IceSeconds / 60.0, rules, MinToi) &&
           within(realGames(p), rules, MinGames);
}

double DraftScore(const core::PlayerRecord& c, double value, const TeamNeeds& needs,
                  const DraftPreferences& preferences, core::Dice& dice) {
    const int n = needs.RegularCount;
    double score = value * 1.3 + dice.RollDie(10);

    // A team short of defence now and then grabs any defenceman.
    {
        const bool fewRegulars = n <= dice.RollDie(5);
        const bool weakDefence = needs.DefenseCt < dice.RollDie(2);
        const bool urge = dice.RollDie(7) == 1;
        if (fewRegulars && isDefenceman(c) && weakDefence && urge) score *= 1.2;
    }

    const int age = c.Age;
    if (age >= 15 && age <= 55) score *= 55.0 / (age + 20);
    if (age <= 18 + dice.RollDie(4)) {
        score *= 1.3;
    } else if (age >= 33 + dice.RollDie(5)) {
        score *= 0.7;
    }
    score *= 10;

    if (n >= dice.RollDie(5)) {
        if (isGoalie(c)) {
            score *= 1 + 0.3 * dice.Fraction();
            score *= preferences.Goaltending + kPreferenceBase;
            if (realGames(c) >= 10 + dice.RollDie(10)) score = goalieNeeds(score, needs, dice);
        } else if (isDefenceman(c)) {
            score *= preferences.Defense + kPreferenceBase;
            score = ratioNeeds(score, needs.DefenseRatio(), needs.DefenseQuota, n, 4, dice);
        } else {
            score *= preferences.Offense + kPreferenceBase;
            score = ratioNeeds(score, needs.ForwardRatio(), needs.ForwardQuota, n, 3, dice);
        }
    }
    return score;
}

bool HasGoalieNeed(const core::PlayerRecord& c, const TeamNeeds& needs, core::Dice& dice) {
    if (realGames(c) <= 7 + dice.RollDie(10)) return false;
    const int n = needs.RegularCount;
    bool need = false;
    static constexpr std::array<int, 3> kByGoalies{3, 9, 15};
    if (needs.TotalGoalieCt >= 0 && needs.TotalGoalieCt < static_cast<int>(kByGoalies.size()) &&
        n >= kByGoalies[static_cast<std::size_t>(needs.TotalGoalieCt)] + dice.RollDie(5))
        need = true;
    const int d = goalieStrengthNeed(needs.GoalieCt, dice);
    if (d != 0 && n >= d + dice.RollDie(5)) need = true;
    return need;
}

double ApplyGoalieNeed(double score, const core::PlayerRecord& c, core::Dice& dice) {
    if (!isGoalie(c)) return score * 0.01;
    if (realGames(c) >= 9 + dice.RollDie(10)) return score * 100 + kUrgentGoalieBonus;
    return score;
}

int ChooseDraftPlayer(const core::LeaguePlayers& players, int team, const std::vector<double>& values,
                      const core::RulesRecord& rules, const DraftPreferences& preferences, core::Dice& dice) {
    const TeamNeeds needs = MeasureTeamNeeds(players, team, dice);
    int chosen = 0;
    double best = 0;
    for (std::size_t i = 1; i < players.size(); ++i) {
        const core::PlayerRecord& c = players[i];
        if (!IsDraftCandidate(c, rules)) continue;
        const double value = i < values.size() ? values[i] : 0.0;
        double score = DraftScore(c, value, needs, preferences, dice);
        if (HasGoalieNeed(c, needs, dice)) score = ApplyGoalieNeed(score, c, dice);
        if (score > best) {
            best = score;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

DraftPreferences PreferencesOf(const DraftState& state, int team) {
    if (team < 1 || team > core::kMaxTeams) return {};
    const core::DraftLogHeaderRecord& s = state.settings();
    return {s.Preference(1, team), s.Preference(2, team), s.Preference(3, team)};
}

std::optional<DraftNotice> ComputerSuggestPlayer(core::TeamLoad& load, DraftState& state) {
    const int team = state.DraftTeamOnClock;
    if (team == 0) return DraftNotice{"No Team Selected!"};
    load.CurrentTeam = team;
    load.CurrentSide = 1;
    load.sides.SideTeam[1] = static_cast<std::int16_t>(team);
    core::LoadTeam(load);
    state.SuggestedPlayer =
        ChooseDraftPlayer(load.league.Players, team, state.AgentValue, load.league.Rules.LeagueRules,
                          PreferencesOf(state, team), load.dice);
    return std::nullopt;
}

}  // namespace team::draft
