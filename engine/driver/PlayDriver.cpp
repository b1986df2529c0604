/*
 * Runs one play from set-up to the closing step. RunPlay calls BeginPlay, then the outcome
 * weights, then FinishPlay; a false from BeginPlay ends the play before any weight is computed,
 * and analysis mode stops once the weights stand. FinishPlay draws the result or takes an entered
 * one, resolves it and ends with CompletePlayStep, which runs the clock, shows the lines and
 * clears them. All of it works on the one Game in the context and shares its dice, so moving a
 * step that rolls changes every later draw of the same sequence.
 */
#include "engine/driver/PlayDriver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayBookkeeping.h"
#include "engine/driver/PlayDraw.h"
#include "engine/driver/weights/StageHelpers.h"
#include "engine/game/OnIce.h"
#include "engine/game/SlotRows.h"

namespace engine {

using namespace play;

namespace {

// A box penalty that takes a skater off his side (the count the manpower routine keeps).
bool shortHanding(const Game& g, int side, int slot) {
    return g.box.ShorthandedPenalty[side][slot] == 1 && g.box.ServingOnly[side][slot] != 1 &&
           g.box.ServerMark[side][slot] == 0 && g.box.PenaltySubstituted[side][slot] == 0;
}

// The slot's team number must equal the side's team, so a slot holding any other number is passed
// over by the box scan and the energy reset.
bool ownPlayer(const Game& g, int side, int slot) {
    return g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side];
}

// The overtime length that restores the players' energy when an overtime begins.
int restingOvertimeLength(int rule) {
    // No overtime rule gives -1, a length that a clock of zero or more seconds cannot match.
    if (rule <= 0) return -1;
    if (rule == 1) return 300;
    if (rule == 2) return 600;
    if (rule == 3) return 900;
    // Rule 4 and every higher number share the twenty-minute length.
    return 1200;
}

// The rules that decide whether the shooter and his passers are picked again.
void decideRepick(Game& g) {
    // The rules run in order and a later one overwrites an earlier one, so their sequence is the
    // priority. A Shoot call in DefenseZone is first set to 0, then to 1 by the zone rule, then
    // back to 0 by the rule for that very pair.
    const Word call = g.flow.PlayCall;
    const Word situation = g.flow.PlaySituation;
    g.driver.RepickPlayers = 0;
    if (call != Word::Pass) g.driver.ExcludedShooterSlot = 0;
    if (call != Word::PlayShoot && call != Word::PlayTo) {
        if (call == Word::Shoot || call == Word::Rush) {
            g.driver.RepickPlayers = 0;
        } else if (call == Word::Pass || call == Word::PassSafe) {
            // The acting player is marked as excluded. When the repick goes ahead, BeginPlay
            // clears the mark after AssignZoneSpots and before PickShooter.
            g.driver.ExcludedShooterSlot = g.ice.ActingSlot;
            g.driver.RepickPlayers = 1;
        } else if ((call == Word::Balanced || call == Word::Safe || call == Word::Aggressive) &&
                   g.ice.SpotCodes[4] == 0) {
            // These three general calls ask for a repick just when the fourth spot code is empty;
            // otherwise the flag stays 0 unless a later rule raises it.
            g.driver.RepickPlayers = 1;
        }
    }
    // Outside the offensive zone the players are picked anew whatever the call said, subject to
    // the exceptions that follow.
    if (situation == Word::DefenseZone || situation == Word::NeutralZone) g.driver.RepickPlayers = 1;
    if (call == Word::PlayShoot || call == Word::PlayTo || situation == Word::Rush)
        g.driver.RepickPlayers = 0;
    if (call == Word::Shoot && situation == Word::DefenseZone) g.driver.RepickPlayers = 0;
    // After a save that ended in a goalie pass new players are needed, and this holds even for a
    // PlayShoot or PlayTo call because it comes after their rule.
    if (g.flow.PreviousResult == Word::Save && situation == Word::DefenseZone &&
        g.marks.SaveFollowUp == Word::GoaliePass)
        g.driver.RepickPlayers = 1;
    // On a rebound the players already named stay, so the follow-up belongs to them.
    if (g.flow.PreviousResult == Word::Save && situation == Word::OffenseZone &&
        g.marks.SaveFollowUp == Word::ReboundOffenseZone)
        g.driver.RepickPlayers = 0;
    if ((g.flow.PreviousResult == Word::Block || g.flow.PreviousResult == Word::Miss) &&
        situation == Word::OffenseZone)
        g.driver.RepickPlayers = 0;
    if (StartsWith(situation, WordHead::Offense) && g.marks.DumpInPlay == 1) g.driver.RepickPlayers = 0;
    // Standing last, this beats every rule above: an analysis keeps the players it was given.
    if (g.modes.AnalysisMode == 1) g.driver.RepickPlayers = 0;
}

// Changes the forechecker count of the side without the puck, in place, so the result carries on
// from play to play. The random step is skipped in analysis mode, while the minimums at the end
// apply in every mode.
void adjustForecheck(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = OtherSide(P);
    int& f = g.tactics.SideForecheckers[D];
    // The mode is tested first, so an analysis rolls no die here. Otherwise one play in five goes
    // on to the two further dice.
    if (g.modes.AnalysisMode != 1 && dice.RollDie(100) <= 20) {
        // One die adds a forechecker, the next takes one away, drawn in that order on every build.
        const int more = dice.RollDie(2);
        const int fewer = dice.RollDie(2);
        // The difference is -1, 0 or +1 with chances of 1, 2 and 1 in 4, so over all plays the
        // count is moved up about 5 percent of the time and down as often, before the limits
        // below.
        f = f + more - fewer;
        // A defence with fewer effective skaters is held to two forecheckers, any other to three.
        if (EffectiveSkaters(g, D) < EffectiveSkaters(g, P)) {
            if (f >= 3) f = 2;
        } else if (f >= 4) {
            f = 3;
        }
        if (f < 0) f = 0;
        // A defending side that is ahead does not keep three forecheckers: with a count of 3 and a
        // lead it drops to 2.
        if (g.score.SideScores[P] < g.score.SideScores[D] && f >= 3) f = 2;
    }
    // With the puck on another side than PlayStartSides[0], the last call sets a minimum: two
    // forecheckers after Aggressive, one after Balanced. LastPlayCall still holds its earlier
    // value here, since BeginPlay updates it after this call.
    if (P != g.marks.PlayStartSides[0]) {
        if (g.flow.LastPlayCall == Word::Aggressive && f < 2) f = 2;
        if (g.flow.LastPlayCall == Word::Balanced && f < 1) f = 1;
    }
}

// A puck-control phrase (kinds 100 to 102) and the pass phrase (kind 64) of the phrase table.
const std::string& phrase(GameContext& ctx, int kind) {
    // The function returns a reference, so the empty text must outlive the call.
    static const std::string none;
    // The variant is rolled before the table is looked at, so a game without phrases uses up the
    // same dice as one with them.
    const int variant = ctx.dice.RollDie(20);
    return ctx.phrases != nullptr ? ctx.phrases->get(kind, variant) : none;
}
// The inner die gives kind 100, 101 or 102, and phrase then rolls the variant: two dice for each
// call.
const std::string& puckControlPhrase(GameContext& ctx) { return phrase(ctx, 99 + ctx.dice.RollDie(3)); }
// Returns a view into the given string, which must therefore outlive the result. Text of spaces
// alone gives an empty view. For "  feeds " the first letter is at 2 and the last at 6, so the
// length is 6 - 2 + 1 = 5.
std::string_view trimmedPhrase(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return std::string_view(s).substr(first, s.find_last_not_of(' ') - first + 1);
}

// Takes the next line number, records the side for it and empties any text left there, so that
// callers can append at once.
std::string& newLine(Game& g, int side) {
    const int n = g.pbp.NewPbpLine();
    g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
    std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(n)];
    line.clear();
    return line;
}

