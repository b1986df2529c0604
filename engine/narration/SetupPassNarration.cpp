// The narration of the passes that set up a shot: the defending side on its heels, an extra
// pass now and then, the second passer to the first and the first to the shooter, each worded by
// the receiver's spot (centering, mid-range, to the point, plain); and the pass that put the
// puck on the carrier.
#include "engine/game/OnIce.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

using namespace narration;

namespace {

constexpr int kAtThePoint = 0;  // 1 and 2 drawn as 0 + 0..2, the left and right point
constexpr int kPointWords = 5;
constexpr int kInFrontOfTheNet = 6;
constexpr int kInTheSlot = 8;
constexpr int kInTheLowSlot = 10;
constexpr int kOnItsHeels = 193;

// Spot codes of the attacking zone.
constexpr int kSpotInClose = 3;
constexpr int kSpotMid = 4;
constexpr int kSpotPoint = 5;

// Each draw of a teammate for the extra pass ends the search one time in a hundred; after this
// many draws a teammate without a stick will do.
constexpr int kExtraPassStickDraws = 100;
// A bound no real search comes near (the one-in-a-hundred end comes first), so a die that never
// ends it cannot hold the play.
constexpr int kExtraPassDrawLimit = 100000;

const std::string& NameOfSlot(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return none;
    return g.Sides.SlotNames[side][slot];
}

bool HasNoStick(const Game& g, int side, int slot) {
    return play::ValidSlot(slot) && g.marks.NoStick[side][slot] == 1;
}

int SpotOf(const Game& g, int position) {
    if (position < 1 || position > kOnIcePositions) return 0;
    return g.ice.SpotCodes[static_cast<std::size_t>(position)];
}

// What every pass routine refuses: a pass to nobody, to the player who has the puck, to the
// attacking goalie, and passes in plays that ended otherwise.
bool PassBlocked(const GameContext& ctx) {
    const Game& g = ctx.game;
    const NarrationState& nar = g.narration;
    const std::string& R = nar.PassReceiverName;
    const int off = g.flow.PuckSide;
    const Word result = g.flow.PlayResult;
    return Trim(R).empty() || nar.PuckHolderName == R ||
           (play::ValidSide(off) && NameOfSlot(g, off, g.ice.CurrentGoalies[off]) == R) ||
           nar.ClearedOverGlass || nar.EmptyNetShot || g.driver.ClockRunsOut || g.resolution.GoalieAssist ||
           result == Word::ClearSave || result == Word::ClearGoal || result == Word::NoPlay;
}

bool HitTold(const Game& g) { return g.narration.HitOnPlay && g.narration.HitNarrated; }

// R at an end of the last line, which is trimmed in place first.
bool ReceiverEndsLastLine(GameContext& ctx) {
    const int count = ctx.game.pbp.PbpLineCount;
    if (count >= 1) TrimInPlace(Line(ctx, count));
    return NamesAtAnEnd(LastLine(ctx), ctx.game.narration.PassReceiverName);
}

// The rewrites of a new pass line: "P to R", "passes to R", "to R", each 1 in 4, later ones win.
void Rewrites(GameContext& ctx, std::string& s, bool withPasserForm) {
    const NarrationState& nar = ctx.game.narration;
    if (withPasserForm && ctx.dice.RollDie(4) == 1) Set(s, nar.PasserName, " to ", nar.PassReceiverName);
    if (ctx.dice.RollDie(4) == 1) Set(s, Trim(Phrase(ctx, kPassesToKind)), " ", nar.PassReceiverName);
    if (ctx.dice.RollDie(4) == 1) Set(s, "to ", nar.PassReceiverName);
}

// After a ".." line a pass line becomes the receiver with the puck.
void SeparatorRule(GameContext& ctx, int n) {
    if (n > 1 && PlayLineText(ctx, n - 1) == "..")
        Set(Line(ctx, n), ctx.game.narration.PassReceiverName, " ", PossessionWordsByTens(ctx));
}

void Received(GameContext& ctx) {
    Game& g = ctx.game;
    g.narration.PuckHolderName = g.narration.PassReceiverName;
    TagLineKind(ctx, g.pbp.PbpLineCount, kPassSound);
}

// A mid-range pass; only the set-up chain tells one.
void DescribeMidPass(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const std::string& R = nar.PassReceiverName;
    const Word call = g.flow.PlayCall;
    if (PassBlocked(ctx) || call == Word::Shooter || call == Word::PlayShoot || call == Word::Clear ||
        HitTold(g))
        return;
    if (g.pbp.PbpLineCount >= 1 && LastLine(ctx) == ".." && g.resolution.FaceoffWinPlay) {
        Set(Line(ctx, OpenLine(ctx)), R, " ", PossessionWordsByTens(ctx));
        return;
    }
    if (g.pbp.PbpLineCount > 1 && ReceiverEndsLastLine(ctx)) {
        nar.PuckHolderName = R;
        return;
    }
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    if (nar.PasserName == R) {
        Set(s, "to ", R);
        return;
    }
    Set(s, nar.PasserName, " ", Trim(Phrase(ctx, kPassesToKind)), " ", R);
    Rewrites(ctx, s, true);
    SeparatorRule(ctx, n);
    nar.SetupLastSlot = nar.PassReceiverSlot;
    Received(ctx);
}

// The pass routine for the receiver's spot.
void PassBySpot(GameContext& ctx, int spot, bool toShooter) {
    PuckNarration& puck = ctx.puckNarration;
    if (spot == kSpotInClose && toShooter) {
        puck.DescribeCenteringPass(ctx);
    } else if (spot == kSpotMid) {
        DescribeMidPass(ctx);
    } else if (spot == kSpotPoint && (toShooter || ctx.dice.RollDie(10) < 6)) {
        puck.DescribePassToPoint(ctx);
    } else {
        puck.DescribePass(ctx);
    }
}

// A teammate for the extra pass: on the ice, neither passer nor the shooter, and with a stick
// unless a long search found nobody with one. His on-ice position, 0 when the search ends.
int ExtraPassTeammate(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const auto& assists = g.marks.PasserSlots;
    for (int t = 0; t < kExtraPassDrawLimit; ++t) {
        if (ctx.dice.RollDie(100) == 1) return 0;
        const int position = ctx.dice.RollDie(5) + g.ice.ExtraAttacker[off];
        const int slot = play::OnIce(g, off, position);
        if (slot > 0 && slot != assists[0] && slot != assists[1] && slot != g.ice.ActingSlot &&
            (t >= kExtraPassStickDraws || !HasNoStick(g, off, slot)))
            return position;
    }
    return 0;
}

}  // namespace

