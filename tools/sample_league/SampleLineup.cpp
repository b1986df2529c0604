#include "tools/sample_league/SampleLineup.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/RecordCodec.h"

namespace tools::sample {

namespace {

using Score = std::function<double(const SamplePlayer&)>;
using Filter = std::function<bool(const SamplePlayer&)>;

std::vector<SamplePlayer*> ranked(SampleClub& club, const Filter& keep, const Score& score) {
    std::vector<SamplePlayer*> list;
    for (auto& p : club.players)
        if (keep(p)) list.push_back(&p);
    std::stable_sort(list.begin(), list.end(),
                     [&](SamplePlayer* a, SamplePlayer* b) { return score(*a) > score(*b); });
    return list;
}

// Depth-chart values: 10 for the first of a list, counting down, ten places at most.
template <class Set>
void chart(const std::vector<SamplePlayer*>& list, Set set) {
    for (std::size_t k = 0; k < list.size() && k < 10; ++k) set(*list[k], static_cast<std::uint8_t>(10 - k));
}

void setForwardPlace(SamplePlayer& p, int unit, int place) {
    if (unit == 22)
        p.record.SavedForwardPlace22 = static_cast<std::uint8_t>(place);
    else if (unit == 23)
        p.record.SavedForwardPlace23 = static_cast<std::uint8_t>(place);
    else
        p.record.SavedForwardPlaces[core::PlayerRecord::unitIndex(unit)] = static_cast<std::uint8_t>(place);
}

void setDefencePlace(SamplePlayer& p, int unit, int place) {
    if (unit == 22)
        p.record.SavedDefencePlace22 = static_cast<std::uint8_t>(place);
    else if (unit == 23)
        p.record.SavedDefencePlace23 = static_cast<std::uint8_t>(place);
    else
        p.record.SavedDefencePlaces[core::PlayerRecord::unitIndex(unit)] = static_cast<std::uint8_t>(place);
}

bool dressedForward(const SamplePlayer& p) { return p.role == Role::Forward && p.dressed; }
bool dressedDefence(const SamplePlayer& p) { return p.role == Role::Defence && p.dressed; }

double attack(const SamplePlayer& p) { return p.record.OffenseRating + 0.01 * p.record.stats(1).Goals; }
double defend(const SamplePlayer& p) {
    return p.record.DefenseRating + 0.01 * p.record.stats(1).ShortHandedSeconds / 60.0;
}

// Puts a unit's forwards on places: the best centre-eligible player at centre, then the
// wings by eligibility; `places` lists the places the unit fields (1 LW, 2 C, 3 RW).
void placeForwards(std::vector<SamplePlayer*> members, int unit, const std::vector<int>& places) {
    for (int place : places) {
        auto eligible = [&](const SamplePlayer* p) {
            return place == 1   ? p->record.PlaysLeftWing == 1
                   : place == 2 ? p->record.PlaysCenter == 1
                                : p->record.PlaysRightWing == 1;
        };
        auto it = std::find_if(members.begin(), members.end(), eligible);
        if (it == members.end()) it = members.begin();
        if (it == members.end()) return;
        setForwardPlace(**it, unit, place);
        members.erase(it);
    }
}

// A defence pair: the left-shooting player on the left where the two differ.
void placePair(SamplePlayer* a, SamplePlayer* b, int unit) {
    if (!a || !b) return;
    if (!a->shootsLeft && b->shootsLeft) std::swap(a, b);
    setDefencePlace(*a, unit, 1);
    setDefencePlace(*b, unit, 2);
}

}  // namespace

void SetSampleLineup(SampleClub& club) {
    for (auto& p : club.players) {
        core::PlayerRecord& r = p.record;
        r.SavedForwardPlaces.fill(0);
        r.SavedDefencePlaces.fill(0);
        r.InactiveMark = p.dressed ? 0 : 99;
        // Handedness shows as the side a skater prefers: defencemen by their shot, wingers who
        // play one wing only on that wing.
        r.PreferredSide = 0;
        if (p.role == Role::Defence) r.PreferredSide = p.shootsLeft ? 1 : 2;
        if (p.role == Role::Forward && !r.PlaysCenter && r.PlaysLeftWing != r.PlaysRightWing)
            r.PreferredSide = r.PlaysLeftWing ? 1 : 2;
        r.HeavyMinutesDefense = p.role == Role::Defence && r.stats(1).GamesPlayed > 0 &&
                                r.stats(1).IceSeconds / 60.0 / r.stats(1).GamesPlayed >= 22;
    }

    // Even strength: lines 1-4 as drawn up, pairs 1-3, and the top pair again in unit 4.
    std::vector<SamplePlayer*> pairs[4];
    for (auto& p : club.players) {
        if (dressedForward(p)) setForwardPlace(p, p.line, p.place);
        if (dressedDefence(p)) pairs[p.line].push_back(&p);
    }
    for (int pair = 1; pair <= 3; ++pair)
        for (SamplePlayer* p : pairs[pair]) setDefencePlace(*p, pair, p->place);
    for (SamplePlayer* p : pairs[1]) setDefencePlace(*p, 4, p->place);

    for (int unit = 1; unit <= 2; ++unit) {
        std::vector<SamplePlayer*> ppForwards, ppDefence, pkForwards, pkDefence;
        for (auto& p : club.players) {
            if (p.powerPlayUnit == unit) (p.role == Role::Forward ? ppForwards : ppDefence).push_back(&p);
            if (p.penaltyKillUnit == unit) (p.role == Role::Forward ? pkForwards : pkDefence).push_back(&p);
        }
        std::stable_sort(ppForwards.begin(), ppForwards.end(),
                         [](SamplePlayer* a, SamplePlayer* b) { return attack(*a) > attack(*b); });
        // Power play: three forwards and two defencemen; the four-man unit keeps its wings.
        {
            std::vector<SamplePlayer*> centreFirst = ppForwards;
            std::stable_partition(centreFirst.begin(), centreFirst.end(),
                                  [](SamplePlayer* p) { return p->record.PlaysCenter == 1; });
            placeForwards(centreFirst, kPowerPlayUnit1 + unit - 1, {2, 1, 3});
            std::vector<SamplePlayer*> wings;
            for (SamplePlayer* p : ppForwards)
                if (p->record.SavedForwardPlaces[core::PlayerRecord::unitIndex(kPowerPlayUnit1 + unit - 1)] !=
                    2)
                    wings.push_back(p);
            placeForwards(wings, kFourManPowerPlayUnit1 + unit - 1, {1, 3});
        }
        if (ppDefence.size() == 2) {
            placePair(ppDefence[0], ppDefence[1], kPowerPlayUnit1 + unit - 1);
            placePair(ppDefence[0], ppDefence[1], kFourManPowerPlayUnit1 + unit - 1);
        }
        // Penalty kill: two forwards on the wing places, no centre; the three-man unit sends
        // the better defensive forward alone.
        std::stable_sort(pkForwards.begin(), pkForwards.end(),
                         [](SamplePlayer* a, SamplePlayer* b) { return defend(*a) > defend(*b); });
        if (pkForwards.size() == 2) {
            setForwardPlace(*pkForwards[0], kPenaltyKillUnit1 + unit - 1, 1);
            setForwardPlace(*pkForwards[1], kPenaltyKillUnit1 + unit - 1, 3);
            setForwardPlace(*pkForwards[0], kThreeManKillUnit1 + unit - 1, 2);
        }
        if (pkDefence.size() == 2) {
            placePair(pkDefence[0], pkDefence[1], kPenaltyKillUnit1 + unit - 1);
            placePair(pkDefence[0], pkDefence[1], kThreeManKillUnit1 + unit - 1);
        }
    }

    // Four on four and three on three: the best two attackers of the top lines with the top
    // pairs; wings only, as those units field no centre.
    {
        const auto forwards = ranked(club, dressedForward, attack);
        for (int k = 0; k < 2; ++k) {
            if (forwards.size() < 4) break;
            SamplePlayer* a = forwards[static_cast<std::size_t>(2 * k)];
            SamplePlayer* b = forwards[static_cast<std::size_t>(2 * k + 1)];
            if (!a->record.PlaysLeftWing && b->record.PlaysLeftWing) std::swap(a, b);
            for (int unit : {kFourOnFourUnit1 + k, kThreeOnThreeUnit1 + k}) {
                setForwardPlace(*a, unit, 1);
                setForwardPlace(*b, unit, 3);
            }
            if (pairs[k + 1].size() == 2)
                for (int unit : {kFourOnFourUnit1 + k, kThreeOnThreeUnit1 + k})
                    placePair(pairs[k + 1][0], pairs[k + 1][1], unit);
        }
    }

    // Depth charts, 10 for the first: lineup order at even strength, unit order on the special
    // teams, then the rest by rating.
    auto lineOrder = [](const SamplePlayer& p) { return -p.line * 1000.0 + p.record.OffenseRating; };
    auto plays = [](int place) {
        return [place](const SamplePlayer& p) {
            if (p.role != Role::Forward) return false;
            return place == 1   ? p.record.PlaysLeftWing == 1
                   : place == 2 ? p.record.PlaysCenter == 1
                                : p.record.PlaysRightWing == 1;
        };
    };
    // A player drawn up at a place ranks before players who can only fill in there.
    auto atPlace = [&](int place) {
        return [place, lineOrder](const SamplePlayer& p) {
            return (p.place == place ? 100000.0 : 0.0) + lineOrder(p);
        };
    };
    chart(ranked(club, plays(2), atPlace(2)),
          [](SamplePlayer& p, std::uint8_t v) { p.record.CentreDepth = v; });
    chart(ranked(club, plays(1), atPlace(1)),
          [](SamplePlayer& p, std::uint8_t v) { p.record.LeftWingDepth = v; });
    chart(ranked(club, plays(3), atPlace(3)),
          [](SamplePlayer& p, std::uint8_t v) { p.record.RightWingDepth = v; });
    chart(ranked(
              club, [](const SamplePlayer& p) { return p.role == Role::Defence; },
              [](const SamplePlayer& p) { return -p.line * 1000.0 - p.place; }),
          [](SamplePlayer& p, std::uint8_t v) { p.record.DefenceDepth = v; });
    chart(ranked(
              club, [](const SamplePlayer& p) { return p.role == Role::Goalie; },
              [](const SamplePlayer& p) { return -p.line; }),
          [](SamplePlayer& p, std::uint8_t v) { p.record.GoaliePriority = v; });

    auto unitFirst = [](int SamplePlayer::*unit, double (*base)(const SamplePlayer&)) {
        return [unit, base](const SamplePlayer& p) {
            const int u = p.*unit;
            return (u == 0 ? 0.0 : (3 - u) * 10000.0) + base(p);
        };
    };
    const Score ppScore = unitFirst(&SamplePlayer::powerPlayUnit, attack);
    const Score pkScore = unitFirst(&SamplePlayer::penaltyKillUnit, defend);
    auto ppAt = [&](int unit1Place) {
        // The player holding that place on power-play unit 1 or 2 comes first on its chart.
        return [&, unit1Place](const SamplePlayer& p) {
            double s = ppScore(p);
            for (int u = 0; u < 2; ++u)
                if (p.record.SavedForwardPlaces[core::PlayerRecord::unitIndex(kPowerPlayUnit1 + u)] ==
                    unit1Place)
                    s += (2 - u) * 100000.0;
            return s;
        };
    };
    chart(ranked(club, dressedForward, ppAt(1)),
          [](SamplePlayer& p, std::uint8_t v) { p.record.PowerPlayForwardDepth1 = v; });
    chart(ranked(club, dressedForward, ppAt(2)),
          [](SamplePlayer& p, std::uint8_t v) { p.record.PowerPlayForwardDepth2 = v; });
    chart(ranked(club, dressedForward, ppAt(3)),
          [](SamplePlayer& p, std::uint8_t v) { p.record.PowerPlayForwardDepth3 = v; });
    chart(ranked(club, dressedDefence, ppScore),
          [](SamplePlayer& p, std::uint8_t v) { p.record.PowerPlayDefenceDepth = v; });
    chart(ranked(club, dressedForward, pkScore),
          [](SamplePlayer& p, std::uint8_t v) { p.record.PenaltyKillDepth[0] = v; });
    chart(ranked(
              club, [](const SamplePlayer& p) { return dressedForward(p) && p.record.PlaysCenter == 1; },
              [&](const SamplePlayer& p) { return pkScore(p); }),
          [](SamplePlayer& p, std::uint8_t v) { p.record.PenaltyKillDepth[1] = v; });
    chart(ranked(club, dressedDefence, pkScore),
          [](SamplePlayer& p, std::uint8_t v) { p.record.PenaltyKillDepth[2] = v; });

    // Extra attackers and shootout shooters: seven each, 15 down to 9.
    auto skater = [](const SamplePlayer& p) { return p.role != Role::Goalie && p.dressed; };
    const auto attackers =
        ranked(club, skater, [](const SamplePlayer& p) { return p.record.OffenseRating * 10.0; });
    for (std::size_t k = 0; k < attackers.size() && k < 7; ++k)
        attackers[k]->record.ExtraAttackerOrder = static_cast<std::uint8_t>(15 - k);
    const auto shooters = ranked(club, skater, [](const SamplePlayer& p) {
        return p.record.PenaltyShotRating * 1000.0 + p.record.OffenseRating * 10.0 + p.record.stats(1).Goals;
    });
    for (std::size_t k = 0; k < shooters.size() && k < 7; ++k)
        shooters[k]->record.ShootoutOrder = static_cast<std::uint8_t>(15 - k);

    // Usage settings at their defaults, and every one-time marker of this edition set.
    for (auto& p : club.players) {
        core::PlayerRecord& r = p.record;
        r.PullWhenFatigueBelow = 80;
        r.UsageMark = 99;
        r.ShotAggressiveness = r.PenetrateUsage = r.DeflectUsage = r.RushUsage = 3;
        r.UsageSpare1 = r.UsageSpare2 = r.UsageSpare3 = r.UsageSpare4 = 3;
        r.PhotoMarker = 119;
        r.OriginalTeamMarker = 22;
        r.OriginalTeam = club.identity.Abbreviation;
        r.FormMarker = 99;
        r.UniformMarker = 22;
        r.SportsmanshipMarker = 88;
        r.UsageMarker = 222;
        r.DepthMarker = 99;
        r.UnitStorageMarker = 111;
        r.SeasonCountersMarker = 99;
        r.HittingFixMarker = 99;
        r.KindCounterMarker = 99;
        r.KindTotalsMarker = 99;
        r.NicknameMarker = 22;
        r.LastGameMarker = 22;
        r.RealPenaltyMarker = 99;
        r.GreatSavesMarker = 99;
        r.GameFieldsMark = 66;
        r.PenaltyShotCountsMarker = 99;
        r.InjuryExemptMarker = 123;
        r.ScoringChancesMarker = 222;
        r.PullSettingMarker = 11;
        r.InjuryKindMarker = 99;
        r.HatTrickMarker = 99;
        r.SalaryMarker = 99;
    }
}

core::GamePlanRecord MakeSamplePlan(const SampleClub& club, double shotRateTarget) {
    core::GamePlanRecord g = platform::unpackRecord<core::GamePlanRecord>({});
    // The default strategy of this edition.
    g.PlanVersion = 44;
    g.Forecheck = 4;
    g.PenaltyKillForecheck = 1;
    g.DzDepth = 3;
    g.PKDzDepth = 3;
    g.DzAggressiveness = 3;
    g.PKDzAggressiveness = 2;
    g.OffensiveSystem = 0;
    g.ZoneEntry = 3;
    g.raw[18] = 1;  // don't pull the goalie by itself under a human coach
    // Trailing late, the goalie comes off from two minutes left, once the club has the puck:
    // the earliest the computer coach pulls him, and nearest to what recent clubs do.
    g.PullTrailingByTwo = 120;
    g.raw[21] = 1;  // wait for possession
    g.PullTrailingByOne = 120;
    g.raw[24] = 1;
    g.raw[36] = 1;  // balanced line matching
    g.StartingLine = 1;
    g.StartingPair = 1;
    g.RotateLines = 1;
    g.FillFromDepth = 0;
    g.BreakoutBase = 4;
    g.BreakoutAdjHighPotential = 5;
    g.BreakoutAdjLowPotential = 3;
    g.BreakoutAdjLeading = 2;
    g.BreakoutAdjTrailing = 6;
    g.BreakoutAdjOvermatched = 3;
    g.BreakoutAdjUndermatched = 5;
    g.raw[50] = 4;
    g.raw[51] = 4;
    g.KeepHumanTactics = 1;
    g.IncreaseTrailingByOne = {1, 0, 0};
    g.IncreaseTrailingByTwo = {1, 1, 0};
    g.YankGoalieMarker = 22;
    g.LineOffenceMarker = 99;
    for (int u = 1; u <= 30; ++u)
        g.LineForecheck[static_cast<std::size_t>(u - 1)] = (u >= 11 && u <= 16) ? 0 : 4;
    g.PullTrailingMarker() = 22;
    g.ComputerGmRosterChanges = 1;
    g.RosterChangesMarker = 99;
    g.DefenceDressCode = 2;  // six defencemen
    g.PlanMarker123 = 123;
    g.FaceoffOptionMarker = 77;
    g.DailyDressedMarker = 33;
    g.ShadowMarker = 99;
    g.UsageSharesMarker = 77;
    g.LineUsageShares = {15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10};
    g.DateTableMarker = 99;
    g.ThreeOnThreeMarker = 44;
    g.ThreeOnThreeChoice = 1;
    g.ExtraUsageMarker = 99;
    g.PlanMarker55 = 55;
    g.FontMarker = 123;
    g.TeamFont = "Arial";
    g.ShotRateMarker = 133;
    g.ShotRateTargets = {shotRateTarget, shotRateTarget};
    // The real season's goals for and against, as the real standings show them.
    g.RealGoalsFor = static_cast<std::int16_t>(club.goalsFor);
    g.RealGoalsAgainst = static_cast<std::int16_t>(club.goalsAgainst);
    g.NewTeamMarker = 99;
    g.AlternateNicknameMarker = 199;
    g.AlternateNickname = club.identity.Nickname;
    g.UnitRebuildMarker = 98;
    g.PlanFlagsMarker = 199;
    g.PlanFlags = {1, 1};
    g.DepthRebuildFlag = 0;

    // The faceoff option: the club's busiest faceoff man should be the first-line centre.
    const SamplePlayer* best = nullptr;
    int most = 0;
    for (const auto& p : club.players) {
        const int n = p.record.stats(1).FaceoffsWon + p.record.stats(1).FaceoffsLost;
        if (n >= 100 && n > most) {
            most = n;
            best = &p;
        }
    }
    const bool misplaced =
        !best || best->record.PlaysCenter != 1 ||
        (best->record.SavedForwardPlaces[0] >= 1 && best->record.SavedForwardPlaces[0] != 2) ||
        best->record.CentreDepth < 9;
    g.FaceoffOption = misplaced ? 1 : 0;
    return g;
}

}  // namespace tools::sample