// Supplies one line for a play that produced none: the acting player's name and a puck-control
// phrase.
void narrateSilentPlay(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    // An acting slot outside the name table falls back to 0, which also skips the last-game mark
    // below.
    const int slot = g.ice.ActingSlot >= 0 && g.ice.ActingSlot <= core::kSideSlots + 1 ? g.ice.ActingSlot : 0;
    g.ice.ActingPlayerName = g.Sides.SlotNames[P][slot];
    std::string& line = newLine(g, P);
    line = g.ice.ActingPlayerName;
    line += ' ';
    line += puckControlPhrase(ctx);
    if (slot >= 1 && g.announce.LastGameNoted[P][slot] == 0) {
        // The mark is set for three points or two goals in the last game: one goal and two assists
        // make 3 and qualify, one goal and one assist do not.
        const core::PlayerRecord& p = g.Sides.SidePlayers[P][slot];
        if (p.LastGameGoals + p.LastGameAssists >= 3 || p.LastGameGoals >= 2)
            g.announce.LastGameNoted[P][slot] = 1;
    }
}

// True when the given line opens the text or follows a ".." pause. A line starting with "to" would
// then have no passer before it, so the caller writes a full phrase instead.
bool previousLineIsPause(const Game& g, int line) {
    return line == 1 || (line >= 2 && g.pbp.PbpLines[static_cast<std::size_t>(line - 1)] == "..");
}

