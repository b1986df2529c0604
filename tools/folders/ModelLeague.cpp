/*
 * Builds next season's league from an original league and a folder of new player data, then makes
 * it the active one. BuildModelLeague checks the three folder texts and asks before overwriting,
 * all before anything is built. buildModel then turns the new players into free agents, hands them
 * to teams by name and birth year, saves players before teams, and reads the result back to run
 * each active team through FolderSide. Exceptions thrown in it become a message to the user. The
 * session is switched over last, once the league is complete.
 */
#include "tools/folders/ModelLeague.h"

#include <exception>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "core/league/League.h"
#include "core/league/LeagueRules.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/records/ZeroStatistics.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/folders/FolderSide.h"
#include "tools/folders/NewLeagueFolder.h"

namespace fs = std::filesystem;

namespace tools::folders {

namespace {

constexpr const char* kMissingTitle = "Missing folder";
constexpr const char* kInvalidTitle = "Invalid Choice!";
// A short last record counts when it holds at least a quarter of a record.
constexpr std::size_t kCountRoundingBytes = core::PlayerRecord::kLength * 3 / 4;

void say(const ModelLeagueHooks& hooks, const std::string& text, const std::string& title) {
    if (hooks.Message) hooks.Message(text, title);
}

std::string trimmedEnd(const std::string& s) {
    std::size_t end = s.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

fs::path canonicalOf(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

// The added empty part gives both paths a closing separator, so "Seasons" and "Seasons/" compare
// equal.
bool sameFolder(const fs::path& a, const fs::path& b) {
    return canonicalOf(a / "").lexically_normal() == canonicalOf(b / "").lexically_normal();
}

// The new league's folder: a bare name, or a path whose last part is one, inside the seasons folder.
std::optional<fs::path> newFolderIn(const fs::path& seasons, std::string text) {
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    if (platform::isBareFileName(text)) return seasons / text;
    const fs::path p(text);
    if (!platform::isBareFileName(p.filename().string())) return std::nullopt;
    // A longer path is accepted when its parent resolves to the seasons folder: with "/d/Seasons"
    // as that folder, "/d/Seasons/New" passes and "/d/Other/New" gives nothing.
    if (!sameFolder(p.parent_path(), seasons)) return std::nullopt;
    return seasons / p.filename();
}

void emptyFile(const fs::path& folder, const char* name) {
    const fs::path path = platform::findInFolder(folder, name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw platform::FileError(path, "could not be created");
}

// The new season's players, element n = record n; every player of a team or free agent becomes a
// free agent, history and totals records keep their team number.
core::LeaguePlayers readNewPlayers(const fs::path& newData) {
    const fs::path path = platform::findInFolder(newData, core::kPlayerFileName);
    const platform::RecordFile file = platform::RecordFile::open(path, core::PlayerRecord::kLength, false);
    const std::size_t count = ModelPlayerCount(file.byteLength());
    if (count > core::kMaxLeaguePlayers)
        throw platform::FileError(path, std::to_string(count) + " players are more than a league holds");
    // One element more than there are records, so that index and record number agree and element 0
    // stays unused.
    core::LeaguePlayers players(count + 1);
    for (std::size_t n = 1; n <= count; ++n) {
        core::PlayerRecord& p = players[n] = platform::unpackRecord<core::PlayerRecord>(file.read(n));
        if ((p.TeamNumber >= 1 && p.TeamNumber <= core::kMaxTeams) || p.TeamNumber == kFreeAgentTeam)
            p.TeamNumber = kFreeAgentTeam;
    }
    return players;
}

// Gives each free agent of `players` the team whose original roster holds his namesake; the lower
// team numbers choose first, and every free agent of a matching name joins.
int matchPlayers(core::LeaguePlayers& players, const core::League& original,
                 const core::LeaguePlayers& originalPlayers) {
    // A multimap, since several free agents can share one name and birth year.
    std::multimap<ModelMatchKey, std::size_t> freeAgents;
    for (std::size_t n = 1; n < players.size(); ++n)
        if (players[n].TeamNumber == kFreeAgentTeam && !MatchKeyOf(players[n]).Name.empty())
            freeAgents.emplace(MatchKeyOf(players[n]), n);
    int matched = 0;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = original.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            const int number = team.RosterPlayer(slot);
            if (number <= 0 || number >= static_cast<int>(originalPlayers.size())) continue;
            const core::PlayerRecord& rostered = originalPlayers[static_cast<std::size_t>(number)];
            // A roster slot counts only when the player's own record names the same team.
            if (rostered.TeamNumber != t) continue;
            const ModelMatchKey key = MatchKeyOf(rostered);
            if (key.Name.empty()) continue;
            auto [first, last] = freeAgents.equal_range(key);
            for (auto it = first; it != last; ++it) {
                players[it->second].TeamNumber = static_cast<std::int16_t>(t);
                ++matched;
            }
            // Taken out so that no later slot or team can claim them: if two free agents match a
            // player of team 3, both join it and a namesake on team 7 finds none left.
            freeAgents.erase(first, last);
        }
    }
    return matched;
}

void buildModel(core::Session& session, const fs::path& originalFolder, const fs::path& newData,
                const fs::path& target, ModelLeagueOutcome& out) {
    const core::EraShotLookup era = core::EraShotsFrom(session.program.Era);
    core::League original;
    core::LoadTeamsAndGamePlans(originalFolder, original.Teams, original.Plans, original.TeamTables, era);
    core::LoadLeagueRules(originalFolder, original.Rules, original.Teams[1].SeasonYear);
    const core::LeaguePlayers originalPlayers = core::readLeaguePlayers(originalFolder);

    // The original league is in memory by now. Emptying these files first leaves nothing of an
    // overwritten league in them before the saves below.
    for (const char* name : {core::kTeamFileName, core::kPlayerFileName, "HKRULES"}) emptyFile(target, name);
    core::SaveLeagueRules(target, original.Rules.LeagueRules);

    // Next season's teams: a year on, rosters rebuilt from the match below.
    core::TeamTable teams = original.Teams;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        // An inactive team's record is carried over as it stands, its year and roster included.
        if (team.Active != 1) continue;
        team.SeasonYear = static_cast<std::int16_t>(team.SeasonYear + 1);
        team.RosterPlayers.fill(0);
    }

    core::LeaguePlayers players = readNewPlayers(newData);
    out.PlayerCount = static_cast<int>(players.size()) - 1;
    out.Matched = matchPlayers(players, original, originalPlayers);
    // Saved after the matching, so the file already carries the new team numbers when it is read
    // back for `built`.
    core::saveLeaguePlayers(target, players);

    // Rosters fill in record order: if records 12 and 40 are the first two of team 3, slot 1 gets
    // 12 and slot 2 gets 40. Team numbers outside 1 to kMaxTeams take no slot.
    for (std::size_t n = 1; n < players.size(); ++n) {
        const int t = players[n].TeamNumber;
        if (t < 1 || t > core::kMaxTeams) continue;
        core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        // A full roster keeps further players off its list; they keep their team.
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            if (team.RosterPlayer(slot) != 0) continue;
            team.RosterPlayer(slot) = static_cast<std::int16_t>(n);
            break;
        }
    }
    core::SaveTeams(target, teams);

