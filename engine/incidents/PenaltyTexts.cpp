// The texts of a penalty: the players' and teams' names in them, the penalty line, the public-address
// announcement, the misconduct and fight lines, the penalty summary and the play-log entry.
#include "engine/incidents/PenaltyTexts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/game/GoalAnnouncement.h"
#include "engine/incidents/IncidentRules.h"
#include "engine/resolution/BranchSupport.h"

namespace engine::incidents {

namespace {

using incidents::AppendNumber;
using incidents::NewLine;
using incidents::PlayerAt;
using incidents::Trimmed;
using play::OtherSide;
using play::SideTeamRecord;

bool exhibition(const Game& g) { return g.flow.Kind == GameKind::Exhibition; }

}  // namespace

std::string_view lineName(const Game& g, int side, int slot) {
    if (!core::IsGameSide(side) || slot < 0 || slot > core::kSideSlots + 1) return {};
    return g.Sides.SlotNames[side][slot];
}

// Trim(FirstName) + " " + Trim(LastName).
void appendFullName(std::string& out, const core::PlayerRecord& p) {
    out.append(Trimmed(p.FirstName)).append(" ").append(Trimmed(p.LastName));
}

// The sweater-number part of an announcement: "  number 7 , ", or nothing.
void appendNumberPart(std::string& out, const core::PlayerRecord& p) {
    if (NumberIsSaid(p.UniformNumber)) out.append("  number ").append(Trimmed(p.UniformNumber)).append(" , ");
}

std::string_view teamName(const GameContext& ctx, int side) {
    return Trimmed(SideTeamRecord(ctx, side).City);
}

std::string_view abbreviation(const GameContext& ctx, int side) {
    return SideTeamRecord(ctx, side).Abbreviation;
}

int misconductMinutesAnnounced(const GameContext& ctx) {
    switch (ctx.rules().MisconductLength) {
        case 1:
            return 5;
        case 2:
            return 10;
        case 3:
            return 20;
        default:
            return 0;
    }
}

std::string_view misconductLengthText(const GameContext& ctx) {
    switch (ctx.rules().MisconductLength) {
        case 1:
            return "5:00";
        case 2:
            return "10:00";
        case 3:
            return "20:00";
        default:
            return "GAME";
    }
}

// The penalty-summary line and the play-log entry of the charged player.
void writeSummaryAndLog(GameContext& ctx, int side, int slot, bool hasMisconduct) {
    Game& g = ctx.game;
    const int charged = g.penalty.PenalizedSlot;
    const int pim = PlayerAt(g, side, charged).Stats[1].PenaltyMinutes;
    const bool instigator = side == g.flow.DefendingSide && g.incident.FightInstigator == 1;
    const bool cancelled = (g.flow.PlayResult == Word::Goal) && g.box.DelayedPenaltyState > 0;
    // A fresh line is not stamped yet, even where a full summary writes its last line again.
    std::string& s = branch::NewPenaltySummaryLine(g);
    s.clear();
    s.append(abbreviation(ctx, side));
    const auto nameAndMinutes = [&] {
        s.append(" ").append(lineName(g, side, charged));
        if (!exhibition(g)) {
            s.append(" (");
            AppendNumber(s, pim, false);
            s.append("),");
        }
        s.append(" ");
    };
    // A player given misconduct time has its length told whatever else the penalty was; a goal
    // scored on the delayed call leaves the minor without time.
    if (hasMisconduct) {
        nameAndMinutes();
        const std::string_view len =
            g.penalty.GameMisconduct[side][slot] == 1 ? "GAME" : misconductLengthText(ctx);
        AppendNumber(s, instigator ? g.penalty.PenaltyMinutes - 2 : g.penalty.PenaltyMinutes, false);
        s.append(instigator ? ":00/2:00/" : ":00/")
            .append(len)
            .append(" - ")
            .append(g.penalty.PenaltySeverity);
    } else if (g.incident.TooManyMen == 1) {
        s.append(" Team, ");
        AppendNumber(s, g.penalty.PenaltyMinutes, false);
        s.append(":00 - ").append(g.penalty.PenaltySeverity);
    } else if (cancelled) {
        s.append(" ").append(lineName(g, side, charged)).append(" - ").append(g.penalty.PenaltySeverity);
    } else {
        nameAndMinutes();
        AppendNumber(s, g.penalty.PenaltyMinutes, false);
        s.append(":00 - ").append(g.penalty.PenaltySeverity);
    }

    PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(g.log.NextPlayLogIndex())];
    e.Period = static_cast<std::uint8_t>(g.clock.CurrentPeriod);
    e.Clock = "-----";
    e.Team = abbreviation(ctx, side);
    const int own = g.ice.SkatersOnIce[side], their = g.ice.SkatersOnIce[OtherSide(side)];
    e.Strength = own > their ? "PP" : own < their ? "PK" : "EV";
    e.SetKind(PlayLogKind::Penalty);
    // The log text is fixed width (60): built on the stack, cut where the entry cuts it.
    char text[96];
    const int n = std::snprintf(
        text, sizeof text, "%.*s (%d), %d:00 - %.*s", static_cast<int>(lineName(g, side, charged).size()),
        lineName(g, side, charged).data(), pim, g.penalty.PenaltyMinutes,
        static_cast<int>(g.penalty.PenaltySeverity.size()), g.penalty.PenaltySeverity.data());
    e.Text =
        std::string_view(text, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof text) - 1)));
}

