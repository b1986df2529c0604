/*
 * Turns a fight count already held in the game state into named fighters, play-by-play lines and
 * results. PickFighters fills the slot, position and name tables, and ResolveFight reads them
 * back, so the picks must be in place first. For each fight the narration runs from lead-in to
 * call to winner to separation, while the outcome moves momentum and may leave one injury pending.
 * The two routines also share the PenalizedOnIce marks: a marked skater is not picked twice, and
 * only a marked one may go after a second opponent. Nearly every choice is a die roll, many of
 * them weighted by fight rate or sportsmanship.
 */
#include "engine/incidents/Fights.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/incidents/IncidentRules.h"

namespace engine {

namespace {

using incidents::AppendNumber;
using incidents::CurrentLine;
using incidents::FightRate;
using incidents::NewLine;
using incidents::NewSummaryLine;
using incidents::PlayerAt;
using incidents::Trimmed;
using play::OtherSide;
using play::SideTeamRecord;

// A win moves momentum by one step or by two, so 0.1 or 0.2, and the total stays within the limit
// on either side of zero.
constexpr double kMomentumStep = 0.1;
constexpr double kMomentumLimit = 0.5;
constexpr int kDecidedPercent = 70;  // a fight is decided when d100 < 70, else a draw

// The per-fight tables have rows 0 to 10 with row 0 unused, so cutting the count to 0..10 keeps
// every loop over fights inside them. A negative count means no fights.
int fightCount(const Game& g) { return std::clamp(g.fight.FightCount, 0, kMaxFights); }

// Without a setup the labels fall back to bare names.
bool setupSportsmanship(const GameContext& ctx) {
    return ctx.setup != nullptr && ctx.setup->SportsmanshipInFights == 1;
}

// The fighter's name with his label: "Smith(7)" when sportsmanship is shown in fights.
void appendLabelled(std::string& out, const GameContext& ctx, int fight, int side) {
    const Game& g = ctx.game;
    out.append(g.fightIncident.FighterNames[static_cast<std::size_t>(fight)][static_cast<std::size_t>(side)]);
    if (setupSportsmanship(ctx)) {
        out.append("(");
        // The rating goes in without a leading blank, which keeps it tight against the bracket.
        AppendNumber(out, PlayerAt(g, side, g.fightIncident.FighterSlots[fight][side]).SportsmanshipRating,
                     false);
        out.append(")");
    }
}

// The view points into the fighter table, so it holds only while that name is left unchanged. The
// narration writes to other strings, which is why winnerLines can keep two such views throughout.
std::string_view plainName(const Game& g, int fight, int side) {
    return g.fightIncident.FighterNames[fight][side];
}
// Reads the roster record instead of the fighter table, so it also serves players who were not
// picked for a fight, such as the goalies or a second opponent.
std::string_view surname(const Game& g, int side, int slot) {
    return Trimmed(PlayerAt(g, side, slot).LastName);
}

// The faceoff spot that follows an incident called away from a faceoff: in the zone the play
// was in. The attacking zone's spot is the defending side's defensive-zone spot.
void faceoffPlace(Game& g) {
    const Word w = g.flow.PlaySituation;
    // A situation that is already a faceoff keeps its spot. Situations matched by none of the
    // tests below are left as they are too.
    if (IsFaceoff(w)) return;
    const int other = OtherSide(g.flow.PuckSide);
    // With side 2 attacking, the other side is 1 and the spot becomes FaceoffDefense11.
    if (StartsWith(w, WordHead::Offense))
        g.flow.PlaySituation = other == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21;
    else if (w == Word::DefenseZone || w == Word::DefenseZoneRetreat)
        g.flow.PlaySituation = other == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21;
    else if (w == Word::NeutralZone || w == Word::NeutralZoneRetreat)
        g.flow.PlaySituation = other == 1 ? Word::FaceoffNeutral11 : Word::FaceoffNeutral21;
}

// Returns the winning side, 1 or 2. Half the time the first roll leads to a comparison of the two
// fighters; otherwise the coin toss stands, and in both cases the sportsmanship check at the end
// may still turn the result round.
int winnerOf(GameContext& ctx, int fight) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::PlayerRecord& p1 = PlayerAt(g, 1, g.fightIncident.FighterSlots[fight][1]);
    const core::PlayerRecord& p2 = PlayerAt(g, 2, g.fightIncident.FighterSlots[fight][2]);
    int w = dice.RollDie(2);
    if (dice.RollDie(2) == 1) {
        w = 1;
        const int a = dice.RollDie(5), b = dice.RollDie(5);
        // The lower sportsmanship rating is favoured, with a d5 added to each. Ratings of 7 for
        // side 1 and 5 for side 2 with a = 3 and b = 2 give 8 < 9, so side 2 wins. Equal sums
        // leave side 1 the winner.
        if (p2.SportsmanshipRating + a < p1.SportsmanshipRating + b) w = 2;
        // The side-2 fighter may take the fight, and the side-1 fighter then take it back.
        if (dice.RollDie(10) <= 9) {
            // The bar lies between 16 and 35. A rate of 25 clears it on rolls 1 to 9 of the d20, a
            // rate of 16 or less never does, and a rate above 35 always does. Side 1 is tested
            // last, so it has the final word here.
            if (w == 1 && FightRate(g, 2, g.fightIncident.FighterSlots[fight][2]) > 15 + dice.RollDie(20))
                w = 2;
            if (w == 2 && FightRate(g, 1, g.fightIncident.FighterSlots[fight][1]) > 15 + dice.RollDie(20))
                w = 1;
        }
    }
    const core::PlayerRecord& pw = w == 1 ? p1 : p2;
    // A very sportsmanlike winner loses after all: a rating of 7 flips on half the rolls, 8 or
    // more always, 6 or less never. The flip happens once, and the new winner's own rating is not
    // tested.
    if (pw.SportsmanshipRating >= 6 + dice.RollDie(2)) w = OtherSide(w);
    return w;
}

// Writes the lines that come before any fighter is named and settles MultiFight, which the later
// narration reads.
void openingLines(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int count = fightCount(g);
    // All three dice are rolled before the test, so the number of rolls does not depend on which
    // condition holds.
    const int d10 = dice.RollDie(10), d30 = dice.RollDie(30), d5 = dice.RollDie(5);
    // The second route favours older seasons: once the d5 shows 1, a season up to 1971 always
    // passes, 1985 passes when the d30 shows 15 or more, and anything after 2000 never does.
    if (d10 == 1 || (d5 == 1 && SideTeamRecord(ctx, g.flow.PuckSide).SeasonYear <= 1970 + d30)) {
        const int d = dice.RollDie(10);
        NewLine(g, 0).append(d <= 3   ? "the puck is jammed along the boards"
                             : d <= 5 ? "tied up along the boards"
                             : d <= 7 ? "tied up in the corner"
                                      : "the puck is frozen along the boards");
    }
    // The mark goes on the line that will be written next, hence the + 1. The capacity test keeps
    // that index within the line buffer.
    if (g.pbp.PbpLineCount < kPbpLineCapacity)
        g.pbp.PbpLineKinds[static_cast<std::size_t>(g.pbp.PbpLineCount + 1)] = 31;
    const int a = dice.RollDie(2), b = dice.RollDie(2);
    // Three fights or a line brawl always count as several. Two fights do so only when both dice
    // show 1, one time in four, and a single fight cannot, since 1 + a is at least 2.
    g.fightIncident.MultiFight =
        (count >= 3 || g.fight.LineBrawl[0] == 1 || (b == 1 && count >= 1 + a)) ? 1 : 0;
    if (g.fightIncident.MultiFight != 1) return;
    NewLine(g, 0).append(dice.RollDie(10) <= 2 ? "we have fights breaking out!" : "we have multiple fights!");
    // The die comes first in these tests, so it is rolled whatever the count is.
    if (dice.RollDie(2) == 1 && count >= 4) NewLine(g, 0).append("we've got a line brawl!");
    if (dice.RollDie(2) == 1 && count >= 3) NewLine(g, 0).append("at least 3 fights going on!");
    if (count >= 3 && g.fight.GoaliesFighting == 1)
        NewLine(g, 0).append("even the goalies are getting involved!");
    if (dice.RollDie(3) == 1 && count >= 2) NewLine(g, 0).append("free sticks and gloves for everyone!");
}

void setFighterMarks(Game& g, int fight, int line) {
    if (line < 0 || line > 100) return;
    g.fightIncident.PbpFighterPositions[static_cast<std::size_t>(line + 100)] =
        g.fightIncident.FighterPositions[fight][1];
    g.fightIncident.PbpFighterPositions[static_cast<std::size_t>(line + 200)] =
        g.fightIncident.FighterPositions[fight][2];
}

// Writes optional colour before a fight is called. The caller owns meleeWritten and passes the
// same flag for each fight, which limits the melee text to once per incident.
void leadIn(GameContext& ctx, int fight, bool& meleeWritten) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int d20 = dice.RollDie(20);
    if (fight == 1 && g.incident.PostWhistleFightFlag == 0 && g.fightIncident.MultiFight == 0 && d20 == 1)
        NewLine(g, 0).append(dice.RollDie(10) <= 2 ? "lots of contact" : "nasty collision out there!");
    const int d3 = dice.RollDie(3);
    // The d3 is rolled afresh for every fight, so the text can fall only on fights 1 to 3. When
    // all three are narrated, the chance that none of them gets it is 8 in 27.
    if (fight == d3 && fightCount(g) >= 3 && !meleeWritten) {
        meleeWritten = true;
        if (g.pbp.PbpLineCount < kPbpLineCapacity)
            g.fightIncident.PbpCrowdCodes[static_cast<std::size_t>(g.pbp.PbpLineCount + 1)] = 61;
        // Ten entries match the d10; the phrase that appears twice is twice as likely.
        static constexpr std::string_view kMelee[] = {"bedlam on the ice!",
                                                      "we have a melee!",
                                                      "punches are being thrown everwhere!",
                                                      "it's a free-for-all out there!",
                                                      "we have a donnybrook on the ice!",
                                                      "skirmishes everywhere!",
                                                      "we have a major brouhaha on the ice!",
                                                      "we have a knock-down-drag-out brawl!",
                                                      "we have a full scale brawl on the ice!",
                                                      "we have a full scale brawl on the ice!"};
        NewLine(g, 0).append(kMelee[dice.RollDie(10) - 1]);
        if (dice.RollDie(2) == 1) {
            const int d = dice.RollDie(10);
            NewLine(g, 0).append(d <= 3   ? "this will be tough to sort out!"
                                 : d <= 5 ? "this will fill the penalty box!"
                                 : d == 6 ? "this will fill the sin bin!"
                                 : d == 7 ? "this will fill the bin!"
                                          : "lots of penalties coming up!");
        }
    }
    // These positions belong to the line callLines is about to write, so they are set after any
    // melee lines have raised the count.
    setFighterMarks(g, fight, g.pbp.PbpLineCount + 1);
}

