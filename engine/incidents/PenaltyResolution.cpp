#include "engine/incidents/PenaltyResolution.h"

#include <string>
#include <string_view>

#include "engine/incidents/Fights.h"
#include "engine/incidents/IncidentRules.h"
#include "engine/incidents/PenaltyNames.h"

namespace engine {

namespace {

using incidents::AppendNumber;
using incidents::CurrentLine;
using incidents::MajorMinutes;
using incidents::MinorMinutes;
using incidents::NewLine;
using incidents::NewSummaryLine;
using incidents::Other;
using incidents::PlayerAt;
using incidents::ResultIs;
using incidents::TeamOf;
using incidents::Trimmed;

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

std::string_view teamName(const GameContext& ctx, int side) { return Trimmed(TeamOf(ctx, side).City); }
std::string_view abbreviation(const GameContext& ctx, int side) { return TeamOf(ctx, side).Abbreviation; }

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
        const int slot = g.OnIceSlots[side][pos];
        if (slot <= 0 || slot == skipSlot || g.PenalizedOnIce[side][pos] == 1) continue;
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
    g.MisconductSeconds[side][slot] = incidents::MisconductSecondsOf(ctx);
    if (ctx.rules().MisconductLength == 0) {
        g.GameMisconduct[side][slot] = 1;
        if (gameOnlyThrowsOut) g.Sides.AvailableFlags[side][slot] = 1;
    }
}

// The penalty-summary line and the play-log entry of the charged player.
void writeSummaryAndLog(GameContext& ctx, int side, int slot, bool hasMisconduct) {
    Game& g = ctx.game;
    const int charged = g.PenalizedSlot;
    const int pim = PlayerAt(g, side, charged).Stats[1].PenaltyMinutes;
    const bool instigator = side == g.DefendingSide && g.FightInstigator == 1;
    const bool cancelled = ResultIs(g, "GOAL") && g.DelayedPenaltyState > 0;
    if (g.PenaltySummaryCount < 100) ++g.PenaltySummaryCount;
    std::string& s = g.PenaltySummaryLines[static_cast<std::size_t>(g.PenaltySummaryCount)];
    s.clear();
    s.append(abbreviation(ctx, side));
    if (g.TooManyMen == 1) {
        s.append(" Team, ");
        AppendNumber(s, g.PenaltyMinutes, false);
        s.append(":00 - ").append(g.PenaltySeverity);
    } else if (cancelled) {
        s.append(" ").append(lineName(g, side, charged)).append(" - ").append(g.PenaltySeverity);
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
                g.GameMisconduct[side][slot] == 1 ? "GAME" : misconductLengthText(ctx);
            AppendNumber(s, instigator ? g.PenaltyMinutes - 2 : g.PenaltyMinutes, false);
            s.append(instigator ? ":00/2:00/" : ":00/").append(len).append(" - ").append(g.PenaltySeverity);
        } else {
            AppendNumber(s, g.PenaltyMinutes, false);
            s.append(":00 - ").append(g.PenaltySeverity);
        }
    }

    PlayLogEntry& e = g.PlayLog[static_cast<std::size_t>(g.NextPlayLogIndex())];
    e.Period = static_cast<std::uint8_t>(g.CurrentPeriod);
    e.Clock = "-----";
    e.Team = abbreviation(ctx, side);
    const int own = g.SkatersOnIce[side], their = g.SkatersOnIce[Other(side)];
    e.Strength = own > their ? "PP" : own < their ? "PK" : "EV";
    e.Kind = "Penalty";
    // The log text is fixed width; build it in the penalty announcement's spare line.
    std::string& t = g.PbpLines[0];
    t.clear();
    t.append(lineName(g, side, charged)).append(" (");
    AppendNumber(t, pim, false);
    t.append("), ");
    AppendNumber(t, g.PenaltyMinutes, false);
    t.append(":00 - ").append(g.PenaltySeverity);
    e.Text = t;
    t.clear();
}

// "name 2:00, hooking": the penalty line, the event line and the summary forms share it.
void appendPenaltyText(std::string& out, std::string_view name, int minutes, std::string_view severity) {
    out.append(name);
    AppendNumber(out, minutes, true);
    out.append(":00, ").append(severity);
}

void announcePenalty(GameContext& ctx, int side, const core::PlayerRecord& p) {
    std::string& a = ctx.game.PenaltyAnnouncement;
    a.append(" ").append(teamName(ctx, side)).append(" penalty to ");
    appendNumberPart(a, p);
    appendFullName(a, p);
    a.append(" , ").append(" , ");
    AppendNumber(a, ctx.game.PenaltyMinutes, true);
    a.append(" minutes for ").append(ctx.game.PenaltySeverity).append(" ");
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
    if (g.LastNarratedName != g.ActingPlayerName)
        NewLine(g, g.PuckSide).append("to ").append(g.ActingPlayerName);
    if (g.GoaliePenaltyKind == kGoalieDelay) {
        NewLine(g, g.PuckSide).append(g.ActingPlayerName).append(" dumps it in");
        NewLine(g, g.DefendingSide).append(g.DefendingGoalieName).append(" plays the puck");
        if (ctx.dice.RollDie(10) <= 9) {
            NewLine(g, g.DefendingSide).append("sends it out");
            NewLine(g, g.DefendingSide).append("and over the glass");
        } else {
            NewLine(g, g.DefendingSide).append("he was outside the trapezoid");
        }
    }
    // Stick fouls on a screening forward are led in by the carrier-pressure narration, which
    // belongs to the narration subsystem; nothing is written for them here.
}