// "name 2:00, hooking": the penalty line, the event line and the summary forms share it.
void appendPenaltyText(std::string& out, std::string_view name, int minutes, std::string_view severity) {
    out.append(name);
    AppendNumber(out, minutes, true);
    out.append(":00, ").append(severity);
}

void announcePenalty(GameContext& ctx, int side, const core::PlayerRecord& p) {
    std::string& a = ctx.game.penalty.PenaltyAnnouncement;
    a.append(" ").append(teamName(ctx, side)).append(" penalty to ");
    appendNumberPart(a, p);
    appendFullName(a, p);
    a.append(" , ").append(" , ");
    AppendNumber(a, ctx.game.penalty.PenaltyMinutes, true);
    a.append(" minutes for ").append(ctx.game.penalty.PenaltySeverity).append(" ");
}

void misconductLines(GameContext& ctx, int side, bool bothLines) {
    Game& g = ctx.game;
    const int m = misconductMinutesAnnounced(ctx);
    std::string& l = NewLine(g, side);
    if (m == 0) {
        l.append("plus game misconduct!");
    } else {
        l.append("plus ");
        AppendNumber(l, m, false);
        l.append(" minute misconduct!");
    }
    if (!bothLines) return;
    const int d = ctx.dice.RollDie(10);
    NewLine(g, side).append(d <= 3   ? "for not leaving the ice"
                            : d <= 5 ? "for refusing to go to the box"
                                     : "for arguing with the call");
}

void goalieLeadIn(GameContext& ctx) {
    Game& g = ctx.game;
    // The carrier is named again only when the narration has not just named him.
    if (g.narration.PuckHolderName != g.ice.ActingPlayerName)
        NewLine(g, g.flow.PuckSide).append("to ").append(g.ice.ActingPlayerName);
    if (g.incident.GoaliePenaltyKind == kGoalieDelay) {
        NewLine(g, g.flow.PuckSide).append(g.ice.ActingPlayerName).append(" dumps it in");
        NewLine(g, g.flow.DefendingSide).append(g.incident.DefendingGoalieName).append(" plays the puck");
        if (ctx.dice.RollDie(10) <= 9) {
            NewLine(g, g.flow.DefendingSide).append("sends it out");
            NewLine(g, g.flow.DefendingSide).append("and over the glass");
        } else {
            NewLine(g, g.flow.DefendingSide).append("he was outside the trapezoid");
        }
    }
    // A stick foul on a screening forward is led in by the pressure on the puck carrier.
    if (g.incident.GoaliePenaltyKind == kGoalieSlashing || g.incident.GoaliePenaltyKind == kGoalieTripping ||
        g.incident.GoaliePenaltyKind == kGoalieRoughing) {
        g.narration.PressuredCarrierName.assign(g.ice.ActingPlayerName);
        ctx.flowNarration.DescribeCarrierPressure(ctx);
    }
}

void announceFighter(GameContext& ctx, int side, const core::PlayerRecord& p, bool firstOfSide) {
    std::string& a = ctx.game.penalty.PenaltyAnnouncement;
    if (firstOfSide)
        a.append(" ").append(teamName(ctx, side)).append(" penalty to ");
    else
        a.append(" , and ");
    appendNumberPart(a, p);
    appendFullName(a, p);
    a.append(" , ").append(" , ");
    AppendNumber(a, ctx.game.penalty.PenaltyMinutes, true);
    a.append(" minutes for fighting ").append(" ,  ");
}

// "name 5 minutes, fighting". The instigator's two minutes have lines of their own; a fighting
// major of seven minutes (a league's own length) is told as it stands, not as five and two.
void fighterLine(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    std::string& l = NewLine(g, side);
    l.append(lineName(g, side, slot));
    AppendNumber(l, g.penalty.PenaltyMinutes, true);
    l.append(" minutes, ").append("fighting");
}

void gameMisconductTexts(GameContext& ctx, int side) {
    NewLine(ctx.game, side).append("plus game misconduct!");
    ctx.game.penalty.PenaltyAnnouncement.append(" , plus game misconduct , ");
}

void timedMisconductTexts(GameContext& ctx, int side, int minutes) {
    std::string& l = NewLine(ctx.game, side);
    l.append("plus ");
    AppendNumber(l, minutes, false);
    l.append(" minutes misconduct");
    std::string& a = ctx.game.penalty.PenaltyAnnouncement;
    a.append(" , plus ");
    AppendNumber(a, minutes, false);
    a.append(" minutes misconduct , ");
}

void brawlSummaryLine(GameContext& ctx, int side, int slot, std::string_view length) {
    Game& g = ctx.game;
    // A fresh line is not stamped yet, even where a full summary writes its last line again.
    std::string& s = branch::NewPenaltySummaryLine(g);
    s.assign(abbreviation(ctx, side)).append(" ").append(lineName(g, side, slot));
    if (!exhibition(g)) {
        s.append(" (");
        AppendNumber(s, PlayerAt(g, side, slot).Stats[1].PenaltyMinutes, false);
        s.append("),");
    }
    s.append(" ");
    AppendNumber(s, g.penalty.PenaltyMinutes, false);
    s.append(length.empty() ? ":00" : ":00/").append(length).append(" - ").append(g.penalty.PenaltySeverity);
}

}  // namespace engine::incidents
