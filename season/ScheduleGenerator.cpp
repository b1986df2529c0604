/*
 * Builds a season's games in memory: checks the request, pairs teams into numbered slots, then
 * turns the slots into dates. COMPUTERGENERATESCHEDULE constructs a Generator, whose run repeats
 * census and pairing until home and road counts agree or the thirteenth attempt ends. A pairing
 * pass fills a fresh Pass with division rivals first, then teams of other divisions, then any team
 * when the league or the attempt allows it. Bookings go through Pass::book, which keeps the slot,
 * team and pair tables in step. The random exchanges at the end change just the game list, so
 * those tables no longer match it.
 */
#include "season/ScheduleGenerator.h"

#include <array>
#include <bitset>
#include <cmath>

#include "core/records/ScheduleFiles.h"
#include "season/ScheduleEditing.h"

namespace season {

namespace {

constexpr int kTeams = 288;
constexpr int kDivisions = 36;
constexpr int kSlots = 199;
constexpr int kRestartPassLimit = 500;  // the divisional phase restarts a pass only below this
constexpr int kOpponentBase = 1000000;  // opponent score: base, less 100 per earlier meeting, plus 1..9
constexpr int kPerMeeting = 100;
constexpr int kWideningPasses = 8;
constexpr int kSingleDivisionExtraSlots = 6;
constexpr int kFirstOpenPairingAttempt = 6;
constexpr int kMaxAttempts = 13;
constexpr int kLabelSwaps = 1000;
constexpr int kSlotSwaps = 10000;

struct Booking {
    int home = 0;
    int visitor = 0;
    int slot = 0;
};

using SlotSet = std::bitset<kSlots + 1>;

// The work tables of one pass.
struct Pass {
    std::vector<Booking> games;
    std::array<int, kSlots + 1> slotLoad{};
    std::vector<SlotSet> busy = std::vector<SlotSet>(kTeams + 1);
    std::array<int, kTeams + 1> home{};
    std::array<int, kTeams + 1> road{};
    std::vector<std::uint8_t> pairs = std::vector<std::uint8_t>((kTeams + 1) * (kTeams + 1));

    std::uint8_t& pairCount(int a, int b) { return pairs[static_cast<std::size_t>(a * (kTeams + 1) + b)]; }
    std::uint8_t pairCount(int a, int b) const {
        return pairs[static_cast<std::size_t>(a * (kTeams + 1) + b)];
    }

    // The least-loaded slot in 1..range free for both teams, the lowest on equal load; 0 for none.
    int chooseSlot(int a, int b, int range) const {
        const SlotSet taken = busy[static_cast<std::size_t>(a)] | busy[static_cast<std::size_t>(b)];
        int best = 0, bestLoad = 9999;
        // Counting down with <= lets the lowest slot win a tie: with loads 2, 1, 1 in slots 1 to
        // 3, slot 3 is taken first and slot 2 replaces it.
        for (int s = std::min(range, kSlots); s >= 1; --s) {
            if (taken[static_cast<std::size_t>(s)]) continue;
            if (slotLoad[static_cast<std::size_t>(s)] <= bestLoad) {
                bestLoad = slotLoad[static_cast<std::size_t>(s)];
                best = s;
            }
        }
        return best;
    }

    // Records a game without checking it; the slot must be free for both teams, as chooseSlot
    // ensures. The tables must change together, or later choices and the balance check go wrong.
    void book(int h, int v, int slot) {
        games.push_back({h, v, slot});
        ++slotLoad[static_cast<std::size_t>(slot)];
        busy[static_cast<std::size_t>(h)].set(static_cast<std::size_t>(slot));
        busy[static_cast<std::size_t>(v)].set(static_cast<std::size_t>(slot));
        ++home[static_cast<std::size_t>(h)];
        ++road[static_cast<std::size_t>(v)];
        ++pairCount(h, v);
        ++pairCount(v, h);
    }

    bool bookInRange(int h, int v, int range) {
        const int slot = chooseSlot(h, v, range);
        if (slot == 0) return false;
        book(h, v, slot);
        return true;
    }

