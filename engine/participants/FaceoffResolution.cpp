// Every faceoff: who takes the draw, a centre thrown out of the circle, the winner by the two
// takers' ratings and dice, the statistics, the narration, and the winner's first play (its
// shooter, passers, spots and call), its play-log entry and whether it plays the puck at once.
#include <cstdlib>

#include "engine/driver/PlayBookkeeping.h"
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "platform/Text.h"

namespace engine {

using namespace participants;

namespace {

// Each taker's base score: 50 at rating 5, this much per point.
constexpr double kFaceoffPointValue = 2.7;
// Manpower and coaching edges on the relative score.
constexpr double kMoreSkatersEdge = 1.05;
constexpr double kFewerSkatersEdge = 0.95;
constexpr double kHumanAgainstComputerEdge = 1.1;
// A human attacking side's draw call: a balanced draw is easier to win than a set play.
constexpr double kBalancedDrawEdge = 1;
constexpr double kSetDrawCost = 4;

// Where a faceoff is and whose stage it is.
struct FaceoffSpot {
    bool center = false, defense = false, neutral = false;
    int zoneDigit = 0;  // the side d of a zone faceoff; the stage digit at centre ice
    int stage = 0;      // 1 while side 1 decides, 2 while side 2 does
};

FaceoffSpot faceoffSpot(Word situation) {
    switch (situation) {
        case Word::FaceoffCenter1:
            return {true, false, false, 1, 1};
        case Word::FaceoffCenter2:
            return {true, false, false, 2, 2};
        case Word::FaceoffDefense11:
            return {false, true, false, 1, 1};
        case Word::FaceoffDefense12:
            return {false, true, false, 1, 2};
        case Word::FaceoffDefense21:
            return {false, true, false, 2, 1};
        case Word::FaceoffDefense22:
            return {false, true, false, 2, 2};
        case Word::FaceoffNeutral11:
            return {false, false, true, 1, 1};
        case Word::FaceoffNeutral12:
            return {false, false, true, 1, 2};
        case Word::FaceoffNeutral21:
            return {false, false, true, 2, 1};
        case Word::FaceoffNeutral22:
            return {false, false, true, 2, 2};
        default:
            return {};
    }
}

bool isDrawPlay(Word call) { return call == Word::DrawForward || call == Word::DrawBack; }

void announceGoalieChange(GameContext& ctx, int s) {
    Game& g = ctx.game;
    const int goalie = slotAt(g, s, 6);
    if (g.ice.ExtraAttacker[s] != 0 || goalie == 0 || g.energy.GameIceSeconds[s][goalie] != 0) return;
    const core::TeamRecord& team = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[s])];
    const std::string_view teamName = platform::TrimSpacesView(team.City);
    const int line = g.pbp.NewPbpLine();
    std::string& text = g.pbp.PbpLines[static_cast<std::size_t>(line)];
    text = slotName(g, s, goalie);
    text += " now in goal for ";
    text += teamName;
    g.pbp.PbpLineSides[static_cast<std::size_t>(line)] = s;
    const core::PlayerRecord& p = player(g, s, goalie);
    const std::string_view number = platform::TrimSpacesView(p.UniformNumber);
    g.participants.KeyEventSpeech = teamName;
    g.participants.KeyEventSpeech += " goalie change , now in goal ";
    if (!number.empty() && (std::atoi(std::string(number).c_str()) > 0 || number == "00" || number == "0")) {
        g.participants.KeyEventSpeech += "  number ";
        g.participants.KeyEventSpeech += number;
        g.participants.KeyEventSpeech += " , ";
    }
    g.participants.KeyEventSpeech += ' ';
    g.participants.KeyEventSpeech += platform::TrimSpacesView(p.FirstName);
    g.participants.KeyEventSpeech += ' ';
    g.participants.KeyEventSpeech += platform::TrimSpacesView(p.LastName);
    g.participants.KeyEventSpeech += " , ";
}

void addNeutralLine(Game& g, std::string_view a, std::string_view b = {}) {
    const int line = g.pbp.NewPbpLine();
    std::string& text = g.pbp.PbpLines[static_cast<std::size_t>(line)];
    text = a;
    text += b;
    g.pbp.PbpLineSides[static_cast<std::size_t>(line)] = 0;
}

