#pragma once
// Loading and saving the program's preferences: the setup record in the program folder and the
// program sounds record in the sounds folder. LoadSetup brings an older, new or damaged record
// to a consistent state (each group of later preferences has a version marker), repairs values
// out of range, fills the fixed word tables, loads the display templates once per run and
// writes both records back. A second run over what the first one wrote changes nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/records/SetupRecord.h"
#include "core/records/SoundsRecord.h"
#include "core/settings/DisplayTemplates.h"
#include "core/settings/WordLists.h"

namespace core {

class Dice;

inline constexpr const char* kSoundsFileName = "HkSounds";
// The user's phrase file that a new setup record names, or that stands in for a name that is
// not a plain file name (it is opened in the program folder). The phrase loader finds it in any
// letter case.
inline constexpr const char* kDefaultPbpPhraseFile = "HkPbp.HKp";

// "HockeySetup<edition>.dat", e.g. "HockeySetup2025.dat".
std::string SetupFileName(int editionYear);

// The preferences of the run and what LoadSetup fills beside them.
struct ProgramSettings {
    SetupRecord SetupData;
    ProgramSoundsRecord ProgramSoundSettings;
    WordTables Words;
    DisplayTemplateSet Templates;
    std::uint8_t DisplayTemplatesLoaded = 0;  // the templates are read once per run
    int EditionYear = 0;                      // set by LoadSetup
};

// Where the files are and the work of other modules that LoadSetup triggers.
struct SetupContext {
    std::filesystem::path ProgramFolder;  // setup file, "HkDisplay.dat"
    std::filesystem::path InstallFolder;  // factory "HkDisplay" (only read)
    std::filesystem::path SoundsFolder;   // "HkSounds"
    std::string LeagueFolder;             // stored as the active league by every save
    int EditionYear = 2025;

    // Settles the data root and the recent leagues (LoadDataDrive, then LoadRecentLeagues) and
    // updates SoundsFolder and LeagueFolder. Runs before either record is read.
    std::function<void(SetupContext&)> SettleDataFolders;
    // LoadLeagueRules.
    std::function<void()> LoadLeagueRules;
    // LoadLeagueRules, copy the slot into the rules' EncyclopediaSlot, SaveLeagueRules. Runs
    // once per setup record, when the encyclopedia names get their defaults.
    std::function<void(std::uint8_t EncyclopediaSlot)> StoreEncyclopediaSlotInRules;
    // Draws the arena crowd-reaction sounds when their defaults are written; a clock-seeded
    // dice is used when none is given.
    Dice* dice = nullptr;
    // Where a note for the user goes (a record file too long to be one, set aside); none: dropped.
    std::vector<std::string>* Notes = nullptr;
};

// Reads both records, applies the first-run defaults, the version-marker defaults and the
// repairs, fills settings.Words, loads the display templates when DisplayTemplatesLoaded is
// not 1, and ends with SaveSetup. Throws platform::FileError naming the file when a record
// file exists but cannot be read (nothing is written then) or cannot be saved.
void LoadSetup(ProgramSettings& settings, SetupContext& context);

// Writes ProgramSoundSettings as record 1 of SoundsFolder/"HkSounds", then stores LeagueFolder
// in ActiveLeagueFolder and writes SetupData as record 1 of the setup file (30000-byte
// records; 12403 and 23023 bytes stored, the rest of a longer file kept). A file whose bytes
// would not change is not rewritten. Throws platform::FileError naming the file.
void SaveSetup(ProgramSettings& settings, const SetupContext& context);

}  // namespace core