// Tells how a dumped-in puck is recovered: a pause, the passers if there are any, then the new
// shooter. It picks fresh players, so it changes the acting player and the passers as well as the
// text.
void narrateDumpInRecovery(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    // The count is tested before the line is read, and an existing pause is not doubled.
    if (g.pbp.PbpLineCount < 1 || g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)] != "..")
        newLine(g, P) = "..";
    g.driver.ExcludedShooterSlot = 0;
    ctx.participants.PickShooter(ctx);
    ctx.participants.PickPassers(ctx);

    const bool firstSet = g.marks.PasserSlots[0] >= 1;
    const bool secondSet = g.marks.PasserSlots[1] >= 1;
    if (firstSet || secondSet) {
        if (firstSet != secondSet) {
            std::string& line = newLine(g, P);
            line = g.marks.FirstPasserName;
            line += ' ';
            line += puckControlPhrase(ctx);
        } else {
            // Two passers are told in one of three ways: a roll of 1 to 5 uses two lines, 6 or 7
            // one line with a pass phrase, 8 to 10 one line with a plain "to".
            const int r = dice.RollDie(10);
            std::string& line = newLine(g, P);
            if (r <= 5) {
                line = g.marks.SecondPasserName;
                line += ' ';
                line += puckControlPhrase(ctx);
                std::string& to = newLine(g, P);
                to = "to ";
                to += g.marks.FirstPasserName;
                if (dice.RollDie(2) == 1) {
                    to = trimmedPhrase(phrase(ctx, 64));
                    to += ' ';
                    to += g.marks.FirstPasserName;
                }
                if (previousLineIsPause(g, g.pbp.PbpLineCount)) {
                    to = g.marks.FirstPasserName;
                    to += ' ';
                    to += puckControlPhrase(ctx);
                }
            } else if (r <= 7) {
                line = g.marks.SecondPasserName;
                line += ' ';
                line += trimmedPhrase(phrase(ctx, 64));
                line += ' ';
                line += g.marks.FirstPasserName;
            } else {
                line = g.marks.SecondPasserName;
                line += " to ";
                line += g.marks.FirstPasserName;
            }
        }
    }
    std::string& last = newLine(g, P);
    last = "to ";
    last += g.ice.ActingPlayerName;
    // With no passer named, this line comes straight after the pause, so "to" and the name are
    // replaced by the name with a phrase. The extra dice are rolled in that case alone.
    if (previousLineIsPause(g, g.pbp.PbpLineCount)) {
        last = g.ice.ActingPlayerName;
        last += ' ';
        last += puckControlPhrase(ctx);
    }
}

// Turns the acting player's slot into his on-ice position. If he is in none of the positions,
// ChosenSlot keeps its former value.
void setChosenSlotFromActing(Game& g) {
    for (int pos = 1; pos <= kOnIcePositions; ++pos)
        if (g.ice.OnIceSlots[g.flow.PuckSide][pos] == g.ice.ActingSlot) g.ice.ChosenSlot = pos;
}

}  // namespace

