#pragma once
// The default ratings generator: turns one loaded team's real statistics and a set of league
// averages into its players' ratings. It works on the roster slots of the side the team is
// loaded into and writes rating bytes in memory only; whoever opened it saves the team.
// The screen (settings/ui/DefaultRatingsWindow) shows the averages as texts and the twelve check boxes;
// everything it computes is here.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/teamload/TeamLoad.h"

namespace settings {

// The averages frame, as texts (the screen's boxes; each is read by the leading-number rule).
struct RatingsScreenInputs {
    std::string LeagueShotsText = "30";
    std::string TeamShotsText = "30";
    std::string TeamShotsAllowedText = "30";
    std::string GoalperGText = "5.57";
    std::string ASTperGoalText = "1.65";
    std::string SeasonLengthText = "82";
    std::string PIMperGText = "27.91";
    std::string SavePctText = "90";
};

// The twelve check boxes, in the order the generator runs their operations.
enum RatingBox {
    DefenseCheck,
    OffenseCheck,
    PassingCheck,
    ScoringCheck,
    SkatingCheck,
    SportsmanshipCheck,
    HitsBksTkACheck,
    DurabilityCheck,
    PenaltyShotCheck,
    PenaltyKillCheck,
    FaceoffCheck,
    GoalieCheck,
    kRatingBoxCount
};
using RatingChecks = std::array<bool, kRatingBoxCount>;
// The captions of the boxes, in RatingBox order.
extern const std::array<const char*, kRatingBoxCount> kRatingBoxCaptions;

// The working values the rating operations share; filled by SetupHkRatingsScreen.
struct RatingsWorkspace {
    static constexpr int kSlots = core::kSideSlots + 1;  // slots 0..50
    std::array<double, kSlots> SlotMinutes{};
    std::array<double, kSlots> SlotGoals{};
    std::array<double, kSlots> SlotAssists{};
    std::array<double, kSlots> SlotPoints{};
    std::array<double, kSlots> SlotCheckingPer60{};
    std::array<double, kSlots> SlotPointValue{};
    // Groups: 0 the whole team, 1 forwards, 2 defencemen.
    std::array<double, 3> GroupCount{};
    std::array<double, 3> GroupMinutes{};
    std::array<double, 3> GroupGames{};
    std::array<double, 3> GroupPoints{};
    std::array<double, 3> GroupPointValue{};
    std::array<double, 3> GroupChecking{};
    int HitStatsRecorded = 0;
    double AssistsPerGoalInput = 1.65;
    double GoalsPerTeamGameInput = 0;
    double TeamShotsInput = 0;
    double LeagueShotsInput = 0;
    double TeamShotsAllowedInput = 0;
    std::array<double, 2> OffenseBase{};
    std::array<double, 3> DefenseBase{};
};

// What the goalie estimate shows.
struct GoalieEstimate {
    std::string AverageTeamGoalieText;
    std::string EstSavePercentLabel;
    bool shotsAllowedSet = false;  // TeamShotsAllowedText was written (shown in red)
};

// The outcome of one generation.
struct GenerateOutcome {
    bool generated = false;
    std::string message;             // the range message when an average is out of range
    std::vector<std::string> notes;  // e.g. the ratings file was longer than its limit
};

inline constexpr const char* kRatingsCsvFileName = "Hockey Ratings.CSV";
inline constexpr int kRatingsCsvRecordLimit = 1000;

// Shortest plain text of a number: 7, 7.5, 90.6.
std::string PlainNumber(double value);

class DefaultRatingsGenerator {
public:
    explicit DefaultRatingsGenerator(core::TeamLoad& load) : load_(load) { checks.fill(true); }

    RatingsScreenInputs inputs;
    RatingChecks checks{};
    RatingsWorkspace ws;
    std::int32_t ShapeColour = 0;  // the team's colour around the screen
    // The comparison listing per side 0..2 and slot 0..50 (the player editor shows it).
    std::array<std::array<std::string, RatingsWorkspace::kSlots>, 3> DatabaseRatingsText;

    // Fills the averages for CurrentTeam from the era table and its game plan, and prepares
    // the workspace.
    void SetupHkRatingsScreen();
    // The first average out of its range, as its message; empty when all are in range.
    std::string CheckAverages() const;
    // Checks the averages, runs the ticked operations in their order and builds the listing
    // from "Hockey Ratings.CSV" in `csvFolder` (nothing when it is missing).
    GenerateOutcome GenerateRatings(const std::filesystem::path& csvFolder);

    // The rating operations.
    void DefenseRating();
    void OffenseRating();
    void PassingRating();
    void ScoringRating();
    void SkatingRating();
    void SportsmanshipRating();
    void HitsBkSTkARatingFrom2010Edition();
    void DurabilityRating();
    void PenaltyShotRating();
    void PenaltyKillRating();
    void FaceoffRating();
    void GoalieRating();

    // The two shot estimates of the screen's buttons.
    void EstimateSogAllowed();
    GoalieEstimate EstimateShotsAllowed();

    // Builds DatabaseRatingsText for the rated team; returns notes for the user.
    std::vector<std::string> BuildRatingsListing(const std::filesystem::path& csvFolder);

private:
    core::PlayerRecord& player(int slot);
    bool belongs(int slot);
    double estimatedMinutes(int slot) const;
    core::TeamLoad& load_;
};

}  // namespace settings
