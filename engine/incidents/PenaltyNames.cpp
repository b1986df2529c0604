/*
 * Picks the words a penalty is called by and stores them in `PenaltySeverity`. ChoosePenaltyName
 * starts from the class already decided, draws a name from the table for that class and then runs
 * it through a chain of overrides. The last override that applies wins, so their order is part of
 * the result. The helpers share one dice sequence, and an added or dropped roll shifts all later
 * draws. They return views of string literals, which outlive the call, and the text is copied only
 * at the end.
 */
#include "engine/incidents/PenaltyNames.h"

#include <string_view>

#include "engine/incidents/IncidentRules.h"

namespace engine {

namespace {

using incidents::PlayerAt;
using play::SideTeamRecord;

// The first table gives high sticking on 85 rolls in 100. One time in ten the result is thrown
// away for a combined name, half of those being cross checking with roughing.
std::string_view doubleMinorName(core::Dice& dice) {
    const int d = dice.RollDie(100);
    std::string_view name = d == 1    ? "elbowing"
                            : d <= 14 ? "slashing"
                            : d == 15 ? "boarding"
                                      : "high sticking";
    if (dice.RollDie(10) == 1) {
        const int k = dice.RollDie(10);
        name = k <= 3   ? "slashing\\roughing"
               : k <= 5 ? "high sticking\\roughing"
                        : "cross checking\\roughing";
    }
    return name;
}

std::string_view rareMinorName(core::Dice& dice) {
    std::string_view name;
    switch (dice.RollDie(10)) {
        case 1:
            name = "tripping";
            break;
        case 2:
            name = "charging";
            break;
        case 3:
            name = "boarding";
            break;
        case 4:
            name = "closing hand on puck";
            break;
        case 5:
            // Only this case rolls a second die. With the nine in ten tripping below, "illegal
            // equipment" comes through once in 10,000 calls of this function.
            name = dice.RollDie(100) == 1 ? "illegal equipment" : "boarding";
            break;
        case 6:
            name = "illegal stick";
            break;
        case 7:
            name = "throwing stick";
            break;
        case 8:
            name = "kneeing";
            break;
        case 9:
            name = "unsportsmanlike conduct";
            break;
        default:
            name = "elbowing";
            break;
    }
    if (dice.RollDie(10) <= 9) name = "tripping";  // the rare names stand one time in ten
    return name;
}

std::string_view minorName(GameContext& ctx) {
    const Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int d = dice.RollDie(100);
    std::string_view name;
    // The limits are cumulative, so a name's share is the gap to the limit before it: tripping
    // runs from 14 to 33, 20 in 100. Changing one limit also changes the share of the next name.
    if (d <= 13)
        name = "hooking";
    else if (d <= 33)
        name = "tripping";
    else if (d <= 39)
        name = "roughing";
    else if (d <= 53)
        name = "holding";
    else if (d <= 62)
        name = "interference";
    else if (d <= 66)
        name = "high sticking";
    else if (d <= 76)
        name = "slashing";
    else if (d <= 86)
        name = "cross checking";
    else if (d == 87)
        name = "holding the stick";
    else if (d <= 97)
        name = IsOffenseSituation(g.flow.PlaySituation) ? "goalie interference" : "holding";
    else
        name = rareMinorName(dice);

    {
        const int d10 = dice.RollDie(10), d3 = dice.RollDie(3);  // both rolled, whatever the first gives
        // Roughing grows likelier as the game goes on: one time in 30 in the first period, where
        // the d3 must be 1, and one in ten from the third.
        if (d10 == 1 && g.clock.CurrentPeriod >= d3) name = "roughing";
    }
    // These flags replace the drawn name, and if more than one is set the last test wins.
    if (g.incident.ChanceFoulSlashing) name = "slashing";
    if (g.incident.ChanceFoulTripping) name = "tripping";
    if (g.incident.ChanceFoulInterference) name = "interference";
    // This event kind overrides all of the above. High sticking is tested last and can replace
    // unsportsmanlike conduct; roughing is left about 87 times in 100.
    if (g.box.PenaltyEventKind == 1) {
        name = "roughing";
        if (dice.RollDie(10) == 1) name = "unsportsmanlike conduct";
        if (dice.RollDie(30) == 1) name = "high sticking";
    }
    return name;
}

// Two names appear in more than one band: charging has 16 rolls in 100 altogether and boarding 20.
std::string_view majorName(core::Dice& dice) {
    const int d = dice.RollDie(100);
    if (d <= 2) return "butt-ending";
    if (d <= 17) return "charging";
    if (d <= 34) return "checking from behind";
    if (d <= 37) return "high sticking";
    if (d == 38) return "charging";
    if (d <= 43) return "cross checking";
    if (d <= 48) return "elbowing";
    if (d == 49) return "head-butting";
    if (d <= 51) return "boarding";
    if (d == 52) return "kneeing";
    if (d <= 67) return "slashing";
    if (d <= 82) return "spearing";
    return "boarding";
}

}  // namespace

void ChoosePenaltyName(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool fight = g.box.PenaltyEventKind == 2;
    // The class's own text is the fallback and stands for a class the switch does not handle.
    std::string_view name = ClassText(g.penalty.PenaltyClass);
    switch (g.penalty.PenaltyClass) {
        case PenaltyClassWord::DoubleMinor:
            name = doubleMinorName(dice);
            break;
        case PenaltyClassWord::Minor:
            name = minorName(ctx);
            break;
        case PenaltyClassWord::Major:
            name = majorName(dice);
            if (fight) name = "fighting";
            break;
        case PenaltyClassWord::Misconduct:
            dice.RollDie(100);  // drawn and not used: the sequence of draws is kept
            name = "fighting";
            break;
        case PenaltyClassWord::Match:
            name = "match";
            break;
        default:
            break;
    }
    if (fight) name = "fighting";

    if (g.penalty.PenaltyClass == PenaltyClassWord::Minor && g.box.PenaltyEventKind != 1 &&
        (name == "roughing" || name == "slashing" || name == "cross checking")) {
        // Clean players' stick fouls are most often called as hooking.
        const int sportsmanship = PlayerAt(g, side, slot).SportsmanshipRating;
        // The three tests add up, and all five dice are rolled for any rating. A rating of 8 fails
        // the first, passes the second 45 times in 100 and the third 70, so hooking comes about 83
        // times in 100. A rating of 5 or less keeps its name.
        const int a = dice.RollDie(2), a100 = dice.RollDie(100);
        if (sportsmanship >= 8 + a && a100 <= 99) name = "hooking";
        const int b = dice.RollDie(4), b100 = dice.RollDie(100);
        if (sportsmanship >= 6 + b && b100 <= 90) name = "hooking";
        const int c100 = dice.RollDie(100);
        if (sportsmanship > 5 && c100 <= 70) name = "hooking";
    }
    if (g.box.DelayedPenaltyState != 0 && g.box.DelayedPenaltyCategory == Word::Hit) {
        const int d = dice.RollDie(10);
        name = d == 1   ? "checking from behind"
               : d == 2 ? "elbowing"
               : d == 3 ? "boarding"
               : d == 4 ? "charging"
               : d <= 7 ? "cross checking"
                        : "roughing";
    }
    // Comes after the delayed-hit table on purpose of order: a "boarding" drawn there is changed
    // as well when a hit is marked for this play.
    if (name == "boarding" && g.incident.HitThisPlay == 1) name = "slashing";
    // A goalie's penalty becomes a minor whatever class was decided. A kind without a case keeps
    // the name drawn so far.
    if (g.participants.GoaliePenalty == 1) {
        g.penalty.PenaltyClass = PenaltyClassWord::Minor;
        switch (g.incident.GoaliePenaltyKind) {
            case kGoalieDelay:
                name = "delay of game";
                // The d5 is rolled in any season. Up to 2005 delay of game is always replaced,
                // later one time in five, and then by roughing seven times in ten.
                if (const int d5 = dice.RollDie(5);
                    SideTeamRecord(ctx, g.flow.PuckSide).SeasonYear <= 2005 || d5 == 1) {
                    const int d = dice.RollDie(10);
                    name = d == 1 ? "slashing" : d <= 3 ? "tripping" : "roughing";
                }
                break;
            case kGoalieSlashing:
                name = "slashing";
                break;
            case kGoalieRoughing:
                name = "roughing";
                break;
            case kGoalieTripping:
                name = "tripping";
                break;
            default:
                break;
        }
    }
    // Tests the final name as a whole, so a foul softened to hooking does not count, nor does a
    // combined name such as the double minors'.
    if (name == "roughing" || name == "slashing" || name == "checking from behind" || name == "charging" ||
        name == "cross checking")
        g.participants.BadBlood = 1;
    g.penalty.PenaltySeverity.assign(name);
}

}  // namespace engine
