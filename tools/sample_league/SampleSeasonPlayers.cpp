// The sample clubs' players: who they are, the lineup they play in, the games each plays and
// their share of the club's season totals.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/RecordCodec.h"
#include "tools/sample_league/SampleMath.h"
#include "tools/sample_league/SampleSeason.h"

namespace tools::sample {

namespace {

// These sizes are also offsets: makeLineup puts forwards at 0 to 13, defencemen at 14 to 21 and
// goalies at 22 to 25.
constexpr int kForwards = 14;
constexpr int kDefencemen = 8;
constexpr int kGoalies = 4;

// Record fields are narrow, so a value out of range stops at the limit instead of wrapping: 300
// becomes 255, where a bare cast would give 44.
std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
std::int16_t i16Of(long long v) { return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767)); }

// A scoring weight that grows quickly with ability: stars score several times as often as
// depth players with the same ice time.
double finish(double x) {
    // Ability 1 gives 1.27 squared, about 1.61, and ability -1 gives 0.73 squared, about 0.53. The
    // floor takes over below about -2.6; without it a very negative factor would grow again when
    // squared.
    const double f = std::max(0.3, 1.0 + 0.27 * x);
    return f * f;
}

bool isSkater(const SamplePlayer& p) { return p.role != Role::Goalie; }

// Games played by the regulars of a group, the extras filling the rest of the group's places.
void shareGames(std::vector<SamplePlayer*>& regulars, std::vector<SamplePlayer*>& extras, int places,
                int games, core::Dice& dice) {
    // `gp` runs parallel to `regulars` and is adjusted below before anything is written to the
    // records.
    std::vector<int> gp;
    for (std::size_t i = 0; i < regulars.size(); ++i) {
        // One roll picks the kind of season: 45% of the regulars miss up to two games, 35% miss 3
        // to 14, and the remaining 20% have a long absence of 15 to 45.
        const double r = dice.Fraction();
        int missed = 0;
        if (r < 0.45)
            missed = Between(dice, 0, 2);
        else if (r < 0.8)
            missed = Between(dice, 3, 14);
        else
            missed = Between(dice, 15, 45);
        gp.push_back(games - missed);
    }
    // Recomputed on each call because the loops below change `gp`. Twelve forward places over 82
    // games are 984; if the regulars play 900, the extras must cover 84.
    auto extraGames = [&] { return places * games - std::accumulate(gp.begin(), gp.end(), 0); };
    // Two extras over 82 games may cover between 16 and 156 games. Above that range the least used
    // regular gains a game at a time, which evens out the injuries.
    const int extraMax = static_cast<int>(extras.size()) * (games - 4);
    const int extraMin = static_cast<int>(extras.size()) * 8;
    while (extraGames() > extraMax) *std::min_element(gp.begin(), gp.end()) += 1;
    // When the regulars are too healthy, the busiest one gives up one to three games until the
    // extras have about eight each. Picking the maximum anew each time spreads the loss.
    while (extraGames() < extraMin) {
        auto it = std::max_element(gp.begin(), gp.end());
        *it -= Between(dice, 1, 3);
    }
    for (std::size_t i = 0; i < regulars.size(); ++i)
        regulars[i]->record.stats(1).GamesPlayed = byteOf(gp[i]);
    // Earlier extras get slightly more: two of them weigh 1.5 and 1.25, so 84 games split into
    // about 46 and 38.
    std::vector<double> w;
    for (std::size_t i = 0; i < extras.size(); ++i)
        w.push_back(1.0 + 0.25 * static_cast<double>(extras.size() - i));
    // The caps add up to more than extraMax, 160 against 156 for two extras over 82 games, so the
    // games left over fit under them.
    std::vector<int> caps(extras.size(), games - 2);
    const std::vector<int> parts = Apportion(extraGames(), w, caps);
    for (std::size_t i = 0; i < extras.size(); ++i) extras[i]->record.stats(1).GamesPlayed = byteOf(parts[i]);
}

// Fills `field` of every player from a total shared by weight.
template <class W, class S>
void sharePlayers(std::vector<SamplePlayer>& players, long long total, W weight, S set,
                  const std::vector<int>& caps = {}) {
    // Weights are collected for the whole roster before any part is stored, in roster order, which
    // also fixes the order of dice rolls inside `weight`.
    std::vector<double> w;
    for (const auto& p : players) w.push_back(std::max(0.0, weight(p)));
    const std::vector<int> parts = Apportion(total, w, caps);
    for (std::size_t i = 0; i < players.size(); ++i) set(players[i], parts[i]);
}

template <class F>
std::vector<int> playerCaps(const std::vector<SamplePlayer>& players, F f) {
    // The cast drops any fraction, and a negative limit becomes 0. The result is indexed like
    // `players`.
    std::vector<int> caps;
    for (const auto& p : players) caps.push_back(std::max(0, static_cast<int>(f(p))));
    return caps;
}

