/*
 * Feeds a league-wide table of teams and carries out its bulk actions. The flag switches change
 * PlanFlags in memory and write the plans; the coach switches also rewrite the coach letters in
 * the schedule, which must agree with the flags. The tool runs take the teams one at a time
 * through side 1 of the shared TeamLoad: load, change in memory, save. They therefore replace
 * whatever that side held, and a failure stops the run with the earlier teams already saved.
 */
#include "team/gm/GmDashboard.h"

#include "core/records/PlayerFile.h"
#include "core/teamload/ComputerGM.h"
#include "core/teamload/DefaultStrategy.h"
#include "core/teamload/GeneralManager.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/SideSetup.h"
#include "platform/Text1252.h"
#include "season/Autoplay.h"
#include "team/strategy/ReleaseExcessPlayers.h"

namespace team {

namespace {

constexpr int kRosterLimitFirst = 10, kRosterLimitLast = 50;  // "n Players" entries
// Entry 1, "10 Players", is stored as 10 and entry 14 as 23.
constexpr int kListOffset = 9;                                // stored value = entry + 9
constexpr int kSkaterEntries = 18, kGoalieEntries = 5;
constexpr std::uint8_t kInactive = 99;

// Checks the number against both Teams and Plans, so code behind this test can index either one.
bool isActiveTeam(const core::League& league, int t) {
    return t >= 1 && t <= core::kMaxTeams && static_cast<std::size_t>(t) < league.Teams.size() &&
           static_cast<std::size_t>(t) < league.Plans.size() &&
           league.Teams[static_cast<std::size_t>(t)].Active == 1;
}

core::GamePlanRecord& dashboardPlanOf(core::League& league, int t) {
    return league.Plans.at(static_cast<std::size_t>(t));
}

void writePlan(core::League& league, int t) {
    core::SaveGamePlan(league.LeagueFolder, t, dashboardPlanOf(league, t));
}

// Reloads the schedule, lets `letters` change each game, and saves it.
template <class Letters>
void rewriteCoachLetters(core::League& league, Letters letters) {
    // The letters are changed on freshly loaded games, because the save writes the whole schedule
    // back and an outdated list in memory would overwrite newer games.
    core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText, core::ScheduleViewOf(league.Teams),
                       league.ScheduleGames, league.CalendarYear);
    for (core::GameRecord& g : league.ScheduleGames) letters(g);
    season::SaveLeagueSchedule(league);
}

// The coach flag decides for the coaching tools and the GM flag for the roster tools. When teams
// is neither All nor Computer, the comparison is false == computer, which picks the teams not run
// by the computer.
bool selected(const core::GamePlanRecord& plan, ToolTeams teams, bool byCoach) {
    const bool computer = byCoach ? ComputerCoach(plan) : ComputerGM(plan);
    return teams == ToolTeams::All || (teams == ToolTeams::Computer) == computer;
}

// Team, side and the in-progress mark are set before LoadTeam, which is handed nothing but load
// and has to find them there.
void loadIntoSideOne(core::TeamLoad& load, int t) {
    load.CurrentTeam = t;
    load.CurrentSide = 1;
    load.sides.SideTeam[1] = static_cast<std::int16_t>(t);
    load.sides.GameInProgress = false;
    core::LoadTeam(load);
}

// Empties the current membership and the players' saved places, so neither keeps an old line.
// Units count from 1 in the membership tables and from 0 in the saved places, hence u - 1.
void clearLines(core::TeamLoad& load) {
    for (int s = 1; s <= core::kSideSlots; ++s) {
        core::PlayerRecord& p = load.sides.SidePlayers[1][static_cast<std::size_t>(s)];
        for (int u = 1; u <= core::kUnitCount; ++u) {
            load.sides.LineMembership[static_cast<std::size_t>(u)][1][static_cast<std::size_t>(s)] = 0;
            load.sides.PairMembership[static_cast<std::size_t>(u)][1][static_cast<std::size_t>(s)] = 0;
            p.SavedForwardPlaces[static_cast<std::size_t>(u - 1)] = 0;
            p.SavedDefencePlaces[static_cast<std::size_t>(u - 1)] = 0;
        }
    }
}

// Depth places 3..14 of the player's depth orders (bytes 765..776): even strength, goalie,
// power play and penalty kill; the extra-attacker and shootout orders before them stay.
constexpr std::size_t kDepthOrdersOffset = 763, kFirstClearedDepth = 2, kDepthOrderCount = 14;

// Takes the detour through packed bytes because the places are addressed by record offset; the
// untouched bytes return to the same fields.
void clearDepth(core::PlayerRecord& p) {
    std::array<std::uint8_t, core::PlayerRecord::kLength> bytes{};
    core::packPlayerInto(p, bytes.data());
    for (std::size_t j = kFirstClearedDepth; j < kDepthOrderCount; ++j) bytes[kDepthOrdersOffset + j] = 0;
    core::unpackPlayerInto(p, bytes.data(), bytes.size());
}

// Changes side 1 in memory only; the caller saves. The order of the steps decides when several
// tools are chosen: clearing comes after the computer's depth and lines and wipes them, while line
// set 1 is loaded after clearing and so fills the lines again.
void runCoachingTools(core::TeamLoad& load, const CoachingTools& tools) {
    auto& slots = load.sides.SidePlayers[1];
    if (tools.DefaultPlayerUsage)
        for (int s = 1; s <= core::kSideSlots; ++s) {
            core::SetDefaultPlayerUsage(load, s);
            core::ResetPlayerGameFields(load, s);
        }
    if (tools.ComputerDepth) {
        core::RankGoalieDepth(load);
        core::RankForwardDepth(load);
        core::RankDefenceDepth(load);
        core::RankPowerPlayDepth(load);
        core::RankPenaltyKillDepth(load);
    }
    if (tools.ComputerLines) {
        // Old places go first, so that the builder starts from empty lines.
        clearLines(load);
        // Switched on for this one call and off again, so later autofills do not inherit it.
        load.sides.AutofillUseInactive = 1;
        core::BuildAllLines(load);
        load.sides.AutofillUseInactive = 0;
    }
    if (tools.ClearDepth)
        for (int s = 1; s <= core::kSideSlots; ++s) clearDepth(slots[static_cast<std::size_t>(s)]);
    if (tools.ClearLines) clearLines(load);
    if (tools.DefaultStrategy) {
        core::FillDefaultGamePlan(load);
        core::DefaultLineStrategy(load);
    }
    if (tools.LoadLineSet1)
        for (int s = 1; s <= core::kSideSlots; ++s) {
            const core::PlayerRecord& p = slots[static_cast<std::size_t>(s)];
            for (int u = 1; u <= core::kUnitCount; ++u) {
                // Five sets are stored per unit, one after the other, so set 1 of units 1, 2 and 3
                // is at index 0, 5 and 10.
                const auto set1 = static_cast<std::size_t>((u - 1) * 5);
                load.sides.LineMembership[static_cast<std::size_t>(u)][1][static_cast<std::size_t>(s)] =
                    p.PlanForwardPlaces[set1];
                load.sides.PairMembership[static_cast<std::size_t>(u)][1][static_cast<std::size_t>(s)] =
                    p.PlanDefencePlaces[set1];
            }
        }
    if (tools.ClearAlwaysActive)
        for (int s = 1; s <= core::kSideSlots; ++s)
            slots[static_cast<std::size_t>(s)].AlwaysActiveWhenAvailable = 0;
    if (tools.SetAllAvailable)
        for (int s = 1; s <= core::kSideSlots; ++s) {
            core::PlayerRecord& p = slots[static_cast<std::size_t>(s)];
            // Months count from September, so 1 to 12 spans the whole season year.
            p.ActiveStartMonth = 1;  // September 1 ..
            p.ActiveStartDay = 1;
            p.ActiveEndMonth = 12;  // .. August 31, in season months
            p.ActiveEndDay = 31;
        }
}

}  // namespace

