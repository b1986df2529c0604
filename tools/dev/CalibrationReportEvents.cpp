/*
 * Appends the game-event part of a calibration report to a list of text lines, setting real-season
 * figures beside replayed ones. Small local helpers shape the repeated rows: one divides a pair of
 * pass totals by that pass's team games, one prints the raw pair, and one adds three totals
 * together first. The counters are members that must be filled before this runs; the code here
 * turns them into rows in a fixed order. Guards on divisors sit ahead of the rows that divide by
 * them, so a row and its guard have to move together.
 */
#include <string>
#include <vector>

#include "tools/dev/CalibrationReport.h"
#include "tools/dev/CalibrationReportText.h"

namespace tools {

using namespace calibration;

// The guard calls act on the member counters in place, so a guarded counter stays that way for
// later rows and for sections called afterwards. Lines are appended to out without clearing it, so
// a second call adds a second copy.
void CalibrationReport::eventsSection(std::vector<std::string>& out) {
    // Pass 1 is the real season and pass 2 the replay. Both counts are used as plain divisors
    // below, so neither may be zero. With 2460 team games, a total of 7380 prints as 3.00 per
    // game.
    const double tg1 = TeamGames[1];
    const double tg2 = TeamGames[2];
    // A two-pass row: the real total over TG1 and the replayed one over TG2.
    auto twoPass = [&out, tg1, tg2](const std::string& label, const ByPass& t, const char* picture,
                                    const std::string& then = " ") {
        out.push_back(Line().lit(label).fig(t[1] / tg1, picture).lit(then).fig(t[2] / tg2, picture).str());
    };
    // Raw totals, not divided by games, so the two columns compare directly only if both passes
    // cover about the same number of games; the "Games" row further down shows whether they do.
    auto items = [&out](const std::string& label, double a, double b) {
        out.push_back(Line().lit(label).item(a).lit(" ").item(b).str());
    };
    // Slot 0 is a filler because pass numbers index a ByPass directly. Real totals of 14, 12 and
    // 28 give 54 in slot 1, and the result can go straight into twoPass.
    auto sum3 = [](const ByPass& a, const ByPass& b, const ByPass& c) {
        return ByPass{0, a[1] + b[1] + c[1], a[2] + b[2] + c[2]};
    };

    twoPass("Power Play/G ", TotalPowerPlayGoals, "0.00");
    // Must come before the percentage, which divides by this counter. 50 goals on 250
    // opportunities then print as 20.00.
    atLeastOne(TeamPowerPlayOpportunities);
    out.push_back(Line()
                      .lit("  Power Play% ")
                      .fig(TeamPowerPlayGoals / TeamPowerPlayOpportunities * 100, "##0.00")
                      .str());
    // This divisor is not used until the "Replay Majors" row well below; the guard has to stay
    // somewhere above that row.
    atLeastOne(ReplayPenaltyTotal);
    // Kept as a lambda because the same three rows are printed again near the end, after the
    // assist figures. It captures by reference, so it reads the totals as they stand at the time
    // of the call.
    const auto events = [&] {
        twoPass("Takeaways ", TotalTakeaways, "##.0");
        twoPass("Giveaways ", TotalGiveaways, "##.0");
        twoPass("     Hits ", TotalHits, "##.0");
    };
    events();
    // Also printed twice, here and again after the empty net goals. The sums are rebuilt on each
    // call.
    const auto blocksAndHits = [&] {
        twoPass("       Blocks + Miss + Saves: ", sum3(TotalBlockedShots, TotalMissedShots, TotalSaves),
                "##.0");
        twoPass("Takeaways + Giveaways + Hits: ", sum3(TotalTakeaways, TotalGiveaways, TotalHits), "##.0");
    };
    blocksAndHits();
    out.push_back("");
    out.push_back(Line().lit("Skaters/Game: ").fig(ReplaySkaterGames / tg2, "#0.00").str());
    out.push_back("");
    out.push_back(Line().lit("Fight Instigations:").count(FightInstigationTotal).str());
    out.push_back("");
    // The three average rows divide a sum by ten and by its number of games. The added 0.1 keeps
    // the divisor above zero when there are no games and hardly moves a real average: 49200 points
    // over 820 games give 4920 / 820.1, which prints as 6.00.
    out.push_back(Line()
                      .lit("Average Goalie: ")
                      .fig(GoalieRatingPoints / 10 / (GoalieRatingGames + 0.1), "#0.00")
                      .str());
    out.push_back(Line()
                      .lit("Average Defenseman Defense: ")
                      .fig(DefenceRatingPoints / 10 / (DefenceRatingGames + 0.1), "#0.00")
                      .str());
    out.push_back(Line()
                      .lit("Average Forward Defense: ")
                      .fig(ForwardRatingPoints / 10 / (ForwardRatingGames + 0.1), "#0.00")
                      .str());
    out.push_back("");
    // The count is halved, but the share is the unhalved counter over the replay's team games.
    // With 300 OvertimeGames and 2460 team games the row shows 150 and 12.2.
    out.push_back(Line()
                      .lit("League Ties (2011-12 = 12%, 67-68 =18%) ")
                      .count(OvertimeGames / 2)
                      .lit(" ")
                      .fig(OvertimeGames / tg2 * 100, "##0.0")
                      .str());
    out.push_back("");
    // Fixed reference text, lined up with the row that follows so the replay's figures can be read
    // under it.
    out.push_back("        2015-16 Go To Overtime: 11%   Overtime Losses: 275,  Shootouts: 84  (30%)");
    // The last figure is shootouts as a share of OvertimeGames, again with 0.1 against an empty
    // divisor: 84 of 275 gives 84 / 275.1, or 30.5.
    out.push_back(Line()
                      .lit("                Go To Overtime:")
                      .fig(OvertimeGames / tg2 * 100, "##0.0")
                      .lit("    Overtime Losses:")
                      .count(OvertimeGames)
                      .lit("   Shootouts:")
                      .count(ShootoutTotal)
                      .lit("  ")
                      .fig(ShootoutTotal / (OvertimeGames + 0.1) * 100, "##0.0")
                      .str());
    out.push_back(
        Line().lit("Ties:").count(OvertimeGames).lit("  Overtime Losses:").count(OvertimeLossTotal).str());
    out.push_back("");
    out.push_back(Line()
                      .lit("Empty Net Goals (Mostly Forwards): Forwards:")
                      .count(ForwardEmptyNetGoals)
                      .lit("  Defensemen:")
                      .count(DefenceEmptyNetGoals)
                      .str());
    blocksAndHits();
    out.push_back(Line()
                      .lit("Replay Majors(11% of total) ")
                      .fig(ReplayMajors * 100 / ReplayPenaltyTotal, "##0.00")
                      .str());
    // Placed after the share of all penalties, which therefore uses the count of majors as
    // gathered, and before the misconduct share, which divides by it.
    atLeastOne(ReplayMajors);
    out.push_back(Line()
                      .lit("Replay Misconduct(12% of majors) ")
                      .fig(ReplayMisconducts * 100 / ReplayMajors, "##0.00")
                      .str());
    out.push_back("Penalties/Game");
    // The real season gets an average only, while the replay count is printed both per team game
    // and as a total.
    auto penalties = [&](const std::string& label, double realCount, double replayCount) {
        out.push_back(Line()
                          .lit(label)
                          .fig(realCount / tg1, "#0.00")
                          .lit(" ")
                          .fig(replayCount / tg2, "#0.00")
                          .lit("  Tot:")
                          .count(replayCount)
                          .str());
    };
    penalties("Minor           ", RealMinors, ReplayMinors);
    penalties("Major           ", RealMajors, ReplayMajors);
    // Fights are taken out of the majors, with each counted fight standing for one major. 900
    // majors and 700 fights leave 200, which over 2460 team games is 0.08.
    out.push_back(Line()
                      .lit("Non-Fight Major ")
                      .fig((ReplayMajors - TotalFights[2]) / tg2, "#0.00")
                      .lit("  Total:")
                      .item(ReplayMajors - TotalFights[2])
                      .str());
    penalties("Misconduct      ", RealMisconducts, ReplayMisconducts);
    penalties("Game Misconduct ", RealGameMisconducts, ReplayGameMisconducts);
    twoPass("Goalie PIM/G ", GoaliePenaltyMinutes, "0.00");
    out.push_back(Line().lit("Total Games Suspended").item(ReplayGamesSuspended).str());
    out.push_back(Line().lit("Match Penalties(goal of 10):").count(ReplayMatchPenalties).str());
    out.push_back("");
    out.push_back("");
    out.push_back(Line().lit("To Many On Ice Penalty:").count(double(counters_.TooManyMen)).str());
    out.push_back(Line()
                      .lit("Replay Penalty Shots: (Goal of 78 for modern NHL season)")
                      .item(double(counters_.PenaltyShots))
                      .str());
    out.push_back("");
    // These two are the divisors of the four offense and points rows below, after the penalty shot
    // totals.
    atLeastOne(ForwardRealTime);
    atLeastOne(DefenceRealTime);
    items("Penalty Att:", TotalPenaltyShotAttempts[1], TotalPenaltyShotAttempts[2]);
    items("Penalty Goals:", TotalPenaltyShotGoals[1], TotalPenaltyShotGoals[2]);
    out.push_back("");
    out.push_back(
        Line().lit("Offense-Forward:").fig(ForwardOffensePoints / ForwardRealTime / 10, "#0.0").str());
    out.push_back(
        Line().lit("Offense-Defense:").fig(DefenceOffensePoints / DefenceRealTime / 10, "#0.0").str());
    // Ice time is in seconds, so the factor 3600 turns points per second into points per sixty
    // minutes: 50 points in 72000 seconds print as 2.5.
    out.push_back(
        Line().lit("Points/60-Forward:").fig(ForwardAdjustedPoints / ForwardRealTime * 3600, "#0.0").str());
    out.push_back(
        Line().lit("Points/60-Defense:").fig(DefenceAdjustedPoints / DefenceRealTime * 3600, "#0.0").str());
    out.push_back("");
    // Guards the three divisors before any skater row is built.
    for (std::size_t b = 0; b < 3; ++b) belowOneToOne(SkaterBandCount[b]);
    static const char* const kSkaterBands[] = {"70+ G Skaters:", "50-69 G Skaters:", "30-49 G Skaters:"};
    // Both columns divide by the same number of players, so they show the same group in both
    // passes. Four skaters with 300 real and 292 replayed games print as 75.0 and 73.0.
    for (std::size_t b = 0; b < 3; ++b)
        out.push_back(Line()
                          .lit(kSkaterBands[b])
                          .fig(SkaterBandGames[b][1] / SkaterBandCount[b], "#0.0")
                          .lit(" ")
                          .fig(SkaterBandGames[b][2] / SkaterBandCount[b], "#0.0")
                          .str());
    out.push_back("");
    // Covers bands 0 to 3; band 4 gets a different guard when its turn comes in the loop below.
    for (std::size_t b = 0; b < 4; ++b) belowOneToOne(GoalieBandCount[b]);
    // Unlike the other goalie bands, this one also adds 0.1 to the count, which lowers the average
    // a little: two goalies with 150 games show 150 / 2.1, or 71.4.
    out.push_back(Line()
                      .lit("70+ G Goalies:")
                      .fig(GoalieBandGames[0][1] / (GoalieBandCount[0] + 0.1), "#0.0")
                      .lit(" ")
                      .fig(GoalieBandGames[0][2] / (GoalieBandCount[0] + 0.1), "#0.0")
                      .str());
    // The empty first entry stands for band 0, printed above, so that the label index matches the
    // band index.
    static const char* const kGoalieBands[] = {
        "", "50-69 G Goalies:", "30-49 G Goalies:", "10-39 G Goalies:", "  1-9 G Goalies:"};
    for (std::size_t b = 1; b < 5; ++b) {
        if (b == 4) atLeastOne(GoalieBandCount[4]);
        out.push_back(Line()
                          .lit(kGoalieBands[b])
                          .fig(GoalieBandGames[b][1] / GoalieBandCount[b], "#0.0")
                          .lit(" ")
                          .fig(GoalieBandGames[b][2] / GoalieBandCount[b], "#0.0")
                          .str());
    }
    out.push_back("");
    out.push_back(Line()
                      .lit("Deflected Shots(1.23/game)  ")
                      .fig(double(counters_.Deflections) / tg2 / 2, "#.00")
                      .lit("/G   Goals:(20%/.24)  ")
                      .fig(double(counters_.DeflectionGoals) / tg2 / 2, "#.00")
                      .lit("/G")
                      .str());
    items("     Goalie Ast:", GoalieAssists[1], GoalieAssists[2]);
    twoPass("   Goalie Ast/G:", GoalieAssists, "0.000");
    out.push_back("");
    items("    Games ", tg1, tg2);
    items("Player Games ", TotalPlayerGames[1], TotalPlayerGames[2]);
    out.push_back("");
    items("    Goals ", TotalGoals[1], TotalGoals[2]);
    items("      SOG ", TotalShots[1], TotalShots[2]);
    out.push_back(Line()
                      .lit("Shooting% ")
                      .fig(TotalGoals[1] / TotalShots[1], "#.000")
                      .lit(" ")
                      .fig(TotalGoals[2] / TotalShots[2], "#.000")
                      .str());
    twoPass("  Blocks  ", TotalBlockedShots, "##.0");
    // The divisor is still team games, so the forward and defense rows here and further down are
    // amounts per team game, not averages per player.
    twoPass("Blocks/Forward ", ForwardBlockedShots, "##.0");
    twoPass("Blocks/Defense ", DefenceBlockedShots, "##.0");
    twoPass(" Miss Net ", TotalMissedShots, "##.0");
    twoPass("    Saves ", TotalSaves, "##.0");
    out.push_back("");
    items("      Ast ", TotalAssists[1], TotalAssists[2]);
    // Both passes are guarded here because goals become a divisor in the next row. The goal and
    // shooting rows above have already read the counts as gathered.
    atLeastOne(TotalGoals[2]);
    atLeastOne(TotalGoals[1]);
    out.push_back(Line()
                      .lit(" Ast/Goal ")
                      .fig(TotalAssists[1] / TotalGoals[1], "0.00")
                      .lit(" ")
                      .fig(TotalAssists[2] / TotalGoals[2], "0.00")
                      .str());
    events();
    twoPass("Takeaways/Forwards ", ForwardTakeaways, "##.0");
    twoPass("Takeaways/Defensemen ", DefenceTakeaways, "##.0");
    atLeastOne(ForwardHits[2]);
    atLeastOne(DefenceHits[2]);
    twoPass("Hits/Forward ", ForwardHits, "##.0");
    twoPass("Hits/Defense ", DefenceHits, "##.0");
    twoPass(" Faceoffs ", TotalFaceoffsWon, "#0.0");
    out.push_back("");
    // Repeats of earlier per-game figures with three decimals, to show differences that two
    // decimals would hide.
    twoPass("     Goals/G ", TotalGoals, "0.000");
    twoPass("Power Play/G ", TotalPowerPlayGoals, "0.000");
    twoPass("Short Hand/G ", TotalShortHandedGoals, "0.000");
    items("Total Goals ", TotalGoals[1], TotalGoals[2]);
    // This rate sets the replay's power play goals against the replay's own power plays, so 500
    // goals on 2500 print as 20.0. The percentage near the top uses a separate pair of counters.
    atLeastOne(TeamReplayPowerPlays);
    out.push_back(Line()
                      .lit("Replay Power Plays ")
                      .item(TeamReplayPowerPlays)
                      .lit(" ")
                      .fig(TotalPowerPlayGoals[2] / TeamReplayPowerPlays * 100, "##0.0")
                      .lit("%")
                      .str());
    out.push_back("");
    items("Penalty Att  ", TotalPenaltyShotAttempts[1], TotalPenaltyShotAttempts[2]);
    items("Penalty Goal ", TotalPenaltyShotGoals[1], TotalPenaltyShotGoals[2]);
    out.push_back("");
    items("        PIM ", TotalPenaltyMinutes[1], TotalPenaltyMinutes[2]);
    // The parentheses matter: they ask for 42 dashes, whereas braces would build a string of two
    // characters.
    const std::string rule(42, '-');
    out.push_back(rule);
    // One is added to the shots so that a pass without shots gives zero: 1600 assists on 3199
    // shots come out at exactly one half.
    out.push_back(Line()
                      .lit("Forward AST/SOG: ")
                      .fig(ForwardAssists[1] / (ForwardShots[1] + 1), "#.00")
                      .lit(" ")
                      .fig(ForwardAssists[2] / (ForwardShots[2] + 1), "#.00")
                      .str());
    out.push_back(Line()
                      .lit("Defense AST/SOG: ")
                      .fig(DefenceAssists[1] / (DefenceShots[1] + 1), "#.00")
                      .lit(" ")
                      .fig(DefenceAssists[2] / (DefenceShots[2] + 1), "#.00")
                      .str());
    out.push_back(rule);
    out.push_back("");
}

}  // namespace tools