    int freeTogether(int a, int b, int range) const {
        const SlotSet taken = busy[static_cast<std::size_t>(a)] | busy[static_cast<std::size_t>(b)];
        int n = 0;
        for (int s = 1; s <= std::min(range, kSlots); ++s)
            if (!taken[static_cast<std::size_t>(s)]) ++n;
        return n;
    }
};

// Holds what lasts across attempts, while Pass holds the tables of one pass. It keeps references
// to the teams and dice, so both must outlive it.
class Generator {
public:
    Generator(const GeneratorTeams& teams, int g, int d, core::Dice& dice)
        : teams_(teams), G(g), D(d), dice_(dice) {
        for (int t = 1; t <= kTeams; ++t)
            if (active(t)) activeTeams_.push_back(t);
    }

    bool active(int t) const {
        return t >= 1 && t < static_cast<int>(teams_.active.size()) &&
               teams_.active[static_cast<std::size_t>(t)];
    }
    int division(int t) const {
        return t < static_cast<int>(teams_.division.size()) ? teams_.division[static_cast<std::size_t>(t)]
                                                            : 0;
    }

    // Measures the league's shape. Comparing each non-empty division with the previous one is
    // enough to find a difference: sizes 5, 5, 4 are unequal. Teams with a division outside 1..36
    // are not counted.
    void census() {
        std::array<int, kDivisions + 1> count{};
        for (int t : activeTeams_) {
            const int d = division(t);
            if (d >= 1 && d <= kDivisions) ++count[static_cast<std::size_t>(d)];
        }
        divisions_ = 0;
        int size = -1;
        bool unequal = false;
        for (int d = 1; d <= kDivisions; ++d) {
            const int c = count[static_cast<std::size_t>(d)];
            if (c == 0) continue;
            ++divisions_;
            if (size >= 0 && c != size) unequal = true;
            size = c;
        }
        // Two slots of slack widen the booking ranges when division sizes differ or there is just
        // one division.
        U_ = (unequal || divisions_ == 1) ? 2 : 0;
    }

    // Opponent choice for team t: the highest score wins, a later candidate wins a tie; the last
    // candidate is chosen with score 0 when none has `needed` common free slots. 0 = no candidate.
    template <class Candidate>
    int chooseOpponent(const Pass& pass, int t, int range, int needed, Candidate candidate) {
        int choice = 0;
        long best = 0;
        for (int o : activeTeams_) {
            if (o == t || !candidate(o)) continue;
            // A candidate with room scores far above 0, and a meeting outweighs the die: one
            // earlier meeting with a roll of 1 gives 999901, two with a roll of 9 give 999809. The
            // die thus decides only between teams met equally often.
            long score = 0;
            if (pass.freeTogether(t, o, range) >= needed)
                score =
                    kOpponentBase - kPerMeeting * static_cast<long>(pass.pairCount(t, o)) + dice_.RollDie(9);
            if (score >= best) {
                best = score;
                choice = o;
            }
        }
        return choice;
    }

