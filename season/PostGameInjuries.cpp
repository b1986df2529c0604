/*
 * Walks the slots of both sides after a game and turns each player marked out into an injury with
 * a length, a return date and a kind, written to his record and to the game's list. A player gets
 * there with an in-game injury or by losing the post-game roll. The length grows from a budget,
 * the games he is still expected to miss, which dice then stretch or cut; a team short of fit
 * players at his position keeps him to a one-game injury. All draws come from one dice stream, so
 * adding, dropping or reordering one changes the results of every later slot.
 */
#include "season/PostGameInjuries.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "season/GamePosting.h"

namespace season {

namespace {

constexpr int kOut = 99;             // GameInjuryStatus of a player who is out
constexpr int kFallbackYear = 2009;  // a statistics year outside the era table's range
constexpr int kFirstEraYear = 1930;
constexpr int kLastEraYear = 2050;
constexpr int kLastSeasonMonth = 12;  // August
constexpr int kMonthDays = 30;        // a month of games out
constexpr double kSkaterGamesPerBudget = 2.5;
constexpr double kGoalieGamesPerBudget = 1.5;
constexpr double kBudgetCeilingFactor = 1.8;
constexpr int kBudgetCeiling = 50;
constexpr int kGoalieBudgetCeiling = 15;
constexpr int kForwardDepth = 12;  // fewer fit forwards than this keep an injured one playing
constexpr int kDefenceDepth = 6;

int nearest(double x) { return static_cast<int>(platform::RoundHalfEven(x)); }
int eraYear(int year) { return year < kFirstEraYear || year > kLastEraYear ? kFallbackYear : year; }

int teamGamesPlayed(const core::TeamRecord& t) {
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

std::string injuryAbbreviationOf(const core::League& league, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].Abbreviation);
}

enum class Role { Forward, Defence, Goalie };
// Goal is tested before defence, so a player with both flags is a goalie here, though standsInFor
// still lets him cover either position.
Role roleOf(const core::PlayerRecord& p) {
    if (p.PlaysGoal == 1) return Role::Goalie;
    if (p.PlaysDefense == 1) return Role::Defence;
    return Role::Forward;
}
// Whether `other` can stand in for a player of `role`: any player who plays goal for a goalie,
// any who plays defence for a defenceman, and for a forward one who plays neither.
bool standsInFor(Role role, const core::PlayerRecord& other) {
    switch (role) {
        case Role::Goalie:
            return other.PlaysGoal == 1;
        case Role::Defence:
            return other.PlaysDefense == 1;
        case Role::Forward:
            return other.PlaysGoal != 1 && other.PlaysDefense != 1;
    }
    return false;
}

}  // namespace

// A month counts as 30 days: 45 days out from the 10th of season month 7 is one month and 15 days,
// the 25th of month 8.
void InjuryReturnDate(int gameMonth, int gameDay, int gamesOut, core::Dice& dice, int& month, int& day) {
    const int m = gamesOut / kMonthDays;
    const int d = gamesOut - kMonthDays * m;
    month = gameMonth + m;
    day = gameDay + d;
    // Days past 28 are not carried over exactly: the 20th plus 15 becomes the 1st of the next
    // month, or a drawn day when the leftover days beat the dice. No day above 28 comes out, so
    // the date exists in every month.
    if (day >= 29) {
        ++month;
        day = 1;
        if (d > dice.RollDie(5)) day = dice.RollDie(7);
        if (d > dice.RollDie(10) + 10) day = dice.RollDie(28);
    }
    // A return after the season's last month would read as next September's date and keep the
    // player out of a season he should start; he is back for the last day of the season instead.
    if (month > kLastSeasonMonth) {
        month = kLastSeasonMonth;
        day = 28;
    }
}

