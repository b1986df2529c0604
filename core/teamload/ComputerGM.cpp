/*
 * Ranks the current team's players on depth lists and seats them in lines and pairs by comparing
 * scores. Picks are limited to load.CurrentSide and to players whose TeamNumber equals
 * CurrentTeam. The depth functions gather statistics, score the players and store ranks from 10
 * (best) down to 1 in the player records. BuildForwardLines and BuildDefencePairs then read those
 * stored ranks, so the depth lists must be current before BuildAllLines runs; it does not rank
 * them itself. A score of 0 or less means the player is not picked.
 */
#include "core/teamload/ComputerGM.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/teamload/ComputerGMSupport.h"
#include "platform/Text.h"

namespace core {

using namespace gm;

namespace {

// ---------------------------------------------------------------------------------------
// Depth chart autofill

using DepthRef = std::uint8_t& (*)(PlayerRecord&);

// These accessors return a reference into the record, so rankList can both read and write a list
// it knows just by its function pointer.
std::uint8_t& leftWingDepth(PlayerRecord& p) { return p.LeftWingDepth; }
std::uint8_t& centreDepth(PlayerRecord& p) { return p.CentreDepth; }
std::uint8_t& rightWingDepth(PlayerRecord& p) { return p.RightWingDepth; }
std::uint8_t& defenceDepth(PlayerRecord& p) { return p.DefenceDepth; }
std::uint8_t& goalieDepth(PlayerRecord& p) { return p.GoaliePriority; }
// PowerPlayForwardDepth1, 2 and 3 belong to places 1 (left wing), 2 (centre) and 3 (right wing),
// the same numbering forwardFlag uses.
std::uint8_t& powerPlayLeftWing(PlayerRecord& p) { return p.PowerPlayForwardDepth1; }
std::uint8_t& powerPlayCentre(PlayerRecord& p) { return p.PowerPlayForwardDepth2; }
std::uint8_t& powerPlayRightWing(PlayerRecord& p) { return p.PowerPlayForwardDepth3; }
std::uint8_t& powerPlayDefence(PlayerRecord& p) { return p.PowerPlayDefenceDepth; }
// Index 0 is the wing list, 1 the centre list and 2 the defence list. forwardScore and
// defenceScore read the same indexes directly, so the two must stay in step.
std::uint8_t& penaltyKillWing(PlayerRecord& p) { return p.PenaltyKillDepth[0]; }
std::uint8_t& penaltyKillCentre(PlayerRecord& p) { return p.PenaltyKillDepth[1]; }
std::uint8_t& penaltyKillDefence(PlayerRecord& p) { return p.PenaltyKillDepth[2]; }

// What the scores read of one slot besides its record, worked out once per routine.
struct SlotFacts {
    double minutes = 0;    // minutes per game, real statistics
    int games = 0;         // real games played
    int eraGames = 0;      // games per team in the season of the player's statistics
    int evenMinutes = 0;   // whole even-strength minutes per game
    int shortMinutes = 0;  // whole short-handed minutes per game
    // Faceoffs won plus lost per 60 minutes of ice time; 0 when it was not worked out.
    double faceoffsPer60 = 0;
};

using SideFacts = std::array<SlotFacts, kSideSlots + 2>;

// CurrentSide becomes an array index here, so callers test IsGameSide first. The result is indexed
// by the slot number itself.
SideFacts gatherFacts(TeamLoad& load) {
    SideFacts facts{};
    const int side = load.CurrentSide;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const PlayerRecord& p = load.sides.SidePlayers[side][slot];
        const StatBlockRecord& real = p.stats(1);
        SlotFacts& f = facts[static_cast<std::size_t>(slot)];
        f.minutes = load.sides.IceMinutesPerGame[1][side][slot];
        f.games = real.GamesPlayed;
        f.eraGames = EraGamesOf(load, p.BaseYear);
        f.evenMinutes = load.sides.EvenMinutesPerGame[1][side][slot];
        f.shortMinutes = load.sides.ShortHandedMinutesPerGame[1][side][slot];
        // Games and minutes form the divisor, so neither may be 0. Example: 500 won and 400 lost
        // over 80 games of 18 minutes is 900 / 1440 * 60 = 37.5.
        if (p.TeamNumber == load.CurrentTeam && f.games > 0 && f.minutes != 0)
            f.faceoffsPer60 =
                (static_cast<double>(real.FaceoffsWon) + real.FaceoffsLost) / (f.games * f.minutes) * 60.0;
    }
    return facts;
}

// Takes off 8% of the score for each minute per game short of 18. At 10 minutes 36% is left; at
// 5.5 minutes or less the factor is 0 or negative, which drops the player from the list unless a
// bonus is added afterwards.
double iceTimeCut(double score, const SlotFacts& f) {
    return f.minutes < 18 ? score * (1 - (18 - f.minutes) * 0.08) : score;
}
// Takes off 1% for each game short of 30: 20 games leave 90% and no games leave 70%, so this cut
// alone does not exclude anyone.
double gamesCut(double score, const SlotFacts& f) {
    return f.games < 30 ? score * (1 - (30 - f.games) * 0.01) : score;
}
// Judges games played against the schedule length of the player's era. With 82 team games, 78 or
// more played gives 1.1 and 32 or fewer gives 0.9; in between the score is unchanged.
double eraFactor(double score, const SlotFacts& f) {
    if (f.games >= 0.95 * f.eraGames) score *= 1.1;
    if (f.games < 0.4 * f.eraGames) score *= 0.9;
    return score;
}

// A pure centre always takes faceoffs well enough; a centre who also plays a wing is judged
// by his faceoff rate once faceoffs were counted (from 1998 on, or whenever he has any).
double faceoffFactor(const PlayerRecord& p, const SlotFacts& f) {
    double factor = 1;
    // Before 1998 a rate of 0 is taken as not counted and the factor stays 1; from 1998 on it is a
    // real 0 and gives 0.3.
    if (f.faceoffsPer60 > 0 || p.BaseYear >= 1998) {
        if (f.faceoffsPer60 <= 5)
            factor = 0.3;
        else if (f.faceoffsPer60 <= 12)
            factor = 0.5;
        else if (f.faceoffsPer60 <= 20)
            factor = 0.7;
        else
            factor = 1;
    }
    // This comes last and replaces the result of the rate, so a player with flag 1 on neither wing
    // gets 1.1 even at a rate of 3.
    if (p.PlaysLeftWing != 1 && p.PlaysRightWing != 1) factor = 1.1;
    return factor;
}

// Fills one list: ranks 10 down to 1, each to the highest score above 0 among the team's
// players not yet listed; ties go to the lower slot. A score of 0 or less excludes.
template <class Score>
void rankList(TeamLoad& load, DepthRef list, Score score) {
    auto& players = load.sides.SidePlayers[load.CurrentSide];
    // 0 marks a player as not yet listed, so old ranks must go before the first pick. Slots of
    // other teams are cleared too.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) list(players[slot]) = 0;
    for (int rank = 10; rank >= 1; --rank) {
        double best = 0;
        int chosen = 0;
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            PlayerRecord& p = players[slot];
            if (list(p) != 0 || p.TeamNumber != load.CurrentTeam) continue;
            // Scored anew for each rank, because some scores depend on the rank being filled.
            const double s = score(slot, p, rank);
            if (s > best) {
                best = s;
                chosen = slot;
            }
        }
        // With three eligible players the ranks 10, 9 and 8 are given and the others on the team
        // keep 0.
        if (chosen != 0) list(players[chosen]) = static_cast<std::uint8_t>(rank);
    }
}

