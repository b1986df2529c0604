/*
 * Ranks single seasons into numbered top-N lists, lays the lists out as three grids and turns the
 * grids into report lines. buildRecordBook makes one RecordList per category, runs the player
 * seasons and then the team seasons past the filter, and offers the figures of those that pass.
 * playerValue and teamValue compute a figure from the category number, or return nothing when the
 * season does not qualify, and entryFor turns the figure into shown text. The category number,
 * counted from 1, ties the names, the switches, the lists and the book limits together.
 * recordBookPrintout needs nothing but the finished grids.
 */
#include "history/RecordBook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/records/HistoryFiles.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace history {

using core::PlayerRecord;
using core::TeamRecord;

const std::array<const char*, kRecordCategoryCount>& recordCategories() {
    // A name's place here is its category number minus one: "Points" is 1, "GAA" 34 and "Wins" 41.
    // The switches in playerValue and teamValue and the limits in kFirst rely on that, so
    // inserting or moving a name means renumbering them. The ending counts too, since
    // ascendingCategory reads the sort direction from it.
    static const std::array<const char*, kRecordCategoryCount> names = {
        "Points", "Goals", "Assists", "Plus/Minus", "PIM", "Power Play Goals", "Short Hand Goals", "SOG",
        "Shooting%", "TOI", "TOI/G", "Faceoffs Won", "Faceoffs Lost", "Faceoff%", "Missed Net", "Giveaways",
        "Takeaways", "Hits", "Blocks", "Game Winning Goals", "Empty Net Goals", "Power Play TOI",
        "Penalty Kill TOI", "Fights", "Penalties-Minor", "Penalties-Major", "Penalties-Misconduct",
        "Penalties-Game Misconduct", "Goals-Inside", "Goals-Mid", "Goals-Outside", "Goals-Rush",
        "Goals-Deflections",
        // goalies
        "GAA", "Save%", "Saves", "Great Saves", "Goalie Wins", "Goalie Losses", "Shutouts",
        // teams
        "Wins", "Losses", "Ties", "Team Shooting%", "Team Save%", "Team Goals-High", "Team Goals/Game-High",
        "Team Goals-Low", "Team Goals/Game-Low", "Opp Goals-Low", "Opp Goals/Game-Low", "Opp Goals-High",
        "Opp Goals/Game-High", "Team Assists", "Team Assists/Game", "Team PIM-Low", "Team PIM/Game-Low",
        "Team PIM-High", "Team PIM/Game-High", "Team PP Goals", "Team SH Goals", "Team SOG", "Team SOG/Game",
        "Opp SOG-Low", "Opp SOG/Game-Low", "Opp SOG-High", "Opp SOG/Game-High", "Team Faceoff%",
        "Team Giveaways", "Team Giveaways/Game", "Team Takeaways", "Team Takeaways/Game", "Team Hits",
        "Team Hits/Game", "Team Blocks", "Team Blocks/Game", "Team Fights-High", "Team Fights-Low"};
    return names;
}

// Takes a season into the list if it ranks. The list stays sorted between calls, so the last entry
// is the one to beat. topN_ must be at least 1, or back() would be read on an empty list;
// buildRecordBook clamps it.
void RecordList::offer(double value, RecordEntry entry) {
    // Set before the value is looked at, because showsHeading needs to know that a season came by
    // even when it brought nothing to rank.
    offered_ = true;
    // Zero, negative and not-a-number values are not ranked. So a plus/minus of -5 never appears,
    // and neither does a lowest-goals figure of 0.
    if (!(value > 0)) return;
    if (static_cast<int>(entries_.size()) >= topN_) {
        const double last = entries_.back().Number;
        // An equal value gets past this test and replaces the last entry. With 50, 45, 40 kept in
        // a full list of three, another 40 pushes out the old 40, while 39 is turned away.
        if (ascending_ ? value > last : value < last) return;
        entries_.back() = std::move(entry);
    } else {
        entries_.push_back(std::move(entry));
    }
    // The stable sort keeps equal numbers in the order they came in, so a newcomer that ties with
    // entries above it lands below them.
    std::stable_sort(entries_.begin(), entries_.end(), [this](const RecordEntry& a, const RecordEntry& b) {
        return ascending_ ? a.Number < b.Number : a.Number > b.Number;
    });
}

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Lists that rank the smallest figure first. "Team PIM/Game-Low" is one by its ending; "Goalie
// Losses" and "Faceoffs Lost" are not, so there the largest number leads.
bool ascendingCategory(const std::string& name) { return name == "GAA" || endsWith(name, "Low"); }

