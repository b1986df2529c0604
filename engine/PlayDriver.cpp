/*
 * Runs one play from start to finish on the shared Game. RunPlay calls BeginPlay, which resets
 * per-play state, settles manpower and may pick the shooter again; then the weights are computed,
 * and FinishPlay draws, adjusts and resolves the result. CompletePlayStep closes the play: it runs
 * the clock, fills in missing narration, shows the result and updates the score. BeginPlay
 * returning false abandons the play, and analysis mode stops once the weights are known. The order
 * matters throughout, since many steps read values left by the step before.
 */
#include "engine/PlayDriver.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/OutcomeWeights.h"
#include "engine/PlayBookkeeping.h"
#include "engine/PlayDraw.h"

namespace engine {

using namespace play;

namespace {

// A box penalty that takes a skater off his side (the count the manpower routine keeps).
bool shortHanding(const Game& g, int side, int slot) {
    return g.ShorthandedPenalty[side][slot] == 1 && g.ServingOnly[side][slot] != 1 &&
           g.ServerMark[side][slot] == 0 && g.PenaltySubstituted[side][slot] == 0;
}

// Compares the record's team with the side's team, so slots holding another team's player are left
// out of the sums and resets in BeginPlay.
bool ownPlayer(const Game& g, int side, int slot) {
    return g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side];
}

// The overtime length that restores the players' energy when an overtime begins.
int restingOvertimeLength(int rule) {
    // -1 cannot match a running clock, so overtime brings no rest under such a rule. Rule 2 gives
    // 600 seconds, and rule 4 or above gives 1200.
    if (rule <= 0) return -1;
    if (rule == 1) return 300;
    if (rule == 2) return 600;
    if (rule == 3) return 900;
    return 1200;
}

bool startsWithFaceoff(const std::string& s) {
    if (s.size() < 7) return false;
    static constexpr std::string_view kWord = "FACEOFF";
    // Ignores case, so "faceoff-center-1" matches. The cast is needed because toupper is undefined
    // for negative char values, and the size test above keeps the index inside the string.
    for (std::size_t i = 0; i < kWord.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != kWord[i]) return false;
    return true;
}

// The rules that decide whether the shooter and his passers are picked again.
void decideRepick(Game& g) {
    const std::string& call = g.PlayCall;
    const std::string& situation = g.PlaySituation;
    g.RepickPlayers = 0;
    if (call != "PASS") g.ExcludedShooterSlot = 0;
    if (call != "PLAY-SHOOT" && call != "PLAY-TO") {
        if (call == "SHOOT" || call == "RUSH") {
            g.RepickPlayers = 0;
        } else if (call == "PASS" || call == "PASS-SAFE") {
            g.ExcludedShooterSlot = g.ActingSlot;
            g.RepickPlayers = 1;
        } else if ((call == "BALANCED" || call == "SAFE" || call == "AGGRESSIVE") && g.SpotCodes[4] == 0) {
            g.RepickPlayers = 1;
        }
    }
    // Overrides the call rules above: outside the offensive zone a new pick is the default, and
    // the lines below carve out the exceptions.
    if (situation == "DEFENSE-ZONE" || situation == "NEUTRAL-ZONE") g.RepickPlayers = 1;
    if (call == "PLAY-SHOOT" || call == "PLAY-TO" || situation == "RUSH") g.RepickPlayers = 0;
    if (call == "SHOOT" && situation == "DEFENSE-ZONE") g.RepickPlayers = 0;
    if (g.PreviousResult == "SAVE" && situation == "DEFENSE-ZONE" && g.SaveFollowUp == "GOALIE-PASS")
        g.RepickPlayers = 1;
    if (g.PreviousResult == "SAVE" && situation == "OFFENSE-ZONE" && g.SaveFollowUp == "REBOUND-OFFENSE-ZONE")
        g.RepickPlayers = 0;
    if ((g.PreviousResult == "BLOCK" || g.PreviousResult == "MISS") && situation == "OFFENSE-ZONE")
        g.RepickPlayers = 0;
    if (StartsWith(situation, "OFFENSE") && g.DumpInPlay == 1) g.RepickPlayers = 0;
    // Stands last so that analysis mode keeps the current players whatever the rules above
    // decided.
    if (g.AnalysisMode == 1) g.RepickPlayers = 0;
}

// Edits the forecheckers of the side without the puck in place, so changes carry over to later
// plays.
void adjustForecheck(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    const int D = OtherSide(P);
    int& f = g.SideForecheckers[D];
    if (g.AnalysisMode != 1 && dice.RollDie(100) <= 20) {
        // The difference of two d2 rolls moves the number by -1, 0 or +1, with no change half the
        // time.
        f = f + dice.RollDie(2) - dice.RollDie(2);
        // The ceiling is 2 when this side has fewer skaters and 3 otherwise; the floor is 0.
        if (EffectiveSkaters(g, D) < EffectiveSkaters(g, P)) {
            if (f >= 3) f = 2;
        } else if (f >= 4) {
            f = 3;
        }
        if (f < 0) f = 0;
        if (g.SideScores[P] < g.SideScores[D] && f >= 3) f = 2;
    }
    // When the puck has changed sides since the play started, the last call sets a minimum: 2
    // after AGGRESSIVE, 1 after BALANCED. This lies outside the 20 percent roll and comes after
    // the ceilings, so it can lift a number just lowered.
    if (P != g.PlayStartSides[0]) {
        if (g.LastPlayCall == "AGGRESSIVE" && f < 2) f = 2;
        if (g.LastPlayCall == "BALANCED" && f < 1) f = 1;
    }
}

// A puck-control phrase (kinds 100 to 102) and the pass phrase (kind 64) of the phrase table.
const std::string& phrase(GameContext& ctx, int kind) {
    // Gives the function something lasting to refer to when there is no phrase table. The variant
    // is rolled before that test, so the number of dice used does not depend on the table.
    static const std::string none;
    const int variant = ctx.dice.RollDie(20);
    return ctx.phrases != nullptr ? ctx.phrases->get(kind, variant) : none;
}
const std::string& puckControlPhrase(GameContext& ctx) { return phrase(ctx, 99 + ctx.dice.RollDie(3)); }
// Returns a view into s, so s must outlive the result; the callers copy it into a line at once. A
// blank phrase gives an empty view.
std::string_view trimmedPhrase(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return std::string_view(s).substr(first, s.find_last_not_of(' ') - first + 1);
}

// Clears the text because the line may still hold words from an earlier play, and returns it for
// the caller to build up in place.
std::string& newLine(Game& g, int side) {
    const int n = g.NewPbpLine();
    g.PbpLineSides[static_cast<std::size_t>(n)] = side;
    std::string& line = g.PbpLines[static_cast<std::size_t>(n)];
    line.clear();
    return line;
}

void narrateSilentPlay(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.PuckSide;
    // A slot out of range falls back to 0 so that the name lookup stays inside the table.
    const int slot = g.ActingSlot >= 0 && g.ActingSlot <= core::kSideSlots + 1 ? g.ActingSlot : 0;
    g.ActingPlayerName = g.Sides.SlotNames[P][slot];
    std::string& line = newLine(g, P);
    line = g.ActingPlayerName;
    line += ' ';
    line += puckControlPhrase(ctx);
    if (slot >= 1 && g.LastGameNoted[P][slot] == 0) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[P][slot];
        // Marks a player once for a strong last game: 2 goals with no assist qualify, 1 goal with
        // 1 assist does not.
        if (p.LastGameGoals + p.LastGameAssists >= 3 || p.LastGameGoals >= 2) g.LastGameNoted[P][slot] = 1;
    }
}