// Prepares the game state for a play and returns true when the play may go on. The early returns
// come at different depths, so after a false some of the resets have been made and others have
// not.
bool BeginPlay(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::RulesRecord& rules = ctx.rules();
    GameView& view = ctx.view;

    g.flow.Kind = GameKindOf(g.Sides);
    g.driver.ClearDestination = Word::DefenseZone;
    g.driver.GoalieUsageLevel = g.driver.DefenderUsageLevel = g.driver.ShooterUsageLevel = 0;
    if (g.modes.ZoomReached == 1) {
        view.ShowContinueCommand();
        return false;
    }

    if (!IsExhibition(g.Sides)) g.start.ScenarioGame = 0;
    g.flow.NeutralIce = rules.AllGamesNeutralIce == 1;
    g.driver.ZoneLetter = 'O';
    g.driver.SkaterAnimationMark.clear();
    g.driver.PeriodBreak[0] = 0;
    g.driver.ScrumLinePositions.fill(0);
    // What the rink shows around a play (the fighters of a line, the iced puck, a scrum after
    // the whistle) is the play's own: none of it carries into the next one.
    g.fightIncident.PbpFighterPositions.fill(0);
    g.narration.IcingVideoLine = 0;
    g.narration.PostWhistleScrum = false;
    // The puck side is used as an array index from here on, so an invalid value becomes side 1.
    if (!ValidSide(g.flow.PuckSide)) g.flow.PuckSide = 1;
    // The die stands last in the condition and is rolled just when the ticker applies; one such
    // play in four adds a record.
    if (!IsExhibition(g.Sides) && g.modes.AnalysisMode == 0 && rules.GameScoreTicker == 1 &&
        dice.RollDie(4) == 1)
        ctx.network.AppendTickerRecord(ctx);
    g.driver.TeamShortHandedGoals = 0;
    g.driver.ShortHandedGoalsSide = g.flow.PuckSide;
    if (view.IsStartingLineupsVisible() && g.modes.ZoomTarget != Word::None && g.modes.FastMode == 0)
        return false;
    if (g.modes.ZoomTarget == Word::None && g.modes.FastMode == 0) view.SetDefaultMousePointer();

    // A real goalie back in position 6 ends the extra-attacker state.
    for (int side = 1; side <= 2; ++side)
        if (Player(g, side, OnIce(g, side, 6)).PlaysGoal == 1 && OnIce(g, side, 6) >= 1 &&
            g.ice.ExtraAttacker[side] == 1)
            g.ice.ExtraAttacker[side] = 0;
    if (g.pbp.PbpLineCount >= 2 && g.pbp.PbpLineCount < 50 && g.modes.FastMode == 0)
        for (int line = g.pbp.PbpLineCount + 1; line <= 50; ++line)
            g.pbp.PbpLineSides[static_cast<std::size_t>(line)] = g.flow.PuckSide;
    // At three against three, position 2 is emptied for both sides, and the team's plan may empty
    // position 5 or 3 as well. A team number without a plan counts as formation 0, which empties
    // neither.
    if (g.ice.SkatersOnIce[1] == 3 && g.ice.SkatersOnIce[2] == 3) {
        for (int side = 1; side <= 2; ++side) {
            g.ice.OnIceSlots[side][2] = 0;
            const int team = g.Sides.SideTeam[side];
            const int formation = team >= 0 && static_cast<std::size_t>(team) < ctx.league.Plans.size()
                                      ? ctx.league.Plans[static_cast<std::size_t>(team)].ThreeOnThreeChoice
                                      : 0;
            if (formation == 1)
                g.ice.OnIceSlots[side][5] = 0;
            else if (formation == 2)
                g.ice.OnIceSlots[side][3] = 0;
        }
    }

    g.stoppage.DelayLightsOut = g.stoppage.DelayScoreboardOut = g.stoppage.DelayHornStuck =
        g.stoppage.DelayFanOnIce = 0;
    g.driver.SecondAssistUnseen = {};
    g.driver.ZoneAdvanceNote[1] = 0;
    g.narration.ReboundDefenderSlot = 0;
    g.fight.GoaliesFighting = 0;
    g.fight.LineBrawl[0] = 0;
    g.driver.BlockerPosition = 0;
    g.announce.GoalSpeechText.clear();
    g.announce.PenaltySpeechText.clear();
    g.announce.StoppageSpeechText.clear();
    if (g.modes.FastMode == 0 && g.modes.AnalysisMode != 1) view.HideGoalLamp();
    // A network client stops here, so it computes no weights and draws no outcome of its own.
    if (g.start.NetClient) return false;

    if (g.modes.AnalysisMode != 1 && g.modes.FastMode == 0) view.HideReplayFrame();
    if (g.modes.AnalysisMode != 1) {
        g.clock.ClockTenths = dice.RollDie(10) - 1;
        // If the seconds have not moved since the play before, the tenths are 0 instead of the
        // random 0 to 9.
        if (g.clock.PeriodSecondsLeft == g.clock.PreviousClockSeconds) g.clock.ClockTenths = 0;
        g.clock.PreviousClockSeconds = g.clock.PeriodSecondsLeft;
    }
    if (g.modes.ZoomTarget == Word::None && g.modes.FastMode == 0 && g.modes.RedrawUnderway != 1 &&
        g.marks.ShotCalibration[1] != 1) {
        view.HidePlayCallPictures();
        view.SetControlShapeRed();
    }
    g.driver.ClockRunsOut = 0;
    g.driver.TimeoutCalledThisPlay = 0;
    g.driver.OffenseCallEnabled.fill(1);
    // The record changes just when a goalie stands in position 6, so a pulled goalie remains known
    // while a skater takes his place.
    for (int side = 1; side <= 2; ++side) {
        const int slot = OnIce(g, side, 6);
        if (slot >= 1 && Player(g, side, slot).PlaysGoal == 1) g.ice.CurrentGoalies[side] = slot;
    }

    // 999 stands for no short-handing penalty.
    g.driver.ShortestBoxSeconds = 999;
    // Most plays have nobody in the box: a table of short-handing penalties all zero (the spare
    // slots too) spares the slot-by-slot test.
    const bool anyPenalty =
        !RowIsClear(g.box.ShorthandedPenalty[1]) || !RowIsClear(g.box.ShorthandedPenalty[2]);
    bool anyShortHanding = false;
    for (int side = 1; side <= 2 && anyPenalty && !anyShortHanding; ++side)
        for (int slot = 1; slot <= core::kSideSlots && !anyShortHanding; ++slot)
            anyShortHanding = shortHanding(g, side, slot);
    // One short-handing penalty opens the scan, which then takes the least time of any own player
    // in the box, short-handing or not: times of 95 and 40 give 40.
    if (anyShortHanding)
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (ownPlayer(g, side, slot) && g.box.PenaltyBoxSeconds[side][slot] >= 1)
                    g.driver.ShortestBoxSeconds =
                        std::min(g.driver.ShortestBoxSeconds, g.box.PenaltyBoxSeconds[side][slot]);
    g.driver.ShortestBoxSecondsCopy = g.driver.ShortestBoxSeconds;

    if (IsFaceoff(g.flow.PlaySituation))
        for (auto& side : g.marks.NoStick) side.fill(0);

    const int overtimeLength = restingOvertimeLength(rules.PlayoffOvertimeLength);
    // A clock at the full period or overtime length means that nothing has been played yet, so
    // every own player starts rested.
    if (g.clock.PeriodSecondsLeft == MinutesPerPeriod(ctx) * 60 ||
        (g.clock.OvertimeStarted == 1 && g.clock.PeriodSecondsLeft == overtimeLength)) {
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (ownPlayer(g, side, slot)) {
                    g.energy.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
                    g.energy.ShiftFatigue[side][slot] = 0;
                }
    }
    // The scoreboard counts a power play's shots from its start: a play begun at equal strength
    // ends the count of the one before, even when no shot was taken at that strength.
    if (g.ice.SkatersOnIce[1] == g.ice.SkatersOnIce[2]) g.narration.PowerPlayShotCount = 0;

    g.driver.OpeningPuckSide = g.flow.PuckSide;
    g.driver.OpeningOtherSide = OtherSide(g.flow.PuckSide);
    // A faceoff already held as the call situation is kept; anything else follows the situation of
    // the play.
    if (!IsFaceoff(g.flow.CallSituation)) {
        g.flow.CallSituation = g.flow.PlaySituation;
        g.flow.DisplaySituation = g.flow.PlaySituation;
    }
    g.driver.ShownPlayPotential = g.flow.PlayPotential;
    // The state is 0 without an extra attacker, 1 once there is one, and 2 after a faceoff has
    // come up with him on the ice. A 2 stays through later plays until the extra attacker is gone.
    for (int side = 1; side <= 2; ++side) {
        if (g.ice.ExtraAttacker[side] == 0)
            g.ice.GoaliePullState[side] = 0;
        else if (g.ice.GoaliePullState[side] != 2)
            g.ice.GoaliePullState[side] = 1;
        if (IsFaceoff(g.flow.PlaySituation) && g.ice.ExtraAttacker[side] == 1)
            g.ice.GoaliePullState[side] = 2;
    }
    g.driver.PenaltyPanelRedraw = 0;
    for (int side = 1; side <= 2; ++side) {
        int year = Player(g, side, OnIce(g, side, 6)).BaseYear;
        // A year outside 1910 to 2050, such as the 0 of an empty record, is replaced by 2008.
        if (year < 1910 || year > 2050) year = 2008;
        g.driver.GoalieYears[side] = year;
    }
    g.Sides.FirstPlayRun = true;
    if (g.flow.PlaySituation == Word::OffenseZone || g.flow.PlaySituation == Word::OffenseShooter ||
        g.flow.PlaySituation == Word::Rush) {
        g.driver.PotentialApplies = 0;
    } else {
        g.driver.PotentialApplies = 1;
        // A potential other than 0 is taken as already computed and is left alone.
        if (g.flow.PlayPotential == 0) ctx.clock.ComputePlayPotential(ctx);
    }
    ComputeEraPenaltyFactor(ctx);
    adjustForecheck(ctx);
    for (int side = 1; side <= 2; ++side) {
        const int slot = OnIce(g, side, 6);
        if (g.ice.ExtraAttacker[side] == 0 && slot >= 1) g.Sides.SidePlayers[side][slot].GoalieInNetMark = 1;
    }
    // A headless game stays in fast mode for every play; otherwise the presenter switches it
    // on again for an unwatched game.
    g.modes.FastMode = g.control.FastModeHeld ? 1 : 0;
    g.driver.BadAngleShot = 0;
    g.driver.ShotRepeatFlag = 0;
    g.driver.PuckBattleSide = OtherSide(g.flow.PuckSide);
    g.box.PenaltyEventKind = 0;
    // This must follow adjustForecheck, which reads the older call. An analysis leaves the value
    // untouched.
    if (g.modes.AnalysisMode != 1) g.flow.LastPlayCall = g.flow.PlayCall;
    // Every play starts with all the zone and shooter buttons on; a human decision turns some off.
    g.control.ClearAllowed = g.control.PassAllowed = g.control.ShootAllowed = g.control.RetreatAllowed = true;
    g.control.ShooterPassAllowed = true;
    g.control.ShotPreviewPercent = -1;
    g.control.ShotBand = -1;
    // While a penalty is delayed, or the play is entered by hand, the named penalty sides must
    // survive into this play; otherwise those of the last play are wiped.
    if (g.box.DelayedPenaltyState == 0 && g.modes.ManualEntry != 1) {
        g.box.PenaltySides = {};
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
    }
    g.flow.DefendingSide = OtherSide(g.flow.PuckSide);
    ctx.lines.SetManpower(ctx);
    ctx.participants.ComputeOnIceRatings(ctx);
    g.pbp.PbpLineKinds.fill(0);
    // The sound cues and per-line marks of the play before were shown with it.
    g.resolution.SoundCueCount = 0;
    g.resolution.PbpLineShotVideo.fill(0);
    g.fightIncident.PbpCrowdCodes.fill(0);
    g.flow.LineChangeMade = false;

    decideRepick(g);
    if (g.driver.RepickPlayers == 1) {
        // The spots decide who may shoot and draw dice: they are set in every mode, not only
        // for the markers of a watched game.
        ctx.participants.AssignZoneSpots(ctx);
        g.driver.ExcludedShooterSlot = 0;
        ctx.participants.PickShooter(ctx);
        ctx.participants.PickPassers(ctx);
        ctx.participants.SetSpotPhrases(ctx);
    }
    // Done after the possible repick, so the position matches the player who now acts.
    setChosenSlotFromActing(g);
    return true;
}