// 1 when any slot of the side (of any team) carries special-team ice time.
bool specialTeamTimesKnown(TeamLoad& load, bool countShortHandedGoals) {
    // When this returns false the callers skip their share-of-time factors; otherwise missing
    // times would read as a player who is hardly used.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const StatBlockRecord& real = load.sides.SidePlayers[load.CurrentSide][slot].stats(1);
        if (real.PowerPlaySeconds > 0 || real.ShortHandedSeconds > 0) return true;
        if (countShortHandedGoals && real.ShortHandedGoals > 0 && real.ShortHandedSeconds == 0) return true;
    }
    return false;
}

// The bonus of an imported depth text: the first exact match of the list wins.
using TextBonus = std::pair<const char*, double>;
// The comparison is exact, including case: "C1" earns its bonus and "c1" earns none.
double depthTextBonus(const std::string& text, std::initializer_list<TextBonus> bonuses) {
    for (const TextBonus& b : bonuses)
        if (text == b.first) return b.second;
    return 0;
}

// The bonus of an imported special-teams text ("PP1" .. or "PK1" ..), compared in upper case.
// An unknown text gives no bonus and is reported once per ranking.
double specialTextBonus(TeamLoad& load, const std::string& text, const char* unit, bool& reported) {
    const std::string t = platform::AsciiUpper(text);
    // Empty text and "---" are passed over without a message.
    if (t.empty() || t == "---") return 0;
    const std::string u = unit;
    // With unit "PP", "PP1" gives 400000, "PP2" 300000, and "PP" or "(PP)" 200000; "PP3" falls
    // through to the message.
    if (t == u + "1") return 400000;
    if (t == u + "2") return 300000;
    if (t == u || t == "(" + u + ")") return 200000;
    // Scores are worked out again for each rank, so without this flag one unknown text would fill
    // the messages with repeats.
    if (!reported) {
        load.messages.push_back("MISSING " + u + " SLOT TEXT");
        reported = true;
    }
    return 0;
}

