#pragma once
// The roster window's dressed-status rules that go beyond the flag itself: the active span
// checked during a league game, the daily lineup's record of days a player was scratched, and
// the developer's rating nudges.
#include <array>
#include <cstdint>

#include "core/records/PlayerRecord.h"
#include "core/teamload/TeamLoad.h"

namespace team {

// True when season date (month, day) lies outside the player's active span.
bool OutsideActiveSpan(const core::PlayerRecord& p, int month, int day);

// How many of the player's daily-lineup entries mark (month, day) as a day he is not to play.
int DailyLineupMarks(const core::PlayerRecord& p, int month, int day);

// Keeps the daily lineup in step with a status change on (month, day): an activation clears
// every entry of that date, a deactivation adds it to the first empty entry (none free: not
// recorded). Nothing is done without a date.
void RecordDailyLineupStatus(core::PlayerRecord& p, bool active, int month, int day);

// The developer's rating nudges: offence or defence up or down a tenth for the team's current
// players rated 25 tenths or more. A rating never passes the byte's top.
enum class RatingNudge { OffenseUp = 1, OffenseDown, DefenseUp, DefenseDown };
inline constexpr int kNudgeFloor = 25;  // ratings below it are left alone
void NudgeTeamRatings(core::TeamLoad& load, RatingNudge nudge);

// Whether the team shown (CurrentTeam on CurrentSide) has a roster place for a drafted player: a
// slot not holding one of its current players, unless it holds the team's earlier-team record of
// a player with more than 80 replayed-season games.
bool RosterHasDraftRoom(const core::TeamLoad& load);

// The computer general manager's permission to change the team's roster, flipped; the new value.
bool ToggleComputerGmRosterChanges(core::TeamLoad& load);

}  // namespace team
