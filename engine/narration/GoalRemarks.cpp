// The colour commentary after a goal: who set it up, how the goalie was beaten, the home
// crowd's shouts, the power play, the overtime winner, the scorer's goal count and what the
// goal did to the score. The kind of goal it comments on is left in the shot kind.
#include <cstdlib>
#include <utility>

#include "engine/game/OnIce.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/ShotNarration.h"
#include "platform/Text1252.h"

namespace engine {

using namespace narration;

namespace {

constexpr int kSpotWords = 166;  // 167..172 drawn as 166 + 1..6, "glove side" to "top shelf"
// These four lie inside the range that SpotWording draws from. HighOrLow asks for them directly
// when the height is already known and only the side is open.
constexpr int kGloveSideHigh = 168;
constexpr int kGloveSideLow = 169;
constexpr int kStickSideHigh = 170;
constexpr int kStickSideLow = 171;
// The overtime kind, counted from 0 in the rules' list, whose winner gets no line.
constexpr int kSilentOvertimeKind = 2;

// Hands out a reference, so the blank name has to be a static that outlives the call. Callers may
// pass slot 0 for a missing passer and get the blank name back.
const std::string& RemarkNameOfSlot(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return none;
    return g.Sides.SlotNames[side][slot];
}

// Every call opens another line. Code that wants to rewrite its line must keep the reference, and
// two calls in a row give two lines in that order.
std::string& NewLine(GameContext& ctx) { return Line(ctx, OpenLine(ctx)); }

// The goalie is looked up on the side without the puck, since the scoring side is still the puck
// side here. When no valid slot is in goal, the name is blank.
const std::string& DefendingGoalie(const Game& g) {
    const int def = play::OtherSide(g.flow.PuckSide);
    return RemarkNameOfSlot(g, def, g.ice.CurrentGoalies[def]);
}

bool EndsWith(std::string_view s, std::string_view tail) {
    s = Trim(s);
    // The size is compared first: with a text shorter than the tail the subtraction would wrap
    // around and substr would throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A line that already says the shot went high or low gets the goalie beaten there too.
void HighOrLow(GameContext& ctx, std::string& s, std::string_view G, bool oneTimer) {
    // The line being rewritten must be the last one opened, because the count is taken as its own
    // number. With 7 lines, the ones searched are 6 and 5; with fewer than three there are not two
    // lines before it.
    const int n = ctx.game.pbp.PbpLineCount;
    if (n < 3) return;
    auto before = [&](std::string_view tail) {
        return EndsWith(PlayLineText(ctx, n - 1), tail) || EndsWith(PlayLineText(ctx, n - 2), tail);
    };
    // The glove side is written first and replaced on half the rolls, by the stick side or, for a
    // one-timer, by wording that names the shot instead of a side.
    if (before("high")) {
        Set(s, G, " got beat ", Phrase(ctx, kGloveSideHigh));
        if (ctx.dice.RollDie(2) == 1) {
            if (oneTimer)
                Set(s, G, " got beat high on the one-timer");
            else
                Set(s, G, " got beat ", Phrase(ctx, kStickSideHigh));
        }
    }
    // Tested after the high case and not as its alternative: if one of the two earlier lines ends
    // in "high" and the other in "low", the low wording stands.
    if (before("low")) {
        Set(s, G, " got beat ", Phrase(ctx, kGloveSideLow));
        if (ctx.dice.RollDie(2) == 1) {
            if (oneTimer)
                Set(s, G, " got beat low on the one-timer");
            else
                Set(s, G, " got beat ", Phrase(ctx, kStickSideLow));
        }
    }
}

std::string_view SpotWording(GameContext& ctx) {
    // Adds 1 to 6 to the base, giving kinds 167 to 172, so the base kind itself is never drawn.
    const int kind = kSpotWords + ctx.dice.RollDie(6);
    return Phrase(ctx, kind);
}

void TwoLines(GameContext& ctx, std::string_view first, std::string_view second) {
    // Each part gets its own line, and the first is opened and filled before the second is opened.
    NewLine(ctx).assign(first);
    NewLine(ctx).assign(second);
}

void DescribeGoalExclamationA(GameContext& ctx) {
    static constexpr std::string_view kLines[] = {
        "MA! The Meatloaf!",
        "make me a bicycle, clown!",
        "pay that man his money!",
        "wacka wacka!",
        "we landed on the moon!",
        "you're my boy, blue!",
        "we're gonna need a bigger boat!",
        "somebody call the fire department!",
        "come with me if you want to live!",
        "get off my lawn!",
        "I go to work like a doctor!",
        "ding, fries are done!",
        "look kids, it's Big Ben!",
        "my car just hit a water buffalo!",
        "iceberg, dead ahead!",
        "I can't believe it's not butter!",
    };
    // The die has as many sides as the table has entries, and the subtraction turns 1 to 16 into 0
    // to 15. A line added to the table is not drawn until the die grows with it.
    NewLine(ctx).assign(kLines[ctx.dice.RollDie(16) - 1]);
}

void DescribeGoalExclamationB(GameContext& ctx) {
    // Only the wording with the watch uses this name; the other exclamations name nobody.
    const std::string& goalie = DefendingGoalie(ctx.game);
    switch (ctx.dice.RollDie(13)) {
        case 1:
            NewLine(ctx) = "scratch my back with a hacksaw!";
            break;
        case 2:
            NewLine(ctx) = "smoked him like a bad cigar!";
            break;
        case 3:
            NewLine(ctx) = "get that dog off my lawn mower!";
            break;
        case 4:
            TwoLines(ctx, "get in the fast lane grandma..", "the bingo game is ready to roll!");
            break;
        case 5:
            NewLine(ctx) = "go ahead, make my day!";
            break;
        case 6:
            NewLine(ctx) = "he beat him like a rented mule!";
            break;
        case 7:
            Set(NewLine(ctx), goalie, " doesn't know whether to cry..");
            NewLine(ctx) = "or wind his watch!";
            break;
        case 8:
            NewLine(ctx) = "let's go hunt a moose on a harley!";
            break;
        case 9:
            NewLine(ctx) = "how much fried chicken can you eat!";
            break;
        case 10:
            NewLine(ctx) = "never teach a pig to sing!";
            break;
        case 11:
            NewLine(ctx) = "ten ho vykouril jako cigaretu!";
            break;
        case 12:
            NewLine(ctx) = "she wants to sell my monkey!";
            break;
        default:
            TwoLines(ctx, "ladies and gentlemen..", "the goalie has left the building!");
            break;
    }
}

// The commentary line of the kind of goal.
void Commentary(GameContext& ctx, std::string_view S, std::string_view G, std::string_view F, int firstSlot) {
    Game& g = ctx.game;
    // Read once, after DescribeGoalRemark has settled the kind; nothing below changes it.
    const ShotKind k = g.narration.Shot;
    const int def = play::OtherSide(g.flow.PuckSide);
    switch (k) {
        // DescribeGoalRemark picks this kind only when the first passer has both a name and a
        // slot, because nearly every wording here is built around F.
        case ShotKind::GreatPass: {
            std::string& s = NewLine(ctx);
            switch (ctx.dice.RollDie(10)) {
                case 1:
                    Set(s, F, " fed him a great pass!");
                    break;
                case 2:
                    Set(s, "what a pass from ", F);
                    break;
                case 3:
                    Set(s, F, " set up that goal with a great pass!");
                    break;
                case 4:
                    Set(s, F, " fed a saucer pass through");
                    break;
                case 5:
                    Set(s, F, " made that happen!");
                    break;
                case 6:
                    Set(s, F, " to ", S, " for the score!");
                    break;
                case 7:
                    Set(s, S, " on a great pass from ", F);
                    break;
                case 8:
                    Set(s, "what a pass by ", F, "!");
                    break;
                default:
                    Set(s, "on a great pass by ", F);
                    break;
            }
            return;
        }
        case ShotKind::Deflection: {
            switch (ctx.dice.RollDie(8)) {
                case 1:
                    Set(NewLine(ctx), "what a deflection by ", S, "!");
                    break;
                case 2:
                    Set(NewLine(ctx), "amazing redirection by ", S);
                    break;
                case 3:
                    // Slot 0 means there was no passer, so the set-up is praised without a name.
                    // The other set-up wording below makes the same distinction.
                    if (firstSlot == 0) {
                        NewLine(ctx) = "great set up on the shot";
                    } else {
                        Set(NewLine(ctx), F, " set up that deflection");
                        NewLine(ctx) = "with a great point shot";
                    }
                    break;
                case 4:
                    Set(NewLine(ctx), G, " was caught out of position");
                    break;
                case 5:
                    NewLine(ctx) = "redirected to the back of the net!";
                    break;
                case 6:
                    if (firstSlot == 0)
                        NewLine(ctx) = "great set up on the shot";
                    else
                        Set(NewLine(ctx), "great set up on the shot by ", F);
                    break;
                default:
                    Set(NewLine(ctx), S, " scores a deflection goal!");
                    break;
            }
            // One deflection goal in three gets a second remark, about the goalie, after the one
            // above.
            if (ctx.dice.RollDie(3) == 1) {
                switch (ctx.dice.RollDie(4)) {
                    case 1:
                        Set(NewLine(ctx), G, " got a piece of it");
                        NewLine(ctx) = "but couldn't keep it out!";
                        break;
                    case 2:
                        NewLine(ctx) = "no chance to stop that one!";
                        break;
                    case 3:
                        Set(NewLine(ctx), "no chance for ", G);
                        break;
                    default:
                        Set(NewLine(ctx), "and ", G, " didn't have a chance!");
                        break;
                }
            }
            return;
        }
        case ShotKind::Slap: {
            switch (ctx.dice.RollDie(10)) {
                case 1:
                    Set(NewLine(ctx), S, " beat him cleanly with the slap shot");
                    break;
                case 2:
                    Set(NewLine(ctx), S, " hits the back of the net!");
                    break;
                case 3:
                    NewLine(ctx) = "that was a rocket!";
                    break;
                case 4:
                    Set(NewLine(ctx), G, " never even saw that one!");
                    break;
                case 5:
                    Set(NewLine(ctx), SpotWording(ctx), " on the slap shot!");
                    break;
                // The reference is kept because HighOrLow may replace this wording once it has
                // read the two lines before it.
                case 6: {
                    std::string& s = NewLine(ctx);
                    Set(s, G, " got beat ", SpotWording(ctx));
                    HighOrLow(ctx, s, G, false);
                    break;
                }
                case 7:
                    Set(NewLine(ctx), G, " got a piece of that slap shot");
                    NewLine(ctx) = "but couldn't keep it out!";
                    break;
                case 8:
                    Set(NewLine(ctx), "just ripped it by ", G, "!");
                    break;
                case 9:
                    Set(NewLine(ctx), G, " should have had it");
                    NewLine(ctx) = "but he never saw it!";
                    break;
                default:
                    Set(NewLine(ctx), S, " ripped a slap shot by him!");
                    break;
            }
            // Both dice are rolled, the second whatever the first shows.
            const int roll = ctx.dice.RollDie(2);
            // The rating must beat a bar of 1 to 5 and the first die must show 1. A rating of 3
            // beats the bars 1 and 2, which makes one slap shot goal in five; from 6 on it is
            // every second one.
            const int bar = ctx.dice.RollDie(5);
            if (roll == 1 && play::Player(g, g.flow.PuckSide, g.ice.ActingSlot).ScoringOutRating > bar)
                NewLine(ctx) = "what a shot!";
            return;
        }
        case ShotKind::BadDefense: {
            // The last branch takes a roll of 4 as well as 7 to 10, so its wording comes up half
            // the time.
            const int r = ctx.dice.RollDie(10);
            if (r <= 3)
                TwoLines(ctx, "the defense fell apart on that play", "and it resulted in a goal");
            else if (r == 5)
                NewLine(ctx) = "poor defense leads to an easy goal";
            else if (r == 6)
                NewLine(ctx) = "caught the defense out of position";
            else
                NewLine(ctx) = "poor defense led to that goal";
            return;
        }
        case ShotKind::Breakaway:
            ctx.dice.RollDie(10);  // drawn and not used
            NewLine(ctx) = "a breakaway goal!";
            return;
        case ShotKind::Rush:
            if (ctx.dice.RollDie(2) == 1)
                Set(NewLine(ctx), G, " didn't have a chance!");
            else
                NewLine(ctx) = "a goal on the odd-man rush!";
            return;
        // Two separate remarks, on the shot one time in three and on the pass one time in two, so
        // a one-timer can get both or neither.
        case ShotKind::OneTimer: {
            if (ctx.dice.RollDie(3) == 1) {
                switch (ctx.dice.RollDie(10)) {
                    case 1:
                        Set(NewLine(ctx), "the one-timer caught ", G, " out of position");
                        break;
                    case 2:
                        Set(NewLine(ctx), G, " couldn't make the adjustment");
                        break;
                    case 3:
                        NewLine(ctx) = "he got all of that one-timer!";
                        break;
                    // There is no case 4: that roll joins 8, 9 and 10 in the default, which makes
                    // it the likeliest wording.
                    case 5: {
                        std::string& s = NewLine(ctx);
                        Set(s, SpotWording(ctx), " on the one-timer!");
                        // The flag switches the second wording of HighOrLow from the stick side to
                        // the one-timer.
                        HighOrLow(ctx, s, G, true);
                        break;
                    }
                    case 6: {
                        std::string& s = NewLine(ctx);
                        Set(s, G, " got beat ", SpotWording(ctx));
                        HighOrLow(ctx, s, G, true);
                        break;
                    }
                    case 7:
                        Set(NewLine(ctx), G, " got a piece of that one-timer");
                        NewLine(ctx) = "but couldn't keep it out!";
                        break;
                    default:
                        Set(NewLine(ctx), S, " beat him with a one-timer");
                        break;
                }
            }
            // The die stands first, so it is drawn even when no passer is known; after it the name
            // and the slot must both be there.
            if (ctx.dice.RollDie(2) == 1 && !F.empty() && firstSlot != 0) {
                switch (ctx.dice.RollDie(5)) {
                    case 1:
                        Set(NewLine(ctx), "set up nicely by ", F);
                        break;
                    case 2:
                        Set(NewLine(ctx), "nice set up by ", F);
                        break;
                    case 3:
                        NewLine(ctx) = "a good pass set up the one timer";
                        break;
                    case 4:
                        Set(NewLine(ctx), F, " set him up with a nice pass");
                        break;
                    default:
                        Set(NewLine(ctx), "on the pass from ", F);
                        break;
                }
            }
            return;
        }
        case ShotKind::Rebound: {
            const bool emptyNet = g.ice.ExtraAttacker[def] == 1;
            switch (ctx.dice.RollDie(10)) {
                case 1:
                    Set(NewLine(ctx), "an easy goal for ", S, "!");
                    break;
                case 2:
                    Set(NewLine(ctx), S, " was in perfect position for the rebound!");
                    break;
                case 3:
                    // Uses the acting player's name directly, so the full name that S sometimes
                    // holds does not appear in this wording.
                    Set(NewLine(ctx), g.ice.ActingPlayerName, " bangs home the rebound!");
                    break;
                case 4:
                    Set(NewLine(ctx), S, " shot it into an open net!");
                    break;
                case 5:
                    if (emptyNet) break;
                    Set(NewLine(ctx), G, " was way out of position");
                    NewLine(ctx) = "and didn't have a chance on the rebound!";
                    break;
                case 6:
                    if (emptyNet) break;
                    Set(NewLine(ctx), "nice desperation attempt by ", G);
                    NewLine(ctx) = "but he couldn't make the save!";
                    break;
                case 7:
                    if (emptyNet) break;
                    Set(NewLine(ctx), "that was a bad rebound allowed by ", G);
                    NewLine(ctx) = "and it resulted in a goal!";
                    break;
                case 8:
                    // Inside a case drawn one time in ten, this makes the batted puck a remark for
                    // about one rebound goal in 500.
                    if (ctx.dice.RollDie(50) == 1)
                        Set(NewLine(ctx), S, " batted the puck out of the air!");
                    else
                        Set(NewLine(ctx), "what an effort by ", S, "!");
                    break;
                case 9:
                    NewLine(ctx) = "that was a scrum in front";
                    Set(NewLine(ctx), "and ", S, " put it in the net!");
                    break;
                default:
                    Set(NewLine(ctx), S, " scores on a rebound!");
                    break;
            }
            return;
        }
        // The wordings above speak of a beaten goalie or defence, so a goal into an empty net gets
        // no commentary line.
        case ShotKind::EmptyNet:
            return;
        default: {
            // The remaining kinds, the plain one among them, get the beaten goalie on four rolls
            // in ten, praise for the scorer on two, and no line on the other four.
            const int r = ctx.dice.RollDie(10);
            if (r <= 4) {
                std::string& s = NewLine(ctx);
                Set(s, G, " got beat ", SpotWording(ctx), "!");
                HighOrLow(ctx, s, G, false);
            } else if (r <= 6) {
                Set(NewLine(ctx), "great goal by ", S, "!");
            }
            return;
        }
    }
}

}  // namespace

// Settles the kind of goal first and then writes the remarks in a fixed order. A later change of
// kind wins over an earlier one: great pass, poor defence, rebound, empty net. The score and the
// scorer's statistics must not yet include this goal, because the counts below add it themselves.
void ShotNarration::DescribeGoalRemark(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    // Stands before the early return, so the kind is reset to plain even for a goal that then gets
    // no remark.
    if (g.flow.PlayCall == Word::Penetrate) nar.Shot = ShotKind::Plain;
    if (g.flow.PlayResult == Word::ClearGoal) return;

    const auto& assists = g.marks.PasserSlots;
    const std::string& F = g.marks.FirstPasserName;
    const core::PlayerRecord& scorer = play::Player(g, off, g.ice.ActingSlot);
    const std::string& firstName = RemarkNameOfSlot(g, off, assists[0]);
    // Without a passer the name is blank, and a blank name begins every line: the set-up rolls
    // are drawn as for a passer the play told, though nothing can come of them.
    bool firstNamed = firstName.empty() && g.pbp.PbpLineCount >= 1;
    // Looks through the play's lines for one that tells of the passer and stops at the first. A
    // pass the play never mentioned cannot be called great afterwards.
    for (int n = 1; n <= g.pbp.PbpLineCount && !firstNamed; ++n)
        firstNamed = NamesAtAnEnd(PlayLineText(ctx, n), firstName);
    if (firstNamed) {
        const int r8 = ctx.dice.RollDie(8);
        const int r3 = ctx.dice.RollDie(3);
        // The chosen slot is checked against the positions on the ice before it is used as an
        // index; outside that range the code is 0, which passes the test on the spot below.
        const int spot = g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= kOnIcePositions
                             ? g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)]
                             : 0;
        // One of three rolls of r3 must agree and the rating must beat r8. A passer rated 5 beats
        // 1 to 4, half of the eight, so his pass is called great about one time in six. The slot
        // is tested before it is used to fetch the player.
        if (!F.empty() && nar.Shot != ShotKind::Deflection && r3 == 1 && spot != 5 && assists[0] > 0 &&
            play::Player(g, off, assists[0]).PassingRating > r8)
            nar.Shot = ShotKind::GreatPass;
        // A goal off the rush that is still of that kind gets a second chance here, whatever the
        // passer's rating.
        if (ctx.dice.RollDie(5) == 1 && nar.Shot == ShotKind::Rush && !F.empty() && assists[0] > 0)
            nar.Shot = ShotKind::GreatPass;
    }
    // One goal in 25 is put down to the defence whatever kind it had, a great pass just chosen
    // included.
    if (ctx.dice.RollDie(25) == 1) nar.Shot = ShotKind::BadDefense;