// Any place other than 1 or 2 is read as right wing. The scores treat the value 1 as a natural
// position.
std::uint8_t forwardFlag(const PlayerRecord& p, int place) {
    return place == 1 ? p.PlaysLeftWing : (place == 2 ? p.PlaysCenter : p.PlaysRightWing);
}

// ---------------------------------------------------------------------------------------
// Line autofill

bool mayFillLines(TeamLoad& load, int slot) {
    // A nonzero availability flag keeps a player out, unless inactive players are allowed and no
    // game is in progress.
    return load.sides.AvailableFlags[load.CurrentSide][slot] == 0 ||
           (load.sides.AutofillUseInactive == 1 && !load.sides.GameInProgress);
}

// Fills place `place` of unit `unit` in `table` unless a player of the team holds it. Returns
// the slot placed there, or 0.
template <class Score>
int fillPlace(TeamLoad& load, PerUnitSlot<std::uint8_t>& table, int unit, int place, bool defence,
              Score score) {
    const int side = load.CurrentSide;
    auto& players = load.sides.SidePlayers[side];
    auto& members = table[unit][side];
    // A place held by a man of the current team is left alone, so existing choices survive a new
    // fill. A mark on a slot whose player belongs to another team does not count as held.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (members[slot] == place && players[slot].TeamNumber == load.CurrentTeam) return 0;
    double best = 0;
    int chosen = 0;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const PlayerRecord& p = players[slot];
        // A nonzero mark means the player already has a place in this unit, so he cannot take a
        // second one.
        if (p.TeamNumber != load.CurrentTeam || members[slot] != 0 || !mayFillLines(load, slot)) continue;
        if (defence && p.PlaysDefense != 1) continue;
        const double s = score(slot, p);
        if (s > best) {
            best = s;
            chosen = slot;
        }
    }
    if (chosen != 0) members[chosen] = static_cast<std::uint8_t>(place);
    // 0 stands both for a place already held and for one with no eligible player.
    return chosen;
}

// The order matters: scores look at who already sits in related units, so 1 fills before 2 and 7
// before 8. Units 22 and 23 are absent because the builders copy them from 20 and 21.
constexpr std::array<int, 14> kFilledUnits{1, 2, 3, 4, 7, 8, 11, 12, 15, 16, 17, 18, 20, 21};

// PreferredSide 1 counts as left and 2 as right. A player on his off wing keeps a tenth of his
// score, not 0, so he can still fill a place nobody else suits.
double forwardSideFactor(const PlayerRecord& p, int place) {
    if (place == 1 && p.PreferredSide == 2) return 0.1;
    if (place == 3 && p.PreferredSide == 1) return 0.1;
    return 1;
}
// The forward rule applied to pairs, whose places are 1 for left and 2 for right.
double defenceSideFactor(const PlayerRecord& p, int place) {
    if (place == 1 && p.PreferredSide == 2) return 0.1;
    if (place == 2 && p.PreferredSide == 1) return 0.1;
    return 1;
}

std::uint8_t evenDepthOfPlace(const PlayerRecord& p, int place) {
    return place == 1 ? p.LeftWingDepth : (place == 2 ? p.CentreDepth : p.RightWingDepth);
}
std::uint8_t powerPlayDepthOfPlace(const PlayerRecord& p, int place) {
    return place == 1 ? p.PowerPlayForwardDepth1
                      : (place == 2 ? p.PowerPlayForwardDepth2 : p.PowerPlayForwardDepth3);
}