// Meant for a d10: each of the three strong phrases comes up once in ten, and the plain word takes
// the other seven.
std::string_view blowWord(int d) {
    return d == 1 ? "drilled" : d == 2 ? "nailed" : d == 3 ? "landed a haymaker on" : "punched";
}

// Names the pair in one of three ways: a short blow-by-blow call, the full opening for fight 1, or
// an "also" line for later fights. Gloves-off and heavy-punching lines may follow any of them.
void callLines(GameContext& ctx, int fight) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int count = fightCount(g);
    if (dice.RollDie(10) == 1) {
        NewLine(g, 0).append("we have a fight!");
        const std::string_view blow = blowWord(dice.RollDie(10));
        std::string& l = NewLine(g, 0);
        appendLabelled(l, ctx, fight, 1);
        l.append(" ").append(blow).append(" ");
        appendLabelled(l, ctx, fight, 2);
        // Half the time the same blow is retold with the fighters swapped, so that side 1 is not
        // always the one who lands it.
        if (dice.RollDie(2) == 1) {
            l.clear();
            appendLabelled(l, ctx, fight, 2);
            l.append(" ").append(blow).append(" ");
            appendLabelled(l, ctx, fight, 1);
        }
        l.append("!");
    } else if (fight == 1) {
        // Set once the instigator story has named both men, so that the pair line below does not
        // name them again.
        bool told = false;
        if (count == 1) {
            NewLine(g, 0).append(dice.RollDie(10) == 1 ? "fight time!" : "we have a fight!");
            // The line has just been written and counted, so its own index is used here without
            // the + 1.
            g.pbp.PbpLineKinds[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 31;
            // In a 20-minute period more than 1020 seconds left means the first three minutes.
            // EarlyFightNoted lets the remark through once.
            if (g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft > 1020 &&
                g.fightIncident.EarlyFightNoted == 0) {
                g.fightIncident.EarlyFightNoted = 1;
                NewLine(g, 0).append(dice.RollDie(10) <= 2 ? "the boys are starting early today!"
                                                           : "they're starting early today!");
            }
            if (g.incident.FightInstigator == 1) {
                const int D = g.flow.DefendingSide, O = g.flow.PuckSide;
                const core::PlayerRecord& d = PlayerAt(g, D, g.fightIncident.FighterSlots[1][D]);
                const int d5 = dice.RollDie(5);
                // The instigator story is skipped for an enforcer whose sportsmanship beats the
                // d5, so one rated 6 or more never gets it. Any other fighter always does.
                if (d.Enforcer != 1 || d.SportsmanshipRating <= d5) {
                    told = true;
                    const int b = dice.RollDie(10);
                    std::string& l = CurrentLine(g);
                    // The story replaces the last line written, which is either the fight call or
                    // the early-start remark.
                    l.clear();
                    appendLabelled(l, ctx, 1, D);
                    l.append(b <= 3   ? " took a cheap shot at "
                             : b <= 5 ? " took a shot at "
                                      : " took a poke at ");
                    appendLabelled(l, ctx, 1, O);
                    l.append("!");
                    // An enforcer has one chance in three of a two-line version: the cheap-shot
                    // line is wiped and becomes his wish to fight, and the blow moves to a new
                    // line.
                    if (const int d3 = dice.RollDie(3); d.Enforcer == 1 && d3 == 1) {
                        l.clear();
                        appendLabelled(l, ctx, 1, D);
                        l.append(dice.RollDie(10) <= 3 ? " is looking for action!" : " wants to fight!");
                        const int c = dice.RollDie(10);
                        std::string& n = NewLine(g, 0);
                        n.append(c <= 3   ? "and he took a shot at "
                                 : c <= 5 ? "and he threw a punch at "
                                          : "and he took a poke at ");
                        appendLabelled(n, ctx, 1, O);
                        n.append("!");
                    }
                }
            }
        }
        std::string& pair = NewLine(g, 0);
        appendLabelled(pair, ctx, 1, 1);
        pair.append(" and ");
        appendLabelled(pair, ctx, 1, 2);
        // Assigning drops the two names just put in the line. This happens only with a single
        // fight, so the ending for two or more fights is never added to it.
        if (told)
            pair.assign(dice.RollDie(10) <= 3 ? "they'll fight!" : "and now they're going at each other!");
        if (count >= 2) {
            const int d = dice.RollDie(10);
            pair.append(d <= 2   ? " going after each other"
                        : d <= 4 ? " duking it out"
                        : d == 5 ? " in a wrestling match"
                                 : " going at it");
        }
    } else {
        std::string& pair = NewLine(g, 0);
        appendLabelled(pair, ctx, fight, 1);
        pair.append(" and ");
        appendLabelled(pair, ctx, fight, 2);
        const int d = dice.RollDie(10);
        pair.append(d <= 2 ? " also after each other" : d <= 4 ? " also going at it" : " also fighting");
    }

    if (dice.RollDie(2) == 1) {
        const int d = dice.RollDie(10);
        std::string& l = NewLine(g, 0);
        if (d <= 2)
            l.append("the gloves are off!");
        else if (d <= 4)
            l.append("gloves are off!");
        else if (d <= 6)
            l.append("they're really going at it!");
        else {
            const int variant = dice.RollDie(20);
            std::string_view phrase = "will drop the gloves!";
            // The phrase table is optional, and a blank entry counts as none; in both cases the
            // built-in wording stays.
            if (ctx.phrases != nullptr && !Trimmed(ctx.phrases->get(211, variant)).empty())
                phrase = Trimmed(ctx.phrases->get(211, variant));
            l.append("they ").append(phrase);
        }
    }
    const int both = dice.RollDie(2);
    const core::PlayerRecord& f1 = PlayerAt(g, 1, g.fightIncident.FighterSlots[fight][1]);
    const core::PlayerRecord& f2 = PlayerAt(g, 2, g.fightIncident.FighterSlots[fight][2]);
    // Needs an enforcer on each side and then a coin toss, which was rolled beforehand whether or
    // not it is needed.
    if (f1.Enforcer == 1 && f2.Enforcer == 1 && both == 1) {
        if (g.pbp.PbpLineCount < kPbpLineCapacity)
            g.fightIncident.PbpCrowdCodes[static_cast<std::size_t>(g.pbp.PbpLineCount + 1)] = 61;
        NewLine(g, 0).append("lots of punches landed!");
        // Rewrites the line just added instead of adding another, so the cheer marked for it still
        // fits.
        if (dice.RollDie(2) == 1) CurrentLine(g).assign("punches fast and furious!");
        if (dice.RollDie(2) == 1) NewLine(g, 0).append("..");
        if (dice.RollDie(2) == 1)
            NewLine(g, 0)
                .append(Trimmed(f2.LastName))
                .append(" and ")
                .append(Trimmed(f1.LastName))
                .append("!");
        if (dice.RollDie(2) == 1) NewLine(g, 0).append("still going at it!");
        // The lead-in marked the first line of the call; this marks the last one written, so the
        // fighters are shown with the end of the exchange as well.
        setFighterMarks(g, fight, g.pbp.PbpLineCount);
    }
}

