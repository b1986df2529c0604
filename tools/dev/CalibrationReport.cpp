#include "tools/dev/CalibrationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/teamload/TeamLoad.h"
#include "platform/Bytes.h"
#include "platform/Numbers.h"

namespace tools {

namespace {

// Team counters kept in the team record's block of game counters (file offsets 1154 and 1158).
constexpr std::size_t kPowerPlayOpportunitiesAt = 1154 - 1114;
constexpr std::size_t kPowerPlayGoalsAt = 1158 - 1114;
// Real penalty minutes per play of the "total plays" figure.
constexpr double kPimPerPlay = 2.54;
// Assists per goal the adjusted points are scaled to.
constexpr double kAssistsPerGoalBase = 1.7;
// Rate tables: skaters with more real minutes than this; shooting also needs more shots; goalies
// need this many saves; sportsmanship rows need this many seconds.
constexpr double kRateMinutes = 100;
constexpr int kRateShots = 9;
constexpr int kRateSaves = 100;
constexpr double kSportsmanshipSeconds = 100;
constexpr std::size_t kShotKinds = 5;
// Usage bands by real seconds per (games + 1).
constexpr double kUsageBand20 = 1200;
constexpr double kUsageBand15 = 900;
constexpr double kUsageBand10 = 600;
// Player years the offence figures accept (a damaged year reads no era record).
constexpr int kFirstOffenceYear = 1901;
constexpr int kLastOffenceYear = 2099;
// The rules' era setting n (from 2) stands for the year n + 1918.
constexpr int kGameEraYearBase = 1918;

// A count turned into text: a blank before a number not negative, and a fraction without its
// leading zero (0.5 gives " .5").
std::string countText(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return platform::NumText(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", std::fabs(v));
    std::string s = buf;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return (v < 0 ? "-" : " ") + s;
}

// One report line built item by item, as the report's print statements write them.
class Line {
public:
    Line& lit(const std::string& s) {
        s_ += s;
        return *this;
    }
    Line& fig(double v, const char* picture) {
        s_ += platform::FormatNumber(v, picture);
        return *this;
    }
    Line& count(double v) {
        s_ += countText(v);
        return *this;
    }
    // A number as a print item of its own: its text and one blank.
    Line& item(double v) {
        s_ += countText(v) + " ";
        return *this;
    }
    Line& tab(std::size_t column) {
        if (s_.size() < column - 1) s_.resize(column - 1, ' ');
        return *this;
    }
    std::string str() const { return s_; }

private:
    std::string s_;
};

// A quotient whose divisor the report leaves unguarded (real games of a position in a league
// without real statistics): 0 instead of an undefined figure.
double ratio(double a, double b) { return b == 0 ? 0 : a / b; }

void atLeastOne(double& v) {
    if (v == 0) v = 1;
}
void belowOneToOne(double& v) {
    if (v < 1) v = 1;
}

// The last `width` characters of the text with blanks before it.
std::string rightAligned(const std::string& s, std::size_t width) {
    const std::string padded = std::string(width, ' ') + s;
    return padded.substr(padded.size() - width);
}

std::int16_t teamCounter(const core::TeamRecord& t, std::size_t at) {
    return platform::getI16(t.GameCounters.data(), at);
}

}  // namespace

int RealGamesBand(int g) {
    if (g >= 70) return 0;
    if (g >= 50) return 1;
    if (g >= 30) return 2;
    if (g >= 10) return 3;
    if (g >= 1) return 4;
    return -1;
}

CalibrationReport::CalibrationReport(const core::EraTable& era, int team1Year, int gameEra,
                                     ProgramGameCounters counters)
    : era_(era), team1Year_(team1Year), gameEra_(gameEra), counters_(counters) {}

CalibrationReport::SlotUsage CalibrationReport::SlotUsage::fromSide1(const core::GameSides& sides) {
    SlotUsage u;
    for (std::size_t kind = 1; kind <= 2; ++kind) {
        u.Estimated[kind] = sides.IceMinutesPerGame[kind][1];
        u.EvenStrength[kind] = sides.EvenMinutesPerGame[kind][1];
        u.PowerPlay[kind] = sides.PowerPlayMinutesPerGame[kind][1];
        u.PenaltyKill[kind] = sides.ShortHandedMinutesPerGame[kind][1];
    }
    return u;
}

void CalibrationReport::addTeam(int teamNumber, const core::TeamRecord& team, Slots& slots,
                                const SlotUsage& usage) {
    TeamPowerPlayOpportunities += teamCounter(team, kPowerPlayOpportunitiesAt);
    TeamPowerPlayGoals += teamCounter(team, kPowerPlayGoalsAt);
    OvertimeGames += team.ReplayTies + team.ReplayOvertimeLosses;
    OvertimeLossTotal += team.ReplayOvertimeLosses;
    ShootoutTotal += team.ShootoutWins;
    for (int pass = 1; pass <= 2; ++pass) {
        for (int slot = 1; slot <= core::kRosterSlots; ++slot) {
            if (slot == 1) {
                TeamGames[static_cast<std::size_t>(pass)] +=
                    pass == 1
                        ? era_.forYear(team.SeasonYear).ProGames
                        : team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses;
            }
            core::PlayerRecord& p = slots[static_cast<std::size_t>(slot)];
            if (p.TeamNumber != teamNumber) continue;
            if (pass == 2 && slot == 1) TeamReplayPowerPlays += team.SeasonCounters737[0];
            core::StatBlockRecord& real = p.Stats[0];
            if (real.IceSeconds == 0)
                real.IceSeconds = static_cast<std::int32_t>(platform::RoundHalfEven(
                    real.GamesPlayed * usage.Estimated[1][static_cast<std::size_t>(slot)] * 60.0));
            gather(pass, p, era_);
            gatherPositions(pass, p, usage, static_cast<std::size_t>(slot));
            gatherRates(pass, p, usage, static_cast<std::size_t>(slot));
        }
    }
}

void CalibrationReport::gather(int pass, const core::PlayerRecord& p, const core::EraTable& era) {
    const auto k = static_cast<std::size_t>(pass);
    const core::StatBlockRecord& b = p.Stats[k - 1];
    const core::StatBlockRecord& real = p.Stats[0];
    const core::StatBlockRecord& replay = p.Stats[1];
    const bool goalie = p.PlaysGoal == 1;
    const bool defence = p.PlaysDefense == 1;

    // Frame: shifts of skaters, and the totals every section shares.
    if (pass == 2 && !goalie) {
        (defence ? DefenceShifts : ForwardShifts) += replay.Shifts;
        (defence ? DefenceMinutes : ForwardMinutes) += replay.IceSeconds / 60.0;
    }
    TotalShots[k] += b.ShotsOnGoal;
    TotalGoals[k] += b.Goals;
    TotalAssists[k] += b.Assists;

    // Scoring, shooting and power play.
    TotalPenaltyMinutes[k] += b.PenaltyMinutes;
    TotalPowerPlayGoals[k] += b.PowerPlayGoals;
    TotalShortHandedGoals[k] += b.ShortHandedGoals;
    TotalMissedShots[k] += b.MissedShots;
    TotalBlockedShots[k] += b.BlockedShots;
    TotalPlays[k] += b.ShotsOnGoal + b.BlockedShots + b.MissedShots + b.Takeaways + b.Giveaways +
                     b.PenaltyMinutes / kPimPerPlay;
    TotalFights[k] += pass == 1 ? p.RealFights : p.ReplayFights;
    (defence ? DefencePowerPlayGoals : ForwardPowerPlayGoals)[k] += b.PowerPlayGoals;
    if (pass == 2) {
        ReplayPowerPlayShots += p.PowerPlayShots[core::PlayerRecord::pairIndex(2)];
        ReplayPlayerPowerPlayGoals += replay.PowerPlayGoals;
    }

    if (!goalie) {
        if (pass == 2) {  // forwards and defencemen, real and replayed together
            ByPass& shots = defence ? DefenceShots : ForwardShots;
            ByPass& goals = defence ? DefenceGoals : ForwardGoals;
            ByPass& assists = defence ? DefenceAssists : ForwardAssists;
            for (std::size_t kind = 1; kind <= 2; ++kind) {
                shots[kind] += p.Stats[kind - 1].ShotsOnGoal;
                goals[kind] += p.Stats[kind - 1].Goals;
                assists[kind] += p.Stats[kind - 1].Assists;
            }
        }
    }

    // Events, penalties, ratings and bands.
    TotalTakeaways[k] += b.Takeaways;
    TotalGiveaways[k] += b.Giveaways;
    TotalHits[k] += b.Hits;
    TotalSaves[k] += b.Saves;
    TotalFaceoffsWon[k] += b.FaceoffsWon;
    TotalPlayerGames[k] += b.GamesPlayed;
    TotalPenaltyShotAttempts[k] += b.PenaltyShotAttempts;
    TotalPenaltyShotGoals[k] += b.PenaltyShotGoals;
    (defence ? DefenceTakeaways : ForwardTakeaways)[k] += b.Takeaways;
    (defence ? DefenceHits : ForwardHits)[k] += b.Hits;
    (defence ? DefenceBlockedShots : ForwardBlockedShots)[k] += b.BlockedShots;
    if (goalie) {
        GoaliePenaltyMinutes[k] += b.PenaltyMinutes;
        GoalieAssists[k] += b.Assists;
    }
    if (pass == 2) {
        if (p.PlaysGoal == 0) ReplaySkaterGames += replay.GamesPlayed;
        FightInstigationTotal += p.SeasonFightCount;
        (defence ? DefenceEmptyNetGoals : ForwardEmptyNetGoals) += replay.EmptyNetGoals;
        ReplayMinors += p.ReplayMinors;
        ReplayMajors += p.ReplayMajors;
        ReplayMisconducts += p.ReplayMisconducts;
        ReplayGameMisconducts += p.ReplayGameMisconducts;
        ReplayMatchPenalties += p.ReplayMatchPenalties;
        ReplayPenaltyTotal += p.ReplayMajors + p.ReplayMinors + p.ReplayMatchPenalties + p.ReplayMisconducts;
        ReplayGamesSuspended += p.ReplaySuspensions;
    } else {
        RealMinors += p.RealMinors;
        RealMajors += p.RealMajors;
        RealMisconducts += p.RealMisconducts;
        RealGameMisconducts += p.RealGameMisconducts;
        if (p.PlaysGoal == 0 && p.BaseYear >= kFirstOffenceYear && p.BaseYear <= kLastOffenceYear) {
            const double adjusted =
                real.Goals + real.Assists * era.forYear(p.BaseYear).ProAssistsPerGoal / kAssistsPerGoalBase;
            (defence ? DefenceOffensePoints : ForwardOffensePoints) +=
                p.OffenseRating * double(real.IceSeconds);
            (defence ? DefenceRealTime : ForwardRealTime) += real.IceSeconds;
            (defence ? DefenceAdjustedPoints : ForwardAdjustedPoints) += adjusted;
        }
    }
    // Ratings weighted by real games, the same figures in both passes.
    if (goalie) {
        GoalieRatingGames += real.GamesPlayed;
        GoalieRatingPoints += real.GamesPlayed * double(p.GoalieRating);
    }
    if (defence) {
        DefenceRatingGames += real.GamesPlayed;
        DefenceRatingPoints += real.GamesPlayed * double(p.DefenseRating);
    } else if (p.PlaysGoal == 0) {
        ForwardRatingGames += real.GamesPlayed;
        ForwardRatingPoints += real.GamesPlayed * double(p.DefenseRating);
    }
    const int band = RealGamesBand(real.GamesPlayed);
    if (band >= 0 && (goalie || band <= 2)) {
        const auto bi = static_cast<std::size_t>(band);
        if (pass == 1) (goalie ? GoalieBandCount : SkaterBandCount)[bi] += 1;
        (goalie ? GoalieBandGames : SkaterBandGames)[bi][k] += b.GamesPlayed;
    }
}

void CalibrationReport::gatherPositions(int pass, const core::PlayerRecord& p, const SlotUsage& usage,
                                        std::size_t slot) {
    const auto k = static_cast<std::size_t>(pass);
    const core::StatBlockRecord& b = p.Stats[k - 1];
    const core::StatBlockRecord& real = p.Stats[0];
    // The real average counts games plus one, so a player without games still has one.
    const double average = real.IceSeconds / (real.GamesPlayed + 1.0);
    if (p.PlaysGoal == 0) {
        // A skater counts once for every position he plays.
        const std::uint8_t flags[5] = {0, p.PlaysLeftWing, p.PlaysCenter, p.PlaysRightWing, p.PlaysDefense};
        const int band = average >= kUsageBand20   ? 0
                         : average >= kUsageBand15 ? 1
                         : average >= kUsageBand10 ? 2
                                                   : -1;
        for (std::size_t pos = 1; pos <= 4; ++pos) {
            if (flags[pos] != 1) continue;
            PositionShots[pos][k] += b.ShotsOnGoal;
            PositionGames[pos][k] += b.GamesPlayed;
            PositionGoals[pos][k] += b.Goals;
            PositionAssists[pos][k] += b.Assists;
            PositionPenaltyMinutes[pos][k] += b.PenaltyMinutes;
            PositionEvenStrengthMinutes[pos][k] += b.GamesPlayed * double(usage.EvenStrength[k][slot]);
            PositionPowerPlayMinutes[pos][k] += b.GamesPlayed * double(usage.PowerPlay[k][slot]);
            PositionPenaltyKillMinutes[pos][k] += b.GamesPlayed * double(usage.PenaltyKill[k][slot]);
            if (band >= 0) {
                UsageBandMinutes[static_cast<std::size_t>(band)][pos][k] += b.IceSeconds / 60.0;
                UsageBandGames[static_cast<std::size_t>(band)][pos][k] += b.GamesPlayed;
            }
        }
    }
    const double minutes = average / 60;
    if (p.PlaysDefense == 1) {
        const auto band = static_cast<std::size_t>(std::min<long long>(platform::IntPart(minutes + 0.5), 30));
        DefenceIceTimeMinutes[band][k] += b.IceSeconds / 60.0;
        DefenceIceTimeGames[band][k] += b.GamesPlayed;
    } else if (p.PlaysGoal == 0) {
        const long long band = 3 * platform::IntPart(minutes / 3 + 0.5);
        if (band <= 30) {
            ForwardIceTimeMinutes[static_cast<std::size_t>(band)][k] += b.IceSeconds / 60.0;
            ForwardIceTimeGames[static_cast<std::size_t>(band)][k] += b.GamesPlayed;
        }
    }
}

std::vector<std::string> CalibrationReport::lines() {
    // End of gathering: the divisors that are made at least 1 before anything is written.
    atLeastOne(TeamGames[1]);
    atLeastOne(TeamGames[2]);
    for (std::size_t pos = 1; pos <= 4; ++pos) {
        atLeastOne(PositionShots[pos][1]);
        atLeastOne(PositionShots[pos][2]);
    }
    std::vector<std::string> out;
    for (std::size_t band = 1; band <= 30; ++band)
        for (std::size_t k = 1; k <= 2; ++k) {
            atLeastOne(ForwardIceTimeGames[band][k]);
            atLeastOne(DefenceIceTimeGames[band][k]);
        }
    header(out);
    scoringSection(out);
    eventsSection(out);
    positionSection(out);
    rateSection(out);
    return out;
}

void CalibrationReport::header(std::vector<std::string>& out) const {
    out.push_back(" ");
    if (ForwardShifts > 0 && DefenceShifts > 0) {
        out.push_back(
            Line().lit("Forward Shift Average Time :").fig(60 * ForwardMinutes / ForwardShifts, "#0").str());
        out.push_back(
            Line().lit("Defense Shift Average Time :").fig(60 * DefenceMinutes / DefenceShifts, "#0").str());
    }
    out.push_back("");
    out.push_back("Alt-L Uses era data!");
}

void CalibrationReport::scoringSection(std::vector<std::string>& out) {
    const int eraYear = gameEra_ != 0 ? gameEra_ + kGameEraYearBase : team1Year_;
    const core::EraRecord& e = era_.forYear(eraYear);
    const double tg1 = TeamGames[1];
    const double tg2 = TeamGames[2];
    auto pair = [&out](const std::string& label, double a, const char* pa, const std::string& then, double b,
                       const char* pb, const std::string& end = {}) {
        out.push_back(Line().lit(label).fig(a, pa).lit(then).fig(b, pb).lit(end).str());
    };

    // The replay against the era.
    pair("        SOG/G ", e.ProGoalsPerGame / (1 - e.ProSavePct / 100), "##.00", "  ", TotalShots[2] / tg2,
         "#0.00", "   Real SOG is from HKERA");
    pair("      Goals/G ", e.ProGoalsPerGame, "0.00", " ", TotalGoals[2] / tg2, "0.00");
    pair("      PIM/G ", e.ProPimPerGame / 2, "0.00", " ", TotalPenaltyMinutes[2] / tg2, "0.00");
    pair(" Shooting% ", 1 - e.ProSavePct / 100, "#.00", " ", TotalGoals[2] / TotalShots[2], "#.00");
    pair("Power Play/G ", e.ProPowerPlayPct, "0.000", " ", TotalPowerPlayGoals[2] / tg2, "0.000");
    out.push_back(Line().lit("Power Play SOG/G ").fig(ReplayPowerPlayShots / tg2, "0.000").str());
    atLeastOne(TeamPowerPlayOpportunities);
    out.push_back(Line()
                      .lit(" Power Play% ")
                      .fig(TeamPowerPlayGoals / TeamPowerPlayOpportunities * 100, "##0.00")
                      .str());
    out.push_back("");

    // The real season against the replay.
    pair("  Power Play Goals-Forwards ", ForwardPowerPlayGoals[1] / tg1, "0.00", " ",
         ForwardPowerPlayGoals[2] / tg2, "0.00");
    pair("Power Play Goals-Defensemen ", DefencePowerPlayGoals[1] / tg1, "0.00", " ",
         DefencePowerPlayGoals[2] / tg2, "0.00");
    out.push_back("");
    auto forwardSum = [this](const std::array<ByPass, 5>& t, std::size_t k) {
        return t[1][k] + t[2][k] + t[3][k];
    };
    Line sog;
    sog.lit("SOG/G Forwards: ")
        .fig(forwardSum(PositionShots, 1) / forwardSum(PositionGames, 1), "0.00")
        .lit("  ");
    atLeastOne(PositionGames[1][2]);
    sog.fig(forwardSum(PositionShots, 2) / forwardSum(PositionGames, 2), "0.00");
    out.push_back(sog.str());
    pair(" SOG/G Defense: ", ratio(PositionShots[4][1], PositionGames[4][1]), "0.00", "  ",
         PositionShots[4][2] / (PositionGames[4][2] + 0.1), "0.00");
    pair("        SOG/G ", TotalShots[1] / tg1, "##.00", "  ", TotalShots[2] / tg2, "#0.00");
    pair("      Goals/G ", TotalGoals[1] / tg1, "0.00", " ", TotalGoals[2] / tg2, "0.00");
    belowOneToOne(ForwardShots[1]);
    pair("  Forwards ", ForwardGoals[1] / ForwardShots[1], "#.00", " ",
         ForwardGoals[2] / (ForwardShots[2] + 0.1), "#.00");
    pair("Defensemen ", PositionGoals[4][1] / PositionShots[4][1], "#.00", " ",
         PositionGoals[4][2] / PositionShots[4][2], "#.00");
    pair(" Shooting% ", TotalGoals[1] / TotalShots[1], "#.00", " ", TotalGoals[2] / TotalShots[2], "#.00");

    out.push_back(" Ast by Pos/G");
    static const char* const kCodes[] = {"", "LW", "C", "RW", "LD"};
    for (std::size_t pos = 1; pos <= 4; ++pos)
        out.push_back(Line()
                          .lit(kCodes[pos])
                          .tab(5)
                          .fig(PositionAssists[pos][1] / tg1, "0.00")
                          .lit("  ")
                          .fig(PositionAssists[pos][2] / tg2, "0.00")
                          .str());
    out.push_back("");
    out.push_back(Line()
                      .lit("TeamPPG:")
                      .count(TeamPowerPlayGoals)
                      .lit("  PlayerPPG:")
                      .count(ReplayPlayerPowerPlayGoals)
                      .str());
    out.push_back("");
    if (counters_.Fights > 0)
        out.push_back(Line()
                          .lit("TotalFightsAltL:")
                          .count(double(counters_.Fights))
                          .lit(" PostPlayFightsAltL:")
                          .count(double(counters_.PostWhistleFights))
                          .lit("  %Post Play Fights:")
                          .fig(double(counters_.PostWhistleFights) / double(counters_.Fights) * 100, "##0.0")
                          .str());

    pair(" Total Plays/G ", TotalPlays[1] / tg1, "##0.0", " ", TotalPlays[2] / tg2, "##0.0");
    pair("     Goals/G ", TotalGoals[1] / tg1, "0.000", " ", TotalGoals[2] / tg2, "0.000");
    pair("Power Play/G ", TotalPowerPlayGoals[1] / tg1, "0.000", " ", TotalPowerPlayGoals[2] / tg2, "0.000");
    out.push_back(Line()
                      .lit("Short Hand/G ")
                      .fig(TotalShortHandedGoals[1] / tg1, "0.000")
                      .lit(" ")
                      .fig(TotalShortHandedGoals[2] / tg2, "0.000")
                      .lit(" Tot SH Goals:")
                      .count(TotalShortHandedGoals[2])
                      .str());
    atLeastOne(TotalGoals[2]);
    pair(" Ast/Goal ", ratio(TotalAssists[1], TotalGoals[1]), "0.00", " ", TotalAssists[2] / TotalGoals[2],
         "0.00");
    atLeastOne(TeamPowerPlayOpportunities);
    out.push_back(Line()
                      .lit(" Power Play% ")
                      .fig(TeamPowerPlayGoals / TeamPowerPlayOpportunities * 100, "##0.00")
                      .str());
    pair("        SOG/G ", TotalShots[1] / tg1, "##.00", "  ", TotalShots[2] / tg2, "#0.00");
    pair("      Goals/G ", TotalGoals[1] / tg1, "0.00", " ", TotalGoals[2] / tg2, "0.00");
    pair("      PIM/G ", TotalPenaltyMinutes[1] / tg1, "0.00", " ", TotalPenaltyMinutes[2] / tg2, "0.00");
    pair("Fights/game/team ", era_.forYear(team1Year_).FightsPerGame, "#.00", " ", TotalFights[2] / tg2,
         "#.00", " ---------------");
    pair("    Shooting% ", TotalGoals[1] / TotalShots[1], "#.0000", " ", TotalGoals[2] / TotalShots[2],
         "#.0000");
    pair("  Blocks  ", TotalBlockedShots[1] / tg1, "##.0", " ", TotalBlockedShots[2] / tg2, "##.0");
    pair(" Miss Net ", TotalMissedShots[1] / tg1, "##.0", " ", TotalMissedShots[2] / tg2, "##.0");
    out.push_back(
        Line()
            .lit("SogAsPctOfTotalShots# - (SOG/(SOG+BLOCK+MISS): ")
            .fig(TotalShots[2] / (TotalShots[2] + TotalBlockedShots[2] + TotalMissedShots[2]), "##0.00")
            .str());
    out.push_back("");
}

void CalibrationReport::eventsSection(std::vector<std::string>& out) {
    const double tg1 = TeamGames[1];
    const double tg2 = TeamGames[2];
    // A two-pass row: the real total over TG1 and the replayed one over TG2.
    auto twoPass = [&out, tg1, tg2](const std::string& label, const ByPass& t, const char* picture,
                                    const std::string& then = " ") {
        out.push_back(Line().lit(label).fig(t[1] / tg1, picture).lit(then).fig(t[2] / tg2, picture).str());
    };
    auto items = [&out](const std::string& label, double a, double b) {
        out.push_back(Line().lit(label).item(a).lit(" ").item(b).str());
    };
    auto sum3 = [](const ByPass& a, const ByPass& b, const ByPass& c) {
        return ByPass{0, a[1] + b[1] + c[1], a[2] + b[2] + c[2]};
    };

    twoPass("Power Play/G ", TotalPowerPlayGoals, "0.00");
    atLeastOne(TeamPowerPlayOpportunities);
    out.push_back(Line()
                      .lit("  Power Play% ")
                      .fig(TeamPowerPlayGoals / TeamPowerPlayOpportunities * 100, "##0.00")
                      .str());
    atLeastOne(ReplayPenaltyTotal);
    const auto events = [&] {
        twoPass("Takeaways ", TotalTakeaways, "##.0");
        twoPass("Giveaways ", TotalGiveaways, "##.0");
        twoPass("     Hits ", TotalHits, "##.0");
    };
    events();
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
    out.push_back(Line()
                      .lit("League Ties (2011-12 = 12%, 67-68 =18%) ")
                      .count(OvertimeGames / 2)
                      .lit(" ")
                      .fig(OvertimeGames / tg2 * 100, "##0.0")
                      .str());
    out.push_back("");
    out.push_back("        2015-16 Go To Overtime: 11%   Overtime Losses: 275,  Shootouts: 84  (30%)");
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
    atLeastOne(ReplayMajors);
    out.push_back(Line()
                      .lit("Replay Misconduct(12% of majors) ")
                      .fig(ReplayMisconducts * 100 / ReplayMajors, "##0.00")
                      .str());
    out.push_back("Penalties/Game");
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
    atLeastOne(ForwardRealTime);
    atLeastOne(DefenceRealTime);
    items("Penalty Att:", TotalPenaltyShotAttempts[1], TotalPenaltyShotAttempts[2]);
    items("Penalty Goals:", TotalPenaltyShotGoals[1], TotalPenaltyShotGoals[2]);
    out.push_back("");
    out.push_back(
        Line().lit("Offense-Forward:").fig(ForwardOffensePoints / ForwardRealTime / 10, "#0.0").str());
    out.push_back(
        Line().lit("Offense-Defense:").fig(DefenceOffensePoints / DefenceRealTime / 10, "#0.0").str());
    out.push_back(
        Line().lit("Points/60-Forward:").fig(ForwardAdjustedPoints / ForwardRealTime * 3600, "#0.0").str());
    out.push_back(
        Line().lit("Points/60-Defense:").fig(DefenceAdjustedPoints / DefenceRealTime * 3600, "#0.0").str());
    out.push_back("");
    for (std::size_t b = 0; b < 3; ++b) belowOneToOne(SkaterBandCount[b]);
    static const char* const kSkaterBands[] = {"70+ G Skaters:", "50-69 G Skaters:", "30-49 G Skaters:"};
    for (std::size_t b = 0; b < 3; ++b)
        out.push_back(Line()
                          .lit(kSkaterBands[b])
                          .fig(SkaterBandGames[b][1] / SkaterBandCount[b], "#0.0")
                          .lit(" ")
                          .fig(SkaterBandGames[b][2] / SkaterBandCount[b], "#0.0")
                          .str());
    out.push_back("");
    for (std::size_t b = 0; b < 4; ++b) belowOneToOne(GoalieBandCount[b]);
    out.push_back(Line()
                      .lit("70+ G Goalies:")
                      .fig(GoalieBandGames[0][1] / (GoalieBandCount[0] + 0.1), "#0.0")
                      .lit(" ")
                      .fig(GoalieBandGames[0][2] / (GoalieBandCount[0] + 0.1), "#0.0")
                      .str());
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
    twoPass("Blocks/Forward ", ForwardBlockedShots, "##.0");
    twoPass("Blocks/Defense ", DefenceBlockedShots, "##.0");
    twoPass(" Miss Net ", TotalMissedShots, "##.0");
    twoPass("    Saves ", TotalSaves, "##.0");
    out.push_back("");
    items("      Ast ", TotalAssists[1], TotalAssists[2]);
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
    twoPass("     Goals/G ", TotalGoals, "0.000");
    twoPass("Power Play/G ", TotalPowerPlayGoals, "0.000");
    twoPass("Short Hand/G ", TotalShortHandedGoals, "0.000");
    items("Total Goals ", TotalGoals[1], TotalGoals[2]);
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
    const std::string rule(42, '-');
    out.push_back(rule);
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

void CalibrationReport::positionSection(std::vector<std::string>& out) {
    static const char* const kCodes[] = {"", "LW", "C", "RW", "LD"};
    auto posTable = [&out](const std::string& header,
                           const std::function<double(std::size_t, std::size_t)>& figure,
                           const std::string& separator, bool emptyAfter,
                           const std::function<void(std::size_t)>& guard = {}) {
        out.push_back(header);
        for (std::size_t pos = 1; pos <= 4; ++pos) {
            if (guard) guard(pos);
            out.push_back(Line()
                              .lit(kCodes[pos])
                              .tab(5)
                              .fig(figure(pos, 1), "0.00")
                              .lit(separator)
                              .fig(figure(pos, 2), "0.00")
                              .str());
        }
        if (emptyAfter) out.push_back("");
    };
    auto pair = [&out](const std::string& label, double a, double b, const char* picture,
                       const std::string& sep) {
        out.push_back(Line().lit(label).fig(a, picture).lit(sep).fig(b, picture).str());
    };
    posTable(
        " Goals by Pos/G",
        [this](std::size_t p, std::size_t k) { return PositionGoals[p][k] / TeamGames[k]; }, "  ", true);
    posTable(
        " Ast by Pos/G",
        [this](std::size_t p, std::size_t k) { return PositionAssists[p][k] / TeamGames[k]; }, "  ", false);
    pair(" Ast/Goal ", TotalAssists[1] / TotalGoals[1], TotalAssists[2] / TotalGoals[2], "0.00", " ");
    out.push_back("");
    posTable(
        " Pim by Pos",
        [this](std::size_t p, std::size_t k) { return PositionPenaltyMinutes[p][k] / TeamGames[k]; }, "  ",
        true);
    // Forwards are the three forward positions together, defencemen the fourth; a replay without
    // games divides by one.
    auto perGame = [this](const std::array<ByPass, 5>& minutes, bool defence, std::size_t k) {
        const double m = defence ? minutes[4][k] : minutes[1][k] + minutes[2][k] + minutes[3][k];
        double g =
            defence ? PositionGames[4][k] : PositionGames[1][k] + PositionGames[2][k] + PositionGames[3][k];
        if (k == 2 && g == 0) g = 1;
        return ratio(m, g);
    };
    const std::pair<const char*, const std::array<ByPass, 5>*> toi[] = {
        {"Even Toi - Forward ", &PositionEvenStrengthMinutes},
        {"  PP Toi - Forward ", &PositionPowerPlayMinutes},
        {"  PK Toi - Forward ", &PositionPenaltyKillMinutes}};
    for (const auto& [label, table] : toi) {
        pair(label, perGame(*table, false, 1), perGame(*table, false, 2), "#0.0", " ");
        pair("           Defense ", perGame(*table, true, 1), perGame(*table, true, 2), "#0.0", " ");
        out.push_back("");
    }
    posTable(
        " SOG by Pos/G",
        [this](std::size_t p, std::size_t k) { return ratio(PositionShots[p][k], PositionGames[p][k]); },
        "  ", true, [this](std::size_t p) { atLeastOne(PositionGames[p][2]); });
    auto forwardSum = [this](const std::array<ByPass, 5>& t, std::size_t k) {
        return t[1][k] + t[2][k] + t[3][k];
    };
    pair("SOG/G Forwards: ", ratio(forwardSum(PositionShots, 1), forwardSum(PositionGames, 1)),
         forwardSum(PositionShots, 2) / forwardSum(PositionGames, 2), "0.00", "  ");
    pair(" SOG/G Defense: ", ratio(PositionShots[4][1], PositionGames[4][1]),
         PositionShots[4][2] / PositionGames[4][2], "0.00", "  ");
    out.push_back("");

    out.push_back("TOI             Forwards                    Defense");
    auto iceCells = [](const std::array<ByPass, 31>& minutes, const std::array<ByPass, 31>& games,
                       std::size_t b) {
        return rightAligned(countText(double(platform::IntPart(minutes[b][1]))), 7) + " " +
               rightAligned(platform::FormatNumber(minutes[b][1] / games[b][1], "#0.0"), 5) + "  " +
               rightAligned(platform::FormatNumber(minutes[b][2] / games[b][2], "#0.0"), 5);
    };
    for (std::size_t b = 30; b >= 3; b -= 3)
        out.push_back(Line()
                          .lit(rightAligned(std::to_string(b), 2) + " ")
                          .tab(7)
                          .lit(iceCells(ForwardIceTimeMinutes, ForwardIceTimeGames, b))
                          .tab(35)
                          .lit(iceCells(DefenceIceTimeMinutes, DefenceIceTimeGames, b))
                          .str());
    static const char* const kUsageHeaders[] = {" 20+ Min", " 15+ Min", " 10+ Min"};
    for (std::size_t band = 0; band < 3; ++band)
        posTable(
            kUsageHeaders[band],
            [this, band](std::size_t p, std::size_t k) {
                return UsageBandMinutes[band][p][k] / UsageBandGames[band][p][k];
            },
            " ", true,
            [this, band](std::size_t p) {
                atLeastOne(UsageBandGames[band][p][2]);
                atLeastOne(UsageBandGames[band][p][1]);
            });
}

void CalibrationReport::gatherRates(int pass, const core::PlayerRecord& p, const SlotUsage& usage,
                                    std::size_t slot) {
    const auto k = static_cast<std::size_t>(pass);
    const core::StatBlockRecord& b = p.Stats[k - 1];
    const core::StatBlockRecord& real = p.Stats[0];
    const bool skater = p.PlaysGoal == 0;
    if (pass == 2) {
        for (std::size_t jj = 1; jj <= kShotKinds; ++jj) {
            const int j = static_cast<int>(jj);
            const double attempts = p.ShotsByZone[core::PlayerRecord::zoneIndex(2, j)];
            const double goals = p.GoalsByZone[core::PlayerRecord::zoneIndex(2, j)];
            ShotKindAttempts[jj] += attempts;
            ShotKindGoals[jj] += goals;
            if (skater) {
                (p.PlaysDefense == 1 ? DefenceShotKindAttempts : ForwardShotKindAttempts)[jj] += attempts;
                (p.PlaysDefense == 1 ? DefenceShotKindGoals : ForwardShotKindGoals)[jj] += goals;
            }
        }
        const auto rating = static_cast<std::size_t>(std::min<int>(p.SportsmanshipRating, 10));
        SportsmanshipFights[rating] += p.ReplayFights;
        SportsmanshipTime[rating] += p.Stats[1].IceSeconds;
    }
    const double m = usage.Estimated[k][slot];
    const std::size_t timeBand = m >= 20 ? 0 : m >= 15 ? 1 : m >= 10 ? 2 : m >= 5 ? 3 : 4;
    PlayingTimeShots[timeBand][k] += b.ShotsOnGoal;
    PlayingTimeGoals[timeBand][k] += b.Goals;

    // A rate to the nearest whole number, lowered to a multiple of 3, kept within 1..25.
    auto rateBand = [](double rate) {
        const long long b3 = 3 * platform::IntPart(double(platform::IntPart(rate + 0.5)) / 3);
        return static_cast<std::size_t>(std::clamp<long long>(b3, 1, 25));
    };
    if (skater && real.IceSeconds / 60.0 > kRateMinutes) {
        const double m1 = (real.IceSeconds + 1) / 60.0;
        if (real.ShotsOnGoal > kRateShots) {
            const std::size_t band = rateBand(100.0 * real.Goals / real.ShotsOnGoal);
            ShootingRateGoals[band][k] += b.Goals;
            ShootingRateShots[band][k] += b.ShotsOnGoal;
        }
        const std::size_t shotBand = rateBand(100.0 * real.ShotsOnGoal / m1);
        ShotRateShots[shotBand][k] += b.ShotsOnGoal;
        ShotRateMinutes[shotBand][k] += b.IceSeconds / 60.0;
        const std::size_t pimBand = rateBand(100.0 * real.PenaltyMinutes / m1);
        PenaltyRatePenaltyMinutes[pimBand][k] += b.PenaltyMinutes;
        PenaltyRateMinutes[pimBand][k] += b.IceSeconds / 60.0;
    }
    if (p.PlaysGoal == 1 && real.Saves >= kRateSaves) {
        const long long pct = platform::IntPart(100.0 * real.Saves / (real.GoalsAgainst + real.Saves) + 0.5);
        const auto band = static_cast<std::size_t>(std::clamp<long long>(pct, 80, 95));
        SaveRateSaves[band][k] += b.Saves;
        SaveRateGoalsAgainst[band][k] += b.GoalsAgainst;
    }
}

void CalibrationReport::rateSection(std::vector<std::string>& out) {
    const std::string rule(60, '_');
    auto rateTable = [&out, &rule](const std::string& label, int from, int to, int step,
                                   const std::string& sep1, const std::string& sep2,
                                   const std::function<double(std::size_t, std::size_t)>& f) {
        out.push_back(rule);
        for (int i = from; i >= to; i -= step) {
            const auto b = static_cast<std::size_t>(i);
            out.push_back(Line()
                              .lit(label)
                              .fig(i, "##.0")
                              .lit(sep1)
                              .fig(f(b, 1), "##.0")
                              .lit(sep2)
                              .fig(f(b, 2), "##.0")
                              .str());
        }
    };
    rateTable("Sog/Toi ", 24, 3, 3, "+   ", "  ", [this](std::size_t b, std::size_t k) {
        return 100 * ShotRateShots[b][k] / (ShotRateMinutes[b][k] + 0.1);
    });
    rateTable("Pim/Toi ", 24, 3, 3, "   ", "  ", [this](std::size_t b, std::size_t k) {
        return 100 * PenaltyRatePenaltyMinutes[b][k] / (PenaltyRateMinutes[b][k] + 0.1);
    });
    rateTable("Goalie Save% ", 94, 85, 1, "   ", "    ", [this](std::size_t b, std::size_t k) {
        return 100 * SaveRateSaves[b][k] / (SaveRateSaves[b][k] + SaveRateGoalsAgainst[b][k] + 0.1);
    });
    rateTable("Shooting% ", 24, 3, 3, "   ", "    ", [this](std::size_t b, std::size_t k) {
        return 100 * ShootingRateGoals[b][k] / (ShootingRateShots[b][k] + 1);
    });
    out.push_back(rule);
    for (int i = 0; i < 5; ++i) out.push_back("");

    static const char* const kKinds[] = {"", " Inside", "    Mid", "Outside", "   Rush", "Deflect"};
    for (std::size_t j = 1; j <= kShotKinds; ++j)
        out.push_back(
            Line()
                .lit(kKinds[j])
                .lit(" ")
                .lit(rightAligned(countText(ShotKindAttempts[j]), 5))
                .lit(" ")
                .fig(ShotKindAttempts[j] > 0 ? 100 * ShotKindGoals[j] / ShotKindAttempts[j] : 0, "##0.0")
                .str());
    out.push_back("");

    static const char* const kCodes[] = {"", "LW", "C", "RW", "LD"};
    out.push_back(" Shoot% by Pos");
    for (std::size_t pos = 1; pos <= 4; ++pos)
        out.push_back(Line()
                          .lit(kCodes[pos])
                          .tab(5)
                          .fig(PositionGoals[pos][1] / PositionShots[pos][1], "#.000")
                          .lit(" ")
                          .fig(PositionGoals[pos][2] / PositionShots[pos][2], "#.000")
                          .str());
    atLeastOne(ForwardShots[1]);
    atLeastOne(ForwardShots[2]);
    out.push_back(Line()
                      .lit("  Forwards")
                      .tab(15)
                      .fig(ForwardGoals[1] / ForwardShots[1], "#.000")
                      .lit(" ")
                      .fig(ForwardGoals[2] / ForwardShots[2], "#.000")
                      .str());
    out.push_back(Line()
                      .lit("Defensemen")
                      .tab(15)
                      .fig(PositionGoals[4][1] / PositionShots[4][1], "#.000")
                      .lit(" ")
                      .fig(PositionGoals[4][2] / PositionShots[4][2], "#.000")
                      .str());
    out.push_back(Line()
                      .lit("Shooting% ")
                      .fig(TotalGoals[1] / TotalShots[1], "#.0000")
                      .lit(" ")
                      .fig(TotalGoals[2] / TotalShots[2], "#.0000")
                      .str());
    out.push_back("");

    auto kindRows = [&out](const std::string& header, const std::array<double, 6>& attempts,
                           const std::array<double, 6>& goals) {
        out.push_back(header);
        double total = 1;
        for (std::size_t j = 1; j <= kShotKinds; ++j) total += attempts[j];
        for (std::size_t j = 1; j <= kShotKinds; ++j) {
            const bool scored = attempts[j] > 0 && goals[j] / attempts[j] != 0;
            out.push_back(
                Line()
                    .lit(kKinds[j])
                    .lit(" ")
                    .lit(rightAligned(platform::FormatNumber(100 * attempts[j] / total, "##0.0"), 5))
                    .lit("% ")
                    .lit(scored ? rightAligned(platform::FormatNumber(goals[j] / attempts[j], "#.000"), 7)
                                : "    0.0")
                    .lit("    Goals ")
                    .item(goals[j])
                    .lit("    Att ")
                    .item(attempts[j])
                    .str());
        }
        out.push_back("");
    };
    kindRows("     Forwards Shooting ", ForwardShotKindAttempts, ForwardShotKindGoals);
    kindRows("  Defensemen Shooting ", DefenceShotKindAttempts, DefenceShotKindGoals);

    auto forwardSum = [this](const std::array<ByPass, 5>& t, std::size_t k) {
        return t[1][k] + t[2][k] + t[3][k];
    };
    auto pair = [&out](const std::string& label, double a, double b, const char* picture,
                       const std::string& sep) {
        out.push_back(Line().lit(label).fig(a, picture).lit(sep).fig(b, picture).str());
    };
    pair("SOG/G Forwards: ", ratio(forwardSum(PositionShots, 1), forwardSum(PositionGames, 1)),
         forwardSum(PositionShots, 2) / forwardSum(PositionGames, 2), "0.00", "  ");
    pair(" SOG/G Defense: ", ratio(PositionShots[4][1], PositionGames[4][1]),
         PositionShots[4][2] / PositionGames[4][2], "0.00", "  ");
    pair("   Total SOG/G: ", TotalShots[1] / TeamGames[1], TotalShots[2] / TeamGames[2], "#0.00", "  ");
    out.push_back("");
    out.push_back("");

    out.push_back("Fights By Sportsmanship Rating - Fights\\1000 minutes");
    for (std::size_t r = 0; r <= 10; ++r) {
        Line row;
        row.lit(rightAligned(std::to_string(r), 2));
        if (SportsmanshipTime[r] < kSportsmanshipSeconds)
            row.lit("---");
        else
            row.lit(" ").lit(
                rightAligned(platform::FormatNumber(
                                 1000 * SportsmanshipFights[r] / (SportsmanshipTime[r] / 60 + 1), "##0.0"),
                             5));
        out.push_back(row.str());
    }
    out.push_back(std::string(99, '-'));
    out.push_back("Shooting Percentage By Playing Time");
    static const char* const kTimeLabels[] = {"20+ Minutes ", "15+ Minutes ", "10+ Minutes ", " 5+ Minutes ",
                                              " 0+ Minutes "};
    for (std::size_t band = 0; band < 5; ++band)
        pair(kTimeLabels[band], PlayingTimeGoals[band][1] / (PlayingTimeShots[band][1] + 0.1),
             PlayingTimeGoals[band][2] / (PlayingTimeShots[band][2] + 0.1), "#.000", " ");
}

std::vector<std::string> BuildCalibrationReport(core::Session& s, const ProgramGameCounters& counters) {
    CalibrationReport report(s.program.Era, s.league.LeagueYear(), s.league.Rules.LeagueRules.GameEra,
                             counters);
    auto sides = std::make_unique<core::GameSides>();
    int gameMonth = 0;
    int gameDay = 0;
    core::TeamLoad load{s.league, s.program.Era, s.dice, *sides, 0, 1, gameMonth, gameDay, {}};
    for (int team = 1; team <= kCalibrationLastTeam; ++team) {
        if (static_cast<std::size_t>(team) >= s.league.Teams.size()) break;
        if (s.league.Teams[static_cast<std::size_t>(team)].Active != 1) continue;
        load.CurrentTeam = team;
        load.CurrentSide = 1;
        sides->SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(load);
        report.addTeam(team, s.league.Teams[static_cast<std::size_t>(team)], sides->SidePlayers[1],
                       CalibrationReport::SlotUsage::fromSide1(*sides));
    }
    return report.lines();
}

}  // namespace tools
