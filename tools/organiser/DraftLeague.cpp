/*
 * Builds a new league folder for a draft and switches the session to it. CreateDraftLeague first
 * checks the options, then reads the source teams and players into memory, and only then creates
 * the folder and writes teams, players, rules and an empty schedule. Opening the league comes
 * last, when its files are in place. Each refusal or caught failure comes back as an outcome with
 * a message instead of an exception.
 */
#include "tools/organiser/DraftLeague.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/league/LeagueRules.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/records/ZeroStatistics.h"
#include "platform/Colour.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/season/NewSeasonReset.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Team number given to each imported player who still has a team after the duplicates are sorted
// out.
constexpr int kFreeAgent = 999;
constexpr int kMaxDivisions = 4;
constexpr int kMaxTeamsPerDivision = 10;
// Distance between the first slots of neighbouring divisions. It must not fall below
// kMaxTeamsPerDivision, or one division's teams would run into the next one's slots.
constexpr int kDraftSlotsPerDivision = 12;
// A placeholder team's home background: the sum of four rolls of this die.
constexpr int kColourDie = 32000;
constexpr int kColourRolls = 4;
constexpr platform::Colour kWhite = 0xFFFFFF;
constexpr const char* kEmptyScheduleName = "Schedule.skd";

// Leaves created false and folder empty, so a caller can tell a refusal without reading the text.
DraftLeagueOutcome refused(const std::string& message, const std::string& title, bool critical = false) {
    DraftLeagueOutcome o;
    o.message = message;
    o.title = title;
    o.critical = critical;
    return o;
}

// Separators and colons are rejected so that joining the name to the seasons folder yields a
// direct child of it, not a deeper path or another drive.
bool plainFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string::npos;
}

// The first operand is widened before adding, so the whole sum is done in long long.
long long playingTotal(const core::PlayerRecord& p) {
    const auto& real = p.stats(1);
    return static_cast<long long>(real.ShotsOnGoal) + real.IceSeconds + real.PenaltyMinutes;
}

// Records are numbered from 1 like the slots, so element 0 keeps its default value. Errors thrown
// while reading are left to the caller, which turns them into a refusal.
core::TeamTable readTeams(const fs::path& folder) {
    core::TeamTable teams(core::kTeamTableSize);
    const platform::RecordFile file =
        platform::RecordFile::open(platform::findInFolder(folder, core::kTeamFileName),
                                   core::TeamRecord::kLength, false, core::kTeamFileMaxBytes);
    for (int n = 1; n <= core::kMaxTeams; ++n)
        teams[static_cast<std::size_t>(n)] =
            platform::unpackRecord<core::TeamRecord>(file.read(static_cast<std::size_t>(n)));
    return teams;
}

}  // namespace

// Needs two passes, because the greatest total of a group is known only once the whole list has
// been seen. Totals of 900, 500 and 400 under one key leave the first player's team alone and set
// the other two to 0. Players tied for the greatest total all keep their team, and no record is
// removed, so player numbers stay as they were.
void DELETEPARTIALPLAYERS(core::LeaguePlayers& players, int seasonYear) {
    using Key = std::tuple<std::string, std::string, int>;
    // Names are compared exactly as stored, without trimming. Season 1985 and age 25 give 1960, so
    // a namesake aged 30 falls into another group.
    auto keyOf = [seasonYear](const core::PlayerRecord& p) {
        return Key{p.FirstName, p.LastName, seasonYear - p.Age};
    };
    std::map<Key, long long> greatest;
    for (std::size_t k = 1; k < players.size(); ++k) {
        const long long total = playingTotal(players[k]);
        // try_emplace leaves an existing entry untouched, so a repeated key has to be compared and
        // raised by hand.
        auto [it, fresh] = greatest.try_emplace(keyOf(players[k]), total);
        if (!fresh && total > it->second) it->second = total;
    }
    for (std::size_t k = 1; k < players.size(); ++k)
        if (playingTotal(players[k]) < greatest[keyOf(players[k])]) players[k].TeamNumber = 0;
}

