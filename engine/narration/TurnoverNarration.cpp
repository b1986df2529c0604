// The narration of the puck changing hands: turnovers, the forecheck winning the puck back, and
// the breaking of a defender's stick.
#include <string_view>

#include "engine/game/OnIce.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

using namespace narration;

namespace {

// Arguments for Phrase, which supplies the wording. The code below puts a name before or after it,
// so a phrase has to fit the side its name stands on: the name follows kPokedAwayBy and kStolenBy
// but comes before kStealsIt.
constexpr int kPokedAwayBy = 177;
constexpr int kStealsIt = 190;
constexpr int kLostThePuck = 123;
constexpr int kInTrouble = 122;
constexpr int kTakesItAway = 182;
constexpr int kBadPass = 80;
constexpr int kPicksItOff = 189;
constexpr int kTurnoverSlapShot = 32;
constexpr int kStolenBy = 176;

// Tells whether a line already has the name at either end, so that the next line can drop it or
// say "he". "stolen by Smith" matches Smith; a name in the middle does not count.
bool StartsOrEndsWith(std::string_view line, std::string_view name) {
    // An empty name would match every line, and a name longer than the line would make the size
    // subtraction below wrap around, so both give false.
    if (name.empty() || line.size() < name.size()) return false;
    return line.substr(0, name.size()) == name || line.substr(line.size() - name.size()) == name;
}

// Fills the speech entry with the same number as the line. Call it after the last change to the
// text, since later rewrites of the line are not passed on from here.
void Speak(GameContext& ctx, int n) {
    ctx.game.pbp.PbpSpeechLines[static_cast<std::size_t>(n)] = Line(ctx, n);
}

// The player now holding the puck after a giveaway: a "to " line unless he is named already.
void AppendReceiverLine(GameContext& ctx) {
    Game& g = ctx.game;
    const std::string& name = g.ice.ActingPlayerName;
    int r = g.pbp.PbpLineCount;
    if (r >= 1 && Line(ctx, r).rfind("delayed penalty", 0) == 0) --r;
    // The r < 1 test comes first so that no line is read when there is none. At least two lines
    // are needed up to r, and a last line opening with ".." ends the routine.
    if (r < 1 || Line(ctx, g.pbp.PbpLineCount).rfind("..", 0) == 0 || r < 2 || name.empty()) return;
    bool named = false;
    for (int k = r; k >= 1 && k >= r - 2; --k) named = named || Line(ctx, k).find(name) != std::string::npos;
    if (!named) Set(Line(ctx, OpenLine(ctx)), "to ", name);
    if (LineBefore(ctx, g.pbp.PbpLineCount) == ".." && g.pbp.PbpLineCount <= 5) {
        WithdrawLine(ctx);
        if (g.flow.PlayResult == Word::ToNeutral) {
            ctx.puckNarration.DescribeSkateToCenter(ctx);
        } else {
            // The slot and side are stored before the call so that DescribePossession runs with
            // the acting player in place.
            g.narration.PossessionNamedSlot = g.ice.ActingSlot;
            g.narration.PossessionNamedSide = g.flow.PuckSide;
            ctx.flowNarration.DescribePossession(ctx);
        }
        // name is a reference, so this stores the acting player's name as it stands after the
        // calls above.
        g.narration.PuckHolderName = name;
    }
}

}  // namespace