// Rows are sorted by city with an exchange sort that may turn equal cities around: B1, B2, A ends
// as A, B2, B1. A stable library sort would give another order.
std::vector<DashboardRow> DashboardTeams(const core::League& league) {
    std::vector<DashboardRow> rows;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!isActiveTeam(league, t)) continue;
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        const core::GamePlanRecord& plan = league.Plans[static_cast<std::size_t>(t)];
        DashboardRow row{t, team.City, team.CoachName, 0, 0, ComputerGM(plan), ComputerCoach(plan)};
        for (int s = 1; s <= core::kSideSlots; ++s) {
            const int number = team.RosterPlayer(s);
            // Zero marks an empty roster place, and a number beyond the player list would index
            // outside it.
            if (number <= 0 || static_cast<std::size_t>(number) >= league.Players.size()) continue;
            const core::PlayerRecord& p = league.Players[static_cast<std::size_t>(number)];
            // A roster place counts only if the player's own record names this team too; otherwise
            // he would show up in two teams' totals.
            if (p.TeamNumber != t) continue;
            ++row.roster;
            if (p.InactiveMark == 0) ++row.active;
        }
        rows.push_back(std::move(row));
    }
    // The exchange sort: equal cities keep the order it leaves them in.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i; j < rows.size(); ++j)
            if (platform::CompareAsRead(rows[i].City, rows[j].City) > 0) std::swap(rows[i], rows[j]);
    return rows;
}

