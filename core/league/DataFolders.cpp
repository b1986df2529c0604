/*
 * Settles where the program keeps its data, makes the folder tree there, and reads and writes the
 * small text files that remember the data folder and the recent leagues. The results collect in
 * one DataFolders value that later steps build on: the data drive first, then the folders below
 * it, then the league list stored among them. Loading reports file trouble as messages and falls
 * back to defaults for the run, whereas the save functions let platform::FileError reach the
 * caller. A chosen folder that is missing is not recreated, but the default ones are.
 */
#include "core/league/DataFolders.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "core/records/DelimitedText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

std::string trimSpacesAndTabs(std::string_view s) { return platform::TrimChars(s, " \t"); }

constexpr const char* kDataRootName = "vossfield-data";
constexpr const char* kHockeyName = "Hockey";
constexpr const char* kSeasonsName = "Seasons";
constexpr const char* kDriveFileName = "Vossfield-Hockey-Drive";
constexpr const char* kRecentFileName = "Hockey-Recent";
constexpr const char* kStatusFileName = "Hockey-Status";

// Shorter entries of the recent list are not league folders (left-overs, blanks).
constexpr std::size_t kShortestLeagueEntry = 10;

void report(FolderMessages* messages, std::string text) {
    // With a null list the text is dropped, so callers may pass null when they want no messages.
    if (messages) messages->push_back(std::move(text));
}

// "/data/" has an empty file name and becomes "/data". The has_relative_path test ends the loop at
// the root, which is its own parent.
fs::path withoutTrailingSeparator(fs::path p) {
    while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

// Folder names compare without regard to letter case, as everywhere in the program.
bool sameDataFolder(const fs::path& a, const fs::path& b) {
    // Both sides are normalized as text first, so "/data/Hockey/" equals "/data/x/../hockey". The
    // disk is not consulted, and links are not followed.
    return platform::asciiLower(withoutTrailingSeparator(a.lexically_normal()).string()) ==
           platform::asciiLower(withoutTrailingSeparator(b.lexically_normal()).string());
}

// The program never works relative to the process's current directory: a file named
// without a full path means the folders were never settled.
const fs::path& requireFullPath(const fs::path& file) {
    if (!file.is_absolute()) throw platform::FileError(file, "the folder of this file is not set");
    // This hands back a reference to the argument, so a temporary passed in has to be used within
    // the same expression, as the save calls below do.
    return file;
}

std::string asFolderText(const fs::path& p) {
    std::string s = p.string();
    NormalizeLeagueFolder(s);
    return s;
}

// Brings one edition stamp to EditionYear; a stamp that already holds it is not touched.
void updateEditionStamp(const fs::path& folder, const std::string& name, FolderMessages* messages) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;  // the folder could not be made; nothing to stamp
    const fs::path file = platform::findInFolder(folder, name);
    try {
        DelimitedReader reader = DelimitedReader::fromFile(file);
        const double value = platform::LeadingNumber(reader.next().value_or(std::string()));
        if (value != EditionYear) DelimitedWriter().number(EditionYear).endStatement().save(file);
    } catch (const platform::FileError& e) {
        // A stamp that cannot be read or written costs a message, and the other folders are still
        // set up.
        report(messages, e.what());
    }
}

}  // namespace

std::optional<std::string> FindHomeOption(int argc, const char* const* argv) {
    const std::string prefix = "--home=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        // The first match wins. A "--home" with nothing after it matches neither form and is
        // passed over.
        if (arg == "--home" && i + 1 < argc && argv[i + 1]) return std::string(argv[i + 1]);
        if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
    }
    return std::nullopt;
}

ProgramPaths ResolveProgramPaths(const std::optional<std::string>& homeOption, const char* pelvaneHomeEnv,
                                 const char* userHomeEnv) {
    fs::path root;
    // An empty value counts as not given and falls through to the next source: "--home=" leaves
    // the choice to PELVANE_HOME, then to HOME.
    if (homeOption && !homeOption->empty()) {
        root = *homeOption;
    } else if (pelvaneHomeEnv && *pelvaneHomeEnv) {
        root = pelvaneHomeEnv;
    } else if (userHomeEnv && *userHomeEnv) {
        root = fs::path(userHomeEnv) / ".local" / "share" / "pelvane-hockey";
    } else {
        throw std::runtime_error(
            "No folder for the program's files: HOME is not set. Start with --home DIR "
            "or set PELVANE_HOME.");
    }
    // A relative root is fixed against the current directory once, here, so later paths are
    // absolute and pass requireFullPath. Started in /home/user, "--home games/" gives
    // /home/user/games and /home/user/games/program.
    root = withoutTrailingSeparator(fs::absolute(root).lexically_normal());
    return ProgramPaths{root, root / "program"};
}