double forwardScore(TeamLoad& load, int unit, int place, int slot, const PlayerRecord& p) {
    const int side = load.CurrentSide;
    const auto& lines = load.sides.LineMembership;
    // Reads the live table, so places filled a moment ago in the same build already count.
    auto inUnit = [&](int u) { return lines[u][side][slot] != 0; };
    if (noForwardFlag(p)) return 0;
    const std::uint8_t flag = forwardFlag(p, place);
    const bool flagOneToThree = flag >= 1 && flag <= 3;
    double score = 0;
    if (unit <= 4) {
        if (inUnit(1) || inUnit(2) || inUnit(3) || inUnit(4)) return 0;
        // A natural player without a depth rank still scores 100 and serves as a last resort; an
        // unranked player who is not natural scores 0 and stays out. Rank 9 and natural gives
        // 9100, or 910 on the off wing.
        score = (flag == 1 ? 100 : 0) + evenDepthOfPlace(p, place) * 1000.0;
        return score * forwardSideFactor(p, place);
    }
    if (unit == 7 || unit == 8) {
        if (inUnit(7) || p.PlaysGoal == 1) return 0;
        // The fixed 100 keeps the score above 0 even without a depth rank. Offense 80, natural,
        // rank 10 and playsAnyForward true give 8 + 100 + 100 + 10000 + 100 = 10308.
        score = p.OffenseRating / 10.0 + 100 + (flag == 1 ? 100 : 0) +
                powerPlayDepthOfPlace(p, place) * 1000.0 + (playsAnyForward(p) ? 100 : 0);
        return score * forwardSideFactor(p, place);
    }
    if (unit == 11 || unit == 12) {
        if (inUnit(11)) return 0;
        score = p.PenaltyKillLevel * 100.0;
        if (place == 1) {
            if (p.PlaysLeftWing == 1 || p.PlaysLeftWing == 3) score += 100;
            score += p.PenaltyKillDepth[0] * 1000.0;
        } else {
            if (p.PlaysRightWing >= 1 && p.PlaysRightWing <= 3) score += 100;
            score += p.PenaltyKillDepth[1] * 1000.0;
        }
        // Strong scorers are kept fresh for the power play and even strength.
        if (p.OffenseRating > 70) score /= 2;
        // Halves a second time, so an offense rating of 95 leaves a quarter: 8400 becomes 2100.
        if (p.OffenseRating > 90) score /= 2;
        return score;
    }
    if (unit == 15 || unit == 16) {
        if (inUnit(15) || inUnit(16)) return 0;
        // Ten points of offense weigh as much as one step of the centre rank, so a strong scorer
        // can pass a better ranked penalty killer.
        return p.OffenseRating * 100.0 + (p.PlaysCenter >= 1 && p.PlaysCenter <= 3 ? 100 : 0) +
               p.PenaltyKillDepth[1] * 1000.0 + p.PenaltyKillDepth[0] * 100.0;
    }
    if (unit == 17 || unit == 18) {
        if (inUnit(17) || inUnit(18)) return 0;
        // The centre rank counts double a wing rank: centre rank 5 (5000) equals wing ranks 6 and
        // 4 together (3000 + 2000).
        return p.OffenseRating + p.PowerPlayForwardDepth2 * 1000.0 +
               (static_cast<double>(p.PowerPlayForwardDepth1) + p.PowerPlayForwardDepth3) * 500.0 +
               (flagOneToThree ? 100 : 0);
    }
    // 4-man even units 20 and 21
    if (inUnit(20) || inUnit(21)) return 0;
    // Units 1 to 4 are not tested, so men from the regular lines may also play here.
    return (flag == 1 ? 100 : 0) + evenDepthOfPlace(p, place) * 1000.0;
}

double defenceScore(TeamLoad& load, int unit, int place, int slot, const PlayerRecord& p) {
    const int side = load.CurrentSide;
    const auto& pairs = load.sides.PairMembership;
    // Looks at the pairs alone; a place in a forward line does not bar a defenceman.
    auto inUnit = [&](int u) { return pairs[u][side][slot] != 0; };
    double score = 0;
    if (unit <= 4) {
        // Pair 1 may take a defenceman already sitting in a lower pair; the others may not.
        if (unit >= 2 && (inUnit(1) || inUnit(2) || inUnit(3) || inUnit(4))) return 0;
        // The added 100 lets an unranked defenceman fill a gap. Ranked men still come first: rank
        // 1 on the off side gives 1100 * 0.1 = 110.
        score = p.DefenceDepth * 1000.0 + 100;
    } else if (unit == 7 || unit == 8) {
        if (inUnit(7) || inUnit(8)) return 0;
        // One rank step (1001) outweighs 11 rating points (990) but not 12 (1080). Returning here
        // skips the side factor, so the preferred side does not matter in units 7 and 8.
        return p.DefenseRating * 90.0 + p.PowerPlayDefenceDepth * 1001.0 + 10000;
    } else if (unit == 11 || unit == 12) {
        if (inUnit(11) || inUnit(12)) return 0;
        score = p.DefenseRating * 90.0 + p.PenaltyKillDepth[2] * 1001.0 + 10000;
    } else if (unit == 15 || unit == 16) {
        if (inUnit(15) || inUnit(16)) return 0;
        score = p.DefenseRating * 90.0 + p.PenaltyKillDepth[2] * 1001.0 + 10000;
    } else if (unit == 17 || unit == 18) {
        if (inUnit(17) || inUnit(18)) return 0;
        score = p.OffenseRating * 90.0 + p.PowerPlayDefenceDepth * 1001.0 + 10000;
    } else {
        if (inUnit(20) || inUnit(21)) return 0;
        score = p.DefenceDepth * 1000.0 + 100;
    }
    return score * defenceSideFactor(p, place);
}