void ShotNarration::DescribeShotSetup(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    // A set draw play won in the attacking zone goes straight to its shot.
    if (g.resolution.FaceoffWinPlay && g.marks.OffenseZoneFaceoffWin && g.participants.QuickPlayOffDraw == 1)
        return;

    if (g.ice.SkatersOnIce[off] > g.ice.SkatersOnIce[def]) {
        const Word result = g.flow.PlayResult;
        const bool comesUp = result == Word::Goal                            ? true
                             : result == Word::Save                          ? ctx.dice.RollDie(4) == 1
                             : result == Word::Block || result == Word::Miss ? ctx.dice.RollDie(7) == 1
                                                                             : ctx.dice.RollDie(50) == 1;
        if (comesUp && ctx.dice.RollDie(2) == 1)
            Set(Line(ctx, OpenLine(ctx)), TeamName(ctx, def), " ", PhraseLowVariant(ctx, kOnItsHeels));
    }
    if (nar.SetupPassFlags[1] == 1) return;

    const auto& assists = g.marks.PasserSlots;
    const auto& positions = g.participants.PasserPositions;
    auto passFrom = [&](const std::string& name, int slot, int position) {
        nar.PasserName = name;
        nar.PasserSlot = slot;
        nar.PassPositions[0] = position;
    };
    auto passTo = [&](const std::string& name, int slot, int position) {
        nar.PassReceiverName = name;
        nar.PassReceiverSlot = slot;
        nar.PassPositions[1] = position;
    };
    passFrom(g.marks.FirstPasserName, assists[0], positions[0]);
    passTo(g.ice.ActingPlayerName, g.ice.ActingSlot, g.ice.ChosenSlot);

    // The shooter carried the puck into the zone himself.
    const int carriedIn = ctx.dice.RollDie(3);
    if (nar.ShotPasserSlot == g.ice.ActingSlot && g.driver.ZoneAdvanceNote[0] == 1 && carriedIn == 1) {
        nar.SetupPassFlags[0] = 1;
        return;
    }
    ctx.participants.SetSpotPhrases(ctx);

    const int extraPass = ctx.dice.RollDie(6);
    const int lines = 7 + ctx.dice.RollDie(3);
    if (extraPass == 1 && g.ice.SkatersOnIce[off] > 3 && g.pbp.PbpLineCount <= lines &&
        nar.ShotPasserSlot != g.ice.ActingSlot && !nar.DumpInNarrated) {
        const int position = ExtraPassTeammate(ctx);
        if (position > 0) {
            const int slot = play::OnIce(g, off, position);
            passTo(NameOfSlot(g, off, slot), slot, position);
            ctx.puckNarration.DescribePass(ctx);
            nar.SetupLastSlot = assists[1];
        }
    }

    if (assists[0] > 0) {
        if (assists[1] > 0 && assists[0] != nar.SetupLastSlot) {
            passFrom(g.marks.SecondPasserName, assists[1], positions[1]);
            passTo(g.marks.FirstPasserName, assists[0], positions[0]);
            PassBySpot(ctx, SpotOf(g, positions[0]), false);
            nar.SetupLastSlot = assists[0];
        }
        if (nar.SetupLastSlot != g.ice.ActingSlot) {
            passFrom(g.marks.FirstPasserName, assists[0], positions[0]);
            passTo(g.ice.ActingPlayerName, g.ice.ActingSlot, g.ice.ChosenSlot);
            PassBySpot(ctx, SpotOf(g, g.ice.ChosenSlot), true);
            nar.SetupPassFlags[0] = 1;
        }
    }
    nar.SetupLastSlot = g.ice.ActingSlot;
    if (assists[0] == 0 && assists[1] == 0) {
        ctx.participants.PickPassers(ctx);
        nar.SetupPassFlags[0] = 0;
    }
}