// Counts the goals on the first call of a play and then sets the side to 0, so further calls
// return the stored sum without reading the roster again. BeginPlay arms it by noting the puck
// side.
int TeamShortHandedGoals(Game& g) {
    const int side = g.driver.ShortHandedGoalsSide;
    if (ValidSide(side)) {
        g.driver.TeamShortHandedGoals =
            stage::rosterRealSum(g, side, [](const core::StatBlockRecord& b) { return b.ShortHandedGoals; });
    }
    g.driver.ShortHandedGoalsSide = 0;
    return g.driver.TeamShortHandedGoals;
}

// Turns the finished weights into a result and carries it through. The steps depend on their
// order: each works on what the one before left in the game.
void FinishPlay(GameContext& ctx) {
    Game& g = ctx.game;
    ApplyFinalGating(ctx);
    // Manual mode with an empty result still goes through the draw.
    const bool entered = g.modes.ManualEntry == 1 && g.flow.PlayResult != Word::Empty;
    if (!entered) {
        // The draw compares its roll with cumulative bounds, so the bands must be built first:
        // weights of 40 and 60 become bounds of 40 and 100, and a roll of 70 falls into the
        // second.
        BuildBands(ctx);
        DrawOutcome(ctx);
        AdjustResult(ctx);
        // Comes after the corrections, so a random stoppage replaces the corrected result and is
        // not itself corrected.
        CheckRandomStoppage(ctx);
        PickScreener(ctx);
    }
    if (g.modes.ManualEntry == 1) g.box.PenaltyEventKind = g.marks.ManualPenaltyEvent;
    // An entered fight keeps the pairs it named; the weights reset the count for a drawn one.
    if (entered && g.marks.ManualPenaltyEvent == 2) g.fight.FightCount = g.box.PenaltySides[1];
    // Copied before NarrateStoppage, which may put other players on the ice; the second copy below
    // is taken after it.
    g.driver.SkatersBeforeStoppage = g.ice.SkatersOnIce;
    if (g.flow.PlayResult == Word::Delay) NarrateStoppage(ctx);

    g.driver.SkatersBeforeResolution = g.ice.SkatersOnIce;
    ctx.resolution.ResolvePlay(ctx);
    AfterResolution(ctx);
    ComputerGoalieChange(ctx);
    AnnouncePeriodEnd(ctx);
    TakeTvTimeout(ctx);
    CompletePlayStep(ctx);
}

