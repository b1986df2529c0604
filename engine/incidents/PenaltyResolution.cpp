#include "engine/incidents/PenaltyResolution.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/incidents/Fights.h"
#include "engine/incidents/IncidentRules.h"
#include "engine/incidents/PenaltyNames.h"
#include "engine/resolution/BranchSupport.h"

namespace engine {

namespace {

using incidents::AppendNumber;
using incidents::CurrentLine;
using incidents::MajorMinutes;
using incidents::MinorMinutes;
using incidents::NewLine;
using incidents::NewSummaryLine;
using incidents::PlayerAt;
using incidents::Trimmed;
using play::OtherSide;
using play::SideTeamRecord;

// Tuning of the penalty decisions.
constexpr double kMajorPerMille = 12;      // a penalty's chance of being a major
constexpr double kRoughPlayerMajor = 1.5;  // for a player with many real penalty minutes
constexpr int kDoubleMinorPercent = 4;
constexpr int kDoubleMinorRoughEraPercent = 7;
constexpr int kFullStrength = 5;  // skaters a side dresses on the ice at even strength
constexpr int kMatchServerSeconds = 300;

// Manual entry's penalty kinds.
enum ManualKind : int {
    kManualMinor = 1,
    kManualMajor,
    kManualDoubleMinor,
    kManualMinorMisc,
    kManualMajorMisc,
    kManualMajorGame
};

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
    const std::string_view n = Trimmed(p.UniformNumber);
    if (n.empty()) return;
    int value = 0;
    for (char c : n) {
        if (c < '0' || c > '9') {
            value = 0;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (value > 0 || n == "0" || n == "00") out.append("  number ").append(n).append(" , ");
}

std::string_view teamName(const GameContext& ctx, int side) {
    return Trimmed(SideTeamRecord(ctx, side).City);
}
std::string_view abbreviation(const GameContext& ctx, int side) {
    return SideTeamRecord(ctx, side).Abbreviation;
}

bool exhibition(const Game& g) { return g.Sides.GameKind == "E"; }

void addPim(core::PlayerRecord& p, int minutes) {
    p.Stats[1].PenaltyMinutes = static_cast<std::int16_t>(p.Stats[1].PenaltyMinutes + minutes);
    p.Stats[2].PenaltyMinutes = static_cast<std::int16_t>(p.Stats[2].PenaltyMinutes + minutes);
}

void addFightMajors(Game& g, int side, int slot, int kind, int count) {
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    if (kind == 2) {
        p.ReplayFights = static_cast<std::uint8_t>(p.ReplayFights + count);
        return;
    }
    p.CurrentGameFights = static_cast<std::uint8_t>(p.CurrentGameFights + count);
    // A first fighting major cools a fighter down; after a third he fights no more this game.
    double& rate = g.Sides.FightTendency[1][side][slot];
    if (p.CurrentGameFights == 1) rate *= 0.3;
    if (p.CurrentGameFights > 2) rate = 0;
}

// The number of the skater at positions first..last of the side, not marked, with the lowest
// defence rating; `laterWins` picks the later of equals. 0 when no position is occupied.
int weakestDefender(const Game& g, int side, int first, int last, bool laterWins, int skipSlot = -1) {
    int best = 0, bestRating = 1 << 30;
    for (int pos = first; pos <= last; ++pos) {
        const int slot = g.ice.OnIceSlots[side][pos];
        if (slot <= 0 || slot == skipSlot || g.marks.PenalizedOnIce[side][pos] == 1) continue;
        const int r = PlayerAt(g, side, slot).DefenseRating;
        if (r < bestRating || (laterWins && r == bestRating)) {
            bestRating = r;
            best = slot;
        }
    }
    return best;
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

// A misconduct's time and marks by the rules' length ("Game Only" throws him out).
void giveMisconductTime(GameContext& ctx, int side, int slot, bool gameOnlyThrowsOut) {
    Game& g = ctx.game;
    g.box.MisconductSeconds[side][slot] = incidents::MisconductSecondsOf(ctx);
    if (ctx.rules().MisconductLength == 0) {
        g.penalty.GameMisconduct[side][slot] = 1;
        if (gameOnlyThrowsOut) g.Sides.AvailableFlags[side][slot] = 1;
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
    if (g.incident.TooManyMen == 1) {
        s.append(" Team, ");
        AppendNumber(s, g.penalty.PenaltyMinutes, false);
        s.append(":00 - ").append(g.penalty.PenaltySeverity);
    } else if (cancelled) {
        s.append(" ").append(lineName(g, side, charged)).append(" - ").append(g.penalty.PenaltySeverity);
    } else {
        s.append(" ").append(lineName(g, side, charged));
        if (!exhibition(g)) {
            s.append(" (");
            AppendNumber(s, pim, false);
            s.append("),");
        }
        s.append(" ");
        if (hasMisconduct) {
            const std::string_view len =
                g.penalty.GameMisconduct[side][slot] == 1 ? "GAME" : misconductLengthText(ctx);
            AppendNumber(s, instigator ? g.penalty.PenaltyMinutes - 2 : g.penalty.PenaltyMinutes, false);
            s.append(instigator ? ":00/2:00/" : ":00/")
                .append(len)
                .append(" - ")
                .append(g.penalty.PenaltySeverity);
        } else {
            AppendNumber(s, g.penalty.PenaltyMinutes, false);
            s.append(":00 - ").append(g.penalty.PenaltySeverity);
        }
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
    if (g.incident.LastNarratedName != g.ice.ActingPlayerName)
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

// The misconduct of a lone penalty to the defending side.
bool lonePenaltyMisconduct(GameContext& ctx, int side, int slot, double rate) {
    Game& g = ctx.game;
    const bool manual = g.modes.ManualEntry == 1;
    bool forced = false;
    if (manual) {
        for (int p = 1; p <= 6; ++p)
            if (g.ice.OnIceSlots[side][p] == slot &&
                (g.incident.ManualPenaltyKind[side][p] == kManualMinorMisc ||
                 g.incident.ManualPenaltyKind[side][p] == kManualMajorMisc))
                forced = true;
    }
    const bool eligible = !(g.flow.PlayResult == Word::Goal) && !(g.flow.PlayResult == Word::Icing) &&
                          g.ice.SkatersOnIce[g.flow.DefendingSide] == 5 && side == g.flow.DefendingSide &&
                          g.incident.PuckOverGlass == 0 && g.incident.TooManyMen == 0 &&
                          g.box.DelayedPenaltyState == 0 && g.box.PenaltyEventKind == 0 &&
                          g.participants.GoaliePenalty == 0;
    if (!eligible && !forced) return false;
    core::Dice& dice = ctx.dice;
    const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
    const int d30 = dice.RollDie(30), d500 = dice.RollDie(500), d5 = dice.RollDie(5);
    const bool given = forced || (d30 == 1 && 5 * r1 + 1 < rate) || (d500 == 1 && 10 * r2 < rate) ||
                       (d5 == 1 && 20 * r3 + 10 < rate);
    if (!given) return false;
    g.penalty.MisconductThisGame[side][slot] = 1;
    g.box.StoppageWait[side][slot] = 99;
    giveMisconductTime(ctx, side, slot, false);
    misconductLines(ctx, side, true);
    const int m = misconductMinutesAnnounced(ctx);
    if (m == 0) {
        g.penalty.PenaltyAnnouncement.append(" plus a game misconduct , ");
    } else {
        g.penalty.PenaltyAnnouncement.append(" plus ");
        AppendNumber(g.penalty.PenaltyAnnouncement, m, true);
        g.penalty.PenaltyAnnouncement.append(" minute misconduct , ");
    }
    const int minutes = g.box.MisconductSeconds[side][slot] / 60;
    addPim(PlayerAt(g, side, slot), minutes);
    g.box.TeamPenaltyMinutes[side] += minutes;
    g.penalty.PenaltySeverity.append(" + misconduct");
    g.box.PenaltyKindCode[side][slot] = 4;
    g.penalty.MajorPenaltyMark[side][slot] = 0;
    g.box.ShorthandedPenalty[side][slot] = 1;
    return true;
}

void suspend(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    static constexpr int kLongest[] = {1, 3, 5, 7, 10};
    const int games = ctx.dice.RollDie(kLongest[std::min<int>(ctx.rules().SuspensionLength, 4)]);
    g.penalty.SuspensionGames[side][slot] = games;
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    p.SuspensionGames = static_cast<std::uint8_t>(games);
    p.ReplaySuspensions = static_cast<std::int16_t>(p.ReplaySuspensions + games);
    g.penalty.SuspensionList.append(Trimmed(abbreviation(ctx, side)))
        .append(" ")
        .append(Trimmed(p.LastName))
        .append("(");
    AppendNumber(g.penalty.SuspensionList, games, false);
    g.penalty.SuspensionList.append(")");
}

// The fight misconducts of one fighter (and their suspension).
void fightMisconducts(GameContext& ctx, int side, int pos, int slot) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    if (!(rules.Misconducts == 1 || g.penalty.ThirdFightMajor == 1)) return;
    if (dice.RollDie(50) == 1) g.penalty.FightMisconductMark[side][pos] = 1;
    if (const int d2 = dice.RollDie(2); g.fightIncident.FirstFightSlots[side] != 0 &&
                                        g.fightIncident.FirstFightSlots[side] != slot && d2 == 1) {
        g.penalty.FightMisconductMark[side][pos] = 1;
        if (rules.GameMisconducts == 1) g.penalty.FightGameMisconductMark[side][pos] = 1;
    }
    // Every die of the test is rolled, whatever its other terms give.
    const int d3 = dice.RollDie(3);
    const bool given = g.penalty.InstigatorMark[side][slot] == 1 || g.penalty.ThirdFightMajor == 1 ||
                       (g.penalty.FightMisconductMark[side][pos] == 1 &&
                        (d3 == 1 || g.clock.CurrentPeriod > 1 || g.clock.PeriodSecondsLeft < 900));
    if (given) {
        g.penalty.MisconductThisGame[side][slot] = 1;
        g.box.StoppageWait[side][slot] = 99;
        giveMisconductTime(ctx, side, slot, true);
    }
    bool gameMisconduct = false;
    if (rules.GameMisconducts == 1 &&
        (g.penalty.FightGameMisconductMark[side][pos] == 1 || g.penalty.ThirdFightMajor == 1)) {
        gameMisconduct = true;
        g.penalty.GameMisconduct[side][slot] = 1;
        g.box.StoppageWait[side][slot] = 99;
        g.penalty.MisconductCalled = 1;
        g.box.MisconductSeconds[side][slot] = 600;
        g.Sides.AvailableFlags[side][slot] = 1;
        const core::PlayerRecord& p = PlayerAt(g, side, slot);
        // The suspension test's dice are rolled whatever its other terms give; the last one
        // only once the others hold.
        const int d3s = dice.RollDie(3), d50 = dice.RollDie(50), d10 = dice.RollDie(10);
        if (rules.Suspensions == 1 && p.SportsmanshipRating <= rules.MaxSportsmanship + d3s &&
            (d50 == 1 || p.ReplaySuspensions < 3 + d10) && dice.RollDie(100) <= 60) {
            g.penalty.SuspensionGames[side][slot] = 1;
            suspend(ctx, side, slot);
        }
    }
    if (given || gameMisconduct) {
        const int minutes = g.box.MisconductSeconds[side][slot] / 60;
        g.box.TeamPenaltyMinutes[side] += minutes;
        if (g.incident.TooManyMen == 0) addPim(PlayerAt(g, side, g.penalty.PenalizedSlot), minutes);
        g.penalty.PenaltySeverity.assign("misconduct");
        g.box.PenaltyKindCode[side][slot] = 3;
        g.box.StoppageWait[side][slot] = 99;
    }
}

// One skater marked as penalised, at (side, pos). Each is charged in turn once the call is on
// the log, so the fight's resolution after them finds every fighter's major and line in place.
void penalizePlayer(GameContext& ctx, int side, int pos) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const int slot = g.ice.OnIceSlots[side][pos];
    if (slot <= 0) return;  // an empty position takes no penalty
    const bool fight = g.box.PenaltyEventKind == 2;
    const bool manual = g.modes.ManualEntry == 1;
    const bool goal = (g.flow.PlayResult == Word::Goal);
    const bool minorEndsOnGoal = goal && rules.MinorEndsOnGoal == 1;
    const int manualKind = manual ? g.incident.ManualPenaltyKind[side][pos] : 0;
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    const double rate = g.Sides.PenaltyMinutesPer60[1][side][slot];
    const double fightRate = incidents::FightRate(g, side, slot);

    g.penalty.PenalizedSlot = g.participants.GoaliePenalty == 1 ? g.ice.OnIceSlots[side][6] : slot;
    if (g.penalty.PenalizedSlot <= 0)
        g.penalty.PenalizedSlot = slot;  // no goalie in net: the skater is charged
    g.penalty.MajorPenaltyMark[side][slot] = 0;
    g.box.PenaltyCalledMark[side][slot] = -99;
    g.box.PenaltySubstituted[side][slot] = 0;

    // Major likelihood, per mille.
    double major = kMajorPerMille;
    if (g.incident.ScrumLastPlay == 1) major *= 2;
    const double realPim = p.Stats[0].PenaltyMinutes;
    const double realIce = p.Stats[0].GamesPlayed * g.Sides.IceMinutesPerGame[1][side][slot] + 0.01;
    if (realPim / realIce > 0.2 + 0.3 * dice.Fraction()) major *= kRoughPlayerMajor;
    if (g.box.PenaltyEventKind == 1 || g.incident.ChanceFoulSlashing || g.incident.ChanceFoulTripping ||
        g.incident.ChanceFoulInterference || goal || (g.flow.PlayResult == Word::ClearSave) ||
        (g.flow.PlayResult == Word::ClearGoal) || g.incident.TooManyMen || g.participants.GoaliePenalty ||
        g.incident.PuckOverGlass || g.penalty.GamePenaltyCount[side][slot] >= 3)
        major = 0;
    if (g.incident.PostWhistleFightFlag == 1) major = 1000;
    if (rules.MajorPenalties == 0) major = 0;
    if (rules.MinorPenalties == 0) major = 1000;
    if (fight) major = 1000;  // a fight is always a major, whatever the rules say
    if (manual) {
        major =
            (manualKind == kManualMajor || manualKind == kManualMajorMisc || manualKind == kManualMajorGame)
                ? 1000
                : 0;
        if (fight) major = 1000;
    }

    if (dice.RollDie(1000) <= major) {
        g.penalty.PenaltyMinutes = MajorMinutes(ctx);
        g.penalty.PenaltyClass = PenaltyClassWord::Major;
        g.box.PenaltyKindCode[side][slot] = 2;
        g.penalty.MajorPenaltyMark[side][slot] = 1;
        if (fight) {
            g.box.PenaltySubstituted[side][slot] = 1;
            if (rules.SubOnCoincidentalMajors == 1) {
                g.penalty.MajorPenaltyMark[side][slot] = 1;
                g.box.ShorthandedPenalty[side][slot] = 1;
            }
        }
        if (rules.MatchPenalties == 1 && g.box.DelayedPenaltyState == 0 && g.box.PenaltyEventKind == 0 &&
            g.box.PenaltySides[side] == 1) {
            const int d2 = dice.RollDie(2);
            if (d2 == 1 || g.incident.ScrumLastPlay == 1) {
                const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
                const int d10 = dice.RollDie(10), d5 = dice.RollDie(5);
                if (d5 == 1 || 10 * r3 + 1 < fightRate || (d10 == 1 && 5 * r2 + 1 < rate) ||
                    3 * r1 + 1 < rate) {
                    g.penalty.MatchPenaltyCalled = 1;
                    g.box.DelayedPenaltyState = 0;
                    g.penalty.PenaltyMinutes = 10;
                    g.penalty.PenaltyClass = PenaltyClassWord::Match;
                    g.box.PenaltySubstituted[side][slot] = 1;
                    g.penalty.MajorPenaltyMark[side][slot] = 0;
                    g.box.ShorthandedPenalty[side][slot] = 0;
                }
            }
        }
    } else {
        g.penalty.PenaltyMinutes = MinorMinutes(ctx);
        g.box.ServingOnly[side][slot] = 0;
        g.penalty.PenaltyClass = PenaltyClassWord::Minor;
        if (!minorEndsOnGoal) {
            g.box.PenaltyKindCode[side][slot] = 1;
            if (g.box.PenaltyEventKind == 1) {
                g.box.PenaltySubstituted[side][slot] = 0;
                if (rules.SubOnCoincidentalMinors == 1) {
                    g.box.PenaltySubstituted[side][slot] = 1;
                    g.box.StoppageWait[side][slot] = 99;
                }
            }
        }
        const int chance = 1.5 * dice.Fraction() + 1 < g.calibration.PenaltyEraFactor
                               ? kDoubleMinorRoughEraPercent
                               : kDoubleMinorPercent;
        const int d100 = dice.RollDie(100);
        if (g.box.PenaltySides[OtherSide(side)] == 0 && rules.DoubleMinors == 1 &&
            g.incident.TooManyMen == 0 && g.participants.GoaliePenalty == 0 && d100 <= chance &&
            g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5 && !goal &&
            !g.incident.ChanceFoulTripping && !g.incident.ChanceFoulInterference &&
            !g.incident.PuckOverGlass) {
            g.box.PenaltyKindCode[side][slot] = 5;
            g.penalty.PenaltyClass = PenaltyClassWord::DoubleMinor;
            g.penalty.PenaltyMinutes *= 2;
        } else if (manualKind == kManualDoubleMinor) {
            g.penalty.PenaltyClass = PenaltyClassWord::DoubleMinor;
            g.penalty.PenaltyMinutes *= 2;
        }
    }
    if (g.ice.SkatersOnIce[side] <= 3) g.box.PenaltySubstituted[side][slot] = kFullStrength == 3 ? 0 : 1;

    g.penalty.PenaltySeverity.assign(ClassText(g.penalty.PenaltyClass));
    ChoosePenaltyName(ctx, side, slot);
    const PenaltyClassWord klass = g.penalty.PenaltyClass;

    if (g.penalty.MatchPenaltyCalled == 1 && klass == PenaltyClassWord::Match) {
        // The victim is a skater of the other side; his position is drawn.
        const int opp = OtherSide(side);
        int victim = g.ice.OnIceSlots[opp][dice.RollDie(5)];
        if (victim == 0) victim = g.ice.OnIceSlots[opp][3 + dice.RollDie(2)];
        const core::PlayerRecord& v = PlayerAt(g, opp, victim);
        const int lineSide = g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)];
        const int d = dice.RollDie(10);
        std::string& l1 = NewLine(g, lineSide);
        l1.append(Trimmed(p.LastName)).append("(");
        AppendNumber(l1, p.SportsmanshipRating, false);
        l1.append(")").append(d <= 5   ? " took a cheap shot at "
                              : d <= 8 ? " took a shot at "
                                       : " took a poke at ");
        l1.append(Trimmed(v.LastName)).append("(");
        AppendNumber(l1, v.SportsmanshipRating, false);
        l1.append(")!");
        const int q = dice.RollDie(10);
        NewLine(g, lineSide)
            .append(Trimmed(p.LastName))
            .append(q <= 3 ? " tried to injure " : " tried to hurt ")
            .append(Trimmed(v.LastName))
            .append("!");
    }

    // Box time.
    g.box.PenaltyBoxSeconds[side][slot] += g.penalty.PenaltyMinutes * 60;
    if (g.box.PenaltyEventKind == 1 || fight) g.penalty.CoincidentalPenalty[side][slot] = 1;
    const bool endsOnGoal =
        klass == PenaltyClassWord::Major ? rules.MajorEndsOnGoal == 1 : rules.MinorEndsOnGoal == 1;
    if (!(goal && endsOnGoal)) g.box.ShorthandedPenalty[side][slot] = 1;

    // High-stick lines, then the penalty line and the misconduct.
    if (side == g.flow.DefendingSide && !fight &&
        !(goal && g.box.DelayedPenaltyState == 0 && rules.MinorEndsOnGoal == 1)) {
        const bool highStick = g.penalty.PenaltySeverity == "high sticking";
        // The die is rolled whatever the penalty's name and class.
        if (const int d2 = dice.RollDie(2); highStick && klass != PenaltyClassWord::DoubleMinor && d2 == 1)
            NewLine(g, side).append(g.ice.ActingPlayerName).append(" caught a high stick");
        if (klass == PenaltyClassWord::Major && highStick) {
            NewLine(g, side).append(g.ice.ActingPlayerName).append(" caught a high stick");
            if (dice.RollDie(3) == 1) CurrentLine(g).assign(g.ice.ActingPlayerName).append(" is bleeding");
            if (dice.RollDie(5) == 1)
                CurrentLine(g).assign("blood on the face of ").append(g.ice.ActingPlayerName);
        }
    }
    bool misconduct = false;
    if (!fight && g.participants.GoaliePenalty == 0) {
        appendPenaltyText(NewLine(g, side), lineName(g, side, slot), g.penalty.PenaltyMinutes,
                          g.penalty.PenaltySeverity);
        announcePenalty(ctx, side, p);
        misconduct = lonePenaltyMisconduct(ctx, side, slot, rate);
    }

    if (g.participants.GoaliePenalty == 1) {
        g.penalty.GoalieServerSide = side;
        g.penalty.GoalieServerSlot = slot;
        const int goalie = g.penalty.PenalizedSlot;
        const core::PlayerRecord& gp = PlayerAt(g, side, goalie);
        g.box.ServingOnly[side][slot] = 0;
        if (g.incident.GoaliePenaltyKind == kGoalieDelay) {
            g.penalty.PenaltySeverity.assign("delay of game");
            g.box.PenaltySubstituted[side][slot] = 0;
            g.box.ShorthandedPenalty[side][slot] = 1;
        }
        appendPenaltyText(NewLine(g, side), g.incident.DefendingGoalieName, g.penalty.PenaltyMinutes,
                          g.penalty.PenaltySeverity);
        if (g.incident.GoaliePenaltyKind != kGoalieDelay) {
            int screener = 0;
            for (int fpos = 1; fpos <= 3; ++fpos)
                if (g.ice.SpotCodes[static_cast<std::size_t>(fpos)] == 2)
                    screener = g.ice.OnIceSlots[g.flow.PuckSide][fpos];
            const std::string_view verb = g.incident.GoaliePenaltyKind == kGoalieTripping   ? "he tripped "
                                          : g.incident.GoaliePenaltyKind == kGoalieSlashing ? "he slashed "
                                                                                            : "he roughed ";
            std::string& l = NewLine(g, g.flow.DefendingSide);
            l.append(verb).append(lineName(g, g.flow.PuckSide, screener));
            if (ctx.phrases != nullptr) {
                const std::string_view phrase = Trimmed(ctx.phrases->get(6, dice.RollPhraseVariant()));
                if (!phrase.empty()) l.append(" ").append(phrase);
            }
        }
        std::string& serve = NewLine(g, side);
        serve.append(lineName(g, side, slot)).append(" will serve the");
        AppendNumber(serve, g.penalty.PenaltyMinutes, true);
        serve.append(" minutes");
        std::string& a = g.penalty.PenaltyAnnouncement;
        a.append(" ").append(teamName(ctx, side)).append(" penalty to ");
        appendNumberPart(a, gp);
        appendFullName(a, gp);
        a.append(" , ").append(" , ");
        AppendNumber(a, g.penalty.PenaltyMinutes, true);
        a.append(" minutes for ")
            .append(g.penalty.PenaltySeverity)
            .append(", ")
            .append(" the penalty is served by ");
        appendNumberPart(a, p);
        appendFullName(a, p);
        a.append(" , ");
    }

    if (g.incident.TooManyMen == 1) {
        g.box.TeamPenaltyMinutes[side] += g.penalty.PenaltyMinutes;
        g.penalty.PenaltySeverity.assign("too many men on the ice");
        g.box.PenaltySubstituted[side][slot] = 0;
        g.box.ShorthandedPenalty[side][slot] = 1;
        CurrentLine(g).assign("too many men on the ice");
        std::string& serve = NewLine(g, side);
        serve.append(lineName(g, side, slot)).append(" will serve the");
        AppendNumber(serve, g.penalty.PenaltyMinutes, true);
        serve.append(" minutes");
        if (dice.RollDie(2) == 1) {
            const int d = dice.RollDie(10);
            std::string& l = NewLine(g, side);
            if (d <= 2)
                l.append("confusion on the ").append(teamName(ctx, side)).append(" line change");
            else
                l.append(d <= 4 ? "bad line change there" : "sloppy line change there");
        }
        std::string& a = g.penalty.PenaltyAnnouncement;
        a.assign(teamName(ctx, side))
            .append(" penalty , two minutes,  to many men on the ice , ")
            .append(" the penalty is served by ");
        appendNumberPart(a, p);
        appendFullName(a, p);
        a.append(" ");
    }

    // The event summary and the line's kind and side.
    appendPenaltyText(NewSummaryLine(g),
                      g.incident.TooManyMen == 1 ? teamName(ctx, side) : lineName(g, side, slot),
                      g.penalty.PenaltyMinutes, g.penalty.PenaltySeverity);
    if (side == 2 && !fight) g.pbp.PbpLineKinds[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 9;
    g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = side;
    g.penalty.ThirdFightMajor =
        (rules.ThreeFightMajorsMisconduct == 1 && fight && p.CurrentGameFights == 2) ? 1 : 0;

    if (side == g.flow.DefendingSide && g.incident.FightInstigator == 1) {
        g.penalty.InstigatorMark[side][slot] = 1;
        g.box.PenaltySubstituted[side][slot] = 0;
        g.penalty.PenaltyMinutes += 2;
        g.penalty.GameInstigatorCount[side][slot] += 1;
    }

    if (g.penalty.MatchPenaltyCalled == 1 && klass == PenaltyClassWord::Match) {
        g.penalty.PenaltySeverity.assign("match");
        g.Sides.AvailableFlags[side][slot] = 1;
        g.penalty.SuspensionGames[side][slot] = 1;
        g.box.ServingOnly[side][slot] = 0;
        g.box.PenaltySubstituted[side][slot] = 0;
        g.box.ServerMark[side][slot] = 0;
        int games = 0;
        if (rules.Suspensions == 1) {
            suspend(ctx, side, slot);
            games = g.penalty.SuspensionGames[side][slot];
        }
        (void)games;
        p.ReplayMatchPenalties = static_cast<std::uint8_t>(p.ReplayMatchPenalties + 1);
        p.GameMatchPenalties = static_cast<std::uint8_t>(p.GameMatchPenalties + 1);
        g.box.TeamPenaltyMinutes[side] += 5;
        const int server = weakestDefender(g, side, 1, 5, false);
        if (server > 0) {
            NewLine(g, side).append(lineName(g, side, server)).append(" will serve the 5 minutes");
            g.box.PenaltyBoxSeconds[side][server] = kMatchServerSeconds;
            g.box.PenaltySubstituted[side][server] = 0;
            g.box.PenaltyCalledMark[side][server] = -99;
            g.penalty.MajorPenaltyMark[side][server] = 1;
            g.box.ShorthandedPenalty[side][server] = 1;
            g.box.ServingOnly[side][server] = 0;
        }
        g.box.ShorthandedPenalty[side][slot] = 0;
        g.box.PenaltyBoxSeconds[side][slot] = 0;
    }

    if (fight) fightMisconducts(ctx, side, pos, slot);

    // A dangerous major may bring a game misconduct; a forward then serves the major.
    {
        const int d3 = dice.RollDie(3), d3b = dice.RollDie(3), d50 = dice.RollDie(50);
        if (d3 == 1 && !(g.flow.PlayResult == Word::Icing) && g.participants.GoaliePenalty == 0 &&
            (p.SportsmanshipRating <= 4 + d3b || d50 == 1) && klass == PenaltyClassWord::Major &&
            g.box.PenaltyEventKind == 0 && rules.Misconducts == 1 && !manual) {
            const int d = dice.RollDie(10);
            g.penalty.PenaltySeverity.assign(d <= 4   ? "checking from behind"
                                             : d <= 7 ? "boarding"
                                                      : "charging");
            appendPenaltyText(CurrentLine(g).erase(), lineName(g, side, slot), g.penalty.PenaltyMinutes,
                              g.penalty.PenaltySeverity);
            g.penalty.MisconductThisGame[side][slot] = 1;
            g.box.StoppageWait[side][slot] = 99;
            g.penalty.MisconductCalled = 1;
            giveMisconductTime(ctx, side, slot, true);
            misconductLines(ctx, side, false);
            const int server = weakestDefender(g, side, 1, 3, false, slot);
            g.penalty.ServerSlot = server;
            if (server > 0) {
                g.box.ServingOnly[side][server] = 1;
                g.box.ServerMark[side][server] = 1;
                g.box.PenaltySubstituted[side][server] = g.box.PenaltySubstituted[side][slot];
                g.box.PenaltyBoxSeconds[side][server] = g.box.PenaltyBoxSeconds[side][slot];
                g.box.PenaltyKindCode[side][server] = 1;
                g.box.PenaltyCalledMark[side][server] = -99;
                g.box.ShorthandedPenalty[side][server] = 1;
                std::string& serve = NewLine(g, side);
                serve.append(lineName(g, side, server)).append(" will serve the");
                AppendNumber(serve, g.penalty.PenaltyMinutes, true);
                serve.append(" minutes");
            }
            const int minutes = g.box.MisconductSeconds[side][slot] / 60;
            g.box.TeamPenaltyMinutes[side] += minutes;
            addPim(PlayerAt(g, side, g.penalty.PenalizedSlot), minutes);
            g.penalty.PenaltySeverity.append("/misconduct");
            g.box.PenaltyKindCode[side][slot] = 3;
            g.box.StoppageWait[side][slot] = 99;
            misconduct = true;
        }
    }

    // Fighting majors.
    const bool instigator = side == g.flow.DefendingSide && g.incident.FightInstigator == 1;
    if (fight && !(goal && g.box.DelayedPenaltyState >= 1)) {
        const int line = g.penalty.PenaltyLineIndex;
        if (line >= 0 && line <= 100)
            g.fightIncident.PbpFighterPositions[static_cast<std::size_t>(side * 100 + line)] = pos;
        const bool aggressor = pos <= 5 && g.fightIncident.AggressorMarks[side][pos] == 1;
        for (int kind = 2; kind <= 3; ++kind) {
            g.box.PenaltySubstituted[side][slot] = rules.SubOnCoincidentalMajors;
            g.penalty.PenaltySeverity.assign("fighting");
            if (aggressor) {
                g.penalty.PenaltyMinutes = MajorMinutes(ctx) * 2;
                g.box.PenaltyBoxSeconds[side][slot] = g.penalty.PenaltyMinutes * 60;
                if (kind == 2) {
                    p.ReplayMajors = static_cast<std::int16_t>(p.ReplayMajors + 2);
                    g.penalty.GamePenaltyCount[side][slot] += 1;
                } else {
                    p.GameMajors = static_cast<std::int16_t>(p.GameMajors + 2);
                }
                if (instigator) g.penalty.PenaltyMinutes += 2;
                addFightMajors(g, side, slot, kind, 2);
            } else {
                g.penalty.PenaltyMinutes = MajorMinutes(ctx) + (instigator ? 2 : 0);
                addFightMajors(g, side, slot, kind, 1);
            }
            g.penalty.CoincidentalPenalty[side][slot] = 1;
            if (kind == 2) {
                g.penalty.SideFightMajors[side] += 1;
                g.penalty.MajorPenaltyMark[side][slot] = 1;
            }
        }
    }

    // Statistics of the charged player.
    const int charged = g.penalty.PenalizedSlot;
    core::PlayerRecord& c = PlayerAt(g, side, charged);
    if (g.incident.TooManyMen == 0) {
        int& count = g.penalty.GamePenaltyCount[side][charged];
        count += 1;
        if (g.penalty.PenaltyMinutes == 4) count += 1;
        if (instigator) count += 1;
        g.box.TeamPenaltyMinutes[side] += g.penalty.PenaltyMinutes;
        addPim(c, g.penalty.PenaltyMinutes);
        int minors = instigator ? 1 : 0, majors = 0;
        if (g.penalty.PenaltyMinutes == 2) minors += 1;
        if (g.penalty.PenaltyMinutes == 4) minors += 2;
        if (g.penalty.PenaltyMinutes == 5) majors += 1;
        c.ReplayMinors = static_cast<std::int16_t>(c.ReplayMinors + minors);
        c.GameMinors = static_cast<std::int16_t>(c.GameMinors + minors);
        c.ReplayMajors = static_cast<std::int16_t>(c.ReplayMajors + majors);
        c.GameMajors = static_cast<std::int16_t>(c.GameMajors + majors);
        if (g.penalty.GameMisconduct[side][charged] == 1 || g.box.MisconductSeconds[side][charged] > 0) {
            c.ReplayMisconducts = static_cast<std::uint8_t>(c.ReplayMisconducts + 1);
            c.GameMisconducts = static_cast<std::uint8_t>(c.GameMisconducts + 1);
            count += 1;
            if (g.penalty.GameMisconduct[side][charged] == 1) {
                c.ReplayGameMisconducts = static_cast<std::uint8_t>(c.ReplayGameMisconducts + 1);
                c.GameGameMisconducts = static_cast<std::uint8_t>(c.GameGameMisconducts + 1);
                c.ReplayMisconducts = static_cast<std::uint8_t>(c.ReplayMisconducts - 1);
                c.GameMisconducts = static_cast<std::uint8_t>(c.GameMisconducts - 1);
            }
        }
    }

    writeSummaryAndLog(ctx, side, slot, misconduct || g.box.MisconductSeconds[side][slot] > 0);
    if (goal && g.box.DelayedPenaltyState > 0) {
        // A goal ends the signalled penalty: it is recorded, never served.
        g.box.PenaltyKindCode[side][slot] = 0;
        g.box.PenaltyBoxSeconds[side][slot] = 0;
        g.box.ShorthandedPenalty[side][slot] = 0;
        g.penalty.MajorPenaltyMark[side][slot] = 0;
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

// The bench-clearing brawl: bench players of both sides join in.
void brawl(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int homeYear = SideTeamRecord(ctx, 2).SeasonYear;
    const int t = homeYear >= 1968 && homeYear <= 1973 ? 33 : homeYear >= 1974 && homeYear <= 1986 ? 28 : 5;
    const int d100 = dice.RollDie(100), a = dice.RollDie(3), b = dice.RollDie(3);
    if (!(d100 <= t && g.box.PenaltySides[1] >= a && g.box.PenaltySides[2] >= b && g.pbp.PbpLineCount < 21))
        return;
    int allowed = 1 + dice.RollDie(3);
    if (dice.RollDie(10) == 1) allowed = 1 + dice.RollDie(5);
    if (dice.RollDie(100) == 1) allowed = 1 + dice.RollDie(9);
    g.penalty.BrawlJoinCount = {};
    for (auto& side : g.penalty.BrawlJoined) side.fill(0);

    auto onIce = [&g](int side, int slot) {
        for (int pos = 1; pos <= 6; ++pos)
            if (g.ice.OnIceSlots[side][pos] == slot) return true;
        return false;
    };
    for (;;) {
        int added = 0;
        for (int side = 1; side <= 2; ++side) {
            for (int draw = 0; draw < 50; ++draw) {
                const int slot = dice.RollDie(50);
                const bool candidate =
                    PlayerAt(g, side, slot).TeamNumber == g.Sides.SideTeam[side] &&
                    g.Sides.AvailableFlags[side][slot] == 0 && g.energy.GameIceSeconds[side][slot] > 20 &&
                    g.penalty.BrawlJoinCount[side] < allowed && g.penalty.GameMisconduct[side][slot] == 0 &&
                    g.box.PenaltyBoxSeconds[side][slot] == 0 && g.box.ShorthandedPenalty[side][slot] == 0 &&
                    g.box.MisconductSeconds[side][slot] == 0 && g.penalty.BrawlJoined[side][slot] == 0 &&
                    !onIce(side, slot) &&
                    (side == 1 || g.penalty.BrawlJoinCount[2] < g.penalty.BrawlJoinCount[1]);
                if (!candidate) continue;
                const int s = PlayerAt(g, side, slot).SportsmanshipRating;
                bool joins = s <= dice.RollDie(9);
                if (!joins && g.penalty.BrawlJoinCount[1] > 0 && g.penalty.BrawlJoinCount[2] > 0)
                    joins = s <= dice.RollDie(9) || dice.RollDie(1000) == 1;
                if (!joins) continue;
                g.penalty.BrawlJoinCount[side] += 1;
                g.penalty.BrawlJoined[side][slot] = 1;
                ++added;
                if (g.penalty.BenchesClearingAnnounced == 0) {
                    g.penalty.BenchesClearingAnnounced = 1;
                    NewLine(g, 0).append("and the benches are clearing!");
                    NewLine(g, 0).append("..");
                }
                const int v = dice.RollDie(10), n = dice.RollDie(10);
                NewLine(g, side)
                    .append(lineName(g, side, slot))
                    .append(" ")
                    .append(v == 1   ? "dives into"
                            : v == 2 ? "flies into"
                            : v == 3 ? "enters"
                                     : "joins")
                    .append(" ")
                    .append(n == 1   ? "the fracas"
                            : n == 2 ? "the melee"
                            : n <= 4 ? "the fight"
                                     : "the brawl");
            }
        }
        const int d2 = dice.RollDie(2);  // rolled whatever the counts give
        const bool again = (g.penalty.BrawlJoinCount[1] == 1 && g.penalty.BrawlJoinCount[2] == 1 &&
                            g.pbp.PbpLineCount < 20 && d2 == 1) ||
                           (g.penalty.BrawlJoinCount[1] > 0 && g.penalty.BrawlJoinCount[2] > 0 &&
                            g.penalty.BrawlJoinCount[2] < g.penalty.BrawlJoinCount[1]);
        // A pass that found nobody ends the passes: side 2 may have no candidate left.
        if (!again || added == 0) break;
    }
    if (g.penalty.BrawlJoinCount[1] == 0 || g.penalty.BrawlJoinCount[2] == 0) g.penalty.BrawlJoinCount = {};
}

void brawlerPenalties(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    NewLine(g, 0).append("and..");
    for (int side = 1; side <= 2; ++side) {
        bool first = true;
        PerSlot<int> taken{};
        for (int draw = 0; draw < 1000; ++draw) {
            const int slot = ctx.dice.RollDie(50);
            if (g.penalty.BrawlJoined[side][slot] != 1 || taken[side][slot] == 1) continue;
            taken[side][slot] = 1;
            core::PlayerRecord& p = PlayerAt(g, side, slot);
            g.penalty.FightingPenaltyMark[side][slot] = 1;
            g.box.TeamPenaltyMinutes[side] += MajorMinutes(ctx);
            g.penalty.PenaltyMinutes = MajorMinutes(ctx);
            for (int kind = 2; kind <= 3; ++kind) {
                if (kind == 2) {
                    p.ReplayMajors = static_cast<std::int16_t>(p.ReplayMajors + 1);
                } else {
                    p.GameMajors = static_cast<std::int16_t>(p.GameMajors + 1);
                    g.penalty.GamePenaltyCount[side][slot] += 1;
                    g.box.PenaltyBoxSeconds[side][slot] += g.penalty.PenaltyMinutes * 60;
                }
                g.box.PenaltyKindCode[side][slot] = 2;
                g.box.PenaltySubstituted[side][slot] = 1;
                g.penalty.CoincidentalPenalty[side][slot] = 1;
                addFightMajors(g, side, slot, kind, 1);
                if (kind == 2)
                    p.Stats[1].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[1].PenaltyMinutes + g.penalty.PenaltyMinutes);
                else
                    p.Stats[2].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[2].PenaltyMinutes + g.penalty.PenaltyMinutes);
                g.penalty.MajorPenaltyMark[side][slot] = 1;
                g.box.ShorthandedPenalty[side][slot] = 1;
            }
            g.penalty.PenaltySeverity.assign("fighting");
            fighterLine(ctx, side, slot);
            announceFighter(ctx, side, p, first);
            brawlSummaryLine(ctx, side, slot, {});
            if (first) {
                // The first joiner of each side is thrown out, whatever the misconduct length.
                g.box.StoppageWait[side][slot] = 99;
                g.penalty.MisconductCalled = 1;
                giveMisconductTime(ctx, side, slot, true);
                const int minutes = g.box.MisconductSeconds[side][slot] / 60;
                g.box.TeamPenaltyMinutes[side] += minutes;
                g.penalty.MisconductThisGame[side][slot] = 1;
                if (g.incident.TooManyMen == 0) {
                    addPim(p, minutes);
                    p.ReplayMisconducts = static_cast<std::uint8_t>(p.ReplayMisconducts + 1);
                    p.GameMisconducts = static_cast<std::uint8_t>(p.GameMisconducts + 1);
                }
                g.box.PenaltyKindCode[side][slot] = 3;
                if (rules.MisconductLength == 0) {
                    gameMisconductTexts(ctx, side);
                } else {
                    timedMisconductTexts(ctx, side, minutes);
                    g.penalty.GameMisconduct[side][slot] = 1;
                    g.box.MisconductSeconds[side][slot] = 0;
                    g.Sides.AvailableFlags[side][slot] = 1;
                    CurrentLine(g).assign("plus game misconduct!");
                    g.penalty.PenaltyAnnouncement.append(" , plus game misconduct , ");
                }
                if (g.specialTeams.PenaltySummaryCount > 0)
                    --g.specialTeams.PenaltySummaryCount;  // his line is rewritten
                brawlSummaryLine(ctx, side, slot, "GAME");
                first = false;
            }
        }
    }
}

// After all penalised players of a fight: brawl, fighter lines, misconducts near the fight,
// brawlers' penalties and fighting goalies.
void fightIncident(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    brawl(ctx);

    NewLine(g, 0).append(g.box.PenaltySides[1] > 1 || g.box.PenaltySides[2] > 1
                             ? "the long list of penalties.."
                             : "the penalties..");
    for (int side = 1; side <= 2; ++side) {
        bool first = true;
        for (int pos = 1; pos <= 6; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            if (g.marks.PenalizedOnIce[side][pos] != 1 || slot <= 0) continue;
            if (pos == 6 && g.ice.ExtraAttacker[side] == 0) continue;  // a fighting goalie is charged below
            const bool aggressor = pos <= 5 && g.fightIncident.AggressorMarks[side][pos] == 1;
            g.penalty.PenaltySeverity.assign("fighting");
            g.penalty.PenaltyMinutes = aggressor ? rules.MajorLength * 2 + 4 : MajorMinutes(ctx);
            g.penalty.FightingPenaltyMark[side][slot] = 1;
            const bool instigator = side == g.flow.DefendingSide && g.incident.FightInstigator == 1;
            fighterLine(ctx, side, slot);
            NewSummaryLine(g).assign(CurrentLine(g));
            announceFighter(ctx, side, PlayerAt(g, side, slot), first);
            first = false;
            if (instigator) {
                g.box.PenaltySubstituted[side][slot] = 0;
                NewLine(g, side).append("plus 2 minutes instigating");
                g.penalty.PenaltyAnnouncement.append(" , plus two minutes instigating , ");
            }
            if (g.box.MisconductSeconds[side][slot] > 0) {
                if (rules.MisconductLength == 0) {
                    gameMisconductTexts(ctx, side);
                } else {
                    timedMisconductTexts(ctx, side, misconductMinutesAnnounced(ctx));
                    if (g.penalty.GameMisconduct[side][slot] == 1) {
                        CurrentLine(g).assign("plus game misconduct!");
                        g.penalty.PenaltyAnnouncement.append(" , plus game misconduct , ");
                        g.box.MisconductSeconds[side][slot] = 0;
                    }
                }
            }
            g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = side;
        }
    }

    // Skaters who stay near the fight may get a misconduct.
    for (int side = 1; side <= 2; ++side) {
        if (g.box.PenaltySides[side] >= g.ice.SkatersOnIce[side]) continue;
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            if (slot <= 0 || g.marks.PenalizedOnIce[side][pos] == 1) continue;
            const double fr = incidents::FightRate(g, side, slot);
            const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
            const int d50 = dice.RollDie(50), d1000 = dice.RollDie(1000), d20 = dice.RollDie(20);
            if (!((d50 == 1 && 20 * r1 + 5 < fr) || (d1000 == 1 && 5 * r2 + 1 < fr) ||
                  (d20 == 1 && g.incident.PostWhistleFightFlag == 1 && 30 * r3 + 10 <= fr)))
                continue;
            core::PlayerRecord& p = PlayerAt(g, side, slot);
            g.box.ShorthandedPenalty[side][slot] = 1;
            g.marks.PenalizedOnIce[side][pos] = 1;
            g.box.PenaltySubstituted[side][slot] = 1;
            g.penalty.MajorPenaltyMark[side][slot] = 1;
            g.box.PenaltyKindCode[side][slot] = 3;
            g.box.StoppageWait[side][slot] = 99;
            g.box.PenaltyCalledMark[side][slot] = 1;
            g.penalty.MisconductThisGame[side][slot] = 1;
            g.penalty.GamePenaltyCount[side][slot] += 1;
            p.ReplayMisconducts = static_cast<std::uint8_t>(p.ReplayMisconducts + 1);
            p.GameMisconducts = static_cast<std::uint8_t>(p.GameMisconducts + 1);
            g.penalty.MisconductCalled = 1;
            giveMisconductTime(ctx, side, slot, false);
            const int minutes = g.box.MisconductSeconds[side][slot] / 60;
            if (rules.MisconductLength == 0) {
                appendFullName(NewLine(g, side).append("and "), p);
                CurrentLine(g).append(" gets a game misconduct!");
                g.penalty.PenaltyAnnouncement.append(" with a game misconduct , ");
            } else {
                std::string& l = NewLine(g, side);
                l.append("and ").append(Trimmed(p.LastName)).append(" gets a ");
                AppendNumber(l, minutes, false);
                l.append(" minute misconduct!");
                g.penalty.PenaltyAnnouncement.append(" , ");
                AppendNumber(g.penalty.PenaltyAnnouncement, minutes, false);
                g.penalty.PenaltyAnnouncement.append(" minutes misconduct , ");
            }
            addPim(p, minutes);
            g.box.TeamPenaltyMinutes[side] += minutes;
            // His summary line shows his misconduct alone, not the last fighter's penalty.
            const int keepMinutes = g.penalty.PenaltyMinutes;
            g.penalty.PenaltyMinutes = minutes;
            g.penalty.PenaltySeverity.assign("misconduct");
            brawlSummaryLine(ctx, side, slot, misconductLengthText(ctx));
            g.penalty.PenaltyMinutes = keepMinutes;
        }
    }

    if (g.penalty.BrawlJoinCount[1] > 0 && g.penalty.BrawlJoinCount[2] > 0) brawlerPenalties(ctx);

    if (g.fight.GoaliesFighting == 1) {
        for (int side = 1; side <= 2; ++side) {
            const int goalie = g.ice.OnIceSlots[side][6];
            if (goalie <= 0) continue;
            const int server = weakestDefender(g, side, 1, 3, true);
            g.penalty.PenalizedSlot = goalie;
            g.penalty.PenaltySeverity.assign("fighting");
            g.penalty.PenaltyMinutes = 5;
            std::string& l = NewLine(g, side);
            l.append(Trimmed(PlayerAt(g, side, goalie).LastName));
            AppendNumber(l, 5, true);
            l.append(":00, ").append("fighting");
            if (server > 0) {
                std::string& s = NewLine(g, side);
                s.append(lineName(g, side, server)).append(" will serve the");
                AppendNumber(s, 5, true);
                s.append(" minutes");
                g.box.ServingOnly[side][server] = 1;
                g.box.ShorthandedPenalty[side][server] = 1;
                g.penalty.FightingPenaltyMark[side][server] = 1;
                g.box.PenaltyKindCode[side][server] = 2;
                g.box.PenaltySubstituted[side][server] = 1;
                g.box.PenaltyBoxSeconds[side][server] = MajorMinutes(ctx) * 60;
            }
            g.box.TeamPenaltyMinutes[side] += 5;
            core::PlayerRecord& p = PlayerAt(g, side, goalie);
            for (int kind = 2; kind <= 3; ++kind) {
                if (kind == 2) {
                    p.ReplayMajors = static_cast<std::int16_t>(p.ReplayMajors + 1);
                    p.Stats[1].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[1].PenaltyMinutes + MajorMinutes(ctx));
                } else {
                    p.GameMajors = static_cast<std::int16_t>(p.GameMajors + 1);
                    g.penalty.GamePenaltyCount[side][goalie] += 1;
                    p.Stats[2].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[2].PenaltyMinutes + MajorMinutes(ctx));
                }
                addFightMajors(g, side, goalie, kind, 1);
            }
            g.penalty.MajorPenaltyMark[side][goalie] = 1;
            g.box.ShorthandedPenalty[side][goalie] = 1;
            brawlSummaryLine(ctx, side, goalie, {});  // "... 5:00 - fighting"
            g.penalty.PenaltySeverity.assign("major");
        }
    }
}

}  // namespace