// Writes the summary first, then the play-by-play lines. Dump-ins, failed penetrations and PlayTo
// calls leave early and skip the closing side marks; the other turnovers go through the switch on
// the kind. Here off is the side losing the puck and def the side gaining it.
void PuckNarration::DescribeTurnover(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    g.flow.DefendingSide = def;
    const std::string& actor = g.ice.ActingPlayerName;
    // Without a setup the play-by-play counts as not short.
    const bool shortPbp = ctx.setup != nullptr && ctx.setup->PbpLength == 1;

    const int summaryIndex = OpenSummaryLine(ctx);
    std::string& summary = SummaryLine(ctx, summaryIndex);
    // This is a shared work string, not a local one. The cases below that use it build their
    // summary before they call other narration routines, and that order keeps the place
    // independent of what those calls do to the string.
    std::string& place = nar.WorkText;
    const Word result = g.flow.PlayResult;
    // Each text brings its own leading space or comma, so it can be joined straight to a word:
    // "turnover, odd man rush" or "giveaway by Smith in the neutral zone".
    if (result == Word::ToNeutral)
        place = " in the neutral zone";
    else if (result == Word::ToDefense)
        Set(place, " in the ", TeamName(ctx, off), " zone");
    else if (result == Word::ToRush)
        place = ", odd man rush";
    else
        Set(place, " in the ", TeamName(ctx, def), " zone");
    // This is the fallback. Giveaways, hits and takeaways replace it with a fuller summary, while
    // a lost puck and a PlayTo turnover keep it.
    Set(summary, "turnover", place);

    if (nar.DumpInTurnover) {
        Set(summary, TeamName(ctx, off), " dumps the puck in, recovered by ", TeamName(ctx, def));
        return;
    }
    if (g.flow.PlayCall == Word::Penetrate) {
        Set(summary, actor, " failed to penetrate against ", g.participants.CoverName);
        return;
    }
    if (shortPbp) g.pbp.PbpLineSides[static_cast<std::size_t>(summaryIndex)] = def;

    // It has to stay a reference: PickTakeawayPlayer runs further down, and the lines must use the
    // name held after that call.
    const std::string& taker = g.participants.TakeawayName;
    // Replaces the whole line with a version giving the taker's first and short names.
    // TakeawaySlot must already hold a slot of the def side.
    auto takerFirstAndShort = [&](std::string& s) {
        const core::PlayerRecord& p = play::Player(g, def, g.participants.TakeawaySlot);
        Set(s, Phrase(ctx, kPokedAwayBy), " ", Trim(p.FirstName), " ", Trim(p.ShortName));
    };

    if (g.flow.PlayCall == Word::PlayTo) {
        ctx.participants.PickTakeawayPlayer(ctx);
        // The pick above is made even when the hit has been told; only the line is left out.
        if (nar.HitNarrated) return;
        const int n = OpenLine(ctx, def);
        std::string& s = Line(ctx, n);
        // Rolls of 1 and 2 give the poke, 3 and 4 the steal, and the other six name the player who
        // lost the puck.
        const int r = ctx.dice.RollDie(10);
        if (r <= 2)
            Set(s, Phrase(ctx, kPokedAwayBy), " ", taker);
        else if (r <= 4)
            Set(s, taker, " ", Phrase(ctx, kStealsIt));
        else
            Set(s, actor, " ", Phrase(ctx, kLostThePuck));
        // One time in ten the text just chosen is thrown away for one with the taker's first name,
        // and half of those change again, so takerFirstAndShort is used in 1 of 20.
        if (ctx.dice.RollDie(10) == 1) {
            const core::PlayerRecord& p = play::Player(g, def, g.participants.TakeawaySlot);
            // The first name is trimmed: its padding would open a gap in the line.
            Set(s, Trim(p.FirstName), " ", g.Sides.SlotNames[def][g.participants.TakeawaySlot], " ",
                Phrase(ctx, kStealsIt));
            if (ctx.dice.RollDie(2) == 1) takerFirstAndShort(s);
        }
        Speak(ctx, n);
        return;
    }

    // Breaking out of a case leads to the ending below, so every kind gets the closing side marks,
    // even when its case adds no line.
    switch (nar.Turnover) {
        case TurnoverKind::Lost: {
            // A hit already told stands as the account of the loss, so no line is added and no die
            // is rolled.
            if (nar.HitOnPlay && nar.HitNarrated) break;
            // One time in twenty a line about the boards or the corner comes first, except when
            // the clear is an icing. The line about the loss still follows it.
            if (ctx.dice.RollDie(20) == 1 && ctx.game.driver.ClearDestination != Word::Icing) {
                std::string& s = Line(ctx, OpenLine(ctx));
                const int r = ctx.dice.RollDie(10);
                if (r <= 3)
                    s = "the puck is jammed along the boards";
                else if (r <= 5)
                    s = "tied up along the boards";
                else if (r <= 7)
                    s = "tied up in the corner";
                else
                    s = "the puck is frozen along the boards";
            }
            const int n = OpenLine(ctx);
            std::string& s = Line(ctx, n);
            // Rolls of 8, 9 and 10 fall to the default, which makes that wording the most frequent
            // at three in ten.
            switch (ctx.dice.RollDie(10)) {
                case 1:
                case 5:
                    s = "lost the puck";
                    break;
                case 2:
                    s = "they'll turn it over";
                    break;
                case 3:
                    s = "they lost possession";
                    break;
                case 4:
                    s = "loose puck";
                    break;
                case 6:
                    s = "lost control";
                    break;
                case 7:
                    s = "puck is loose";
                    break;
                default:
                    s = "they lost the puck";
                    break;
            }
            // Within the first two lines the rolled wording gives way to one that names the
            // player, because the rolled texts carry no name.
            if (g.pbp.PbpLineCount <= 2) Set(s, actor, " lost the puck");
            if (g.pbp.PbpLineCount >= 2 && LineBefore(ctx, n) == "..") {
                Set(s, actor, " lost the puck", result == Word::ToNeutral ? " in the neutral zone" : "");
            }
            Speak(ctx, n);
            g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = def;
            break;
        }
        case TurnoverKind::Giveaway: {
            Set(summary, "giveaway by ", actor, place);
            AppendReceiverLine(ctx);
            // Three times in ten, and only without a hit, a line about the carrier comes before
            // the loss. It is opened for off, which still has the puck at that point.
            if (ctx.dice.RollDie(10) < 4 && !nar.HitOnPlay) {
                const int n = OpenLine(ctx, off);
                if (StartsOrEndsWith(LineBefore(ctx, n), actor))
                    Set(Line(ctx, n), Phrase(ctx, kInTrouble));
                else
                    Set(Line(ctx, n), actor, " ", Phrase(ctx, kInTrouble));
            }
            const int n = OpenLine(ctx, def);
            ctx.dice.RollDie(10);  // drawn and not used
            // The test sees the line written just above. If that was "to Smith" followed by the
            // bare trouble phrase, Smith is named again here; if it began with Smith, this line
            // says "he".
            if (StartsOrEndsWith(LineBefore(ctx, n), actor))
                Set(Line(ctx, n), "he ", Phrase(ctx, kLostThePuck));
            else
                Set(Line(ctx, n), actor, " ", Phrase(ctx, kLostThePuck));
            // The line is opened for def, but the ticker event is charged to off, the side that
            // gave the puck away.
            MarkTickerEvent(ctx, n, 'G', off);
            break;
        }
        case TurnoverKind::HitTakeaway: {
            const std::string& hitter = g.participants.HitterName;
            Set(summary, "turnover, hit by ", hitter, place);
            // A hit not yet told goes in first, so that the takeaway reads as its result.
            if (nar.HitOnPlay && !nar.HitNarrated) ctx.flowNarration.DescribeHit(ctx);
            const int n = OpenLine(ctx, def);
            std::string& s = Line(ctx, n);
            const int r = ctx.dice.RollDie(10);
            if (r <= 3)
                Set(s, "taken away by ", hitter);
            else if (r == 4)
                Set(s, hitter, " with the puck");
            else if (r == 5)
                Set(s, hitter, " has it");
            else if (r <= 8)
                Set(s, "stolen by ", hitter);
            else
                s = "turnover";
            Speak(ctx, n);
            break;
        }
        case TurnoverKind::Takeaway: {
            Set(summary, "takeaway by ", taker, place);
            if (ctx.dice.RollDie(2) == 1 && result != Word::To && !nar.HitOnPlay) {
                // The taker checks the carrier before he takes the puck.
                nar.CheckingDefenderName = taker;
                // Both names must be stored before DescribeCarrierChecked is called, as it is
                // given nothing but the context.
                nar.CheckedCarrierName = actor;
                DescribeCarrierChecked(ctx);
            }
            // n is the line being written and moves on when a case opens another. It can fall
            // behind the real last line when a called routine adds its own.
            int n = OpenLine(ctx);
            switch (ctx.dice.RollDie(10)) {
                case 1:
                    // This is a roll within a roll: 1 in 10 and then 1 in 30, so the diving poke
                    // check turns up about once in 300 takeaways.
                    if (ctx.dice.RollDie(30) == 1)
                        Set(Line(ctx, n), taker, " with a diving poke check!");
                    else
                        Set(Line(ctx, n), taker, " ", Phrase(ctx, kTakesItAway));
                    break;
                case 2:
                    Set(Line(ctx, n), Phrase(ctx, kPokedAwayBy), " ", taker);
                    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = def;
                    g.driver.PuckBattleSide = def;  // the taker's side wins the battle
                    ctx.shotNarration.DescribePuckBattle(ctx);
                    break;
                case 3:
                case 4:
                    Set(Line(ctx, n), Phrase(ctx, kBadPass));
                    n = OpenLine(ctx);
                    Set(Line(ctx, n), taker, " with the steal");
                    break;
                case 5:
                case 6:
                    Set(Line(ctx, n), taker, " ", Phrase(ctx, kStealsIt));
                    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = def;
                    if (ctx.dice.RollDie(3) == 1) {
                        Set(Line(ctx, n), g.Sides.SlotNames[def][g.participants.TakeawaySlot], " ",
                            Phrase(ctx, kStealsIt));
                        if (ctx.dice.RollDie(2) == 1) takerFirstAndShort(Line(ctx, n));
                    }
                    break;
                case 7:
                    // The line opened above is taken back so that no empty line is left in front
                    // of the pass, which the called routine writes for itself.
                    WithdrawLine(ctx);
                    if (result == Word::To) {
                        // Of 20 rolls, 1 to 9 give the centering pass, 10 to 14 the pass to the
                        // point, and 15 to 20 a plain pass.
                        const int r = ctx.dice.RollDie(20);
                        if (r < 10)
                            ctx.puckNarration.DescribeCenteringPass(ctx);
                        else if (r < 15)
                            ctx.puckNarration.DescribePassToPoint(ctx);
                        else
                            ctx.puckNarration.DescribePass(ctx);
                    } else {
                        ctx.puckNarration.DescribePassBack(ctx);
                    }
                    // The pass is picked off: its line becomes the interception (a line when none was
                    // written).
                    if (g.pbp.PbpLineCount < 1) OpenLine(ctx);
                    Set(Line(ctx, g.pbp.PbpLineCount), taker, " ", Phrase(ctx, kPicksItOff));
                    break;
                default:
                    // One time in thirty a missed shot comes first: the phrase, the whiff, then a
                    // fresh line for the steal, three lines in all.
                    if (ctx.dice.RollDie(30) == 1) {
                        Set(Line(ctx, n), Phrase(ctx, kTurnoverSlapShot));
                        Line(ctx, OpenLine(ctx)) = "he whiffed on the shot!";
                        n = OpenLine(ctx);
                    }
                    Set(Line(ctx, n), Phrase(ctx, kStolenBy), " ", taker);
                    break;
            }
            // Taken from the count and not from n, because the puck battle and the pass routines
            // may have changed the number of lines.
            const int last = g.pbp.PbpLineCount;
            g.pbp.PbpLineSides[static_cast<std::size_t>(last)] = def;
            Speak(ctx, last);
            nar.PuckHolderName = taker;
            MarkTickerEvent(ctx, last, 'T', off);
            break;
        }
        case TurnoverKind::None:
            break;
    }
    // The ending: the turnover line and the line after it show the side that has the puck now.
    const int last = g.pbp.PbpLineCount;
    g.pbp.PbpLineSides[static_cast<std::size_t>(last)] = def;
    // When the last line is at capacity there is no following entry to mark, so the highest index
    // written here is kPbpLineCapacity.
    if (last < kPbpLineCapacity) g.pbp.PbpLineSides[static_cast<std::size_t>(last + 1)] = def;
    if (shortPbp) g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.EventSummaryCount)] = def;
}

