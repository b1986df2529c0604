// Every faceoff: who takes the draw, a centre thrown out of the circle, the winner by the two
// takers' ratings and dice, the statistics, the narration, and the winner's first play (its
// shooter, passers, spots and call), its play-log entry and whether it plays the puck at once.
#include <cstdlib>

#include "engine/PlayBookkeeping.h"
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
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

// Where a faceoff is and whose stage it is, read from its situation in one place.
struct FaceoffSpot {
    bool center = false, defense = false, neutral = false;
    int zoneDigit = 0;  // the side d of a zone faceoff; the stage digit at centre ice
};

FaceoffSpot faceoffSpot(const Game& g) {
    FaceoffSpot f;
    const std::string& s = g.PlaySituation;
    f.center = situationStarts(g, "FACEOFF-CENTER");
    f.defense = situationStarts(g, "FACEOFF-DEFENSE");
    f.neutral = situationStarts(g, "FACEOFF-NEUTRAL");
    const std::size_t at = s.size() >= 17 ? 16 : (s.empty() ? 0 : s.size() - 1);
    if (!s.empty() && s[at] >= '0' && s[at] <= '9') f.zoneDigit = s[at] - '0';
    return f;
}

bool isDrawPlay(std::string_view call) { return call == "DRAW FORWARD" || call == "DRAW BACK"; }

void announceGoalieChange(GameContext& ctx, int s) {
    Game& g = ctx.game;
    const int goalie = slotAt(g, s, 6);
    if (g.ExtraAttacker[s] != 0 || goalie == 0 || g.GameIceSeconds[s][goalie] != 0) return;
    const core::TeamRecord& team = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[s])];
    const std::string_view teamName = platform::TrimSpacesView(team.City);
    const int line = g.NewPbpLine();
    std::string& text = g.PbpLines[static_cast<std::size_t>(line)];
    text = slotName(g, s, goalie);
    text += " now in goal for ";
    text += teamName;
    g.PbpLineSides[static_cast<std::size_t>(line)] = s;
    const core::PlayerRecord& p = player(g, s, goalie);
    const std::string_view number = platform::TrimSpacesView(p.UniformNumber);
    g.KeyEventSpeech = teamName;
    g.KeyEventSpeech += " goalie change , now in goal ";
    if (!number.empty() && (std::atoi(std::string(number).c_str()) > 0 || number == "00" || number == "0")) {
        g.KeyEventSpeech += "  number ";
        g.KeyEventSpeech += number;
        g.KeyEventSpeech += " , ";
    }
    g.KeyEventSpeech += ' ';
    g.KeyEventSpeech += platform::TrimSpacesView(p.FirstName);
    g.KeyEventSpeech += ' ';
    g.KeyEventSpeech += platform::TrimSpacesView(p.LastName);
    g.KeyEventSpeech += " , ";
}

void addNeutralLine(Game& g, std::string_view a, std::string_view b = {}) {
    const int line = g.NewPbpLine();
    std::string& text = g.PbpLines[static_cast<std::size_t>(line)];
    text = a;
    text += b;
    g.PbpLineSides[static_cast<std::size_t>(line)] = 0;
}

// A centre thrown out of the circle (5 on 5 only): the better-rated winger takes the draw.
void throwOutCentre(GameContext& ctx, const FaceoffSpot& spot) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int r = dice.RollDie(2);
    const int a = dice.RollDie(100);
    const int b = dice.RollDie(50);
    const int centre = slotAt(g, r, 2);
    if (!((b == 1 || !spot.center) && centre != 0 && g.FaceoffTakerSlot[r] == centre &&
          g.SkatersOnIce[1] == 5 && g.SkatersOnIce[2] == 5 && g.ManualEntry != 1 && a <= 8))
        return;
    addNeutralLine(g, slotName(g, r, centre), " is removed from the circle");
    const int lw = slotAt(g, r, 1), rw = slotAt(g, r, 3);
    const int taker = player(g, r, rw).FaceoffRating > player(g, r, lw).FaceoffRating ? rw : lw;
    g.FaceoffTakerSlot[r] = taker;
    addNeutralLine(g, slotName(g, r, taker), " will take the draw");
    addNeutralLine(g, "..");
    if (g.FastMode != 1) ctx.view.RefreshGameScreen(g);
}