// Part of step 3: the misconduct of a lone penalty to the defending side.
bool lonePenaltyMisconduct(GameContext& ctx, int side, int slot, double rate) {
    Game& g = ctx.game;
    const bool manual = g.ManualEntry == 1;
    bool forced = false;
    if (manual) {
        for (int p = 1; p <= 6; ++p)
            if (g.OnIceSlots[side][p] == slot && (g.ManualPenaltyKind[side][p] == kManualMinorMisc ||
                                                  g.ManualPenaltyKind[side][p] == kManualMajorMisc))
                forced = true;
    }
    const bool eligible = !ResultIs(g, "GOAL") && !ResultIs(g, "ICING") &&
                          g.SkatersOnIce[g.DefendingSide] == 5 && side == g.DefendingSide &&
                          g.PuckOverGlass == 0 && g.TooManyMen == 0 && g.DelayedPenaltyState == 0 &&
                          g.PenaltyEventKind == 0 && g.GoaliePenalty == 0;
    if (!eligible && !forced) return false;
    core::Dice& dice = ctx.dice;
    const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
    const int d30 = dice.RollDie(30), d500 = dice.RollDie(500), d5 = dice.RollDie(5);
    const bool given = forced || (d30 == 1 && 5 * r1 + 1 < rate) || (d500 == 1 && 10 * r2 < rate) ||
                       (d5 == 1 && 20 * r3 + 10 < rate);
    if (!given) return false;
    g.MisconductThisGame[side][slot] = 1;
    g.StoppageWait[side][slot] = 99;
    giveMisconductTime(ctx, side, slot, false);
    misconductLines(ctx, side, true);
    const int m = misconductMinutesAnnounced(ctx);
    if (m == 0) {
        g.PenaltyAnnouncement.append(" plus a game misconduct , ");
    } else {
        g.PenaltyAnnouncement.append(" plus ");
        AppendNumber(g.PenaltyAnnouncement, m, true);
        g.PenaltyAnnouncement.append(" minute misconduct , ");
    }
    const int minutes = g.MisconductSeconds[side][slot] / 60;
    addPim(PlayerAt(g, side, slot), minutes);
    g.TeamPenaltyMinutes[side] += minutes;
    g.PenaltySeverity.append(" + misconduct");
    g.PenaltyKindCode[side][slot] = 4;
    g.MajorPenaltyMark[side][slot] = 0;
    g.ShorthandedPenalty[side][slot] = 1;
    return true;
}

void suspend(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    static constexpr int kLongest[] = {1, 3, 5, 7, 10};
    const int games = ctx.dice.RollDie(kLongest[std::min<int>(ctx.rules().SuspensionLength, 4)]);
    g.SuspensionGames[side][slot] = games;
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    p.SuspensionGames = static_cast<std::uint8_t>(games);
    p.ReplaySuspensions = static_cast<std::int16_t>(p.ReplaySuspensions + games);
    g.SuspensionList.append(Trimmed(abbreviation(ctx, side)))
        .append(" ")
        .append(Trimmed(p.LastName))
        .append("(");
    AppendNumber(g.SuspensionList, games, false);
    g.SuspensionList.append(")");
}

// The fight misconducts of one fighter (and their suspension).
void fightMisconducts(GameContext& ctx, int side, int pos, int slot) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    if (!(rules.Misconducts == 1 || g.ThirdFightMajor == 1)) return;
    if (dice.RollDie(50) == 1) g.FightMisconductMark[side][pos] = 1;
    if (g.FirstFightSlots[side] != 0 && g.FirstFightSlots[side] != slot && dice.RollDie(2) == 1) {
        g.FightMisconductMark[side][pos] = 1;
        if (rules.GameMisconducts == 1) g.FightGameMisconductMark[side][pos] = 1;
    }
    bool given = false;
    if (g.InstigatorMark[side][slot] == 1 || g.ThirdFightMajor == 1) {
        given = true;
    } else if (g.FightMisconductMark[side][pos] == 1) {
        const int d3 = dice.RollDie(3);
        given = d3 == 1 || g.CurrentPeriod > 1 || g.PeriodSecondsLeft < 900;
    }
    if (given) {
        g.MisconductThisGame[side][slot] = 1;
        g.StoppageWait[side][slot] = 99;
        giveMisconductTime(ctx, side, slot, true);
    }
    bool gameMisconduct = false;
    if (rules.GameMisconducts == 1 && (g.FightGameMisconductMark[side][pos] == 1 || g.ThirdFightMajor == 1)) {
        gameMisconduct = true;
        g.GameMisconduct[side][slot] = 1;
        g.StoppageWait[side][slot] = 99;
        g.MisconductCalled = 1;
        g.MisconductSeconds[side][slot] = 600;
        g.Sides.AvailableFlags[side][slot] = 1;
        const core::PlayerRecord& p = PlayerAt(g, side, slot);
        if (rules.Suspensions == 1 && p.SportsmanshipRating <= rules.MaxSportsmanship + dice.RollDie(3)) {
            const int d50 = dice.RollDie(50), d10 = dice.RollDie(10);
            if ((d50 == 1 || p.ReplaySuspensions < 3 + d10) && dice.RollDie(100) <= 60) {
                g.SuspensionGames[side][slot] = 1;
                suspend(ctx, side, slot);
            }
        }
    }
    if (given || gameMisconduct) {
        const int minutes = g.MisconductSeconds[side][slot] / 60;
        g.TeamPenaltyMinutes[side] += minutes;
        if (g.TooManyMen == 0) addPim(PlayerAt(g, side, g.PenalizedSlot), minutes);
        g.PenaltySeverity.assign("misconduct");
        g.PenaltyKindCode[side][slot] = 3;
        g.StoppageWait[side][slot] = 99;
    }
}