void ResolvePenalty(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const bool goal = (g.flow.PlayResult == Word::Goal);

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
        const bool overDelayed =
            std::string_view(CurrentLine(g)).starts_with("delayed") && g.pbp.PbpLineCount > 0;
        int side = g.flow.DefendingSide;
        if (g.box.DelayedPenaltyState != 0) side = g.box.DelayedPenaltySide;
        std::string& line = overDelayed ? CurrentLine(g) : NewLine(g, side);
        line.assign("penalty called");
        const auto n = static_cast<std::size_t>(g.pbp.PbpLineCount);
        g.pbp.PbpLineSides[n] = side;
        g.pbp.PbpLineKinds[n] = 2;
        if (g.box.DelayedPenaltyState == 0) g.fightIncident.PbpLineMarks[n] = 1;
        g.penalty.PenaltyLineIndex = g.pbp.PbpLineCount - 1;
    }

    for (int side = 1; side <= 2; ++side) {
        if (g.box.PenaltySides[side] < 1) continue;
        g.penalty.SideFightMajors[side] = 0;
        const int last = std::min(5 + g.ice.ExtraAttacker[side], 6);
        for (int pos = 1; pos <= last; ++pos)
            if (g.marks.PenalizedOnIce[side][pos] == 1) penalizePlayer(ctx, side, pos);
    }
    if (g.box.PenaltyEventKind == 2) fightIncident(ctx);

    // The faceoff that follows.
    const int playOffense = g.marks.PlayStartSides[0] == 0 ? g.flow.PuckSide : g.marks.PlayStartSides[0];
    const int playDefense = OtherSide(playOffense);
    int zone = playDefense;
    if (g.box.PenaltySides[playDefense] < g.box.PenaltySides[playOffense]) zone = g.flow.PuckSide;
    if (g.box.DelayedPenaltyState > 0) zone = playDefense;
    if (g.incident.PuckOverGlass == 1 && core::IsGameSide(g.incident.PuckOverGlassSide))
        zone = g.incident.PuckOverGlassSide;
    if (goal)
        g.flow.PlaySituation = Word::FaceoffCenter1;
    else
        g.flow.PlaySituation = zone == 1 ? Word::FaceoffDefense11 : Word::FaceoffDefense21;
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
        if (d30 == 1 || (d3 == 1 && g.box.TeamPenaltyMinutes[reaction] > 5 + d20) ||
            (d3b == 1 && g.penalty.PenaltyClass == PenaltyClassWord::Major)) {
            g.participants.BadBlood = 1;
            const int d = dice.RollDie(10);
            NewLine(g, g.flow.DefendingSide)
                .append(Trimmed(team.CoachName))
                .append(d <= 2   ? " is not happy with that call!"
                        : d <= 5 ? " is arguing that one!"
                                 : " is upset with that call!");
        }
    }
    {
        const int d3 = dice.RollDie(3), d10 = dice.RollDie(10), d10b = dice.RollDie(10);
        if (d3 == 1 && g.clock.CurrentPeriod >= 2 && g.box.PenaltyEventKind >= 1 &&
            g.box.TeamPenaltyMinutes[1] >= 10 + d10 && g.box.TeamPenaltyMinutes[2] >= 10 + d10b) {
            g.participants.BadBlood = 1;
            const int d = dice.RollDie(10);
            NewLine(g, 0).append(d <= 3   ? "this one is getting physical"
                                 : d <= 5 ? "getting chippy out there"
                                          : "tensions are running high");
        }
    }
}