bool previousLineIsPause(const Game& g, int line) {
    return line == 1 || (line >= 2 && g.PbpLines[static_cast<std::size_t>(line - 1)] == "..");
}

// Tells how the puck is recovered after a dump-in: a pause, then up to two passers, then the
// shooter. The players are picked first because the lines use the names those picks leave behind.
void narrateDumpInRecovery(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.PuckSide;
    // Adds a pause only if the narration does not already end with one, so two never stand
    // together here.
    if (g.PbpLineCount < 1 || g.PbpLines[static_cast<std::size_t>(g.PbpLineCount)] != "..")
        newLine(g, P) = "..";
    g.ExcludedShooterSlot = 0;
    ctx.participants.PickShooter(ctx);
    ctx.participants.PickPassers(ctx);

    const bool firstSet = g.PasserSlots[0] >= 1;
    const bool secondSet = g.PasserSlots[1] >= 1;
    if (firstSet || secondSet) {
        if (firstSet != secondSet) {
            std::string& line = newLine(g, P);
            line = g.FirstPasserName;
            line += ' ';
            line += puckControlPhrase(ctx);
        } else {
            // With both passers known, half the rolls spread the pass over two lines, two in ten
            // use a pass phrase on one line and three in ten use a plain "to".
            const int r = dice.RollDie(10);
            std::string& line = newLine(g, P);
            if (r <= 5) {
                line = g.SecondPasserName;
                line += ' ';
                line += puckControlPhrase(ctx);
                std::string& to = newLine(g, P);
                to = "to ";
                to += g.FirstPasserName;
                if (dice.RollDie(2) == 1) {
                    to = trimmedPhrase(phrase(ctx, 64));
                    to += ' ';
                    to += g.FirstPasserName;
                }
                if (previousLineIsPause(g, g.PbpLineCount)) {
                    to = g.FirstPasserName;
                    to += ' ';
                    to += puckControlPhrase(ctx);
                }
            } else if (r <= 7) {
                line = g.SecondPasserName;
                line += ' ';
                line += trimmedPhrase(phrase(ctx, 64));
                line += ' ';
                line += g.FirstPasserName;
            } else {
                line = g.SecondPasserName;
                line += " to ";
                line += g.FirstPasserName;
            }
        }
    }
    std::string& last = newLine(g, P);
    last = "to ";
    last += g.ActingPlayerName;
    // Without passers the line above is the pause, and "to" plus a name would have no passer
    // before it. The line is then rewritten as the name with a puck-control phrase.
    if (previousLineIsPause(g, g.PbpLineCount)) {
        last = g.ActingPlayerName;
        last += ' ';
        last += puckControlPhrase(ctx);
    }
}