// Lists the places in filling order. Units 1 to 4 start with centre, so a man who can play centre
// and wing is considered there before a wing can take him. Units 15 and 16 have one forward, at
// place 2.
std::array<int, 3> forwardPlacesOf(int unit) {
    // {count, places...}: 0 ends the list.
    if (unit <= 4) return {2, 1, 3};  // C, LW, RW
    if (unit == 7 || unit == 8) return {1, 2, 3};
    if (unit == 15 || unit == 16) return {2, 0, 0};
    return {1, 3, 0};  // 11-12, 17-18, 20-21: LW, RW
}

template <class Score>
void rankOrder(TeamLoad& load, std::uint8_t PlayerRecord::*order, Score score) {
    auto& players = load.sides.SidePlayers[load.CurrentSide];
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) players[slot].*order = 0;
    // At most seven players get an order, from 15 for the first choice down to 9; the others keep
    // 0.
    for (int value = 15; value >= 9; --value) {
        double best = 0;
        int chosen = 0;
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            const PlayerRecord& p = players[slot];
            if (p.TeamNumber != load.CurrentTeam || p.*order != 0) continue;
            if (load.sides.AvailableFlags[load.CurrentSide][slot] != 0 && load.sides.AutofillUseInactive != 1)
                continue;
            const double s = score(p);
            if (s > best) {
                best = s;
                chosen = slot;
            }
        }
        // The score does not depend on the value, so once nobody qualifies nobody will for the
        // lower values either.
        if (chosen == 0) break;
        players[chosen].*order = static_cast<std::uint8_t>(value);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Depth charts

void RankForwardDepth(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    const SideFacts facts = gatherFacts(load);
    auto factsOf = [&](int slot) -> const SlotFacts& { return facts[static_cast<std::size_t>(slot)]; };

    rankList(load, centreDepth, [&](int slot, const PlayerRecord& p, int) {
        if (p.PlaysCenter != 1) return 0.0;
        const SlotFacts& f = factsOf(slot);
        // Ratings mostly separate players of equal standing: offense 80 and defense 60 add about
        // 13 to the flat 101000, while a "C1" text adds 400000.
        double score = 1000 + p.DefenseRating / 30.0 + p.OffenseRating / 7.0 + 100000;
        score +=
            depthTextBonus(load.sides.ImportedDepthText[static_cast<std::size_t>(slot)],
                           {{"C1", 400000}, {"C2", 300000}, {"C3", 200000}, {"C4", 100000}, {"C", 100000}});
        score *= faceoffFactor(p, f);
        return gamesCut(iceTimeCut(score, f), f);
    });
    rankList(load, leftWingDepth, [&](int slot, const PlayerRecord& p, int) {
        if (noForwardFlag(p)) return 0.0;
        const SlotFacts& f = factsOf(slot);
        double score = 1000 + p.DefenseRating / 30.0 + p.OffenseRating / 10.0;
        // The natural position is worth as much as an "L4" text, far more than the ratings add.
        if (p.PlaysLeftWing == 1) score += 100000;
        score +=
            depthTextBonus(load.sides.ImportedDepthText[static_cast<std::size_t>(slot)], {{"L1", 400000},
                                                                                          {"F1", 400000},
                                                                                          {"L2", 300000},
                                                                                          {"F2", 300000},
                                                                                          {"L3", 200000},
                                                                                          {"F3", 200000},
                                                                                          {"L4", 100000},
                                                                                          {"F4", 100000},
                                                                                          {"F", 100000},
                                                                                          {"L", 100000}});
        if (p.PlaysLeftWing != 1) score *= 0.9;
        if (p.PreferredSide == 2) score *= 0.5;
        return gamesCut(iceTimeCut(score, f), f);
    });
    // Must run after the left wing list, because the score reads the LeftWingDepth ranks just
    // written.
    rankList(load, rightWingDepth, [&](int slot, const PlayerRecord& p, int rank) {
        if (noForwardFlag(p)) return 0.0;
        const SlotFacts& f = factsOf(slot);
        // Offense 80 and defense 60 give (10 + (2 + 8) * 1.5) * 100 = 2500.
        double score = (10 + (p.DefenseRating / 30.0 + p.OffenseRating / 10.0) * 1.5) * 100;
        if (p.PlaysRightWing == 1) score += 100000;
        score +=
            depthTextBonus(load.sides.ImportedDepthText[static_cast<std::size_t>(slot)], {{"R1", 400000},
                                                                                          {"F1", 400000},
                                                                                          {"R2", 300000},
                                                                                          {"F2", 300000},
                                                                                          {"R3", 200000},
                                                                                          {"F3", 200000},
                                                                                          {"R4", 100000},
                                                                                          {"F4", 100000},
                                                                                          {"F", 100000},
                                                                                          {"R", 100000}});
        if (p.PlaysRightWing != 1) {
            score *= 0.9;
            // Depends on the rank being filled: at rank 8 a left wing rank of 9 costs 30%, while a
            // left wing rank of 6 costs nothing until rank 6 is reached. This holds back a player
            // already listed as high on the left.
            if (p.LeftWingDepth >= rank) score *= 0.7;
        }
        if (p.PreferredSide == 1) score *= 0.5;
        return eraFactor(gamesCut(iceTimeCut(score, f), f), f);
    });
}