// Step 3 for the skater at (side, pos).
void penalizePlayer(GameContext& ctx, int side, int pos) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const int slot = g.OnIceSlots[side][pos];
    if (slot <= 0) return;  // an empty position takes no penalty
    const bool fight = g.PenaltyEventKind == 2;
    const bool manual = g.ManualEntry == 1;
    const bool goal = ResultIs(g, "GOAL");
    const bool minorEndsOnGoal = goal && rules.MinorEndsOnGoal == 1;
    const int manualKind = manual ? g.ManualPenaltyKind[side][pos] : 0;
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    const double rate = g.Sides.PenaltyMinutesPer60[1][side][slot];
    const double fightRate = incidents::FightRate(g, side, slot);

    g.PenalizedSlot = g.GoaliePenalty == 1 ? g.OnIceSlots[side][6] : slot;
    g.MajorPenaltyMark[side][slot] = 0;
    g.PenaltyCalledMark[side][slot] = -99;
    g.PenaltySubstituted[side][slot] = 0;

    // Major likelihood, per mille.
    double major = kMajorPerMille;
    if (g.ScrumLastPlay == 1) major *= 2;
    const double realPim = p.Stats[0].PenaltyMinutes;
    const double realIce = p.Stats[0].GamesPlayed * g.Sides.IceMinutesPerGame[1][side][slot] + 0.01;
    if (realPim / realIce > 0.2 + 0.3 * dice.Fraction()) major *= kRoughPlayerMajor;
    if (g.PenaltyEventKind == 1 || g.ChanceFoulSlashing || g.ChanceFoulTripping || g.ChanceFoulInterference ||
        goal || ResultIs(g, "CLEAR-SAVE") || ResultIs(g, "CLEAR-GOAL") || g.TooManyMen || g.GoaliePenalty ||
        g.PuckOverGlass || g.GamePenaltyCount[side][slot] >= 3)
        major = 0;
    if (g.PostWhistleFightFlag == 1) major = 1000;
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
        g.PenaltyMinutes = MajorMinutes(ctx);
        g.PenaltyClass = PenaltyClassWord::Major;
        g.PenaltyKindCode[side][slot] = 2;
        g.MajorPenaltyMark[side][slot] = 1;
        if (fight) {
            g.PenaltySubstituted[side][slot] = 1;
            if (rules.SubOnCoincidentalMajors == 1) {
                g.MajorPenaltyMark[side][slot] = 1;
                g.ShorthandedPenalty[side][slot] = 1;
            }
        }
        if (rules.MatchPenalties == 1 && g.DelayedPenaltyState == 0 && g.PenaltyEventKind == 0 &&
            g.PenaltySides[side] == 1) {
            const int d2 = dice.RollDie(2);
            if (d2 == 1 || g.ScrumLastPlay == 1) {
                const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
                const int d10 = dice.RollDie(10), d5 = dice.RollDie(5);
                if (d5 == 1 || 10 * r3 + 1 < fightRate || (d10 == 1 && 5 * r2 + 1 < rate) ||
                    3 * r1 + 1 < rate) {
                    g.MatchPenaltyCalled = 1;
                    g.DelayedPenaltyState = 0;
                    g.PenaltyMinutes = 10;
                    g.PenaltyClass = PenaltyClassWord::Match;
                    g.PenaltySubstituted[side][slot] = 1;
                    g.MajorPenaltyMark[side][slot] = 0;
                    g.ShorthandedPenalty[side][slot] = 0;
                }
            }
        }
    } else {
        g.PenaltyMinutes = MinorMinutes(ctx);
        g.ServingOnly[side][slot] = 0;
        g.PenaltyClass = PenaltyClassWord::Minor;
        if (!minorEndsOnGoal) {
            g.PenaltyKindCode[side][slot] = 1;
            if (g.PenaltyEventKind == 1) {
                g.PenaltySubstituted[side][slot] = 0;
                if (rules.SubOnCoincidentalMinors == 1) {
                    g.PenaltySubstituted[side][slot] = 1;
                    g.StoppageWait[side][slot] = 99;
                }
            }
        }
        const int chance = 1.5 * dice.Fraction() + 1 < g.PenaltyEraFactor ? kDoubleMinorRoughEraPercent
                                                                          : kDoubleMinorPercent;
        const int d100 = dice.RollDie(100);
        if (g.PenaltySides[Other(side)] == 0 && rules.DoubleMinors == 1 && g.TooManyMen == 0 &&
            g.GoaliePenalty == 0 && d100 <= chance && g.SkatersOnIce[1] == 5 && g.SkatersOnIce[2] == 5 &&
            !goal && !g.ChanceFoulTripping && !g.ChanceFoulInterference && !g.PuckOverGlass) {
            g.PenaltyKindCode[side][slot] = 5;
            g.PenaltyClass = PenaltyClassWord::DoubleMinor;
            g.PenaltyMinutes *= 2;
        } else if (manualKind == kManualDoubleMinor) {
            g.PenaltyClass = PenaltyClassWord::DoubleMinor;
            g.PenaltyMinutes *= 2;
        }
    }
    if (g.SkatersOnIce[side] <= 3) g.PenaltySubstituted[side][slot] = kFullStrength == 3 ? 0 : 1;

    g.PenaltySeverity.assign(ClassText(g.PenaltyClass));
    ChoosePenaltyName(ctx, side, slot);
    const PenaltyClassWord klass = g.PenaltyClass;

    if (g.MatchPenaltyCalled == 1 && klass == PenaltyClassWord::Match) {
        // The victim is a skater of the other side; his position is drawn.
        const int opp = Other(side);
        int victim = g.OnIceSlots[opp][dice.RollDie(5)];
        if (victim == 0) victim = g.OnIceSlots[opp][3 + dice.RollDie(2)];
        const core::PlayerRecord& v = PlayerAt(g, opp, victim);
        const int lineSide = g.PbpLineSides[static_cast<std::size_t>(g.PbpLineCount)];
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
    g.PenaltyBoxSeconds[side][slot] += g.PenaltyMinutes * 60;
    if (g.PenaltyEventKind == 1 || fight) g.CoincidentalPenalty[side][slot] = 1;
    const bool endsOnGoal =
        klass == PenaltyClassWord::Major ? rules.MajorEndsOnGoal == 1 : rules.MinorEndsOnGoal == 1;
    if (!(goal && endsOnGoal)) g.ShorthandedPenalty[side][slot] = 1;

    // High-stick lines, then the penalty line and the misconduct.
    if (side == g.DefendingSide && !fight &&
        !(goal && g.DelayedPenaltyState == 0 && rules.MinorEndsOnGoal == 1)) {
        const bool highStick = g.PenaltySeverity == "high sticking";
        if (highStick && klass != PenaltyClassWord::DoubleMinor && dice.RollDie(2) == 1)
            NewLine(g, side).append(g.ActingPlayerName).append(" caught a high stick");
        if (klass == PenaltyClassWord::Major && highStick) {
            NewLine(g, side).append(g.ActingPlayerName).append(" caught a high stick");
            if (dice.RollDie(3) == 1) CurrentLine(g).assign(g.ActingPlayerName).append(" is bleeding");
            if (dice.RollDie(5) == 1)
                CurrentLine(g).assign("blood on the face of ").append(g.ActingPlayerName);
        }
    }
    bool misconduct = false;
    if (!fight && g.GoaliePenalty == 0) {
        appendPenaltyText(NewLine(g, side), lineName(g, side, slot), g.PenaltyMinutes, g.PenaltySeverity);
        announcePenalty(ctx, side, p);
        misconduct = lonePenaltyMisconduct(ctx, side, slot, rate);
    }

    if (g.GoaliePenalty == 1) {
        g.GoalieServerSide = side;
        g.GoalieServerSlot = slot;
        const int goalie = g.PenalizedSlot;
        const core::PlayerRecord& gp = PlayerAt(g, side, goalie);
        g.ServingOnly[side][slot] = 0;
        if (g.GoaliePenaltyKind == kGoalieDelay) {
            g.PenaltySeverity.assign("delay of game");
            g.PenaltySubstituted[side][slot] = 0;
            g.ShorthandedPenalty[side][slot] = 1;
        }
        appendPenaltyText(NewLine(g, side), g.DefendingGoalieName, g.PenaltyMinutes, g.PenaltySeverity);
        if (g.GoaliePenaltyKind != kGoalieDelay) {
            int screener = 0;
            for (int fpos = 1; fpos <= 3; ++fpos)
                if (g.SpotCodes[static_cast<std::size_t>(fpos)] == 2)
                    screener = g.OnIceSlots[g.PuckSide][fpos];
            const std::string_view verb = g.GoaliePenaltyKind == kGoalieTripping   ? "he tripped "
                                          : g.GoaliePenaltyKind == kGoalieSlashing ? "he slashed "
                                                                                   : "he roughed ";
            std::string& l = NewLine(g, g.DefendingSide);
            l.append(verb).append(lineName(g, g.PuckSide, screener));
            if (ctx.phrases != nullptr) {
                const std::string_view phrase = Trimmed(ctx.phrases->get(6, dice.RollPhraseVariant()));
                if (!phrase.empty()) l.append(" ").append(phrase);
            }
        }
        std::string& serve = NewLine(g, side);
        serve.append(lineName(g, side, slot)).append(" will serve the");
        AppendNumber(serve, g.PenaltyMinutes, true);
        serve.append(" minutes");
        std::string& a = g.PenaltyAnnouncement;
        a.append(" ").append(teamName(ctx, side)).append(" penalty to ");
        appendNumberPart(a, gp);
        appendFullName(a, gp);
        a.append(" , ").append(" , ");
        AppendNumber(a, g.PenaltyMinutes, true);
        a.append(" minutes for ").append(g.PenaltySeverity).append(", ").append(" the penalty is served by ");
        appendNumberPart(a, p);
        appendFullName(a, p);
        a.append(" , ");
    }

    if (g.TooManyMen == 1) {
        g.TeamPenaltyMinutes[side] += g.PenaltyMinutes;
        g.PenaltySeverity.assign("too many men on the ice");
        g.PenaltySubstituted[side][slot] = 0;
        g.ShorthandedPenalty[side][slot] = 1;
        CurrentLine(g).assign("too many men on the ice");
        std::string& serve = NewLine(g, side);
        serve.append(lineName(g, side, slot)).append(" will serve the");
        AppendNumber(serve, g.PenaltyMinutes, true);
        serve.append(" minutes");
        if (dice.RollDie(2) == 1) {
            const int d = dice.RollDie(10);
            std::string& l = NewLine(g, side);
            if (d <= 2)
                l.append("confusion on the ").append(teamName(ctx, side)).append(" line change");
            else
                l.append(d <= 4 ? "bad line change there" : "sloppy line change there");
        }
        std::string& a = g.PenaltyAnnouncement;
        a.assign(teamName(ctx, side))
            .append(" penalty , two minutes,  to many men on the ice , ")
            .append(" the penalty is served by ");
        appendNumberPart(a, p);
        appendFullName(a, p);
        a.append(" ");
    }

    // The event summary and the line's kind and side.
    appendPenaltyText(NewSummaryLine(g), g.TooManyMen == 1 ? teamName(ctx, side) : lineName(g, side, slot),
                      g.PenaltyMinutes, g.PenaltySeverity);
    if (side == 2 && !fight) g.PbpLineKinds[static_cast<std::size_t>(g.PbpLineCount)] = 9;
    g.PbpLineSides[static_cast<std::size_t>(g.PbpLineCount)] = side;
    g.ThirdFightMajor = (rules.ThreeFightMajorsMisconduct == 1 && fight && p.CurrentGameFights == 2) ? 1 : 0;

    if (side == g.DefendingSide && g.FightInstigator == 1) {
        g.InstigatorMark[side][slot] = 1;
        g.PenaltySubstituted[side][slot] = 0;
        g.PenaltyMinutes += 2;
        g.GameInstigatorCount[side][slot] += 1;
    }

    if (g.MatchPenaltyCalled == 1 && klass == PenaltyClassWord::Match) {
        g.PenaltySeverity.assign("match");
        g.Sides.AvailableFlags[side][slot] = 1;
        g.SuspensionGames[side][slot] = 1;
        g.ServingOnly[side][slot] = 0;
        g.PenaltySubstituted[side][slot] = 0;
        g.ServerMark[side][slot] = 0;
        int games = 0;
        if (rules.Suspensions == 1) {
            suspend(ctx, side, slot);
            games = g.SuspensionGames[side][slot];
        }
        (void)games;
        p.ReplayMatchPenalties = static_cast<std::uint8_t>(p.ReplayMatchPenalties + 1);
        p.GameMatchPenalties = static_cast<std::uint8_t>(p.GameMatchPenalties + 1);
        g.TeamPenaltyMinutes[side] += 5;
        const int server = weakestDefender(g, side, 1, 5, false);
        if (server > 0) {
            NewLine(g, side).append(lineName(g, side, server)).append(" will serve the 5 minutes");
            g.PenaltyBoxSeconds[side][server] = kMatchServerSeconds;
            g.PenaltySubstituted[side][server] = 0;
            g.PenaltyCalledMark[side][server] = -99;
            g.MajorPenaltyMark[side][server] = 1;
            g.ShorthandedPenalty[side][server] = 1;
            g.ServingOnly[side][server] = 0;
        }
        g.ShorthandedPenalty[side][slot] = 0;
        g.PenaltyBoxSeconds[side][slot] = 0;
    }

    if (fight) fightMisconducts(ctx, side, pos, slot);

    // A dangerous major may bring a game misconduct; a forward then serves the major.
    {
        const int d3 = dice.RollDie(3), d3b = dice.RollDie(3), d50 = dice.RollDie(50);
        if (d3 == 1 && !ResultIs(g, "ICING") && g.GoaliePenalty == 0 &&
            (p.SportsmanshipRating <= 4 + d3b || d50 == 1) && klass == PenaltyClassWord::Major &&
            g.PenaltyEventKind == 0 && rules.Misconducts == 1 && !manual) {
            const int d = dice.RollDie(10);
            g.PenaltySeverity.assign(d <= 4 ? "checking from behind" : d <= 7 ? "boarding" : "charging");
            appendPenaltyText(CurrentLine(g).erase(), lineName(g, side, slot), g.PenaltyMinutes,
                              g.PenaltySeverity);
            g.MisconductThisGame[side][slot] = 1;
            g.StoppageWait[side][slot] = 99;
            g.MisconductCalled = 1;
            giveMisconductTime(ctx, side, slot, true);
            misconductLines(ctx, side, false);
            const int server = weakestDefender(g, side, 1, 3, false, slot);
            g.ServerSlot = server;
            if (server > 0) {
                g.ServingOnly[side][server] = 1;
                g.ServerMark[side][server] = 1;
                g.PenaltySubstituted[side][server] = g.PenaltySubstituted[side][slot];
                g.PenaltyBoxSeconds[side][server] = g.PenaltyBoxSeconds[side][slot];
                g.PenaltyKindCode[side][server] = 1;
                g.PenaltyCalledMark[side][server] = -99;
                g.ShorthandedPenalty[side][server] = 1;
                std::string& serve = NewLine(g, side);
                serve.append(lineName(g, side, server)).append(" will serve the");
                AppendNumber(serve, g.PenaltyMinutes, true);
                serve.append(" minutes");
            }
            const int minutes = g.MisconductSeconds[side][slot] / 60;
            g.TeamPenaltyMinutes[side] += minutes;
            addPim(PlayerAt(g, side, g.PenalizedSlot), minutes);
            g.PenaltySeverity.append("/misconduct");
            g.PenaltyKindCode[side][slot] = 3;
            g.StoppageWait[side][slot] = 99;
            misconduct = true;
        }
    }

    // Fighting majors.
    const bool instigator = side == g.DefendingSide && g.FightInstigator == 1;
    if (fight && !(goal && g.DelayedPenaltyState >= 1)) {
        const int line = g.PenaltyLineIndex;
        if (line >= 0 && line <= 100)
            g.PbpFighterPositions[static_cast<std::size_t>(side * 100 + line)] = pos;
        const bool aggressor = pos <= 5 && g.AggressorMarks[side][pos] == 1;
        for (int kind = 2; kind <= 3; ++kind) {
            g.PenaltySubstituted[side][slot] = rules.SubOnCoincidentalMajors;
            g.PenaltySeverity.assign("fighting");
            if (aggressor) {
                g.PenaltyMinutes = MajorMinutes(ctx) * 2;
                g.PenaltyBoxSeconds[side][slot] = g.PenaltyMinutes * 60;
                if (kind == 2) {
                    p.ReplayMajors = static_cast<std::int16_t>(p.ReplayMajors + 2);
                    g.GamePenaltyCount[side][slot] += 1;
                } else {
                    p.GameMajors = static_cast<std::int16_t>(p.GameMajors + 2);
                }
                if (instigator) g.PenaltyMinutes += 2;
                addFightMajors(g, side, slot, kind, 2);
            } else {
                g.PenaltyMinutes = MajorMinutes(ctx) + (instigator ? 2 : 0);
                addFightMajors(g, side, slot, kind, 1);
            }
            g.CoincidentalPenalty[side][slot] = 1;
            if (kind == 2) {
                g.SideFightMajors[side] += 1;
                g.MajorPenaltyMark[side][slot] = 1;
            }
        }
    }

    // Statistics of the charged player.
    const int charged = g.PenalizedSlot;
    core::PlayerRecord& c = PlayerAt(g, side, charged);
    if (g.TooManyMen == 0) {
        int& count = g.GamePenaltyCount[side][charged];
        count += 1;
        if (g.PenaltyMinutes == 4) count += 1;
        if (instigator) count += 1;
        g.TeamPenaltyMinutes[side] += g.PenaltyMinutes;
        addPim(c, g.PenaltyMinutes);
        int minors = instigator ? 1 : 0, majors = 0;
        if (g.PenaltyMinutes == 2) minors += 1;
        if (g.PenaltyMinutes == 4) minors += 2;
        if (g.PenaltyMinutes == 5) majors += 1;
        c.ReplayMinors = static_cast<std::int16_t>(c.ReplayMinors + minors);
        c.GameMinors = static_cast<std::int16_t>(c.GameMinors + minors);
        c.ReplayMajors = static_cast<std::int16_t>(c.ReplayMajors + majors);
        c.GameMajors = static_cast<std::int16_t>(c.GameMajors + majors);
        if (g.GameMisconduct[side][charged] == 1 || g.MisconductSeconds[side][charged] > 0) {
            c.ReplayMisconducts = static_cast<std::uint8_t>(c.ReplayMisconducts + 1);
            c.GameMisconducts = static_cast<std::uint8_t>(c.GameMisconducts + 1);
            count += 1;
            if (g.GameMisconduct[side][charged] == 1) {
                c.ReplayGameMisconducts = static_cast<std::uint8_t>(c.ReplayGameMisconducts + 1);
                c.GameGameMisconducts = static_cast<std::uint8_t>(c.GameGameMisconducts + 1);
                c.ReplayMisconducts = static_cast<std::uint8_t>(c.ReplayMisconducts - 1);
                c.GameMisconducts = static_cast<std::uint8_t>(c.GameMisconducts - 1);
            }
        }
    }

    writeSummaryAndLog(ctx, side, slot, misconduct || g.MisconductSeconds[side][slot] > 0);
    if (goal && g.DelayedPenaltyState > 0) {
        // A goal ends the signalled penalty: it is recorded, never served.
        g.PenaltyKindCode[side][slot] = 0;
        g.PenaltyBoxSeconds[side][slot] = 0;
        g.ShorthandedPenalty[side][slot] = 0;
        g.MajorPenaltyMark[side][slot] = 0;
    }
}