    const int scored = g.score.SideScores[off];
    const int other = g.score.SideScores[def];
    // Only the home side gets these shouts, and the gap is taken before this goal is added: a goal
    // that turns 4-2 into 5-2 still qualifies, one scored at 4-1 does not.
    if (ctx.dice.RollDie(25) == 1 && off == 2 && std::abs(scored - other) < 3) {
        if (ctx.dice.RollDie(2) == 1)
            DescribeGoalExclamationA(ctx);
        else
            DescribeGoalExclamationB(ctx);
    }
    // Comes after the poor-defence roll, so a goal from a rebound shot is always described as one
    // unless the net was empty.
    if (nar.ReboundShotTaken) nar.Shot = ShotKind::Rebound;

    if (ctx.dice.RollDie(5) == 1 && off == 2) {
        // This shout and the uniform number below have separate dice, so a home goal can get both,
        // each on its own line.
        std::string& s = NewLine(ctx);
        Set(s, Trim(scorer.FirstName), " ", Trim(scorer.ShortName), "!");
        // The name is record text: its accented letters are shouted as capitals too.
        if (ctx.dice.RollDie(10) == 1) s = platform::Cp1252Upper(std::move(s));
    }
    const int numberRoll = ctx.dice.RollDie(10);
    const std::string_view number = Trim(scorer.UniformNumber);
    // The roll was made before the number is looked at, so a player without a number uses up the
    // same dice.
    if (!number.empty() && off == 2 && numberRoll == 1) Set(NewLine(ctx), "number ", number, "!");

