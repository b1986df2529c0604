// The narration of an odd-man rush or a breakaway: who picks the puck up and what kind of rush it
// is, then on the next step the defenders back, the passes among the attackers, open ice on a
// breakaway, a skater beating a defender or falling and getting back up.
#include "core/settings/PhraseTable.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"

namespace engine {

using namespace narration;

namespace {

// Tells a rush in two stages that share state through the game context. DescribeRush draws the
// acting skater and the carrier from the skaters who joined, writes the pick-up line and the line
// naming the rush, and leaves the carrier's slot and name behind. DescribeDefendersBack reads
// those with the passers' slots and names, and brings the puck by pass lines to the acting skater,
// so it has to run second. The helpers for beating a defender and for a fall take their subject
// from WorkText, which the caller sets just before the call. Wordings and optional lines hang on
// ctx.dice, so moving a roll changes the narration that follows.
constexpr int kMakeAPlayOrDeke = 103;  // + 1..2: looks to make a play, dekes
constexpr int kGetsByADefender = 109;
constexpr int kStops = 113;
constexpr int kWaits = 114;
constexpr int kGainingSpeed = 115;
constexpr int kWithABreakaway = 213;
constexpr int kOnTheRush = 214;
constexpr int kOddManRush = 215;
constexpr int kThreeOnTwoRush = 216;
constexpr int kTwoOnOneRush = 217;
constexpr int kCrowdCheer = 1;

// Rushes whose count ends in "1" (one defender back) and in "2" (two back).
bool OneBack(Word rush) {
    // Rush1On0 belongs to neither group, so a breakaway gets no line about defenders being back.
    return rush == Word::Rush2On1 || rush == Word::Rush3On1 || rush == Word::Rush4On1 ||
           rush == Word::Rush5On1;
}
bool TwoBack(Word rush) { return rush == Word::Rush3On2; }

// Takes the short name from the player record, not the display name in SlotNames that the
// carrier's lines use. The result is a view, and the callers copy it into a string at once.
std::string_view ThirdName(const Game& g, int side, int pos) {
    return Trim(play::Player(g, side, play::OnIce(g, side, pos)).ShortName);
}

// The breakaway wording favours the low variants: a variant up to v, v itself drawn from 20 with
// the two round numbers counting as 1.
std::string_view BreakawayPhrase(GameContext& ctx) {
    // A first roll of 6 leaves variants 1 to 6 equally likely. Variant 1 comes up about 27 times
    // in 100, variant 19 needs a 19 on both rolls (1 in 380), and variant 20 cannot come up
    // because a 20 is turned into 1.
    int v = ctx.dice.RollDie(20);
    if (v == 10 || v == 20) v = 1;
    const int variant = ctx.dice.RollDie(v);
    // Without a phrase table, or with an empty text for this variant, the built-in wording is used
    // instead.
    if (ctx.phrases != nullptr) {
        const std::string& text = ctx.phrases->get(kWithABreakaway, variant);
        if (!text.empty()) return text;
    }
    // A string_view must not be built from a null pointer, so a missing built-in wording becomes
    // an empty view.
    const char* builtIn = core::BuiltInPhrase(kWithABreakaway);
    return builtIn != nullptr ? std::string_view(builtIn) : std::string_view();
}

// A result worth telling the rush for: always a goal, mostly a save, half the misses and blocks.
bool Due(GameContext& ctx) {
    // A goal rolls no die and the other results roll one. Any result not listed, a turnover for
    // instance, passes 1 time in 10. Each call rolls afresh, so two calls for the same play can
    // disagree.
    switch (ctx.game.flow.PlayResult) {
        case Word::Goal:
            return true;
        case Word::Save:
            return ctx.dice.RollDie(10) <= 8;
        case Word::Block:
        case Word::Miss:
            return ctx.dice.RollDie(10) <= 5;
        default:
            return ctx.dice.RollDie(10) == 1;
    }
}

// A skater beats the defenders named back (the subject is in WorkText).
void DescribeBeatDefender(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    // Leaves before any roll when no defender is named or the skater is on a breakaway, so callers
    // may call it without testing for either.
    if (nar.DefenderNames.empty() || g.flow.RushType == Word::Rush1On0) return;
    std::string_view verb;
    switch (ctx.dice.RollDie(10)) {
        case 1:
            verb = " gets past ";
            break;
        case 2:
            verb = " jets past ";
            break;
        case 3:
            verb = " flys past ";
            break;
        case 4:
            verb = " skates past ";
            break;
        default:
            verb = " gets by ";
            break;
    }
    Set(Line(ctx, OpenLine(ctx)), nar.WorkText, verb, nar.DefenderNames, "!");
    const Word result = g.flow.PlayResult;
    // The die is rolled first, whatever the result. The extra line then needs the subject to be
    // the acting player and the play to end in a save or a goal.
    if (ctx.dice.RollDie(4) == 1 && nar.WorkText == g.ice.ActingPlayerName &&
        (result == Word::Save || result == Word::Goal))
        Line(ctx, OpenLine(ctx)) = ctx.dice.RollDie(10) <= 3 ? "wide open ice!" : "open ice!";
}

// Now and then a skater (the subject is in WorkText) trips or slips, and is back up.
void DescribeFall(GameContext& ctx) {
    Game& g = ctx.game;
    const bool turnover = g.flow.PlayResult == Word::To;
    // The second die is rolled only after the first shows 1. A turnover then passes whatever the
    // second shows, so a fall is 1 in 20 on a turnover and 1 in 400 otherwise.
    if (ctx.dice.RollDie(20) != 1 || !(ctx.dice.RollDie(20) == 1 || turnover)) return;
    Set(Line(ctx, OpenLine(ctx)), g.narration.WorkText,
        ctx.dice.RollDie(10) <= 3 ? " tripped and fell!" : " slipped and fell!");
    const int up = ctx.dice.RollDie(10);
    // After a fall on a turnover the skater gets up in only 1 case in 10, since the puck is lost;
    // on other results this line always follows.
    if (!turnover || up == 1)
        Line(ctx, OpenLine(ctx)) = ctx.dice.RollDie(10) <= 3 ? "he's back up" : "he's back up with the puck!";
}

}  // namespace

void PuckNarration::DescribeRush(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    if (g.flow.PlayResult == Word::NoPlay) return;
    const int off = g.flow.PuckSide;
    const Word rush = g.flow.RushType;
    nar.Shot = ShotKind::Rush;
    // RushJoiners is indexed by on-ice position, not by roster slot.
    auto joined = [&](int p) { return g.marks.RushJoiners[static_cast<std::size_t>(p)] == 1; };

    const int acting = DrawPosition(ctx, kAnyPosition, joined);
    // ChosenSlot holds an on-ice position despite its name. When nobody joined the rush it becomes
    // 0, and the acting slot and name keep the values they had.
    g.ice.ChosenSlot = acting;
    if (acting != 0) {
        g.ice.ActingSlot = play::OnIce(g, off, acting);
        g.ice.ActingPlayerName = Trim(SlotName(g, off, g.ice.ActingSlot));
    }
    // A second, independent draw that also demands a stick. With three joiners who all have
    // sticks, carrier and acting skater are the same man 1 time in 3; DescribeDefendersBack
    // compares the two slots to choose between a pass to him and a pass back.
    const int carrierPos = DrawPosition(ctx, kAnyPosition, [&](int p) {
        const int slot = play::OnIce(g, off, p);
        return joined(p) && play::ValidSlot(slot) && HasStick(g, off, slot);
    });
    nar.RushCarrierSlot = play::OnIce(g, off, carrierPos);
    // The breakaway man is already settled, so he replaces both drawn players here, after the dice
    // have been rolled. PositionOf gives 0 if he holds no on-ice position, which is why the spot
    // lookup below checks the range.
    if (rush == Word::Rush1On0) {
        nar.RushCarrierSlot = g.resolution.BreakawaySlot;
        g.ice.ChosenSlot = PositionOf(g, off, g.resolution.BreakawaySlot);
    }
    // The skater told as taking the puck up leads the rush: its passers are picked around him.
    g.resolution.RushLeaderSlot = nar.RushCarrierSlot;

    nar.RushCarrierName = Trim(SlotName(g, off, nar.RushCarrierSlot));
    const std::string& name = nar.RushCarrierName;
    if (!name.empty()) {  // nobody of the rush has a stick: no pick-up line
        std::string& s = Line(ctx, OpenLine(ctx, off));
        const int r = ctx.dice.RollDie(10);
        if (r <= 2)
            Set(s, "scooped up by ", name);
        else if (r <= 5)
            Set(s, "controlled by ", name);
        else if (r == 6)
            Set(s, "picked up by ", name);
        else if (r <= 8)
            Set(s, name, " in control");
        else
            Set(s, name, " with the puck");
    }

    // Opened without a side; the line that ends up naming the rush is tagged after the branches,
    // because a fall may take this number first.
    int n = OpenLine(ctx);
    const std::string_view team = TeamName(ctx, off);
    if (rush == Word::Rush1On0) {
        // A lone skater has no passers. Slots and names are cleared together because the pass
        // lines test the slot and then print the name.
        g.marks.PasserSlots = {0, 0};
        g.marks.FirstPasserName.clear();
        g.marks.SecondPasserName.clear();
        const int chosen = g.ice.ChosenSlot;
        const int spot =
            chosen >= 1 && chosen <= kOnIcePositions ? g.ice.SpotCodes[static_cast<std::size_t>(chosen)] : 0;
        constexpr int kMidSpot = 4;
        // PuckHolderName has not been updated in this routine, so the man who falls is the last
        // holder told before the pick-up. His line takes number n, and the breakaway then needs a
        // new one.
        if (ctx.dice.RollDie(50) == 1 && g.pbp.PbpLineCount >= 5 && spot >= kMidSpot) {
            Set(Line(ctx, n), nar.PuckHolderName, " fell down!");
            g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = off;
            n = OpenLine(ctx, off);
        }
        std::string& s = Line(ctx, n);
        Set(s, SlotName(g, off, g.resolution.BreakawaySlot), " ", BreakawayPhrase(ctx));
        // One time in five the line is overwritten with the full name, and the breakaway wording
        // is drawn again, so it may differ from the first.
        if (ctx.dice.RollDie(5) == 1) {
            const core::PlayerRecord& p = play::Player(g, off, g.resolution.BreakawaySlot);
            Set(s, Trim(p.FirstName), " ", Trim(p.ShortName), " ", BreakawayPhrase(ctx));
            TrimInPlace(s);  // a player without a first name
        }
        nar.Shot = ShotKind::Breakaway;
    } else {
        std::string& s = Line(ctx, n);
        if (rush == Word::Rush2On1 || rush == Word::Rush3On2 || rush == Word::Rush3On1) {
            // Two rolls in ten name the team, three use the general odd-man phrase, and the
            // remaining five give the wording for this rush's own count.
            const int r = ctx.dice.RollDie(10);
            if (r <= 2)
                Set(s, team, " ", Phrase(ctx, kOnTheRush));
            else if (r <= 5)
                Set(s, Phrase(ctx, kOddManRush));
            else if (rush == Word::Rush2On1)
                Set(s, Phrase(ctx, kTwoOnOneRush));
            else if (rush == Word::Rush3On2)
                Set(s, Phrase(ctx, kThreeOnTwoRush));
            else
                s = "3 on 1 rush!";
        } else {
            Set(s, team, " on a ", Text(rush), " rush!");
        }
    }
    const int last = g.pbp.PbpLineCount;
    g.pbp.PbpLineSides[static_cast<std::size_t>(last)] = off;
    // Side 2 is the home side, so the crowd cheers only for its rushes; a 3 on 2 gets no cheer.
    if (off == 2 && (rush == Word::Rush1On0 || rush == Word::Rush2On1 || rush == Word::Rush3On1))
        g.pbp.PbpLineKinds[static_cast<std::size_t>(last)] = kCrowdCheer;
}

// Takes one of three courses after the defenders' line: a solo run when there are no passers, a
// quick exchange from the carrier to another skater, or a longer exchange with stops, falls and
// return passes. Both exchanges end with the acting player as PuckHolderName; the solo run returns
// early and leaves that name alone.
void FlowNarration::DescribeDefendersBack(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int def = play::OtherSide(g.flow.PuckSide);
    const Word rush = g.flow.RushType;
    const Word result = g.flow.PlayResult;
    const std::string& acting = g.ice.ActingPlayerName;
    const auto& passers = g.marks.PasserSlots;
    std::string& names = nar.DefenderNames;

    names.clear();
    // Entry 0 of RushDefenders stands for position 4 and entry 1 for position 5. A later match
    // overwrites an earlier one, so with both set and position 4 looked at first, position 5 is
    // named; the coin toss gives each an equal chance.
    const bool fourFirst = ctx.dice.RollDie(2) == 1;
    for (int k = 0; k < 2; ++k) {
        const int pos = (k == 0) == fourFirst ? 4 : 5;
        if (g.resolution.RushDefenders[static_cast<std::size_t>(pos - 4)] == 1)
            names = ThirdName(g, def, pos);
    }
    // On a 3 on 2 both positions 4 and 5 are named whatever RushDefenders says, and a coin toss
    // sets their order.
    if (TwoBack(rush)) {
        const bool reversed = ctx.dice.RollDie(2) == 1;
        Set(names, ThirdName(g, def, reversed ? 5 : 4), " and ", ThirdName(g, def, reversed ? 4 : 5));
    }

    // After the defenders' line the first pass line starts with the carrier's name.
    bool prefixArmed = false;
    // A combined test rolls each of its dice whatever its other terms give.
    const int considered = ctx.dice.RollDie(3);
    if (OneBack(rush) || (TwoBack(rush) && considered == 1)) {
        const int r = ctx.dice.RollDie(10);
        // The line gets rarer as the play gets more telling: 2 in 10 for a goal, 4 in 10 for a
        // save, 8 in 10 for a block or miss, otherwise certain. A 3 on 2 must first pass the 1 in
        // 3 above, so with a save it is written 2 times in 15.
        const bool write = result == Word::Goal                            ? r <= 2
                           : result == Word::Save                          ? r <= 4
                           : result == Word::Block || result == Word::Miss ? r <= 8
                                                                           : true;
        if (write && !names.empty()) {
            std::string& s = Line(ctx, OpenLine(ctx));
            const int w = ctx.dice.RollDie(10);
            Set(s, names, w <= 2 ? " back on defense" : w == 3 ? " on defense" : " back to defend");
            const int alone = ctx.dice.RollDie(3);
            if (OneBack(rush) && alone == 1) {
                const int a = ctx.dice.RollDie(10);
                Set(s, names, a <= 3 ? " back alone to defend" : a <= 5 ? " alone to defend" : " back alone");
            }
            // Each later Set replaces the whole line, so slowing the rush wins over defending
            // alone. On a turnover either die will do, which makes it about 22 in 100, against 2
            // in 100 otherwise.
            const int slows = ctx.dice.RollDie(50);
            const int slowsOnTurnover = ctx.dice.RollDie(5);
            if (slows == 1 || (slowsOnTurnover == 1 && result == Word::To)) {
                const bool few = ctx.dice.RollDie(10) <= 2;
                if (OneBack(rush))
                    Set(s, names, few ? " slows them down" : " slows things down");
                else
                    Set(s, names, few ? " slow them down" : " slow things down");
            }
            prefixArmed = true;
        }
    }
    // Emptied once the line is written, so that only names chosen for the solo run below reach
    // DescribeBeatDefender.
    names.clear();

    // Asking for the prefix uses it up even when the answer is no, so the carrier's name heads at
    // most one pass line.
    auto takePrefix = [&](bool allowed) {
        const bool use = prefixArmed && allowed && !nar.RushCarrierName.empty();
        prefixArmed = false;
        return use;
    };
    // The pass line of passer k (0 the last passer, 1 the one before) when he is another skater.
    auto passerLine = [&](int k, bool prefixAllowed) {
        const int slot = passers[static_cast<std::size_t>(k)];
        // Returns before takePrefix, so a skipped passer leaves the prefix armed for the next pass
        // line.
        if (slot <= 0 || slot == nar.RushCarrierSlot) return false;
        const std::string& passer = k == 0 ? g.marks.FirstPasserName : g.marks.SecondPasserName;
        std::string& s = Line(ctx, OpenLine(ctx));
        s.clear();
        if (takePrefix(prefixAllowed)) s.append(nar.RushCarrierName).append(" ");
        if (ctx.dice.RollDie(10) <= 5)
            s.append("to ").append(passer);
        else
            s.append(Phrase(ctx, kPassesToKind)).append(" ").append(passer);
        return true;
    };
    auto makeAPlay = [&](std::string_view who) {
        const int kind = kMakeAPlayOrDeke + ctx.dice.RollDie(2);
        Set(Line(ctx, OpenLine(ctx)), who, " ", Phrase(ctx, kind));
    };

    // Stored before the test so that its die does not depend on the rush type or the passers.
    const bool soloDue = Due(ctx);
    if ((rush == Word::Rush1On0 || (passers[0] == 0 && passers[1] == 0)) && soloDue) {
        if (ctx.dice.RollDie(3) == 1) {
            const int r = ctx.dice.RollDie(10);
            if (r <= 4)
                names = ThirdName(g, def, 4);
            else if (r <= 8)
                names = ThirdName(g, def, 5);
            else
                Set(names, ThirdName(g, def, 5), " and ", ThirdName(g, def, 4));
            // The beaten defender's line takes its subject from WorkText and its object from
            // DefenderNames. On a breakaway the call writes nothing, though the rolls that chose
            // the names have been made.
            nar.WorkText = acting;
            DescribeBeatDefender(ctx);
            names.clear();
        }
        const int n = OpenLine(ctx);
        std::string& s = Line(ctx, n);
        const int r = ctx.dice.RollDie(10);
        s = r == 1   ? "open ice!"
            : r <= 4 ? "he'll take it all the way!"
            : r <= 7 ? "wide open ice!"
                     : "he'll go end to end!";
        // The short remarks say "he" or name nobody, so they stand only if the line before begins
        // or ends with the acting player's name. Otherwise the remark is replaced by one that
        // names him; as the very first line it is kept as it is.
        if (g.pbp.PbpLineCount >= 2 && !NamedAtEdge(LineBefore(ctx, n), acting))
            Set(s, acting, " will go end to end!");
        return;
    }
    // A breakaway that was not due for a solo line ends here with no line added.
    if (rush == Word::Rush1On0) return;

    // A fresh roll, independent of soloDue. All these dice are rolled before the slots are
    // compared. For a goal with a carrier who is not the acting skater, the quick course comes 1
    // time in 3 with one passer and 1 in 6 with two.
    const bool quickDue = Due(ctx);
    const int bothPassers = ctx.dice.RollDie(2);
    const int quickRoll = ctx.dice.RollDie(3);
    const bool quick = quickDue && nar.RushCarrierSlot != g.ice.ActingSlot &&
                       !(bothPassers == 1 && passers[0] > 0 && passers[1] > 0) && quickRoll == 1;
    if (quick) {
        if (ctx.dice.RollDie(5) == 1) makeAPlay(nar.RushCarrierName);
        // Entry 1 is the earlier passer, so calling it first keeps the passes in playing order:
        // carrier, earlier passer, last passer, acting player.
        passerLine(1, true);
        passerLine(0, true);
        std::string& s = Line(ctx, OpenLine(ctx));
        s.clear();
        if (takePrefix(true)) s.append(nar.RushCarrierName).append(" ");
        if (ctx.dice.RollDie(10) <= 5)
            s.append("to ").append(acting);
        else
            s.append(Phrase(ctx, kPassesToKind)).append(" ").append(acting);
        if (ctx.dice.RollDie(5) == 1)
            Set(Line(ctx, OpenLine(ctx)), acting, " ", PhraseLowVariant(ctx, kGainingSpeed));
        nar.PuckHolderName = acting;
    } else {
        const std::string& carrier = nar.RushCarrierName;
        // The second die is rolled only when the first shows 1, giving 1 in 15 in general and 1 in
        // 5 for results headed by WordHead::To.
        if (ctx.dice.RollDie(5) == 1 && (ctx.dice.RollDie(3) == 1 || StartsWith(result, WordHead::To))) {
            Set(Line(ctx, OpenLine(ctx)), carrier, " ", PhraseLowVariant(ctx, kStops));
            Set(Line(ctx, OpenLine(ctx)), PhraseLowVariant(ctx, kWaits));
        }
        if (ctx.dice.RollDie(3) == 1) {
            nar.WorkText = carrier;
            DescribeFall(ctx);
        }
        // Decides once whether the optional lines below may appear: certain for a goal, 1 in 3 for
        // a save or miss, 1 in 50 for the rest.
        const bool followUp = result == Word::Goal                           ? true
                              : result == Word::Save || result == Word::Miss ? ctx.dice.RollDie(3) == 1
                                                                             : ctx.dice.RollDie(50) == 1;
        const int passBack = ctx.dice.RollDie(20);
        const int passBackAnyway = ctx.dice.RollDie(5);
        // A pass and its return come 1 time in 20 without a follow-up, but only 1 in 100 with one.
        if (passBack == 1 && (passBackAnyway == 1 || !followUp)) {
            const int k = ctx.dice.RollDie(2) == 1 ? 1 : 0;
            const int slot = passers[static_cast<std::size_t>(k)];
            // The two lines are written as a pair, so the puck is with the carrier again when the
            // ordinary pass lines start. With no such passer, or the carrier himself, neither is
            // written.
            if (slot >= 1 && slot != nar.RushCarrierSlot) {
                std::string& s = Line(ctx, OpenLine(ctx));
                s.clear();
                if (takePrefix(true)) s.append(carrier).append(" ");
                s.append("to ").append(k == 0 ? g.marks.FirstPasserName : g.marks.SecondPasserName);
                Set(Line(ctx, OpenLine(ctx)), "right back to ", carrier);
                nar.PuckHolderName = carrier;
            }
        }
        if (followUp && ctx.dice.RollDie(5) == 1) makeAPlay(carrier);
        // A passer who is the carrier himself gets no pass line, but the puck is his all the
        // same and his follow-up comes as for any passer.
        passerLine(1, true);
        if (passers[1] > 0) {
            nar.PuckHolderName = g.marks.SecondPasserName;
            if (followUp && ctx.dice.RollDie(10) == 1) makeAPlay(g.marks.SecondPasserName);
        }
        // The carrier's name may head the earlier passer's line but not this one.
        passerLine(0, false);
        if (passers[0] > 0) {
            nar.PuckHolderName = g.marks.FirstPasserName;
            if (followUp && ctx.dice.RollDie(10) == 1) makeAPlay(g.marks.FirstPasserName);
        }
        takePrefix(false);
        std::string& s = Line(ctx, OpenLine(ctx));
        const int r = ctx.dice.RollDie(10);
        // The puck can only come back to a carrier who is also the acting player and has had a
        // passer in between. He then gets "back to" on 1 to 3 and "to" on 4 and 5; for anyone else
        // 1 to 5 all give "to".
        const bool back = nar.RushCarrierSlot == g.ice.ActingSlot && (passers[0] > 0 || passers[1] > 0);
        if (back && r <= 3)
            Set(s, "back to ", acting);
        else if (r <= 5)
            Set(s, "to ", acting);
        else
            Set(s, Phrase(ctx, kPassesToKind), " ", acting);
        nar.PuckHolderName = acting;
        const int getsBy = ctx.dice.RollDie(5);
        const int getsByAnyway = ctx.dice.RollDie(5);
        // A goal needs only the first die, 1 in 5. Other results need both, 1 in 25, and those
        // headed by WordHead::To are left out because the puck is about to be lost.
        if (getsBy == 1 && (result == Word::Goal || (getsByAnyway == 1 && !StartsWith(result, WordHead::To))))
            Set(Line(ctx, OpenLine(ctx)), acting, " ", PhraseLowVariant(ctx, kGetsByADefender));
    }
    // Both exchanges meet here, so the acting player may fall after either; the solo run has
    // already returned.
    nar.WorkText = acting;
    DescribeFall(ctx);
}

}  // namespace engine
