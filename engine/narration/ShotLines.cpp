// The narration of the moment of a shot: the passes that led to it, the shot line and its
// ticker, the long shot from centre, weak shots, the screener's deflection (which changes the
// shooter, the assists and the result), the broken stick, the empty net; and the puck carrier
// under pressure early in a play.
#include <cmath>

#include "engine/game/OnIce.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/LineNames.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/ShotNarration.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace narration;

namespace {

constexpr int kShoots = 24;
constexpr int kBadAngle = 25;
constexpr int kThroughTraffic = 26;
constexpr int kWithAOneTimer = 27;
constexpr int kWithASlapShot = 28;
constexpr int kWindsUp = 31;
constexpr int kSlapShot = 32;
constexpr int kOneTimer = 35;
constexpr int kEmptyNet = 36;
constexpr int kRedirectedBy = 37;
constexpr int kWithTheDeflection = 38;
constexpr int kWeakShot = 39;
constexpr int kWhiffs = 40;
constexpr int kBreaksStick = 41;
constexpr int kReturnPass = 73;  // 74 and 75 drawn as 73 + 1..2
constexpr int kDeflectsTo = 83;
constexpr int kLooksToMakeAPlay = 103;  // 104 and 105 drawn as 103 + 1..2

// Line kinds (sound cues) and tickers of the shot line.
constexpr int kShotSound = 5;
constexpr int kHardShotSound = 7;

// The earliest season in which players wound up for slap shots from the point.
constexpr int kLastYearWithoutSlapShots = 1939;
// Screens older than this cannot be deflected by the goalie's era.
constexpr int kLastYearWithoutDeflections = 1930;
// The deflection chance: usage level 3 is the default, each level away moves it by a fifth.
constexpr double kDeflectUsageStep = 0.2;
constexpr double kDeflectScale = 5.4;
constexpr double kMissDeflectBoost = 1.3;

bool IsRebound(ShotKind k) { return k == ShotKind::Rebound || k == ShotKind::ReboundShot; }

std::string_view ShotKindWords(ShotKind k) {
    switch (k) {
        case ShotKind::Rebound:
        case ShotKind::ReboundShot:
            return "rebound shot";
        case ShotKind::Deflection:
            return "deflection";
        case ShotKind::OneTimer:
            return "one timer";
        case ShotKind::Long:
            return "long shot";
        case ShotKind::Wrist:
            return "wrist shot";
        case ShotKind::Slap:
            return "slap shot";
        case ShotKind::Weak:
            return "weak shot";
        case ShotKind::Breakaway:
            return "breakaway shot";
        default:
            return "shot";
    }
}

bool OneManRush(const Game& g) {
    return g.flow.RushType == Word::Rush1On0 && g.flow.PlaySituation == Word::Rush;
}

const std::string& ShotLinesNameOfSlot(const Game& g, int side, int slot) {
    static const std::string none;
    if (!play::ValidSide(side) || !play::ValidSlot(slot)) return none;
    return g.Sides.SlotNames[side][slot];
}

// The possession sentence: the name, a blank and "has control" or the like.
void SetPossession(GameContext& ctx, std::string& s, std::string_view name) {
    Set(s, name, " ", PossessionWords(ctx));
}

enum class LinkStart { Pass, Possession, To };

struct LinkForm {
    bool possessionAfterSeparator = false;  // a ".." line is followed by the receiver having the puck
    int followChance = 0;                   // 1 in n a "looks to make a play" line; 0 none
    bool followNamed = false;               // the follow-up line begins with the receiver
    bool followTagged = false;
    bool followNotOnOneTimer = false;
    bool linkTagged = false;
};

// One pass from P to R told the common way, with the rewrites each link allows.
void PassLink(GameContext& ctx, std::string_view P, std::string_view R, LinkStart start,
              const LinkForm& form) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    if (start == LinkStart::Possession) {
        SetPossession(ctx, s, R);
    } else if (start == LinkStart::To) {
        Set(s, "to ", R);
    } else {
        Set(s, P, " ", Phrase(ctx, kPassesToKind), " ", R);
        if (ctx.dice.RollDie(3) == 1) Set(s, Phrase(ctx, kPassesToKind), " ", R);
        bool bare = false;
        if (ctx.dice.RollDie(3) == 1) {
            Set(s, "to ", R);
            bare = true;
            if ((n > 1 && PlayLineText(ctx, n - 1) == "..") || n == 1) {
                SetPossession(ctx, s, R);
                TagLineSide(ctx, n, off);
            }
        }
        // The passers are drawn before a breakout pass may make its receiver the shooter, so
        // the first passer can be the shooter himself: nobody passes, the puck is simply his,
        // told as the bare "to" of the pass, with the dice drawn as for any pass.
        if (!bare && P == R) Set(s, "to ", R);
    }
    if (form.possessionAfterSeparator && PlayLineText(ctx, n - 1) == "..") SetPossession(ctx, s, R);
    // A player passing to himself has the puck already: when the line before says so in the
    // same words, the line is not written again.
    if (P == R && n > 1 && PlayLineText(ctx, n - 1) == s)
        WithdrawLine(ctx);
    else if (form.linkTagged)
        TagLineSide(ctx, n, off);
    if (form.followChance > 0 && ctx.dice.RollDie(form.followChance) == 1 &&
        !(form.followNotOnOneTimer && g.narration.Shot == ShotKind::OneTimer)) {
        const int f = OpenLine(ctx);
        const std::string_view words = Phrase(ctx, kLooksToMakeAPlay + ctx.dice.RollDie(2));
        if (form.followNamed)
            Set(Line(ctx, f), R, " ", words);
        else
            Set(Line(ctx, f), words);
        if (form.followTagged) TagLineSide(ctx, f, off);
    }
}