// Names and abbreviations are record text: their accented letters have capitals too.
std::string recordBookUpperTrim(const std::string& s) {
    return platform::Cp1252Upper(platform::TrimSpaces(s));
}

// The book's own prefix test: the box is trimmed, and the name begins with it.
bool beginsWithBox(const std::string& box, const std::string& name) {
    const std::string b = recordBookUpperTrim(box);
    if (b.empty()) return true;
    // A name shorter than the box fails, as compare then sees fewer letters than the box has. Both
    // sides are trimmed and upper-cased, so "mac" finds "MacLean".
    return recordBookUpperTrim(name).compare(0, b.size(), b) == 0 &&
           recordBookUpperTrim(name).size() >= b.size();
}

// The book's abbreviation test: only boxes holding text take part, each as typed.
bool abbreviationInBoxes(const std::array<std::string, 4>& boxes, const std::string& abbrev) {
    bool any = false;
    for (const std::string& b : boxes) {
        if (platform::TrimSpaces(b).empty()) continue;
        any = true;
        // The box keeps its own spaces while the stored abbreviation is trimmed, so "tor" matches
        // a stored "TOR" but "tor " with a trailing space does not.
        if (platform::Cp1252Upper(b) == recordBookUpperTrim(abbrev)) return true;
    }
    // With no box filled in there is nothing to match against, and the season passes.
    return !any;
}

// Both limits are inclusive: with 1990 and 1995 in the boxes, seasons 1990 and 1995 both pass. A
// blank box leaves its side open.
bool yearsPass(int year, const SearchFilter& f) {
    if (!platform::TrimSpaces(f.StartYear).empty() && year < boxNumber(f.StartYear)) return false;
    if (!platform::TrimSpaces(f.LastYear).empty() && year > boxNumber(f.LastYear)) return false;
    return true;
}

