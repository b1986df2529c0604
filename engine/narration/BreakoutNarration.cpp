// The narration of a side getting the puck out of its own end: who has it, a power-play regroup,
// the tag-up when a teammate is caught over the line, a carrier forced back, and the passes and
// carries that move it up the ice.
#include "engine/game/StoredFlags.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

using namespace narration;

namespace {

// Puts a side's move out of its own end into play-by-play lines, with most choices left to dice.
// DescribeBreakout settles on a carrier, may add lines about a regroup, a tag-up or a forced turn,
// then hands the puck's movement to DescribePassBack, DescribePassAhead or DescribeCarryUpIce. The
// two pass methods have PickPassReceiver choose the man, write the sentence and store him as the
// puck holder, whom later steps read. BreakoutPassMade has to be right before a receiver is
// picked, and PbpLineCount both limits the extra lines and serves as the index of the last one.
constexpr int kPlayedAheadTo = 67;
constexpr int kHeadmanPassTo = 68;
constexpr int kAlongTheBoardsTo = 70;
constexpr int kLongPassTo = 72;
constexpr int kLeavesItFor = 73;
constexpr int kPassedBackTo = 75;
constexpr int kRiskyPassTo = 76;
constexpr int kSafelyTo = 77;
constexpr int kLooksToMakeAPlay = 104;
constexpr int kCirclesBack = 112;
constexpr int kRetreatsWithIt = 120;
constexpr int kWillRegroup = 121;
constexpr int kInTrouble = 122;
constexpr int kBringItBackUp = 124;
constexpr int kDelayedOffsides = 148;
constexpr int kNeedsToTagUp = 150;
constexpr int kTagsUp = 151;

// A period this close to its end leaves no time for the puck to be moved up the ice.
bool TooLateInPeriod(GameContext& ctx) { return ctx.game.clock.PeriodSecondsLeft <= 4 + ctx.dice.RollDie(3); }

// The breakout and its passes stay quiet after a clear over the glass or a shot off a clear.
bool PassGuardsFail(GameContext& ctx) {
    // The time test cuts off somewhere from 5 to 7 seconds: with 5 left it holds on any roll, with
    // 7 only on a 3, with 8 never. DescribeBreakout makes the same test with a die of its own, so
    // a breakout begun with 7 seconds left may still have its pass refused here.
    const Game& g = ctx.game;
    // The clock's die is rolled after a clear too.
    const bool late = TooLateInPeriod(ctx);
    return g.narration.ClearedOverGlass || IsClearShot(g.flow.PlayResult) || late;
}

// Is the slot's name that of an attacking skater at positions 1..5?
bool NamesAnOnIceSkater(const Game& g, int side, int slot) {
    // The match is made on the name, so a slot passes when its name equals that of a skater on the
    // ice, even if the two slot numbers differ.
    const std::string_view name = SlotName(g, side, slot);
    // An empty name is turned away first, or it would match an on-ice slot whose name is empty
    // too.
    if (name.empty()) return false;
    for (int pos = 1; pos <= 5; ++pos) {
        const int s = play::OnIce(g, side, pos);
        if (play::ValidSlot(s) && SlotName(g, side, s) == name) return true;
    }
    return false;
}

// A passer of the attacking side other than the receiver, drawn at positions 1..5.
int DrawPasser(GameContext& ctx, bool needStick) {
    // The result is a position, not a slot, and callers take 0 to mean that nobody qualified.
    // PickedReceiverName must be filled before the call, since the filter shuts the receiver out
    // by that name.
    const Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const std::string& receiver = g.narration.PickedReceiverName;
    return DrawPosition(ctx, kAnySkater, [&](int p) {
        const int slot = play::OnIce(g, off, p);
        return play::ValidSlot(slot) && SlotName(g, off, slot) != receiver &&
               (!needStick || HasStick(g, off, slot));
    });
}

// The passer's line "<passer> has control" and the puck holder he becomes; its line number.
int WritePasserLine(GameContext& ctx, int pos) {
    // pos must be a drawn position, never 0; both callers test for that. The passer stays the puck
    // holder only until the pass is written and the receiver's name replaces his, and
    // DescribePassBack reads him in between.
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const std::string_view passer = SlotName(g, off, play::OnIce(g, off, pos));
    const int n = OpenLine(ctx, off);
    Set(Line(ctx, n), passer, " ", PossessionPhrase(ctx));
    g.narration.PuckHolderName = passer;
    return n;
}

// Adds a remark about the receiver's last game when it was a big one: at least two goals, two
// assists or three points. One goal and one assist is not enough. Two goals and one assist give
// "he scored 2 goals with an assist last game".
void NoteLastGame(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    // Slot 0 stands for "not found". The receiver is known here only by name, so his slot is
    // looked up among the men on the ice.
    int slot = 0;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) {
        const int s = play::OnIce(g, off, pos);
        if (play::ValidSlot(s) && SlotName(g, off, s) == g.narration.PickedReceiverName) slot = s;
    }
    // The die is rolled whoever the receiver is and whatever his note shows.
    const bool oneInThree = ctx.dice.RollDie(3) == 1;
    // The test for slot 0 has to come before LastGameNoted is indexed with it. The order of the
    // other terms does not matter to the dice, because the roll is already made.
    if (slot == 0 || g.announce.LastGameNoted[off][slot] != 0 || !oneInThree || IsExhibition(g.Sides)) return;
    const core::PlayerRecord& p = play::Player(g, off, slot);
    const int goals = p.LastGameGoals;
    const int assists = p.LastGameAssists;
    if (!(goals + assists >= 3 || goals >= 2 || assists >= 2)) return;
    // The mark is set only once the remark is certain to be written, so a failed die leaves the
    // player open to it on a later pass, while a told remark is not repeated.
    g.announce.LastGameNoted[off][slot] = 1;
    std::string& s = Line(ctx, OpenLine(ctx));
    // With no goals the test above can only have passed on two or more assists, so the plural is
    // right without a further check.
    if (goals == 0) {
        s = "he tallied ";
        AppendNumber(s, assists);
        s += " assists";
    } else {
        if (goals == 1) {
            s = "he scored a goal";
        } else {
            s = "he scored ";
            AppendNumber(s, goals);
            s += " goals";
        }
        if (assists == 1) {
            s += " with an assist";
        } else if (assists > 1) {
            s += " and ";
            AppendNumber(s, assists);
            s += " assists";
        }
    }
    s += " last game";
}

}  // namespace

