/*
 * Reads and sets the draft's manager kinds and position preferences in the draft state's settings.
 * Team and kind are checked before they index anything: a bad one reads as 0 and is ignored when
 * set.
 */
#include "team/draft/GeneralManagers.h"

#include <algorithm>

#include "team/gm/GmDashboard.h"

namespace team::draft {

namespace {

bool isTeam(int team) { return team >= 1 && team <= core::kMaxTeams; }

}  // namespace

int DraftManagerOf(const DraftState& state, int team) {
    return isTeam(team) ? state.settings().DraftGMType[static_cast<std::size_t>(team)] : 0;
}

void SetDraftManager(DraftState& state, int team, int kind) {
    if (isTeam(team))
        state.settings().DraftGMType[static_cast<std::size_t>(team)] = kind == kComputerGM ? 1 : 0;
}

int DraftPreferenceOf(const DraftState& state, int team, int kind) {
    return isTeam(team) && kind >= 1 && kind <= 3 ? state.settings().Preference(kind, team) : 0;
}

void SetDraftPreference(DraftState& state, int team, int kind, int value) {
    if (!isTeam(team) || kind < 1 || kind > 3) return;
    // Clamped before the cast to a byte, so 300 is stored as 10 and does not wrap to 44.
    state.settings().Preference(kind, team) =
        static_cast<std::uint8_t>(std::clamp(value, 0, kHighestPreference));
}

void SetAllDraftManagers(core::League& league, DraftState& state, const std::vector<int>& draftTeams,
                         int kind) {
    // The game plans go first: if writing one throws, the draft managers keep their old kinds.
    team::SetAllComputerGM(league, kind == kComputerGM);
    for (int team : draftTeams) SetDraftManager(state, team, kind);
}

}  // namespace team::draft