// "to " and the name, or the possession sentence after a ".." line or on the play's first line.
void ToOrPossession(GameContext& ctx, std::string_view name) {
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    Set(s, "to ", name);
    if ((n > 1 && PlayLineText(ctx, n - 1) == "..") || n == 1) {
        SetPossession(ctx, s, name);
        TagLineSide(ctx, n, ctx.game.flow.PuckSide);
    }
}

// Whether any of the lines from..to begins or ends with the name.
bool NamedInLines(const GameContext& ctx, int from, int to, std::string_view name) {
    for (int n = from < 1 ? 1 : from; n <= to; ++n)
        if (NamesAtAnEnd(Trim(PlayLineText(ctx, n)), name)) return true;
    return false;
}

// A passer of a goal not named yet: "to " and him, or "passes to" and him.
void NameGoalPasser(GameContext& ctx, std::string_view name, bool possessionAfterSeparator) {
    const int n = OpenLine(ctx);
    std::string& s = Line(ctx, n);
    if (ctx.dice.RollDie(10) <= 4)
        Set(s, "to ", name);
    else
        Set(s, Phrase(ctx, kPassesToKind), " ", name);
    if (possessionAfterSeparator && PlayLineText(ctx, n - 1) == "..") SetPossession(ctx, s, name);
}

void ShooterPassLine(GameContext& ctx, std::string_view shooter) {
    const int r = ctx.dice.RollDie(10);
    if (r <= 2) {
        ToOrPossession(ctx, shooter);
    } else if (r <= 5) {
        Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kPassesToKind), " ", shooter);
    } else {
        const std::string_view words = Trim(PhraseLowVariant(ctx, kReturnPass + ctx.dice.RollDie(2)));
        Set(Line(ctx, OpenLine(ctx)), words, " ", shooter);
    }
}