// Tells one breakout from start to end. The steps run in the order of the play, and nearly all of
// them are optional, so a call may add several lines or none. It gives up early when the period is
// almost over, when nobody can carry the puck, or after a tag-up.
void PuckNarration::DescribeBreakout(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    if (TooLateInPeriod(ctx)) return;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const Word result = g.flow.PlayResult;
    const Word call = g.flow.PlayCall;
    const int secondsLeft = g.clock.PeriodSecondsLeft;
    const std::string_view team = TeamName(ctx, off);

    // The carrier: the acting player after a turnover or clear, else one drawn, mostly a defenceman.
    if (nar.NewCarrierSlot == 0 && g.ice.ActingSlot > 0 &&
        (result == Word::ToDefense || result == Word::ToNeutral || result == Word::ToClear))
        nar.NewCarrierSlot = g.ice.ActingSlot;
    // A slot left over from an earlier play may belong to a man who has since gone off. Clearing
    // it to 0 sends the choice to the draw below.
    if (!NamesAnOnIceSkater(g, off, nar.NewCarrierSlot)) nar.NewCarrierSlot = 0;
    if (nar.NewCarrierSlot == 0) {
        const int pos = DrawPosition(ctx, kMostlyDefenceman, [&](int p) {
            const int slot = play::OnIce(g, off, p);
            return play::ValidSlot(slot) && HasStick(g, off, slot);
        });
        if (pos == 0) return;  // no skater with a stick to carry it: nothing to tell
        nar.NewCarrierSlot = play::OnIce(g, off, pos);
    }
    const std::string_view carrier = SlotName(g, off, nar.NewCarrierSlot);

    // The dice of each combined test are rolled whatever its other terms give.
    const bool opening = ctx.dice.RollDie(3) == 1;
    // The opening line needs equal numbers of skaters, a start in the defensive zone and the
    // one-in-three die.
    if (g.ice.SkatersOnIce[off] == g.ice.SkatersOnIce[def] && opening &&
        g.resolution.StartSituation == Word::DefenseZone) {
        std::string& s = Line(ctx, OpenLine(ctx));
        // The limits are running totals out of 70, so each wording's weight is the gap from the
        // limit before it: "sets up the breakout" covers 10 to 24, or 15 rolls, and the last one
        // covers 60 to 70, or 11. Changing one limit changes the weight of its neighbour too.
        const int r = ctx.dice.RollDie(70);
        if (r <= 9)
            Set(s, carrier, " has it in the defensive end");
        else if (r <= 24)
            Set(s, carrier, " sets up the breakout");
        else if (r <= 29)
            Set(s, carrier, " deep in the defensive zone");
        else if (r <= 39)
            Set(s, carrier, " in the defensive zone");
        else if (r <= 54)
            Set(s, carrier, " setting up the breakout");
        else if (r <= 59)
            Set(s, carrier, " behind the ", team, " net");
        else
            Set(s, carrier, " in his own zone");
        nar.PuckHolderName = carrier;
        AddSeparator(ctx);
    }

    // Both dice go into named values before the test, so the same number is rolled whether or not
    // the side has more skaters. With one line or none told the second always passes, with three
    // it needs a 3, and with four or more it cannot pass.
    const bool regroup = ctx.dice.RollDie(2) == 1;
    const bool fewLines = g.pbp.PbpLineCount <= ctx.dice.RollDie(3);
    if (g.ice.SkatersOnIce[off] > g.ice.SkatersOnIce[def] && regroup && fewLines)
        Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kBringItBackUp));

    // The comparison is strict, so rolls 1 to 19 pass, which is 19 in 100. Calls other than Clear
    // and Aggressive write nothing even then.
    const bool intent = ctx.dice.RollDie(100) < 20;
    const bool earlyLine = g.pbp.PbpLineCount <= ctx.dice.RollDie(3);  // rolled whatever the first die shows
    if (intent && earlyLine) {
        if (call == Word::Clear) {
            std::string& s = Line(ctx, OpenLine(ctx));
            Set(s, carrier, ctx.dice.RollDie(10) <= 3 ? " wants to clear it" : " looking to clear");
            nar.PuckHolderName = carrier;
        } else if (call == Word::Aggressive) {
            std::string& s = Line(ctx, OpenLine(ctx));
            Set(s, carrier, " ", Phrase(ctx, kLooksToMakeAPlay));
            nar.PuckHolderName = carrier;
        }
    }

    // Two separate rolls, each passing on 1 to 34, give 0, 1 or 2 passes; two come up about 12
    // times in 100. The figure is provisional, since the result and the starting zone may replace
    // it further down.
    int passes = 0;
    if (ctx.dice.RollDie(100) < 35) ++passes;
    if (ctx.dice.RollDie(100) < 35) ++passes;

    // A teammate caught over the line must tag up; nothing else of the breakout is told after it.
    if (ctx.dice.RollDie(200) == 1 && secondsLeft > 120 && call != Word::Clear &&
        g.ice.ExtraAttacker[def] == 0 && ctx.rules().Offsides == 0) {
        // Set before the pass back because the receiver pick reads it. The return at the end of
        // this branch skips the reset further down, so the flag is still true when the method ends
        // here.
        nar.BreakoutPassMade = true;
        // The pass back may write nothing if its own guards refuse it; the line about the player
        // over the line follows in either case.
        if (ctx.dice.RollDie(2) == 1) ctx.puckNarration.DescribePassBack(ctx);
        std::string& s = Line(ctx, OpenLine(ctx));
        const int r = ctx.dice.RollDie(4);
        if (r == 1)
            Set(s, team, " ", Phrase(ctx, kNeedsToTagUp));
        else if (r == 2)
            Set(s, Phrase(ctx, kDelayedOffsides));
        else
            Set(s, team, " has a player over the line");
        // One time in four a second line tells what the carrier does meanwhile. Out of ten, 1 to 3
        // retreat, 4 and 5 regroup, 6 to 8 circle back, and 9 and 10 are forced to turn.
        if (ctx.dice.RollDie(4) == 1) {
            std::string& t = Line(ctx, OpenLine(ctx));
            const int w = ctx.dice.RollDie(10);
            if (w <= 3)
                Set(t, Phrase(ctx, kRetreatsWithIt));
            else if (w <= 5)
                Set(t, team, " ", Phrase(ctx, kWillRegroup));
            else if (w <= 8)
                Set(t, Phrase(ctx, kCirclesBack));
            else
                t = "forced to turn back";
        }
        // When the result is ToDefense the story stops with the man still over the line, and no
        // tag-up is told.
        if (result != Word::ToDefense) Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kTagsUp));
        return;
    }

    // Forced back: the carrier passes back and turns away.
    int chance = 0;
    // Two stages keep this rare. A roll of 1 to 3 in 100 only sets the chance, and the roll after
    // it must then come in at 2 or less, about 6 breakouts in 10,000. The second test comes later
    // so that its 4 replaces the 2. A chance of 0 can never pass, since the die starts at 1.
    if (ctx.dice.RollDie(100) < 4 && secondsLeft > 120 && call != Word::Clear) chance = 2;
    if (ctx.dice.RollDie(100) < 4 && secondsLeft > 120 && call != Word::Clear &&
        StartsWith(result, WordHead::To))
        chance = 4;
    if (ctx.dice.RollDie(100) <= chance) {
        // Unlike the tag-up, this branch does not return, so the passes below can still follow the
        // line about turning back.
        ctx.puckNarration.DescribePassBack(ctx);
        std::string& s = Line(ctx, OpenLine(ctx));
        switch (ctx.dice.RollDie(5)) {
            case 1:
                s = "nowhere to go through center ice";
                break;
            case 2:
                s = "forced to turn back";
                break;
            case 3:
                Set(s, Phrase(ctx, kInTrouble));
                break;
            case 4:
                Set(s, Phrase(ctx, kCirclesBack));
                break;
            default:
                s = "nowhere to go";
                break;
        }
        std::string& t = Line(ctx, OpenLine(ctx, off));
        if (ctx.dice.RollDie(2) == 1)
            Set(t, Phrase(ctx, kRetreatsWithIt));
        else
            Set(t, team, " ", Phrase(ctx, kWillRegroup));
    }

    // These results throw away the passes rolled earlier. Two passes rolled before a Clear become
    // one on a 1 in 10 and none otherwise; ToNeutral allows one on 1 or 2.
    if (result == Word::Clear || result == Word::Offsides || result == Word::ToDefense)
        passes = ctx.dice.RollDie(10) == 1 ? 1 : 0;
    else if (result == Word::ToNeutral)
        passes = ctx.dice.RollDie(10) <= 2 ? 1 : 0;
    // This comes after the other adjustments so that a start in the neutral zone wins over all of
    // them.
    if (g.resolution.StartSituation == Word::NeutralZone) passes = 0;
    // Any value left from an earlier play or from the steps above is dropped here, so each branch
    // below decides for itself when the flag becomes true.
    nar.BreakoutPassMade = false;

    // The receiver pick reads BreakoutPassMade, so the order of these steps is the order of the play.
    if (passes > 0) {
        // After these three results the single pass can only go back; a pass ahead or a carry up
        // the ice is not told.
        if (result == Word::ToDefense || result == Word::ToNeutral || result == Word::Clear) {
            nar.BreakoutPassMade = true;
            ctx.puckNarration.DescribePassBack(ctx);
        } else if (secondsLeft >= 6) {
            const int r = ctx.dice.RollDie(10);
            // With one pass the ten rolls split into 2 for a pass back, 5 for a pass ahead and 3
            // for a carry.
            if (passes == 1) {
                nar.BreakoutPassMade = true;
                if (r <= 2)
                    ctx.puckNarration.DescribePassBack(ctx);
                else if (r <= 7)
                    ctx.puckNarration.DescribePassAhead(ctx);
                else
                    ctx.puckNarration.DescribeCarryUpIce(ctx);
            } else if (r <= 6) {
                // The pass back is made while the flag is still false and the pass ahead after it
                // is true, so the two receivers are picked under different conditions. In the
                // other branch the flag is already true for the pass back.
                ctx.puckNarration.DescribePassBack(ctx);
                nar.BreakoutPassMade = true;
                ctx.puckNarration.DescribePassAhead(ctx);
            } else {
                nar.BreakoutPassMade = true;
                ctx.puckNarration.DescribePassBack(ctx);
                ctx.puckNarration.DescribeCarryUpIce(ctx);
            }
        }
    }

    if (ctx.dice.RollDie(100) == 1) {
        std::string& s = Line(ctx, OpenLine(ctx, off));
        Set(s, nar.PuckHolderName, " ", Phrase(ctx, kInTrouble));
        // PuckHolderName may still be empty, and the sentence would then begin with the blank that
        // separates name and phrase.
        TrimInPlace(s);
        nar.PuckHolderName = g.ice.ActingPlayerName;
    }

    // All three dice are rolled after every result, whatever the others show.
    const bool oneIn200 = ctx.dice.RollDie(200) == 1;
    const bool oneIn150 = ctx.dice.RollDie(150) == 1;
    // The comparison is strict, unlike the earlier ones: no lines always passes, two lines need a
    // 3, and three or more never pass.
    const bool fewLinesForCheck = g.pbp.PbpLineCount < ctx.dice.RollDie(3);
    const bool checkOnTurnover = StartsWith(result, WordHead::To) && oneIn200;
    // A check on a turnover ignores how many lines there are; the one-in-150 check can follow any
    // result but needs a short telling.
    if (checkOnTurnover || (oneIn150 && fewLinesForCheck)) {
        nar.CheckedCarrierName = nar.PuckHolderName.empty() ? g.ice.ActingPlayerName : nar.PuckHolderName;
        // The defender has to be drawn before his name is copied, and both names are stored before
        // the check is told.
        ctx.participants.PickRandomDefender(ctx);
        nar.CheckingDefenderName = g.participants.RandomDefenderName;
        DescribeCarrierChecked(ctx);
        DescribeDekePastDefender(ctx);
    }

    bool loose = false;
    if (result != Word::ToDefense) {
        const bool oneIn25 = ctx.dice.RollDie(100) <= 4;
        // The die is on the left of the && so that it is rolled even when oneIn25 is false. Up to
        // three lines can pass: three need a 4, four or more cannot. A ToDefense result rolls
        // neither die.
        loose = g.pbp.PbpLineCount < ctx.dice.RollDie(4) && oneIn25;
    }
    if (loose) {
        // Lines are numbered from 1, so the count is also the index of the last line. The side is
        // stamped again after the battle, because the count may have moved on by then.
        g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = off;
        g.driver.PuckBattleSide = off;  // the carrier's side wins the battle
        ctx.shotNarration.DescribePuckBattle(ctx);
        g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = off;
    }
}

