// Missed shots, power-play and penalty-kill time on ice, and the advanced counts: each skater of a
// team is placed by a cascade of ever looser name tests, and one nobody can place is asked about.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/dev/ImportCommon.h"

namespace tools {

using namespace detail;

namespace {

// The number of columns in each file. The header is skipped by this count, and the loop that reads
// a row has to use up the same number of fields.
constexpr int kMissedShotsFields = 3;
constexpr int kSpecialToiFields = 5;
constexpr int kAdvancedFields = 9;
// A skater with this few real games may well be missing from a file: the question says so.
constexpr int kLowGames = 3;
// The plausibility check of the advanced import looks at regulars only.
constexpr int kRegularSeconds = 6000;
constexpr int kRegularGames = 9;

// The short form of one player's given names in the missed-shots file and its full form; ours
// ships empty.
const std::vector<std::pair<std::string, std::string>> kMissedShotNameCorrections = {};

// A player's side of the name tests, prepared once before the rows are searched. The name parts
// are trimmed and in upper case, so a row's name must be put in upper case before it is compared
// with them.
struct Terms {
    std::string F, L, A;
    explicit Terms(const core::PlayerRecord& p, const core::TeamTable& teams)
        : F(upperTrim(p.FirstName)), L(upperTrim(p.LastName)), A(TeamAbbreviationKey(teams, p.TeamNumber)) {}
};

// An empty tail counts as no match; otherwise a player without a last name would match every row.
// The test also accepts "GOLDSMITH" for "SMITH", which is why the passes that use it add other
// conditions.
bool endsWith(const std::string& n, const std::string& tail) {
    return !tail.empty() && n.size() >= tail.size() &&
           n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
}
std::string initial(const std::string& s) { return s.substr(0, 1); }
// A text shorter than the count comes back whole. It is then shorter than the last name it is
// compared with, so the comparison fails as it should.
std::string lastChars(const std::string& n, std::size_t count) {
    return n.size() >= count ? n.substr(n.size() - count) : n;
}
// The initial and the last name: "J SMITH" against the row's initial and its end.
bool initialAndLastName(const std::string& n, const Terms& t) {
    // For JAMES SMITH, the row "JOHN SMITH" gives "J" and "SMITH" and passes. The test cannot tell
    // such teammates apart, so a full-name pass has to come before it.
    return !t.F.empty() && initial(n) + " " + lastChars(n, t.L.size()) == initial(t.F) + " " + t.L;
}
// The whole first name and the last name's initial: "JOHN S".
bool firstNameAndInitial(const std::string& nRaw, const Terms& t) {
    const std::string n = platform::TrimSpaces(nRaw);
    // Requires room for the first name, one separator and one more character, so the positions
    // read below exist.
    if (t.F.empty() || t.L.empty() || n.size() < t.F.size() + 2) return false;
    // For "JOHN SMITH" and a first name of four letters, the characters 0 to 3 give "JOHN" and
    // character 5 gives "S". "JOHN SCOTT" passes too, so both callers also ask for equal games.
    return n.substr(0, t.F.size()) + " " + n.substr(t.F.size() + 1, 1) == t.F + " " + initial(t.L);
}

// One file row. What each entry of values means depends on the import that filled it.
struct Row {
    std::string name, team;
    std::vector<double> values;
};

// The first row of the first pass that finds one; nullptr when none does.
const Row* cascade(const std::vector<Row>& rows, int passes,
                   const std::function<bool(int, const Row&)>& test) {
    // The passes form the outer loop, so an exact match far down the file beats a looser one near
    // the top. Within a pass the first row wins. The result points into rows, which must not
    // change while it is in use.
    for (int pass = 1; pass <= passes; ++pass)
        for (const Row& r : rows)
            if (test(pass, r)) return &r;
    return nullptr;
}

// Cut or padded to exactly 20 characters. A team number outside the table gives 20 blanks instead
// of an invalid access.
std::string city20(const core::TeamTable& teams, int team) {
    std::string c = team >= 1 && static_cast<std::size_t>(team) < teams.size()
                        ? teams[static_cast<std::size_t>(team)].City
                        : std::string();
    c.resize(20, ' ');
    return c;
}

}  // namespace

// Reads the whole file, then looks for a row for each player and changes only the loaded copy.
// commitPlayers comes last, so answering No to any question leaves the player file untouched; Yes
// leaves that player's stored figure as it is.
ToolOutcome ImportMissedShots(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::Statistics, "MsS.csv", prompter);
    if (!file) return out;
    std::vector<Row> rows;
    file->skip(kMissedShotsFields);
    while (!file->atEnd()) {
        Row r;
        r.name = file->text();
        r.team = file->text();
        r.values = {file->number()};
        for (const auto& [from, to] : kMissedShotNameCorrections)
            if (r.name == from) r.name = to;
        rows.push_back(std::move(r));
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        // Goalies are passed over without a search or a question, as are players with a team
        // number above the last team.
        if (p.PlaysGoal == 1 || p.TeamNumber > core::kMaxTeams) continue;
        const Terms t(p, target.Teams);
        // The first two passes need the same team. The third accepts a team that only starts with
        // the same letter, so that "TBL" meets "TB", and in return wants the name to agree in
        // letter case as well.
        const Row* row = cascade(rows, 3, [&](int pass, const Row& r) {
            const std::string n = platform::AsciiUpper(r.name);
            const std::string team = upperTrim(r.team);
            if (pass == 1) return team == t.A && n == t.F + " " + t.L;
            if (pass == 2)
                return team == t.A && !t.F.empty() && initial(n) == initial(t.F) && endsWith(n, t.L);
            return r.name == FullName(p) && !team.empty() && !t.A.empty() && team[0] == t.A[0] &&
                   team != "TOT";
        });
        if (row) {
            real(p).MissedShots = int16Of(row->values[0]);
            continue;
        }
        // The abbreviation is shown only for a team number inside the table; any other number
        // gives three blanks in the question.
        std::string stored = static_cast<std::size_t>(p.TeamNumber) < target.Teams.size() && p.TeamNumber >= 0
                                 ? target.Teams[static_cast<std::size_t>(p.TeamNumber)].Abbreviation
                                 : std::string();
        stored.resize(3, ' ');
        ++out.MissingPlayers;
        if (!prompter.question(FullName(p) + " " + stored + " Not Found In CSV!\r\rGames:" +
                               platform::NumText(real(p).GamesPlayed) + " Missing Due To Low Games Played?"))
            return out;
    }
    commitPlayers(target, players, out);
    prompter.message("Done Missed Shots!");
    return out;
}