// The lead-in of a shot from outside the offensive zone. Returns true when the shot was a long
// shot from centre, which gets no shot line.
bool OutsideZoneLeadIn(GameContext& ctx, std::string_view shooter) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const std::string& first = g.marks.FirstPasserName;
    const std::string& second = g.marks.SecondPasserName;
    const auto& assists = g.marks.PasserSlots;
    if (g.resolution.GoalieAssist) {
        if (shooter != nar.PuckHolderName) {
            PassLink(ctx, first, shooter, LinkStart::Pass,
                     {.followChance = 40, .followNamed = true, .followNotOnOneTimer = true});
            nar.PuckHolderName = shooter;
        } else {
            nar.PressuredCarrierName = shooter;
            ctx.flowNarration.DescribeCarrierPressure(ctx);
        }
        return false;
    }
    const int longRoll = ctx.dice.RollDie(10);
    if (g.driver.ZoneAdvanceNote[0] == 0 && g.driver.ClockRunsOut &&
        (longRoll <= 7 || g.flow.PlayResult != Word::Goal)) {
        nar.Shot = ShotKind::Long;
        nar.ShotKindText = "long shot";
        if (shooter != nar.PuckHolderName) ToOrPossession(ctx, shooter);
        std::string& s = Line(ctx, OpenLine(ctx));
        const int r = ctx.dice.RollDie(10);
        Set(s, shooter,
            r <= 2   ? " lets it fly from center ice"
            : r <= 4 ? " shoots from the red line"
                     : " shoots from center ice");
        if (!g.modes.FastMode) ctx.media.LogShotForVideo(ctx);
        MarkScoringChance(ctx);
        return true;
    }
    // The holder may have left the ice since he was named.
    bool holderOnIce = false;
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = play::OnIce(g, off, pos);
        if (slot == 0) continue;
        if (ShotLinesNameOfSlot(g, off, slot) == nar.PuckHolderName ||
            Trim(play::Player(g, off, slot).ShortName) == nar.PuckHolderName)
            holderOnIce = true;
    }
    if (!holderOnIce) nar.PuckHolderName.clear();
    if (g.flow.PlayCall == Word::Shoot || shooter == nar.PuckHolderName) return false;
    if (second != nar.PuckHolderName && assists[1] > 0) {
        PassLink(
            ctx, nar.PuckHolderName, second,
            nar.PuckHolderName.empty() ? LinkStart::Possession : LinkStart::Pass,
            {.possessionAfterSeparator = true, .followChance = 20, .followTagged = true, .linkTagged = true});
        nar.PuckHolderName = second;
    }
    if (first != nar.PuckHolderName) {
        if (assists[0] < 1) return false;
        const LinkStart start = nar.PuckHolderName.empty() ? LinkStart::Possession
                                : second.empty()           ? LinkStart::To
                                                           : LinkStart::Pass;
        PassLink(ctx, second, first, start, {.followChance = 30, .followTagged = true, .linkTagged = true});
    }
    if (assists[0] > 0) {
        PassLink(ctx, first, shooter, LinkStart::Pass,
                 {.possessionAfterSeparator = true, .followChance = 40, .followNotOnOneTimer = true});
        nar.PuckHolderName = shooter;
    }
    return false;
}

// Names the passers of a goal who are not named yet, then the pass to the shooter.
void NameGoalPassers(GameContext& ctx, std::string_view shooter) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const auto& assists = g.marks.PasserSlots;
    const std::string& first = g.marks.FirstPasserName;
    const std::string& second = g.marks.SecondPasserName;
    const int count = g.pbp.PbpLineCount;
    if (g.flow.PlayResult == Word::Goal && count >= 4 && g.flow.PlayCall != Word::Shoot) {
        if (assists[0] > 0) {
            if (NamedInLines(ctx, count - 5, count, first)) return;
            NameGoalPasser(ctx, first, true);
            if (assists[1] > 0 && !NamedInLines(ctx, 1, g.pbp.PbpLineCount, second))
                NameGoalPasser(ctx, second, false);
            ShooterPassLine(ctx, shooter);
            return;
        }
        if (assists[1] > 0 && !NamedInLines(ctx, count - 5, count, second)) {
            Set(Line(ctx, OpenLine(ctx)), "to ", second);
            ShooterPassLine(ctx, shooter);
            return;
        }
    }
    if (OneManRush(g)) return;
    if (!NamesAtAnEnd(LastLine(ctx), shooter) && g.flow.PlayCall != Word::Shoot &&
        g.flow.PlayCall != Word::Penetrate && shooter != nar.PuckHolderName) {
        AddSeparator(ctx);
        const int n = OpenLine(ctx, g.flow.PuckSide);
        SetPossession(ctx, Line(ctx, n), shooter);
    }
}

// The one-timer, or the slap shot it falls back to when it cannot stand.
void OneTimerWording(GameContext& ctx, std::string& s, int n, std::string_view name, bool atPoint) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    nar.OneTimerShot = true;
    Set(s, Phrase(ctx, kOneTimer));
    if (!atPoint) {
        Set(s, name, " ", Phrase(ctx, kWithAOneTimer));
    } else {
        if (n > 2 && !NamesAtAnEnd(Trim(PlayLineText(ctx, n - 1)), name))
            Set(s, name, " ", Phrase(ctx, kWithAOneTimer));
        if (ctx.dice.RollDie(2) == 1) Set(s, name, " ", Phrase(ctx, kWithAOneTimer));
    }
    nar.Shot = ShotKind::OneTimer;
    const Word call = g.flow.PlayCall;
    const bool stands = g.flow.RushType != Word::Rush1On0 && g.ice.ActingSlot != nar.ShotPasserSlot &&
                        call != Word::Penetrate && g.resolution.StartSituation != Word::Rush &&
                        !(atPoint && (call == Word::Shoot || call == Word::PlayShoot));
    if (!stands) {
        nar.Shot = ShotKind::Slap;
        nar.OneTimerShot = false;
        Set(s, name, " ", Phrase(ctx, kShoots));
    }
}