// Picks a receiver, names a passer first if little has been told, words the pass, and then moves
// the puck to the receiver by name, slot and marker. DescribePassBack follows the same path but
// leaves the slot and marker alone.
void PuckNarration::DescribePassAhead(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    if (PassGuardsFail(ctx)) return;
    PickPassReceiver(ctx);
    if (nar.PickedReceiverName.empty()) return;  // nobody to pass to
    const int off = g.flow.PuckSide;
    // This refers to the shared field and is not a copy, so picking another receiver while the
    // method runs would change the name in the sentences still to be written.
    const std::string& receiver = nar.PickedReceiverName;

    // Past two lines the passer is taken as known. If no teammate with a stick is found, the pass
    // is simply told without him.
    if (g.pbp.PbpLineCount <= 2) {
        const int pos = DrawPasser(ctx, true);
        if (pos != 0) WritePasserLine(ctx, pos);
    }

    const Word call = g.flow.PlayCall;
    const bool safeCall = call == Word::Safe || call == Word::Clear;
    // A pointer is used because one wording below needs two lines and moves it to the second.
    // phraseTo captures it by reference and so writes to the current line.
    std::string* s = &Line(ctx, OpenLine(ctx));
    auto phraseTo = [&](int kind) { Set(*s, Phrase(ctx, kind), " ", receiver); };
    switch (ctx.dice.RollDie(33)) {
        case 1:
            phraseTo(kPlayedAheadTo);
            break;
        case 2:
            phraseTo(kSafelyTo);
            break;
        case 3:
            // The headman wording is withheld from receivers at positions 4 and 5, who get a plain
            // sentence instead.
            if (nar.PickedReceiverPosition == 4 || nar.PickedReceiverPosition == 5)
                Set(*s, "plays it to ", receiver);
            else
                phraseTo(kHeadmanPassTo);
            break;
        case 4:
            phraseTo(kAlongTheBoardsTo);
            break;
        case 5:
            // The call colours this roll and the next: an aggressive side gets the bold wording, a
            // safe or clearing one the cautious wording, and the rest a neutral one.
            if (call == Word::Aggressive)
                phraseTo(kLongPassTo);
            else if (safeCall)
                phraseTo(kSafelyTo);
            else
                Set(*s, "moves the puck to ", receiver);
            break;
        case 6:
            if (call == Word::Aggressive)
                phraseTo(kRiskyPassTo);
            else if (safeCall)
                Set(*s, "played ahead along the boards to ", receiver);
            else
                Set(*s, "passed ahead to ", receiver);
            break;
        case 7:
            *s = "sent ahead to open ice";
            s = &Line(ctx, OpenLine(ctx));
            Set(*s, "picked up by ", receiver);
            break;
        case 8:
            Set(*s, "able to chip the puck to ", receiver);
            break;
        case 9:
            Set(*s, "chipped on ahead to ", receiver);
            break;
        case 10:
            Set(*s, "rink-wide pass to ", receiver);
            break;
        case 11:
            Set(*s, "slides it on ahead to ", receiver);
            break;
        case 12:
            Set(*s, "slides it to ", receiver);
            break;
        case 13:
            Set(*s, receiver, " receives the puck");
            break;
        case 14:
            Set(*s, receiver, " gets the puck off the boards");
            break;
        case 15:
            Set(*s, "played along the wall to ", receiver);
            break;
        case 16:
            Set(*s, "drop pass for ", receiver);
            break;
        case 17:
            Set(*s, "the puck is played to ", receiver);
            break;
        case 19:
            Set(*s, "pass gets through to ", receiver);
            break;
        case 20:
            Set(*s, "breakout pass to ", receiver);
            break;
        case 21:
            Set(*s, "long breakout pass to ", receiver);
            break;
        case 22:
            Set(*s, "passed out of the zone to ", receiver);
            break;
        case 23:
            Set(*s, "passed ahead to ", ReceiverWithinLine(ctx), " in the neutral zone");
            break;
        case 24:
            Set(*s, receiver, " receives a pass by the bench");
            break;
        case 25:
            Set(*s, "moved out with a pass to ", receiver);
            break;
        case 26:
            Set(*s, "to ", ReceiverWithinLine(ctx), " at center");
            break;
        case 27:
            Set(*s, "to ", ReceiverWithinLine(ctx), " in the neutral zone");
            break;
        case 28:
            Set(*s, "saucer pass to ", receiver);
            break;
        case 29:
            Set(*s, "hard pass to ", receiver);
            break;
        case 30:
            Set(*s, "long saucer pass to ", receiver);
            break;
        case 31:
            Set(*s, "stretch pass to ", receiver);
            break;
        default:  // 18, 32, 33
            Set(*s, "to ", receiver);
            break;
    }
    // Read after the switch, since the "open ice" wording has opened a second line and the side
    // belongs on the last one.
    const int last = g.pbp.PbpLineCount;
    g.pbp.PbpLineSides[static_cast<std::size_t>(last)] = off;
    nar.PuckHolderName = receiver;
    // Without a known position the acting slot and the marker stay with the man who had them; only
    // the holder's name changes.
    if (nar.PickedReceiverPosition > 0) {
        const int slot = play::OnIce(g, off, nar.PickedReceiverPosition);
        g.ice.ActingSlot = slot;
        nar.PuckMarkerSlot = slot;
        nar.PuckMarkerPosition = nar.PickedReceiverPosition;
    }

    // Right after a ".." the pass becomes the receiver's possession line.
    if (last >= 2 && LineBefore(ctx, last) == "..") {
        Set(Line(ctx, last), nar.PuckHolderName, " ", PossessionPhrase(ctx));
        g.pbp.PbpLineSides[static_cast<std::size_t>(last)] = off;
        // If center ice has not been told yet, the line just rewritten is withdrawn and
        // DescribePossession tells the possession instead. The receiver stands in as the acting
        // player for that call, and the saved name is put back after it.
        if (!nar.CenterIceNarrated) {
            nar.SavedActingName = g.ice.ActingPlayerName;
            g.ice.ActingPlayerName = receiver;
            WithdrawLine(ctx);
            // This relies on the acting slot having been moved to the receiver above.
            nar.PossessionNamedSlot = g.ice.ActingSlot;
            nar.PossessionNamedSide = off;
            ctx.flowNarration.DescribePossession(ctx);
            g.ice.ActingPlayerName = nar.SavedActingName;
        }
    }

    // Comes last so that the remark's "he" follows the sentence naming the receiver.
    NoteLastGame(ctx);
}

