// The play itself prepared: the clean slate of the branches' marks, the side of the ice, a
// pre-chosen infraction, the hit, the empty net, who was on the ice, the rush passers, the
// names of the acting player and his passers, and the last seconds of a period.
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;
using frame::NameOf;

namespace {

// The hit chance per hundred of a penalty and of a turnover, and its scaling.
constexpr double kPenaltyHitChance = 10;
constexpr double kTurnoverHitChance = 65;
// Applied to the base chances: a turnover's 65 becomes 71.5, so rolls up to 71 are hits, and a
// penalty's 10 becomes 11.
constexpr double kHitChanceScale = 1.1;

void clearBranchMarks(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    const bool manual = g.modes.ManualEntry;
    g.driver.ClockRunsOut = false;
    // Kept apart because the situation can change while the play is resolved; the last-seconds
    // rules in SetNamesAndPeriodEnd still ask where the play began.
    rs.StartSituation = g.flow.PlaySituation;
    // The order is puck side, then defending side. The penalty box reads the second entry to learn
    // who was scored on.
    g.marks.PlayStartSides = {g.flow.PuckSide, g.flow.DefendingSide};
    // Who had the puck as the play began: a turnover after his hit may have hurt him.
    g.incident.PlayStartCarrierSlot = g.ice.ActingSlot;
    g.marks.IcingCalled = false;
    g.incident.IcingLineLock = {};
    rs.ScrumNarrated = false;
    g.penalty.PenaltySeverity.clear();
    rs.CarrierName.clear();
    g.marks.SaveFollowUp = Word::Empty;
    g.narration.LoosePuckOutcome = Word::Empty;
    g.narration.SaveOutcome = Word::Empty;
    g.narration.StickBreakOnPlay = false;
    g.clock.PeriodEndMarks = {};
    g.driver.ClearDestination = Word::DefenseZone;
    g.narration.Turnover = TurnoverKind::None;
    g.participants.BlockerName.clear();
    // In manual entry these fields hold what the user entered for this play, so clearing them
    // would lose it.
    if (!manual) {
        g.participants.TakeawaySlot = 0;
        g.participants.TakeawayName.clear();
        g.participants.HitterName.clear();
    }
    g.narration.ShotHitPost = false;
    g.driver.PreviousPlayPotential = g.flow.PlayPotential;
}

void chooseSideOfIce(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    int side = dice.RollDie(2);
    // Half the time the chosen slot decides and otherwise the first die stands. As that die agrees
    // by chance half the time, a slot with a preferred side gets it in three plays of four.
    if (dice.RollDie(2) == 1) {
        const int chosen = g.ice.ChosenSlot;
        int follow = 0;
        if (chosen == 1 || chosen == 4) follow = 2;
        if (chosen == 2 || chosen == 5) follow = 1;
        // The sides are mirrored for side 2: slot 1 leads to side 2 of the ice for side 1, and to
        // side 1 for side 2.
        if (follow != 0) side = g.flow.PuckSide == 2 ? OtherSide(follow) : follow;
    }
    g.resolution.SideOfIce = side;
}

void clearInfractionMarks(Game& g) {
    g.incident.ChanceFoulInterference = g.incident.ChanceFoulSlashing = g.incident.ChanceFoulTripping = 0;
}

void preChooseInfraction(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    clearInfractionMarks(g);
    const Word r = g.flow.PlayResult;
    // Every die of the two tests is rolled, whatever the result.
    bool qualifies = false;
    const int d50 = dice.RollDie(50);
    // One turnover in fifty qualifies, and only if the defending side has more than three skaters,
    // so that it could still lose one.
    if (frame::IsTurnover(r) && d50 == 1 && g.ice.SkatersOnIce[g.flow.DefendingSide] > 3) qualifies = true;
    const int first = dice.RollDie(3);
    const int second = dice.RollDie(3);
    const double x = dice.Fraction();
    // A third of such penalties pass the first die. Then either the second die is 1 or the era
    // decides: at a factor of 2.0 the fraction must exceed 0.5, and a higher factor makes it
    // rarer.
    if (r == Word::Penalty && g.box.PenaltyEventKind == 0 && first == 1 &&
        (second == 1 || x + 1.5 > g.calibration.PenaltyEraFactor))
        qualifies = true;
    if (!qualifies) return;
    // Out of ten, interference gets three, slashing two and tripping five. This die is rolled only
    // for a play that qualified.
    const int d = dice.RollDie(10);
    if (d <= 3)
        g.incident.ChanceFoulInterference = 1;
    else if (d <= 5)
        g.incident.ChanceFoulSlashing = 1;
    else
        g.incident.ChanceFoulTripping = 1;
}

void checkHit(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const bool manual = g.modes.ManualEntry;
    const Word r = g.flow.PlayResult;
    const int D = g.flow.DefendingSide;
    int& hit = g.incident.HitThisPlay;
    hit = 0;
    if (!manual) g.participants.HitterSlot = 0;
    if (manual && g.participants.HitterSlot > 0) hit = 1;

    double h = r == Word::Penalty ? kPenaltyHitChance : frame::IsTurnover(r) ? kTurnoverHitChance : 0;
    h *= kHitChanceScale;
    // The die covers positions 1 to 5, leaving out position 6, which holds the goalie.
    const int drawn = g.ice.OnIceSlots[D][dice.RollDie(5)];
    if (!g.Sides.PlayoffGame && drawn > 0) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[D][drawn];
        const auto& real = p.stats(1);
        const auto& replay = p.stats(2);
        // The minimums keep tiny samples from steering the chance and keep zeros out of the
        // divisions below.
        if (real.Hits > 9 && replay.Hits > 9 && real.IceSeconds > 4 && replay.IceSeconds > 4) {
            // The player's hit rate in the replay is set against his real one. With equal ice
            // time, 50 hits against 40 give 1.25, which is above any limit the first test can
            // draw, so 71.5 falls to 57.2. Someone behind his real rate is raised in the same way.
            const double q = (static_cast<double>(replay.Hits) / replay.IceSeconds) /
                             (static_cast<double>(real.Hits) / real.IceSeconds);
            if (q >= 1 + 0.2 * dice.Fraction())
                h *= 0.8;
            else if (q <= 1 - 0.2 * dice.Fraction())
                h *= 1.2;
        }
    }
    if (Player(g, D, g.ice.OnIceSlots[D][6]).BaseYear <= 1975) h *= 0.75;
    const Word rush = g.flow.RushType;
    // This stands after the adjustments so that nothing can raise the chance again. The roll below
    // is at least 1, so a chance of 0 cannot succeed.
    if (g.box.DelayedPenaltyState > 0 || r == Word::MoveUp ||
        (g.flow.PlaySituation == Word::Rush &&
         (rush == Word::Rush5On1 || rush == Word::Rush4On1 || rush == Word::Rush3On1 ||
          rush == Word::Rush2On1 || rush == Word::Rush1On0)))
        h = 0;
    const bool manualHit = rs.ManualTurnoverKind == Word::HitTakeaway && r == Word::To;
    const int roll = dice.RollDie(100);
    if (manualHit || roll <= h) {
        // A hit replaces the infraction chosen beforehand, which is why preChooseInfraction has to
        // run before this check.
        clearInfractionMarks(g);
        hit = 1;
        // In manual entry a hit stands only if the user named one; a takeaway by hit still clears
        // the infraction marks but picks no hitter.
        if (manual && rs.ManualTurnoverKind != Word::Hit) hit = 0;
        if (hit == 1) ctx.participants.PickHitter(ctx);
    }
}

}  // namespace