void WristShotWording(GameContext& ctx, std::string& s, int n, std::string_view shooter, bool withPasser) {
    ctx.game.narration.Shot = ShotKind::Wrist;
    Set(s, Phrase(ctx, kSlapShot + 1));
    if (withPasser) {
        Set(s, shooter, " with a wrist shot");
        TagLineKind(ctx, n, kHardShotSound);
    }
}

// The words of the shot line by the shooter's spot.
void ShotWording(GameContext& ctx, std::string& s, int n, std::string_view name, std::string_view shooter,
                 int screens) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(
        g.ice.ChosenSlot < 0 || g.ice.ChosenSlot > 6 ? 0 : g.ice.ChosenSlot)];
    const bool withPasser = nar.ShotPasserSlot >= 1 && nar.ShotPasserSlot != g.ice.ActingSlot;
    if (spot == 1) {
        Set(s, name, " ", Phrase(ctx, kShoots));
        if (g.marks.ShotZone == 1) {
            const int r = ctx.dice.RollDie(10);
            if (r <= 3)
                Set(s, shooter, " with the wraparound shot");
            else if (r <= 5)
                Set(s, "wraparound by ", shooter);
            else
                Set(s, shooter, " with the wraparound");
        }
        TagLineKind(ctx, n, kHardShotSound);
    } else if (spot == 3) {
        const int r = ctx.dice.RollDie(10);
        if (r <= 2) {
            Set(s, Phrase(ctx, kSlapShot + ctx.dice.RollDie(2)), "!");
            if (withPasser) Set(s, shooter, " with a ", Phrase(ctx, kSlapShot + ctx.dice.RollDie(2)));
            TagLineKind(ctx, n, kHardShotSound);
        } else if (r == 3) {
            OneTimerWording(ctx, s, n, name, false);
            TagLineKind(ctx, n, kHardShotSound);
        } else {
            Set(s, name, " ", Phrase(ctx, kShoots), "!");
        }
    } else if (spot == 5) {
        const core::TeamRecord& team = play::SideTeamRecord(ctx, g.flow.PuckSide);
        if (team.SeasonYear <= kLastYearWithoutSlapShots) {
            Set(s, name, " ", Phrase(ctx, kShoots));
            if (ctx.dice.RollDie(5) == 1) WristShotWording(ctx, s, n, shooter, withPasser);
            return;
        }
        const int r = ctx.dice.RollDie(10);
        if (r == 1) {
            Set(s, name, " ", Phrase(ctx, kWindsUp));
            nar.Shot = ShotKind::Slap;
        } else if (r <= 3) {
            Set(s, Phrase(ctx, kSlapShot));
            if (withPasser) Set(s, shooter, " with a ", Phrase(ctx, kSlapShot));
            nar.Shot = ShotKind::Slap;
        } else if (r == 4) {
            OneTimerWording(ctx, s, n, name, true);
        } else if (r <= 7) {
            Set(s, name, " ", Phrase(ctx, kShoots));
        } else if (r == 8) {
            WristShotWording(ctx, s, n, shooter, withPasser);
        } else if (ctx.dice.RollDie(20) < 5 * screens + 2) {
            Set(s, name, " ", Phrase(ctx, kThroughTraffic));
        } else {
            Set(s, name, " ", Phrase(ctx, kWithASlapShot));
            nar.Shot = ShotKind::Slap;
        }
    } else {
        const int r = ctx.dice.RollDie(10);
        if (r == 1) {
            Set(s, Phrase(ctx, kWindsUp + ctx.dice.RollDie(3)));
            if (withPasser) {
                Set(s, shooter, " with a ", Phrase(ctx, kWindsUp + ctx.dice.RollDie(3)));
                TagLineKind(ctx, n, kHardShotSound);
            }
            if (ctx.dice.RollDie(5) == 1) Set(s, name, " ", Phrase(ctx, kWindsUp));
        } else if (r == 2) {
            Set(s, name, " ", Phrase(ctx, kWithASlapShot));
            nar.Shot = ShotKind::Slap;
        } else if (r == 3) {
            OneTimerWording(ctx, s, n, name, false);
        } else {
            Set(s, name, " ", Phrase(ctx, kShoots));
        }
    }
}

