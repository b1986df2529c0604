#pragma once
// The player editor's boxes as plain data. The window shows one text box per entry of
// `PlayerEditForm::boxes` (and a second, mirrored box for the goalie section's games, goals,
// assists and penalty minutes, which stand for the same field); the routines here fill the
// boxes from a player record, store them back range-checked, build real statistics from
// chosen levels and scale the real statistics by a percentage.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/records/PlayerRecord.h"
#include "core/settings/EraTable.h"
#include "platform/FormFields.h"

namespace team {

// Every text box of the editor that holds a number or a name.
enum class EditBox : std::size_t {
    // Biography.
    First,
    Last,
    Short,
    Nickname,
    Salary,
    HeightFeet,
    HeightInches,
    Weight,
    Year,
    Age,
    Uniform,
    OriginalTeam,
    Suspension,
    // Ratings.
    Offense,
    Defense,
    Goalie,
    Passing,
    Faceoff,
    ShotIn,
    ShotOut,
    Skate,
    PenShot,
    Sports,
    Block,
    Hit,
    ForceTO,
    PenaltyKill,
    Durability,
    // Statistics of the shown kind.
    GP,
    Goals,
    Ast,
    PlusMinus,
    PIM,
    TOI,
    Shifts,
    TOIPP,
    TOIPK,
    SOG,
    PPG,
    SHG,
    PPA,
    SHA,
    FOW,
    FOL,
    GWG,
    MsS,
    GvA,
    PenAtt,
    PenGoals,
    ENG,
    Hits,
    BkS,
    TkA,
    GoalsAgainst,
    Wins,
    Losses,
    Ties,
    OvertimeLosses,
    Shutouts,
    Saves,
    PenShotsAgainst,
    PenGoalsAgainst,
    // Penalties and fights of the shown kind.
    Minors,
    Majors,
    Misconducts,
    GameMisconducts,
    Fights,
    Count
};
inline constexpr std::size_t kEditBoxCount = static_cast<std::size_t>(EditBox::Count);

// The levels of the "Create Stats Based On Attributes" frame, as list indexes.
struct StatLevels {
    int Games = 0;    // 0..99
    int Minutes = 0;  // minutes per game, 0..99
    int Scoring = 3;  // the seven levels, 3 = "Average"
    int Passing = 3;
    int Defense = 3;
    int Penalties = 3;
    int Fighting = 1;  // "Never", "Seldom", "Moderate", "Major", "Goon"
    int Goalie = 3;
    int Hitting = 3;
};

struct PlayerEditForm {
    std::array<std::string, kEditBoxCount> boxes;
    // The games, goals, assists and penalty-minute boxes the user last typed into through the
    // goalie section's copy of them: a refusal names that copy ("Goalie GP").
    std::array<bool, kEditBoxCount> TypedInGoalieCopy{};
    std::array<bool, 5> Positions{};  // LW, C, RW, D, G
    bool Enforcer = false;
    bool SalaryEnabled = true;
    StatLevels Levels;

    std::string& operator[](EditBox b) { return boxes[static_cast<std::size_t>(b)]; }
    const std::string& operator[](EditBox b) const { return boxes[static_cast<std::size_t>(b)]; }
};

// The league rule `SalaryValueDisplay`: which salary the editor shows.
inline constexpr int kShowPlayerValue = 0;  // the value score, shown greyed
inline constexpr int kShowUserSalary = 1;   // the user's salary, editable

// Fills the boxes from `player` for statistics kind 1 (real) or 2 (replay). An enforcer byte
// above 1 is repaired to 0 in the record, the one change the display makes.
PlayerEditForm DisplayPlayer(core::PlayerRecord& player, int kind, int salaryRule);

// Stores the boxes into `player`: biography, positions and ratings, and the statistics block,
// fights and penalty counts of `kind`. A box the user left as the display showed it keeps its
// field's bytes (a time shown in minutes keeps its seconds). A number outside its field's range
// (a byte's 0..255 included), or a text that is no number, is skipped and the stored value
// stays; a text longer than its field is cut to it (CheckPlayerForm names all three first).
void SaveStats(const PlayerEditForm& form, int kind, int salaryRule, core::PlayerRecord& player);

// The caption of a box's label, as the window shows it.
const char* EditBoxCaption(EditBox b);
// The name a message gives a box: its caption, with "Goalie " before the goalie section's own
// boxes (some share a skater box's caption) and before the goalie section's copy of a skater
// box (`goalieCopy`), and the names spelt out.
std::string EditBoxLabel(EditBox b, bool goalieCopy = false);
// The characters a text box's field holds (first name 15, nickname 25, uniform 2 ...); 0 for a
// number box.
std::size_t EditBoxWidth(EditBox b);
// The boxes a new player's record leaves outside what the editor takes (height, weight and age
// of 0): the first save of a new player asks for them, typed or not.
bool NeededForNewPlayer(EditBox b);

// The first box, in the order of the form, that the save refuses: a text that is no number, a
// number outside what `SaveStats` stores for `player` (statistics of `kind`; a negative salary,
// a penalty count of 0) named with the range it takes, a text longer than its field, or a first
// or last name emptied. A box still showing what the record holds is never refused, except the
// boxes a new player (`newPlayer`) must have filled in. The refusal's field is the box (`EditBox`
// as a number); nothing when the save may go ahead, so bad input is never dropped without a word.
std::optional<platform::FieldRefusal> CheckPlayerForm(const PlayerEditForm& form, int kind, int salaryRule,
                                                      const core::PlayerRecord& player,
                                                      bool newPlayer = false);

// Whether any box or check box differs from what the display shows for `player`.
bool PlayerFormEdited(const PlayerEditForm& form, int kind, int salaryRule, const core::PlayerRecord& player);

// The messages of the two special real-statistics tools; empty when the tool ran.
inline constexpr const char* kOnlyRealStats = "Only available for real stats!";
inline constexpr const char* kSpecialEditingOff = "'Allow Special Real Stat Editing' is not selected!";
inline constexpr const char* kTooMuchAdjustment = "To much adjustment!";
inline constexpr const char* kNeedEraYear = "You must select a year that already contains era data!";

// "Create Stats": rewrites the statistics and rating boxes from `form.Levels` and the era
// averages of the player's base year. A player without a base year takes `teamYear`, written
// into the record itself. Returns the message to show, or "" when the boxes were filled.
std::string CreateStats(PlayerEditForm& form, int kind, bool specialEditing, core::PlayerRecord& player,
                        int teamYear, const core::EraTable& era);

// The real playing-time adjustment: every statistics box times 1 -/+ percent/100, rounded half
// up. Returns the message to show, or "" when the boxes were scaled.
std::string AdjustRealStats(PlayerEditForm& form, int kind, bool specialEditing,
                            const std::string& percentText, bool increase);

// A number as the editor writes it into a box: no leading blank, no trailing zeros.
std::string BoxNumber(double value);

}  // namespace team