// Must follow makeLineup, since age, height, weight and uniform number depend on role, talent and
// physical.
void makePeople(SampleClub& club, int seasonYear, core::Dice& dice, PersonNames& names) {
    std::vector<int> numbers;
    static constexpr std::array<int, 16> kGoalieNumbers = {1,  29, 30, 31, 33, 34, 35, 37,
                                                           39, 40, 41, 45, 50, 60, 70, 72};
    // Numbers are dealt from a shuffled pool by a running index, so no two goalies of a club share
    // one. The skaters' pool leaves these numbers out, which keeps the two groups apart as well.
    std::vector<int> goalieNumbers(kGoalieNumbers.begin(), kGoalieNumbers.end());
    Shuffle(goalieNumbers, dice);
    // From 2 to 98 without the goalie numbers 82 remain, plenty for 22 skaters.
    std::vector<int> skaterNumbers;
    for (int n = 2; n <= 98; ++n)
        if (std::find(kGoalieNumbers.begin(), kGoalieNumbers.end(), n) == kGoalieNumbers.end())
            skaterNumbers.push_back(n);
    Shuffle(skaterNumbers, dice);
    std::size_t nextSkater = 0, nextGoalie = 0;

    for (auto& p : club.players) {
        core::PlayerRecord& r = p.record;
        const PersonNames::Name name = names.Next(club.number);
        r.FirstName = name.First;
        r.LastName = name.Last;
        r.ShortName = name.Last;
        r.BaseYear = static_cast<std::int16_t>(seasonYear);
        // Young players come up through the depth places; stars are in their prime.
        // Two rolls, one statement each, so the order of the draws is fixed.
        int age = p.role == Role::Goalie ? Between(dice, 21, 27) : Between(dice, 19, 24);
        // The two rolls add up to 21 to 38 for goalies and 19 to 36 for skaters, with middle ages
        // likelier than the ends.
        age += p.role == Role::Goalie ? Between(dice, 0, 11) : Between(dice, 0, 12);
        // Applied after both rolls, so it limits the age of a star without changing how many dice
        // are used.
        if (p.talent > 1.0) age = std::clamp(age, 21, 33);
        r.Age = byteOf(age);
        // In inches: skaters centre on 6 feet 1, with defencemen and goalies taller on average.
        double height = 73.0 + 1.8 * Normal(dice);
        if (p.role == Role::Defence) height += 1.5;
        if (p.role == Role::Goalie) height += 2.0;
        // Rounded and limited before the split, so the inches part stays within 0 to 11: 74
        // becomes 6 feet 2.
        const int inches = std::clamp(RoundHalfUp(height), 68, 80);
        r.HeightFeet = byteOf(inches / 12);
        r.HeightInches = byteOf(inches % 12);
        // Weight follows the limited height: 76 inches start from 192 + 18 = 210 pounds before the
        // spread. Physical play adds weight but its lack takes none off, and a goalie's physical
        // is still 0 here.
        int weight =
            RoundHalfUp(192 + 6.0 * (inches - 73) + 9.0 * Normal(dice) + 6.0 * std::max(0.0, p.physical));
        if (p.role == Role::Defence) weight += 7;
        r.BodyWeight = i16Of(std::clamp(weight, 165, 250));
        const int number = p.role == Role::Goalie ? goalieNumbers[nextGoalie++] : skaterNumbers[nextSkater++];
        r.UniformNumber = std::to_string(number);
    }
}

