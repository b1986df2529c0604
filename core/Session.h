#pragma once
// The program's state for one run: its own settings and tables (`Program`), the active league
// (`League`) and the one random source. Windows reach it; tests build their own.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/GameEventTally.h"
#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/settings/NarratorTranslations.h"
#include "core/settings/PhraseTable.h"
#include "core/settings/Setup.h"
#include "platform/FolderLock.h"

namespace core {

struct Program {
    ProgramPaths Paths;
    std::filesystem::path InstallFolder;  // factory files, read only
    DataFolders Folders{ProgramPaths{}};
    ProgramSettings Settings;
    EraTable Era;
    PhraseTable Phrases;
    NarratorTranslations Translations;  // read once per run, after the setup
    DefaultPhraseList DefaultPhrases;
    SeasonMonthNameList SeasonMonthNames;
    int NewsPainted = 0;
    bool SampleLeagueChecked = false;  // the shipped league is offered once per run
    // What stands in for a listed league that is missing, decided once per run ("" for none).
    std::string MissingLeagueStandIn;
    // A league folder not opened in this run (another program holds it, or it holds no league):
    // the user is told once.
    std::string RefusedLeagueFolder;
    std::string UnlockedLeagueFolder;  // one opened without its lock (none can be made there)
    GameEventTally GameEvents;         // the games posted in this run, each added as it is posted
};

struct Session {
    Program program;
    League league;
    Dice dice;
    // One program per league folder: held while the league is the active one.
    platform::FolderLock LeagueLock;
};

// Reloads the program's settings: data folders and recent leagues, the setup and sounds
// records, the league rules (through the league's folder). Safe to run any number of times:
// a second run changes nothing on disk.
void ReloadSetup(Session& session, std::vector<std::string>& messages);

// The start-up sequence without windows: status "Open", folders, setup, era table, the
// left-over temporary files of killed saves removed (program folders and listed league
// folders), the active league, the phrase table. Messages for the user are collected, never shown from here.
// A league that cannot be opened is refused (RefuseActiveLeague) and the start goes on without one.
// Throws platform::FileError naming a program file that could not be read.
void StartSession(Session& session, const ProgramPaths& paths, const std::filesystem::path& installFolder,
                  std::vector<std::string>& messages);

// A league that cannot be opened at start-up (a damaged or unreadable file) is not opened in
// this run: the user is told why and what to do (`why` names the file), the program goes on
// without a league, and choosing that league again opens it.
void RefuseActiveLeague(Session& session, const std::string& why, std::vector<std::string>& messages);

// What the user reads when the league's folder takes no changes.
std::string ReadOnlyLeagueText(const std::string& folder);

// Every exit path ends with the status file saying "Closed".
void CloseSession(Session& session);

}  // namespace core
