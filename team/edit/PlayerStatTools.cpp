// The player editor's two special real-statistics tools: statistics built from chosen levels and
// the era averages, and the playing-time adjustment. Both rewrite boxes only; the editor's save
// stores them.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "team/edit/PlayerEditForm.h"

namespace team {

namespace {

using B = EditBox;

// A team game is 60 minutes of five skaters; rates are per 1000 skater-minutes.
constexpr double kSkaterMinutesPerGame = 60.0 * 5.0;
// Turns a per-game team rate into one per 1000 skater-minutes: 3 goals a game become 3 * 3.33 =
// 10.
constexpr double kPerThousandMinutes = 1000.0 / 60.0 / 5.0;
// Fights: the era's fights per game are spread over 0.6 player-games; the most one season gives,
// and the least a goon with over 800 minutes gets.
constexpr double kFightSpread = 0.6;
constexpr int kMostFights = 40;
constexpr int kGoonFights = 15;
constexpr int kGoonMinutes = 800;
// This table and the next are indexed by StatLevels::Fighting, so both need one entry per fighting
// level.
constexpr std::array<double, 5> kFightFactor{0, 1, 3, 6, 20};
constexpr std::array<double, 5> kSportsmanshipBase{10, 8, 5, 2, 0};
// The most minutes the time box takes.
constexpr int kMostMinutes = 9801;
// Games in a full season, for durability.
constexpr double kFullSeason = 82.0;
// The boxes the playing-time adjustment scales, each statistic once.
constexpr std::array<B, 39> kScaledBoxes{B::GP,
                                         B::Goals,
                                         B::Ast,
                                         B::PlusMinus,
                                         B::PIM,
                                         B::TOI,
                                         B::Shifts,
                                         B::TOIPP,
                                         B::TOIPK,
                                         B::SOG,
                                         B::PPG,
                                         B::SHG,
                                         B::PPA,
                                         B::SHA,
                                         B::FOW,
                                         B::FOL,
                                         B::GWG,
                                         B::MsS,
                                         B::GvA,
                                         B::PenAtt,
                                         B::PenGoals,
                                         B::ENG,
                                         B::Hits,
                                         B::BkS,
                                         B::TkA,
                                         B::GoalsAgainst,
                                         B::Wins,
                                         B::Losses,
                                         B::Ties,
                                         B::OvertimeLosses,
                                         B::Shutouts,
                                         B::Saves,
                                         B::PenShotsAgainst,
                                         B::PenGoalsAgainst,
                                         B::Minors,
                                         B::Majors,
                                         B::Misconducts,
                                         B::GameMisconducts,
                                         B::Fights};

// Halves go up for negative values too, which matters for plus/minus: 2.5 gives 3, but -2.5 gives
// -2, where std::round would give -3.
double halfUp(double x) { return std::floor(x + 0.5); }

// The boxes double as working storage: later steps read back through num what earlier ones wrote
// with put, so they see the rounded figures.
double num(const PlayerEditForm& f, B b) { return platform::LeadingNumber(f[b]); }

void put(PlayerEditForm& f, B b, double v) { f[b] = BoxNumber(v); }

// The era record of `year` when it holds the averages the formulas divide by.
const core::EraRecord* eraOf(const core::EraTable& era, int year) {
    // The range is tested before the table is asked for the year.
    if (year < core::EraTable::kFirstYear || year > core::EraTable::kLastFileYear) return nullptr;
    const core::EraRecord& r = era.forYear(year);
    // Keeps p, the share of shots that score, strictly between 0 and 1. A save percentage of 100
    // would make it 0, and skaterPart divides by it.
    if (r.ProGoalsPerGame <= 0 || r.ProSavePct <= 0 || r.ProSavePct >= 100) return nullptr;
    return &r;
}

// Relies on the order of EditBox: everything from Goals to the end is emptied, then the ratings.
// Boxes that no later step fills, such as Shifts or the power-play goals, stay empty.
void blankForCreate(PlayerEditForm& f) {
    for (std::size_t i = static_cast<std::size_t>(B::Goals); i < kEditBoxCount; ++i) f.boxes[i].clear();
    for (std::size_t i = static_cast<std::size_t>(B::Offense); i <= static_cast<std::size_t>(B::Durability);
         ++i)
        if (static_cast<B>(i) != B::Sports) f.boxes[i].clear();
}

// Fills the skater's boxes from season minutes and era rates, with level 3 as the neutral point.
// The PIM and Fights written here are input for penaltySplit, which replaces the PIM.
void skaterPart(PlayerEditForm& f, const StatLevels& lv, double minutes, const core::EraRecord& e, double p) {
    // Goals divided by the scoring share give shots: 3 goals a game at p = 0.1 are 30 shots a
    // game, or 100 per 1000 skater-minutes.
    const double shotRate = e.ProGoalsPerGame / p * kPerThousandMinutes;
    const double assistRate = e.ProAssistsPerGoal * e.ProGoalsPerGame * kPerThousandMinutes;
    const double penaltyFactor = lv.Penalties / 3.0;
    put(f, B::PIM, halfUp(minutes * penaltyFactor * e.ProPimPerGame / kSkaterMinutesPerGame));

    // With 0.6 fights a game in the era and level 2 (factor 3), the rate is 3 per 1000 minutes, so
    // 1500 minutes give 4.5, rounded to 5.
    const double fightRate =
        e.FightsPerGame / kFightSpread * kFightFactor.at(static_cast<std::size_t>(lv.Fighting));
    double fights = std::min<double>(halfUp(minutes * fightRate / 1000), kMostFights);
    if (lv.Fighting == 4 && minutes > kGoonMinutes && fights < kGoonFights) fights = kGoonFights;
    put(f, B::Fights, fights);

    // Only a pure defenceman takes the defence formulas; one also ticked at a forward position is
    // built as a forward.
    const bool defenceman = f.Positions[3] && !f.Positions[0] && !f.Positions[1] && !f.Positions[2];
    const int S = lv.Scoring, P = lv.Passing, D = lv.Defense;
    // All levels at 3 give a defenceman 3.5 and a forward 6.2; the defence rating below mirrors
    // this, with 6.2 and 3.5.
    const double offence = defenceman ? (4 * S + 2 * P + 17) / 10.0 : (6 * S + 4 * P + 32) / 10.0;
    put(f, B::Offense, offence);
    put(f, B::Passing, defenceman ? (10 * P + 15) / 10.0 : (10 * P + 25) / 10.0);
    const double defence = defenceman ? (10 * D + 32) / 10.0 : (6 * D + 17) / 10.0;
    put(f, B::Defense, defence);
    const double goalRate = defenceman ? 0.53 * p + 0.01 * (S - 3) : 1.2 * p + 0.007 * (S - 3);
    // Each scoring level moves the shots by 10 percent and, through goalRate, the share that
    // score. A level 3 forward with 1500 minutes, p = 0.1 and a shot rate of 100 gets 150 shots
    // and 150 * 0.12 = 18 goals.
    const double shots = halfUp(minutes / 1000 * shotRate * (1 + 0.1 * (S - 3)));
    put(f, B::SOG, shots);
    put(f, B::Goals, halfUp(shots * goalRate));
    put(f, B::Ast, halfUp(minutes / 1000 * assistRate * (1 + 0.1 * (P - 3))));
    // The shooting and skating ratings start from the rounded offence: a forward's 6.2 becomes 6,
    // giving ShotIn 7 and ShotOut 4.
    const double R = halfUp(offence);
    put(f, B::Faceoff, defenceman ? 0 : R);
    put(f, B::ShotIn, std::min(10.0, halfUp((defenceman ? 0.55 : 1.1) * R)));
    put(f, B::ShotOut, std::min(10.0, halfUp((defenceman ? 1.1 : 0.66) * R)));
    put(f, B::Skate, defenceman ? 0.75 * R : R);
    put(f, B::PenShot, R);
    put(f, B::PenaltyKill, 2);

    put(f, B::ForceTO, defence + 0.5);
    put(f, B::Block, defence + 0.5);
    // Hitting levels 0, 3 and 6 give 0, 5 and 9.
    put(f, B::Hit, std::floor(1.6 * (lv.Hitting - 3) + 5));
}

void goaliePart(PlayerEditForm& f, const StatLevels& lv, double games, const core::EraRecord& e, double p) {
    const int L = lv.Goalie;
    put(f, B::Goalie, (8 * L + 41) / 10.0);
    // Each goalie level is worth a quarter goal a game: 60 games in a 3.0 era at level 5 give 60 *
    // 2.5 = 150.
    const double against = halfUp(games * (e.ProGoalsPerGame + 0.25 * (3 - L)));
    put(f, B::GoalsAgainst, against);
    const double wins = halfUp(games * (0.5 + 0.1 * (L - 3)) * 0.9);
    put(f, B::Wins, wins);
    // Losses are what the rounded wins leave of 90 percent of the games; ties take the other
    // tenth. For 60 games at level 5 that is 38 wins, 16 losses and 6 ties.
    put(f, B::Losses, halfUp(0.9 * games - wins));
    put(f, B::Ties, halfUp(0.1 * games));
    put(f, B::OvertimeLosses, 0);
    put(f, B::Shutouts, halfUp(games * (L / 3.0) * 0.06));
    put(f, B::Saves, halfUp(num(f, B::GoalsAgainst) / (p + 0.005 * (3 - L))));
}

// Must run after skaterPart, whose Fights and PIM it reads. For a player who is only a goalie
// those two boxes are still blank here.
void penaltySplit(PlayerEditForm& f, const StatLevels& lv) {
    const double sports = std::clamp(
        kSportsmanshipBase.at(static_cast<std::size_t>(lv.Fighting)) + (lv.Penalties - 3) / 2.0, 0.0, 10.0);
    put(f, B::Sports, std::floor(sports));

    const double fights = num(f, B::Fights);
    put(f, B::Majors, fights);
    put(f, B::Misconducts, halfUp(0.12 * fights));
    put(f, B::GameMisconducts, halfUp(0.03 * fights));
    // Minors take the minutes the other penalties leave, at two each. With 200 minutes and 20
    // fights there are 20 majors, 2 misconducts and 1 game misconduct, so 70 minutes remain for 35
    // minors.
    const double rest = (num(f, B::PIM) - 5 * num(f, B::Majors) - 10 * num(f, B::Misconducts) -
                         10 * num(f, B::GameMisconducts)) /
                        2;
    put(f, B::Minors, halfUp(std::max(rest, 0.0)));
    // The total is rebuilt from the counts so that both agree. It can rise: 40 minutes with 15
    // fights leave no minors, and the majors and 2 misconducts make 95.
    put(f, B::PIM,
        5 * num(f, B::Majors) + 2 * num(f, B::Minors) + 10 * num(f, B::Misconducts) +
            10 * num(f, B::GameMisconducts));
    // Zeros are blanked last, after the sums above have read these boxes.
    for (B b : {B::Majors, B::Misconducts, B::GameMisconducts, B::Fights})
        if (f[b] == "0") f[b].clear();
}

}  // namespace

// Every refusal comes before the first write, so a refused call leaves both the form and the
// record as they were.
std::string CreateStats(PlayerEditForm& f, int kind, bool specialEditing, core::PlayerRecord& player,
                        int teamYear, const core::EraTable& era) {
    if (kind != 1) return kOnlyRealStats;
    if (!specialEditing) return kSpecialEditingOff;
    if (std::none_of(f.Positions.begin(), f.Positions.end(), [](bool b) { return b; }))
        return "You Must Select At Least One Position!";
    if (platform::TrimSpaces(f[B::First]).empty() || platform::TrimSpaces(f[B::Last]).empty())
        return "You Must Enter A First And Last Name!";
    const StatLevels& lv = f.Levels;
    if (lv.Games == 0) return "You must select at least one game!";
    if (lv.Minutes == 0) return "You must select at least one minute/game!";

    const int year = player.BaseYear != 0 ? player.BaseYear : teamYear;
    const core::EraRecord* e = eraOf(era, year);
    // Without averages for the year nothing can be scaled; the record keeps its year too.
    if (e == nullptr) return kNeedEraYear;
    player.BaseYear = static_cast<std::int16_t>(year);
    const double p = (100 - e->ProSavePct) / 100;

    const double games = lv.Games;
    const double minutes = std::min<double>(games * lv.Minutes, kMostMinutes);
    blankForCreate(f);
    put(f, B::GP, games);
    put(f, B::TOI, minutes);

    const bool skater = f.Positions[0] || f.Positions[1] || f.Positions[2] || f.Positions[3];
    // A player ticked as both skater and goalie goes through both parts, which write different
    // boxes.
    if (skater) skaterPart(f, lv, minutes, *e, p);
    if (f.Positions[4]) goaliePart(f, lv, games, *e, p);
    penaltySplit(f, lv);
    // 41 games give 5; 82 or more give 10.
    put(f, B::Durability, std::min(10.0, halfUp(games * 10 / kFullSeason)));
    return {};
}

std::string AdjustRealStats(PlayerEditForm& f, int kind, bool specialEditing, const std::string& percentText,
                            bool increase) {
    if (kind != 1) return kOnlyRealStats;
    if (!specialEditing) return kSpecialEditingOff;
    const double pct = platform::LeadingNumber(percentText);
    if (!increase && pct > 99) return kTooMuchAdjustment;
    const double factor = increase ? 1 + pct / 100 : 1 - pct / 100;
    // Tested on the unrounded games before any box changes: 82 games raised by 150 percent would
    // be 205 and are refused.
    if (num(f, B::GP) * factor > 199) return kTooMuchAdjustment;
    // Each box is rounded on its own, so totals such as PIM may no longer equal the sum of their
    // scaled parts. Ratings are not in the list and keep their values.
    for (B b : kScaledBoxes) put(f, b, halfUp(num(f, b) * factor));
    return {};
}

}  // namespace team
