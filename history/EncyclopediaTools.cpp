/*
 * Maintains the two files of an encyclopedia slot, one of player seasons and one of team seasons,
 * and builds the questions asked before they are changed. The routines keep no state between
 * calls: each reads the records it needs, works on them in memory and writes to the file. Seasons
 * are addressed by their one-based position in the file. Deleting marks a record where it stands,
 * so positions hold, while cleaning closes gaps and makes positions found earlier stale. Renaming
 * a slot copies its files first and changes the caller's name array last. Adding seasons reads
 * league folders and appends to the slot.
 */
#include "history/EncyclopediaTools.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>
#include <tuple>

#include "core/records/PlayerFile.h"
#include "core/records/RulesRecord.h"
#include "core/records/TeamRecord.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace history {

namespace fs = std::filesystem;
using core::PlayerRecord;
using core::TeamRecord;

namespace messages {
std::string eraseQuestion(const std::string& slotName) {
    return "Delete the current encyclopedia: " + slotName + "?";
}
std::string eraseConfirmation(const std::string& slotName) {
    return "Please confirm. Delete the current encyclopedia: " + slotName + "?";
}
std::string addQuestion(bool players, bool teams, const std::string& slotName) {
    // With neither flag set this reads "TEAM", so the caller has to make sure that at least one
    // kind is chosen.
    const std::string kinds = players && teams ? "PLAYER and TEAM" : players ? "PLAYER" : "TEAM";
    return "Add " + kinds + " data to the encyclopedia " + slotName + "?";
}
std::string abbreviationQuestion(const std::string& oldAbbreviation, const std::string& newAbbreviation) {
    // The old abbreviation is shown exactly as given, which is also how renameAbbreviation
    // compares it; the new one is trimmed.
    return "Confirm: Change All Players With '" + oldAbbreviation + "' to '" +
           platform::TrimSpaces(newAbbreviation) + "?";
}
std::string playerNameQuestion(const std::string& oldFirst, const std::string& oldLast,
                               const std::string& newFirst, const std::string& newLast) {
    auto t = [](const std::string& s) { return platform::TrimSpaces(s); };
    return "Confirm: Change All Players With '" + t(oldFirst) + " " + t(oldLast) + "' to '" + t(newFirst) +
           " " + t(newLast) + "'";
}
}  // namespace messages

namespace {

// Folds ASCII letters only; used for slot names, which renameSlot compares with a name folded the
// same way.
std::string upperTrim(const std::string& s) { return platform::AsciiUpper(platform::TrimSpaces(s)); }

// Player names are record text: their accented letters have capitals too ("Zoë", "ZOË").
std::string nameUpperTrim(const std::string& s) { return platform::Cp1252Upper(platform::TrimSpaces(s)); }

// Lays the seasons end to end, season i at byte i * kHistoryRecordLength, so the result is an
// exact file image. An empty list gives an empty image.
platform::Bytes packPlayers(const std::vector<PlayerRecord>& seasons) {
    platform::Bytes out(seasons.size() * core::kHistoryRecordLength, 0);
    for (std::size_t i = 0; i < seasons.size(); ++i)
        core::packPlayerInto(seasons[i], out.data() + i * core::kHistoryRecordLength);
    return out;
}

}  // namespace