    // One attempt's pairing, passes restarted by the divisional phase included.
    Pass pairing(int attempt) {
        const int half = G / 2;
        for (;;) {
            // P_ is not reset between attempts, so the limit covers the whole run. From pass 500
            // on, a rival game that finds no slot is left out instead of restarting the pass.
            ++P_;
            Pass pass;
            bool restart = false;
            // Each cycle tries every ordered pair of rivals once, so both teams host: with D = 4,
            // two cycles give two home and two road games per rival.
            for (int cycle = 1; cycle <= D / 2 && !restart; ++cycle) {
                for (int t : activeTeams_) {
                    for (int o : activeTeams_) {
                        if (o == t || division(o) != division(t)) continue;
                        if (pass.bookInRange(t, o, G + 1 + U_)) continue;
                        if (P_ < kRestartPassLimit) {
                            restart = true;
                            break;
                        }
                    }
                    if (restart) break;
                }
            }
            if (restart) continue;

            int extra = 0;
            if (divisions_ >= 2) {
                // Games against other divisions are booked as home-and-home pairs, so both teams
                // must still need a home and a road game.
                for (int rep = 0; rep < G; ++rep) {
                    for (int t : activeTeams_) {
                        if (pass.home[t] >= half || pass.road[t] >= half) continue;
                        const int o = chooseOpponent(pass, t, G + 3 * U_, 2, [&](int c) {
                            return division(c) != division(t) && pass.home[c] < half && pass.road[c] < half;
                        });
                        if (o == 0) continue;
                        // Either leg can fail: the opponent may have been chosen with score 0, and
                        // with U_ = 2 he was judged over a wider range than is booked here. A
                        // failed leg is simply not booked.
                        pass.bookInRange(t, o, G + U_);
                        pass.bookInRange(o, t, G + U_);
                    }
                }
                // Teams short of home games now get single games, with the range growing by one
                // slot each pass. For G = 82 and U_ = 0 it goes from 83 to 90 slots.
                for (int w = 1; w <= kWideningPasses; ++w) {
                    extra = w;
                    for (int rep = 0; rep < G; ++rep) {
                        for (int t : activeTeams_) {
                            if (pass.home[t] >= half) continue;
                            const int o = chooseOpponent(pass, t, G + extra + 2 + 2 * U_, 1, [&](int c) {
                                return division(c) != division(t) && pass.road[c] < half;
                            });
                            if (o != 0) pass.bookInRange(t, o, G + extra + U_);
                        }
                    }
                }
            }
            if (divisions_ == 1) extra = kSingleDivisionExtraSlots;
            // This fill drops the division rule, so rivals may meet more than D times. With
            // several divisions it runs only from the sixth attempt on, after the stricter pairing
            // has had five tries.
            if (divisions_ <= 1 || attempt >= kFirstOpenPairingAttempt) {
                shortTeams_ = false;
                for (int t : activeTeams_) shortTeams_ = shortTeams_ || pass.home[t] < half;
                if (shortTeams_) {
                    for (int rep = 0; rep < G; ++rep) {
                        for (int t : activeTeams_) {
                            if (pass.home[t] >= half) continue;
                            const int o = chooseOpponent(pass, t, G + extra + 2 + U_, 1,
                                                         [&](int c) { return pass.road[c] < half; });
                            if (o != 0) pass.bookInRange(t, o, G + extra + U_);
                        }
                    }
                }
            }
            return pass;
        }
    }

    ScheduleResult run(const ScheduleRequest& request) {
        ScheduleResult result;
        Pass pass;
        int attempt = 0;
        for (attempt = 1;; ++attempt) {
            census();
            pass = pairing(attempt);
            bool balanced = true;
            // Equal home and road counts are the whole test. A balanced pass that lacks games is
            // accepted, and the shortage is reported in missing.
            for (int t : activeTeams_) balanced = balanced && pass.home[t] == pass.road[t];
            if (balanced || attempt >= kMaxAttempts) break;
        }
        result.attempts = attempt;

        // Calendar of the slots.
        const int lastSlot = G + 10;
        // The widest booking range is G + 8 + 2, so G + 10 dates cover every slot in use; entry 0
        // is unused.
        std::vector<ScheduleDate> dates(static_cast<std::size_t>(lastSlot + 1));
        ScheduleDate date{request.startMonth,
                          std::min(request.startDay, DaysInCalendarMonth(request.startMonth))};
        const int spacing = G < 50 ? 3 : 2;
        dates[1] = date;
        for (int p = 2; p <= lastSlot; ++p) {
            // Stepping day by day carries over month ends: two days after October 30 comes
            // November 1. No year is kept, so December is followed by month 1.
            for (int k = 0; k < spacing; ++k) {
                if (++date.day > DaysInCalendarMonth(date.month)) {
                    date.day = 1;
                    if (++date.month > 12) date.month = 1;
                }
            }
            dates[static_cast<std::size_t>(p)] = date;
        }

        // Team labels are exchanged within divisions, then whole slots among the first G - 1.
        for (int i = 0; i < kLabelSwaps; ++i) {
            // Labels move only inside a division, so divisional games stay divisional. Drawing an
            // inactive team uses up the try. The search for y can land on x itself, which changes
            // nothing.
            const int x = dice_.RollDie(kTeams);
            if (!active(x)) continue;
            int y = 0;
            do y = dice_.RollDie(kTeams);
            while (division(y) != division(x));
            if (!active(y)) continue;
            for (Booking& b : pass.games) {
                // The else is needed, since two separate tests would turn x into y and straight
                // back. A game between x and y changes sides.
                if (b.home == x)
                    b.home = y;
                else if (b.home == y)
                    b.home = x;
                if (b.visitor == x)
                    b.visitor = y;
                else if (b.visitor == y)
                    b.visitor = x;
            }
        }
        for (int i = 0; i < kSlotSwaps; ++i) {
            // Exchanging entire slots keeps a team from playing twice in one slot. Slots from G up
            // keep their places, so the overflow games stay late in the calendar.
            const int a = dice_.RollDie(G - 1);
            const int b = dice_.RollDie(G - 1);
            for (Booking& game : pass.games) {
                if (game.slot == a)
                    game.slot = b;
                else if (game.slot == b)
                    game.slot = a;
            }
        }

        for (const Booking& b : pass.games) {
            core::GameRecord g;
            g.VisitorTeam = static_cast<std::int16_t>(b.visitor);
            g.HomeTeam = static_cast<std::int16_t>(b.home);
            g.Month = static_cast<std::uint8_t>(dates[static_cast<std::size_t>(b.slot)].month);
            g.Day = static_cast<std::uint8_t>(dates[static_cast<std::size_t>(b.slot)].day);
            g.CoachFlags = {"C", "C"};
            g.Status = "U";
            result.games.push_back(std::move(g));
        }

        const int n = static_cast<int>(activeTeams_.size());
        result.missing = n * G / 2 - static_cast<int>(result.games.size());
        result.message = result.missing > 0 ? "Schedule Missing " + std::to_string(result.missing) + " Games!"
                                            : std::string("Schedule complete!");
        if (divisions_ >= 2 && shortTeams_)
            result.message += "\rAdditional divisional games were added to the schedule.";
        if (U_ >= 1) result.message += "\rUnbalanced League.";
        return result;
    }