// Text for a value without a mask. A whole number loses its decimal part, so 52.0 reads "52";
// anything else gets up to 15 significant digits.
std::string shortest(double v) {
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Rounds seconds to the nearest minute, halves upward: 90 seconds give 2 minutes, 89 give 1.
long long wholeMinutes(long long seconds) {
    return platform::IntPart(static_cast<double>(seconds) / 60.0 + 0.5);
}

// A value and the mask it is shown in; no value means the season does not take part.
struct Value {
    double v;
    const char* mask;  // nullptr: plain
};

// The figure of one player season for categories 1 to 40, read mostly from the statistics block of
// the given kind. An empty result means the season misses the category's condition, and the caller
// then offers 0 in its place. Zero counts need no test here because offer drops them.
std::optional<Value> playerValue(int category, const PlayerRecord& p, int kind) {
    const core::StatBlockRecord& b = p.stats(kind);
    const double gp = b.GamesPlayed;
    // Rounds to the decimal that is shown, so these shares and averages are compared exactly as
    // they are printed.
    auto oneDecimal = [](double x) { return platform::LeadingNumber(platform::FormatNumber(x, "#0.0")); };
    switch (category) {
        case 1:
            return Value{double(b.Goals + b.Assists), nullptr};
        case 2:
            return Value{double(b.Goals), nullptr};
        case 3:
            return Value{double(b.Assists), nullptr};
        case 4:
            return Value{double(b.PlusMinus), nullptr};
        case 5:
            return Value{double(b.PenaltyMinutes), nullptr};
        case 6:
            return Value{double(b.PowerPlayGoals), nullptr};
        case 7:
            return Value{double(b.ShortHandedGoals), nullptr};
        case 8:
            return Value{double(b.ShotsOnGoal), nullptr};
        case 9:
            // Needs more than three shots a game: 80 games take at least 241 shots. Zero shots can
            // never pass, which also keeps the division below from a zero divisor.
            if (!(b.ShotsOnGoal > 3 * gp)) return std::nullopt;
            return Value{oneDecimal(double(b.Goals) / b.ShotsOnGoal * 100.0), "#0.0"};
        case 10:
            if (p.PlaysGoal != 0) return std::nullopt;
            return Value{double(wholeMinutes(b.IceSeconds)), nullptr};
        case 11:
            // A season without games has no average. The minutes are rounded before the division:
            // 1640 minutes in 80 games give 20.5.
            if (p.PlaysGoal != 0 || gp == 0) return std::nullopt;
            return Value{oneDecimal(double(wholeMinutes(b.IceSeconds)) / gp), "#0.0"};
        case 12:
            return Value{double(b.FaceoffsWon), nullptr};
        case 13:
            return Value{double(b.FaceoffsLost), nullptr};
        case 14: {
            const double all = double(b.FaceoffsWon) + b.FaceoffsLost;
            // Needs at least three faceoffs a game, 246 over 82 games, and one won. The second
            // condition also keeps the divisor above zero for a season with no games.
            if (!(all >= 3 * gp && b.FaceoffsWon >= 1)) return std::nullopt;
            return Value{oneDecimal(b.FaceoffsWon / all * 100.0), "#0.0"};
        }
        case 15:
            return Value{double(b.MissedShots), nullptr};
        case 16:
            return Value{double(b.Giveaways), nullptr};
        case 17:
            return Value{double(b.Takeaways), nullptr};
        case 18:
            return Value{double(b.Hits), nullptr};
        case 19:
            return Value{double(b.BlockedShots), nullptr};
        case 20:
            return Value{double(b.GameWinningGoals), nullptr};
        case 21:
            return Value{double(b.EmptyNetGoals), nullptr};
        case 22:
            return Value{double(wholeMinutes(b.PowerPlaySeconds)), nullptr};
        case 23:
            return Value{double(wholeMinutes(b.ShortHandedSeconds)), nullptr};
        case 24:
            // The fight counters sit on the record itself, one for each kind, and not in the
            // statistics block.
            return Value{double(kind == 1 ? p.RealFights : p.ReplayFights), nullptr};
        case 25:
            // Categories 25 to 28 read the replay counters whichever kind is asked for.
            return Value{double(p.ReplayMinors), nullptr};
        case 26:
            return Value{double(p.ReplayMajors), nullptr};
        case 27:
            return Value{double(p.ReplayMisconducts), nullptr};
        case 28:
            return Value{double(p.ReplayGameMisconducts), nullptr};
        case 29:
        case 30:
        case 31:
        case 32:
        case 33: {
            // Only kind 2 takes part, as the zone index below is built for that kind.
            if (kind != 2) return std::nullopt;
            // Goals by kind of shot, stored outside, mid, inside, rush, deflection.
            static const int zone[] = {3, 2, 1, 4, 5};
            // Maps the category order to the stored order: 29, inside, reads zone 3; 30, mid, zone
            // 2; 31, outside, zone 1. Rush and deflection follow as 4 and 5.
            return Value{double(p.GoalsByZone[core::PlayerRecord::zoneIndex(2, zone[category - 29])]),
                         nullptr};
        }
        case 34: {
            // Goalies with more than 50 games only, so 51 is the first count that qualifies.
            if (p.PlaysGoal != 1 || !(gp > 50)) return std::nullopt;
            // Goals against per 60 minutes: 150 goals in 216000 seconds, which is 3600 minutes,
            // give 2.50. When no ice time is stored the average per game stands in, and the test
            // above has made sure gp is not zero.
            const double gaa =
                b.IceSeconds >= 1 ? b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0 : b.GoalsAgainst / gp;
            return Value{gaa, "#0.00"};
        }
        case 35:
            // A season with no shots faced has no save share. With 1820 saves and 180 goals
            // against the result is 1820 / 2000, shown as .910.
            if (!(gp > 50) || b.Saves + b.GoalsAgainst <= 0) return std::nullopt;
            return Value{double(b.Saves) / (b.Saves + b.GoalsAgainst), "#.000"};
        case 36:
            return Value{double(b.Saves), nullptr};
        case 37:
            if (kind != 2) return std::nullopt;
            return Value{double(p.GreatSaves[core::PlayerRecord::pairIndex(2)]), nullptr};
        case 38:
            return Value{double(b.Wins), nullptr};
        case 39:
            return Value{double(b.Losses), nullptr};
        case 40:
            return Value{double(b.Shutouts), nullptr};
        default:
            return std::nullopt;
    }
}

// The figure of one team season for categories 41 to 78. It reads entry 0 of both the team's and
// the opponents' blocks and the replay standings. The caller must have ruled out teams without
// games, since perGame divides by their number unchecked.
std::optional<Value> teamValue(int category, const TeamRecord& t) {
    const core::TeamStatsBlock& own = t.TeamStatsA[0];
    const core::TeamStatsBlock& opp = t.TeamStatsB[0];
    const double games = double(t.ReplayWins) + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
    const double g = own.LeadIntegers[2], ga = opp.LeadIntegers[2], sog = own.TrailIntegers[1],
                 sa = opp.TrailIntegers[1];
    // Fights are taken straight from the raw record as a signed 16-bit number, low byte first:
    // bytes 44 and 1 make 300. A record too short to hold them counts 0, which offer does not
    // rank.
    const double fights = t.raw.size() >= 1174 ? double(std::int16_t(t.raw[1172] | (t.raw[1173] << 8))) : 0.0;
    auto perGame = [&](double v, const char* mask) { return Value{v / games, mask}; };
    auto oneDecimal = [](double x) { return platform::LeadingNumber(platform::FormatNumber(x, "#0.0")); };
    switch (category) {
        case 41:
            return Value{double(t.ReplayWins), nullptr};
        case 42:
            return Value{double(t.ReplayLosses), nullptr};
        case 43:
            return Value{double(t.ReplayTies), nullptr};
        case 44:
            if (sog < 1) return std::nullopt;
            return Value{oneDecimal(g / sog * 100.0), "#0.0"};
        case 45:
            // Both conditions must hold before the share is worked out, and the second keeps the
            // divisor above zero.
            if (!(own.LeadIntegers[0] > 50) || !(sa > 0)) return std::nullopt;
            return Value{(sa - ga) / sa, "#.000"};
        // High and low categories share one figure here and in the pairs below. Only the direction
        // of their lists, set by ascendingCategory, tells them apart.
        case 46:
        case 48:
            return Value{g, nullptr};
        case 47:
        case 49:
            return perGame(g, "#0.00");
        case 50:
        case 52:
            return Value{ga, nullptr};
        case 51:
        case 53:
            return perGame(ga, "#0.00");
        case 54:
            return Value{double(own.LeadIntegers[3]), nullptr};
        case 55:
            return perGame(own.LeadIntegers[3], "#0.0");
        case 56:
        case 58:
            return Value{double(own.LeadIntegers[4]), nullptr};
        case 57:
        case 59:
            return perGame(own.LeadIntegers[4], "#0.0");
        case 60:
            return Value{double(own.TrailIntegers[2]), nullptr};
        case 61:
            return Value{double(own.TrailIntegers[4]), nullptr};
        case 62:
            return Value{sog, nullptr};
        case 63:
            return perGame(sog, "#0.0");
        case 64:
        case 66:
            return Value{sa, nullptr};
        case 65:
        case 67:
            return perGame(sa, "#0.0");
        case 68: {
            // The club's faceoff share, from its faceoffs won and lost.
            const double won = own.TrailIntegers[6], all = won + own.TrailIntegers[7];
            if (all <= 0) return std::nullopt;
            return Value{oneDecimal(won / all * 100.0), "#0.0"};
        }
        case 69:
            return Value{double(own.TrailIntegers[12]), nullptr};
        case 70:
            return perGame(own.TrailIntegers[12], "#0.0");
        case 71:
            return Value{double(own.TrailIntegers[16]), nullptr};
        case 72:
            return perGame(own.TrailIntegers[16], "#0.0");
        case 73:
            return Value{double(own.TrailIntegers[14]), nullptr};
        case 74:
            return perGame(own.TrailIntegers[14], "#0.0");
        case 75:
            return Value{double(own.TrailIntegers[15]), nullptr};
        case 76:
            return perGame(own.TrailIntegers[15], "#0.0");
        case 77:
        case 78:
            return Value{fights, nullptr};
        default:
            return std::nullopt;
    }
}

bool playerMeetsMinimums(const PlayerRecord& p, int kind, const SearchFilter& f) {
    const core::StatBlockRecord& b = p.stats(kind);
    // Pairs each minimum box with the season's figure in the same unit. The first member points
    // into the filter, so nothing is copied.
    const std::pair<const std::string*, double> tests[] = {
        {&f.Games, double(b.GamesPlayed)},
        {&f.Goals, double(b.Goals)},
        {&f.IceMinutes, b.IceSeconds / 60.0},
        {&f.Assists, double(b.Assists)},
        {&f.Points, double(b.Goals + b.Assists)},
        {&f.PenaltyMinutes, double(b.PenaltyMinutes)},
        {&f.Shots, double(b.ShotsOnGoal)},
        {&f.PowerPlayGoals, double(b.PowerPlayGoals)},
        {&f.Fights, double(kind == 1 ? p.RealFights : p.ReplayFights)},
        {&f.Wins, double(b.Wins)},
        {&f.Losses, double(b.Losses)},
        {&f.Shutouts, double(b.Shutouts)},
        {&f.Saves, double(b.Saves)}};
    for (const auto& [box, value] : tests) {
        const double min = boxNumber(*box);
        // A figure equal to the minimum passes, and a box whose number is not above 0 is left out.
        if (min > 0 && value < min) return false;
    }
    return true;
}

RecordEntry entryFor(const Value& v, std::string name, const std::string& abbrev, int year) {
    RecordEntry e;
    e.Value = v.mask ? platform::FormatNumber(v.v, v.mask) : shortest(v.v);
    // Reads the shown text back, so an average of 2.4567 ranks as 2.46 and two entries that look
    // alike count as equal.
    e.Number = platform::LeadingNumber(e.Value);
    e.Name = std::move(name);
    e.Abbreviation = abbrev;
    // Brings the abbreviation to exactly three characters, by padding or cutting.
    e.Abbreviation.resize(3, ' ');
    e.Year = year;
    return e;
}

}  // namespace