SeasonList buildSeasonList(const core::HistorySlotFiles& files) {
    // Reading a slot leaves its two files behind, as every reader's open always did.
    core::appendPlayerSeasons(files.PlayerFile, {});
    core::appendTeamSeasons(files.TeamFile, {});
    // Year to (player seasons, team seasons). The map's order puts the years in ascending order in
    // the list, and a year enters it only when a season counts, so one of the two numbers is above
    // zero.
    std::map<int, std::pair<int, int>> years;
    for (const PlayerRecord& p : core::readPlayerHistory(files.PlayerFile).Seasons)
        if (core::countsAsPlayerSeason(p)) ++years[p.BaseYear].first;
    for (const TeamRecord& t : core::readTeamHistory(files.TeamFile).Seasons)
        if (core::countsAsTeamSeason(t)) ++years[t.SeasonYear].second;
    SeasonList list;
    for (const auto& [year, counts] : years) {
        const auto [players, teams] = counts;
        std::string entry = std::to_string(year);
        if (players > 0 && teams > 0)
            entry += " (Players-" + std::to_string(players) + ", Teams-" + std::to_string(teams) + ")";
        else if (players > 0)
            entry += " (Players-" + std::to_string(players) + ")";
        else
            entry += " (Team-" + std::to_string(teams) + ")";
        list.Entries.push_back(entry);
    }
    if (list.Entries.empty()) {
        list.Entries.push_back(messages::kNone);
        list.Text = messages::kNone;
    } else {
        // Taken before the summary entry is added, so three years give "Seasons: All 3" as the
        // fourth entry and "Seasons:3" as the text.
        const std::string n = std::to_string(list.Entries.size());
        list.Entries.push_back("Seasons: All " + n);
        list.Text = "Seasons:" + n;
    }
    return list;
}

// Reads back the entries buildSeasonList writes, so the two must change together. "1995
// (Players-3, Teams-2)" gives "1995" twice. "None" has to be tested first, or its four letters
// would be returned as a year.
std::optional<std::pair<std::string, std::string>> pickedYears(const std::string& entry) {
    if (entry == messages::kNone) return std::nullopt;
    if (entry.rfind("Seasons", 0) == 0) return std::pair<std::string, std::string>{"", ""};
    const std::string year = entry.substr(0, 4);
    return std::pair<std::string, std::string>{year, year};
}

std::size_t deletePlayerSeasons(const fs::path& playerFile, const std::vector<std::size_t>& records) {
    auto seasons = core::readPlayerHistory(playerFile).Seasons;
    std::size_t marked = 0;
    for (std::size_t r : records) {
        // Record numbers start at 1, so 0 is passed over as well as numbers past the end. A number
        // given twice is counted twice.
        if (r < 1 || r > seasons.size()) continue;
        seasons[r - 1].TeamNumber = 0;
        ++marked;
    }
    // With nothing marked the file is not written at all.
    if (marked > 0) {
        // Keep a short last record's length as it was: only whole records are rewritten.
        platform::Bytes image = platform::readWholeFile(playerFile);
        const platform::Bytes packed = packPlayers(seasons);
        // The smaller of the two sizes bounds the copy, so the image keeps its length: bytes past
        // the packed records stay as read, and packed bytes past the end of the image are dropped.
        std::copy_n(packed.begin(), std::min(packed.size(), image.size()), image.begin());
        platform::writeFileAtomic(playerFile, image);
    }
    return marked;
}

std::size_t deleteTeamSeasons(const fs::path& teamFile, const std::vector<std::size_t>& records) {
    const auto seasons = core::readTeamHistory(teamFile).Seasons;
    std::size_t marked = 0;
    for (std::size_t r : records) {
        if (r < 1 || r > seasons.size()) continue;
        TeamRecord t = seasons[r - 1];
        t.Active = 0;
        // Each record is written by its own call, unlike the single write for players, so a
        // failure partway leaves the earlier ones marked. The number passed on is one-based, while
        // the vector index is one less.
        core::rewriteTeamSeason(teamFile, r, t);
        ++marked;
    }
    return marked;
}