void writePlayLogEntry(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.PuckSide, D = g.DefendingSide;
    const int index = g.NextPlayLogIndex();
    PlayLogEntry& e = g.PlayLog[static_cast<std::size_t>(index)];
    e.Team = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[P])].Abbreviation;
    g.PlayTime = 0;
    FormatElapsedTime(ctx);
    e.Period = static_cast<std::uint8_t>(g.CurrentPeriod);
    const std::string padded = "     " + g.ClockText;
    e.Clock = std::string_view(padded).substr(padded.size() - 5);
    e.Kind = "Faceoff";
    const std::string_view name = platform::TrimSpacesView(player(g, P, g.FaceoffTakerSlot[P]).LastName);
    std::array<char, 64> text{};
    std::size_t n = 0;
    for (const char c : std::string_view("Win(")) text[n++] = c;
    for (std::size_t i = 0; i < name.size() && n < 62; ++i) text[n++] = name[i];
    text[n++] = ')';
    e.Text = std::string_view(text.data(), n);
    e.Strength =
        g.SkatersOnIce[P] > g.SkatersOnIce[D] ? "PP" : (g.SkatersOnIce[P] < g.SkatersOnIce[D] ? "PK" : "EV");
}

}  // namespace

void PickFaceoffTakers(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    g.FaceoffTakerPos[1] = g.FaceoffTakerPos[2] = 2;
    const auto wingChoice = [&](int s) {
        return player(g, s, slotAt(g, s, 3)).FaceoffRating > player(g, s, slotAt(g, s, 1)).FaceoffRating ? 3
                                                                                                         : 1;
    };
    for (int s = 1; s <= 2; ++s) {
        if (g.SkatersOnIce[s] == 4) g.FaceoffTakerPos[s] = wingChoice(s);
        if (g.SkatersOnIce[s] == 3 && g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3)
            g.FaceoffTakerPos[s] = wingChoice(s);
    }
    for (int s = 1; s <= 2; ++s) {
        const int c = dice.RollDie(2);
        const int m = dice.RollDie(3);
        const core::GamePlanRecord& plan = ctx.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[s])];
        const core::PlayerRecord& t = player(g, s, slotAt(g, s, g.FaceoffTakerPos[s]));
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
                g.FaceoffTakerPos[s] = p;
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
    g.PreviousResult.clear();
    g.PlayStartedWithFaceoff = 1;
    g.ActingSlot = 0;
    g.ChosenSlot = 0;
    g.DelayedPenaltyState = 0;
    g.ZoneAdvanceNote = {};
    g.ZoneEntrySlot = 0;
    for (auto& s : g.PbpSpeechLines) s.clear();
    g.PbpLineDrawMark.fill(0);
    g.PbpLineDrawWinner.fill(0);
    if (g.PeriodSecondsLeft == 1200) {
        for (int s = 1; s <= 2; ++s) g.ExtraAttacker[s] = g.ExtraAttackerOnIce[s] = 0;
    }
    if (g.GameOver == "Y") return;

    g.ClearPlayLines();
    g.PbpLineSides.fill(0);
    g.PbpLineZones.fill(0);
    if (g.CurrentPeriod == 1 && g.PeriodSecondsLeft == periodSeconds) AnnounceGameStart(ctx);
    ctx.participants.PickFaceoffTakers(ctx);
    g.AutoDecision[0] = 0;
    g.EventSummaryCount = 0;
    if (g.PeriodSecondsLeft < periodSeconds && g.CurrentPeriod < rules.PeriodFormat[0]) {
        announceGoalieChange(ctx, 1);
        announceGoalieChange(ctx, 2);
    }
    g.CallSituation = "FACEOFF";
    g.ActingPlayerName.clear();
    g.ActingSlot = 0;
    g.PasserSlots = {0, 0};
    g.SetupNarrated = 0;

    const FaceoffSpot spot = faceoffSpot(g);
    for (int s = 1; s <= 2; ++s) g.FaceoffTakerSlot[s] = slotAt(g, s, g.FaceoffTakerPos[s]);
    throwOutCentre(ctx, spot);

    core::PerSide<double> base{}, score{};
    for (int s = 1; s <= 2; ++s)
        base[s] = (player(g, s, g.FaceoffTakerSlot[s]).FaceoffRating - 5) * kFaceoffPointValue + 50;
    for (int s = 1; s <= 2; ++s) {
        const int o = otherSide(s);
        score[s] = base[s] - base[o] + 50;
        if (g.SkatersOnIce[s] > g.SkatersOnIce[o]) score[s] *= kMoreSkatersEdge;
        if (g.SkatersOnIce[s] < g.SkatersOnIce[o]) score[s] *= kFewerSkatersEdge;
        if (humanSide(g, s) && computerSide(g, o)) score[s] *= kHumanAgainstComputerEdge;
    }
    g.DrawChoice = "COMPUTER";
    if (spot.defense) {
        g.DrawChoiceSide = spot.zoneDigit == 1 ? 2 : 1;
        const int a = g.DrawChoiceSide;
        if (humanSide(g, a)) {
            score[a] += g.FaceoffCalls[a] == "BALANCED" ? kBalancedDrawEdge : -kSetDrawCost;
            g.DrawChoice = g.FaceoffCalls[a];
        }
    }
    const int total = static_cast<int>(whole(score[1] + score[2]));
    const int d = dice.RollDie(total);
    g.PuckSide = d <= score[1] ? 1 : 2;
    if (g.ManualEntry == 1 && validSide(g.ManualFaceoffWinner)) g.PuckSide = g.ManualFaceoffWinner;
    const int P = g.PuckSide;
    const int D = otherSide(P);
    g.DefendingSide = D;
    ++g.SideFaceoffsWon[P];
    for (int kind = 1; kind <= 2; ++kind) {
        if (g.FaceoffTakerSlot[P] != 0)
            ++player(g, P, g.FaceoffTakerSlot[P]).Stats[static_cast<std::size_t>(kind)].FaceoffsWon;
        if (g.FaceoffTakerSlot[D] != 0)
            ++player(g, D, g.FaceoffTakerSlot[D]).Stats[static_cast<std::size_t>(kind)].FaceoffsLost;
    }
    DescribeFaceoff(ctx);

    // The rink shows the puck in the winner's own end after a draw won in his zone.
    const bool stage2 = g.PlaySituation.size() >= 19 && g.PlaySituation[18] == '2';
    if (stage2 && (spot.defense || spot.neutral) && spot.zoneDigit == P)
        g.PbpLineZones[static_cast<std::size_t>(g.PbpLineCount)] = spot.defense ? 'D' : 'N';

    g.FaceoffSituation = g.PlaySituation;
    g.OffenseZoneFaceoffWin = spot.defense && spot.zoneDigit == D ? 1 : 0;
    const int z = spot.zoneDigit;
    g.PlaySituation = "DEFENSE-ZONE";

    g.ExcludedShooterSlot = 0;
    ctx.participants.PickShooter(ctx);
    ctx.participants.PickPassers(ctx);
    if (noZoomTarget(g) && g.FastMode == 0) ctx.participants.AssignZoneSpots(ctx);
    if (P == g.DrawChoiceSide && isDrawPlay(g.DrawChoice)) {
        g.FaceoffDrawShot = 1;
        ctx.participants.PickShooter(ctx);
        ctx.participants.PickPassers(ctx);
        ctx.participants.AssignZoneSpots(ctx);
        g.ActingPlayerName = platform::TrimSpacesView(player(g, P, g.ActingSlot).ShortName);
    }
    ctx.participants.SetSpotPhrases(ctx);
    if (computerSide(g, P)) {
        ctx.participants.ChooseZoneStrategy(ctx);
        g.FaceoffCalls[P] = g.PlayCall;
    }
    g.PlayCall = g.FaceoffCalls[P];
    g.PlayStartSides = {P, D};

    writePlayLogEntry(ctx);
    ctx.lines.SetManpower(ctx);
    if (D == z && g.SkatersOnIce[P] < g.SkatersOnIce[D] && callIs(g, "CLEAR")) g.PlayCall = "BALANCED";
    ctx.clock.ComputePlayPotential(ctx);

    if (humanSide(g, P) && ctx.rules().NoComputerPlayCalls == 1) g.AutoDecision[0] = 0;
    if (!noZoomTarget(g)) g.AutoDecision[0] = 1;
    if (g.NetClient == "Y" || g.NetHost == "Y") g.AutoDecision[0] = 0;

    if (g.GameOver != "Y") {
        // The attacking side may play the puck at once off a draw won in the other end.
        g.QuickPlayOffDraw = 0;
        if (g.FaceoffSituation.rfind("FACEOFF-DEFENSE", 0) == 0 && !callIs(g, "CLEAR") && D == z &&
            g.SkatersOnIce[P] >= g.SkatersOnIce[D] && dice.RollDie(100) <= 20)
            g.QuickPlayOffDraw = 1;
        const int humanDie = dice.RollDie(10);
        if (humanSide(g, P) && computerSide(g, D) && humanDie == 1) g.QuickPlayOffDraw = 0;
        const int e = dice.RollDie(20);
        const int f = dice.RollDie(40);
        if ((g.CurrentPeriod > 0 && g.PlayLogIndex / g.CurrentPeriod >= 60 + e) || g.PlayLogIndex > 200 + f)
            g.QuickPlayOffDraw = 0;
    }
}

}  // namespace engine
