/*
 * Ranks players by one statistic at a time and writes the rankings as fixed-width text rows. Two
 * tables drive it, one for main tabs and one for categories; their rows hold small functions over
 * a PlayerView that give the sort key, the listing test and the printed value. Control runs from
 * ViewCommandRoutine through SortOptionMain to PrintLeagueLeaders, which calls SortOptionSec for
 * the tab's categories. These share a LeaderBoardState: SortOptionMain sets the selected teams,
 * the starting order and the category names that the later steps read, so it has to run first. The
 * player order is carried from one category sort to the next.
 */
#include "reports/LeaderLists.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace reports {

namespace {

// Counts of insertions by key rank, for "how many larger keys came since".
class RankCounts {
public:
    // A binary indexed tree: node i holds the total of a block of ranks ending at rank i - 1, so
    // both adding and summing take logarithmic time. Node 0 stays unused, hence the n + 1 slots.
    explicit RankCounts(std::size_t n) : tree_(n + 1, 0) {}
    void add(std::size_t rank) {
        // The expression i & (~i + 1) isolates the lowest set bit of i. Rank 2 starts at node 3
        // and then updates nodes 4, 8 and so on while they exist.
        for (std::size_t i = rank + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
    }
    // Insertions with a rank below `rank` (a larger key).
    long long below(std::size_t rank) const {
        long long s = 0;
        // Clearing the lowest bit walks back over disjoint blocks: below(3) adds node 3 (rank 2)
        // and node 2 (ranks 0 and 1). The given rank itself is left out, so equal keys do not
        // count as larger.
        for (std::size_t i = rank; i > 0; i -= i & (~i + 1)) s += tree_[i];
        return s;
    }

private:
    std::vector<long long> tree_;
};

// Moves the first element to the end `times` times.
void rotateLeft(std::deque<std::int32_t>& g, long long times) {
    const auto m = static_cast<long long>(g.size());
    // An empty or single-element run looks the same after any rotation, and returning here also
    // avoids a modulo by zero.
    if (m < 2) return;
    const long long s = times % m;
    // Goes the shorter way round. Seven rotations of five elements leave s = 2, done as two moves
    // from the front; four rotations are done as one move from the back.
    if (s <= m / 2) {
        for (long long t = 0; t < s; ++t) {
            g.push_back(g.front());
            g.pop_front();
        }
    } else {
        for (long long t = 0; t < m - s; ++t) {
            g.push_front(g.back());
            g.pop_back();
        }
    }
}

// Prepending a full width of blanks means the substr start can never go below zero. Text longer
// than the width loses characters on its left: "1234" in width 3 becomes "234".
std::string rightAlign(const std::string& text, std::size_t width) {
    const std::string padded = std::string(width, ' ') + text;
    return padded.substr(padded.size() - width);
}

// The value field of a secondary line: `pad` blanks in front, then the last six characters.
std::string padValue(const std::string& text, int pad) {
    const std::string padded = std::string(static_cast<std::size_t>(pad), ' ') + text;
    // A pad of 6 always gives a six-character field. With a pad of 4, "12" fills six characters
    // while "7" gives five, because short results are not widened further.
    return padded.size() > 6 ? padded.substr(padded.size() - 6) : padded;
}

std::string fmt(double v, const char* pattern) { return platform::FormatNumber(v, pattern); }

// A short-lived view of one player for one kind of statistics. It refers to the record inside the
// table instead of owning it, so it must not outlive the table or a resize of its player list.
struct PlayerView {
    const core::PlayerRecord& p;
    const core::StatBlockRecord& s;
    int kind;
    double q, f, fo;
    bool goalie() const { return p.PlaysGoal == 1; }
    double skater() const { return goalie() ? 0 : 1; }
};

// kind counts from 1 and picks column kind - 1 of the per-player factor tables. A player number
// past the end of such a table reads as 0, but Players itself is indexed unchecked, so n must be a
// valid number.
PlayerView viewOf(const core::PlayerTable& t, std::size_t n, int kind) {
    const std::size_t c = static_cast<std::size_t>(kind - 1);
    auto at = [&](const auto& v, double none) { return n < v.size() ? static_cast<double>(v[n][c]) : none; };
    const core::PlayerRecord& p = t.Players[n];
    return {p, p.stats(kind), kind, at(t.LeaderQualified, 0), at(t.Per60Factors, 0), at(t.FaceoffShares, 0)};
}

// One main tab: its heading, key, listing condition and value columns.
struct MainTab {
    // SortOptionMain looks a tab up by this exact, case-sensitive text. The key decides the order,
    // while the listing test removes rows afterwards, so a hidden player still takes part in the
    // sort.
    const char* caption;
    const char* heading;
    double (*key)(const PlayerView&);
    bool (*listed)(const PlayerView&);
    std::string (*values)(const PlayerView&);
    std::vector<std::pair<const char*, bool>> categories;  // name, replay only
};

double pointsOf(const PlayerView& v) { return v.s.Goals + v.s.Assists; }
std::string scoringValues(const PlayerView& v) {
    // Four columns of four characters, matching the heading "GP   G Ast Pts" that the tabs using
    // this function share.
    return rightAlign(fmt(v.s.GamesPlayed, "##0"), 4) + rightAlign(fmt(v.s.Goals, "##0"), 4) +
           rightAlign(fmt(v.s.Assists, "##0"), 4) + rightAlign(fmt(pointsOf(v), "##0"), 4);
}
bool always(const PlayerView&) { return true; }

// Built once on first use and then shared. Category names must equal a name in categories() once
// upper-cased, or SortOptionSec finds no row and the category prints without players. The Scoring
// test drops codes above 777, so free agents (999) do not appear there although SortOptionMain
// selects them. The Defense key multiplies points by PlaysDefense, so a zero there ranks a player
// at 0 without hiding him.
const std::vector<MainTab>& mainTabs() {
    static const std::vector<MainTab> tabs = {
        {"Scoring",
         "GP   G Ast Pts",
         pointsOf,
         [](const PlayerView& v) { return v.p.TeamNumber <= 777; },
         scoringValues,
         {{"Goals", false},
          {"Assists", false},
          {"+/-", false},
          {"PIM", false},
          {"TOI", false},
          {"Hat Tricks", true}}},
        {"Goals",
         "GP   G Ast Pts",
         [](const PlayerView& v) -> double { return v.s.Goals; },
         always,
         scoringValues,
         {{"Power Play", false},
          {"Shorthanded", false},
          {"Game Winning Goals", true},
          {"Goals/60", false},
          {"Goal Streak", true},
          {"Point Streak", true}}},
        {"Assists",
         "GP   G Ast Pts",
         [](const PlayerView& v) -> double { return v.s.Assists; },
         always,
         scoringValues,
         {{"PPA", false}, {"SHA", false}, {"Assists/60", false}, {"GvA", false}}},
        {"Misc Off",
         "GP   G Ast Pts",
         pointsOf,
         always,
         scoringValues,
         {{"FOW", false}, {"FO%", false}, {"SOG", false}, {"MsS", false}, {"GvA", false}}},
        {"Defense",
         "GP   G Ast Pts",
         [](const PlayerView& v) { return pointsOf(v) * v.p.PlaysDefense; },
         always,
         scoringValues,
         {{"Hits", false}, {"BkS", false}, {"TkA", false}}},
        {"Penalties",
         "GP Pim",
         [](const PlayerView& v) -> double { return v.s.PenaltyMinutes; },
         always,
         [](const PlayerView& v) {
             return rightAlign(fmt(v.s.GamesPlayed, "##0"), 4) +
                    rightAlign(fmt(v.s.PenaltyMinutes, "##0"), 4);
         },
         {{"Minor", false}, {"Major", false}, {"Misconduct", false}, {"Fights", false}}},
        {"Time",
         "GP  Ave  Toi",
         [](const PlayerView& v) -> double { return v.s.IceSeconds; },
         [](const PlayerView& v) { return v.s.IceSeconds > 0 && !v.goalie(); },
         [](const PlayerView& v) {
             const double minutes = v.s.IceSeconds / 60.0;
             // No games gives an average of 0 instead of a division by zero. For example, 3600
             // seconds over 3 games are 60 minutes, an average of 20.0.
             const double average = v.s.GamesPlayed == 0 ? 0 : minutes / v.s.GamesPlayed;
             return rightAlign(fmt(v.s.GamesPlayed, "##0"), 4) + rightAlign(fmt(average, "#0.0"), 5) +
                    rightAlign(fmt(minutes, "###0"), 5);
         },
         {{"Shifts", false}, {"TOI-PP", false}, {"TOI-PK", false}, {"TOI-ES", false}}},
        {"Goalies",
         "GP  GAA   SV%",
         [](const PlayerView& v) {
             // Sorts by save share, with zero for skaters and for goalies whose q is 0. The 0.001
             // keeps the divisor above zero for a goalie who faced no shots and barely moves the
             // share: 90 saves and 10 goals give about 0.89999.
             return v.s.Saves * v.q / (v.s.GoalsAgainst + v.s.Saves + 0.001) * (v.goalie() ? 1 : 0);
         },
         [](const PlayerView& v) { return v.goalie() && v.q == 1; },
         [](const PlayerView& v) {
             // Goals per sixty minutes, or 0 without ice time: 5 goals in 7200 seconds are 5 / 120
             // * 60 = 2.50.
             const double gaa = v.s.IceSeconds == 0 ? 0 : v.s.GoalsAgainst / (v.s.IceSeconds / 60.0) * 60;
             const int faced = v.s.Saves + v.s.GoalsAgainst;
             const double pct = faced == 0 ? 0 : static_cast<double>(v.s.Saves) / faced;
             return rightAlign(fmt(v.s.GamesPlayed, "##0"), 4) + rightAlign(fmt(gaa, "#0.00"), 5) +
                    rightAlign(fmt(pct, "###.000"), 6);
         },
         {{"GAA", false},
          {"Wins", false},
          {"Shutouts", false},
          {"Save%", false},
          {"Save Streak", false},
          {"Great Saves", true}}},
        {"Misc",
         "GP 1st Star",
         [](const PlayerView& v) -> double { return v.p.StarCounts[0]; },
         [](const PlayerView& v) { return v.p.StarCounts[0] > 0; },
         [](const PlayerView& v) {
             return rightAlign(fmt(v.s.GamesPlayed, "##0"), 4) +
                    rightAlign(std::to_string(v.p.StarCounts[0]), 8);
         },
         {{"Star Points", false}, {"Goal Streak", true}, {"Assist Streak", true}, {"Point Streak", true}}},
    };
    return tabs;
}

// One secondary category.
struct LeaderCategory {
    // The key orders the players and may be adjusted for sorting, while value is the figure that
    // gets printed. SortOptionSec calls value after listed has accepted the player, so a value
    // that divides relies on its listing test to rule out a zero divisor.
    const char* name;  // upper case
    double (*key)(const PlayerView&);
    bool (*listed)(const PlayerView&);
    double (*value)(const PlayerView&);
    const char* format;
    int pad;
    // Characters kept of the rank text, which is four blanks plus the number. It must not exceed
    // 5, because a one-digit rank gives just five characters to cut from.
    int rankWidth;
};

// Rounds to the nearest whole minute, halves upward: 90 seconds give 1.5 + 0.5 = 2, and 89 seconds
// give 1.
double minutesOf(double seconds) { return static_cast<double>(platform::IntPart(seconds / 60 + 0.5)); }
double evenSeconds(const PlayerView& v) {
    return static_cast<double>(v.s.IceSeconds) - v.s.PowerPlaySeconds - v.s.ShortHandedSeconds;
}
// Kind 1 reads the Real counter and any other kind the Replay one; the minor, major and misconduct
// helpers below choose the same way.
double fightsOf(const PlayerView& v) { return v.kind == 1 ? v.p.RealFights : v.p.ReplayFights; }
double starPoints(const PlayerView& v) {
    // Weights the three star counts 3, 2 and 1: counts of 2, 1 and 4 make 6 + 2 + 4 = 12.
    return 3.0 * v.p.StarCounts[0] + 2.0 * v.p.StarCounts[1] + v.p.StarCounts[2];
}
// Reads the slot for kind 2 whatever kind the view has; the Goalies tab offers this category for
// the replayed season alone.
double greatSaves(const PlayerView& v) { return v.p.GreatSaves[core::PlayerRecord::pairIndex(2)]; }
double minorsOf(const PlayerView& v) { return v.kind == 1 ? v.p.RealMinors : v.p.ReplayMinors; }
double majorsOf(const PlayerView& v) { return v.kind == 1 ? v.p.RealMajors : v.p.ReplayMajors; }
double misconductsOf(const PlayerView& v) {
    return v.kind == 1 ? v.p.RealMisconducts : v.p.ReplayMisconducts;
}
double goalieOf(const PlayerView& v) { return v.goalie() ? 1 : 0; }

// The explicit double return type is required: a captureless lambda converts to the table's
// function pointer type only if the return types match, and many of these fields are not doubles.
#define LEADER_FIELD(expr) [](const PlayerView& v) -> double { return (expr); }
#define LEADER_IF(expr) [](const PlayerView& v) -> bool { return (expr); }

// Sorting is always descending, so GAA, where less is better, uses 1000 minus goals per second as
// its key. A qualified goalie then scores close to 1000, ahead of the zeros given to skaters and
// to goalies whose q is 0. Such a goalie is still listed if he has ice time, below the qualified
// ones. The 1.0 added to the divisors of the GAA and SAVE% keys prevents division by zero, while
// the printed values use the exact divisor.
const std::vector<LeaderCategory>& categories() {
    static const std::vector<LeaderCategory> rows = {
        {"GAME WINNING GOALS", LEADER_FIELD(v.s.GameWinningGoals), LEADER_IF(v.s.GameWinningGoals != 0),
         LEADER_FIELD(v.s.GameWinningGoals), "##0", 6, 5},
        {"FIGHTS", fightsOf, LEADER_IF(fightsOf(v) != 0), fightsOf, "##0", 6, 5},
        {"STAR POINTS", starPoints, LEADER_IF(starPoints(v) > 0), starPoints, "##0", 6, 5},
        {"POINT STREAK", LEADER_FIELD(v.p.PointStreak), LEADER_IF(v.p.PointStreak != 0),
         LEADER_FIELD(v.p.PointStreak), "##0", 6, 5},
        {"ASSIST STREAK", LEADER_FIELD(v.p.AssistStreak), LEADER_IF(v.p.AssistStreak != 0),
         LEADER_FIELD(v.p.AssistStreak), "##0", 6, 5},
        {"GOAL STREAK", LEADER_FIELD(v.p.GoalStreak), LEADER_IF(v.p.GoalStreak != 0),
         LEADER_FIELD(v.p.GoalStreak), "##0", 6, 5},
        {"SAVE%", LEADER_FIELD(v.s.Saves * v.q / (v.s.GoalsAgainst + v.s.Saves + 1.0)),
         LEADER_IF(v.s.Saves > 0),
         LEADER_FIELD(static_cast<double>(v.s.Saves) / (v.s.GoalsAgainst + v.s.Saves)), "###.000", 4, 5},
        {"SAVE STREAK", LEADER_FIELD(v.p.SavesInARow), LEADER_IF(v.p.SavesInARow != 0 && v.kind == 2),
         LEADER_FIELD(v.p.SavesInARow), "##0", 4, 5},
        {"WINS", LEADER_FIELD(v.s.Wins), LEADER_IF(v.s.Wins != 0), LEADER_FIELD(v.s.Wins), "##0", 5, 5},
        {"SHUTOUTS", LEADER_FIELD(v.s.Shutouts * goalieOf(v)), LEADER_IF(v.s.Shutouts != 0),
         LEADER_FIELD(v.s.Shutouts), "##0", 6, 5},
        {"GREAT SAVES", LEADER_FIELD(goalieOf(v) * greatSaves(v)), LEADER_IF(greatSaves(v) > 0), greatSaves,
         "##0", 6, 5},
        {"GAA", LEADER_FIELD((1000 - v.s.GoalsAgainst / (v.s.IceSeconds + 1.0)) * v.q * goalieOf(v)),
         LEADER_IF(v.goalie() && v.s.IceSeconds > 0),
         LEADER_FIELD(v.s.GoalsAgainst * 60.0 / (v.s.IceSeconds / 60.0)), "#0.00", 5, 5},
        {"TOI-ES", LEADER_FIELD(evenSeconds(v) * v.skater()), LEADER_IF(evenSeconds(v) * v.skater() > 0),
         LEADER_FIELD(minutesOf(evenSeconds(v))), "##0", 4, 5},
        {"TOI-PK", LEADER_FIELD(v.s.ShortHandedSeconds * v.skater()), LEADER_IF(v.s.ShortHandedSeconds > 0),
         LEADER_FIELD(minutesOf(v.s.ShortHandedSeconds)), "##0", 4, 5},
        {"TOI-PP", LEADER_FIELD(v.s.PowerPlaySeconds * v.skater()), LEADER_IF(v.s.PowerPlaySeconds > 0),
         LEADER_FIELD(minutesOf(v.s.PowerPlaySeconds)), "##0", 4, 5},
        {"SHIFTS", LEADER_FIELD(v.s.Shifts), LEADER_IF(v.s.Shifts > 0), LEADER_FIELD(v.s.Shifts), "##0", 4,
         5},
        {"FO%", LEADER_FIELD(v.fo), LEADER_IF(v.fo > 0), LEADER_FIELD(v.fo * 100), "#00.0", 4, 5},
        {"SOG", LEADER_FIELD(v.s.ShotsOnGoal), LEADER_IF(v.s.ShotsOnGoal > 0), LEADER_FIELD(v.s.ShotsOnGoal),
         "##0", 4, 5},
        {"FOW", LEADER_FIELD(v.s.FaceoffsWon), LEADER_IF(v.s.FaceoffsWon > 0), LEADER_FIELD(v.s.FaceoffsWon),
         "##0", 4, 5},
        {"MSS", LEADER_FIELD(v.s.MissedShots), LEADER_IF(v.s.MissedShots > 0), LEADER_FIELD(v.s.MissedShots),
         "##0", 4, 5},
        {"PPA", LEADER_FIELD(v.s.PowerPlayAssists), LEADER_IF(v.s.PowerPlayAssists > 0),
         LEADER_FIELD(v.s.PowerPlayAssists), "##0", 4, 5},
        {"SHA", LEADER_FIELD(v.s.ShortHandedAssists), LEADER_IF(v.s.ShortHandedAssists > 0),
         LEADER_FIELD(v.s.ShortHandedAssists), "##0", 4, 5},
        {"ASSISTS/60", LEADER_FIELD(v.s.Assists * v.f), LEADER_IF(!v.goalie()),
         LEADER_FIELD(v.s.Assists * v.f), "0.00", 4, 5},
        {"GOALS/60", LEADER_FIELD(v.s.Goals * v.f), LEADER_IF(v.s.Goals * v.f > 0),
         LEADER_FIELD(v.s.Goals * v.f), "0.00", 4, 5},
        {"SHORTHANDED", LEADER_FIELD(v.s.ShortHandedGoals), always, LEADER_FIELD(v.s.ShortHandedGoals), "##0",
         6, 5},
        {"MISCONDUCT", misconductsOf, LEADER_IF(misconductsOf(v) > 0), misconductsOf, "##0", 6, 5},
        {"MAJOR", majorsOf, LEADER_IF(majorsOf(v) > 0), majorsOf, "##0", 6, 5},
        {"MINOR", minorsOf, LEADER_IF(minorsOf(v) > 0), minorsOf, "##0", 6, 5},
        {"GVA", LEADER_FIELD(v.s.Giveaways), LEADER_IF(v.s.Giveaways > 0), LEADER_FIELD(v.s.Giveaways), "##0",
         6, 5},
        {"TKA", LEADER_FIELD(v.s.Takeaways), LEADER_IF(v.s.Takeaways > 0), LEADER_FIELD(v.s.Takeaways), "##0",
         6, 5},
        {"BKS", LEADER_FIELD(v.s.BlockedShots), LEADER_IF(v.s.BlockedShots > 0),
         LEADER_FIELD(v.s.BlockedShots), "##0", 6, 5},
        {"HITS", LEADER_FIELD(v.s.Hits), LEADER_IF(v.s.Hits > 0), LEADER_FIELD(v.s.Hits), "##0", 6, 5},
        {"TOI", LEADER_FIELD(v.s.IceSeconds * v.skater()), LEADER_IF(!v.goalie()),
         LEADER_FIELD(minutesOf(v.s.IceSeconds)), "###0", 4, 4},
        {"HAT TRICKS", LEADER_FIELD(v.p.HatTricks), LEADER_IF(!v.goalie() && v.p.HatTricks > 0),
         LEADER_FIELD(v.p.HatTricks), "###0", 6, 4},
        {"PIM", LEADER_FIELD(v.s.PenaltyMinutes), always, LEADER_FIELD(v.s.PenaltyMinutes), "##0", 6, 4},
        {"+/-", LEADER_FIELD(v.s.PlusMinus), always, LEADER_FIELD(v.s.PlusMinus), "##0", 6, 4},
        {"GOALS", LEADER_FIELD(v.s.Goals), always, LEADER_FIELD(v.s.Goals), "##0", 6, 4},
        {"ASSISTS", LEADER_FIELD(v.s.Assists), always, LEADER_FIELD(v.s.Assists), "##0", 6, 4},
        {"POWER PLAY", LEADER_FIELD(v.s.PowerPlayGoals), always, LEADER_FIELD(v.s.PowerPlayGoals), "##0", 6,
         4},
    };
    return rows;
}

#undef LEADER_FIELD
#undef LEADER_IF

// Codes outside the table, negative ones included, count as not selected. With SelectedTeams still
// empty nobody passes, so SortOptionSec lists players only once it has been filled, as
// SortOptionMain does.
bool selected(const LeaderBoardState& state, int code) {
    return code >= 0 && code < static_cast<int>(state.SelectedTeams.size()) &&
           state.SelectedTeams[static_cast<std::size_t>(code)] == 1;
}

const std::string& nameOf(const core::PlayerTable& t, std::size_t n) {
    // Sixteen blanks stand in for a missing or empty caption so that the value columns keep their
    // place. It is static because the function returns a reference.
    static const std::string blank(16, ' ');
    return n < t.LeaderRowCaptions.size() && !t.LeaderRowCaptions[n].empty() ? t.LeaderRowCaptions[n] : blank;
}

// Keys of every player for one column, by player number.
template <class KeyOf>
std::vector<double> keysOf(const core::PlayerTable& t, int kind, KeyOf keyOf) {
    // Indexed by player number, not by list position; the sorts look up key[order[pos]]. Slot 0
    // belongs to no ranked player and stays 0.
    std::vector<double> keys(t.Players.size(), 0);
    for (std::size_t n = 1; n < t.Players.size(); ++n) keys[n] = keyOf(viewOf(t, n, kind));
    return keys;
}

}  // namespace

// The plain quadratic form of the order that LeaderExchangeSort produces. Position 0 is never
// touched, and key must have an entry for each player number in order.
void LeaderExchangeSortLiteral(std::vector<std::int32_t>& order, const std::vector<double>& key) {
    // The empty case is tested first because size() - 1 would wrap around to a huge unsigned
    // value.
    const std::size_t n = order.empty() ? 0 : order.size() - 1;
    auto k = [&](std::size_t pos) { return key[static_cast<std::size_t>(order[pos])]; };
    // Position i acts as the carrying slot: each swap leaves the displaced element there for the
    // next comparison, and after pass i the positions 1 to i are in descending order. This is not
    // stable. Players A, B and C with keys 1, 1 and 2 end as C, B, A, since C swaps with A and A
    // then stays behind B.
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= i; ++j)
            if (k(j) < k(i)) std::swap(order[i], order[j]);
}

