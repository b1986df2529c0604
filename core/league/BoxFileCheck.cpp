/*
 * Tests whether the box file of each played game can be found and has a plausible length, and
 * gathers the misfits into one message. For a single game it can also read the schedule position
 * out of the box file. Both paths trim the stored name and look it up through FolderNames, which
 * tries the exact spelling before a listing that ignores letter case. Exceptions during a lookup
 * or a read become a fault text or nullopt, so one bad file does not stop the work on the others.
 */
#include "core/league/BoxFileCheck.h"

#include <array>
#include <exception>
#include <map>

#include "core/records/BoxFileLayout.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// Games past the fifth are counted but not named: with 8 faults the message names five and ends in
// "and 3 more".
constexpr std::size_t kGamesNamed = 5;

std::string storedName(const GameRecord& g) {
    // The explicit length 2 keeps the NUL among the trimmed characters; a view built from the bare
    // literal would end before it.
    return platform::TrimChars(g.BoxFile, std::string_view(" \0", 2));
}

std::string cityOf(const TeamTable& teams, int team) {
    // Team numbers start at 1, and one outside the table yields a text such as "team 40" instead
    // of an index past the end.
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return "team " + std::to_string(team);
    return platform::cp1252ToUtf8(
        platform::TrimChars(teams[static_cast<std::size_t>(team)].City, std::string_view(" \0", 2)));
}

// The league folder's files by their names in lower case, listed once and only when a box
// file is not found under its own spelling.
class FolderNames {
public:
    explicit FolderNames(fs::path folder) : folder_(std::move(folder)) {}
    struct Found {
        fs::path file;
        std::uintmax_t length = 0;
    };
    // The file a stored name means, and its length; nullopt when there is none in any spelling.
    // A file under its own spelling is measured once and looked up no further.
    std::optional<Found> find(const std::string& name) {
        if (const auto length = platform::existingFileLength(folder_ / name))
            return Found{folder_ / name, *length};
        if (!listed_) {
            // emplace keeps the first of two entries that differ only in letter case. The flag is
            // set after the loop, so a listing that throws is tried again at the next lookup.
            for (const std::string& entry : platform::folderEntryNames(folder_))
                byLower_.emplace(platform::asciiLower(entry), entry);
            listed_ = true;
        }
        const auto it = byLower_.find(platform::asciiLower(name));
        if (it == byLower_.end()) return std::nullopt;
        const fs::path file = folder_ / it->second;
        const auto length = platform::existingFileLength(file);
        if (!length) return std::nullopt;
        return Found{file, *length};
    }

private:
    fs::path folder_;
    bool listed_ = false;
    std::map<std::string, std::string> byLower_;
};

// What keeps the game's box score from being shown; empty when nothing does.
std::string boxFileFault(FolderNames& names, const std::string& name) {
    if (name.empty()) return "no box score file is named";
    std::string quoted = platform::anyToUtf8(name);
    quoted.insert(quoted.begin(), '"');
    quoted.push_back('"');
    // The name comes from a record and is about to be joined to the league folder, so anything but
    // a bare name is turned away before the disk is touched.
    if (!platform::isBareFileName(name)) return quoted + " is not a file name of the league folder";
    try {
        const auto found = names.find(name);
        if (!found) return quoted + " is missing";
        const std::uintmax_t length = found->length;
        if (length == 0) return quoted + " is empty";
        if (length < kBoxFileShortest)
            return quoted + " is " + std::to_string(length) + " bytes long, too short for a box score";
        if (length > kBoxFileLength)
            return quoted + " is " + std::to_string(length) + " bytes long, longer than a box score file (" +
                   std::to_string(kBoxFileLength) + " bytes)";
    } catch (const std::exception& e) {
        return quoted + " cannot be read (" + e.what() + ")";
    }
    return {};
}

}  // namespace

std::string GameNamed(const GameRecord& game, const TeamTable& teams) {
    return cityOf(teams, game.VisitorTeam) + " at " + cityOf(teams, game.HomeTeam) + " on " +
           std::to_string(game.Month) + "/" + std::to_string(game.Day);
}

std::optional<std::string> UnreadableBoxFilesNote(const fs::path& leagueFolder,
                                                  const std::vector<GameRecord>& playedGames,
                                                  const TeamTable& teams) {
    // One object serves the whole loop, so its listing of the folder is reused from game to game.
    FolderNames names(leagueFolder);
    std::vector<std::string> faults;
    std::size_t count = 0;
    for (const GameRecord& g : playedGames) {
        const std::string fault = boxFileFault(names, storedName(g));
        if (fault.empty()) continue;
        // The count rises for every fault, while the text is built for the first few.
        if (++count <= kGamesNamed) faults.push_back(GameNamed(g, teams) + " (" + fault + ")");
    }
    if (count == 0) return std::nullopt;
    std::string text = std::to_string(count) + (count == 1 ? " played game has" : " played games have") +
                       " no box score to show: ";
    for (std::size_t i = 0; i < faults.size(); ++i) text += (i == 0 ? "" : "; ") + faults[i];
    if (count > faults.size()) text += "; and " + std::to_string(count - faults.size()) + " more";
    return text + (count == 1
                       ? ". The box score window and the league's web site leave it out; restore the "
                         "file from a copy of the league to show it again."
                       : ". The box score window and the league's web site leave them out; restore the "
                         "files from a copy of the league to show them again.");
}

std::optional<int> ScheduleIndexInBoxFile(const fs::path& leagueFolder, const GameRecord& played) {
    const std::string name = storedName(played);
    if (!platform::isBareFileName(name)) return std::nullopt;
    FolderNames names(leagueFolder);
    // The buffer spans kBoxFileGameKind through kBoxFileScheduleGame inclusive, so a single read
    // fetches both the schedule index and, as the last byte, the flag tested below.
    std::array<std::uint8_t, kBoxFileScheduleGame + 1 - kBoxFileGameKind> head{};
    try {
        const auto found = names.find(name);
        // A short read is refused as a whole; otherwise the zeros the buffer started with would
        // pass for file contents.
        if (!found ||
            platform::readFileAt(found->file, kBoxFileGameKind, head.data(), head.size()) < head.size())
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (head.back() != 'Y') return std::nullopt;
    const std::size_t at = kBoxFileScheduleIndex - kBoxFileGameKind;
    // Low byte first, then read as a signed 16-bit number: bytes 0x2C 0x01 give 300.
    return static_cast<std::int16_t>(head[at] | (head[at + 1] << 8));
}

}  // namespace core