// Writes the score with the dash in a fixed column: the visitors' goals end in the third cell and
// the home goals follow the dash. Scores of 12 and 3 give " 12-3", and 7 and 10 give "  7-10".
void WriteScoreboardScore(FixedText<7>& out, int visitorGoals, int homeGoals) {
    char score[8] = {' ', ' ', ' '};
    // The limits keep each number to three digits, so the longest text, "999-999", just fills the
    // seven characters of the output.
    const int visitor = std::clamp(visitorGoals, 0, 999);
    const int home = std::clamp(homeGoals, 0, 999);
    // The start cell depends on the digit count, 0 for three, 1 for two and 2 for one, so the
    // number ends exactly before the dash.
    char* end = std::to_chars(score + (visitor >= 100 ? 0 : visitor >= 10 ? 1 : 2), score + 3, visitor).ptr;
    *end++ = '-';
    end = std::to_chars(end, score + sizeof score, home).ptr;
    out = std::string_view(score, static_cast<std::size_t>(end - score));
}

// Closes the play: tactics and momentum first, then the clock, then the text and its display, and
// last the network update or the stop at a simulation point.
void CompletePlayStep(GameContext& ctx) {
    Game& g = ctx.game;
    GameView& view = ctx.view;
    const bool screen = g.modes.ZoomTarget == Word::None && g.modes.FastMode == 0;

    if (g.modes.FastMode == 0) AdjustMomentum(g);
    for (int side = 1; side <= 2; ++side) {
        bool changed = false;
        for (int pos = 1; pos <= 5; ++pos)
            changed = changed || g.ice.OnIceSlots[side][pos] != g.marks.PreviousOnIce[side][pos];
        // Computer tactics are set anew when a skater changed under a plan meant for one shift, or
        // when the play started with uneven sides.
        if ((changed && g.tactics.ChangesApplyThisShiftOnly[side] == 1) ||
            g.marks.PlayStartSkaters[1] != g.marks.PlayStartSkaters[2])
            ctx.participants.SetComputerTactics(ctx, side);
    }
    g.marks.OffenseZoneFaceoffWin = 0;
    if (ValidSide(g.flow.PuckSide) && ValidSide(g.flow.DefendingSide) &&
        EffectiveSkaters(g, g.flow.PuckSide) > EffectiveSkaters(g, g.flow.DefendingSide)) {
        // Negative momentum counts against side 1 and positive against side 2. A side with more
        // effective skaters has momentum against it wiped: -3 with side 1 ahead in skaters becomes
        // 0, while +3 stays.
        if ((g.flow.PuckSide == 1 && g.flow.Momentum < 0) || (g.flow.PuckSide == 2 && g.flow.Momentum > 0))
            g.flow.Momentum = 0;
    }
    CallComputerTimeout(ctx);
    ctx.clock.RunClock(ctx);
    if (screen) view.RedrawFirstPbpLabel(g);
    // Checked again because the side indexes the names and lines written next.
    if (!ValidSide(g.flow.PuckSide)) g.flow.PuckSide = 1;

    if (!g.flow.GameOver && g.pbp.PbpLineCount == 0) narrateSilentPlay(ctx);
    if (StartsWith(g.flow.PlaySituation, WordHead::Off) && g.marks.DumpInPlay == 1 &&
        g.marks.DumpInLine >= 1 && g.pbp.PbpLineCount <= g.marks.DumpInLine + 2)
        narrateDumpInRecovery(ctx);
    g.announce.TensionRemarkMade = 0;
    // A play that ended the game was shown by the end of the game, before the game was posted.
    if (!g.start.GameEnded) ctx.presenter.ShowPlayResult(ctx);

    g.driver.SkaterAnimationState[1] = 1;
    g.driver.SkaterAnimationMark.clear();
    g.pbp.PbpLineSides.fill(0);
    for (int line = 1; line <= 30; ++line)
        g.pbp.PbpLineSides[static_cast<std::size_t>(line)] = g.flow.PuckSide;
    if (screen) view.RedrawFirstPbpLabel(g);
    // The lines are cleared after ShowPlayResult; earlier, there would be no text left to show.
    g.pbp.ClearPlayLines();
    if (screen && g.modes.WatchingComputerGame != 1) ctx.clock.SetPlayBox(ctx);
    if (g.flow.PlaySituation == Word::Offense) setChosenSlotFromActing(g);

    if (g.modes.ZoomReached != 1 && g.flow.PlayCall != Word::EndPeriod) {
        WriteScoreboardScore(g.announce.ScoreboardScore, g.score.SideScores[1], g.score.SideScores[2]);
        if (g.start.NetHost) ctx.network.SendGameUpdate(ctx);
        return;
    }
    if (g.modes.ZoomReached != 1 && g.flow.PlayCall == Word::EndPeriod) {
        // An EndPeriod call runs the clock a second time in this step. If that does not reach the
        // simulation point, the function returns without a new score text or network update.
        ctx.clock.RunClock(ctx);
        if (g.modes.ZoomReached != 1) return;
    }
    ctx.clock.StopAtSimPoint(ctx);
}

void RunPlay(GameContext& ctx) {
    ctx.game.units.DecisionSetUp = false;
    if (!BeginPlay(ctx)) return;
    ComputeOutcomeWeights(ctx);
    // An analysis ends with the weights in place: no outcome is drawn and the clock does not run.
    if (ctx.game.modes.AnalysisMode == 1) return;
    FinishPlay(ctx);
}

}  // namespace engine