// A centre thrown out of the circle (5 on 5 only): the better-rated winger takes the draw.
void throwOutCentre(GameContext& ctx, const FaceoffSpot& spot) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int r = dice.RollDie(2);
    const int a = dice.RollDie(100);
    const int b = dice.RollDie(50);
    const int centre = slotAt(g, r, 2);
    if (!((b == 1 || !spot.center) && centre != 0 && g.participants.FaceoffTakerSlot[r] == centre &&
          g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5 && g.modes.ManualEntry != 1 && a <= 8))
        return;
    addNeutralLine(g, slotName(g, r, centre), " is removed from the circle");
    const int lw = slotAt(g, r, 1), rw = slotAt(g, r, 3);
    const bool rightWing = player(g, r, rw).FaceoffRating > player(g, r, lw).FaceoffRating;
    const int taker = rightWing ? rw : lw;
    g.participants.FaceoffTakerSlot[r] = taker;
    g.participants.FaceoffStandIn[r] = rightWing ? 3 : 1;
    addNeutralLine(g, slotName(g, r, taker), " will take the draw");
    addNeutralLine(g, "..");
    if (g.modes.FastMode != 1) ctx.view.RefreshGameScreen(g);
}

void writePlayLogEntry(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide, D = g.flow.DefendingSide;
    const int index = g.log.NextPlayLogIndex();
    PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(index)];
    e.Team = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[P])].Abbreviation;
    g.clock.PlayTime = 0;
    FormatClockTime(ctx);  // the log keeps the time left, as for every other event
    e.Period = static_cast<std::uint8_t>(g.clock.CurrentPeriod);
    const std::string padded = "     " + g.announce.ClockText;
    e.Clock = std::string_view(padded).substr(padded.size() - 5);
    e.SetKind(PlayLogKind::Faceoff);
    const std::string_view name =
        platform::TrimSpacesView(player(g, P, g.participants.FaceoffTakerSlot[P]).LastName);
    std::array<char, 64> text{};
    std::size_t n = 0;
    for (const char c : std::string_view("Win(")) text[n++] = c;
    for (std::size_t i = 0; i < name.size() && n < 62; ++i) text[n++] = name[i];
    text[n++] = ')';
    e.Text = std::string_view(text.data(), n);
    e.Strength = g.ice.SkatersOnIce[P] > g.ice.SkatersOnIce[D]
                     ? "PP"
                     : (g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D] ? "PK" : "EV");
}

}  // namespace

void PickFaceoffTakers(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    g.participants.FaceoffTakerPos[1] = g.participants.FaceoffTakerPos[2] = 2;
    const auto wingChoice = [&](int s) {
        return player(g, s, slotAt(g, s, 3)).FaceoffRating > player(g, s, slotAt(g, s, 1)).FaceoffRating ? 3
                                                                                                         : 1;
    };
    for (int s = 1; s <= 2; ++s) {
        if (g.ice.SkatersOnIce[s] == 4) g.participants.FaceoffTakerPos[s] = wingChoice(s);
        if (g.ice.SkatersOnIce[s] == 3 && g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3)
            g.participants.FaceoffTakerPos[s] = wingChoice(s);
    }
    for (int s = 1; s <= 2; ++s) {
        const int c = dice.RollDie(2);
        const int m = dice.RollDie(3);
        const core::GamePlanRecord& plan = ctx.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[s])];
        const core::PlayerRecord& t = player(g, s, slotAt(g, s, g.participants.FaceoffTakerPos[s]));
        if (plan.FaceoffOption != 1 || !(t.FaceoffRating <= 4 + m || c == 1)) continue;
        // The top-rated faceoff man on the ice may take the draw instead; a pure centre keeps
        // an edge most of the time.
        int best = t.PlaysCenter + t.FaceoffRating;
        const int pure = dice.RollDie(10);
        if (t.PlaysLeftWing == 0 && t.PlaysCenter == 1 && t.PlaysRightWing == 0 && pure <= 7)
            best += dice.RollDie(3);
        for (int p = 1; p <= 3; ++p) {
            const int q = slotAt(g, s, p);
            if (q == 0) continue;
            const core::PlayerRecord& pq = player(g, s, q);
            if (pq.PlaysCenter + pq.FaceoffRating > best) {
                best = pq.PlaysCenter + pq.FaceoffRating + dice.RollDie(3);
                g.participants.FaceoffTakerPos[s] = p;
            }
        }
    }
}