// Inserting element i into the sorted prefix places it after the keys equal to its own and
// moves the first element of every run of smaller equal keys to the end of its run (the
// carried element drops it there). So the runs are queues, one per distinct key: an insertion
// rotates every run of smaller keys by one. The rotations are counted, not done: a run catches
// up (rotation count modulo its length) only when it grows and at the end.
void LeaderExchangeSort(std::vector<std::int32_t>& order, const std::vector<double>& key) {
    // Slot 0 plus at most one player needs no sorting, and an empty order also leaves here before
    // size() - 1 is taken.
    if (order.size() < 3) return;
    const std::size_t n = order.size() - 1;
    std::vector<double> distinct;
    distinct.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) distinct.push_back(key[static_cast<std::size_t>(order[i])]);
    // Descending order makes rank 0 the largest key, so "below a rank" means "larger key"
    // throughout. The keys must not be NaN, which would break the ordering that the sort and the
    // binary search depend on.
    std::sort(distinct.begin(), distinct.end(), std::greater<>());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    auto rankOf = [&](double k) {
        return static_cast<std::size_t>(
            std::lower_bound(distinct.begin(), distinct.end(), k, std::greater<>()) - distinct.begin());
    };
    std::vector<std::deque<std::int32_t>> runs(distinct.size());
    std::vector<long long> seen(distinct.size(), 0);  // larger insertions already applied
    RankCounts counts(distinct.size());
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t r = rankOf(key[static_cast<std::size_t>(order[i])]);
        // Every larger key inserted so far owes this run one rotation; subtracting seen[r] leaves
        // those not yet applied. They must be applied before the new element is appended, or it
        // would be rotated for insertions that came before it.
        const long long larger = counts.below(r);
        rotateLeft(runs[r], larger - seen[r]);
        runs[r].push_back(order[i]);
        seen[r] = larger;
        // Makes this insertion count for the runs of smaller keys. Its own run is unaffected,
        // because below(r) leaves out rank r.
        counts.add(r);
    }
    std::size_t pos = 1;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Applies the rotations still owed since the run last grew. With keys 1, 1 and 2 for A, B
        // and C, the run A, B owes one rotation for C and becomes B, A, giving C, B, A as in the
        // literal form.
        rotateLeft(runs[r], counts.below(r) - seen[r]);
        for (std::int32_t p : runs[r]) order[pos++] = p;
    }
}

