#pragma once
// The active league's tables, held in memory for the whole run and reloaded when the user
// switches leagues. Every window and routine works on these and saves through the matching
// save routine of the league files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/LeagueRules.h"
#include "core/records/GameRecord.h"
#include "core/records/PlayerFile.h"
#include "core/records/PlayoffFile.h"
#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/StoredTeamRecords.h"
#include "core/records/TeamFiles.h"
#include "core/records/TeamSoundsRecord.h"
#include "core/settings/EraTable.h"

namespace core {

struct League {
    std::filesystem::path LeagueFolder;
    LeagueRulesState Rules;
    TeamTable Teams;
    GamePlans Plans;
    std::vector<TeamSoundsRecord> TeamSounds = std::vector<TeamSoundsRecord>(kTeamTableSize);  // [team]
    TeamDerivedTables TeamTables;
    std::vector<GameRecord> ScheduleGames;
    std::int16_t CalendarYear = 0;
    std::vector<GameRecord> PlayedGames;
    std::filesystem::path RecordsFolder;
    RecordsBook Records;
    // The folder of the program's all-leagues records book, as the league was loaded with it: the
    // one file outside the league that the league's journal may change (empty: none).
    std::filesystem::path AllLeaguesRecordsFolder;
    PlayoffRecord Playoffs;
    core::LeaguePlayers Players;
    // The team files' records as the folder holds them, decoded once and read again only after a
    // file may have changed: what a game's team load takes (TeamLoad::FromStoredCopy).
    StoredTeamRecords Stored;
    // The folder takes no changes (read-only media, no write permission) as it was opened:
    // nothing of it is written until it is opened again from a folder that does.
    bool ReadOnly = false;
    // Why the tables may hold games the files do not: a save of played games failed and the
    // league could not be read again after it. Until a load reads it again (a load starts with
    // this empty), nothing is played, posted or saved from these tables.
    std::string NotReadAgain;

    // The league year: SeasonYear of team record 1.
    int LeagueYear() const;
    int ActiveTeamCount() const { return TeamTables.ActiveTeamCount; }
};

// The game plan of a team, or nullptr when the number or the plan table does not reach it.
GamePlanRecord* PlanOf(League& league, int team);

// What a league load met that the user should hear about (nothing is shown from here).
struct LeagueLoadReport {
    std::vector<std::string> messages;
};

// The era look-up the team files need, read from a loaded era table.
EraShotLookup EraShotsFrom(const EraTable& era);

// Loads every league file that start-up and a league switch read, first making whole (or
// throwing away) what a journal of an interrupted posting left (unless another program holds the
// folder), then in their order: the rules
// (which may load the teams themselves), the teams and game plans, the schedule, the played
// games, the records book, the playoff bracket and the player file. Throws platform::FileError naming the
// file that could not be read; `league` is then left as it was (the load works on a copy). A league
// whose schedule, "SCORES" and standings disagree is not opened either: the throw is then a
// PlayedGamesDisagree (core/league/PlayedGamesCheck.h) holding each disagreement.
// `allLeaguesRecordsFolder` holds the program's all-leagues records book: a journal may name that
// book by its whole path, and no other file outside the league (empty: none at all).
LeagueLoadReport LoadLeague(League& league, const std::filesystem::path& leagueFolder, const EraTable& era,
                            const std::filesystem::path& allLeaguesRecordsFolder = {});

// The all-leagues records book of that folder, as a journal names it (empty for an empty folder,
// or one that is the league's own folder: its book is then the league's).
std::filesystem::path AllLeaguesRecordsBook(const std::filesystem::path& allLeaguesRecordsFolder,
                                            const std::filesystem::path& leagueFolder);

// The schedule's view of the teams: which slots are active, their seasons and cities.
ScheduleTeamView ScheduleViewOf(const TeamTable& teams);

}  // namespace core
