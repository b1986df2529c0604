/*
 * Finds players who have records with several teams, merges those records into one free agent and
 * writes the player file anew. CombineTradedPlayers works on a table in memory: it keeps the team
 * records at their numbers, then appends the combined ones behind the last of them.
 * CreateCombinedFreeAgents asks first, runs that step, packs the result into one image and
 * replaces both the file and the target's player list. Record numbers start at 1, so slot 0 of the
 * table is a placeholder without a place in the file.
 */
#include "tools/dev/CombinedFreeAgents.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "tools/dev/ImportCommon.h"

namespace tools {

namespace {

using core::PlayerRecord;

// The fifteen rating bytes averaged by games: these fourteen, and the unnamed byte between
// takeaways and the penalty-kill grade, which only the record's bytes hold.
constexpr std::size_t kUnnamedRatingOffset = 123;
// The unnamed byte before the season's team abbreviation: a usage byte of the team record it came
// from, which a free agent does not carry.
constexpr std::size_t kUnnamedUsageOffset = 697;
// Member pointers let one index r serve both the rating and its running sum.
constexpr std::array<std::uint8_t PlayerRecord::*, 14> kRatings{
    &PlayerRecord::FaceoffRating,       &PlayerRecord::PassingRating,      &PlayerRecord::ScoringInRating,
    &PlayerRecord::ScoringOutRating,    &PlayerRecord::SkatingRating,      &PlayerRecord::PenaltyShotRating,
    &PlayerRecord::SportsmanshipRating, &PlayerRecord::ShotBlockingRating, &PlayerRecord::HittingRating,
    &PlayerRecord::TakeawayRating,      &PlayerRecord::PenaltyKillLevel,   &PlayerRecord::GoalieRating,
    &PlayerRecord::OffenseRating,       &PlayerRecord::DefenseRating};

// Values and AddValues are visitors for StatBlockRecord::mapFields: the first collects a block's
// values, the second adds them to another block. They pair values by position alone, so both walks
// must visit the fields in the same order.
struct Values {
    std::vector<long long> v;
    template <class T>
    void field(std::size_t, T& x) {
        v.push_back(x);
    }
};
// Adds the values in field order, each sum kept within its field.
struct AddValues {
    // A reference, so the collected values must outlive the visitor.
    const std::vector<long long>& v;
    std::size_t i = 0;
    template <class T>
    void field(std::size_t, T& x) {
        // The sum is formed in long long and clamped before it is narrowed: 200 + 100 in a byte
        // field gives 255, not 44.
        const long long sum = x + v[i++];
        x = static_cast<T>(
            std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};
template <class T>
void addCount(T& to, T from) {
    // The braces extend the life of the temporary one-element vector to that of `add`, which keeps
    // the reference inside it valid.
    AddValues add{{static_cast<long long>(from)}};
    add.field(0, to);
}

// Cuts or pads to 15 characters, so names compare equal whether or not they carry trailing blanks.
std::string field15(const std::string& s) {
    std::string f = s.substr(0, 15);
    f.resize(15, ' ');
    return f;
}
// A record without enough raw bytes counts as rating 0.
int unnamedRating(const PlayerRecord& p) {
    return p.raw.size() > kUnnamedRatingOffset ? p.raw[kUnnamedRatingOffset] : 0;
}
bool onTeam(const PlayerRecord& p) { return p.TeamNumber >= 1 && p.TeamNumber <= core::kMaxTeams; }

}  // namespace

CombinedPlayers CombineTradedPlayers(const core::LeaguePlayers& source, const core::EraTable& era) {
    CombinedPlayers out;
    core::LeaguePlayers& players = out.Players;
    // Only team records stay: free agents and the combined records of an earlier run go.
    players.assign(1, PlayerRecord{});
    for (std::size_t n = 1; n < source.size(); ++n)
        if (onTeam(source[n])) {
            // Growing to n + 1 leaves empty records where others were dropped, so each kept record
            // stays at its number. If the last team record is 40, the table ends there and
            // combined records start at 41.
            players.resize(n + 1);
            players[n] = source[n];
        }
    // b stays at the last team record, while a moves on to the number of the latest combined
    // record.
    const std::size_t b = players.size() - 1;
    std::size_t a = b;
    std::vector<bool> merged(b + 1, false);

    for (std::size_t d = 1; d <= b; ++d) {
        const PlayerRecord p = players[d];
        // A record already merged into an earlier one must not start a combined record of its own.
        if (!onTeam(p) || merged[d]) continue;
        bool already = false;
        // Looks for a combined record of the same name at most two years apart in age: one aged 24
        // blocks players of 22 to 26. The check against the table's size is needed because a can
        // run ahead of it when a player is given up.
        for (std::size_t k = 1; k <= a && k < players.size() && !already; ++k) {
            const PlayerRecord& f = players[k];
            already = f.TeamNumber == 999 && field15(f.FirstName) == field15(p.FirstName) &&
                      field15(f.LastName) == field15(p.LastName) && p.Age >= 2 &&
                      std::abs(f.Age - p.Age) <= 2;
        }
        if (already) continue;

        PlayerRecord n = p;
        n.TeamNumber = 999;
        // a moves up at the first merge, so a + 1 is the slot this record will take; the cap keeps
        // it within 16 bits.
        n.PlayerNumber = static_cast<std::int16_t>(std::min<std::size_t>(a + 1, 32767));
        // The copy starts from a team record, so its lineup places, depths and usage settings are
        // cleared down to the usage byte below.
        n.InactiveMark = n.AlwaysActiveWhenAvailable = n.ExtraAttackerOrder = n.ShootoutOrder = 0;
        n.LeftWingDepth = n.RightWingDepth = n.CentreDepth = n.DefenceDepth = n.GoaliePriority = 0;
        n.PowerPlayForwardDepth1 = n.PowerPlayForwardDepth2 = n.PowerPlayForwardDepth3 =
            n.PowerPlayDefenceDepth = 0;
        n.PenaltyKillDepth = {};
        n.SavedForwardPlaces = {};
        n.SavedDefencePlaces = {};
        n.PlanForwardPlaces = {};
        n.PlanDefencePlaces = {};
        n.ActiveEndMonth = n.ActiveEndDay = 0;
        n.UsageMark = n.ShotAggressiveness = n.PenetrateUsage = n.DeflectUsage = n.RushUsage = 0;
        if (n.raw.size() > kUnnamedUsageOffset) n.raw[kUnnamedUsageOffset] = 0;
        std::array<double, kRatings.size()> sums{};
        // Taken before other records are added, so this record's ratings are weighted by its own
        // games alone.
        const int ownGames = p.Stats[0].GamesPlayed;
        for (std::size_t r = 0; r < kRatings.size(); ++r) sums[r] = ownGames * double(p.*kRatings[r]);
        double unnamedSum = ownGames * double(unnamedRating(p));

        int merges = 0;
        bool givenUp = false;
        // Searches all team records, earlier ones included. A match needs the same name regardless
        // of case, the same weight and age, and a different team, which also rules out the record
        // itself.
        for (std::size_t q = 1; q <= b && !givenUp; ++q) {
            const PlayerRecord& t = players[q];
            if (detail::upperTrim(t.FirstName) != detail::upperTrim(p.FirstName) ||
                detail::upperTrim(t.LastName) != detail::upperTrim(p.LastName) ||
                t.TeamNumber == p.TeamNumber || t.BodyWeight != p.BodyWeight || t.Age != p.Age || !onTeam(t))
                continue;
            const int games = t.Stats[0].GamesPlayed;
            // A match that played a full schedule in its base year, or that already went into
            // another record, ends the search and abandons the whole combined record.
            if ((t.BaseYear > 1950 && t.BaseYear < 2050 && games >= era.forYear(t.BaseYear).ProGames) ||
                merged[q]) {
                givenUp = true;
                continue;
            }
            merged[q] = true;
            // The number is taken and counted at the first merge, before it is known whether the
            // record will be kept; a player given up later leaves an empty slot.
            if (++merges == 1) {
                ++out.Begun;
                ++a;
            }
            for (auto m :
                 {&PlayerRecord::PlaysLeftWing, &PlayerRecord::PlaysCenter, &PlayerRecord::PlaysRightWing,
                  &PlayerRecord::PlaysDefense, &PlayerRecord::PlaysGoal})
                if (t.*m == 1) n.*m = 1;
            Values theirs;
            // mapFields hands out writable references, so the values are read from a copy of the
            // constant record's block.
            core::StatBlockRecord block = t.Stats[0];
            core::StatBlockRecord::mapFields(theirs, block, 0);
            AddValues add{theirs.v};
            core::StatBlockRecord::mapFields(add, n.Stats[0], 0);
            addCount(n.RealFights, t.RealFights);
            addCount(n.RealMinors, t.RealMinors);
            addCount(n.RealMajors, t.RealMajors);
            addCount(n.RealMisconducts, t.RealMisconducts);
            addCount(n.RealGameMisconducts, t.RealGameMisconducts);
            addCount(n.RealMatchPenalties, t.RealMatchPenalties);
            for (std::size_t r = 0; r < kRatings.size(); ++r) sums[r] += games * double(t.*kRatings[r]);
            unnamedSum += games * double(unnamedRating(t));
        }
        // A total of 90 games or more also drops the record: 45 + 44 is kept, 45 + 45 is not.
        if (givenUp || merges == 0 || n.Stats[0].GamesPlayed >= 90) continue;
        // With no games at all the sums are 0, and a divisor of 1 makes the ratings 0.
        const double divisor = std::max<double>(n.Stats[0].GamesPlayed, 1);
        // Adding 0.5 before taking the whole part rounds to the nearest: 30 games at 7 and 50 at 8
        // give 610 / 80 = 7.625, stored as 8.
        for (std::size_t r = 0; r < kRatings.size(); ++r)
            n.*kRatings[r] = platform::ClampByte(platform::IntPart(sums[r] / divisor + 0.5));
        // The raw bytes must reach full length before the unnamed rating is written into them.
        n.raw.resize(core::PlayerRecord::kLength, 0);
        n.raw[kUnnamedRatingOffset] = platform::ClampByte(platform::IntPart(unnamedSum / divisor + 0.5));
        n.OriginalTeamMarker = 22;
        n.OriginalTeam = "FA";
        if (players.size() <= a) players.resize(a + 1);
        players[a] = n;
    }
    return out;
}

ToolOutcome CreateCombinedFreeAgents(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Create FREE AGENTS?")) return out;
    prompter.progress("Creating FREE AGENTS...");
    WaitCursor wait(prompter);
    const CombinedPlayers combined =
        CombineTradedPlayers(core::readLeaguePlayers(target.League.LeagueFolder), target.Era);
    // The whole file replaced at once: records dropped after the last team record are gone.
    const core::LeaguePlayers& players = combined.Players;
    // The table has at least its placeholder, so a league without team records gives an empty
    // image rather than a negative size.
    platform::Bytes image((players.size() - 1) * core::PlayerRecord::kLength, 0);
    // Record n lies at (n - 1) record lengths. Empty slots are not packed and stay as zero bytes,
    // which keeps later records at their numbers.
    for (std::size_t n = 1; n < players.size(); ++n)
        if (players[n].PlayerNumber != 0 || players[n].TeamNumber != 0)
            core::packPlayerInto(players[n], image.data() + (n - 1) * core::PlayerRecord::kLength);
    platform::writeFileAtomic(platform::findInFolder(target.League.LeagueFolder, core::kPlayerFileName),
                              image);
    target.League.Players = players;
    out.Written = true;
    // NumText puts a blank before a number that is not negative, so the text before it ends
    // without one.
    prompter.message("Created" + platform::NumText(combined.Begun) + " Free Agents!");
    return out;
}

}  // namespace tools
