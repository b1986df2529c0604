// Uniform numbers, height and weight, time-on-ice totals and transactions.
#include <string>
#include <utility>
#include <vector>

#include "tools/dev/ImportCommon.h"

namespace tools {

using namespace detail;

namespace {

constexpr std::uint8_t kUniformSettled = 22;
constexpr int kHeightHeaderFields = 4;
// Rows are read at this full width although only five fields are used: team, name and goalie mark
// in f[0] to f[2], time on ice in f[3] and penalty-kill time in f[5].
constexpr int kToiTotalFields = 17;
constexpr int kTransactionHeaderFields = 4;

// The one player whose listed height the file gets wrong, and his inches; ours ships empty.
const std::vector<std::pair<std::string, int>> kHeightCorrections = {};

// Trims before cutting, so leading blanks do not use up the two places, and pads afterwards: " 7"
// becomes "7 " and an empty field becomes two blanks.
std::string twoCharacters(std::string s) {
    s = platform::TrimSpaces(s).substr(0, 2);
    s.resize(2, ' ');
    return s;
}

}  // namespace

// Leap years are not considered: month 6 (February) gives 28 in any season. Month 0 falls to the
// default of 30, and ImportTransactions does pass 0 for a departure on 1 September.
int SeasonMonthLastDay(int month) {
    // Season month 1 is September: 31-day months are Oct, Dec, Jan, Mar, May, Jul, Aug.
    switch (month) {
        case 2:
        case 4:
        case 5:
        case 7:
        case 9:
        case 11:
        case 12:
            return 31;
        case 6:
            return 28;
        default:
            return 30;
    }
}

ToolOutcome ImportSweaterNumbers(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::Statistics, "SweaterNumbers.csv", prompter);
    if (!file) return out;
    struct Row {
        std::string name, team, number;
    };
    std::vector<Row> rows;
    while (!file->atEnd()) {
        Row r;
        // Each text() call moves on through the file, and C++ does not fix the order in which the
        // operands of + are evaluated. Reading both names in one expression could swap them, so
        // each gets its own statement.
        const std::string first = file->text();
        const std::string last = file->text();
        // The key joins the two names without a blank. The players' key in the loop below is built
        // the same way, and the two must change together or nothing matches.
        r.name = upperTrim(first) + upperTrim(last);
        r.team = upperTrim(MapTeamText(file->text(), AbbreviationMap::MontrealOnly));
        r.number = file->text();
        rows.push_back(std::move(r));
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        const std::string name = upperTrim(p.FirstName) + upperTrim(p.LastName);
        const std::string team = TeamAbbreviationKey(target.Teams, p.TeamNumber);
        for (const Row& r : rows) {
            // A free agent takes a row on the name alone, while a player on a team also needs the
            // team to agree. The search goes on after a match, so the last of several matching
            // rows wins.
            if (r.name != name || (onATeam(p) && r.team != team)) continue;
            p.UniformNumber = twoCharacters(r.number);
            p.UniformMarker = kUniformSettled;
        }
    }
    commitPlayers(target, players, out);
    // The count is of rows read, not of players changed.
    prompter.message("Done! UniformCt:" + platform::NumText(static_cast<long long>(rows.size())));
    return out;
}

ToolOutcome ImportHeightWeight(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::League, "Height.csv", prompter);
    if (!file) return out;
    struct Row {
        std::string name, height;
        double weight = 0;
    };
    std::vector<Row> rows;
    file->skip(kHeightHeaderFields);
    while (!file->atEnd()) {
        Row r;
        file->text();  // the team is not used: names match across teams
        r.name = file->text();
        r.height = file->text();
        r.weight = file->number();
        rows.push_back(std::move(r));
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        for (const Row& r : rows) {
            // The comparison is exact, capitals included. Records sharing a name all take the row,
            // and a later row of that name overwrites an earlier one.
            if (FullName(p) != r.name) continue;
            p.BodyWeight = int16Of(r.weight);
            const std::string h = platform::TrimSpaces(r.height);
            p.HeightFeet = byteOf(platform::LeadingNumber(h.substr(0, 1)));
            // The inches start at the third character, after the feet and one separator: 6-11
            // gives 6 and 11. The three added blanks keep substr(2, 2) within the string even when
            // the field is empty, where it would otherwise throw.
            p.HeightInches = byteOf(platform::LeadingNumber((r.height + "   ").substr(2, 2)));
            for (const auto& [who, inches] : kHeightCorrections)
                if (FullName(p) == who) p.HeightInches = static_cast<std::uint8_t>(inches);
        }
    }
    commitPlayers(target, players, out);
    prompter.message(platform::NumText(static_cast<long long>(rows.size())));
    return out;
}