DraftLeagueOutcome CreateDraftLeague(core::Session& session, const fs::path& seasonsFolder,
                                     const DraftLeagueOptions& options) {
    if (options.teams == DraftTeams::Import && options.teamFolder.empty())
        return refused("You must select a TEAM folder!", "Missing Selection!");
    if (options.importPlayers && options.playerFolder.empty())
        return refused("You must select a PLAYER folder!", "Missing Selection!");
    const std::string name = platform::TrimTrailingSpaces(options.folderName);
    if (options.folderName.empty()) return refused("You must enter a new folder name!", "Invalid Selection!");
    const fs::path folder = seasonsFolder / name;
    std::error_code ec;
    // A name of nothing but blanks trims to empty and would point at the seasons folder itself, so
    // it is reported as existing. An entirely empty entry was already answered above with its own
    // message.
    if (name.empty() || fs::exists(folder, ec))
        return refused((name.empty() ? seasonsFolder : folder).string() + " already exists!",
                       "Folder already exists!", true);
    if (!plainFolderName(name)) return refused(name + " is not a folder name!", "Invalid Selection!");
    if (options.teams == DraftTeams::Import &&
        !fs::exists(platform::findInFolder(options.teamFolder, core::kTeamFileName), ec))
        return refused(options.teamFolder.string() + " holds no teams!", "Missing Selection!");
    if (options.importPlayers &&
        !fs::exists(platform::findInFolder(options.playerFolder, core::kPlayerFileName), ec))
        return refused(options.playerFolder.string() + " holds no players!", "Missing Selection!");
    // Out-of-range sizes are pulled to the nearest limit instead of refused: 6 divisions become 4,
    // and 0 teams become 1.
    const int divisions = std::clamp(options.divisions, 1, kMaxDivisions);
    const int perDivision = std::clamp(options.teamsPerDivision, 1, kMaxTeamsPerDivision);

    // Everything is read before the folder is made, so a source that cannot be read leaves
    // nothing behind.
    core::TeamTable teams(core::kTeamTableSize);
    core::LeaguePlayers players;
    try {
        if (options.teams == DraftTeams::Import) teams = readTeams(options.teamFolder);
        if (options.importPlayers) players = core::readLeaguePlayers(options.playerFolder);
    } catch (const std::exception& e) {
        return refused(e.what(), "Create New Draft League", true);
    }

    // create_directory returns false without an error when the directory is already there, so both
    // the result and the error code are tested. It makes one level only; the seasons folder must
    // exist.
    if (!fs::create_directory(folder, ec) || ec)
        return refused(folder.string() + " could not be created: " + ec.message(), "Create New Draft League",
                       true);
    try {
        core::GamePlans plans(core::kTeamTableSize);
        if (options.teams == DraftTeams::Import) {
            for (int t = 1; t <= core::kMaxTeams; ++t) {
                core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
                team.SeasonYear = static_cast<std::int16_t>(options.year);
                // The roster entries refer to players of the source league, which this league need
                // not contain.
                team.RosterPlayers.fill(0);
                core::ZeroTeam(team);
            }
            core::SaveTeams(folder, teams);
        } else {
            // With None this blank table is the final team file. With Create it is in the folder
            // before the first placeholder team is added.
            core::SaveTeams(folder, teams);
        }
        if (options.teams == DraftTeams::Create) {
            int c = 0;
            for (int a = 0; a < divisions; ++a) {
                for (int b = 0; b < perDivision; ++b) {
                    ++c;
                    // The team number c runs on across divisions while slots jump by twelve: with
                    // 8 teams per division, the second division opens with Team9 in slot 13.
                    const int slot = kDraftSlotsPerDivision * a + b + 1;
                    const std::string teamName = "Team" + std::to_string(c);
                    core::InitializeNewTeam(folder, teams, plans, slot, teamName, options.year);
                    core::TeamRecord& team = teams[static_cast<std::size_t>(slot)];
                    team.Abbreviation = "T" + std::to_string(c);
                    team.SeasonYear = static_cast<std::int16_t>(options.year);
                    team.HomeForeColor = kWhite;
                    int background = 0;
                    for (int r = 0; r < kColourRolls; ++r) background += session.dice.RollDie(kColourDie);
                    team.HomeBackColor = background;
                    // Road colours are the home pair reversed, so the home colours must be set
                    // first. The board fills a slot with RoadForeColor, which makes the rolled
                    // colour the fill and white the text.
                    team.RoadForeColor = team.HomeBackColor;
                    team.RoadBackColor = team.HomeForeColor;
                    team.ThirdColor = 0;
                }
            }
            // The abbreviation, year and colours were set after InitializeNewTeam returned, so the
            // table is saved again to keep them.
            core::SaveTeams(folder, teams);
        }
        if (options.importPlayers) {
            DELETEPARTIALPLAYERS(players, options.year);
            for (std::size_t k = 1; k < players.size(); ++k) {
                // Duplicates just set to 0, and players who came without a team, stay at 0 and do
                // not become free agents.
                if (players[k].TeamNumber != 0) players[k].TeamNumber = kFreeAgent;
                core::ZeroPlayer(players[k], 2);
                core::ZeroPlayer(players[k], 3);
            }
            core::saveLeaguePlayers(folder, players);
            ResetInjuries(folder);
        }
        core::LeagueRulesState rules;
        core::LoadLeagueRules(folder, rules, options.year);
        rules.LeagueRules.HideRealStats = 0;
        // The rules and the schedule file have to agree on the name, so a blank one is filled in
        // before the rules are saved and then used for the file.
        if (platform::TrimSpaces(rules.LeagueRules.ScheduleFileName).empty())
            rules.LeagueRules.ScheduleFileName = kEmptyScheduleName;
        core::SaveLeagueRules(folder, rules.LeagueRules);
        std::vector<core::GameRecord> noGames;
        core::SaveSchedule(folder, platform::TrimSpaces(rules.LeagueRules.ScheduleFileName), noGames,
                           static_cast<std::int16_t>(options.year), static_cast<std::int16_t>(options.year));
    } catch (const std::exception& e) {
        return refused(std::string("The new league could not be written: ") + e.what(),
                       "Create New Draft League", true);
    }
    // Runs after the last write, outside the try block, so the session changes leagues only once
    // everything has been written.
    const core::LeagueSwitchResult switched =
        core::MakeActiveLeague(session, folder.string(), core::RecentShift::FirstNineteen);
    if (!switched.FolderFound) {
        std::string why = "The new league could not be opened.";
        for (const std::string& m : switched.messages) why += " " + m;
        return refused(why, "Create New Draft League", true);
    }
    DraftLeagueOutcome done;
    done.created = true;
    done.message = kNewFolderCreated;
    done.title = kNewFolderCreated;
    done.folder = folder;
    return done;
}

}  // namespace tools
