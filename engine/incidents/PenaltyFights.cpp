// The fight penalties of an incident: fighting majors, fight misconducts, a bench-clearing brawl
// and its penalties.
#include "engine/incidents/PenaltyFights.h"

#include <string>

#include "engine/incidents/IncidentRules.h"
#include "engine/incidents/PenaltyServing.h"
#include "engine/incidents/PenaltyTexts.h"
#include "engine/resolution/BranchSupport.h"

namespace engine::incidents {

// A rating of 4 joins on a roll of 4 to 9, six chances in nine. A rating of 10 or more cannot pass
// the first test and is left with the one in a thousand.
bool JoinsOnLaterChances(core::Dice& dice, int sportsmanship) {
    const bool again = sportsmanship <= dice.RollDie(9);
    const bool wild = dice.RollDie(1000) == 1;
    return again || wild;
}

namespace {

using incidents::AppendNumber;
using incidents::CurrentLine;
using incidents::MajorMinutes;
using incidents::NewLine;
using incidents::NewSummaryLine;
using incidents::PlayerAt;
using incidents::Trimmed;
using play::SideTeamRecord;

}  // namespace

// Index 0 of `joined` is not used. With 3 and 2 joined and one added, side 2 is behind and another
// pass follows; with 2 and 2 the brawl ends. At one a side the second test is false too, so the
// coin and the line limit alone decide there.
bool BrawlPassAgain(const PerSide<int>& joined, int lines, int d2, int added) {
    // One a side: another pass on the coin, while the play has room for lines; it ends by itself.
    if (joined[1] == 1 && joined[2] == 1 && lines < 20 && d2 == 1) return true;
    // Side 2 behind: another pass, unless this one found nobody (side 2 may have no one left).
    return joined[1] > 0 && joined[2] > 0 && joined[2] < joined[1] && added > 0;
}

namespace {

// The bench-clearing brawl: bench players of both sides join in.
void brawl(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int homeYear = SideTeamRecord(ctx, 2).SeasonYear;
    const int t = homeYear >= 1968 && homeYear <= 1973 ? 33 : homeYear >= 1974 && homeYear <= 1986 ? 28 : 5;
    // The more players already penalised, the likelier the brawl. One a side passes only when both
    // d3 come up 1, one time in nine; three or more a side pass whatever the rolls. All three dice
    // are rolled even when the first has already ruled the brawl out.
    const int d100 = dice.RollDie(100), a = dice.RollDie(3), b = dice.RollDie(3);
    if (!(d100 <= t && g.box.PenaltySides[1] >= a && g.box.PenaltySides[2] >= b && g.pbp.PbpLineCount < 21))
        return;
    // The limit of joiners is per side and at least 2: normally 2 to 4, one time in ten redrawn as
    // 2 to 6, one time in a hundred as 2 to 10. A later redraw replaces an earlier one.
    int allowed = 1 + dice.RollDie(3);
    if (dice.RollDie(10) == 1) allowed = 1 + dice.RollDie(5);
    if (dice.RollDie(100) == 1) allowed = 1 + dice.RollDie(9);
    // Counts and marks are cleared together and must stay in step, because brawlerPenalties draws
    // until it has found as many marked slots as the count says.
    g.penalty.BrawlJoinCount = {};
    for (auto& side : g.penalty.BrawlJoined) side.fill(0);

    auto onIce = [&g](int side, int slot) {
        for (int pos = 1; pos <= 6; ++pos)
            if (g.ice.OnIceSlots[side][pos] == slot) return true;
        return false;
    };
    // Each pass gives side 1 its fifty draws before side 2, since side 2 may only follow side 1's
    // number.
    for (;;) {
        int added = 0;
        for (int side = 1; side <= 2; ++side) {
            for (int draw = 0; draw < 50; ++draw) {
                // Slots are drawn with repeats, so a pass can test one player several times and
                // miss another. Fifty draws from fifty slots miss a given slot about 36 times in a
                // hundred, which is why a further pass can still find someone.
                const int slot = dice.RollDie(50);
                // The `BrawlJoined` test keeps a repeated draw from counting a player twice. The
                // last term holds side 2 to side 1's number: with 2 and 2 joined, nobody more can
                // come from side 2, and with none from side 1 nobody can come from side 2 at all.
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
                // The second chance opens only when both sides already have a joiner, and its dice
                // are rolled only after the first roll failed. A rating of 7 joins on three rolls
                // in nine at first, and about five times in nine with the second chance added.
                if (!joins && g.penalty.BrawlJoinCount[1] > 0 && g.penalty.BrawlJoinCount[2] > 0)
                    joins = JoinsOnLaterChances(dice, s);
                if (!joins) continue;
                g.penalty.BrawlJoinCount[side] += 1;
                g.penalty.BrawlJoined[side][slot] = 1;
                ++added;
                // ResolvePenalty clears this flag for each penalty it resolves, so the two lines
                // come once, ahead of the first joiner's own line, however many passes follow.
                if (g.penalty.BenchesClearingAnnounced == 0) {
                    g.penalty.BenchesClearingAnnounced = 1;
                    NewLine(g, 0).append("and the benches are clearing!");
                    NewLine(g, 0).append("..");
                }
                // The declarators are initialised from left to right, so the verb takes the first
                // roll and the noun the second. Swapping them would change the text for the same
                // sequence of dice.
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
        // Without the `added` term, a side 2 with nobody left to send would keep this loop running
        // for good.
        if (!BrawlPassAgain(g.penalty.BrawlJoinCount, g.pbp.PbpLineCount, d2, added)) break;
    }
    // A brawl needs joiners from both sides. With three from side 1 and none from side 2 both
    // counts go to zero, and fightIncident then skips brawlerPenalties; the lines already written
    // stay.
    if (g.penalty.BrawlJoinCount[1] == 0 || g.penalty.BrawlJoinCount[2] == 0) g.penalty.BrawlJoinCount = {};
}

// Charges a fighting major to each joiner and a game misconduct to one joiner a side. It relies on
// brawl having left a count above zero for both sides, which fightIncident tests before the call.
void brawlerPenalties(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    NewLine(g, 0).append("and..");
    for (int side = 1; side <= 2; ++side) {
        bool first = true;
        PerSlot<int> taken{};
        // The draws end once every joiner of the side has been taken.
        int left = g.penalty.BrawlJoinCount[side];
        // The order is random, so the joiner who is thrown out is the first one drawn here, not
        // the first who joined. The cap of 1000 ends the loop even if a marked slot is never
        // drawn.
        for (int draw = 0; draw < 1000 && left > 0; ++draw) {
            const int slot = ctx.dice.RollDie(50);
            if (g.penalty.BrawlJoined[side][slot] != 1 || taken[side][slot] == 1) continue;
            taken[side][slot] = 1;
            --left;
            core::PlayerRecord& p = PlayerAt(g, side, slot);
            g.penalty.FightingPenaltyMark[side][slot] = 1;
            // The team's minutes are added outside the loop over kinds, which runs twice for each
            // player and would double them.
            g.box.TeamPenaltyMinutes[side] += MajorMinutes(ctx);
            // Must be set before the loop, which takes both the box time and the personal minutes
            // from it.
            g.penalty.PenaltyMinutes = MajorMinutes(ctx);
            // Kind 2 books the major in the replay counters and `Stats[1]`, kind 3 in the game
            // counters and `Stats[2]`. Box time and the penalty count grow only under kind 3, so a
            // five minute major adds 300 seconds once. The marks set for both kinds are plain
            // assignments, which the second round only repeats.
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
                // The time has to be given before the next line turns it into minutes: 600 seconds
                // become 10. Those minutes go on the team's total on top of the major charged
                // above.
                giveMisconductTime(ctx, side, slot, true);
                const int minutes = g.box.MisconductSeconds[side][slot] / 60;
                g.box.TeamPenaltyMinutes[side] += minutes;
                g.penalty.MisconductThisGame[side][slot] = 1;
                // With `TooManyMen` set, the player's own minutes and misconduct counts are left
                // alone, while the team's minutes have already been charged.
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
                    // `minutes` was read before this, so clearing the time does not change what
                    // was charged. The timed misconduct ends here, and the flag below takes him
                    // out of the draw for any later brawl.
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

}  // namespace

// Kind 2 touches only the replay counter; any other kind counts the fight for this game and may
// change the fighter's tendency. Callers therefore call it once with each kind.
void addFightMajors(Game& g, int side, int slot, int kind, int count) {
    core::PlayerRecord& p = PlayerAt(g, side, slot);
    if (kind == 2) {
        p.ReplayFights = static_cast<std::uint8_t>(p.ReplayFights + count);
        return;
    }
    p.CurrentGameFights = static_cast<std::uint8_t>(p.CurrentGameFights + count);
    // A first fighting major cools a fighter down; after a third he fights no more this game.
    double& rate = g.Sides.FightTendency[1][side][slot];
    // Both tests look at the total after adding. Called with a count of 1 each time, a rate of 10
    // becomes 3 after the first fight, stays 3 after the second and is 0 from the third on.
    if (p.CurrentGameFights == 1) rate *= 0.3;
    if (p.CurrentGameFights > 2) rate = 0;
}

// The fight misconducts of one fighter (and their suspension).
void fightMisconducts(GameContext& ctx, int side, int pos, int slot) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    // A third fighting major brings misconducts even where the rules have them switched off. On
    // this early return no die is rolled.
    if (!(rules.Misconducts == 1 || g.penalty.ThirdFightMajor == 1)) return;
    if (dice.RollDie(50) == 1) g.penalty.FightMisconductMark[side][pos] = 1;
    // A `FirstFightSlots` of 0 means no first fighter is recorded for the side. Another fighter
    // than the recorded one is marked on a coin, which is rolled whatever the slots hold.
    if (const int d2 = dice.RollDie(2); g.fightIncident.FirstFightSlots[side] != 0 &&
                                        g.fightIncident.FirstFightSlots[side] != slot && d2 == 1) {
        g.penalty.FightMisconductMark[side][pos] = 1;
        if (rules.GameMisconducts == 1) g.penalty.FightGameMisconductMark[side][pos] = 1;
    }
    // Every die of the test is rolled, whatever its other terms give.
    const int d3 = dice.RollDie(3);
    // An instigator or a third major is enough alone. A merely marked fighter gets his misconduct
    // one time in three while the first period has 900 seconds or more left, and without fail
    // after that.
    const bool given = g.penalty.InstigatorMark[side][slot] == 1 || g.penalty.ThirdFightMajor == 1 ||
                       (g.penalty.FightMisconductMark[side][pos] == 1 &&
                        (d3 == 1 || g.clock.CurrentPeriod > 1 || g.clock.PeriodSecondsLeft < 900));
    if (given) {
        g.penalty.MisconductThisGame[side][slot] = 1;
        g.box.StoppageWait[side][slot] = 99;
        giveMisconductTime(ctx, side, slot, true);
    }
    bool gameMisconduct = false;
    // This does not depend on `given`: a fighter can be marked for a game misconduct and still
    // have failed the test above, for instance early in the first period.
    if (rules.GameMisconducts == 1 &&
        (g.penalty.FightGameMisconductMark[side][pos] == 1 || g.penalty.ThirdFightMajor == 1)) {
        gameMisconduct = true;
        g.penalty.GameMisconduct[side][slot] = 1;
        g.box.StoppageWait[side][slot] = 99;
        g.penalty.MisconductCalled = 1;
        // Replaces whatever giveMisconductTime set above, so a game misconduct counts as 10
        // minutes at any misconduct length.
        g.box.MisconductSeconds[side][slot] = 600;
        g.Sides.AvailableFlags[side][slot] = 1;
        const core::PlayerRecord& p = PlayerAt(g, side, slot);
        // The suspension test's dice are rolled whatever its other terms give; the last one
        // only once the others hold.
        const int d3s = dice.RollDie(3), d50 = dice.RollDie(50), d10 = dice.RollDie(10);
        // With a `MaxSportsmanship` of 3 and a d3 of 2, ratings up to 5 can be suspended. A player
        // with 5 suspensions behind him passes the next term when the d10 gives 3 or more, or on
        // the one in fifty. Then six times in ten the suspension follows.
        if (rules.Suspensions == 1 && p.SportsmanshipRating <= rules.MaxSportsmanship + d3s &&
            (d50 == 1 || p.ReplaySuspensions < 3 + d10) && dice.RollDie(100) <= 60) {
            g.penalty.SuspensionGames[side][slot] = 1;
            suspend(ctx, side, slot);
        }
    }
    // One charge covers both cases, so a fighter with a misconduct and a game misconduct is
    // charged the minutes once, from the seconds that were set last.
    if (given || gameMisconduct) {
        const int minutes = g.box.MisconductSeconds[side][slot] / 60;
        g.box.TeamPenaltyMinutes[side] += minutes;
        if (g.incident.TooManyMen == 0) addPim(PlayerAt(g, side, g.penalty.PenalizedSlot), minutes);
        g.penalty.PenaltySeverity.assign("misconduct");
        g.box.PenaltyKindCode[side][slot] = 3;
        g.box.StoppageWait[side][slot] = 99;
    }
}

// After all penalised players of a fight: brawl, fighter lines, misconducts near the fight,
// brawlers' penalties and fighting goalies.
void fightIncident(GameContext& ctx) {
    Game& g = ctx.game;
    const core::RulesRecord& rules = ctx.rules();
    core::Dice& dice = ctx.dice;
    // The brawl comes first so that its lines stand before the list of penalties. Its join counts
    // are taken up again only after the fighters on the ice have been listed.
    brawl(ctx);

    NewLine(g, 0).append(g.box.PenaltySides[1] > 1 || g.box.PenaltySides[2] > 1
                             ? "the long list of penalties.."
                             : "the penalties..");
    for (int side = 1; side <= 2; ++side) {
        bool first = true;
        for (int pos = 1; pos <= 6; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            // A slot of 0 or less is an empty position and would not name a player.
            if (g.marks.PenalizedOnIce[side][pos] != 1 || slot <= 0) continue;
            if (pos == 6 && g.ice.ExtraAttacker[side] == 0) continue;  // a fighting goalie is charged below
            const bool aggressor = pos <= 5 && g.fightIncident.AggressorMarks[side][pos] == 1;
            g.penalty.PenaltySeverity.assign("fighting");
            // An aggressor is announced with two majors and four minutes more: at a `MajorLength`
            // of 5 that makes 14.
            g.penalty.PenaltyMinutes = aggressor ? rules.MajorLength * 2 + 4 : MajorMinutes(ctx);
            g.penalty.FightingPenaltyMark[side][slot] = 1;
            // `DefendingSide` still speaks of the play just ended. ResolvePenalty sets it anew for
            // the faceoff only after this method has returned.
            const bool instigator = side == g.flow.DefendingSide && g.incident.FightInstigator == 1;
            fighterLine(ctx, side, slot);
            // Copied while the fighter's own line is current; the instigating and misconduct lines
            // below would take its place.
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
                        // Cleared last, because the branch is entered on this time being above
                        // zero and the announcement comes before it.
                        g.box.MisconductSeconds[side][slot] = 0;
                    }
                }
            }
            g.pbp.PbpLineSides[static_cast<std::size_t>(g.pbp.PbpLineCount)] = side;
        }
    }

    // Skaters who stay near the fight may get a misconduct.
    for (int side = 1; side <= 2; ++side) {
        // With as many players penalised as there are skaters on the ice, nobody is left to stand
        // near the fight.
        if (g.box.PenaltySides[side] >= g.ice.SkatersOnIce[side]) continue;
        for (int pos = 1; pos <= 5; ++pos) {
            const int slot = g.ice.OnIceSlots[side][pos];
            if (slot <= 0 || g.marks.PenalizedOnIce[side][pos] == 1) continue;
            const double fr = incidents::FightRate(g, side, slot);
            // All six dice are rolled for each skater before the test, so the sequence of draws
            // does not depend on his fight rate.
            const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction();
            const int d50 = dice.RollDie(50), d1000 = dice.RollDie(1000), d20 = dice.RollDie(20);
            // There are three ways in, each with a rare die and a random bar for the fight rate.
            // On the d50 an `r1` of 0.5 sets the bar at 20 * 0.5 + 5 = 15, so the rate must be
            // above 15. The d20 counts only with the post-whistle flag set.
            if (!((d50 == 1 && 20 * r1 + 5 < fr) || (d1000 == 1 && 5 * r2 + 1 < fr) ||
                  (d20 == 1 && g.incident.PostWhistleFightFlag == 1 && 30 * r3 + 10 <= fr)))
                continue;
            core::PlayerRecord& p = PlayerAt(g, side, slot);
            g.box.ShorthandedPenalty[side][slot] = 1;
            // The fighters' list above has already been written, so this mark does not bring him
            // in as a fighter.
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
            // Only the minutes are put back; `PenaltySeverity` stays at "misconduct" until a later
            // step writes it.
            g.penalty.PenaltyMinutes = keepMinutes;
        }
    }

    // Both counts are tested because brawl sets them to zero when one side sent nobody.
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
            // If no server is found, only the serving line and the box time are left out; the
            // goalie is still charged below.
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
                // The server sits the time and the goalie carries the record: five minutes give
                // 300 seconds here, while minutes, majors and fights go to the goalie.
                g.box.PenaltyBoxSeconds[side][server] = MajorMinutes(ctx) * 60;
            }
            g.box.TeamPenaltyMinutes[side] += 5;
            core::PlayerRecord& p = PlayerAt(g, side, goalie);
            // Same split as in brawlerPenalties: replay counters first, then the game's, with the
            // game's penalty count raised only in the second round.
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
            // Changed only after the summary line, which takes the word "fighting" from this text.
            g.penalty.PenaltySeverity.assign("major");
        }
    }
}

}  // namespace engine::incidents
