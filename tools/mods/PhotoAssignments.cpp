/*
 * Saves the players' photo names in a file of 150-byte records and puts them back later. A player
 * is found again by first name, last name, games played and tenths of ice time, not by his number,
 * so the player order may change in between. Saving and restoring must round the ice time alike,
 * or the records no longer match. The two commands add the questions and turn exceptions into
 * messages.
 */
#include "tools/mods/PhotoAssignments.h"

#include <cmath>

#include "core/records/PlayerFile.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace tools {

namespace {

// Cuts or fills with blanks to exactly `width`, because names read from the file keep their
// padding: "Bob" must become 3 letters and 12 blanks to match.
std::string padded(const std::string& s, std::size_t width) {
    std::string out = s.substr(0, std::min(s.size(), width));
    out.append(width - out.size(), ' ');
    return out;
}

std::filesystem::path fileIn(const std::filesystem::path& leagueFolder) {
    return platform::findInFolder(leagueFolder, kPhotoAssignmentsFileName);
}

}  // namespace

std::int16_t IceTenthsOf(std::int32_t seconds) {
    const double tenths = std::nearbyint(static_cast<double>(seconds) / 10.0);  // ties to even
    // Clamped while still a double, since casting a value outside the 16-bit range is undefined.
    // 400000 seconds give 40000 tenths, stored as 32767; a restore clamps the same way and still
    // matches.
    return static_cast<std::int16_t>(std::clamp(tenths, -32768.0, 32767.0));
}

PhotoAssignmentRecord PhotoAssignmentOf(const core::PlayerRecord& player, const core::TeamTable& teams) {
    PhotoAssignmentRecord r;
    r.FirstName = player.FirstName;
    r.LastName = player.LastName;
    const int t = player.TeamNumber;
    // Team 99 is written as "FA". A number outside both ranges, or past the end of the table,
    // leaves the team texts empty, which does no harm to a restore as it never compares them.
    if (t == 99) {
        r.TeamName = "FA";
        r.TeamAbbreviation = "FA";
    } else if (((t >= 1 && t <= 80) || (t >= 201 && t <= 240)) && t < static_cast<int>(teams.size())) {
        r.TeamName = teams[static_cast<std::size_t>(t)].City;
        r.TeamAbbreviation = teams[static_cast<std::size_t>(t)].Abbreviation;
    }
    r.IceTenths = IceTenthsOf(player.stats(1).IceSeconds);
    r.GamesPlayed = player.stats(1).GamesPlayed;
    r.PhotoName = player.PhotoName;
    return r;
}

void SavePhotoAssignments(const std::filesystem::path& leagueFolder, const core::LeaguePlayers& players,
                          const core::TeamTable& teams) {
    platform::Bytes out;
    // Entry 0 is not a player, so player p goes to record p - 1. The empty table is tested because
    // 0 - 1 would wrap round.
    const std::size_t count = players.empty() ? 0 : players.size() - 1;
    // The zero fill covers the bytes no field reaches, from 87 on. Two players take 300 bytes here
    // and 150 + 117 = 267 after the final cut.
    out.assign(count * PhotoAssignmentRecord::kLength, 0);
    for (std::size_t p = 1; p <= count; ++p) {
        const PhotoAssignmentRecord r = PhotoAssignmentOf(players[p], teams);
        std::uint8_t* at = out.data() + (p - 1) * PhotoAssignmentRecord::kLength;
        // These offsets and widths are repeated in ReadPhotoAssignments and must change together
        // with it.
        platform::putText(at, 0, 15, r.FirstName);
        platform::putText(at, 15, 15, r.LastName);
        platform::putText(at, 30, 20, r.TeamName);
        platform::putText(at, 50, 3, r.TeamAbbreviation);
        platform::putI16(at, 53, r.IceTenths);
        platform::putI16(at, 55, r.GamesPlayed);
        platform::putText(at, 57, 30, r.PhotoName);
    }
    // The last record ends after its written bytes.
    if (count > 0) out.resize((count - 1) * PhotoAssignmentRecord::kLength + PhotoAssignmentRecord::kWritten);
    platform::writeFileAtomic(fileIn(leagueFolder), out);
}

