#pragma once
// The team editor's text boxes and record boxes as plain data, and what its "&Ok" stores: the
// team's names, coach, arena, time zone, anthem, other names and real and replay records, into
// the team and game-plan records of the team being edited.
#include <array>
#include <optional>
#include <string>

#include "core/league/League.h"

namespace team {

struct TeamEditForm {
    std::string City, Nickname, AlternateNickname, Abbreviation, Coach, Email, Arena;
    int TimeZone = 0;
    int Anthem = 0;
    std::array<std::string, 3> Aka;
    // Wins, losses, ties, overtime losses, goals for, goals against; [0] real, [1] replay.
    std::array<std::array<std::string, 6>, 2> Records;
};

// The boxes as the team's records hold them.
TeamEditForm TeamEditFormOf(const core::TeamRecord& team, const core::GamePlanRecord& plan);

// "&Ok": copies the boxes into the records (blank names stored blank, blank other names and
// negative or unreadable record values skipped) and makes the slot active when it has a city.
void ApplyTeamEdits(const TeamEditForm& form, core::TeamRecord& team, core::GamePlanRecord& plan);

// "&Ok" on `team` of `league`: applies the boxes, then writes that team's records of "HKTEAMS",
// "HKgameplan" and "HKTeamSounds" (a team outside 1..288 is only changed in memory).
void SaveTeamEditor(const TeamEditForm& form, core::League& league, int team);

// The abbreviation check while typing: a refused character among the first three gives the
// box's replacement, the first three characters of the stored city; nullopt when it is fine.
inline constexpr const char* kInvalidAbbreviation = "Invalid abbreviation!";
std::optional<std::string> CheckAbbreviation(const std::string& text, const std::string& storedCity);

// "Reverse Home/Road": swaps the home and road colour pairs; the third colour stays.
void ReverseHomeRoadColors(core::TeamRecord& team);

}  // namespace team