void announceFighter(GameContext& ctx, int side, const core::PlayerRecord& p, bool firstOfSide) {
    std::string& a = ctx.game.PenaltyAnnouncement;
    if (firstOfSide)
        a.append(" ").append(teamName(ctx, side)).append(" penalty to ");
    else
        a.append(" , and ");
    appendNumberPart(a, p);
    appendFullName(a, p);
    a.append(" , ").append(" , ");
    AppendNumber(a, ctx.game.PenaltyMinutes, true);
    a.append(" minutes for fighting ").append(" ,  ");
}

void fighterLine(GameContext& ctx, int side, int slot) {
    Game& g = ctx.game;
    std::string& l = NewLine(g, side);
    l.append(lineName(g, side, slot));
    if (g.PenaltyMinutes == 7) {
        AppendNumber(l, 5, true);
        l.append(" minutes, ").append("fighting").append(", plus 2 minutes instigating");
    } else {
        AppendNumber(l, g.PenaltyMinutes, true);
        l.append(" minutes, ").append("fighting");
    }
}

void gameMisconductTexts(GameContext& ctx, int side) {
    NewLine(ctx.game, side).append("plus game misconduct!");
    ctx.game.PenaltyAnnouncement.append(" , plus game misconduct , ");
}

void timedMisconductTexts(GameContext& ctx, int side, int minutes) {
    std::string& l = NewLine(ctx.game, side);
    l.append("plus ");
    AppendNumber(l, minutes, false);
    l.append(" minutes misconduct");
    std::string& a = ctx.game.PenaltyAnnouncement;
    a.append(" , plus ");
    AppendNumber(a, minutes, false);
    a.append(" minutes misconduct , ");
}