// Expects a decided fight, with w and l as the two different sides. One time in fifty a punch and
// the loser's reaction come first; the result line always follows.
void winnerLines(GameContext& ctx, int fight, int w, int l) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const std::string_view W = plainName(g, fight, w), L = plainName(g, fight, l);
    if (dice.RollDie(50) == 1) {
        const int d = dice.RollDie(10);
        std::string& a = NewLine(g, w);
        if (d == 7)
            a.append(W).append(" snapped ").append(L).append("'s head back!");
        else
            a.append(W).append(d <= 2   ? " with a great left cross!"
                               : d <= 4 ? " with a great uppercut!"
                               : d <= 6 ? " with a flury of punches!"
                                        : " with a great right cross!");
        const int e = dice.RollDie(10);
        NewLine(g, l).append(L).append(e <= 2   ? " is wobbly"
                                       : e <= 4 ? " is getting dominated"
                                                : " is struggling");
    }
    const int d = dice.RollDie(10);
    // The line is entered under the winner's side even where its text speaks of the loser.
    std::string& line = NewLine(g, w);
    switch (d) {
        case 1:
            line.append(W).append(" knocks him down!");
            break;
        case 2:
            line.append(W).append(" takes him to the ice!");
            break;
        case 3:
            line.append(W).append(" is dominating this fight!");
            break;
        case 4:
            line.append(L).append(" is in trouble!");
            break;
        case 5:
            line.append(L).append(" goes down!");
            break;
        case 6:
            line.append("down goes ").append(L).append("!");
            break;
        case 7:
            line.append(L).append(" can't get a punch through");
            break;
        case 8:
            line.append(W).append(" is winning this fight!");
            break;
        // Takes rolls 9 and 10, so this ending is twice as likely as each of the others.
        default:
            line.append(W).append(" took him down!");
            break;
    }
}

}  // namespace