    // Placed after every other change of kind, so that no commentary speaks of a goalie who was
    // not in the net.
    if (g.ice.ExtraAttacker[def] == 1) nar.Shot = ShotKind::EmptyNet;

    // S is the shared work text and holds the scorer's name down to the goal counts at the end.
    // Nothing called in between may write to it; Commentary reads it through a view.
    std::string& S = nar.WorkText;
    // The one roll fixes the form of the name, full or short, for all the remarks that use S.
    if (ctx.dice.RollDie(10) == 1)
        Set(S, Trim(scorer.FirstName), " ", Trim(scorer.ShortName));
    else
        S = g.ice.ActingPlayerName;
    Commentary(ctx, S, DefendingGoalie(g), F, assists[0]);

    const bool overtime = g.clock.CurrentPeriod > play::RegulationPeriods(ctx);
    const bool oneInFive = ctx.dice.RollDie(5) == 1;  // rolled at every strength, overtime too
    // Takes more skaters than the defending side, regulation time and one roll in five. Rebound
    // goals are left out.
    if (g.ice.SkatersOnIce[off] > g.ice.SkatersOnIce[def] && !overtime && oneInFive &&
        nar.Shot != ShotKind::Rebound) {
        std::string& s = NewLine(ctx);
        const std::string_view city = TeamName(ctx, off);
        if (ctx.dice.RollDie(10) == 1)
            Set(s, city, " with the power play goal");
        else
            Set(s, city, " scores on the power play");
        // Replaces either city wording with the nickname one time in seven.
        if (ctx.dice.RollDie(7) == 1) Set(s, TeamNickname(ctx, off), " with the power play goal");
    }

