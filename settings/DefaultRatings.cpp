/*
 * Fills the averages boxes and working totals for the loaded team, checks the averages, runs the
 * ticked rating operations and lists the figures of a ratings file beside the players. Setup has
 * to come first, since the operations read the slot and group totals it leaves in the workspace.
 * Generation then reads the boxes again, so edits and the two shot estimates take effect there.
 * Players are changed in place on the load's current side, and the listing runs last because it
 * can replace a computed penalty shot rating.
 */
#include "settings/DefaultRatings.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "core/records/DelimitedText.h"
#include "core/teamload/SlotRatingNotes.h"
#include "platform/FormFields.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/DefaultRatingsSupport.h"

namespace settings {

const std::array<const char*, kRatingBoxCount> kRatingBoxCaptions = {
    "Defense",     "Offense",    "Passing",      "Scoring",      "Skating", "Sportsmanship",
    "Hit,BkS,TkA", "Durability", "Penalty Shot", "Penalty Kill", "Faceoff", "Goalie"};

namespace {

using ratings::isD;
using ratings::isG;
using ratings::num;
using ratings::real;
using ratings::rounded;
using ratings::storeWhole;

// Centre or left wing makes a forward even of a player who also plays defence; right wing does so
// only without defence.
bool isForward(const core::PlayerRecord& p) {
    return p.PlaysCenter == 1 || p.PlaysLeftWing == 1 || (p.PlaysRightWing == 1 && p.PlaysDefense != 1);
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A season scoring value counts an assist as 1 / 1.65 of a goal.
constexpr double kPointValueAssistsPerGoal = 1.65;

}  // namespace

std::string PlainNumber(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[400];
    // The fewest decimals that give the value back, without an exponent.
    for (int decimals = 0; decimals <= 15; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

// The side is used as an index without a check, so CurrentSide must be valid before any method
// that walks the slots is called.
core::PlayerRecord& DefaultRatingsGenerator::player(int slot) {
    return load_.sides
        .SidePlayers[static_cast<std::size_t>(load_.CurrentSide)][static_cast<std::size_t>(slot)];
}

bool DefaultRatingsGenerator::belongs(int slot) { return player(slot).TeamNumber == load_.CurrentTeam; }

// This is a figure per game; callers multiply it by games played to get a season's minutes.
double DefaultRatingsGenerator::estimatedMinutes(int slot) const {
    return load_.sides
        .IceMinutesPerGame[1][static_cast<std::size_t>(load_.CurrentSide)][static_cast<std::size_t>(slot)];
}

void DefaultRatingsGenerator::SetupHkRatingsScreen() {
    if (!core::IsGameSide(load_.CurrentSide) || load_.CurrentTeam < 1 ||
        load_.CurrentTeam >= static_cast<int>(load_.league.Teams.size()))
        return;
    const core::TeamRecord& team = load_.league.Teams[static_cast<std::size_t>(load_.CurrentTeam)];
    const int teamYear = team.SeasonYear;
    // Season length, save percentage and league shots come from the 2009 row for a team dated
    // before 1910. The goal, penalty and assist averages further down are looked up by the team's
    // own year.
    const int eraYear = teamYear < 1910 ? 2009 : teamYear;
    const core::EraRecord& row = load_.era.forYear(eraYear);
    inputs.SeasonLengthText = PlainNumber(row.ProGames);
    inputs.SavePctText = PlainNumber(row.ProSavePct);
    // Shots follow from goals and the share of shots not saved: 3 goals at 90 per cent give 3 /
    // 0.10 = 30.0. Without usable figures the box keeps the text it had.
    if (row.ProSavePct > 60 && row.ProGoalsPerGame > 0)
        inputs.LeagueShotsText =
            platform::FormatNumber(row.ProGoalsPerGame / ((100 - row.ProSavePct) / 100), "#0.0");
    ShapeColour = team.HomeBackColor;

    const core::EraRecord& own = load_.era.forYear(teamYear);
    const bool college = team.TeamKind == "C";
    const double goals = college ? own.CollegeGoalsPerGame : own.ProGoalsPerGame;
    const double pim = college ? own.CollegePimPerGame : own.ProPimPerGame;
    const double assists = college ? own.CollegeAssistsPerGoal : own.ProAssistsPerGoal;
    // The box holds the goals of both teams together, so 3.1 a team shows as "6.20".
    // GenerateRatings and ScoringRating halve it again.
    inputs.GoalperGText = platform::FormatNumber(2 * goals, "0.00");
    // Rounding happens on the doubled figure and the box shows one team's half: 13.957 becomes
    // "27.91" and then 13.955.
    inputs.PIMperGText = PlainNumber(num(platform::FormatNumber(2 * pim, "0.00")) / 2);
    inputs.ASTperGoalText = platform::FormatNumber(assists, "0.00");

    if (static_cast<std::size_t>(load_.CurrentTeam) < load_.league.Plans.size()) {
        const core::GamePlanRecord& plan = load_.league.Plans[static_cast<std::size_t>(load_.CurrentTeam)];
        inputs.TeamShotsAllowedText = PlainNumber(plan.ShotRateTargets[1]);
        inputs.TeamShotsText = PlainNumber(plan.ShotRateTargets[0]);
    }

    // The workspace.
    ws.HitStatsRecorded = 0;
    // Point values are worked out here with the fixed 1.65. GenerateRatings later replaces this
    // input with the box's figure, which then affects passing but not the point values already
    // stored.
    ws.AssistsPerGoalInput = kPointValueAssistsPerGoal;
    ws.GroupCount = {};
    ws.GroupMinutes = {};
    ws.GroupGames = {};
    ws.GroupPoints = {};
    ws.GroupPointValue = {};
    ws.GroupChecking = {};
    ws.SlotMinutes = {};
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        const core::PlayerRecord& p = player(slot);
        const core::StatBlockRecord& st = real(p);
        double& minutes = ws.SlotMinutes[static_cast<std::size_t>(slot)];
        // A goalie's ice time is passed over, so his minutes are still the 0 set above and fall to
        // the estimate of the next line. A skater without recorded ice time gets the same
        // estimate.
        if (!isG(p)) minutes = st.IceSeconds / 60.0;
        if (minutes == 0) minutes = st.GamesPlayed * estimatedMinutes(slot);
        const auto s = static_cast<std::size_t>(slot);
        ws.SlotGoals[s] = st.Goals;
        ws.SlotAssists[s] = st.Assists;
        ws.SlotPoints[s] = st.Goals + st.Assists;
        ws.SlotPointValue[s] = 0;
        // Goal equivalents times 100: 20 goals and 33 assists give 100 * (20 + 20) = 4000. Divided
        // by minutes, this becomes the rate that the offence and hits operations compare with the
        // team's.
        if (minutes != 0) ws.SlotPointValue[s] = 100 * (st.Goals + st.Assists * (1 / ws.AssistsPerGoalInput));
        ws.GroupCount[0] += 1;
        ws.GroupMinutes[0] += minutes;
        ws.GroupPointValue[0] += ws.SlotPointValue[s];
        const double checking = st.Hits * 0.5 + st.BlockedShots + st.Takeaways;
        ws.SlotCheckingPer60[s] = 0;
        if (minutes != 0) ws.SlotCheckingPer60[s] = checking / (minutes / 60);
        // Points are summed for the defencemen's group alone, because DefenseRating measures
        // forwards against it too. Group 0 takes in goalies as well, but only its count, minutes
        // and point value are filled.
        if (isD(p)) {
            ws.GroupCount[2] += 1;
            ws.GroupMinutes[2] += minutes;
            ws.GroupGames[2] += st.GamesPlayed;
            ws.GroupPoints[2] += st.Goals + st.Assists;
            ws.GroupChecking[2] += checking;
        }
        if (isForward(p)) {
            ws.GroupCount[1] += 1;
            ws.GroupMinutes[1] += minutes;
            ws.GroupGames[1] += st.GamesPlayed;
            ws.GroupChecking[1] += checking;
        }
    }
    // Both groups must pass their threshold before hits count as recorded. Otherwise DefenseRating
    // leaves its checking term out and the hits operation estimates from penalty minutes and
    // weight.
    ws.HitStatsRecorded = (ws.GroupChecking[1] > 100 && ws.GroupChecking[2] > 250) ? 1 : 0;
}

std::string DefaultRatingsGenerator::CheckAverages() const {
    struct Check {
        const std::string* text;
        const char* label;  // the box, as a refusal of a text that is no number names it
        double lo, hi;
        const char* message;
    };
    const Check table[] = {
        {&inputs.LeagueShotsText, "League Shots", 1, 60, "Shots per game must be between 1 and 60"},
        {&inputs.TeamShotsText, "Team Shots", 1, 70, "Shots per game must be between 1 and 70"},
        {&inputs.TeamShotsAllowedText, "Shots Allowed", 1, 70, "Shots per game must be between 1 and 70"},
        {&inputs.GoalperGText, "Goals/GP", 1, 10, "Goals per game must be between 1 and 10"},
        {&inputs.ASTperGoalText, "Assists/Goal", 0.1, 2, "Assists per goal must be between .1 and 2"},
        {&inputs.SeasonLengthText, "Season Length", 5, 150, "Season length must be between 5 and 150"},
        {&inputs.PIMperGText, "PIM/GP", 1, 99, "Penalty minutes per game must be between 1 and 99"},
        {&inputs.SavePctText, "Save %", 60, 99, "Save % must be between 60 and 99"},
    };
    for (const Check& c : table) {
        // A text that is no number ("12abc") was read as the number it begins with.
        platform::FieldCheck check;
        const std::optional<double> v = check.number(0, c.label, *c.text);
        if (!v) return check.refusal()->message;
        // Both limits are allowed values, so a save percentage of exactly 60 or 99 passes. The
        // table order decides which message appears when several boxes are out of range.
        if (*v < c.lo || *v > c.hi) return c.message;
    }
    return {};
}

// Nothing is rated unless all the averages pass, so a refused run leaves the players as they were.
// The shared inputs are set before the operations because some of them read the workspace and
// others read the texts.
GenerateOutcome DefaultRatingsGenerator::GenerateRatings(const std::filesystem::path& csvFolder) {
    GenerateOutcome out;
    out.message = CheckAverages();
    if (!out.message.empty()) return out;
    ws.GoalsPerTeamGameInput = num(inputs.GoalperGText) / 2;
    ws.AssistsPerGoalInput = num(inputs.ASTperGoalText);
    ws.TeamShotsInput = num(inputs.TeamShotsText);
    ws.LeagueShotsInput = num(inputs.LeagueShotsText);
    using Op = void (DefaultRatingsGenerator::*)();
    // The position in this table is the RatingBox value, and the order carries dependencies:
    // skating reads offence, scoring and passing, hits read defence, and penalty shots read
    // scoring and skating. When an earlier box is not ticked, the later operations work from the
    // rating the player already has.
    static constexpr std::array<Op, kRatingBoxCount> ops = {
        &DefaultRatingsGenerator::DefenseRating,
        &DefaultRatingsGenerator::OffenseRating,
        &DefaultRatingsGenerator::PassingRating,
        &DefaultRatingsGenerator::ScoringRating,
        &DefaultRatingsGenerator::SkatingRating,
        &DefaultRatingsGenerator::SportsmanshipRating,
        &DefaultRatingsGenerator::HitsBkSTkARatingFrom2010Edition,
        &DefaultRatingsGenerator::DurabilityRating,
        &DefaultRatingsGenerator::PenaltyShotRating,
        &DefaultRatingsGenerator::PenaltyKillRating,
        &DefaultRatingsGenerator::FaceoffRating,
        &DefaultRatingsGenerator::GoalieRating,
    };
    for (int box = 0; box < kRatingBoxCount; ++box)
        if (checks[static_cast<std::size_t>(box)]) (this->*ops[static_cast<std::size_t>(box)])();
    out.notes = BuildRatingsListing(csvFolder);
    out.generated = true;
    return out;
}

// Adds up the team's own shots and the shots its players faced, then divides by the season length.
// A total of 500 or less leaves its box alone; 2500 shots over 82 games give 30.49, shown as
// "30.5".
void DefaultRatingsGenerator::EstimateSogAllowed() {
    double shots = 0, against = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        const core::StatBlockRecord& st = real(player(slot));
        shots += st.ShotsOnGoal;
        against += st.Saves + st.GoalsAgainst;
    }
    const double L = num(inputs.SeasonLengthText);
    if (L <= 0) return;  // no season length: the boxes stay as they are
    auto perGame = [L](double total) { return PlainNumber(platform::RoundHalfEven(total / L * 10) / 10.0); };
    if (against > 500) inputs.TeamShotsAllowedText = perGame(against);
    if (shots > 500) inputs.TeamShotsText = perGame(shots);
}

GoalieEstimate DefaultRatingsGenerator::EstimateShotsAllowed() {
    GoalieEstimate out;
    double G = 0, W = 0, GA = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = player(slot);
        const core::StatBlockRecord& st = real(p);
        if (isG(p)) G += st.GamesPlayed;
        W += p.GoalieRating / 10.0 * st.GamesPlayed;
        GA += st.GoalsAgainst;
    }
    if (G == 0) {
        out.AverageTeamGoalieText = "Average Goalie: n/a";
        out.EstSavePercentLabel = "Est. Save%: n/a";
        return out;
    }
    const double average = W / G;
    out.AverageTeamGoalieText = "Average Goalie: " + platform::FormatNumber(average, "0.0");
    // An average goalie of 6.5 stands for the league's save percentage, and each full point moves
    // it by 1.1: 7.5 with a league figure of 90 gives 91.1.
    const double E = 1.1 * (average - 6.5) + num(inputs.SavePctText);
    out.EstSavePercentLabel = "Est. Save%: " + platform::FormatNumber(E, "00.0") + "%";
    const double L = num(inputs.SeasonLengthText);
    // At 100 per cent or more the division below would be by zero or a negative share. The two
    // labels are already set, but the box stays and shotsAllowedSet remains false.
    if (E >= 100 || L <= 0) return out;  // no estimate of the shots from these figures
    // Goals against are turned back into shots: 240 at 90 per cent mean 2400 shots, or 29.3 a game
    // over 82.
    inputs.TeamShotsAllowedText = platform::FormatNumber((GA / ((100 - E) / 100)) / L, "00.0");
    out.shotsAllowedSet = true;
    return out;
}

std::vector<std::string> DefaultRatingsGenerator::BuildRatingsListing(
    const std::filesystem::path& csvFolder) {
    std::vector<std::string> notes;
    std::vector<std::array<std::string, 17>> records;
    bool existed = false;
    const std::filesystem::path file = platform::findInFolder(csvFolder, kRatingsCsvFileName);
    // A missing file leaves the records empty, yet the loop over the slots still runs and resets
    // the team's texts to "0".
    core::DelimitedReader reader = core::DelimitedReader::fromFile(file, &existed);
    while (existed && !reader.atEnd()) {
        // The end of the file is tested first, so a file of exactly 1,000 records gives no note.
        if (static_cast<int>(records.size()) == kRatingsCsvRecordLimit) {
            notes.push_back("Only the first 1,000 records of \"Hockey Ratings.CSV\" were used.");
            break;
        }
        std::array<std::string, 17> rec;
        // When the reader has no more items, the remaining fields of the record stay empty.
        for (std::string& field : rec) {
            auto item = reader.next();
            if (!item) break;
            field = *item;
        }
        records.push_back(rec);
    }

    const auto side = static_cast<std::size_t>(load_.CurrentSide);
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!belongs(slot)) continue;
        core::PlayerRecord& p = player(slot);
        std::string& text = DatabaseRatingsText[side][static_cast<std::size_t>(slot)];
        // The "0" stays at the front of the finished text, as in "0 Bk: 3 Hit: 5". Figures that
        // are zero or negative are left out.
        text = "0";
        const std::string name = upper(platform::TrimSpaces(p.FirstName) + platform::TrimSpaces(p.LastName));
        // The loop does not stop at a match: two records with the same name both add their
        // figures, and the later one decides the penalty shot rating. The file's names come last
        // name first and are compared without trimming.
        for (const auto& rec : records) {
            if (upper(rec[1]) + upper(rec[0]) != name) continue;
            auto add = [&](const char* label, int column) {
                const double v = num(rec[static_cast<std::size_t>(column - 1)]);
                if (v > 0) text = platform::TrimSpaces(text) + label + " " + PlainNumber(v);
            };
            add(" Bk:", 11);
            add(" Hit:", 12);
            add(" TkA:", 13);
            add(" Skt:", 9);
            add(" Pass:", 6);
            if (checks[FaceoffCheck]) add(" FO:", 5);
            if (checks[OffenseCheck]) add(" Off:", 3);
            add(" S-I:", 7);
            add(" S-O:", 8);
            const double shot = num(rec[9]);
            // A positive figure in the file replaces the computed rating, lowered by 1 from age 35
            // and by 2 from age 40, so 7 at age 41 becomes 5.
            if (checks[PenaltyShotCheck] && shot > 0) {
                long long r = rounded(shot);
                if (p.Age > 34) --r;
                if (p.Age > 39) --r;
                p.PenaltyShotRating = storeWhole(r);
            }
            add(" Def:", 4);
            add(" Bk:", 17);
        }
        // Kept for the run of the program too: the player editor shows it after this screen has closed.
        core::SlotRatingNotes()[side][static_cast<std::size_t>(slot)] = text;
    }
    return notes;
}

}  // namespace settings