// Replaces the whole roster, so pointers to earlier players become invalid. Abilities are drawn
// around a base for the lineup place, shifted by the club's strength.
void makeLineup(SampleClub& club, core::Dice& dice) {
    club.players.assign(kForwards + kDefencemen + kGoalies, SamplePlayer{});
    for (auto& p : club.players) p.record = platform::unpackRecord<core::PlayerRecord>({});
    // Indexed by line - 1; the last entry of the forward and defence tables is for the extras.
    static constexpr std::array<double, 5> kLineTalent = {1.0, 0.5, 0.0, -0.5, -0.85};
    static constexpr std::array<double, 4> kPairTalent = {0.95, 0.35, -0.3, -0.8};
    static constexpr std::array<double, 4> kGoalieTalent = {0.6, -0.3, -0.9, -1.2};
    for (int i = 0; i < kForwards; ++i) {
        SamplePlayer& p = club.players[static_cast<std::size_t>(i)];
        p.role = Role::Forward;
        p.line = i < 12 ? i / 3 + 1 : 5;
        p.place = i < 12 ? i % 3 + 1 : (i == 12 ? 2 : 1);
        p.dressed = p.line <= 4;
        p.talent =
            kLineTalent[static_cast<std::size_t>(p.line - 1)] + 0.25 * club.offence + 0.3 * Normal(dice);
        // Finishing and playmaking scatter separately around the same talent, so players of equal
        // talent can lean towards scoring or passing.
        p.finishing = p.talent + 0.45 * Normal(dice);
        p.playmaking = p.talent + 0.45 * Normal(dice);
        // Defending follows talent loosely. Centres and the lower lines, extras included, get a
        // bonus, so penalty killers often come from outside the top lines.
        p.defending =
            0.35 * p.talent + 0.8 * Normal(dice) + (p.place == 2 ? 0.3 : 0) + (p.line >= 3 ? 0.3 : 0);
        p.physical = Normal(dice) + (p.line >= 4 ? 0.6 : 0);
        p.faceoff = Normal(dice);
        // Temper builds on physical, which must be drawn first; rough players tend to be the ones
        // who take penalties.
        p.temper = 0.6 * p.physical + 0.8 * Normal(dice);
        core::PlayerRecord& r = p.record;
        switch (p.place) {
            case 1:
                r.PlaysLeftWing = 1;
                r.PlaysRightWing = Chance(dice, 0.3);
                break;
            case 2:
                r.PlaysCenter = 1;
                r.PlaysLeftWing = Chance(dice, 0.2);
                r.PlaysRightWing = Chance(dice, 0.2);
                break;
            default:
                r.PlaysRightWing = 1;
                r.PlaysLeftWing = Chance(dice, 0.3);
                break;
        }
        // The spare centre must be able to fill in on a wing, so he gets the right wing if both
        // chances above failed. The spare winger gets the right wing in addition to his left.
        if (i == 12 && !r.PlaysLeftWing && !r.PlaysRightWing) r.PlaysRightWing = 1;
        if (i == 13) r.PlaysRightWing = 1;
        p.shootsLeft = Chance(dice, p.place == 1 ? 0.7 : p.place == 2 ? 0.6 : 0.4);
    }
    for (int j = 0; j < kDefencemen; ++j) {
        SamplePlayer& p = club.players[static_cast<std::size_t>(kForwards + j)];
        p.role = Role::Defence;
        // Indexes 0 to 5 fill pairs 1 to 3 and the last two become pair 4; even indexes play left
        // and odd ones right.
        p.line = j < 6 ? j / 2 + 1 : 4;
        p.place = j % 2 + 1;
        p.dressed = p.line <= 3;
        p.talent =
            kPairTalent[static_cast<std::size_t>(p.line - 1)] + 0.2 * club.defence + 0.35 * Normal(dice);
        p.finishing = 0.6 * p.talent + 0.6 * Normal(dice);
        p.playmaking = p.talent + 0.5 * Normal(dice);
        p.defending = 0.7 * p.talent + 0.6 * Normal(dice);
        p.physical = Normal(dice);
        p.temper = 0.6 * p.physical + 0.8 * Normal(dice);
        p.record.PlaysDefense = 1;
        // Defencemen mostly shoot from the side they play on, more strictly than wingers do.
        p.shootsLeft = Chance(dice, p.place == 1 ? 0.85 : 0.2);
    }
    for (int g = 0; g < kGoalies; ++g) {
        SamplePlayer& p = club.players[static_cast<std::size_t>(kForwards + kDefencemen + g)];
        p.role = Role::Goalie;
        // The line is the goalie's depth rank, which MakeSamplePlayers uses to index its goalie
        // and start tables.
        p.line = g + 1;
        p.place = 0;
        p.dressed = g < 2;
        // The club's goaltending strength counts in full for the starter and by half for the
        // others, so a strong club mainly has a strong starter.
        p.talent = kGoalieTalent[static_cast<std::size_t>(g)] +
                   0.45 * club.goaltending * (g == 0 ? 1.0 : 0.5) + 0.4 * Normal(dice);
        p.temper = Normal(dice);
        p.record.PlaysGoal = 1;
        p.shootsLeft = Chance(dice, 0.8);  // catches with the left hand
    }

    // Special teams from the dressed players: the best attackers on the power play, the
    // best defenders killing penalties.
    auto pick = [&](Role role, int count, auto score, auto isFree) {
        // Holds pointers into club.players, valid because the roster isn't resized while units are
        // chosen.
        std::vector<SamplePlayer*> list;
        for (auto& p : club.players)
            if (p.role == role && p.dressed && isFree(p)) list.push_back(&p);
        // A stable sort keeps roster order on equal scores, so the same abilities lead to the same
        // units.
        std::stable_sort(list.begin(), list.end(),
                         [&](SamplePlayer* a, SamplePlayer* b) { return score(*a) > score(*b); });
        // With fewer candidates than places the list is returned short and the unit stays
        // incomplete.
        if (static_cast<int>(list.size()) > count) list.resize(static_cast<std::size_t>(count));
        return list;
    };
    auto attack = [](const SamplePlayer& p) { return p.finishing + p.playmaking; };
    auto defend = [](const SamplePlayer& p) { return p.defending + 0.3 * p.talent; };
    // Unit 1 is marked before unit 2 is picked, so the free test leaves the next best for unit 2.
    // Power play and penalty kill are tracked separately, and a player can be on both.
    for (int unit = 1; unit <= 2; ++unit) {
        for (SamplePlayer* p :
             pick(Role::Forward, 3, attack, [](const SamplePlayer& q) { return q.powerPlayUnit == 0; }))
            p->powerPlayUnit = unit;
        for (SamplePlayer* p : pick(
                 Role::Defence, 2, [](const SamplePlayer& q) { return q.playmaking + 0.5 * q.finishing; },
                 [](const SamplePlayer& q) { return q.powerPlayUnit == 0; }))
            p->powerPlayUnit = unit;
        for (SamplePlayer* p :
             pick(Role::Forward, 2, defend, [](const SamplePlayer& q) { return q.penaltyKillUnit == 0; }))
            p->penaltyKillUnit = unit;
        for (SamplePlayer* p :
             pick(Role::Defence, 2, defend, [](const SamplePlayer& q) { return q.penaltyKillUnit == 0; }))
            p->penaltyKillUnit = unit;
    }
}

}  // namespace