ToolOutcome ImportSpecialTimeOnIce(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    WaitCursor wait(prompter);
    auto file = openSeasonFile(target, Folder::Statistics, "PPSHTOITotals.csv", prompter);
    if (!file) return out;
    std::vector<Row> rows;
    file->skip(kSpecialToiFields);
    while (!file->atEnd()) {
        Row r;
        const PlayerName name = SplitPlayerName(CutAtBackslash(file->text()));
        // Split and joined again, so that the name has a single blank between its parts, like the
        // text the first pass builds for the player.
        r.name = name.First + " " + name.Last;
        std::string team = file->text();
        // A four-character team text loses its last character before it is mapped: "ABCD" is
        // looked up as "ABC".
        if (team.size() == 4) team = team.substr(0, 3);
        r.team = upperTrim(MapTeamText(team, AbbreviationMap::Standard));
        // A braced list is evaluated from left to right, which is what ties the three reads to
        // their columns. As the arguments of an ordinary function call they would have no
        // guaranteed order.
        r.values = {file->number(), file->number(), file->number()};  // games, power play, short-handed
        rows.push_back(std::move(r));
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        if (!onATeam(p)) continue;
        const Terms t(p, target.Teams);
        const double games = real(p).GamesPlayed;
        // Passes 1, 3 and 4 also need the same number of games. Pass 2 does without it, so a
        // player whose games differ between file and league can still be placed by initial and
        // last name.
        const Row* row = cascade(rows, 4, [&](int pass, const Row& r) {
            if (r.team != t.A) return false;
            const std::string n = platform::AsciiUpper(r.name);
            const bool g = r.values[0] == games;
            if (pass == 1) return g && n == t.F + " " + t.L;
            if (pass == 2) return initialAndLastName(n, t);
            if (pass == 3) return g && firstNameAndInitial(n, t);
            return g && endsWith(n, t.L);
        });
        if (row) {
            // Only whole minutes count: 45.7 minutes become 45 * 60 = 2700 seconds.
            real(p).PowerPlaySeconds = static_cast<std::int32_t>(60 * platform::IntPart(row->values[1]));
            real(p).ShortHandedSeconds = static_cast<std::int32_t>(60 * platform::IntPart(row->values[2]));
            continue;
        }
        // Goalies are searched for and take their times if a row fits, but one without a row is
        // passed over without a question.
        if (p.PlaysGoal != 0) continue;
        ++out.MissingPlayers;
        if (!prompter.question(city20(target.Teams, p.TeamNumber) + "  " + FullName(p) +
                               " not found! X:" + platform::NumText(static_cast<long long>(i))))
            return out;
    }
    commitPlayers(target, players, out);
    // The first number counts the rows read, not the players who received a figure; the second
    // leaves out the placeholder at index 0.
    prompter.message("Imported:" + platform::NumText(static_cast<long long>(rows.size())) +
                     "   DataCT:" + platform::NumText(static_cast<long long>(players.size()) - 1));
    return out;
}