ProgramPaths ResolveProgramPaths(int argc, const char* const* argv) {
    // getenv returns null for a variable that is not set, which the other overload tests for
    // before reading the text.
    return ResolveProgramPaths(FindHomeOption(argc, argv), std::getenv("PELVANE_HOME"), std::getenv("HOME"));
}

fs::path HockeyFolder(const fs::path& dataRoot) {
    return platform::findInFolder(platform::findInFolder(dataRoot, kDataRootName), kHockeyName);
}

std::string DefaultLeagueFolder(const fs::path& dataRoot) {
    // The result ends in '/', the same form NormalizeLeagueFolder gives the league folder.
    return asFolderText(platform::findInFolder(HockeyFolder(dataRoot), kSeasonsName));
}

fs::path RecentLeaguesFile(const fs::path& dataRoot) {
    return platform::findInFolder(HockeyFolder(dataRoot), kRecentFileName);
}

fs::path DataDriveFile(const fs::path& programFolder) {
    return platform::findInFolder(programFolder, kDriveFileName);
}

void SaveDataDrive(const DataFolders& folders) {
    DelimitedWriter()
        .text(trimSpacesAndTabs(folders.DataDrive.string()))
        .endStatement()
        .save(requireFullPath(DataDriveFile(folders.ProgramFolder)));
}

void LoadDataDrive(DataFolders& folders, FolderMessages* messages) {
    folders.DataDrive.clear();
    platform::ensureFolder(folders.ProgramFolder);
    const fs::path file = DataDriveFile(folders.ProgramFolder);

    std::string entry;
    // An unreadable file and an empty one both leave entry empty. The flag tells them apart,
    // because the default may be written over an empty file but not over one whose contents could
    // not be read.
    bool readable = true;
    try {
        DelimitedReader reader = DelimitedReader::fromFile(requireFullPath(file));
        entry = platform::fromStoredPath(trimSpacesAndTabs(reader.next().value_or(std::string())));
    } catch (const platform::FileError& e) {
        readable = false;
        report(messages, std::string(e.what()) + " The data folder " + folders.DefaultDataRoot.string() +
                             " is used for this run.");
    }

    if (!readable) {
        folders.DataDrive = folders.DefaultDataRoot;
    } else if (entry.empty()) {
        // A first start (or an empty file): remember the default, nothing is lost.
        folders.DataDrive = folders.DefaultDataRoot;
        try {
            SaveDataDrive(folders);
        } catch (const platform::FileError& e) {
            report(messages, e.what());
        }
    } else if (!fs::path(entry).is_absolute()) {
        // A drive letter or other text from elsewhere: keep the user's file, use the default now.
        report(messages, "The data folder \"" + entry + "\" named in " + file.string() +
                             " is not a full path. The data folder " + folders.DefaultDataRoot.string() +
                             " is used for this run.");
        folders.DataDrive = folders.DefaultDataRoot;
    } else {
        folders.DataDrive = withoutTrailingSeparator(fs::path(entry).lexically_normal());
    }
    // A named folder that is missing is replaced in memory alone. The drive file keeps its entry,
    // so the next run tries that folder again.
    SelectDataDrive(folders, messages);
}

// Returns true when the folder asked for opens. After a fallback it returns false even if the
// default folder works, and DataDrive has then changed.
bool SelectDataDrive(DataFolders& folders, FolderMessages* messages) {
    if (folders.DataDrive.empty()) folders.DataDrive = folders.DefaultDataRoot;
    // Only our own default folder is made here: a chosen folder that is missing is most
    // likely a disk that is not mounted, and must not be recreated empty.
    if (sameDataFolder(folders.DataDrive, folders.DefaultDataRoot))
        platform::ensureFolder(folders.DefaultDataRoot);
    if (TestFolderExists(folders.DataDrive)) return true;

    // When the default folder itself failed there is nothing to fall back to, so this step is
    // skipped and the message below is the one reported.
    if (!sameDataFolder(folders.DataDrive, folders.DefaultDataRoot)) {
        report(messages, "The data folder " + folders.DataDrive.string() +
                             " is not available. The data folder " + folders.DefaultDataRoot.string() +
                             " is used for this run.");
        folders.DataDrive = folders.DefaultDataRoot;
        platform::ensureFolder(folders.DataDrive);
    }
    if (!TestFolderExists(folders.DataDrive))
        report(messages, "The data folder " + folders.DataDrive.string() + " cannot be created or opened.");
    return false;
}

