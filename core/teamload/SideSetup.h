#pragma once
// Set-up steps of a loaded side besides its ratings: the team's time zone, the one-time
// pruning of power-play units, the per-player game fields and default usage, the display
// names, the team font and the built-in data corrections.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/teamload/TeamLoad.h"

namespace core {

// --- the load phases; those taking a slot work on roster slot `slot` (1..50) of the side ---
void SetTeamTimeZone(TeamLoad& load);
void PrunePowerPlayUnits(TeamLoad& load);
void ResetPlayerGameFields(TeamLoad& load, int slot);
void SetDefaultPlayerUsage(TeamLoad& load, int slot);
void ApplyPlayerDataFixes(TeamLoad& load, int slot);
void BuildPlayerDisplayNames(TeamLoad& load);

// Time-zone codes of the team record, in the order the team editor lists them.
enum TimeZoneCode : std::uint8_t { kEastern = 0, kCentral = 1, kMountain = 2, kPacific = 3 };

// The time zone a team's name (and, for a college team, its division's name) points to;
// Eastern when nothing matches. Names compare exactly, after trimming.
int TimeZoneFor(const std::string& teamName, bool collegeTeam, const std::string& divisionName);

// The font the team's screens draw with: the game plan's font name, trimmed. When
// `fontInstalled` says the font is not there, the plan's font becomes "Arial" (in memory) and
// that is returned. A team number outside 1..288 changes nothing and gives "".
std::string ApplyTeamFont(League& league, int team,
                          const std::function<bool(const std::string&)>& fontInstalled);

// One built-in correction of the season data a league package shipped with, for one player
// recognised by name and season. A correction replaces the shipped value only while the
// field still holds it, so a value the user has edited since is never undone.
struct PlayerDataFix {
    enum class Field {
        // text fields
        FirstName,
        LastName,
        ShortName,
        // number fields
        PlaysLeftWing,
        PlaysCenter,
        PlaysRightWing,
        PlaysDefense,
        PlaysGoal,
        Age,
        GoalieRating,
        OffenseRating,
        DefenseRating,
        ScoringOutRating,
        RealGamesPlayed,
        RealWins,
        RealLosses,
        RealOvertimeLosses,
        RealIceSeconds,
        ActiveEndMonth,
        ActiveEndDay,
    };
    int Season = 0;             // the player's BaseYear
    std::string Key;            // trimmed first name, a space, trimmed last name
    bool ByLastName = false;    // Key is the trimmed last name alone
    int RealGamesEqual = -1;    // 0 or more: only a record with exactly these real games
    int RealGamesAtLeast = -1;  // 0 or more: only a record with at least these real games
    std::string TeamCity;       // not empty: only while the loaded team's City is this
    Field Target = Field::FirstName;
    std::string FromText, ToText;  // a text field: shipped value and correction
    long FromNumber = 0, ToNumber = 0;
};

// The program's own table: empty. The data a package ships is its maker's to get right.
const std::vector<PlayerDataFix>& BuiltInPlayerDataFixes();

// Gives a player with none of the wing, defence and goal flags the centre flag, then applies
// the corrections of `fixes` in order (an earlier spelling fix is what a later entry sees).
void ApplyPlayerDataFixes(PlayerRecord& player, const std::string& teamCity,
                          const std::vector<PlayerDataFix>& fixes);

}  // namespace core
