/*
 * Unpacks the stock rinks, sounds and logos archives from the install folder into the shared media
 * folders, and writes stock picture names into the records of active teams. Unpacking either
 * replaces files or adds only those a folder lacks, and a problem with one archive does not keep
 * the others from being tried. The two assign commands load a team, change its record and save it
 * before moving to the next. Cities are trimmed before the stock name tables are searched, because
 * those compare exactly.
 */
#include "tools/mods/StockMedia.h"

#include <set>

#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "tools/dev/TeamSide.h"
#include "tools/mods/StockCityNames.h"

namespace tools {

namespace {

// Reduces a stored path to its last part, the name the file has after flattened unpacking.
std::string bareEntry(const std::string& stored) {
    return std::filesystem::path(platform::fromStoredPath(stored)).filename().string();
}

const char* archiveName(StockKind kind) {
    switch (kind) {
        case StockKind::Rinks:
            return kStockRinksArchive;
        case StockKind::Logos:
            return kStockLogosArchive;
        default:
            return kStockSoundsArchive;
    }
}

// Sets the order in which archives are unpacked and so the order of the problem lines shown to the
// user.
constexpr StockKind kAllKinds[] = {StockKind::Rinks, StockKind::Sounds, StockKind::Logos};

}  // namespace

std::filesystem::path StockArchivePath(const std::filesystem::path& installFolder, StockKind kind) {
    return installFolder / archiveName(kind);
}

// The result refers into `media`, so it is good only while that object lives.
const std::filesystem::path& StockFolder(StockKind kind, const ModMediaFolders& media) {
    switch (kind) {
        case StockKind::Rinks:
            return media.Rinks;
        case StockKind::Logos:
            return media.Logos;
        default:
            return media.Sounds;
    }
}

StockUnpackResult UnpackStock(const std::filesystem::path& installFolder, StockKind kind,
                              const ModMediaFolders& media, bool overwrite) {
    StockUnpackResult result;
    const std::filesystem::path archive = StockArchivePath(installFolder, kind);
    const std::filesystem::path& folder = StockFolder(kind, media);
    // Without the folder there is nowhere to unpack to, so the archive is not even opened.
    if (!platform::ensureFolder(folder)) {
        result.Problems.push_back(std::string(archiveName(kind)) + ": the folder " + folder.string() +
                                  " cannot be made");
        return result;
    }
    std::string error;
    // No rules are passed in this case, so files already in the folder are not held back.
    if (overwrite) {
        if (!platform::UnzipFlattened(archive, folder, "", result.Written, error))
            result.Problems.push_back(std::string(archiveName(kind)) + ": " + error);
        return result;
    }
    // The files the folder already holds are kept; the rest come out of one pass over the
    // archive. Unpacked a file at a time, the archive's whole directory was read again for each
    // file, so a first start spent most of its time on the rinks archive alone.
    std::set<std::string> present;
    // Names are compared in lower case, so a "boston1.JPG" in the folder keeps the archive's
    // "Boston1.jpg" from being written beside or over it.
    for (const std::string& name : platform::folderEntryNames(folder))
        present.insert(platform::asciiLower(name));
    platform::UnzipRules rules;
    // Holds `present` by reference, which works because the set outlives the unpacking call below.
    // The set is not added to during the pass, so it shows the folder as it was beforehand.
    rules.takes = [&present](const std::string& name) {
        return present.count(platform::asciiLower(name)) == 0;
    };
    if (!platform::UnzipFlattened(archive, folder, "", result.Written, error, rules))
        result.Problems.push_back(std::string(archiveName(kind)) + ": " + error);
    return result;
}

StockUnpackResult UnpackAllStock(const std::filesystem::path& installFolder, const ModMediaFolders& media,
                                 bool overwrite) {
    StockUnpackResult all;
    for (StockKind kind : kAllKinds) {
        StockUnpackResult one = UnpackStock(installFolder, kind, media, overwrite);
        all.Written.insert(all.Written.end(), one.Written.begin(), one.Written.end());
        all.Problems.insert(all.Problems.end(), one.Problems.begin(), one.Problems.end());
    }
    return all;
}

// One file with a stock name is enough for false, whatever it contains. An archive that cannot be
// listed is passed over, so when none can be read the answer is true.
bool NoStockMediaInstalled(const std::filesystem::path& installFolder, const ModMediaFolders& media) {
    for (StockKind kind : kAllKinds) {
        std::vector<std::string> names;
        std::string error;
        if (!platform::ZipEntryNames(StockArchivePath(installFolder, kind), names, error)) continue;
        for (const std::string& stored : names) {
            const std::string name = bareEntry(stored);
            if (!name.empty() && platform::existsInFolder(StockFolder(kind, media), name)) return false;
        }
    }
    return true;
}

std::string StockReinstallText(const StockUnpackResult& result) {
    if (result.ok()) return "Reinstall Complete!";
    std::string text = "Reinstall failed:";
    for (const std::string& p : result.Problems) text += "\n" + p;
    return text;
}

std::string StockVerticalRink(const std::string& city) {
    // Goes through the table first: "Detroit " is trimmed and becomes "Detroit3.jpg", while a city
    // not listed, such as "Boston", becomes "Boston.jpg".
    std::string name = StockRinkBase(platform::TrimSpaces(city));
    if (name.size() < 3 || name.substr(name.size() - 3) != "jpg") name += ".jpg";
    return name;
}

// Takes the upright picture's file name, not a city, and cuts its last four characters as the
// extension. "Colorado3.jpg" becomes "ColoradoA-h.jpg" through the table and "Boston.jpg" becomes
// "Boston-h.jpg". A name shorter than four characters gives just "-h.jpg".
std::string StockHorizontalRink(const std::string& vertical) {
    return StockHorizontalRinkBase(vertical.substr(0, vertical.size() >= 4 ? vertical.size() - 4 : 0)) +
           "-h.jpg";
}

std::string FindStockLogo(const std::filesystem::path& logoFolder, const std::string& city) {
    const std::string c = platform::TrimSpaces(city);
    // The order is the preference: for "Boston" it tries Boston.jpg, then Boston1.jpg, Boston2.jpg
    // and Boston3.jpg, and the first one found is returned as a bare name.
    for (const std::string& name : {StockLogoName(c), c + "1.jpg", c + "2.jpg", c + "3.jpg"}) {
        platform::PhotoFileRule rule;
        // A file under 100 bytes is too small to count as a logo, so the search moves on to the
        // next name.
        rule.minBytes = 100;
        rule.kinds = platform::kAllPictures;
        if (platform::FindPhotoFile(logoFolder, name, rule)) return name;
    }
    return {};
}

namespace {

// Every team is loaded from the league's files: with the folder gone each one would read as a
// blank team, so the user hears once that the folder is gone and nothing is changed.
bool leagueFolderGone(const TeamToolTarget& target, DevPrompter& prompter) {
    std::error_code ec;
    // A folder that cannot be examined counts as gone too, since the error code form returns false
    // instead of throwing.
    if (std::filesystem::is_directory(target.League.LeagueFolder, ec)) return false;
    prompter.message("The league folder " + target.League.LeagueFolder.string() +
                     " is no longer there: no team was changed. Put it back, or open another league.");
    return true;
}

}  // namespace

void AssignStockRinksCommand(const TeamToolTarget& target, DevPrompter& prompter) {
    if (leagueFolderGone(target, prompter)) return;
    {
        // The inner block ends the wait cursor before the closing message is shown.
        WaitCursor wait(prompter);
        detail::TeamSide side(target);
        for (int t = 1; t <= core::kMaxTeams; ++t) {
            if (target.League.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
            side.loadTeam(t);
            // Changed only after loadTeam, which reads the team from its files; the save below
            // then stores the loaded team with the new names.
            core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
            team.VerticalIceFile = StockVerticalRink(team.City);
            // Derived from the upright name just set, so these two lines cannot change places.
            team.HorizontalIceFile = StockHorizontalRink(team.VerticalIceFile);
            core::SaveTeam(side.load);
        }
    }
    prompter.message("Assignment Complete!");
}

void AssignStockLogosCommand(const TeamToolTarget& target, const std::filesystem::path& logoFolder,
                             DevPrompter& prompter) {
    if (leagueFolderGone(target, prompter)) return;
    {
        WaitCursor wait(prompter);
        detail::TeamSide side(target);
        for (int t = 1; t <= core::kMaxTeams; ++t) {
            if (target.League.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
            side.loadTeam(t);
            core::TeamRecord& team = target.League.Teams[static_cast<std::size_t>(t)];
            // A copy, not a reference, taken after the load and before the first change, so that
            // it can undo the uniform names as well as the logo.
            const core::TeamRecord stored = team;
            const std::string city = platform::TrimSpaces(team.City);
            team.UniformFiles[0] = "Uni-Road-" + city + ".jpg";
            team.UniformFiles[1] = "Uni-Home-" + city + ".jpg";
            const std::string logo = FindStockLogo(logoFolder, city);
            // Without a logo nothing of this team is saved, its uniform names included, and the
            // loop goes on with the next team.
            if (logo.empty()) {
                team.LogoFile = city + ".jpg";
                prompter.message("Unable to find logo: " + city + ".jpg");
                team = stored;  // this team is left as its files hold it
                continue;
            }
            team.LogoFile = logo;
            core::SaveTeam(side.load);
        }
    }
    prompter.message("Assignment Complete!");
}

}  // namespace tools
