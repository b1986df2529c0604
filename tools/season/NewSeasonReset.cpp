/*
 * Takes a league folder back to the start of a season by rewriting its files in place, one step
 * after another. BeginReset drives the run: it deletes saved games and films, copies the season to
 * the encyclopedia, reads the played games and then carries out the chosen steps. That order
 * matters, because zeroSTATS wipes the figures the encyclopedia needs and deletes the file that
 * names the box scores. Player edits go through changeEveryPlayer, which reads and saves the whole
 * player file each time, while RosterCleanUp works on loaded teams.
 */
#include "tools/season/NewSeasonReset.h"

#include <exception>

#include "core/records/HistoryFiles.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/records/ZeroStatistics.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/season/LeagueTools.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

void show(const ResetProgress& progress, const std::string& text) {
    if (progress) progress(text);
}

void deleteLeagueFile(const fs::path& folder, const std::string& name) {
    platform::removeFile(platform::findInFolder(folder, name));
}

bool onATeam(int teamNumber) { return teamNumber >= 1 && teamNumber <= core::kMaxTeams; }

// Every player of the file changed by `change` and written back in one replacement.
template <class Change>
void changeEveryPlayer(const fs::path& leagueFolder, Change change) {
    core::LeaguePlayers players = core::readLeaguePlayers(leagueFolder);
    // Players count from 1 and entry 0 is skipped, so a size of 1 or less means there is nobody to
    // change and the file is not rewritten.
    if (players.size() <= 1) return;
    for (std::size_t n = 1; n < players.size(); ++n) change(players[n]);
    core::saveLeaguePlayers(leagueFolder, players);
}

// Only the name is lowered, so `part` must be given in lower case. It may stand anywhere in the
// name: "Game1.HAL2" contains ".hal".
bool containsNoCase(const std::string& name, const std::string& part) {
    return platform::asciiLower(name).find(part) != std::string::npos;
}

}  // namespace

bool IsBoxFileName(const std::string& name) {
    const std::string upper = platform::AsciiUpper(name);
    // Eight characters are "BOX", one digit and ".BOX", so "BOX.BOX" with its seven is refused.
    // The length is tested first because the substr would be out of range for a very short name.
    if (upper.size() < 8 || upper.rfind("BOX", 0) != 0 || upper.substr(upper.size() - 4) != ".BOX")
        return false;
    // Checks what lies between the prefix and the last four characters: in "BOX12.BOX", nine long,
    // i takes 3 and 4, the two digits.
    for (std::size_t i = 3; i + 4 < upper.size(); ++i)
        if (upper[i] < '0' || upper[i] > '9') return false;
    return true;
}

void EmptyLeagueFile(const fs::path& folder, const std::string& name) {
    platform::writeFileAtomic(platform::findInFolder(folder, name), platform::Bytes{});
}

void zeroSTATS(const fs::path& leagueFolder, const std::string& scheduleFileName,
               const core::TeamTable& teams, const std::vector<core::GameRecord>& playedGames,
               const ResetProgress& progress) {
    show(progress, "Deleting Player Stats..");
    for (const char* name : {"HkHighlights.txt", "HkLeaders", "HKTICKER", "HkInjuryHistory"})
        EmptyLeagueFile(leagueFolder, name);

    // The replayed season starts again; the real season's figures are what the league is made of.
    changeEveryPlayer(leagueFolder, [](core::PlayerRecord& p) { core::ZeroPlayer(p, 2); });

    // The played games must have been read into `playedGames` before this point, since the box
    // file names further down come from that list.
    deleteLeagueFile(leagueFolder, core::kScoresFileName);
    show(progress, "Deleting Game Scores..");

    std::vector<core::GameRecord> schedule;
    std::int16_t calendarYear = 0;
    core::LoadSchedule(leagueFolder, scheduleFileName, core::ScheduleViewOf(teams), schedule, calendarYear);
    for (core::GameRecord& game : schedule) {
        // Teams, dates and box names stay: only the result goes.
        game.Status = "U";
        game.OvertimeKind = 0;
        game.VisitorScore = 0;
        game.HomeScore = 0;
        game.RecordAfterGame = {"", ""};
    }
    // Teams count from 1, so the first team's year can be taken only when the table is longer than
    // 1; otherwise the save is given 0.
    const std::int16_t firstYear = teams.size() > 1 ? teams[1].SeasonYear : std::int16_t{0};
    core::SaveSchedule(leagueFolder, scheduleFileName, schedule, calendarYear, firstYear);

    deleteLeagueFile(leagueFolder, "HkTop40");

    const std::size_t count = playedGames.size();
    for (std::size_t g = 1; g <= count; ++g) {
        // Trailing spaces would push the ".BOX" ending out of place and make IsBoxFileName refuse
        // the name.
        const std::string box = platform::TrimTrailingSpaces(playedGames[g - 1].BoxFile);
        show(progress, "Deleting Box" + platform::NumText(static_cast<long long>(g)) + " Of" +
                           platform::NumText(static_cast<long long>(count)) + "...");
        if (!IsBoxFileName(box)) continue;
        try {
            deleteLeagueFile(leagueFolder, box);
        } catch (const std::exception&) {
            // A box file that cannot go is passed over: the scores it belonged to are gone.
        }
    }

    show(progress, "Deleting Team Stats..");
    platform::RecordFile teamFile = platform::RecordFile::open(
        leagueFolder / core::kTeamFileName, core::TeamRecord::kLength, true, core::kTeamFileMaxBytes);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        auto team = platform::unpackRecord<core::TeamRecord>(teamFile.read(static_cast<std::size_t>(t)));
        core::ZeroTeam(team);
        teamFile.write(static_cast<std::size_t>(t), platform::packRecord(team));
    }
    teamFile.save();
    show(progress, "");
}