// Turns a roster slot into an on-ice position. If the acting player is not on the ice, ChosenSlot
// keeps its old value.
void setChosenSlotFromActing(Game& g) {
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.OnIceSlots[g.PuckSide][pos] == g.ActingSlot) g.ChosenSlot = pos;
}

}  // namespace

// Returns false when the play must not go on. Some state has already been changed by then, so a
// false return is not an undo.
bool BeginPlay(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    GameView& view = ctx.view;

    g.ClearDestination = "DEFENSE-ZONE";
    g.GoalieUsageLevel = g.DefenderUsageLevel = g.ShooterUsageLevel = 0;
    if (g.ZoomReached == 1) {
        view.ShowContinueCommand();
        return false;
    }

    if (g.Sides.GameKind != "E") g.ScenarioGame = 0;
    g.NeutralIce.assign(1, rules.AllGamesNeutralIce == 1 ? 'Y' : 'N');
    g.ZoneLetter.assign(1, 'O');
    g.SkaterAnimationMark.clear();
    g.PeriodBreak[0] = 0;
    g.ScrumLinePositions.fill(0);
    // Must come before the code below, which uses PuckSide as an index.
    if (!ValidSide(g.PuckSide)) g.PuckSide = 1;
    if (g.Sides.GameKind != "E" && g.AnalysisMode == 0 && rules.GameScoreTicker == 1 && dice.RollDie(4) == 1)
        ctx.network.AppendTickerRecord(ctx);
    g.TeamShortHandedGoals = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (ownPlayer(g, g.PuckSide, slot))
            g.TeamShortHandedGoals += g.Sides.SidePlayers[g.PuckSide][slot].Stats[0].ShortHandedGoals;
    if (view.IsStartingLineupsVisible() && g.ZoomTarget != "NONE" && g.FastMode == 0) return false;
    if (g.ZoomTarget == "NONE" && g.FastMode == 0) view.SetDefaultMousePointer();

    // A goalie standing at position 6 contradicts the extra attacker flag, so the flag is dropped.
    for (int side = 1; side <= 2; ++side)
        if (Player(g, side, OnIce(g, side, 6)).PlaysGoal == 1 && OnIce(g, side, 6) >= 1 &&
            g.ExtraAttacker[side] == 1)
            g.ExtraAttacker[side] = 0;
    if (g.PbpLineCount >= 2 && g.PbpLineCount < 50 && g.FastMode == 0)
        for (int line = g.PbpLineCount + 1; line <= 50; ++line)
            g.PbpLineSides[static_cast<std::size_t>(line)] = g.PuckSide;
    if (g.SkatersOnIce[1] == 3 && g.SkatersOnIce[2] == 3) {
        for (int side = 1; side <= 2; ++side) {
            // Three-on-three always empties position 2. Formation 1 also empties 5, leaving 1, 3
            // and 4; formation 2 empties 3, leaving 1, 4 and 5. A team without a plan counts as
            // formation 0 and loses position 2 alone.
            g.OnIceSlots[side][2] = 0;
            const int team = g.Sides.SideTeam[side];
            const int formation = team >= 0 && static_cast<std::size_t>(team) < ctx.league.Plans.size()
                                      ? ctx.league.Plans[static_cast<std::size_t>(team)].ThreeOnThreeChoice
                                      : 0;
            if (formation == 1)
                g.OnIceSlots[side][5] = 0;
            else if (formation == 2)
                g.OnIceSlots[side][3] = 0;
        }
    }

    // Cleared on each play because NarrateStoppage chooses its text from these flags; a leftover
    // one would give a later delay the wrong cause.
    g.DelayLightsOut = g.DelayScoreboardOut = g.DelayHornStuck = g.DelayFanOnIce = 0;
    g.GreatSaveFlag = {};
    g.SecondAssistUnseen = {};
    g.ZoneAdvanceNote[1] = 0;
    g.LoosePuckDefender = 0;
    g.GoaliesFighting = 0;
    g.LineBrawl[0] = 0;
    g.BlockerPosition = 0;
    g.GoalSpeechText.clear();
    g.PenaltySpeechText.clear();
    g.StoppageSpeechText.clear();
    if (g.FastMode == 0 && g.AnalysisMode != 1) view.HideGoalLamp();
    // A network client leaves here, after the resets but before clock, manpower and player picks
    // are touched.
    if (g.NetClient == "Y") return false;

    if (g.AnalysisMode != 1 && g.FastMode == 0) view.HideReplayFrame();
    if (g.AnalysisMode != 1) {
        // Gives a digit from 0 to 9, replaced by 0 when the clock has not moved since the last
        // play.
        g.ClockTenths = dice.RollDie(10) - 1;
        if (g.PeriodSecondsLeft == g.PreviousClockSeconds) g.ClockTenths = 0;
        g.PreviousClockSeconds = g.PeriodSecondsLeft;
    }
    if (g.ZoomTarget == "NONE" && g.FastMode == 0 && g.RedrawUnderway != 1 && g.ShotCalibration[1] != 1) {
        view.HidePlayCallPictures();
        view.SetControlShapeRed();
    }
    g.ClockRunsOut = 0;
    g.TimeoutCalledThisPlay = 0;
    g.OffenseCallEnabled.fill(1);
    for (int side = 1; side <= 2; ++side) {
        const int slot = OnIce(g, side, 6);
        if (slot >= 1 && Player(g, side, slot).PlaysGoal == 1) g.CurrentGoalies[side] = slot;
    }

    // 999 means that no penalty counts. One shorthanding penalty anywhere opens the search, which
    // then takes the smallest time of any own player in the box, shorthanding or not: 80 and 40
    // seconds give 40.
    g.ShortestBoxSeconds = 999;
    bool anyShortHanding = false;
    for (int side = 1; side <= 2 && !anyShortHanding; ++side)
        for (int slot = 1; slot <= core::kSideSlots && !anyShortHanding; ++slot)
            anyShortHanding = shortHanding(g, side, slot);
    if (anyShortHanding)
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (ownPlayer(g, side, slot) && g.PenaltyBoxSeconds[side][slot] >= 1)
                    g.ShortestBoxSeconds = std::min(g.ShortestBoxSeconds, g.PenaltyBoxSeconds[side][slot]);
    // CheckRandomStoppage and PickScreener read this copy later in the play.
    g.ShortestBoxSecondsCopy = g.ShortestBoxSeconds;

    if (StartsWith(g.PlaySituation, "FACEOFF"))
        for (auto& side : g.NoStick) side.fill(0);

    const int overtimeLength = restingOvertimeLength(rules.PlayoffOvertimeLength);
    // A full period clock, 1200 for 20 minutes, or the first moment of an overtime means that no
    // time has been played yet, so the players start rested.
    if (g.PeriodSecondsLeft == MinutesPerPeriod(ctx) * 60 ||
        (g.OvertimeStarted == 1 && g.PeriodSecondsLeft == overtimeLength)) {
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (ownPlayer(g, side, slot)) {
                    g.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
                    g.ShiftFatigue[side][slot] = 0;
                }
    }

    g.OpeningPuckSide = g.PuckSide;
    g.OpeningOtherSide = OtherSide(g.PuckSide);
    // A faceoff already noted as the call situation is kept, since AdjustResult looks for it there
    // after the draw.
    if (!startsWithFaceoff(g.CallSituation)) {
        g.CallSituation = g.PlaySituation;
        g.DisplaySituation = g.PlaySituation;
    }
    g.ShownPlayPotential = g.PlayPotential;
    // 0 means no extra attacker, 1 an extra attacker, and 2 that a faceoff was reached with him
    // on. State 2 holds until the extra attacker is gone.
    for (int side = 1; side <= 2; ++side) {
        if (g.ExtraAttacker[side] == 0)
            g.GoaliePullState[side] = 0;
        else if (g.GoaliePullState[side] != 2)
            g.GoaliePullState[side] = 1;
        if (StartsWith(g.PlaySituation, "FACEOFF") && g.ExtraAttacker[side] == 1) g.GoaliePullState[side] = 2;
    }
    g.PenaltyPanelRedraw = 0;
    for (int side = 1; side <= 2; ++side) {
        int year = Player(g, side, OnIce(g, side, 6)).BaseYear;
        // An empty or implausible year is replaced by 2008.
        if (year < 1910 || year > 2050) year = 2008;
        g.GoalieYears[side] = year;
    }
    g.Sides.FirstPlayRun = true;
    if (g.PlaySituation == "OFFENSE-ZONE" || g.PlaySituation == "OFFENSE-SHOOTER" ||
        g.PlaySituation == "RUSH") {
        g.PotentialApplies = 0;
    } else {
        g.PotentialApplies = 1;
        // A potential that is already set is kept; 0 means it still has to be computed.
        if (g.PlayPotential == 0) ctx.clock.ComputePlayPotential(ctx);
    }
    ComputeEraPenaltyFactor(ctx);
    // Must run before LastPlayCall is overwritten below, because it needs the previous play's
    // call. DefendingSide is not set yet either, so it works out the other side itself.
    adjustForecheck(ctx);
    for (int side = 1; side <= 2; ++side) {
        const int slot = OnIce(g, side, 6);
        if (g.ExtraAttacker[side] == 0 && slot >= 1) g.Sides.SidePlayers[side][slot].GoalieInNetMark = 1;
    }
    g.FastMode = 0;
    g.BadAngleShot = 0;
    g.ShotRepeatFlag = 0;
    g.PuckBattleSide = OtherSide(g.PuckSide);
    g.PenaltyEventKind = 0;
    if (g.AnalysisMode != 1) g.LastPlayCall = g.PlayCall;
    // Penalty data survives from the last play while a delayed penalty is pending or the play is
    // entered by hand.
    if (g.DelayedPenaltyState == 0 && g.ManualEntry != 1) {
        g.PenaltySides = {};
        for (auto& side : g.PenalizedOnIce) side.fill(0);
    }
    g.DefendingSide = OtherSide(g.PuckSide);
    ctx.lines.SetManpower(ctx);
    ctx.participants.ComputeOnIceRatings(ctx);
    g.PbpLineKinds.fill(0);
    if (g.LineChangeMadeMark == "LINE-CHANGE-MADE") g.LineChangeMadeMark.clear();

    decideRepick(g);
    if (g.RepickPlayers == 1) {
        if (g.ZoomTarget == "NONE") ctx.participants.AssignZoneSpots(ctx);
        g.ExcludedShooterSlot = 0;
        ctx.participants.PickShooter(ctx);
        ctx.participants.PickPassers(ctx);
        ctx.participants.SetSpotPhrases(ctx);
    }
    // Follows the picks so that ChosenSlot fits the acting player now in force; PickScreener uses
    // it to leave the shooter out of its count.
    setChosenSlotFromActing(g);
    return true;
}