std::size_t cleanPlayerHistory(const fs::path& playerFile) {
    const auto length = platform::existingFileLength(playerFile);
    // A missing file has no length and returns here too, before anything is read or written.
    if (!length || *length < 1000) return 0;
    const auto seasons = core::readPlayerHistory(playerFile).Seasons;
    using Key = std::tuple<std::string, std::string, int, long, int, int, long, int, int>;
    std::set<Key> seen;
    std::vector<PlayerRecord> kept;
    for (const PlayerRecord& p : seasons) {
        auto pad = [](std::string s) {
            // Fixes names at 15 characters before they are compared, so "Roy" and "Roy  " are
            // equal and anything past the fifteenth character is ignored. Leading blanks still
            // make a difference.
            s.resize(15, ' ');
            return platform::Cp1252Upper(s);
        };
        const auto& a = p.stats(1);
        const auto& b = p.stats(2);
        const Key key{pad(p.FirstName), pad(p.LastName), p.BaseYear, a.IceSeconds,    a.Goals,
                      a.PenaltyMinutes, b.IceSeconds,    b.Goals,    b.PenaltyMinutes};
        // The insert succeeds only for a key not seen before, which keeps the first season of each
        // group and the file order of those kept.
        if (seen.insert(key).second) kept.push_back(p);
    }
    // The file is rewritten even when no repeat was found. Seasons after a removed one move up, so
    // record numbers obtained earlier must be looked up again.
    platform::writeFileAtomic(playerFile, packPlayers(kept));
    return seasons.size() - kept.size();
}

void eraseSlot(const core::HistorySlotFiles& files) {
    std::error_code ec;
    for (const fs::path& f : {files.PlayerFile, files.TeamFile}) {
        // Removing a file that does not exist is no error here, so a slot with one or no file can
        // be erased. The player file goes first and is already gone if the team file then fails.
        fs::remove(f, ec);
        if (ec) throw platform::FileError(f, ec.message());
    }
}

void emptySlot(const core::HistorySlotFiles& files) {
    // Writing zero bytes instead of removing leaves both files present with no records.
    for (const fs::path& f : {files.PlayerFile, files.TeamFile})
        platform::writeFileAtomic(f, platform::Bytes{});
}

RenameOutcome renameSlot(const fs::path& folder, std::array<std::string, core::kHistorySlotCount>& names,
                         int slot, const std::string& newName) {
    RenameOutcome out;
    const std::string name = platform::TrimSpaces(newName);
    // Must come before any use of slot as an index, since slot - 1 addresses the names array.
    if (slot < 1 || slot > core::kHistorySlotCount) {
        out.Refusal = "There is no encyclopedia " + std::to_string(slot) + ".";
        return out;
    }
    // The empty test guards name[0]. The comparison is unsigned so that accented letters, whose
    // bytes are above 127, are not taken for negative values and refused.
    if (name.empty() || static_cast<unsigned char>(name[0]) < static_cast<unsigned char>('3')) {
        out.Refusal = "An encyclopedia name must begin with a letter or a digit from 3 to 9.";
        return out;
    }
    if (name.size() > 20 || !platform::isBareFileName(name)) {
        out.Refusal = "'" + name +
                      "' cannot be an encyclopedia name: it must be one file name of at most 20 characters.";
        return out;
    }
    for (int k = 1; k <= core::kHistorySlotCount; ++k)
        if (k != slot && upperTrim(names[static_cast<std::size_t>(k - 1)]) == platform::AsciiUpper(name)) {
            out.Refusal = "Encyclopedia " + std::to_string(k) + " already has the name '" + name + "'.";
            return out;
        }
    std::string& stored = names[static_cast<std::size_t>(slot - 1)];
    // Files are named in upper case, so "Nhl" and "NHL" stand for the same pair. Copying would
    // then put the files onto themselves, so only the stored name changes.
    const bool sameFiles = upperTrim(stored) == platform::AsciiUpper(name);
    if (!sameFiles) {
        // When no files can be named for the old slot, both sources stay empty paths, nothing is
        // staged and the new name is still accepted.
        const auto old = core::historySlotFiles(folder, slot, names);
        const std::string target = platform::AsciiUpper(name);
        const std::pair<fs::path, fs::path> copies[] = {
            {old ? old->PlayerFile : fs::path(), folder / target},
            {old ? old->TeamFile : fs::path(), folder / (target + "-TEAM")}};
        // Both copies are made beside their targets first, then put in place; a failure leaves
        // neither and keeps the old name.
        std::vector<std::pair<fs::path, fs::path>> staged;
        std::error_code ec;
        // Clears the temporary copies. One already renamed into place is no longer under its
        // temporary name, and removing a missing file does no harm.
        auto undo = [&] {
            for (const auto& s : staged) fs::remove(s.first, ec);
        };
        for (const auto& [from, to] : copies) {
            const auto length = from.empty() ? std::nullopt : platform::existingFileLength(from);
            // A file of 100 bytes is left out, one of 101 is copied. Each file is judged alone, so
            // a slot may carry over just one of the two.
            if (!length || *length <= 100) continue;
            fs::path temp = to;
            // The temporary copy lies in the target's folder, so putting it in place is a rename
            // and not a second copy.
            temp += ".copying";
            fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                undo();
                out.Refusal = "The encyclopedia could not be copied to '" + name + "': " + ec.message();
                return out;
            }
            staged.emplace_back(temp, to);
        }
        // A target that is no file (a folder of that name) would leave one copy without the
        // other: refuse before anything is put in place.
        for (const auto& s : staged)
            if (fs::exists(s.second, ec) && !fs::is_regular_file(s.second, ec)) {
                undo();
                out.Refusal = "The encyclopedia could not be copied to '" + name +
                              "': " + s.second.filename().string() + " is not a file.";
                return out;
            }
        // Targets already in place, kept so that a failure on the second rename can take the first
        // one away again.
        std::vector<fs::path> placed;
        for (const auto& [temp, to] : staged) {
            fs::rename(temp, to, ec);
            if (ec) {
                undo();
                for (const fs::path& p : placed) fs::remove(p, ec);
                out.Refusal = "The encyclopedia could not be copied to '" + name + "': " + ec.message();
                return out;
            }
            placed.push_back(to);
        }
    }
    // Reached only once the files are in place. The name keeps the letter case it was typed in,
    // though the files are in upper case.
    stored = name;
    out.Renamed = true;
    return out;
}