void PostGameInjuries(const core::League& league, core::GameSides& sides, FinishedGame& g,
                      const core::EraTable& era, const InjuryWords& words, core::Dice& dice) {
    const auto& rules = league.Rules.LeagueRules;
    // 0 stands for no league-wide rating; each player's own figures then count.
    const int universal =
        rules.UniversalDurability >= 1 && rules.UniversalDurability <= 10 ? rules.UniversalDurability : 0;
    const bool oneGameLimit = rules.OneGameInjuryLimit == 1;

    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const int teamNumber = sides.SideTeam[s];
        if (teamNumber < 1 || static_cast<std::size_t>(teamNumber) >= league.Teams.size()) continue;
        const auto& team = league.Teams[static_cast<std::size_t>(teamNumber)];
        const int seasonGames = sides.SideSeasonGames[s];
        const int played = teamGamesPlayed(team);
        const std::string abbreviation = injuryAbbreviationOf(league, teamNumber);
        // A slot that is empty or holds another team's player still draws its dice below, but
        // never gets a length or a return date.
        auto belongs = [&](int slot) {
            const auto& p = sides.SidePlayers[s][static_cast<std::size_t>(slot)];
            return p.PlayerNumber != 0 && p.TeamNumber == teamNumber;
        };
        // Counted once, before the walk, so players hurt in this game do not count against the
        // limit for later slots.
        int injuredCount = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (belongs(slot) && sides.SidePlayers[s][static_cast<std::size_t>(slot)].InjuryReturnMonth != 0)
                ++injuredCount;

        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto sl = static_cast<std::size_t>(slot);
            auto& p = sides.SidePlayers[s][sl];
            int& status = g.GameInjuryStatus[s][sl];
            bool postGameInjured = false;
            const int realGames = p.Stats[0].GamesPlayed;
            const int replayGames = p.Stats[1].GamesPlayed;
            const auto& eraYearRow = era.forYear(eraYear(p.BaseYear));

            // A. Temporary injuries turn into real ones.
            if (belongs(slot) && status >= 1 && status <= 3) status = kOut;

            // B. The post-game roll. Every die of a test is drawn whatever the others gave, so the
            // dice stream does not depend on who was hurt earlier.
            const int injuredLimit = dice.RollDie(7) + 3;
            // The limit runs from 4 to 10 players already injured. Once the list holds ten
            // characters, about one entry from either side, only one slot in ten goes on to the
            // roll.
            const bool listRoll = dice.RollDie(10) == 1;
            if (rules.Injuries == 1 && !oneGameLimit && g.TimeOnIce[s][sl] >= 1 && status == 0 &&
                injuredCount < injuredLimit && (listRoll || g.InjuriesText.size() < 10)) {
                const int season = std::max(seasonGames, 10);
                const int remaining = season - std::max(played, 1);
                const int eraGames = eraYearRow.ProGames;
                // An era year without games gives no expected absence rather than a division by 0.
                const double ratio = eraGames > 0 ? static_cast<double>(seasonGames) / eraGames : 0.0;
                int expected = nearest((eraGames - realGames) * ratio);
                if (universal != 0) expected = nearest((10 - universal) * eraGames * ratio);
                // Games already missed come off the expected absence: 12 expected, 60 played by
                // the team and 55 by him leave 7.
                const int budget = expected - (played - replayGames);
                if (budget >= dice.RollDie(5)) {
                    // Five separate chances, the later ones for a budget that is large beside the
                    // games remaining. With budget 7 and 22 games remaining, c needs 7 to beat a
                    // draw between 2.2 and 8.8, while e needs at least 22 and cannot happen. The
                    // budget's draw stands left of each &&, since on the right it would be skipped
                    // whenever the other test failed.
                    const bool a = dice.RollDie(300) == 1;
                    const bool b1 = dice.RollDie(100) == 1;
                    const bool b = budget >= dice.RollDie(80) && b1;
                    const bool c1 = dice.RollDie(100) == 1;
                    const bool c = budget > (0.1 + 0.3 * dice.Fraction()) * remaining && c1;
                    const bool d1 = dice.RollDie(100) == 1;
                    const bool d = budget > (0.3 + 0.4 * dice.Fraction()) * remaining && d1;
                    const bool e1 = dice.RollDie(10) == 1;
                    const bool e = budget >= dice.RollDie(5) + remaining - 1 && e1;
                    if (a || b || c || d || e) {
                        status = kOut;
                        postGameInjured = true;
                    }
                }
            }
            if (!belongs(slot) || status != kOut) continue;
            const std::string name = sides.SlotNames[s][sl];

            // C. One-game injuries only.
            if (oneGameLimit) {
                // The flag keeps a player from being listed twice; under this rule he gets no
                // return date and no kind.
                int& listed = g.OneGameInjuryListed[s][sl];
                if (listed == 0) g.InjuriesText += name + "(" + abbreviation + ")-game ";
                listed = 1;
                continue;
            }

            // D. Length, return date and kind.
            double start = p.ActiveStartMonth - p.ActiveStartDay / 31.0;
            double end = std::min<int>(p.ActiveEndMonth, 8);
            end = std::min(p.ActiveEndMonth / 30.0 + end + 0.5, 7.0);
            double share = (end - start) / 6;
            if (p.ActiveStartMonth == 1) p.ActiveStartMonth = 2;
            if (p.ActiveStartMonth < 2 && p.ActiveEndMonth >= 8) share = 1;
            // However short his active span, at least a fifth of the expected absence stays, and
            // never more than the whole.
            share = std::clamp(share, 0.2, 1.0);
            const int durability = universal != 0 ? universal : p.DurabilityRating;
            int expected = 0;
            if (team.TeamKind == "C") {
                // Durability 7 with 40 college games and a full share expects 12 games missed; the
                // other branch works from the games he really missed.
                expected = nearest((10 - durability) * (eraYearRow.CollegeGames * share) / 10);
            } else {
                const int eraGames = eraYearRow.ProGames;
                const double ratio = eraGames > 0 ? static_cast<double>(seasonGames) / eraGames : 0.0;
                expected = nearest((eraGames - realGames) * ratio);
                if (universal != 0) expected = nearest((10 - universal) * eraGames * ratio);
                expected = nearest(expected * share);
            }
            // A player with more real games than his era's schedule would otherwise come out
            // negative.
            expected = std::max(expected, 0);
            const bool goalie = p.PlaysGoal == 1;
            int budget = replayGames + expected - played;
            if (budget < 1) budget = 0;
            budget = std::min(budget, kBudgetCeiling);
            if (goalie) budget = std::min(budget, kGoalieBudgetCeiling);
            // Halves round to even: budget 7 gives a skater 17.5, so 18, and a goalie 10.5, so 10.
            int out = nearest(budget * (goalie ? kGoalieGamesPerBudget : kSkaterGamesPerBudget));
            if (budget >= 1) out += dice.RollDie(5);
            if (out < 1 || out > 3) {
                const int k = out >= dice.RollDie(30) + 30 ? static_cast<int>(std::floor(out * 0.1))
                                                           : static_cast<int>(std::floor(out * 0.2));
                // Drawn in its own statement because C++ does not fix the order of two calls
                // within one expression. A length of 18 has k = 3 and ends between 16 and 20.
                const int up = dice.RollDie(k);
                out = out + up - dice.RollDie(k);
            }
            // Budget 7 allows 13 at most, so the skater's 18 is cut back to that.
            out = std::min(out, nearest(budget * kBudgetCeilingFactor));
            const bool earlyRoll = dice.RollDie(5) == 1;
            // Up to 20 team games always count as early and from 60 on only the one-in-five roll
            // does. The next die is drawn only when early holds.
            const bool early = played < dice.RollDie(40) + 20 || earlyRoll;
            if (early && dice.RollDie(10) <= 7) out = nearest(out * static_cast<double>(dice.Fraction()));
            // This length replaces the ceiling and the early cut above: budget 7 gives 18 again.
            if (budget > 5 + 5 * dice.Fraction() && realGames < replayGames) out = nearest(budget * 2.5);
            if (budget < 1) out = 0;
            // A used-up budget still costs one day, so only the depth test below can bring the
            // length to 0.
            if (out < 1) out = 1;

            const Role role = roleOf(p);
            int depth = 0;
            // Players given a return date earlier in this walk no longer count as fit, so each
            // injury thins the cover for later slots.
            for (int other = 1; other <= core::kSideSlots; ++other) {
                if (other == slot || !belongs(other)) continue;
                const auto& q = sides.SidePlayers[s][static_cast<std::size_t>(other)];
                if (q.InjuryReturnMonth == 0 && standsInFor(role, q)) ++depth;
            }
            // The player himself is not in the count: with 12 other fit forwards he stays
            // available, with 13 he goes out.
            if ((role == Role::Forward && depth <= kForwardDepth) ||
                (role == Role::Defence && depth <= kDefenceDepth) || (role == Role::Goalie && depth == 0))
                out = 0;

            int month = 0;
            int day = 0;
            // The date is worked out for length 0 too, dice included, and then left unused; a
            // return date already in the record stays.
            InjuryReturnDate(g.GameMonth, g.GameDay, out, dice, month, day);
            if (out >= 1) {
                p.InjuryReturnMonth = static_cast<std::uint8_t>(month);
                p.InjuryReturnDay = static_cast<std::uint8_t>(day);
            }
            // The star tells players hurt by the post-game roll from those hurt during play.
            const std::string flag = postGameInjured ? "*" : "";
            if (out >= 1) {
                std::string monthName;
                if (words.SeasonMonthNames)
                    monthName = (*words.SeasonMonthNames)[static_cast<std::size_t>(month)].substr(0, 3);
                g.InjuriesText +=
                    flag + name + "(" + abbreviation + ")-" + monthName + " " + std::to_string(day) + "  ";
            } else {
                g.InjuriesText += flag + name + "(" + abbreviation + ")-game ";
            }
            // A kind already set is kept and draws nothing. New ones fall in 1..14, one time in
            // ten in 51..60, and for long absences in 80..101: possible from 22 days, certain
            // above 40.
            if (p.InjuryKind == 0) {
                int kind = dice.RollDie(14);
                if (dice.RollDie(10) == 1) kind = dice.RollDie(10) + 50;
                if (out > dice.RollDie(20) + 20) kind = dice.RollDie(22) + 79;
                p.InjuryKind = static_cast<std::uint8_t>(kind);
            }
            if (p.InjuryKind != 0 && words.InjuryNames) {
                // Trimming first drops the entry's trailing spaces, so the kind follows its own
                // player; the bound keeps a larger stored kind inside the 102 names.
                g.InjuriesText = platform::TrimSpaces(g.InjuriesText) + " (" +
                                 (*words.InjuryNames)[std::min<std::size_t>(p.InjuryKind, 101)] + ")  ";
            }
        }
    }
}

}  // namespace season