void PuckNarration::DescribePass(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const std::string& R = nar.PassReceiverName;
    const Word call = g.flow.PlayCall;
    if (PassBlocked(ctx) || call == Word::Shoot || call == Word::PlayShoot || HitTold(g) ||
        g.flow.PlayResult == Word::ToNeutral)
        return;
    const int count = g.pbp.PbpLineCount;
    if (count == 0 && NamesAtAnEnd(nar.PreviousPlayLastLine, R)) return;
    const bool named = count > 0 && R.size() >= 3 && NamesAtAnEnd(LastLine(ctx), R);
    if (!named) {
        const int n = OpenLine(ctx);
        std::string& s = Line(ctx, n);
        Set(s, Trim(Phrase(ctx, kPassesToKind)), " ", R);
        Rewrites(ctx, s, false);
        SeparatorRule(ctx, n);
    }
    if (call == Word::Pass) {
        if (g.pbp.PbpLineCount < 1) OpenLine(ctx);
        Line(ctx, g.pbp.PbpLineCount) = "..";
        const int n = OpenLine(ctx, g.flow.PuckSide);
        Set(Line(ctx, n), R, " ", PossessionWords(ctx));
    }
    if (!named) nar.PuckHolderName = R;
    TagLineKind(ctx, g.pbp.PbpLineCount, kPassSound);
}

