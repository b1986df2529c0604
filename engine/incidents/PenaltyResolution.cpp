/*
 * Turns the penalties marked during a play into lines, charges and the next faceoff.
 * AnnounceDelayedPenalty writes the call while the play goes on; ResolvePenalty settles it,
 * charging the marked players one by one and leaving what concerns a whole fight to fightIncident.
 * The two meet in the play-by-play, where the delayed line is overwritten if it is still the
 * current one. Spoken text gathers in `PenaltyAnnouncement`, which is cleared at the start and
 * handed on at the end.
 */
#include "engine/incidents/PenaltyResolution.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/incidents/Fights.h"
#include "engine/incidents/IncidentRules.h"
#include "engine/incidents/PenaltyFights.h"
#include "engine/incidents/PenaltyServing.h"
#include "engine/incidents/PenaltyTexts.h"
#include "engine/resolution/BranchSupport.h"

namespace engine {

namespace {

using incidents::CurrentLine;
using incidents::fightIncident;
using incidents::goalieLeadIn;
using incidents::lineName;
using incidents::NewLine;
using incidents::NewSummaryLine;
using incidents::penalizePlayer;
using incidents::teamName;
using incidents::Trimmed;
using play::OtherSide;
using play::SideTeamRecord;

}  // namespace

void ResolvePenalty(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const bool goal = (g.flow.PlayResult == Word::Goal);

    // In manual entry the event kind and the goalie flag come from the marks, and must be in place
    // before the goalie's lead-in and the fight test below read them.
    if (g.modes.ManualEntry == 1) {
        g.participants.GoaliePenalty = 0;
        g.box.PenaltyEventKind = g.marks.ManualPenaltyEvent;
        if (g.marks.PenalizedOnIce[1][6] == 1 || g.marks.PenalizedOnIce[2][6] == 1)
            g.participants.GoaliePenalty = 1;
    }
    g.penalty.PenaltyAnnouncement.clear();
    g.penalty.MatchPenaltyCalled = 0;
    g.penalty.MisconductCalled = 0;
    g.penalty.BenchesClearingAnnounced = 0;
    if (g.participants.GoaliePenalty == 1) goalieLeadIn(ctx);

    if (g.box.PenaltyEventKind == 2) {
        ResolveFight(ctx);
    } else if (!(goal && rules.MinorEndsOnGoal == 1) && g.incident.FightInstigator == 0) {
        // Recognises the line by its first word, so the text AnnounceDelayedPenalty writes must go
        // on beginning with "delayed".
        const bool overDelayed =
            std::string_view(CurrentLine(g)).starts_with("delayed") && g.pbp.PbpLineCount > 0;
        int side = g.flow.DefendingSide;
        if (g.box.DelayedPenaltyState != 0) side = g.box.DelayedPenaltySide;
        std::string& line = overDelayed ? CurrentLine(g) : NewLine(g, side);
        line.assign("penalty called");
        const auto n = static_cast<std::size_t>(g.pbp.PbpLineCount);
        // Side and kind are set by hand because a reused line still carries those of the delayed
        // call.
        g.pbp.PbpLineSides[n] = side;
        g.pbp.PbpLineKinds[n] = 2;
        if (g.box.DelayedPenaltyState == 0) g.pbp.PbpLineTickers[n] = 1;  // the ticker's penalty mark
        g.penalty.PenaltyLineIndex = g.pbp.PbpLineCount - 1;
    }

    for (int side = 1; side <= 2; ++side) {
        if (g.box.PenaltySides[side] < 1) continue;
        g.penalty.SideFightMajors[side] = 0;
        // Position 6 is charged here only when an extra attacker holds it, the same rule
        // fightIncident follows in its list.
        const int last = std::min(5 + g.ice.ExtraAttacker[side], 6);
        for (int pos = 1; pos <= last; ++pos)
            if (g.marks.PenalizedOnIce[side][pos] == 1) penalizePlayer(ctx, side, pos);
    }
    if (g.box.PenaltyEventKind == 2) fightIncident(ctx);

    // The faceoff that follows. The coach's reaction below still speaks of the side that was
    // defending.
    const int defense = g.flow.DefendingSide;
    const int playOffense = g.marks.PlayStartSides[0] == 0 ? g.flow.PuckSide : g.marks.PlayStartSides[0];
    const int playDefense = OtherSide(playOffense);
    // Later tests override earlier ones. The faceoff is on the defending side's end, unless the
    // other side took more penalties: with 1 against 2 it moves to `PuckSide`. A delayed penalty
    // moves it back, and a puck over the glass decides last.
    int zone = playDefense;
    if (g.box.PenaltySides[playDefense] < g.box.PenaltySides[playOffense]) zone = g.flow.PuckSide;
    if (g.box.DelayedPenaltyState > 0) zone = playDefense;
    if (g.incident.PuckOverGlass == 1 && core::IsGameSide(g.incident.PuckOverGlassSide))
        zone = g.incident.PuckOverGlassSide;
    if (goal)
        g.flow.PlaySituation = Word::FaceoffCenter1;
    else
        g.flow.PlaySituation = zone == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21;
    // Set only now, because the zone above was worked out from the old `PuckSide`.
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;

    // Closing remarks.
    if (goal && g.box.DelayedPenaltyState == 2 && g.specialTeams.PenaltySummaryCount > 0) {
        std::string& s =
            g.specialTeams.PenaltySummaryLines[static_cast<std::size_t>(g.specialTeams.PenaltySummaryCount)];
        while (!s.empty() && s.back() == ' ') s.pop_back();
        s.append(" - goal scored on delayed penalty");
    }
    const int reaction = dice.RollDie(2);
    const core::TeamRecord& team = SideTeamRecord(ctx, reaction);
    if (!team.CoachName.empty() && team.CoachName.front() != ' ' && g.box.PenaltySides[reaction] == 1 &&
        g.pbp.PbpLineCount <= 14 && g.box.PenaltyEventKind == 0) {
        const int d30 = dice.RollDie(30), d3 = dice.RollDie(3), d20 = dice.RollDie(20), d3b = dice.RollDie(3);
        // Three ways to a complaint: one time in 30 outright, or one in three for a side with many
        // minutes, or one in three after a major. With 15 team minutes the second way needs a d20
        // of 9 or less.
        if (d30 == 1 || (d3 == 1 && g.box.TeamPenaltyMinutes[reaction] > 5 + d20) ||
            (d3b == 1 && g.penalty.PenaltyClass == PenaltyClassWord::Major)) {
            g.participants.BadBlood = 1;
            const int d = dice.RollDie(10);
            NewLine(g, defense)
                .append(Trimmed(team.CoachName))
                .append(d <= 2   ? " is not happy with that call!"
                        : d <= 5 ? " is arguing that one!"
                                 : " is upset with that call!");
        }
    }
    {
        const int d3 = dice.RollDie(3), d10 = dice.RollDie(10), d10b = dice.RollDie(10);
        // Both teams must reach their own random bar of 11 to 20 minutes; a team with 15 passes on
        // a d10 of 5 or less.
        if (d3 == 1 && g.clock.CurrentPeriod >= 2 && g.box.PenaltyEventKind >= 1 &&
            g.box.TeamPenaltyMinutes[1] >= 10 + d10 && g.box.TeamPenaltyMinutes[2] >= 10 + d10b) {
            g.participants.BadBlood = 1;
            const int d = dice.RollDie(10);
            NewLine(g, 0).append(d <= 3   ? "this one is getting physical"
                                 : d <= 5 ? "getting chippy out there"
                                          : "tensions are running high");
        }
    }
    // What the narrator says of the penalties after the play; the clock adds when they came.
    g.announce.PenaltySpeechText += g.penalty.PenaltyAnnouncement;
}

void AnnounceDelayedPenalty(GameContext& ctx) {
    Game& g = ctx.game;
    const int D = g.flow.DefendingSide;
    NewSummaryLine(g).append("delayed penalty called against ").append(teamName(ctx, D));
    for (int pos = 1; pos <= 6; ++pos) {
        if (g.marks.PenalizedOnIce[D][pos] != 1) continue;
        // With several players marked, the one in the highest position is left as the hitter.
        g.participants.HitterSlot = g.ice.OnIceSlots[D][pos];
        g.participants.HitterName.assign(lineName(g, D, g.participants.HitterSlot));
    }
    // The hit that draws the penalty is told in full, even after a dump-in told it short; its
    // line shows the side with the puck.
    const bool shortForm = g.narration.DumpInTurnover;
    g.narration.DumpInTurnover = false;
    // A penalty of the `Misc` category has no hit to tell, so only the call itself is written.
    if (g.box.DelayedPenaltyCategory != Word::Misc) {
        g.incident.HitThisPlay = 1;
        ctx.flowNarration.DescribeHit(ctx);
        g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = g.flow.PuckSide;
    }
    // Written after the hit so that it is the current line, which ResolvePenalty can then
    // overwrite.
    NewLine(g, D).append("delayed penalty called");
    g.narration.DumpInTurnover = shortForm;
    g.pbp.PbpLineTickers[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 1;
    g.incident.DelayedPenaltyAnnounced = 1;
}

}  // namespace engine