// Turns the computed weights into a finished play. A result entered by hand skips the draw, but
// manual entry with an empty result is drawn like any other play.
void FinishPlay(GameContext& ctx) {
    Game& g = ctx.game;
    ApplyFinalGating(ctx);
    const bool entered = g.ManualEntry == 1 && !g.PlayResult.empty();
    if (!entered) {
        // BuildBands has to come first because DrawOutcome compares its roll with the band limits.
        // The stoppage check follows AdjustResult, so no late-period rule can overwrite a DELAY.
        BuildBands(ctx);
        DrawOutcome(ctx);
        AdjustResult(ctx);
        CheckRandomStoppage(ctx);
        PickScreener(ctx);
    }
    // Comes after the draw so that the event kind entered by hand replaces a drawn one.
    if (g.ManualEntry == 1) g.PenaltyEventKind = g.ManualPenaltyEvent;
    g.SkatersBeforeStoppage = g.SkatersOnIce;
    // Runs before ResolvePlay, which then finds the centre faceoff and the sides set by the delay.
    if (g.PlayResult == "DELAY") NarrateStoppage(ctx);

    g.SkatersBeforeResolution = g.SkatersOnIce;
    ctx.resolution.ResolvePlay(ctx);
    AfterResolution(ctx);
    ComputerGoalieChange(ctx);
    AnnouncePeriodEnd(ctx);
    TakeTvTimeout(ctx);
    CompletePlayStep(ctx);
}