void CreateDataFolders(DataFolders& folders, int& NewsPainted, FolderMessages* messages) {
    if (trimSpacesAndTabs(folders.DataDrive.string()).empty()) folders.DataDrive = folders.DefaultDataRoot;

    // EnsureFolderExists makes one level at a time, so the data root, the Hockey folder and its
    // subfolders have to be made in this order.
    EnsureFolderExists(platform::findInFolder(folders.DataDrive, kDataRootName));
    const fs::path hockey = HockeyFolder(folders.DataDrive);
    EnsureFolderExists(hockey);
    const auto sub = [&](const char* name) {
        const fs::path p = platform::findInFolder(hockey, name);
        EnsureFolderExists(p);
        return p;
    };
    const fs::path photos = sub("PlayerPhotos");
    const fs::path logos = sub("TeamLogos");
    const fs::path rinks = sub("Rinks");
    const fs::path sounds = sub("Sounds");
    sub(kSeasonsName);
    const fs::path uniforms = sub("Uniforms");
    const fs::path arenas = sub("Arenas");

    // PhotoFolder goes back to the shared folder on every call. For a league with its own photos,
    // SetPlayerPhotosFolder has to run again afterwards.
    folders.PhotoFolder = photos;
    folders.LogoFolder = logos;
    folders.SoundsFolder = sounds;
    folders.UniformsFolder = uniforms;
    folders.RinksFolder = rinks;
    folders.ArenasFolder = arenas;

    // The stamps come after the folders, since a stamp whose folder does not exist is skipped.
    updateEditionStamp(sounds, "Hockey-Sound-Edition", messages);
    updateEditionStamp(arenas, "Hockey-Arenas-Edition", messages);
    updateEditionStamp(rinks, "Hockey-Rinks-Edition", messages);
    updateEditionStamp(logos, "Hockey-TeamLogos-Edition", messages);

    NewsPainted = 0;
}

void LoadRecentLeagues(DataFolders& folders, int& NewsPainted, FolderMessages* messages) {
    // The list lies below the data drive, so both earlier steps are run here again and a call does
    // not depend on the caller having done them.
    LoadDataDrive(folders, messages);
    CreateDataFolders(folders, NewsPainted, messages);

    // Cleared first, so that places beyond the end of a shorter list are empty rather than left
    // from an earlier load.
    folders.RecentLeagues.fill(std::string());
    const fs::path file = RecentLeaguesFile(folders.DataDrive);
    try {
        bool existed = true;
        DelimitedReader reader = DelimitedReader::fromFile(requireFullPath(file), &existed);
        // A missing list is created empty. requireFullPath has already thrown for a relative path,
        // so nothing is written into the current directory.
        if (!existed) platform::writeFileAtomic(file, std::string());
        for (std::size_t j = 0; j < kRecentLeagueCount; ++j) {
            auto item = reader.next();
            if (!item) break;
            folders.RecentLeagues[j] = platform::fromStoredPath(*item);
        }
    } catch (const platform::FileError& e) {
        report(messages, std::string(e.what()) + " The recent leagues are not read for this run.");
    }

    const std::string defaultLeague = DefaultLeagueFolder(folders.DataDrive);
    folders.ListedLeagueMissing = false;
    // The first entry is the active league. A blank or very short one, such as "/a/b", is replaced
    // by the default in both places, so the list and LeagueFolder agree.
    folders.LeagueFolder = folders.RecentLeagues[0];
    if (folders.LeagueFolder.size() < kShortestLeagueEntry) {
        folders.LeagueFolder = defaultLeague;
        folders.RecentLeagues[0] = defaultLeague;
    }
    NormalizeLeagueFolder(folders.LeagueFolder);

    if (TestFolderExists(folders.LeagueFolder)) return;
    if (!sameDataFolder(folders.LeagueFolder, defaultLeague)) {
        // Making an empty folder in its place would let the league loaders fill it with
        // defaults; the list keeps the entry for when the folder is back.
        report(messages, "The league folder " + folders.LeagueFolder + " is not available.");
        folders.LeagueFolder = defaultLeague;
        folders.ListedLeagueMissing = true;
    }
    // Just the default folder gets this far, chosen or as the fallback, so making it cannot put an
    // empty folder in the place of an absent league.
    if (!EnsureFolderExists(folders.LeagueFolder))
        report(messages, "The league folder " + folders.LeagueFolder + " cannot be created or opened.");
}