std::size_t renameAbbreviation(const fs::path& playerFile, const std::string& oldAbbreviation,
                               const std::string& newAbbreviation) {
    auto seasons = core::readPlayerHistory(playerFile).Seasons;
    std::size_t changed = 0;
    // Cut to three characters at most; a shorter one is not padded here.
    std::string replacement = newAbbreviation.substr(0, std::min<std::size_t>(3, newAbbreviation.size()));
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        PlayerRecord& p = seasons[i];
        // Only the stored side is trimmed, and letter case counts, so an old abbreviation passed
        // with blanks around it matches nothing.
        if (platform::TrimSpaces(p.SeasonTeamAbbreviation) != oldAbbreviation) continue;
        p.SeasonTeamAbbreviation = replacement;
        // Written one season at a time at its one-based number, so a failure partway leaves the
        // earlier seasons changed.
        core::rewritePlayerSeason(playerFile, i + 1, p);
        ++changed;
    }
    return changed;
}

std::size_t renamePlayer(const fs::path& playerFile, const std::string& oldFirst, const std::string& oldLast,
                         const std::string& newFirst, const std::string& newLast) {
    auto seasons = core::readPlayerHistory(playerFile).Seasons;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        PlayerRecord& p = seasons[i];
        if (nameUpperTrim(p.LastName) != nameUpperTrim(oldLast) ||
            nameUpperTrim(p.FirstName) != nameUpperTrim(oldFirst))
            continue;
        // Trimmed before the cut, so leading blanks do not use up any of the 15 characters.
        p.FirstName = platform::TrimSpaces(newFirst).substr(0, 15);
        p.LastName = platform::TrimSpaces(newLast).substr(0, 15);
        core::rewritePlayerSeason(playerFile, i + 1, p);
        ++changed;
    }
    return changed;
}

namespace {

// A league's teams as its loader would show them, read without writing anything there.
std::vector<TeamRecord> readLeagueTeams(const fs::path& folder) {
    const platform::Bytes image = platform::readWholeFile(platform::findInFolder(folder, "HKTEAMS"));
    // One entry more than there are teams, so a team number indexes its own team; entry 0 is not
    // read from the file.
    std::vector<TeamRecord> teams(core::kMaxTeams + 1);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const std::size_t at = static_cast<std::size_t>(t - 1) * TeamRecord::kLength;
        // Starts as zeros, so a team wholly or partly past the end of a short file is unpacked
        // from zero bytes. The test below also keeps image.size() - at from wrapping around.
        platform::Bytes record(TeamRecord::kLength, 0);
        if (at < image.size())
            std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at),
                        std::min(TeamRecord::kLength, image.size() - at), record.begin());
        teams[static_cast<std::size_t>(t)] = platform::unpackRecord<TeamRecord>(record);
    }
    return teams;
}