    int teamCount() const { return static_cast<int>(activeTeams_.size()); }

private:
    const GeneratorTeams& teams_;
    const int G;
    const int D;
    core::Dice& dice_;
    std::vector<int> activeTeams_;
    int divisions_ = 0;
    int U_ = 0;
    int P_ = 0;
    bool shortTeams_ = false;
};

// NaN fails the comparison with its floor and is refused. Callers test the range first, because
// converting a huge value to long long is undefined.
bool evenWhole(double v) { return v == std::floor(v) && static_cast<long long>(v) % 2 == 0; }

}  // namespace

GeneratorTeams GeneratorTeamsOf(const core::TeamTable& teams) {
    ShuffleTeams s = ShuffleTeamsOf(teams);
    return {std::move(s.active), std::move(s.division)};
}

// The first failed check gives the message. The generator is built before the checks because it
// supplies the team count, but run is reached only with G from 10 to 98, which its halving and
// slot swaps rely on.
ScheduleResult COMPUTERGENERATESCHEDULE(const ScheduleRequest& request, const GeneratorTeams& teams,
                                        core::Dice& dice) {
    ScheduleResult refusal;
    refusal.refused = true;
    const double g = request.GamesPerTeam;
    const double d = request.DivisionalGames;
    // A count far out of range is refused below; it must not reach a whole number first.
    auto wholeCount = [](double v) { return v >= 0 && v <= 1000 ? static_cast<int>(v) : 0; };
    Generator gen(teams, wholeCount(g), wholeCount(d), dice);
    if (gen.teamCount() < 2) {
        refusal.message = "A minimum of two teams is required to create a schedule!";
        return refusal;
    }
    // Only whole numbers: the counts below assume them.
    if (g < 10 || g > 98 || !evenWhole(g)) {
        refusal.message = "Schedules must be an even number of games between 10 and 98.";
        return refusal;
    }
    if (d < 0 || d > 20 || !evenWhole(d)) {
        refusal.message = "Divisional games must be zero or an even number between 2 and 20 games.";
        return refusal;
    }
    // The schedule holds at most 10000 games; a larger one could not be saved whole.
    if (static_cast<long long>(gen.teamCount()) * static_cast<long long>(g) / 2 >
        static_cast<long long>(core::kMaxScheduleGames)) {
        // With 98 games each, 204 teams need 9996 games and pass, while 205 need 10045 and are
        // refused.
        refusal.message = "A schedule may hold at most " + std::to_string(core::kMaxScheduleGames) +
                          " games: fewer teams or fewer games per team are needed.";
        return refusal;
    }
    return gen.run(request);
}

}  // namespace season