// Opens one line and words it for the side in PuckSide, which therefore must already be the side
// that has the puck. Three of the texts speak of the forecheck without naming the team.
void FlowNarration::DescribeForecheckWin(GameContext& ctx) {
    const std::string_view t = TeamName(ctx, ctx.game.flow.PuckSide);
    std::string& s = Line(ctx, OpenLine(ctx));
    switch (ctx.dice.RollDie(10)) {
        case 1:
            Set(s, t, " wins it back");
            break;
        case 2:
            Set(s, "won back by ", t);
            break;
        case 3:
            s = "the forecheck wins it back";
            break;
        case 4:
            Set(s, "but ", t, " wins it back");
            break;
        case 5:
            s = "taken back by the forecheck";
            break;
        case 6:
            s = "but the forecheck keeps control";
            break;
        case 7:
            Set(s, "but ", t, " keeps control");
            break;
        case 8:
            Set(s, t, " wins it back on the forecheck");
            break;
        default:
            Set(s, "but ", t, " recovers the puck");
            break;
    }
}

// Takes the stick from one random defender and records whose it was. It writes no line itself; the
// result is left in the narration state and the NoStick marks. DefendingSide must be set first, as
// DescribeTurnover does.
void FlowNarration::BreakDefenderStick(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int def = g.flow.DefendingSide;
    // The side indexes the arrays below, so an invalid one ends the routine before any of them is
    // read.
    if (!play::ValidSide(def)) return;
    if (nar.StickBrokeThisPlay || g.ice.SkatersOnIce[def] == 3 || g.flow.PlayResult == Word::Penalty ||
        g.flow.PlaySituation == Word::Rush)
        return;
    // If one player of this side on the ice is already without a stick, no second one breaks.
    for (int pos = 1; pos <= kOnIcePositions; ++pos) {
        const int slot = g.ice.OnIceSlots[def][pos];
        if (play::ValidSlot(slot) && g.marks.NoStick[def][slot] == 1) return;
    }
    nar.StickBreakOnPlay = true;
    nar.BrokenStickSlot = 0;
    constexpr int kTries = 4;
    for (int t = 0; t < kTries; ++t) {
        // Picks among positions 1 to 5. An empty position or an unsuitable player uses up one of
        // the four tries, and the same position can come up twice, so the search can fail even
        // with suitable players on the ice.
        const int slot = g.ice.OnIceSlots[def][ctx.dice.RollDie(5)];
        if (!play::ValidSlot(slot) || g.marks.NoStick[def][slot] != 0) continue;
        g.marks.NoStick[def][slot] = 1;
        nar.BrokenStickSlot = slot;
        nar.BrokenStickSide = def;
        nar.BrokenStickName = Trim(g.Sides.SlotNames[def][slot]);
        ++nar.BrokenSticks;
        return;
    }
    // No player was found, so the flag set before the search is taken back and the slot becomes
    // 99. The early returns above, by contrast, leave both fields as they were.
    nar.StickBreakOnPlay = false;
    nar.BrokenStickSlot = 99;
}

}  // namespace engine