// The shot line with its ticker and sound.
void ShotLine(GameContext& ctx, std::string_view shooter, int screens) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const core::PlayerRecord& record = play::Player(g, off, g.ice.ActingSlot);

    bool& badAngle = g.driver.BadAngleShot;
    if (nar.ShotChancePercent < 2 * record.ScoringInRating) {
        // A rebound shot told in the same step keeps the first shot's bad angle unless its roll
        // gives one; the other test starts afresh.
        if (ctx.dice.RollDie(15) == 1) badAngle = true;
    } else {
        badAngle = ctx.dice.RollDie(40) == 1;
    }
    if (g.marks.ShotZone == 1 || g.resolution.StartSituation == Word::Rush) badAngle = false;

    // The name the line uses: none when the line before already ends with the shooter.
    std::string& name = nar.WorkText;
    name.assign(shooter);
    // Only a line of this play can carry the shot on: the play's first line names its shooter.
    if (g.pbp.PbpLineCount >= 1) TrimInPlace(Line(ctx, g.pbp.PbpLineCount));
    if (NamesAtAnEnd(Trim(PlayLineText(ctx, g.pbp.PbpLineCount)), shooter)) {
        name.clear();
    } else {
        const int firstName = ctx.dice.RollDie(10);
        const int lines = 4 + ctx.dice.RollDie(4);
        if (firstName == 1 && g.pbp.PbpLineCount >= lines) name.assign(Trim(record.FirstName));
    }

    const int n = OpenLine(ctx, 0, kShotSound);
    std::string& s = Line(ctx, n);
    if (!IsRebound(nar.Shot)) {
        nar.ShotChancePercent = play::RoundWeight(g.weights.GoalChance * 100);
        const int p = nar.ShotChancePercent;
        g.pbp.PbpLineTickers[static_cast<std::size_t>(n)] = p <= 5    ? 101
                                                            : p <= 15 ? 102
                                                            : p <= 25 ? 103
                                                                      : 104;
        if (badAngle) g.pbp.PbpLineTickers[static_cast<std::size_t>(n)] = 101;
    }
    if (badAngle) {
        Set(s, name, " ", Phrase(ctx, kBadAngle));
        if (!g.modes.FastMode) ctx.media.ShotFromBadAngle(ctx);
    } else {
        ShotWording(ctx, s, n, name, shooter, screens);
    }
    TrimInPlace(s);
    TagLineSide(ctx, n, off);
}

// A shot that comes off weakly, or a stick that gives way on it. Whether a shooter fans on the
// shot depends on his own offence.
void WeakShot(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    if (g.flow.PlayResult != Word::Goal) {
        // The rating's byte itself against the d10: only a shooter with next to no offence is
        // weak on more than the rare roll.
        const int offense = play::Player(g, off, g.ice.ActingSlot).OffenseRating;
        const int rare = ctx.dice.RollDie(60);
        const int tested = ctx.dice.RollDie(30);
        const int bar = ctx.dice.RollDie(10);
        const bool weak = rare == 1 || (tested == 1 && offense < bar);
        if (!weak) return;
        nar.Shot = ShotKind::Weak;
        const int r = ctx.dice.RollDie(250);
        std::string& s = Line(ctx, OpenLine(ctx));
        if (r == 1) {
            Set(s, Phrase(ctx, kBreaksStick));
        } else if (r <= 4 && g.flow.PlayResult == Word::Miss) {
            Set(s, Phrase(ctx, kWhiffs));
            nar.DeflectionFlags[1] = 1;
        } else {
            Set(s, Phrase(ctx, kWeakShot));
        }
    } else {
        if (ctx.dice.RollDie(500) != 1) return;
        Set(Line(ctx, OpenLine(ctx)), Phrase(ctx, kWeakShot));
        nar.Shot = ShotKind::Weak;
    }
    TagLineSide(ctx, g.pbp.PbpLineCount, off);
}

