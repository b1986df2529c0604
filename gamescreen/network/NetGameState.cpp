#include "gamescreen/network/NetGameState.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/game/OnIce.h"
#include "engine/participants/Participants.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "platform/Text.h"

namespace gamescreen {

using engine::Game;
using engine::Word;

namespace {

constexpr int kSlots = core::kSideSlots;
constexpr std::size_t kNetAnnouncementWidth = 50;  // the characters of a line's spoken words that travel

std::string wordText(Word w) { return std::string(engine::Text(w)); }

// A received word; an unknown text leaves the value as it was.
void setWord(Word& target, const std::string& text) {
    if (const auto w = engine::WordFromText(text)) target = *w;
}

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The calendar month of the game's season month (1 = September); 0 for none.
int calendarMonthOf(int seasonMonth) {
    if (seasonMonth < 1 || seasonMonth > 12) return 0;
    return seasonMonth <= 4 ? seasonMonth + 8 : seasonMonth - 4;
}

// Where a shootout attempt's mark stands in the decision point's marks.
std::size_t shootoutMarkAt(int round, int side) {
    return static_cast<std::size_t>((round - 1) * 2 + side - 1);
}

// How a play call says that its side changed players at the decision point.
constexpr std::string_view kLineChangeMade = "LINE-CHANGE-MADE";

// The turnover kinds by the words the message carries them in (cut at the field's 10 characters).
struct NetTurnoverWord {
    engine::TurnoverKind kind;
    std::string_view text;
};
constexpr NetTurnoverWord kNetTurnoverWords[] = {
    {engine::TurnoverKind::Lost, "LOST"},
    {engine::TurnoverKind::Giveaway, "GIVEAWAY"},
    {engine::TurnoverKind::HitTakeaway, "HIT/TAKEAWAY"},
    {engine::TurnoverKind::Takeaway, "TAKEAWAY"},
};
constexpr std::size_t kTurnoverWidth = 10;

std::string turnoverText(engine::TurnoverKind k) {
    for (const NetTurnoverWord& t : kNetTurnoverWords)
        if (t.kind == k) return std::string(t.text.substr(0, kTurnoverWidth));
    return {};
}

engine::TurnoverKind turnoverOf(const std::string& text) {
    for (const NetTurnoverWord& t : kNetTurnoverWords)
        if (!text.empty() && t.text.substr(0, kTurnoverWidth) == text) return t.kind;
    return engine::TurnoverKind::None;
}

// The period recap's tables of the game, periods 1..10 of each side, as the message carries them.
constexpr int kNetPeriods = 10;

template <class G, class Visit>
void eachPeriodValue(G& g, Visit visit) {
    for (int s = 1; s <= 2; ++s)
        for (int period = 1; period <= kNetPeriods; ++period) {
            const auto us = static_cast<std::size_t>(s), up = static_cast<std::size_t>(period);
            const auto flat = static_cast<std::size_t>(s * 21 + period);
            visit(us, up, g.marks.ShotsByPeriod[us][up], g.resolution.PeriodBlockedShots[us][up],
                  g.specialTeams.PowerPlayOpportunitiesByPeriod[flat],
                  g.endStage.TeamPowerPlayGoalsByPeriod[us][up], g.endStage.ScoringChancesByPeriod[flat]);
        }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

GameDataPayload FillGameData(const Game& g, const NetSides& sides, int seasonYear) {
    GameDataPayload p;
    p.SideTeam[1] = g.Sides.SideTeam[1];
    p.SideTeam[2] = g.Sides.SideTeam[2];
    p.NetClientSide = sides.NetClientSide;
    p.NetHostSide = sides.NetHostSide;
    p.GameMonth = g.start.GameMonth;
    p.CalendarMonth = calendarMonthOf(g.start.GameMonth);
    p.GameDay = g.start.GameDay;
    // The season's second calendar year begins in January (season month 5).
    if (seasonYear != 0) p.GameYear = seasonYear + (g.start.GameMonth >= 5 ? 1 : 0);
    p.DecidingSide = g.clock.DecidingSide;
    p.PlaySituation = wordText(g.flow.PlaySituation);
    // The first decision point sets the period and the clock again before the client's screen opens.
    p.CurrentPeriod = 1;
    p.PeriodSecondsLeft = 0;
    p.OffenseSide = g.flow.PuckSide;
    for (int s = 1; s <= 2; ++s) {
        p.TimeoutAvailable[s] = g.tactics.TimeoutAvailable[s];
        for (int pos = 1; pos <= 6; ++pos) p.OnIceSlots[s][pos] = g.ice.OnIceSlots[s][pos];
        for (int k = 1; k <= kSlots; ++k) {
            p.ShiftStamina[s][k] = rounded(g.Sides.Stamina[s][k]);
            p.PlayerEnergy[s][k] = rounded(g.energy.PlayerEnergy[s][k]);
            p.ShiftSeconds[s][k] = rounded(g.energy.ShiftFatigue[s][k]);
            for (int u = 1; u <= kNetUnits; ++u) {
                p.LineMembership[u][s][k] = g.Sides.LineMembership[u][s][k];
                p.AutoLineMembership[u][s][k] = g.Sides.PairMembership[u][s][k];
            }
        }
    }
    return p;
}

void ApplyGameData(Game& g, const GameDataPayload& p) {
    g.Sides.SideTeam[1] = static_cast<std::int16_t>(p.SideTeam[1]);
    g.Sides.SideTeam[2] = static_cast<std::int16_t>(p.SideTeam[2]);
    g.start.NetClient = true;
    g.start.NetHost = false;
    g.start.NetLocalSide = p.NetClientSide;
    g.start.GameMonth = std::max(1, p.GameMonth);
    g.start.GameDay = std::max(1, p.GameDay);
    setWord(g.flow.PlaySituation, p.PlaySituation);
    g.clock.DecidingSide = p.DecidingSide;
    g.clock.CurrentPeriod = p.CurrentPeriod;
    g.clock.PeriodSecondsLeft = p.PeriodSecondsLeft;
    g.flow.PuckSide = p.OffenseSide;
    g.flow.DefendingSide = 3 - p.OffenseSide;
    g.flow.GameOver = false;
    for (int s = 1; s <= 2; ++s) {
        g.tactics.TimeoutAvailable[s] = p.TimeoutAvailable[s];
        for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[s][pos] = p.OnIceSlots[s][pos];
        for (int k = 1; k <= kSlots; ++k) {
            g.Sides.Stamina[s][k] = p.ShiftStamina[s][k];
            g.energy.PlayerEnergy[s][k] = p.PlayerEnergy[s][k];
            g.energy.ShiftFatigue[s][k] = p.ShiftSeconds[s][k];
            for (int u = 1; u <= kNetUnits; ++u) {
                g.Sides.LineMembership[u][s][k] = p.LineMembership[u][s][k];
                g.Sides.PairMembership[u][s][k] = p.AutoLineMembership[u][s][k];
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------

PlayCallPayload FillPlayCall(const Game& g, int cs, Word word) {
    PlayCallPayload p;
    // A pick of a teammate names the host's routine for it and carries the entry picked; any other
    // call carries the option of the button or key that made it.
    const bool pick = word == Word::PlayTo;
    p.Call = pick ? kNetTeammatePickCall : NetWordCall(word);
    p.PlayCall = wordText(g.flow.PlayCall);
    p.ActingSlot = g.ice.ActingSlot;
    p.PlayCallListChoice = pick ? g.control.PlayCallListChoice : g.control.PlayCallOption;
    for (int k = 1; k <= kSlots; ++k) p.OutOfLineupFlags[k] = g.Sides.AvailableFlags[cs][k];
    for (int pos = 1; pos <= 6; ++pos) p.OnIceSlots[pos] = g.ice.OnIceSlots[cs][pos];
    p.ExtraAttacker = g.ice.ExtraAttacker[cs];
    p.PlayPotential = g.flow.PlayPotential;
    p.AutoLines = g.tactics.AutoLinesAlways[cs];
    p.AutoLinesSecond = g.tactics.AutoLinesAtFaceoffs[cs];
    p.SideTactics[0] = g.tactics.SideDefensiveDepth[cs];
    p.SideTactics[1] = g.tactics.SidePkDefensiveDepth[cs];
    p.SideTactics[2] = g.tactics.SideDzAggressiveness[cs];
    p.SideTactics[3] = g.tactics.SidePkDzAggressiveness[cs];
    p.SideTactics[4] = g.tactics.SideForecheck[cs];
    p.SideTactics[5] = g.tactics.SidePkForecheck[cs];
    p.SideTactics[6] = g.tactics.SideOffensiveSystem[cs];
    p.SideTactics[7] = g.tactics.SideOffenseZoneSetting[cs];
    p.ChangesThisShiftOnly = g.tactics.ChangesApplyThisShiftOnly[cs];
    if (g.flow.LineChangeMade) p.LineChangeMarker = kLineChangeMade;
    p.ChosenCallText = wordText(g.flow.PlayCall);
    // The side's two shadow pairs, in the first two of the message's five places.
    for (int k = 1; k <= 2; ++k) {
        p.ShadowOffense[k] = g.marks.ShadowTargets[k][cs];
        p.ShadowDefense[k] = g.marks.ShadowPlayers[k][cs];
    }
    return p;
}

void ApplyPlayCall(Game& g, int cs, const PlayCallPayload& p) {
    g.tactics.AutoLinesAlways[cs] = p.AutoLines;
    g.tactics.AutoLinesAtFaceoffs[cs] = p.AutoLinesSecond;
    setWord(g.flow.PlayCall, p.PlayCall);
    g.flow.PlayPotential = p.PlayPotential;
    // A player of its own side that the client's user picked is named by the host's narration as
    // he is on the host, not as the player the host had proposed: a shootout shooter chosen from
    // the list by his last name, as on one machine.
    if (p.ActingSlot != g.ice.ActingSlot && p.ActingSlot >= 1 && p.ActingSlot <= kSlots &&
        g.flow.PuckSide == cs)
        g.ice.ActingPlayerName = g.flow.PlaySituation == Word::Shootout
                                     ? platform::TrimSpaces(g.Sides.SidePlayers[cs][p.ActingSlot].LastName)
                                     : g.Sides.SlotNames[cs][p.ActingSlot];
    g.ice.ActingSlot = p.ActingSlot;
    g.control.PlayCallOption = p.PlayCallListChoice;
    if (p.Call == kNetTeammatePickCall) g.control.PlayCallListChoice = p.PlayCallListChoice;
    g.ice.ExtraAttacker[cs] = p.ExtraAttacker;
    g.tactics.SideDefensiveDepth[cs] = p.SideTactics[0];
    g.tactics.SidePkDefensiveDepth[cs] = p.SideTactics[1];
    g.tactics.SideDzAggressiveness[cs] = p.SideTactics[2];
    g.tactics.SidePkDzAggressiveness[cs] = p.SideTactics[3];
    g.tactics.SideForecheck[cs] = p.SideTactics[4];
    g.tactics.SidePkForecheck[cs] = p.SideTactics[5];
    g.tactics.SideOffensiveSystem[cs] = p.SideTactics[6];
    g.tactics.SideOffenseZoneSetting[cs] = p.SideTactics[7];
    g.tactics.ChangesApplyThisShiftOnly[cs] = p.ChangesThisShiftOnly;
    // The client's change of players is what lets the host's side answer at the continue box.
    g.flow.LineChangeMade = platform::TrimSpaces(p.LineChangeMarker) == kLineChangeMade;
    // The shadows the client's user chose; the engine pairs two.
    for (int k = 1; k <= 2; ++k) {
        g.marks.ShadowPlayers[k][cs] = p.ShadowDefense[k];
        g.marks.ShadowTargets[k][cs] = p.ShadowOffense[k];
    }
    // The host keeps its own availability flags: the client's travel but are not taken.
    for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[cs][pos] = p.OnIceSlots[pos];
}

// ---------------------------------------------------------------------------------------------

PlayBoxPayload FillPlayBox(const Game& g) {
    PlayBoxPayload p;
    p.PlaySituation = wordText(g.flow.PlaySituation);
    p.PeriodSecondsLeft = g.clock.PeriodSecondsLeft;
    p.OffenseSide = g.flow.PuckSide;
    p.DefenseSide = g.flow.DefendingSide;
    p.DecidingSide = g.clock.DecidingSide;
    if (g.flow.LineChangeMade) p.LineChangeMarker = kLineChangeMade;
    p.CurrentPeriod = g.clock.CurrentPeriod;
    p.SimToTarget = g.modes.ZoomTarget == Word::None ? "NONE" : wordText(g.modes.ZoomTarget);
    p.ActingSlot = g.ice.ActingSlot;
    p.ActingPlayerName = g.ice.ActingPlayerName;
    p.CoveringDefenderSlot = g.marks.CoveringDefenderSlot;
    p.ChosenSlot = g.ice.ChosenSlot;
    p.PlayPotential = g.flow.PlayPotential;
    p.SavedPlayPotential = g.units.PotentialBase;
    p.Momentum = g.flow.Momentum;
    p.ManpowerText = g.flow.StrengthText;
    p.IceCondition = g.clock.IceQuality;
    p.GameMonth = g.start.GameMonth;
    p.CalendarMonth = calendarMonthOf(g.start.GameMonth);
    p.CoveringDefenderPos = g.participants.CoverPosition;
    p.WraparoundChance = g.marks.WraparoundChance ? 1 : 0;
    FillDecisionButtons(p, g);
    p.Forecheckers = g.tactics.SideForecheckers;
    p.UnitOffenseRating = g.marks.UnitOffenseRating;
    p.UnitDefenseRating = g.marks.UnitDefenseRating;
    for (int pos = 1; pos <= 6; ++pos) p.SpotCodes[pos] = g.ice.SpotCodes[pos];
    for (int pos = 1; pos <= 5; ++pos) p.RushAttackers[pos] = g.marks.RushJoiners[pos];
    p.RushDefenders = g.resolution.RushDefenders;
    for (int round = 1; round <= engine::kShootoutRounds; ++round)
        for (int s = 1; s <= 2; ++s)
            if (const char mark =
                    g.control.ShootoutResults[static_cast<std::size_t>(round)][static_cast<std::size_t>(s)])
                p.ShootoutMarks[shootoutMarkAt(round, s)] = mark;
    for (int s = 1; s <= 2; ++s) {
        p.SkatersOnIce[s] = g.ice.SkatersOnIce[s];
        p.ExtraAttacker[s] = g.ice.ExtraAttacker[s];
        p.GoaliePulled[s] = g.ice.ExtraAttackerOnIce[s];
        p.ShootoutGoals[s] = g.flow.ShootoutGoals[s];
        p.LineupLimits[s] = g.Sides.DressedSkaterLimit[s];
        // An injury on the play frees the iced side's bench; the league's rule is weighed by the host.
        if (g.incident.IcingLineLock[s] == 1 && !g.resolution.InjuryOnPlay) p.LineChangeLocked |= s;
        for (int pos = 1; pos <= 6; ++pos) {
            p.OnIceSlots[s][pos] = g.ice.OnIceSlots[s][pos];
            p.PreviousOnIceSlots[s][pos] = g.marks.PreviousOnIce[s][pos];
            p.SavedOnIceSlots[s][pos] = g.units.OnIceAtDecision[s][pos];
        }
        for (int k = 1; k <= kSlots; ++k) {
            p.OutOfLineupFlags[s][k] = g.Sides.AvailableFlags[s][k];
            p.AvailableTodayFlags[s][k] = g.Sides.ActiveFlags[s][k];
            p.PenaltyReleaseFlags[static_cast<std::size_t>(s * 52 + k)] =
                ToByte(g.endStage.BoxTimeHold[s][k]);
            p.PenaltyBoxSeconds[s][k] = g.box.PenaltyBoxSeconds[s][k];
            p.PenaltyKind[s][k] = g.box.PenaltyKindCode[s][k];
            p.StoppageWait[s][k] = g.box.StoppageWait[s][k];
            p.InPenaltyBox[s][k] = g.box.ShorthandedPenalty[s][k];
            p.PenaltyFlags[s][k] = g.box.PenaltySubstituted[s][k];
            p.PenaltyCodes[s][k] = g.box.ServerMark[s][k];
            p.GameEjected[s][k] = g.penalty.GameMisconduct[s][k];
            p.ShiftSeconds[s][k] = rounded(g.energy.ShiftFatigue[s][k]);
            p.PlayerEnergy[s][k] = rounded(g.energy.PlayerEnergy[s][k]);
            p.ShootoutShotTaken[s][k] = g.participants.ShootoutShotTaken[s][k];
            p.GamePenaltyCounts[s][k] = g.penalty.GamePenaltyCount[s][k];
            p.ServingOnly[static_cast<std::size_t>(s * 52 + k)] = ToByte(g.box.ServingOnly[s][k]);
            p.StaminaTable[static_cast<std::size_t>(s * 52 + k)] =
                ToByte(std::llround(g.Sides.Stamina[s][k]));
        }
    }
    p.ShooterWaits = g.control.ShootoutContinueShown && !g.flow.GameOver ? 1 : 0;
    // The rows of the play-call list as this machine shows them, without their numbers.
    p.PlayCallCount = std::clamp(g.participants.PlayCallLineCount, 0, kNetPlayCallItems);
    for (int i = 1; i <= p.PlayCallCount; ++i)
        p.PlayCallTexts[static_cast<std::size_t>(i)] =
            g.participants.PlayCallTexts[static_cast<std::size_t>(i - 1)];
    return p;
}

void ApplyPlayBox(Game& g, const PlayBoxPayload& p) {
    setWord(g.flow.PlaySituation, p.PlaySituation);
    g.clock.PeriodSecondsLeft = p.PeriodSecondsLeft;
    g.flow.PuckSide = p.OffenseSide;
    g.flow.DefendingSide = p.DefenseSide;
    g.clock.DecidingSide = p.DecidingSide;
    // The host's computer shooter waits for this side's user to press on.
    g.control.ShootoutContinueShown = p.ShooterWaits == 1;
    // At the continue box the call that waits there is the other side's.
    if (g.flow.PlaySituation == engine::Word::ContinueBox)
        g.control.ContinueBoxSide = p.OffenseSide == 1 ? 2 : 1;
    // The decision starts from the host's word on a change of players; the grids here may change it.
    g.flow.LineChangeMade = platform::TrimSpaces(p.LineChangeMarker) == kLineChangeMade;
    g.control.PromptLineChange = g.flow.LineChangeMade;
    g.clock.CurrentPeriod = p.CurrentPeriod;
    g.ice.ActingSlot = p.ActingSlot;
    g.ice.ActingPlayerName = p.ActingPlayerName;
    g.marks.CoveringDefenderSlot = p.CoveringDefenderSlot;
    g.participants.CoverPosition = p.CoveringDefenderPos;
    // Whether the shot is offered from behind the net, and the forecheckers the coach's line
    // names and the rink's arrangement follows: the host's engine drew them for this play.
    g.marks.WraparoundChance = p.WraparoundChance == 1;
    // The zone's and the shooter's buttons the host's decision drew.
    ApplyDecisionButtons(g, p);
    for (int s = 1; s <= 2; ++s) {
        g.tactics.SideForecheckers[s] = std::clamp(p.Forecheckers[s], 0, 3);
        // A rating out of its range (or not a number) is taken as the nearest sound one.
        g.marks.UnitOffenseRating[s] =
            std::isfinite(p.UnitOffenseRating[s]) ? std::clamp(p.UnitOffenseRating[s], 0.0, 10.0) : 0.0;
        g.marks.UnitDefenseRating[s] =
            std::isfinite(p.UnitDefenseRating[s]) ? std::clamp(p.UnitDefenseRating[s], 0.0, 10.0) : 0.0;
    }
    g.ice.ChosenSlot = p.ChosenSlot;
    g.flow.PlayPotential = p.PlayPotential;
    g.units.PotentialBase = p.SavedPlayPotential;
    g.flow.Momentum = p.Momentum;
    // The markers are placed from the display templates of this strength.
    g.flow.StrengthText = p.ManpowerText;
    // The scoreboard shows the ice as the host's game has worn it.
    g.clock.IceQuality = p.IceCondition;
    g.start.NetClient = true;
    for (int pos = 1; pos <= 6; ++pos) g.ice.SpotCodes[pos] = p.SpotCodes[pos];
    // The rush's joiners: the rink shows only them, and the rush caption names them.
    for (int pos = 1; pos <= 5; ++pos) g.marks.RushJoiners[pos] = p.RushAttackers[pos];
    // Which defenceman stays back: the rink draws the rush from it.
    g.resolution.RushDefenders = p.RushDefenders;
    // The shootout grid shows each attempt's mark.
    for (int round = 1; round <= engine::kShootoutRounds; ++round)
        for (int s = 1; s <= 2; ++s) {
            const std::size_t at = shootoutMarkAt(round, s);
            const char mark = at < p.ShootoutMarks.size() ? p.ShootoutMarks[at] : ' ';
            g.control.ShootoutResults[static_cast<std::size_t>(round)][static_cast<std::size_t>(s)] =
                mark == ' ' ? '\0' : mark;
        }
    for (int s = 1; s <= 2; ++s) {
        g.ice.SkatersOnIce[s] = p.SkatersOnIce[s];
        g.ice.ExtraAttacker[s] = p.ExtraAttacker[s];
        g.ice.ExtraAttackerOnIce[s] = p.GoaliePulled[s];
        g.flow.ShootoutGoals[s] = p.ShootoutGoals[s];
        g.Sides.DressedSkaterLimit[s] = static_cast<std::int16_t>(p.LineupLimits[s]);
        // After its own icing the side keeps its players: the client's lines frame, its goalie
        // command and its rink refuse a change as the host would.
        g.incident.IcingLineLock[s] = (p.LineChangeLocked & s) != 0 ? 1 : 0;
        for (int pos = 1; pos <= 6; ++pos) {
            g.ice.OnIceSlots[s][pos] = p.OnIceSlots[s][pos];
            g.marks.PreviousOnIce[s][pos] = p.PreviousOnIceSlots[s][pos];
            // What "Cancel" in the line-change frame puts back: the client's own decision
            // point never saves it, the host's does.
            g.units.OnIceAtDecision[s][pos] = p.SavedOnIceSlots[s][pos];
        }
        for (int k = 1; k <= kSlots; ++k) {
            g.Sides.AvailableFlags[s][k] = static_cast<std::int16_t>(p.OutOfLineupFlags[s][k]);
            g.Sides.ActiveFlags[s][k] = static_cast<std::int16_t>(p.AvailableTodayFlags[s][k]);
            g.box.PenaltyBoxSeconds[s][k] = p.PenaltyBoxSeconds[s][k];
            g.box.PenaltyKindCode[s][k] = p.PenaltyKind[s][k];
            g.box.StoppageWait[s][k] = p.StoppageWait[s][k];
            // The penalty clocks and the strength read who sits in the box from these marks: a
            // boxed player counts against his side unless he serves for a teammate or may be
            // replaced, so the three go together or the client's lineup check counts wrong.
            g.box.ShorthandedPenalty[s][k] = p.InPenaltyBox[s][k];
            g.box.PenaltySubstituted[s][k] = p.PenaltyFlags[s][k];
            g.box.ServerMark[s][k] = p.PenaltyCodes[s][k];
            // A player thrown out of the game is offered to no line here either.
            g.penalty.GameMisconduct[s][k] = p.GameEjected[s][k];
            g.energy.ShiftFatigue[s][k] = p.ShiftSeconds[s][k];
            g.penalty.GamePenaltyCount[s][k] = p.GamePenaltyCounts[s][k];
            g.energy.PlayerEnergy[s][k] = p.PlayerEnergy[s][k];
            // The shootout's shooter list offers only those who have not shot yet.
            g.participants.ShootoutShotTaken[s][k] = p.ShootoutShotTaken[s][k];
            // The side x 52 tables are taken only behind the gate byte. The stamina table is
            // not taken at all: the game data carried each player's stamina whole, and its byte
            // here rounds it and cuts a goalie's down to 255.
            if (p.Gate == 99) {
                g.box.ServingOnly[s][k] = p.ServingOnly[static_cast<std::size_t>(s * 52 + k)];
                g.endStage.BoxTimeHold[s][k] = p.PenaltyReleaseFlags[static_cast<std::size_t>(s * 52 + k)];
            }
        }
    }
    // The play-call list shows the host's rows: this machine has not the chance stars they show.
    engine::ParticipantState& calls = g.participants;
    calls.PlayCallLineCount = std::clamp(p.PlayCallCount, 0, kNetPlayCallItems);
    calls.PlayCallListEnabled = 1;
    for (int i = 1; i <= calls.PlayCallLineCount; ++i) {
        const auto row = static_cast<std::size_t>(i - 1);
        calls.PlayCallTexts[row] = platform::TrimTrailingSpaces(p.PlayCallTexts[static_cast<std::size_t>(i)]);
        calls.PlayCallLines[row] = std::to_string(i) + " " + calls.PlayCallTexts[row];
    }
    engine::SelectPuckHolderRow(g);
}

// ---------------------------------------------------------------------------------------------

PlayByPlayPayload FillPlayByPlay(const Game& g) {
    PlayByPlayPayload p;
    p.GameOver = g.flow.GameOver;
    p.EventSummaryCount = g.pbp.EventSummaryCount;
    for (int k = 1; k <= std::min(g.pbp.EventSummaryCount, kNetEventSummaryLines); ++k)
        p.EventSummaryLines[static_cast<std::size_t>(k)] =
            g.pbp.EventSummaryLines[static_cast<std::size_t>(k)];
    p.LineCount = g.pbp.PbpLineCount;
    for (int n = 1; n <= std::min(g.pbp.PbpLineCount, kNetPbpLines); ++n) {
        const auto un = static_cast<std::size_t>(n);
        p.PbpLines[un] = g.pbp.PbpLines[un];
        p.PbpLineSides[un] = g.pbp.PbpLineSides[un];
        p.PbpLineStyles[un] = g.pbp.PbpLineTickers[un];
        p.PbpLineKinds[un] = g.pbp.PbpLineKinds[un];
        p.PbpLineTickerLetters[un] = g.pbp.PbpLineEvents[un];
        p.PbpLineTickerSides[un] = g.pbp.PbpLineEventSides[un];
        // The ticker icon the host's panel shows beside the line (none in a shootout), and the
        // line it marks.
        const std::optional<TickerIcon> icon =
            g.flow.PlaySituation == Word::Shootout ? std::nullopt : TickerIconOf(g.pbp.PbpLineTickers[un]);
        if (icon) p.PbpLineTickerTips[un] = icon->tip;
        const char letter = g.pbp.PbpLineEvents[un];
        if (icon || (letter != 0 && letter != ' ')) p.PbpLineTickerTexts[un] = g.pbp.PbpLines[un];
        p.PbpLineCrowdCodes[un] = g.fightIncident.PbpCrowdCodes[un];
        p.PbpLineAnnouncements[un] = g.pbp.PbpSpeechLines[un].substr(0, kNetAnnouncementWidth);
        p.PbpLineMinuteWarnings[un] = g.pbp.PbpMinuteWarnings[un];
        p.PbpLinePeriodEnds[un] =
            g.pbp.PbpClockNoteFlags[un] == 1 && g.pbp.PbpMinuteWarnings[un] != 1 ? 1 : 0;
        // A queued crowd is heard at full level; only a shot's own crowd has a drawn level, and
        // each screen draws that one when it shows the line.
        p.PbpLineCrowdLevels[un] = p.PbpLineCrowdCodes[un] != 0 ? 1.0f : 0.0f;
        // The engine keeps the line's fighters, or its roughed-up pair, by their place on the
        // ice; the wire names them by roster slot.
        const auto& fighters = g.fightIncident.PbpFighterPositions;
        const auto at = [n](int s) { return static_cast<std::size_t>(s * 100 + n); };
        const auto& pair =
            fighters[at(1)] > 0 && fighters[at(2)] > 0 ? fighters : g.driver.ScrumLinePositions;
        for (int s = 1; s <= 2; ++s) {
            const int position = pair[at(s)];
            if (position >= 1 && position <= 6)
                p.PbpLineScrumSlots[s][un] = engine::play::OnIce(g, s, position);
        }
        p.PbpLineMoveSides[un] = g.pbp.PbpLineZoneSides[un];
        p.PbpLineMoveZones[un] = g.participants.PbpLineZones[un];
        p.PbpLineFaceoffFlags[un] = g.participants.PbpLineDrawMark[un];
        p.PbpLineFaceoffSides[un] = g.participants.PbpLineDrawWinner[un];
    }
    p.GoalTimeSpeech = g.announce.GoalSpeechText;
    p.PenaltySpeech = g.announce.PenaltySpeechText;
    p.StoppageSpeech = g.announce.StoppageSpeechText;
    p.OffenseSide = (g.flow.PuckSide == 1 || g.flow.PuckSide == 2) ? g.flow.PuckSide : 1;
    p.PlaySituation = wordText(g.flow.PlaySituation);
    // The message names the situation the play left in a slot of its own as well; a peer may
    // read either.
    p.NextSituation = p.PlaySituation;
    // The call the play ran with: the engine may have moved on from it by now (a period's end
    // clears the coming call).
    p.ChosenCallText = wordText(g.flow.LastPlayCall);
    p.PlayResult = wordText(g.flow.PlayResult);
    p.CurrentPeriod = g.clock.CurrentPeriod;
    p.PlayLogIndex = g.log.PlayLogIndex;
    for (int j = 1; j <= 3; ++j) {
        const int k = g.log.PlayLogIndex - j + 1;
        if (k < 1) continue;
        const engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(k)];
        p.PlayLog[static_cast<std::size_t>(j)] = {e.Period,
                                                  std::string(e.Clock.view()),
                                                  std::string(e.Team.view()),
                                                  std::string(e.Strength.view()),
                                                  std::string(e.Kind.view()),
                                                  std::string(e.Text.view())};
    }
    // How the play began: the client draws the play's shots from it.
    p.PlayStartSituation = wordText(g.resolution.StartSituation);
    p.PlayOffenseSide = g.marks.PlayStartSides[0];
    p.PlayDefenseSide = g.marks.PlayStartSides[1];
    for (int s = 1; s <= 2; ++s) {
        p.PlayStartSkaters[s] = g.marks.PlayStartSkaters[s];
        for (int pos = 1; pos <= 6; ++pos) {
            p.OnIceSlots[s][pos] = g.ice.OnIceSlots[s][pos];
            p.ReplayOnIceSlots[s][pos] = g.participants.PlayedOnIceSlots[s][pos];
            p.PreviousOnIceSlots[s][pos] = g.marks.PreviousOnIce[s][pos];
        }
        for (int k = 1; k <= kSlots; ++k) {
            p.NoStick[s][k] = g.marks.NoStick[s][k];
            p.NoStickAtPlayStart[s][k] = g.marks.NoStickAtPlayStart[s][k];
        }
    }
    p.SlotBlockCarried = true;
    // What the headline over the lines reads, as the play began.
    p.PlayStartActingSlot = g.resolution.OpeningActingSlot;
    p.PlayStartMarks = {g.driver.OpeningPuckSide, g.driver.OpeningOtherSide};
    p.PlayStartPotential = g.driver.ShownPlayPotential;
    p.StrengthSuffix = g.resolution.StrengthSuffix;
    // The clock the play is headed with: under a minute it shows the tenths the host drew.
    p.PlayLogClockText = ClockText(g);
    // A goalie change at the faceoff is said with the stoppage, as the host's summary says it.
    p.StoppageSpeech = g.participants.KeyEventSpeech + g.announce.StoppageSpeechText;
    p.PeriodEndSpeech = g.narration.SpokenScoreSummary;
    p.StickBrokenInPlay = g.narration.StickBrokeThisPlay ? 1 : 0;
    p.ScrumInPlay = g.narration.PostWhistleScrum ? 1 : 0;
    p.DelayLightsOut = g.stoppage.DelayLightsOut;
    p.DelayScoreboardOut = g.stoppage.DelayScoreboardOut;
    p.DelayHornStuck = g.stoppage.DelayHornStuck;
    p.DelayFanOnIce = g.stoppage.DelayFanOnIce;
    p.DelayLightsLine = g.stoppage.DelayLightsLine;
    p.DelayScoreboardLine = g.stoppage.DelayScoreboardLine;
    p.TurnoverKind = turnoverText(g.narration.Turnover);
    p.TakeawayPosition = g.participants.TakeawayPosition;
    p.DelayedPenaltyPending = g.box.DelayedPenaltyState;
    p.PenaltyMode = g.box.PenaltyEventKind;
    p.GameKind = g.Sides.GameKind;
    p.IcingLineIndex = std::clamp(g.narration.IcingVideoLine, 0, kNetPbpLines);
    p.ReboundOutcome = wordText(g.narration.SaveOutcome);
    p.LoosePuckOutOfPlay = g.narration.PuckOutOfPlay ? 1 : 0;
    p.ReboundOutOfPlay = g.endStage.SaveOutOfPlay ? 1 : 0;
    for (int s = 1; s <= 2; ++s) {
        p.PenaltyCounts[s] = g.box.PenaltySides[s];
        p.SideScoringChances[s] = g.endStage.TeamScoringChances[s];
        for (int pos = 1; pos <= 6; ++pos) p.PenalizedOnIce[s][pos] = g.marks.PenalizedOnIce[s][pos];
    }
    eachPeriodValue(g, [&](std::size_t s, std::size_t period, int shots, int blocked, int powerPlays,
                           int powerPlayGoals, int chances) {
        p.PeriodShots[s][period] = shots;
        p.PeriodBlockedShots[s][period] = blocked;
        p.PeriodPowerPlays[s][period] = powerPlays;
        p.PeriodPowerPlayGoals[s][period] = powerPlayGoals;
        p.PeriodScoringChances[s][period] = chances;
    });
    const int server = g.penalty.GoalieServerSide;
    if (g.participants.GoaliePenalty == 1 && (server == 1 || server == 2)) {
        p.GoaliePenaltySide = server;
        p.GoaliePenaltySlot = g.penalty.GoalieServerSlot;
    }
    return p;
}

void ApplyPlayByPlay(Game& g, const PlayByPlayPayload& p) {
    // The decision point the host sent before the play is the situation its call was made in.
    const Word called = g.flow.PlaySituation;
    g.pbp.ClearPlayLines();
    const int lines = std::min(p.LineCount, kNetPbpLines);
    for (int n = 1; n <= lines; ++n) {
        const int at = g.pbp.NewPbpLine();
        const auto un = static_cast<std::size_t>(n);
        const auto ua = static_cast<std::size_t>(at);
        g.pbp.PbpLines[ua] = p.PbpLines[un];
        g.pbp.PbpLineSides[ua] = p.PbpLineSides[un];
        g.pbp.PbpLineTickers[ua] = p.PbpLineStyles[un];
        g.pbp.PbpLineKinds[ua] = p.PbpLineKinds[un];
        g.pbp.PbpLineEvents[ua] = p.PbpLineTickerLetters[un];
        g.pbp.PbpLineEventSides[ua] = p.PbpLineTickerSides[un];
        g.pbp.PbpLineZoneSides[ua] = p.PbpLineMoveSides[un];
        g.pbp.PbpSpeechLines[ua] = p.PbpLineAnnouncements[un];
        g.pbp.PbpMinuteWarnings[ua] = p.PbpLineMinuteWarnings[un];
        g.pbp.PbpClockNoteFlags[ua] =
            p.PbpLinePeriodEnds[un] == 1 || p.PbpLineMinuteWarnings[un] == 1 ? 1 : 0;
    }
    // The crowd the host's lines queued (a fight's loud cheer) is heard with the client's lines;
    // lines the play did not fill hold none.
    // So do the skaters' moves after a line and the faceoff's draw.
    for (int n = 1; n <= kNetPbpLines; ++n) {
        const auto un = static_cast<std::size_t>(n);
        const bool played = n <= lines;
        g.fightIncident.PbpCrowdCodes[un] = played ? p.PbpLineCrowdCodes[un] : 0;
        g.participants.PbpLineZones[un] = played ? p.PbpLineMoveZones[un] : '\0';
        g.participants.PbpLineDrawMark[un] = played ? p.PbpLineFaceoffFlags[un] : 0;
        g.participants.PbpLineDrawWinner[un] = played ? p.PbpLineFaceoffSides[un] : 0;
    }
    // The scrum's players back to their places among the skaters the message puts on the ice:
    // the fighters of a play with a fight, else a roughed-up pair.
    g.driver.ScrumLinePositions.fill(0);
    g.fightIncident.PbpFighterPositions.fill(0);
    auto& pairs = p.PenaltyMode == 2 ? g.fightIncident.PbpFighterPositions : g.driver.ScrumLinePositions;
    for (int n = 1; n <= lines; ++n)
        for (int s = 1; s <= 2; ++s) {
            const int slot = p.PbpLineScrumSlots[s][static_cast<std::size_t>(n)];
            for (int pos = 1; pos <= 6 && slot > 0; ++pos)
                if (p.OnIceSlots[s][pos] == slot) {
                    pairs[static_cast<std::size_t>(s * 100 + n)] = pos;
                    break;
                }
        }
    for (int k = 1; k <= std::min(p.EventSummaryCount, kNetEventSummaryLines); ++k)
        g.pbp.EventSummaryLines[static_cast<std::size_t>(g.pbp.NewEventSummaryLine())] =
            p.EventSummaryLines[static_cast<std::size_t>(k)];
    g.announce.GoalSpeechText = p.GoalTimeSpeech;
    g.announce.PenaltySpeechText = p.PenaltySpeech;
    g.announce.StoppageSpeechText = p.StoppageSpeech;
    g.flow.PuckSide = p.OffenseSide;
    setWord(g.flow.PlaySituation, p.PlaySituation);
    setWord(g.flow.PlayResult, p.PlayResult);
    g.clock.CurrentPeriod = p.CurrentPeriod;
    const std::optional<Word> start = engine::WordFromText(p.PlayStartSituation);
    g.resolution.StartSituation = start ? *start : Word::Empty;
    g.marks.PlayStartSides = {p.PlayOffenseSide, p.PlayDefenseSide};
    // The headline: the situation and call the play began with, who acted, the sides then, the
    // potential shown and the strength.
    // A play that began at a faceoff is headed so, whatever the situation once the puck was won
    // (the situation the message names is the one the play's shots start from).
    const bool drawn = engine::IsFaceoff(called);

    g.flow.CallSituation = drawn ? Word::Faceoff : g.resolution.StartSituation;
    g.flow.DisplaySituation = g.flow.CallSituation;
    setWord(g.flow.LastPlayCall, p.ChosenCallText);
    g.resolution.OpeningActingSlot = p.PlayStartActingSlot;
    g.driver.OpeningPuckSide = p.PlayStartMarks[0];
    g.driver.OpeningOtherSide = p.PlayStartMarks[1];
    g.driver.ShownPlayPotential = p.PlayStartPotential;
    g.resolution.StrengthSuffix = p.StrengthSuffix;
    const std::size_t point = p.PlayLogClockText.find('.');
    const char tenths = point != std::string::npos && point + 1 < p.PlayLogClockText.size()
                            ? p.PlayLogClockText[point + 1]
                            : '0';
    g.clock.ClockTenths = tenths >= '0' && tenths <= '9' ? tenths - '0' : 0;
    g.participants.KeyEventSpeech.clear();  // the host's travels in the stoppage's text
    g.narration.SpokenScoreSummary = p.PeriodEndSpeech;
    g.narration.StickBrokeThisPlay = p.StickBrokenInPlay == 1;
    g.narration.PostWhistleScrum = p.ScrumInPlay == 1;
    // The client's presenter darkens its rink, flickers its board and sounds the horn or the
    // crowd at the host's lines, and stretches them as the host's does.
    g.stoppage.DelayLightsOut = p.DelayLightsOut;
    g.stoppage.DelayScoreboardOut = p.DelayScoreboardOut;
    g.stoppage.DelayHornStuck = p.DelayHornStuck;
    g.stoppage.DelayFanOnIce = p.DelayFanOnIce;
    g.stoppage.DelayLightsLine = p.DelayLightsLine;
    g.stoppage.DelayScoreboardLine = p.DelayScoreboardLine;
    g.narration.Turnover = turnoverOf(p.TurnoverKind);
    g.participants.TakeawayPosition = p.TakeawayPosition;
    g.box.DelayedPenaltyState = p.DelayedPenaltyPending;
    g.box.PenaltyEventKind = p.PenaltyMode;
    eachPeriodValue(g, [&](std::size_t s, std::size_t period, int& shots, int& blocked, int& powerPlays,
                           int& powerPlayGoals, int& chances) {
        shots = p.PeriodShots[s][period];
        blocked = p.PeriodBlockedShots[s][period];
        powerPlays = p.PeriodPowerPlays[s][period];
        powerPlayGoals = p.PeriodPowerPlayGoals[s][period];
        chances = p.PeriodScoringChances[s][period];
    });
    // The players without a stick as this play began: the upright rink marks them. A host that
    // sends only how the play left them leaves those the play before left so.
    if (p.SlotBlockCarried)
        g.marks.NoStickAtPlayStart = p.NoStickAtPlayStart;
    else
        g.marks.NoStickAtPlayStart = g.marks.NoStick;
    if (!p.GameKind.empty()) g.Sides.GameKind = p.GameKind;  // an older host leaves it unsent
    g.narration.IcingVideoLine = p.IcingLineIndex;
    // A play that ended without a save leaves the field blank: the last play's outcome goes.
    if (p.ReboundOutcome.empty())
        g.narration.SaveOutcome = Word::Empty;
    else
        setWord(g.narration.SaveOutcome, p.ReboundOutcome);
    g.narration.PuckOutOfPlay = p.LoosePuckOutOfPlay == 1;
    g.endStage.SaveOutOfPlay = p.ReboundOutOfPlay == 1;
    g.box.PenaltySides = p.PenaltyCounts;
    for (int s = 1; s <= 2; ++s) {
        g.endStage.TeamScoringChances[s] = p.SideScoringChances[s];
        for (int pos = 1; pos <= 6; ++pos) g.marks.PenalizedOnIce[s][pos] = p.PenalizedOnIce[s][pos];
        g.marks.PlayStartSkaters[s] = p.PlayStartSkaters[s];
        for (int pos = 1; pos <= 6; ++pos) {
            g.ice.OnIceSlots[s][pos] = p.OnIceSlots[s][pos];
            g.participants.PlayedOnIceSlots[s][pos] = p.ReplayOnIceSlots[s][pos];
            g.marks.PreviousOnIce[s][pos] = p.PreviousOnIceSlots[s][pos];
        }
        // A skater who lost his stick shows on his marker and on the play's result.
        for (int k = 1; k <= kSlots; ++k) g.marks.NoStick[s][k] = p.NoStick[s][k];
    }
    // The client's coach is offered the choice of who serves his goalie's penalty.
    g.participants.GoaliePenalty = p.GoaliePenaltySide != 0 ? 1 : 0;
    g.penalty.GoalieServerSide = p.GoaliePenaltySide;
    g.penalty.GoalieServerSlot = p.GoaliePenaltySlot;
    g.log.PlayLogIndex = p.PlayLogIndex;
    for (int j = 1; j <= 3; ++j) {
        const int k = p.PlayLogIndex - j + 1;
        if (k < 1) continue;
        const NetPlayLogEntry& in = p.PlayLog[static_cast<std::size_t>(j)];
        engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(k)];
        e.Period = ToByte(in.Period);
        e.Clock = in.Clock;
        e.Team = in.Team;
        e.Strength = in.Strength;
        e.Kind = in.Kind;
        e.Text = in.Text;
        e.Type = engine::PlayLogKindOf(in.Kind);
    }
}

void FillDecisionButtons(PlayBoxPayload& p, const engine::Game& g) {
    const engine::ControlState& c = g.control;
    p.ClearAllowed = c.ClearAllowed ? 1 : 0;
    p.PassAllowed = c.PassAllowed ? 1 : 0;
    p.ShootAllowed = c.ShootAllowed ? 1 : 0;
    p.RetreatAllowed = c.RetreatAllowed ? 1 : 0;
    p.ShooterPassAllowed = c.ShooterPassAllowed ? 1 : 0;
    p.ShotPreviewPercent = c.ShotPreviewPercent;
    p.ShotBand = c.ShotBand;
}

}  // namespace gamescreen