bool isPlayoffModule(const fs::path& folder) {
    const platform::Bytes image = platform::readWholeFile(platform::findInFolder(folder, "HKRULES"));
    platform::Bytes record(core::RulesRecord::kLength, 0);
    // A rules file shorter than the record leaves the rest zero, and a longer one is read only as
    // far as the record goes.
    std::copy_n(image.begin(), std::min(image.size(), record.size()), record.begin());
    return platform::unpackRecord<core::RulesRecord>(record).PlayoffLeagueFlag == 1;
}

}  // namespace

AddedSeasons addSeasons(const std::vector<fs::path>& leagueFolders, const core::HistorySlotFiles& slot,
                        bool players, bool teams) {
    AddedSeasons added;
    // All player seasons first, folder by folder, then all team seasons.
    if (players)
        for (const fs::path& folder : leagueFolders) {
            const auto league = readLeagueTeams(folder);
            const std::uint8_t playoff = isPlayoffModule(folder) ? core::kHistoryMark : 0;
            const core::LeaguePlayers roster = core::readLeaguePlayers(folder);
            std::vector<PlayerRecord> seasons;
            // Starts at 1: entry 0 of the roster is not taken as a player.
            for (std::size_t n = 1; n < roster.size(); ++n) {
                PlayerRecord p = roster[n];
                if (p.BaseYear < 1920 || p.BaseYear > 2100 || p.TeamNumber == 0) continue;
                // Guards the lookup in league. A nonzero number outside 1..kMaxTeams passes the
                // test above and is treated as a player of no team.
                const bool onTeam = p.TeamNumber >= 1 && p.TeamNumber <= core::kMaxTeams;
                std::uint8_t draft = 0;
                if (onTeam) {
                    const TeamRecord& t = league[static_cast<std::size_t>(p.TeamNumber)];
                    // A blank abbreviation reads as the city's first three letters, as loading shows it.
                    std::string abbrev =
                        platform::TrimSpaces(t.Abbreviation).empty() ? t.City.substr(0, 3) : t.Abbreviation;
                    // Brings the text to exactly three characters: "LA" becomes "LA ", and a blank
                    // abbreviation with the city "Boston" gives "Bos".
                    abbrev.resize(3, ' ');
                    p.SeasonTeamAbbreviation = abbrev;
                    if (t.TeamKind == "D") draft = core::kHistoryMark;
                } else {
                    p.SeasonTeamAbbreviation = " FA";
                }
                // Both marks are set for every season, with 0 where they do not apply.
                core::setHistoryDraftMark(p, draft);
                core::setHistoryPlayoffMark(p, playoff);
                seasons.push_back(std::move(p));
            }
            // Appended folder by folder, so if a later folder fails, the seasons of the earlier
            // ones are already in the slot.
            core::appendPlayerSeasons(slot.PlayerFile, seasons);
            added.Players += seasons.size();
        }
    if (teams)
        for (const fs::path& folder : leagueFolders) {
            const std::uint8_t playoff = isPlayoffModule(folder) ? core::kHistoryMark : 0;
            std::vector<TeamRecord> seasons;
            // Works on copies, so the mark set here goes to the slot and not to the league's own
            // file.
            for (TeamRecord t : readLeagueTeams(folder)) {
                if (t.Active != 1) continue;
                t.EncyclopediaTeamFlag = playoff;
                seasons.push_back(std::move(t));
            }
            core::appendTeamSeasons(slot.TeamFile, seasons);
            added.Teams += seasons.size();
        }
    return added;
}

}  // namespace history