void brawlSummaryLine(GameContext& ctx, int side, int slot, std::string_view length) {
    Game& g = ctx.game;
    if (g.PenaltySummaryCount < 100) ++g.PenaltySummaryCount;
    std::string& s = g.PenaltySummaryLines[static_cast<std::size_t>(g.PenaltySummaryCount)];
    s.assign(abbreviation(ctx, side)).append(" ").append(lineName(g, side, slot));
    if (!exhibition(g)) {
        s.append(" (");
        AppendNumber(s, PlayerAt(g, side, slot).Stats[1].PenaltyMinutes, false);
        s.append("),");
    }
    s.append(" ");
    AppendNumber(s, g.PenaltyMinutes, false);
    s.append(length.empty() ? ":00" : ":00/").append(length).append(" - ").append(g.PenaltySeverity);
}

// The bench-clearing brawl: bench players of both sides join in.
void brawl(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int homeYear = TeamOf(ctx, 2).SeasonYear;
    const int t = homeYear >= 1968 && homeYear <= 1973 ? 33 : homeYear >= 1974 && homeYear <= 1986 ? 28 : 5;
    const int d100 = dice.RollDie(100), a = dice.RollDie(3), b = dice.RollDie(3);
    if (!(d100 <= t && g.PenaltySides[1] >= a && g.PenaltySides[2] >= b && g.PbpLineCount < 21)) return;
    int allowed = 1 + dice.RollDie(3);
    if (dice.RollDie(10) == 1) allowed = 1 + dice.RollDie(5);
    if (dice.RollDie(100) == 1) allowed = 1 + dice.RollDie(9);
    g.BrawlJoinCount = {};
    for (auto& side : g.BrawlJoined) side.fill(0);

    auto onIce = [&g](int side, int slot) {
        for (int pos = 1; pos <= 6; ++pos)
            if (g.OnIceSlots[side][pos] == slot) return true;
        return false;
    };
    for (;;) {
        int added = 0;
        for (int side = 1; side <= 2; ++side) {
            for (int draw = 0; draw < 50; ++draw) {
                const int slot = dice.RollDie(50);
                const bool candidate =
                    PlayerAt(g, side, slot).TeamNumber == g.Sides.SideTeam[side] &&
                    g.Sides.AvailableFlags[side][slot] == 0 && g.GameIceSeconds[side][slot] > 20 &&
                    g.BrawlJoinCount[side] < allowed && g.GameMisconduct[side][slot] == 0 &&
                    g.PenaltyBoxSeconds[side][slot] == 0 && g.ShorthandedPenalty[side][slot] == 0 &&
                    g.MisconductSeconds[side][slot] == 0 && g.BrawlJoined[side][slot] == 0 &&
                    !onIce(side, slot) && (side == 1 || g.BrawlJoinCount[2] < g.BrawlJoinCount[1]);
                if (!candidate) continue;
                const int s = PlayerAt(g, side, slot).SportsmanshipRating;
                bool joins = s <= dice.RollDie(9);
                if (!joins && g.BrawlJoinCount[1] > 0 && g.BrawlJoinCount[2] > 0)
                    joins = s <= dice.RollDie(9) || dice.RollDie(1000) == 1;
                if (!joins) continue;
                g.BrawlJoinCount[side] += 1;
                g.BrawlJoined[side][slot] = 1;
                ++added;
                if (g.BenchesClearingAnnounced == 0) {
                    g.BenchesClearingAnnounced = 1;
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
        const bool again =
            (g.BrawlJoinCount[1] == 1 && g.BrawlJoinCount[2] == 1 && g.PbpLineCount < 20 &&
             dice.RollDie(2) == 1) ||
            (g.BrawlJoinCount[1] > 0 && g.BrawlJoinCount[2] > 0 && g.BrawlJoinCount[2] < g.BrawlJoinCount[1]);
        // A pass that found nobody ends the passes: side 2 may have no candidate left.
        if (!again || added == 0) break;
    }
    if (g.BrawlJoinCount[1] == 0 || g.BrawlJoinCount[2] == 0) g.BrawlJoinCount = {};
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
            if (g.BrawlJoined[side][slot] != 1 || taken[side][slot] == 1) continue;
            taken[side][slot] = 1;
            core::PlayerRecord& p = PlayerAt(g, side, slot);
            g.FightingPenaltyMark[side][slot] = 1;
            g.TeamPenaltyMinutes[side] += MajorMinutes(ctx);
            g.PenaltyMinutes = MajorMinutes(ctx);
            for (int kind = 2; kind <= 3; ++kind) {
                if (kind == 2) {
                    p.ReplayMajors = static_cast<std::int16_t>(p.ReplayMajors + 1);
                } else {
                    p.GameMajors = static_cast<std::int16_t>(p.GameMajors + 1);
                    g.GamePenaltyCount[side][slot] += 1;
                    g.PenaltyBoxSeconds[side][slot] += g.PenaltyMinutes * 60;
                }
                g.PenaltyKindCode[side][slot] = 2;
                g.PenaltySubstituted[side][slot] = 1;
                g.CoincidentalPenalty[side][slot] = 1;
                addFightMajors(g, side, slot, kind, 1);
                if (kind == 2)
                    p.Stats[1].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[1].PenaltyMinutes + g.PenaltyMinutes);
                else
                    p.Stats[2].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[2].PenaltyMinutes + g.PenaltyMinutes);
                g.MajorPenaltyMark[side][slot] = 1;
                g.ShorthandedPenalty[side][slot] = 1;
            }
            g.PenaltySeverity.assign("fighting");
            fighterLine(ctx, side, slot);
            announceFighter(ctx, side, p, first);
            brawlSummaryLine(ctx, side, slot, {});
            if (first) {
                // The first joiner of each side is thrown out, whatever the misconduct length.
                g.StoppageWait[side][slot] = 99;
                g.MisconductCalled = 1;
                giveMisconductTime(ctx, side, slot, true);
                const int minutes = g.MisconductSeconds[side][slot] / 60;
                g.TeamPenaltyMinutes[side] += minutes;
                g.MisconductThisGame[side][slot] = 1;
                if (g.TooManyMen == 0) {
                    addPim(p, minutes);
                    p.ReplayMisconducts = static_cast<std::uint8_t>(p.ReplayMisconducts + 1);
                    p.GameMisconducts = static_cast<std::uint8_t>(p.GameMisconducts + 1);
                }
                g.PenaltyKindCode[side][slot] = 3;
                if (rules.MisconductLength == 0) {
                    gameMisconductTexts(ctx, side);
                } else {
                    timedMisconductTexts(ctx, side, minutes);
                    g.GameMisconduct[side][slot] = 1;
                    g.MisconductSeconds[side][slot] = 0;
                    g.Sides.AvailableFlags[side][slot] = 1;
                    CurrentLine(g).assign("plus game misconduct!");
                    g.PenaltyAnnouncement.append(" , plus game misconduct , ");
                }
                if (g.PenaltySummaryCount > 0) --g.PenaltySummaryCount;  // his line is rewritten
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

    NewLine(g, 0).append(g.PenaltySides[1] > 1 || g.PenaltySides[2] > 1 ? "the long list of penalties.."
                                                                        : "the penalties..");
    for (int side = 1; side <= 2; ++side) {
        bool first = true;
        for (int pos = 1; pos <= 6; ++pos) {
            const int slot = g.OnIceSlots[side][pos];
            if (g.PenalizedOnIce[side][pos] != 1 || slot <= 0) continue;
            if (pos == 6 && g.ExtraAttacker[side] == 0) continue;  // a fighting goalie is charged below
            const bool aggressor = pos <= 5 && g.AggressorMarks[side][pos] == 1;
            g.PenaltySeverity.assign("fighting");
            g.PenaltyMinutes = aggressor ? rules.MajorLength * 2 + 4 : MajorMinutes(ctx);
            g.FightingPenaltyMark[side][slot] = 1;
            const bool instigator = side == g.DefendingSide && g.FightInstigator == 1;
            if (instigator) g.PenaltyMinutes += 2;
            fighterLine(ctx, side, slot);
            NewSummaryLine(g).assign(CurrentLine(g));
            announceFighter(ctx, side, PlayerAt(g, side, slot), first);
            first = false;
            if (instigator) {
                g.PenaltySubstituted[side][slot] = 0;
                NewLine(g, side).append("plus 2 minutes instigating");
                g.PenaltyAnnouncement.append(" , plus two minutes instigating , ");
            }
            if (g.MisconductSeconds[side][slot] > 0) {
                if (rules.MisconductLength == 0) {
                    gameMisconductTexts(ctx, side);
                } else {
                    timedMisconductTexts(ctx, side, g.MisconductSeconds[side][slot] / 60);
                    if (g.GameMisconduct[side][slot] == 1) {
                        CurrentLine(g).assign("plus game misconduct!");
                        g.PenaltyAnnouncement.append(" , plus game misconduct , ");
                        g.MisconductSeconds[side][slot] = 0;
                    }
                }
            }
            g.PbpLineSides[static_cast<std::size_t>(g.PbpLineCount)] = side;
        }
    }

    // Skaters who stay near the fight may get a misconduct.
    for (int side = 1; side <= 2; ++side) {
        if (g.PenaltySides[side] >= g.SkatersOnIce[side]) continue;
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = g.OnIceSlots[side][pos];
            if (slot <= 0 || g.PenalizedOnIce[side][pos] == 1) continue;
            const double fr = incidents::FightRate(g, side, slot);
            const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
            const int d50 = dice.RollDie(50), d1000 = dice.RollDie(1000), d20 = dice.RollDie(20);
            if (!((d50 == 1 && 20 * r1 + 5 < fr) || (d1000 == 1 && 5 * r2 + 1 < fr) ||
                  (d20 == 1 && g.PostWhistleFightFlag == 1 && 30 * r3 + 10 <= fr)))
                continue;
            core::PlayerRecord& p = PlayerAt(g, side, slot);
            g.ShorthandedPenalty[side][slot] = 1;
            g.PenalizedOnIce[side][pos] = 1;
            g.PenaltySubstituted[side][slot] = 1;
            g.MajorPenaltyMark[side][slot] = 1;
            g.PenaltyKindCode[side][slot] = 3;
            g.StoppageWait[side][slot] = 99;
            g.PenaltyCalledMark[side][slot] = 1;
            g.MisconductThisGame[side][slot] = 1;
            g.GamePenaltyCount[side][slot] += 1;
            p.ReplayMisconducts = static_cast<std::uint8_t>(p.ReplayMisconducts + 1);
            p.GameMisconducts = static_cast<std::uint8_t>(p.GameMisconducts + 1);
            g.MisconductCalled = 1;
            giveMisconductTime(ctx, side, slot, false);
            const int minutes = g.MisconductSeconds[side][slot] / 60;
            if (rules.MisconductLength == 0) {
                appendFullName(NewLine(g, side).append("and "), p);
                CurrentLine(g).append(" gets a game misconduct!");
                g.PenaltyAnnouncement.append(" with a game misconduct , ");
            } else {
                std::string& l = NewLine(g, side);
                l.append("and ").append(Trimmed(p.LastName)).append(" gets a ");
                AppendNumber(l, minutes, false);
                l.append(" minute misconduct!");
                g.PenaltyAnnouncement.append(" , ");
                AppendNumber(g.PenaltyAnnouncement, minutes, false);
                g.PenaltyAnnouncement.append(" minutes misconduct , ");
            }
            addPim(p, minutes);
            g.TeamPenaltyMinutes[side] += minutes;
            // His summary line shows his misconduct alone, not the last fighter's penalty.
            const int keepMinutes = g.PenaltyMinutes;
            g.PenaltyMinutes = minutes;
            g.PenaltySeverity.assign("misconduct");
            brawlSummaryLine(ctx, side, slot, misconductLengthText(ctx));
            g.PenaltyMinutes = keepMinutes;
        }
    }

    if (g.BrawlJoinCount[1] > 0 && g.BrawlJoinCount[2] > 0) brawlerPenalties(ctx);

    if (g.GoaliesFighting == 1) {
        for (int side = 1; side <= 2; ++side) {
            const int goalie = g.OnIceSlots[side][6];
            if (goalie <= 0) continue;
            const int server = weakestDefender(g, side, 1, 3, true);
            g.PenalizedSlot = goalie;
            g.PenaltySeverity.assign("fighting");
            g.PenaltyMinutes = 5;
            std::string& l = NewLine(g, side);
            l.append(Trimmed(PlayerAt(g, side, goalie).LastName));
            AppendNumber(l, 5, true);
            l.append(":00, ").append("fighting");
            if (server > 0) {
                std::string& s = NewLine(g, side);
                s.append(lineName(g, side, server)).append(" will serve the");
                AppendNumber(s, 5, true);
                s.append(" minutes");
                g.ServingOnly[side][server] = 1;
                g.ShorthandedPenalty[side][server] = 1;
                g.FightingPenaltyMark[side][server] = 1;
                g.PenaltyKindCode[side][server] = 2;
                g.PenaltySubstituted[side][server] = 1;
                g.PenaltyBoxSeconds[side][server] = MajorMinutes(ctx) * 60;
            }
            g.TeamPenaltyMinutes[side] += 5;
            core::PlayerRecord& p = PlayerAt(g, side, goalie);
            for (int kind = 2; kind <= 3; ++kind) {
                if (kind == 2) {
                    p.ReplayMajors = static_cast<std::int16_t>(p.ReplayMajors + 1);
                    p.Stats[1].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[1].PenaltyMinutes + MajorMinutes(ctx));
                } else {
                    p.GameMajors = static_cast<std::int16_t>(p.GameMajors + 1);
                    g.GamePenaltyCount[side][goalie] += 1;
                    p.Stats[2].PenaltyMinutes =
                        static_cast<std::int16_t>(p.Stats[2].PenaltyMinutes + MajorMinutes(ctx));
                }
                addFightMajors(g, side, goalie, kind, 1);
            }
            g.MajorPenaltyMark[side][goalie] = 1;
            g.ShorthandedPenalty[side][goalie] = 1;
            brawlSummaryLine(ctx, side, goalie, {});  // "... 5:00 - fighting"
            g.PenaltySeverity.assign("major");
        }
    }
}

}  // namespace