// Fills one row of the fighter tables per fight and side by scoring the skaters on the ice and
// taking the highest score.
void PickFighters(GameContext& ctx) {
    Game& g = ctx.game;
    // An entered fight names its own fighters.
    if (g.driver.ManualPicksGiven == 1) return;
    // With fighting off no incident may name a fighter, whatever band or scrum called it.
    if (ctx.rules().NoFighting == 1) {
        // All ten rows are emptied, not just those in use, so ResolveFight finds slot 0 in each
        // and skips the fight.
        for (int fight = 1; fight <= kMaxFights; ++fight)
            for (int side = 1; side <= 2; ++side) {
                g.fightIncident.FighterSlots[fight][side] = g.fightIncident.FighterPositions[fight][side] = 0;
                g.fightIncident.FighterNames[fight][side].clear();
            }
        return;
    }
    core::Dice& dice = ctx.dice;
    for (auto& side : g.fightIncident.AggressorMarks) side.fill(0);
    // Each side's best rate is taken once before picking starts. Entry 0 only pads the array so
    // that it can be indexed by side.
    const double top[3] = {0, incidents::TopFightRate(g, 1), incidents::TopFightRate(g, 2)};
    const int count = fightCount(g);
    for (int fight = 1; fight <= count; ++fight) {
        for (int side = 1; side <= 2; ++side) {
            // The side's PenaltySides figure caps the fighters it gives: with 1 it is passed over
            // from fight 2 on.
            if (g.box.PenaltySides[side] < fight) continue;
            const int opp = OtherSide(side);
            double best = 0;
            int bestPos = 0;
            // Position 6 is considered only when both extra-attacker values are 1. Otherwise it
            // holds the goalie, who is not picked here.
            const int last = 5 + g.ice.ExtraAttackerOnIce[side] * g.ice.ExtraAttacker[side];
            for (int pos = 1; pos <= last; ++pos) {
                const int slot = g.ice.OnIceSlots[side][pos];
                // Leaves out empty slots, players of another team, and those marked, unavailable
                // or serving time. The mark is also what stops a skater picked for one fight from
                // being picked for the next.
                if (slot <= 0 || PlayerAt(g, side, slot).TeamNumber != g.Sides.SideTeam[side] ||
                    g.marks.PenalizedOnIce[side][pos] != 0 || g.Sides.AvailableFlags[side][slot] != 0 ||
                    g.box.PenaltyBoxSeconds[side][slot] != 0 || g.box.MisconductSeconds[side][slot] != 0)
                    continue;
                const double r = FightRate(g, side, slot);
                double score = r + 1;
                const double r1 = dice.Fraction(), r2 = dice.Fraction();
                const int d2 = dice.RollDie(2);
                // Holds a strong fighter back when the other side has nobody to match him: his
                // rate must beat a bar between 10 and 40, and the best opposing rate must be under
                // one between 1 and 3. It can always apply to fight 1, half the time to fight 2,
                // and never later.
                if (r > r1 * 30 + 10 && fight <= d2 && top[opp] < r2 * 2 + 1) score = 0;
                if (ctx.rules().AlternateReality == 1)
                    score *= 1 + 0.05 * PlayerAt(g, side, slot).RealityAdjustment;
                if (g.fight.LineBrawl[0] == 1) score += 1;
                // Comes after the brawl bonus, so a skater with no real fights stays at zero even
                // in a line brawl.
                if (g.Sides.RealFightDataFlag == 1 && PlayerAt(g, side, slot).RealFights == 0) score = 0;
                // The fraction separates near-equal scores: 3 becomes 30 and a bit, 4 becomes 40
                // and a bit. It also lifts a zero score above the starting best of 0, so a
                // held-back skater can still be taken when nobody better is eligible.
                score = score * 10 + dice.Fraction();
                if (score > best) {
                    best = score;
                    bestPos = pos;
                }
            }
            // A side with nobody eligible has no fighter: nothing is marked and no slot is named.
            g.fightIncident.FighterPositions[fight][side] = bestPos;
            g.fightIncident.FighterSlots[fight][side] = bestPos > 0 ? g.ice.OnIceSlots[side][bestPos] : 0;
            if (bestPos > 0) {
                g.marks.PenalizedOnIce[side][bestPos] = 1;
                g.fightIncident.FighterNames[fight][side].assign(
                    g.Sides.SlotNames[side][g.fightIncident.FighterSlots[fight][side]]);
            } else {
                g.fightIncident.FighterNames[fight][side].clear();
            }
        }
    }
}