    // Each team through the team loader and saver, so its plan and sounds are complete and its
    // season results start at zero.
    core::League built;
    built.LeagueFolder = target;
    core::LoadTeamsAndGamePlans(target, built.Teams, built.Plans, built.TeamTables, era);
    core::LoadLeagueRules(target, built.Rules, built.Teams[1].SeasonYear);
    built.Players = core::readLeaguePlayers(target);
    // Works on `built`, the league as read back from the target, not on the original or on
    // `teams`.
    FolderSide side(built, session.program.Era, session.dice);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (built.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        side.loadTeam(t);
        // side.team() is the record of the team just loaded; the save must come after the zeroing
        // for the cleared results to reach the file.
        core::ZeroTeam(side.team());
        side.saveTeam();
    }
}

}  // namespace

ModelMatchKey MatchKeyOf(const core::PlayerRecord& p) {
    ModelMatchKey key;
    // Joined without a blank, so two blank names give the empty Name that matching skips.
    key.Name = platform::TrimSpaces(p.FirstName) + platform::TrimSpaces(p.LastName);
    // The birth year stays the same from season to season while the age does not: 1995 - 25 and
    // 1996 - 26 both give 1970.
    key.BirthYear = p.BaseYear - p.Age;
    return key;
}

std::size_t ModelPlayerCount(std::uintmax_t fileLength) {
    // Adding three quarters of a record before the division rounds up from a quarter: were a
    // record 400 bytes, 900 bytes would give 1200 / 400 = 3, while 899 would give 2.
    return static_cast<std::size_t>((fileLength + kCountRoundingBytes) / core::PlayerRecord::kLength);
}