void RankDefenceDepth(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    const SideFacts facts = gatherFacts(load);
    rankList(load, defenceDepth, [&](int slot, const PlayerRecord& p, int) {
        if (p.PlaysDefense != 1) return 0.0;
        const SlotFacts& f = facts[static_cast<std::size_t>(slot)];
        // Offense counts half as much as defense: 60 and 80 give 10 + (30 + 80) * 10 = 1110.
        const double score = 10 + (p.OffenseRating / 2.0 + p.DefenseRating) * 10;
        return eraFactor(gamesCut(iceTimeCut(score, f), f), f);
    });
}

void RankGoalieDepth(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    rankList(load, goalieDepth, [&](int, const PlayerRecord& p, int) {
        if (p.PlaysGoal != 1) return 0.0;
        // The rating leads: 216000 seconds of ice time add 216, about two rating points. The 10000
        // keeps a goalie with no rating or ice time on the list.
        return p.GoalieRating * 100.0 + p.stats(1).IceSeconds / 1000.0 + 10000;
    });
}

void RankPowerPlayDepth(TeamLoad& load) {
    const int side = load.CurrentSide;
    if (!IsGameSide(side)) return;
    const SideFacts facts = gatherFacts(load);
    const bool timesKnown = specialTeamTimesKnown(load, false);
    bool reportedText = false;
    auto& players = load.sides.SidePlayers[side];
    // All three lists are cleared up front because scoring one reads the other two; ranks from an
    // earlier run would otherwise lower the scores.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        players[slot].PowerPlayForwardDepth1 = 0;
        players[slot].PowerPlayForwardDepth2 = 0;
        players[slot].PowerPlayForwardDepth3 = 0;
    }

    struct ForwardList {
        int place;
        DepthRef list;
    };
    // Centre is ranked first, so the wing lists already see the centre ranks when they mark down
    // players listed twice.
    const std::array<ForwardList, 3> order{ForwardList{2, powerPlayCentre}, ForwardList{1, powerPlayLeftWing},
                                           ForwardList{3, powerPlayRightWing}};
    for (const ForwardList& current : order) {
        rankList(load, current.list, [&](int slot, PlayerRecord& p, int rank) {
            if (p.PlaysDefense == 1 || noForwardFlag(p)) return 0.0;
            const SlotFacts& f = facts[static_cast<std::size_t>(slot)];
            const StatBlockRecord& real = p.stats(1);
            const bool natural = forwardFlag(p, current.place) == 1;
            double score = (10 + p.OffenseRating) * 10.0;
            if (current.place == 2 && natural) score *= faceoffFactor(p, f);
            if (f.evenMinutes > 5 && timesKnown) {
                // Total even-strength minutes over all games; the 0.1 keeps the divisor above 0
                // for a player with no games. With 80 games of 10 minutes it is 801, so 200 power
                // play minutes give q just under 0.25 and a factor of 0.5.
                const double perGame = (f.games + 0.1) * static_cast<double>(f.evenMinutes);
                double q = (real.PowerPlaySeconds / 60.0) / perGame;
                // Without power-play time, goals stand for it at 0.07 goals a minute.
                if (real.PowerPlayGoals > 0 && real.PowerPlaySeconds == 0)
                    q = (real.PowerPlayGoals / 0.07) / perGame;
                double factor = 1;
                if (q == 0)
                    factor = 0.01;
                else if (q < 0.1)
                    factor = 0.05;
                else if (q < 0.2)
                    factor = 0.3;
                else if (q < 0.3)
                    factor = 0.5;
                score *= factor;
            }
            // With 150 seconds or more of power play time, a player is not marked down for being
            // on another list or out of his natural place.
            const double w = real.PowerPlaySeconds >= 150 ? 1.0 : 0.7;
            // Applies once per other list that ranks him at least this high, so two such lists
            // leave 0.7 * 0.7 = 0.49.
            for (const ForwardList& other : order)
                if (other.place != current.place && other.list(p) >= rank) score *= w;
            int forwardPositions = 0;
            for (int place = 1; place <= 3; ++place)
                if (forwardFlag(p, place) == 1) ++forwardPositions;
            if (natural && forwardPositions == 1) score *= 1.05;
            if (!natural) score *= w;
            if (current.place == 2 && p.PlaysCenter != 1) score *= 0.1;
            score = gamesCut(iceTimeCut(score, f), f);
            // Added after the cuts, so an imported text can bring back a player whose low ice time
            // took his score to 0 or below.
            if (natural)
                score +=
                    specialTextBonus(load, load.sides.ImportedPowerPlayText[static_cast<std::size_t>(slot)],
                                     "PP", reportedText);
            return score;
        });
    }

    rankList(load, powerPlayDefence, [&](int slot, const PlayerRecord& p, int) {
        if (p.PlaysDefense != 1) return 0.0;
        const SlotFacts& f = facts[static_cast<std::size_t>(slot)];
        // 12000 power play seconds in 80 games add about 749 and offense 80 adds 800, so both
        // weigh about the same.
        double score = p.stats(1).PowerPlaySeconds / (f.games + 0.1) * 5 + p.OffenseRating * 10.0 + 10000;
        // Under 4 minutes both halvings apply and a quarter is left.
        if (f.minutes < 4) score *= 0.5;
        if (f.minutes < 8) score *= 0.5;
        // Three games leave half the score; no games leave 0, which keeps the player off the list.
        if (f.games <= 5) score *= f.games / 6.0;
        return score;
    });
}