ToolOutcome ImportTimeOnIceTotals(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::League, "Toi.csv", prompter);
    if (!file) return out;
    struct Row {
        std::string team, name;
        double toi = 0, pk = 0;
        bool goalie = false;
    };
    std::vector<Row> rows;
    while (!file->atEnd()) {
        const std::vector<std::string> f = file->row(kToiTotalFields);
        // A row without a team is dropped here and so is also missing from the count in the final
        // message.
        if (f[0].empty()) continue;
        Row r{upperTrim(f[0]), upperTrim(f[1]), 0, 0, f[2] == "G"};
        // A goalie's row keeps its zero times but stays in the list. It counts in the message, and
        // the goalie test below stops those zeros from reaching his record.
        if (!r.goalie) {
            r.toi = platform::LeadingNumber(f[3]);
            r.pk = platform::LeadingNumber(f[5]);
        }
        rows.push_back(std::move(r));
    }
    core::LeaguePlayers players = loadPlayers(target);
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < target.Teams.size(); ++t) {
        const core::TeamRecord& team = target.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            const int number = team.RosterPlayer(slot);
            // An empty roster slot, or a number beyond the player table, must not be used as an
            // index.
            if (number < 1 || static_cast<std::size_t>(number) >= players.size()) continue;
            core::PlayerRecord& p = players[static_cast<std::size_t>(number)];
            // The roster and the record must agree on the team; a player whose own record names
            // another team is passed over.
            if (p.TeamNumber != t) continue;
            for (const Row& r : rows) {
                // A goalie's row carries no times: his fields stay as they were.
                if (r.goalie || r.name != platform::AsciiUpper(FullName(p)) ||
                    r.team != TeamAbbreviationKey(target.Teams, t))
                    continue;
                // The file gives decimal minutes and the record holds whole seconds: 1234.5
                // minutes become 74070 seconds.
                real(p).IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(60 * r.toi));
                real(p).ShortHandedSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(60 * r.pk));
            }
        }
    }
    commitPlayers(target, players, out);
    prompter.message("Import Complete, " + platform::NumText(static_cast<long long>(rows.size())) +
                     " Players!");
    return out;
}

ToolOutcome ImportTransactions(const ImportTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    auto file = openSeasonFile(target, Folder::Statistics, "Transactions.csv", prompter);
    if (!file) return out;
    struct Row {
        int day = 0, month = 0, joined = 0, left = 0;
        std::string name;
    };
    // Finds the team whose abbreviation begins the field, so text after the abbreviation does no
    // harm. The result 0 means no active team fitted, and the callers' tests below rely on that.
    auto teamAtStart = [&target](const std::string& field) {
        int found = 0;  // a later team whose abbreviation also begins the field wins
        for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < target.Teams.size(); ++t) {
            const core::TeamRecord& team = target.Teams[static_cast<std::size_t>(t)];
            // Trimming lets a blank-padded abbreviation match, and the test for an empty one below
            // is needed because an empty text begins every field.
            const std::string abbreviation = platform::TrimSpaces(team.Abbreviation);
            if (team.Active == 1 && !abbreviation.empty() &&
                field.compare(0, abbreviation.size(), abbreviation) == 0)
                found = t;
        }
        return found;
    };
    std::vector<Row> rows;
    file->skip(kTransactionHeaderFields);
    while (!file->atEnd()) {
        const std::vector<std::string> f = file->row(4);
        Row r;
        r.day = static_cast<int>(platform::LeadingNumber(f[0].substr(0, 2)));
        // The month's letters follow the day and one separator, so their place depends on the
        // day's digits: 5-Oct has them at index 2, 15-Oct at index 3. A day below 10 must
        // therefore come without a leading zero.
        const std::size_t at = r.day < 10 ? 2 : 3;
        const std::string letters = f[0].size() > at ? f[0].substr(at, 3) : std::string();
        // Month names are compared by their first three letters, capitals included; if none fits,
        // the month stays 0. Empty letters are ruled out because they would equal any month name
        // left empty.
        for (int m = 1; m <= 12; ++m)
            if (!letters.empty() && target.SeasonMonths[static_cast<std::size_t>(m)].substr(0, 3) == letters)
                r.month = m;
        r.name = f[1];
        r.joined = teamAtStart(f[2]);
        r.left = teamAtStart(f[3]);
        rows.push_back(std::move(r));
    }
    prompter.message(platform::NumText(static_cast<long long>(rows.size())));
    core::LeaguePlayers players = loadPlayers(target);
    for (std::size_t i = 1; i < players.size(); ++i) {
        core::PlayerRecord& p = players[i];
        for (const Row& r : rows) {
            if (FullName(p) != r.name) continue;
            // A row dates only the record that stands on the team concerned. With 15-Jan, joined 4
            // and left 9, the record of that name on team 4 starts on day 15 of month 5, and the
            // one on team 9 ends on day 14. The test against 0 keeps an unknown team from matching
            // a record whose team number is 0.
            if (r.joined != 0 && r.joined == p.TeamNumber) {
                p.ActiveStartMonth = static_cast<std::uint8_t>(r.month);
                p.ActiveStartDay = static_cast<std::uint8_t>(r.day);
            }
            if (r.left != 0 && r.left == p.TeamNumber) {
                // The last day with the old team is the day before the move. A move on 1 December
                // (month 4) ends the record on day 30 of month 3.
                if (r.day == 1) {
                    // The day before the first: the last day of the month before (none before September).
                    const int before = r.month > 1 ? r.month - 1 : 0;
                    p.ActiveEndMonth = static_cast<std::uint8_t>(before);
                    p.ActiveEndDay = static_cast<std::uint8_t>(SeasonMonthLastDay(before));
                } else {
                    p.ActiveEndMonth = static_cast<std::uint8_t>(r.month);
                    p.ActiveEndDay = static_cast<std::uint8_t>(r.day - 1);
                }
            }
        }
    }
    commitPlayers(target, players, out);
    prompter.message("Done!");
    return out;
}

}  // namespace tools