// Any flag value other than 1 counts as off and becomes 1. The schedule is left alone, as it
// carries letters for coaches only.
void FlipComputerGM(core::League& league, int team) {
    if (!isActiveTeam(league, team)) return;
    auto& flag = dashboardPlanOf(league, team).PlanFlags[0];
    flag = flag == 1 ? 0 : 1;
    writePlan(league, team);
}

// The letter is taken from the flag after the flip, so plan and schedule end up agreeing.
void FlipComputerCoach(core::League& league, int team) {
    if (!isActiveTeam(league, team)) return;
    auto& flag = dashboardPlanOf(league, team).PlanFlags[1];
    flag = flag == 1 ? 0 : 1;
    writePlan(league, team);
    const std::string letter = flag == 1 ? "C" : "H";
    rewriteCoachLetters(league, [&](core::GameRecord& g) {
        // Place 0 belongs to the visitor and place 1 to the home team; the opponent's letter
        // stays.
        if (g.VisitorTeam == team) g.CoachFlags[0] = letter;
        if (g.HomeTeam == team) g.CoachFlags[1] = letter;
    });
}

// The flags of all active teams are set in memory before the first plan is written.
void SetAllComputerGM(core::League& league, bool computer) {
    for (int t = 1; t <= core::kMaxTeams; ++t)
        if (isActiveTeam(league, t)) dashboardPlanOf(league, t).PlanFlags[0] = computer ? 1 : 0;
    for (int t = 1; t <= core::kMaxTeams; ++t)
        if (isActiveTeam(league, t)) writePlan(league, t);
}

void SetAllComputerCoach(core::League& league, bool computer) {
    for (int t = 1; t <= core::kMaxTeams; ++t)
        if (isActiveTeam(league, t)) {
            dashboardPlanOf(league, t).PlanFlags[1] = computer ? 1 : 0;
            writePlan(league, t);
        }
    // The schedule is rewritten once, after the loop. Both letters of each game can be set without
    // looking at its teams, since all active teams now share one setting.
    const std::string letter = computer ? "C" : "H";
    rewriteCoachLetters(league, [&](core::GameRecord& g) { g.CoachFlags = {letter, letter}; });
}