std::array<platform::Grid, 3> buildRecordBook(const std::vector<PlayerRecord>& players,
                                              const std::vector<TeamRecord>& teams, const SearchFilter& f,
                                              StatsView view, int topN) {
    topN = std::clamp(topN, 1, kMaxRecordsPerCategory);
    const auto& names = recordCategories();
    std::vector<RecordList> lists;
    for (const char* name : names) lists.emplace_back(topN, ascendingCategory(name));
    const int kind = view == StatsView::Real ? 1 : 2;

    for (const PlayerRecord& p : players) {
        // A blank last name, a team number outside 1 to kMaxTeams or a year outside 1920 to 2100
        // rules the record out before the filter is asked.
        if (platform::TrimSpaces(p.LastName).empty()) continue;
        if (p.TeamNumber == 0 || p.TeamNumber > core::kMaxTeams) continue;
        if (p.BaseYear < 1920 || p.BaseYear > 2100) continue;
        if (!beginsWithBox(f.LastName, p.LastName) || !beginsWithBox(f.FirstName, p.FirstName)) continue;
        if (!abbreviationInBoxes(f.Abbreviations, p.SeasonTeamAbbreviation)) continue;
        if (!yearsPass(p.BaseYear, f) || !playerMeetsMinimums(p, kind, f)) continue;
        const std::string name = platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
        // A season is offered to every category of its pass, 1 to 50, which reaches into the
        // team book; one whose condition it misses offers nothing, which still opens an
        // ascending list's heading.
        for (int c = 1; c <= 50; ++c) {
            // playerValue stops at 40. Categories 41 to 50 are offered nothing, and of these 48,
            // 49 and 50 rank ascending, so their headings appear once a player season has passed.
            const auto v = c <= 40 ? playerValue(c, p, kind) : std::nullopt;
            if (!v) {
                lists[static_cast<std::size_t>(c - 1)].offer(0, {});
                continue;
            }
            lists[static_cast<std::size_t>(c - 1)].offer(
                v->v, entryFor(*v, name, p.SeasonTeamAbbreviation, p.BaseYear));
        }
    }
    for (const TeamRecord& t : teams) {
        if (t.SeasonYear < 1920 || t.SeasonYear > 2100 || t.Active != 1) continue;
        const double games = double(t.ReplayWins) + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
        // Keeps the divisions below, and those in teamValue, away from zero.
        if (games < 1) continue;
        const double g = t.TeamStatsA[0].LeadIntegers[2], ga = t.TeamStatsB[0].LeadIntegers[2];
        // Leaves out seasons with too few goals on either side: at least one a game and 50 in all.
        // Over 82 games that means 82 goals scored and 82 allowed.
        if (ga / games < 1 || g / games < 1 || ga < 50 || g < 50) continue;
        // For teams the last-name box is matched against the city.
        if (!beginsWithBox(f.LastName, t.City)) continue;
        if (!abbreviationInBoxes(f.Abbreviations, t.Abbreviation) || !yearsPass(t.SeasonYear, f)) continue;
        std::string city = t.City;
        city.resize(20, ' ');
        // Starts in the player categories: 31 to 40 are offered nothing, which opens the heading
        // of GAA, the one ascending list among them, even when no player season passed.
        for (int c = 31; c <= kRecordCategoryCount; ++c) {
            const auto v = c > 40 ? teamValue(c, t) : std::nullopt;
            if (!v) {
                lists[static_cast<std::size_t>(c - 1)].offer(0, {});
                continue;
            }
            lists[static_cast<std::size_t>(c - 1)].offer(v->v,
                                                         entryFor(*v, city, t.Abbreviation, t.SeasonYear));
        }
    }

    static const char* const kTitles[] = {"Skater Records", "Goalie Records", "Team Records"};
    // The first category of each book, with one past the last category as the end mark. Book g
    // runs from kFirst[g] up to, but not including, kFirst[g + 1].
    static const int kFirst[] = {1, 34, 41, kRecordCategoryCount + 1};
    std::array<platform::Grid, 3> books;
    for (int g = 0; g < 3; ++g) {
        platform::Grid& grid = books[static_cast<std::size_t>(g)];
        grid = platform::Grid(1, 5, 1, 0);
        grid.setText(0, 1, kTitles[g]);
        for (int c = kFirst[g]; c < kFirst[g + 1]; ++c) {
            const RecordList& list = lists[static_cast<std::size_t>(c - 1)];
            if (!list.showsHeading()) continue;
            // More than one row means a heading already stands below the title, so a blank row
            // goes in between.
            if (grid.rows() > 1) grid.setRows(grid.rows() + 1);  // the spacer
            const int heading = grid.rows();
            grid.setRows(heading + 1);
            grid.setText(heading, 0, "------");
            grid.setText(heading, 1,
                         std::string(names[static_cast<std::size_t>(c - 1)]) + " " + std::string(99, '-'));
            for (const RecordEntry& e : list.entries()) {
                const int row = grid.rows();
                grid.setRows(row + 1);
                grid.setText(row, 0, e.Value);
                grid.setText(row, 1, e.Name);
                grid.setText(row, 2, e.Abbreviation);
                grid.setText(row, 3, std::to_string(e.Year));
            }
        }
    }
    return books;
}