ToolOutcome ImportAdvancedStats(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    WaitCursor wait(prompter);
    auto file = openSeasonFile(target, Folder::Statistics, "SkatersAdvanced.csv", prompter);
    if (!file) return out;
    std::vector<Row> rows;
    file->skip(kAdvancedFields);
    while (!file->atEnd()) {
        Row r;
        r.name = platform::TrimSpaces(file->text());
        const std::string team = file->text();
        const std::string mapped = MapTeamText(team, AbbreviationMap::Advanced);
        r.team = mapped != upperTrim(team) ? mapped : team;
        // Column f lands in values[f - 3]: games at index 0, and the six counts stored below at 1
        // to 6.
        for (int f = 3; f <= kAdvancedFields; ++f) r.values.push_back(file->number());
        rows.push_back(std::move(r));
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        if (!onATeam(p)) continue;
        const Terms t(p, target.Teams);
        const double games = real(p).GamesPlayed;
        // The order differs from the time-on-ice import: the full name is enough here without
        // equal games, and the end of the name is tried before the first name with an initial.
        const Row* row = cascade(rows, 4, [&](int pass, const Row& r) {
            if (platform::AsciiUpper(r.team) != t.A) return false;
            const std::string n = platform::AsciiUpper(r.name);
            const bool g = r.values[0] == games;
            if (pass == 1) return n == t.F + " " + t.L;
            if (pass == 2) return initialAndLastName(n, t);
            if (pass == 3) return g && endsWith(n, t.L);
            return g && firstNameAndInitial(n, t);
        });
        if (row) {
            // Missed shots come from their own file; this one has no column for them.
            core::StatBlockRecord& s = real(p);
            s.Hits = int16Of(row->values[1]);
            s.BlockedShots = int16Of(row->values[2]);
            s.Giveaways = int16Of(row->values[3]);
            s.Takeaways = int16Of(row->values[4]);
            s.FaceoffsWon = int16Of(row->values[5]);
            s.FaceoffsLost = int16Of(row->values[6]);
            continue;
        }
        if (p.PlaysGoal != 0) continue;
        ++out.MissingPlayers;
        // Answering Yes keeps whatever counts the player already has and goes on to the next one.
        std::string q = "QMX Data: " + city20(target.Teams, p.TeamNumber) + "  " + FullName(p) +
                        " not found in CSV! X=" + platform::NumText(static_cast<long long>(i)) +
                        "\r\rGames:" + platform::NumText(real(p).GamesPlayed);
        if (real(p).GamesPlayed <= kLowGames) q += " Skip due to low games?";
        if (!prompter.question(q)) return out;
    }
    // Regulars with none of the counts are probably missing from the file: asked before anything
    // is written, so a No leaves the file as it was.
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        const core::StatBlockRecord& s = real(p);
        // A regular needs both more than 6000 seconds, which is 100 minutes, and more than 9
        // games. Players without a team are looked at too, and city20 shows blanks for a number
        // outside the table.
        if (p.PlaysGoal == 1 || s.IceSeconds <= kRegularSeconds || s.GamesPlayed <= kRegularGames) continue;
        // One count other than 0 is enough to pass. Missed shots are not set by this import, so
        // that figure is the one already in the player file.
        if (s.Takeaways || s.MissedShots || s.Hits || s.BlockedShots || s.FaceoffsWon || s.FaceoffsLost)
            continue;
        if (!prompter.question("POSSIBLE MISSING STATS: " + FullName(p) + " " +
                               city20(target.Teams, p.TeamNumber)))
            return out;
    }
    commitPlayers(target, players, out);
    prompter.message("Imported:" + platform::NumText(static_cast<long long>(rows.size())) +
                     "   DataCT:" + platform::NumText(static_cast<long long>(players.size()) - 1) +
                     "  Some players will be marked as TOT(total) and not imported");
    return out;
}

}  // namespace tools