    // A goal in overtime ends the routine here, with or without a line for the winner, so the goal
    // counts and the remarks on the score below belong to regulation only.
    if (overtime) {
        const core::RulesRecord& rules = ctx.rules();
        // The playoffs have their own overtime rule, chosen by the kind of game.
        const int kind = g.flow.Kind == GameKind::Playoff ? rules.PlayoffOvertimeType : rules.OvertimeType;
        if (kind == kSilentOvertimeKind) return;
        const std::string_view city = TeamName(ctx, off);
        if (ctx.dice.RollDie(10) <= 2)
            Set(NewLine(ctx), "for the ", city, " win!");
        else
            Set(NewLine(ctx), city, " wins!");
        return;
    }

    // Counts the scorer's goals today before this one, so 2 means that the third has just gone in.
    const int today = scorer.Stats[2].Goals;
    if (today == 2) {
        std::string& s = NewLine(ctx);
        switch (ctx.dice.RollDie(10)) {
            case 1:
                Set(s, "that's a hat trick for ", S, "!");
                break;
            case 2:
                s = "and the hats rain down!";
                break;
            case 3:
                s = "it's raining hats!";
                break;
            case 4:
                Set(s, "three goals today for ", S, "!");
                break;
            default:
                Set(s, "a hat trick for ", S, "!");
                break;
        }
    } else if (today > 2) {
        std::string& s = NewLine(ctx);
        // AppendNumber adds to what is there, so the line is emptied first. With 3 goals before
        // this one it reads "4 goals today for" and the name.
        s.clear();
        AppendNumber(s, today + 1);
        s += " goals today for ";
        s += S;
        s += '!';
    }