std::vector<std::string> recordBookPrintout(const std::array<platform::Grid, 3>& books) {
    auto fit = [](std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
    };
    // One 40-character block: six for the value, 23 for the name, four each for abbreviation and
    // year, and three single spaces. Longer text is cut, which also trims the dashes of a heading.
    auto block = [&](const platform::Grid& g, int r) {
        // The eight spaces in front right-align the value and make sure the substr start never
        // falls below zero: "2.46" becomes two spaces and "2.46".
        const std::string value = std::string(8, ' ') + g.text(r, 0);
        return value.substr(value.size() - 6) + " " + fit(g.text(r, 1), 23) + " " + fit(g.text(r, 2), 4) +
               " " + fit(g.text(r, 3), 4);
    };
    int rows = 0;
    // The longest book sets the number of lines.
    for (const auto& g : books) rows = std::max(rows, g.rows());
    std::vector<std::string> lines;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        // Each block starts at its own print column: 1, 42 and 84. A book without this row
        // leaves its place blank; the last one adds nothing.
        static const std::size_t kStart[] = {0, 41, 83};
        static const std::size_t kBlank[] = {39, 79, 0};
        for (std::size_t g = 0; g < 3; ++g) {
            if (r < books[g].rows()) {
                // Fills the gap after the block before it. A row found only in the third book is
                // padded to 39, then 79, then to 83 here, where its text starts.
                if (line.size() < kStart[g]) line.resize(kStart[g], ' ');
                line += block(books[g], r);
            } else if (line.size() < kBlank[g]) {
                line.resize(kBlank[g], ' ');
            }
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace history
