/*
 * Supplies the steps that tie a statistics row to a league team and player. CsvFields hands out
 * fields strictly in file order, MapTeamText rewrites the row's team text, FindActiveTeam and
 * UnknownTeamStops test the result against the team table, and the match functions say whether a
 * row belongs to one given player. Teams are compared trimmed and upper-cased. The position in the
 * CSV is the only state, held by the reader inside CsvFields.
 */
#include "tools/dev/StatsCsv.h"

#include <cstddef>
#include <utility>

#include "core/league/DataFolders.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace tools {

namespace {

struct MapEntry {
    const char* from;
    const char* to;
};

// The file's abbreviations that differ from the league's.
constexpr MapEntry kStandard[] = {{"MTL", "MON"}, {"LAK", "LA"},  {"NJD", "NJ"},
                                  {"CBJ", "CMB"}, {"WPG", "WIN"}, {"NSH", "NAS"},
                                  {"WSH", "WAS"}, {"SJS", "SJ"},  {"TBL", "TB"}};
// Kept apart from kStandard so that SkaterText can leave VGK as it stands.
constexpr MapEntry kVegas = {"VGK", "VEG"};

// Expects a key already trimmed and upper-cased. A null result means "no entry", and MapTeamText
// then keeps the key itself.
const char* lookUp(const std::string& key, AbbreviationMap map) {
    if (map == AbbreviationMap::None) return nullptr;
    // The mixed-case "Mon" still agrees with a team key of "MON", because teamsAgree upper-cases
    // the row's side.
    if (map == AbbreviationMap::MontrealOnly) return key == "MTL" ? "Mon" : nullptr;
    for (const MapEntry& e : kStandard)
        if (key == e.from) return e.to;
    if (map != AbbreviationMap::SkaterText && key == kVegas.from) return kVegas.to;
    if (map == AbbreviationMap::SeasonImport && key == "CBH") return "CHI";
    if ((map == AbbreviationMap::Fights || map == AbbreviationMap::Advanced) && key == "VGS") return "VEG";
    if (map == AbbreviationMap::Fights && key == "CAL") return "CGY";
    return nullptr;
}

std::string csvUpperTrim(const std::string& s) { return platform::AsciiUpper(platform::TrimSpaces(s)); }

// Only rowTeam is normalized here, so playerTeam must come from TeamAbbreviationKey. A player
// without a team key matches no row, not even one whose team is blank.
bool teamsAgree(const std::string& playerTeam, const std::string& rowTeam) {
    return !playerTeam.empty() && playerTeam == csvUpperTrim(rowTeam);
}

}  // namespace

DevFolders DevFolders::under(const std::filesystem::path& dataRoot) {
    // The seasons are the program's own league folders, found as the program names them.
    return {dataRoot / "hockey statistics", std::filesystem::path(core::DefaultLeagueFolder(dataRoot)),
            dataRoot / "Hockey Schedules"};
}

std::string StatsFileName(int year, const std::string& kind) { return "HK" + std::to_string(year) + kind; }

int LeagueSeasonYear(const core::TeamTable& teams) { return teams.size() > 1 ? teams[1].SeasonYear : 0; }

CsvFields CsvFields::fromFile(const std::filesystem::path& file, bool* existed) {
    // Starts on empty content because the class has no default constructor; the reader is then
    // replaced by the one for the file.
    CsvFields f{std::string()};
    f.reader_ = core::DelimitedReader::fromFile(file, existed);
    return f;
}

// A field past the end looks the same as an empty one, so loops over rows must ask atEnd() to know
// when to stop.
std::string CsvFields::text() { return reader_.next().value_or(std::string()); }

double CsvFields::number() { return platform::LeadingNumber(text()); }

void CsvFields::skip(int fields) {
    for (int i = 0; i < fields; ++i) text();
}

// The result has exactly `fields` entries even when the file ends early, so callers can index it
// without checking. The count must not be negative, since reserve would get a huge size.
std::vector<std::string> CsvFields::row(int fields) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(fields));
    for (int i = 0; i < fields; ++i) out.push_back(text());
    return out;
}

bool IsHeaderField(const std::string& first) {
    const std::string t = platform::TrimSpaces(first);
    return t == "Team" || t == "Tm";
}

bool IsTotalOrFreeAgent(const std::string& team) {
    const std::string t = csvUpperTrim(team);
    return t == "TOT" || t == "FA";
}

// With Standard, " lak " becomes "LA", while "BOS" has no entry and comes back as "BOS".
std::string MapTeamText(const std::string& text, AbbreviationMap map) {
    const std::string key = csvUpperTrim(text);
    const char* to = lookUp(key, map);
    return to ? std::string(to) : key;
}

