#pragma once
// The computer's choice of a free agent for the team on the clock: the draft room's "Computer
// Suggest" shows it, and a computer general manager's turn of the draft (ContinueDraft) places
// it. Each free agent's score weighs his value (his salary), his age, the team's needs by
// position measured on its roster, the general manager's preferences and dice, so the same
// situation does not always give the same pick.
#include <optional>

#include "core/Dice.h"
#include "core/records/RulesRecord.h"
#include "core/teamload/TeamLoad.h"
#include "team/draft/DraftState.h"

namespace team::draft {

// The team's needs, measured on its regulars (players with enough games of the real season).
struct TeamNeeds {
    int RegularCount = 0;
    double ForwardCt = 0;  // sums of the regulars' salary factors by position
    double DefenseCt = 0;
    double GoalieCt = 0;
    int TotalGoalieCt = 0;  // regular goalies
    int ForwardQuota = 0;
    int DefenseQuota = 0;
    double ForwardRatio() const { return ForwardCt / ForwardQuota; }
    double DefenseRatio() const { return DefenseCt / DefenseQuota; }
};

// The general manager's preferences, each 0 ("Normal") to 10 ("High Priority").
struct DraftPreferences {
    int Offense = 0;
    int Defense = 0;
    int Goaltending = 0;
};

// How much a regular's salary (thousands) says of his strength: 0.5 for the cheapest, 1.4 for the
// dearest, with dice at every bound.
double DraftSalaryFactor(double salary, core::Dice& dice);

// Forwards and defencemen wanted out of a roster of 18: 9 or 10, and 5 or 6.
int DraftForwardQuota(core::Dice& dice);
int DraftDefenseQuota(core::Dice& dice);

// The roster pass over every player of `team` in the table, then the quotas.
TeamNeeds MeasureTeamNeeds(const core::LeaguePlayers& players, int team, core::Dice& dice);

// Whether the free agent may be drafted: a free agent (team 999) of a season 1850..2050 inside
// every bound of the league's draft eligibility.
bool IsDraftCandidate(const core::PlayerRecord& player, const core::RulesRecord& rules);

// The candidate's score before the goalie need.
double DraftScore(const core::PlayerRecord& candidate, double value, const TeamNeeds& needs,
                  const DraftPreferences& preferences, core::Dice& dice);

// Whether the team urgently needs a goalie, judged at the candidate (his real-season games).
bool HasGoalieNeed(const core::PlayerRecord& candidate, const TeamNeeds& needs, core::Dice& dice);
// With an urgent need a goalie with enough games jumps ahead of everyone; skaters fall back.
double ApplyGoalieNeed(double score, const core::PlayerRecord& candidate, core::Dice& dice);

// The best-scoring candidate for `team` of the table (0 when nobody scores above 0); a later
// candidate wins only with a greater score, so the lower player number takes a tie.
int ChooseDraftPlayer(const core::LeaguePlayers& players, int team, const std::vector<double>& values,
                      const core::RulesRecord& rules, const DraftPreferences& preferences, core::Dice& dice);

DraftPreferences PreferencesOf(const DraftState& state, int team);

// The computer's choice for state.DraftTeamOnClock into state.SuggestedPlayer, after loading the
// team into game side 1. With no team on the clock nothing changes and the notice is returned.
std::optional<DraftNotice> ComputerSuggestPlayer(core::TeamLoad& load, DraftState& state);

}  // namespace team::draft
