// Where the attackers stand in the offensive zone (behind the net, screening, in the slot, mid
// range, at the point), the chance each has from there, and the repair that every caller runs
// so that every position has a spot and the puck holder never stands screening.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "platform/Text.h"

namespace engine {

using namespace participants;

namespace {

enum Spot { kBehind = 1, kScreen = 2, kIn = 3, kMid = 4, kOut = 5 };

// A set-up passes the shape rules only now and then (a forward puck holder must stand behind the
// net or, rarely, at the point), so the attempts get a far larger bound than other retries.
constexpr int kMaxSetUps = 100000;
// The chance measure of an average attacker; a player's own measure is scaled by it.
constexpr double kAverageChance = 6.85;

int spotAt(const Game& g, int pos) {
    return pos >= 1 && pos <= kOnIcePositions ? g.ice.SpotCodes[static_cast<std::size_t>(pos)] : 0;
}
void setSpot(Game& g, int pos, int spot) {
    if (pos >= 1 && pos <= kOnIcePositions) g.ice.SpotCodes[static_cast<std::size_t>(pos)] = spot;
}

bool replaySteering(const GameContext& ctx) {
    const Game& g = ctx.game;
    const core::TeamRecord& a = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[g.flow.PuckSide])];
    const core::TeamRecord& d =
        ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[g.flow.DefendingSide])];
    return a.TeamKind != "D" && a.SeasonYear == d.SeasonYear && ctx.rules().AlternateReality != 1 &&
           g.driver.GoalieUsageLevel == 0 && g.driver.ShooterUsageLevel == 0;
}

int forwardSpot(GameContext& ctx, int pos, bool steering) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    const core::PlayerRecord& p = player(g, A, slot);
    const int inside = p.ScoringInRating, outside = p.ScoringOutRating;
    int spot = dice.RollDie(inside + outside == 0 ? 1 : inside + outside) <= inside ? kIn : kOut;
    if (dice.RollDie(100) <= 30) spot = kMid;
    {
        // A replayed season that scores above or below the real pace moves the player one spot.
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        const int half = dice.RollDie(2);
        const int shotsDie = dice.RollDie(20);
        const int goalsDie = dice.RollDie(10);
        if (half == 1 && steering && slot != 0 && real.ShotsOnGoal > 10 + shotsDie &&
            replay.ShotsOnGoal > 10 && real.Goals > 5 + goalsDie && replay.Goals > 5) {
            const double ratio = (static_cast<double>(replay.Goals) / replay.ShotsOnGoal) /
                                 (static_cast<double>(real.Goals) / real.ShotsOnGoal);
            if (spot >= 3 && spot <= 2 + dice.RollDie(2)) {
                if (ratio > 1 + 0.03 * dice.Fraction()) ++spot;
            } else if (spot >= 3 && spot <= 3 + dice.RollDie(2)) {
                if (1 - 0.03 * dice.Fraction() > ratio) --spot;
            }
        }
    }
    {
        const int screenDie = dice.RollDie(100);
        const int d3 = dice.RollDie(3);
        const float r = dice.Fraction();
        if (screenDie <= 30 && (d3 == 1 || 2 + 2 * r > rate(g.Sides.AssistsPer60, 1, A, slot)) &&
            dice.RollDie(5) <= p.DeflectUsage)
            spot = kScreen;
        if (dice.RollDie(10) == 1) spot = kScreen;
    }
    {
        const int d10 = dice.RollDie(10);
        const float r = dice.Fraction();
        if (d10 <= 7 && 2 + 2 * r < rate(g.Sides.AssistsPer60, 1, A, slot)) spot = kBehind;
        if (dice.RollDie(50) == 1) spot = kBehind;
    }
    return spot;
}

int defenceSpot(GameContext& ctx, int pos, bool powerPlay) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    if (dice.RollDie(100) <= 2) return kMid;
    const int d10 = dice.RollDie(10);
    const float r = dice.Fraction();
    const int d3 = dice.RollDie(3);
    const int goalsDie = dice.RollDie(10);
    const bool shooter = d10 == 1 && 5 * r + 7 <= rate(g.Sides.ShotsPer60, 1, A, slot);
    const bool pointMan = powerPlay && d3 == 1 && player(g, A, slot).Stats[0].PowerPlayGoals >= goalsDie;
    return shooter || pointMan ? kMid : kOut;
}