void CompletePlayStep(GameContext& ctx) {
    Game& g = ctx.game;
    GameView& view = ctx.view;
    const bool screen = g.ZoomTarget == "NONE" && g.FastMode == 0;

    if (g.FastMode == 0) AdjustMomentum(g);
    for (int side = 1; side <= 2; ++side) {
        bool changed = false;
        for (int pos = 1; pos <= 5; ++pos)
            changed = changed || g.OnIceSlots[side][pos] != g.PreviousOnIce[side][pos];
        // Tactics are set anew when the skaters changed under a this-shift-only change, or when
        // the sides began the play with unequal numbers.
        if ((changed && g.ChangesApplyThisShiftOnly[side] == 1) ||
            g.PlayStartSkaters[1] != g.PlayStartSkaters[2])
            ctx.participants.SetComputerTactics(ctx, side);
    }
    // Reset here, after DrawOutcome and AdjustResult have read it, so the faceoff win affects one
    // play.
    g.OffenseZoneFaceoffWin = 0;
    if (ValidSide(g.PuckSide) && ValidSide(g.DefendingSide) &&
        EffectiveSkaters(g, g.PuckSide) > EffectiveSkaters(g, g.DefendingSide)) {
        // Negative momentum runs against side 1 and positive against side 2; a side with more
        // skaters has momentum against it wiped out.
        if ((g.PuckSide == 1 && g.Momentum < 0) || (g.PuckSide == 2 && g.Momentum > 0)) g.Momentum = 0;
    }
    CallComputerTimeout(ctx);
    ctx.clock.RunClock(ctx);
    if (screen) view.RedrawFirstPbpLabel(g);
    // Checked again after the clock has run, because the narration and line sides below use
    // PuckSide.
    if (!ValidSide(g.PuckSide)) g.PuckSide = 1;

    // Makes sure that a play without any text still shows one line, unless the game is over.
    if (g.GameOver != "Y" && g.PbpLineCount == 0) narrateSilentPlay(ctx);
    // The recovery is told only while the dump-in is fresh: with DumpInLine at 3, at most 5 lines
    // may exist.
    if (StartsWith(g.PlaySituation, "OFF") && g.DumpInPlay == 1 && g.DumpInLine >= 1 &&
        g.PbpLineCount <= g.DumpInLine + 2)
        narrateDumpInRecovery(ctx);
    g.TensionRemarkMade = 0;
    ctx.presenter.ShowPlayResult(ctx);

    g.SkaterAnimationState[1] = 1;
    g.SkaterAnimationMark.clear();
    g.PbpLineSides.fill(0);
    for (int line = 1; line <= 30; ++line) g.PbpLineSides[static_cast<std::size_t>(line)] = g.PuckSide;
    if (screen) view.RedrawFirstPbpLabel(g);
    // Must follow ShowPlayResult, which presents the lines of this play.
    g.ClearPlayLines();
    if (screen && g.WatchingComputerGame != 1) ctx.clock.SetPlayBox(ctx);
    if (g.PlaySituation == "OFFENSE") setChosenSlotFromActing(g);

    if (g.ZoomReached != 1 && g.PlayCall != "ENDPERIOD") {
        char score[16];
        // The limits keep the text within 7 characters, well inside the buffer. Scores of 3 and 12
        // give "  3-12".
        const int visitor = std::clamp(g.SideScores[1], 0, 999);
        const int home = std::clamp(g.SideScores[2], 0, 999);
        const int n = std::snprintf(score, sizeof score, "%3d-%d", visitor, home);
        g.ScoreboardScore = std::string_view(score, static_cast<std::size_t>(std::max(n, 0)));
        if (g.NetHost == "Y") ctx.network.SendGameUpdate(ctx);
        return;
    }
    if (g.ZoomReached != 1 && g.PlayCall == "ENDPERIOD") {
        // An ENDPERIOD call runs the clock a second time; if that reaches the zoom point, control
        // falls through to StopAtSimPoint.
        ctx.clock.RunClock(ctx);
        if (g.ZoomReached != 1) return;
    }
    ctx.clock.StopAtSimPoint(ctx);
}

void RunPlay(GameContext& ctx) {
    if (!BeginPlay(ctx)) return;
    ComputeOutcomeWeights(ctx);
    // Analysis needs the weights alone, so nothing is drawn and the clock does not run.
    if (ctx.game.AnalysisMode == 1) return;
    FinishPlay(ctx);
}

}  // namespace engine