// Tells and settles the whole incident. PickFighters or a manual entry must have filled the
// fighter tables beforehand.
void ResolveFight(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    faceoffPlace(g);
    g.fightIncident.PlayEventFlags[0] = 1;
    // Counts incidents, not pairs: three fights at one stoppage add 1.
    g.incidentTotals.GameFightCount += 1;
    if (g.incident.PostWhistleFightFlag == 1) g.incidentTotals.GamePostWhistleFightCount += 1;
    g.fightIncident.FightThisPlay = 1;
    // Must run before the loop, because the lead-ins and the shortening test below read the
    // MultiFight value it sets.
    openingLines(ctx);
    g.fightIncident.FirstFightSlots[1] = g.fightIncident.FighterSlots[1][1];
    g.fightIncident.FirstFightSlots[2] = g.fightIncident.FighterSlots[1][2];
    bool meleeWritten = false;
    const int count = fightCount(g);
    for (int fight = 1; fight <= count; ++fight) {
        // A fight with a side that found no fighter is dropped: nobody to name or to hurt.
        if (g.fightIncident.FighterSlots[fight][1] <= 0 || g.fightIncident.FighterSlots[fight][2] <= 0)
            continue;
        leadIn(ctx, fight, meleeWritten);
        // Once the narration reaches 31 lines, later fights of a multiple incident are cut short
        // half the time. A fight cut here has no winner, no effect on momentum, no injury and no
        // summary line.
        if (g.pbp.PbpLineCount >= 31 && dice.RollDie(2) == 1 && fight >= 2 && g.fightIncident.MultiFight == 1)
            continue;
        callLines(ctx, fight);
        // Rolls 1 to 69 give a winner and 70 to 100 a draw. In a draw w and l stay 0, so neither
        // may be used as a side.
        const bool decided = dice.RollDie(100) < kDecidedPercent;
        int w = 0, l = 0;
        if (decided) {
            w = winnerOf(ctx, fight);
            l = OtherSide(w);
            winnerLines(ctx, fight, w, l);
        }
        const int d = dice.RollDie(10);
        std::string& sep = NewLine(g, 0);
        sep.append(d == 1   ? "they're separated"
                   : d == 2 ? "the ref intervenes"
                   : d == 3 ? "the ref separates them"
                   : d == 4 ? "they're separated after some good punches"
                            : "they're separated");
        // Only the default wording is replaced, since rolls 1 to 4 have chosen their own.
        if (d >= 5 && (fight >= 2 || g.box.PenaltySides[1] >= 2)) sep.assign("the ref separates them");
        if (!decided)
            NewLine(g, 0).append(dice.RollDie(10) == 1 ? "no clear winner in that fight"
                                                       : "call that one a draw");
        bool stitches = false;
        if (decided) {
            g.flow.MomentumClock = 0;
            const double step = kMomentumStep + (dice.RollDie(2) == 1 ? kMomentumStep : 0);
            // Positive momentum belongs to side 1. At 0.45 a win by side 1 worth 0.1 would give
            // 0.55 and is cut to 0.5.
            g.flow.Momentum =
                std::clamp(g.flow.Momentum + (w == 1 ? step : -step), -kMomentumLimit, kMomentumLimit);
            // An injury already pending rules out another, so only the first fighter hurt in the
            // incident is recorded.
            if (dice.RollDie(10) == 1 && !g.marks.InjuryPending && g.driver.ClearDestination != Word::Icing) {
                stitches = true;
                static constexpr std::string_view kStitches[] = {" will need a quick doctor visit",
                                                                 " has his bell rung",
                                                                 " got it handed to him",
                                                                 " left some blood on the ice",
                                                                 " needs a few stitches",
                                                                 " will require some stitches",
                                                                 " lost a little blood",
                                                                 " will require some stitches",
                                                                 " will require some stitches",
                                                                 " will require some stitches"};
                NewLine(g, l).append(plainName(g, fight, l)).append(kStitches[dice.RollDie(10) - 1]);
            }
            const int d100 = dice.RollDie(100);
            // Stitches count as hurt at once. Without them the loser has a further 10 in 100
            // chance if injuries are on and nothing else blocks it. With both routes open that
            // makes 0.1 + 0.9 * 0.1, or 19 percent.
            const bool hurt =
                stitches || (g.fightIncident.FighterSlots[fight][l] > 0 && g.box.DelayedPenaltyState == 0 &&
                             g.driver.ClearDestination != Word::Icing && !g.marks.InjuryPending &&
                             ctx.rules().Injuries == 1 && d100 <= 10);
            if (hurt && g.fightIncident.FighterSlots[fight][l] > 0) {
                g.injury.InjuredSlot = g.fightIncident.FighterSlots[fight][l];
                g.injury.InjuredSide = l;
                g.marks.InjuryPending = true;
            }
        }
        std::string& summary = NewSummaryLine(g);
        if (decided)
            summary.append(plainName(g, fight, w))
                .append(" wins a fight with ")
                .append(plainName(g, fight, l));
        else
            summary.append(plainName(g, fight, 1))
                .append(" and ")
                .append(plainName(g, fight, 2))
                .append(" fight to a draw");
    }
    // The goalies' bout is narration only: no winner is drawn, and momentum and injuries are
    // untouched.
    if (g.fight.GoaliesFighting == 1) {
        const std::string_view g1 = surname(g, 1, g.ice.OnIceSlots[1][6]),
                               g2 = surname(g, 2, g.ice.OnIceSlots[2][6]);
        const int d = dice.RollDie(10);
        std::string& l = NewLine(g, 0);
        if (d <= 3)
            l.append("and now the goalies are fighting!");
        else if (d <= 5)
            l.append(g1).append(" and ").append(g2).append(" are fighting!");
        else
            l.append("now ").append(g1).append(" and ").append(g2).append(" are fighting!");
        NewLine(g, 0).append("they are finally separated");
    }

    // One fighter may go after a second opponent.
    int side = 0, pos = 0, slot = 0;
    // Draws random skaters until one has a rate above a bar between 7 and 27. The d20 ends the
    // search even if nobody on the ice could qualify, so the loop may leave with an unsuitable
    // skater or an empty slot.
    for (;;) {
        side = dice.RollDie(2);
        pos = dice.RollDie(5);
        slot = g.ice.OnIceSlots[side][pos];
        const double r = dice.Fraction();
        const bool qualifies = slot > 0 && FightRate(g, side, slot) > r * 20 + 7;
        const int d20 = dice.RollDie(20);
        if (qualifies || d20 == 1) break;
    }
    const double willing = dice.Fraction();
    // Repeats the checks the loop does not guarantee. The skater must already carry a mark, as
    // picked fighters do, and his rate must beat a new bar between 7 and 37: a rate of 22 passes
    // when the fraction is below 0.5.
    if (g.modes.ManualEntry == 1 || slot <= 0 || g.marks.PenalizedOnIce[side][pos] != 1 ||
        !(FightRate(g, side, slot) > willing * 30 + 7))
        return;
    const int opp = OtherSide(side);
    int tpos = 0, tslot = 0;
    // The same kind of search on the other side with a far lower bar, between 1 and 4, and a one
    // in ten chance of giving up each time round.
    for (;;) {
        tpos = dice.RollDie(5);
        tslot = g.ice.OnIceSlots[opp][tpos];
        const double rt = dice.Fraction();
        const bool qualifies = tslot > 0 && FightRate(g, opp, tslot) > rt * 3 + 1;
        const int d10 = dice.RollDie(10);
        if (qualifies || d10 == 1) break;
    }
    const double r = dice.Fraction();
    // The target must still be unmarked, so nobody already in a fight is gone after, and his rate
    // must beat a last bar between 1 and 11.
    if (g.marks.PenalizedOnIce[opp][tpos] == 0 && tslot > 0 && FightRate(g, opp, tslot) > r * 10 + 1) {
        NewLine(g, side)
            .append("and now ")
            .append(surname(g, side, slot))
            .append(" is going after ")
            .append(surname(g, opp, tslot))
            .append("!");
        // The target gets the same mark as a picked fighter, while the aggressor is noted
        // separately. The fighter tables stay as they are, so this pairing gets no winner and no
        // summary.
        g.marks.PenalizedOnIce[opp][tpos] = 1;
        g.fightIncident.AggressorMarks[side][pos] = 1;
    }
}

}  // namespace engine