std::vector<std::string> RosterLimitEntries() {
    std::vector<std::string> out{"No Limit"};
    for (int n = kRosterLimitFirst; n <= kRosterLimitLast; ++n) out.push_back(std::to_string(n) + " Players");
    return out;
}
std::vector<std::string> SkaterLimitEntries() {
    return {"10", "11", "12", "13", "14", "15 Road, 16 Home", "15", "16", "17", "18", "19", "20",
            "21", "22", "23", "24", "25", "No Limit"};
}
std::vector<std::string> GoalieLimitEntries() {
    std::vector<std::string> out{"No Limit", "1 Goalie"};
    for (int n = 2; n <= 4; ++n) out.push_back(std::to_string(n) + " Goalies");
    return out;
}
// Both 0 and 50 show as "No Limit", 23 gives entry 14, and a value outside the list gives -1, no
// selection.
int RosterLimitEntry(int stored) {
    if (stored == 0 || stored == kRosterLimitLast) return 0;
    return stored >= kRosterLimitFirst && stored < kRosterLimitLast ? stored - kListOffset : -1;
}
// No selection, -1, is stored like "No Limit".
int RosterLimitStored(int entry) { return entry <= 0 ? 0 : entry + kListOffset; }
// Stored values follow the position in the list, not the text: 9 is "10", 14 is "15 Road, 16
// Home", 15 is "15" and 26 is "No Limit". Inserting an entry would shift the meaning of values
// already saved.
int SkaterLimitEntry(int stored) {
    const int entry = stored - kListOffset;
    return entry >= 0 && entry < kSkaterEntries ? entry : -1;
}
// Stored value and entry are the same number here, 0 for "No Limit" up to 4.
int GoalieLimitEntry(int stored) { return stored >= 0 && stored < kGoalieEntries ? stored : -1; }

ToolsOutcome RunCoachingTools(core::TeamLoad& load, const CoachingTools& tools, ToolTeams teams) {
    ToolsOutcome out;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!isActiveTeam(load.league, t)) continue;
        // The load comes before the selection test, so load also passes through teams that are
        // then skipped and ends on the last active one.
        loadIntoSideOne(load, t);
        if (!selected(dashboardPlanOf(load.league, t), teams, true)) continue;
        runCoachingTools(load, tools);
        try {
            core::SaveTeam(load);
        } catch (const std::exception& e) {
            // The count in teams stays at those saved before the failure.
            out.ok = false;
            out.error = e.what();
            return out;
        }
        ++out.teams;
    }
    return out;
}

ToolsOutcome RunRosterTools(core::TeamLoad& load, const RosterTools& tools, ToolTeams teams) {
    ToolsOutcome out;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (!isActiveTeam(load.league, t) || !selected(dashboardPlanOf(load.league, t), teams, false))
            continue;
        loadIntoSideOne(load, t);
        // A league limit of 0 means there is none, so nobody is released.
        if (tools.ReduceToLeagueLimit && load.league.Rules.LeagueRules.RosterLimitFull != 0) {
            const ReleaseResult r = ReleaseExcessPlayers(load);
            // Added before the test of ok, so releases made ahead of a failure are still reported.
            out.released += r.released;
            if (!r.ok) {
                out.ok = false;
                out.error = load.messages.empty() ? std::string("A release could not be written.")
                                                  : load.messages.back();
                return out;
            }
        }
        if (tools.DressToLeagueLimits) {
            for (int s = 1; s <= core::kSideSlots; ++s) {
                // Everyone starts undressed but available, so the call below chooses afresh
                // instead of building on the old lineup.
                load.sides.SidePlayers[1][static_cast<std::size_t>(s)].InactiveMark = kInactive;
                load.sides.AvailableFlags[1][static_cast<std::size_t>(s)] = 1;
            }
            // Raised only around these two calls. The side's limits are set first because dressing
            // depends on them.
            load.sides.GmUserRequest = 1;
            core::SetSideRosterLimits(load);
            core::SetRosterToLeagueLimit(load);
            load.sides.GmUserRequest = 0;
        }
        try {
            core::SaveTeam(load);
        } catch (const std::exception& e) {
            out.ok = false;
            out.error = e.what();
            return out;
        }
        ++out.teams;
    }
    try {
        // The saves went through side 1, so the league's player list is read again to match the
        // files. If that fails, ok turns false although the teams are saved.
        load.league.Players = core::readLeaguePlayers(load.league.LeagueFolder);
    } catch (const std::exception& e) {
        out.ok = false;
        out.error = e.what();
    }
    return out;
}

}  // namespace team
