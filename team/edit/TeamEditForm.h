#pragma once
// The team editor's text boxes and record boxes as plain data, and what its "&Ok" stores: the
// team's names, coach, arena, time zone, anthem, other names and real and replay records, into
// the team and game-plan records of the team being edited.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/teamload/TeamLoad.h"
#include "platform/FormFields.h"

namespace team {

struct TeamEditForm {
    std::string City, Nickname, AlternateNickname, Abbreviation, Coach, Email, Arena;
    int TimeZone = 0;  // -1 when no line is picked
    int Anthem = 0;    // -1 when no line is picked: the stored anthem stays
    std::array<std::string, 3> Aka;
    // Wins, losses, ties, overtime losses, goals for, goals against; [0] real, [1] replay.
    std::array<std::array<std::string, 6>, 2> Records;
};

// The boxes as the team's records hold them.
TeamEditForm TeamEditFormOf(const core::TeamRecord& team, const core::GamePlanRecord& plan);

// The boxes as the window's refusals number them: the names in the order of the form's fields
// above, the three other names, then the twelve record boxes (real row first).
inline constexpr int kTeamCityBox = 0;
inline constexpr int kTeamNicknameBox = 1;
inline constexpr int kTeamAbbreviationBox = 3;
inline constexpr int kTeamEmailBox = 5;
inline constexpr int kTeamRecordBoxes = 10;
constexpr int TeamRecordBox(int kind, int column) { return kTeamRecordBoxes + kind * 6 + column; }
// How a refusal names a box: "City", "Real W", "Replay GA" ...
std::string TeamEditBoxLabel(int field);
// The most a record box takes, as many digits as the box holds: 99 wins, losses, ties or
// overtime losses, 999 goals.
int TeamRecordBoxMost(int column);

// The first box the editor refuses to save: a city, nickname or abbreviation emptied (a slot
// never named may stay unnamed), a name longer than its field, an e-mail box that holds no
// address, or a record box that is no number from 0 to its most (an emptied one included). A box
// still showing what the records hold is never refused. Nothing when the boxes may be saved.
std::optional<platform::FieldRefusal> CheckTeamForm(const TeamEditForm& form, const core::TeamRecord& team,
                                                    const core::GamePlanRecord& plan);

// "&Ok": copies the boxes into the records (blank other names stored blank, blank also-known-as
// names and negative or unreadable record values skipped) and makes the slot active when it has
// a city. A box left as shown keeps its field's bytes; a blank city, nickname or abbreviation
// keeps the stored one: Ok never turns a team into a nameless list line.
void ApplyTeamEdits(const TeamEditForm& form, core::TeamRecord& team, core::GamePlanRecord& plan);
// Only the seven names of "&Ok" (city, nickname, alternate nickname, abbreviation, coach,
// e-mail, arena), by the same rules; assigning the home goal sound keeps them so.
void ApplyTeamNames(const TeamEditForm& form, core::TeamRecord& team, core::GamePlanRecord& plan);

// "&Ok" on `team` of `league`: applies the boxes, then writes that team's records of "HKTEAMS",
// "HKgameplan" and "HKTeamSounds" (a team outside 1..288 is only changed in memory).
void SaveTeamEditor(const TeamEditForm& form, core::League& league, int team);

// Leaving a team for another in the editor's team list: the boxes go into team CurrentTeam of
// `load` by the switch's rules (names only when not blank, coach, e-mail and arena also when
// blank), the strength of schedule is brought into 0..10, the players' blank original team gets
// the team's abbreviation, the slot becomes active, and SaveTeam writes the team and its side.
void SaveTeamOnSwitch(const TeamEditForm& form, core::TeamLoad& load);

// The players of the side of team CurrentTeam with no original team get the team's
// abbreviation, when it has one; players with one keep theirs.
void FillBlankOriginalTeams(core::TeamLoad& load);

// The editor's team list: the active teams 1..288 ordered by their stored 20-character city,
// character code by character code (upper case before lower case).
std::vector<int> TeamListOrder(const core::TeamTable& teams);

// What the display repairs before showing a team: a time zone outside 0..3 and a strength of
// schedule outside 0..10 become 0; black on black at home becomes black on white; a sounds
// record never set up gets the default arena sounds.
void PrepareTeamDisplay(core::TeamLoad& load);

// "Use As Base Year": a year with both games per team and goals per game in its professional
// averages becomes the team's year (true); any other year changes nothing (false).
inline constexpr const char* kNoEraData = "You must select a year that already contains era data!";
bool UseAsBaseYear(core::TeamRecord& team, const core::EraTable& era, int year);
// The answer Yes to "Change player years to <year>?": every slot 1..50 of the side.
void SetSidePlayersBaseYear(core::GameSides& sides, int side, int year);

// The strength-of-schedule scroll bar: the team and every slot 1..50 of its side.
void SetScheduleStrength(core::TeamLoad& load, int value);

// The abbreviation check while typing: a refused character among the first three gives the
// box's replacement, the first three characters of the stored city; nullopt when it is fine.
inline constexpr const char* kInvalidAbbreviation = "Invalid abbreviation!";
std::optional<std::string> CheckAbbreviation(const std::string& text, const std::string& storedCity);

// "Reverse Home/Road": swaps the home and road colour pairs; the third colour stays.
void ReverseHomeRoadColors(core::TeamRecord& team);

}  // namespace team