// The chance in 100 that the screener redirects the shot.
double DeflectionChance(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    auto& screener = g.driver.Screener;
    const int screenPos = screener[1];
    double c = 0;
    if (screenPos >= 1 && screenPos <= 5 && g.ice.SpotCodes[static_cast<std::size_t>(screenPos)] == 2 &&
        screener[0] > 0 && screener[0] != g.ice.ActingSlot) {
        const core::PlayerRecord& p = play::Player(g, off, screener[0]);
        c = ((p.DeflectUsage - 3) * kDeflectUsageStep + 1) * p.ScoringInRating / 2 * kDeflectScale;
    }
    if (g.flow.PlayResult == Word::Miss) c *= kMissDeflectBoost;
    const int spot = g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= 6
                         ? g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)]
                         : 0;
    const ShotKind k = nar.Shot;
    // Every die of the list is rolled, whichever of its reasons already holds.
    const int spotRoll = ctx.dice.RollDie(10);
    const int boxSeconds = 5 + ctx.dice.RollDie(5);
    const bool closeSpot = (spot >= 1 && spot <= 3) || (spot == 4 && spotRoll <= 8);
    if (play::Player(g, off, play::OnIce(g, off, 6)).BaseYear <= kLastYearWithoutDeflections || closeSpot ||
        g.flow.PlayResult == Word::Block || g.flow.PlayCall == Word::Penetrate ||
        g.driver.ShortestBoxSeconds <= boxSeconds || k == ShotKind::Deflection || IsRebound(k) ||
        k == ShotKind::WrapAround || nar.DeflectionFlags[1] == 1 ||
        g.flow.PlaySituation == Word::PenaltyShot || screener[0] == 0 || screener[1] == 0)
        c = 0;
    c *= kMissDeflectBoost;
    if (screener[0] == g.ice.ActingSlot || screener[0] == g.marks.PasserSlots[0]) {
        screener[0] = 0;
        c = 0;
    }
    const double shooting =
        play::ValidSlot(g.ice.ActingSlot) ? g.Sides.ShootingPct[off][g.ice.ActingSlot] : 0;
    if (ctx.dice.Fraction() * 0.5 > shooting) {
        c *= 0.1;
        if (ctx.dice.Fraction() * 0.5 > shooting) c *= 0.1;
    } else {
        c *= 1.25;
    }
    return c;
}

void LogDeflection(GameContext& ctx) {
    Game& g = ctx.game;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(g.log.NextPlayLogIndex())];
    e.Period = static_cast<std::uint8_t>(g.clock.CurrentPeriod);
    e.Clock = "-----";
    e.Team = TeamAbbreviation(ctx, off);
    const int edge = g.ice.SkatersOnIce[off] - g.ice.SkatersOnIce[def];
    e.Strength = g.ice.ExtraAttacker[def] == 1 ? "EN" : edge > 0 ? "PP" : edge < 0 ? "PK" : "EV";
    std::string& text = g.narration.WorkText;
    if (g.flow.PlayResult == Word::Save) {
        e.SetKind(PlayLogKind::Shot);
        Set(text, g.ice.ActingPlayerName, "(save-", ShotLinesNameOfSlot(g, def, g.ice.CurrentGoalies[def]),
            ")");
        e.Text = text;
    } else if (g.flow.PlayResult == Word::Goal) {
        e.SetKind(PlayLogKind::DeflectedGoal);
        e.Text = g.ice.ActingPlayerName;
    } else {
        e.SetKind(PlayLogKind::None);
        e.Text = "";
    }
}

// The screener redirects the shot: he becomes the shooter, the shooter and his passer the
// assists, and the result is drawn again.
void Deflect(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    auto& assists = g.marks.PasserSlots;
    auto& screener = g.driver.Screener;
    nar.PreDeflectionAssistSlots = assists;
    nar.DeflectionFlags[0] = g.ice.ActingSlot;
    const int oldFirst = assists[0];
    assists[1] = oldFirst;
    assists[0] = g.ice.ActingSlot;
    g.ice.ActingSlot = screener[0];
    if (oldFirst == screener[0]) assists[1] = 0;
    g.marks.FirstPasserName = ShotLinesNameOfSlot(g, off, assists[0]);
    g.marks.SecondPasserName = ShotLinesNameOfSlot(g, off, assists[1]);
    g.ice.ActingPlayerName = ShotLinesNameOfSlot(g, off, g.ice.ActingSlot);
    nar.Shot = ShotKind::Deflection;
    g.marks.ShotZone = 5;

    Word result = Word::Miss;
    if (ctx.dice.RollDie(10) == 1) result = Word::Save;
    if (ctx.dice.RollDie(100) <= 2 * play::Player(g, off, g.ice.ActingSlot).ScoringInRating + 7)
        result = Word::Goal;
    g.flow.PlayResult = result;
    ++nar.Deflections;
    if (result == Word::Goal) ++nar.DeflectionGoals;
    const int chanceRoll = ctx.dice.RollDie(10);
    if (result == Word::Goal || result == Word::Save || chanceRoll == 1) MarkScoringChance(ctx);

    if (ctx.dice.RollDie(2) == 1) {
        const std::string_view words = Trim(PhraseLowVariant(ctx, kDeflectsTo));
        Set(Line(ctx, OpenLine(ctx)), words, " ", g.ice.ActingPlayerName);
    }
    if (!g.modes.FastMode) ctx.media.ShotDeflected(ctx);
    ctx.shotNarration.DescribeDeflection(ctx);
    LogDeflection(ctx);
}

