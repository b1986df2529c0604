#pragma once
// The main window's own text reports: the records book, injuries, suspensions, injury history,
// highlights, the league directory, salaries, transactions, the quick league report, team versus
// team and the top single-game performances. Each builder returns the report's lines and kind;
// the caller writes them into "PVN.txt" (WriteReportFile) and routes them (StatReportXXX).
//
// Reports that look at every team's players load each active team into side 1 of a game side set
// of their own, so a report never disturbs the sides of a game.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/records/GameRecord.h"
#include "core/records/PlayerRecord.h"
#include "core/records/RecordsBook.h"
#include "core/records/TeamFiles.h"
#include "reports/PlayerText.h"
#include "reports/PowerRankings.h"
#include "season/LeadersFile.h"
#include "season/Top40File.h"
#include "shell/ReportWriter.h"

namespace shell {

using reports::ReportText;

// Writes the report into the league's "PVN.txt" and returns its kind.
std::string WriteReport(const std::filesystem::path& leagueFolder, const ReportText& report);

using reports::PositionText;

// --- records, injuries, suspensions, highlights ---

// The records book report (kind "RECORDS"): game records (kind 3) on the left, season records
// (kind 2) from column 45, for every named category with a record.
ReportText BuildIndividualRecords(const core::RecordsBook& book);
// Loads the records book from the league's RecordsFolder (the league folder when empty) into the
// league and writes the records report into "PVN.txt"; the caller routes it as "RECORDS".
void IndividualRecords(core::Session& session);

// Current injuries (kind "DATABASE"): reloads the teams and loads each active team.
ReportText BuildCurrentInjuries(core::Session& session);
// Current suspensions (kind "DATABASE").
ReportText BuildCurrentSuspensions(core::Session& session);
// Injury history (kind "INJURIES") from "HkInjuryHistory", six fields a line; the file is made
// empty when missing.
ReportText BuildInjuryHistory(core::Session& session);
// Highlights (kind "Highlights") from "HkHighlights.txt", the newest first; a missing file gives
// the title alone.
ReportText BuildHighlights(core::Session& session);

// --- directory, salaries, transactions ---

// The league directory, sorted by team name. Each listed team is read again from "HKTEAMS" into
// the team table; a record without its e-mail marker gets the marker and an empty e-mail (in
// memory). Kind "DATABASE": the directory names its own kind.
ReportText BuildLeagueDirectory(core::Session& session);
// Team salaries (kind "DATABASE"), highest total first; loads each active team.
ReportText BuildTeamSalaries(core::Session& session);
// The fifty highest player salaries (kind "LEAGUE"); reloads every record of "HKPLAYER" into
// the league's players.
ReportText BuildTopPlayerSalaries(core::Session& session);
// Players whose active dates do not cover the whole season (kind "DATABASE"), by name; reloads
// every record of "HKPLAYER" into the league's players.
ReportText BuildTransactions(core::Session& session);

// --- quick league report ---

// The season leaders file "HkLeaders" in the posting's one layout: ranks 1..10 of categories
// 1..30 (1 points, 2 goals, 3 assists, 4 plus-minus, 5 save percentage times 10000, 6 shutouts,
// 7 PIM, 8 fights).
using LeaderEntry = season::LeaderEntry;
using LeadersTable = season::LeadersTable;
// Record 1 of "HkLeaders" (created empty when missing, reads as zeros).
LeadersTable ReadLeadersTable(const std::filesystem::path& leagueFolder);

// One line of the power rankings: the team, its record as text and its power rating.
using reports::PowerRank;

// The league reports the quick league report puts together; each runs in its quick form (three
// all-star teams, ten most-valuable-player candidates, rankings computed without a report of
// their own). A part left empty is left out of the report.
struct QuickLeagueSources {
    // Prints the standings of the chosen layout (conference when true, division otherwise) as
    // the standings report prints them.
    std::function<void(ReportWriter&, bool conference)> WriteStandings;
    // The power rankings, rank 1 first (ranks past 10 are not printed).
    std::function<std::vector<PowerRank>()> ComputePowerRankings;
    std::function<void(ReportWriter&)> PrintAllStarTeams;
    std::function<void(ReportWriter&)> PrintLeagueMvp;
};

// The quick league report (kind "QUICKLEAGUEREPORT"): standings, power rankings, the leaders of
// eight categories from "HkLeaders", the all-star teams and the most-valuable-player ranking.
ReportText BuildQuickLeagueReport(core::Session& session, const QuickLeagueSources& sources = {});
// The leaders part of the quick league report, from an empty line before "  League Leaders".
void PrintQuickLeagueLeaders(ReportWriter& out, const LeadersTable& leaders);
// A leader's name in the quick report's blocks: the first 14 characters of the name as the
// leaders file holds it, 25 characters padded with blanks.
inline constexpr int kLeaderNameFieldWidth = 25;
inline constexpr int kQuickLeaderNameWidth = 14;
std::string QuickLeaderName(const std::string& name);
// The league reports' builders as the quick league report runs them: the standings of the
// league's layout, the power rankings, three all-star teams and ten MVP candidates.
QuickLeagueSources LeagueReportSources(core::Session& session);

// --- team versus team ---

// Each pair of teams' record and goals from the played games, division against division (kind
// "POWER"). Reloads the teams and the played games.
ReportText BuildTeamVersusTeam(core::Session& session);
// The same from tables in memory.
ReportText BuildTeamVersusTeam(const std::string& leagueName, const core::TeamTable& teams,
                               const core::TeamDerivedTables& tables,
                               const std::vector<core::GameRecord>& played);

// --- top performances ---

// The top-40 single-game file "HkTop40" in the posting's one layout: ranks 1..40 of categories
// 1..12 (1 points, 2 goals, 3 assists, 4 PIM, 5 saves, 6 great saves, 7 hits, 8 blocks,
// 9 takeaways, 10 giveaways).
using Top40Entry = season::Top40Entry;
using Top40Table = season::Top40Table;
// Record 1 of "HkTop40" in any spelling (created empty when missing, reads as zeros).
Top40Table ReadTop40Table(const std::filesystem::path& leagueFolder);

// The forty best performances of categories 1..9 in three groups (kind "TOPPERFORMANCES").
ReportText BuildTopPerformances(const Top40Table& table);
ReportText BuildTopPerformances(core::Session& session);

}  // namespace shell