void SetPerPlayMarks(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    // The clean slate comes first because the calls after it fill some of the same marks.
    clearBranchMarks(ctx);
    chooseSideOfIce(ctx);
    preChooseInfraction(ctx);
    checkHit(ctx);

    for (int side = 1; side <= 2; ++side)
        g.ice.ExtraAttackerOnIce[side] = g.ice.ExtraAttacker[side] == 1 ? 1 : 0;
    // Needs the loop above, which has just brought the on-ice mark into line with the extra
    // attacker.
    rs.EmptyNetPlay =
        g.ice.ExtraAttacker[g.flow.DefendingSide] * g.ice.ExtraAttackerOnIce[g.flow.DefendingSide] == 1 &&
        frame::IsShotResult(g.flow.PlayResult);
    g.flow.PowerPlaySide = g.ice.SkatersOnIce[1] > g.ice.SkatersOnIce[2]   ? 1
                           : g.ice.SkatersOnIce[2] > g.ice.SkatersOnIce[1] ? 2
                                                                           : 0;
    // Copies of the line-up as the play starts; the play itself may change the originals.
    g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
    g.marks.PreviousOnIce = g.ice.OnIceSlots;
    g.marks.NoStickAtPlayStart = g.marks.NoStick;
    if (g.flow.PlaySituation == Word::Rush) {
        // The passers are picked before the rush is described and before its carrier and leader
        // are forgotten below.
        PickRushPassers(ctx);
        ctx.flowNarration.DescribeDefendersBack(ctx);
        // The carrier belongs to the rush just told; a later rush names its own.
        g.narration.RushCarrierSlot = 0;
        g.resolution.RushLeaderSlot = 0;
    }
    g.flow.DefendingSide = OtherSide(g.flow.PuckSide);
}