struct SpotCounts {
    int behind = 0, screen = 0, in = 0, mid = 0, out = 0, defenceMid = 0, forwardOut = 0;
};

SpotCounts countSpots(const Game& g, int last) {
    SpotCounts c;
    for (int p = 1; p <= last; ++p) {
        switch (spotAt(g, p)) {
            case kBehind:
                ++c.behind;
                break;
            case kScreen:
                ++c.screen;
                break;
            case kIn:
                ++c.in;
                break;
            case kMid:
                ++c.mid;
                if (p == 4 || p == 5) ++c.defenceMid;
                break;
            case kOut:
                ++c.out;
                if (p <= 3) ++c.forwardOut;
                break;
            default:
                break;
        }
    }
    return c;
}

// Whether an attempt breaks one of the shape rules; a rule with a d10 lets one in ten through.
bool rejected(GameContext& ctx, const SpotCounts& c) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const auto nineInTen = [&] { return dice.RollDie(10) <= 9; };
    if (c.behind > 2) return true;
    if (c.behind == 2 && dice.RollDie(2) == 1) return true;
    if (c.screen > 2) return true;
    if (c.screen == 0 && nineInTen()) return true;
    if (c.screen == 0 && g.flow.PlaySituation == Word::OffenseZone && dice.RollDie(2) == 1) return true;
    if (c.in > 2 || c.mid > 3 || c.out > 3 || c.defenceMid > 1 || c.forwardOut > 1) return true;
    if (c.forwardOut > 0 && nineInTen()) return true;
    if (g.ice.ChosenSlot < 0) g.ice.ChosenSlot = 3 + dice.RollDie(2);
    const int chosen = spotAt(g, g.ice.ChosenSlot);
    const bool shooter = g.flow.PlaySituation == Word::OffenseShooter;
    if (chosen == kScreen) return true;
    if (!shooter && chosen == kIn) return true;
    if (!shooter && g.ice.ChosenSlot <= 3 && chosen == kMid) return true;
    if (g.flow.PlayCall != Word::Pass && g.flow.PlaySituation == Word::OffenseZone) {
        switch (g.tactics.SideOffensiveSystem[g.flow.PuckSide]) {
            case 1:  // point emphasis
                if (c.behind > 0 && nineInTen()) return true;
                if (c.screen != 1 && nineInTen()) return true;
                if (c.out != 3 && nineInTen()) return true;
                break;
            case 2:  // cycle low
                if (c.behind == 0 && nineInTen()) return true;
                if (c.out > 2 && nineInTen()) return true;
                break;
            case 3:  // defensive
                if (c.behind > 0 && nineInTen()) return true;
                if (c.screen > 0 && nineInTen()) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

void buildManpowerText(Game& g) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%d-%d", g.ice.SkatersOnIce[1] + g.ice.ExtraAttacker[1],
                                g.ice.SkatersOnIce[2] + g.ice.ExtraAttacker[2]);
    g.flow.StrengthText.assign(buf, static_cast<std::size_t>(n > 0 ? n : 0));
}

int leadingDigit(std::string_view text) {
    text = platform::TrimSpacesView(text);
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    const int d = text[0] - '0';
    return d == 6 ? 5 : d;
}

// A rink template drawn until one shows this unit as assigned; the spots then follow it.
// When none fits within the bounded draws the spots stay as assigned.
void alignWithTemplate(GameContext& ctx) {
    Game& g = ctx.game;
    if (ctx.templates == nullptr || ctx.templates->DisplayTemplateCount < 1) return;
    const int n = leadingDigit(g.flow.StrengthText);
    for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
        const core::DisplayTemplateRecord& t =
            ctx.templates->at(ctx.dice.RollDie(ctx.templates->DisplayTemplateCount));
        const bool six = g.ice.ChosenSlot == 6;
        const bool fits = WordFromText(platform::TrimSpacesView(t.PlayBox)) == Word::Offense &&
                          (g.ice.ChosenSlot == t.PuckCarrier || six) && leadingDigit(t.Manpower) >= n &&
                          (six || (g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= 5 &&
                                   spotAt(g, g.ice.ChosenSlot) ==
                                       t.PlaceAreas[static_cast<std::size_t>(g.ice.ChosenSlot - 1)]));
        if (!fits) continue;
        for (int p = 1; p <= 5; ++p) setSpot(g, p, t.PlaceAreas[static_cast<std::size_t>(p - 1)]);
        return;
    }
}

