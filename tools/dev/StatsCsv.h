#pragma once
// What every statistics import shares: where its files lie, how a comma-separated file is read
// one field at a time, which rows are headers, totals or free agents, how a file's team
// abbreviations become the league's, how a row's name finds its player, and what happens to
// rows and players without a partner.
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/DelimitedText.h"
#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "tools/dev/DevPrompter.h"

namespace tools {

// The developer's folders outside the league tree, kept under the data root so a scratch home
// holds them too.
struct DevFolders {
    std::filesystem::path Statistics;  // "hockey statistics": the real season's CSV files
    std::filesystem::path Seasons;     // earlier leagues by season: "HK<year>" folders
    std::filesystem::path Schedules;   // "Hockey Schedules": real seasons' schedules
    static DevFolders under(const std::filesystem::path& dataRoot);
};

// A statistics file's name: "HK", the year as plain digits, then the kind ("Skaters.csv",
// " Lines.csv" ...).
std::string StatsFileName(int year, const std::string& kind);
// The league's season year: team 1's SeasonYear (0 without a team 1).
int LeagueSeasonYear(const core::TeamTable& teams);

// A file read field by field in file order. A row is whatever number of fields the import
// reads, so a row with a missing or extra field shifts the rows after it, as the files expect.
class CsvFields {
public:
    explicit CsvFields(std::string content) : reader_(std::move(content)) {}
    // The whole file; `existed` tells a missing file (which reads as empty) from an empty one.
    static CsvFields fromFile(const std::filesystem::path& file, bool* existed = nullptr);

    bool atEnd() const { return reader_.atEnd(); }
    // The next field as text; "" once the file has ended.
    std::string text();
    // The next field's leading number; an empty or non-numeric field gives 0.
    double number();
    void skip(int fields);
    // The next `fields` fields ("" for those past the end).
    std::vector<std::string> row(int fields);

private:
    core::DelimitedReader reader_;
};

// A repeated header row starts with "Team" or "Tm".
bool IsHeaderField(const std::string& first);
// A row summing a traded player's teams ("TOT", any letter case) or a free agent's ("FA").
bool IsTotalOrFreeAgent(const std::string& team);

// The abbreviation tables the imports use: the standard one and its variants.
enum class AbbreviationMap {
    None,          // the text passes unchanged (upper-cased and trimmed)
    Standard,      // MTL LAK NJD CBJ WPG NSH WSH SJS TBL VGK
    SeasonImport,  // standard + CBH to CHI (season and penalty imports)
    Fights,        // standard + VGS to VEG + CAL to CGY
    Advanced,      // standard + VGS to VEG (advanced statistics, goalie text routine)
    SkaterText,    // standard without VGK
    MontrealOnly,  // only MTL, to "Mon"
};
// The row's team text upper-cased and trimmed, then mapped.
std::string MapTeamText(const std::string& text, AbbreviationMap map);

// A team's abbreviation as rows are compared with it: trimmed and upper-cased; "" for a number
// outside 1..288 or an empty slot.
std::string TeamAbbreviationKey(const core::TeamTable& teams, int team);
// The first active team 1..288 whose abbreviation is `text` (upper-cased on both sides); 0 for none.
int FindActiveTeam(const core::TeamTable& teams, const std::string& text);
// The unknown-team rule: a mapped text of one to three characters that names no active team
// stops the import; a longer text does not. `exemptTotalAndFree` spares "TOT" and "FA".
bool UnknownTeamStops(const core::TeamTable& teams, const std::string& mapped, bool exemptTotalAndFree);

// A name field cut before its last backslash (the identifier some files append).
std::string CutAtBackslash(const std::string& name);
struct PlayerName {
    std::string First;  // before the first blank
    std::string Last;   // the rest, trimmed; several words stay whole
};
PlayerName SplitPlayerName(const std::string& name);

// The player's first and last name, trimmed, joined by one blank.
std::string FullName(const core::PlayerRecord& p);

// The four ways a row finds its player. `playerTeam` is the player's team abbreviation key
// (TeamAbbreviationKey) and `rowTeam` the row's mapped team.
// 1. Full name, upper-cased on both sides, and the team.
bool FullNameMatch(const core::PlayerRecord& p, const std::string& playerTeam, const std::string& rowName,
                   const std::string& rowTeam);
// 2. The player's full name equals the start of the row's name (an identifier after it does not
// matter), and the team.
bool PrefixNameMatch(const core::PlayerRecord& p, const std::string& playerTeam, const std::string& rowName,
                     const std::string& rowTeam);
// 3. The first name's initial and the whole last name, found at the start and the end of the
// row's name, and the team.
bool InitialNameMatch(const core::PlayerRecord& p, const std::string& playerTeam, const std::string& rowName,
                      const std::string& rowTeam);
// 4. The team, the first two letters of the first name and the numbers already in the record.
struct ProfileRow {
    std::string Team;  // mapped
    std::string Name;
    double Weight = 0, Age = 0, GamesPlayed = 0, PlusMinus = 0, PenaltyMinutes = 0;
};
bool ProfileMatch(const core::PlayerRecord& p, const std::string& playerTeam, const ProfileRow& row);

// What an import does with the players no row matched.
enum class NotFoundPolicy {
    StopOnUnknownTeam,  // the unknown-team rule only
    AskPerPlayer,       // a Yes/No question per player; No ends the import with nothing written
    ListInReport,       // names listed under a heading in "PVN.txt"
};
// Asks "<name> <team> Not Found In CSV!" for each; false at the first No.
bool AskAboutMissing(DevPrompter& prompter, const std::vector<std::string>& missing);

// What a tool tells its caller after a run.
struct ToolOutcome {
    bool Written = false;                  // league files were replaced
    std::vector<std::string> ReportLines;  // "PVN.txt" lines to route (empty: no report)
    int RefusedRows = 0;                   // rows no player took
    int MissingPlayers = 0;                // rostered players no row reached
};

}  // namespace tools