void SaveRecentLeagues(DataFolders& folders, std::uint8_t PrivateLeaguePhotoFolder) {
    // The work is done on a copy: if the save throws, the folders in memory stay as they were.
    auto entries = folders.RecentLeagues;
    DelimitedWriter writer;
    for (std::size_t j = 0; j < kRecentLeagueCount; ++j) {
        std::string& entry = entries[j];
        bool duplicate = false;
        if (j >= 1) {
            // Earlier entries are compared as they stand now, some already given their separator.
            const std::string key = platform::asciiLower(entry);
            for (std::size_t i = 0; i < j && !duplicate; ++i)
                duplicate = platform::asciiLower(entries[i]) == key;
        }
        // A skipped entry is missing from the file but keeps its place in memory: A, B, A, C is
        // written as A, B, C, while RecentLeagues still has four entries.
        if (entry.size() <= kShortestLeagueEntry || duplicate) continue;
        NormalizeLeagueFolder(entry);
        writer.text(entry).endStatement();
    }
    writer.save(requireFullPath(RecentLeaguesFile(folders.DataDrive)));

    folders.RecentLeagues = entries;
    // The first entry becomes the active league, so the chosen folder has to be at position 0
    // before the call.
    folders.LeagueFolder = entries[0];
    EnsureFolderExists(folders.LeagueFolder);
    // This takes the league's name from LeagueFolder, so it has to follow the assignment above.
    SetPlayerPhotosFolder(folders, PrivateLeaguePhotoFolder);
}

bool EnsureFolderExists(const fs::path& TargetFolder) {
    // A relative path would land in whatever the process's current directory happens to be.
    if (!TargetFolder.is_absolute()) return false;
    // An existing folder is no error for create_directory, so its outcome is ignored and the
    // answer comes from looking at the disk afterwards. Missing parents are not made, and the
    // result is then false.
    std::error_code ec;
    fs::create_directory(TargetFolder, ec);
    return fs::is_directory(TargetFolder, ec);
}

bool TestFolderExists(const fs::path& FolderToTest) {
    if (!FolderToTest.is_absolute()) return false;
    std::error_code ec;
    if (!fs::is_directory(FolderToTest, ec)) return false;
    // Opening the listing tests access as well as existence: a folder that cannot be listed counts
    // as absent, an empty one as present.
    fs::directory_iterator it(FolderToTest, ec);
    return !ec;
}

void NormalizeLeagueFolder(std::string& LeagueFolder) {
    // Ends the text in a slash: "/x" becomes "/x/", "/x//" becomes "/x/", and an empty string
    // becomes "/". At most one surplus slash is removed.
    if (LeagueFolder.empty() || LeagueFolder.back() != '/') LeagueFolder += '/';
    if (LeagueFolder.size() >= 2 && LeagueFolder.compare(LeagueFolder.size() - 2, 2, "//") == 0)
        LeagueFolder.pop_back();
}

void SetPlayerPhotosFolder(DataFolders& folders, std::uint8_t PrivateLeaguePhotoFolder) {
    const fs::path shared = platform::findInFolder(HockeyFolder(folders.DataDrive), "PlayerPhotos");
    // Set before any test, so each early return below leaves the shared folder in use.
    folders.PhotoFolder = shared;
    if (PrivateLeaguePhotoFolder != 1) return;

    std::string league = folders.LeagueFolder;
    // The closing slash has to go first, or the part after the last slash would be empty:
    // "/d/Seasons/East/" gives "East".
    if (!league.empty() && league.back() == '/') league.pop_back();
    const std::size_t slash = league.rfind('/');
    const std::string name = slash == std::string::npos ? league : league.substr(slash + 1);
    // Only a plain folder name may lead below the shared photo folder.
    if (!platform::isBareFileName(name)) return;
    folders.PhotoFolder = platform::findInFolder(shared, name);
    EnsureFolderExists(folders.PhotoFolder);
}

bool CheckMediaFileExists(const fs::path& MediaFolder, const std::string& MediaFileName) {
    const auto file = platform::joinBareName(MediaFolder, MediaFileName);
    if (!file) return false;
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) return false;
    const auto size = fs::file_size(*file, ec);
    // Tested before the size is used: on failure file_size returns the largest possible value,
    // which would pass as a big enough file.
    if (ec) return false;
    // A file shorter than 10 bytes is deleted and reported as missing, so this check can change
    // the disk.
    if (size >= 10) return true;
    fs::remove(*file, ec);
    return false;
}

// Failures are thrown to the caller; WriteStatusTolerantly in Session.cpp turns them into a
// message or drops them.
void WriteStatusFile(const fs::path& rootFolder, const std::string& state) {
    DelimitedWriter().text(state).endStatement().save(
        requireFullPath(platform::findInFolder(rootFolder, kStatusFileName)));
}

}  // namespace core
