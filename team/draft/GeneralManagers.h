#pragma once
// The general managers of the draft: per team a human or the computer makes the picks, and a
// computer general manager weighs three position preferences (0 "Normal" .. 10 "High
// Priority"). The general managers window (DraftManagersDialog) sets them in the draft state;
// its two menu commands also set the general manager kind every active team's game plan keeps.
#include <vector>

#include "core/league/League.h"
#include "team/draft/DraftState.h"

namespace team::draft {

inline constexpr int kHumanGM = 0;
inline constexpr int kComputerGM = 1;
// Preference kinds.
inline constexpr int kOffensePreference = 1;
inline constexpr int kDefensePreference = 2;
inline constexpr int kGoaltendingPreference = 3;
inline constexpr int kHighestPreference = 10;

// 0 human, 1 computer; 0 for a team outside 1..288.
int DraftManagerOf(const DraftState& state, int team);
void SetDraftManager(DraftState& state, int team, int kind);
int DraftPreferenceOf(const DraftState& state, int team, int kind);
// Clamped to 0..10, as the sliders are.
void SetDraftPreference(DraftState& state, int team, int kind, int value);

// Every active team's game plan gets the kind and is written to "HKgameplan"; every team of
// `draftTeams` gets it as its draft manager. Throws platform::FileError when a plan cannot be
// written.
void SetAllDraftManagers(core::League& league, DraftState& state, const std::vector<int>& draftTeams,
                         int kind);

}  // namespace team::draft