void ResolveFaceoff(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    const int periodSeconds = rules.PeriodFormat[1] * 60;

    // A new play: nothing of the play before the stoppage carries over.
    g.flow.PreviousResult = Word::Empty;
    g.participants.PlayStartedWithFaceoff = 1;
    g.ice.ActingSlot = 0;
    g.ice.ChosenSlot = 0;
    g.injury.HitInjurySlot = 0;
    g.injury.HitInjurySide = 0;
    g.box.DelayedPenaltyState = 0;
    g.driver.ZoneAdvanceNote = {1, 0};
    g.participants.ZoneEntrySlot = 0;
    for (auto& s : g.pbp.PbpSpeechLines) s.clear();
    g.participants.PbpLineDrawMark.fill(0);
    g.participants.PbpLineDrawWinner.fill(0);
    if (g.clock.PeriodSecondsLeft == 1200) {
        for (int s = 1; s <= 2; ++s) g.ice.ExtraAttacker[s] = g.ice.ExtraAttackerOnIce[s] = 0;
    }
    if (g.flow.GameOver) return;

    g.pbp.ClearPlayLines();
    g.pbp.PbpLineSides.fill(0);
    g.participants.PbpLineZones.fill(0);
    if (g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft == periodSeconds) AnnounceGameStart(ctx);
    ctx.participants.PickFaceoffTakers(ctx);
    g.participants.AutoDecision[0] = 0;
    g.pbp.EventSummaryCount = 0;
    if (g.clock.PeriodSecondsLeft < periodSeconds && g.clock.CurrentPeriod < rules.PeriodFormat[0]) {
        announceGoalieChange(ctx, 1);
        announceGoalieChange(ctx, 2);
    }
    g.flow.CallSituation = Word::Faceoff;
    // The names the narration told last belong to the play before the stoppage: after the draw
    // no pass or possession line is left out for a player it named then.
    g.narration.PuckHolderName.clear();
    g.narration.PasserName.clear();
    g.narration.PassReceiverName.clear();
    g.narration.SetupPassFlags[0] = 0;
    g.narration.ShotPasserSlot = 0;
    g.ice.ActingPlayerName.clear();
    g.ice.ActingSlot = 0;
    g.marks.PasserSlots = {0, 0};
    g.participants.SetupNarrated = 0;

    const FaceoffSpot spot = faceoffSpot(g.flow.PlaySituation);
    for (int s = 1; s <= 2; ++s)
        g.participants.FaceoffTakerSlot[s] = slotAt(g, s, g.participants.FaceoffTakerPos[s]);
    throwOutCentre(ctx, spot);

    core::PerSide<double> base{}, score{};
    for (int s = 1; s <= 2; ++s)
        base[s] =
            (player(g, s, g.participants.FaceoffTakerSlot[s]).FaceoffRating - 5) * kFaceoffPointValue + 50;
    for (int s = 1; s <= 2; ++s) {
        const int o = otherSide(s);
        score[s] = base[s] - base[o] + 50;
        if (g.ice.SkatersOnIce[s] > g.ice.SkatersOnIce[o]) score[s] *= kMoreSkatersEdge;
        if (g.ice.SkatersOnIce[s] < g.ice.SkatersOnIce[o]) score[s] *= kFewerSkatersEdge;
        if (humanSide(g, s) && computerSide(g, o)) score[s] *= kHumanAgainstComputerEdge;
    }
    g.participants.DrawChoice = Word::Computer;
    if (spot.defense) {
        g.participants.DrawChoiceSide = spot.zoneDigit == 1 ? 2 : 1;
        const int a = g.participants.DrawChoiceSide;
        if (humanSide(g, a)) {
            score[a] += g.participants.FaceoffCalls[a] == Word::Balanced ? kBalancedDrawEdge : -kSetDrawCost;
            g.participants.DrawChoice = g.participants.FaceoffCalls[a];
        }
    }
    const int total = static_cast<int>(whole(score[1] + score[2]));
    const int d = dice.RollDie(total);
    g.flow.PuckSide = d <= score[1] ? 1 : 2;
    if (g.modes.ManualEntry == 1 && validSide(g.participants.ManualFaceoffWinner))
        g.flow.PuckSide = g.participants.ManualFaceoffWinner;
    // An entered winner is this faceoff's: the next one is entered afresh.
    g.participants.ManualFaceoffWinner = 0;
    const int P = g.flow.PuckSide;
    const int D = otherSide(P);
    g.flow.DefendingSide = D;
    ++g.participants.SideFaceoffsWon[P];
    for (int kind = 1; kind <= 2; ++kind) {
        if (g.participants.FaceoffTakerSlot[P] != 0)
            ++player(g, P, g.participants.FaceoffTakerSlot[P])
                  .Stats[static_cast<std::size_t>(kind)]
                  .FaceoffsWon;
        if (g.participants.FaceoffTakerSlot[D] != 0)
            ++player(g, D, g.participants.FaceoffTakerSlot[D])
                  .Stats[static_cast<std::size_t>(kind)]
                  .FaceoffsLost;
    }
    DescribeFaceoff(ctx);

    // The rink shows the puck in the winner's own end after a draw won in his zone.
    const bool stage2 = spot.stage == 2;
    if (stage2 && (spot.defense || spot.neutral) && spot.zoneDigit == P)
        g.participants.PbpLineZones[static_cast<std::size_t>(g.pbp.PbpLineCount)] = spot.defense ? 'D' : 'N';

    g.participants.FaceoffSituation = g.flow.PlaySituation;
    g.marks.OffenseZoneFaceoffWin = spot.defense && spot.zoneDigit == D ? 1 : 0;
    // Won in the other side's zone: the puck is there already, nobody carries it up.
    if (g.marks.OffenseZoneFaceoffWin == 1) g.driver.ZoneAdvanceNote[0] = kZoneAdvanceNotTold;
    const int z = spot.zoneDigit;
    g.flow.PlaySituation = Word::DefenseZone;
    g.participants.FaceoffStandIn = {};  // the board leaves the faceoff

    g.driver.ExcludedShooterSlot = 0;
    ctx.participants.PickShooter(ctx);
    ctx.participants.PickPassers(ctx);
    ctx.participants.AssignZoneSpots(ctx);  // the spots decide who may shoot: every mode
    if (P == g.participants.DrawChoiceSide && isDrawPlay(g.participants.DrawChoice)) {
        g.marks.FaceoffDrawShot = 1;
        ctx.participants.PickShooter(ctx);
        ctx.participants.PickPassers(ctx);
        ctx.participants.AssignZoneSpots(ctx);
        g.ice.ActingPlayerName = platform::TrimSpacesView(player(g, P, g.ice.ActingSlot).ShortName);
    }
    ctx.participants.SetSpotPhrases(ctx);
    if (computerSide(g, P)) {
        ctx.participants.ChooseZoneStrategy(ctx);
        g.participants.FaceoffCalls[P] = g.flow.PlayCall;
    }
    g.flow.PlayCall = g.participants.FaceoffCalls[P];
    g.marks.PlayStartSides = {P, D};

    writePlayLogEntry(ctx);
    ctx.lines.SetManpower(ctx);
    if (D == z && g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D] && g.flow.PlayCall == Word::Clear)
        g.flow.PlayCall = Word::Balanced;
    // The head of the play's report lines is the faceoff's: its zone, winner and strengths.
    BuildPlayLogHeader(ctx);
    ctx.clock.ComputePlayPotential(ctx);
    g.units.PotentialBase = g.flow.PlayPotential;  // the winner's first decision adjusts from it

    if (humanSide(g, P) && ctx.rules().NoComputerPlayCalls == 1) g.participants.AutoDecision[0] = 0;
    if (!noZoomTarget(g)) g.participants.AutoDecision[0] = 1;
    if (g.start.NetClient || g.start.NetHost) g.participants.AutoDecision[0] = 0;

    if (!g.flow.GameOver) {
        // The attacking side may play the puck at once off a draw won in the other end.
        g.participants.QuickPlayOffDraw = 0;
        if (spot.defense && g.flow.PlayCall != Word::Clear && D == z &&
            g.ice.SkatersOnIce[P] >= g.ice.SkatersOnIce[D] && dice.RollDie(100) <= 20)
            g.participants.QuickPlayOffDraw = 1;
        const int humanDie = dice.RollDie(10);
        if (humanSide(g, P) && computerSide(g, D) && humanDie == 1) g.participants.QuickPlayOffDraw = 0;
        const int e = dice.RollDie(20);
        const int f = dice.RollDie(40);
        if ((g.clock.CurrentPeriod > 0 && g.log.PlayLogIndex / g.clock.CurrentPeriod >= 60 + e) ||
            g.log.PlayLogIndex > 200 + f)
            g.participants.QuickPlayOffDraw = 0;
    }
}

}  // namespace engine