std::string TeamAbbreviationKey(const core::TeamTable& teams, int team) {
    // The lower bound is tested before the cast, which would turn a negative number into a huge
    // index.
    if (team < 1 || team > core::kMaxTeams || static_cast<std::size_t>(team) >= teams.size()) return {};
    return csvUpperTrim(teams[static_cast<std::size_t>(team)].Abbreviation);
}

int FindActiveTeam(const core::TeamTable& teams, const std::string& text) {
    const std::string key = csvUpperTrim(text);
    // Without this a blank text would match an active team whose abbreviation is blank.
    if (key.empty()) return 0;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < teams.size(); ++t)
        if (teams[static_cast<std::size_t>(t)].Active == 1 && TeamAbbreviationKey(teams, t) == key) return t;
    return 0;
}

// True means the import must stop. If "XYZ" names no active team it stops; a blank text or one of
// four characters passes without a lookup.
bool UnknownTeamStops(const core::TeamTable& teams, const std::string& mapped, bool exemptTotalAndFree) {
    const std::string key = csvUpperTrim(mapped);
    if (key.empty() || key.size() >= 4) return false;
    if (exemptTotalAndFree && IsTotalOrFreeAgent(key)) return false;
    return FindActiveTeam(teams, key) == 0;
}

std::string CutAtBackslash(const std::string& name) {
    const std::size_t at = name.rfind('\\');
    return at == std::string::npos ? name : name.substr(0, at);
}

// Trimming first keeps a leading blank from producing an empty first name. "Ab de Cd" gives "Ab"
// and "de Cd"; a single word goes whole into First.
PlayerName SplitPlayerName(const std::string& name) {
    const std::string n = platform::TrimSpaces(name);
    const std::size_t blank = n.find(' ');
    if (blank == std::string::npos) return {n, {}};
    return {n.substr(0, blank), platform::TrimSpaces(n.substr(blank + 1))};
}

std::string FullName(const core::PlayerRecord& p) {
    // The blank is added even when both names are empty, and the resulting " " neither equals nor
    // starts a trimmed row name.
    return platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
}

bool FullNameMatch(const core::PlayerRecord& p, const std::string& playerTeam, const std::string& rowName,
                   const std::string& rowTeam) {
    return teamsAgree(playerTeam, rowTeam) && platform::AsciiUpper(FullName(p)) == csvUpperTrim(rowName);
}

// Letter case counts in the name here, unlike in FullNameMatch and InitialNameMatch.
bool PrefixNameMatch(const core::PlayerRecord& p, const std::string& playerTeam, const std::string& rowName,
                     const std::string& rowTeam) {
    const std::string full = FullName(p);
    const std::string row = platform::TrimSpaces(rowName);
    return teamsAgree(playerTeam, rowTeam) && row.size() >= full.size() &&
           row.compare(0, full.size(), full) == 0;
}

bool InitialNameMatch(const core::PlayerRecord& p, const std::string& playerTeam, const std::string& rowName,
                      const std::string& rowTeam) {
    const std::string first = platform::AsciiUpper(platform::TrimSpaces(p.FirstName));
    const std::string last = platform::AsciiUpper(platform::TrimSpaces(p.LastName));
    const std::string row = csvUpperTrim(rowName);
    // These tests must precede the indexing below: first[0] needs a first name, a row shorter than
    // the last name would make the subtraction wrap around, and a non-empty last name guarantees
    // that row[0] exists.
    if (!teamsAgree(playerTeam, rowTeam) || first.empty() || last.empty() || row.size() < last.size())
        return false;
    // For "J. DOE" and last name "DOE" the comparison starts at 6 - 3 = 3 and covers the final
    // three letters.
    return row[0] == first[0] && row.compare(row.size() - last.size(), last.size(), last) == 0;
}

// The numbers must be exactly equal, so this works only while the record still holds the same
// figures as the file. The two name letters are compared with their case and without trimming.
bool ProfileMatch(const core::PlayerRecord& p, const std::string& playerTeam, const ProfileRow& row) {
    const core::StatBlockRecord& real = p.Stats[core::PlayerRecord::kindIndex(1)];
    const std::string first = p.FirstName.substr(0, 2);
    return teamsAgree(playerTeam, row.Team) && row.Name.substr(0, 2) == first && row.Weight == p.BodyWeight &&
           row.Age == p.Age && row.GamesPlayed == real.GamesPlayed && row.PlusMinus == real.PlusMinus &&
           row.PenaltyMinutes == real.PenaltyMinutes;
}

// An empty list gives true without a question.
bool AskAboutMissing(DevPrompter& prompter, const std::vector<std::string>& missing) {
    for (const std::string& who : missing)
        if (!prompter.question(who + " Not Found In CSV!")) return false;
    return true;
}

}  // namespace tools