// Rebuilds the whole state for one tab: selected teams, player order, main list and category
// names. Because the order restarts from plain player numbers, ties in the main list do not depend
// on earlier calls.
void SortOptionMain(LeaderBoardState& state, const core::PlayerTable& table, const std::string& tabCaption) {
    state.SelectedTeams.assign(kLeaderTeamCodes, 0);
    // Combined totals and free agents stay selected whichever division is chosen.
    state.SelectedTeams[core::kCombinedTotalsCode] = 1;
    state.SelectedTeams[core::kFreeAgentCode] = 1;
    // Each division owns twelve consecutive team codes: division 2 covers 13 to 24, and 24
    // divisions reach 288. Division 0 selects every team.
    for (int t = 1; t <= 288; ++t)
        if (state.division == 0 || (t >= 12 * state.division - 11 && t <= 12 * state.division))
            state.SelectedTeams[static_cast<std::size_t>(t)] = 1;
    state.List3.clear();
    state.List2.clear();
    state.Label4.clear();
    state.Label3 = tabCaption;
    // The sort reads a key for every number up to this count, so Players needs a slot for each of
    // them besides slot 0.
    const std::size_t n = table.Count();
    state.LeaderOrder.resize(n + 1);
    for (std::size_t i = 0; i <= n; ++i) state.LeaderOrder[i] = static_cast<std::int32_t>(i);

    const auto& tabs = mainTabs();
    const auto tab =
        std::find_if(tabs.begin(), tabs.end(), [&](const MainTab& t) { return tabCaption == t.caption; });
    // An unknown caption stops here, with the order reset and the headings and category lists
    // emptied, but with the rows already in List1 kept.
    if (tab == tabs.end()) return;
    state.Label4 = tab->heading;
    LeaderExchangeSort(state.LeaderOrder, keysOf(table, state.LoopControl, tab->key));
    state.List1.clear();
    for (std::size_t i = 1; i <= n; ++i) {
        const auto p = static_cast<std::size_t>(state.LeaderOrder[i]);
        const PlayerView v = viewOf(table, p, state.LoopControl);
        if (!tab->listed(v) || !selected(state, v.p.TeamNumber)) continue;
        // The rank comes from the rows listed so far, so skipped players leave no gaps and tied
        // players get consecutive ranks.
        const std::string rank = fmt(static_cast<double>(state.List1.size() + 1), "###");
        state.List1.push_back(rightAlign(rank, 4) + " " + nameOf(table, p) + tab->values(v));
    }
    for (const auto& [name, replayOnly] : tab->categories)
        if (!replayOnly || state.LoopControl == 2) state.List3.emplace_back(name);
}