void SetAllActive(const fs::path& leagueFolder) {
    changeEveryPlayer(leagueFolder, [](core::PlayerRecord& p) { p.InactiveMark = 0; });
}

void ResetInjuries(const fs::path& leagueFolder, const ResetProgress& progress) {
    show(progress, "Injury Reset..");
    changeEveryPlayer(leagueFolder, [](core::PlayerRecord& p) {
        p.InjuryReturnMonth = 0;
        p.InjuryReturnDay = 0;
    });
}

// Keeps a slot only when it holds a player number and the loaded player still names this team. If
// slot 5 of team 12 points to a player whose TeamNumber is now 40, the slot becomes 0 and the copy
// on side 1 loses its team and player numbers, while the player's own record keeps team 40.
void RosterCleanUp(core::League& league, const core::EraTable& era, core::Dice& dice) {
    // Through the loader, a damaged or doubled roster entry is read as an empty slot too.
    ForEachTeamInUse(league, era, dice, [&league](core::TeamLoad& load) {
        const int t = load.CurrentTeam;
        core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        for (int s = 1; s <= core::kRosterSlots; ++s) {
            core::PlayerRecord& p = load.sides.SidePlayers[1][static_cast<std::size_t>(s)];
            if (team.RosterPlayer(s) != 0 && p.TeamNumber == t) continue;
            team.RosterPlayer(s) = 0;
            p.TeamNumber = 0;
            p.PlayerNumber = 0;
        }
    });
}

std::size_t AddSeasonToEncyclopedia(const fs::path& leagueFolder, const core::TeamTable& teams,
                                    const fs::path& encyclopediaPlayerFile) {
    core::LeaguePlayers players = core::readLeaguePlayers(leagueFolder);
    std::vector<core::PlayerRecord> seasons;
    seasons.reserve(players.size());
    for (std::size_t n = 1; n < players.size(); ++n) {
        core::PlayerRecord p = players[n];
        const int team = p.TeamNumber;
        // Set on a copy, so the league's player file is not touched. Team 12 gives
        // teams[12].Abbreviation; a free agent at 999, or a number past the end of a shorter
        // table, gives "FA".
        p.SeasonTeamAbbreviation = onATeam(team) && static_cast<std::size_t>(team) < teams.size()
                                       ? teams[static_cast<std::size_t>(team)].Abbreviation
                                       : "FA";
        seasons.push_back(std::move(p));
    }
    if (!seasons.empty()) core::appendPlayerSeasons(encyclopediaPlayerFile, seasons);
    return seasons.size();
}

std::size_t DeleteSavedGamesAndFilms(const fs::path& leagueFolder) {
    std::size_t deleted = 0;
    for (const std::string& name : platform::folderEntryNames(leagueFolder)) {
        if (!containsNoCase(name, ".hal") && !containsNoCase(name, ".flm")) continue;
        std::error_code ec;
        // A folder whose name contains ".hal" is kept, and so is an entry whose type cannot be
        // read, since this form returns false instead of throwing.
        if (!fs::is_regular_file(leagueFolder / name, ec)) continue;
        platform::removeFile(leagueFolder / name);
        ++deleted;
    }
    return deleted;
}

std::string BeginReset(core::League& league, const core::EraTable& era, core::Dice& dice,
                       const ResetChoices& choices, const ResetPlaces& places,
                       const ResetProgress& progress) {
    const fs::path& folder = league.LeagueFolder;
    try {
        DeleteSavedGamesAndFilms(folder);
        if (choices.AddToEncyclopedia) {
            show(progress, "Adding stats to encyclopedia..");
            // Added before anything is zeroed: the season goes in as it was played.
            AddSeasonToEncyclopedia(folder, league.Teams, places.EncyclopediaPlayerFile);
        }
        // Read before zeroSTATS deletes the file. It is read even when statistics stay, so a
        // failure here stops the steps below whatever was chosen.
        const std::vector<core::GameRecord> played = core::LoadScores(folder);
        if (choices.ZeroStatistics)
            zeroSTATS(folder, league.Rules.ScheduleFileText, league.Teams, played, progress);
        if (choices.SetAllActive) SetAllActive(folder);
        if (choices.ResetInjuries) ResetInjuries(folder, progress);
        if (choices.SetAllActive || choices.ResetInjuries) RosterCleanUp(league, era, dice);
        if (choices.ResetLeagueRecords) EmptyLeagueFile(folder, "HKRECORDS");
        if (choices.ResetAllTimeRecords) EmptyLeagueFile(places.AllTimeRecordsFolder, "HKRECORDS");
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace tools
