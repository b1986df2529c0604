#pragma once
// Where the program's own files and the user's leagues live: the program folder, the data
// root (a folder that the data-root file in the program folder remembers) with its tree
// "vossfield-data/Hockey/..." of league and media folders, and the list of recent leagues
// whose first entry is the active league.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The program's edition: part of the setup file's name, the edition label and the media
// folders' edition stamps.
inline constexpr int EditionYear = 2025;

inline constexpr std::size_t kRecentLeagueCount = 30;
// The main window's background picture in the program folder; the starting lineups show it too.
inline constexpr const char* kMainWindowPictureFileName = "HockeyTexture.jpg";

// Texts for the user, collected by the routines that cannot show a window themselves.
using FolderMessages = std::vector<std::string>;

// The two per-user folders, from `--home DIR`, the environment variable PELVANE_HOME or
// the default ~/.local/share/pelvane-hockey/ (data root) with its "program" subfolder.
struct ProgramPaths {
    std::filesystem::path DataRoot;
    std::filesystem::path ProgramFolder;
};

// DIR of "--home DIR" or "--home=DIR" among the arguments, if given.
std::optional<std::string> FindHomeOption(int argc, const char* const* argv);
// The option wins over PELVANE_HOME, which wins over HOME. A relative DIR is taken from the
// current directory. Throws std::runtime_error when none of the three is given.
ProgramPaths ResolveProgramPaths(const std::optional<std::string>& homeOption, const char* pelvaneHomeEnv,
                                 const char* userHomeEnv);
// The same, reading the arguments and the environment.
ProgramPaths ResolveProgramPaths(int argc, const char* const* argv);

struct DataFolders {
    DataFolders() = default;
    explicit DataFolders(const ProgramPaths& paths)
        : ProgramFolder(paths.ProgramFolder), DefaultDataRoot(paths.DataRoot) {}

    std::filesystem::path ProgramFolder;
    // The data root to fall back on: the one the program paths name.
    std::filesystem::path DefaultDataRoot;
    // The data root in use (what the data-root file remembers, once settled).
    std::filesystem::path DataDrive;

    // League folders are texts ending in exactly one '/': they are compared, stored in
    // records and in the recent list as texts.
    std::string LeagueFolder;
    // Entries 1 to 30 are [0] to [29]; entry 1 is the active league.
    std::array<std::string, kRecentLeagueCount> RecentLeagues;
    // The league folder of entry 1 was not there when the list was read: LeagueFolder is a
    // stand-in for this run only (see InstallSampleLeague).
    bool ListedLeagueMissing = false;

    std::filesystem::path PhotoFolder;
    std::filesystem::path LogoFolder;
    std::filesystem::path RinksFolder;
    std::filesystem::path SoundsFolder;
    std::filesystem::path UniformsFolder;
    std::filesystem::path ArenasFolder;
};

// "<data root>/vossfield-data/Hockey" (existing folders found in any letter case).
std::filesystem::path HockeyFolder(const std::filesystem::path& dataRoot);
// The default league folder, "<data root>/vossfield-data/Hockey/Seasons/", as a league folder text.
std::string DefaultLeagueFolder(const std::filesystem::path& dataRoot);
// The recent-leagues list file "Hockey-Recent" of a data root.
std::filesystem::path RecentLeaguesFile(const std::filesystem::path& dataRoot);
// The data-root file "Vossfield-Hockey-Drive" in the program folder.
std::filesystem::path DataDriveFile(const std::filesystem::path& programFolder);

// Rewrites the data-root file with DataDrive. Throws platform::FileError.
void SaveDataDrive(const DataFolders& folders);
// Sets DataDrive from the data-root file, then SelectDataDrive. An empty or missing file is
// given the default data root; a malformed or unreadable one is reported and the default
// holds for this run only, the file left as it is.
void LoadDataDrive(DataFolders& folders, FolderMessages* messages = nullptr);
// Proves DataDrive can be entered (the default data root is created when missing). When it
// cannot, the default data root is used for this run and the change is reported; the
// data-root file is not rewritten. False when the fallback was taken.
bool SelectDataDrive(DataFolders& folders, FolderMessages* messages = nullptr);
// Creates the folder tree under DataDrive, sets the six media folders, brings the four edition
// stamps to EditionYear and sets NewsPainted to 0.
void CreateDataFolders(DataFolders& folders, int& NewsPainted, FolderMessages* messages = nullptr);
// LoadDataDrive, CreateDataFolders, then reads RecentLeagues and settles LeagueFolder. A league
// folder that is not there is reported, ListedLeagueMissing is set and the default league
// folder stands in until the start decides (InstallSampleLeague); neither the list nor its file
// is changed, and no folder is created in its place.
void LoadRecentLeagues(DataFolders& folders, int& NewsPainted, FolderMessages* messages = nullptr);
// Rewrites the recent list (normalised, duplicates left out), makes entry 1 the active league,
// creates it and sets the photo folder. Throws platform::FileError when the list cannot be
// written; nothing in memory changes then.
void SaveRecentLeagues(DataFolders& folders, std::uint8_t PrivateLeaguePhotoFolder);

// Creates that one folder; any failure is ignored. True when the folder exists afterwards.
bool EnsureFolderExists(const std::filesystem::path& TargetFolder);
// True when the folder exists and can be entered.
bool TestFolderExists(const std::filesystem::path& FolderToTest);
// Ends the text in exactly one '/' (cuts one doubled separator at most).
void NormalizeLeagueFolder(std::string& LeagueFolder);
// PhotoFolder := the shared "PlayerPhotos" folder, or with the league rules' private photo
// setting (1) its subfolder named after the league folder, created when missing.
void SetPlayerPhotosFolder(DataFolders& folders, std::uint8_t PrivateLeaguePhotoFolder);
// True when the file holds at least 10 bytes. A shorter file is deleted; a name that is not a
// bare file name, a missing file or any error gives false.
bool CheckMediaFileExists(const std::filesystem::path& MediaFolder, const std::string& MediaFileName);

// Rewrites the status file "Hockey-Status" at the top of a root folder with one text item
// ("Open" while the program runs, "Closed" after an orderly exit). Throws platform::FileError.
void WriteStatusFile(const std::filesystem::path& rootFolder, const std::string& state);

}  // namespace core