void ResolvePenalty(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    const bool goal = ResultIs(g, "GOAL");

    if (g.ManualEntry == 1) {
        g.GoaliePenalty = 0;
        g.PenaltyEventKind = g.ManualPenaltyEvent;
        if (g.PenalizedOnIce[1][6] == 1 || g.PenalizedOnIce[2][6] == 1) g.GoaliePenalty = 1;
    }
    g.PenaltyAnnouncement.clear();
    g.MatchPenaltyCalled = 0;
    g.MisconductCalled = 0;
    g.BenchesClearingAnnounced = 0;
    if (g.GoaliePenalty == 1) goalieLeadIn(ctx);

    if (g.PenaltyEventKind == 2) {
        ResolveFight(ctx);
    } else if (!(goal && rules.MinorEndsOnGoal == 1) && g.FightInstigator == 0) {
        const bool overDelayed =
            std::string_view(CurrentLine(g)).starts_with("delayed") && g.PbpLineCount > 0;
        int side = g.DefendingSide;
        if (g.DelayedPenaltyState != 0) side = g.DelayedPenaltySide;
        std::string& line = overDelayed ? CurrentLine(g) : NewLine(g, side);
        line.assign("penalty called");
        const auto n = static_cast<std::size_t>(g.PbpLineCount);
        g.PbpLineSides[n] = side;
        g.PbpLineKinds[n] = 2;
        if (g.DelayedPenaltyState == 0) g.PbpLineMarks[n] = 1;
        g.PenaltyLineIndex = g.PbpLineCount - 1;
    }

    for (int side = 1; side <= 2; ++side) {
        if (g.PenaltySides[side] < 1) continue;
        g.SideFightMajors[side] = 0;
        const int last = std::min(5 + g.ExtraAttacker[side], 6);
        for (int pos = 1; pos <= last; ++pos)
            if (g.PenalizedOnIce[side][pos] == 1) penalizePlayer(ctx, side, pos);
    }
    if (g.PenaltyEventKind == 2) fightIncident(ctx);

    // The faceoff that follows.
    const int playOffense = g.PlayStartSides[0] == 0 ? g.PuckSide : g.PlayStartSides[0];
    const int playDefense = Other(playOffense);
    int zone = playDefense;
    if (g.PenaltySides[playDefense] < g.PenaltySides[playOffense]) zone = g.PuckSide;
    if (g.DelayedPenaltyState > 0) zone = playDefense;
    if (g.PuckOverGlass == 1 && core::IsGameSide(g.PuckOverGlassSide)) zone = g.PuckOverGlassSide;
    if (goal)
        g.PlaySituation.assign("FACEOFF-CENTER-1");
    else
        g.PlaySituation.assign(zone == 1 ? "FACEOFF-DEFENSE-1-1" : "FACEOFF-DEFENSE-2-1");
    g.PuckSide = 1;
    g.DefendingSide = 2;

    // Closing remarks.
    if (goal && g.DelayedPenaltyState == 2 && g.PenaltySummaryCount > 0) {
        std::string& s = g.PenaltySummaryLines[static_cast<std::size_t>(g.PenaltySummaryCount)];
        while (!s.empty() && s.back() == ' ') s.pop_back();
        s.append(" - goal scored on delayed penalty");
    }
    const int reaction = dice.RollDie(2);
    const core::TeamRecord& team = TeamOf(ctx, reaction);
    if (!team.CoachName.empty() && team.CoachName.front() != ' ' && g.PenaltySides[reaction] == 1 &&
        g.PbpLineCount <= 14 && g.PenaltyEventKind == 0) {
        const int d30 = dice.RollDie(30), d3 = dice.RollDie(3), d20 = dice.RollDie(20), d3b = dice.RollDie(3);
        if (d30 == 1 || (d3 == 1 && g.TeamPenaltyMinutes[reaction] > 5 + d20) ||
            (d3b == 1 && g.PenaltyClass == PenaltyClassWord::Major)) {
            g.BadBlood = 1;
            const int d = dice.RollDie(10);
            NewLine(g, g.DefendingSide)
                .append(Trimmed(team.CoachName))
                .append(d <= 2   ? " is not happy with that call!"
                        : d <= 5 ? " is arguing that one!"
                                 : " is upset with that call!");
        }
    }
    {
        const int d3 = dice.RollDie(3), d10 = dice.RollDie(10), d10b = dice.RollDie(10);
        if (d3 == 1 && g.CurrentPeriod >= 2 && g.PenaltyEventKind >= 1 &&
            g.TeamPenaltyMinutes[1] >= 10 + d10 && g.TeamPenaltyMinutes[2] >= 10 + d10b) {
            g.BadBlood = 1;
            const int d = dice.RollDie(10);
            NewLine(g, 0).append(d <= 3   ? "this one is getting physical"
                                 : d <= 5 ? "getting chippy out there"
                                          : "tensions are running high");
        }
    }
}

void AnnounceDelayedPenalty(GameContext& ctx) {
    Game& g = ctx.game;
    const int D = g.DefendingSide;
    NewSummaryLine(g).append("delayed penalty called against ").append(teamName(ctx, D));
    for (int pos = 1; pos <= 6; ++pos) {
        if (g.PenalizedOnIce[D][pos] != 1) continue;
        g.HitterSlot = g.OnIceSlots[D][pos];
        g.HitterName.assign(lineName(g, D, g.HitterSlot));
    }
    // The hit itself is told by the narration's hit routine when it exists; a "HIT" category
    // only marks the play as one with a hit here.
    if (!incidents::DelayedForMisc(g)) g.HitThisPlay = 1;
    NewLine(g, g.PuckSide).append("delayed penalty called");
    g.PbpLineMarks[static_cast<std::size_t>(g.PbpLineCount)] = 1;
    g.DelayedPenaltyAnnounced = 1;
}

}  // namespace engine
