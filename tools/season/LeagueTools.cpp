/*
 * Carries out league-wide changes to teams, player photo names and the playoff module, directly on
 * the files in the league folder. The roster jobs share one loop that loads a team, lets a
 * callback edit it in memory and then saves it, so their callbacks edit the loaded side and the
 * league's team record and leave most of the writing to that loop. Photo names skip team loading
 * and go through the whole player table at once. The two delete jobs overwrite or empty files
 * instead of editing single records.
 */
#include "tools/season/LeagueTools.h"

#include <exception>
#include <memory>
#include <vector>

#include "core/league/LeagueRules.h"
#include "core/league/PlayerTable.h"
#include "core/records/PlayerFile.h"
#include "core/records/PlayoffFile.h"
#include "core/records/RulesRecord.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tools/season/NewSeasonReset.h"
#include "tools/season/PlayoffModule.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

platform::RecordFile openTeams(const fs::path& leagueFolder) {
    return platform::RecordFile::open(leagueFolder / core::kTeamFileName, core::TeamRecord::kLength, true,
                                      core::kTeamFileMaxBytes);
}

// The team number is used as the record index without an offset, and callers count from 1.
core::TeamRecord teamAt(const platform::RecordFile& teams, int t) {
    return platform::unpackRecord<core::TeamRecord>(teams.read(static_cast<std::size_t>(t)));
}

std::string keepWidth(const std::string& s) { return s.substr(0, std::min(s.size(), kPhotoNameWidth)); }

std::string joinedName(const std::string& first, const std::string& last, PhotoFormat format) {
    switch (format) {
        case PhotoFormat::FirstLast:
            return first + "_" + last;
        case PhotoFormat::LastFirst:
            return last + "_" + first;
        case PhotoFormat::CommaFirstLast:
            return first + "," + last;
        case PhotoFormat::CommaLastFirst:
            return last + "," + first;
    }
    // Reached only when the format holds a value outside the four cases; it then joins as
    // FirstLast does.
    return first + "_" + last;
}

}  // namespace

// Teams are handled one after another, each saved before the next is loaded. If the callback
// throws, earlier teams stay changed on disk and the current one is not saved.
void ForEachTeamInUse(core::League& league, const core::EraTable& era, core::Dice& dice,
                      const std::function<void(core::TeamLoad&)>& change) {
    // The numbers are gathered first, in a scope of their own, so the team file object is gone
    // before the loop starts loading and saving teams.
    std::vector<int> inUse;
    {
        const platform::RecordFile teams = openTeams(league.LeagueFolder);
        for (int t = 1; t <= core::kMaxTeams; ++t)
            if (teamAt(teams, t).Active == 1) inUse.push_back(t);
    }
    const auto sides = std::make_unique<core::GameSides>();  // too large for the stack
    int month = 0, day = 0;
    core::TeamLoad load{league, era, dice, *sides, 0, 1, month, day, {}};
    for (const int t : inUse) {
        load.CurrentTeam = t;
        load.CurrentSide = 1;
        // Callbacks find the loaded roster under side 1, so the side's team number must be set
        // before LoadTeam runs.
        sides->SideTeam[1] = static_cast<std::int16_t>(t);
        core::LoadTeam(load);
        change(load);
        core::SaveTeam(load);
    }
}

// Returns the number of teams in use that were visited, even when the choices leave a team as it
// was.
int ExecuteTeamSetupTools(core::League& league, const core::EraTable& era, core::Dice& dice,
                          const TeamSetupChoices& choices) {
    static constexpr const char* kTypes[] = {"P", "D", "C"};
    int changedTeams = 0;
    ForEachTeamInUse(league, era, dice, [&](core::TeamLoad& load) {
        core::TeamRecord& team = league.Teams[static_cast<std::size_t>(load.CurrentTeam)];
        for (int s = 1; s <= core::kRosterSlots; ++s) {
            core::PlayerRecord& p = load.sides.SidePlayers[1][static_cast<std::size_t>(s)];
            if (choices.ClearPreviousTeamAbbreviations) {
                p.OriginalTeam = "";
                p.OriginalTeamMarker = 0;
            }
            // A year of zero or less means leave the players' years alone.
            if (choices.PlayerYear > 0) p.BaseYear = static_cast<std::int16_t>(choices.PlayerYear);
        }
        // 0, 1 and 2 pick P, D and C; another value keeps the team's present kind.
        if (choices.TeamType >= 0 && choices.TeamType <= 2) team.TeamKind = kTypes[choices.TeamType];
        if (choices.TeamYear > 0) team.SeasonYear = static_cast<std::int16_t>(choices.TeamYear);
        const std::string city = platform::TrimSpaces(team.City);
        if (choices.AssignLogo) team.LogoFile = city + "1.jpg";
        if (choices.AssignRink) {
            team.VerticalIceFile = city + ".jpg";
            const std::string rink = platform::TrimSpaces(team.VerticalIceFile);
            // For the city Boston, "Boston.jpg" loses its last four characters and becomes
            // "Boston-h.jpg". The size check keeps the subtraction from wrapping below zero on a
            // shorter name.
            team.HorizontalIceFile =
                rink.size() >= 4 ? rink.substr(0, rink.size() - 4) + "-h." + rink.substr(rink.size() - 3)
                                 : rink;
        }
        ++changedTeams;
    });
    return changedTeams;
}