void RankPenaltyKillDepth(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    const SideFacts facts = gatherFacts(load);
    const bool timesKnown = specialTeamTimesKnown(load, true);
    bool reportedText = false;

    rankList(load, penaltyKillWing, [&](int slot, const PlayerRecord& p, int) {
        if (p.PlaysGoal != 0) return 0.0;
        const SlotFacts& f = facts[static_cast<std::size_t>(slot)];
        // One step of PenaltyKillLevel is worth 10000, as much as the forward bonus below, so a
        // defenceman can be listed here if his level is high enough.
        double score = (100 + p.PenaltyKillLevel * 1000.0 + p.OffenseRating / 5.5 + p.DefenseRating) * 10;
        if (playsAnyForward(p)) {
            score += 10000;
            score += specialTextBonus(
                load, load.sides.ImportedPenaltyKillText[static_cast<std::size_t>(slot)], "PK", reportedText);
        }
        // The text bonus is already inside the score here, so even "PK1" does not save a player
        // with 5.5 minutes or less.
        return gamesCut(iceTimeCut(score, f), f);
    });
    rankList(load, penaltyKillCentre, [&](int slot, const PlayerRecord& p, int) {
        if (p.PlaysGoal != 0 || !playsAnyForward(p)) return 0.0;
        const SlotFacts& f = facts[static_cast<std::size_t>(slot)];
        const StatBlockRecord& real = p.stats(1);
        // Defense 70 at level 4 gives 2800 + 5000; a centre with flag 1 on neither wing ends at
        // 17800 * 1.1 = 19580.
        double score = static_cast<double>(p.DefenseRating) * p.PenaltyKillLevel * 10 + 5000;
        if (p.PlaysCenter == 1) score += 10000;
        if (p.PlaysCenter == 1 && p.PlaysLeftWing != 1 && p.PlaysRightWing != 1) score *= 1.1;
        if (f.evenMinutes > 4 && timesKnown) {
            // Short-handed minutes per even-strength minute. With 80 games of 10 minutes, 100
            // short-handed minutes give about 0.125 and a factor of 0.5.
            const double q =
                (real.ShortHandedSeconds / 60.0) / ((f.games + 0.1) * static_cast<double>(f.evenMinutes));
            double factor = 1;
            if (q < 0.05)
                factor = 0.3;
            else if (q < 0.15)
                factor = 0.5;
            else if (q < 0.25)
                factor = 0.7;
            score *= factor;
        }
        return gamesCut(iceTimeCut(score, f), f);
    });
    rankList(load, penaltyKillDefence, [&](int slot, const PlayerRecord& p, int) {
        if (p.PlaysGoal != 0 || p.PlaysDefense != 1) return 0.0;
        const SlotFacts& f = facts[static_cast<std::size_t>(slot)];
        const StatBlockRecord& real = p.stats(1);
        // Three short-handed minutes per game equal one level. A defenceman with neither scores 0
        // and is not listed.
        double score = (p.PenaltyKillLevel * 3.0 + static_cast<double>(f.shortMinutes)) * 100;
        score = gamesCut(iceTimeCut(score, f), f);
        // The bonus needs more than 10 short-handed minutes in all, so a high share from a tiny
        // sample does not earn it.
        if (real.ShortHandedSeconds / 60.0 > 10 && real.IceSeconds > 50 &&
            static_cast<double>(real.ShortHandedSeconds) / real.IceSeconds > 0.11)
            score *= 1.1;
        return score;
    });
}