ModelLeagueOutcome BuildModelLeague(core::Session& session, const ModelLeagueFolders& folders,
                                    const ModelLeagueHooks& hooks) {
    ModelLeagueOutcome out;
    const std::string original = trimmedEnd(folders.Original);
    const std::string newData = trimmedEnd(folders.NewData);
    const std::string newFolder = trimmedEnd(folders.NewFolder);
    if (original.empty()) {
        say(hooks, "You must specify an 'Original' folder for the new league file!", kMissingTitle);
        return out;
    }
    if (newData.empty()) {
        say(hooks, "You must specify a folder to obtain data from!", kMissingTitle);
        return out;
    }
    if (newFolder.empty()) {
        say(hooks, "You must specify a folder for the new league file!", kMissingTitle);
        return out;
    }
    const fs::path seasons = SeasonsFolder(session);
    const std::optional<fs::path> target = newFolderIn(seasons, newFolder);
    if (!target) {
        say(hooks, newFolder + " is not a folder inside " + LeagueFolderText(seasons) + "!", kInvalidTitle);
        return out;
    }
    // The new league is built from the other two: it can be neither of them.
    if (sameFolder(*target, original) || sameFolder(*target, newData)) {
        say(hooks, "The new league folder must differ from the original and the new data folders!",
            kInvalidTitle);
        return out;
    }
    std::error_code ec;
    if (!fs::is_regular_file(platform::findInFolder(original, core::kTeamFileName), ec)) {
        say(hooks, LeagueFolderText(original) + " holds no league!", kInvalidTitle);
        return out;
    }
    const std::string targetText = LeagueFolderText(*target);
    // Tested before the overwrite question, so the user is not asked about a folder that cannot be
    // used.
    if (InUseElsewhere(*target)) {
        say(hooks, platform::FolderInUseText("league folder", *target) + " Close the other program first.",
            kInvalidTitle);
        return out;
    }
    if (HoldsFiles(*target)) {
        const std::string question = targetText + " already exists, overwrite?";
        // Without an AskCritical hook there is no consent, so an occupied folder is left alone.
        if (!hooks.AskCritical || !hooks.AskCritical(question, question)) return out;
    }

    if (hooks.WaitCursor) hooks.WaitCursor(true);
    std::string error;
    fs::create_directory(*target, ec);
    // An existing folder is fine here, so the folder is tested rather than the result of
    // create_directory, which makes just the last part of the path.
    if (!fs::is_directory(*target, ec)) {
        error = targetText + " could not be created.";
    } else if (EmptyLeagueFiles(*target, error)) {
        try {
            buildModel(session, original, newData, *target, out);
            // Reached when buildModel returned without an exception. A failed build leaves Built
            // false, though PlayerCount and Matched may already be set.
            out.Built = true;
        } catch (const std::exception& e) {
            error = std::string(e.what()) + " The model league was not completed.";
        }
    }
    if (out.Built) {
        // Built and Switched are separate: a finished league that cannot be opened stays on disk
        // and is reported below.
        const core::LeagueSwitchResult r = core::MakeActiveLeague(session, targetText);
        out.Switched = r.FolderFound;
        out.messages = r.messages;
        if (!r.FolderFound) error = targetText + " was built but could not be opened.";
    }
    if (hooks.WaitCursor) hooks.WaitCursor(false);
    if (!error.empty()) say(hooks, error + " The active league is unchanged.", "Model League");
    return out;
}

}  // namespace tools::folders