// Runs after SetPerPlayMarks: it relies on the stored start situation and on the clock mark having
// been reset.
void SetNamesAndPeriodEnd(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    const bool manual = g.modes.ManualEntry;

    rs.RushPassFlagA = rs.RushPassFlagB = 0;
    rs.PlayCallText.clear();
    if (!ValidSide(g.flow.PuckSide)) {
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
    }
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    auto& assists = g.marks.PasserSlots;

    // 12: in an era of few assists many goals are scored alone.
    if (!manual) {
        const int d2 = dice.RollDie(2);
        const double r = dice.Fraction();
        // At 1.1 assists a goal the fraction must exceed 0.5, which together with the first die
        // strips about one play in four. From 1.2 upward the test no longer passes.
        if (d2 == 1 && r * 0.2 + 1 > Era(ctx, SideTeamRecord(ctx, P).SeasonYear).ProAssistsPerGoal)
            assists = {};
    }
    // No one may assist himself, and one player may not fill both places; in that case the second
    // place is kept. The names are looked up only afterwards, so they match the cleaned slots.
    if (assists[0] == g.ice.ActingSlot) assists[0] = 0;
    if (assists[1] == g.ice.ActingSlot) assists[1] = 0;
    if (assists[0] == assists[1]) assists[0] = 0;
    g.ice.ActingPlayerName = NameOf(g, P, g.ice.ActingSlot);
    g.marks.FirstPasserName = NameOf(g, P, assists[0]);
    g.marks.SecondPasserName = NameOf(g, P, assists[1]);
    g.incident.DefendingGoalieName = NameOf(g, D, g.ice.OnIceSlots[D][6]);
    rs.PuckGoalieName = NameOf(g, P, g.ice.OnIceSlots[P][6]);
    if (!manual) {
        // Without a valid player the rate is 0, and neither of the tests below can pass.
        const double goals = ValidSlot(g.ice.ActingSlot) ? g.Sides.GoalsPer60[1][P][g.ice.ActingSlot] : 0;
        if (g.flow.PlayCall == Word::Penetrate) {
            const int d10 = dice.RollDie(10);
            const double r = dice.Fraction();
            // A scorer of 2.1 goals per 60 passes when the fraction is under 0.3; with the
            // one-in-ten die that makes about 3 plays in 100 unassisted.
            if (d10 == 1 && r * 7 < goals) {
                assists = {};
                g.marks.FirstPasserName.clear();
                g.marks.SecondPasserName.clear();
                rs.RushPassFlagA = rs.RushPassFlagB = 0;
            }
        }
        const int d10 = dice.RollDie(10);
        const double r = dice.Fraction();
        // Here only the second passer goes. At a rate of 2 the fraction must be under 0.1, about
        // one play in 100.
        if (d10 == 1 && g.flow.PlaySituation != Word::Rush && r * 10 + 1 < goals) {
            assists[1] = 0;
            g.marks.SecondPasserName.clear();
            rs.RushPassFlagB = 0;
        }
    }
    // Written before the last-seconds rules, so the text keeps the result as it was called, even
    // if that changes below.
    narration::Set(rs.PlayCallText, Text(g.flow.PlayCall), ":", g.ice.ActingPlayerName, " ",
                   Text(g.flow.PlayResult));
    // Results entered by hand are not altered by the clock rules.
    if (manual) return;

    // 16: the period's last seconds.
    const int s = g.clock.PeriodSecondsLeft;
    const Word situation = g.flow.PlaySituation;
    // A reference: each change to it below changes the play's result in the game.
    Word& result = g.flow.PlayResult;
    const bool beforeLastRegulation = g.clock.CurrentPeriod < RegulationPeriods(ctx);
    bool& runsOut = g.driver.ClockRunsOut;
    // The farther from the net a shot's play starts, the earlier the clock can catch it: at most 3
    // seconds left for a shooter's chance, 5 for a rush, 7 in the offense zone, 9 in the neutral
    // zone and 11 elsewhere.
    if (frame::IsShotResult(result)) {
        bool noPlay = false;
        switch (situation) {
            case Word::OffenseShooter:
                runsOut = s <= 1 + dice.RollDie(2);
                break;
            case Word::Rush:
                runsOut = s <= 2 + dice.RollDie(3);
                break;
            case Word::OffenseZone:
                runsOut = s <= 3 + dice.RollDie(4);
                break;
            case Word::NeutralZone: {
                runsOut = s <= 4 + dice.RollDie(5);
                const int d2 = dice.RollDie(2);
                const int d3 = dice.RollDie(3);
                noPlay = s <= d2 && beforeLastRegulation && d3 == 1;
                break;
            }
            default: {
                runsOut = s <= 5 + dice.RollDie(6);
                const int d3 = dice.RollDie(3);
                const int d2 = dice.RollDie(2);
                noPlay = s <= 1 + d3 && beforeLastRegulation && d2 == 1;
                break;
            }
        }
        if (noPlay) {
            runsOut = false;
            result = Word::NoPlay;
        }
    }
    if (runsOut) {
        // The two tests work in sequence, so a goal can end as a miss: of 100 goals about 60
        // stand, 16 become saves and 24 misses. Both dice are rolled whatever the result.
        const int toSave = dice.RollDie(10);
        if (result == Word::Goal && toSave <= 4) result = Word::Save;
        const int toMiss = dice.RollDie(10);
        if (result == Word::Save && toMiss <= 6) result = Word::Miss;
    }
    // A play that began farther back needs more time to develop: 4 or 5 seconds more from the
    // defense zone, 1 or 2 from the neutral zone.
    const int extra = rs.StartSituation == Word::DefenseZone   ? 3 + dice.RollDie(2)
                      : rs.StartSituation == Word::NeutralZone ? dice.RollDie(2)
                                                               : 0;
    int c = 5, n = 6, k = 3;
    if (situation == Word::OffenseShooter) {
        c = 1, n = 3, k = 0;
    } else if (situation == Word::Rush || situation == Word::OffenseZone) {
        c = 2, n = 4, k = 1;
    } else if (situation == Word::NeutralZone) {
        c = 3, n = 4, k = 2;
    }
    // In the offense zone with 4 seconds left and a roll of 3, the limit is 5 and there is no
    // play. A shot already marked as beating the clock has 1 taken off, so 4 is not below 4 and it
    // stands.
    if (s < (c + dice.RollDie(n)) - k * (runsOut ? 1 : 0) + extra) result = Word::NoPlay;
    int a = 10, m = 3;
    if (situation == Word::OffenseShooter) {
        a = 4, m = 2;
    } else if (situation == Word::Rush) {
        a = 5, m = 2;
    } else if (situation == Word::OffenseZone) {
        a = 7, m = 3;
    } else if (situation == Word::NeutralZone) {
        a = 9, m = 3;
    }
    int& ends = g.clock.PeriodEndMarks[0];
    // In the offense zone the period ends with this play if fewer than 8 to 10 seconds are left,
    // depending on the roll.
    if (s < a + dice.RollDie(m)) ends = 1;
    if (const int d10 = dice.RollDie(10); runsOut && d10 <= 9) ends = 1;
    if (result == Word::NoPlay) ends = 1;
    // Comes last to overrule the three tests above: after a goal the period goes on.
    if (result == Word::Goal) ends = 0;

    // 17: a trailing side's last push.
    const int d3 = dice.RollDie(3);
    const int d10 = dice.RollDie(10);
    // One time in three, and only when the side with the puck trails by exactly one in the third
    // period with less than 21 to 30 seconds left. The flag keeps the line from being told again
    // while it is set.
    if (!rs.LateChanceShown && d3 == 1 && g.clock.CurrentPeriod == 3 && s < 20 + d10 &&
        g.score.SideScores[D] - g.score.SideScores[P] == 1 && situation == Word::OffenseZone) {
        rs.LateChanceShown = true;
        // Rolled only once the line is certain, so other plays use no die here. The first three
        // endings get two chances in ten each, the last one four.
        const int d = dice.RollDie(10);
        const std::string_view tail = d <= 2   ? " struggling to get a shot off"
                                      : d <= 4 ? " trying to tie it"
                                      : d <= 6 ? " trying to get a shot off"
                                               : " scrambling to get a shot off";
        narration::Set(frame::NewLine(ctx), narration::TeamName(ctx, P), tail);
    }
}

}  // namespace engine