// Tells a pass back or sideways. It changes the puck holder but not the acting slot, and it adds
// no remark about the last game.
void PuckNarration::DescribePassBack(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    if (PassGuardsFail(ctx)) return;
    PickPassReceiver(ctx);
    if (nar.PickedReceiverName.empty()) return;  // nobody to pass to
    const int off = g.flow.PuckSide;
    const std::string& receiver = nar.PickedReceiverName;

    // Zero means that no line has been chosen yet. If the line before already names the passer,
    // the line just written for him is reused: after "A sets up the breakout", the line "A has
    // control" is overwritten with "to B".
    int n = 0;  // the line the pass is written on
    if (g.pbp.PbpLineCount <= 2) {
        int pos = DrawPasser(ctx, true);
        if (pos == 0) pos = DrawPasser(ctx, false);  // every teammate has lost his stick: any of them
        if (pos != 0) {
            const int p = WritePasserLine(ctx, pos);
            // A passer named at the edge of the line before needs no line of his own.
            if (p >= 2 && NamedAtEdge(LineBefore(ctx, p), nar.PuckHolderName)) n = p;
        }
    }
    if (n == 0) n = OpenLine(ctx);
    std::string* s = &Line(ctx, n);
    auto phraseTo = [&](int kind) { Set(*s, Phrase(ctx, kind), " ", receiver); };
    const std::string_view team = TeamName(ctx, off);
    // Each wording has one roll in twenty, and the default answers to 20 alone.
    switch (ctx.dice.RollDie(20)) {
        case 1:
            phraseTo(kLeavesItFor);
            break;
        case 2:
            phraseTo(kSafelyTo);
            break;
        case 3:
            Set(*s, "to ", receiver);
            break;
        case 4:
            phraseTo(kAlongTheBoardsTo);
            break;
        case 5:
            *s = "sent back safely to open ice";
            s = &Line(ctx, OpenLine(ctx));
            Set(*s, "picked up by ", receiver);
            break;
        case 6:
            phraseTo(kPassedBackTo);
            break;
        case 7:
            Set(*s, "able to chip it back to ", receiver);
            break;
        case 8:
            Set(*s, "chipped back along the boards to ", receiver);
            break;
        case 9:
            Set(*s, "to ", ReceiverWithinLine(ctx), " behind the ", team, " net");
            break;
        case 10:
            Set(*s, "to ", ReceiverWithinLine(ctx), " behind the ", team, " goal");
            break;
        case 11:
            Set(*s, "back to ", ReceiverWithinLine(ctx), " behind the ", team, " net");
            break;
        case 12:
            Set(*s, "slides it to ", receiver);
            break;
        case 13:
            Set(*s, receiver, " receives the puck");
            break;
        case 14:
            Set(*s, receiver, " gets the puck off the boards");
            break;
        case 15:
            Set(*s, "plays it along the wall to ", receiver);
            break;
        case 16:
            Set(*s, "left back for ", receiver);
            break;
        case 17:
            Set(*s, "able to play the puck to ", receiver);
            break;
        case 18:
            Set(*s, "able to play the puck back to ", receiver);
            break;
        case 19:
            Set(*s, "his pass gets through to ", receiver);
            break;
        default:
            Set(*s, "turns and steers it back for ", receiver);
            break;
    }
    const int last = g.pbp.PbpLineCount;
    g.pbp.PbpLineSides[static_cast<std::size_t>(last)] = off;
    nar.PuckHolderName = receiver;
    // At least two lines are needed for there to be one before the pass. After a ".." the pass
    // wording gives way to the receiver's possession, here without a call to DescribePossession.
    if (last >= 2 && LineBefore(ctx, last) == "..") {
        std::string& t = Line(ctx, last);
        Set(t, receiver, " ", PossessionPhrase(ctx));
        TrimInPlace(t);
        g.pbp.PbpLineSides[static_cast<std::size_t>(last)] = off;
    }
}

}  // namespace engine