// A stick that breaks on a missed shot, unless a teammate on the ice already lost his.
void BreakShooterStick(GameContext& ctx, std::string_view shooter) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    if (g.flow.PlayResult != Word::Miss || nar.StickBreakOnPlay) return;
    if (ctx.dice.RollDie(50) != 1) return;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) {
        const int slot = play::OnIce(g, off, pos);
        if (slot != 0 && g.marks.NoStick[off][slot] == 1) return;
    }
    nar.StickBreakOnPlay = true;
    if (g.clock.PeriodEndMarks[0] == 1 || g.flow.GameOver) return;
    nar.StickBrokeThisPlay = true;
    ++nar.BrokenSticks;
    // The stick is the one of the shooter the line names: after a deflection, the player whose
    // shot it was.
    const int shot = nar.Shot == ShotKind::Deflection ? nar.DeflectionFlags[0] : g.ice.ActingSlot;
    if (play::ValidSlot(shot)) g.marks.NoStick[off][shot] = 1;
    const int n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    switch (ctx.dice.RollDie(12)) {
        case 1:
            s = "he lost his stick";
            break;
        case 2:
            s = "his stick shatters on the shot";
            break;
        case 3:
            Set(s, shooter, " broke his stick");
            break;
        case 4:
            Set(s, shooter, " snapped his stick");
            break;
        case 5:
            s = "his stick snapped on the shot";
            break;
        case 6:
            Set(s, shooter, " broke his stick in two");
            break;
        case 7:
            Set(s, "a broken stick for ", shooter);
            break;
        default:
            s = "he broke his stick";
            break;
    }
    if (g.pbp.PbpLineCount > 1 && !NamesAtAnEnd(s, shooter) &&
        !NamesAtAnEnd(Trim(PlayLineText(ctx, n - 1)), shooter)) {
        const int r = ctx.dice.RollDie(10);
        Set(s, shooter,
            r <= 2   ? " snapped his stick"
            : r <= 5 ? " broke his stick in two"
                     : " broke his stick");
    }
}

}  // namespace

void narration::TagLineSide(GameContext& ctx, int n, int side) {
    if (n >= 0 && n <= kPbpLineCapacity) ctx.game.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
}
void narration::CrowdReaction(GameContext& ctx) {
    if (!ctx.game.modes.FastMode && ctx.setup != nullptr && ctx.setup->SoundOn == 1)
        ctx.media.PlayCrowdReaction(ctx);
}
void narration::TagLineKind(GameContext& ctx, int n, int kind) {
    if (n >= 0 && n <= kPbpLineCapacity) ctx.game.pbp.PbpLineKinds[static_cast<std::size_t>(n)] = kind;
}

void ShotNarration::DescribeDeflection(GameContext& ctx) {
    Game& g = ctx.game;
    g.narration.DeflectionNarrated = true;
    const int n = OpenLine(ctx, g.flow.PuckSide);
    if (ctx.dice.RollDie(10) <= 4)
        Set(Line(ctx, n), g.ice.ActingPlayerName, " ", Phrase(ctx, kWithTheDeflection));
    else
        Set(Line(ctx, n), Phrase(ctx, kRedirectedBy), " ", g.ice.ActingPlayerName);
}

