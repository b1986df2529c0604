// The narration of the puck leaving a zone and of the whistles on the lines: a forced clear, a
// clear or dump-in, a clear over the glass, icing, offside and the two-line pass.
#include "engine/narration/FlowNarration.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"

namespace engine {

using namespace narration;

namespace {

// Tells how the puck is cleared, dumped in or stopped by a whistle, in two layers: one summary
// sentence and a few play-by-play lines tagged with a side and a kind. The clears often open a
// line before rolling for its words, and TakeBack withdraws it when the roll wants none.
// DescribeIcing reuses the summary sentence the step already has, so it belongs after the clear or
// miss it replaces. DescribeOffside opens its own and calls on PuckNarration for the zone entry.
constexpr int kAtCenterIce = 21;
constexpr int kClearHeadmanPassTo = 68;
constexpr int kClearLongPassTo = 72;
constexpr int kComesBackOutToCenter = 82;
constexpr int kClearsIt = 138;
constexpr int kClearsItToNeutral = 139;
constexpr int kClearedBackToNeutral = 140;
constexpr int kOffTheGlassAndOut = 141;
constexpr int kSentBackOut = 142;
constexpr int kAllTheWayDown = 143;
constexpr int kIcing = 144;
constexpr int kOffsides = 145;
constexpr int kComesAcrossOffsides = 146;
constexpr int kTwoLinePass = 147;
constexpr int kIcingWavedOff = 152;
constexpr int kClearWhistle = 2;
constexpr int kIcingAllowed = 2;  // the league's icing rule lets the puck go down the ice
constexpr int kTouchUpIcing = 0;
constexpr int kHybridIcing = 3;

void SetKind(GameContext& ctx, int n, int kind) {
    ctx.game.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kind;
}
void SetSide(GameContext& ctx, int n, int side) {
    ctx.game.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
}

// Takes back the line just opened (a refused line was never counted) and returns the line now last.
int TakeBack(GameContext& ctx, int opened) {
    // A refused line comes back as 0. Withdrawing then would remove an earlier line that has to
    // stay.
    if (opened != 0) WithdrawLine(ctx);
    return ctx.game.pbp.PbpLineCount;
}

// The clear line at even strength (rolls 1..23) or otherwise (1..25, the first three and the last
// five worded as a plain clear).
void WriteClearLine(GameContext& ctx, std::string& s, bool even) {
    const std::string& carrier = ctx.game.ice.ActingPlayerName;
    const std::string_view team = TeamName(ctx, ctx.game.flow.PuckSide);
    // At even strength 22 and 23 reach the default, "forced to clear it". Otherwise 22 to 25 do,
    // and there the default reads "clears it", the same as roll 21.
    const int r = ctx.dice.RollDie(even ? 23 : 25);
    switch (r) {
        case 1:
            Set(s, carrier, even ? " forced to clear the puck" : " clears the puck");
            break;
        case 2:
            Set(s, carrier, even ? " just gets it out" : " gets it out");
            break;
        case 3:
            Set(s, carrier, even ? " just " : " ", Phrase(ctx, kClearsIt));
            break;
        case 4:
            Set(s, carrier, " ", Phrase(ctx, kOffTheGlassAndOut));
            break;
        case 5:
            Set(s, Phrase(ctx, kSentBackOut));
            break;
        case 6:
            Set(s, carrier, " sends it back out");
            break;
        case 7:
            Set(s, carrier, " sends it clear");
            break;
        case 8:
            Set(s, carrier, " clears the zone");
            break;
        case 9:
            Set(s, carrier, " chips it back out");
            break;
        case 10:
            Set(s, carrier, " flips it out of the zone");
            break;
        case 11:
            s = "the puck moves back out of the zone";
            break;
        case 12:
            s = "the puck is moved back out";
            break;
        case 13:
            Set(s, carrier, " turns and shoots it back out");
            break;
        case 14:
            Set(s, carrier, " gets it out along the boards");
            break;
        case 15:
            Set(s, "sent clear of the ", team, " zone");
            break;
        case 16:
            s = "sent around the boards and back out";
            break;
        case 17:
            Set(s, "cleared back across the ", team, " line");
            break;
        case 18:
            Set(s, "sent back out of the ", team, " zone");
            break;
        case 19:
            Set(s, "cleared out of trouble by ", carrier);
            break;
        case 20:
            Set(s, "cleared back to safety by ", carrier);
            break;
        case 21:
            Set(s, carrier, " clears it");
            break;
        default:
            Set(s, carrier, even ? " forced to clear it" : " clears it");
            break;
    }
}

// Writes over whatever the line holds. Four of the thirteen wordings name the carrier and nine do
// not.
void WriteDumpLine(GameContext& ctx, std::string& s) {
    const std::string& carrier = ctx.game.ice.ActingPlayerName;
    static constexpr std::string_view kNameless[] = {
        "soft dump to the corner",     "played deep in attacking zone", "sent in deep around the boards",
        "sent deep to the end boards", "shot deep in the zone",         "flipped into the corner",
        "dumped into the corner",      "shot around the boards",        "played into the corner",
    };
    // Rolls 4 to 12 pick from the nine nameless sentences, 4 giving index 0 and 12 giving index 8.
    // A sentence added to the table needs the die, the limit of 12 and the last case moved along
    // with it.
    const int r = ctx.dice.RollDie(13);
    if (r == 1)
        Set(s, carrier, " dumps it in");
    else if (r == 2)
        Set(s, carrier, " gets it deep");
    else if (r == 3)
        Set(s, carrier, " sends it in");
    else if (r <= 12)
        s = kNameless[r - 4];
    else
        Set(s, carrier, " just gets it deep");
}

}  // namespace

// Tells a clear made under pressure. The sentences speak of the clearing team, while the lines are
// stamped with the puck side, and the two can differ.
void PuckNarration::DescribeForcedClear(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    // The clearing team is the defending side of the play. A loose puck's clear hands the puck
    // side to the clearing team for its lines while the defending side stays, so the clearing
    // team is not simply the side other than the puck side.
    const int clearing = play::ValidSide(g.flow.DefendingSide) ? g.flow.DefendingSide : play::OtherSide(off);
    const std::string_view team = TeamName(ctx, clearing);
    const int summary = OpenSummaryLine(ctx);
    Set(SummaryLine(ctx, summary), team,
        g.flow.PlaySituation == Word::DefenseZone ? " clears the puck all the way down"
                                                  : " clears the puck to the neutral zone");
    // The shortest telling ends with the summary, before any wording is rolled. A null setup
    // counts as a longer telling.
    if (ctx.setup != nullptr && ctx.setup->PbpLength == 1) {
        SetSide(ctx, summary, off);
        return;
    }
    // The line is opened before the roll, so the two rolls that want no new line must give it
    // back.
    const int n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    const int r = ctx.dice.RollDie(10);
    if (r == 6 || r == 7) {
        // No line of its own: the last line becomes the puck coming back out.
        const int last = TakeBack(ctx, n);
        // From here the index is that of the earlier line, whose text and side are both replaced.
        SetSide(ctx, last, off);
        Line(ctx, last) = r == 6 ? "gets it back but can't hold the zone" : "the puck bounces back to center";
        return;
    }
    switch (r) {
        case 1:
            s = "he's forced to clear the puck";
            break;
        case 2:
            Set(s, team, " just gets it out");
            break;
        case 3:
            Set(s, team, " just ", Phrase(ctx, kClearsIt));
            break;
        case 4:
            Set(s, team, " ", Phrase(ctx, kOffTheGlassAndOut));
            // Returning here skips the sound set after the switch.
            return;  // played off the glass: no pass sound
        case 5:
            Set(s, Phrase(ctx, kSentBackOut));
            // Half the time the first sentence is replaced by one about the puck coming out to
            // center, so the line still holds a single sentence.
            if (ctx.dice.RollDie(2) == 1) Set(s, Phrase(ctx, kComesBackOutToCenter));
            break;
        case 8:
            Set(s, "chipped back out by ", team);
            break;
        case 9:
            s = "moved back out of harm's way";
            break;
        default:
            s = "steered back out of the zone";
            break;
    }
    SetKind(ctx, n, kPassSound);
}

// Tells a clear when the play began in the side's own zone and a dump-in when it began elsewhere.
// A puck over the glass is dealt with before either and ends the telling.
void PuckNarration::DescribeClearOrDump(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    // Both exits come before any flag or line is touched, so a skipped call leaves the state as it
    // was.
    if (g.flow.PlayResult == Word::ClearGoal || g.driver.ZoneAdvanceNote[0] == 1) return;
    nar.SetupPassFlags[1] = 1;
    nar.HitOnPlay = false;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const std::string_view team = TeamName(ctx, off);
    const std::string& carrier = g.ice.ActingPlayerName;
    const bool fromOwnZone = g.resolution.StartSituation == Word::DefenseZone;

    std::string& summary = SummaryLine(ctx, OpenSummaryLine(ctx));
    // The starting zone is tested first, so a dump-in keeps its summary whatever the other fields
    // hold. PlaySituation then tells a clear that stopped in the neutral zone from one that went
    // the length of the ice.
    if (!fromOwnZone)
        Set(summary, team, " dumps the puck in, recovered by ", TeamName(ctx, def));
    else if (nar.ClearedOverGlass)
        Set(summary, team, " clears the puck over the glass");
    else
        Set(summary, team,
            g.flow.PlaySituation == Word::NeutralZone ? " clears the puck to the neutral zone"
                                                      : " clears the puck all the way down");

    if (nar.ClearedOverGlass) {
        Set(Line(ctx, OpenLine(ctx)), carrier, " clears it");
        Line(ctx, OpenLine(ctx)) = "and it's over the glass";
        // By now the clear and the glass have been told. Going on would add the line "no penalty"
        // to a play that has one.
        if (g.flow.PlayResult == Word::Penalty) return;  // the penalty narration takes it from here
        const int n = OpenLine(ctx, off, kClearWhistle);
        Line(ctx, n) = "the puck was deflected out of play";
        Line(ctx, OpenLine(ctx, PossessionSide(g))) = "no penalty";
        return;
    }

    if (!fromOwnZone) {
        const int n = OpenLine(ctx);
        std::string& s = Line(ctx, n);
        WriteDumpLine(ctx, s);
        const int chosen = g.ice.ChosenSlot;
        // The range is tested first, and the && keeps SpotCodes from being read with a slot
        // outside it.
        const bool behindTheNet = chosen >= 1 && chosen <= kOnIcePositions &&
                                  g.ice.SpotCodes[static_cast<std::size_t>(chosen)] == 1;
        // When all three conditions hold, the dump line just written is replaced in place. Its die
        // has been rolled by then, so this case uses one more roll than a plain dump.
        if (g.flow.CallSituation == Word::OffenseZone && g.flow.PlayCall == Word::Clear && behindTheNet) {
            static constexpr std::string_view kIntoTheCorner[] = {
                "chips the puck to the corner",       "sends it to the corner",
                "played safely to the corner",        "played back off the end boards",
                "plays the puck into the far corner", "chipped back behind the net",
            };
            // Rolls 1 to 6 map to table entries 0 to 5; 7 and 8 give the sentence with the
            // carrier's name, a quarter of the time.
            const int r = ctx.dice.RollDie(8);
            if (r <= 6)
                s = kIntoTheCorner[r - 1];
            else
                Set(s, carrier, " leaves the puck in deep");
        }
        // The kind is set after the wording is settled, so it covers the dump line and its
        // replacement alike.
        SetKind(ctx, n, kPassSound);
        Line(ctx, OpenLine(ctx, off)) = "and they give up possession";
        return;
    }

    const bool even = g.ice.SkatersOnIce[off] == g.ice.SkatersOnIce[def];
    const int clearLine = OpenLine(ctx, off);
    WriteClearLine(ctx, Line(ctx, clearLine), even);
    SetKind(ctx, clearLine, kPassSound);
    const Word previous = g.flow.PreviousResult;
    // With unequal numbers, a puck just won or cleared and little told so far, the line before the
    // clear is rewritten to show the carrier in possession. It replaces text and opens nothing, so
    // the count stays the same.
    if (!even &&
        (previous == Word::Clear || previous == Word::ToClear || StartsWith(previous, WordHead::To)) &&
        g.pbp.PbpLineCount <= 2) {
        const int before = clearLine >= 1 ? clearLine - 1 : 0;
        std::string& b = Line(ctx, before);
        Set(b, carrier, " ", PossessionPhrase(ctx));
    }

    const int n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    if (g.flow.PlaySituation == Word::NeutralZone) {
        // Only rolls 1 to 4 and 11 keep the extra line. Of the other fifteen, 5 to 7 and 8 to 10
        // reword the line before, and 12 to 20 leave it as it stands.
        const int r = ctx.dice.RollDie(20);
        if (r == 1) {
            Set(s, "it's played ", PhraseLowVariant(ctx, kAtCenterIce));
        } else if (r == 2) {
            s = "recovered in the neutral zone";
        } else if (r == 3) {
            Set(s, TeamName(ctx, def), " gets it near center");
        } else if (r == 4) {
            s = "makes it out to the neutral zone";
        } else if (r == 11) {
            // Roll 11 has to be caught before the last branch, which would otherwise take the line
            // back.
            s = "nice play to stop it near center";
        } else {
            // No line of where it went; now and then the clear line says it instead.
            const int last = TakeBack(ctx, n);
            if (r <= 7)
                Set(Line(ctx, last), Phrase(ctx, kClearsItToNeutral));
            else if (r <= 10)
                Set(Line(ctx, last), Phrase(ctx, kClearedBackToNeutral));
        }
        return;
    }
    // Five of the seven rolls describe the long trip; 6 and 7 withdraw the line, so the clear
    // stands alone.
    switch (ctx.dice.RollDie(7)) {
        case 1:
            s = "it goes all the way down";
            break;
        case 2:
            s = "and all the way down";
            break;
        case 3:
            s = "all the way to the other end";
            break;
        case 4:
            s = "makes it all the way down";
            break;
        case 5:
            Set(s, Phrase(ctx, kAllTheWayDown));
            break;
        default:
            TakeBack(ctx, n);
            break;
    }
    // A short-handed side may ice the puck: a linesman can wave the icing off.
    const auto& skaters = g.ice.SkatersOnIce;
    const auto& extra = g.ice.ExtraAttacker;
    if (ctx.dice.RollDie(100) < 30 && !g.marks.IcingCalled && skaters[off] < skaters[def] &&
        skaters[off] - extra[off] == skaters[def] - extra[def] && ctx.rules().Icing != kIcingAllowed)
        Set(Line(ctx, OpenLine(ctx, off)), Phrase(ctx, kIcingWavedOff));
}

// Replaces the step's last summary sentence with the icing call and adds one whistle line. The
// call is told against the side that has the puck.
void FlowNarration::DescribeIcing(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    // The icing sentence takes the place of the clear or miss sentence of the step; a step that
    // has none yet gets one, so the call is never lost.
    int summary = g.pbp.EventSummaryCount;
    if (summary < 1) summary = OpenSummaryLine(ctx);
    Set(SummaryLine(ctx, summary), "icing called against ", TeamName(ctx, off));
    // The count is taken before the icing line is opened, so it points to the line told just
    // before the whistle.
    g.narration.IcingVideoLine = g.pbp.PbpLineCount;
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    // One time in six the wording follows the league's rule; otherwise a general icing phrase is
    // used.
    if (ctx.dice.RollDie(6) == 1) {
        const int r = ctx.dice.RollDie(10);
        const int rule = ctx.rules().Icing;
        // Under touch-up icing rolls 1 and 2, 3 and 4, and 5 to 10 give the three sentences. A
        // rule that is neither touch-up nor hybrid falls to the last branch, where the puck
        // crossing the line is enough.
        if (rule == kTouchUpIcing)
            s = r <= 2   ? "they touch it for icing"
                : r <= 4 ? "icing called on the touch up"
                         : "touched up for icing";
        else if (rule == kHybridIcing)
            s = r <= 2 ? "and icing is called" : "icing is called";
        else
            s = r <= 3 ? "icing called as it crosses the line" : "crosses the line for icing";
    } else {
        Set(s, Phrase(ctx, kIcing));
    }
    SetKind(ctx, n, kClearWhistle);
}

// Tells the whistle either as a two-line pass or as an ordinary offside. The summary is opened
// first and filled at the end of whichever path is taken, through the index kept here.
void FlowNarration::DescribeOffside(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const std::string_view team = TeamName(ctx, off);
    const int summary = OpenSummaryLine(ctx);

    // Rolled before the rule is looked at, so leagues with and without the two-line rule use the
    // same number of dice up to this point.
    const int twoLine = ctx.dice.RollDie(20);
    if (ctx.rules().NoTwoLinePass == 1 && twoLine == 1) {
        nar.TwoLinePassCalled = true;
        // The pass line is opened before the receiver is known and given back if he turns out to
        // have no name.
        const int n = OpenLine(ctx);
        PickPassReceiver(ctx);
        const int r = ctx.dice.RollDie(10);
        // Rolls 1 and 2 give the plain pass, 3 and 4 the headman pass and 5 to 10 the long one,
        // which makes it the likeliest.
        const int kind = r <= 2 ? kPassesToKind : r <= 4 ? kClearHeadmanPassTo : kClearLongPassTo;
        // The name is looked up from the picked position among the men now on the ice rather than
        // taken from PickedReceiverName.
        const std::string_view receiver = SlotName(g, off, play::OnIce(g, off, nar.PickedReceiverPosition));
        if (receiver.empty()) {
            TakeBack(ctx, n);  // nobody on the ice took the pass: only the whistle is told
        } else {
            Set(Line(ctx, n), Phrase(ctx, kind), " ", receiver);
            SetKind(ctx, n, kPassSound);
        }
        const int w = OpenLine(ctx);
        Set(Line(ctx, w), Phrase(ctx, kTwoLinePass));
        SetKind(ctx, w, kClearWhistle);
        Set(SummaryLine(ctx, summary), team, " called for a 2 line pass");
        g.marks.OffsideWaived = false;  // the next entry is told again after any offside whistle
        return;
    }

    // The entry over the line is told before the whistle, so the lines follow the order of the
    // play.
    ctx.puckNarration.DescribeBlueLineEntry(ctx);
    g.marks.OffsideWaived = false;
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    // Rolls 1 to 4 choose the phrase about coming across, 5 to 10 the general one.
    Set(s, Phrase(ctx, ctx.dice.RollDie(10) < 5 ? kComesAcrossOffsides : kOffsides));
    // A phrase ending in "offsides" gives way to a fixed sentence. The text is trimmed for the
    // test only, so blanks at its end do not hide the match.
    if (Trim(s).ends_with("offsides")) s = "offside is called";
    Set(SummaryLine(ctx, summary), "offside called against ", team);
    SetKind(ctx, n, kClearWhistle);
}

}  // namespace engine