std::string PhotoNameExample(const PhotoNameChoices& choices) {
    std::string name = joinedName("Harlan", "Voss", choices.Format);
    if (choices.YearPrefix) name = "1957-" + name;
    if (choices.YearSuffix) name += "-1957";
    return name + "." + choices.FileType;
}

// A custom suffix replaces both year parts. Without one, Voss_Harlan with year 1957 and both year
// choices set becomes 1957-Voss_Harlan-1957 before the width cut and the file type.
std::string DefaultPhotoName(const std::string& first, const std::string& last, int year,
                             const PhotoNameChoices& choices) {
    std::string name = joinedName(platform::TrimSpaces(first), platform::TrimSpaces(last), choices.Format);
    if (!choices.CustomSuffix.empty()) {
        name += choices.CustomSuffix;
    } else {
        const std::string yearText = std::to_string(year);
        if (choices.YearPrefix) name = yearText + "-" + name;
        if (choices.YearSuffix) name += "-" + yearText;
    }
    // Stored in a 25-character field twice: once the name, then the name with its type.
    return keepWidth(platform::TrimSpaces(keepWidth(name)) + "." + choices.FileType);
}

std::size_t AssignDefaultPhotoNames(const fs::path& leagueFolder, const PhotoNameChoices& choices) {
    core::LeaguePlayers players = core::readLeaguePlayers(leagueFolder);
    std::vector<core::PlayerToWrite> writes;
    for (std::size_t n = 1; n < players.size(); ++n) {
        core::PlayerRecord& p = players[n];
        // Players whose team number is outside 1 to kMaxTeams, such as free agents, keep their
        // photo name.
        if (p.TeamNumber < 1 || p.TeamNumber > core::kMaxTeams) continue;
        p.PhotoName = DefaultPhotoName(p.FirstName, p.LastName, p.BaseYear, choices);
        // The entry points into the players vector, so that vector must not grow or shrink before
        // writePlayers has run.
        writes.push_back({n, &p});
    }
    if (!writes.empty()) core::writePlayers(leagueFolder, writes);
    return writes.size();
}

std::size_t ReleaseInactivePlayers(core::League& league, const core::EraTable& era, core::Dice& dice) {
    std::size_t released = 0;
    ForEachTeamInUse(league, era, dice, [&](core::TeamLoad& load) {
        const int t = load.CurrentTeam;
        core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        for (int s = 1; s <= core::kRosterSlots; ++s) {
            core::PlayerRecord& p = load.sides.SidePlayers[1][static_cast<std::size_t>(s)];
            // Only a player marked 99 who still belongs to this team and has a real number is
            // released; the number is later used as a record index, so zero or less must not pass.
            if (p.InactiveMark != 99 || p.TeamNumber != t || p.PlayerNumber <= 0) continue;
            // The slot is emptied in the league's team record, which the loop saves after this
            // callback returns.
            team.RosterPlayer(s) = 0;
            p.TeamNumber = core::kFreeAgentCode;
            // Written at once: the save writes only the players the roster keeps.
            core::writePlayer(league.LeagueFolder, static_cast<std::size_t>(p.PlayerNumber), p);
            ++released;
        }
    });
    return released;
}

// The team file is overwritten with zeros at its full size, so no record reads as active
// afterwards. Player records are not touched here.
void DeleteAllTeams(const fs::path& leagueFolder, const std::string& scheduleFileName) {
    std::vector<core::GameRecord> none;
    core::SaveSchedule(leagueFolder, scheduleFileName, none, 0, 0);
    platform::writeFileAtomic(platform::findInFolder(leagueFolder, core::kTeamFileName),
                              platform::Bytes(static_cast<std::size_t>(core::kTeamFileMaxBytes), 0));
}

bool DeletePlayoffFolder(const fs::path& leagueFolder, core::RulesRecord& rules, std::string& error) {
    try {
        EmptyLeagueFile(leagueFolder, core::kPlayoffFileName);
        // The change is made on a copy, so the caller's rules stay as they were if saving throws.
        core::RulesRecord cleared = rules;
        cleared.PlayoffModuleExists = 0;
        core::SaveLeagueRules(leagueFolder, cleared);
        rules = cleared;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // The folder goes last, once the saved rules say the module does not exist. The error code
    // keeps remove_all from throwing on file system errors, and the result stays true whatever it
    // reports.
    std::error_code ec;
    fs::remove_all(PlayoffModuleFolder(leagueFolder), ec);  // a missing folder is no error
    return true;
}

}  // namespace tools