void AnnounceDelayedPenalty(GameContext& ctx) {
    Game& g = ctx.game;
    const int D = g.flow.DefendingSide;
    NewSummaryLine(g).append("delayed penalty called against ").append(teamName(ctx, D));
    for (int pos = 1; pos <= 6; ++pos) {
        if (g.marks.PenalizedOnIce[D][pos] != 1) continue;
        g.participants.HitterSlot = g.ice.OnIceSlots[D][pos];
        g.participants.HitterName.assign(lineName(g, D, g.participants.HitterSlot));
    }
    // The hit that draws the penalty is told in full, even after a dump-in told it short; its
    // line shows the side with the puck.
    const bool shortForm = g.narration.DumpInTurnover;
    g.narration.DumpInTurnover = false;
    if (g.box.DelayedPenaltyCategory != Word::Misc) {
        g.incident.HitThisPlay = 1;
        ctx.flowNarration.DescribeHit(ctx);
        g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = g.flow.PuckSide;
    }
    NewLine(g, D).append("delayed penalty called");
    g.narration.DumpInTurnover = shortForm;
    g.fightIncident.PbpLineMarks[static_cast<std::size_t>(g.pbp.PbpLineCount)] = 1;
    g.incident.DelayedPenaltyAnnounced = 1;
}

}  // namespace engine