void ShotNarration::DescribeShot(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const int def = play::OtherSide(off);
    // The shooter as the step began; a deflection changes the acting player, not these lines.
    std::string& shooter = nar.OriginalShooterName;
    shooter = g.ice.ActingPlayerName;

    if (g.modes.ManualEntry && g.marks.ManualShotLocation > 0) g.marks.ShotZone = g.marks.ManualShotLocation;
    nar.ShotKindText.assign(ShotKindWords(nar.Shot));
    if (OneManRush(g)) nar.ShotKindText = "breakaway";
    if (g.flow.PlayCall == Word::Penetrate) nar.Shot = ShotKind::Penetration;

    if (g.ice.SkatersOnIce[def] < g.ice.SkatersOnIce[off]) {
        if (g.flow.PlayResult == Word::Save || g.flow.PlayResult == Word::Goal) ++nar.PowerPlayShotCount;
    } else if (g.ice.SkatersOnIce[def] == g.ice.SkatersOnIce[off]) {
        nar.PowerPlayShotCount = 0;
    }

    const Word situation = g.flow.PlaySituation;
    const ShotKind k = nar.Shot;
    if ((situation == Word::DefenseZone || situation == Word::NeutralZone) && !IsRebound(k) &&
        k != ShotKind::Deflection && g.flow.PlayCall != Word::Penetrate && g.flow.PlayCall != Word::Shoot &&
        (g.pbp.PbpLineCount > 0 || !NamesAtAnEnd(nar.PreviousPlayLastLine, shooter))) {
        if (OutsideZoneLeadIn(ctx, shooter)) return;
    }
    NameGoalPassers(ctx, shooter);

    // A rebound goal's second passer who was not told in the last lines gets no assist.
    if (g.flow.PlayResult == Word::Goal && nar.Shot == ShotKind::Rebound && !g.modes.ManualEntry) {
        const int count = g.pbp.PbpLineCount;
        // With no second passer there is nobody to have missed: the goal's own rules may still
        // credit a teammate the play named.
        const bool named =
            g.marks.SecondPasserName.empty() || NamedInLines(ctx, count - 6, count, g.marks.SecondPasserName);
        g.driver.SecondAssistUnseen[0] = named ? 0 : 1;
        if (!named) {
            g.marks.PasserSlots[1] = 0;
            g.marks.SecondPasserName.clear();
        }
    }
    int screens = 0;
    for (int pos = 1; pos <= 5; ++pos)
        if (g.ice.SpotCodes[static_cast<std::size_t>(pos)] == 2) ++screens;
    if (!g.modes.FastMode) ctx.media.LogShotForVideo(ctx);

    if (g.ice.ExtraAttacker[def] == 1) {
        const int n = OpenLine(ctx, off);
        Set(Line(ctx, n), shooter, " ", Phrase(ctx, kEmptyNet));
        if (ctx.dice.RollDie(2) == 1) {
            AddSeparator(ctx);
            TagLineSide(ctx, g.pbp.PbpLineCount, off);
        }
        MarkScoringChance(ctx);
        return;
    }

    ShotLine(ctx, shooter, screens);
    WeakShot(ctx);
    // The chance draws its own dice (and may clear the screener) before the roll against it.
    const double deflectChance = DeflectionChance(ctx);
    const int deflectRoll = ctx.dice.RollDie(100);
    if (!g.modes.ManualEntry && deflectRoll < deflectChance) Deflect(ctx);
    BreakShooterStick(ctx, shooter);
    MarkScoringChance(ctx);
    nar.ShotKindText.assign(ShotKindWords(nar.Shot));
}

void FlowNarration::DescribeCarrierPressure(GameContext& ctx) {
    Game& g = ctx.game;
    NarrationState& nar = g.narration;
    const int off = g.flow.PuckSide;
    const Word result = g.flow.PlayResult;
    if (OneManRush(g) || result == Word::MoveUp || result == Word::ClearSave || result == Word::ClearGoal ||
        result == Word::NoPlay || nar.EmptyNetShot || nar.ClearedOverGlass || g.driver.ClockRunsOut ||
        g.resolution.GoalieAssist || g.pbp.PbpLineCount > 2)
        return;
    std::string& carrier = nar.PressuredCarrierName;
    bool onIce = false;
    std::string& full = nar.WorkText;
    for (int pos = 1; pos <= 5 && !onIce; ++pos) {
        const int slot = play::OnIce(g, off, pos);
        if (slot == 0) continue;
        const core::PlayerRecord& p = play::Player(g, off, slot);
        Set(full, Trim(p.FirstName), " ", Trim(p.ShortName));
        onIce = carrier == ShotLinesNameOfSlot(g, off, slot) || carrier == full;
    }
    if (!onIce) carrier = ShotLinesNameOfSlot(g, off, g.ice.ActingSlot);
    const int n = OpenLine(ctx, off);
    std::string& s = Line(ctx, n);
    static constexpr std::string_view kWords[] = {
        " with the puck",          " trying to create",      " trying to make a play", " is being pressured",
        " getting pressured",      " looks for help",        " with the puck",         " in control",
        " looking to make a play", " looking to make a play"};
    Set(s, carrier, kWords[ctx.dice.RollDie(10) - 1]);
    if (Trim(carrier).empty()) Set(s, TeamName(ctx, off), " in control");
    nar.PuckHolderName = carrier;
}

}  // namespace engine