// ---------------------------------------------------------------------------------------
// Lines

void BuildForwardLines(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    auto& lines = load.sides.LineMembership;
    for (int unit : kFilledUnits) {
        // Leaves units 1 to 4 as they stand; units 20 and 21 are still filled.
        if (unit <= 4 && load.sides.SpecialTeamsOnly == 1) continue;
        for (int place : forwardPlacesOf(unit)) {
            if (place == 0) break;
            const int placed = fillPlace(
                load, lines, unit, place, false,
                [&](int slot, const PlayerRecord& p) { return forwardScore(load, unit, place, slot, p); });
            // The 3-man even units follow the 4-man ones.
            if (placed != 0 && (unit == 20 || unit == 21))
                lines[unit + 2][load.CurrentSide][placed] = static_cast<std::uint8_t>(place);
        }
    }
}

void BuildDefencePairs(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    auto& pairs = load.sides.PairMembership;
    for (int unit : kFilledUnits) {
        if (unit <= 4 && load.sides.SpecialTeamsOnly == 1) continue;
        for (int place = 1; place <= 2; ++place) {
            const int placed = fillPlace(
                load, pairs, unit, place, true,
                [&](int slot, const PlayerRecord& p) { return defenceScore(load, unit, place, slot, p); });
            // Unit 20 is copied to 22 and 21 to 23, but just for a man placed now. A place already
            // held returns 0 and leaves the copy unit untouched.
            if (placed != 0 && (unit == 20 || unit == 21))
                pairs[unit + 2][load.CurrentSide][placed] = static_cast<std::uint8_t>(place);
        }
    }
}

void RankExtraAttackers(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    rankOrder(load, &PlayerRecord::ExtraAttackerOrder,
              [](const PlayerRecord& p) { return p.OffenseRating * 10.0; });
}

void RankShootoutShooters(TeamLoad& load) {
    if (!IsGameSide(load.CurrentSide)) return;
    rankOrder(load, &PlayerRecord::ShootoutOrder, [](const PlayerRecord& p) {
        // One point of PenaltyShotRating equals 100 points of OffenseRating; a goal counts a tenth
        // of an offense point and mainly settles ties.
        return p.PenaltyShotRating * 1000.0 + p.OffenseRating * 10.0 + p.stats(1).Goals;
    });
}

// The four steps do not read each other's results: lines and pairs use separate tables, and the
// two orders come from ratings and goals.
void BuildAllLines(TeamLoad& load) {
    BuildForwardLines(load);
    BuildDefencePairs(load);
    RankExtraAttackers(load);
    RankShootoutShooters(load);
}

}  // namespace core