void SortOptionSec(LeaderBoardState& state, const core::PlayerTable& table, const std::string& category) {
    // Kind 3 is read as the replayed season, and the change stays in the state after the call.
    if (state.LoopControl == 3) state.LoopControl = 2;
    state.List2.clear();
    const std::string wanted = platform::AsciiUpper(category);
    const auto& rows = categories();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const LeaderCategory& c) { return wanted == c.name; });
    if (row == rows.end()) return;
    const std::size_t n = table.Count();
    // The order is reset only when its size does not fit the table. Otherwise the sort starts from
    // what the previous sort left, so the arrangement of tied players depends on which lists were
    // built before.
    if (state.LeaderOrder.size() != n + 1) {
        state.LeaderOrder.resize(n + 1);
        for (std::size_t i = 0; i <= n; ++i) state.LeaderOrder[i] = static_cast<std::int32_t>(i);
    }
    LeaderExchangeSort(state.LeaderOrder, keysOf(table, state.LoopControl, row->key));
    for (std::size_t i = 1; i <= n; ++i) {
        const auto p = static_cast<std::size_t>(state.LeaderOrder[i]);
        const PlayerView v = viewOf(table, p, state.LoopControl);
        if (!selected(state, v.p.TeamNumber) || !row->listed(v)) continue;
        // Four leading blanks guarantee enough characters to cut: rank 12 becomes "   12" at width
        // 5 and "  12" at width 4.
        const std::string rank = "    " + fmt(static_cast<double>(state.List2.size() + 1), "###");
        state.List2.push_back(rank.substr(rank.size() - static_cast<std::size_t>(row->rankWidth)) + " " +
                              nameOf(table, p) + padValue(fmt(row->value(v), row->format), row->pad));
    }
}