int chanceStars(GameContext& ctx, int pos, int unitPowerPlayGoals, bool steering) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    const int slot = slotAt(g, A, pos);
    const core::PlayerRecord& p = player(g, A, slot);
    const double shots = rate(g.Sides.ShotsPer60, 1, A, slot);
    const double shots2 = rate(g.Sides.ShotsPer60, 2, A, slot);
    const int ppg = p.Stats[0].PowerPlayGoals;
    const int spot = spotAt(g, pos);
    const bool powerPlay = g.ice.SkatersOnIce[A] > g.ice.SkatersOnIce[D];

    double q = 0.7 * shots + rate(g.Sides.AssistsPer60, 1, A, slot) + 1.8;
    if (dice.RollDie(3) == 1) q = kAverageChance;
    {
        const int d2 = dice.RollDie(2);
        const float r = dice.Fraction();
        if (d2 == 1 && 5 * r + 7 < shots) q *= 0.7;
    }
    double S = q / kAverageChance * (dice.Fraction() + 1.6);
    if (pos == 4 || pos == 5) {
        S *= 0.9;
        if (powerPlay) {
            S *= 1.5;
        } else if (p.BaseYear >= 1970 + dice.RollDie(10)) {
            S *= 0.7;
        }
    } else {
        S *= 1.15;
    }
    if (spot == kOut) S += dice.Fraction();
    const int edge = g.ice.SkatersOnIce[A] - g.ice.SkatersOnIce[D];
    if (edge == 1) S *= 1.1;
    if (edge == 2) S *= 1.8;
    if (pos == 4 || pos == 5) {
        const int d3 = dice.RollDie(3);
        const float r = dice.Fraction();
        const int goalsDie = dice.RollDie(3);
        if (d3 == 1 && 4 * r + 8 <= shots && (ppg >= goalsDie || unitPowerPlayGoals == 0)) S += 1;
        if (powerPlay) {
            if (ppg >= dice.RollDie(10)) S *= 1 + dice.Fraction();
            {
                const int t = dice.RollDie(5), few = dice.RollDie(3);
                if (unitPowerPlayGoals >= t && ppg < few) S *= dice.Fraction();
            }
            if (p.PlaysDefense != 1 && ppg >= dice.RollDie(7)) S *= 1 + dice.Fraction();
        }
    }
    for (int dp = 1; dp <= 5; ++dp) {
        const int defender = slotAt(g, D, dp);
        if (defender == 0 || dice.RollDie(10) != 1) continue;
        const int rating = player(g, D, defender).DefenseRating;
        if (rating >= 50 + dice.RollDie(50)) S *= 0.8;
        if (rating <= 20 + dice.RollDie(30)) S *= 1.2;
    }
    {
        const int shotsDie = dice.RollDie(50);
        if (p.ShotAggressiveness == 3 && steering && slot != 0 && p.Stats[0].ShotsOnGoal > 50 + shotsDie &&
            p.Stats[0].GamesPlayed * rate(g.Sides.IceMinutesPerGame, 1, A, slot) > 0 && shots > 0 &&
            shots2 > 0) {
            if ((1 + 0.1 * dice.Fraction()) * shots < shots2) S *= dice.Fraction();
            if ((1 - 0.1 * dice.Fraction()) * shots > shots2) S *= dice.Fraction() + 1;
        }
    }
    S = S + dice.Fraction() - dice.Fraction();
    if (dice.RollDie(10) == 1) S = S + dice.Fraction() - dice.Fraction();
    if (dice.RollDie(20) == 1) S = S + dice.Fraction() - dice.Fraction();
    if (StartsWith(g.flow.PlaySituation, WordHead::Offense) && slot != 0 && slot == g.marks.PasserSlots[0] &&
        dice.RollDie(10) <= 8) {
        S *= 0.2;
        if (S > 1 && dice.RollDie(2) == 1) S = 1;
    }
    int stars = static_cast<int>(platform::IntPart(S + 0.5));
    if (edge == 2 && dice.RollDie(3) == 1) {
        if (stars == 0 && (spot == kMid || spot == kOut)) stars = 1;
        if (spot == kOut) {
            const int d2 = dice.RollDie(2), d5 = dice.RollDie(5);
            if (stars < d2 && d5 == 1) ++stars;
        }
    }
    stars = stars < 0 ? 0 : (stars > 3 ? 3 : stars);
    if (noStick(g, A, slot) || spot == kBehind || spot == kScreen) stars = 0;
    return stars;
}

}  // namespace

