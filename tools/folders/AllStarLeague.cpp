/*
 * Turns the league in use into a two-team all-star league and makes that the active one.
 * CreateAllStarFolder checks the league, finds the division split and asks the user, then ranks
 * the players, picks both sides, writes the files and switches folders last. A side number doubles
 * as the team number in the new league, and a pick's new number is his record number there, so
 * rosters and player file must use the same values. Until the switch the old league is only read.
 */
#include "tools/folders/AllStarLeague.h"

#include <array>
#include <exception>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>

#include "core/league/LeagueRules.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "reports/Standings.h"
#include "tools/folders/NewLeagueFolder.h"

namespace fs = std::filesystem;

namespace tools::folders {

namespace {

constexpr int kDivisionCount = 36;
constexpr std::uintmax_t kFewestScoresBytes = 20;  // less than one played game
constexpr std::int32_t kWhite = 16777215, kRed = 255, kBlue = 16711680;

// One pass over a ranked list: which group to read and how many players to take for the side. The
// plan adds up to 21 players a side, fewer when a list runs out.
struct PickPass {
    int group;
    int count;
};
// Per side: left wings, centres, right wings, defence twice, goalies.
constexpr std::array<PickPass, 6> kPickPlan{{{1, 4}, {2, 4}, {3, 4}, {4, 3}, {4, 3}, {6, 3}}};

// A team number outside the table gives division 0 instead of reading past its ends;
// sideOfDivision then puts it in the East for any split above 0.
int divisionOfTeam(const core::League& league, int team) {
    if (team < 1 || team > core::kMaxTeams) return 0;
    return league.TeamTables.TeamDivision[static_cast<std::size_t>(team)];
}

int sideOfDivision(int division, int splitDivision) { return division < splitDivision ? kEast : kWest; }

void say(const AllStarHooks& hooks, const std::string& text) {
    if (hooks.Message) hooks.Message(text, text);
}

bool askYes(const AllStarHooks& hooks, const std::string& text) {
    return hooks.AskYesNo && hooks.AskYesNo(text, text);
}

void emptyFile(const fs::path& folder, const char* name) {
    const fs::path path = platform::findInFolder(folder, name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw platform::FileError(path, "could not be created");
}

core::TeamRecord emptyTeam() {
    return platform::unpackRecord<core::TeamRecord>(platform::Bytes(core::TeamRecord::kLength, 0));
}

core::TeamRecord sideTeam(const core::League& league, int side) {
    core::TeamRecord t = emptyTeam();
    t.Active = 1;
    t.City = t.Nickname = side == kEast ? "East" : "West";
    t.Abbreviation = side == kEast ? "E" : "W";
    t.SeasonYear = league.Teams.size() > 1 ? league.Teams[1].SeasonYear : 0;
    t.HomeForeColor = kWhite;
    t.HomeBackColor = side == kEast ? kRed : kBlue;
    return t;
}

// The coach of the side's team with the most points; among equals the lower team number.
std::string coachOfSide(const core::League& league, int side, int splitDivision) {
    const std::vector<int> points = reports::StandingsPoints(league);
    int best = 0;
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(points.size()); ++t) {
        if (league.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        if (sideOfDivision(divisionOfTeam(league, t), splitDivision) != side) continue;
        // The first team that qualifies is taken even with no points. If teams 3, 5 and 8 have 40,
        // 52 and 52 points, 5 replaces 3 and the strict comparison keeps it over 8.
        if (best == 0 || points[static_cast<std::size_t>(t)] > points[static_cast<std::size_t>(best)])
            best = t;
    }
    return best == 0 ? std::string() : league.Teams[static_cast<std::size_t>(best)].CoachName;
}

// Whatever is not reset here carries over from the old record; only team, record number and lineup
// places are tied to the old league.
core::PlayerRecord allStarCopy(const core::PlayerRecord& from, const AllStarPick& pick) {
    core::PlayerRecord p = from;
    p.TeamNumber = static_cast<std::int16_t>(pick.Side);
    p.PlayerNumber = static_cast<std::int16_t>(pick.NewNumber);
    p.SavedForwardPlaces.fill(0);
    p.SavedDefencePlaces.fill(0);
    // The 14 depth-chart places: his old team's lines mean nothing on the all-star team.
    p.ExtraAttackerOrder = p.ShootoutOrder = 0;
    p.LeftWingDepth = p.RightWingDepth = p.CentreDepth = p.DefenceDepth = p.GoaliePriority = 0;
    p.PowerPlayForwardDepth1 = p.PowerPlayForwardDepth3 = p.PowerPlayForwardDepth2 = 0;
    p.PowerPlayDefenceDepth = 0;
    p.PenaltyKillDepth.fill(0);
    return p;
}

void writeAllStarLeague(const core::League& league, const fs::path& folder,
                        const std::vector<AllStarPick>& picks, int splitDivision) {
    // Emptied before anything is written, so an overwritten folder keeps nothing in these five
    // files from an earlier all-star league.
    for (const char* name :
         {core::kPlayerFileName, core::kTeamFileName, core::kScoresFileName, "HKTICKER", "HKPLAYOFF"})
        emptyFile(folder, name);

    // Entry 0 is a filler, so that a side number indexes its team and its roster count directly.
    std::array<core::TeamRecord, 3> teams{emptyTeam(), sideTeam(league, kEast), sideTeam(league, kWest)};
    std::array<int, 3> rosterCount{};
    core::LeaguePlayers players(picks.size() + 1);
    for (const AllStarPick& pick : picks) {
        const auto side = static_cast<std::size_t>(pick.Side);
        // The count rises before it is used, so a side's first pick takes roster place 1 and the
        // rest follow in pick order.
        teams[side].RosterPlayer(++rosterCount[side]) = static_cast<std::int16_t>(pick.NewNumber);
        players[static_cast<std::size_t>(pick.NewNumber)] =
            allStarCopy(league.Players[static_cast<std::size_t>(pick.Player)], pick);
    }
    core::saveLeaguePlayers(folder, players);
    for (int side : {kEast, kWest})
        teams[static_cast<std::size_t>(side)].CoachName = coachOfSide(league, side, splitDivision);

    // Changed on a copy: the league in memory keeps its division and conference names, and its
    // other rules carry over unchanged.
    core::RulesRecord rules = league.Rules.LeagueRules;
    for (std::string& name : rules.DivisionNames) name.clear();
    for (std::string& name : rules.ConferenceNames) name.clear();
    rules.DivisionNames[0] = "All-Stars";
    rules.ConferenceNames[0] = "All-Stars";
    core::SaveLeagueRules(folder, rules);

    core::SaveTeamRecord(folder, kEast, teams[kEast]);
    core::SaveTeamRecord(folder, kWest, teams[kWest]);
}

// The news is refreshed even when the folder was not found; the return value and Switched tell
// whether the league really changed.
bool switchTo(core::Session& session, const AllStarHooks& hooks, const std::string& folder,
              AllStarOutcome& out) {
    const core::LeagueSwitchResult r = core::SwitchActiveLeague(session, folder);
    out.messages = r.messages;
    if (!r.NotAvailable.empty()) say(hooks, r.NotAvailable);
    out.Switched = r.FolderFound;
    if (hooks.RefreshNews) hooks.RefreshNews();
    return r.FolderFound;
}

}  // namespace

// A division counts once however many active teams it holds. With 2, 5, 7 and 9 in use, the
// doubled running count goes 2, 4, 6 and first exceeds 4 at division 7, so 2 and 5 are East, 7 and
// 9 West. With an odd number the West gets the extra one: of 1, 2 and 3, only 1 is East.
AllStarSplit SplitDivisions(const core::League& league) {
    std::array<bool, kDivisionCount + 1> used{};
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(league.Teams.size()); ++t) {
        const int d = divisionOfTeam(league, t);
        if (league.Teams[static_cast<std::size_t>(t)].Active == 1 && d >= 1 && d <= kDivisionCount)
            used[static_cast<std::size_t>(d)] = true;
    }
    AllStarSplit split;
    for (int d = 1; d <= kDivisionCount; ++d) split.DivisionsInUse += used[static_cast<std::size_t>(d)];
    if (split.DivisionsInUse < 2) return split;
    int count = 0;
    for (int d = 1; d <= kDivisionCount && split.SplitDivision == 0; ++d) {
        if (!used[static_cast<std::size_t>(d)]) continue;
        ++count;
        if (2 * count > split.DivisionsInUse) split.SplitDivision = d;
    }
    return split;
}

// The set of picked players is shared by both sides and all passes, so a player ranked in more
// than one group fills only one place.
std::vector<AllStarPick> PickAllStars(const reports::AllStarTables& ranked, const core::League& league,
                                      int splitDivision) {
    std::vector<AllStarPick> picks;
    std::set<int> picked;
    // East is finished before West starts, so with full lists the East gets record numbers 1 to 21
    // and the West 22 to 42.
    for (int side : {kEast, kWest}) {
        for (const PickPass& pass : kPickPlan) {
            int taken = 0;
            // Each pass starts again at the top rank. The second defence pass therefore steps over
            // the three already taken and finds the next three.
            for (int rank = 1; rank <= reports::kAwardRanks && taken < pass.count; ++rank) {
                const int player = ranked.at(pass.group, rank).Player;
                if (player <= 0 || player >= static_cast<int>(league.Players.size())) continue;
                const int team = league.Players[static_cast<std::size_t>(player)].TeamNumber;
                if (team < 0 || team > core::kMaxTeams) continue;
                if (sideOfDivision(divisionOfTeam(league, team), splitDivision) != side) continue;
                // This must come after the side test: the insert marks the player as taken, and
                // one rejected here as a Westerner would be lost to the West.
                if (!picked.insert(player).second) continue;
                picks.push_back({player, side, static_cast<int>(picks.size()) + 1});
                ++taken;
            }
        }
    }
    return picks;
}

// Nothing is written before the checks have passed and the user has agreed; a refusal up to that
// point leaves the outcome at its defaults.
AllStarOutcome CreateAllStarFolder(core::Session& session, const AllStarHooks& hooks) {
    AllStarOutcome out;
    core::League& league = session.league;
    const fs::path leagueFolder = league.LeagueFolder;
    if (league.Rules.LeagueRules.PlayoffLeagueFlag == 1) {
        say(hooks, "All-Star Teams Many Only Be Created For Regular Season Leagues.");
        return out;
    }
    std::error_code ec;
    const fs::path scores = platform::findInFolder(leagueFolder, core::kScoresFileName);
    const std::uintmax_t scoresBytes = fs::is_regular_file(scores, ec) ? fs::file_size(scores, ec) : 0;
    if (ec || scoresBytes < kFewestScoresBytes) {
        say(hooks, "No games have been played in this league!");
        return out;
    }
    // Slashes are trimmed first, so a path that ends in one still has its folder name in the last
    // eight characters.
    std::string folderText = platform::TrimChars(leagueFolder.string(), "/");
    if (folderText.size() >= 8 && folderText.substr(folderText.size() - 8) == "All-Star") {
        say(hooks, "This folder is already an All-Star folder!");
        return out;
    }
    const AllStarSplit split = SplitDivisions(league);
    if (split.DivisionsInUse < 2) {
        say(hooks, "There must be at least two divisions for an All-Star folder!");
        return out;
    }
    if (!askYes(hooks, "Create An All Star Folder?")) return out;

    const fs::path target = leagueFolder / kAllStarFolderName;
    const std::string targetText = LeagueFolderText(target);
    // Declining the overwrite does not cancel the command: the existing all-star league is opened
    // as it stands, with Built left false. A missing question hook counts as declining.
    if (fs::exists(target, ec)) {
        if (!hooks.AskYesNo ||
            !hooks.AskYesNo("An All-Star folder already exists for this league. Overwrite?",
                            "Create All-Star Folder")) {
            switchTo(session, hooks, targetText, out);
            return out;
        }
    } else if (!fs::create_directory(target, ec) || ec) {
        say(hooks, targetText + " could not be created. The active league is unchanged.");
        return out;
    }

    if (hooks.WaitCursor) hooks.WaitCursor(true);
    try {
        const reports::AllStarTables ranked =
            reports::ComputeAllStarTeams(core::readLeaguePlayers(leagueFolder), league.Players, league.Teams);
        writeAllStarLeague(league, target, PickAllStars(ranked, league, split.SplitDivision),
                           split.SplitDivision);
        // Set before the switch, so Built can be true while Switched is false if the finished
        // folder could not be opened.
        out.Built = true;
    } catch (const std::exception& e) {
        // The switch lies after the try block, so a failed build never reaches it and the session
        // keeps its league.
        if (hooks.WaitCursor) hooks.WaitCursor(false);
        say(hooks, std::string(e.what()) +
                       " The all-star league was not completed; the active league is unchanged.");
        return out;
    }
    switchTo(session, hooks, targetText, out);
    if (hooks.WaitCursor) hooks.WaitCursor(false);
    return out;
}

}  // namespace tools::folders