int PrimaryCountOf(int primaryEntry) {
    // Entries 0 to 9 give 5 to 50 rows, so entry 3 means 20; anything else, negative values
    // included, gives 999.
    return primaryEntry >= 0 && primaryEntry <= 9 ? 5 * (primaryEntry + 1) : 999;
}
int SecondaryCountOf(int secondaryEntry) {
    // Here entry 0 gives 0, which leaves the categories out of the print; entry 3 means 15 and
    // entry 10 means 50.
    return secondaryEntry >= 0 && secondaryEntry <= 10 ? 5 * secondaryEntry : 999;
}

// Prints what SortOptionMain left in the state, then sorts and prints each category, overwriting
// List2 and the player order on the way. A primary count below 1 returns no lines at all,
// categories included.
std::vector<std::string> PrintLeagueLeaders(LeaderBoardState& state, const core::PlayerTable& table,
                                            int primaryCount, int secondaryCount) {
    std::vector<std::string> out;
    if (primaryCount < 1) return out;
    std::string heading = "     " + platform::TrimSpaces(state.Label3);
    // Pads the caption to 23 characters without ever cutting a longer one. With a 16-character
    // player caption, a row spends 4 + 1 + 16 = 21 characters before its values, so a two-digit
    // games figure falls right under "GP".
    heading.resize(std::max<std::size_t>(heading.size(), 23), ' ');
    out.push_back(heading + state.Label4 + std::string(24, ' ') + state.Label4);
    const auto lineAt = [&](std::size_t i) {
        return i < state.List1.size() ? state.List1[i] : std::string();
    };
    // Half the count, rounded up, because entries run down the left column and continue in the
    // right one. A count of 5 gives 3 lines, with ranks 1 to 3 on the left and 4 and 5 on the
    // right.
    const auto rows = static_cast<std::size_t>(platform::IntPart(primaryCount / 2.0 + 0.5));
    for (std::size_t r = 1; r <= rows; ++r) {
        std::string line = lineAt(r - 1) + " ";
        // Stops the right column at the requested count: with 5 entries the third line would reach
        // rank 6, so it keeps its left half alone.
        if (rows < state.List1.size() && rows + r <= static_cast<std::size_t>(primaryCount))
            line += lineAt(r - 1 + rows);
        out.push_back(line);
    }
    out.emplace_back();
    if (secondaryCount >= 1) {
        const std::vector<std::string> names = state.List3;
        for (const auto& name : names) {
            // Categories must run in List3 order, since each sort begins from the order the last
            // one left and a different sequence could arrange ties differently.
            SortOptionSec(state, table, name);
            out.push_back(std::string(6, ' ') + name);
            for (std::size_t g = 0; g < state.List2.size() && g < static_cast<std::size_t>(secondaryCount);
                 ++g)
                out.push_back(state.List2[g]);
            out.emplace_back();
        }
    }
    return out;
}

std::vector<std::string> ViewCommandRoutine(LeaderBoardState& state, const core::PlayerTable& table,
                                            const std::string& leagueName,
                                            const std::array<bool, kLeaderBoardTabs>& checked,
                                            int primaryEntry, int secondaryEntry) {
    const int primary = PrimaryCountOf(primaryEntry);
    const int secondary = SecondaryCountOf(secondaryEntry);
    // The title and a blank line are returned even when no tab is checked.
    std::vector<std::string> out{"  League Leaders: " + platform::TrimSpaces(leagueName) + " ", ""};
    for (int i = 0; i < kLeaderBoardTabs; ++i) {
        if (!checked[static_cast<std::size_t>(i)]) continue;
        // Must come before the print call, which reads the lists and headings set here. After the
        // loop the state belongs to the last checked tab.
        SortOptionMain(state, table, kLeaderBoardTabCaptions[static_cast<std::size_t>(i)]);
        const auto group = PrintLeagueLeaders(state, table, primary, secondary);
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

}  // namespace reports