// Expects the season totals to be set already. Steps build on one another through stats(1): games,
// then ice time, manpower time, goals, assists and shots. A step moved ahead of its inputs would
// weigh by values not yet filled in.
void MakeSamplePlayers(SampleClub& club, const SeasonTargets& t, int seasonYear, core::Dice& dice,
                       PersonNames& names) {
    makeLineup(club, dice);
    makePeople(club, seasonYear, dice, names);
    std::vector<SamplePlayer>& players = club.players;
    const int G = t.Games;

    // Games played and starts.
    std::vector<SamplePlayer*> regulars, extras;
    for (auto& p : players)
        if (p.role == Role::Forward) (p.line <= 4 ? regulars : extras).push_back(&p);
    // Twelve forwards and six defencemen dress for a game, so these groups fill 12 * G and 6 * G
    // places.
    shareGames(regulars, extras, 12, G, dice);
    regulars.clear();
    extras.clear();
    for (auto& p : players)
        if (p.role == Role::Defence) (p.line <= 3 ? regulars : extras).push_back(&p);
    shareGames(regulars, extras, 6, G, dice);

    // Ordered by depth rank, so index g means the same goalie in `starts`, `relief` and the shares
    // further down.
    std::array<SamplePlayer*, kGoalies> goalies{};
    for (auto& p : players)
        if (p.role == Role::Goalie) goalies[static_cast<std::size_t>(p.line - 1)] = &p;
    std::array<int, kGoalies> starts{};
    // A backup less than 0.2 behind the starter, or better than him, makes a shared job, and the
    // starter's range drops from 52-62 to 43-50 games.
    const bool tandem = goalies[1]->talent > goalies[0]->talent - 0.2;
    starts[0] = tandem ? Between(dice, 43, 50) : Between(dice, 52, 62);
    starts[2] = Between(dice, 2, 7);
    starts[3] = Between(dice, 0, 3);
    // The backup takes what is left, so the starts add up to G: with 60, 4 and 1 he gets 17. Over
    // 82 games the ranges above leave him at least 10.
    starts[1] = G - starts[0] - starts[2] - starts[3];
    // Braces evaluate from left to right, which fixes the order of these rolls. The fixed 1 gives
    // the fourth goalie an appearance even without a start.
    std::array<int, kGoalies> relief = {Between(dice, 0, 1), Between(dice, 2, 4), Between(dice, 0, 2), 1};
    for (std::size_t g = 0; g < kGoalies; ++g) {
        core::StatBlockRecord& s = goalies[g]->record.stats(1);
        s.GamesStarted = byteOf(starts[g]);
        s.GamesPlayed = byteOf(starts[g] + relief[g]);
    }
    auto gp = [](const SamplePlayer& p) { return static_cast<double>(p.record.stats(1).GamesPlayed); };

    // Ice time: minutes a game by line, scaled so the club's skaters fill every minute.
    {
        // Only the ratios between these minutes matter within a group, since the result is scaled
        // to the seconds available.
        static constexpr std::array<double, 5> kForwardMinutes = {18.6, 16.4, 14.0, 11.2, 9.8};
        static constexpr std::array<double, 4> kDefenceMinutes = {23.4, 20.4, 17.2, 15.6};
        std::vector<double> perGame(players.size(), 0.0);
        for (std::size_t i = 0; i < players.size(); ++i) {
            const SamplePlayer& p = players[i];
            if (p.role == Role::Forward)
                perGame[i] = kForwardMinutes[static_cast<std::size_t>(p.line - 1)] +
                             (p.place == 2 ? 0.6 : 0) + 0.6 * Normal(dice);
            else if (p.role == Role::Defence)
                perGame[i] = kDefenceMinutes[static_cast<std::size_t>(p.line - 1)] + 0.6 * Normal(dice);
        }
        // Three of five skaters are forwards, hence 0.6. The defence gets the remainder, not a
        // rounded 0.4, so no second is lost or counted twice.
        const long forwardSeconds = RoundHalfUp(0.6 * static_cast<double>(club.skaterSeconds));
        for (Role role : {Role::Forward, Role::Defence}) {
            // Games times minutes: 80 games at 18.6 weigh 1488, 70 games at 11.2 weigh 784.
            // Players outside the group stay in the list with 0 so that indexes match the roster.
            std::vector<double> w;
            for (std::size_t i = 0; i < players.size(); ++i)
                w.push_back(players[i].role == role ? gp(players[i]) * perGame[i] : 0.0);
            const long seconds = role == Role::Forward ? forwardSeconds : club.skaterSeconds - forwardSeconds;
            const std::vector<int> parts = Apportion(seconds, w);
            // The role test matters: the defence pass would otherwise write its zero shares over
            // the forwards' ice time.
            for (std::size_t i = 0; i < players.size(); ++i)
                if (players[i].role == role) players[i].record.stats(1).IceSeconds = parts[i];
        }
        std::vector<double> w;
        // A start counts as a full 60 minutes and a relief appearance as 25, so 10 starts and 3
        // reliefs weigh 40500.
        for (std::size_t g = 0; g < kGoalies; ++g) w.push_back(starts[g] * 3600.0 + relief[g] * 1500.0);
        const std::vector<int> parts = Apportion(club.goalieSeconds, w);
        for (std::size_t g = 0; g < kGoalies; ++g) goalies[g]->record.stats(1).IceSeconds = parts[g];
    }
    auto toi = [](const SamplePlayer& p) { return static_cast<double>(p.record.stats(1).IceSeconds); };

    // Power-play and short-handed time: the first units play most of it.
    sharePlayers(
        players, 5L * club.powerPlaySeconds,
        [&](const SamplePlayer& p) {
            if (!isSkater(p)) return 0.0;
            // The total is five skaters' worth of time. Five men at 0.12 and five at 0.068 make
            // 0.60 and 0.34, leaving a little for the others.
            const double share = p.powerPlayUnit == 1 ? 0.12 : p.powerPlayUnit == 2 ? 0.068 : 0.0;
            // Unit players are reduced for missed games. For the rest, ice time is measured
            // against 15 minutes in each of G games, so such a player weighs 0.003.
            return share > 0 ? share * gp(p) / G : 0.003 * toi(p) / (60.0 * G * 15.0);
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).PowerPlaySeconds = v; });
    sharePlayers(
        players, 4L * club.shortHandedSeconds,
        [&](const SamplePlayer& p) {
            if (!isSkater(p)) return 0.0;
            // Same scheme with four men a unit: 4 * 0.13 and 4 * 0.095 make 0.52 and 0.38, so the
            // second unit is used more than on the power play.
            const double share = p.penaltyKillUnit == 1 ? 0.13 : p.penaltyKillUnit == 2 ? 0.095 : 0.0;
            return share > 0 ? share * gp(p) / G : 0.006 * toi(p) / (60.0 * G * 15.0);
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).ShortHandedSeconds = v; });
    auto pp = [](const SamplePlayer& p) { return static_cast<double>(p.record.stats(1).PowerPlaySeconds); };
    auto sh = [](const SamplePlayer& p) { return static_cast<double>(p.record.stats(1).ShortHandedSeconds); };
    // Floored at 0 because ice time and special-teams time come from separate shares, and a
    // player's special-teams seconds might exceed his total.
    auto even = [&](const SamplePlayer& p) { return std::max(0.0, toi(p) - pp(p) - sh(p)); };
    for (auto& p : players) {
        core::StatBlockRecord& s = p.record.stats(1);
        // Shift length is drawn per skater around 46 seconds for forwards and 51 for defencemen;
        // 69000 seconds at 46 make 1500 shifts.
        if (isSkater(p))
            s.Shifts =
                i16Of(RoundHalfUp(toi(p) / ((p.role == Role::Forward ? 46.0 : 51.0) + 3.0 * Normal(dice))));
    }

    // Goals, by manpower.
    std::vector<int> goals(players.size(), 0);
    // Adds each part to the running `goals` as well as passing it to `set`, so a player's total
    // equals the sum of his kinds. Goalies get weight 0 whatever the weight function says.
    auto addGoals = [&](long long total, auto weight, auto set) {
        std::vector<double> w;
        for (const auto& p : players) w.push_back(isSkater(p) ? std::max(0.0, weight(p)) : 0.0);
        const std::vector<int> parts = Apportion(total, w);
        for (std::size_t i = 0; i < players.size(); ++i) {
            goals[i] += parts[i];
            set(players[i], parts[i]);
        }
    };
    // Even-strength goals are the remainder, so the four kinds add up to goalsFor: 254 - 50 - 6 -
    // 11 = 187. They have no field of their own, which is why the setter below is empty.
    const int evenGoals = club.goalsFor - club.powerPlayGoals - club.shortHandedGoals - club.emptyNetGoals;
    addGoals(
        evenGoals,
        [&](const SamplePlayer& p) {
            return even(p) * finish(p.finishing) * (p.role == Role::Defence ? 0.30 : 1.0) *
                   Jitter(dice, 0.25);
        },
        [](SamplePlayer&, int) {});
    addGoals(
        club.powerPlayGoals,
        [&](const SamplePlayer& p) {
            return pp(p) * finish(p.finishing) * (p.role == Role::Defence ? 0.35 : 1.0) * Jitter(dice, 0.3);
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).PowerPlayGoals = byteOf(v); });
    addGoals(
        club.shortHandedGoals,
        [&](const SamplePlayer& p) {
            return sh(p) * (1 + 0.3 * std::max(0.0, p.finishing)) * Jitter(dice, 0.5);
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).ShortHandedGoals = byteOf(v); });
    addGoals(
        club.emptyNetGoals,
        [&](const SamplePlayer& p) {
            // The square root undoes the squaring in finish(), so ability counts less into an
            // empty net. Lines and defence pairs 1 and 2 keep full weight, as they are the
            // likelier choice to protect a lead.
            return toi(p) * std::sqrt(finish(p.finishing)) * (p.line <= 2 ? 1.0 : 0.3) * Jitter(dice, 0.4);
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).EmptyNetGoals = byteOf(v); });
    // Written once the four shares are in; the game-winning goals, shots and their caps read this
    // field.
    for (std::size_t i = 0; i < players.size(); ++i) players[i].record.stats(1).Goals = byteOf(goals[i]);
    // A shootout win has no game-winning goal by this count, so those wins are left out. The cap
    // keeps a player's winners within his goals.
    sharePlayers(
        players, club.wins - club.shootoutWins,
        [&](const SamplePlayer& p) { return p.record.stats(1).Goals * Jitter(dice, 0.3); },
        [](SamplePlayer& p, int v) { p.record.stats(1).GameWinningGoals = byteOf(v); },
        playerCaps(players, [](const SamplePlayer& p) { return p.record.stats(1).Goals; }));

    // Assists, by manpower; a goalie now and then.
    auto playmaker = [](const SamplePlayer& p) { return finish(p.playmaking); };
    // At most two assists a goal: 50 power-play goals give 87.5, rounded to 88, below the limit of
    // 100.
    const int powerPlayAssists = std::min(2 * club.powerPlayGoals, RoundHalfUp(club.powerPlayGoals * 1.75));
    const int shortHandedAssists = RoundHalfUp(club.shortHandedGoals * 0.9);
    // What is left of the club's assists, including those on empty-net goals: 425 - 88 - 5 = 332.
    // The floor covers a club with very few assists.
    const int evenAssists = std::max(0, club.assists - powerPlayAssists - shortHandedAssists);
    std::vector<int> assists(players.size(), 0);
    // Unlike addGoals this doesn't exclude goalies. They collect a few even-strength assists
    // through their small weight, and none on special teams because their time there is 0.
    auto addAssists = [&](long long total, auto weight, auto set) {
        std::vector<double> w;
        for (const auto& p : players) w.push_back(std::max(0.0, weight(p)));
        const std::vector<int> parts = Apportion(total, w);
        for (std::size_t i = 0; i < players.size(); ++i) {
            assists[i] += parts[i];
            set(players[i], parts[i]);
        }
    };
    addAssists(
        evenAssists,
        [&](const SamplePlayer& p) {
            if (p.role == Role::Goalie) return toi(p) * 0.004;
            return even(p) * playmaker(p) * (p.role == Role::Defence ? 0.65 : 1.0) * Jitter(dice, 0.25);
        },
        [](SamplePlayer&, int) {});
    addAssists(
        powerPlayAssists,
        [&](const SamplePlayer& p) {
            return pp(p) * playmaker(p) * (p.role == Role::Defence ? 0.9 : 1.0) * Jitter(dice, 0.3);
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).PowerPlayAssists = byteOf(v); });
    addAssists(
        shortHandedAssists, [&](const SamplePlayer& p) { return sh(p) * Jitter(dice, 0.5); },
        [](SamplePlayer& p, int v) { p.record.stats(1).ShortHandedAssists = byteOf(v); });
    for (std::size_t i = 0; i < players.size(); ++i) players[i].record.stats(1).Assists = i16Of(assists[i]);

    // Shots on goal: every goal is one, the rest follow each player's shooting habits.
    {
        // Goals are set aside first and the other shots shared, so a player can't end up with
        // fewer shots than goals. This needs the club's shots to be at least its goals.
        long long scored = 0;
        std::vector<double> w;
        for (const auto& p : players) {
            const double g = p.record.stats(1).Goals;
            scored += p.record.stats(1).Goals;
            // The zero is pushed before skipping so that `w` stays aligned with the roster.
            if (!isSkater(p)) {
                w.push_back(0.0);
                continue;
            }
            const bool d = p.role == Role::Defence;
            // A shooting percentage per player, limited so that an extreme roll can't blow up the
            // division below.
            const double pct = d ? Clamp(0.05 + 0.012 * Normal(dice), 0.02, 0.09)
                                 : Clamp(0.105 + 0.02 * p.finishing + 0.02 * Normal(dice), 0.05, 0.2);
            const double habit = toi(p) / 60.0 * (d ? 0.065 : 0.085) * std::max(0.3, 1 + 0.25 * p.finishing) *
                                 Jitter(dice, 0.2);
            // Takes the larger of two estimates, then removes the goals. With 20 goals at 10% and
            // a habit of 102 shots that is 200 - 20 = 180. The floor of 0.5 leaves even a quiet
            // skater a chance of a shot.
            w.push_back(std::max(0.5, std::max(g / pct, habit) - g));
        }
        const std::vector<int> extra = Apportion(club.shotsFor - scored, w);
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i].record.stats(1).ShotsOnGoal = i16Of(players[i].record.stats(1).Goals + extra[i]);
    }
    sharePlayers(
        players, club.missedShots,
        [&](const SamplePlayer& p) { return p.record.stats(1).ShotsOnGoal * Jitter(dice, 0.15); },
        [](SamplePlayer& p, int v) { p.record.stats(1).MissedShots = i16Of(v); });

    // Plus/minus: goals for and against while on the ice at even strength or short-handed.
    {
        // Power-play goals don't count for either side, and a goal marks five skaters: 254 goals
        // with 50 on the power play give 5 * 204 = 1020.
        const double forGoals = 5.0 * (club.goalsFor - club.powerPlayGoals);
        const double againstGoals = 5.0 * (club.goalsAgainst - club.powerPlayGoalsAgainst);
        // The sums must be complete before the second loop, which divides by them to turn a weight
        // into a share.
        double forWeight = 0, againstWeight = 0;
        for (const auto& p : players)
            if (isSkater(p)) {
                forWeight += (even(p) + sh(p)) * std::max(0.2, 1 + 0.25 * p.talent);
                againstWeight += (even(p) + sh(p)) * std::max(0.2, 1 - 0.15 * p.defending);
            }
        for (auto& p : players) {
            if (!isSkater(p)) continue;
            const double onFor =
                forGoals * (even(p) + sh(p)) * std::max(0.2, 1 + 0.25 * p.talent) / forWeight;
            const double onAgainst =
                againstGoals * (even(p) + sh(p)) * std::max(0.2, 1 - 0.15 * p.defending) / againstWeight;
            // The noise comes after the scaling, so the players' figures add up to the club's
            // difference only roughly.
            p.record.stats(1).PlusMinus = i16Of(RoundHalfUp(onFor - onAgainst + 2.5 * Normal(dice)));
        }
    }

    // Penalties: every minor but the coincidental ones is a power play for the other side;
    // fights go to the rough ones.
    sharePlayers(
        players, club.timesShort + club.coincidentalMinors,
        [&](const SamplePlayer& p) {
            // Goalies take a rare minor. The cap of 255 matches the byte that later holds the
            // count, so penalty minutes and the stored breakdown agree.
            if (!isSkater(p)) return 0.02 * toi(p);
            return toi(p) * std::max(0.15, 1 + 0.35 * p.temper) * Jitter(dice, 0.25);
        },
        [](SamplePlayer& p, int v) { p.minors = v; },
        playerCaps(players, [](const SamplePlayer&) { return 255; }));
    sharePlayers(
        players, club.majors,
        [&](const SamplePlayer& p) {
            if (!isSkater(p)) return 0.0;
            // Squaring concentrates fights on a few players: physical plus temper of 2.8 weighs
            // 4.02 a game, while anyone at 0.8 or below weighs 0.02.
            const double rough = std::max(0.0, p.physical + p.temper - 0.8);
            return gp(p) * (rough * rough + 0.02);
        },
        [](SamplePlayer& p, int v) { p.majors = v; },
        playerCaps(players, [](const SamplePlayer&) { return 255; }));
    sharePlayers(
        players, club.misconducts,
        [&](const SamplePlayer& p) { return isSkater(p) ? gp(p) * std::max(0.1, 1 + 0.5 * p.temper) : 0.0; },
        [](SamplePlayer& p, int v) { p.misconducts = v; });
    sharePlayers(
        players, club.gameMisconducts,
        [&](const SamplePlayer& p) { return isSkater(p) ? gp(p) * std::max(0.1, 1 + 0.5 * p.temper) : 0.0; },
        [](SamplePlayer& p, int v) { p.gameMisconducts = v; });
    // Runs after the four penalty shares: 20 minors, 3 majors and 1 misconduct make 40 + 15 + 10 =
    // 65 minutes.
    for (auto& p : players)
        p.record.stats(1).PenaltyMinutes =
            i16Of(2 * p.minors + 5 * p.majors + 10 * (p.misconducts + p.gameMisconducts));

    // Hits, blocked shots, takeaways and giveaways.
    sharePlayers(
        players, club.hits,
        [&](const SamplePlayer& p) {
            // The limits keep a gentle player above zero and a very physical one at three times
            // the usual rate.
            return isSkater(p) ? toi(p) * Clamp(1 + 0.45 * p.physical, 0.15, 3.0) *
                                     (p.role == Role::Defence ? 1.05 : 1.0) * Jitter(dice, 0.2)
                               : 0.0;
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).Hits = i16Of(v); });
    sharePlayers(
        players, club.blockedShots,
        [&](const SamplePlayer& p) {
            if (!isSkater(p)) return 0.0;
            // An average defenceman blocks at about four times a forward's rate, 2.3 against 0.55.
            // Short-handed seconds are counted again with weight 2, since penalty killers face
            // more shots.
            const double base = p.role == Role::Defence ? 2.3 * std::max(0.2, 1 + 0.25 * p.defending)
                                                        : std::max(0.1, 0.55 + 0.2 * p.defending);
            return (toi(p) * base + 2.0 * sh(p)) * Jitter(dice, 0.2);
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).BlockedShots = i16Of(v); });
    sharePlayers(
        players, club.takeaways,
        [&](const SamplePlayer& p) {
            return isSkater(p) ? toi(p) * std::max(0.1, 1 + 0.25 * p.talent + 0.2 * p.defending) *
                                     (p.role == Role::Defence ? 0.8 : 1.0) * Jitter(dice, 0.2)
                               : 0.0;
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).Takeaways = i16Of(v); });
    sharePlayers(
        players, club.giveaways,
        [&](const SamplePlayer& p) {
            // Better playmakers give the puck away more, because they handle it more; defencemen
            // also weigh more here, though less for takeaways.
            return isSkater(p) ? toi(p) * std::max(0.1, 1 + 0.2 * p.playmaking) *
                                     (p.role == Role::Defence ? 1.25 : 1.0) * Jitter(dice, 0.2)
                               : 0.0;
        },
        [](SamplePlayer& p, int v) { p.record.stats(1).Giveaways = i16Of(v); });

    // Faceoffs: the centres take nearly all of them, and win them by their skill.
    {
        // The record has fields for won and lost but not for taken, so the count is kept here. The
        // lambdas find a player's index by subtracting pointers, which works because they receive
        // a reference to the element itself and not a copy.
        std::vector<int> taken(players.size(), 0);
        sharePlayers(
            players, club.faceoffs,
            [&](const SamplePlayer& p) {
                if (p.role != Role::Forward) return 0.0;
                // The lineup place decides: with equal ice time a winger at 0.015 takes about one
                // faceoff for a centre's 67.
                const double factor = p.place == 2 ? 1.0 : p.record.PlaysCenter ? 0.10 : 0.015;
                return toi(p) * factor * std::max(0.3, 1 + 0.1 * p.faceoff);
            },
            [&](SamplePlayer& p, int v) { taken[static_cast<std::size_t>(&p - players.data())] = v; });
        // Passing `taken` as caps keeps wins within faceoffs taken, so the losses below can't be
        // negative.
        sharePlayers(
            players, club.faceoffsWon,
            [&](const SamplePlayer& p) {
                return taken[static_cast<std::size_t>(&p - players.data())] *
                       std::max(0.5, 1 + 0.08 * p.faceoff);
            },
            [](SamplePlayer& p, int v) { p.record.stats(1).FaceoffsWon = i16Of(v); }, taken);
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i].record.stats(1).FaceoffsLost =
                i16Of(taken[i] - players[i].record.stats(1).FaceoffsWon);
    }

    // Shootouts: the coach sends his best shooters.
    {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i].role == Role::Forward && players[i].dressed) order.push_back(i);
        // Sorts indexes instead of players, so the roster order that the other lists rely on stays
        // intact.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return players[a].finishing > players[b].finishing;
        });
        std::vector<double> w(players.size(), 0.0);
        // Six shooters share the attempts, the first with 5 of 16.5 parts, or about 30% before the
        // jitter. Everyone else keeps weight 0.
        static constexpr std::array<double, 6> kShooterShare = {5, 4, 3, 2, 1.5, 1};
        for (std::size_t k = 0; k < order.size() && k < kShooterShare.size(); ++k)
            w[order[k]] = kShooterShare[k] * Jitter(dice, 0.2);
        const std::vector<int> attempts = Apportion(club.shootoutAttempts, w);
        std::vector<double> sw;
        for (std::size_t i = 0; i < players.size(); ++i)
            sw.push_back(attempts[i] * finish(players[i].finishing));
        // Capped by attempts, so nobody scores on more shots than he took; a player without
        // attempts has weight 0.
        const std::vector<int> scored = Apportion(club.shootoutGoals, sw, attempts);
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i].record.stats(1).PenaltyShotAttempts = byteOf(attempts[i]);
            players[i].record.stats(1).PenaltyShotGoals = byteOf(scored[i]);
        }
    }

    // Goalies: shots and goals against, decisions, shutouts.
    {
        std::vector<double> minutes, quality;
        for (SamplePlayer* g : goalies) {
            minutes.push_back(toi(*g));
            quality.push_back(g->talent);
        }
        // Goals into an empty net were not faced by a goalie, so they leave both the shots and the
        // goals against. Saves plus goals against then equal the shots faced.
        const std::vector<int> faced = Apportion(club.shotsAgainst - club.emptyNetGoalsAgainst, minutes);
        std::vector<double> w;
        // Talent 1 lowers the weight per shot to 0.88, and the limits keep extreme talents within
        // 0.5 to 1.6. Capping the goals by shots faced keeps saves from going negative.
        for (std::size_t g = 0; g < kGoalies; ++g)
            w.push_back(faced[g] * Clamp(1 - 0.12 * quality[g], 0.5, 1.6));
        const std::vector<int> against = Apportion(club.goalsAgainst - club.emptyNetGoalsAgainst, w, faced);
        std::vector<int> startCaps(starts.begin(), starts.end());
        w.clear();
        for (std::size_t g = 0; g < kGoalies; ++g)
            w.push_back(starts[g] * std::max(0.2, 1 + 0.15 * quality[g]));
        const std::vector<int> wins = Apportion(club.wins, w, startCaps);
        std::vector<double> byStarts(starts.begin(), starts.end());
        // Decisions are fitted into starts: wins first, then overtime losses in what is left, then
        // losses. Starts add up to G, as do the club's three results, so the last share just fills
        // the remaining room.
        std::vector<int> room;
        for (std::size_t g = 0; g < kGoalies; ++g) room.push_back(starts[g] - wins[g]);
        const std::vector<int> otl = Apportion(club.overtimeLosses, byStarts, room);
        // Must come before the losses are shared, or a goalie could get more decisions than
        // starts.
        for (std::size_t g = 0; g < kGoalies; ++g) room[g] -= otl[g];
        const std::vector<int> losses = Apportion(club.losses, byStarts, room);
        w.clear();
        for (std::size_t g = 0; g < kGoalies; ++g) w.push_back(wins[g] * std::max(0.2, 1 + 0.2 * quality[g]));
        // A shutout needs a win here, so wins serve both as weight and as cap.
        const std::vector<int> shutouts = Apportion(club.shutouts, w, wins);
        const std::vector<int> emptyNet = Apportion(club.emptyNetGoalsAgainst, byStarts);
        const std::vector<int> shootoutFaced = Apportion(club.shootoutFaced, byStarts);
        w.clear();
        for (std::size_t g = 0; g < kGoalies; ++g)
            w.push_back(shootoutFaced[g] * std::max(0.2, 1 - 0.15 * quality[g]));
        // Shootout goals are capped by the attempts that goalie faced, and better goalies weigh
        // less down to the floor of 0.2.
        const std::vector<int> shootoutAgainst = Apportion(club.shootoutGoalsAgainst, w, shootoutFaced);
        for (std::size_t g = 0; g < kGoalies; ++g) {
            core::StatBlockRecord& s = goalies[g]->record.stats(1);
            s.GoalsAgainst = i16Of(against[g]);
            s.Saves = i16Of(faced[g] - against[g]);
            s.Wins = byteOf(wins[g]);
            s.Losses = byteOf(losses[g]);
            s.OvertimeLosses = byteOf(otl[g]);
            s.Shutouts = byteOf(shutouts[g]);
            s.EmptyNetGoals = byteOf(emptyNet[g]);
            s.PenaltyShotsFaced = byteOf(shootoutFaced[g]);
            s.PenaltyShotGoalsAgainst = byteOf(shootoutAgainst[g]);
        }
    }

    // The real-life penalty breakdown kept beside the block.
    for (auto& p : players) {
        // Filled from the counts behind PenaltyMinutes. Majors are written twice because they are
        // treated as fights.
        p.record.RealMinors = byteOf(p.minors);
        p.record.RealMajors = byteOf(p.majors);
        p.record.RealMisconducts = byteOf(p.misconducts);
        p.record.RealGameMisconducts = byteOf(p.gameMisconducts);
        p.record.RealFights = byteOf(p.majors);
    }
}

}  // namespace tools::sample