void AssignZoneSpots(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.modes.AnalysisMode == 1 || g.start.NetClient) return;
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    if (!validSide(A) || !validSide(D)) return;
    int unitPowerPlayGoals = 0;
    for (int p = 1; p <= 5; ++p) unitPowerPlayGoals += player(g, A, slotAt(g, A, p)).Stats[0].PowerPlayGoals;
    g.participants.ChosenTemplate = 0;
    const bool steering = replaySteering(ctx);
    const bool powerPlay = g.ice.SkatersOnIce[A] > g.ice.SkatersOnIce[D];
    const bool extra = g.ice.ExtraAttackerOnIce[A] * g.ice.ExtraAttacker[A] == 1;

    // Attempts are drawn until one passes every shape rule; should none pass in time, the last
    // attempt stands and the repair below makes it usable.
    for (int tryNo = 1; tryNo <= kMaxSetUps; ++tryNo) {
        g.ice.SpotCodes.fill(0);
        for (int p = 1; p <= 3; ++p) setSpot(g, p, forwardSpot(ctx, p, steering));
        for (int p = 4; p <= 5; ++p) setSpot(g, p, defenceSpot(ctx, p, powerPlay));
        if (extra) setSpot(g, 6, kOut);
        if (g.flow.PlaySituation == Word::OffenseShooter && spotAt(g, g.ice.ChosenSlot) >= 1 &&
            spotAt(g, g.ice.ChosenSlot) <= 3)
            setSpot(g, g.ice.ChosenSlot, 3 + dice.RollDie(2));
        if (g.marks.FaceoffDrawShot == 1)
            setSpot(g, g.ice.ChosenSlot, g.participants.DrawChoice == Word::DrawForward ? kBehind : kOut);
        if (!rejected(ctx, countSpots(g, extra ? 6 : 5))) break;
    }
    buildManpowerText(g);
    alignWithTemplate(ctx);
    setSpot(g, 6, kOut);
    const int last = extra ? 6 : 5;
    for (int p = 1; p <= last; ++p)
        g.participants.ChanceStars[static_cast<std::size_t>(p)] =
            chanceStars(ctx, p, unitPowerPlayGoals, steering);
    g.marks.ZoneEntryCarrier = g.flow.PlaySituation == Word::OffenseZone ? g.ice.ActingSlot : 0;
    ctx.participants.SetSpotPhrases(ctx);
    if (noZoomTarget(g) && g.modes.FastMode == 0) ctx.participants.FillPlayCallList(ctx);
    ctx.participants.PickCoveringDefender(ctx);
}

void SetSpotPhrases(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool shooter = g.flow.PlaySituation == Word::OffenseShooter;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        int spot = spotAt(g, p);
        if (spot == 0 || spot > 6 || (p == g.ice.ChosenSlot && spot == kScreen))
            setSpot(g, p, 3 + dice.RollDie(2));
        setSpot(g, 6, kOut);
        spot = spotAt(g, p);
        if (shooter &&
            (spot == 0 || spot > 6 || (p == g.ice.ChosenSlot && (spot == kBehind || spot == kScreen))))
            setSpot(g, p, 3 + dice.RollDie(2));
    }
}

}  // namespace engine