void PuckNarration::DescribeCenteringPass(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const std::string& R = nar.PassReceiverName;
    const Word call = g.flow.PlayCall;
    if (PassBlocked(ctx) || call == Word::Shooter || call == Word::PlayShoot ||
        g.flow.PlaySituation == Word::Rush)
        return;
    if (g.pbp.PbpLineCount > 1 && ReceiverEndsLastLine(ctx)) {
        Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, 2 * (2 + ctx.dice.RollDie(3))));
        nar.PuckHolderName = R;
        return;
    }
    if (R == g.ice.ActingPlayerName) nar.PasserName = g.marks.FirstPasserName;
    const std::string& P = nar.PasserName;
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    switch (ctx.dice.RollDie(10)) {
        case 1:
            Set(s, P, " ", Trim(Phrase(ctx, kPassesToKind)), " ", R, " inside!");
            break;
        case 2:
            Set(s, "to ", R, " ", Phrase(ctx, kInFrontOfTheNet));
            break;
        case 3: {
            // The place is drawn before the pass words: two draws in one call would come in
            // whatever order a compiler picks, and a seed must tell the same game on every build.
            const std::string_view spot = Phrase(ctx, kInTheSlot);
            Set(s, Trim(Phrase(ctx, kPassesToKind)), " ", R, " ", spot, "!");
            break;
        }
        case 4:
            Set(s, "to ", R, " ", Phrase(ctx, kInTheLowSlot), "!");
            break;
        case 5:
            Set(s, "centers it for ", R);
            break;
        case 6:
            Set(s, "centering pass for ", R);
            break;
        case 7:
            Set(s, "cross-crease pass to ", R);
            break;
        case 8:
            s = "centering pass!";
            nar.SetupPassFlags[0] = 0;
            break;
        default:
            Set(s, Phrase(ctx, kPassesToKind), " ", R, " inside!");
            break;
    }
    Rewrites(ctx, s, true);
    Received(ctx);
}

void PuckNarration::DescribePassToPoint(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const std::string& R = nar.PassReceiverName;
    const int off = g.flow.PuckSide;
    const Word call = g.flow.PlayCall;
    if (PassBlocked(ctx) || call == Word::Shooter || call == Word::PlayShoot || call == Word::Clear ||
        HitTold(g))
        return;
    if (g.pbp.PbpLineCount == 0 && NamesAtAnEnd(nar.PreviousPlayLastLine, R)) return;
    if (g.pbp.PbpLineCount > 1 && ReceiverEndsLastLine(ctx)) {
        Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kAtThePoint + ctx.dice.RollDie(3) - 1));
        nar.PuckHolderName = R;
        return;
    }
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    if (nar.PasserName == R) {
        Set(s, "to ", R);
        SeparatorRule(ctx, n);
        return;
    }
    const int r = ctx.dice.RollDie(17);
    if (r <= 3) {
        const std::string_view where = Phrase(ctx, r);  // drawn first, as above
        Set(s, Phrase(ctx, kPassesToKind), " ", R, " ", where);
    } else if (r == 4) {
        Set(s, nar.PasserName, " to ", R, " ", Phrase(ctx, kPointWords));
    } else if (r <= 10) {
        Set(s, Phrase(ctx, kPassesToKind), " ", R);
    } else if (r <= 14) {
        static constexpr std::string_view kBack[] = {"back to ", "played back to ", "sent back to ",
                                                     "steered back to "};
        Set(s, kBack[r - 11], R, " at the point");
    } else {
        const std::string_view point = Phrase(ctx, kPointWords);  // drawn first, as above
        Set(s, Phrase(ctx, kPassesToKind), " ", R, " ", point);
    }
    const Word result = g.flow.PlayResult;
    if (result == Word::Offsides || result == Word::Clear || result == Word::ToNeutral)
        Set(s, R, " ", PossessionWords(ctx));
    Rewrites(ctx, s, true);
    if (g.ice.SkatersOnIce[off] < g.ice.SkatersOnIce[play::OtherSide(off)])
        Set(s, Trim(Phrase(ctx, kPassesToKind)), " ", R);
    SeparatorRule(ctx, n);
    Received(ctx);
}

void PuckNarration::DescribeFeedPass(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    nar.PassReceiverName = g.ice.ActingPlayerName;
    nar.PassReceiverSlot = g.ice.ActingSlot;
    if (g.flow.PlayResult == Word::Miss || g.flow.PlayResult == Word::Block) return;
    const int toPoint = ctx.dice.RollDie(10);
    if (SpotOf(g, g.ice.ChosenSlot) == kSpotPoint && toPoint < 5)
        DescribePassToPoint(ctx);
    else
        DescribePass(ctx);
    TagLineSide(ctx, g.pbp.PbpLineCount, g.flow.PuckSide);
}

}  // namespace engine
