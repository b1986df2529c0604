// The narration of the attacking side carrying the puck over the blue line: who takes it over,
// the pass to him, the tension in the game, whether the play was onside, and how many attackers
// and defenders are in the play; the line after it tells the rink to redraw in the zone.
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"

namespace engine {

using namespace narration;

namespace {

constexpr int kOverTheBlueLine = 116;
constexpr int kGainsTheZone = 117;
constexpr int kZoneEntryTicker = 3;

// Both sides have drawn more penalty minutes than a rising share of the periods played: tempers.
// Each side's dice are rolled whatever the other side's minutes gave.
bool Heated(GameContext& ctx) {
    const Game& g = ctx.game;
    const int period = g.clock.CurrentPeriod;
    bool heated = true;
    for (int side = 1; side <= 2; ++side) {
        const int perPeriod = 2 + ctx.dice.RollDie(3);
        const int limit = perPeriod * period + ctx.dice.RollDie(5);
        if (g.box.TeamPenaltyMinutes[side] <= limit) heated = false;
    }
    return heated;
}

// Every reason is weighed, each with its own dice, before the remark is found due: the dice that
// follow run alike whichever reason holds.
bool TensionDue(GameContext& ctx, bool heated) {
    const Game& g = ctx.game;
    const int period = g.clock.CurrentPeriod;
    const int rare = ctx.dice.RollDie(10);
    const int periods = ctx.dice.RollDie(3);
    bool minutes = rare == 1 && period >= periods;
    for (int side = 1; side <= 2; ++side) {
        const int perPeriod = 4 + ctx.dice.RollDie(4);
        const int limit = perPeriod * period + ctx.dice.RollDie(5);
        if (g.box.TeamPenaltyMinutes[side] < limit) minutes = false;
    }
    const int flare = ctx.dice.RollDie(5);
    const bool grudge =
        (g.participants.FaceoffTension == 1 || g.participants.BadBlood == 1) && (heated || flare == 1);
    const int penaltyRoll = ctx.dice.RollDie(5);
    const int kindRoll = ctx.dice.RollDie(2);
    const int penaltyFlare = ctx.dice.RollDie(10);
    const bool penalty = penaltyRoll == 1 && g.flow.PlayResult == Word::Penalty &&
                         g.box.PenaltyEventKind >= kindRoll && (heated || penaltyFlare == 1);
    const bool counts = g.box.PenaltySides[1] >= 2 && g.box.PenaltySides[2] >= 2;
    return minutes || grudge || penalty || counts;
}

void WriteTension(GameContext& ctx) {
    std::string& s = Line(ctx, OpenLine(ctx));
    switch (ctx.dice.RollDie(10)) {
        case 1:
            s = "tempers flaring on the ice";
            break;
        case 2:
            s = "tension on the ice";
            break;
        case 3:
            s = "some pushing and shoving going on";
            break;
        case 4:
            s = "a little jawing going on";
            break;
        case 5:
            s = "getting chippy out there";
            break;
        case 6:
        case 7:
            s = "getting tense out there";
            break;
        default:
            s = "tense on the ice";
            break;
    }
    ctx.game.announce.TensionRemarkMade = true;
}

void WriteOnsideRemark(GameContext& ctx) {
    std::string& s = Line(ctx, OpenLine(ctx));
    switch (ctx.dice.RollDie(7)) {
        case 1:
            s = "the play is onside";
            break;
        case 2:
            s = "the play is offside";
            Line(ctx, OpenLine(ctx)) = "no call from the linesman";
            break;
        case 3:
            s = "might have been offside, no call";
            break;
        case 4:
            s = "just avoids an offside call";
            break;
        default:
            s = "just barely onside";
            break;
    }
}

// The numbers in the play, a remark made up rather than counted from the players on the ice.
bool NumbersRemark(GameContext& ctx) {
    const Game& g = ctx.game;
    if (!(ctx.dice.RollDie(4) == 1 || g.resolution.StartSituation == Word::DefenseZone)) return false;
    const Word result = g.flow.PlayResult;
    const int oneIn = result == Word::Goal                           ? 7
                      : result == Word::Save || result == Word::Miss ? 20
                      : result == Word::To                           ? 70
                                                                     : 200;
    if (ctx.dice.RollDie(oneIn) != 1) return false;
    std::string& s = Line(ctx, OpenLine(ctx));
    static constexpr std::string_view kNumbers[] = {"2 on 2", "2 on 2", "2 on 2", "3 on 2",
                                                    "3 on 2", "2 on 1", "3 on 3", "3 on 3",
                                                    "3 on 3", "3 on 1", "2 on 2", "2 on 2"};
    s = kNumbers[ctx.dice.RollDie(12) - 1];
    if (result == Word::Goal) {
        if (ctx.dice.RollDie(5) == 1) s = "3 on 2";
        if (ctx.dice.RollDie(10) == 1) s = "3 on 1";
    }
    const int r = ctx.dice.RollDie(10);
    if (r <= 3)
        s += " rush";
    else if (r <= 5)
        s += " over the line";
    if (ctx.dice.RollDie(3) == 1) s += "!";
    return true;
}

}  // namespace

void PuckNarration::DescribeBlueLineEntry(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    const Word call = g.flow.PlayCall;
    auto& entryTold = g.driver.ZoneAdvanceNote[1];
    if (!nar.ForcedBlueLineEntry) {
        const int lateSeconds = 4 + ctx.dice.RollDie(3);
        if (call == Word::PlayShoot || call == Word::Shoot || g.box.DelayedPenaltyState >= 1 ||
            g.ice.ExtraAttacker[def] == 1 || g.clock.PeriodSecondsLeft <= lateSeconds || entryTold == 1 ||
            g.marks.OffsideWaived)
            return;
    }
    entryTold = 1;
    if (call == Word::Penetrate || call == Word::Pass) return;

    bool onIce = false;
    for (int pos = 1; pos <= 5 && !onIce; ++pos) {
        const int slot = play::OnIce(g, off, pos);
        onIce = play::ValidSlot(slot) && Trim(play::Player(g, off, slot).ShortName) == nar.ShotPasserName;
    }
    if (!onIce) nar.ShotPasserName = TeamName(ctx, off);
    const std::string& name = nar.ShotPasserName;

    if (onIce && name == g.ice.ActingPlayerName && name != nar.PuckHolderName && g.marks.PasserSlots[0] > 0) {
        std::string& s = Line(ctx, OpenLine(ctx));
        Set(s, g.marks.FirstPasserName, " ", Trim(Phrase(ctx, kPassesToKind)), " ", g.ice.ActingPlayerName);
    }

    // Now and then the carrier is first told skating to center; the entry line then names nobody.
    bool nameless = false;
    const int earlyLines = ctx.dice.RollDie(3);
    const int toCenter = ctx.dice.RollDie(15);
    if (g.pbp.PbpLineCount <= earlyLines && !nar.CenterIceNarrated && toCenter == 1) {
        nar.SavedActingName = g.ice.ActingPlayerName;
        g.ice.ActingPlayerName = name;
        ctx.puckNarration.DescribeSkateToCenter(ctx);
        g.ice.ActingPlayerName = nar.SavedActingName;
        nameless = true;
    }

    const int n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    const std::string_view who = nameless ? std::string_view() : std::string_view(name);
    const int r = ctx.dice.RollDie(100);
    if (r <= 39)
        Set(s, who, " ", Phrase(ctx, kOverTheBlueLine));
    else if (r <= 79)
        Set(s, who, " ", Phrase(ctx, kGainsTheZone));
    else if (r <= 89)
        Set(s, who, " over the line");
    else if (r <= 94)
        Set(s, who, " takes it over");
    else
        Set(s, who, " takes it over the line");
    if (!onIce) Set(s, who, " over the line");  // the team took it over
    TrimInPlace(s);

    nar.SetupLastSlot = nar.ShotPasserSlot;
    nar.PuckHolderName = name;
    g.pbp.PbpLineTickers[static_cast<std::size_t>(n)] = kZoneEntryTicker;
    nar.PuckMarkerSlot = nar.ShotPasserSlot;
    nar.PuckMarkerPosition = PositionOf(g, off, nar.ShotPasserSlot);

    if (TensionDue(ctx, Heated(ctx))) WriteTension(ctx);
    const int onside = ctx.dice.RollDie(110);
    const int onsideLines = 2 + ctx.dice.RollDie(3);
    if (onside == 1 && g.pbp.PbpLineCount <= onsideLines && g.flow.PlayResult != Word::Offsides)
        WriteOnsideRemark(ctx);
    const bool numbers = NumbersRemark(ctx);

    // The rink redraws the attackers in the zone at the line after the entry.
    const int next = g.pbp.PbpLineCount + 1;
    if (!numbers && g.flow.PlayResult != Word::Clear && call != Word::Clear && next <= kPbpLineCapacity) {
        g.pbp.PbpLineZoneSides[static_cast<std::size_t>(next)] = off;
        g.participants.PbpLineZones[static_cast<std::size_t>(next)] = 'O';
    }
}

}  // namespace engine
