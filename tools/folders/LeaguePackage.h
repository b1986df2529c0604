#pragma once
// A league zip package: chosen files of the active league with the box scores and films of
// chosen played games, in one archive another user installs as a season.
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"

namespace tools {

// The archive name for the typed text: trimmed, ".zip" added unless it ends so in any case; empty
// when nothing was typed.
std::string LeagueZipFileName(const std::string& typed);

// The name offered: the league folder's name, with a blank and today's "MM-DD-YYYY" when dated.
std::string OfferedZipName(const std::string& leagueFolderName, bool includeDate, const std::string& today);

// The "Game Score" cell of a played game: "Boston 3  Toronto 2 ".
std::string GameScoreText(const core::GameRecord& game, const core::TeamTable& teams);

// The name posting gave a played game's film, with the teams' names of today
// (season::PlayedGameFilmKey). A package takes the film on disk (season::FindGameFilm), renamed
// teams too.
std::string PlayedGameFilmName(const core::GameRecord& played, const std::vector<core::GameRecord>& schedule,
                               const core::TeamTable& teams, const core::SeasonMonthNameList& monthNames);

struct PackageChoice {
    bool PlayerAndTeamFiles = false;
    bool Schedule = false;
    bool Rules = false;
    bool Records = false;
    bool AddressBook = false;
    bool BoxScores = false;
    bool TeamLogos = false;
};

struct PackageSources {
    std::filesystem::path LeagueFolder;
    std::filesystem::path LogoFolder;  // team logos not kept in the league folder are taken from here
    std::string ScheduleFileName;
    const core::TeamTable* Teams = nullptr;
    const std::vector<core::GameRecord>* Schedule = nullptr;
    const std::vector<core::GameRecord>* PlayedGames = nullptr;
    const core::SeasonMonthNameList* MonthNames = nullptr;
};

// The files to pack, in packing order, each once: the groups chosen, "HKgameplan" always, and
// for every chosen played game (numbers 1..n of PlayedGames) its box score and film. Names that
// match no file are left out. The address book goes only with its own box, never with the
// schedule's "every other file".
std::vector<std::filesystem::path> PackageFiles(const PackageSources& sources, const PackageChoice& choice,
                                                const std::vector<int>& chosenGames);

}  // namespace tools
