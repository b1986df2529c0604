#pragma once
// The first phases of a team load: the side reset with the team's season games and game
// date, and the team's sounds record, team record and game plan read afresh from the league
// folder and repaired in memory. Nothing here writes a file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/teamload/TeamLoad.h"
#include "platform/Bytes.h"

namespace core {

// Single slots of a record file, read on demand so that a load touches only the records it
// needs (the player and plan files of a large league run to hundreds of megabytes). A missing
// file reads as empty and is not created. Throws platform::FileError naming the file when it
// exists but cannot be read.
class RecordSlotReader {
public:
    RecordSlotReader(std::filesystem::path path, std::size_t recordLength);

    bool exists() const { return exists_; }
    std::uintmax_t byteLength() const { return length_; }
    const std::filesystem::path& path() const { return path_; }
    // Whether record n (from 1) starts before the end of the file.
    bool holds(std::size_t recordNumber) const;

    // Copies record n (from 1) into `out` (recordLength bytes), zeros past the end of the
    // file; returns how many bytes came from the file.
    std::size_t read(std::size_t recordNumber, std::uint8_t* out);
    platform::Bytes read(std::size_t recordNumber);

private:
    std::filesystem::path path_;
    std::size_t recordLength_;
    std::uintmax_t length_ = 0;
    bool exists_ = false;
};

// --- side reset, season games and game date ---

// Season month (1 = September .. 12 = August) of a calendar month 1..12.
int SeasonMonthOf(int calendarMonth);
// Days in a season month; February always has 28 (a game on the 28th is followed by 1 March).
int DaysInSeasonMonth(int seasonMonth);
// Moves a season date one day on, into the next month (12 rolls over to 1) after its last day.
void AdvanceSeasonDay(int& seasonMonth, int& day);

// Clears what the side kept from its previous team (unit memberships, extra-attacker and
// shootout orders, spare unit tables, the availability refresh), sets its roster limits,
// counts the team's season games and, outside a game, moves GameMonth/GameDay to the team's
// next date. The team's SeasonYear is taken from the team table as it stands (before the
// team record is reread). The caller has checked CurrentTeam.
void ResetSideAndGameDate(TeamLoad& load);

// --- team sounds and team record ---

// Rereads the team's "HKTeamSounds" and "HKTEAMS" records into the league's tables and gives
// an unset sounds record its default arena sounds.
void ReadTeamSoundsAndRecord(TeamLoad& load);
// The team record repairs that run before the game plan is read.
void RepairTeamRecordOnLoad(TeamLoad& load);
// Arena photo, real record range, uniform and coach photo names.
void RepairTeamPictureNames(TeamLoad& load);
// Logo name and extension, horizontal ice picture name.
void RepairTeamLogoAndIceNames(TeamLoad& load);

// --- game plan ---

// Rereads the team's "HKgameplan" record into the league's plans.
void ReadGamePlan(TeamLoad& load);
// The plan upgrades that run right after the plan is read.
void RepairGamePlanFirstGroup(TeamLoad& load);
// The plan upgrades and range checks that run after the team's picture names.
void RepairGamePlanSecondGroup(TeamLoad& load);

// Makes the league's team, plan and sounds tables hold every team number 0..288.
void EnsureTeamTables(League& league);

}  // namespace core