std::vector<PhotoAssignmentRecord> ReadPhotoAssignments(const std::filesystem::path& leagueFolder) {
    bool existed = false;
    platform::Bytes bytes =
        platform::readWholeFile(fileIn(leagueFolder), &existed, kPhotoAssignmentsMaxBytes);
    std::vector<PhotoAssignmentRecord> out;
    // No file yields an empty list, not an error.
    if (!existed) return out;
    // A short last record still counts when enough of it is there: 267 bytes give 1.78 + 0.7, so 2
    // records, while 44 bytes give 0.99, so none.
    const auto count =
        static_cast<std::size_t>(static_cast<double>(bytes.size()) / PhotoAssignmentRecord::kLength + 0.7);
    // Fills a short last record with zeros, or drops a tail too small to count, so that every read
    // below stays inside the buffer.
    bytes.resize(count * PhotoAssignmentRecord::kLength, 0);
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* at = bytes.data() + k * PhotoAssignmentRecord::kLength;
        PhotoAssignmentRecord r;
        // Names are compared in full, so they are kept with their padding.
        r.FirstName = std::string(reinterpret_cast<const char*>(at), 15);
        r.LastName = std::string(reinterpret_cast<const char*>(at + 15), 15);
        r.TeamName = platform::getText(at, 30, 20);
        r.TeamAbbreviation = platform::getText(at, 50, 3);
        r.IceTenths = platform::getI16(at, 53);
        r.GamesPlayed = platform::getI16(at, 55);
        r.PhotoName = platform::getText(at, 57, 30);
        out.push_back(std::move(r));
    }
    return out;
}

int RestorePhotoAssignments(const std::filesystem::path& leagueFolder, core::LeaguePlayers& players) {
    const std::vector<PhotoAssignmentRecord> records = ReadPhotoAssignments(leagueFolder);
    std::vector<core::PlayerToWrite> changed;
    for (std::size_t p = 1; p < players.size(); ++p) {
        core::PlayerRecord& player = players[p];
        const std::string first = padded(player.FirstName, 15);
        const std::string last = padded(player.LastName, 15);
        const std::int16_t tenths = IceTenthsOf(player.stats(1).IceSeconds);
        // The first matching record wins, so two players with equal names, games and tenths both
        // receive the photo of the earlier one.
        for (const PhotoAssignmentRecord& r : records) {
            if (r.LastName != last || r.FirstName != first || r.IceTenths != tenths ||
                r.GamesPlayed != player.stats(1).GamesPlayed)
                continue;
            // The record has room for 30 characters, but only the first 25 are given to the
            // player.
            player.PhotoName = r.PhotoName.substr(0, std::min<std::size_t>(r.PhotoName.size(), 25));
            // Points into `players`, which must not be resized before writePlayers has run.
            changed.push_back({p, &player});
            break;
        }
    }
    if (!changed.empty()) core::writePlayers(leagueFolder, changed);
    return static_cast<int>(changed.size());
}

void SavePhotoAssignmentsCommand(core::League& league, DevPrompter& prompter) {
    if (!prompter.question("Save player photo assignments?")) return;
    try {
        // Lives only inside the try block, so it is gone before either message appears.
        WaitCursor wait(prompter);
        SavePhotoAssignments(league.LeagueFolder, league.Players, league.Teams);
    } catch (const std::exception& e) {
        prompter.message(std::string("Player photo assignments not saved: ") + e.what());
        return;
    }
    prompter.message("Player photo assignments saved!");
}

bool RestorePhotoAssignmentsCommand(core::League& league, DevPrompter& prompter) {
    const auto length = platform::existingFileLength(fileIn(league.LeagueFolder));
    // Tested before the question, so the user is not asked about a file with nothing in it. At 100
    // bytes the reader already finds one record, as 0.67 + 0.7 exceeds 1.
    if (!length || *length < 100) {
        const std::string folder = league.LeagueFolder.string();
        // A file there but too short for one assignment is named as what it is, not as missing.
        if (length)
            prompter.message("The Photo-Assignments file in " + folder + " holds no assignment (it is " +
                             std::to_string(*length) + " bytes long)!");
        else
            prompter.message("Photo-Assignments file not found in " + folder + "!",
                             "Photo-Assignments file not found!");
        return false;
    }
    if (!prompter.question("Restore player photo assignments?")) return false;
    try {
        WaitCursor wait(prompter);
        RestorePhotoAssignments(league.LeagueFolder, league.Players);
    } catch (const std::exception& e) {
        prompter.message(std::string("Player photo assignments not restored: ") + e.what());
        return false;
    }
    prompter.message("Player photo assignments restored!");
    return true;
}

}  // namespace tools