    // Every goal outside exhibition games gets this count, without a roll. One is added for the
    // goal just scored, so a first goal is told as number 1.
    if (g.flow.Kind != GameKind::Exhibition) {
        std::string& s = NewLine(ctx);
        s = "goal #";
        AppendNumber(s, scorer.Stats[1].Goals + 1);
        s += g.Sides.PlayoffGame ? " of the playoffs for " : " on the year for ";
        s += S;
    }

    // The difference after this goal, seen from the scoring side. Scoring at 2-3 gives 0 and ties
    // the game at 3, scoring at 2-2 gives 1 and the lead, scoring at 1-3 gives -1.
    const int d = scored + 1 - other;
    if (d == 0) {
        std::string& s = NewLine(ctx);
        s = "that ties the game at ";
        // The opponent's score serves as the tied number because the scoring side's own count is
        // still one short.
        AppendNumber(s, other);
    } else if (d == 1) {
        if (ctx.dice.RollDie(4) == 1) NewLine(ctx) = "that goal gives them the lead";
    } else if (d == -1) {
        if (ctx.dice.RollDie(4) == 1) NewLine(ctx) = "it's a one goal game!";
    } else if (d < -2) {
        // Needs a gap of three or more after the goal. A side still two behind gets no remark, nor
        // does one that moves two or more ahead.
        if (ctx.dice.RollDie(3) == 1) NewLine(ctx) = "but they're still way behind";
    }
}

}  // namespace engine
